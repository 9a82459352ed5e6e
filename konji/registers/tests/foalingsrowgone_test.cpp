// A book's foalings' register print on a highlighted foaling that cannot be
// read again, on every engine: another workstation deleted it after the list
// read it, or the foalings' table is out of reach. The print tells it as
// Change does and starts neither register (which it would pick by the book
// of the row read before); read again, it starts the book's own.

#include "registersfixture.h"

#include "konji/registers/foalings.h"

#include "rudiv_dict/tables/Knjige.h"
#include "rudiv_dict/tables/ZDREBLJ.h"

#include "platform/data/tests/support/tableaway.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/tests/support/rownotread.h"

using namespace Qt::StringLiterals;
using namespace rudivregisterstest;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

using namespace rudiv;

// The deleted row's message is known to its last word and compared whole; the unread one is only a
// beginning, with more text expected after it.
const QString kFoalingGone = uitest::kRowNotReadCaption + uitest::kRowGone;
const QString kFoalingUnread = uitest::kRowNotReadCaption + uitest::kRowUnreadHead;

// Two foalings of one book, the period answered and both registers stubbed, so that a test tells
// from the names in started which register the print chose.
class RudivFoalingsRowGone : public RegistersFixture
{
protected:
    void SetUp() override
    {
        RegistersFixture::SetUp();
        // A skip or fatal failure in the base SetUp only leaves that function, so it is asked
        // about here before the database is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The period asked first: the year of the foalings.
        stub = [this](const QString &name, const ui::ProcedureCall &) {
            // Only the period completes; the stubbed registers answer Cancelled, their start being
            // all that counts.
            if (name != "OdDoDatuma"_L1)
                return ResponseCode::Cancelled;
            ui::Period p = state->period();
            p.from = core::dayNumber(2024, 1, 1);
            p.to = core::dayNumber(2024, 12, 31);
            state->setPeriod(p);
            return ResponseCode::Completed;
        };
        stubOut(u"OdDoDatuma"_s);
        stubOut(u"IspisRegistra"_s);
        stubOut(u"IspisRegistraM"_s);
        for (const char *key : {"a", "b"})
            foaling(QString::fromLatin1(key));
        // The list takes its book from this buffer, and "magar" in the name is what leads the
        // print to IspisRegistraM.
        Knjige &k = windows->record<Knjige>();
        k.KNJIGA = u"05-12"_s;
        k.NAZIV = u"05 Balkanski magarac"_s;
    }

    void foaling(const QString &key)
    {
        ASSERT_TRUE(datatest::insertRow<ZDREBLJ>(*session, [&](ZDREBLJ &z) {
            z.RECNO = key;
            z.MAJKA_CIP = u"M-"_s + key;
            z.MAJKA_IME = u"Majka "_s + key;
            z.DATUM_R = core::dayNumber(2024, 3, 5);
            z.KNJIGA = u"05-12"_s;
            z.GODINA = 2024;
            // The numbers fix the register order: a is 1 and b is 2, so list index 1 is b.
            z.REGBR = key == u"a"_s ? 1 : 2;
        }));
    }
};

INSTANTIATE_TEST_SUITE_P(Engines, RudivFoalingsRowGone, HB_ENGINES);

TEST_P(RudivFoalingsRowGone, TheRegisterPrintTellsAFoalingItCannotReadAgainAndStartsNothing)
{
    for (const bool deletedElsewhere : {true, false}) {
        SCOPED_TRACE(deletedElsewhere ? "deleted by another station" : "table out of reach");
        answerMessages(1);
        started.clear();
        // Stays -1 if the callback ends early, since an ASSERT inside the lambda leaves only the
        // lambda.
        int listed = -1;
        callWindow(u"VidiKnjigu"_s, RequestCode::None, [&](ui::WindowController &c) {
            ui::ListWindow &w = uitest::asList(c);
            ASSERT_EQ(w.list()->rowCount(), 2);
            w.list()->setCurrentIndex(1);
            if (deletedElsewhere) {
                // Deleted after the list has read its rows, so the highlight still stands on b
                // when the print runs.
                exec(u"DELETE FROM {ZDREBLJ} WHERE RECNO = 'b'"_s);
                w.runAction(u"print"_s);
                // Counted after the print, which drops the missing row from the list: 2 rows
                // become 1.
                listed = w.list()->rowCount();
            } else {
                // Held to the end of this block, so the table is away only while the print runs.
                datatest::TableAway away(*windows, ZDREBLJ::def());
                w.runAction(u"print"_s);
            }
        });
        EXPECT_FALSE(started.contains(u"IspisRegistra"_s) || started.contains(u"IspisRegistraM"_s))
            << started.join(u' ').toStdString();
        const QStringList told = shown();
        ASSERT_FALSE(told.isEmpty());
        if (deletedElsewhere) {
            EXPECT_EQ(told, QStringList{kFoalingGone});
            EXPECT_EQ(listed, 1);
            // Put back for the next round, which again expects 2 rows and highlights the second.
            foaling(u"b"_s);
        } else {
            ASSERT_TRUE(told.first().startsWith(kFoalingUnread)) << told.first().toStdString();
            // The head alone is not enough: some reason must follow it.
            EXPECT_FALSE(told.first().mid(kFoalingUnread.size()).trimmed().isEmpty());
        }
    }
    started.clear();
    // The same highlight with nothing in the way must start the register; otherwise the rounds
    // above would also pass with a print that never starts one.
    callWindow(u"VidiKnjigu"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &w = uitest::asList(c);
        w.list()->setCurrentIndex(1);
        w.runAction(u"print"_s);
    });
    EXPECT_TRUE(started.contains(u"IspisRegistraM"_s)) << started.join(u' ').toStdString();
}

} // namespace
