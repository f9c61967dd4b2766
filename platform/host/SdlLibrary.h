// SdlLibrary: the SDL2 functions of the desktop host, loaded from the shared library when a window
// is first asked for, so that a run without a window maps none of SDL's libraries.
#pragma once

#include <SDL.h>

#include <string>

namespace plat::host {

// Every SDL function the desktop host calls.
#define QV_SDL_FUNCTIONS(X)                                                                               \
    X(SDL_InitSubSystem) X(SDL_QuitSubSystem) X(SDL_GetError) X(SDL_GetCurrentVideoDriver) X(SDL_GetTicks64) \
    X(SDL_CreateWindow) X(SDL_DestroyWindow) X(SDL_RaiseWindow) X(SDL_CreateRenderer) X(SDL_DestroyRenderer) \
    X(SDL_CreateTexture) X(SDL_DestroyTexture) X(SDL_UpdateTexture) X(SDL_RenderClear) X(SDL_RenderCopy)     \
    X(SDL_RenderPresent) X(SDL_StartTextInput) X(SDL_PollEvent) X(SDL_WaitEventTimeout)                      \
    X(SDL_HasClipboardText) X(SDL_GetClipboardText) X(SDL_SetClipboardText) X(SDL_free)

class SdlLibrary {
public:
    // The library's file name: SDL2's binary interface, stable across its 2.x releases.
    static constexpr const char* kFileName = "libSDL2-2.0.so.0";

    // Loads the library and its functions the first time; later calls give the same answer. Null with
    // the reason when it is not installed or lacks a function. The library stays loaded until exit.
    static const SdlLibrary* Load(std::string* why);

#define QV_SDL_MEMBER(name) decltype(&::name) name = nullptr;
    QV_SDL_FUNCTIONS(QV_SDL_MEMBER)
#undef QV_SDL_MEMBER
};

}  // namespace plat::host
