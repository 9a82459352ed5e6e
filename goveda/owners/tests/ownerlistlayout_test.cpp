// The owner lists of EVIDENCIJA VLASNIKA GRLA (by name, by code, of a place)
// laid out with every column as long as its field allows: no text runs into
// another or off the sheet, and the whole rendering is the expected one.

#include "goveda/dictionary/tests/govedaenginetest.h"
#include "goveda/owners/ownerprints.h"
#include "goveda_dict/tables/HIDOVI.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/report/reportcontroller.h"
#include "platform/ui/appstate.h"
#include "checkedpages.h"
#include "reportgolden.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using goveda::OwnerPrint;

class OwnerListLayout : public govedatest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        clock = std::make_unique<core::FixedClock>(QDateTime(QDate(2024, 6, 1), QTime(10, 0)));
        clockGuard = std::make_unique<core::ClockOverride>(*clock);
        state = std::make_unique<ui::AppState>();
        state->setProgramName(u"Goveda"_s);
        state->setSetting(u"NAZIVFIRME"_s, u"Poljoprivredna stručna služba Šumadija"_s);
        state->setSetting(u"ADRESA"_s, u"Kneza Miloša 112"_s);
        state->setSetting(u"MESTO"_s, u"Kragujevac"_s);
        using namespace goveda;
        ASSERT_TRUE(datatest::insertRow<MESTA>(*session, [](MESTA &m) {
            m.SH_MESTA = u"00001"_s;
            m.NAZIV = u"Donja Šatornja Kragujevac"_s;   // as long as a place's name gets
        }));
        // Two owners whose values take each column's whole length.
        const struct { const char *code, *name, *address, *email; } owners[] = {
            {"0001", "Đorđević-Šćepanović Mišo", "Vojvode Stepe Stepanovića", "poljoprivredno.gazdinstvo.djordjevic@gmail.com"},
            {"0002", "Stojanović-Petrović Milan", "Kralja Aleksandra 117/22b", "milan.stojanovic1975@gmail.com"}};
        for (const auto &o : owners)
            ASSERT_TRUE(datatest::insertRow<VLASNICI>(*session, [&](VLASNICI &v) {
                v.SH_VLASNIKA = QString::fromLatin1(o.code);
                v.IME = QString::fromUtf8(o.name);
                v.JMBG = u"0808988715008"_s;
                v.BPG = u"712345678901"_s;
                v.SH_MESTA = u"00001"_s;
                v.ADRESA = QString::fromUtf8(o.address);
                v.TELEFON1 = u"0641234567"_s;
                v.TELEFON2 = u"0343456789"_s;
                v.BROJUGOVORA = u"2023/117"_s;
                v.DATUMUGOVORA = core::dayNumber(2023, 12, 28);
                v.EMAIL = QString::fromLatin1(o.email);
                v.GOVEDA = 1;
            }));
        for (const char *hid : {"RS0123456789", "RS0987654321"})
            ASSERT_TRUE(datatest::insertRow<HIDOVI>(*session, [&](HIDOVI &h) {
                h.SH_VLASNIKA = u"0001"_s;
                h.HID = QString::fromLatin1(hid);
            }));
    }

    void TearDown() override
    {
        state.reset();
        clockGuard.reset();
        EngineTest::TearDown();
    }

    std::unique_ptr<core::FixedClock> clock;
    std::unique_ptr<core::ClockOverride> clockGuard;
    std::unique_ptr<ui::AppState> state;
};

TEST_P(OwnerListLayout, ColumnsKeepApartAndTheirTextsWhole)
{
    const struct { OwnerPrint::Kind kind; const char *code, *expected; } lists[] = {
        {OwnerPrint::Kind::OwnersByName, "", "owners_by_name.txt"},
        {OwnerPrint::Kind::OwnersByCode, "", "owners_by_code.txt"},
        {OwnerPrint::Kind::OwnersOfPlace, "00001", "owners_of_place.txt"},
    };
    for (const auto &list : lists) {
        OwnerPrint print(*session, list.kind, QString(), QString::fromLatin1(list.code));
        report::testing::CheckedPages pages;
        print.controller().setFixedOutput(&pages);
        ASSERT_EQ(print.controller().run(print.request()), report::ReportOutcome::Completed) << list.expected;
        EXPECT_TRUE(pages.faults.isEmpty()) << list.expected << ":\n" << pages.faults.join(u'\n').toStdString();
        report::testing::expectMatchesGolden(pages.text(),
                                             QStringLiteral(HERDBOOK_TEST_DATA "/") + QString::fromLatin1(list.expected));
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, OwnerListLayout, HB_ENGINES);

} // namespace
