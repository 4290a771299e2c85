// The window-facing helpers on real (offscreen) windows: the caption look-up over this
// program's top-level windows, bringing a window to the front and where the focus goes after
// the menu bar held it.
#include "shared/Fensterhilfen.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtTest>
#include <QWidget>
#include <functional>

namespace {
// Two editors under a bar with one menu: F3 and Ctrl+A act on the editor the bar took the
// focus from, F6 moves the focus to the first editor itself.
struct TFensterMitMenue {
    QMainWindow Fenster;
    QTextEdit* Erster = new QTextEdit(QStringLiteral("eins"));
    QTextEdit* Zweiter = new QTextEdit(QStringLiteral("zwei"));
    QStringList Ausgeloest;

    TFensterMitMenue()
    {
        auto* mitte = new QWidget;
        auto* reihe = new QVBoxLayout(mitte);
        reihe->addWidget(Erster);
        reihe->addWidget(Zweiter);
        Fenster.setCentralWidget(mitte);
        QMenu* menue = Fenster.menuBar()->addMenu(QStringLiteral("&Bearbeiten"));
        auto befehl = [&](const QString& name, const QKeySequence& taste, std::function<void()> tun) {
            QAction* a = menue->addAction(name);
            a->setShortcut(taste);
            QObject::connect(a, &QAction::triggered, &Fenster, [this, name, tun] {
                Ausgeloest << name + QLatin1Char(':')
                                  + QString::number(FokusVorMenueleiste(Fenster.menuBar()) == Zweiter);
                tun();
            });
        };
        befehl(QStringLiteral("Weitersuchen"), Qt::Key_F3, [] {});
        befehl(QStringLiteral("Alles markieren"), QKeySequence(Qt::CTRL | Qt::Key_A), [] {});
        befehl(QStringLiteral("Wechseln"), Qt::Key_F6, [this] { Erster->setFocus(); });
        MenueleisteBeobachten(Fenster.menuBar());
        Fenster.show();
        QApplication::setActiveWindow(&Fenster);
    }
};
} // namespace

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

    // Alt, or a menu opened with its Alt key and closed with Escape, leaves the bar holding the
    // focus, a title highlighted. A command reached by its key then acts on the editor the bar
    // took the focus from, and the focus goes back there with no title highlighted; a command
    // that moves the focus itself keeps it where it put it. Without a command the bar keeps
    // the focus.
    void befehlGibtFokusZurueck_data()
    {
        QTest::addColumn<bool>("nurAlt"); // Alt alone instead of Alt+B, Escape
        QTest::addColumn<QKeySequence>("taste");
        QTest::addColumn<QString>("ausgeloest");
        QTest::addColumn<QString>("fokus"); // "Erster", "Zweiter" or "Leiste"
        QTest::newRow("Alt+B, Escape, F3") << false << QKeySequence(Qt::Key_F3) << "Weitersuchen:1"
                                           << "Zweiter";
        QTest::newRow("Alt+B, Escape, Strg+A") << false << QKeySequence(Qt::CTRL | Qt::Key_A) << "Alles markieren:1"
                                               << "Zweiter";
        QTest::newRow("Alt, F3") << true << QKeySequence(Qt::Key_F3) << "Weitersuchen:1"
                                 << "Zweiter";
        QTest::newRow("Befehl setzt den Fokus selbst") << false << QKeySequence(Qt::Key_F6) << "Wechseln:1"
                                                       << "Erster";
        QTest::newRow("ohne Befehl") << false << QKeySequence() << ""
                                     << "Leiste";
    }
    void befehlGibtFokusZurueck()
    {
        QFETCH(bool, nurAlt);
        QFETCH(QKeySequence, taste);
        QFETCH(QString, fokus);
        TFensterMitMenue f;
        QVERIFY(QTest::qWaitForWindowActive(&f.Fenster));
        f.Zweiter->setFocus();
        QMenuBar* leiste = f.Fenster.menuBar();
        if (nurAlt) {
            QTest::keyClick(&f.Fenster, Qt::Key_Alt);
        } else {
            QTest::keyClick(&f.Fenster, Qt::Key_B, Qt::AltModifier);
            QTRY_VERIFY(QApplication::activePopupWidget());
            // The test platform activates the menu's window late; closed before that, the menu
            // would take the activation from the window afterwards.
            QTRY_COMPARE(QGuiApplication::focusWindow(), QApplication::activePopupWidget()->windowHandle());
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        }
        QTRY_COMPARE(QApplication::focusWidget(), leiste);
        QVERIFY(leiste->activeAction());

        if (!taste.isEmpty())
            QTest::keyClick(leiste, taste[0].key(), taste[0].keyboardModifiers());
        QTEST(f.Ausgeloest.join(QLatin1Char(' ')), "ausgeloest");
        QWidget* erwartet = fokus == QLatin1String("Erster")    ? static_cast<QWidget*>(f.Erster)
                            : fokus == QLatin1String("Zweiter") ? static_cast<QWidget*>(f.Zweiter)
                                                                : leiste;
        QTRY_COMPARE(QApplication::focusWidget(), erwartet);
        QCoreApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), erwartet);
        QCOMPARE(leiste->activeAction() != nullptr, erwartet == leiste);
    }
};

QTEST_MAIN(TestFensterhilfenFenster)
#include "test_fensterhilfen_fenster.moc"
