#pragma once
// A file-size limit, standing in for a full disk: a write beyond it fails with EFBIG, as one
// fails with ENOSPC on a full file system. SIGXFSZ, which the kernel sends with it, is left as
// it is: the code under test has to ignore it itself, as the program does, or the process ends.
// DateiGroessenGrenze sets the limit for the test process until its destruction (the soft
// limit is lowered and raised again, so no root rights are needed); DateiGroessenGrenzeImKind
// sets it only in the child a QProcess starts, for the real program.
#include <QProcess>

#include <sys/resource.h>
#include <unistd.h>

class DateiGroessenGrenze {
public:
    explicit DateiGroessenGrenze(rlim_t bytes)
    {
        if (::getrlimit(RLIMIT_FSIZE, &FAlt) != 0)
            return;
        rlimit neu = FAlt;
        neu.rlim_cur = bytes;
        FGesetzt = ::setrlimit(RLIMIT_FSIZE, &neu) == 0;
    }
    ~DateiGroessenGrenze()
    {
        if (FGesetzt)
            ::setrlimit(RLIMIT_FSIZE, &FAlt);
    }
    DateiGroessenGrenze(const DateiGroessenGrenze&) = delete;
    DateiGroessenGrenze& operator=(const DateiGroessenGrenze&) = delete;
    // False where the limit could not be set; the test is then skipped.
    bool Gesetzt() const { return FGesetzt; }

private:
    rlimit FAlt{};
    bool FGesetzt = false;
};

// The program the process starts runs under the limit; the test process does not. A child
// that cannot set it ends at once with code 126.
inline void DateiGroessenGrenzeImKind(QProcess& prozess, rlim_t bytes)
{
    prozess.setChildProcessModifier([bytes] {
        rlimit grenze{};
        if (::getrlimit(RLIMIT_FSIZE, &grenze) != 0)
            ::_exit(126);
        grenze.rlim_cur = bytes;
        if (::setrlimit(RLIMIT_FSIZE, &grenze) != 0)
            ::_exit(126);
    });
}
