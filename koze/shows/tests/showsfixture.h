#pragma once
// Koze's shows on each engine: organisation "M12" with two offices (R1 in the
// code list as office 3, R2 as office 4), three owners V1 (holding B1), V2
// (B2, inactive) and V3 (B3), and helpers that add central show rows, goats,
// kiddings and lactations and read a goat back.

#include "koze/shows/showprofile.h"

#include "koze/dictionary/tests/kozeenginetest.h"
#include "koze_dict/tables/KPROIZ.h"
#include "koze_dict/tables/Ovce.h"
#include "koze_dict/tables/PJAG.h"
#include "koze_dict/tables/SMOTRAGOO.h"
#include "koze_dict/tables/Sluzbe.h"
#include "koze_dict/tables/VLASNICI.h"

#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"

#include <functional>

namespace koze_shows_test {

using namespace koze;

// A random source that always draws its lower bound.
class LowDraws : public core::Clock
{
public:
    qint32 random(qint32 low, qint32) override { return low; }
};

class ShowsTest : public kozetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        nameShowSummaries(*session);
        for (auto [code, name, registration] : {std::tuple{3, "ROO Novi Sad", "R1"}, std::tuple{4, "ROO Sombor", "R2"}})
            ASSERT_TRUE(datatest::insertRow<Sluzbe>(*session, [&](Sluzbe &s) {
                s.SH_SLUZBE = qint16(code);
                s.NAZIV1 = QString::fromUtf8(name);
                s.MATBROJ = QString::fromLatin1(registration);
            }));
        for (auto [code, holding, inactive] : {std::tuple{"V1", "B1", 0}, std::tuple{"V2", "B2", 1}, std::tuple{"V3", "B3", 0}})
            ASSERT_TRUE(datatest::insertRow<VLASNICI>(*session, [&](VLASNICI &v) {
                v.SH_VLASNIKA = QString::fromLatin1(code);
                v.IME = QStringLiteral("Vlasnik ") + QString::fromLatin1(code);
                v.BPG = QString::fromLatin1(holding);
                v.NEAKTIVAN = quint8(inactive);
            }));
    }

    // A central show row of organisation M12.
    void addRow(const QString &office, int year, const QString &holding, const QString &acs, const QString &tattoo,
                qint32 key, qint32 day, int number, const std::function<void(SMOTRAGOO &)> &more = {})
    {
        ASSERT_TRUE(datatest::insertRow<SMOTRAGOO>(*session, [&](SMOTRAGOO &r) {
            r.IDOOO = QStringLiteral("M12");
            r.IDROO = office;
            r.OZNAKAPERIODA = QString::number(year);
            r.DATUMSMOTRE = day;
            r.ID_VLASNIKA = holding;
            r.RBSMOTRA = number;
            r.TETOVIR = tattoo;
            r.ACS = acs;
            r.KLJUC = key;
            r.IDRASE = 5;
            r.MASA = 55.5;
            r.VUNA = 410;
            r.KLASA = QStringLiteral("I");
            r.OCENATIP = 8;
            r.OCENAOBLIK = 7.5;
            r.VISINAGREBENA = 70;
            r.DUZINATRUPA = 80;
            r.SIRINAGRUDI = 20;
            r.DUBINAGRUDI = 30;
            r.OBIMPREDCEV = 9;
            r.OBIMGRUDI = 95;
            r.SIRINAKARLICE = 22;
            r.ROGOVI = 1;
            if (more)
                more(r);
        }));
    }

    void addGoat(const QString &acs, const QString &tattoo, const QString &owner, const std::function<void(Ovce &)> &more = {})
    {
        ASSERT_TRUE(datatest::insertRow<Ovce>(*session, [&](Ovce &o) {
            o.ACS = acs;
            o.TETOVIR = tattoo;
            o.SH_VLASNIKA = owner;
            o.POL = QStringLiteral("Ž");
            o.RASA = QStringLiteral("SANSKA");
            o.DATUM = core::dayNumber(2019, 3, 1);
            if (more)
                more(o);
        }));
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

    // The goat `acs` as stored (an empty record when there is none).
    Ovce goat(const QString &acs)
    {
        data::Statement st(*session, QStringLiteral("SELECT * FROM {Ovce} WHERE ACS = :acs"));
        st.bind(QStringLiteral("acs"), acs);
        Ovce o;
        if (st.exec() && st.next())
            (void)st.readInto(o);
        return o;
    }

    static qint32 day(int year, int month, int d) { return core::dayNumber(year, month, d); }
};

} // namespace koze_shows_test
