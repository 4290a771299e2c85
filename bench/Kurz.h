#pragma once
// The short run of a benchmark (BREVANTOLIN_BENCH_KURZ set): one pass on small sizes, the
// figures printed but not judged. It shows that a benchmark runs and what it leaves behind, in
// seconds; its speed then says nothing.
#include <QtGlobal>
#include <algorithm>

inline bool KurzerLauf()
{
    static const bool kurz = qEnvironmentVariableIsSet("BREVANTOLIN_BENCH_KURZ");
    return kurz;
}
// Passes of a measurement: one in the short run.
inline int Runden(int runden) { return KurzerLauf() ? 1 : runden; }
// A size or count: a hundredth in the short run.
inline int Menge(int menge) { return KurzerLauf() ? std::max(1, menge / 100) : menge; }
// The exit code: a broken limit fails only a full run.
inline int Ergebnis(bool grenzenEingehalten) { return grenzenEingehalten || KurzerLauf() ? 0 : 1; }
