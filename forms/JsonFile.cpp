// Reading the JSON files of a form: the checks before parsing and the position of an error.
#include "forms/JsonFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace {

std::string At(const std::string& strName, const std::string& strText, size_t nOffset)
{
    int nLine = 0, nColumn = 0;
    CJsonFile::Position(strText, nOffset, &nLine, &nColumn);
    return strName + ":" + std::to_string(nLine) + ":" + std::to_string(nColumn) + ": ";
}

// The library's message without its "[json.exception...] parse error at line L, column C: " prefix.
std::string Reason(const char* pszWhat)
{
    std::string s = pszWhat;
    size_t n = s.find(": ");
    if (s.rfind("[json.exception.", 0) == 0 && n != std::string::npos)
        s = s.substr(n + 2);
    return s;
}

} // namespace

bool CJsonFile::Read(const std::string& strPath, nlohmann::json* pDoc, std::string* pError)
{
    struct stat st{};
    if (::stat(strPath.c_str(), &st) != 0) {
        *pError = strPath + ": cannot read: " + std::strerror(errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        *pError = strPath + ": not a regular file";
        return false;
    }
    if ((unsigned long long)st.st_size > kMaxBytes) {
        *pError = strPath + ": too large (" + std::to_string((unsigned long long)st.st_size) +
                  " bytes, at most 16 MiB)";
        return false;
    }
    std::ifstream in(strPath, std::ios::binary);
    if (!in) {
        *pError = strPath + ": cannot read: " + std::strerror(errno);
        return false;
    }
    // The file may have grown since stat: read one byte past the limit to see it.
    std::string strText(kMaxBytes + 1, '\0');
    in.read(strText.data(), (std::streamsize)strText.size());
    if (in.bad()) {
        *pError = strPath + ": cannot read: " + std::strerror(errno);
        return false;
    }
    strText.resize((size_t)in.gcount());
    if (strText.size() > kMaxBytes) {
        *pError = strPath + ": too large (over 16 MiB)";
        return false;
    }
    return Parse(strText, strPath, pDoc, pError);
}

bool CJsonFile::Parse(const std::string& strText, const std::string& strName, nlohmann::json* pDoc,
                      std::string* pError)
{
    const size_t nBad = FindBadUtf8(strText);
    if (nBad != std::string::npos) {
        *pError = At(strName, strText, nBad) + "not UTF-8";
        return false;
    }
    try {
        *pDoc = nlohmann::json::parse(strText);
    } catch (const nlohmann::json::parse_error& e) {
        // e.byte counts from 1 and points just past the token that broke the syntax.
        const size_t nAt = e.byte > 0 ? e.byte - 1 : 0;
        *pError = At(strName, strText, nAt < strText.size() ? nAt : strText.size()) + "not JSON: " + Reason(e.what());
        return false;
    } catch (const nlohmann::json::exception& e) {
        *pError = strName + ": not JSON: " + Reason(e.what());
        return false;
    }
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

size_t CJsonFile::FindBadUtf8(const std::string& strText)
{
    const size_t n = strText.size();
    for (size_t i = 0; i < n;) {
        const unsigned char b = (unsigned char)strText[i];
        if (b < 0x80) {
            ++i;
            continue;
        }
        size_t nLen;
        unsigned int c;
        if ((b & 0xE0) == 0xC0) {
            nLen = 2;
            c = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            nLen = 3;
            c = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            nLen = 4;
            c = b & 0x07;
        } else {
            return i;
        }
        if (i + nLen > n)
            return i;
        for (size_t k = 1; k < nLen; ++k) {
            const unsigned char t = (unsigned char)strText[i + k];
            if ((t & 0xC0) != 0x80)
                return i;
            c = (c << 6) | (t & 0x3F);
        }
        static const unsigned int kLeast[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < kLeast[nLen] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return i;
        i += nLen;
    }
    return std::string::npos;
}

std::string CJsonFile::Member(const std::string& strPath, const std::string& strName)
{
    return strPath.empty() ? strName : strPath + "." + strName;
}

std::string CJsonFile::Element(const std::string& strPath, size_t nIndex)
{
    return strPath + "[" + std::to_string(nIndex) + "]";
}
