#pragma once
// The protocol text (title, separator, general information, separator, key list) and its way
// back from a loaded text into title, general information and key list.
#include <QString>
#include <QStringList>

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
// it every line of exactly two fields whose second is a whole number above 0 is a key line.
// Other lines are dropped. A text without separator has no key section unless it has fewer
// than three lines, in which case the key scan starts at line 1.
ProtokollInhalt ProtokollZerlegen(const QString& text);

} // namespace Protokoll
