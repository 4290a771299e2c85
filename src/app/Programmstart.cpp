#include "Programmstart.h"

#include "Beendigungssignale.h"
#include "EinzelInstanz.h"
#include "Notsicherung.h"
#include "Programmende.h"
#include "platform/MenueStil.h"
#include "platform/MenueZugang.h"
#include "shared/DatumsNamen.h"
#include "shared/Fensterhilfen.h"
#include "shared/ResConst.h"
#include "correction/Vergleich.h"
#include "protocol/Protokoll.h"
#include "writing/Haupt.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QSessionManager>
#include <QTranslator>

namespace Programmstart {

void TexteVorbereiten() { ResConst::TexteVorbereiten(DatumsNamen::ProgrammLocale()); }

void AnwendungEinrichten(QApplication& app)
{
    app.setApplicationName(QStringLiteral("Brevantolin"));
    // Name and version make up the title "Brevantolin V1.31" of message boxes. No display
    // name: on X11 Qt would append it to every window caption.
    app.setApplicationVersion(QStringLiteral("1.31"));
    QLocale::setDefault(DatumsNamen::ProgrammLocale());
    // German texts of Qt's own buttons and dialogs ("Ja", "Nein", "Abbrechen").
    auto* uebersetzung = new QTranslator(&app);
    if (uebersetzung->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(uebersetzung);
    Plattform::MenueStilEinrichten(app);
    Plattform::MenueZugangEinrichten();
}

namespace {
// Depth first over the visible windows owned by the given one, so that the last one
// reached (a modal dialog, say) ends up in front.
void FormulareNachVorne(QObject* besitzer)
{
    for (QObject* kind : besitzer->children()) {
        auto* w = qobject_cast<QWidget*>(kind);
        if (w && w->isWindow() && w->isVisible()) {
            ForceForegroundWindow(w);
            FormulareNachVorne(w);
        }
    }
}
} // namespace

ProgrammFenster::ProgrammFenster(TForm1* haupt, TProtokollForm* protokoll, TVergleichForm* vergleich)
    : FHaupt(haupt), FProtokoll(protokoll), FVergleich(vergleich)
{ }
ProgrammFenster::~ProgrammFenster() = default;
ProgrammFenster::ProgrammFenster(ProgrammFenster&&) noexcept = default;

ProgrammFenster FensterErzeugen(EinzelInstanz& instanz)
{
    // All three exist before the writing window's first show primes the other two. They live
    // until the program ends.
    auto* haupt = new TForm1;
    ProgrammFenster fenster(haupt, new TProtokollForm, new TVergleichForm);
    QObject::connect(&instanz, &EinzelInstanz::NachVorne, haupt, [haupt] {
        ForceForegroundWindow(haupt);
        FormulareNachVorne(haupt);
        for (QWidget* w : {static_cast<QWidget*>(ProtokollForm), static_cast<QWidget*>(VergleichForm)}) {
            if (w && w->isVisible()) {
                ForceForegroundWindow(w);
                FormulareNachVorne(w);
            }
        }
    });
    // As File/Exit, save question included.
    QObject::connect(&instanz, &EinzelInstanz::ProgrammBeenden, haupt, [haupt] { haupt->MenuDateiBeendenClick(); });
    return fenster;
}

Programmende* BeendenVerbinden(Beendigungssignale& signale, TForm1* haupt)
{
    auto* ende = new Programmende(haupt, new Notsicherung(haupt));
    QObject::connect(&signale, &Beendigungssignale::Empfangen, ende, &Programmende::SignalEmpfangen);
    // Direct: the answer must be given before the manager hears back.
    QObject::connect(
        qApp, &QGuiApplication::commitDataRequest, ende,
        [ende](QSessionManager& manager) {
            QtSitzung sitzung(manager);
            ende->AbmeldungAnfragen(sitzung);
        },
        Qt::DirectConnection);
    signale.Freigeben();
    return ende;
}

bool FensterZeigen(TForm1* haupt, Programmende& ende)
{
    // The first show loads the settings, and a box about them waits for OK: a signal meanwhile
    // ends the program from within it.
    haupt->show();
    if (ende.Beendet())
        return false;
    ende.StartAbgeschlossen();
    NotkopienMelden(haupt);
    return !ende.Beendet();
}

} // namespace Programmstart
