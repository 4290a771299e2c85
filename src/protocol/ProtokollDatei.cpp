#include "protocol/ProtokollDatei.h"

#include "platform/DateiFehler.h"
#include "platform/RegulaereDatei.h"
#include "platform/rtf/Windows1252.h"
#include "protocol/ProtokollAnalyse.h"
#include "shared/Formatieren.h"
#include "shared/TextDateien.h"
#include "shared/Verschluesseln.h"

#include <QFile>
#include <algorithm>

namespace Protokoll {

QString Trennlinie() { return QString(30, QLatin1Char('_')); }

QString ProtokollTextBilden(const QString& titel, const QString& allgemeineInfos, const QStringList& liste)
{
    QStringList zeilen;
    zeilen << titel << Trennlinie() << Zeilen(allgemeineInfos) << Trennlinie() << liste;
    QString text;
    for (const QString& z : std::as_const(zeilen))
        text += z + QStringLiteral("\r\n");
    return text;
}

namespace {
// The lines of a text one after the other, as views into it; line breaks as Zeilen() takes them.
class ZeilenLeser {
public:
    explicit ZeilenLeser(QStringView text) : FText(text), FFertig(text.isEmpty()) { }
    bool Naechste(QStringView& zeile)
    {
        if (FFertig)
            return false;
        qsizetype ende = FPos;
        while (ende < FText.size() && FText[ende] != QLatin1Char('\r') && FText[ende] != QLatin1Char('\n'))
            ++ende;
        zeile = FText.mid(FPos, ende - FPos);
        FPos = ende + 1;
        if (ende + 1 < FText.size() && FText[ende] == QLatin1Char('\r') && FText[ende + 1] == QLatin1Char('\n'))
            ++FPos;
        // A final line break adds no empty line.
        FFertig = FPos >= FText.size();
        return true;
    }

private:
    QStringView FText;
    qsizetype FPos = 0;
    bool FFertig;
};

// A time is digits only: toUInt would also take a sign or blanks around the number, and a tab
// kept in the line would later give the table copy an extra column.
bool NurZiffern(QStringView feld)
{
    return std::all_of(feld.begin(), feld.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool IstTrennlinie(QStringView zeile)
{
    return zeile.size() == 30 && std::all_of(zeile.begin(), zeile.end(), [](QChar c) { return c == QLatin1Char('_'); });
}

// The two fields of a key line, or false when the line has not exactly two.
bool ZweiFelder(QStringView zeile, QStringView& erstes, QStringView& zweites)
{
    QStringView felder[2];
    qsizetype anzahl = 0;
    qsizetype i = 0;
    while (true) {
        while (i < zeile.size() && zeile[i] == QLatin1Char(' '))
            ++i;
        if (i == zeile.size())
            break;
        if (anzahl == 2)
            return false;
        const qsizetype start = i;
        while (i < zeile.size() && zeile[i] != QLatin1Char(' '))
            ++i;
        felder[anzahl++] = zeile.mid(start, i - start);
    }
    erstes = felder[0];
    zweites = felder[1];
    return anzahl == 2;
}
} // namespace

ProtokollInhalt ProtokollZerlegen(const QString& text)
{
    // The text is read as views, line by line: a key list of a million lines costs one string
    // per accepted key line and nothing per dropped one.
    ProtokollInhalt inhalt;
    ZeilenLeser leser(text);
    QStringView zeile;
    if (!leser.Naechste(zeile))
        return inhalt;
    inhalt.Titel = zeile.toString();
    QStringView zweite;
    const bool hatZweite = leser.Naechste(zweite);
    QStringView dritte;
    const bool kopf = hatZweite && leser.Naechste(dritte);
    if (kopf) {
        // At least three lines: line 1 is passed over (in a protocol file it is the first
        // separator), the general information runs up to the next separator, the key lines
        // follow it; without a separator there are none.
        bool trennlinie = false;
        zeile = dritte;
        do {
            trennlinie = IstTrennlinie(zeile);
            if (trennlinie)
                break;
            inhalt.AllgemeineInfos << zeile.toString();
        } while (leser.Naechste(zeile));
        if (!trennlinie)
            return inhalt;
    }
    const auto tasteAufnehmen = [&inhalt](QStringView z) {
        QStringView taste;
        QStringView zeit;
        // The log's intervals are 32-bit unsigned: times from 2^31 on are key lines too.
        bool ok = false;
        if (!ZweiFelder(z, taste, zeit) || !NurZiffern(zeit) || !(zeit.toUInt(&ok) > 0 && ok))
            return;
        QString s;
        s.reserve(taste.size() + 1 + zeit.size());
        s.append(taste).append(QLatin1Char(' ')).append(zeit);
        inhalt.Tasten << s;
    };
    if (!kopf) {
        // Fewer than three lines: the key scan starts at line 1.
        if (hatZweite)
            tasteAufnehmen(zweite);
        return inhalt;
    }
    while (leser.Naechste(zeile))
        tasteAufnehmen(zeile);
    return inhalt;
}

namespace {
[[noreturn]] void Fehler(const char* muster, const QString& dateiName)
{
    throw DateiFehler(Formatieren::Format(QString::fromUtf8(muster), {dateiName}), dateiName);
}
const char* const LadeFehler = "Es trat ein Fehler beim Laden der Datei \"%s\" auf!";
const char* const SpeicherFehler = "Es trat ein Fehler beim Speichern der Datei \"%s\" auf!";

bool ZeileZuLang(QStringView text)
{
    qsizetype laenge = 0;
    for (const QChar c : text) {
        laenge = (c == QLatin1Char('\r') || c == QLatin1Char('\n')) ? 0 : laenge + 1;
        if (laenge > MaxProtokollZeilenLaenge)
            return true;
    }
    return false;
}
} // namespace

void SchreibschutzAufheben(const QString& dateiName)
{
    // Hidden, system and archive flags have no counterpart here; a missing file is no error.
    const QFileDevice::Permissions rechte = QFile::permissions(dateiName);
    if (rechte != QFileDevice::Permissions() && !(rechte & QFileDevice::WriteOwner))
        QFile::setPermissions(dateiName, rechte | QFileDevice::WriteOwner);
}

QByteArray ProDateiKennung()
{
    return QByteArrayLiteral("\x03"
                             "BV1");
}

QByteArray ProDateiKodieren(const QString& text)
{
    return ProDateiKennung() + BytesVerschluesseln(Windows1252::AusText(text), ProtokollVersatz);
}

QString ProDateiKoerperDekodieren(const QByteArray& koerper)
{
    return Windows1252::ZuText(BytesEntschluesseln(koerper, ProtokollVersatz));
}

GeleseneDatei ProtokollDateiLesen(const QString& dateiName)
{
    SchreibschutzAufheben(dateiName);
    QFile datei(dateiName);
    // No protocol comes near the limit of the text files; a larger file would only exhaust the memory.
    if (!RegulaereDateiOeffnen(datei) || datei.size() > MaxTextDateiGroesse)
        Fehler(LadeFehler, dateiName);
    const QByteArray kopf = datei.read(4);
    GeleseneDatei ergebnis;
    if (kopf == ProDateiKennung()) {
        const QByteArray koerper = datei.readAll();
        if (datei.error() != QFileDevice::NoError)
            Fehler(LadeFehler, dateiName);
        ergebnis.Text = ProDateiKoerperDekodieren(koerper);
        ergebnis.Format = sfProtokoll;
    } else {
        datei.close();
        // No protocol file: any text or RTF file is read as text.
        quint8 format = tffUnreadable;
        try {
            LoadTextFileEx(dateiName, format, ergebnis.Text);
        } catch (const BrevantolinFehler&) {
            Fehler(LadeFehler, dateiName);
        }
        ergebnis.Format = format == tffRtf ? sfRtf : sfAnsi;
    }
    if (ZeileZuLang(ergebnis.Text))
        Fehler(LadeFehler, dateiName);
    return ergebnis;
}

void ProtokollDateiSchreiben(const QString& dateiName, const QString& text, int format, const RtfSchrift* schrift)
{
    SchreibschutzAufheben(dateiName);
    const quint8 code = format == sfRtf ? tffRtf : format == sfAnsi ? tffAnsi : tffUnicode;
    try {
        if (format == sfProtokoll)
            DateiSicherSchreiben(dateiName, ProDateiKodieren(text));
        else
            SaveTextFile(dateiName, text, code, code == tffRtf ? schrift : nullptr);
    } catch (const BrevantolinFehler&) {
        Fehler(SpeicherFehler, dateiName);
    }
}

} // namespace Protokoll
