// Resource blocks: the resource module registers its data here; FindResourceW, LoadStringW,
// LoadAcceleratorsW and friends look them up.
#pragma once

#include <cstddef>

#include "win/winuser.h"

namespace plat::win {

// Registers one resource (copied): type and name are integer ids (MAKEINTRESOURCE) or strings.
// String tables use the standard layout: RT_STRING block (id / 16 + 1) holding 16 length-prefixed
// UTF-16 strings; accelerator tables are 8-byte entries (WORD flags, WORD key, WORD cmd, WORD pad)
// with 0x80 in the flags of the last entry. Registering the same type and name again replaces it.
void RegisterResource(LPCWSTR type, LPCWSTR name, const void* data, size_t size);

// Removes every registered resource (tests).
void ClearResources();

}  // namespace plat::win
