#include "EinzelInstanz.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// Only plain letters, digits and dots from the title make up the file names.
QString Dateiname(const QString& name)
{
    QString s;
    for (const QChar c : name) {
        if (c.isLetterOrNumber() || c == QLatin1Char('.'))
            s += c.toLower();
        else
            s += QLatin1Char('-');
    }
    return s;
}

constexpr qint64 MaxBefehlsLaenge = 64;
} // namespace

namespace {
// A folder only the user can use: a real folder (no link), owned by the user, closed to
// everybody else. Anything else may have been planted by another user.
bool EigenerOrdner(const QString& ordner)
{
    struct stat st { };
    return !ordner.isEmpty() && ::lstat(QFile::encodeName(ordner).constData(), &st) == 0 && S_ISDIR(st.st_mode)
           && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}
} // namespace

QString EinzelInstanz::StandardOrdner()
{
    const QString laufzeit = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (EigenerOrdner(laufzeit))
        return laufzeit;
    // Never fixed names in the shared temporary folder: one user's lock there would stop every
    // other user. A folder of our own instead, used only when it is really ours.
    const QString eigener = QDir(QDir::tempPath()).filePath(QStringLiteral("brevantolin-%1").arg(::geteuid()));
    ::mkdir(QFile::encodeName(eigener).constData(), 0700);
    return EigenerOrdner(eigener) ? eigener : QString();
}

EinzelInstanz::EinzelInstanz(const QString& name, const QString& ordner, QObject* parent) : QObject(parent)
{
    const QString dir = ordner.isEmpty() ? StandardOrdner() : ordner;
    FServer.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&FServer, &QLocalServer::newConnection, this, &EinzelInstanz::VerbindungAnnehmen);
    if (dir.isEmpty())
        return; // no folder to trust: no lock, no socket
    const QString basis = QDir(dir).filePath(Dateiname(name));
    FSocketPfad = basis + QStringLiteral(".sock");
    FSperre = std::make_unique<QLockFile>(basis + QStringLiteral(".lock"));
}

EinzelInstanz::~EinzelInstanz()
{
    FServer.close();
    if (FSperre && FSperre->isLocked())
        FSperre->unlock();
}

bool EinzelInstanz::Gesperrt() const { return FSperre && FSperre->isLocked(); }

bool EinzelInstanz::SperreNehmen()
{
    if (FSperre->tryLock(0))
        return true;
    // A lock file that names no process (an instance killed while writing it, or before) is
    // stale at once; QLockFile would take it for a live one until it is half a minute old.
    // Removing it fails while a live instance holds it, so that one keeps its lock.
    qint64 prozess = 0;
    QString rechner;
    QString programm;
    return FSperre->error() == QLockFile::LockFailedError && !FSperre->getLockInfo(&prozess, &rechner, &programm)
           && FSperre->removeStaleLockFile() && FSperre->tryLock(0);
}

bool EinzelInstanz::ErsteInstanzWerden()
{
    if (!FSperre)
        return true;
    if (!SperreNehmen()) {
        // Another live process holds the lock: we are the second instance. Any other failure
        // (folder missing or read-only) lets us run as the first one, without the rule.
        return FSperre->error() != QLockFile::LockFailedError;
    }
    // We hold the lock, so a socket left behind by a crashed instance can go.
    QLocalServer::removeServer(FSocketPfad);
    FServer.listen(FSocketPfad);
    return true;
}

bool EinzelInstanz::Senden(const QByteArray& befehl, int wartezeitMs)
{
    if (FSocketPfad.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(FSocketPfad);
    if (!socket.waitForConnected(wartezeitMs))
        return false;
    socket.write(befehl + '\n');
    const bool ok = socket.waitForBytesWritten(wartezeitMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(wartezeitMs);
    return ok;
}

void EinzelInstanz::VerbindungAnnehmen()
{
    while (QLocalSocket* socket = FServer.nextPendingConnection()) {
        // Peers that connect and say nothing must not pile up: only a few at a time, each
        // for a few seconds. A new one at the limit takes the place of the oldest silent one,
        // so that silent peers cannot lock out a second start.
        FStumme.removeAll(nullptr);
        if (FStumme.size() >= MaxVerbindungen) {
            QLocalSocket* aeltester = FStumme.takeFirst();
            aeltester->abort();
            aeltester->deleteLater();
        }
        FStumme.append(socket);
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QTimer::singleShot(FLeerlaufMs, socket, [socket] { socket->abort(); });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                // A peer that never ends its line gets cut off instead of filling memory.
                if (socket->bytesAvailable() > MaxBefehlsLaenge)
                    socket->abort();
                return;
            }
            FStumme.removeAll(socket);
            const QByteArray befehl = socket->readLine(MaxBefehlsLaenge).trimmed();
            socket->disconnectFromServer();
            if (befehl == "front")
                emit NachVorne();
            else if (befehl == "quit")
                emit ProgrammBeenden();
        });
    }
}
