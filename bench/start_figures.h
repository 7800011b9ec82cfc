// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a start-up benchmark prints at its first paint, in the same form for
// the game and for the bare Qt window it is measured against:
//   painted_ns PROCESSOR_MS LIBRARIES RESIDENT_KB
// (wall-clock time of the first paint in ns since the epoch, processor time
// of the whole process so far, shared libraries mapped, resident memory).
#include <chrono>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>

#include "cpu_time.h"

// Distinct shared libraries mapped into this process.
inline int SharedLibrariesLoaded() {
    std::ifstream maps("/proc/self/maps");
    std::set<std::string> libraries;
    std::string line;
    while (std::getline(maps, line)) {
        const auto slash = line.find('/');
        if (slash == std::string::npos) continue;
        const std::string path = line.substr(slash);
        if (path.find(".so") != std::string::npos) libraries.insert(path);
    }
    return static_cast<int>(libraries.size());
}

// Resident memory now, in kB.
inline long ResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> value;
            return value;
        }
        status.ignore(4096, '\n');
    }
    return 0;
}

inline void PrintStartFigures() {
    const auto ns =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    std::printf("%lld %.3f %d %ld\n", static_cast<long long>(ns), CpuSeconds() * 1000, SharedLibrariesLoaded(),
                ResidentKb());
    std::fflush(stdout);
}
