// The goats' request periods as the user drives them, on every engine: only
// the organisation's current periods of the goats are listed, "POŠALJI" sends
// the selected period after the question, "VIDI STAVKE" of the lactations
// opens the milk recording's view with the period, and a view of the rows
// sent counts them and narrows them by its query.

#include "koze/ereports/builders.h"
#include "koze/ereports/procedures.h"

#include "common/ereports/itemview.h"
#include "common/ereports/requestwindow.h"

#include "koze/dictionary/tests/kozeenginetest.h"
#include "koze_dict/tables/EIIZLUCEN_O.h"
#include "koze_dict/tables/EIZAHTEVOOO.h"
#include "koze_dict/tables/MESTA.h"
#include "koze_dict/tables/Ovce.h"
#include "koze_dict/tables/PJAG.h"
#include "koze_dict/tables/Rase.h"
#include "koze_dict/tables/Sluzbe.h"
#include "koze_dict/tables/VLASNICI.h"
#include "procedurewindows.h"

#include "platform/core/daynumber.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"

#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;
using namespace koze;

namespace {

class PeriodList : public kozetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        windows = std::make_unique<uitest::ProcedureWindows>(folder.filePath(u"Koze.INI"_s), &registerEReportProcedures);
        windows->state.setSetting(u"MaticniBrojOOO"_s, u"M12"_s);
        windows->state.setSetting(u"NAZIVFIRME"_s, u"OOO Kozar"_s);
        shared = newSession();
        ASSERT_TRUE(shared->connect());
        data::Session &s = *session;
        datatest::insertRow<Sluzbe>(s, [](Sluzbe &r) { r.SH_SLUZBE = 1; r.MATBROJ = u"R1"_s; });
        datatest::insertRow<MESTA>(s, [](MESTA &r) { r.SH_MESTA = u"12"_s; r.SH_SLUZBE = 1; });
        datatest::insertRow<VLASNICI>(s, [](VLASNICI &r) { r.SH_VLASNIKA = u"0001"_s; r.SH_MESTA = u"12"_s; r.BPG = u"B1"_s; });
        datatest::insertRow<Rase>(s, [](Rase &r) { r.RASA = u"SANSKA"_s; r.IDRASE = 5; });
        datatest::insertRow<Ovce>(s, [](Ovce &r) {
            r.ACS = u"D1"_s;
            r.SH_VLASNIKA = u"0001"_s;
            r.POL = u"Ž"_s;
            r.RASA = u"SANSKA"_s;
            r.DATUMIZL = core::dayNumber(2024, 4, 1);
        });
        datatest::insertRow<PJAG>(s, [](PJAG &j) {
            j.ACS = u"K1"_s;
            j.IDM = u"D1"_s;
            j.TIP = u"J"_s;
            j.DATUM = core::dayNumber(2024, 3, 1);
            j.RECNO = u"1"_s;
        });
        struct Period { const char *org, *species, *kind; int current; };
        for (const Period p : {Period{"M12", "Koze", "1", 1}, Period{"M12", "Koze", "I", 1}, Period{"M12", "Koze", "L", 1},
                               Period{"M12", "Koze", "2", 0}, Period{"M99", "Koze", "1", 1}, Period{"M12", "Ovce", "1", 1}})
            datatest::insertRow<EIZAHTEVOOO>(s, [&](EIZAHTEVOOO &r) {
                r.IDOOO = QString::fromLatin1(p.org);
                r.GRLA = QString::fromLatin1(p.species);
                r.VRSTA = QString::fromLatin1(p.kind);
                r.OZNAKAPERIODA = u"2024"_s;
                r.ODDATUMA = core::dayNumber(2024, 1, 1);
                r.DODATUMA = core::dayNumber(2024, 12, 31);
                r.AKTUELAN = quint8(p.current);
            });
    }

    // Opens the list, selects the period of `kind` and acts on it.
    void onPeriod(const QString &kind, const std::function<void(ui::ListWindow &)> &act)
    {
        EXPECT_TRUE(windows->call<ui::ListWindow>(u"BrowseEIZOOO"_s, ui::RequestCode::None, shared, [&](ui::ListWindow &list) {
            list.list()->first();
            for (int i = 0; i < 3 && list.list()->view().value(list.list()->current()->values, 0, EIZAHTEVOOO::F::VRSTA.index)
                                              .toString() != kind; ++i)
                list.list()->nextRecord();
            act(list);
        }));
    }

    std::unique_ptr<uitest::ProcedureWindows> windows;
    std::shared_ptr<data::Session> shared;
};

INSTANTIATE_TEST_SUITE_P(Engines, PeriodList, HB_ENGINES);

TEST_P(PeriodList, TheCurrentGoatPeriodsAreSentAndTheirRowsViewed)
{
    onPeriod(u"1"_s, [](ui::ListWindow &list) { EXPECT_EQ(list.list()->totalRows(), 3); });
    windows->setAnswer(1);
    onPeriod(u"I"_s, [](ui::ListWindow &list) { list.button(u"send"_s)->click(); });
    EXPECT_TRUE(windows->texts().contains(u"Slanje izvestaja?"_s));
    EXPECT_EQ(rows(u"SELECT IDOOO, ID, RB_JAG FROM {EIIZLUCEN_O}"_s), QStringList{u"M12|D1|1"_s});
    EXPECT_EQ(rows(u"SELECT GRLA, VRSTA FROM {EIZAHTEVOOO} WHERE VREME <> 0"_s), QStringList{u"Koze|I"_s});

    // The view counts the period's rows; a query narrows the list, the count and the print buttons.
    common::ereports::RequestPeriod period;
    ASSERT_TRUE(common::ereports::readRequestPeriod(*session, ereports::requestProfile(), u"M12"_s, u"I"_s, u"2024"_s, &period));
    common::ereports::setViewedPeriod(period);
    EXPECT_TRUE(windows->call<ui::ListWindow>(u"VidiEIIzl_O"_s, ui::RequestCode::None, shared, [](ui::ListWindow &view) {
        EXPECT_EQ(view.list()->totalRows(), 1);
        EXPECT_TRUE(view.button(u"print1"_s)->isEnabled());
        ASSERT_TRUE(view.setQuery(u"EIZL:ID = 'D9'"_s));
        EXPECT_EQ(view.list()->totalRows(), 0);
        EXPECT_FALSE(view.button(u"print1"_s)->isEnabled());
    }));
}

TEST_P(PeriodList, TheLactationsPeriodOpensTheMilkRecordingsView)
{
    std::optional<common::ereports::RequestPeriod> viewed;
    ui::ProcedureRegistry::program().add(u"VidiEILakt"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                                         [&viewed](const ui::ProcedureCall &) {
                                             viewed = common::ereports::viewedPeriod();
                                             return ui::ResponseCode::Completed;
                                         });
    onPeriod(u"L"_s, [](ui::ListWindow &list) { list.button(u"items"_s)->click(); });
    ui::ProcedureRegistry::program().remove(u"VidiEILakt"_s);
    ASSERT_TRUE(viewed);
    EXPECT_EQ(viewed->kind, u"L"_s);
    EXPECT_EQ(viewed->period.mark, u"2024"_s);
}

} // namespace
