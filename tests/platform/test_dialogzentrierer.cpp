// The Qt dialogs of the seam appear centred on their window, also when that window is not
// shown yet (the correction window opens its template before it appears itself).
#include "platform/Dialoge.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QScreen>
#include <QTimer>
#include <QtTest>

class TestDialogZentrierer : public QObject {
    Q_OBJECT

    QMainWindow* fenster = nullptr;
    QRect gesehen; // frame of the modal dialog as it was shown

    // Notes the frame of the next modal dialog and closes it.
    void naechstenDialogSchliessen()
    {
        gesehen = QRect();
        auto* suche = new QTimer(this);
        suche->setInterval(10);
        connect(suche, &QTimer::timeout, this, [this, suche] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || !w->isVisible())
                return;
            gesehen = w->frameGeometry();
            if (auto* d = qobject_cast<QDialog*>(w))
                d->reject();
            else
                w->close();
            suche->deleteLater();
        });
        suche->start();
    }

private slots:
    void init()
    {
        // A window around the screen's centre, so no dialog is pushed back onto the screen.
        fenster = new QMainWindow;
        const QRect schirm = fenster->screen()->availableGeometry();
        fenster->setGeometry(QRect(QPoint(), QSize(300, 200)).translated(schirm.center() - QPoint(150, 100)));
        fenster->show();
        fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fenster));
    }
    void cleanup() { delete fenster; }

    void zentriert_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<bool>("verborgen");
        for (bool verborgen : {false, true}) {
            const char* wo = verborgen ? "verborgenes Fenster" : "sichtbares Fenster";
            QTest::addRow("Meldung, %s", wo) << 0 << verborgen;
            QTest::addRow("Frage, %s", wo) << 1 << verborgen;
            QTest::addRow("Eingabe, %s", wo) << 2 << verborgen;
            QTest::addRow("Oeffnen, %s", wo) << 3 << verborgen;
            QTest::addRow("eigener Dialog, %s", wo) << 4 << verborgen;
        }
    }
    void zentriert()
    {
        QFETCH(int, art);
        QFETCH(bool, verborgen);
        // A window not shown yet, in the corner, as the correction window before its first show.
        QWidget versteckt;
        versteckt.setGeometry(0, 0, 100, 80);
        QWidget* parent = verborgen ? &versteckt : fenster;
        IDialoge& d = Plattform::Dialoge();
        naechstenDialogSchliessen();
        switch (art) {
        case 0: d.Meldung(parent, QStringLiteral("Text")); break;
        case 1: d.Frage(parent, QStringLiteral("Frage?"), true); break;
        case 2: d.Eingabe(parent, QStringLiteral("Titel"), QStringLiteral("Zahl"), QStringLiteral("5")); break;
        case 3:
            d.Oeffnen(parent, DateiDialogOptionen{QStringLiteral("Öffnen"), QString(), 1, QString(), QString()});
            break;
        default: {
            QDialog eigener(parent);
            eigener.resize(120, 90);
            d.Modal(eigener);
            break;
        }
        }
        QVERIFY(gesehen.isValid());
        const QPoint abstand = gesehen.center() - fenster->frameGeometry().center();
        QVERIFY2(abstand.manhattanLength() <= 4,
                 qPrintable(QStringLiteral("Dialog bei %1,%2 %3x%4, Fenster-Mitte %5,%6")
                                .arg(gesehen.x())
                                .arg(gesehen.y())
                                .arg(gesehen.width())
                                .arg(gesehen.height())
                                .arg(fenster->frameGeometry().center().x())
                                .arg(fenster->frameGeometry().center().y())));
    }
};

QTEST_MAIN(TestDialogZentrierer)
#include "test_dialogzentrierer.moc"
