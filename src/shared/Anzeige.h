#pragma once
// The program-wide display colour and display font, the two measures every layout is built
// from, and the steps every window's layout shares:
//   SchriftartZuweisen  colour and font onto the window's controls,
//   SchalterEinrichten  status bar and button sizes, window as large as the screen,
//   FensterEinrichten   centre the window on the screen,
//   ActiveControl / SetActiveControl  note the focused control before a dialog, restore it after
//                                     (FokusMerken does both around a scope).
// Windows have member methods of the same names that call these; inside such a member call
// the free function with "::", e.g. ::SchriftartZuweisen(this).
#include "shared/AnzeigeWerte.h"
#include "shared/Layout.h"
#include "platform/rtf/Rtf.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QScopeGuard>
#include <QSize>
#include <functional>

class QWidget;

// Holds the display colour and font for the whole program. Only the writing window changes
// them; Geaendert tells every listener that one of them changed.
class TAnzeige : public QObject {
    Q_OBJECT
public:
    static TAnzeige& Instanz();

    TColor Farbe() const { return FFarbe; }
    void FarbeSetzen(TColor farbe);
    const TSchrift& Schrift() const { return FSchrift; }
    void SchriftSetzen(const TSchrift& schrift);
    // Back to the values the program starts with ("MS Sans Serif" 8 points on white).
    void Zuruecksetzen();

signals:
    void Geaendert();

private:
    TAnzeige() = default;
    TColor FFarbe = Hintergrund::Farbe(1);
    TSchrift FSchrift;
};

inline TColor AnzeigeFarbe() { return TAnzeige::Instanz().Farbe(); }
inline const TSchrift& AnzeigeSchrift() { return TAnzeige::Instanz().Schrift(); }

// --- conversions ---
// System colours are resolved through the application palette (window text, window, ...).
QColor AlsQColor(TColor farbe);
TColor AlsTColor(const QColor& farbe);
QFont AlsQFont(const TSchrift& schrift);
// The font of an RTF file written in this font (system colours resolved).
RtfSchrift AlsRtfSchrift(const TSchrift& schrift);
// What every RTF save of the program passes: the display font.
inline RtfSchrift AnzeigeRtfSchrift() { return AlsRtfSchrift(AnzeigeSchrift()); }
// Takes name, size and style from a font (a font dialog's choice); colour and character set stay.
void SchriftAusQFont(TSchrift& schrift, const QFont& font);

// --- measures ---
// Height of one line of the font plus what the control's kind adds: one-line edit 8,
// push button 12, status bar 6, radio group (group box) 8, anything else (nullptr) 0.
int ControlHeightForFont(const QFont& font, const QWidget* control = nullptr);
// Width of the text followed by one blank.
int TextWidthForFont(const QFont& font, const QString& s);
Layout::ControlArt ControlArtVon(const QWidget* control);

// --- the shared layout steps ---
QSize BildschirmGroesse(); // primary screen, pixels
QRect Arbeitsbereich();    // primary screen without panels and docks

// Labels, edits, list boxes, group boxes, status bars and text editors get the colour as
// background and the whole font with its colour; buttons get the font's name, size and style
// and keep their own colours; everything else is left alone.
void SchriftartZuweisen(QWidget* fenster, const TSchrift& schrift, TColor farbe);
// The same with the display colour and font.
void SchriftartZuweisen(QWidget* fenster);
// Status bars one line plus 6 pixels high, push buttons one line plus 12 high and knopfBreite
// wide, then the window as large as the screen so that placing controls is never limited by
// its old size. The window then places its controls, sets its client size and centres itself.
void SchalterEinrichten(QWidget* fenster, int knopfBreite = Layout::KnopfBreite);
// The window's final inner size, fixed so the user cannot resize it (fest = false leaves it
// resizable).
void ClientGroesseSetzen(QWidget* fenster, QSize client, bool fest = true);
// Centres the window on the primary screen (Layout::FensterZentrieren).
void FensterEinrichten(QWidget* fenster);
// What the window manager's frame adds to a window's size (empty until it has framed it).
QSize RahmenGroesse(const QWidget* fenster);
// Calls einrichten again whenever the frame around the window changes (a window manager
// frames a window only once it is shown), so that frame and all stay on the screen.
void RahmenBeobachten(QWidget* fenster, std::function<void()> einrichten);

// The control of the window that has (or last had) the focus; nullptr when none.
QWidget* ActiveControl(QWidget* fenster);
// Clears the window's focus, then gives it to the noted control if that is visible and can
// take it. With nothing noted the window ends with no focused control.
void SetActiveControl(QWidget* fenster, QWidget* merkActiveControl);
// Notes the window's focused control in merk and gives the focus back to the control noted
// there when the returned guard ends, also when an error leaves the scope. Put around every
// dialog a window opens: const auto fokus = FokusMerken(this, MerkActiveControl);
[[nodiscard]] inline auto FokusMerken(QWidget* fenster, QPointer<QWidget>& merk)
{
    merk = ActiveControl(fenster);
    return qScopeGuard([fenster, &merk] { SetActiveControl(fenster, merk); });
}
