// CNumPadDlg: template, key layout, fonts, input panel and activation handling, and the calculator.
#include "numpad/NumPadDlg.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "common/DpiScale.h"
#include "format/NumberText.h"
#include "locale/winnls.h"
#include "numpad/ButtonKey.h"
#include "numpad/DisplayKey.h"
#include "shell/aygshell.h"

namespace {

// Builds a modal calculator keypad without a dialog resource: the constructor writes the template
// and fills the key container from a table, and OnInitDialog then makes the fonts, fits the window
// and creates the container's window. Key commands and typed characters end in the same calculator
// operations. These share m_dValue, which is both the number being entered and the last result,
// while m_dAccumulator holds the left operand of the pending operation. An operator first settles
// the previous one through OnEquals, so a chain is worked out from left to right.
const UINT kButtonStyle = KS_REDRAWONPRESS | KS_ROUNDED;               // 0x1001
const UINT kDisplayStyle = KS_ALIGNRIGHT | KS_ROUNDED | KS_REDRAWONPRESS;  // 0x04001001

const double kIntegerEntryLimit = 1e14;
const int kMostDigits = 15;         // digits a number can be typed with, and shown without loss
const double kResultLimit = 1e15;   // a result needs 16 integer digits from here on

// The display's text room at 96 DPI (its width less the 2-pixel inset on both sides) and the
// smallest size a long number is shrunk to there: 7/10 of the 9-point display font, rounded up.
const int kDisplayRoom96 = 130 - 4;
const int kDisplaySmallest96 = (7 * 12 + 9) / 10;
const double kDigitShift = 10.0;
const double kDecimalWeightFactor = 0.1;
const double kFirstDecimalWeight = 0.1;

// The key field at 96 DPI, in creation order (also painting and hit-test order).
enum KeyKind { LAYOUT_DISPLAY, LAYOUT_BUTTON, LAYOUT_DECIMAL };  // the decimal key shows the locale's separator
// Positions and sizes are pixels at 96 DPI, scaled in CreateKeys. pszText is null for the decimal
// key, whose text comes from m_szDecimalSep.
struct KeyLayout {
    KeyKind kind;
    LPCWSTR pszText;
    UINT nID;
    short x, y, cx, cy;
};

// Rows are 24 pixels apart. The outermost edges are x = 134 and y = 148, from which
// FitClientToKeys derives the room needed, so a key moved further out also enlarges the dialog.
const KeyLayout kLayout[] = {
    {LAYOUT_DISPLAY, u"", IDC_KEY_DISPLAY, 4, 4, 130, 20},
    {LAYOUT_BUTTON, u"OK", IDOK, 4, 128, 60, 20},
    {LAYOUT_BUTTON, u"Cancel", IDCANCEL, 74, 128, 60, 20},
    {LAYOUT_BUTTON, u"7", 1007, 4, 32, 24, 20},
    {LAYOUT_BUTTON, u"8", 1008, 30, 32, 24, 20},
    {LAYOUT_BUTTON, u"9", 1009, 56, 32, 24, 20},
    {LAYOUT_BUTTON, u"4", 1004, 4, 56, 24, 20},
    {LAYOUT_BUTTON, u"5", 1005, 30, 56, 24, 20},
    {LAYOUT_BUTTON, u"6", 1006, 56, 56, 24, 20},
    {LAYOUT_BUTTON, u"1", 1001, 4, 80, 24, 20},
    {LAYOUT_BUTTON, u"2", 1002, 30, 80, 24, 20},
    {LAYOUT_BUTTON, u"3", 1003, 56, 80, 24, 20},
    {LAYOUT_BUTTON, u"0", 1000, 4, 104, 24, 20},
    {LAYOUT_BUTTON, u"+/-", IDC_KEY_NEGATE, 56, 104, 24, 20},
    {LAYOUT_DECIMAL, nullptr, IDC_KEY_DECIMAL, 30, 104, 24, 20},
    {LAYOUT_BUTTON, u"C", IDC_KEY_CLEAR, 84, 32, 24, 20},
    {LAYOUT_BUTTON, u"AC", IDC_KEY_CLEARALL, 110, 32, 24, 20},
    {LAYOUT_BUTTON, u"*", IDC_KEY_MULTIPLY, 84, 56, 24, 20},
    {LAYOUT_BUTTON, u"/", IDC_KEY_DIVIDE, 110, 56, 24, 20},
    {LAYOUT_BUTTON, u"+", IDC_KEY_ADD, 84, 80, 24, 20},
    {LAYOUT_BUTTON, u"-", IDC_KEY_SUBTRACT, 110, 80, 24, 20},
    {LAYOUT_BUTTON, u"=", IDC_KEY_EQUALS, 84, 104, 50, 20},
};

} // namespace

// IDOK and IDCANCEL have no entry here and pass on to CDialog's map.
BEGIN_MESSAGE_MAP(CNumPadDlg, CDialog)
    ON_COMMAND(IDC_KEY_CLEARALL, &CNumPadDlg::OnClearAll)
    ON_COMMAND(IDC_KEY_NEGATE, &CNumPadDlg::OnNegate)
    ON_COMMAND(IDC_KEY_ADD, &CNumPadDlg::OnKeyAdd)
    ON_COMMAND(IDC_KEY_SUBTRACT, &CNumPadDlg::OnKeySubtract)
    ON_COMMAND(IDC_KEY_MULTIPLY, &CNumPadDlg::OnKeyMultiply)
    ON_COMMAND(IDC_KEY_DIVIDE, &CNumPadDlg::OnKeyDivide)
    ON_COMMAND(IDC_KEY_EQUALS, &CNumPadDlg::OnEquals)
    ON_COMMAND(IDC_KEY_DECIMAL, &CNumPadDlg::OnDecimalPoint)
    ON_COMMAND(IDC_KEY_CLEAR, &CNumPadDlg::OnClear)
    ON_WM_ACTIVATE()
    ON_WM_SETTINGCHANGE()
    ON_COMMAND_RANGE(IDC_KEY_0, IDC_KEY_9, &CNumPadDlg::OnKeyDigit)
    ON_WM_CHAR()
END_MESSAGE_MAP()

CNumPadDlg::CNumPadDlg(int nMode)
    : m_nMode(nMode), m_dValue(0.0), m_dAccumulator(0.0), m_dDecimalWeight(0.0), m_nPendingOp(NUMPAD_OP_NONE),
      m_bError(false), m_bDecimalEntry(false), m_bNewEntry(true), m_nRowDigits(NumberDigits(nMode)),
      m_nFractionDigits(0), m_szDecimalSep{}, m_pDisplayKey(NULL)
{
    // Keep the template size: no shell full-screen initialisation.
    m_bFullScreen = FALSE;

    if (GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, m_szDecimalSep, 7) == 0) {
        m_szDecimalSep[0] = u'.';
        m_szDecimalSep[1] = 0;
    }

    m_template.WriteHeader(u"NumPad", WS_POPUP | WS_CAPTION, 0, 0, 92, 94, u"Tahoma", 8);
    CreateKeys();
    InitModalIndirect(reinterpret_cast<LPCDLGTEMPLATE>(m_template.GetData()), NULL, NULL);
}

// Members are destroyed in reverse order of declaration, so m_wndKeys deletes the keys before the
// fonts they point to are gone. Keep the fonts declared first.
CNumPadDlg::~CNumPadDlg() = default;

void CNumPadDlg::CreateKeys()
{
    for (const KeyLayout& k : kLayout) {
        if (k.kind == LAYOUT_DECIMAL && m_nMode == 0)
            continue;  // integer mode leaves a gap
        const int x = DpiScaleX(k.x), y = DpiScaleY(k.y), cx = DpiScaleX(k.cx), cy = DpiScaleY(k.cy);
        if (k.kind == LAYOUT_DISPLAY) {
            // The container owns the key; m_pDisplayKey is a second pointer to it and must not be
            // deleted. If the allocation fails it is null, which AddKey ignores and the users of
            // m_pDisplayKey test for.
            m_pDisplayKey = new (std::nothrow) CDisplayKey(kDisplayStyle, k.pszText, x, y, cx, cy, k.nID);
            m_wndKeys.AddKey(m_pDisplayKey);
        } else {
            m_wndKeys.AddKey(new (std::nothrow)
                                 CButtonKey(kButtonStyle, k.kind == LAYOUT_DECIMAL ? m_szDecimalSep : k.pszText, x, y, cx, cy, k.nID));
        }
    }
}

void CNumPadDlg::CreateKeyFont(CFont& font, int nPoints, LONG nWeight, int nDpiY)
{
    LOGFONTW lf = {};
    lf.lfHeight = PointsToFontHeight(nPoints, nDpiY);
    lf.lfWeight = nWeight;
    lf.lfPitchAndFamily = FF_SWISS;
    const WCHAR kFace[] = u"Tahoma";
    for (int i = 0; kFace[i] != 0; ++i)
        lf.lfFaceName[i] = kFace[i];
    font.CreateFontIndirect(&lf);
}

BOOL CNumPadDlg::OnInitDialog()
{
    CDC* pDC = GetDC();
    const int nDpiY = pDC != NULL ? pDC->GetDeviceCaps(LOGPIXELSY) : ScreenDpiY();
    CreateKeyFont(m_fontBold, 9, FW_BOLD, nDpiY);
    if (m_pDisplayKey != NULL)
        m_pDisplayKey->m_pFont = &m_fontBold;
    CreateKeyFont(m_fontNormal, 8, FW_NORMAL, nDpiY);

    CDialog::OnInitDialog();
    SetWindowText(m_strTitle);
    InitValue();

    CRect rcClient;
    GetClientRect(&rcClient);
    FitClientToKeys(rcClient);
    if (m_wndKeys.Create(WS_CHILD | WS_VISIBLE, rcClient, this, IDC_KEYS))
        m_wndKeys.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_fontNormal.m_hObject), TRUE);

    SHSipPreference(m_hWnd, SIP_DOWN);
    if (pDC != NULL)
        ReleaseDC(pDC);
    return TRUE;
}

// The template's size in dialog units follows the metrics of the font the dialog gets for "Tahoma",
// which need not be the ones the template was drawn for; the key field fixes the size instead: its
// 4-pixel margin (scaled) on every side, the whole dialog centred in the work area.
void CNumPadDlg::FitClientToKeys(CRect& rcClient)
{
    if (m_wndKeys.m_keys.empty())
        return;
    LONG cxNeeded = 0;
    LONG cyNeeded = 0;
    for (const CPadKey* pKey : m_wndKeys.m_keys) {
        cxNeeded = std::max(cxNeeded, pKey->m_rect.right + DpiScaleX(4));
        cyNeeded = std::max(cyNeeded, pKey->m_rect.bottom + DpiScaleY(4));
    }
    if (cxNeeded == rcClient.Width() && cyNeeded == rcClient.Height())
        return;

    RECT rcFrame = {0, 0, cxNeeded, cyNeeded};
    ::AdjustWindowRectEx(&rcFrame, GetStyle(), FALSE, GetExStyle());
    const int cx = rcFrame.right - rcFrame.left;
    const int cy = rcFrame.bottom - rcFrame.top;
    RECT rcWork = {};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rcWork, 0);
    SetWindowPos(nullptr, rcWork.left + (rcWork.right - rcWork.left - cx) / 2,
                 rcWork.top + (rcWork.bottom - rcWork.top - cy) / 2, cx, cy, SWP_NOZORDER | SWP_NOACTIVATE);
    GetClientRect(&rcClient);
}

// Activation and setting changes bypass the dialog's hand-off to the shell, so the input panel
// neither resizes nor moves the keypad.
void CNumPadDlg::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized)
{
    CWnd::OnActivate(nState, pWndOther, bMinimized);
}

void CNumPadDlg::OnSettingChange(UINT uFlags, LPCTSTR lpszSection)
{
    CWnd::OnSettingChange(uFlags, lpszSection);
}

void CNumPadDlg::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Both the point and the comma start the decimals, whatever the locale's separator is. The
    // minus sign is taken by subtraction, so the underscore changes the sign.
    if (nChar >= u'0' && nChar <= u'9')
        OnDigit(nChar - u'0');
    else if (nChar == u'.' || nChar == u',')
        OnDecimalPoint();
    else if (nChar == u'+')
        OnOperator(NUMPAD_OP_ADD);
    else if (nChar == u'-')
        OnOperator(NUMPAD_OP_SUBTRACT);
    else if (nChar == u'*')
        OnOperator(NUMPAD_OP_MULTIPLY);
    else if (nChar == u'/')
        OnOperator(NUMPAD_OP_DIVIDE);
    else if (nChar == u'=')
        OnEquals();
    else if (nChar == u'A' || nChar == u'a')
        OnClearAll();
    else if (nChar == u'C' || nChar == u'c')
        OnClear();
    else if (nChar == u'_')
        OnNegate();
    Default();
}

void CNumPadDlg::OnKeyDigit(UINT nID)
{
    // The command ids of the digits are consecutive: 1007 - 1000 gives 7.
    OnDigit(static_cast<int>(nID) - IDC_KEY_0);
}

void CNumPadDlg::OnKeyAdd()
{
    OnOperator(NUMPAD_OP_ADD);
}

void CNumPadDlg::OnKeySubtract()
{
    OnOperator(NUMPAD_OP_SUBTRACT);
}

void CNumPadDlg::OnKeyMultiply()
{
    OnOperator(NUMPAD_OP_MULTIPLY);
}

void CNumPadDlg::OnKeyDivide()
{
    OnOperator(NUMPAD_OP_DIVIDE);
}

// ---------------------------------------------------------------------------------------------
// Calculator
// ---------------------------------------------------------------------------------------------

// The caller's value as the row can hold it, so what is shown is what arithmetic and OK use.
void CNumPadDlg::InitValue()
{
    if (std::fabs(m_dValue) < kResultLimit)
        m_dValue = RoundNumber(m_dValue, m_nRowDigits);
    RefreshDisplay();
}

void CNumPadDlg::RefreshDisplay()
{
    if (m_pDisplayKey == NULL)
        return;  // nothing to show the text in
    if (m_bError) {
        m_pDisplayKey->SetText(u"ERROR");
        return;
    }
    // NumberText answers values without a plain decimal text (too large, infinite, not a number)
    // with its own fallback text, so the display never shows stale or undefined text. A text too
    // wide for the display at its smallest size for long numbers goes into exponent form where that
    // holds every digit of the value and fits; otherwise the whole text stays and the display draws
    // it smaller still. Never a number cut at its left, never a rounded one.
    WCHAR szText[66] = {};
    NumberText(m_dValue, szText, 64, m_nMode);
    if (std::isfinite(m_dValue) && !DisplayHolds(szText)) {
        WCHAR szExponent[66] = {};
        NumberTextExponent(m_dValue, 0, szExponent, 64, m_nMode);
        if (szExponent[0] != 0 && DisplayHolds(szExponent))
            std::copy(szExponent, szExponent + 66, szText);
    }
    m_pDisplayKey->SetText(szText);
}

// Judged on the display as it is at 96 DPI, so that a value gets the same text at every resolution
// (hinted glyphs are not exactly proportional to their size); at each resolution the display key then
// draws the text at the largest size that holds it.
BOOL CNumPadDlg::DisplayHolds(LPCTSTR pszText)
{
    if (m_fontBold.m_hObject == NULL)
        return TRUE;  // no display font yet: nothing to measure with
    LOGFONTW lf = {};
    m_fontBold.GetLogFont(&lf);
    lf.lfHeight = -kDisplaySmallest96;
    CFont font;
    if (!font.CreateFontIndirect(&lf))
        return TRUE;
    CClientDC dc(NULL);
    CFont* pOld = dc.SelectObject(&font);
    const LONG cx = dc.GetTextExtent(CString(pszText)).cx;
    dc.SelectObject(pOld);
    return cx <= kDisplayRoom96;
}

void CNumPadDlg::OnDigit(int nDigit)
{
    if (m_bNewEntry) {
        m_dValue = 0.0;
        m_bNewEntry = false;
        m_bDecimalEntry = false;
    }
    // A number made negative by "+/-" grows away from zero like a positive one (-0 included).
    const double dSigned = std::copysign(static_cast<double>(nDigit), m_dValue);
    if (m_bDecimalEntry) {
        int nIntegerDigits = 0;
        for (double dPower = 1.0; nIntegerDigits < kMostDigits && std::fabs(m_dValue) >= dPower; dPower *= 10.0)
            ++nIntegerDigits;
        // A double holds 15 decimal digits exactly: the integer digits and the row's decimals
        // together stay within them, or the number shown would not be the number typed.
        if (m_nFractionDigits < m_nRowDigits && nIntegerDigits + m_nRowDigits <= kMostDigits) {
            m_dValue = dSigned * m_dDecimalWeight + m_dValue;
            m_dDecimalWeight = m_dDecimalWeight * kDecimalWeightFactor;
            ++m_nFractionDigits;
            // The nearest double to the decimal typed, not the sum of rounded weights (and -0.0
            // stays negative for the digits after it).
            m_dValue = std::copysign(RoundNumber(m_dValue, m_nFractionDigits), m_dValue);
        } else {
            MessageBeep(MB_ICONWARNING);
        }
    } else if (std::fabs(m_dValue) < kIntegerEntryLimit) {
        m_dValue = dSigned + m_dValue * kDigitShift;
    } else {
        MessageBeep(MB_ICONWARNING);
    }
    RefreshDisplay();
}

void CNumPadDlg::OnDecimalPoint()
{
    if (m_bDecimalEntry)
        return;
    if (m_nRowDigits == 0) {
        MessageBeep(MB_ICONWARNING);  // a row of whole units keeps no fraction
        return;
    }
    m_dDecimalWeight = kFirstDecimalWeight;
    m_nFractionDigits = 0;
    if (m_bNewEntry) {
        m_dValue = 0.0;
        m_bNewEntry = false;
    }
    m_bDecimalEntry = true;
    RefreshDisplay();
}

void CNumPadDlg::OnEquals()
{
    m_bError = false;
    double dResult = 0.0;
    switch (m_nPendingOp) {
    case NUMPAD_OP_ADD:
        dResult = m_dAccumulator + m_dValue;
        break;
    case NUMPAD_OP_SUBTRACT:
        dResult = m_dAccumulator - m_dValue;
        break;
    case NUMPAD_OP_MULTIPLY:
        dResult = m_dAccumulator * m_dValue;
        break;
    case NUMPAD_OP_DIVIDE:
        if (m_dValue == 0.0)
            m_bError = true;
        else
            dResult = m_dAccumulator / m_dValue;
        break;
    default:
        m_dAccumulator = 0.0;
        break;
    }
    if (m_nPendingOp >= NUMPAD_OP_ADD && m_nPendingOp <= NUMPAD_OP_DIVIDE && !m_bError) {
        // The result as the row shows and stores it; one the row cannot hold is an error, and the
        // register keeps its operand as with a division by zero.
        dResult = RoundNumber(dResult, m_nRowDigits);
        if (std::fabs(dResult) < kResultLimit)
            m_dValue = dResult == 0.0 ? 0.0 : dResult;
        else
            m_bError = true;
    }
    m_bDecimalEntry = false;
    m_bNewEntry = true;
    RefreshDisplay();
    m_nPendingOp = NUMPAD_OP_NONE;
}

void CNumPadDlg::OnOperator(int nOp)
{
    // Must run first, since it uses the old accumulator and resets the pending operation. In 2 + 3
    // * 4 =, the * key yields 5 and stores it as left operand, and = then gives 20.
    OnEquals();
    m_dAccumulator = m_dValue;
    m_nPendingOp = nOp;
}

void CNumPadDlg::OnNegate()
{
    // The entry flags stay as they are: a negated result can still be the next left operand, and
    // the next digit still replaces it.
    m_dValue = -m_dValue;
    RefreshDisplay();
}

void CNumPadDlg::OnClear()
{
    // The accumulator and pending operation survive, so a mistyped operand can be replaced: 8 * 5
    // C 3 = gives 24.
    m_bNewEntry = true;
    m_bError = false;
    m_bDecimalEntry = false;
    m_dValue = 0.0;
    RefreshDisplay();
}

void CNumPadDlg::OnClearAll()
{
    // Dropping the left operand and the operation is what sets this apart from OnClear, which does
    // the rest and redraws.
    m_dAccumulator = 0.0;
    m_nPendingOp = NUMPAD_OP_NONE;
    OnClear();
}

void CNumPadDlg::OnOK()
{
    if (m_bError) {
        OnCancel();
        return;
    }
    if (std::fabs(m_dValue) < kResultLimit)
        m_dValue = RoundNumber(m_dValue, m_nRowDigits);
    CDialog::OnOK();
}
