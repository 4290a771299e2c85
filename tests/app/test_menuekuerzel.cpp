// In every window an enabled menu shortcut beats the own key binding of whatever control has
// the focus (Ctrl+U in the protocol title saves under a new name rather than emptying it).
// The windows are made as at start-up; the shortcut events are caught at the actions, so no
// command runs.
#include "Fakes.h"
#include "app/EinzelInstanz.h"
#include "app/Programmstart.h"
#include "correction/Vergleich.h"
#include "platform/RichEdit.h"
#include "protocol/Protokoll.h"
#include "writing/Haupt.h"

#include <QAction>
#include <QLineEdit>
#include <QTemporaryDir>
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
} // namespace

class TestMenueKuerzel : public QObject {
    Q_OBJECT

    std::unique_ptr<FakeDialoge> dialoge;
    std::unique_ptr<FakeKlang> klang;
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
    void init()
    {
        Programmstart::TexteVorbereiten();
        dialoge = std::make_unique<FakeDialoge>();
        klang = std::make_unique<FakeKlang>();
        instanz = std::make_unique<EinzelInstanz>(QStringLiteral("Kuerzeltest"), ordner.path());
        fenster.emplace(Programmstart::FensterErzeugen(*instanz));
        QVERIFY(QTest::qWaitForWindowExposed(fenster->Haupt()));
    }
    void cleanup()
    {
        fenster.reset();
        instanz.reset();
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
};

QTEST_MAIN(TestMenueKuerzel)
#include "test_menuekuerzel.moc"
