#pragma once
// The keystroke log of the protocol benchmarks.
#include <QString>
#include <QStringList>

// A log as the writing window hands it over: words of a German text, blanks, now and then
// Enter, a typing error with Backspace, intervals between 40 and 1400 ms.
inline QStringList BenchLog(int zeilen)
{
    const QString text = QStringLiteral("Die schnelle Prüfung der Tastatur zeigt, wie gleichmäßig geschrieben wird. ");
    quint32 zufall = 12345;
    QStringList log;
    log.reserve(zeilen);
    QChar vorher = text.at(0);
    for (int i = 1; i <= zeilen; ++i) {
        zufall = zufall * 1103515245u + 12345u;
        QChar taste = text.at(i % text.size());
        if (zufall % 97 == 0)
            taste = QChar(8);
        else if (zufall % 61 == 0)
            taste = QChar(13);
        const int ms = 40 + int((zufall >> 8) % 1360);
        log << QStringLiteral("\"%1-%2\" %3").arg(QString(vorher), QString(taste), QString::number(ms));
        vorher = taste;
    }
    return log;
}
