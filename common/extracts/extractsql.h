#pragma once
// The extract engines' statements written over roles in place of columns:
// "{animals}" is the animal table's label, "[g.identifier]" the column that is
// the identifier on the alias g, "[g.young|0]" the literal 0 where the profile
// names no such column, "[animals.status]" the bare column. Every name comes
// from the program's ExtractProfile.

#include "extractprofile.h"

#include <QtCore/QHash>
#include <QtCore/QVariantMap>

namespace common::extracts::Internal {

class ExtractSql
{
public:
    explicit ExtractSql(const ExtractProfile &profile);

    // `alias` stands for the rows of `roles` ("animals", "sires", "calvings", "work300",
    // "inseminations", "matings", "owners", "places", "offices", "holdings").
    ExtractSql &alias(const QString &alias, const QString &roles);

    // The statement with every placeholder and role replaced. A role name
    // unknown to the profile is a programmer's error: asserted, and left as
    // it was so that the statement fails.
    QString operator()(const QString &sql) const;

private:
    const ExtractProfile &m_profile;
    QHash<QString, QHash<QString, const QString *>> m_roles;
    QHash<QString, QString> m_aliases;
};

// "COALESCE(g.STATUS, '') <> :x_culled" over the animal on alias `alias`, its value put in
// `values`; "1 = 1" where the profile keeps no culled status.
QString notCulled(const ExtractProfile &profile, QVariantMap &values, const QString &alias = QStringLiteral("g"));

} // namespace common::extracts::Internal
