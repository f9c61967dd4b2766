// The key container's part of the automation dump ("keys id=N", one "key" line per key) and its keys
// as tap targets, registered with the window class.
#include <string>
#include <vector>

#include "numpad/ButtonKey.h"
#include "numpad/SubWndCont.h"
#include "win/probe.h"

namespace {

CSubWndCont* ContainerOf(HWND hWnd)
{
    return dynamic_cast<CSubWndCont*>(CWnd::FromHandlePermanent(hWnd));
}

void DumpKeys(HWND hWnd, plat::win::DumpWriter& out, int indent)
{
    out.Line(indent, "keys id=" + std::to_string(GetDlgCtrlID(hWnd)) +
                         " rect=" + plat::win::RectText(plat::win::RectInParent(hWnd)));
    CSubWndCont* pCont = ContainerOf(hWnd);
    if (pCont == NULL)
        return;
    for (const CPadKey* pKey : pCont->m_keys) {
        std::string line = "key " + std::to_string(pKey->m_nID) + " " +
                           plat::win::Quote(static_cast<LPCTSTR>(pKey->m_strText)) +
                           " rect=" + plat::win::RectText(pKey->m_rect);
        // The pressed bit means something only on button keys (display keys use it for alignment).
        if (dynamic_cast<const CButtonKey*>(pKey) != nullptr)
            line += (pKey->m_nStyle & KS_PRESSED) ? " pressed=yes" : " pressed=no";
        out.Line(indent + 1, line);
    }
}

void KeyTargets(HWND hWnd, std::vector<plat::win::TextTarget>& out)
{
    CSubWndCont* pCont = ContainerOf(hWnd);
    if (pCont == NULL || !IsWindowVisible(hWnd))
        return;
    POINT origin = {0, 0};
    ClientToScreen(hWnd, &origin);
    for (const CPadKey* pKey : pCont->m_keys) {
        if (pKey->m_strText.IsEmpty() || dynamic_cast<const CButtonKey*>(pKey) == nullptr)
            continue;
        RECT rc = pKey->m_rect;
        OffsetRect(&rc, origin.x, origin.y);
        out.push_back({std::u16string(static_cast<LPCTSTR>(pKey->m_strText)), rc});
    }
}

} // namespace

void RegisterSubWndContProbe()
{
    plat::win::ClassProbe ci;
    ci.dump = DumpKeys;
    ci.dumpChildren = true;
    ci.targets = KeyTargets;
    plat::win::RegisterClassProbe(SUBWNDCONT_CLASSNAME, ci);
}
