#include "Zeilenumbrueche.h"

namespace {
// Every line break (CR LF, CR or LF) written as umbruch. A text without a break to change is
// returned as it is: the editor's own text stays shared, not copied.
QString UmbruecheErsetzen(const QString& s, QStringView umbruch)
{
    // Into CR only an LF has anything to change, into LF only a CR.
    const QChar fremd = umbruch == u"\r" ? QLatin1Char('\n') : umbruch == u"\n" ? QLatin1Char('\r') : QChar();
    if (!fremd.isNull() && !s.contains(fremd))
        return s;
    QString aus;
    aus.reserve(s.size() + (umbruch.size() > 1 ? s.size() / 16 + 2 : 0));
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            aus.append(umbruch);
            if (c == QLatin1Char('\r') && i + 1 < s.size() && s.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else {
            aus.append(c);
        }
    }
    return aus;
}
} // namespace

QString NurCr(const QString& s) { return UmbruecheErsetzen(s, u"\r"); }

QString NurLf(const QString& s) { return UmbruecheErsetzen(s, u"\n"); }

QString CrLfZuCr(const QString& s)
{
    if (!s.contains(u"\r\n"))
        return s;
    return QString(s).replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
}

QString ZeilenMitCrLf(const QString& s)
{
    QString aus = UmbruecheErsetzen(s, u"\r\n");
    if (!s.isEmpty() && !aus.endsWith(u"\r\n"))
        aus.append(u"\r\n");
    return aus;
}
