#pragma once
// Line breaks as the program's routines need them. A break in a file or on the clipboard may be
// CR LF, CR or LF; the editors count a break as one position and give it back as CR; the text
// files end every line in CR LF.
#include <QString>

// Every line break (CR LF, CR or LF) as one CR, so that an index is an editor position.
QString NurCr(const QString& s);
// Every line break (CR LF, CR or LF) as one LF, the break QTextDocument reads as a new block.
QString NurLf(const QString& s);
// Every CR LF pair as one CR; a CR or LF that stands alone stays.
QString CrLfZuCr(const QString& s);
// The text as lines, each one (the last included) followed by CR LF; a break at the very end
// adds no empty line. CR LF, a lone CR and a lone LF are each one break.
QString ZeilenMitCrLf(const QString& s);
