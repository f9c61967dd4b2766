// CDlgTemplateBuffer: block growth and the little-endian template header.
#include "numpad/DlgTemplateBuffer.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "win/winuser.h"

namespace {

// Builds a dialog template in memory as a growing byte block. The first 18 bytes are reserved for
// the fixed header and appended data follows them, passing through Append, which has EnsureSpace
// move the block when room runs out. WriteHeader fills the reserved bytes in place but appends
// menu, class, title and font, so it has to run before any dialog items are appended.
const int kInitialCapacity = 1024;
const int kHeaderSize = 18;  // style, extended style, item count, x, y, cx, cy

void PutDword(BYTE* p, DWORD v)
{
    // Low byte first: 0x12345678 is stored as 78 56 34 12.
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<BYTE>(v >> (8 * i));
}

void PutWord(BYTE* p, WORD v)
{
    p[0] = static_cast<BYTE>(v);
    p[1] = static_cast<BYTE>(v >> 8);
}

} // namespace

CDlgTemplateBuffer::CDlgTemplateBuffer()
    : m_pData(new (std::nothrow) BYTE[kInitialCapacity]), m_nCapacity(kInitialCapacity), m_nUsed(kHeaderSize)
{
    if (m_pData != NULL)
        std::memset(m_pData, 0, kInitialCapacity);
}

CDlgTemplateBuffer::~CDlgTemplateBuffer()
{
    delete[] m_pData;
}

bool CDlgTemplateBuffer::EnsureSpace(int n)
{
    // Strictly less, so one byte stays spare: 1000 used plus 24 in a block of 1024 already grows
    // it to 2048, and a request of 3000 would make it 4024.
    if (m_nUsed + n < m_nCapacity)
        return true;
    const int nNewCapacity = m_nCapacity + std::max(n, kInitialCapacity);
    BYTE* pNew = new (std::nothrow) BYTE[nNewCapacity];
    if (pNew == NULL)
        return false;
    if (m_pData != NULL)
        std::memcpy(pNew, m_pData, m_nCapacity);
    std::memset(pNew + m_nCapacity, 0, nNewCapacity - m_nCapacity);
    // Freed only now, so a failed allocation leaves the old block and its contents in use.
    delete[] m_pData;
    m_pData = pNew;
    m_nCapacity = nNewCapacity;
    return true;
}

bool CDlgTemplateBuffer::Append(const void* pData, int n)
{
    const bool bOk = EnsureSpace(n);
    if (bOk) {
        std::memcpy(m_pData + m_nUsed, pData, n);
        m_nUsed += n;
    }
    return bOk;
}

bool CDlgTemplateBuffer::AppendWord(WORD w)
{
    BYTE bytes[2];
    PutWord(bytes, w);
    return Append(bytes, 2);
}

bool CDlgTemplateBuffer::AppendText(LPCWSTR psz)
{
    // UTF-16 little-endian, terminator included.
    do {
        if (!AppendWord(static_cast<WORD>(*psz)))
            return false;
    } while (*psz++ != 0);
    return true;
}

void CDlgTemplateBuffer::WriteHeader(LPCWSTR pszTitle, DWORD dwStyle, short x, short y, short cx, short cy,
                                     LPCWSTR pszFace, WORD wPointSize)
{
    if (m_pData == NULL)
        return;
    // This style bit tells a reader of the template to expect the point size and face name
    // appended below.
    if (pszFace != NULL)
        dwStyle |= DS_SETFONT;
    PutDword(m_pData + 0, dwStyle);
    PutDword(m_pData + 4, 0);
    PutWord(m_pData + 8, 0);
    PutWord(m_pData + 10, static_cast<WORD>(x));
    PutWord(m_pData + 12, static_cast<WORD>(y));
    PutWord(m_pData + 14, static_cast<WORD>(cx));
    PutWord(m_pData + 16, static_cast<WORD>(cy));

    AppendWord(0);  // no menu
    AppendWord(0);  // the standard dialog class
    AppendText(pszTitle != NULL ? pszTitle : u"");
    if (pszFace != NULL) {
        AppendWord(wPointSize);
        AppendText(pszFace);
    }
}
