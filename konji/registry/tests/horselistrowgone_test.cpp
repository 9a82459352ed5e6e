// The owner's horse list's own buttons on a highlighted horse that cannot be
// read again, on every engine: another workstation deleted the horse after
// the list read it, or the horses' table is out of reach. The register
// extract and table 1 tell it as Change does and start nothing, neither on
// the horse read before nor, for table 1, the question which table.

#include "horsefixture.h"

#include "konji/registry/horselist.h"
#include "konji/registry/registryprocedures.h"

#include "platform/data/tests/support/tableaway.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/tests/support/rownotread.h"

using namespace Qt::StringLiterals;
using namespace rudivhorsetest;
using ui::RequestCode;

namespace {

using namespace rudiv;

const QString kHorseGone = uitest::kRowNotReadCaption + uitest::kRowGone;
const QString kHorseUnread = uitest::kRowNotReadCaption + uitest::kRowUnreadHead;

class RudivHorseRowGone : public HorseFixture
{
protected:
    void registerParts(ui::ProcedureRegistry &r) override { registerRegistryProcedures(r); }
};

TEST_P(RudivHorseRowGone, TheOwnersButtonsTellAHorseTheyCannotReadAgainAndStartNothing)
{
    const Horse mare = fortyHorses()[3];   // a mare of owner 0001
    rudiv::VLASNICI &owner = windows->record<rudiv::VLASNICI>();
    owner.SH_VLASNIKA = u"0001"_s;
    ASSERT_TRUE(windows->access<rudiv::VLASNICI>().open());
    ASSERT_TRUE(windows->access<rudiv::VLASNICI>().fetch(rudiv::VLASNICI::Key::PO_SHVLASNIKA));
    for (const char *button : {"extract", "table1"}) {
        for (const bool deletedElsewhere : {true, false}) {
            SCOPED_TRACE(std::string(button) + (deletedElsewhere ? ", deleted by another station" : ", table out of reach"));
            answerMessages(1);
            started.clear();
            bool listedWithout = false;
            callWindow(u"KonjiVlasnika"_s, RequestCode::None, [&](ui::WindowController &c) {
                auto &w = dynamic_cast<HorseList &>(c);
                ASSERT_TRUE(uitest::moveTo(w, mare.chip, 0));
                if (deletedElsewhere) {
                    exec(u"DELETE FROM {KONJI} WHERE MIKROCIP = :c"_s, {{u"c"_s, mare.chip}});
                    w.runAction(QString::fromLatin1(button));
                    listedWithout = !uitest::column(w, 0).contains(mare.chip);
                } else {
                    datatest::TableAway away(*windows, KONJI::def());
                    w.runAction(QString::fromLatin1(button));
                }
            });
            EXPECT_EQ(started, QStringList());
            const QStringList told = shown();
            ASSERT_FALSE(told.isEmpty());
            if (deletedElsewhere) {
                EXPECT_EQ(told.size(), 1) << told.join(u" | "_s).toStdString();
                EXPECT_EQ(told.first(), kHorseGone);
                EXPECT_TRUE(listedWithout);
                ASSERT_TRUE(datatest::insertRow<KONJI>(*session, [&](KONJI &r) {
                    r.MIKROCIP = mare.chip;
                    r.IME_GRLA = mare.name;
                    r.POL = mare.sex;
                    r.STATUS_GRLA = mare.status;
                    r.RASA = mare.breed;
                    r.SH_VLASNIKA = mare.owner;
                }));
            } else {
                ASSERT_TRUE(told.first().startsWith(kHorseUnread)) << told.first().toStdString();
                EXPECT_FALSE(told.first().mid(kHorseUnread.size()).trimmed().isEmpty());
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, RudivHorseRowGone, HB_ENGINES);

} // namespace
