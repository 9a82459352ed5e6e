#pragma once
// How GoogleTest prints a QString in a failed assertion: the text in quotes.
// One definition for every test that wants it, so that two tests' sources
// compiled in one batch do not each define it.

#include <QtCore/QString>

#include <ostream>

inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }
