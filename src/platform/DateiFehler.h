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
