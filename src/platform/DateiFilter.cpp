#include "platform/DateiFilter.h"

namespace Plattform {
QStringList FilterListe(const QString& filter)
{
    // Pairs of description and pattern; Qt shows the description, which already names the
    // pattern, and reads the pattern from it in brackets.
    const QStringList teile = filter.split(QLatin1Char('|'));
    QStringList liste;
    for (int i = 0; i + 1 < teile.size(); i += 2) {
        QString beschreibung = teile.at(i);
        const QString muster = QString(teile.at(i + 1)).replace(QLatin1Char(';'), QLatin1Char(' '));
        if (!beschreibung.contains(QLatin1Char('(')))
            beschreibung += QStringLiteral(" (") + muster + QLatin1Char(')');
        liste << beschreibung;
    }
    return liste;
}

QString FilterEintrag(const QStringList& liste, int filterIndex)
{
    return filterIndex >= 1 && filterIndex <= liste.size() ? liste.at(filterIndex - 1) : QString();
}

int FilterIndex(const QStringList& liste, const QString& eintrag)
{
    return int(std::max<qsizetype>(0, liste.indexOf(eintrag))) + 1;
}
} // namespace Plattform
