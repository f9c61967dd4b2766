// Hostile inputs: texts longer than every fixed buffer on every path, a list of 10,000 rows, and
// locale names and patterns beyond every buffer.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "afx/afxwin.h"
#include "format/DateFormatter.h"
#include "format/DateItem.h"
#include "format/NumberItem.h"
#include "format/NumberText.h"
#include "items/ChoiceItem.h"
#include "items/TextItem.h"
#include "locale/LocaleSelect.h"
#include "locale/winnls.h"
#include "tests/items/ItemTestSupport.h"
#include "win/probe.h"

using namespace qvtest;

namespace {

std::u16string Long(size_t n, const std::u16string& unit) {
    std::u16string s;
    while (s.size() < n) s += unit;
    return s.substr(0, n);
}

// Mixed scripts: right-to-left, a surrogate pair, CJK, combining marks.
const std::u16string kMixed = u"\u05E9\u05DC\u05D5\u05DD \xD83D\xDE00 \u6771\u4EAC e\u0301 ";

// The text the list obtains for a cell through its normal request, into a buffer of exactly cch
// units (so a write past it is an AddressSanitizer report).
std::u16string RequestText(CItemListCtrl& list, int row, int col, int cch) {
    std::unique_ptr<WCHAR[]> buf(new WCHAR[cch]);
    for (int i = 0; i < cch; ++i) buf[i] = u'~';
    NMLVDISPINFOW info{};
    info.hdr.hwndFrom = list.m_hWnd;
    info.hdr.idFrom = static_cast<UINT_PTR>(list.GetDlgCtrlID());
    info.hdr.code = LVN_GETDISPINFOW;
    info.item.mask = LVIF_TEXT | LVIF_PARAM;
    info.item.iItem = row;
    info.item.iSubItem = col;
    info.item.lParam = static_cast<LPARAM>(list.GetItemData(row));
    info.item.pszText = buf.get();
    info.item.cchTextMax = cch;
    ::SendMessageW(::GetParent(list.m_hWnd), WM_NOTIFY, info.hdr.idFrom, reinterpret_cast<LPARAM>(&info));
    // The answer is terminated inside the buffer.
    int n = 0;
    while (n < cch && info.item.pszText[n]) ++n;
    EXPECT_LT(n, cch) << "row " << row << " col " << col << " cch " << cch;
    return std::u16string(info.item.pszText, std::min(n, cch));
}

class HostileForm : public FormTest {};

// Every kind of row with a label and a value far beyond any fixed buffer (the date and number texts
// live in arrays of the item; display requests get a buffer of the list view's choosing).
TEST_F(HostileForm, OversizedLabelsAndValuesOnEveryPath) {
    const std::u16string label = Long(5000, kMixed);
    auto* text = Root<CTextItem>();
    text->m_strLabel = label.c_str();
    text->m_strValue = Long(100000, kMixed).c_str();
    auto* choice = Root<CChoiceItem>();
    choice->m_strLabel = label.c_str();
    choice->AddOption(Long(5000, u"option ").c_str(), 1);
    choice->AddOption(u"", 2);
    const double values[] = {1e308, -1e308, std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(), std::nan(""), 5e-324, -0.0, 9.999999e22};
    std::vector<CNumberItem*> numbers;
    for (int mode = 0; mode < 3; ++mode)
        for (double v : values) {
            auto* n = Root<CNumberItem>();
            n->m_strLabel = label.c_str();
            n->m_nMode = mode;
            n->m_dValue = v;
            numbers.push_back(n);
        }
    for (double d : {-657434.0, 2958465.999988426, std::nan(""), 1e300, -1e300}) {
        auto* date = Root<CDateItem>();
        date->m_strLabel = label.c_str();
        date->m_value = COleDateTime(d);
    }
    Open();
    m_dev->Pump();
    const int rows = m_list->GetItemCount();
    ASSERT_EQ(rows, static_cast<int>(m_list->m_roots.size()));
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < 2; ++col) {
            const std::u16string full = RequestText(*m_list, row, col, 200000);
            for (int cch : {1, 2, 3, 7, 64, 260}) {
                const std::u16string cut = RequestText(*m_list, row, col, cch);
                EXPECT_EQ(cut, full.substr(0, cut.size())) << "row " << row << " col " << col << " cch " << cch;
                EXPECT_LE(cut.size(), static_cast<size_t>(cch - 1));
            }
            if (col == 0) {
                EXPECT_EQ(full, label) << "row " << row;
            }
        }
    }
    EXPECT_EQ(RequestText(*m_list, 0, 1, 200000).size(), 100000u);
    // Every row painted, scrolled through and edited without leaking or leaving selections.
    for (int row = 0; row < rows; ++row) {
        m_list->EnsureVisible(row, FALSE);
        m_dev->Pump();
    }
    EXPECT_TRUE(GdiAtBaseline());
    // The text editor takes the whole value and gives it back unchanged.
    m_list->EnsureVisible(0, FALSE);
    m_dev->Pump();
    TapCell(0, 1);
    EXPECT_EQ(EditorCount(), 1);
    TapCell(1, 0);
    EXPECT_EQ(text->m_strValue.GetLength(), 100000);
    EXPECT_EQ(EditorCount(), m_list->m_nEditRow == -1 ? 0 : 1);
}

// A list of 10,000 rows: the last row is reached, edited at its place and stored.
TEST_F(HostileForm, TenThousandRows) {
    for (int i = 0; i < 10000; ++i) {
        auto* t = Root<CTextItem>();
        t->m_strLabel = (u"Row " + std::u16string(1, static_cast<char16_t>(u'0' + i % 10))).c_str();
    }
    Open();
    ASSERT_EQ(m_list->GetItemCount(), 10000);
    m_list->EnsureVisible(9999, FALSE);
    m_dev->Pump();
    const std::string dump = m_dev->Dump();
    EXPECT_NE(dump.find("rows=10000"), std::string::npos);
    TapCell(9999, 1);
    ASSERT_EQ(EditorCount(), 1);
    EXPECT_EQ(m_list->m_nEditRow, 9999);
    // The editor lies over the row's value cell.
    RECT cell{}, editor{};
    ASSERT_TRUE(m_list->GetCellRect(9999, 1, &cell));
    HWND hEdit = ::GetDlgItem(m_list->m_hWnd, 1201);
    ASSERT_NE(hEdit, nullptr);
    editor = plat::win::RectInParent(hEdit);
    EXPECT_GE(editor.top, cell.top);
    EXPECT_LE(editor.bottom, cell.bottom);
    m_dev->Type(u"last");
    EXPECT_NE(m_dev->Dump().find("text=\"last\""), std::string::npos) << m_dev->Dump().substr(0, 600);
    // The input panel came up and shortened the list: the edit ends with a tap on a row still shown.
    auto* last = reinterpret_cast<CTextItem*>(m_list->GetItemData(9999));
    TapCell(9990, 0);
    EXPECT_EQ(last->m_strValue, u"last");
    EXPECT_EQ(m_list->m_nEditRow, 9990);
    EXPECT_TRUE(GdiAtBaseline());
}

class HostileLocale : public DeviceTest {};

// Locale names and patterns longer than any buffer: rejected or cut, never overrun.
TEST_F(HostileLocale, NamesAndPatternsBeyondEveryBuffer) {
    const std::string longName(10000, 'x');
    const std::string longTag = "en-" + std::string(5000, 'U');
    for (const std::string& name : {longName, longTag, std::string("de-DE-") + std::string(300, 'a')}) {
        EXPECT_FALSE(plat::locale::IsKnownLocale(name.c_str()));
        EXPECT_FALSE(plat::locale::SelectLocales(name.c_str(), nullptr));
        EXPECT_FALSE(plat::locale::SelectLocales("en-US", name.c_str()));
    }
    ASSERT_TRUE(plat::locale::SelectLocales("en-US", nullptr));
    EXPECT_STREQ(plat::locale::UserLocaleName(), "en-US");

    // Locale items into buffers one unit too short fail and leave the buffer alone.
    for (LCTYPE item : {LOCALE_SSHORTDATE, LOCALE_SMONTHNAME9, LOCALE_SCURRENCY, LOCALE_SDECIMAL}) {
        const int needed = GetLocaleInfoW(LOCALE_USER_DEFAULT, item, nullptr, 0);
        ASSERT_GT(needed, 0);
        std::unique_ptr<WCHAR[]> buf(new WCHAR[needed - 1 > 0 ? needed - 1 : 1]());
        if (needed > 1) {
            EXPECT_EQ(GetLocaleInfoW(LOCALE_USER_DEFAULT, item, buf.get(), needed - 1), 0);
            EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
        }
    }

    // A picture of 10,000 units: the text stops at the formatter's 127 units.
    CDateFormatter f;
    ASSERT_TRUE(f.SetDate(38416.5));
    for (const std::u16string& picture : {Long(10000, u"dddd MMMM yyyy "), Long(10000, u"'") ,
                                          Long(10000, u"\xD83D\xDE00"), Long(10000, u"d")}) {
        f.Format(picture.c_str());
        EXPECT_LT(std::char_traits<char16_t>::length(f.m_szOutput), static_cast<size_t>(CDateFormatter::OUTPUT_UNITS));
    }

    // A value text of 10,000 digits through both formatting services, into a buffer of exactly
    // the size they ask for.
    const std::u16string digits = u"-" + Long(10000, u"9876543210") + u".5";
    for (bool currency : {false, true}) {
        const int needed = currency ? GetCurrencyFormatW(LOCALE_USER_DEFAULT, 0, digits.c_str(), nullptr, nullptr, 0)
                                    : GetNumberFormatW(LOCALE_USER_DEFAULT, 0, digits.c_str(), nullptr, nullptr, 0);
        ASSERT_GT(needed, 10000);
        std::unique_ptr<WCHAR[]> out(new WCHAR[needed]);
        const int written = currency ? GetCurrencyFormatW(LOCALE_USER_DEFAULT, 0, digits.c_str(), nullptr, out.get(), needed)
                                     : GetNumberFormatW(LOCALE_USER_DEFAULT, 0, digits.c_str(), nullptr, out.get(), needed);
        EXPECT_EQ(written, needed);
    }
    // NumberText of every awkward double into buffers from 1 unit up.
    for (double v : {1e308, -1e308, 5e-324, std::nan(""), -std::numeric_limits<double>::infinity(), 123456789.125})
        for (int cap = 1; cap < 40; ++cap)
            for (int mode = 0; mode < 3; ++mode) {
                std::unique_ptr<WCHAR[]> buf(new WCHAR[cap]);
                NumberText(v, buf.get(), cap, mode);
                EXPECT_LT(std::char_traits<char16_t>::length(buf.get()), static_cast<size_t>(cap));
            }
}

}  // namespace
