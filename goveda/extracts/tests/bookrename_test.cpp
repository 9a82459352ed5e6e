// The Sarole books' rename: "C" books of both columns become "Š" books in one
// transaction, other letters (a lower-case "c" too) stay, the counts are the
// rows changed, a second run changes nothing; "Ne" leaves everything.

#include "goveda/dictionary/tests/govedaenginetest.h"
#include "goveda/extracts/bookrename.h"
#include "goveda_dict/tables/Promene.h"

#include "platform/data/statement.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"

#include <QtCore/QEvent>
#include <QtWidgets/QApplication>

using namespace Qt::StringLiterals;

namespace {

namespace gbx = goveda::extracts;

// Gives each test a fresh set of five calvings whose books cover the cases: C in both columns, in
// the previous book alone, in the present book alone, a lower-case c, and none at all. Two
// previous books and two present books begin with a capital C, which is where the 2 and 2 of the
// expected message come from.
class GovedaBookRenameTest : public govedatest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A return in the base SetUp does not end this one, so a skipped or failed start has to be
        // checked here. The pointers then stay null, and TearDown can still reset them.
        if (IsSkipped() || HasFatalFailure())
            return;
        errors = std::make_unique<ui::ErrorManager>();
        state = std::make_unique<ui::AppState>();
        // Shared ownership is needed because the procedure call holds the session too.
        session = std::shared_ptr<data::Session>(newSession().release());
        ASSERT_TRUE(session->connect());
        // The previous book comes first in the pair, as in the "previous/present" text that
        // books() returns.
        const std::pair<QString, QString> books[] = {{u"C12"_s, u"C12"_s}, {u"C07"_s, u"A01"_s}, {u"c33"_s, u"B44"_s},
                                                     {u"S10"_s, u"C99"_s}, {QString(), QString()}};
        int recid = 0;
        for (const auto &[previous, book] : books)
            datatest::insertRow<goveda::Promene>(*session, [&](goveda::Promene &p) {
                // The counter goes up here and is used again for the next field, so the first row
                // gets RECID 1 and IDG K1. Sorting by IDG gives the order of insertion for fewer
                // than ten rows; as text, K10 would come before K2.
                p.RECID = QString::number(++recid);
                p.IDG = u"K"_s + QString::number(recid);
                p.PREKNJIGA = previous;
                p.KNJIGA = book;
            });
    }
    void TearDown() override
    {
        // The session goes first, then the state and the error manager, the reverse of their
        // creation.
        session.reset();
        state.reset();
        errors.reset();
        EngineTest::TearDown();
    }
    QStringList books()
    {
        data::Statement s(*session, u"SELECT PREKNJIGA, KNJIGA FROM {Promene} ORDER BY IDG"_s);
        QStringList out;
        // A failed query gives an empty list, which fails the comparison in the test. Null books
        // read as empty text, so the fifth row shows as "/".
        for (bool ok = bool(s.exec()); ok && s.next();)
            out << s.value(0).toString().trimmed() + u'/' + s.value(1).toString().trimmed();
        return out;
    }

    std::unique_ptr<ui::ErrorManager> errors;
    std::unique_ptr<ui::AppState> state;
    std::shared_ptr<data::Session> session;
};

TEST_P(GovedaBookRenameTest, CBooksBecomeShBooksOnce)
{
    ui::ProcedureCall call;
    call.name = u"PromenaKnjigeSarole"_s;
    call.session = session;
    {
        // Answers with the second button, which refuses the rename.
        ui::MessageRecorder no(2);
        EXPECT_EQ(gbx::saroleBooksProcedure(call), ui::ResponseCode::Cancelled);
    }
    // Read after the refusal, so the comparison below shows that it changed nothing.
    const QStringList before = books();
    EXPECT_EQ(before, (QStringList{u"C12/C12"_s, u"C07/A01"_s, u"c33/B44"_s, u"S10/C99"_s, u"/"_s}));
    // The progress window's bar goes through its four steps.
    struct Watch : QObject
    {
        QString title;
        // Starts at -1 so that a window that was never seen cannot pass for one that finished its
        // four steps.
        qint64 done = -1;
        bool eventFilter(QObject *o, QEvent *e) override
        {
            // The procedure makes the window itself and the test has no pointer to it, so title
            // and progress are taken at the moment it hides. Returning false lets the event go on
            // to the window.
            if (e->type() == QEvent::Hide)
                if (auto *w = qobject_cast<ui::ProcessWindow *>(o)) {
                    title = w->windowTitle();
                    done = w->progress();
                }
            return false;
        }
    } watch;
    // A filter on the application sees the events of its widgets, including a window that does not
    // exist yet.
    qApp->installEventFilter(&watch);
    {
        ui::MessageRecorder yes(1);
        EXPECT_EQ(gbx::saroleBooksProcedure(call), ui::ResponseCode::Completed);
        qApp->removeEventFilter(&watch);
        EXPECT_EQ(watch.title, u"PROMENA KNJIGE ZA SAROLE..."_s);
        EXPECT_EQ(watch.done, 4);
        // Must be fatal, since back() on an empty list is undefined.
        ASSERT_FALSE(yes.messages().isEmpty());
        EXPECT_EQ(yes.messages().back().text, u"Promenjena je knjiga registra kod 2 telenja i prethodna knjiga kod 2 telenja."_s);
    }
    EXPECT_EQ(books(), (QStringList{u"Š12/Š12"_s, u"Š07/A01"_s, u"c33/B44"_s, u"S10/Š99"_s, u"/"_s}));
    // The counts start at -1, so if the rename left them unwritten the sum would be -2 and not 0.
    gbx::BookRename again{-1, -1};
    ASSERT_TRUE(gbx::renameSaroleBooks(*session, &again));
    EXPECT_EQ(again.books + again.previousBooks, 0);
}

// The second column refused: neither changes, and the user is told in Serbian
// what happened and what to do, then the engine's words.
TEST_P(GovedaBookRenameTest, ARefusedRenameChangesNothingAndIsTold)
{
    // With KNJIGA renamed, the statement on that column fails while the one on PREKNJIGA can still
    // run, which leaves a first change to be undone.
    ASSERT_TRUE(data::Statement(*session, u"ALTER TABLE {Promene} RENAME COLUMN KNJIGA TO KNJIGA_GONE"_s).exec());
    gbx::BookRename counts;
    // Called directly first to obtain the engine's words, which the message from the procedure is
    // then compared with.
    const data::Result failed = gbx::renameSaroleBooks(*session, &counts);
    ASSERT_FALSE(failed);
    // The books' statement (the second) failed: its mark stands before the engine's words.
    EXPECT_EQ(counts.failedMark, u"#B "_s);
    ui::ProcedureCall call;
    call.name = u"PromenaKnjigeSarole"_s;
    call.session = session;
    {
        ui::MessageRecorder yes(1);
        gbx::saroleBooksProcedure(call);
        ASSERT_FALSE(yes.messages().isEmpty());
        EXPECT_EQ(yes.messages().back().text,
                  u"Knjige registra nisu promenjene ni kod jednog telenja. Pokušajte ponovo; ako se greška ponovi, "
                  u"javite je podršci.\n#B "_s + failed.error().engineWords().trimmed());
    }
    // The column gets its name back before the check, because books() selects KNJIGA by name.
    ASSERT_TRUE(data::Statement(*session, u"ALTER TABLE {Promene} RENAME COLUMN KNJIGA_GONE TO KNJIGA"_s).exec());
    // C12 and C07 still stand as previous books, so the first statement was rolled back along with
    // the failed one.
    EXPECT_EQ(books(), (QStringList{u"C12/C12"_s, u"C07/A01"_s, u"c33/B44"_s, u"S10/C99"_s, u"/"_s}));
}

INSTANTIATE_TEST_SUITE_P(Engines, GovedaBookRenameTest, HB_ENGINES);

} // namespace
