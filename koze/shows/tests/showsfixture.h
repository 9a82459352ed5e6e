#pragma once
// Koze's shows on each engine (families/flock/tests/shows/flockshowsfixture.h):
// organisation "M12" with two offices (R1 in the code list as office 3, R2 as
// office 4), three owners V1 (holding B1), V2 (B2, inactive) and V3 (B3), and
// helpers that add central show rows, goats, kiddings and lactations.

#include "koze/shows/kozeshowprofile.h"

#include "koze/dictionary/tests/kozeenginetest.h"
#include "koze_dict/tables/HIDOVI.h"
#include "koze_dict/tables/KPROIZ.h"
#include "koze_dict/tables/Ovce.h"
#include "koze_dict/tables/PJAG.h"
#include "koze_dict/tables/SMOTRAGOO.h"
#include "koze_dict/tables/Sluzbe.h"
#include "koze_dict/tables/VLASNICI.h"

#include "families/flock/tests/shows/flockshowsfixture.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"


#include <functional>

namespace koze_shows_test {

using namespace koze;

using flockshowstest::LowDraws;

struct ShowsTraits : flockshowstest::ShowTables<kozetest::EngineTest, Ovce, VLASNICI, Sluzbe, HIDOVI>
{
    static constexpr flockshowstest::ShowOffice offices[] = {{3, "ROO Novi Sad", "R1"}, {4, "ROO Sombor", "R2"}};

    static void nameShowSummaries(data::Session &session) { koze::nameShowSummaries(session); }
    static flock::shows::RegistryShowProfile registryProfile() { return koze::registryShowProfile(); }
};

class ShowsTest : public flockshowstest::ShowsFixture<ShowsTraits>
{
protected:
    // A central show row of organisation M12.
    void addRow(const QString &office, int year, const QString &holding, const QString &acs, const QString &tattoo,
                qint32 key, qint32 day, int number, const std::function<void(SMOTRAGOO &)> &more = {})
    {
        addCentralRow<SMOTRAGOO>(office, holding, acs, tattoo, key, day, [&](SMOTRAGOO &r) {
            r.OZNAKAPERIODA = QString::number(year);
            r.RBSMOTRA = number;
            r.IDRASE = 5;
            r.MASA = 55.5;
            r.VUNA = 410;
            r.KLASA = QStringLiteral("I");
            r.OCENAOBLIK = 7.5;
            r.VISINAGREBENA = 70;
            r.DUZINATRUPA = 80;
            r.OBIMPREDCEV = 9;
            r.ROGOVI = 1;
            if (more)
                more(r);
        });
    }

    void addGoat(const QString &acs, const QString &tattoo, const QString &owner, const std::function<void(Ovce &)> &more = {})
    {
        addFemale(acs, tattoo, owner, core::dayNumber(2019, 3, 1), [&](Ovce &o) {
            o.RASA = QStringLiteral("SANSKA");
            if (more)
                more(o);
        });
    }

    // A kidding of the doe `dam` (by identifier, owner and tattoo).
    void addKidding(const QString &dam, const QString &owner, const QString &damTattoo, qint32 day, const QString &record)
    {
        ASSERT_TRUE(datatest::insertRow<PJAG>(*session, [&](PJAG &k) {
            k.IDM = dam;
            k.SH_VLASNIKA = owner;
            k.TETOVIR_M = damTattoo;
            k.TETOVIR = QStringLiteral("K") + record;
            k.DATUM = day;
            k.RECNO = record;
        }));
    }

    void addLactation(const QString &acs, int year, int number, double milk)
    {
        ASSERT_TRUE(datatest::insertRow<KPROIZ>(*session, [&](KPROIZ &l) {
            l.ID = acs;
            l.GODINA = qint16(year);
            l.RBLAKT = qint16(number);
            l.MLEKA_KG = milk;
        }));
    }

};

} // namespace koze_shows_test
