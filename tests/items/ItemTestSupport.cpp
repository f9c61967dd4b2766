// Test support for the item list tests.
#include "tests/items/ItemTestSupport.h"

#include <cstdlib>
#include <cstring>

#include "res/Resources.h"
#include "res/resource.h"

namespace qvtest {

namespace {

// Runs the real form dialog and item list on a headless device and lets tests act on them and look
// at the result. A fixture creates the device in SetUp; the test adds items to the list object and
// calls Open, which creates the windows and records the live GDI objects. Input helpers turn rows
// and cells into screen points for the device, and reading helpers take pixels, beeps and counts
// back from it. Probe items and the test list log the calls they receive. MemoryCanvas stands
// apart and serves drawing without a window.
const WCHAR kEditorClass[] = u"QvProbeEditor";

void RegisterEditorClass()
{
    WNDCLASSW wc = {};
    wc.lpfnWndProc = DefWindowProcW;
    wc.lpszClassName = kEditorClass;
    RegisterClassW(&wc);  // already registered on a later call: fine
}

// The structure starts zeroed, which also ends the copied name; the face name may have at most 31
// characters, as LOGFONTW has room for 32 with the terminator.
void MakeTestFace(CFont& font, LONG height, LONG weight, BYTE underline)
{
    LOGFONTW lf = {};
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfUnderline = underline;
    const WCHAR* face = QV_TEST_FIXED_FACE;
    for (int i = 0; face[i] != 0; ++i)
        lf.lfFaceName[i] = face[i];
    // The font object may already hold a font, which has to go before a new one is attached.
    font.DeleteObject();
    font.CreateFontIndirect(&lf);
}

} // namespace

int TestDpi()
{
    const char* env = std::getenv("QV_TEST_DPI");
    // Text that is no number gives 0 and falls back to 96, as does a negative value; "144" gives
    // 144.
    int dpi = env != nullptr ? std::atoi(env) : 96;
    return dpi > 0 ? dpi : 96;
}

// ---------------------------------------------------------------------------------------------

CProbeItem::CProbeItem(LPCTSTR pszLabel, UINT nFlags)
{
    m_strLabel = pszLabel;
    m_nFlags = nFlags;
}

// The editor is a child of the list and may have been destroyed with it, so the handle is checked
// before use.
CProbeItem::~CProbeItem()
{
    if (m_hEditor != NULL && IsWindow(m_hEditor))
        DestroyWindow(m_hEditor);
}

int CProbeItem::Count(const std::string& what) const
{
    int n = 0;
    for (const Call& c : m_calls)
        n += c.what == what;
    return n;
}

LPCTSTR CProbeItem::GetText(const NMLVDISPINFOW* pDispInfo)
{
    // A null request means the value, unlike in the base item, which answers with empty text.
    if (pDispInfo == NULL || pDispInfo->item.iSubItem == 1)
        return m_strValue;
    return CListItem::GetText(pDispInfo);
}

// The call is logged before anything is decided, so refused begins and ends are counted too.
BOOL CProbeItem::Edit(CItemListCtrl* pList, BOOL bBegin, int nRow, int nColumn)
{
    m_calls.push_back({bBegin ? "begin" : "end", nRow, nColumn});
    if (bBegin) {
        // A begin while the editor is still open is refused, so one item never has two editor
        // windows.
        if (!m_bOpensEditor || m_hEditor != NULL)
            return FALSE;
        RECT rc;
        // The editor covers the value cell even when the label was tapped; nColumn is only logged.
        if (!pList->GetCellRect(nRow, 1, &rc))
            return FALSE;
        RegisterEditorClass();
        m_hEditor = CreateWindowExW(0, kEditorClass, u"", WS_CHILD | WS_VISIBLE, rc.left, rc.top,
                                    rc.right - rc.left, rc.bottom - rc.top, pList->m_hWnd,
                                    (HMENU)(UINT_PTR)IDC_ITEMEDITOR, NULL, NULL);
        return m_hEditor != NULL;
    }
    // A refused end leaves the window and its handle alone, so a later end can still succeed.
    if (m_hEditor == NULL || m_bRefuseEnd)
        return FALSE;
    DestroyWindow(m_hEditor);
    m_hEditor = NULL;
    return TRUE;
}

BOOL CProbeItem::SetFocused(CItemListCtrl* pList, BOOL bFocused, int nRow)
{
    m_calls.push_back({bFocused ? "focus" : "unfocus", nRow});
    return CListItem::SetFocused(pList, bFocused, nRow);
}

BOOL CProbeItem::OnEditorNotify(CItemListCtrl* pList, int nRow, UINT nCode)
{
    Call c{"notify", nRow};
    c.code = nCode;
    m_calls.push_back(c);
    return m_bHandleNotify;
}

BOOL CProbeItem::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The record is shared by all kinds of call: here the command id goes into code and the
    // notification code into column.
    Call c{"cmd"};
    c.code = nID;
    c.column = nCode;
    m_calls.push_back(c);
    return FALSE;
}

BOOL CProbeItem::MoveEditor(const RECT* pCell)
{
    Call c{"move"};
    // The rectangle is logged even when no editor is open, so tests can count the list's requests
    // alone.
    c.rect = *pCell;
    m_calls.push_back(c);
    if (m_hEditor != NULL)
        MoveWindow(m_hEditor, pCell->left, pCell->top, pCell->right - pCell->left, pCell->bottom - pCell->top, TRUE);
    return TRUE;
}

// ---------------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CTestList, CItemListCtrl)
    ON_COMMAND(CTestList::kOwnCommand, &CTestList::OnOwnCommand)
END_MESSAGE_MAP()

BOOL CTestList::Init()
{
    if (!CItemListCtrl::Init())
        return FALSE;
    // Set after the base Init, so the test's choice is the one that stands.
    m_bEditEnabled = m_bEnableEdit;
    if (m_bTestFaceFonts) {
        // Negative heights ask for the character height rather than the cell height.
        MakeTestFace(m_fontNormal, -DpiScaleY(12), FW_NORMAL, FALSE);
        MakeTestFace(m_fontBold, -DpiScaleY(11), FW_BOLD, FALSE);
        MakeTestFace(m_fontUnderline, -DpiScaleY(11), FW_NORMAL, TRUE);
        MakeTestFace(m_fontLabel, -DpiScaleY(11), FW_NORMAL, FALSE);
        SetFont(&m_fontLabel, TRUE);
    }
    // Roots are read once, here; an item added to m_roots later does not appear by itself.
    for (CListItem* p : m_roots)
        p->Insert(this, -1);
    return TRUE;
}

void CTestList::OnItemChanged(CListItem* pItem, int nReason)
{
    m_changed.push_back(pItem);
}

void CTestList::OnItemMenu(CListItem* pItem)
{
    // Logged before the callback runs, so the callback already finds its item in m_menus.
    m_menus.push_back(pItem);
    if (m_onMenu)
        m_onMenu(pItem);
}

void CTestList::OnOwnCommand()
{
    ++m_nOwnCommands;
}

// ---------------------------------------------------------------------------------------------

bool SameCounts(const plat::gdi::ObjectCounts& a, const plat::gdi::ObjectCounts& b)
{
    // Kinds are compared one by one, so a leaked pen cannot be hidden by a brush that was freed.
    return a.pens == b.pens && a.brushes == b.brushes && a.fonts == b.fonts && a.bitmaps == b.bitmaps &&
           a.regions == b.regions && a.dcs == b.dcs;
}

static std::unique_ptr<plat::host::HeadlessDevice> MakeDevice()
{
    const int dpi = TestDpi();
    // At 144 DPI the screen is 360 x 480 pixels.
    return std::make_unique<plat::host::HeadlessDevice>(MulDiv(240, dpi, 96), MulDiv(320, dpi, 96), dpi);
}

void DeviceTest::SetUp()
{
    m_dev = MakeDevice();
}

void DeviceTest::TearDown()
{
    m_dev.reset();
}

void FormTest::SetUp()
{
    m_dev = MakeDevice();
    InitCommonControls();
    RegisterAppResources();
    // The list object exists before its window, so that a test can fill the roots and set switches
    // before Open.
    m_list = std::make_unique<CTestList>();
}

// The order follows the raw pointers. Closing the window can still call the edited item, the
// dialog points to the list and the list to the items, so the items go after both. The device goes
// last, since the windows and GDI objects live on it.
void FormTest::TearDown()
{
    Close();
    m_dlg.reset();
    m_list.reset();
    m_items.clear();
    m_dev.reset();
}

void FormTest::Open()
{
    m_dlg = std::make_unique<CFormDlg>(nullptr);
    // The dialog needs its list before it is created, because the list window has to exist once
    // the dialog is up.
    m_dlg->m_pList = m_list.get();
    ASSERT_TRUE(m_dlg->Create(IDD_FORM, nullptr));
    m_dlg->ShowWindow(SW_SHOW);
    m_dev->Pump();
    ASSERT_NE(m_list->GetSafeHwnd(), (HWND)NULL);
    // Taken after the messages are pumped, so objects made while opening belong to the baseline
    // and are not reported as leaks.
    m_baseline = plat::gdi::LiveObjects();
}

void FormTest::Close()
{
    // The check allows a second call: a test may close the dialog itself and TearDown closes
    // again.
    if (m_dlg && m_dlg->GetSafeHwnd() != NULL) {
        m_dlg->DestroyWindow();
        m_dev->Pump();
    }
}

POINT FormTest::ToScreen(int x, int y) const
{
    POINT pt = {x, y};
    ClientToScreen(m_list->m_hWnd, &pt);
    return pt;
}

RECT FormTest::RowRect(int row)
{
    RECT rc = {};
    m_list->GetItemRect(row, &rc, LVIR_BOUNDS);
    return rc;
}

// Adds up the widths of the columns before the cell. With widths 80 and 147 and a row starting at
// 0, the centre of column 1 is at 80 + 73 = 153.
POINT FormTest::CellCentre(int row, int col)
{
    RECT rc = RowRect(row);
    int left = rc.left;
    for (int j = 0; j < col; ++j)
        left += m_list->GetColumnWidth(j);
    return {left + m_list->GetColumnWidth(col) / 2, (rc.top + rc.bottom) / 2};
}

void FormTest::TapList(int x, int y)
{
    POINT pt = ToScreen(x, y);
    m_dev->Tap(pt.x, pt.y);
}

void FormTest::TapCell(int row, int col)
{
    POINT pt = CellCentre(row, col);
    TapList(pt.x, pt.y);
}

// Reads the device's screen, not the list's own drawing, so a window lying over the list is seen
// as well.
uint32_t FormTest::ListPixel(int x, int y) const
{
    POINT pt = ToScreen(x, y);
    return m_dev->Pixel(pt.x, pt.y);
}

int FormTest::CountPixels(const RECT& rc, uint32_t rgb) const
{
    int n = 0;
    // Right and bottom are exclusive, as usual for a RECT.
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
            n += ListPixel(x, y) == rgb;
    return n;
}

int FormTest::EditorCount() const
{
    int n = 0;
    for (HWND h = GetWindow(m_list->m_hWnd, GW_CHILD); h != NULL; h = GetWindow(h, GW_HWNDNEXT))
        n += GetDlgCtrlID(h) == IDC_ITEMEDITOR;
    return n;
}

// Reads the count from the dump line that starts with "beeps"; a missing line or type counts as 0.
int FormTest::Beeps(const std::string& type) const
{
    const std::string dump = m_dev->Dump();
    // The newline in the search ties the word to a line start; the first line has none before it
    // and is tested separately.
    size_t line = dump.find("\nbeeps");
    if (line == std::string::npos)
        line = dump.rfind("beeps", 0) == 0 ? 0 : std::string::npos;
    if (line == std::string::npos)
        return 0;
    const size_t end = dump.find('\n', line + 1);
    const std::string text = dump.substr(line, end == std::string::npos ? std::string::npos : end - line);
    // The space and the equals sign delimit the type, so "0x30" does not match "0x300".
    const size_t at = text.find(" " + type + "=");
    if (at == std::string::npos)
        return 0;
    // Skips the space, the type and the equals sign: in " 0x30=2" that is 6 characters, leaving
    // "2".
    return std::atoi(text.c_str() + at + type.size() + 2);
}

int FormTest::ClientWidth() const
{
    RECT rc;
    GetClientRect(m_list->m_hWnd, &rc);
    return rc.right - rc.left;
}

bool FormTest::GdiAtBaseline() const
{
    return SameCounts(plat::gdi::LiveObjects(), m_baseline);
}

// ---------------------------------------------------------------------------------------------

MemoryCanvas::MemoryCanvas(int width, int height)
    : m_width(width), m_height(height)
{
    m_hdc = CreateCompatibleDC(NULL);
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = width;
    // A negative height stores the top row first, so a pixel is found at y * width + x; 32-bit
    // rows need no padding.
    bmi.bmiHeader.biHeight = -height;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    m_hbm = CreateDIBSection(m_hdc, &bmi, DIB_RGB_COLORS, &bits, NULL, 0);
    m_bits = static_cast<uint32_t*>(bits);
    // The DC's former bitmap is kept because the destructor has to put it back.
    m_hOld = SelectObject(m_hdc, m_hbm);
    Clear();
}

MemoryCanvas::~MemoryCanvas()
{
    // A bitmap cannot be deleted while it is selected into a DC, so the old one is selected first.
    SelectObject(m_hdc, m_hOld);
    DeleteObject(m_hbm);
    DeleteDC(m_hdc);
}

void MemoryCanvas::Clear()
{
    for (int i = 0; i < m_width * m_height; ++i)
        m_bits[i] = 0xFFFFFF;
}

bool MemoryCanvas::SameAs(const MemoryCanvas& other) const
{
    // Sizes come first because Pixel does not check its range and would read past the smaller
    // canvas.
    if (m_width != other.m_width || m_height != other.m_height)
        return false;
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            if (Pixel(x, y) != other.Pixel(x, y))
                return false;
    return true;
}

// Pixel drops the top byte, so a colour passed with that byte set matches nothing.
int MemoryCanvas::Count(uint32_t rgb) const
{
    int n = 0;
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            n += Pixel(x, y) == rgb;
    return n;
}

}  // namespace qvtest
