#include "Fensterhilfen.h"

#include "platform/Dialoge.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <QWidget>

QWidget* FindWindowByTitleSuffix(const QString& title)
{
    QStringList captions;
    QList<QWidget*> fenster;
    // A stand-in first entry: the walk starts after it, as with the desktop's window list.
    captions << QString();
    fenster << nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible())
            continue;
        captions << w->windowTitle();
        fenster << w;
    }
    const int i = FindWindowByTitleSuffix(captions, title);
    return i < 0 ? nullptr : fenster.at(i);
}

bool ForceForegroundWindow(QWidget* fenster)
{
    if (!fenster)
        return false;
    if (fenster->isMinimized())
        fenster->showNormal();
    if (fenster->isActiveWindow())
        return true;
    fenster->raise();
    fenster->activateWindow();
    return fenster->isActiveWindow();
}

int ShellExecuteFile(QWidget*, const QString& fileName, const QString& params, const QString& dir,
                     const QString& verb, int)
{
    if (verb.compare(QStringLiteral("open"), Qt::CaseInsensitive) != 0 && !verb.isEmpty())
        return 31;
    const QUrl url(fileName);
    const QString schema = url.scheme().toLower();
    if (schema == QStringLiteral("http") || schema == QStringLiteral("https") || schema == QStringLiteral("mailto"))
        return QDesktopServices::openUrl(url) ? 42 : 31;
    const QFileInfo info(fileName);
    if (!info.exists())
        return 2;
    if (info.isFile() && info.isExecutable()) {
        // An argument list, never a command line for a shell.
        const QStringList argumente = QProcess::splitCommand(params);
        const bool ok = QProcess::startDetached(info.absoluteFilePath(), argumente,
                                                dir.isEmpty() ? info.absolutePath() : dir);
        return ok ? 42 : 31;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath())) ? 42 : 31;
}

bool StandardTonAusgeben()
{
    Plattform::Klang().Piep();
    return true;
}

bool SternchenTonAusgeben()
{
    Plattform::Klang().SystemAsterisk();
    return true;
}
