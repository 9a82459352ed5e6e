// Koze's culled goats of a period (SpisakIzlucenih) and their print
// (IspisIzlucenih), over common/registry/flock's culled list.

#include "culled.h"

#include "goatprofile.h"

#include "families/flock/registry/culledflocklayout.h"
#include "families/flock/registry/flockprofile.h"
#include "koze/dictionary/kozetables.h"

using namespace Qt::StringLiterals;

namespace koze {

namespace {

// The culling day in the short form; the print's headings name the kiddings,
// its footer "Page" before the page number.
flock::CulledFlockDeclaration makeCulled()
{
    return flock::sharedCulledFlock<IZLUCENO, VLASNICI, MESTA, Ovce, PEDO, PJAG>(
        goatProfile(), {.cullingDayPicture = u"@d5"_s,
                        .lastBirthHeading = {u"Датум после"_s, u"Јарења"_s},
                        .birthOrdinalHeading = u"Јарење по реду"_s,
                        .pagePicture = u"@pPage <<#p"_s});
}

} // namespace

const flock::CulledFlockDeclaration &culledGoats()
{
    static const flock::CulledFlockDeclaration d = makeCulled();
    return d;
}

void registerCulledProcedures(ui::ProcedureRegistry &registry)
{
    flock::registerCulledFlock(registry, culledGoats());
}

} // namespace koze
