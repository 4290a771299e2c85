#pragma once
// The three windows as the program creates them, with scripted boxes, sounds and clock and a
// config folder of the test's own: the writing window shown, the correction window closing
// itself again whenever it is shown.
#include "Fakes.h"
#include "Startvorbereitung.h"
#include "TestKonfig.h"
#include "correction/Vergleich.h"
#include "protocol/Protokoll.h"
#include "writing/Haupt.h"

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <QtTest>
#include <memory>

struct FensterTesthilfe {
    TestKonfigOrdner Konfig;
    std::unique_ptr<FakeDialoge> Dialoge;
    std::unique_ptr<FakeKlang> Klang;
    std::unique_ptr<FakeUhr> Uhr;
    TForm1* Fenster = nullptr;
    TProtokollForm* Protokoll = nullptr;
    TVergleichForm* Vergleich = nullptr;
    int VergleichAnzeigen = 0;

    // Only the scripted parts are made; Starten() creates and shows the windows, so a test can
    // prepare the settings file before.
    void Vorbereiten()
    {
        Dialoge = std::make_unique<FakeDialoge>();
        Klang = std::make_unique<FakeKlang>();
        Uhr = std::make_unique<FakeUhr>();
    }
    void Starten()
    {
        Fenster = new TForm1;
        Protokoll = new TProtokollForm;
        Vergleich = new TVergleichForm;
        VergleichAnzeigen = 0;
        QObject::connect(Vergleich, &TVergleichForm::Angezeigt, Vergleich, [this] {
            ++VergleichAnzeigen;
            QTimer::singleShot(0, Vergleich, [this] { Vergleich->close(); });
        });
        Fenster->show();
        Fenster->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Fenster));
    }
    // Deletes the windows; with schliessen the writing window is closed first, which saves
    // the settings.
    void Beenden(bool schliessen = false)
    {
        if (Fenster && schliessen)
            Fenster->close();
        delete Vergleich;
        delete Protokoll;
        delete Fenster;
        Vergleich = nullptr;
        Protokoll = nullptr;
        Fenster = nullptr;
    }
    void Aufraeumen()
    {
        Beenden();
        Uhr.reset();
        Klang.reset();
        Dialoge.reset();
        Konfig.Leeren();
    }

    QAction* Aktion(const char* name) const { return Fenster->findChild<QAction*>(QString::fromLatin1(name)); }
    QMenu* Menue(const char* name) const { return Fenster->findChild<QMenu*>(QString::fromLatin1(name)); }
};
