/*
 * Prints strings as quoted UTF-8 and byte arrays also as spaced hex, from the global namespace
 * where GoogleTest finds them.
 */
#pragma once
// Readable GoogleTest output for Qt values.

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <ostream>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray &bytes, std::ostream *os)
{
    *os << '"' << bytes.toStdString() << "\" (hex " << bytes.toHex(' ').toStdString() << ')';
}
