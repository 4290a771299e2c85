#pragma once
// One running instance per user. A lock file in the per-user runtime folder marks the first
// instance; it listens on a local socket beside it. A second start connects, says "front" and
// ends. "quit" asks the running instance to end as File/Exit does. Anything else is ignored.
// The folder is never a shared one: without a folder that only the user can use, the program
// runs as a first instance without the rule.
#include <QList>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

class EinzelInstanz : public QObject {
    Q_OBJECT
public:
    // name: the program's title, e.g. "Brevantolin V1.31"; ordner: the per-user runtime folder
    // (empty: StandardOrdner()).
    explicit EinzelInstanz(const QString& name, const QString& ordner = QString(), QObject* parent = nullptr);
    ~EinzelInstanz() override;

    // Takes the lock. True for the first instance, also when the runtime folder cannot be
    // used at all (the program then runs without the single-instance rule).
    bool ErsteInstanzWerden();
    // Whether this instance holds the lock (false when it runs without the rule).
    bool Gesperrt() const;

    // Sends a command to the running instance; false when none answers in time.
    bool Senden(const QByteArray& befehl, int wartezeitMs = 1000);

    QString SocketPfad() const { return FSocketPfad; }

    // The folder of lock and socket: the per-user runtime folder, else a folder of our own in
    // the temporary folder ("brevantolin-<uid>", created with mode 0700). Empty when neither
    // is a folder (not a link) owned by the user that nobody else may enter.
    static QString StandardOrdner();

    // A connection that sends no complete line within this time is closed; at most
    // MaxVerbindungen silent ones are open at once, a further one closes the oldest.
    static constexpr int MaxVerbindungen = 8;
    void SetLeerlaufMs(int ms) { FLeerlaufMs = ms; }

signals:
    void NachVorne();       // "front"
    void ProgrammBeenden(); // "quit"

private:
    bool SperreNehmen();
    void VerbindungAnnehmen();
    QString FSocketPfad;
    std::unique_ptr<QLockFile> FSperre;
    int FLeerlaufMs = 3000;
    QLocalServer FServer;
    // Connections that have not yet sent a line, oldest first; a closed one becomes null.
    QList<QPointer<QLocalSocket>> FStumme;
};
