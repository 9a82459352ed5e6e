// The owner list by name (IspisVlasnikaIme) with every column as long as its
// field allows: no text runs into another or off the sheet, and the whole
// rendering is the expected one.

#include "ownersfixture.h"

#include "krave/owners/ownerprints.h"
#include "krave_dict/tables/HIDOVI.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/daynumber.h"
#include "platform/report/reportcontroller.h"
#include "platform/ui/appstate.h"
#include "checkedpages.h"
#include "reportgolden.h"

#include <gtest/gtest.h>

namespace {

using namespace krave;
using namespace Qt::StringLiterals;

using OwnerListLayout = ownerstest::OwnersTest;

TEST_P(OwnerListLayout, ColumnsKeepApartAndTheirTextsWhole)
{
    state->setSetting(u"NAZIVFIRME"_s, u"Poljoprivredna stručna služba Šumadija"_s);
    state->setSetting(u"ADRESA"_s, u"Kneza Miloša 112"_s);
    state->setSetting(u"MESTO"_s, u"Kragujevac"_s);
    herd.place(u"00001"_s, u"Donja Šatornja Kragujevac"_s);   // as long as a place's name gets
    // Two active cattle owners whose values take each column's whole length.
    const auto full = [](const char *address, const char *email) {
        return [=](VLASNICI &v) {
            v.JMBG = u"0808988715008"_s;
            v.BPG = u"712345678901"_s;
            v.ADRESA = QString::fromUtf8(address);
            v.TELEFON1 = u"0641234567"_s;
            v.TELEFON2 = u"0343456789"_s;
            v.BROJUGOVORA = u"2023/117"_s;
            v.DATUMUGOVORA = core::dayNumber(2023, 12, 28);
            v.EMAIL = QString::fromLatin1(email);
            v.GOVEDA = 1;
        };
    };
    herd.owner(u"0001"_s, u"Đorđević-Šćepanović Mišo"_s, u"00001"_s,
               full("Vojvode Stepe Stepanovića", "poljoprivredno.gazdinstvo.djordjevic@gmail.com"))
        .owner(u"0002"_s, u"Stojanović-Petrović Milan"_s, u"00001"_s,
               full("Kralja Aleksandra 117/22b", "milan.stojanovic1975@gmail.com"));
    for (const char *hid : {"RS0123456789", "RS0987654321"})
        ASSERT_TRUE(datatest::insertRow<HIDOVI>(*session, [&](HIDOVI &h) {
            h.SH_VLASNIKA = u"0001"_s;
            h.HID = QString::fromLatin1(hid);
        }));

    OwnerRegisterPrint print(*windows, OwnerRegisterPrint::Kind::OwnersByName, QString(), QString(), today());
    report::testing::CheckedPages pages;
    print.controller().setFixedOutput(&pages);
    ASSERT_EQ(print.controller().run(print.request()), report::ReportOutcome::Completed);
    EXPECT_TRUE(pages.faults.isEmpty()) << pages.faults.join(u'\n').toStdString();
    report::testing::expectMatchesGolden(pages.text(), QStringLiteral(HERDBOOK_TEST_DATA "/owners_by_name.txt"));
}

INSTANTIATE_TEST_SUITE_P(Engines, OwnerListLayout, OWNERS_ENGINES);

} // namespace
