// MessageBoxW: buttons by type, the answer, the caption, the dump line and the disabled owner.
#include <gtest/gtest.h>

#include <string>

#include "afx/afxwin.h"
#include "host/HeadlessDevice.h"
#include "tests/dialogs/DialogTestSupport.h"
#include "win/probe.h"

namespace {

// Gives each test its own headless device. MessageBoxW blocks until answered, so tests register
// idle callbacks beforehand, and these inspect or answer the box from inside its loop.
class MessageBoxTest : public ::testing::Test {
protected:
    void TapOn(const std::u16string& text) {
        RECT r;
        // A failed assertion leaves only this helper, so no tap is made and the caller carries on.
        ASSERT_TRUE(plat::win::FindTextTarget(text, &r)) << plat::win::Utf8(text) << "\n" << dev.Dump();
        dev.Tap((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    plat::host::HeadlessDevice dev;
};

}  // namespace

TEST_F(MessageBoxTest, TheTappedButtonIsTheAnswer) {
    struct Case {
        UINT type;
        const char16_t* tap;
        int result;
    } cases[] = {
        {MB_OK, u"OK", IDOK},
        {MB_OKCANCEL, u"Cancel", IDCANCEL},
        {MB_YESNO | MB_ICONQUESTION, u"No", IDNO},
        {MB_YESNOCANCEL | MB_ICONEXCLAMATION, u"Yes", IDYES},
        {MB_RETRYCANCEL | MB_ICONHAND, u"Retry", IDRETRY},
    };
    for (const Case& c : cases) {
        // Capturing by reference is fine here because the callback runs while MessageBoxW is still
        // blocking in this iteration.
        dev.OnIdle([&] { TapOn(c.tap); });
        EXPECT_EQ(MessageBoxW(nullptr, u"Question?", u"Box", c.type), c.result);
    }
}

TEST_F(MessageBoxTest, DumpShowsCaptionAndTextWhileTheOwnerIsDisabled) {
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, nullptr, u"Owner", WS_POPUP | WS_VISIBLE, 0, 26, 240, 268, nullptr, nullptr));
    std::string dump;
    // Starts as true so that the later EXPECT_FALSE also proves the callback ran.
    bool ownerEnabled = true;
    dev.OnIdle([&] {
        // The dump must be taken while the box is open, as its line disappears on closing.
        dump = dev.Dump();
        ownerEnabled = owner.IsWindowEnabled();
        dev.Screenshot("msgbox.png");
        // Only queued here; the box's own loop picks the key up after this callback returns.
        dialogtest::QueueKey(VK_RETURN);  // the default button
    });
    EXPECT_EQ(MessageBoxW(owner.m_hWnd, u"Edit item", u"Option", MB_OK | MB_ICONINFORMATION), IDOK);
    EXPECT_NE(dump.find("msgbox caption=\"Option\" text=\"Edit item\""), std::string::npos) << dump;
    EXPECT_FALSE(ownerEnabled);
    EXPECT_TRUE(owner.IsWindowEnabled());
    EXPECT_EQ(dev.Dump().find("msgbox"), std::string::npos);  // gone from the dump

    // Without a caption the platform says "Error"; the class library puts the application title.
    dev.OnIdle([&] {
        dump = dev.Dump();
        dialogtest::QueueKey(VK_ESCAPE);  // a single-button box closes with Escape too
    });
    EXPECT_EQ(MessageBoxW(nullptr, u"Text", nullptr, MB_OK), IDOK);
    EXPECT_NE(dump.find("msgbox caption=\"Error\""), std::string::npos);
    // The application object must exist before owner.MessageBox is called, since that call passes
    // no caption and takes the title from it.
    CWinApp app(u"Quorvex");
    dev.OnIdle([&] {
        dump = dev.Dump();
        dialogtest::QueueKey(VK_ESCAPE);
    });
    owner.MessageBox(u"Text");
    EXPECT_NE(dump.find("msgbox caption=\"Quorvex\""), std::string::npos);
}

TEST_F(MessageBoxTest, EscapeOnYesNoDoesNothingUntilAButtonIsTapped) {
    // Two separate callbacks keep the order: Escape is tried first, then the tap. Had Escape
    // closed the box, the result could not be IDYES.
    dev.OnIdle([&] { dialogtest::QueueKey(VK_ESCAPE); });
    dev.OnIdle([&] { TapOn(u"Yes"); });
    EXPECT_EQ(MessageBoxW(nullptr, u"Sure?", u"Q", MB_YESNO), IDYES);
}
