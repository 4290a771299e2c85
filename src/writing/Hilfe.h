#pragma once
// What the help menu shows and hands on: the program information, the maker's addresses
// (kept here and nowhere else), the files beside the program and the update hand-over file.
#include <QByteArray>
#include <QString>
#include <optional>

namespace Hilfe {

inline const QString ProduktName = QStringLiteral("Brevantolin");
// Beside the program file: the separate updater and the change history.
inline const QString UpdateProgramm = QStringLiteral("Mirtavenbuk");
inline const QString HistoryDatei = QStringLiteral("History.txt");
// The hand-over file, in the user's runtime folder; the updater gets its bare name.
inline const QString UebergabeDatei = QStringLiteral("Brevantolin.cfg");

// The text of the information box: title, subtitle and the maker's eleven lines.
QString InfoText(const QString& titel);

QString HomepageAdresse();
QString SpendenAdresse();
// A "mailto:" link to the maker with the title as subject.
QString MailAdresse(const QString& titel);

// The message when the hand-over file could not be written, with its full path.
QString UebergabeFehlerMeldung(const QString& dateiPfad);

struct UpdateUebergabe {
    QString Titel;        // the application title
    QString Caption;      // the writing window's caption
    QString ProgrammPfad; // full path of the running program file
    int SchriftGroesse = 0;
    QString SchriftName;
};

// The five lines of the hand-over file in Windows-1252, each ended by CR LF. Nothing when the
// program path holds a character the code page cannot hold (the updater would get a path that
// does not exist; elsewhere such a character becomes "?"), or when any value holds a line
// break or another control character.
std::optional<QByteArray> UebergabeInhalt(const UpdateUebergabe& u);

} // namespace Hilfe
