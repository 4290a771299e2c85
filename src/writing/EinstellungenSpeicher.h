#pragma once
// The settings file: one INI file in the user's config folder, readable by a person, one
// value per option under the names below. Only the writing window reads and writes it.
#include "writing/Einstellungen.h"

#include <QString>
#include <QStringList>

// "<config folder>/Brevantolin/Brevantolin.ini".
QString EinstellungenDateiPfad();

struct EinstellungenGelesen {
    TEinstellungen Werte;
    // One message per value of the wrong type ("Ungültiger Datentyp für '...'"); such a value
    // keeps its default and the others are still read.
    QStringList Fehler;
};

// Every value of the file; a missing value, and everything when the file is missing,
// unreadable or damaged, takes its default.
EinstellungenGelesen EinstellungenLesen(const QString& dateiPfad);

// Writes every value, the file readable and writable by its owner only. False when the file
// could not be written.
bool EinstellungenSchreiben(const QString& dateiPfad, const TEinstellungen& werte);

// The message for a stored value of the wrong type.
QString FalscherDatentypMeldung(const QString& wertName);
