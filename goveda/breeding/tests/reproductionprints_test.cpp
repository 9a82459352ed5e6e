// Goveda's reproduction prints as text on each engine, over three cows of one
// owner (and a culled one): the insemination list and card with the calving
// of each insemination and the empty grid, the T card with nine calvings, the
// owner's V and TV cards without the culled cow, every insemination with and
// without the list's query, the holding's inseminations of the period in the
// orders offered, and the treatment sheet; the holding's list window over
// the period asked for, its query ignoring the case of what is typed.

#include "common/finance/tests/logofolder.h"
#include "windowdriver.h"

#include "families/cattle/tests/reproduction/cattleanimalprints.h"
#include "families/cattle/tests/reproduction/cattleholdinglist.h"
#include "families/cattle/tests/reproduction/cattlereproductionherd.h"

#include "goveda/breeding/breedingprocedures.h"
#include "goveda/breeding/govedareproductionprints.h"
#include "goveda/frame/tests/govedawindowtest.h"
#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/LECENJE.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Osemen.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "families/cattle/reproduction/reproductionprocedures.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/exec.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/tests/support/checkedpages.h"
#include "platform/report/tests/support/reportgolden.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/list/listsortheader.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "reportgolden.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>

using namespace Qt::StringLiterals;

namespace {

using namespace goveda;
using cattle::reproduction::Print;
using ui::RequestCode;
using ui::ResponseCode;

const qint32 kPrintDay = core::dayNumber(2016, 3, 1);

class GovedaReproductionPrintTest : public govedatest::WindowTest
{
protected:
    void prepare() override
    {
        state->setSetting(u"NAZIVFIRME"_s, u"Odgajivačka služba"_s);
        datatest::insertRow<MESTA>(*session, [](MESTA &m) {
            m.SH_MESTA = u"32000"_s;
            m.NAZIV = u"Čačak"_s;
        });
        datatest::insertRow<VLASNICI>(*session, [](VLASNICI &v) {
            v.SH_VLASNIKA = u"0001"_s;
            v.IME = u"Ana Anić"_s;
            v.SH_MESTA = u"32000"_s;
        });
        bull(u"B1"_s, u"Bor"_s, u"ANGUS"_s);
        bull(u"B2"_s, u"Grom"_s, u"LIMUZIN"_s);
        bull(u"B3"_s, u"Vihor"_s, u"ŠAROLE"_s);
        // The herd, COW1 an ANGUS by B3.
        cattletest::plantReproductionHerd<GRLA, Promene>(
            {.animal = [this](const QString &id, const std::function<void(GRLA &)> &more) { animal(id, more); },
             .calving = [this](const QString &id, qint32 day, int, const std::function<void(Promene &)> &more) {
                 datatest::insertRow<Promene>(*session, [&](Promene &p) {
                     p.IDG = id;
                     p.DATUM_T = day;
                     p.RECID = QString::number(++recids);
                     more(p);
                 });
             },
             .insemination = [this](const QString &id, qint32 day, const QString &bullHb, const QString &finding) {
                 insemination(id, day, bullHb, finding);
             },
             .breed = u"ANGUS"_s,
             .sire = u"B3"_s},
            kPrintDay);
    }

    void bull(const QString &hb, const QString &name, const QString &breed)
    {
        datatest::insertRow<BIKOVI>(*session, [&](BIKOVI &b) {
            b.HB = hb;
            b.IME_BIKA = name;
            b.GR1 = breed;
        });
    }
    void animal(const QString &id, const std::function<void(GRLA &)> &more = {})
    {
        datatest::insertRow<GRLA>(*session, [&](GRLA &g) {
            g.IDG = id;
            g.SH_VLASNIKA = u"0001"_s;
            if (more)
                more(g);
        });
    }
    void insemination(const QString &id, qint32 day, const QString &bullHb, const QString &finding = {})
    {
        datatest::insertRow<Osemen>(*session, [&](Osemen &o) {
            o.IDG = id;
            o.DATUM_O = day;
            o.BIK_OS = bullHb;
            o.NALAZ = finding;
        });
    }
    // The animal and its owner in the buffers, as the animal list leaves them.
    void current(const QString &id)
    {
        windows->record<GRLA>().IDG = id;
        ASSERT_TRUE(windows->access<GRLA>().open());
        ASSERT_TRUE(windows->access<GRLA>().fetch(GRLA::Key::Po_IDG));
        windows->record<VLASNICI>().SH_VLASNIKA = windows->record<GRLA>().SH_VLASNIKA;
        ASSERT_TRUE(windows->access<VLASNICI>().open());
        ASSERT_TRUE(windows->access<VLASNICI>().fetch(VLASNICI::Key::Po_ShVlasnika));
    }
    void period(qint32 from, qint32 to)
    {
        ui::Period p;
        p.from = from;
        p.to = to;
        state->setPeriod(p);
    }

    QString print(Print kind, const cattle::reproduction::PrintOptions &options = {})
    {
        auto p = cattle::reproduction::makePrint(*windows, reproductionPrintProfile(), kind, options);
        report::testing::CheckedPages text;
        EXPECT_EQ(p->runTo(text), report::ReportOutcome::Completed);
        EXPECT_TRUE(text.faults.isEmpty()) << text.faults.join(u'\n').toStdString();
        return text.text();
    }

    static QString date(const char *picture, qint32 d) { return core::Picture::cached(QString::fromLatin1(picture)).format(d); }

    int recids = 0;   // the calvings' record ids, numbered
};

INSTANTIATE_TEST_SUITE_P(Engines, GovedaReproductionPrintTest, HB_ENGINES);

// The owner's cards name themselves in a PDF file (creator "Grla", producer
// and subject by the card) and show "Report GRLA" while they run; the one
// animal's T card goes straight to the preview and names nothing.
TEST_P(GovedaReproductionPrintTest, OwnerCardsNameTheirPdfAndProgress)
{
    const struct { Print kind; const char *producer; } cases[] = {
        {Print::OwnerCardTables, "KartonOsemen"}, {Print::OwnerCalvingCards, "BlankoKartonO"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.producer);
        auto p = cattle::reproduction::makePrint(*windows, reproductionPrintProfile(), c.kind, {});
        const std::optional<report::PdfDocumentInfo> info = p->controller().documentInfo();
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(QStringList({info->title, info->author, info->subject, info->keywords, info->creator,
                               info->producer}),
                  QStringList({QString(), QString(), QString::fromLatin1(c.producer), QString(), u"Grla"_s,
                               QString::fromLatin1(c.producer)}));
        EXPECT_EQ(p->controller().progressTitle(), u"Report GRLA"_s);
    }
    auto one = cattle::reproduction::makePrint(*windows, reproductionPrintProfile(), Print::CalvingCard, {});
    EXPECT_EQ(one->controller().progressTitle(), u"Report GRLA"_s);
}

// The T card: the first nine calvings in calving order, the register as text
// where it stands as text, the bull's name only where the bull is known.
TEST_P(GovedaReproductionPrintTest, CalvingCardHoldsNineCalvings)
{
    current(u"COW1"_s);
    // In the emblem's place the card shows "logo.jpg" of the working folder,
    // nothing where the folder has none.
    QString card;
    financetest::withAndWithoutLogo([&](bool logo) {
        const QString printed = print(Print::CalvingCard);
        EXPECT_EQ(printed.contains(u"[image 6.0,10.0 40.0x30.0]"_s), logo) << printed.toStdString();
        EXPECT_FALSE(printed.contains(u"[drawing logo"_s)) << printed.toStdString();
        if (logo)
            card = printed;
    });
    EXPECT_TRUE(card.contains(u"KARTON OSEMENJAVANJA"_s));
    EXPECT_TRUE(card.contains(u"Milka"_s));
    EXPECT_TRUE(card.contains(u"Ana Anić"_s));
    for (int n = 1; n <= 9; ++n)
        EXPECT_TRUE(card.contains(u"CALF%1"_s.arg(n, 2, 10, QLatin1Char('0')))) << n;
    EXPECT_FALSE(card.contains(u"CALF10"_s));
    EXPECT_TRUE(card.contains(u"R2-77"_s));
    EXPECT_FALSE(card.contains(u"1994"_s));   // the year of the text-registered calving stays empty
    EXPECT_TRUE(card.contains(u"1993"_s));
    EXPECT_TRUE(card.contains(u"B1,Bor"_s));
    EXPECT_FALSE(card.contains(u"NN,"_s));
    EXPECT_LT(card.indexOf(u"CALF01"_s), card.indexOf(u"CALF09"_s));
    report::testing::expectMatchesGolden(card, QStringLiteral(HERDBOOK_TEST_DATA "/calvingcard.txt"));
    // A calving's bull found in the register by its number's first 15 characters.
    bull(u"HB0000000000077"_s, u"Dugi"_s, u"ANGUS"_s);
    animal(u"COW5"_s);
    datatest::insertRow<Promene>(*session, [](Promene &p) {
        p.IDG = u"COW5"_s;
        p.DATUM_T = kPrintDay;
        p.BIK_OS = u"HB0000000000077-2"_s;
        p.ID_TELETA = u"CALF51"_s;
    });
    current(u"COW5"_s);
    EXPECT_TRUE(print(Print::CalvingCard).contains(u"HB0000000000077-2,Dugi"_s));
}

// The O card: a line per insemination with the calving of its date (twins:
// the one read last), blank where there is none, an unknown bull with its
// comma, and the empty grid after the last line.
TEST_P(GovedaReproductionPrintTest, CardShowsTheCalvingOfEachInsemination)
{
    insemination(u"COW1"_s, kPrintDay + 6000, u"XX9"_s);
    datatest::insertRow<Promene>(*session, [](Promene &p) {
        p.IDG = u"COW1"_s;
        p.DATUM_O = kPrintDay + 400 - 280;
        p.DATUM_T = kPrintDay + 400;
        p.ID_TELETA = u"RS000000000002"_s;   // a whole 14-character identifier
        p.KNJIGA = u"A"_s;
        p.REGBR = 7;
        p.GODREG = 2023;
        p.RECID = u"99"_s;
    });
    // The dam's block: the cow's dam as the animal list holds her.
    animal(u"DAM1"_s, [](GRLA &g) {
        g.IME_GRLA = u"Rumena"_s;
        g.TETOVIR_GR = u"T55"_s;
        g.HB = u"HBD9"_s;
    });
    ASSERT_TRUE(data::exec(*session, u"UPDATE {GRLA} SET IDM = 'DAM1' WHERE IDG = 'COW1'"_s));
    // The head shows 40 characters of the organisation's name and of its place.
    state->setSetting(u"NAZIVFIRME"_s, u"Odgajivačka služba za goveda Zapadne Srbije i Šumadije"_s);
    state->setSetting(u"MESTO"_s, u"Gornji Milanovac, Takovska 12, Šumadijski okrug"_s);
    current(u"COW1"_s);
    const QString card = print(Print::CardTable);
    EXPECT_TRUE(card.contains(u"| Odgajivačka služba za goveda Zapadne Srb\n"_s)) << card.toStdString();
    EXPECT_TRUE(card.contains(u"| Gornji Milanovac, Takovska 12, Šumadijsk\n"_s)) << card.toStdString();
    EXPECT_EQ(cattle::reproduction::makePrint(*windows, reproductionPrintProfile(), Print::CardTable, {})
                  ->controller().progressTitle(),
              u"Report GRLA"_s);
    EXPECT_TRUE(card.contains(u"KARTON OSEMENJAVANJA"_s));
    EXPECT_TRUE(card.contains(u"PODACI O GRLU"_s));
    EXPECT_TRUE(card.contains(u"Čačak"_s));
    EXPECT_TRUE(card.contains(u"Vihor"_s));   // the sire's name
    for (const char *dam : {"Rumena", "T55", "HBD9", "DAM1"})
        EXPECT_TRUE(card.contains(QString::fromLatin1(dam))) << dam;
    EXPECT_TRUE(card.contains(u"B1,Bor"_s));
    EXPECT_TRUE(card.contains(u"B2,Grom"_s));
    EXPECT_TRUE(card.contains(u"XX9,"_s));
    EXPECT_TRUE(card.contains(date("@d6.", kPrintDay + 400)));
    EXPECT_TRUE(card.contains(u"RS000000000002"_s));
    EXPECT_FALSE(card.contains(u"CALF01"_s));
    EXPECT_TRUE(card.contains(u"A    72023"_s));   // book, number in five, year
    EXPECT_TRUE(card.contains(u"OSEMENJAVANJE"_s));   // the empty grid
    EXPECT_TRUE(card.contains(u"IV"_s));
    report::testing::expectMatchesGolden(card, QStringLiteral(HERDBOOK_TEST_DATA "/inseminationcard.txt"));
    // A cow without calvings: her lines with blank calving columns.
    current(u"COW2"_s);
    EXPECT_TRUE(print(Print::CardTable).contains(u"B2,Grom"_s));
}

// The owner's V and TV cards leave the culled cow out; alone she still prints.
TEST_P(GovedaReproductionPrintTest, OwnerCardsLeaveCulledAnimalsOut)
{
    current(u"COW3"_s);
    cattletest::expectOwnerCardsLeaveTheCulledOut([this](Print kind) { return print(kind); },
                                                  {Print::OwnerCardTables, Print::OwnerCalvingCards},
                                                  {Print::CardTable, Print::CalvingCard}, {u"Šara"_s});
}

// Every insemination whatever its date (no period, no count; the owner before
// the place), or those of the list's query; the holding's of the period, both
// ends in, in the order chosen.
TEST_P(GovedaReproductionPrintTest, AllAndHoldingInseminations)
{
    core::FixedClock clock(QDateTime(QDate(2016, 3, 1), QTime(9, 30)));
    core::ClockOverride fixed(clock);
    period(kPrintDay + 130, kPrintDay + 200);
    const QString all = print(Print::AllInseminations);
    for (const char *id : {"COW1", "COW2", "COW3"})
        EXPECT_TRUE(all.contains(QString::fromLatin1(id))) << id;
    EXPECT_FALSE(all.contains(u"UKUPNO:"_s));
    EXPECT_TRUE(all.contains(u"Čačak"_s));
    EXPECT_LT(all.indexOf(u"COW1"_s), all.indexOf(u"COW3"_s));
    report::testing::expectMatchesGolden(all, QStringLiteral(HERDBOOK_TEST_DATA "/allinseminations.txt"));
    const QString queried = print(Print::AllInseminations, {u"OSE:IDG = 'COW2'"_s, QString()});
    EXPECT_TRUE(queried.contains(u"COW2"_s));
    EXPECT_FALSE(queried.contains(u"COW1"_s));

    current(u"COW1"_s);
    const QString edges = print(Print::HoldingInseminations, {QString(), u"Po datumu"_s});
    EXPECT_TRUE(edges.contains(u"COW2"_s));
    EXPECT_TRUE(edges.contains(u"COW3"_s));
    EXPECT_FALSE(edges.contains(u"COW1"_s));
    EXPECT_TRUE(edges.contains(u"PREGLED OSEMENJAVANJA KRAVA I JUNICA"_s));
    period(kPrintDay, kPrintDay + 6000);
    const QString byId = print(Print::HoldingInseminations, {QString(), u"Po ID plotkinje"_s});
    EXPECT_LT(byId.indexOf(u"COW1"_s), byId.indexOf(u"COW2"_s));
    EXPECT_LT(byId.indexOf(u"COW2"_s), byId.indexOf(u"COW3"_s));
    EXPECT_TRUE(byId.contains(u"Vihor"_s));   // COW1's sire
    // The whole page: the running number and the date before the cow, the
    // cow's sire from the bulls, the bull of the insemination.
    report::testing::expectMatchesGolden(byId, QStringLiteral(HERDBOOK_TEST_DATA "/holdinginseminations.txt"));
    const QString byBull = print(Print::HoldingInseminations, {QString(), u"Po biku"_s});
    EXPECT_LT(byBull.indexOf(u"COW3"_s), byBull.indexOf(u"COW2"_s));
    const QString narrowed = print(Print::HoldingInseminations, {u"OSE:BIK_OS = 'B2'"_s, u"Po datumu"_s});
    EXPECT_TRUE(narrowed.contains(u"COW2"_s));
    EXPECT_FALSE(narrowed.contains(u"COW3"_s));
}

// One animal's inseminations (the finding's first five characters) and its
// treatments in serial order.
TEST_P(GovedaReproductionPrintTest, AnimalInseminationsAndTreatmentSheet)
{
    // The footer's date and time in a fixed moment.
    core::FixedClock clock{QDateTime(QDate(2025, 3, 2), QTime(10, 5))};
    const core::ClockOverride fixed(clock);
    cattletest::expectAnimalInseminationsAndTreatments<LECENJE>(
        *session, [this] { current(u"COW1"_s); }, [this](Print kind) { return print(kind); }, kPrintDay,
        [](LECENJE &l) { l.LECENJE = u"Terapija %1"_s.arg(l.RB); },
        [](const QString &list, const QString &sheet) {
            EXPECT_TRUE(list.contains(u"OSEMENJAVANJE"_s));
            EXPECT_TRUE(sheet.contains(u"Terapija 2"_s));
            report::testing::expectMatchesGolden(sheet, QStringLiteral(HERDBOOK_TEST_DATA "/treatment_sheet.txt"));
        });
}

// An animal without treatments gets its sheet's head and column heading
// with no detail line.
TEST_P(GovedaReproductionPrintTest, TreatmentSheetWithoutTreatmentsIsItsHead)
{
    core::FixedClock clock{QDateTime(QDate(2025, 3, 2), QTime(10, 5))};
    const core::ClockOverride fixed(clock);
    current(u"COW2"_s);
    report::testing::expectMatchesGolden(print(Print::Treatments),
                                         QStringLiteral(HERDBOOK_TEST_DATA "/treatment_sheet_empty.txt"));
}

// The blank treatment card as a whole, over the cattle family's card: the
// owner's name after "VLASNIK:", the tattoo in 13 characters and the
// identifier in the 14 that Goveda's animals have, never cut.
TEST_P(GovedaReproductionPrintTest, BlankTreatmentCardPrintsTheLongestIdentifierWhole)
{
    animal(u"RS12345678901X"_s, [](GRLA &g) { g.TETOVIR_GR = u"T234567890123"_s; });
    current(u"RS12345678901X"_s);
    const QString card = print(Print::BlankTreatmentCard);
    EXPECT_TRUE(card.contains(u"RS12345678901X"_s)) << card.toStdString();
    report::testing::expectMatchesGolden(card, QStringLiteral(HERDBOOK_TEST_DATA "/treatment_card.txt"));
}

// The animal's insemination list as a whole: its header with the owner (50
// characters of the organisation's name), the lines by date, the check's date
// and finding before the bull, with the bull's name and identifier from the bulls' register
// (a number it does not hold leaves them blank), each clear of the next, and
// the footer with the date, the time and "Strana".
TEST_P(GovedaReproductionPrintTest, AnimalInseminationsPage)
{
    core::FixedClock clock(QDateTime(QDate(2016, 3, 1), QTime(9, 30)));
    core::ClockOverride fixed(clock);
    ASSERT_TRUE(data::exec(*session, u"UPDATE {BIKOVI} SET ID = 'RS12345' WHERE HB = 'B1'"_s));
    bull(u"HB1234567890123"_s, u"Gromoglasni Veliki Vihor"_s, u"ANGUS"_s);
    ASSERT_TRUE(data::exec(*session, u"UPDATE {BIKOVI} SET ID = 'RS1234567890123456XY' WHERE HB = 'HB1234567890123'"_s));
    insemination(u"COW1"_s, kPrintDay - 400, u"HB1234567890123"_s, u"steon"_s);
    insemination(u"COW1"_s, kPrintDay - 380, u"NEMA"_s);
    state->setSetting(u"NAZIVFIRME"_s, u"Odgajivačka služba za goveda Zapadne Srbije, Šumadije i Pomoravlja"_s);
    current(u"COW1"_s);
    EXPECT_EQ(cattle::reproduction::makePrint(*windows, reproductionPrintProfile(), Print::AnimalInseminations, {})
                  ->controller().progressTitle(),
              u"Report Osemen"_s);
    report::testing::expectMatchesGolden(print(Print::AnimalInseminations),
                                         QStringLiteral(HERDBOOK_TEST_DATA "/animalinseminations.txt"));
}

// The owners' list starts the holding's list: the period first (declined,
// nothing opens), then the owner's inseminations of the period.
TEST_P(GovedaReproductionPrintTest, HoldingListAsksThePeriodFirst)
{
    ui::ProcedureRegistry mine;
    registerBreedingProcedures(mine);
    QStringList names = mine.names();
    ASSERT_TRUE(names.contains(u"OsemenGazdinstvo"_s));
    for (const char *name : {"IspisOsemenjavanja", "KartonOsemen", "KartonOsemenV", "KartonOsemenT", "KartonOsemenTV",
                             "IzaberiKartonO", "IspisOsemenGazd", "IspisSvihOsemen", "IspisLecenja"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name;
    ui::ProcedureRegistry &program = ui::ProcedureRegistry::program();
    names << u"OdrediPeriod"_s;
    for (const QString &n : names)
        program.remove(n);
    registerBreedingProcedures(program);
    bool confirm = false;
    program.add(u"OdrediPeriod"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                [&](const ui::ProcedureCall &) {
                    period(kPrintDay + 130, kPrintDay + 200);
                    return confirm ? ResponseCode::Completed : ResponseCode::Cancelled;
                });
    current(u"COW1"_s);
    auto open = [&] {
        int shown = -1;
        uitest::callAndAct<ui::ListWindow>(
            u"OsemenGazdinstvo"_s,
            [&](ui::ListWindow &list) {
                shown = list.list()->rowCount();
                // A click on a heading orders the list by that column: the date, twice, descending.
                ASSERT_TRUE(list.sortHeader());
                list.sortHeader()->columnClicked(0, Qt::NoModifier);
                const QString first = list.list()->row(0)->texts.value(0);
                list.sortHeader()->columnClicked(0, Qt::NoModifier);
                EXPECT_EQ(list.list()->row(shown - 1)->texts.value(0), first);
                EXPECT_NE(list.list()->row(0)->texts.value(0), first);
            },
            [&] {
                ui::ProcedureCall caller;
                caller.name = u"Test"_s;
                caller.session = windows;
                return program.call(u"OsemenGazdinstvo"_s, RequestCode::None, caller, nullptr);
            });
        return shown;
    };
    EXPECT_EQ(open(), -1);
    confirm = true;
    EXPECT_EQ(open(), 2);
    for (const QString &n : names)
        program.remove(n);
}

// The holding's list finds by each query item what is typed in small letters.
TEST_P(GovedaReproductionPrintTest, HoldingListQueryIgnoresCase)
{
    ui::ProcedureRegistry mine;
    registerBreedingProcedures(mine);
    ui::ProcedureRegistry &program = ui::ProcedureRegistry::program();
    const QStringList names = mine.names() << u"OdrediPeriod"_s;
    for (const QString &n : names)
        program.remove(n);
    registerBreedingProcedures(program);
    program.add(u"OdrediPeriod"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                [this](const ui::ProcedureCall &) {
                    period(kPrintDay, kPrintDay + 6000);
                    return ResponseCode::Completed;
                });
    current(u"COW1"_s);
    bool shown = false;
    uitest::callAndAct<ui::ListWindow>(
        u"OsemenGazdinstvo"_s,
        [&](ui::ListWindow &list) {
            shown = true;
            cattletest::expectHoldingQueryIgnoresCase(*session, list, {u"ANGUS"_s, u"LIMUZIN"_s});
            // The cow's identifier is typed whole: its entry takes all 14 characters.
            QStringList cowItem;
            for (const ui::QueryField &f : list.queryByExample()->fields())
                if (f.title == u"ID PLOTKINJE"_s)
                    cowItem << f.field + u' ' + f.picture;
            EXPECT_EQ(cowItem, QStringList{u"UPPER(OSE:IDG) @s14"_s});
        },
        [&] {
            ui::ProcedureCall caller;
            caller.name = u"Test"_s;
            caller.session = windows;
            return program.call(u"OsemenGazdinstvo"_s, RequestCode::None, caller, nullptr);
        });
    EXPECT_TRUE(shown);
    for (const QString &n : names)
        program.remove(n);
}

} // namespace

namespace {

// The card chooser starts the card its two choices name, on its caller's
// session; confirmed as it opens, the selected animal's blank card.
TEST_P(GovedaReproductionPrintTest, CardChooserStartsTheChosenCard)
{
    ui::ProcedureRegistry &program = ui::ProcedureRegistry::program();
    program.remove(u"IzaberiKartonO"_s);
    registerReproductionPrints(program);
    QStringList started;
    const QStringList cards = {u"BlankoKartonO"_s, u"BlankoKartonOV"_s, u"KartonOsemen"_s,
                               u"KartonOsemenV"_s, u"KartonOsemenT"_s,  u"KartonOsemenTV"_s};
    for (const QString &n : cards) {
        program.remove(n);
        program.add(n, ui::ProcedureKind::Report, ui::SessionUse::CallersSession, [&started, n, this](const ui::ProcedureCall &c) {
            EXPECT_EQ(c.session, windows);
            started << n;
            return ResponseCode::Completed;
        });
    }
    const struct { const char *how, *which, *card; } cases[] = {
        {nullptr, nullptr, "BlankoKartonO"},        {"KOLIKO2", nullptr, "BlankoKartonOV"},
        {nullptr, "KOJIKARTONO2", "KartonOsemen"},  {"KOLIKO2", "KOJIKARTONO2", "KartonOsemenV"},
        {"KOLIKO1", "KOJIKARTONO3", "KartonOsemenT"}, {"KOLIKO2", "KOJIKARTONO3", "KartonOsemenTV"},
        {"KOLIKO2", "cancel", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.card ? c.card : "cancel");
        started.clear();
        QString title;
        ResponseCode answer{};
        uitest::callAndAct<ui::WindowController>(
            u"IzaberiKartonO"_s,
            [&](ui::WindowController &w) {
                title = w.window()->windowTitle();
                for (const char *choice : {c.how, c.which})
                    if (choice)
                        if (auto *b = w.widget()->findChild<QAbstractButton *>(QString::fromLatin1(choice)))
                            b->click();
                if (c.card)
                    w.widget()->findChild<QAbstractButton *>(u"ok"_s)->click();
            },
            [&] {
                ui::ProcedureCall caller;
                caller.name = u"Test"_s;
                caller.session = windows;
                answer = program.call(u"IzaberiKartonO"_s, RequestCode::None, caller, nullptr);
                return answer;
            });
        EXPECT_EQ(title, u"IZABERI VRSTU KARTONA OSEMENJAVANJA"_s);
        EXPECT_EQ(started, c.card ? QStringList{QString::fromLatin1(c.card)} : QStringList());
        EXPECT_EQ(answer, c.card ? ResponseCode::Completed : ResponseCode::Cancelled);
    }
    for (const QString &n : cards)
        program.remove(n);
    program.remove(u"IzaberiKartonO"_s);
}

} // namespace
