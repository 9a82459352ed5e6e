// The ram licence lists' filters at a fixed today on every engine, the
// offspring counts private to a connection, and the print whole.

#include "ovce/licensing/licensingprocedures.h"
#include "families/flock/shows/flocklicensing.h"

#include "ovce/dictionary/tests/ovceenginetest.h"
#include "ovce/dictionary/ovcetables.h"

#include "common/shows/licencelists.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/report/tests/support/reportgolden.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

using namespace ovce;
using common::shows::LicenceList;

// Fixture with an open session, application settings and two owners, V1 and V3. The tests add rams
// with add() and read a list as plain text through print(), so they check what reaches the paper
// and not the query behind it.
class OvceLicences : public ovcetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A skip or a fatal failure in the base only leaves the base's SetUp. Without this return
        // the inserts below would run on a session that may not be there.
        if (IsSkipped() || HasFatalFailure())
            return;
        state = std::make_unique<ui::AppState>();
        state->setSetting(u"NAZIVFIRME"_s, u"Savez odgajivača ovaca"_s);
        for (const char *code : {"V1", "V3"})
            ASSERT_TRUE(datatest::insertRow<VLASNICI>(*session, [&](VLASNICI &v) {
                v.SH_VLASNIKA = QString::fromLatin1(code);
                v.IME = u"Vlasnik "_s + QString::fromLatin1(code);
            }));
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse order, so the settings go before the base closes its part.
        state.reset();
        EngineTest::TearDown();
    }

    // One test ram in the order the case tables fill it in. Days are day numbers and 0 means no
    // day; the defaults give a living ram of V1 without request or offspring.
    struct Ram
    {
        const char *tattoo;
        qint32 born, validUntil;
        const char *licence;
        qint32 request = 0;
        bool culled = false, offspring = false, ewe = false;
        const char *owner = "V1";
    };
    // Inserts the ram and, if asked, one lamb by it. Tattoo R13 gives the id RS-R13. A failed
    // assertion leaves only this helper, and the test goes on.
    void add(const Ram &r)
    {
        ASSERT_TRUE(datatest::insertRow<Ovce>(*session, [&](Ovce &o) {
            o.ACS = u"RS-"_s + QString::fromLatin1(r.tattoo);
            o.TETOVIR = QString::fromLatin1(r.tattoo);
            o.SH_VLASNIKA = QString::fromLatin1(r.owner);
            o.POL = r.ewe ? u"Ž"_s : u"M"_s;
            o.DATUM = r.born;
            o.DATUMVAZENJAD = r.validUntil;
            o.BROJDOZVOLE = QString::fromLatin1(r.licence);
            o.DATUMZAHTEVADOZVOLE = r.request;
            // Any day here marks the ram as culled; 0 keeps it active.
            o.DATUMIZL = r.culled ? today - 5 : 0;
            o.RASA = u"Pramenka"_s;
            o.HB = u"HB1"_s;
        }));
        if (r.offspring) {
            ASSERT_TRUE(datatest::insertRow<PJAG>(*session, [&](PJAG &l) {
                l.RECNO = u"L-"_s + QString::fromLatin1(r.tattoo);
                // The lamb points at its sire by id, so this has to be built exactly like ACS
                // above.
                l.IDO = u"RS-"_s + QString::fromLatin1(r.tattoo);
                l.GODREG = 2011;   // offspring of any year count
            }));
        }
    }
    // Runs the list's print into text. It does not count offspring, so a test of the list without
    // offspring has to call countOffspring first.
    QString print(LicenceList which, const QString &query = {})
    {
        auto p = common::shows::licenceListPrint(*session, licensingProfiles().licences, which, today, from, to, query);
        report::TextRenderer text;
        EXPECT_EQ(p->runTo(text), report::ReportOutcome::Completed);
        return text.text();
    }

    // Declared ahead of from and to, which are computed from it: members are initialised in the
    // order they are declared.
    const qint32 today = core::dayNumber(2024, 6, 1);
    // The period is 22 February to 22 May 2024, and both of its ends belong to it.
    const qint32 from = today - 100, to = today - 10;
    std::unique_ptr<ui::AppState> state;
};

// Sets rams on and just beside each limit and checks all six lists against one table. Sixty days
// ahead is still expiring and 61 is not; 365 days of age is enough for the list without request,
// while the list without offspring needs more than 730. A request sent does not take a ram off the
// list without request, as R13 shows.
TEST_P(OvceLicences, EachListTakesItsRamsAtTheBoundaries)
{
    // The same day as the fixture's today, so code that asks the clock agrees with the days passed
    // in. It is declared before the override that refers to it.
    core::FixedClock clock(QDateTime(QDate(2024, 6, 1), QTime(8, 0)));
    core::ClockOverride fixed(clock);
    const qint32 old = today - 1000;
    // Expected: active, expired, expiring, without offspring, without request, requests sent.
    const struct
    {
        Ram ram;
        const char *in;
    } cases[] = {
        {{"R01", old, today, "D1"}, ".XX X.."},         // valid until today: expired and expiring
        {{"R02", old, today + 60, "D2"}, "X.X X.."},
        {{"R03", old, today + 61, "D3"}, "X.. X.."},
        {{"R04", old, 0, "D4"}, "... XX."},             // a number, no day
        {{"R05", old, today + 10, ""}, "... X.."},       // a future day, no number
        {{"R06", today - 365, 0, ""}, "... .X."},
        {{"R07", today - 364, 0, ""}, "... ..."},
        {{"R08", today - 730, 0, ""}, "... .X."},
        {{"R09", today - 731, 0, ""}, "... XX."},
        {{"R10", 0, 0, ""}, "... XX."},                 // birth day 0: older than every limit
        {{"R11", old, 0, "", 0, false, true}, "... .X."},   // offspring
        {{"R12", old, 0, "", from + 5, true}, "... ..X"},   // culled with a request
        {{"R13", old, 0, "", from}, "... XXX"},
        {{"R14", old, 0, "", to}, "... XXX"},
        {{"R15", old, 0, "", to + 1}, "... XX."},
        {{"E01", old, today, "D9", from, false, false, true}, "... ..."},   // a ewe
    };
    for (const auto &c : cases)
        add(c.ram);
    // An empty string means success. The counts have to be made after the rams and lambs are
    // inserted.
    ASSERT_TRUE(common::shows::countOffspring(*session, licensingProfiles().licences).isEmpty());
    const LicenceList lists[] = {LicenceList::Active,           LicenceList::Expired,        LicenceList::Expiring,
                                 LicenceList::WithoutOffspring, LicenceList::WithoutRequest, LicenceList::RequestsSent};
    // Maps a list to its place in the expected string, skipping the blank at 3. In ".XX X.." the
    // fourth list therefore reads place 4, an X.
    const int slot[] = {0, 1, 2, 4, 5, 6};
    for (int l = 0; l < 6; ++l) {
        const QString text = print(lists[l]);
        int listed = 0;
        for (const auto &c : cases) {
            const bool expected = c.in[slot[l]] == 'X';
            // Adds one for each ram expected, so the total below catches extra or repeated lines
            // too: 2 for the active list, 10 for the one without offspring.
            listed += expected;
            // The codes all have three characters, so none is found inside another.
            EXPECT_EQ(text.contains(QString::fromLatin1(c.ram.tattoo)), expected) << "list " << l << " ram " << c.ram.tattoo;
        }
        // The closing line counts the lines printed.
        EXPECT_TRUE(text.contains(QRegularExpression(u"UKUPNO: \\| %1\\n"_s.arg(listed)))) << "list " << l;
    }
}

// Two connections count the same rams, then the second drops its table. The first has to keep its
// rows, which it would lose if the table were shared.
TEST_P(OvceLicences, TheOffspringCountsAreTheConnectionsOwn)
{
    add({"R01", today - 1000, 0, "", 0, false, true});
    add({"R02", today - 1000, 0, ""});
    const common::shows::LicenceListProfile &p = licensingProfiles().licences;
    ASSERT_TRUE(common::shows::countOffspring(*session, p).isEmpty());
    auto other = newSession();
    ASSERT_TRUE(other->connect());
    ASSERT_TRUE(common::shows::countOffspring(*other, p).isEmpty());
    // The second window closes: the first keeps its counts.
    other->access<TSQLVAR>().close();
    (void)other->access<TSQLVAR>().drop();
    other.reset();
    // Read through the first session, after the other is gone.
    data::Statement st(*session, u"SELECT REC_ID, R_SHORT FROM {TSQLVAR} ORDER BY REC_ID"_s);
    ASSERT_TRUE(st.exec());
    QStringList rows;
    while (st.next())
        rows << st.value(0).toString().trimmed() + u"="_s + QString::number(st.value(1).toInt());
    // A ram without offspring has a row with 0 and is not simply missing. The ids are trimmed
    // because a fixed-length field can come back padded.
    EXPECT_EQ(rows, (QStringList{u"RS-R01=1"_s, u"RS-R02=0"_s}));
}

// Compares the whole print with a stored text, then narrows it by a query and checks the PDF's
// properties. R13 and R14 lie on the two ends of the period, and R15 is one day past it.
TEST_P(OvceLicences, ThePrintOfTheRequestsSentCarriesItsPeriodAndTheListsQuery)
{
    core::FixedClock clock(QDateTime(QDate(2024, 6, 1), QTime(8, 0)));
    core::ClockOverride fixed(clock);
    add({"R13", today - 1000, today + 300, "D13", from});
    add({"R14", today - 1000, 0, "", to, false, false, false, "V3"});
    add({"R15", today - 1000, 0, "", to + 1});
    report::testing::expectMatchesGolden(print(LicenceList::RequestsSent),
                                         QStringLiteral(HERDBOOK_TEST_DATA "/requestssent.txt"));
    // Only R14 belongs to V3, so the query has to keep it and drop R13, although both are within
    // the period.
    const QString narrowed = print(LicenceList::RequestsSent, u"UPPER(OVC:SH_VLASNIKA) = 'V3'"_s);
    EXPECT_TRUE(narrowed.contains(u"R14"_s));
    EXPECT_FALSE(narrowed.contains(u"R13"_s));
    // The PDF names the program and the print.
    const auto pdf = common::shows::licenceListPrint(*session, licensingProfiles().licences, LicenceList::RequestsSent, today,
                                                     from, to, QString());
    const std::optional<report::PdfDocumentInfo> info = pdf->controller().documentInfo();
    // Stops the test here if there is no information, since the lines below dereference it.
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->title, u"Ovce Report"_s);
    // The subject is the print's procedure name, Ispis followed by the list's name.
    EXPECT_EQ(info->subject, u"IspisOvnoviPoslatiZahtevi"_s);
}

// Runs each of the tests above once for every engine in HB_ENGINES.
INSTANTIATE_TEST_SUITE_P(Engines, OvceLicences, HB_ENGINES);

} // namespace
