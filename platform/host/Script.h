// The automation script: parsing lines into checked commands.
#pragma once

#include <string>
#include <vector>

namespace plat::host {

struct ScriptCommand {
    int line = 0;
    std::string name;               // lower-case command word
    std::vector<std::string> args;  // words with quotes and escapes resolved (UTF-8)
    std::vector<int> numbers;       // the numeric arguments, in order
};

// Splits one line into words: spaces separate, "double quotes" keep spaces, \" and \\ inside quotes.
// False (with a reason) for an unterminated quote or text glued to a closing quote.
bool SplitWords(const std::string& line, std::vector<std::string>* words, std::string* error);

// Parses a whole script, checking every command's name and arguments. Blank lines and lines starting
// with '#' are skipped. On failure returns false with "line N: problem" in *error.
bool ParseScript(const std::string& text, std::vector<ScriptCommand>* out, std::string* error);

}  // namespace plat::host
