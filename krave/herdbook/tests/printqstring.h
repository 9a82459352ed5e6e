#pragma once
// Test failures show texts as texts.

#include <QtCore/QString>

#include <ostream>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
