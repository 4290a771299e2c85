#include "SchreibEditor.h"

#include "Schreiblauf.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>

TSchreibEditor::TSchreibEditor(QWidget* parent) : QTextEdit(parent)
{
    setAcceptDrops(false);
    setAcceptRichText(false);
}

void TSchreibEditor::SchreibschutzSetzen(bool schreibgeschuetzt)
{
    setReadOnly(schreibgeschuetzt);
    if (schreibgeschuetzt)
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

QString TSchreibEditor::ZeichenMelden(const QString& zeichen)
{
    QString behalten;
    for (QChar c : zeichen) {
        if (ZeichenGedrueckt)
            ZeichenGedrueckt(c);
        if (!c.isNull())
            behalten += c;
    }
    return behalten;
}

void TSchreibEditor::keyPressEvent(QKeyEvent* e)
{
    // Paste keys never reach the editor's own paste.
    if (e->matches(QKeySequence::Paste)) {
        e->accept();
        return;
    }
    // Without the Tab option a Tab is neither typed nor logged. Qt would type it when no
    // other control can take the focus.
    if ((e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) && tabChangesFocus()
        && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        e->accept();
        return;
    }
    const bool verworfen = TasteRunter && TasteRunter(*e);
    const QString zeichen = ZeichenFuerTaste(e->key(), e->text(), !tabChangesFocus());
    const QString behalten = ZeichenMelden(zeichen);
    if (!verworfen) {
        // A dropped character (the Enter that stops a run) must not be typed.
        if (behalten.size() == zeichen.size())
            QTextEdit::keyPressEvent(e);
        else
            e->accept();
        return;
    }
    e->accept();
    if (isReadOnly())
        return;
    // The key-down was discarded: only the character itself is typed, at the caret.
    QString einfuegen;
    for (QChar c : behalten) {
        if (c == QChar(13))
            einfuegen += QLatin1Char('\n');
        else if (c == QChar(9) || c.category() != QChar::Other_Control)
            einfuegen += c;
    }
    if (!einfuegen.isEmpty())
        textCursor().insertText(einfuegen);
}

void TSchreibEditor::inputMethodEvent(QInputMethodEvent* e)
{
    // Text composed by an input method is typed and logged like keys.
    const QString text = e->commitString();
    const QString behalten = ZeichenMelden(text);
    if (behalten != text) {
        QInputMethodEvent gekuerzt(e->preeditString(), e->attributes());
        gekuerzt.setCommitString(behalten, e->replacementStart(), e->replacementLength());
        QTextEdit::inputMethodEvent(&gekuerzt);
        return;
    }
    QTextEdit::inputMethodEvent(e);
}

bool TSchreibEditor::canInsertFromMimeData(const QMimeData*) const { return false; }

void TSchreibEditor::insertFromMimeData(const QMimeData*) { }
