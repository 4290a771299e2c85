// The settings file, the password hash and the update hand-over file, without windows.
#include "AndererNutzer.h"
#include "DateiGroessenGrenze.h"
#include "EinstellungenTestwerte.h"
#include "KleinesDateisystem.h"
#include "Testdateien.h"
#include "shared/ResConst.h"
#include "writing/EinstellungenSpeicher.h"
#include "writing/Hilfe.h"
#include "writing/PasswortHash.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

// Every test works in one temporary folder that lives for the whole class, and init removes its
// konfig subfolder so no test sees another's settings file. Tests that must not meet Qt's settings
// cache, or that need their own file names, make a QTemporaryDir of their own.
class TestEinstellungen : public QObject {
    Q_OBJECT

    QTemporaryDir ordner;
    // After init these folders are gone. EinstellungenSchreiben creates them, as
    // speichernUndWiederLesen relies on, while EinstellungenLesen creates nothing.
    QString pfad() const { return ordner.filePath(QStringLiteral("konfig/Brevantolin/Brevantolin.ini")); }

    // Gives the permission bits including setuid, setgid and sticky (mask 07777), of pfad() when
    // no name is given, and -1 when stat fails, for example for a missing file. stat follows
    // links, so a link reports its target's mode.
    int dateiModus(const QString& name = QString()) const
    {
        struct stat st { };
        if (::stat(QFile::encodeName(name.isEmpty() ? pfad() : name).constData(), &st) != 0)
            return -1;
        return int(st.st_mode & 07777);
    }

    // Writes raw bytes as the settings file, creating its folders first, so a test can put
    // malformed content there without going through the writer. Truncate drops anything left over
    // from a longer earlier file.
    void dateiSchreiben(const QByteArray& inhalt)
    {
        QDir().mkpath(QFileInfo(pfad()).absolutePath());
        QFile f(pfad());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(inhalt);
    }

private slots:
    // Every test starts without a settings file and without copies of one.
    void init() { QDir(ordner.filePath(QStringLiteral("konfig"))).removeRecursively(); }

    // A missing file is no error: the reader returns the defaults of TEinstellungen and an empty
    // error list.
    void ohneDateiDieStandardwerte()
    {
        const EinstellungenGelesen g = EinstellungenLesen(pfad());
        QVERIFY(g.Fehler.isEmpty());
        QCOMPARE(g.Werte, TEinstellungen());
        // The defaults are also checked by value, so a change to TEinstellungen's initializers
        // fails here and not only through the comparison.
        QCOMPARE(g.Werte.FontName, QStringLiteral("Arial"));
        QCOMPARE(g.Werte.FontColor, 0xFF000008u);
        QVERIFY(!QFile::exists(pfad())); // reading creates nothing
    }

    void speichernUndWiederLesen()
    {
        // AndereEinstellungen sets every field away from its default, so a value the writer drops
        // or the reader misses makes the comparison fail.
        const TEinstellungen e = AndereEinstellungen();
        QVERIFY(EinstellungenSchreiben(pfad(), e));
        const EinstellungenGelesen g = EinstellungenLesen(pfad());
        QVERIFY(g.Fehler.isEmpty());
        QCOMPARE(g.Werte, e);
        // Only the owner may read the file with the password's hash.
        QCOMPARE(dateiModus(), 0600);
        // A person can read it: one line per value under its own name.
        QFile f(pfad());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray inhalt = f.readAll();
        // FontColor is written as the unsigned decimal of 0xFF000008 (4278190088), and booleans as
        // 0 or 1, not as words.
        for (const char* zeile : {"Zeitintervall=7", "FpOber=53", "FontColor=4278190088", "Korrektur=0",
                                  "PwSicherung=1", "HintColor=18", "FontStyle=10"})
            QVERIFY2(inhalt.contains(zeile), zeile);
    }

    void einLesbarerDateiModusWirdEingeschraenkt()
    {
        dateiSchreiben("[General]\nSounds=0\n");
        // The file starts readable by group and others (0644). The save must narrow it to 0600
        // rather than keep the mode it found.
        QFile::setPermissions(pfad(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        QVERIFY(EinstellungenSchreiben(pfad(), TEinstellungen()));
        QCOMPARE(dateiModus(), 0600);
    }

    void falscherDatentyp_data()
    {
        QTest::addColumn<QByteArray>("zeile");
        QTest::addColumn<QString>("name");
        // Each row names one key and a line with a value of the wrong kind for it. The test swaps
        // that key's line into an otherwise valid file.
        QTest::newRow("Text statt Zahl") << QByteArray("Zeitintervall=sieben") << "Zeitintervall";
        QTest::newRow("Kommazahl") << QByteArray("FpOber=0.53") << "FpOber";
        // 99999999999 exceeds a 32-bit int, so an out-of-range number counts as a wrong type and
        // is not cut down.
        QTest::newRow("zu gross") << QByteArray("FontSize=99999999999") << "FontSize";
        // Booleans are stored as numbers, so the word false is rejected.
        QTest::newRow("Wahrheitswert als Wort") << QByteArray("Korrektur=false") << "Korrektur";
        QTest::newRow("Liste statt Text") << QByteArray("FontName=Arial, Courier") << "FontName";
        // The key Pw carries the PasswortHash field; here it holds Qt's byte-array notation
        // instead of a text.
        QTest::newRow("Bytes statt Text") << QByteArray("Pw=@ByteArray(abc)") << "Pw";
        // An empty value is a type error for a number but not for a text, as FontName= in
        // zahlenAusDerHandGeschrieben reads without error.
        QTest::newRow("leere Zahl") << QByteArray("HintColor=") << "HintColor";
    }

    void falscherDatentyp()
    {
        QFETCH(QByteArray, zeile);
        QFETCH(QString, name);
        QVERIFY(EinstellungenSchreiben(pfad(), AndereEinstellungen()));
        // The one value replaced by a wrongly typed one; all others as written.
        QFile f(pfad());
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The content is split at LF only. The writer ends every line with a bare LF, as textwerte
        // checks, so the join writes back the same layout.
        QList<QByteArray> zeilen = f.readAll().split('\n');
        f.close();
        // Matching on the name followed by = keeps Pw from also matching the PwSicherung line.
        for (QByteArray& z : zeilen)
            if (z.startsWith(name.toLatin1() + '='))
                z = zeile;
        dateiSchreiben(zeilen.join('\n'));

        const EinstellungenGelesen g = EinstellungenLesen(pfad());
        // Exactly one message, for the one bad key; the other values still load.
        QCOMPARE(g.Fehler, QStringList{QStringLiteral("Ungültiger Datentyp für '%1'").arg(name)});
        // Only the bad key falls back to its default. Every other field keeps the value
        // AndereEinstellungen wrote.
        TEinstellungen erwartet = AndereEinstellungen();
        const TEinstellungen standard;
        if (name == QLatin1String("Zeitintervall"))
            erwartet.Zeitintervall = standard.Zeitintervall;
        else if (name == QLatin1String("FpOber"))
            erwartet.FpOber = standard.FpOber;
        else if (name == QLatin1String("FontSize"))
            erwartet.FontSize = standard.FontSize;
        else if (name == QLatin1String("Korrektur"))
            erwartet.Korrektur = standard.Korrektur;
        else if (name == QLatin1String("FontName"))
            erwartet.FontName = standard.FontName;
        else if (name == QLatin1String("Pw"))
            erwartet.PasswortHash = standard.PasswortHash;
        else if (name == QLatin1String("HintColor"))
            erwartet.HintColor = standard.HintColor;
        QCOMPARE(g.Werte, erwartet);
    }

    // -16777208 is 0xFF000008 read as a signed 32-bit number (4278190088 − 4294967296). The reader
    // must map it back to the same unsigned colour.
    void zahlenAusDerHandGeschrieben()
    {
        // Negative numbers and a colour written signed, as a 32-bit registry value reads.
        dateiSchreiben("[General]\nZeitintervall=-5\nFontColor=-16777208\nFontName=\nKorrektur=2\n");
        const EinstellungenGelesen g = EinstellungenLesen(pfad());
        QVERIFY(g.Fehler.isEmpty());
        QCOMPARE(g.Werte.Zeitintervall, -5); // the window's writer makes it 0
        QCOMPARE(g.Werte.FontColor, 0xFF000008u);
        QCOMPARE(g.Werte.FontName, QStringLiteral("Arial")); // empty means Arial
        QCOMPARE(g.Werte.Korrektur, true);                   // any number but 0 is on
    }

    void beschaedigteDateiHaeltNichtAuf_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<bool>("ueberschreibbar");
        QTest::newRow("leer") << QByteArray() << true;
        // An explicit length keeps the embedded null bytes in the array.
        QTest::newRow("Binaerdaten") << QByteArray("\x00\xff\xfe[\x01=\x02\n\x00=\\", 12) << false;
        QTest::newRow("nur Abschnitte") << QByteArray("[[[\n]]]\n[General\n") << false;
        // A key under a foreign section is ignored, so the defaults hold.
        QTest::newRow("andere Schluessel") << QByteArray("[Fremd]\nZeitintervall=9\n") << true;
    }

    void beschaedigteDateiHaeltNichtAuf()
    {
        QFETCH(QByteArray, inhalt);
        dateiSchreiben(inhalt);
        const EinstellungenGelesen g = EinstellungenLesen(pfad());
        // Whatever the damage, reading still yields defaults (BlockMaxEingabeNum 10, FontName's
        // default) and does not fail.
        QCOMPARE(g.Werte.BlockMaxEingabeNum, 10);
        QCOMPARE(g.Werte.FontName, QStringLiteral("Arial"));
        QTEST(g.Ueberschreibbar, "ueberschreibbar");
        // The next save writes a sound file again.
        QVERIFY(EinstellungenSchreiben(pfad(), AndereEinstellungen()));
        // Reading back proves that none of the damaged bytes survive into the values.
        QCOMPARE(EinstellungenLesen(pfad()).Werte, AndereEinstellungen());
    }

    void unlesbareDatei_data()
    {
        QTest::addColumn<bool>("andererNutzer");
        QTest::newRow("dieser Nutzer") << false;
        QTest::newRow("anderer Nutzer") << true;
    }

    void unlesbareDatei()
    {
        // The owner took his own read permission: the file is refused to him, and to the
        // superuser as well, who could read it. Read by the user the tests run as (root where
        // they run as root) and by another user owning the file.
        QFETCH(bool, andererNutzer);
        // This row needs root, since only root can hand the file to another user and become that
        // user.
        if (andererNutzer && ::geteuid() != 0)
            QSKIP("no other user can be taken here");
        QVERIFY(EinstellungenSchreiben(pfad(), AndereEinstellungen()));
        // Mode 0200 leaves the owner write permission but no read permission, so the file exists
        // yet cannot be read.
        QVERIFY(::chmod(QFile::encodeName(pfad()).constData(), 0200) == 0);
        // The check runs either in this process or in AlsAndererNutzer's forked child. It captures
        // by reference, which the child reads in its own copy of the memory.
        const auto geprueft = [&] {
            const EinstellungenGelesen g = EinstellungenLesen(pfad());
            return g.Werte == TEinstellungen() && !g.Ueberschreibbar
                   && g.LeseFehler == ResConst::DateiGrundText(ResConst::DateiGrund::KeinZugriff);
        };
        if (!andererNutzer) {
            QVERIFY(geprueft());
            return;
        }
        // Each folder from the file's own up to the shared temporary folder gets execute
        // permission for others, so the other user can reach the file. The walk stops at the first
        // folder outside it.
        for (QString o = QFileInfo(pfad()).absolutePath(); o.startsWith(ordner.path()); o = QFileInfo(o).absolutePath())
            QFile::setPermissions(o, QFile::permissions(o) | QFile::ExeOther);
        // After chown the other user is the owner who lacks read permission, and the reader must
        // refuse the file to that user as it does to this one.
        QVERIFY(::chown(QFile::encodeName(pfad()).constData(), AndererNutzerId, AndererNutzerId) == 0);
        const std::optional<bool> ok = AlsAndererNutzer(geprueft);
        if (!ok)
            QSKIP("no other user can be taken here");
        QVERIFY(*ok);
    }

    void schreibfehlerWirdGemeldet()
    {
        // The config folder is a file: nothing can be written, and the caller hears of it.
        const QString blockiert = ordner.filePath(QStringLiteral("blockiert"));
        QFile f(blockiert);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        // The file's folder would have to be created below a regular file, which fails. The writer
        // returns false and does not abort.
        QVERIFY(!EinstellungenSchreiben(blockiert + QStringLiteral("/Brevantolin/Brevantolin.ini"), TEinstellungen()));
        // A folder in place of the file.
        QDir().mkpath(pfad());
        QVERIFY(!EinstellungenSchreiben(pfad(), TEinstellungen()));
        // Removed again because the folder lives in the shared temporary folder. init would also
        // clear it before the next test.
        QDir(pfad()).removeRecursively();
    }

    // --- a file read in part or not at all ---

    void teilweiseLesbar_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<bool>("ueberschreibbar");
        // Every row holds Zeitintervall=7 and FontName=Courier in [General], readable.
        QTest::newRow("Abschnitt ohne Klammer") << QByteArray("[General\nZeitintervall=7\nFontName=Courier\n") << false;
        QTest::newRow("kaputter Abschnitt danach")
            << QByteArray("[General]\nZeitintervall=7\n[Fremd\nx=1\n[General]\nFontName=Courier\n") << false;
        QTest::newRow("Zeile ohne Gleichheitszeichen")
            << QByteArray("[General]\nZeitintervall=7\nMuell\nFontName=Courier\n") << false;
        QTest::newRow("kein UTF-8") << QByteArray("[General]\nZeitintervall=7\nFontName=Courier\nFilePath=/\xfc/\n")
                                    << false;
        QTest::newRow("Nullbyte") << QByteArray("[General]\nZeitintervall=7\nFontName=Courier\n\0=1\n", 50) << false;
        // A lone CR inside a line is neither a line end nor accepted in a value, so the file
        // counts as not read whole.
        QTest::newRow("einzelnes CR") << QByteArray("[General]\nZeitintervall=7\nFontName=Courier\nSounds=0\rx\n")
                                      << false;
        // What Qt's INI settings wrote or accepted is understood whole.
        QTest::newRow("CR LF und Kommentare")
            << QByteArray("; Brevantolin\r\n\r\n[General]\r\n# Hand\r\nZeitintervall=7\r\nFontName=Courier\r\n")
            << true;
        // A byte-order mark at the file's start, a lower-case section name, blanks around = and a
        // trailing ; comment are all understood.
        QTest::newRow("Byte-Order-Mark und kleines general")
            << QByteArray("\xef\xbb\xbf[general]\nZeitintervall = 7\nFontName = Courier ; Kommentar\n") << true;
        QTest::newRow("Schluessel vor jedem Abschnitt") << QByteArray("Zeitintervall=7\nFontName=Courier\n") << true;
        QTest::newRow("fremder Abschnitt")
            << QByteArray("[General]\nZeitintervall=7\nFontName=Courier\n[Fremd]\nZeitintervall=9\n") << true;
        // When a key is given twice the later line wins, and the repeat is not counted as damage.
        QTest::newRow("zweimal: der letzte gilt")
            << QByteArray("Zeitintervall=5\nZeitintervall=7\nFontName=Courier\n") << true;
    }

    void teilweiseLesbar()
    {
        QFETCH(QByteArray, inhalt);
        dateiSchreiben(inhalt);
        const EinstellungenGelesen g = EinstellungenLesen(pfad());
        // Every row must still yield Zeitintervall 7 and FontName Courier with no type error:
        // damage elsewhere costs only the broken lines.
        QVERIFY(g.Fehler.isEmpty());
        QCOMPARE(g.Werte.Zeitintervall, 7);
        QCOMPARE(g.Werte.FontName, QStringLiteral("Courier"));
        QTEST(g.Ueberschreibbar, "ueberschreibbar");
    }

    void nichtLesbar_data()
    {
        using ResConst::DateiGrund;
        QTest::addColumn<QString>("art");
        QTest::addColumn<ResConst::DateiGrund>("grund");
        QTest::newRow("Modus 000") << "000" << DateiGrund::KeinZugriff;
        // 2 MiB (2 << 20 bytes) of ; comment bytes are appended to a valid file, so only the size
        // makes it unreadable.
        QTest::newRow("2 MiB") << "gross" << DateiGrund::ZuGrossFuerEinstellungen;
        QTest::newRow("Ordner") << "ordner" << DateiGrund::IstOrdner;
        // Opening a named pipe for reading blocks until a writer appears, so the reader must
        // refuse it as no regular file.
        QTest::newRow("benannte Pipe") << "pipe" << DateiGrund::KeineDatei;
    }

    void nichtLesbar()
    {
        // Each time a file that holds settings, but cannot be read: every default, and a save
        // must not write over it, but names the file and why.
        QFETCH(QString, art);
        QFETCH(ResConst::DateiGrund, grund);
        QVERIFY(EinstellungenSchreiben(pfad(), AndereEinstellungen()));
        // vorher stays empty in the folder and pipe rows, where there is no file content; the
        // later checks branch on that.
        QByteArray vorher;
        if (art == QLatin1String("000")) {
            vorher = DateiInhalt(pfad());
            // vorher is taken while the file is still readable, for the byte comparison after the
            // refused save.
            QVERIFY(::chmod(QFile::encodeName(pfad()).constData(), 0) == 0);
        } else if (art == QLatin1String("gross")) {
            dateiSchreiben(DateiInhalt(pfad()) + QByteArray(2 << 20, ';'));
            vorher = DateiInhalt(pfad());
        } else {
            // The settings file is removed first, since mkpath and mkfifo fail on a path that
            // already exists.
            QFile::remove(pfad());
            if (art == QLatin1String("ordner"))
                QVERIFY(QDir().mkpath(pfad()));
            else
                QVERIFY(::mkfifo(QFile::encodeName(pfad()).constData(), 0600) == 0);
        }
        const EinstellungenGelesen g = EinstellungenLesen(pfad());
        QCOMPARE(g.Werte, TEinstellungen());
        // Fehler stays empty: an unreadable file is reported through LeseFehler, not as a type
        // error of a value.
        QVERIFY(g.Fehler.isEmpty());
        QVERIFY(!g.Ueberschreibbar);
        // LeseFehler carries the reason as the user-facing text of the DateiGrund.
        QCOMPARE(g.LeseFehler, std::optional(ResConst::DateiGrundText(grund)));
        QString fehler;
        // The message is one fixed sentence with the path, then a line break, then the same reason
        // text as LeseFehler.
        QVERIFY(!EinstellungenSchreiben(pfad(), TEinstellungen(), &fehler));
        QCOMPARE(fehler, QStringLiteral("Die Datei \"%1\" kann nicht gespeichert werden: Sie lässt sich nicht lesen, "
                                        "und ihr Inhalt ginge verloren.\n")
                                 .arg(pfad())
                             + ResConst::DateiGrundText(grund));
        // Afterwards the folder holds only the settings entry: the refused save leaves no
        // temporary file and no .beschaedigt copy.
        QCOMPARE(QDir(QFileInfo(pfad()).absolutePath())
                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                 QStringList{QStringLiteral("Brevantolin.ini")});
        QCOMPARE(QFileInfo(pfad()).isDir(), art == QLatin1String("ordner"));
        // isFile is true exactly in the mode-0 and 2 MiB rows, where vorher holds the file's
        // bytes.
        QCOMPARE(QFileInfo(pfad()).isFile(), !vorher.isEmpty());
        if (!vorher.isEmpty()) {
            // Read permission is given back first, so DateiInhalt can read the mode-0 file even
            // when the tests do not run as root.
            QVERIFY(::chmod(QFile::encodeName(pfad()).constData(), 0600) == 0);
            QCOMPARE(DateiInhalt(pfad()), vorher);
        }
        // Both removals run because the path is a folder in one row and a file or pipe in the
        // others.
        QDir(pfad()).removeRecursively();
        QFile::remove(pfad());
    }

    // --- a file read only in part: kept beside it before the next save ---

    void beschaedigteDateiWirdBehalten_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::newRow("kaputte Zeile") << QByteArray("[General]\nZeitintervall=7\nkaputte Zeile\nPwSicherung=1\n");
        QTest::newRow("kaputter Abschnittskopf") << QByteArray("[General\nZeitintervall=7\n");
        QTest::newRow("kein UTF-8") << QByteArray("[General]\nFilePath=/\xfc/\nZeitintervall=7\n");
        QTest::newRow("Nullbyte, CR LF") << QByteArray("[General]\r\nZeitintervall=7\r\n\0=1\r\n", 30);
        // Only the mark and the section head are whole here; the single line kaputt makes the file
        // damaged.
        QTest::newRow("Byte-Order-Mark") << QByteArray("\xef\xbb\xbf[General]\nkaputt\n");
    }

    void beschaedigteDateiWirdBehalten()
    {
        // Saved over as usual, but first its bytes are kept beside it, unchanged and for the
        // owner only (they may hold the password's hash), once per damage.
        QFETCH(QByteArray, inhalt);
        // Each row gets a folder of its own, so a copy kept by one row cannot make another row
        // find its name taken.
        const QTemporaryDir eigen;
        const QString datei = eigen.filePath(QStringLiteral("Brevantolin.ini"));
        const QString kopie = datei + QStringLiteral(".beschaedigt");
        DateiSchreiben(datei, inhalt);
        // A file that is not overwritable on reading is the precondition for keeping a copy.
        QVERIFY(!EinstellungenLesen(datei).Ueberschreibbar);
        QString fehler;
        QVERIFY2(EinstellungenSchreiben(datei, AndereEinstellungen(), &fehler), qPrintable(fehler));
        // The copy's name is the file name with .beschaedigt appended, and it holds the damaged
        // bytes unchanged.
        QCOMPARE(DateiInhalt(kopie), inhalt);
        QCOMPARE(dateiModus(kopie), 0600);
        QVERIFY(EinstellungenLesen(datei).Ueberschreibbar);
        QCOMPARE(EinstellungenLesen(datei).Werte, AndereEinstellungen());
        // Whole now: the next save keeps nothing. The same damage again: kept already.
        QVERIFY(EinstellungenSchreiben(datei, TEinstellungen()));
        DateiSchreiben(datei, inhalt);
        QVERIFY(EinstellungenSchreiben(datei, TEinstellungen()));
        QCOMPARE(EinstellungenLesen(datei).Werte, TEinstellungen());
        // The second save of the same damage leaves the existing copy as it is and makes no
        // numbered one, as the listing below confirms.
        QCOMPARE(DateiInhalt(kopie), inhalt);
        QCOMPARE(QDir(eigen.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                 (QStringList{QStringLiteral("Brevantolin.ini"), QStringLiteral("Brevantolin.ini.beschaedigt")}));
    }

    void fruehereKopienBleiben()
    {
        // Names taken by earlier copies are passed by: one with other bytes, and a link
        // pointing to a file not there. Neither is written, nor the link's target created.
        const QTemporaryDir eigen;
        const QString datei = eigen.filePath(QStringLiteral("Brevantolin.ini"));
        const QString ziel = eigen.filePath(QStringLiteral("ziel"));
        DateiSchreiben(datei + QStringLiteral(".beschaedigt"), "frueher\n");
        // QFile::link(ziel, name) makes name a symbolic link to ziel, which does not exist, so
        // .beschaedigt.2 is a dangling link.
        QVERIFY(QFile::link(ziel, datei + QStringLiteral(".beschaedigt.2")));
        const QByteArray inhalt = "[General]\nkaputte Zeile\n";
        DateiSchreiben(datei, inhalt);
        QVERIFY(EinstellungenSchreiben(datei, AndereEinstellungen()));
        QCOMPARE(DateiInhalt(datei + QStringLiteral(".beschaedigt")), QByteArray("frueher\n"));
        QVERIFY(!QFileInfo::exists(ziel));
        // With .beschaedigt and .beschaedigt.2 both taken, the copy goes to the next number,
        // .beschaedigt.3; a dangling link counts as taken.
        QCOMPARE(DateiInhalt(datei + QStringLiteral(".beschaedigt.3")), inhalt);
        QCOMPARE(EinstellungenLesen(datei).Werte, AndereEinstellungen());
    }

    void kopieNichtMoeglich()
    {
        // The copy cannot be written (a file-size limit standing in for a full disk): the
        // settings are not saved either, the file stays as it was, no cut copy is left, and
        // the message names the file and the copy.
        const QTemporaryDir eigen;
        const QString datei = eigen.filePath(QStringLiteral("Brevantolin.ini"));
        // The 4000 bytes of comment make the file larger than the 2048-byte limit, so writing its
        // copy must fail. The existing file still reads.
        const QByteArray inhalt = "[General]\nkaputte Zeile\n;" + QByteArray(4000, 'x') + '\n';
        DateiSchreiben(datei, inhalt);
        QString fehler;
        bool geschrieben = true;
        {
            DateiGroessenGrenze grenze(2048);
            if (!grenze.Gesetzt())
                QSKIP("no file-size limit can be set here");
            geschrieben = EinstellungenSchreiben(datei, AndereEinstellungen(), &fehler);
        }
        QVERIFY(!geschrieben);
        QVERIFY2(fehler.startsWith(QStringLiteral("Die Datei \"%1\" kann nicht gespeichert werden: Ihr bisheriger "
                                                  "Inhalt lässt sich nicht als \"%1.beschaedigt\" sichern.")
                                       .arg(datei)),
                 qPrintable(fehler));
        QCOMPARE(DateiInhalt(datei), inhalt);
        QCOMPARE(QDir(eigen.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                 QStringList{QStringLiteral("Brevantolin.ini")});
    }

    void beimLadenUngelesenWirdNichtGeschrieben_data()
    {
        QTest::addColumn<bool>("da"); // a file there at the save
        QTest::newRow("jetzt lesbar") << true;
        QTest::newRow("jetzt fehlend") << false;
    }

    void beimLadenUngelesenWirdNichtGeschrieben()
    {
        // The caller could not read the file when it loaded: it never saw those values, so
        // nothing is written over them, whatever the file is now, and nothing is kept beside
        // it. The message names the file and the reason it could not be read then.
        QFETCH(bool, da);
        const QTemporaryDir eigen;
        const QString datei = eigen.filePath(QStringLiteral("Brevantolin.ini"));
        if (da)
            QVERIFY(EinstellungenSchreiben(datei, AndereEinstellungen()));
        const QByteArray vorher = DateiInhalt(datei);
        const QString grund = ResConst::DateiGrundText(ResConst::DateiGrund::KeinZugriff);
        QString fehler;
        // The fourth argument is the reason the file could not be read when it was loaded. Given
        // that reason, the writer refuses whether the file is readable or missing now.
        QVERIFY(!EinstellungenSchreiben(datei, TEinstellungen(), &fehler, grund));
        QCOMPARE(fehler, QStringLiteral("Die Datei \"%1\" kann nicht gespeichert werden: Sie lässt sich nicht lesen, "
                                        "und ihr Inhalt ginge verloren.\n")
                                 .arg(datei)
                             + grund);
        // When da is false the folder stays empty: the refused save creates no file.
        QCOMPARE(QDir(eigen.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                 da ? QStringList{QStringLiteral("Brevantolin.ini")} : QStringList());
        // vorher is empty for the missing file, since DateiInhalt returns an empty array when it
        // cannot read.
        QCOMPARE(DateiInhalt(datei), vorher);
    }

    void nichtLesbarFuerAnderenNutzer()
    {
        QVERIFY(EinstellungenSchreiben(pfad(), AndereEinstellungen()));
        // The folders may be entered by anyone, the file (mode 0600, root's) read by root only.
        for (QString o = QFileInfo(pfad()).absolutePath(); o.startsWith(ordner.path()); o = QFileInfo(o).absolutePath())
            QFile::setPermissions(o, QFile::permissions(o) | QFile::ExeOther);
        // The other user gets the defaults and Ueberschreibbar false, so saves by that user are
        // refused as in nichtLesbar.
        const std::optional<bool> ok = AlsAndererNutzer([&] {
            const EinstellungenGelesen g = EinstellungenLesen(pfad());
            return g.Werte == TEinstellungen() && !g.Ueberschreibbar;
        });
        if (!ok)
            QSKIP("no other user can be taken here");
        QVERIFY(*ok);
    }

    void fehlendeDateiIstUeberschreibbar()
    {
        // A missing file has no values to lose, so it is overwritable.
        QVERIFY(EinstellungenLesen(pfad()).Ueberschreibbar);
        // A link to a file not yet there: the first save creates the target.
        const QString ziel = ordner.filePath(QStringLiteral("ziel.ini"));
        QDir().mkpath(QFileInfo(pfad()).absolutePath());
        // The link is dangling. Reading through it sees a missing file, and the first save creates
        // the target instead of replacing the link.
        QVERIFY(QFile::link(ziel, pfad()));
        QVERIFY(EinstellungenLesen(pfad()).Ueberschreibbar);
        QVERIFY(EinstellungenSchreiben(pfad(), AndereEinstellungen()));
        // The save writes through the link, so pfad() is still a link afterwards.
        QVERIFY(QFileInfo(pfad()).isSymLink());
        QCOMPARE(EinstellungenLesen(ziel).Werte, AndereEinstellungen());
        QFile::remove(ziel);
    }

    // --- the file's notation ---

    void textwerte_data()
    {
        // Each row is a text the writer must escape so that it reads back unchanged and cannot
        // break the file's layout of one line per value.
        QTest::addColumn<QString>("wert");
        QTest::newRow("Umlaute und Blank") << "/home/prüfung/Texte mit Blank/";
        QTest::newRow("leer") << "";
        QTest::newRow("Semikolon") << "a;b";
        QTest::newRow("Komma") << "Arial, Courier";
        QTest::newRow("Gleichheitszeichen") << "x=y";
        QTest::newRow("Blank vorn") << " vorn";
        QTest::newRow("Blank hinten") << "hinten ";
        QTest::newRow("Klammeraffe") << "@ByteArray(x)";
        QTest::newRow("doppelter Klammeraffe") << "@@";
        QTest::newRow("Anfuehrung und Backslash") << "\"C:\\Texte\\\"";
        QTest::newRow("Backslash am Ende") << "/a\\";
        QTest::newRow("Escape als Text") << "\\x41\\n";
        QTest::newRow("Raute und Klammer") << "#[General]";
        QTest::newRow("ausserhalb der BMP") << "€😀";
        QTest::newRow("Tabulator") << "a\tb";
        // This value would otherwise write extra lines into the file: a foreign Zeitintervall and
        // a section head.
        QTest::newRow("CR LF") << "/home/a\r\nZeitintervall=35791395\r\n[General]/";
        QTest::newRow("LF") << "/a\nPw=/";
        QTest::newRow("CR") << "/a\rPw=/";
        // The text is split into three literals so that the escape \x01 does not take in 1f, nor
        // \x1f the a. The value is \x01, 1, f, \x1f, a, and the writer's escape must not swallow
        // the hex digits that follow it.
        QTest::newRow("Steuerzeichen vor Hex-Ziffer") << QStringLiteral("\x01"
                                                                        "1f\x1f"
                                                                        "a");
        // A null character followed by the digit 0, so an escape of the null must not take the
        // digit into it.
        QTest::newRow("Nullzeichen") << QString(QChar(0)) + QStringLiteral("0/");
        QTest::newRow("DEL und C1") << QStringLiteral("a\x7f\u0085b");
        QTest::newRow("Zeilentrenner") << QStringLiteral("a\u2028b\u2029c");
        // Lone surrogates are no valid UTF-16. The file must still be valid UTF-8 and bring the
        // same QChars back.
        QTest::newRow("halbes Surrogat") << QString(QChar(0xD800)) + QStringLiteral("x") + QChar(0xDC00);
    }

    void textwerte()
    {
        // A text from outside (a folder name, a font name) comes back exactly and never
        // writes a line of its own into the file.
        QFETCH(QString, wert);
        TEinstellungen e = AndereEinstellungen();
        e.FilePath = wert;
        // An empty FontName reads back as its default, so that row sets the default itself and the
        // exact comparison still holds.
        e.FontName = wert.isEmpty() ? QStringLiteral("Arial") : wert;
        const QByteArray inhalt = EinstellungenInhalt(e);
        const QList<QByteArray> zeilen = inhalt.split('\n');
        QCOMPARE(zeilen.size(), 22); // the section, 20 values, nothing behind the last line end
        QCOMPARE(zeilen.first(), QByteArray("[General]"));
        // Each of the 20 value lines must hold = and no CR or null, so no value can start a line
        // of its own.
        for (const QByteArray& z : zeilen.mid(1, 20)) {
            QVERIFY2(!z.contains('\r') && !z.contains('\0'), z.constData());
            QVERIFY2(z.contains('='), z.constData());
        }
        // One stateful decoder over the whole content, so hasError reports any invalid UTF-8,
        // including encoded lone surrogates.
        QStringDecoder utf8(QStringConverter::Utf8);
        const QString text = utf8.decode(inhalt);
        QVERIFY(!text.isEmpty());
        QVERIFY(!utf8.hasError());
        // A file of its own per row: Qt's settings keep a file read before by its path and
        // read it again only when its size or time stamp changed, and two rows may write files
        // of the same size within one tick of the file system's clock.
        QTemporaryDir zeile;
        const QString datei = zeile.filePath(QStringLiteral("Brevantolin.ini"));
        QVERIFY(EinstellungenSchreiben(datei, e));
        const EinstellungenGelesen g = EinstellungenLesen(datei);
        QVERIFY(g.Fehler.isEmpty());
        QVERIFY(g.Ueberschreibbar);
        QCOMPARE(g.Werte, e);
        // Qt's INI settings read the file alike, so an older build keeps the values as well.
        const QSettings qt(datei, QSettings::IniFormat);
        QCOMPARE(qt.status(), QSettings::NoError);
        QCOMPARE(qt.value(QStringLiteral("FilePath")), QVariant(wert));
        // The number is compared as text, since Qt's INI reader returns untyped strings.
        QCOMPARE(qt.value(QStringLiteral("Zeitintervall")).toString(), QStringLiteral("7"));
    }

    void byteOrderMarkAmTextanfang_data()
    {
        // Each row puts U+FEFF where a reader might take it for a byte-order mark: at a value's
        // start, alone, doubled, after an escape and after a quote.
        QTest::addColumn<QString>("wert");
        QTest::newRow("am Anfang") << QStringLiteral("\uFEFFArial");
        QTest::newRow("allein") << QStringLiteral("\uFEFF");
        QTest::newRow("zweimal") << QStringLiteral("\uFEFF\uFEFF/");
        QTest::newRow("nach einem Escape") << QStringLiteral("a\t\uFEFFb");
        QTest::newRow("nach einer Anfuehrung") << QStringLiteral("\"\uFEFF\"");
    }

    void byteOrderMarkAmTextanfang()
    {
        // U+FEFF may begin a font or folder name, or the piece of a text behind an escape; it
        // is a character there, no mark to be dropped.
        QFETCH(QString, wert);
        // A fresh folder per row keeps Qt's settings cache from serving an earlier row's file, as
        // explained in textwerte.
        const QTemporaryDir eigen;
        const QString datei = eigen.filePath(QStringLiteral("Brevantolin.ini"));
        TEinstellungen e = AndereEinstellungen();
        e.FontName = wert;
        e.FilePath = wert;
        QVERIFY(EinstellungenSchreiben(datei, e));
        const EinstellungenGelesen g = EinstellungenLesen(datei);
        QVERIFY(g.Ueberschreibbar);
        QCOMPARE(g.Werte.FontName, wert);
        QCOMPARE(g.Werte.FilePath, wert);
    }

    void dateiVonQtSettingsWirdGelesen()
    {
        // The file as the earlier settings code wrote it: every value set as a text through
        // Qt's INI settings, the tricky texts included.
        TEinstellungen e = AndereEinstellungen();
        // The font name mixes blanks at both ends, a comma, quotes, a semicolon and @, each of
        // which QSettings writes in its own notation.
        e.FontName = QStringLiteral(" Arial, \"schmal\"; @x ");
        e.FilePath = QStringLiteral("/home/a\r\nb\t\\c\x01"
                                    "2/@@=;#/");
        // dateiSchreiben creates the folders and an empty file before QSettings writes into it.
        dateiSchreiben(QByteArray());
        {
            // QSettings writes its changes at the latest when it is destroyed, so the block ends
            // it before EinstellungenLesen reads the file.
            QSettings qt(pfad(), QSettings::IniFormat);
            qt.setValue(QStringLiteral("Pw"), e.PasswortHash);
            qt.setValue(QStringLiteral("FilePath"), e.FilePath);
            qt.setValue(QStringLiteral("FontName"), e.FontName);
            for (const auto& [name, wert] : {std::pair{"Korrektur", 0},
                                             {"PwSicherung", 1},
                                             {"Sounds", 0},
                                             {"Tabulator", 0},
                                             {"Zeitintervall", 7},
                                             {"MaxEingabeNum", 3},
                                             {"BlockMaxEingabeNum", 4},
                                             {"NettoUnter", 200},
                                             {"F1Zeichenabzug", 30},
                                             {"F2Zeichenabzug", 11},
                                             {"F3Zeichenabzug", 2},
                                             {"FpOber", 53},
                                             {"HintColor", 18},
                                             {"FontSize", 14},
                                             {"FontCharSet", 238},
                                             {"FontStyle", 10}})
                qt.setValue(QString::fromLatin1(name), QString::number(wert));
            // FontColor is set on its own because 0xFF000008 does not fit the int in the list's
            // pairs.
            qt.setValue(QStringLiteral("FontColor"), QString::number(0xFF000008u));
        }
        const EinstellungenGelesen g = EinstellungenLesen(pfad());
        QVERIFY(g.Fehler.isEmpty());
        QVERIFY(g.Ueberschreibbar);
        QCOMPARE(g.Werte, e);
    }

    // --- saving ---

    void schreibfehlerLaesstDateiStehen_data()
    {
        QTest::addColumn<bool>("vollesDateisystem");
        QTest::newRow("Dateigroessen-Grenze") << false;
        QTest::newRow("volles Dateisystem") << true;
    }

    void schreibfehlerLaesstDateiStehen()
    {
        // A write that fails only when flushed: the old file stays byte for byte, nothing is
        // left beside it, and the failure is reported with the save message.
        QFETCH(bool, vollesDateisystem);
        // optional, so the mount exists only in the row that needs it and is undone when the
        // function returns.
        std::optional<KleinesDateisystem> platte;
        QString datei = pfad();
        if (vollesDateisystem) {
            platte.emplace();
            if (!platte->Gesetzt())
                QSKIP("no small file system can be mounted here");
            datei = platte->Pfad(QStringLiteral("Brevantolin.ini"));
        }
        TEinstellungen alt;
        // The old settings keep a stored password hash, so losing the old file would also lose the
        // password.
        alt.PasswortHash = AndereEinstellungen().PasswortHash;
        alt.PwSicherung = true;
        QVERIFY(EinstellungenSchreiben(datei, alt));
        const QByteArray vorher = DateiInhalt(datei);
        TEinstellungen neu = AndereEinstellungen();
        // 6000 characters make the new file larger than both the 2048-byte limit and the 4096
        // bytes that Fuellen leaves free.
        neu.FilePath = QString(6000, QLatin1Char('o'));
        QString fehler;
        bool geschrieben = true;
        if (vollesDateisystem) {
            QVERIFY(platte->Fuellen(4096)); // room for a part of the new file
            geschrieben = EinstellungenSchreiben(datei, neu, &fehler);
        } else {
            // Above the old file's size, below the new one's: the write is cut at the limit.
            DateiGroessenGrenze grenze(2048);
            if (!grenze.Gesetzt())
                QSKIP("no file-size limit can be set here");
            geschrieben = EinstellungenSchreiben(datei, neu, &fehler);
        }
        QVERIFY(!geschrieben);
        QVERIFY(fehler.startsWith(QStringLiteral("Die Datei \"%1\" kann nicht gespeichert werden.").arg(datei)));
        QCOMPARE(DateiInhalt(datei), vorher);
        QCOMPARE(EinstellungenLesen(datei).Werte, alt);
        // On the small file system the fill file .fuellung stays beside the settings file, hence
        // 2. QDir::Hidden is needed to count it.
        QCOMPARE(QDir(QFileInfo(datei).absolutePath()).entryList(QDir::Files | QDir::Hidden).size(),
                 vollesDateisystem ? 2 : 1);
    }

    void linkWirdGefolgt()
    {
        // The settings kept elsewhere through a link: the target gets the values, the link stays.
        const QString ziel = ordner.filePath(QStringLiteral("woanders.ini"));
        QVERIFY(EinstellungenSchreiben(ziel, TEinstellungen()));
        QDir().mkpath(QFileInfo(pfad()).absolutePath());
        QVERIFY(QFile::link(ziel, pfad()));
        QVERIFY(EinstellungenSchreiben(pfad(), AndereEinstellungen()));
        QVERIFY(QFileInfo(pfad()).isSymLink());
        QCOMPARE(QFileInfo(pfad()).symLinkTarget(), ziel);
        QCOMPARE(EinstellungenLesen(ziel).Werte, AndereEinstellungen());
        QFile::remove(ziel);
    }

    void schreibgeschuetzteDateiBleibt()
    {
        // The user made the file read-only: it is not replaced (for root neither), the save fails.
        QVERIFY(EinstellungenSchreiben(pfad(), AndereEinstellungen()));
        const QByteArray vorher = DateiInhalt(pfad());
        // Both an owner-only and an all-readable read-only mode are tried. After each refused save
        // the bytes and the mode are unchanged.
        for (const mode_t modus : {0400, 0444}) {
            QVERIFY(::chmod(QFile::encodeName(pfad()).constData(), modus) == 0);
            QString fehler;
            QVERIFY(!EinstellungenSchreiben(pfad(), TEinstellungen(), &fehler));
            QVERIFY(fehler.contains(QStringLiteral("kann nicht gespeichert werden")));
            QCOMPARE(DateiInhalt(pfad()), vorher);
            QCOMPARE(dateiModus(), int(modus));
        }
        // Write permission is given back so that later tests and the folder's cleanup meet a
        // normal file.
        QVERIFY(::chmod(QFile::encodeName(pfad()).constData(), 0600) == 0);
    }

    // --- the password hash ---

    void passwortVergleich_data()
    {
        QTest::addColumn<QString>("passwort");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<bool>("passt");
        QTest::newRow("gleich") << "Prüfung2026"
                                << "Prüfung2026" << true;
        QTest::newRow("Gross/klein") << "Prüfung2026"
                                     << "prüfung2026" << false;
        QTest::newRow("Blank hinten") << "Prüfung2026"
                                      << "Prüfung2026 " << false;
        QTest::newRow("Blank vorn") << "Prüfung2026"
                                    << " Prüfung2026" << false;
        QTest::newRow("kuerzer") << "Prüfung2026"
                                 << "Prüfung202" << false;
        QTest::newRow("laenger") << "Prüfung2026"
                                 << "Prüfung20266" << false;
        // Characters beyond Latin-1 and beyond the BMP must match themselves, so the password is
        // not narrowed to 8 bits on hashing.
        QTest::newRow("ausserhalb Latin-1") << "€Ωλ😀"
                                            << "€Ωλ😀" << true;
        QTest::newRow("Blank mitten") << "a b"
                                      << "a b" << true;
    }

    void passwortVergleich()
    {
        QFETCH(QString, passwort);
        QFETCH(QString, eingabe);
        QFETCH(bool, passt);
        // 1000 iterations instead of PasswortIterationen keep the rows fast. The count is part of
        // the stored text, and PasswortPruefen takes it from there.
        const QString gespeichert = PasswortHashen(passwort, 1000);
        QVERIFY(IstPasswortHash(gespeichert));
        // The stored form never holds the password as plain text.
        QVERIFY(!gespeichert.contains(passwort));
        QCOMPARE(PasswortPruefen(eingabe, gespeichert), passt);
    }

    void gespeicherteFormUndSalz()
    {
        const QString a = PasswortHashen(QStringLiteral("Geheim"));
        const QString b = PasswortHashen(QStringLiteral("Geheim"));
        QVERIFY(a != b); // a fresh salt every time
        // The stored form begins with the method name and the iteration count, separated by
        // colons.
        QVERIFY(a.startsWith(QStringLiteral("pbkdf2-sha256:%1:").arg(PasswortIterationen)));
        QVERIFY(PasswortPruefen(QStringLiteral("Geheim"), a));
        QVERIFY(PasswortPruefen(QStringLiteral("Geheim"), b));
    }

    void bekannterPbkdf2Wert()
    {
        // PBKDF2-HMAC-SHA256("password", "salt", 1 and 2 iterations): the published vectors.
        QVERIFY(PasswortPruefen(QStringLiteral("password"),
                                QStringLiteral("pbkdf2-sha256:1:73616c74:"
                                               "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b")));
        QVERIFY(PasswortPruefen(QStringLiteral("password"),
                                QStringLiteral("pbkdf2-sha256:2:73616c74:"
                                               "ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43")));
    }

    void unbrauchbareGespeicherteWerte_data()
    {
        QTest::addColumn<QString>("gespeichert");
        QTest::newRow("leer") << "";
        QTest::newRow("Klartext") << "password";
        QTest::newRow("anderes Verfahren")
            << "md5:1:73616c74:120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b";
        // Iteration counts of 0 and of 2000000000 both make the stored value unusable, although 1,
        // 2 and PasswortIterationen are accepted.
        QTest::newRow("keine Iterationen")
            << "pbkdf2-sha256:0:73616c74:120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b";
        QTest::newRow("zu viele Iterationen")
            << "pbkdf2-sha256:2000000000:73616c74:120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b";
        QTest::newRow("kurzer Schluessel") << "pbkdf2-sha256:1:73616c74:120fb6";
        QTest::newRow("ohne Salz")
            << "pbkdf2-sha256:1::120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b";
        // A fifth colon-separated part makes the value unusable: the form has exactly four parts
        // (method, iterations, salt, key).
        QTest::newRow("Teil zu viel")
            << "pbkdf2-sha256:1:73616c74:120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b:x";
    }

    void unbrauchbareGespeicherteWerte()
    {
        QFETCH(QString, gespeichert);
        QVERIFY(!IstPasswortHash(gespeichert));
        QVERIFY(!PasswortPruefen(QStringLiteral("password"), gespeichert));
        // An empty input must not match an unusable stored value either, not even the empty one.
        QVERIFY(!PasswortPruefen(QString(), gespeichert));
    }

    void passwortTrimmen_data()
    {
        QTest::addColumn<QString>("ein");
        QTest::addColumn<QString>("aus");
        QTest::newRow("Blanks") << " geheim "
                                << "geheim";
        // Control characters at both ends go as blanks do, while characters inside stay.
        QTest::newRow("Steuerzeichen") << "\t\r\ngeheim\x01\x1f"
                                       << "geheim";
        QTest::newRow("innen bleibt") << " ge heim "
                                      << "ge heim";
        QTest::newRow("nur Blanks") << "   "
                                    << "";
        // A no-break space is not trimmed, so trimming is narrower than QString::trimmed, which
        // counts it as white space.
        QTest::newRow("geschuetztes Blank bleibt") << "\u00a0geheim"
                                                   << "\u00a0geheim";
    }

    void passwortTrimmen()
    {
        QFETCH(QString, ein);
        QTEST(PasswortTrimmen(ein), "aus");
    }

    // --- the update hand-over file ---

    void uebergabeDatei_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("programm");
        QTest::addColumn<QByteArray>("erwartet");
        // The expected content is five CRLF-ended lines: the version, the caption, the program
        // path, a fixed name line, and the font size with the font's name.
        QTest::newRow("unbenanntes Dokument")
            << "Dokument - Brevantolin V1.31"
            << "/opt/brevantolin/brevantolin"
            << QByteArray("Brevantolin V1.31\r\nDokument - Brevantolin V1.31\r\n/opt/brevantolin/brevantolin\r\n"
                          "Brevantolin\r\n14 Times New Roman\r\n");
        // Umlauts are written as single bytes (0xDC for Ü, 0xFC for ü), not as UTF-8.
        QTest::newRow("Umlaute in ANSI") << "Übung.RTF - Brevantolin V1.31"
                                         << "/home/jürgen/brevantolin"
                                         << QByteArray("Brevantolin V1.31\r\n\xdc"
                                                       "bung.RTF - Brevantolin V1.31\r\n/home/j\xfcrgen/brevantolin\r\n"
                                                       "Brevantolin\r\n14 Times New Roman\r\n");
        // A caption character with no such byte becomes ?, while the same in the program path
        // refuses the whole content.
        QTest::newRow("Zeichen ohne ANSI im Titel wird ?")
            << "Ω.RTF - Brevantolin V1.31"
            << "/opt/b"
            << QByteArray(
                   "Brevantolin V1.31\r\n?.RTF - Brevantolin V1.31\r\n/opt/b\r\nBrevantolin\r\n14 Times New Roman\r\n");
    }

    void uebergabeDatei()
    {
        QFETCH(QString, caption);
        QFETCH(QString, programm);
        // UebergabeInhalt returns nullopt for content it refuses, so every row here must give a
        // value.
        const std::optional<QByteArray> inhalt = Hilfe::UebergabeInhalt(
            {QStringLiteral("Brevantolin V1.31"), caption, programm, 14, QStringLiteral("Times New Roman")});
        QVERIFY(inhalt);
        QTEST(*inhalt, "erwartet");
    }

    void programmPfadOhneAnsiWirdNichtUebergeben()
    {
        // Unlike the caption, the program path is never given a ? in place of a character; the
        // content is refused instead.
        for (const QString& pfad : {QStringLiteral("/home/Ωmega/brevantolin"), QStringLiteral("/opt/😀/b")})
            QVERIFY(
                !Hilfe::UebergabeInhalt({QStringLiteral("T"), QStringLiteral("C"), pfad, 12, QStringLiteral("Arial")}));
    }

    void steuerzeichenWerdenNichtUebergeben_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("schrift");
        // The updater reads line 3 as the program's path: no value may add or split a line.
        QTest::newRow("CR LF im Dateinamen") << "a\r\nC:\\evil.exe\r\nX - Brevantolin V1.31"
                                             << "Arial";
        QTest::newRow("LF allein") << "a\nb - Brevantolin V1.31"
                                   << "Arial";
        QTest::newRow("CR allein") << "a\rb - Brevantolin V1.31"
                                   << "Arial";
        QTest::newRow("Tab") << "a\tb - Brevantolin V1.31"
                             << "Arial";
        // U+0085 counts as a line end too, so it is refused as CR and LF are.
        QTest::newRow("C1-Zeilenende") << "a\u0085b - Brevantolin V1.31"
                                       << "Arial";
        // The font name goes into the last line, and a CR LF in it is refused as well.
        QTest::newRow("Schriftname mit CR LF") << "Dokument - Brevantolin V1.31"
                                               << "Arial\r\nC:\\evil.exe";
    }
    void steuerzeichenWerdenNichtUebergeben()
    {
        QFETCH(QString, caption);
        QFETCH(QString, schrift);
        QVERIFY(!Hilfe::UebergabeInhalt(
            {QStringLiteral("Brevantolin V1.31"), caption, QStringLiteral("/opt/b"), 12, schrift}));
    }

    void hilfeTexte()
    {
        // InfoText separates its lines with CRLF, so splitting gives 13 pieces.
        const QStringList zeilen = Hilfe::InfoText(QStringLiteral("Brevantolin V1.31")).split(QStringLiteral("\r\n"));
        QCOMPARE(zeilen.size(), 13);
        QCOMPARE(zeilen[0], QStringLiteral("Brevantolin V1.31"));
        QCOMPARE(zeilen[1], QStringLiteral("Ermittlung der Zeit zwischen den Tastenanschlägen"));
        // The mail address carries the version as a percent-encoded subject after the ?.
        QCOMPARE(Hilfe::MailAdresse(QStringLiteral("Brevantolin V1.31")).section(QLatin1Char('?'), 1),
                 QStringLiteral("subject=Brevantolin%20V1.31"));
        // An empty version still gives a mailto address.
        QVERIFY(Hilfe::MailAdresse(QString()).startsWith(QStringLiteral("mailto:")));
        QVERIFY(Hilfe::SpendenAdresse().startsWith(Hilfe::HomepageAdresse()));
        QCOMPARE(Hilfe::UebergabeFehlerMeldung(QStringLiteral("/run/user/1/Brevantolin.cfg")),
                 QStringLiteral("Es ist ein Fehler beim Aktualisieren aufgetreten!\r\nDie Datei "
                                "\"/run/user/1/Brevantolin.cfg\" konnte nicht gespeichert werden."));
    }
};

// QTEST_APPLESS_MAIN runs the tests without a QApplication, since none of them creates widgets.
QTEST_APPLESS_MAIN(TestEinstellungen)
#include "test_einstellungen.moc"
