#include "EinzelInstanz.h"
#include "Programmstart.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Date names and message arrays come first: every window formats with them.
    Programmstart::TexteVorbereiten();

    QApplication app(argc, argv);
    Programmstart::AnwendungEinrichten(app);

    EinzelInstanz instanz(Programmstart::Titel);
    if (!instanz.ErsteInstanzWerden()) {
        // A running instance is asked to come to the front; either way this one ends.
        instanz.Senden("front");
        return 0;
    }

    // The windows are deleted on the way out, before the application object.
    const Programmstart::ProgrammFenster fenster = Programmstart::FensterErzeugen(instanz);
    app.exec();
    return 0;
}
