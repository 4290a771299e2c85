#include "ZahlenLesen.h"

namespace Formatieren {

int DreiStellenLesen(const QString& eingabe)
{
    const QString kopf = eingabe.left(3);
    // Blanks may lead but not follow: "12 " is no number.
    if (!kopf.isEmpty() && kopf.back().isSpace())
        return 0;
    bool ok = false;
    const int wert = kopf.toInt(&ok);
    return ok ? wert : 0;
}

} // namespace Formatieren
