/*
 * Drives THintergrundForm, a dialog that picks one of nineteen background entries by name from a
 * list, on real widgets. It checks that construction registers the dialog in the global
 * HintergrundForm and that deletion clears it. It checks how a set number is clamped and mirrored
 * by the single list selection, and that every way of cancelling restores the number set before
 * open() while accepting keeps the number moved to. It also checks what the accessibility tree
 * reports while the dialog is hidden and shown again. Finally it checks the geometry that follows
 * from font, margin and caption width. Fokussiert walks the accessibility tree to collect the
 * names of the objects that report the focus.
 */
#include "platform/Titelbreite.h"
#include "shared/Anzeige.h"
#include "shared/LwHintergrund.h"

#include <QtTest>
#include <QAccessible>
#include <QListWidget>
#include <QPushButton>

namespace {

// The names of the objects below this one that report the focus.
QStringList Fokussiert(QAccessibleInterface* o)
{
    // Collects depth-first, each child's name before those of its descendants. The object passed
    // in is not itself checked, so an empty list means nothing below it reports the focus.
    QStringList namen;
    for (int i = 0; i < o->childCount(); ++i) {
        QAccessibleInterface* kind = o->child(i);
        if (kind->state().focused)
            namen << kind->text(QAccessible::Name);
        namen << Fokussiert(kind);
    }
    return namen;
}

TSchrift GrosseSchrift()
{
    // Larger than a default TSchrift and italic, so the layout test can see the dialog grow and
    // the italic reach the buttons.
    TSchrift s;
    s.Name = QStringLiteral("DejaVu Sans");
    s.Groesse = 18;
    s.Kursiv = true;
    return s;
}

} // namespace

class TestLwHintergrund : public QObject {
    Q_OBJECT
private slots:
    void erzeugen()
    {
        QWidget besitzer;
        // Created with a parent and deleted by hand below; creating the dialog sets the global
        // HintergrundForm, and deleting it sets it back to null.
        auto* dialog = new THintergrundForm(&besitzer, 125, 10);
        QCOMPARE(HintergrundForm, dialog);
        QCOMPARE(dialog->windowTitle(), QString::fromUtf8("Schrifthintergrund wählen"));
        auto* liste = dialog->findChild<QListWidget*>(QStringLiteral("ListBox1"));
        QVERIFY(liste);
        QCOMPARE(liste->count(), 19);
        QCOMPARE(liste->item(0)->text(), QStringLiteral("Schwarz"));
        QCOMPARE(liste->item(5)->text(), QStringLiteral("Himmelblau"));
        QCOMPARE(liste->item(18)->text(), QStringLiteral("Braun"));
        QCOMPARE(dialog->findChild<QPushButton*>(QStringLiteral("Button1"))->text(), QStringLiteral("O&K"));
        QCOMPARE(dialog->findChild<QPushButton*>(QStringLiteral("Button2"))->text(), QStringLiteral("&Abbrechen"));
        // Button1 is the default button, and the two constructor numbers come back unchanged from
        // BtnWidth and Rand.
        QVERIFY(dialog->Button1()->isDefault());
        QCOMPARE(dialog->BtnWidth(), 125);
        QCOMPARE(dialog->Rand(), 10);

        // Captions can be replaced; the list is rebuilt, not doubled.
        dialog->CaptionZuweisen(QStringLiteral("Titel"), QStringLiteral("&Ja"), QStringLiteral("&Nein"));
        QCOMPARE(liste->count(), 19);
        QCOMPARE(dialog->Button2()->text(), QStringLiteral("&Nein"));
        delete dialog;
        QCOMPARE(HintergrundForm, nullptr);
    }

    void hintergrundNr_data()
    {
        QTest::addColumn<int>("gesetzt");
        QTest::addColumn<int>("nr");
        QTest::addColumn<QString>("name");
        // Numbers out of range become 0. Setting 1 first shows that the second call replaces the
        // earlier selection, leaving exactly one selected item.
        QTest::newRow("19 wird Schwarz") << 19 << 0 << "Schwarz";
        QTest::newRow("-1 wird Schwarz") << -1 << 0 << "Schwarz";
        QTest::newRow("18 ist Braun") << 18 << 18 << "Braun";
        QTest::newRow("Dunkelgrau behält seine Nummer") << 12 << 12 << "Dunkelgrau";
    }
    void hintergrundNr()
    {
        QFETCH(int, gesetzt);
        QFETCH(int, nr);
        QFETCH(QString, name);
        THintergrundForm dialog(nullptr, 125, 10);
        dialog.SetHintergrundNr(1);
        dialog.SetHintergrundNr(gesetzt);
        QCOMPARE(dialog.HintergrundNr(), nr);
        QCOMPARE(dialog.ListBox1()->selectedItems().size(), 1);
        QCOMPARE(dialog.ListBox1()->selectedItems().constFirst()->text(), name);
        // The colour is looked up from the number in the shared table.
        QCOMPARE(dialog.HintergrundFarbe(), Hintergrund::Farbe(nr));
    }

    void dunkelgrauWieGrau()
    {
        THintergrundForm dialog(nullptr, 125, 10);
        // Entries 11 and 12 share a colour, yet the number stays 12, so the dialog keeps the
        // number instead of recovering it from the colour.
        dialog.SetHintergrundNr(11);
        const TColor grau = dialog.HintergrundFarbe();
        dialog.SetHintergrundNr(12);
        QCOMPARE(dialog.HintergrundFarbe(), grau);
        QCOMPARE(dialog.HintergrundNr(), 12);
    }

    // Escape, the cancel button and the close box put the selection back; Enter keeps it.
    void abbrechenUndOk_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::addColumn<int>("ergebnis");
        QTest::addColumn<int>("nr");
        // Three Down presses from entry 1 move to entry 4 while the dialog is open. The cancelling
        // ways restore the 1 set before open(), and the accepting ways keep the 4.
        QTest::newRow("Escape") << "Escape" << int(QDialog::Rejected) << 1;
        QTest::newRow("Abbrechen") << "Abbrechen" << int(QDialog::Rejected) << 1;
        QTest::newRow("Schließfeld") << "Schliessen" << int(QDialog::Rejected) << 1;
        QTest::newRow("Eingabe") << "Eingabe" << int(QDialog::Accepted) << 4;
        QTest::newRow("OK") << "OK" << int(QDialog::Accepted) << 4;
    }
    void abbrechenUndOk()
    {
        QFETCH(QString, weg);
        QFETCH(int, ergebnis);
        QFETCH(int, nr);
        THintergrundForm dialog(nullptr, 125, 10);
        dialog.SetHintergrundNr(1);
        dialog.open();
        QVERIFY(dialog.isVisible());
        // open() puts the focus on the list, so the key clicks below reach it.
        QCOMPARE(dialog.focusWidget(), dialog.ListBox1());
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(dialog.ListBox1(), Qt::Key_Down);
        // The number follows the selection at once, before the dialog closes.
        QCOMPARE(dialog.HintergrundNr(), 4);
        // Dispatches on the row's way of closing; any other value closes through the close box.
        if (weg == u"Escape")
            QTest::keyClick(dialog.ListBox1(), Qt::Key_Escape);
        else if (weg == u"Eingabe")
            QTest::keyClick(dialog.ListBox1(), Qt::Key_Return);
        else if (weg == u"Abbrechen")
            dialog.Button2()->click();
        else if (weg == u"OK")
            dialog.Button1()->click();
        else
            dialog.close();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), ergebnis);
        QCOMPARE(dialog.HintergrundNr(), nr);
    }

    // The number is the highlighted entry: Ctrl+arrow moves only the focus frame of a list,
    // and a Ctrl+click on the chosen entry cannot leave the list without one.
    void nummerIstDieMarkierung()
    {
        THintergrundForm dialog(nullptr, 125, 10);
        dialog.SetHintergrundNr(4);
        dialog.open();
        QListWidget* liste = dialog.ListBox1();
        // Ctrl+Down moves only the current item, so the selection, and with it the number, stays
        // at 4.
        QTest::keyClick(liste, Qt::Key_Down, Qt::ControlModifier);
        QTest::keyClick(liste, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(liste->selectedItems().size(), 1);
        QCOMPARE(dialog.HintergrundNr(), liste->row(liste->selectedItems().constFirst()));
        QCOMPARE(dialog.HintergrundFarbe(), Hintergrund::Farbe(dialog.HintergrundNr()));

        // When set while the dialog is open, 7 becomes the selection but not the value to restore:
        // the Escape below goes back to the 4 from before open().
        dialog.SetHintergrundNr(7);
        const QRect feld = liste->visualItemRect(liste->item(7));
        // A Ctrl+click on the entry that is already selected leaves it selected, so the list never
        // ends up without a selection.
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::ControlModifier, feld.center());
        QCOMPARE(liste->selectedItems().size(), 1);
        QCOMPARE(dialog.HintergrundNr(), 7);
        QTest::keyClick(liste, Qt::Key_Escape);
        QCOMPARE(dialog.HintergrundNr(), 4);
    }

    // Kept hidden between uses, the dialog reports no focused object to a screen reader, however
    // it was closed and whatever entry was set while it was hidden. Shown again, the chosen
    // entry has the focus and the arrow keys go on from it.
    void verborgenOhneFokus_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::addColumn<int>("nachher"); // set while hidden; -1 for none
        QTest::addColumn<int>("nr");
        // Entry 1 is set before every row. Two Down presses and then OK give 3, Escape returns 1,
        // and a number set while hidden replaces either result.
        QTest::newRow("nie gezeigt") << "" << -1 << 1;
        QTest::newRow("Escape") << "Escape" << -1 << 1;
        QTest::newRow("OK") << "OK" << -1 << 3;
        QTest::newRow("OK, dann vom Fenster gesetzt") << "OK" << 3 << 3;
        QTest::newRow("Escape, dann anderer Eintrag gesetzt") << "Escape" << 7 << 7;
    }
    void verborgenOhneFokus()
    {
        QFETCH(QString, weg);
        QFETCH(int, nachher);
        QFETCH(int, nr);
        THintergrundForm dialog(nullptr, 125, 10);
        dialog.SetHintergrundNr(1);
        QListWidget* liste = dialog.ListBox1();
        // An empty way skips opening the dialog altogether.
        if (!weg.isEmpty()) {
            dialog.open();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            QTest::keyClick(liste, Qt::Key_Down);
            QTest::keyClick(liste, Qt::Key_Down);
            QTest::keyClick(liste, weg == u"OK" ? Qt::Key_Return : Qt::Key_Escape);
            QVERIFY(!dialog.isVisible());
        }
        if (nachher >= 0)
            dialog.SetHintergrundNr(nachher);
        QCOMPARE(dialog.HintergrundNr(), nr);
        // While hidden, no object in the dialog's accessibility tree reports the focus, whatever
        // number was set in the meantime.
        QCOMPARE(Fokussiert(QAccessible::queryAccessibleInterface(&dialog)), QStringList());

        dialog.open();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Shown again, exactly one list item reports the focus, and it carries the name of the
        // chosen entry.
        QCOMPARE(Fokussiert(QAccessible::queryAccessibleInterface(liste)), QStringList{Hintergrund::Name(nr)});
        QTest::keyClick(liste, Qt::Key_Down);
        // Down continues from the chosen entry, not from where the focus was before the dialog was
        // hidden.
        QCOMPARE(dialog.HintergrundNr(), nr + 1);
        QTest::keyClick(liste, Qt::Key_Escape);
        QCOMPARE(dialog.HintergrundNr(), nr);
        // After closing with Escape, the focus report is empty again.
        QCOMPARE(Fokussiert(QAccessible::queryAccessibleInterface(&dialog)), QStringList());
    }

    void layout()
    {
        THintergrundForm dialog(nullptr, 125, 10);
        dialog.SetHintergrundNr(1);
        QSize vorher;
        for (const TSchrift& schrift : {TSchrift(), GrosseSchrift()}) {
            dialog.SchriftartZuweisen(schrift, Hintergrund::Farbe(2));
            // Each round assigns font and colour and then lays out the buttons. The expected
            // values are recomputed from the same font.
            dialog.SchalterEinrichten();
            const QFont font = AlsQFont(schrift);
            // The buttons as wide as the longer caption and "MM", or wider so that the window
            // holds its own caption.
            const int w = std::max(TextWidthForFont(font, QStringLiteral("AbbrechenMM")),
                                   (TitelBreite(&dialog) - 3 * 10 + 1) / 2);
            // The + 1 above makes the halving of the caption room round up. The button height is
            // measured with the button itself and the list row height without a widget.
            const int h = ControlHeightForFont(font, dialog.Button1());
            const int zeile = ControlHeightForFont(font);
            // The list is 20 row heights tall and spans both buttons and the gap between them. The
            // buttons sit one margin below the list, and the second starts one margin to the right
            // of the first.
            QCOMPARE(dialog.Button1()->geometry(), QRect(10, 10 + 20 * zeile + 10, w, h));
            QCOMPARE(dialog.Button2()->geometry(), QRect(20 + w, 10 + 20 * zeile + 10, w, h));
            QCOMPARE(dialog.ListBox1()->geometry(), QRect(10, 10, 10 + 2 * w, 20 * zeile));
            QCOMPARE(dialog.size(), QSize(10 + w + 10 + w + 10, 10 + 20 * zeile + 10 + h + 10));
            // Each round re-centres the dialog on the screen for its new size.
            QCOMPARE(dialog.pos(), Layout::FensterZentrieren(BildschirmGroesse(), dialog.size()));
            // A default QSize is -1 by -1, so the first round always passes; the large font must
            // then grow both dimensions.
            QVERIFY(dialog.size().width() > vorher.width() && dialog.size().height() > vorher.height());
            vorher = dialog.size();
            // Colour and font went to the list, the font alone to the buttons.
            QCOMPARE(dialog.ListBox1()->palette().color(QPalette::Base), AlsQColor(Hintergrund::Farbe(2)));
            QCOMPARE(dialog.ListBox1()->font().pointSize(), schrift.Groesse);
            QCOMPARE(dialog.Button1()->font().italic(), schrift.Kursiv);
        }

        // All nineteen names are visible without scrolling.
        dialog.show();
        QListWidget* liste = dialog.ListBox1();
        // Twenty rows for nineteen entries keep the first and last entries inside the viewport.
        QVERIFY(liste->viewport()->rect().contains(liste->visualItemRect(liste->item(18))));
        QVERIFY(liste->viewport()->rect().contains(liste->visualItemRect(liste->item(0))));

        // A new margin or button width lays the dialog out at once.
        dialog.SetRand(20);
        // SetRand lays the dialog out again at once: the first button and the list move to the new
        // margin of 20, and the second button to 2 * 20 plus the first button's width.
        QCOMPARE(dialog.Button1()->x(), 20);
        QCOMPARE(dialog.Button2()->x(), 40 + dialog.Button1()->width());
        QCOMPARE(dialog.ListBox1()->geometry().topLeft(), QPoint(20, 20));
        const int breite = dialog.Button1()->width();
        dialog.SetBtnWidth(300); // the caption measure decides the final width
        // Both buttons keep the width the font and caption measure gave.
        QCOMPARE(dialog.Button1()->width(), breite);
        QCOMPARE(dialog.Button2()->width(), breite);
    }
};

QTEST_MAIN(TestLwHintergrund)
#include "test_lwhintergrund.moc"
