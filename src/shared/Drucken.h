#pragma once
// A window's print command for a text document: with no printer installed the box saying so,
// otherwise the print dialog and, on OK, the whole document (whatever page range was picked)
// as one job titled "Drucke <file name>".
#include <QString>
#include <functional>

class QPrinter;
class QTextDocument;
class QWidget;

// --- pure (core library) ---

// The PDF file proposed for printing a document: its own name with ".pdf" for its extension,
// in its folder, or in the home folder when the name has none; empty for no name at all.
QString PdfVorschlag(const QString& dateiName, const QString& heimOrdner);

// --- printing (GUI library) ---

// Before the print dialog: the job's title "Drucke <file name>" and, should the user print
// to a file, the PDF file proposed for the document.
void DruckAuftragBenennen(QPrinter& drucker, const QString& dateiName);

// True when the document was printed. The document is asked for after the dialog's OK, so
// that it can show what the window shows at that moment.
bool DokumentDrucken(QWidget* fenster, const QString& dateiName, const std::function<QTextDocument&()>& dokument);
bool DokumentDrucken(QWidget* fenster, QTextDocument& dokument, const QString& dateiName);
