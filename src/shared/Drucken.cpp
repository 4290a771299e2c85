#include "Drucken.h"

#include "platform/Dialoge.h"
#include "shared/TextDateien.h"
#include "shared/Formatieren.h"
#include "shared/ResConst.h"

#include <QDir>
#include <QPrinter>
#include <QTextDocument>

void DruckAuftragBenennen(QPrinter& drucker, const QString& dateiName)
{
    drucker.setDocName(Formatieren::Format(ResConst::Text(65155), {DateiNamenTeil(dateiName)}));
    const QString pdf = PdfVorschlag(dateiName, QDir::homePath());
    if (pdf.isEmpty())
        return;
    // A file name ending in ".pdf" makes the printer a PDF writer, and the dialog would offer
    // the file first; the printer stays what it was. Printing to a printer clears the name.
    const QPrinter::OutputFormat art = drucker.outputFormat();
    drucker.setOutputFileName(pdf);
    drucker.setOutputFormat(art);
}

bool DokumentDrucken(QWidget* fenster, const QString& dateiName, const std::function<QTextDocument&()>& dokument)
{
    if (!Plattform::Dialoge().DruckerVorhanden()) {
        Plattform::Dialoge().Meldung(fenster, ResConst::Text(65156));
        return false;
    }
    QPrinter drucker;
    DruckAuftragBenennen(drucker, dateiName);
    if (!Plattform::Dialoge().Drucken(fenster, drucker))
        return false;
    drucker.setPrintRange(QPrinter::AllPages);
    drucker.setFromTo(0, 0);
    dokument().print(&drucker);
    return true;
}

bool DokumentDrucken(QWidget* fenster, QTextDocument& dokument, const QString& dateiName)
{
    return DokumentDrucken(fenster, dateiName, [&dokument]() -> QTextDocument& { return dokument; });
}
