#include "shared/SuchenErsetzen.h"

#include "platform/Befehl.h"
#include "platform/Dialoge.h"
#include "platform/RichEdit.h"
#include "platform/Zeilenumbrueche.h"
#include "shared/Formatieren.h"
#include "shared/ResConst.h"
#include "shared/SuchDialog.h"
#include "shared/Suchen.h"

#include <QAction>
#include <QEvent>
#include <QScopeGuard>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {

void Auswaehlen(QWidget* editor, qsizetype start, qsizetype laenge)
{
    QTextCursor c = RichEdit::Cursor(editor);
    c.setPosition(int(start));
    c.setPosition(int(start + laenge), QTextCursor::KeepAnchor);
    RichEdit::CursorSetzen(editor, c);
}

// Text for the editor's cursor, which reads an LF as a paragraph break.
QString EditorText(const QString& s) { return NurLf(s); }

} // namespace

TSuchenErsetzen::TSuchenErsetzen(const Anbindung& anbindung) : QObject(anbindung.Fenster), FA(anbindung)
{
    bool** felder[] = {&FA.SchonGesuchtS, &FA.SchonErsetztS, &FA.SuchTextGefundenS, &FA.SuchMeldungS, &FA.SuchenS};
    for (int i = 0; i < 5; ++i)
        if (!*felder[i])
            *felder[i] = &FEigeneFelder[i];

    const auto dialog = [this](int tag, const char* name) {
        auto* d = new TSuchDialog(FA.Fenster, tag);
        d->setObjectName(QString::fromLatin1(name));
        connect(d, &TSuchDialog::Suchen, this,
                [this, d] { Befehl::Ausfuehren(FA.Fenster, [&] { DialogSuchenFind(d); }); });
        connect(d, &TSuchDialog::Geschlossen, this, [this] {
            if (FFokusBleibt)
                return;
            // The noted control gets the focus back, and with it its window the activation,
            // so keys go there again whether or not a window manager hands it back.
            if (FA.Fenster->isVisible())
                FA.Fenster->activateWindow();
            if (FA.Zurueck)
                FA.Zurueck();
        });
        // Showing a dialog chooses the mode of the next plain search.
        if (!NurSuchen())
            connect(d, &TSuchDialog::Gezeigt, this, [this, tag] { *FA.SuchenS = tag == 1; });
        return d;
    };
    DialogSuchen = dialog(1, "DialogSuchen");
    if (!NurSuchen()) {
        DialogErsetzen = dialog(2, "DialogErsetzen");
        connect(DialogErsetzen, &TSuchDialog::Ersetzen, this,
                [this] { Befehl::Ausfuehren(FA.Fenster, [&] { DialogErsetzenReplace(); }); });
        if (FA.Ersetzen)
            connect(FA.Ersetzen, &QAction::enabledChanged, this, [this](bool an) {
                if (!an)
                    ErsetzenNichtMehrVerfuegbar();
            });
    }

    const std::pair<QAction*, void (TSuchenErsetzen::*)()> befehle[] = {
        {FA.Suchen, &TSuchenErsetzen::MenuBearbeitenSuchenClick},
        {FA.Weitersuchen, &TSuchenErsetzen::MenuBearbeitenWeitersuchenClick},
        {FA.Ersetzen, &TSuchenErsetzen::MenuBearbeitenErsetzenClick},
        {FA.Weiterersetzen, &TSuchenErsetzen::MenuBearbeitenWeiterersetzenClick},
    };
    for (const auto& [aktion, methode] : befehle)
        if (aktion)
            connect(aktion, &QAction::triggered, this,
                    [this, m = methode] { Befehl::Ausfuehren(FA.Fenster, [&] { (this->*m)(); }); });

    if (FA.EinfuegenGesperrt)
        for (TSuchDialog* d : {DialogSuchen, DialogErsetzen})
            if (d)
                d->EinfuegenSperren(FA.EinfuegenGesperrt);
    FA.Fenster->installEventFilter(this);
}

bool TSuchenErsetzen::eventFilter(QObject* objekt, QEvent* e)
{
    // Only the window's own closing or hiding; a window manager's minimising leaves them.
    if (objekt == FA.Fenster && e->type() == QEvent::Hide && !e->spontaneous())
        for (TSuchDialog* d : {DialogSuchen, DialogErsetzen})
            if (d)
                d->hide();
    return QObject::eventFilter(objekt, e);
}

void TSuchenErsetzen::EinfuegenSperreAbgleichen()
{
    const bool gesperrt = FA.EinfuegenGesperrt && FA.EinfuegenGesperrt();
    if (gesperrt == FEinfuegenGesperrt)
        return;
    FEinfuegenGesperrt = gesperrt;
    for (TSuchDialog* d : {DialogSuchen, DialogErsetzen})
        if (d)
            d->SperreGeaendert(gesperrt);
}

void TSuchenErsetzen::MenuBearbeitenSuchenClick()
{
    if (FA.Merken)
        FA.Merken();
    DialogSuchen->Execute();
}

bool TSuchenErsetzen::Verfuegbar(QAction* item) const
{
    if (NurSuchen())
        return false;
    if (FA.MenuesAktualisieren)
        FA.MenuesAktualisieren();
    return !item || item->isEnabled();
}

void TSuchenErsetzen::ErsetzenNichtMehrVerfuegbar()
{
    // The dialog goes with its command (the run stopped, the template took the focus), and
    // the focus stays where that put it.
    FFokusBleibt = true;
    const auto zurueck = qScopeGuard([this] { FFokusBleibt = false; });
    DialogErsetzen->hide();
}

void TSuchenErsetzen::MenuBearbeitenErsetzenClick()
{
    if (!Verfuegbar(FA.Ersetzen))
        return;
    if (FA.Merken)
        FA.Merken();
    DialogErsetzen->Execute();
}

void TSuchenErsetzen::MenuBearbeitenWeitersuchenClick()
{
    if (!NurSuchen())
        *FA.SuchenS = true;
    DialogSuchenFind(nullptr);
}

void TSuchenErsetzen::MenuBearbeitenWeiterersetzenClick()
{
    // Asked when it acts: the editor is locked at the stop, but a cursor still writes into it.
    if (!Verfuegbar(FA.Weiterersetzen))
        return;
    *FA.SuchenS = false;
    DialogSuchenFind(nullptr, true);
    if (*FA.SuchTextGefundenS)
        AuswahlErsetzen(ErsatzTextUmwandeln(DialogErsetzen->ReplaceText()));
}

void TSuchenErsetzen::DialogSuchenFind(TSuchDialog* sender, bool fuerErsetzen)
{
    // The two dialogs stay alike: the one that searches hands its text and options over.
    if (sender && DialogErsetzen) {
        TSuchDialog* ziel = sender == DialogSuchen ? DialogErsetzen : DialogSuchen;
        ziel->SetFindText(sender->FindText());
        ziel->SetOptions(sender->Options());
    }
    *FA.SchonGesuchtS = true;
    *FA.SuchTextGefundenS = true;
    if (FA.Weitersuchen)
        FA.Weitersuchen->setEnabled(true);

    const SuchDialogOptionen o = DialogSuchen->Options();
    const bool abwaerts = fuerErsetzen || (!NurSuchen() && !*FA.SuchenS) || o.Abwaerts;
    if (sender)
        sender->hide();

    // A replace searches where it replaces, so no replacement lands where no search selected.
    QWidget* editor = fuerErsetzen ? FA.Ziel : (FA.Gesucht ? FA.Gesucht() : nullptr);
    const QTextDocument* dokument = RichEdit::Dokument(editor);
    if (!dokument) {
        *FA.SuchTextGefundenS = false;
        return;
    }
    const QString text = RichEdit::Text(dokument);
    const QTextCursor c = RichEdit::Cursor(editor);
    const int selStart = c.selectionStart();
    const int selLaenge = c.selectionEnd() - c.selectionStart();
    const QString muster = SuchTextUmwandeln(DialogSuchen->FindText(), false);
    const int f = SuchSchritt(text, selStart, selLaenge, muster, {abwaerts, o.GrossKlein, o.GanzesWort});
    if (f < 0) {
        *FA.SuchTextGefundenS = false;
        if (*FA.SuchMeldungS || NurSuchen())
            Plattform::Dialoge().Meldung(
                FA.Fenster,
                ResConst::SuchstringMeldungen[SucheAmTextrandBegonnen(selStart, int(text.size()), abwaerts)]);
        return;
    }
    Auswaehlen(editor, f, muster.size());
}

void TSuchenErsetzen::DialogErsetzenReplace()
{
    // The dialog may still be open when its command has gone: then it changes nothing.
    if (!Verfuegbar(FA.Ersetzen))
        return;
    *FA.SchonErsetztS = true;
    if (FA.Weiterersetzen)
        FA.Weiterersetzen->setEnabled(true);
    DialogSuchenFind(DialogErsetzen, true);
    *FA.SuchMeldungS = false;
    const auto meldungenWieder = qScopeGuard([this] { *FA.SuchMeldungS = true; });
    const QString ersatz = ErsatzTextUmwandeln(DialogErsetzen->ReplaceText());
    const bool alle = DialogErsetzen->Options().AlleErsetzen;
    FAnzahl = 0;
    if (*FA.SuchTextGefundenS) {
        if (alle)
            AlleErsetzen(ersatz);
        else
            AuswahlErsetzen(ersatz);
    }
    if (alle)
        Plattform::Dialoge().Meldung(FA.Fenster, Formatieren::Format(ResConst::Text(65138), {FAnzahl}));
}

void TSuchenErsetzen::AuswahlErsetzen(const QString& ersatz)
{
    FA.Ziel->textCursor().insertText(EditorText(ersatz));
    FA.Ziel->document()->setModified(true);
    FAnzahl = 1;
}

void TSuchenErsetzen::AlleErsetzen(const QString& ersatz)
{
    // All hits from the selected one on, found in one pass over the text and replaced from the
    // last to the first in one edit block, so positions stay valid and the editor redraws once.
    const SuchDialogOptionen o = DialogSuchen->Options();
    const QString muster = SuchTextUmwandeln(DialogSuchen->FindText(), false);
    const QString text = RichEdit::Text(FA.Ziel);
    const QList<qsizetype> positionen = ErsetzenPositionen(text, FA.Ziel->textCursor().selectionStart(), muster, ersatz,
                                                           o.GrossKlein, o.GanzesWort, true);
    const QString einfuegen = EditorText(ersatz);
    QTextCursor c(FA.Ziel->document());
    c.beginEditBlock();
    {
        const auto ende = qScopeGuard([&c] { c.endEditBlock(); });
        for (auto p = positionen.crbegin(); p != positionen.crend(); ++p) {
            c.setPosition(int(*p));
            c.setPosition(int(*p + muster.size()), QTextCursor::KeepAnchor);
            c.insertText(einfuegen);
        }
    }
    FAnzahl = int(positionen.size());
    *FA.SuchTextGefundenS = false; // the loop ends with a search that finds nothing more
    if (FAnzahl > 0) {
        FA.Ziel->document()->setModified(true);
        Auswaehlen(FA.Ziel, CaretNachErsetzungen(positionen, muster.size(), ersatz.size()), 0);
    }
}
