// The goats' relation rules on each engine, written once with the other
// small-ruminant program's (families/flock/tests/dictionary/flockrelationscases.h):
// an owner's code change carried into the goats and their kiddings, or
// refused with nothing changed while the owner has invoices, postings or
// commission records; an owner with goats kept; a goat kept while a kidding,
// lactation or test day names it, while its yearly production rows neither
// keep it nor go without it; the lookups' error texts.

#include "kozeenginetest.h"

#include "koze/dictionary/kozetables.h"
#include "koze_dict/tables/FAKTURE.h"
#include "koze_dict/tables/FPROMENE.h"
#include "koze_dict/tables/KZAPO_N.h"
#include "koze_dict/tables/KZAPO_N_NS.h"

#include "families/flock/tests/dictionary/flockrelationscases.h"

using namespace Qt::StringLiterals;

using data::Result;

namespace {

void insertProduction(data::Session &s, const QString &acs)
{
    datatest::insertRow<koze::OPROIZ>(s, [&](koze::OPROIZ &p) {
        p.ACS = acs;
        p.GODINA = 2026;
    });
}

struct RelationsTraits : kozetest::ProgramTraits
{
    using AnimalAgain = koze::AOVCE;
    using FAKTURE = koze::FAKTURE;
    using FPROMENE = koze::FPROMENE;
    using KZAPO_N_NS = koze::KZAPO_N_NS;
    using KZAPO_N = koze::KZAPO_N;
    // The production rows' own tie to the goat.
    static void openMore(data::Session &s) { ASSERT_TRUE(s.relations<koze::OPROIZ>().open()); }
    static QList<flockdictionarytest::KeepingRow> alsoKeeping() { return {}; }
};

FLOCK_RELATIONS_TESTS(KozeRelations, RelationsTraits);

// The production rows declare their tie to the goat: the goat goes with its
// production rows left, while a production row neither goes nor changes its
// goat while the goat is in the register.
TEST_P(KozeRelations, ProductionRowsFollowTheGoatNotTheOtherWayRound)
{
    addAnimal(u"RS500"_s);
    insertProduction(*session, u"RS500"_s);
    session->record<koze::OPROIZ>().ACS = u"RS500"_s;
    ASSERT_TRUE(session->access<koze::OPROIZ>().first(koze::OPROIZ::Key::PO_ACS, 1));
    const Result kept = session->relations<koze::OPROIZ>().remove();
    EXPECT_EQ(kept.code(), data::RelationDeleteRefused);
    EXPECT_TRUE(kept.error().message().text.contains(u"Ovce"_s)) << kept.text().toStdString();
    session->record<koze::OPROIZ>().ACS = u"RS501"_s;
    EXPECT_EQ(session->relations<koze::OPROIZ>().update().code(), data::RelationUpdateRefused);
    EXPECT_EQ(session->record<koze::OPROIZ>().ACS, u"RS500"_s);
    EXPECT_EQ(rows<koze::OPROIZ>(koze::OPROIZ::Field::ACS, u"RS500"_s), 1);

    ASSERT_TRUE(readAnimal<koze::Ovce>(u"RS500"_s));
    const Result removed = session->relations<koze::Ovce>().remove();
    ASSERT_TRUE(removed) << removed.text().toStdString();
    EXPECT_EQ(rows<koze::Ovce>(koze::Ovce::Field::ACS, u"RS500"_s), 0);
    EXPECT_EQ(rows<koze::OPROIZ>(koze::OPROIZ::Field::ACS, u"RS500"_s), 1);

    // With the goat gone its production row may go.
    session->record<koze::OPROIZ>().ACS = u"RS500"_s;
    ASSERT_TRUE(session->access<koze::OPROIZ>().first(koze::OPROIZ::Key::PO_ACS, 1));
    EXPECT_TRUE(session->relations<koze::OPROIZ>().remove());
}

} // namespace
