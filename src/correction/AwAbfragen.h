#pragma once
// The end dialog of a comparison run: says how the run ended and lets the examiner choose the
// evaluation with or without the protocol file. Created, filled and shown by the correction
// window for one use.
#include "correction/RadioGruppe.h"

#include <memory>

namespace Ui {
class TAuswertungAbfragenForm;
}
class QLabel;
class QPushButton;

class TAuswertungAbfragenForm : public TRadioGruppenDialog {
    Q_OBJECT
public:
    explicit TAuswertungAbfragenForm(QWidget* owner);
    ~TAuswertungAbfragenForm() override;

    QLabel* AwLabel() const;
    TRadioGruppe* AwRadioGroup() const;

    void SchalterEinrichten() override;

protected:
    TRadioGruppe* Gruppe() const override { return AwRadioGroup(); }

private:
    void FormCreate();
    std::unique_ptr<Ui::TAuswertungAbfragenForm> FUi;
};
