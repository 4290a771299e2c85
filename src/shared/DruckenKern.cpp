/*
 * Derives the PDF file proposed for printing from the document's name alone.
 */
#include "Drucken.h"

#include "shared/TextDateien.h"

QString PdfVorschlag(const QString& dateiName, const QString& heimOrdner)
{
    const QString name = DateiNamenTeil(dateiName);
    if (name.isEmpty())
        return QString();
    QString ordner = OrdnerTeil(dateiName);
    if (ordner.isEmpty())
        ordner = heimOrdner.endsWith(QLatin1Char('/')) ? heimOrdner : heimOrdner + QLatin1Char('/');
    return ordner + EndungErsetzen(name, QStringLiteral(".pdf"));
}
