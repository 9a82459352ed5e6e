#pragma once
// A request's send that fails at any of its steps, in a cattle program's
// request tests: `send` sends the program's request with the step hook it is
// given, `snapshot` reads the rows a send writes. Each failed step (the
// back end saying "disk full") answers Failed with the transaction's message,
// the failure's text and that nothing was sent, and leaves every row as it was.

#include "common/requests/centralexchange.h"
#include "platform/data/error.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <gtest/gtest.h>

#include <functional>

namespace cattletest {

inline void expectEveryFailedSendStepChangesNothing(
    const std::function<common::requests::SendOutcome(common::requests::SendHook)> &send,
    const std::function<QStringList()> &snapshot)
{
    using namespace Qt::StringLiterals;
    using common::requests::SendOutcome;
    using common::requests::SendStep;
    const QStringList before = snapshot();
    for (SendStep failing : {SendStep::StatusRow, SendStep::ClearCodes, SendStep::CentralLines, SendStep::CentralCodes,
                             SendStep::LineCodes, SendStep::HeadTotals, SendStep::StatusDate, SendStep::Head,
                             SendStep::Commit}) {
        SCOPED_TRACE(int(failing));
        const SendOutcome out = send([failing](SendStep step) -> data::Result {
            if (step == failing)
                return data::Error(data::BackEndError, u"disk full"_s);
            return {};
        });
        EXPECT_EQ(out.status, SendOutcome::Failed);
        EXPECT_EQ(out.message, common::requests::sendFailedText() + u"\nTransaction Error - 90 # disk full"_s);
        EXPECT_EQ(snapshot(), before);
    }
}

} // namespace cattletest
