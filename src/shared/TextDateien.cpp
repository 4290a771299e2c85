#include "TextDateien.h"

#include "platform/DateiFehler.h"
#include "platform/RegulaereDatei.h"
#include "platform/rtf/Windows1252.h"
#include "shared/DateiFehlerGrund.h"
#include "shared/Formatieren.h"
#include "shared/Notkopien.h"
#include "shared/ResConst.h"
#include "shared/Suchen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScopeGuard>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryFile>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <limits>
#include <optional>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void Fehler(const char* muster, const QString& fileName, const QString& grund)
{
    QString text = Formatieren::Format(QString::fromUtf8(muster), {QDir::toNativeSeparators(fileName)});
    if (!grund.isEmpty())
        text += QLatin1Char('\n') + grund;
    throw DateiFehler(text, fileName);
}

bool BeginntMit(const QByteArray& daten, std::initializer_list<unsigned char> marke)
{
    if (daten.size() < qsizetype(marke.size()))
        return false;
    qsizetype i = 0;
    for (unsigned char b : marke)
        if (static_cast<unsigned char>(daten[i++]) != b)
            return false;
    return true;
}

// The form by the first four bytes alone (a short file as if padded with zeros).
quint8 FormatNachKopf(const QByteArray& daten)
{
    QByteArray kopf = daten.left(4);
    kopf.append(4 - kopf.size(), '\0');
    if (BeginntMit(kopf, {0xEF, 0xBB, 0xBF}))
        return tffUtf8;
    if (BeginntMit(kopf, {0xFF, 0xFE}) || BeginntMit(kopf, {0xFE, 0xFF}) || BeginntMit(kopf, {0x00, 0x00, 0xFE, 0xFF}))
        return tffUnicode;
    if (BeginntMit(kopf, {'{', '\\', 'r'}))
        return tffRtf;
    return tffAnsi;
}

// Every Linux editor saves UTF-8 without a mark. A Windows-1252 text with a byte above 0x7F
// is never valid UTF-8 in practice, so valid UTF-8 with at least one multi-byte sequence is
// read as UTF-8; pure ASCII reads the same either way and stays ANSI.
bool IstUtf8OhneMarke(const QByteArray& daten)
{
    if (std::all_of(daten.begin(), daten.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return false;
    return QByteArrayView(daten).isValidUtf8();
}

// The form of the whole content: the mark decides, and without one the bytes.
quint8 FormatNachInhalt(const QByteArray& daten)
{
    const quint8 format = FormatNachKopf(daten);
    return format == tffAnsi && IstUtf8OhneMarke(daten) ? quint8(tffUtf8) : format;
}

// The text after the mark, or nullopt when a byte does not belong to the encoding: an invalid
// or cut UTF-8 sequence, or a UTF-16 text with an odd byte at its end.
std::optional<QString> Dekodieren(const QByteArray& daten, QStringConverter::Encoding kodierung, qsizetype marke)
{
    const QByteArrayView rest = QByteArrayView(daten).sliced(marke);
    if ((kodierung == QStringConverter::Utf16LE || kodierung == QStringConverter::Utf16BE) && rest.size() % 2 != 0)
        return std::nullopt;
    // The mark is already cut off: a U+FEFF right after it is text and stays. Stateless, so a
    // sequence cut at the end counts as an error instead of being dropped.
    QStringDecoder d(kodierung, QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
    QString text = d.decode(rest);
    if (d.hasError())
        return std::nullopt;
    return text;
}

// Whether the bytes after the 4-byte mark are UTF-32: whole 4-byte units, each a code point
// (at most U+10FFFF, no surrogate). A UTF-16 text that starts with U+0000 also begins
// FF FE 00 00, and is read as UTF-16 unless it happens to pass this test.
bool IstUtf32(const QByteArray& daten, bool bigEndian)
{
    if (daten.size() % 4 != 0)
        return false;
    for (qsizetype i = 4; i < daten.size(); i += 4) {
        const auto b = [&](int k) { return quint32(static_cast<unsigned char>(daten[i + (bigEndian ? k : 3 - k)])); };
        const quint32 wert = b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
        if (wert > 0x10FFFF || (wert >= 0xD800 && wert <= 0xDFFF))
            return false;
    }
    return true;
}

} // namespace

QString OrdnerTeil(const QString& pfad) { return pfad.left(pfad.lastIndexOf(QLatin1Char('/')) + 1); }

QString DateiNamenTeil(const QString& pfad) { return pfad.mid(OrdnerTeil(pfad).size()); }

QString EndungErsetzen(const QString& pfad, const QString& endung)
{
    const QString name = DateiNamenTeil(pfad);
    const qsizetype punkt = name.lastIndexOf(QLatin1Char('.'));
    return OrdnerTeil(pfad) + (punkt < 0 ? name : name.left(punkt)) + endung;
}

quint8 DetectTextFileFormat(const QString& fileName)
{
    QFile f(fileName);
    if (!RegulaereDateiOeffnen(f))
        return tffUnreadable;
    QByteArray daten = f.read(4);
    if (f.error() != QFileDevice::NoError)
        return tffUnreadable;
    // Without a mark only the whole content tells UTF-8 from ANSI, as the loader sees it; a
    // file too large to load keeps the verdict of its first bytes.
    if (FormatNachKopf(daten) == tffAnsi && f.size() <= MaxTextDateiGroesse) {
        daten += f.readAll();
        if (f.error() != QFileDevice::NoError)
            return tffUnreadable;
    }
    return FormatNachInhalt(daten);
}

void LoadTextFileEx(const QString& fileName, quint8& format, QString& text)
{
    // The format is told from the bytes that are loaded, so detection and loading agree
    // even when the file changes in between; every failure leaves it as detection gives it.
    text.clear();
    format = tffUnreadable;
    QFile f(fileName);
    if (!RegulaereDateiOeffnen(f))
        Fehler("Die Datei \"%s\" kann nicht geöffnet werden.", fileName, DateiFehlerGrund(fileName, errno));
    // No exam text comes near this; a larger file would only exhaust the memory.
    if (f.size() > MaxTextDateiGroesse) {
        const QByteArray kopf = f.read(4);
        if (f.error() == QFileDevice::NoError)
            format = FormatNachKopf(kopf);
        Fehler("Die Datei \"%s\" ist zu groß, um als Text geladen zu werden.", fileName, QString());
    }
    errno = 0;
    const QByteArray daten = f.readAll();
    if (f.error() != QFileDevice::NoError)
        Fehler("Die Datei \"%s\" kann nicht gelesen werden.", fileName, DateiFehlerGrund(fileName, errno));
    format = FormatNachInhalt(daten);

    if (format == tffRtf) {
        RtfLeseErgebnis e = RtfLesen(daten);
        if (!e.Fehler.isEmpty())
            Fehler("Die Datei \"%s\" kann nicht gelesen werden.", fileName, e.Fehler);
        // Only the beginning of a cut file was read: loaded, it would pass for the whole text.
        if (e.Unvollstaendig)
            Fehler("Die Datei \"%s\" kann nicht gelesen werden.", fileName,
                   ResConst::DateiGrundText(ResConst::DateiGrund::Unvollstaendig));
        text = std::move(e.Text);
        return;
    }
    std::optional<QString> s;
    if (BeginntMit(daten, {0xEF, 0xBB, 0xBF}))
        s = Dekodieren(daten, QStringConverter::Utf8, 3);
    else if (format == tffUtf8)
        s = Dekodieren(daten, QStringConverter::Utf8, 0);
    // A UTF-32 file is decoded as UTF-32: read as UTF-16 (or as ANSI) every character of it
    // would come out garbled, with a null character after each.
    else if (BeginntMit(daten, {0xFF, 0xFE, 0x00, 0x00}) && IstUtf32(daten, false))
        s = Dekodieren(daten, QStringConverter::Utf32LE, 4);
    else if (BeginntMit(daten, {0x00, 0x00, 0xFE, 0xFF}) && IstUtf32(daten, true))
        s = Dekodieren(daten, QStringConverter::Utf32BE, 4);
    else if (BeginntMit(daten, {0xFF, 0xFE}))
        s = Dekodieren(daten, QStringConverter::Utf16LE, 2);
    else if (BeginntMit(daten, {0xFE, 0xFF}))
        s = Dekodieren(daten, QStringConverter::Utf16BE, 2);
    else
        s = Windows1252::ZuText(daten);
    // Replacement characters in place of what could not be read would silently change the
    // text, and a later save would write them over the original bytes.
    if (!s)
        Fehler("Die Datei \"%s\" kann nicht gelesen werden.", fileName,
               ResConst::DateiGrundText(ResConst::DateiGrund::NichtDekodierbar));
    text = ZeilenMitCrLf(*s);
}

void LoadTextFile(const QString& fileName, QString& text)
{
    quint8 format = tffUnreadable;
    LoadTextFileEx(fileName, format, text);
}

namespace {
const char* const SpeicherMuster = "Die Datei \"%s\" kann nicht gespeichert werden.";

// Writes every byte and flushes them; false on any error, errno then says why. A write that
// fails only when the buffer is flushed (full disk, size limit) counts as well.
bool AllesSchreiben(QFileDevice& f, QByteArrayView daten)
{
    constexpr qsizetype Stueck = qsizetype(1) << 20;
    for (qsizetype pos = 0; pos < daten.size();) {
        const qint64 n = f.write(daten.data() + pos, std::min(Stueck, daten.size() - pos));
        if (n <= 0 || f.error() != QFileDevice::NoError)
            return false;
        pos += n;
    }
    return f.flush() && f.error() == QFileDevice::NoError;
}

// The whole content of the open file, read through the same descriptor that will overwrite
// it, so that what is kept is exactly what gets overwritten.
std::optional<QByteArray> InhaltLesen(int fd)
{
    QByteArray inhalt;
    if (struct stat st{}; ::fstat(fd, &st) == 0)
        inhalt.reserve(qsizetype(st.st_size) + 1);
    for (;;) {
        const qsizetype alt = inhalt.size();
        inhalt.resize(alt + (qsizetype(1) << 20));
        const ssize_t n = ::pread(fd, inhalt.data() + alt, size_t(inhalt.size() - alt), off_t(alt));
        if (n < 0 && errno == EINTR) {
            inhalt.resize(alt);
            continue;
        }
        if (n < 0)
            return std::nullopt;
        inhalt.resize(alt + n);
        if (n == 0)
            return inhalt;
    }
}

// Overwrites the file itself. Its old content goes into an emergency copy first, synced, and
// stays there until the new content is complete and synced: a kill half-way leaves a cut file,
// but the whole old text beside it, named at the next start. Where the copy cannot be made, the
// file is not touched. Truncating first would leave the file cut at the first block that no
// longer fits, so the space beyond the old size is reserved before a byte is overwritten; when
// that fails, the file gets its old size back and nothing else has changed. Only the growth is
// reserved: the old blocks are there already. An error later on (a hole of a sparse file on a
// full disk, a failing disk) puts the overwritten bytes back; only where that fails too does
// the copy stay, and the error names it.
void AnOrtUndStelleSchreiben(const QString& fileName, QByteArrayView daten)
{
    const auto fehler = [&](int nummer, const QString& dazu = QString()) {
        QString grund = DateiFehlerGrund(fileName, nummer);
        if (!dazu.isEmpty())
            grund += (grund.isEmpty() ? QString() : QStringLiteral("\n")) + dazu;
        Fehler(SpeicherMuster, fileName, grund);
    };
    // Read and write: the old content is read through the same descriptor. A file the user may
    // write but not read cannot be kept, and is therefore not overwritten.
    const int fd = ::open(QFile::encodeName(fileName).constData(), O_RDWR | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        fehler(errno);
    const auto schliessen = qScopeGuard([fd] { ::close(fd); });
    const std::optional<QByteArray> alt = InhaltLesen(fd);
    if (!alt)
        fehler(errno);
    QString kopieFehler;
    const QString kopie = Notkopien::Anlegen(fileName, *alt, &kopieFehler);
    if (kopie.isEmpty()) {
        QString grund = Formatieren::Format(ResConst::AlterInhaltText(ResConst::AlterInhalt::NichtGesichert),
                                            {QDir::toNativeSeparators(Notkopien::Ordner())});
        if (!kopieFehler.isEmpty())
            grund += QLatin1Char('\n') + kopieFehler;
        Fehler(SpeicherMuster, fileName, grund);
    }
    if (daten.size() > alt->size()) {
        if (const int nummer = ::posix_fallocate(fd, alt->size(), daten.size() - alt->size()); nummer != 0) {
            [[maybe_unused]] const int zurueck = ::ftruncate(fd, alt->size());
            Notkopien::Entfernen(kopie);
            fehler(nummer);
        }
    }
    qsizetype geschrieben = 0;
    bool ok = VonVornSchreiben(fd, daten, &geschrieben);
    const bool gekuerzt = ok && daten.size() < alt->size();
    if (gekuerzt)
        ok = ::ftruncate(fd, daten.size()) == 0;
    if (ok && ::fsync(fd) == 0) {
        Notkopien::Entfernen(kopie);
        return;
    }
    const int nummer = errno;
    // What was overwritten (all of it once the file was cut shorter) goes back from the copy
    // in memory, and the file gets its old size again.
    const qsizetype zurueck = gekuerzt ? alt->size() : std::min(geschrieben, alt->size());
    qsizetype zurueckGeschrieben = 0;
    if (VonVornSchreiben(fd, QByteArrayView(*alt).first(zurueck), &zurueckGeschrieben)
        && ::ftruncate(fd, alt->size()) == 0 && ::fsync(fd) == 0) {
        Notkopien::Entfernen(kopie);
        fehler(nummer);
    }
    fehler(nummer, Formatieren::Format(ResConst::AlterInhaltText(ResConst::AlterInhalt::Gesichert),
                                       {QDir::toNativeSeparators(kopie)}));
}
} // namespace

bool VonVornSchreiben(int fd, QByteArrayView daten, qsizetype* geschrieben)
{
    constexpr qsizetype Stueck = qsizetype(1) << 20;
    for (*geschrieben = 0; *geschrieben < daten.size();) {
        const ssize_t n = ::pwrite(fd, daten.data() + *geschrieben,
                                   size_t(std::min(Stueck, daten.size() - *geschrieben)), off_t(*geschrieben));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        *geschrieben += n;
    }
    return true;
}

void DateiGroessenGrenzeAlsFehler() { std::signal(SIGXFSZ, SIG_IGN); }

void DateiSicherSchreiben(const QString& fileName, QByteArrayView daten, bool nurFuerBesitzer)
{
    // Also here, for every caller: a save past the limit must fail, never end the program.
    DateiGroessenGrenzeAlsFehler();
    // A file the user made read-only is not replaced, although its folder would allow it. The
    // superuser may write every file, so for him the missing write permissions count.
    const QByteArray name = QFile::encodeName(fileName);
    struct stat st { };
    const bool vorhanden = ::stat(name.constData(), &st) == 0 && S_ISREG(st.st_mode);
    if (vorhanden) {
        if (::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) != 0)
            Fehler(SpeicherMuster, fileName, DateiFehlerGrund(fileName, errno));
        if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            Fehler(SpeicherMuster, fileName, DateiFehlerGrund(fileName, EACCES));
    }
    // QSaveFile follows a symbolic link and replaces its target. Where the folder cannot take
    // the temporary file, the file is overwritten in place instead: otherwise a file the user
    // may write could not be saved at all. QSaveFile's own fallback for this would truncate it
    // first.
    QSaveFile f(fileName);
    errno = 0;
    if (!f.open(QIODevice::WriteOnly)) {
        if (errno != EACCES || !vorhanden)
            Fehler(SpeicherMuster, fileName, DateiFehlerGrund(fileName, errno));
        AnOrtUndStelleSchreiben(fileName, daten);
        return;
    }
    // Only where the file is ours can its permissions be set; a file written in place keeps
    // those its owner gave it.
    if (nurFuerBesitzer)
        (void)::fchmod(f.handle(), S_IRUSR | S_IWUSR);
    // QSaveFile::commit() alone is not enough: a write that fails only when the buffer is
    // flushed leaves the error unnoticed and the cut file renamed over the old one. On any
    // error the temporary file is dropped and the old file is never touched.
    if (!AllesSchreiben(f, daten)) {
        const QString grund = DateiFehlerGrund(fileName, errno);
        f.cancelWriting();
        Fehler(SpeicherMuster, fileName, grund);
    }
    if (!f.commit())
        Fehler(SpeicherMuster, fileName, DateiFehlerGrund(fileName, errno));
}

QByteArray TextDateiInhalt(const QString& text, quint8 format, const RtfSchrift* schrift)
{
    QByteArray daten;
    if (format == tffRtf) {
        daten = TextZuRtf(text, schrift);
    } else {
        const QString zeilen = ZeilenMitCrLf(text);
        if (format == tffUtf8) {
            daten = QByteArray("\xEF\xBB\xBF") + zeilen.toUtf8();
        } else if (format == tffUnicode) {
            QStringEncoder e(QStringConverter::Utf16LE);
            daten = QByteArray("\xFF\xFE") + QByteArray(e.encode(zeilen));
        } else {
            daten = Windows1252::AusText(zeilen);
        }
    }
    return daten;
}

void SaveTextFile(const QString& fileName, const QString& text, quint8 format, const RtfSchrift* schrift)
{
    DateiSicherSchreiben(fileName, TextDateiInhalt(text, format, schrift));
}

quint8 DokumentSpeicherFormat(int filterIndex)
{
    switch (filterIndex) {
    case 1: return tffRtf;
    case 2: return tffAnsi;
    default: return tffUnicode;
    }
}

quint8 KorrekturSpeicherFormat(int filterIndex)
{
    switch (filterIndex) {
    case 1:
    case 3: return tffAnsi;
    case 2: return tffRtf;
    default: return tffUnicode;
    }
}

int TextSuchen(const QString& text, const QString& muster, int start, bool grossKlein, bool ganzesWort, int laenge)
{
    start = std::max(start, 0);
    const qsizetype ende = laenge < 0 ? -1 : qsizetype(start) + laenge;
    return int(TextSuchenAb(NurCr(text), NurCr(muster), start, grossKlein, ganzesWort, ende));
}

QString GetTempDirectory()
{
    QString dir = QDir::tempPath();
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

namespace {
// Only the first three characters of a prefix, and no folder separator: the name stays in
// the folder.
QString Vorsilbe(const QString& prefix)
{
    QString vorsilbe = prefix.left(3);
    vorsilbe.replace(QLatin1Char('/'), QLatin1Char('_'));
    return vorsilbe;
}
// Whether the process runs, under this user or another (EPERM). Its number may have been
// handed on to another process since, but then nothing can tell, and it counts as running. A
// process that has ended but was not yet waited for by its parent (a zombie) owns nothing any
// more; QLockFile takes it for ended as well.
bool ProzessLaeuft(pid_t prozess)
{
    if (::kill(prozess, 0) != 0 && errno == ESRCH)
        return false;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(prozess));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    // "<number> (<name>) <state> ...": the name may hold a ")" of its own.
    const QByteArray zeile = stat.readAll();
    const qsizetype ende = zeile.lastIndexOf(')');
    return ende < 0 || zeile.mid(ende + 2, 1) != "Z";
}
} // namespace

QString MakeTempFileName(const QString& prefix, quint32 unique)
{
    const QString vorsilbe = Vorsilbe(prefix);
    if (unique != 0)
        return GetTempDirectory() + vorsilbe + QString::number(unique & 0xFFFF, 16).toUpper()
               + QLatin1StringView(".TMP");
    // QTemporaryFile creates the file with O_EXCL and mode 0600, so nobody can slip in a
    // file or a link under the chosen name. The process number tells a later start whether
    // the file's owner still runs.
    QTemporaryFile datei(GetTempDirectory() + vorsilbe + QLatin1Char('-') + QString::number(::getpid())
                         + QLatin1StringView("-XXXXXX.TMP"));
    datei.setAutoRemove(false);
    if (!datei.open())
        return QString();
    return datei.fileName();
}

void VerwaisteTempDateienEntfernen(const QString& prefix)
{
    const QDir ordner(GetTempDirectory());
    const QRegularExpression muster(QLatin1Char('^') + QRegularExpression::escape(Vorsilbe(prefix))
                                    + QLatin1StringView("-([1-9][0-9]{0,9})-[A-Za-z0-9]{6}\\.TMP$"));
    for (const QString& name : ordner.entryList({Vorsilbe(prefix) + QLatin1StringView("-*.TMP")}, QDir::Files)) {
        const QRegularExpressionMatch treffer = muster.match(name);
        bool ok = false;
        const qint64 prozess = treffer.hasMatch() ? treffer.captured(1).toLongLong(&ok) : 0;
        if (!ok || prozess > std::numeric_limits<pid_t>::max())
            continue;
        if (ProzessLaeuft(pid_t(prozess)))
            continue;
        // Only a plain file of this user's; a link or another user's file is none of ours.
        const QByteArray pfad = QFile::encodeName(ordner.filePath(name));
        struct stat st { };
        if (::lstat(pfad.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid())
            ::unlink(pfad.constData());
    }
}
