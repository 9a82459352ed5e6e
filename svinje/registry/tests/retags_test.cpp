// Re-tagged pigs on every engine: a pig re-tagged through the form gets its
// new identifier together with the re-tag's row, its show grades follow it
// and its litters keep their rows; an unknown old identifier (also a saved
// row opened again) is refused with nothing written, one in small letters
// finds its pig as the key does; a new identifier that
// another re-tag holds rolls the pig back; the period's print and the export
// file compared whole with the checked-in ones; the print given up at its
// order or its period asks nothing more.

#include "pigfixture.h"

#include "svinje/registry/retags.h"

#include "svinje_dict/tables/OCENES.h"
#include "svinje_dict/tables/REMARK.h"

#include "platform/core/clock.h"
#include "platform/core/codepage.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/core/dataroot.h"
#include "platform/ui/appstate.h"
#include "platform/ui/processwindow.h"
#include "reportgolden.h"

#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>

using namespace Qt::StringLiterals;
using namespace svinje_registry_test;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

using namespace svinje;
using RF = REMARK::Field;

class SvinjeRetags : public PigFixture
{
protected:
    ResponseCode retag(RequestCode request, const QString &oldId, const QString &newId, qint32 day)
    {
        windows->record<REMARK>() = REMARK();
        if (request == RequestCode::Change) {
            windows->record<REMARK>().ID_STARI = oldId;
            EXPECT_TRUE(windows->access<REMARK>().open() && windows->access<REMARK>().fetch(REMARK::Key::PO_STAROM));
        }
        return callWindow(u"UpdateREMARK"_s, request, [&](ui::WindowController &w) {
            ui::FormWindow &form = asForm(w);
            if (request == RequestCode::Insert) {
                EXPECT_TRUE(enter(form, RF::ID_STARI, oldId));
                EXPECT_TRUE(enter(form, RF::ID_NOVI, newId));
                form.record<REMARK>().DATUM = day;
                form.refresh();
            }
            if (!form.pressOk())
                form.pressCancel();
        });
    }

    QStringList ids() { return rows(u"SELECT ID FROM {SVINJE} WHERE TETOVIR IN ('101', '102') ORDER BY TETOVIR"_s); }
};

TEST_P(SvinjeRetags, PigTakesItsNewIdentifierWithTheRetagAndItsGrades)
{
    ASSERT_TRUE(datatest::insertRow<OCENES>(*session, [](OCENES &o) { o.ID = u"RS7001"_s; o.GOD = 2025; }));
    EXPECT_EQ(retag(RequestCode::Insert, u"RS7001"_s, u"RS9001"_s, core::dayNumber(2025, 6, 1)), ResponseCode::Completed);
    EXPECT_EQ(ids(), (QStringList{u"RS9001"_s, u"RS7002"_s}));
    EXPECT_EQ(rows(u"SELECT ID_STARI || '/' || ID_NOVI || '/' || DATUM FROM {REMARK}"_s),
              QStringList{u"RS7001/RS9001/%1"_s.arg(core::dayNumber(2025, 6, 1))});
    EXPECT_EQ(rows(u"SELECT ID FROM {OCENES}"_s), QStringList{u"RS9001"_s});
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {SPRAS} WHERE TETOVIRM = '101'"_s), QStringList{u"2"_s});

    // The saved row opened again: its old identifier is gone, so nothing changes.
    EXPECT_EQ(retag(RequestCode::Change, u"RS7001"_s, QString(), 0), ResponseCode::Cancelled);
    EXPECT_EQ(shown(), QStringList{u": Nepostojeci stari ID broj !"_s});
    EXPECT_EQ(ids(), (QStringList{u"RS9001"_s, u"RS7002"_s}));
}

// The old identifier is read by the register's key, which compares without
// regard to letter case: typed in small letters it finds its pig.
TEST_P(SvinjeRetags, OldIdentifierInSmallLettersFindsItsPig)
{
    EXPECT_EQ(retag(RequestCode::Insert, u"rs7001"_s, u"RS9001"_s, 5), ResponseCode::Completed) << shown().join(u" | "_s).toStdString();
    EXPECT_EQ(ids(), (QStringList{u"RS9001"_s, u"RS7002"_s}));
    EXPECT_EQ(count("REMARK"), 1);
}

TEST_P(SvinjeRetags, UnknownOldIdentifierWritesNothing)
{
    EXPECT_EQ(retag(RequestCode::Insert, u"RS0000"_s, u"RS9000"_s, 5), ResponseCode::Cancelled);
    EXPECT_EQ(shown(), QStringList{u": Nepostojeci stari ID broj !"_s});
    EXPECT_EQ(count("REMARK"), 0);
}

TEST_P(SvinjeRetags, NewIdentifierHeldByAnotherRetagRollsThePigBack)
{
    ASSERT_TRUE(datatest::insertRow<REMARK>(*session, [](REMARK &r) { r.ID_STARI = u"RS1"_s; r.ID_NOVI = u"RS9002"_s; }));
    EXPECT_EQ(retag(RequestCode::Insert, u"RS7002"_s, u"RS9002"_s, 5), ResponseCode::Cancelled);
    EXPECT_EQ(ids(), (QStringList{u"RS7001"_s, u"RS7002"_s}));
    EXPECT_EQ(count("REMARK"), 1);
    EXPECT_EQ(shown().size(), 1);
}

// A new identifier another pig carries is refused by the register's unique
// key in the platform's words; a failure of the engine, while the pig is
// looked for or written, in Serbian with what to do and the engine's words:
// never as an unknown old identifier, and nothing is written either way.
TEST_P(SvinjeRetags, RefusalsAndFailuresAreToldAsWhatTheyAre)
{
    EXPECT_EQ(retag(RequestCode::Insert, u"RS7001"_s, u"RS7002"_s, 5), ResponseCode::Cancelled);
    EXPECT_EQ(shown(), QStringList{u"Duplicate Key Error: Adding this record creates a duplicate entry for the key: "
                                   u"SVI:PO_ID"_s});

    refuseStatements(u"SVINJE"_s, u"UPDATE"_s);
    EXPECT_EQ(retag(RequestCode::Insert, u"RS7001"_s, u"RS9001"_s, 5), ResponseCode::Cancelled);
    allowStatements(u"SVINJE"_s);
    for (const char *sql : {"DROP TABLE {SVINJE}", "CREATE TABLE {SVINJE} (X INTEGER)"})
        exec(QString::fromLatin1(sql));
    EXPECT_EQ(retag(RequestCode::Insert, u"RS7001"_s, u"RS9001"_s, 5), ResponseCode::Cancelled);
    const QStringList told = shown().mid(1);
    ASSERT_EQ(told.size(), 2) << told.join(u" | "_s).toStdString();
    for (const QString &t : told)
        EXPECT_TRUE(t.startsWith(u": Grlo nije remarkirano, ništa nije upisano. Proverite vezu sa bazom i pritisnite "
                                 u"OK ponovo.\n"_s) && t.size() > 100)
            << t.toStdString();
    EXPECT_EQ(count("REMARK"), 0);
}

TEST_P(SvinjeRetags, PeriodsPrintAndExportFile)
{
    exec(u"UPDATE {VLASNICI} SET SIFRA = 'P&M' WHERE SH_VLASNIKA = '0001'"_s);
    exec(u"UPDATE {SVINJE} SET ID = 'RS9001' WHERE TETOVIR = '101'"_s);
    exec(u"UPDATE {SVINJE} SET ID = 'RS9002' WHERE TETOVIR = '102'"_s);
    const struct { const char *oldId, *newId; qint32 day; } retags[] = {
        {"RS7002", "RS9002", core::dayNumber(2025, 1, 1)},
        {"RS7001", "RS9001", core::dayNumber(2025, 12, 31)},
        {"RS7003", "RS9003", core::dayNumber(2026, 1, 1)},   // past the period
        {"RS6000", "RS8000", core::dayNumber(2025, 3, 3)},   // no pig carries the new one
    };
    for (const auto &r : retags)
        ASSERT_TRUE(datatest::insertRow<REMARK>(*session, [&](REMARK &row) {
            row.ID_STARI = QString::fromLatin1(r.oldId);
            row.ID_NOVI = QString::fromLatin1(r.newId);
            row.DATUM = r.day;
        }));
    ui::Period year;
    year.from = core::dayNumber(2025, 1, 1);
    year.to = core::dayNumber(2025, 12, 31);
    const QByteArray xml = retaggedXml(*windows, year).bytes;
    QFile expected(QStringLiteral(HERDBOOK_TEST_DATA "/remarkirana_grla.XML"));
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    EXPECT_EQ(xml, expected.readAll());
    // A re-tag without a date inside the period is exported with an empty date element.
    exec(u"UPDATE {REMARK} SET DATUM = 0 WHERE ID_STARI = 'RS6000'"_s);
    ui::Period open = year;
    open.from = 0;
    EXPECT_TRUE(retaggedXml(*windows, open).bytes.contains("  <datum_remarkiranja/>\r\n"));

    state->setSetting(u"MESTO"_s, u"Požarevac"_s);
    core::FixedClock clock(QDateTime(QDate(2026, 2, 2), QTime(8, 15)));
    core::Clock::setCurrent(&clock);
    const std::unique_ptr<report::ViewReport> print = retaggedPrint(*windows, u"PO NOVOM ID"_s, year, u"REM:ID_NOVI <> 'RS8000'"_s);
    report::TextRenderer text;
    const report::ReportOutcome outcome = print->runTo(text, print->request());
    core::Clock::setCurrent(nullptr);
    ASSERT_EQ(outcome, report::ReportOutcome::Completed) << print->controller().errorString().toStdString();
    report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/remarkirana.txt"));
}

INSTANTIATE_TEST_SUITE_P(Engines, SvinjeRetags, HB_ENGINES);

// The print as the list's "&ISPIS" runs it: the order is asked first, then
// the period (given up here); either given up, nothing more is asked and
// nothing prints.
class SvinjeRetagPrint : public SvinjeRetags
{
protected:
    void registerProcedures(ui::ProcedureRegistry &r) override
    {
        SvinjeRetags::registerProcedures(r);
        r.add(u"OdrediPeriod"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
              [this](const ui::ProcedureCall &) {
                  ++periodAsked;
                  return ResponseCode::Cancelled;
              });
    }

    int periodAsked = 0;
};

TEST_P(SvinjeRetagPrint, GivenUpAtTheOrderOrThePeriodPrintsNothing)
{
    for (const bool orderChosen : {false, true}) {
        SCOPED_TRACE(orderChosen ? "the period given up" : "the order given up");
        periodAsked = 0;
        // Every dialog that comes up is noted and answered: the order's as
        // the case asks, any other (the output's) given up.
        QStringList dialogs;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                auto *dialog = qobject_cast<QDialog *>(top);
                if (!dialog || !dialog->isVisible())
                    continue;
                dialogs << dialog->windowTitle();
                if (dialog->objectName() == u"selectOrder"_s && orderChosen)
                    dialog->accept();
                else
                    dialog->reject();
            }
        });
        answer.start(10);
        EXPECT_EQ(callWindow(u"IspisRemark"_s, RequestCode::None), ResponseCode::Cancelled);
        answer.stop();
        EXPECT_EQ(dialogs, QStringList{u"Select the Order"_s});
        EXPECT_EQ(periodAsked, orderChosen ? 1 : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, SvinjeRetagPrint, HB_ENGINES);

// The export run as the list's "&XML" runs it, on the period the dialog leaves (the year 2025).
class SvinjeRetagExport : public SvinjeRetags
{
protected:
    void registerProcedures(ui::ProcedureRegistry &r) override
    {
        SvinjeRetags::registerProcedures(r);
        r.add(u"OdrediPeriod"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
              [](const ui::ProcedureCall &) {
                  ui::Period p = ui::AppState::instance().period();
                  p.from = core::dayNumber(2025, 1, 1);
                  p.to = core::dayNumber(2025, 12, 31);
                  ui::AppState::instance().setPeriod(p);
                  return ResponseCode::Completed;
              });
    }
};

// Each progress window as it closed: its title, its percentage and how many steps it took.
class ProgressAtClose : public QObject
{
public:
    ProgressAtClose() { qApp->installEventFilter(this); }
    ~ProgressAtClose() override { qApp->removeEventFilter(this); }
    QStringList closed;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Hide)
            if (auto *w = qobject_cast<ui::ProcessWindow *>(object))
                closed << u"%1|%2|%3"_s.arg(w->windowTitle(), w->percentText()).arg(w->progress());
        return false;
    }
};

// "IZVOZ u XML" shows one bar over all the re-tags, advanced by each one read,
// those outside the period too, while only the period's go into the file.
TEST_P(SvinjeRetagExport, TheWindowsBarCountsEveryRetagRead)
{
    const struct { const char *oldId, *newId; qint32 day; } retags[] = {
        {"RS7001", "RS9001", core::dayNumber(2025, 6, 1)},
        {"RS7002", "RS9002", core::dayNumber(2024, 12, 31)},   // before the period
        {"RS7003", "RS9003", core::dayNumber(2025, 12, 31)},
    };
    for (const auto &r : retags)
        ASSERT_TRUE(datatest::insertRow<REMARK>(*session, [&](REMARK &row) {
            row.ID_STARI = QString::fromLatin1(r.oldId);
            row.ID_NOVI = QString::fromLatin1(r.newId);
            row.DATUM = r.day;
        }));
    ProgressAtClose progress;
    EXPECT_EQ(callWindow(u"RemarkiranaGrla2XML"_s, RequestCode::None), ResponseCode::Completed);
    EXPECT_EQ(progress.closed, QStringList{u"IZVOZ u XML|100% Completed|3"_s});
    QFile written(core::DataRoot::resolve(kRetaggedXmlPath));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray xml = written.readAll();
    EXPECT_EQ(xml.count(" <remarkirano "), 2);
    EXPECT_FALSE(xml.contains("RS7002"));
}

INSTANTIATE_TEST_SUITE_P(Engines, SvinjeRetagExport, HB_ENGINES);

} // namespace
