#pragma once
// The names the engine's statements are written over ("$periods", "$pFrom"),
// made from a profile: the tables' labels and the roles' columns.

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QVariantMap>

namespace data {
class Session;
class Result;
}

namespace flock::matingplans {

struct MatingPlanProfile;

namespace Internal {

QHash<QString, QString> planNames(const MatingPlanProfile &profile);
// `sql` over the profile's names.
QString planSql(const MatingPlanProfile &profile, const QString &sql);
// Runs `sql` over the profile's names with the values it names bound.
data::Result planExec(data::Session &session, const MatingPlanProfile &profile, const QString &sql,
                      const QVariantMap &values, int *rows = nullptr);

} // namespace Internal
} // namespace flock::matingplans
