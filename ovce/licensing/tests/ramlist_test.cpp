// The ram list on every engine: each sire once per owner of lambs, looked up
// in that owner's flock; the file byte for byte and the print whole.

#include "ovce/licensing/licensingprocedures.h"
#include "families/flock/shows/flocklicensing.h"

#include "ovce/dictionary/tests/ovceenginetest.h"
#include "ovce/dictionary/ovcetables.h"

#include "families/flock/shows/sirelist.h"
#include "platform/core/clock.h"
#include "platform/core/codepage.h"
#include "platform/core/daynumber.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/tests/support/reportgolden.h"
#include "platform/report/textrenderer.h"
#include "platform/ui/appstate.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string_view>

using namespace Qt::StringLiterals;

namespace {

using namespace ovce;

class OvceRamList : public ovcetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        state = std::make_unique<ui::AppState>();
        state->setSetting(u"NAZIVFIRME"_s, u"Savez odgajivača ovaca"_s);
        ASSERT_TRUE(datatest::insertRow<MESTA>(*session, [](MESTA &m) {
            m.SH_MESTA = u"7"_s;
            m.NAZIV = u"Kać"_s;
        }));
        for (const char *code : {"V1", "V2"})
            ASSERT_TRUE(datatest::insertRow<VLASNICI>(*session, [&](VLASNICI &v) {
                v.SH_VLASNIKA = QString::fromLatin1(code);
                v.IME = u"Vlasnik "_s + QString::fromLatin1(code);
                v.SH_MESTA = u"7"_s;
            }));
    }
    void TearDown() override
    {
        state.reset();
        EngineTest::TearDown();
    }

    void sheep(const QString &acs, const QString &tattoo, const QString &owner, const QString &sire,
               const std::function<void(Ovce &)> &more = {})
    {
        ASSERT_TRUE(datatest::insertRow<Ovce>(*session, [&](Ovce &o) {
            o.ACS = acs;
            o.TETOVIR = tattoo;
            o.SH_VLASNIKA = owner;
            o.TETOVIR_O = sire;
            if (more)
                more(o);
        }));
    }
    QList<flock::shows::SireLine> lines()
    {
        QString error;
        auto out = flock::shows::sireLines(*session, licensingProfiles().sires, u"Savez odgajivača ovaca"_s, &error);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        return out;
    }
    QByteArray written(const QList<flock::shows::SireLine> &l)
    {
        const QString path = dir.filePath(u"spisak_ovnova.txt"_s);
        EXPECT_TRUE(flock::shows::writeSireList(path, flock::shows::sireListText(l)));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

    QTemporaryDir dir;
    std::unique_ptr<ui::AppState> state;
};

TEST_P(OvceRamList, ASireStandsOncePerOwnerOfLambsAsItsFlockKnowsIt)
{
    core::FixedClock clock(QDateTime(QDate(2024, 6, 1), QTime(8, 0)));
    core::ClockOverride fixed(clock);
    ui::Period period = state->period();   // the list dated by the report date of the working period
    period.reportDate = core::dayNumber(2024, 5, 28);
    state->setPeriod(period);
    // The sires in their owners' flocks: one active with a show line, one culled, one without a herd-book number or birth.
    sheep(u"RS-O1"_s, u"O1"_s, u"V1"_s, QString(), [](Ovce &o) {
        o.HB = u" HB-77"_s;
        o.DATUM = core::dayNumber(2019, 3, 4);
        o.RASA = u"Pramenka"_s;
        o.BROJPEDIGREA = u"P-1"_s;
        o.RBNASMOTRI = 12;
        o.POL = u"M"_s;
    });
    sheep(u"RS-O2"_s, u"O2"_s, u"V1"_s, QString(), [](Ovce &o) {
        o.HB = u"HB-78"_s;
        o.DATUMIZL = core::dayNumber(2023, 1, 1);
    });
    sheep(u"RS-O3"_s, u"O3"_s, u"V2"_s, QString());
    // Their lambs: two of V1 by O1 (one line), one of V2 by O1 (not in V2's flock), by O2 and O3, and by two unknown sires.
    sheep(u"RS-L1"_s, u"L1"_s, u"V1"_s, u"O1"_s);
    sheep(u"RS-L2"_s, u"L2"_s, u"V1"_s, u"O1"_s);
    sheep(u"RS-L3"_s, u"L3"_s, u"V2"_s, u"O1"_s);
    sheep(u"RS-L4"_s, u"L4"_s, u"V1"_s, u"O2"_s);
    sheep(u"RS-L5"_s, u"L5"_s, u"V2"_s, u"O3"_s);
    sheep(u"RS-L6"_s, u"L6"_s, u"V1"_s, u"X8"_s);
    sheep(u"RS-L7"_s, u"L7"_s, u"V1"_s, u"X9"_s);
    const auto l = lines();
    ASSERT_EQ(l.size(), 6);
    const QByteArray bytes = written(l);
    EXPECT_TRUE(bytes.contains("\r\n"));
    report::testing::expectMatchesGolden(core::decodeText(bytes, core::CodePage::Cp1250),
                                         QStringLiteral(HERDBOOK_TEST_DATA "/spisak_ovnova.txt"));
    flock::shows::SireListPrint print(licensingProfiles().sires, l);
    report::TextRenderer text;
    EXPECT_EQ(print.runTo(text), report::ReportOutcome::Completed);
    report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/ramlist.txt"));
}

// The owner's name and place: one of them missing leaves no lone comma; with
// neither the line names the organisation, marked.
TEST_P(OvceRamList, AnOwnerWithoutPlaceShowsNoLoneComma)
{
    for (const char *code : {"V3", "V4"})
        ASSERT_TRUE(datatest::insertRow<VLASNICI>(*session, [&](VLASNICI &v) {
            v.SH_VLASNIKA = QString::fromLatin1(code);
            v.IME = code == std::string_view("V3") ? u"Vlasnik V3"_s : QString();
            v.SH_MESTA = u"99"_s;   // no such place
        }));
    sheep(u"RS-O5"_s, u"O5"_s, u"V3"_s, QString());
    sheep(u"RS-O6"_s, u"O6"_s, u"V4"_s, QString());
    sheep(u"RS-L8"_s, u"L8"_s, u"V3"_s, u"O5"_s);
    sheep(u"RS-L9"_s, u"L9"_s, u"V4"_s, u"O6"_s);
    QMap<QString, QString> places;
    for (const flock::shows::SireLine &l : lines())
        places.insert(l.ownerCode, l.ownerPlace);
    EXPECT_EQ(places.value(u"V3"_s), u"Vlasnik V3"_s);
    EXPECT_EQ(places.value(u"V4"_s), u"!!!,Savez odgajivača ovaca"_s);
}

TEST_P(OvceRamList, ARegisterWithoutSiresGivesTheHeaderOnly)
{
    sheep(u"RS-1"_s, u"T1"_s, u"V1"_s, QString());
    EXPECT_EQ(written(lines()), QByteArray("HB\tTETOVIR\tID\tDATUM\tPEDIGRE\tRASA\tSMOTRA RED_BR\tVLASNIK\tSTATUS\r\n"));
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceRamList, HB_ENGINES);

} // namespace
