#pragma once
// Every page a report lays out in a test program is looked at for items drawn
// past the margins its print declares: the report engine says each such item
// on its margin category, which is off in the programs and turned on here,
// and the test that laid the page out fails with it.
#include "platform/report/pagecheck.h"

#include <QtCore/QLoggingCategory>
#include <QtCore/QString>

#include <gtest/gtest.h>

namespace herdbooktest {

// True when the message was the engine's word of a page past its margins
// (then it is a failure of the test that laid the page out).
inline bool failPageOutsideItsMargins(const QMessageLogContext &context, const QString &message)
{
    if (!context.category || qstrcmp(context.category, report::kMarginCategory) != 0)
        return false;
    ADD_FAILURE() << "A page is drawn past its margins: " << message.toStdString();
    return true;
}

inline void checkEveryPageAgainstItsMargins()
{
    QLoggingCategory::setFilterRules(QStringLiteral("%1.warning=true").arg(QLatin1String(report::kMarginCategory)));
}

} // namespace herdbooktest
