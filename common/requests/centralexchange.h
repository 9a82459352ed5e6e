#pragma once
// A herd-book request meets the central database: the send of its lines under
// a request code, the status read back, and the take-over of the issued
// numbers into the animal register. The statements run on the organisation's
// connection, which reaches the central tables (an attached file on SQLite, a
// schema on PostgreSQL), so the send is one transaction over both: the status
// row, the central lines, the codes and the head are written together or not
// at all.

#include "requestlines.h"

#include <functional>

namespace common::requests {

// "1234-00007-81234-0000001": the organisation's number without trailing
// blanks, the request number in five digits, the day number in five and the
// clock value in seven, each with leading zeros.
QString requestCode(const QString &organisationId, qint32 number, qint32 day, qint32 clock);

// The steps of a send, in order (a hook sees each before it runs).
enum class SendStep {
    StatusRow,     // the status row added when missing
    ClearCodes,    // "#D" the lines' code cleared
    CentralLines,  // "#B" the lines copied into the central table
    CentralCodes,  // "#C" the code set in the rows just copied
    LineCodes,     // "#D" the code set in the lines
    HeadTotals,    // "#E" the head's totals
    StatusDate,    // the status row's date
    Head,          // the head's code, send date, taken-over mark
    Commit,
    ClearCentral,  // the request's earlier central rows removed (sendByNumber)
};

// Told before each step; a failure stops the send there as if that step had failed.
using SendHook = std::function<data::Result(SendStep)>;

struct SendOutcome
{
    enum Status {
        Sent,
        Processed,   // the main organisation has processed the request: nothing sent, nothing said
        Failed,      // rolled back; `message` says why
    };
    Status status = Failed;
    QString code;
    int lines = 0;        // lines sent
    QString message;      // in Serbian what became of the request and what to do (sendFailedText or
                          // sendMayHaveArrivedText), then on a line of its own "Transaction Error - "
                          // with the error code, " # " and the driver's text
};

// What a failed send tells first: nothing of the request reached the central
// database or the request; or, when the connection went while the send
// committed, that it may have arrived and should be looked at.
QString sendFailedText();
QString sendMayHaveArrivedText();

// What the request is sent as: the organisation, the day and the clock of the send.
struct SendContext
{
    QString organisationId;
    qint32 day = 0;
    qint32 clock = 0;
    SendHook hook;
};

SendOutcome sendRequest(data::Session &session, const RequestProfile &profile, qint32 number,
                        const SendContext &context);

// The send under the request's number alone: the status row added when
// missing; unless the main organisation has processed the request, the
// request's earlier central rows removed, the lines of the profile's
// `sendSource` written as its `sendColumns`, the status row's date and the
// head's send date (taken-over mark cleared), in one transaction whose steps
// are StatusRow, ClearCentral, CentralLines, StatusDate, Head and Commit.
SendOutcome sendByNumber(data::Session &session, const RequestProfile &profile, qint32 number,
                         const SendContext &context);
// The animals of the request's lines that the send's source leaves out, in their order.
QStringList linesLeftOut(data::Session &session, const RequestProfile &profile, qint32 number,
                         data::Result *error = nullptr);

// Copies the central status row's processed mark into the head. Answers whether a
// status row was found (a request never sent has none; its head stays as it is).
data::Result checkStatus(data::Session &session, const RequestProfile &profile, const QString &organisationId,
                         qint32 number, bool *found = nullptr);

// Takes the numbers issued under the head's code into the animal register (and
// marks the animals for the extract supplement when asked). `rows` is how many
// animals took a number.
StepResult takeOverNumbers(data::Session &session, const RequestProfile &profile, const QString &organisationId,
                           qint32 number, const QString &code, bool markSupplement);

} // namespace common::requests
