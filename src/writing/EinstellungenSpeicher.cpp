#include "writing/EinstellungenSpeicher.h"

#include "shared/Formatieren.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <cstdio>
#include <variant>

namespace {

// A value of the file and the field it belongs to. B: a number holding 0 or 1; N: a 32-bit
// number; S: a text.
using Feld =
    std::variant<QString TEinstellungen::*, bool TEinstellungen::*, int TEinstellungen::*, quint32 TEinstellungen::*>;
struct Eintrag {
    const char* Name;
    Feld Ziel;
};

// In the order in which the values are read: the font before the colour index, whose setting
// applies colour and font together.
const Eintrag Eintraege[] = {
    {"Pw", &TEinstellungen::PasswortHash},
    {"FilePath", &TEinstellungen::FilePath},
    {"Korrektur", &TEinstellungen::Korrektur},
    {"PwSicherung", &TEinstellungen::PwSicherung},
    {"Sounds", &TEinstellungen::Sounds},
    {"Tabulator", &TEinstellungen::Tabulator},
    {"Zeitintervall", &TEinstellungen::Zeitintervall},
    {"MaxEingabeNum", &TEinstellungen::MaxEingabeNum},
    {"BlockMaxEingabeNum", &TEinstellungen::BlockMaxEingabeNum},
    {"NettoUnter", &TEinstellungen::NettoUnter},
    {"F1Zeichenabzug", &TEinstellungen::F1Zeichenabzug},
    {"F2Zeichenabzug", &TEinstellungen::F2Zeichenabzug},
    {"F3Zeichenabzug", &TEinstellungen::F3Zeichenabzug},
    {"FpOber", &TEinstellungen::FpOber},
    {"FontName", &TEinstellungen::FontName},
    {"FontSize", &TEinstellungen::FontSize},
    {"FontColor", &TEinstellungen::FontColor},
    {"FontCharSet", &TEinstellungen::FontCharSet},
    {"FontStyle", &TEinstellungen::FontStyle},
    {"HintColor", &TEinstellungen::HintColor},
};

// A stored number: any whole number that fits 32 bits, signed or not (a colour such as
// FF000008 is written unsigned). Anything else is of the wrong type.
std::optional<quint32> ZahlLesen(const QVariant& v)
{
    if (v.typeId() != QMetaType::QString)
        return std::nullopt;
    bool ok = false;
    const qint64 n = v.toString().trimmed().toLongLong(&ok);
    if (!ok || n < qint64(INT32_MIN) || n > qint64(UINT32_MAX))
        return std::nullopt;
    return quint32(n);
}

// Reads one value into its field; false when the stored value has the wrong type.
bool WertLesen(const QVariant& v, TEinstellungen& e, const Feld& ziel)
{
    if (auto text = std::get_if<QString TEinstellungen::*>(&ziel)) {
        if (v.typeId() != QMetaType::QString)
            return false;
        e.*(*text) = v.toString();
        return true;
    }
    const std::optional<quint32> n = ZahlLesen(v);
    if (!n)
        return false;
    if (auto schalter = std::get_if<bool TEinstellungen::*>(&ziel))
        e.*(*schalter) = *n != 0;
    else if (auto zahl = std::get_if<int TEinstellungen::*>(&ziel))
        e.*(*zahl) = qint32(*n);
    else
        e.*std::get<quint32 TEinstellungen::*>(ziel) = *n;
    return true;
}

QVariant WertFuerDatei(const TEinstellungen& e, const Feld& ziel)
{
    return std::visit(
        [&](auto feld) -> QVariant {
            const auto& wert = e.*feld;
            if constexpr (std::is_same_v<std::decay_t<decltype(wert)>, QString>)
                return wert;
            else if constexpr (std::is_same_v<std::decay_t<decltype(wert)>, bool>)
                return QString::number(wert ? 1 : 0);
            else
                return QString::number(wert);
        },
        ziel);
}

} // namespace

QString EinstellungenDateiPfad()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Brevantolin/Brevantolin.ini");
}

QString FalscherDatentypMeldung(const QString& wertName)
{
    return Formatieren::Format(QStringLiteral("Ungültiger Datentyp für '%s'"), {wertName});
}

EinstellungenGelesen EinstellungenLesen(const QString& dateiPfad)
{
    EinstellungenGelesen ergebnis;
    if (!QFileInfo(dateiPfad).isFile())
        return ergebnis;
    const QSettings datei(dateiPfad, QSettings::IniFormat);
    // A file that cannot be parsed counts as missing: the program still starts, and the next
    // save writes a sound file again.
    if (datei.status() != QSettings::NoError)
        return ergebnis;
    for (const Eintrag& eintrag : Eintraege) {
        const QString name = QString::fromLatin1(eintrag.Name);
        if (!datei.contains(name))
            continue;
        if (!WertLesen(datei.value(name), ergebnis.Werte, eintrag.Ziel))
            ergebnis.Fehler << FalscherDatentypMeldung(name);
    }
    if (ergebnis.Werte.FontName.isEmpty())
        ergebnis.Werte.FontName = TEinstellungen().FontName;
    return ergebnis;
}

bool EinstellungenSchreiben(const QString& dateiPfad, const TEinstellungen& werte)
{
    const QFileInfo info(dateiPfad);
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    // Written beside the file and then put in its place: a failed write leaves the old file
    // whole, and a damaged old file (which Qt would refuse to write over) is simply replaced.
    // The new file is created readable by its owner only, as it holds the password's hash.
    QTemporaryFile neu(dateiPfad + QStringLiteral(".XXXXXX"));
    if (!neu.open())
        return false;
    neu.close();
    {
        QSettings datei(neu.fileName(), QSettings::IniFormat);
        for (const Eintrag& eintrag : Eintraege)
            datei.setValue(QString::fromLatin1(eintrag.Name), WertFuerDatei(werte, eintrag.Ziel));
        datei.sync();
        if (datei.status() != QSettings::NoError)
            return false;
    }
    if (!QFile::setPermissions(neu.fileName(), QFile::ReadOwner | QFile::WriteOwner)
        || std::rename(QFile::encodeName(neu.fileName()).constData(), QFile::encodeName(dateiPfad).constData()) != 0)
        return false;
    neu.setAutoRemove(false);
    return true;
}
