/*
 * Holds the helpers both password dialogs share. EditMaskieren fixes how an entry looks, and
 * LabelAnsagen speaks a label. Eintritt remembers the last edit that took the focus, so an
 * announcement happens only on a real entry. Einrichten lays the dialog out top to bottom. Its
 * width comes from the buttons, title and title bar, and the dialog's size is set once the rows
 * and buttons are placed.
 */
#include "writing/PwDialog.h"

#include "platform/Titelbreite.h"
#include "screenreader/DispatchSRD.h"
#include "shared/Anzeige.h"
#include "shared/Fensterhilfen.h"

#include <QDialog>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace PwDialog {

void EditMaskieren(QLineEdit* edit)
{
    edit->setEchoMode(QLineEdit::Password);
    edit->setMaxLength(255);
    // Character code 42 is the asterisk shown for each typed character.
    edit->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
}

void LabelAnsagen(const QLabel* label) { ScreenReader().Output(StripAmpersands(label->text()), false); }

bool Eintritt::Betreten(const QObject* edit, const QEvent* e)
{
    // A focus-in to the edit remembered last gives false; only a different edit counts as entered.
    if (e->type() == QEvent::FocusIn) {
        const bool neu = edit != FBetreten;
        FBetreten = edit;
        return neu;
    }
    if (e->type() == QEvent::FocusOut) {
        const Qt::FocusReason grund = static_cast<const QFocusEvent*>(e)->reason();
        // Focus lost to window deactivation or an opened popup keeps the memory. For example,
        // switching away and back sends FocusIn for the same edit, and Betreten returns false.
        if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason)
            FBetreten = nullptr;
    }
    return false;
}

void Einrichten(QDialog* dialog, QLabel* titel, const std::vector<std::pair<QLabel*, QLineEdit*>>& zeilen,
                QPushButton* ok, QPushButton* abbrechen)
{
    ::SchalterEinrichten(dialog);
    titel->adjustSize();
    const int knopfBreite = ok->width();
    // The dialog takes the larger of the small-dialog width (from button and title widths) and the
    // width its title bar needs.
    const int breite = std::max(Layout::KleinerDialogBreite(knopfBreite, titel->width()), TitelBreite(dialog));
    titel->move((breite - titel->width()) / 2, Layout::Rand);

    // A first pass finds the widest label, so every edit starts in one column five pixels after
    // it.
    int labelBreite = 0;
    for (const auto& [label, edit] : zeilen) {
        label->adjustSize();
        labelBreite = std::max(labelBreite, label->width());
    }
    const int editLinks = Layout::Rand + labelBreite + 5;
    int oben = titel->y() + titel->height() + Layout::Rand;
    for (const auto& [label, edit] : zeilen) {
        // Each row is as high as its edit's font needs, and the label is centred vertically on
        // that row.
        const int hoehe = ControlHeightForFont(edit->font(), edit);
        edit->setGeometry(editLinks, oben, breite - editLinks - Layout::Rand, hoehe);
        label->move(Layout::Rand, Layout::MittigAuf(oben, hoehe, label->height()));
        oben += hoehe + Layout::Rand;
    }

    const Layout::TKnopfReihe reihe = Layout::ZweiKnoepfeVerteilen(breite, knopfBreite);
    // oben now lies one margin below the last row, so the buttons sit there.
    ok->move(reihe.Links1, oben);
    abbrechen->move(reihe.Links2, oben);
    // The height ends one margin below the buttons.
    ClientGroesseSetzen(dialog, QSize(breite, oben + ok->height() + Layout::Rand));
    ::FensterEinrichten(dialog);
}

} // namespace PwDialog
