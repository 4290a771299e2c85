/*
 * Converts between Windows-1252 bytes and QString using a table. Bytes 80 to 9F are looked up in
 * Zeichen80, and every other byte keeps its own value as the code point. AusText calls Byte for
 * each UTF-16 unit and writes "?" wherever Byte returns -1.
 */
#include "Windows1252.h"

namespace {
// Characters of the bytes 80 to 9F; the rest of the page is Latin-1.
constexpr char16_t Zeichen80[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
} // namespace

namespace Windows1252 {
QString ZuText(const char* daten, qsizetype laenge)
{
    QString s(laenge, Qt::Uninitialized);
    char16_t* z = reinterpret_cast<char16_t*>(s.data());
    for (qsizetype i = 0; i < laenge; ++i) {
        const auto b = static_cast<unsigned char>(daten[i]);
        // Each byte gives exactly one UTF-16 unit, so the string preallocated to the input length
        // is filled completely and nothing is appended.
        z[i] = (b >= 0x80 && b < 0xA0) ? Zeichen80[b - 0x80] : char16_t(b);
    }
    return s;
}

int Byte(char16_t zeichen)
{
    if (zeichen < 0x80 || (zeichen >= 0xA0 && zeichen <= 0xFF))
        return zeichen;
    // Characters below 80 and from A0 to FF are their own byte. Any other character is searched
    // for linearly in the 32 table entries, and one found at index i gives 0x80 + i.
    for (int i = 0; i < 32; ++i)
        if (Zeichen80[i] == zeichen)
            return 0x80 + i;
    return -1;
}

QByteArray AusText(const QString& text)
{
    QByteArray b;
    b.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        const int n = Byte(c);
        if (n >= 0) {
            b.append(char(n));
            continue;
        }
        b.append('?');
        // A surrogate pair never has a byte, so its low half is skipped to give a single "?" for
        // the whole pair. A lone surrogate of either kind gets its own "?".
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
    }
    return b;
}
} // namespace Windows1252
