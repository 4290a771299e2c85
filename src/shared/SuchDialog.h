#pragma once
// The modeless find and replace dialogs of the windows (Qt has none): a find text, for the
// replace dialog a replacement, whole word, match case and, for the find dialog, the
// direction. Each keeps its text and options between openings; hiding it reports the close.
#include <QDialog>
#include <memory>

namespace Ui {
class TSuchDialog;
}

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
};
