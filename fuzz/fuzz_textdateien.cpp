// Fuzz target of the text-file detection and loading: any file must load (or be refused with
// the file error) without a crash or a sanitizer report; the detected form is one of the
// known ones, and a loaded text survives a save as UTF-16 (and, when it has no lone surrogate,
// as UTF-8) and a second load unchanged.
#include "platform/DateiFehler.h"
#include "shared/TextDateien.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

namespace {
// The input and its copies, one file each per process, in a folder that goes when the run ends.
QString DateiName(const char* endung)
{
    static const QTemporaryDir ordner;
    if (!ordner.isValid())
        std::abort();
    return ordner.filePath(QStringLiteral("fuzz") + QLatin1String(endung));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge)
{
    const QString name = DateiName(".txt");
    {
        QFile f(name);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || f.write(reinterpret_cast<const char*>(daten), qint64(laenge)) != qint64(laenge))
            std::abort();
    }
    const quint8 erkannt = DetectTextFileFormat(name);
    if (erkannt < tffAnsi || erkannt > tffUtf8)
        std::abort();
    quint8 format = tffUnreadable;
    QString text;
    try {
        LoadTextFileEx(name, format, text);
    } catch (const DateiFehler&) {
        if (format != erkannt || !text.isEmpty())
            std::abort();
        return 0;
    }
    if (format != erkannt)
        std::abort();
    // Unicode forms hold every character: what was loaded comes back as it was, its lines
    // ending in CR LF (an RTF text has no break after its last line).
    QString erwartet = text;
    erwartet.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    erwartet.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    erwartet.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    if (!erwartet.isEmpty() && !erwartet.endsWith(QStringLiteral("\r\n")))
        erwartet += QStringLiteral("\r\n");
    for (const quint8 form : {quint8(tffUnicode), quint8(tffUtf8)}) {
        if (form == tffUtf8 && !QStringView(text).isValidUtf16())
            break; // a lone surrogate from a UTF-16 file has no UTF-8 form
        // A UTF-16 text that starts with U+0000 begins like UTF-32 and is read as such when
        // all its bytes happen to make valid UTF-32: the one case the mark cannot settle.
        if (form == tffUnicode && text.startsWith(QChar(0)))
            continue;
        const QString kopie = DateiName(".kopie");
        SaveTextFile(kopie, text, form);
        QString wieder;
        LoadTextFile(kopie, wieder);
        if (wieder != erwartet)
            std::abort();
    }
    return 0;
}
