// The printed pedigree request of an order: its Novi Sad layout in Cyrillic,
// whole, in two of its orders, and the other main organisations' layout
// that is not written yet.

#include "ordersfixture.h"

#include "ovce/pedigree-orders/sheeppedigree.h"
#include "ovce_dict/tables/PEDO.h"
#include "ovce_dict/tables/PEDO_N.h"

#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "reportgolden.h"

using namespace Qt::StringLiterals;

namespace {

using namespace ovce;
namespace flockpedigree = flock::extracts::flockpedigree;

// Seeds two orders through the fixture's session and prints order 5 as plain text. The suite runs
// once for each engine in HB_ENGINES, and all of them are held to the same golden files.
class OvceRequestPrint : public ovce_orders_test::OrdersTest
{
protected:
    void SetUp() override
    {
        OrdersTest::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so it has
        // to be looked for here before any row is inserted.
        if (IsSkipped() || HasFatalFailure())
            return;
        state->setSetting(u"NAZIVFIRME"_s, u"OOO Sjenica"_s);
        state->setSetting(u"MESTO"_s, u"Sjenica"_s);
        ASSERT_TRUE(datatest::insertRow<PEDO_N>(*session, [](PEDO_N &o) {
            o.BROJ = 5;
            o.DATUM = core::dayNumber(2025, 3, 14);
            o.BROJGRLA = 7;   // as stored: the print does not count the items
            o.RASA = u"Pramenka"_s;
            o.NS_BG = u"NS"_s;
            o.NAZIV_FAK = u"Petar Perić"_s;
            o.ADRESA_FAK = u"Glavna 3, Sjenica"_s;
            o.PIB_FAK = u"101202303"_s;
            o.NAZIV_PED = u"OOO Sjenica"_s;
            o.ADRESA_PED = u"Trg 1, Sjenica"_s;
            o.NAZIV_V = u"Jovan Jović  "_s;
            o.MESTO_V = u"Pirot"_s;
        }));
        // Order 6 has nothing but its number. It is there so that its one sheep, T900, would show
        // up in the print of order 5 if the items were not limited to the order.
        ASSERT_TRUE(datatest::insertRow<PEDO_N>(*session, [](PEDO_N &o) { o.BROJ = 6; }));
        // The rows are chosen so that the sort keys disagree. By identifier T100 comes before
        // T200, while by birth T200 (2023) is older than T100 and T300, which share 2 April 2024.
        const struct
        {
            quint32 order;
            qint16 rb;
            const char *tattoo, *id, *sex;
            int born;
            // The pair covers a four-digit year (12, 2024), a two-digit one (3, 24) and zeros in
            // both.
            qint32 show;
            qint16 showYear;
        } items[] = {{5, 1, "T200", "RS0200", "Ž", 2023, 12, 2024},
                     {5, 2, "T100", "RS0100", "M", 2024, 0, 0},
                     {5, 3, "T300", "RS0300", "Ž", 2024, 3, 24},
                     {6, 1, "T900", "RS0900", "Ž", 2022, 0, 0}};
        for (const auto &i : items)
            ASSERT_TRUE(datatest::insertRow<PEDO>(*session, [&](PEDO &p) {
                p.BROJ = i.order;
                p.RB = i.rb;
                p.TETOVIR = QString::fromLatin1(i.tattoo);
                p.HB = u"HB-"_s + QString::fromLatin1(i.tattoo);
                p.ID = QString::fromLatin1(i.id);
                // The sex needs UTF-8 because Ž lies outside Latin-1; fromLatin1 would turn its
                // two bytes into two wrong characters. The plain ASCII tattoos and identifiers can
                // go either way.
                p.POL = QString::fromUtf8(i.sex);
                p.DATUMR = core::dayNumber(i.born, 4, 2);
                p.REGBR = u"12 2024"_s;
                p.RBSMOTRA = i.show;
                p.GODSMOTRA = i.showYear;
                p.NAZIV_ROO = u"ROO Kraljevo"_s;
                p.NAZIV_OOO = u"OOO Sjenica"_s;
                p.TETOVIR_O = u"O1"_s;
                p.HB_O = u"HB-O1"_s;
                p.ID_O = u"RS0001"_s;
                p.TETOVIR_M = u"M1"_s;
                p.HB_M = u"HB-M1"_s;
                p.ID_M = u"RS0002"_s;
                p.NAZIV_V = u"Marko Marković   "_s;
                // Item 3 has an owner's name but no town, so the print also meets the half-filled
                // case.
                p.MESTO_V = i.rb == 3 ? QString() : u"Sjenica"_s;
                p.DATUM_PROD = core::dayNumber(2025, 3, 10);
                // Only T100, the one male, gets NE; the three females get DA.
                p.BREMENITOST = QString::fromUtf8(i.sex) == u"M"_s ? u"NE"_s : u"DA"_s;
            }));
    }

    // Loads the head of order 5 into the session's PEDO_N buffer by its number, then builds the
    // request from that session and runs it into text. The checks are EXPECT because gtest's
    // ASSERT cannot be used in a function that returns a value.
    QString rendered(const QString &order)
    {
        session->record<PEDO_N>().BROJ = 5;
        EXPECT_TRUE(session->access<PEDO_N>().open());
        EXPECT_TRUE(session->access<PEDO_N>().fetch(PEDO_N::Key::PO_BROJU));
        auto print = SheepOrders::pedigreeRequest(*session, order);
        report::TextRenderer out;
        EXPECT_EQ(print->runTo(out), report::ReportOutcome::Completed) << print->controller().errorString().toStdString();
        return out.text();
    }
};

TEST_P(OvceRequestPrint, PrintsTheOrdersItemsInTheChosenOrderInCyrillic)
{
    // The time is held at 15 March 2025, 9:45, so that nothing taken from the clock can differ
    // from the golden files. The override is declared after the clock and so is destroyed before
    // it.
    core::FixedClock clock(QDateTime(QDate(2025, 3, 15), QTime(9, 45)));
    const core::ClockOverride fixed(clock);
    struct Case { const char *order, *file; };
    // The second name is in small letters although requestOrders() lists it in capitals, so the
    // case of the name must not matter.
    for (const Case c : {Case{"PO DATUMU RODJENJA", "request-by-birth.txt"}, Case{"po id broju", "request-by-id.txt"}}) {
        SCOPED_TRACE(c.order);
        report::testing::expectMatchesGolden(rendered(QString::fromLatin1(c.order)),
                                             QStringLiteral(HERDBOOK_TEST_DATA "/") + QLatin1String(c.file));
    }
    EXPECT_EQ(flockpedigree::requestOrders(),
              (QStringList{u"PO DATUMU RODJENJA"_s, u"PO REDOSLEDU UNOSA"_s, u"PO TETOVIRU"_s, u"PO ID BROJU"_s}));
}

TEST_P(OvceRequestPrint, OnlyNoviSadOrdersPrintAndTheOthersReachTheUnwrittenLayout)
{
    // A trailing blank still counts as NS, while an empty or unknown organisation such as KG falls
    // to the Belgrade procedure.
    for (const auto &[main, procedure] : {std::pair{u"NS"_s, u"IspisPEDONS"_s}, std::pair{u"NS "_s, u"IspisPEDONS"_s},
                                          std::pair{u"BG"_s, u"IspisPEDOBG"_s}, std::pair{QString(), u"IspisPEDOBG"_s},
                                          std::pair{u"KG"_s, u"IspisPEDOBG"_s}})
        EXPECT_EQ(flockpedigree::requestProcedure(main), procedure) << main.toStdString();
    // A Belgrade order prints nothing: the procedure is declared, not written.
    windows->record<PEDO_N>().NS_BG = u"BG"_s;
    // The call gets the session whose head buffer was just set to BG. No row is stored for it, so
    // the layout has to be chosen from the buffer.
    ui::ProcedureCall caller;
    caller.name = u"PedigreNaloziO"_s;
    caller.session = windows;
    caller.frame = frame.get();
    EXPECT_EQ(registry.call(u"IspisPEDO"_s, ui::RequestCode::None, caller, frame.get()), ui::ResponseCode::Cancelled);
    // This must be an ASSERT, as the next line takes the front of the list, which is undefined
    // when the list is empty.
    ASSERT_EQ(shownMessages().size(), 1);
    EXPECT_TRUE(shownMessages().front().contains(u"IspisPEDOBG"_s)) << shownMessages().front().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceRequestPrint, HB_ENGINES);

} // namespace
