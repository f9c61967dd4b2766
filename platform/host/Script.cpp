// Script parsing: words, command names, argument counts and kinds.
#include "host/Script.h"

#include <cstdlib>

#include "host/KeyNames.h"
#include "host/QuoteText.h"
#include "host/ScriptReader.h"
#include "host/ScriptRunner.h"

namespace plat::host {
namespace {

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

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

}  // namespace

const CommandSpec* FindCommand(std::string_view name) {
    for (const CommandSpec& s : ScriptRunner::Commands())
        if (name == s.name) return &s;
    return nullptr;
}

bool SplitWords(std::string_view line, std::vector<std::string>* words, std::string* error) {
    words->clear();
    size_t i = 0, n = line.size();
    while (i < n) {
        while (i < n && IsBlank(line[i])) ++i;
        if (i >= n) break;
        std::string w;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < n) {
                char c = line[i];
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
            if (i < n && !IsBlank(line[i])) {
                *error = "text after a closing quote";
                return false;
            }
        } else {
            while (i < n && !IsBlank(line[i])) w += line[i++];
        }
        words->push_back(std::move(w));
    }
    return true;
}

bool ParseLine(std::string_view text, int line, ScriptCommand* out, std::string* error) {
    *out = ScriptCommand{};
    out->line = line;
    auto fail = [&](const std::string& why) {
        *error = "line " + std::to_string(line) + ": " + why;
        return false;
    };
    size_t first = 0;
    while (first < text.size() && IsBlank(text[first])) ++first;
    if (first == text.size() || text[first] == '#') return true;
    std::vector<std::string> words;
    std::string why;
    if (!SplitWords(text, &words, &why)) return fail(why);
    out->name = Lower(words[0]);
    out->args.assign(words.begin() + 1, words.end());
    const CommandSpec* def = FindCommand(out->name);
    if (!def) return fail("unknown command " + QuoteText(words[0]));
    size_t lo = def->required.size(), hi = lo + def->optional.size();
    if (out->args.size() < lo || out->args.size() > hi) {
        std::string want = lo == hi ? std::to_string(lo) : std::to_string(lo) + " or " + std::to_string(hi);
        return fail(out->name + " takes " + want + " argument" + (hi == 1 ? "" : "s") + ", got " +
                    std::to_string(out->args.size()) + " (quote text that has spaces)");
    }
    for (size_t k = 0; k < out->args.size(); ++k) {
        ArgKind kind = k < lo ? def->required[k] : def->optional[k - lo];
        const std::string& a = out->args[k];
        if (kind == ArgKind::Int || kind == ArgKind::NonNeg || kind == ArgKind::Positive) {
            int v;
            if (!ParseInt(a, &v) || (kind == ArgKind::NonNeg && v < 0) || (kind == ArgKind::Positive && v < 1))
                return fail(out->name + ": " + QuoteText(a) + " is not a " +
                            (kind == ArgKind::NonNeg     ? "non-negative "
                             : kind == ArgKind::Positive ? "positive "
                                                         : "") +
                            "number");
            out->numbers.push_back(v);
        } else if (kind == ArgKind::Key) {
            if (!ParseKeyChord(a, nullptr)) return fail(out->name + ": unknown key " + QuoteText(a));
        }
    }
    out->def = def;
    return true;
}

bool ParseScript(ScriptReader& reader, std::vector<ScriptCommand>* out, std::string* error) {
    if (out) out->clear();
    std::string line;
    ScriptCommand c;
    for (;;) {
        switch (reader.Next(&line, error)) {
        case ScriptReader::Status::End: return true;
        case ScriptReader::Status::Error: return false;
        case ScriptReader::Status::Line: break;
        }
        if (!ParseLine(line, reader.LineNumber(), &c, error)) return false;
        if (out && c.def) out->push_back(std::move(c));
    }
}

bool ParseScript(std::string_view text, std::vector<ScriptCommand>* out, std::string* error) {
    ScriptReader reader(text);
    return ParseScript(reader, out, error);
}

}  // namespace plat::host
