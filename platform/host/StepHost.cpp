// Step queue shared by the headless and the desktop host.
#include "host/StepHost.h"

#include <cstdio>
#include <cstdlib>

namespace plat::host {

void StepHost::Queue(std::function<void()> fn) { steps_.push_back(Step{std::move(fn), 0, false}); }
// Steps put in front run in the reverse order of the calls, so a step that expands into several
// must queue its last one first.
void StepHost::QueueFront(std::function<void()> fn) { steps_.push_front(Step{std::move(fn), 0, false}); }
void StepHost::QueueWait(uint64_t ms) { steps_.push_back(Step{nullptr, ms, true}); }
void StepHost::QueueWaitFront(uint64_t ms) { steps_.push_front(Step{nullptr, ms, true}); }

void StepHost::ClearSteps() {
    steps_.clear();
    // Also ends a wait already under way, which is no longer in the queue.
    waiting_ = false;
}

bool StepHost::NextStep(Step* out) {
    // A refill may report success without queuing anything; it is then asked again.
    while (steps_.empty()) {
        if (!refill_ || !refill_()) return false;
    }
    *out = std::move(steps_.front());
    steps_.pop_front();
    return true;
}

void StepHost::Starved(uint64_t deadline) {
    if (starved_) {
        starved_(deadline);
        return;
    }
    std::fprintf(stderr, "host: the program waits for input and nothing is queued\n");
    // Without a handler nothing could ever wake the program.
    std::abort();
}

}  // namespace plat::host
