// The commission records' e-report over Goveda's tables on each engine: two
// organisations of one name (registration numbers 0812345 and 0999999), the
// year's rows replaced for the sender only, rows without an animal or of a
// "BG" organisation left out, the breed as evaluated cut to three characters,
// and a failed insert leaving the central rows as they were.

#include "goveda/dictionary/tests/govedaenginetest.h"
#include "goveda/shows/ereport.h"
#include "goveda_dict/tables/EIKZKRAVE.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/SMOTRAS.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "common/ereports/centralsend.h"
#include "families/cattle/tests/extracts/cattleframefixture.h"
#include "families/cattle/tests/reviews/ereportcentralrows.h"
#include "goveda/shows/showprocedures.h"
#include "goveda_dict/tables/EIPERIODI.h"
#include "platform/core/daynumber.h"
#include "platform/ui/list/recordlistview.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include "showtestsupport.h"

namespace {

using namespace Qt::StringLiterals;
using EreportOutcome = common::ereports::SendOutcome;
using common::ereports::SendStep;

class GovedaEReportTest : public govedatest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        datatest::insertRow<goveda::Sluzbe>(*session, [](goveda::Sluzbe &s) {
            s.SH_SLUZBE = 1;
            s.MATBROJ = u"M1"_s;
            s.NS_BG = u"NS"_s;
        });
        datatest::insertRow<goveda::Sluzbe>(*session, [](goveda::Sluzbe &s) {
            s.SH_SLUZBE = 2;
            s.NS_BG = u"BG"_s;
        });
        for (int place : {1, 2})
            datatest::insertRow<goveda::MESTA>(*session, [place](goveda::MESTA &m) {
                m.SH_MESTA = u"P%1"_s.arg(place);
                m.NAZIV = u"Mesto %1"_s.arg(place);
                m.SH_SLUZBE = qint16(place);
            });
        datatest::insertRow<goveda::VLASNICI>(*session, [](goveda::VLASNICI &v) {
            v.SH_VLASNIKA = u"0001"_s;
            v.SH_MESTA = u"P1"_s;
            v.IME = u"Petrović Marko"_s;
            v.BPG = u"B1"_s;
        });
        for (const char *idg : {"G1", "G2", "G3"})
            datatest::insertRow<goveda::GRLA>(*session, [idg](goveda::GRLA &g) {
                g.IDG = QString::fromLatin1(idg);
                g.POL = u"M"_s;
            });
        ASSERT_TRUE(session->access<goveda::SMOTRAS>().open());
        line(u"G1"_s, 2025, 1, u"P1"_s);
        line(u"G2"_s, 2024, 1, u"P1"_s);   // another year
        line(u"G3"_s, 2025, 2, u"P2"_s);   // a "BG" organisation
        line(u"G9"_s, 2025, 1, u"P1"_s);   // no longer in the register
        central(u"0812345"_s, 2025, u"OLD1"_s);
        central(u"0812345"_s, 2024, u"OLD2"_s);
        central(u"0999999"_s, 2025, u"OTHER"_s);   // the same name, another organisation
    }

    void line(const QString &idg, int year, int office, const QString &place)
    {
        exec(u"INSERT INTO {SMOTRAS} (GODINA, OZNAKA, REDBR, SH_SLUZBE, SH_MESTA, SH_VLASNIKA, IDG, RASA, PRAVARASA, DATUMSMOTRE, "
             "OKVIR, ID4) VALUES (:y, 0, 3, :o, :p, '0001', :idg, 'ANGUS', 'ANGUS', :d, 7.5, '0004')"_s,
             {{u"y"_s, year}, {u"o"_s, office}, {u"p"_s, place}, {u"idg"_s, idg}, {u"d"_s, core::dayNumber(year, 5, 10)}});
    }
    void central(const QString &id, int year, const QString &idg)
    {
        ASSERT_TRUE(datatest::insertRow<goveda::EIKZKRAVE>(*session, [&](goveda::EIKZKRAVE &r) {
            r.NAZIVOOO = u"PSS Kraljevo"_s;
            r.IDOOO = id;
            r.GODINA = qint16(year);
            r.IDG = idg;
        }));
    }
    EreportOutcome send(const common::ereports::StepHook &hook = {})
    {
        return common::ereports::replacePeriod(*session, goveda::commissionEReport(), {u"PSS Kraljevo"_s, u"0812345"_s},
                                               {2025, 0, 0}, {}, hook);
    }
    QStringList centralRows()
    {
        return rows(u"SELECT IDOOO, GODINA, IDG, IDROO, POL, PRAVARASA, VLASNIK, MESTO, IDVLASNIKA, DATUMSMOTRE, OKVIR "
                    "FROM {EIKZKRAVE} ORDER BY IDOOO, GODINA, IDG"_s);
    }
};

INSTANTIATE_TEST_SUITE_P(Engines, GovedaEReportTest, HB_ENGINES);

TEST_P(GovedaEReportTest, SendReplacesOnlyItsOwnRowsOfTheYear)
{
    exec(u"UPDATE {SMOTRAS} SET ID4 = NULL WHERE IDG = 'G1'"_s);   // a part of the central key missing
    const EreportOutcome out = send();
    ASSERT_TRUE(out.sent) << out.message.toStdString();
    EXPECT_EQ(out.rows, 1);
    EXPECT_EQ(out.leftOut, 1);   // G9, no longer in the register; G3 of "BG" stays home uncounted
    EXPECT_EQ(centralRows(), (QStringList{u"0812345|2024|OLD2||||||||0"_s,
                                          u"0812345|2025|G1|M1|M|ANG|Petrović Marko|Mesto 1|B1|2025-05-10|7.5"_s,
                                          u"0999999|2025|OTHER||||||||0"_s}));
}

// Only a "BG" mark keeps a line home: a regional organisation without any
// mark (NULL), like one with another, has its lines sent.
TEST_P(GovedaEReportTest, ALineOfAnOrganisationWithoutARegionMarkIsSent)
{
    exec(u"UPDATE {Sluzbe} SET NS_BG = NULL WHERE SH_SLUZBE = 1"_s);
    const EreportOutcome out = send();
    ASSERT_TRUE(out.sent) << out.message.toStdString();
    EXPECT_EQ(out.rows, 1);
    EXPECT_EQ(rows(u"SELECT IDG FROM {EIKZKRAVE} WHERE IDOOO = '0812345' AND GODINA = 2025"_s), QStringList{u"G1"_s});
}

TEST_P(GovedaEReportTest, FailedStepLeavesTheCentralRowsAsTheyWere)
{
    const QStringList before = centralRows();
    for (const auto &[at, tag] : {std::pair{SendStep::Deleted, " #01 "}, {SendStep::Inserted, " #02 "}}) {
        const EreportOutcome out = send([at](SendStep s) -> data::Result {
            if (s == at)
                return data::Error(data::BackEndError, u"pad veze"_s);
            return {};
        });
        EXPECT_FALSE(out.sent);
        EXPECT_TRUE(out.message.startsWith(u"Transaction Error - "_s)) << out.message.toStdString();
        EXPECT_TRUE(out.message.contains(QLatin1String(tag))) << out.message.toStdString();
        EXPECT_EQ(centralRows(), before);
    }
}

// The window over the year's rows: the sender's rows alone, counted, and
// "POSLATO:" with the selected row's sending day between dashes.
class GovedaShowsEReportWindowTest : public cattletest::FrameFixture<GovedaEReportTest>
{
protected:
    void SetUp() override
    {
        GovedaEReportTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        openFrame(u"Goveda"_s, {{u"NAZIVFIRME"_s, u"PSS Kraljevo"_s}, {u"MATICNIBROJ"_s, u"0812345"_s}}, std::nullopt,
                  &goveda::registerShowProcedures);
    }
};

INSTANTIATE_TEST_SUITE_P(Engines, GovedaShowsEReportWindowTest, HB_ENGINES);

TEST_P(GovedaShowsEReportWindowTest, ListsTheYearsRowsWithTheirSendingDay)
{
    cattletest::insertEReportPeriod<goveda::EIPERIODI>(*session, u"KZ"_s, core::dayNumber(2025, 1, 1),
                                                        core::dayNumber(2025, 12, 31));
    exec(u"UPDATE {EIKZKRAVE} SET DATUMSLANJA = :d"_s, {{u"d"_s, QDate(2025, 3, 7)}});
    ui::MessageRecorder messages(1);
    ui::ListWindow *w = start(u"EIKomisijski"_s);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->list()->totalRows(), 1);
    ASSERT_TRUE(w->list()->current());
    const QLabel *status = w->widget()->findChild<QLabel *>(u"status"_s);
    ASSERT_TRUE(status);
    EXPECT_EQ(status->text(), u"UKGRLA: 1     POSLATO: 07-03-2025"_s);
}

// After the send the user hears how many lines were left out and why: G9,
// whose animal is no longer in the register.
TEST_P(GovedaShowsEReportWindowTest, SendTellsTheLinesItLeftOut)
{
    cattletest::insertEReportPeriod<goveda::EIPERIODI>(*session, u"KZ"_s, core::dayNumber(2025, 1, 1),
                                                        core::dayNumber(2025, 12, 31));
    exec(u"DELETE FROM {EIKZKRAVE} WHERE IDOOO = '0999999'"_s);   // no rows of the name under another number
    ui::MessageRecorder messages(1);
    ui::ListWindow *w = start(u"EIKomisijski"_s);
    ASSERT_TRUE(w);
    w->button(u"send"_s)->click();
    QApplication::processEvents();
    QStringList told;
    for (const ui::MessageRequest &m : messages.messages())
        told << m.text;
    EXPECT_EQ(told, (QStringList{u"Slanje svih komisijskih zapisnika u GOO?"_s,
                                 u"Izostavljeno slogova: 1 (bez vlasnika, grla u matičnoj evidenciji, mesta ili ROO). "
                                 "Dopunite šifarnike i matičnu evidenciju, pa pošaljite ponovo."_s}));
    EXPECT_EQ(w->list()->totalRows(), 1);
}

// The send asks first, under the window's caption with the exclamation icon,
// "Ne" the default; "Ne" sends nothing.
TEST_P(GovedaShowsEReportWindowTest, SendAsksWithTheExclamationIconAndNeSendsNothing)
{
    cattletest::insertEReportPeriod<goveda::EIPERIODI>(*session, u"KZ"_s, core::dayNumber(2025, 1, 1),
                                                        core::dayNumber(2025, 12, 31));
    const QStringList before = centralRows();
    ui::MessageRecorder messages(2);
    ui::ListWindow *w = start(u"EIKomisijski"_s);
    ASSERT_TRUE(w);
    w->button(u"send"_s)->click();
    QApplication::processEvents();
    ASSERT_EQ(messages.messages().size(), 1);
    const ui::MessageRequest &asked = messages.messages().first();
    EXPECT_EQ(asked.text, u"Slanje svih komisijskih zapisnika u GOO?"_s);
    EXPECT_EQ(asked.caption, u"e-izvestaji (Komisijski zapisnici)"_s);
    EXPECT_EQ(asked.icon, ui::MessageIcon::Exclamation);
    EXPECT_EQ(asked.buttons, (QStringList{u"Da"_s, u"Ne"_s}));
    EXPECT_EQ(asked.defaultButton, 2);
    EXPECT_EQ(centralRows(), before);
}

// Without the period of report 'KZ' the window does not open and says so once;
// a year without commission records sends nothing and takes the year's
// central rows away, the count showing 0.
TEST_P(GovedaShowsEReportWindowTest, NoPeriodOpensNoWindowAndAnEmptyYearEmptiesTheCentralRows)
{
    {
        ui::MessageRecorder messages(1);
        EXPECT_EQ(start(u"EIKomisijski"_s), nullptr);
        QStringList told;
        for (const ui::MessageRequest &m : messages.messages())
            told << m.text;
        EXPECT_EQ(told, QStringList{u"U GOO nije definisan period za e-izvestaj!"_s});
    }
    cattletest::insertEReportPeriod<goveda::EIPERIODI>(*session, u"KZ"_s, core::dayNumber(2025, 1, 1),
                                                        core::dayNumber(2025, 12, 31));
    exec(u"DELETE FROM {EIKZKRAVE} WHERE IDOOO = '0999999'"_s);
    exec(u"DELETE FROM {SMOTRAS}"_s);
    ui::MessageRecorder messages(1);
    ui::ListWindow *w = start(u"EIKomisijski"_s);
    ASSERT_TRUE(w);
    w->button(u"send"_s)->click();
    QApplication::processEvents();
    EXPECT_EQ(w->list()->totalRows(), 0);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {EIKZKRAVE} WHERE GODINA = 2025"_s), QStringList{u"0"_s});
    EXPECT_EQ(rows(u"SELECT IDG FROM {EIKZKRAVE} WHERE GODINA = 2024"_s), QStringList{u"OLD2"_s});
    const QLabel *status = w->widget()->findChild<QLabel *>(u"status"_s);
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->text().startsWith(u"UKGRLA: 0"_s)) << status->text().toStdString();
}

} // namespace
