#include "Verschluesseln.h"

// Unsigned arithmetic wraps modulo 2^32, so the low byte is the result modulo 256 for any
// offsets, negative ones included.
quint8 ByteVerschluesseln(quint8 b, int k1, int k2) { return quint8(quint32(b) + quint32(k1) + quint32(k2)); }

quint8 ByteEntschluesseln(quint8 b, int k1, int k2) { return quint8(quint32(b) - quint32(k1) - quint32(k2)); }

QByteArray BytesVerschluesseln(const QByteArray& daten, VersatzPaar paar)
{
    QByteArray aus(daten);
    for (char& c : aus)
        c = char(ByteVerschluesseln(quint8(c), paar.Erster, paar.Zweiter));
    return aus;
}

QByteArray BytesEntschluesseln(const QByteArray& daten, VersatzPaar paar)
{
    QByteArray aus(daten);
    for (char& c : aus)
        c = char(ByteEntschluesseln(quint8(c), paar.Erster, paar.Zweiter));
    return aus;
}
