/*
 * Checks the display settings held by the TAnzeige singleton: the defaults, the Geaendert signal,
 * conversions between the program's colour and font types and Qt's, RTF font export, control sizes
 * derived from a font, and how font and colour are applied to a widget tree. init resets the
 * singleton before every slot, so a font or colour set in one test never reaches the next. Widgets
 * are built as children of a plain QWidget and handed to the free helpers (SchriftartZuweisen,
 * SchalterEinrichten, FensterEinrichten, ClientGroesseSetzen), whose effects are then read back
 * from size, palette, font and focus.
 */
#include "shared/Anzeige.h"

#include <QtTest>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTextEdit>

namespace {

// Gives each child a name, which the failure messages in schriftartZuweisen print.
template <typename T> T* Neu(QWidget* eltern, const char* name)
{
    T* w = new T(eltern);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// Name, size, weight and colour all differ from the default TSchrift, so a field that is not
// carried over shows up in the comparisons.
TSchrift GrosseSchrift()
{
    TSchrift s;
    s.Name = QStringLiteral("DejaVu Sans");
    s.Groesse = 20;
    s.Fett = true;
    s.Farbe = Farben::Rgb(0, 0, 128);
    return s;
}

} // namespace

class TestAnzeige : public QObject {
    Q_OBJECT
private slots:
    // The singleton outlives each test, so it is put back to defaults first.
    void init() { TAnzeige::Instanz().Zuruecksetzen(); }

    void anfangswerte()
    {
        QCOMPARE(AnzeigeFarbe(), Hintergrund::Farbe(1));
        QCOMPARE(AnzeigeSchrift().Name, QStringLiteral("MS Sans Serif"));
        QCOMPARE(AnzeigeSchrift().Groesse, 8);
        // Stil() packs the style flags into bits; 0 means no style flag is set.
        QCOMPARE(AnzeigeSchrift().Stil(), 0);
        QCOMPARE(AnzeigeSchrift().Farbe, Farben::clWindowText);
        QCOMPARE(AnzeigeSchrift().Zeichensatz, 0);
    }

    void aenderungMeldetSich()
    {
        TAnzeige& anzeige = TAnzeige::Instanz();
        QSignalSpy spion(&anzeige, &TAnzeige::Geaendert);
        // Setting the current value emits nothing: the count goes 0, 1, 1, 2 across the four
        // setter calls.
        anzeige.FarbeSetzen(AnzeigeFarbe());
        QCOMPARE(spion.count(), 0);
        anzeige.FarbeSetzen(Hintergrund::Farbe(2));
        QCOMPARE(spion.count(), 1);
        QCOMPARE(AnzeigeFarbe(), Hintergrund::Farbe(2));
        anzeige.SchriftSetzen(AnzeigeSchrift());
        QCOMPARE(spion.count(), 1);
        anzeige.SchriftSetzen(GrosseSchrift());
        QCOMPARE(spion.count(), 2);
        QCOMPARE(AnzeigeSchrift(), GrosseSchrift());
        // A reset emits exactly one signal, although both colour and font change back.
        anzeige.Zuruecksetzen();
        QCOMPARE(spion.count(), 3);
        QCOMPARE(AnzeigeSchrift(), TSchrift());
    }

    void umwandlungen()
    {
        QCOMPARE(AlsQColor(Farben::Rgb(1, 2, 3)), QColor(1, 2, 3));
        QCOMPARE(AlsTColor(QColor(1, 2, 3)), Farben::Rgb(1, 2, 3));
        // System colour constants are resolved through the current application palette, not fixed
        // RGB values.
        QCOMPARE(AlsQColor(Farben::clWindowText), QGuiApplication::palette().color(QPalette::Text));
        QCOMPARE(AlsQColor(Farben::clWindow), QGuiApplication::palette().color(QPalette::Base));

        const QFont font = AlsQFont(GrosseSchrift());
        QCOMPARE(font.family(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(font.pointSize(), 20);
        QVERIFY(font.bold() && !font.italic());
        // A size of 0 is raised to 1 point so that QFont gets a valid size.
        QCOMPARE(AlsQFont(TSchrift{.Groesse = 0}).pointSize(), 1);

        // A font dialog's choice takes name, size and style; colour and character set stay.
        TSchrift s;
        s.Farbe = Farben::Rgb(255, 0, 0);
        s.Zeichensatz = 238;
        QFont gewaehlt(QStringLiteral("DejaVu Serif"), 14);
        gewaehlt.setItalic(true);
        gewaehlt.setUnderline(true);
        // The chosen font's underline arrives as a style bit, next to italic.
        SchriftAusQFont(s, gewaehlt);
        QCOMPARE(s.Name, QStringLiteral("DejaVu Serif"));
        QCOMPARE(s.Groesse, 14);
        // Italic and underline give the bits 1 and 4 together.
        QCOMPARE(s.Stil(), 1 | 4);
        QCOMPARE(s.Farbe, Farben::Rgb(255, 0, 0));
        QCOMPARE(s.Zeichensatz, 238);
    }

    // Every RTF save passes the display font, so a new display font reaches files written later.
    void rtfSchrift()
    {
        TSchrift s = GrosseSchrift();
        s.Kursiv = true;
        s.Durchgestrichen = true;
        const RtfSchrift rtf = AlsRtfSchrift(s);
        QCOMPARE(rtf.Name, QStringLiteral("DejaVu Sans"));
        QCOMPARE(rtf.Groesse, 20);
        QVERIFY(rtf.Fett && rtf.Kursiv && !rtf.Unterstrichen && rtf.Durchgestrichen);
        QCOMPARE(rtf.Farbe, quint32(0x000080)); // navy as 0xRRGGBB
        // A system colour is first resolved through the palette and only then packed as 0xRRGGBB.
        s.Farbe = Farben::clWindowText;
        QCOMPARE(AlsRtfSchrift(s).Farbe,
                 Farben::AlsRrGgBb(AlsTColor(QGuiApplication::palette().color(QPalette::Text))));

        // AnzeigeRtfSchrift reads the display font at the time it is called, so a snapshot taken
        // before the change still carries the old name.
        const RtfSchrift alt = AnzeigeRtfSchrift();
        const QByteArray vorher = TextZuRtf(QStringLiteral("Text"), &alt);
        QVERIFY(vorher.contains("MS Sans Serif"));
        TAnzeige::Instanz().SchriftSetzen(GrosseSchrift());
        const RtfSchrift neu = AnzeigeRtfSchrift();
        const QByteArray nachher = TextZuRtf(QStringLiteral("Text"), &neu);
        QVERIFY(nachher.contains("DejaVu Sans"));
        // RTF gives font sizes in half points, so 20 pt becomes \fs40.
        QVERIFY(nachher.contains("\\fs40"));
        QVERIFY(!nachher.contains("MS Sans Serif"));
    }

    void controlHoehen()
    {
        // Both fonts are tried to show that each kind of control adds the same fixed padding
        // whatever the font size.
        for (const TSchrift& schrift : {TSchrift(), GrosseSchrift()}) {
            const QFont font = AlsQFont(schrift);
            QLabel m(QStringLiteral("M"));
            m.setFont(font);
            m.adjustSize();
            // The reference line height is that of a label showing "M" after adjustSize.
            const int zeile = m.height();
            QCOMPARE(ControlHeightForFont(font), zeile);
            QPushButton knopf;
            QStatusBar zeileStatus;
            QLineEdit edit;
            QGroupBox gruppe;
            QLabel label;
            // Button +12, status bar +6, line edit and group box +8, plain label and no widget +0;
            // e.g. a 16 pixel line gives a button 28 and a status bar 22.
            QCOMPARE(ControlHeightForFont(font, &knopf), zeile + 12);
            QCOMPARE(ControlHeightForFont(font, &zeileStatus), zeile + 6);
            QCOMPARE(ControlHeightForFont(font, &edit), zeile + 8);
            QCOMPARE(ControlHeightForFont(font, &gruppe), zeile + 8);
            QCOMPARE(ControlHeightForFont(font, &label), zeile);
        }
        QVERIFY(ControlHeightForFont(AlsQFont(GrosseSchrift())) > ControlHeightForFont(AlsQFont(TSchrift())));
        const QFont font = AlsQFont(TSchrift());
        QVERIFY(TextWidthForFont(font, QStringLiteral("Abbrechen"))
                > TextWidthForFont(font, QStringLiteral("Abbreche")));
        // The expected width is that of a label whose text has one trailing space.
        QLabel abbrechen(QStringLiteral("Abbrechen "));
        abbrechen.setFont(font);
        abbrechen.adjustSize();
        QCOMPARE(TextWidthForFont(font, QStringLiteral("Abbrechen")), abbrechen.width());
    }

    void schriftartZuweisen()
    {
        QWidget fenster;
        auto* label = Neu<QLabel>(&fenster, "Label1");
        auto* edit = Neu<QLineEdit>(&fenster, "Edit");
        auto* liste = Neu<QListWidget>(&fenster, "ListBox1");
        auto* gruppe = Neu<QGroupBox>(&fenster, "RadioGroup");
        auto* radio = Neu<QRadioButton>(gruppe, "Radio1");
        auto* zeile = Neu<QStatusBar>(&fenster, "StatusZeile");
        auto* editor = Neu<QTextEdit>(&fenster, "RichEdit1");
        auto* knopf = Neu<QPushButton>(&fenster, "ButtonOk");
        auto* menue = Neu<QMenuBar>(&fenster, "MainMenu");
        // The red button text is set beforehand to show later that buttons keep their own palette.
        QPalette knopfPalette = knopf->palette();
        knopfPalette.setColor(QPalette::ButtonText, Qt::red);
        knopf->setPalette(knopfPalette);
        // The menu bar's font is noted to show later that the menu bar is not touched.
        const QFont menueFont = menue->font();

        const QColor gelb = AlsQColor(Hintergrund::Farbe(2));
        TAnzeige::Instanz().SchriftSetzen(GrosseSchrift());
        TAnzeige::Instanz().FarbeSetzen(Hintergrund::Farbe(2));
        ::SchriftartZuweisen(&fenster);

        // These controls take the font and get the background on their background role and the
        // font colour on their foreground role.
        for (QWidget* w : QList<QWidget*>{label, edit, liste, gruppe, zeile, editor}) {
            QVERIFY2(w->font().pointSize() == 20 && w->font().bold(), qPrintable(w->objectName()));
            const QPalette p = w->palette();
            const QPalette::ColorRole hinten = w->backgroundRole();
            QVERIFY2(p.color(hinten) == gelb, qPrintable(w->objectName()));
            QVERIFY2(p.color(w->foregroundRole()) == QColor(0, 0, 128), qPrintable(w->objectName()));
        }
        // The label's background is filled, otherwise the yellow palette entry would not show.
        QVERIFY(label->autoFillBackground());
        // For the rich text editor the viewport's Base colour is set as well, since the viewport
        // is what paints the text area.
        QCOMPARE(editor->viewport()->palette().color(QPalette::Base), gelb);
        // Buttons take the font only and keep their own colours.
        QCOMPARE(knopf->font().pointSize(), 20);
        // The radio button sits inside the group box, so nested children are reached too.
        QCOMPARE(radio->font().pointSize(), 20);
        QCOMPARE(knopf->palette().color(QPalette::ButtonText), QColor(Qt::red));
        QVERIFY(knopf->palette().color(QPalette::Button) != gelb);
        QCOMPARE(menue->font(), menueFont);

        // The background dialog's variant: font and colour given as arguments.
        ::SchriftartZuweisen(&fenster, TSchrift(), Hintergrund::Farbe(0));
        // Here colour 0 appears as black in the label's Window role, and the default font's size 8
        // replaces 20.
        QCOMPARE(label->palette().color(QPalette::Window), QColor(Qt::black));
        QCOMPARE(label->font().pointSize(), 8);
    }

    void schalterUndFenster()
    {
        QWidget fenster;
        auto* zeile = Neu<QStatusBar>(&fenster, "StatusZeile");
        auto* ok = Neu<QPushButton>(&fenster, "ButtonOk");
        auto* abbrechen = Neu<QPushButton>(&fenster, "ButtonAbbrechen");
        // Gives the window a fixed size first, which SchalterEinrichten is then expected to lift.
        ClientGroesseSetzen(&fenster, QSize(200, 100));

        for (const TSchrift& schrift : {TSchrift(), GrosseSchrift()}) {
            ::SchriftartZuweisen(&fenster, schrift, Hintergrund::Farbe(1));
            ::SchalterEinrichten(&fenster);
            const int knopfHoehe = ControlHeightForFont(AlsQFont(schrift), ok);
            QCOMPARE(ok->size(), QSize(125, knopfHoehe));
            QCOMPARE(abbrechen->size(), QSize(125, knopfHoehe));
            QCOMPARE(zeile->height(), ControlHeightForFont(AlsQFont(schrift), zeile));
            // A size fixed earlier is lifted and the window takes the screen size.
            QCOMPARE(fenster.size(), BildschirmGroesse()); // a fixed size from before is lifted
            ClientGroesseSetzen(&fenster, QSize(300, 2 * knopfHoehe));
            // ClientGroesseSetzen fixes the size, so minimum and maximum are equal.
            QCOMPARE(fenster.minimumSize(), fenster.maximumSize());
            ::FensterEinrichten(&fenster);
            // FensterEinrichten centres the window on the screen using its client size.
            QCOMPARE(fenster.pos(), Layout::FensterZentrieren(BildschirmGroesse(), QSize(300, 2 * knopfHoehe)));
        }
        ::SchalterEinrichten(&fenster, 166);
        QCOMPARE(ok->width(), 166);

        // A window bigger than the screen is placed at the origin instead of at negative
        // coordinates.
        ClientGroesseSetzen(&fenster, BildschirmGroesse() + QSize(50, 50));
        ::FensterEinrichten(&fenster);
        QCOMPARE(fenster.pos(), QPoint(0, 0));
    }

    void activeControl()
    {
        QWidget fenster;
        auto* edit1 = Neu<QLineEdit>(&fenster, "Edit1");
        auto* edit2 = Neu<QLineEdit>(&fenster, "Edit2");
        auto* label = Neu<QLabel>(&fenster, "Label");
        // The window is shown because focus only moves within a visible window.
        fenster.show();

        edit2->setFocus();
        // A QPointer becomes null when the control is deleted, which the last block relies on.
        QPointer<QWidget> merk = ActiveControl(&fenster);
        QCOMPARE(merk.data(), edit2);
        edit1->setFocus(); // a dialog moved the focus
        SetActiveControl(&fenster, merk);
        QCOMPARE(fenster.focusWidget(), edit2);

        // Nothing noted: the window ends with no focused control.
        SetActiveControl(&fenster, nullptr);
        QCOMPARE(ActiveControl(&fenster), nullptr);

        // A hidden, disabled or unfocusable control is not focused.
        edit2->hide();
        SetActiveControl(&fenster, edit2);
        QCOMPARE(ActiveControl(&fenster), nullptr);
        edit1->setEnabled(false);
        SetActiveControl(&fenster, edit1);
        QCOMPARE(ActiveControl(&fenster), nullptr);
        SetActiveControl(&fenster, label);
        QCOMPARE(ActiveControl(&fenster), nullptr);

        // A control deleted while the dialog was open leaves a null pointer behind.
        edit1->setEnabled(true);
        // The pointer is set again while the control still exists, then the control is deleted, so
        // merk is null when passed on.
        merk = edit1;
        delete edit1;
        SetActiveControl(&fenster, merk);
        QCOMPARE(ActiveControl(&fenster), nullptr);
    }
};

// A QApplication is needed here for widgets, fonts and the palette.
QTEST_MAIN(TestAnzeige)
#include "test_anzeige.moc"
