// The kidding forms and their rules on each engine: the register year of
// both forms; the row key at a clock below 1,000,000 and after a collision;
// the service proposal of the two modes at the plans' edges; the litter
// rule; the checks of an OK and their limits; a kidding saved without a sire
// and one with the kinship warnings once per OK; a service's unknown owner
// refused; twins and quadruplets entered kid after kid in the form of one
// doe; a refused write leaving the doe and the yearling as they were.

#include "kiddingfixture.h"

#include "koze/kidding-register/kiddingprofile.h"

#include "families/flock/calvings/flockbirthform.h"
#include "koze_dict/tables/OvceAlias.h"
#include "koze_dict/tables/SPARN.h"
#include "koze_dict/tables/SPARS.h"
#include "platform/core/picture.h"
#include "platform/ui/form/formfield.h"

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QLabel>

using namespace Qt::StringLiterals;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

using koze::PJAG;
using P = PJAG::Field;
using KiddingForm = flock::FlockBirthForm<koze::KiddingRecords>;
using koze_kidding_test::day;

// Adds mating plans to the kidding fixture; the flock, the clock, the session and the message
// recorder come from the base.
class KozeKiddingForms : public koze_kidding_test::KiddingTest
{
protected:
    // Stores a plan as two rows: the period with its buck in SPARN, and the doe in SPARS. Both
    // must carry the same ID, GODINA, KVARTAL and ODDANA, for these tie the doe to the period,
    // while the last day stands in SPARN alone. A failed insert ends this helper but not the test
    // that called it.
    void plan(const QString &buck, qint32 from, qint32 to, const QString &doe = u"RK0000000001"_s)
    {
        ASSERT_TRUE(datatest::insertRow<koze::SPARN>(*session, [&](koze::SPARN &n) {
            n.ID = buck;
            n.GODINA = 2025;
            n.KVARTAL = 1;
            n.ODDANA = from;
            n.DODANA = to;
        }));
        ASSERT_TRUE(datatest::insertRow<koze::SPARS>(*session, [&](koze::SPARS &s) {
            s.ID = buck;
            s.GODINA = 2025;
            s.KVARTAL = 1;
            s.ODDANA = from;
            s.ID_OVCE = doe;
        }));
    }
};

// The register year turns on 1 October: 30 September 2023 still belongs to 2023, the next day to
// 2024. The kidding form follows this rule, the service form keeps the calendar year, so one date,
// 15 November 2023, must give 2024 in the first and 2023 in the second.
TEST_P(KozeKiddingForms, TheRegisterYearOfBothForms)
{
    const flock::FlockBirthProfile &p = koze::kiddingProfile();
    struct Case { qint32 on; int year; } cases[] = {
        {day(2023, 9, 30), 2023}, {day(2023, 10, 1), 2024}, {day(2023, 11, 15), 2024}, {day(2024, 1, 1), 2024}};
    for (const Case &c : cases)
        EXPECT_EQ(flock::flockRegisterYear(p, c.on), c.year) << c.on;
    // The kidding form's field and the service form's calendar year.
    callWindow<KiddingForm>(u"UpdateJagnjenja"_s, RequestCode::Insert, [&](KiddingForm &form) {
        type(form, P::DATUM, u"15.11.23"_s);
        // GODREG is worked out when the date is accepted, so it is read from the record before any
        // OK.
        ASSERT_TRUE(form.FormWindow::field(P::DATUM)->accept());
        EXPECT_EQ(form.record().GODREG, 2024);
    });
    callWindow<ui::FormWindow>(u"UpdatePripust"_s, RequestCode::Insert, [&](ui::FormWindow &form) {
        form.field(P::DATUM)->typeText(u"15.11.23"_s);
        EXPECT_TRUE(form.field(P::DATUM)->accept());
        EXPECT_TRUE(form.pressOk());
    });
    // One row comes back, the service's: the kidding form was never confirmed and must have stored
    // nothing.
    EXPECT_EQ(column(u"SELECT GODREG FROM {PJAG}"_s), QStringList{u"2023"_s});
}

// The buck picked by its tattoo from a button beside the sire's tattoo, in
// the kiddings' form and a doe's.
TEST_P(KozeKiddingForms, TheOwnerIsPickedFromTheOwnersList)
{
    expectOwnerPickedFromTheOwnersList(P::SH_VLASNIKA);
}

TEST_P(KozeKiddingForms, TheOwnersNameAndTheRegisterOwnerStandWhole)
{
    expectTheOwnersRowWhole();
}

TEST_P(KozeKiddingForms, TheBuckIsFoundByHisTattooWhenTheFieldIsLeft)
{
    // The three field numbers are the owner, the tattoo looked up under that owner, and the
    // identifier the lookup fills.
    expectSireFoundByHisTattoo(P::SH_VLASNIKA, P::TETOVIR_O, P::IDO);
}

// The buck's tattoo is looked up each time it is left, typed into or not:
// a tattoo the owner has no buck of opens the bucks' list, and the list
// closed without a choice brings the cursor back to the tattoo; left again
// as it stands, the list opens again (the line edit finishes only an edit
// typed or set since it last finished, so the form marks the field changed
// as it is entered).
TEST_P(KozeKiddingForms, TheBucksTattooLeftUntouchedIsLookedUpAgain)
{
    // Declared outside the loop because the stub below holds it by reference and is called from
    // both forms.
    int picked = 0;
    registry.remove(u"SelektOvanTet"_s);
    // Stands in for the bucks' list: it counts how often it is opened and answers as a list closed
    // without a choice, so no list window waits for a user.
    registry.add(u"SelektOvanTet"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 [&](const ui::ProcedureCall &) {
                     ++picked;
                     return ResponseCode::Cancelled;
                 });
    for (const char *name : {"UpdateJagnjenja", "UpdatePJAG"}) {
        SCOPED_TRACE(name);
        // Started again for each form, so that the counts of 1 and 2 below hold for both.
        picked = 0;
        // The doe that UpdatePJAG opens for; UpdateJagnjenja asks for its doe in an entry of its
        // own.
        currentAnimal(u"RK0000000001"_s);
        callWindow<KiddingForm>(QString::fromLatin1(name), RequestCode::Insert, [&](KiddingForm &form) {
            QWidget *window = form.window();
            window->show();
            // Qt reports a focus widget only for the active window, so without this step the
            // checks of the cursor's place would have nothing to compare.
            QApplication::setActiveWindow(window);
            auto *tattoo = qobject_cast<QLineEdit *>(form.FormWindow::field(P::TETOVIR_O)->widget());
            ASSERT_TRUE(tattoo);
            // The owner goes in first because the tattoo is looked up among that owner's bucks; B1
            // is a buck of 0001.
            type(form, P::SH_VLASNIKA, u"0001"_s);
            tattoo->setFocus(Qt::TabFocusReason);
            // No goat of the flock has this tattoo, so leaving the entry must open the list once
            // and put the cursor back.
            QTest::keyClicks(tattoo, u"NEMA"_s);
            QTest::keyClick(tattoo, Qt::Key_Tab);
            EXPECT_EQ(picked, 1);
            EXPECT_EQ(QApplication::focusWidget(), tattoo);
            // Left again as it stands: looked up again, and the cursor back again.
            QTest::keyClick(tattoo, Qt::Key_Tab);
            EXPECT_EQ(picked, 2);
            EXPECT_EQ(QApplication::focusWidget(), tattoo);
            // A buck's tattoo typed over it is found, and the cursor goes on.
            tattoo->selectAll();
            QTest::keyClicks(tattoo, u"B1"_s);
            QTest::keyClick(tattoo, Qt::Key_Tab);
            EXPECT_EQ(picked, 2);
            EXPECT_NE(QApplication::focusWidget(), tattoo);
            EXPECT_EQ(form.record().IDO.trimmed(), u"RK0000000010"_s);
            form.pressCancel();
        });
    }
}

// The button is found by its object name in both forms. It must be the one button the sire's
// tattoo lists beside itself, and it must also be a child of that entry's row, so that the two are
// laid out together.
TEST_P(KozeKiddingForms, TheBuckByTattooButtonStandsBesideTheSiresTattoo)
{
    currentAnimal(u"RK0000000001"_s);
    for (const char *name : {"UpdateJagnjenja", "UpdatePJAG"}) {
        SCOPED_TRACE(name);
        callWindow<KiddingForm>(QString::fromLatin1(name), RequestCode::Insert, [&](KiddingForm &form) {
            auto *pick = form.widget()->findChild<QAbstractButton *>(u"pickRamByTattoo"_s);
            ui::FormField *sire = form.FormWindow::field(P::TETOVIR_O);
            // Ends the check before either pointer is used, should the button or the field be
            // missing.
            ASSERT_TRUE(pick && sire);
            EXPECT_EQ(sire->besideButtons(), QList<QAbstractButton *>{pick});
            EXPECT_EQ(pick->parentWidget(), sire->row());
            form.pressCancel();
        });
    }
}

// Each form takes its entries in the goats' order: the register's form has
// the score at kidding before the weight at a month; one doe's form has the
// doe after the breed and the weight at 30 days after the kidding weight.
TEST_P(KozeKiddingForms, BothFormsTakeTheirEntriesInTheGoatsOrder)
{
    currentAnimal(u"RK0000000001"_s);
    const struct
    {
        const char *form;
        // The expected entries from first to last. UpdatePJAG has two that the register's form
        // lacks, TETOVIR_M and PRIMEDBA.
        QList<int> fields;
    } cases[] = {
        {"UpdateJagnjenja",
         {P::SH_VLASNIKA, P::TETOVIR, P::ACS, P::IDM, P::DATUM, P::DATUM_O, P::KLASA, P::RASA, P::TETOVIR_O, P::IDO,
          P::POL, P::BROJ_REGISTRA, P::MATBROJ_OOO, P::GODREG, P::UPOTREBA, P::TIP, P::OPIS1, P::MANA, P::INT_OZNAKA,
          P::TEZINA, P::OPIS2, P::OCENAJAG, P::TEZINA30, P::DATUMZ, P::TEZINAZ, P::OCENAZAL}},
        {"UpdatePJAG",
         {P::SH_VLASNIKA, P::TETOVIR, P::ACS, P::DATUM, P::DATUM_O, P::KLASA, P::RASA, P::TETOVIR_M, P::IDM,
          P::TETOVIR_O, P::IDO, P::POL, P::BROJ_REGISTRA, P::MATBROJ_OOO, P::GODREG, P::UPOTREBA, P::TIP, P::OPIS1,
          P::MANA, P::INT_OZNAKA, P::TEZINA, P::TEZINA30, P::OPIS2, P::OCENAJAG, P::DATUMZ, P::TEZINAZ, P::OCENAZAL,
          P::PRIMEDBA}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.form);
        callWindow<KiddingForm>(QString::fromLatin1(c.form), RequestCode::Insert, [&](KiddingForm &form) {
            // Fields without a prompt are passed over and the rest kept in the form's own order.
            // Comparing whole lists makes a missing, an added or a swapped entry fail alike.
            QList<int> entered;
            for (const ui::FormField *field : form.fields())
                if (!field->prompt().isEmpty())
                    entered << field->fieldIndex();
            EXPECT_EQ(entered, c.fields);
            form.pressCancel();
        });
    }
}

// The legends of the use and of the remark are their entries' tips in both
// forms, as are the organisation's and the register owner's.
TEST_P(KozeKiddingForms, TheFormsTipsTellTheUseTheRemarkAndTheRegistersOwner)
{
    currentAnimal(u"RK0000000001"_s);
    const QString use = u"P-PRIPLOD\nT-TOV\nZ-ZAKLANO\nU-UGINULO\nI-IZLUCENO"_s;
    const QString remark = u"X - iz druge OOO, izbaci iz registra"_s;
    // The tips that differ between the forms: the organisation's is worded in two ways, and an
    // empty owner means that the register's form must show no tip on that entry. The tips of the
    // use and of the remark are the same in both.
    struct Case
    {
        const char *form;
        QString office;
        QString owner;
    } cases[] = {{"UpdateJagnjenja", u"MATICNI BROJ OOO u ciji je broj registra"_s, QString()},
                 {"UpdatePJAG", u"MATICNI BROJ OOO iz koje je broj registra"_s,
                  u"VLASNIK KOJI CE BITI ZAVEDEN U REGISTRU JARENJA"_s}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.form);
        callWindow<KiddingForm>(QString::fromLatin1(c.form), RequestCode::Insert, [&](KiddingForm &form) {
            EXPECT_EQ(form.FormWindow::field(P::UPOTREBA)->widget()->toolTip(), use);
            EXPECT_EQ(form.FormWindow::field(P::MANA)->widget()->toolTip(), remark);
            EXPECT_EQ(form.FormWindow::field(P::MATBROJ_OOO)->widget()->toolTip(), c.office);
            EXPECT_EQ(form.FormWindow::field(P::SH_VLASNIKA)->widget()->toolTip(), c.owner);
            // The two legends belong in the tips alone, so no label of the form may repeat either
            // of them.
            for (const QLabel *label : form.widget()->findChildren<QLabel *>())
                EXPECT_TRUE(label->text() != use && label->text() != remark) << label->text().toStdString();
            form.pressCancel();
        });
    }
}

// Owner 9999 is not on file, so the OK is refused and the form stays open. The same form is then
// corrected to owner 0002 with his buck B2 and saved. The single row read at the end shows that
// the refused OK left nothing behind.
TEST_P(KozeKiddingForms, TheServiceFormRefusesAnUnknownOwner)
{
    callWindow<ui::FormWindow>(u"UpdatePripust"_s, RequestCode::Insert, [&](ui::FormWindow &form) {
        form.field(P::DATUM)->typeText(u"15.01.25"_s);
        form.field(P::SH_VLASNIKA)->typeText(u"9999"_s);
        EXPECT_FALSE(form.pressOk());
        EXPECT_TRUE(form.isOpen());
        form.field(P::SH_VLASNIKA)->typeText(u"0002"_s);
        form.field(P::TETOVIR_O)->typeText(u"B2"_s);
        EXPECT_TRUE(form.pressOk());
    });
    EXPECT_EQ(column(u"SELECT SH_VLASNIKA, TETOVIR_O, GODREG FROM {PJAG}"_s), QStringList{u"0002|B2|2025"_s});
}

// The key has 15 characters: five digits of the day, seven of the clock, three drawn at random.
// Ten past midnight is 60,000 hundredths of a second and shows as 0060001. Without the padding
// such an early hour would give a shorter key.
TEST_P(KozeKiddingForms, TheRowKeyKeepsItsZerosAndDrawsAgainOnACollision)
{
    flock::FlockBirthSave service(*windows, koze::kiddingTables(), koze::kiddingProfile());
    // The last five digits of the day number, padded with zeros so that the part always has the
    // same width.
    const QString dayPart = QString::number(day(2025, 3, 1) % 100000).rightJustified(5, u'0');
    // The second argument seeds the random draws; a clock built with the same seed repeats them.
    core::FixedClock first(clock->now(), 3);
    const QString drawn = service.newRowId(first);
    EXPECT_EQ(drawn.size(), 15);
    EXPECT_EQ(drawn.left(12), dayPart + u"0060001"_s);
    const int random = drawn.right(3).toInt();
    // The random part runs from 1 to 999, so 000 is never expected.
    EXPECT_GE(random, 1);
    EXPECT_LE(random, 999);
    // The same draw again meets the stored row and draws its random part anew.
    ASSERT_TRUE(birth(drawn, u"RK0000000001"_s, day(2025, 2, 1), u"J"_s));
    // The same seed would draw the stored key once more. Day and clock have not moved either, so
    // only the last three digits can make the second key differ.
    core::FixedClock again(clock->now(), 3);
    const QString second = service.newRowId(again);
    EXPECT_EQ(second.left(12), drawn.left(12));
    EXPECT_NE(second, drawn);
}

// The register's form estimates the service 153 days back and moves it later by the shift, the
// doe's form 145 days back and moves it earlier. With a shift of 5 that gives 148 and 150. The
// shift applies only under a plan that contains the estimate and began at most 310 days before the
// kidding, and it is undone when it would leave the plan.
TEST_P(KozeKiddingForms, TheServiceProposalOfBothModes)
{
    const flock::FlockBirthProfile &p = koze::kiddingProfile();
    const qint32 b = day(2025, 2, 20);
    const int shift = 5;
    struct Case
    {
        const char *name;
        bool damForm;
        // Larger numbers are earlier days. In the plan 170 to 151, the estimate 153 lies inside
        // but 148 falls after the end, so 153 stays. In the doe's plan 147 to 140, the estimate
        // 145 lies inside but 150 falls before the start, so 145 stays.
        qint32 from, to;   // the plan's period, days before the kidding; from 0: no plan
        int service;       // the proposal, days before the kidding
        bool planned;
    } cases[] = {
        {"register, no plan", false, 0, 0, 153, false},
        {"register, shift kept", false, 170, 140, 148, true},
        {"register, shift undone at the plan's edge", false, 170, 151, 153, true},
        {"register, plan begun 310 days before", false, 310, 140, 148, true},
        {"register, plan begun 311 days before", false, 311, 140, 153, false},
        {"register, plan begun 153 days before", false, 153, 100, 148, true},
        {"register, plan not containing the estimate", false, 152, 100, 153, false},
        {"doe's form, no plan", true, 0, 0, 145, false},
        {"doe's form, shift kept", true, 170, 140, 150, true},
        {"doe's form, shift undone at the plan's edge", true, 147, 140, 145, true},
        {"doe's form, plan begun 311 days before", true, 311, 100, 145, false},
        {"doe's form, plan begun 144 days before", true, 144, 100, 145, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QList<flock::MatingPeriod> periods;
        // A case without a plan leaves the list empty; the others turn their days before the
        // kidding into day numbers here.
        if (c.from != 0)
            periods.append({u"RK0000000010"_s, b - c.from, b - c.to, true});
        const flock::ServiceProposal s = flock::proposeServiceDay(c.damForm ? p.damForm : p.entryForm, b, periods, shift);
        // Turned back into days before the kidding, to compare with the case's own count.
        EXPECT_EQ(b - s.serviceDay, c.service);
        EXPECT_EQ(s.plan.has_value(), c.planned);
    }
}

// Takes the rule of the proposal through both forms with one plan, from 170 to 140 days before the
// kidding. Both estimates and both shifted days lie within it, so each form must take the plan's
// buck and tell the user his period.
TEST_P(KozeKiddingForms, TheFormsProposeTheServiceAndTheBuckFromThePlan)
{
    const qint32 b = day(2025, 2, 20);
    plan(u"RK0000000010"_s, b - 170, b - 140);
    const core::Picture &d5 = core::Picture::cached(u"@D5"_s);
    const QString period = u" SPARENA:"_s + d5.format(b - 170) + u"-"_s + d5.format(b - 140);
    callWindow<KiddingForm>(u"UpdateJagnjenja"_s, RequestCode::Insert, [&](KiddingForm &form) {
        type(form, P::IDM, u"RK0000000001"_s);
        // The doe is accepted before the date, since the plan is tied to her; once the date is
        // accepted the proposal is already in the record.
        ASSERT_TRUE(form.FormWindow::field(P::IDM)->accept());
        type(form, P::DATUM, u"20.02.25"_s);
        ASSERT_TRUE(form.FormWindow::field(P::DATUM)->accept());
        // 153 days back, moved 5 days later, makes 148.
        EXPECT_EQ(form.record().DATUM_O, b - 153 + 5);
        EXPECT_EQ(form.record().IDO.trimmed(), u"RK0000000010"_s);
        EXPECT_EQ(form.record().TETOVIR_O.trimmed(), u"B1"_s);
        EXPECT_EQ(form.record().OKLJUC, 0);
    });
    // The doe's form, with the day shift the start drew.
    state->setSetting(u"POMAKDANA"_s, u"4"_s);
    currentAnimal(u"RK0000000001"_s);
    callWindow<KiddingForm>(u"UpdatePJAG"_s, RequestCode::Insert, [&](KiddingForm &form) {
        type(form, P::DATUM, u"20.02.25"_s);
        ASSERT_TRUE(form.FormWindow::field(P::DATUM)->accept());
        EXPECT_EQ(form.record().DATUM_O, b - 145 - 4);
    });
    // One message from each form, in the order they were opened. Buck and period are the same, but
    // the register's form calls him OVAN and the doe's form JARAC.
    EXPECT_EQ(shownMessages(), (QStringList{u"OVAN:RK0000000010"_s + period, u"JARAC:RK0000000010"_s + period}));
}

// At the OK a service day that is missing, or not before the kidding, is replaced by one that
// depends on the litter type. A day before the kidding is kept, however unlikely its distance.
TEST_P(KozeKiddingForms, TheLitterRuleSetsTheServiceAtOk)
{
    const flock::FlockBirthProfile &p = koze::kiddingProfile();
    const qint32 b = day(2025, 2, 20);
    // A single kid's service is drawn from 148 to 152 days back, both ends reached.
    QSet<int> singles;
    // Each seed gives one repeatable draw. Comparing the set of results proves two things at once:
    // no draw falls outside 148 to 152, and each of the five days does come up.
    for (quint32 seed = 1; seed <= 200; ++seed) {
        core::FixedClock seeded(clock->now(), seed);
        singles.insert(b - flock::serviceDayAtOk(p, b, 0, u"J"_s, seeded));
    }
    EXPECT_EQ(singles, (QSet<int>{148, 149, 150, 151, 152}));
    // The last number is the days between the kidding and the resulting service. For the unknown
    // type the service stays 0, so the difference is the whole day number b.
    struct Case { const char *type; qint32 service; int back; } cases[] = {
        {"B", 0, 150}, {"T", b, 149}, {"4", b + 3, 149},   // 0, the kidding's day or later: replaced
        {"B", b - 1, 1}, {"J", b - 200, 200},               // before the kidding: kept
        {"X", 0, b},                                        // a type the program does not know: left
    };
    for (const Case &c : cases) {
        core::FixedClock seeded(clock->now(), 7);
        EXPECT_EQ(b - flock::serviceDayAtOk(p, b, c.service, QString::fromLatin1(c.type), seeded), c.back)
            << c.type << " " << c.service;
    }
}

// Walks the checks of an OK with a set of plain facts and no form. Each case changes the base just
// enough to stand on one side of a limit, and the steps must come out in the expected order, since
// that is the order in which the user meets them.
TEST_P(KozeKiddingForms, TheChecksOfAnOkAndTheirLimits)
{
    const flock::FlockBirthProfile &p = koze::kiddingProfile();
    const qint32 b = day(2025, 2, 20);
    // A kidding with nothing to tell: the doe is 600 days old and kidded 300 days ago, and the
    // buck was 1000 - 150 = 850 days old at the service. It leaves just the kinship step.
    flock::FlockBirthFacts base;
    base.insert = true;
    base.day = b;
    base.today = day(2025, 3, 1);
    base.damBirth = b - 600;
    base.previous = b - 300;
    base.sireFound = true;
    base.sireBirth = b - 1000;
    base.serviceDay = b - 150;
    struct Case
    {
        const char *name;
        std::function<void(flock::FlockBirthFacts &)> change;
        // The expected steps as text: "!" marks a refusal, "?" a question, no mark a plain
        // message, and "<kinship>" the place where the pedigrees are compared.
        QStringList steps;
    } cases[] = {
        {"nothing to tell", [](auto &) {}, {u"<kinship>"_s}},
        {"no parents at all", [](auto &f) { f.sireFound = false; f.sireBirth = 0; },
         {u"ID oca ne postoji u maticnoj evidenciji!"_s}},
        {"before the doe's birth", [&](auto &f) { f.damBirth = b + 1; }, {u"!Datum jarenja stariji od majke!"_s}},
        {"in the future", [&](auto &f) { f.day = base.today + 1; }, {u"!Datum jarenja je u budućnosti!"_s}},
        {"179 days on insert", [&](auto &f) { f.previous = b - 179; },
         {u"?Datum jarenja u koliziji sa prethodnim datumom jarenja!"_s, u"<kinship>"_s}},
        {"179 days on change", [&](auto &f) { f.previous = b - 179; f.insert = false; }, {u"<kinship>"_s}},
        {"180 days", [&](auto &f) { f.previous = b - 180; }, {u"<kinship>"_s}},
        {"an older kidding", [&](auto &f) { f.previous = b + 20; },
         {u"?Datum jarenja u koliziji sa prethodnim datumom jarenja!"_s, u"<kinship>"_s}},
        {"a doe of 449 days", [&](auto &f) { f.damBirth = b - 449; },
         {u"Ovca je mladja od 15 meseci!"_s, u"<kinship>"_s}},
        {"a doe of 450 days", [&](auto &f) { f.damBirth = b - 450; }, {u"<kinship>"_s}},
        {"a buck of 365 days", [&](auto &f) { f.sireBirth = f.serviceDay - 365; },
         {u"Ovan je mladji od 12 meseci!"_s, u"<kinship>"_s}},
        {"a buck of 366 days", [&](auto &f) { f.sireBirth = f.serviceDay - 366; }, {u"<kinship>"_s}},
        {"a first kidding at 731 days", [&](auto &f) { f.previous = 0; f.damBirth = b - 731; },
         {u"<kinship>"_s, u"Ovca je starija od 24 meseca!"_s}},
        {"a first kidding at 730 days", [&](auto &f) { f.previous = 0; f.damBirth = b - 730; }, {u"<kinship>"_s}},
        {"a duplicate identifier", [](auto &f) { f.duplicate = true; }, {u"<kinship>"_s, u"!Duplikat ID broj !"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each case, so that no change carries over into the next.
        flock::FlockBirthFacts f = base;
        c.change(f);
        QStringList got;
        for (const flock::FlockBirthStep &s : flock::flockBirthChecks(p, f))
            got << (s.kind == flock::FlockBirthStep::Kinship ? u"<kinship>"_s
                    : s.kind == flock::FlockBirthStep::Refuse ? u"!"_s + s.text
                    : s.kind == flock::FlockBirthStep::Ask    ? u"?"_s + s.text
                                                               : s.text);
        EXPECT_EQ(got, c.steps);
    }
    // The previous kidding passes over a multiple birth's siblings of the same day, not a single.
    EXPECT_EQ(flock::previousBirthDay(p, {{b, u"B"_s}, {b - 400, u"J"_s}}, b), b - 400);
    // A single kid of the same day is a kidding of its own, so the gap to it is 0 days.
    EXPECT_EQ(flock::previousBirthDay(p, {{b, u"J"_s}, {b - 400, u"J"_s}}, b), b);
    // Another row's identifier is a duplicate, the row's own is not.
    ASSERT_TRUE(birth(u"1"_s, u"RK0000000001"_s, day(2024, 3, 1), u"J"_s, [](PJAG &k) { k.ACS = u"RK0000000100"_s; }));
    flock::FlockBirthSave service(*windows, koze::kiddingTables(), p);
    // An empty key stands for a row not stored yet: any stored row with the identifier then counts
    // as another's.
    EXPECT_TRUE(service.duplicateYoung(u"RK0000000100"_s, QString()));
    EXPECT_TRUE(service.duplicateYoung(u"RK0000000100"_s, u"2"_s));
    EXPECT_FALSE(service.duplicateYoung(u"RK0000000100"_s, u"1"_s));
}

// The first kidding names no sire: the user is told, and the row is saved all the same. The second
// names B1, who shares S1 and M1 with the doe, so both kinship warnings must appear, each exactly
// once for the one OK.
TEST_P(KozeKiddingForms, AKiddingSavedWithoutASireAndOneWithItsKinshipOncePerOk)
{
    callWindow<KiddingForm>(u"UpdateJagnjenja"_s, RequestCode::Insert, [&](KiddingForm &form) {
        type(form, P::SH_VLASNIKA, u"0001"_s);
        type(form, P::TETOVIR, u"K1"_s);
        type(form, P::IDM, u"RK0000000001"_s);
        type(form, P::DATUM, u"20.02.25"_s);
        EXPECT_TRUE(form.pressOk());
    });
    EXPECT_TRUE(shownMessages().contains(u"ID oca ne postoji u maticnoj evidenciji!"_s));
    // The old recorder is destroyed before the new one is built; a plain assignment would do it
    // the other way round. Starting empty, the new one counts the messages of the second kidding
    // alone.
    messages.reset();
    messages = std::make_unique<ui::MessageRecorder>(1);
    callWindow<KiddingForm>(u"UpdateJagnjenja"_s, RequestCode::Insert, [&](KiddingForm &form) {
        type(form, P::SH_VLASNIKA, u"0001"_s);
        type(form, P::TETOVIR, u"K2"_s);
        type(form, P::IDM, u"RK0000000001"_s);
        type(form, P::DATUM, u"20.02.25"_s);
        type(form, P::IDO, u"RK0000000010"_s);
        type(form, P::TETOVIR_O, u"B1"_s);
        EXPECT_TRUE(form.pressOk());
    });
    const QStringList shown = shownMessages();
    EXPECT_EQ(shown.count(u"OO O - Srodstvo? S1"_s), 1) << shown.join(u" / "_s).toStdString();
    EXPECT_EQ(shown.count(u"OMM MM - Srodstvo ?M1"_s), 1) << shown.join(u" / "_s).toStdString();
    // The part of the key that both rows share: the day's five digits and the clock's seven. Just
    // the three random digits after it may differ.
    const QString keyStart = QString::number(day(2025, 3, 1) % 100000).rightJustified(5, u'0') + u"0060001"_s;
    EXPECT_EQ(column(u"SELECT TETOVIR, GODREG, REGVLASNIK, MKLJUC, OKLJUC, LENGTH(RECNO) FROM {PJAG} ORDER BY TETOVIR"_s),
              (QStringList{u"K1|2025|0001|0|0|15"_s, u"K2|2025|0001|0|0|15"_s}));
    for (const QString &key : column(u"SELECT RECNO FROM {PJAG}"_s))
        EXPECT_TRUE(key.startsWith(keyStart)) << key.toStdString();
    // Saving a kidding also changes the doe's own row: SILJEZE falls from 1 to 0 and JAG_DATUM
    // takes the day of the kidding.
    EXPECT_EQ(column(u"SELECT SILJEZE, JAG_DATUM FROM {Ovce} WHERE ACS = 'RK0000000001'"_s),
              QStringList{u"0|%1"_s.arg(day(2025, 2, 20))});
}

// A buck typed as the doe, or a doe as the sire, is refused over the form,
// what was typed kept and nothing written.
TEST_P(KozeKiddingForms, ABuckAsTheDoeOrADoeAsTheSireIsRefused)
{
    // Each case has one wrong parent. The first puts buck B1 in the doe's place beside a proper
    // sire, the second puts doe D2 in the sire's place beside a proper dam, so the message can
    // come from that parent alone.
    struct Case
    {
        const char *dam, *sire;
        QString message;
    } cases[] = {
        {"RK0000000010", "RK0000000012",
         u"Majka „RK0000000010“ je muško grlo. Upišite ID ženskog grla u polje ID majke ili ga izaberite dugmetom „...“."_s},
        {"RK0000000001", "RK0000000002",
         u"Otac „RK0000000002“ je žensko grlo. Upišite ID muškog grla u polje ID oca ili ga izaberite dugmetom „...“."_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dam);
        callWindow<KiddingForm>(u"UpdateJagnjenja"_s, RequestCode::Insert, [&](KiddingForm &form) {
            type(form, P::SH_VLASNIKA, u"0001"_s);
            type(form, P::TETOVIR, u"K1"_s);
            type(form, P::IDM, QString::fromLatin1(c.dam));
            type(form, P::DATUM, u"20.02.25"_s);
            type(form, P::IDO, QString::fromLatin1(c.sire));
            EXPECT_FALSE(form.pressOk());
            EXPECT_TRUE(form.isOpen());
            // The refusal must leave both identifiers in the record, so that the user corrects one
            // entry and need not type the rest again.
            EXPECT_EQ(form.record().IDM.trimmed(), QString::fromLatin1(c.dam));
            EXPECT_EQ(form.record().IDO.trimmed(), QString::fromLatin1(c.sire));
            form.pressCancel();
        });
        EXPECT_TRUE(shownMessages().contains(c.message)) << shownMessages().join(u" / "_s).toStdString();
        EXPECT_TRUE(column(u"SELECT RECNO FROM {PJAG}"_s).isEmpty());
    }
}

// A goat stored without an identifier or a tattoo, with the buck's
// pedigree: a kidding with neither is told its sire is missing and is never
// compared with that goat.
TEST_P(KozeKiddingForms, AnEmptySireFindsNoGoatStoredWithoutAnIdentifier)
{
    // This goat is made to match in all but identity: male, of the owner typed below, with the S1
    // and M1 that the doe carries. If an empty sire were looked up and found him, a kinship
    // warning would appear.
    ASSERT_TRUE(datatest::insertRow<koze::Ovce>(*session, [](koze::Ovce &o) {
        o.ACS = QString();
        o.TETOVIR = QString();
        o.SH_VLASNIKA = u"0001"_s;
        o.POL = u"M"_s;
        o.DATUM = day(2021, 1, 1);
        o.TETOVIR_O = u"S1"_s;
        o.MM = u"M1"_s;
    }));
    currentAnimal(u"RK0000000001"_s);
    for (const char *name : {"UpdateJagnjenja", "UpdatePJAG"}) {
        SCOPED_TRACE(name);
        // A new recorder for each form, so that a message from the first cannot satisfy the check
        // of the second.
        messages.reset();
        messages = std::make_unique<ui::MessageRecorder>(1);
        callWindow<KiddingForm>(QString::fromLatin1(name), RequestCode::Insert, [&](KiddingForm &form) {
            // The register's form needs its owner and doe typed; the doe's form already has the
            // doe from the current animal.
            if (QLatin1StringView(name) == "UpdateJagnjenja"_L1) {
                type(form, P::SH_VLASNIKA, u"0001"_s);
                type(form, P::IDM, u"RK0000000001"_s);
            }
            // The length of the form's name keeps the two tattoos apart: E15 for UpdateJagnjenja,
            // E10 for UpdatePJAG.
            type(form, P::TETOVIR, u"E%1"_s.arg(QLatin1StringView(name).size()));
            type(form, P::DATUM, u"20.02.25"_s);
            EXPECT_TRUE(form.pressOk());
        });
        const QStringList shown = shownMessages();
        EXPECT_TRUE(shown.contains(u"ID oca ne postoji u maticnoj evidenciji!"_s)) << shown.join(u" / "_s).toStdString();
        for (const QString &m : shown)
            EXPECT_FALSE(m.contains(u"Srodstvo"_s)) << m.toStdString();
    }
}

// While kids of the litter are still to come, an OK saves one and keeps the form open for the
// next, with the dates, the litter type and the sire carried over. Only the last OK closes it: the
// second for "B", the fourth for "4".
TEST_P(KozeKiddingForms, TheDoesFormEntersALitterKidAfterKid)
{
    currentAnimal(u"RK0000000001"_s);
    // The two litters of the one doe lie 366 days apart, well over the 180 days below which a new
    // kidding is questioned.
    struct Case { const char *type; int kids; qint32 on; } cases[] = {{"B", 2, day(2024, 2, 20)}, {"4", 4, day(2025, 2, 20)}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        int carried = 0;
        const ResponseCode r = callWindow<KiddingForm>(u"UpdatePJAG"_s, RequestCode::Insert, [&](KiddingForm &form) {
            EXPECT_EQ(form.record().IDM.trimmed(), u"RK0000000001"_s);
            type(form, P::TETOVIR, u"%1-1"_s.arg(QLatin1StringView(c.type)));
            type(form, P::DATUM, core::Picture::cached(u"@d6."_s).format(c.on));
            // 151 days back is a day the litter rule gives to neither type ("B" 150, "4" 149), so
            // finding it on the later kids shows that the typed day was carried and not worked out
            // anew.
            type(form, P::DATUM_O, core::Picture::cached(u"@d6."_s).format(c.on - 151));
            type(form, P::IDO, u"RK0000000010"_s);
            type(form, P::TETOVIR_O, u"B1"_s);
            type(form, P::TIP, QString::fromLatin1(c.type));
            for (int kid = 1; kid <= c.kids; ++kid) {
                if (kid > 1) {
                    EXPECT_EQ(form.lambOfLitter(), kid);
                    const PJAG &k = form.record();
                    EXPECT_EQ(k.DATUM, c.on);
                    EXPECT_EQ(k.DATUM_O, c.on - 151);
                    EXPECT_EQ(k.TIP, QString::fromLatin1(c.type));
                    EXPECT_EQ(k.IDO.trimmed(), u"RK0000000010"_s);
                    EXPECT_EQ(k.TETOVIR_O.trimmed(), u"B1"_s);
                    ++carried;
                    // The tattoo is typed anew for each kid, such as 4-2 for the second of four.
                    type(form, P::TETOVIR, u"%1-%2"_s.arg(QLatin1StringView(c.type)).arg(kid));
                }
                const bool closed = form.pressOk();
                EXPECT_EQ(closed, kid == c.kids) << kid;
                if (closed)
                    break;
            }
        });
        EXPECT_EQ(r, ResponseCode::Completed);
        // Counts the kids entered after the first, 1 for the twins and 3 for the quadruplets, and
        // so proves that the checks of the carried values did run.
        EXPECT_EQ(carried, c.kids - 1);
    }
    EXPECT_EQ(column(u"SELECT TIP, COUNT(*) FROM {PJAG} GROUP BY TIP ORDER BY TIP"_s),
              (QStringList{u"4|4"_s, u"B|2"_s}));
}

// The save is handed its two writes as functions, so the test can let the yearling's succeed and
// make the kidding row's fail. The failure must leave neither the new yearling nor a changed doe.
TEST_P(KozeKiddingForms, ARefusedWriteLeavesTheDoeAndTheYearlingAsBefore)
{
    data::Session &s = *windows;
    ASSERT_TRUE(s.access<PJAG>().open());
    flock::FlockBirthSave service(s, koze::kiddingTables(), koze::kiddingProfile());
    flock::FlockBirthWrite w{.insert = true, .rowId = u"1"_s, .young = u"RK0000000400"_s, .dam = u"RK0000000001"_s,
                              .day = day(2025, 2, 20)};
    w.writeYearling = [&s] {
        // This is the session's own record, the one the insert below writes out. It is emptied
        // first so that nothing from an earlier use gets into the new row.
        koze::OvceAlias &y = s.record<koze::OvceAlias>();
        y = koze::OvceAlias();
        y.ACS = u"RK0000000400"_s;
        y.SILJEZE = 1;
        data::TableAccess &t = s.access<koze::OvceAlias>();
        // A table that does not open ends the write with its own error, before any insert is
        // tried.
        if (data::Result r = t.open(); !r)
            return r;
        return t.insert();
    };
    // Fails without touching the database, which makes the outcome the same on each engine.
    w.writeRow = [] { return data::Result(data::Error(-1, u"refused"_s)); };
    EXPECT_FALSE(service.save(w).saved());
    // The values the doe had before; a kidding that was saved would have made them 0 and its day.
    EXPECT_EQ(column(u"SELECT SILJEZE, JAG_DATUM FROM {Ovce} WHERE ACS = 'RK0000000001'"_s), QStringList{u"1|0"_s});
    EXPECT_TRUE(column(u"SELECT ACS FROM {Ovce} WHERE ACS = 'RK0000000400'"_s).isEmpty());
}

// A kidding the database refuses, in the register's form and in a doe's: told
// in Serbian (not saved, what was typed kept, what to do), then the engine's
// words, as the service form tells it; the form stays open, nothing written.
TEST_P(KozeKiddingForms, ARefusedSaveIsToldInSerbianThenTheEnginesWords)
{
    ASSERT_TRUE(windows->access<PJAG>().open());   // the table the rule is made on
    // Holds for the rest of the test. The service form writes to PJAG as well, so its insert is
    // refused by the same rule.
    refuseStatements(u"PJAG"_s, u"INSERT"_s, QString(), u"refused by the engine"_s);
    currentAnimal(u"RK0000000001"_s);
    const QString told = u"Podaci nisu upisani: baza podataka nije prihvatila upis. Ono što ste uneli ostalo je u "
                         u"formi. Proverite vezu sa bazom i pokušajte ponovo.\n"_s;
    // Takes the number of messages shown before a form was opened and looks only at those after
    // it, so an earlier form's message cannot pass for this one's. The Serbian text ends with a
    // line break, and what follows the first break must contain the engine's words.
    const auto toldOnce = [&](qsizetype said) {
        const QStringList shown = shownMessages().mid(said);
        const auto it = std::find_if(shown.begin(), shown.end(), [&](const QString &m) { return m.startsWith(told); });
        // Stops here if no message matched, since the next line reads the one that was found.
        ASSERT_NE(it, shown.end()) << shown.join(u" / "_s).toStdString();
        EXPECT_TRUE(it->section(u'\n', 1).contains(u"refused by the engine"_s)) << it->toStdString();
    };
    for (const char *name : {"UpdateJagnjenja", "UpdatePJAG"}) {
        SCOPED_TRACE(name);
        const qsizetype said = messages->messages().size();
        bool open = false;
        callWindow<KiddingForm>(QString::fromLatin1(name), RequestCode::Insert, [&](KiddingForm &form) {
            type(form, P::SH_VLASNIKA, u"0001"_s);
            type(form, P::TETOVIR, u"K1"_s);
            type(form, P::IDM, u"RK0000000001"_s);
            type(form, P::DATUM, u"20.02.25"_s);
            EXPECT_FALSE(form.pressOk());
            // Read before the cancel, which closes the form in any case.
            open = form.isOpen();
            form.pressCancel();
        });
        EXPECT_TRUE(open);
        toldOnce(said);
    }
    // The service form says the same.
    const qsizetype said = messages->messages().size();
    callWindow<ui::FormWindow>(u"UpdatePripust"_s, RequestCode::Insert, [&](ui::FormWindow &form) {
        form.field(P::DATUM)->typeText(u"15.01.25"_s);
        EXPECT_FALSE(form.pressOk());
        form.pressCancel();
    });
    toldOnce(said);
    // Looked up once at the end, for the two kidding forms and the service form together.
    EXPECT_TRUE(column(u"SELECT RECNO FROM {PJAG}"_s).isEmpty());
}

// GoogleTest runs the parameterised tests above only through this line, each of them once for
// every engine in HB_ENGINES.
INSTANTIATE_TEST_SUITE_P(Engines, KozeKiddingForms, HB_ENGINES);

} // namespace
