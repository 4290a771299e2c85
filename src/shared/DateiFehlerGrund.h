#pragma once
// Why a file could not be read or written, for the error box.
#include <QString>

// The reason a file operation on dateiName failed, in German, for the line below the error's
// sentence: from the system's error number (errno, taken right after the failed call) for the
// common causes (not found, no permission, disk full, a folder, a read-only file system); empty
// for any other cause, as the system's own texts are English. A folder in the file's place is
// named as such whatever the number says: Qt refuses it without a system call of its own.
QString DateiFehlerGrund(const QString& dateiName, int fehlerNummer);
