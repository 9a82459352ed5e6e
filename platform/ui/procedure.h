#pragma once
// What a procedure is started with and what it answers: the request code a
// caller passes (insert, change, delete, select, view), what the caller hands
// over with the call, the response it gets back (completed or cancelled) with
// the value it answers where the two agree on one, and the session the
// procedure works in.

#include <QtCore/QString>

#include <any>
#include <functional>
#include <memory>

class QWidget;

namespace data { class Session; }

namespace ui {

class Frame;

// The request a caller hands to the procedure it calls; the numbers are the
// ones stored and compared by the programs.
enum class RequestCode : int { None = 0, Insert = 1, Change = 2, Delete = 3, Select = 4, View = 6 };

// What a procedure answers when its window ends. None while it still runs.
enum class ResponseCode : int { None = 0, Completed = 1, Cancelled = 2 };

// The five kinds of window procedure; every kind is built from the same objects.
enum class ProcedureKind { ListWindow, Form, PlainWindow, Report, Process };

// How a procedure gets its session when the frame starts it.
enum class SessionUse {
    OwnSession,     // started from the menu: a new session of its own
    CallersSession  // only ever called by another procedure: works in the caller's session
};

// What a caller hands to the procedure it calls by name, with that one call
// and for it alone: the pending query of a list (its text; empty when none or
// blank) and, where the two procedures agree on one, a value of a type of
// their own (the owner and period a card opens with, the choice a view made).
// A procedure started from the menu gets nothing; one it calls in turn gets
// only what it hands on itself.
struct ProcedureHandover
{
    QString query = {};
    std::any value = {};
    // Where the caller wants an answer beside the response (the numbers a
    // dialog confirmed, the year a window was asked for), the place the
    // called procedure puts it; null when the caller wants none.
    std::shared_ptr<std::any> answer = {};

    // The value handed over when it is a T, else null.
    template<class T>
    const T *valueAs() const
    {
        return std::any_cast<T>(&value);
    }
};

// What a called procedure ended with: its response and the value it
// answered, if any (empty when it answered none).
struct ProcedureResult
{
    ResponseCode response = ResponseCode::Cancelled;
    std::any value = {};

    bool completed() const { return response == ResponseCode::Completed; }
    // The answered value when it is a T, else null.
    template<class T>
    const T *valueAs() const
    {
        return std::any_cast<T>(&value);
    }
};

// One start of a procedure: handed to its entry operation.
struct ProcedureCall
{
    QString name;
    RequestCode request = RequestCode::None;
    // The session the procedure works in; shared with the caller when called.
    std::shared_ptr<data::Session> session;
    // The program's frame (its MDI area), or null when there is none (tests, dialogs at start).
    Frame *frame = nullptr;
    // The calling window; null when the frame started the procedure from its menu or toolbar.
    QWidget *caller = nullptr;
    // What the caller handed over; nothing on a start from the frame.
    ProcedureHandover handed = {};

    // Started from the frame: its window opens in the MDI area and the start returns at once.
    // Called by another procedure: its window is modal to the caller and the call returns
    // when it ends, with its response.
    bool startedFromFrame() const { return caller == nullptr && frame != nullptr; }
    // Puts `value` where the caller takes the procedure's answer; nothing when
    // the caller asked for none. The last value put before the procedure ends
    // is its answer.
    void answer(std::any value) const
    {
        if (handed.answer)
            *handed.answer = std::move(value);
    }
};

// Whether a procedure changes the organisation's or the central data. Work
// and temporary tables, window positions and print or export files are no
// such change. A user who may only look at data is refused a procedure that
// writes before it asks or writes anything (the program's rights hook).
enum class DataUse { Reads, Writes };

// The entry operation of a procedure. Returns the response when the procedure
// ran to its end (a call), ResponseCode::None when its window stays open (a start
// from the frame).
using ProcedureEntry = std::function<ResponseCode(const ProcedureCall &call)>;

// A procedure as it registers itself.
struct ProcedureInfo
{
    QString name;
    ProcedureKind kind = ProcedureKind::PlainWindow;
    SessionUse sessionUse = SessionUse::OwnSession;
    ProcedureEntry entry;
    DataUse data = DataUse::Reads;
};

} // namespace ui
