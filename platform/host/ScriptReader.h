// ScriptReader: the lines of a script, one at a time, from a file descriptor or a text, checked.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace plat::host {

// Reads a script line by line without holding more than the line being read, so a script of any
// length runs in the same memory and a program can feed one through a pipe a command at a time
// (a line is returned as soon as its line break arrives). Every line is checked: at most kMaxLine
// bytes, well-formed UTF-8 without NUL, and the whole script at most kMaxScript bytes. A line
// break is "\n"; a "\r" before it stays part of the line (words ignore it).
class ScriptReader {
public:
    static constexpr size_t kMaxLine = size_t{1} << 20;
    static constexpr size_t kMaxScript = size_t{256} << 20;

    enum class Status { Line, End, Error };

    // Reads from fd (left open) with read(2), never more than is there.
    explicit ScriptReader(int fd);
    // Reads the text (which must outlive the reader).
    explicit ScriptReader(std::string_view text);

    // The next line without its line break. Error: *error is "line N: problem", and every later call
    // returns the same error.
    Status Next(std::string* line, std::string* error);

    // The number of the line last returned (or that failed), from 1.
    int LineNumber() const { return line_; }

private:
    // Reads the next bytes into the buffer; false at the end of the input (or a read error).
    bool Fill();
    std::string_view Unread() const;
    Status Failed(std::string why, std::string* error);

    int fd_ = -1;
    std::string_view text_;
    std::vector<char> buffer_;
    size_t begin_ = 0, end_ = 0;  // the unread part of buffer_
    bool eof_ = false;
    size_t total_ = 0;
    int line_ = 0;
    std::string readError_, error_;
};

}  // namespace plat::host
