// A commit whose answer the connection lost (PostgreSQL): the server kept the
// transaction or not, and says which on the connection made again. A run of
// many rows and a save of two rows the server committed are told as stored,
// and so are not written again; one it never got is told as not written.

#include "cuttingproxy.h"
#include "datatestsupport.h"

#include "platform/data/connection.h"
#include "platform/data/exec.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "testdict_dict/tables/NOTES.h"
#include "testdict_dict/tables/PLACES.h"

using namespace testdict;
using data::Result;

namespace {

class LostCommitTest : public datatest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (!isPostgres())
            GTEST_SKIP() << "a commit's answer lost with the connection is the server's";
        proxy = std::make_unique<datatest::CuttingProxy>(settings);
        ASSERT_GT(proxy->port(), 0);
        data::ConnectionSettings through = settings;
        through.port = proxy->port();
        cut = std::make_unique<data::Session>(dictionary(), through);
        ASSERT_TRUE(cut->connect());
        ASSERT_TRUE(cut->access<NOTES>().open());
        ASSERT_TRUE(cut->access<PLACES>().open());
    }

    void TearDown() override
    {
        cut.reset();
        proxy.reset();
        EngineTest::TearDown();
    }

    qint64 count(const QString &sql) { return data::scalar(*session, sql).toLongLong(); }

    // A register's closing: each lamb numbered after the last, in one
    // transaction. Run again, it numbers them all again.
    Result closeRegister(int lambs)
    {
        data::Transaction tx(*cut, data::OnFailure::EndsIt);
        if (!tx.started())
            return tx.started();
        for (int i = 1; i <= lambs; ++i) {
            data::Statement s(*cut, QStringLiteral("INSERT INTO {NOTES} (ID, IDG, TEKST) SELECT COALESCE(MAX(ID), 0) + 1, "
                                                   ":idg, 'janje' FROM {NOTES}"));
            s.bind(QStringLiteral("idg"), QStringLiteral("L%1").arg(i));
            if (Result r = s.exec(); !r)
                return r;
        }
        return tx.commit();
    }

    // A form's save of its row and the row it keeps beside it.
    Result saveTwoRows(const QString &code)
    {
        data::Transaction tx(*cut);
        if (!tx.started())
            return tx.started();
        PLACES &place = cut->record<PLACES>();
        place.SIFRA = code;
        place.NAZIV = QStringLiteral("Kikinda");
        if (Result r = cut->access<PLACES>().insert(); !r)
            return r;
        NOTES &note = cut->record<NOTES>();
        note.ID = 0;
        note.IDG = code;
        note.TEKST = QStringLiteral("novo mesto");
        if (Result r = cut->access<NOTES>().insert(); !r)
            return r;
        return tx.commit();
    }

    QString storedNotice() const
    {
        return QStringLiteral("Veza sa serverom %1 je bila prekinuta dok je zapis čuvan. Veza je ponovo uspostavljena i "
                              "zapis je sačuvan.")
            .arg(cut->connection().place());
    }

    std::unique_ptr<datatest::CuttingProxy> proxy;
    std::unique_ptr<data::Session> cut;
};

// The server committed and the answer was lost: the work is told as stored,
// once, and a user told so does not run it again.
TEST_P(LostCommitTest, ACommitTheServerKeptIsToldAsStoredAndNotWrittenTwice)
{
    proxy->cutNextCommit(datatest::CuttingProxy::Cut::AfterAnswer);
    Result closed = closeRegister(120);
    ASSERT_EQ(proxy->cuts(), 1);
    EXPECT_TRUE(closed) << closed.error().message().text.toStdString();
    std::optional<data::PlatformMessage> notice = cut->connection().takeNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->text, storedNotice());
    if (!closed)
        closed = closeRegister(120);   // the user, told nothing was written, closes again
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM {NOTES}")), 120);
    EXPECT_EQ(count(QStringLiteral("SELECT MAX(ID) FROM {NOTES}")), 120);

    proxy->cutNextCommit(datatest::CuttingProxy::Cut::AfterAnswer);
    Result saved = saveTwoRows(QStringLiteral("23300"));
    ASSERT_EQ(proxy->cuts(), 2);
    EXPECT_TRUE(saved) << saved.error().message().text.toStdString();
    notice = cut->connection().takeNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->text, storedNotice());
    if (!saved)
        saved = saveTwoRows(QStringLiteral("23300"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM {PLACES} WHERE SIFRA = '23300'")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM {NOTES} WHERE IDG = '23300'")), 1);

    // The connection made again goes on: the next save is an ordinary one, with no notice.
    ASSERT_TRUE(saveTwoRows(QStringLiteral("23330")));
    EXPECT_FALSE(cut->connection().takeNotice());
}

// The server never got the commit: it rolled the work back, and the user is
// told that nothing was written; done again, it is stored once.
TEST_P(LostCommitTest, ACommitTheServerNeverGotIsToldAsNotWritten)
{
    proxy->cutNextCommit(datatest::CuttingProxy::Cut::BeforeServer);
    const Result closed = closeRegister(40);
    ASSERT_EQ(proxy->cuts(), 1);
    ASSERT_FALSE(closed);
    EXPECT_EQ(closed.code(), data::ConnectionLost);
    EXPECT_TRUE(closed.error().message().text.startsWith(
        QStringLiteral("Veza sa serverom %1 je prekinuta (server je ponovo pokrenut ili je mreža bila u prekidu). Ono "
                       "što je bilo započeto nije upisano")
            .arg(cut->connection().place())))
        << closed.error().message().text.toStdString();
    EXPECT_FALSE(cut->connection().takeNotice());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM {NOTES}")), 0);

    ASSERT_TRUE(closeRegister(40));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM {NOTES}")), 40);
}

// The answer lost and the server out of reach when the connection is made
// again: whether the work was written is not known, and the user is told to
// look before doing it again (never that nothing was written).
TEST_P(LostCommitTest, ACommitWhoseFateCannotBeAskedIsToldAsNotKnown)
{
    proxy->cutNextCommit(datatest::CuttingProxy::Cut::AfterAnswer);
    proxy->refuseNewConnections(true);
    const Result closed = closeRegister(10);
    ASSERT_EQ(proxy->cuts(), 1);
    ASSERT_FALSE(closed);
    EXPECT_EQ(closed.code(), data::ConnectionLost);
    EXPECT_TRUE(closed.error().message().text.startsWith(
        QStringLiteral("Veza sa serverom %1 je bila prekinuta dok je upis završavan, a server nije mogao da kaže da li "
                       "je upisao ono što je započeto. Uneti podaci su ostali u prozoru: proverite u listi da li su podaci "
                       "upisani pre nego što pokušate ponovo.")
            .arg(cut->connection().place())))
        << closed.error().message().text.toStdString();
    EXPECT_FALSE(cut->connection().takeNotice());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM {NOTES}")), 10) << "the server kept them";
    proxy->refuseNewConnections(false);
}

INSTANTIATE_TEST_SUITE_P(Engines, LostCommitTest, HB_ENGINES);

} // namespace
