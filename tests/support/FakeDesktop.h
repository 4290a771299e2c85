/*
 * Records the desktop requests the program makes, links and program starts, in call order instead
 * of performing them; each call reports success, so the code under test carries on as if the
 * desktop had done it.
 */
#pragma once
// Records what would have gone to the desktop: links opened and programs started.
#include "platform/Desktop.h"

#include <QList>
#include <QUrl>

class FakeDesktop : public IDesktop {
public:
    FakeDesktop() { Plattform::DesktopSetzen(this); }
    ~FakeDesktop() override { Plattform::DesktopSetzen(nullptr); }

    struct Start {
        QString Programm;
        QStringList Argumente;
        QString ArbeitsOrdner;
    };
    QStringList Links;
    QList<Start> Starts;

    bool LinkOeffnen(const QUrl& url) override
    {
        // Stored fully encoded, so a test compares the exact percent-escaped text.
        Links << url.toString(QUrl::FullyEncoded);
        return true;
    }
    bool ProgrammStarten(const QString& programm, const QStringList& argumente, const QString& arbeitsOrdner) override
    {
        Starts.append({programm, argumente, arbeitsOrdner});
        return true;
    }
};
