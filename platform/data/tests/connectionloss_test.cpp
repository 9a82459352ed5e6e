// A PostgreSQL server that ends a session under an open program (a restart,
// a failover, an administrator): the server's session is ended from a second
// connection, which is the same loss to the client. Reads after it are read
// again on a connection made anew; a save after it stores the row once, or
// says it did not and leaves the typed values in the buffer.

#include "datatestsupport.h"

#include "platform/data/connection.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tablerelations.h"
#include "platform/data/view.h"
#include "testdict_dict/tables/PLACES.h"
#include "testdict_dict/tables/WORK.h"

#include <QtCore/QCoreApplication>
#include <QtSql/QSqlQuery>

#include <functional>

using namespace testdict;
using data::Result;

namespace {

class ConnectionLossTest : public datatest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (!isPostgres())
            GTEST_SKIP() << "a lost server connection is PostgreSQL's";
        admin = newSession();
        ASSERT_TRUE(admin->connect());
        ASSERT_TRUE(places().open());
        addPlace(QStringLiteral("NS"), QStringLiteral("Novi Sad"));
    }

    void TearDown() override
    {
        admin.reset();
        EngineTest::TearDown();
    }

    data::TableAccess &places() { return session->access<PLACES>(); }
    PLACES &place() { return session->record<PLACES>(); }

    void addPlace(const QString &code, const QString &name)
    {
        place().SIFRA = code;
        place().NAZIV = name;
        const Result r = places().insert();
        ASSERT_TRUE(r) << r.text().toStdString();
    }

    qint64 scalar(data::Session &on, const QString &sql, const QVariantMap &values = {})
    {
        data::Statement s(on, sql);
        s.bind(values);
        const Result r = s.exec();
        EXPECT_TRUE(r) << sql.toStdString() << ": " << r.text().toStdString();
        return r && s.next() ? s.value(0).toLongLong() : -1;
    }

    qint64 placesNamed(const QString &code)
    {
        return scalar(*admin, QStringLiteral("SELECT COUNT(*) FROM {PLACES} WHERE SIFRA = :s"), {{QStringLiteral("s"), code}});
    }

    void endServerSession() { datatest::endServerSession(*session, *admin); }

    std::unique_ptr<data::Session> admin;
};

// Each read after the loss works without anyone doing anything.
TEST_P(ConnectionLossTest, AReadAfterTheServerEndedTheSessionIsReadAgain)
{
    struct Case
    {
        const char *what;
        std::function<QString()> read;
    };
    const Case cases[] = {
        {"a key read", [this] {
             place().SIFRA = QStringLiteral("NS");
             const Result r = places().fetch(PLACES::Key::Po_Sifri);
             return r ? place().NAZIV : r.error().message().text;
         }},
        {"a key order", [this] {
             const Result r = places().first(PLACES::Key::Po_Sifri);
             return r ? place().NAZIV : r.error().message().text;
         }},
        {"a look-up", [this] {
             place().SIFRA = QStringLiteral("NS");
             place().NAZIV.clear();
             const Result r = places().lookup(PLACES::Key::Po_Sifri, {PLACES::Field::NAZIV});
             return r ? place().NAZIV : r.error().message().text;
         }},
        {"a list's page", [this] {
             data::View v(*session, PLACES::def());
             v.orderByKey(PLACES::Key::Po_Sifri);
             const Result r = v.first(10);
             return r ? v.page().at(0).values.value(PLACES::Field::NAZIV).toString() : r.error().message().text;
         }},
        {"a statement", [this] {
             data::Statement s(*session, QStringLiteral("SELECT NAZIV FROM {PLACES} WHERE SIFRA = :s"));
             s.bind(QStringLiteral("s"), QStringLiteral("NS"));
             const Result r = s.exec();
             return r && s.next() ? s.value(0).toString().trimmed() : r.error().message().text;
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        endServerSession();
        EXPECT_EQ(c.read(), QStringLiteral("Novi Sad"));
        EXPECT_TRUE(session->connection().isOpen());
    }
}

// A form kept open over the loss: its save stores the row once.
TEST_P(ConnectionLossTest, ASaveAfterTheServerEndedTheSessionStoresTheRowOnce)
{
    data::TableRelations &rel = session->relations<PLACES>();
    endServerSession();
    place().SIFRA = QStringLiteral("SU");
    place().NAZIV = QStringLiteral("Subotica");
    const Result inserted = rel.insert();
    ASSERT_TRUE(inserted) << inserted.error().message().text.toStdString();
    EXPECT_EQ(placesNamed(QStringLiteral("SU")), 1);

    // A change and a deletion after a loss each find the row as read.
    endServerSession();
    place().NAZIV = QStringLiteral("Szabadka");
    const Result changed = rel.update();
    ASSERT_TRUE(changed) << changed.error().message().text.toStdString();
    EXPECT_EQ(scalar(*admin, QStringLiteral("SELECT COUNT(*) FROM {PLACES} WHERE NAZIV = 'Szabadka'")), 1);

    endServerSession();
    const Result removed = rel.remove();
    ASSERT_TRUE(removed) << removed.error().message().text.toStdString();
    EXPECT_EQ(placesNamed(QStringLiteral("SU")), 0);
    EXPECT_FALSE(session->connection().takeNotice()) << "nothing was lost: nothing to tell";
}

// The server ends the session while the row is being written: the
// transaction went whole, the user is told the row was not stored, the
// buffer keeps it, and saving again stores it once.
TEST_P(ConnectionLossTest, AWriteCutOffMidwayIsNotStoredAndItsValuesStay)
{
    const QString table = places().sqlName();
    const QString schema = table.section(QLatin1Char('.'), 0, 0);
    exec(QStringLiteral("CREATE FUNCTION %1.hb_cut_off() RETURNS trigger AS $$ BEGIN "
                        "PERFORM pg_terminate_backend(pg_backend_pid()); PERFORM pg_sleep(5); RETURN NEW; END $$ LANGUAGE plpgsql")
             .arg(schema));
    exec(QStringLiteral("CREATE TRIGGER hb_cut_off BEFORE INSERT ON %1 FOR EACH ROW EXECUTE FUNCTION %2.hb_cut_off()")
             .arg(table, schema));
    data::TableRelations &rel = session->relations<PLACES>();
    place().SIFRA = QStringLiteral("KI");
    place().NAZIV = QStringLiteral("Kikinda");
    const Result cut = rel.insert();
    ASSERT_EQ(cut.code(), data::ConnectionLost) << cut.text().toStdString();
    const QString said = cut.error().message().text;
    EXPECT_TRUE(said.startsWith(QStringLiteral("Veza sa serverom %1 je bila prekinuta i ponovo je uspostavljena. Zapis nije "
                                               "sačuvan; uneti podaci su ostali u prozoru. Sačuvajte ih ponovo.\n")
                                    .arg(session->connection().place())))
        << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("terminating connection"))) << "the engine's words after: " << said.toStdString();
    EXPECT_EQ(place().SIFRA, QStringLiteral("KI"));
    EXPECT_EQ(place().NAZIV, QStringLiteral("Kikinda"));
    EXPECT_EQ(placesNamed(QStringLiteral("KI")), 0);

    data::Statement drop(*admin, QStringLiteral("DROP TRIGGER hb_cut_off ON %1").arg(table));
    ASSERT_TRUE(drop.exec());
    const Result again = rel.insert();
    ASSERT_TRUE(again) << again.error().message().text.toStdString();
    EXPECT_EQ(placesNamed(QStringLiteral("KI")), 1);
}

// A server that stays away: the message names it, the buffer keeps what was
// typed, and once the server answers again the save goes through.
TEST_P(ConnectionLossTest, AServerThatStaysAwayIsNamedAndTheTypedRowKept)
{
    // A login of the test's own, refused by the server while it "stays away".
    const QString role = QStringLiteral("hb_loss_%1").arg(QCoreApplication::applicationPid());
    const QString schema = places().sqlName().section(QLatin1Char('.'), 0, 0);
    for (const QString &sql : {QStringLiteral("DROP ROLE IF EXISTS %1").arg(role),
                               QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD 'hb_loss'").arg(role),
                               QStringLiteral("GRANT USAGE ON SCHEMA %1 TO %2").arg(schema, role),
                               QStringLiteral("GRANT ALL ON ALL TABLES IN SCHEMA %1 TO %2").arg(schema, role)}) {
        data::Statement s(*admin, sql);
        ASSERT_TRUE(s.exec()) << sql.toStdString();
    }
    data::ConnectionSettings own = settings;
    own.user = role;
    own.password = QStringLiteral("hb_loss");
    session = std::make_unique<data::Session>(testdict::dictionary(), own);
    ASSERT_TRUE(session->connect());
    ASSERT_TRUE(places().open());

    data::Statement refuse(*admin, QStringLiteral("ALTER ROLE %1 NOLOGIN").arg(role));
    ASSERT_TRUE(refuse.exec());
    endServerSession();
    place().SIFRA = QStringLiteral("ZR");
    place().NAZIV = QStringLiteral("Zrenjanin");
    const QString stays = QStringLiteral("Veza sa serverom %1 je prekinuta i ne može ponovo da se uspostavi. Ništa nije "
                                         "upisano; uneti podaci su ostali u prozoru. Proverite da li server radi i da li je "
                                         "mreža u redu, pa pokušajte ponovo.\n")
                              .arg(session->connection().place());
    // Each try while the server stays away says so, the engine's words after.
    auto toldAway = [&stays](const char *what, const Result &r) {
        SCOPED_TRACE(what);
        ASSERT_EQ(r.code(), data::ConnectionLost) << r.text().toStdString();
        const QString said = r.error().message().text;
        EXPECT_TRUE(said.startsWith(stays)) << said.toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("hb_loss"))) << "the engine's words: " << said.toStdString();
    };
    toldAway("the first save", session->relations<PLACES>().insert());
    EXPECT_EQ(place().NAZIV, QStringLiteral("Zrenjanin"));
    struct Try
    {
        const char *what;
        std::function<Result()> run;
    };
    const Try tries[] = {
        {"a save again", [this] { return session->relations<PLACES>().insert(); }},
        {"a save through the table manager", [this] { return places().insert(); }},
        {"a key read", [this] {
             place().SIFRA = QStringLiteral("NS");
             const Result r = places().fetch(PLACES::Key::Po_Sifri);
             place().SIFRA = QStringLiteral("ZR");
             return r;
         }},
        {"a list's page", [this] {
             data::View list(*session, PLACES::def());
             list.orderByKey(PLACES::Key::Po_Sifri);
             return list.first(10);
         }},
        {"a statement", [this] {
             data::Statement s(*session, QStringLiteral("UPDATE {PLACES} SET NAZIV = NAZIV WHERE SIFRA = 'NS'"));
             return s.exec();
         }},
        {"a transaction", [this] {
             data::Transaction tx(*session);
             return tx.started();
         }},
        {"a save once more", [this] { return session->relations<PLACES>().insert(); }},
    };
    for (const Try &t : tries) {
        toldAway(t.what, t.run());
        EXPECT_EQ(place().NAZIV, QStringLiteral("Zrenjanin")) << t.what;
    }

    data::Statement allow(*admin, QStringLiteral("ALTER ROLE %1 LOGIN").arg(role));
    ASSERT_TRUE(allow.exec());
    const Result saved = session->relations<PLACES>().insert();
    EXPECT_TRUE(saved) << saved.error().message().text.toStdString();
    EXPECT_EQ(placesNamed(QStringLiteral("ZR")), 1);

    // A read while the server stays away says so; once it answers again the
    // same read is read, with no window closed and opened again.
    ASSERT_TRUE(refuse.exec());
    endServerSession();
    place().SIFRA = QStringLiteral("NS");
    const Result unread = places().fetch(PLACES::Key::Po_Sifri);
    ASSERT_EQ(unread.code(), data::ConnectionLost) << unread.text().toStdString();
    EXPECT_TRUE(unread.error().message().text.contains(QStringLiteral("ne može ponovo da se uspostavi")))
        << unread.error().message().text.toStdString();
    const Result stillAway = places().fetch(PLACES::Key::Po_Sifri);
    ASSERT_EQ(stillAway.code(), data::ConnectionLost) << stillAway.text().toStdString();
    ASSERT_TRUE(allow.exec());
    const Result read = places().fetch(PLACES::Key::Po_Sifri);
    ASSERT_TRUE(read) << read.error().message().text.toStdString();
    EXPECT_EQ(place().NAZIV, QStringLiteral("Novi Sad"));
    {
        data::View list(*session, PLACES::def());
        list.orderByKey(PLACES::Key::Po_Sifri);
        const Result page = list.first(10);
        EXPECT_TRUE(page) << page.error().message().text.toStdString();
    }

    session.reset();
    for (const QString &sql : {QStringLiteral("DROP OWNED BY %1").arg(role), QStringLiteral("DROP ROLE %1").arg(role)}) {
        data::Statement s(*admin, sql);
        EXPECT_TRUE(s.exec()) << sql.toStdString();
    }
}

// The answer of a write that reached the server was lost (the commit went
// through, the reply did not): the row read by its key on the new connection
// tells whether it was stored. Here another connection stores (or does not)
// what the write would have, and the lost answer is handed in as the server
// would have given it.
TEST_P(ConnectionLossTest, AWriteWhoseAnswerWasLostIsFoundStoredOrNotByItsKey)
{
    using Write = data::TableAccess::Write;
    struct Case
    {
        const char *what;
        Write write;
        const char *storedBy;   // what the other connection runs first (nothing: not stored)
        bool stored;
    };
    const Case cases[] = {
        {"an insert that was stored", Write::Insert, "INSERT INTO {PLACES} (SIFRA, NAZIV) VALUES ('SO', 'Sombor')", true},
        {"an insert that was not", Write::Insert, nullptr, false},
        {"a change that was stored", Write::Update, "UPDATE {PLACES} SET NAZIV = 'Sombor' WHERE SIFRA = 'SO'", true},
        {"a change that was not", Write::Update, nullptr, false},
        {"a deletion that was stored", Write::Remove, "DELETE FROM {PLACES} WHERE SIFRA = 'SO'", true},
    };
    const Result lost(data::Error(data::ConnectionLost, QStringLiteral("server closed the connection unexpectedly")));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        data::Statement clear(*admin, QStringLiteral("DELETE FROM {PLACES} WHERE SIFRA = 'SO'"));
        ASSERT_TRUE(clear.exec());
        QVariantList before;
        if (c.write != Write::Insert) {
            addPlace(QStringLiteral("SO"), QStringLiteral("Zombor"));
            before = places().currentRow();
            place().NAZIV = QStringLiteral("Sombor");
        } else {
            place().SIFRA = QStringLiteral("SO");
            place().NAZIV = QStringLiteral("Sombor");
        }
        if (c.storedBy) {
            data::Statement store(*admin, QString::fromUtf8(c.storedBy));
            ASSERT_TRUE(store.exec());
        }
        endServerSession();
        const Result settled = places().settleLostWrite(lost, c.write, before);
        const std::optional<data::PlatformMessage> notice = session->connection().takeNotice();
        if (c.stored) {
            ASSERT_TRUE(settled) << settled.error().message().text.toStdString();
            ASSERT_TRUE(notice);
            const bool removed = c.write == Write::Remove;
            EXPECT_EQ(notice->text, QStringLiteral("Veza sa serverom %1 je bila prekinuta dok je zapis %2. Veza je ponovo "
                                                   "uspostavljena i zapis je %3.")
                                        .arg(session->connection().place(), removed ? QStringLiteral("brisan") : QStringLiteral("čuvan"),
                                             removed ? QStringLiteral("obrisan") : QStringLiteral("sačuvan")));
            EXPECT_EQ(places().hasCurrentRow(), c.write != Write::Remove);
        } else {
            EXPECT_EQ(settled.code(), data::ConnectionLost);
            EXPECT_TRUE(settled.error().message().text.contains(QStringLiteral("Zapis nije sačuvan")))
                << settled.error().message().text.toStdString();
            EXPECT_FALSE(notice);
            EXPECT_EQ(place().NAZIV, QStringLiteral("Sombor")) << "the typed value stays";
        }
    }
    // A change found stored made the row as stored the current one: the next change goes through.
    addPlace(QStringLiteral("SO"), QStringLiteral("Zombor"));
    const QVariantList before = places().currentRow();
    place().NAZIV = QStringLiteral("Sombor");
    data::Statement store(*admin, QStringLiteral("UPDATE {PLACES} SET NAZIV = 'Sombor' WHERE SIFRA = 'SO'"));
    ASSERT_TRUE(store.exec());
    endServerSession();
    ASSERT_TRUE(places().settleLostWrite(lost, Write::Update, before));
    place().NAZIV = QStringLiteral("Apatin");
    const Result next = places().update();
    EXPECT_TRUE(next) << next.error().message().text.toStdString();
}

// A caller that settles a lost change or deletion without the row as read
// before it: the buffer's row stands in, so the change's notice still names
// the row's key, and a deletion that was not stored is not taken for one
// that was.
TEST_P(ConnectionLossTest, AWriteSettledWithoutTheRowBeforeTakesTheBuffersKey)
{
    using Write = data::TableAccess::Write;
    struct Case
    {
        const char *what;
        Write write;
        const char *storedBy;
        bool stored;
        data::Change::Kind kind;
    };
    const Case cases[] = {
        {"a change that was stored", Write::Update, "UPDATE {PLACES} SET NAZIV = 'Sombor' WHERE SIFRA = 'SO'", true,
         data::Change::Changed},
        {"a deletion that was stored", Write::Remove, "DELETE FROM {PLACES} WHERE SIFRA = 'SO'", true, data::Change::Deleted},
        {"a deletion that was not", Write::Remove, nullptr, false, data::Change::Deleted},
    };
    const Result lost(data::Error(data::ConnectionLost, QStringLiteral("server closed the connection unexpectedly")));
    QList<data::Change> heard;
    session->setChangeListener([&](const data::Change &c) { heard << c; });
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        data::Statement clear(*admin, QStringLiteral("DELETE FROM {PLACES} WHERE SIFRA = 'SO'"));
        ASSERT_TRUE(clear.exec());
        addPlace(QStringLiteral("SO"), QStringLiteral("Zombor"));
        if (c.write == Write::Update)
            place().NAZIV = QStringLiteral("Sombor");
        if (c.storedBy) {
            data::Statement store(*admin, QString::fromUtf8(c.storedBy));
            ASSERT_TRUE(store.exec());
        }
        endServerSession();
        heard.clear();
        const Result settled = places().settleLostWrite(lost, c.write);
        (void)session->connection().takeNotice();
        if (!c.stored) {
            EXPECT_EQ(settled.code(), data::ConnectionLost);
            EXPECT_TRUE(heard.isEmpty());
            EXPECT_TRUE(places().hasCurrentRow()) << "the row stays";
            continue;
        }
        ASSERT_TRUE(settled) << settled.error().message().text.toStdString();
        ASSERT_EQ(heard.size(), 1);
        EXPECT_EQ(heard[0].kind, c.kind);
        EXPECT_EQ(heard[0].key, QVariantList{QStringLiteral("SO")});
    }
    session->setChangeListener({});
}

// A work table (a temporary table of the session) goes with the server's
// session: a list, a batch or a statement over it afterwards is told so in
// Serbian, naming the table, not as a table that was never there; opened
// again, the table is made anew and works.
TEST_P(ConnectionLossTest, AWorkTableLostWithTheConnectionIsToldAndMadeAgainWhenOpened)
{
    const QString name = QStringLiteral("#tmp_rad");
    session->setName(names::WorkName, name);
    data::TableAccess &work = session->access<WORK>();
    ASSERT_TRUE(work.open());
    for (const char *id : {"A1", "A2"}) {
        session->record<WORK>().REC_ID = QString::fromLatin1(id);
        session->record<WORK>().R_LONG = 1;
        ASSERT_TRUE(work.insert());
    }
    endServerSession();

    struct Case
    {
        const char *what;
        std::function<Result()> run;
    };
    const Case cases[] = {
        {"a list's page", [this] {
             data::View v(*session, WORK::def());
             v.orderByKey(WORK::Key::Po_Rec);
             return v.first(10);
         }},
        {"a key order", [&work] { return work.first(WORK::Key::Po_Rec); }},
        {"a batch's row", [this, &work] {
             session->record<WORK>().REC_ID = QStringLiteral("A3");
             return work.insert();
         }},
        {"a statement", [this] {
             data::Statement st(*session, QStringLiteral("UPDATE {WORK} SET R_LONG = 2"));
             return st.exec();
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Result r = c.run();
        ASSERT_FALSE(r);
        EXPECT_EQ(r.code(), data::TableMissing);
        EXPECT_EQ(r.error().message().title, QStringLiteral("Radna tabela je izgubljena"));
        const QString text = r.error().message().text;
        EXPECT_TRUE(text.contains(QStringLiteral("privremena radna tabela %1 nestala je").arg(name))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("pokrenite obradu ponovo"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("\"%1\" does not exist").arg(name)) && text.endsWith(QStringLiteral("# 42P01")))
            << "the engine's words after: " << text.toStdString();
    }

    // Opened again by the procedure that fills it: made anew, empty, and working.
    while (work.isOpen())
        work.close();
    ASSERT_TRUE(work.open());
    session->record<WORK>().REC_ID = QStringLiteral("B1");
    ASSERT_TRUE(work.insert());
    EXPECT_TRUE(work.first(WORK::Key::Po_Rec));
    EXPECT_EQ(session->record<WORK>().REC_ID, QStringLiteral("B1"));
    EXPECT_EQ(work.next().code(), data::RecordNotFound);
}

// A run that fills a work table opens it while an earlier opening of the same
// manager is still counted (a window that never closed it after a run the lost
// connection cut off): the opening makes it anew on the connection made
// again, so the run's rows go in, where they were refused as the lost table's.
TEST_P(ConnectionLossTest, AWorkTableOpenedAgainWhileStillOpenIsMadeAnewAfterALostConnection)
{
    session->setName(names::WorkName, QStringLiteral("#tmp_neuspeli"));
    data::TableAccess &work = session->access<WORK>();
    ASSERT_TRUE(work.open());
    session->record<WORK>().REC_ID = QStringLiteral("A1");
    ASSERT_TRUE(work.insert());
    endServerSession();
    EXPECT_EQ(placesNamed(QStringLiteral("NS")), 1);   // the other connection works on
    place().SIFRA = QStringLiteral("NS");
    ASSERT_TRUE(places().fetch(PLACES::Key::Po_Sifri)) << "a read makes the connection again";

    // The fill of the next run: opened (a second count), emptied, its rows written in one transaction.
    ASSERT_TRUE(work.open());
    const Result filled = data::Transaction::run(*session, [&]() -> Result {
        if (Result r = work.removeAll(); !r)
            return r;
        for (const char *id : {"B1", "B2"}) {
            session->record<WORK>().REC_ID = QString::fromLatin1(id);
            if (Result r = work.insert(); !r)
                return r;
        }
        return {};
    });
    ASSERT_TRUE(filled) << filled.error().message().text.toStdString();
    data::View v(*session, WORK::def());
    v.orderByKey(WORK::Key::Po_Rec);
    ASSERT_TRUE(v.first(10));
    ASSERT_EQ(v.page().size(), 2u);
    EXPECT_EQ(v.page().at(0).values.value(WORK::Field::REC_ID).toString().trimmed(), QStringLiteral("B1"));
    // Both openings are counted still.
    work.close();
    EXPECT_TRUE(work.isOpen());
}

INSTANTIATE_TEST_SUITE_P(Engines, ConnectionLossTest, HB_ENGINES);

} // namespace
