#pragma once
// The settings password is kept only as a salted hash (PBKDF2 with SHA-256), never in the
// clear or merely scrambled. The stored form names its iteration count and salt, so a later
// build may raise the count and still check older values:
//   "pbkdf2-sha256:<iterations>:<salt in hex>:<key in hex>"
#include <QString>

constexpr int PasswortIterationen = 200000;

// A fresh random salt every time: two hashes of one password differ.
QString PasswortHashen(const QString& passwort, int iterationen = PasswortIterationen);

// True when the entry is exactly the password the stored value was made from (case, blanks
// and length included). A stored value that is empty or not of the form above matches nothing.
bool PasswortPruefen(const QString& eingabe, const QString& gespeichert);

// True when the stored value is of the form above.
bool IstPasswortHash(const QString& gespeichert);

// A new password as it is kept: blanks and control characters removed at both ends.
QString PasswortTrimmen(const QString& passwort);
