#include "codelistsfixture.h"

#include "ovce/dictionary/ovcetables.h"
#include "ovce_dict/tables/USLUGE.h"

#include "ovce/codelists/codelistprocedures.h"
#include "ovce/frame/ovceperioddialogs.h"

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
    for (auto [code, name, central] : {std::tuple{1, "PSS Sjenica", 11}, std::tuple{2, "PSS Pirot", 0}})
        ASSERT_TRUE(datatest::insertRow<Sluzbe>(s, [&](Sluzbe &r) {
            r.SH_SLUZBE = qint16(code);
            r.NAZIV1 = QString::fromUtf8(name);
            r.IDROO_O = central;
            r.NS_BG = u"NS"_s;
        }));
    for (auto [code, name] : {std::pair{1, "Zlatiborski"}, std::pair{2, "Pirotski"}})
        ASSERT_TRUE(datatest::insertRow<Trezor>(s, [&](Trezor &r) {
            r.SHTREZORA = qint16(code);
            r.NAZIV = QString::fromUtf8(name);
        }));
    for (auto [code, name, office] : {std::tuple{"12", "Sjenica", 1}, std::tuple{"20", "Babušnica", 2}})
        ASSERT_TRUE(datatest::insertRow<MESTA>(s, [&](MESTA &r) {
            r.SH_MESTA = QString::fromLatin1(code);
            r.NAZIV = QString::fromUtf8(name);
            r.SH_SLUZBE = qint16(office);
            r.SHTREZORA = qint16(office);
        }));
    for (auto [code, name, place] : {std::tuple{"0001", "Ilić Jovan", "12"}, std::tuple{"0002", "Rakić Ana", "12"},
                                     std::tuple{"0003", "Babić Boris", "20"}})
        ASSERT_TRUE(datatest::insertRow<VLASNICI>(s, [&](VLASNICI &r) {
            r.SH_VLASNIKA = QString::fromLatin1(code);
            r.IME = QString::fromUtf8(name);
            r.SH_MESTA = QString::fromLatin1(place);
        }));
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
    for (auto [id, name] : {std::pair{11, "ROO Sjenica"}, std::pair{12, "ROO Pirot"}})
        ASSERT_TRUE(datatest::insertRow<ROO>(s, [&](ROO &r) {
            r.IDROO = qint16(id);
            r.NAZIV = QString::fromUtf8(name);
        }));
    for (auto [code, name] : {std::pair{1, "Petrović Petar"}, std::pair{2, "Anić Ana"}})
        ASSERT_TRUE(datatest::insertRow<Asist>(s, [&](Asist &r) {
            r.SHASIST = qint16(code);
            r.NAZIV = QString::fromUtf8(name);
        }));
    ASSERT_TRUE(datatest::insertRow<Ugovori>(s, [](Ugovori &r) {
        r.SH_UGOVORA = u"A"_s;
        r.NAZIVUGOVORA = u"Osnovni"_s;
        r.CENA = 250;
    }));
    ASSERT_TRUE(datatest::insertRow<METODE>(s, [](METODE &r) {
        r.SHMETODE = 1;
        r.OPISMETODE = u"Čista rasa"_s;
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
