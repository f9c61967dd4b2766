// CDlgTemplateBuffer: a growable byte block that builds a dialog template in memory.
#pragma once

#include "base/wintypes.h"

class CDlgTemplateBuffer {
public:
    // A zeroed 1024-byte block; the first 18 bytes are the fixed header, written by WriteHeader.
    CDlgTemplateBuffer();
    virtual ~CDlgTemplateBuffer();

    // True when the block can take n more bytes, growing it (by at least 1024 bytes) if needed.
    bool EnsureSpace(int n);
    // Appends n bytes; false (nothing appended) when the block cannot grow.
    bool Append(const void* pData, int n);
    // Header of a template without items: style (DS_SETFONT added with a face), no menu, the
    // standard dialog class, the title, then the point size and face when a face is given.
    void WriteHeader(LPCWSTR pszTitle, DWORD dwStyle, short x, short y, short cx, short cy,
                     LPCWSTR pszFace, WORD wPointSize);
    const BYTE* GetData() const { return m_pData; }

    BYTE* m_pData;
    int m_nCapacity;
    int m_nUsed;

private:
    CDlgTemplateBuffer(const CDlgTemplateBuffer&) = delete;
    CDlgTemplateBuffer& operator=(const CDlgTemplateBuffer&) = delete;

    bool AppendWord(WORD w);
    bool AppendText(LPCWSTR psz);
};
