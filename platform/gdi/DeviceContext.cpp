// Device context: effective clip computation.
#include "gdi/DeviceContext.h"

namespace plat::gdi {

const Region& DeviceContext::updateClip(int w, int h) {
    const RECT bounds{0, 0, w, h};
    if (hasSysClip) {
        clip_ = sysClip;
        clip_.intersectRect(bounds);
    } else {
        clip_.setRect(bounds);
    }
    if (state.hasClip) {
        if (state.clip.rects().size() == 1) {
            // A rectangular own clip (the usual case) cuts the bands in place.
            RECT r = state.clip.box();
            r.left += origin.x;
            r.right += origin.x;
            r.top += origin.y;
            r.bottom += origin.y;
            clip_.intersectRect(r);
        } else {
            Region own = state.clip;
            own.offset(origin.x, origin.y);
            clip_.intersect(own);
        }
    }
    // A DC without a surface has nothing to draw on: its clip is worked out on every question.
    clipSurface_ = surface;
    clipSize_ = surface ? SizeOf(*surface) : 0;
    return clip_;
}

}  // namespace plat::gdi
