#pragma once
// The dialog in which the upper error-percent limit is chosen: an up-down from 5 to 9995 in
// steps of 5 (hundredths of the limit) whose read-only text shows the limit with two
// decimals and the program's decimal separator.
#include <QDialog>
#include <QLineEdit>
#include <QSpinBox>
#include <memory>

namespace Ui {
class TFehlerprozentAbfragenForm;
}

// The up-down with its edit: holds the position, shows position / 100 as "%1.2f". A screen
// reader gets the limit shown, not the position, as its value.
class TFehlerprozentUpDown : public QSpinBox {
    Q_OBJECT
public:
    explicit TFehlerprozentUpDown(QWidget* parent = nullptr);
    QLineEdit* Edit() const { return lineEdit(); }

protected:
    QString textFromValue(int wert) const override;
    int valueFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& pos) const override;
};

class TFehlerprozentAbfragenForm : public QDialog {
    Q_OBJECT
public:
    explicit TFehlerprozentAbfragenForm(QWidget* owner); // FormCreate
    ~TFehlerprozentAbfragenForm() override;

    // The limit: the up-down's position divided by 100; setting rounds the limit times 100.
    long double FehlerprozentObergrenze() const;
    void SetFehlerprozentObergrenze(long double wert);

    void SchriftartZuweisen();
    void SchalterEinrichten();
    void FensterEinrichten();

protected:
    void showEvent(QShowEvent* e) override; // FormShow
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    void EditEnter();

    std::unique_ptr<Ui::TFehlerprozentAbfragenForm> FUi;
};
