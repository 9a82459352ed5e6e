/*
 * Adapts the shared flock show windows and prints to the sheep register by naming its tables,
 * profiles and wording in one traits type. The shared templates take OvceShows as their argument,
 * as in flockSheetPrint<ovce::OvceShows>, and its members are static, so no object has to be made.
 * The profile functions pass straight on to functions of ovce, while the wording is built once and
 * handed out by reference.
 */
#pragma once
// Ovce's types and words for the flock show windows and prints of common/shows.

#include "registryprofile.h"

#include "ovce_dict/tables/KZAPO_NS.h"
#include "ovce_dict/tables/KZAPO_N_NS.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PJAG.h"
#include "ovce_dict/tables/Rase.h"
#include "ovce_dict/tables/SMOTRAGOO.h"
#include "ovce_dict/tables/SMOTRAROO.h"
#include "ovce_dict/tables/SMOTRAVLA.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "ovce_dict/tables/VLASNICI.h"

#include "families/flock/shows/flockshowtables.h"
#include "families/flock/shows/flockshowwords.h"

#include <QtCore/QVariant>

namespace ovce {

// The base tells the tables apart by position alone, so this list has to keep the order of
// FlockShowTables' parameters.
struct OvceShows : flock::shows::FlockShowTables<SMOTRAGOO, SMOTRAROO, SMOTRAVLA, KZAPO_N_NS, KZAPO_NS, Ovce,
                                                         VLASNICI, MESTA, Sluzbe, Rase, PJAG>
{
    // Taken from the field's own descriptor, so the position follows the table's definition.
    static constexpr int rowNumber = SMOTRAGOO::F::RBSMOTRA_INT.index;
    static constexpr int rowFormScore = -1;
    // The registry keeps the show year as a number.
    static QVariant period(int year) { return year; }

    // recordProfile below must name ovce:: in its call: unqualified, the name would find the
    // member itself and recurse without end.
    static flock::shows::RegistryShowProfile registryProfile() { return registryShowProfile(); }
    static flock::shows::FlockRecordProfile recordProfile() { return ovce::recordProfile(); }
    static void nameSummaries(data::Session &session) { nameShowSummaries(session); }

    // The static local is built on the first call and lives until the program ends, so callers may
    // keep the reference.
    static const flock::shows::FlockShowWords &words()
    {
        using namespace Qt::StringLiterals;
        // Designated initialisers must follow the order in which FlockShowWords declares its
        // members; a new word goes in at its declared place, not at the end.
        static const flock::shows::FlockShowWords w{
            .rowsYield = u"VUNA"_s,
            .rowsWoolFill = true,
            .officeRowsLocatePeriod = false,
            .officePrintEveryYear = false,
            .ownerTakeQuestion = u"Preuzimanje podataka smotre za izabranog vlasnika"_s,
            .takeIcon = ui::MessageIcon::Exclamation,
            .headsTitle = u"KOMISIJSKI ZAPISNICI - OVCE"_s,
            .itemsTitle = u"KOMISIJSKI ZAPISNIK - OVCE"_s,
            .itemsQueryName = u"ZapisnikO_NS"_s,
            .itemsYield = u"VUNA"_s,
            .itemsHelpHidden = true,
            .formYield = u"Vuna:"_s,
            .formHelpHidden = true,
            .headShearingDay = true,
            .grownFemale = u"OVCA"_s,
            .grownMale = u"OVAN"_s,
            .grownFemales = u"OVCE"_s,
            .grownMales = u"OVNOVI"_s,
            .weightsTool = u"MASA I VUNA"_s,
            .weightsQuestion = u"Upis mase iz telesnih mera i vune iz proizvodnje?"_s,
            .holdingsButtons = u"ZA SVA GRLA|SAMO KOJA NEMAJU HID|ODABRANI HID|ODUSTANI"_s,
            .holdingsDefault = 1,
            .holdingsIcon = ui::MessageIcon::Question,
            .printSpecies = u"оваца"_s,
            .printYield = u"Вуна (кг)"_s,
            .printGrownFemales = u"Овце:"_s,
            .printGrownMales = u"Овнови:"_s,
            .yearsTitle = u"SPECIFIKACIJA PREDATE DOKUMENTACIJE SMOTRE OVACA"_s,
            .yearsGrownFemales = u"Ovce"_s,
            .yearsGrownMales = u"Ovnovi"_s,
            .yearsPageLabel = u"Page"_s,
            .yearsFramed = true,
            .sheetTitle = u"СПИСАК УМАТИЧЕНИХ ГРЛА - ОВЦЕ"_s,
            .sheetSpecies = u"оваца"_s,
            .sheetDepartment = u"за овчарство"_s,
            .sheetYieldTitle = u"Производња\nвуне\n(кг)"_s,
            .sheetYieldField = u"VUNA"_s,
            .sheetYieldPicture = u"@n10.2b"_s,
            .sheetClassAliases = {},
            .sheetAveragePicture = u"@n10.2"_s};
        return w;
    }
};

} // namespace ovce
