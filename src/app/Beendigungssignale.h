#pragma once
// SIGTERM, SIGHUP and SIGINT (a logout, a kill, Ctrl+C) end the program as a normal exit
// does, not on the spot: the handler only writes a byte into a pipe, and the event loop
// reads it and reports it. While an object lives, it holds the three signals; afterwards
// they get their earlier handling back.
#include <QObject>

#include <array>
#include <csignal>

class QSocketNotifier;

class Beendigungssignale : public QObject {
    Q_OBJECT
public:
    explicit Beendigungssignale(QObject* parent = nullptr);
    ~Beendigungssignale() override;
    Beendigungssignale(const Beendigungssignale&) = delete;
    Beendigungssignale& operator=(const Beendigungssignale&) = delete;

    static constexpr std::array<int, 3> Signale = {SIGTERM, SIGHUP, SIGINT};

    // Reports from now on, a signal that came before included; until then a signal only waits
    // (nothing is there yet to act on it).
    void Freigeben();

signals:
    // One of the signals came; reported by the event loop, never from the handler.
    void Empfangen();

private:
    void Lesen();
    int FLesen = -1;
    QSocketNotifier* FMelder = nullptr;
    std::array<struct sigaction, Signale.size()> FVorher{};
};
