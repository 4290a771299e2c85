#pragma once
// The end dialog of a comparison run: says how the run ended and lets the examiner choose the
// evaluation with or without the protocol file. Created, filled and shown by the correction
// window for one use.
#include <QDialog>
#include <memory>

namespace Ui {
class TAuswertungAbfragenForm;
}
class QLabel;
class QPushButton;
class TRadioGruppe;

class TAuswertungAbfragenForm : public QDialog {
    Q_OBJECT
public:
    explicit TAuswertungAbfragenForm(QWidget* owner);
    ~TAuswertungAbfragenForm() override;

    QLabel* AwLabel() const;
    TRadioGruppe* AwRadioGroup() const;

    void SchriftartZuweisen();
    void SchalterEinrichten();
    void FensterEinrichten();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormCreate();
    std::unique_ptr<Ui::TAuswertungAbfragenForm> ui;
};
