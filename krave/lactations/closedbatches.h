#pragma once
// The two maintenance runs over the closed lactations: the rebuild adds every
// closed lactation the table lacks, computed from the test days by the
// rebuild's rule; the recomputation rewrites the closed lactations of a
// period (or only the implausible ones) by the recomputation's rule.

#include "platform/data/error.h"

#include <QtCore/QString>

#include <functional>

namespace data { class Session; }

namespace krave {

struct RebuildResult
{
    int closingDays = 0;    // closing test days found
    int added = 0;          // closed rows added
    int noCalving = 0;      // lactations left out: no calving with their number
    data::Result result;
};

// `progress(done, total)` after each lactation; false stops the run.
using BatchProgress = std::function<bool(qint64 done, qint64 total)>;

// The rebuild's three phases, one after the other: the test days are read
// (all the event rows, in one pass), each closing test day's lactation is
// computed, and the lactations the table lacks are written.
enum class RebuildPhase { Read, Compute, Write };
// `progress(phase, done, total)` as each phase starts and after each of its
// rows; false stops the run.
using RebuildProgress = std::function<bool(RebuildPhase phase, qint64 done, qint64 total)>;

RebuildResult rebuildClosedLactations(data::Session &session, const RebuildProgress &progress = {});

struct RecomputeOptions
{
    qint32 from = 0;            // closing dates, both included
    qint32 to = 0;
    bool onlyImplausible = false;
};

struct RecomputeResult
{
    int recomputed = 0;
    bool missingAnimal = false;     // the run ended at an animal missing from the register
    data::Result result;
};

// `shown(closingDate, animal, ordinal)` before each lactation recomputed.
using RecomputeShown = std::function<void(qint32 closingDate, const QString &animal, int ordinal)>;

RecomputeResult recomputeClosedLactations(data::Session &session, const RecomputeOptions &options,
                                          const BatchProgress &progress = {}, const RecomputeShown &shown = {});

} // namespace krave
