// The window-facing helpers on real (offscreen) windows: the caption look-up over this
// program's top-level windows and bringing a window to the front.
#include "shared/Fensterhilfen.h"

#include <QtTest>
#include <QWidget>

class TestFensterhilfenFenster : public QObject {
    Q_OBJECT
private slots:
    void fensterNachTitelende()
    {
        const QString t = QStringLiteral("Brevantolin V1.31");
        QWidget versteckt;
        versteckt.setWindowTitle(QStringLiteral("Versteckt - ") + t);
        QWidget anderes;
        anderes.setWindowTitle(QStringLiteral("Protokoll"));
        anderes.show();
        QCOMPARE(FindWindowByTitleSuffix(t), nullptr); // a hidden window does not count

        QWidget haupt;
        haupt.setWindowTitle(QStringLiteral("Dokument - ") + t);
        haupt.show();
        QCOMPARE(FindWindowByTitleSuffix(t), &haupt);
        QCOMPARE(FindWindowByTitleSuffix(QString()), nullptr);
        haupt.setWindowTitle(t + QStringLiteral(" - ") + t);
        QCOMPARE(FindWindowByTitleSuffix(t), nullptr);
    }

    // A minimised window comes back in the state it had: maximised stays maximised.
    void nachVorne_data()
    {
        QTest::addColumn<bool>("maximiert");
        QTest::newRow("normal") << false;
        QTest::newRow("maximiert") << true;
    }
    void nachVorne()
    {
        QFETCH(bool, maximiert);
        QWidget fenster;
        fenster.show();
        fenster.setWindowState(Qt::WindowMinimized | (maximiert ? Qt::WindowMaximized : Qt::WindowNoState));
        QVERIFY(fenster.isMinimized());
        ForceForegroundWindow(&fenster);
        QVERIFY(!fenster.isMinimized());
        QVERIFY(fenster.isVisible());
        QCOMPARE(fenster.isMaximized(), maximiert);
        QVERIFY(!ForceForegroundWindow(nullptr));
    }
};

QTEST_MAIN(TestFensterhilfenFenster)
#include "test_fensterhilfen_fenster.moc"
