// System-colour generation: lets other platform modules keep colours they resolved from GetSysColor.
#pragma once

#include <cstdint>

namespace plat::win {

// A number that changes whenever SetSysColors changes a system colour (it starts at 1). A colour read
// with GetSysColor and kept together with this number is still the current one while the number is
// the same.
extern uint64_t g_sysColorGeneration;
inline uint64_t SysColorGeneration() { return g_sysColorGeneration; }

}  // namespace plat::win
