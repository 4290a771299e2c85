/*
 * Holds the program-wide display colour and font in one object that is created on first use and
 * signals only real changes. It converts those values to and from Qt's colours and fonts and
 * carries the layout steps every window shares. A window's layout runs SchriftartZuweisen to pass
 * font and colours to its descendants, SchalterEinrichten to size buttons and status bars and
 * stretch itself to the work area, and FensterEinrichten to centre itself. RahmenBeobachten
 * repeats a layout step when the window manager's frame changes, and ActiveControl and
 * SetActiveControl note and restore the focus around dialogs.
 */
#include "shared/Anzeige.h"

#include "shared/Fensterhilfen.h"

#include <QAbstractButton>
#include <QEvent>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTextEdit>
#include <QWidget>

TAnzeige& TAnzeige::Instanz()
{
    // Created on the first call; it lives until the program ends.
    static TAnzeige anzeige;
    return anzeige;
}

void TAnzeige::FarbeSetzen(TColor farbe)
{
    // Setting the value already held emits nothing, so listeners lay out again only on a real
    // change.
    if (farbe == FFarbe)
        return;
    FFarbe = farbe;
    emit Geaendert();
}

void TAnzeige::SchriftSetzen(const TSchrift& schrift)
{
    if (schrift == FSchrift)
        return;
    FSchrift = schrift;
    emit Geaendert();
}

void TAnzeige::Zuruecksetzen()
{
    // The comparison comes before the values are overwritten, so resetting unchanged values emits
    // nothing. Hintergrund::Farbe(1) is entry 1 of the colour list, Rgb(255, 255, 255).
    const bool anders = FFarbe != Hintergrund::Farbe(1) || !(FSchrift == TSchrift());
    FFarbe = Hintergrund::Farbe(1);
    FSchrift = TSchrift();
    if (anders)
        emit Geaendert();
}

// ---------------------------------------------------------------------------------------

QColor AlsQColor(TColor farbe)
{
    // Ordinary colours are split into their red, green and blue parts. A system colour is told
    // apart by its low byte; for example, index 8 falls to the default and takes the palette's
    // text colour.
    if (!Farben::IstSystemFarbe(farbe))
        return QColor(Farben::Rot(farbe), Farben::Gruen(farbe), Farben::Blau(farbe));
    // The system colours a font or background can plausibly carry; any other index takes the
    // text colour, so text never becomes invisible.
    const QPalette palette = QGuiApplication::palette();
    switch (farbe & 0xFF) {
    case 1: return palette.color(QPalette::Window); // desktop
    case 5: return palette.color(QPalette::Base);   // window
    case 13: return palette.color(QPalette::Highlight);
    case 14: return palette.color(QPalette::HighlightedText);
    case 15: return palette.color(QPalette::Button);          // button face
    case 17: return palette.color(QPalette::PlaceholderText); // grey text
    case 18: return palette.color(QPalette::ButtonText);
    default: return palette.color(QPalette::Text); // 8: window text
    }
}

TColor AlsTColor(const QColor& farbe)
{
    // toRgb comes first, so a colour given in another model yields proper red, green and blue
    // parts; alpha is dropped.
    const QColor rgb = farbe.toRgb();
    return Farben::Rgb(rgb.red(), rgb.green(), rgb.blue());
}

QFont AlsQFont(const TSchrift& schrift)
{
    QFont font(schrift.Name);
    // A damaged setting must not give Qt a size it rejects.
    font.setPointSize(schrift.Groesse > 0 ? schrift.Groesse : 1);
    font.setBold(schrift.Fett);
    font.setItalic(schrift.Kursiv);
    font.setUnderline(schrift.Unterstrichen);
    font.setStrikeOut(schrift.Durchgestrichen);
    return font;
}

RtfSchrift AlsRtfSchrift(const TSchrift& schrift)
{
    RtfSchrift rtf;
    rtf.Name = schrift.Name;
    rtf.Groesse = schrift.Groesse;
    rtf.Fett = schrift.Fett;
    rtf.Kursiv = schrift.Kursiv;
    rtf.Unterstrichen = schrift.Unterstrichen;
    rtf.Durchgestrichen = schrift.Durchgestrichen;
    // The round trip through QColor turns a system colour into the palette's actual RGB before it
    // is written as RrGgBb.
    rtf.Farbe = Farben::AlsRrGgBb(AlsTColor(AlsQColor(schrift.Farbe)));
    return rtf;
}

void SchriftAusQFont(TSchrift& schrift, const QFont& font)
{
    schrift.Name = font.family();
    // For a font sized in pixels Qt gives -1; the fractional point size is tried next, and when
    // both are unusable the old size stays.
    if (font.pointSize() > 0)
        schrift.Groesse = font.pointSize();
    else if (font.pointSizeF() > 0)
        schrift.Groesse = qRound(font.pointSizeF());
    schrift.Fett = font.bold();
    schrift.Kursiv = font.italic();
    schrift.Unterstrichen = font.underline();
    schrift.Durchgestrichen = font.strikeOut();
}

// ---------------------------------------------------------------------------------------

Layout::ControlArt ControlArtVon(const QWidget* control)
{
    using Layout::ControlArt;
    if (!control)
        return ControlArt::Sonstiges;
    if (qobject_cast<const QLineEdit*>(control) || qobject_cast<const QAbstractSpinBox*>(control))
        return ControlArt::Edit;
    if (qobject_cast<const QPushButton*>(control))
        return ControlArt::Knopf;
    if (qobject_cast<const QStatusBar*>(control))
        return ControlArt::StatusZeile;
    if (qobject_cast<const QGroupBox*>(control))
        return ControlArt::RadioGruppe;
    return ControlArt::Sonstiges;
}

namespace {
// The size an auto-sized label showing this text in this font takes.
QSize LabelGroesse(const QFont& font, const QString& text)
{
    // The very large rectangle measures the text without wrapping, though line breaks in the text
    // still add lines.
    return QFontMetrics(font).boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, text).size();
}
} // namespace

int ControlHeightForFont(const QFont& font, const QWidget* control)
{
    // One line is the height of "M" in this font.
    return Layout::ControlHoehe(LabelGroesse(font, QStringLiteral("M")).height(), ControlArtVon(control));
}

// The blank is measured with the text, so "OK" is measured as "OK ".
int TextWidthForFont(const QFont& font, const QString& s) { return LabelGroesse(font, s + u' ').width(); }

// ---------------------------------------------------------------------------------------

QSize BildschirmGroesse()
{
    const QScreen* bildschirm = QGuiApplication::primaryScreen();
    // Without a primary screen, an 800 by 600 screen is assumed, and the work area below is that
    // screen from the origin.
    return bildschirm ? bildschirm->geometry().size() : QSize(800, 600);
}

QRect Arbeitsbereich()
{
    const QScreen* bildschirm = QGuiApplication::primaryScreen();
    return bildschirm ? bildschirm->availableGeometry() : QRect(QPoint(0, 0), BildschirmGroesse());
}

namespace {

enum class Behandlung { Keine, Voll, NurSchrift };

Behandlung BehandlungVon(const QWidget* w)
{
    // Qt's own inner parts (viewports, the line edit of a spin box) follow their owner.
    if (w->objectName().startsWith(u"qt_"))
        return Behandlung::Keine;
    // Buttons are checked before the full list, so check boxes and radio buttons also get only the
    // font and keep their colours.
    if (qobject_cast<const QAbstractButton*>(w))
        return Behandlung::NurSchrift;
    if (qobject_cast<const QLabel*>(w) || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
        || qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QGroupBox*>(w)
        || qobject_cast<const QStatusBar*>(w) || qobject_cast<const QTextEdit*>(w)
        || qobject_cast<const QPlainTextEdit*>(w))
        return Behandlung::Voll;
    return Behandlung::Keine;
}

void FarbenSetzen(QWidget* w, const QColor& hintergrund, const QColor& text)
{
    QPalette palette = w->palette();
    // Window for labels, group boxes and status bars; Base for fields, lists and editors.
    palette.setColor(QPalette::Window, hintergrund);
    palette.setColor(QPalette::Base, hintergrund);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    w->setPalette(palette);
    // A label, group box or status bar paints its Window colour only with auto-fill on.
    if (qobject_cast<QLabel*>(w) || qobject_cast<QGroupBox*>(w) || qobject_cast<QStatusBar*>(w))
        w->setAutoFillBackground(true);
}

} // namespace

void SchriftartZuweisen(QWidget* fenster, const TSchrift& schrift, TColor farbe)
{
    if (!fenster)
        return;
    const QFont font = AlsQFont(schrift);
    const QColor hintergrund = AlsQColor(farbe);
    const QColor text = AlsQColor(schrift.Farbe);
    // findChildren searches all descendants, not only the direct children; the window itself is
    // not among them and keeps its own font and palette.
    const auto controls = fenster->findChildren<QWidget*>();
    for (QWidget* w : controls) {
        switch (BehandlungVon(w)) {
        case Behandlung::Voll:
            w->setFont(font);
            FarbenSetzen(w, hintergrund, text);
            break;
        case Behandlung::NurSchrift: w->setFont(font); break;
        case Behandlung::Keine: break;
        }
    }
}

void SchriftartZuweisen(QWidget* fenster) { SchriftartZuweisen(fenster, AnzeigeSchrift(), AnzeigeFarbe()); }

void SchalterEinrichten(QWidget* fenster, int knopfBreite)
{
    if (!fenster)
        return;
    for (QStatusBar* zeile : fenster->findChildren<QStatusBar*>())
        zeile->setFixedHeight(ControlHeightForFont(zeile->font(), zeile));
    for (QPushButton* knopf : fenster->findChildren<QPushButton*>())
        knopf->resize(knopfBreite, ControlHeightForFont(knopf->font(), knopf));
    // A fixed size from the last layout would hold the window back.
    if (fenster->minimumSize() == fenster->maximumSize()) {
        // A fixed size set by ClientGroesseSetzen leaves minimum equal to maximum; both limits are
        // lifted before the resize below.
        fenster->setMinimumSize(0, 0);
        fenster->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    // Large windows take the work area, frame included: a Linux panel, unlike the Windows
    // taskbar, stays in front of a window that covers the whole screen and would hide its
    // bottom controls.
    fenster->resize(Arbeitsbereich().size() - RahmenGroesse(fenster));
}

void ClientGroesseSetzen(QWidget* fenster, QSize client, bool fest)
{
    if (!fenster)
        return;
    // setFixedSize pins both minimum and maximum to this size, and SchalterEinrichten lifts them
    // at the next layout.
    if (fest)
        fenster->setFixedSize(client);
    else
        fenster->resize(client);
}

void FensterEinrichten(QWidget* fenster)
{
    if (!fenster)
        return;
    const QRect bereich = Arbeitsbereich();
    // The offset is computed from the framed size, so the window with its frame is centred, and it
    // is added to the work area's top-left corner because a panel may move that corner away from
    // (0, 0).
    fenster->move(bereich.topLeft() + Layout::FensterZentrieren(bereich.size(), fenster->frameGeometry().size()));
}

QSize RahmenGroesse(const QWidget* fenster)
{
    // Outer size minus client size; for example, 802 by 632 framed around 800 by 600 gives 2 by
    // 32.
    return fenster ? fenster->frameGeometry().size() - fenster->size() : QSize();
}

namespace {
class RahmenFilter : public QObject {
public:
    // Parented to the window, so the filter is deleted together with it.
    RahmenFilter(QWidget* fenster, std::function<void()> einrichten)
        : QObject(fenster), FFenster(fenster), FEinrichten(std::move(einrichten))
    { }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        const auto art = ereignis->type();
        // FLaeuft blocks re-entry, because einrichten itself moves and resizes the window and so
        // sends the very events filtered here.
        if (objekt == FFenster && !FLaeuft && FFenster->isVisible()
            && (art == QEvent::Move || art == QEvent::Resize || art == QEvent::Show)) {
            const QSize rahmen = RahmenGroesse(FFenster);
            // FRahmen starts as an invalid size (-1 by -1), so the first Move, Resize or Show of
            // the visible window always runs einrichten; after that only a changed frame does.
            if (rahmen != FRahmen) {
                FRahmen = rahmen;
                FLaeuft = true;
                FEinrichten();
                FLaeuft = false;
            }
        }
        // Events are never consumed, so the window still handles them.
        return false;
    }

private:
    QWidget* FFenster;
    std::function<void()> FEinrichten;
    QSize FRahmen;
    bool FLaeuft = false;
};
} // namespace

void RahmenBeobachten(QWidget* fenster, std::function<void()> einrichten)
{
    if (fenster)
        fenster->installEventFilter(new RahmenFilter(fenster, std::move(einrichten)));
}

QWidget* ActiveControl(QWidget* fenster)
{
    if (!fenster)
        return nullptr;
    QWidget* fokus = fenster->focusWidget();
    // While the menu bar holds the focus (Alt, a menu's shortcut, a menu closed with Escape)
    // it stands for the control that had it before: commands act on that one and dialogs give
    // the focus back to it.
    if (auto* leiste = qobject_cast<QMenuBar*>(fokus))
        fokus = FokusVorMenueleiste(leiste);
    // A scroll area's viewport stands for the scroll area: the page of an editor is the editor.
    if (auto* bereich = fokus ? qobject_cast<QAbstractScrollArea*>(fokus->parentWidget()) : nullptr;
        bereich && bereich->viewport() == fokus)
        fokus = bereich;
    // Focus held by the window itself counts as no focused control.
    return fokus == fenster ? nullptr : fokus;
}

void SetActiveControl(QWidget* fenster, QWidget* merkActiveControl)
{
    if (!fenster)
        return;
    if (QWidget* fokus = fenster->focusWidget())
        fokus->clearFocus();
    // The control must still belong to this window and be visible, enabled and able to take focus.
    if (merkActiveControl && fenster->isAncestorOf(merkActiveControl) && merkActiveControl->isVisible()
        && merkActiveControl->isEnabled() && merkActiveControl->focusPolicy() != Qt::NoFocus)
        merkActiveControl->setFocus(Qt::OtherFocusReason);
}
