// Menu items as a screen reader reads them: an item with a check mark reads as a check box,
// checked only while its mark is set, in every window; pressing and toggling work; everything
// else reads as Qt's own menus read. What the items announce reaches nobody offscreen, where Qt
// keeps its accessibility off: the end-to-end test menuehaken.sh hears it on the bus.
#include "FensterTesthilfe.h"
#include "platform/MenueZugang.h"

#include <QAccessible>
#include <QLibraryInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>
#include <cstring>
#include <limits>

namespace {

// A menu in a bar with items of every kind: with a shortcut, with an accelerator and a "&&",
// disabled, a separator, checked, unchecked, checked and disabled, a submenu.
struct TLeiste {
    QMainWindow Fenster;
    QMenu* Menue = Fenster.menuBar()->addMenu(QStringLiteral("&Einstellungen"));
    QAction* Speichern = Menue->addAction(QStringLiteral("&Speichern"));
    QAction* Zeichen = Menue->addAction(QStringLiteral("A&&B &Test"));
    QAction* Gesperrt = Menue->addAction(QStringLiteral("&Drucken..."));
    QAction* Trenner = Menue->addSeparator();
    QAction* An = Menue->addAction(QStringLiteral("&Korrekturmöglichkeiten ein"));
    QAction* Aus = Menue->addAction(QStringLiteral("&Passwort-Sicherung ein"));
    QAction* AnGesperrt = Menue->addAction(QStringLiteral("&Sounds ein"));
    QMenu* Unter = Menue->addMenu(QStringLiteral("&Weiteres"));
    QAction* UnterEintrag = Unter->addAction(QStringLiteral("&Tabulator-Taste ein"));

    TLeiste()
    {
        Speichern->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
        Gesperrt->setEnabled(false);
        for (QAction* a : {An, Aus, AnGesperrt, UnterEintrag})
            a->setCheckable(true);
        An->setChecked(true);
        AnGesperrt->setChecked(true);
        AnGesperrt->setEnabled(false);
        Fenster.show();
    }
    // Down at a fixed place, the checked item highlighted.
    void Oeffnen()
    {
        Menue->popup(QPoint(100, 100));
        QVERIFY(QTest::qWaitForWindowExposed(Menue));
        Menue->setActiveAction(An);
    }
};

QString Bits(const QAccessible::State& zustand)
{
    quint64 bits = 0;
    static_assert(sizeof bits >= sizeof zustand);
    std::memcpy(&bits, &zustand, sizeof zustand);
    return QString::number(bits, 16);
}

// One line per object of the menu, its items and the submenu: all a screen reader reads. The
// role and the actions of checkable items are left out when ohneHaken is set.
QStringList Lesen(QMenu* menue, bool ohneHaken)
{
    QStringList zeilen;
    const int oben = menue->mapToGlobal(QPoint()).y();
    const auto lesen = [&](QAccessibleInterface* o) {
        const auto* aktion = qobject_cast<QAction*>(o->object());
        const bool haken = ohneHaken && aktion && aktion->isCheckable();
        QAccessibleInterface* p = o->parent();
        QAccessibleActionInterface* befehle = o->actionInterface();
        zeilen << QStringList{haken ? QString() : QString::number(o->role()),
                              o->text(QAccessible::Name),
                              o->text(QAccessible::Accelerator),
                              o->text(QAccessible::Description),
                              Bits(o->state()),
                              QString::number(o->isValid()),
                              o->rect().isValid() ? QString::number(o->rect().y() - oben) : QString(),
                              QString::number(o->childCount()),
                              p ? QString::number(p->role()) + p->text(QAccessible::Name) : QString(),
                              p ? QString::number(p->indexOfChild(o)) : QString(),
                              befehle && !haken ? befehle->actionNames().join(u',') : QString(),
                              befehle ? befehle->keyBindingsForAction(befehle->pressAction()).join(u',') : QString()}
                      .join(u'|');
    };
    QAccessibleInterface* m = QAccessible::queryAccessibleInterface(menue);
    lesen(m);
    for (int i = 0; i < m->childCount(); ++i)
        lesen(m->child(i));
    QAccessibleInterface* unter = m->child(m->childCount() - 1)->child(0);
    lesen(unter);
    lesen(unter->child(0));
    // The item under a point of the menu, the separator being none.
    for (int i = 0; i < m->childCount(); ++i) {
        QAccessibleInterface* dort = m->childAt(m->rect().x() + 5, m->child(i)->rect().center().y());
        zeilen << (dort ? QString::number(m->indexOfChild(dort)) : QStringLiteral("-"));
    }
    return zeilen;
}

// The first drop-down menu the action is in.
QMenu* MenueVon(QAction* aktion)
{
    for (QObject* o : aktion->associatedObjects())
        if (auto* menue = qobject_cast<QMenu*>(o))
            return menue;
    return nullptr;
}

// The item as a screen reader reaches it, through its menu.
QAccessibleInterface* Eintrag(QAction* aktion)
{
    QMenu* menue = MenueVon(aktion);
    return QAccessible::queryAccessibleInterface(menue)->child(int(menue->actions().indexOf(aktion)));
}

QAccessible::State Zustand(QAction* aktion) { return Eintrag(aktion)->state(); }

using FensterWahl = QWidget* (*)(FensterTesthilfe&);

} // namespace

Q_DECLARE_METATYPE(FensterWahl)

class TestMenueZugang : public QObject {
    Q_OBJECT
    FensterTesthilfe t;
    QStringList QtsLesart;

private slots:
    // Qt's own reading of the menu, taken before the program's is installed, with the German
    // texts of Qt that the program loads.
    void initTestCase()
    {
        auto* uebersetzung = new QTranslator(qApp);
        if (uebersetzung->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(uebersetzung);
        {
            TLeiste qt;
            qt.Oeffnen();
            QtsLesart = Lesen(qt.Menue, true);
            qt.Menue->hide();
        }
        Plattform::MenueZugangEinrichten();
        Plattform::MenueZugangEinrichten();
        TexteUndDatumsNamenVorbereiten();
    }
    void init()
    {
        t.Vorbereiten();
        t.Starten();
    }
    void cleanup() { t.Aufraeumen(); }

    // Names, states, places, children, parents and actions as Qt's menus read them; only the
    // role and the actions of checkable items differ.
    void sonstWieQt()
    {
        TLeiste l;
        l.Oeffnen();
        QCOMPARE(Lesen(l.Menue, true), QtsLesart);
    }

    // Checkable items read as check boxes, checked only when on; a disabled one reads as
    // disabled; the others keep their roles.
    void rolleUndHaken()
    {
        TLeiste l;
        l.Oeffnen();
        const auto rolle = [](QAction* a) { return Eintrag(a)->role(); };
        for (QAction* a : {l.An, l.Aus, l.AnGesperrt, l.UnterEintrag})
            QCOMPARE(rolle(a), QAccessible::CheckBox);
        QCOMPARE(rolle(l.Speichern), QAccessible::MenuItem);
        QCOMPARE(rolle(l.Trenner), QAccessible::Separator);
        QCOMPARE(rolle(l.Unter->menuAction()), QAccessible::MenuItem);
        QVERIFY(Zustand(l.An).checked);
        QVERIFY(!Zustand(l.Aus).checked);
        QVERIFY(Zustand(l.AnGesperrt).checked && Zustand(l.AnGesperrt).disabled);
        QVERIFY(!Zustand(l.An).disabled && !Zustand(l.Aus).disabled);
        QVERIFY(Zustand(l.An).focused && !Zustand(l.Aus).focused);
        // The actions of each: "Toggle" besides "Press" for a checkable one.
        QCOMPARE(Eintrag(l.Aus)->actionInterface()->actionNames(),
                 (QStringList{QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::toggleAction()}));
    }

    // Every checkable menu item of the three windows, on and off: a check box, checked exactly
    // when on, found in its menu where the menu shows it.
    void hakenDerFenster_data()
    {
        QTest::addColumn<FensterWahl>("wahl");
        QTest::addColumn<int>("anzahl");
        QTest::newRow("writing window") << FensterWahl([](FensterTesthilfe& t) -> QWidget* { return t.Fenster; }) << 4;
        QTest::newRow("protocol window") << FensterWahl([](FensterTesthilfe& t) -> QWidget* { return t.Protokoll; })
                                         << 14;
        QTest::newRow("correction window")
            << FensterWahl([](FensterTesthilfe& t) -> QWidget* { return t.Vergleich; }) << 2;
    }
    void hakenDerFenster()
    {
        QFETCH(FensterWahl, wahl);
        QWidget* fenster = wahl(t);
        int gefunden = 0;
        for (QAction* a : fenster->findChildren<QAction*>()) {
            if (!a->isCheckable())
                continue;
            ++gefunden;
            QMenu* menue = MenueVon(a);
            QVERIFY2(menue, qPrintable(a->objectName()));
            QAccessibleInterface* m = QAccessible::queryAccessibleInterface(menue);
            const int nr = int(menue->actions().indexOf(a));
            QAccessibleInterface* eintrag = m->child(nr);
            QCOMPARE(QAccessible::queryAccessibleInterface(a), eintrag);
            QCOMPARE(m->indexOfChild(eintrag), nr);
            QCOMPARE(eintrag->parent(), m);
            QCOMPARE(eintrag->role(), QAccessible::CheckBox);
            const bool vorher = a->isChecked();
            for (const bool an : {!vorher, vorher}) {
                a->setChecked(an);
                QCOMPARE(a->isChecked(), an);
                QVERIFY2(eintrag->state().checked == an, qPrintable(a->objectName()));
                QVERIFY(eintrag->state().checkable);
            }
        }
        QTEST(gefunden, "anzahl");
    }

    // The titles of each window's menu bar stay the bar's, read as Qt reads them, also those
    // that Qt lists in the bar's menu for titles that do not fit; in the writing window, shown,
    // the title the bar holds the keyboard on reads as focused.
    void leistenTitel_data() { hakenDerFenster_data(); }
    void leistenTitel()
    {
        QFETCH(FensterWahl, wahl);
        QMenuBar* leiste = wahl(t)->findChild<QMenuBar*>();
        QAccessibleInterface* l = QAccessible::queryAccessibleInterface(leiste);
        QVERIFY(l->childCount() > 1);
        for (int i = 0; i < l->childCount(); ++i) {
            QAccessibleInterface* titel = l->child(i);
            QCOMPARE(titel->parent(), l);
            QCOMPARE(titel->role(), QAccessible::MenuItem);
            QCOMPARE(QAccessible::queryAccessibleInterface(leiste->actions().at(i)->menu())->parent(), titel);
            if (wahl(t) == t.Fenster) {
                QVERIFY2(!titel->state().invisible, qPrintable(titel->text(QAccessible::Name)));
                leiste->setActiveAction(leiste->actions().at(i));
                QVERIFY2(titel->state().focused, qPrintable(titel->text(QAccessible::Name)));
            }
        }
    }

    // As the program starts: corrections on, password protection off.
    void schreibfensterVoreinstellung()
    {
        QVERIFY(Zustand(t.Aktion("MenuEinstellungenKorrektur")).checked);
        QVERIFY(!Zustand(t.Aktion("MenuEinstellungenPasswortsicherung")).checked);
        QCOMPARE(Eintrag(t.Aktion("MenuEinstellungenPasswortsicherung"))->role(), QAccessible::CheckBox);
    }

    // Press and Toggle choose the item as a click does; on a disabled item neither does
    // anything.
    void aktionen_data()
    {
        QTest::addColumn<QString>("eintrag");
        QTest::addColumn<QString>("aktion");
        QTest::addColumn<int>("ausgeloest");
        QTest::addColumn<bool>("haken");
        QTest::newRow("press, off") << "Aus" << QAccessibleActionInterface::pressAction() << 1 << true;
        QTest::newRow("toggle, off") << "Aus" << QAccessibleActionInterface::toggleAction() << 1 << true;
        QTest::newRow("toggle, on") << "An" << QAccessibleActionInterface::toggleAction() << 1 << false;
        QTest::newRow("toggle, disabled") << "AnGesperrt" << QAccessibleActionInterface::toggleAction() << 0 << true;
        QTest::newRow("toggle, plain item") << "Speichern" << QAccessibleActionInterface::toggleAction() << 0 << false;
        QTest::newRow("press, plain item") << "Speichern" << QAccessibleActionInterface::pressAction() << 1 << false;
    }
    void aktionen()
    {
        QFETCH(QString, eintrag);
        QFETCH(QString, aktion);
        TLeiste l;
        QAction* a = eintrag == u"Aus"          ? l.Aus
                     : eintrag == u"An"         ? l.An
                     : eintrag == u"AnGesperrt" ? l.AnGesperrt
                                                : l.Speichern;
        QSignalSpy ausgeloest(a, &QAction::triggered);
        Eintrag(a)->actionInterface()->doAction(aktion);
        QTEST(int(ausgeloest.size()), "ausgeloest");
        QTEST(a->isChecked(), "haken");
    }
};

QTEST_MAIN(TestMenueZugang)
#include "test_menuezugang.moc"
