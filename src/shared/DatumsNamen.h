#pragma once
// Process-wide date names: taken from the locale at start-up, adjusted once (no dot after
// short day names, "Jän"/"Mär", "Jänner"), and used by every date the program writes.
#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>
#include <array>

namespace DatumsNamen {

struct Namen {
    std::array<QString, 7> KurzeTage; // Sunday first
    std::array<QString, 12> KurzeMonate;
    std::array<QString, 12> LangeMonate;
    std::array<QString, 7> LangeTage; // Sunday first
};

// The names in use. Until Laden() runs they are those of German (Germany).
Namen& Aktuell();

// Takes the names from a locale (the program's locale: the system's when German, else de_DE).
void Laden(const QLocale& locale);

void TrimShortDayNameDots(Namen& namen);
void ApplyAustrianMonthNames(Namen& namen);
void TrimShortDayNameDots();
void ApplyAustrianMonthNames();

// The program's locale: the system locale when it is German, else German (Germany).
QLocale ProgrammLocale();

// Formats a date with the day/month tokens d, dd, ddd, dddd, m, mm, mmm, mmmm, yy, yyyy;
// text in double quotes is copied as it stands. Uses the adjusted names.
QString DatumFormatieren(const QString& format, const QDate& datum);

// "hh:mm:ss"
QString ZeitFormatieren(const QTime& zeit);

} // namespace DatumsNamen
