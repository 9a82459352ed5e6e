/*
 * Registers the procedures and dialogs that the code-list tests call by name, and writes the rows
 * those tests start from. Both functions are hooks of the traits type handed to the shared flock
 * fixture. Rows common to the flock programs go through a shared helper first, then owners,
 * breeds, pens, services and holdings are inserted one by one. Tests compare against these
 * literals, so changing a row here can break an expectation elsewhere.
 */
#include "codelistsfixture.h"

#include "ovce/dictionary/ovcetables.h"
#include "ovce_dict/tables/USLUGE.h"

#include "ovce/codelists/codelistprocedures.h"
#include "ovce/frame/ovceperioddialogs.h"

#include "families/flock/tests/codelists/flockcodelistrows.h"
#include "platform/data/tests/support/dictionarytest.h"

using namespace Qt::StringLiterals;

namespace ovce_codelists_test {

void CodeListsTraits::registerProcedures(ui::ProcedureRegistry &registry)
{
    ovce::registerCodeListProcedures(registry);
    ovce::registerPeriodDialogs(registry);
}

void CodeListsTraits::fill(data::Session &s)
{
    using namespace ovce;
    // Office 1 points at regional organisation 11, while office 2 carries 0, which matches no
    // regional row here.
    flockcodeliststest::fillCodeLists<CodeListsTraits>(
        s, {.offices = {{.code = 1, .name = "PSS Sjenica", .central = 11}, {.code = 2, .name = "PSS Pirot", .central = 0}},
            .districts = {{.code = 1, .name = "Zlatiborski"}, {.code = 2, .name = "Pirotski"}},
            .places = {{.code = "12", .name = "Sjenica", .office = 1}, {.code = "20", .name = "Babušnica", .office = 2}},
            .regional = {{.code = 11, .name = "ROO Sjenica"}, {.code = 12, .name = "ROO Pirot"}},
            .contractPrice = 250});
    // A fatal assertion inside the helper returns only from the helper, so the failure has to be
    // checked before more rows are added.
    if (::testing::Test::HasFatalFailure())
        return;
    for (auto [code, name, place] : {std::tuple{"0001", "Ilić Jovan", "12"}, std::tuple{"0002", "Rakić Ana", "12"},
                                     std::tuple{"0003", "Babić Boris", "20"}})
        ASSERT_TRUE(datatest::insertRow<VLASNICI>(s, [&](VLASNICI &r) {
            r.SH_VLASNIKA = QString::fromLatin1(code);
            r.IME = QString::fromUtf8(name);
            r.SH_MESTA = QString::fromLatin1(place);
        }));
    // PRAMENKA carries 7, the registry's Pramenka below; VIRTEMBERG carries 0, so it stays
    // unlinked although the registry has Virtemberg under 9.
    for (auto [breed, id] : {std::pair{"PRAMENKA", 7}, std::pair{"VIRTEMBERG", 0}})
        ASSERT_TRUE(datatest::insertRow<Rase>(s, [&](Rase &r) {
            r.RASA = QString::fromUtf8(breed);
            r.IDRASE = id;
        }));
    for (auto [id, name] : {std::pair{7, "Pramenka"}, std::pair{9, "Virtemberg"}})
        ASSERT_TRUE(datatest::insertRow<RaseGOO>(s, [&](RaseGOO &r) {
            r.IDRASE = qint16(id);
            r.NAZIV = QString::fromUtf8(name);
        }));
    ASSERT_TRUE(datatest::insertRow<BOKSOVI>(s, [](BOKSOVI &r) {
        r.OZNAKABOKSA = u"B1"_s;
        r.NAZIVBOKSA = u"Boks jedan"_s;
    }));
    ASSERT_TRUE(datatest::insertRow<USLUGE>(s, [](USLUGE &r) {
        r.ARTIKAL = u"01"_s;
        r.NAZIV = u"Markiranje"_s;
        r.JM = u"kom"_s;
        r.CENA = 120;
        r.STOPA = 20;
    }));
    // Owner 0001 has two holdings, 0002 one and 0003 none. RS777 gets the address "Put RS777",
    // which the holdings test expects to find copied.
    for (auto [owner, hid, place] : {std::tuple{"0001", "RS123", "Sjenica"}, std::tuple{"0001", "RS124", "Duga Poljana"},
                                     std::tuple{"0002", "RS777", "Sjenica"}})
        ASSERT_TRUE(datatest::insertRow<HIDOVI>(s, [&](HIDOVI &r) {
            r.SH_VLASNIKA = QString::fromLatin1(owner);
            r.HID = QString::fromLatin1(hid);
            r.HIDADRESA = u"Put "_s + QString::fromLatin1(hid);
            r.HIDMESTO = QString::fromUtf8(place);
        }));
}

} // namespace ovce_codelists_test
