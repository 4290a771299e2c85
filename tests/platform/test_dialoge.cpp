// The Qt message and question boxes behind the dialog seam, built but never shown.
#include "platform/Dialoge.h"

#include <QPushButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QtTest>

class TestDialoge : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QApplication::setApplicationName(QStringLiteral("Brevantolin"));
        QApplication::setApplicationVersion(QStringLiteral("1.31"));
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
};

QTEST_MAIN(TestDialoge)
#include "test_dialoge.moc"
