#pragma once
// Time seams of the core library: the 32-bit millisecond tick count and the run timer.
// Windows never read a clock directly, so tests can script both.
#include <QObject>
#include <QDateTime>
#include <cstdint>
#include <memory>

class ITickQuelle {
public:
    virtual ~ITickQuelle() = default;
    // Milliseconds since an arbitrary start, wrapping at 2^32 like the system tick count.
    virtual std::uint32_t TickCount() = 0;
    // Wall-clock time for start and end times of a run.
    virtual QDateTime Jetzt() = 0;
};

// A periodic timer. The Qt form wraps QTimer; the test form fires on request.
class Zeitgeber : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void Starten(int intervallMs) = 0;
    virtual void Stoppen() = 0;
    virtual bool Aktiv() const = 0;
signals:
    void Abgelaufen();
};

namespace Uhr {
// The tick source in use; a steady_clock one unless a test installed its own.
ITickQuelle& Quelle();
void QuelleSetzen(ITickQuelle* quelle); // nullptr restores the real one

// Creates a timer: a QTimer-backed one unless a test installed a factory.
using ZeitgeberFabrik = Zeitgeber* (*)(QObject* parent);
Zeitgeber* NeuerZeitgeber(QObject* parent);
void ZeitgeberFabrikSetzen(ZeitgeberFabrik fabrik); // nullptr restores the real one
} // namespace Uhr
