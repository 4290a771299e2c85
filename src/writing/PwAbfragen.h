#pragma once
// The password prompt: one masked entry, OK only once something is typed. Asks for the
// password, or with AltesPasswortS for the old one before a change.
#include "writing/PwDialog.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TPasswortAbfragenForm;
}

class TPasswortAbfragenForm : public QDialog {
    Q_OBJECT
public:
    explicit TPasswortAbfragenForm(QWidget* owner); // FormCreate
    ~TPasswortAbfragenForm() override;

    bool AltesPasswortS() const { return FAltesPasswortS; }
    void SetAltesPasswortS(bool wert);
    // What was typed.
    QString Eingabe() const;

    void CaptionZuweisen();
    void SchriftartZuweisen();
    void SchalterEinrichten();
    void FensterEinrichten();

protected:
    void showEvent(QShowEvent* e) override; // FormShow
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    void EditChange();
    PwDialog::Eintritt FEintritt;
    std::unique_ptr<Ui::TPasswortAbfragenForm> FUi;
    bool FAltesPasswortS = false;
};
