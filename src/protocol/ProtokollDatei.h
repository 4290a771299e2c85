#pragma once
// The protocol text (title, separator, general information, separator, key list), the
// protocol file ".PRO" (four signature bytes and the scrambled text, one byte per character)
// and the exports, and the way back from a loaded file into title, general information and
// key list.
#include <QByteArray>
#include <QString>
#include <QStringList>

struct RtfSchrift;

namespace Protokoll {

// The separator line of the protocol text: 30 underscores.
QString Trennlinie();

// The lines joined by CR LF, each line followed by one. The general information is taken line
// by line (its breaks CR, LF or CR LF).
QString ProtokollTextBilden(const QString& titel, const QString& allgemeineInfos, const QStringList& liste);

struct ProtokollInhalt {
    QString Titel;
    QStringList AllgemeineInfos;
    QStringList Tasten; // each accepted line as its first field, one blank and its time
};

// Line 0 is the title; from line 2 up to the next separator the general information; after
// it every line of exactly two fields whose second is a whole number above 0, digits only, is
// a key line.
// Other lines are dropped. A text without separator has no key section unless it has fewer
// than three lines, in which case the key scan starts at line 1.
ProtokollInhalt ProtokollZerlegen(const QString& text);

// The file types of the save dialog, which are the save formats.
enum SpeicherFormat { sfProtokoll = 1, sfRtf = 2, sfAnsi = 3, sfUnicode = 4 };

// A protocol file loses its write protection before it is read or written, so that a save
// over a write-protected protocol goes through; nothing happens to a missing file.
void SchreibschutzAufheben(const QString& dateiName);

// The four signature bytes: 03 and "BV1".
QByteArray ProDateiKennung();
// Signature and scrambled body, one Windows-1252 byte per character ("€", "„", "–" included);
// a character the code page cannot hold is written as "?".
QByteArray ProDateiKodieren(const QString& text);
// The text of a scrambled body, each byte one Windows-1252 character.
QString ProDateiKoerperDekodieren(const QByteArray& koerper);

// The longest line a protocol file may have. The program's protocols have lines of a few hundred
// characters at most; laying out one line of millions would hold the window for minutes and take
// gigabytes.
constexpr qsizetype MaxProtokollZeilenLaenge = 65536;

struct GeleseneDatei {
    QString Text;
    int Format = sfProtokoll; // the save format the file suggests: 1, 2 (RTF) or 3 (any text)
};
// Reads a protocol file, or any other file as text (an RTF file as its plain text), after
// lifting its write protection. Throws
// DateiFehler with the load message when the file cannot be read or has a line longer than
// MaxProtokollZeilenLaenge; nothing half-read is returned.
GeleseneDatei ProtokollDateiLesen(const QString& dateiName);

// Writes the text as a protocol file or one of the exports (any format beyond 3 is Unicode
// text), after lifting the target's write protection. The target is replaced only when the
// whole file was written. Throws DateiFehler
// with the save message.
void ProtokollDateiSchreiben(const QString& dateiName, const QString& text, int format, const RtfSchrift* schrift);

} // namespace Protokoll
