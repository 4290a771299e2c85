/*
 * Runs window commands so that an exception becomes an error box instead of escaping the Qt slot.
 * The two close helpers build on this: SchliessenErlaubt runs the save question and
 * WeiterNachFrage inside Ausfuehren, so any failure lands in the same box.
 */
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

bool WeiterNachFrage(std::optional<Antwort> antwort, const std::function<bool()>& speichern)
{
    // No question and No both go on; Yes goes on only if speichern returns true; any other answer
    // stops.
    if (!antwort || *antwort == Antwort::Nein)
        return true;
    return *antwort == Antwort::Ja && speichern();
}

bool SchliessenErlaubt(QWidget* fenster, const std::function<std::optional<Antwort>()>& frage,
                       const std::function<bool()>& speichern)
{
    bool schliessen = false;
    // If frage or speichern throws, schliessen keeps false and the window stays open.
    Ausfuehren(fenster, [&] { schliessen = WeiterNachFrage(frage(), speichern); });
    return schliessen;
}
} // namespace Befehl
