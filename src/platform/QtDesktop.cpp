/*
 * Hands links to QDesktopServices and starts programs detached through QProcess; Desktop() returns
 * the instance set by DesktopSetzen, else this built-in one.
 */
#include "platform/Desktop.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace {
class QtDesktop : public IDesktop {
public:
    bool LinkOeffnen(const QUrl& url) override { return QDesktopServices::openUrl(url); }
    bool ProgrammStarten(const QString& programm, const QStringList& argumente, const QString& arbeitsOrdner) override
    {
        return QProcess::startDetached(programm, argumente, arbeitsOrdner);
    }
};

QtDesktop gQtDesktop;
IDesktop* gDesktop = nullptr;
} // namespace

namespace Plattform {
// gDesktop starts null, so until a desktop is installed, or after nullptr is set, every call
// reaches gQtDesktop.
IDesktop& Desktop() { return gDesktop ? *gDesktop : gQtDesktop; }
void DesktopSetzen(IDesktop* desktop) { gDesktop = desktop; }
} // namespace Plattform
