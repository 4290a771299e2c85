#include "protocol/ProtokollDatei.h"

#include "platform/DateiFehler.h"
#include "platform/rtf/Windows1252.h"
#include "protocol/ProtokollAnalyse.h"
#include "shared/Formatieren.h"
#include "shared/TextDateien.h"
#include "shared/Verschluesseln.h"

#include <QFile>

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

ProtokollInhalt ProtokollZerlegen(const QString& text)
{
    const QStringList zeilen = Zeilen(text);
    ProtokollInhalt inhalt;
    inhalt.Titel = zeilen.value(0);
    qsizetype p = 0;
    if (zeilen.size() >= 3) {
        // Line 1 is passed over: in a protocol file it is the first separator.
        p = zeilen.size();
        for (qsizetype i = 2; i < zeilen.size(); ++i) {
            if (zeilen.at(i) == Trennlinie()) {
                p = i;
                break;
            }
            inhalt.AllgemeineInfos << zeilen.at(i);
        }
    }
    for (qsizetype i = p + 1; i < zeilen.size(); ++i) {
        const QStringList felder = Felder(zeilen.at(i));
        // The log's intervals are 32-bit unsigned: times from 2^31 on are key lines too.
        bool ok = false;
        if (felder.size() == 2 && felder.at(1).toUInt(&ok) > 0 && ok)
            inhalt.Tasten << felder.at(0) + QLatin1Char(' ') + felder.at(1);
    }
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
