#pragma once
// Which menus of the writing window are visible and which items enabled, from the run
// state and the editor: one table for the begin and stop of a run and for every change
// of the text or the selection.
struct MenueEingaben {
    bool Laeuft = false;   // the clock runs (at the begin of a run: as if it did)
    bool Korrektur = true; // corrections allowed
    bool HatText = false;
    bool HatAuswahl = false;
    bool KannRueckgaengig = false;
    bool ZwischenablageText = false;
    bool SchonGesucht = false;
    bool SchonErsetzt = false;
};

struct MenueZustand {
    // Visibility, set only when a run begins or stops.
    bool BearbeitenSichtbar = true;
    bool EinstellungenSichtbar = true;
    bool HilfeSichtbar = true;
    // Enabled, set only when a run begins or stops.
    bool Drucken = false;
    bool Protokoll = false;
    bool Vergleichen = false;
    // Edit items, also set on every change of the text or the selection.
    bool AllesMarkieren = false;
    bool Kopieren = false;
    bool Ausschneiden = false;
    bool Einfuegen = false;
    bool Loeschen = false;
    bool Rueckgaengig = false;
    bool Suchen = false;
    bool Weitersuchen = false;
    bool Ersetzen = false;
    bool Weiterersetzen = false;
};

MenueZustand MenueZustandBerechnen(const MenueEingaben& e);
