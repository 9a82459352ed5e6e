/*
 * Fills a profile with the sex marks, Serbian texts and window names that the small ruminants'
 * programs share. It overwrites what it names and leaves the rest, so a program's own wording has
 * to be set after the call.
 */
#include "flocknames.h"

#include "flockprofile.h"

using namespace Qt::StringLiterals;

namespace flock {
using namespace ::common;

void takeSharedNames(FlockProfile &p)
{
    // Compared exactly, capitals included, with the trimmed sex of a row in FlockHub::male().
    p.male = u"M"_s;
    p.female = u"Ž"_s;
    p.newMarks = u"U RASI"_s;
    p.litterTypes = {u"J"_s, u"B"_s, u"T"_s, u"4"_s};

    FlockWords &w = p.words;
    w.ownerChangeQuestion = u"Prenos jagnjadi iz registra jagnjadi kod novog vlasnika?"_s;
    w.ownerChangeCaption = u"PROMENA VLASNIKA"_s;
    w.missingParents = u"ID brojevi roditelja nisu uneti!"_s;
    w.activeOnly = u"Samo aktivna"_s;
    w.legend = {u"šilježe"_s, u"izlučeno"_s, u"izbaci sa izvoda"_s};
    w.showTip = u"IZBACI SA SMOTRE"_s;
    w.photoFolder = u"SLIKE_O"_s;

    p.registerList = u"BrowseOvce"_s;
    p.registerForm = u"UpdateOvce"_s;
    p.flockList = u"OvceVlasnika"_s;
    p.flockForm = u"UpdateOvceV"_s;
    p.registryList = u"BrowseOvceGOO"_s;
    // The same name as the kinship checks' query family; change both together.
    p.queryFamily = u"BrowseOvce"_s;
    p.holdingsList = u"BrowseHIDovi"_s;
    p.pensList = u"BrowseBoksovi"_s;
    p.ownersList = u"BrowseVLASNICI"_s;
    p.breedersList = u"SelectOdgajivac"_s;
    p.pedigreeByKey = u"PreuzmiPorekloIzGOO"_s;
    p.pedigreeByEarTag = u"PreuzmiPorekloIzGOOPoMarkici"_s;
}

} // namespace flock
