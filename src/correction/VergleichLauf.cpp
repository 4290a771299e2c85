// The correction window's comparison: the four commands and the run, whose work is done by
// TexteVergleichen; the window normalises the corrected text first and applies the result.
#include "Vergleich.h"

#include "ui_Vergleich.h"
#include "correction/Textvergleich.h"
#include "platform/Befehl.h"
#include "platform/Dialoge.h"
#include "platform/RichEdit.h"
#include "shared/Fensterhilfen.h"
#include "shared/Formatieren.h"
#include "shared/ResConst.h"

#include <QPushButton>
#include <QTextCharFormat>
#include <QTextCursor>

namespace {

TTextBereich Auswahl(const QTextEdit* editor)
{
    const QTextCursor c = editor->textCursor();
    return {c.selectionStart(), c.selectionEnd() - c.selectionStart()};
}

// Sets a selection at its numeric place; what lies beyond the end of the text is cut off.
void AuswahlSetzen(QTextEdit* editor, TTextBereich b)
{
    const int laenge = int(RichEdit::Text(editor).size());
    const int start = std::clamp(b.Start, 0, laenge);
    QTextCursor c = editor->textCursor();
    c.setPosition(start);
    c.setPosition(std::clamp(start + b.Laenge, start, laenge), QTextCursor::KeepAnchor);
    editor->setTextCursor(c);
}

void Hervorheben(QTextCursor& c, const QList<TTextBereich>& bereiche, const QTextCharFormat& format)
{
    for (const TTextBereich b : bereiche) {
        c.setPosition(b.Start);
        c.setPosition(b.Start + b.Laenge, QTextCursor::KeepAnchor);
        c.mergeCharFormat(format);
    }
}

} // namespace

void TVergleichForm::BefehlVerbinden(QAction* item, std::function<void()> befehl)
{
    connect(item, &QAction::triggered, this, [this, befehl = std::move(befehl)] { Befehl::Ausfuehren(this, befehl); });
}

void TVergleichForm::VergleichVerbinden()
{
    auto* u = FUi.get();
    // "neu beginnen" and "starten" put both carets at the start, the others go on from the
    // selections; the buttons run these items.
    const struct {
        QAction* Item;
        bool VonVorne;
        bool Manuell;
    } befehle[] = {{u->MenuAktionNeuBeginnen, true, true},
                   {u->MenuAktionFortsetzen, false, true},
                   {u->MenuAktionAutomStarten, true, false},
                   {u->MenuAktionAutomFortsetzen, false, false}};
    for (const auto& b : befehle)
        BefehlVerbinden(b.Item, [this, b] {
            if (b.VonVorne) {
                AuswahlSetzen(RichEdit1, {0, 0});
                AuswahlSetzen(RichEdit2, {0, 0});
            }
            VergleichenS = b.Manuell;
            Vergleichen();
        });
}

void TVergleichForm::Vergleichen()
{
    // The selection stays at its numeric place while the normalisation changes the text.
    const TTextBereich auswahl = Auswahl(RichEdit1);
    TextBereinigen(1);
    AuswahlSetzen(RichEdit1, auswahl);
    RichEdit1->setFocus();

    const TVergleichsErgebnis r = TexteVergleichen(
        {RichEdit::Text(RichEdit1), Auswahl(RichEdit1), RichEdit::Text(RichEdit2), Auswahl(RichEdit2), VergleichenS});
    if (r.Ausgang != TVergleichsAusgang::Identisch) {
        // The marks go in and the highlights on as one step of the corrected text.
        QTextCursor c(RichEdit1->document());
        c.beginEditBlock();
        for (const TTextEinfuegung& e : r.Einfuegungen) {
            c.setPosition(e.Position);
            c.insertText(e.Text);
        }
        Hervorheben(c, r.KorrekturHervorhebungen, HervorhebungsAttribute());
        c.endEditBlock();
        // One step for the template as well: each highlight by itself would lay out its whole
        // paragraph again, once for every word at a difference.
        QTextCursor v(RichEdit2->document());
        v.beginEditBlock();
        Hervorheben(v, r.VorlagenHervorhebungen, HervorhebungsAttribute());
        v.endEditBlock();
        AuswahlSetzen(RichEdit1, r.KorrekturAuswahl);
        AuswahlSetzen(RichEdit2, r.VorlagenAuswahl);
        RichEdit1->document()->setModified(true);
    }
    switch (r.Ausgang) {
    case TVergleichsAusgang::Unterschied: SternchenTonAusgeben(); break;
    case TVergleichsAusgang::KeinWort:
        Plattform::Dialoge().Meldung(this, Formatieren::Format(ResConst::Text(65077), {FUi->ButtonAutoFort->text()}));
        break;
    case TVergleichsAusgang::Identisch:
    case TVergleichsAusgang::Ende:
        emit VergleichBeendet(r.Meldung);
        AuswertungsArtAbfragen(r.Meldung);
        break;
    }
}
