// The program started as its main starts it, over its small organisation
// database on the embedded engine, while what is around it fails: its file
// held by another program's write, made read-only, or full, as its animal
// form saves a new row. Each failure is told in Serbian, what happened and
// what to do, the engine's words after; the form keeps what was typed and
// stores nothing, and saves it when asked again once the failure is gone.

#include "programstart.h"

#include "badvalues.h"
#include "windowdriver.h"

#include "platform/data/connection.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/frame.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"

#include "enginetest.h"
#include "readonlypath.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QString>
#include <QtCore/QtEndian>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <utility>

namespace {

using namespace Qt::StringLiterals;
using programtest::programUnderTest;

// The file of the embedded database `schema` of the session's connection.
QString fileOf(data::Session &session, const QString &schema)
{
    QSqlQuery q = session.connection().query();
    if (!q.exec(u"PRAGMA database_list"_s))
        return {};
    while (q.next())
        if (q.value(1).toString() == schema)
            return q.value(2).toString();
    return {};
}

// What the program's test types into its form for the new row `number`.
QString typedFor(const QString &text, int number)
{
    return text.contains(u"%1"_s) ? text.arg(number) : text;
}

// Types the program's new row `number` into `form`, each field left as the user leaves it.
void typeNewRow(ui::FormWindow &form, int number)
{
    for (const auto &[prompt, text] : programUnderTest().newRowForm.typed) {
        ui::FormField *field = form.fieldByPrompt(prompt);
        ASSERT_NE(field, nullptr) << prompt.toStdString();
        field->typeText(typedFor(text, number));
        ASSERT_TRUE(field->accept()) << prompt.toStdString();
    }
}

// The form still holds what was typed for the new row `number`.
void expectTypedKept(const ui::FormWindow &form, int number)
{
    for (const auto &[prompt, text] : programUnderTest().newRowForm.typed)
        EXPECT_EQ(form.fieldByPrompt(prompt)->editValue().toString().trimmed(), typedFor(text, number))
            << prompt.toStdString();
}

// Calls the program's form as its list calls it to add a row, over
// `session` in `frame`, and acts on it once it is open.
void onNewRowForm(const std::shared_ptr<data::Session> &session, ui::Frame *frame,
                  const std::function<void(ui::FormWindow &)> &act)
{
    const QString &name = programUnderTest().newRowForm.procedure;
    bool reached = false;
    uitest::windowCallOn(session, frame)(name, [&](ui::WindowController &w) {
        auto *form = qobject_cast<ui::FormWindow *>(&w);
        ASSERT_NE(form, nullptr) << name.toStdString() << " is no form";
        reached = true;
        act(*form);
    });
    EXPECT_TRUE(reached) << name.toStdString() << " did not open";
}

// The list of the form's rows, started as the frame's menu starts it; null
// (the test failed) when it did not open or shows none of the sample's rows.
ui::ListWindow *openedList(ui::Frame &frame)
{
    const QString &name = programUnderTest().newRowForm.list;
    frame.startProcedure(name);
    ui::ListWindow *list = uitest::lastListInFrame(frame);
    EXPECT_NE(list, nullptr) << name.toStdString() << " did not open";
    if (!list)
        return nullptr;
    EXPECT_GT(list->list()->rowCount(), 0) << "the sample's rows";
    return list->list()->rowCount() > 0 ? list : nullptr;
}

// What is around the program while a save runs, and what is told of it.
struct Failure
{
    const char *name;
    // Makes the failure over the form's table (its schema and its name);
    // false when this machine cannot make it (the case is passed over).
    std::function<bool(data::Session &, const QString &schema, const QString &table)> make;
    // Takes it away again.
    std::function<void(data::Session &, const QString &schema, const QString &table)> lift;
    const char *told;         // the start of what the user is told
    const char *engineWords;  // what the engine's words on the next line hold
};

class ProgramFailures : public programtest::ProgramStartedAsMain
{
protected:
    // Another program's write transaction on `file`, held until lifted.
    QString other = u"hb_other_writer"_s;

    void TearDown() override
    {
        if (QSqlDatabase::contains(other)) {
            QSqlDatabase::database(other).close();
            QSqlDatabase::removeDatabase(other);
        }
        programtest::ProgramStartedAsMain::TearDown();
    }

    std::vector<Failure> failures()
    {
        const auto exec = [](data::Session &s, const QString &sql) {
            const data::Result r = data::exec(s, sql);
            ASSERT_TRUE(r) << sql.toStdString() << ": " << r.text().toStdString();
        };
        return {
            {"the file held by another program's write",
             [this](data::Session &s, const QString &schema, const QString &) {
                 // The wait for the lock made short: the test waits for nothing.
                 (void)data::scalar(s, u"PRAGMA busy_timeout = 50"_s);
                 QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, other);
                 db.setDatabaseName(fileOf(s, schema));
                 EXPECT_TRUE(db.open());
                 QSqlQuery q(db);
                 EXPECT_TRUE(q.exec(u"BEGIN IMMEDIATE"_s)) << q.lastError().text().toStdString();
                 return true;
             },
             [this](data::Session &s, const QString &, const QString &) {
                 QSqlQuery q(QSqlDatabase::database(other));
                 EXPECT_TRUE(q.exec(u"ROLLBACK"_s));
                 (void)data::scalar(s, QStringLiteral("PRAGMA busy_timeout = %1").arg(s.settings().busyTimeoutMs));
             },
             "Baza podataka \"", "database is locked"},
            {"the file made read-only",
             [exec](data::Session &s, const QString &, const QString &) {
                 exec(s, u"PRAGMA query_only = 1"_s);
                 return true;
             },
             [exec](data::Session &s, const QString &, const QString &) { exec(s, u"PRAGMA query_only = 0"_s); },
             "U bazu podataka \"", "readonly database"},
            {"the disk full",
             [exec](data::Session &s, const QString &schema, const QString &table) {
                 // The row takes pages the file may no longer grow by.
                 exec(s, QStringLiteral("CREATE TABLE %1.hb_filler (b BLOB)").arg(schema));
                 exec(s, QStringLiteral("CREATE TRIGGER %1.hb_fills BEFORE INSERT ON %2 BEGIN "
                                        "INSERT INTO hb_filler VALUES (zeroblob(1000000)); END")
                             .arg(schema, table));
                 const QVariant pages = data::scalar(s, QStringLiteral("PRAGMA %1.page_count").arg(schema));
                 (void)data::scalar(s, QStringLiteral("PRAGMA %1.max_page_count = %2").arg(schema).arg(pages.toInt()));
                 return true;
             },
             [exec](data::Session &s, const QString &schema, const QString &) {
                 exec(s, QStringLiteral("DROP TRIGGER %1.hb_fills").arg(schema));
                 (void)data::scalar(s, QStringLiteral("PRAGMA %1.max_page_count = 1073741823").arg(schema));
                 exec(s, QStringLiteral("DROP TABLE %1.hb_filler").arg(schema));
             },
             "Baza podataka \"", "database or disk is full"},
            {"the data folder made read-only",
             [](data::Session &s, const QString &schema, const QString &) {
                 return datatest::makeWritable(QFileInfo(fileOf(s, schema)).absolutePath(), false);
             },
             [](data::Session &s, const QString &schema, const QString &) {
                 EXPECT_TRUE(datatest::makeWritable(QFileInfo(fileOf(s, schema)).absolutePath(), true));
             },
             "U bazu podataka \"", "unable to open database file"},
        };
    }

    static qint64 rowsOf(ui::FormWindow &form)
    {
        data::View view(*form.session(), form.access().def());
        qint64 n = -1;
        EXPECT_TRUE(view.count(&n));
        return n;
    }
};

// Overwrites the page of `table` in the middle of its file with what no
// page holds, as a disk that failed would leave it, and marks the file
// changed so that every connection reads its pages again.
void damagePageOf(data::Session &session, const QString &schema, const QString &table)
{
    const QString file = fileOf(session, schema);
    const int pageSize = data::scalar(session, QStringLiteral("PRAGMA %1.page_size").arg(schema)).toInt();
    const int page = data::scalar(session, QStringLiteral("SELECT rootpage FROM %1.sqlite_schema WHERE name = :t").arg(schema),
                                  {{u"t"_s, table.section(u'"', 1, 1).isEmpty() ? table : table.section(u'"', 1, 1)}})
                         .toInt();
    ASSERT_GT(pageSize, 0);
    ASSERT_GT(page, 1) << table.toStdString();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite)) << file.toStdString();
    ASSERT_TRUE(f.seek(qint64(page - 1) * pageSize));
    ASSERT_EQ(f.write(QByteArray(pageSize, '\xff')), pageSize);
    ASSERT_TRUE(f.seek(24));
    const QByteArray counter = f.read(4);
    ASSERT_EQ(counter.size(), 4);
    quint32 changes = qFromBigEndian<quint32>(counter.constData()) + 1;
    char bytes[4];
    qToBigEndian(changes, bytes);
    ASSERT_TRUE(f.seek(24));
    ASSERT_EQ(f.write(bytes, 4), 4);
}

// The form is told, keeps what was typed, stores nothing, and saves it once
// the failure is gone.
TEST_F(ProgramFailures, ASaveTheDatabaseFailsIsToldKeptAndSavedAgain)
{
    const programtest::ProgramUnderTest::NewRowForm &declared = programUnderTest().newRowForm;
    if (declared.procedure.isEmpty())
        GTEST_SKIP() << "the program's test names no form that adds a row";
    int number = 0;
    for (const Failure &failure : failures()) {
        SCOPED_TRACE(failure.name);
        ++number;
        onNewRowForm(session, start->frame(), [&](ui::FormWindow &form) {
            typeNewRow(form, number);
            if (HasFatalFailure())
                return;
            const QString sqlName = form.access().sqlName();
            const QString schema = sqlName.contains(u'.') ? sqlName.section(u'.', 0, 0) : u"main"_s;
            const QString table = sqlName.section(u'.', -1);
            const qint64 before = rowsOf(form);
            const QString everything = uitest::rowsOfEveryTable(*session, programUnderTest().dictionary());
            if (!failure.make(*session, schema, table)) {
                std::cerr << "(passed over: " << failure.name << ", which this machine cannot make)\n";
                return;
            }
            // Taken away however the test goes on.
            std::optional<std::function<void()>> lift = [&] { failure.lift(*session, schema, table); };
            const auto liftNow = [&lift] {
                if (lift)
                    std::exchange(lift, std::nullopt).value()();
            };
            const std::unique_ptr<void, std::function<void(void *)>> guard(reinterpret_cast<void *>(1),
                                                                            [&](void *) { liftNow(); });
            if (HasFatalFailure())
                return;
            const qsizetype said = messages->messages().size();
            EXPECT_FALSE(form.pressOk()) << "the save went through";
            ASSERT_GT(messages->messages().size(), said) << "nothing was told";
            const QString told = messages->messages().last().text;
            EXPECT_TRUE(told.startsWith(QString::fromUtf8(failure.told))) << told.toStdString();
            EXPECT_TRUE(told.section(u'\n', 1).contains(QString::fromUtf8(failure.engineWords)))
                << "the engine's words after: " << told.toStdString();
            liftNow();
            EXPECT_TRUE(form.isOpen()) << "the form closed";
            expectTypedKept(form, number);
            EXPECT_EQ(uitest::rowsOfEveryTable(*session, programUnderTest().dictionary()), everything)
                << "something was stored";
            // Asked again, the form saves what was typed.
            const qsizetype again = messages->messages().size();
            EXPECT_TRUE(form.pressOk()) << uitest::messageTexts(*messages).mid(again).join(u'|').toStdString();
            EXPECT_EQ(rowsOf(form), before + 1);
        });
    }
}

// A list whose rows the file can no longer give (its page damaged after the
// list opened) says so when it reads them again: the file named as damaged,
// what to do, the engine's words after; its rows are not taken for none.
TEST_F(ProgramFailures, AListReadOverADamagedPageSaysTheFileIsDamaged)
{
    const programtest::ProgramUnderTest::NewRowForm &declared = programUnderTest().newRowForm;
    if (declared.list.isEmpty())
        GTEST_SKIP() << "the program's test names no list";
    ui::ListWindow *list = openedList(*start->frame());
    ASSERT_NE(list, nullptr);
    const data::TableDef &def = *list->list()->view().tables().first();
    const QString sqlName = session->access(def).sqlName();
    const QString schema = sqlName.contains(u'.') ? sqlName.section(u'.', 0, 0) : u"main"_s;
    damagePageOf(*session, schema, sqlName.section(u'.', -1));
    if (HasFatalFailure())
        return;
    const qsizetype said = messages->messages().size();
    list->list()->refresh();
    ASSERT_GT(messages->messages().size(), said) << "the failed read was not told";
    const QString told = messages->messages().last().text;
    EXPECT_TRUE(told.contains(QStringLiteral("\" je oštećena. Program u nju ništa ne upisuje."))) << told.toStdString();
    EXPECT_TRUE(told.contains(u"malformed"_s)) << "the engine's words: " << told.toStdString();
}

// The same program over the test's PostgreSQL server: the session's server
// process ended (a restart, an administrator) while a window was open.
class ProgramOnServer : public programtest::ProgramStartedAsMain
{
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("HERDBOOK_PG_URL"))
            GTEST_SKIP() << "HERDBOOK_PG_URL is not set: the PostgreSQL test skipped";
        ASSERT_TRUE(server.prepare("postgres", programUnderTest().dictionary(), folder.path()));
        prepared = true;
        openOver = server.settings(1);
        programtest::ProgramStartedAsMain::SetUp();
        if (HasFatalFailure())
            return;
        other = std::make_unique<data::Session>(programUnderTest().dictionary(), server.settings(1));
        ASSERT_TRUE(other->connect());
    }

    void TearDown() override
    {
        other.reset();
        programtest::ProgramStartedAsMain::TearDown();
        if (prepared)
            server.drop();
    }

    // Ends the server process of the program's session.
    void restartServer() { datatest::endServerSession(*session, *other); }

    datatest::TestDatabases server;
    bool prepared = false;
    std::unique_ptr<data::Session> other;
};

// A form opened before the server process went and saved after: the row is
// stored once, whether at once on the connection made again or at the next
// press of OK after the loss was told in Serbian; nothing typed is lost.
TEST_F(ProgramOnServer, AFormOpenedBeforeTheServerRestartedSavesItsRowOnce)
{
    const programtest::ProgramUnderTest::NewRowForm &declared = programUnderTest().newRowForm;
    if (declared.procedure.isEmpty())
        GTEST_SKIP() << "the program's test names no form that adds a row";
    onNewRowForm(session, start->frame(), [&](ui::FormWindow &f) {
        ui::FormWindow *form = &f;
        typeNewRow(*form, 1);
        if (HasFatalFailure())
            return;
        data::View count(*other, form->access().def());
        qint64 before = -1;
        ASSERT_TRUE(count.count(&before));
        restartServer();
        const qsizetype said = messages->messages().size();
        if (!form->pressOk()) {
            ASSERT_GT(messages->messages().size(), said) << "a save refused without a word";
            const QString told = messages->messages().last().text;
            EXPECT_TRUE(told.startsWith(u"Veza sa serverom"_s)) << told.toStdString();
            ASSERT_TRUE(form->isOpen());
            expectTypedKept(*form, 1);
            const qsizetype again = messages->messages().size();
            EXPECT_TRUE(form->pressOk()) << uitest::messageTexts(*messages).mid(again).join(u'|').toStdString();
        }
        qint64 after = -1;
        ASSERT_TRUE(count.count(&after));
        EXPECT_EQ(after, before + 1);
    });
}

// A list open while the server process went reads its rows again on the
// connection made again: its rows are there, and nothing is told as failed.
TEST_F(ProgramOnServer, AListOpenWhileTheServerRestartedReadsItsRowsAgain)
{
    const programtest::ProgramUnderTest::NewRowForm &declared = programUnderTest().newRowForm;
    if (declared.list.isEmpty())
        GTEST_SKIP() << "the program's test names no list";
    ui::ListWindow *list = openedList(*start->frame());
    ASSERT_NE(list, nullptr);
    const int rows = list->list()->rowCount();
    restartServer();
    const qsizetype said = messages->messages().size();
    list->list()->refresh();
    EXPECT_EQ(list->list()->rowCount(), rows);
    EXPECT_EQ(uitest::messageTexts(*messages).mid(said), QStringList());
    restartServer();
    list->list()->last();
    list->list()->first();
    EXPECT_EQ(list->list()->rowCount(), rows);
    EXPECT_EQ(uitest::messageTexts(*messages).mid(said), QStringList());
}

} // namespace
