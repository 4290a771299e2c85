#pragma once
// The evaluation settings file ".SET": an INI file whose section "Options" holds the five
// evaluation values as whole numbers. Only these five keys are read or written; every other
// line (sections, keys, comments, lines without "=") stays as it was, in its order. The file
// comes from outside: its size is bounded, and a value that is missing, not a whole number or
// outside the 32-bit range reads as the key's default.
#include "correction/Auswertungsgrenzen.h"
#include "shared/IniZeilen.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

// The five values as the file holds them; the upper limit in hundredths.
struct EinstellungsWerte {
    int NettoUnter = 160;
    std::array<int, 4> Zeichenabzug = {0, 25, 10, 0}; // index 1 to 3
    int FpOber = 80;
};

namespace Einstellungsdatei {

// The values as a file stores them (the upper limit times 100, rounded).
EinstellungsWerte WerteVon(const TAuswertungsGrenzen& grenzen);

inline const QByteArray Abschnitt = QByteArrayLiteral("Options");

// A whole number in the given section and key (both compared without regard to case, the
// first of each counting), or nullopt when it is missing or of the wrong form.
std::optional<int> GanzzahlLesen(const QByteArray& inhalt, const QByteArray& abschnitt, const QByteArray& schluessel);
// The content with key=wert in the section: an existing key line is rewritten, a new key goes
// behind the last line of the section, a missing section is added at the end.
QByteArray WertSchreiben(const QByteArray& inhalt, const QByteArray& abschnitt, const QByteArray& schluessel,
                         const QByteArray& wert);

EinstellungsWerte WerteAusInhalt(const QByteArray& inhalt);
// The five keys written in their order (NettoUnter, F1 to F3Zeichenabzug, FpOber).
QByteArray InhaltMitWerten(const QByteArray& inhalt, const EinstellungsWerte& werte);

// Reads a file; throws DateiFehler when it cannot be read or is too large.
EinstellungsWerte Laden(const QString& dateiName);
// Writes the values into the file, keeping its other content (a new file when it is missing);
// the old file stays untouched when writing fails. Throws DateiFehler.
void Speichern(const QString& dateiName, const EinstellungsWerte& werte);

} // namespace Einstellungsdatei
