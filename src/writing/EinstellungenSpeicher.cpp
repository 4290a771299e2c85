#include "writing/EinstellungenSpeicher.h"

#include "platform/DateiFehler.h"
#include "platform/ZahlenLesen.h"
#include "shared/DateiFehlerGrund.h"
#include "shared/Formatieren.h"
#include "shared/IniZeilen.h"
#include "shared/ResConst.h"
#include "shared/TextDateien.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>
#include <QStringDecoder>
#include <cerrno>
#include <optional>
#include <sys/stat.h>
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

// In the order in which the values are written.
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
    {"HintColor", &TEinstellungen::HintColor},
    {"FontName", &TEinstellungen::FontName},
    {"FontSize", &TEinstellungen::FontSize},
    {"FontColor", &TEinstellungen::FontColor},
    {"FontCharSet", &TEinstellungen::FontCharSet},
    {"FontStyle", &TEinstellungen::FontStyle},
};

// --- values in the file's notation, which is the one Qt's INI settings used before, so that
// the files written then read the same ---

using Formatieren::HexZiffer;

// A piece of a value in UTF-8. QString::fromUtf8 drops a byte-order mark at the start of what
// it decodes, which here may be the start of a font or folder name, or the piece after an
// escape.
QString Utf8Text(QByteArrayView roh)
{
    QStringDecoder utf8(QStringConverter::Utf8,
                        QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
    return utf8.decode(roh);
}

// A stored text: blanks around it dropped unless quoted, quotes removed, backslash escapes
// decoded ("\n", "\x1f", "\101"), an unquoted ";" starting a comment. nullopt for what is no
// single text: a list (an unquoted ","), or a typed value such as "@ByteArray(...)".
std::optional<QString> TextWert(QByteArrayView roh)
{
    QString text;
    qsizetype i = 0;
    qsizetype schuetzen = 0; // blanks up to here came from quotes or escapes and stay
    bool inAnfuehrung = false;
    bool angefuehrt = false;
    const auto blanksUeberspringen = [&] {
        while (i < roh.size() && (roh[i] == ' ' || roh[i] == '\t'))
            ++i;
        schuetzen = text.size();
    };
    blanksUeberspringen();
    while (i < roh.size()) {
        const char c = roh[i];
        if (c == '\\') {
            if (++i >= roh.size())
                break;
            const char e = roh[i++];
            static const char Kurz[] = "a\ab\bf\fn\nr\rt\tv\v\"\"?\?''\\\\";
            const char* kurz = nullptr;
            for (const char* k = Kurz; *k; k += 2)
                if (*k == e)
                    kurz = k;
            if (kurz) {
                text += QLatin1Char(kurz[1]);
            } else if (e == 'x' || (e >= '0' && e <= '7')) {
                const int basis = e == 'x' ? 16 : 8;
                char16_t wert = e == 'x' ? 0 : char16_t(e - '0');
                int ziffer = 0;
                int ziffern = e == 'x' ? 0 : 1;
                while (i < roh.size() && (ziffer = HexZiffer(roh[i])) >= 0 && ziffer < basis) {
                    wert = char16_t(wert * basis + ziffer);
                    ++ziffern;
                    ++i;
                }
                if (ziffern > 0) // a "\x" without digits stands for nothing
                    text += QChar(wert);
            }
            schuetzen = text.size();
        } else if (c == '"') {
            ++i;
            angefuehrt = true;
            inAnfuehrung = !inAnfuehrung;
            if (!inAnfuehrung)
                blanksUeberspringen();
        } else if (!inAnfuehrung && c == ',') {
            return std::nullopt;
        } else if (!inAnfuehrung && c == ';') {
            break;
        } else {
            qsizetype j = i + 1;
            while (j < roh.size() && roh[j] != '\\' && roh[j] != '"' && roh[j] != ',' && roh[j] != ';')
                ++j;
            text += Utf8Text(roh.sliced(i, j - i));
            i = j;
        }
    }
    if (!angefuehrt)
        while (text.size() > schuetzen && (text.back() == u' ' || text.back() == u'\t'))
            text.chop(1);
    if (text.startsWith(u'@')) {
        if (text.startsWith(u"@@"))
            return text.mid(1);
        if (text.startsWith(u"@String(") && text.endsWith(u')'))
            return text.mid(8).chopped(1);
        for (const char16_t* typ :
             {u"@Invalid(", u"@ByteArray(", u"@Variant(", u"@DateTime(", u"@Rect(", u"@Size(", u"@Point("})
            if (text.startsWith(QStringView(typ)) && text.endsWith(u')'))
                return std::nullopt;
    }
    return text;
}

bool IstHexZiffer(char16_t c) { return c < 0x80 && HexZiffer(char(c)) >= 0; }

// A character that must not stand as it is: one that could end the line for this reader or
// for an editor (control characters, the Unicode line and paragraph separators), and half of
// a surrogate pair, which UTF-8 cannot hold.
bool MussMaskiert(const QString& s, qsizetype i)
{
    const char16_t c = s.at(i).unicode();
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029)
        return true;
    if (QChar::isHighSurrogate(c))
        return i + 1 >= s.size() || !s.at(i + 1).isLowSurrogate();
    return QChar::isLowSurrogate(c) && (i == 0 || !s.at(i - 1).isHighSurrogate());
}

// A text as TextWert reads it back, character for character, always on one line.
QByteArray TextFuerDatei(const QString& wert)
{
    const QString s = wert.startsWith(u'@') ? QLatin1Char('@') + wert : wert;
    QByteArray aus;
    bool anfuehren = false;
    bool hexFolgt = false; // after "\x..", a hex digit would be read as part of the escape
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s.at(i).unicode();
        if (hexFolgt && IstHexZiffer(c)) {
            aus += "\\x" + QByteArray::number(c, 16);
            continue;
        }
        hexFolgt = false;
        switch (c) {
        case u'\t': aus += "\\t"; break;
        case u'\n': aus += "\\n"; break;
        case u'\r': aus += "\\r"; break;
        case u'"': aus += "\\\""; break;
        case u'\\': aus += "\\\\"; break;
        case u';':
        case u',':
        case u'=':
            anfuehren = true;
            aus += char(c);
            break;
        default:
            if (MussMaskiert(s, i)) {
                aus += "\\x" + QByteArray::number(c, 16);
                hexFolgt = true;
            } else if (QChar::isHighSurrogate(c)) {
                aus += s.sliced(i, 2).toUtf8();
                ++i;
            } else {
                aus += QStringView(s).sliced(i, 1).toUtf8();
            }
        }
    }
    if (anfuehren || aus.startsWith(' ') || aus.endsWith(' '))
        return '"' + aus + '"';
    return aus;
}

// A stored number: any whole number that fits 32 bits, signed or not (a colour such as
// FF000008 is written unsigned). Anything else is of the wrong type.
std::optional<quint32> ZahlLesen(const QString& text)
{
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    if (!ok || n < qint64(INT32_MIN) || n > qint64(UINT32_MAX))
        return std::nullopt;
    return quint32(n);
}

// Reads one value into its field; false when the stored value has the wrong type.
bool WertLesen(QByteArrayView roh, TEinstellungen& e, const Feld& ziel)
{
    const std::optional<QString> text = TextWert(roh);
    if (!text)
        return false;
    if (auto textFeld = std::get_if<QString TEinstellungen::*>(&ziel)) {
        e.*(*textFeld) = *text;
        return true;
    }
    const std::optional<quint32> n = ZahlLesen(*text);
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

QByteArray WertFuerDatei(const TEinstellungen& e, const Feld& ziel)
{
    return std::visit(
        [&](auto feld) -> QByteArray {
            const auto& wert = e.*feld;
            if constexpr (std::is_same_v<std::decay_t<decltype(wert)>, QString>)
                return TextFuerDatei(wert);
            else if constexpr (std::is_same_v<std::decay_t<decltype(wert)>, bool>)
                return wert ? "1" : "0";
            else
                return QByteArray::number(wert);
        },
        ziel);
}

// --- the file as a whole ---

struct DateiWerte {
    QHash<QByteArray, QByteArrayView> Werte; // raw value behind "=" by key, section General only
    bool Ganz = true;                        // every line understood
};

bool HatSteuerzeichen(QByteArrayView zeile)
{
    for (char c : zeile)
        if ((uchar(c) < 0x20 && c != '\t') || c == 0x7F)
            return true;
    return false;
}

// The lines of the content: keys before any section and in [General] (in any case) count; of
// a key given twice the last one, as before.
DateiWerte Zerlegen(const QByteArray& inhalt)
{
    namespace E = Einstellungsdatei;
    DateiWerte d;
    d.Ganz = QByteArrayView(inhalt).isValidUtf8();
    bool allgemein = true;
    for (const E::Zeile& z : E::Zeilen(inhalt)) {
        const QByteArrayView text = E::Text(inhalt, z);
        if (text.isEmpty() || text.startsWith(';') || text.startsWith('#'))
            continue;
        if (HatSteuerzeichen(text)) {
            d.Ganz = false;
            continue;
        }
        if (const auto abschnitt = E::AbschnittsName(text)) {
            d.Ganz = d.Ganz && text.contains(']');
            allgemein = abschnitt->compare("General", Qt::CaseInsensitive) == 0;
            continue;
        }
        const auto schluessel = E::SchluesselName(text);
        if (!schluessel) {
            d.Ganz = false;
            continue;
        }
        if (allgemein)
            d.Werte.insert(schluessel->toByteArray(), text.sliced(text.indexOf('=') + 1));
    }
    return d;
}

// A file as it is now: missing (no bytes), read, or there but not readable.
struct DateiStand {
    QByteArray Inhalt;
    std::optional<QString> LeseFehler; // the reason it cannot be read
};

DateiStand DateiLesen(const QString& dateiPfad)
{
    using ResConst::DateiGrund;
    DateiStand d;
    struct stat st { };
    if (::stat(QFile::encodeName(dateiPfad).constData(), &st) != 0) {
        // No file yet (also behind a link, whose target the first save creates). Any other
        // failure leaves the file unknown.
        if (errno != ENOENT && errno != ENOTDIR)
            d.LeseFehler = DateiFehlerGrund(dateiPfad, errno);
        return d;
    }
    // The superuser reads every file, but one without any read permission is kept from him
    // too: its owner shut it.
    if ((st.st_mode & (S_IRUSR | S_IRGRP | S_IROTH)) == 0) {
        d.LeseFehler = ResConst::DateiGrundText(DateiGrund::KeinZugriff);
        return d;
    }
    Einstellungsdatei::BegrenztGelesen g = Einstellungsdatei::BegrenztLesen(dateiPfad);
    switch (g.Schritt) {
    case Einstellungsdatei::LeseSchritt::Oeffnen:
        d.LeseFehler = g.FehlerNummer == 0 ? ResConst::DateiGrundText(DateiGrund::KeineDatei)
                                           : DateiFehlerGrund(dateiPfad, g.FehlerNummer);
        break;
    case Einstellungsdatei::LeseSchritt::ZuGross:
        d.LeseFehler = ResConst::DateiGrundText(DateiGrund::ZuGrossFuerEinstellungen);
        break;
    case Einstellungsdatei::LeseSchritt::Lesen: d.LeseFehler = DateiFehlerGrund(dateiPfad, g.FehlerNummer); break;
    case Einstellungsdatei::LeseSchritt::Gelesen: d.Inhalt = std::move(g.Inhalt); break;
    }
    return d;
}

// Every value the file holds; the others, and all when it is missing or unreadable, take
// their defaults.
EinstellungenGelesen Auswerten(DateiStand datei)
{
    EinstellungenGelesen ergebnis;
    if (datei.LeseFehler) {
        ergebnis.Ueberschreibbar = false;
        ergebnis.LeseFehler = datei.LeseFehler;
        return ergebnis;
    }
    QByteArray& inhalt = datei.Inhalt;
    if (inhalt.startsWith("\xEF\xBB\xBF"))
        inhalt.remove(0, 3);
    const DateiWerte werte = Zerlegen(inhalt);
    ergebnis.Ueberschreibbar = werte.Ganz;
    for (const Eintrag& eintrag : Eintraege) {
        const auto roh = werte.Werte.constFind(QByteArray(eintrag.Name));
        if (roh == werte.Werte.cend())
            continue;
        if (!WertLesen(*roh, ergebnis.Werte, eintrag.Ziel))
            ergebnis.Fehler << FalscherDatentypMeldung(QString::fromLatin1(eintrag.Name));
    }
    if (ergebnis.Werte.FontName.isEmpty())
        ergebnis.Werte.FontName = TEinstellungen().FontName;
    return ergebnis;
}

QString MitGrund(const QString& text, const QString& grund)
{
    return grund.isEmpty() ? text : text + QLatin1Char('\n') + grund;
}

// Keeps the bytes beside the file under the first name of "<file>.beschaedigt",
// "<file>.beschaedigt.2", ... that is free; nothing when one of the taken ones holds the same
// bytes: the same damage is kept once. The error message, or nullopt.
std::optional<QString> KopieSichern(const QString& dateiPfad, const QByteArray& inhalt)
{
    for (int nummer = 1;; ++nummer) {
        const QString kopie = dateiPfad + QStringLiteral(".beschaedigt")
                              + (nummer > 1 ? QLatin1Char('.') + QString::number(nummer) : QString());
        const auto fehler = [&](int fehlerNummer) {
            return MitGrund(Formatieren::Format(
                                ResConst::EinstellungenFehlerText(ResConst::EinstellungenFehler::KopieNichtGesichert),
                                {dateiPfad, kopie}),
                            DateiFehlerGrund(kopie, fehlerNummer));
        };
        const QFileInfo info(kopie);
        if (info.exists() || info.isSymLink()) {
            const DateiStand da = DateiLesen(kopie);
            if (!da.LeseFehler && da.Inhalt == inhalt)
                return std::nullopt;
            continue;
        }
        // Created only when the name is free, a link there included: no earlier copy, and
        // nothing a link points to, is ever written over.
        QFile f(kopie);
        errno = 0;
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            if (errno == EEXIST)
                continue;
            return fehler(errno);
        }
        errno = 0;
        if (f.write(inhalt) != inhalt.size() || !f.flush()) {
            const int fehlerNummer = errno;
            // A cut copy keeps nothing, and it is the program's own. (QFile::remove would
            // refuse after the failed write.)
            f.close();
            QFile::remove(kopie);
            return fehler(fehlerNummer);
        }
        return std::nullopt;
    }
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

EinstellungenGelesen EinstellungenLesen(const QString& dateiPfad) { return Auswerten(DateiLesen(dateiPfad)); }

QByteArray EinstellungenInhalt(const TEinstellungen& werte)
{
    QByteArray inhalt = "[General]\n";
    for (const Eintrag& eintrag : Eintraege)
        inhalt += QByteArray(eintrag.Name) + '=' + WertFuerDatei(werte, eintrag.Ziel) + '\n';
    return inhalt;
}

bool EinstellungenSchreiben(const QString& dateiPfad, const TEinstellungen& werte, QString* fehlerText,
                            const std::optional<QString>& leseFehlerBeimLaden)
{
    const auto fehler = [&](const QString& text) {
        if (fehlerText)
            *fehlerText = text;
        return false;
    };
    const auto unlesbar = [&](const QString& grund) {
        return fehler(
            MitGrund(Formatieren::Format(ResConst::EinstellungenFehlerText(ResConst::EinstellungenFehler::Unlesbar),
                                         {dateiPfad}),
                     grund));
    };
    if (leseFehlerBeimLaden)
        return unlesbar(*leseFehlerBeimLaden);
    // Checked at every save: the file may have been damaged or replaced since it was read.
    const DateiStand jetzt = DateiLesen(dateiPfad);
    if (jetzt.LeseFehler)
        return unlesbar(*jetzt.LeseFehler);
    if (!Auswerten(jetzt).Ueberschreibbar && !jetzt.Inhalt.isEmpty())
        if (const std::optional<QString> kopieFehler = KopieSichern(dateiPfad, jetzt.Inhalt))
            return fehler(*kopieFehler);
    QDir().mkpath(QFileInfo(dateiPfad).absolutePath()); // a failure shows in the save below
    try {
        DateiSicherSchreiben(dateiPfad, EinstellungenInhalt(werte), true);
    } catch (const DateiFehler& e) {
        return fehler(e.Text());
    }
    return true;
}
