// The correction window driven offscreen: its state after a hand-over, the enabling rules,
// caption and labels, status line, editor switching, edit commands, the save question and
// the evaluation values in the settings menu.
#include "DateiGroessenGrenze.h"
#include "Fakes.h"
#include "VergleichFixture.h"
#include "ScreenReaderFakes.h"
#include "screenreader/DispatchSRD.h"
#include "correction/Vergleich.h"
#include "correction/VergleichLayout.h"
#include "platform/RichEdit.h"
#include "protocol/Protokoll.h"
#include "shared/Anzeige.h"
#include "shared/ResConst.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>
#include <limits>

// Each test gets a fresh window from Aufbauen in init and loses it in Abbauen in cleanup, so no
// state carries over between tests.
class TestVergleich : public QObject, VergleichFixture {
    Q_OBJECT

    QTemporaryDir ordner;

    // Actions and labels are found by object name, so renaming one in the window breaks these
    // lookups.
    QAction* item(const char* name) const { return Kind<QAction>(*f, name); }
    QString label(const char* name) const { return f->findChild<QLabel*>(QLatin1String(name))->text(); }
    QString statusText() const { return f->findChild<QLabel*>(QStringLiteral("StatusZeileText"))->text(); }
    // The native text is the form used to build the status-line expectations, so they hold on any
    // platform.
    static QString kuerzel(const QAction* a) { return a->shortcut().toString(QKeySequence::NativeText); }

    // The hand-over of a run, as the writing window makes it.
    void uebergeben(const QString& text)
    {
        // The corrected text is named "Dokument" and the template "Original", both inside the
        // temporary folder, which is removed with the test object. These base names appear in the
        // captions, labels and save questions below.
        f->TextUebernehmen(text, ordner.filePath(QStringLiteral("Dokument")),
                           ordner.filePath(QStringLiteral("Original")), std::numeric_limits<int>::max());
    }
    // Focus, enabling and screen-reader announcements depend on the window being active, so the
    // wait must succeed before any check.
    void zeigen()
    {
        f->show();
        QApplication::setActiveWindow(f.get());
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
    }
    // Fails when the focus does not move, for example to a hidden or disabled widget.
    void fokus(QWidget* w)
    {
        w->setFocus();
        QCOMPARE(f->focusWidget(), w);
    }

private slots:
    // The captions and messages checked below come from the text table, which is filled once for
    // all tests.
    void initTestCase() { ResConst::TexteFuellen(); }
    void init() { Aufbauen(); }
    void cleanup() { Abbauen(); }

    void nachUebergabeCaptionUndLabels()
    {
        // The window under test is the one registered as VergleichForm.
        QCOMPARE(VergleichForm, f.get());
        // "ab c\r" and "d\r" are 5 and 2 characters long, so the third line starts at 7.
        uebergeben(QStringLiteral("ab c\rd\rdritte Zeile"));
        zeigen();
        QCOMPARE(f->windowTitle(), QStringLiteral("Dokument - Vergleichen und auswerten"));
        QCOMPARE(label("LabelRe1"), QStringLiteral("Dokument - Korrektur-Fenster  |  Ze: 1 | Sp: 1"));
        QCOMPARE(label("LabelRe2"), QStringLiteral("Original - Vorlagen-Fenster  |  Ze: 1 | Sp: 1"));
        QCOMPARE(f->focusWidget(), f->RichEdit1);
        // A handed-over text has no file of its own yet, so it needs save-as, and being unchanged
        // it cannot be saved.
        QVERIFY(f->SpeichernUnterS());
        QVERIFY(!item("MenuDateienSpeichern")->isEnabled());

        // Caret at the start of the third line; then a selection counts from its start.
        QTextCursor c = f->RichEdit1->textCursor();
        c.setPosition(7);
        f->RichEdit1->setTextCursor(c);
        QCOMPARE(label("LabelRe1"), QStringLiteral("Dokument - Korrektur-Fenster  |  Ze: 3 | Sp: 1"));
        c.setPosition(6);
        c.setPosition(2, QTextCursor::KeepAnchor);
        f->RichEdit1->setTextCursor(c);
        QCOMPARE(label("LabelRe1"), QStringLiteral("Dokument - Korrektur-Fenster  |  Ze: 1 | Sp: 3"));
        QCOMPARE(label("LabelRe2"), QStringLiteral("Original - Vorlagen-Fenster  |  Ze: 1 | Sp: 1"));

        // The buttons carry their captions from the message table.
        QCOMPARE(f->findChild<QPushButton*>(QStringLiteral("ButtonVerglFort"))->text(),
                 QStringLiteral("Vergl. forts."));
        QCOMPARE(f->findChild<QPushButton*>(QStringLiteral("ButtonAutoBeg"))->text(),
                 QStringLiteral("Autom. beginnen"));
    }

    void statusZeile_data()
    {
        QTest::addColumn<QString>("korrektur");
        QTest::addColumn<QString>("vorlage");
        QTest::addColumn<int>("fall"); // 0 open corrected text, 1 open template, 2 compare
        QTest::newRow("both empty") << ""
                                    << "" << 0;
        QTest::newRow("only template") << ""
                                       << "Vorlage" << 0;
        // A text of blanks and line breaks counts as nothing typed and gives the same prompt as an
        // empty one.
        QTest::newRow("blanks and breaks only") << " \r \r"
                                                << "Vorlage" << 0;
        // A template of one blank and one break counts as no template.
        QTest::newRow("no template") << "Text"
                                     << " \r" << 1;
        QTest::newRow("both") << "Text"
                              << "Vorlage" << 2;
    }

    void statusZeile()
    {
        QFETCH(QString, korrektur);
        QFETCH(QString, vorlage);
        QFETCH(int, fall);
        uebergeben(korrektur);
        // The template is set directly, without opening a file.
        RichEdit::TextSetzen(f->RichEdit2, vorlage);
        zeigen();
        // Showing tidies the corrected text (a blank one becomes empty): it is typed in again.
        RichEdit::TextSetzen(f->RichEdit1, korrektur);
        // The expectation is built from the actions' own shortcuts, so a changed key changes it
        // too.
        const QString erwartet =
            fall == 0   ? QStringLiteral("%1=Korrektur-Datei öffnen").arg(kuerzel(item("MenuDateienKorrekturOeffnen")))
            : fall == 1 ? QStringLiteral("%1=Vorlagen-Datei öffnen").arg(kuerzel(item("MenuDateienVorlageOeffnen")))
                        : QStringLiteral("%1=Vergleichen fortsetzen; %2=Von vorne vergleichen")
                              .arg(kuerzel(item("MenuAktionFortsetzen")), kuerzel(item("MenuAktionNeuBeginnen")));
        QCOMPARE(statusText(), erwartet);
        // The comparison commands need both texts; blank text counts as empty for them and
        // for the evaluation, but not for select all, find and print.
        const bool vergleichbar = fall == 2;
        for (const char* n :
             {"MenuAktionAutomStarten", "MenuAktionAutomFortsetzen", "MenuAktionNeuBeginnen", "MenuAktionFortsetzen"})
            QCOMPARE(item(n)->isEnabled(), vergleichbar);
        for (const char* n : {"ButtonVerglBeg", "ButtonVerglFort", "ButtonAutoBeg", "ButtonAutoFort"})
            QCOMPARE(f->findChild<QPushButton*>(QLatin1String(n))->isEnabled(), vergleichbar);
        // Evaluation and error-mark removal need text that is not blank; select all, find, print
        // and highlight removal need only one character of any kind.
        const bool text1 = !korrektur.trimmed().isEmpty();
        QCOMPARE(item("MenuAktionAuswertungMitProtokoll")->isEnabled(), text1);
        QCOMPARE(item("MenuAktionAuswertungOhneProtokoll")->isEnabled(), text1);
        for (const char* n : {"MenuBearbeitenAllesMarkieren", "MenuBearbeitenSuchen", "MenuDateienDrucken",
                              "MenuBearbeitenHervorhebungenEntfernen"})
            QCOMPARE(item(n)->isEnabled(), !korrektur.isEmpty());
        QCOMPARE(item("MenuBearbeitenFehlerMarkenEntfernen")->isEnabled(), text1);
    }

    void vorlageImFokus()
    {
        uebergeben(QStringLiteral("Text"));
        RichEdit::TextSetzen(f->RichEdit2, QStringLiteral("Vorlage"));
        // The clipboard is filled before showing, so pasting is possible in the corrected text.
        QGuiApplication::clipboard()->setText(QStringLiteral("Ablage"));
        zeigen();
        QVERIFY(item("MenuBearbeitenEinfuegen")->isEnabled());
        // After showing, the corrected text has the focus and its window item is checked.
        QVERIFY(item("MenuFensterKorrektur")->isChecked());
        fokus(f->RichEdit2);
        // With the template focused, every command that would change text or insert a mark is
        // disabled.
        for (const char* n :
             {"MenuEinfuegenMarke1", "MenuEinfuegenMarke2", "MenuEinfuegenMarke3", "MenuEinfuegenMarke0",
              "MenuBearbeitenLoeschen", "MenuBearbeitenAusschneiden", "MenuBearbeitenEinfuegen", "RePopupEinfuegen",
              "MenuBearbeitenErsetzen", "MenuBearbeitenRueckgaengig", "MenuBearbeitenFehlerMarkenEntfernen"})
            QVERIFY2(!item(n)->isEnabled(), n);
        QVERIFY(item("MenuFensterVorlage")->isChecked());
        QVERIFY(!item("MenuFensterKorrektur")->isChecked());
        // They are radio items of one group.
        QVERIFY(item("MenuFensterVorlage")->actionGroup());
        QCOMPARE(item("MenuFensterVorlage")->actionGroup(), item("MenuFensterKorrektur")->actionGroup());
        // The group is exclusive, so checking one item unchecks the other.
        QVERIFY(item("MenuFensterVorlage")->actionGroup()->isExclusive());
        // Copy needs a selection. Select all gives one, but cut stays off because the template
        // cannot change.
        QVERIFY(!item("MenuBearbeitenKopieren")->isEnabled());
        QVERIFY(!item("RePopupHervorhebungSetzen")->isEnabled());
        f->RichEdit2->selectAll();
        QVERIFY(item("MenuBearbeitenKopieren")->isEnabled());
        QVERIFY(item("RePopupKopieren")->isEnabled());
        QVERIFY(item("MenuHervorhebungSetzen")->isEnabled());
        QVERIFY(!item("MenuBearbeitenAusschneiden")->isEnabled());

        // The template never changes, not even through the editor's own keys.
        QTest::keyClicks(f->RichEdit2, QStringLiteral("xy"));
        // Paste, cut and Delete are tried as well as plain typing.
        QTest::keyClick(f->RichEdit2, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(f->RichEdit2, Qt::Key_X, Qt::ControlModifier);
        QTest::keyClick(f->RichEdit2, Qt::Key_Delete);
        QCOMPARE(RichEdit::Text(f->RichEdit2), QStringLiteral("Vorlage"));

        // Copy from the template, paste into the corrected text.
        QTest::keyClick(f->RichEdit2, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Vorlage"));
        fokus(f->RichEdit1);
        // The text is now "Text\r" because showing appended a line end, and the paste goes after
        // it.
        f->RichEdit1->moveCursor(QTextCursor::End);
        item("MenuBearbeitenEinfuegen")->trigger();
        QCOMPARE(RichEdit::Text(f->RichEdit1), QStringLiteral("Text\rVorlage"));
        // The paste counts as a change, which enables both save and undo.
        QVERIFY(item("MenuDateienSpeichern")->isEnabled());
        QVERIFY(item("MenuBearbeitenRueckgaengig")->isEnabled());
        item("MenuBearbeitenRueckgaengig")->trigger();
        QCOMPARE(RichEdit::Text(f->RichEdit1), QStringLiteral("Text\r"));
        // Select all followed by delete empties the corrected text completely, the final line end
        // included.
        item("MenuBearbeitenAllesMarkieren")->trigger();
        item("MenuBearbeitenLoeschen")->trigger();
        QCOMPARE(RichEdit::Text(f->RichEdit1), QString());
    }

    void zwischenablageEinmalProAenderung()
    {
        // Clipboard contents that count how often they are asked for their formats.
        struct ZaehlendeDaten : QMimeData {
            // Points at a counter owned by the test; every format question increments it.
            int* Fragen;
            explicit ZaehlendeDaten(int* fragen) : Fragen(fragen) { }
            bool hasFormat(const QString& art) const override
            {
                ++*Fragen;
                return QMimeData::hasFormat(art);
            }
            QStringList formats() const override
            {
                ++*Fragen;
                return QMimeData::formats();
            }
        };
        uebergeben(QStringLiteral("Ein Text mit einigen Woertern"));
        zeigen();
        fokus(f->RichEdit1);
        int fragen = 0;
        auto* daten = new ZaehlendeDaten(&fragen);
        daten->setText(QStringLiteral("Ablage"));
        // The clipboard takes ownership of the data, so it is not deleted here.
        QGuiApplication::clipboard()->setMimeData(daten);
        QVERIFY(item("MenuBearbeitenEinfuegen")->isEnabled());
        // A count above zero shows that the window's enabling check reaches this data.
        QVERIFY(fragen > 0);
        // Caret moves and selections ask the clipboard nothing: on X11 each question is a
        // round trip to its owner.
        fragen = 0;
        // Ten caret moves, a shift selection and a focus round trip: none of them may ask the
        // clipboard anything.
        for (int i = 0; i < 10; ++i)
            QTest::keyClick(f->RichEdit1, Qt::Key_Right);
        QTest::keyClick(f->RichEdit1, Qt::Key_Right, Qt::ShiftModifier);
        fokus(f->RichEdit2);
        fokus(f->RichEdit1);
        QCOMPARE(fragen, 0);
        QVERIFY(item("MenuBearbeitenEinfuegen")->isEnabled());
        // A change of the clipboard is followed at once.
        QGuiApplication::clipboard()->clear();
        // Paste is disabled at once, without any caret move, so the enabling follows the
        // clipboard's own change notice.
        QVERIFY(!item("MenuBearbeitenEinfuegen")->isEnabled());
    }

    void editorWechseln()
    {
        uebergeben(QStringLiteral("Text"));
        zeigen();
        QCOMPARE(f->focusWidget(), f->RichEdit1);
        // F6 moves the focus from the corrected text to the template, and pressed again it moves
        // back.
        QTest::keyClick(f.get(), Qt::Key_F6);
        QCOMPARE(f->focusWidget(), f->RichEdit2);
        QTest::keyClick(f->RichEdit2, Qt::Key_F6);
        QCOMPARE(f->focusWidget(), f->RichEdit1);
        // The hidden twin answers Ctrl+Tab, also while the editor wants tabs.
        f->RichEdit1->SetWantTabs(true);
        // Ctrl+Tab still switches, and the text stays "Text\r", so no tab was typed into it.
        QTest::keyClick(f->RichEdit1, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(f->focusWidget(), f->RichEdit2);
        QCOMPARE(RichEdit::Text(f->RichEdit1), QStringLiteral("Text\r"));
        // The window items move the focus and keep their check marks in step with it.
        item("MenuFensterKorrektur")->trigger();
        QCOMPARE(f->focusWidget(), f->RichEdit1);
        QVERIFY(item("MenuFensterKorrektur")->isChecked());
        item("MenuFensterVorlage")->trigger();
        QCOMPARE(f->focusWidget(), f->RichEdit2);
        // Clicking a label focuses its editor.
        QTest::mouseClick(f->findChild<QLabel*>(QStringLiteral("LabelRe1")), Qt::LeftButton);
        QCOMPARE(f->focusWidget(), f->RichEdit1);
        QTest::mouseClick(f->findChild<QLabel*>(QStringLiteral("LabelRe2")), Qt::LeftButton);
        QCOMPARE(f->focusWidget(), f->RichEdit2);
        // With neither editor focused, switching changes nothing.
        auto* knopf = f->findChild<QPushButton*>(QStringLiteral("ButtonVerglBeg"));
        // The button is enabled so that it can take the focus; a disabled one could not.
        knopf->setEnabled(true);
        knopf->setFocus();
        item("MenuFensterWechseln")->trigger();
        // Switching only acts from one of the two editors.
        QCOMPARE(f->focusWidget(), knopf);
        // The help menu is hidden but its key still reaches its (empty) item.
        QVERIFY(!f->findChild<QMenu*>(QStringLiteral("MenuHilfe"))->menuAction()->isVisible());
        QSignalSpy hilfe(item("MenuHilfeHilfe"), &QAction::triggered);
        QTest::keyClick(f.get(), Qt::Key_F1);
        QCOMPARE(hilfe.count(), 1);
    }

    void ansagen()
    {
        // Speech is recorded into the fake's Gesprochen list, with its flush flags in Flush,
        // instead of reaching a real screen reader.
        FakeFensterSuche fenster;
        fenster.JawsStarten();
        FakeJaws jaws;
        ScreenReader().Load();
        uebergeben(QStringLiteral("Text"));
        RichEdit::TextSetzen(f->RichEdit2, QStringLiteral("Vorlage"));
        zeigen();
        // Showing announces the focused editor exactly once.
        QCOMPARE(jaws->Gesprochen, QStringList{QStringLiteral("Korrektur")});
        QTest::keyClick(f.get(), Qt::Key_F6);
        QCOMPARE(jaws->Gesprochen, (QStringList{QStringLiteral("Korrektur"), QStringLiteral("Vorlage")}));
        QCOMPARE(jaws->Flush.size(), 2); // never interrupting
        QVERIFY(jaws->Flush.at(0) == Com::AutomationFalsch);

        // A right click on the corrected text focuses it before its popup opens, so the popup
        // items follow that editor.
        jaws->Gesprochen.clear();
        f->RichEdit1->selectAll();
        // The signal is emitted directly instead of a real right click, opening the popup for the
        // selection.
        emit f->RichEdit1->customContextMenuRequested(QPoint(5, 5));
        QCOMPARE(jaws->Gesprochen, QStringList{QStringLiteral("Korrektur")});
        // Cut is enabled because the selection lies in the corrected text, which now has the
        // focus.
        QVERIFY(item("RePopupAusschneiden")->isEnabled());
        f->findChild<QMenu*>(QStringLiteral("RePopup"))->close();
        QCOMPARE(f->focusWidget(), f->RichEdit1);

        // Getting the focus back from a closed popup or menu or from another window is no new
        // entry: the screen reader is not told "Korrektur" again.
        auto* menue = f->findChild<QMenu*>(QStringLiteral("MenuBearbeiten"));
        menue->popup(QPoint(0, 0));
        QVERIFY(QTest::qWaitForWindowExposed(menue));
        menue->close();
        QWidget anderes;
        anderes.show();
        QApplication::setActiveWindow(&anderes);
        QVERIFY(QTest::qWaitForWindowActive(&anderes));
        QApplication::setActiveWindow(f.get());
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
        QCOMPARE(f->focusWidget(), f->RichEdit1);
        QCOMPARE(jaws->Gesprochen, QStringList{QStringLiteral("Korrektur")});
        // Leaving for a control of the window and coming back is an entry again.
        auto* knopf = f->findChild<QPushButton*>(QStringLiteral("ButtonVerglBeg"));
        // Mouse focus reasons make this a real exit and re-entry, so it is announced.
        knopf->setFocus(Qt::MouseFocusReason);
        f->RichEdit1->setFocus(Qt::MouseFocusReason);
        QCOMPARE(jaws->Gesprochen, (QStringList{QStringLiteral("Korrektur"), QStringLiteral("Korrektur")}));
        // So is every new showing.
        f->hide();
        // Hiding and showing again gives a third announcement.
        zeigen();
        QCOMPARE(jaws->Gesprochen.size(), 3);
        // The window is destroyed before the screen reader is unloaded and the automation state is
        // ended.
        f.reset();
        ScreenReader().Unload();
        ComZustand::AllesBeenden();
    }

    // At a large display font no button cuts its caption: all four are as wide as the widest
    // caption needs with the button's padding, and the row keeps its equal gaps.
    void knoepfeBeiGrosserSchrift()
    {
        // The guard resets the display settings even when a check fails, so the large font does
        // not reach later tests.
        const auto zurueck = qScopeGuard([] { TAnzeige::Instanz().Zuruecksetzen(); });
        TSchrift schrift;
        schrift.Groesse = 20;
        TAnzeige::Instanz().SchriftSetzen(schrift);
        uebergeben(QStringLiteral("Text"));
        zeigen();
        QList<QPushButton*> knoepfe;
        for (const char* name : {"ButtonVerglFort", "ButtonVerglBeg", "ButtonAutoFort", "ButtonAutoBeg"})
            knoepfe << Kind<QPushButton>(*f, name);
        // VergleichKnopfBreite is the normal width, and a size-20 font must widen the buttons
        // beyond it.
        const int breite = knoepfe[0]->width();
        QVERIFY(breite > VergleichKnopfBreite);
        for (const QPushButton* k : knoepfe) {
            QCOMPARE(k->width(), breite);
            QVERIFY2(k->width() >= k->sizeHint().width(), qPrintable(k->text()));
        }
        // The first button's x is the left margin, which equals the gap between buttons, so each
        // button starts one width plus one gap after the previous one.
        const int luecke = knoepfe[0]->x();
        for (int i = 1; i < knoepfe.size(); ++i)
            QCOMPARE(knoepfe[i]->x(), knoepfe[i - 1]->x() + breite + luecke);
    }

    void tabEinstellung()
    {
        uebergeben(QString());
        zeigen();
        f->RichEdit1->SetWantTabs(true);
        QTest::keyClicks(f->RichEdit1, QStringLiteral("a\tb"));
        QCOMPARE(RichEdit::Text(f->RichEdit1), QStringLiteral("a\tb"));
        // Without WantTabs, Tab leaves the editor, so nothing is typed.
        f->RichEdit1->SetWantTabs(false);
        QTest::keyClick(f->RichEdit1, Qt::Key_Tab);
        QCOMPARE(RichEdit::Text(f->RichEdit1), QStringLiteral("a\tb"));
    }

    void maximaleLaenge()
    {
        uebergeben(QStringLiteral("abc"));
        zeigen();
        // Showing ended the text with a line break; the limit is tried on the text as handed over.
        RichEdit::TextSetzen(f->RichEdit1, QStringLiteral("abc"));
        // With a limit of 5, "abc" takes "d" and "e"; "f" and "g" are refused with one beep each,
        // giving 2.
        f->RichEdit1->SetMaxLength(5);
        f->RichEdit1->moveCursor(QTextCursor::End);
        QTest::keyClicks(f->RichEdit1, QStringLiteral("defg"));
        QCOMPARE(RichEdit::Text(f->RichEdit1), QStringLiteral("abcde"));
        QCOMPARE(klang->Pieps, 2);
        // A line break counts as one character, so Return is refused as well.
        QTest::keyClick(f->RichEdit1, Qt::Key_Return);
        QCOMPARE(RichEdit::Text(f->RichEdit1), QStringLiteral("abcde"));
        // A paste is cut to what fits; a selection it replaces makes room; a break counts one.
        QGuiApplication::clipboard()->setText(QStringLiteral("X\r\nYZ"));
        // Two shift moves select "de". The paste replaces it, which leaves room for 2: "X" and the
        // break fit, the \r\n counting as one, and "YZ" is cut off.
        QTest::keyClick(f->RichEdit1, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(f->RichEdit1, Qt::Key_Left, Qt::ShiftModifier);
        item("MenuBearbeitenEinfuegen")->trigger();
        QCOMPARE(RichEdit::Text(f->RichEdit1), QStringLiteral("abcX\r"));
        // The program may set longer texts.
        RichEdit::TextSetzen(f->RichEdit1, QStringLiteral("0123456789"));
        // TextSetzen ignores the limit: 10 characters go in under a limit of 5.
        QCOMPARE(f->RichEdit1->Laenge(), 10);
        // A limit of 0 means no limit, so typing grows the text to 12.
        f->RichEdit1->SetMaxLength(0);
        f->RichEdit1->moveCursor(QTextCursor::End);
        QTest::keyClicks(f->RichEdit1, QStringLiteral("ab"));
        QCOMPARE(f->RichEdit1->Laenge(), 12);
    }

    void menueKuerzelVorDemEditor()
    {
        // Ctrl+K in the corrected text opens a corrected text instead of an editor command.
        uebergeben(QStringLiteral("Text bis zum Ende"));
        zeigen();
        // The shortcut reaches the menu item first; the text stays unchanged, so no editor command
        // ran.
        QTest::keyClick(f->RichEdit1, Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(dialoge->OeffnenAufrufe.size(), 1);
        QCOMPARE(dialoge->OeffnenAufrufe[0].Titel, QStringLiteral("Korrektur-Datei öffnen"));
        // The open dialog proposes the hand-over folder, with a trailing slash.
        QCOMPARE(dialoge->OeffnenAufrufe[0].DateiName, ordner.path() + QLatin1Char('/'));
        QCOMPARE(RichEdit::Text(f->RichEdit1), QStringLiteral("Text bis zum Ende\r"));
        QCOMPARE(f->focusWidget(), f->RichEdit1);
        QTest::keyClick(f->RichEdit1, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(dialoge->OeffnenAufrufe.size(), 2);
        QCOMPARE(dialoge->OeffnenAufrufe[1].Titel, QStringLiteral("Vorlagen-Datei öffnen"));
        // The filter is written as description|pattern pairs, each followed by a bar.
        QCOMPARE(dialoge->OeffnenAufrufe[1].Filter,
                 QStringLiteral("Vorlage (*.ORI)|*.ORI|Rich Text Format (*.RTF)|*.RTF|Textdokument (*.TXT)|*.TXT|"
                                "Alle Dateien (*.*)|*.*|"));
    }

    void schliessen_data()
    {
        QTest::addColumn<bool>("geaendert");
        QTest::addColumn<QList<int>>("antworten"); // Antwort values
        QTest::addColumn<bool>("speichernWahl");   // the save-as dialog picks a file
        QTest::addColumn<bool>("offen");
        QTest::addColumn<int>("speichernDialoge");
        // Unchanged text asks nothing. Cancel keeps the window; No closes it without saving. Yes
        // keeps the window when save-as is cancelled, and saves and closes when a file is chosen.
        QTest::newRow("unchanged asks nothing") << false << QList<int>{} << false << false << 0;
        QTest::newRow("cancel keeps open") << true << QList<int>{int(Antwort::Abbrechen)} << false << true << 0;
        QTest::newRow("no closes") << true << QList<int>{int(Antwort::Nein)} << false << false << 0;
        QTest::newRow("yes, save-as cancelled") << true << QList<int>{int(Antwort::Ja)} << false << true << 1;
        QTest::newRow("yes, saved") << true << QList<int>{int(Antwort::Ja)} << true << false << 1;
    }

    void schliessen()
    {
        QFETCH(bool, geaendert);
        QFETCH(QList<int>, antworten);
        QFETCH(bool, speichernWahl);
        QFETCH(bool, offen);
        QFETCH(int, speichernDialoge);
        uebergeben(QStringLiteral("Text"));
        zeigen();
        // One typed character marks the text as changed.
        if (geaendert)
            QTest::keyClicks(f->RichEdit1, QStringLiteral("x"));
        // Answers are queued before closing, and the fake dialogs take them in order.
        for (int a : antworten)
            dialoge->Antworten.enqueue(Antwort(a));
        const QString ziel = ordner.filePath(QStringLiteral("Gespeichert.KOR"));
        // Without a queued choice, the save-as dialog counts as cancelled.
        if (speichernWahl)
            dialoge->SpeichernWahlen.enqueue(DateiWahl{ziel, 1});
        item("MenuDateienBeenden")->trigger();
        QCOMPARE(f->isVisible(), offen);
        QCOMPARE(dialoge->Fragen,
                 geaendert ? QStringList{QStringLiteral("Änderungen im \"Dokument\" speichern?")} : QStringList{});
        QCOMPARE(dialoge->SpeichernAufrufe.size(), speichernDialoge);
        if (speichernDialoge) {
            // Save-as proposes the hand-over name with ".KOR" appended, in the same folder.
            QCOMPARE(dialoge->SpeichernAufrufe[0].DateiName, ordner.filePath(QStringLiteral("Dokument.KOR")));
            QCOMPARE(dialoge->SpeichernAufrufe[0].Titel, QStringLiteral("Korrektur-Datei speichern unter"));
        }
        if (speichernWahl) {
            QFile datei(ziel);
            QVERIFY(datei.open(QIODevice::ReadOnly));
            // The typed "x" went in front, at the caret, and the line end is written as \r\n.
            QCOMPARE(datei.readAll(), QByteArray("xText\r\n"));
            // The saved file becomes the text's name, so later saves need no save-as, and the text
            // counts as unchanged.
            QCOMPARE(f->FileName(), ziel);
            QVERIFY(!f->SpeichernUnterS());
            QVERIFY(!f->RichEdit1->document()->isModified());
        }
    }

    void zweiteFrageMitEigenemNamen()
    {
        uebergeben(QStringLiteral("Text"));
        zeigen();
        QTest::keyClicks(f->RichEdit1, QStringLiteral("x"));
        dialoge->SpeichernWahlen.enqueue(DateiWahl{ordner.filePath(QStringLiteral("A.KOR")), 1});
        // The first save of an unnamed text goes through save-as, which takes the queued choice
        // and then disables save.
        item("MenuDateienSpeichern")->trigger();
        QVERIFY(!item("MenuDateienSpeichern")->isEnabled());
        QTest::keyClicks(f->RichEdit1, QStringLiteral("y"));
        QVERIFY(item("MenuDateienSpeichern")->isEnabled());
        QCOMPARE(f->AenderungenSpeichernAbfragen(), std::optional<Antwort>(Antwort::Abbrechen));
        // Once the text has a file of its own, the question names it and reads "in" instead of
        // "im".
        QCOMPARE(dialoge->Fragen.last(), QStringLiteral("Änderungen in \"A.KOR\" speichern?"));
        // A new hand-over makes the text unnamed and unchanged again.
        uebergeben(QStringLiteral("Neu"));
        QVERIFY(f->SpeichernUnterS());
        // An empty optional comes back: unchanged text asks nothing.
        QVERIFY(!f->AenderungenSpeichernAbfragen());
    }

    void bewertungsWerteInDenMenues()
    {
        // The values are shown with a decimal comma, as in 0,80.
        QCOMPARE(item("MenuEinstNettoUnter")->text(),
                 QStringLiteral("&Nettoanschlags-Untergrenze pro Minute = 160..."));
        QCOMPARE(item("MenuEinstFpOber")->text(), QStringLiteral("&Fehlerprozent-Obergrenze = 0,80..."));
        QCOMPARE(item("MenuEinstF1Zeichenabzug")->text(),
                 QStringLiteral("Abzug von Anschlägen bei Fehlermarke &1 = 25..."));
        QCOMPARE(item("MenuEinstF3Zeichenabzug")->text(),
                 QStringLiteral("Abzug von Anschlägen bei Fehlermarke &3 = 0..."));
        // Out-of-range values are clamped: -3 becomes 0, 0.01 becomes 0,05 and -1 becomes 0, while
        // 999 is kept.
        f->SetNettoanschlagsUntergrenze(-3);
        f->SetFehlerprozentObergrenze(0.01L);
        f->SetFehler2Zeichenabzug(-1);
        // SetFehlerZeichenabzug takes the mark number as its first argument, here 3.
        f->SetFehlerZeichenabzug(3, 999);
        QCOMPARE(f->NettoanschlagsUntergrenze(), 0);
        QCOMPARE(item("MenuEinstNettoUnter")->text(), QStringLiteral("&Nettoanschlags-Untergrenze pro Minute = 0..."));
        QCOMPARE(item("MenuEinstFpOber")->text(), QStringLiteral("&Fehlerprozent-Obergrenze = 0,05..."));
        QCOMPARE(item("MenuEinstF2Zeichenabzug")->text(),
                 QStringLiteral("Abzug von Anschlägen bei Fehlermarke &2 = 0..."));
        QCOMPARE(f->Fehler3Zeichenabzug(), 999);
        QCOMPARE(item("MenuEinstF3Zeichenabzug")->text(),
                 QStringLiteral("Abzug von Anschlägen bei Fehlermarke &3 = 999..."));
        // A hand-over keeps the values.
        uebergeben(QStringLiteral("x"));
        // A new hand-over leaves the evaluation settings unchanged.
        QCOMPARE(f->Fehler3Zeichenabzug(), 999);
        QCOMPARE(f->ErgebnisStufeBerechnen(0, 0.0L), 1);
    }

    // The path lies inside the test data folder, whose root is fixed at build time.
    static QString daten(const char* name)
    {
        return QStringLiteral(BREVANTOLIN_TESTDATA "/correction/") + QLatin1String(name);
    }

    void korrekturOeffnen()
    {
        uebergeben(QStringLiteral("Alter Text"));
        zeigen();
        // The text is changed and the focus is in the template, so a save question can come, and
        // the focus must go back to the template afterwards.
        QTest::keyClicks(f->RichEdit1, QStringLiteral("x"));
        fokus(f->RichEdit2);
        // The file dialog comes first; the save question only after a file was chosen.
        item("MenuDateienKorrekturOeffnen")->trigger();
        // Nothing was queued, so the open dialog was cancelled and no question was asked.
        QVERIFY(dialoge->Fragen.isEmpty());
        QCOMPARE(RichEdit::Text(f->RichEdit1), QStringLiteral("xAlter Text\r"));

        // The third filter is chosen and Cancel is given at the save question, so the old text and
        // name stay.
        dialoge->OeffnenWahlen.enqueue(DateiWahl{daten("korrektur.kor"), 3});
        dialoge->Antworten.enqueue(Antwort::Abbrechen);
        item("MenuDateienKorrekturOeffnen")->trigger();
        QCOMPARE(dialoge->Fragen.size(), 1);
        QCOMPARE(RichEdit::Text(f->RichEdit1), QStringLiteral("xAlter Text\r"));
        QCOMPARE(f->FileName(), ordner.filePath(QStringLiteral("Dokument")));

        dialoge->OeffnenWahlen.enqueue(DateiWahl{daten("korrektur.kor"), 3});
        // No discards the change and the file loads, its line ends in \r form.
        dialoge->Antworten.enqueue(Antwort::Nein);
        item("MenuDateienKorrekturOeffnen")->trigger();
        QCOMPARE(RichEdit::Text(f->RichEdit1), QStringLiteral("Korrigierter Text %1%\rZeile zwei\r"));
        QCOMPARE(f->FileName(), daten("korrektur.kor"));
        QCOMPARE(f->windowTitle(), QStringLiteral("korrektur.kor - Vergleichen und auswerten"));
        QVERIFY(label("LabelRe1").startsWith(QStringLiteral("korrektur.kor - Korrektur-Fenster")));
        // The loaded file is now the name: no save-as is needed, nothing counts as changed, and
        // save is disabled.
        QVERIFY(!f->SpeichernUnterS());
        QVERIFY(!f->RichEdit1->document()->isModified());
        QVERIFY(!item("MenuDateienSpeichern")->isEnabled());
        // The menu command gives the focus back to the control that had it.
        QCOMPARE(f->focusWidget(), f->RichEdit2);
        // The filter index chosen is kept for the next time.
        QCOMPARE(f->DialogOeffnen1.FilterIndex, 3);
        // The last open dialog also proposed the hand-over folder.
        QCOMPARE(dialoge->OeffnenAufrufe.last().DateiName, ordner.path() + QLatin1Char('/'));
    }

    void vorlageOeffnenNurText()
    {
        uebergeben(QStringLiteral("Text"));
        zeigen();
        dialoge->OeffnenWahlen.enqueue(DateiWahl{daten("vorlage.rtf"), 2});
        // Opening a template asks no save question, since the corrected text is not touched.
        VorlagenDateiOeffnen();
        QVERIFY(dialoge->Fragen.isEmpty());
        QCOMPARE(RichEdit::Text(f->RichEdit2), QStringLiteral("Die Vorlage mit ä.\rZweite Zeile\r"));
        QCOMPARE(f->OriFileName(), daten("vorlage.rtf"));
        // The label shows the file's base name.
        QCOMPARE(label("LabelRe2"), QStringLiteral("vorlage.rtf - Vorlagen-Fenster  |  Ze: 1 | Sp: 1"));
        QCOMPARE(f->focusWidget(), f->RichEdit2);
        // Only the characters come in: no bold, no colour.
        QTextCursor c(f->RichEdit2->document());
        c.setPosition(6);
        QVERIFY(!c.charFormat().font().bold());
        // With both texts present, a new comparison can start.
        QVERIFY(item("MenuAktionNeuBeginnen")->isEnabled());

        // While missing files are offered the focus stays where it is.
        fokus(f->RichEdit1);
        // With this flag cleared, as while missing files are offered, neither kind of open moves
        // the focus.
        f->VergleichFocusSetzenS = false;
        dialoge->OeffnenWahlen.enqueue(DateiWahl{daten("korrektur.kor"), 1});
        VorlagenDateiOeffnen();
        QCOMPARE(f->focusWidget(), f->RichEdit1);
        dialoge->OeffnenWahlen.enqueue(DateiWahl{daten("korrektur.kor"), 1});
        KorrekturDateiOeffnen();
        QCOMPARE(f->focusWidget(), f->RichEdit1);
    }

    void fehlgeschlagenesSpeichernLaesstFensterOffen()
    {
        // A save catches its file error, shows it and reports failure: closing with Yes keeps
        // the window open and the text changed.
        uebergeben(QStringLiteral("Text"));
        zeigen();
        QTest::keyClicks(f->RichEdit1, QStringLiteral("x"));
        // A folder that does not exist makes the write fail.
        const QString ziel = QStringLiteral("/nicht/vorhanden/Text.KOR");
        dialoge->Antworten.enqueue(Antwort::Ja);
        dialoge->SpeichernWahlen.enqueue(DateiWahl{ziel, 1});
        item("MenuDateienBeenden")->trigger();
        QVERIFY(f->isVisible());
        // Exactly one message appears, and it names the target file.
        QCOMPARE(dialoge->Meldungen.size(), 1);
        QVERIFY(dialoge->Meldungen.first().contains(ziel));
        QCOMPARE(RichEdit::Text(f->RichEdit1), QStringLiteral("xText\r"));
        QVERIFY(f->RichEdit1->document()->isModified());
        QVERIFY(item("MenuDateienSpeichern")->isEnabled());
        // The command itself reports the failure too.
        QVERIFY(!f->KorrekturSpeichern());
        // Saving directly shows a second message and returns false.
        QCOMPARE(dialoge->Meldungen.size(), 2);
    }

    void speicherFehlerImFehlerfenster_data()
    {
        using ResConst::DateiGrund;
        QTest::addColumn<QString>("datei");
        QTest::addColumn<int>("grenze"); // a file-size limit in bytes; 0 for none
        QTest::addColumn<ResConst::DateiGrund>("grund");
        QTest::newRow("Ordner fehlt") << "fehlt/Text.KOR" << 0 << DateiGrund::NichtGefunden;
        QTest::newRow("Dateigroesse") << "Text.KOR" << 1024 << DateiGrund::GroessenGrenze;
    }

    void speicherFehlerImFehlerfenster()
    {
        // A failed save is an error, and a screen reader names the box's kind: an error box,
        // its text naming the file and the reason.
        QFETCH(QString, datei);
        QFETCH(int, grenze);
        QFETCH(ResConst::DateiGrund, grund);
        // 3000 characters are more than the 1024-byte limit of the second row.
        uebergeben(QString(3000, QLatin1Char('x')));
        zeigen();
        QTest::keyClicks(f->RichEdit1, QStringLiteral("y"));
        const QString ziel = ordner.filePath(datei);
        dialoge->SpeichernWahlen.enqueue(DateiWahl{ziel, 1});
        {
            // The limit lives only inside this block, so it is lifted before the checks and before
            // cleanup.
            std::optional<DateiGroessenGrenze> begrenzt;
            // emplace tries to set the limit; if that fails, the row is skipped instead of
            // failing.
            if (grenze > 0 && !begrenzt.emplace(rlim_t(grenze)).Gesetzt())
                QSKIP("no file-size limit can be set here");
            item("MenuDateienSpeichernUnter")->trigger();
        }
        // The message is the file line followed by the reason text for the row's grund.
        QCOMPARE(dialoge->Meldungen,
                 QStringList{QStringLiteral("Die Datei \"%1\" kann nicht gespeichert werden.\n").arg(ziel)
                             + ResConst::DateiGrundText(grund)});
        QCOMPARE(dialoge->MeldungsArten, QList<MeldungsArt>{MeldungsArt::Fehler});
        QVERIFY(f->RichEdit1->document()->isModified());
        // The failed save leaves no file behind, not even a partial one.
        QVERIFY(!QFileInfo::exists(ziel));
    }

    void fehlgeschlagenesLadenAendertNichts()
    {
        // A file that cannot be read keeps the old name, so a later save cannot write the old
        // text over the file that failed to load.
        uebergeben(QStringLiteral("Text"));
        zeigen();
        QTest::keyClicks(f->RichEdit1, QStringLiteral("x"));
        const QString fehlt = ordner.filePath(QStringLiteral("fehlt.kor"));
        dialoge->OeffnenWahlen.enqueue(DateiWahl{fehlt, 1});
        // No discards the typed change, yet the failing load keeps the old text, the old name and
        // the changed state.
        dialoge->Antworten.enqueue(Antwort::Nein);
        item("MenuDateienKorrekturOeffnen")->trigger();
        QCOMPARE(dialoge->Meldungen.size(), 1);
        QCOMPARE(f->FileName(), ordner.filePath(QStringLiteral("Dokument")));
        QVERIFY(f->SpeichernUnterS());
        QCOMPARE(RichEdit::Text(f->RichEdit1), QStringLiteral("xText\r"));
        QVERIFY(f->RichEdit1->document()->isModified());
        dialoge->OeffnenWahlen.enqueue(DateiWahl{fehlt, 1});
        // Loading the template fails the same way, and both messages are errors.
        item("MenuDateienVorlageOeffnen")->trigger();
        QCOMPARE(dialoge->Meldungen.size(), 2);
        QCOMPARE(dialoge->MeldungsArten, QList<MeldungsArt>(2, MeldungsArt::Fehler));
        QCOMPARE(f->OriFileName(), ordner.filePath(QStringLiteral("Original")));
        // Neither attempt created the missing file.
        QVERIFY(!QFile::exists(fehlt));
    }

    void speicherFormate_data()
    {
        QTest::addColumn<int>("filterIndex");
        QTest::addColumn<QByteArray>("anfang");
        // "ä" is written as the single byte 0xE4 and "ā", which ANSI cannot hold, as "?"; line
        // ends become \r\n, one after the final "b" too.
        QTest::newRow("KOR is ANSI") << 1 << QByteArray("a\xe4?\r\nb\r\n");
        QTest::newRow("RTF") << 2 << QByteArray("{\\rtf1");
        QTest::newRow("TXT is ANSI") << 3 << QByteArray("a\xe4?\r\nb\r\n");
        // UTF-16 little-endian with its byte-order mark; the explicit length of 6 keeps the NUL
        // bytes, which would otherwise end the literal.
        QTest::newRow("Unicode") << 4
                                 << QByteArray("\xff\xfe"
                                               "a\0\xe4\0",
                                               6);
    }

    void speicherFormate()
    {
        QFETCH(int, filterIndex);
        QFETCH(QByteArray, anfang);
        // There is no showing here, so the file is saved straight from the handed-over text.
        uebergeben(QStringLiteral("a\u00e4\u0101\rb"));
        const QString ziel = ordner.filePath(QStringLiteral("Format%1").arg(filterIndex));
        dialoge->SpeichernWahlen.enqueue(DateiWahl{ziel, filterIndex});
        item("MenuDateienSpeichernUnter")->trigger();
        QFile datei(ziel);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        const QByteArray inhalt = datei.readAll();
        QVERIFY2(inhalt.startsWith(anfang), inhalt.left(40).constData());
        // The chosen filter index is kept in the save dialog, and the text no longer needs
        // save-as.
        QCOMPARE(f->SpeichernDialog().FilterIndex, filterIndex);
        QVERIFY(!f->SpeichernUnterS());
    }

    void protokollFenster()
    {
        f.reset();
        TProtokollForm protokoll;
        f = std::make_unique<TVergleichForm>();
        protokoll.SetFileName(ordner.filePath(QStringLiteral("Protokoll")));
        uebergeben(QStringLiteral("Text"));
        zeigen();
        // No protocol has been loaded, so writing the protocol is disabled.
        QVERIFY(!protokoll.ProtokollSchonGeladenS());
        QVERIFY(!item("MenuAktionSchreibProtokoll")->isEnabled());

        // A cancelled open dialog shows nothing and leaves the flags as they were.
        item("MenuDateienProtokolldateiOeffnen")->trigger();
        // Nothing is queued, so the dialog is cancelled after recording its title.
        QCOMPARE(dialoge->OeffnenAufrufe.size(), 1);
        QCOMPARE(dialoge->OeffnenAufrufe[0].Titel, QStringLiteral("Protokoll-Datei öffnen"));
        QVERIFY(!protokoll.isVisible());
        QVERIFY(protokoll.ProtokollFocusSetzenS);
        QVERIFY(!item("MenuAktionSchreibProtokoll")->isEnabled());

        // With a protocol present the command shows the window, focused at the report.
        Kind<QLineEdit>(protokoll, "Edit")->setText(QStringLiteral("Titel"));
        // Text in the protocol's edit field counts as a protocol present, and MenuesAktualisieren
        // recomputes the enabling.
        f->MenuesAktualisieren();
        QVERIFY(item("MenuAktionSchreibProtokoll")->isEnabled());
        bool re1BeimZeigen = false;
        // Ctrl+E shows the protocol modally. This zero timer runs inside that loop, records the
        // focus flag while the window is shown, and accepts to end the loop.
        QTimer::singleShot(0, &protokoll, [&] {
            re1BeimZeigen = protokoll.ProtokollFocusRe1S;
            protokoll.accept();
        });
        QTest::keyClick(f->RichEdit1, Qt::Key_E, Qt::ControlModifier);
        QVERIFY(re1BeimZeigen);
        // After closing, the flag is cleared again.
        QVERIFY(!protokoll.ProtokollFocusRe1S);
        QVERIFY(!protokoll.isVisible());
    }

    void fehlendeDateien()
    {
        f.reset();
        TProtokollForm protokoll;
        f = std::make_unique<TVergleichForm>();
        protokoll.SetFileName(ordner.filePath(QStringLiteral("Protokoll")));
        // Collects only the kinds, in list order.
        const auto arten = [] {
            QList<FehlendeDateiArt> l;
            for (const FehlendeDatei& d : FehlendeDateien())
                l << d.Art;
            return l;
        };
        // Nothing typed, no template, no protocol: all three, in this order.
        uebergeben(QStringLiteral(" \r"));
        // A blank text counts as nothing typed, so all three kinds are missing.
        QCOMPARE(arten(), (QList<FehlendeDateiArt>{FehlendeDateiArt::Vorlage, FehlendeDateiArt::Korrektur,
                                                   FehlendeDateiArt::Protokoll}));
        // Each text names the file by its base name.
        QCOMPARE(FehlendeDateiText(FehlendeDateiArt::Vorlage), QStringLiteral("Vorlagen-Datei: Original"));
        QCOMPARE(FehlendeDateiText(FehlendeDateiArt::Korrektur), QStringLiteral("Korrektur-Datei: Dokument"));
        QCOMPARE(FehlendeDateiText(FehlendeDateiArt::Protokoll), QStringLiteral("Protokoll-Datei: Protokoll"));
        // After a run: text and protocol are there, only the template is missing.
        uebergeben(QStringLiteral("Text"));
        // Text in the protocol's editor makes the protocol count as present.
        RichEdit::TextSetzen(Kind<QTextEdit>(protokoll, "RichEdit1"), QStringLiteral("Datum: ..."));
        QCOMPARE(arten(), QList<FehlendeDateiArt>{FehlendeDateiArt::Vorlage});
        // Its routine is the template's open dialog.
        dialoge->OeffnenWahlen.enqueue(DateiWahl{daten("vorlage.rtf"), 1});
        // Oeffnen takes the queued choice and loads the template, after which nothing is missing.
        FehlendeDateien().first().Oeffnen();
        QCOMPARE(dialoge->OeffnenAufrufe.last().Titel, QStringLiteral("Vorlagen-Datei öffnen"));
        QVERIFY(FehlendeDateien().isEmpty());
        QCOMPARE(FehlendeDateiText(FehlendeDateiArt::Vorlage), QStringLiteral("Vorlagen-Datei: vorlage.rtf"));
    }

    void alleEintraegeMitKuerzel()
    {
        // Every item the window names is there with its shortcut, also those whose work comes later.
        const std::pair<const char*, const char*> kuerzel[] = {{"MenuDateienVorlageOeffnen", "Ctrl+O"},
                                                               {"MenuDateienKorrekturOeffnen", "Ctrl+K"},
                                                               {"MenuDateienProtokolldateiOeffnen", "Ctrl+L"},
                                                               {"MenuDateienSpeichern", "Ctrl+S"},
                                                               {"MenuDateienSpeichernUnter", "Ctrl+U"},
                                                               {"MenuDateienDrucken", "Ctrl+P"},
                                                               {"MenuDateienBeenden", "Ctrl+F4"},
                                                               {"MenuBearbeitenSuchen", "Ctrl+F"},
                                                               {"MenuBearbeitenWeitersuchen", "F3"},
                                                               {"MenuBearbeitenErsetzen", "Ctrl+H"},
                                                               {"MenuBearbeitenWeiterersetzen", "F10"},
                                                               {"MenuBearbeitenRueckgaengig", "Ctrl+Z"},
                                                               {"MenuBearbeitenAllesMarkieren", "Ctrl+A"},
                                                               {"MenuBearbeitenKopieren", "Ctrl+C"},
                                                               {"MenuBearbeitenAusschneiden", "Ctrl+X"},
                                                               {"MenuBearbeitenEinfuegen", "Ctrl+V"},
                                                               {"MenuAktionAutomStarten", "F4"},
                                                               {"MenuAktionAutomFortsetzen", "F8"},
                                                               {"MenuAktionNeuBeginnen", "Ctrl+N"},
                                                               {"MenuAktionFortsetzen", "Ctrl+W"},
                                                               {"MenuAktionSchreibProtokoll", "Ctrl+E"},
                                                               {"MenuEinfuegenMarke1", "Ctrl+1"},
                                                               {"MenuEinfuegenMarke0", "Ctrl+0"},
                                                               {"MenuFensterWechseln", "F6"},
                                                               {"MenuFensterWechseln2", "Ctrl+Tab"},
                                                               {"MenuHilfeHilfe", "F1"}};
        // Each shortcut is parsed from its portable text. The action must also belong to the
        // window itself, so its key works while its menu is hidden, as F1 does.
        for (const auto& [name, taste] : kuerzel) {
            QCOMPARE(item(name)->shortcut(), QKeySequence(QLatin1String(taste)));
            QVERIFY2(f->actions().contains(item(name)), name);
        }
        // These items carry no shortcut at all.
        for (const char* n : {"MenuBearbeitenLoeschen", "MenuAktionAuswertungMitProtokoll", "MenuHervorhebungSetzen",
                              "MenuEinstLaden", "menuEinstZuruecksetzen", "RePopupHervorhebungEntfernen"})
            QVERIFY(item(n)->shortcut().isEmpty());
        QCOMPARE(item("MenuBearbeitenFehlerMarkenEntfernen")->property("Tag").toInt(), 1);
        QCOMPARE(item("MenuBearbeitenKommentarMarkenEntfernen")->property("Tag").toInt(), 0);
        QCOMPARE(item("MenuEinstF2Zeichenabzug")->property("Tag").toInt(), 2);
        QCOMPARE(f->findChild<QMenu*>(QStringLiteral("RePopup"))->actions().size(), 6); // five and a separator
    }
};

// The widgets need an application object, which QTEST_MAIN creates.
QTEST_MAIN(TestVergleich)
#include "test_vergleich.moc"
