#include "correction/Marken.h"

#include "platform/Zeilenumbrueche.h"

namespace {

constexpr QChar Prozent = u'%';

bool IstZiffer(QChar c) { return c >= u'0' && c <= u'9'; }

// One walk over the text by the mark rule. ohne receives the characters outside marks,
// anzahl the error marks of kind 1-3; either may be null.
void MarkenDurchlaufen(const QString& text, QString* ohne, std::array<int, 3>* anzahl)
{
    bool inMarke = false;
    const qsizetype laenge = text.size();
    for (qsizetype i = 0; i < laenge; ++i) {
        const QChar c = text.at(i);
        if (c == Prozent) {
            if (inMarke) {
                inMarke = false;
                continue;
            }
            if (i + 1 < laenge && IstZiffer(text.at(i + 1))) {
                inMarke = true;
                const int art = text.at(i + 1).unicode() - u'0';
                if (anzahl && art >= 1 && art <= 3)
                    ++(*anzahl)[art - 1];
                continue;
            }
        }
        if (!inMarke && ohne)
            ohne->append(c);
    }
}

} // namespace

QString TextOhneMarken(const QString& text)
{
    const QString cr = CrLfZuCr(text);
    QString ergebnis;
    ergebnis.reserve(cr.size());
    MarkenDurchlaufen(cr, &ergebnis, nullptr);
    return ergebnis;
}

std::array<int, 3> FehlermarkenZaehlen(const QString& text)
{
    std::array<int, 3> anzahl{0, 0, 0};
    MarkenDurchlaufen(text, nullptr, &anzahl);
    return anzahl;
}

int AnschlagWert(QChar zeichen)
{
    const char16_t c = zeichen.unicode();
    if (c == u'\n')
        return 0;
    if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
        return 1;
    switch (c) {
    case u'\t':
    case u'\r':
    case u' ':
    case u'#':
    case u'+':
    case u',':
    case u'-':
    case u'.':
    case u'<':
    case u'\u00DF':
    case u'\u00E4':
    case u'\u00F6':
    case u'\u00FC': return 1;
    default: return 2;
    }
}

QString RechtsTrimmen(const QString& text)
{
    qsizetype ende = text.size();
    while (ende > 0 && text.at(ende - 1).unicode() <= 0x20)
        --ende;
    return text.left(ende);
}

int AnschlaegeZaehlen(const QString& text)
{
    // No CR LF folding needed: the LF of a pair counts 0 like a lone LF, so the pair counts
    // as its CR alone.
    int summe = 0;
    for (const QChar c : RechtsTrimmen(text))
        summe += AnschlagWert(c);
    return summe;
}
