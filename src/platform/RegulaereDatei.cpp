#include "RegulaereDatei.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool RegulaereDateiOeffnen(QFile& datei)
{
    // Only a regular file is a document: opening a named pipe waits for a writer, and a
    // device such as /dev/zero never ends, so reading it would fill the memory. The name is
    // checked before anything is opened, and the opened handle once more (without waiting,
    // O_NONBLOCK), since the name may have been swapped for a pipe in between. errno is set
    // on every way out, so the caller can name the reason.
    const QByteArray name = QFile::encodeName(datei.fileName());
    struct stat st { };
    if (name.isEmpty()) {
        errno = ENOENT;
        return false;
    }
    if (::stat(name.constData(), &st) != 0)
        return false;
    if (!S_ISREG(st.st_mode)) {
        errno = S_ISDIR(st.st_mode) ? EISDIR : 0;
        return false;
    }
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return false;
    const bool regulaer = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (!regulaer || !datei.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        const int fehler = regulaer ? errno : S_ISDIR(st.st_mode) ? EISDIR : 0;
        ::close(fd);
        errno = fehler;
        return false;
    }
    return true;
}
