// The automation script: the table of commands, splitting lines into words and checking commands.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plat::host {

class ScriptReader;
class ScriptRunner;
struct ScriptCommand;

enum class ArgKind { Int, NonNeg, Positive, Text, Key };

// One script command: its name, the kinds of its arguments and the runner's member that carries it
// out. The one table of them is ScriptRunner::Commands().
struct CommandSpec {
    const char* name;
    std::vector<ArgKind> required;
    std::vector<ArgKind> optional;
    void (ScriptRunner::*run)(const ScriptCommand&);
};

struct ScriptCommand {
    int line = 0;
    const CommandSpec* def = nullptr;   // null for a blank or comment line
    std::string name;                   // lower-case command word
    std::vector<std::string> args;      // words with quotes and escapes resolved (UTF-8)
    std::vector<int> numbers;           // the numeric arguments, in order
};

// The command of that lower-case name, or null.
const CommandSpec* FindCommand(std::string_view name);

// Splits one line into words: spaces separate, "double quotes" keep spaces, \" and \\ inside quotes.
// False (with a reason) for an unterminated quote or text glued to a closing quote.
bool SplitWords(std::string_view line, std::vector<std::string>* words, std::string* error);

// Checks one line (number `line`) and fills *out; a blank line or one starting with '#' gives a
// command without a definition. On failure returns false with "line N: problem" in *error.
bool ParseLine(std::string_view text, int line, ScriptCommand* out, std::string* error);

// Reads and checks every line of the reader to its end, keeping the commands in *out when given.
bool ParseScript(ScriptReader& reader, std::vector<ScriptCommand>* out, std::string* error);
bool ParseScript(std::string_view text, std::vector<ScriptCommand>* out, std::string* error);

}  // namespace plat::host
