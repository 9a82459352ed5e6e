#pragma once
// The SQL of an engine written over roles: "$role" stands for the name a
// program's profile gives the role (a table's label, a column), and a
// condition written "[[cond]]" or "[[cond|otherwise]]" stays when every role
// it names is filled, else it gives way to "1 = 1" or to `otherwise`. Only
// names go in this way; values stay bound parameters.

#include <QtCore/QHash>
#include <QtCore/QString>

namespace common {

QString withRoles(const QString &sql, const QHash<QString, QString> &names);

} // namespace common
