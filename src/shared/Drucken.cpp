#include "Drucken.h"

#include "platform/Dialoge.h"
#include "shared/TextDateien.h"
#include "shared/Formatieren.h"
#include "shared/ResConst.h"

#include <QPrinter>
#include <QTextDocument>

bool DokumentDrucken(QWidget* fenster, QTextDocument& dokument, const QString& dateiName)
{
    if (!Plattform::Dialoge().DruckerVorhanden()) {
        Plattform::Dialoge().Meldung(fenster, ResConst::Text(65156));
        return false;
    }
    QPrinter drucker;
    drucker.setDocName(Formatieren::Format(ResConst::Text(65155), {DateiNamenTeil(dateiName)}));
    if (!Plattform::Dialoge().Drucken(fenster, drucker))
        return false;
    drucker.setPrintRange(QPrinter::AllPages);
    drucker.setFromTo(0, 0);
    dokument.print(&drucker);
    return true;
}
