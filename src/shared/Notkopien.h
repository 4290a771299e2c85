#pragma once
// Emergency copies. When the program is told to end while a text is unsaved, the text is
// written away at once, before anybody is asked anything; before a file is overwritten in place,
// its old content is kept until the new content is complete. Both go into a folder of the
// program's own under the user's data folder, never over an earlier copy. A copy whose text is
// saved, or whose write went through, is removed; one that stays is named at the next start.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace Notkopien {

// What a window hands over for the copy of its unsaved text: the name it saves the text under
// and the bytes of the file, in the form its save writes.
struct Inhalt {
    QString Name;
    QByteArray Bytes;
};

// The folder: "Brevantolin/Notkopien" in the user's data folder ($XDG_DATA_HOME).
QString Ordner();

// Writes the bytes into a new file of the folder (created readable and writable by the user
// only; the folder is created for the user alone) and syncs it before returning, so that a kill
// right afterwards still leaves the whole copy. The name is made from the file-name part of
// vorschlag and the date and time, with a counter where that name is taken: an earlier copy is
// never overwritten. Returns the copy's path, or an empty string when it could not be written
// (nothing is left behind then; *fehler, if given, says why).
QString Anlegen(const QString& vorschlag, QByteArrayView inhalt, QString* fehler = nullptr);

// Removes a copy that Anlegen made; a path outside the folder is left alone.
void Entfernen(const QString& pfad);

// The copies in the folder (full paths, sorted by name); hidden files are not copies.
QStringList Vorhandene();

// The copies that no start has named yet (full paths, sorted by name).
QStringList NichtGemeldete();
// Records the given copies as named, beside those named before; names of copies gone since are
// dropped. The record is a hidden file of the folder, so it is no copy itself.
void AlsGemeldetMerken(const QStringList& pfade);

} // namespace Notkopien
