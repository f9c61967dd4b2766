// The SDL2 desktop host: window, presentation, input translation and the clipboard bridge.
#include "host/SdlHost.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "host/SdlLibrary.h"
#include "host/Shutdown.h"
#include "win/probe.h"

namespace plat::host {
namespace {

// SDL keys without a character of their own, to virtual keys. Printable keys arrive as text input and
// are sent as key events only while CTRL or ALT is held (so characters are never produced twice).
UINT VirtualKey(SDL_Keycode k) {
    // Left and right modifiers give the same virtual key, as do both Enter keys, so the program
    // cannot tell the sides apart.
    switch (k) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return VK_RETURN;
    case SDLK_ESCAPE: return VK_ESCAPE;
    case SDLK_BACKSPACE: return VK_BACK;
    case SDLK_TAB: return VK_TAB;
    case SDLK_DELETE: return VK_DELETE;
    case SDLK_INSERT: return VK_INSERT;
    case SDLK_HOME: return VK_HOME;
    case SDLK_END: return VK_END;
    case SDLK_PAGEUP: return VK_PRIOR;
    case SDLK_PAGEDOWN: return VK_NEXT;
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_UP: return VK_UP;
    case SDLK_DOWN: return VK_DOWN;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return VK_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return VK_CONTROL;
    case SDLK_LALT:
    case SDLK_RALT: return VK_MENU;
    case SDLK_CAPSLOCK: return VK_CAPITAL;
    default: break;
    }
    // Works because both sets of function keys are numbered in sequence: F5 is SDLK_F1 + 4 and
    // becomes VK_F1 + 4.
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<UINT>(VK_F1 + (k - SDLK_F1));
    // Virtual keys for letters are the upper-case ASCII codes, while SDL reports the lower-case
    // ones: SDLK_c is 2 past SDLK_a and becomes 'C'.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<UINT>('A' + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<UINT>('0' + (k - SDLK_0));
    if (k == SDLK_SPACE) return VK_SPACE;
    // Zero means the key has no mapping, and Handle then drops the event.
    return 0;
}

// SDL gives such keys their ASCII code. Return, Tab and Backspace lie below 32 and Delete is 127,
// so they stay outside the range and are sent as key events.
bool Printable(SDL_Keycode k) { return k >= 32 && k < 127; }

}  // namespace

// A failed load leaves sdl_ null; Open then asks for the reason.
SdlHost::SdlHost() : sdl_(SdlLibrary::Load(nullptr)) {}

// The texture goes before its renderer and the renderer before its window, since each was created
// from the next. Quitting the video subsystem balances the start made in DisplayAvailable.
SdlHost::~SdlHost() {
    if (!sdl_) return;
    if (texture_) sdl_->SDL_DestroyTexture(texture_);
    if (renderer_) sdl_->SDL_DestroyRenderer(renderer_);
    if (window_) sdl_->SDL_DestroyWindow(window_);
    sdl_->SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// On success the video subsystem stays initialised for the window that follows.
bool SdlHost::DisplayAvailable(std::string* why) {
    // Without a desktop session SDL may still start a driver that shows nothing (offscreen, a bare
    // framebuffer): only an X or Wayland display, or a driver the user named, counts as a display.
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // A variable that is set but empty counts as not set.
    if (!(x && *x) && !(wayland && *wayland) && !(driver && *driver)) {
        if (why) *why = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return false;
    }
    const SdlLibrary* sdl = SdlLibrary::Load(why);
    if (!sdl) return false;
    if (sdl->SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (why) *why = sdl->SDL_GetError();
        return false;
    }
    const char* chosen = sdl->SDL_GetCurrentVideoDriver();
    // A display variable alone does not prove that SDL chose a visible driver, so the choice is
    // checked after the start. These two are accepted only if the user named a driver; otherwise
    // video is shut down again.
    if (chosen && (std::strcmp(chosen, "offscreen") == 0 || std::strcmp(chosen, "dummy") == 0) &&
        !(driver && *driver)) {
        if (why) *why = std::string("only the ") + chosen + " video driver is available";
        sdl->SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    return true;
}

bool SdlHost::Open(int width, int height, int zoom, const std::string& title, std::string* why) {
    if (!sdl_) {
        SdlLibrary::Load(why);  // the reason it could not be loaded
        return false;
    }
    width_ = width;
    height_ = height;
    zoom_ = zoom;
    start_ = sdl_->SDL_GetTicks64();
    // The window is sized in desktop pixels and the texture in screen pixels; Draw stretches one
    // to the other. Each object is created only if the one before it exists, so a null texture_
    // stands for a failure at any of the three steps.
    window_ = sdl_->SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width * zoom,
                                     height * zoom, 0);
    if (window_) renderer_ = sdl_->SDL_CreateRenderer(window_, -1, 0);
    if (renderer_)
        texture_ =
            sdl_->SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!texture_) {
        if (why) *why = sdl_->SDL_GetError();
        return false;
    }
    sdl_->SDL_StartTextInput();
    return true;
}

uint64_t SdlHost::Now() { return sdl_->SDL_GetTicks64() - start_; }

// Copies the dirty rectangle, whose right and bottom edges are exclusive, into the texture at 4
// bytes a pixel. Columns 10 to 14 give w = 4 and 16 bytes a row.
void SdlHost::Present(const plat::gdi::Surface& s, const RECT& dirty) {
    // Row by row: the screen's rows need not lie in order in memory.
    const int w = dirty.right - dirty.left;
    for (int y = dirty.top; y < dirty.bottom; ++y) {
        SDL_Rect r{dirty.left, y, w, 1};
        sdl_->SDL_UpdateTexture(texture_, &r, s.row(y) + dirty.left, w * 4);
    }
    Draw();
}

// Always redraws the whole window from the texture, which keeps the last picture. An exposed
// window can therefore be repainted without the program drawing anything.
void SdlHost::Draw() {
    sdl_->SDL_RenderClear(renderer_);
    sdl_->SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    sdl_->SDL_RenderPresent(renderer_);
}

void SdlHost::Handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT: closing_ = true; break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) closing_ = true;
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED) Draw();
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) {
            mouseDown_ = true;
            plat::win::InjectStylusDown(e.button.x / zoom_, e.button.y / zoom_);
        }
        break;
    case SDL_MOUSEBUTTONUP:
        // A release counts only after a press seen by this window, so the program gets no stylus
        // up without a down. Dividing by the zoom maps window to screen: at zoom 3, x = 100
        // becomes 33.
        if (e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
            mouseDown_ = false;
            plat::win::InjectStylusUp(e.button.x / zoom_, e.button.y / zoom_);
        }
        break;
    case SDL_MOUSEMOTION:
        if (mouseDown_) plat::win::InjectStylusMove(e.motion.x / zoom_, e.motion.y / zoom_);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        SDL_Keycode k = e.key.keysym.sym;
        bool chord = (e.key.keysym.mod & (KMOD_CTRL | KMOD_ALT)) != 0;
        if (Printable(k) && !chord) break;  // the character comes as text input
        UINT vk = VirtualKey(k);
        if (!vk) break;
        if (e.type == SDL_KEYDOWN)
            plat::win::InjectKeyDown(vk, 1);
        else
            plat::win::InjectKeyUp(vk);
        break;
    }
    case SDL_TEXTINPUT:
        for (char16_t c : plat::win::FromUtf8(e.text.text)) plat::win::InjectChar(c);
        break;
    default: break;
    }
}

// Waits for input, for a step or for the deadline. It returns after whatever may have given the
// program work, so that the work is handled before the next step is taken.
void SdlHost::Idle(uint64_t deadline) {
    SDL_Event e;
    while (sdl_->SDL_PollEvent(&e)) Handle(e);
    // Closing comes before the steps, so a script goes no further once the user closes the window.
    // Each call makes one round and returns to let the program act on it.
    if (closing_) {
        if (!CloseRound()) std::_Exit(0);
        return;
    }
    for (;;) {
        uint64_t now = Now();
        if (waiting_) {
            if (now >= waitUntil_) {
                waiting_ = false;
                return;
            }
        } else {
            Step s;
            if (NextStep(&s)) {
                // A wait is only noted here, and the loop goes on under waiting_: at 5000 a wait
                // of 100 ends at 5100. Events are still handled meanwhile.
                if (s.isWait) {
                    waiting_ = true;
                    waitUntil_ = now + s.wait;
                    continue;
                }
                s.fn();
                return;
            }
            if (!HasSteps()) {
                // Script over (or none): the starved handler closes the program after a script.
                StepHost::Starved(deadline);
                // The starved handler may have queued steps or posted messages. Sleeping now would
                // delay them.
                if (HasSteps() || plat::win::HasPendingWork()) return;
            }
        }
        uint64_t until = std::min(deadline, waiting_ ? waitUntil_ : kNoDeadline);
        // Sleeps at most 250 ms at a time, then looks at the steps again. A deadline 40 ms away
        // gives 40, one 1000 ms away gives 250, and one already past gives 0 instead of wrapping
        // round in the unsigned subtraction.
        int timeout = until == kNoDeadline ? 250 : static_cast<int>(std::min<uint64_t>(until > now ? until - now : 0, 250));
        if (sdl_->SDL_WaitEventTimeout(&e, timeout)) {
            Handle(e);
            while (sdl_->SDL_PollEvent(&e)) Handle(e);
            return;
        }
        if (until != kNoDeadline && Now() >= until) return;
    }
}

bool SdlHost::ReadClipboardText(std::u16string& text) {
    if (!sdl_->SDL_HasClipboardText()) return false;
    char* t = sdl_->SDL_GetClipboardText();
    if (!t) return false;
    text = plat::win::FromUtf8(t);
    // The text SDL returns belongs to the caller and has to be released with SDL's own function,
    // after the conversion has copied it.
    sdl_->SDL_free(t);
    return true;
}

void SdlHost::WriteClipboardText(const std::u16string& text) {
    sdl_->SDL_SetClipboardText(plat::win::Utf8(text).c_str());
}

}  // namespace plat::host

namespace plat::host {

void SdlHost::Raise()
{
    // window_ is set only in Open, after sdl_ was found non-null, so this test covers both
    // pointers.
    if (window_)
        sdl_->SDL_RaiseWindow(window_);
}

}  // namespace plat::host
