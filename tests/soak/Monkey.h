// Monkey: a seeded random-input soak of the demo application, run in-process on the headless host.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "gdi/surface.h"
#include "host/HeadlessHost.h"

class CItemListCtrl;

namespace qvsoak {

struct MonkeyConfig {
    uint64_t seed = 1;
    long events = 1000;          // actions to send (a tap, a key, a drag ... each is one)
    int dpi = 96;
    std::string locale = "en-US";
    bool trace = false;          // print every action on standard error
    std::string screenshot;      // PNG of the screen after the last action (before closing), if set
};

struct MonkeyResult {
    bool ok = true;
    std::string failure;         // what broke, with the action number
    long events = 0;             // actions sent
    long formsOpened = 0;        // times the form dialog was up at an action
    long restarts = 0;           // times the application ended ("Exit") and was started again
    long restChecks = 0;         // times the graphics object count was checked at rest
    long editorsSeen = 0;        // actions that found an editor open
    long modalSeen = 0;          // actions that found a menu, message box or nested dialog open
    long editsChecked = 0;       // edits of a text row ended and checked against the soak's record
};

// Runs the application (its own entry, AfxWinMain) on a headless device of the configuration and
// drives it with random taps, holds, drags, double taps, keys, characters and clipboard texts,
// checking after every action that:
//   - at most one window with id 1201 exists under the item list;
//   - the list's edited row is -1 or a row of the list;
//   - no surface DC was released with a created pen, brush or font still selected;
//   - at rest (stylus up, nothing captured, no menu, message box, editor or nested dialog open) the
//     live graphics objects are those of the first time that screen was at rest;
//   - the application took the previous action and waits for the next (a watchdog on real time
//     reports a loop that never waits);
//   - after an edit of a text row in which the soak typed and pasted (TypedText keeps its own record
//     of what that gives), the row stores and shows exactly the recorded text.
// When the actions are sent (and after every Exit) every window is closed, and the objects must be
// back at their count after a warm-up run that opened the form once. The selected locales and DPI
// are cached per process, so a process runs one configuration, once.
MonkeyResult RunMonkey(const MonkeyConfig& config);

}  // namespace qvsoak
