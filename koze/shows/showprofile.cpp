/*
 * Maps Koze's tables onto the column structures of the shared flock show code, so that code can
 * work on goats without naming a Koze table. Two builders return a filled profile by value: one
 * for the take of the central show rows into the goat register, one for the commission records.
 * Both get the register's show columns from one helper, so a change there reaches both. Neither
 * takes a session; only the naming of the summaries' work tables acts on one. After the columns
 * come the switches and numbers that choose Koze's behaviour.
 */
#include "showprofile.h"

#include "koze/dictionary/sessiontables.h"

#include "koze_dict/dictionary.h"
#include "koze_dict/tables/HIDOVI.h"
#include "koze_dict/tables/KPROIZ.h"
#include "koze_dict/tables/KZAPO_NS.h"
#include "koze_dict/tables/KZAPO_N_NS.h"
#include "koze_dict/tables/MESTA.h"
#include "koze_dict/tables/Ovce.h"
#include "koze_dict/tables/PJAG.h"
#include "koze_dict/tables/PODPOR_O.h"
#include "koze_dict/tables/SMOTRAGOO.h"
#include "koze_dict/tables/SMOTRAROO.h"
#include "koze_dict/tables/SMOTRAVLA.h"
#include "koze_dict/tables/Sluzbe.h"
#include "koze_dict/tables/VLASNICI.h"

#include "common/registry/rolemap.h"
#include "common/shows/flockshowfill.h"
#include "platform/data/session.h"

using namespace Qt::StringLiterals;

namespace koze {

namespace {

// The call is qualified because a bare `label` here would find this function itself and recurse
// without end.
QString label(const data::TableDef &table) { return common::label(table); }

// The column of the goat register's field named `name` followed by the slot's number.
QString slot(const char *name, int n)
{
    // With `name` "VG" and `n` 2 the field is "VG2". The array stays in a variable because the
    // next line passes a pointer into it. The name is text looked up at run time, so a misspelt
    // one still compiles, unlike the `G::` members used below.
    const QByteArray field = QByteArray(name) + QByteArray::number(n);
    return common::fieldColumn(Ovce::def(), Ovce::def().fieldIndex(field.constData()));
}

// The goat register's latest show and its slots.
common::shows::FlockShowColumns goatShows()
{
    using common::column;
    using G = Ovce::F;
    // The shared structure speaks of wool where a goat has milk: `wool` points at `VUNA`, which
    // Koze's words call MLEKO. `classWidth` 3 is the room the register has for a class, so "ELITA"
    // is kept there as "ELI". Designated initialisers must follow the order in which the structure
    // declares its members. The two slot lists start empty and are filled by the loops below.
    common::shows::FlockShowColumns a{.table = label(Ovce::def()),
                                      .identifier = column(G::ACS),
                                      .tattoo = column(G::TETOVIR),
                                      .owner = column(G::SH_VLASNIKA),
                                      .key = column(G::KLJUC),
                                      .birthDay = column(G::DATUM),
                                      .sex = column(G::POL),
                                      .showNumber = column(G::RBNASMOTRI),
                                      .showDay = column(G::DATUMSMOTRE),
                                      .typeScore = column(G::OCENATIP),
                                      .weight = column(G::MASA),
                                      .wool = column(G::VUNA),
                                      .klass = column(G::KLASA),
                                      .formScore = column(G::OCENAOBLIK),
                                      .classWidth = 3,
                                      .measurements = {},
                                      .classes = {}};
    // Slot 2, for example, reads `DATUMM2`, `TEZ2`, the measures `VG2` to `OBIMTESTISA2`, and
    // `ROGOVI2`. The eight measures go by position, in the same order as `measures` of the central
    // rows and of the record items; reordering them here alone would put one measure under
    // another's column.
    for (int n = 1; n <= 3; ++n)
        a.measurements << common::shows::MeasurementSlotColumns{
            slot("DATUMM", n), slot("TEZ", n),
            {slot("VG", n), slot("DT", n), slot("SG", n), slot("DG", n), slot("OBIM", n), slot("OBIMGRUDI", n),
             slot("SIRINAKARLICE", n), slot("OBIMTESTISA", n)},
            slot("ROGOVI", n)};
    // Slot 8 is `GOD8`, `KL8` and `RBSMOTRA8`. The closing 3 is the same number as `classWidth`
    // above.
    for (int n = 1; n <= 8; ++n)
        a.classes << common::shows::ClassSlotColumns{slot("GOD", n), slot("KL", n), slot("RBSMOTRA", n), 3};
    return a;
}

// The lactations as the records read a goat's milk: the latest year's last lactation.
common::shows::ProductionColumns lactations()
{
    using common::column;
    using L = KPROIZ::F;
    // Filled by position. `GODINA` and `RBLAKT` are what picks a single row: for a record of 2024,
    // a goat with lactation 3 of 2023 and lactations 1 and 2 of 2024 gets the milk of the last of
    // these.
    return {label(KPROIZ::def()), column(L::SH_VLASNIKA), column(L::TETOVIR), column(L::ID),
            column(L::GODINA),    column(L::RBLAKT),      column(L::MLEKA_KG)};
}

} // namespace

// `rows` is the source of the take and `animals` its target. `owners` and `offices` link the codes
// in the rows to Koze's own, and the two summaries are the tables the lists by office and by owner
// work on.
common::shows::RegistryShowProfile registryShowProfile()
{
    using common::column;
    using S = SMOTRAGOO::F;
    common::shows::RegistryShowProfile p;
    // `yearAsText` goes with the text column `OZNAKAPERIODA`: the year 2024 is "2024" there, the
    // form `KozeShows::period` gives. `measures` keeps the order of the register's slots, so
    // `VISINAGREBENA` pairs with the `VG` field of a slot and `OBIMTESTISA` with its namesake.
    p.rows = {.table = label(SMOTRAGOO::def()),
              .organisation = column(S::IDOOO),
              .office = column(S::IDROO),
              .year = column(S::OZNAKAPERIODA),
              .yearAsText = true,
              .showDay = column(S::DATUMSMOTRE),
              .ownerHolding = column(S::ID_VLASNIKA),
              .number = column(S::RBSMOTRA),
              .tattoo = column(S::TETOVIR),
              .identifier = column(S::ACS),
              .key = column(S::KLJUC),
              .weight = column(S::MASA),
              .wool = column(S::VUNA),
              .klass = column(S::KLASA),
              .typeScore = column(S::OCENATIP),
              .formScore = column(S::OCENAOBLIK),
              .horns = column(S::ROGOVI),
              .measures = {column(S::VISINAGREBENA), column(S::DUZINATRUPA), column(S::SIRINAGRUDI),
                           column(S::DUBINAGRUDI), column(S::OBIMPREDCEV), column(S::OBIMGRUDI),
                           column(S::SIRINAKARLICE), column(S::OBIMTESTISA)}};
    p.animals = goatShows();
    // A central row names its owner by holding number in `ID_VLASNIKA`, which corresponds to `BPG`
    // here; `SH_VLASNIKA` is the register's own code for the same owner.
    p.owners = {label(VLASNICI::def()), column(VLASNICI::F::SH_VLASNIKA), column(VLASNICI::F::IME),
                column(VLASNICI::F::BPG), column(VLASNICI::F::NEAKTIVAN)};
    p.offices = {label(Sluzbe::def()), column(Sluzbe::F::SH_SLUZBE), column(Sluzbe::F::NAZIV1), column(Sluzbe::F::MATBROJ)};
    p.officeSummary = {label(SMOTRAROO::def()), column(SMOTRAROO::F::IDOOO), column(SMOTRAROO::F::IDROO),
                       column(SMOTRAROO::F::OZNAKAPERIODA), column(SMOTRAROO::F::UKVLASNIKA),
                       column(SMOTRAROO::F::UKGRLA), column(SMOTRAROO::F::SH_SLUZBE), column(SMOTRAROO::F::NAZIVROO)};
    // The owner's holding stands before the period here, and there is a count of goats but none of
    // owners, so the list is not a copy of the office one with a column added. Both are filled by
    // position.
    p.ownerSummary = {label(SMOTRAVLA::def()), column(SMOTRAVLA::F::IDOOO), column(SMOTRAVLA::F::IDROO),
                      column(SMOTRAVLA::F::ID_VLASNIKA), column(SMOTRAVLA::F::OZNAKAPERIODA),
                      column(SMOTRAVLA::F::UKGRLA), column(SMOTRAVLA::F::SH_VLASNIKA), column(SMOTRAVLA::F::NAZIVV)};
    p.zeroWoolKept = false;
    p.laterShowKept = false;
    // The register's `RBNASMOTRI` is an unsigned sixteen-bit field. Cut to fit, 65,537 would be
    // stored as 1 and pass for a real show number; with false it is refused instead.
    p.longNumbersCut = false;
    return p;
}

// The names are set on the session passed in, so another session needs its own call.
void nameShowSummaries(data::Session &session)
{
    nameWorkTable(session, names::SmotrarooName, u"#zzz_smotraroo"_s);
    nameWorkTable(session, names::SmotravlaName, u"#zzz_smotravla"_s);
}

// The register and the ancestors supply an item's descent and marks, the kiddings and the age its
// category, the lactations its milk, and the owner's place its office. The switches at the end
// settle the cases in which the shared code lets a species differ.
common::shows::FlockRecordProfile recordProfile()
{
    using common::column;
    using G = Ovce::F;
    using I = KZAPO_NS::F;
    using H = KZAPO_N_NS::F;
    common::shows::FlockRecordProfile p;
    // Year, mark and breed together tell one head from another; the items below repeat all three,
    // and that is their link to the head.
    p.heads = {common::label(KZAPO_N_NS::def()), column(H::GODINA), column(H::OZNAKA), column(H::SH_VLASNIKA),
               column(H::RASA), column(H::DATUM), column(H::DATUMSTRIZE), column(H::GOTOV)};
    // An item has room for one set of measures, the fields ending in 1, against the register's
    // three slots. `VUNA_MLEKO` holds the milk.
    p.items = {.table = common::label(KZAPO_NS::def()),
               .year = column(I::GODINA),
               .mark = column(I::OZNAKA),
               .category = column(I::VRSTA),
               .breed = column(I::RASA),
               .number = column(I::REDBR),
               .tattoo = column(I::TETOVIR),
               .identifier = column(I::ID),
               .book = column(I::HB),
               .birthDay = column(I::DATUMR),
               .registerText = column(I::REGBR),
               .sireTattoo = column(I::TETOVIR_O),
               .damTattoo = column(I::TETOVIR_M),
               .sireBook = column(I::HB_O),
               .damBook = column(I::HB_M),
               .sire = column(I::ID_O),
               .dam = column(I::ID_M),
               .weight = column(I::MASA),
               .production = column(I::VUNA_MLEKO),
               .klass = column(I::KLASA),
               .sex = column(I::POL),
               .lastBirth = column(I::DATUM_PJ),
               .listMark = column(I::BR_MLIST),
               .owner = column(I::SH_VLASNIKA),
               .place = column(I::SH_MESTA),
               .office = column(I::SH_ROO),
               .oldIdentifier = column(I::STARI_ID),
               .retagDay = column(I::DATUM_REMARK),
               .typeScore = column(I::OCENATIP),
               .formScore = column(I::OCENAOBLIK),
               .holding = column(I::HID),
               .holdingAddress = column(I::HIDADRESA),
               .holdingPlace = column(I::HIDMESTO),
               .measures = {column(I::VG1), column(I::DT1), column(I::SG1), column(I::DG1), column(I::OBIM1),
                            column(I::OBIMGRUDI1), column(I::SIRINAKARLICE1), column(I::OBIMTESTISA1)},
               .horns = column(I::ROGOVI1)};
    // The same columns the take writes, so a record finds a goat's show data where the take left
    // it.
    p.animals = goatShows();
    // The trailing underscore is needed because `register` is a reserved word in C++.
    // `formProduction` is `MLEKAKG`, a different field from the `VUNA` in `goatShows()`; the two
    // can hold different amounts for one goat.
    p.register_ = {.culledDay = column(G::DATUMIZL),
                   .excluded = column(G::IZBACISASMOTRE),
                   .breed = column(G::RASA),
                   .book = column(G::HB),
                   .registerNumber = column(G::BROJ_REGISTRA),
                   .registerYear = column(G::GODREG),
                   .sireTattoo = column(G::TETOVIR_O),
                   .damTattoo = column(G::TETOVIR_M),
                   .sire = column(G::O_ID),
                   .dam = column(G::M_ID),
                   .sireBook = column(G::O_HB),
                   .damBook = column(G::M_HB),
                   .sireSire = column(G::OO),
                   .sireDam = column(G::OM),
                   .damSire = column(G::MO),
                   .damDam = column(G::MM),
                   .retagDay = column(G::DATUM_REMARK),
                   .oldIdentifier = column(G::STARI_ID),
                   .formScore = column(G::OCENAOBLIK),
                   .holding = column(G::HID),
                   .birthWeight = column(G::TEZINAJAG),
                   .weaningDay = column(G::DATUMZALUCENJA),
                   .weaningWeight = column(G::TEZINAZALUC),
                   .formProduction = column(G::MLEKAKG)};
    p.production = lactations();
    p.ancestors = {common::label(PODPOR_O::def()), column(PODPOR_O::F::TETOVIR), column(PODPOR_O::F::O),
                   column(PODPOR_O::F::M), column(PODPOR_O::F::ID), column(PODPOR_O::F::HB)};
    // These rows decide between categories 1 and 2: a doe whose first kidding is dated after the
    // record's day still counts as one that has not kidded.
    p.births = {common::label(PJAG::def()), column(PJAG::F::IDM), column(PJAG::F::SH_VLASNIKA),
                column(PJAG::F::TETOVIR_M), column(PJAG::F::DATUM)};
    // The way to an item's office: the owner's `SH_MESTA` leads to the row of `places`, whose
    // `SH_SLUZBE` names the office.
    p.owners = {common::label(VLASNICI::def()), column(VLASNICI::F::SH_VLASNIKA), column(VLASNICI::F::SH_MESTA)};
    p.places = {common::label(MESTA::def()), column(MESTA::F::SH_MESTA), column(MESTA::F::SH_SLUZBE)};
    p.holdings = {common::label(HIDOVI::def()), column(HIDOVI::F::SH_VLASNIKA), column(HIDOVI::F::HID),
                  column(HIDOVI::F::HIDADRESA), column(HIDOVI::F::HIDMESTO)};
    p.grownFemale = 1;
    p.young = 2;
    p.grownMale = 3;
    // The limit is inclusive: a buck 365 days old is still category 2, one of 366 days is category
    // 3.
    p.youngMaleAge = 365;
    p.maleSex = u"M"_s;
    p.defaultClass = u"I"_s;
    p.fill = common::shows::flockShowDataFill();
    // Must come after the line above, which replaces the whole of `fill` and would undo the
    // change.
    p.fill.makesUpProduction = false;
    p.writesProduction = false;
    p.zeroProductionKept = false;
    p.supplementSkipsShown = false;
    p.rebuildDamByTattoo = false;
    p.formDamByTattoo = true;
    p.copiesHolding = false;
    p.registerTextLeftAligned = true;
    return p;
}

} // namespace koze
