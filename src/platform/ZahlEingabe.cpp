/*
 * Asks for a number in an input box preset with the current value; a cancelled box gives nullopt,
 * any other answer is read by DreiStellenLesen.
 */
#include "ZahlEingabe.h"

#include "Dialoge.h"
#include "ZahlenLesen.h"

namespace Plattform {
std::optional<int> ZahlAbfragen(QWidget* parent, const QString& titel, const QString& aufforderung, int aktuell)
{
    const std::optional<QString> antwort = Dialoge().Eingabe(parent, titel, aufforderung, QString::number(aktuell));
    if (!antwort)
        return std::nullopt;
    return Formatieren::DreiStellenLesen(*antwort);
}
} // namespace Plattform
