#pragma once
// A window's print command for a text document: with no printer installed the box saying so,
// otherwise the print dialog and, on OK, the whole document (whatever page range was picked)
// as one job titled "Drucke <file name>".
#include <QString>

class QTextDocument;
class QWidget;

// True when the document was printed.
bool DokumentDrucken(QWidget* fenster, QTextDocument& dokument, const QString& dateiName);
