// Svinje's schema steps on both engines: a database an older program made
// (its sows' lines without the pedigree number, its pigs' register without
// the last show) gains the columns once, its rows as they were, and
// a second opening finds nothing to do; the refresh after a conversion gives
// every commission line its owner's place's organisation.

#include "svinje/frame/svinjeschemasteps.h"
#include "svinje/frame/svinjeprocedures.h"
#include "svinje/frame/svinjeprofile.h"

#include "common/frame/profile.h"

#include "svinje_dict/dictionary.h"
#include "svinje_dict/tables/KZSTA_K.h"
#include "svinje_dict/tables/KZSTA_N.h"
#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "platform/data/connection.h"
#include "platform/data/dialect.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/tabledef.h"
#include "platform/data/tests/support/enginetest.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace {

class SvinjeSchemaSteps : public datatest::DatabaseTest
{
protected:
    SvinjeSchemaSteps() : DatabaseTest(svinje::dictionary()) {}

    // The table as an older program made it: its declared columns but `without`, no keys.
    void createOld(const data::TableDef &t, const QStringList &without)
    {
        data::Connection &conn = session->connection();
        QStringList columns;
        for (int i = 0; i < t.fieldCount; ++i) {
            const QString c = QString::fromUtf8(t.fields[i].column);
            if (!without.contains(c, Qt::CaseInsensitive))
                columns << conn.dialect().quote(c) + u' ' + conn.dialect().columnType(t.fields[i]);
        }
        const data::Result r = conn.exec(QStringLiteral("CREATE TABLE %1 (%2)")
                                             .arg(conn.tableName(QString::fromUtf8(t.connection), QString::fromUtf8(t.sqlName)),
                                                  columns.join(QLatin1String(", "))));
        ASSERT_TRUE(r) << r.text().toStdString();
    }

    QStringList columnsOf(const data::TableDef &t)
    {
        return session->connection().columns(QString::fromUtf8(t.connection), QString::fromUtf8(t.sqlName)).keys();
    }

    // "Errorcode 47" as the menu starts it, with `steps`, the version typed
    // and OK pressed (its tip checked).
    ui::ResponseCode convert(common::SchemaSteps steps, const QString &version)
    {
        ui::ProcedureRegistry registry;
        svinje::registerProcedures(registry);
        common::Profile profile = svinje::profile();
        profile.schemaSteps = std::move(steps);
        common::setProfile(profile);
        QWidget caller;
        caller.show();
        ui::ProcedureCall c;
        c.name = QStringLiteral("ZZZErrorcode47");
        c.session = std::shared_ptr<data::Session>(newSession());
        c.caller = &caller;
        QTimer::singleShot(0, [version] {
            QWidget *w = QApplication::activeModalWidget();
            ASSERT_TRUE(w);
            w->findChild<QLineEdit *>(QStringLiteral("VERZIJA"))->setText(version);
            QPushButton *ok = w->findChild<QPushButton *>(QStringLiteral("OK"));
            EXPECT_EQ(ok->toolTip(), QStringLiteral("Accept operation"));
            ok->click();
        });
        const ui::ResponseCode response = registry.find(c.name)->entry(c);
        common::setProfile(svinje::profile());
        return response;
    }

    // The state "Errorcode 47" needs: an administrator, the program's version.
    struct ConversionState
    {
        ConversionState()
        {
            state.setVersion(QStringLiteral("2.4.21"));
            ui::Login admin;
            admin.administrator = true;
            state.setLogin(admin);
        }
        ui::AppState state;
    };
};

// A 2.1.24 database: its sows' lines without the pedigree number, its pigs
// without the last show. Each table gains its columns once, its rows kept.
TEST_P(SvinjeSchemaSteps, AnOlderDatabaseGainsTheColumnsOnce)
{
    createOld(svinje::KZSTA_K::def(), {QStringLiteral("PEDIGRE")});
    createOld(svinje::SVINJE::def(), {QStringLiteral("DATUMSMOTRE"), QStringLiteral("SMOTRAREDBR")});
    exec(QStringLiteral("INSERT INTO {KZSTA_K} (SH_VLASNIKA, TETOVIR) VALUES ('0001', '100')"));
    exec(QStringLiteral("INSERT INTO {SVINJE} (SH_VLASNIKA, ID, TETOVIR) VALUES ('0001', 'RS100', '100')"));

    const data::SchemaUpgrade::Outcome out = common::upgradeSchema(svinje::schemaSteps(), *session);
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    ASSERT_EQ(out.applied.size(), 2);
    EXPECT_EQ(out.applied[0].lines, QStringList{QStringLiteral("KZSTA_K 1 od 4# Konverzija uspešno izvršena")});
    EXPECT_EQ(out.applied[1].lines, QStringList{common::conversionMessage(QStringLiteral("SVINJE"), 1, 1)});
    EXPECT_TRUE(columnsOf(svinje::KZSTA_K::def()).contains(QLatin1String("pedigre")));
    for (const char *c : {"datumsmotre", "smotraredbr"})
        EXPECT_TRUE(columnsOf(svinje::SVINJE::def()).contains(QLatin1String(c))) << c;
    exec(QStringLiteral("UPDATE {KZSTA_K} SET PEDIGRE = 'P-7'"));
    exec(QStringLiteral("UPDATE {SVINJE} SET SMOTRAREDBR = 7"));
    const auto kept = [this] {
        return rows(QStringLiteral("SELECT K.TETOVIR, K.PEDIGRE, S.ID, S.SMOTRAREDBR FROM {KZSTA_K} K, {SVINJE} S"));
    };
    EXPECT_EQ(kept(), QStringList{QStringLiteral("100|P-7|RS100|7")});

    const data::SchemaUpgrade::Outcome again = common::upgradeSchema(svinje::schemaSteps(), *session);
    ASSERT_TRUE(again.result) << again.result.text().toStdString();
    EXPECT_TRUE(again.applied.isEmpty());
    EXPECT_EQ(kept(), QStringList{QStringLiteral("100|P-7|RS100|7")});
    // The conversion window runs a version's own step again: it finds the column there and says nothing.
    EXPECT_EQ(common::stepsOfVersion(svinje::schemaSteps(), QStringLiteral("2.1.24")), QList<int>{1});
    const data::SchemaUpgrade::Outcome byHand = common::runStepsAgain(svinje::schemaSteps(), *session, {1});
    ASSERT_TRUE(byHand.result) << byHand.result.text().toStdString();
    for (const auto &step : byHand.applied)
        EXPECT_TRUE(step.lines.isEmpty());
}

// A table that refuses its column is told in the driver's words and its step
// is not applied: rolled back, not recorded, the user told what happened and
// what to do. The next start, the sows' lines no view, applies it and the
// later steps.
TEST_P(SvinjeSchemaSteps, AStepWithARefusedTableIsNotRecordedAndRunsAtTheNextStart)
{
    if (!isPostgres())
        GTEST_SKIP() << "the embedded engine takes a view for no table, so it refuses no column there";
    createOld(svinje::SVINJE::def(), {QStringLiteral("DATUMSMOTRE"), QStringLiteral("SMOTRAREDBR")});
    // The sows' lines as a view: no column can be added to it.
    data::Connection &conn = session->connection();
    const data::TableDef &sows = svinje::KZSTA_K::def();
    const data::TableDef &pigs = svinje::SVINJE::def();
    ASSERT_TRUE(conn.exec(QStringLiteral("CREATE VIEW %1 AS SELECT SH_VLASNIKA FROM %2")
                              .arg(conn.tableName(QString::fromUtf8(sows.connection), QString::fromUtf8(sows.sqlName)),
                                   conn.tableName(QString::fromUtf8(pigs.connection), QString::fromUtf8(pigs.sqlName)))));

    const data::SchemaUpgrade::Outcome out = common::upgradeSchema(svinje::schemaSteps(), *session);
    ASSERT_FALSE(out.result);
    EXPECT_TRUE(out.applied.isEmpty());
    const int failed = out.failedStep;
    EXPECT_GT(failed, 0);
    ASSERT_EQ(out.failedLines.size(), 1);
    EXPECT_FALSE(out.failedLines.first().contains(QStringLiteral("Konverzija")));   // the driver's words
    const QString told = common::upgradeFailureText(out);
    EXPECT_TRUE(told.contains(QStringLiteral("nije primenjen: baza nije dodala nove kolone tabeli %1.")
                                  .arg(QString::fromUtf8(sows.sqlName))))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("Korak se primenjuje ponovo pri sledećem pokretanju programa.")))
        << told.toStdString();
    EXPECT_FALSE(columnsOf(sows).contains(QLatin1String("pedigre")));
    int recorded = -1;
    ASSERT_TRUE(svinje::schemaUpgrade().recordedVersion(*session, &recorded));
    EXPECT_EQ(recorded, failed - 1);

    ASSERT_TRUE(conn.exec(QStringLiteral("DROP VIEW %1")
                              .arg(conn.tableName(QString::fromUtf8(sows.connection), QString::fromUtf8(sows.sqlName)))));
    const data::SchemaUpgrade::Outcome next = common::upgradeSchema(svinje::schemaSteps(), *session);
    ASSERT_TRUE(next.result) << next.result.text().toStdString();
    ASSERT_FALSE(next.applied.isEmpty());
    EXPECT_EQ(next.applied.first().number, failed);
    EXPECT_TRUE(columnsOf(pigs).contains(QLatin1String("smotraredbr")));
}

TEST_P(SvinjeSchemaSteps, TheRefreshGivesEachLineItsOwnersOrganisation)
{
    ASSERT_TRUE(datatest::insertRow<svinje::MESTA>(*session, [](svinje::MESTA &m) {
        m.SH_MESTA = QStringLiteral("12");
        m.SH_SLUZBE = 3;
    }));
    for (auto [owner, place] : {std::pair{"0001", "12"}, std::pair{"0002", ""}})
        ASSERT_TRUE(datatest::insertRow<svinje::VLASNICI>(*session, [&](svinje::VLASNICI &v) {
            v.SH_VLASNIKA = QString::fromLatin1(owner);
            v.SH_MESTA = QString::fromLatin1(place);
        }));
    for (const char *owner : {"0001", "0002", "0003"}) {
        ASSERT_TRUE(datatest::insertRow<svinje::KZSTA_K>(*session, [&](svinje::KZSTA_K &k) {
            k.SH_VLASNIKA = QString::fromLatin1(owner);
            k.TETOVIR = QStringLiteral("100");
            k.SH_SLUZBE = 9;
        }));
        ASSERT_TRUE(datatest::insertRow<svinje::KZSTA_N>(*session, [&](svinje::KZSTA_N &k) {
            k.SH_VLASNIKA = QString::fromLatin1(owner);
            k.TETOVIR = QStringLiteral("100");
            k.SH_SLUZBE = 9;
        }));
    }
    const data::Result r = data::Transaction::run(*session, [&] { return svinje::schemaSteps().refresh(*session); });
    ASSERT_TRUE(r) << r.text().toStdString();
    const QStringList expected{QStringLiteral("0001|3"), QStringLiteral("0002|9"), QStringLiteral("0003|9")};
    EXPECT_EQ(rows(QStringLiteral("SELECT SH_VLASNIKA, SH_SLUZBE FROM {KZSTA_K} ORDER BY SH_VLASNIKA")), expected);
    EXPECT_EQ(rows(QStringLiteral("SELECT SH_VLASNIKA, SH_SLUZBE FROM {KZSTA_N} ORDER BY SH_VLASNIKA")), expected);
}

// The item "Errorcode 47" (its OK accepts the operation, as its tip says)
// runs the refresh after the steps and leaves the version typed as the program's; a refresh that fails is reported (what
// happened and what to do, then the engine's words) and undone whole.
TEST_P(SvinjeSchemaSteps, TheConversionItemRefreshesInOneTransaction)
{
    ASSERT_TRUE(datatest::insertRow<svinje::MESTA>(*session, [](svinje::MESTA &m) {
        m.SH_MESTA = QStringLiteral("12");
        m.SH_SLUZBE = 3;
    }));
    ASSERT_TRUE(datatest::insertRow<svinje::VLASNICI>(*session, [](svinje::VLASNICI &v) {
        v.SH_VLASNIKA = QStringLiteral("0001");
        v.SH_MESTA = QStringLiteral("12");
    }));
    ASSERT_TRUE(datatest::insertRow<svinje::KZSTA_K>(*session, [](svinje::KZSTA_K &k) {
        k.SH_VLASNIKA = QStringLiteral("0001");
        k.TETOVIR = QStringLiteral("100");
    }));
    ConversionState conversion;
    ui::AppState &state = conversion.state;
    ui::MessageRecorder recorder;
    EXPECT_EQ(convert(svinje::schemaSteps(), QStringLiteral("2.1.28")), ui::ResponseCode::Completed);
    EXPECT_EQ(rows(QStringLiteral("SELECT SH_SLUZBE FROM {KZSTA_K}")), QStringList{QStringLiteral("3")});
    EXPECT_EQ(state.version(), QStringLiteral("2.1.28"));

    // A refresh whose second statement fails leaves the first undone too.
    exec(QStringLiteral("UPDATE {KZSTA_K} SET SH_SLUZBE = 9"));
    common::SchemaSteps failing = svinje::schemaSteps();
    const auto refresh = failing.refresh;
    failing.refresh = [refresh](data::Session &s) -> data::Result {
        if (data::Result r = refresh(s); !r)
            return r;
        return data::exec(s, QStringLiteral("UPDATE {KZSTA_K} SET NO_SUCH_COLUMN = 1"));
    };
    const qsizetype before = recorder.messages().size();
    EXPECT_EQ(convert(failing, QStringLiteral("2.1.28")), ui::ResponseCode::Completed);
    ASSERT_GT(recorder.messages().size(), before);
    const QString refused = recorder.messages().last().text;
    const QString worded = QString::fromUtf8("Posle konverzije nisu osveženi podaci izvedeni iz drugih tabela; ostali "
                                               "su kakvi su bili. Pokrenite \"Errorcode 47\" ponovo, a ako se poruka "
                                               "ponovi, javite se onome ko održava bazu podataka.\n");
    EXPECT_TRUE(refused.startsWith(worded)) << refused.toStdString();
    EXPECT_TRUE(refused.mid(worded.size()).contains(QStringLiteral("NO_SUCH_COLUMN"), Qt::CaseInsensitive))
        << "the engine's words after: " << refused.toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT SH_SLUZBE FROM {KZSTA_K}")), QStringList{QStringLiteral("9")});

    // The refresh's own failure (places without their codes) is told in the
    // user's words, what to do, then the engine's; the lines stay as they were.
    for (const char *sql : {"DROP TABLE {MESTA}", "CREATE TABLE {MESTA} (X INTEGER)"})
        exec(QString::fromLatin1(sql));
    const qsizetype shown = recorder.messages().size();
    EXPECT_EQ(convert(svinje::schemaSteps(), QStringLiteral("2.1.28")), ui::ResponseCode::Completed);
    ASSERT_GT(recorder.messages().size(), shown);
    const QString told = recorder.messages().last().text;
    EXPECT_TRUE(told.startsWith(QString::fromUtf8("Komisijskim zapisnicima nisu upisane regionalne organizacije "
                                                  "njihovih vlasnika; zapisnici su ostali kakvi su bili. Pokrenite "
                                                  "\"Errorcode 47\" ponovo")))
        << told.toStdString();
    EXPECT_GT(told.indexOf(u'\n'), 0) << "the engine's words on a line of their own: " << told.toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT SH_SLUZBE FROM {KZSTA_K}")), QStringList{QStringLiteral("9")});
}

// What "Errorcode 47" tells comes in plain boxes, under the program's caption
// with one OK: the line of a version's step that added its columns, and the
// notice for a version without a step of its own.
TEST_P(SvinjeSchemaSteps, TheConversionItemTellsInPlainBoxes)
{
    createOld(svinje::SVINJE::def(), {QStringLiteral("DATUMSMOTRE"), QStringLiteral("SMOTRAREDBR")});
    ConversionState conversion;
    ui::MessageRecorder recorder;
    const auto plain = [](const ui::MessageRequest &m) {
        EXPECT_EQ(m.caption, QString()) << m.text.toStdString();
        EXPECT_EQ(m.icon, ui::MessageIcon::None) << m.text.toStdString();
        EXPECT_EQ(m.buttons, QStringList{QStringLiteral("&OK")}) << m.text.toStdString();
    };
    EXPECT_EQ(convert(svinje::schemaSteps(), QStringLiteral("2.1.25")), ui::ResponseCode::Completed);
    ASSERT_EQ(recorder.messages().size(), 1);
    EXPECT_EQ(recorder.messages().first().text, QString::fromUtf8("SVINJE 1 od 1# Konverzija uspešno izvršena"));
    plain(recorder.messages().first());
    EXPECT_TRUE(columnsOf(svinje::SVINJE::def()).contains(QLatin1String("smotraredbr")));

    // The database holds every step now; another version's text finds nothing to do.
    ASSERT_TRUE(common::upgradeSchema(svinje::schemaSteps(), *session).result);
    EXPECT_EQ(convert(svinje::schemaSteps(), QStringLiteral("2.3.38")), ui::ResponseCode::Completed);
    ASSERT_EQ(recorder.messages().size(), 2);
    EXPECT_EQ(recorder.messages().last().text, QStringLiteral("Proverite da li koristite poslednju verziju programa"));
    plain(recorder.messages().last());
}

INSTANTIATE_TEST_SUITE_P(Engines, SvinjeSchemaSteps, HB_ENGINES);

} // namespace
