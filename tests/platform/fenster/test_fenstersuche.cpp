// The real window look-up against an X server of its own (the test runs under xvfb-run):
// windows with the reader's class and title are made here and must be found, others not.
#include "platform/fenster/FensterSuche.h"

#include <QtTest>
#include <xcb/xcb.h>
#include <cstdlib>
#include <cstring>

namespace {
// Drives an X connection of its own to create, name and destroy windows for the look-up under
// test. Its requests are sent without waiting, and only Abwarten and Atom block for a reply.
class XFenster {
public:
    XFenster()
    {
        // A null display name makes xcb use DISPLAY and write the default screen number into
        // FBildschirm. On an error, FWurzel stays 0, so Da reports false.
        FC = xcb_connect(nullptr, &FBildschirm);
        if (xcb_connection_has_error(FC))
            return;
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(FC));
        // Steps the roots iterator forward to the default screen, whose root is the parent of
        // every top-level window made here.
        for (int i = 0; i < FBildschirm; ++i)
            xcb_screen_next(&it);
        FWurzel = it.data->root;
    }
    ~XFenster() { xcb_disconnect(FC); }
    bool Da() const { return !xcb_connection_has_error(FC) && FWurzel; }

    // Makes an unmapped 10x10 window under eltern, or under the root when eltern is 0. WM_CLASS is
    // set only when a class is given, so an empty class leaves a window without one.
    xcb_window_t Neu(xcb_window_t eltern, const QByteArray& klasse)
    {
        const xcb_window_t f = xcb_generate_id(FC);
        xcb_create_window(FC, XCB_COPY_FROM_PARENT, f, eltern ? eltern : FWurzel, 0, 0, 10, 10, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        if (!klasse.isEmpty()) {
            // WM_CLASS holds two NUL-terminated strings, instance first and class second. The
            // fixed instance "instanz" lets the "Instanzname ist keine Klasse" row check that only
            // the second string is matched.
            const QByteArray wert = "instanz" + QByteArray(1, '\0') + klasse + QByteArray(1, '\0');
            Setzen(f, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, wert);
        }
        return f;
    }
    void Setzen(xcb_window_t f, xcb_atom_t eigenschaft, xcb_atom_t typ, const QByteArray& wert)
    {
        // Format 8 makes wert.size() a count of bytes.
        xcb_change_property(FC, XCB_PROP_MODE_REPLACE, f, eigenschaft, typ, 8, wert.size(), wert.constData());
    }
    xcb_atom_t Atom(const char* name)
    {
        // only_if_exists is 0, so the atom is created if the server does not know it yet. The call
        // blocks until the reply arrives.
        auto* a = xcb_intern_atom_reply(FC, xcb_intern_atom(FC, 0, std::strlen(name), name), nullptr);
        const xcb_atom_t atom = a->atom;
        std::free(a);
        return atom;
    }
    void Weg(xcb_window_t f) { xcb_destroy_window(FC, f); }
    // A round trip: everything sent so far is done when it returns.
    void Abwarten() { std::free(xcb_get_input_focus_reply(FC, xcb_get_input_focus(FC), nullptr)); }

private:
    xcb_connection_t* FC = nullptr;
    int FBildschirm = 0;
    xcb_window_t FWurzel = 0;
};
} // namespace

class TestFensterSuche : public QObject {
    Q_OBJECT
private slots:
    // Builds the windows every finden row relies on: a top-level JFWUI2 window with no title, and
    // a frame without a class holding a wxWindowClassNR child titled through _NET_WM_NAME in
    // UTF-8. It also builds a top-level wxWindowClassNR window whose WM_NAME is in Latin-1.
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X server");
        QVERIFY(FX.Da());
        FJaws = FX.Neu(0, "JFWUI2");
        const xcb_window_t rahmen = FX.Neu(0, QByteArray()); // a window manager's frame
        const xcb_window_t nvda = FX.Neu(rahmen, "wxWindowClassNR");
        FX.Setzen(nvda, FX.Atom("_NET_WM_NAME"), FX.Atom("UTF8_STRING"), "NVDA");
        const xcb_window_t anderes = FX.Neu(0, "wxWindowClassNR");
        FX.Setzen(anderes, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, QStringLiteral("Über").toLatin1());
        // Without this round trip, the first search could run before the server had created the
        // windows.
        FX.Abwarten();
    }

    void finden_data()
    {
        QTest::addColumn<QString>("klasse");
        QTest::addColumn<std::optional<QString>>("titel");
        QTest::addColumn<bool>("erwartet");
        // An empty optional means "any title", while an optional holding an empty string is a
        // different case, tested in the second row.
        const std::optional<QString> ohne;
        QTest::newRow("Klasse ohne Titel") << "JFWUI2" << ohne << true;
        QTest::newRow("leerer Titel") << "JFWUI2" << std::optional<QString>(QString()) << true;
        QTest::newRow("falscher Titel") << "JFWUI2" << std::optional<QString>(QStringLiteral("NVDA")) << false;
        QTest::newRow("im Rahmen, UTF-8-Titel")
            << "wxWindowClassNR" << std::optional<QString>(QStringLiteral("NVDA")) << true;
        QTest::newRow("Latin-1-Titel") << "wxWindowClassNR" << std::optional<QString>(QStringLiteral("Über")) << true;
        QTest::newRow("Gross/klein zaehlt")
            << "wxWindowClassNR" << std::optional<QString>(QStringLiteral("nvda")) << false;
        QTest::newRow("Instanzname ist keine Klasse") << "instanz" << ohne << false;
        QTest::newRow("unbekannt") << "Unbekannt" << ohne << false;
    }
    void finden()
    {
        QFETCH(QString, klasse);
        QFETCH(std::optional<QString>, titel);
        QFETCH(bool, erwartet);
        QCOMPARE(Plattform::FensterSuche().TopFensterVorhanden(klasse, titel), erwartet);
    }

    // Test functions run in declaration order, so this runs after finden. Destroying FJaws and
    // waiting means the search must see that window gone.
    void geschlossenesFensterIstWeg()
    {
        FX.Weg(FJaws);
        FX.Abwarten();
        QVERIFY(!Plattform::FensterSuche().TopFensterVorhanden(QStringLiteral("JFWUI2"), std::nullopt));
    }

private:
    XFenster FX;
    xcb_window_t FJaws = 0;
};

QTEST_APPLESS_MAIN(TestFensterSuche)
#include "test_fenstersuche.moc"
