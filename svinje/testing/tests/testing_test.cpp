// The animals of the test on every engine: a new one primed from its
// litter, dam and sire as they stand (later changes reach no stored row),
// the same tattoo refused within a litter and taken in another litter of
// the dam, and the picker of one dam's chosen offspring.

#include "svinje/owners/tests/codelistfixture.h"

#include "svinje/testing/testingprocedures.h"

#include "svinje_dict/tables/ASVINJE.h"
#include "svinje_dict/tables/ODABRANO.h"
#include "svinje_dict/tables/REZTEST.h"
#include "svinje_dict/tables/SPRAS.h"
#include "svinje_dict/tables/SVINJE.h"

#include "platform/core/daynumber.h"

using namespace Qt::StringLiterals;
using namespace svinje_codelists_test;
using ui::RequestCode;

namespace {

using namespace svinje;
using OF = ODABRANO::Field;

class SvinjeTesting : public CodeListFixture
{
protected:
    void registerProcedures(ui::ProcedureRegistry &r) override { registerTestingProcedures(r); }

    // The litter of sow 101 on `day`, the sow and boar 103 in the windows' buffers.
    void litterInBuffers(qint32 day)
    {
        SPRAS &l = windows->record<SPRAS>();
        l = SPRAS();
        l.SH_VLAM = u"0001"_s;
        l.TETOVIRM = u"101"_s;
        l.DATUM = day;
        l.ORASA = u"LANDRAS"_s;
        l.SH_VLAO = u"0003"_s;
        l.TETOVIRO = u"103"_s;
        SVINJE &dam = windows->record<SVINJE>();
        dam = SVINJE();
        dam.RASA = u"VELIKI JORKSIR"_s;
        dam.KLASA = u"E"_s;
        dam.SI = 112.5;
        ASVINJE &sire = windows->record<ASVINJE>();
        sire = ASVINJE();
        sire.KLASA = u"Ia"_s;
        sire.SI = 120.25;
    }

    bool addAnimal(const QString &tattoo)
    {
        bool saved = false;
        callWindow(u"UpdateOdabrano"_s, RequestCode::Insert, [&](ui::WindowController &c) {
            ui::FormWindow &form = asForm(c);
            EXPECT_TRUE(enter(form, OF::TETOVIR, tattoo));
            saved = form.pressOk();
            if (!saved)
                form.pressCancel();
        });
        return saved;
    }
};

TEST_P(SvinjeTesting, ANewAnimalTakesItsLitterAndParentsAsTheyStand)
{
    const qint32 day = core::dayNumber(2024, 5, 2);
    litterInBuffers(day);
    ASSERT_TRUE(addAnimal(u"7"_s));
    windows->record<SVINJE>().SI = 99;   // the dam's index changes later
    EXPECT_EQ(rows(u"SELECT SH_VLAM, TETOVIRM, DATUM, TETOVIR, POL, ORASA, MRASA, SH_VLAO, TETOVIRO, O_KLASA, O_SI, "
                   "M_KLASA, M_SI FROM {ODABRANO}"_s),
              QStringList{u"0001|101|%1|7|Ž|LANDRAS|VELIKI JORKSIR|0003|103|Ia|120.25|E|112.5"_s.arg(day)});
    EXPECT_FALSE(addAnimal(u"7"_s));   // the same tattoo in the litter
    litterInBuffers(day + 150);
    EXPECT_TRUE(addAnimal(u"7"_s));    // in another litter of the dam

    exec(u"INSERT INTO {ODABRANO} (SH_VLAM, TETOVIRM, DATUM, TETOVIR, SALIRAN) VALUES ('0002', '101', 1, 9, 1)"_s);
    REZTEST &result = windows->record<REZTEST>();
    result.SH_VLAM = u"0001"_s;
    result.TETOVIRM = u"101"_s;
    callWindow(u"SelectOdabrano"_s, RequestCode::Select, [&](ui::WindowController &c) {
        EXPECT_EQ(column(asList(c), 1), (QStringList{u"7"_s, u"7"_s}));
    });
}

// A tattoo is a number of up to six digits, typed and shown without
// grouping: six digits go in, and the picker shows 1003 and 123456 as typed.
TEST_P(SvinjeTesting, ATattooOfSixDigitsIsTakenAndShownUngrouped)
{
    litterInBuffers(core::dayNumber(2024, 5, 2));
    ASSERT_TRUE(addAnimal(u"123456"_s));
    ASSERT_TRUE(addAnimal(u"1003"_s));
    EXPECT_EQ(rows(u"SELECT TETOVIR FROM {ODABRANO} ORDER BY TETOVIR"_s), (QStringList{u"1003"_s, u"123456"_s}));
    REZTEST &result = windows->record<REZTEST>();
    result.SH_VLAM = u"0001"_s;
    result.TETOVIRM = u"101"_s;
    callWindow(u"SelectOdabrano"_s, RequestCode::Select, [&](ui::WindowController &c) {
        EXPECT_EQ(column(asList(c), 1), (QStringList{u"1003"_s, u"123456"_s}));
    });
}

INSTANTIATE_TEST_SUITE_P(Engines, SvinjeTesting, HB_ENGINES);

} // namespace
