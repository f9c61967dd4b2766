// CImageList.
#include "afx/ImageList.h"

#include <memory>
#include <unordered_map>

// Pairs one image list handle with an object that destroys it, and hands out temporary wrappers
// for handles owned elsewhere. Create goes through Attach and DeleteImageList through Detach, so
// m_hImageList is already null when the list is destroyed. FromHandle keeps its wrappers in a map
// until DeleteTempMap clears it.
CImageList::CImageList() : m_hImageList(nullptr) {}
CImageList::~CImageList() { DeleteImageList(); }

BOOL CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow) {
    return Attach(::ImageList_Create(cx, cy, nFlags, nInitial, nGrow));
}
BOOL CImageList::DeleteImageList() {
    if (!m_hImageList) return FALSE;
    return ::ImageList_Destroy(Detach());
}
BOOL CImageList::Attach(HIMAGELIST hImageList) {
    if (!hImageList || m_hImageList) return FALSE;
    m_hImageList = hImageList;
    return TRUE;
}
HIMAGELIST CImageList::Detach() {
    HIMAGELIST h = m_hImageList;
    m_hImageList = nullptr;
    return h;
}
int CImageList::GetImageCount() const { return ::ImageList_GetImageCount(m_hImageList); }
BOOL CImageList::GetIconSize(int* cx, int* cy) const { return ::ImageList_GetIconSize(m_hImageList, cx, cy); }

namespace {
struct TempImageListDeleter {
    void operator()(CImageList* p) const {
        // Clearing the handle first makes the destructor's DeleteImageList do nothing, so dropping
        // a wrapper leaves the image list alive.
        p->m_hImageList = nullptr;
        delete p;
    }
};
std::unordered_map<HIMAGELIST, std::unique_ptr<CImageList, TempImageListDeleter>>& TempMap() {
    static std::unordered_map<HIMAGELIST, std::unique_ptr<CImageList, TempImageListDeleter>> map;
    return map;
}
}  // namespace

CImageList* CImageList::FromHandle(HIMAGELIST hImageList) {
    if (!hImageList) return nullptr;
    auto& map = TempMap();
    auto it = map.find(hImageList);
    // The same handle gives the same wrapper until the map is cleared.
    if (it != map.end()) return it->second.get();
    CImageList* p = new CImageList;
    p->m_hImageList = hImageList;
    map.emplace(hImageList, std::unique_ptr<CImageList, TempImageListDeleter>(p));
    return p;
}

void CImageList::DeleteTempMap() { TempMap().clear(); }
