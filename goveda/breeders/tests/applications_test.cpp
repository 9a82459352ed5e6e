// Goveda's owner forms as text: the applications' counts of the chosen breed
// (heifers from 184 days, pregnant by any finding but "-", the herd-book and
// register classes of cows and bulls, the calves of the last 183 days), the
// name split at the last blank, who carries out the control, two holdings;
// the choice of the form and the dialog that makes it.

#include "goveda/breeders/applications.h"
#include "goveda/dictionary/tests/govedaenginetest.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/HIDOVI.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Osemen.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/Trezor.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "common/applications/applicant.h"
#include "families/cattle/applications/applicationform.h"
#include "platform/ui/messagebox.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/windowcontroller.h"
#include "common/frame/dateentry.h"
#include "families/cattle/tests/support/standinprocedures.h"
#include "goveda_dict/tables/Rase.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "windowdriver.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "reportgolden.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using namespace goveda;

// All dates in these tests are this day minus an age, so the age limits are tested exactly and do
// not depend on the clock.
constexpr qint32 kApplicationsDay = 50000;

// Gives each test one owner whose animals sit on both sides of each limit. The tests expect exact
// numbers, so an animal or calf added here changes the counts below and the golden texts too.
class GovedaApplicationsTest : public govedatest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A skip or a fatal failure in the base's SetUp ends only that function, so it has to be
        // asked for here before the session is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The place below refers to this row by SHTREZORA 7; the form joins the two names as
        // "Čačak/Moravički".
        datatest::insertRow<Trezor>(*session, [](Trezor &t) {
            t.SHTREZORA = 7;
            t.NAZIV = u"Moravički"_s;
        });
        datatest::insertRow<MESTA>(*session, [](MESTA &m) {
            m.SH_MESTA = u"00001"_s;
            m.NAZIV = u"Preljina"_s;
            m.OPSTINA = u"Čačak"_s;
            m.SHTREZORA = 7;
        });
        // The two blanks at the end of the name are deliberate: the split at the last blank must
        // pass over them and still give "Ana" and "Petrović Jovanović". BPG "45" is expected on
        // the form filled with zeros to twelve digits, "000000000045".
        datatest::insertRow<VLASNICI>(*session, [](VLASNICI &v) {
            v.SH_VLASNIKA = u"0001"_s;
            v.IME = u"Petrović Jovanović Ana  "_s;
            v.SH_MESTA = u"00001"_s;
            v.ADRESA = u"Glavna 1"_s;
            v.SHASIST = 98;
            v.JMBG = u"123"_s;
            v.BPG = u"45"_s;
            v.HID = u"RS111"_s;
        });
        // Inserted out of order, so that RS001 and RS002 on the form come from sorting and not
        // from the order of insertion. The third holding is there to be left out.
        for (int i : {3, 1, 2})
            datatest::insertRow<HIDOVI>(*session, [i](HIDOVI &h) {
                h.SH_VLASNIKA = u"0001"_s;
                h.HID = u"RS00%1"_s.arg(i);
                h.HIDADRESA = u"Put %1"_s.arg(i);
                h.HIDMESTO = u"Selo"_s;
            });
        animal(u"C1"_s, 0, u"Ž"_s, 2000, u"HB1"_s);          // cow, HB
        // The prefix in the herd-book number decides the class, in lower case too: "rb7" stands in
        // HB but counts as a register number.
        animal(u"C2"_s, 0, u"Ž"_s, 2000, u"rb7"_s);          // cow, RB by its HB
        // A lone "." in RB is no register number, so this cow adds to the cows but to neither
        // class.
        animal(u"C3"_s, 0, u"Ž"_s, 2000, QString(), u"."_s); // cow, no class
        animal(u"B1"_s, 0, u"M"_s, 2000, u"HB9"_s);          // bull, HB
        // Sex goes before the heifer flag: this male has JUNICA 1 and is 300 days old, yet he
        // counts as a bull and not among the heifers.
        animal(u"B2"_s, 1, u"M"_s, 300);                       // a male heifer flag: a bull
        // The 183 and 184 day animals hold the heifer limit from both sides; this one is in no
        // count, not even the total.
        animal(u"H1"_s, 1, u"Ž"_s, 183);                       // too young
        animal(u"H2"_s, 1, u"Ž"_s, 184);                       // heifer
        animal(u"H3"_s, 1, u"Ž"_s, 400);                       // heifer, finding "-" only
        animal(u"H4"_s, 1, u"Ž"_s, 400);                       // pregnant: no finding
        animal(u"X1"_s, 0, u"Ž"_s, 2000, u"HB2"_s, QString(), u"I"_s);   // culled
        animal(u"X2"_s, 0, u"Ž"_s, 2000, QString(), QString(), QString(), u"Hereford"_s);
        // H3 has an insemination with the finding "-" and stays an ordinary heifer. H4's has no
        // finding yet and counts as pregnant. H2 has no insemination at all, so she is not
        // pregnant either.
        insemination(u"H3"_s, u"-"_s);
        insemination(u"H4"_s, QString());
        calf(1, 183);                 // counts
        calf(2, 184);                 // too old
        // The age -1 gives the date 50001, one day after the report, so the count needs an upper
        // date limit as well as the lower one.
        calf(3, -1);                  // after the day
        calf(4, 10, u"M"_s);          // dead
    }

    // Adds one animal of owner 0001. The age becomes a birth date, so 184 gives 50000 - 184 =
    // 49816. The defaults describe an Angus still in the herd without any book number; a case
    // names only what differs.
    void animal(const QString &id, int heifer, const QString &sex, int age, const QString &hb = QString(),
                const QString &rb = QString(), const QString &status = QString(), const QString &breed = u"Angus"_s)
    {
        datatest::insertRow<GRLA>(*session, [&](GRLA &g) {
            g.IDG = id;
            g.TETOVIR_GR = id;
            g.SH_VLASNIKA = u"0001"_s;
            g.RASA = breed;
            g.JUNICA = quint8(heifer);
            g.POL = sex;
            g.DATUM = kApplicationsDay - age;
            g.HB = hb;
            g.RB = rb;
            g.STATUS = status;
        });
    }
    // The insemination lies 60 days before the report day for each animal, so only the finding
    // tells the cases apart.
    void insemination(const QString &id, const QString &finding)
    {
        datatest::insertRow<Osemen>(*session, [&](Osemen &o) {
            o.IDG = id;
            o.DATUM_O = kApplicationsDay - 60;
            o.NALAZ = finding;
        });
    }
    // The number makes both the record key and the calf's mark ("R1", "T1"), so it must differ
    // from calf to calf within a test.
    void calf(int number, int age, const QString &status = QString())
    {
        datatest::insertRow<Promene>(*session, [&](Promene &p) {
            p.RECID = u"R%1"_s.arg(number);
            p.SH_VLASNIKA = u"0001"_s;
            p.RASA = u"Angus"_s;
            p.DATUM_T = kApplicationsDay - age;
            p.ID_TELETA = u"T%1"_s.arg(number);
            p.STATUS_T = status;
        });
    }
    // Prints a form to plain text. The owner is not a parameter of the report: it is taken from
    // the session's current VLASNICI record, so the key has to be set before the report is made.
    // The outcome is checked with EXPECT because a fatal ASSERT cannot be used in a function that
    // returns a value.
    QString printed(OwnerForm form, const QString &breed = u"Angus"_s)
    {
        session->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
        auto print = ownerFormReport(*session, form, breed, kApplicationsDay);
        report::TextRenderer text(report::TextRenderer::Options{.graphics = false});
        EXPECT_EQ(print->runTo(text), report::ReportOutcome::Completed);
        return text.text();
    }
};

// Runs the TEST_P cases once for each engine in HB_ENGINES, so the same counts are demanded of
// each of them.
INSTANTIATE_TEST_SUITE_P(Engines, GovedaApplicationsTest, HB_ENGINES);

TEST_P(GovedaApplicationsTest, CountsTheChosenBreedWithTheMalesApart)
{
    const common::applications::ApplicantTables &tables = goveda::applicantTables();
    const common::applications::HerdCounts c =
        common::applications::countHerd(*session, tables, u"0001"_s, u"Angus"_s, kApplicationsDay);
    EXPECT_EQ(c.cows, 3);
    EXPECT_EQ(c.bulls, 2);
    EXPECT_EQ(c.herdBook, 2);      // C1 and the bull B1
    EXPECT_EQ(c.registered, 1);    // C2 by its "rb" number
    // H2, H3 and H4; H1 is one day too young.
    EXPECT_EQ(c.heifers, 3);
    // H4 alone. She is counted among the three heifers as well.
    EXPECT_EQ(c.pregnantHeifers, 1);
    EXPECT_EQ(c.calves, 1);
    // Cows 3, bulls 2, heifers 3 and calves 1 make 9. The pregnant heifers and the two book
    // classes are parts of these groups and are not added again.
    EXPECT_EQ(c.total(), 9);
    // An empty breed counts the animals without one.
    EXPECT_EQ(common::applications::countHerd(*session, tables, u"0001"_s, QString(), kApplicationsDay).total(), 0);
}

TEST_P(GovedaApplicationsTest, FormsPrintTheOwnerAndTheCounts)
{
    // The state is not handed to printed(); the form finds the organisation's name through it, so
    // it must be alive and set before the first print.
    ui::AppState state;
    state.setSetting(u"NAZIVFIRME"_s, u"OOO Čačak"_s);
    const QString natural = printed(OwnerForm::ApplicationF);
    for (const char *expected : {"Ana", "Petrović Jovanović", "Čačak/Moravički", "Odgajivač",
                                 "(uz asistenciju kontrolnog asistenta)", "RS001", "Put 1, Selo", "RS002",
                                 "ТОВНИХ РАСА", "Angus", "000000000045", "OOO Čačak"})
        EXPECT_TRUE(natural.contains(QString::fromUtf8(expected))) << expected << "\n" << qPrintable(natural);
    // The form has room for two holdings, and the third in order is dropped without stopping the
    // print.
    EXPECT_FALSE(natural.contains(u"RS003"_s));
    // On this form the name stands whole, in the order it is stored and without its blanks at the
    // end.
    const QString autochthonous = printed(OwnerForm::ApplicationPA);
    EXPECT_TRUE(autochthonous.contains(u"АУТОХТОНИХ РАСА"_s));
    EXPECT_TRUE(autochthonous.contains(u"Petrović Jovanović Ana"_s));
    EXPECT_FALSE(autochthonous.contains(u"Раса:"_s));
    // Each of the four forms whole: the natural person's name split, the
    // legal person's numbers, the breed line on the beef breeds' forms only.
    const struct { OwnerForm form; const char *expected; } forms[] = {
        {OwnerForm::ApplicationF, "/application_f.txt"}, {OwnerForm::ApplicationFA, "/application_fa.txt"},
        {OwnerForm::ApplicationP, "/application_p.txt"}, {OwnerForm::ApplicationPA, "/application_pa.txt"}};
    // The golden texts also catch a shifted or doubled line, which the single words sought above
    // would let through.
    for (const auto &f : forms)
        report::testing::expectMatchesGolden(printed(f.form), QStringLiteral(HERDBOOK_TEST_DATA) + QString::fromLatin1(f.expected));
}

// "IZBOR PRIJAVE" as the owners' list opens it: the kind of person and the
// check name the form; a typed breed the breeds' list does not hold is chosen
// there as soon as the entry is left (or at OK), and no choice leaves the
// dialog open with nothing printed; the breed and the date of filling in stay
// for the form.
TEST_P(GovedaApplicationsTest, ChoiceSeeksTheTypedBreedAndPrintsTheNamedForm)
{
    // The breeds are stored in capitals while the cases type "angus" and "buša", so the search has
    // to ignore letter case for Serbian letters too.
    datatest::insertRow<Rase>(*session, [](Rase &r) { r.RASA = u"ANGUS"_s; });
    datatest::insertRow<Rase>(*session, [](Rase &r) { r.RASA = u"BUŠA"_s; });
    ui::ErrorManager errors;
    ui::AppState state;
    // The dialog offers the current day as the date of filling in. The override must be in place
    // before the dialog opens, or the expected day would change with the calendar.
    core::FixedClock clock(QDateTime(QDate(2025, 8, 1), QTime(9, 0)));
    core::ClockOverride clockGuard(clock);
    // The procedure call holds its session by shared pointer, so the dialog gets a session of its
    // own. It must be connected first; the breeds inserted through the fixture's session are found
    // through it.
    std::shared_ptr<data::Session> windows(newSession().release());
    ASSERT_TRUE(windows->connect());
    windows->record<VLASNICI>().IME = u"Petrović Ana"_s;
    ui::ProcedureRegistry registry;
    Internal::registerApplications(registry);
    QStringList printed;
    QString listAnswer;   // the breed BrowseRase selects; empty: cancelled
    QStringList listStarts;
    cattletest::StandInProcedures standIns;
    for (const QString &name : {u"IspisPrijaveF"_s, u"IspisPrijaveFA"_s, u"IspisPrijaveP"_s, u"IspisPrijavePA"_s})
        standIns.add(name, [&printed, name](const ui::ProcedureCall &) {
            const ui::Period p = ui::AppState::instance().period();
            printed << name + u" "_s + p.breed + u" "_s + QString::number(p.reportDate);
            return ui::ResponseCode::Completed;
        });
    // Stands in for the breeds' list. The session's Rase record carries the exchange both ways:
    // the typed text comes in as the place to start from, and the chosen breed goes back the same
    // way. An empty listAnswer plays a user who cancels.
    standIns.add(u"BrowseRase"_s, [&](const ui::ProcedureCall &call) {
        listStarts << call.session->record<Rase>().RASA;
        if (listAnswer.isEmpty())
            return ui::ResponseCode::Cancelled;
        call.session->record<Rase>().RASA = listAnswer;
        return ui::ResponseCode::Completed;
    });
    const qint32 today = core::dayNumber(2025, 8, 1);
    const QString day = QString::number(today);
    // One row for each way through the dialog. "HERE" with the answer "HEREFORD" opens the list
    // once, starting at HERE, and prints HEREFORD; with no answer nothing is printed. Left first
    // and then confirmed without a choice, it opens the list twice. An empty breed needs no list
    // and leaves two blanks in the noted text.
    const struct
    {
        const char *name, *typed;
        bool legal, autochthonous;
        const char *answer;
        QStringList printed, listStarts;
        bool leftFirst = false;   // the entry is left before OK
    } cases[] = {
        {"a listed breed in any letter case", "angus", false, false, "", {u"IspisPrijaveF angus "_s + day}, {}},
        {"a listed breed with a Serbian letter, in lower case", "buša", false, false, "", {u"IspisPrijaveF buša "_s + day}, {}},
        {"no breed", "", true, false, "", {u"IspisPrijaveP  "_s + day}, {}},
        {"an unlisted breed chosen in the list", "HERE", false, true, "HEREFORD", {u"IspisPrijaveFA HEREFORD "_s + day}, {u"HERE"_s}},
        {"an unlisted breed, nothing chosen", "HERE", true, true, "", {}, {u"HERE"_s}},
        {"an unlisted breed left, chosen at once", "HERE", false, false, "HEREFORD", {u"IspisPrijaveF HEREFORD "_s + day},
         {u"HERE"_s}, true},
        {"a listed breed left", "ANGUS", false, false, "", {u"IspisPrijaveF ANGUS "_s + day}, {}, true},
        {"an unlisted breed left, nothing chosen", "HERE", false, false, "", {}, {u"HERE"_s, u"HERE"_s}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        printed.clear();
        listStarts.clear();
        listAnswer = QString::fromLatin1(c.answer);
        ui::ProcedureCall caller;
        caller.name = u"Test"_s;
        caller.session = windows;
        // The last argument opens the dialog and the one before it works on the open window,
        // because the registry call does not return while the dialog is up.
        uitest::callAndAct<ui::WindowController>(u"IzborPrijave"_s, [&](ui::WindowController &w) {
            QWidget *page = w.widget();
            EXPECT_EQ(page->windowTitle(), u"IZBOR PRIJAVE"_s);
            EXPECT_EQ(page->findChild<common::DateEntry *>(u"DANAS"_s)->day(), today);
            QStringList boxes;
            for (QGroupBox *b : page->findChildren<QGroupBox *>())
                boxes << b->title();
            EXPECT_EQ(boxes, QStringList{u"IZABERI..."_s});
            for (QRadioButton *b : page->findChildren<QRadioButton *>())
                if (b->text() == (c.legal ? u"PRAVNO LICE"_s : u"FIZIČKO LICE"_s))
                    b->setChecked(true);
            auto *breed = page->findChild<QLineEdit *>(u"RASA"_s);
            breed->setText(QString::fromUtf8(c.typed));
            if (c.leftFirst) {
                // setText does not emit editingFinished, so leaving the entry has to be signalled
                // by hand.
                emit breed->editingFinished();
                // Only the first opening of the list is due by now; a second one, if the case has
                // it, comes with OK.
                EXPECT_EQ(listStarts, c.listStarts.mid(0, 1));
                EXPECT_EQ(breed->text(), c.answer[0] ? QString::fromLatin1(c.answer) : QString::fromUtf8(c.typed));
            }
            page->findChild<QCheckBox *>(u"AUT_RASA"_s)->setChecked(c.autochthonous);
            page->findChild<QPushButton *>(u"ok"_s)->click();
            // The dialog closes exactly when a form was printed; a typed breed left unresolved
            // keeps it open.
            EXPECT_EQ(w.isOpen(), c.printed.isEmpty());
        }, [&] { return registry.call(u"IzborPrijave"_s, ui::RequestCode::None, caller, nullptr); });
        EXPECT_EQ(printed, c.printed);
        EXPECT_EQ(listStarts, c.listStarts);
    }
}

// The whole table of choices: the first argument tells a legal person (P, otherwise F), the second
// an autochthonous breed, which adds an A to the name.
TEST(GovedaApplicationChoice, PersonAndAutochthonousPickTheForm)
{
    EXPECT_EQ(ownerFormName(applicationForm(false, false)), u"IspisPrijaveF"_s);
    EXPECT_EQ(ownerFormName(applicationForm(false, true)), u"IspisPrijaveFA"_s);
    EXPECT_EQ(ownerFormName(applicationForm(true, false)), u"IspisPrijaveP"_s);
    EXPECT_EQ(ownerFormName(applicationForm(true, true)), u"IspisPrijavePA"_s);
}

} // namespace

// An owner whose animals cannot be read gets no form that would show him
// without them: the application says so and what to do, then the engine's
// words, and prints nothing.
TEST_P(GovedaApplicationsTest, AnApplicationWhoseCountsCannotBeReadIsToldAndNotPrinted)
{
    ui::ErrorManager errors;
    ui::AppState state;
    // Here the real print procedure runs, and the call carries no breed or day. Both are taken
    // from the period, the owner from the session's record.
    ui::Period p;
    p.reportDate = kApplicationsDay;
    p.breed = u"Angus"_s;
    state.setPeriod(p);
    session->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    // Only the inseminations become unreadable; the owner and his animals can still be read. One
    // failed part of the counts must be enough to stop the form.
    exec(u"ALTER TABLE {Osemen} RENAME TO zz_osemen_gone"_s);
    // The same reading done directly, to learn the engine's own words for the error. They differ
    // between engines, so they cannot be written into the expected text.
    const data::Result failed = cattle::applications::applicantReadable(*session, applicantTables(), u"0001"_s,
                                                                        u"Angus"_s, kApplicationsDay, 3);
    ASSERT_FALSE(failed);
    ui::ProcedureRegistry registry;
    Internal::registerApplications(registry);
    ui::ProcedureCall caller;
    caller.name = u"Test"_s;
    // The fixture owns the session. The empty deleter keeps the shared pointer from deleting it a
    // second time.
    caller.session = std::shared_ptr<data::Session>(session.get(), [](data::Session *) {});
    ui::MessageRecorder messages;
    EXPECT_EQ(registry.call(u"IspisPrijaveF"_s, ui::RequestCode::None, caller, nullptr), ui::ResponseCode::Cancelled);
    // One message and no more; it is fatal here because the next line takes the first element.
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].text,
              u"Prijava nije odštampana: brojno stanje grla ili gazdinstva vlasnika nisu pročitani iz baze. Pokušajte "
              u"ponovo; ako se greška ponovi, javite je podršci.\n"_s + failed.error().engineWords().trimmed());
}
