#include "Bibliothek.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <cstdlib>
#include <dlfcn.h>
#include <link.h>

namespace Bibliothek {
namespace {

// The first LD_LIBRARY_PATH folder that holds the file decides where the loader takes it
// from; when that folder is empty or relative it lies below the current folder.
bool SucheGingeInsAktuelleVerzeichnis(const QString& dateiName)
{
    for (const QString& ordner : SuchpfadEintraege(qgetenv("LD_LIBRARY_PATH"))) {
        const QString pfad = ordner.isEmpty() ? dateiName : ordner + QLatin1Char('/') + dateiName;
        if (QFileInfo::exists(pfad))
            return QDir::isRelativePath(ordner) || ordner.isEmpty();
    }
    return false;
}

// The loader names a library found through a relative search folder by a relative path.
bool AbsolutGeladen(Handle bibliothek)
{
    link_map* karte = nullptr;
    if (dlinfo(bibliothek, RTLD_DI_LINKMAP, &karte) != 0 || !karte || !karte->l_name)
        return false;
    return karte->l_name[0] == '/';
}

} // namespace

QStringList SuchpfadEintraege(const QByteArray& liste)
{
    if (liste.isNull())
        return {};
    // Both ':' and ';' separate entries for the loader.
    QString text = QString::fromLocal8Bit(liste);
    text.replace(QLatin1Char(';'), QLatin1Char(':'));
    return text.split(QLatin1Char(':'));
}

Handle Laden(const QString& dateiName)
{
    if (dateiName.isEmpty() || dateiName.contains(QLatin1Char('/')) || SucheGingeInsAktuelleVerzeichnis(dateiName))
        return nullptr;
    Handle bibliothek = dlopen(QFile::encodeName(dateiName).constData(), RTLD_NOW | RTLD_LOCAL);
    if (bibliothek && !AbsolutGeladen(bibliothek)) {
        dlclose(bibliothek);
        return nullptr;
    }
    return bibliothek;
}

void* Einsprungpunkt(Handle bibliothek, const char* name) { return bibliothek ? dlsym(bibliothek, name) : nullptr; }

void Freigeben(Handle bibliothek)
{
    if (bibliothek)
        dlclose(bibliothek);
}

} // namespace Bibliothek
