#pragma once
// The maintenance batches of the animal register that the "Ostalo" and
// "&Help" menus start: mastitis treatments added by rule, the last events of
// every living animal, the owners' next milking, the evaluator's name. Each is
// one transaction: a failed statement leaves everything as it was and is told
// as "<code>#<mark> <driver text>".

#include "common/shows/showengine.h"

#include <functional>

namespace data { class Session; }

namespace krave {

// A treatment "MASTITIS" / "#" ten days after every calving of the period with
// neither a milk control in the 40 days after it nor a treatment from the
// calving day to 40 days after; the animal's treatments numbered on, two
// calvings of one cow in calving order. `rows`: the treatments added.
common::shows::StepResult addMastitisTreatments(data::Session &session, qint32 from, qint32 to);

// Last calving, parity, last insemination (not a negative finding), last
// control with its morning and evening milk, and last closed lactation of
// every animal not culled (marks "T", "P", "O", "K", "KV", "L"); `advance`
// hears (step, 6) before each statement.
common::shows::StepResult writeLastEvents(data::Session &session,
                                          const std::function<void(int done, int total)> &advance = {});

// The next milking of every active owner: "Jutro" after "Veče", "Veče" after
// "Jutro", "Jutro" after anything else.
common::shows::StepResult switchMilking(data::Session &session);

// The evaluator's name into the animals of the place evaluated from `from` to
// `to`: only where none is entered, or every one when `overwrite`.
common::shows::StepResult fillEvaluator(data::Session &session, const QString &place, const QString &name, qint32 from,
                                        qint32 to, bool overwrite);

} // namespace krave
