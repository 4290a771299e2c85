#include "correction/Textbereinigung.h"

#include "correction/Marken.h"

#include <algorithm>
#include <array>

namespace Textbereinigung {

namespace {
struct TErsetzung {
    const char16_t* Suchen;
    const char16_t* Ersetzen;
};
// Applied in this order; each one looks at the text the one before has left.
constexpr std::array<TErsetzung, 4> Sonderzeichen{{
    {u"\u201E", u"\""},
    {u"\u2026", u"..."},
    {u" \r", u"\r"},
    {u"\u201C", u"\""},
}};

bool IstZiffer(QChar c) { return c >= u'0' && c <= u'9'; }
} // namespace

QList<TTextAenderung> TextBereinigen(const QString& text)
{
    QList<TTextAenderung> aenderungen;
    QString t = text;
    for (const TErsetzung& e : Sonderzeichen) {
        const QString suchen = QString::fromUtf16(e.Suchen);
        const QString ersetzen = QString::fromUtf16(e.Ersetzen);
        // The search goes on behind the replacement: what a replacement forms with the
        // characters in front of it is left for the next normalisation.
        QString neu;
        qsizetype von = 0;
        for (qsizetype p = t.indexOf(suchen); p >= 0; p = t.indexOf(suchen, von)) {
            aenderungen.append({neu.size() + (p - von), suchen.size(), ersetzen});
            neu += QStringView(t).sliced(von, p - von);
            neu += ersetzen;
            von = p + suchen.size();
        }
        if (von > 0) {
            neu += QStringView(t).sliced(von);
            t = neu;
        }
    }
    const qsizetype rest = RechtsTrimmen(t).size();
    if (rest == 0) {
        if (!t.isEmpty())
            aenderungen.append({0, t.size(), QString()});
    } else if (t.size() - rest != 1 || t.at(rest) != u'\r') {
        aenderungen.append({rest, t.size() - rest, QStringLiteral("\r")});
    }
    return aenderungen;
}

QString Anwenden(QString text, const QList<TTextAenderung>& aenderungen)
{
    for (const TTextAenderung& a : aenderungen)
        text.replace(a.Position, a.Laenge, a.Text);
    return text;
}

TMarkenLoeschung MarkenLoeschen(const QString& text, bool fehlermarken)
{
    TMarkenLoeschung ergebnis;
    const qsizetype laenge = text.size();
    qsizetype i = 0;
    qsizetype behalten = 0; // start of the text not yet copied
    while (i < laenge) {
        if (text.at(i) != u'%' || i + 1 >= laenge || !IstZiffer(text.at(i + 1))) {
            ++i;
            continue;
        }
        // A span from this "%" to the next one (or to the end of the text).
        const qsizetype schluss = text.indexOf(u'%', i + 2);
        const qsizetype ende = schluss < 0 ? laenge : schluss + 1;
        const bool kommentar = text.at(i + 1) == u'0';
        if (kommentar != fehlermarken) {
            ergebnis.Text += QStringView(text).sliced(behalten, i - behalten);
            ergebnis.Loeschungen.append({i, ende - i, QString()});
            ++ergebnis.Anzahl;
            behalten = ende;
        }
        i = ende;
    }
    ergebnis.Text += QStringView(text).sliced(behalten);
    std::reverse(ergebnis.Loeschungen.begin(), ergebnis.Loeschungen.end());
    return ergebnis;
}

} // namespace Textbereinigung
