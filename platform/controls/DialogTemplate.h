// DialogTemplate: a parsed dialog template (standard binary layout) and dialog-unit conversion.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "win/winuser.h"

namespace plat::controls {

// A name-or-ordinal field of a template: none, a 16-bit ordinal (0xFFFF prefix) or a string.
struct NameOrOrdinal {
    bool present = false;
    bool isOrdinal = false;
    WORD ordinal = 0;
    std::u16string name;
};

struct DialogItemTemplate {
    DWORD style = 0;
    DWORD exStyle = 0;
    short x = 0, y = 0, cx = 0, cy = 0;
    WORD id = 0;
    std::u16string className;  // atoms 0x0080..0x0085 are given as their class names
    NameOrOrdinal title;
    std::vector<BYTE> creationData;
};

class DialogTemplate {
public:
    // Parses the template at data: header, menu, class, title, font (with DS_SETFONT) and the
    // items, each aligned to 4 bytes from the template's start. Returns false for a null pointer
    // or the extended layout.
    bool Parse(const void* data);
    // The same for a template of `size` bytes: false as well when a field would lie past its end.
    bool Parse(const void* data, size_t size);

    DWORD style = 0;
    DWORD exStyle = 0;
    short x = 0, y = 0, cx = 0, cy = 0;
    NameOrOrdinal menu;
    NameOrOrdinal windowClass;
    std::u16string title;
    bool hasFont = false;
    WORD pointSize = 0;
    std::u16string faceName;
    std::vector<DialogItemTemplate> items;
    size_t byteSize = 0;  // bytes the template occupies (through its last item)
};

// The class name of a predefined control atom (0x0080 "Button" ... 0x0085 "ComboBox"), or empty.
std::u16string ClassNameOfAtom(WORD atom);

// Dialog base units of a font: the average width of "A".."Z""a".."z" (rounded) and the height.
SIZE DialogBaseUnits(HFONT font);

// Dialog units to pixels with base units: x * baseX / 4, y * baseY / 8 (rounded).
RECT DialogUnitsToPixels(const RECT& du, SIZE base);

}  // namespace plat::controls
