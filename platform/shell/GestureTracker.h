// GestureTracker: the stylus-tracking loop of a tap-and-hold, with its ring of dots.
#pragma once

#include "win/winuser.h"

namespace plat::shell {

// While the stylus stays down and still, dots appear one by one on a ring around the point; when
// the ring is complete (holdMs) the gesture is recognised. A move beyond the slop, the stylus coming
// up, a key, or the capture going elsewhere ends the loop first; the message that ended it stays in
// the queue for the window's ordinary handling. Other messages are dispatched meanwhile.
//
//   state      event                            next     action
//   tracking   stylus move within the slop      tracking message consumed
//   tracking   time passes                      tracking next dot drawn
//   tracking   holdMs reached                   held     ring erased, Run() returns true
//   tracking   move beyond slop / up / key      ended    message left queued, ring erased, false
//   tracking   capture lost / window gone       ended    ring erased, false
class GestureTracker {
public:
    static constexpr int kDots = 8;
    static constexpr DWORD kFirstDotMs = 100;  // a quick tap shows nothing

    // client: window under the stylus (gets the capture); screenPt: the stylus point on the screen.
    GestureTracker(HWND client, POINT screenPt, DWORD holdMs, bool animate);
    ~GestureTracker();
    GestureTracker(const GestureTracker&) = delete;
    GestureTracker& operator=(const GestureTracker&) = delete;

    bool Run();

    // Time (from the stylus going down) at which dot k shows.
    DWORD DotTime(int k) const;
    // Screen rectangle of the whole ring (what is repainted afterwards).
    RECT RingRect() const;

private:
    bool EndsGesture(const MSG& m) const;
    void DrawDotsUpTo(int count);
    void EraseRing();
    void ArmTimer(DWORD now);

    HWND m_client;
    POINT m_pt;
    DWORD m_holdMs;
    bool m_animate;
    DWORD m_start;
    int m_drawn = 0;
    HWND m_timerWnd = nullptr;
};

}  // namespace plat::shell
