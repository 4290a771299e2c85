#include "Notsicherung.h"

#include "correction/Vergleich.h"
#include "platform/Dialoge.h"
#include "protocol/Protokoll.h"
#include "shared/Formatieren.h"
#include "shared/ResConst.h"
#include "writing/Haupt.h"

#include <QDebug>
#include <QDir>
#include <QPointer>

Notsicherung::Notsicherung(TForm1* haupt) : QObject(haupt)
{
    Beobachten(haupt);
    Beobachten(ProtokollForm);
    Beobachten(VergleichForm);
}

Notsicherung::~Notsicherung()
{
    // Ending the normal way, every text was saved or given up by the user's own answer.
    if (FBehalten)
        return;
    for (Quelle& quelle : FQuellen)
        Verwerfen(quelle);
}

template <class Fenster> void Notsicherung::Beobachten(Fenster* fenster)
{
    if (!fenster)
        return;
    const std::size_t nr = FQuellen.size();
    FQuellen.push_back({[f = QPointer<Fenster>(fenster)]() -> std::optional<Notkopien::Inhalt> {
                            return f ? f->NotkopieInhalt() : std::nullopt;
                        },
                        {},
                        {}});
    connect(fenster, &Fenster::NichtMehrGeaendert, this, [this, nr] { Verwerfen(FQuellen[nr]); });
}

void Notsicherung::Verwerfen(Quelle& quelle)
{
    Notkopien::Entfernen(quelle.Pfad);
    quelle.Pfad.clear();
    quelle.Bytes.clear();
}

bool Notsicherung::Sichern()
{
    bool ungespeichert = false;
    for (Quelle& quelle : FQuellen) {
        const std::optional<Notkopien::Inhalt> inhalt = quelle.Inhalt();
        if (!inhalt)
            continue;
        ungespeichert = true;
        if (!quelle.Pfad.isEmpty() && quelle.Bytes == inhalt->Bytes)
            continue;
        QString fehler;
        const QString pfad = Notkopien::Anlegen(inhalt->Name, inhalt->Bytes, &fehler);
        // Nobody may be there to read a box: the questions that follow still offer the save.
        if (pfad.isEmpty()) {
            qWarning().noquote() << fehler;
            continue;
        }
        // The text has changed since its last copy: only the newer one is kept.
        Notkopien::Entfernen(quelle.Pfad);
        quelle.Pfad = pfad;
        quelle.Bytes = inhalt->Bytes;
    }
    return ungespeichert;
}

void Notsicherung::Behalten() { FBehalten = true; }

void NotkopienMelden(QWidget* fenster)
{
    const QStringList neue = Notkopien::NichtGemeldete();
    if (neue.isEmpty())
        return;
    Plattform::Dialoge().Meldung(
        fenster, Formatieren::Format(ResConst::NotkopienMeldung(), {QDir::toNativeSeparators(Notkopien::Ordner())}));
    // Only the copies named: one left while the box was open is named at the next start.
    Notkopien::AlsGemeldetMerken(neue);
}
