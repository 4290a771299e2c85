// The help menu of the writing window: item states by the files beside the program, the
// information box and links, the change history viewer and the update hand-over, with the
// program folder and the runtime folder in temporary folders of the test.
#include "FakeDesktop.h"
#include "FensterTesthilfe.h"
#include "shared/Anzeige.h"
#include "writing/EinstellungenSpeicher.h"
#include "writing/Hilfe.h"

#include <QAccessible>
#include <QFile>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBlock>
#include <algorithm>

// Each test slot runs against a new, empty program folder. One runtime folder lives for the whole
// run and is exported as XDG_RUNTIME_DIR, so the window writes its hand-over file there.
class TestHilfe : public QObject {
    Q_OBJECT
    FensterTesthilfe t;
    // A member, so initTestCase can point XDG_RUNTIME_DIR at it once for every test.
    QTemporaryDir laufzeit; // the user's runtime folder
    // Held by pointer so init can make a new, empty folder for each test and cleanup can delete
    // it. Files such as History.txt then cannot reach the next test.
    std::unique_ptr<QTemporaryDir> programm;

    // Ends in a slash so a file name can be appended directly, as in programmOrdner() +
    // "History.txt".
    QString programmOrdner() const { return programm->path() + QLatin1Char('/'); }
    // The tests expect the updater to get only this file's bare name, with the runtime folder as
    // its working directory.
    QString uebergabe() const { return laufzeit.filePath(QStringLiteral("Brevantolin.cfg")); }
    // Emitting aboutToShow by hand makes the window recheck its files, as opening the menu would;
    // the item states change only then.
    void hilfeOeffnen() { emit t.Menue("MenuHilfe")->aboutToShow(); }
    // Truncates an existing file. With ausfuehrbar it adds owner execute, so the file counts as a
    // runnable program. QVERIFY here returns from this helper only, but the failure is still
    // recorded for the running test.
    static void dateiAnlegen(const QString& pfad, const QByteArray& inhalt, bool ausfuehrbar = false)
    {
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(inhalt);
        f.close();
        if (ausfuehrbar)
            f.setPermissions(f.permissions() | QFile::ExeOwner);
    }
    // A missing file gives an empty array, so a missing file and an empty one compare alike.
    QByteArray uebergabeInhalt() const
    {
        QFile f(uebergabe());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void initTestCase()
    {
        TexteUndDatumsNamenVorbereiten();
        // Owner-only access is the mode expected of an XDG runtime folder.
        QFile::setPermissions(laufzeit.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Set before any window starts, so every lookup of the runtime location in this run finds
        // the temporary folder.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(laufzeit.path()));
    }
    void init()
    {
        // Resets the shared display state, so a font set by one test does not reach the next
        // test's hand-over file.
        TAnzeige::Instanz().Zuruecksetzen();
        // The runtime folder outlives the tests, so a hand-over file from an earlier test is
        // removed first.
        QFile::remove(uebergabe());
        programm = std::make_unique<QTemporaryDir>();
        t.Vorbereiten();
        t.Starten();
        // The help menu looks for its files in the folder of this program path, so every test gets
        // the empty folder made above.
        t.Fenster->SetProgrammDatei(programmOrdner() + QStringLiteral("brevantolin"));
    }
    void cleanup()
    {
        // The window is torn down before its program folder is deleted.
        t.Aufraeumen();
        programm.reset();
    }

    // With an empty program folder the update item is hidden, while the history item is shown but
    // disabled.
    void eintraegeNachDenDateienBeimOeffnen()
    {
        hilfeOeffnen();
        QVERIFY(!t.Aktion("MenuHilfeUpdate")->isVisible());
        QVERIFY(t.Aktion("MenuHilfeHistory")->isVisible());
        QVERIFY(!t.Aktion("MenuHilfeHistory")->isEnabled());
        // Files added while the program runs count at the next opening.
        dateiAnlegen(programmOrdner() + QStringLiteral("Mirtavenbuk"), "#!/bin/sh\n", true);
        dateiAnlegen(programmOrdner() + QStringLiteral("History.txt"), "V1.31\r\n");
        // Still hidden because the menu has not been opened again since the files appeared.
        QVERIFY(!t.Aktion("MenuHilfeUpdate")->isVisible());
        hilfeOeffnen();
        QVERIFY(t.Aktion("MenuHilfeUpdate")->isVisible());
        QVERIFY(t.Aktion("MenuHilfeHistory")->isEnabled());
        // After removal the next opening disables the item again, so its state is not kept from an
        // earlier check.
        QFile::remove(programmOrdner() + QStringLiteral("History.txt"));
        hilfeOeffnen();
        QVERIFY(!t.Aktion("MenuHilfeHistory")->isEnabled());
    }

    void infoUndVerweise()
    {
        // Collects the links opened and the programs started, for the checks below.
        FakeDesktop desktop;
        t.Aktion("MenuHilfeInfo")->trigger();
        QCOMPARE(t.Dialoge->Meldungen, QStringList{Hilfe::InfoText(QStringLiteral("Brevantolin V1.31"))});
        t.Aktion("MenuHilfeHomepage")->trigger();
        t.Aktion("MenuHilfeMail")->trigger();
        t.Aktion("MenuHilfeSpenden")->trigger();
        // Each of the three link items gives one link, in the order triggered; the mail link also
        // carries the program name and version.
        QCOMPARE(desktop.Links,
                 (QStringList{Hilfe::HomepageAdresse(), Hilfe::MailAdresse(QStringLiteral("Brevantolin V1.31")),
                              Hilfe::SpendenAdresse()}));
        QVERIFY(desktop.Starts.isEmpty());
    }

    // The expected file has five CR LF lines: name and version, window title, full program path,
    // program name, then font size and font name. With size 14 and "Times New Roman" the last line
    // is "14 Times New Roman".
    void uebergabeAnDasUpdateProgramm()
    {
        FakeDesktop desktop;
        TSchrift schrift = AnzeigeSchrift();
        schrift.Name = QStringLiteral("Times New Roman");
        schrift.Groesse = 14;
        TAnzeige::Instanz().SchriftSetzen(schrift);
        dateiAnlegen(programmOrdner() + QStringLiteral("Mirtavenbuk"), "#!/bin/sh\n", true);
        // An old read-only hand-over file is replaced.
        dateiAnlegen(uebergabe(), "alt");
        // Owner read-only, yet the test expects the new content to be written anyway.
        QFile::setPermissions(uebergabe(), QFile::ReadOwner);

        t.Aktion("MenuHilfeUpdate")->trigger();
        // No message means the hand-over succeeded.
        QVERIFY(t.Dialoge->Meldungen.isEmpty());
        QCOMPARE(uebergabeInhalt(), "Brevantolin V1.31\r\nDokument - Brevantolin V1.31\r\n"
                                        + QFile::encodeName(programmOrdner())
                                        + "brevantolin\r\nBrevantolin\r\n14 Times New Roman\r\n");
        QCOMPARE(desktop.Starts.size(), 1);
        QCOMPARE(desktop.Starts[0].Programm, programmOrdner() + QStringLiteral("Mirtavenbuk"));
        // The single argument is a name relative to the working directory, which is the runtime
        // folder.
        QCOMPARE(desktop.Starts[0].Argumente, QStringList{QStringLiteral("Brevantolin.cfg")});
        QCOMPARE(desktop.Starts[0].ArbeitsOrdner, laufzeit.path());
    }

    // The program folder's name holds Ω. With such a path the hand-over is refused with the save
    // error, no file is left behind and nothing is started.
    void programmpfadOhneAnsiGibtDieFehlermeldung()
    {
        FakeDesktop desktop;
        // QTemporaryDir replaces the XXXXXX and removes the folder when ordner goes out of scope.
        QTemporaryDir ordner(QDir::tempPath() + QStringLiteral("/Ωmega-XXXXXX"));
        t.Fenster->SetProgrammDatei(ordner.filePath(QStringLiteral("brevantolin")));
        t.Aktion("MenuHilfeUpdate")->trigger();
        QCOMPARE(t.Dialoge->Meldungen,
                 QStringList{QStringLiteral("Es ist ein Fehler beim Aktualisieren aufgetreten!\r\nDie Datei \"%1\" "
                                            "konnte nicht gespeichert werden.")
                                 .arg(uebergabe())});
        QVERIFY(desktop.Starts.isEmpty());
        QVERIFY(!QFile::exists(uebergabe()));
    }

    // Three rows, each carrying CR LF: the document name, a stored program path and a stored font
    // name.
    void steuerzeichenInDerUebergabe_data()
    {
        QTest::addColumn<QString>("dokument");
        QTest::addColumn<QString>("einstellung");
        QTest::addColumn<QString>("wert");
        // A file name may hold any byte but "/" and NUL; a settings file may hold anything.
        QTest::newRow("Dokumentname mit CR LF")
            << QStringLiteral("/tmp/a\r\nC:\\evil.exe\r\nb.RTF") << QString() << QString();
        QTest::newRow("FilePath mit CR LF")
            << QString() << QStringLiteral("FilePath") << QStringLiteral("/tmp/\r\nC:\\evil.exe\r\n");
        QTest::newRow("FontName mit CR LF")
            << QString() << QStringLiteral("FontName") << QStringLiteral("Arial\r\nC:\\evil.exe");
    }
    void steuerzeichenInDerUebergabe()
    {
        // The hand-over file has exactly its five lines, the program's path on the third, or
        // it is not written and the updater not started.
        QFETCH(QString, dokument);
        QFETCH(QString, einstellung);
        QFETCH(QString, wert);
        // Settings are read at start, so the window is stopped, the value written, and the window
        // started again; the program file is set on the new window as init did on the old one.
        if (!einstellung.isEmpty()) {
            t.Beenden();
            QSettings(EinstellungenDateiPfad(), QSettings::IniFormat).setValue(einstellung, wert);
            t.Starten();
            t.Fenster->SetProgrammDatei(programmOrdner() + QStringLiteral("brevantolin"));
        }
        if (!dokument.isEmpty())
            t.Fenster->SetFileName(dokument);
        FakeDesktop desktop;
        dateiAnlegen(programmOrdner() + QStringLiteral("Mirtavenbuk"), "#!/bin/sh\n", true);
        t.Aktion("MenuHilfeUpdate")->trigger();

        // CR and LF fall in the Other_Control category, and either would add lines to the
        // hand-over file.
        const auto steuerzeichen = [](const QString& text) {
            return std::any_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
        };
        // Both outcomes are accepted. If a line break reaches the window title or the font name,
        // the error branch must follow; otherwise the file must be intact.
        if (steuerzeichen(t.Fenster->windowTitle()) || steuerzeichen(AnzeigeSchrift().Name)) {
            QCOMPARE(t.Dialoge->Meldungen, QStringList{Hilfe::UebergabeFehlerMeldung(uebergabe())});
            QVERIFY(!QFile::exists(uebergabe()));
            QVERIFY(desktop.Starts.isEmpty());
        } else {
            // The value reached the window without its line break.
            QVERIFY(!einstellung.isEmpty());
            const QByteArray inhalt = uebergabeInhalt();
            // Five lines, each ending in CR LF, give exactly five of each character; any extra
            // break from a stored value would raise the counts.
            QCOMPARE(inhalt.count('\r'), 5);
            QCOMPARE(inhalt.count('\n'), 5);
            // Splitting at '\n' leaves the CR on each piece, so the third line (index 2) ends in
            // "\r".
            QCOMPARE(inhalt.split('\n').at(2), QFile::encodeName(programmOrdner()) + "brevantolin\r");
            QCOMPARE(desktop.Starts.size(), 1);
        }
        // For the document row the title keeps its CR LF, so that row must have taken the error
        // branch.
        if (!dokument.isEmpty())
            QVERIFY(t.Fenster->windowTitle().contains(QStringLiteral("\r\n")));
    }

    void nichtSchreibbareUebergabeGibtDieFehlermeldung()
    {
        FakeDesktop desktop;
        // A folder under the file's name makes writing the file fail.
        QDir().mkpath(uebergabe()); // a folder where the file should go
        t.Aktion("MenuHilfeUpdate")->trigger();
        QCOMPARE(t.Dialoge->Meldungen.size(), 1);
        QVERIFY(t.Dialoge->Meldungen[0].contains(uebergabe()));
        QVERIFY(desktop.Starts.isEmpty());
        // Removed here because init only removes a file of that name, not a folder.
        QDir(uebergabe()).removeRecursively();
    }

    void echtesUpdateProgrammBekommtDenDateinamen()
    {
        // A stand-in updater writes where it runs, what it was given and what it read there.
        const QString protokoll = programmOrdner() + QStringLiteral("gestartet.txt");
        // The script writes the working folder, the argument count with the first argument, and
        // the content of that file to a .neu file. It then renames the file, so the test never
        // reads a half-written log.
        dateiAnlegen(programmOrdner() + QStringLiteral("Mirtavenbuk"),
                     "#!/bin/sh\n{ pwd; echo \"$#:$1\"; cat \"$1\"; } > '" + QFile::encodeName(protokoll)
                         + ".neu'\nmv '" + QFile::encodeName(protokoll) + ".neu' '" + QFile::encodeName(protokoll)
                         + "'\n",
                     true);
        t.Aktion("MenuHilfeUpdate")->trigger();
        QVERIFY(t.Dialoge->Meldungen.isEmpty());
        // The script runs as its own process, so the test polls for up to ten seconds until the
        // log appears.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(protokoll), 10000);
        QFile f(protokoll);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray inhalt = f.readAll();
        // The script must have run in the runtime folder with one argument and read exactly the
        // bytes the window wrote, which are still in the file.
        QCOMPARE(inhalt, QFile::encodeName(laufzeit.path()) + "\n1:Brevantolin.cfg\n" + uebergabeInhalt());
    }

    void historyImEigenenBetrachter()
    {
        // The single byte \xc4 must appear as Ä, so the file is not read as UTF-8. CR LF must also
        // come out as a plain \n.
        dateiAnlegen(programmOrdner() + QStringLiteral("History.txt"), "Version 1.31\r\n- \xc4nderungen\r\n");
        t.Aktion("MenuHilfeHistory")->trigger();
        QVERIFY(t.Dialoge->Meldungen.isEmpty());
        // Found among the window's children by object name, though it is shown as a top-level
        // window of its own.
        QList<QPlainTextEdit*> fenster = t.Fenster->findChildren<QPlainTextEdit*>(QStringLiteral("HistoryFenster"));
        QCOMPARE(fenster.size(), 1);
        QCOMPARE(fenster[0]->windowTitle(), QStringLiteral("History.txt - Brevantolin"));
        QVERIFY(fenster[0]->isReadOnly());
        QVERIFY(fenster[0]->isWindow());
        QCOMPARE(fenster[0]->toPlainText(), QStringLiteral("Version 1.31\n- Änderungen\n"));
        // The second command brings the open viewer forward instead of opening another.
        t.Aktion("MenuHilfeHistory")->trigger();
        QCOMPARE(t.Fenster->findChildren<QPlainTextEdit*>(QStringLiteral("HistoryFenster")).size(), 1);
        // Once closed, the next command opens it again.
        fenster[0]->close();
        // After closing, the viewer is gone only once posted deletions have run, so they are
        // flushed before counting.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(t.Fenster->findChildren<QPlainTextEdit*>(QStringLiteral("HistoryFenster")).size(), 0);
        t.Aktion("MenuHilfeHistory")->trigger();
        QCOMPARE(t.Fenster->findChildren<QPlainTextEdit*>(QStringLiteral("HistoryFenster")).size(), 1);
    }

    // Once the viewer is active its text has the focus, as a screen reader sees it, and a caret
    // that the reading keys move; typing still changes nothing.
    void historyMitFokusUndCaret()
    {
        dateiAnlegen(programmOrdner() + QStringLiteral("History.txt"), "Version 1.31\r\n- eins\r\n- zwei\r\n");
        t.Aktion("MenuHilfeHistory")->trigger();
        auto* fenster = t.Fenster->findChild<QPlainTextEdit*>(QStringLiteral("HistoryFenster"));
        QVERIFY(fenster);
        // The offscreen platform activates no window by itself.
        QApplication::setActiveWindow(fenster);
        QVERIFY(QTest::qWaitForWindowActive(fenster));
        QCOMPARE(QApplication::focusWidget(), fenster);
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(fenster);
        QVERIFY(zugang && zugang->textInterface());
        QVERIFY(zugang->state().focused);
        // The caret starts at the beginning of the text.
        QCOMPARE(zugang->textInterface()->cursorPosition(), 0);

        const QString text = fenster->toPlainText();
        QTest::keyClick(fenster, Qt::Key_Down);
        // Down moves from the first block (0) to the second (1).
        QCOMPARE(fenster->textCursor().blockNumber(), 1);
        QTest::keyClick(fenster, Qt::Key_End, Qt::ControlModifier);
        // The text is 12+1+6+1+6+1 = 27 characters, and Ctrl+End puts the caret at 27, in the
        // empty block after the final newline.
        QCOMPARE(zugang->textInterface()->cursorPosition(), int(text.size()));
        QTest::keyClick(fenster, Qt::Key_Up);
        // From that empty last block, Up and Home reach the start of "- zwei".
        QTest::keyClick(fenster, Qt::Key_Home);
        QCOMPARE(fenster->textCursor().block().text(), QStringLiteral("- zwei"));
        QTest::keyClicks(fenster, QStringLiteral("x"));
        QTest::keyClick(fenster, Qt::Key_Delete);
        // Typing and Delete leave the text as it was.
        QCOMPARE(fenster->toPlainText(), text);
    }

    // Escape closes the viewer like every dialog of the program; the next command opens it anew.
    void historyMitEscapeSchliessen()
    {
        dateiAnlegen(programmOrdner() + QStringLiteral("History.txt"), "Version 1.31\r\n");
        t.Aktion("MenuHilfeHistory")->trigger();
        auto* fenster = t.Fenster->findChild<QPlainTextEdit*>(QStringLiteral("HistoryFenster"));
        QVERIFY(fenster);
        // The offscreen platform activates no window by itself.
        QApplication::setActiveWindow(fenster);
        QVERIFY(QTest::qWaitForWindowActive(fenster));
        QTest::keyClick(fenster, Qt::Key_Escape);
        // Escape's close also ends in a posted deletion, so it is flushed before counting.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(t.Fenster->findChildren<QPlainTextEdit*>(QStringLiteral("HistoryFenster")).isEmpty());
        t.Aktion("MenuHilfeHistory")->trigger();
        QCOMPARE(t.Fenster->findChildren<QPlainTextEdit*>(QStringLiteral("HistoryFenster")).size(), 1);
    }
};

// Creates the application the widgets need and runs each private slot in turn, with init and
// cleanup around each.
QTEST_MAIN(TestHilfe)
#include "test_hilfe.moc"
