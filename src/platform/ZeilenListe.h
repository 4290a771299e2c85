#pragma once
// A read-only plain-text editor that shows a long list of lines (a protocol's key list can have
// millions). With one text block per line, filling the document costs more than linear time, as
// the document keeps its blocks in a balanced tree; so the lines go into the document in groups,
// one block per group with the lines inside joined by line separators, which look, move the caret
// and read to a screen reader line by line exactly like separate lines. The groups keep their
// line counts, so the scroll bar counts lines before a group has ever been laid out. A long list
// is filled in portions from the event loop, so that its window answers input while it fills.
#include <QObject>
#include <QStringList>

class QPlainTextEdit;
class QTimer;

class TZeilenListe : public QObject {
    Q_OBJECT
public:
    // A group ends after GruppenZeilen lines, or before a line that would take it beyond
    // GruppenZeichen characters, so that laying out one group stays cheap also for long lines.
    static constexpr qsizetype GruppenZeilen = 64;
    static constexpr qsizetype GruppenZeichen = 8192;
    static constexpr qsizetype PortionZeilen = 64 * 512;

    // Lives as a child of the editor and gives its document the grouping layout.
    explicit TZeilenListe(QPlainTextEdit* editor);

    // Shows the lines in place of the earlier ones: the first portion at once, the rest from the
    // event loop. A fill still under way is dropped.
    void Setzen(const QStringList& zeilen);
    // Fills the rest at once, for commands that need the whole list.
    void Vervollstaendigen();
    bool Vollstaendig() const;

    // The group the last line so far belongs to.
    struct Gruppe {
        qsizetype Zeilen = 0;
        qsizetype Zeichen = 0;
    };
    // The text of the lines [von, bis) as it goes into the document after the lines before them,
    // whose last group is `gruppe` (updated): a line separator between the lines of a group, a
    // paragraph break before every group but the first of the list.
    static QString PortionText(const QStringList& zeilen, qsizetype von, qsizetype bis, Gruppe& gruppe);

signals:
    void Gefuellt();

protected:
    // Ctrl+End (with or without Shift) fills the rest first, so that it goes to the real end.
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void PortionFuellen();

    QPlainTextEdit* FEditor;
    QTimer* FTimer;
    QStringList FZeilen;
    qsizetype FGefuellt = 0;
    Gruppe FGruppe;
};
