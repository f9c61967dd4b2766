// ImageList: the object behind an HIMAGELIST (image size and count); images are counted, not drawn.
#pragma once

#include <cstddef>

#include "controls/commctrl.h"

namespace plat::controls {

// Handles are serial numbers, never reused, so a handle that was destroyed elsewhere (the list
// view destroys its image lists unless they are shared) is recognised as dead, not mistaken for
// a newer list.
class ImageList {
public:
    ImageList(int cx, int cy, UINT flags) : m_cx(cx), m_cy(cy), m_flags(flags) {}

    static HIMAGELIST Create(int cx, int cy, UINT flags, int initial, int grow);
    // The live image list of a handle, or null.
    static ImageList* FromHandle(HIMAGELIST himl);
    static bool Destroy(HIMAGELIST himl);
    static size_t LiveCount();

    HIMAGELIST Handle() const { return m_handle; }
    int Width() const { return m_cx; }
    int Height() const { return m_cy; }
    UINT Flags() const { return m_flags; }
    int Count() const { return m_count; }

    // Appends n images; returns the index of the first.
    int Append(int n);
    void SetCount(int n) { m_count = n; }
    bool Remove(int index);
    // Changing the image size empties the list, as on the platform.
    void SetSize(int cx, int cy);

private:
    HIMAGELIST m_handle = nullptr;
    int m_cx, m_cy;
    UINT m_flags;
    int m_count = 0;
};

}  // namespace plat::controls
