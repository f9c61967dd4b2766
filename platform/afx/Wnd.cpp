// CWnd: handle map, creation hook, subclassing, the class library's window procedure, dispatch
// through message maps, command and notification routing with reflection, and the wrappers.
#include "afx/Wnd.h"

#include <map>
#include <memory>
#include <new>
#include <string>
#include <tuple>
#include <typeindex>
#include <unordered_map>

#include "afx/DC.h"
#include "afx/Exception.h"
#include "afx/Font.h"
#include "afx/Menu.h"
#include "afx/ResourceException.h"
#include "afx/WinApp.h"
#include "afx/CmdUI.h"
#include "win/HandleCache.h"

namespace {

// Temporary wrappers are detached before they are freed, so freeing never destroys a window.
struct TempWndDeleter {
    void operator()(CWnd* p) const {
        // With m_hWnd null, ~CWnd skips both its DestroyWindow and its Detach step.
        p->m_hWnd = nullptr;
        delete p;
    }
};

// The two maps differ in ownership: permanent points at objects owned elsewhere, which take
// themselves out in Detach, while temporary owns its wrappers and frees them in DeleteTempMap.
struct WndMaps {
    std::unordered_map<HWND, CWnd*> permanent;
    plat::win::HandleCache<CWnd> recent;  // in front of permanent: every message looks its window up
    // The type is part of the key, so one window can have a plain CWnd wrapper and one of a
    // derived class at the same time.
    std::map<std::pair<HWND, std::type_index>, std::unique_ptr<CWnd, TempWndDeleter>> temporary;
};

// Made on first use; the pointer keeps the lookup of every message to one load.
WndMaps* g_maps = nullptr;

// The function-local static is built on the first call; g_maps is then set so that later lookups
// skip this function.
WndMaps& MakeMaps() {
    static WndMaps maps;
    g_maps = &maps;
    return maps;
}

inline WndMaps& Maps() { return g_maps ? *g_maps : MakeMaps(); }

// FromHandlePermanent for the message path: a cache hit is answered inline, the map is asked out of line.
CWnd* PermanentSlow(HWND hWnd);
inline CWnd* Permanent(HWND hWnd) {
    if (g_maps)
        if (CWnd* p = g_maps->recent.find(hWnd)) return p;
    return PermanentSlow(hWnd);
}

// The object whose window CreateEx / DoModal is creating; the first AfxWndProc or AfxDlgProc call
// for an unknown window adopts it.
CWnd* g_pWndInit = nullptr;

// The message being handled, for Default(): it lives on the stack of the dispatch that handles it,
// and each dispatch points here at its own and puts the outer one back when it ends.
struct CurrentMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
// Default() called outside a dispatch sends this message 0 (WM_NULL) rather than following a null
// pointer.
const CurrentMessage kNoMessage = {};
const CurrentMessage* g_lastSentMsg = &kNoMessage;

// Points g_lastSentMsg at a message for the life of the object (an exception leaving the dispatch included).
class CurrentMessageScope {
public:
    // Scopes nest like the calls do. If a WM_SIZE handler sends WM_SETTEXT to another CWnd, the
    // pointer moves to WM_SETTEXT and returns to WM_SIZE afterwards, so a later Default() in the
    // outer handler still forwards WM_SIZE. The message must outlive the scope, since only its
    // address is kept.
    explicit CurrentMessageScope(const CurrentMessage& m) : m_saved(g_lastSentMsg) { g_lastSentMsg = &m; }
    ~CurrentMessageScope() { g_lastSentMsg = m_saved; }
    CurrentMessageScope(const CurrentMessageScope&) = delete;
    CurrentMessageScope& operator=(const CurrentMessageScope&) = delete;

private:
    const CurrentMessage* m_saved;
};

}  // namespace

// Friends of CWnd that the dialog and frame code use as well.
struct AfxWndInternals {
    static void HookWindowCreate(CWnd* pWnd) { g_pWndInit = pWnd; }
    // TRUE when the hook was consumed (the window reached our procedure).
    static BOOL UnhookWindowCreate() {
        // A hook still in place means no window took the object, so it is cleared here; otherwise
        // the next unknown window to reach AfxWndProc would adopt it.
        if (g_pWndInit) {
            g_pWndInit = nullptr;
            return FALSE;
        }
        return TRUE;
    }
    static CWnd* TakePendingWnd(HWND hWnd) {
        CWnd* p = g_pWndInit;
        // An object that already has a window cannot adopt a second one.
        if (!p || p->m_hWnd) return nullptr;
        // Cleared before Attach so that windows created from within the first messages, such as
        // children made in OnCreate, do not find this object pending.
        g_pWndInit = nullptr;
        p->Attach(hWnd);
        return p;
    }
    static LRESULT CallWndProc(CWnd* pWnd, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
};

void AfxHookWindowCreate(CWnd* pWnd) { AfxWndInternals::HookWindowCreate(pWnd); }
BOOL AfxUnhookWindowCreate() { return AfxWndInternals::UnhookWindowCreate(); }
CWnd* AfxTakePendingWnd(HWND hWnd) { return AfxWndInternals::TakePendingWnd(hWnd); }

// Inline in AfxWndProc, its only caller: every message of a class-library window comes this way.
[[gnu::always_inline]] inline LRESULT AfxWndInternals::CallWndProc(CWnd* pWnd, HWND hWnd, UINT message,
                                                                   WPARAM wParam, LPARAM lParam) {
    LRESULT lResult = 0;
    {
        // The inner block ends the scope before the clean-up below, so PostNcDestroy runs with the
        // outer message restored.
        const CurrentMessage current = {message, wParam, lParam};
        CurrentMessageScope scope(current);
        try {
            lResult = pWnd->WindowProc(message, wParam, lParam);
        } catch (CException* e) {
            // A library exception ends this message only.
            e->Delete();
            lResult = 0;
        } catch (const std::bad_alloc&) {
            lResult = 0;
        }
    }

    // A handler may have deleted the object. ~CWnd takes it out of the map, so comparing the
    // mapped pointer tells whether pWnd may still be used without dereferencing it.
    if (message == WM_NCDESTROY && CWnd::FromHandlePermanent(hWnd) == pWnd) {
        // The window is gone: detach the object, end the loop if it was the main window, and let
        // the object clean itself up.
        CWinApp* pApp = AfxGetApp();
        if (pApp && pApp->m_pMainWnd == pWnd) {
            // Cleared before PostNcDestroy, which may delete the object, so that AfxGetMainWnd
            // returns null and not a dangling pointer.
            pApp->m_pMainWnd = nullptr;
            pApp->m_bMainWndClosed = TRUE;
            ::PostQuitMessage(0);
        }
        // Detaching must come before PostNcDestroy: an override may delete the object, and ~CWnd
        // would otherwise find a handle and try to destroy the window again. pWnd is not touched
        // after that call.
        pWnd->Detach();
        pWnd->m_pfnSuper = nullptr;
        pWnd->PostNcDestroy();
    }
    return lResult;
}

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* pWnd = Permanent(hWnd);
    if (!pWnd) {
        // First message of a window being created: the object left by the hook is attached now, so
        // it sees the creation messages too. With no pending object the message gets default
        // handling.
        pWnd = AfxWndInternals::TakePendingWnd(hWnd);
        if (!pWnd) return ::DefWindowProcW(hWnd, message, wParam, lParam);
        WNDPROC cls = reinterpret_cast<WNDPROC>(::GetClassLongPtrW(hWnd, GCLP_WNDPROC));
        // For a class registered with AfxWndProc itself the fallback is DefWindowProcW; calling
        // the class procedure from DefWindowProc would come straight back here and recurse without
        // end.
        pWnd->m_pfnSuper = (cls && cls != AfxWndProc) ? cls : ::DefWindowProcW;
    }
    return AfxWndInternals::CallWndProc(pWnd, hWnd, message, wParam, lParam);
}

// ---------------------------------------------------------------------------------------------
// Construction, handle map
// ---------------------------------------------------------------------------------------------

CWnd::CWnd() : m_hWnd(nullptr), m_pfnSuper(nullptr) {}

CWnd::~CWnd() {
    // An object in the permanent map takes its window with it; call Detach or UnsubclassWindow
    // first to keep the window alive. The derived part is already destroyed here, so virtual calls
    // made while the window goes down reach CWnd's own versions, and an override of PostNcDestroy
    // does not delete the object twice.
    if (m_hWnd && FromHandlePermanent(m_hWnd) == this) DestroyWindow();
    // The handle is still set when the destroy failed or when it was not mapped to this object.
    // Detach erases the entry only if it names this object, so no pointer to it stays in the map.
    if (m_hWnd) Detach();
    // Keeps a pending creation from adopting an object that no longer exists.
    if (g_pWndInit == this) g_pWndInit = nullptr;
}

namespace {
CWnd* PermanentSlow(HWND hWnd) {
    // Null is answered before the maps are made.
    if (!hWnd) return nullptr;
    WndMaps& maps = Maps();
    // Permanent skips the cache when the maps did not exist yet, and otherwise has just missed in
    // it.
    if (CWnd* p = maps.recent.find(hWnd)) return p;
    auto it = maps.permanent.find(hWnd);
    if (it == maps.permanent.end()) return nullptr;
    // Remembered so that the next message for this window is answered inline by Permanent. A miss
    // is not stored, so a later Attach needs nothing undone.
    maps.recent.put(hWnd, it->second);
    return it->second;
}
}  // namespace

CWnd* CWnd::FromHandlePermanent(HWND hWnd) { return Permanent(hWnd); }

// Prefers the object that really handles the window; failing that, it returns a temporary CWnd
// that merely carries the handle. Null gives null, so the getters below can pass on a failed
// lookup directly.
CWnd* CWnd::FromHandle(HWND hWnd) {
    if (!hWnd) return nullptr;
    if (CWnd* p = FromHandlePermanent(hWnd)) return p;
    return FromHandleTemp(hWnd, typeid(CWnd), []() -> CWnd* { return new CWnd; });
}

// Returns the wrapper already made for this window and type, or makes one with create. The map
// owns the result: callers must not delete it or keep it past DeleteTempMap, which CWinApp::OnIdle
// calls.
CWnd* CWnd::FromHandleTemp(HWND hWnd, const std::type_info& type, CWnd* (*create)()) {
    if (!hWnd) return nullptr;
    auto& t = Maps().temporary;
    auto key = std::make_pair(hWnd, std::type_index(type));
    auto it = t.find(key);
    if (it != t.end()) return it->second.get();
    CWnd* p = create();
    // The handle is set directly and not through Attach, so a temporary wrapper stays out of the
    // permanent map and receives no messages.
    p->m_hWnd = hWnd;
    t.emplace(key, std::unique_ptr<CWnd, TempWndDeleter>(p));
    return p;
}

void CWnd::DeleteTempMap() { Maps().temporary.clear(); }

BOOL CWnd::Attach(HWND hWndNew) {
    // Keeps the pairing one to one: an object has at most one window, and a window at most one
    // permanent object.
    if (!hWndNew || m_hWnd || FromHandlePermanent(hWndNew)) return FALSE;
    Maps().permanent[hWndNew] = this;
    // The cache is updated along with the map; Permanent asks it first and would trust whatever it
    // holds.
    Maps().recent.put(hWndNew, this);
    m_hWnd = hWndNew;
    return TRUE;
}

// Breaks the link without destroying the window or changing its procedure. It returns the old
// handle, or null if there was none.
HWND CWnd::Detach() {
    HWND h = m_hWnd;
    if (h) {
        auto& m = Maps().permanent;
        auto it = m.find(h);
        // A temporary wrapper can carry the handle of a window that belongs to another object,
        // whose entry must then stay.
        if (it != m.end() && it->second == this) {
            m.erase(it);
            // A stale cache entry would send messages to a detached, perhaps deleted object, also
            // when the system reuses the handle value.
            Maps().recent.drop(h);
        }
    }
    m_hWnd = nullptr;
    return h;
}

BOOL CWnd::SubclassWindow(HWND hWnd) {
    // Attach comes before the procedure is swapped, so that a message arriving right after the
    // swap already finds its object.
    if (!::IsWindow(hWnd) || !Attach(hWnd)) return FALSE;
    WNDPROC old = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
    // No previous procedure is taken as failure, and the attachment is undone.
    if (!old) {
        Detach();
        return FALSE;
    }
    // The old procedure becomes the default handling. If it was AfxWndProc already, DefWindowProcW
    // is used instead, as chaining to it would recurse.
    m_pfnSuper = (old == &AfxWndProc) ? ::DefWindowProcW : old;
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
    if (!pParent || !pParent->m_hWnd) return FALSE;
    // A missing control gives a null handle, which SubclassWindow refuses.
    return SubclassWindow(::GetDlgItem(pParent->m_hWnd, (int)nID));
}

HWND CWnd::UnsubclassWindow() {
    if (!m_hWnd) return nullptr;
    // The old procedure goes back before Detach; in the reverse order AfxWndProc would still get
    // messages but find no object for them. An object that was merely attached has no m_pfnSuper,
    // and the window's procedure is left alone.
    if (m_pfnSuper) ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    m_pfnSuper = nullptr;
    return Detach();
}

// ---------------------------------------------------------------------------------------------
// Creation and destruction
// ---------------------------------------------------------------------------------------------

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, CCreateContext* pContext) {
    // WS_CHILD is added whatever the caller passes, and pContext travels as the creation
    // parameter, so it shows up in lpCreateParams.
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID, pContext);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                    const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam) {
    // Turns the edges into position and size: {10, 20, 110, 60} becomes x 10, y 20, width 100,
    // height 40. For a child window the menu argument carries the control ID.
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top, pParentWnd ? pParentWnd->m_hWnd : nullptr,
                    reinterpret_cast<HMENU>((UINT_PTR)nID), lpParam);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam) {
    // Refused without calling PostNcDestroy, because the object is still in use by its present
    // window.
    if (m_hWnd) return FALSE;
    CREATESTRUCT cs{};
    cs.dwExStyle = dwExStyle;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = (LONG)dwStyle;
    cs.x = x;
    cs.y = y;
    cs.cx = nWidth;
    cs.cy = nHeight;
    cs.hwndParent = hWndParent;
    cs.hMenu = nIDorHMenu;
    cs.hInstance = AfxGetInstanceHandle();
    cs.lpCreateParams = lpParam;
    // Gives overrides the chance to change the class, style or position, since the call below
    // reads these values back from cs. On refusal no window exists and no WM_NCDESTROY will come,
    // so PostNcDestroy is called by hand; it may delete the object.
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }
    // CreateWindowExW sends messages before it returns the handle. The hook tells AfxWndProc which
    // object they belong to.
    AfxHookWindowCreate(this);
    HWND hWnd = ::CreateWindowExW(cs.dwExStyle, cs.lpszClass, cs.lpszName, (DWORD)cs.style, cs.x, cs.y, cs.cx,
                                  cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    // bHooked is TRUE when AfxWndProc adopted the window during creation, and FALSE for a class
    // with a procedure of its own, such as STATIC. In that case the object has missed the creation
    // messages, OnCreate included.
    BOOL bHooked = AfxUnhookWindowCreate();
    if (!hWnd) {
        // A window that reached our procedure had its WM_NCDESTROY (and PostNcDestroy) already.
        if (!bHooked) PostNcDestroy();
        return FALSE;
    }
    if (!bHooked) {
        // A class with its own procedure: adopt the window now.
        if (!SubclassWindow(hWnd)) {
            ::DestroyWindow(hWnd);
            // The object was never attached, so destroying the window does not reach it and the
            // final clean-up is called here.
            PostNcDestroy();
            return FALSE;
        }
    }
    return m_hWnd == hWnd;
}

// Without a class name the window gets one with an arrow cursor that redraws fully on resizing and
// reports double clicks. An override that sets lpszClass itself keeps its choice.
BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs) {
    if (!cs.lpszClass)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, ::LoadCursorW(nullptr, IDC_ARROW));
    return TRUE;
}

BOOL CWnd::DestroyWindow() {
    if (!m_hWnd) return FALSE;
    HWND h = m_hWnd;
    // An object whose window runs through AfxWndProc is detached by WM_NCDESTROY and may be
    // deleted by PostNcDestroy: `this` must not be touched after the call then. An object that
    // was only attached sees no WM_NCDESTROY and is detached here.
    bool bThroughOurProc = m_pfnSuper != nullptr && FromHandlePermanent(h) == this;
    BOOL ok = ::DestroyWindow(h);
    // The local flag is tested first, so m_hWnd is not read when the object may already have been
    // deleted.
    if (!bThroughOurProc && m_hWnd == h) Detach();
    return ok;
}

// Last call an object gets for its window. It does nothing here; an override may delete the
// object, provided it was made with new.
void CWnd::PostNcDestroy() {}

// ---------------------------------------------------------------------------------------------
// Dispatch
// ---------------------------------------------------------------------------------------------

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT lResult = 0;
    // FALSE from OnWndMsg means no handler took the message, and it goes on to the previous or
    // default procedure.
    if (!OnWndMsg(message, wParam, lParam, &lResult)) lResult = DefWindowProc(message, wParam, lParam);
    return lResult;
}

// Splits messages three ways: commands and notifications take the routing functions, the rest a
// direct lookup in the message map. *pResult is written only when the function returns TRUE.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam)) return FALSE;
        if (pResult) *pResult = 1;
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        NMHDR* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
        LRESULT lResult = 0;
        if (!pNMHDR || !OnNotify(wParam, lParam, &lResult)) return FALSE;
        if (pResult) *pResult = lResult;
        return TRUE;
    }
    const AFX_MSGMAP_ENTRY* e = FindMessageEntry(message, 0, 0);
    if (!e) return FALSE;
    // Packs the raw parameters for the entry's function, which receives the object and leaves its
    // result in call.lResult.
    AFX_MSGCALL call{message, wParam, lParam, 0, 0, 0, nullptr};
    // An entry can still decline the message, which then gets default handling as if there were no
    // entry.
    if (!e->pfn(this, call)) return FALSE;
    if (pResult) *pResult = call.lResult;
    return TRUE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A subclassed control keeps its built-in behaviour this way; CallWindowProcW runs the
    // procedure that was in place before AfxWndProc.
    if (m_pfnSuper) return ::CallWindowProcW(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

// Repeats the message being dispatched with its original parameters. Changed arguments that an
// override hands to a base handler are therefore ignored.
LRESULT CWnd::Default() {
    return DefWindowProc(g_lastSentMsg->message, g_lastSentMsg->wParam, g_lastSentMsg->lParam);
}

// A null lParam marks a menu or accelerator command, anything else a control notification. Both
// end in OnCmdMsg unless a disabled state or the control's own object settles them first.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    UINT nID = LOWORD(wParam);
    HWND hWndCtrl = reinterpret_cast<HWND>(lParam);
    int nCode = HIWORD(wParam);
    if (!hWndCtrl) {
        // Menu or accelerator: a command whose update handler disables it is not run.
        if (nID == 0) return FALSE;
        CCmdUI state;
        state.m_nID = nID;
        // The question takes the same route as the command itself, so the object that would run it
        // also decides whether it is enabled.
        OnCmdMsg(nID, (int)CN_UPDATE_COMMAND_UI, &state, nullptr);
        // TRUE counts as handled, so the disabled command does not go on to the default procedure.
        if (!state.m_bEnabled) return TRUE;
        // The high word differs between menu (0) and accelerator (1); both are looked up under one
        // code.
        nCode = CN_COMMAND;
    } else {
        // A control's notification goes to the control's own object first.
        LRESULT lResult = 0;
        if (ReflectLastMsg(hWndCtrl, WM_COMMAND, wParam, lParam, &lResult)) return TRUE;
    }
    return OnCmdMsg(nID, nCode, nullptr, nullptr);
}

// The sender's own object is asked first and the parent's command route second, so a control class
// can handle its notifications without help from the parent.
BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    NMHDR* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
    if (ReflectLastMsg(pNMHDR->hwndFrom, WM_NOTIFY, wParam, lParam, pResult)) return TRUE;
    AFX_NOTIFY notify{pResult, pNMHDR};
    // The low word holds the notification code and the high word WM_NOTIFY, which keeps it apart
    // from WM_COMMAND codes. NM_CLICK (-2) becomes 0x004EFFFE, because MAKELONG keeps 16 bits of
    // the code.
    return OnCmdMsg((UINT)pNMHDR->idFrom, (int)MAKELONG(pNMHDR->code, WM_NOTIFY), &notify, nullptr);
}

BOOL CWnd::ReflectLastMsg(HWND hWndChild, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    // Only a permanent object can have handlers worth asking; for a plain control the result is
    // FALSE and the parent goes on.
    CWnd* pChild = Permanent(hWndChild);
    return pChild ? pChild->OnChildNotify(message, wParam, lParam, pResult) : FALSE;
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    // Reflected entries are searched in the map itself, never through the OnCmdMsg override:
    // an object that forwards its command routing elsewhere still sees its own notifications.
    switch (message) {
    case WM_COMMAND:
        // Reflected entries are looked up under ID 0, since the object knows which control it is,
        // and WM_REFLECT_BASE in the high word separates them from notifications sent by its own
        // children.
        return DispatchCmdMsg(0, (int)MAKELONG(HIWORD(wParam), WM_REFLECT_BASE + WM_COMMAND), nullptr, nullptr);
    case WM_NOTIFY: {
        NMHDR* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
        AFX_NOTIFY notify{pResult, pNMHDR};
        // Here the handler can set a result through pResult, unlike the WM_COMMAND case, where
        // OnWndMsg reports 1.
        return DispatchCmdMsg(0, (int)MAKELONG(pNMHDR->code, WM_REFLECT_BASE + WM_NOTIFY), &notify, nullptr);
    }
    default:
        return FALSE;
    }
}

// FALSE lets CWinApp::PreTranslateMessage go on to the parent and finally lets the message be
// dispatched.
BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

// ---------------------------------------------------------------------------------------------
// Standard handlers
// ---------------------------------------------------------------------------------------------

int CWnd::OnCreate(LPCREATESTRUCT) { return (int)Default(); }
// These handlers ignore their parameters: Default() takes the message from g_lastSentMsg, so they
// are meaningful only while that message is being dispatched.
void CWnd::OnDestroy() { Default(); }
void CWnd::OnNcDestroy() { Default(); }
void CWnd::OnPaint() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnActivate(UINT, CWnd*, BOOL) { Default(); }
void CWnd::OnSettingChange(UINT, LPCTSTR) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return (BOOL)Default(); }
UINT CWnd::OnGetDlgCode() { return (UINT)Default(); }

// ---------------------------------------------------------------------------------------------
// Wrappers
// ---------------------------------------------------------------------------------------------

DWORD CWnd::GetStyle() const { return (DWORD)::GetWindowLongW(m_hWnd, GWL_STYLE); }
DWORD CWnd::GetExStyle() const { return (DWORD)::GetWindowLongW(m_hWnd, GWL_EXSTYLE); }

static BOOL ModifyLong(HWND hWnd, int nIndex, DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
    DWORD old = (DWORD)::GetWindowLongW(hWnd, nIndex);
    // Removal comes before adding, so a bit in both masks ends up set: 0x5 without 0x4 and with
    // 0x2 gives 0x3.
    DWORD now = (old & ~dwRemove) | dwAdd;
    // FALSE means that nothing had to change, and the window is not repositioned or redrawn.
    if (old == now) return FALSE;
    ::SetWindowLongW(hWnd, nIndex, (LONG)now);
    // Position, size, order and activation stay as they are; the call serves just to apply the
    // caller's flags, such as SWP_FRAMECHANGED after a border style change.
    if (nFlags)
        ::SetWindowPos(hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
    return ModifyLong(m_hWnd, GWL_STYLE, dwRemove, dwAdd, nFlags);
}
BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
    return ModifyLong(m_hWnd, GWL_EXSTYLE, dwRemove, dwAdd, nFlags);
}
int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
int CWnd::SetDlgCtrlID(int nID) { return (int)::SetWindowLongW(m_hWnd, GWL_ID, nID); }
// This and the getters below may return a temporary wrapper, good until the next idle pass, or
// null when there is no such window.
CWnd* CWnd::GetDlgItem(int nID) const { return FromHandle(::GetDlgItem(m_hWnd, nID)); }
CWnd* CWnd::GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
CWnd* CWnd::GetOwner() const { return FromHandle(::GetWindow(m_hWnd, GW_OWNER)); }
CWnd* CWnd::GetWindow(UINT nCmd) const { return FromHandle(::GetWindow(m_hWnd, nCmd)); }
CWnd* CWnd::GetTopLevelParent() const { return FromHandle(::GetAncestor(m_hWnd, GA_ROOT)); }
BOOL CWnd::IsChild(const CWnd* pWnd) const { return pWnd && ::IsChild(m_hWnd, pWnd->m_hWnd); }
void CWnd::GetClientRect(LPRECT lpRect) const { ::GetClientRect(m_hWnd, lpRect); }
void CWnd::GetWindowRect(LPRECT lpRect) const { ::GetWindowRect(m_hWnd, lpRect); }
void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint) {
    ::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
}
void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint) {
    MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, bRepaint);
}
BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags) {
    // A null pWndInsertAfter is passed as a null handle, which equals HWND_TOP; add SWP_NOZORDER
    // to keep the present order.
    return ::SetWindowPos(m_hWnd, pWndInsertAfter ? pWndInsertAfter->m_hWnd : nullptr, x, y, cx, cy, nFlags);
}
BOOL CWnd::ShowWindow(int nCmdShow) { return ::ShowWindow(m_hWnd, nCmdShow); }
void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }
void CWnd::Invalidate(BOOL bErase) { ::InvalidateRect(m_hWnd, nullptr, bErase); }
void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase) { ::InvalidateRect(m_hWnd, lpRect, bErase); }
void CWnd::ValidateRect(LPCRECT lpRect) { ::ValidateRect(m_hWnd, lpRect); }
BOOL CWnd::RedrawWindow(LPCRECT lpRectUpdate, HRGN hrgnUpdate, UINT flags) {
    return ::RedrawWindow(m_hWnd, lpRectUpdate, hrgnUpdate, flags);
}
void CWnd::SetRedraw(BOOL bRedraw) { ::SendMessageW(m_hWnd, WM_SETREDRAW, (WPARAM)bRedraw, 0); }
// Returns the window that had the focus before, or null.
CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
CWnd* CWnd::GetFocus() { return FromHandle(::GetFocus()); }
CWnd* CWnd::SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }
CWnd* CWnd::GetCapture() { return FromHandle(::GetCapture()); }
CWnd* CWnd::GetActiveWindow() { return FromHandle(::GetActiveWindow()); }
CWnd* CWnd::SetActiveWindow() { return FromHandle(::SetActiveWindow(m_hWnd)); }
BOOL CWnd::SetForegroundWindow() { return ::SetForegroundWindow(m_hWnd); }
void CWnd::BringWindowToTop() { ::BringWindowToTop(m_hWnd); }
void CWnd::SetWindowText(LPCTSTR lpszString) { ::SetWindowTextW(m_hWnd, lpszString ? lpszString : u""); }
int CWnd::GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const {
    return ::GetWindowTextW(m_hWnd, lpszStringBuf, nMaxCount);
}
void CWnd::GetWindowText(CString& rString) const {
    int n = ::GetWindowTextLengthW(m_hWnd);
    // The buffer is asked for n characters, while the read below passes n + 1 to count the
    // terminator.
    LPWSTR p = rString.GetBuffer(n);
    int got = ::GetWindowTextW(m_hWnd, p, n + 1);
    // The string is cut to what was really copied, which can be less than the length asked for
    // beforehand.
    rString.ReleaseBuffer(got < 0 ? 0 : got);
}
int CWnd::GetWindowTextLength() const { return ::GetWindowTextLengthW(m_hWnd); }
void CWnd::SetDlgItemText(int nID, LPCTSTR lpszString) { ::SetDlgItemTextW(m_hWnd, nID, lpszString); }
int CWnd::GetDlgItemText(int nID, CString& rString) const {
    HWND h = ::GetDlgItem(m_hWnd, nID);
    if (!h) {
        // A missing control gives an empty string and 0, the same result as a control without
        // text.
        rString.Empty();
        return 0;
    }
    FromHandle(h)->GetWindowText(rString);
    return rString.GetLength();
}
LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::SendMessageW(m_hWnd, message, wParam, lParam);
}
BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::PostMessageW(m_hWnd, message, wParam, lParam);
}
LRESULT CWnd::SendDlgItemMessage(int nID, UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::SendDlgItemMessageW(m_hWnd, nID, message, wParam, lParam);
}
CDC* CWnd::GetDC() { return CDC::FromHandle(::GetDC(m_hWnd)); }
CDC* CWnd::GetWindowDC() { return CDC::FromHandle(::GetWindowDC(m_hWnd)); }
int CWnd::ReleaseDC(CDC* pDC) { return pDC ? ::ReleaseDC(m_hWnd, pDC->m_hDC) : 0; }
void CWnd::ClientToScreen(LPPOINT lpPoint) const { ::ClientToScreen(m_hWnd, lpPoint); }
// A RECT is laid out as two POINTs, so both corners are mapped in one call; the null target stands
// for the screen.
void CWnd::ClientToScreen(LPRECT lpRect) const { ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<LPPOINT>(lpRect), 2); }
void CWnd::ScreenToClient(LPPOINT lpPoint) const { ::ScreenToClient(m_hWnd, lpPoint); }
void CWnd::ScreenToClient(LPRECT lpRect) const { ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<LPPOINT>(lpRect), 2); }
BOOL CWnd::EnableWindow(BOOL bEnable) { return ::EnableWindow(m_hWnd, bEnable); }
BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
void CWnd::SetFont(CFont* pFont, BOOL bRedraw) {
    ::SendMessageW(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(pFont ? pFont->m_hObject : nullptr), bRedraw);
}
CFont* CWnd::GetFont() const {
    return CFont::FromHandle(reinterpret_cast<HFONT>(::SendMessageW(m_hWnd, WM_GETFONT, 0, 0)));
}

void CWnd::CenterWindow(CWnd* pAlternateOwner) {
    // Centre over the owner (or the given window); a window without one centres in the work area.
    RECT area{};
    HWND hCenter = pAlternateOwner ? pAlternateOwner->m_hWnd : nullptr;
    DWORD style = GetStyle();
    // Without a given window, a child is centred in its parent and a top-level window over its
    // owner.
    if (!hCenter) hCenter = (style & WS_CHILD) ? ::GetParent(m_hWnd) : ::GetWindow(m_hWnd, GW_OWNER);
    // A child is positioned in its parent's client coordinates, so the client rectangle is the
    // area to use; top-level windows are positioned on the screen.
    if (style & WS_CHILD) {
        ::GetClientRect(hCenter, &area);
    } else {
        ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
        // A hidden owner, or none, leaves the work area as the place to centre in.
        if (hCenter && ::IsWindowVisible(hCenter)) {
            RECT rc;
            ::GetWindowRect(hCenter, &rc);
            // Only an owner inside the work area gives the centre.
            if (rc.left >= area.left && rc.top >= area.top && rc.right <= area.right && rc.bottom <= area.bottom)
                area = rc;
        }
    }
    RECT me;
    ::GetWindowRect(m_hWnd, &me);
    int w = me.right - me.left, h = me.bottom - me.top;
    // Half of the spare room goes on the left: an area from 0 to 240 and a width of 100 give x =
    // 70.
    int x = area.left + ((area.right - area.left) - w) / 2;
    int y = area.top + ((area.bottom - area.top) - h) / 2;
    ::SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer) {
    return ::SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer);
}
BOOL CWnd::KillTimer(UINT_PTR nIDEvent) { return ::KillTimer(m_hWnd, nIDEvent); }

int CWnd::MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType) {
    if (!lpszCaption) {
        CWinApp* pApp = AfxGetApp();
        // Without a caption the box carries the application's title, as resolved by AfxWinMain.
        lpszCaption = pApp ? pApp->m_pszAppName : nullptr;
    }
    return ::MessageBoxW(m_hWnd, lpszText, lpszCaption, nType);
}

int CWnd::GetScrollPos(int nBar) const { return ::GetScrollPos(m_hWnd, nBar); }
int CWnd::SetScrollPos(int nBar, int nPos, BOOL bRedraw) { return ::SetScrollPos(m_hWnd, nBar, nPos, bRedraw); }

// ---------------------------------------------------------------------------------------------
// Window classes
// ---------------------------------------------------------------------------------------------

LPCTSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon) {
    using Key = std::tuple<UINT, HCURSOR, HBRUSH, HICON>;
    // Keeps the names for the life of the process. A std::map does not move its elements, so the
    // returned pointers stay valid as more classes are added.
    static std::map<Key, std::u16string> names;
    Key key{nClassStyle, hCursor, hbrBackground, hIcon};
    auto it = names.find(key);
    if (it != names.end()) return it->second.c_str();

    // "Afx:<style>:<cursor>:<brush>:<icon>" in hexadecimal, as unique as the arguments.
    auto hex = [](std::u16string& s, uintptr_t v) {
        // Two hexadecimal digits for a byte: 16 places hold a 64-bit handle.
        char16_t digits[2 * sizeof(uintptr_t)];
        int n = 0;
        // The loop body runs at least once, so a null handle is written as "0". Digits come out
        // lowest first, 0x1a as 'a' then '1', and the loop below reverses them.
        do {
            digits[n++] = u"0123456789abcdef"[v & 15];
            v >>= 4;
        } while (v);
        while (n) s += digits[--n];
    };
    std::u16string name = u"Afx";
    // Style 0xb with no brush and no icon gives "Afx:b:<cursor>:0:0".
    for (uintptr_t v : {(uintptr_t)nClassStyle, (uintptr_t)hCursor, (uintptr_t)hbrBackground, (uintptr_t)hIcon}) {
        name += u':';
        hex(name, v);
    }
    WNDCLASSW wc{};
    HINSTANCE hInst = AfxGetInstanceHandle();
    // A class already known under this name is used as it is, since the name spells out its
    // arguments.
    if (!::GetClassInfoW(hInst, name.c_str(), &wc)) {
        wc = WNDCLASSW{};
        wc.style = nClassStyle;
        // Windows of such a class reach AfxWndProc from their first message, so CreateEx finds its
        // hook consumed and need not subclass them.
        wc.lpfnWndProc = &AfxWndProc;
        wc.hInstance = hInst;
        wc.hIcon = hIcon;
        wc.hCursor = hCursor;
        wc.hbrBackground = hbrBackground;
        wc.lpszClassName = name.c_str();
        if (!::RegisterClassW(&wc)) AfxThrowResourceException();
    }
    // The pointer is taken from the string stored in the map, not from the local name that was
    // moved.
    return names.emplace(key, std::move(name)).first->second.c_str();
}
