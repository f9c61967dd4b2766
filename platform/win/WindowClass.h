// WindowClass: a registered window class (its WNDCLASSW data, atom and class extra bytes).
#pragma once

#include <string>
#include <vector>

#include "win/winuser.h"

namespace plat::win {

class WindowClass {
public:
    WindowClass(const WNDCLASSW& wc, ATOM atom);

    const std::u16string& name() const { return name_; }
    ATOM atom() const { return atom_; }
    WNDCLASSW& info() { return info_; }  // lpszClassName/lpszMenuName point into this object
    std::vector<unsigned char>& extra() { return extra_; }

    // Finds a class by name (case-insensitive) or by atom (MAKEINTATOM); null when unknown.
    static WindowClass* Find(LPCWSTR nameOrAtom);

private:
    std::u16string name_;
    std::u16string menuName_;
    ATOM atom_;
    WNDCLASSW info_;
    std::vector<unsigned char> extra_;
};

}  // namespace plat::win
