// The boar-use licence requests on every engine: a new request takes the
// next number (a typed one that is taken stops the save), a fill takes every
// unlicensed boar that is not culled, of any owner, and of two boars sharing
// a tattoo only the first, listing the other; a line takes its boar over; the
// bulk delete asks first; the print is compared whole.

#include "svinje/registration/tests/registrationfixture.h"

#include "svinje/registration/licences.h"
#include "svinje/registration/registrationprocedures.h"
#include "svinje/registration/requests.h"

#include "svinje_dict/tables/NDOZVOLE.h"
#include "svinje_dict/tables/SDOZVOLE.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/report/tests/support/reportgolden.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>

using namespace Qt::StringLiterals;
using namespace svinje_codelists_test;
using ui::RequestCode;
using ui::ResponseCode;

namespace svinje_licences_test {

using namespace svinje;
using HF = NDOZVOLE::Field;
using LF = SDOZVOLE::Field;

// Parameterised fixture for the tests below. fill() seeds two owners and six pigs, addRequest()
// goes through the real list and form, and addLines() writes rows straight into the table. The
// expected rows, the messages and the printed text rest on these seeds, so a changed pig or owner
// changes several tests at once.
class SvinjeLicences : public svinje_registration_test::RegistrationFixture
{
protected:
    void fill() override
    {
        // The owner's code ends his name, so a line's VLASNIKGRLA shows whose boar was taken: A
        // gives "Marković A".
        for (const char *code : {"A", "B"})
            ASSERT_TRUE(datatest::insertRow<VLASNICI>(*session, [&](VLASNICI &v) {
                v.SH_VLASNIKA = QString::fromLatin1(code);
                v.IME = u"Marković "_s + QString::fromLatin1(code);
            }));
        // RSA1 and RSA2 are the two pigs a fill should take; each of the other four has its own
        // reason to stay out. The order matters for tattoo 11: RSA1 is to be taken and RSB3
        // reported.
        const struct
        {
            const char *owner, *id, *tattoo, *sex, *status, *licence, *hb, *rb;
        } pigs[] = {
            {"A", "RSA1", "11", "M", "", "", "HB-1", "RB-1"},   // both numbers: the herd-book one prints
            {"A", "RSA2", "12", "M", "", "", "", "RB-2"},
            {"B", "RSB3", "11", "M", "", "", "", ""},           // A's tattoo: listed back
            {"B", "RSB4", "14", "M", "I", "", "", ""},          // culled
            {"B", "RSB5", "15", "M", "", "D-77", "", ""},       // licensed already
            {"B", "RSB6", "16", "Z", "", "", "", ""},           // a sow
        };
        for (const auto &p : pigs)
            ASSERT_TRUE(datatest::insertRow<SVINJE>(*session, [&](SVINJE &s) {
                s.SH_VLASNIKA = s.SH_ODG = QString::fromLatin1(p.owner);
                s.ID = QString::fromLatin1(p.id);
                s.TETOVIR = QString::fromLatin1(p.tattoo);
                s.POL = QString::fromLatin1(p.sex);
                s.STATUS = QString::fromLatin1(p.status);
                s.BROJDOZVOLE = QString::fromLatin1(p.licence);
                s.HB = QString::fromLatin1(p.hb);
                s.RB = QString::fromLatin1(p.rb);
                s.RASA = u"VJ"_s;
                // The line tests read these values back under other names: DATUM as DATUMRODJENJA,
                // DATUMSMOTRE as DATUMSELEKCIJSKESMOTRE, and SMOTRAREDBR in the form field REDNI
                // BROJ NA SMOTRI.
                s.DATUM = core::dayNumber(2024, 3, 1);
                s.SI = 104.5;
                s.DATUMSMOTRE = core::dayNumber(2025, 5, 10);
                s.SMOTRAREDBR = 7;
                // The first character of an empty C string is its terminator, which counts as
                // false, so a pig without a licence gets day number 0.
                s.DATUMVAZENJAD = p.licence[0] ? core::dayNumber(2026, 1, 1) : 0;
            }));
    }

    // A request added through the list's form; the list's numbers afterwards.
    QStringList addRequest(const QString &number, bool fill)
    {
        // The column is read inside the callback, while the list is still at hand, and is carried
        // out through this variable.
        QStringList out;
        callWindow(u"ZahteviNerast"_s, RequestCode::None, [&](ui::WindowController &c) {
            ui::ListWindow &w = asList(c);
            withForm(w, u"insert"_s, u"UpdateNDOZVOLE"_s, [&](ui::FormWindow &form) {
                // The box is looked up by object name from the top-level window. A missing box is
                // reported by the EXPECT and the helper goes on, hence the second check before it
                // is ticked.
                auto *box = form.widget()->window()->findChild<QCheckBox *>(u"PREUZMIGRLA"_s);
                EXPECT_TRUE(box && box->isVisible());
                EXPECT_TRUE(enter(form, HF::BROJ, number));
                EXPECT_TRUE(enter(form, HF::OPIS, u"Proleće"_s));
                if (box)
                    box->setChecked(fill);
                // A refused OK leaves the form open, as with a number already taken, so the form
                // is then ended as cancelled.
                if (!form.pressOk())
                    form.finish(ResponseCode::Cancelled);
            });
            // Queued events run before the column is read, so that work left pending when the form
            // closed does not give an old list.
            QApplication::processEvents();
            out = column(w, 0);
        });
        return out;
    }

    // Writes lines without the form, so no boar data is taken over and the request needs no head.
    // The tattoo is the last two characters of the ID: RSA1 gives "A1", not the seeded 11. IDs on
    // one request must differ in those two characters, since a tattoo may stand on a request once.
    void addLines(qint32 number, const QStringList &ids)
    {
        for (const QString &id : ids)
            ASSERT_TRUE(datatest::insertRow<SDOZVOLE>(*session, [&](SDOZVOLE &l) {
                l.BROJ = number;
                l.ID = id;
                l.TETOVIR = id.right(2);
            }));
    }
};

// A typed 0 asks for the next number, while another value is used as typed. The list shows numbers
// padded to seven digits.
TEST_P(SvinjeLicences, ARequestTakesTheNextNumberAndATakenOneStopsTheSave)
{
    EXPECT_EQ(addRequest(u"0"_s, false), QStringList{u"0000001"_s});
    EXPECT_EQ(addRequest(u"2"_s, false), (QStringList{u"0000001"_s, u"0000002"_s}));
    EXPECT_EQ(addRequest(u"7"_s, false), (QStringList{u"0000001"_s, u"0000002"_s, u"0000007"_s}));
    // Set before the save that is to fail, so its message gets an answer and can be read from
    // shown().
    answerMessages();
    EXPECT_EQ(addRequest(u"7"_s, false).size(), 3);
    EXPECT_EQ(shown(), QStringList{u": Zahtev sa tim rednim brojem već  postoji!"_s});
    // The next number follows the highest one: after 1, 2 and 7 it is 8, and the gap from 3 to 6
    // stays open.
    EXPECT_EQ(addRequest(u"0"_s, false).last(), u"0000008"_s);
    EXPECT_EQ(count("SDOZVOLE"), 0);
}

// The numbered insert the three numbered heads share: a number another
// workstation took between the read and the insert is read again, a number
// that stays taken gives up after the attempts and is told.
TEST_P(SvinjeLicences, ANumberTakenMeanwhileIsReadAgainAndOneThatStaysTakenIsTold)
{
    // Number 1 is stored first, so that the first number read below collides.
    addRequest(u"1"_s, false);
    callWindow(u"ZahteviNerast"_s, RequestCode::None, [&](ui::WindowController &c) {
        withForm(asList(c), u"insert"_s, u"UpdateNDOZVOLE"_s, [&](ui::FormWindow &form) {
            // This is the form's own record. insertNumbered is handed its BROJ and leaves the
            // number it settled on there.
            NDOZVOLE &head = form.session()->record<NDOZVOLE>();
            int reads = 0;
            head.BROJ = 0;
            // The reader returns 1, which is taken, then 2, which is free: two reads, and the head
            // is stored as 2.
            EXPECT_TRUE(insertNumbered(form, head.BROJ, [&](data::Result *) { return ++reads; }));
            EXPECT_EQ(reads, 2);
            EXPECT_EQ(head.BROJ, 2);
            answerMessages();
            reads = 0;
            head.BROJ = 0;
            // The comma counts the read and then yields 2, the number just stored, so each attempt
            // collides until the limit is reached.
            EXPECT_FALSE(insertNumbered(form, head.BROJ, [&](data::Result *) { return ++reads, 2; }));
            EXPECT_EQ(reads, kNumberingAttempts);
            // After giving up, the record is back at 0 and does not keep a number that belongs to
            // another request.
            EXPECT_EQ(head.BROJ, 0);
            EXPECT_EQ(shown().size(), 1);
            // Cancelling the form does not take back head 2, which insertNumbered has already
            // stored; the query below finds both 1 and 2.
            form.finish(ResponseCode::Cancelled);
        });
    });
    EXPECT_EQ(rows(u"SELECT BROJ FROM {NDOZVOLE} ORDER BY BROJ"_s), (QStringList{u"1"_s, u"2"_s}));
}

// Of the six seeded pigs two become lines. RSB3 loses to RSA1 on tattoo 11 and is named in the
// message as tattoo, then ID in brackets.
TEST_P(SvinjeLicences, TheFillTakesEveryUnlicensedLivingBoarOnceByTattoo)
{
    answerMessages();
    addRequest(u"0"_s, true);
    // Both the herd-book and the other number are copied for RSA1; choosing between them is left
    // to the print. The licence number and its date start empty and 0.
    EXPECT_EQ(rows(u"SELECT BROJ, ID, TETOVIR, VLASNIKGRLA, HB, RB, BROJDOZVOLE, DATUMVAZENJAD FROM {SDOZVOLE} "
                   "ORDER BY ID"_s),
              (QStringList{u"1|RSA1|11|Marković A|HB-1|RB-1||0"_s, u"1|RSA2|12|Marković A||RB-2||0"_s}));
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown().first().endsWith(u"11 (RSB3)"_s)) << shown().first().toStdString();

    // The lines' list counts the request's boars.
    windows->record<NDOZVOLE>().BROJ = 1;
    // The list finds its request through BROJ in the shared NDOZVOLE record, so that has to be set
    // before the window is called.
    callWindow(u"StavkeZahtevaZaRegistraciju"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &w = asList(c);
        EXPECT_EQ(column(w, 1), (QStringList{u"11"_s, u"12"_s}));
        const QLabel *total = w.widget()->window()->findChild<QLabel *>(u"count"_s);
        ASSERT_TRUE(total);
        EXPECT_EQ(total->text(), u"UKUPNO: 2"_s);
    });
}

// Three passes through the form: RSA2 is saved, RSA2 again is refused, and a line without an ID is
// saved with a typed tattoo.
TEST_P(SvinjeLicences, ALineTakesItsBoarOverAndATattooStandsOnARequestOnce)
{
    ASSERT_TRUE(datatest::insertRow<NDOZVOLE>(*session, [](NDOZVOLE &h) { h.BROJ = 3; }));
    windows->record<NDOZVOLE>().BROJ = 3;
    callWindow(u"StavkeZahtevaZaRegistraciju"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &w = asList(c);
        // The second line of the same tattoo is refused on the key.
        for (auto [text, refused] : {std::pair{"RSA2", false}, std::pair{"RSA2", true}, std::pair{"", false}}) {
            const QString id = QString::fromLatin1(text);
            // Called in each pass so that shown() starts afresh; otherwise the refusal from the
            // second pass would still be there in the third.
            answerMessages();
            withForm(w, u"insert"_s, u"UpdateSDOZVOLE"_s, [&](ui::FormWindow &form) {
                // The remark is typed before the ID on purpose: the stored row must still hold it,
                // so the take-over may not wipe what was entered by hand.
                EXPECT_TRUE(enter(form, LF::PRIMEDBA, u"prvi put"_s));
                EXPECT_TRUE(enter(form, LF::ID, id));
                if (!id.isEmpty()) {
                    // The boar's data is in the record as soon as the ID is entered, before OK.
                    EXPECT_EQ(form.record<SDOZVOLE>().TETOVIR, u"12"_s);
                    EXPECT_EQ(form.fieldByPrompt(u"REDNI BROJ NA SMOTRI:"_s)->editValue().toString().trimmed(), u"7"_s);
                } else {
                    EXPECT_TRUE(form.record<SDOZVOLE>().TETOVIR.isEmpty());
                    EXPECT_TRUE(enter(form, LF::TETOVIR, u"99"_s));
                }
                if (!form.pressOk())
                    form.finish(ResponseCode::Cancelled);
            });
            EXPECT_EQ(shown().isEmpty(), !refused) << text;
        }
        QApplication::processEvents();
        EXPECT_EQ(column(w, 1), (QStringList{u"12"_s, u"99"_s}));
    });
    // The RSA2 row holds the seeded values, with dates as day numbers. The row for 99 has no boar
    // behind it, so its dates and SI stay 0 and its owner is empty.
    EXPECT_EQ(rows(u"SELECT ID, TETOVIR, RASA, DATUMRODJENJA, SI, DATUMSELEKCIJSKESMOTRE, RB, PRIMEDBA, VLASNIKGRLA "
                   "FROM {SDOZVOLE} ORDER BY TETOVIR"_s),
              (QStringList{u"RSA2|12|VJ|%1|104.5|%2|RB-2|prvi put|Marković A"_s.arg(core::dayNumber(2024, 3, 1))
                               .arg(core::dayNumber(2025, 5, 10)),
                           u"|99||0|0|0||prvi put|"_s}));
}

// A boar whose owner cannot be read is told, what to do and the engine's
// words, and the line takes nothing over: OK stores no line without its
// owner's name.
TEST_P(SvinjeLicences, ALineWhoseBoarsOwnerCannotBeReadIsToldAndNotStored)
{
    ASSERT_TRUE(datatest::insertRow<NDOZVOLE>(*session, [](NDOZVOLE &h) { h.BROJ = 3; }));
    windows->record<NDOZVOLE>().BROJ = 3;
    callWindow(u"StavkeZahtevaZaRegistraciju"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &w = asList(c);
        answerMessages();
        withForm(w, u"insert"_s, u"UpdateSDOZVOLE"_s, [&](ui::FormWindow &form) {
            // Opened while the column still has its name, so that the later failure comes from
            // reading the owner and not from opening the table.
            ASSERT_TRUE(form.session()->access<VLASNICI>().open());
            exec(u"ALTER TABLE {VLASNICI} RENAME COLUMN IME TO IME_X"_s);
            EXPECT_FALSE(enter(form, LF::ID, u"RSA2"_s));
            // The boar itself could be read, yet its tattoo is not kept: the take-over is all or
            // nothing.
            EXPECT_TRUE(form.record<SDOZVOLE>().TETOVIR.isEmpty());
            if (form.pressOk())
                ADD_FAILURE() << "the line was saved";
            else
                form.finish(ResponseCode::Cancelled);
        });
    });
    const QString lead = u": Podaci nerasta nisu preuzeti u stavku: nerast ili njegov vlasnik nije pročitan. Proverite "
                         "vezu sa bazom i pokušajte ponovo.\n"_s;
    // Without a message the loop below would check nothing and pass. The number of messages is
    // left open, as both the field and OK may raise one.
    ASSERT_FALSE(shown().isEmpty());
    for (const QString &said : shown()) {
        EXPECT_TRUE(said.startsWith(lead)) << said.toStdString();
        EXPECT_GT(said.size(), lead.size()) << "the engine's words follow";
    }
    EXPECT_EQ(count("SDOZVOLE"), 0);
}

TEST_P(SvinjeLicences, ClearingAllAsksFirstAndLeavesNothingToPrintOrClear)
{
    ASSERT_TRUE(datatest::insertRow<NDOZVOLE>(*session, [](NDOZVOLE &h) { h.BROJ = 4; }));
    addLines(4, {u"RSA1"_s, u"RSA2"_s});
    addLines(5, {u"RSB3"_s});
    windows->record<NDOZVOLE>().BROJ = 4;
    callWindow(u"StavkeZahtevaZaRegistraciju"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &w = asList(c);
        // Answer 2 declines the question and answer 1 accepts it. After the first click the two
        // lines of request 4 and the one of request 5 are still there.
        answerMessages(2);
        click(w, u"clearAll"_s);
        EXPECT_EQ(count("SDOZVOLE"), 3);
        answerMessages(1);
        click(w, u"clearAll"_s);
        EXPECT_EQ(shown(), QStringList{u"OBRIŠI SVE: Obriši sve stavke zahteva?"_s});
        EXPECT_TRUE(column(w, 0).isEmpty());
        EXPECT_FALSE(w.button(u"clearAll"_s)->isEnabled());
        EXPECT_FALSE(w.button(u"print"_s)->isEnabled());
    });
    // The line of request 5 survives, so the delete is bound to the open request.
    EXPECT_EQ(rows(u"SELECT BROJ, ID FROM {SDOZVOLE}"_s), QStringList{u"5|RSB3"_s});
}

// A fill or a delete of all lines that the database refuses is told in the
// user's words first, the engine's after; the request stays as it was.
TEST_P(SvinjeLicences, ARefusedFillOrClearIsToldWithWhatToDo)
{
    ASSERT_TRUE(session->access<SDOZVOLE>().open());
    refuseStatements(u"SDOZVOLE"_s, u"INSERT"_s);
    answerMessages();
    // The head is stored although its lines are refused: a failed fill does not undo the request.
    EXPECT_EQ(addRequest(u"0"_s, true), QStringList{u"0000001"_s});
    allowStatements(u"SDOZVOLE"_s);
    EXPECT_EQ(count("SDOZVOLE"), 0);
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown().first().startsWith(u": Zahtev je upisan, ali grla nisu preuzeta"_s)) << shown().first().toStdString();
    // section with 1 drops the first line of the message, so the engine's own words must come
    // after the line break.
    EXPECT_TRUE(shown().first().section(u'\n', 1).contains(u"refused"_s)) << shown().first().toStdString();

    addLines(1, {u"RSA1"_s, u"RSA2"_s});
    windows->record<NDOZVOLE>().BROJ = 1;
    refuseStatements(u"SDOZVOLE"_s, u"DELETE"_s);
    callWindow(u"StavkeZahtevaZaRegistraciju"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &w = asList(c);
        answerMessages(1);
        click(w, u"clearAll"_s);
        // Two messages: the question, answered with 1, and then the failure.
        ASSERT_EQ(shown().size(), 2);
        EXPECT_TRUE(shown().last().startsWith(u": Stavke zahteva nisu obrisane, zahtev je ostao kakav je bio."_s))
            << shown().last().toStdString();
        EXPECT_TRUE(shown().last().section(u'\n', 1).contains(u"refused"_s)) << shown().last().toStdString();
        EXPECT_EQ(column(w, 0), (QStringList{u"RSA1"_s, u"RSA2"_s}));
    });
    allowStatements(u"SDOZVOLE"_s);
}

TEST_P(SvinjeLicences, ThePrintedRequestIsWhole)
{
    // The clock stands still while the print is built and run, so a date or time in it cannot
    // differ from the stored text. The override has to stay in scope until runTo is done.
    core::FixedClock clock(QDateTime(QDate(2025, 6, 2), QTime(10, 15)));
    const core::ClockOverride fixed(clock);
    state->setSetting(u"NAZIVFIRME"_s, u"PSS Požarevac"_s);
    state->setSetting(u"ADRESA"_s, u"Nemanjina 12"_s);
    state->setSetting(u"MESTO"_s, u"Požarevac"_s);
    answerMessages();
    addRequest(u"0"_s, true);
    // RSX44 is not among the seeded pigs, so next to the two filled lines the print also gets one
    // with little more than its ID and tattoo 44.
    addLines(1, {u"RSX44"_s});
    windows->record<NDOZVOLE>().BROJ = 1;
    const auto print = licenceRequestPrint(*windows);
    report::TextRenderer text;
    print->runTo(text, print->request());
    report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/dozvole_nerasta.txt"));
}

// Runs each test above once for each engine that HB_ENGINES yields.
INSTANTIATE_TEST_SUITE_P(Engines, SvinjeLicences, HB_ENGINES);

} // namespace svinje_licences_test
