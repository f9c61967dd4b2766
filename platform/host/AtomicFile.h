// Writing a file whole or not at all: a temporary file in the same folder, flushed, synced and renamed.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace plat::host {

// Fills the open temporary file; returns false (and may set *error to a one-line reason) to abandon it.
using FileFiller = std::function<bool(std::FILE* file, std::string* error)>;

// Writes `path` through `fill`: the bytes go to a new file beside `path`, which is flushed, synced to
// disk and then renamed over `path`, so a reader sees either the old file or the whole new one. An
// existing target keeps its permission bits; a new one gets 0666 less the umask. On any failure
// (fill returns false, a write, flush, sync, close or the rename fails) the temporary file is
// removed, the old file is left as it was, and *error holds a one-line reason.
bool WriteFileAtomically(const std::string& path, const FileFiller& fill, std::string* error = nullptr);

// The same with the bytes given at once.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error = nullptr);

}  // namespace plat::host
