// The result-protocol window offscreen, with the dialogs scripted.
#include "DateiGroessenGrenze.h"
#include "Fakes.h"
#include "ProtokollTesthilfen.h"
#include "ScreenReaderFakes.h"

#include "platform/RichEdit.h"
#include "platform/ZeilenListe.h"
#include "platform/rtf/Rtf.h"
#include "protocol/Protokoll.h"
#include "screenreader/DispatchSRD.h"
#include "shared/ResConst.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QStatusBar>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QtTest>

#include <sys/stat.h>

using namespace Protokoll;

namespace {
// The hand-over of a run, as the writing window makes it, with the document in folder ordner.
void RunUebergeben(TProtokollForm& f, const QString& ordner)
{
    // The fixed run that most tests build on: five keys with the times 120, 95, 210, 130 and 400
    // ms, whose sum is 955 and whose mean is 955 / 5 = 191, the figure the general information
    // later shows; the file name has no extension yet.
    f.LaufUebernehmen(ordner + QStringLiteral("/Protokoll"),
                      TastenLog(QStringLiteral("ab c\rd"), {120, 95, 210, 130, 400}),
                      {QStringLiteral("Datum: Mo, 5. Juni 2023")});
}

// The current view as a list of lines, read from the view field RichEdit2, so the tests compare
// whole views and not raw text.
QStringList Ansicht(const TProtokollForm& f) { return Zeilen(RichEdit::Text(Kind<QPlainTextEdit>(f, "RichEdit2"))); }

// A real left mouse click, so the label's own click handling runs just as it does for a user.
void Klicken(QLabel* label) { QTest::mouseClick(label, Qt::LeftButton); }

// Shows the window and makes it the active one, so its fields take the focus.
bool Aktiv(TProtokollForm& f)
{
    f.show();
    f.activateWindow();
    return QTest::qWaitForWindowActive(&f);
}

// An empty array when the file cannot be opened, so a check on a missing file fails on its content
// and does not throw.
QByteArray DateiInhalt(const QString& name)
{
    QFile d(name);
    return d.open(QIODevice::ReadOnly) ? d.readAll() : QByteArray();
}
} // namespace

// Each private slot is one Qt Test case; a slot ending in _data supplies the rows that its
// namesake reads with QFETCH and QTEST.
class TestProtokollFenster : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first case, so that the titles, questions and messages the window takes
    // from ResConst exist when the tests compare them.
    void initTestCase() { ResConst::TexteFuellen(); }

    void uebergabeUndAnsicht()
    {
        TProtokollForm f;
        // The global ProtokollForm points to the form just built, which the rest of the program
        // relies on to reach the window.
        QCOMPARE(ProtokollForm, &f);
        // Before a run is handed over, nothing counts as loaded; the check at the end shows that
        // the hand-over itself sets this state.
        QVERIFY(!f.ProtokollSchonGeladenS());
        RunUebergeben(f, QStringLiteral("/tmp/F"));
        QCOMPARE(f.windowTitle(), QStringLiteral("Protokoll - Schreibergebnis-Protokoll"));
        // The default view is keys by time, descending, so the 400 ms key, Enter followed by d,
        // comes first.
        QCOMPARE(Ansicht(f).constFirst(), QStringLiteral("\"[Eingabe]-d\"  400"));
        QVERIFY(Kind<QAction>(f, "MenuSortierenTastenMsAb")->isChecked());
        // The averages are built from the run: 955 / 5 = 191 for keys, followed by the word and
        // block lines after the handed-over date line.
        QCOMPARE(RichEdit::Text(Kind<QTextEdit>(f, "RichEdit1")),
                 QStringLiteral("Datum: Mo, 5. Juni 2023\rDurchschnitt Tasten in MS: 191\r"
                                "Durchschnitt Wörter in MS: 40\rDurchschnitt Blöcke/(10) in MS: 0"));
        QVERIFY(f.ProtokollSchonGeladenS());
    }

    // A click on a column label moves through its own cycle of views, and the menu's radio items
    // follow whichever view is current.
    void labelKlicksUndMenue()
    {
        TProtokollForm f;
        RunUebergeben(f, QStringLiteral("/tmp/F"));
        Klicken(Kind<QLabel>(f, "LabelMs")); // from keys by ms descending to the next of its cycle
        // LabelMs steps from keys by ms descending to words by ms descending, whose top line is
        // "ab" with 120.
        QCOMPARE(f.Sortieren(), sortWoMsAb);
        QCOMPARE(Ansicht(f).constFirst(), QStringLiteral("ab  120"));
        Klicken(Kind<QLabel>(f, "LabelTasten")); // not in the text cycle: its first view
        QCOMPARE(f.Sortieren(), sortTaAlAuf);
        QVERIFY(Kind<QAction>(f, "MenuSortierenTastenAlphaAuf")->isChecked());
        // The block view with the default block size holds all five keys in one block, so its
        // total is the full 955.
        Kind<QAction>(f, "MenuSortierenBloeckeMsAb")->trigger();
        QCOMPARE(f.Sortieren(), sortBlMsAb);
        QCOMPARE(Ansicht(f), QStringList{QStringLiteral("Block_1/(2):  955")});
        // The sort items are exclusive, so choosing a block view unchecks the key view that was
        // checked before.
        QVERIFY(!Kind<QAction>(f, "MenuSortierenTastenAlphaAuf")->isChecked());
    }

    // An empty optional stands for a cancelled input dialog; any text that is not a plain positive
    // number, trailing space included, sets the size to 1, a leading space is accepted, and cancel
    // keeps the previous size.
    void blockGroesse_data()
    {
        QTest::addColumn<std::optional<QString>>("antwort");
        QTest::addColumn<int>("block");
        QTest::newRow("1500 gibt 150") << std::optional<QString>(QStringLiteral("1500")) << 150;
        QTest::newRow("Buchstaben gibt 1") << std::optional<QString>(QStringLiteral("abc")) << 1;
        QTest::newRow("leer gibt 1") << std::optional<QString>(QString()) << 1;
        QTest::newRow("12 und Leerzeichen gibt 1") << std::optional<QString>(QStringLiteral("12 ")) << 1;
        QTest::newRow("-5 gibt 1") << std::optional<QString>(QStringLiteral("-5")) << 1;
        QTest::newRow("fuehrendes Leerzeichen") << std::optional<QString>(QStringLiteral(" 12")) << 12;
        QTest::newRow("Abbrechen") << std::optional<QString>() << 10;
        // Cancel changes nothing, also the largest value (a stored 1000 is cut to it).
        QTest::newRow("Abbrechen bei 1000") << std::optional<QString>() << 999;
    }

    // Checks that changing the block size updates the menu text and rebuilds the block view, while
    // the averages stay as they were.
    void blockGroesse()
    {
        QFETCH(std::optional<QString>, antwort);
        FakeDialoge d;
        d.Eingaben.enqueue(antwort);
        TProtokollForm f;
        // Only the row "Abbrechen bei 1000" starts from 1000, which the setter cuts to 999, so
        // cancel must keep 999 and not 1000.
        f.SetBlockMaxEingabeNum(QTest::currentDataTag() == QByteArrayLiteral("Abbrechen bei 1000") ? 1000 : 10);
        RunUebergeben(f, QStringLiteral("/tmp/F"));
        // The block view is switched on first, so that a new size shows up in the view at once.
        f.SetSortieren(sortBlAlAuf);
        const QStringList vorher = Ansicht(f);
        const QString durchschnitte = RichEdit::Text(Kind<QTextEdit>(f, "RichEdit1"));
        Kind<QAction>(f, "MenuSortEinstBlock")->trigger();
        QCOMPARE(d.EingabeTitel, QStringList{QStringLiteral("Eingabetasten pro Block")});
        QTEST(f.BlockMaxEingabeNum(), "block");
        QCOMPARE(Kind<QAction>(f, "MenuSortEinstBlock")->text(),
                 QStringLiteral("Eingabetasten pro Block = %1...").arg(f.BlockMaxEingabeNum()));
        QCOMPARE(RichEdit::Text(Kind<QTextEdit>(f, "RichEdit1")), durchschnitte);
        // With one key per block the first block is "ab c" up to the Enter key: 120 + 95 + 210 +
        // 130 = 555. Every other size still yields the single block seen before.
        if (f.BlockMaxEingabeNum() == 1)
            QCOMPARE(Ansicht(f), QStringList{QStringLiteral("Block_1/(1):  555")});
        else
            QCOMPARE(Ansicht(f), vorher);
    }

    // In the key view a new block size leaves the shown lines untouched, yet the block list is
    // still rebuilt, so a later switch to blocks already shows 555.
    void blockGroesseInTastenAnsicht()
    {
        FakeDialoge d;
        d.Eingaben.enqueue(QStringLiteral("1"));
        TProtokollForm f;
        RunUebergeben(f, QStringLiteral("/tmp/F"));
        const QStringList vorher = Ansicht(f);
        Kind<QAction>(f, "MenuSortEinstBlock")->trigger();
        QCOMPARE(Ansicht(f), vorher);
        QCOMPARE(f.BloeckeListe(), QStringList{QStringLiteral("Block_1/(1):  555")});
    }

    void statusZeile()
    {
        TProtokollForm f;
        // The panel is looked up inside the status bar by its object name; the check stops the
        // test cleanly if the panel is missing instead of crashing on null.
        const auto* panel = Kind<QStatusBar>(f, "StatusZeile")->findChild<QLabel*>(QStringLiteral("StatusZeilePanel"));
        QVERIFY(panel);
        // The shortcut is written in the platform's native form, so the expected text changes with
        // the platform, while Ctrl+F4 itself stays the same.
        QCOMPARE(panel->text(), QStringLiteral("Das Protokoll-Fenster schließen mit %1 oder über das Menü")
                                    .arg(QKeySequence(Qt::CTRL | Qt::Key_F4).toString(QKeySequence::NativeText)));
    }

    // nachLauf decides whether a run with unsaved changes exists, antwort is the scripted reply to
    // the question, frage is the expected question (empty means none is asked), and sichtbar is
    // the window's state after the close.
    void schliessenFragt_data()
    {
        QTest::addColumn<bool>("nachLauf");
        QTest::addColumn<int>("antwort");
        QTest::addColumn<QString>("frage");
        QTest::addColumn<bool>("sichtbar");
        QTest::newRow("im, Abbrechen bleibt offen")
            << true << int(Antwort::Abbrechen) << QStringLiteral("Änderungen im \"Protokoll\" speichern?") << true;
        QTest::newRow("im, Nein schliesst")
            << true << int(Antwort::Nein) << QStringLiteral("Änderungen im \"Protokoll\" speichern?") << false;
        // Yes leads to Save As, but no save choice is queued, so the save is cancelled and the
        // window must stay open.
        QTest::newRow("Ja mit abgebrochenem Speichern bleibt offen")
            << true << int(Antwort::Ja) << QStringLiteral("Änderungen im \"Protokoll\" speichern?") << true;
        QTest::newRow("ohne Aenderung keine Frage") << false << int(Antwort::Ja) << QString() << false;
    }

    void schliessenFragt()
    {
        QFETCH(bool, nachLauf);
        QFETCH(int, antwort);
        QFETCH(QString, frage);
        FakeDialoge d;
        // An answer is queued even for the row without a question; that row then expects the
        // question list to stay empty.
        d.Antworten.enqueue(Antwort(antwort));
        TProtokollForm f;
        if (nachLauf)
            RunUebergeben(f, QStringLiteral("/tmp/F"));
        // The window is shown first, so that isVisible tells whether the close really went
        // through.
        f.show();
        Kind<QAction>(f, "MenuProtokolldateiBeenden")->trigger();
        QCOMPARE(d.Fragen, frage.isEmpty() ? QStringList() : QStringList{frage});
        QTEST(f.isVisible(), "sichtbar");
    }

    // Saves a run, reopens it in a second window and checks that title, averages, lists and view
    // come back, along with the save state of the reopened file.
    void speichernUnterUndWiederOeffnen()
    {
        QTemporaryDir ordner;
        FakeDialoge d;
        TProtokollForm f;
        RunUebergeben(f, ordner.path());
        Kind<QLineEdit>(f, "Edit")->setText(QStringLiteral("Prüfung"));
        const QString name = ordner.filePath(QStringLiteral("lauf.PRO"));
        d.SpeichernWahlen.enqueue(DateiWahl{name, 1});
        // The run has no file of its own yet, so the plain save action goes through the Save As
        // dialog, which is recorded once.
        Kind<QAction>(f, "MenuProtokolldateiSpeichern")->trigger(); // no file of its own yet: save as first
        QCOMPARE(d.SpeichernAufrufe.size(), 1);
        QCOMPARE(d.SpeichernAufrufe.at(0).Titel, QStringLiteral("Protokoll-Datei speichern unter"));
        // The dialog is offered the run's name with the ".PRO" extension of filter 1 added.
        QCOMPARE(d.SpeichernAufrufe.at(0).DateiName, ordner.path() + QStringLiteral("/Protokoll.PRO"));
        QCOMPARE(d.SpeichernAufrufe.at(0).FilterIndex, 1);
        // A successful save clears the changed state, so Save is disabled and Save As is no longer
        // forced.
        QVERIFY(!Kind<QAction>(f, "MenuProtokolldateiSpeichern")->isEnabled());
        QVERIFY(!f.SpeichernUnterS);
        QCOMPARE(f.windowTitle(), QStringLiteral("lauf.PRO - Schreibergebnis-Protokoll"));
        // The literal is split so that the hex escape ends after 03; written as one literal, the B
        // would join the escape.
        QVERIFY(DateiInhalt(name).startsWith("\x03"
                                             "BV1"));

        TProtokollForm g;
        g.SetSortieren(sortTaUnv);
        d.OeffnenWahlen.enqueue(DateiWahl{name, 1});
        g.MenuProtokolldateiOeffnenClick(Kind<QAction>(g, "MenuProtokolldateiOeffnen"));
        QCOMPARE(d.OeffnenAufrufe.constLast().Titel, QStringLiteral("Protokoll-Datei öffnen"));
        QVERIFY(g.ProtokollGeladenS);
        QVERIFY(!g.SpeichernUnterS);
        QVERIFY(!Kind<QAction>(g, "MenuProtokolldateiSpeichern")->isEnabled());
        QCOMPARE(Kind<QLineEdit>(g, "Edit")->text(), QStringLiteral("Prüfung"));
        QCOMPARE(RichEdit::Text(Kind<QTextEdit>(g, "RichEdit1")), RichEdit::Text(Kind<QTextEdit>(f, "RichEdit1")));
        QCOMPARE(g.TastenListe(), f.TastenListe());
        QCOMPARE(g.WoerterListe(), f.WoerterListe());
        QCOMPARE(Ansicht(g), f.TastenListe()); // the view it had is rebuilt
        // The format of a file loaded as ".PRO" with filter 1 is 1, the same number the save used.
        QCOMPARE(g.SpeicherFormat(), 1);

        // Closing without changes asks nothing; after a change the question says "in".
        Kind<QLineEdit>(g, "Edit")->setText(QStringLiteral("Neu"));
        QVERIFY(Kind<QAction>(g, "MenuProtokolldateiSpeichern")->isEnabled());
        d.Antworten.enqueue(Antwort::Abbrechen);
        g.show();
        g.close();
        // With a file of its own, the question names that file with "in"; after a bare run it said
        // "im \"Protokoll\"".
        QCOMPARE(d.Fragen, QStringList{QStringLiteral("Änderungen in \"lauf.PRO\" speichern?")});
    }

    // The unsaved-run question comes only after a file has been picked; a cancelled dialog asks
    // nothing, and only the answer No, or a completed save, lets the load go on.
    void oeffnenFragtNachDerWahl_data()
    {
        QTest::addColumn<bool>("dateiGewaehlt");
        QTest::addColumn<QList<Antwort>>("antworten");
        QTest::addColumn<bool>("geladen");
        QTest::newRow("Dialog abgebrochen") << false << QList<Antwort>{} << false;
        QTest::newRow("Abbrechen") << true << QList<Antwort>{Antwort::Abbrechen} << false;
        QTest::newRow("Ja, Speichern unter abgebrochen") << true << QList<Antwort>{Antwort::Ja} << false;
        QTest::newRow("Nein") << true << QList<Antwort>{Antwort::Nein} << true;
    }

    void oeffnenFragtNachDerWahl()
    {
        QFETCH(bool, dateiGewaehlt);
        QFETCH(QList<Antwort>, antworten);
        QFETCH(bool, geladen);
        QTemporaryDir ordner;
        // A plain text file whose first line is the title; loading it gives that title, no key
        // list and format 3.
        const QString name = ordner.filePath(QStringLiteral("anderes.txt"));
        QFile datei(name);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write("Anderer Titel\r\n");
        datei.close();
        FakeDialoge d;
        // append adds the whole scripted list; an empty list means no answer is queued at all.
        d.Antworten.append(antworten);
        TProtokollForm f;
        RunUebergeben(f, ordner.path());
        if (dateiGewaehlt)
            d.OeffnenWahlen.enqueue(DateiWahl{name, 1});
        f.MenuProtokolldateiOeffnenClick(Kind<QAction>(f, "MenuProtokolldateiOeffnen"));
        // The open dialog starts in the folder of the current run, with a trailing slash and no
        // file name.
        QCOMPARE(d.OeffnenAufrufe.at(0).DateiName, ordner.path() + QLatin1Char('/'));
        // One question per queued answer: none when the dialog was cancelled, otherwise exactly
        // one.
        QCOMPARE(d.Fragen.size(), antworten.size());
        QCOMPARE(f.ProtokollGeladenS, geladen);
        QCOMPARE(Kind<QLineEdit>(f, "Edit")->text(), geladen ? QStringLiteral("Anderer Titel") : QString());
        QCOMPARE(f.TastenListe().isEmpty(), geladen);
        // When nothing was loaded, the name of the handed-over run stays in place, still without
        // an extension.
        QCOMPARE(f.FileName(), geladen ? name : ordner.path() + QStringLiteral("/Protokoll"));
        QCOMPARE(f.SpeicherFormat(), geladen ? 3 : 1);
    }

    // Each row names a file that cannot be read: missing, a FIFO, a device, or text in an encoding
    // that does not decode. After each, the window must still show the run exactly as before.
    void fehlgeschlagenesLadenAendertNichts_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::newRow("fehlt") << QStringLiteral("/nonexistent/weg.PRO");
        QTest::newRow("benannte Pipe") << QStringLiteral("pipe.PRO"); // would block for ever when opened
        QTest::newRow("Geraet") << QStringLiteral("/dev/zero");
        // Bytes the file's encoding cannot decode: nothing half-read reaches the window.
        QTest::newRow("UTF-8 mit ungueltigem Byte")
            << QStringLiteral(BREVANTOLIN_TESTDATA "/textdateien/utf8-marke-ungueltig.txt");
        QTest::newRow("UTF-16 mit ungerader Laenge")
            << QStringLiteral(BREVANTOLIN_TESTDATA "/textdateien/utf16-ungerade.txt");
    }
    void fehlgeschlagenesLadenAendertNichts()
    {
        QFETCH(QString, datei);
        QTemporaryDir ordner;
        // Absolute rows are used as they stand; a relative row becomes a FIFO in the temporary
        // folder, created with mkfifo and mode 0600, and the check requires mkfifo to return 0.
        const QString fehlt = datei.startsWith(QLatin1Char('/')) ? datei : ordner.filePath(datei);
        if (!datei.startsWith(QLatin1Char('/')))
            QCOMPARE(::mkfifo(QFile::encodeName(fehlt).constData(), 0600), 0);
        FakeDialoge d;
        TProtokollForm f;
        RunUebergeben(f, QStringLiteral("/tmp/F"));
        const QStringList tasten = f.TastenListe();
        d.OeffnenWahlen.enqueue(DateiWahl{fehlt, 1});
        // No answers the unsaved-run question, so the load is really tried and its failure is what
        // gets checked.
        d.Antworten.enqueue(Antwort::Nein);
        // A null sender is accepted; the handler does not need the triggering action.
        f.MenuProtokolldateiOeffnenClick(nullptr);
        QCOMPARE(d.Meldungen,
                 QStringList{QStringLiteral("Es trat ein Fehler beim Laden der Datei \"%1\" auf!").arg(fehlt)});
        // The error is shown once, as an information box, and not as a question.
        QCOMPARE(d.MeldungsArten, QList<MeldungsArt>{MeldungsArt::Information});
        QVERIFY(!f.ProtokollGeladenS);
        QCOMPARE(f.FileName(), QStringLiteral("/tmp/F/Protokoll"));
        QCOMPARE(f.TastenListe(), tasten);
        // The run still has no file of its own, so the next save must still go through Save As.
        QVERIFY(f.SpeichernUnterS);
        QCOMPARE(f.SpeicherFormat(), 1);
    }

    void abgeschnittenesRtfAendertNichts_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<bool>("geladen");
        // A complete RTF document made from one title line; cutting it just before its last
        // closing brace gives the broken copy.
        const QByteArray ganz = TextZuRtf(QStringLiteral("Anderer Titel\r\n"), nullptr);
        QTest::newRow("ganz") << ganz << true;
        // As a failed save or copy leaves it: the document's last brace is missing.
        QTest::newRow("ohne letzte Klammer") << ganz.left(ganz.lastIndexOf('}')) << false;
    }
    void abgeschnittenesRtfAendertNichts()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(bool, geladen);
        QTemporaryDir ordner;
        const QString name = ordner.filePath(QStringLiteral("lauf.rtf"));
        QFile datei(name);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        // Checks that every byte was written, since a short write would test a different
        // truncation.
        QCOMPARE(datei.write(rtf), rtf.size());
        datei.close();
        FakeDialoge d;
        TProtokollForm f;
        RunUebergeben(f, ordner.path());
        const QStringList tasten = f.TastenListe();
        d.OeffnenWahlen.enqueue(DateiWahl{name, 1});
        d.Antworten.enqueue(Antwort::Nein);
        f.MenuProtokolldateiOeffnenClick(nullptr);
        QCOMPARE(f.ProtokollGeladenS, geladen);
        QCOMPARE(d.Meldungen,
                 geladen
                     ? QStringList()
                     : QStringList{QStringLiteral("Es trat ein Fehler beim Laden der Datei \"%1\" auf!").arg(name)});
        QCOMPARE(Kind<QLineEdit>(f, "Edit")->text(), geladen ? QStringLiteral("Anderer Titel") : QString());
        QCOMPARE(f.TastenListe(), geladen ? QStringList() : tasten);
        QCOMPARE(f.FileName(), geladen ? name : ordner.filePath(QStringLiteral("Protokoll")));
        // An RTF file that loads gives format 2; a failed one leaves format 1 from the run.
        QCOMPARE(f.SpeicherFormat(), geladen ? 2 : 1);
    }

    // Closing with unsaved changes and answering Yes leads to Save As into a folder that does not
    // exist; the failure must keep the window open and the changes marked unsaved.
    void fehlgeschlagenesSpeichernBleibtUngespeichert()
    {
        FakeDialoge d;
        TProtokollForm f;
        RunUebergeben(f, QStringLiteral("/tmp/F"));
        const QString fehlt = QStringLiteral("/nonexistent/weg.PRO");
        d.SpeichernWahlen.enqueue(DateiWahl{fehlt, 1});
        d.Antworten.enqueue(Antwort::Ja);
        f.show();
        f.close();
        QCOMPARE(d.Meldungen,
                 QStringList{QStringLiteral("Es trat ein Fehler beim Speichern der Datei \"%1\" auf!").arg(fehlt)});
        QCOMPARE(d.MeldungsArten, QList<MeldungsArt>{MeldungsArt::Information});
        // The close is refused because the save failed, so the unsaved changes are not lost.
        QVERIFY(f.isVisible());
        QVERIFY(Kind<QAction>(f, "MenuProtokolldateiSpeichern")->isEnabled());
    }

    void vollerDatentraegerLaesstDateiStehen()
    {
        // Saving over a protocol on a full disk: the error box, the old file whole, the
        // changes still unsaved.
        QTemporaryDir ordner;
        FakeDialoge d;
        TProtokollForm f;
        RunUebergeben(f, ordner.path());
        const QString name = ordner.filePath(QStringLiteral("voll.PRO"));
        d.SpeichernWahlen.enqueue(DateiWahl{name, 1});
        // The first save goes through Save As and creates voll.PRO at full size.
        Kind<QAction>(f, "MenuProtokolldateiSpeichern")->trigger();
        const QByteArray vorher = DateiInhalt(name);
        // The old file must be larger than the 64-byte limit, so that a second save cannot fit and
        // really fails.
        QVERIFY(vorher.size() > 64);
        // A title change makes the protocol unsaved again, so that Save writes without a dialog.
        Kind<QLineEdit>(f, "Edit")->setText(QStringLiteral("Neuer Titel"));
        {
            // The limit lives only in this block and is lifted when grenze goes out of scope,
            // before the checks below read the file. The test is skipped where the limit cannot be
            // set.
            DateiGroessenGrenze grenze(64);
            if (!grenze.Gesetzt())
                QSKIP("no file-size limit can be set here");
            Kind<QAction>(f, "MenuProtokolldateiSpeichern")->trigger();
        }
        QCOMPARE(d.Meldungen,
                 QStringList{QStringLiteral("Es trat ein Fehler beim Speichern der Datei \"%1\" auf!").arg(name)});
        QCOMPARE(d.MeldungsArten, QList<MeldungsArt>{MeldungsArt::Information});
        // The failed save leaves the previous content byte for byte.
        QCOMPARE(DateiInhalt(name), vorher);
        QVERIFY(Kind<QAction>(f, "MenuProtokolldateiSpeichern")->isEnabled());
        // Only the target file remains, so the failed save left no temporary or partly written
        // file in the folder.
        QCOMPARE(QDir(ordner.path()).entryList(QDir::Files), QStringList{QStringLiteral("voll.PRO")});
    }

    void titelMitZeilenumbruchBleibtEineZeile()
    {
        // A title pasted with line breaks stays one line: saved and opened again, the title
        // and the general information are what they were.
        QTemporaryDir ordner;
        FakeDialoge d;
        TProtokollForm f;
        RunUebergeben(f, ordner.path());
        auto* titel = Kind<QLineEdit>(f, "Edit");
        titel->clear();
        // Each line-break character of the pasted text becomes a space: CR LF turns into two
        // spaces, LF into one, and U+2029 into one.
        titel->insert(QStringLiteral("Lauf\r\nzwei\nC:\\evil\u2029x"));
        QCOMPARE(titel->text(), QStringLiteral("Lauf  zwei C:\\evil x"));
        const QString infos = RichEdit::Text(Kind<QTextEdit>(f, "RichEdit1"));
        const QString name = ordner.filePath(QStringLiteral("titel.PRO"));
        d.SpeichernWahlen.enqueue(DateiWahl{name, 1});
        // Save As is used so that the file is written, and then read back into a fresh window.
        Kind<QAction>(f, "MenuProtokolldateiSpeichernUnter")->trigger();
        TProtokollForm g;
        d.OeffnenWahlen.enqueue(DateiWahl{name, 1});
        g.MenuProtokolldateiOeffnenClick(nullptr);
        // The title comes back as one line and the general information is unchanged, so the breaks
        // did not split the saved lines.
        QCOMPARE(Kind<QLineEdit>(g, "Edit")->text(), QStringLiteral("Lauf  zwei C:\\evil x"));
        QCOMPARE(RichEdit::Text(Kind<QTextEdit>(g, "RichEdit1")), infos);
    }

    void exportFormatBleibt()
    {
        // The file type chosen in the dialog is the save format of every later save.
        QTemporaryDir ordner;
        FakeDialoge d;
        TProtokollForm f;
        RunUebergeben(f, ordner.path());
        const QString name = ordner.filePath(QStringLiteral("export.txt"));
        // Filter 4 writes UTF-16 little-endian text with a byte-order mark; that choice must also
        // hold for the later plain save.
        d.SpeichernWahlen.enqueue(DateiWahl{name, 4});
        Kind<QAction>(f, "MenuProtokolldateiSpeichernUnter")->trigger();
        QVERIFY(DateiInhalt(name).startsWith("\xFF\xFE"));
        Kind<QLineEdit>(f, "Edit")->setText(QStringLiteral("x"));
        Kind<QAction>(f, "MenuProtokolldateiSpeichern")->trigger();
        // The second save used no dialog, so only the first Save As call was recorded.
        QCOMPARE(d.SpeichernAufrufe.size(), 1);
        // The length 8 is given explicitly because the expected bytes contain NULs, at which a
        // plain C-string literal would end: BOM, then "x", CR and LF as 16-bit units.
        QVERIFY(DateiInhalt(name).startsWith(QByteArray("\xFF\xFEx\0\r\0\n\0", 8)));
    }

    // The Edit commands of the main menu follow the focused field, while a popup's items follow
    // their own field.
    void befehleFolgenDemFeld()
    {
        TProtokollForm f;
        RunUebergeben(f, QStringLiteral("/tmp/F"));
        QVERIFY(Aktiv(f));
        Kind<QLineEdit>(f, "Edit")->setText(QStringLiteral("Titel"));
        Kind<QLineEdit>(f, "Edit")->setFocus();
        QVERIFY(Kind<QLineEdit>(f, "Edit")->hasFocus());
        // Search is never offered in the title field, even when it holds text.
        QVERIFY(!Kind<QAction>(f, "MenuBearbeitenSuchen")->isEnabled()); // never in the title
        QVERIFY(Kind<QAction>(f, "MenuBearbeitenAllesMarkieren")->isEnabled());
        QVERIFY(!Kind<QAction>(f, "MenuBearbeitenTabellenform")->isEnabled());
        Kind<QLineEdit>(f, "Edit")->clear();
        // Select All in the main menu and in the title's popup both need text, so an empty title
        // disables them.
        QVERIFY(!Kind<QAction>(f, "MenuBearbeitenAllesMarkieren")->isEnabled());
        QVERIFY(!Kind<QAction>(f, "EditPopupAllesMarkieren")->isEnabled());

        Kind<QPlainTextEdit>(f, "RichEdit2")->setFocus();
        QVERIFY(Kind<QAction>(f, "MenuBearbeitenSuchen")->isEnabled());
        // Search again stays off until a search has been made.
        QVERIFY(!Kind<QAction>(f, "MenuBearbeitenWeitersuchen")->isEnabled());
        QVERIFY(Kind<QAction>(f, "MenuBearbeitenTabellenform")->isEnabled());
        QVERIFY(Kind<QAction>(f, "Re2PopupTabellenform")->isEnabled());
        // Copy needs a selection; Select All in the view creates one and enables both the main and
        // the popup Copy.
        QVERIFY(!Kind<QAction>(f, "MenuBearbeitenKopieren")->isEnabled());
        Kind<QAction>(f, "MenuBearbeitenAllesMarkieren")->trigger();
        QVERIFY(Kind<QAction>(f, "MenuBearbeitenKopieren")->isEnabled());
        QVERIFY(Kind<QAction>(f, "Re2PopupKopieren")->isEnabled());
        // The general information has no selection of its own, so its popup Copy stays off.
        QVERIFY(!Kind<QAction>(f, "Re1PopupKopieren")->isEnabled());

        // The general information: its popup focuses it first.
        emit Kind<QTextEdit>(f, "RichEdit1")->customContextMenuRequested(QPoint(5, 5));
        QVERIFY(Kind<QTextEdit>(f, "RichEdit1")->hasFocus());
        QVERIFY(!Kind<QAction>(f, "MenuBearbeitenKopieren")->isEnabled()); // the main item follows the focused field
        QVERIFY(Kind<QAction>(f, "Re2PopupKopieren")->isEnabled());        // a popup item follows its own field
        QVERIFY(!Kind<QAction>(f, "MenuBearbeitenTabellenform")->isEnabled());
        // The popup is closed, so that it does not outlive the test.
        f.findChild<QMenu*>(QStringLiteral("Re1Popup"))->close();
    }

    void tabelleInDieZwischenablage()
    {
        TProtokollForm f;
        RunUebergeben(f, QStringLiteral("/tmp/F"));
        QVERIFY(Aktiv(f));
        // Known text goes to the clipboard first, so that a copy which did not happen cannot pass.
        QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
        Kind<QPlainTextEdit>(f, "RichEdit2")->setFocus();
        Kind<QAction>(f, "MenuBearbeitenTabellenform")->trigger();
        const QMimeData* daten = QGuiApplication::clipboard()->mimeData();
        // Only plain text is put on the clipboard, with no rich-text format.
        QCOMPARE(daten->formats(), QStringList{QStringLiteral("text/plain")});
        const QStringList zeilen = daten->text().split(QLatin1Char('\n'));
        // One line per key, with columns separated by tabs and in the order of the view: the 400
        // ms Enter/d key first, the 95 ms key last.
        QCOMPARE(zeilen.size(), 5);
        QCOMPARE(zeilen.at(0), QStringLiteral("[Eingabe]\td\t400"));
        QCOMPARE(zeilen.at(4), QStringLiteral("b\t[Leer]\t95"));
    }

    // A view longer than one portion fills from the event loop; the commands that take the
    // whole view (table, select all) get all of it also while it fills, and a new view drops
    // the rest of the old one.
    void langeAnsichtFuelltNach()
    {
        QString tasten;
        // Just over one portion of keys, cycling through a to z, so the view cannot be filled in
        // one go.
        for (qsizetype i = 0; i <= TZeilenListe::PortionZeilen + 50; ++i)
            tasten += QChar(char16_t(u'a' + i % 26));
        TProtokollForm f;
        // No times and no general information; only the length of the view matters here.
        f.LaufUebernehmen(QStringLiteral("/tmp/F/lang"), TastenLog(tasten, {}), {});
        QVERIFY(Aktiv(f));
        auto* liste = Kind<QPlainTextEdit>(f, "RichEdit2");
        const auto* fuellung = f.findChild<TZeilenListe*>();
        const qsizetype n = f.TastenListe().size();
        f.SetSortieren(sortTaUnv);
        // Right after the view is set only the first portion is in the field; the rest is added
        // from the event loop.
        QVERIFY(!fuellung->Vollstaendig());
        liste->setFocus();
        Kind<QAction>(f, "MenuBearbeitenTabellenform")->trigger();
        // The table command completes the fill first, so the clipboard holds every line: newlines
        // + 1 = n.
        QVERIFY(fuellung->Vollstaendig());
        QCOMPARE(QGuiApplication::clipboard()->text().count(QLatin1Char('\n')) + 1, n);

        // Setting the view again restarts the fill, so Select All also meets a half-filled view.
        f.SetSortieren(sortTaUnv);
        Kind<QAction>(f, "MenuBearbeitenAllesMarkieren")->trigger();
        // QTextDocument counts a final paragraph separator, so characterCount() - 1 is the end of
        // the text: the selection covers everything.
        QCOMPARE(liste->textCursor().selectionEnd(), liste->document()->characterCount() - 1);
        QCOMPARE(Ansicht(f), f.TastenListe());

        // The new view starts a fill of its own; switching again at once must drop it, and
        // QTRY_VERIFY lets the event loop run until the fill ends.
        f.SetSortieren(sortTaAlAuf);
        QVERIFY(!fuellung->Vollstaendig());
        f.SetSortieren(sortWoAlAuf);
        QTRY_VERIFY(fuellung->Vollstaendig());
        ProtokollListen listen;
        listen.Tasten = f.TastenListe();
        listen.Woerter = f.WoerterListe();
        // The final view must equal a fresh build for the words view, with no lines left over from
        // the dropped key view.
        QCOMPARE(Ansicht(f), AnsichtBilden(listen, sortWoAlAuf, ProtokollCollator()));
    }

    void druckenOhneDrucker()
    {
        FakeDialoge d;
        // With no printer there is only the message, and the print dialog is never opened.
        d.DruckerDa = false;
        TProtokollForm f;
        Kind<QAction>(f, "MenuProtokolldateiDrucken")->trigger();
        QCOMPARE(d.Meldungen, QStringList{QStringLiteral("Es ist kein Drucker installiert!")});
        QCOMPARE(d.DruckAufrufe, 0);
    }

    void druckenZeigtDieAnsicht()
    {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext is not installed");
        QTemporaryDir ordner;
        FakeDialoge d;
        // The fake print goes into this PDF, which pdftotext then reads back as text.
        d.DruckPdf = ordner.filePath(QStringLiteral("druck.pdf"));
        TProtokollForm f;
        RunUebergeben(f, ordner.path());
        f.SetSortieren(sortWoAlAuf);
        Kind<QAction>(f, "MenuProtokolldateiDrucken")->trigger();
        QCOMPARE(d.DruckAufrufe, 1);
        QProcess p;
        // "-layout" keeps the columns on one line, so the word and its time are found with
        // whitespace between them.
        p.start(pdftotext, {QStringLiteral("-layout"), d.DruckPdf, QStringLiteral("-")});
        QVERIFY(p.waitForFinished());
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY2(text.contains(QStringLiteral("Durchschnitt Tasten in MS: 191")), qPrintable(text));
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("ab\\s+120"))), qPrintable(text));
        // Only the current words view is printed, not the key list.
        QVERIFY(!text.contains(QStringLiteral("[Eingabe]-d")));

        // A save right after the printout writes the key list again.
        const QString name = ordner.filePath(QStringLiteral("nach.TXT"));
        d.SpeichernWahlen.enqueue(DateiWahl{name, 3});
        Kind<QAction>(f, "MenuProtokolldateiSpeichernUnter")->trigger();
        // Filter 3 writes text, and it contains the key line, so printing did not replace the list
        // that a save writes.
        QVERIFY(DateiInhalt(name).contains("\"[Eingabe]-d\"  400"));
    }

    // Opening on behalf of the correction window shows the open dialog once. With nothing chosen,
    // nothing loads, the focus stays where it was, and the flag is set for later.
    void oeffnenDurchDasKorrekturFenster()
    {
        FakeDialoge d;
        TProtokollForm f;
        QVERIFY(Aktiv(f));
        Kind<QLineEdit>(f, "Edit")->setFocus();
        f.OeffnenOhneFokus();
        QVERIFY(f.ProtokollFocusSetzenS);
        QVERIFY(!f.ProtokollGeladenS);
        QVERIFY(Kind<QLineEdit>(f, "Edit")->hasFocus());
        QCOMPARE(d.OeffnenAufrufe.size(), 1);
    }

    void zeigenFuerAuswertung()
    {
        TProtokollForm f;
        RunUebergeben(f, QStringLiteral("/tmp/F"));
        // An empty line and then the evaluation heading, whose position becomes the point the
        // cursor is set to.
        RichEdit::ZeileAnhaengen(Kind<QTextEdit>(f, "RichEdit1"), QString());
        RichEdit::ZeileAnhaengen(Kind<QTextEdit>(f, "RichEdit1"), QStringLiteral("  AUSWERTUNG:"));
        // The flag is set before showing, because the focus and the cursor are placed when the
        // window appears.
        f.ProtokollFocusRe1S = true;
        QVERIFY(Aktiv(f));
        QVERIFY(Kind<QTextEdit>(f, "RichEdit1")->hasFocus());
        QCOMPARE(Kind<QTextEdit>(f, "RichEdit1")->textCursor().position(), f.AuswertungSelStart());
        // The heading follows other lines, so its start is above 0, which sets it apart from the
        // reset checked at the end.
        QVERIFY(f.AuswertungSelStart() > 0);
        f.hide();
        f.ProtokollFocusRe1S = false;
        // Shown again without the flag, the focus goes to the view and the cursor in the general
        // information goes back to 0.
        f.show();
        QCOMPARE(f.focusWidget(), Kind<QPlainTextEdit>(f, "RichEdit2"));
        QCOMPARE(Kind<QTextEdit>(f, "RichEdit1")->textCursor().position(), 0);
    }

    void ansagen()
    {
        // The fake window search reports a running JAWS and FakeJaws records what is spoken; the
        // screen reader is loaded before any window exists.
        FakeFensterSuche fenster;
        fenster.JawsStarten();
        FakeJaws jaws;
        ScreenReader().Load();
        {
            // The inner scope destroys the window before the screen reader is unloaded.
            TProtokollForm f;
            RunUebergeben(f, QStringLiteral("/tmp/F"));
            jaws->Gesprochen.clear();
            QVERIFY(Aktiv(f)); // after a run the view has the focus
            // The announcement is the label text without its "&" mnemonic marker.
            QCOMPARE(jaws->Gesprochen, QStringList{QStringLiteral("T&asten/Wörter/Blöcke").remove(QLatin1Char('&'))});

            // A right click on the general information focuses it before its popup opens.
            jaws->Gesprochen.clear();
            emit Kind<QTextEdit>(f, "RichEdit1")->customContextMenuRequested(QPoint(5, 5));
            QCOMPARE(jaws->Gesprochen, QStringList{QStringLiteral("Allgemeine Infos")});
            f.findChild<QMenu*>(QStringLiteral("Re1Popup"))->close();

            // Typing in the title announces it again and marks the protocol as changed.
            Kind<QLineEdit>(f, "Edit")->setFocus();
            // Save is disabled by hand, so that re-enabling it proves the key press counted as a
            // change.
            Kind<QAction>(f, "MenuProtokolldateiSpeichern")->setEnabled(false);
            jaws->Gesprochen.clear();
            QTest::keyClick(Kind<QLineEdit>(f, "Edit"), Qt::Key_X);
            QCOMPARE(jaws->Gesprochen, QStringList{QStringLiteral("Titel:")});
            QVERIFY(Kind<QAction>(f, "MenuProtokolldateiSpeichern")->isEnabled());

            // A view change brings the focus to the view; once there, it announces nothing more.
            jaws->Gesprochen.clear();
            // The first view change moves the focus into the view and announces it; the second
            // finds the focus already there, so exactly one announcement is recorded.
            Kind<QAction>(f, "MenuSortierenWoerterUnveraendert")->trigger();
            QVERIFY(Kind<QPlainTextEdit>(f, "RichEdit2")->hasFocus());
            Kind<QAction>(f, "MenuSortierenWoerterAlphaAuf")->trigger();
            QCOMPARE(jaws->Gesprochen, QStringList{QStringLiteral("Tasten/Wörter/Blöcke")});
        }
        // The screen reader is unloaded and the COM state shut down, so that later tests start
        // without it.
        ScreenReader().Unload();
        ComZustand::AllesBeenden();
    }

    // Read-only fields beep once for each key that would edit text, and stay silent for moving and
    // copying.
    void nurLesbareFelderPiepen_data()
    {
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("modifikatoren");
        QTest::addColumn<int>("pieps");
        QTest::newRow("Buchstabe") << int(Qt::Key_X) << int(Qt::NoModifier) << 1;
        QTest::newRow("Leertaste") << int(Qt::Key_Space) << int(Qt::NoModifier) << 1;
        QTest::newRow("Eingabetaste") << int(Qt::Key_Return) << int(Qt::NoModifier) << 1;
        QTest::newRow("Ruecktaste") << int(Qt::Key_Backspace) << int(Qt::NoModifier) << 1;
        QTest::newRow("Pfeiltaste") << int(Qt::Key_Down) << int(Qt::NoModifier) << 0;
        QTest::newRow("Strg+C") << int(Qt::Key_C) << int(Qt::ControlModifier) << 0;
    }

    void nurLesbareFelderPiepen()
    {
        QFETCH(int, taste);
        QFETCH(int, modifikatoren);
        QFETCH(int, pieps);
        FakeKlang klang;
        TProtokollForm f;
        RunUebergeben(f, QStringLiteral("/tmp/F"));
        const QString vorher = RichEdit::Text(Kind<QPlainTextEdit>(f, "RichEdit2"));
        // Each key goes to both read-only fields, so the expected beep count is doubled.
        for (QWidget* feld : {Kind<QWidget>(f, "RichEdit1"), Kind<QWidget>(f, "RichEdit2")})
            QTest::keyClick(feld, Qt::Key(taste), Qt::KeyboardModifiers(modifikatoren));
        QCOMPARE(klang.Pieps, 2 * pieps);
        // The view's text is unchanged, whatever key was sent.
        QCOMPARE(RichEdit::Text(Kind<QPlainTextEdit>(f, "RichEdit2")), vorher);
    }

    void langerTitelBleibtGanz()
    {
        // A loaded title longer than the 255 characters one may type is kept whole, so a save
        // writes it back uncut; typing is limited to 255 characters.
        QTemporaryDir ordner;
        // A title of 300 characters, written as Latin-1 with CR LF, longer than the 255 that
        // typing allows.
        const QString titel(300, QLatin1Char('t'));
        const QString name = ordner.filePath(QStringLiteral("lang.txt"));
        QFile datei(name);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write(titel.toLatin1() + "\r\n");
        datei.close();
        FakeDialoge d;
        TProtokollForm f;
        d.OeffnenWahlen.enqueue(DateiWahl{name, 1});
        f.MenuProtokolldateiOeffnenClick(nullptr);
        QCOMPARE(Kind<QLineEdit>(f, "Edit")->text(), titel);
        QTest::keyClicks(Kind<QLineEdit>(f, "Edit"), QStringLiteral("xy"));
        // Typing into the overlong title adds nothing, yet the loaded title is not cut.
        QCOMPARE(Kind<QLineEdit>(f, "Edit")->text(), titel);

        Kind<QLineEdit>(f, "Edit")->clear();
        QTest::keyClicks(Kind<QLineEdit>(f, "Edit"), QString(254, QLatin1Char('a')));
        QTest::keyClicks(Kind<QLineEdit>(f, "Edit"), QStringLiteral("bc"));
        // 254 characters leave room for one more, so only "b" of "bc" fits: 255 in all.
        QCOMPARE(Kind<QLineEdit>(f, "Edit")->text(), QString(254, QLatin1Char('a')) + QLatin1Char('b'));
        Kind<QLineEdit>(f, "Edit")->setText(QStringLiteral("ab"));
        Kind<QLineEdit>(f, "Edit")->setCursorPosition(1);
        // Inserting 300 z between "a" and "b" keeps only what fits: 1 + 253 + 1 = 255.
        Kind<QLineEdit>(f, "Edit")->insert(QString(300, QLatin1Char('z')));
        QCOMPARE(Kind<QLineEdit>(f, "Edit")->text(),
                 QLatin1Char('a') + QString(253, QLatin1Char('z')) + QLatin1Char('b'));
    }

    void tempDateiWirdGeloescht()
    {
        // The name is kept outside the scope, so it can be checked after the form is destroyed.
        QString name;
        {
            TProtokollForm f;
            name = f.TempFileName();
            QVERIFY(QFileInfo::exists(name));
            // The temporary file exists as long as the form does, and its name starts with "BV1".
            QVERIFY(QFileInfo(name).fileName().startsWith(QStringLiteral("BV1")));
        }
        // Destroying the form removes the file.
        QVERIFY(!QFileInfo::exists(name));
    }
};

// QTEST_MAIN creates the application and runs every slot; the moc include is needed because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestProtokollFenster)
#include "test_protokollfenster.moc"
