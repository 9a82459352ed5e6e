#pragma once
// The code lists' rows a flock program's code-list tests start from, written
// once over the program's traits P (its Sluzbe, Trezor, MESTA, ROO, Asist,
// Ugovori and METODE): the program gives its offices, districts, places and
// regional organisations by name; the assistants, the contract type and the
// method are the same in both.

#include "platform/data/session.h"
#include "platform/data/tests/support/dictionarytest.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <gtest/gtest.h>

namespace flockcodeliststest {

struct OfficeRow
{
    int code = 0;
    const char *name = "";
    int central = 0; // its regional organisation in the central registry
};

struct NamedRow
{
    int code = 0;
    const char *name = "";
};

struct PlaceRow
{
    const char *code = "";
    const char *name = "";
    int office = 0; // also its district
};

struct CodeListRows
{
    QList<OfficeRow> offices = {};
    QList<NamedRow> districts = {};
    QList<PlaceRow> places = {};
    QString postCode = {}; // every place's; none when empty
    QList<NamedRow> regional = {};
    int contractPrice = 0; // contract type A's
};

// The offices, districts and places, the regional organisations, assistants 1
// "Petrović Petar" and 2 "Anić Ana", contract type A "Osnovni" and method 1
// "Čista rasa".
template<class P>
void fillCodeLists(data::Session &s, const CodeListRows &rows)
{
    using namespace Qt::StringLiterals;
    for (const OfficeRow &o : rows.offices)
        ASSERT_TRUE(datatest::insertRow<typename P::Sluzbe>(s, [&](typename P::Sluzbe &r) {
            r.SH_SLUZBE = qint16(o.code);
            r.NAZIV1 = QString::fromUtf8(o.name);
            r.IDROO_O = o.central;
            r.NS_BG = u"NS"_s;
        }));
    for (const NamedRow &d : rows.districts)
        ASSERT_TRUE(datatest::insertRow<typename P::Trezor>(s, [&](typename P::Trezor &r) {
            r.SHTREZORA = qint16(d.code);
            r.NAZIV = QString::fromUtf8(d.name);
        }));
    for (const PlaceRow &p : rows.places)
        ASSERT_TRUE(datatest::insertRow<typename P::MESTA>(s, [&](typename P::MESTA &r) {
            r.SH_MESTA = QString::fromLatin1(p.code);
            r.NAZIV = QString::fromUtf8(p.name);
            if (!rows.postCode.isEmpty())
                r.PTT = rows.postCode;
            r.SH_SLUZBE = qint16(p.office);
            r.SHTREZORA = qint16(p.office);
        }));
    for (const NamedRow &o : rows.regional)
        ASSERT_TRUE(datatest::insertRow<typename P::ROO>(s, [&](typename P::ROO &r) {
            r.IDROO = qint16(o.code);
            r.NAZIV = QString::fromUtf8(o.name);
        }));
    for (auto [code, name] : {std::pair{1, "Petrović Petar"}, std::pair{2, "Anić Ana"}})
        ASSERT_TRUE(datatest::insertRow<typename P::Asist>(s, [&](typename P::Asist &r) {
            r.SHASIST = qint16(code);
            r.NAZIV = QString::fromUtf8(name);
        }));
    ASSERT_TRUE(datatest::insertRow<typename P::Ugovori>(s, [&](typename P::Ugovori &r) {
        r.SH_UGOVORA = u"A"_s;
        r.NAZIVUGOVORA = u"Osnovni"_s;
        if (rows.contractPrice)
            r.CENA = rows.contractPrice;
    }));
    ASSERT_TRUE(datatest::insertRow<typename P::METODE>(s, [](typename P::METODE &r) {
        r.SHMETODE = 1;
        r.OPISMETODE = u"Čista rasa"_s;
    }));
}

} // namespace flockcodeliststest
