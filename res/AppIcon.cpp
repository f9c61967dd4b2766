// The application icon pictures, drawn procedurally so that every size stays sharp.
#include "res/AppIcon.h"

#include <cstdlib>

#include "res/ResourceBytes.h"

namespace {

// The 16-colour palette of the 4-bit images (the standard VGA colours).
const COLORREF kVga[16] = {RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
                           RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128), RGB(192, 192, 192),
                           RGB(128, 128, 128), RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),
                           RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255)};

// Indices 0 to 215 count in base 6 with red as the highest digit and blue as the lowest, each step
// worth 51, so 215 is digits 5, 5, 5 and gives white. The remaining 40 indices, 216 to 255, are
// greys.
COLORREF Palette8(int i) {
    // A 6x6x6 colour cube followed by greys.
    if (i < 216) return RGB((i / 36) * 51, ((i / 6) % 6) * 51, (i % 6) * 51);
    // Dividing by 39 rather than 40 makes the ramp reach both ends: index 216 gives 0, 217 gives 6
    // and 255 gives 255.
    int g = (i - 216) * 255 / 39;
    return RGB(g, g, g);
}

int Distance(COLORREF a, COLORREF b) {
    int dr = GetRValue(a) - GetRValue(b), dg = GetGValue(a) - GetGValue(b), db = GetBValue(a) - GetBValue(b);
    return dr * dr + dg * dg + db * db;
}

// Linear search by squared RGB distance. A count of 16 selects the VGA palette and any other count
// the 256-colour one. The strict comparison keeps the lowest index on a tie, so black maps to 0 in
// both palettes although index 216 of the larger one is black too.
int Nearest(COLORREF c, int count) {
    int best = 0, bestDist = 1 << 30;
    for (int i = 0; i < count; ++i) {
        int d = Distance(c, count == 16 ? kVga[i] : Palette8(i));
        if (d < bestDist) {
            bestDist = d;
            best = i;
        }
    }
    return best;
}

}  // namespace

bool AppIconPixel(int size, int x, int y, COLORREF* color) {
    // Coordinates on a 48-unit grid.
    double u = (x + 0.5) * 48.0 / size, v = (y + 0.5) * 48.0 / size;
    // Blue tile with rounded corners (radius 8).
    double cx = u < 10 ? 10 - u : u > 38 ? u - 38 : 0, cy = v < 10 ? 10 - v : v > 38 ? v - 38 : 0;
    // cx and cy are both nonzero only in the corner areas, where the squared distance from the
    // corner's centre is held against 8 * 8. On this path *color is left untouched, so the caller
    // has to preset it.
    if (u < 2 || u > 46 || v < 2 || v > 46 || cx * cx + cy * cy > 64) return false;
    *color = RGB(0, 84, 166);
    // The white sheet.
    if (u >= 11 && u <= 37 && v >= 8 && v <= 40) {
        *color = RGB(255, 255, 255);
        // Two label/value rows: a grey label bar and a value box outline.
        for (double row : {14.0, 24.0}) {
            if (v >= row && v <= row + 5) {
                if (u >= 14 && u <= 20) *color = RGB(128, 128, 128);
                if (u >= 22 && u <= 34 && (v < row + 1 || v > row + 4 || u < 23 || u > 33)) *color = RGB(0, 84, 166);
            }
        }
        // A green check mark in the bottom row.
        double du = u - 17, dv = v - 34;
        // Since v grows downwards, this stroke falls from (13, 30) to (17, 34), and the next one
        // rises from there to about (29, 26.8).
        bool down = du >= -4 && du <= 0 && std::abs(dv - du) < 1.6;
        bool up = du >= 0 && du <= 12 && std::abs(dv + du * 0.6) < 1.6;
        if (down || up) *color = RGB(0, 150, 0);
    }
    return true;
}

std::vector<BYTE> AppIconImage(int size, int bitCount) {
    int colors = bitCount == 4 ? 16 : bitCount == 8 ? 256 : 0;
    // Rows of both bitmaps are padded to whole 32-bit units: 48 pixels at 4 bits are 192 bits or
    // 24 bytes, and the 48-bit mask row grows to 8 bytes.
    size_t xorStride = (size_t)(((size * bitCount + 31) / 32) * 4);
    size_t andStride = (size_t)(((size + 31) / 32) * 4);
    CResourceBytes b;
    // The height is doubled because the colour rows and the mask rows count as one bitmap.
    b.Dword(40).Dword((DWORD)size).Dword((DWORD)(size * 2)).Word(1).Word((WORD)bitCount).Dword(0);
    b.Dword((DWORD)((xorStride + andStride) * (size_t)size)).Dword(0).Dword(0).Dword((DWORD)colors).Dword(0);
    // At 24 bits colors is 0, so no palette is written and the pixels follow the header directly.
    for (int i = 0; i < colors; ++i) {
        COLORREF c = colors == 16 ? kVga[i] : Palette8(i);
        b.Byte(GetBValue(c)).Byte(GetGValue(c)).Byte(GetRValue(c)).Byte(0);
    }
    std::vector<BYTE> rows(xorStride * (size_t)size, 0), mask(andStride * (size_t)size, 0);
    for (int y = 0; y < size; ++y) {
        size_t row = (size_t)(size - 1 - y);  // bottom-up
        for (int x = 0; x < size; ++x) {
            COLORREF c = 0;
            bool opaque = AppIconPixel(size, x, y, &c);
            // A set mask bit means transparent, and the leftmost pixel takes the highest bit: x =
            // 10 sets 0x20 in byte 1.
            if (!opaque) mask[row * andStride + (size_t)(x / 8)] |= (BYTE)(0x80 >> (x % 8));
            BYTE* line = &rows[row * xorStride];
            // Icons are drawn by ANDing the mask and then XORing the colours, so a masked pixel
            // that was not black would tint the background.
            if (!opaque) c = 0;
            if (bitCount == 24) {
                line[x * 3] = GetBValue(c);
                line[x * 3 + 1] = GetGValue(c);
                line[x * 3 + 2] = GetRValue(c);
            } else if (bitCount == 8) {
                line[x] = (BYTE)Nearest(c, 256);
            } else {
                int idx = Nearest(c, 16);
                // Two pixels share a byte, the even x in the high half. The OR relies on the rows
                // having been zero-filled.
                line[x / 2] |= (BYTE)((x & 1) ? idx : idx << 4);
            }
        }
    }
    b.Bytes(rows.data(), rows.size()).Bytes(mask.data(), mask.size());
    return b.Data();
}
