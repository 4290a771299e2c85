#include "Beendigungssignale.h"
#include "EinzelInstanz.h"
#include "Programmstart.h"
#include "shared/TextDateien.h"

#include <QApplication>

#include <optional>

int main(int argc, char** argv)
{
    // Before anything is written: a file-size limit must make a save fail, not end the
    // program with everything typed.
    DateiGroessenGrenzeAlsFehler();
    // Date names and message arrays come first: every window formats with them.
    Programmstart::TexteVorbereiten();

    QApplication app(argc, argv);
    Programmstart::AnwendungEinrichten(app);

    // Held until lock and socket are gone, so that a signal never leaves them behind.
    std::optional<Beendigungssignale> signale;
    EinzelInstanz instanz(Programmstart::Titel);
    if (!instanz.ErsteInstanzWerden()) {
        // A running instance is asked to come to the front; either way this one ends.
        instanz.Senden("front");
        return 0;
    }
    // Holding the lock, this is the user's only instance: the protocol window's scratch files
    // ("BV1") that a killed one left in the temporary folder can go.
    if (instanz.Gesperrt())
        VerwaisteTempDateienEntfernen(QStringLiteral("BV1"));

    // A signal that comes while the windows are made waits until they are; one during the
    // first show's boxes is heard.
    signale.emplace();
    // The windows are deleted on the way out, before the application object.
    const Programmstart::ProgrammFenster fenster = Programmstart::FensterErzeugen(instanz);
    Programmende* ende = Programmstart::BeendenVerbinden(*signale, fenster.Haupt());
    // exec() would start afresh after an exit() that came before it.
    if (Programmstart::FensterZeigen(fenster.Haupt(), *ende))
        app.exec();
    return 0;
}
