/*
 * Supplies the real clock and timer behind the Uhr seams: a steady_clock tick source and a
 * QTimer-backed Zeitgeber. Two file-level pointers hold the source and factory in use; tests
 * replace them, and nullptr brings back the real ones.
 */
#include "Uhr.h"

#include <QTimer>
#include <chrono>

namespace {
class SteadyTickQuelle : public ITickQuelle {
public:
    std::uint32_t TickCount() override
    {
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
                .count();
        // Keeping only the low 32 bits of the millisecond count makes the value wrap at 2^32, as
        // the interface promises.
        return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ms));
    }
    QDateTime Jetzt() override { return QDateTime::currentDateTime(); }
};

class QtZeitgeber : public Zeitgeber {
public:
    explicit QtZeitgeber(QObject* parent) : Zeitgeber(parent)
    {
        // Never early: the run's clock reads whole seconds from the tick count at each tick.
        FTimer.setTimerType(Qt::PreciseTimer);
        // Each timeout is passed on directly as the Abgelaufen signal.
        connect(&FTimer, &QTimer::timeout, this, &Zeitgeber::Abgelaufen);
    }
    void Starten(int intervallMs) override { FTimer.start(intervallMs); }
    void Stoppen() override { FTimer.stop(); }
    bool Aktiv() const override { return FTimer.isActive(); }

private:
    QTimer FTimer;
};

SteadyTickQuelle gSteady;
// Only the pointer is stored, never deleted: a source a test installs must outlive its use.
ITickQuelle* gQuelle = &gSteady;
Uhr::ZeitgeberFabrik gFabrik = nullptr;
} // namespace

namespace Uhr {
ITickQuelle& Quelle() { return *gQuelle; }
void QuelleSetzen(ITickQuelle* quelle) { gQuelle = quelle ? quelle : &gSteady; }
// The new timer belongs to the given parent; with a null parent the caller must delete it.
Zeitgeber* NeuerZeitgeber(QObject* parent) { return gFabrik ? gFabrik(parent) : new QtZeitgeber(parent); }
void ZeitgeberFabrikSetzen(ZeitgeberFabrik fabrik) { gFabrik = fabrik; }
} // namespace Uhr
