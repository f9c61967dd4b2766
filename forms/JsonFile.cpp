// Reading the JSON files of a form: the checks before parsing and the position of an error.
#include "forms/JsonFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "base/Utf.h"
#include "host/QuoteText.h"

namespace {

std::string At(const std::string& strName, const std::string& strText, size_t nOffset)
{
    int nLine = 0, nColumn = 0;
    CJsonFile::Position(strText, nOffset, &nLine, &nColumn);
    return strName + ":" + std::to_string(nLine) + ":" + std::to_string(nColumn) + ": ";
}

// The library's message without its "[json.exception.KIND.N] " and "parse error at line L, column C: "
// prefixes and without the "; last read: '...'" echo of the input (which can be long and holds line
// breaks).
std::string Reason(const char* pszWhat)
{
    std::string s = pszWhat;
    if (s.rfind("[json.exception.", 0) == 0 && s.find("] ") != std::string::npos)
        s = s.substr(s.find("] ") + 2);
    if (s.rfind("parse error", 0) == 0 && s.find(": ") != std::string::npos)
        s = s.substr(s.find(": ") + 2);
    const size_t nEcho = s.find("; last read: '");
    if (nEcho != std::string::npos) {
        size_t nEnd = s.find("'; expected", nEcho);
        nEnd = nEnd == std::string::npos ? s.size() : nEnd + 1;
        s.erase(nEcho, nEnd - nEcho);
    }
    return s;
}

} // namespace

bool CJsonFile::Read(const std::string& strPath, nlohmann::json* pDoc, std::string* pError,
                     const nlohmann::json::parser_callback_t& callback)
{
    const std::string strName = Name(strPath);
    struct stat st{};
    if (::stat(strPath.c_str(), &st) != 0) {
        *pError = strName + ": cannot read: " + std::strerror(errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        *pError = strName + ": not a regular file";
        return false;
    }
    if ((unsigned long long)st.st_size > kMaxBytes) {
        *pError = strName + ": too large (" + std::to_string((unsigned long long)st.st_size) +
                  " bytes, at most 16 MiB)";
        return false;
    }
    std::ifstream in(strPath, std::ios::binary);
    if (!in) {
        *pError = strName + ": cannot read: " + std::strerror(errno);
        return false;
    }
    // The file may have grown since stat: read one byte past the limit to see it.
    std::string strText(kMaxBytes + 1, '\0');
    in.read(strText.data(), (std::streamsize)strText.size());
    if (in.bad()) {
        *pError = strName + ": cannot read: " + std::strerror(errno);
        return false;
    }
    strText.resize((size_t)in.gcount());
    if (strText.size() > kMaxBytes) {
        *pError = strName + ": too large (over 16 MiB)";
        return false;
    }
    return Parse(strText, strName, pDoc, pError, callback);
}

namespace {

// One of the library's tree builders, keeping where it stopped: every error (a number out of range
// too) comes with the count of bytes read so far.
template <class Base>
struct CBuilder : Base {
    using Base::Base;
    bool parse_error(std::size_t nPosition, const std::string&, const nlohmann::detail::exception& e)
    {
        nRead = nPosition;
        strWhat = Reason(e.what());
        // A number too large is noticed after the next token was read: point at the number.
        const size_t nQuote = strWhat.find('\'');
        if (e.id == 406 && nQuote != std::string::npos && strWhat.back() == '\'') {
            const std::string strNumber = strWhat.substr(nQuote + 1, strWhat.size() - nQuote - 2);
            const size_t nAt = pText->rfind(strNumber, nPosition);
            if (nAt != std::string::npos)
                nRead = nAt + 1;
        }
        return false;
    }
    const std::string* pText = nullptr;
    size_t nRead = 0;
    std::string strWhat;
};

template <class Builder>
bool Build(Builder& builder, const std::string& strText, const std::string& strName, std::string* pError)
{
    builder.pText = &strText;
    const bool bParsed = nlohmann::json::sax_parse(strText, &builder);
    if (bParsed && builder.strWhat.empty())
        return true;
    // The error lies at the last byte read (one past the end for a text that stopped short).
    const size_t nAt = builder.nRead > 0 ? builder.nRead - 1 : 0;
    *pError = At(strName, strText, nAt) + "not JSON: " +
              (builder.strWhat.empty() ? std::string("syntax error") : builder.strWhat);
    return false;
}

} // namespace

bool CJsonFile::Parse(const std::string& strText, const std::string& strName, nlohmann::json* pDoc,
                      std::string* pError, const nlohmann::json::parser_callback_t& callback)
{
    const size_t nBad = plat::host::InvalidUtf8At(strText);
    if (nBad != std::string::npos) {
        *pError = At(strName, strText, nBad) + "not UTF-8";
        return false;
    }
    nlohmann::json doc;
    if (callback) {
        CBuilder<nlohmann::detail::json_sax_dom_callback_parser<nlohmann::json>> builder(doc, callback, false);
        if (!Build(builder, strText, strName, pError))
            return false;
    } else {
        CBuilder<nlohmann::detail::json_sax_dom_parser<nlohmann::json>> builder(doc, false);
        if (!Build(builder, strText, strName, pError))
            return false;
    }
    *pDoc = std::move(doc);
    return true;
}

void CJsonFile::Position(const std::string& strText, size_t nOffset, int* pLine, int* pColumn)
{
    int nLine = 1, nColumn = 1;
    for (size_t i = 0; i < nOffset && i < strText.size(); ++i) {
        const unsigned char c = (unsigned char)strText[i];
        if (c == '\n') {
            ++nLine;
            nColumn = 1;
        } else if ((c & 0xC0) != 0x80) {
            ++nColumn;  // continuation bytes belong to the character before them
        }
    }
    *pLine = nLine;
    *pColumn = nColumn;
}

std::string CJsonFile::Name(const std::string& strPath)
{
    const std::string strQuoted = plat::host::QuoteText(strPath, 4096);
    return strQuoted == "\"" + strPath + "\"" ? strPath : strQuoted;
}

std::string CJsonFile::Quote(const std::string& strText)
{
    return plat::host::QuoteText(strText);
}

std::string CJsonFile::Quote(const std::u16string& strText)
{
    return Quote(plat::base::Utf8(strText));
}

std::string CJsonFile::Member(const std::string& strPath, const std::string& strName)
{
    bool bWord = !strName.empty();
    for (char c : strName)
        bWord = bWord && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_');
    if (!bWord)
        return strPath + "[" + Quote(strName) + "]";
    return strPath.empty() ? strName : strPath + "." + strName;
}

std::string CJsonFile::Element(const std::string& strPath, size_t nIndex)
{
    return strPath + "[" + std::to_string(nIndex) + "]";
}
