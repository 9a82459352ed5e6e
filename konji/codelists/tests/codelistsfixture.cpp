/*
 * Builds the small database and the frame that the code-list tests start from. The base setup and
 * the managers come first, then the registered procedures and the frame, then the rows, and last
 * the answering of messages. The rows refer to one another by plain codes: places to offices,
 * owners to places and methods, breeds to a second breed list. Some references are left at 0, so
 * tests meet both matched and unmatched codes.
 */
#include "codelistsfixture.h"

#include "windowdriver.h"

#include "rudiv_dict/tables/Asist.h"
#include "rudiv_dict/tables/METODE.h"
#include "rudiv_dict/tables/MESTA.h"
#include "rudiv_dict/tables/RASE.h"
#include "rudiv_dict/tables/RIZL.h"
#include "rudiv_dict/tables/ROO.h"
#include "rudiv_dict/tables/RaseGOO.h"
#include "rudiv_dict/tables/Sluzbe.h"
#include "rudiv_dict/tables/Trezor.h"
#include "rudiv_dict/tables/Ugovori.h"
#include "rudiv_dict/tables/VLASNICI.h"

#include "konji/codelists/codelistprocedures.h"


using namespace Qt::StringLiterals;

namespace rudiv_codelists_test {

void CodeListFixture::SetUp()
{
    EngineTest::SetUp();
    // A skip or a failed ASSERT in a called function returns only from that function, so it is
    // checked here before the next step; the session is dereferenced further down.
    if (IsSkipped() || HasFatalFailure())
        return;
    openManagers();
    if (HasFatalFailure())
        return;
    state->setOrganisationName(u"OOO Ljubičevo"_s);
    rudiv::registerCodeListProcedures(registry);
    openFrame(1200, 760);

    using namespace rudiv;
    data::Session &s = *session;
    // Office 1 points to ROO 11, while office 2 has 0, which no ROO row carries. A failed insert
    // leaves SetUp at once, so the later rows are not written.
    for (auto [code, name, central] : {std::tuple{1, "RO Požarevac", 11}, std::tuple{2, "RO Sombor", 0}})
        ASSERT_TRUE(datatest::insertRow<Sluzbe>(s, [&](Sluzbe &r) {
            r.SH_SLUZBE = qint16(code);
            r.NAZIV1 = QString::fromUtf8(name);
            r.IDROO_G = central;
            r.NS_BG = u"NS"_s;
        }));
    for (auto [code, name] : {std::pair{1, "Braničevski"}, std::pair{2, "Zapadnobački"}})
        ASSERT_TRUE(datatest::insertRow<Trezor>(s, [&](Trezor &r) {
            r.SHTREZORA = qint16(code);
            r.NAZIV = QString::fromUtf8(name);
        }));
    // One number fills both SH_SLUZBE and SHTREZORA: place 20 gets office 2, RO Sombor, and trezor
    // 2, Zapadnobački.
    for (auto [code, name, office, ptt] : {std::tuple{"12", "Požarevac", 1, "12000"}, std::tuple{"20", "Bački Monoštor", 2, "25284"}})
        ASSERT_TRUE(datatest::insertRow<MESTA>(s, [&](MESTA &r) {
            r.SH_MESTA = QString::fromLatin1(code);
            r.NAZIV = QString::fromUtf8(name);
            r.PTT = QString::fromLatin1(ptt);
            r.SH_SLUZBE = qint16(office);
            r.SHTREZORA = qint16(office);
        }));
    // Owners 0001 and 0002 share place 12. Only 0001 has a method with a row in METODE; the 0 of
    // the others matches none.
    for (auto [code, name, place, method] : {std::tuple{"0001", "Ilić Jovan", "12", 1}, std::tuple{"0002", "Rakić Ana", "12", 0},
                                             std::tuple{"0003", "Babić Boris", "20", 0}})
        ASSERT_TRUE(datatest::insertRow<VLASNICI>(s, [&](VLASNICI &r) {
            r.SH_VLASNIKA = QString::fromLatin1(code);
            r.IME = QString::fromUtf8(name);
            r.SH_MESTA = QString::fromLatin1(place);
            r.SHMETODE = qint16(method);
        }));
    // NONIUS keeps IDRASE 0 although RaseGOO has a Nonius under 2, so this breed starts unlinked.
    for (auto [breed, id] : {std::pair{"LIPICANER", 1}, std::pair{"NONIUS", 0}})
        ASSERT_TRUE(datatest::insertRow<RASE>(s, [&](RASE &r) {
            r.RASA = QString::fromUtf8(breed);
            r.IDRASE = id;
        }));
    for (auto [id, name] : {std::pair{1, "Lipicaner"}, std::pair{2, "Nonius"}, std::pair{10, "Arapski"},
                            std::pair{21, "Haflinger"}, std::pair{33, "Domaći brdski"}})
        ASSERT_TRUE(datatest::insertRow<RaseGOO>(s, [&](RaseGOO &r) {
            r.IDRASE = qint16(id);
            r.NAZIV = QString::fromUtf8(name);
        }));
    for (auto [id, name] : {std::pair{11, "ROO Požarevac"}, std::pair{12, "ROO Sombor"}})
        ASSERT_TRUE(datatest::insertRow<ROO>(s, [&](ROO &r) {
            r.IDROO = qint16(id);
            r.NAZIV = QString::fromUtf8(name);
        }));
    // Code order and name order differ here: Petrović is 1, yet Anić sorts first by name.
    for (auto [code, name] : {std::pair{1, "Petrović Petar"}, std::pair{2, "Anić Ana"}})
        ASSERT_TRUE(datatest::insertRow<Asist>(s, [&](Asist &r) {
            r.SHASIST = qint16(code);
            r.NAZIV = QString::fromUtf8(name);
        }));
    for (auto [code, reason] : {std::pair{"A1", "Starost"}, std::pair{"B2", "Bolest"}})
        ASSERT_TRUE(datatest::insertRow<RIZL>(s, [&](RIZL &r) {
            r.SH_RAZLOGA = QString::fromLatin1(code);
            r.RAZLOG = QString::fromUtf8(reason);
        }));
    // The tests find this row by its name Osnovni and its code A, so changing either breaks them.
    ASSERT_TRUE(datatest::insertRow<Ugovori>(s, [](Ugovori &r) {
        r.SH_UGOVORA = u"A"_s;
        r.NAZIVUGOVORA = u"Osnovni"_s;
        r.CENA = 250;
    }));
    ASSERT_TRUE(datatest::insertRow<METODE>(s, [](METODE &r) {
        r.SHMETODE = 1;
        r.OPISMETODE = u"Čista rasa"_s;
    }));
    // Messages of the test only.
    answerMessages();
}

} // namespace rudiv_codelists_test
