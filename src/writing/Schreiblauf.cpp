#include "Schreiblauf.h"

#include "platform/Uhr.h"
#include "platform/ZahlenLesen.h"
#include "shared/Formatieren.h"
#include "shared/ResConst.h"
#include "shared/Tastenakkorde.h"

#include <Qt>
#include <algorithm>
#include <utility>

namespace {
constexpr QChar Escape(27);
constexpr QChar Eingabe(13);
} // namespace

void TSchreibLauf::Beginnen(const QDateTime& jetzt)
{
    FBruttoanschlaege = 0;
    FTastenListe.clear();
    FAktEingabeNum = 0;
    FStartDatumZeit = jetzt;
    SetSek(0, FEndSek);
    FStartTick = 0;
    FUhrStartTick = 0;
    FBeginnVonZeit = QTime();
    FHoheHaelfte = QChar();
    ++FSchonGeschrieben;
    FStartS = true;
    FUhrLaeuft = false;
}

TSchreibLauf::ZeichenFolge TSchreibLauf::ZeichenEmpfangen(QChar zeichen, ITickQuelle& uhr)
{
    const bool lief = FUhrLaeuft;
    FUhrLaeuft = FStartS;
    if (FUhrLaeuft && !lief)
        FUhrStartTick = uhr.TickCount();
    if (!FUhrLaeuft || zeichen == Escape)
        return ZeichenFolge::Nichts;
    // A character beyond the 16-bit range (an emoji from an input method) comes as two
    // halves: together they are one key. A half without its partner is no character.
    const QChar hoch = std::exchange(FHoheHaelfte, QChar());
    if (zeichen.isHighSurrogate()) {
        FHoheHaelfte = zeichen;
        return ZeichenFolge::Nichts;
    }
    if (zeichen.isLowSurrogate() && !hoch.isHighSurrogate())
        return ZeichenFolge::Nichts;
    const QChar paar[] = {hoch, zeichen};
    const QString taste = zeichen.isLowSurrogate() ? QString(paar, 2) : QString(zeichen);
    if (FBeginnVonZeit.isNull())
        FBeginnVonZeit = uhr.Jetzt().time();
    // Only the last line is touched: the pending key becomes a pair with this one.
    if (FTastenListe.isEmpty()) {
        FTastenListe.append(taste);
    } else {
        QString& letzte = FTastenListe.last();
        letzte = PaarZeile(letzte, taste, Intervall(uhr.TickCount(), FStartTick));
        FTastenListe.append(taste);
    }
    FStartTick = uhr.TickCount();
    if (zeichen == Eingabe) {
        ++FAktEingabeNum;
        if (FMaxEingabeNum != 0 && FMaxEingabeNum <= FAktEingabeNum)
            return ZeichenFolge::Beenden;
    }
    return ZeichenFolge::Nichts;
}

int TSchreibLauf::UhrStand(ITickQuelle& uhr) const
{
    // 32-bit unsigned difference: a wrap of the tick count still gives the elapsed time.
    const int sekunden = int((uhr.TickCount() - FUhrStartTick) / 1000u);
    return FEndSek == 0 ? sekunden : std::max(FEndSek - sekunden, 0);
}

TSchreibLauf::TickFolge TSchreibLauf::Tick(ITickQuelle& uhr)
{
    if (!FUhrLaeuft)
        return TickFolge::Nichts;
    const int vorher = FAktSek;
    SetSek(0, UhrStand(uhr));
    if (FEndSek == 0)
        return TickFolge::Nichts;
    if (FAktSek == 0)
        return TickFolge::Beenden;
    // One click per second shown, however late or early the tick came.
    if (FAktSek != vorher && FAktSek >= 1 && FAktSek <= 5)
        return TickFolge::Klick;
    return TickFolge::Nichts;
}

void TSchreibLauf::Beenden(ITickQuelle& uhr)
{
    if (FUhrLaeuft)
        SetSek(0, UhrStand(uhr));
    FStartS = false;
    FUhrLaeuft = false;
    FHoheHaelfte = QChar();
    FEndZeit = uhr.Jetzt().time();
    if (!FTastenListe.isEmpty())
        FTastenListe.removeLast();
}

TSchreibLauf::Zustand TSchreibLauf::AktZustand() const
{
    if (!FStartS)
        return Zustand::Leerlauf;
    return FUhrLaeuft ? Zustand::Laeuft : Zustand::Bereit;
}

void TSchreibLauf::SetSek(int index, int wert)
{
    if (index == 0) {
        FAktSek = wert;
        return;
    }
    // No more than the input box can give: a larger stored value would overflow the seconds.
    FEndSek = std::clamp(wert, 0, Formatieren::DreiStellenHoechstwert) * 60;
    FAktSek = FEndSek;
}

void TSchreibLauf::SetMaxEingabeNum(int wert)
{
    FMaxEingabeNum = wert < 1 ? 0 : std::min(wert, Formatieren::DreiStellenHoechstwert);
}

QString TSchreibLauf::PaarZeile(QStringView vorher, QStringView aktuell, std::uint32_t intervall)
{
    QString z;
    z.reserve(16);
    z += QLatin1Char('"');
    z += vorher;
    z += QLatin1Char('-');
    z += aktuell;
    z += QLatin1Char('"');
    z += QLatin1Char(' ');
    z += QString::number(intervall);
    return z;
}

QString ZeichenFuerTaste(int taste, const QString& text, bool tabulator, Qt::KeyboardModifiers umschalter)
{
    if (AltAkkord(umschalter))
        return {};
    const bool strg = umschalter.testFlag(Qt::ControlModifier);
    switch (taste) {
    case Qt::Key_Backspace: return QString(QChar(8));
    case Qt::Key_Return:
    case Qt::Key_Enter: return strg ? QString() : QString(QChar(13));
    case Qt::Key_Tab: return tabulator && !strg ? QString(QChar(9)) : QString();
    case Qt::Key_Escape: return QString(QChar(27));
    case Qt::Key_Delete: return QString();
    default: break;
    }
    return strg ? QString() : ZeichenFuerEingabe(text, false);
}

QString ZeichenFuerEingabe(const QString& text, bool tabulator)
{
    // Control characters in the text (Ctrl+letter, Delete as 127) are no typed characters.
    QString zeichen;
    for (const QChar c : text)
        if (c.category() != QChar::Other_Control || (tabulator && c == QChar(9)))
            zeichen += c;
    return zeichen;
}

QString ZeitAnzeigeText(int sekunden)
{
    return Formatieren::Format(ResConst::Text(65165),
                               {sekunden / 60, QStringLiteral("%1").arg(sekunden % 60, 2, 10, QLatin1Char('0'))});
}
