// Fuzz target: the automation script parser and its text checks with any bytes.
// Checks: a failure names its line ("line N: ..."); a success gives known commands with their line
// numbers in order, and only from well-formed UTF-8 without NUL, whose words decode to UTF-16 and
// back to the same bytes; words split from a line and written back quoted split into the same words;
// the quoted form of any line, as error messages show it, is one printable line of UTF-8.
#include <string>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "host/QuoteText.h"
#include "host/Script.h"
#include "win/probe.h"

using namespace plat::host;

namespace {

std::string Quote(const std::string& w) {
    std::string q = "\"";
    for (char c : w) {
        if (c == '"' || c == '\\') q += '\\';
        q += c;
    }
    return q + "\"";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<ScriptCommand> commands;
    std::string error;
    if (!ParseScript(text, &commands, &error)) {
        FUZZ_CHECK(error.rfind("line ", 0) == 0);
    } else {
        FUZZ_CHECK(InvalidUtf8At(text) == std::string::npos);
        FUZZ_CHECK(text.find('\0') == std::string::npos);
        int last = 0;
        for (const ScriptCommand& c : commands) {
            FUZZ_CHECK(c.def != nullptr && c.def == FindCommand(c.name));
            FUZZ_CHECK(c.line > last);
            last = c.line;
            for (const std::string& a : c.args) FUZZ_CHECK(plat::win::Utf8(plat::win::FromUtf8(a)) == a);
        }
    }

    // Round trip of every line's words (a word holding a line break cannot be written back), and
    // the quoted form of every line.
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        std::vector<std::string> words, again;
        std::string why;
        if (SplitWords(line, &words, &why)) {
            std::string joined;
            for (const std::string& w : words) joined += (joined.empty() ? "" : " ") + Quote(w);
            FUZZ_CHECK(SplitWords(joined, &again, &why));
            FUZZ_CHECK(again == words);
        }
        const std::string quoted = QuoteText(line);
        FUZZ_CHECK(InvalidUtf8At(quoted) == std::string::npos);
        for (char c : quoted) FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
        start = end + 1;
    }
    return 0;
}
