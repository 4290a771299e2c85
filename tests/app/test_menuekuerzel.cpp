// In every window an enabled menu shortcut beats the own key binding of whatever control has
// the focus (Ctrl+U in the protocol title saves under a new name rather than emptying it), and
// the Alt key of a menu the window hides does nothing, nor does any Alt chord type into a text
// field. The windows are made as at start-up; the shortcut events are caught at the actions, so
// no command runs.
#include "Fakes.h"
#include "Tastenakkorde.h"
#include "TestKonfig.h"
#include "app/EinzelInstanz.h"
#include "app/Programmstart.h"
#include "correction/Vergleich.h"
#include "platform/RichEdit.h"
#include "protocol/Protokoll.h"
#include "writing/Haupt.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

namespace {
// Notes the shortcut events that reach an action and keeps them from running it.
class KuerzelFaenger : public QObject {
public:
    QList<QKeySequence> Erreicht;
    bool Mehrdeutig = false;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::Shortcut)
            return false;
        const auto* s = static_cast<QShortcutEvent*>(e);
        Erreicht << s->key();
        Mehrdeutig = Mehrdeutig || s->isAmbiguous();
        return true;
    }
};

// To the control with the focus, or to the menu that is down, as a keyboard would.
void taste(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QWidget* fokus = nullptr;
    QTest::keyClick(fokus, k, m);
}
void tippen(const QString& text)
{
    for (const QChar c : text)
        taste(Qt::Key(c.toUpper().unicode()));
}
// The Alt key of each menu with this name, which is hidden: nothing is highlighted or dropped
// down and the control keeps the focus.
void verborgenDruecken(QWidget* w, const QStringList& menues, QWidget* feld)
{
    for (const QString& name : menues) {
        const QMenu* m = w->findChild<QMenu*>(name);
        QVERIFY(m && !m->menuAction()->isVisible());
        const QKeyCombination alt = QKeySequence::mnemonic(m->title())[0];
        QCOMPARE(alt.keyboardModifiers(), Qt::AltModifier);
        taste(alt.key(), Qt::AltModifier);
        QVERIFY2(!w->findChild<QMenuBar*>()->activeAction(), qPrintable(name));
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
        QCOMPARE(QApplication::focusWidget(), feld);
    }
}
// A visible menu still drops down on its Alt key; two Escapes give the focus back.
void sichtbarDruecken(QWidget* w, const char* name, Qt::Key buchstabe)
{
    QMenu* m = Kind<QMenu>(*w, name);
    taste(buchstabe, Qt::AltModifier);
    QCOMPARE(w->findChild<QMenuBar*>()->activeAction(), m->menuAction());
    QTRY_COMPARE(QApplication::activePopupWidget(), m);
    taste(Qt::Key_Escape);
    taste(Qt::Key_Escape);
    QCOMPARE(w->findChild<QMenuBar*>()->activeAction(), nullptr);
}
// The protocol or correction window shown and active, the named field focused; nullptr when it
// did not become active.
QWidget* FeldImFenster(bool protokoll, const QString& feld)
{
    QWidget* w = protokoll ? static_cast<QWidget*>(ProtokollForm) : static_cast<QWidget*>(VergleichForm);
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w))
        return nullptr;
    QWidget* f = w->findChild<QWidget*>(feld);
    f->setFocus();
    return f;
}
} // namespace

class TestMenueKuerzel : public QObject {
    Q_OBJECT

    TestKonfigOrdner konfig;
    std::unique_ptr<FakeDialoge> dialoge;
    std::unique_ptr<FakeKlang> klang;
    std::unique_ptr<FakeUhr> uhr;
    std::unique_ptr<EinzelInstanz> instanz;
    std::optional<Programmstart::ProgrammFenster> fenster;
    QTemporaryDir ordner;

    void pruefen(QWidget* w)
    {
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QList<QAction*> aktionen;
        for (QAction* a : w->findChildren<QAction*>())
            if (!a->shortcuts().isEmpty() && a->isVisible())
                aktionen << a;
        QVERIFY(!aktionen.isEmpty());
        QList<QWidget*> felder;
        for (QWidget* feld : w->findChildren<QWidget*>())
            if (feld->focusPolicy() != Qt::NoFocus && feld->isVisible() && feld->isEnabled())
                felder << feld;
        QVERIFY(!felder.isEmpty());
        for (QWidget* feld : std::as_const(felder)) {
            feld->setFocus();
            QCOMPARE(QApplication::focusWidget(), feld);
            for (QAction* a : std::as_const(aktionen)) {
                // Every item counts as enabled here: which ones are depends on the state.
                const bool war = a->isEnabled();
                a->setEnabled(true);
                KuerzelFaenger faenger;
                a->installEventFilter(&faenger);
                const QKeyCombination taste = a->shortcut()[0];
                QTest::keyClick(feld, taste.key(), taste.keyboardModifiers());
                a->removeEventFilter(&faenger);
                a->setEnabled(war);
                QVERIFY2(faenger.Erreicht == QList<QKeySequence>{a->shortcut()} && !faenger.Mehrdeutig,
                         qPrintable(QStringLiteral("%1 in %2: %3 erreicht %4")
                                        .arg(a->shortcut().toString(), feld->objectName(), a->objectName())
                                        .arg(faenger.Erreicht.size())));
            }
        }
    }

private slots:
    void initTestCase() { FakeZeitgeber::Installieren(); }
    void init()
    {
        konfig.Leeren();
        Programmstart::TexteVorbereiten();
        dialoge = std::make_unique<FakeDialoge>();
        klang = std::make_unique<FakeKlang>();
        uhr = std::make_unique<FakeUhr>();
        instanz = std::make_unique<EinzelInstanz>(QStringLiteral("Kuerzeltest"), ordner.path());
        fenster.emplace(Programmstart::FensterErzeugen(*instanz));
        fenster->Haupt()->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster->Haupt()));
    }
    void cleanup()
    {
        fenster.reset();
        instanz.reset();
        uhr.reset();
        klang.reset();
        dialoge.reset();
    }

    void schreibfenster() { pruefen(fenster->Haupt()); }

    void protokollfenster()
    {
        Kind<QLineEdit>(*ProtokollForm, "Edit")->setText(QStringLiteral("Titel"));
        Kind<QAction>(*ProtokollForm, "MenuProtokolldateiSpeichern")->setEnabled(false);
        pruefen(ProtokollForm);
        // The title keeps its text: Ctrl+U reached "Speichern unter", not the line edit.
        QCOMPARE(Kind<QLineEdit>(*ProtokollForm, "Edit")->text(), QStringLiteral("Titel"));
        ProtokollForm->hide();
    }

    void korrekturfenster()
    {
        // With both texts the comparison buttons are enabled and can take the focus too.
        RichEdit::TextSetzen(VergleichForm->RichEdit1, QStringLiteral("Text"));
        RichEdit::TextSetzen(VergleichForm->RichEdit2, QStringLiteral("Vorlage"));
        VergleichForm->MenuesAktualisieren();
        pruefen(VergleichForm);
        VergleichForm->RichEdit1->document()->setModified(false);
        VergleichForm->hide();
    }

    // During a run the Settings and Help menus are hidden, and without corrections the Edit
    // menu too: their Alt keys neither type nor log anything, and the run goes on as if they had
    // not been pressed.
    void schreiblaufVerborgeneMenues_data()
    {
        QTest::addColumn<bool>("korrektur");
        QTest::addColumn<QStringList>("verborgen");
        QTest::newRow("mit Korrektur") << true << QStringList{"MenuEinstellungen", "MenuHilfe"};
        QTest::newRow("ohne Korrektur") << false << QStringList{"MenuBearbeiten", "MenuEinstellungen", "MenuHilfe"};
    }
    void schreiblaufVerborgeneMenues()
    {
        QFETCH(bool, korrektur);
        QFETCH(QStringList, verborgen);
        TForm1* w = fenster->Haupt();
        if (!korrektur)
            Kind<QAction>(*w, "MenuEinstellungenKorrektur")->trigger();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        auto* editor = Kind<QTextEdit>(*w, "RichEdit");
        taste(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), editor);
        tippen(QStringLiteral("abc"));
        verborgenDruecken(w, verborgen, editor);
        if (QTest::currentTestFailed())
            return;
        tippen(QStringLiteral("xyz"));
        QCOMPARE(RichEdit::Text(editor), QStringLiteral("abcxyz"));
        const QStringList paare = w->TastenListe().mid(0, 5);
        QCOMPARE(paare.size(), 5);
        for (int i = 0; i < paare.size(); ++i)
            QVERIFY2(
                paare.at(i).startsWith(QStringLiteral("\"%1-%2\" ")
                                           .arg(QStringLiteral("abcxyz").at(i), QStringLiteral("abcxyz").at(i + 1))),
                qPrintable(paare.at(i)));
        sichtbarDruecken(w, "MenuDatei", Qt::Key_D);
        QCOMPARE(QApplication::focusWidget(), editor);
    }

    // The protocol and correction windows always hide their Help menu.
    void hilfeVerborgen_data()
    {
        QTest::addColumn<bool>("protokoll");
        QTest::addColumn<QString>("feld");
        QTest::newRow("Protokoll, Titel") << true << "Edit";
        QTest::newRow("Korrektur, Korrekturtext") << false << "RichEdit1";
    }
    void hilfeVerborgen()
    {
        QFETCH(bool, protokoll);
        QFETCH(QString, feld);
        QWidget* f = FeldImFenster(protokoll, feld);
        QVERIFY(f);
        QWidget* w = f->window();
        verborgenDruecken(w, {QStringLiteral("MenuHilfe")}, f);
        if (QTest::currentTestFailed())
            return;
        tippen(QStringLiteral("x"));
        const QString text = protokoll ? Kind<QLineEdit>(*w, "Edit")->text() : RichEdit::Text(VergleichForm->RichEdit1);
        QCOMPARE(text, QStringLiteral("x"));
        sichtbarDruecken(w, "MenuBearbeiten", Qt::Key_B);
        QCOMPARE(QApplication::focusWidget(), f);
        if (!protokoll)
            VergleichForm->RichEdit1->document()->setModified(false);
        w->hide();
    }

    // No Alt chord types into the protocol title or the corrected text, whether or not Ctrl is
    // held; neither does Ctrl's control character; AltGr types the layout's. (The template
    // takes no typing at all.)
    void akkordeInFeldern_data()
    {
        QTest::addColumn<int>("nummer");
        QTest::addColumn<bool>("protokoll");
        QTest::addColumn<QString>("feld");
        const QList<TAkkord> akkorde = Akkorde();
        for (int i = 0; i < akkorde.size(); ++i) {
            if (!akkorde.at(i).InFeldern)
                continue;
            QTest::addRow("Protokolltitel, %s", akkorde.at(i).Name) << i << true << "Edit";
            QTest::addRow("Korrekturtext, %s", akkorde.at(i).Name) << i << false << "RichEdit1";
        }
    }
    void akkordeInFeldern()
    {
        QFETCH(int, nummer);
        QFETCH(bool, protokoll);
        QFETCH(QString, feld);
        const TAkkord akkord = Akkorde().at(nummer);
        QWidget* f = FeldImFenster(protokoll, feld);
        QVERIFY(f);
        QWidget* w = f->window();
        tippen(QStringLiteral("a"));
        AkkordDruecken(f, akkord);
        tippen(QStringLiteral("b"));
        const QString text =
            protokoll ? Kind<QLineEdit>(*w, "Edit")->text() : RichEdit::Text(qobject_cast<QTextEdit*>(f));
        QCOMPARE(text, QLatin1Char('a') + akkord.Getippt + QLatin1Char('b'));
        QCOMPARE(QApplication::focusWidget(), f);
        if (!protokoll)
            qobject_cast<QTextEdit*>(f)->document()->setModified(false);
        w->hide();
    }
};

QTEST_MAIN(TestMenueKuerzel)
#include "test_menuekuerzel.moc"
