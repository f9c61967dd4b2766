/*
 * Keeps a rendered picture as plain pixels between paints. Begin lends the renderer a
 * bitmap-backed memory DC, End copies the result out and frees both, and Put draws from the copy.
 * The bitmap members mean something only between Begin and End.
 */
#include "shell/ShellPicture.h"

#include <cstring>

namespace plat::shell {

namespace {
BITMAPINFO TopDown(int w, int h) {
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bi.bmiHeader.biWidth = w;
    // A negative height puts the top row first in memory.
    bi.bmiHeader.biHeight = -h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    return bi;
}
}  // namespace

HDC ShellPicture::Begin(HDC like, const Key& key) {
    if (key[0] <= 0 || key[1] <= 0) return nullptr;
    const BITMAPINFO bi = TopDown(key[0], key[1]);
    m_bitmap = CreateDIBSection(like, &bi, DIB_RGB_COLORS, &m_bits, nullptr, 0);
    HDC mem = m_bitmap ? CreateCompatibleDC(like) : nullptr;
    // The caller has already cleared m_valid, so a failure here draws nothing and the next Draw
    // tries again.
    if (!mem) {
        if (m_bitmap) DeleteObject(m_bitmap);
        m_bitmap = nullptr;
        return nullptr;
    }
    m_old = SelectObject(mem, m_bitmap);
    m_key = key;
    return mem;
}

void ShellPicture::End(HDC mem) {
    const size_t n = size_t(m_key[0]) * size_t(m_key[1]);
    m_pixels.resize(n);
    // Copy before DeleteObject, which frees the memory m_bits points to. Rows of 32-bit pixels
    // have no padding, so width times height covers them.
    std::memcpy(m_pixels.data(), m_bits, n * sizeof(uint32_t));
    SelectObject(mem, m_old);
    DeleteDC(mem);
    DeleteObject(m_bitmap);
    m_bitmap = nullptr;
    m_bits = nullptr;
    m_valid = true;
}

void ShellPicture::Put(HDC dc, int x, int y) const {
    if (!m_valid) return;
    const BITMAPINFO bi = TopDown(m_key[0], m_key[1]);
    SetDIBitsToDevice(dc, x, y, DWORD(m_key[0]), DWORD(m_key[1]), 0, 0, 0, UINT(m_key[1]), m_pixels.data(), &bi,
                      DIB_RGB_COLORS);
}

}  // namespace plat::shell
