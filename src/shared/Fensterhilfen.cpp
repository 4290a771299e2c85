#include "Fensterhilfen.h"

#include "platform/Desktop.h"
#include "platform/Dialoge.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#ifdef BREVANTOLIN_MIT_XCB
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <cstring>
#endif

namespace {
// Notes the control a menu bar took the focus from and gives the focus back to it when the bar
// is left holding it with nothing highlighted, or when a command of the window comes while the
// bar holds it. Qt gives it back only to a control it noted itself, and it notes none when the
// bar takes the focus while its window is not yet active again (a menu the program reopens
// right after a dialog) and forgets it when a dialog opens while the bar holds the focus; and a
// command reached by its key (F3 after Alt and Escape) leaves the bar in its keyboard mode: the
// bar would keep a focus on which no key does anything, or Down would open a menu instead of
// moving in the text the command acted on.
class TMenueleistenFokus : public QObject {
public:
    explicit TMenueleistenFokus(QMenuBar* leiste) : QObject(leiste), FLeiste(leiste)
    {
        leiste->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* alt, QWidget* neu) {
            if (neu != FLeiste)
                return;
            // Focus coming from no control (the window activated again) or from another window
            // (a dialog closing) leaves the control noted before.
            if (alt && alt != FLeiste && alt->window() == FLeiste->window())
                FVorher = alt;
            PruefenNachher(false);
        });
        // Every item of the bar's menus, whether chosen in its menu, by its shortcut or by a
        // popup twin. The signal comes before the command runs: checked once it is done, so
        // that a command that moves the focus itself keeps it where it put it.
        connect(leiste, &QMenuBar::triggered, this, [this] { PruefenNachher(true); });
    }
    QWidget* Vorher() const { return FVorher; }

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override
    {
        if (objekt == FLeiste && (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease))
            PruefenNachher(false);
        return QObject::eventFilter(objekt, e);
    }

private:
    // Once the bar has dealt with the key or the focus (Escape, Alt, a menu opening), or the
    // command has run. Taking the focus from the bar also ends its keyboard mode, which
    // removes the highlight from its title.
    void PruefenNachher(bool nachBefehl)
    {
        QTimer::singleShot(0, this, [this, nachBefehl] {
            if (FLeiste->hasFocus() && (nachBefehl || !FLeiste->activeAction()) && !QApplication::activePopupWidget()
                && FVorher && FVorher->isVisible() && FVorher->isEnabled())
                FVorher->setFocus(Qt::MenuBarFocusReason);
        });
    }

    QMenuBar* FLeiste;
    QPointer<QWidget> FVorher;
};

// Alt pressed and released on the focused control, then the menu's letter on the bar: the way
// a user opens a menu from the keyboard, so that the bar is in its keyboard mode and holds the
// focus, as a screen reader expects after Alt and a letter. A menu opened as by the mouse
// leaves the focus nowhere. Qt offers no other way into that mode.
bool MenueJetztOeffnen(QMenuBar* leiste, QMenu* menue)
{
    QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : leiste->window();
    for (const auto art : {QEvent::ShortcutOverride, QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent alt(art, Qt::Key_Alt, art == QEvent::KeyRelease ? Qt::NoModifier : Qt::AltModifier);
        QCoreApplication::sendEvent(ziel, &alt);
    }
    // A menu the program closed while it had the focus (the empty one in front of a prompt)
    // still notes itself as its focused control and would take the focus when it drops down
    // again; after Alt and a letter the bar keeps it.
    menue->clearFocus();
    const QKeySequence kuerzel = QKeySequence::mnemonic(menue->title());
    if (leiste->hasFocus() && !kuerzel.isEmpty()) {
        const Qt::Key taste = kuerzel[0].key();
        QKeyEvent buchstabe(QEvent::KeyPress, taste, Qt::NoModifier, QString(QChar(taste)).toLower());
        QCoreApplication::sendEvent(leiste, &buchstabe);
    }
    return menue->isVisible();
}

// Runs tun once, right after the window is activated next.
class TNachAktivierung : public QObject {
public:
    TNachAktivierung(QWidget* fenster, std::function<void()> tun) : QObject(fenster), FTun(std::move(tun))
    {
        fenster->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override
    {
        if (e->type() == QEvent::WindowActivate) {
            objekt->removeEventFilter(this);
            // After Qt has given the window's control its focus back.
            QTimer::singleShot(0, parent(), FTun);
            deleteLater();
        }
        return QObject::eventFilter(objekt, e);
    }

private:
    std::function<void()> FTun;
};

#ifdef BREVANTOLIN_MIT_XCB
// Qt asks the X server for the focus with the time of the last event it saw; when another
// program took the focus later, the server ignores that request. Here the window is raised
// and given the focus "now", and a window manager is asked to activate it as a pager would
// (which passes its focus-stealing prevention).
void X11NachVorne(QWidget* fenster)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return;
    const auto id = static_cast<xcb_window_t>(fenster->winId());
    const std::uint32_t oben = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(c, id, XCB_CONFIG_WINDOW_STACK_MODE, &oben);

    const char name[] = "_NET_ACTIVE_WINDOW";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
    const xcb_screen_t* bildschirm = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (atom && bildschirm) {
        xcb_client_message_event_t ereignis{};
        ereignis.response_type = XCB_CLIENT_MESSAGE;
        ereignis.format = 32;
        ereignis.window = id;
        ereignis.type = atom->atom;
        ereignis.data.data32[0] = 2; // source: pager
        ereignis.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(c, 0, bildschirm->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&ereignis));
    }
    free(atom);
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, id, XCB_CURRENT_TIME);
    xcb_flush(c);
}
#else
void X11NachVorne(QWidget*) { }
#endif
} // namespace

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

void MenueleisteBeobachten(QMenuBar* leiste) { new TMenueleistenFokus(leiste); }

QWidget* FokusVorMenueleiste(const QMenuBar* leiste)
{
    for (QObject* kind : leiste ? leiste->children() : QObjectList())
        if (auto* fokus = dynamic_cast<TMenueleistenFokus*>(kind))
            return fokus->Vorher();
    return nullptr;
}

void MenueWieMitAltOeffnen(QMenuBar* leiste, QMenu* menue, std::function<void(bool)> geoeffnet)
{
    QWidget* fenster = leiste->window();
    if (fenster->isActiveWindow()) {
        geoeffnet(MenueJetztOeffnen(leiste, menue));
        return;
    }
    // A menu dropped down before that takes the keyboard, and the activation that comes then
    // is never noted: no window of the program would count as active. Asked for as well:
    // without a window manager nobody else gives it.
    new TNachAktivierung(fenster, [leiste = QPointer<QMenuBar>(leiste), menue = QPointer<QMenu>(menue), geoeffnet] {
        geoeffnet(leiste && menue && MenueJetztOeffnen(leiste, menue));
    });
    fenster->activateWindow();
}

bool ForceForegroundWindow(QWidget* fenster)
{
    if (!fenster)
        return false;
    // Restored to the state it had before it was minimised: a maximised window comes back
    // maximised, not at its normal size.
    if (fenster->isMinimized())
        fenster->setWindowState((fenster->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    // Qt's own idea of the active window can lag behind the window system (another program
    // may have taken the focus without us hearing of it), so ask for it every time.
    fenster->raise();
    fenster->activateWindow();
    if (QGuiApplication::platformName() == QStringLiteral("xcb") && fenster->isVisible())
        X11NachVorne(fenster);
    return fenster->isActiveWindow();
}

int ShellExecuteFile(QWidget*, const QString& fileName, const QString& params, const QString& dir, const QString& verb,
                     int)
{
    if (verb.compare(QStringLiteral("open"), Qt::CaseInsensitive) != 0 && !verb.isEmpty())
        return 31;
    const QUrl url(fileName);
    const QString schema = url.scheme().toLower();
    if (schema == QStringLiteral("http") || schema == QStringLiteral("https") || schema == QStringLiteral("mailto"))
        return Plattform::Desktop().LinkOeffnen(url) ? 42 : 31;
    const QFileInfo info(fileName);
    if (!info.exists())
        return 2;
    if (info.isFile() && info.isExecutable()) {
        // An argument list, never a command line for a shell.
        const QStringList argumente = QProcess::splitCommand(params);
        const bool ok = Plattform::Desktop().ProgrammStarten(info.absoluteFilePath(), argumente,
                                                             dir.isEmpty() ? info.absolutePath() : dir);
        return ok ? 42 : 31;
    }
    return Plattform::Desktop().LinkOeffnen(QUrl::fromLocalFile(info.absoluteFilePath())) ? 42 : 31;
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
