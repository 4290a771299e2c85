/*
 * Turns a failed file operation into a German reason text: a folder at the path wins over any
 * error number, then common errno values map to reason codes, and any other cause gives an empty
 * string.
 */
#include "DateiFehlerGrund.h"

#include "shared/ResConst.h"

#include <QFileInfo>

#include <cerrno>

QString DateiFehlerGrund(const QString& dateiName, int fehlerNummer)
{
    using ResConst::DateiGrund;
    // An empty name skips the folder check, so only the number decides.
    if (!dateiName.isEmpty() && QFileInfo(dateiName).isDir())
        return ResConst::DateiGrundText(DateiGrund::IstOrdner);
    switch (fehlerNummer) {
    case ENOENT:
    case ENOTDIR: return ResConst::DateiGrundText(DateiGrund::NichtGefunden);
    case EACCES:
    case EPERM: return ResConst::DateiGrundText(DateiGrund::KeinZugriff);
    case ENOSPC:
    case EDQUOT: return ResConst::DateiGrundText(DateiGrund::DatentraegerVoll);
    case EISDIR: return ResConst::DateiGrundText(DateiGrund::IstOrdner);
    case EROFS: return ResConst::DateiGrundText(DateiGrund::Schreibgeschuetzt);
    case EFBIG: return ResConst::DateiGrundText(DateiGrund::GroessenGrenze);
    default: return QString();
    }
}
