// The correction window's normalisation, marks and highlights.
#include "Vergleich.h"

#include "ui_Vergleich.h"
#include "correction/Textbereinigung.h"
#include "platform/Dialoge.h"
#include "platform/RichEdit.h"
#include "shared/Formatieren.h"
#include "shared/ResConst.h"

#include <QTextCharFormat>
#include <QTextCursor>

namespace {

// Makes the edits in the editor as one undo step; everything else keeps its formatting.
void AenderungenMachen(QTextEdit* editor, const QList<TTextAenderung>& aenderungen)
{
    if (aenderungen.isEmpty())
        return;
    QTextCursor c(editor->document());
    c.beginEditBlock();
    for (const TTextAenderung& a : aenderungen) {
        c.setPosition(int(a.Position));
        c.setPosition(int(a.Position + a.Laenge), QTextCursor::KeepAnchor);
        c.insertText(a.Text);
    }
    c.endEditBlock();
}

void CaretSetzen(QTextEdit* editor, int position)
{
    QTextCursor c = editor->textCursor();
    c.setPosition(position);
    editor->setTextCursor(c);
}

} // namespace

QTextCharFormat TVergleichForm::HervorhebungsAttribute()
{
    // Red, exactly bold and underlined; font name and size stay.
    QTextCharFormat f;
    f.setForeground(QColor(255, 0, 0));
    f.setFontWeight(QFont::Bold);
    f.setFontUnderline(true);
    f.setFontItalic(false);
    f.setFontStrikeOut(false);
    return f;
}

QTextCharFormat TVergleichForm::StandardAttribute() const
{
    // No attribute of its own: the text takes the editor's font and colour, which both editors
    // share (the display font and colour).
    return QTextCharFormat();
}

void TVergleichForm::TextBereinigen(int nr)
{
    TVergleichRichEdit* editor = nr == 1 ? RichEdit1 : RichEdit2;
    // The program's own tidying is no change of the examiner's: the modified state stays.
    const bool geaendert = editor->document()->isModified();
    AenderungenMachen(editor, Textbereinigung::TextBereinigen(RichEdit::Text(editor)));
    editor->document()->setModified(geaendert);
    CaretSetzen(editor, 0);
    if (nr == 1)
        editor->document()->clearUndoRedoStacks();
}

void TVergleichForm::HervorhebungSetzen(int nr, bool ein)
{
    TVergleichRichEdit* editor = nr == 1 ? RichEdit1 : RichEdit2;
    QTextCursor c = editor->textCursor();
    if (!c.hasSelection())
        return;
    if (ein)
        c.mergeCharFormat(HervorhebungsAttribute());
    else
        c.setCharFormat(StandardAttribute());
}

void TVergleichForm::MarkenLoeschen(bool fehlermarken)
{
    const Textbereinigung::TMarkenLoeschung l =
        Textbereinigung::MarkenLoeschen(RichEdit::Text(RichEdit1), fehlermarken);
    InsgesamtMarkenGeloescht += l.Anzahl;
    // Nothing removed: text, formatting, caret and undo history stay as they are.
    AenderungenMachen(RichEdit1, l.Loeschungen);
}

void TVergleichForm::MarkenVerbinden()
{
    auto* u = FUi.get();
    for (QAction* item :
         {u->MenuEinfuegenMarke1, u->MenuEinfuegenMarke2, u->MenuEinfuegenMarke3, u->MenuEinfuegenMarke0})
        BefehlVerbinden(item, [this, item] {
            // In front of the selection, which stays; the new mark alone is highlighted.
            QTextCursor c = RichEdit1->textCursor();
            const int p = c.selectionStart();
            c.setPosition(p);
            const QString marke = u'%' + QString::number(TagVon(item)) + u'%';
            c.insertText(marke);
            c.setPosition(p);
            c.setPosition(p + int(marke.size()), QTextCursor::KeepAnchor);
            RichEdit1->setTextCursor(c);
            HervorhebungSetzen(1, true);
            CaretSetzen(RichEdit1, p + int(marke.size()));
        });
    BefehlVerbinden(u->MenuHervorhebungSetzen, [this] { HervorhebungSetzen(TagVon(FokusSteuerelement()), true); });
    BefehlVerbinden(u->MenuHervorhebungEntfernen, [this] { HervorhebungSetzen(TagVon(FokusSteuerelement()), false); });
    BefehlVerbinden(u->MenuBearbeitenHervorhebungenEntfernen, [this] {
        if (Plattform::Dialoge().Frage(this, ResConst::Text(65043)) != Antwort::Ja)
            return;
        const int tag = TagVon(FokusSteuerelement());
        TVergleichRichEdit* editor = tag == 1 ? RichEdit1 : RichEdit2;
        editor->selectAll();
        HervorhebungSetzen(tag, false);
        CaretSetzen(editor, 0);
    });
    for (QAction* item : {u->MenuBearbeitenFehlerMarkenEntfernen, u->MenuBearbeitenKommentarMarkenEntfernen})
        BefehlVerbinden(item, [this, item] {
            const int art = TagVon(item) != 0 ? 1 : 0;
            if (Plattform::Dialoge().Frage(this, ResConst::MarkenEntfernenFragen[art]) != Antwort::Ja)
                return;
            InsgesamtMarkenGeloescht = 0;
            MarkenLoeschen(art == 1);
            const int n = InsgesamtMarkenGeloescht;
            // "Es wurde 1 Fehlermarke entfernt!", "Es wurden 2 Fehlermarken entfernt!"
            const QString endung = n == 1 ? QString() : QStringLiteral("n");
            Plattform::Dialoge().Meldung(
                this, Formatieren::Format(ResConst::MarkenEntferntMeldungen[art], {endung, n, endung}));
        });
}
