#pragma once
// A radio group: a framed box with a caption and one radio button per item, exactly one of
// them chosen. Items are added and renamed by index, like a list.
#include <QDialog>
#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;
class QVBoxLayout;

class TRadioGruppe : public QGroupBox {
    Q_OBJECT
public:
    explicit TRadioGruppe(QWidget* parent = nullptr);

    void ItemsLeeren();
    void ItemHinzufuegen(const QString& text);
    void ItemTextSetzen(int index, const QString& text);
    int Anzahl() const;
    QRadioButton* Item(int index) const;
    // The chosen item, -1 when none.
    int ItemIndex() const;
    void SetItemIndex(int index);
    // Gives the focus to the chosen item (the box itself takes none).
    void GewaehltesFokussieren();

private:
    QButtonGroup* FGruppe;
    QVBoxLayout* FLayout;
};

// The small modal dialogs built around a radio group: when shown they take the display colour
// and font, lay themselves out, centre on the screen and focus the chosen item.
class TRadioGruppenDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

    void SchriftartZuweisen();
    virtual void SchalterEinrichten() = 0;
    void FensterEinrichten();

protected:
    void showEvent(QShowEvent* e) override;
    virtual TRadioGruppe* Gruppe() const = 0;
};
