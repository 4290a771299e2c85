// Prints the text of a protocol file (scrambled or not) as UTF-8, for the smoke test.
#include "protocol/ProtokollDatei.h"
#include "platform/DateiFehler.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: pro_lesen FILE\n");
        return 2;
    }
    try {
        const auto datei = Protokoll::ProtokollDateiLesen(QString::fromLocal8Bit(argv[1]));
        std::fputs(datei.Text.toUtf8().constData(), stdout);
    } catch (const DateiFehler& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
