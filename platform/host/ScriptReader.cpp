// Script lines from read(2) or a text, with the size, UTF-8 and NUL checks.
#include "host/ScriptReader.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "host/QuoteText.h"

namespace plat::host {
namespace {
constexpr size_t kChunk = 64 * 1024;
}

ScriptReader::ScriptReader(int fd) : fd_(fd), buffer_(kChunk) {}

ScriptReader::ScriptReader(std::string_view text) : text_(text), end_(text.size()), eof_(true) {}

std::string_view ScriptReader::Unread() const {
    return fd_ < 0 ? text_.substr(begin_, end_ - begin_) : std::string_view(buffer_.data() + begin_, end_ - begin_);
}

bool ScriptReader::Fill() {
    while (!eof_) {
        ssize_t n = ::read(fd_, buffer_.data(), buffer_.size());
        if (n > 0) {
            begin_ = 0;
            end_ = static_cast<size_t>(n);
            return true;
        }
        if (n == 0 || errno != EINTR) {
            if (n < 0) readError_ = std::string("cannot read the script: ") + std::strerror(errno);
            eof_ = true;
        }
    }
    return false;
}

ScriptReader::Status ScriptReader::Failed(std::string why, std::string* error) {
    error_ = "line " + std::to_string(line_) + ": " + why;
    *error = error_;
    return Status::Error;
}

ScriptReader::Status ScriptReader::Next(std::string* line, std::string* error) {
    if (!error_.empty()) {
        *error = error_;
        return Status::Error;
    }
    line->clear();
    ++line_;
    bool any = false;
    for (;;) {
        if (begin_ == end_ && !Fill()) break;
        std::string_view unread = Unread();
        any = true;
        size_t nl = unread.find('\n');
        size_t take = nl == std::string_view::npos ? unread.size() : nl;
        if (line->size() + take > kMaxLine) return Failed("longer than 1 MiB", error);
        size_t consumed = take + (nl == std::string_view::npos ? 0 : 1);
        if (total_ + consumed > kMaxScript) return Failed("the script is longer than 256 MiB", error);
        line->append(unread.substr(0, take));
        total_ += consumed;
        begin_ += consumed;
        if (nl != std::string_view::npos) break;
    }
    if (!readError_.empty()) return Failed(readError_, error);
    if (!any) {
        --line_;
        return Status::End;
    }
    if (size_t at = line->find('\0'); at != std::string::npos)
        return Failed("byte " + std::to_string(at + 1) + " is a NUL", error);
    if (size_t at = InvalidUtf8At(*line); at != std::string::npos) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned char>((*line)[at]));
        return Failed("byte " + std::to_string(at + 1) + " (" + hex + ") is not valid UTF-8", error);
    }
    return Status::Line;
}

}  // namespace plat::host
