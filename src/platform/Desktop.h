#pragma once
// Seam for handing things to the desktop: web and mail links go to the user's handler,
// programs are started detached with an argument list (never through a shell). A test
// installs a recording fake.
#include <QString>
#include <QStringList>

class QUrl;

class IDesktop {
public:
    virtual ~IDesktop() = default;
    virtual bool LinkOeffnen(const QUrl& url) = 0;
    virtual bool ProgrammStarten(const QString& programm, const QStringList& argumente,
                                 const QString& arbeitsOrdner) = 0;
};

namespace Plattform {
IDesktop& Desktop();
void DesktopSetzen(IDesktop* desktop); // nullptr restores the desktop's own handlers
} // namespace Plattform
