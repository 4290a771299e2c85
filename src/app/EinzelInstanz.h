#pragma once
// One running instance per user. A lock file in the per-user runtime folder marks the first
// instance; it listens on a local socket beside it. A second start connects, says "front" and
// ends. "quit" asks the running instance to end as File/Exit does. Anything else is ignored.
#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

class EinzelInstanz : public QObject {
    Q_OBJECT
public:
    // name: the program's title, e.g. "Brevantolin V1.31"; ordner: the per-user runtime folder
    // (empty: the system's).
    explicit EinzelInstanz(const QString& name, const QString& ordner = QString(), QObject* parent = nullptr);
    ~EinzelInstanz() override;

    // Takes the lock. True for the first instance, also when the runtime folder cannot be
    // used at all (the program then runs without the single-instance rule).
    bool ErsteInstanzWerden();

    // Sends a command to the running instance; false when none answers in time.
    bool Senden(const QByteArray& befehl, int wartezeitMs = 1000);

    QString SocketPfad() const { return FSocketPfad; }

    static QString StandardOrdner();

signals:
    void NachVorne();       // "front"
    void ProgrammBeenden(); // "quit"

private:
    void VerbindungAnnehmen();
    QString FSocketPfad;
    std::unique_ptr<QLockFile> FSperre;
    QLocalServer FServer;
};
