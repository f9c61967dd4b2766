// SdlLibrary: SDL2 opened with dlopen and its functions looked up by name.
#include "host/SdlLibrary.h"

#include <dlfcn.h>

namespace plat::host {

// Opens SDL2 on the first call and fills a table of function pointers that the desktop host calls
// through. The static flags record the outcome, so later calls repeat the pointer or the stored
// error without trying again.
const SdlLibrary* SdlLibrary::Load(std::string* why) {
    static SdlLibrary s_library;
    static std::string s_error;
    static bool s_tried = false, s_loaded = false;
    if (!s_tried) {
        s_tried = true;
        if (void* handle = dlopen(kFileName, RTLD_NOW | RTLD_LOCAL)) {
            s_loaded = true;
// Expands to one lookup for each listed function. After the first missing name s_loaded is false
// and the rest are skipped, so the error names that function.
#define QV_SDL_LOOKUP(name)                                                                  \
    if (s_loaded) {                                                                          \
        s_library.name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name));          \
        if (!s_library.name) {                                                               \
            s_error = std::string(kFileName) + " has no " #name " (SDL 2.0.18 or later is needed)"; \
            s_loaded = false;                                                                \
        }                                                                                    \
    }
            QV_SDL_FUNCTIONS(QV_SDL_LOOKUP)
#undef QV_SDL_LOOKUP
        } else {
            const char* e = dlerror();
            s_error = std::string("SDL2 is not installed (") + (e ? e : kFileName) + ")";
        }
    }
    // The reason is stored, so a call after the failed one can still fetch it.
    if (!s_loaded && why) *why = s_error;
    return s_loaded ? &s_library : nullptr;
}

}  // namespace plat::host
