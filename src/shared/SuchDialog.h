#pragma once
// The modeless find and replace dialogs of the windows (Qt has none): a find text, for the
// replace dialog a replacement, whole word, match case and, for the find dialog, the
// direction. Each keeps its text and options between openings; hiding it reports the close.
#include <QDialog>
#include <QLineEdit>
#include <functional>
#include <memory>

namespace Ui {
class TSuchDialog;
}

// A text field of the dialogs. While EinfuegenGesperrt answers true it takes text only from
// typing: the paste keys, middle click, the context menu's paste and a drop bring nothing in,
// as in the writing window's editor, so no prepared text reaches a typed exam text through a
// replacement.
class TSuchFeld : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
    std::function<bool()> EinfuegenGesperrt;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    bool Gesperrt() const { return EinfuegenGesperrt && EinfuegenGesperrt(); }
};

struct SuchDialogOptionen {
    bool Abwaerts = true;
    bool GrossKlein = false;
    bool GanzesWort = false;
    bool AlleErsetzen = false; // the last button pressed was "Alle ersetzen"
};

class TSuchDialog : public QDialog {
    Q_OBJECT
public:
    // tag 1: the find dialog; tag 2: the replace dialog.
    TSuchDialog(QWidget* owner, int tag);
    ~TSuchDialog() override;

    int Tag() const { return FTag; }
    QString FindText() const;
    void SetFindText(const QString& text);
    QString ReplaceText() const;
    SuchDialogOptionen Options() const;
    void SetOptions(const SuchDialogOptionen& optionen);

    // Shows the dialog without blocking, or brings it to the front when it is open.
    void Execute();

    // While gesperrt answers true the text fields take text only from typing.
    void EinfuegenSperren(const std::function<bool()>& gesperrt);
    // Told when the lock begins or ends. At its beginning the fields forget their undo steps
    // and a replacement changed while the fields were free is dropped, so what a replace
    // inserts during the lock was typed into the field (or stood there since the lock last
    // ended, typed then).
    void SperreGeaendert(bool gesperrt);

signals:
    void Gezeigt();
    void Suchen();   // "Weitersuchen"
    void Ersetzen(); // "Ersetzen" or "Alle ersetzen"
    void Geschlossen();

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void KnoepfeAktualisieren();

    std::unique_ptr<Ui::TSuchDialog> FUi;
    int FTag;
    bool FAlleErsetzen = false;
    QString FErsatzBeiFreigabe; // the replacement when the lock last ended
};
