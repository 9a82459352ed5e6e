/*
 * Hands the labels to the platform's table check and turns a label it reports into a back-end
 * error.
 */
#include "sqltables.h"

#include "platform/data/opentables.h"

namespace common::extracts {

data::Result openTables(data::Session &session, const QStringList &labels)
{
    return data::checkTableList(session, labels, [](const QString &label) { return data::Error(data::BackEndError, label); });
}

} // namespace common::extracts
