/*
 * Derives the writing window's menu state from one set of inputs, without touching any widget. Two
 * flags carry the whole rule: viewing items need no run or a run with corrections, editing items
 * need a run with corrections.
 */
#include "Menuezustand.h"

MenueZustand MenueZustandBerechnen(const MenueEingaben& e)
{
    const bool r = e.Laeuft;
    const bool k = e.Korrektur;
    const bool t = e.HatText;
    const bool s = e.HatAuswahl;
    const bool ansehen = !r || k;   // viewing commands: outside a run, or with corrections
    const bool bearbeiten = r && k; // editing commands: only during a run with corrections

    // Worked case: a run without corrections makes both flags false, so the Edit menu is hidden
    // and every item in it is off; outside a run copying and finding work but cutting, pasting and
    // replacing do not.
    MenueZustand m;
    m.BearbeitenSichtbar = ansehen;
    m.EinstellungenSichtbar = !r;
    m.HilfeSichtbar = !r;
    m.Drucken = !r && t;
    m.Protokoll = !r;
    m.Vergleichen = !r;
    m.AllesMarkieren = t && ansehen;
    m.Kopieren = s && ansehen;
    m.Ausschneiden = s && bearbeiten;
    m.Einfuegen = e.ZwischenablageText && bearbeiten;
    m.Loeschen = s && bearbeiten;
    m.Rueckgaengig = e.KannRueckgaengig && bearbeiten;
    m.Suchen = t && ansehen;
    m.Weitersuchen = t && e.SchonGesucht && ansehen;
    m.Ersetzen = t && bearbeiten;
    m.Weiterersetzen = t && e.SchonErsetzt && bearbeiten;
    return m;
}
