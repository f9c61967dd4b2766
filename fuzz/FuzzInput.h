// FuzzInput: reads typed values off the front of a fuzzer's byte string; past the end every read
// gives zeros, so a target never needs to check lengths itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "locale/LocaleSelect.h"

namespace qvfuzz {

class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    size_t Remaining() const { return m_size - m_pos; }

    template <typename T>
    T Take() {
        T v{};
        size_t n = sizeof(T) < Remaining() ? sizeof(T) : Remaining();
        std::memcpy(&v, m_data + m_pos, n);
        m_pos += n;
        return v;
    }

    // Up to maxUnits UTF-16 units, stopping after a 0 unit (not included).
    std::u16string Text(size_t maxUnits) {
        std::u16string s;
        while (s.size() < maxUnits && Remaining() >= 2) {
            char16_t c = Take<char16_t>();
            if (c == 0) break;
            s += c;
        }
        return s;
    }

    // Every byte left, as UTF-16 units (an odd last byte dropped).
    std::u16string RestAsText() {
        std::u16string s;
        while (Remaining() >= 2) s += Take<char16_t>();
        m_pos = m_size;
        return s;
    }

    std::string RestAsBytes() {
        std::string s(reinterpret_cast<const char*>(m_data + m_pos), Remaining());
        m_pos = m_size;
        return s;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

// Selects the locales named by QV_FUZZ_LOCALE (default en-US) once per process: the date-name and
// display-resolution caches are filled once per process, so a run keeps one locale.
inline void SelectFuzzLocale() {
    const char* name = std::getenv("QV_FUZZ_LOCALE");
    if (!plat::locale::SelectLocales(name && *name ? name : "en-US", nullptr)) std::abort();
}

// A check that holds for every input; a failure aborts so the fuzzer keeps the input.
#define FUZZ_CHECK(cond)                                                                           \
    do {                                                                                           \
        if (!(cond)) {                                                                             \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond);          \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)

}  // namespace qvfuzz
