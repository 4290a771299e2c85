#pragma once
// A file-size limit for the test process, standing in for a full disk: a write beyond it fails
// with EFBIG, as one fails with ENOSPC on a full file system (SIGXFSZ is ignored meanwhile, so
// the write fails instead of ending the process). The old limit and signal handler come back
// on destruction. Works without root rights: the soft limit is lowered and raised again.
#include <csignal>
#include <sys/resource.h>

class DateiGroessenGrenze {
public:
    explicit DateiGroessenGrenze(rlim_t bytes)
    {
        if (::getrlimit(RLIMIT_FSIZE, &FAlt) != 0)
            return;
        rlimit neu = FAlt;
        neu.rlim_cur = bytes;
        FSignal = std::signal(SIGXFSZ, SIG_IGN);
        FGesetzt = ::setrlimit(RLIMIT_FSIZE, &neu) == 0;
    }
    ~DateiGroessenGrenze()
    {
        if (FGesetzt)
            ::setrlimit(RLIMIT_FSIZE, &FAlt);
        if (FSignal != SIG_ERR)
            std::signal(SIGXFSZ, FSignal);
    }
    DateiGroessenGrenze(const DateiGroessenGrenze&) = delete;
    DateiGroessenGrenze& operator=(const DateiGroessenGrenze&) = delete;
    // False where the limit could not be set; the test is then skipped.
    bool Gesetzt() const { return FGesetzt; }

private:
    rlimit FAlt{};
    void (*FSignal)(int) = SIG_ERR;
    bool FGesetzt = false;
};
