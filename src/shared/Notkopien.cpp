#include "Notkopien.h"

#include "shared/DateiFehlerGrund.h"
#include "shared/TextDateien.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>
#include <QSet>
#include <QStandardPaths>
#include <QUrl>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Notkopien {

namespace {
// The folder's entry must reach the disk too, or a crash could keep the data without a name.
void OrdnerSyncen(const QString& ordner)
{
    const int fd = ::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        (void)::fsync(fd);
        ::close(fd);
    }
}

QString Name(const QString& basis, const QString& endung, int zaehler)
{
    QString name = basis;
    if (zaehler > 1)
        name += QStringLiteral(" (%1)").arg(zaehler);
    return endung.isEmpty() ? name : name + QLatin1Char('.') + endung;
}

QString GemeldetDatei() { return Ordner() + QStringLiteral("/.gemeldet"); }

// The file-name parts of the copies named so far, one a line, percent-encoded: a name may hold
// a line break.
QSet<QString> Gemeldete()
{
    QFile f(GemeldetDatei());
    QSet<QString> namen;
    if (!f.open(QIODevice::ReadOnly))
        return namen;
    // A record grown beyond reason is not ours: everything in the folder counts as unnamed.
    if (f.size() > (qint64(1) << 20))
        return namen;
    for (const QByteArray& zeile : f.readAll().split('\n'))
        if (!zeile.isEmpty())
            namen.insert(QUrl::fromPercentEncoding(zeile));
    return namen;
}
} // namespace

QString Ordner()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/Brevantolin/Notkopien");
}

QString Anlegen(const QString& vorschlag, QByteArrayView inhalt, QString* fehler)
{
    const QString ordner = Ordner();
    const auto gescheitert = [&](const QString& datei, int nummer) {
        if (fehler)
            *fehler = DateiFehlerGrund(datei, nummer);
        return QString();
    };
    // The copies hold exam texts: the folder is the user's alone (an existing one keeps the
    // rights its owner gave it).
    if (!QDir().mkpath(ordner))
        return gescheitert(ordner, errno);
    (void)::chmod(QFile::encodeName(ordner).constData(), S_IRWXU);

    const QFileInfo info(vorschlag);
    QString basis = info.completeBaseName();
    if (basis.isEmpty() || basis.startsWith(QLatin1Char('.')))
        basis = QStringLiteral("Text") + basis;
    basis += QLatin1Char(' ') + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"));
    const QString endung = info.suffix();

    // Written and synced under a hidden name first, then given its name: a kill half-way leaves
    // no cut copy under a name that the next start would offer as a whole text.
    QByteArray vorlaeufig = QFile::encodeName(ordner + QStringLiteral("/.entsteht-XXXXXX"));
    const int fd = ::mkostemp(vorlaeufig.data(), O_CLOEXEC);
    if (fd < 0)
        return gescheitert(ordner, errno);
    const auto vorlaeufigWeg = qScopeGuard([&] { ::unlink(vorlaeufig.constData()); });
    qsizetype anzahl = 0;
    const bool geschrieben = VonVornSchreiben(fd, inhalt, &anzahl) && ::fsync(fd) == 0;
    const int schreibFehler = errno;
    if (::close(fd) != 0 || !geschrieben)
        return gescheitert(ordner, geschrieben ? errno : schreibFehler);
    for (int zaehler = 1; zaehler < 10000; ++zaehler) {
        const QString pfad = ordner + QLatin1Char('/') + Name(basis, endung, zaehler);
        // link() never replaces: a name that is taken, by a copy or anything else, stays as it is.
        if (::link(vorlaeufig.constData(), QFile::encodeName(pfad).constData()) == 0) {
            OrdnerSyncen(ordner);
            return pfad;
        }
        if (errno != EEXIST)
            return gescheitert(pfad, errno);
    }
    return gescheitert(ordner, EEXIST);
}

void Entfernen(const QString& pfad)
{
    if (pfad.isEmpty())
        return;
    const QFileInfo info(pfad);
    if (info.absolutePath() != QFileInfo(Ordner()).absoluteFilePath())
        return;
    QFile::remove(pfad);
}

QStringList Vorhandene()
{
    const QDir ordner(Ordner());
    QStringList pfade;
    for (const QString& name : ordner.entryList(QDir::Files | QDir::System, QDir::Name))
        pfade << ordner.filePath(name);
    return pfade;
}

QStringList NichtGemeldete()
{
    const QSet<QString> gemeldet = Gemeldete();
    QStringList neue;
    for (const QString& pfad : Vorhandene())
        if (!gemeldet.contains(QFileInfo(pfad).fileName()))
            neue << pfad;
    return neue;
}

void AlsGemeldetMerken(const QStringList& pfade)
{
    QSet<QString> namen = Gemeldete();
    for (const QString& pfad : pfade)
        namen.insert(QFileInfo(pfad).fileName());
    QByteArray inhalt;
    for (const QString& pfad : Vorhandene()) {
        const QString name = QFileInfo(pfad).fileName();
        if (namen.contains(name))
            inhalt += QUrl::toPercentEncoding(name) + '\n';
    }
    // Without a folder there is nothing to record; a record that cannot be written only means
    // the copies are named once more.
    if (!QFileInfo(Ordner()).isDir())
        return;
    QSaveFile f(GemeldetDatei());
    if (f.open(QIODevice::WriteOnly)) {
        (void)::fchmod(f.handle(), S_IRUSR | S_IWUSR);
        f.write(inhalt);
        (void)f.commit();
    }
}

} // namespace Notkopien
