/*
 * Shared helpers of the document windows: the caption from the file-name part, the save question
 * asked only for modified documents, file errors caught and shown in a box, and a watcher that
 * turns the Speichern action's disabling into a callback.
 */
#include "shared/Dokument.h"

#include "platform/DateiFehler.h"
#include "shared/Formatieren.h"
#include "shared/ResConst.h"
#include "shared/TextDateien.h"

#include <QAction>

QString DokumentTitel(const QString& dateiName, const QString& titel)
{
    return Formatieren::Format(QStringLiteral("%s - %s"), {DateiNamenTeil(dateiName), titel});
}

std::optional<Antwort> AenderungenSpeichernAbfragen(QWidget* fenster, bool geaendert, bool unbenannt,
                                                    const QString& dateiName)
{
    if (!geaendert)
        return std::nullopt;
    // unbenannt, as a bool, indexes the two texts: 0 for a named file, 1 for an unnamed one.
    return Plattform::Dialoge().Frage(
        fenster, Formatieren::Format(ResConst::AenderungenSpeichernTexte[unbenannt], {DateiNamenTeil(dateiName)}),
        true);
}

bool OhneDateiFehler(QWidget* fenster, const std::function<void()>& dateiAktion, MeldungsArt art)
{
    try {
        dateiAktion();
    } catch (const DateiFehler& e) {
        Plattform::Dialoge().Meldung(fenster, e.Text(), art);
        return false;
    }
    return true;
}

void NichtMehrGeaendertMelden(QAction* speichern, const std::function<void()>& nichtMehrGeaendert)
{
    // The action is the connection's context, so the connection ends with it; becoming enabled
    // calls nothing.
    QObject::connect(speichern, &QAction::enabledChanged, speichern, [nichtMehrGeaendert](bool ungespeichert) {
        if (!ungespeichert)
            nichtMehrGeaendert();
    });
}
