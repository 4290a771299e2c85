#pragma once
// A radio group: a framed box with a caption and one radio button per item, exactly one of
// them chosen. Items are added and renamed by index, like a list.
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
