// What the screen benchmarks share: the --dpi=N option and a checksum of the headless screen.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "host/HeadlessDevice.h"

// Removes --dpi=N (and --frames=N when `frames` is given) from the arguments before the benchmark
// library reads them. Returns the resolution, default 96, or 0 when it lies outside 72..384.
inline int TakeDpi(int* argc, char** argv, int* frames = nullptr)
{
    int dpi = 96;
    int out = 1;
    for (int i = 1; i < *argc; ++i) {
        if (std::strncmp(argv[i], "--dpi=", 6) == 0)
            dpi = std::atoi(argv[i] + 6);
        else if (frames != nullptr && std::strncmp(argv[i], "--frames=", 9) == 0)
            *frames = std::max(0, std::atoi(argv[i] + 9));
        else
            argv[out++] = argv[i];
    }
    *argc = out;
    return dpi >= 72 && dpi <= 384 ? dpi : 0;
}

// An FNV-1a hash of every pixel on the screen, to tell whether a step changed what is shown.
inline uint64_t ScreenChecksum(const plat::host::HeadlessDevice& dev)
{
    const plat::gdi::Surface& s = dev.Screen();
    uint64_t h = 1469598103934665603ull;
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x)
            h = (h ^ s.row(y)[x]) * 1099511628211ull;
    return h;
}
