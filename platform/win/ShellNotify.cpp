/*
 * Holds one replaceable callback; NotifyShell does nothing while it is null.
 */
#include "win/shellnotify.h"

namespace plat::win {

namespace {
void (*g_notify)() = nullptr;
}

void SetShellNotifier(void (*notify)()) { g_notify = notify; }

void NotifyShell() {
    if (g_notify) g_notify();
}

}  // namespace plat::win
