// CString: the class library's reference-counted UTF-16 string (copies share, writes copy).
#pragma once

#include "base/wintypes.h"

class CString {
public:
    CString();
    CString(const CString& other);
    CString(CString&& other) noexcept;
    CString(LPCWSTR psz);  // null gives the empty string
    CString(LPCWSTR pch, int nLength);
    CString(WCHAR ch, int nRepeat = 1);
    ~CString();

    CString& operator=(const CString& other);
    CString& operator=(CString&& other) noexcept;
    CString& operator=(LPCWSTR psz);
    CString& operator=(WCHAR ch);

    int GetLength() const;
    BOOL IsEmpty() const;
    void Empty();
    operator LPCWSTR() const;
    LPCWSTR GetString() const { return *this; }
    WCHAR GetAt(int nIndex) const;
    WCHAR operator[](int nIndex) const { return GetAt(nIndex); }
    void SetAt(int nIndex, WCHAR ch);

    CString& operator+=(const CString& s);
    CString& operator+=(LPCWSTR psz);
    CString& operator+=(WCHAR ch);
    friend CString operator+(const CString& a, const CString& b);
    friend CString operator+(const CString& a, LPCWSTR b);
    friend CString operator+(LPCWSTR a, const CString& b);
    friend CString operator+(const CString& a, WCHAR b);

    int Compare(LPCWSTR psz) const;  // <0, 0, >0 by UTF-16 code units
    int CompareNoCase(LPCWSTR psz) const;
    friend bool operator==(const CString& a, const CString& b) { return a.Compare(b) == 0; }
    friend bool operator==(const CString& a, LPCWSTR b) { return a.Compare(b) == 0; }
    friend bool operator==(LPCWSTR a, const CString& b) { return b.Compare(a) == 0; }
    friend bool operator!=(const CString& a, const CString& b) { return a.Compare(b) != 0; }
    friend bool operator!=(const CString& a, LPCWSTR b) { return a.Compare(b) != 0; }
    friend bool operator!=(LPCWSTR a, const CString& b) { return b.Compare(a) != 0; }
    friend bool operator<(const CString& a, const CString& b) { return a.Compare(b) < 0; }
    friend bool operator<(const CString& a, LPCWSTR b) { return a.Compare(b) < 0; }

    int Find(WCHAR ch, int nStart = 0) const;
    int Find(LPCWSTR psz, int nStart = 0) const;
    CString Left(int nCount) const;
    CString Mid(int nFirst, int nCount = -1) const;
    CString Right(int nCount) const;

    // Loads string nID of the resource module; FALSE (and the string unchanged) when it is missing.
    BOOL LoadString(UINT nID);

    // Direct buffer access: GetBuffer gives a private writable buffer of at least nMinLength
    // characters plus a terminator; ReleaseBuffer fixes the length (-1: up to the first zero).
    LPWSTR GetBuffer(int nMinLength = 0);
    LPWSTR GetBufferSetLength(int nLength);
    void ReleaseBuffer(int nNewLength = -1);

    // printf-style formatting through wsprintfW-like directives (%d %u %x %s %c %ls %%, widths).
    void Format(LPCWSTR pszFormat, ...);

    // Number of strings sharing this buffer (1 for a private buffer, 0 for the shared empty one).
    int GetRefCount() const;

    struct Data;  // the shared block (opaque)

private:
    Data* m_pData;

    static Data* Allocate(int nCapacity);
    static void Release(Data* p);
    void AssignCopy(LPCWSTR pch, int nLength);
    void AppendRaw(LPCWSTR pch, int nLength);
    void MakeUnique(int nMinCapacity);
};
