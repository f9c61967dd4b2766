// Script parsing: words, command names, argument counts and kinds.
#include "host/Script.h"

#include <cstdlib>
#include <sstream>

#include "host/KeyNames.h"

namespace plat::host {
namespace {

// Turns script text into commands whose name, argument count and argument kinds are already
// checked, so the code that runs them can index the arguments directly. ParseScript goes line by
// line: SplitWords cuts the words, the CommandShapes table tells what the command takes, and
// ParseInt and ParseKeyChord check the values. The first bad line ends the parse with a message
// that carries its number.
enum Arg { Int, NonNeg, Positive, Text, Key };

// Arguments are matched by position, the required ones first, so an optional one can only follow
// all of them.
struct CommandShape {
    const char* name;
    std::vector<Arg> required;
    std::vector<Arg> optional;
};

// Built on the first call and shared afterwards. A new command needs an entry here and a branch in
// ScriptRunner::Run, which does nothing for a name it does not know.
const std::vector<CommandShape>& CommandShapes() {
    static const std::vector<CommandShape> shapes = {
        {"tap", {Int, Int}, {}},         {"down", {Int, Int}, {}},         {"move", {Int, Int}, {}},
        {"up", {Int, Int}, {}},          {"hold", {Int, Int}, {}},         {"dbltap", {Int, Int}, {}},
        {"tapon", {Text}, {}},           {"holdon", {Text}, {}},           {"tapcell", {NonNeg, NonNeg}, {}},
        {"holdcell", {NonNeg, NonNeg}, {}}, {"key", {Key}, {Positive}},    {"keydown", {Key}, {Positive}},
        {"keyup", {Key}, {}},            {"type", {Text}, {}},             {"clipboard", {Text}, {}},
        {"wait", {NonNeg}, {}},          {"dump", {}, {}},                 {"expect", {Text}, {}},
        {"expectnot", {Text}, {}},       {"pixel", {NonNeg, NonNeg}, {}},  {"screenshot", {Text}, {}},
        {"quit", {}, {}},
    };
    return shapes;
}

// Accepts digits with an optional leading minus. Ten characters always fit a long long, so atoll
// cannot overflow, and the range check then makes the cast to int lossless: "9999999999" is
// refused there.
bool ParseInt(const std::string& s, int* v) {
    if (s.empty() || s.size() > 10) return false;
    size_t i = s[0] == '-' ? 1 : 0;
    if (i == s.size()) return false;
    for (size_t k = i; k < s.size(); ++k)
        if (s[k] < '0' || s[k] > '9') return false;
    long long x = std::atoll(s.c_str());
    if (x < -1000000000LL || x > 1000000000LL) return false;
    *v = static_cast<int>(x);
    return true;
}

// Changes ASCII letters only; the bytes of other UTF-8 characters stay as they are.
std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return s;
}

}  // namespace

// Carriage returns count as blanks, so lines ending in CR LF work. An empty pair of quotes yields
// an empty word, and a quote inside an unquoted word is an ordinary character.
bool SplitWords(const std::string& line, std::vector<std::string>* words, std::string* error) {
    words->clear();
    size_t i = 0, n = line.size();
    while (i < n) {
        while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        if (i >= n) break;
        std::string w;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < n) {
                char c = line[i];
                // A backslash escapes only a quote or another backslash; before anything else it
                // is kept, so "C:\dir" in quotes needs no doubling.
                if (c == '\\' && i + 1 < n && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                    w += line[i + 1];
                    i += 2;
                    continue;
                }
                if (c == '"') {
                    closed = true;
                    ++i;
                    break;
                }
                w += c;
                ++i;
            }
            if (!closed) {
                *error = "unterminated quoted text";
                return false;
            }
            // Refuses "ab"c, which would otherwise silently become two words.
            if (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
                *error = "text after a closing quote";
                return false;
            }
        } else {
            while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') w += line[i++];
        }
        words->push_back(w);
    }
    return true;
}

bool ParseScript(const std::string& text, std::vector<ScriptCommand>* out, std::string* error) {
    out->clear();
    std::istringstream in(text);
    std::string line;
    int no = 0;
    // Captures no by reference, so the message carries the line being read at the time of the
    // call.
    auto fail = [&](const std::string& why) {
        *error = "line " + std::to_string(no) + ": " + why;
        return false;
    };
    while (std::getline(in, line)) {
        ++no;
        size_t first = line.find_first_not_of(" \t\r");
        // A '#' starts a comment only as the first non-blank character. Skipping blank lines here
        // also guarantees at least one word, which words[0] below relies on.
        if (first == std::string::npos || line[first] == '#') continue;
        std::vector<std::string> words;
        std::string why;
        if (!SplitWords(line, &words, &why)) return fail(why);
        ScriptCommand c;
        c.line = no;
        c.name = Lower(words[0]);
        c.args.assign(words.begin() + 1, words.end());
        const CommandShape* shape = nullptr;
        for (const CommandShape& s : CommandShapes())
            if (c.name == s.name) shape = &s;
        if (!shape) return fail("unknown command \"" + words[0] + "\"");
        // "key" has one required and one optional argument, so lo is 1 and hi is 2, and the
        // message says "1 or 2 arguments".
        size_t lo = shape->required.size(), hi = lo + shape->optional.size();
        if (c.args.size() < lo || c.args.size() > hi) {
            std::string want = lo == hi ? std::to_string(lo) : std::to_string(lo) + " or " + std::to_string(hi);
            return fail(c.name + " takes " + want + " argument" + (hi == 1 ? "" : "s") + ", got " +
                        std::to_string(c.args.size()) + " (quote text that has spaces)");
        }
        for (size_t k = 0; k < c.args.size(); ++k) {
            Arg kind = k < lo ? shape->required[k] : shape->optional[k - lo];
            const std::string& a = c.args[k];
            if (kind == Int || kind == NonNeg || kind == Positive) {
                int v;
                if (!ParseInt(a, &v) || (kind == NonNeg && v < 0) || (kind == Positive && v < 1))
                    return fail(c.name + ": \"" + a + "\" is not a " +
                                (kind == NonNeg ? "non-negative " : kind == Positive ? "positive " : "") + "number");
                // Only numeric arguments are collected, so the indexes differ from args: in "key
                // F5 3" the 3 is args[1] but numbers[0].
                c.numbers.push_back(v);
            } else if (kind == Key) {
                // Only checks the name; the runner parses the text again when it presses the key.
                if (!ParseKeyChord(a, nullptr)) return fail(c.name + ": unknown key \"" + a + "\"");
            }
        }
        out->push_back(std::move(c));
    }
    return true;
}

}  // namespace plat::host
