#pragma once
// The comparison run of the correction window as a pure function: it walks the corrected text
// and the template from behind their selections, character by character, and either stops at
// the first difference (manual comparison) or puts an error mark in front of it, finds where
// both texts agree again and goes on (automatic error-mark placement). Texts are CR-only, so
// an index is the editor position.
#include <QList>
#include <QString>

// A selection or a highlighted range: Laenge characters from Start.
struct TTextBereich {
    int Start = 0;
    int Laenge = 0;
    bool operator==(const TTextBereich&) const = default;
};

struct TTextEinfuegung {
    int Position = 0; // in the corrected text as it stands when this insertion is made
    QString Text;
    bool operator==(const TTextEinfuegung&) const = default;
};

enum class TVergleichsAusgang {
    Identisch,   // no run: the texts agree (marks left out); Meldung 0
    Unterschied, // manual comparison stopped at a difference
    KeinWort,    // automatic placement found no agreeing word to go on from
    Ende,        // one or both texts exhausted; Meldung 1, 2 or 3
};

struct TVergleichsEingabe {
    QString Korrektur;
    TTextBereich KorrekturAuswahl;
    QString Vorlage;
    TTextBereich VorlagenAuswahl;
    bool VergleichenS = true; // true: manual comparison, false: automatic error marks
};

struct TVergleichsErgebnis {
    TVergleichsAusgang Ausgang = TVergleichsAusgang::Ende;
    int Meldung = -1;  // index into TextEndeMeldungen for Identisch and Ende, else -1
    QString Korrektur; // the corrected text after the run
    // Marks and comments put in, in order; applied one after the other they turn the corrected
    // text given into Korrektur.
    QList<TTextEinfuegung> Einfuegungen;
    TTextBereich KorrekturAuswahl;
    TTextBereich VorlagenAuswahl;
    // What the run highlighted, as ranges of Korrektur and of the template, in text order.
    QList<TTextBereich> KorrekturHervorhebungen;
    QList<TTextBereich> VorlagenHervorhebungen;
};

// Tab, line feed, carriage return and blank: what separates two words.
bool IstLeerzeichen(QChar c);

// Upper case per UTF-16 unit (QChar::toUpper): "ß" stays "ß".
QString Grossbuchstaben(const QString& text);

TVergleichsErgebnis TexteVergleichen(const TVergleichsEingabe& eingabe);
