// CFormValues: the values of a form's rows as JSON, keyed by row: reading one value of a row (from a
// form file or a values file), reading and writing a values file.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "forms/FormDesc.h"

// A values file is one object; each member is a value row's key with its value:
//
//   kind     value
//   text     "a string"
//   date     "2005-03-05" or "2005-03-05T14:30:00" (the time of day, when it is not midnight)
//   check    true or false
//   number   a number (a whole one without a fraction)
//   choice   the text of the selected option, or null for none
//
// Captions have no value. Rows the file leaves out keep the form's values.
class CFormValues {
public:
    // Sets the row's value from v; FALSE with what is wrong in *pWhy when v does not fit the row.
    static bool Take(const nlohmann::json& v, CFormDesc::CRow* pRow, std::string* pWhy);
    // The row's value as JSON (null for a caption).
    static nlohmann::json Give(const CFormDesc::CRow& row);

    // Reads the values file at strPath into the rows of *pDesc. A file that does not exist is no
    // error (there are no values yet); any other failure leaves *pDesc unchanged.
    static bool Load(const std::string& strPath, CFormDesc* pDesc, std::string* pError);
    // Reads values from a parsed document that came from strName.
    static bool Apply(const nlohmann::json& doc, const std::string& strName, CFormDesc* pDesc,
                      std::string* pError);
    // The values file of the form: every value row in display order, two spaces of indentation.
    static std::string Format(const CFormDesc& desc);

    // Dates as the files write them; Parse accepts "YYYY-MM-DD" and "YYYY-MM-DDTHH:MM[:SS]".
    static bool ParseDate(const std::string& strText, double* pDate);
    static std::string FormatDate(double dDate);
};
