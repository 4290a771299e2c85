#pragma once
// Reading and writing fixture files whole.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

// The whole file; empty when it cannot be read.
inline QByteArray DateiInhalt(const QString& name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes the bytes as the whole file; a fixture that cannot be written ends the test program.
inline QString DateiSchreiben(const QString& name, const QByteArray& daten)
{
    QFile f(name);
    if (!f.open(QIODevice::WriteOnly) || f.write(daten) != daten.size())
        qFatal("cannot write fixture %s", qPrintable(name));
    return name;
}
