#pragma once
// The correction window with its seams scripted, set up before and torn down after each test of
// the window's test classes (which derive from it next to QObject).
#include "Fakes.h"
#include "correction/Vergleich.h"
#include "protocol/Protokoll.h"

#include <QDateTime>
#include <QString>
#include <memory>

struct VergleichFixture {
    std::unique_ptr<FakeDialoge> dialoge;
    std::unique_ptr<FakeUhr> uhr;
    std::unique_ptr<FakeKlang> klang;
    std::unique_ptr<TProtokollForm> protokoll;
    std::unique_ptr<TVergleichForm> f;

    void Aufbauen()
    {
        dialoge = std::make_unique<FakeDialoge>();
        klang = std::make_unique<FakeKlang>();
        f = std::make_unique<TVergleichForm>();
    }
    // The protocol window must exist before the correction window, which finds it on creation.
    void AufbauenMitProtokoll(const QDateTime& zeit, const QString& protokollDatei)
    {
        dialoge = std::make_unique<FakeDialoge>();
        uhr = std::make_unique<FakeUhr>();
        klang = std::make_unique<FakeKlang>();
        uhr->Zeit = zeit;
        protokoll = std::make_unique<TProtokollForm>();
        protokoll->SetFileName(protokollDatei);
        f = std::make_unique<TVergleichForm>();
    }
    // Unsaved text would ask whether to save on closing; no test scripts that answer.
    void Abbauen()
    {
        if (f)
            f->RichEdit1->document()->setModified(false);
        f.reset();
        protokoll.reset();
        klang.reset();
        uhr.reset();
        dialoge.reset();
    }
};
