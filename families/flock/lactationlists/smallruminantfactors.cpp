/*
 * Fills one FactorTableTexts with the window names, titles, prompts and pictures of the milk and
 * fat factor lists and returns it by value, so that a caller who changes a text changes only its
 * own copy. The struct is built afresh on each call and nothing is shared.
 */
#include "smallruminantfactors.h"

using namespace Qt::StringLiterals;

namespace flock::lactation {
using namespace ::common;
using namespace ::common::lactation;

FactorTableTexts smallRuminantFactorTexts()
{
    FactorTableTexts t;
    t.milkList = u"BrowseFMleko"_s;
    t.milkTitle = u"FAKTORI I KOVARIJANSE ZA PRINOS MLEKA"_s;
    t.milkForm = u"UpdateFMLEKO"_s;
    t.fatList = u"BrowseFMasti"_s;
    t.fatTitle = u"FAKTORI ZA PROCENAT MLEČNE MASTI"_s;
    t.fatForm = u"UpdateFMAST"_s;
    t.order = u"&1) Interval"_s;
    t.formTab = u"&1) General"_s;
    t.hoursPicture = u"@n5.2"_s;
    // The minus lets this picture show a negative value; the hours and fat pictures have no place
    // for a sign.
    t.factorPicture = u"@n-9.5"_s;
    t.fatPicture = u"@n5.3"_s;
    t.fromPrompt = u"Od"_s;
    t.toPrompt = u"Do"_s;
    t.morningFactorPrompt = u"JUTARNJA MUŽA - FAKTOR"_s;
    t.morningCovariancePrompt = u"JUTARNJA MUŽA - KOVARIJANSA"_s;
    t.eveningFactorPrompt = u"VEČERNJA MUŽA - FAKTOR"_s;
    t.eveningCovariancePrompt = u"VEČERNJA MUŽA - KOVARIJANSA"_s;
    t.fatPrompt = u"FAKTOR:"_s;
    t.milkHoursGroup = u"DUZINA INTERVALA"_s;
    t.fatHoursGroup = u"DUŽINA INTERVALA"_s;
    t.headerSorting = false;
    t.boundsWidth = 9;
    return t;
}

} // namespace flock::lactation
