/*
 * Checks the health review and the place correction against the fixture's herd. The health test
 * puts treatments on and just beyond the edges of a period, then holds the opened view and the
 * printed form to the same query. The correction tests first overwrite the places with the marker
 * OLD, run correctPlaces and read the tables back as text, so a row that still shows OLD was not
 * given a new place. The last test makes one update fail and expects the animals' places to be as
 * before.
 */
#include "golden.h"
#include "reviewsfixture.h"

#include "families/cattle/reviews/herdcountfills.h"
#include "krave/registry/reviews/kravehealthreview.h"
#include "krave/codelists/placecorrection.h"
#include "krave_dict/tables/LECENJE.h"
#include "krave_dict/tables/ZLaktac.h"
#include "platform/core/daynumber.h"
#include "platform/data/connection.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"

using namespace krave::reviews;

namespace {

class ReviewsWithHerd : public reviewstest::HerdTest
{
protected:
    // Inserts one treatment through the session's own record, which insert() writes without taking
    // an argument. An ASSERT that fails here ends only this helper, not the test that called it.
    void addTreatment(const QString &id, int number, qint32 day, const QString &finding)
    {
        auto &t = session->record<krave::LECENJE>();
        // The record is shared by successive calls, so it is cleared first; otherwise a field not
        // set below would carry over from the previous treatment.
        t = krave::LECENJE();
        t.IDG = id;
        t.RB = quint16(number);
        t.DATUM = day;
        t.NALAZ = finding;
        t.LECENJE = QStringLiteral("Antibiotik");
        ASSERT_TRUE(session->access<krave::LECENJE>().insert());
    }
    // Returns each result row as its values joined by "|", which lets a test compare a whole table
    // with a list of strings.
    QStringList rows(const QString &sql)
    {
        data::Statement st(*session, sql);
        // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void.
        EXPECT_TRUE(st.exec());
        QStringList out;
        while (st.next()) {
            QStringList r;
            // No column count is passed in: the loop ends at the first index without a valid
            // value, which lies past the last selected column.
            for (int i = 0; st.value(i).isValid(); ++i)
                r << st.value(i).toString();
            out << r.join(QLatin1Char('|'));
        }
        return out;
    }
};

} // namespace

REVIEWS_ENGINES(ReviewsWithHerd);

// C1 has three treatments in the period and two outside it, C2 one in it;
// C9 (RHF) one in it; C5 (office 2) one in it.
TEST_P(ReviewsWithHerd, HealthReviewListsAndPrintsThePeriodsTreatments)
{
    const qint32 from = core::dayNumber(2025, 1, 1), to = core::dayNumber(2025, 6, 30);
    const QString c1 = QStringLiteral("RS0000000001");
    // With the period from 1 January to 30 June 2025, this treatment falls on 31 December 2024 and
    // number 5 on 1 July, one day outside at either end. Numbers 2 and 4 fall on the first and
    // last day and must be kept, as both ends belong to the period.
    addTreatment(c1, 1, from - 1, QStringLiteral("Mastitis (before)"));
    addTreatment(c1, 2, from, QStringLiteral("Mastitis"));
    addTreatment(c1, 3, from + 40, QStringLiteral("Hromost"));
    addTreatment(c1, 4, to, QStringLiteral("Metritis"));
    addTreatment(c1, 5, to + 1, QStringLiteral("After"));
    addTreatment(QStringLiteral("RS0000000002"), 1, from + 20, QStringLiteral("Laminitis"));
    // This treatment and the next lie within the period, so only the breed excludes the first and
    // only the office the second.
    addTreatment(QStringLiteral("RS0000000009"), 1, from + 5, QStringLiteral("RHF"));
    addTreatment(QStringLiteral("RS0000000005"), 1, from + 5, QStringLiteral("Office 2"));
    const HealthQuery query{from, to, QStringLiteral("HF"), 1};
    // C1's parity and last calving as the animal row keeps them: the print's
    // "Red.br. telenja" and "Datum posl. telenja" (C2's are 0 and stay blank).
    {
        data::Statement st(*session, QStringLiteral("UPDATE {GRLA} SET RBR = 3, DATUM_T = :t WHERE IDG = :id"));
        st.bind(QStringLiteral("t"), R - 50);
        st.bind(QStringLiteral("id"), c1);
        ASSERT_TRUE(st.exec());
    }

    data::View view(*session, krave::LECENJE::def());
    prepareHealthView(view, query);
    view.orderByKey(krave::LECENJE::Key::PO_DATUMU);
    ASSERT_TRUE(view.open());
    qint64 count = 0;
    ASSERT_TRUE(view.count(&count));
    // Three treatments of C1 (numbers 2, 3 and 4) and one of C2.
    EXPECT_EQ(count, 4);

    HealthPrint print(*session, cattle::healthTables(),
                      {QStringLiteral("OOO Mačva"), QStringLiteral("Bogatić"), QStringLiteral("PSS Šabac"), query});
    report::TextRenderer text;
    report::ReportRequest request;
    ASSERT_EQ(print.runTo(text, request), report::ReportOutcome::Completed) << print.controller().errorString().toStdString();
    reviewstest::expectGolden(text.text(), QStringLiteral("health_print.txt"));
    // C1's parity of 3 shows on each of her three rows; C2's row has none to show and must not
    // match.
    EXPECT_EQ(text.text().count(QStringLiteral("| / | 3 |")), 3);
}

// O1 moves to place P2. C1's event recorded under O2 gets P2 too; an event
// recorded under an unknown owner keeps its place; C11 (unknown owner) keeps
// its place; a closed lactation keeps the owner recorded on it and takes that
// owner's place and the animal's tattoo.
TEST_P(ReviewsWithHerd, PlaceCorrectionFollowsTheOwners)
{
    ASSERT_TRUE(data::Statement(*session, QStringLiteral("UPDATE {VLASNICI} SET SH_MESTA = 'P2' WHERE SH_VLASNIKA = 'O1'")).exec());
    // The tattoo is built from the animal's identifier, so a copied tattoo shows which animal it
    // came from.
    ASSERT_TRUE(data::Statement(*session, QStringLiteral("UPDATE {GRLA} SET SH_MESTA = 'OLD', TETOVIR_GR = 'T' || IDG")).exec());
    // All events go to O1 first; the two updates after it then single out parities 1 and 2 of C1,
    // so this order matters.
    ASSERT_TRUE(data::Statement(*session, QStringLiteral("UPDATE {Promene} SET SH_VLASNIKA = 'O1', SH_MESTA = 'OLD'")).exec());
    ASSERT_TRUE(data::Statement(*session, QStringLiteral("UPDATE {Promene} SET SH_VLASNIKA = 'O2' WHERE IDG = 'RS0000000001' AND PARITET = 1")).exec());
    ASSERT_TRUE(data::Statement(*session, QStringLiteral("UPDATE {Promene} SET SH_VLASNIKA = 'ZZ' WHERE IDG = 'RS0000000001' AND PARITET = 2")).exec());
    ASSERT_TRUE(data::Statement(*session, QStringLiteral("UPDATE {ZLaktac} SET SH_VLASNIKA = 'O1', SH_MESTA = 'OLD'")).exec());
    EXPECT_TRUE(krave::correctPlaces(*session));
    EXPECT_EQ(rows(QStringLiteral("SELECT IDG, SH_MESTA FROM {GRLA} WHERE IDG IN ('RS0000000001', 'RS0000000005', 'RS0000000011') ORDER BY IDG")),
              QStringList({"RS0000000001|P2", "RS0000000005|P2", "RS0000000011|OLD"}));
    // The event under ZZ stays without a tattoo although its animal has one: an unknown owner
    // keeps the whole row from being corrected, not just its place.
    EXPECT_EQ(rows(QStringLiteral("SELECT PARITET, SH_VLASNIKA, SH_MESTA, TETOVIR_GR FROM {Promene} WHERE IDG = 'RS0000000001' ORDER BY PARITET")),
              QStringList({"1|O2|P2|TRS0000000001", "2|ZZ|OLD|", "3|O1|P2|TRS0000000001"}));
    // There is no WHERE clause, so this also checks that the table holds exactly one lactation.
    EXPECT_EQ(rows(QStringLiteral("SELECT IDG, SH_VLASNIKA, SH_MESTA, TETOVIR_GR FROM {ZLaktac}")),
              QStringList({"RS0000000002|O1|P2|TRS0000000002"}));
}

// A step that fails names itself and leaves the earlier steps undone.
TEST_P(ReviewsWithHerd, PlaceCorrectionFailureChangesNothing)
{
    ASSERT_TRUE(data::Statement(*session, QStringLiteral("UPDATE {GRLA} SET SH_MESTA = 'OLD'")).exec());
    ASSERT_TRUE(data::Statement(*session, QStringLiteral("UPDATE {ZLaktac} SET SH_VLASNIKA = 'O1', SH_MESTA = 'OLD'")).exec());
    // Refused only after the setup, which itself has to update ZLaktac.
    refuseStatements(QStringLiteral("ZLaktac"), QStringLiteral("UPDATE"));
    const data::Result r = krave::correctPlaces(*session);
    ASSERT_FALSE(r);
    EXPECT_TRUE(r.text().contains(QStringLiteral("#C "))) << r.text().toStdString();
    // Zero means that no animal kept a new place. A query that failed would also end as 0 here,
    // but rows() reports that failure itself.
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM {GRLA} WHERE SH_MESTA <> 'OLD'")).value(0).toInt(), 0);
}
