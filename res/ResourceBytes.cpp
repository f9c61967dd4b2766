// CResourceBytes.
#include "res/ResourceBytes.h"

#include <cstring>

// Appends to one growing byte vector and returns the object so that calls chain; Word and Dword
// break down to this method low half first, which fixes the byte order, while Bytes copies memory
// as it stands.
CResourceBytes& CResourceBytes::Byte(BYTE b) {
    m_bytes.push_back(b);
    return *this;
}

CResourceBytes& CResourceBytes::Word(WORD w) { return Byte(LOBYTE(w)).Byte(HIBYTE(w)); }

CResourceBytes& CResourceBytes::Dword(DWORD d) { return Word(LOWORD(d)).Word(HIWORD(d)); }

CResourceBytes& CResourceBytes::String(const std::u16string& s) {
    for (char16_t c : s) Word((WORD)c);
    return Word(0);
}

CResourceBytes& CResourceBytes::Ordinal(WORD id) { return Word(0xFFFF).Word(id); }

CResourceBytes& CResourceBytes::Bytes(const void* data, size_t n) {
    const BYTE* p = static_cast<const BYTE*>(data);
    m_bytes.insert(m_bytes.end(), p, p + n);
    return *this;
}

CResourceBytes& CResourceBytes::AlignDword() {
    while (m_bytes.size() % 4) m_bytes.push_back(0);
    return *this;
}

// Both bytes must already have been written, since indexing does not grow the vector.
void CResourceBytes::PatchWord(size_t at, WORD w) {
    m_bytes[at] = LOBYTE(w);
    m_bytes[at + 1] = HIBYTE(w);
}
