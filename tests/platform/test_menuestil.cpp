// Menus under the program's style: the arrow keys stop on disabled items, as a screen reader
// needs to name them, and choosing one still does nothing. The style is installed the way the
// program installs it at start-up.
#include "platform/MenueStil.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QStyle>
#include <QtTest>

namespace {

// Eins (disabled), Zwei, a separator, Drei (disabled).
struct TMenue {
    QMenu Menue;
    QAction* Eins = Menue.addAction(QStringLiteral("Eins"));
    QAction* Zwei = Menue.addAction(QStringLiteral("Zwei"));
    QAction* Trenner = Menue.addSeparator();
    QAction* Drei = Menue.addAction(QStringLiteral("Drei"));
    QSignalSpy Ausgeloest{&Menue, &QMenu::triggered};

    TMenue()
    {
        Eins->setEnabled(false);
        Drei->setEnabled(false);
    }
    void Oeffnen()
    {
        Menue.popup(QPoint(100, 100));
        QVERIFY(QTest::qWaitForWindowExposed(&Menue));
    }
};

// The image holds a pixel of the colour.
bool HatFarbe(const QImage& bild, QRgb farbe)
{
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) == farbe)
                return true;
    return false;
}

QAccessible::State Zustand(QMenu* menue, QAction* eintrag)
{
    QAccessibleInterface* m = QAccessible::queryAccessibleInterface(menue);
    return m->child(int(menue->actions().indexOf(eintrag)))->state();
}

} // namespace

class TestMenueStil : public QObject {
    Q_OBJECT
private slots:
    // Nothing but the menu rule changes: the same palette, a menu drawn the same.
    void initTestCase()
    {
        TMenue vorher;
        const QImage bild = vorher.Menue.grab().toImage();
        const QPalette palette = QApplication::palette();
        const QString name = QApplication::style()->name();
        QVERIFY(!QApplication::style()->styleHint(QStyle::SH_Menu_AllowActiveAndDisabled));

        Plattform::MenueStilEinrichten(*qApp);
        QStyle* stil = QApplication::style();
        Plattform::MenueStilEinrichten(*qApp);
        QCOMPARE(QApplication::style(), stil);
        TMenue nachher;
        QCOMPARE(nachher.Menue.grab().toImage(), bild);
        QCOMPARE(QApplication::palette(), palette);
        // Over a fresh instance of the style the platform chose.
        auto* ueber = qobject_cast<QProxyStyle*>(stil);
        QVERIFY(ueber);
        QCOMPARE(ueber->baseStyle()->name(), name);
    }

    void pfeiltasten_data()
    {
        QTest::addColumn<QList<int>>("tasten");
        QTest::addColumn<QString>("gewaehlt");
        QTest::newRow("Ab erreicht den gesperrten ersten") << QList<int>{Qt::Key_Down} << "Eins";
        QTest::newRow("über den Trenner zum gesperrten letzten")
            << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down} << "Drei";
        QTest::newRow("Auf vom ersten zum gesperrten letzten") << QList<int>{Qt::Key_Down, Qt::Key_Up} << "Drei";
        QTest::newRow("Ab vom letzten zum gesperrten ersten")
            << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down} << "Eins";
    }
    void pfeiltasten()
    {
        QFETCH(QList<int>, tasten);
        TMenue m;
        m.Oeffnen();
        for (int taste : tasten)
            QTest::keyClick(&m.Menue, Qt::Key(taste));
        QVERIFY(m.Menue.activeAction());
        QTEST(m.Menue.activeAction()->text(), "gewaehlt");
        // Read as a screen reader reads it: the item has the focus and is not available.
        const QAccessible::State zustand = Zustand(&m.Menue, m.Menue.activeAction());
        QVERIFY(zustand.focused);
        QCOMPARE(bool(zustand.disabled), !m.Menue.activeAction()->isEnabled());
    }

    // A disabled item the keys stopped on is framed in the highlight colour; one not reached
    // is drawn as before.
    void gesperrtGewaehltSichtbar()
    {
        TMenue m;
        m.Oeffnen();
        const QRect eins = m.Menue.actionGeometry(m.Eins);
        const QImage vorher = m.Menue.grab(eins).toImage();
        QTest::keyClick(&m.Menue, Qt::Key_Down);
        QCOMPARE(m.Menue.activeAction(), m.Eins);
        const QImage gewaehlt = m.Menue.grab(eins).toImage();
        const QRgb markierung = m.Menue.palette().color(QPalette::Active, QPalette::Highlight).rgb();
        const auto markiert = [&](const QImage& bild) { return HatFarbe(bild, markierung); };
        QVERIFY(!markiert(vorher));
        QVERIFY(markiert(gewaehlt));
        QTest::keyClick(&m.Menue, Qt::Key_Down);
        QCOMPARE(m.Menue.grab(eins).toImage(), vorher);
    }

    // The title the bar holds the keyboard on, its menu closed with Escape, is framed in the
    // highlight colour; with the menu down and once the bar lets go it is drawn as the style
    // draws it.
    void leisteMitTastaturSichtbar()
    {
        QMainWindow fenster;
        QMenu* datei = fenster.menuBar()->addMenu(QStringLiteral("&Datei"));
        datei->addAction(QStringLiteral("Speichern"));
        auto* editor = new QLineEdit(&fenster);
        fenster.setCentralWidget(editor);
        fenster.show();
        QApplication::setActiveWindow(&fenster);
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
        editor->setFocus();
        QMenuBar* leiste = fenster.menuBar();
        const QRect titel = leiste->actionGeometry(datei->menuAction());
        const QRgb markierung = leiste->palette().color(QPalette::Active, QPalette::Highlight).rgb();
        QVERIFY(!HatFarbe(leiste->grab(titel).toImage(), markierung));

        QTest::keyClick(&fenster, Qt::Key_D, Qt::AltModifier);
        QTRY_COMPARE(QApplication::activePopupWidget(), datei);
        QTest::keyClick(datei, Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QVERIFY(leiste->hasFocus());
        QCOMPARE(leiste->activeAction(), datei->menuAction());
        QVERIFY(HatFarbe(leiste->grab(titel).toImage(), markierung));

        QTest::keyClick(leiste, Qt::Key_Escape);
        QTRY_VERIFY(!leiste->hasFocus());
        QVERIFY(!HatFarbe(leiste->grab(titel).toImage(), markierung));
    }

    // Return, Enter, Space and a click on a disabled item leave the menu open and trigger
    // nothing; on the enabled item they choose it.
    void waehlen_data()
    {
        QTest::addColumn<QString>("eintrag");
        QTest::addColumn<QString>("weg");
        QTest::addColumn<bool>("ausgeloest");
        for (const QString& weg : {"Return", "Enter", "Leertaste", "Klick"}) {
            QTest::addRow("Eins, %s", qPrintable(weg)) << "Eins" << weg << false;
            QTest::addRow("Drei, %s", qPrintable(weg)) << "Drei" << weg << false;
        }
        QTest::newRow("Zwei, Return") << "Zwei"
                                      << "Return" << true;
        QTest::newRow("Zwei, Klick") << "Zwei"
                                     << "Klick" << true;
    }
    void waehlen()
    {
        QFETCH(QString, eintrag);
        QFETCH(QString, weg);
        TMenue m;
        m.Oeffnen();
        QAction* ziel = eintrag == u"Eins" ? m.Eins : eintrag == u"Zwei" ? m.Zwei : m.Drei;
        const QPoint mitte = m.Menue.actionGeometry(ziel).center();
        if (weg == u"Klick") {
            QTest::mouseMove(&m.Menue, mitte);
            QTest::mouseClick(&m.Menue, Qt::LeftButton, {}, mitte);
        } else {
            for (int i = 0; i < 4 && m.Menue.activeAction() != ziel; ++i)
                QTest::keyClick(&m.Menue, Qt::Key_Down);
            QCOMPARE(m.Menue.activeAction(), ziel);
            QTest::keyClick(&m.Menue, weg == u"Return"  ? Qt::Key_Return
                                      : weg == u"Enter" ? Qt::Key_Enter
                                                        : Qt::Key_Space);
        }
        QFETCH(bool, ausgeloest);
        QCOMPARE(m.Ausgeloest.size(), ausgeloest ? 1 : 0);
        QCOMPARE(m.Menue.isVisible(), !ausgeloest);
        if (!ausgeloest)
            QCOMPARE(m.Menue.activeAction(), ziel);
    }

    // A menu opened with its Alt key highlights its first item even when every item is
    // disabled: after Alt and a letter a screen reader has an item to read, not the title.
    void altTasteWaehltErstenGesperrten()
    {
        QMainWindow fenster;
        QMenu* aktionen = fenster.menuBar()->addMenu(QStringLiteral("A&ktionen"));
        QAction* erster = aktionen->addAction(QStringLiteral("Schreibergebnis-Protokoll"));
        aktionen->addAction(QStringLiteral("Text vergleichen"))->setEnabled(false);
        erster->setEnabled(false);
        fenster.show();
        QApplication::setActiveWindow(&fenster);
        QVERIFY(QTest::qWaitForWindowActive(&fenster));

        QTest::keyClick(&fenster, Qt::Key_K, Qt::AltModifier);
        QTRY_COMPARE(QApplication::activePopupWidget(), aktionen);
        QCOMPARE(aktionen->activeAction(), erster);
        QVERIFY(Zustand(aktionen, erster).focused);
        QVERIFY(Zustand(aktionen, erster).disabled);
        QTest::keyClick(aktionen, Qt::Key_Down);
        QVERIFY(aktionen->activeAction() != erster);
        QTest::keyClick(aktionen, Qt::Key_Return);
        QCOMPARE(QApplication::activePopupWidget(), aktionen);
    }
};

QTEST_MAIN(TestMenueStil)
#include "test_menuestil.moc"
