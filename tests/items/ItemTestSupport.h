// Test support for the item list: a headless device at the DPI of the run, a probe item that opens a
// fake editor, a test list that records its notifications, and a form dialog fixture.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "afx/afxcmn.h"
#include "app/FormDlg.h"
#include "common/DpiScale.h"
#include "gdi/surface.h"
#include "host/HeadlessDevice.h"
#include "itemlist/ItemListCtrl.h"
#include "items/ListItem.h"

namespace qvtest {

// DPI of this run (environment QV_TEST_DPI, default 96); the screen is 240x320 scaled with it.
int TestDpi();

// A row that, when asked to begin, opens a plain child window with id 1201 as its editor, and
// records every call the list makes.
class CProbeItem : public CListItem {
public:
    explicit CProbeItem(LPCTSTR pszLabel = u"Probe:", UINT nFlags = ITEMF_DEFAULT);
    ~CProbeItem() override;

    LPCTSTR GetText(const NMLVDISPINFOW* pDispInfo) override;
    BOOL Edit(CItemListCtrl* pList, BOOL bBegin, int nRow, int nColumn) override;
    BOOL SetFocused(CItemListCtrl* pList, BOOL bFocused, int nRow) override;
    BOOL IsValid() override { return m_bValid; }
    BOOL OnEditorNotify(CItemListCtrl* pList, int nRow, UINT nCode) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL MoveEditor(const RECT* pCell) override;

    // Behaviour
    bool m_bOpensEditor = true;   // Edit(begin) opens the editor and answers TRUE
    bool m_bRefuseEnd = false;    // Edit(end) refuses while set
    bool m_bHandleNotify = true;  // OnEditorNotify answers TRUE
    BOOL m_bValid = TRUE;
    CString m_strValue;

    // Record
    struct Call {
        std::string what;  // "begin", "end", "focus", "unfocus", "notify", "cmd", "move"
        int row = -1;
        int column = -1;
        UINT code = 0;
        RECT rect = {};
    };
    std::vector<Call> m_calls;
    int Count(const std::string& what) const;
    void Clear() { m_calls.clear(); }

    HWND m_hEditor = NULL;
};

// Item list used by the tests: its Init inserts the given items (-1 each) after the base Init.
class CTestList : public CItemListCtrl {
public:
    CTestList() = default;
    BOOL Init() override;
    void OnItemChanged(CListItem* pItem, int nReason) override;
    void OnItemMenu(CListItem* pItem) override;

    std::vector<CListItem*> m_roots;
    bool m_bEnableEdit = true;
    // Replace the list's three fonts and the list view's own font by the fixed-metric test face.
    bool m_bTestFaceFonts = false;
    CFont m_fontLabel;  // the list view's font when m_bTestFaceFonts

    std::vector<CListItem*> m_changed;
    std::vector<CListItem*> m_menus;
    std::function<void(CListItem*)> m_onMenu;  // runs inside OnItemMenu

    // Command handled by the list's own map (for routing tests).
    static constexpr UINT kOwnCommand = 40001;
    int m_nOwnCommands = 0;

protected:
    afx_msg void OnOwnCommand();
    DECLARE_MESSAGE_MAP()
};

// A running form dialog (modeless) around a CTestList; each test fills m_list.m_roots in its body
// and calls Open().
class FormTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void Open();
    void Close();

    // Screen point of a list client point.
    POINT ToScreen(int x, int y) const;
    // Centre of a cell, in list client coordinates.
    POINT CellCentre(int row, int col);
    void TapCell(int row, int col);
    void TapList(int x, int y);
    RECT RowRect(int row);
    uint32_t ListPixel(int x, int y) const;  // 0x00RRGGBB at a list client point
    int CountPixels(const RECT& rcListClient, uint32_t rgb) const;
    int EditorCount() const;  // children of the list with id 1201
    int Beeps(const std::string& type) const;  // beeps of a type counted in the dump ("0x30")
    int ClientWidth() const;
    // GDI objects now live minus the baseline taken after Open().
    bool GdiAtBaseline() const;

    // Items live as long as the fixture, longer than the list window.
    template <class T, class... Args>
    T* Make(Args&&... args)
    {
        auto p = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = p.get();
        m_items.push_back(std::move(p));
        return raw;
    }
    // Makes an item and lists it as a root row of the test list.
    template <class T, class... Args>
    T* Root(Args&&... args)
    {
        T* p = Make<T>(std::forward<Args>(args)...);
        m_list->m_roots.push_back(p);
        return p;
    }

    // A root row of a kind without label constructor (check, caption) with its label set.
    template <class T>
    T* RootLabelled(LPCTSTR label)
    {
        T* p = Root<T>();
        p->m_strLabel = label;
        return p;
    }

    std::unique_ptr<plat::host::HeadlessDevice> m_dev;
    std::unique_ptr<CTestList> m_list;
    std::unique_ptr<CFormDlg> m_dlg;
    std::vector<std::unique_ptr<CListItem>> m_items;
    plat::gdi::ObjectCounts m_baseline = {};
};

// Only the device, for tests that draw on memory DCs.
class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    std::unique_ptr<plat::host::HeadlessDevice> m_dev;
};

// A 32-bit top-down memory DC of the given size, white, with its pixels readable.
class MemoryCanvas {
public:
    MemoryCanvas(int width, int height);
    ~MemoryCanvas();
    MemoryCanvas(const MemoryCanvas&) = delete;
    MemoryCanvas& operator=(const MemoryCanvas&) = delete;

    HDC dc() const { return m_hdc; }
    uint32_t Pixel(int x, int y) const { return m_bits[y * m_width + x] & 0xFFFFFF; }
    bool SameAs(const MemoryCanvas& other) const;
    int Count(uint32_t rgb) const;
    void Clear();
    int Width() const { return m_width; }
    int Height() const { return m_height; }

private:
    int m_width, m_height;
    HDC m_hdc = NULL;
    HBITMAP m_hbm = NULL;
    HGDIOBJ m_hOld = NULL;
    uint32_t* m_bits = nullptr;
};

bool SameCounts(const plat::gdi::ObjectCounts& a, const plat::gdi::ObjectCounts& b);

// 0x00RRGGBB of a COLORREF.
inline uint32_t Rgb(int r, int g, int b) { return ((uint32_t)r << 16) | ((uint32_t)g << 8) | (uint32_t)b; }

}  // namespace qvtest
