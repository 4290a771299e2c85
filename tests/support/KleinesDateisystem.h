#pragma once
// A small, nearly full file system for the test process: a tmpfs of a few pages mounted on a
// folder of its own, in a mount namespace of the test process (nobody else sees it, and it
// goes with the process). Fuellen() takes the free space but a rest, so a longer write
// fails half-way with ENOSPC, as on a full disk. Needs root rights and mount namespaces; Gesetzt() is false
// where there are none, and the test is then skipped.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sched.h>
#include <sys/mount.h>

class KleinesDateisystem {
public:
    explicit KleinesDateisystem(int kilobytes = 64)
    {
        if (!FOrdner.isValid() || ::unshare(CLONE_NEWNS) != 0)
            return;
        // The new namespace must not pass the mount on to the one it came from.
        if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return;
        const QByteArray optionen = "size=" + QByteArray::number(kilobytes) + "k,mode=0755";
        FGesetzt =
            ::mount("tmpfs", QFile::encodeName(FOrdner.path()).constData(), "tmpfs", 0, optionen.constData()) == 0;
    }
    ~KleinesDateisystem()
    {
        if (FGesetzt)
            ::umount2(QFile::encodeName(FOrdner.path()).constData(), MNT_DETACH);
    }
    KleinesDateisystem(const KleinesDateisystem&) = delete;
    KleinesDateisystem& operator=(const KleinesDateisystem&) = delete;

    bool Gesetzt() const { return FGesetzt; }
    QString Pfad(const QString& name) const { return FOrdner.filePath(name); }
    // Fills the file system with one file up to the given free bytes (whole pages of 4 KiB);
    // true when that worked.
    bool Fuellen(qint64 frei = 0)
    {
        QFile f(Pfad(QStringLiteral(".fuellung")));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'f');
        while (f.write(block) == block.size()) { }
        return f.error() != QFileDevice::NoError && f.size() >= frei && f.resize(f.size() - frei);
    }

private:
    QTemporaryDir FOrdner;
    bool FGesetzt = false;
};
