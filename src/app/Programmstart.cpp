#include "Programmstart.h"

#include "EinzelInstanz.h"
#include "shared/DatumsNamen.h"
#include "shared/Fensterhilfen.h"
#include "shared/ResConst.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QMainWindow>
#include <QTranslator>

namespace Programmstart {

void TexteVorbereiten()
{
    DatumsNamen::Laden(DatumsNamen::ProgrammLocale());
    DatumsNamen::TrimShortDayNameDots();
    DatumsNamen::ApplyAustrianMonthNames();
    ResConst::TexteFuellen();
}

void AnwendungEinrichten(QApplication& app)
{
    app.setApplicationName(QStringLiteral("Brevantolin"));
    app.setApplicationDisplayName(Titel);
    QLocale::setDefault(DatumsNamen::ProgrammLocale());
    // German texts of Qt's own buttons and dialogs ("Ja", "Nein", "Abbrechen").
    auto* uebersetzung = new QTranslator(&app);
    if (uebersetzung->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(uebersetzung);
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

void FensterErzeugen(EinzelInstanz& instanz)
{
    auto* haupt = new QMainWindow;
    haupt->setWindowTitle(QStringLiteral("Dokument - ") + Titel);
    QObject::connect(&instanz, &EinzelInstanz::NachVorne, haupt, [haupt] {
        ForceForegroundWindow(haupt);
        FormulareNachVorne(haupt);
    });
    QObject::connect(&instanz, &EinzelInstanz::ProgrammBeenden, haupt, [haupt] { haupt->close(); });
    haupt->show();
}

} // namespace Programmstart
