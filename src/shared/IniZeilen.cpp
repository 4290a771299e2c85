/*
 * Splits an INI file's bytes into lines and picks out section names and keys, as views into the
 * caller's buffer. BegrenztLesen reads a regular file up to HoechstGroesse and reports the step
 * that failed. Einlesen turns each failed step into a thrown DateiFehler, or returns an empty
 * content for a missing file the caller allows.
 */
#include "IniZeilen.h"

#include "platform/DateiFehler.h"
#include "platform/RegulaereDatei.h"
#include "shared/DateiFehlerGrund.h"
#include "shared/Formatieren.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

namespace {

[[noreturn]] void Fehler(const char* muster, const QString& dateiName, const QString& grund)
{
    // The message shows the name with the platform's separators; the exception still carries the
    // name as given.
    QString text = Formatieren::Format(QString::fromUtf8(muster), {QDir::toNativeSeparators(dateiName)});
    if (!grund.isEmpty())
        text += QLatin1Char('\n') + grund;
    throw DateiFehler(text, dateiName);
}

} // namespace

namespace Einstellungsdatei {

QList<Zeile> Zeilen(const QByteArray& inhalt)
{
    QList<Zeile> zeilen;
    qsizetype anfang = 0;
    while (anfang < inhalt.size()) {
        const qsizetype lf = inhalt.indexOf('\n', anfang);
        Zeile z;
        z.Anfang = anfang;
        // "a\r\nb" gives Anfang 0, Ende 1, Naechste 3, then Anfang 3, Ende 4, Naechste 4; a final
        // "\n" adds no empty line.
        z.Naechste = lf < 0 ? inhalt.size() : lf + 1;
        z.Ende = lf < 0 ? inhalt.size() : lf;
        if (z.Ende > z.Anfang && inhalt.at(z.Ende - 1) == '\r')
            --z.Ende;
        zeilen.append(z);
        anfang = z.Naechste;
    }
    return zeilen;
}

QByteArrayView Text(const QByteArray& inhalt, const Zeile& z)
{
    return QByteArrayView(inhalt).sliced(z.Anfang, z.Ende - z.Anfang).trimmed();
}

// The name of a section line ("[Name]"), or nullopt for any other line.
std::optional<QByteArrayView> AbschnittsName(QByteArrayView text)
{
    if (!text.startsWith('['))
        return std::nullopt;
    const qsizetype zu = text.indexOf(']');
    // "[ Abc ]" and "[Abc" both give "Abc".
    return text.sliced(1, (zu < 0 ? text.size() : zu) - 1).trimmed();
}

// The key of a "key=value" line; comment lines and lines without "=" have none.
std::optional<QByteArrayView> SchluesselName(QByteArrayView text)
{
    const qsizetype gleich = text.indexOf('=');
    // A ";" line has no key even when it holds "="; "=x" yields an empty key, not nullopt.
    if (gleich < 0 || text.startsWith(';'))
        return std::nullopt;
    return text.first(gleich).trimmed();
}

BegrenztGelesen BegrenztLesen(const QString& dateiName)
{
    BegrenztGelesen g;
    const auto fehler = [&](LeseSchritt schritt, int nummer) {
        g.Inhalt.clear();
        g.Schritt = schritt;
        g.FehlerNummer = nummer;
        return g;
    };
    QFile f(dateiName);
    if (!RegulaereDateiOeffnen(f))
        return fehler(LeseSchritt::Oeffnen, errno);
    // Cleared so that a failed read reports its own error number.
    errno = 0;
    // One byte past the limit is asked for: a file of exactly HoechstGroesse bytes passes, a
    // longer one shows as too large.
    g.Inhalt = f.read(HoechstGroesse + 1);
    if (g.Inhalt.size() > HoechstGroesse)
        return fehler(LeseSchritt::ZuGross, 0);
    if (f.error() != QFileDevice::NoError)
        return fehler(LeseSchritt::Lesen, errno);
    return g;
}

QByteArray Einlesen(const QString& dateiName, bool fehltErlaubt)
{
    const QFileInfo info(dateiName);
    // A dangling symbolic link is not taken as missing: it goes on to fail at opening.
    if (fehltErlaubt && !info.exists() && !info.isSymLink())
        return QByteArray();
    BegrenztGelesen g = BegrenztLesen(dateiName);
    switch (g.Schritt) {
    case LeseSchritt::Oeffnen:
        // Fehler never returns, so no case falls into the next.
        Fehler("Die Datei \"%s\" kann nicht geöffnet werden.", dateiName, DateiFehlerGrund(dateiName, g.FehlerNummer));
    case LeseSchritt::ZuGross:
        Fehler("Die Datei \"%s\" ist zu groß für eine Einstellungs-Datei.", dateiName, QString());
    case LeseSchritt::Lesen:
        Fehler("Die Datei \"%s\" kann nicht gelesen werden.", dateiName, DateiFehlerGrund(dateiName, g.FehlerNummer));
    case LeseSchritt::Gelesen: break;
    }
    return std::move(g.Inhalt);
}

} // namespace Einstellungsdatei
