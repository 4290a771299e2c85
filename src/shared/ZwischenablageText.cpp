/*
 * Caches whether the clipboard holds text, refreshed on each clipboard change before Geaendert is
 * emitted, so HatText() never asks the clipboard itself.
 */
#include "ZwischenablageText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

TZwischenablageText::TZwischenablageText(QObject* parent) : QObject(parent)
{
    Pruefen();
    if (QClipboard* ablage = QGuiApplication::clipboard())
        connect(ablage, &QClipboard::dataChanged, this, [this] {
            Pruefen();
            emit Geaendert();
        });
}

void TZwischenablageText::Pruefen()
{
    const QClipboard* ablage = QGuiApplication::clipboard();
    const QMimeData* daten = ablage ? ablage->mimeData() : nullptr;
    // False too when there is no clipboard or it offers no data.
    FHatText = daten && daten->hasText();
}
