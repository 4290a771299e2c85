/*
 * Pure string helpers behind the window search: ampersand removal and caption-suffix matching over
 * captions in window order.
 */
#include "Fensterhilfen.h"

QString StripAmpersands(const QString& s)
{
    QString r = s;
    r.remove(QLatin1Char('&'));
    return r;
}

bool TitelEndetMit(const QString& caption, const QString& title)
{
    // The caption buffer holds at most 260 characters.
    const QString c = caption.left(260);
    if (c.isEmpty() || title.isEmpty())
        return false;
    // The first occurrence must be the ending one: "A - A" with title "A" finds 0, not 4, and
    // fails.
    const qsizetype erste = c.indexOf(title);
    return erste >= 0 && erste == c.size() - title.size();
}

int FindWindowByTitleSuffix(const QStringList& captions, const QString& title)
{
    for (int i = 1; i < captions.size(); ++i)
        if (TitelEndetMit(captions.at(i), title))
            return i;
    return -1;
}
