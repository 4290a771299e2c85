// A save that overwrites a file in place, killed half-way: the file is the old or the new
// content whole, or it is cut and the emergency copy holds the whole old content.
#include "AndererNutzer.h"
#include "platform/DateiFehler.h"
#include "shared/Notkopien.h"
#include "shared/TextDateien.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
constexpr qsizetype MiB = qsizetype(1) << 20;

QByteArray Lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

bool Chown(const QString& pfad)
{
    return ::chown(QFile::encodeName(pfad).constData(), AndererNutzerId, AndererNutzerId) == 0;
}

// The byte at the offset, or -1 while the file is shorter or cannot be read.
int ByteBei(const QString& pfad, qsizetype stelle)
{
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    unsigned char b = 0;
    const ssize_t n = ::pread(fd, &b, 1, off_t(stelle));
    ::close(fd);
    return n == 1 ? b : -1;
}
} // namespace

class TestTextDateienAbbruch : public QObject {
    Q_OBJECT

private slots:
    void abgebrochenesSpeichern_data()
    {
        QTest::addColumn<qsizetype>("neu");
        QTest::addColumn<qsizetype>("stelle");
        // The old file has 20 MiB. neu: the size of the new content; stelle: the offset whose
        // byte turning new is the moment of the kill (-1: as soon as the copy appears).
        QTest::newRow("beim Sichern") << 20 * MiB << qsizetype(-1);
        QTest::newRow("am Anfang") << 20 * MiB << qsizetype(0);
        QTest::newRow("in der Mitte") << 20 * MiB << 10 * MiB;
        QTest::newRow("gegen Ende") << 20 * MiB << 19 * MiB;
        QTest::newRow("laenger") << 24 * MiB << 10 * MiB;
        QTest::newRow("kuerzer") << 12 * MiB << 6 * MiB;
    }
    void abgebrochenesSpeichern()
    {
        QFETCH(qsizetype, neu);
        QFETCH(qsizetype, stelle);
        const bool alsRoot = ::geteuid() == 0;
        // The folder may be entered but not written by the one who saves; he may write the
        // file. Root writes every folder, so then the save runs as the other user.
        QTemporaryDir ordner;
        QTemporaryDir daten;
        QVERIFY(ordner.isValid() && daten.isValid());
        const QString pfad = ordner.filePath(QStringLiteral("Korrektur.KOR"));
        const QByteArray alt(20 * MiB, 'a');
        const QByteArray neuerInhalt(neu, 'n');
        {
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::WriteOnly) && f.write(alt) == alt.size());
        }
        if (alsRoot) {
            QVERIFY(Chown(pfad) && Chown(daten.path()));
            QVERIFY(::chmod(QFile::encodeName(ordner.path()).constData(), 0755) == 0);
        } else {
            QVERIFY(::chmod(QFile::encodeName(ordner.path()).constData(), 0555) == 0);
        }
        const auto freigeben = qScopeGuard([&] { ::chmod(QFile::encodeName(ordner.path()).constData(), 0700); });
        qputenv("XDG_DATA_HOME", QFile::encodeName(daten.path()));

        std::fflush(nullptr);
        const pid_t kind = ::fork();
        QVERIFY(kind >= 0);
        if (kind == 0) {
            if (alsRoot
                && (::setgroups(0, nullptr) != 0 || ::setgid(AndererNutzerId) != 0 || ::setuid(AndererNutzerId) != 0))
                ::_exit(3);
            try {
                DateiSicherSchreiben(pfad, neuerInhalt);
            } catch (const DateiFehler&) {
                ::_exit(4);
            }
            ::_exit(0);
        }
        // Waits for the moment, without a clock of its own: until the state is there or the
        // save has ended by itself.
        int status = 0;
        bool beendet = false;
        const QDeadlineTimer notbremse(std::chrono::minutes(2));
        while (!beendet && !notbremse.hasExpired()) {
            if (stelle < 0 ? !Notkopien::Vorhandene().isEmpty() : ByteBei(pfad, stelle) == 'n')
                break;
            beendet = ::waitpid(kind, &status, WNOHANG) == kind;
            ::sched_yield();
        }
        if (!beendet) {
            ::kill(kind, SIGKILL);
            QCOMPARE(::waitpid(kind, &status, 0), kind);
        }
        QVERIFY2(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0),
                 qPrintable(QStringLiteral("Status %1").arg(status)));

        const QByteArray danach = Lesen(pfad);
        const QStringList kopien = Notkopien::Vorhandene();
        qInfo("file %s, %lld copies",
              danach == alt           ? "old"
              : danach == neuerInhalt ? "new"
                                      : "cut",
              qint64(kopien.size()));
        QVERIFY(kopien.size() <= 1);
        if (danach != alt && danach != neuerInhalt) {
            QVERIFY2(!kopien.isEmpty(), "the file is cut and its old content is nowhere");
            QVERIFY2(Lesen(kopien.first()) == alt, "the copy does not hold the whole old content");
        }
        // Nothing else is left, in the file's folder or in the copies' one.
        QCOMPARE(QDir(ordner.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("Korrektur.KOR")});
        if (WIFEXITED(status))
            QVERIFY(kopien.isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestTextDateienAbbruch)
#include "test_textdateien_abbruch.moc"
