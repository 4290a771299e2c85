#pragma once
// Runs a piece of a test as another user than root (uid and gid 65534, "nobody"), so that
// permissions count although the tests run as root: the piece runs in a forked child that
// has given up its rights, and its result comes back through a pipe. Where no other user can
// be taken (the tests do not run as root) the result is nullopt and the test skipped. Like a
// real user, the other one has a data folder of his own (XDG_DATA_HOME, with the program's
// emergency copies), which goes when the piece has ended.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <grp.h>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

constexpr unsigned AndererNutzerId = 65534;

// The bytes the piece returns, run as the other user.
inline std::optional<QByteArray> AlsAndererNutzerText(const std::function<QByteArray()>& aktion)
{
    if (::geteuid() != 0)
        return std::nullopt;
    const QTemporaryDir daten(QDir::tempPath() + QStringLiteral("/anderer-nutzer-XXXXXX"));
    if (!daten.isValid() || ::chown(QFile::encodeName(daten.path()).constData(), AndererNutzerId, AndererNutzerId) != 0)
        return std::nullopt;
    int rohr[2];
    if (::pipe(rohr) != 0)
        return std::nullopt;
    std::fflush(nullptr);
    const pid_t kind = ::fork();
    if (kind < 0) {
        ::close(rohr[0]);
        ::close(rohr[1]);
        return std::nullopt;
    }
    if (kind == 0) {
        ::close(rohr[0]);
        if (::setgroups(0, nullptr) != 0 || ::setgid(AndererNutzerId) != 0 || ::setuid(AndererNutzerId) != 0)
            ::_exit(3);
        qputenv("XDG_DATA_HOME", QFile::encodeName(daten.path()));
        QByteArray text;
        try {
            text = aktion();
        } catch (...) {
            ::_exit(4);
        }
        const bool ganz = ::write(rohr[1], text.constData(), size_t(text.size())) == text.size();
        ::_exit(ganz ? 0 : 4);
    }
    ::close(rohr[1]);
    QByteArray text;
    char puffer[512];
    for (ssize_t n; (n = ::read(rohr[0], puffer, sizeof puffer)) > 0;)
        text.append(puffer, n);
    ::close(rohr[0]);
    int status = 0;
    if (::waitpid(kind, &status, 0) != kind || (WIFEXITED(status) && WEXITSTATUS(status) == 3))
        return std::nullopt;
    // A piece that a signal ended failed: it must never pass for a skip.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QByteArray();
    return text;
}

// Whether the piece succeeds (returns true without throwing), run as the other user.
inline std::optional<bool> AlsAndererNutzer(const std::function<bool()>& aktion)
{
    const std::optional<QByteArray> text = AlsAndererNutzerText([&] { return QByteArray(aktion() ? "1" : "0"); });
    if (!text)
        return std::nullopt;
    return *text == "1";
}

// The texts the piece returns, run as the other user (none of them may hold a null character).
inline std::optional<QStringList> AlsAndererNutzerTexte(const std::function<QStringList()>& aktion)
{
    const std::optional<QByteArray> text = AlsAndererNutzerText([&] { return aktion().join(QChar(0)).toUtf8(); });
    if (!text)
        return std::nullopt;
    return QString::fromUtf8(*text).split(QChar(0));
}
