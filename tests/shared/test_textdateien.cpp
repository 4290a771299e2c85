// Text files: format detection, exact bytes of every save form, loading of every form and
// line-break kind, failed loads and saves with their German reasons, the editor search and
// the temporary files.
#include "AndererNutzer.h"
#include "BeendeterProzess.h"
#include "DateiGroessenGrenze.h"
#include "KleinesDateisystem.h"
#include "Testdateien.h"
#include "platform/DateiFehler.h"
#include "shared/Formatieren.h"
#include "shared/Notkopien.h"
#include "shared/ResConst.h"
#include "shared/TextDateien.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <optional>

#include <cerrno>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Builds the path of a fixture in the textdateien subfolder of the test data. BREVANTOLIN_TESTDATA
// must expand to a string literal, because it is joined to the next literal at compile time.
QString Testdatei(const char* name)
{
    return QStringLiteral(BREVANTOLIN_TESTDATA "/textdateien/") + QLatin1String(name);
}

// The message of the file error the action raises; empty when it raises none.
QString Meldung(const std::function<void()>& aktion)
{
    // Only DateiFehler is caught, so any other exception still reaches QTest and fails the test.
    // The empty QString returned on success lets a row compare against QString() to say "no
    // error".
    try {
        aktion();
    } catch (const DateiFehler& e) {
        return e.Text();
    }
    return QString();
}

// The message of the file error the action raises when run by the user nobody, in a child
// process; nullopt where no child can switch to that user.
std::optional<QString> MeldungAlsNobody(const std::function<void()>& aktion)
{
    // Without superuser rights the process cannot switch users, so the action runs right here as
    // the current user.
    if (::geteuid() != 0)
        return Meldung(aktion);
    // The child's message comes back as UTF-8 bytes and is decoded below. A nullopt from
    // AlsAndererNutzerText means no child could take the other identity, and callers skip on it.
    const std::optional<QByteArray> text = AlsAndererNutzerText([&] { return Meldung(aktion).toUtf8(); });
    if (!text)
        return std::nullopt;
    return QString::fromUtf8(*text);
}

// A reason always sits on its own line after the headline, so expected texts are built as headline
// plus this. For example, geoeffnet.arg(pfad) + Grund(NichtGefunden) is the open headline, a
// newline, then the reason text.
QString Grund(ResConst::DateiGrund grund) { return QLatin1Char('\n') + ResConst::DateiGrundText(grund); }
} // namespace

// Every slot works in one QTemporaryDir that lives as long as the object. Many rows reuse the same
// file name in it, so each row must write its own fixture before use.
class TestTextDateien : public QObject {
    Q_OBJECT

    QTemporaryDir FDir;

    // Only joins the name to the folder; it neither creates nor checks the file.
    QString Pfad(const QString& name) const { return FDir.filePath(name); }
    // Writes a fixture and returns its full path, so the call can be passed straight to a loader.
    // A failed open or a short write ends the whole run through qFatal, because every later
    // assertion would test a wrong file.
    QString Schreiben(const QString& name, const QByteArray& daten) const
    {
        QFile f(Pfad(name));
        if (!f.open(QIODevice::WriteOnly) || f.write(daten) != daten.size())
            qFatal("fixture not written");
        return f.fileName();
    }
    // On a failed open the "<missing>" marker is returned. A missing file then shows up as a
    // mismatch, never as the empty content some rows expect.
    static QByteArray Lesen(const QString& pfad)
    {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

private slots:
    // Each row pairs a file's bytes with the detected format. A mark in the first bytes decides
    // before anything else: the three bytes "{\r" already count as RTF, while "{\R" does not, so
    // the check is case-sensitive. Both four-byte UTF-32 marks report tffUnicode, just as the
    // two-byte marks do.
    void formatErkennen_data()
    {
        QTest::addColumn<QByteArray>("kopf");
        QTest::addColumn<int>("format");
        QTest::newRow("leer") << QByteArray() << int(tffAnsi);
        QTest::newRow("ein Byte {") << QByteArray("{") << int(tffAnsi);
        QTest::newRow("zwei Bytes kein Kennzeichen") << QByteArray("ab") << int(tffAnsi);
        QTest::newRow("UTF-8-Kennzeichen") << QByteArray("\xEF\xBB\xBFx") << int(tffUtf8);
        QTest::newRow("nur UTF-8-Kennzeichen") << QByteArray("\xEF\xBB\xBF") << int(tffUtf8);
        QTest::newRow("UTF-16 LE") << QByteArray("\xFF\xFE"
                                                 "a\0",
                                                 4)
                                   << int(tffUnicode);
        QTest::newRow("nur FF FE") << QByteArray("\xFF\xFE") << int(tffUnicode);
        QTest::newRow("UTF-16 BE") << QByteArray("\xFE\xFF\0a", 4) << int(tffUnicode);
        QTest::newRow("UTF-32 LE") << QByteArray("\xFF\xFE\0\0", 4) << int(tffUnicode);
        QTest::newRow("UTF-32 BE") << QByteArray("\0\0\xFE\xFF", 4) << int(tffUnicode);
        QTest::newRow("RTF") << QByteArray("{\\rtf1 a}") << int(tffRtf);
        QTest::newRow("RTF nur drei Bytes") << QByteArray("{\\r") << int(tffRtf);
        QTest::newRow("grosses R") << QByteArray("{\\Rtf1") << int(tffAnsi);
        // Four zero bytes carry no mark and no multi-byte sequence, so they fall back to ANSI.
        QTest::newRow("Nullbytes") << QByteArray("\0\0\0\0", 4) << int(tffAnsi);
        // Without a mark the whole content decides: valid UTF-8 with a multi-byte sequence is
        // UTF-8, anything else ANSI.
        QTest::newRow("UTF-8 ohne Kennzeichen") << QByteArray("\xC3\xA4") << int(tffUtf8);
        // The only multi-byte sequence lies far beyond the first four bytes, so detection has to
        // scan the whole content, not just the head.
        QTest::newRow("UTF-8 erst hinter den ersten vier Bytes")
            << QByteArray("Pruefung f\xC3\xBCr alle") << int(tffUtf8);
        QTest::newRow("nur ASCII") << QByteArray("abcdef") << int(tffAnsi);
        QTest::newRow("Windows-1252 mit Umlauten") << QByteArray("f\xFCr die \xC4nderung") << int(tffAnsi);
        // One byte that breaks UTF-8 anywhere turns the whole file into ANSI, even after earlier
        // valid sequences.
        QTest::newRow("UTF-8 und ein Windows-1252-Byte") << QByteArray("f\xC3\xBCr \xE4") << int(tffAnsi);
        QTest::newRow("UTF-8 am Ende abgeschnitten") << QByteArray("f\xC3\xBCr \xC3") << int(tffAnsi);
        // Overlong forms, encoded surrogates and values above U+10FFFF all count as invalid UTF-8,
        // and each of these rows ends as ANSI.
        QTest::newRow("ueberlange UTF-8-Folge") << QByteArray("ab\xC0\x80") << int(tffAnsi);
        QTest::newRow("UTF-8 eines Ersatzwerts") << QByteArray("ab\xED\xA0\x80") << int(tffAnsi);
        QTest::newRow("UTF-8 ueber U+10FFFF") << QByteArray("ab\xF4\x90\x80\x80") << int(tffAnsi);
        // The first bytes still win: RTF that happens to be UTF-8 stays RTF.
        QTest::newRow("RTF mit UTF-8 im Text") << QByteArray("{\\rtf1 \xC3\xA4}") << int(tffRtf);
    }
    // Every row rewrites the same file "erkennen". The enum is compared as int so that QTest can
    // print both values on a mismatch.
    void formatErkennen()
    {
        QFETCH(QByteArray, kopf);
        QFETCH(int, format);
        QCOMPARE(int(DetectTextFileFormat(Schreiben(QStringLiteral("erkennen"), kopf))), format);
    }

    // A missing file, a folder and an empty path each give tffUnreadable instead of throwing an
    // exception.
    void formatErkennenUnlesbar()
    {
        QCOMPARE(int(DetectTextFileFormat(Pfad(QStringLiteral("fehlt.txt")))), int(tffUnreadable));
        QCOMPARE(int(DetectTextFileFormat(FDir.path())), int(tffUnreadable));
        QCOMPARE(int(DetectTextFileFormat(QString())), int(tffUnreadable));
        // A device or a named pipe is no document: never opened, never read.
        QCOMPARE(int(DetectTextFileFormat(QStringLiteral("/dev/null"))), int(tffUnreadable));
    }

    // Every saved form ends each line, the last one included, with CR LF. A lone CR, a lone LF or
    // a missing final break becomes CR LF, while an existing final CR LF is not doubled.
    void speichernBytes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("format");
        QTest::addColumn<QByteArray>("bytes");
        // "a\rb" has a bare CR and no final break, so the result "a\r\nb\r\n" shows both the
        // conversion and the appended ending.
        const QString ab = QStringLiteral("a\rb");
        QTest::newRow("ANSI, einzelnes CR") << ab << int(tffAnsi) << QByteArray("a\r\nb\r\n");
        // The code of tffUnreadable, used as a save format, produces the same bytes as ANSI.
        QTest::newRow("Code 0 wie ANSI") << ab << int(tffUnreadable) << QByteArray("a\r\nb\r\n");
        QTest::newRow("ANSI, LF und Schluss-CRLF")
            << QStringLiteral("a\nb\r\n") << int(tffAnsi) << QByteArray("a\r\nb\r\n");
        QTest::newRow("ANSI, leere Zeile in der Mitte")
            << QStringLiteral("a\r\n\r\nb") << int(tffAnsi) << QByteArray("a\r\n\r\nb\r\n");
        QTest::newRow("ANSI, nur ein Umbruch") << QStringLiteral("\r") << int(tffAnsi) << QByteArray("\r\n");
        // Empty ANSI text gives an empty file with no line break, while empty UTF-8 and UTF-16
        // text still get their marks.
        QTest::newRow("ANSI leer") << QString() << int(tffAnsi) << QByteArray();
        QTest::newRow("ANSI Umlaute und Euro")
            << QStringLiteral(u"ä€ß") << int(tffAnsi) << QByteArray("\xE4\x80\xDF\r\n");
        QTest::newRow("ANSI nicht darstellbar") << QStringLiteral(u"ł😀z") << int(tffAnsi) << QByteArray("??z\r\n");
        QTest::newRow("UTF-8") << QStringLiteral(u"ä\rb") << int(tffUtf8)
                               << QByteArray("\xEF\xBB\xBF\xC3\xA4\r\nb\r\n");
        QTest::newRow("UTF-8 leer") << QString() << int(tffUtf8) << QByteArray("\xEF\xBB\xBF");
        // UTF-16 is written little-endian after FF FE, with two bytes per unit, the CR and LF
        // included.
        QTest::newRow("UTF-16") << QStringLiteral(u"ä\r") << int(tffUnicode) << QByteArray("\xFF\xFE\xE4\0\r\0\n\0", 8);
        QTest::newRow("UTF-16 leer") << QString() << int(tffUnicode) << QByteArray("\xFF\xFE");
        // A character outside the BMP is written as its surrogate pair, each unit low byte first.
        QTest::newRow("UTF-16 Ersatzpaar")
            << QStringLiteral(u"😀") << int(tffUnicode) << QByteArray("\xFF\xFE\x3D\xD8\x00\xDE\r\0\n\0", 10);
    }
    // All rows save to the same "bytes.txt", so SaveTextFile has to replace it completely. A tail
    // left over from a longer earlier row would break the comparison.
    void speichernBytes()
    {
        QFETCH(QString, text);
        QFETCH(int, format);
        QFETCH(QByteArray, bytes);
        const QString pfad = Pfad(QStringLiteral("bytes.txt"));
        SaveTextFile(pfad, text, quint8(format));
        QCOMPARE(Lesen(pfad), bytes);
    }

    // Loading normalises line breaks the same way saving does: LF, CR and CR LF each become CR LF,
    // and a final CR LF is added when the file lacks one. In "a\n\r\r\nb" the breaks are LF, then
    // CR, then CR LF, giving three, because an LF followed by a CR counts as two breaks, not one
    // pair.
    void laden_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("text");
        QTest::newRow("CRLF") << QByteArray("a\r\nb\r\n") << int(tffAnsi) << QStringLiteral("a\r\nb\r\n");
        QTest::newRow("LF") << QByteArray("a\nb") << int(tffAnsi) << QStringLiteral("a\r\nb\r\n");
        QTest::newRow("CR") << QByteArray("a\rb\r") << int(tffAnsi) << QStringLiteral("a\r\nb\r\n");
        QTest::newRow("gemischt, leere Zeilen")
            << QByteArray("a\n\r\r\nb") << int(tffAnsi) << QStringLiteral("a\r\n\r\n\r\nb\r\n");
        QTest::newRow("LF CR sind zwei Umbrueche")
            << QByteArray("a\n\rb") << int(tffAnsi) << QStringLiteral("a\r\n\r\nb\r\n");
        // An empty file gives an empty text; no CR LF is added to it.
        QTest::newRow("leer") << QByteArray() << int(tffAnsi) << QString();
        QTest::newRow("ANSI 1252") << QByteArray("\x80\xE4\x81") << int(tffAnsi) << QStringLiteral(u"€ä\u0081\r\n");
        QTest::newRow("UTF-8 ohne Kennzeichen") << QByteArray("\xC3\xA4") << int(tffUtf8) << QStringLiteral(u"ä\r\n");
        QTest::newRow("UTF-8 ohne Kennzeichen, Umlaut weit hinten")
            << QByteArray("Pruefung\nf\xC3\xBCr alle") << int(tffUtf8) << QStringLiteral(u"Pruefung\r\nfür alle\r\n");
        QTest::newRow("UTF-8 ohne Kennzeichen, FEFF mitten im Text")
            << QByteArray("a\xEF\xBB\xBF\xC3\xA4") << int(tffUtf8) << QStringLiteral(u"a\uFEFFä\r\n");
        QTest::newRow("Windows-1252 mit Umlauten")
            << QByteArray("f\xFCr die \xC4nderung") << int(tffAnsi) << QStringLiteral(u"für die Änderung\r\n");
        // Once a single stray byte makes detection choose ANSI, the valid UTF-8 pair before it is
        // also read byte by byte. That is why "ü" comes back as two characters.
        QTest::newRow("UTF-8 und ein Windows-1252-Byte")
            << QByteArray("f\xC3\xBCr \xE4") << int(tffAnsi) << QStringLiteral(u"fÃ¼r ä\r\n");
        QTest::newRow("UTF-8") << QByteArray("\xEF\xBB\xBF\xC3\xA4\nb") << int(tffUtf8)
                               << QStringLiteral(u"ä\r\nb\r\n");
        // A file holding only the mark gives an empty text, with no line break added.
        QTest::newRow("nur UTF-8-Kennzeichen") << QByteArray("\xEF\xBB\xBF") << int(tffUtf8) << QString();
        QTest::newRow("UTF-16 LE") << QByteArray("\xFF\xFE\xE4\0\n\0b\0", 8) << int(tffUnicode)
                                   << QStringLiteral(u"ä\r\nb\r\n");
        QTest::newRow("UTF-16 BE") << QByteArray("\xFE\xFF\0\xE4\0\r", 6) << int(tffUnicode)
                                   << QStringLiteral(u"ä\r\n");
        QTest::newRow("UTF-32 LE") << QByteArray("\xFF\xFE\0\0\xE4\0\0\0", 8) << int(tffUnicode)
                                   << QStringLiteral(u"ä\r\n");
        QTest::newRow("UTF-32 BE") << QByteArray("\0\0\xFE\xFF\0\0\0\xE4", 8) << int(tffUnicode)
                                   << QStringLiteral(u"ä\r\n");
        // RTF paragraphs come back separated by CR LF, but unlike the plain formats no break is
        // added after the last paragraph.
        QTest::newRow("RTF") << QByteArray("{\\rtf1\\ansi a\\par b\\par}") << int(tffRtf) << QStringLiteral("a\r\nb");
        // A UTF-16 text that starts with U+0000 begins like UTF-32; only valid UTF-32 is read as such.
        QTest::newRow("UTF-16 mit U+0000 vorn")
            << QByteArray("\xFF\xFE\0\0a\0b\0", 8) << int(tffUnicode) << QString(QChar(0)) + QStringLiteral("ab\r\n");
        // Six bytes are no multiple of four, so UTF-32 is ruled out before any value is checked.
        QTest::newRow("UTF-16 mit U+0000 vorn, ungerade Einheiten")
            << QByteArray("\xFF\xFE\0\0a\0", 6) << int(tffUnicode) << QString(QChar(0)) + QStringLiteral("a\r\n");
        // The four bytes after the mark are no valid UTF-32 value, but as UTF-16 they form a
        // surrogate pair. The text is therefore U+0000 followed by U+10000.
        QTest::newRow("UTF-16 mit U+0000 vorn, Ersatzwert")
            << QByteArray("\xFF\xFE\0\0\0\xD8\0\xDC", 8) << int(tffUnicode)
            << QString(QChar(0)) + QString::fromUcs4(U"\U00010000") + QStringLiteral("\r\n");
        // A U+FEFF right after the mark is a character of the text.
        QTest::newRow("UTF-8, FEFF nach der Marke")
            << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx") << int(tffUtf8) << QStringLiteral(u"\uFEFFx\r\n");
        // Only the first mark is consumed; a second U+FEFF right after it stays in the text, in
        // each of these encodings.
        QTest::newRow("UTF-16 LE, FEFF nach der Marke")
            << QByteArray("\xFF\xFE\xFF\xFEx\0", 6) << int(tffUnicode) << QStringLiteral(u"\uFEFFx\r\n");
        QTest::newRow("UTF-16 BE, FEFF nach der Marke")
            << QByteArray("\xFE\xFF\xFE\xFF\0x", 6) << int(tffUnicode) << QStringLiteral(u"\uFEFFx\r\n");
        QTest::newRow("UTF-32 LE, FEFF nach der Marke")
            << QByteArray("\xFF\xFE\0\0\xFF\xFE\0\0x\0\0\0", 12) << int(tffUnicode) << QStringLiteral(u"\uFEFFx\r\n");
    }
    // The format starts at 99 and the text at "alt", so a loader that left either one unchanged
    // fails the comparison.
    void laden()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, format);
        QFETCH(QString, text);
        quint8 gelesen = 99;
        QString t = QStringLiteral("alt");
        LoadTextFileEx(Schreiben(QStringLiteral("laden"), bytes), gelesen, t);
        QCOMPARE(int(gelesen), format);
        QCOMPARE(t, text);
    }

    void speichernUndLaden_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("ANSI") << int(tffAnsi);
        QTest::newRow("UTF-16") << int(tffUnicode);
        QTest::newRow("RTF") << int(tffRtf);
        QTest::newRow("UTF-8") << int(tffUtf8);
    }
    // Saves one text in the row's format and loads it back; both the reported format and the text
    // must match what was saved.
    void speichernUndLaden()
    {
        QFETCH(int, format);
        // The text contains RTF's special characters {, } and \, a tab, an empty line and
        // characters beyond ASCII, and it already ends in CR LF as loading produces. So every
        // format, RTF included, must return it unchanged.
        const QString text = QStringLiteral(u"Grüße, {Welt} \\ 100 €\r\n\r\n\tzweite Zeile – Ende\r\n");
        const QString pfad = Pfad(QStringLiteral("rund"));
        SaveTextFile(pfad, text, quint8(format));
        quint8 gelesen = 0;
        QString t;
        LoadTextFileEx(pfad, gelesen, t);
        QCOMPARE(int(gelesen), format);
        QCOMPARE(t, text);
    }

    // U+0000 and U+FEFF are the two leading characters that could be taken for part of a mark when
    // the file is read back.
    void unicodeMitSonderzeichenVorn_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("text");
        for (const auto& [name, format] : {std::pair{"UTF-16", int(tffUnicode)}, std::pair{"UTF-8", int(tffUtf8)}}) {
            QTest::addRow("%s U+0000", name) << format << QString(QChar(0)) + QStringLiteral("ab\r\n");
            QTest::addRow("%s U+FEFF", name) << format << QStringLiteral(u"\uFEFFab\r\n");
        }
    }
    // LoadTextFile reports no format, so only the text is compared here.
    void unicodeMitSonderzeichenVorn()
    {
        // What the program saved comes back as it was.
        QFETCH(int, format);
        QFETCH(QString, text);
        const QString pfad = Pfad(QStringLiteral("vorn.txt"));
        SaveTextFile(pfad, text, quint8(format));
        QString t;
        LoadTextFile(pfad, t);
        QCOMPARE(t, text);
    }

    // The font given in RtfSchrift goes into the RTF header. Groesse 12 appears as \fs24 because
    // RTF counts font sizes in half points, Kursiv adds the \i control word, and the file must
    // still be detected as RTF.
    void rtfInDerSchrift()
    {
        RtfSchrift s;
        s.Name = QStringLiteral("DejaVu Sans Mono");
        s.Groesse = 12;
        s.Kursiv = true;
        const QString pfad = Pfad(QStringLiteral("schrift.rtf"));
        SaveTextFile(pfad, QStringLiteral("a"), tffRtf, &s);
        const QByteArray rtf = Lesen(pfad);
        QVERIFY(rtf.contains(" DejaVu Sans Mono;"));
        QVERIFY(rtf.contains("\\fs24"));
        QVERIFY(rtf.contains("\\i "));
        QCOMPARE(int(DetectTextFileFormat(pfad)), int(tffRtf));
    }

    // An empty file name stands for the test folder itself, names starting with '/' are used as
    // they are, and the others are created in FDir. The format column is what the loader reports
    // before it fails: RTF for a "{\r" head even when the rest is not RTF, ANSI for the oversized
    // file, and tffUnreadable where nothing could be opened.
    void ladenFehler_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<int>("format");
        QTest::newRow("fehlt") << QStringLiteral("gibt-es-nicht.txt") << int(tffUnreadable);
        QTest::newRow("Ordner") << QString() << int(tffUnreadable);
        QTest::newRow("kein RTF nach {\\r") << QStringLiteral("kaputt.rtf") << int(tffRtf);
        QTest::newRow("zu tief verschachteltes RTF") << QStringLiteral("tief.rtf") << int(tffRtf);
        QTest::newRow("zu gross") << QStringLiteral("riesig.txt") << int(tffAnsi);
        QTest::newRow("Geraet") << QStringLiteral("/dev/null") << int(tffUnreadable);
        QTest::newRow("benannte Pipe") << QStringLiteral("pipe") << int(tffUnreadable);
    }
    void ladenFehler()
    {
        QFETCH(QString, datei);
        QFETCH(int, format);
        // The fixtures are rebuilt for every row, since rows run one by one against the same
        // folder.
        Schreiben(QStringLiteral("kaputt.rtf"), "{\\rx 5}");
        // One brace more than RtfMaxTiefe opens groups one level beyond the allowed depth.
        Schreiben(QStringLiteral("tief.rtf"), "{\\rtf1 a" + QByteArray(RtfMaxTiefe + 1, '{'));
        QFile riesig(Schreiben(QStringLiteral("riesig.txt"), "abc"));
        // One byte over MaxTextDateiGroesse is the smallest file the size check must reject.
        QVERIFY(riesig.resize(MaxTextDateiGroesse + 1)); // sparse: costs no space
        // Opening a pipe without a writer would wait for ever.
        QVERIFY(QFileInfo::exists(Pfad(QStringLiteral("pipe")))
                || ::mkfifo(QFile::encodeName(Pfad(QStringLiteral("pipe"))).constData(), 0600) == 0);
        // Chooses the path the loader gets: the folder itself, an absolute path as given, or a
        // file in FDir.
        const QString pfad = datei.isEmpty() ? FDir.path() : datei.startsWith(QLatin1Char('/')) ? datei : Pfad(datei);
        quint8 gelesen = 99;
        QString text = QStringLiteral("alt");
        try {
            LoadTextFileEx(pfad, gelesen, text);
            QFAIL("no error raised");
        } catch (const DateiFehler& e) {
            QCOMPARE(e.DateiName(), pfad);
            // Both the exception's file name and its message must carry the exact path the loader
            // was given.
            QVERIFY(e.Text().contains(pfad));
        }
        QCOMPARE(int(gelesen), format);
        // A failed load leaves an empty text, neither the old "alt" nor a partly read file.
        QVERIFY(text.isEmpty());
    }

    void utf8VorlageOhneMarke()
    {
        // A template as a Linux editor saves it: UTF-8, no mark, LF line ends.
        const QString pfad = Testdatei("vorlage-utf8-ohne-marke.txt");
        const QString erwartet = QStringLiteral(u"Grüße für die Prüfung.\r\nDer Bär läuft über die Straße.\r\n");
        // The fixture has no mark, so detection has to find UTF-8 from the content alone.
        QCOMPARE(int(DetectTextFileFormat(pfad)), int(tffUtf8));
        quint8 format = 0;
        QString text;
        LoadTextFileEx(pfad, format, text);
        QCOMPARE(int(format), int(tffUtf8));
        QCOMPARE(text, erwartet);
        // Saved in the loaded format it stays UTF-8 (now with the mark, as every UTF-8 save)
        // and reads back the same.
        const QString kopie = Pfad(QStringLiteral("kopie.txt"));
        SaveTextFile(kopie, text, format);
        // The expected bytes are the mark followed by the loaded text in UTF-8, so the CR LF
        // breaks that loading added are saved as well.
        QCOMPARE(Lesen(kopie), QByteArray("\xEF\xBB\xBF") + erwartet.toUtf8());
        LoadTextFileEx(kopie, format, text);
        QCOMPARE(int(format), int(tffUtf8));
        QCOMPARE(text, erwartet);
    }

    // In these rows the mark fixes the encoding but the bytes behind it do not decode. Detection
    // still reports the marked format, and only the load fails. Some fixtures come from the test
    // data; the others are written here by DateiSchreiben, which returns the path it wrote.
    void nichtDekodierbar_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<int>("format");
        QTest::newRow("UTF-8 mit Marke und einem ungueltigen Byte")
            << Testdatei("utf8-marke-ungueltig.txt") << int(tffUtf8);
        QTest::newRow("UTF-16 LE mit ungerader Laenge") << Testdatei("utf16-ungerade.txt") << int(tffUnicode);
        QTest::newRow("UTF-8 mit Marke, am Ende abgeschnitten")
            << DateiSchreiben(Pfad(QStringLiteral("abgeschnitten.txt")), "\xEF\xBB\xBF"
                                                                         "ab\xC3")
            << int(tffUtf8);
        QTest::newRow("UTF-8 mit Marke, Ersatzwert")
            << DateiSchreiben(Pfad(QStringLiteral("ersatzwert.txt")), "\xEF\xBB\xBF"
                                                                      "a\xED\xA0\x80")
            << int(tffUtf8);
        QTest::newRow("UTF-16 BE mit ungerader Laenge")
            << DateiSchreiben(Pfad(QStringLiteral("be.txt")), QByteArray("\xFE\xFF\0a\0", 5)) << int(tffUnicode);
        // FF FE followed by a single byte leaves an odd count of bytes, so no UTF-16 unit can be
        // formed.
        QTest::newRow("nur FF FE und ein Byte")
            << DateiSchreiben(Pfad(QStringLiteral("ffe.txt")), QByteArray("\xFF\xFEx")) << int(tffUnicode);
        // Seven bytes in all: the three after the four-byte mark make no UTF-32 value, and the
        // five after FF FE make an odd UTF-16 count.
        QTest::newRow("UTF-32-Marke, ungerade Laenge")
            << DateiSchreiben(Pfad(QStringLiteral("utf32.txt")), QByteArray("\xFF\xFE\0\0a\0\0", 7)) << int(tffUnicode);
    }
    void nichtDekodierbar()
    {
        // Nothing half-read: the file error names the file, and the text stays empty.
        QFETCH(QString, pfad);
        QFETCH(int, format);
        QCOMPARE(int(DetectTextFileFormat(pfad)), format);
        quint8 gelesen = 99;
        QString text = QStringLiteral("alt");
        // The headline says the file cannot be read, not that it cannot be opened, because opening
        // succeeded; NichtDekodierbar is given as the reason.
        QCOMPARE(Meldung([&] { LoadTextFileEx(pfad, gelesen, text); }),
                 QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(pfad)
                     + Grund(ResConst::DateiGrund::NichtDekodierbar));
        QCOMPARE(int(gelesen), format);
        QVERIFY(text.isEmpty());
    }

    void fehlerGruende()
    {
        // Each failure ends in a German reason, or in none: never in the system's English text.
        using ResConst::DateiGrund;
        const QString geoeffnet = QStringLiteral("Die Datei \"%1\" kann nicht geöffnet werden.");
        const QString gespeichert = QStringLiteral("Die Datei \"%1\" kann nicht gespeichert werden.");
        QString text;
        // Both loads write into the same text variable, which this lambda captures by reference.
        const auto laden = [&](const QString& pfad) { return Meldung([&] { LoadTextFile(pfad, text); }); };
        const auto speichern = [](const QString& pfad) {
            return Meldung([&] { SaveTextFile(pfad, QStringLiteral("x"), tffAnsi); });
        };
        const QString fehlt = Pfad(QStringLiteral("fehlt.txt"));
        QCOMPARE(laden(fehlt), geoeffnet.arg(fehlt) + Grund(DateiGrund::NichtGefunden));
        QCOMPARE(laden(FDir.path()), geoeffnet.arg(FDir.path()) + Grund(DateiGrund::IstOrdner));
        // A path that goes through a regular file as if it were a folder is reported as not found,
        // just like a missing file.
        const QString inDatei = DateiSchreiben(Pfad(QStringLiteral("datei")), "a") + QStringLiteral("/x.txt");
        QCOMPARE(laden(inDatei), geoeffnet.arg(inDatei) + Grund(DateiGrund::NichtGefunden));
        // /dev/null is refused with the open headline and no reason line at all.
        QCOMPARE(laden(QStringLiteral("/dev/null")), geoeffnet.arg(QStringLiteral("/dev/null")));
        const QString ohneOrdner = Pfad(QStringLiteral("fehlt/datei.txt"));
        // Saving into a folder that does not exist is reported as not found.
        QCOMPARE(speichern(ohneOrdner), gespeichert.arg(ohneOrdner) + Grund(DateiGrund::NichtGefunden));
        const QString ordner = Pfad(QStringLiteral("ordner"));
        QVERIFY(QDir().mkpath(ordner));
        // Saving onto a folder is reported as IstOrdner, and the check below shows the folder is
        // still a folder afterwards.
        QCOMPARE(speichern(ordner), gespeichert.arg(ordner) + Grund(DateiGrund::IstOrdner));
        QVERIFY(QFileInfo(ordner).isDir());
        {
            // The file-size limit of the process (ulimit -f).
            const QString gross = Pfad(QStringLiteral("gross.txt"));
            // A limit of 16 bytes makes the 100 'x' plus CR LF too long. When no limit can be set,
            // this check is left out rather than failed.
            DateiGroessenGrenze grenze(16);
            if (grenze.Gesetzt())
                QCOMPARE(Meldung([&] { SaveTextFile(gross, QString(100, QLatin1Char('x')), tffAnsi); }),
                         gespeichert.arg(gross) + Grund(DateiGrund::GroessenGrenze));
        }

        // No permission, as a user other than the file's owner.
        QTemporaryDir fremd;
        // The owner may do anything here, others may only enter and list. So another user can
        // neither create neu.txt nor read geheim.txt once it has mode 0600.
        QVERIFY(QFile::setPermissions(fremd.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                        | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                                        | QFileDevice::ExeOther));
        const QString geschuetzt = DateiSchreiben(fremd.filePath(QStringLiteral("geheim.txt")), "a");
        QVERIFY(QFile::setPermissions(geschuetzt, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        const QString neu = fremd.filePath(QStringLiteral("neu.txt"));
        const std::optional<QString> lesen = MeldungAlsNobody([&] { LoadTextFile(geschuetzt, text); });
        const std::optional<QString> schreiben =
            MeldungAlsNobody([&] { SaveTextFile(neu, QStringLiteral("x"), tffAnsi); });
        // Both results are taken before skipping, so a skip only happens when no child could
        // become the other user.
        if (!lesen || !schreiben)
            QSKIP("no other user to test the permission with");
        QCOMPARE(*lesen, geoeffnet.arg(geschuetzt) + Grund(DateiGrund::KeinZugriff));
        QCOMPARE(*schreiben, gespeichert.arg(neu) + Grund(DateiGrund::KeinZugriff));
        // The refused save must not leave even an empty neu.txt behind.
        QVERIFY(!QFileInfo::exists(neu));
    }

    void fehlgeschlagenesSpeichernLaesstDateiStehen_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("laenge");
        // A short text fails only when the write buffer is flushed, a long one while written.
        for (const auto& [name, format] : {std::pair{"ANSI", int(tffAnsi)}, std::pair{"RTF", int(tffRtf)},
                                           std::pair{"UTF-16", int(tffUnicode)}, std::pair{"UTF-8", int(tffUtf8)}}) {
            // Both lengths exceed the 1024-byte limit set below in every format: 3000 is short
            // enough to stay in the write buffer, 100000 is not.
            QTest::addRow("%s kurz", name) << format << 3000;
            QTest::addRow("%s lang", name) << format << 100000;
        }
    }
    void fehlgeschlagenesSpeichernLaesstDateiStehen()
    {
        // A file-size limit makes the write fail half-way, as a full disk does, for root as well.
        QFETCH(int, format);
        QFETCH(int, laenge);
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("alt.txt"));
        // The old file is written before the limit exists; its 12 bytes, "alter Text" plus CR LF,
        // stay well under it.
        SaveTextFile(pfad, QStringLiteral("alter Text"), tffAnsi);
        QString gemeldet;
        {
            // The limit's scope ends before the reads below, so the checks run without it.
            DateiGroessenGrenze grenze(1024);
            if (!grenze.Gesetzt())
                QSKIP("no file-size limit can be set here");
            try {
                SaveTextFile(pfad, QString(laenge, QLatin1Char('x')), quint8(format));
            } catch (const DateiFehler& e) {
                gemeldet = e.DateiName();
            }
        }
        // If no DateiFehler was raised, the name stays empty and this comparison fails.
        QCOMPARE(gemeldet, pfad);
        QCOMPARE(Lesen(pfad), QByteArray("alter Text\r\n"));
        // Only alt.txt remains, so the failed attempt left no temporary file in the folder.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("alt.txt")});
    }

    void speichernFolgtDemLink()
    {
        // A link (also a link to a link) stays a link; its final target gets the new text.
        QTemporaryDir dir;
        const QString ziel = dir.filePath(QStringLiteral("ziel.txt"));
        const QString link1 = dir.filePath(QStringLiteral("link1.txt"));
        const QString link2 = dir.filePath(QStringLiteral("link2.txt"));
        SaveTextFile(ziel, QStringLiteral("alt"), tffAnsi);
        QVERIFY(QFile::link(ziel, link1));
        // link2 stores the relative name "link1.txt", which resolves against the link's own
        // folder, so the save must follow two hops to reach the target.
        QVERIFY(QFile::link(QStringLiteral("link1.txt"), link2)); // relative to its folder
        SaveTextFile(link2, QStringLiteral("neu"), tffAnsi);
        // Both names are still links afterwards, so the save replaced the content of the final
        // target, not the links.
        QVERIFY(QFileInfo(link1).isSymLink());
        QVERIFY(QFileInfo(link2).isSymLink());
        QCOMPARE(Lesen(ziel), QByteArray("neu\r\n"));
    }

    void schreibgeschuetztWirdNichtErsetzt_data()
    {
        QTest::addColumn<int>("modus");
        // None of these modes has a write bit for anyone. Group write alone is tested at the end
        // of the slot.
        QTest::newRow("0444") << 0444;
        QTest::newRow("0400") << 0400;
        QTest::newRow("0000") << 0000;
    }
    void schreibgeschuetztWirdNichtErsetzt()
    {
        // The user took every write permission away: the save fails, also for the superuser,
        // who could write the file anyway; the file keeps its bytes and its mode.
        QFETCH(int, modus);
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("fest.txt"));
        SaveTextFile(pfad, QStringLiteral("alt"), tffAnsi);
        // The mode is set with chmod directly, so the exact bits from the row are applied.
        QVERIFY(::chmod(QFile::encodeName(pfad).constData(), mode_t(modus)) == 0);
        QString gemeldet;
        try {
            SaveTextFile(pfad, QStringLiteral("neu"), tffAnsi);
        } catch (const DateiFehler& e) {
            gemeldet = e.Text();
        }
        // Only the headline is checked; the reason may differ between the superuser and other
        // users.
        QVERIFY(gemeldet.startsWith(QStringLiteral("Die Datei \"%1\" kann nicht gespeichert werden.").arg(pfad)));
        // The file is opened for reading again so that Lesen works even after mode 0000.
        QVERIFY(::chmod(QFile::encodeName(pfad).constData(), 0600) == 0);
        QCOMPARE(Lesen(pfad), QByteArray("alt\r\n"));
        // Group write alone is enough to count as writable.
        QVERIFY(::chmod(QFile::encodeName(pfad).constData(), 0464) == 0);
        SaveTextFile(pfad, QStringLiteral("neu"), tffAnsi);
        QCOMPARE(Lesen(pfad), QByteArray("neu\r\n"));
    }

    void nurFuerDenBesitzer()
    {
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("geheim.ini"));
        // The first pass creates the file; the 0644 set at the end of that pass makes the second
        // pass replace a file that anyone could read.
        for (int i = 0; i < 2; ++i) { // new, then replacing a file anyone could read
            // With the third argument true, the file must end up with mode 0600 in both passes.
            DateiSicherSchreiben(pfad, "x=1\n", true);
            struct stat st { };
            QVERIFY(::stat(QFile::encodeName(pfad).constData(), &st) == 0);
            // Masking with 07777 also covers the setuid, setgid and sticky bits, which must all be
            // clear.
            QCOMPARE(int(st.st_mode & 07777), 0600);
            QVERIFY(::chmod(QFile::encodeName(pfad).constData(), 0644) == 0);
        }
    }

    void imOrdnerOhneSchreibrechtAnOrtUndStelle()
    {
        // The user may write the file but not its folder: no temporary file can go beside it,
        // so the file itself is overwritten; it keeps its inode (hard links, group, owner).
        QTemporaryDir dir;
        const QString ordner = dir.filePath(QStringLiteral("fremd"));
        QVERIFY(QDir().mkpath(ordner));
        const QString pfad = ordner + QStringLiteral("/text.txt");
        // The second name lies in the outer folder, which stays writable. It shows the new text
        // only if the same inode was overwritten.
        const QString zweiterName = dir.filePath(QStringLiteral("hardlink.txt"));
        SaveTextFile(pfad, QStringLiteral("alter Text, etwas laenger"), tffAnsi);
        QVERIFY(::link(QFile::encodeName(pfad).constData(), QFile::encodeName(zweiterName).constData()) == 0);
        struct stat vorher { };
        QVERIFY(::stat(QFile::encodeName(pfad).constData(), &vorher) == 0);
        std::optional<bool> ok;
        if (::geteuid() == 0) {
            // Root writes every folder: the save runs as another user, who owns the file, in a
            // folder of root's that he may enter but not write.
            QVERIFY(::chown(QFile::encodeName(pfad).constData(), AndererNutzerId, AndererNutzerId) == 0);
            // Both folders are owned by root with mode 0755, so the other user, who owns the file,
            // may enter them but not create a temporary file in them.
            QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
            QVERIFY(::chmod(QFile::encodeName(ordner).constData(), 0755) == 0);
            ok = AlsAndererNutzer([&] {
                SaveTextFile(pfad, QStringLiteral("neu"), tffAnsi);
                return true;
            });
            if (!ok)
                QSKIP("no other user can be taken here");
        } else {
            // Without the superuser, taking write permission from the folder is enough, since the
            // test user owns the file.
            QVERIFY(::chmod(QFile::encodeName(ordner).constData(), 0555) == 0);
            try {
                SaveTextFile(pfad, QStringLiteral("neu"), tffAnsi);
                ok = true;
            } catch (const DateiFehler&) {
                ok = false;
            }
            ::chmod(QFile::encodeName(ordner).constData(), 0755);
        }
        // ok is set in every branch that does not skip, so dereferencing it here is defined.
        QVERIFY(*ok);
        QCOMPARE(Lesen(pfad), QByteArray("neu\r\n"));
        QCOMPARE(Lesen(zweiterName), QByteArray("neu\r\n"));
        struct stat nachher { };
        QVERIFY(::stat(QFile::encodeName(pfad).constData(), &nachher) == 0);
        QCOMPARE(nachher.st_ino, vorher.st_ino);
        // Hidden files are listed too, so a dot-named temporary file would also be caught.
        QCOMPARE(QDir(ordner).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("text.txt")});
    }

    void anOrtUndStelleOhnePlatz_data()
    {
        QTest::addColumn<int>("neu");
        QTest::addColumn<int>("frei");
        QTest::addColumn<int>("grenze");
        QTest::addColumn<QString>("meldung");
        // The old file has 5000 bytes. frei: what is left on the file system (-1: not filled);
        // grenze: the file-size limit of the saving process (0: none); meldung: the reason
        // given, empty when the save goes through.
        const QString gespeichert = QStringLiteral("Die Datei \"%1\" kann nicht gespeichert werden.");
        // 20000 new bytes against 5000 old ones plus 4096 free bytes cannot fit, so the save fails
        // as a full disk.
        QTest::newRow("voll, neuer Text laenger")
            << 20000 << 4096 << 0 << gespeichert + Grund(ResConst::DateiGrund::DatentraegerVoll);
        // No filling here; a limit of 8192 bytes on the saving process stops the 20000 bytes
        // instead.
        QTest::newRow("Groessengrenze, neuer Text laenger")
            << 20000 << -1 << 8192 << gespeichert + Grund(ResConst::DateiGrund::GroessenGrenze);
        // 1000 bytes fit into the space the old 5000 bytes already hold, so the save succeeds even
        // with nothing free.
        QTest::newRow("voll, neuer Text kuerzer") << 1000 << 0 << 0 << QString();
        // The space of the old file plus 8192 free bytes is enough for 12000 new bytes.
        QTest::newRow("der Rest reicht") << 12000 << 8192 << 0 << QString();
    }
    void anOrtUndStelleOhnePlatz()
    {
        // Overwritten in place on a full disk or at the size limit: either the whole new text
        // is there or the old one stays byte for byte, and nothing is left beside it.
        QFETCH(int, neu);
        QFETCH(int, frei);
        QFETCH(int, grenze);
        QFETCH(QString, meldung);
        KleinesDateisystem platte;
        if (!platte.Gesetzt())
            QSKIP("no small file system can be mounted here");
        // The file belongs to the other user, its folder (the file system's root) to root.
        const QByteArray alt(5000, 'a');
        // The old content is 5000 'a' bytes, written before the disk is filled.
        const QString pfad = DateiSchreiben(platte.Pfad(QStringLiteral("text.txt")), alt);
        QVERIFY(::chown(QFile::encodeName(pfad).constData(), AndererNutzerId, AndererNutzerId) == 0);
        // Fuellen leaves the given number of bytes free by creating ".fuellung", which is why that
        // file is expected in the listing below.
        if (frei >= 0)
            QVERIFY(platte.Fuellen(frei));
        const QByteArray daten(neu, 'n');
        const std::optional<QByteArray> gemeldet = AlsAndererNutzerText([&] {
            std::optional<DateiGroessenGrenze> g;
            // The limit lives inside the action, so it binds only the process that saves as the
            // other user. If it cannot be set, the text "keine Grenze" is returned, so the
            // comparison fails instead of passing without a limit.
            if (grenze > 0 && !g.emplace(rlim_t(grenze)).Gesetzt())
                return QByteArray("keine Grenze");
            return Meldung([&] { DateiSicherSchreiben(pfad, daten); }).toUtf8();
        });
        if (!gemeldet)
            QSKIP("no other user can be taken here");
        // The path is filled in only when a message is expected; an empty message means the save
        // succeeded.
        QCOMPARE(QString::fromUtf8(*gemeldet), meldung.isEmpty() ? meldung : meldung.arg(pfad));
        QCOMPARE(Lesen(pfad), meldung.isEmpty() ? daten : alt);
        QStringList erwartet{QStringLiteral("text.txt")};
        if (frei >= 0)
            erwartet.prepend(QStringLiteral(".fuellung"));
        // Sorting by name puts ".fuellung" before "text.txt", matching the order of the list built
        // above.
        QCOMPARE(QDir(QFileInfo(pfad).absolutePath()).entryList(QDir::Files | QDir::Hidden, QDir::Name), erwartet);
    }

    void anOrtUndStelleFehlerMittendrin()
    {
        // A sparse file on a full disk: its holes take space only when written, so the write
        // fails after the first bytes were overwritten. They are put back, and no copy stays.
        KleinesDateisystem platte;
        if (!platte.Gesetzt())
            QSKIP("no small file system can be mounted here");
        const QString pfad = platte.Pfad(QStringLiteral("text.txt"));
        // Five blocks of 4096 bytes: the first all 'a', the last all 'z', and the three between
        // them zero.
        QByteArray alt(5 * 4096, '\0');
        alt.replace(0, 4096, QByteArray(4096, 'a'));
        alt.replace(4 * 4096, 4096, QByteArray(4096, 'z'));
        {
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Only the first and last blocks are written; seeking over the middle leaves a hole
            // that takes no space.
            QVERIFY(f.write(alt.first(4096)) == 4096 && f.seek(4 * 4096) && f.write(alt.last(4096)) == 4096);
        }
        QVERIFY(::chown(QFile::encodeName(pfad).constData(), AndererNutzerId, AndererNutzerId) == 0);
        // With no space left, writing into any hole needs a block the file system cannot give.
        QVERIFY(platte.Fuellen(0));
        const std::optional<QStringList> gemeldet = AlsAndererNutzerTexte([&] {
            // The 12288 new bytes overwrite the first block in place and then need a block for the
            // first hole, which fails.
            const QString meldung = Meldung([&] { DateiSicherSchreiben(pfad, QByteArray(3 * 4096, 'n')); });
            // The emergency copies are listed inside the other user's process, so they are that
            // user's. Joined with commas, an empty string means no copy remained.
            return QStringList{meldung, Notkopien::Vorhandene().join(QLatin1Char(','))};
        });
        if (!gemeldet)
            QSKIP("no other user can be taken here");
        QCOMPARE(*gemeldet, (QStringList{QStringLiteral("Die Datei \"%1\" kann nicht gespeichert werden.").arg(pfad)
                                             + Grund(ResConst::DateiGrund::DatentraegerVoll),
                                         QString()}));
        // The old content, holes included, must be back byte for byte.
        QCOMPARE(Lesen(pfad), alt);
    }

    void anOrtUndStelleNurMitKopie_data()
    {
        QTest::addColumn<bool>("datenordnerGesperrt");
        QTest::addColumn<int>("modus");
        QTest::addColumn<bool>("gespeichert");
        QTest::newRow("gespeichert") << false << 0644 << true;
        QTest::newRow("Datenordner gesperrt") << true << 0644 << false;
        // Mode 0200 lets the owner write the file but not read it, so the old content cannot be
        // copied first and the save must not start.
        QTest::newRow("Datei nicht lesbar") << false << 0200 << false;
    }
    void anOrtUndStelleNurMitKopie()
    {
        // Before the file is overwritten in place its old content is kept in the folder for
        // emergency copies, read through the file itself; where that cannot be done the file
        // stays as it is. A save that went through leaves no copy behind.
        QFETCH(bool, datenordnerGesperrt);
        QFETCH(int, modus);
        QFETCH(bool, gespeichert);
        // Only the superuser can hand the file to another user and run the save as that user.
        if (::geteuid() != 0)
            QSKIP("no other user can be taken here");
        QTemporaryDir dir;
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);
        const QByteArray alt("alter Text\r\n");
        const QString pfad = DateiSchreiben(dir.filePath(QStringLiteral("text.txt")), alt);
        QVERIFY(::chown(QFile::encodeName(pfad).constData(), AndererNutzerId, AndererNutzerId) == 0);
        QVERIFY(::chmod(QFile::encodeName(pfad).constData(), mode_t(modus)) == 0);
        const std::optional<QStringList> ergebnis = AlsAndererNutzerTexte([&] {
            if (datenordnerGesperrt)
                (void)::chmod(qgetenv("XDG_DATA_HOME").constData(), 0500);
            const QString meldung = Meldung([&] { DateiSicherSchreiben(pfad, "neu"); });
            // The folder for copies is returned too, because the expected message names it.
            return QStringList{meldung, Notkopien::Ordner(), Notkopien::Vorhandene().join(QLatin1Char(','))};
        });
        if (!ergebnis)
            QSKIP("no other user can be taken here");
        const QStringList& teile = *ergebnis;
        QCOMPARE(teile.size(), 3);
        QCOMPARE(teile[2], QString());
        const QString gespeichertMuster = QStringLiteral("Die Datei \"%1\" kann nicht gespeichert werden.").arg(pfad);
        // On success no message is expected. With the data folder locked, the headline is followed
        // by the "not saved" line naming the copy folder, then KeinZugriff. With an unreadable
        // file, the headline is followed by KeinZugriff alone.
        const QString erwartet =
            gespeichert ? QString()
            : datenordnerGesperrt
                ? gespeichertMuster + QLatin1Char('\n')
                      + Formatieren::Format(ResConst::AlterInhaltText(ResConst::AlterInhalt::NichtGesichert),
                                            {teile[1]})
                      + Grund(ResConst::DateiGrund::KeinZugriff)
                : gespeichertMuster + Grund(ResConst::DateiGrund::KeinZugriff);
        QCOMPARE(teile[0], erwartet);
        QCOMPARE(Lesen(pfad), gespeichert ? QByteArray("neu") : alt);
        // Hidden files are listed as well, so no temporary file or copy may remain beside the
        // file.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("text.txt")});
    }

    void speichernInFehlendenOrdner()
    {
        const QString pfad = Pfad(QStringLiteral("fehlt/datei.txt"));
        // RTF is used here so that the failure is checked for that writer as well.
        QVERIFY_THROWS_EXCEPTION(DateiFehler, SaveTextFile(pfad, QStringLiteral("x"), tffRtf));
        // The failed save must not create the file.
        QVERIFY(!QFileInfo::exists(pfad));
    }

    void suchen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("muster");
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("grossKlein");
        QTest::addColumn<bool>("ganzesWort");
        QTest::addColumn<int>("laenge");
        QTest::addColumn<int>("position");
        QTest::newRow("einfach") << "abc abc"
                                 << "abc" << 0 << true << false << -1 << 0;
        QTest::newRow("ab Start") << "abc abc"
                                  << "abc" << 1 << true << false << -1 << 4;
        QTest::newRow("Start am Treffer") << "abc abc"
                                          << "abc" << 4 << true << false << -1 << 4;
        QTest::newRow("nicht gefunden") << "abc"
                                        << "x" << 0 << true << false << -1 << -1;
        QTest::newRow("leeres Muster") << "abc"
                                       << "" << 0 << true << false << -1 << -1;
        // A start beyond the end finds nothing, while a negative start is treated as 0.
        QTest::newRow("Start hinter dem Ende") << "abc"
                                               << "a" << 9 << true << false << -1 << -1;
        QTest::newRow("negativer Start") << "abc"
                                         << "a" << -5 << true << false << -1 << 0;
        QTest::newRow("Gross/klein beachtet") << "Abc abc"
                                              << "abc" << 0 << true << false << -1 << 4;
        // Ignoring case also covers umlauts: "äbc" matches "ÄBC" at position 1.
        QTest::newRow("Gross/klein egal") << "xÄBC"
                                          << "äbc" << 0 << false << false << -1 << 1;
        QTest::newRow("ganzes Wort") << "abcd abc"
                                     << "abc" << 0 << true << true << -1 << 5;
        QTest::newRow("ganzes Wort Ziffer daneben") << "abc1 abc"
                                                    << "abc" << 0 << true << true << -1 << 5;
        // An umlaut counts as a letter next to the word, so the first "abc" is no whole word and
        // the match is the one at position 5.
        QTest::newRow("ganzes Wort Umlaut daneben") << "äabc abc."
                                                    << "abc" << 0 << true << true << -1 << 5;
        QTest::newRow("ganzes Wort fehlt") << "abcd"
                                           << "abc" << 0 << true << true << -1 << -1;
        // Each CR LF counts as a single position: 'c' is at index 6 of the raw string but is
        // reported at 4.
        QTest::newRow("CR LF zaehlt eins") << "a\r\nb\r\nc"
                                           << "c" << 0 << true << false << -1 << 4;
        // A CR in the pattern matches the CR LF pair in the text.
        QTest::newRow("Umbruch im Muster") << "a\r\nb"
                                           << "a\rb" << 0 << true << false << -1 << 0;
        // The length limit counts from the start. With start 1 and length 5 the area ends at 6, so
        // the match at 3..6 fits; with length 4 it ends at 5 and the match no longer fits, giving
        // -1 (no match). A length of -1 sets no limit.
        QTest::newRow("innerhalb der Laenge") << "abcabc"
                                              << "abc" << 1 << true << false << 5 << 3;
        QTest::newRow("ueber die Laenge hinaus") << "abcabc"
                                                 << "abc" << 1 << true << false << 4 << -1;
    }
    void suchen()
    {
        QFETCH(QString, text);
        QFETCH(QString, muster);
        QFETCH(int, start);
        QFETCH(bool, grossKlein);
        QFETCH(bool, ganzesWort);
        QFETCH(int, laenge);
        QFETCH(int, position);
        QCOMPARE(TextSuchen(text, muster, start, grossKlein, ganzesWort, laenge), position);
    }

    void pfadTeile_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<QString>("ordner");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kor");
        // The folder part keeps its trailing slash, and the name part is what follows it.
        QTest::newRow("ordner und name") << "/a/b/Text.RTF"
                                         << "/a/b/"
                                         << "Text.RTF"
                                         << "/a/b/Text.KOR";
        QTest::newRow("ohne endung") << "/a/Dokument"
                                     << "/a/"
                                     << "Dokument"
                                     << "/a/Dokument.KOR";
        // A dot in the folder is not treated as an extension, so ".KOR" is simply appended.
        QTest::newRow("punkt im ordner") << "/a.b/Dokument"
                                         << "/a.b/"
                                         << "Dokument"
                                         << "/a.b/Dokument.KOR";
        // Only the last extension is replaced: "x.tar.gz" becomes "x.tar.KOR".
        QTest::newRow("zwei punkte") << "/a/x.tar.gz"
                                     << "/a/"
                                     << "x.tar.gz"
                                     << "/a/x.tar.KOR";
        QTest::newRow("ohne ordner") << "Text.txt"
                                     << ""
                                     << "Text.txt"
                                     << "Text.KOR";
        // A path ending in '/' has an empty name, and the extension is appended to that empty
        // name.
        QTest::newRow("nur ordner") << "/a/"
                                    << "/a/"
                                    << ""
                                    << "/a/.KOR";
    }

    void pfadTeile()
    {
        QFETCH(QString, pfad);
        QFETCH(QString, ordner);
        QFETCH(QString, name);
        QFETCH(QString, kor);
        QCOMPARE(OrdnerTeil(pfad), ordner);
        QCOMPARE(DateiNamenTeil(pfad), name);
        QCOMPARE(EndungErsetzen(pfad, QStringLiteral(".KOR")), kor);
    }

    void speicherFormate_data()
    {
        QTest::addColumn<int>("filterIndex");
        QTest::addColumn<int>("dokument");
        QTest::addColumn<int>("korrektur");
        // Maps a save dialog's filter index to the format for a document and for a correction
        // file; the two often differ for the same index.
        QTest::newRow("1") << 1 << int(tffRtf) << int(tffAnsi);
        QTest::newRow("2") << 2 << int(tffAnsi) << int(tffRtf);
        QTest::newRow("3") << 3 << int(tffUnicode) << int(tffAnsi);
        QTest::newRow("4") << 4 << int(tffUnicode) << int(tffUnicode);
        // Index 0 gives the same formats as index 4.
        QTest::newRow("0 from a cancelled index") << 0 << int(tffUnicode) << int(tffUnicode);
    }

    void speicherFormate()
    {
        QFETCH(int, filterIndex);
        QFETCH(int, dokument);
        QFETCH(int, korrektur);
        QCOMPARE(int(DokumentSpeicherFormat(filterIndex)), dokument);
        QCOMPARE(int(KorrekturSpeicherFormat(filterIndex)), korrektur);
    }

    void tempDateien()
    {
        const QString dir = GetTempDirectory();
        // The folder always ends in '/', so callers can append a file name directly.
        QVERIFY(dir.endsWith(QLatin1Char('/')));
        QVERIFY(QFileInfo(dir).isDir());

        // With number 0 each call creates a new, empty file, and two calls give two different
        // names.
        const QString a = MakeTempFileName(QStringLiteral("BV1"), 0);
        const QString b = MakeTempFileName(QStringLiteral("BV1"), 0);
        QVERIFY(!a.isEmpty());
        QVERIFY(a != b);
        for (const QString& name : {a, b}) {
            const QFileInfo info(name);
            QCOMPARE(info.absolutePath(), QDir::cleanPath(dir));
            QVERIFY(info.fileName().startsWith(QLatin1String("BV1")));
            QVERIFY(info.fileName().endsWith(QLatin1String(".TMP")));
            QCOMPARE(info.size(), 0);
            struct stat st { };
            QCOMPARE(::stat(QFile::encodeName(name).constData(), &st), 0);
            // The file must be readable and writable by its owner only.
            QCOMPARE(int(st.st_mode & 0777), 0600);
            QFile::remove(name);
        }

        // With a fixed number nothing is created. Only the first three characters of the prefix
        // are used and the number is written as four upper-case hex digits, so "BV1x/../y" with
        // 0x1A2B gives "BV11A2B.TMP".
        const QString fest = MakeTempFileName(QStringLiteral("BV1x/../y"), 0x1A2B);
        QCOMPARE(fest, dir + QStringLiteral("BV11A2B.TMP"));
        QVERIFY(!QFileInfo::exists(fest));
        // A '/' in the prefix becomes '_', and only the low four hex digits are kept, so 0x12345
        // appears as "2345".
        QCOMPARE(MakeTempFileName(QStringLiteral("a/b"), 0x12345), dir + QStringLiteral("a_b2345.TMP"));
    }

    void verwaisteTempDateien_data()
    {
        QTest::addColumn<QString>("art");
        QTest::addColumn<bool>("bleibt");
        // What a process that has ended made goes; what a running one owns, what is no file
        // of this user's and what has another name stays.
        QTest::newRow("von einem beendeten Prozess") << "beendet" << false;
        QTest::newRow("von einem Zombie") << "zombie" << false;
        QTest::newRow("vom laufenden Prozess") << "laufend" << true;
        QTest::newRow("Prozess 1 laeuft") << "init" << true;
        QTest::newRow("Ordner") << "ordner" << true;
        QTest::newRow("Link") << "link" << true;
        QTest::newRow("anderer Nutzer") << "fremd" << true;
        QTest::newRow("andere Vorsilbe") << "vorsilbe" << true;
        QTest::newRow("ohne Prozessnummer") << "ohne" << true;
    }
    void verwaisteTempDateien()
    {
        QFETCH(QString, art);
        QFETCH(bool, bleibt);
        QTemporaryDir temp;
        // isNull tells an unset TMPDIR apart from an empty one, so the guard can restore exactly
        // the previous state.
        const QByteArray altTemp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(temp.path()));
        const auto zurueck = qScopeGuard([&] {
            if (altTemp.isNull())
                qunsetenv("TMPDIR");
            else
                qputenv("TMPDIR", altTemp);
        });
        const QDir ordner(temp.path());
        QString name;
        const bool vomKind = art == QLatin1String("beendet") || art == QLatin1String("zombie");
        // For "zombie" the second argument is false, and the guard below collects the child with
        // waitpid; until then it exists as an ended but uncollected process. Only those two kinds
        // let the child create a temporary file.
        const pid_t beendet = BeendeterProzess(
            [&] {
                if (vomKind)
                    (void)MakeTempFileName(QStringLiteral("BV1"), 0);
            },
            art != QLatin1String("zombie"));
        QVERIFY(beendet > 0);
        const auto abholen = qScopeGuard([&] {
            if (art == QLatin1String("zombie"))
                ::waitpid(beendet, nullptr, 0);
        });
        // The pattern "BV1-<pid>-<six characters>.TMP" names a file that looks as if the ended
        // process had made it.
        const QString verwaist = QStringLiteral("BV1-%1-a1B2c3.TMP").arg(beendet);
        if (vomKind) {
            // The child's file must be the only one, and it must carry the child's process number.
            QCOMPARE(ordner.entryList(QDir::Files).size(), 1);
            name = ordner.entryList(QDir::Files).first();
            QVERIFY(name.startsWith(QStringLiteral("BV1-%1-").arg(beendet)));
        } else if (art == QLatin1String("laufend")) {
            // A file made by this test process, which is still running.
            name = QFileInfo(MakeTempFileName(QStringLiteral("BV1"), 0)).fileName();
        } else if (art == QLatin1String("ordner")) {
            name = verwaist;
            QVERIFY(ordner.mkdir(name));
        } else if (art == QLatin1String("link")) {
            name = verwaist;
            QVERIFY(QFile::link(DateiSchreiben(Pfad(QStringLiteral("linkziel.TMP")), "x"), ordner.filePath(name)));
        } else {
            // Process 1 is always running, so its file must stay. The other names differ from the
            // pattern by prefix or by lacking a process number.
            name = art == QLatin1String("init")       ? QStringLiteral("BV1-1-a1B2c3.TMP")
                   : art == QLatin1String("vorsilbe") ? QStringLiteral("BV2-%1-a1B2c3.TMP").arg(beendet)
                   : art == QLatin1String("ohne")     ? QStringLiteral("BV1a1B2c3.TMP")
                                                      : verwaist;
            DateiSchreiben(ordner.filePath(name), QByteArray());
            if (art == QLatin1String("fremd")) {
                if (::geteuid() != 0)
                    QSKIP("only the superuser can give a file to another user");
                QVERIFY(::chown(QFile::encodeName(ordner.filePath(name)).constData(), AndererNutzerId, AndererNutzerId)
                        == 0);
            }
        }
        // Removes leftovers with prefix BV1 from the temporary folder that TMPDIR now points to.
        VerwaisteTempDateienEntfernen(QStringLiteral("BV1"));
        // Every kind of entry is listed, folders, links and hidden files included, so nothing
        // removed or kept by mistake goes unseen.
        QCOMPARE(ordner.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                 bleibt ? QStringList{name} : QStringList());
    }
};

// No QApplication object is created; these tests use only files, processes and strings.
QTEST_APPLESS_MAIN(TestTextDateien)
#include "test_textdateien.moc"
