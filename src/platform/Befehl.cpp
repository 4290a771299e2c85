#include "Befehl.h"

#include "DateiFehler.h"
#include "Dialoge.h"

#include <QString>

namespace Befehl {
void Ausfuehren(QWidget* fenster, const std::function<void()>& befehl)
{
    try {
        befehl();
    } catch (const BrevantolinFehler& e) {
        Plattform::Dialoge().Meldung(fenster, e.Text(), MeldungsArt::Fehler);
    } catch (const std::exception& e) {
        Plattform::Dialoge().Meldung(fenster, QString::fromLocal8Bit(e.what()), MeldungsArt::Fehler);
    } catch (...) {
        Plattform::Dialoge().Meldung(fenster, QStringLiteral("Unbekannter Fehler"), MeldungsArt::Fehler);
    }
}
} // namespace Befehl
