#include "Beendigungssignale.h"

#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {
// The pipe's end the handler writes to; -1 while no object holds the signals.
volatile sig_atomic_t gSchreiben = -1;

extern "C" void SignalMelden(int)
{
    // Only what a signal handler may do: one write, errno left as it was. A full pipe drops
    // the byte: one waiting is enough.
    const int alt = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(gSchreiben, &byte, 1);
    errno = alt;
}
} // namespace

Beendigungssignale::Beendigungssignale(QObject* parent) : QObject(parent)
{
    int enden[2];
    if (::pipe2(enden, O_CLOEXEC | O_NONBLOCK) != 0)
        return; // no pipe: the signals keep their default handling
    FLesen = enden[0];
    gSchreiben = enden[1];
    FMelder = new QSocketNotifier(FLesen, QSocketNotifier::Read, this);
    FMelder->setEnabled(false);
    connect(FMelder, &QSocketNotifier::activated, this, &Beendigungssignale::Lesen);
    struct sigaction aktion { };
    aktion.sa_handler = SignalMelden;
    sigemptyset(&aktion.sa_mask);
    aktion.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < Signale.size(); ++i)
        ::sigaction(Signale[i], &aktion, &FVorher[i]);
}

Beendigungssignale::~Beendigungssignale()
{
    if (FLesen < 0)
        return;
    for (std::size_t i = 0; i < Signale.size(); ++i)
        ::sigaction(Signale[i], &FVorher[i], nullptr);
    delete FMelder;
    const int schreiben = gSchreiben;
    gSchreiben = -1;
    ::close(schreiben);
    ::close(FLesen);
}

void Beendigungssignale::Freigeben()
{
    if (FMelder)
        FMelder->setEnabled(true);
}

void Beendigungssignale::Lesen()
{
    char puffer[16];
    bool gekommen = false;
    while (::read(FLesen, puffer, sizeof puffer) > 0)
        gekommen = true;
    if (gekommen)
        emit Empfangen();
}
