// CFormDesc: a form as its file describes it: the dialog's title and the rows in display order, each
// with its kind, label, flags, settings and value.
#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "afx/afxwin.h"

class CFormDesc {
public:
    enum Kind { KIND_CAPTION, KIND_TEXT, KIND_DATE, KIND_CHECK, KIND_NUMBER, KIND_CHOICE };

    // Limits of a form file: rows in all (children included), options of a choice, entries of an
    // item menu.
    static const size_t kMaxRows = 100000;
    static const size_t kMaxOptions = 1000;
    static const size_t kMaxMenuEntries = 16;

    struct CMenuEntry {
        std::u16string strText;     // the menu entry ("&Add")
        std::u16string strMessage;  // the message box it shows
    };

    struct CRow {
        Kind nKind = KIND_TEXT;
        std::u16string strKey;  // the row's key in a values file: its id, else its label
        std::u16string strLabel;
        UINT nFlags = 0;
        int nParent = -1;  // the caption whose group holds the row, -1 at the top level

        bool bExpanded = true;                // caption
        std::u16string strText;               // text
        DWORD dwPickerStyle = 0;              // date: 0 short, DTS_LONGDATEFORMAT, DTS_TIMEFORMAT
        double dValue = 0.0;                  // date (automation date) and number
        int nMode = 0;                        // number: 0 integer, 1 number, 2 currency
        bool bChecked = false;                // check
        std::vector<std::u16string> options;  // choice
        int nSel = -1;                        // choice: -1 for nothing selected
        std::vector<CMenuEntry> menu;         // item menu of an ITEMF_LABELMENU row
    };

    // Reads the file at strPath; FALSE with a one-line *pError naming the file and the place.
    bool Load(const std::string& strPath, std::string* pError);
    // Reads a form from text that came from strName.
    bool Parse(const std::string& strText, const std::string& strName, std::string* pError);

    // The row with this key, -1 if none.
    int FindKey(const std::u16string& strKey) const;

    bool m_bHasTitle = false;
    std::u16string m_strTitle;
    std::vector<CRow> m_rows;  // display order: a caption's group follows the caption

private:
    friend class CFormReader;
    std::unordered_map<std::u16string, int> m_keys;  // key of each value row -> its index
};
