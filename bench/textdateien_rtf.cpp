// Loading RTF: a 10 MB file may cost at most 12 times a 1 MB one, and reading a file may take
// at most 3 times as long as "unrtf --text" on the same file. Prints the ratios; exits
// non-zero when a limit is broken.
#include "Bestzeit.h"
#include "Kurz.h"
#include "shared/TextDateien.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// An RTF document of about the given size, in the manner of a word processor: tables at the
// head, paragraphs with formatting groups, code-page bytes, \u characters and a picture now
// and then.
QByteArray Dokument(qsizetype groesse)
{
    QByteArray d("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fswiss Arial;}}\r\n"
                 "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;}\r\n"
                 "{\\stylesheet{\\s0 Normal;}{\\s1\\b Heading 1;}}{\\info{\\title Benchmark}}\r\n");
    d.reserve(groesse + 4096);
    QByteArray bild("{\\*\\shppict{\\pict\\pngblip\\picw64\\pich64 ");
    for (int i = 0; i < 2000; ++i)
        bild += "89504e470d0a1a0a"[i % 16];
    bild += "}}";
    for (int n = 0; d.size() < groesse; ++n) {
        d += "{\\pard\\plain\\ql\\f0\\fs24 Absatz " + QByteArray::number(n)
             + ": Die Pr\\'fcfung beginnt p\\'fcnktlich, {\\b fett} und {\\i kursiv}, Gr\\'f6\\'dfe 12 \\u8364? "
               "\\endash  ein Satz mit einem {\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt Verweis}} und Tab\\tab "
               "Ende.\\par}\r\n";
        if (n % 50 == 49)
            d += bild + "\\par\r\n";
    }
    d += "}";
    return d;
}

QString Schreiben(const QTemporaryDir& dir, const QString& name, const QByteArray& daten)
{
    QFile f(dir.filePath(name));
    if (!f.open(QIODevice::WriteOnly) || f.write(daten) != daten.size())
        std::exit(2);
    return f.fileName();
}

double Laden(const QString& datei)
{
    return Bestzeit(Runden(9), true, [&] {
        QString text;
        LoadTextFile(datei, text);
        if (text.isEmpty())
            std::exit(2);
    });
}

} // namespace

int main()
{
    QTemporaryDir dir;
    const QString klein = Schreiben(dir, QStringLiteral("klein.rtf"), Dokument(Menge(1 << 20)));
    const QString gross = Schreiben(dir, QStringLiteral("gross.rtf"), Dokument(Menge(10 << 20)));
    bool gut = true;

    const double tKlein = Laden(klein);
    const double tGross = Laden(gross);
    const double verhaeltnis = tGross / tKlein;
    std::printf("RTF laden: %d KB %.1f ms, %d KB %.1f ms, Verhaeltnis %.2f (hoechstens 12)\n", Menge(1 << 20) >> 10,
                tKlein, Menge(10 << 20) >> 10, tGross, verhaeltnis);
    gut = gut && verhaeltnis <= 12;

    const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
    if (unrtf.isEmpty()) {
        std::printf("unrtf fehlt: Vergleich uebersprungen\n");
    } else {
        const double tUnrtf = Bestzeit(Runden(3), false, [&] {
            QProcess p;
            p.setWorkingDirectory(dir.path());
            p.setStandardOutputFile(QProcess::nullDevice());
            p.start(unrtf, {QStringLiteral("--nopict"), QStringLiteral("--text"), gross});
            if (!p.waitForFinished(600000) || p.exitCode() != 0)
                std::exit(2);
        });
        const double gegenUnrtf = tGross / tUnrtf;
        std::printf("unrtf --text %d KB %.1f ms, unser Leser %.2f mal so lange (hoechstens 3)\n", Menge(10 << 20) >> 10,
                    tUnrtf, gegenUnrtf);
        gut = gut && gegenUnrtf <= 3;
    }
    return Ergebnis(gut);
}
