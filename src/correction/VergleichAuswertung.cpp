// The correction window's evaluation: the end dialog of a comparison and the two evaluation
// commands.
#include "Vergleich.h"

#include "correction/Auswertung.h"
#include "correction/AwAbfragen.h"
#include "correction/RadioGruppe.h"
#include "platform/Befehl.h"
#include "platform/RichEdit.h"
#include "platform/Uhr.h"
#include "protocol/Protokoll.h"
#include "shared/Fensterhilfen.h"
#include "shared/ResConst.h"
#include "ui_Vergleich.h"

#include <QLabel>
#include <QTextCursor>

// Both evaluation items run their command wrapped in Befehl::Ausfuehren rather than calling the
// click handler directly.
void TVergleichForm::AuswertungVerbinden()
{
    connect(FUi->MenuAktionAuswertungMitProtokoll, &QAction::triggered, this,
            [this] { Befehl::Ausfuehren(this, [this] { MenuAktionAuswertungMitProtokollClick(); }); });
    connect(FUi->MenuAktionAuswertungOhneProtokoll, &QAction::triggered, this,
            [this] { Befehl::Ausfuehren(this, [this] { MenuAktionAuswertungOhneProtokollClick(); }); });
}

void TVergleichForm::AuswertungsArtAbfragen(int meldung)
{
    SternchenTonAusgeben();
    TAuswertungAbfragenForm dialog(this);
    // The bool VergleichenS indexes the title as 0 or 1: 1 for a manual comparison, 0 for the
    // automatic placement of error marks.
    dialog.setWindowTitle(ResConst::VergleichEndeTexte[VergleichenS]);
    // A meldung outside TextEndeMeldungen, for example -1 or its size, leaves the label empty
    // instead of indexing out of range.
    const bool bekannt = meldung >= 0 && meldung < static_cast<int>(ResConst::TextEndeMeldungen.size());
    dialog.AwLabel()->setText(bekannt ? ResConst::TextEndeMeldungen[meldung] : QString());
    // The items are the evaluation commands as the menu names them.
    TRadioGruppe* art = dialog.AwRadioGroup();
    art->ItemHinzufuegen(FUi->MenuAktionAuswertungMitProtokoll->text());
    art->ItemHinzufuegen(FUi->MenuAktionAuswertungOhneProtokoll->text());
    // The evaluation with protocol is preselected only when a protocol is already present.
    art->SetItemIndex(ProtokollVorhanden() ? 0 : 1);
    if (Plattform::Dialoge().Modal(dialog) != QDialog::Accepted)
        return;
    // Indexes 0 and 1 follow the order the items were added; any other index runs nothing.
    if (art->ItemIndex() == 0)
        MenuAktionAuswertungMitProtokollClick();
    else if (art->ItemIndex() == 1)
        MenuAktionAuswertungOhneProtokollClick();
}

long long TVergleichForm::GetGeschriebenInSekunden() const
{
    return ProtokollForm ? Auswertung::GeschriebenInSekunden(ProtokollForm->AllgemeineInfos()) : 0;
}

void TVergleichForm::MenuAktionAuswertungMitProtokollClick()
{
    // Without a protocol one is opened first; when the protocol window is missing or nothing was
    // loaded, no evaluation runs.
    if (!ProtokollVorhanden()) {
        ProtokollDateiOeffnen();
        if (!ProtokollForm || !ProtokollForm->ProtokollGeladenS)
            return;
    }
    // With no writing duration found (0 seconds), the question offers the evaluation without
    // protocol instead; any other answer evaluates nothing.
    if (GetGeschriebenInSekunden() == 0) {
        if (Plattform::Dialoge().Frage(this, ResConst::Text(65070)) == Antwort::Ja)
            Auswerten(false);
        return;
    }
    Auswerten(true);
}

void TVergleichForm::MenuAktionAuswertungOhneProtokollClick() { Auswerten(false); }

void TVergleichForm::Auswerten(bool mitProtokoll)
{
    const QString text = RichEdit::Text(RichEdit1);
    Auswertung::Werte werte = Auswertung::Berechnen(text, FGrenzen);
    // Only the evaluation with protocol folds the writing duration into the values.
    if (mitProtokoll)
        Auswertung::DauerEinrechnen(werte, GetGeschriebenInSekunden(), FGrenzen);
    const QStringList bericht = Auswertung::BerichtZeilen(werte, FGrenzen, mitProtokoll, Uhr::Quelle().Jetzt());

    if (mitProtokoll) {
        // The corrected text stays as it is; the protocol window shows the new report.
        ProtokollForm->AuswertungEinsetzen(bericht);
        ProtokollFensterZeigen();
        return;
    }

    // MarkierungVon is where the highlighted part begins once the addition is appended to the
    // text.
    const Auswertung::Anhang anhang = Auswertung::BerichtAnhang(text, bericht);
    QTextCursor c(RichEdit1->document());
    c.movePosition(QTextCursor::End);
    // Plain characters: a highlight at the end of the text does not spread into the report.
    QString zusatz = anhang.Zusatz;
    // Carriage returns become line feeds before insertion, so each line break of the report
    // becomes a paragraph break of the document.
    zusatz.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    c.insertText(zusatz, StandardAttribute());
    RichEdit1->setFocus();
    // Selecting from MarkierungVon to the end makes HervorhebungSetzen highlight exactly the
    // appended part.
    c.setPosition(anhang.MarkierungVon);
    c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    RichEdit1->setTextCursor(c);
    HervorhebungSetzen(1, true);
    // Collapses the selection, leaving the cursor at the start of the report.
    c.setPosition(anhang.MarkierungVon);
    RichEdit1->setTextCursor(c);
}
