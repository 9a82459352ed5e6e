#pragma once
// Inseminations added by rule: a cow that calved and has no insemination
// recorded since gets one or two with the calving's bull, on days drawn at
// random inside fixed windows after the calving.
//
// With D the days from the last calving to the day asked: up to `none` days
// nothing; below `second` one insemination between `firstFrom` and the
// smaller of `firstTo` and D (finding "."); from `second` on two, the first
// between `firstFrom` and `firstTo` (finding "-."), the second between
// `second` and D (finding "."). The random days come from the program's clock
// (core::Clock), so that a test fixes them with a seed.

#include "common/reproductionreviews/reviewstatements.h"

namespace core { class Clock; }

namespace cattle::reviews {

// The days and findings of the rule, the program's (Krave: 84, 84 to 120,
// 135; ".", "-.", ".").
struct InseminationRule
{
    int none = 0;
    int firstFrom = 0;
    int firstTo = 0;
    int second = 0;
    QString single{};
    QString first{};
    QString last{};
};

inline constexpr int kAllOffices = 99;

struct AddedInseminations
{
    data::Result result;          // a failed read; a refused row is skipped and counted
    int written = 0;              // inseminations written
    int cows = 0;                 // cows that got at least one
    int refused = 0;              // inseminations the database refused
    QString refusal{};            // the database's words on the first of them
    // The server's connection went while writing: the run stopped there. The
    // cows before it have theirs, the one being written and those after none
    // (each cow's are written together); the count of refused is not touched.
    data::Error lost{};
    QString lostCow{};            // the cow being written then
    bool lostAtCommit = false;    // her rows were sent; whether they are stored is not known
};

// What the run tells the user, each a message of its own: "Uspesno je
// dopisano       3 osemenjavanja" counting the cows that got inseminations,
// then, when the database refused some, how many and its words. A run the
// lost connection stopped tells, in place of the first, what was written
// before, that the rest was not done and what to do, then the engine's words.
QStringList addedMessages(const AddedInseminations &outcome);

// The cows that are no heifers (where the animals keep it) and not culled (of
// the regional office of their own place unless
// `office` is kAllOffices: a cow without a known place is then skipped), in
// identifier order, whose last calving up to `until` has a bull and whose
// latest insemination (of any date) is before that calving. Each cow's one or
// two are written in one transaction, so that a run stopped by a lost
// connection and started again gives every cow both of hers, never one.
AddedInseminations addInseminations(data::Session &session, const common::reviews::ReviewTables &t, const InseminationRule &rule,
                                    qint32 until, int office, core::Clock &clock,
                                    const std::function<void(int done, int total)> &step = {});

} // namespace cattle::reviews
