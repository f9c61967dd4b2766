/*
 * Turns a block of 16-bit words into a menu id and a list of buttons, and fills the caller's
 * template only once the block has proved long enough for its button count.
 */
#include "shell/MenuBarResource.h"

#include <cstring>

namespace plat::shell {

namespace {
constexpr size_t kWordsPerButton = 7;
}

bool ParseMenuBarResource(const void* data, size_t bytes, MenuBarTemplate* out) {
    if (!data || !out) return false;
    size_t words = bytes / sizeof(WORD);
    if (words < 2) return false;
    // The block may sit at any alignment: read word by word.
    auto word = [data](size_t i) {
        WORD w;
        std::memcpy(&w, static_cast<const unsigned char*>(data) + i * sizeof(WORD), sizeof w);
        return w;
    };
    size_t count = word(1);
    // Two buttons need 2 + 2 * 7 = 16 words, or 32 bytes; words beyond that are ignored.
    if (words < 2 + count * kWordsPerButton) return false;
    MenuBarTemplate t;
    t.menuId = word(0);
    for (size_t b = 0; b < count; ++b) {
        size_t at = 2 + b * kWordsPerButton;
        MenuBarButton btn;
        // Going through short keeps the sign: 0xFFFE becomes -2, not 65534.
        btn.image = (int)(short)word(at);
        btn.command = word(at + 1);
        btn.state = (BYTE)word(at + 2);
        btn.style = word(at + 3);
        btn.labelId = word(at + 4);
        btn.subMenu = word(at + 6);
        t.buttons.push_back(btn);
    }
    *out = std::move(t);
    return true;
}

}  // namespace plat::shell
