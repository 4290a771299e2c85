#include "FensterSuche.h"

#include <QByteArray>
#include <QList>

#ifdef BREVANTOLIN_MIT_XCB
#include <xcb/xcb.h>
#include <cstdlib>
#include <cstring>
#endif

namespace {

#ifdef BREVANTOLIN_MIT_XCB
// Looks through the X server's top-level windows (children of the root window, and the
// client windows inside a window manager's frames one level down). The class is the second
// string of WM_CLASS, the title _NET_WM_NAME or else WM_NAME. Without a display every
// look-up is false at once; the connection is made once and kept.
class X11FensterSuche : public IFensterSuche {
public:
    ~X11FensterSuche() override
    {
        if (FVerbindung)
            xcb_disconnect(FVerbindung);
    }

    bool TopFensterVorhanden(const QString& klasse, const std::optional<QString>& titel) override
    {
        if (!Verbunden())
            return false;
        const QList<xcb_window_t> oben = Kinder({FWurzel});
        return Suchen(oben, klasse, titel) || Suchen(Kinder(oben), klasse, titel);
    }

private:
    bool Verbunden()
    {
        if (FVersucht)
            return FVerbindung != nullptr;
        FVersucht = true;
        const char* anzeige = std::getenv("DISPLAY");
        if (!anzeige || !*anzeige)
            return false;
        int bildschirm = 0;
        xcb_connection_t* c = xcb_connect(anzeige, &bildschirm);
        if (xcb_connection_has_error(c)) {
            xcb_disconnect(c);
            return false;
        }
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
        for (int i = 0; i < bildschirm && it.rem; ++i)
            xcb_screen_next(&it);
        if (!it.rem) {
            xcb_disconnect(c);
            return false;
        }
        FVerbindung = c;
        FWurzel = it.data->root;
        FUtf8 = Atom("UTF8_STRING");
        FNetWmName = Atom("_NET_WM_NAME");
        return true;
    }

    xcb_atom_t Atom(const char* name)
    {
        auto cookie = xcb_intern_atom(FVerbindung, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
        xcb_intern_atom_reply_t* antwort = xcb_intern_atom_reply(FVerbindung, cookie, nullptr);
        const xcb_atom_t atom = antwort ? antwort->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(antwort);
        return atom;
    }

    // The children of all the windows; the requests go out together so a look-up costs a
    // few round trips however many windows are open.
    QList<xcb_window_t> Kinder(const QList<xcb_window_t>& fenster)
    {
        QList<xcb_query_tree_cookie_t> anfragen;
        for (const xcb_window_t f : fenster)
            anfragen.append(xcb_query_tree(FVerbindung, f));
        QList<xcb_window_t> kinder;
        for (const xcb_query_tree_cookie_t anfrage : anfragen) {
            xcb_generic_error_t* fehler = nullptr;
            xcb_query_tree_reply_t* baum = xcb_query_tree_reply(FVerbindung, anfrage, &fehler);
            std::free(fehler); // a window closed meanwhile
            if (baum) {
                const xcb_window_t* k = xcb_query_tree_children(baum);
                kinder.append(QList<xcb_window_t>(k, k + xcb_query_tree_children_length(baum)));
                std::free(baum);
            }
        }
        return kinder;
    }

    // Asks for the properties of all windows at once, then reads the answers.
    bool Suchen(const QList<xcb_window_t>& fenster, const QString& klasse, const std::optional<QString>& titel)
    {
        QList<xcb_get_property_cookie_t> klassen;
        for (const xcb_window_t f : fenster)
            klassen.append(xcb_get_property(FVerbindung, 0, f, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256));
        bool gefunden = false;
        for (qsizetype i = 0; i < fenster.size(); ++i) {
            const QByteArray wert = Lesen(klassen[i]);
            if (gefunden)
                continue; // still collect the other replies
            // WM_CLASS holds instance and class, each zero-terminated.
            const QList<QByteArray> teile = wert.split('\0');
            if (teile.size() >= 2 && QString::fromLocal8Bit(teile[1]) == klasse)
                gefunden = !titel || Titel(fenster[i]) == *titel;
        }
        return gefunden;
    }

    QString Titel(xcb_window_t fenster)
    {
        const QByteArray netName = Lesen(xcb_get_property(FVerbindung, 0, fenster, FNetWmName, FUtf8, 0, 1024));
        if (!netName.isEmpty())
            return QString::fromUtf8(netName);
        return QString::fromLatin1(
            Lesen(xcb_get_property(FVerbindung, 0, fenster, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 0, 1024)));
    }

    QByteArray Lesen(xcb_get_property_cookie_t cookie)
    {
        QByteArray wert;
        xcb_generic_error_t* fehler = nullptr;
        xcb_get_property_reply_t* antwort = xcb_get_property_reply(FVerbindung, cookie, &fehler);
        std::free(fehler); // a window closed meanwhile
        if (antwort) {
            wert = QByteArray(static_cast<const char*>(xcb_get_property_value(antwort)),
                              xcb_get_property_value_length(antwort));
            std::free(antwort);
        }
        return wert;
    }

    xcb_connection_t* FVerbindung = nullptr;
    bool FVersucht = false;
    xcb_window_t FWurzel = 0;
    xcb_atom_t FUtf8 = XCB_ATOM_NONE;
    xcb_atom_t FNetWmName = XCB_ATOM_NONE;
};
using EchteFensterSuche = X11FensterSuche;
#else
// Built without X support: no reader window can be seen.
class KeineFensterSuche : public IFensterSuche {
public:
    bool TopFensterVorhanden(const QString&, const std::optional<QString>&) override { return false; }
};
using EchteFensterSuche = KeineFensterSuche;
#endif

IFensterSuche* gSuche = nullptr;

IFensterSuche& Echte()
{
    static EchteFensterSuche echte;
    return echte;
}

} // namespace

namespace Plattform {
IFensterSuche& FensterSuche() { return gSuche ? *gSuche : Echte(); }
void FensterSucheSetzen(IFensterSuche* suche) { gSuche = suche; }
} // namespace Plattform
