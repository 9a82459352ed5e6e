// A form kept open while the PostgreSQL server ends its session (a restart,
// a failover): the server's session is ended from a second connection. The
// save after it stores the typed row once, or says it was not stored and
// keeps the typed values in the form for the user to save again. A change or
// a deletion whose answer the lost connection took is found stored or not on
// the connection made again, and told as it was.

#include "formtestsupport.h"

#include "formtest_dict/tables/MESTA.h"
#include "formtest_dict/tables/TREZOR.h"

#include "cuttingproxy.h"
#include "enginetest.h"
#include "lostanswer.h"

#include "platform/data/connection.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"

#include <QtCore/QAtomicInt>
#include <QtCore/QCoreApplication>
#include <QtCore/QUrl>
#include <QtWidgets/QApplication>

#include <functional>

using namespace Qt::StringLiterals;
using ui::FormWindow;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

QAtomicInt schemas;

class FormReconnectTest : public formtest_support::FormFixture
{
protected:
    void SetUp() override
    {
        if (qEnvironmentVariable("HERDBOOK_PG_URL").isEmpty())
            GTEST_SKIP() << "HERDBOOK_PG_URL is not set: PostgreSQL test skipped";
        m_schema = u"f%1_%2_org"_s.arg(QCoreApplication::applicationPid()).arg(schemas.fetchAndAddRelaxed(1));
        FormFixture::SetUp();
        if (HasFatalFailure())
            return;
        admin = newSession();
        ASSERT_TRUE(admin->connect());
        addTrezor(7, u"Južnobački"_s);
    }

    void TearDown() override
    {
        if (m_schema.isEmpty())
            return;
        admin.reset();
        FormFixture::TearDown();
        data::Connection c(settings, u"drop_"_s + m_schema);
        ASSERT_TRUE(c.open());
        EXPECT_TRUE(c.exec(u"DROP SCHEMA IF EXISTS %1 CASCADE"_s.arg(m_schema)));
    }

    data::ConnectionSettings databaseSettings() const override
    {
        data::ConnectionSettings s = data::ConnectionSettings::fromPostgresUrl(qEnvironmentVariable("HERDBOOK_PG_URL"));
        s.databases.insert(u"VezaSQL"_s, m_schema);
        return s;
    }

    qint64 scalar(data::Session &on, const QString &sql, const QVariantMap &values = {})
    {
        data::Statement s(on, sql);
        s.bind(values);
        const data::Result r = s.exec();
        EXPECT_TRUE(r) << sql.toStdString() << ": " << r.text().toStdString();
        return r && s.next() ? s.value(0).toLongLong() : -1;
    }

    void run(const QString &sql)
    {
        data::Statement s(*admin, sql);
        const data::Result r = s.exec();
        ASSERT_TRUE(r) << sql.toStdString() << ": " << r.text().toStdString();
    }

    qint64 placesCoded(const QString &code)
    {
        return scalar(*admin, u"SELECT COUNT(*) FROM {MESTA} WHERE SH_MESTA = :s"_s, {{u"s"_s, code}});
    }

    void endServerSession() { datatest::endServerSession(*session, *admin); }

    static ui::FormField &fieldOf(FormWindow &form, const QString &prompt)
    {
        ui::FormField *f = form.fieldByPrompt(prompt);
        EXPECT_NE(f, nullptr) << prompt.toStdString();
        return *f;
    }

    static bool enter(FormWindow &form, const QString &prompt, const QString &text)
    {
        ui::FormField &f = fieldOf(form, prompt);
        f.typeText(text);
        return f.accept();
    }

    static void typePlace(FormWindow &form, const QString &code, const QString &name)
    {
        EXPECT_TRUE(enter(form, u"Šifra"_s, code));
        EXPECT_TRUE(enter(form, u"Naziv mesta"_s, name));
        EXPECT_TRUE(enter(form, u"Okrug"_s, u"7"_s));
    }

    // The next change or deletion of `table` ("{MESTA}") ends the writing
    // connection before its answer comes, after another connection ran
    // `stored` (the write the server is to have stored; empty: nothing is
    // stored). The trigger runs once for the statement, before any row is
    // read: a trigger for each row would fire with the row held, which the
    // other connection would then wait for. (The function is run as written:
    // the server's address keeps its colons.)
    void cutOffTheNextWrite(const QString &table, const QString &stored)
    {
        QUrl url(qEnvironmentVariable("HERDBOOK_PG_URL"));
        url.setQuery(u"application_name=hb_lost_answer"_s);
        const QString store = stored.isEmpty() ? QString()
                                               : u"PERFORM public.dblink_exec($hb$%1$hb$, $hb$%2$hb$); "_s.arg(url.toString(), stored);
        ASSERT_TRUE(lostanswertest::raw(
            *admin, u"CREATE OR REPLACE FUNCTION %1.hb_lost_write() RETURNS trigger AS $body$ BEGIN "
                    "IF current_setting('application_name') <> 'hb_lost_answer' THEN %2"
                    "PERFORM pg_terminate_backend(pg_backend_pid()); PERFORM pg_sleep(5); END IF; RETURN NULL; END $body$ "
                    "LANGUAGE plpgsql"_s.arg(m_schema, store)));
        run(u"CREATE TRIGGER hb_lost_write BEFORE UPDATE OR DELETE ON %1 FOR EACH STATEMENT EXECUTE FUNCTION "
            "%2.hb_lost_write()"_s.arg(table, m_schema));
    }

    void answerWritesAgain(const QString &table) { run(u"DROP TRIGGER IF EXISTS hb_lost_write ON %1"_s.arg(table)); }

    // A write whose answer the lost connection took: `request` (a change
    // typing `typed` into the field `prompt`, or a deletion) through the
    // form `procedure` of the row made current by `position`, which the
    // server stored as the other connection's `stored` (empty: not stored).
    // Stored, it is told once as stored and the form ends completed; not
    // stored, a change is told so with what was typed kept in the open form,
    // and the next OK saves it; a deletion not stored is told in its own
    // words (the row is still there) and the row stays. `outcome` checks the rows afterwards.
    struct LostWrite
    {
        const char *what;
        QString procedure;
        QString table;
        RequestCode request;
        std::function<void()> position;
        QString prompt, typed, stored;
        std::function<bool()> outcome;
    };

    void expectSettled(const LostWrite &c)
    {
        SCOPED_TRACE(c.what);
        const QString foundStored = u"Prekid veze sa serverom: "_s
                                    + (c.request == RequestCode::Delete ? lostanswertest::foundDeleted(*session)
                                                                        : lostanswertest::foundStored(*session));
        const QString notStored = u"Prekid veze sa serverom: Veza sa serverom %1 je bila prekinuta i ponovo je "
                                  "uspostavljena. Zapis nije sačuvan; uneti podaci su ostali u prozoru. Sačuvajte ih ponovo."_s
                                      .arg(session->connection().place());
        const QString notDeleted = u"Prekid veze sa serverom: Veza sa serverom %1 je bila prekinuta i ponovo je "
                                   "uspostavljena. Zapis nije obrisan i još uvek je u bazi. Ako ga treba ukloniti, "
                                   "obrišite ga ponovo.\n"_s
                                       .arg(session->connection().place());
        const bool stored = !c.stored.isEmpty();
        // One message since `before`: the notice of a write found stored, or
        // one that starts with `notStoredStart` (the engine's words after it).
        const auto toldSince = [&](qsizetype before, const QString &notStoredStart) {
            const QStringList said = shown().mid(before);
            return said.size() == 1 && (stored ? said.first() == foundStored : said.first().startsWith(notStoredStart));
        };
        c.position();
        const qsizetype before = shown().size();
        ResponseCode response;
        if (c.request == RequestCode::Change) {
            response = runForm(c.procedure, RequestCode::Change, [&](FormWindow &form) {
                EXPECT_TRUE(enter(form, c.prompt, c.typed));
                cutOffTheNextWrite(c.table, c.stored);
                EXPECT_EQ(form.pressOk(), stored);
                answerWritesAgain(c.table);
                EXPECT_TRUE(toldSince(before, notStored)) << shown().mid(before).join(u" / "_s).toStdString();
                if (stored)
                    return;
                // Not stored: the form stays open with what was typed, and saves it now.
                EXPECT_TRUE(form.isOpen());
                EXPECT_EQ(fieldOf(form, c.prompt).displayText(), c.typed);
                EXPECT_TRUE(form.pressOk());
            });
            EXPECT_EQ(response, ResponseCode::Completed);
        } else {
            cutOffTheNextWrite(c.table, c.stored);
            response = runForm(c.procedure, RequestCode::Delete);
            answerWritesAgain(c.table);
            EXPECT_TRUE(toldSince(before + 1, notDeleted))
                << "after the question, what the deletion settled: " << shown().mid(before).join(u" / "_s).toStdString();
            EXPECT_EQ(response, stored ? ResponseCode::Completed : ResponseCode::Cancelled);
        }
        EXPECT_TRUE(c.outcome());
    }

    void positionTrezor(int code)
    {
        data::TableAccess &a = session->access<formtest::TREZOR>();
        ASSERT_TRUE(a.open());
        session->record<formtest::TREZOR>().SHTREZORA = qint16(code);
        ASSERT_TRUE(a.fetch(formtest::TREZOR::Key::Po_ShTrezora));
        a.close();
    }

    // The place's name as the server holds it; empty when the place is not there.
    QString nameOf(const QString &code)
    {
        formtest::MESTA row;
        return readMesto(code, &row) ? row.NAZIV : QString();
    }

    QString m_schema;
    std::unique_ptr<data::Session> admin;
};

TEST_F(FormReconnectTest, AFormSavedAfterTheServerEndedItsSessionStoresItsRowOnce)
{
    const ResponseCode added = runForm(u"UpdateMesta"_s, RequestCode::Insert, [&](FormWindow &form) {
        typePlace(form, u"21000"_s, u"Novi Sad"_s);
        endServerSession();
        EXPECT_TRUE(form.pressOk());
    });
    EXPECT_EQ(added, ResponseCode::Completed);
    EXPECT_EQ(placesCoded(u"21000"_s), 1);

    // A change through a form that was open over the loss.
    positionMesto(u"21000"_s);
    const ResponseCode changed = runForm(u"UpdateMesta"_s, RequestCode::Change, [&](FormWindow &form) {
        EXPECT_TRUE(enter(form, u"Naziv mesta"_s, u"Novi Sad grad"_s));
        endServerSession();
        EXPECT_TRUE(form.pressOk());
    });
    EXPECT_EQ(changed, ResponseCode::Completed);
    formtest::MESTA row;
    ASSERT_TRUE(readMesto(u"21000"_s, &row));
    EXPECT_EQ(row.NAZIV, u"Novi Sad grad"_s);
    EXPECT_EQ(shown(), QStringList()) << "nothing went wrong that the user must hear of";
}

TEST_F(FormReconnectTest, AFormWhoseSaveWasCutOffSaysSoAndKeepsWhatWasTyped)
{
    ASSERT_TRUE(admin->access<formtest::MESTA>().open());
    const QString table = u"{MESTA}"_s;
    for (const QString &sql :
         {u"CREATE FUNCTION %1.hb_cut_off() RETURNS trigger AS $$ BEGIN PERFORM pg_terminate_backend(pg_backend_pid()); "
          "PERFORM pg_sleep(5); RETURN NEW; END $$ LANGUAGE plpgsql"_s.arg(m_schema),
          u"CREATE TRIGGER hb_cut_off BEFORE INSERT ON %1 FOR EACH ROW EXECUTE FUNCTION %2.hb_cut_off()"_s.arg(table, m_schema)})
        run(sql);
    const ResponseCode response = runForm(u"UpdateMesta"_s, RequestCode::Insert, [&](FormWindow &form) {
        typePlace(form, u"23000"_s, u"Zrenjanin"_s);
        EXPECT_FALSE(form.pressOk());
        ASSERT_EQ(shown().size(), 1);
        EXPECT_TRUE(shown().at(0).startsWith(
            u"Prekid veze sa serverom: Veza sa serverom %1 je bila prekinuta i ponovo je uspostavljena. Zapis nije "
            "sačuvan; uneti podaci su ostali u prozoru. Sačuvajte ih ponovo."_s.arg(session->connection().place())))
            << shown().at(0).toStdString();
        EXPECT_TRUE(form.isOpen());
        EXPECT_EQ(fieldOf(form, u"Naziv mesta"_s).displayText(), u"Zrenjanin"_s);
        EXPECT_EQ(placesCoded(u"23000"_s), 0);

        run(u"DROP TRIGGER hb_cut_off ON %1"_s.arg(table));
        EXPECT_TRUE(form.pressOk());
    });
    EXPECT_EQ(response, ResponseCode::Completed);
    EXPECT_EQ(placesCoded(u"23000"_s), 1);
}

// A change or a deletion whose answer the lost connection took, stored by
// the server or not: told as the server settled it (expectSettled).
TEST_F(FormReconnectTest, AChangeOrDeletionWhoseAnswerWasLostIsToldAsTheServerSettledIt)
{
    if (!lostanswertest::hasDblink(*admin))
        GTEST_SKIP() << "the server has no dblink: the lost answer's test skipped";
    ASSERT_TRUE(admin->access<formtest::MESTA>().open());
    ASSERT_TRUE(admin->access<formtest::TREZOR>().open());
    const QString places = admin->access<formtest::MESTA>().sqlName();
    const QString districts = admin->access<formtest::TREZOR>().sqlName();
    addTrezor(8, u"Sremski"_s);
    for (const char *code : {"21001", "21002", "21003"})
        addMesto(QString::fromLatin1(code), u"Novi Sad"_s, 7);
    // The other connection's writes: the server keeps names in lower case, as unquoted SQL names them.
    const LostWrite cases[] = {
        {"a change the server stored", u"UpdateTrezor"_s, u"{TREZOR}"_s, RequestCode::Change, [&] { positionTrezor(8); },
         u"Naziv"_s, u"Sremski okrug"_s, u"UPDATE %1 SET NAZIV = 'Sremski okrug' WHERE SHTREZORA = 8"_s.arg(districts),
         [&] { return scalar(*admin, u"SELECT COUNT(*) FROM {TREZOR} WHERE NAZIV = 'Sremski okrug'"_s) == 1; }},
        {"a change the server did not store", u"UpdateMesta"_s, u"{MESTA}"_s, RequestCode::Change,
         [&] { positionMesto(u"21001"_s); }, u"Naziv mesta"_s, u"Novi Sad grad"_s, QString(),
         [&] { return nameOf(u"21001"_s) == u"Novi Sad grad"_s; }},
        {"a deletion the server stored", u"UpdateMesta"_s, u"{MESTA}"_s, RequestCode::Delete,
         [&] { positionMesto(u"21002"_s); }, {}, {}, u"DELETE FROM %1 WHERE SH_MESTA = '21002'"_s.arg(places),
         [&] { return placesCoded(u"21002"_s) == 0; }},
        {"a deletion the server did not store", u"UpdateMesta"_s, u"{MESTA}"_s, RequestCode::Delete,
         [&] { positionMesto(u"21003"_s); }, {}, {}, QString(), [&] { return placesCoded(u"21003"_s) == 1; }},
    };
    for (const LostWrite &c : cases)
        expectSettled(c);
    EXPECT_EQ(placesCoded(u"21001"_s), 1) << "a change saved again is one row";
}

// The same for a row with a decimal column, which the server gives back as
// a number where the record holds its text: an insert or a change found
// stored must not be told as not saved (the user would save the row again).
TEST_F(FormReconnectTest, AWriteOfARowWithADecimalFoundStoredIsToldAsStored)
{
    if (!lostanswertest::hasDblink(*admin))
        GTEST_SKIP() << "the server has no dblink: the lost answer's test skipped";
    ASSERT_TRUE(admin->access<formtest::MESTA>().open());
    const QString places = admin->access<formtest::MESTA>().sqlName();
    const QString foundStored = u"Prekid veze sa serverom: "_s + lostanswertest::foundStored(*session);
    const ResponseCode added = runForm(u"UpdateMesta"_s, RequestCode::Insert, [&](FormWindow &form) {
        typePlace(form, u"24000"_s, u"Subotica"_s);
        ASSERT_TRUE(lostanswertest::storeThenCutOff(*admin, places));
        const qsizetype before = shown().size();
        EXPECT_TRUE(form.pressOk());
        EXPECT_TRUE(lostanswertest::allowAgain(*admin, places));
        EXPECT_EQ(shown().mid(before), QStringList{foundStored});
    });
    EXPECT_EQ(added, ResponseCode::Completed);
    EXPECT_EQ(placesCoded(u"24000"_s), 1);
    addMesto(u"21004"_s, u"Novi Sad"_s, 7);
    expectSettled({"a change of a place the server stored", u"UpdateMesta"_s, u"{MESTA}"_s, RequestCode::Change,
                   [&] { positionMesto(u"21004"_s); }, u"Naziv mesta"_s, u"Novi Sad grad"_s,
                   u"UPDATE %1 SET NAZIV = 'Novi Sad grad' WHERE SH_MESTA = '21004'"_s.arg(places),
                   [&] { return nameOf(u"21004"_s) == u"Novi Sad grad"_s; }});
}

// The form's connection goes through a relay that loses the answer to a
// commit the server kept.
class FormLostCommitTest : public FormReconnectTest
{
protected:
    void SetUp() override
    {
        if (qEnvironmentVariable("HERDBOOK_PG_URL").isEmpty())
            GTEST_SKIP() << "HERDBOOK_PG_URL is not set: PostgreSQL test skipped";
        proxy = std::make_unique<datatest::CuttingProxy>(
            data::ConnectionSettings::fromPostgresUrl(qEnvironmentVariable("HERDBOOK_PG_URL")));
        ASSERT_GT(proxy->port(), 0);
        FormReconnectTest::SetUp();
    }

    void TearDown() override
    {
        FormReconnectTest::TearDown();
        proxy.reset();
    }

    data::ConnectionSettings databaseSettings() const override
    {
        data::ConnectionSettings s = FormReconnectTest::databaseSettings();
        if (proxy)
            s.port = proxy->port();
        return s;
    }

    std::unique_ptr<datatest::CuttingProxy> proxy;
};

// A save of two rows whose commit the server kept, its answer lost: the form
// closes, the user is told the record was saved, and both rows are stored once
// (told "not written", the user would save them again).
TEST_F(FormLostCommitTest, ATwoRowSaveWhoseCommitAnswerWasLostIsToldAsSavedAndStoredOnce)
{
    ASSERT_TRUE(admin->access<formtest::MESTA>().open());
    const QString foundStored = u"Prekid veze sa serverom: "_s + lostanswertest::foundStored(*session);
    const ResponseCode added = runForm(u"UpdateMestaSaOkrugom"_s, RequestCode::Insert, [&](FormWindow &form) {
        EXPECT_TRUE(enter(form, u"Šifra"_s, u"26000"_s));
        EXPECT_TRUE(enter(form, u"Okrug"_s, u"7"_s));
        proxy->cutNextCommit(datatest::CuttingProxy::Cut::AfterAnswer);
        const qsizetype before = shown().size();
        EXPECT_TRUE(form.pressOk());
        EXPECT_EQ(proxy->cuts(), 1);
        EXPECT_EQ(shown().mid(before), QStringList{foundStored});
        if (form.isOpen())
            EXPECT_TRUE(form.pressOk());   // the user saves again what he was told is not written
    });
    EXPECT_EQ(added, ResponseCode::Completed);
    EXPECT_EQ(placesCoded(u"26000"_s), 1);
    EXPECT_EQ(scalar(*admin, u"SELECT COUNT(*) FROM {TREZOR} WHERE SHTREZORA = 26"_s), 1);
}

} // namespace
