// The writing window driven offscreen with key events, the scripted clock and timer, and
// scripted boxes: run states, keystroke log, limits, key handling and paste protection.
#include "DateiGroessenGrenze.h"
#include "Fakes.h"
#include "Startvorbereitung.h"
#include "Tastenakkorde.h"
#include "TestKonfig.h"
#include "correction/Marken.h"
#include "correction/Vergleich.h"
#include "platform/RichEdit.h"
#include "protocol/Protokoll.h"
#include "shared/Anzeige.h"
#include "shared/LwHintergrund.h"
#include "shared/ResConst.h"
#include "writing/Haupt.h"
#include "writing/Schreiblauf.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QPlainTextEdit>
#include <QLabel>
#include <QStatusBar>
#include <QMenu>
#include <QMimeData>
#include <QRadioButton>
#include <QTextEdit>
#include <QTemporaryDir>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QtTest>

// Each test gets a fresh writing window, protocol window and correction window, together with
// scripted dialogs, sound and clock, built in init and deleted in cleanup. The helpers send keys
// and move the clock, so every interval the window logs is known in advance.
class TestHaupt : public QObject {
    Q_OBJECT

    TestKonfigOrdner konfig;
    // The scripted doubles are created in init before the windows and deleted after them in
    // cleanup.
    FakeDialoge* dialoge = nullptr;
    FakeKlang* klang = nullptr;
    FakeUhr* uhr = nullptr;
    TForm1* fenster = nullptr;
    TProtokollForm* protokoll = nullptr;
    TVergleichForm* vergleich = nullptr;
    // Counts how often the protocol window was shown; eventFilter raises it on each Show event.
    int protokollAnzeigen = 0;
    std::function<void()> imProtokoll; // runs while the protocol window is shown modally
    int vergleichAnzeigen = 0;
    std::function<void()> imVergleich; // the same for the correction window

    // The editor is looked up by its object name on every call, so the helpers always reach the
    // window of the current test.
    QTextEdit* editor() const { return fenster->findChild<QTextEdit*>(QStringLiteral("RichEdit")); }
    QAction* aktion(const char* name) const { return fenster->findChild<QAction*>(QString::fromLatin1(name)); }
    QMenu* menue(const char* name) const { return fenster->findChild<QMenu*>(QString::fromLatin1(name)); }
    // Searches m and, through each action that carries a submenu, every menu below it, so an item
    // counts as found anywhere in the tree under m.
    static bool imMenue(const QMenu* m, const QAction* a)
    {
        for (const QAction* x : m->actions())
            if (x == a || (x->menu() && imMenue(x->menu(), a)))
                return true;
        return false;
    }
    // The scripted timer created last, which these tests treat as the window's run timer.
    FakeZeitgeber* timer() const { return FakeZeitgeber::Letzter; }
    QString text() const { return RichEdit::Text(editor()); }

    // Each key after the given pause on the scripted clock.
    void tippen(const QString& s, std::uint32_t pause = 100)
    {
        // The clock moves before each key, so the pause is the interval to the previous key. In
        // the logs below it appears one higher: a pause of 180 gives "a-b" 181.
        for (const QChar c : s) {
            uhr->Weiter(pause);
            // Carriage return, tab, backspace (8) and escape (27) are sent as their keys, so the
            // window's key handling sees a key rather than inserted text.
            if (c == QLatin1Char('\r'))
                QTest::keyClick(editor(), Qt::Key_Return);
            else if (c == QLatin1Char('\t'))
                QTest::keyClick(editor(), Qt::Key_Tab);
            else if (c == QChar(8))
                QTest::keyClick(editor(), Qt::Key_Backspace);
            else if (c == QChar(27))
                QTest::keyClick(editor(), Qt::Key_Escape);
            else if (c.unicode() > 127) {
                // QTest types only Latin-1 keys: an umlaut arrives as a key event with its text.
                QKeyEvent druck(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QApplication::sendEvent(editor(), &druck);
            } else
                QTest::keyClicks(editor(), QString(c));
        }
    }
    // Sent to the window rather than the editor, so that the window's shortcuts handle the Ctrl
    // chords.
    void taste(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(fenster, k, m); }
    // One second on the scripted clock and its timer tick.
    void sekunde()
    {
        uhr->Weiter(1000);
        timer()->Feuern();
    }
    // Ctrl+N is the begin command, the one the status bar names before a run.
    void beginnen() { taste(Qt::Key_N, Qt::ControlModifier); }
    // Ctrl+B; the protocol window that the stop shows is closed again at once.
    void beenden()
    {
        taste(Qt::Key_B, Qt::ControlModifier);
        QVERIFY(QTest::qWaitForWindowActive(fenster)); // the writing window has the activation back
    }

    // A run "a", something between, "b", stopped: the text holds what the log holds, the
    // something as getippt or nothing at all.
    void textUndLogStimmenUeberein(const QString& getippt, const std::function<void()>& dazwischen)
    {
        // Trace: 'a' comes 100 ms after the begin, then a further 100 ms pass, then the chord,
        // then 'b' 100 ms later. With a typed character both pairs measure 100 and log 101. With
        // nothing typed, 'a' and 'b' lie 200 ms apart and log 201.
        beginnen();
        tippen(QStringLiteral("a"));
        uhr->Weiter(100);
        dazwischen();
        tippen(QStringLiteral("b"));
        editor()->setFocus();
        beenden();
        QCOMPARE(text(), QLatin1Char('a') + getippt + QLatin1Char('b'));
        const QStringList paare = getippt.isEmpty() ? QStringList{TSchreibLauf::PaarZeile(u"a", u"b", 201)}
                                                    : QStringList{TSchreibLauf::PaarZeile(u"a", getippt, 101),
                                                                  TSchreibLauf::PaarZeile(getippt, u"b", 101)};
        // Only pairs remain in the log after the stop. The gross keystroke count must equal what
        // the final text gives, and the correction window must have received the same text.
        QCOMPARE(fenster->TastenListe(), paare);
        QCOMPARE(int(fenster->Bruttoanschlaege()), AnschlaegeZaehlen(text()));
        QCOMPARE(RichEdit::Text(vergleich->RichEdit1), text());
    }
    // After the settings are cleared both options are on, so one trigger switches an item off. The
    // two comparisons check that the starting state was as assumed.
    void optionenSetzen(bool korrektur, bool tabulator)
    {
        if (!korrektur)
            aktion("MenuEinstellungenKorrektur")->trigger();
        if (!tabulator)
            aktion("MenuEinstellungenTabulator")->trigger();
        QCOMPARE(aktion("MenuEinstellungenKorrektur")->isChecked(), korrektur);
        QCOMPARE(aktion("MenuEinstellungenTabulator")->isChecked(), tabulator);
    }

public:
    // A modal showing of the protocol window runs imProtokoll and closes the window again.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // The Show event comes before the modal loop runs. The zero-delay timer lets imProtokoll
        // run inside that loop, and done(0) ends it so that the command which showed the window
        // can return.
        if (o == protokoll && e->type() == QEvent::Show) {
            ++protokollAnzeigen;
            QTimer::singleShot(0, protokoll, [this] {
                if (imProtokoll)
                    imProtokoll();
                protokoll->done(0);
            });
        }
        // Returning false lets the protocol window handle its own events as usual.
        return false;
    }

private slots:
    // The scripted timer is installed once for the whole test case, before any window exists.
    void initTestCase()
    {
        TexteUndDatumsNamenVorbereiten();
        FakeZeitgeber::Installieren();
    }
    void init()
    {
        // The settings folder is emptied before the window is built, so every test starts from the
        // default settings.
        konfig.Leeren();
        dialoge = new FakeDialoge;
        klang = new FakeKlang;
        uhr = new FakeUhr;
        // Drops any text an earlier test put on the clipboard, such as the one the paste test
        // prepares.
        QGuiApplication::clipboard()->clear();
        // As at start-up: writing, protocol and correction window, then the first show.
        fenster = new TForm1;
        protokoll = new TProtokollForm;
        vergleich = new TVergleichForm;
        protokollAnzeigen = 0;
        imProtokoll = nullptr;
        protokoll->installEventFilter(this);
        vergleichAnzeigen = 0;
        imVergleich = nullptr;
        // The correction window reports its showing through Angezeigt. The deferred lambda then
        // runs imVergleich and closes the window, the same way the protocol window's filter does.
        connect(vergleich, &TVergleichForm::Angezeigt, this, [this] {
            ++vergleichAnzeigen;
            QTimer::singleShot(0, vergleich, [this] {
                if (imVergleich)
                    imVergleich();
                vergleich->close();
            });
        });
        fenster->show();
        fenster->activateWindow();
        // Key clicks go to the active window, so the test waits until the writing window has the
        // activation before any test sends keys.
        QVERIFY(QTest::qWaitForWindowActive(fenster));
        editor()->setFocus();
    }
    void cleanup()
    {
        // Leaving without questions: the text counts as saved.
        editor()->document()->setModified(false);
        // The windows are deleted first, in reverse order of creation, and the doubles after them.
        delete vergleich;
        delete protokoll;
        delete fenster;
        delete uhr;
        delete klang;
        delete dialoge;
    }

    void ersteAnzeige()
    {
        // A new window titles the unnamed "Dokument", still needs a name before its first save,
        // and stays read-only until a run begins.
        QCOMPARE(fenster->windowTitle(), QStringLiteral("Dokument - Brevantolin V1.31"));
        QVERIFY(fenster->SpeichernUnterS);
        QVERIFY(editor()->isReadOnly());
        QCOMPARE(fenster->StatusText(0), QStringLiteral("Ze: 1 | Sp: 1"));
        QCOMPARE(fenster->StatusText(1),
                 QStringLiteral("Schreiben neu beginnen mit ")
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
        // The application title stands in the captions only: Qt would append a display name
        // to the caption of every other window.
        QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
        // The window takes the size of the work area.
        QCOMPARE(fenster->frameGeometry().size(), fenster->screen()->availableGeometry().size());
        // A request for a smaller size is not kept: the frame still fills the work area.
        fenster->resize(300, 200);
        QCOMPARE(fenster->frameGeometry().size(), fenster->screen()->availableGeometry().size());
        // Status panels: 22 and 60 hundredths of the width, truncated; the third takes the rest.
        auto* zeile = fenster->findChild<QStatusBar*>(QStringLiteral("StatusZeile"));
        auto* panel0 = fenster->findChild<QLabel*>(QStringLiteral("StatusPanel0"));
        auto* panel1 = fenster->findChild<QLabel*>(QStringLiteral("StatusPanel1"));
        // Integer arithmetic: the width times 22, divided by 100, with the remainder dropped.
        QCOMPARE(panel0->width(), zeile->width() * 22 / 100);
        QCOMPARE(panel1->width(), zeile->width() * 60 / 100);
        // SchalterEinrichten recomputes the panel widths from the status bar's current width; the
        // checks read them back as maximum widths.
        zeile->resize(1275, zeile->height());
        fenster->SchalterEinrichten();
        QCOMPARE(panel0->maximumWidth(), 280); // 12.75 × 22 = 280.5
        QCOMPARE(panel1->maximumWidth(), 765); // 12.75 × 60
    }

    // Items whose caption, key or place was easy to get wrong; each is also looked for where a
    // user looks for it, in its top menu (or a submenu of it).
    void menueBaum_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("beschriftung");
        QTest::addColumn<QString>("kuerzel");
        QTest::addColumn<QString>("menue");
        QTest::newRow("save as on Ctrl+U") << "MenuDateiSpeichernUnter"
                                           << "Speichern &unter..."
                                           << "Ctrl+U"
                                           << "MenuDatei";
        QTest::newRow("exit on Alt+F4") << "MenuDateiBeenden"
                                        << "&Beenden"
                                        << "Alt+F4"
                                        << "MenuDatei";
        QTest::newRow("replace again on F10, no accelerator") << "MenuBearbeitenWeiterersetzen"
                                                              << "Weiterersetzen"
                                                              << "F10"
                                                              << "MenuBearbeiten";
        QTest::newRow("delete without a key") << "MenuBearbeitenLoeschen"
                                              << "&Löschen"
                                              << ""
                                              << "MenuBearbeiten";
        QTest::newRow("protocol on Ctrl+E") << "MenuAktionSchreibProtokoll"
                                            << "Schreibergebnis-&Protokoll..."
                                            << "Ctrl+E"
                                            << "MenuAkt";
        QTest::newRow("correction on Ctrl+K") << "MenuAktionVergleichen"
                                              << "Text &korrigieren..."
                                              << "Ctrl+K"
                                              << "MenuAkt";
        QTest::newRow("reset settings") << "MenuEinstellungenzuruecksetzen"
                                        << "&Einstellungen zurücksetzen"
                                        << ""
                                        << "MenuEinstellungen";
        QTest::newRow("mail to the author") << "MenuHilfeMail"
                                            << "&Mail an den Programmierer..."
                                            << ""
                                            << "MenuHilfe";
    }
    void menueBaum()
    {
        QFETCH(QString, name);
        QFETCH(QString, menue);
        QAction* a = fenster->findChild<QAction*>(name);
        QVERIFY(a);
        QTEST(a->text(), "beschriftung");
        // A row with an empty kuerzel requires an action with no shortcut, since an empty
        // QKeySequence prints as an empty string.
        QTEST(a->shortcut().toString(QKeySequence::PortableText), "kuerzel");
        // The member function is reached through this, because the fetched QString named menue
        // hides it here.
        QVERIFY(imMenue(this->menue(menue.toLatin1().constData()), a));
    }

    // The top menus and the editor's font item exist; no two actions share a key, which would
    // leave that key doing nothing.
    void menuesUndKuerzel()
    {
        for (const char* m : {"MenuDatei", "MenuBearbeiten", "MenuAkt", "MenuAns", "MenuEinstellungen", "MenuHilfe"})
            QVERIFY(menue(m));
        QVERIFY(fenster->findChild<QAction*>(QStringLiteral("RePopupSchriftart")));
        // Maps each key sequence to the first action that holds it. value() returns an empty
        // string for a key not yet seen, so a non-empty result means a second holder, and the
        // failure message names both.
        QHash<QKeySequence, QString> belegt;
        for (const QAction* a : fenster->findChildren<QAction*>()) {
            for (const QKeySequence& k : a->shortcuts()) {
                const QString frueher = belegt.value(k);
                QVERIFY2(frueher.isEmpty(), qPrintable(k.toString() + ": " + frueher + ", " + a->objectName()));
                belegt.insert(k, a->objectName());
            }
        }
    }

    void laufMitZweiZeichen()
    {
        beginnen();
        // The begin makes the editor writable and changes the status hint. Settings, help and the
        // correction command are out of reach during the run.
        QVERIFY(fenster->StartS());
        QVERIFY(!editor()->isReadOnly());
        QVERIFY(!timer()->Aktiv()); // armed: the clock waits for the first character
        QVERIFY(fenster->StatusText(1).startsWith(QStringLiteral("Schreiben beenden mit ")));
        QVERIFY(!menue("MenuEinstellungen")->menuAction()->isVisible());
        QVERIFY(!menue("MenuHilfe")->menuAction()->isVisible());
        QVERIFY(!aktion("MenuAktionVergleichen")->isEnabled());
        QCOMPARE(klang->Gespielt, QStringList{QStringLiteral("Starten.wav")});

        tippen(QStringLiteral("a"), 100);
        // The first character starts the timer with a one-second interval.
        QVERIFY(timer()->Aktiv());
        QCOMPARE(timer()->Intervall, 1000);
        tippen(QStringLiteral("b"), 180);
        QCOMPARE(timer()->Starts, 1); // a running timer is never restarted
        // During a run the last key stays as a lone entry, waiting for its successor. "a-b" 181 is
        // the 180 ms pause.
        QCOMPARE(fenster->TastenListe(), (QStringList{QStringLiteral("\"a-b\" 181"), QStringLiteral("b")}));
        QVERIFY(aktion("MenuDateiSpeichern")->isEnabled());

        beenden();
        QVERIFY(!fenster->StartS());
        QVERIFY(!timer()->Aktiv());
        QVERIFY(editor()->isReadOnly());
        // The stop drops the lone last key, leaving only complete pairs.
        QCOMPARE(fenster->TastenListe(), QStringList{QStringLiteral("\"a-b\" 181")});
        QCOMPARE(klang->Gespielt.last(), QStringLiteral("Stop.wav"));
        QVERIFY(menue("MenuEinstellungen")->menuAction()->isVisible());
        QVERIFY(aktion("MenuAktionSchreibProtokoll")->isEnabled());
        QVERIFY(aktion("MenuDateiDrucken")->isEnabled());
        QCOMPARE(text(), QStringLiteral("ab"));
    }

    void emojiIstEineTaste_data()
    {
        QTest::addColumn<bool>("eingabemethode");
        QTest::newRow("Tastenereignis") << false;
        QTest::newRow("Eingabemethode") << true;
    }
    void emojiIstEineTaste()
    {
        // A character beyond 16 bits arrives as one event holding both UTF-16 halves.
        QFETCH(bool, eingabemethode);
        const QString emoji = QStringLiteral("\U0001F600");
        beginnen();
        // Trace: a space at 100 ms, the emoji 200 ms later, and Return 300 ms after that. Both
        // ways of sending the emoji must give a single key, logged as " -emoji" 201 and "emoji-\r"
        // 301.
        tippen(QStringLiteral(" "), 100);
        uhr->Weiter(200);
        if (eingabemethode) {
            QInputMethodEvent ereignis;
            ereignis.setCommitString(emoji);
            QApplication::sendEvent(editor(), &ereignis);
        } else {
            QKeyEvent druck(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, emoji);
            QApplication::sendEvent(editor(), &druck);
        }
        tippen(QStringLiteral("\r"), 300);
        beenden();
        QCOMPARE(fenster->TastenListe(), (QStringList{QStringLiteral("\" -") + emoji + QStringLiteral("\" 201"),
                                                      QLatin1Char('"') + emoji + QStringLiteral("-\r\" 301")}));
        QCOMPARE(text(), QStringLiteral(" ") + emoji + QLatin1Char('\r'));
    }

    void beendenVorDemErstenZeichen()
    {
        beginnen();
        beenden();
        // Stopping before any character leaves an empty log, no begin time, and a timer that was
        // never started.
        QVERIFY(fenster->TastenListe().isEmpty());
        QVERIFY(fenster->BeginnVonZeit().isNull());
        QCOMPARE(timer()->Starts, 0);
    }

    void escapeStartetDieUhr()
    {
        beginnen();
        // Escape starts the clock but is neither typed nor logged. With a pause of 50, 'x' and 'y'
        // lie 100 ms apart, so the escape between them adds no entry and "x-y" logs 101.
        tippen(QStringLiteral("\x1b"));
        QVERIFY(timer()->Aktiv());
        QVERIFY(fenster->TastenListe().isEmpty());
        tippen(QStringLiteral("x\x1by"), 50);
        QCOMPARE(fenster->TastenListe().first(), QStringLiteral("\"x-y\" 101"));
        QCOMPARE(text(), QStringLiteral("xy"));
    }

    void zeichenAusserhalbDesLaufs()
    {
        // Outside a run the editor is read-only, so keys neither type, log nor start the timer.
        tippen(QStringLiteral("abc"));
        QVERIFY(!timer()->Aktiv());
        QVERIFY(fenster->TastenListe().isEmpty());
        QVERIFY(text().isEmpty());
    }

    void eingabeGrenze()
    {
        // The scripted input box answers 3, which becomes the Enter limit; the item's caption then
        // shows that value.
        dialoge->Eingaben.enqueue(QStringLiteral("3"));
        aktion("MenuEinstellungenEingabetaste")->trigger();
        QCOMPARE(dialoge->EingabeTitel, QStringList{QStringLiteral("Abbruch bei Eingabetaste")});
        QCOMPARE(aktion("MenuEinstellungenEingabetaste")->text(), QStringLiteral("Abbruch bei Eingabetaste = 3..."));
        beginnen();
        // The keys a, Enter, Enter, b, Enter give four pairs. The third Enter reaches the limit
        // and stops the run.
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
        // With a one-minute limit the status shows the time left, starting at 1:00.
        QCOMPARE(fenster->StatusText(2), QStringLiteral("Zeit: 1:00"));
        beginnen();
        tippen(QStringLiteral("a"));
        // 54 ticks after the first character leave six seconds, and so far no sound beyond the
        // start.
        for (int i = 0; i < 54; ++i)
            sekunde();
        QCOMPARE(fenster->StatusText(2), QStringLiteral("Zeit: 0:06"));
        QCOMPARE(klang->Gespielt, QStringList{QStringLiteral("Starten.wav")});
        // The six further ticks bring five clicks and then the stop sound, ending the run with the
        // seconds counter back at 0.
        for (int i = 0; i < 6; ++i)
            sekunde();
        QCOMPARE(klang->Gespielt,
                 (QStringList{QStringLiteral("Starten.wav"), QStringLiteral("Klick.wav"), QStringLiteral("Klick.wav"),
                              QStringLiteral("Klick.wav"), QStringLiteral("Klick.wav"), QStringLiteral("Klick.wav"),
                              QStringLiteral("Stop.wav")}));
        QVERIFY(!fenster->StartS());
        QVERIFY(!timer()->Aktiv());
        QCOMPARE(fenster->AktSek(), 0);
    }

    // Under a busy event loop timer ticks come late or get lost: clock, duration and keystrokes
    // per minute still follow the real time since the first character.
    void dauerTrotzVerlorenerTicks()
    {
        beginnen();
        uhr->Weiter(4000); // armed: not counted
        // 'a' comes 100 ms after the armed wait and starts the clock; 'b' follows 100 ms later.
        tippen(QStringLiteral("ab"));
        // Sixty one-second ticks plus one jump of 138 s stand for lost ticks. Since 'a' that makes
        // 100 + 60000 + 138000 = 198100 ms, shown as 3:18.
        for (int i = 0; i < 61; ++i) {
            uhr->Weiter(i == 30 ? 138000 : 1000);
            timer()->Feuern();
        }
        QCOMPARE(fenster->StatusText(2), QStringLiteral("Zeit: 3:18"));
        uhr->Weiter(400);
        QStringList allgemein;
        imProtokoll = [&] {
            allgemein = RichEdit::Text(Kind<QTextEdit>(*protokoll, "RichEdit1")).split(QLatin1Char('\r'));
        };
        beenden();
        // The extra 400 ms give 198500 ms, still 3 minutes 18 seconds. Two keystrokes in that time
        // are reported as 1 per minute.
        QCOMPARE(allgemein.value(4), QStringLiteral("Schreibdauer: 3 Min. und 18 Sek."));
        QCOMPARE(allgemein.value(6), QStringLiteral("Bruttoanschläge pro Minute: 1"));
    }

    void zeitgrenzeZurEchtenZeit()
    {
        dialoge->Eingaben.enqueue(QStringLiteral("1"));
        aktion("MenuEinstellungenZeitintervall")->trigger();
        beginnen();
        tippen(QStringLiteral("a"));
        uhr->Weiter(30000);
        timer()->Feuern();
        // 30 s after 'a', the status shows 0:30 left of the one-minute limit.
        QCOMPARE(fenster->StatusText(2), QStringLiteral("Zeit: 0:30"));
        QVERIFY(fenster->StartS());
        uhr->Weiter(31000); // the ticks between were lost
        // At this single tick 61 s have passed, so the run stops at once. The protocol gives the
        // duration as exactly the one-minute limit.
        timer()->Feuern();
        QVERIFY(!fenster->StartS());
        QCOMPARE(fenster->AktSek(), 0);
        QCOMPARE(RichEdit::Text(Kind<QTextEdit>(*protokoll, "RichEdit1")).split(QLatin1Char('\r')).value(4),
                 QStringLiteral("Schreibdauer: 1 Min. und 0 Sek."));
    }

    void ohneKlaengeKeinTon()
    {
        // Sounds are on by default, and one trigger switches them off; after that the start,
        // typing and stop play nothing.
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
        // These are 75 × 60 + 30 ticks. Without a time limit the clock counts up and shows the
        // minutes past 60 instead of hours.
        for (int i = 0; i < 75 * 60 + 30; ++i)
            sekunde();
        QCOMPARE(fenster->StatusText(2), QStringLiteral("Zeit: 75:30"));
        QVERIFY(fenster->StartS());
    }

    void eingabeboxen_data()
    {
        // Each answer goes to both input boxes. At most three digits are kept (12345 gives 123),
        // while letters, a minus sign or an empty answer give 0.
        QTest::addColumn<QString>("antwort");
        QTest::addColumn<QString>("zeit");
        QTest::addColumn<QString>("abbruch");
        QTest::newRow("drei Stellen") << "12345"
                                      << "&Zeitintervall = 123..."
                                      << "Abbruch bei Eingabetaste = 123...";
        QTest::newRow("Buchstaben") << "abc"
                                    << "&Zeitintervall = 0..."
                                    << "Abbruch bei Eingabetaste = 0...";
        QTest::newRow("negativ") << "-5"
                                 << "&Zeitintervall = 0..."
                                 << "Abbruch bei Eingabetaste = 0...";
        QTest::newRow("leer") << ""
                              << "&Zeitintervall = 0..."
                              << "Abbruch bei Eingabetaste = 0...";
    }
    void eingabeboxen()
    {
        QFETCH(QString, antwort);
        // Two answers are queued, one per box. The third box finds the queue empty, which acts as
        // Cancel here.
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

    void abbrechenAendertNichts()
    {
        // The largest values (four digits from the stored settings are cut to them) survive a
        // cancelled input box.
        fenster->SetSek(1, 1000);
        fenster->SetMaxEingabeNum(1500);
        aktion("MenuEinstellungenZeitintervall")->trigger();
        aktion("MenuEinstellungenEingabetaste")->trigger();
        QCOMPARE(dialoge->EingabeTitel.size(), 2);
        QCOMPARE(fenster->EndSek(), 59940);
        QCOMPARE(fenster->MaxEingabeNum(), 999);
        QCOMPARE(aktion("MenuEinstellungenZeitintervall")->text(), QStringLiteral("&Zeitintervall = 999..."));
        QCOMPARE(aktion("MenuEinstellungenEingabetaste")->text(), QStringLiteral("Abbruch bei Eingabetaste = 999..."));
    }

    void ohneKorrekturBleibtDerCursorAmEnde()
    {
        // One trigger turns corrections off, and the edit menu is then hidden during the run.
        aktion("MenuEinstellungenKorrektur")->trigger();
        beginnen();
        QVERIFY(!menue("MenuBearbeiten")->menuAction()->isVisible());
        tippen(QStringLiteral("abc"));
        // Left, Home, Up and a click at the top-left all leave the cursor at the end of the text.
        for (Qt::Key k : {Qt::Key_Left, Qt::Key_Home, Qt::Key_Up})
            QTest::keyClick(editor(), k);
        QTest::mouseClick(editor()->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(editor()->textCursor().atEnd());
        // Backspace is logged as a key ("c-\b", then "\b-d") but deletes nothing, so the text
        // grows to "abcd".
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
        // With corrections on, Backspace deletes the 'c', and Home moves the cursor so that 'x'
        // goes in at the start.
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
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("brutto");
        // With the option on, the Tab is typed and counted: "a-\t" and "\t-b" at 101 each, and
        // three gross keystrokes.
        QTest::newRow("ein") << true << QStringList{QStringLiteral("\"a-\t\" 101"), QStringLiteral("\"\t-b\" 101")}
                             << QStringLiteral("a\tb") << 3;
        // Off: text, log and counts agree that no Tab was typed.
        QTest::newRow("aus") << false << QStringList{QStringLiteral("\"a-b\" 201")} << QStringLiteral("ab") << 2;
    }
    // Without the option the pair "a-b" spans both 100 ms pauses and logs 201.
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
        QTEST(text(), "text");
        QTEST(int(fenster->Bruttoanschlaege()), "brutto");
        QTEST(RichEdit::Text(vergleich->RichEdit1), "text");
    }

    void einfuegenUnmoeglich()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("vorbereiteter Text"));
        beginnen(); // armed: the editor is writable but must take nothing from outside
        // Four routes for bringing in text are tried: Ctrl+V, Shift+Insert, a middle click, and a
        // drag whose text is dropped on the viewport.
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
        // The routes are tried first while armed, then again after 'a' has started the clock.
        versuchen();
        QVERIFY(text().isEmpty());
        tippen(QStringLiteral("a"));
        QVERIFY(aktion("MenuBearbeitenEinfuegen")->isEnabled());
        versuchen();
        QCOMPARE(text(), QStringLiteral("a"));
        // Ctrl+V reaches the paste command (enabled from the begin on, as while running with
        // corrections), which only beeps; the other routes do nothing at all.
        QCOMPARE(klang->Pieps, 2);
        // Neither the attempts nor their keys enter the log; only the lone 'a' is there.
        QCOMPARE(fenster->TastenListe(), QStringList{QStringLiteral("a")});
    }

    void speicherFrageBeimSchliessen()
    {
        beginnen();
        tippen(QStringLiteral("a"));
        beenden();
        // Cancel on the save question keeps the window open. No then lets it close without saving.
        dialoge->Antworten.enqueue(Antwort::Abbrechen);
        QVERIFY(!fenster->close());
        QCOMPARE(dialoge->Fragen, QStringList{QStringLiteral("Änderungen im \"Dokument\" speichern?")});
        QVERIFY(fenster->isVisible());
        dialoge->Antworten.enqueue(Antwort::Nein);
        QVERIFY(fenster->close());
    }

    void schliessenImLaufSpeichertEinstellungen()
    {
        // The interval of 7 set before the run must be among the settings saved when the window
        // closes during the run, and the timer must be stopped.
        dialoge->Eingaben.enqueue(QStringLiteral("7"));
        aktion("MenuEinstellungenZeitintervall")->trigger();
        beginnen();
        tippen(QStringLiteral("a"));
        dialoge->Antworten.enqueue(Antwort::Nein);
        QVERIFY(fenster->close());
        QVERIFY(!timer()->Aktiv());
        QCOMPARE(fenster->GespeicherteEinstellungen().Zeitintervall, 7);
    }

    // The main road: a run with known intervals, its protocol, then the correction window.
    void laufBisZurKorrektur()
    {
        QTemporaryDir ordner;
        // Filter 1 is RTF. The folder chosen here also holds the protocol and correction files
        // named further down.
        dialoge->SpeichernWahlen.enqueue(DateiWahl{ordner.filePath(QStringLiteral("Brief.RTF")), 1});
        dialoge->Antworten.enqueue(Antwort::Nein); // no correction copy
        taste(Qt::Key_U, Qt::ControlModifier);
        QCOMPARE(fenster->windowTitle(), QStringLiteral("Brief.RTF - Brevantolin V1.31"));

        beginnen();
        // Trace: 'a' starts the clock, then b comes 120 ms later, a space 130, c 140, Enter 150
        // and d 160. Each is logged one higher: 121, 131, 141, 151 and 161.
        tippen(QStringLiteral("a"), 100);
        uhr->Weiter(120);
        tippen(QStringLiteral("b"), 0);
        tippen(QStringLiteral(" "), 130);
        tippen(QStringLiteral("c"), 140);
        tippen(QStringLiteral("\r"), 150);
        tippen(QStringLiteral("d"), 160);
        // Three ticks make a duration of 3 s, and six keystrokes in 3 s give 120 per minute.
        for (int i = 0; i < 3; ++i) {
            uhr->Weiter(1000);
            timer()->Feuern();
        }

        QStringList allgemein;
        QString tasten;
        imProtokoll = [&] {
            allgemein = RichEdit::Text(Kind<QTextEdit>(*protokoll, "RichEdit1")).split(QLatin1Char('\r'));
            tasten = RichEdit::Text(Kind<QPlainTextEdit>(*protokoll, "RichEdit2"));
        };
        beenden();
        QCOMPARE(protokollAnzeigen, 1);
        QCOMPARE(allgemein.size(), 10);
        QCOMPARE(allgemein.mid(0, 7),
                 (QStringList{QStringLiteral("Datum: Mo., 3. Jänner 2028"),
                              QStringLiteral("Aktivierungszeit: 10:00:00 - 10:00:03"),
                              QStringLiteral("Schreibzeit: 10:00:00 - 10:00:03"),
                              QStringLiteral("Korrekturmöglichkeiten: Ein"),
                              QStringLiteral("Schreibdauer: 0 Min. und 3 Sek."), QStringLiteral("Bruttoanschläge: 6"),
                              QStringLiteral("Bruttoanschläge pro Minute: 120")}));
        // The mean of 121, 131, 141, 151 and 161 is 705 / 5 = 141.
        QCOMPARE(allgemein[7], QStringLiteral("Durchschnitt Tasten in MS: 141"));
        QVERIFY(allgemein[8].startsWith(QStringLiteral("Durchschnitt Wörter in MS: ")));
        QVERIFY(allgemein[9].startsWith(QStringLiteral("Durchschnitt Blöcke/(10) in MS: ")));
        // The key list, longest interval first, intervals aligned in one column.
        QCOMPARE(tasten.split(QLatin1Char('\r')),
                 (QStringList{QStringLiteral("\"[Eingabe]-d\"  161"), QStringLiteral("\"c-[Eingabe]\"  151"),
                              QStringLiteral("\"[Leer]-c\"     141"), QStringLiteral("\"b-[Leer]\"     131"),
                              QStringLiteral("\"a-b\"          121")}));
        // The protocol's file name is "Protokoll" in the document's folder, its comment field is
        // empty, and its list is sorted by milliseconds, highest first.
        QCOMPARE(protokoll->FileName(), ordner.filePath(QStringLiteral("Protokoll")));
        QVERIFY(Kind<QLineEdit>(*protokoll, "Edit")->text().isEmpty());
        QCOMPARE(protokoll->Sortieren(), Protokoll::sortTaMsAb);
        QCOMPARE(fenster->Bruttoanschlaege(), 6);

        QString korrigiert;
        imVergleich = [&] { korrigiert = RichEdit::Text(vergleich->RichEdit1); };
        // Ctrl+K opens the correction window with the run's text.
        taste(Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(vergleichAnzeigen, 1);
        // Showing the correction window ends the handed-over text with one line break.
        QCOMPARE(korrigiert, QStringLiteral("ab c\rd\r"));
        // The correction window gets "Dokument" and "Original" in the same folder, and its second
        // editor starts empty.
        QCOMPARE(vergleich->FileName(), ordner.filePath(QStringLiteral("Dokument")));
        QCOMPARE(vergleich->OriFileName(), ordner.filePath(QStringLiteral("Original")));
        QVERIFY(RichEdit::Text(vergleich->RichEdit2).isEmpty());
    }

    // A run that leaves the given text in the editor.
    void laufMitText(const QString& t)
    {
        beginnen();
        tippen(t);
        beenden();
    }
    static QByteArray lesen(const QString& pfad)
    {
        QFile f(pfad);
        // A file that cannot be opened gives an empty array, so a comparison fails instead of the
        // test stopping.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static int seitenImPdf(const QByteArray& pdf)
    {
        // Counts page objects; the negative lookahead leaves out the "/Type /Pages" node of the
        // page tree.
        static const QRegularExpression seite(QStringLiteral("/Type\\s*/Page(?!s)"));
        int anzahl = 0;
        for (auto treffer = seite.globalMatch(QString::fromLatin1(pdf)); treffer.hasNext(); treffer.next())
            ++anzahl;
        return anzahl;
    }

    void speichernUnterNachFilter_data()
    {
        // The filter index picks the format. 1 is RTF. 2 is ANSI, one byte per character, with Ω
        // written as '?' and CR LF line ends. 3 is UTF-16 little-endian, starting with its byte
        // order mark.
        QTest::addColumn<int>("filter");
        QTest::addColumn<QByteArray>("anfang");
        QTest::newRow("RTF") << 1 << QByteArray("{\\rtf1");
        QTest::newRow("ANSI") << 2
                              << QByteArray("Gr\xfc\xdf"
                                            "e ?\r\nx\r\n");
        QTest::newRow("Unicode") << 3 << QByteArray("\xff\xfeG\0r\0\xfc\0", 8);
    }
    void speichernUnterNachFilter()
    {
        QFETCH(int, filter);
        QFETCH(QByteArray, anfang);
        // Umlauts, ß, a character outside Latin-1 and a line break make the three encodings
        // differ.
        laufMitText(QStringLiteral("Grüße Ω\rx"));
        QTemporaryDir ordner;
        const QString name = ordner.filePath(QStringLiteral("Text.TXT")); // the filter decides, not the name
        dialoge->SpeichernWahlen.enqueue(DateiWahl{name, filter});
        dialoge->Antworten.enqueue(Antwort::Nein);
        taste(Qt::Key_U, Qt::ControlModifier);
        QCOMPARE(dialoge->SpeichernAufrufe.first().Titel, QStringLiteral("Speichern unter"));
        // An unnamed document is proposed as "Dokument.RTF". After the save, the save command is
        // disabled, the text is unmodified, and a name is no longer required.
        QCOMPARE(dialoge->SpeichernAufrufe.first().DateiName, QStringLiteral("Dokument.RTF"));
        QVERIFY(lesen(name).startsWith(anfang));
        QVERIFY(!aktion("MenuDateiSpeichern")->isEnabled());
        QVERIFY(!editor()->document()->isModified());
        QVERIFY(!fenster->SpeichernUnterS);
    }

    void speicherFrageUndKorrekturKopie()
    {
        laufMitText(QStringLiteral("ab"));
        QTemporaryDir ordner;
        const QString brief = ordner.filePath(QStringLiteral("Brief.RTF"));
        // Unnamed: the question names "Dokument" with "im"; Yes leads to the save-as dialog.
        dialoge->Antworten << Antwort::Ja << Antwort::Ja;
        // The second choice serves the correction copy that the second Yes asks for.
        dialoge->SpeichernWahlen << DateiWahl{brief, 1} << DateiWahl{ordner.filePath(QStringLiteral("Brief.KOR")), 1};
        QVERIFY(fenster->close()); // saved, so the window closes
        QCOMPARE(dialoge->Fragen.first(), QStringLiteral("Änderungen im \"Dokument\" speichern?"));
        QCOMPARE(dialoge->Fragen.at(1),
                 QStringLiteral("Soll der Text auch in eine Korrektur-Datei gespeichert werden?"));
        QCOMPARE(dialoge->SpeichernAufrufe.at(1).Titel, QStringLiteral("Korrektur-Datei speichern unter"));
        QCOMPARE(dialoge->SpeichernAufrufe.at(1).DateiName, ordner.filePath(QStringLiteral("Brief.KOR")));
        QCOMPARE(fenster->KorFileName, ordner.filePath(QStringLiteral("Brief.KOR")));
        QVERIFY(lesen(brief).startsWith("{\\rtf1"));
        // Written with filter 1, the correction copy is plain text with CR LF line ends.
        QCOMPARE(lesen(ordner.filePath(QStringLiteral("Brief.KOR"))), QByteArray("ab\r\n"));

        // Saving again asks nothing and overwrites the copy with the current text.
        fenster->show();
        RichEdit::TextSetzen(editor(), QStringLiteral("abc"));
        editor()->document()->setModified(true);
        dialoge->Fragen.clear();
        aktion("MenuDateiSpeichern")->trigger();
        QVERIFY(dialoge->Fragen.isEmpty());
        // Still the two dialogs from the close: the later save reuses both names and overwrites
        // the copy.
        QCOMPARE(dialoge->SpeichernAufrufe.size(), 2);
        QCOMPARE(lesen(ordner.filePath(QStringLiteral("Brief.KOR"))), QByteArray("abc\r\n"));
        // Named now: the question says "in" and the file-name part.
        editor()->document()->setModified(true);
        // With no answer queued, the scripted question returns Abbrechen; only its wording is
        // checked here.
        QCOMPARE(fenster->AenderungenSpeichernAbfragen(), Antwort::Abbrechen);
        QCOMPARE(dialoge->Fragen.last(), QStringLiteral("Änderungen in \"Brief.RTF\" speichern?"));
    }

    void korrekturKopieAlsRtfOderAbgebrochen_data()
    {
        QTest::addColumn<bool>("abbrechen");
        QTest::newRow("RTF") << false;
        QTest::newRow("abgebrochen") << true;
    }
    void korrekturKopieAlsRtfOderAbgebrochen()
    {
        QFETCH(bool, abbrechen);
        laufMitText(QStringLiteral("ab"));
        QTemporaryDir ordner;
        const QString kor = ordner.filePath(QStringLiteral("Brief.KOR"));
        dialoge->Antworten << Antwort::Ja;
        dialoge->SpeichernWahlen << DateiWahl{ordner.filePath(QStringLiteral("Brief.RTF")), 1};
        if (abbrechen)
            dialoge->SpeichernWahlen << std::nullopt;
        else
            dialoge->SpeichernWahlen << DateiWahl{kor, 2};
        aktion("MenuDateiSpeichernUnter")->trigger();
        QCOMPARE(QFileInfo::exists(kor), !abbrechen);
        if (!abbrechen) {
            // With filter 2 the copy is RTF, and the correction window's save dialog holds that
            // filter index.
            QVERIFY(lesen(kor).startsWith("{\\rtf1"));
            QCOMPARE(vergleich->SpeichernDialog().FilterIndex, 2);
        }
        // Asked once per document only.
        dialoge->SpeichernWahlen << DateiWahl{ordner.filePath(QStringLiteral("Neu.RTF")), 1};
        aktion("MenuDateiSpeichernUnter")->trigger();
        QCOMPARE(dialoge->Fragen.size(), 1);
    }

    void speicherFehlerLaesstTextGeaendert()
    {
        laufMitText(QStringLiteral("ab"));
        // The folder does not exist, so writing fails.
        dialoge->SpeichernWahlen << DateiWahl{QStringLiteral("/nicht/vorhanden/Brief.RTF"), 1};
        dialoge->Antworten << Antwort::Nein;
        aktion("MenuDateiSpeichernUnter")->trigger();
        QCOMPARE(dialoge->Meldungen.size(), 1); // the error box of the command wrapper
        QVERIFY(editor()->document()->isModified());
        QVERIFY(aktion("MenuDateiSpeichern")->isEnabled());
    }

    // A save catches its file error, shows it and reports failure: the correction command goes
    // on to the correction window, closing with Yes keeps the window open, nothing is lost.
    void fehlgeschlagenesSpeichernBeimKorrigierenUndSchliessen()
    {
        laufMitText(QStringLiteral("ab"));
        // A path in a missing folder: the save fails, but the document takes the name. With the
        // .KOR ending it is then treated as a correction file.
        const QString ziel = QStringLiteral("/nicht/vorhanden/Brief.KOR");
        dialoge->SpeichernWahlen << DateiWahl{ziel, 2};
        dialoge->Antworten << Antwort::Nein; // no correction copy
        aktion("MenuDateiSpeichernUnter")->trigger();
        QCOMPARE(dialoge->Meldungen.size(), 1);
        QCOMPARE(fenster->FileName(), ziel);

        // A ".KOR" document with changes: the correction command asks, saves and opens.
        dialoge->Antworten << Antwort::Ja;
        QString korrigiert;
        imVergleich = [&] { korrigiert = RichEdit::Text(vergleich->RichEdit1); };
        aktion("MenuAktionVergleichen")->trigger();
        QCOMPARE(dialoge->Fragen.last(), QStringLiteral("Soll der Text nun gespeichert werden?"));
        // The save after Yes fails again and shows the second error, naming the file. The
        // correction window still opens with the text plus a final line break, and the text stays
        // unsaved.
        QCOMPARE(dialoge->Meldungen.size(), 2);
        QVERIFY(dialoge->Meldungen.last().contains(ziel));
        QCOMPARE(vergleichAnzeigen, 1);
        QCOMPARE(korrigiert, QStringLiteral("ab\r"));
        QVERIFY(editor()->document()->isModified());

        // Closing with Yes and a failing save keeps the window open with its text.
        QVERIFY(QTest::qWaitForWindowActive(fenster));
        dialoge->Antworten << Antwort::Ja;
        QVERIFY(!fenster->close());
        // The third error comes from the save that the close itself runs.
        QCOMPARE(dialoge->Meldungen.size(), 3);
        QVERIFY(fenster->isVisible());
        QCOMPARE(text(), QStringLiteral("ab"));
        QVERIFY(editor()->document()->isModified());
        QVERIFY(aktion("MenuDateiSpeichern")->isEnabled());
    }

    void vollerDatentraegerLaesstDateiStehen()
    {
        // Saving over the text and its correction copy on a full disk: both files stay as
        // they were, the error is shown and the text stays unsaved.
        laufMitText(QStringLiteral("ab"));
        QTemporaryDir ordner;
        const QString brief = ordner.filePath(QStringLiteral("Brief.RTF"));
        const QString kor = ordner.filePath(QStringLiteral("Brief.KOR"));
        dialoge->Antworten << Antwort::Ja;
        dialoge->SpeichernWahlen << DateiWahl{brief, 1} << DateiWahl{kor, 1};
        aktion("MenuDateiSpeichernUnter")->trigger();
        const QByteArray briefVorher = lesen(brief);
        const QByteArray korVorher = lesen(kor);
        QCOMPARE(korVorher, QByteArray("ab\r\n"));
        RichEdit::TextSetzen(editor(), QString(3000, QLatin1Char('x')));
        editor()->document()->setModified(true);
        {
            // The size limit holds only inside this block, so both files are read back afterwards
            // without it. QSKIP ends the test where no limit can be set.
            DateiGroessenGrenze grenze(1024);
            if (!grenze.Gesetzt())
                QSKIP("no file-size limit can be set here");
            aktion("MenuDateiSpeichern")->trigger();
        }
        // One error box names the main file, and both files keep their earlier contents.
        QCOMPARE(dialoge->Meldungen.size(), 1);
        QVERIFY(dialoge->Meldungen.first().contains(brief));
        QCOMPARE(lesen(brief), briefVorher);
        QCOMPARE(lesen(kor), korVorher);
        QVERIFY(editor()->document()->isModified());
        QVERIFY(aktion("MenuDateiSpeichern")->isEnabled());
    }

    void speicherFehlerImFehlerfenster_data()
    {
        using ResConst::DateiGrund;
        QTest::addColumn<QString>("art");
        QTest::addColumn<QString>("falsch"); // the file that fails, in the test's folder
        QTest::addColumn<ResConst::DateiGrund>("grund");
        QTest::newRow("Speichern unter, Ordner fehlt") << "unter"
                                                       << "fehlt/Brief.RTF" << DateiGrund::NichtGefunden;
        QTest::newRow("Korrektur-Kopie, Ordner fehlt") << "kopie"
                                                       << "fehlt/Brief.KOR" << DateiGrund::NichtGefunden;
        QTest::newRow("Strg+S, Dateigroesse") << "grenze"
                                              << "Brief.RTF" << DateiGrund::GroessenGrenze;
    }

    void speicherFehlerImFehlerfenster()
    {
        // A failed save is an error, and a screen reader names the box's kind: an error box,
        // its text naming the file and the reason.
        QFETCH(QString, art);
        QFETCH(QString, falsch);
        QFETCH(ResConst::DateiGrund, grund);
        laufMitText(QStringLiteral("ab"));
        QTemporaryDir ordner;
        const QString brief = ordner.filePath(QStringLiteral("Brief.RTF"));
        const QString ziel = ordner.filePath(falsch);
        // Here the text is first saved under a valid name, then grows to 3000 characters, and Save
        // runs under a 1024-byte limit.
        if (art == QLatin1String("grenze")) {
            dialoge->Antworten << Antwort::Nein;
            dialoge->SpeichernWahlen << DateiWahl{brief, 1};
            aktion("MenuDateiSpeichernUnter")->trigger();
            RichEdit::TextSetzen(editor(), QString(3000, QLatin1Char('x')));
            editor()->document()->setModified(true);
            DateiGroessenGrenze grenze(1024);
            if (!grenze.Gesetzt())
                QSKIP("no file-size limit can be set here");
            aktion("MenuDateiSpeichern")->trigger();
        } else {
            // Asked for a correction copy: only that one goes where it fails.
            const bool kopie = art == QLatin1String("kopie");
            dialoge->Antworten << (kopie ? Antwort::Ja : Antwort::Nein);
            dialoge->SpeichernWahlen << DateiWahl{kopie ? brief : ziel, 1};
            if (kopie)
                dialoge->SpeichernWahlen << DateiWahl{ziel, 1};
            aktion("MenuDateiSpeichernUnter")->trigger();
        }
        // The exact message is the file's path in quotes, a line break, then the reason's text,
        // shown in one box of the Fehler kind.
        QCOMPARE(dialoge->Meldungen,
                 QStringList{QStringLiteral("Die Datei \"%1\" kann nicht gespeichert werden.\n").arg(ziel)
                             + ResConst::DateiGrundText(grund)});
        QCOMPARE(dialoge->MeldungsArten, QList<MeldungsArt>{MeldungsArt::Fehler});
        QVERIFY(editor()->document()->isModified());
    }

    void beginnenNachAbgebrochenemSpeichern()
    {
        laufMitText(QStringLiteral("ab"));
        dialoge->Antworten << Antwort::Ja; // save first, then cancel the name dialog
        // The empty queue of save choices cancels the name dialog, so the run does not begin and
        // the text stays.
        beginnen();
        QVERIFY(!fenster->StartS());
        QCOMPARE(text(), QStringLiteral("ab"));
        // No discards the text: the run begins with an empty editor.
        dialoge->Antworten << Antwort::Nein;
        beginnen();
        QVERIFY(fenster->StartS());
        QVERIFY(text().isEmpty());
    }

    void zweiterLaufNeuesDokument()
    {
        QTemporaryDir ordner;
        laufMitText(QStringLiteral("ab"));
        dialoge->SpeichernWahlen << DateiWahl{ordner.filePath(QStringLiteral("Brief.RTF")), 1}
                                 << DateiWahl{ordner.filePath(QStringLiteral("Brief.KOR")), 1};
        dialoge->Antworten << Antwort::Ja;
        aktion("MenuDateiSpeichernUnter")->trigger();
        QVERIFY(!fenster->KorFileName.isEmpty());
        // After "ab" the cursor stands in column 3; a new run resets it to column 1.
        QCOMPARE(fenster->StatusText(0), QStringLiteral("Ze: 1 | Sp: 3"));
        beginnen();
        QCOMPARE(fenster->StatusText(0), QStringLiteral("Ze: 1 | Sp: 1"));
        // The new document is "Dokument" in the last folder, and the naming, the copy question and
        // the copy file all start over.
        QCOMPARE(fenster->FileName(), ordner.filePath(QStringLiteral("Dokument")));
        QCOMPARE(fenster->windowTitle(), QStringLiteral("Dokument - Brevantolin V1.31"));
        QVERIFY(fenster->SpeichernUnterS);
        QVERIFY(fenster->KorDateiSpeichernFragenS);
        QVERIFY(fenster->KorFileName.isEmpty());
        QCOMPARE(fenster->SchonGeschrieben(), 2);
    }

    // Printing to a file proposes the document's own name with ".pdf" in its folder, the home
    // folder for a document without one; the job keeps its title.
    void druckenSchlaegtPdfVor_data()
    {
        QTest::addColumn<QString>("dateiName");
        QTest::addColumn<QString>("vorschlag");
        QTest::addColumn<QString>("titel");
        QTest::newRow("gespeichert") << QStringLiteral("/ablage/Prüfung 3/Kandidat1_Text.RTF")
                                     << QStringLiteral("/ablage/Prüfung 3/Kandidat1_Text.pdf")
                                     << QStringLiteral("Drucke Kandidat1_Text.RTF");
        QTest::newRow("ohne Ordner") << QStringLiteral("Dokument") << QDir::homePath() + QStringLiteral("/Dokument.pdf")
                                     << QStringLiteral("Drucke Dokument");
    }
    void druckenSchlaegtPdfVor()
    {
        QFETCH(QString, dateiName);
        QFETCH(QString, vorschlag);
        QFETCH(QString, titel);
        laufMitText(QStringLiteral("Drucktext"));
        fenster->SetFileName(dateiName);
        taste(Qt::Key_P, Qt::ControlModifier);
        // One print dialog opens, given the proposed PDF path and the job title.
        QCOMPARE(dialoge->DruckAufrufe, 1);
        QCOMPARE(dialoge->DruckVorschlaege, QStringList{vorschlag});
        QCOMPARE(dialoge->DruckTitel, QStringList{titel});
    }

    void drucken()
    {
        dialoge->DruckerDa = false;
        laufMitText(QStringLiteral("Drucktext"));
        taste(Qt::Key_P, Qt::ControlModifier);
        // Without a printer the command shows only a message and opens no dialog.
        QCOMPARE(dialoge->Meldungen, QStringList{QStringLiteral("Es ist kein Drucker installiert!")});
        QCOMPARE(dialoge->DruckAufrufe, 0);
        QTemporaryDir ordner;
        dialoge->DruckerDa = true;
        dialoge->DruckPdf = ordner.filePath(QStringLiteral("druck.pdf"));
        taste(Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(dialoge->DruckAufrufe, 1);
        QVERIFY(lesen(dialoge->DruckPdf).startsWith("%PDF"));
        QCOMPARE(seitenImPdf(lesen(dialoge->DruckPdf)), 1);
        // After printing, the focus is back in the editor.
        QCOMPARE(QApplication::focusWidget(), editor());
        // A page range picked in the dialog still prints the whole text.
        RichEdit::TextSetzen(editor(), QStringLiteral("Zeile\r").repeated(200));
        // 200 lines with a page range of 1 to 1 still print more than one page.
        dialoge->DruckVon = dialoge->DruckBis = 1;
        taste(Qt::Key_P, Qt::ControlModifier);
        QVERIFY(seitenImPdf(lesen(dialoge->DruckPdf)) > 1);
    }

    void schriftUndHintergrund()
    {
        QFont wahl(QStringLiteral("Times New Roman"), 14);
        wahl.setBold(true);
        // The scripted font dialog returns Times New Roman, 14 pt, bold.
        dialoge->SchriftWahlen << wahl;
        aktion("MenuAnsSchriftart")->trigger();
        QCOMPARE(dialoge->SchriftAufrufe.size(), 1);
        QCOMPARE(dialoge->SchriftAufrufe.first().family(), QStringLiteral("Arial")); // the loaded default
        QCOMPARE(AnzeigeSchrift().Name, QStringLiteral("Times New Roman"));
        QCOMPARE(fenster->GespeicherteEinstellungen().FontName, QStringLiteral("Times New Roman"));
        QCOMPARE(fenster->GespeicherteEinstellungen().FontSize, 14);
        // Bold alone is style 2. The choice reaches the editor and the saved settings at once.
        QCOMPARE(fenster->GespeicherteEinstellungen().FontStyle, 2);
        QCOMPARE(editor()->font().family(), QStringLiteral("Times New Roman"));

        // The background window runs modally: the zero-delay timer acts inside its loop, picks
        // background 4 and accepts.
        QTimer::singleShot(0, HintergrundForm, [] {
            HintergrundForm->SetHintergrundNr(4);
            HintergrundForm->accept();
        });
        aktion("MenuAnsHintergrund")->trigger();
        QCOMPARE(fenster->HintergrundNr(), 4);
        QCOMPARE(AnzeigeFarbe(), Hintergrund::Farbe(4));
        QCOMPARE(fenster->GespeicherteEinstellungen().HintColor, 4);
        // Cancel changes nothing.
        QTimer::singleShot(0, HintergrundForm, [] {
            HintergrundForm->SetHintergrundNr(7);
            HintergrundForm->reject();
        });
        aktion("MenuAnsHintergrund")->trigger();
        QCOMPARE(fenster->HintergrundNr(), 4);
    }

    void protokollBefehl()
    {
        QVERIFY(!aktion("MenuAktionSchreibProtokoll")->isEnabled());
        laufMitText(QStringLiteral("ab"));
        // The stop has already shown the protocol once, and Ctrl+E shows it again.
        QCOMPARE(protokollAnzeigen, 1);
        taste(Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(protokollAnzeigen, 2);
    }

    void korrekturBefehlFragtBeiKorrekturDatei_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("kopie");
        QTest::addColumn<int>("antwort");
        QTest::addColumn<bool>("frage");
        QTest::addColumn<bool>("geoeffnet");
        // A plain RTF name asks nothing and opens. With a copy, the save question comes, No keeps
        // the window closed and Yes saves and opens. A lower-case .kor name asks too.
        QTest::newRow("ohne Kopie") << "Brief.RTF" << false << int(Antwort::Nein) << false << true;
        QTest::newRow("Kopie, Nein") << "Brief.RTF" << true << int(Antwort::Nein) << true << false;
        QTest::newRow("Kopie, Ja") << "Brief.RTF" << true << int(Antwort::Ja) << true << true;
        QTest::newRow(".kor, Nein") << "Brief.kor" << false << int(Antwort::Nein) << true << false;
    }
    void korrekturBefehlFragtBeiKorrekturDatei()
    {
        QFETCH(QString, name);
        QFETCH(bool, kopie);
        QFETCH(int, antwort);
        QTemporaryDir ordner;
        laufMitText(QStringLiteral("ab"));
        dialoge->SpeichernWahlen << DateiWahl{ordner.filePath(name), 2};
        if (kopie)
            dialoge->SpeichernWahlen << DateiWahl{ordner.filePath(QStringLiteral("Brief.KOR")), 1};
        dialoge->Antworten << (kopie ? Antwort::Ja : Antwort::Nein);
        aktion("MenuDateiSpeichernUnter")->trigger();
        RichEdit::TextSetzen(editor(), QStringLiteral("abc"));
        editor()->document()->setModified(true);
        dialoge->Fragen.clear();
        // This answers the save question of the correction command.
        dialoge->Antworten << Antwort(antwort);
        aktion("MenuAktionVergleichen")->trigger();
        QTEST(!dialoge->Fragen.isEmpty(), "frage");
        if (!dialoge->Fragen.isEmpty())
            QCOMPARE(dialoge->Fragen.first(), QStringLiteral("Soll der Text nun gespeichert werden?"));
        QTEST(vergleichAnzeigen == 1, "geoeffnet");
        // Yes writes the current text "abc" to the copy before the correction window opens.
        if (Antwort(antwort) == Antwort::Ja)
            QCOMPARE(lesen(ordner.filePath(QStringLiteral("Brief.KOR"))), QByteArray("abc\r\n"));
    }

    void tabulatorGehtAnDieKorrektur()
    {
        // With the Tab option off, the correction editor does not take tabs; switched on again, it
        // does on the next opening.
        aktion("MenuEinstellungenTabulator")->trigger();
        aktion("MenuAktionVergleichen")->trigger();
        QVERIFY(!vergleich->RichEdit1->WantTabs());
        aktion("MenuEinstellungenTabulator")->trigger();
        aktion("MenuAktionVergleichen")->trigger();
        QVERIFY(vergleich->RichEdit1->WantTabs());
    }

    void leererLaufUndRechtsGetrimmt()
    {
        beginnen();
        beenden();
        // An empty run reports a duration of 1 second and 0 keystrokes, with an empty key list.
        const QStringList leer = RichEdit::Text(Kind<QTextEdit>(*protokoll, "RichEdit1")).split(QLatin1Char('\r'));
        QCOMPARE(leer.at(2), QStringLiteral("Schreibzeit: 00:00:00 - 10:00:00"));
        QCOMPARE(leer.at(4), QStringLiteral("Schreibdauer: 0 Min. und 1 Sek."));
        QCOMPARE(leer.at(5), QStringLiteral("Bruttoanschläge: 0"));
        QVERIFY(RichEdit::Text(Kind<QPlainTextEdit>(*protokoll, "RichEdit2")).isEmpty());

        beginnen();
        // Trailing blanks, the tab and the line breaks are cut from the text handed to the
        // correction window. Gross keystrokes come to 6, fewer than the eleven keys typed.
        tippen(QStringLiteral("Ende. \t\r\r  "));
        beenden();
        QCOMPARE(RichEdit::Text(vergleich->RichEdit1), QStringLiteral("Ende."));
        QCOMPARE(RichEdit::Text(Kind<QTextEdit>(*protokoll, "RichEdit1")).split(QLatin1Char('\r')).at(5),
                 QStringLiteral("Bruttoanschläge: 6"));
    }

    void fehlendeDateien()
    {
        // At the start template, corrected text and protocol are missing: the list of them is
        // shown, while opening a file may not move the focus; no single open dialog.
        QStringList liste;
        bool fokusSetzen = true;
        // The scripted modal step collects the dialog's radio buttons, reads the focus flag while
        // the dialog is open, and accepts.
        dialoge->ModalSchritte.enqueue([&](QDialog& d) {
            for (const QRadioButton* knopf : d.findChildren<QRadioButton*>())
                liste << knopf->text();
            fokusSetzen = vergleich->VergleichFocusSetzenS;
            return int(QDialog::Accepted);
        });
        aktion("MenuAktionVergleichen")->trigger();
        QVERIFY(QTest::qWaitForWindowActive(fenster));
        QCOMPARE(dialoge->ModalTitel, QStringList{QStringLiteral("Bitte noch folgende Dateinamen öffnen")});
        // Three missing files, one radio button each.
        QCOMPARE(liste.size(), 3);
        QVERIFY(!fokusSetzen);
        QVERIFY(dialoge->OeffnenAufrufe.isEmpty());
        QCOMPARE(vergleichAnzeigen, 1);
        QVERIFY(!aktion("MenuAktionSchreibProtokoll")->isEnabled());
        // After a run only the template is missing: its open dialog comes at once.
        laufMitText(QStringLiteral("ab"));
        aktion("MenuAktionVergleichen")->trigger();
        QCOMPARE(dialoge->OeffnenAufrufe.size(), 1);
        QCOMPARE(dialoge->OeffnenAufrufe.first().Titel, QStringLiteral("Vorlagen-Datei öffnen"));
        QCOMPARE(dialoge->ModalTitel.size(), 1);
        QCOMPARE(vergleichAnzeigen, 2);
        QVERIFY(vergleich->VergleichFocusSetzenS);
        QVERIFY(aktion("MenuAktionSchreibProtokoll")->isEnabled());
    }

    // Chords during a run, with and without corrections and the Tab option: an Alt chord and
    // the control character Ctrl makes of a key are neither typed nor logged, AltGr types and
    // logs the layout's character, and a tab comes only with the Tab option.
    void akkordeImLauf_data()
    {
        QTest::addColumn<int>("nummer");
        QTest::addColumn<bool>("korrektur");
        QTest::addColumn<bool>("tabulator");
        const QList<TAkkord> akkorde = Akkorde();
        // One row for each chord with corrections on or off and Tab on or off.
        for (int i = 0; i < akkorde.size(); ++i)
            for (const bool korrektur : {true, false})
                for (const bool tabulator : {true, false}) {
                    // With corrections Ctrl+H is the replace command.
                    if (korrektur && akkorde.at(i).Taste == Qt::Key_H)
                        continue;
                    QTest::addRow("%s, Korrektur %s, Tab %s", akkorde.at(i).Name, korrektur ? "ein" : "aus",
                                  tabulator ? "ein" : "aus")
                        << i << korrektur << tabulator;
                }
    }
    void akkordeImLauf()
    {
        QFETCH(int, nummer);
        QFETCH(bool, korrektur);
        QFETCH(bool, tabulator);
        const TAkkord akkord = Akkorde().at(nummer);
        optionenSetzen(korrektur, tabulator);
        // A chord whose typed text is a tab types nothing without the Tab option.
        const QString getippt = akkord.Getippt == QStringLiteral("\t") && !tabulator ? QString() : akkord.Getippt;
        textUndLogStimmenUeberein(getippt, [&] { AkkordDruecken(editor(), akkord); });
    }

    // An input method's tab is a tab like the key's: only with the Tab option.
    void eingabemethodeMitTab_data()
    {
        QTest::addColumn<bool>("tabulator");
        QTest::newRow("Tab ein") << true;
        QTest::newRow("Tab aus") << false;
    }
    void eingabemethodeMitTab()
    {
        QFETCH(bool, tabulator);
        optionenSetzen(true, tabulator);
        // The input method commits a tab string rather than sending a key press.
        textUndLogStimmenUeberein(tabulator ? QStringLiteral("\t") : QString(), [this] {
            QInputMethodEvent ereignis;
            ereignis.setCommitString(QStringLiteral("\t"));
            QApplication::sendEvent(editor(), &ereignis);
        });
    }
};

// QTEST_MAIN creates the application object the widgets need.
QTEST_MAIN(TestHaupt)
#include "test_haupt.moc"
