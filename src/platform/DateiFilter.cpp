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

namespace {
// The position of the dot before the extension in the file-name part of a path; -1 without.
qsizetype EndungsPunkt(const QString& name)
{
    const qsizetype teil = name.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype punkt = name.lastIndexOf(QLatin1Char('.'));
    return punkt >= teil ? punkt : -1;
}
} // namespace

namespace Plattform {
QString FilterEndung(const QString& filter, int filterIndex)
{
    const QStringList teile = filter.split(QLatin1Char('|'));
    const qsizetype stelle = 2 * qsizetype(filterIndex) - 1;
    if (filterIndex < 1 || stelle >= teile.size())
        return QString();
    const QString muster = teile.at(stelle).section(QLatin1Char(';'), 0, 0).trimmed();
    if (!muster.startsWith(QStringLiteral("*.")))
        return QString();
    const QString endung = muster.mid(2);
    // A pattern such as "*.*" or "*.T?T" names no extension to append.
    if (endung.isEmpty() || endung.contains(QLatin1Char('*')) || endung.contains(QLatin1Char('?')))
        return QString();
    return endung;
}

QString SpeicherName(const QString& getippt, const QString& typEndung, const QString& standardEndung)
{
    const QString endung = typEndung.isEmpty() ? standardEndung : typEndung;
    if (getippt.isEmpty() || getippt.endsWith(QLatin1Char('/')) || EndungsPunkt(getippt) >= 0 || endung.isEmpty())
        return getippt;
    return getippt + QLatin1Char('.') + endung;
}

QString NameBeiTypwechsel(const QString& name, const QString& typEndung)
{
    const qsizetype punkt = EndungsPunkt(name);
    if (punkt < 0 || punkt + 1 == name.size() || typEndung.isEmpty())
        return name;
    if (QStringView(name).mid(punkt + 1).compare(typEndung, Qt::CaseInsensitive) == 0)
        return name;
    return name.left(punkt + 1) + typEndung;
}
} // namespace Plattform
