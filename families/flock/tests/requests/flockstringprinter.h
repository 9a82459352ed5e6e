#pragma once
// QStrings printed as text in the request tests' failure messages.

#include <QtCore/QString>

#include <ostream>

inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }
