// Our RTF reader and writer: the reading rules, the writer's font and escapes, round trips,
// files written by real programs, a second reader (unrtf) and hostile input.
#include "platform/rtf/Rtf.h"
#include "platform/rtf/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestRtf : public QObject {
    Q_OBJECT

    static QByteArray Fixture(const QString& name)
    {
        QFile f(QStringLiteral(BREVANTOLIN_TESTDATA "/rtf/") + name);
        // qFatal stops the whole run, so a missing fixture cannot pass quietly as empty input.
        if (!f.open(QIODevice::ReadOnly))
            qFatal("fixture missing");
        return f.readAll();
    }

private slots:
    // Each row gives RtfZuText a byte string and the plain text it must yield, with paragraph
    // breaks written as CR LF.
    void lesen_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");
        QTest::newRow("leer") << QByteArray("{\\rtf1}") << QString();
        QTest::newRow("ein Absatz") << QByteArray("{\\rtf1 Hallo}") << QStringLiteral("Hallo");
        // Only the final paragraph mark is dropped: "a\par b\par" loses its last break, while
        // "a\par\par" keeps one.
        QTest::newRow("letztes par faellt weg") << QByteArray("{\\rtf1 a\\par b\\par}") << QStringLiteral("a\r\nb");
        QTest::newRow("leerer letzter Absatz") << QByteArray("{\\rtf1 a\\par\\par}") << QStringLiteral("a\r\n");
        QTest::newRow("leerer erster Absatz") << QByteArray("{\\rtf1\\par a}") << QStringLiteral("\r\na");
        QTest::newRow("line sect page") << QByteArray("{\\rtf1 a\\line b\\sect c\\page d}")
                                        << QStringLiteral("a\r\nb\r\nc\r\nd");
        // A \page, \sect or \line that follows another break adds none of its own, and a \page at
        // the very start adds nothing. A leading \par does keep its break.
        QTest::newRow("page nach par ohne Leerzeile")
            << QByteArray("{\\rtf1 a\\par\\page b\\line\\sect c}") << QStringLiteral("a\r\nb\r\nc");
        QTest::newRow("page am Anfang") << QByteArray("{\\rtf1\\page a}") << QStringLiteral("a");
        // Inside cells, \par adds no break. Cells are joined by a tab, rows by CR LF, and the last
        // \row adds nothing.
        QTest::newRow("Zelle mit par") << QByteArray("{\\rtf1{a\\par}\\cell{\\par}\\cell{b}\\cell\\row}")
                                       << QStringLiteral("a\t\tb");
        // Unlike \par, a trailing \line is kept.
        QTest::newRow("line am Ende bleibt") << QByteArray("{\\rtf1 a\\line}") << QStringLiteral("a\r\n");
        QTest::newRow("Backslash-Zeilenende ist par") << QByteArray("{\\rtf1 a\\\nb}") << QStringLiteral("a\r\nb");
        // Raw CR and LF bytes in the stream are ignored. Only a backslash directly before a
        // newline counts as a paragraph.
        QTest::newRow("rohe Umbrueche zaehlen nicht") << QByteArray("{\\rtf1 a\r\nb\nc}") << QStringLiteral("abc");
        QTest::newRow("tab") << QByteArray("{\\rtf1 a\\tab b\tc}") << QStringLiteral("a\tb\tc");
        QTest::newRow("Tabelle") << QByteArray("{\\rtf1\\trowd a\\cell b\\cell\\row c\\cell d\\cell\\row}")
                                 << QStringLiteral("a\tb\r\nc\td");
        // The control symbols give a literal brace or backslash, a non-breaking space for \~ and a
        // non-breaking hyphen for \_. \- yields nothing.
        QTest::newRow("Symbole") << QByteArray("{\\rtf1 \\{x\\}\\\\\\~y\\-z\\_}")
                                 << QStringLiteral(u"{x}\\\u00A0yz\u2011");
        QTest::newRow("Zeichenwoerter") << QByteArray(
            "{\\rtf1\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote}")
                                        << QStringLiteral(u"—–•‘’“”");
        // The first space after \b0 ends the control word and is consumed; only the second one
        // reaches the text.
        QTest::newRow("Trennleerzeichen") << QByteArray("{\\rtf1\\b fett\\b0  x}") << QStringLiteral("fett x");
        QTest::newRow("hex 1252") << QByteArray("{\\rtf1\\ansi\\ansicpg1252 Gr\\'fc\\'dfe \\'80}")
                                  << QStringLiteral(u"Grüße €");
        QTest::newRow("hex Grossbuchstaben") << QByteArray("{\\rtf1 \\'C4\\'e4}") << QStringLiteral(u"Ää");
        QTest::newRow("hex 1251") << QByteArray("{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\'e8}")
                                  << QStringLiteral(u"При");
        // Under code page 932, two hex escapes combine into one character.
        QTest::newRow("hex 932 Doppelbyte")
            << QByteArray("{\\rtf1\\ansi\\ansicpg932 \\'82\\'a0x}") << QStringLiteral(u"あx");
        QTest::newRow("mac") << QByteArray("{\\rtf1\\mac \\'8a}") << QStringLiteral(u"ä");
        QTest::newRow("pc") << QByteArray("{\\rtf1\\pc \\'84}") << QStringLiteral(u"ä");
        // An unknown \ansicpg number does not stop decoding; the byte still gives the character
        // the row expects.
        QTest::newRow("unbekannte Codeseite") << QByteArray("{\\rtf1\\ansicpg99999 \\'e4}") << QStringLiteral(u"ä");
        QTest::newRow("rohe Bytes") << QByteArray("{\\rtf1 \xE4\xF6}") << QStringLiteral(u"äö");
        // An escape with bad hex digits is dropped and the letters after it stay as text. "\'4"
        // followed by the closing brace is dropped entirely.
        QTest::newRow("ungueltiges hex") << QByteArray("{\\rtf1 a\\'zzb\\'4}") << QStringLiteral("azzb");
        QTest::newRow("u mit Ersatz") << QByteArray("{\\rtf1 \\u8364?x}") << QStringLiteral(u"€x");
        QTest::newRow("u negativ") << QByteArray("{\\rtf1 \\u-4064?}") << QStringLiteral(u"\uF020");
        // -10179 + 65536 = 0xD83D and -8704 + 65536 = 0xDE00, a surrogate pair that must combine
        // into one emoji.
        QTest::newRow("u Ersatzpaar") << QByteArray("{\\rtf1 \\u-10179?\\u-8704?}") << QStringLiteral(u"😀");
        QTest::newRow("uc2 mit hex") << QByteArray("{\\rtf1\\uc2 \\u8364\\'80\\'80x}") << QStringLiteral(u"€x");
        QTest::newRow("u ohne Zahl") << QByteArray("{\\rtf1 \\u x}") << QStringLiteral("x");
        QTest::newRow("uc0") << QByteArray("{\\rtf1\\uc0 \\u228 x}") << QStringLiteral(u"äx");
        QTest::newRow("uc gilt in der Gruppe")
            << QByteArray("{\\rtf1 {\\uc0 \\u228}\\u246 ?}") << QStringLiteral(u"äö");
        // The group's opening brace ends the pending skip of three: "a" is skipped, but b is kept.
        QTest::newRow("Gruppe beendet Ersatz") << QByteArray("{\\rtf1\\uc3 \\u228 a{b}}") << QStringLiteral(u"äb");
        QTest::newRow("Tabellen uebersprungen") << QByteArray(
            "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red1\\green2\\blue3;}{\\stylesheet{\\s0 Normal;}}"
            "{\\info{\\title T}{\\author A}}Text}")
                                                << QStringLiteral("Text");
        QTest::newRow("Sternziel") << QByteArray("{\\rtf1 a{\\*\\unbekannt b{c}}d}") << QStringLiteral("ad");
        QTest::newRow("Bild hex") << QByteArray("{\\rtf1 a{\\pict\\pngblip 89504e47{}\\'41}b}") << QStringLiteral("ab");
        // \bin4 takes the next four raw bytes, which here are close brace, open brace, backslash
        // and x, so braces inside binary data do not change the nesting.
        QTest::newRow("Bild bin mit Klammern") << QByteArray("{\\rtf1 a{\\pict\\bin4 }{\\x}b}") << QStringLiteral("ab");
        QTest::newRow("Objekt") << QByteArray("{\\rtf1 a{\\object{\\*\\objdata 0102}{\\result r}}b}")
                                << QStringLiteral("ab");
        // A field shows its \fldrslt text; the instruction is skipped, even without \* as the next
        // row shows.
        QTest::newRow("Feld zeigt Ergebnis")
            << QByteArray("{\\rtf1{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt Link}}}") << QStringLiteral("Link");
        QTest::newRow("Feldanweisung ohne Stern")
            << QByteArray("{\\rtf1{\\field{\\fldinst PAGE}{\\fldrslt 1}}}") << QStringLiteral("1");
        QTest::newRow("Kopf und Fuss") << QByteArray("{\\rtf1{\\header K}{\\footer F}x}") << QStringLiteral("x");
        QTest::newRow("Listennummer") << QByteArray("{\\rtf1{\\listtext 1.\\tab}x}") << QStringLiteral("x");
        QTest::newRow("nach der letzten Klammer") << QByteArray("{\\rtf1 a}b{c}") << QStringLiteral("a");
        QTest::newRow("vor der ersten Klammer") << QByteArray("xy{\\rtf1 a}") << QStringLiteral("a");
        QTest::newRow("zu viele schliessende") << QByteArray("{\\rtf1 a}}}b") << QStringLiteral("a");
        // A \bin length far beyond the input swallows the rest of the document. A negative one is
        // ignored, and the text after it is kept.
        QTest::newRow("riesiges bin") << QByteArray("{\\rtf1 a\\bin99999999999999999999 xyz}") << QStringLiteral("a");
        QTest::newRow("negatives bin") << QByteArray("{\\rtf1 a\\bin-5 b}") << QStringLiteral("ab");
        QTest::newRow("langes Wort und Zahl")
            << (QByteArray("{\\rtf1 a\\") + QByteArray(5000, 'x') + QByteArray(5000, '9') + " b}")
            << QStringLiteral("ab");
        // The explicit length of 11 keeps the NUL byte, since the one-argument constructor would
        // stop at it.
        QTest::newRow("Nullbyte") << QByteArray("{\\rtf1 a\0b}", 11) << QStringLiteral("ab");
    }
    void lesen()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, text);
        QCOMPARE(RtfZuText(rtf), text);
    }

    // RtfLesen reports a problem through a non-empty Fehler message and a truncated document
    // through Unvollstaendig, separately. Text is kept in both cases.
    void fehler_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fehler");
        QTest::addColumn<bool>("unvollstaendig");
        QTest::newRow("gut") << QByteArray("{\\rtf1 a}") << QStringLiteral("a") << false << false;
        // Anything after the closing brace of the outer group, even an unclosed group, is neither
        // an error nor a sign of truncation.
        QTest::newRow("Rest nach dem Ende") << QByteArray("{\\rtf1 a}b{\\b c") << QStringLiteral("a") << false << false;
        // A wrong header is an error, but the text is still read.
        QTest::newRow("kein RTF-Kopf") << QByteArray("{\\rx a}") << QStringLiteral("a") << true << false;
        QTest::newRow("leer") << QByteArray() << QString() << true << false;
        QTest::newRow("ohne Gruppe") << QByteArray("\\rtf1 a") << QString() << true << false;
        // Cut files: what was read is there, but it is only the beginning.
        QTest::newRow("ohne letzte Klammer") << QByteArray("{\\rtf1 a") << QStringLiteral("a") << false << true;
        QTest::newRow("in einer Gruppe") << QByteArray("{\\rtf1 a\\par b{\\b c") << QStringLiteral("a\r\nbc") << false
                                         << true;
        QTest::newRow("innere Gruppe geschlossen")
            << QByteArray("{\\rtf1 a{\\b b}") << QStringLiteral("ab") << false << true;
        // The escaped brace is text and does not close the group, so the document ends unclosed.
        QTest::newRow("geschuetzte Klammer am Ende")
            << QByteArray("{\\rtf1 a\\}") << QStringLiteral("a}") << false << true;
        QTest::newRow("in einem Bild") << QByteArray("{\\rtf1 a{\\pict 0102") << QStringLiteral("a") << false << true;
        // \bin3 consumes all three closing braces as data, so the group never closes.
        QTest::newRow("bin ueber das Ende")
            << QByteArray("{\\rtf1 a\\bin3 }}}") << QStringLiteral("a") << false << true;
        QTest::newRow("abgeschnittenes Wort") << QByteArray("{\\rtf1 a\\") << QStringLiteral("a") << false << true;
        QTest::newRow("abgeschnittenes hex") << QByteArray("{\\rtf1 a\\'e") << QStringLiteral("a") << false << true;
        // The outer group plus n - 1 inner groups is the deepest allowed. One more level is an
        // error, and that group's content (b) is lost while c after it is still read.
        const int n = RtfMaxTiefe;
        QTest::newRow("tiefste erlaubte Schachtelung")
            << QByteArray("{\\rtf1 a") + QByteArray(n - 1, '{') + "b" + QByteArray(n - 1, '}') + "c}"
            << QStringLiteral("abc") << false << false;
        QTest::newRow("zu tief, Rest wird gelesen")
            << QByteArray("{\\rtf1 a") + QByteArray(n, '{') + "b" + QByteArray(n, '}') + "c}" << QStringLiteral("ac")
            << true << false;
        QTest::newRow("zu tief und abgeschnitten")
            << QByteArray("{\\rtf1 a") + QByteArray(n, '{') + "b" << QStringLiteral("a") << true << true;
        // Real files (mail clients) nest a few thousand groups deep.
        QTest::newRow("100000 Gruppen") << QByteArray("{\\rtf1 a") + QByteArray(100000, '{') + "b"
                                               + QByteArray(100000, '}') + "}"
                                        << QStringLiteral("ab") << false << false;
        QTest::newRow("100000 Gruppen abgeschnitten")
            << QByteArray("{\\rtf1 a") + QByteArray(100000, '{') + "b" << QStringLiteral("ab") << false << true;
    }
    // Only whether Fehler is empty is checked, not its wording.
    void fehler()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, text);
        QFETCH(bool, fehler);
        QFETCH(bool, unvollstaendig);
        const RtfLeseErgebnis e = RtfLesen(rtf);
        QCOMPARE(e.Text, text);
        QCOMPARE(!e.Fehler.isEmpty(), fehler);
        QCOMPARE(e.Unvollstaendig, unvollstaendig);
    }

    void fixtures_data()
    {
        // Files written by pandoc and LibreOffice, and two written by hand in the manner of
        // older word processors; each with the text it must give (UTF-8, LF for CR LF).
        QTest::addColumn<QString>("name");
        // Rows are named by file base name, sorted by name, and each .rtf is paired with a .txt of
        // the same base.
        const QDir dir(QStringLiteral(BREVANTOLIN_TESTDATA "/rtf"));
        for (const QString& datei : dir.entryList({QStringLiteral("*.rtf")}, QDir::Files, QDir::Name))
            QTest::newRow(qPrintable(datei)) << datei.chopped(4);
        // Requiring at least six files keeps an empty or misplaced folder from passing with no
        // rows.
        QVERIFY(dir.entryList({QStringLiteral("*.rtf")}).size() >= 6);
    }
    void fixtures()
    {
        QFETCH(QString, name);
        QString erwartet = QString::fromUtf8(Fixture(name + QStringLiteral(".txt")));
        erwartet.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        const RtfLeseErgebnis e = RtfLesen(Fixture(name + QStringLiteral(".rtf")));
        QCOMPARE(e.Text, erwartet);
        // A file written by a real program must read completely and without any error message.
        QVERIFY(e.Fehler.isEmpty());
        QVERIFY(!e.Unvollstaendig);
    }

    void zweiterLeser_data()
    {
        // unrtf as a second reader. Compared are the words of ASCII letters and digits: unrtf
        // writes "?" for characters outside its code page, shows a link's target instead of
        // its text and misreads \bin, so the files with those are not compared.
        QTest::addColumn<QByteArray>("rtf");
        QTest::newRow("LibreOffice") << Fixture(QStringLiteral("libreoffice-docx.rtf"));
        QTest::newRow("LibreOffice mit Bild") << Fixture(QStringLiteral("libreoffice-bild.rtf"));
        QTest::newRow("pandoc") << Fixture(QStringLiteral("pandoc-liste.rtf"));
        RtfSchrift s;
        s.Name = QStringLiteral("Liberation Serif");
        s.Fett = true;
        QTest::newRow("unser Schreiber") << TextZuRtf(
            QStringLiteral(u"Erste Zeile {mit} Klammern\\und 12 Wörtern\r\n\r\n\tZweite Zeile – Straße €5\rDritte"),
            &s);
    }
    void zweiterLeser()
    {
        QFETCH(QByteArray, rtf);
        const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
        // The comparison is skipped, not failed, on machines without unrtf.
        if (unrtf.isEmpty())
            QSKIP("unrtf is not installed");
        QTemporaryDir dir; // unrtf writes picture files into its working folder
        QFile datei(dir.filePath(QStringLiteral("x.rtf")));
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write(rtf);
        datei.close();
        QProcess p;
        p.setWorkingDirectory(dir.path());
        p.start(unrtf, {QStringLiteral("--nopict"), QStringLiteral("--text"), datei.fileName()});
        // Waits up to 60 seconds; a hang or crash fails the row instead of blocking the run.
        QVERIFY(p.waitForFinished(60000));
        QString text = Windows1252::ZuText(p.readAllStandardOutput());
        // Drops every line that starts with "###", including its newline.
        text.remove(QRegularExpression(QStringLiteral("###[^\n]*\n?"))); // its comments
        const qsizetype kopfEnde = text.indexOf(QStringLiteral("-----------------"));
        QVERIFY(kopfEnde >= 0);
        // The header ends at a run of 17 dashes, and mid(kopfEnde + 17) starts right after exactly
        // that marker.
        text = text.mid(kopfEnde + 17);
        // Splitting on anything outside ASCII letters and digits turns both outputs into the same
        // kind of word list, so characters either reader renders differently only act as
        // separators.
        const auto woerter = [](const QString& t) {
            return t.split(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), Qt::SkipEmptyParts);
        };
        const QStringList unsere = woerter(RtfZuText(rtf));
        // More than ten words are required, so two readers that both yield almost nothing cannot
        // pass.
        QVERIFY(unsere.size() > 10);
        QCOMPARE(unsere, woerter(text));
    }

    void grosseFeindlicheEingaben()
    {
        // 10,000 font-table entries, 100,000 closing braces, a huge \bin inside a picture.
        QByteArray fonts("{\\rtf1{\\fonttbl");
        for (int i = 0; i < 10000; ++i)
            fonts += "{\\f" + QByteArray::number(i) + "\\fcharset" + QByteArray::number(i % 256) + " Font"
                     + QByteArray::number(i) + ";}";
        fonts += "}\\f9999 x}";
        QCOMPARE(RtfZuText(fonts), QStringLiteral("x"));
        // The first surplus closing brace ends the document after a, so b is never read.
        QCOMPARE(RtfZuText("{\\rtf1 a" + QByteArray(100000, '}') + "b"), QStringLiteral("a"));
        QCOMPARE(RtfZuText("{\\rtf1 a{\\pict\\bin2147483647 }}"), QStringLiteral("a"));
        QByteArray wechsel("{\\rtf1 ");
        // Each of the 20000 steps switches \ansicpg among 1250 to 1258 and then sends one hex
        // byte. A length of exactly 20000 shows no byte is lost or doubled across the switches.
        for (int i = 0; i < 20000; ++i)
            wechsel += "\\ansicpg" + QByteArray::number(1250 + i % 9) + "\\'e4";
        QCOMPARE(RtfZuText(wechsel).size(), 20000);
    }

    void schreiben()
    {
        RtfSchrift s;
        s.Name = QStringLiteral("Courier New");
        s.Groesse = 14;
        s.Fett = s.Kursiv = s.Unterstrichen = s.Durchgestrichen = true;
        s.Farbe = 0x102030;
        const QByteArray rtf = TextZuRtf(QStringLiteral(u"ä{x}\\€ł"), &s);
        QVERIFY(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
        QVERIFY(rtf.trimmed().endsWith('}'));
        QVERIFY(rtf.contains("{\\fonttbl{\\f0\\fnil\\fcharset0 Courier New;}}"));
        QVERIFY(rtf.contains("\\red16\\green32\\blue48;"));
        QVERIFY(rtf.contains("\\fs28\\cf1\\b\\i\\ul\\strike "));
        QVERIFY(rtf.contains("\\'e4\\{x\\}\\\\\\'80\\u322?\\par"));
        for (char c : rtf)
            QVERIFY(static_cast<unsigned char>(c) < 0x80); // 7-bit, as RTF should be

        // With no font given, the writer uses Arial, \fs20 and black as colour 1.
        const QByteArray standard = TextZuRtf(QStringLiteral("a"), nullptr);
        QVERIFY(standard.contains("Arial;"));
        QVERIFY(standard.contains("\\fs20"));
        QVERIFY(standard.contains("\\red0\\green0\\blue0;"));
        QVERIFY(standard.contains("\\cf1 a\\par"));
    }

    // Each row's text must come back as the second column after TextZuRtf and then the reader.
    void rundlauf_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("zurueck");
        QTest::newRow("leer") << QString() << QString();
        QTest::newRow("ein Wort") << QStringLiteral("a") << QStringLiteral("a");
        QTest::newRow("CR LF") << QStringLiteral("a\r\nb") << QStringLiteral("a\r\nb");
        // A lone CR and a lone LF each come back as CR LF.
        QTest::newRow("CR und LF allein") << QStringLiteral("a\rb\nc") << QStringLiteral("a\r\nb\r\nc");
        // The writer ends every text with \par, as the "\cf1 a\par" in schreiben shows, and the
        // reader drops the last one. So a trailing CR LF survives the round trip.
        QTest::newRow("Schlussumbruch") << QStringLiteral("a\r\n") << QStringLiteral("a\r\n");
        QTest::newRow("leere Zeilen") << QStringLiteral("\r\n\r\na\r\n\r\n") << QStringLiteral("\r\n\r\na\r\n\r\n");
        QTest::newRow("Sonderzeichen") << QStringLiteral(u"\\{}\t\u00A0€ß😀\u0142 ;\f\u0001")
                                       << QStringLiteral(u"\\{}\t\u00A0€ß😀\u0142 ;\f\u0001");
        // A real space right after a tab or an escaped character must survive the space that ends
        // the control word.
        QTest::newRow("Leerzeichen nach Steuerwort")
            << QStringLiteral(u"\t x\u00e4 y") << QStringLiteral(u"\t x\u00e4 y");
    }
    void rundlauf()
    {
        QFETCH(QString, text);
        QFETCH(QString, zurueck);
        RtfSchrift s;
        // A font name with a semicolon, braces and a non-ASCII letter checks that the font table's
        // escaping never leaks into the text.
        s.Name = QStringLiteral(u"Schrift; mit {Klammern} und ü");
        QCOMPARE(RtfZuText(TextZuRtf(text, &s)), zurueck);
        // The second pass uses the default font and also checks that the writer's output reads
        // with no error and complete.
        const RtfLeseErgebnis e = RtfLesen(TextZuRtf(text, nullptr));
        QCOMPARE(e.Text, zurueck);
        QVERIFY(e.Fehler.isEmpty());
        QVERIFY(!e.Unvollstaendig);
    }
};

QTEST_APPLESS_MAIN(TestRtf)
#include "test_rtf.moc"
