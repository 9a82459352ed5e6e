#pragma once
// Svinje's registration requests: the female and the male book, twins over
// three tables each (head, owner lines, animal lines). A request's lines are
// filled from the pig register by the engine's set-based fill: a candidate
// has no herd-book and no register number, is not culled, belongs to an
// active owner whose place lies in the request's regional office, is not left
// out of the lists and has a farrowing (sows) or a mating (boars), inside the
// request's period when it asks for one; its line is dated with the earliest.

#include "common/requests/requestlines.h"
#include "common/requests/requestprofile.h"

#include <QtCore/QString>

#include <functional>

namespace data {
class Dialect;
class Session;
} // namespace data

namespace ui { class FormWindow; }

namespace svinje {

enum class RequestSex { Female, Male };

struct RequestTables
{
    QString head, owners, lines;
};

RequestTables requestTables(RequestSex sex);

common::requests::RequestProfile requestProfile(const data::Dialect &d, RequestSex sex);

// What the builder reads of the request just saved.
struct RequestFill
{
    qint32 number = 0;
    int service = 0;          // regional office (SH_SLUZBE)
    bool periodOnly = false;  // SAMOPRVOPRASKINJE
    qint32 from = 0;
    qint32 to = 0;
};

// The lines, the owner lines and the head's counters, in one transaction: a
// failed step leaves nothing.
common::requests::StepResult fillRequest(data::Session &session, RequestSex sex, const RequestFill &fill);

// The head's counters (owner lines and animal lines of the request), and one
// owner line's count when an owner is named. A failure names its step: the
// head's statement by `headMark`, the owner line's by "#B ".
common::requests::StepResult recount(data::Session &session, RequestSex sex, qint32 number,
                                     const QString &owner = QString(), const QString &headMark = QStringLiteral("#A "));

// Every owner line and every animal line of the request, in one transaction.
common::requests::StepResult clearRequest(data::Session &session, RequestSex sex, qint32 number);

// The greatest request number plus one (1 with none); 0 and `error` set when it cannot be read.
qint32 nextRequestNumber(data::Session &session, RequestSex sex, data::Result *error = nullptr);
bool requestNumberTaken(data::Session &session, RequestSex sex, qint32 number);

// Times a save takes the next number again after another workstation took it.
constexpr int kNumberingAttempts = 5;

// Inserts the form's row; a `number` left 0 takes `next` (again, up to
// kNumberingAttempts times, when another workstation took it meanwhile) and is
// 0 again after a failure. A failure is told over the form; false then.
bool insertNumbered(ui::FormWindow &form, qint32 &number, const std::function<qint32(data::Result *)> &next);

// A new row's typed number (0: none typed) that `taken` says another row has
// stops the save: a beep, `takenText`, the focus on Cancel. False then.
bool typedNumberFree(ui::FormWindow &form, qint32 number, const std::function<bool(qint32)> &taken,
                     const QString &takenText);

} // namespace svinje
