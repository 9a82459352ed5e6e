// The registry's list prints in each order they offer: re-tagged animals, the
// pens and the animals of a pen (ages, the culled left out, the count, each
// whole print) and holdings (the whole print under its two headings).

#include "registrytestsupport.h"

#include "families/cattle/tests/registry/renderingorder.h"
#include "krave/registry/listprints.h"
#include "krave_dict/tables/BOKSOVI.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/HIDOVI.h"
#include "krave_dict/tables/REMARK.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/tableaccess.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"
#include "platform/report/reportdefinition.h"
#include "platform/ui/appstate.h"
#include "reportgolden.h"

#include <QtGui/QFont>
#include <QtGui/QFontMetricsF>
#include <QtGui/QImage>

namespace {

using registrytest::RegistryEngineTest;
using krave::ListPrint;

// Runs a ListPrint into plain text and checks the rendering in two ways: the sequence of chosen
// items through order(), and the whole text against a golden file. The tests insert their own
// rows, since SetUp adds none.
class ListPrintTest : public RegistryEngineTest
{
protected:
    void SetUp() override
    {
        RegistryEngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Holds the settings, among them the firm's name. It is not handed to the prints, yet it
        // has to exist before a test sets a value or prints.
        state = std::make_unique<ui::AppState>();
    }

    // The day is a parameter so that ages do not depend on the date of the test run. Tests that do
    // not look at ages leave it at 0.
    QString print(ListPrint::Kind kind, const QString &order, const QString &query = QString(), qint32 today = 0)
    {
        ListPrint p(*session, kind, order, query, today);
        report::TextRenderer text;
        // Sends the report to the text renderer instead of a choice of output. The renderer is a
        // local that has to live until run() is over and its text is taken.
        p.controller().setFixedOutput(&text);
        EXPECT_EQ(p.controller().run(p.request()), report::ReportOutcome::Completed);
        return text.text();
    }

    // The order in which the texts stand in a rendering.
    static QStringList order(const QString &text, const QStringList &items) { return cattletest::orderIn(text, items); }

    std::unique_ptr<ui::AppState> state;
};

TEST_P(ListPrintTest, RetaggedAnimalsInTheChosenOrder)
{
    data::TableAccess &a = session->access<krave::REMARK>();
    ASSERT_TRUE(a.open());
    // Each order gives a different sequence: by first number A1 A2 A3, by second number Z1 Z2 Z3
    // gives A2 A3 A1, and by day 1, 2, 3 gives A1 A3 A2. A print that used the wrong order could
    // not pass.
    const struct { const char *a, *b; int day; } rows[] = {{"A2", "Z1", 3}, {"A1", "Z3", 1}, {"A3", "Z2", 2}};
    for (const auto &r : rows) {
        krave::REMARK &m = session->record<krave::REMARK>();
        m.ID1 = QString::fromLatin1(r.a);
        m.ID2 = QString::fromLatin1(r.b);
        m.DATUM = core::dayNumber(2024, 1, r.day);
        ASSERT_TRUE(a.insert());
    }
    const QStringList ids = {QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("A3")};
    EXPECT_EQ(order(print(ListPrint::Kind::Retagged, QStringLiteral("PO PRVOM CSu")), ids), ids);
    // The name of the order is given in lower case here and in capitals above, so the choice must
    // not depend on case.
    EXPECT_EQ(order(print(ListPrint::Kind::Retagged, QStringLiteral("po drugom csu")), ids),
              (QStringList{QStringLiteral("A2"), QStringLiteral("A3"), QStringLiteral("A1")}));
    const QString byDay = print(ListPrint::Kind::Retagged, QStringLiteral("PO DATUMU"));
    EXPECT_EQ(order(byDay, ids), (QStringList{QStringLiteral("A1"), QStringLiteral("A3"), QStringLiteral("A2")}));
    EXPECT_TRUE(byDay.contains(QStringLiteral("SPISAK REMARKIRANIH GRLA")));
    EXPECT_TRUE(byDay.contains(QStringLiteral("Strana")));
}

// The whole print: the firm's name in its 45 characters, the title, the heads,
// one line a row and the page number.
TEST_P(ListPrintTest, RetaggedAnimalsPrintWhole)
{
    data::TableAccess &a = session->access<krave::REMARK>();
    ASSERT_TRUE(a.open());
    krave::REMARK &m = session->record<krave::REMARK>();
    m.ID1 = QStringLiteral("RS1234567890");
    m.ID2 = QStringLiteral("RS0987654321");
    m.DATUM = core::dayNumber(2024, 3, 15);
    ASSERT_TRUE(a.insert());
    // The name has 60 characters, more than the 45 the print has room for, and holds Serbian
    // letters, so the golden text also fixes where it is cut.
    state->setSetting(QStringLiteral("NAZIVFIRME"),
                      QStringLiteral("Poljoprivredna stručna služba Čačak, odeljenje za stočarstvo"));
    report::testing::expectMatchesGolden(print(ListPrint::Kind::Retagged, QStringLiteral("PO PRVOM CSu")),
                                         QStringLiteral(HERDBOOK_TEST_DATA "/retagged.txt"));
}

TEST_P(ListPrintTest, AnimalsOfAPenByAgeWithoutTheCulled)
{
    const qint32 today = core::dayNumber(2024, 6, 30);
    // Birth dates are counted back from the fixed day, so the ages in the golden text stay the
    // same whenever the test runs.
    auto animal = [&](const char *id, const char *cs4, int daysOld, const char *status) {
        herd.animal(QString::fromLatin1(id), {}, [&](krave::GRLA &g) {
            g.CS4 = QString::fromLatin1(cs4);
            g.DATUM = today - daysOld;
            g.SIFRABOKSA = QStringLiteral("P1");
            g.STATUS = QString::fromUtf8(status);
        });
    };
    // RSB goes in before RSA with the same birth date, so their order in the print must come from
    // the code, 0002 before 0009, and not from insertion.
    animal("RSB", "0009", 45, "Ž");
    animal("RSA", "0002", 45, "Ž");
    animal("RSC", "0001", 44, "Ž");
    animal("RSX", "0000", 400, "i");   // culled (any case): left out
    state->setSetting(QStringLiteral("NAZIVFIRME"), QStringLiteral("PS Čačak"));
    // The pen is put into the session's record buffer and not into its table: the print takes the
    // pen to list, and the name in its heading, from there.
    session->record<krave::BOKSOVI>().SIFRABOKSA = QStringLiteral("P1");
    session->record<krave::BOKSOVI>().NAZIV = QStringLiteral("Boks kod štale");
    const QString byAge = print(ListPrint::Kind::PenAnimals, QStringLiteral("Po Starosti"), QString(), today);
    // The whole print: the organisation, the title, the pen's name and code, the day.
    report::testing::expectMatchesGolden(byAge, QStringLiteral(HERDBOOK_TEST_DATA "/pen_animals_by_age.txt"));
    const QStringList ids = {QStringLiteral("RSA"), QStringLiteral("RSB"), QStringLiteral("RSC")};
    EXPECT_EQ(order(byAge, ids), ids);   // the oldest first, the same day by ID4
    EXPECT_FALSE(byAge.contains(QStringLiteral("RSX")));
    // The third column is the age. The two values sit on either side of a rounding step: 45 days
    // prints as 2 and 44 days as 1.
    EXPECT_TRUE(byAge.contains(QStringLiteral("RSA | 0002 | 2 |"))) << byAge.toStdString();
    EXPECT_TRUE(byAge.contains(QStringLiteral("RSC | 0001 | 1 |")));
    // RSX would have come first in both orders, with 400 days and code 0000. The count of 3 shows
    // it is left out of the total as well as the rows.
    EXPECT_TRUE(byAge.contains(QStringLiteral("Ukupno grla na spisku: | 3")));
    EXPECT_EQ(order(print(ListPrint::Kind::PenAnimals, QStringLiteral("Po ID4"), QString(), today), ids),
              (QStringList{QStringLiteral("RSC"), QStringLiteral("RSA"), QStringLiteral("RSB")}));
    // The list's query narrows the pen's animals: another pen's never comes in.
    herd.animal(QStringLiteral("RSO"), {}, [&](krave::GRLA &g) {
        // Shares code 0002 with RSA and differs by its pen, P2. The query alone would let it in,
        // so its absence shows that the pen's condition stays in force beside the query.
        g.CS4 = QStringLiteral("0002");
        g.DATUM = today - 45;
        g.SIFRABOKSA = QStringLiteral("P2");
        g.STATUS = QStringLiteral("Ž");
    });
    // The query is text with the table's prefix before the field. It leaves RSA; RSB is in the
    // same pen but has code 0009.
    const QString queried = print(ListPrint::Kind::PenAnimals, QStringLiteral("Po ID4"), QStringLiteral("GRL:CS4 = '0002'"), today);
    EXPECT_TRUE(queried.contains(QStringLiteral("RSA")));
    EXPECT_FALSE(queried.contains(QStringLiteral("RSO")));
    EXPECT_FALSE(queried.contains(QStringLiteral("RSB")));
}

// "ISPIS BOKSOVA": every pen in the order of its code, under the
// organisation's name, with the day and time of printing at the foot.
TEST_P(ListPrintTest, PensInTheOrderOfTheirCode)
{
    state->setSetting(QStringLiteral("NAZIVFIRME"), QStringLiteral("PS Čačak"));
    data::TableAccess &pens = session->access<krave::BOKSOVI>();
    ASSERT_TRUE(pens.open());
    // B2 is inserted before A1, so the order in the golden text has to come from sorting.
    for (const auto &[code, name] : {std::pair{"B2", "Štala za junice"}, std::pair{"A1", "Boks kod izlaza"}}) {
        krave::BOKSOVI &b = session->record<krave::BOKSOVI>();
        b = krave::BOKSOVI();
        b.SIFRABOKSA = QString::fromLatin1(code);
        b.NAZIV = QString::fromUtf8(name);
        ASSERT_TRUE(pens.insert());
    }
    // The print shows the day and time, so the clock is fixed to keep the golden text the same on
    // every run. The override is declared after the clock it uses and is therefore destroyed
    // first.
    core::FixedClock fixed(QDateTime(QDate(2025, 3, 2), QTime(10, 5)));
    core::ClockOverride clock(fixed);
    EXPECT_TRUE(ListPrint::orders(ListPrint::Kind::Pens).isEmpty());   // nothing to choose
    report::testing::expectMatchesGolden(print(ListPrint::Kind::Pens, QString()),
                                         QStringLiteral(HERDBOOK_TEST_DATA "/pens.txt"));
}

// A full identifier (14 characters, wide capitals and digits in the print's
// font) ends before the ID4 column starts.
TEST_P(ListPrintTest, AnimalsOfAPenLeaveRoomForAWholeIdentifier)
{
    // The print is built but not run: the check needs just the layout of its detail band, so no
    // animals are inserted.
    ListPrint p(*session, ListPrint::Kind::PenAnimals, QStringLiteral("Po ID4"), QString(), 0);
    const report::Band *detail = p.controller().definition().find(report::BandKind::Detail);
    ASSERT_TRUE(detail);
    // The two columns are found by the field they print, not by position, so the band's items may
    // be reordered. If either field were gone the pointer would stay null and the assertion below
    // would stop the test.
    const report::Item *id = nullptr, *id4 = nullptr;
    for (const report::Item &i : detail->items) {
        if (i.textOrField == QLatin1String("IDG"))
            id = &i;
        else if (i.textOrField == QLatin1String("CS4"))
            id4 = &i;
    }
    ASSERT_TRUE(id && id4);
    // The image is never drawn on. It gives the font metrics a known resolution, 11811 dots per
    // metre being 300 per inch, so the width does not depend on the screen of the machine.
    QImage device(10, 10, QImage::Format_RGB32);
    device.setDotsPerMeterX(11811);   // 300 dpi
    device.setDotsPerMeterY(11811);
    QFont font(id->font_.family);
    font.setPointSizeF(id->font_.points);
    const QFontMetricsF metrics(font, &device);
    // Turns dots into millimetres: 300 dots are one inch, so an advance of 354 dots would be 354 /
    // 300 * 25.4, about 30 mm.
    const double widthMm = metrics.horizontalAdvance(QStringLiteral("RS0123456789WM")) / 300.0 * 25.4;
    EXPECT_LT(id->rect.x() + widthMm, id4->rect.x()) << widthMm;
}

TEST_P(ListPrintTest, HoldingsByPlaceOfTheHoldingOrOfTheOwnerAndNarrowedByTheQuery)
{
    herd.place(QStringLiteral("00001"), QStringLiteral("Beograd"));
    herd.place(QStringLiteral("00002"), QStringLiteral("Adaševci"));
    herd.owner(QStringLiteral("0001"), QStringLiteral("Ana"), QStringLiteral("00001"));
    herd.owner(QStringLiteral("0002"), QStringLiteral("Bora"), QStringLiteral("00002"));
    data::TableAccess &h = session->access<krave::HIDOVI>();
    ASSERT_TRUE(h.open());
    // Both orders by place put H2 first, though for different reasons: Apatin before Zemun for the
    // holding, Adaševci before Beograd for the owner. By owner the sequence turns round, 0001
    // before 0002.
    const struct { const char *owner, *hid, *place; } rows[] = {{"0001", "H1", "Zemun"}, {"0002", "H2", "Apatin"}};
    for (const auto &r : rows) {
        krave::HIDOVI &x = session->record<krave::HIDOVI>();
        x.SH_VLASNIKA = QString::fromLatin1(r.owner);
        x.HID = QString::fromLatin1(r.hid);
        x.HIDMESTO = QString::fromLatin1(r.place);
        ASSERT_TRUE(h.insert());
    }
    // The bars on both sides make the match a whole cell, so the same letters within another text
    // are not taken for the holding.
    const QStringList hids = {QStringLiteral("| H1 |"), QStringLiteral("| H2 |")};
    // The whole print, the owner's code under the owner's heading.
    core::FixedClock fixed(QDateTime(QDate(2025, 3, 2), QTime(10, 5)));
    core::ClockOverride clock(fixed);
    const QString byHoldingPlace = print(ListPrint::Kind::Holdings, QStringLiteral("PO MESTU HIDa"));
    EXPECT_EQ(order(byHoldingPlace, hids), (QStringList{QStringLiteral("| H2 |"), QStringLiteral("| H1 |")}));
    report::testing::expectMatchesGolden(byHoldingPlace, QStringLiteral(HERDBOOK_TEST_DATA "/holdings_by_place.txt"));
    EXPECT_EQ(order(print(ListPrint::Kind::Holdings, QStringLiteral("PO MESTU BPGa")), hids),
              (QStringList{QStringLiteral("| H2 |"), QStringLiteral("| H1 |")}));
    EXPECT_EQ(order(print(ListPrint::Kind::Holdings, QStringLiteral("PO VLASNIKU")), hids), hids);
    // The condition is on the owner's name, a field of the joined table. Bora owns H2, so H1 has
    // to go.
    const QString narrowed = print(ListPrint::Kind::Holdings, QStringLiteral("PO HIDu"), QStringLiteral("VLA:IME = 'Bora'"));
    EXPECT_TRUE(narrowed.contains(QStringLiteral("| H2 |")));
    EXPECT_FALSE(narrowed.contains(QStringLiteral("| H1 |")));
}

INSTANTIATE_TEST_SUITE_P(Engines, ListPrintTest, REGISTRY_ENGINES);

} // namespace
