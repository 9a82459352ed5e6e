#pragma once
// What the engines' role maps share: the SQL column of a program's typed
// field for a fill, and the list of the roles a profile leaves empty that an
// engine refuses to run without.
//
//     common::RoleCheck check;
//     check.need({HERDBOOK_ROLE(p, lines.table), HERDBOOK_ROLE(p, lines.identifier)});
//     if (!check.missing.isEmpty()) ... refuse, naming check.missing

#include "platform/data/tabledef.h"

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

struct RoleCheck
{
    QStringList missing;   // the empty roles' names, in the order asked, each once

    void need(std::initializer_list<std::pair<const char *, const QString *>> roles)
    {
        for (const auto &[name, value] : roles)
            if (value->isEmpty() && !missing.contains(QLatin1StringView(name)))
                missing << QString::fromLatin1(name);
    }
};

} // namespace common

// A role of `profile` by its member's name: HERDBOOK_ROLE(p, lines.table).
#define HERDBOOK_ROLE(profile, member) std::pair<const char *, const QString *>{#member, &(profile).member}
