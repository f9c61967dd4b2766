// StepHost: a host that runs queued steps (script commands, test actions) whenever the program idles.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>

#include "win/host.h"

namespace plat::host {

class StepHost : public plat::win::Host {
public:
    // Runs fn the next time the program waits for input (after everything pending was processed).
    void Queue(std::function<void()> fn);
    // Same, ahead of everything queued (a step that expands into further steps).
    void QueueFront(std::function<void()> fn);
    // Lets ms milliseconds pass before the next step; timers fire as they fall due.
    void QueueWait(uint64_t ms);
    void QueueWaitFront(uint64_t ms);
    void ClearSteps();
    bool HasSteps() const { return !steps_.empty() || waiting_; }

    // Called when the queue runs dry; returns false when there is nothing more to queue.
    void SetRefill(std::function<bool()> refill) { refill_ = std::move(refill); }
    // Called instead when nothing is queued and nothing can be refilled.
    void SetStarved(std::function<void(uint64_t deadline)> starved) { starved_ = std::move(starved); }

protected:
    struct Step {
        std::function<void()> fn;
        uint64_t wait = 0;
        bool isWait = false;
    };
    // Takes the next step to run; false when there is none (after refilling). Waits come back with isWait.
    bool NextStep(Step* out);
    void Starved(uint64_t deadline);

    std::deque<Step> steps_;
    bool waiting_ = false;
    uint64_t waitUntil_ = 0;

private:
    std::function<bool()> refill_;
    std::function<void(uint64_t)> starved_;
};

}  // namespace plat::host
