// A hidden menu has no access key: its Alt+letter neither drops anything down nor puts the bar
// into keyboard mode, nothing is typed for it and the next keys reach the editor; a visible menu
// that shares the letter gets it every time. A window with an editor and four menus, its keys
// sent to whatever has the focus, as a keyboard would.
#include "shared/VerborgeneMenues.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTextEdit>
#include <QtTest>

namespace {
struct Fenster {
    QMainWindow Haupt;
    QTextEdit* Editor = new QTextEdit(&Haupt);
    QMenuBar* Leiste = Haupt.menuBar();
    QMenu* Datei = Leiste->addMenu(QStringLiteral("&Datei"));
    QMenu* Extras = Leiste->addMenu(QStringLiteral("&Extras"));
    QMenu* Einstellungen = Leiste->addMenu(QStringLiteral("&Einstellungen"));
    QMenu* Hilfe = Leiste->addMenu(QStringLiteral("&Hilfe"));

    Fenster()
    {
        for (QMenu* m : {Datei, Extras, Einstellungen, Hilfe})
            m->addAction(m->title().mid(1) + QStringLiteral(" 1"));
        Haupt.setCentralWidget(Editor);
        VerborgeneMenuesOhneTaste(Leiste);
    }
    QMenu* Menue(const QString& titel) const
    {
        for (QMenu* m : {Datei, Extras, Einstellungen, Hilfe})
            if (m->title() == titel)
                return m;
        return nullptr;
    }
};

// To the control with the focus, or to the menu that is down.
void taste(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QWidget* fokus = nullptr;
    QTest::keyClick(fokus, k, m);
}
} // namespace

class TestVerborgeneMenues : public QObject {
    Q_OBJECT
private slots:
    void altBuchstabe_data()
    {
        QTest::addColumn<QString>("verborgen");
        QTest::addColumn<Qt::Key>("buchstabe");
        QTest::addColumn<QString>("offen"); // the menu that drops down; empty: none
        QTest::newRow("verborgen") << "&Hilfe" << Qt::Key_H << "";
        QTest::newRow("verborgen, Buchstabe geteilt") << "&Einstellungen" << Qt::Key_E << "&Extras";
        QTest::newRow("zwei verborgen, Buchstabe geteilt") << "&Extras &Einstellungen" << Qt::Key_E << "";
        QTest::newRow("sichtbar") << "&Hilfe" << Qt::Key_D << "&Datei";
    }
    void altBuchstabe()
    {
        QFETCH(QString, verborgen);
        QFETCH(Qt::Key, buchstabe);
        QFETCH(QString, offen);
        Fenster f;
        for (const QString& titel : verborgen.split(QLatin1Char(' ')))
            f.Menue(titel)->menuAction()->setVisible(false);
        f.Haupt.show();
        QVERIFY(QTest::qWaitForWindowActive(&f.Haupt));
        f.Editor->setFocus();
        // Twice: Qt takes turns between two menus with one letter.
        for (int mal = 0; mal < 2; ++mal) {
            taste(buchstabe, Qt::AltModifier);
            if (offen.isEmpty()) {
                QCOMPARE(f.Leiste->activeAction(), nullptr);
                QCOMPARE(QApplication::activePopupWidget(), nullptr);
            } else {
                QCOMPARE(f.Leiste->activeAction(), f.Menue(offen)->menuAction());
                QTRY_COMPARE(QApplication::activePopupWidget(), f.Menue(offen));
                taste(Qt::Key_Escape); // the menu closes, the bar keeps its title
                taste(Qt::Key_Escape); // the bar hands the focus back
                QCOMPARE(f.Leiste->activeAction(), nullptr);
            }
            QCOMPARE(QApplication::focusWidget(), f.Editor);
            taste(Qt::Key_X);
        }
        QCOMPARE(f.Editor->toPlainText(), QStringLiteral("xx"));
        for (const QString& titel : verborgen.split(QLatin1Char(' ')))
            QVERIFY(!f.Menue(titel)->menuAction()->isVisible());
    }

    // Shown again, a menu is back at its place and answers its key; the bar can highlight it at once.
    void wiederGezeigt()
    {
        Fenster f;
        const QList<QAction*> reihe = f.Leiste->actions();
        for (QMenu* m : {f.Einstellungen, f.Hilfe, f.Extras})
            m->menuAction()->setVisible(false);
        f.Haupt.show();
        QVERIFY(QTest::qWaitForWindowActive(&f.Haupt));
        f.Editor->setFocus();
        taste(Qt::Key_H, Qt::AltModifier);
        QCOMPARE(f.Leiste->activeAction(), nullptr);

        f.Hilfe->menuAction()->setVisible(true);
        f.Einstellungen->menuAction()->setVisible(true);
        QVERIFY(f.Einstellungen->menuAction()->isVisible());
        f.Leiste->setActiveAction(f.Einstellungen->menuAction());
        QCOMPARE(f.Leiste->activeAction(), f.Einstellungen->menuAction());
        QTRY_COMPARE(QApplication::activePopupWidget(), f.Einstellungen);
        taste(Qt::Key_Escape);
        taste(Qt::Key_Escape);
        f.Extras->menuAction()->setVisible(true);
        QCOMPARE(f.Leiste->actions(), reihe);

        // The menu opened without the keyboard leaves the window without activation offscreen.
        f.Haupt.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.Haupt));
        f.Editor->setFocus();
        taste(Qt::Key_H, Qt::AltModifier);
        QCOMPARE(f.Leiste->activeAction(), f.Hilfe->menuAction());
        QTRY_COMPARE(QApplication::activePopupWidget(), f.Hilfe);
        taste(Qt::Key_Escape);
        taste(Qt::Key_Escape);
        QCOMPARE(f.Editor->toPlainText(), QString());
    }
};

QTEST_MAIN(TestVerborgeneMenues)
#include "test_verborgenemenues.moc"
