#include "EinzelInstanz.h"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>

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

QString EinzelInstanz::StandardOrdner()
{
    QString ordner = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (ordner.isEmpty())
        ordner = QDir::tempPath();
    return ordner;
}

EinzelInstanz::EinzelInstanz(const QString& name, const QString& ordner, QObject* parent) : QObject(parent)
{
    const QString dir = ordner.isEmpty() ? StandardOrdner() : ordner;
    const QString basis = QDir(dir).filePath(Dateiname(name));
    FSocketPfad = basis + QStringLiteral(".sock");
    FSperre = std::make_unique<QLockFile>(basis + QStringLiteral(".lock"));
    FServer.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&FServer, &QLocalServer::newConnection, this, &EinzelInstanz::VerbindungAnnehmen);
}

EinzelInstanz::~EinzelInstanz()
{
    FServer.close();
    if (FSperre && FSperre->isLocked())
        FSperre->unlock();
}

bool EinzelInstanz::ErsteInstanzWerden()
{
    if (!FSperre->tryLock(0)) {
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
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                // A peer that never ends its line gets cut off instead of filling memory.
                if (socket->bytesAvailable() > MaxBefehlsLaenge)
                    socket->abort();
                return;
            }
            const QByteArray befehl = socket->readLine(MaxBefehlsLaenge).trimmed();
            socket->disconnectFromServer();
            if (befehl == "front")
                emit NachVorne();
            else if (befehl == "quit")
                emit ProgrammBeenden();
        });
    }
}
