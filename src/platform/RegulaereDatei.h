#pragma once
// Opening a file from outside for reading without ever waiting on it.

class QFile;

// Opens the file (named in datei) for reading only when it is a regular file or a link to
// one; false for anything else (a named pipe, a device, a folder, a socket) or when it
// cannot be opened. Never waits: a named pipe without a writer is refused at once. Every
// reader of outside files opens them through here. On false errno says why (EISDIR for a
// folder, 0 for anything else that is no regular file), for DateiFehlerGrund.
bool RegulaereDateiOeffnen(QFile& datei);
