#include "protocol/ProtokollDatei.h"

#include "protocol/ProtokollAnalyse.h"

namespace Protokoll {

QString Trennlinie() { return QString(30, QLatin1Char('_')); }

QString ProtokollTextBilden(const QString& titel, const QString& allgemeineInfos, const QStringList& liste)
{
    QStringList zeilen;
    zeilen << titel << Trennlinie() << Zeilen(allgemeineInfos) << Trennlinie() << liste;
    QString text;
    for (const QString& z : std::as_const(zeilen))
        text += z + QStringLiteral("\r\n");
    return text;
}

ProtokollInhalt ProtokollZerlegen(const QString& text)
{
    const QStringList zeilen = Zeilen(text);
    ProtokollInhalt inhalt;
    inhalt.Titel = zeilen.value(0);
    qsizetype p = 0;
    if (zeilen.size() >= 3) {
        // Line 1 is passed over: in a protocol file it is the first separator.
        p = zeilen.size();
        for (qsizetype i = 2; i < zeilen.size(); ++i) {
            if (zeilen.at(i) == Trennlinie()) {
                p = i;
                break;
            }
            inhalt.AllgemeineInfos << zeilen.at(i);
        }
    }
    for (qsizetype i = p + 1; i < zeilen.size(); ++i) {
        const QStringList felder = Felder(zeilen.at(i));
        bool ok = false;
        if (felder.size() == 2 && felder.at(1).toInt(&ok) > 0 && ok)
            inhalt.Tasten << felder.at(0) + QLatin1Char(' ') + felder.at(1);
    }
    return inhalt;
}

} // namespace Protokoll
