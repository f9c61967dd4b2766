// CImageList: owner of an image list handle.
#pragma once

#include "afx/Object.h"
#include "controls/commctrl.h"

class CImageList : public CObject {
public:
    CImageList();
    // Destroys the image list it still holds.
    ~CImageList() override;

    HIMAGELIST m_hImageList;

    operator HIMAGELIST() const { return m_hImageList; }
    HIMAGELIST GetSafeHandle() const { return m_hImageList; }
    BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
    BOOL DeleteImageList();
    BOOL Attach(HIMAGELIST hImageList);
    HIMAGELIST Detach();
    int GetImageCount() const;
    // Temporary wrapper (freed at idle time), or null.
    static CImageList* FromHandle(HIMAGELIST hImageList);
    static void DeleteTempMap();
    BOOL GetIconSize(int* cx, int* cy) const;
};
