// The tables of a list opened by label or declaration: made when missing,
// left open or closed again as asked, an empty label passed over, an unknown
// label or a table that cannot be made ending the list with its failure.

#include "datatestsupport.h"

#include "platform/data/connection.h"
#include "platform/data/opentables.h"
#include "platform/data/tableaccess.h"
#include "testdict_dict/tables/EVENTS.h"
#include "testdict_dict/tables/NOTES.h"
#include "testdict_dict/tables/OWNERS.h"
#include "testdict_dict/tables/PLACES.h"
#include "testdict_dict/tables/WORK.h"

using namespace testdict;
using namespace Qt::StringLiterals;
using data::Result;

namespace {

class OpenTablesTest : public datatest::EngineTest
{
protected:
    bool exists(const char *sqlName) { return session->connection().tableExists(u"VezaSQL"_s, QString::fromLatin1(sqlName)); }
};

TEST_P(OpenTablesTest, TablesAreMadeAndKeptOpenOrClosedAsAsked)
{
    ASSERT_FALSE(exists("OWNERS"));
    ASSERT_FALSE(exists("PLACES"));
    ASSERT_TRUE(data::checkTableList(*session, {u"OWNERS"_s, QString(), u"PLACES"_s}));
    EXPECT_TRUE(exists("OWNERS"));
    EXPECT_TRUE(exists("PLACES"));
    EXPECT_FALSE(session->access<OWNERS>().isOpen());
    EXPECT_FALSE(session->access<PLACES>().isOpen());

    ASSERT_TRUE(data::openTableList(*session, {u"OWNERS"_s, QString()}));
    ASSERT_TRUE(data::openTableList(*session, {&OWNERS::def(), &EVENTS::def()}));
    EXPECT_EQ(session->access<OWNERS>().openCount(), 2);
    EXPECT_TRUE(session->access<EVENTS>().isOpen());
    EXPECT_TRUE(exists("EVENTS"));

    ASSERT_TRUE(data::checkTableList(*session, {&OWNERS::def(), &NOTES::def()}));
    EXPECT_EQ(session->access<OWNERS>().openCount(), 2);
    EXPECT_FALSE(session->access<NOTES>().isOpen());
    EXPECT_TRUE(exists("NOTES"));
}

data::Error refusedHere(const QString &label)
{
    return data::Error(data::BackEndError, label + u'?');
}

TEST_P(OpenTablesTest, AnUnknownLabelEndsTheListWithItsFailure)
{
    Result r = data::checkTableList(*session, {u"OWNERS"_s, u"NIJEDNA"_s, u"PLACES"_s});
    EXPECT_EQ(r.code(), data::TableMissing);
    EXPECT_TRUE(r.text().contains(u"NIJEDNA"_s)) << r.text().toStdString();
    EXPECT_TRUE(exists("OWNERS"));
    EXPECT_FALSE(exists("PLACES"));

    r = data::openTableList(*session, {u"NIJEDNA"_s}, refusedHere);
    EXPECT_EQ(r.code(), data::BackEndError);
    EXPECT_EQ(r.text(), u"NIJEDNA?"_s);
}

TEST_P(OpenTablesTest, ATableThatCannotBeMadeEndsTheListWithItsFailure)
{
    // The name of an index of another table: no table of that name, yet none can be made.
    ASSERT_TRUE(data::checkTableList(*session, {&PLACES::def()}));
    session->setName(names::WorkName, u"PLACES_Po_Nazivu"_s);
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "kept open" : "closed");
        const Result r = keep ? data::openTableList(*session, {u"OWNERS"_s, u"WORK"_s, u"NOTES"_s})
                              : data::checkTableList(*session, {&OWNERS::def(), &WORK::def(), &NOTES::def()});
        EXPECT_EQ(r.code(), data::FileCreationError);
        EXPECT_FALSE(session->access<WORK>().isOpen());
        EXPECT_FALSE(exists("NOTES"));
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, OpenTablesTest, HB_ENGINES);

} // namespace
