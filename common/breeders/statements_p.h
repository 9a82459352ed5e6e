#pragma once
// What the breeders' statements share: a conditional count and the tables
// opened once (created when missing) before SQL reads them.

#include "platform/data/error.h"

#include <QtCore/QStringList>

namespace data {
class Session;
}

namespace common::breeders::Internal {

// "SUM(CASE WHEN condition THEN 1 ELSE 0 END)"
QString countWhen(const QString &condition);
data::Result openTables(data::Session &session, const QStringList &labels);
// The work table `label` dropped and made anew, empty.
data::Result remakeTable(data::Session &session, const QString &label);

} // namespace common::breeders::Internal
