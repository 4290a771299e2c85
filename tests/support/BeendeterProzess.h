#pragma once
// The number of a process that has ended, as one killed would leave it in a file name: a
// forked child runs the piece, ends and is waited for. -1 when no child could be made.
#include <cstdio>
#include <functional>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

inline pid_t BeendeterProzess(const std::function<void()>& aktion = {})
{
    std::fflush(nullptr);
    const pid_t kind = ::fork();
    if (kind == 0) {
        if (aktion)
            aktion();
        ::_exit(0);
    }
    int status = 0;
    return kind > 0 && ::waitpid(kind, &status, 0) == kind && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? kind : -1;
}
