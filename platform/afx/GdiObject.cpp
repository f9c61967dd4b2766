// CGdiObject: handle ownership and the temporary wrapper map.
#include "afx/GdiObject.h"

#include <memory>
#include <unordered_map>

#include "afx/Brush.h"
#include "afx/Font.h"
#include "afx/Pen.h"

namespace {

struct TempGdiDeleter {
    void operator()(CGdiObject* p) const {
        p->m_hObject = nullptr;  // temporary wrappers never own their handle
        delete p;
    }
};

std::unordered_map<HGDIOBJ, std::unique_ptr<CGdiObject, TempGdiDeleter>>& TempMap() {
    static std::unordered_map<HGDIOBJ, std::unique_ptr<CGdiObject, TempGdiDeleter>> map;
    return map;
}

// Temporary wrappers are created with the class of the object's type, so a CFont* from
// FromHandle really is a CFont.
CGdiObject* MakeWrapper(HGDIOBJ h) {
    switch (::GetObjectType(h)) {
    case OBJ_PEN: return new CPen;
    case OBJ_BRUSH: return new CBrush;
    case OBJ_FONT: return new CFont;
    default: return new CGdiObject;
    }
}

}  // namespace

CGdiObject::~CGdiObject() { DeleteObject(); }

BOOL CGdiObject::Attach(HGDIOBJ hObject) {
    if (!hObject || m_hObject) return FALSE;
    m_hObject = hObject;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
    HGDIOBJ h = m_hObject;
    m_hObject = nullptr;
    return h;
}

BOOL CGdiObject::DeleteObject() {
    if (!m_hObject) return FALSE;
    return ::DeleteObject(Detach());
}

BOOL CGdiObject::CreateStockObject(int nIndex) {
    DeleteObject();
    return Attach(::GetStockObject(nIndex));
}

int CGdiObject::GetObject(int nCount, LPVOID lpObject) const { return ::GetObjectW(m_hObject, nCount, lpObject); }

CGdiObject* CGdiObject::FromHandle(HGDIOBJ hObject) {
    if (!hObject) return nullptr;
    auto& map = TempMap();
    auto it = map.find(hObject);
    if (it != map.end()) return it->second.get();
    CGdiObject* p = MakeWrapper(hObject);
    p->m_hObject = hObject;
    map.emplace(hObject, std::unique_ptr<CGdiObject, TempGdiDeleter>(p));
    return p;
}

void CGdiObject::DeleteTempMap() { TempMap().clear(); }
