#pragma once
// The settings file: one INI file in the user's config folder, readable by a person, one
// value per option under the names below in the section [General]. Only the writing window
// reads and writes it.
#include "writing/Einstellungen.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// "<config folder>/Brevantolin/Brevantolin.ini".
QString EinstellungenDateiPfad();

struct EinstellungenGelesen {
    TEinstellungen Werte;
    // One message per value of the wrong type ("Ungültiger Datentyp für '...'"); such a value
    // keeps its default and the others are still read.
    QStringList Fehler;
    // False when the file is there but not understood as a whole (a broken section header, a
    // line that is no value, bytes that are no UTF-8) or not read at all: its content is then
    // known only in part, and a save must not simply replace it.
    bool Ueberschreibbar = true;
    // Set when the file is there but cannot be read at all (no access, no regular file, larger
    // than 1 MiB): the reason, for the line below the save error. Such a file is never written.
    std::optional<QString> LeseFehler;
};

// Every value of the file that can be read; the others, and all when the file is missing or
// unreadable, take their defaults.
EinstellungenGelesen EinstellungenLesen(const QString& dateiPfad);

// The text of the file with every value, in the order of the table; every text value escaped
// so that it reads back identically and stays on its own line.
QByteArray EinstellungenInhalt(const TEinstellungen& werte);

// Writes every value through the safe-save routine, the file readable and writable by its
// owner only: a symbolic link is followed, a read-only file is not replaced, and on any error
// the old file stays as it was. The file there now is checked first: one that cannot be read
// is never written; the bytes of one not understood as a whole are first kept beside it as
// "<file>.beschaedigt" (".beschaedigt.2" and so on once that name is taken; nothing new when
// such a copy holds the same bytes already). leseFehlerBeimLaden is the reason the caller
// could not read the file when it loaded the settings: it never saw those values, so nothing
// is written, however the file is now. False when the file could not be written; fehlerText
// then gets the message naming the file and the reason.
bool EinstellungenSchreiben(const QString& dateiPfad, const TEinstellungen& werte, QString* fehlerText = nullptr,
                            const std::optional<QString>& leseFehlerBeimLaden = std::nullopt);

// The message for a stored value of the wrong type.
QString FalscherDatentypMeldung(const QString& wertName);
