#pragma once
// Best of several runs, in milliseconds of wall time or of this thread's processor time (our
// own code: not disturbed by other programs on a busy machine).
#include <algorithm>
#include <ctime>

template <typename F> double Bestzeit(int laeufe, bool prozessorzeit, F f)
{
    const auto jetzt = [prozessorzeit] {
        timespec ts{};
        clock_gettime(prozessorzeit ? CLOCK_THREAD_CPUTIME_ID : CLOCK_MONOTONIC, &ts);
        return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
    };
    double best = 1e300;
    for (int i = 0; i < laeufe; ++i) {
        const double anfang = jetzt();
        f();
        best = std::min(best, jetzt() - anfang);
    }
    return best;
}
