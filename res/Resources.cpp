// The resource script of Quorvex, written as tables and turned into the standard binary layouts.
#include "res/Resources.h"

#include <iterator>
#include <string>

#include "controls/commctrl.h"
#include "res/AppIcon.h"
#include "res/AppIconImages.h"
#include "res/ResourceBytes.h"
#include "res/resource.h"
#include "shell/aygshell.h"
#include "win/resources.h"
#include "win/winuser.h"

namespace {

// ---------------------------------------------------------------------------------------------
// STRINGTABLE
// ---------------------------------------------------------------------------------------------
struct StringEntry {
    // Used by two tables: in kStrings the id picks the string block, while kVersionStrings leaves
    // it 0 and uses only the text.
    UINT id;
    const char16_t* text;
};

// In the entries with a newline, MFC takes the part before it as the status bar prompt and the
// part after it as the tooltip. Order is free, because BuildStringBlock looks strings up by id;
// with a duplicate id the later entry would win.
const StringEntry kStrings[] = {
    {IDR_MAINFRAME, u"Quorvex"},
    {IDS_NEW, u"New"},
    {IDS_MENU, u"Menu"},
    {AFX_IDS_APP_TITLE, u"Quorvex"},
    {AFX_IDS_IDLEMESSAGE, u"Ready"},
    {ID_EDIT_COPY, u"Copy the selection and put it on the Clipboard\nCopy"},
    {ID_EDIT_CUT, u"Cut the selection and put it on the Clipboard\nCut"},
    {ID_EDIT_PASTE, u"Insert Clipboard contents\nPaste"},
    {ID_EDIT_UNDO, u"Undo the last action\nUndo"},
    {ID_INDICATOR_EXT, u"EXT"},
    {ID_INDICATOR_CAPS, u"CAP"},
    {ID_INDICATOR_NUM, u"NUM"},
    {ID_INDICATOR_SCRL, u"SCRL"},
    {ID_INDICATOR_OVR, u"OVR"},
    {ID_INDICATOR_REC, u"REC"},
};

// ---------------------------------------------------------------------------------------------
// MENU 128
//   POPUP "Menu" { MENUITEM "Show Form", 32771; MENUITEM SEPARATOR; MENUITEM "Exit", 32772 }
// ---------------------------------------------------------------------------------------------
struct MenuEntry {
    const char16_t* text;  // null for a separator
    WORD id;
};

const char16_t kPopupText[] = u"Menu";
// The last entry gets the end flag in BuildMenuTemplate, so new items can be added without
// touching the flags.
const MenuEntry kMenuItems[] = {{u"Show Form", ID_SHOWFORM}, {nullptr, 0}, {u"Exit", ID_EXIT}};

// ---------------------------------------------------------------------------------------------
// ACCELERATORS 128: Ctrl+N, Ctrl+Z, Ctrl+X, Ctrl+C, Ctrl+V
// ---------------------------------------------------------------------------------------------
struct AccelEntry {
    // A virtual key code, which for a letter equals its upper-case character; a lower-case letter
    // here would name a different key.
    WORD key;
    WORD cmd;
};

const AccelEntry kAccelerators[] = {
    {'N', ID_FILE_NEW}, {'Z', ID_EDIT_UNDO}, {'X', ID_EDIT_CUT}, {'C', ID_EDIT_COPY}, {'V', ID_EDIT_PASTE}};

// ---------------------------------------------------------------------------------------------
// SHMENUBAR 128: menu 128, two keys
// ---------------------------------------------------------------------------------------------
struct SoftKey {
    WORD command;
    WORD state;
    WORD style;
    WORD label;
    // Zero-based index of the popup in menu 128 that the key opens, or NOMENU for a key that only
    // sends its command.
    WORD subMenu;
};

// The first key sends ID_FILE_NEW directly; the second drops down popup 0, the one
// BuildMenuTemplate writes. The labels are string ids, so both must stay in kStrings.
const SoftKey kSoftKeys[] = {
    {ID_FILE_NEW, TBSTATE_ENABLED, TBSTYLE_AUTOSIZE, IDS_NEW, NOMENU},
    {IDM_MENU, TBSTATE_ENABLED, TBSTYLE_DROPDOWN | TBSTYLE_AUTOSIZE, IDS_MENU, 0},
};

// ---------------------------------------------------------------------------------------------
// DIALOGs
// ---------------------------------------------------------------------------------------------
struct DialogControl {
    WORD classAtom;            // 0x0082 static, or 0 with className
    const char16_t* className;
    // Null and empty differ: null makes BuildDialogTemplate write iconId as an ordinal title,
    // while u"" writes an empty string.
    const char16_t* text;      // null with iconId
    WORD iconId;
    WORD id;
    // Position and size in dialog units, which scale with the dialog's font, not in pixels.
    short x, y, cx, cy;
    DWORD style;
};

struct DialogResource {
    WORD id;
    DWORD style;
    DWORD exStyle;
    short cx, cy;
    const char16_t* caption;
    // Point size and face are written for every dialog, so each style must include DS_SETFONT;
    // without that flag a reader would take these bytes for the first control.
    WORD pointSize;
    const char16_t* face;
    const DialogControl* controls;
    size_t count;
};

constexpr WORD kStatic = 0x0082;
constexpr DWORD kText = WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT;

const DialogControl kAbout[] = {
    {kStatic, nullptr, nullptr, IDR_MAINFRAME, IDC_ABOUT_ICON, 12, 12, 21, 20, WS_CHILD | WS_VISIBLE | SS_ICON},
    {kStatic, nullptr, u"Quorvex Version 1.0", 0, IDC_ABOUT_VERSION, 12, 36, 70, 8, kText | SS_NOPREFIX},
    {kStatic, nullptr, u"Editable forms", 0, IDC_ABOUT_TEXT, 12, 48, 66, 8, kText},
};

// Same controls and ids as kAbout, with the text to the right of the icon instead of below it, so
// code that addresses them by id works with either layout.
const DialogControl kAboutWide[] = {
    {kStatic, nullptr, nullptr, IDR_MAINFRAME, IDC_ABOUT_ICON, 12, 12, 21, 20, WS_CHILD | WS_VISIBLE | SS_ICON},
    {kStatic, nullptr, u"Quorvex Version 1.0", 0, IDC_ABOUT_VERSION, 48, 12, 66, 8, kText | SS_NOPREFIX},
    {kStatic, nullptr, u"Editable forms", 0, IDC_ABOUT_TEXT, 48, 24, 66, 8, kText},
};

const DialogControl kForm[] = {
    {0, WC_LISTVIEWW, u"", 0, IDC_ITEMLIST, 0, 0, 185, 89,
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_ALIGNLEFT | LVS_NOCOLUMNHEADER},
};

constexpr DWORD kAboutStyle = WS_POPUP | WS_CAPTION | DS_SETFONT | DS_FIXEDSYS;

const DialogResource kDialogs[] = {
    {IDD_ABOUTBOX, kAboutStyle, WS_EX_CAPTIONOKBTN, 156, 129, u"About Quorvex", 8, u"MS Shell Dlg", kAbout,
     std::size(kAbout)},
    {IDD_ABOUTBOX_WIDE, kAboutStyle, WS_EX_CAPTIONOKBTN, 210, 129, u"About Quorvex", 8, u"MS Shell Dlg",
     kAboutWide, std::size(kAboutWide)},
    {IDD_FORM, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT, 0, 186, 90, u"Dialog", 8, u"Tahoma", kForm,
     std::size(kForm)},
};

// ---------------------------------------------------------------------------------------------
// VERSIONINFO 1: 1.0.0.1, US English, code page 1252
// ---------------------------------------------------------------------------------------------
const StringEntry kVersionStrings[] = {
    {0, u"CompanyName"}, {0, u"FileDescription"}, {0, u"FileVersion"},   {0, u"InternalName"},
    {0, u"LegalCopyright"}, {0, u"OriginalFilename"}, {0, u"ProductName"}, {0, u"ProductVersion"},
};
// Parallel to kVersionStrings: the value at index i belongs to the key at index i, so both arrays
// must change together.
const char16_t* const kVersionValues[] = {u"Quorvex",   u"Quorvex form demo", u"1, 0, 0, 1",  u"Quorvex",
                                          u"(C) 2005",  u"Quorvex.exe",       u"Quorvex",     u"1, 0, 0, 1"};

// One version block: length, value length, type, key, padding, value, padding, children.
void VersionBlock(CResourceBytes& out, const std::u16string& key, const void* value, WORD valueLength,
                  WORD type, const std::vector<std::vector<BYTE>>& children) {
    // Built in its own buffer so that offsets count from the block's start. Padding inside stays
    // valid in the parent because the finished block is always placed on a 4-byte boundary.
    CResourceBytes b;
    b.Word(0).Word(valueLength).Word(type).String(key).AlignDword();
    // The length counts UTF-16 characters, terminator included, for text (type 1) but bytes for
    // binary data (type 0), hence the doubling.
    if (value) b.Bytes(value, type == 1 ? size_t(valueLength) * 2 : valueLength);
    for (const auto& c : children) b.AlignDword().Bytes(c.data(), c.size());
    // The length is known only now and leaves out padding after the block. For FileVersion: 6
    // header bytes and 24 of key make 30, padded to 32, plus 22 of value gives 54; the parent then
    // starts the next child at 56.
    b.PatchWord(0, (WORD)b.Size());
    out.AlignDword().Bytes(b.Data().data(), b.Size());
}

// Returns one block as bytes, so a tree is built from the leaves up: children first, then passed
// to their parent.
std::vector<BYTE> Block(const std::u16string& key, const void* value, WORD valueLength, WORD type,
                        const std::vector<std::vector<BYTE>>& children = {}) {
    CResourceBytes b;
    VersionBlock(b, key, value, valueLength, type, children);
    return b.Data();
}

void Register(LPCWSTR type, LPCWSTR name, const std::vector<BYTE>& data) {
    plat::win::RegisterResource(type, name, data.data(), data.size());
}

}  // namespace

// Builds the block holding ids (block - 1) * 16 to (block - 1) * 16 + 15; block numbers start at
// 1. Position alone identifies a string, so all sixteen slots must be written, and a block without
// any strings comes out as 32 zero bytes.
std::vector<BYTE> BuildStringBlock(UINT block) {
    // Sixteen counted strings; absent ones have length 0.
    CResourceBytes b;
    for (UINT i = 0; i < 16; ++i) {
        UINT id = (block - 1) * 16 + i;
        const char16_t* text = nullptr;
        for (const StringEntry& s : kStrings)
            if (s.id == id) text = s.text;
        std::u16string t = text ? text : u"";
        // The count replaces a terminator, so the characters are written one by one instead of
        // through String, which would add a zero.
        b.Word((WORD)t.size());
        for (char16_t c : t) b.Word((WORD)c);
    }
    return b.Data();
}

std::vector<BYTE> BuildMenuTemplate() {
    CResourceBytes b;
    b.Word(0).Word(0);  // version, header size
    // A popup entry has no id word, only flags and text. MF_END marks it as the last entry of the
    // menu bar; the entries that follow are its own items.
    b.Word(MF_POPUP | MF_END).String(kPopupText);
    for (size_t i = 0; i < std::size(kMenuItems); ++i) {
        // MF_END on the last item closes the popup; without it a reader would run on past the
        // data.
        WORD flags = i + 1 == std::size(kMenuItems) ? MF_END : 0;
        const MenuEntry& e = kMenuItems[i];
        // A separator comes out as flags 0, id 0 and an empty string, which is how the menu
        // template format expresses one.
        b.Word(flags).Word(e.id).String(e.text ? e.text : u"");
    }
    return b.Data();
}

std::vector<BYTE> BuildAcceleratorTable() {
    CResourceBytes b;
    for (size_t i = 0; i < std::size(kAccelerators); ++i) {
        // 0x80 marks the last entry, as the table carries no count. The final zero word below pads
        // each entry to 8 bytes, so five entries take 40.
        WORD flags = FVIRTKEY | FCONTROL | (i + 1 == std::size(kAccelerators) ? 0x80 : 0);
        b.Word(flags).Word(kAccelerators[i].key).Word(kAccelerators[i].cmd).Word(0);
    }
    return b.Data();
}

// Writes the menu id and key count, then seven words per key: 4 + 2 * 14 = 32 bytes. The layout
// has no end mark, so the count must match the entries.
std::vector<BYTE> BuildSoftKeyBar() {
    CResourceBytes b;
    b.Word(IDR_MAINFRAME).Word((WORD)std::size(kSoftKeys));
    for (const SoftKey& k : kSoftKeys)
        b.Word((WORD)I_IMAGENONE).Word(k.command).Word(k.state).Word(k.style).Word(k.label).Word(0).Word(k.subMenu);
    return b.Data();
}

// Turns the table entry with this id into a dialog template, or returns an empty vector when no
// entry has it.
std::vector<BYTE> BuildDialogTemplate(UINT id) {
    for (const DialogResource& d : kDialogs) {
        if (d.id != id) continue;
        CResourceBytes b;
        b.Dword(d.style).Dword(d.exStyle).Word((WORD)d.count).Word(0).Word(0).Word((WORD)d.cx).Word((WORD)d.cy);
        b.Word(0).Word(0).String(d.caption);  // no menu, the standard class
        b.Word(d.pointSize).String(d.face);
        for (size_t i = 0; i < d.count; ++i) {
            const DialogControl& c = d.controls[i];
            // Each control must start on a 4-byte boundary. In the about box the header and its
            // strings end at byte 78, so the first control starts at 80.
            b.AlignDword();
            b.Dword(c.style).Dword(0).Word((WORD)c.x).Word((WORD)c.y).Word((WORD)c.cx).Word((WORD)c.cy).Word(c.id);
            // A predefined class goes in as 0xFFFF and its atom; others, such as the list view, go
            // in by name and need className set.
            if (c.classAtom)
                b.Ordinal(c.classAtom);
            else
                b.String(c.className);
            if (c.text)
                b.String(c.text);
            else
                b.Ordinal(c.iconId);
            b.Word(0);  // no creation data
        }
        return b.Data();
    }
    return {};
}

// ICON 128: three sizes in three colour depths, images 1..9, drawn when the program was built.
std::vector<BYTE> BuildIconGroup() {
    // Six header bytes (reserved, type 1 for icons, image count 9), then 14 bytes per image.
    CResourceBytes b;
    b.Word(0).Word(1).Word((WORD)(std::size(kAppIconSizes) * std::size(kAppIconDepths)));
    WORD image = 1;
    for (int size : kAppIconSizes)
        for (int depth : kAppIconDepths) {
            size_t bytes = AppIconImageBytes(size, depth).size;
            // The colour count is a single byte, so 256 colours or more are given as 0 and only
            // the 4-bit images state 16.
            b.Byte((BYTE)size).Byte((BYTE)size).Byte(depth == 4 ? 16 : 0).Byte(0);
            // The numbers follow the loop order: 48 pixels at 4 bits is image 1, 32 at 4 bits is 4
            // and 16 at 24 bits is 9. RegisterAppResources must walk sizes and depths in the same
            // order, or entries would point to the wrong pictures.
            b.Word(1).Word((WORD)depth).Dword((DWORD)bytes).Word(image++);
        }
    return b.Data();
}

std::vector<BYTE> BuildVersionInfo() {
    // VS_FIXEDFILEINFO: signature, structure version, file and product version 1.0.0.1, flags,
    // OS (Windows CE), type application.
    const DWORD fixed[13] = {0xFEEF04BD, 0x00010000, 0x00010000, 0x00000001, 0x00010000, 0x00000001, 0x3F,
                             0,          0x00050004, 1,          0,          0,          0};
    std::vector<std::vector<BYTE>> strings;
    for (size_t i = 0; i < std::size(kVersionStrings); ++i) {
        std::u16string v = kVersionValues[i];
        // The length includes the terminating zero, so "1, 0, 0, 1" is passed as 11 characters.
        strings.push_back(Block(kVersionStrings[i].text, v.c_str(), (WORD)(v.size() + 1), 1));
    }
    // The key is language and code page in hexadecimal: 0409 for US English and 04E4, which is
    // 1252. It must agree with the translation pair below, from which readers form the key to look
    // up.
    std::vector<BYTE> table = Block(u"040904E4", nullptr, 0, 1, strings);
    std::vector<BYTE> stringInfo = Block(u"StringFileInfo", nullptr, 0, 1, {table});
    const WORD translation[2] = {0x0409, 1252};
    std::vector<BYTE> var = Block(u"Translation", translation, 4, 0);
    std::vector<BYTE> varInfo = Block(u"VarFileInfo", nullptr, 0, 1, {var});
    return Block(u"VS_VERSION_INFO", fixed, sizeof(fixed), 0, {stringInfo, varInfo});
}

// Registers each resource under the type and id by which the program looks it up. Menu,
// accelerators, soft keys and icon group share id IDR_MAINFRAME and are told apart by type.
void RegisterAppResources() {
    for (const StringEntry& s : kStrings) {
        // Inverse of the id formula in BuildStringBlock: id 128 gives block 9, whose slot 0 is (9
        // - 1) * 16 = 128. Strings sharing a block yield the same bytes each time.
        UINT block = s.id / 16 + 1;
        Register(RT_STRING, MAKEINTRESOURCE(block), BuildStringBlock(block));
    }
    Register(RT_MENU, MAKEINTRESOURCE(IDR_MAINFRAME), BuildMenuTemplate());
    Register(RT_ACCELERATOR, MAKEINTRESOURCE(IDR_MAINFRAME), BuildAcceleratorTable());
    Register(RT_RCDATA, MAKEINTRESOURCE(IDR_MAINFRAME), BuildSoftKeyBar());
    for (const DialogResource& d : kDialogs) Register(RT_DIALOG, MAKEINTRESOURCE(d.id), BuildDialogTemplate(d.id));
    Register(RT_GROUP_ICON, MAKEINTRESOURCE(IDR_MAINFRAME), BuildIconGroup());
    WORD image = 1;
    for (int size : kAppIconSizes)
        for (int depth : kAppIconDepths) {
            // The image is already a pointer and a size, not a vector, so it goes to
            // RegisterResource directly.
            AppIconBytes icon = AppIconImageBytes(size, depth);
            plat::win::RegisterResource(RT_ICON, MAKEINTRESOURCE(image++), icon.data, icon.size);
        }
    // On Windows Mobile this CEUX resource with value 1 declares that the program handles
    // high-resolution screens itself, so the system does not scale it up by pixel doubling.
    const WORD hiResAware = 1;
    plat::win::RegisterResource(u"CEUX", u"HI_RES_AWARE", &hiResAware, sizeof(hiResAware));
    Register(RT_VERSION, MAKEINTRESOURCE(1), BuildVersionInfo());
}
