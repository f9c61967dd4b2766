// JsonFile: reads a JSON document from a file or a text, with the checks every file of a form
// shares (a regular file, a size limit, UTF-8) and errors in one line that name the place.
#pragma once

#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

class CJsonFile {
public:
    // Files larger than this are refused before they are read.
    static const size_t kMaxBytes = 16u << 20;

    // Reads and parses the file at strPath. On failure *pError holds "PATH: what" or
    // "PATH:LINE:COLUMN: what" and FALSE is returned. A callback sees each value as it is parsed
    // and may take it out of the document (the library's parser callback); what it throws passes
    // through.
    static bool Read(const std::string& strPath, nlohmann::json* pDoc, std::string* pError,
                     const nlohmann::json::parser_callback_t& callback = nullptr);
    // Parses text that came from strName (used in messages).
    static bool Parse(const std::string& strText, const std::string& strName, nlohmann::json* pDoc,
                      std::string* pError, const nlohmann::json::parser_callback_t& callback = nullptr);
    // Line and column (both from 1, the column counted in characters) of a byte offset in text.
    static void Position(const std::string& strText, size_t nOffset, int* pLine, int* pColumn);
    // A file name for a message: as it is, or quoted and escaped when it holds what would not print
    // as one plain line (a line break, a byte that is not UTF-8, a quote).
    static std::string Name(const std::string& strPath);
    // A text for a message: in double quotes and escaped, so it stays on one line.
    static std::string Quote(const std::string& strText);
    static std::string Quote(const std::u16string& strText);
    // A place in a document for messages: rows[3].label, or rows[3]["odd name"] for a member whose
    // name is not a plain word.
    static std::string Member(const std::string& strPath, const std::string& strName);
    static std::string Element(const std::string& strPath, size_t nIndex);
};
