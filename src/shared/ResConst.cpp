/*
 * Looks up the program's message texts by number in a table sorted by number, gives fixed German
 * texts for file and settings errors, and fills the global text arrays from the table.
 * TexteVorbereiten must run before any of those arrays is read; until then they hold empty
 * strings. Formatieren::Format fills the "%s" in the returned patterns.
 */
#include "ResConst.h"

#include "shared/DatumsNamen.h"

#include <algorithm>

namespace {
// One message: its number and a null-terminated UTF-16 text.
struct Eintrag {
    int Nummer;
    const char16_t* Text;
};

// The lower_bound in Finden needs the entries in ascending order of Nummer; when a number appears
// twice, only the first entry is found.
constexpr Eintrag Tabelle[] = {
#include "ResConstTexte.inc"
};

const Eintrag* Finden(int nummer)
{
    // Binary search that lands on the first entry not below nummer, which is a match only if its
    // number is equal.
    const auto* it = std::lower_bound(std::begin(Tabelle), std::end(Tabelle), nummer,
                                      [](const Eintrag& e, int n) { return e.Nummer < n; });
    return (it != std::end(Tabelle) && it->Nummer == nummer) ? it : nullptr;
}
} // namespace

namespace ResConst {

// Filled by TexteFuellen; each array's order is the index its readers use.
std::array<QString, 2> EinAusTexte;
std::array<QString, 2> SuchstringMeldungen;
std::array<QString, 2> SchreibTastenTexte;
std::array<QString, 2> AenderungenSpeichernTexte;
std::array<TastenName, 4> TastenNamen;
std::array<QString, 3> DateiArtTexte;
std::array<QString, 2> VergleichEndeTexte;
std::array<QString, 2> MarkenEntfernenFragen;
std::array<QString, 2> MarkenEntferntMeldungen;
std::array<QString, 6> ErgebnisTexte;
std::array<QString, 4> TextEndeMeldungen;
std::array<QString, 3> VergleichTastenTexte;

QString Text(int nummer)
{
    const Eintrag* e = Finden(nummer);
    // An unknown number gives a null QString; callers that must tell a missing text apart use
    // HatText.
    return e ? QString::fromUtf16(e->Text) : QString();
}

bool HatText(int nummer) { return Finden(nummer) != nullptr; }

QString DateiGrundText(DateiGrund grund)
{
    switch (grund) {
    case DateiGrund::NichtGefunden: return QStringLiteral("Die Datei oder ihr Ordner wurde nicht gefunden.");
    case DateiGrund::KeinZugriff: return QStringLiteral("Der Zugriff wurde verweigert.");
    case DateiGrund::DatentraegerVoll:
        return QStringLiteral("Auf dem Datenträger ist nicht genügend Speicherplatz vorhanden.");
    case DateiGrund::IstOrdner: return QStringLiteral("Der Name bezeichnet einen Ordner, keine Datei.");
    case DateiGrund::Schreibgeschuetzt: return QStringLiteral("Der Datenträger ist schreibgeschützt.");
    case DateiGrund::NichtDekodierbar:
        return QStringLiteral("Die Datei enthält Bytes, die in ihrer Kodierung ungültig sind.");
    case DateiGrund::Unvollstaendig: return QStringLiteral("Die Datei ist unvollständig.");
    case DateiGrund::KeineDatei: return QStringLiteral("Der Name bezeichnet keine gewöhnliche Datei.");
    case DateiGrund::ZuGrossFuerEinstellungen:
        return QStringLiteral("Die Datei ist größer als 1 MiB und damit zu groß für eine Einstellungs-Datei.");
    case DateiGrund::GroessenGrenze: return QStringLiteral("Die Datei überschreitet die erlaubte Dateigröße.");
    }
    // Reached only for a value outside the enum.
    return QString();
}

QString EinstellungenFehlerText(EinstellungenFehler fehler)
{
    switch (fehler) {
    // These patterns hold "%s" for Formatieren::Format; KopieNichtGesichert has two, the file's
    // name and the name its old content is saved as.
    case EinstellungenFehler::Unlesbar:
        return QStringLiteral("Die Datei \"%s\" kann nicht gespeichert werden: Sie lässt sich nicht lesen, und "
                              "ihr Inhalt ginge verloren.");
    case EinstellungenFehler::KopieNichtGesichert:
        return QStringLiteral("Die Datei \"%s\" kann nicht gespeichert werden: Ihr bisheriger Inhalt lässt sich "
                              "nicht als \"%s\" sichern.");
    case EinstellungenFehler::PasswortNichtGespeichert:
        return QStringLiteral("Das Passwort wurde geändert, kann aber nicht gespeichert werden und gilt nur bis "
                              "zum Beenden des Programms!");
    case EinstellungenFehler::SicherungNichtGespeichert:
        return QStringLiteral("Die Passwort-Sicherung wurde umgeschaltet, kann aber nicht gespeichert werden und "
                              "gilt so nur bis zum Beenden des Programms!");
    }
    return QString();
}

QString AlterInhaltText(AlterInhalt fall)
{
    switch (fall) {
    case AlterInhalt::NichtGesichert:
        return QStringLiteral("Ihr bisheriger Inhalt lässt sich nicht in \"%s\" sichern; sie bleibt unverändert.");
    case AlterInhalt::Gesichert: return QStringLiteral("Ihr bisheriger Inhalt ist in \"%s\" gesichert.");
    }
    return QString();
}

QString VergleichEditorName(bool korrektur)
{
    return korrektur ? QStringLiteral("Korrektur") : QStringLiteral("Vorlage");
}

QString NotkopienMeldung()
{
    return QStringLiteral("Beim Beenden des Programms waren Texte nicht gespeichert. Sie wurden als Notkopien im "
                          "Ordner \"%s\" gesichert!");
}

void TexteFuellen()
{
    // Each assignment replaces the whole array, so a second call overwrites every entry.
    EinAusTexte = {Text(65149), Text(65148)};
    SuchstringMeldungen = {Text(65136), Text(65137)};
    SchreibTastenTexte = {Text(65139), Text(65140)};
    AenderungenSpeichernTexte = {Text(65141), Text(65142)};
    // Each key's character code (backspace, space, carriage return, tab) is paired with its name
    // from the table.
    TastenNamen = {TastenName{QChar(8), Text(65115)}, TastenName{QChar(' '), Text(65116)},
                   TastenName{QChar(13), Text(65117)}, TastenName{QChar(9), Text(65118)}};
    DateiArtTexte = {Text(65095), Text(65096), Text(65097)};
    VergleichEndeTexte = {Text(65098), Text(65099)};
    MarkenEntfernenFragen = {Text(65041), Text(65042)};
    // Index 0 is the comment-mark message, index 1 the error-mark one.
    MarkenEntferntMeldungen = {Text(65071), Text(65040)};
    // Index 0 stays empty; indices 1 to 5 come from the table.
    ErgebnisTexte = {QString(), Text(65054), Text(65055), Text(65024), Text(65025), Text(65026)};
    TextEndeMeldungen = {Text(65066), Text(65067), Text(65068), Text(65069)};
    VergleichTastenTexte = {Text(65057), Text(65058), Text(65059)};
}

void TexteVorbereiten(const QLocale& locale)
{
    // The date names are loaded from the one locale and adjusted before the arrays are filled.
    DatumsNamen::Laden(locale);
    DatumsNamen::TrimShortDayNameDots();
    DatumsNamen::ApplyAustrianMonthNames();
    TexteFuellen();
}

} // namespace ResConst
