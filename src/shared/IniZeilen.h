#pragma once
// The lines of the program's INI files, as their readers see them: the evaluation settings
// ".SET" and the settings file of the writing window.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <optional>

namespace Einstellungsdatei {

// Larger files are refused: a settings file is a few lines long.
constexpr qint64 HoechstGroesse = 1024 * 1024;

// The lines of an INI content as this reader sees them; the settings file of the writing
// window is read line by line through the same functions.
struct Zeile {
    qsizetype Anfang = 0;
    qsizetype Ende = 0;     // behind the text, before "\r\n" or "\n"
    qsizetype Naechste = 0; // behind the "\n" (the content's end for a last line without one)
};
QList<Zeile> Zeilen(const QByteArray& inhalt);
// A line's text without its line end and the blanks around it.
QByteArrayView Text(const QByteArray& inhalt, const Zeile& z);
// The name of a section line ("[Name]"; without the "]" the rest of the line), or nullopt.
std::optional<QByteArrayView> AbschnittsName(QByteArrayView text);
// The key of a "key=value" line; comment lines (";") and lines without "=" have none.
std::optional<QByteArrayView> SchluesselName(QByteArrayView text);

// What BegrenztLesen read: the whole file, or the step that failed with its error number
// (0 when the file is there but no regular file, and for ZuGross).
enum class LeseSchritt { Gelesen, Oeffnen, ZuGross, Lesen };
struct BegrenztGelesen {
    QByteArray Inhalt; // empty unless Gelesen
    LeseSchritt Schritt = LeseSchritt::Gelesen;
    int FehlerNummer = 0;
};
// A regular file's bytes, refused above HoechstGroesse.
BegrenztGelesen BegrenztLesen(const QString& dateiName);

// The whole file, at most HoechstGroesse bytes; an empty content when it does not exist and
// fehltErlaubt. Throws DateiFehler when it cannot be read, is no regular file or too large.
QByteArray Einlesen(const QString& dateiName, bool fehltErlaubt);

} // namespace Einstellungsdatei
