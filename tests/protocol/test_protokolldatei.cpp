// The protocol text, the ".PRO" file, the exports and the loader, without windows.
#include "DateiGroessenGrenze.h"
#include "platform/DateiFehler.h"
#include "platform/rtf/Rtf.h"
#include "protocol/ProtokollAnalyse.h"
#include "protocol/ProtokollDatei.h"
#include "shared/TextDateien.h"
#include "shared/Verschluesseln.h"

#include <QTemporaryDir>
#include <sys/stat.h>
#include <QtTest>

using namespace Protokoll;

namespace {
// An unreadable file gives an empty array, so a missing export shows up as a byte mismatch.
QByteArray Lesen(const QString& name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failed QVERIFY here returns only from this helper and marks the test failed. WriteOnly
// truncates an existing file.
void Schreiben(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The key lines have two blanks before the time; parsing gives them back with one.
const QStringList Tasten = {QStringLiteral("\"a-b\"  120"), QStringLiteral("\"b-[Leer]\"  95")};
} // namespace

class TestProtokollDatei : public QObject {
    Q_OBJECT
    QTemporaryDir FOrdner;
    // Files live in the temporary folder of the test object and are removed with it.
    QString Pfad(const QString& name) const { return FOrdner.filePath(name); }

private slots:
    void protokollText()
    {
        // The lines are the title, a separator of 30 underscores, each information line split at
        // "\r", a separator and the key lines, every line ended by "\r\n".
        QCOMPARE(ProtokollTextBilden(QStringLiteral("T"), QStringLiteral("i1\ri2"), {QStringLiteral("k 1")}),
                 QStringLiteral("T\r\n%1\r\ni1\r\ni2\r\n%1\r\nk 1\r\n").arg(QString(30, QLatin1Char('_'))));
    }

    void speichernUndLaden()
    {
        const QString text =
            ProtokollTextBilden(QStringLiteral("Prüfung März"),
                                QStringLiteral("Datum: Mo., 5. Juni 2023\rSchreibdauer: 2 Min. und 3 Sek."), Tasten);
        const QString name = Pfad(QStringLiteral("rund.PRO"));
        ProtokollDateiSchreiben(name, text, sfProtokoll, nullptr);
        // The size is the four-byte header plus one byte per character, since every character of
        // this text has a single code-page byte.
        QCOMPARE(QFileInfo(name).size(), text.size() + 4);
        const GeleseneDatei d = ProtokollDateiLesen(name);
        QCOMPARE(d.Format, int(sfProtokoll));
        QCOMPARE(d.Text, text);
        const ProtokollInhalt inhalt = ProtokollZerlegen(d.Text);
        QCOMPARE(inhalt.Titel, QStringLiteral("Prüfung März"));
        QCOMPARE(inhalt.AllgemeineInfos, (QStringList{QStringLiteral("Datum: Mo., 5. Juni 2023"),
                                                      QStringLiteral("Schreibdauer: 2 Min. und 3 Sek.")}));
        QCOMPARE(inhalt.Tasten, (QStringList{QStringLiteral("\"a-b\" 120"), QStringLiteral("\"b-[Leer]\" 95")}));
    }

    void exportBytes_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QByteArray>("bytes");
        const QString sep(30, QLatin1Char('_'));
        const QByteArray s = sep.toLatin1();
        // The title "ä€" becomes the bytes E4 and 80. No information lines stand between the two
        // separators, and the key line keeps its two blanks.
        const QByteArray klar = "\xE4\x80\r\n" + s + "\r\n" + s + "\r\n\"a-b\"  1\r\n";
        // The euro sign is its Windows-1252 byte in a protocol file as in the ANSI export.
        QTest::newRow("Protokoll") << int(sfProtokoll)
                                   << QByteArray("\x03"
                                                 "BV1")
                                          + BytesVerschluesseln(klar, ProtokollVersatz);
        QTest::newRow("ANSI") << int(sfAnsi) << klar;
        // Little-endian UTF-16 after the byte-order mark FF FE, low byte first.
        QByteArray utf16("\xFF\xFE");
        const QString t =
            QStringLiteral("ä€\r\n") + sep + QStringLiteral("\r\n") + sep + QStringLiteral("\r\n\"a-b\"  1\r\n");
        for (QChar c : t)
            utf16 += char(c.unicode() & 0xFF), utf16 += char(c.unicode() >> 8);
        QTest::newRow("Unicode") << int(sfUnicode) << utf16;
        // Index 7 is none of the named formats and must give the Unicode bytes.
        QTest::newRow("anderer Index ist Unicode") << 7 << utf16;
    }

    void exportBytes()
    {
        QFETCH(int, format);
        // Each format writes a file of its own, so the rows share no output.
        const QString name = Pfad(QStringLiteral("export%1").arg(format));
        ProtokollDateiSchreiben(name,
                                ProtokollTextBilden(QStringLiteral("ä€"), QString(), {QStringLiteral("\"a-b\"  1")}),
                                format, nullptr);
        QTEST(Lesen(name), "bytes");
    }

    void exportRtf()
    {
        const QString text = ProtokollTextBilden(QStringLiteral("Titel ä"), QStringLiteral("Info"), Tasten);
        RtfSchrift schrift;
        schrift.Name = QStringLiteral("Courier New");
        schrift.Groesse = 12;
        const QString name = Pfad(QStringLiteral("export.rtf"));
        // The RTF export uses the given font. Read back, it is recognised as RTF and parses to the
        // same title and both key lines.
        ProtokollDateiSchreiben(name, text, sfRtf, &schrift);
        const QByteArray rtf = Lesen(name);
        QVERIFY(rtf.startsWith("{\\rtf1"));
        QVERIFY(rtf.contains("Courier New"));
        const GeleseneDatei d = ProtokollDateiLesen(name);
        QCOMPARE(d.Format, int(sfRtf));
        const ProtokollInhalt inhalt = ProtokollZerlegen(d.Text);
        QCOMPARE(inhalt.Titel, QStringLiteral("Titel ä"));
        QCOMPARE(inhalt.Tasten.size(), 2);
    }

    void laden_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QStringList>("infos");
        QTest::addColumn<QStringList>("tasten");
        const QByteArray sep(30, '_');
        // The header literal is split because in "\x03BV1" the B would be read as part of the hex
        // escape.
        QTest::newRow("nur Kennung") << QByteArray("\x03"
                                                   "BV1")
                                     << int(sfProtokoll) << QString() << QStringList() << QStringList();
        // An empty title and two separators give an empty title, no information and no key lines.
        QTest::newRow("leeres Protokoll")
            << QByteArray("\x03"
                          "BV1")
                   + BytesVerschluesseln("\r\n" + sep + "\r\n" + sep + "\r\n", ProtokollVersatz)
            << int(sfProtokoll) << QString() << QStringList() << QStringList();
        // Three bytes cannot hold the four-byte header, so the file is read as text.
        QTest::newRow("kuerzer als die Kennung")
            << QByteArray("abc") << int(sfAnsi) << QStringLiteral("abc") << QStringList() << QStringList();
        // The header is compared with its letter case, so "bv1" is text and the leading control
        // character stays in the title.
        QTest::newRow("Kennung klein geschrieben") << QByteArray("\x03"
                                                                 "bv1xyz")
                                                   << int(sfAnsi)
                                                   << QStringLiteral("\x03"
                                                                     "bv1xyz")
                                                   << QStringList() << QStringList();
        // Without a separator line, the third and later lines are information and none is a key
        // line; the second line belongs to neither.
        QTest::newRow("Text ohne Trennlinie")
            << QByteArray("Titel\r\nzweite\r\ndritte\r\n\"a-b\" 5\r\n") << int(sfAnsi) << QStringLiteral("Titel")
            << QStringList{QStringLiteral("dritte"), QStringLiteral("\"a-b\" 5")} << QStringList();
        // With only two lines, the second is taken as a key line.
        QTest::newRow("zwei Zeilen: die zweite ist eine Taste")
            << QByteArray("Titel\nwort 12\n") << int(sfAnsi) << QStringLiteral("Titel") << QStringList()
            << QStringList{QStringLiteral("wort 12")};
        // Three blanks shrink to one. The times 0 and x, the line with three fields and the empty
        // line are refused. Blanks around the fields of the last line do not matter.
        QTest::newRow("Tastenzeilen pruefen")
            << QByteArray("T\r\n" + sep + "\r\nI\r\n" + sep
                          + "\r\n\"a-b\"   120\r\n\"a-b\" 0\r\n\"a-b\" x\r\n"
                            "a b 3\r\n\r\n  \"[Leer]-c\"  7  \r\n")
            << int(sfAnsi) << QStringLiteral("T") << QStringList{QStringLiteral("I")}
            << QStringList{QStringLiteral("\"a-b\" 120"), QStringLiteral("\"[Leer]-c\" 7")};
        // Intervals are 32-bit unsigned: times from 2^31 up to 2^32 - 1 are key lines too.
        QTest::newRow("Zeiten ueber 31 Bit")
            << QByteArray("T\r\n" + sep + "\r\nI\r\n" + sep
                          + "\r\n\"a-b\" 2147483647\r\n\"b-c\" 2147483648\r\n\"c-d\" 4294967295\r\n"
                            "\"d-e\" 4294967296\r\n\"e-f\" -5\r\n")
            << int(sfAnsi) << QStringLiteral("T") << QStringList{QStringLiteral("I")}
            << QStringList{QStringLiteral("\"a-b\" 2147483647"), QStringLiteral("\"b-c\" 2147483648"),
                           QStringLiteral("\"c-d\" 4294967295")};
        // The time is digits only: a sign, or blanks or tabs kept around the number, make the
        // line no key line.
        QTest::newRow("Zeit nur aus Ziffern")
            << QByteArray("T\r\n" + sep + "\r\nI\r\n" + sep
                          + "\r\n\"a-b\" 100\t\r\n\"b-c\" +5\r\n\"c-d\" \t7\r\n\"d-e\" 8\v\r\n"
                            "\"e-f\" 9\xA0\r\n\"g-h\" 012\r\n")
            << int(sfAnsi) << QStringLiteral("T") << QStringList{QStringLiteral("I")}
            << QStringList{QStringLiteral("\"g-h\" 012")};
        // Behind a UTF-8 byte-order mark the bytes are decoded as UTF-8, and the format reported
        // is sfAnsi.
        QTest::newRow("UTF-8 ist Text") << QByteArray("\xEF\xBB\xBFTitel \xC3\xA4\r\n") << int(sfAnsi)
                                        << QStringLiteral("Titel ä") << QStringList() << QStringList();
        // The length 10 is given because the literal holds NUL bytes, which would end a plain C
        // string. Behind the UTF-16 byte-order mark the text is decoded as UTF-16 and still
        // reported as sfAnsi.
        QTest::newRow("UTF-16 ist Text") << QByteArray("\xFF\xFET\0i\0\r\0\n\0", 10) << int(sfAnsi)
                                         << QStringLiteral("Ti") << QStringList() << QStringList();
        // A body cut off inside the separator leaves only the title.
        QTest::newRow("abgeschnittenes Protokoll")
            << QByteArray("\x03"
                          "BV1")
                   + BytesVerschluesseln("Titel\r\n" + sep.left(12), ProtokollVersatz)
            << int(sfProtokoll) << QStringLiteral("Titel") << QStringList() << QStringList();
    }

    void laden()
    {
        QFETCH(QByteArray, bytes);
        // All rows reuse one file name, and each row overwrites it.
        const QString name = Pfad(QStringLiteral("laden"));
        Schreiben(name, bytes);
        const GeleseneDatei d = ProtokollDateiLesen(name);
        // QTEST compares each result with its column of the current row.
        QTEST(d.Format, "format");
        const ProtokollInhalt inhalt = ProtokollZerlegen(d.Text);
        QTEST(inhalt.Titel, "titel");
        QTEST(inhalt.AllgemeineInfos, "infos");
        QTEST(inhalt.Tasten, "tasten");
    }

    void zeichenDerCodeseite_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("koerper");
        QTest::addColumn<QString>("zurueck");
        // Typographic characters above 0x7F map to their Windows-1252 bytes and back.
        const QString typografisch = QStringLiteral("€ „Zitat“ – ‚x‘ … ™ Œ š Ÿ");
        QTest::newRow("Windows-1252 ueber 0x80")
            << typografisch << QByteArray("\x80 \x84Zitat\x93 \x96 \x82x\x91 \x85 \x99 \x8c \x9a \x9f") << typografisch;
        QTest::newRow("Latin-1") << QStringLiteral("äöüß é ÿ") << QByteArray("\xe4\xf6\xfc\xdf \xe9 \xff")
                                 << QStringLiteral("äöüß é ÿ");
        // The five bytes without a character in the code page stay the control characters
        // of the same number; other C1 controls and what the code page lacks become "?".
        QTest::newRow("undefinierte Bytes")
            << QStringLiteral("\u0081\u008d\u008f\u0090\u009d") << QByteArray("\x81\x8d\x8f\x90\x9d")
            << QStringLiteral("\u0081\u008d\u008f\u0090\u009d");
        // U+0080 is a C1 control, not the euro sign. Like Ω and U+0100 it is written as "?", which
        // reads back as "?".
        QTest::newRow("nicht darstellbar")
            << QStringLiteral("\u0080Ω\u0100") << QByteArray("???") << QStringLiteral("???");
    }

    void zeichenDerCodeseite()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, koerper);
        // ProDateiKodieren gives the header plus the encoded body. The body decrypts to the
        // code-page bytes, and ProDateiKoerperDekodieren reads the body still encoded.
        const QByteArray datei = ProDateiKodieren(text);
        QCOMPARE(datei.left(4), ProDateiKennung());
        QCOMPARE(BytesEntschluesseln(datei.mid(4), ProtokollVersatz), koerper);
        QTEST(ProDateiKoerperDekodieren(datei.mid(4)), "zurueck");
    }

    void alleBytesZurueck()
    {
        // Every body byte reads back as a character that is written as the same byte.
        QByteArray bytes;
        for (int b = 0; b < 0x100; ++b)
            bytes += char(b);
        // All 256 byte values decode to 256 characters, one per byte.
        const QString text = ProDateiKoerperDekodieren(BytesVerschluesseln(bytes, ProtokollVersatz));
        QCOMPARE(text.size(), 0x100);
        QCOMPARE(BytesEntschluesseln(ProDateiKodieren(text).mid(4), ProtokollVersatz), bytes);
    }

    void fehler_data()
    {
        QTest::addColumn<bool>("speichern");
        QTest::addColumn<QString>("muster");
        QTest::newRow("Laden") << false << QStringLiteral("Es trat ein Fehler beim Laden der Datei \"%1\" auf!");
        QTest::newRow("Speichern") << true << QStringLiteral("Es trat ein Fehler beim Speichern der Datei \"%1\" auf!");
    }

    void fehler()
    {
        QFETCH(bool, speichern);
        QFETCH(QString, muster);
        // The folder "fehlt" does not exist, so opening fails both for reading and for writing.
        const QString name = Pfad(QStringLiteral("fehlt/datei.PRO"));
        // The protocol format and the text format report the same message.
        for (int format : {int(sfProtokoll), int(sfAnsi)}) {
            try {
                if (speichern)
                    ProtokollDateiSchreiben(name, QStringLiteral("x"), format, nullptr);
                else
                    ProtokollDateiLesen(name);
                QFAIL("no error");
            } catch (const DateiFehler& e) {
                QCOMPARE(e.Text(), muster.arg(name));
            }
        }
        // A failed save leaves no file behind.
        QVERIFY(!QFileInfo::exists(name));
    }

    void schreibschutzWirdAufgehoben_data()
    {
        QTest::addColumn<bool>("speichern");
        QTest::newRow("Laden") << false;
        QTest::newRow("Speichern") << true;
    }

    void schreibschutzWirdAufgehoben()
    {
        QFETCH(bool, speichern);
        const QString name = Pfad(QStringLiteral("geschuetzt.PRO"));
        ProtokollDateiSchreiben(name, QStringLiteral("alt\r\n"), sfProtokoll, nullptr);
        // Only read permission is left, so the file is write-protected.
        QVERIFY(QFile::setPermissions(name, QFileDevice::ReadOwner | QFileDevice::ReadUser));
        if (speichern)
            ProtokollDateiSchreiben(name, QStringLiteral("neu\r\n"), sfProtokoll, nullptr);
        else
            QCOMPARE(ProtokollDateiLesen(name).Text, QStringLiteral("alt\r\n"));
        // Loading and saving both leave the owner's write permission set again.
        QVERIFY(QFile::permissions(name) & QFileDevice::WriteOwner);
        QCOMPARE(ProtokollDateiLesen(name).Text, speichern ? QStringLiteral("neu\r\n") : QStringLiteral("alt\r\n"));
        // On a missing path, SchreibschutzAufheben throws nothing and creates no file.
        SchreibschutzAufheben(Pfad(QStringLiteral("gibt es nicht")));
        QVERIFY(!QFileInfo::exists(Pfad(QStringLiteral("gibt es nicht"))));
        QFile::remove(name);
    }

    void vollerDatentraeger_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("laenge");
        // A short file fails only when the write buffer is flushed; a long one while writing.
        for (const auto& [name, format] : {std::pair{"PRO", int(sfProtokoll)}, std::pair{"RTF", int(sfRtf)},
                                           std::pair{"ANSI", int(sfAnsi)}, std::pair{"Unicode", int(sfUnicode)}}) {
            // 6000 and 100000 characters both exceed the 4096-byte limit in every format.
            QTest::addRow("%s kurz", name) << format << 6000;
            QTest::addRow("%s lang", name) << format << 100000;
        }
    }
    void vollerDatentraeger()
    {
        // Saving over a protocol on a full disk keeps the old file whole and says so.
        QFETCH(int, format);
        QFETCH(int, laenge);
        // The test uses a folder of its own, so the file list checked at the end holds nothing
        // from other tests.
        QTemporaryDir ordner;
        const QString name = ordner.filePath(QStringLiteral("alt.PRO"));
        ProtokollDateiSchreiben(name, QStringLiteral("alt\r\n"), sfProtokoll, nullptr);
        const QByteArray vorher = Lesen(name);
        QString meldung;
        {
            // The limit is held in its own block, so it ends before the checks read the files.
            DateiGroessenGrenze grenze(4096);
            if (!grenze.Gesetzt())
                QSKIP("no file-size limit can be set here");
            try {
                ProtokollDateiSchreiben(name, QString(laenge, QLatin1Char('x')), format, nullptr);
            } catch (const DateiFehler& e) {
                meldung = e.Text();
            }
        }
        QCOMPARE(meldung, QStringLiteral("Es trat ein Fehler beim Speichern der Datei \"%1\" auf!").arg(name));
        // The old bytes stay unchanged, and no other file is left beside them.
        QCOMPARE(Lesen(name), vorher);
        QCOMPARE(QDir(ordner.path()).entryList(QDir::Files), QStringList{QStringLiteral("alt.PRO")});
    }

    void keineRegulaereDatei()
    {
        // A named pipe without a writer or a device is refused at once, never opened for reading.
        const QString pipe = Pfad(QStringLiteral("pipe.PRO"));
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        // A FIFO, a device and a directory all get the loading message.
        for (const QString& name : {pipe, QStringLiteral("/dev/zero"), FOrdner.path()}) {
            try {
                ProtokollDateiLesen(name);
                QFAIL("no error");
            } catch (const DateiFehler& e) {
                QCOMPARE(e.Text(), QStringLiteral("Es trat ein Fehler beim Laden der Datei \"%1\" auf!").arg(name));
            }
        }
        QFile::remove(pipe);
    }

    void zuLangeZeile_data()
    {
        QTest::addColumn<int>("zeile"); // 0 title, 2 general information, 4 key line
        QTest::addColumn<qsizetype>("laenge");
        QTest::addColumn<bool>("geladen");
        for (int zeile : {0, 2, 4}) {
            // A line of exactly MaxProtokollZeilenLaenge characters still loads; one character
            // more refuses the file.
            QTest::addRow("Zeile %d an der Grenze", zeile) << zeile << MaxProtokollZeilenLaenge << true;
            QTest::addRow("Zeile %d darueber", zeile) << zeile << MaxProtokollZeilenLaenge + 1 << false;
        }
    }
    void zuLangeZeile()
    {
        // A line too long to show refuses the file, a protocol file as a text file; the length
        // counts the characters between line breaks of any kind.
        QFETCH(int, zeile);
        QFETCH(qsizetype, laenge);
        QFETCH(bool, geladen);
        QStringList zeilen{QStringLiteral("Titel"), Trennlinie(), QStringLiteral("Info"), Trennlinie(),
                           QStringLiteral("\"a-b\" 5")};
        // A key line needs a time, so it is x characters followed by " 7", laenge characters in
        // all.
        zeilen[zeile] = zeile == 4 ? QString(laenge - 2, QLatin1Char('x')) + QStringLiteral(" 7")
                                   : QString(laenge, QLatin1Char('x'));
        // "\r\n" between the lines and a final "\n" mix the kinds of break.
        const QString text = zeilen.join(QStringLiteral("\r\n")) + QLatin1Char('\n');
        // The same text is tried as a .PRO file and as UTF-8 text.
        for (const QByteArray& bytes : {ProDateiKodieren(text), text.toUtf8()}) {
            const QString name = Pfad(QStringLiteral("lang"));
            Schreiben(name, bytes);
            try {
                // A load that should have been refused fails at the QVERIFY after the length
                // check, and a refusal that should not happen fails in the catch.
                QCOMPARE(Zeilen(ProtokollDateiLesen(name).Text).at(zeile).size(), laenge);
                QVERIFY(geladen);
            } catch (const DateiFehler& e) {
                QVERIFY(!geladen);
                QCOMPARE(e.Text(), QStringLiteral("Es trat ein Fehler beim Laden der Datei \"%1\" auf!").arg(name));
            }
        }
    }

    void zuGrosseDatei()
    {
        // Refused before anything is read, a protocol file as any other file.
        for (const QByteArray& kopf : {QByteArray("\x03"
                                                  "BV1"),
                                       QByteArray("Text")}) {
            const QString name = Pfad(QStringLiteral("gross"));
            Schreiben(name, kopf);
            // The file is one byte over MaxTextDateiGroesse.
            QVERIFY(QFile::resize(name, MaxTextDateiGroesse + 1)); // sparse: costs no disk space
            // A file with the protocol header and one of plain text are both refused.
            QVERIFY_THROWS_EXCEPTION(DateiFehler, ProtokollDateiLesen(name));
            QVERIFY(QFile::remove(name));
        }
    }
};

QTEST_APPLESS_MAIN(TestProtokollDatei)
#include "test_protokolldatei.moc"
