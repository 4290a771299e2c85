// The writing window driven offscreen with key events, the scripted clock and timer, and
// scripted boxes: run states, keystroke log, limits, key handling and paste protection.
#include "Fakes.h"
#include "platform/RichEdit.h"
#include "shared/DatumsNamen.h"
#include "shared/ResConst.h"
#include "writing/Haupt.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QTextEdit>
#include <QtTest>

class TestHaupt : public QObject {
    Q_OBJECT

    FakeDialoge* dialoge = nullptr;
    FakeKlang* klang = nullptr;
    FakeUhr* uhr = nullptr;
    TForm1* fenster = nullptr;

    QTextEdit* editor() const { return fenster->findChild<QTextEdit*>(QStringLiteral("RichEdit")); }
    QAction* aktion(const char* name) const { return fenster->findChild<QAction*>(QString::fromLatin1(name)); }
    QMenu* menue(const char* name) const { return fenster->findChild<QMenu*>(QString::fromLatin1(name)); }
    FakeZeitgeber* timer() const { return FakeZeitgeber::Letzter; }
    QString text() const { return RichEdit::Text(editor()); }

    // Each key after the given pause on the scripted clock.
    void tippen(const QString& s, std::uint32_t pause = 100)
    {
        for (const QChar c : s) {
            uhr->Weiter(pause);
            if (c == QLatin1Char('\r'))
                QTest::keyClick(editor(), Qt::Key_Return);
            else if (c == QLatin1Char('\t'))
                QTest::keyClick(editor(), Qt::Key_Tab);
            else if (c == QChar(8))
                QTest::keyClick(editor(), Qt::Key_Backspace);
            else if (c == QChar(27))
                QTest::keyClick(editor(), Qt::Key_Escape);
            else
                QTest::keyClicks(editor(), QString(c));
        }
    }
    void taste(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(fenster, k, m); }
    void beginnen() { taste(Qt::Key_N, Qt::ControlModifier); }
    void beenden() { taste(Qt::Key_B, Qt::ControlModifier); }

private slots:
    void initTestCase()
    {
        ResConst::TexteFuellen();
        DatumsNamen::Laden(QLocale(QLocale::German, QLocale::Germany));
        DatumsNamen::TrimShortDayNameDots();
        DatumsNamen::ApplyAustrianMonthNames();
        FakeZeitgeber::Installieren();
    }
    void init()
    {
        dialoge = new FakeDialoge;
        klang = new FakeKlang;
        uhr = new FakeUhr;
        QGuiApplication::clipboard()->clear();
        fenster = new TForm1;
        fenster->show();
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster));
        editor()->setFocus();
    }
    void cleanup()
    {
        // Leaving without questions: the text counts as saved.
        editor()->document()->setModified(false);
        delete fenster;
        delete uhr;
        delete klang;
        delete dialoge;
    }

    void ersteAnzeige()
    {
        QCOMPARE(fenster->windowTitle(), QStringLiteral("Dokument - Brevantolin V1.31"));
        QVERIFY(fenster->SpeichernUnterS);
        QVERIFY(editor()->isReadOnly());
        QCOMPARE(fenster->StatusText(0), QStringLiteral("Ze: 1 | Sp: 1"));
        QCOMPARE(fenster->StatusText(1), QStringLiteral("Schreiben neu beginnen mit ")
                                             + QKeySequence(QStringLiteral("Ctrl+N")).toString(QKeySequence::NativeText));
        QCOMPARE(fenster->StatusText(2), QStringLiteral("Zeit: 0:00"));
        QVERIFY(aktion("MenuAktionSchreibenBeginnen")->isEnabled());
        QVERIFY(!aktion("MenuAktionSchreibenBeenden")->isEnabled());
        QVERIFY(!aktion("MenuAktionSchreibProtokoll")->isEnabled());
        QVERIFY(aktion("MenuAktionVergleichen")->isEnabled());
        QVERIFY(!aktion("MenuDateiSpeichern")->isEnabled());
        // Paste is in no menu.
        QVERIFY(!menue("MenuBearbeiten")->actions().contains(aktion("MenuBearbeitenEinfuegen")));
        QVERIFY(!fenster->findChild<QMenu*>(QStringLiteral("RePopup"))->actions().contains(aktion("RePopupEinfuegen")));
        // The window takes the size of the work area.
        QCOMPARE(fenster->frameGeometry().size(), fenster->screen()->availableGeometry().size());
    }

    void menueBaum_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("beschriftung");
        QTest::addColumn<QString>("kuerzel");
        QTest::newRow("1") << "MenuDateiSpeichernUnter" << "Speichern &unter..." << "Ctrl+U";
        QTest::newRow("2") << "MenuDateiBeenden" << "&Beenden" << "Alt+F4";
        QTest::newRow("3") << "MenuBearbeitenWeiterersetzen" << "Weiterersetzen" << "F10";
        QTest::newRow("4") << "MenuBearbeitenLoeschen" << "&Löschen" << "";
        QTest::newRow("5") << "MenuAktionSchreibProtokoll" << "Schreibergebnis-&Protokoll..." << "Ctrl+E";
        QTest::newRow("6") << "MenuAktionVergleichen" << "Text &korrigieren..." << "Ctrl+K";
        QTest::newRow("7") << "MenuEinstellungenzuruecksetzen" << "&Einstellungen zurücksetzen" << "";
        QTest::newRow("8") << "MenuHilfeMail" << "&Mail an den Programmierer..." << "";
    }
    void menueBaum()
    {
        QFETCH(QString, name);
        QAction* a = fenster->findChild<QAction*>(name);
        QVERIFY(a);
        QTEST(a->text(), "beschriftung");
        QTEST(a->shortcut().toString(QKeySequence::PortableText), "kuerzel");
        QStringList menues;
        for (const char* m : {"MenuDatei", "MenuBearbeiten", "MenuAkt", "MenuAns", "MenuEinstellungen", "MenuHilfe"})
            QVERIFY(menue(m));
        QVERIFY(fenster->findChild<QAction*>(QStringLiteral("RePopupSchriftart")));
    }

    void laufMitZweiZeichen()
    {
        beginnen();
        QVERIFY(fenster->StartS());
        QVERIFY(!editor()->isReadOnly());
        QVERIFY(!timer()->Aktiv()); // armed: the clock waits for the first character
        QVERIFY(fenster->StatusText(1).startsWith(QStringLiteral("Schreiben beenden mit ")));
        QVERIFY(!menue("MenuEinstellungen")->menuAction()->isVisible());
        QVERIFY(!menue("MenuHilfe")->menuAction()->isVisible());
        QVERIFY(!aktion("MenuAktionVergleichen")->isEnabled());
        QCOMPARE(klang->Gespielt, QStringList{QStringLiteral("Starten.wav")});

        tippen(QStringLiteral("a"), 100);
        QVERIFY(timer()->Aktiv());
        QCOMPARE(timer()->Intervall, 1000);
        tippen(QStringLiteral("b"), 180);
        QCOMPARE(timer()->Starts, 1); // a running timer is never restarted
        QCOMPARE(fenster->TastenListe(), (QStringList{QStringLiteral("\"a-b\" 181"), QStringLiteral("b")}));
        QVERIFY(aktion("MenuDateiSpeichern")->isEnabled());

        beenden();
        QVERIFY(!fenster->StartS());
        QVERIFY(!timer()->Aktiv());
        QVERIFY(editor()->isReadOnly());
        QCOMPARE(fenster->TastenListe(), QStringList{QStringLiteral("\"a-b\" 181")});
        QCOMPARE(klang->Gespielt.last(), QStringLiteral("Stop.wav"));
        QVERIFY(menue("MenuEinstellungen")->menuAction()->isVisible());
        QVERIFY(aktion("MenuAktionSchreibProtokoll")->isEnabled());
        QVERIFY(aktion("MenuDateiDrucken")->isEnabled());
        QCOMPARE(text(), QStringLiteral("ab"));
    }

    void beendenVorDemErstenZeichen()
    {
        beginnen();
        beenden();
        QVERIFY(fenster->TastenListe().isEmpty());
        QVERIFY(fenster->BeginnVonZeit().isNull());
        QCOMPARE(timer()->Starts, 0);
    }

    void escapeStartetDieUhr()
    {
        beginnen();
        tippen(QStringLiteral("\x1b"));
        QVERIFY(timer()->Aktiv());
        QVERIFY(fenster->TastenListe().isEmpty());
        tippen(QStringLiteral("x\x1by"), 50);
        QCOMPARE(fenster->TastenListe().first(), QStringLiteral("\"x-y\" 101"));
        QCOMPARE(text(), QStringLiteral("xy"));
    }

    void zeichenAusserhalbDesLaufs()
    {
        tippen(QStringLiteral("abc"));
        QVERIFY(!timer()->Aktiv());
        QVERIFY(fenster->TastenListe().isEmpty());
        QVERIFY(text().isEmpty());
    }

    void eingabeGrenze()
    {
        dialoge->Eingaben.enqueue(QStringLiteral("3"));
        aktion("MenuEinstellungenEingabetaste")->trigger();
        QCOMPARE(dialoge->EingabeTitel, QStringList{QStringLiteral("Abbruch bei Eingabetaste")});
        QCOMPARE(aktion("MenuEinstellungenEingabetaste")->text(), QStringLiteral("Abbruch bei Eingabetaste = 3..."));
        beginnen();
        tippen(QStringLiteral("a\r\rb\r"));
        QVERIFY(!fenster->StartS());
        // The third Enter is logged, but the text ends before it.
        QCOMPARE(fenster->TastenListe().size(), 4);
        QCOMPARE(fenster->TastenListe().last(), QStringLiteral("\"b-\r\" 101"));
        QCOMPARE(text(), QStringLiteral("a\r\rb"));
    }

    void zeitgrenzeEineMinute()
    {
        dialoge->Eingaben.enqueue(QStringLiteral("1"));
        aktion("MenuEinstellungenZeitintervall")->trigger();
        QCOMPARE(aktion("MenuEinstellungenZeitintervall")->text(), QStringLiteral("&Zeitintervall = 1..."));
        QCOMPARE(fenster->StatusText(2), QStringLiteral("Zeit: 1:00"));
        beginnen();
        tippen(QStringLiteral("a"));
        for (int i = 0; i < 54; ++i)
            timer()->Feuern();
        QCOMPARE(fenster->StatusText(2), QStringLiteral("Zeit: 0:06"));
        QCOMPARE(klang->Gespielt, QStringList{QStringLiteral("Starten.wav")});
        for (int i = 0; i < 6; ++i)
            timer()->Feuern();
        QCOMPARE(klang->Gespielt, (QStringList{QStringLiteral("Starten.wav"), QStringLiteral("Klick.wav"),
                                              QStringLiteral("Klick.wav"), QStringLiteral("Klick.wav"),
                                              QStringLiteral("Klick.wav"), QStringLiteral("Klick.wav"),
                                              QStringLiteral("Stop.wav")}));
        QVERIFY(!fenster->StartS());
        QVERIFY(!timer()->Aktiv());
        QCOMPARE(fenster->AktSek(), 0);
    }

    void ohneKlaengeKeinTon()
    {
        aktion("MenuEinstellungenSounds")->trigger();
        QVERIFY(!aktion("MenuEinstellungenSounds")->isChecked());
        beginnen();
        tippen(QStringLiteral("a"));
        beenden();
        QVERIFY(klang->Gespielt.isEmpty());
    }

    void uhrOhneGrenze()
    {
        beginnen();
        tippen(QStringLiteral("a"));
        for (int i = 0; i < 75 * 60 + 30; ++i)
            timer()->Feuern();
        QCOMPARE(fenster->StatusText(2), QStringLiteral("Zeit: 75:30"));
        QVERIFY(fenster->StartS());
    }

    void eingabeboxen_data()
    {
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<QString>("zeit");
        QTest::addColumn<QString>("abbruch");
        QTest::newRow("drei Stellen") << "12345" << "&Zeitintervall = 123..." << "Abbruch bei Eingabetaste = 123...";
        QTest::newRow("Buchstaben") << "abc" << "&Zeitintervall = 0..." << "Abbruch bei Eingabetaste = 0...";
        QTest::newRow("negativ") << "-5" << "&Zeitintervall = 0..." << "Abbruch bei Eingabetaste = 0...";
        QTest::newRow("leer") << "" << "&Zeitintervall = 0..." << "Abbruch bei Eingabetaste = 0...";
    }
    void eingabeboxen()
    {
        QFETCH(QString, antwort);
        dialoge->Eingaben.enqueue(antwort);
        dialoge->Eingaben.enqueue(antwort);
        aktion("MenuEinstellungenZeitintervall")->trigger();
        aktion("MenuEinstellungenEingabetaste")->trigger();
        QTEST(aktion("MenuEinstellungenZeitintervall")->text(), "zeit");
        QTEST(aktion("MenuEinstellungenEingabetaste")->text(), "abbruch");
        // Cancel keeps the value shown as default.
        aktion("MenuEinstellungenZeitintervall")->trigger();
        QTEST(aktion("MenuEinstellungenZeitintervall")->text(), "zeit");
    }

    void ohneKorrekturBleibtDerCursorAmEnde()
    {
        aktion("MenuEinstellungenKorrektur")->trigger();
        beginnen();
        QVERIFY(!menue("MenuBearbeiten")->menuAction()->isVisible());
        tippen(QStringLiteral("abc"));
        for (Qt::Key k : {Qt::Key_Left, Qt::Key_Home, Qt::Key_Up})
            QTest::keyClick(editor(), k);
        QTest::mouseClick(editor()->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(editor()->textCursor().atEnd());
        tippen(QStringLiteral("\bd"));
        QCOMPARE(text(), QStringLiteral("abcd"));
        QCOMPARE(fenster->TastenListe().at(2), QStringLiteral("\"c-\b\" 101"));
        QCOMPARE(fenster->TastenListe().at(3), QStringLiteral("\"\b-d\" 101"));
        // A selection by keyboard or mouse is undone at once.
        QTest::keyClick(editor(), Qt::Key_A, Qt::ControlModifier);
        QVERIFY(!editor()->textCursor().hasSelection());
    }

    void mitKorrekturWirdBearbeitet()
    {
        beginnen();
        QVERIFY(menue("MenuBearbeiten")->menuAction()->isVisible());
        tippen(QStringLiteral("abc\b"));
        QCOMPARE(text(), QStringLiteral("ab"));
        QTest::keyClick(editor(), Qt::Key_Home);
        tippen(QStringLiteral("x"));
        QCOMPARE(text(), QStringLiteral("xab"));
        QVERIFY(aktion("MenuBearbeitenRueckgaengig")->isEnabled());
        QVERIFY(aktion("MenuBearbeitenErsetzen")->isEnabled());
    }

    void tabulator_data()
    {
        QTest::addColumn<bool>("ein");
        QTest::addColumn<QStringList>("liste");
        QTest::newRow("ein") << true << QStringList{QStringLiteral("\"a-\t\" 101"), QStringLiteral("\"\t-b\" 101")};
        QTest::newRow("aus") << false << QStringList{QStringLiteral("\"a-b\" 201")};
    }
    void tabulator()
    {
        QFETCH(bool, ein);
        if (!ein)
            aktion("MenuEinstellungenTabulator")->trigger();
        QCOMPARE(aktion("MenuEinstellungenTabulator")->isChecked(), ein);
        beginnen();
        tippen(QStringLiteral("a\tb"));
        editor()->setFocus();
        beenden();
        QTEST(fenster->TastenListe(), "liste");
    }

    void einfuegenUnmoeglich()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("vorbereiteter Text"));
        beginnen(); // armed: the editor is writable but must take nothing from outside
        auto versuchen = [this] {
            QTest::keyClick(editor(), Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(editor(), Qt::Key_Insert, Qt::ShiftModifier);
            QTest::mouseClick(editor()->viewport(), Qt::MiddleButton, {}, QPoint(5, 5));
            QMimeData daten;
            daten.setText(QStringLiteral("gezogen"));
            QDragEnterEvent rein(QPoint(5, 5), Qt::CopyAction, &daten, Qt::LeftButton, {});
            QApplication::sendEvent(editor()->viewport(), &rein);
            QDropEvent fallen(QPointF(5, 5), Qt::CopyAction, &daten, Qt::LeftButton, {});
            QApplication::sendEvent(editor()->viewport(), &fallen);
        };
        versuchen();
        QVERIFY(text().isEmpty());
        tippen(QStringLiteral("a"));
        QVERIFY(aktion("MenuBearbeitenEinfuegen")->isEnabled());
        versuchen();
        QCOMPARE(text(), QStringLiteral("a"));
        // Ctrl+V reaches the paste command (enabled from the begin on, as while running with
        // corrections), which only beeps; the other routes do nothing at all.
        QCOMPARE(klang->Pieps, 2);
        QCOMPARE(fenster->TastenListe(), QStringList{QStringLiteral("a")});
    }

    void speicherFrageBeimSchliessen()
    {
        beginnen();
        tippen(QStringLiteral("a"));
        beenden();
        dialoge->Antworten.enqueue(Antwort::Abbrechen);
        QVERIFY(!fenster->close());
        QCOMPARE(dialoge->Fragen, QStringList{QStringLiteral("Änderungen im \"Dokument\" speichern?")});
        QVERIFY(fenster->isVisible());
        dialoge->Antworten.enqueue(Antwort::Nein);
        QVERIFY(fenster->close());
    }

    void schliessenImLaufSpeichertEinstellungen()
    {
        dialoge->Eingaben.enqueue(QStringLiteral("7"));
        aktion("MenuEinstellungenZeitintervall")->trigger();
        beginnen();
        tippen(QStringLiteral("a"));
        dialoge->Antworten.enqueue(Antwort::Nein);
        QVERIFY(fenster->close());
        QVERIFY(!timer()->Aktiv());
        QCOMPARE(fenster->GespeicherteEinstellungen().Zeitintervall, 7);
    }
};

QTEST_MAIN(TestHaupt)
#include "test_haupt.moc"
