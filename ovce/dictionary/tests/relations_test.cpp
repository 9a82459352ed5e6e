// The organisation tables' relation rules on each engine, written once with
// the other small-ruminant program's (families/flock/tests/dictionary/flockrelationscases.h):
// an owner's code change carried into the sheep and their lambings, or
// refused with nothing changed while the owner has postings, invoices or
// commission records; a sheep that anything names kept, its yearly
// production rows too; an assistant's new code carried to his owners; and
// the field lookups' error texts.

#include "ovceenginetest.h"

#include "ovce/dictionary/ovcetables.h"
#include "ovce_dict/tables/FAKTURE.h"
#include "ovce_dict/tables/FPROMENE.h"
#include "ovce_dict/tables/KZAPO_N.h"
#include "ovce_dict/tables/KZAPO_N_NS.h"

#include "families/flock/tests/dictionary/flockrelationscases.h"

using data::Result;

namespace {

struct RelationsTraits : ovcetest::ProgramTraits
{
    using AnimalAgain = ovce::AOVCE;
    using FAKTURE = ovce::FAKTURE;
    using FPROMENE = ovce::FPROMENE;
    using KZAPO_N_NS = ovce::KZAPO_N_NS;
    using KZAPO_N = ovce::KZAPO_N;
    static void openMore(data::Session &) {}
    // A sheep's yearly production keeps it too.
    static QList<flockdictionarytest::KeepingRow> alsoKeeping()
    {
        return {{"yearly production", "OPROIZ", [](data::Session &s, const QString &a) {
                     datatest::insertRow<ovce::OPROIZ>(s, [&](ovce::OPROIZ &p) { p.ACS = a; p.GODINA = 2026; });
                 }}};
    }
};

FLOCK_RELATIONS_TESTS(OvceRelations, RelationsTraits);

// An assistant's new code reaches the owners in his care; one with owners stays.
TEST_P(OvceRelations, AssistantCodeChangeReachesHisOwners)
{
    ASSERT_TRUE(session->relations<ovce::Asist>().open());
    datatest::insertRow<ovce::Asist>(*session, [](ovce::Asist &a) {
        a.SHASIST = 3;
        a.NAZIV = QStringLiteral("Asistent 3");
    });
    addOwner(QStringLiteral("0001"));
    ASSERT_TRUE(readOwner(QStringLiteral("0001")));
    session->record<ovce::VLASNICI>().SHASIST = 3;
    ASSERT_TRUE(session->access<ovce::VLASNICI>().update());

    session->record<ovce::Asist>().SHASIST = 3;
    ASSERT_TRUE(session->access<ovce::Asist>().fetch(ovce::Asist::Key::Po_ShAsist));
    session->record<ovce::Asist>().SHASIST = 7;
    const Result changed = session->relations<ovce::Asist>().update();
    ASSERT_TRUE(changed) << changed.text().toStdString();
    EXPECT_EQ(rows<ovce::VLASNICI>(ovce::VLASNICI::Field::SHASIST, QStringLiteral("7")), 1);

    const Result removed = session->relations<ovce::Asist>().remove();
    EXPECT_EQ(removed.code(), data::RelationDeleteRefused);
    EXPECT_EQ(rows<ovce::Asist>(ovce::Asist::Field::SHASIST, QStringLiteral("7")), 1);
}

} // namespace
