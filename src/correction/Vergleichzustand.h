#pragma once
#include <QString>

// Which items of the correction window are enabled and what its status line says, from the
// two editors and the focus: one table for every change of text, selection or focus.
struct VergleichEingaben {
    bool Korrektur = false;   // the corrected text (left editor) has the focus
    bool HatAuswahl = false;  // the focused editor has a selection
    bool HatText = false;     // the focused editor holds any text
    bool HatZeichen = false;  // ... and not only blanks
    bool KorrekturDa = false; // the corrected text is not only blanks
    bool VorlageDa = false;   // the template is not only blanks
    bool ZwischenablageText = false;
    bool KannRueckgaengig = false; // the corrected text can undo
    bool Geaendert = false;        // the corrected text is modified
    bool ProtokollVorhanden = false;
    bool SchonGesucht = false;
    bool SchonErsetzt = false;
};

struct VergleichZustand {
    bool HervorhebungenEntfernen = false;
    bool MarkenEntfernen = false; // error and comment marks
    bool Hervorheben = false;     // set/remove a highlight on the selection
    bool Loeschen = false;
    bool Einfuegen = false;
    bool Ausschneiden = false;
    bool Kopieren = false;
    bool AllesMarkieren = false;
    bool Rueckgaengig = false;
    bool Suchen = false;
    bool Weitersuchen = false;
    bool Ersetzen = false;
    bool Weiterersetzen = false;
    bool SchreibProtokoll = false;
    bool Auswerten = false; // evaluation with and without the log
    bool Speichern = false;
    bool Drucken = false;
    bool Vergleichen = false; // start/continue, by hand and automatic
    bool MarkeEinfuegen = false;
};

VergleichZustand VergleichZustandBerechnen(const VergleichEingaben& e);

// The status line asks for what is missing first: the corrected text, then the template;
// with both it names the keys that continue or restart the comparison. The arguments are
// the shortcut texts of those menu items.
QString VergleichStatusText(bool korrekturDa, bool vorlageDa, const QString& korrekturOeffnen,
                            const QString& vorlageOeffnen, const QString& fortsetzen, const QString& neuBeginnen);
