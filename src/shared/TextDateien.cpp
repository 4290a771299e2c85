#include "TextDateien.h"

#include "platform/DateiFehler.h"
#include "platform/rtf/Windows1252.h"
#include "shared/Formatieren.h"
#include "shared/Suchen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryFile>

namespace {

[[noreturn]] void Fehler(const char* muster, const QString& fileName, const QString& grund)
{
    QString text = Formatieren::Format(QString::fromUtf8(muster), {QDir::toNativeSeparators(fileName)});
    if (!grund.isEmpty())
        text += QLatin1Char('\n') + grund;
    throw DateiFehler(text, fileName);
}

bool BeginntMit(const QByteArray& daten, std::initializer_list<unsigned char> marke)
{
    if (daten.size() < qsizetype(marke.size()))
        return false;
    qsizetype i = 0;
    for (unsigned char b : marke)
        if (static_cast<unsigned char>(daten[i++]) != b)
            return false;
    return true;
}

QString Dekodieren(const QByteArray& daten, QStringConverter::Encoding kodierung, qsizetype marke)
{
    QStringDecoder d(kodierung);
    return d.decode(QByteArrayView(daten).sliced(marke));
}

// The text as lines, each one (the last included) followed by CR LF; a break at the very end
// adds no empty line. CR LF, a lone CR and a lone LF are each one break.
QString ZeilenMitCrLf(const QString& s)
{
    QString aus;
    aus.reserve(s.size() + s.size() / 16 + 2);
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c == QLatin1Char('\r')) {
            aus.append(QLatin1StringView("\r\n"));
            if (i + 1 < s.size() && s.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('\n')) {
            aus.append(QLatin1StringView("\r\n"));
        } else {
            aus.append(c);
        }
    }
    if (!s.isEmpty() && !aus.endsWith(QLatin1StringView("\r\n")))
        aus.append(QLatin1StringView("\r\n"));
    return aus;
}

// Only a regular file (or a link to one) is a document: opening a named pipe waits for a
// writer, and a device such as /dev/zero never ends, so reading it would fill the memory.
bool IstDatei(const QString& fileName) { return !fileName.isEmpty() && QFileInfo(fileName).isFile(); }

} // namespace

QString OrdnerTeil(const QString& pfad) { return pfad.left(pfad.lastIndexOf(QLatin1Char('/')) + 1); }

QString DateiNamenTeil(const QString& pfad) { return pfad.mid(OrdnerTeil(pfad).size()); }

QString NurCr(const QString& s)
{
    if (!s.contains(QLatin1Char('\n')))
        return s; // the editor's own text: shared, not copied
    QString aus = s;
    aus.replace(QLatin1StringView("\r\n"), QLatin1StringView("\r"));
    aus.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return aus;
}

quint8 DetectTextFileFormat(const QString& fileName)
{
    if (!IstDatei(fileName))
        return tffUnreadable;
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return tffUnreadable;
    QByteArray kopf = f.read(4);
    if (f.error() != QFileDevice::NoError)
        return tffUnreadable;
    kopf.append(4 - kopf.size(), '\0'); // a short file reads as if padded with zeros
    if (BeginntMit(kopf, {0xEF, 0xBB, 0xBF}))
        return tffUtf8;
    if (BeginntMit(kopf, {0xFF, 0xFE}) || BeginntMit(kopf, {0xFE, 0xFF}) || BeginntMit(kopf, {0x00, 0x00, 0xFE, 0xFF}))
        return tffUnicode;
    if (BeginntMit(kopf, {'{', '\\', 'r'}))
        return tffRtf;
    return tffAnsi;
}

void LoadTextFileEx(const QString& fileName, quint8& format, QString& text)
{
    text.clear();
    format = DetectTextFileFormat(fileName);
    if (!IstDatei(fileName))
        Fehler("Die Datei \"%s\" kann nicht geöffnet werden.", fileName, QString());
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        Fehler("Die Datei \"%s\" kann nicht geöffnet werden.", fileName, f.errorString());
    // No exam text comes near this; a larger file would only exhaust the memory.
    if (f.size() > MaxTextDateiGroesse)
        Fehler("Die Datei \"%s\" ist zu groß, um als Text geladen zu werden.", fileName, QString());
    const QByteArray daten = f.readAll();
    if (f.error() != QFileDevice::NoError)
        Fehler("Die Datei \"%s\" kann nicht gelesen werden.", fileName, f.errorString());

    if (format == tffRtf) {
        RtfLeseErgebnis e = RtfLesen(daten);
        if (!e.Fehler.isEmpty())
            Fehler("Die Datei \"%s\" kann nicht gelesen werden.", fileName, e.Fehler);
        text = std::move(e.Text);
        return;
    }
    QString s;
    if (BeginntMit(daten, {0xEF, 0xBB, 0xBF}))
        s = Dekodieren(daten, QStringConverter::Utf8, 3);
    // A UTF-32 file is decoded as UTF-32: read as UTF-16 (or as ANSI) every character of it
    // would come out garbled, with a null character after each.
    else if (BeginntMit(daten, {0xFF, 0xFE, 0x00, 0x00}))
        s = Dekodieren(daten, QStringConverter::Utf32LE, 4);
    else if (BeginntMit(daten, {0x00, 0x00, 0xFE, 0xFF}))
        s = Dekodieren(daten, QStringConverter::Utf32BE, 4);
    else if (BeginntMit(daten, {0xFF, 0xFE}))
        s = Dekodieren(daten, QStringConverter::Utf16LE, 2);
    else if (BeginntMit(daten, {0xFE, 0xFF}))
        s = Dekodieren(daten, QStringConverter::Utf16BE, 2);
    else
        s = Windows1252::ZuText(daten);
    text = ZeilenMitCrLf(s);
}

void LoadTextFile(const QString& fileName, QString& text)
{
    quint8 format = tffUnreadable;
    LoadTextFileEx(fileName, format, text);
}

void SaveTextFile(const QString& fileName, const QString& text, quint8 format, const RtfSchrift* schrift)
{
    QByteArray daten;
    if (format == tffRtf) {
        daten = TextZuRtf(text, schrift);
    } else {
        const QString zeilen = ZeilenMitCrLf(text);
        if (format == tffUtf8) {
            daten = QByteArray("\xEF\xBB\xBF") + zeilen.toUtf8();
        } else if (format == tffUnicode) {
            QStringEncoder e(QStringConverter::Utf16LE);
            daten = QByteArray("\xFF\xFE") + QByteArray(e.encode(zeilen));
        } else {
            daten = Windows1252::AusText(zeilen);
        }
    }
    QSaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly))
        Fehler("Die Datei \"%s\" kann nicht gespeichert werden.", fileName, f.errorString());
    if (f.write(daten) != daten.size() || !f.commit())
        Fehler("Die Datei \"%s\" kann nicht gespeichert werden.", fileName, f.errorString());
}

int TextSuchen(const QString& text, const QString& muster, int start, bool grossKlein, bool ganzesWort, int laenge)
{
    start = std::max(start, 0);
    const qsizetype ende = laenge < 0 ? -1 : qsizetype(start) + laenge;
    return int(TextSuchenAb(NurCr(text), NurCr(muster), start, grossKlein, ganzesWort, ende));
}

QString GetTempDirectory()
{
    QString dir = QDir::tempPath();
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

QString MakeTempFileName(const QString& prefix, quint32 unique)
{
    // Only the first three characters, and no folder separator: the name stays in the folder.
    QString vorsilbe = prefix.left(3);
    vorsilbe.replace(QLatin1Char('/'), QLatin1Char('_'));
    if (unique != 0)
        return GetTempDirectory() + vorsilbe + QString::number(unique & 0xFFFF, 16).toUpper()
               + QLatin1StringView(".TMP");
    // QTemporaryFile creates the file with O_EXCL and mode 0600, so nobody can slip in a
    // file or a link under the chosen name.
    QTemporaryFile datei(GetTempDirectory() + vorsilbe + QLatin1StringView("XXXXXX.TMP"));
    datei.setAutoRemove(false);
    if (!datei.open())
        return QString();
    return datei.fileName();
}
