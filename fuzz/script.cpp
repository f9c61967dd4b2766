// Fuzz target: the automation script parser with any text.
// Checks: a failure names its line ("line N: ..."); a success gives known commands with their line
// numbers in order; words split from a line and written back quoted split into the same words.
#include <set>
#include <string>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "host/Script.h"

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
        static const std::set<std::string> kNames = {
            "tap", "down", "move", "up", "hold", "dbltap", "tapon", "holdon", "tapcell", "holdcell", "key",
            "keydown", "keyup", "type", "clipboard", "wait", "dump", "expect", "expectnot", "pixel",
            "screenshot", "quit"};
        int last = 0;
        for (const ScriptCommand& c : commands) {
            FUZZ_CHECK(kNames.count(c.name) == 1);
            FUZZ_CHECK(c.line > last);
            last = c.line;
        }
    }

    // Round trip of every line's words (a word holding a line break cannot be written back).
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
        start = end + 1;
    }
    return 0;
}
