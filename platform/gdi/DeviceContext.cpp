// Device context: effective clip computation.
#include "gdi/DeviceContext.h"

namespace plat::gdi {

const Region& DeviceContext::updateClip(int w, int h) {
    clip_.setRect({0, 0, w, h});
    if (hasSysClip) clip_.intersect(sysClip);
    if (state.hasClip) {
        Region own = state.clip;
        own.offset(origin.x, origin.y);
        clip_.intersect(own);
    }
    clipValid_ = true;
    clipSurface_ = surface;
    clipW_ = w;
    clipH_ = h;
    return clip_;
}

}  // namespace plat::gdi
