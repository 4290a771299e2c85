// Fuzz target of the protocol reader: any file must load (or be refused with the load error)
// without a crash or a sanitizer report, and what loads must go through the analysis, the
// averages and every view. A protocol file's text survives a write and a second read.
#include "platform/DateiFehler.h"
#include "protocol/ProtokollAnalyse.h"
#include "protocol/ProtokollAnsichten.h"
#include "protocol/ProtokollDatei.h"
#include "shared/ResConst.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

using namespace Protokoll;

namespace {
// One file per process, written anew for every input, in a folder that goes when the run ends.
const QString& DateiName()
{
    static const QTemporaryDir ordner;
    static const QString name = ordner.filePath(QStringLiteral("fuzz.PRO"));
    if (!ordner.isValid())
        std::abort();
    return name;
}

void Schreiben(const QString& name, const QByteArray& daten)
{
    QFile f(name);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(daten) != daten.size())
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge)
{
    static const bool vorbereitet = (ResConst::TexteFuellen(), true);
    (void)vorbereitet;
    static const QCollator collator = ProtokollCollator();
    const QByteArray bytes(reinterpret_cast<const char*>(daten), qsizetype(laenge));
    Schreiben(DateiName(), bytes);
    GeleseneDatei datei;
    try {
        datei = ProtokollDateiLesen(DateiName());
    } catch (const DateiFehler&) {
        return 0; // refused whole: fine
    }
    if (datei.Format == sfProtokoll) {
        // Every byte of a protocol file is one character, and comes back as the same byte.
        if (datei.Text.size() != qsizetype(laenge) - 4 || ProDateiKodieren(datei.Text) != bytes)
            std::abort();
    }
    const ProtokollInhalt inhalt = ProtokollZerlegen(datei.Text);
    ProtokollListen listen;
    listen.Tasten = inhalt.Tasten;
    SteuerzeichenInTextUmwandeln(listen, true, 3);
    DurchschnittZeilen(listen, 3);
    for (int s = 0; s < SortierenAnzahl; ++s)
        AnsichtBilden(listen, TSortieren(s), collator);
    return 0;
}
