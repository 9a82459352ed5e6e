#pragma once
// Lets GoogleTest print Qt strings readably in failure messages.

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <ostream>

#include "platform/core/decimal.h"
#include "tools/testmain/qstringprinter.h"

namespace core {
inline void PrintTo(const Decimal &value, std::ostream *os)
{
    *os << (value.isValid() ? value.toString().toStdString() : std::string("(invalid)"));
}
} // namespace core

// The bytes as text (the others percent-encoded) and in hex, for files of any code page.
inline void PrintTo(const QByteArray &bytes, std::ostream *os)
{
    *os << '"' << bytes.toPercentEncoding(" ;=[]\"'.,-_:/").toStdString() << "\" (hex "
        << bytes.toHex(' ').toStdString() << ')';
}
