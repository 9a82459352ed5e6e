#pragma once
// The culled animals of a period on every engine, the fixture and the tests
// the two small-ruminant programs share, written once over the program's
// register traits P (flockregisterfixture.h) with its tables (MESTA,
// VLASNICI, PEDO) and its culled animals' declaration (culled()): owner 0001
// in place M1, owner 0002 in a place that does not exist; the list counts its
// rows and an empty period disables the print; the print in culling order
// under the list's query, compared with the program's own renderings.

#include "flockregisterfixture.h"

#include "families/flock/registry/culledflock.h"

#include "platform/ui/list/listsortheader.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/tests/support/reportgolden.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/tests/support/progresswindows.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace flockregistrytest {

// A query of the culled list and the rendering its print is compared with.
struct CulledPrint
{
    QString query;
    const char *file;
};

template<class P>
class CulledCases : public RowsFixture<P>
{
protected:
    using Base = RowsFixture<P>;
    using Animal = typename P::Animal;
    using Birth = typename P::Birth;
    using MESTA = typename P::MESTA;
    using VLASNICI = typename P::VLASNICI;
    using PEDO = typename P::PEDO;
    using Base::addAnimal;
    using Base::addBirth;
    using Base::rows;

    void SetUp() override
    {
        using namespace Qt::StringLiterals;
        Base::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        data::Session &s = *this->session;
        ASSERT_TRUE(datatest::insertRow<MESTA>(s, [](MESTA &m) {
            m.SH_MESTA = u"M1"_s;
            m.NAZIV = u"Mesto"_s;
        }));
        ASSERT_TRUE(datatest::insertRow<VLASNICI>(s, [](VLASNICI &v) {
            v.SH_VLASNIKA = u"0001"_s;
            v.IME = u"Vlasnik"_s;
            v.SH_MESTA = u"M1"_s;
        }));
        ASSERT_TRUE(datatest::insertRow<VLASNICI>(s, [](VLASNICI &v) {
            v.SH_VLASNIKA = u"0002"_s;
            v.SH_MESTA = u"M9"_s;   // no such place
        }));
    }

    // An animal culled on day `culled` (0: living), its tattoo the identifier's last three characters.
    void addCulled(const QString &acs, const QString &sex, qint32 culled, const QString &owner = QStringLiteral("0001"),
                   const std::function<void(Animal &)> &more = {})
    {
        addAnimal(acs, acs.right(3), owner, sex, [&](Animal &o) {
            o.DATUMIZL = culled;
            if (more)
                more(o);
        });
    }
    int saleItem = 0;
    void addSale(const QString &acs, qint32 day)
    {
        ASSERT_TRUE(datatest::insertRow<PEDO>(*this->session, [&](PEDO &p) {
            p.BROJ = 1;
            p.RB = qint16(++saleItem);
            p.ID = acs;
            p.DATUM_PROD = day;
        }));
    }

    // Beside the program's own animals culled in the period 100-200: two
    // culled just outside it (X1 on day 99, X2 on 201), two whose owner's
    // place or owner is missing (X3, X4), three culled on 150 and sold, S1
    // 31 days before, S2 30 days before and S3 on `thirdSale`, and one
    // culled without a day (L1).
    void addTheOtherCulled(qint32 thirdSale)
    {
        using namespace Qt::StringLiterals;
        addCulled(u"X1"_s, u"Ž"_s, 99);
        addCulled(u"X2"_s, u"Ž"_s, 201);
        addCulled(u"X3"_s, u"Ž"_s, 150, u"0002"_s);   // the owner's place is missing
        addCulled(u"X4"_s, u"Ž"_s, 150, u"0009"_s);   // the owner is missing
        addCulled(u"S1"_s, u"Ž"_s, 150);
        addCulled(u"S2"_s, u"Ž"_s, 150);
        addCulled(u"S3"_s, u"Ž"_s, 150);
        addCulled(u"L1"_s, u"Ž"_s, 0);
        addSale(u"S1"_s, 119);   // 31 days before: stays
        addSale(u"S2"_s, 120);   // 30 days before: dropped
        addSale(u"S3"_s, thirdSale);
    }

public:
    void listCountsItsRowsAndAnEmptyPeriodDisablesThePrint()
    {
        using namespace Qt::StringLiterals;
        addCulled(u"D1"_s, u"Ž"_s, 100);
        addCulled(u"D2"_s, u"Ž"_s, 150);
        // The period dialog answers OK at once, in place of the program's where it registers one.
        this->registry.remove(u"OdDoDatuma"_s);
        this->registry.add(u"OdDoDatuma"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                           [](const ui::ProcedureCall &) { return ui::ResponseCode::Completed; });
        for (const auto &[to, count] : {std::pair{200, 2}, std::pair{90, 0}}) {
            ui::Period p;
            p.from = 90;
            p.to = to;
            ui::AppState::instance().setPeriod(p);
            bool opened = false;
            uitest::ProgressWindows progress;
            this->template callWindow<ui::ListWindow>(u"SpisakIzlucenih"_s, ui::RequestCode::None, [&](ui::ListWindow &w) {
                opened = true;
                // The list was built under "Obrada u toku...", the bar moved
                // once for the work table and once for each of its twelve statements.
                ASSERT_EQ(progress.shown.size(), 1);
                EXPECT_EQ(progress.shown.at(0).text, u"Obrada u toku..."_s);
                EXPECT_EQ(progress.shown.at(0).progress, 0);
                ASSERT_EQ(progress.closed.size(), 1);
                EXPECT_EQ(progress.closed.at(0).progress, 13);
                EXPECT_EQ(w.window()->windowTitle(), u"SPISAK IZLUČENIH GRLA"_s);
                auto *label = w.window()->findChild<QLabel *>(u"count"_s);
                ASSERT_TRUE(label);
                EXPECT_EQ(label->text().trimmed(), QString::number(count));
                EXPECT_EQ(w.button(u"IspisIzlucenih"_s)->isEnabled(), count > 0);
                if (count == 0)
                    return;
                // A click on the ID's header orders by it, a second the other
                // way, a third gives the tab's order back.
                const auto ids = [&w] {
                    QStringList out;
                    for (int i = 0; i < w.list()->rowCount(); ++i)
                        out << w.list()->row(i)->texts.value(0).trimmed();
                    return out;
                };
                EXPECT_EQ(ids(), (QStringList{u"D1"_s, u"D2"_s}));
                ASSERT_TRUE(w.sortHeader());
                w.sortHeader()->columnClicked(0, Qt::NoModifier);
                w.sortHeader()->columnClicked(0, Qt::NoModifier);
                EXPECT_EQ(ids(), (QStringList{u"D2"_s, u"D1"_s}));
                w.sortHeader()->columnClicked(0, Qt::NoModifier);
                EXPECT_EQ(ids(), (QStringList{u"D1"_s, u"D2"_s}));
            });
            EXPECT_TRUE(opened);
        }
    }

    // The print in culling order, the male marked, the blank last birth of
    // a male and each of `prints`' queries on top; `more` adds the program's
    // further animals culled in the period.
    void printListsTheRowsInCullingOrderAsText(const std::function<void()> &more, std::initializer_list<CulledPrint> prints)
    {
        using namespace Qt::StringLiterals;
        core::FixedClock clock(QDateTime(QDate(2024, 3, 5), QTime(10, 15)));
        core::ClockOverride fixed(clock);
        ui::AppState::instance().setSetting(u"NAZIVFIRME"_s, u"OOO Test"_s);
        addCulled(u"RS0000000001"_s, u"Ž"_s, core::dayNumber(2024, 2, 1), u"0001"_s, [](Animal &o) {
            o.HB = u"HB-1"_s;
            o.DATUM = core::dayNumber(2019, 3, 1);
            o.UZROK = u"Starost"_s;
        });
        addCulled(u"RS0000000002"_s, u"M"_s, core::dayNumber(2024, 1, 10));
        if (more)
            more();
        addBirth([](Birth &p) {
            p.IDM = u"RS0000000001"_s;
            p.TIP = u"J"_s;
            p.DATUM = core::dayNumber(2023, 2, 2);
            p.IDO = u"RS0000000002"_s;
        });
        ui::Period p;
        p.from = core::dayNumber(2024, 1, 1);
        p.to = core::dayNumber(2024, 2, 29);
        ui::AppState::instance().setPeriod(p);
        ASSERT_EQ(flock::fillCulledFlock(*this->session, P::culled(), p.from, p.to), QStringList{});
        for (const CulledPrint &c : prints) {
            const auto print = flock::culledFlockPrint(*this->session, P::culled(), c.query);
            report::TextRenderer text;
            ASSERT_EQ(print->runTo(text, print->request()), report::ReportOutcome::Completed)
                << print->controller().errorString().toStdString();
            report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/") + QString::fromLatin1(c.file));
        }
    }
};

} // namespace flockregistrytest
