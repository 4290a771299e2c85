#pragma once
// The program's message table: numbered German texts, looked up by number, and the twelve
// text arrays picked by an index. Texts 65027 to 65039 hold nothing.
#include <QString>
#include <QChar>
#include <QLocale>
#include <array>

namespace ResConst {

constexpr int ErsteNummer = 65024;
constexpr int LetzteNummer = 65167;

// The text with this number; an empty string for a number without text.
QString Text(int nummer);
// True when the number holds a text.
bool HatText(int nummer);

struct TastenName {
    QChar Zeichen;
    QString Name;
};

// Filled by TexteFuellen() at start-up; read-only afterwards.
extern std::array<QString, 2> EinAusTexte;               // [false]=Aus, [true]=Ein
extern std::array<QString, 2> SuchstringMeldungen;       // [search began at start/end]
extern std::array<QString, 2> SchreibTastenTexte;        // [clock timer running]
extern std::array<QString, 2> AenderungenSpeichernTexte; // [SpeichernUnterS]
extern std::array<TastenName, 4> TastenNamen;            // backspace, blank, CR, tab
extern std::array<QString, 3> DateiArtTexte;
extern std::array<QString, 2> VergleichEndeTexte;      // [VergleichenS]
extern std::array<QString, 2> MarkenEntfernenFragen;   // [menu tag: 0 comments, 1 errors]
extern std::array<QString, 2> MarkenEntferntMeldungen; // [menu tag]
extern std::array<QString, 6> ErgebnisTexte;           // index 1..5; element 0 is unused and empty
extern std::array<QString, 4> TextEndeMeldungen;
extern std::array<QString, 3> VergleichTastenTexte;

// Reasons shown below a file error in place of the system's own (English) texts.
enum class DateiGrund {
    NichtGefunden,
    KeinZugriff,
    DatentraegerVoll,
    IstOrdner,
    Schreibgeschuetzt,
    NichtDekodierbar,
    Unvollstaendig,
    KeineDatei,
    ZuGrossFuerEinstellungen,
    GroessenGrenze
};
QString DateiGrundText(DateiGrund grund);

// What the writing window says when its settings file cannot be saved. The first two take the
// file's name, the second one also the name of the copy; a reason follows on the next line.
enum class EinstellungenFehler { Unlesbar, KopieNichtGesichert, PasswortNichtGespeichert, SicherungNichtGespeichert };
QString EinstellungenFehlerText(EinstellungenFehler fehler);

// What a save that overwrites a file in place adds to its error about the file's old content:
// it could not be kept in the folder named, so nothing was overwritten; or it is kept in the
// copy named, as the file itself may be cut.
enum class AlterInhalt { NichtGesichert, Gesichert };
QString AlterInhaltText(AlterInhalt fall);

// What the correction window calls its two editors when they take the focus, and the first
// part of the name a screen reader reads for them: the corrected text (true) or the template.
QString VergleichEditorName(bool korrektur);

// What the start says when emergency copies were left behind; takes the folder.
QString NotkopienMeldung();

void TexteFuellen();
// What the program does before its first window: the date names of the locale, adjusted, and
// the message arrays filled. Tests pass German (Germany) whatever the machine's locale.
void TexteVorbereiten(const QLocale& locale);

} // namespace ResConst
