// Header: the column header control ("SysHeader32"): items with width, format and text.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "controls/commctrl.h"

namespace plat::controls {

struct HeaderItem {
    int width = 0;
    int fmt = HDF_LEFT;
    std::u16string text;
    LPARAM lParam = 0;
    int image = 0;
    int order = 0;
};

// The items live in this object, which its window owns. A list view takes the object over
// (TakeOwnership) so that its columns outlive the header window, which is destroyed first.
class Header {
public:
    explicit Header(bool ownedByWindow) : m_ownedByWindow(ownedByWindow) {}

    static void RegisterWindowClass();
    static Header* FromWindow(HWND hwnd);
    // Moves the object of a header window to the caller; the window keeps using it until it is
    // destroyed and then leaves it alone.
    static std::unique_ptr<Header> TakeOwnership(HWND hwnd);

    HWND Hwnd() const { return m_hwnd; }
    int Count() const { return (int)m_lefts.size() - 1; }  // m_lefts has a value per item and one more
    const HeaderItem& Item(int i) const { return m_items[(size_t)i]; }
    int Width(int i) const { return i >= 0 && i < Count() ? m_items[(size_t)i].width : 0; }
    // Sum of the widths before item i (0 for i <= 0, the total width for i >= Count()).
    int Left(int i) const { return m_lefts[(size_t)std::clamp(i, 0, Count())]; }
    int TotalWidth() const { return m_lefts.back(); }  // Left(Count())
    // Left(i) and Left(i) + Width(i), read from the edges alone (a list asks for them per cell).
    void Edges(int i, int* left, int* right) const {
        const int n = Count();
        const int k = std::clamp(i, 0, n);
        *left = m_lefts[(size_t)k];
        *right = i >= 0 && i < n ? m_lefts[(size_t)k + 1] : *left;
    }

    // Edits made by the owner; they notify nobody (the owner repaints itself).
    int Insert(int index, const HeaderItem& item);
    bool Remove(int index);
    void SetWidth(int index, int width);
    // Applies the fields of an HDITEMW selected by its mask.
    bool Apply(int index, const HDITEMW& in);
    // Fills the fields of an HDITEMW selected by its mask.
    bool Fill(int index, HDITEMW* out) const;

    // Horizontal scroll of the owning list: items are painted shifted left by it.
    void SetOffset(int offset);
    // Height that fits the header's font.
    int PreferredHeight() const;

private:
    static LRESULT CALLBACK WndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam);
    void Paint();
    void NotifyParent(UINT code, int item);
    int ItemAt(int x) const;
    void UpdateLefts();  // after every change of the items


    HWND m_hwnd = nullptr;
    bool m_ownedByWindow;
    std::vector<HeaderItem> m_items;
    std::vector<int> m_lefts{0};  // m_lefts[i]: sum of the widths of the items before i; Count() + 1 values
    int m_offset = 0;
    HFONT m_font = nullptr;
};

}  // namespace plat::controls
