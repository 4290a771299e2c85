/*
 * Keeps one process-wide set of day and month names in a function-local static, first filled from
 * German (Germany) and replaced wholesale by Laden. The two adjusting functions edit that same set
 * in place, and DatumFormatieren reads it. Laden overwrites earlier adjustments, so they must run
 * after it to be seen.
 */
#include "DatumsNamen.h"

#include "Formatieren.h"

namespace DatumsNamen {

namespace {
Namen NamenAus(const QLocale& locale)
{
    Namen n;
    for (int i = 0; i < 7; ++i) {
        // QLocale counts Monday=1 .. Sunday=7; the arrays start with Sunday.
        const int qtTag = i == 0 ? 7 : i;
        n.KurzeTage[i] = locale.dayName(qtTag, QLocale::ShortFormat);
        n.LangeTage[i] = locale.dayName(qtTag, QLocale::LongFormat);
    }
    for (int i = 0; i < 12; ++i) {
        // QLocale numbers months 1 to 12; the arrays start at 0.
        n.KurzeMonate[i] = locale.monthName(i + 1, QLocale::ShortFormat);
        n.LangeMonate[i] = locale.monthName(i + 1, QLocale::LongFormat);
    }
    return n;
}

Namen& Speicher()
{
    // Built on the first call only; every reader and writer below goes through this one object.
    static Namen namen = NamenAus(QLocale(QLocale::German, QLocale::Germany));
    return namen;
}
} // namespace

Namen& Aktuell() { return Speicher(); }

void Laden(const QLocale& locale) { Speicher() = NamenAus(locale); }

void TrimShortDayNameDots(Namen& namen)
{
    // Only a final dot is removed, so "So." becomes "So"; names without one stay as they are.
    for (QString& tag : namen.KurzeTage)
        if (!tag.isEmpty() && tag.endsWith(QLatin1Char('.')))
            tag.chop(1);
}

void ApplyAustrianMonthNames(Namen& namen)
{
    for (QString& monat : namen.KurzeMonate) {
        // Compared in upper case, so "Jan", "JAN" and "jan" all match; every other short month
        // stays as the locale gives it.
        const QString g = Formatieren::ZeichenweiseGross(monat);
        if (g == QStringLiteral("JAN"))
            monat = QStringLiteral("Jän");
        else if (g == QStringLiteral("MRZ"))
            monat = QStringLiteral("Mär");
    }
    for (QString& monat : namen.LangeMonate) {
        // Only the first January entry is replaced; the loop stops there.
        if (Formatieren::ZeichenweiseGross(monat) == QStringLiteral("JANUAR")) {
            monat = QStringLiteral("Jänner");
            break;
        }
    }
}

void TrimShortDayNameDots() { TrimShortDayNameDots(Speicher()); }
void ApplyAustrianMonthNames() { ApplyAustrianMonthNames(Speicher()); }

QLocale ProgrammLocale()
{
    const QLocale system = QLocale::system();
    // Any German locale, such as Austria's, is kept as it is; every other language falls back to
    // de_DE.
    if (system.language() == QLocale::German)
        return system;
    return QLocale(QLocale::German, QLocale::Germany);
}

QString DatumFormatieren(const QString& format, const QDate& datum)
{
    const Namen& n = Speicher();
    QString r;
    const qsizetype len = format.size();
    for (qsizetype i = 0; i < len;) {
        const QChar c = format.at(i);
        // Either quote character opens a literal run up to the next identical quote. An unclosed
        // quote copies the rest of the format, and i then passes the end, which ends the loop.
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const qsizetype ende = format.indexOf(c, i + 1);
            const qsizetype stop = ende < 0 ? len : ende;
            r += format.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        const QChar k = c.toLower();
        if (k == QLatin1Char('d') || k == QLatin1Char('m') || k == QLatin1Char('y')) {
            // Counts the run of one letter regardless of case: "dddd" gives 4, "MMM" gives 3.
            qsizetype anzahl = 1;
            while (i + anzahl < len && format.at(i + anzahl).toLower() == k)
                ++anzahl;
            // dayOfWeek gives Monday 1 to Sunday 7; % 7 turns Sunday into 0 and keeps Monday to
            // Saturday at 1 to 6, matching the Sunday-first arrays.
            const int tagIndex = datum.dayOfWeek() % 7; // Sunday -> 0
            if (k == QLatin1Char('d')) {
                // Runs longer than four letters also give the long name.
                if (anzahl == 1)
                    r += QString::number(datum.day());
                else if (anzahl == 2)
                    r += QStringLiteral("%1").arg(datum.day(), 2, 10, QLatin1Char('0'));
                else if (anzahl == 3)
                    r += n.KurzeTage[tagIndex];
                else
                    r += n.LangeTage[tagIndex];
            } else if (k == QLatin1Char('m')) {
                if (anzahl == 1)
                    r += QString::number(datum.month());
                else if (anzahl == 2)
                    r += QStringLiteral("%1").arg(datum.month(), 2, 10, QLatin1Char('0'));
                else if (anzahl == 3)
                    r += n.KurzeMonate[datum.month() - 1];
                else
                    r += n.LangeMonate[datum.month() - 1];
            } else {
                // One or two y give the two-digit year (2005 gives "05"); three or more give the
                // full year.
                if (anzahl <= 2)
                    r += QStringLiteral("%1").arg(datum.year() % 100, 2, 10, QLatin1Char('0'));
                else
                    r += QString::number(datum.year());
            }
            i += anzahl;
            continue;
        }
        // Any other character, h or s included, is copied unchanged.
        r += c;
        ++i;
    }
    return r;
}

// Always 24-hour with leading zeros: 9:05:03 gives "09:05:03".
QString ZeitFormatieren(const QTime& zeit) { return zeit.toString(QStringLiteral("hh:mm:ss")); }

} // namespace DatumsNamen
