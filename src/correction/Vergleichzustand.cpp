/*
 * Turns the editors' state into enabled flags, each a plain conjunction of the inputs; items that
 * edit also need the corrected text to have the focus. The status line is chosen separately,
 * asking for the corrected text first, then the template.
 */
#include "Vergleichzustand.h"

#include "shared/Formatieren.h"
#include "shared/ResConst.h"

VergleichZustand VergleichZustandBerechnen(const VergleichEingaben& e)
{
    const bool k = e.Korrektur; // editing only in the corrected text, never in the template
    VergleichZustand z;
    z.HervorhebungenEntfernen = e.HatText;
    z.MarkenEntfernen = e.HatZeichen && k;
    z.Hervorheben = e.HatAuswahl;
    z.Loeschen = e.HatAuswahl && k;
    z.Einfuegen = e.ZwischenablageText && k;
    z.Ausschneiden = e.HatAuswahl && k;
    z.Kopieren = e.HatAuswahl;
    z.AllesMarkieren = e.HatText;
    z.Rueckgaengig = k && e.KannRueckgaengig;
    z.Suchen = e.HatText;
    // Find again and replace again each need an earlier find or replace.
    z.Weitersuchen = e.HatText && e.SchonGesucht;
    z.Ersetzen = k && e.HatText;
    z.Weiterersetzen = k && e.HatText && e.SchonErsetzt;
    z.SchreibProtokoll = e.ProtokollVorhanden;
    z.Auswerten = e.KorrekturDa;
    z.Speichern = e.Geaendert;
    z.Drucken = e.HatText;
    // Comparison needs both texts to hold more than blanks.
    z.Vergleichen = e.KorrekturDa && e.VorlageDa;
    z.MarkeEinfuegen = k;
    return z;
}

QString VergleichStatusText(bool korrekturDa, bool vorlageDa, const QString& korrekturOeffnen,
                            const QString& vorlageOeffnen, const QString& fortsetzen, const QString& neuBeginnen)
{
    // Without the corrected text the missing template is not mentioned yet.
    if (!korrekturDa)
        return Formatieren::Format(ResConst::VergleichTastenTexte[2], {korrekturOeffnen});
    if (!vorlageDa)
        return Formatieren::Format(ResConst::VergleichTastenTexte[1], {vorlageOeffnen});
    return Formatieren::Format(ResConst::VergleichTastenTexte[0], {fortsetzen, neuBeginnen});
}
