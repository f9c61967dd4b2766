// Header: the column header control ("SysHeader32"): items with width, format and text.
#include "controls/Header.h"

#include <algorithm>

#include "controls/EditorWindow.h"
#include "controls/TextBuffer.h"
#include "win/probe.h"

namespace plat::controls {

// Keeps a list's columns as items with a running sum of their widths and shows them in a child
// window. WndProc stores the object in the window's extra slot at WM_NCCREATE and passes messages
// to Handle, which edits items, paints them or reports a click to the parent. Changes to the item
// list or to a width must end in UpdateLefts, because Count, Left and Edges read the sums and not
// the items. The owner may also call the edit methods directly, even without a window, since they
// test m_hwnd before asking for a repaint.
void Header::RegisterWindowClass() {
    WNDCLASSW wc = {};
    wc.style = CS_GLOBALCLASS;
    wc.lpfnWndProc = &Header::WndProc;
    wc.cbWndExtra = sizeof(Header*);
    wc.lpszClassName = WC_HEADERW;
    RegisterClassW(&wc);

    plat::win::ClassProbe ci;
    ci.dump = [](HWND h, plat::win::DumpWriter& out, int indent) {
        Header* header = FromWindow(h);
        if (!header) return;
        std::string line = "header id=" + std::to_string(GetDlgCtrlID(h)) +
                           " rect=" + plat::win::RectText(plat::win::RectInParent(h)) + " items=";
        for (int i = 0; i < header->Count(); ++i)
            line += (i ? "," : "") + plat::win::Quote(header->Item(i).text);
        out.Line(indent, line);
    };
    ci.targets = [](HWND h, std::vector<plat::win::TextTarget>& out) {
        Header* header = FromWindow(h);
        if (!header || !IsWindowVisible(h)) return;
        RECT client;
        GetClientRect(h, &client);
        POINT origin = {0, 0};
        ClientToScreen(h, &origin);
        for (int i = 0; i < header->Count(); ++i) {
            // With widths 50 and 80 and an offset of 20, item 1 spans 30 to 110 in the client
            // area. Items scrolled wholly out of view are dropped by the intersection, and the
            // rest are cut to the part that can be tapped.
            RECT r = {header->Left(i) - header->m_offset, 0, header->Left(i + 1) - header->m_offset, client.bottom};
            if (!IntersectRect(&r, &r, &client) || header->Item(i).text.empty()) continue;
            OffsetRect(&r, origin.x, origin.y);
            out.push_back({header->Item(i).text, r});
        }
    };
    plat::win::RegisterClassProbe(WC_HEADERW, ci);
}

std::unique_ptr<Header> Header::TakeOwnership(HWND hwnd) {
    Header* header = FromWindow(hwnd);
    if (!header || !header->m_ownedByWindow) return nullptr;
    // Clearing the flag keeps WM_NCDESTROY from deleting the object, and makes a second call
    // return null instead of a second owner. The window's slot still points here, so the new owner
    // must keep the object until the window is gone.
    header->m_ownedByWindow = false;
    return std::unique_ptr<Header>(header);
}

Header* Header::FromWindow(HWND hwnd) {
    return reinterpret_cast<Header*>(GetWindowLongPtrW(hwnd, 0));
}

// Widths 50, 80 and 30 give the sums 0, 50, 130 and 160. Until this has run, Count() still reports
// the number of items from before the edit.
void Header::UpdateLefts() {
    m_lefts.resize(m_items.size() + 1);
    int x = 0;
    for (size_t k = 0; k < m_items.size(); ++k) {
        m_lefts[k] = x;
        x += m_items[k].width;
    }
    m_lefts[m_items.size()] = x;
}

// An index past the end appends, a negative one is refused. The result is the place actually
// taken, which the list view uses to keep its sub-item table in step.
int Header::Insert(int index, const HeaderItem& item) {
    if (index < 0) return -1;
    index = std::min(index, Count());
    m_items.insert(m_items.begin() + index, item);
    UpdateLefts();
    if (m_hwnd) InvalidateRect(m_hwnd, nullptr, TRUE);
    return index;
}

bool Header::Remove(int index) {
    if (index < 0 || index >= Count()) return false;
    m_items.erase(m_items.begin() + index);
    UpdateLefts();
    if (m_hwnd) InvalidateRect(m_hwnd, nullptr, TRUE);
    return true;
}

void Header::SetWidth(int index, int width) {
    if (index < 0 || index >= Count()) return;
    m_items[(size_t)index].width = std::max(0, width);
    UpdateLefts();
    if (m_hwnd) InvalidateRect(m_hwnd, nullptr, TRUE);
}

// Only fields named in the mask change, and a negative width becomes 0. Null or callback text is
// stored as an empty caption, since the header never asks its parent for text.
bool Header::Apply(int index, const HDITEMW& in) {
    if (index < 0 || index >= Count()) return false;
    HeaderItem& item = m_items[(size_t)index];
    if (in.mask & HDI_WIDTH) {
        item.width = std::max(0, in.cxy);
        UpdateLefts();
    }
    if (in.mask & HDI_FORMAT) item.fmt = in.fmt;
    if (in.mask & HDI_TEXT) item.text = in.pszText && in.pszText != LPSTR_TEXTCALLBACKW ? in.pszText : u"";
    if (in.mask & HDI_LPARAM) item.lParam = in.lParam;
    if (in.mask & HDI_IMAGE) item.image = in.iImage;
    if (in.mask & HDI_ORDER) item.order = in.iOrder;
    if (m_hwnd) InvalidateRect(m_hwnd, nullptr, TRUE);
    return true;
}

bool Header::Fill(int index, HDITEMW* out) const {
    if (!out || index < 0 || index >= Count()) return false;
    const HeaderItem& item = m_items[(size_t)index];
    if (out->mask & HDI_WIDTH) out->cxy = item.width;
    if (out->mask & HDI_FORMAT) out->fmt = item.fmt;
    if ((out->mask & HDI_TEXT) && out->pszText && out->cchTextMax > 0)
        CopyToBuffer(item.text, out->pszText, out->cchTextMax);
    if (out->mask & HDI_LPARAM) out->lParam = item.lParam;
    if (out->mask & HDI_IMAGE) out->iImage = item.image;
    if (out->mask & HDI_ORDER) out->iOrder = item.order;
    return true;
}

void Header::SetOffset(int offset) {
    if (offset == m_offset) return;
    m_offset = offset;
    if (m_hwnd) InvalidateRect(m_hwnd, nullptr, TRUE);
}

int Header::PreferredHeight() const {
    return FontHeight(ControlFont(m_font)) + ScaleToDpi(6);
}

// The right edge belongs to the next item: with widths 50 and 80 and an offset of 20, x = 30 is
// item 1, not item 0. An item of width 0 can therefore never be hit.
int Header::ItemAt(int x) const {
    int left = -m_offset;
    for (int i = 0; i < Count(); ++i) {
        int right = left + m_items[(size_t)i].width;
        if (x >= left && x < right) return i;
        left = right;
    }
    return -1;
}

void Header::NotifyParent(UINT code, int item) {
    HWND parent = GetParent(m_hwnd);
    if (!parent) return;
    NMHEADERW nm = {};
    nm.hdr.hwndFrom = m_hwnd;
    nm.hdr.idFrom = (UINT_PTR)GetDlgCtrlID(m_hwnd);
    nm.hdr.code = code;
    nm.iItem = item;
    // The call returns only after the parent has handled it, so the structure can live on the
    // stack. The parent may destroy this window meanwhile, so the callers touch no member
    // afterwards.
    SendMessageW(parent, WM_NOTIFY, nm.hdr.idFrom, (LPARAM)&nm);
}

void Header::Paint() {
    ScopedPaint paint(m_hwnd);
    HDC dc = paint.Dc();
    const RECT& client = paint.Client();
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    ScopedFont font(dc, m_font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    HBRUSH shadow = GetSysColorBrush(COLOR_BTNSHADOW);
    int left = -m_offset;
    for (const HeaderItem& item : m_items) {
        RECT r = {left, client.top, left + item.width, client.bottom};
        left = r.right;
        // The left edge was advanced before this test, so a skipped item still pushes the
        // following ones to their places.
        if (r.right <= client.left || r.left >= client.right) continue;
        RECT edge = {r.right - 1, r.top, r.right, r.bottom};
        FillRect(dc, &edge, shadow);
        RECT text = r;
        InflateRect(&text, -ScaleToDpi(4), 0);
        UINT align = (item.fmt & HDF_JUSTIFYMASK) == HDF_RIGHT    ? DT_RIGHT
                     : (item.fmt & HDF_JUSTIFYMASK) == HDF_CENTER ? DT_CENTER
                                                                   : DT_LEFT;
        DrawTextW(dc, item.text.c_str(), (int)item.text.size(), &text,
                  align | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
    RECT bottom = {client.left, client.bottom - 1, client.right, client.bottom};
    FillRect(dc, &bottom, shadow);
}

LRESULT Header::Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case HDM_GETITEMCOUNT:
            return Count();
        case HDM_INSERTITEMW: {
            const HDITEMW* in = reinterpret_cast<const HDITEMW*>(lParam);
            if (!in) return -1;
            // An empty item goes in first and Apply then fills it, so both messages share one
            // reading of the mask. A negative index makes Insert return -1, which Apply refuses
            // and the sender receives.
            int index = Insert(std::min((int)wParam, Count()), HeaderItem{});
            Apply(index, *in);
            return index;
        }
        case HDM_DELETEITEM:
            return Remove((int)wParam) ? TRUE : FALSE;
        case HDM_GETITEMW:
            return Fill((int)wParam, reinterpret_cast<HDITEMW*>(lParam)) ? TRUE : FALSE;
        case HDM_SETITEMW: {
            const HDITEMW* in = reinterpret_cast<const HDITEMW*>(lParam);
            if (!in || !Apply((int)wParam, *in)) return FALSE;
            // Only the message notifies. A list view that calls Apply itself lays itself out again
            // without this round trip.
            NotifyParent(HDN_ITEMCHANGEDW, (int)wParam);
            return TRUE;
        }
        case HDM_GETITEMRECT: {
            RECT* r = reinterpret_cast<RECT*>(lParam);
            int i = (int)wParam;
            if (!r || i < 0 || i >= Count()) return FALSE;
            RECT client;
            GetClientRect(m_hwnd, &client);
            *r = {Left(i) - m_offset, 0, Left(i + 1) - m_offset, client.bottom};
            return TRUE;
        }
        case WM_SETFONT:
            m_font = reinterpret_cast<HFONT>(wParam);
            if (LOWORD(lParam)) InvalidateRect(m_hwnd, nullptr, TRUE);
            return 0;
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(m_font);
        case WM_LBUTTONDOWN: {
            int item = ItemAt(GET_X_LPARAM(lParam));
            if (item >= 0) NotifyParent(HDN_ITEMCLICKW, item);
            return 0;
        }
        case WM_ERASEBKGND:
            // Paint fills the whole client area, so erasing first would only flicker.
            return 1;
        case WM_PAINT:
            Paint();
            return 0;
        default:
            return DefWindowProcW(m_hwnd, msg, wParam, lParam);
    }
}

LRESULT CALLBACK Header::WndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Header* self = FromWindow(hwnd);
    if (msg == WM_NCCREATE) {
        self = new Header(true);
        self->m_hwnd = hwnd;
        SetWindowLongPtrW(hwnd, 0, reinterpret_cast<LONG_PTR>(self));
    }
    if (!self) return DefWindowProcW(hwnd, msg, wParam, lParam);
    if (msg == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, 0, 0);
        // An object taken over by a list outlives the window. With a null handle its later edits
        // change the items without trying to repaint.
        self->m_hwnd = nullptr;
        if (self->m_ownedByWindow) delete self;
        return DefWindowProcW(hwnd, msg, wParam, lParam);
    }
    return self->Handle(msg, wParam, lParam);
}

}  // namespace plat::controls
