// CMenu: menu handle ownership, temporary wrappers and the menu calls.
#include "afx/Menu.h"

#include <memory>
#include <unordered_map>

#include "afx/WinApp.h"
#include "afx/Wnd.h"

namespace {

// Wraps menu handles in two kinds of object: owners, which destroy their menu in the destructor,
// and temporary wrappers, which only borrow it. FromHandle keeps the borrowed ones in a map with
// one wrapper per handle, and DeleteTempMap frees them together. The deleter here clears the
// handle before deleting, since ~CMenu would otherwise destroy a menu that belongs to someone
// else. The remaining methods pass their arguments to the system calls on m_hMenu.
struct TempMenuDeleter {
    void operator()(CMenu* p) const {
        p->m_hMenu = nullptr;
        delete p;
    }
};

std::unordered_map<HMENU, std::unique_ptr<CMenu, TempMenuDeleter>>& TempMap() {
    static std::unordered_map<HMENU, std::unique_ptr<CMenu, TempMenuDeleter>> map;
    return map;
}

}  // namespace

CMenu::CMenu() : m_hMenu(nullptr) {}

CMenu::~CMenu() { DestroyMenu(); }

// Repeated calls with one handle give the same wrapper until DeleteTempMap runs. Callers must
// neither delete the pointer nor store it beyond that.
CMenu* CMenu::FromHandle(HMENU hMenu) {
    if (!hMenu) return nullptr;
    auto& map = TempMap();
    auto it = map.find(hMenu);
    if (it != map.end()) return it->second.get();
    CMenu* p = new CMenu;
    p->m_hMenu = hMenu;
    map.emplace(hMenu, std::unique_ptr<CMenu, TempMenuDeleter>(p));
    return p;
}

void CMenu::DeleteTempMap() { TempMap().clear(); }

BOOL CMenu::Attach(HMENU hMenu) {
    // Refuses to replace a menu already held, which would otherwise lose its only owner; Detach or
    // DestroyMenu has to come first.
    if (!hMenu || m_hMenu) return FALSE;
    m_hMenu = hMenu;
    return TRUE;
}

HMENU CMenu::Detach() {
    HMENU h = m_hMenu;
    m_hMenu = nullptr;
    return h;
}

BOOL CMenu::CreateMenu() { return Attach(::CreateMenu()); }
BOOL CMenu::CreatePopupMenu() { return Attach(::CreatePopupMenu()); }
BOOL CMenu::LoadMenu(UINT nIDResource) { return LoadMenu(MAKEINTRESOURCE(nIDResource)); }
BOOL CMenu::LoadMenu(LPCTSTR lpszResourceName) {
    return Attach(::LoadMenuW(AfxGetResourceHandle(), lpszResourceName));
}
BOOL CMenu::DestroyMenu() {
    if (!m_hMenu) return FALSE;
    // Detach empties the member before the call, so the destructor cannot destroy the same menu
    // twice. Submenus go with their parent.
    return ::DestroyMenu(Detach());
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem) {
    return ::AppendMenuW(m_hMenu, nFlags, nIDNewItem, lpszNewItem);
}
BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem) {
    return ::InsertMenuW(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
}
BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem) {
    return ::ModifyMenuW(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
}
// Leaves a submenu opened by the item alive, for the caller to reuse or destroy; DeleteMenu
// destroys it along with the item.
BOOL CMenu::RemoveMenu(UINT nPosition, UINT nFlags) { return ::RemoveMenu(m_hMenu, nPosition, nFlags); }
BOOL CMenu::DeleteMenu(UINT nPosition, UINT nFlags) { return ::DeleteMenu(m_hMenu, nPosition, nFlags); }
UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable) {
    return (UINT)::EnableMenuItem(m_hMenu, nIDEnableItem, nEnable);
}
UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck) { return (UINT)::CheckMenuItem(m_hMenu, nIDCheckItem, nCheck); }
UINT CMenu::GetMenuItemCount() const { return (UINT)::GetMenuItemCount(m_hMenu); }
// Gives 0 for a separator and (UINT)-1 for an entry that opens a submenu;
// CFrameWnd::OnInitMenuPopup relies on both to skip them.
UINT CMenu::GetMenuItemID(int nPos) const { return ::GetMenuItemID(m_hMenu, nPos); }
UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const { return ::GetMenuState(m_hMenu, nID, nFlags); }
int CMenu::GetMenuString(UINT nIDItem, LPTSTR lpString, int nMaxCount, UINT nFlags) const {
    return ::GetMenuStringW(m_hMenu, nIDItem, lpString, nMaxCount, nFlags);
}
// The result is a temporary wrapper, as the submenu belongs to its parent menu; null when the
// entry opens none.
CMenu* CMenu::GetSubMenu(int nPos) const { return FromHandle(::GetSubMenu(m_hMenu, nPos)); }
BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect) {
    // With TPM_RETURNCMD in nFlags the result is the chosen command's identifier, or 0 if nothing
    // was picked, rather than a success flag.
    return ::TrackPopupMenu(m_hMenu, nFlags, x, y, 0, pWnd ? pWnd->m_hWnd : nullptr, lpRect);
}
BOOL CMenu::TrackPopupMenuEx(UINT fuFlags, int x, int y, CWnd* pWnd, LPTPMPARAMS lptpm) {
    return ::TrackPopupMenuEx(m_hMenu, fuFlags, x, y, pWnd ? pWnd->m_hWnd : nullptr, lptpm);
}
