#include "flocksheetruns.h"

using namespace Qt::StringLiterals;

namespace flock {
using namespace ::common;

PdfRunMember flockSheetRunMember(FlockSheetRun run, const FlockSheetRunWords &words)
{
    PdfRunMember m;
    m.procedure = run == FlockSheetRun::Owner ? u"Ovce2PDF"_s : u"OvceSve2PDF"_s;
    m.title = words.title.isEmpty() ? u"Ispis matičnih listova u PDF formatu"_s : words.title;
    m.fields = PdfRunMember::Fields::Id4Range;
    m.fromLabel = u"OD TETOVIRA"_s;
    m.toLabel = u"DO TETOVIRA"_s;
    m.fromValue = QString();
    m.toValue = u"ZZZZZZ"_s;
    m.fromName = u"ODTET"_s;
    m.toName = u"DOTET"_s;
    m.fromLength = 12;
    m.toLength = 12;
    m.animalName = u"SAV_TET"_s;
    m.counters = true;
    m.hidesOk = true;
    // Over one owner's flock the run keeps no Cancel of its own: a sheet's
    // own stop asks whether to end the run (and closing the window ends it).
    m.hidesCancel = run == FlockSheetRun::Owner;
    m.stopQuestion = u"Zaustavi kreiranje maticnih listova?"_s;
    m.stopCaption = u"KREIRAJ PDF"_s;
    m.stopIcon = words.stopIcon;
    m.closesAfterRun = true;
    return m;
}

bool flockRunLeavesOut(const FlockRunAnimal &a, const FlockRunChoices &c)
{
    const bool culled = a.culled > 1;
    const bool noHerdBook = a.herdBook.trimmed().isEmpty();
    return (!c.culled && culled) || (!c.yearlings && a.yearling)
           || (c.extract && (a.outOfShows || noHerdBook || a.outOfExtracts || culled))
           || (c.supplement && (culled || !a.supplement))
           || (c.herdBook && (a.outOfHerdBook || culled || !noHerdBook || a.yearling));
}

} // namespace flock
