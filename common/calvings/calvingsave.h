#pragma once
// The one road of every write of a calving: the calving forms of an animal
// and of the register, the register's own edit and the dam's calvings all
// save through CalvingSave. It refuses a calving dated on or before the date
// the calving register is locked to, and a change by a user who does not
// serve the cow's owner; then, in one transaction, it writes the calving row
// (through the caller's table manager) and what follows from it: the cow's
// share set to 100 where she had none, her parity and last calving, the
// inbreeding mark, the calf's register data. All of it or none. The calf's
// young-stock row then takes the calf's ID on its own: a failure there is
// told apart, with the engine's words, and leaves the calving saved.
//
//     common::CalvingSave service(session, program.calvingTables());
//     common::CalvingWrite w{.kind = common::CalvingWriteKind::Insert, ...};
//     w.writeRow = [&] { return relations().insert(); };
//     const common::CalvingSaveResult r = service.save(w, lockDate, user);

#include "calvingtables.h"

#include "platform/data/error.h"

#include <QtCore/QString>

#include <functional>

namespace data { class Session; }

namespace common {

enum class CalvingWriteKind { Insert, Change, Delete };

// How the calf takes its register data from the calving: the calving form of
// an animal writes book, year, number and printed number whatever the calf
// held; the register's calving form gives book, year and number only to a
// calf without a register year and number, and only when the calving has both.
enum class CalfRegisterPolicy { Always, WhenUnregistered };

// Who writes: the logged-in user.
struct CalvingUser
{
    bool administrator = false;
    bool confirmed = false;
    QString assistant;   // the logged-in assistant's code
};

struct CalvingWrite
{
    CalvingWriteKind kind = CalvingWriteKind::Insert;
    qint32 storedDay = 0;        // the calving date as stored (change, delete)
    qint32 day = 0;              // the calving date as it is written
    int ownerAssistant = 0;      // the assistant serving the cow's owner
    // Writes the calving row itself (the caller's table manager); inside the transaction.
    std::function<data::Result()> writeRow;

    // What follows (insert and change only; a form that writes the calving
    // row alone leaves it off).
    bool followUps = true;
    // A delete runs them too (the deleted row's values): the cow's parity
    // only ever grows, so a delete never lowers it.
    bool followUpsOnDelete = false;
    QString cow;
    bool cowShareTo100 = false;  // the cow had no share of her first breed
    int parity = 0;
    QString bull;
    QString cowSire;             // the cow's sire
    QString damSire;             // the sire of the cow's dam
    QString calf;                // the calf's ID
    QString book;                // the calf's register data as the calving holds them
    int year = 0;
    int number = 0;
    QString printed;
    QString calfTattoo;          // the calf's young-stock row, by its tattoo
    CalfRegisterPolicy calfRegister = CalfRegisterPolicy::Always;
};

enum class CalvingRefusal { None, Locked, Rights, Failed };

struct CalvingSaveResult
{
    CalvingRefusal refusal = CalvingRefusal::None;
    data::Result result;          // the failure of the transaction
    QString message;              // what to tell the user (refusal, failure), empty when saved
    bool youngStockFailed = false; // saved, but the young-stock row did not take the calf's ID
    data::Result youngStock;       // why the young-stock row did not take it
    bool saved() const { return refusal == CalvingRefusal::None; }
};

class CalvingSave
{
public:
    CalvingSave(data::Session &session, CalvingTables tables);

    // The refusal of a write before anything is shown or written; empty when allowed.
    static QString refusal(const CalvingWrite &write, qint32 lockDay, const CalvingUser &user,
                           CalvingRefusal *kind = nullptr);
    // The register lock refuses a calving dated on or before `lockDay` (0: not locked).
    static bool lockedDay(qint32 day, qint32 lockDay);
    static QString lockedText(qint32 lockDay);
    static QString rightsText();
    static QString youngStockText();
    // A young-stock row that did not take the calf's ID: the text above, that
    // the calving stays saved and what to do, then the engine's words.
    static QString youngStockText(const data::Error &failed);

    CalvingSaveResult save(const CalvingWrite &write, qint32 lockDay, const CalvingUser &user);

    // A row identifier for a new calving, drawn again while a row holds it.
    QString newRowId(qint32 today);

    // Where a row identifier's time of day (hundredths of a second) and drawn
    // number (1 to 999) come from; the clock and the random source unless set.
    struct RowIdSource
    {
        std::function<int()> timeOfDay;
        std::function<int()> drawn;
    };
    void setRowIdSource(RowIdSource source) { m_rowIds = std::move(source); }

    // A step after the row that fails, for the tests of all-or-none.
    void setFailingStep(int step) { m_failingStep = step; }

private:
    data::Result followUps(const CalvingWrite &write);
    data::Result run(const QString &sql, const QVariantMap &params, int step);
    data::Result youngStockTakesCalf(const QString &tattoo, const QString &calf);

    data::Session &m_session;
    CalvingTables m_tables;
    int m_failingStep = 0;
    RowIdSource m_rowIds;
};

} // namespace common
