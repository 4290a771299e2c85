#pragma once
// Reading and writing the text documents the windows open and save: plain text in three
// encodings and RTF (through our own reader and writer), plus the search the find commands
// run on a copy of the text, and the temporary folder and files.
#include "platform/rtf/Rtf.h"
#include "platform/Zeilenumbrueche.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The form of a text file, one byte.
enum TTextFileFormat : quint8 { tffUnreadable = 0, tffAnsi = 1, tffUnicode = 2, tffRtf = 3, tffUtf8 = 4 };

// The form of a file from its first four bytes, and for a file without a mark from its whole
// content: valid UTF-8 with at least one multi-byte sequence is UTF-8 (4), any other is ANSI.
// 0 when it cannot be opened or read, or is no regular file (a device or a named pipe).
quint8 DetectTextFileFormat(const QString& fileName);

// Folder part of a path, up to and including the last "/"; empty when there is none.
QString OrdnerTeil(const QString& pfad);
// File-name part of a path: what follows the folder part.
QString DateiNamenTeil(const QString& pfad);
// The path with the extension of its file-name part (from the last ".") replaced by endung,
// which brings its own dot; a name without a dot gets endung appended.
QString EndungErsetzen(const QString& pfad, const QString& endung);

// Loads any of the forms as plain text: RTF with CR LF between paragraphs; text decoded by its
// byte-order mark (UTF-8, UTF-16 LE/BE, UTF-32 LE/BE), else as UTF-8 when detection says so,
// else as Windows-1252, every line (the last one included) followed by CR LF. Throws
// DateiFehler when the file cannot be read, is no regular file, is not readable RTF or holds
// bytes its encoding cannot decode (text stays empty); format is the detected form even then.
// Files larger than MaxTextDateiGroesse are refused with DateiFehler before anything is read.
constexpr qint64 MaxTextDateiGroesse = qint64(256) << 20;
void LoadTextFileEx(const QString& fileName, quint8& format, QString& text);
void LoadTextFile(const QString& fileName, QString& text);

// Writes the bytes as the whole new content of the file, safely: into a temporary file beside
// it that replaces the file only when every write, the final flush and the rename went
// through. On any error the old file stays as it was and DateiFehler is thrown with the save
// message ("Die Datei ... kann nicht gespeichert werden.") and the reason. Every save of the
// program goes through here.
// A symbolic link is followed and its target written. A file the user made read-only (no
// write permission at all, for the superuser too) is not replaced: the save fails. Where the
// folder cannot take the temporary file, the file is overwritten in place: its old content
// (read from the open file, so it must be readable too) is first kept as an emergency copy
// (Notkopien) until the new content is complete and synced, so that a kill half-way leaves the
// whole old text beside the cut file; where no copy can be made, the save fails and the file
// is not touched. The space for the new size is reserved before the first byte is
// overwritten, so a full disk or the file-size limit leaves the old file whole; a later error
// puts the old bytes back, and only where that fails too is the copy kept and named in the
// error. nurFuerBesitzer: the saved file is readable and writable by its owner only.
// Calls DateiGroessenGrenzeAlsFehler first.
void DateiSicherSchreiben(const QString& fileName, QByteArrayView daten, bool nurFuerBesitzer = false);

// Writes the bytes at the start of the open file, whatever its offset; *geschrieben counts how
// far it got, also on an error (a failed write leaves nothing of its own in a regular file).
// False on an error, errno then says why.
bool VonVornSchreiben(int fd, QByteArrayView daten, qsizetype* geschrieben);

// From now on a write past the file-size limit (ulimit -f) fails with an error, as one on a
// full disk, instead of ending the whole process with SIGXFSZ: the program calls it before
// anything else.
void DateiGroessenGrenzeAlsFehler();

// Saves the text in the given form (0 counts as ANSI): lines end in CR LF, the last one
// included; ANSI without mark ("?" for a character Windows-1252 cannot hold), UTF-8 and
// UTF-16 LE with their marks, RTF in the given font. Written through DateiSicherSchreiben.
void SaveTextFile(const QString& fileName, const QString& text, quint8 format, const RtfSchrift* schrift = nullptr);
// The bytes SaveTextFile writes.
QByteArray TextDateiInhalt(const QString& text, quint8 format, const RtfSchrift* schrift = nullptr);

// The form a document is saved in, by the file type chosen in its save dialog: the typed
// text (1 RTF, 2 ANSI text, else Unicode text) and the corrected text (1 ".KOR" and 3 text:
// ANSI, 2 RTF, else Unicode text).
quint8 DokumentSpeicherFormat(int filterIndex);
quint8 KorrekturSpeicherFormat(int filterIndex);

// The text search of a rich edit: the first occurrence of muster at or after start within
// laenge positions (-1: to the end), or -1. A line break (CR LF, CR or LF) counts as one
// position, the CR of the editor's text. ganzesWort wants no letter, digit or "_" on
// either side of the hit.
int TextSuchen(const QString& text, const QString& muster, int start, bool grossKlein, bool ganzesWort,
               int laenge = -1);

// The system's temporary folder, with a trailing "/".
QString GetTempDirectory();
// A file name in the temporary folder from the prefix (its first three characters) and the
// number: "<prefix><the number's low 16 bits in hex>.TMP". With unique 0 a name not yet taken
// is chosen, "<prefix>-<process number>-<6 letters or digits>.TMP", and the empty file is
// created (exclusively, readable only by the user); empty when that fails.
QString MakeTempFileName(const QString& prefix, quint32 unique);
// Removes the files MakeTempFileName(prefix, 0) made for this user whose process no longer
// runs: what an instance that was killed left behind. A file whose process number is taken
// by any running process stays.
void VerwaisteTempDateienEntfernen(const QString& prefix);
