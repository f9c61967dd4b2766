// HeadlessHost: no display, a virtual clock, input only from queued steps.
#pragma once

#include "host/StepHost.h"

namespace plat::host {

// Time passes only through waits (QueueWait, Advance): while the program idles with a timer pending
// and steps are queued, the steps run first and the clock stands still.
class HeadlessHost : public StepHost {
public:
    uint64_t Now() override { return now_; }
    void Idle(uint64_t deadline) override;
    // Moves the clock forward (never back).
    void SetNow(uint64_t t) {
        if (t > now_) now_ = t;
    }

private:
    uint64_t now_ = 0;
};

}  // namespace plat::host
