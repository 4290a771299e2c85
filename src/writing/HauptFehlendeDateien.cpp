// The writing window offers the files the correction still lacks before it shows the
// correction window.
#include "Haupt.h"

#include "correction/DnAbfragen.h"
#include "correction/Vergleich.h"
#include "platform/Befehl.h"
#include "platform/Dialoge.h"

#include <QScopeGuard>

void TForm1::FehlendeDateienAbfragen()
{
    VergleichForm->VergleichFocusSetzenS = false;
    const auto zurueck = qScopeGuard([] { VergleichForm->VergleichFocusSetzenS = true; });
    TDateinamenAbfragenForm dialog(this);
    // Several missing files are listed; a single one gets its open dialog at once.
    if (dialog.NochNichtGeladenAnzahl > 1)
        Plattform::Dialoge().Modal(dialog);
    else if (dialog.NochNichtGeladenAnzahl == 1)
        dialog.NochNichtGeladenProc[0]();
}
