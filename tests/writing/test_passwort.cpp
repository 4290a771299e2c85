// Password protection of the writing window, offscreen with scripted dialogs: the gate in
// front of the Settings menu, the correction command, changing the password and switching
// the protection; and the two password dialogs themselves.
#include "FensterTesthilfe.h"
#include "ScreenReaderFakes.h"
#include "Testdateien.h"
#include "screenreader/DispatchSRD.h"
#include "writing/EinstellungenSpeicher.h"
#include "writing/PasswortHash.h"
#include "writing/PwAbfragen.h"
#include "writing/PwAendern.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>
#include <QWindow>
#include <sys/stat.h>

namespace {
const QString Ungueltig = QStringLiteral("Das eingegebene Passwort ist ungültig!");
const QString Geaendert = QStringLiteral("Das Passwort wurde geändert!");
const QString Ungleich = QStringLiteral("Das Passwort wurde ungleich eingetippt!");
const QString Eingeben = QStringLiteral("Passwort eingeben");
const QString AltesEingeben = QStringLiteral("Altes Passwort eingeben");
const QString Aendern = QStringLiteral("Passwort ändern");

// Finds a dialog child by object name and type, or returns null if there is none. DialogBedienen
// relies on that null to tell the prompt, which has "Edit", from the change dialog, which has
// "Edit1" and "Edit2".
template <typename T> T* Kind(QDialog& d, const char* name) { return d.findChild<T*>(QString::fromLatin1(name)); }

// One scripted dialog: the prompt gets its entry ("<Abbrechen>" cancels), the change dialog
// "first|second"; OK is clicked when it is enabled, else the dialog is cancelled. A change
// dialog that stays open after OK (unequal entries) is then cancelled.
int DialogBedienen(QDialog& d, const QString& eingabe)
{
    auto* ok = Kind<QPushButton>(d, "ButtonOk");
    auto* abbrechen = Kind<QPushButton>(d, "ButtonAbbrechen");
    // Only the prompt has a single "Edit". For "<Abbrechen>" its text is left as it is, so OK
    // stays disabled and the branch at the end cancels.
    if (auto* edit = Kind<QLineEdit>(d, "Edit")) {
        if (eingabe != QLatin1String("<Abbrechen>"))
            edit->setText(eingabe);
    } else {
        // section(…, 0, 0) takes the text before the first '|', and section(…, 1) takes everything
        // after it. For example, " neu | neu " fills both edits with " neu ", blanks kept, so
        // trimming is left to the program.
        Kind<QLineEdit>(d, "Edit1")->setText(eingabe.section(QLatin1Char('|'), 0, 0));
        Kind<QLineEdit>(d, "Edit2")->setText(eingabe.section(QLatin1Char('|'), 1));
    }
    // The prompt keeps OK disabled while its entry is empty. So the entry "" is never submitted
    // and ends as a cancel with no message, while " " enables OK and reaches the password check.
    if (ok->isEnabled() && eingabe != QLatin1String("<Abbrechen>"))
        ok->click();
    // A prompt that was answered has closed as Accepted. A change dialog with unequal entries is
    // still open and not accepted, so it is cancelled here; otherwise the scripted modal run would
    // not return.
    if (d.result() != QDialog::Accepted)
        abbrechen->click();
    // Returned to the fake dialog runner as the modal result that the program sees from exec.
    return d.result();
}
} // namespace

// Each test works on a freshly prepared FensterTesthilfe (init/cleanup). Scripted answers must be
// queued in t.Dialoge before the step that shows the dialog, because the fakes take them in queue
// order.
class TestPasswort : public QObject {
    Q_OBJECT
    FensterTesthilfe t;

    void einstellungenOeffnen()
    {
        // Making the Settings menu the bar's active action opens it, as a click or Alt+E would, so
        // the password gate in front of the menu runs.
        t.Fenster->menuBar()->setActiveAction(t.Menue("MenuEinstellungen")->menuAction());
        // The gate closes the empty menu and asks after the opening has returned.
        QCoreApplication::sendPostedEvents();
        // The posted events carry the gate's deferred prompt. processEvents then runs what that
        // prompt queued, such as reopening the menu, so the outcome is settled when this method
        // returns.
        QCoreApplication::processEvents();
    }
    void einstellungenSchliessen()
    {
        // Both the popup and the bar's active action are reset; with only one of them, the bar
        // could stay in its menu state into the next step.
        t.Menue("MenuEinstellungen")->hide();
        t.Fenster->menuBar()->setActiveAction(nullptr);
    }
    // Open as the user sees it: Qt may count the menu as shown while its window never reaches
    // the screen, so the native window has to be shown too.
    bool einstellungenAufgeklappt() const
    {
        QMenu* m = t.Menue("MenuEinstellungen");
        // An empty size is also treated as closed, so a native window that is shown but never laid
        // out does not count as an open menu.
        return m->isVisible() && m->windowHandle() && m->windowHandle()->isVisible() && !m->size().isEmpty();
    }
    bool alleEinstellungenSichtbar() const
    {
        // Used with menue == 1: the gate let the user through, so every item of the Settings menu
        // must be visible.
        for (QAction* a : t.Menue("MenuEinstellungen")->actions())
            if (!a->isVisible())
                return false;
        return true;
    }
    bool keineEinstellungSichtbar() const
    {
        // Used with menue == 0: a refused or cancelled prompt must leave no item visible, not even
        // one.
        for (QAction* a : t.Menue("MenuEinstellungen")->actions())
            if (a->isVisible())
                return false;
        return true;
    }

private slots:
    // Runs once for the whole class, before any test and before any window exists.
    void initTestCase() { TexteUndDatumsNamenVorbereiten(); }
    // Each test starts from prepared files and fresh dialog fakes; cleanup removes them, so queues
    // and settings never carry over between rows.
    void init() { t.Vorbereiten(); }
    void cleanup() { t.Aufraeumen(); }

    void faelle_data()
    {
        QTest::addColumn<QString>("passwort");     // stored before the start; empty = none
        QTest::addColumn<bool>("schutz");          // protection stored before the start
        QTest::addColumn<QStringList>("schritte"); // menue, zu, korrektur, aendern, schutz
        QTest::addColumn<QStringList>("eingaben"); // dialog entries; "!Ja"/"!Nein" answer a question
        QTest::addColumn<QStringList>("titel");    // the dialogs shown, by caption
        QTest::addColumn<QStringList>("meldungen");
        QTest::addColumn<int>("menue");     // 1 open with all items, 0 closed with none, -1 untouched
        QTest::addColumn<int>("vergleich"); // times the correction window was shown
        QTest::addColumn<bool>("schutzNachher");
        QTest::addColumn<QString>("gilt"); // the password now; empty = none
        QTest::addColumn<QString>("giltNicht");

        // Empty list for rows where no dialog, message or entry is expected.
        const QStringList keine;
        // The right password lets exactly this opening through, so the menu is open with all its
        // items.
        QTest::newRow("Schutz, richtiges Passwort oeffnet das Menue wieder")
            << "geheim" << true << QStringList{"menue"} << QStringList{"geheim"} << QStringList{Eingeben} << keine << 1
            << 0 << true << "geheim"
            << "Geheim";
        // "Geheim" differs from "geheim" only in case. The check is case-sensitive, so the menu
        // stays closed and empty.
        QTest::newRow("Schutz, falsches Passwort: keine Eintraege")
            << "geheim" << true << QStringList{"menue"} << QStringList{"Geheim"} << QStringList{Eingeben}
            << QStringList{Ungueltig} << 0 << 0 << true << "geheim"
            << "";
        // A refusal leaves no pass behind and the second opening asks again. Only the first entry
        // was wrong, so exactly one message appears.
        QTest::newRow("falsch, beim naechsten Oeffnen wieder gefragt, richtig")
            << "geheim" << true << QStringList{"menue", "menue"} << QStringList{"x", "geheim"}
            << QStringList{Eingeben, Eingeben} << QStringList{Ungueltig} << 1 << 0 << true << "geheim"
            << "";
        // The pass from the first opening ends when the menu is closed by "zu", so the second
        // opening is asked again and refused.
        QTest::newRow("richtig, das naechste Oeffnen fragt wieder")
            << "geheim" << true << QStringList{"menue", "zu", "menue"} << QStringList{"geheim", "falsch"}
            << QStringList{Eingeben, Eingeben} << QStringList{Ungueltig} << 0 << 0 << true << "geheim"
            << "";
        QTest::newRow("Abfrage abgebrochen: keine Eintraege, keine Meldung")
            << "geheim" << true << QStringList{"menue"} << QStringList{"<Abbrechen>"} << QStringList{Eingeben} << keine
            << 0 << 0 << true << "geheim"
            << "";
        // Protection without a stored password. The entry "" leaves OK disabled and is cancelled
        // silently, while " " is submitted and refused, so the two prompts give exactly one
        // message.
        QTest::newRow("Schutz ohne Passwort nimmt nichts an")
            << "" << true << QStringList{"menue", "menue"} << QStringList{"", " "} << QStringList{Eingeben, Eingeben}
            << QStringList{Ungueltig} << 0 << 0 << true << ""
            << "";
        // The correction command is gated too. A wrong entry shows the message and the correction
        // window is never counted.
        QTest::newRow("Korrektur ohne Passwort verweigert")
            << "geheim" << true << QStringList{"korrektur"} << QStringList{"falsch"} << QStringList{Eingeben}
            << QStringList{Ungueltig} << -1 << 0 << true << "geheim"
            << "";
        QTest::newRow("Korrektur mit Passwort") << "geheim" << true << QStringList{"korrektur"} << QStringList{"geheim"}
                                                << QStringList{Eingeben} << keine << -1 << 1 << true << "geheim"
                                                << "";
        // Without protection the correction runs at once and no dialog is scripted, so the modal
        // queue is empty from the start.
        QTest::newRow("Korrektur ohne Schutz fragt nicht")
            << "geheim" << false << QStringList{"korrektur"} << keine << keine << keine << -1 << 1 << false << "geheim"
            << "";
        // Both entries are " neu ", so they are equal. The stored password is the trimmed "neu",
        // and giltNicht proves that the untrimmed " neu " does not match.
        QTest::newRow("neues Passwort mit Blanks wird getrimmt")
            << "" << false << QStringList{"aendern"} << QStringList{" neu | neu "} << QStringList{Aendern}
            << QStringList{Geaendert} << -1 << 0 << false << "neu"
            << " neu ";
        // "neu" and "neu " are compared before any trimming, so they count as unequal. The dialog
        // stays open, DialogBedienen cancels it, and no password is set.
        QTest::newRow("Eingaben nur im Blank hinten verschieden")
            << "" << false << QStringList{"aendern"} << QStringList{"neu|neu "} << QStringList{Aendern}
            << QStringList{Ungleich} << -1 << 0 << false << ""
            << "";
        // Without protection the program asks for the old password before showing the change
        // dialog; the two scripted entries answer them in that order.
        QTest::newRow("Aendern ohne Schutz fragt das alte Passwort")
            << "alt" << false << QStringList{"aendern"} << QStringList{"alt", "neu|neu"}
            << QStringList{AltesEingeben, Aendern} << QStringList{Geaendert} << -1 << 0 << false << "neu"
            << "alt";
        // A wrong old password ends the change before the change dialog, so only one caption is
        // recorded and the old password still holds.
        QTest::newRow("altes Passwort falsch: nichts geaendert")
            << "alt" << false << QStringList{"aendern"} << QStringList{"Alt"} << QStringList{AltesEingeben}
            << QStringList{Ungueltig} << -1 << 0 << false << "alt"
            << "";
        // Cancelling the change dialog after a correct old password gives no message and keeps
        // "alt".
        QTest::newRow("Aendern abgebrochen behaelt das alte")
            << "alt" << false << QStringList{"aendern"} << QStringList{"alt", "<Abbrechen>"}
            << QStringList{AltesEingeben, Aendern} << keine << -1 << 0 << false << "alt"
            << "";
        // With protection on, the old password is not asked, so one scripted entry is enough.
        QTest::newRow("Aendern bei Schutz fragt nicht nach dem alten")
            << "alt" << true << QStringList{"aendern"} << QStringList{"neu|neu"} << QStringList{Aendern}
            << QStringList{Geaendert} << -1 << 0 << true << "neu"
            << "alt";
        // Switching on without a password only shows the hint, and the checkmark stays off.
        QTest::newRow("Schutz ein ohne Passwort")
            << "" << false << QStringList{"schutz"} << keine << keine
            << QStringList{QStringLiteral("Es wurde noch kein Passwort vergeben. Bitte ändern Sie das Passwort im "
                                          "Menü \"&Einstellungen\" unter \"Pass&wort ändern...\"!")}
            << -1 << 0 << false << ""
            << "";
        // Switching on asks a yes/no question. "!Ja" is consumed from the answer queue and the
        // protection ends on.
        QTest::newRow("Schutz ein, Ja") << "alt" << false << QStringList{"schutz"} << QStringList{"!Ja"} << keine
                                        << keine << -1 << 0 << true << "alt"
                                        << "";
        QTest::newRow("Schutz ein, Nein") << "alt" << false << QStringList{"schutz"} << QStringList{"!Nein"} << keine
                                          << keine << -1 << 0 << false << "alt"
                                          << "";
        // Switching off asks nothing and shows no dialog, so the lists for entries, captions and
        // messages are all empty.
        QTest::newRow("Schutz aus ohne Frage")
            << "alt" << true << QStringList{"schutz"} << keine << keine << keine << -1 << 0 << false << "alt"
            << "";
    }

    void faelle()
    {
        QFETCH(QString, passwort);
        QFETCH(bool, schutz);
        QFETCH(QStringList, schritte);
        QFETCH(QStringList, eingaben);
        QFETCH(int, menue);
        QFETCH(int, vergleich);

        TEinstellungen e;
        // An empty password is stored as an empty hash, which the program treats as no password;
        // any other is stored only as its hash.
        e.PasswortHash = passwort.isEmpty() ? QString() : PasswortHashen(passwort, 1000);
        e.PwSicherung = schutz;
        // The settings are written before Starten so the window reads them at startup.
        QVERIFY(EinstellungenSchreiben(EinstellungenDateiPfad(), e));
        // Entries starting with '!' answer yes/no questions and go to their own queue; the others
        // script modal dialogs in order. The two queues are consumed independently, so only the
        // order within each queue counts.
        for (const QString& eingabe : eingaben) {
            if (eingabe.startsWith(QLatin1Char('!')))
                t.Dialoge->Antworten.enqueue(eingabe == QLatin1String("!Ja") ? Antwort::Ja : Antwort::Nein);
            else
                t.Dialoge->ModalSchritte.enqueue([eingabe](QDialog& d) { return DialogBedienen(d, eingabe); });
        }
        t.Starten();
        // The checkmark must already show the stored protection before any step.
        QCOMPARE(t.Aktion("MenuEinstellungenPasswortsicherung")->isChecked(), schutz);

        for (const QString& schritt : schritte) {
            if (schritt == QLatin1String("menue"))
                einstellungenOeffnen();
            else if (schritt == QLatin1String("zu"))
                einstellungenSchliessen();
            else if (schritt == QLatin1String("korrektur"))
                t.Aktion("MenuAktionVergleichen")->trigger();
            else if (schritt == QLatin1String("aendern"))
                t.Aktion("MenuEinstellungenPasswort")->trigger();
            else if (schritt == QLatin1String("schutz"))
                t.Aktion("MenuEinstellungenPasswortsicherung")->trigger();
        }
        // Without this the closing of the correction window stays pending, and the later checks
        // would see it still open.
        QCoreApplication::processEvents(); // the correction window closes itself

        // The password dialogs among the dialogs shown (the correction may show its own).
        QStringList titel = t.Dialoge->ModalTitel;
        // Only the three password captions are kept, so a dialog shown by the correction itself
        // does not break the comparison.
        titel.removeIf([](const QString& s) { return s != Eingeben && s != AltesEingeben && s != Aendern; });
        QTEST(titel, "titel");
        QTEST(t.Dialoge->Meldungen, "meldungen");
        // Every scripted entry must have been used. A leftover means a dialog that the row
        // expected never appeared.
        QVERIFY(t.Dialoge->ModalSchritte.isEmpty());
        QVERIFY(t.Dialoge->Antworten.isEmpty());
        // -1 marks rows that never touch the menu; they skip both menu checks.
        if (menue >= 0) {
            QCOMPARE(einstellungenAufgeklappt(), menue == 1);
            QVERIFY(menue == 1 ? alleEinstellungenSichtbar() : keineEinstellungSichtbar());
        }
        QCOMPARE(t.VergleichAnzeigen, vergleich);
        QTEST(t.Aktion("MenuEinstellungenPasswortsicherung")->isChecked(), "schutzNachher");

        QFETCH(QString, gilt);
        QFETCH(QString, giltNicht);
        // An empty gilt means no password may exist at all. Otherwise the stored hash must verify
        // against gilt.
        if (gilt.isEmpty())
            QVERIFY(t.Fenster->Passwort().isEmpty());
        else
            QVERIFY(PasswortPruefen(gilt, t.Fenster->Passwort()));
        // Catches a password that was stored untrimmed, or an old one still accepted after a
        // change.
        if (!giltNicht.isEmpty())
            QVERIFY(!PasswortPruefen(giltNicht, t.Fenster->Passwort()));
        // Leaves no open popup behind for cleanup and the next row.
        einstellungenSchliessen();
    }

    void wiedergeoeffnetesMenueLaesstGenauEinmalDurch()
    {
        TEinstellungen e;
        // A stored password with protection on, so the first opening goes through the gate.
        e.PasswortHash = PasswortHashen(QStringLiteral("geheim"), 1000);
        e.PwSicherung = true;
        QVERIFY(EinstellungenSchreiben(EinstellungenDateiPfad(), e));
        // Exactly one prompt is scripted. A second prompt would leave the queue empty and the fake
        // dialog unanswered.
        t.Dialoge->ModalSchritte.enqueue([](QDialog& d) { return DialogBedienen(d, QStringLiteral("geheim")); });
        t.Starten();
        einstellungenOeffnen();
        QVERIFY(einstellungenAufgeklappt());
        QVERIFY(!t.Fenster->PasswortSchonAbgefragtS()); // the reopening used the pass up
        // A pass that no opening used is gone once the menu closes.
        t.Fenster->SetPasswortSchonAbgefragtS(true);
        einstellungenSchliessen();
        QVERIFY(!t.Fenster->PasswortSchonAbgefragtS());
    }

    // Opened with Alt+E from the editor, the protected menu asks while the menu bar holds the
    // focus. Whatever the prompt's answer and whatever is chosen in the menu reopened after it,
    // the focus ends in the editor again, not on the bar; the reopened menu selects its first
    // item, as a menu opened with Alt does.
    void fokusNachDerAbfrage_data()
    {
        QTest::addColumn<QString>("eingabe");
        // Each key goes to the open popup if there is one, otherwise to the focus widget, which is
        // the bar once the menu has closed.
        QTest::addColumn<QList<int>>("tasten"); // pressed in the reopened menu, then on the bar
        QTest::addColumn<QStringList>("meldungen");
        QTest::addColumn<QStringList>("eingabeTitel");
        QTest::addColumn<bool>("schutzNachher");
        const QStringList keine;
        // A cancelled prompt does not reopen the menu, and the focus must still go back to the
        // editor.
        QTest::newRow("Abbruch") << "<Abbrechen>" << QList<int>{} << keine << keine << true;
        QTest::newRow("falsch") << "Geheim" << QList<int>{} << QStringList{Ungueltig} << keine << true;
        // Z chooses an item that opens an input dialog captioned "Zeit eingeben"; closing it must
        // return the focus to the editor.
        QTest::newRow("richtig, Zeitintervall")
            << "geheim" << QList<int>{Qt::Key_Z} << keine << QStringList{QStringLiteral("Zeit eingeben")} << true;
        // Four Down presses from the first item reach the same item as Z, and Return chooses it,
        // so the same caption is recorded.
        QTest::newRow("richtig, Down und Return")
            << "geheim" << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return} << keine
            << QStringList{QStringLiteral("Zeit eingeben")} << true;
        // P chooses the protection item. With a password stored, switching off asks nothing, so
        // the checkmark ends off.
        QTest::newRow("richtig, Schutz aus") << "geheim" << QList<int>{Qt::Key_P} << keine << keine << false;
        // The first Escape closes the reopened menu and the second leaves the bar's keyboard mode;
        // after that the focus must be back in the editor.
        QTest::newRow("richtig, zweimal Escape")
            << "geheim" << QList<int>{Qt::Key_Escape, Qt::Key_Escape} << keine << keine << true;
    }
    void fokusNachDerAbfrage()
    {
        QFETCH(QString, eingabe);
        QFETCH(QList<int>, tasten);
        TEinstellungen e;
        e.PasswortHash = PasswortHashen(QStringLiteral("geheim"), 1000);
        e.PwSicherung = true;
        QVERIFY(EinstellungenSchreiben(EinstellungenDateiPfad(), e));
        t.Dialoge->ModalSchritte.enqueue([eingabe](QDialog& d) { return DialogBedienen(d, eingabe); });
        t.Starten();
        // The editor is found by its object name and focused, so the focus has a known starting
        // point.
        auto* editor = t.Fenster->findChild<QTextEdit*>(QStringLiteral("RichEdit"));
        editor->setFocus();
        QCOMPARE(QApplication::focusWidget(), editor);

        // Alt+E opens the Settings menu by its mnemonic, with the bar in keyboard mode, which is
        // the path this test covers.
        QTest::keyClick(t.Fenster, Qt::Key_E, Qt::AltModifier);
        // The prompt is opened only after the menu opening has returned, so the test waits until
        // its caption appears.
        QTRY_COMPARE(t.Dialoge->ModalTitel, QStringList{Eingeben});
        QMenu* menue = t.Menue("MenuEinstellungen");
        // Only the right password reopens the menu; after a refusal or cancel there is nothing
        // open to check.
        if (eingabe == QLatin1String("geheim")) {
            QTRY_VERIFY(einstellungenAufgeklappt());
            QCOMPARE(menue->activeAction(), t.Aktion("MenuEinstellungenKorrektur"));
            // As after Alt+E: the bar holds the focus in its keyboard mode.
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t.Fenster->menuBar()));
        }
        for (int taste : tasten) {
            QWidget* ziel = QApplication::activePopupWidget();
            // Keys after the menu has closed would otherwise go to a popup that no longer exists.
            QTest::keyClick(ziel ? ziel : QApplication::focusWidget(), Qt::Key(taste));
        }
        // The focus moves back only after queued events run, so the test polls for it.
        QTRY_COMPARE(QApplication::focusWidget(), editor);
        // The window's own focus widget must be the editor too, so activating the window again
        // later also lands there.
        QCOMPARE(t.Fenster->focusWidget(), editor);
        // No menu may be left open after the keys and the prompt.
        QVERIFY(!QApplication::activePopupWidget());
        QTEST(t.Dialoge->Meldungen, "meldungen");
        QTEST(t.Dialoge->EingabeTitel, "eingabeTitel");
        QTEST(t.Aktion("MenuEinstellungenPasswortsicherung")->isChecked(), "schutzNachher");
    }

    // The menu reopened after the right password drops down as after Alt+E, with the bar
    // holding the focus and its first item selected; in the writing window made active again
    // (a window manager gives it back only after the prompt has gone, or never), and not with
    // the focus in the menu that the program closed in front of the prompt.
    void wiedergeoeffnetWieMitAltE_data()
    {
        QTest::addColumn<bool>("spaeterAktiv");    // another window is active when the prompt closes
        QTest::addColumn<bool>("menueFokussiert"); // the menu noted itself as its focused control
        QTest::newRow("Fenster aktiv") << false << false;
        QTest::newRow("anderes Fenster aktiv nach der Abfrage") << true << false;
        QTest::newRow("Menue hatte den Fokus") << false << true;
    }
    void wiedergeoeffnetWieMitAltE()
    {
        QFETCH(bool, spaeterAktiv);
        QFETCH(bool, menueFokussiert);
        TEinstellungen e;
        e.PasswortHash = PasswortHashen(QStringLiteral("geheim"), 1000);
        e.PwSicherung = true;
        QVERIFY(EinstellungenSchreiben(EinstellungenDateiPfad(), e));
        // A second top-level window that the script can make active while the prompt is still
        // open.
        QWidget anderes;
        // Captured by reference. The lambda runs during the Alt+E key click, while spaeterAktiv
        // and anderes are still alive in this frame.
        t.Dialoge->ModalSchritte.enqueue([&](QDialog& d) {
            if (spaeterAktiv) {
                anderes.show();
                QApplication::setActiveWindow(&anderes);
            }
            return DialogBedienen(d, QStringLiteral("geheim"));
        });
        t.Starten();
        QMenu* menue = t.Menue("MenuEinstellungen");
        if (menueFokussiert)
            menue->setFocus();
        QTest::keyClick(t.Fenster, Qt::Key_E, Qt::AltModifier);
        QTRY_COMPARE(t.Dialoge->ModalTitel, QStringList{Eingeben});
        // The reopening follows the prompt through the event loop, so the test polls for it.
        QTRY_VERIFY(einstellungenAufgeklappt());
        // Even when another window took over during the prompt, the writing window must be active
        // again with its menu.
        QCOMPARE(QApplication::activeWindow(), t.Fenster);
        // The reopened menu must be the one receiving the keys, not a leftover popup.
        QCOMPARE(QApplication::activePopupWidget(), menue);
        QCOMPARE(menue->activeAction(), t.Aktion("MenuEinstellungenKorrektur"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t.Fenster->menuBar()));
        if (menueFokussiert)
            return; // the focus noted by hand above is no state the prompt leaves behind
        // Escape on the menu closes it, and Escape on the bar then leaves its keyboard mode; only
        // then does the focus return to the editor.
        QTest::keyClick(menue, Qt::Key_Escape);
        QTest::keyClick(t.Fenster->menuBar(), Qt::Key_Escape);
        QTRY_COMPARE(QApplication::focusWidget(), t.Fenster->findChild<QTextEdit*>(QStringLiteral("RichEdit")));
    }

    void gespeichertWirdNurDerHash()
    {
        // No password and no protection are stored, so the change dialog opens directly without
        // asking for an old password.
        t.Dialoge->ModalSchritte.enqueue([](QDialog& d) { return DialogBedienen(d, QStringLiteral("Geheim|Geheim")); });
        t.Starten();
        t.Aktion("MenuEinstellungenPasswort")->trigger();
        // Ends the window, so everything it writes at exit is in the file before the file is read
        // back.
        t.Beenden(true);
        QFile f(EinstellungenDateiPfad());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray inhalt = f.readAll();
        // The plain password must not appear anywhere in the raw file bytes.
        QVERIFY(!inhalt.contains("Geheim"));
        // Nor the old scrambled form.
        QByteArray verschluesselt;
        // Builds the byte-wise transformed form of the same text, adding the two constants to each
        // byte modulo 256, so the file is also checked for that form.
        for (const char c : QByteArray("Geheim"))
            verschluesselt += char((quint8(c) + 0x2F + 0xC3) & 0xFF);
        QVERIFY(!inhalt.contains(verschluesselt));
        const QString gespeichert = EinstellungenLesen(EinstellungenDateiPfad()).Werte.PasswortHash;
        // The stored value carries the pbkdf2-sha256 prefix and verifies against the password that
        // was entered.
        QVERIFY(gespeichert.startsWith(QStringLiteral("pbkdf2-sha256:")));
        QVERIFY(PasswortPruefen(QStringLiteral("Geheim"), gespeichert));
    }

    void aenderungWirdSofortGespeichert_data()
    {
        // "ein" and "aus" name the direction the protection switch must end in. The stored start
        // state is set to the opposite, so that a single trigger switches it.
        QTest::addColumn<QString>("schritt"); // aendern, ein, aus
        QTest::addColumn<bool>("schreibbar");
        QTest::addColumn<QString>("meldung"); // the first line; empty for none
        const QString passwortNicht = QStringLiteral("Das Passwort wurde geändert, kann aber nicht gespeichert werden "
                                                     "und gilt nur bis zum Beenden des Programms!");
        const QString sicherungNicht =
            QStringLiteral("Die Passwort-Sicherung wurde umgeschaltet, kann aber nicht "
                           "gespeichert werden und gilt so nur bis zum Beenden des Programms!");
        QTest::newRow("Passwort") << "aendern" << true << Geaendert;
        QTest::newRow("Passwort, schreibgeschuetzt") << "aendern" << false << passwortNicht;
        // A successful switch of the protection shows no message at all; only a failed save
        // reports it.
        QTest::newRow("Schutz ein") << "ein" << true << "";
        QTest::newRow("Schutz ein, schreibgeschuetzt") << "ein" << false << sicherungNicht;
        QTest::newRow("Schutz aus") << "aus" << true << "";
        QTest::newRow("Schutz aus, schreibgeschuetzt") << "aus" << false << sicherungNicht;
    }

    void aenderungWirdSofortGespeichert()
    {
        // A password or protection change is stored at once, so that a file that cannot take
        // it is named now, with its reason, instead of a success. The change holds for the
        // session, and the exit does not name the file again.
        QFETCH(QString, schritt);
        QFETCH(bool, schreibbar);
        QFETCH(QString, meldung);
        const QString datei = EinstellungenDateiPfad();
        TEinstellungen alt;
        alt.PasswortHash = PasswortHashen(QStringLiteral("alt"), 1000);
        // The protection starts on only for "aus", so the single trigger switches it off; for
        // "ein" and "aendern" it starts off.
        alt.PwSicherung = schritt == QLatin1String("aus");
        QVERIFY(EinstellungenSchreiben(datei, alt));
        // A snapshot of the file, so a save that failed can be shown to have left the file byte
        // for byte unchanged.
        const QByteArray vorher = DateiInhalt(datei);
        if (!schreibbar)
            QVERIFY(::chmod(QFile::encodeName(datei).constData(), 0444) == 0);
        t.Starten();
        if (schritt == QLatin1String("aendern")) {
            // Protection is off here, so the old password is asked first and then the change
            // dialog; both answers are queued before the trigger.
            t.Dialoge->ModalSchritte.enqueue([](QDialog& d) { return DialogBedienen(d, QStringLiteral("alt")); });
            t.Dialoge->ModalSchritte.enqueue([](QDialog& d) { return DialogBedienen(d, QStringLiteral("neu|neu")); });
            t.Aktion("MenuEinstellungenPasswort")->trigger();
            QVERIFY(PasswortPruefen(QStringLiteral("neu"), t.Fenster->Passwort()));
        } else {
            // Answers the yes/no question asked when the protection is switched on.
            t.Dialoge->Antworten.enqueue(Antwort::Ja);
            t.Aktion("MenuEinstellungenPasswortsicherung")->trigger();
            QCOMPARE(t.Aktion("MenuEinstellungenPasswortsicherung")->isChecked(), schritt == QLatin1String("ein"));
        }
        QVERIFY(t.Dialoge->ModalSchritte.isEmpty());
        const QStringList meldungen = t.Dialoge->Meldungen;
        // Either no message, or exactly one that holds the first line and, on a failed save, the
        // file name and the reason.
        if (meldung.isEmpty())
            QVERIFY(meldungen.isEmpty());
        else
            QCOMPARE(meldungen.size(), 1);
        const TEinstellungen jetzt = EinstellungenLesen(datei).Werte;
        if (schreibbar) {
            QCOMPARE(meldungen.value(0), meldung);
            // A writable file already holds the new state before the exit, which shows the save
            // happened at once.
            QCOMPARE(jetzt.PwSicherung, schritt == QLatin1String("ein"));
            QCOMPARE(PasswortPruefen(QStringLiteral("neu"), jetzt.PasswortHash), schritt == QLatin1String("aendern"));
        } else {
            // The failure message adds two lines to the first: one naming the file and one with
            // the reason.
            QCOMPARE(
                meldungen.value(0),
                meldung
                    + QStringLiteral("\nDie Datei \"%1\" kann nicht gespeichert werden.\nDer Zugriff wurde verweigert.")
                          .arg(datei));
            QCOMPARE(DateiInhalt(datei), vorher);
        }
        t.Beenden(true);
        // The exit must not add a second message about the same file.
        QCOMPARE(t.Dialoge->Meldungen, meldungen);
    }

    void abfrageDialog_data()
    {
        QTest::addColumn<bool>("alt");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<QString>("label");
        QTest::newRow("Passwort") << false << Eingeben << "Geben Sie das Passwort ein"
                                  << "&Passwort:";
        QTest::newRow("altes Passwort") << true << AltesEingeben << "Geben Sie das alte Passwort ein"
                                        << "Altes &Passwort:";
    }

    void abfrageDialog()
    {
        QFETCH(bool, alt);
        // Built standalone without a parent, so only the dialog itself is checked, apart from any
        // window.
        TPasswortAbfragenForm d(nullptr);
        // Old-password mode changes the caption, the title line and the field label together.
        d.SetAltesPasswortS(alt);
        QTEST(d.windowTitle(), "titel");
        QTEST(Kind<QLabel>(d, "LabelTitel")->text(), "zeile");
        QTEST(Kind<QLabel>(d, "LabelEdit")->text(), "label");
        auto* edit = Kind<QLineEdit>(d, "Edit");
        auto* ok = Kind<QPushButton>(d, "ButtonOk");
        QCOMPARE(ok->text(), QStringLiteral("O&K"));
        QCOMPARE(Kind<QPushButton>(d, "ButtonAbbrechen")->text(), QStringLiteral("&Abbrechen"));
        QCOMPARE(edit->echoMode(), QLineEdit::Password);
        // Entries are limited to 255 characters.
        QCOMPARE(edit->maxLength(), 255);
        QVERIFY(!ok->isEnabled());
        edit->setText(QStringLiteral(" ")); // a blank counts
        QVERIFY(ok->isEnabled());
        edit->clear();
        QVERIFY(!ok->isEnabled());

        // Layout positions are only final once the dialog is shown and exposed, so the geometry
        // checks come after this.
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(QApplication::focusWidget(), edit);
        // Title centred on top, the edit after its label, two buttons with three equal gaps.
        const int breite = d.width();
        auto* titel = Kind<QLabel>(d, "LabelTitel");
        QCOMPARE(titel->y(), 10);
        // Centred within one pixel, allowing for integer division when halving odd widths.
        QVERIFY(qAbs(titel->x() + titel->width() / 2 - breite / 2) <= 1);
        // geometry().right() + 1 is the first pixel past the label, so the edit starts a 5-pixel
        // gap after it.
        QCOMPARE(edit->x(), Kind<QLabel>(d, "LabelEdit")->geometry().right() + 1 + 5);
        // The edit ends 10 pixels before the right border, matching the 10-pixel top margin.
        QCOMPARE(edit->geometry().right() + 1, breite - 10);
        auto* abbrechen = Kind<QPushButton>(d, "ButtonAbbrechen");
        QCOMPARE(ok->width(), 125);
        // The gap between the buttons equals OK's distance from the left border, which together
        // with equal widths gives the three equal gaps.
        QCOMPARE(abbrechen->x() - ok->geometry().right() - 1, ok->x());
        // A 10-pixel margin below the buttons decides the dialog height.
        QCOMPARE(d.height(), ok->geometry().bottom() + 1 + 10);
    }

    void aendernDialog()
    {
        TPasswortAendernForm d(nullptr);
        QCOMPARE(d.windowTitle(), Aendern);
        QCOMPARE(Kind<QLabel>(d, "LabelTitel")->text(), QStringLiteral("Geben Sie das neue Passwort ein"));
        QCOMPARE(Kind<QLabel>(d, "LabelEdit1")->text(), QStringLiteral("&Neues Passwort:"));
        QCOMPARE(Kind<QLabel>(d, "LabelEdit2")->text(), QStringLiteral("Passwort &wiederholen:"));
        auto* edit1 = Kind<QLineEdit>(d, "Edit1");
        auto* edit2 = Kind<QLineEdit>(d, "Edit2");
        auto* ok = Kind<QPushButton>(d, "ButtonOk");
        QVERIFY(!ok->isEnabled());
        // OK needs both entries to hold more than blanks and control characters.
        edit1->setText(QStringLiteral("a"));
        QVERIFY(!ok->isEnabled());
        // A blank and a tab are no valid content, so OK stays disabled.
        edit2->setText(QStringLiteral(" \t"));
        QVERIFY(!ok->isEnabled());
        // A blank before a letter counts, because the letter is real content.
        edit2->setText(QStringLiteral(" b"));
        QVERIFY(ok->isEnabled());

        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // Both edits start in one column, after the wider label.
        QCOMPARE(edit1->x(), edit2->x());
        QVERIFY(edit1->x() > Kind<QLabel>(d, "LabelEdit1")->geometry().right());
        QVERIFY(edit2->y() > edit1->geometry().bottom());
        QVERIFY(ok->y() > edit2->geometry().bottom());

        // Unequal entries keep the dialog open, empty both edits and disable OK.
        ok->click();
        QVERIFY(d.isVisible());
        // Meldungen is filled by the dialog fakes even without Starten, because init prepared
        // them.
        QCOMPARE(t.Dialoge->Meldungen, QStringList{Ungleich});
        QVERIFY(edit1->text().isEmpty() && edit2->text().isEmpty());
        QVERIFY(!ok->isEnabled());
        // The focus goes back to the first edit, so the user can start both entries again.
        QCOMPARE(QApplication::focusWidget(), edit1);
        edit1->setText(QStringLiteral(" x "));
        edit2->setText(QStringLiteral(" x "));
        ok->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // Eingabe returns the entry untrimmed. The trimming seen in the change rows happens when
        // the window stores the password.
        QCOMPARE(d.Eingabe(), QStringLiteral(" x "));
    }

    void feldBeschriftungenWerdenAngesagt()
    {
        // Both fakes exist before ScreenReader().Load(), so what the dialogs announce is recorded
        // in jaws->Gesprochen.
        FakeFensterSuche fenster;
        fenster.JawsStarten();
        FakeJaws jaws;
        ScreenReader().Load();
        {
            TPasswortAbfragenForm d(nullptr);
            d.show();
            QVERIFY(QTest::qWaitForWindowActive(&d));
            // Only the field label is spoken, without the '&' of its mnemonic, once the edit has
            // the focus.
            QCOMPARE(jaws->Gesprochen, QStringList{QStringLiteral("Passwort:")});
        }
        jaws->Gesprochen.clear();
        {
            TPasswortAendernForm d(nullptr);
            d.show();
            QVERIFY(QTest::qWaitForWindowActive(&d));
            // Tab moves to the second edit, which announces its own label after the first one's.
            QTest::keyClick(&d, Qt::Key_Tab);
            QCOMPARE(jaws->Gesprochen,
                     (QStringList{QStringLiteral("Neues Passwort:"), QStringLiteral("Passwort wiederholen:")}));
        }
        // Unloaded so later tests do not run with this screen reader attached.
        ScreenReader().Unload();
    }
};

// Creates the application that the offscreen windows, dialogs and events of every test need, then
// runs all the test slots.
QTEST_MAIN(TestPasswort)
#include "test_passwort.moc"
