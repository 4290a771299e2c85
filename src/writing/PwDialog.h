#pragma once
// What the two password dialogs share: masked entries, announcing a field's label to the
// screen reader, and the layout of title line, label/edit rows and the two buttons.
#include <QString>
#include <utility>
#include <vector>

class QDialog;
class QEvent;
class QObject;
class QLabel;
class QLineEdit;
class QPushButton;

namespace PwDialog {

// Every character shown as "*", at most 255 characters.
void EditMaskieren(QLineEdit* edit);

// The label's caption without its "&", spoken without interrupting.
void LabelAnsagen(const QLabel* label);

// Tells from focus events when the focus enters an edit: the window getting the activation
// back, or a menu closing, does not enter it again.
class Eintritt {
public:
    bool Betreten(const QObject* edit, const QEvent* e);

private:
    const QObject* FBetreten = nullptr;
};

// Title line centred on top, then one row per label and edit (all edits starting in one
// column after the widest label), then OK and Cancel with three equal gaps; the dialog gets
// its final size and is centred on the screen.
void Einrichten(QDialog* dialog, QLabel* titel, const std::vector<std::pair<QLabel*, QLineEdit*>>& zeilen,
                QPushButton* ok, QPushButton* abbrechen);

} // namespace PwDialog
