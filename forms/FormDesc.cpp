// Reading a form file: the shape of the document, row by row, into a CFormDesc.
#include "forms/FormDesc.h"

#include <set>

#include "controls/commctrl.h"
#include "forms/FormValues.h"
#include "forms/JsonFile.h"
#include "items/ListItem.h"
#include "base/Utf.h"

namespace {

using nlohmann::json;

struct CKindName {
    const char* pszName;
    CFormDesc::Kind nKind;
};
// Row searches this table by name, so its order is free. kKindMembers is indexed by the Kind value
// instead, so its entries must follow the order of the enum. A new kind needs an entry in both
// tables and its name in Row's "unknown kind" message.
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
// PatternItem in DateItem.cpp tells the same style values apart: 0 short date, DTS_LONGDATEFORMAT
// long date, the DTS_TIMEFORMAT bits time.
const CNamedValue kDateStyles[] = {{"short", 0}, {"long", DTS_LONGDATEFORMAT}, {"time", DTS_TIMEFORMAT}};
// The numbers are the modes NumberText accepts, 0 to 2.
const CNamedValue kNumberModes[] = {{"integer", 0}, {"decimal", 1}, {"currency", 2}};

// A place in the document: a member of the place above it, or an element of it when pName is null.
// Spelled out only for a message, so reading a good file builds no place strings.
struct CPlace {
    // Both pointers are borrowed, so the upper place and the name must outlive this place. Places
    // are therefore locals handed down the call chain, not stored in the description.
    const CPlace* pUp;
    const std::string* pName;
    size_t nIndex;

    std::string Text() const
    {
        const std::string strUp = pUp != nullptr ? pUp->Text() : std::string();
        return pName != nullptr ? CJsonFile::Member(strUp, *pName) : CJsonFile::Element(strUp, nIndex);
    }
};
CPlace Member(const CPlace& up, const std::string& strName) { return CPlace{&up, &strName, 0}; }
CPlace Element(const CPlace& up, size_t nIndex) { return CPlace{&up, nullptr, nIndex}; }

// CPlace keeps a pointer to the name, so these are lasting strings: a temporary made from a
// literal would be gone by the time a place held in a local, such as `group` in Row, is spelled
// out.
const std::string kKindName = "kind", kRowsName = "rows", kTitleName = "title", kValueName = "value",
                  kTextName = "text";

} // namespace

// Reads a form document into a description, keeping the first error. The rows are read while the
// document is parsed (OnParsed, the parser's callback): each top-level row, with the rows of its
// group, is read once it is complete and then taken out of the document, so a large form never
// exists as a whole tree. Form reads what is left (the title, the shape of the rest).
class CFormReader {
public:
    CFormReader(const std::string& strName, CFormDesc* pDesc) : m_strName(strName), m_pDesc(pDesc) {}

    bool OnParsed(int nDepth, json::parse_event_t nEvent, json& parsed);
    bool Form(const json& doc);
    // Set on failure only. Callers stop right after a failure, by returning false or throwing
    // CStop, so a later message does not replace the first.
    std::string m_strError;

    // Thrown by OnParsed to stop the parser at the first error.
    struct CStop {};

private:
    // The false result lets a caller report and leave in one statement.
    bool Fail(const CPlace& place, const std::string& strWhat)
    {
        m_strError = m_strName + ": " + place.Text() + ": " + strWhat;
        return false;
    }
    bool Text(const json& v, const CPlace& place, std::u16string* pOut);
    // pChildren: the rows of a caption's group, read out of its "rows" array.
    bool Row(const json& row, const CPlace& place, int nParent, const std::vector<json>* pChildren);
    bool Named(const json& v, const CPlace& place, const CNamedValue* pTable, size_t nCount, int* pOut);
    bool Menu(const json& v, const CPlace& place, CFormDesc::CRow* pRow);

    // The open arrays and objects while parsing: for each, whether it is an array and the member
    // name under which it sits (the last member name seen, for an object).
    struct CLevel {
        bool bArray;
        std::string strKey;
    };
    bool IsTopRows(size_t nDepth) const;
    bool OnElement(size_t nDepth, json& element);

    std::string m_strName;
    CFormDesc* m_pDesc;
    std::vector<CLevel> m_levels;
    std::vector<json> m_children;  // the group of the top-level row being parsed
    // Numbers the top-level rows for messages. m_rows.size() cannot serve, because it counts group
    // rows too: after one caption with two rows it is 3, while the next top-level row has index 1.
    size_t m_nTopRows = 0;
    int m_nRowsMembers = 0;
};

// Level nDepth is the top-level "rows" array.
bool CFormReader::IsTopRows(size_t nDepth) const
{
    return nDepth == 1 && m_levels.size() > 1 && !m_levels[0].bArray && m_levels[1].bArray &&
           m_levels[1].strKey == kRowsName;
}

// Keeps m_levels in step with the parser, so the parser's own depth argument is not needed. The
// result tells the parser whether to keep the value: false drops that value and parsing goes on,
// which is why errors throw CStop instead.
bool CFormReader::OnParsed(int, json::parse_event_t nEvent, json& parsed)
{
    switch (nEvent) {
    case json::parse_event_t::object_start:
    case json::parse_event_t::array_start: {
        // A container inside an array has no member name. The empty key keeps an array nested
        // directly in "rows" from passing for a "rows" array itself.
        const std::string strKey = m_levels.empty() || m_levels.back().bArray ? std::string() : m_levels.back().strKey;
        m_levels.push_back(CLevel{nEvent == json::parse_event_t::array_start, strKey});
        return true;
    }
    case json::parse_event_t::key:
        // For an object this overwrites the name it sits under. That does no harm, since IsTopRows
        // and OnElement read strKey of arrays only, and arrays get no key events.
        m_levels.back().strKey = parsed.get<std::string>();
        // Rows enter the description as soon as they are complete, so a second top-level "rows"
        // would add to the first instead of replacing it.
        if (m_levels.size() == 1 && m_levels.back().strKey == kRowsName && ++m_nRowsMembers > 1) {
            Fail(CPlace{nullptr, &kRowsName, 0}, "given twice");
            throw CStop();
        }
        return true;
    case json::parse_event_t::object_end:
    case json::parse_event_t::array_end:
        // Popped first, so that the last level is the container of the value that just ended. No
        // level left means the document itself ended; it is kept for Form.
        m_levels.pop_back();
        return m_levels.empty() || OnElement(m_levels.size() - 1, parsed);
    case json::parse_event_t::value:
        // A plain value opened no level, so the last level is already its container. A number
        // placed in "rows" thus reaches Row and is refused there.
        return m_levels.empty() || OnElement(m_levels.size() - 1, parsed);
    }
    return true;
}

// A value is complete in the array or object at level nDepth; false takes it out of the document.
bool CFormReader::OnElement(size_t nDepth, json& element)
{
    // Members of an object stay in place, because Row needs them when the whole row is complete.
    if (!m_levels[nDepth].bArray)
        return true;
    // An element of a group: kept aside until its caption is complete.
    if (nDepth == 3 && m_levels[3].strKey == kRowsName && !m_levels[2].bArray && IsTopRows(1)) {
        // The levels here are 0 the form, 1 its "rows", 2 the caption, 3 the caption's "rows". The
        // caption's "kind" may come after its "rows", so these rows cannot be checked yet. Taking
        // them out leaves an empty array, which Row still recognises as an array.
        m_children.push_back(std::move(element));
        return false;
    }
    if (!IsTopRows(nDepth))
        return true;
    const CPlace top{nullptr, &kRowsName, 0};
    // The children are passed whatever the kind of the row; on a row that is not a caption, Row
    // refuses the "rows" member itself.
    const bool bRead = Row(element, Element(top, m_nTopRows), -1, &m_children);
    ++m_nTopRows;
    // Without this the next top-level row would receive the group of this one.
    m_children.clear();
    if (!bRead)
        throw CStop();
    return false;
}

bool CFormReader::Text(const json& v, const CPlace& place, std::u16string* pOut)
{
    if (!v.is_string())
        return Fail(place, "must be a string");
    *pOut = plat::base::FromUtf8(v.get<std::string>());
    if (pOut->find(u'\0') != std::u16string::npos)
        return Fail(place, "a text cannot hold the character U+0000");
    return true;
}

// Builds the list of allowed names while searching, so a miss has its message ready; a value that
// is not a string simply matches nothing. On a miss *pOut keeps its value.
bool CFormReader::Named(const json& v, const CPlace& place, const CNamedValue* pTable, size_t nCount, int* pOut)
{
    std::string strNames;
    for (size_t i = 0; i < nCount; ++i) {
        if (v.is_string() && v.get<std::string>() == pTable[i].pszName) {
            *pOut = pTable[i].nValue;
            return true;
        }
        // For kDateStyles the separators are none, ", " and " or ", giving: "short", "long" or
        // "time".
        strNames += std::string(i ? (i + 1 == nCount ? " or " : ", ") : "") + "\"" + pTable[i].pszName + "\"";
    }
    return Fail(place, "must be " + strNames);
}

// Runs after parsing, when a good "rows" array has been emptied by OnElement. A "rows" that is no
// array never passed through there, so it is caught here. An empty array is accepted, and the
// title is optional.
bool CFormReader::Form(const json& doc)
{
    if (!doc.is_object()) {
        m_strError = m_strName + ": the form must be a JSON object with \"rows\"";
        return false;
    }
    for (const auto& [key, v] : doc.items()) {
        if (key == "title") {
            if (!Text(v, CPlace{nullptr, &kTitleName, 0}, &m_pDesc->m_strTitle))
                return false;
            // Tells an empty title from a missing one.
            m_pDesc->m_bHasTitle = true;
        } else if (key != "rows") {
            return Fail(CPlace{nullptr, &key, 0}, "unknown member (a form has \"title\" and \"rows\")");
        }
    }
    const CPlace top{nullptr, &kRowsName, 0};
    if (!doc.contains("rows"))
        return Fail(top, "missing");
    // Indexing a const json requires the member to exist, so the contains test must come first.
    // The same holds for "kind", "value" and "rows" in Row.
    if (!doc["rows"].is_array())
        return Fail(top, "must be an array of rows");
    return true;
}

bool CFormReader::Row(const json& row, const CPlace& place, int nParent, const std::vector<json>* pChildren)
{
    if (!row.is_object())
        return Fail(place, "a row must be an object");
    // Captions and group rows count towards the limit as well.
    if (m_pDesc->m_rows.size() >= CFormDesc::kMaxRows)
        return Fail(place, "too many rows (at most 100000)");
    if (!row.contains("kind"))
        return Fail(Member(place, kKindName), "missing");

    CFormDesc::CRow r;
    r.nParent = nParent;
    // Each flag member changes only its own bit, so bits the row does not mention stay as
    // ITEMF_DEFAULT has them.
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
        return Fail(Member(place, kKindName),
                    "unknown kind (caption, text, date, check, number or choice)");
    // Keeps the form at two levels, which OnElement relies on: it sets aside the rows of a
    // top-level caption only.
    if (r.nKind == CFormDesc::KIND_CAPTION && nParent != -1)
        return Fail(place, "a caption cannot be inside another caption's rows");

    // Everything but the value first: a choice's value names one of its options.
    std::u16string strId;
    bool bHasId = false;
    for (const auto& [key, v] : row.items()) {
        const CPlace at = Member(place, key);
        const CFlagName* pFlag = nullptr;
        for (const CFlagName& f : kFlags)
            if (key == f.pszName)
                pFlag = &f;
        // "rows" is passed over for a caption only; for other kinds it goes on to the kKindMembers
        // test and fails there.
        if (key == "kind" || key == "value" || (key == "rows" && r.nKind == CFormDesc::KIND_CAPTION)) {
            continue;
        } else if (key == "id") {
            if (!Text(v, at, &strId))
                return false;
            if (strId.empty())
                return Fail(at, "must not be empty");
            bHasId = true;
        } else if (key == "label") {
            if (!Text(v, at, &r.strLabel))
                return false;
        } else if (pFlag != nullptr) {
            if (!v.is_boolean())
                return Fail(at, "must be true or false");
            // "disabled": true differs from bSetWhenTrue (false), so ITEMF_ENABLED is cleared;
            // "disabled": false equals it and sets the bit.
            if (v.get<bool>() == pFlag->bSetWhenTrue)
                r.nFlags |= pFlag->nBit;
            else
                r.nFlags &= ~pFlag->nBit;
        } else if (key == "menu") {
            if (!Menu(v, at, &r))
                return false;
        } else if (!kKindMembers[r.nKind].count(key)) {
            // Standing after the common members and before the special ones, this test lets the
            // branches below assume that the member belongs to the kind: "style" on a number row
            // ends here.
            return Fail(at, "unknown member for a " + kind.get<std::string>() + " row");
        } else if (key == "folded") {
            if (!v.is_boolean())
                return Fail(at, "must be true or false");
            r.bExpanded = !v.get<bool>();
        } else if (key == "style") {
            int n = 0;
            if (!Named(v, at, kDateStyles, std::size(kDateStyles), &n))
                return false;
            r.dwPickerStyle = (DWORD)n;
        } else if (key == "mode") {
            if (!Named(v, at, kNumberModes, std::size(kNumberModes), &r.nMode))
                return false;
        } else if (key == "options") {
            if (!v.is_array())
                return Fail(at, "must be an array of strings");
            // Checked before the loop, whose search for duplicates compares each option with all
            // earlier ones: 1000 options take at most 499500 comparisons.
            if (v.size() > CFormDesc::kMaxOptions)
                return Fail(at, "too many options (at most 1000)");
            for (size_t i = 0; i < v.size(); ++i) {
                std::u16string s;
                if (!Text(v[i], Element(at, i), &s))
                    return false;
                for (const std::u16string& o : r.options)
                    if (o == s)
                        return Fail(Element(at, i), "the option " + CJsonFile::Quote(s) + " is listed twice");
                r.options.push_back(std::move(s));
            }
        }
    }
    // Tested after the loop, when both the flag and the label are final.
    if ((r.nFlags & ITEMF_REQUIRED) && r.strLabel.empty())
        return Fail(place, "a required row needs a label");
    std::string strWhy;
    if (row.contains("value") && !CFormValues::Take(row["value"], &r, &strWhy))
        return Fail(Member(place, kValueName), strWhy);

    // An "id" wins over the label, so two rows may share a label if an "id" sets them apart. A
    // caption's key may be empty or repeated, since it is not entered in m_keys.
    r.strKey = bHasId ? strId : r.strLabel;
    const int nIndex = (int)m_pDesc->m_rows.size();
    if (r.nKind != CFormDesc::KIND_CAPTION) {
        if (r.strKey.empty())
            return Fail(place, "a row without a label needs an \"id\"");
        // m_keys holds the rows of all groups read so far, so a key is unique in the whole form,
        // not just in its group.
        if (m_pDesc->FindKey(r.strKey) != -1)
            return Fail(place, "another row has the key " + CJsonFile::Quote(r.strKey) +
                                      "; give one of them an \"id\"");
    }
    // r is moved from here on, hence the use of back() below. A caption is stored before its
    // group, so its rows follow it directly and their nParent is a smaller index. The group is
    // tied to nIndex, not to a reference, because adding rows may move the storage.
    m_pDesc->m_rows.push_back(std::move(r));
    if (m_pDesc->m_rows.back().nKind != CFormDesc::KIND_CAPTION)
        m_pDesc->m_keys[m_pDesc->m_rows.back().strKey] = nIndex;
    else if (row.contains("rows")) {
        const CPlace group = Member(place, kRowsName);
        if (!row["rows"].is_array())
            return Fail(group, "must be an array of rows");
        for (size_t i = 0; pChildren != nullptr && i < pChildren->size(); ++i) {
            if (!Row((*pChildren)[i], Element(group, i), nIndex, nullptr))
                return false;
        }
    }
    return true;
}

bool CFormReader::Menu(const json& v, const CPlace& place, CFormDesc::CRow* pRow)
{
    if (!v.is_array())
        return Fail(place, "must be an array of {\"text\", \"message\"} entries");
    if (v.size() > CFormDesc::kMaxMenuEntries)
        return Fail(place, "too many entries (at most 16)");
    for (size_t i = 0; i < v.size(); ++i) {
        const CPlace at = Element(place, i);
        const json& e = v[i];
        if (!e.is_object())
            return Fail(at, "an entry must be an object with \"text\" and \"message\"");
        CFormDesc::CMenuEntry entry;
        for (const auto& [key, m] : e.items()) {
            if (key == "text") {
                if (!Text(m, Member(at, key), &entry.strText))
                    return false;
            } else if (key == "message") {
                if (!Text(m, Member(at, key), &entry.strMessage))
                    return false;
            } else {
                return Fail(Member(at, key), "unknown member (an entry has \"text\" and \"message\")");
            }
        }
        // Catches an absent "text" as well as an empty one; "message" may be left out.
        if (entry.strText.empty())
            return Fail(Member(at, kTextName), "missing or empty");
        pRow->menu.push_back(std::move(entry));
    }
    return true;
}

namespace {

// Reads the form from a file (strText null) or a text.
bool ReadForm(const std::string& strName, const std::string* pText, CFormDesc* pDesc, std::string* pError)
{
    // Filled in place of *pDesc, so that a failure halfway leaves the caller's description as it
    // was.
    CFormDesc desc;
    CFormReader reader(pText != nullptr ? strName : CJsonFile::Name(strName), &desc);
    const nlohmann::json::parser_callback_t callback = [&reader](int nDepth, nlohmann::json::parse_event_t nEvent,
                                                                 nlohmann::json& parsed) {
        return reader.OnParsed(nDepth, nEvent, parsed);
    };
    nlohmann::json doc;
    try {
        const bool bParsed = pText != nullptr ? CJsonFile::Parse(*pText, strName, &doc, pError, callback)
                                              : CJsonFile::Read(strName, &doc, pError, callback);
        // Here the parse or read call itself failed; it was given pError directly, and the reader
        // has no message of its own.
        if (!bParsed)
            return false;
    } catch (const CFormReader::CStop&) {
        *pError = reader.m_strError;
        return false;
    }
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
    return ReadForm(strPath, nullptr, this, pError);
}

// strName serves only to name the text in messages. ReadForm takes the name first and the text
// second, the reverse of this order.
bool CFormDesc::Parse(const std::string& strText, const std::string& strName, std::string* pError)
{
    return ReadForm(strName, &strText, this, pError);
}

// Gives the index in m_rows, or -1. Captions are not found, as Row leaves them out of m_keys.
int CFormDesc::FindKey(const std::u16string& strKey) const
{
    auto it = m_keys.find(strKey);
    return it == m_keys.end() ? -1 : it->second;
}
