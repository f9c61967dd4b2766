// CResourceBytes: a little-endian byte writer for resources in their standard binary layouts.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "base/wintypes.h"

class CResourceBytes {
public:
    CResourceBytes& Byte(BYTE b);
    CResourceBytes& Word(WORD w);
    CResourceBytes& Dword(DWORD d);
    // A zero-terminated UTF-16 string.
    CResourceBytes& String(const std::u16string& s);
    // Name-or-ordinal field: 0xFFFF then the ordinal.
    CResourceBytes& Ordinal(WORD id);
    CResourceBytes& Bytes(const void* data, size_t n);
    // Pads with zeros to a multiple of 4 bytes from the start.
    CResourceBytes& AlignDword();
    // Overwrites a WORD written earlier (lengths known only later).
    void PatchWord(size_t at, WORD w);

    size_t Size() const { return m_bytes.size(); }
    const std::vector<BYTE>& Data() const { return m_bytes; }

private:
    std::vector<BYTE> m_bytes;
};
