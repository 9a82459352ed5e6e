// A form kept open while the PostgreSQL server ends its session (a restart,
// a failover): the server's session is ended from a second connection. The
// save after it stores the typed row once, or says it was not stored and
// keeps the typed values in the form for the user to save again.

#include "formtestsupport.h"

#include "formtest_dict/tables/MESTA.h"

#include "enginetest.h"

#include "platform/data/connection.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"

#include <QtCore/QAtomicInt>
#include <QtCore/QCoreApplication>
#include <QtWidgets/QApplication>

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

} // namespace
