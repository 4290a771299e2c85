#pragma once
// The missing-files dialog: lists the files the correction still lacks (template, corrected
// text, protocol) and opens the chosen one; it stays open until it is closed. The writing
// window builds it before it shows the correction window and uses its count and routines to
// decide whether to show it at all.
#include "correction/RadioGruppe.h"
#include "correction/Vergleich.h"

#include <QPointer>
#include <array>
#include <memory>

namespace Ui {
class TDateinamenAbfragenForm;
}
class QPushButton;

class TDateinamenAbfragenForm : public TRadioGruppenDialog {
    Q_OBJECT
public:
    explicit TDateinamenAbfragenForm(QWidget* owner);
    ~TDateinamenAbfragenForm() override;

    // Number of listed files (0 to 3) and the open routine of each, the first listed first.
    int NochNichtGeladenAnzahl = 0;
    std::array<void (*)(), 3> NochNichtGeladenProc{};
    // The control to focus again after an open routine.
    QPointer<QWidget> MerkActiveControl;

    TRadioGruppe* RadioGroup() const;
    QPushButton* ButtonOeffnen() const;

    // Runs the open routine of the chosen item and shows the file's current name in it.
    void ButtonOeffnenClick();
    void SetActiveControl();
    void SchalterEinrichten() override;

protected:
    TRadioGruppe* Gruppe() const override { return RadioGroup(); }

private:
    void FormCreate();
    std::unique_ptr<Ui::TDateinamenAbfragenForm> FUi;
    // The kind of file of each item.
    std::array<FehlendeDateiArt, 3> FileNamenNummern{};
};
