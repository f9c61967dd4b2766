// Values of form rows in JSON: one value, and whole values files.
#include "forms/FormValues.h"

#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "afx/afxdisp.h"
#include "forms/JsonFile.h"
#include "base/Utf.h"

namespace {

using nlohmann::json;

// Two digits or more at s[i..], as a number; advances i.
bool Digits(const std::string& s, size_t* pI, size_t nCount, int* pOut)
{
    int v = 0;
    for (size_t k = 0; k < nCount; ++k) {
        if (*pI >= s.size() || s[*pI] < '0' || s[*pI] > '9')
            return false;
        v = v * 10 + (s[(*pI)++] - '0');
    }
    *pOut = v;
    return true;
}

bool Expect(const std::string& s, size_t* pI, char c)
{
    if (*pI >= s.size() || s[*pI] != c)
        return false;
    ++*pI;
    return true;
}

} // namespace

bool CFormValues::ParseDate(const std::string& strText, double* pDate)
{
    size_t i = 0;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0;
    if (!Digits(strText, &i, 4, &y) || !Expect(strText, &i, '-') || !Digits(strText, &i, 2, &mo) ||
        !Expect(strText, &i, '-') || !Digits(strText, &i, 2, &d))
        return false;
    if (i < strText.size()) {
        if (!Expect(strText, &i, 'T') || !Digits(strText, &i, 2, &h) || !Expect(strText, &i, ':') ||
            !Digits(strText, &i, 2, &mi))
            return false;
        if (i < strText.size() && (!Expect(strText, &i, ':') || !Digits(strText, &i, 2, &sec)))
            return false;
        if (i != strText.size())
            return false;
    }
    COleDateTime t;
    if (t.SetDateTime(y, mo, d, h, mi, sec) != 0)
        return false;
    *pDate = t.m_dt;
    return true;
}

std::string CFormValues::FormatDate(double dDate)
{
    SYSTEMTIME st{};
    if (!VariantTimeToSystemTime(dDate, &st))
        return {};
    char sz[48];
    if (st.wHour == 0 && st.wMinute == 0 && st.wSecond == 0)
        std::snprintf(sz, sizeof sz, "%04u-%02u-%02u", st.wYear, st.wMonth, st.wDay);
    else
        std::snprintf(sz, sizeof sz, "%04u-%02u-%02uT%02u:%02u:%02u", st.wYear, st.wMonth, st.wDay, st.wHour,
                      st.wMinute, st.wSecond);
    return sz;
}

bool CFormValues::Take(const json& v, CFormDesc::CRow* pRow, std::string* pWhy)
{
    auto fail = [&](const std::string& what) {
        *pWhy = what;
        return false;
    };
    switch (pRow->nKind) {
    case CFormDesc::KIND_CAPTION:
        return fail("a caption has no value");
    case CFormDesc::KIND_TEXT: {
        if (!v.is_string())
            return fail("a text row's value must be a string");
        std::u16string s = plat::base::FromUtf8(v.get<std::string>());
        if (s.find(u'\0') != std::u16string::npos)
            return fail("a text cannot hold the character U+0000");
        pRow->strText = std::move(s);
        return true;
    }
    case CFormDesc::KIND_DATE: {
        double d = 0;
        if (!v.is_string() || !ParseDate(v.get<std::string>(), &d))
            return fail("a date row's value must be a date \"YYYY-MM-DD\" or \"YYYY-MM-DDTHH:MM[:SS]\" "
                        "from the year 100 to 9999");
        pRow->dValue = d;
        return true;
    }
    case CFormDesc::KIND_CHECK:
        if (!v.is_boolean())
            return fail("a check row's value must be true or false");
        pRow->bChecked = v.get<bool>();
        return true;
    case CFormDesc::KIND_NUMBER:
        if (!v.is_number() || !std::isfinite(v.get<double>()))
            return fail("a number row's value must be a finite number");
        pRow->dValue = v.get<double>();
        return true;
    case CFormDesc::KIND_CHOICE: {
        if (v.is_null()) {
            pRow->nSel = -1;
            return true;
        }
        if (!v.is_string())
            return fail("a choice row's value must be one of its options or null");
        const std::u16string s = plat::base::FromUtf8(v.get<std::string>());
        for (size_t i = 0; i < pRow->options.size(); ++i) {
            if (pRow->options[i] == s) {
                pRow->nSel = (int)i;
                return true;
            }
        }
        return fail(CJsonFile::Quote(s) + " is not one of the row's options");
    }
    }
    return fail("unknown row kind");
}

json CFormValues::Give(const CFormDesc::CRow& row)
{
    switch (row.nKind) {
    case CFormDesc::KIND_TEXT:
        return plat::base::Utf8(row.strText);
    case CFormDesc::KIND_DATE:
        return FormatDate(row.dValue);
    case CFormDesc::KIND_CHECK:
        return row.bChecked;
    case CFormDesc::KIND_NUMBER:
        // A whole number is written without a fraction ("42", not "42.0"); -0 keeps its sign.
        if (std::trunc(row.dValue) == row.dValue && std::fabs(row.dValue) < 9007199254740992.0 &&
            !(row.dValue == 0 && std::signbit(row.dValue)))
            return (long long)row.dValue;
        return row.dValue;
    case CFormDesc::KIND_CHOICE:
        if (row.nSel >= 0 && row.nSel < (int)row.options.size())
            return plat::base::Utf8(row.options[(size_t)row.nSel]);
        return nullptr;
    case CFormDesc::KIND_CAPTION:
        break;
    }
    return nullptr;
}

bool CFormValues::Load(const std::string& strPath, CFormDesc* pDesc, std::string* pError)
{
    struct stat st{};
    if (::stat(strPath.c_str(), &st) != 0 && errno == ENOENT)
        return true;
    json doc;
    if (!CJsonFile::Read(strPath, &doc, pError))
        return false;
    return Apply(doc, CJsonFile::Name(strPath), pDesc, pError);
}

bool CFormValues::Apply(const json& doc, const std::string& strName, CFormDesc* pDesc, std::string* pError)
{
    if (!doc.is_object()) {
        *pError = strName + ": the values must be a JSON object keyed by row";
        return false;
    }
    // Into a copy, so that a mismatch further down changes nothing.
    std::vector<CFormDesc::CRow> rows = pDesc->m_rows;
    for (const auto& [key, v] : doc.items()) {
        const std::u16string strKey = plat::base::FromUtf8(key);
        const std::string strPlace = strName + ": " + CJsonFile::Quote(strKey);
        const int nRow = pDesc->FindKey(strKey);
        if (nRow < 0 || rows[(size_t)nRow].nKind == CFormDesc::KIND_CAPTION) {
            *pError = strPlace + ": the form has no value row with this id or label";
            return false;
        }
        std::string strWhy;
        if (!Take(v, &rows[(size_t)nRow], &strWhy)) {
            *pError = strPlace + ": " + strWhy;
            return false;
        }
    }
    pDesc->m_rows = std::move(rows);
    return true;
}

std::string CFormValues::Format(const CFormDesc& desc)
{
    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
    for (const CFormDesc::CRow& row : desc.m_rows) {
        if (row.nKind != CFormDesc::KIND_CAPTION)
            doc[plat::base::Utf8(row.strKey)] = Give(row);
    }
    // A text holding half of a surrogate pair cannot be written as UTF-8: it becomes U+FFFD.
    return doc.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}
