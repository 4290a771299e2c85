#pragma once
// The dialog for a new password: typed twice, masked; OK only when both entries hold more
// than blanks, and it closes only when they are exactly equal.
#include "writing/PwDialog.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TPasswortAendernForm;
}

class TPasswortAendernForm : public QDialog {
    Q_OBJECT
public:
    explicit TPasswortAendernForm(QWidget* owner); // FormCreate
    ~TPasswortAendernForm() override;

    // The first entry as typed.
    QString Eingabe() const;

    void SchriftartZuweisen();
    void SchalterEinrichten();
    void FensterEinrichten();

public slots:
    void accept() override; // FormCloseQuery for OK

protected:
    void showEvent(QShowEvent* e) override; // FormShow
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    void EditChange();
    PwDialog::Eintritt FEintritt;
    std::unique_ptr<Ui::TPasswortAendernForm> FUi;
};
