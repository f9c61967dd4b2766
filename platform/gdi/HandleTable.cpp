// Handle table: counting live objects.
#include "gdi/HandleTable.h"

namespace plat::gdi {

int HandleTable::count(UINT type) const {
    int n = 0;
    for (const Slot& s : slots_)
        if (s.obj && !s.obj->stock && s.obj->type == type) ++n;
    return n;
}

}  // namespace plat::gdi
