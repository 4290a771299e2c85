// Find and replace in the writing, correction and protocol windows, offscreen, with the
// message boxes scripted: the dialogs, F3 and F10, directions across line breaks, the
// messages and the replace loop.
#include "Fakes.h"
#include "TestKonfig.h"
#include "correction/Vergleich.h"
#include "platform/RichEdit.h"
#include "protocol/Protokoll.h"
#include "shared/DatumsNamen.h"
#include "shared/ResConst.h"
#include "shared/SuchDialog.h"
#include "writing/Haupt.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QtTest>

namespace {

enum FensterArt { WSchreiben = 0, WKorrektur = 1, WProtokoll = 2 };

// The ways text from elsewhere can reach a text field.
enum EinfuegeWeg { StrgV, UmschaltEinfg, Kontextmenue, Ablegen, Mittelklick };

// A prepared text as a candidate might bring it: long, with a line break.
const QString Vorbereitet = QString(80, QLatin1Char('w')) + QStringLiteral("\nfertig");

const QString NichtGefunden = QString::fromUtf8("Der Suchstring wurde nicht gefunden!");
const QString KeinWeiterer = QString::fromUtf8("Keinen weiteren Suchstring gefunden!");

struct Auswahl {
    int Start;
    int Laenge;
    bool operator==(const Auswahl&) const = default;
};

} // namespace

Q_DECLARE_METATYPE(Auswahl)
QT_BEGIN_NAMESPACE
char* toString(const Auswahl& a) { return QTest::toString(QStringLiteral("(%1,%2)").arg(a.Start).arg(a.Laenge)); }
QT_END_NAMESPACE

class TestSuchenFenster : public QObject {
    Q_OBJECT

    // The writing window reads and writes its settings: never those of the user who runs the
    // tests, nor a file other tests write at the same time.
    TestKonfigOrdner konfig;
    FakeDialoge* dialoge = nullptr;
    FakeKlang* klang = nullptr;
    FakeUhr* uhr = nullptr;
    TForm1* schreiben = nullptr;
    TProtokollForm* protokoll = nullptr;
    TVergleichForm* vergleich = nullptr;

    QWidget* fenster(int art) const
    {
        return art == WSchreiben   ? static_cast<QWidget*>(schreiben)
               : art == WKorrektur ? static_cast<QWidget*>(vergleich)
                                   : static_cast<QWidget*>(protokoll);
    }
    QTextEdit* schreibEditor() const { return schreiben->findChild<QTextEdit*>(QStringLiteral("RichEdit")); }
    // The editor searched in each window: the writing editor, the corrected text, the list
    // (a plain text editor).
    QWidget* editor(int art) const
    {
        return art == WSchreiben   ? static_cast<QWidget*>(schreibEditor())
               : art == WKorrektur ? static_cast<QWidget*>(vergleich->RichEdit1)
                                   : Kind<QPlainTextEdit>(*protokoll, "RichEdit2");
    }
    static void textSetzen(QWidget* e, const QString& text)
    {
        if (auto* p = qobject_cast<QPlainTextEdit*>(e))
            RichEdit::TextSetzen(p, text);
        else
            RichEdit::TextSetzen(qobject_cast<QTextEdit*>(e), text);
    }
    QAction* aktion(int art, const char* name) const
    {
        auto* a = fenster(art)->findChild<QAction*>(QString::fromLatin1(name));
        if (!a)
            qFatal("no action %s", name);
        return a;
    }
    TSuchDialog* dialog(int art, const char* name) const
    {
        return fenster(art)->findChild<TSuchDialog*>(QString::fromLatin1(name));
    }
    template <typename T> static T* teil(TSuchDialog* d, const char* name)
    {
        auto* t = d->findChild<T*>(QString::fromLatin1(name));
        if (!t)
            qFatal("no component %s", name);
        return t;
    }
    static Auswahl auswahl(const QWidget* e)
    {
        const QTextCursor c = RichEdit::Cursor(e);
        return {c.selectionStart(), c.selectionEnd() - c.selectionStart()};
    }
    static void caret(QWidget* e, int pos, int laenge = 0)
    {
        QTextCursor c = RichEdit::Cursor(e);
        c.setPosition(pos);
        c.setPosition(pos + laenge, QTextCursor::KeepAnchor);
        RichEdit::CursorSetzen(e, c);
    }

    // Shows the window with the text in its searched editor, focused there.
    void vorbereiten(int art, const QString& text, int pos = 0)
    {
        QWidget* w = fenster(art);
        w->show();
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        textSetzen(editor(art), text);
        editor(art)->setFocus();
        QCOMPARE(w->focusWidget(), editor(art));
        caret(editor(art), pos);
        aktualisieren(art);
    }
    void aktualisieren(int art)
    {
        if (art == WSchreiben)
            schreiben->MenuesAktualisieren();
        else if (art == WKorrektur)
            vergleich->MenuesAktualisieren();
        else
            protokoll->EditEnter(nullptr);
    }
    // Opens the find dialog through its menu item, fills it and presses "Weitersuchen".
    void suchen(int art, const QString& muster, bool abwaerts = true, bool grossKlein = false, bool ganzesWort = false)
    {
        QAction* a = aktion(art, "MenuBearbeitenSuchen");
        QVERIFY(a->isEnabled());
        a->trigger();
        TSuchDialog* d = dialog(art, "DialogSuchen");
        QVERIFY(d && d->isVisible());
        teil<QLineEdit>(d, "EditSuchen")->setText(muster);
        teil<QRadioButton>(d, abwaerts ? "RadioUnten" : "RadioOben")->setChecked(true);
        teil<QCheckBox>(d, "CheckGrossKlein")->setChecked(grossKlein);
        teil<QCheckBox>(d, "CheckGanzesWort")->setChecked(ganzesWort);
        QTest::mouseClick(teil<QPushButton>(d, "ButtonWeitersuchen"), Qt::LeftButton);
        QVERIFY(!d->isVisible()); // a dialog closes itself when it starts a search
    }
    // Opens the replace dialog, fills it and presses "Ersetzen" or "Alle ersetzen".
    void ersetzen(int art, const QString& muster, const QString& ersatz, bool alle)
    {
        QAction* a = aktion(art, "MenuBearbeitenErsetzen");
        QVERIFY(a->isEnabled());
        a->trigger();
        TSuchDialog* d = dialog(art, "DialogErsetzen");
        QVERIFY(d && d->isVisible());
        teil<QLineEdit>(d, "EditSuchen")->setText(muster);
        teil<QLineEdit>(d, "EditErsetzen")->setText(ersatz);
        QTest::mouseClick(teil<QPushButton>(d, alle ? "ButtonAlleErsetzen" : "ButtonErsetzen"), Qt::LeftButton);
        QVERIFY(!d->isVisible());
    }
    void weitersuchen(int art)
    {
        QVERIFY(aktion(art, "MenuBearbeitenWeitersuchen")->isEnabled());
        QTest::keyClick(fenster(art), Qt::Key_F3);
    }
    QString ersetztMeldung(int n) const { return QStringLiteral("Der Suchstring wurde %1 Mal ersetzt!").arg(n); }

    // Begins a run in the writing window; with zeichen typed its clock runs.
    void laufBeginnen(const QString& zeichen = QString())
    {
        if (schreibEditor()->document()->isModified())
            dialoge->Antworten << Antwort::Nein; // the last run's text is not saved
        aktion(WSchreiben, "MenuAktionSchreibenBeginnen")->trigger();
        QVERIFY(dialoge->Antworten.isEmpty());
        QVERIFY(schreiben->StartS());
        if (!zeichen.isEmpty())
            QTest::keyClicks(schreibEditor(), zeichen);
    }
    // Stops the run; the protocol window it shows is closed without saving.
    void laufBeenden()
    {
        dialoge->Antworten << Antwort::Nein;
        QTimer::singleShot(0, protokoll, [this] { protokoll->close(); });
        aktion(WSchreiben, "MenuAktionSchreibenBeenden")->trigger();
        QVERIFY(!schreiben->StartS());
        QVERIFY(!protokoll->isVisible());
        QVERIFY(dialoge->Antworten.isEmpty());
    }
    // The three text fields of the writing window's dialogs, both dialogs opened (the replace
    // dialog needs a running run with corrections on).
    QList<QLineEdit*> schreibFelder()
    {
        TSuchDialog* s = dialog(WSchreiben, "DialogSuchen");
        TSuchDialog* e = dialog(WSchreiben, "DialogErsetzen");
        return {teil<QLineEdit>(s, "EditSuchen"), teil<QLineEdit>(e, "EditSuchen"), teil<QLineEdit>(e, "EditErsetzen")};
    }
    // Tries to bring the clipboard (or a dragged text) into the field by one way.
    static void einfuegen(int weg, QLineEdit* feld)
    {
        // The dialog is the active window, so the writing window's own shortcuts do not
        // take the keys.
        QApplication::setActiveWindow(feld->window());
        feld->setFocus();
        switch (weg) {
        case StrgV: QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier); break;
        case UmschaltEinfg: QTest::keyClick(feld, Qt::Key_Insert, Qt::ShiftModifier); break;
        case Mittelklick: QTest::mouseClick(feld, Qt::MiddleButton, Qt::NoModifier, QPoint(5, 5)); break;
        case Kontextmenue: {
            QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), feld->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(feld, &e);
            QMenu* menu = feld->findChild<QMenu*>();
            QVERIFY(menu);
            QAction* einfuegen = nullptr;
            for (QAction* a : menu->actions())
                if (a->text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr("&Paste"))
                    einfuegen = a;
            QVERIFY(einfuegen);
            einfuegen->trigger();
            delete menu;
            break;
        }
        case Ablegen: {
            QMimeData daten;
            daten.setText(QGuiApplication::clipboard()->text());
            QDragEnterEvent betreten(QPoint(5, 5), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(feld, &betreten);
            QDropEvent ablegen(QPointF(5, 5), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(feld, &ablegen);
            break;
        }
        }
    }

private slots:
    void initTestCase()
    {
        ResConst::TexteFuellen();
        DatumsNamen::Laden(QLocale(QLocale::German, QLocale::Germany));
        FakeZeitgeber::Installieren();
    }
    void init()
    {
        dialoge = new FakeDialoge;
        klang = new FakeKlang;
        uhr = new FakeUhr;
        schreiben = new TForm1;
        protokoll = new TProtokollForm;
        vergleich = new TVergleichForm;
    }
    void cleanup()
    {
        schreibEditor()->document()->setModified(false);
        vergleich->RichEdit1->document()->setModified(false);
        Kind<QAction>(*protokoll, "MenuProtokolldateiSpeichern")->setEnabled(false);
        delete vergleich;
        delete protokoll;
        delete schreiben;
        delete uhr;
        delete klang;
        delete dialoge;
    }

    void suchenSchrittweise_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("muster");
        QTest::addColumn<bool>("abwaerts");
        QTest::addColumn<QList<Auswahl>>("treffer");
        QTest::addColumn<QString>("meldung");
        const QString zeilen = QStringLiteral("eins\rzwei\rdrei\rvier vier");
        for (int art : {WSchreiben, WKorrektur, WProtokoll}) {
            const QByteArray f = QByteArray::number(art);
            QTest::newRow(f + " abwaerts")
                << art << "ab ab ab" << 0 << "ab" << true << QList<Auswahl>{{0, 2}, {3, 2}, {6, 2}} << KeinWeiterer;
            QTest::newRow(f + " ohne Treffer")
                << art << "ab ab ab" << 0 << "xy" << true << QList<Auswahl>{} << NichtGefunden;
            QTest::newRow(f + " aufwaerts")
                << art << "ab ab" << 5 << "ab" << false << QList<Auswahl>{{3, 2}, {0, 2}} << KeinWeiterer;
            QTest::newRow(f + " aufwaerts vom Ende ohne Treffer")
                << art << "ab ab" << 5 << "xy" << false << QList<Auswahl>{} << NichtGefunden;
            QTest::newRow(f + " Zeilen abwaerts")
                << art << zeilen << 0 << "vier" << true << QList<Auswahl>{{15, 4}, {20, 4}} << KeinWeiterer;
            QTest::newRow(f + " Zeilen aufwaerts")
                << art << zeilen << 24 << "vier" << false << QList<Auswahl>{{20, 4}, {15, 4}} << KeinWeiterer;
            QTest::newRow(f + " Umbruch")
                << art << zeilen << 0 << "^a" << true << QList<Auswahl>{{4, 1}, {9, 1}, {14, 1}} << KeinWeiterer;
            QTest::newRow(f + " Umbruch aufwaerts")
                << art << zeilen << 24 << "^A" << false << QList<Auswahl>{{14, 1}, {9, 1}, {4, 1}} << KeinWeiterer;
        }
    }
    // The dialog finds the first hit, F3 walks on through the others; the failing step shows
    // the message that fits where it began and leaves the selection.
    void suchenSchrittweise()
    {
        QFETCH(int, art);
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(QString, muster);
        QFETCH(bool, abwaerts);
        QFETCH(QList<Auswahl>, treffer);
        QFETCH(QString, meldung);
        vorbereiten(art, text, start);
        QVERIFY(!aktion(art, "MenuBearbeitenWeitersuchen")->isEnabled()); // nothing searched yet
        suchen(art, muster, abwaerts);
        QList<Auswahl> gefunden;
        while (dialoge->Meldungen.isEmpty() && gefunden.size() < 10) {
            gefunden << auswahl(editor(art));
            weitersuchen(art);
        }
        QCOMPARE(gefunden, treffer);
        QCOMPARE(dialoge->Meldungen, QStringList{meldung});
        QCOMPARE(auswahl(editor(art)), (treffer.isEmpty() ? Auswahl{start, 0} : treffer.constLast()));
    }

    // The search runs in the focused control of the correction and protocol windows.
    void suchtImAktivenFeld_data()
    {
        QTest::addColumn<int>("art");
        QTest::newRow("Korrektur") << int(WKorrektur);
        QTest::newRow("Protokoll") << int(WProtokoll);
    }
    void suchtImAktivenFeld()
    {
        QFETCH(int, art);
        QTextEdit* anderes = art == WKorrektur ? static_cast<QTextEdit*>(vergleich->RichEdit2)
                                               : Kind<QTextEdit>(*protokoll, "RichEdit1");
        vorbereiten(art, QStringLiteral("x Wort"));
        RichEdit::TextSetzen(anderes, QStringLiteral("Wort"));
        anderes->setFocus();
        aktualisieren(art);
        suchen(art, QStringLiteral("wort"));
        QCOMPARE(auswahl(anderes), (Auswahl{0, 4}));
        QCOMPARE(auswahl(editor(art)), (Auswahl{0, 0}));
        QCOMPARE(fenster(art)->focusWidget(), anderes);
        editor(art)->setFocus();
        weitersuchen(art);
        QCOMPARE(auswahl(editor(art)), (Auswahl{2, 4}));
    }

    // A menu opened with its Alt key and closed with one Escape leaves the menu bar holding
    // the focus, its title highlighted. Find, F3 and the focus after the find dialog then
    // belong to the editor that had the focus before the menu.
    void suchtNachMenueImEditorDavor_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<int>("menue");   // the Alt key of a menu
        QTest::addColumn<bool>("weiter"); // F3 after a first search instead of the find dialog
        const char* namen[] = {"Schreiben", "Korrektur", "Protokoll"};
        for (int art : {WSchreiben, WKorrektur, WProtokoll}) {
            const QByteArray f = namen[art];
            QTest::newRow(f + ", Bearbeiten, Suchen") << art << int(Qt::Key_B) << false;
            // The writing window always searches its one editor.
            if (art != WSchreiben)
                QTest::newRow(f + ", Bearbeiten, F3") << art << int(Qt::Key_B) << true;
        }
        QTest::newRow("Korrektur, Einstellungen, Suchen") << int(WKorrektur) << int(Qt::Key_E) << false;
        QTest::newRow("Protokoll, Protokoll-Datei, Suchen") << int(WProtokoll) << int(Qt::Key_D) << false;
        QTest::newRow("Schreiben, Datei, Suchen") << int(WSchreiben) << int(Qt::Key_D) << false;
    }
    void suchtNachMenueImEditorDavor()
    {
        QFETCH(int, art);
        QFETCH(int, menue);
        QFETCH(bool, weiter);
        QWidget* w = fenster(art);
        vorbereiten(art, QStringLiteral("ab ab ab"));
        if (weiter)
            suchen(art, QStringLiteral("ab"));
        QCOMPARE(w->focusWidget(), editor(art));

        QTest::keyClick(w, Qt::Key(menue), Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QVERIFY(!QApplication::activePopupWidget());
        auto* leiste = w->findChild<QMenuBar*>();
        QCOMPARE(w->focusWidget(), leiste);
        QVERIFY(leiste->activeAction());

        if (weiter) {
            QTest::keyClick(w, Qt::Key_F3);
        } else {
            QTest::keyClick(w, Qt::Key_F, Qt::ControlModifier);
            TSuchDialog* d = dialog(art, "DialogSuchen");
            QVERIFY(d->isVisible());
            teil<QLineEdit>(d, "EditSuchen")->setText(QStringLiteral("ab"));
            QTest::mouseClick(teil<QPushButton>(d, "ButtonWeitersuchen"), Qt::LeftButton);
            QVERIFY(!d->isVisible());
            QCOMPARE(w->focusWidget(), editor(art));
        }
        QCOMPARE(auswahl(editor(art)), (weiter ? Auswahl{3, 2} : Auswahl{0, 2}));
        QVERIFY(dialoge->Meldungen.isEmpty());
    }

    // A menu closed with one Escape leaves the bar holding the focus; another window taken to
    // the front and left again ends that, and the focus is in the editor again, not on a bar
    // with nothing highlighted on which no key does anything.
    void fokusNachFensterwechselImEditor_data()
    {
        QTest::addColumn<int>("art");
        QTest::newRow("Schreiben") << int(WSchreiben);
        QTest::newRow("Korrektur") << int(WKorrektur);
        QTest::newRow("Protokoll") << int(WProtokoll);
    }
    void fokusNachFensterwechselImEditor()
    {
        QFETCH(int, art);
        QWidget* w = fenster(art);
        vorbereiten(art, QStringLiteral("ab"));
        QTest::keyClick(w, Qt::Key_B, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QCOMPARE(w->focusWidget(), w->findChild<QMenuBar*>());

        QWidget anderes;
        anderes.show();
        QApplication::setActiveWindow(&anderes);
        QVERIFY(QTest::qWaitForWindowActive(&anderes));
        QApplication::setActiveWindow(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTRY_COMPARE(QApplication::focusWidget(), editor(art));
    }

    void protokollTitelWirdNichtDurchsucht()
    {
        vorbereiten(WProtokoll, QStringLiteral("Titel"));
        Kind<QLineEdit>(*protokoll, "Edit")->setText(QStringLiteral("Titel"));
        Kind<QLineEdit>(*protokoll, "Edit")->setFocus();
        protokoll->EditEnter(Kind<QLineEdit>(*protokoll, "Edit"));
        QVERIFY(!aktion(WProtokoll, "MenuBearbeitenSuchen")->isEnabled());
    }

    void ersetzen_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Auswahl>("vorher");
        QTest::addColumn<QString>("muster");
        QTest::addColumn<QString>("ersatz");
        QTest::addColumn<bool>("alle");
        QTest::addColumn<QString>("ergebnis");
        QTest::addColumn<Auswahl>("nachher");
        QTest::addColumn<QStringList>("meldungen");
        for (int art : {WSchreiben, WKorrektur}) {
            const QByteArray f = QByteArray::number(art);
            QTest::newRow(f + " alle ab Anfang")
                << art << "a a" << Auswahl{0, 0} << "a"
                << "aa" << true << "aa aa" << Auswahl{5, 0} << QStringList{ersetztMeldung(2)};
            QTest::newRow(f + " alle ab zweitem")
                << art << "a a" << Auswahl{1, 0} << "a"
                << "aa" << true << "a aa" << Auswahl{4, 0} << QStringList{ersetztMeldung(1)};
            // The replace button replaces the next hit after the selection, not the selected one.
            QTest::newRow(f + " einmal") << art << "ab ab ab" << Auswahl{0, 2} << "ab"
                                         << "X" << false << "ab X ab" << Auswahl{4, 0} << QStringList{};
            QTest::newRow(f + " keiner") << art << "ab" << Auswahl{0, 0} << "xy"
                                         << "z" << true << "ab" << Auswahl{0, 0}
                                         << QStringList{NichtGefunden, ersetztMeldung(0)};
            QTest::newRow(f + " einmal keiner") << art << "ab" << Auswahl{0, 0} << "xy"
                                                << "z" << false << "ab" << Auswahl{0, 0} << QStringList{NichtGefunden};
            QTest::newRow(f + " Umbrueche")
                << art << "a\rb\rc" << Auswahl{0, 0} << "^a"
                << "^t" << true << "a\tb\tc" << Auswahl{4, 0} << QStringList{ersetztMeldung(2)};
            QTest::newRow(f + " Umbruch einfuegen")
                << art << "a,b,c" << Auswahl{0, 0} << ","
                << "^a" << true << "a\rb\rc" << Auswahl{4, 0} << QStringList{ersetztMeldung(2)};
            // A decoded CR LF, CR or LF is one line break, and the caret counts it as one.
            QTest::newRow(f + " CR LF einfuegen")
                << art << "a,b,c" << Auswahl{0, 0} << ","
                << "^13^10" << true << "a\rb\rc" << Auswahl{4, 0} << QStringList{ersetztMeldung(2)};
            QTest::newRow(f + " CR LF einmal") << art << "a,b,c" << Auswahl{0, 0} << ","
                                               << "^13^10" << false << "a\rb,c" << Auswahl{2, 0} << QStringList{};
            QTest::newRow(f + " CR einfuegen")
                << art << "a,b" << Auswahl{0, 0} << ","
                << "^13" << true << "a\rb" << Auswahl{2, 0} << QStringList{ersetztMeldung(1)};
            QTest::newRow(f + " LF einfuegen")
                << art << "a,b" << Auswahl{0, 0} << ","
                << "^10" << true << "a\rb" << Auswahl{2, 0} << QStringList{ersetztMeldung(1)};
            QTest::newRow(f + " zwei CR LF")
                << art << "a,b,c" << Auswahl{0, 0} << ","
                << "^13^10^13^10" << true << "a\r\rb\r\rc" << Auswahl{6, 0} << QStringList{ersetztMeldung(2)};
            QTest::newRow(f + " Ersatz enthaelt Muster")
                << art << "ab ab" << Auswahl{0, 0} << "ab"
                << "abab" << true << "abab abab" << Auswahl{9, 0} << QStringList{ersetztMeldung(2)};
        }
    }
    void ersetzen()
    {
        QFETCH(int, art);
        QFETCH(QString, text);
        QFETCH(Auswahl, vorher);
        QFETCH(QString, muster);
        QFETCH(QString, ersatz);
        QFETCH(bool, alle);
        QFETCH(QString, ergebnis);
        QFETCH(Auswahl, nachher);
        QFETCH(QStringList, meldungen);
        if (art == WSchreiben) {
            // Replacing needs a run whose clock runs: the first character starts it.
            vorbereiten(art, QString());
            aktion(art, "MenuAktionSchreibenBeginnen")->trigger();
            QTest::keyClicks(schreibEditor(), QStringLiteral("x"));
        }
        vorbereiten(art, text);
        caret(editor(art), vorher.Start, vorher.Laenge);
        RichEdit::Dokument(editor(art))->setModified(false);
        ersetzen(art, muster, ersatz, alle);
        QCOMPARE(RichEdit::Text(RichEdit::Dokument(editor(art))), ergebnis);
        QCOMPARE(auswahl(editor(art)), nachher);
        QCOMPARE(dialoge->Meldungen, meldungen);
        QCOMPARE(RichEdit::Dokument(editor(art))->isModified(), ergebnis != text);
        QVERIFY(aktion(art, "MenuBearbeitenWeiterersetzen")->isEnabled());
    }

    // A replacement during a writing run changes the typed text and marks it modified, but
    // adds nothing to the keystroke log; F10 then replaces the next hit without a count.
    void ersetzenImSchreiblauf()
    {
        vorbereiten(WSchreiben, QString());
        aktion(WSchreiben, "MenuAktionSchreibenBeginnen")->trigger();
        QTest::keyClicks(schreibEditor(), QStringLiteral("ab ab ab"));
        const QStringList log = schreiben->TastenListe();
        QCOMPARE(log.size(), 8);
        caret(schreibEditor(), 0);
        ersetzen(WSchreiben, QStringLiteral("ab"), QStringLiteral("xy"), false);
        QCOMPARE(RichEdit::Text(schreibEditor()), QStringLiteral("xy ab ab"));
        QVERIFY(schreibEditor()->document()->isModified());
        QVERIFY(aktion(WSchreiben, "MenuDateiSpeichern")->isEnabled());
        QTest::keyClick(schreiben, Qt::Key_F10);
        QCOMPARE(RichEdit::Text(schreibEditor()), QStringLiteral("xy xy ab"));
        QCOMPARE(schreiben->TastenListe(), log);
        QVERIFY(dialoge->Meldungen.isEmpty());
    }

    // The two dialogs stay alike: the one that searches hands text and options to the other;
    // each keeps them between openings, and F3 after a replace searches the same text.
    void dialogeBleibenGleich()
    {
        vorbereiten(WKorrektur, QStringLiteral("Ab ab AB"));
        ersetzen(WKorrektur, QStringLiteral("ab"), QStringLiteral("x"), false);
        TSuchDialog* suchDialog = dialog(WKorrektur, "DialogSuchen");
        QCOMPARE(suchDialog->FindText(), QStringLiteral("ab"));
        QCOMPARE(RichEdit::Text(vergleich->RichEdit1), QStringLiteral("x ab AB"));
        weitersuchen(WKorrektur); // find mode now, the find dialog's direction: down
        QCOMPARE(auswahl(vergleich->RichEdit1), (Auswahl{2, 2}));

        suchen(WKorrektur, QStringLiteral("AB"), false, true, true);
        TSuchDialog* ersetzDialog = dialog(WKorrektur, "DialogErsetzen");
        QCOMPARE(ersetzDialog->FindText(), QStringLiteral("AB"));
        QVERIFY(ersetzDialog->Options().GrossKlein && ersetzDialog->Options().GanzesWort);
        QVERIFY(!ersetzDialog->Options().Abwaerts);

        aktion(WKorrektur, "MenuBearbeitenSuchen")->trigger();
        QCOMPARE(teil<QLineEdit>(suchDialog, "EditSuchen")->text(), QStringLiteral("AB"));
        QVERIFY(teil<QRadioButton>(suchDialog, "RadioOben")->isChecked());
        QVERIFY(teil<QCheckBox>(suchDialog, "CheckGrossKlein")->isChecked());
        teil<QPushButton>(suchDialog, "ButtonAbbrechen")->click();
        QVERIFY(!suchDialog->isVisible());
        QCOMPARE(vergleich->focusWidget(), vergleich->RichEdit1); // the focus goes back
    }

    void korrekturErsetztNurImKorrekturtext_data()
    {
        QTest::addColumn<bool>("bemerkt");
        // F6 in the active window: the window sees the focus go to the template.
        QTest::newRow("F6") << true;
        // The focus set while the dialog is the active window: the window has not seen it
        // when the dialog's button is pressed.
        QTest::newRow("unbemerkt") << false;
    }
    // In the correction window replacing is for the corrected text while it has the focus.
    // Once the template has it, the replace dialog is gone, the focus stays in the template,
    // and neither "Alle ersetzen" nor F10 changes a text; back in the corrected text, the
    // dialog replaces there again.
    void korrekturErsetztNurImKorrekturtext()
    {
        QFETCH(bool, bemerkt);
        vorbereiten(WKorrektur, QStringLiteral("ab ab"));
        RichEdit::TextSetzen(vergleich->RichEdit2, QStringLiteral("ab ab ab ab"));
        ersetzen(WKorrektur, QStringLiteral("ab"), QStringLiteral("X"), false);
        QCOMPARE(RichEdit::Text(vergleich->RichEdit1), QStringLiteral("X ab"));
        caret(vergleich->RichEdit1, 0);
        aktion(WKorrektur, "MenuBearbeitenErsetzen")->trigger();
        TSuchDialog* d = dialog(WKorrektur, "DialogErsetzen");
        QVERIFY(d->isVisible());
        caret(vergleich->RichEdit2, 6);
        if (bemerkt) {
            QApplication::setActiveWindow(vergleich);
            QVERIFY(QTest::qWaitForWindowActive(vergleich));
            QTest::keyClick(vergleich, Qt::Key_F6);
            QCOMPARE(vergleich->focusWidget(), vergleich->RichEdit2);
            QVERIFY(!d->isVisible());
            d->findChild<QPushButton*>(QStringLiteral("ButtonAlleErsetzen"))->click();
        } else {
            QApplication::setActiveWindow(d);
            QVERIFY(QTest::qWaitForWindowActive(d));
            vergleich->RichEdit2->setFocus();
            QVERIFY(aktion(WKorrektur, "MenuBearbeitenErsetzen")->isEnabled()); // not seen yet
            QTest::mouseClick(teil<QPushButton>(d, "ButtonAlleErsetzen"), Qt::LeftButton);
        }
        QTest::keyClick(vergleich, Qt::Key_F10);
        QCOMPARE(RichEdit::Text(vergleich->RichEdit1), QStringLiteral("X ab"));
        QCOMPARE(RichEdit::Text(vergleich->RichEdit2), QStringLiteral("ab ab ab ab"));
        QCOMPARE(auswahl(vergleich->RichEdit2), (Auswahl{6, 0}));
        QCOMPARE(dialoge->Meldungen, QStringList{});
        QVERIFY(!d->isVisible());
        QCOMPARE(vergleich->focusWidget(), vergleich->RichEdit2);
        QVERIFY(!aktion(WKorrektur, "MenuBearbeitenErsetzen")->isEnabled());
        QVERIFY(!aktion(WKorrektur, "MenuBearbeitenWeiterersetzen")->isEnabled());

        QApplication::setActiveWindow(vergleich);
        QVERIFY(QTest::qWaitForWindowActive(vergleich));
        vergleich->RichEdit1->setFocus();
        caret(vergleich->RichEdit1, 0);
        ersetzen(WKorrektur, QStringLiteral("ab"), QStringLiteral("Y"), true);
        QCOMPARE(RichEdit::Text(vergleich->RichEdit1), QStringLiteral("X Y"));
    }

    void ersetzenNachDemLauf_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::newRow("Ersetzen") << "ButtonErsetzen";
        QTest::newRow("Alle ersetzen") << "ButtonAlleErsetzen";
        QTest::newRow("F10") << "F10";
    }
    // Replacing is for a running run with corrections. The replace dialog left open during
    // the run closes at the stop, and afterwards neither its buttons nor F10 change the
    // locked text; Ctrl+H opens nothing.
    void ersetzenNachDemLauf()
    {
        QFETCH(QString, weg);
        vorbereiten(WSchreiben, QString());
        laufBeginnen(QStringLiteral("Das Haus ist rot"));
        caret(schreibEditor(), 0);
        aktion(WSchreiben, "MenuBearbeitenErsetzen")->trigger();
        TSuchDialog* d = dialog(WSchreiben, "DialogErsetzen");
        QTest::keyClicks(teil<QLineEdit>(d, "EditSuchen"), QStringLiteral("rot"));
        QTest::keyClicks(teil<QLineEdit>(d, "EditErsetzen"), QStringLiteral("blau"));
        // Back into the editor with the dialog open, and the run stopped there.
        QApplication::setActiveWindow(schreiben);
        QVERIFY(QTest::qWaitForWindowActive(schreiben));
        QVERIFY(d->isVisible());
        laufBeenden();
        QVERIFY(!d->isVisible());

        QApplication::setActiveWindow(schreiben);
        QVERIFY(QTest::qWaitForWindowActive(schreiben));
        if (weg == QLatin1String("F10"))
            QTest::keyClick(schreiben, Qt::Key_F10);
        else
            teil<QPushButton>(d, qPrintable(weg))->click();
        QTest::keyClick(schreiben, Qt::Key_H, Qt::ControlModifier);
        QCOMPARE(RichEdit::Text(schreibEditor()), QStringLiteral("Das Haus ist rot"));
        QCOMPARE(dialoge->Meldungen, QStringList{});
        QVERIFY(!d->isVisible());
        QVERIFY(!aktion(WSchreiben, "MenuBearbeitenErsetzen")->isEnabled());
        QVERIFY(!aktion(WSchreiben, "MenuBearbeitenWeiterersetzen")->isEnabled());
    }

    void einfuegenImLaufGesperrt_data()
    {
        QTest::addColumn<int>("weg");
        QTest::newRow("Strg+V") << int(StrgV);
        QTest::newRow("Umschalt+Einfg") << int(UmschaltEinfg);
        QTest::newRow("Kontextmenue") << int(Kontextmenue);
        QTest::newRow("Ablegen") << int(Ablegen);
        QTest::newRow("Mittelklick") << int(Mittelklick);
    }
    // While a run is armed or running, no way brings the clipboard or a dragged text into a
    // field of the find and replace dialogs; typing into them stays, and outside a run the
    // same way pastes into the find dialog. The replace dialog is open only during a run, so
    // a replace inserts only typed text.
    void einfuegenImLaufGesperrt()
    {
        QFETCH(int, weg);
        if (weg == Mittelklick && !QGuiApplication::clipboard()->supportsSelection())
            QSKIP("no selection clipboard on this platform; the end-to-end test covers the middle button");
        QGuiApplication::clipboard()->setText(Vorbereitet);
        if (QGuiApplication::clipboard()->supportsSelection())
            QGuiApplication::clipboard()->setText(Vorbereitet, QClipboard::Selection);
        vorbereiten(WSchreiben, QString());
        laufBeginnen(QStringLiteral("ab ab"));
        aktion(WSchreiben, "MenuBearbeitenSuchen")->trigger();
        aktion(WSchreiben, "MenuBearbeitenErsetzen")->trigger();
        const QList<QLineEdit*> felder = schreibFelder();
        for (QLineEdit* feld : felder) {
            feld->clear();
            einfuegen(weg, feld);
            QCOMPARE(feld->text(), QString());
            QTest::keyClicks(feld, QStringLiteral("ab"));
            QCOMPARE(feld->text(), QStringLiteral("ab"));
        }

        // Outside a run the same way pastes into the find dialog, which stays open across the
        // runs; the replace dialog closed at the stop, its replacement is the one typed.
        laufBeenden();
        QVERIFY(!dialog(WSchreiben, "DialogErsetzen")->isVisible());
        einfuegen(weg, felder[0]);
        QVERIFY2(felder[0]->text().contains(QStringLiteral("wwww")), qPrintable(felder[0]->text()));

        // Armed: the find text stays, and nothing comes in by the same way.
        laufBeginnen();
        QCOMPARE(felder[2]->text(), QStringLiteral("ab"));
        const QString vorher = felder[0]->text();
        einfuegen(weg, felder[0]);
        QCOMPARE(felder[0]->text(), vorher);
    }

    // A replacement typed during a run stays for the next run; the dialog opened again there,
    // a replace inserts it.
    void getippterErsatzBleibt()
    {
        vorbereiten(WSchreiben, QString());
        laufBeginnen(QStringLiteral("ab"));
        aktion(WSchreiben, "MenuBearbeitenErsetzen")->trigger();
        TSuchDialog* d = dialog(WSchreiben, "DialogErsetzen");
        teil<QLineEdit>(d, "EditSuchen")->setFocus();
        QTest::keyClicks(teil<QLineEdit>(d, "EditSuchen"), QStringLiteral("ab"));
        QTest::keyClicks(teil<QLineEdit>(d, "EditErsetzen"), QStringLiteral("xy"));
        laufBeenden();
        laufBeginnen(QStringLiteral("ab ab"));
        QVERIFY(!d->isVisible());
        aktion(WSchreiben, "MenuBearbeitenErsetzen")->trigger();
        QVERIFY(d->isVisible());
        QCOMPARE(d->ReplaceText(), QStringLiteral("xy"));
        caret(schreibEditor(), 0);
        QTest::mouseClick(teil<QPushButton>(d, "ButtonAlleErsetzen"), Qt::LeftButton);
        QCOMPARE(RichEdit::Text(schreibEditor()), QStringLiteral("xy xy"));
    }

    void dialogeSchliessenMitFenster_data()
    {
        QTest::addColumn<int>("art");
        QTest::newRow("Schreiben") << int(WSchreiben);
        QTest::newRow("Korrektur") << int(WKorrektur);
        QTest::newRow("Protokoll") << int(WProtokoll);
    }
    // A window's find and replace dialogs close with it, after its save question; while the
    // question keeps the window open, they stay.
    void dialogeSchliessenMitFenster()
    {
        QFETCH(int, art);
        vorbereiten(art, QStringLiteral("ab ab ab"));
        if (art == WSchreiben)
            laufBeginnen(QStringLiteral("ab ab ab"));
        QList<TSuchDialog*> dialogeOffen{dialog(art, "DialogSuchen")};
        aktion(art, "MenuBearbeitenSuchen")->trigger();
        if (art != WProtokoll) {
            aktion(art, "MenuBearbeitenErsetzen")->trigger();
            dialogeOffen << dialog(art, "DialogErsetzen");
        }
        if (art == WProtokoll)
            Kind<QAction>(*protokoll, "MenuProtokolldateiSpeichern")->setEnabled(true);
        else
            RichEdit::Dokument(editor(art))->setModified(true);
        for (TSuchDialog* d : dialogeOffen)
            QVERIFY(d->isVisible());

        dialoge->Antworten << Antwort::Abbrechen;
        fenster(art)->close();
        QCOMPARE(dialoge->Fragen.size(), 1);
        QVERIFY(fenster(art)->isVisible());
        for (TSuchDialog* d : dialogeOffen)
            QVERIFY(d->isVisible());

        dialoge->Antworten << Antwort::Nein;
        fenster(art)->close();
        QCOMPARE(dialoge->Fragen.size(), 2);
        QVERIFY(!fenster(art)->isVisible());
        for (TSuchDialog* d : dialogeOffen)
            QVERIFY2(!d->isVisible(), qPrintable(d->objectName()));
        QCOMPARE(RichEdit::Text(RichEdit::Dokument(editor(art))), QStringLiteral("ab ab ab"));
    }

    // Replace-all of many hits keeps the editor's formatting and is one undo step.
    void alleErsetzenIstEinSchritt()
    {
        vorbereiten(WKorrektur, QStringLiteral("a b a b a"));
        ersetzen(WKorrektur, QStringLiteral("a"), QStringLiteral("^a"), true);
        QCOMPARE(RichEdit::Text(vergleich->RichEdit1), QStringLiteral("\r b \r b \r"));
        vergleich->RichEdit1->undo();
        QCOMPARE(RichEdit::Text(vergleich->RichEdit1), QStringLiteral("a b a b a"));
    }
};

QTEST_MAIN(TestSuchenFenster)
#include "test_suchen_fenster.moc"
