// The Qt message and question boxes and the font dialog behind the dialog seam, built but
// never shown modally.
#include "platform/Dialoge.h"

#include <QPushButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFontDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QTranslator>
#include <QtTest>

namespace {
QString Name(QObject* o) { return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name); }

// The names of the objects below this one that report the focus, as "role|name".
QStringList Fokussiert(QAccessibleInterface* o)
{
    QStringList namen;
    for (int i = 0; i < o->childCount(); ++i) {
        QAccessibleInterface* kind = o->child(i);
        if (kind->state().focused)
            namen << QStringLiteral("%1|%2").arg(int(kind->role())).arg(kind->text(QAccessible::Name));
        namen << Fokussiert(kind);
    }
    return namen;
}
} // namespace

class TestDialoge : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QApplication::setApplicationName(QStringLiteral("Brevantolin"));
        QApplication::setApplicationVersion(QStringLiteral("1.31"));
        // Qt's German labels, as the program has them.
        auto* uebersetzung = new QTranslator(qApp);
        if (uebersetzung->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QApplication::installTranslator(uebersetzung);
    }

    void textBleibtText_data()
    {
        QTest::addColumn<int>("art"); // -1: the question box
        QTest::addColumn<int>("symbol");
        QTest::addColumn<int>("knoepfe");
        QTest::newRow("Information") << int(MeldungsArt::Information) << int(QMessageBox::Information)
                                     << int(QMessageBox::Ok);
        QTest::newRow("Fehler") << int(MeldungsArt::Fehler) << int(QMessageBox::Critical) << int(QMessageBox::Ok);
        QTest::newRow("Warnung") << int(MeldungsArt::Warnung) << int(QMessageBox::Warning) << int(QMessageBox::Ok);
        QTest::newRow("Frage") << -1 << int(QMessageBox::Question) << int(QMessageBox::Yes | QMessageBox::No);
        QTest::newRow("Frage mit Abbrechen")
            << -2 << int(QMessageBox::Question) << int(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    }
    void textBleibtText()
    {
        // A file name that looks like markup is shown as it is, never as a heading or a link.
        QFETCH(int, art);
        QFETCH(int, symbol);
        QFETCH(int, knoepfe);
        const QString text = QStringLiteral("Die Datei \"<h1>Gross</h1><a href=\"x\">x</a>.RTF\" fehlt.");
        const std::unique_ptr<QMessageBox> box = art >= 0 ? Plattform::MeldungsBox(nullptr, text, MeldungsArt(art))
                                                          : Plattform::FrageBox(nullptr, text, art == -2);
        QCOMPARE(box->textFormat(), Qt::PlainText);
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->text(), text);
        QCOMPARE(box->windowTitle(), QStringLiteral("Brevantolin V1.31"));
        QCOMPARE(int(box->icon()), symbol);
        QCOMPARE(int(box->standardButtons()), knoepfe);
        QCOMPARE(box->standardButton(box->defaultButton()), art >= 0 ? QMessageBox::Ok : QMessageBox::Yes);
    }

    // Every field of the font dialog is read with the name of its label: the family, style
    // and size, each an edit above a list, and the writing system's box.
    void schriftDialogFelderBenannt()
    {
        const std::unique_ptr<QFontDialog> dlg =
            Plattform::SchriftDialog(nullptr, QFont(QStringLiteral("Sans Serif"), 12));
        QVERIFY(dlg->testOption(QFontDialog::DontUseNativeDialog));
        QCOMPARE(dlg->currentFont().pointSize(), 12);
        // In the order Qt makes them: family, style, size, writing system.
        const QList<QLabel*> labels = dlg->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
        const QList<QLineEdit*> felder = dlg->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly);
        const QList<QListView*> listen = dlg->findChildren<QListView*>(Qt::FindDirectChildrenOnly);
        QCOMPARE(labels.size(), 4);
        QCOMPARE(felder.size(), 3);
        QCOMPARE(listen.size(), 3);
        QStringList namen;
        for (int i = 0; i < 3; ++i) {
            namen << Name(labels[i]);
            QCOMPARE(Name(felder[i]), namen.last());
            QCOMPARE(Name(listen[i]), namen.last());
        }
        QCOMPARE(namen.removeDuplicates(), 0);
        QVERIFY(!namen.contains(QString()));
        // On this platform a box is named by its label through the label relation.
        auto* system = dlg->findChild<QComboBox*>();
        QVERIFY(system);
        const auto beschriftet = QAccessible::queryAccessibleInterface(system)->relations(QAccessible::Label);
        QCOMPARE(beschriftet.size(), 1);
        QCOMPARE(beschriftet.constFirst().first->text(QAccessible::Name), Name(labels[3]));
        // The effects' boxes and the sample keep their own names.
        for (QWidget* w : dlg->findChildren<QWidget*>())
            if (w->focusPolicy() != Qt::NoFocus && w->window() == dlg.get() && !qobject_cast<QComboBox*>(w))
                QVERIFY2(!Name(w).isEmpty(), w->metaObject()->className());

        // Opened, the focus is on the family list and the edit that hands it on: both named.
        dlg->show();
        QApplication::setActiveWindow(dlg.get());
        QVERIFY(QTest::qWaitForWindowActive(dlg.get()));
        const QStringList fokussiert = Fokussiert(QAccessible::queryAccessibleInterface(dlg.get()));
        QVERIFY2(fokussiert.contains(QStringLiteral("%1|%2").arg(int(QAccessible::EditableText)).arg(namen[0])),
                 qPrintable(fokussiert.join(u", ")));
        QVERIFY2(fokussiert.contains(QStringLiteral("%1|%2").arg(int(QAccessible::List)).arg(namen[0])),
                 qPrintable(fokussiert.join(u", ")));
    }
};

QTEST_MAIN(TestDialoge)
#include "test_dialoge.moc"
