#pragma once
// The number of a process that has ended, as one killed would leave it in a file name: a
// forked child runs the piece, ends and is waited for. abholen false leaves it a zombie (ended,
// not yet collected), and the caller collects it with waitpid. -1 when no child could be made.
#include <cstdio>
#include <csignal>
#include <functional>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

inline pid_t BeendeterProzess(const std::function<void()>& aktion = {}, bool abholen = true)
{
    std::fflush(nullptr);
    const pid_t kind = ::fork();
    if (kind == 0) {
        if (aktion)
            aktion();
        ::_exit(0);
    }
    if (kind < 0)
        return -1;
    siginfo_t info{};
    const int wie = WEXITED | (abholen ? 0 : WNOWAIT);
    return ::waitid(P_PID, id_t(kind), &info, wie) == 0 && info.si_code == CLD_EXITED && info.si_status == 0 ? kind
                                                                                                             : -1;
}
