// Headless idling: run the next step, or advance the virtual clock through a wait.
#include "host/HeadlessHost.h"

#include <algorithm>

namespace plat::host {

void HeadlessHost::Idle(uint64_t deadline) {
    for (;;) {
        if (waiting_) {
            if (deadline != kNoDeadline && deadline < waitUntil_) {
                now_ = std::max(now_, deadline);  // let the due timer fire, then go on waiting
                return;
            }
            now_ = std::max(now_, waitUntil_);
            waiting_ = false;
            return;
        }
        Step s;
        if (!NextStep(&s)) {
            Starved(deadline);
            return;
        }
        if (s.isWait) {
            waiting_ = true;
            waitUntil_ = now_ + s.wait;
            continue;
        }
        s.fn();
        return;
    }
}

}  // namespace plat::host
