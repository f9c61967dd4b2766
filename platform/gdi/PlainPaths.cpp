// The test seam of the graphics module.
#include "gdi/PlainPaths.h"

#include "gdi/GlyphBlend.h"
#include "gdi/RowFill.h"

namespace plat::gdi {

bool g_plainPaths = false;

bool UsePlainPaths(bool on) {
    const bool was = g_plainPaths;
    g_plainPaths = on;
    PickBlendUnit();
    PickFillUnit();
    return was;
}

}  // namespace plat::gdi
