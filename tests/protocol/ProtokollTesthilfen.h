#pragma once
// Builds a keystroke log as the writing window hands it over: one line per pair of
// consecutive keys, the keys as typed in double quotes, one blank, the interval.
#include <QList>
#include <QString>
#include <QStringList>

inline QStringList TastenLog(const QString& tasten, const QList<int>& ms)
{
    QStringList log;
    for (qsizetype i = 1; i < tasten.size(); ++i)
        log << QStringLiteral("\"%1-%2\" %3")
                   .arg(QString(tasten[i - 1]), QString(tasten[i]), QString::number(ms.value(i - 1, 1)));
    return log;
}
