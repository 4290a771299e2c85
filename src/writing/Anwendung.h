#pragma once
// The application title: every caption of the writing window ends with it, and a second
// start of the program looks for a window by it.
#include <QString>

inline const QString AnwendungsTitel = QStringLiteral("Brevantolin V1.31");
