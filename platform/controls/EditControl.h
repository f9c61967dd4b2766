// EditControl: the single-line edit control (window class "Edit").
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "controls/EditExtents.h"
#include "controls/EditorWindow.h"

namespace plat::controls {

// Text, selection and a single-level undo as the standard control has them.
//
// Selection: m_anchor is where the selection started, m_caret the end that moves (the caret).
// Stylus tracking:
//   state     event                 action
//   idle      down                  focus, caret to the tap (Shift: extend), capture -> tracking
//   tracking  move                  caret to the point, anchor stays (selects), scrolls at the edges
//   tracking  up / capture lost     -> idle
//   idle      double tap            select the word under the stylus
// Undo: one record of the last change (position, removed text, length inserted). Typing at the
// end of the previous insertion, Backspace and Delete in a row extend the record; undoing swaps
// the record with what it restores, so undo again redoes.
class EditControl : public EditorWindow<EditControl> {
public:
    explicit EditControl(HWND hwnd) : EditorWindow(hwnd) {}

    static constexpr DWORD kDefaultLimit = 0x7FFFFFFE;

    LRESULT Handle(UINT msg, WPARAM wp, LPARAM lp);

    const std::u16string& Text() const { return m_text; }
    size_t SelStart() const { return std::min(m_anchor, m_caret); }
    size_t SelEnd() const { return std::max(m_anchor, m_caret); }
    size_t Caret() const { return m_caret; }
    int ScrollX() const { return m_scroll; }
    bool CaretShown() const { return m_caretOn; }
    // Prefix widths measured so far.
    size_t MeasuredPositions() const { return m_extents.Known(); }

private:
    enum class UndoKind { Closed, Typing, Backspace, Delete };
    struct Undo {
        bool valid = false;
        bool open = false;  // typing, Backspace or Delete may still extend it
        size_t pos = 0;
        std::u16string removed;
        size_t inserted = 0;
    };

    // Layout
    RECT TextRect() const;  // client area minus the margins
    int LineTop() const;
    int XOfPos(size_t pos);  // client x of a position
    size_t PosOfX(int clientX);

    // Editing
    // Replaces [from, to) by text (cut to the text limit and, without ES_AUTOHSCROLL, to the
    // width) and leaves the caret after it. User edits are refused in a read-only control.
    // Returns false when nothing changed.
    bool ReplaceRange(size_t from, size_t to, std::u16string_view text, UndoKind kind, bool user);
    bool ReplaceSelection(std::u16string_view text, UndoKind kind, bool user = true) {
        return ReplaceRange(SelStart(), SelEnd(), text, kind, user);
    }
    void RecordUndo(size_t pos, size_t removeLen, size_t insertLen, UndoKind kind);
    size_t FitInsertion(size_t pos, size_t removeLen, std::u16string_view insert);
    void SetTextInternal(std::u16string_view text);
    bool DoUndo();
    void DeleteBack();
    void DeleteForward();
    void CopyToClipboard();
    bool PasteFromClipboard();
    void Changed(bool notify);

    // Selection and view
    void SetSel(size_t anchor, size_t caret, bool scroll);
    void ScrollCaretIntoView();
    void SelectWordAt(size_t pos);
    size_t PrevPos(size_t pos) const;
    size_t NextPos(size_t pos) const;
    size_t WordLeft(size_t pos) const;
    size_t WordRight(size_t pos) const;
    void CaretChanged();  // shows the caret solid and restarts its blinking

    void OnPaint();
    void OnKeyDown(UINT vk);
    void OnChar(WCHAR ch);
    void OnButtonDown(WPARAM flags, int x, int y);
    void OnMouseMove(int x, int y);
    void OnSetFont(HFONT font, bool redraw);

    DWORD Style() const { return (DWORD)GetWindowLongW(m_hwnd, GWL_STYLE); }

    std::u16string m_text;
    size_t m_anchor = 0;
    size_t m_caret = 0;
    int m_scroll = 0;  // pixels of text scrolled out at the left
    DWORD m_limit = kDefaultLimit;
    int m_lineHeight = 0;
    int m_leftMargin = 1;
    int m_rightMargin = 1;
    bool m_modified = false;
    bool m_focused = false;
    bool m_tracking = false;
    bool m_caretOn = false;
    Undo m_undo;
    EditExtents m_extents;
};

}  // namespace plat::controls
