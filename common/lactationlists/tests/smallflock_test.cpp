// The closed-lactation list over the small flock's own tables: the flock's
// closed lactations joined with its sheep and their owners, in each of the
// member's orders, on every engine, through the flock's profile alone. A
// member's button on a lactation that cannot be read again is told.

#include "common/lactationlists/closedlactationlist.h"

#include "common/smallherd/support/flockmilk.h"
#include "common/smallherd/support/listedrows.h"
#include "enginetest.h"
#include "tableaway.h"
#include "windowdriver.h"
#include "smallherd_dict/dictionary.h"
#include "smallherd_dict/tables/MLK_ZAKLJUCENE.h"
#include "smallherd_dict/tables/Ovce.h"

#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"

#include <QtWidgets/QWidget>

using namespace Qt::StringLiterals;
namespace lac = common::lactation;

namespace {

lac::ClosedListProfile flockClosedListProfile()
{
    lac::ClosedListProfile p;
    p.closed = smallherd::testing::closedLactations();
    p.animals.table = "Ovce";
    p.animals.identifier = "ACS";
    p.animals.name = "TETOVIR";
    p.animals.owner = "SH_VLASNIKA";
    p.owners.table = "VLASNICI";
    p.owners.code = "SH_VLASNIKA";
    p.owners.name = "NAZIV";
    p.columns = {{u"ACS"_s, "ACS", u"@s20"_s}, {u"RASA"_s, "RASA", u"@s10"_s}, {u"RB"_s, "LAKTACIJA", u"@n2"_s},
                 {u"Dana"_s, "DUZINA", u"@n4"_s}};
    p.animalNameHeader = u"TETOVIR"_s;
    p.leading = {u"ACS"_s, u"TETOVIR"_s, u"RASA"_s, u"RB"_s, u"Dana"_s};
    return p;
}

class SmallFlockClosedList : public datatest::DatabaseTest
{
protected:
    SmallFlockClosedList() : DatabaseTest(smallherd::dictionary()) {}

    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (!session)
            return;
        using namespace smallherd;
        smallherd::testing::addOwners(*session, {{u"007"_s, u"Petrović Ana"_s}, {u"008"_s, u"Ilić Jovan"_s}});
        for (const auto &[id, tattoo, owner] :
             {std::tuple{u"RS300"_s, u"T-3"_s, u"008"_s}, std::tuple{u"RS100"_s, u"T-1"_s, u"007"_s}})
            datatest::insertRow<Ovce>(*session, [&](Ovce &o) {
                o.ACS = id;
                o.TETOVIR = tattoo;
                o.SH_VLASNIKA = owner;
            });
        // Closed lactations, one of a ewe gone from the flock.
        for (const auto &[id, number, closing, milk] :
             {std::tuple{u"RS300"_s, 1, 80100, 250}, std::tuple{u"RS100"_s, 2, 80300, 310},
              std::tuple{u"RS100"_s, 1, 79900, 280}, std::tuple{u"RS900"_s, 1, 80200, 190}})
            datatest::insertRow<MLK_ZAKLJUCENE>(*session, [&](MLK_ZAKLJUCENE &z) {
                z.ACS = id;
                z.LAKTACIJA = qint16(number);
                z.ZAKLJUCENA = closing;
                z.DUZINA = 200;
                z.MLEKO = quint16(milk);
                z.MLEKO_S = quint16(milk + 100);
                z.RASA = u"PRAMENKA"_s;
            });
    }

    // The rows of the list in the order `order`, each its texts joined with '|'.
    QStringList listed(const lac::ClosedListMember &member, int order)
    {
        ui::ListDeclaration d;
        lac::declareClosedList(d, dictionary(), member, flockClosedListProfile());
        return smallherd::testing::listedRows(*session, d, order);
    }
};

TEST_P(SmallFlockClosedList, ListsTheFlocksClosedLactationsWithTheirSheepAndOwners)
{
    lac::ClosedListMember member;
    member.joins = lac::ClosedJoins::Owner;
    member.orders = {{u"&1) ACS"_s, "PO_ACS", "ACS"}, {u"&2) Datum"_s, "PO_ZAKLJUCENJU", "ZAKLJUCENA"}};
    member.filter = u"MZL:MLEKO >= 200"_s;
    // Identifier, tattoo, breed, number, days, the whole and the 305-day
    // yields, the present owner.
    EXPECT_EQ(listed(member, 0),
              QStringList({u"RS100|T-1|PRAMENKA|1|200|280|0|0,00|0|0,00|380|0|0,00|0|0,00|Petrović Ana"_s,
                           u"RS100|T-1|PRAMENKA|2|200|310|0|0,00|0|0,00|410|0|0,00|0|0,00|Petrović Ana"_s,
                           u"RS300|T-3|PRAMENKA|1|200|250|0|0,00|0|0,00|350|0|0,00|0|0,00|Ilić Jovan"_s}));
    EXPECT_EQ(listed(member, 1).size(), 3);
    EXPECT_TRUE(listed(member, 1).first().startsWith(u"RS100|T-1|PRAMENKA|1|"_s));
    EXPECT_TRUE(listed(member, 1).last().startsWith(u"RS100|T-1|PRAMENKA|2|"_s));

    // Without joins the ewe gone from the flock is listed too, with the columns the member names.
    member.joins = lac::ClosedJoins::None;
    member.filter.clear();
    member.leading = {u"ACS"_s, u"RB"_s};
    member.ownerHeader.clear();
    EXPECT_EQ(listed(member, 1),
              QStringList({u"RS100|1|280|0|0,00|0|0,00|380|0|0,00|0|0,00"_s, u"RS300|1|250|0|0,00|0|0,00|350|0|0,00|0|0,00"_s,
                           u"RS900|1|190|0|0,00|0|0,00|290|0|0,00|0|0,00"_s, u"RS100|2|310|0|0,00|0|0,00|410|0|0,00|0|0,00"_s}));
}

// A member's button acting on the highlighted lactation (a delete, say): one
// another workstation deleted, or one whose table is out of reach, is told
// as Change tells it, the rows are listed again and the button acts on none.
TEST_P(SmallFlockClosedList, ALactationThatCannotBeReadAgainIsTold)
{
    lac::ClosedListMember member;
    member.joins = lac::ClosedJoins::Owner;
    member.orders = {{u"&1) ACS"_s, "PO_ACS", "ACS"}};
    member.filter = u"MZL:MLEKO >= 200"_s;
    const QString gone = u"Izabrani zapis više ne postoji: u međuvremenu ga je obrisao drugi korisnik. Spisak je osvežen."_s;
    const QString unread =
        u"Izabrani zapis nije pročitan. Pokušajte ponovo; ako se greška ponovi, javite je administratoru.\n\n"_s;
    ui::MessageRecorder messages;
    for (const bool deletedElsewhere : {true, false}) {
        SCOPED_TRACE(deletedElsewhere ? "deleted by another station" : "table out of reach");
        ui::ErrorManager errors;
        ui::AppState state;
        ui::IniManager ini(folder.filePath(u"Ovce.INI"_s));
        std::shared_ptr<data::Session> shared(newSession().release());
        ASSERT_TRUE(shared->connect());
        ui::ProcedureCall call;
        call.name = u"ZakljuceneOvce"_s;
        call.session = shared;
        int acted = 0;
        const auto more = [&acted](lac::ClosedLactationList &w, ui::ListDeclaration &d) {
            d.action({.name = u"delete"_s, .text = u"Obriši laktaciju"_s,
                      .run = [&w, &acted](ui::ListWindow &, const data::FilterExpression &) {
                          if (w.loadCurrent())
                              ++acted;
                      }});
        };
        const qsizetype told = messages.messages().size();
        int rowsBefore = -1, rowsAfter = -1;
        uitest::callAndAct<ui::ListWindow>(call.name, [&](ui::ListWindow &list) {
            rowsBefore = list.list()->rowCount();
            list.list()->setCurrentIndex(0);   // RS100, the first lactation
            if (deletedElsewhere) {
                exec(u"DELETE FROM {MLK_ZAKLJUCENE} WHERE ACS = :a AND LAKTACIJA = 1"_s, {{u"a"_s, u"RS100"_s}});
                list.runAction(u"delete"_s);
                rowsAfter = list.list()->rowCount();
            } else {
                datatest::TableAway away(*list.session(), MLK_ZAKLJUCENE::def());
                list.runAction(u"delete"_s);
            }
        }, [&] { return lac::ClosedLactationList::run(call, flockClosedListProfile(), member, more); });
        EXPECT_EQ(acted, 0);
        ASSERT_GT(messages.messages().size(), told);
        const ui::MessageRequest &m = messages.messages().at(told);
        EXPECT_EQ(m.caption, u"Zapis nije pročitan"_s);
        if (deletedElsewhere) {
            EXPECT_EQ(m.text, gone);
            EXPECT_EQ(rowsBefore, 3);
            EXPECT_EQ(rowsAfter, 2);
        } else {
            ASSERT_TRUE(m.text.startsWith(unread)) << m.text.toStdString();
            EXPECT_FALSE(m.text.mid(unread.size()).trimmed().isEmpty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, SmallFlockClosedList, HB_ENGINES);

} // namespace
