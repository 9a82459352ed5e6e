#pragma once
// The work on a show's commission record lines that is done with statements:
//
// - take-over: an owner's animals become the lines of an order (living ones,
//   and those culled after the visit; for a supplement optionally only those
//   not yet at a show of the working year), completed from the dam, the sire,
//   the last insemination and calving before the visit. All statements run
//   under one transaction (a savepoint inside the caller's) and touch only the
//   lines they inserted: a failure stores nothing.
// - the holding fill: a line's holding is the holding of its owner with the
//   animal's holding identifier (owner and HID, never HID alone), for a show,
//   an order or a regional organisation's lines.
// - classes and scores taken over from the register for lines that have none.
// - numbering a regional organisation's lines per breed group (by owner, birth
//   date, then identifier) from the given start numbers, with the write-back
//   of number, show date, scores and class into the register; one transaction.
//
// A failed statement comes back with its mark ("A", "Ad", "h", "C1", ...) and
// the message "<code>#<mark> <driver text>".

#include "showprofile.h"

#include "platform/data/error.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>

#include <functional>

namespace data { class Session; }

namespace common::shows {

struct ShowKey
{
    int year = 0;
    int mark = 0;   // 0 the main show, 1 and up supplements
};

struct OrderKey
{
    int year = 0;
    int mark = 0;
    QString owner;
    ShowKey show() const { return {year, mark}; }
};

struct StepResult
{
    data::Result result;
    QString mark;      // of the failed statement
    QString message;   // "<code>#<mark> <text>"; empty on success
    int rows = 0;      // rows written
    bool ok() const { return result.ok(); }
};

enum class TakeOverScope {
    AllAnimals,        // every living animal of the owner and every one culled after the visit
    NotShownThisYear,  // of those, the ones whose last show date lies outside the working year
};

enum class HoldingLines { WithoutHolding, All };

// Whose lines the holding fill works on: a show, narrowed to an owner and/or a
// regional organisation.
struct HoldingScope
{
    ShowKey show;
    QString owner;     // empty: every owner
    int office = -1;   // below 0: every organisation
};

// The last number given to a breed and herd kind of a regional organisation's
// lines (numbering per breed and kind).
struct LastNumber
{
    int office = 0;
    QString breed;
    QString kind;
    int last = 0;
};

// The last numbers of a show's numbering per breed and kind, or the failure
// of their read (`rows` empty then: numbering from them would set every
// number back to 0).
struct LastNumbers
{
    data::Result result;
    QList<LastNumber> rows;
    bool ok() const { return result.ok(); }
};

// The highest serial number a line's column holds.
inline constexpr int kHighestSerialNumber = 32767;

class ShowEngine
{
public:
    // Every call refuses a profile that leaves a role it needs empty.
    ShowEngine(data::Session &session, ShowProfile profile);

    const ShowProfile &profile() const { return m_profile; }

    // Opens (creating when missing) every table the engine reads or writes.
    data::Result open();

    // The owner's animals into lines of the order visited on `visitDay`.
    // `rows` of the result: the lines inserted.
    StepResult takeOver(const OrderKey &order, qint32 visitDay, TakeOverScope scope);

    StepResult fillHoldings(const HoldingScope &scope, HoldingLines lines);

    // The register's class into the order's lines without one (mark "A").
    StepResult takeOverClasses(const OrderKey &order);
    // The register's scores into the order's lines whose score is 0, then the
    // two-score columns into frame and udder still 0 (lines scored
    // for good left alone where the profile says so): six statements
    // (marks "A" to "F"), each run whatever the one before answered; the
    // failed ones are returned.
    QList<StepResult> takeOverScores(const OrderKey &order);

    // Deletes every line of the order (mark "").
    StepResult deleteLines(const OrderKey &order);
    // The number of lines of the order into the order row.
    data::Result storeLineCount(const OrderKey &order, int lines);
    // The order's lines counted; -1 when they could not be (the failure in
    // `failure` when given).
    int lineCount(const OrderKey &order, data::Result *failure = nullptr);

    // The highest number given to each breed group's lines in the working year
    // (all marks) in the organisation: the start numbers of a supplement.
    QMap<QString, int> lastNumbers(int year, int office);

    // Numbers the lines of the show in the organisation: holding fill of the
    // lines without one ("h"), each group from its start number plus 1
    // (missing start: 0), and the write-back into the register ("C", "D").
    // A supplement's group starts at least after the highest number the
    // year's other shows of the organisation hold when it is numbered.
    // One transaction; `rows` of the result: the lines numbered. `progress`,
    // when given, hears how far it got (done of total): after the holding fill,
    // then after each line's number and each line's write-back.
    StepResult number(const ShowKey &show, int office, const QMap<QString, int> &starts,
                      const std::function<void(int done, int total)> &progress = {});

    // Numbering per breed and herd kind.
    //
    // The breeds and kinds of the organisation's lines of the working year
    // (every mark), each with the highest number given at the year's other
    // shows: this show's lines count as 0, a line without a kind as of the
    // profile's sequence kind. A read that fails comes back as the failure.
    LastNumbers lastNumbersByKind(const ShowKey &show, int office);
    // Numbers the show's lines of the organisation in one transaction: the
    // holding fill of the lines without one ("h"), every number back to 0
    // ("DS"), the sequence kind for a line without a kind ("DV"), then per
    // breed and kind found in `last` (case aside): the sequence kind one
    // sequence over all owners after its last number, other kinds from 1 per
    // owner, each by owner, birth date and identifier ("S"); lines of a breed
    // and kind not in `last` keep 0; the sequence kind starts at least after
    // the highest number the year's other shows hold when it is numbered.
    // Then the write-back into the register
    // ("D"): number and show date; show date as scoring date, the scores, the
    // two-score columns at 0 only from a line with a score (an unscored line
    // leaves the animal's scores). Register columns the profile leaves empty
    // are not written.
    // A number past kHighestSerialNumber is refused before any is written
    // (mark "S", the message tells the breed and kind and what to do).
    // `rows` of the result: the lines numbered.
    StepResult numberByKind(const ShowKey &show, int office, const QList<LastNumber> &last);

private:
    // Holds the lines' table for this transaction and raises each group's
    // start to the highest number of the year's other shows of `office`.
    data::Result lockLinesAndRaise(const ShowKey &show, int office, QHash<QString, int> *next);
    // Keeps other writers of the lines' table waiting until this transaction ends.
    data::Result lockLines();
    QString t(const QString &label) const { return QLatin1Char('{') + label + QLatin1Char('}'); }
    // The refusal of a profile without the roles `work` needs (success when it has them).
    StepResult refusal(ShowWork work, const QString &alsoMissing = {}) const;
    // " WHERE <year> = :y AND <mark> = :m AND <owner> = :owner" on the lines.
    QString inOrder() const;
    // The show's lines of an organisation in ranking order: owner, identifier,
    // breed, `more`, show day, the four scores, class.
    QString numberedLines(const QString &more) const;
    QString numberingStatement() const;
    // "UPDATE <animals> SET ..." of the pairs whose column is set; empty when none is.
    QString writeBackStatement(const QList<std::pair<QString, QString>> &set) const;

    data::Session &m_session;
    ShowProfile m_profile;
};

} // namespace common::shows
