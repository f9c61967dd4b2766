// ShellPicture: a small picture of a bar (a button, an icon) drawn once into memory and copied to the
// screen while what it shows stays the same.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "gdi/wingdi.h"

namespace plat::shell {

class ShellPicture {
public:
    // What a picture shows: its width and height first, then whatever else its pixels depend on (the
    // display resolution, the state it shows).
    using Key = std::array<int, 6>;

    // Puts the picture at (x, y) of dc. When key differs from that of the pixels kept, render(mem)
    // first paints the picture into a memory DC whose (0, 0) is its top-left corner; it must paint every
    // pixel of the picture. No graphics object outlives the call.
    template <typename Render>
    void Draw(HDC dc, int x, int y, const Key& key, Render&& render) {
        if (!m_valid || key != m_key) {
            m_valid = false;
            HDC mem = Begin(dc, key);
            if (!mem) return;
            render(mem);
            End(mem);
        }
        Put(dc, x, y);
    }

private:
    // A memory DC on a fresh top-down bitmap of key[0] x key[1] pixels; null when none can be made.
    HDC Begin(HDC like, const Key& key);
    // Keeps the pixels the picture was painted in and deletes the DC and its bitmap.
    void End(HDC mem);
    void Put(HDC dc, int x, int y) const;

    Key m_key{};
    bool m_valid = false;
    std::vector<uint32_t> m_pixels;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_old = nullptr;
    void* m_bits = nullptr;
};

}  // namespace plat::shell
