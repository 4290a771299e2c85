#pragma once
// The background-colour dialog: the user picks the display colour from nineteen named
// colours. The writing window creates the one instance, keeps it for the program's life and
// stores its selected number as the background setting.
#include "shared/AnzeigeWerte.h"

#include <QDialog>
#include <memory>

namespace Ui {
class THintergrundForm;
}
class QListWidget;
class QPushButton;

class THintergrundForm : public QDialog {
    Q_OBJECT
public:
    THintergrundForm(QWidget* owner, int btnWidth, int rand);
    ~THintergrundForm() override;

    // Window and button captions; refills the list with the nineteen names.
    void CaptionZuweisen(const QString& caption, const QString& btn1Caption, const QString& btn2Caption);
    // Colour and font for the list, font name, size and style for the buttons; no layout.
    void SchriftartZuweisen(const TSchrift& schrift, TColor farbe);
    void SchalterEinrichten();
    void FensterEinrichten();

    // The colour of the selected entry.
    TColor HintergrundFarbe() const;
    // The selected entry, 0..18. Writing anything outside 0..18 selects entry 0. Only while
    // the dialog is shown is the selected entry also the list's current one.
    int HintergrundNr() const;
    void SetHintergrundNr(int nr);

    int BtnWidth() const { return FBtnWidth; }
    void SetBtnWidth(int breite); // lays the dialog out again
    int Rand() const { return FRand; }
    void SetRand(int rand); // lays the dialog out again

    QListWidget* ListBox1() const;
    QPushButton* Button1() const;
    QPushButton* Button2() const;

public slots:
    // Cancel (button, Escape or close box) puts the selection back to what it was on showing.
    void done(int ergebnis) override;

protected:
    void showEvent(QShowEvent* ereignis) override;
    void hideEvent(QHideEvent* ereignis) override;

private:
    void OhneAktuellenEintrag();

    std::unique_ptr<Ui::THintergrundForm> FUi;
    int MerkItemIndex = -1;
    int FBtnWidth;
    int FRand;
};

// The one dialog of the program, set when it is created.
extern THintergrundForm* HintergrundForm;
