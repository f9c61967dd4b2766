// SdlHost: the desktop host, an SDL2 window showing the framebuffer scaled by the zoom factor.
#pragma once

#include <string>

#include "host/StepHost.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace plat::host {

class SdlLibrary;

// Left mouse button = stylus, keys = virtual keys, text input = characters, the window's close button
// closes the program's windows normally. The clock is the wall clock; script waits take real time.
class SdlHost : public StepHost {
public:
    // SDL2 is loaded here (SdlLibrary), when the first window is asked for.
    SdlHost();
    ~SdlHost() override;

    // Checks that a display can be opened (call before booting anything); false with a reason.
    static bool DisplayAvailable(std::string* why);
    // Opens the window for a width x height screen shown at zoom times its size.
    bool Open(int width, int height, int zoom, const std::string& title, std::string* why);

    uint64_t Now() override;
    void Idle(uint64_t deadline) override;
    void Present(const plat::gdi::Surface& screen, const RECT& dirty) override;
    bool HasClipboardBridge() override { return true; }
    bool ReadClipboardText(std::u16string& text) override;
    void WriteClipboardText(const std::u16string& text) override;

    // Brings the desktop window to the front (a later start of the program asked for it).
    void Raise();

    // Set when the user asked the window to close; the program is then closed round by round.
    bool Closing() const { return closing_; }

private:
    void Handle(const SDL_Event& e);
    void Draw();

    const SdlLibrary* sdl_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0, height_ = 0, zoom_ = 1;
    uint64_t start_ = 0;
    bool closing_ = false;
    bool mouseDown_ = false;
};

}  // namespace plat::host
