// The checks the soak relies on see the faults they are meant to see: a DC released with a created
// object still selected, an object left undeleted; and its record of typed and pasted text agrees
// with the form's text editor, so a character lost or altered there is a difference.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/commctrl.h"
#include "gdi/surface.h"
#include "host/ClipboardText.h"
#include "host/HeadlessDevice.h"
#include "items/MenuEdit.h"
#include "tests/soak/TypedText.h"
#include "win/winuser.h"

namespace {

TEST(SoakChecks, ReleaseWithCreatedSelectionIsCountedRestoredIsNot) {
    plat::host::HeadlessDevice dev;
    struct Case {
        const char* what;
        bool restore;
        // How far the count of unrestored releases must rise during this case.
        int counted;
    } cases[] = {{"restored before release", true, 0}, {"left selected", false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The checks use differences from these two readings, so the release counted in one case
        // does not disturb another.
        const int before = plat::gdi::UnrestoredDCReleases();
        const plat::gdi::ObjectCounts live = plat::gdi::LiveObjects();
        HDC dc = ::GetDC(nullptr);
        ASSERT_NE(dc, nullptr);
        HPEN pen = ::CreatePen(PS_SOLID, 2, RGB(1, 2, 3));
        HGDIOBJ old = ::SelectObject(dc, pen);
        EXPECT_EQ(plat::gdi::LiveObjects().pens, live.pens + 1);
        // Selecting the old pen again takes the created one out of the DC before the release,
        // which is the only difference between the two cases.
        if (c.restore) ::SelectObject(dc, old);
        ::ReleaseDC(nullptr, dc);
        EXPECT_EQ(plat::gdi::UnrestoredDCReleases() - before, c.counted);
        // Deleting must succeed in both cases, also when the pen was still selected at the
        // release, and must bring the pen count back to where the case began.
        EXPECT_TRUE(::DeleteObject(pen));
        EXPECT_EQ(plat::gdi::LiveObjects().pens, live.pens);
    }
}

struct TypedInput {
    bool paste;          // the text goes through the clipboard, else character by character
    std::u16string text;
};

// One editing session: the text the control starts with, the inputs in order, and the text that
// both the control and the record must end with.
struct TypedCase {
    const char* what;
    std::u16string start;
    int limit;  // 0: the control's default
    std::vector<TypedInput> inputs;
    std::u16string expected;
};

TEST(SoakChecks, TypedRecordAgreesWithTheTextEditor) {
    // Strings holding a NUL are given an explicit length, since construction from a plain pointer
    // would stop there. In the case with limit 6, "ab" leaves room for 4 units; the paste turns
    // into "c de f", of which "c de" fits, giving "abc de".
    const TypedCase cases[] = {
        {"typed after the text", u"ab", 0, {{false, u"cd"}}, u"abcd"},
        {"control characters are not text", u"a", 0, {{false, std::u16string(u"\r\n\t\x1B\0\x7F", 6)}}, u"a"},
        {"backspace takes a surrogate pair whole", u"x\xD83D\xDE00", 0, {{false, u"\b"}}, u"x"},
        {"backspace on nothing", u"", 0, {{false, u"\b\bq"}}, u"q"},
        {"lone surrogates are kept", u"", 0, {{false, u"\xD800-\xDFFF"}}, u"\xD800-\xDFFF"},
        {"a paste puts each line break as a space", u"0", 0, {{true, u"first\r\nsecond\rthird\n"}},
         u"0first second third "},
        {"a paste puts tabs as spaces and stops at NUL", u"", 0, {{true, std::u16string(u"be\tfore\0after", 13)}},
         u"be fore"},
        {"the limit cuts a paste of lines", u"ab", 6, {{true, u"c\r\nde\tf"}}, u"abc de"},
        {"the limit cuts typing and pasting", u"abc", 5, {{false, u"defg"}, {true, u"xyz"}}, u"abcde"},
        {"typing after a paste", u"", 0, {{true, u"12"}, {false, u"3\b4"}}, u"124"},
    };
    plat::host::HeadlessDevice dev;
    InitCommonControls();
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.what);
        HWND edit = ::CreateWindowExW(0, u"EDIT", c.start.c_str(), WS_VISIBLE | ES_AUTOHSCROLL, 0, 40, 200, 20, nullptr,
                                      nullptr, nullptr, nullptr);
        ASSERT_NE(edit, nullptr);
        CMenuEdit editor;
        ASSERT_TRUE(editor.SubclassWindow(edit));
        // The limit has to be set before the record is made, because the record takes its own
        // limit from what the control reports.
        if (c.limit) ::SendMessageW(edit, EM_LIMITTEXT, static_cast<WPARAM>(c.limit), 0);
        ::SetFocus(edit);
        ::SendMessageW(edit, EM_SETSEL, 0, -1);
        dev.Pump();
        // Moves the caret behind the starting text and drops the selection made above; otherwise
        // the first input would replace that text.
        dev.Key(VK_END);
        qvsoak::TypedText record(c.start, static_cast<size_t>(::SendMessageW(edit, EM_GETLIMITTEXT, 0, 0)));
        for (const TypedInput& in : c.inputs) {
            if (in.paste) {
                ASSERT_TRUE(plat::host::PutClipboardText(in.text));
                record.Paste(in.text);
                dev.Key("CTRL+V");
            } else {
                // Goes unit by unit, so a surrogate pair arrives as two characters, and a
                // backspace is sent the same way as text.
                for (char16_t ch : in.text) {
                    record.Char(ch);
                    dev.Char(ch);
                }
            }
        }
        WCHAR buf[256] = {};
        ::GetWindowTextW(edit, buf, 256);
        EXPECT_EQ(std::u16string(buf), c.expected);
        // Both sides are held against the written expectation, so a mistake they share still
        // fails.
        EXPECT_EQ(record.Text(), c.expected);
        // Destroys the window while the object subclassing it still exists; the next case creates
        // its own pair.
        editor.DestroyWindow();
        dev.Pump();
    }
}

}  // namespace
