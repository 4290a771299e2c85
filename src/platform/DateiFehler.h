#pragma once
// Errors that reach the command wrapper: a file that could not be read or written,
// carrying the file name so the box can say which one.
#include <QString>
#include <stdexcept>

class BrevantolinFehler : public std::runtime_error {
public:
    explicit BrevantolinFehler(const QString& text) : std::runtime_error(text.toStdString()), FText(text) { }
    const QString& Text() const { return FText; }

private:
    QString FText;
};

class DateiFehler : public BrevantolinFehler {
public:
    DateiFehler(const QString& text, const QString& dateiName) : BrevantolinFehler(text), FDateiName(dateiName) { }
    const QString& DateiName() const { return FDateiName; }

private:
    QString FDateiName;
};

// The reason a file operation on dateiName failed, in German, for the line below the error's
// sentence: from the system's error number (errno, taken right after the failed call) for the
// common causes (not found, no permission, disk full, a folder, a read-only file system); empty
// for any other cause, as the system's own texts are English. A folder in the file's place is
// named as such whatever the number says: Qt refuses it without a system call of its own.
QString DateiFehlerGrund(const QString& dateiName, int fehlerNummer);
