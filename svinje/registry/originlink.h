#pragma once
// PoveziPoreklo: completes every pig's parents' herd-book texts and its
// grandparents and great-grandparents from its parents' own rows, never over
// a value already there. A sire is looked up by its breeder (the pig's owner
// when the pig names none) and tattoo, a dam by hers. Each pig is written in
// its own transaction; the counts are the pigs completed on each side.

#include "platform/data/error.h"

#include <functional>

namespace data {
class Session;
}

namespace ui {
class ProcedureRegistry;
}

namespace svinje {

struct OriginLinks
{
    int sires = 0;
    int dams = 0;
    int failed = 0;   // pigs whose write was refused (left as they were)
    data::Result firstFailure;   // the first of those refusals
};

// `onPig` is told, after each pig, how many have been read and how many there are.
using OriginProgress = std::function<void(qint64 done, qint64 total)>;
OriginLinks linkOrigins(data::Session &session, data::Result *readError = nullptr, const OriginProgress &onPig = {});

void registerOriginLinkProcedure(ui::ProcedureRegistry &registry);

} // namespace svinje
