// Common controls: list view, header, image list, custom draw, date-time picker and month calendar.
#pragma once

#include "base/wintypes.h"
#include "win/winuser.h"
#include "gdi/wingdi.h"

// ---------------------------------------------------------------------------------------------
// Initialisation
// ---------------------------------------------------------------------------------------------

struct INITCOMMONCONTROLSEX {
    // The caller sets this to the size of the structure before passing it.
    DWORD dwSize;
    // One or more ICC_ bits combined with OR.
    DWORD dwICC;
};
typedef INITCOMMONCONTROLSEX* LPINITCOMMONCONTROLSEX;

#define ICC_LISTVIEW_CLASSES 0x00000001
#define ICC_TREEVIEW_CLASSES 0x00000002
#define ICC_BAR_CLASSES 0x00000004
#define ICC_TAB_CLASSES 0x00000008
#define ICC_UPDOWN_CLASS 0x00000010
#define ICC_PROGRESS_CLASS 0x00000020
// Covers the low eight bits and so includes the six classes above. The date controls are 0x100,
// outside this mask, and need ICC_DATE_CLASSES as well.
#define ICC_WIN95_CLASSES 0x000000FF
#define ICC_DATE_CLASSES 0x00000100
#define ICC_USEREX_CLASSES 0x00000200
#define ICC_COOL_CLASSES 0x00000400
#define ICC_STANDARD_CLASSES 0x00004000

// Registers the list view and header classes (and, through the owners' hooks, the other
// common control classes). Safe to call more than once.
void WINAPI InitCommonControls();
BOOL WINAPI InitCommonControlsEx(const INITCOMMONCONTROLSEX* picce);

// ---------------------------------------------------------------------------------------------
// Shared notification codes and records
// ---------------------------------------------------------------------------------------------

#define NM_FIRST (0U - 0U)
// Notification codes count down from zero in unsigned arithmetic, so NM_CLICK is 0xFFFFFFFE.
// Within a range the FIRST name is therefore the numerically larger bound, and a range test has to
// be written with that in mind.
#define NM_LAST (0U - 99U)
#define NM_OUTOFMEMORY (NM_FIRST - 1)
#define NM_CLICK (NM_FIRST - 2)
#define NM_DBLCLK (NM_FIRST - 3)
#define NM_RETURN (NM_FIRST - 4)
#define NM_RCLICK (NM_FIRST - 5)
#define NM_RDBLCLK (NM_FIRST - 6)
#define NM_SETFOCUS (NM_FIRST - 7)
#define NM_KILLFOCUS (NM_FIRST - 8)
#define NM_CUSTOMDRAW (NM_FIRST - 12)

// Each control has its own block of codes, so a parent can tell from the code alone which kind of
// control sent it.
#define LVN_FIRST (0U - 100U)
#define LVN_LAST (0U - 199U)
#define HDN_FIRST (0U - 300U)
#define HDN_LAST (0U - 399U)
#define MCN_FIRST (0U - 750U)
#define MCN_LAST (0U - 759U)
#define DTN_FIRST (0U - 760U)
#define DTN_LAST (0U - 799U)

// Custom draw ---------------------------------------------------------------------------------

#define CDDS_PREPAINT 0x00000001
#define CDDS_POSTPAINT 0x00000002
#define CDDS_PREERASE 0x00000003
#define CDDS_POSTERASE 0x00000004
#define CDDS_ITEM 0x00010000
// An item stage is the plain stage with the item bit added: 0x00010000 | 0x00000001 = 0x00010001.
// Code has to compare the whole value, because testing the CDDS_PREPAINT bit alone also matches
// the item stage.
#define CDDS_ITEMPREPAINT (CDDS_ITEM | CDDS_PREPAINT)
#define CDDS_ITEMPOSTPAINT (CDDS_ITEM | CDDS_POSTPAINT)
#define CDDS_ITEMPREERASE (CDDS_ITEM | CDDS_PREERASE)
#define CDDS_ITEMPOSTERASE (CDDS_ITEM | CDDS_POSTERASE)
// Added to an item stage while a single column is drawn: CDDS_SUBITEM | CDDS_ITEMPREPAINT is
// 0x00030001.
#define CDDS_SUBITEM 0x00020000

// The CDRF_ values are the owner's answer to NM_CUSTOMDRAW. This one is zero, so an owner that
// does not handle the notification and returns 0 gets the standard drawing.
#define CDRF_DODEFAULT 0x00000000
// Returned after the owner has selected another font into the hdc of the record, so that the
// control measures and draws with it.
#define CDRF_NEWFONT 0x00000002
#define CDRF_SKIPDEFAULT 0x00000004
#define CDRF_NOTIFYPOSTPAINT 0x00000010
#define CDRF_NOTIFYITEMDRAW 0x00000020
// Has the same value as CDRF_NOTIFYITEMDRAW. The stage being answered tells them apart: at
// CDDS_PREPAINT it asks for item notifications, at CDDS_ITEMPREPAINT for subitem ones.
#define CDRF_NOTIFYSUBITEMDRAW 0x00000020
#define CDRF_NOTIFYPOSTERASE 0x00000040

#define CDIS_SELECTED 0x0001
#define CDIS_GRAYED 0x0002
#define CDIS_DISABLED 0x0004
#define CDIS_CHECKED 0x0008
#define CDIS_FOCUS 0x0010
#define CDIS_DEFAULT 0x0020
#define CDIS_HOT 0x0040

struct NMCUSTOMDRAW {
    // The header comes first in this and the other notification records, so the lParam of
    // WM_NOTIFY can be read as NMHDR* and cast to the full record once the code is known.
    NMHDR hdr;
    DWORD dwDrawStage;
    HDC hdc;
    RECT rc;
    DWORD_PTR dwItemSpec;  // row index for a list view
    UINT uItemState;       // CDIS_*
    LPARAM lItemlParam;    // the row's item data
};
typedef NMCUSTOMDRAW* LPNMCUSTOMDRAW;

struct NMLVCUSTOMDRAW {
    // As the first member, it lets one pointer serve as NMLVCUSTOMDRAW*, NMCUSTOMDRAW* or NMHDR*.
    // It must stay first.
    NMCUSTOMDRAW nmcd;
    // The owner writes the two colours during the prepaint stages to change how the row or cell is
    // drawn.
    COLORREF clrText;
    COLORREF clrTextBk;
    // Has a meaning only in stages that carry CDDS_SUBITEM.
    int iSubItem;
};
typedef NMLVCUSTOMDRAW* LPNMLVCUSTOMDRAW;

// ---------------------------------------------------------------------------------------------
// Image lists
// ---------------------------------------------------------------------------------------------

struct _IMAGELIST;
// The structure is only declared here, so callers can hold and pass the handle but not look inside
// it.
typedef struct _IMAGELIST* HIMAGELIST;

// A separate bit that may be combined with one of the colour formats below.
#define ILC_MASK 0x0001
#define ILC_COLOR 0x0000
#define ILC_COLORDDB 0x00FE
// From here to ILC_COLOR32 the value is the number of bits per pixel: 0x0018 is 24. They are
// alternatives, not flags to be combined; ILC_COLOR24 already contains the bits of both ILC_COLOR8
// and ILC_COLOR16.
#define ILC_COLOR4 0x0004
#define ILC_COLOR8 0x0008
#define ILC_COLOR16 0x0010
#define ILC_COLOR24 0x0018
#define ILC_COLOR32 0x0020

// cInitial is the number of images to make room for and cGrow the step by which that room is
// extended; neither adds an image.
HIMAGELIST WINAPI ImageList_Create(int cx, int cy, UINT flags, int cInitial, int cGrow);
BOOL WINAPI ImageList_Destroy(HIMAGELIST himl);
int WINAPI ImageList_GetImageCount(HIMAGELIST himl);
BOOL WINAPI ImageList_SetImageCount(HIMAGELIST himl, UINT uNewCount);
BOOL WINAPI ImageList_GetIconSize(HIMAGELIST himl, int* cx, int* cy);
BOOL WINAPI ImageList_SetIconSize(HIMAGELIST himl, int cx, int cy);
// Adding returns the index of the first new image, or -1.
int WINAPI ImageList_Add(HIMAGELIST himl, HBITMAP hbmImage, HBITMAP hbmMask);
// Pixels of the colour crMask become transparent, so no separate mask bitmap is needed.
int WINAPI ImageList_AddMasked(HIMAGELIST himl, HBITMAP hbmImage, COLORREF crMask);
// An index of -1 appends the icon instead of replacing one, which is what ImageList_AddIcon relies
// on.
int WINAPI ImageList_ReplaceIcon(HIMAGELIST himl, int i, HICON hicon);
BOOL WINAPI ImageList_Remove(HIMAGELIST himl, int i);  // i = -1 removes all
#define ImageList_AddIcon(himl, hicon) ImageList_ReplaceIcon(himl, -1, hicon)
#define ImageList_RemoveAll(himl) ImageList_Remove(himl, -1)

// ---------------------------------------------------------------------------------------------
// Header control
// ---------------------------------------------------------------------------------------------

#define WC_HEADERW u"SysHeader32"
#define WC_HEADER WC_HEADERW

// Zero, so it cannot be tested as a bit.
#define HDS_HORZ 0x0000
#define HDS_BUTTONS 0x0002
#define HDS_HIDDEN 0x0008

#define HDI_WIDTH 0x0001
// The same bit as HDI_WIDTH, because both sizes share the one member cxy.
#define HDI_HEIGHT HDI_WIDTH
#define HDI_TEXT 0x0002
#define HDI_FORMAT 0x0004
#define HDI_LPARAM 0x0008
#define HDI_IMAGE 0x0020
#define HDI_ORDER 0x0080

#define HDF_LEFT 0x0000
#define HDF_RIGHT 0x0001
#define HDF_CENTER 0x0002
// The alignment is a two-bit number and not a set of flags. Apply this mask first and compare the
// result, since HDF_LEFT is zero.
#define HDF_JUSTIFYMASK 0x0003
#define HDF_STRING 0x4000

struct HDITEMW {
    // HDI_ bits naming the members that are valid or wanted; the others are ignored.
    UINT mask;
    int cxy;
    LPWSTR pszText;
    HBITMAP hbm;
    // When text is read, the capacity of pszText in characters, terminator included. It has no use
    // when text is set.
    int cchTextMax;
    int fmt;
    LPARAM lParam;
    int iImage;
    int iOrder;
};
typedef HDITEMW* LPHDITEMW;
typedef HDITEMW HDITEM;

#define HDM_FIRST 0x1200
#define HDM_GETITEMCOUNT (HDM_FIRST + 0)
#define HDM_DELETEITEM (HDM_FIRST + 2)
#define HDM_GETITEMRECT (HDM_FIRST + 7)
#define HDM_INSERTITEMW (HDM_FIRST + 10)
#define HDM_GETITEMW (HDM_FIRST + 11)
#define HDM_SETITEMW (HDM_FIRST + 12)
#define HDM_INSERTITEM HDM_INSERTITEMW
#define HDM_GETITEM HDM_GETITEMW
#define HDM_SETITEM HDM_SETITEMW

#define HDN_ITEMCHANGEDW (HDN_FIRST - 21)
// Counted down from the header's block: 0U - 322U.
#define HDN_ITEMCLICKW (HDN_FIRST - 22)
#define HDN_ITEMCHANGED HDN_ITEMCHANGEDW
#define HDN_ITEMCLICK HDN_ITEMCLICKW

struct NMHEADERW {
    NMHDR hdr;
    int iItem;
    int iButton;
    HDITEMW* pitem;
};
typedef NMHEADERW* LPNMHEADERW;
typedef NMHEADERW NMHEADER;

// ---------------------------------------------------------------------------------------------
// List view
// ---------------------------------------------------------------------------------------------

#define WC_LISTVIEWW u"SysListView32"
#define WC_LISTVIEW WC_LISTVIEWW

#define LVS_ICON 0x0000
#define LVS_REPORT 0x0001
#define LVS_SMALLICON 0x0002
#define LVS_LIST 0x0003
// The view is a number in the low two bits. LVS_LIST (3) contains the bits of both LVS_REPORT and
// LVS_SMALLICON, so a style must be masked with this and compared, not tested bit by bit.
#define LVS_TYPEMASK 0x0003
#define LVS_SINGLESEL 0x0004
#define LVS_SHOWSELALWAYS 0x0008
#define LVS_SORTASCENDING 0x0010
#define LVS_SORTDESCENDING 0x0020
#define LVS_SHAREIMAGELISTS 0x0040
#define LVS_NOLABELWRAP 0x0080
#define LVS_AUTOARRANGE 0x0100
#define LVS_EDITLABELS 0x0200
#define LVS_OWNERDRAWFIXED 0x0400
#define LVS_ALIGNTOP 0x0000
#define LVS_ALIGNLEFT 0x0800
#define LVS_ALIGNMASK 0x0c00
// The list keeps only a count of rows, set with LVM_SETITEMCOUNT, and asks its owner for their
// contents through LVN_GETDISPINFO.
#define LVS_OWNERDATA 0x1000
#define LVS_NOSCROLL 0x2000
#define LVS_NOCOLUMNHEADER 0x4000
#define LVS_NOSORTHEADER 0x8000

// The LVS_EX_ bits are not window styles for CreateWindowExW; they are set with
// LVM_SETEXTENDEDLISTVIEWSTYLE.
#define LVS_EX_GRIDLINES 0x00000001
#define LVS_EX_CHECKBOXES 0x00000004
#define LVS_EX_FULLROWSELECT 0x00000020

// The LVIF_ bits go into LVITEMW::mask and say which members the call reads or fills.
#define LVIF_TEXT 0x0001
#define LVIF_IMAGE 0x0002
#define LVIF_PARAM 0x0004
#define LVIF_STATE 0x0008
#define LVIF_INDENT 0x0010
#define LVIF_NORECOMPUTE 0x0800
#define LVIF_DI_SETITEM 0x1000

#define LVIS_FOCUSED 0x0001
#define LVIS_SELECTED 0x0002
#define LVIS_CUT 0x0004
#define LVIS_DROPHILITED 0x0008
#define LVIS_OVERLAYMASK 0x0F00
// The state image is a one-based index kept in bits 12 to 15, not a flag: image 2 is stored as 2
// << 12 = 0x2000, and 0 means none. LVIS_OVERLAYMASK holds an index in bits 8 to 11 in the same
// way.
#define LVIS_STATEIMAGEMASK 0xF000

#define LVNI_ALL 0x0000
#define LVNI_FOCUSED 0x0001
#define LVNI_SELECTED 0x0002
#define LVNI_CUT 0x0004
#define LVNI_DROPHILITED 0x0008
#define LVNI_ABOVE 0x0100
#define LVNI_BELOW 0x0200
#define LVNI_TOLEFT 0x0400
#define LVNI_TORIGHT 0x0800

// The LVIR_ codes travel in the left member of the rectangle passed to LVM_GETITEMRECT;
// ListView_GetItemRect puts them there.
#define LVIR_BOUNDS 0
#define LVIR_ICON 1
#define LVIR_LABEL 2
#define LVIR_SELECTBOUNDS 3

#define LVHT_NOWHERE 0x0001
#define LVHT_ONITEMICON 0x0002
#define LVHT_ONITEMLABEL 0x0004
#define LVHT_ONITEMSTATEICON 0x0008
#define LVHT_ONITEM (LVHT_ONITEMICON | LVHT_ONITEMLABEL | LVHT_ONITEMSTATEICON)
// Has the same value as LVHT_ONITEMSTATEICON, so the bit alone does not tell the two results
// apart.
#define LVHT_ABOVE 0x0008
#define LVHT_BELOW 0x0010
#define LVHT_TORIGHT 0x0020
#define LVHT_TOLEFT 0x0040

#define LVSIL_NORMAL 0
#define LVSIL_SMALL 1
#define LVSIL_STATE 2

#define LVCF_FMT 0x0001
#define LVCF_WIDTH 0x0002
#define LVCF_TEXT 0x0004
#define LVCF_SUBITEM 0x0008
#define LVCF_IMAGE 0x0010
#define LVCF_ORDER 0x0020

#define LVCFMT_LEFT 0x0000
#define LVCFMT_RIGHT 0x0001
#define LVCFMT_CENTER 0x0002
#define LVCFMT_JUSTIFYMASK 0x0003

// The two negative widths are requests to LVM_SETCOLUMNWIDTH, to fit the contents or the header
// text, and not sizes in pixels.
#define LVSCW_AUTOSIZE -1
#define LVSCW_AUTOSIZE_USEHEADER -2

// A marker and not an address: it must be compared before the pointer is followed. It makes the
// list ask its owner for the text through LVN_GETDISPINFO each time it is needed.
#define LPSTR_TEXTCALLBACKW ((LPWSTR)(INT_PTR)-1)
#define LPSTR_TEXTCALLBACK LPSTR_TEXTCALLBACKW
// The same arrangement for the image index in iImage.
#define I_IMAGECALLBACK (-1)

struct LVITEMW {
    UINT mask;
    int iItem;
    int iSubItem;
    UINT state;
    // Only state bits that are also set here are changed or returned, so one bit can be set
    // without disturbing the rest.
    UINT stateMask;
    LPWSTR pszText;
    // Needed only when text is read, as the capacity of pszText in characters.
    int cchTextMax;
    int iImage;
    LPARAM lParam;
    int iIndent;
};
typedef LVITEMW* LPLVITEMW;
typedef LVITEMW LVITEM;
typedef LVITEMW LV_ITEM;
typedef LVITEMW* LPLVITEM;

struct LVCOLUMNW {
    UINT mask;
    int fmt;
    int cx;
    LPWSTR pszText;
    int cchTextMax;
    int iSubItem;
    int iImage;
    int iOrder;
};
typedef LVCOLUMNW* LPLVCOLUMNW;
typedef LVCOLUMNW LVCOLUMN;
typedef LVCOLUMNW LV_COLUMN;
typedef LVCOLUMNW* LPLVCOLUMN;

struct LVHITTESTINFO {
    // The caller fills in pt, in client coordinates; the members after it are the answer.
    POINT pt;
    UINT flags;
    int iItem;
    int iSubItem;
};
typedef LVHITTESTINFO* LPLVHITTESTINFO;
typedef LVHITTESTINFO LV_HITTESTINFO;

struct NMLISTVIEW {
    NMHDR hdr;
    int iItem;
    int iSubItem;
    // A change of selection is found by comparing LVIS_SELECTED in uNewState and uOldState,
    // because the same notification also reports changes of focus and other state.
    UINT uNewState;
    UINT uOldState;
    UINT uChanged;  // LVIF_* of what changed
    POINT ptAction;
    LPARAM lParam;
};
typedef NMLISTVIEW* LPNMLISTVIEW;
typedef NMLISTVIEW NM_LISTVIEW;

// NM_CLICK of a list view.
struct NMITEMACTIVATE {
    NMHDR hdr;
    int iItem;
    int iSubItem;
    UINT uNewState;
    UINT uOldState;
    UINT uChanged;
    POINT ptAction;
    LPARAM lParam;
    // The members before this one repeat NMLISTVIEW in the same order; the modifier keys are the
    // addition.
    UINT uKeyFlags;
};
typedef NMITEMACTIVATE* LPNMITEMACTIVATE;

struct NMLVDISPINFOW {
    NMHDR hdr;
    // For LVN_GETDISPINFO, item.mask says what the list wants and the owner fills in those members
    // for the row iItem.
    LVITEMW item;
};
typedef NMLVDISPINFOW* LPNMLVDISPINFOW;
typedef NMLVDISPINFOW NMLVDISPINFO;
typedef NMLVDISPINFOW LV_DISPINFO;

struct NMLVKEYDOWN {
    NMHDR hdr;
    WORD wVKey;
    UINT flags;
};
typedef NMLVKEYDOWN* LPNMLVKEYDOWN;

#define LVM_FIRST 0x1000
#define LVM_GETBKCOLOR (LVM_FIRST + 0)
#define LVM_SETBKCOLOR (LVM_FIRST + 1)
#define LVM_GETIMAGELIST (LVM_FIRST + 2)
#define LVM_SETIMAGELIST (LVM_FIRST + 3)
#define LVM_GETITEMCOUNT (LVM_FIRST + 4)
#define LVM_DELETEITEM (LVM_FIRST + 8)
#define LVM_DELETEALLITEMS (LVM_FIRST + 9)
#define LVM_GETCALLBACKMASK (LVM_FIRST + 10)
#define LVM_SETCALLBACKMASK (LVM_FIRST + 11)
#define LVM_GETNEXTITEM (LVM_FIRST + 12)
#define LVM_GETITEMRECT (LVM_FIRST + 14)
#define LVM_HITTEST (LVM_FIRST + 18)
#define LVM_ENSUREVISIBLE (LVM_FIRST + 19)
#define LVM_SCROLL (LVM_FIRST + 20)
#define LVM_REDRAWITEMS (LVM_FIRST + 21)
#define LVM_DELETECOLUMN (LVM_FIRST + 28)
#define LVM_GETCOLUMNWIDTH (LVM_FIRST + 29)
#define LVM_SETCOLUMNWIDTH (LVM_FIRST + 30)
#define LVM_GETHEADER (LVM_FIRST + 31)
#define LVM_GETVIEWRECT (LVM_FIRST + 34)
#define LVM_GETTEXTCOLOR (LVM_FIRST + 35)
#define LVM_SETTEXTCOLOR (LVM_FIRST + 36)
#define LVM_GETTEXTBKCOLOR (LVM_FIRST + 37)
#define LVM_SETTEXTBKCOLOR (LVM_FIRST + 38)
#define LVM_GETTOPINDEX (LVM_FIRST + 39)
#define LVM_GETCOUNTPERPAGE (LVM_FIRST + 40)
#define LVM_GETORIGIN (LVM_FIRST + 41)
#define LVM_UPDATE (LVM_FIRST + 42)
#define LVM_SETITEMSTATE (LVM_FIRST + 43)
#define LVM_GETITEMSTATE (LVM_FIRST + 44)
#define LVM_SETITEMCOUNT (LVM_FIRST + 47)
#define LVM_GETSELECTEDCOUNT (LVM_FIRST + 50)
#define LVM_SETEXTENDEDLISTVIEWSTYLE (LVM_FIRST + 54)
#define LVM_GETEXTENDEDLISTVIEWSTYLE (LVM_FIRST + 55)
#define LVM_GETSUBITEMRECT (LVM_FIRST + 56)
#define LVM_SUBITEMHITTEST (LVM_FIRST + 57)
#define LVM_GETSELECTIONMARK (LVM_FIRST + 66)
#define LVM_SETSELECTIONMARK (LVM_FIRST + 67)
#define LVM_GETITEMW (LVM_FIRST + 75)
#define LVM_SETITEMW (LVM_FIRST + 76)
#define LVM_INSERTITEMW (LVM_FIRST + 77)
#define LVM_GETCOLUMNW (LVM_FIRST + 95)
#define LVM_SETCOLUMNW (LVM_FIRST + 96)
#define LVM_INSERTCOLUMNW (LVM_FIRST + 97)
#define LVM_GETITEMTEXTW (LVM_FIRST + 115)
#define LVM_SETITEMTEXTW (LVM_FIRST + 116)

#define LVM_GETITEM LVM_GETITEMW
#define LVM_SETITEM LVM_SETITEMW
#define LVM_INSERTITEM LVM_INSERTITEMW
#define LVM_GETCOLUMN LVM_GETCOLUMNW
#define LVM_SETCOLUMN LVM_SETCOLUMNW
#define LVM_INSERTCOLUMN LVM_INSERTCOLUMNW
#define LVM_GETITEMTEXT LVM_GETITEMTEXTW
#define LVM_SETITEMTEXT LVM_SETITEMTEXTW

// Sent before the change is made, and a TRUE answer refuses it. LVN_ITEMCHANGED follows a change
// that was made.
#define LVN_ITEMCHANGING (LVN_FIRST - 0)
#define LVN_ITEMCHANGED (LVN_FIRST - 1)
#define LVN_INSERTITEM (LVN_FIRST - 2)
#define LVN_DELETEITEM (LVN_FIRST - 3)
#define LVN_DELETEALLITEMS (LVN_FIRST - 4)
#define LVN_COLUMNCLICK (LVN_FIRST - 8)
#define LVN_ITEMACTIVATE (LVN_FIRST - 14)
#define LVN_KEYDOWN (LVN_FIRST - 55)
#define LVN_GETDISPINFOW (LVN_FIRST - 77)
#define LVN_SETDISPINFOW (LVN_FIRST - 78)
#define LVN_GETDISPINFO LVN_GETDISPINFOW
#define LVN_SETDISPINFO LVN_SETDISPINFOW

// ---------------------------------------------------------------------------------------------
// Date-time picker
// ---------------------------------------------------------------------------------------------

#define DATETIMEPICK_CLASSW u"SysDateTimePick32"
#define DATETIMEPICK_CLASS DATETIMEPICK_CLASSW

#define DTS_SHORTDATEFORMAT 0x0000
#define DTS_UPDOWN 0x0001
#define DTS_SHOWNONE 0x0002
#define DTS_LONGDATEFORMAT 0x0004
// Contains the DTS_UPDOWN bit (0x0001), so a time picker also answers a test for that style.
#define DTS_TIMEFORMAT 0x0009
// Contains the bit of DTS_LONGDATEFORMAT (0x0004). Testing that bit alone matches both formats, so
// the two bits 0x000C have to be compared together.
#define DTS_SHORTDATECENTURYFORMAT 0x000C
#define DTS_APPCANPARSE 0x0010
#define DTS_RIGHTALIGN 0x0020

#define GDT_ERROR -1
#define GDT_VALID 0
#define GDT_NONE 1

// The two GDTR_ bits say which of the two dates in a range, the lower, the upper or both, are in
// force.
#define GDTR_MIN 0x0001
#define GDTR_MAX 0x0002

#define DTM_FIRST 0x1000
#define DTM_GETSYSTEMTIME (DTM_FIRST + 1)
#define DTM_SETSYSTEMTIME (DTM_FIRST + 2)
#define DTM_GETRANGE (DTM_FIRST + 3)
#define DTM_SETRANGE (DTM_FIRST + 4)
#define DTM_SETMCCOLOR (DTM_FIRST + 6)
#define DTM_GETMCCOLOR (DTM_FIRST + 7)
#define DTM_GETMONTHCAL (DTM_FIRST + 8)
#define DTM_SETMCFONT (DTM_FIRST + 9)
#define DTM_GETMCFONT (DTM_FIRST + 10)
#define DTM_SETFORMATW (DTM_FIRST + 50)
#define DTM_SETFORMAT DTM_SETFORMATW

// These offsets are added to the base, unlike those of the list view and header: this code is 0U -
// 759U and DTN_CLOSEUP is 0U - 753U.
#define DTN_DATETIMECHANGE (DTN_FIRST + 1)
#define DTN_DROPDOWN (DTN_FIRST + 6)
#define DTN_CLOSEUP (DTN_FIRST + 7)

struct NMDATETIMECHANGE {
    NMHDR nmhdr;
    DWORD dwFlags;  // GDT_VALID or GDT_NONE
    SYSTEMTIME st;
};
typedef NMDATETIMECHANGE* LPNMDATETIMECHANGE;

// ---------------------------------------------------------------------------------------------
// Month calendar
// ---------------------------------------------------------------------------------------------

#define MONTHCAL_CLASSW u"SysMonthCal32"
#define MONTHCAL_CLASS MONTHCAL_CLASSW

#define MCS_DAYSTATE 0x0001
#define MCS_MULTISELECT 0x0002
#define MCS_WEEKNUMBERS 0x0004
#define MCS_NOTODAYCIRCLE 0x0008
#define MCS_NOTODAY 0x0010

// The same base as LVM_FIRST and DTM_FIRST, so a number has a meaning only together with the
// window class: 0x1001 is MCM_GETCURSEL, DTM_GETSYSTEMTIME or LVM_SETBKCOLOR.
#define MCM_FIRST 0x1000
#define MCM_GETCURSEL (MCM_FIRST + 1)
#define MCM_SETCURSEL (MCM_FIRST + 2)
#define MCM_GETMAXSELCOUNT (MCM_FIRST + 3)
#define MCM_SETMAXSELCOUNT (MCM_FIRST + 4)
#define MCM_GETSELRANGE (MCM_FIRST + 5)
#define MCM_SETSELRANGE (MCM_FIRST + 6)
#define MCM_GETMONTHRANGE (MCM_FIRST + 7)
#define MCM_SETDAYSTATE (MCM_FIRST + 8)
#define MCM_GETMINREQRECT (MCM_FIRST + 9)
#define MCM_SETCOLOR (MCM_FIRST + 10)
#define MCM_GETCOLOR (MCM_FIRST + 11)
#define MCM_SETTODAY (MCM_FIRST + 12)
#define MCM_GETTODAY (MCM_FIRST + 13)
#define MCM_HITTEST (MCM_FIRST + 14)
#define MCM_SETFIRSTDAYOFWEEK (MCM_FIRST + 15)
#define MCM_GETFIRSTDAYOFWEEK (MCM_FIRST + 16)
#define MCM_GETRANGE (MCM_FIRST + 17)
#define MCM_SETRANGE (MCM_FIRST + 18)

// Added to the base like the DTN_ codes, which gives 0U - 749U here and 0U - 746U for MCN_SELECT.
#define MCN_SELCHANGE (MCN_FIRST + 1)
#define MCN_GETDAYSTATE (MCN_FIRST + 3)
#define MCN_SELECT (MCN_FIRST + 4)

struct NMSELCHANGE {
    NMHDR nmhdr;
    SYSTEMTIME stSelStart;
    SYSTEMTIME stSelEnd;
};
typedef NMSELCHANGE* LPNMSELCHANGE;
// MCN_SELECT carries the same record as MCN_SELCHANGE; nmhdr.code tells which one arrived.
typedef NMSELCHANGE NMSELECT;
typedef NMSELCHANGE* LPNMSELECT;

// ---------------------------------------------------------------------------------------------
// Message helpers for the list view and the header
// ---------------------------------------------------------------------------------------------

inline int ListView_GetItemCount(HWND hwnd) {
    return (int)SendMessageW(hwnd, LVM_GETITEMCOUNT, 0, 0);
}
inline HWND ListView_GetHeader(HWND hwnd) {
    return (HWND)SendMessageW(hwnd, LVM_GETHEADER, 0, 0);
}
inline int ListView_GetTopIndex(HWND hwnd) {
    return (int)SendMessageW(hwnd, LVM_GETTOPINDEX, 0, 0);
}
inline int ListView_GetCountPerPage(HWND hwnd) {
    return (int)SendMessageW(hwnd, LVM_GETCOUNTPERPAGE, 0, 0);
}
inline BOOL ListView_GetItemRect(HWND hwnd, int i, RECT* prc, int code) {
    // The rectangle is both input and output. The row index takes up wParam, so the wanted part
    // goes in through left, which the answer then overwrites.
    if (prc) prc->left = code;
    return (BOOL)SendMessageW(hwnd, LVM_GETITEMRECT, (WPARAM)i, (LPARAM)prc);
}
inline BOOL ListView_EnsureVisible(HWND hwnd, int i, BOOL fPartialOK) {
    return (BOOL)SendMessageW(hwnd, LVM_ENSUREVISIBLE, (WPARAM)i, MAKELPARAM(fPartialOK, 0));
}
inline BOOL ListView_RedrawItems(HWND hwnd, int iFirst, int iLast) {
    return (BOOL)SendMessageW(hwnd, LVM_REDRAWITEMS, (WPARAM)iFirst, (LPARAM)iLast);
}
inline int ListView_GetNextItem(HWND hwnd, int i, UINT flags) {
    // Starting from i = -1 searches from the first row. MAKELPARAM keeps only the low 16 bits of
    // flags, which is enough for the LVNI_ values.
    return (int)SendMessageW(hwnd, LVM_GETNEXTITEM, (WPARAM)i, MAKELPARAM(flags, 0));
}
inline BOOL ListView_SetItemState(HWND hwnd, int i, UINT state, UINT mask) {
    LVITEMW item = {};
    // The mask member stays zero, since this message looks only at state and stateMask. With state
    // LVIS_SELECTED and mask LVIS_SELECTED | LVIS_FOCUSED, the row is selected and loses the focus
    // mark.
    item.stateMask = mask;
    item.state = state;
    return (BOOL)SendMessageW(hwnd, LVM_SETITEMSTATE, (WPARAM)i, (LPARAM)&item);
}
inline int Header_GetItemCount(HWND hwnd) {
    return (int)SendMessageW(hwnd, HDM_GETITEMCOUNT, 0, 0);
}
