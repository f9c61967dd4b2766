// The graphics checks the soak relies on see the faults they are meant to see: a DC released with
// a created object still selected, and an object left undeleted.
#include <gtest/gtest.h>

#include "gdi/surface.h"
#include "host/HeadlessDevice.h"
#include "win/winuser.h"

namespace {

TEST(SoakChecks, ReleaseWithCreatedSelectionIsCountedRestoredIsNot) {
    plat::host::HeadlessDevice dev;
    struct Case {
        const char* what;
        bool restore;
        int counted;
    } cases[] = {{"restored before release", true, 0}, {"left selected", false, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = plat::gdi::UnrestoredDCReleases();
        const plat::gdi::ObjectCounts live = plat::gdi::LiveObjects();
        HDC dc = ::GetDC(nullptr);
        ASSERT_NE(dc, nullptr);
        HPEN pen = ::CreatePen(PS_SOLID, 2, RGB(1, 2, 3));
        HGDIOBJ old = ::SelectObject(dc, pen);
        EXPECT_EQ(plat::gdi::LiveObjects().pens, live.pens + 1);
        if (c.restore) ::SelectObject(dc, old);
        ::ReleaseDC(nullptr, dc);
        EXPECT_EQ(plat::gdi::UnrestoredDCReleases() - before, c.counted);
        EXPECT_TRUE(::DeleteObject(pen));
        EXPECT_EQ(plat::gdi::LiveObjects().pens, live.pens);
    }
}

}  // namespace
