#include "VergleichRichEdit.h"

#include "platform/Dialoge.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>

TVergleichRichEdit::TVergleichRichEdit(QWidget* parent) : QTextEdit(parent)
{
    // Only plain text comes in: pasting never brings fonts or colours along.
    setAcceptRichText(false);
}

int TVergleichRichEdit::Laenge() const { return document()->characterCount() - 1; }

int TVergleichRichEdit::Platz() const
{
    if (FMaxLength == 0)
        return -1;
    const QTextCursor c = textCursor();
    const int frei = FMaxLength - Laenge() + (c.selectionEnd() - c.selectionStart());
    return frei < 0 ? 0 : frei;
}

void TVergleichRichEdit::keyPressEvent(QKeyEvent* e)
{
    // Without WantTabs the Tab key is for moving between controls, never a character, even
    // when there is no other control to move to.
    if (!WantTabs() && (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab)
        && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        e->ignore();
        return;
    }
    // A key that would add a character beyond the limit is refused with a beep, as an edit
    // control does; keys that only move, delete or run a shortcut pass.
    if (!isReadOnly() && Platz() == 0 && !e->text().isEmpty()) {
        const QChar c = e->text().at(0);
        const bool fuegtEin =
            c.isPrint() || c == QLatin1Char('\r') || c == QLatin1Char('\n') || (c == QLatin1Char('\t') && WantTabs());
        if (fuegtEin && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            Plattform::Klang().Piep();
            e->accept();
            return;
        }
    }
    QTextEdit::keyPressEvent(e);
}

void TVergleichRichEdit::inputMethodEvent(QInputMethodEvent* e)
{
    const int frei = Platz();
    if (frei >= 0 && e->commitString().size() > frei) {
        QInputMethodEvent gekuerzt(e->preeditString(), e->attributes());
        gekuerzt.setCommitString(e->commitString().left(frei), e->replacementStart(), e->replacementLength());
        QTextEdit::inputMethodEvent(&gekuerzt);
        return;
    }
    QTextEdit::inputMethodEvent(e);
}

bool TVergleichRichEdit::canInsertFromMimeData(const QMimeData* quelle) const { return quelle->hasText(); }

void TVergleichRichEdit::insertFromMimeData(const QMimeData* quelle)
{
    if (!quelle->hasText())
        return;
    // A line break counts one character, as in the editor.
    QString text = quelle->text();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    const int frei = Platz();
    if (frei >= 0 && text.size() > frei) {
        text.truncate(frei);
        if (!text.isEmpty() && text.back().isHighSurrogate())
            text.chop(1);
        Plattform::Klang().Piep();
    }
    textCursor().insertText(text);
    ensureCursorVisible();
}
