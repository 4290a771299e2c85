/*
 * Stores and checks passwords as PBKDF2-SHA256 hashes in one text of four colon-separated fields:
 * the scheme name, the iteration count, the salt in hex and the derived key in hex. PasswortHashen
 * writes that form with a fresh salt; Zerlegen parses it back and rejects anything malformed or
 * out of range. PasswortPruefen derives a key from the input with the stored salt and count and
 * compares it in full. PasswortTrimmen strips blanks and control characters before hashing.
 */
#include "writing/PasswortHash.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

namespace {
const QString Kennung = QStringLiteral("pbkdf2-sha256");
constexpr int SaltLaenge = 16;
constexpr int SchluesselLaenge = 32;
// Above this a damaged or hostile file could keep the program busy for minutes.
constexpr int HoechsteIterationen = 10000000;

QByteArray Ableiten(const QString& passwort, const QByteArray& salt, int iterationen)
{
    // The password enters as its UTF-8 bytes, and the key always has 32 bytes.
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, passwort.toUtf8(), salt, iterationen,
                                              SchluesselLaenge);
}

struct Teile {
    int Iterationen = 0;
    QByteArray Salt;
    QByteArray Schluessel;
};

std::optional<Teile> Zerlegen(const QString& gespeichert)
{
    // Exactly four fields with the scheme name first; anything else, an empty string included,
    // gives nothing.
    const QStringList t = gespeichert.split(QLatin1Char(':'));
    if (t.size() != 4 || t[0] != Kennung)
        return std::nullopt;
    bool ok = false;
    Teile teile;
    teile.Iterationen = t[1].toInt(&ok);
    teile.Salt = QByteArray::fromHex(t[2].toLatin1());
    teile.Schluessel = QByteArray::fromHex(t[3].toLatin1());
    // The count must lie between 1 and the limit, the salt must not be empty, and the key must
    // decode to 32 bytes.
    if (!ok || teile.Iterationen < 1 || teile.Iterationen > HoechsteIterationen || teile.Salt.isEmpty()
        || teile.Schluessel.size() != SchluesselLaenge)
        return std::nullopt;
    return teile;
}

// Compares without stopping at the first difference.
bool GleichOhneFrueheAntwort(const QByteArray& a, const QByteArray& b)
{
    // Both keys have 32 bytes when called from PasswortPruefen, so this early return does not trip
    // there.
    if (a.size() != b.size())
        return false;
    unsigned char unterschied = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        unterschied |= static_cast<unsigned char>(a[i] ^ b[i]);
    return unterschied == 0;
}
} // namespace

QString PasswortHashen(const QString& passwort, int iterationen)
{
    QByteArray salt(SaltLaenge, Qt::Uninitialized);
    // Four 32-bit words from the system generator fill the 16 bytes, so the same password gives a
    // different text at each call: 32 hex digits of salt and 64 of key.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), SaltLaenge / 4);
    return QStringList{Kennung, QString::number(iterationen), QString::fromLatin1(salt.toHex()),
                       QString::fromLatin1(Ableiten(passwort, salt, iterationen).toHex())}
        .join(QLatin1Char(':'));
}

bool IstPasswortHash(const QString& gespeichert) { return Zerlegen(gespeichert).has_value(); }

bool PasswortPruefen(const QString& eingabe, const QString& gespeichert)
{
    const std::optional<Teile> teile = Zerlegen(gespeichert);
    // A stored text that does not parse matches no input.
    return teile && GleichOhneFrueheAntwort(Ableiten(eingabe, teile->Salt, teile->Iterationen), teile->Schluessel);
}

QString PasswortTrimmen(const QString& passwort)
{
    qsizetype anfang = 0;
    qsizetype ende = passwort.size();
    // Strips characters up to U+0020 (space and control characters) at both ends, so " ab\t"
    // becomes "ab" and an all-blank input becomes empty.
    while (anfang < ende && passwort.at(anfang).unicode() <= 0x20)
        ++anfang;
    while (ende > anfang && passwort.at(ende - 1).unicode() <= 0x20)
        --ende;
    return passwort.mid(anfang, ende - anfang);
}
