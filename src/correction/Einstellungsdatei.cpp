/*
 * Reads and writes the evaluation limits as integer keys in one section of a settings text kept as
 * raw bytes. Suchen locates the first section with the wanted name, the key line in it and its
 * last non-blank line. GanzzahlLesen reads at that spot and WertSchreiben edits it, leaving every
 * other byte as it was.
 */
#include "Einstellungsdatei.h"

#include "shared/TextDateien.h"

namespace {

using namespace Einstellungsdatei;

bool Gleich(QByteArrayView a, QByteArrayView b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Where a section stands: its header line, the line of the key (or -1) and its last line
// that is not blank.
struct Fundort {
    qsizetype Kopf = -1;
    qsizetype Schluessel = -1;
    qsizetype Letzte = -1;
};

Fundort Suchen(const QByteArray& inhalt, const QList<Zeile>& zeilen, QByteArrayView abschnitt,
               QByteArrayView schluessel)
{
    Fundort f;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const QByteArrayView t = Text(inhalt, zeilen.at(i));
        if (const auto name = AbschnittsName(t)) {
            if (f.Kopf >= 0)
                break; // only the first section of that name counts
            if (Gleich(*name, abschnitt))
                f.Kopf = f.Letzte = i;
            continue;
        }
        if (f.Kopf < 0 || t.isEmpty())
            continue;
        f.Letzte = i;
        const auto name = SchluesselName(t);
        // Only the first line with the key counts; later duplicates are left alone when reading
        // and writing.
        if (f.Schluessel < 0 && name && Gleich(*name, schluessel))
            f.Schluessel = i;
    }
    return f;
}

QByteArray ZeilenEnde(const QByteArray& inhalt)
{
    // Example: content with any CR LF, or empty content, gets CR LF; content with LF only keeps
    // LF.
    if (inhalt.contains("\r\n") || !inhalt.contains('\n'))
        return QByteArrayLiteral("\r\n");
    return QByteArrayLiteral("\n");
}

} // namespace

namespace Einstellungsdatei {

EinstellungsWerte WerteVon(const TAuswertungsGrenzen& grenzen)
{
    EinstellungsWerte w;
    w.NettoUnter = grenzen.NettoanschlagsUntergrenze();
    for (int k = 1; k <= 3; ++k)
        w.Zeichenabzug[k] = grenzen.GetFehlerZeichenabzug(k);
    w.FpOber = Auswertungsgrenzen::FpOberZuHundertstel(grenzen.FehlerprozentObergrenze());
    return w;
}

std::optional<int> GanzzahlLesen(const QByteArray& inhalt, const QByteArray& abschnitt, const QByteArray& schluessel)
{
    const QList<Zeile> zeilen = Zeilen(inhalt);
    const Fundort f = Suchen(inhalt, zeilen, abschnitt, schluessel);
    if (f.Schluessel < 0)
        return std::nullopt;
    const QByteArrayView t = Text(inhalt, zeilen.at(f.Schluessel));
    // The value is everything after the first "=", trimmed. A key that is present with an
    // unreadable value reads as absent.
    const QByteArray wert = t.sliced(t.indexOf('=') + 1).trimmed().toByteArray();
    bool ok = false;
    const int zahl = wert.toInt(&ok, 10); // refuses other characters and numbers beyond 32 bits
    if (!ok)
        return std::nullopt;
    return zahl;
}

QByteArray WertSchreiben(const QByteArray& inhalt, const QByteArray& abschnitt, const QByteArray& schluessel,
                         const QByteArray& wert)
{
    const QList<Zeile> zeilen = Zeilen(inhalt);
    const Fundort f = Suchen(inhalt, zeilen, abschnitt, schluessel);
    const QByteArray eol = ZeilenEnde(inhalt);
    const QByteArray neueZeile = schluessel + '=' + wert;
    QByteArray aus = inhalt;
    if (f.Schluessel >= 0) {
        const Zeile& z = zeilen.at(f.Schluessel);
        // Replaces the span from Anfang to Ende, leaving whatever follows up to Naechste in place.
        return aus.replace(z.Anfang, z.Ende - z.Anfang, neueZeile);
    }
    if (f.Kopf >= 0) {
        const Zeile& z = zeilen.at(f.Letzte);
        // When the last line ends the file without a newline, one is put before the new key.
        const bool hatEnde = z.Naechste > 0 && inhalt.at(z.Naechste - 1) == '\n';
        const QByteArray davor = hatEnde ? QByteArray() : eol;
        return aus.insert(z.Naechste, davor + neueZeile + eol);
    }
    if (!aus.isEmpty() && !aus.endsWith('\n'))
        aus += eol;
    return aus + '[' + abschnitt + ']' + eol + neueZeile + eol;
}

EinstellungsWerte WerteAusInhalt(const QByteArray& inhalt)
{
    namespace G = Auswertungsgrenzen;
    const auto lesen = [&](const QString& name, int standard) {
        // A missing key or a bad value falls back to its default, so empty content gives all five
        // defaults. FpOber is in hundredths, 80 by default.
        return GanzzahlLesen(inhalt, Abschnitt, name.toLatin1()).value_or(standard);
    };
    EinstellungsWerte w;
    w.NettoUnter = lesen(G::NameNettoUnter, G::StandardNettoUnter);
    for (int k = 1; k <= 3; ++k)
        w.Zeichenabzug[k] = lesen(G::NameZeichenabzug[k], G::StandardZeichenabzug[k]);
    w.FpOber = lesen(G::NameFpOber, G::StandardFpOberHundertstel);
    return w;
}

QByteArray InhaltMitWerten(const QByteArray& inhalt, const EinstellungsWerte& werte)
{
    namespace G = Auswertungsgrenzen;
    QByteArray aus = inhalt;
    const auto schreiben = [&](const QString& name, int wert) {
        // Each write parses the updated content again, so keys added to one section pile up after
        // its last line in this order.
        aus = WertSchreiben(aus, Abschnitt, name.toLatin1(), QByteArray::number(wert));
    };
    schreiben(G::NameNettoUnter, werte.NettoUnter);
    for (int k = 1; k <= 3; ++k)
        schreiben(G::NameZeichenabzug[k], werte.Zeichenabzug[k]);
    schreiben(G::NameFpOber, werte.FpOber);
    return aus;
}

EinstellungsWerte Laden(const QString& dateiName) { return WerteAusInhalt(Einlesen(dateiName, false)); }

void Speichern(const QString& dateiName, const EinstellungsWerte& werte)
{
    // The old content is read first, so other sections and lines survive the save.
    DateiSicherSchreiben(dateiName, InhaltMitWerten(Einlesen(dateiName, true), werte));
}

} // namespace Einstellungsdatei
