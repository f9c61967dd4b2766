// Taps arriving while a modal loop opens or closes: the keypad, the item menu and its message box,
// the drop-down list, the calendar and the form itself. The taps of one burst are queued together,
// so the later ones reach whichever loop runs once the first has been handled.
#include <gtest/gtest.h>

#include <memory>
#include <variant>
#include <vector>

#include "gdi/surface.h"
#include "tests/hostile/AppDriver.h"
#include "tests/items/ItemTestSupport.h"
#include "win/host.h"
#include "win/probe.h"

using namespace qvhostile;

namespace {

// Where a tap of a burst lands, looked up when the burst is sent.
struct Cell {
    int row, col;
};
struct Target {
    const char16_t* text;
};
struct Fraction {
    int x, y;  // thousandths of the screen
};
using Where = std::variant<Cell, Target, Fraction>;

POINT Resolve(const Where& w, AppDriver& app) {
    RECT r{};
    if (auto* c = std::get_if<Cell>(&w)) {
        if (plat::win::FindCell(c->row, c->col, &r)) return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        return POINT{app.Device().Width() / 2, app.Device().Height() / 2};
    }
    if (auto* t = std::get_if<Target>(&w)) {
        if (plat::win::FindTextTarget(t->text, &r)) return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        return POINT{app.Device().Width() / 2, app.Device().Height() / 2};
    }
    const auto& f = std::get<Fraction>(w);
    return POINT{app.Device().Width() * f.x / 1000, app.Device().Height() * f.y / 1000};
}

struct Case {
    const char* name;
    std::vector<Where> setup;  // tapped one by one, each after the previous was handled
    std::vector<Where> burst;  // queued at once
    const char* shownBySetup;  // dump text present once the setup's taps were handled, or null
};

const Case kCases[] = {
    {"keypad opening", {}, {Cell{6, 1}, Cell{1, 1}, Fraction{500, 500}, Fraction{300, 600}}, nullptr},
    {"keypad closing", {Cell{6, 1}}, {Target{u"OK"}, Cell{7, 1}, Cell{1, 1}}, "keys id=101"},
    {"keypad cancelled", {Cell{8, 1}}, {Target{u"Cancel"}, Cell{8, 1}, Target{u"OK"}}, "keys id=101"},
    {"item menu opening", {}, {Cell{9, 0}, Cell{1, 1}, Fraction{500, 500}}, nullptr},
    {"message box opening", {Cell{9, 0}}, {Target{u"Edit"}, Fraction{500, 500}, Target{u"OK"}, Cell{1, 1}}, "menu "},
    {"drop-down opening", {}, {Cell{9, 1}, Cell{1, 1}, Cell{9, 1}}, nullptr},
    {"calendar opening", {Cell{3, 1}}, {Fraction{940, 200}, Cell{1, 1}, Fraction{500, 500}}, "datetime id=1201"},
    {"form opening", {}, {Target{u"Menu"}, Fraction{800, 880}, Fraction{500, 500}, Cell{1, 1}}, nullptr},
    {"form closing", {Cell{1, 1}}, {Target{u"OK"}, Cell{2, 1}, Target{u"Menu"}}, "edit id=1201"},
};

void CheckList(const char* when) {
    CDemoItemList* list = AppDriver::FormList();
    if (!list) return;
    const int editors = AppDriver::EditorCount(list->m_hWnd);
    EXPECT_LE(editors, 1) << when;
    EXPECT_TRUE(list->m_nEditRow == -1 || (list->m_nEditRow >= 0 && list->m_nEditRow < list->GetItemCount()))
        << when << ": edited row " << list->m_nEditRow;
}

TEST(ModalTaps, BurstsWhileLoopsOpenAndClose) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        AppDriver app;
        // A first run opens the form and closes everything: what the shell keeps for painting (it
        // outlives the application) is then made, and the count to come back to is known.
        app.OpenForm();
        ASSERT_EQ(app.Run(), 0);
        const plat::gdi::ObjectCounts before = plat::gdi::LiveObjects();
        app.OpenForm();
        for (const Where& w : c.setup) {
            auto p = std::make_shared<POINT>();
            app.Step([&app, w, p] {
                *p = Resolve(w, app);
                plat::win::InjectStylusDown(p->x, p->y);
            });
            app.Step([p] { plat::win::InjectStylusUp(p->x, p->y); });
        }
        app.Step([&app, &c] {
            if (c.shownBySetup) {
                const std::string dump = app.Device().Dump();
                EXPECT_NE(dump.find(c.shownBySetup), std::string::npos) << dump;
            }
            std::vector<POINT> points;
            for (const Where& w : c.burst) points.push_back(Resolve(w, app));
            for (const POINT& p : points) {
                plat::win::InjectStylusDown(p.x, p.y);
                plat::win::InjectStylusUp(p.x, p.y);
            }
        });
        // Whatever is open now answers; then it is closed the usual ways.
        for (int i = 0; i < 6; ++i) {
            app.Step([&c] { CheckList(c.name); });
            app.Key(VK_ESCAPE);
        }
        app.Step([&c] { CheckList(c.name); });
        EXPECT_EQ(app.Run(), 0);
        // Every window closed: the graphics objects are back where the first run left them.
        EXPECT_TRUE(qvtest::SameCounts(plat::gdi::LiveObjects(), before));
    }
}

}  // namespace
