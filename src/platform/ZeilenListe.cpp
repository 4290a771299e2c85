#include "platform/ZeilenListe.h"

#include <QKeyEvent>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

namespace {
// The plain-text layout, keeping every block's line count at its line separators plus one, which
// is what the layout itself counts once it lays a block out without wrapping. The base layout
// counts a block it has not laid out as one line, also after it drops all block layouts (on a
// resize or font change); it then signals an update, and this layout, connected first, counts
// again before the editor looks at the size.
class GruppenLayout : public QPlainTextDocumentLayout {
public:
    explicit GruppenLayout(QTextDocument* dokument) : QPlainTextDocumentLayout(dokument)
    {
        connect(this, &QAbstractTextDocumentLayout::update, this, [this] {
            if (!FZaehlt && document()->lineCount() != FZeilen)
                Zaehlen(document()->firstBlock());
        });
    }

    // Makes a change of the document, which returns the first block it changed, and counts the
    // lines from there on, once: not also on the updates the change signals on its way.
    template <typename Aenderung> void Aendern(Aenderung aenderung)
    {
        FZaehlt = true;
        const QTextBlock ab = aenderung();
        FZaehlt = false;
        Zaehlen(ab);
    }

    // Counts the lines of the block and all that follow it.
    void Zaehlen(QTextBlock block)
    {
        FZaehlt = true;
        const int vorher = document()->lineCount();
        for (; block.isValid(); block = block.next())
            if (block.isVisible())
                block.setLineCount(int(block.text().count(QChar::LineSeparator)) + 1);
        FZeilen = document()->lineCount();
        if (FZeilen != vorher)
            emit documentSizeChanged(documentSize());
        FZaehlt = false;
    }

private:
    int FZeilen = 0; // the document's line count as last counted here
    bool FZaehlt = false;
};

GruppenLayout* Layout(const QPlainTextEdit* editor)
{
    return static_cast<GruppenLayout*>(editor->document()->documentLayout());
}
} // namespace

TZeilenListe::TZeilenListe(QPlainTextEdit* editor) : QObject(editor), FEditor(editor), FTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("ZeilenListe"));
    editor->document()->setDocumentLayout(new GruppenLayout(editor->document()));
    // A read-only list keeps no undo steps, not even for the portions inserted after the first.
    editor->document()->setUndoRedoEnabled(false);
    FTimer->setSingleShot(true);
    FTimer->setInterval(0);
    connect(FTimer, &QTimer::timeout, this, &TZeilenListe::PortionFuellen);
    editor->installEventFilter(this);
}

bool TZeilenListe::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        if (taste->key() == Qt::Key_End && (taste->modifiers() & Qt::ControlModifier))
            Vervollstaendigen();
    }
    return QObject::eventFilter(objekt, ereignis);
}

QString TZeilenListe::PortionText(const QStringList& zeilen, qsizetype von, qsizetype bis, Gruppe& gruppe)
{
    qsizetype laenge = 0;
    for (qsizetype i = von; i < bis; ++i)
        laenge += zeilen.at(i).size() + 1;
    QString text;
    text.reserve(laenge);
    for (qsizetype i = von; i < bis; ++i) {
        const qsizetype zeichen = zeilen.at(i).size();
        if (i == 0) {
            gruppe = {1, zeichen};
        } else if (gruppe.Zeilen >= GruppenZeilen || gruppe.Zeichen + zeichen > GruppenZeichen) {
            text += QLatin1Char('\n');
            gruppe = {1, zeichen};
        } else {
            text += QChar(QChar::LineSeparator);
            ++gruppe.Zeilen;
            gruppe.Zeichen += zeichen;
        }
        text += zeilen.at(i);
    }
    return text;
}

void TZeilenListe::Setzen(const QStringList& zeilen)
{
    FTimer->stop();
    FZeilen = zeilen;
    FGefuellt = 0;
    PortionFuellen();
}

void TZeilenListe::PortionFuellen()
{
    const qsizetype bis = std::min(FGefuellt + PortionZeilen, FZeilen.size());
    const QString text = PortionText(FZeilen, FGefuellt, bis, FGruppe);
    QTextDocument* dokument = FEditor->document();
    Layout(FEditor)->Aendern([&] {
        if (FGefuellt == 0) {
            FEditor->setPlainText(text);
            return dokument->firstBlock();
        }
        // Appended behind the caret's back: a caret at the end moves along, any other stays.
        const QTextBlock bisherLetzter = dokument->lastBlock();
        QTextCursor c(dokument);
        c.movePosition(QTextCursor::End);
        c.insertText(text);
        return bisherLetzter;
    });
    FGefuellt = bis;
    if (FGefuellt < FZeilen.size()) {
        FTimer->start();
        return;
    }
    // All lines are in the document; the copy is not needed any more.
    FZeilen.clear();
    FGefuellt = 0;
    emit Gefuellt();
}

void TZeilenListe::Vervollstaendigen()
{
    while (FTimer->isActive()) {
        FTimer->stop();
        PortionFuellen();
    }
}

bool TZeilenListe::Vollstaendig() const { return !FTimer->isActive(); }
