// Reference-counted UTF-16 string: one heap block holds the count, length, capacity and text.
#include "afx/CString.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <new>

#include "afx/MemoryException.h"
#include "afx/WinApp.h"
#include "locale/wsprintf.h"
#include "win/winuser.h"

struct CString::Data {
    int nRefs;  // -1 marks the shared empty string, which is never freed
    int nLength;
    int nCapacity;  // characters, terminator not counted
    int nBlock;     // characters the block has room for (at least nCapacity)
    WCHAR* Chars() { return reinterpret_cast<WCHAR*>(this + 1); }
};

namespace {

int Length(LPCWSTR psz) {
    int n = 0;
    if (psz)
        while (psz[n]) ++n;
    return n;
}

}  // namespace

// The shared empty string: a static block, reference count -1.
static struct {
    CString::Data header{-1, 0, 0, 0};
    WCHAR text[1] = {0};
} g_emptyString;

static CString::Data* EmptyData() { return &g_emptyString.header; }

namespace {

// Blocks for up to kSmallBlock characters all have room for kSmallBlock, and a freed one is kept for
// the next short string of the same thread (up to kKeptBlocks): painting a list makes and frees a few
// short strings per cell, and the heap costs more than the copy. Kept blocks are plain memory of this
// module; what a string shows depends on its length and capacity only.
constexpr int kSmallBlock = 27;  // with the header, 64 bytes
constexpr int kKeptBlocks = 32;
struct KeptBlocks {
    void* blocks[kKeptBlocks];
    int count;
};
thread_local KeptBlocks t_kept = {};

}  // namespace

CString::Data* CString::Allocate(int nCapacity) {
    if (nCapacity <= 0) return EmptyData();
    const int block = nCapacity <= kSmallBlock ? kSmallBlock : nCapacity;
    KeptBlocks& kept = t_kept;
    void* p = block == kSmallBlock && kept.count ? kept.blocks[--kept.count]
                                                 : std::malloc(sizeof(Data) + (size_t(block) + 1) * sizeof(WCHAR));
    if (!p) AfxThrowMemoryException();
    Data* d = static_cast<Data*>(p);
    d->nRefs = 1;
    d->nLength = 0;
    d->nCapacity = nCapacity;
    d->nBlock = block;
    d->Chars()[0] = 0;
    return d;
}

void CString::Release(Data* p) {
    if (p == EmptyData() || p->nRefs < 0) return;
    if (--p->nRefs != 0) return;
    KeptBlocks& kept = t_kept;
    if (p->nBlock == kSmallBlock && kept.count < kKeptBlocks)
        kept.blocks[kept.count++] = p;
    else
        std::free(p);
}

CString::CString() : m_pData(EmptyData()) {}

CString::CString(const CString& other) : m_pData(other.m_pData) {
    if (m_pData->nRefs >= 0) ++m_pData->nRefs;
}

CString::CString(CString&& other) noexcept : m_pData(other.m_pData) { other.m_pData = EmptyData(); }

CString::CString(LPCWSTR psz) : m_pData(EmptyData()) { AssignCopy(psz, Length(psz)); }

CString::CString(LPCWSTR pch, int nLength) : m_pData(EmptyData()) {
    if (pch && nLength > 0) AssignCopy(pch, nLength);
}

CString::CString(WCHAR ch, int nRepeat) : m_pData(EmptyData()) {
    if (nRepeat <= 0) return;
    m_pData = Allocate(nRepeat);
    for (int i = 0; i < nRepeat; ++i) m_pData->Chars()[i] = ch;
    m_pData->Chars()[nRepeat] = 0;
    m_pData->nLength = nRepeat;
}

CString::~CString() { Release(m_pData); }

CString& CString::operator=(const CString& other) {
    if (m_pData != other.m_pData) {
        Release(m_pData);
        m_pData = other.m_pData;
        if (m_pData->nRefs >= 0) ++m_pData->nRefs;
    }
    return *this;
}

CString& CString::operator=(CString&& other) noexcept {
    if (this != &other) {
        Release(m_pData);
        m_pData = other.m_pData;
        other.m_pData = EmptyData();
    }
    return *this;
}

CString& CString::operator=(LPCWSTR psz) {
    AssignCopy(psz, Length(psz));
    return *this;
}

CString& CString::operator=(WCHAR ch) {
    AssignCopy(&ch, 1);
    return *this;
}

void CString::AssignCopy(LPCWSTR pch, int nLength) {
    // The source may live inside our own buffer; copy before releasing it.
    Data* d = Allocate(nLength);
    if (nLength > 0) {
        std::memcpy(d->Chars(), pch, size_t(nLength) * sizeof(WCHAR));
        d->Chars()[nLength] = 0;
        d->nLength = nLength;
    }
    Release(m_pData);
    m_pData = d;
}

void CString::MakeUnique(int nMinCapacity) {
    if (m_pData->nRefs == 1 && m_pData->nCapacity >= nMinCapacity) return;
    int cap = nMinCapacity;
    if (m_pData->nRefs == 1 && cap < m_pData->nCapacity * 2) cap = m_pData->nCapacity * 2;
    Data* d = Allocate(cap);
    if (d == EmptyData()) {
        Release(m_pData);
        m_pData = d;
        return;
    }
    int n = m_pData->nLength;
    std::memcpy(d->Chars(), m_pData->Chars(), (size_t(n) + 1) * sizeof(WCHAR));
    d->nLength = n;
    Release(m_pData);
    m_pData = d;
}

void CString::AppendRaw(LPCWSTR pch, int nLength) {
    if (nLength <= 0) return;
    int old = m_pData->nLength;
    if (m_pData->nRefs == 1 && old + nLength <= m_pData->nCapacity) {
        std::memmove(m_pData->Chars() + old, pch, size_t(nLength) * sizeof(WCHAR));
    } else {
        // Build the new block first: pch may point into the current one.
        int cap = old + nLength;
        if (m_pData->nRefs == 1 && cap < m_pData->nCapacity * 2) cap = m_pData->nCapacity * 2;
        Data* d = Allocate(cap);
        std::memcpy(d->Chars(), m_pData->Chars(), size_t(old) * sizeof(WCHAR));
        std::memcpy(d->Chars() + old, pch, size_t(nLength) * sizeof(WCHAR));
        Release(m_pData);
        m_pData = d;
    }
    m_pData->nLength = old + nLength;
    m_pData->Chars()[old + nLength] = 0;
}

int CString::GetLength() const { return m_pData->nLength; }
BOOL CString::IsEmpty() const { return m_pData->nLength == 0; }

void CString::Empty() {
    Release(m_pData);
    m_pData = EmptyData();
}

CString::operator LPCWSTR() const { return m_pData->Chars(); }

WCHAR CString::GetAt(int nIndex) const {
    if (nIndex < 0 || nIndex >= m_pData->nLength) return 0;
    return m_pData->Chars()[nIndex];
}

void CString::SetAt(int nIndex, WCHAR ch) {
    if (nIndex < 0 || nIndex >= m_pData->nLength) return;
    MakeUnique(m_pData->nLength);
    m_pData->Chars()[nIndex] = ch;
}

CString& CString::operator+=(const CString& s) {
    if (IsEmpty()) return *this = s;
    AppendRaw(s.m_pData->Chars(), s.m_pData->nLength);
    return *this;
}

CString& CString::operator+=(LPCWSTR psz) {
    AppendRaw(psz, Length(psz));
    return *this;
}

CString& CString::operator+=(WCHAR ch) {
    AppendRaw(&ch, 1);
    return *this;
}

namespace {

// a followed by b, as a new string.
template <class A, class B>
CString Concat(const A& a, const B& b) {
    CString r(a);
    r += b;
    return r;
}

// Compares the texts code unit by code unit after fold; a null b is the empty text.
template <class Fold>
int CompareFolded(LPCWSTR a, LPCWSTR b, Fold fold) {
    if (!b) b = u"";
    while (*a && fold(*a) == fold(*b)) ++a, ++b;
    return fold(*a) - fold(*b);
}

}  // namespace

CString operator+(const CString& a, const CString& b) { return Concat(a, b); }
CString operator+(const CString& a, LPCWSTR b) { return Concat(a, b); }
CString operator+(LPCWSTR a, const CString& b) { return Concat(a, b); }
CString operator+(const CString& a, WCHAR b) { return Concat(a, b); }

int CString::Compare(LPCWSTR psz) const {
    return CompareFolded(m_pData->Chars(), psz, [](WCHAR c) -> int { return c; });
}

int CString::CompareNoCase(LPCWSTR psz) const {
    return CompareFolded(m_pData->Chars(), psz,
                         [](WCHAR c) -> int { return (c >= u'A' && c <= u'Z') ? c - u'A' + u'a' : c; });
}

int CString::Find(WCHAR ch, int nStart) const {
    for (int i = nStart < 0 ? 0 : nStart; i < m_pData->nLength; ++i)
        if (m_pData->Chars()[i] == ch) return i;
    return -1;
}

int CString::Find(LPCWSTR psz, int nStart) const {
    int n = Length(psz);
    if (n == 0) return nStart <= m_pData->nLength ? (nStart < 0 ? 0 : nStart) : -1;
    for (int i = nStart < 0 ? 0 : nStart; i + n <= m_pData->nLength; ++i)
        if (std::memcmp(m_pData->Chars() + i, psz, size_t(n) * sizeof(WCHAR)) == 0) return i;
    return -1;
}

CString CString::Mid(int nFirst, int nCount) const {
    int len = m_pData->nLength;
    if (nFirst < 0) nFirst = 0;
    if (nFirst > len) nFirst = len;
    if (nCount < 0 || nFirst + nCount > len) nCount = len - nFirst;
    if (nFirst == 0 && nCount == len) return *this;
    return CString(m_pData->Chars() + nFirst, nCount);
}

CString CString::Left(int nCount) const { return Mid(0, nCount < 0 ? 0 : nCount); }

CString CString::Right(int nCount) const {
    int len = m_pData->nLength;
    if (nCount < 0) nCount = 0;
    if (nCount > len) nCount = len;
    return Mid(len - nCount, nCount);
}

BOOL CString::LoadString(UINT nID) {
    // LoadStringW with a zero capacity gives a read-only pointer to the resource text.
    LPCWSTR p = nullptr;
    int n = ::LoadStringW(AfxGetResourceHandle(), nID, reinterpret_cast<LPWSTR>(&p), 0);
    if (n > 0 && p) {
        AssignCopy(p, n);
        return TRUE;
    }
    WCHAR buf[1024];
    n = ::LoadStringW(AfxGetResourceHandle(), nID, buf, 1024);
    if (n <= 0) return FALSE;
    AssignCopy(buf, n);
    return TRUE;
}

LPWSTR CString::GetBuffer(int nMinLength) {
    if (nMinLength < m_pData->nLength) nMinLength = m_pData->nLength;
    if (nMinLength == 0) nMinLength = 1;  // a writable block, never the shared empty one
    MakeUnique(nMinLength);
    return m_pData->Chars();
}

LPWSTR CString::GetBufferSetLength(int nLength) {
    LPWSTR p = GetBuffer(nLength);
    m_pData->nLength = nLength;
    p[nLength] = 0;
    return p;
}

void CString::ReleaseBuffer(int nNewLength) {
    if (m_pData->nRefs < 0) return;
    if (nNewLength < 0) {
        nNewLength = 0;
        while (nNewLength < m_pData->nCapacity && m_pData->Chars()[nNewLength]) ++nNewLength;
    }
    if (nNewLength > m_pData->nCapacity) nNewLength = m_pData->nCapacity;
    m_pData->nLength = nNewLength;
    m_pData->Chars()[nNewLength] = 0;
}

void CString::Format(LPCWSTR pszFormat, ...) {
    WCHAR buf[WSPRINTF_MAX_UNITS];
    va_list args;
    va_start(args, pszFormat);
    int n = wvsprintfW(buf, pszFormat ? pszFormat : u"", args);
    va_end(args);
    AssignCopy(buf, n < 0 ? 0 : n);
}

int CString::GetRefCount() const { return m_pData->nRefs < 0 ? 0 : m_pData->nRefs; }
