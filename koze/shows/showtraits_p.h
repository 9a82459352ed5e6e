/*
 * Binds the shared flock show windows and prints to Koze at compile time. One type carries the
 * table classes, two field positions, the profiles and the texts, and the shared templates take it
 * as their argument. Data access goes through the profiles, which are built anew on request, while
 * the words are built once and shared.
 */
#pragma once
// Koze's types and words for the flock show windows and prints of common/shows.

#include "kozeshowprofile.h"

#include "koze_dict/tables/KZAPO_NS.h"
#include "koze_dict/tables/KZAPO_N_NS.h"
#include "koze_dict/tables/MESTA.h"
#include "koze_dict/tables/Ovce.h"
#include "koze_dict/tables/PJAG.h"
#include "koze_dict/tables/Rase.h"
#include "koze_dict/tables/SMOTRAGOO.h"
#include "koze_dict/tables/SMOTRAROO.h"
#include "koze_dict/tables/SMOTRAVLA.h"
#include "koze_dict/tables/Sluzbe.h"
#include "koze_dict/tables/VLASNICI.h"

#include "families/flock/shows/flockshowtables.h"
#include "families/flock/shows/flockshowwords.h"

#include <QtCore/QVariant>

namespace koze {

// The base's arguments go by position: central rows, office summary, owner summary, record heads,
// record items, register, owners, places, offices, breeds, kiddings. The members added here are
// all static, so the type serves as a template argument and no object of it is needed.
struct KozeShows : flock::shows::FlockShowTables<SMOTRAGOO, SMOTRAROO, SMOTRAVLA, KZAPO_N_NS, KZAPO_NS, Ovce,
                                                         VLASNICI, MESTA, Sluzbe, Rase, PJAG>
{
    // Field positions in the central rows, known at compile time, so shared code can reach the
    // running number and the form score without their Koze names.
    static constexpr int rowNumber = SMOTRAGOO::F::RBSMOTRA.index;
    static constexpr int rowFormScore = SMOTRAGOO::F::OCENAOBLIK.index;
    // The central rows keep the show year as its four digits.
    static QVariant period(int year) { return QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0')); }

    static flock::shows::RegistryShowProfile registryProfile() { return registryShowProfile(); }
    // The `koze::` is needed: inside the struct a bare `recordProfile()` would find this member
    // and call itself without end. The two neighbours forward to functions of other names and do
    // without it.
    static flock::shows::FlockRecordProfile recordProfile() { return koze::recordProfile(); }
    static void nameSummaries(data::Session &session) { nameShowSummaries(session); }

    // Hands out a reference to one object that lives until the program ends, so callers may keep
    // it. It is const and shared by all the windows and prints, so nothing that depends on a
    // session or a user belongs in it.
    static const flock::shows::FlockShowWords &words()
    {
        using namespace Qt::StringLiterals;
        // Built on the first call only; C++ guarantees that once even when threads meet here. Some
        // entries depend on others: `holdingsDefault` 4 is the place of ODUSTANI among the four
        // texts of `holdingsButtons`, so adding or moving a button means changing the number too.
        // `sheetYieldField` is a register field's name as text and must match it exactly.
        // `sheetClassAliases` needs "ELI" beside "ELITA" because the register keeps three
        // characters of a class; both then count as "E".
        static const flock::shows::FlockShowWords w{
            .rowsYield = u"MLEKO"_s,
            .rowsWoolFill = false,
            .officeRowsLocatePeriod = true,
            .ownerRowsIdContains = true,
            .officePrintEveryYear = true,
            .ownerTakeQuestion = u"Preuzimanje podataka smotre za izabranu ROO?"_s,
            .takeIcon = ui::MessageIcon::Question,
            .rowsPictures = {.number = u"@n7"_s, .holding = u"@s19"_s, .identifier = u"@s19"_s, .tattoo = u"@s19"_s,
                             .amount = u"@n10.2B"_s},
            .printPictures = {.officeCode = u"@n02"_s, .period = u"@s7"_s, .count = u"@n-14"_s, .rowNumber = u"@n5b"_s,
                              .showDay = u"@d5"_s, .amount = u"@n10.2B"_s, .holdingCount = u"@n7"_s},
            .listsHeaderSorting = true,
            .officeCodePicture = u"@n02"_s,
            .headsTitle = u"KOMISIJSKI ZAPISNICI - KOZE"_s,
            .headsEditingInMenu = false,
            .itemsTitle = u"KOMISIJSKI ZAPISNIK - KOZE"_s,
            .itemsQueryName = u"ZapisnikO_BG"_s,
            .itemsYield = u"MLEKO"_s,
            .itemsEditButtons = true,
            .formYield = u"Mleko:"_s,
            .headShearingDay = false,
            .formTattooFirst = true,
            .formNoClass = u"---"_s,
            .itemAmountPicture = u"@n10.2b"_s,
            .itemQueryAmountPicture = u"@n10.2b"_s,
            .itemDatePicture = u"@D5"_s,
            .itemBlankDatePicture = u"@D5b"_s,
            .grownFemale = u"KOZA"_s,
            .grownMale = u"JARAC"_s,
            .grownFemales = u"KOZE"_s,
            .grownMales = u"JARČEVI"_s,
            .weightsTool = u"MASA I MLEKO"_s,
            .weightsQuestion = u"Upis mase iz telesnih mera i mleka iz proizvodnje?"_s,
            .holdingsButtons = u"ZA SVA GRLA|SAMO KOJA NEMAJU HID|IZABRANI HID|ODUSTANI"_s,
            .holdingsDefault = 4,
            .holdingsIcon = ui::MessageIcon::Exclamation,
            .holdingsRed = true,
            .autochthonousBox = u"A"_s,
            .autochthonousTip = u"ZAPISNIK ZA AUTOHTONE RASE"_s,
            .printSpecies = u"коза"_s,
            .printYield = u"Млеко (кг)"_s,
            .printGrownFemales = u"Козе:"_s,
            .printGrownMales = u"Јарчеви:"_s,
            .printAutochthonousAddress = u",адреса"_s,
            .printAutochthonousIdAsStored = true,
            .yearsTitle = u"SPECIFIKACIJA PREDATE DOKUMENTACIJE SMOTRE KOZA"_s,
            .yearsGrownFemales = u"Koze"_s,
            .yearsGrownMales = u"Jarčevi"_s,
            .sheetTitle = u"СПИСАК УМАТИЧЕНИХ ГРЛА - КОЗА"_s,
            .sheetSpecies = u"коза"_s,
            .sheetDepartment = u"за козарство"_s,
            .sheetYieldTitle = u"Производња\nмлеко (кг)"_s,
            .sheetYieldField = u"MLEKAKG"_s,
            .sheetYieldPicture = u"@n_5"_s,
            .sheetTattooTitle = u"Тетовир"_s,
            .sheetWeightTitle = u"Маса\n(кг)"_s,
            .sheetShowNumber = true,
            .sheetIdUnderTattoo = true,
            .sheetClassAliases = {{u"ELITA"_s, u"E"_s}, {u"ELI"_s, u"E"_s}},   // "ELITA" as the register keeps it too
            .sheetAveragePicture = u"@n10.2B"_s};
        return w;
    }
};

} // namespace koze
