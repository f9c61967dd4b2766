// InputPanel: the on-screen keyboard above the soft-key bar, with a page of letters, one of digits
// and symbols and one of accented letters. A tap on a key types it into the focused window as a
// keyboard would (key down, the character, key up); the panel itself never takes the focus or
// activation.
#pragma once

#include <string>
#include <vector>

#include "shell/ShellWindow.h"

namespace plat::shell {

class InputPanel : public ShellWindow {
public:
    static constexpr LPCWSTR kClassName = u"ShellInputPanel";

    enum class KeyKind { Char, Shift, Backspace, Enter, Space, Page };
    enum class Page { Letters, Symbols, Accents };
    struct Key {
        KeyKind kind = KeyKind::Char;
        UINT vk = 0;           // the special keys' virtual key
        char16_t normal = 0;   // character without shift
        char16_t shifted = 0;  // character with shift
        Page page = Page::Letters;  // a page key: the page it opens
        int row = 0;
        int unit = 0;  // left edge in 24ths of the width
        int span = 2;  // width in 24ths
    };

    // Creates the panel (hidden) above the soft-key bar, showing the letters.
    static InputPanel* Create();

    void SetVisible(bool visible) { Show(visible); }
    // The keys of the page shown.
    const std::vector<Key>& Keys() const { return m_keys; }
    bool ShiftOn() const { return m_shift; }
    Page CurrentPage() const { return m_page; }
    // What key i shows: its character, "Shift", "Backspace", "Enter", "Space", or a page key's
    // label ("123", "áü").
    std::u16string KeyName(size_t i) const;
    RECT KeyScreenRect(size_t i) const;
    // Types key i into the focus window (as a tap on it does).
    void PressKey(size_t i);

protected:
    LRESULT WndProc(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void Paint(HDC dc, const RECT& client) override;
    void OnDestroyed() override;

private:
    InputPanel();
    // Lays out the keys of a page: its four rows of characters around the keys every page has.
    void ShowPage(Page page);
    RECT KeyRect(size_t i) const;  // client coordinates
    int HitTest(POINT pt) const;
    // The key looks pressed: under the stylus, or a Shift or page key that is on.
    bool LooksPressed(size_t i) const;
    void PaintGlyph(HDC dc, const Key& key, const RECT& rc, COLORREF ink) const;

    std::vector<Key> m_keys;
    Page m_page = Page::Letters;
    bool m_shift = false;
    int m_pressed = -1;  // key under a stylus that is down
};

}  // namespace plat::shell
