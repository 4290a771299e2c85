#pragma once
// Byte scrambler: makes stored bytes unreadable at a glance; not a cipher. Adds two offsets
// to a byte, modulo 256, and subtracts them again.
#include <QByteArray>
#include <QtGlobal>

// The offsets are part of the stored formats: a protocol file written with other values
// reads back as garbage. Never change them.
//   protocol-file body: 0x5A and 0xC3
//   settings password:  0x2F and 0xC3 (it shares the second offset with the protocol file)
struct VersatzPaar {
    int Erster;
    int Zweiter;
};
constexpr int GemeinsamerVersatz = 0xC3;
constexpr VersatzPaar ProtokollVersatz{0x5A, GemeinsamerVersatz};
constexpr VersatzPaar PasswortVersatz{0x2F, GemeinsamerVersatz};

// (b + k1 + k2) modulo 256 and (b - k1 - k2) modulo 256.
quint8 ByteVerschluesseln(quint8 b, int k1, int k2);
quint8 ByteEntschluesseln(quint8 b, int k1, int k2);

// Every byte of a block with one pair.
QByteArray BytesVerschluesseln(const QByteArray& daten, VersatzPaar paar);
QByteArray BytesEntschluesseln(const QByteArray& daten, VersatzPaar paar);
