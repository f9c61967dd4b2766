// Layout generation: lets other platform modules keep what they derive from window geometry.
#pragma once

#include <cstdint>

namespace plat::win {

// A number that changes whenever any window is created, destroyed, moved, sized, shown, hidden,
// restyled (styles, scroll bars) or changes its place in the z-order. Geometry read from the window
// system (client and window rectangles, visibility) and kept together with this number stays valid
// while the number is the same.
extern uint64_t g_layoutGeneration;
inline uint64_t LayoutGeneration() { return g_layoutGeneration; }

}  // namespace plat::win
