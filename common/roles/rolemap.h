#pragma once
// What the engines' role maps share: the SQL column of a program's typed
// field for a fill, a field's name under its table's prefix as the lists'
// filters and the reports' items write it, a role's column in a select list,
// and the list of the roles a profile leaves empty that an engine refuses to
// run without.
//
//     common::RoleCheck check;
//     check.need({HERDBOOK_ROLE(p, lines.table), HERDBOOK_ROLE(p, lines.identifier)});
//     if (!check.missing.isEmpty()) ... refuse, naming check.missing

#include "platform/data/tabledef.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <initializer_list>
#include <utility>

namespace common {

// The SQL column of a typed field (`column(GRLA::F::IDG)`).
template<class Record>
QString column(data::FieldRef<Record> field)
{
    return QString::fromLatin1(field.def().column);
}

// A table's dictionary label.
inline QString label(const data::TableDef &table)
{
    return QString::fromLatin1(table.label);
}

// The SQL column of a table's field by its index (a role).
inline QString fieldColumn(const data::TableDef &table, int field)
{
    return QString::fromLatin1(table.fields[field].column);
}

// How a table's prefix stands before a field's name: as the dictionary
// declares it, or upper-cased for the names a window or print writes in
// capitals.
enum class PrefixCase { AsDeclared, Upper };

// A table's prefix and the colon, the start of each of its fields' names in
// a filter ("PRO:").
inline QString filterPrefix(const data::TableDef &table, PrefixCase letters = PrefixCase::AsDeclared)
{
    const QString prefix = QString::fromLatin1(table.prefix);
    return (letters == PrefixCase::Upper ? prefix.toUpper() : prefix) + QLatin1Char(':');
}

// A field as the filter language and the reports' items name it, under its
// table's prefix: "PRO:KNJIGA".
inline QString filterName(const data::TableDef &table, QStringView field,
                          PrefixCase letters = PrefixCase::AsDeclared)
{
    QString name = filterPrefix(table, letters);
    name += field;
    return name;
}

inline QString filterName(const data::TableDef &table, QLatin1StringView field,
                          PrefixCase letters = PrefixCase::AsDeclared)
{
    return filterName(table, QString(field), letters);
}

// The table's field number `field` by its declared name: "VLA:GOVEDA".
inline QString filterName(const data::TableDef &table, int field)
{
    return filterName(table, QLatin1StringView(table.fields[field].name));
}

// The name of a role's field, or empty where the program leaves the role
// empty (a column or condition it does not show).
inline QString roleFilterName(const data::TableDef &table, QStringView field)
{
    return field.isEmpty() ? QString() : filterName(table, field);
}

// A role's column in a select list, under the statement's table alias where
// one is given ("b.IME"); NULL where the program leaves the role empty, so
// the row keeps its shape.
inline QString columnOrNull(QStringView name, QLatin1StringView alias = {})
{
    if (name.isEmpty())
        return QStringLiteral("NULL");
    QString column = alias.isEmpty() ? QString() : QString(alias) + QLatin1Char('.');
    column += name;
    return column;
}

inline QString columnOrNull(const QByteArray &name, QLatin1StringView alias = {})
{
    return columnOrNull(QString::fromLatin1(name), alias);
}

struct RoleCheck
{
    QStringList missing;   // the empty roles' names, in the order asked, each once

    // The roles as names and the profile's members: a map of labels and
    // field names (QString), or of dictionary labels and columns (QByteArray).
    void need(std::initializer_list<std::pair<const char *, const QString *>> roles) { needAll(roles); }
    void need(std::initializer_list<std::pair<const char *, const QByteArray *>> roles) { needAll(roles); }

private:
    template<class Text>
    void needAll(std::initializer_list<std::pair<const char *, const Text *>> roles)
    {
        for (const auto &[name, value] : roles)
            if (value->isEmpty() && !missing.contains(QLatin1StringView(name)))
                missing << QString::fromLatin1(name);
    }
};

} // namespace common

// A role of `profile` by its member's name: HERDBOOK_ROLE(p, lines.table).
#define HERDBOOK_ROLE(profile, member) std::pair<const char *, const QString *>{#member, &(profile).member}
