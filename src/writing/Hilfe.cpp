/*
 * Builds the texts and the hand-over file of the help menu from the maker's particulars kept in
 * this file. InfoText and the address functions only assemble strings; MailAdresse encodes the
 * title as the mail subject. UebergabeInhalt turns the update hand-over values into five CR LF
 * lines in Windows-1252, or into nothing when a value cannot be written that way.
 * UebergabeFehlerMeldung puts the path that failed into the error text.
 */
#include "writing/Hilfe.h"

#include "platform/rtf/Windows1252.h"
#include "shared/Formatieren.h"

#include <QStringList>
#include <QUrl>

namespace Hilfe {

namespace {
// The maker's particulars. Placeholders until the publisher fills them in.
const QString Organisation = QStringLiteral("Musterverein für Schreibprüfungen e. V.");
const QString Webseite = QStringLiteral("https://www.example.org/brevantolin/");
const QString MailAn = QStringLiteral("info@example.org");
} // namespace

QString InfoText(const QString& titel)
{
    const QStringList zeilen = {
        QStringLiteral("Alle Rechte vorbehalten."),
        QStringLiteral("Weitergabe nur unverändert und mit Zustimmung des Herausgebers."),
        Organisation + QStringLiteral(", 2001-2026"),
        QStringLiteral("Musterinstitut für Berufsbildung"),
        QStringLiteral("Musterstraße 1"),
        QStringLiteral("12345 Musterstadt"),
        QStringLiteral("Telefon: 01234 567890"),
        QStringLiteral("Telefax: 01234 567891"),
        QStringLiteral("E-Mail: ") + MailAn,
        QStringLiteral("Internet: ") + Webseite,
        QStringLiteral("Entwickelt mit C++ und Qt"),
    };
    // The title comes first, then a fixed subtitle, then the maker's lines, each pair joined by CR
    // LF with no break after the last.
    return titel + QStringLiteral("\r\nErmittlung der Zeit zwischen den Tastenanschlägen\r\n")
           + zeilen.join(QStringLiteral("\r\n"));
}

QString HomepageAdresse() { return Webseite; }
QString SpendenAdresse() { return Webseite + QStringLiteral("spenden/"); }

QString MailAdresse(const QString& titel)
{
    QUrl url(QStringLiteral("mailto:") + MailAn);
    // The title is percent-encoded before it becomes the subject, so a space becomes %20 and an
    // ampersand cannot start a second query field.
    url.setQuery(QStringLiteral("subject=") + QString::fromLatin1(QUrl::toPercentEncoding(titel)));
    return url.toString(QUrl::FullyEncoded);
}

QString UebergabeFehlerMeldung(const QString& dateiPfad)
{
    return Formatieren::Format(
        QStringLiteral("Es ist ein Fehler beim Aktualisieren aufgetreten!\r\nDie Datei \"%s\" konnte nicht "
                       "gespeichert werden."),
        {dateiPfad});
}

std::optional<QByteArray> UebergabeInhalt(const UpdateUebergabe& u)
{
    // The path is checked first: a single character outside Windows-1252 yields nothing, since the
    // updater could not find such a path.
    for (const QChar c : u.ProgrammPfad)
        if (Windows1252::Byte(c.unicode()) < 0)
            return std::nullopt;
    const QStringList zeilen = {u.Titel, u.Caption, u.ProgrammPfad, ProduktName,
                                Formatieren::Format(QStringLiteral("%d %s"), {u.SchriftGroesse, u.SchriftName})};
    QByteArray inhalt;
    for (const QString& zeile : zeilen) {
        // The updater reads the file line by line: a line break in a value (a file name may
        // hold one) would shift the program's path to a line of the value's choosing.
        for (const QChar c : zeile)
            if (c.category() == QChar::Other_Control)
                return std::nullopt;
        // Every line, the last included, ends with CR LF.
        inhalt += Windows1252::AusText(zeile) + "\r\n";
    }
    return inhalt;
}

} // namespace Hilfe
