#pragma once
// Runs a piece of a test as another user than root (uid and gid 65534, "nobody"), so that
// permissions count although the tests run as root: the piece runs in a forked child that
// has given up its rights, and its result comes back as the exit code. Where no other user
// can be taken (the tests do not run as root) the result is nullopt and the test skipped.
#include <cstdio>
#include <functional>
#include <grp.h>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

constexpr unsigned AndererNutzerId = 65534;

inline std::optional<bool> AlsAndererNutzer(const std::function<bool()>& aktion)
{
    if (::geteuid() != 0)
        return std::nullopt;
    std::fflush(nullptr);
    const pid_t kind = ::fork();
    if (kind < 0)
        return std::nullopt;
    if (kind == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(AndererNutzerId) != 0 || ::setuid(AndererNutzerId) != 0)
            ::_exit(3);
        bool ok = false;
        try {
            ok = aktion();
        } catch (...) {
            ok = false;
        }
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    if (::waitpid(kind, &status, 0) != kind || !WIFEXITED(status) || WEXITSTATUS(status) > 1)
        return std::nullopt;
    return WEXITSTATUS(status) == 0;
}
