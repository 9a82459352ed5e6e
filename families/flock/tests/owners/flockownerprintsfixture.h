#pragma once
// The owner the owners' prints name, over the owners' fixture Base
// (flockownersfixture.h) and the program's traits P (its HIDOVI, METODE and
// Ugovori): owner 0001 with every particular the prints name, four holdings
// (RS0003, RS0001, RS0004, RS0002: the prints take the first ones by
// identifier), his contract U1 "Ugovor o kontroli" of 5 March 2023 and his
// method 2 "Čista rasa"; the pseudo-owner 999 in place 20, active and keeping
// the program's animals. With it, the active owners' lists of the program and
// the animals of owner 0001 the application forms count.

#include "flockownersfixture.h"

#include "families/flock/owners/flockownerprints.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"

#include "platform/core/daynumber.h"
#include "platform/data/tests/support/dictionarytest.h"
#include "platform/report/tests/support/reportgolden.h"

#include <QtCore/QString>

#include <memory>
#include <span>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace flockownerstest {

// An animal of owner 0001 as the application forms count it: its breed, sex
// and herd-book number, a yearling or not, its culling day, left out of the
// shows or not.
struct ApplicationAnimal
{
    const char *id;
    const char *breed;
    const char *sex;
    const char *book = "";
    int yearling = 0;
    qint32 culled = 0;
    int leftOut = 0;
};

template<class Base, class P>
class OwnerPrintsFixture : public Base
{
protected:
    void SetUp() override
    {
        using namespace Qt::StringLiterals;
        using HIDOVI = typename P::HIDOVI;
        using METODE = typename P::METODE;
        using Ugovori = typename P::Ugovori;
        using VLASNICI = typename P::VLASNICI;
        Base::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        data::Session &s = *this->session;
        this->exec(u"UPDATE {VLASNICI} SET IME = 'Petrović Petar', IMEOCA = 'Pera', JMBG = '101990710011', BPG = '12345', "
                   u"ADRESA = 'Šumska 3', LK = '00123456', SUP = 'PU Pirot', PIB = '100200300', EMAIL = 'petar@primer.rs', "
                   u"BANKA = 'Banka', RACUN = '160-1-11', TELEFON1 = '010111', TELEFON2 = '064222', BROJUGOVORA = '12/23', "
                   u"DATUMUGOVORA = :day, SH_UGOVORA = 'U1', SHMETODE = 2 WHERE SH_VLASNIKA = '0001'"_s,
                   {{u"day"_s, core::dayNumber(2023, 3, 5)}});
        for (const char *hid : {"RS0003", "RS0001", "RS0004", "RS0002"})
            ASSERT_TRUE(datatest::insertRow<HIDOVI>(s, [&](HIDOVI &h) {
                h.SH_VLASNIKA = u"0001"_s;
                h.HID = QString::fromLatin1(hid);
            }));
        ASSERT_TRUE(datatest::insertRow<VLASNICI>(s, [](VLASNICI &v) {
            v.SH_VLASNIKA = u"999"_s;
            v.IME = u"Pseudo vlasnik"_s;
            v.SH_MESTA = u"20"_s;
            v.OVCEKOZE = 1;
        }));
        ASSERT_TRUE(datatest::insertRow<METODE>(s, [](METODE &m) {
            m.SHMETODE = 2;
            m.OPISMETODE = u"Čista rasa"_s;
        }));
        ASSERT_TRUE(datatest::insertRow<Ugovori>(s, [](Ugovori &u) {
            u.SH_UGOVORA = u"U1"_s;
            u.NAZIVUGOVORA = u"Ugovor o kontroli"_s;
        }));
    }

    // The active owners' lists by name (Babušnica's owners, by the list's
    // query), by code, and of the place `place`, each against the program's
    // checked-in rendering (the place's in `placeFile`).
    void ownerListsPrintTheActiveOwners(const char *place, const char *placeFile)
    {
        using flock::FlockOwnerList;
        const struct
        {
            FlockOwnerList kind;
            const char *place, *query, *file;
        } cases[] = {{FlockOwnerList::ByName, "", "UPPER(MES:NAZIV) = 'BABUŠNICA'", "owners_by_name_babusnica.txt"},
                     {FlockOwnerList::ByCode, "", "", "owners_by_code.txt"},
                     {FlockOwnerList::OfPlace, place, "", placeFile}};
        for (const auto &c : cases) {
            const auto print = flock::flockOwnerListReport<typename P::OwnerTables>(
                *this->windows, c.kind, QString::fromLatin1(c.place), QString::fromUtf8(c.query));
            report::testing::expectMatchesGolden(this->rendered(*print), this->golden(c.file));
        }
    }

    // With the holdings' table gone, neither an owners' list nor the data
    // sheet prints its owners with blank holdings: each is told, with the
    // engine's words, and no page is made.
    void ownerPrintsTellUnreadHoldings()
    {
        using namespace Qt::StringLiterals;
        using flock::FlockOwnerList;
        using T = typename P::OwnerTables;
        std::vector<std::pair<std::unique_ptr<report::ViewReport>, QString>> prints;
        for (const FlockOwnerList kind : {FlockOwnerList::ByName, FlockOwnerList::ByCode})
            prints.emplace_back(flock::flockOwnerListReport<T>(*this->windows, kind, QString(), QString()),
                                u"spisak vlasnika nije odštampan"_s);
        prints.emplace_back(flock::flockOwnerDataSheet<T>(*this->windows, u"0001"_s),
                            u"list s podacima o vlasniku nije odštampan"_s);
        this->exec(u"ALTER TABLE {HIDOVI} RENAME TO hidovi_gone"_s);
        for (auto &[print, what] : prints) {
            SCOPED_TRACE(what.toStdString());
            report::TextRenderer text;
            EXPECT_EQ(print->runTo(text, print->request()), report::ReportOutcome::Failed);
            const QString told = print->controller().errorString();
            const QString head = u"Gazdinstva (HID) vlasnika nisu pročitana, pa %1. Proverite vezu sa bazom i "
                                 "pokušajte ponovo.\n"_s.arg(what);
            EXPECT_TRUE(told.startsWith(head) && told.size() > head.size()) << told.toStdString();
            EXPECT_LT(text.text().indexOf(u"=== page"_s), 0) << text.text().toStdString();
        }
    }

    // Owner 0001's animals, in the program's animal table.
    void addApplicationAnimals(std::span<const ApplicationAnimal> animals)
    {
        using Animal = typename P::Animal;
        for (const ApplicationAnimal &a : animals)
            ASSERT_TRUE(datatest::insertRow<Animal>(*this->session, [&](Animal &r) {
                r.ACS = QString::fromLatin1(a.id);
                r.SH_VLASNIKA = QStringLiteral("0001");
                r.RASA = QString::fromLatin1(a.breed);
                r.POL = QString::fromLatin1(a.sex);
                r.HB = QString::fromLatin1(a.book);
                r.SILJEZE = quint8(a.yearling);
                r.DATUMIZL = a.culled;
                r.IZBACISASMOTRE = quint8(a.leftOut);
            }));
    }
};

} // namespace flockownerstest
