// Reading a form file: the shape of the document, row by row, into a CFormDesc.
#include "forms/FormDesc.h"

#include <set>

#include "controls/commctrl.h"
#include "forms/FormValues.h"
#include "forms/JsonFile.h"
#include "items/ListItem.h"
#include "win/probe.h"

namespace {

using nlohmann::json;

struct CKindName {
    const char* pszName;
    CFormDesc::Kind nKind;
};
const CKindName kKinds[] = {
    {"caption", CFormDesc::KIND_CAPTION}, {"text", CFormDesc::KIND_TEXT},     {"date", CFormDesc::KIND_DATE},
    {"check", CFormDesc::KIND_CHECK},     {"number", CFormDesc::KIND_NUMBER}, {"choice", CFormDesc::KIND_CHOICE},
};

// Flag members: the bit, and whether true sets it (false clears it).
struct CFlagName {
    const char* pszName;
    UINT nBit;
    bool bSetWhenTrue;
};
const CFlagName kFlags[] = {
    {"required", ITEMF_REQUIRED, true},   {"disabled", ITEMF_ENABLED, false},
    {"underline", ITEMF_UNDERLINE, true}, {"labelMenu", ITEMF_LABELMENU, true},
    {"separator", ITEMF_SEPARATOR, true}, {"hidden", ITEMF_SHOWN, false},
};

// Members each kind takes beside the common ones (kind, id, label, the flags, menu).
const std::set<std::string> kKindMembers[] = {
    {"folded", "rows"}, {"value"}, {"style", "value"}, {"value"}, {"mode", "value"}, {"options", "value"},
};

struct CNamedValue {
    const char* pszName;
    int nValue;
};
const CNamedValue kDateStyles[] = {{"short", 0}, {"long", DTS_LONGDATEFORMAT}, {"time", DTS_TIMEFORMAT}};
const CNamedValue kNumberModes[] = {{"integer", 0}, {"decimal", 1}, {"currency", 2}};

} // namespace

// Reads a parsed form document into a description; keeps the first error.
class CFormReader {
public:
    CFormReader(const std::string& strName, CFormDesc* pDesc) : m_strName(strName), m_pDesc(pDesc) {}

    bool Form(const json& doc);
    std::string m_strError;

private:
    bool Fail(const std::string& strPlace, const std::string& strWhat)
    {
        m_strError = m_strName + ": " + strPlace + ": " + strWhat;
        return false;
    }
    bool Text(const json& v, const std::string& strPlace, std::u16string* pOut);
    bool Rows(const json& rows, const std::string& strPlace, int nParent);
    bool Row(const json& row, const std::string& strPlace, int nParent);
    bool Named(const json& v, const std::string& strPlace, const CNamedValue* pTable, size_t nCount, int* pOut);
    bool Menu(const json& v, const std::string& strPlace, CFormDesc::CRow* pRow);

    std::string m_strName;
    CFormDesc* m_pDesc;
};

bool CFormReader::Text(const json& v, const std::string& strPlace, std::u16string* pOut)
{
    if (!v.is_string())
        return Fail(strPlace, "must be a string");
    *pOut = plat::win::FromUtf8(v.get<std::string>());
    if (pOut->find(u'\0') != std::u16string::npos)
        return Fail(strPlace, "a text cannot hold the character U+0000");
    return true;
}

bool CFormReader::Named(const json& v, const std::string& strPlace, const CNamedValue* pTable, size_t nCount,
                    int* pOut)
{
    std::string strNames;
    for (size_t i = 0; i < nCount; ++i) {
        if (v.is_string() && v.get<std::string>() == pTable[i].pszName) {
            *pOut = pTable[i].nValue;
            return true;
        }
        strNames += std::string(i ? (i + 1 == nCount ? " or " : ", ") : "") + "\"" + pTable[i].pszName + "\"";
    }
    return Fail(strPlace, "must be " + strNames);
}

bool CFormReader::Form(const json& doc)
{
    if (!doc.is_object()) {
        m_strError = m_strName + ": the form must be a JSON object with \"rows\"";
        return false;
    }
    for (const auto& [key, v] : doc.items()) {
        if (key == "title") {
            if (!Text(v, "title", &m_pDesc->m_strTitle))
                return false;
            m_pDesc->m_bHasTitle = true;
        } else if (key != "rows") {
            return Fail(key, "unknown member (a form has \"title\" and \"rows\")");
        }
    }
    if (!doc.contains("rows"))
        return Fail("rows", "missing");
    return Rows(doc["rows"], "rows", -1);
}

bool CFormReader::Rows(const json& rows, const std::string& strPlace, int nParent)
{
    if (!rows.is_array())
        return Fail(strPlace, "must be an array of rows");
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!Row(rows[i], CJsonFile::Element(strPlace, i), nParent))
            return false;
    }
    return true;
}

bool CFormReader::Row(const json& row, const std::string& strPlace, int nParent)
{
    if (!row.is_object())
        return Fail(strPlace, "a row must be an object");
    if (m_pDesc->m_rows.size() >= CFormDesc::kMaxRows)
        return Fail(strPlace, "too many rows (at most 100000)");
    if (!row.contains("kind"))
        return Fail(CJsonFile::Member(strPlace, "kind"), "missing");

    CFormDesc::CRow r;
    r.nParent = nParent;
    r.nFlags = ITEMF_DEFAULT;
    const json& kind = row["kind"];
    bool bKnown = false;
    for (const CKindName& k : kKinds) {
        if (kind.is_string() && kind.get<std::string>() == k.pszName) {
            r.nKind = k.nKind;
            bKnown = true;
        }
    }
    if (!bKnown)
        return Fail(CJsonFile::Member(strPlace, "kind"),
                    "unknown kind (caption, text, date, check, number or choice)");
    if (r.nKind == CFormDesc::KIND_CAPTION && nParent != -1)
        return Fail(strPlace, "a caption cannot be inside another caption's rows");

    // Everything but the value first: a choice's value names one of its options.
    std::u16string strId;
    bool bHasId = false;
    for (const auto& [key, v] : row.items()) {
        const std::string strAt = CJsonFile::Member(strPlace, key);
        const CFlagName* pFlag = nullptr;
        for (const CFlagName& f : kFlags)
            if (key == f.pszName)
                pFlag = &f;
        if (key == "kind" || key == "value" || (key == "rows" && r.nKind == CFormDesc::KIND_CAPTION)) {
            continue;
        } else if (key == "id") {
            if (!Text(v, strAt, &strId))
                return false;
            if (strId.empty())
                return Fail(strAt, "must not be empty");
            bHasId = true;
        } else if (key == "label") {
            if (!Text(v, strAt, &r.strLabel))
                return false;
        } else if (pFlag != nullptr) {
            if (!v.is_boolean())
                return Fail(strAt, "must be true or false");
            if (v.get<bool>() == pFlag->bSetWhenTrue)
                r.nFlags |= pFlag->nBit;
            else
                r.nFlags &= ~pFlag->nBit;
        } else if (key == "menu") {
            if (!Menu(v, strAt, &r))
                return false;
        } else if (!kKindMembers[r.nKind].count(key)) {
            return Fail(strAt, "unknown member for a " + kind.get<std::string>() + " row");
        } else if (key == "folded") {
            if (!v.is_boolean())
                return Fail(strAt, "must be true or false");
            r.bExpanded = !v.get<bool>();
        } else if (key == "style") {
            int n = 0;
            if (!Named(v, strAt, kDateStyles, std::size(kDateStyles), &n))
                return false;
            r.dwPickerStyle = (DWORD)n;
        } else if (key == "mode") {
            if (!Named(v, strAt, kNumberModes, std::size(kNumberModes), &r.nMode))
                return false;
        } else if (key == "options") {
            if (!v.is_array())
                return Fail(strAt, "must be an array of strings");
            if (v.size() > CFormDesc::kMaxOptions)
                return Fail(strAt, "too many options (at most 1000)");
            for (size_t i = 0; i < v.size(); ++i) {
                std::u16string s;
                if (!Text(v[i], CJsonFile::Element(strAt, i), &s))
                    return false;
                for (const std::u16string& o : r.options)
                    if (o == s)
                        return Fail(CJsonFile::Element(strAt, i), "the option " + plat::win::Quote(s) + " is listed twice");
                r.options.push_back(std::move(s));
            }
        }
    }
    if ((r.nFlags & ITEMF_REQUIRED) && r.strLabel.empty())
        return Fail(strPlace, "a required row needs a label");
    if (row.contains("value") && !CFormValues::Take(row["value"], &r, CJsonFile::Member(strPlace, "value"), &m_strError)) {
        m_strError = m_strName + ": " + m_strError;
        return false;
    }

    r.strKey = bHasId ? strId : r.strLabel;
    const int nIndex = (int)m_pDesc->m_rows.size();
    if (r.nKind != CFormDesc::KIND_CAPTION) {
        if (r.strKey.empty())
            return Fail(strPlace, "a row without a label needs an \"id\"");
        if (m_pDesc->FindKey(r.strKey) != -1)
            return Fail(strPlace, "another row has the key " + plat::win::Quote(r.strKey) +
                                      "; give one of them an \"id\"");
    }
    m_pDesc->m_rows.push_back(std::move(r));
    if (m_pDesc->m_rows.back().nKind != CFormDesc::KIND_CAPTION)
        m_pDesc->m_keys[m_pDesc->m_rows.back().strKey] = nIndex;
    else if (row.contains("rows"))
        return Rows(row["rows"], CJsonFile::Member(strPlace, "rows"), nIndex);
    return true;
}

bool CFormReader::Menu(const json& v, const std::string& strPlace, CFormDesc::CRow* pRow)
{
    if (!v.is_array())
        return Fail(strPlace, "must be an array of {\"text\", \"message\"} entries");
    if (v.size() > CFormDesc::kMaxMenuEntries)
        return Fail(strPlace, "too many entries (at most 16)");
    for (size_t i = 0; i < v.size(); ++i) {
        const std::string strAt = CJsonFile::Element(strPlace, i);
        const json& e = v[i];
        if (!e.is_object())
            return Fail(strAt, "an entry must be an object with \"text\" and \"message\"");
        CFormDesc::CMenuEntry entry;
        for (const auto& [key, m] : e.items()) {
            if (key == "text") {
                if (!Text(m, CJsonFile::Member(strAt, key), &entry.strText))
                    return false;
            } else if (key == "message") {
                if (!Text(m, CJsonFile::Member(strAt, key), &entry.strMessage))
                    return false;
            } else {
                return Fail(CJsonFile::Member(strAt, key), "unknown member (an entry has \"text\" and \"message\")");
            }
        }
        if (entry.strText.empty())
            return Fail(CJsonFile::Member(strAt, "text"), "missing or empty");
        pRow->menu.push_back(std::move(entry));
    }
    return true;
}

namespace {

bool ReadForm(const nlohmann::json& doc, const std::string& strName, CFormDesc* pDesc, std::string* pError)
{
    CFormDesc desc;
    CFormReader reader(strName, &desc);
    if (!reader.Form(doc)) {
        *pError = reader.m_strError;
        return false;
    }
    *pDesc = std::move(desc);
    return true;
}

} // namespace

bool CFormDesc::Load(const std::string& strPath, std::string* pError)
{
    nlohmann::json doc;
    return CJsonFile::Read(strPath, &doc, pError) && ReadForm(doc, strPath, this, pError);
}

bool CFormDesc::Parse(const std::string& strText, const std::string& strName, std::string* pError)
{
    nlohmann::json doc;
    return CJsonFile::Parse(strText, strName, &doc, pError) && ReadForm(doc, strName, this, pError);
}

int CFormDesc::FindKey(const std::u16string& strKey) const
{
    auto it = m_keys.find(strKey);
    return it == m_keys.end() ? -1 : it->second;
}
