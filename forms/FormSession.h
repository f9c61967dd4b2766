// CFormSession: the form that "Show Form" opens instead of the demo's when the command line names a
// form file, and the values file that keeps its values from one opening to the next.
#pragma once

#include <string>

#include "forms/FormDesc.h"

class CWnd;

class CFormSession {
public:
    // Reads the form file and, when strValuesPath is not empty, the values file (if it exists). FALSE
    // with a one-line *pError on the first problem; nothing is changed then.
    bool Load(const std::string& strFormPath, const std::string& strValuesPath, std::string* pError);

    // Runs the form dialog. When it ends with OK and a values file is named, the values are taken
    // from the items, kept for the next opening and written to the file; a failed write is reported
    // on standard error and in a message box owned by pOwner, and the old file stays.
    void ShowForm(CWnd* pOwner);
    // Writes the values file now; FALSE with a one-line reason.
    bool SaveValues(std::string* pError) const;

    // The session "Show Form" uses; null for the demo form.
    static CFormSession* GetActive();
    static void SetActive(CFormSession* pSession);

    CFormDesc m_desc;  // the form with the values of the last OK (or of the values file)
    std::string m_strFormPath;
    std::string m_strValuesPath;
};
