#pragma once
// Small helpers of the reviews' hand-written SQL (not part of the module's API).

#include "platform/data/error.h"
#include "platform/data/exec.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariantMap>

namespace krave::reviews::Internal {

// Statements with named values: data::exec and data::scalar (platform/data/exec.h).
using data::scalar;
inline data::Result run(data::Session &session, const QString &sql, const QVariantMap &values = {}, int *rows = nullptr)
{
    return data::exec(session, sql, values, rows);
}
// Work tables: data::openWorkTable and data::dropWorkTable (platform/data/exec.h).
using data::dropWorkTable;
using data::openWorkTable;

} // namespace krave::reviews::Internal
