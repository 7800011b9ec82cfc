// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Processor time used by this process so far, every thread, user and system,
// in seconds: the scheduler's own count, not the clock-tick samples that
// getrusage may give.
#include <ctime>
#include <sys/resource.h>

inline double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// How often this process has given up the processor to wait, every thread:
// each is a wake-up after it.
inline long WaitsSoFar() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_nvcsw;
}
