// ComboBox: the drop-down list combo box (window class "ComboBox", CBS_DROPDOWNLIST).
#pragma once

#include <string>
#include <vector>

#include "controls/EditorWindow.h"

namespace plat::controls {

// The window is the field (the current selection and a drop-down button); the height given at
// creation or by a later move is remembered as the dropped height, which bounds the dropped list
// (list height = dropped height - field height, whole items, at least one). The dropped list is a
// popup window of its own (ComboBoxList) below the field when its rows fit there, else on the side
// with more room, with as many rows as fit on the screen; it scrolls to the others.
//
// Drop state:
//   state    event                                   action
//   closed   tap on the field, F4, Alt+Down,           drop: CBN_DROPDOWN, list shown, capture
//            CB_SHOWDROPDOWN TRUE
//   dropped  tap on an entry                         select (CBN_SELCHANGE when it changed),
//                                                    CBN_SELENDOK, close: CBN_CLOSEUP
//   dropped  tap on the field, F4, Alt+Up, Enter,     close: CBN_SELENDOK (Enter) or CBN_SELENDCANCEL,
//            Escape, CB_SHOWDROPDOWN FALSE             CBN_CLOSEUP
//   dropped  tap anywhere else                        close (CBN_SELENDCANCEL, CBN_CLOSEUP); the tap
//                                                    then reaches the window under it as usual
//   dropped  focus lost, capture taken away          close (CBN_SELENDCANCEL, CBN_CLOSEUP)
//   dropped  the field moves or is resized            the list follows it and stays dropped
//   any      Up/Down/Home/End/PageUp/PageDown        selection moves, CBN_SELCHANGE
class ComboBox : public EditorWindow<ComboBox> {
public:
    explicit ComboBox(HWND hwnd) : EditorWindow(hwnd) {}

    struct Item {
        std::u16string text;
        LPARAM data = 0;
    };

    // Private messages between the dropped list and its combo box.
    static constexpr UINT kMsgListPick = WM_USER + 0x100;   // wParam = index
    static constexpr UINT kMsgListClose = WM_USER + 0x101;  // wParam = 0

    LRESULT Handle(UINT msg, WPARAM wp, LPARAM lp);

    const std::vector<Item>& Items() const { return m_items; }
    int Sel() const { return m_sel; }
    bool Dropped() const { return m_list != nullptr; }
    HWND List() const { return m_list; }
    HFONT Font() const { return m_font; }
    int ItemHeight() const { return m_itemHeight; }
    int FieldHeight() const { return m_fieldHeight; }
    int DroppedHeight() const { return m_droppedHeight; }
    // Whether the dropped list shows a scroll bar when not every item fits (WS_VSCROLL).
    bool ListScrollBar() const { return m_listScrollBar; }
    // Rows the dropped list shows at most.
    int MaxVisibleItems() const;

private:
    int AddItem(int index, LPCWSTR text);
    int FindString(int start, LPCWSTR text, bool exact) const;
    // Message groups of Handle.
    LRESULT OnComboMessage(UINT msg, WPARAM wp, LPARAM lp);     // CB_ messages
    LRESULT OnItemMessage(UINT msg, WPARAM wp, LPARAM lp);      // items, their texts and data
    LRESULT OnGeometryMessage(UINT msg, WPARAM wp, LPARAM lp);  // heights, widths, top index
    LRESULT DialogCode(const MSG* m) const;
    void OnPosChanging(WINDOWPOS* pos);
    void OnFocusChange(bool focused);
    void OnButtonDown();
    void OnListPick(int index);  // an entry tapped in the dropped list
    bool SetSel(int index, bool notify);  // true when the selection changed
    void MoveSel(int delta, bool toEnd);
    void Drop(bool fromStylus = false);
    // Screen rectangle of the dropped list under (or over) the field, and the rows it shows.
    RECT ListRect(int* rows) const;
    void PlaceList();  // moves the dropped list to the field
    void DestroyList();
    void CloseUp(UINT endCode);  // CBN_SELENDOK or CBN_SELENDCANCEL, then CBN_CLOSEUP
    void OnPaint();
    void OnSetFont(HFONT font, bool redraw);
    void OnKeyDown(UINT vk);
    void OnChar(WCHAR ch);
    RECT ButtonRect() const;
    void ItemsChanged();

    std::vector<Item> m_items;
    int m_sel = -1;
    int m_itemHeight = 0;
    int m_fieldHeight = 0;
    int m_droppedHeight = 0;
    int m_droppedWidth = 0;
    int m_topIndex = 0;
    bool m_extendedUI = false;
    bool m_focused = false;
    bool m_listScrollBar = false;
    bool m_keepHeight = false;  // resizing the field itself: do not take it as the dropped height
    HWND m_list = nullptr;
};

}  // namespace plat::controls
