// The reproduction prints as text on three cows of one owner (and a culled
// one): the calving card's nine calvings and register texts, the drawn
// insemination list's calving columns, the owner's cards without the culled,
// the period lists with a caller's query used for that run only, the
// holding's list queried in small letters, and the treatments.

#include "reproductiontestsupport.h"

#include "families/cattle/tests/reproduction/cattleanimalprints.h"
#include "families/cattle/tests/reproduction/cattleholdinglist.h"
#include "families/cattle/tests/reproduction/cattlereproductionherd.h"

#include "krave/reproduction/kravereproductionprints.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/LECENJE.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/data/exec.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"
#include "checkedpages.h"
#include "reportgolden.h"

#include <utility>

namespace {

using namespace krave;
using krave::reproduction::Print;

const qint32 kPrintDay = core::dayNumber(2015, 3, 1);

class ReproductionPrintTest : public reproductiontest::ReproductionTest
{
protected:
    void prepare() override
    {
        ReproductionTest::prepare();
        state->setSetting(QStringLiteral("NAZIVFIRME"), QStringLiteral("Odgajivačka služba"));
        bull(QStringLiteral("B1"), QStringLiteral("SIM"), 1, QStringLiteral("Bor"));
        bull(QStringLiteral("B2"), QStringLiteral("HF"), 2, QStringLiteral("Grom"));
        cattletest::plantReproductionHerd<GRLA, Promene>(
            {.animal = [this](const QString &id, const std::function<void(GRLA &)> &more) {
                 herd.animal(id, QStringLiteral("0001"), more);
             },
             .calving = [this](const QString &id, qint32 day, int parity, const std::function<void(Promene &)> &more) {
                 herd.calving(id, day, parity, more);
             },
             .insemination = [this](const QString &id, qint32 day, const QString &bullHb, const QString &finding) {
                 herd.insemination(id, day, [&](Osemen &o) {
                     o.BIK_OS = bullHb;
                     if (!finding.isEmpty())
                         o.NALAZ = finding;
                 });
             },
             .breed = QStringLiteral("SIM"),
             .sire = QStringLiteral("B1")},
            kPrintDay);
    }

    QString print(Print kind, const reproduction::PrintOptions &options = {})
    {
        auto p = reproduction::makePrint(*windows, kind, options);
        report::TextRenderer text;
        EXPECT_EQ(p->runTo(text), report::ReportOutcome::Completed);
        return text.text();
    }

    static QString date(const char *picture, qint32 d) { return core::Picture::cached(QString::fromLatin1(picture)).format(d); }
};

INSTANTIATE_TEST_SUITE_P(Engines, ReproductionPrintTest, REPRODUCTION_ENGINES);

// The first nine calvings in calving order, the register number as text
// where it stands as text, the bull's name only where the bull is known.
TEST_P(ReproductionPrintTest, CalvingCardHoldsNineCalvings)
{
    current(QStringLiteral("COW1"));
    const QString card = print(Print::CalvingCard);
    EXPECT_TRUE(card.contains(QStringLiteral("KARTON OSEMENJAVANJA")));
    EXPECT_TRUE(card.contains(QStringLiteral("Milka")));
    for (int n = 1; n <= 9; ++n)
        EXPECT_TRUE(card.contains(QStringLiteral("CALF%1").arg(n, 2, 10, QLatin1Char('0')))) << n;
    EXPECT_FALSE(card.contains(QStringLiteral("CALF10")));
    EXPECT_TRUE(card.contains(QStringLiteral("R2-77")));
    EXPECT_FALSE(card.contains(QStringLiteral("1994")));   // the year of the text-registered calving is not printed
    EXPECT_TRUE(card.contains(QStringLiteral("1993")));    // others print their year
    EXPECT_TRUE(card.contains(QStringLiteral("B1,Bor")));
    EXPECT_TRUE(card.contains(QStringLiteral("NN")));
    EXPECT_FALSE(card.contains(QStringLiteral("NN,")));
    EXPECT_LT(card.indexOf(QStringLiteral("CALF01")), card.indexOf(QStringLiteral("CALF09")));
    report::testing::expectMatchesGolden(card, QStringLiteral(HERDBOOK_TEST_DATA "/calving_card.txt"));
}

// A line per insemination; the calving columns are those of the calving of
// that insemination date, blank where there is none; the empty block after.
TEST_P(ReproductionPrintTest, CardTableShowsTheCalvingOfEachInsemination)
{
    current(QStringLiteral("COW1"));
    const QString table = print(Print::CardTable);
    EXPECT_TRUE(table.contains(QStringLiteral("B1,Bor")));
    EXPECT_TRUE(table.contains(QStringLiteral("B2,Grom")));
    EXPECT_TRUE(table.contains(date("@d6.", kPrintDay + 400)));   // the first calving, beside its insemination
    EXPECT_TRUE(table.contains(QStringLiteral("CALF01")));
    EXPECT_EQ(table.count(QStringLiteral("CALF")), 1);       // the later insemination has no calving
    EXPECT_TRUE(table.contains(QStringLiteral("K  1011991")));   // book, number in five, year: no separators
    EXPECT_TRUE(table.contains(QStringLiteral("OSEMENJAVANJE")));   // the empty block
    report::testing::expectMatchesGolden(table, QStringLiteral(HERDBOOK_TEST_DATA "/card_table.txt"));
    // An animal without inseminations gets no table card, while her blank card prints.
    herd.animal(QStringLiteral("COW4"), QStringLiteral("0001"));
    current(QStringLiteral("COW4"));
    EXPECT_FALSE(print(Print::CardTable).contains(QStringLiteral("KARTON OSEMENJAVANJA")));
    EXPECT_TRUE(print(Print::BlankCard).contains(QStringLiteral("KARTON OSEMENJAVANJA")));
}

// Calvings that cannot be read end the card there, told with what to do and
// the engine's words: no card goes out with blank calving cells standing for
// calvings that are there.
TEST_P(ReproductionPrintTest, CalvingsThatCannotBeReadFailTheCard)
{
    current(QStringLiteral("COW1"));
    ASSERT_TRUE(data::exec(*windows, QStringLiteral("ALTER TABLE {Promene} RENAME COLUMN TBRT TO NEDOSTUPNA")));
    for (const Print kind : {Print::CalvingCard, Print::OwnerCalvingCards, Print::CardTable, Print::OwnerCardTables}) {
        auto p = reproduction::makePrint(*windows, kind);
        report::TextRenderer text;
        EXPECT_EQ(p->runTo(text), report::ReportOutcome::Failed) << int(kind);
        const QStringList told = p->controller().errorString().split(QLatin1Char('\n'));
        ASSERT_GE(told.size(), 2) << int(kind);
        EXPECT_TRUE(told[0].startsWith(QStringLiteral("Teljenja grla COW1 nisu pročitana, pa ispis nije završen.")))
            << told[0].toStdString();
        EXPECT_FALSE(told.last().trimmed().isEmpty());   // the engine's words
    }
    ASSERT_TRUE(data::exec(*windows, QStringLiteral("ALTER TABLE {Promene} RENAME COLUMN NEDOSTUPNA TO TBRT")));
    EXPECT_TRUE(print(Print::CalvingCard).contains(QStringLiteral("CALF01")));
}

// The owner's cards leave the culled animal out; she still prints alone.
TEST_P(ReproductionPrintTest, OwnerCardsLeaveCulledAnimalsOut)
{
    current(QStringLiteral("COW3"));
    cattletest::expectOwnerCardsLeaveTheCulledOut([this](Print kind) { return print(kind); },
                                                  {Print::OwnerBlankCards, Print::OwnerCardTables, Print::OwnerCalvingCards},
                                                  {Print::BlankCard, Print::CardTable, Print::CalvingCard},
                                                  {QStringLiteral("COW3"), QStringLiteral("Šara")});
}

// The insemination lists with every value at its longest, names in capitals
// and a long organisation's name: no title or value runs into another.
TEST_P(ReproductionPrintTest, InseminationListsAtTheirLongestStandApart)
{
    state->setSetting(QStringLiteral("NAZIVFIRME"), QStringLiteral("ODGAJIVAČKA SLUŽBA ŠUMADIJSKOG OKRUGA"));
    bull(QStringLiteral("HB0001234567890"), QStringLiteral("SIM"), 9, QStringLiteral("DRAGOSLAV ŠUMARSKI OD GORNJEG"));
    herd.animal(QStringLiteral("RS12345678901"), QStringLiteral("0001"), [](GRLA &g) {
        g.IME_GRLA = QStringLiteral("ŠUMADINKA MILOVANOVA");
        g.HB = QStringLiteral("HB12345678");
        g.OTAC = QStringLiteral("HB0001234567890");
        g.RASA = QStringLiteral("SIM");
        g.DATUM = core::dayNumber(2018, 4, 20);
    });
    herd.insemination(QStringLiteral("RS12345678901"), kPrintDay + 150, [](Osemen &o) {
        o.BIK_OS = QStringLiteral("HB0001234567890");
        o.NALAZ = QStringLiteral("STEON");
        o.DATUM_K = kPrintDay + 190;
        o.BRPOTVRDE = QStringLiteral("1234567890");
        o.IMELICA = QStringLiteral("PETROVIĆ MILAN DRAGO");
    });
    ASSERT_TRUE(data::exec(*session, QStringLiteral("UPDATE {VLASNICI} SET IME = 'STANOJEVIĆ-RADOSAVLJEVIĆ'")));
    ui::Period period;
    period.from = kPrintDay;
    period.to = kPrintDay + 400;
    state->setPeriod(period);
    current(QStringLiteral("RS12345678901"));
    for (const Print kind : {Print::AnimalInseminations, Print::AllInseminations, Print::HoldingInseminations}) {
        SCOPED_TRACE(int(kind));
        auto p = reproduction::makePrint(*windows, kind, {});
        report::testing::CheckedPages pages;
        ASSERT_EQ(p->runTo(pages), report::ReportOutcome::Completed);
        EXPECT_TRUE(pages.text().contains(QStringLiteral("HB0001234567890"))) << pages.text().toStdString();
        EXPECT_TRUE(pages.faults.isEmpty()) << pages.faults.join(u'\n').toStdString();
    }
}

// Both limits of the period count; the caller's query narrows one run only.
TEST_P(ReproductionPrintTest, PeriodListUsesTheCallersQueryOnce)
{
    // The footers' date and time in a fixed moment.
    core::FixedClock clock{QDateTime(QDate(2015, 3, 2), QTime(10, 5))};
    const core::ClockOverride fixed(clock);
    ui::Period period;
    period.from = kPrintDay + 130;
    period.to = kPrintDay + 200;
    state->setPeriod(period);
    const QString withQuery = print(Print::AllInseminations, {QStringLiteral("OSE:IDG = 'COW2'"), QString()});
    EXPECT_TRUE(withQuery.contains(QStringLiteral("COW2")));
    EXPECT_FALSE(withQuery.contains(QStringLiteral("COW3")));
    const QString all = print(Print::AllInseminations);
    EXPECT_TRUE(all.contains(QStringLiteral("COW2")));
    EXPECT_TRUE(all.contains(QStringLiteral("COW3")));
    EXPECT_FALSE(all.contains(QStringLiteral("COW1")));
    EXPECT_TRUE(all.contains(QStringLiteral("Čačak")));
    EXPECT_TRUE(all.contains(QStringLiteral("UKUPNO:")));
    report::testing::expectMatchesGolden(all, QStringLiteral(HERDBOOK_TEST_DATA "/period_inseminations.txt"));
    // The holding's print in the order of the bull, with the cow's sire.
    period.from = kPrintDay;
    period.to = kPrintDay + 6000;
    state->setPeriod(period);
    current(QStringLiteral("COW1"));
    const QString byBull = print(Print::HoldingInseminations, {QString(), QStringLiteral("po biku")});
    EXPECT_LT(byBull.indexOf(QStringLiteral("COW3")), byBull.indexOf(QStringLiteral("COW2")));
    EXPECT_TRUE(byBull.contains(QStringLiteral("Bor")));
    report::testing::expectMatchesGolden(byBull, QStringLiteral(HERDBOOK_TEST_DATA "/holding_inseminations.txt"));
    const QString queried = print(Print::HoldingInseminations, {QStringLiteral("OSE:BIK_OS = 'B2'"), QStringLiteral("Po datumu")});
    EXPECT_FALSE(queried.contains(QStringLiteral("COW3")));
    EXPECT_TRUE(queried.contains(QStringLiteral("COW2")));
}

// The holding's list finds by each query item what is typed in small letters.
TEST_P(ReproductionPrintTest, HoldingListQueryIgnoresCase)
{
    ui::ProcedureRegistry &program = ui::ProcedureRegistry::program();
    program.remove(QStringLiteral("OdrediPeriod"));
    program.add(QStringLiteral("OdrediPeriod"), ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                [this](const ui::ProcedureCall &) {
                    ui::Period period;
                    period.from = kPrintDay;
                    period.to = kPrintDay + 6000;
                    state->setPeriod(period);
                    return ui::ResponseCode::Completed;
                });
    // The bull's breed the list shows, B2's.
    ASSERT_TRUE(data::exec(*session, QStringLiteral("UPDATE {BIKOVI} SET GR1 = 'HF' WHERE HB = 'B2'")));
    current(QStringLiteral("COW1"));
    bool shown = false;
    run<ui::ListWindow>(QStringLiteral("OsemenGazdinstvo"), ui::RequestCode::None, [&](ui::ListWindow &list) {
        shown = true;
        cattletest::expectHoldingQueryIgnoresCase(*session, list, {QStringLiteral("SIM"), QStringLiteral("HF")});
    });
    EXPECT_TRUE(shown);
    program.remove(QStringLiteral("OdrediPeriod"));
}

// The finding shows its first five characters; treatments print in serial order.
TEST_P(ReproductionPrintTest, AnimalListsOfInseminationsAndTreatments)
{
    cattletest::expectAnimalInseminationsAndTreatments<LECENJE>(
        *session, [this] { current(QStringLiteral("COW1")); }, [this](Print kind) { return print(kind); }, kPrintDay,
        {}, [this](const QString &, const QString &) {
            current(QStringLiteral("COW2"));
            const QString blank = print(Print::BlankTreatmentCard);
            EXPECT_TRUE(blank.contains(QStringLiteral("KARTON LEČENJA")));
            EXPECT_TRUE(blank.contains(QStringLiteral("COW2")));
            EXPECT_TRUE(blank.contains(QStringLiteral("Ana Anić")));
        });
}

// The blank treatment card as a whole: the owner's name after "VLASNIK:",
// and the tattoo and the identifier in their boxes, both as long as the
// animal's fields hold them.
TEST_P(ReproductionPrintTest, BlankTreatmentCardPrintsTheLongestIdentifierWhole)
{
    herd.animal(QStringLiteral("RS1234567890X"), QStringLiteral("0001"),
                [](GRLA &g) { g.TETOVIR_GR = QStringLiteral("T234567890123"); });
    current(QStringLiteral("RS1234567890X"));
    const QString card = print(Print::BlankTreatmentCard);
    EXPECT_TRUE(card.contains(QStringLiteral("RS1234567890X"))) << card.toStdString();
    report::testing::expectMatchesGolden(card, QStringLiteral(HERDBOOK_TEST_DATA "/treatment_card.txt"));
}

} // namespace

namespace {

// The treatments of one animal and its inseminations as whole pages: the
// animal's header with its owner, the lines in serial and date order, the
// footer with the date, the time and the page.
TEST_P(ReproductionPrintTest, AnimalTreatmentsAndInseminationsAsWholePages)
{
    core::FixedClock clock{QDateTime(QDate(2015, 3, 20), QTime(9, 30))};
    const core::ClockOverride fixed(clock);
    for (int rb : {2, 1})
        datatest::insertRow<LECENJE>(*session, [&](LECENJE &l) {
            l.IDG = QStringLiteral("COW1");
            l.RB = quint16(rb);
            l.DATUM = kPrintDay + rb;
            l.NALAZ = QStringLiteral("Nalaz %1").arg(rb);
            l.LECENJE = QStringLiteral("Terapija %1").arg(rb);
        });
    current(QStringLiteral("COW1"));
    report::testing::expectMatchesGolden(print(Print::Treatments), QStringLiteral(HERDBOOK_TEST_DATA "/animal_treatments.txt"));
    report::testing::expectMatchesGolden(print(Print::AnimalInseminations),
                                         QStringLiteral(HERDBOOK_TEST_DATA "/animal_inseminations.txt"));
}

// An organisation's name as long as the settings row holds (64 letters)
// stands clear of the print's title and of the animal's lines: whole in the
// treatments' head, its first 50 characters in the inseminations' head.
TEST_P(ReproductionPrintTest, AFullLengthOrganisationNameStandsClearOfTheAnimalPrintsTitle)
{
    const QString firm = QStringLiteral("Poljoprivredna stručna služba Novi Sad doo za unapređenje stoke");
    ASSERT_EQ(firm.size(), 63);
    state->setSetting(QStringLiteral("NAZIVFIRME"), firm + QStringLiteral("X"));
    datatest::insertRow<LECENJE>(*session, [&](LECENJE &l) {
        l.IDG = QStringLiteral("COW1");
        l.RB = 1;
        l.DATUM = kPrintDay;
        l.NALAZ = QStringLiteral("Mastitis");
        l.LECENJE = QStringLiteral("Antibiotik");
    });
    current(QStringLiteral("COW1"));
    const QString whole = firm + QStringLiteral("X");
    for (const auto &[kind, chars] : {std::pair{Print::Treatments, 50}, std::pair{Print::AnimalInseminations, 50}}) {
        auto p = reproduction::makePrint(*windows, kind, {});
        report::testing::CheckedPages pages;
        ASSERT_EQ(p->runTo(pages), report::ReportOutcome::Completed);
        EXPECT_TRUE(pages.faults.isEmpty()) << pages.faults.join(u'\n').toStdString();
        const QString text = pages.text();
        EXPECT_TRUE(text.contains(whole.left(chars))) << text.toStdString();
        if (chars < whole.size())
            EXPECT_FALSE(text.contains(whole.left(chars + 1))) << text.toStdString();
    }
}

} // namespace
