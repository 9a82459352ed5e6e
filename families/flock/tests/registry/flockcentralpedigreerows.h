#pragma once
// The central pedigree table's rows in a flock program's tests: a row's
// fields set by name, the organisations' rows as the tests compare them, and
// a take-over's log read whole.

#include "platform/data/fieldvalue.h"
#include "platform/data/session.h"
#include "platform/data/tests/support/enginetest.h"

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVariant>

#include <gtest/gtest.h>

#include <utility>

namespace flockcentraltest {

// Fields of a record by name, each with its value.
using Fields = QList<std::pair<const char *, QVariant>>;

template<class Record>
void setFields(Record &record, const Fields &fields)
{
    for (const auto &[name, value] : fields)
        ASSERT_TRUE(data::setFieldValue(Record::def(), &record, Record::def().fieldIndex(name), value)) << name;
}

// A row of the central pedigree table Central with `fields`.
template<class Central>
void addCentral(data::Session &session, const Fields &fields)
{
    ASSERT_TRUE(datatest::insertRow<Central>(session, [&](Central &p) { setFields(p, fields); }));
}

// The central rows by organisation and identifier, the columns the tests compare.
inline const QString kCentralRows = QStringLiteral(
    "SELECT ID, IDOOO, IDPKPO, DATUM_SIN, HB, MASA, VUNA, ID_O, TETOVIR_M, DATUM_IZL FROM {POREKLO_O} ORDER BY IDOOO, ID");

// The file at `path` whole, "(none)" when there is none.
inline QByteArray fileOrNone(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

} // namespace flockcentraltest
