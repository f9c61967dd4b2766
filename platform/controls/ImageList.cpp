// ImageList: the object behind an HIMAGELIST (image size and count); images are counted, not drawn.
#include "controls/ImageList.h"

#include <memory>
#include <unordered_map>

namespace plat::controls {
namespace {

// Holds the live image lists in a map from handle to object, which the ImageList_ functions at the
// end go through to turn a handle into a list. Create adds an entry and Destroy removes it, so a
// destroyed handle is simply no longer found. The map owns the objects by pointer, so the address
// FromHandle returns stays good while other lists come and go, until that list itself is
// destroyed.
std::unordered_map<HIMAGELIST, std::unique_ptr<ImageList>>& Registry() {
    static std::unordered_map<HIMAGELIST, std::unique_ptr<ImageList>> registry;
    return registry;
}

}  // namespace

HIMAGELIST ImageList::Create(int cx, int cy, UINT flags, int initial, int grow) {
    if (cx <= 0 || cy <= 0 || initial < 0 || grow < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    static uintptr_t serial = 0;
    auto list = std::make_unique<ImageList>(cx, cy, flags);
    // The serial is raised before use, so the first handle is 0x5100000010 and the next
    // 0x5100000020; none is null.
    HIMAGELIST handle = reinterpret_cast<HIMAGELIST>((uintptr_t(0x51) << 32) + (++serial << 4));
    list->m_handle = handle;
    Registry().emplace(handle, std::move(list));
    return handle;
}

ImageList* ImageList::FromHandle(HIMAGELIST himl) {
    auto& registry = Registry();
    auto it = himl ? registry.find(himl) : registry.end();
    if (it == registry.end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return it->second.get();
}

bool ImageList::Destroy(HIMAGELIST himl) {
    // Going through FromHandle sets the error code for a null or dead handle, so destroying twice
    // just fails.
    if (!FromHandle(himl)) return false;
    Registry().erase(himl);
    return true;
}

size_t ImageList::LiveCount() { return Registry().size(); }

int ImageList::Append(int n) {
    int first = m_count;
    m_count += n;
    return first;
}

// -1 empties the list. Any other index is only checked against the range, because no image has
// data of its own to remove.
bool ImageList::Remove(int index) {
    if (index == -1) {
        m_count = 0;
        return true;
    }
    if (index < 0 || index >= m_count) return false;
    --m_count;
    return true;
}

void ImageList::SetSize(int cx, int cy) {
    m_cx = cx;
    m_cy = cy;
    m_count = 0;
}

}  // namespace plat::controls

using plat::controls::ImageList;

HIMAGELIST WINAPI ImageList_Create(int cx, int cy, UINT flags, int cInitial, int cGrow) {
    return ImageList::Create(cx, cy, flags, cInitial, cGrow);
}

BOOL WINAPI ImageList_Destroy(HIMAGELIST himl) { return ImageList::Destroy(himl) ? TRUE : FALSE; }

int WINAPI ImageList_GetImageCount(HIMAGELIST himl) {
    ImageList* list = ImageList::FromHandle(himl);
    return list ? list->Count() : 0;
}

BOOL WINAPI ImageList_SetImageCount(HIMAGELIST himl, UINT uNewCount) {
    ImageList* list = ImageList::FromHandle(himl);
    // The limit keeps the conversion to int from turning a large count negative.
    if (!list || uNewCount > 0x7FFFFFFFu) return FALSE;
    list->SetCount((int)uNewCount);
    return TRUE;
}

BOOL WINAPI ImageList_GetIconSize(HIMAGELIST himl, int* cx, int* cy) {
    ImageList* list = ImageList::FromHandle(himl);
    // On failure the outputs stay as they were; callers in the list view set them to 0 beforehand.
    if (!list || !cx || !cy) return FALSE;
    *cx = list->Width();
    *cy = list->Height();
    return TRUE;
}

BOOL WINAPI ImageList_SetIconSize(HIMAGELIST himl, int cx, int cy) {
    ImageList* list = ImageList::FromHandle(himl);
    if (!list || cx <= 0 || cy <= 0) return FALSE;
    list->SetSize(cx, cy);
    return TRUE;
}

int WINAPI ImageList_Add(HIMAGELIST himl, HBITMAP hbmImage, HBITMAP hbmMask) {
    ImageList* list = ImageList::FromHandle(himl);
    BITMAP bm = {};
    // A bitmap 70 pixels wide in a list of 16-pixel images adds 4 and ignores the remaining 6.
    // Create and ImageList_SetIconSize refuse widths below 1, so the division has a valid divisor.
    if (!list || !hbmImage || GetObjectW(hbmImage, sizeof(bm), &bm) == 0) return -1;
    // A strip bitmap holds as many images as fit across it.
    int n = bm.bmWidth / list->Width();
    if (n <= 0) return -1;
    return list->Append(n);
}

int WINAPI ImageList_AddMasked(HIMAGELIST himl, HBITMAP hbmImage, COLORREF crMask) {
    return ImageList_Add(himl, hbmImage, nullptr);
}

int WINAPI ImageList_ReplaceIcon(HIMAGELIST himl, int i, HICON hicon) {
    ImageList* list = ImageList::FromHandle(himl);
    if (!list || !hicon || i < -1 || i >= list->Count()) return -1;
    // Replacing an existing image leaves the count alone; only -1 adds one.
    return i == -1 ? list->Append(1) : i;
}

BOOL WINAPI ImageList_Remove(HIMAGELIST himl, int i) {
    ImageList* list = ImageList::FromHandle(himl);
    return list && list->Remove(i) ? TRUE : FALSE;
}
