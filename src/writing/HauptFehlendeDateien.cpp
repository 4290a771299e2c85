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
    switch (FehlendeDateienVorgehenBestimmen(dialog.NochNichtGeladenAnzahl)) {
    case FehlendeDateienVorgehen::Liste: Plattform::Dialoge().Modal(dialog); break;
    case FehlendeDateienVorgehen::SofortOeffnen: dialog.NochNichtGeladenProc[0](); break;
    case FehlendeDateienVorgehen::Nichts: break;
    }
}
