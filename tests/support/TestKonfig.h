#pragma once
// Points the per-user config folder at a temporary folder of the test's own, so that no test
// reads or writes the settings of the user who runs it; Leeren() starts from no settings. The
// data folder gets one of its own too: emergency copies one program leaves there would be named
// by the next one's start.
#include <QDir>
#include <QTemporaryDir>
#include <QtGlobal>

class TestKonfigOrdner {
public:
    TestKonfigOrdner()
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(FOrdner.path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(FDaten.path()));
    }
    QString Pfad() const { return FOrdner.path(); }
    void Leeren()
    {
        QDir(FOrdner.path()).removeRecursively();
        QDir().mkpath(FOrdner.path());
    }

private:
    QTemporaryDir FOrdner;
    QTemporaryDir FDaten;
};
