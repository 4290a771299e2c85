// The settings menu of the correction window: ".SET" files, the input boxes of the net limit
// and the deductions, the error-percent dialog and the reset.
#include "correction/Einstellungsdatei.h"
#include "correction/FpAbfragen.h"
#include "correction/Vergleich.h"
#include "platform/Befehl.h"
#include "platform/ZahlEingabe.h"
#include "shared/Anzeige.h"
#include "shared/Formatieren.h"
#include "shared/ResConst.h"
#include "ui_Vergleich.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// The folder "sets" beside the program, with a trailing "/", when it exists; never created.
QString EinstellungsOrdner()
{
    // The path ends in "/" so a file name can be appended directly; a missing folder gives an
    // empty string, so callers pass just the file name or no start path.
    const QString ordner = QCoreApplication::applicationDirPath() + QStringLiteral("/sets/");
    return QDir(ordner).exists() ? ordner : QString();
}

} // namespace

void TVergleichForm::EinstellungenVerbinden()
{
    // The three deduction items share one handler, told apart by the number 1, 2 or 3 it receives.
    const std::pair<QAction*, std::function<void()>> befehle[] = {
        {FUi->MenuEinstLaden, [this] { MenuEinstLadenClick(); }},
        {FUi->MenuEinstSpeichernUnter, [this] { MenuEinstSpeichernUnterClick(); }},
        {FUi->MenuEinstNettoUnter, [this] { MenuEinstNettoUnterClick(); }},
        {FUi->MenuEinstF1Zeichenabzug, [this] { MenuEinstF1ZeichenabzugClick(1); }},
        {FUi->MenuEinstF2Zeichenabzug, [this] { MenuEinstF1ZeichenabzugClick(2); }},
        {FUi->MenuEinstF3Zeichenabzug, [this] { MenuEinstF1ZeichenabzugClick(3); }},
        {FUi->MenuEinstFpOber, [this] { MenuEinstFpOberClick(); }},
        {FUi->menuEinstZuruecksetzen, [this] { menuEinstZuruecksetzenClick(); }},
    };
    // Each handler is copied into its slot because the array ends with this function; running it
    // through Befehl::Ausfuehren turns an exception from loading or saving into an error box.
    for (const auto& [aktion, handler] : befehle)
        connect(aktion, &QAction::triggered, this, [this, h = handler] { Befehl::Ausfuehren(this, h); });
}

void TVergleichForm::MenuEinstLadenClick()
{
    DialogEinstLaden.Titel = ResConst::Text(65064);
    DialogEinstLaden.DateiName = EinstellungsOrdner();
    const auto fokus = FokusMerken(this, MerkActiveControl);
    const std::optional<DateiWahl> wahl = Plattform::Dialoge().Oeffnen(this, DialogEinstLaden);
    // A cancelled dialog changes no setting.
    if (!wahl)
        return;
    // Read completely before anything is set: a file that fails changes nothing.
    const EinstellungsWerte w = Einstellungsdatei::Laden(wahl->DateiName);
    SetNettoanschlagsUntergrenze(w.NettoUnter);
    // Zeichenabzug is read at indices 1 to 3; index 0 is not used here.
    for (int k = 1; k <= 3; ++k)
        SetFehlerZeichenabzug(k, w.Zeichenabzug[k]);
    // Only this value is passed through FpOberAusHundertstel before it is set; the others are set
    // as read.
    SetFehlerprozentObergrenze(Auswertungsgrenzen::FpOberAusHundertstel(w.FpOber));
}

void TVergleichForm::MenuEinstSpeichernUnterClick()
{
    DialogEinstSpeichern.Titel = ResConst::Text(65065);
    // The suggested name lies in the sets folder, or is the bare name when that folder is missing.
    DialogEinstSpeichern.DateiName = EinstellungsOrdner() + QStringLiteral("Einstellungen.SET");
    const auto fokus = FokusMerken(this, MerkActiveControl);
    const std::optional<DateiWahl> wahl = Plattform::Dialoge().SpeichernUnter(this, DialogEinstSpeichern);
    if (!wahl)
        return;
    // The values are taken from FGrenzen as they stand; saving changes nothing in the window.
    Einstellungsdatei::Speichern(wahl->DateiName, Einstellungsdatei::WerteVon(FGrenzen));
}

void TVergleichForm::MenuEinstNettoUnterClick()
{
    // The prompt starts at the current limit; when no value comes back the limit stays unchanged.
    if (const auto wert =
            Plattform::ZahlAbfragen(this, ResConst::Text(65062), ResConst::Text(65063), NettoanschlagsUntergrenze()))
        SetNettoanschlagsUntergrenze(*wert);
}

void TVergleichForm::MenuEinstF1ZeichenabzugClick(int tag)
{
    // The deduction number, 1 to 3, fills the title; the same prompt text serves all three.
    const QString titel = Formatieren::Format(ResConst::Text(65060), {tag});
    if (const auto wert = Plattform::ZahlAbfragen(this, titel, ResConst::Text(65061), GetFehlerZeichenabzug(tag)))
        SetFehlerZeichenabzug(tag, *wert);
}

void TVergleichForm::MenuEinstFpOberClick()
{
    // The dialog lives on the stack and starts at the current limit; only an accepted dialog
    // writes its value back.
    TFehlerprozentAbfragenForm dialog(this);
    dialog.SetFehlerprozentObergrenze(FehlerprozentObergrenze());
    if (Plattform::Dialoge().Modal(dialog) == QDialog::Accepted)
        SetFehlerprozentObergrenze(dialog.FehlerprozentObergrenze());
}

void TVergleichForm::menuEinstZuruecksetzenClick()
{
    // Any answer but Yes leaves every setting as it is.
    if (Plattform::Dialoge().Frage(this, ResConst::Text(65159)) == Antwort::Ja)
        EinstellungenZuruecksetzen();
}

// Sets the same groups that loading sets, from the defaults, without asking; the question belongs
// to the menu handler.
void TVergleichForm::EinstellungenZuruecksetzen()
{
    namespace G = Auswertungsgrenzen;
    SetNettoanschlagsUntergrenze(G::StandardNettoUnter);
    // Unlike a loaded value, the default limit is set without conversion.
    SetFehlerprozentObergrenze(G::StandardFehlerprozentObergrenze);
    for (int k = 1; k <= 3; ++k)
        SetFehlerZeichenabzug(k, G::StandardZeichenabzug[k]);
}
