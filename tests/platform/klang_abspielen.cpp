// Plays one sound through the program's own sound implementation and ends: prints what became
// of it ("geladen", "fehlerhaft" or "kein Klang"). A test runs it and waits for its end.
#include "platform/Dialoge.h"

#include <QApplication>
#include <QSoundEffect>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    Plattform::Klang().Abspielen(QString::fromLocal8Bit(argv[1]));
    QSoundEffect* effekt = app.findChild<QSoundEffect*>();
    if (!effekt) {
        std::puts("kein Klang");
        return 0;
    }
    const auto fertig = [&] {
        if (effekt->status() == QSoundEffect::Loading)
            return;
        std::puts(effekt->status() == QSoundEffect::Error ? "fehlerhaft" : "geladen");
        app.quit();
    };
    QObject::connect(effekt, &QSoundEffect::statusChanged, &app, fertig);
    fertig();
    return app.exec();
}
