// Fuzz target of the RTF reader: any bytes must read without a crash, a sanitizer report or
// unbounded growth, and the text read must survive a write and a second read unchanged.
#include "platform/rtf/Rtf.h"

#include <cstdint>
#include <cstdlib>

namespace {
// What a text becomes after writing and reading: every line break CR LF, no null characters.
QString Erwartet(const QString& text)
{
    QString s = text;
    s.remove(QChar(0));
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    s.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return s;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t laenge)
{
    const QByteArray rtf = QByteArray::fromRawData(reinterpret_cast<const char*>(daten), qsizetype(laenge));
    const RtfLeseErgebnis e = RtfLesen(rtf);
    // The text is never longer than the input: no byte turns into more than one character,
    // except a paragraph end ("\par", four bytes) into CR LF.
    if (e.Text.size() > qsizetype(laenge))
        std::abort();
    if (RtfZuText(TextZuRtf(e.Text, nullptr)) != Erwartet(e.Text))
        std::abort();
    return 0;
}
