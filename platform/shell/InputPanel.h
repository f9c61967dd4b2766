// InputPanel: the on-screen keyboard above the soft-key bar. A tap on a key types it into the
// focused window as a keyboard would (key down, the character, key up); the panel itself never
// takes the focus or activation.
#pragma once

#include <string>
#include <vector>

#include "shell/ShellWindow.h"

namespace plat::shell {

class InputPanel : public ShellWindow {
public:
    static constexpr LPCWSTR kClassName = u"ShellInputPanel";

    enum class KeyKind { Char, Shift, Backspace, Enter, Space };
    struct Key {
        KeyKind kind = KeyKind::Char;
        UINT vk = 0;
        char16_t normal = 0;   // label without shift
        char16_t shifted = 0;  // label with shift
        int row = 0;
        int unit = 0;  // left edge in 24ths of the width
        int span = 2;  // width in 24ths
    };

    // Creates the panel (hidden) above the soft-key bar.
    static InputPanel* Create();

    void SetVisible(bool visible) { Show(visible); }
    const std::vector<Key>& Keys() const { return m_keys; }
    bool ShiftOn() const { return m_shift; }
    // What key i shows: its character, or "Shift", "Backspace", "Enter", "Space".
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
    RECT KeyRect(size_t i) const;  // client coordinates
    int HitTest(POINT pt) const;
    void PaintGlyph(HDC dc, const Key& key, const RECT& rc, COLORREF ink) const;

    std::vector<Key> m_keys;
    bool m_shift = false;
    int m_pressed = -1;  // key under a stylus that is down
};

}  // namespace plat::shell
