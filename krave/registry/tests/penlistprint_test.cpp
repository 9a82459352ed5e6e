// The pen list print of the animal list: without a query the living animals
// of the pen in the session's buffer, with one the query's animals (culled
// ones too), against an expected rendering.

#include "registrytestsupport.h"

#include "krave/registry/penlistprint.h"
#include "krave_dict/tables/BOKSOVI.h"
#include "krave_dict/tables/GRLA.h"
#include "platform/core/daynumber.h"
#include "platform/report/page.h"
#include "platform/report/pagecheck.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"
#include "platform/ui/appstate.h"
#include "reportgolden.h"

namespace {

using registrytest::RegistryEngineTest;

// Prints the pen list for a pen that print() puts into the session's buffer. One print is compared
// as text, while the layout tests collect placed pages and measure where the items stand.
class PenListPrintTest : public RegistryEngineTest
{
protected:
    void SetUp() override
    {
        RegistryEngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        state = std::make_unique<ui::AppState>();
        state->setSetting(QStringLiteral("NAZIVFIRME"), QStringLiteral("PS Čačak"));
        herd.place(QStringLiteral("00001"), QStringLiteral("Čačak"));
        herd.owner(QStringLiteral("0001"), QStringLiteral("Đorđe"), QStringLiteral("00001"));
        auto animal = [this](const char *id, const char *pen, const char *status) {
            herd.animal(QString::fromLatin1(id), {}, [&](krave::GRLA &g) {
                g.SIFRABOKSA = QString::fromLatin1(pen);
                g.STATUS = QString::fromUtf8(status);
                g.SH_VLASNIKA = QStringLiteral("0001");
                g.DATUM = core::dayNumber(2020, 2, 3);
                g.RASA = QStringLiteral("HF");
            });
        };
        // Between them the five animals cover the choices the print makes: RS3 and RS1 live in P1,
        // RS2 is there but culled, RS4 lives in another pen and RS5 has none. RS3 goes in before
        // RS1, out of order on purpose of sorting.
        animal("RS3", "P1", "Ž");
        animal("RS1", "P1", "Ž");
        animal("RS2", "P1", "I");
        animal("RS4", "P2", "Ž");
        animal("RS5", "", "Ž");
    }

    QString print(const QString &pen, const QString &query)
    {
        krave::BOKSOVI &b = session->record<krave::BOKSOVI>();
        // Starts from an empty record, as the buffer keeps the pen of the previous print and one
        // test prints several times.
        b = krave::BOKSOVI();
        b.SIFRABOKSA = pen;
        b.NAZIV = pen.isEmpty() ? QString() : QStringLiteral("Boks ") + pen;
        // The print takes the pen from the buffer and just the query as an argument. An empty
        // query selects the pen's living animals.
        krave::PenListPrint p(*session, query);
        report::TextRenderer text;
        p.controller().setFixedOutput(&text);
        EXPECT_EQ(p.controller().run(p.request()), report::ReportOutcome::Completed);
        return text.text();
    }

    std::unique_ptr<ui::AppState> state;
};

// The column heads stand apart on the paper: a head that runs into the next
// one ("RASAKL.") reads as one word.
TEST_P(PenListPrintTest, ColumnHeadsStandApart)
{
    krave::BOKSOVI &b = session->record<krave::BOKSOVI>();
    b = krave::BOKSOVI();
    b.SIFRABOKSA = QStringLiteral("P1");
    krave::PenListPrint p(*session, QString());
    // Keeps the placed items with their rectangles in place of plain text, since text alone cannot
    // show two heads touching.
    report::PageCollector pages;
    p.controller().setFixedOutput(&pages);
    ASSERT_EQ(p.controller().run(p.request()), report::ReportOutcome::Completed);
    ASSERT_FALSE(pages.pages.isEmpty());
    const report::Page &page = pages.pages.first();
    EXPECT_EQ(report::layoutFaults(page), QStringList());

    // One known head gives the height of the heading row. The value -1 stands for not found, which
    // the assertion below turns into a failure.
    double headsY = -1;
    for (const report::PlacedItem &item : page.items) {
        if (item.kind == report::PlacedItem::Kind::Text && item.text == QStringLiteral("TETOVIR M"))
            headsY = item.rect.y();
    }
    ASSERT_GE(headsY, 0.0);
    QList<QRectF> heads;
    for (const report::PlacedItem &item : page.items) {
        // Heights are floating point numbers, so items within 0.01 count as the same row. The
        // extent taken is that of the ink, because an item's rectangle can be wider than its
        // letters.
        if (item.kind == report::PlacedItem::Kind::Text && qAbs(item.rect.y() - headsY) < 0.01)
            heads << report::inkOf(item);
    }
    // Items need not be stored from left to right, and the loop below compares neighbours, so they
    // are sorted by their left edge first.
    std::sort(heads.begin(), heads.end(), [](const QRectF &a, const QRectF &b) { return a.left() < b.left(); });
    // The count guards the gap check: a head that was lost or moved to another height would
    // otherwise just leave a wider gap and pass.
    ASSERT_EQ(heads.size(), 14);
    // Starts at the second head and measures back to the one before. With a head ending at 30.0
    // the next may start at 31.0 but not at 30.5.
    for (qsizetype i = 1; i < heads.size(); ++i)
        EXPECT_GE(heads[i].left() - heads[i - 1].right(), 1.0) << "head " << i << " of the pen list";
}

// An animal whose every printed field is at its full length: each value
// stands whole in its column and none runs into the next one.
TEST_P(PenListPrintTest, FullLengthValuesStandWholeInTheirColumns)
{
    // The long owner's name is not in the list of values looked up below; it is covered by the
    // check for layout faults.
    herd.owner(QStringLiteral("0002"), QStringLiteral("Dragutinović-Šćekić Mila"), QStringLiteral("00001"));
    const QStringList whole = {QStringLiteral("RS1234567890W"), QStringLiteral("TET1234567890"),
                               QStringLiteral("HB12345678"),    QStringLiteral("Šarulja Zvezdana Mm"),
                               QStringLiteral("BIK123456789012"), QStringLiteral("TM12345678901"),
                               QStringLiteral("RS9876543210M"), QStringLiteral("RB12345678")};
    herd.animal(whole[0], {}, [&](krave::GRLA &g) {
        // No other animal in the fixture is in P9, so the page holds this one alone.
        g.SIFRABOKSA = QStringLiteral("P9");
        g.STATUS = QStringLiteral("Ž");
        g.SH_VLASNIKA = QStringLiteral("0002");
        g.DATUM = core::dayNumber(2020, 2, 3);
        g.RASA = QStringLiteral("SIM");
        g.KLASA = QStringLiteral("IA");
        g.TETOVIR_GR = whole[1];
        g.HB = whole[2];
        g.IME_GRLA = whole[3];
        g.OTAC = whole[4];
        g.TM = whole[5];
        g.IDM = whole[6];
        g.RB = whole[7];
    });
    krave::BOKSOVI &b = session->record<krave::BOKSOVI>();
    b = krave::BOKSOVI();
    b.SIFRABOKSA = QStringLiteral("P9");
    krave::PenListPrint p(*session, QString());
    report::PageCollector pages;
    p.controller().setFixedOutput(&pages);
    ASSERT_EQ(p.controller().run(p.request()), report::ReportOutcome::Completed);
    ASSERT_FALSE(pages.pages.isEmpty());
    const report::Page &page = pages.pages.first();
    EXPECT_EQ(report::layoutFaults(page), QStringList());
    QStringList printed;
    for (const report::PlacedItem &item : page.items)
        if (item.kind == report::PlacedItem::Kind::Text)
            printed << item.text.trimmed();
    // The list is searched for an item equal to the whole value, so one that was shortened or
    // split over two items is not found.
    for (const QString &value : whole)
        EXPECT_TRUE(printed.contains(value)) << value.toStdString() << " in " << printed.join(u'|').toStdString();
}

TEST_P(PenListPrintTest, ThePensLivingAnimalsOrTheQuerysAnimals)
{
    const QString pen = print(QStringLiteral("P1"), QString());
    report::testing::expectMatchesGolden(pen, QStringLiteral(HERDBOOK_TEST_DATA "/pen_list_p1.txt"));
    EXPECT_TRUE(pen.contains(QStringLiteral("RS1")));
    EXPECT_FALSE(pen.contains(QStringLiteral("RS2")));   // culled
    EXPECT_FALSE(pen.contains(QStringLiteral("RS4")));   // another pen

    // An empty pen code means the animals without a pen, not those of every pen: RS5 comes and RS1
    // of P1 does not.
    const QString none = print(QString(), QString());
    EXPECT_TRUE(none.contains(QStringLiteral("RS5"))) << none.toStdString();
    EXPECT_FALSE(none.contains(QStringLiteral("RS1")));

    // The query takes the place of both the pen and the living condition. RS2 comes although
    // culled, RS4 although in P2, and RS1, a living animal of the buffer's own pen, stays out.
    const QString queried = print(QStringLiteral("P1"), QStringLiteral("GRL:STATUS = 'I' OR GRL:IDG = 'RS4'"));
    EXPECT_TRUE(queried.contains(QStringLiteral("RS2")));
    EXPECT_TRUE(queried.contains(QStringLiteral("RS4")));
    EXPECT_FALSE(queried.contains(QStringLiteral("RS1")));
}

INSTANTIATE_TEST_SUITE_P(Engines, PenListPrintTest, REGISTRY_ENGINES);

} // namespace
