// CGdiObject: owner of one GDI object handle; the destructor deletes what it still holds.
#pragma once

#include "afx/Object.h"
#include "gdi/wingdi.h"

class CGdiObject : public CObject {
public:
    CGdiObject() : m_hObject(nullptr) {}
    ~CGdiObject() override;

    HGDIOBJ m_hObject;

    operator HGDIOBJ() const { return m_hObject; }
    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    BOOL Attach(HGDIOBJ hObject);
    HGDIOBJ Detach();
    BOOL DeleteObject();
    BOOL CreateStockObject(int nIndex);
    int GetObject(int nCount, LPVOID lpObject) const;
    // Temporary wrapper (freed at idle time like temporary windows).
    static CGdiObject* FromHandle(HGDIOBJ hObject);
    static void DeleteTempMap();
};
