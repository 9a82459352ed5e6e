#pragma once
// What the register's statements share: the tables opened (created when
// missing) before the first statement names them, and a failure marked with
// its step.

#include "platform/data/error.h"

#include <QtCore/QStringList>

namespace data { class Session; }

namespace common::birthregister::internal {

// Opens and closes each table named by its label, so that a missing one is made.
data::Result openTables(data::Session &session, const QStringList &labels);

// The failure with `mark` ("#Z ") before the driver's text, its code kept.
data::Result failed(const data::Result &result, const QString &mark);

} // namespace common::birthregister::internal
