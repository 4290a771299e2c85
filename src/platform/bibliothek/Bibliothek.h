#pragma once
// Run-time loading of a shared library by its plain file name. The system's standard library
// search applies (LD_LIBRARY_PATH, the program's run path, the system folders), but a library
// is never taken from the current folder: a name with a folder part is refused, and so is a
// hit that the search would make through an empty or relative LD_LIBRARY_PATH entry.
#include <QString>

namespace Bibliothek {

using Handle = void*;

// nullptr when the library cannot be found, is refused, or fails to load.
Handle Laden(const QString& dateiName);
// The address of an exported function, nullptr when the library lacks it.
void* Einsprungpunkt(Handle bibliothek, const char* name);
void Freigeben(Handle bibliothek);

// The folders of a library search path list, in order, with empty entries kept (the dynamic
// loader reads an empty entry as the current folder).
QStringList SuchpfadEintraege(const QByteArray& liste);

} // namespace Bibliothek
