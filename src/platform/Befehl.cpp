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

bool SchliessenErlaubt(QWidget* fenster, const std::function<std::optional<Antwort>()>& frage,
                       const std::function<bool()>& speichern)
{
    bool schliessen = false;
    Ausfuehren(fenster, [&] {
        const std::optional<Antwort> antwort = frage();
        if (!antwort || *antwort == Antwort::Nein)
            schliessen = true;
        else if (*antwort == Antwort::Ja)
            schliessen = speichern();
    });
    return schliessen;
}
} // namespace Befehl
