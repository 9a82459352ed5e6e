// The owner's two sheets on each engine: the work sheet's does (yearlings in,
// culled, male and show-excluded goats out, by tattoo, a handed query once)
// rendered whole, and the milking-control sheet's does with their lactation,
// last test day and last kidding, narrowed by a handed query, or no sheet at
// all when they do not read.

#include "sheetfixture.h"

#include "koze/pedigree-sheets/ownersheets.h"

#include "families/flock/milkrecording/seasoncontrolsheet.h"

#include "koze_dict/tables/KMLEKO.h"
#include "koze_dict/tables/KPROIZ.h"
#include "koze_dict/tables/PJAG.h"

#include "platform/report/recordprocessor.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/tests/support/checkedpages.h"
#include "platform/report/tests/support/reportgolden.h"
#include "platform/report/textrenderer.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/barcodeencoders.h"
#include "platform/core/clock.h"

#include <QtCore/QDateTime>
#include <QtCore/QScopeGuard>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>

using namespace Qt::StringLiterals;

namespace {

using namespace koze;

class OwnerSheetsTest : public kozetest::CertificateTest
{
protected:
    void SetUp() override
    {
        CertificateTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        state->setSetting(u"NAZIVFIRME"_s, u"Savez odgajivača koza"_s);
        animal("RS-3", "T-03", [](Ovce &o) { o.TETOVIR_O = u"T-BUCK"_s; });
        animal("RS-1", "T-01");
        animal("RS-Y", "T-02", [](Ovce &o) { o.SILJEZE = 1; });
        animal("RS-C", "T-04", [&](Ovce &o) { o.DATUMIZL = day(2024, 1, 1); });
        animal("RS-M", "T-05", [](Ovce &o) { o.POL = u"M"_s; });
        animal("RS-S", "T-06", [](Ovce &o) { o.IZBACISASMOTRE = 1; });
        animal("RS-O", "T-07", [](Ovce &o) { o.SH_VLASNIKA = u"0002"_s; });
    }
    QStringList ids(const QString &query)
    {
        QList<report::Row> rows;
        QString error;
        EXPECT_TRUE(workSheetRows(*session, query, &rows, &error)) << error.toStdString();
        QStringList out;
        for (const report::Row &r : rows)
            out << r.value(u"ACS"_s).toString();
        return out;
    }
};

TEST_P(OwnerSheetsTest, WorkSheetTakesTheOwnersDoesByTattoo)
{
    current("RS-1");
    EXPECT_EQ(ids(QString()), (QStringList{u"RS-1"_s, u"RS-Y"_s, u"RS-3"_s}));
    EXPECT_EQ(ids(u"OVC:SILJEZE = 0"_s), (QStringList{u"RS-1"_s, u"RS-3"_s}));
    QList<report::Row> rows;
    QString error;
    EXPECT_FALSE(workSheetRows(*session, u"OVC:NEMA = 1"_s, &rows, &error));
    EXPECT_FALSE(error.isEmpty());

    ASSERT_TRUE(workSheetRows(*session, QString(), &rows));
    const report::ReportDefinition def = workSheetDefinition(*session);
    report::MemoryRowSource source(rows);
    report::RecordProcessor processor(source);
    report::ReportController controller(def, processor);
    // The grid's headings over their columns: the sire's tattoo under "OTAC", "LOKALNI" over "BROJ" in one column
    // left for the hand, each group's heading over its own columns only.
    report::testing::CheckedPages text;
    controller.setFixedOutput(&text);
    controller.setCountsAsRunning(false);
    report::ReportRequest request;
    controller.run(request);
    EXPECT_TRUE(text.faults.isEmpty()) << text.faults.join(u'\n').toStdString();
    report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/worksheet.txt"));
}

// The progress window's step text follows the goat each sheet is at: the
// work sheet's tattoo, the control sheet's identification number.
TEST_P(OwnerSheetsTest, BothSheetsShowTheGoatTheyAreAtInTheProgressWindow)
{
    struct Steps : report::ProgressSink
    {
        void setRange(qint64) override {}
        void setValue(qint64) override {}
        void setText(const QString &text) override { texts.append(text); }
        bool cancelRequested() const override { return false; }
        QStringList texts;
    };
    current("RS-1");
    QList<report::Row> rows;
    ASSERT_TRUE(workSheetRows(*session, QString(), &rows));
    QStringList tattoos;
    for (const report::Row &row : rows)
        tattoos.append(row.value(u"TETOVIR"_s).toString());
    ASSERT_EQ(tattoos.size(), 3);
    const report::ReportDefinition def = workSheetDefinition(*session);
    report::MemoryRowSource source(rows);
    report::RecordProcessor processor(source);
    report::ReportController controller(def, processor);
    showWorkSheetSteps(controller);
    Steps work;
    controller.setProgress(&work);
    report::TextRenderer text;
    controller.setFixedOutput(&text);
    controller.setCountsAsRunning(false);
    report::ReportRequest request;
    ASSERT_EQ(controller.run(request), report::ReportOutcome::Completed);
    work.texts.removeAll(QString());
    EXPECT_EQ(work.texts, tattoos);

    QList<flock::SeasonControlAnimal> animals;
    ASSERT_TRUE(controlSheetAnimals(*session, QString(), &animals));
    QStringList ids;
    for (const flock::SeasonControlAnimal &a : animals)
        ids.append(a.id);
    ASSERT_FALSE(ids.isEmpty());
    const auto sheet = controlSheet(*session, animals);
    Steps control;
    sheet->controller().setProgress(&control);
    report::TextRenderer controlText;
    ASSERT_EQ(sheet->runTo(controlText), report::ReportOutcome::Completed);
    control.texts.removeAll(QString());
    EXPECT_EQ(control.texts, ids);
}

TEST_P(OwnerSheetsTest, ControlSheetTakesEveryBreedsDoesInMilk)
{
    lactation("RS-1", 2023, 1, 300, 10, 9);
    lactation("RS-1", 2024, 2, 0, 0, 0);
    datatest::insertRow<KMLEKO>(*session, [&](KMLEKO &k) {
        k.ID = u"RS-1"_s;
        k.GODINA = 2024;
        k.DATUM = day(2024, 5, 2);
        k.JV = u"Jutro"_s;
        k.JUTRO = 1.25;
        k.VECE = 0.75;
    });
    birth([&](PJAG &p) {
        p.IDM = u"RS-1"_s;
        p.DATUM = day(2024, 2, 20);
    });
    QList<flock::SeasonControlAnimal> animals;
    ASSERT_TRUE(flock::readSeasonControlAnimals(*session, {u"Ovce"_s, QString(), u"KPROIZ"_s, u"KMLEKO"_s, u"PJAG"_s, 0},
                                                 u"0001"_s, &animals));
    ASSERT_EQ(animals.size(), 2);   // the yearling, the culled, the male and the show-excluded goats left out
    EXPECT_EQ(animals[0].id, u"RS-1"_s);
    EXPECT_EQ(animals[0].lactation, 2);
    EXPECT_EQ(animals[0].year, 2024);
    EXPECT_TRUE(animals[0].morning);
    EXPECT_DOUBLE_EQ(animals[0].lastMilk, 1.25);
    EXPECT_EQ(animals[0].lastBirth, day(2024, 2, 20));
    EXPECT_EQ(animals[1].id, u"RS-3"_s);
    EXPECT_FALSE(animals[1].tested);
}

// The query the owners' list hands over narrows the milking-control sheet as
// it narrows the work sheet; one it cannot read prints nothing.
TEST_P(OwnerSheetsTest, ControlSheetTakesTheHandedQuery)
{
    current("RS-1");
    QList<flock::SeasonControlAnimal> animals;
    QString error;
    const auto ids = [&] {
        QStringList out;
        for (const flock::SeasonControlAnimal &a : animals)
            out << a.id;
        return out;
    };
    ASSERT_TRUE(controlSheetAnimals(*session, QString(), &animals, &error)) << error.toStdString();
    EXPECT_EQ(ids(), (QStringList{u"RS-1"_s, u"RS-3"_s}));
    ASSERT_TRUE(controlSheetAnimals(*session, u"OVC:TETOVIR_O = 'T-BUCK'"_s, &animals, &error)) << error.toStdString();
    EXPECT_EQ(ids(), (QStringList{u"RS-3"_s}));
    EXPECT_FALSE(controlSheetAnimals(*session, u"OVC:NEMA = 1"_s, &animals, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(animals.isEmpty());
}

// The milking-control sheet rendered whole: Koze's title and kidding label,
// the owner's header and pooled sample, a doe in her closed second lactation
// with her last test day (the morning's) and kidding, and one with none.
TEST_P(OwnerSheetsTest, ControlSheetRendersTheOwnersDoesWhole)
{
    core::FixedClock clock(QDateTime(QDate(2024, 6, 1), QTime(10, 0)));
    core::Clock::setCurrent(&clock);
    const auto restore = qScopeGuard([] { core::Clock::setCurrent(nullptr); });
    reportui::installBarcodeEncoders();
    for (const auto &[year, number, start, status] :
         {std::tuple{2023, 1, day(2023, 2, 1), "Z"}, std::tuple{2024, 2, day(2024, 6, 1) - 300, "Z"}})
        datatest::insertRow<KPROIZ>(*session, [&](KPROIZ &k) {
            k.ID = u"RS-1"_s;
            k.GODINA = qint16(year);
            k.RBLAKT = qint16(number);
            k.DATUM = start;
            k.STATUSL = QString::fromLatin1(status);
        });
    for (const auto &[code, on, milking] :
         {std::tuple{"B-2", day(2024, 4, 2), "Vece"}, std::tuple{"B-1", day(2024, 5, 2), "Jutro"}})
        datatest::insertRow<KMLEKO>(*session, [&](KMLEKO &k) {
            k.BCODE = QString::fromLatin1(code);
            k.ID = u"RS-1"_s;
            k.GODINA = 2024;
            k.DATUM = on;
            k.JV = QString::fromLatin1(milking);
            k.JUTRO = 1.25;
            k.VECE = 0.75;
        });
    birth([&](PJAG &p) {
        p.IDM = u"RS-1"_s;
        p.DATUM = day(2024, 2, 20);
    });
    current("RS-1");
    VLASNICI &v = session->record<VLASNICI>();
    v.ADRESA = u"Kralja Petra 12"_s;
    v.TELEFON1 = u"032/123-456"_s;
    v.TELEFON2 = u"064/765-432"_s;
    v.SHKVIRN = 4711;
    QList<flock::SeasonControlAnimal> animals;
    ASSERT_TRUE(controlSheetAnimals(*session, QString(), &animals));
    const auto sheet = controlSheet(*session, animals);
    report::TextRenderer text;
    ASSERT_EQ(sheet->runTo(text), report::ReportOutcome::Completed);
    report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/controlsheet.txt"));
    EXPECT_TRUE(text.text().contains(u"DANA: | 300"_s)) << text.text().toStdString();
}

// Both sheets' heads print the organisation's name in 45 characters (the settings keep 64).
TEST_P(OwnerSheetsTest, BothSheetsHeadsPrintTheOrganisationsNameIn45Characters)
{
    reportui::installBarcodeEncoders();
    state->setSetting(u"NAZIVFIRME"_s, u"Savez udruženja odgajivača koza i ovaca Republike Srbije, Beograd"_s);
    current("RS-1");
    const auto expectCut = [](const report::testing::CheckedPages &pages) {
        EXPECT_TRUE(pages.faults.isEmpty()) << pages.faults.join(u'\n').toStdString();
        EXPECT_EQ(pages.text().section(u'\n', 2, 2), u"  10.0 | Savez udruženja odgajivača koza i ovaca Repub"_s);
    };
    QList<flock::SeasonControlAnimal> animals;
    ASSERT_TRUE(controlSheetAnimals(*session, QString(), &animals));
    const auto sheet = controlSheet(*session, animals);
    report::testing::CheckedPages control;
    ASSERT_EQ(sheet->runTo(control), report::ReportOutcome::Completed);
    expectCut(control);

    QList<report::Row> rows;
    ASSERT_TRUE(workSheetRows(*session, QString(), &rows));
    const report::ReportDefinition def = workSheetDefinition(*session);
    report::MemoryRowSource source(rows);
    report::RecordProcessor processor(source);
    report::ReportController controller(def, processor);
    report::testing::CheckedPages work;
    controller.setFixedOutput(&work);
    controller.setCountsAsRunning(false);
    report::ReportRequest request;
    ASSERT_EQ(controller.run(request), report::ReportOutcome::Completed);
    expectCut(work);
}

// The goats, their lactations, test days or kiddings that cannot be read (a
// lost or damaged table) print no sheet that would pass for the whole one:
// the owners' list's "KONTROLA MUŽE" and "&RADNI LIST" tell it in Serbian,
// what to do and the engine's words after, and answer cancelled.
TEST_P(OwnerSheetsTest, ASheetWhoseGoatsDoNotReadIsToldAndNotPrinted)
{
    lactation("RS-1", 2024, 1, 300, 10, 9);
    current("RS-1");
    ui::ProcedureRegistry registry;
    registerOwnerSheets(registry);
    ui::ProcedureCall call;
    call.session = std::shared_ptr<data::Session>(session.get(), [](data::Session *) {});
    const auto away = [&](const data::TableDef &def, bool gone) {
        ASSERT_TRUE(session->access(def).open());
        const QString table = session->access(def).sqlName();
        const QString schema = table.contains(u'.') ? table.section(u'.', 0, 0) + u'.' : QString();
        const QString aside = u"HB_AWAY_"_s + QString::fromLatin1(def.label);
        data::Statement st(*session, u"ALTER TABLE %1 RENAME TO %2"_s.arg(gone ? table : schema + aside,
                                                                          gone ? aside : table.section(u'.', -1)));
        const data::Result r = st.exec();
        ASSERT_TRUE(r) << r.text().toStdString();
    };
    // A report that went on to its output would ask for it: the choice is
    // noted and cancelled, so that the sheet is not printed either way.
    QStringList asked;
    QTimer cancel;
    QObject::connect(&cancel, &QTimer::timeout, [&] {
        if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            asked << d->windowTitle();
            d->reject();
        }
    });
    cancel.start(20);
    for (const data::TableDef *table : {&Ovce::def(), &KPROIZ::def(), &KMLEKO::def(), &PJAG::def()}) {
        SCOPED_TRACE(table->label);
        messages.reset();   // the one recording goes before the next begins
        messages = std::make_unique<ui::MessageRecorder>(1);
        away(*table, true);
        const ui::ResponseCode answered = registry.call(u"IspisRLKoze"_s, ui::RequestCode::None, call, nullptr);
        away(*table, false);
        EXPECT_EQ(answered, ui::ResponseCode::Cancelled);
        ASSERT_EQ(messages->messages().size(), 1);
        const ui::MessageRequest &told = messages->messages().first();
        EXPECT_TRUE(told.text.startsWith(u"Kontrolni list nije odštampan: grla vlasnika, njihove laktacije, kontrole "
                                         "ili jarenja nisu pročitani. Pokušajte ponovo; ako se greška ponovi, javite "
                                         "je podršci.\n"_s))
            << told.text.toStdString();
        EXPECT_FALSE(told.text.section(u'\n', 1).trimmed().isEmpty()) << "the engine's words follow";
        EXPECT_EQ(told.caption, u"KONTROLA MUŽE"_s);
    }
    // The work sheet ("&RADNI LIST") of an owner whose goats do not read.
    messages.reset();
    messages = std::make_unique<ui::MessageRecorder>(1);
    away(Ovce::def(), true);
    const ui::ResponseCode worksheet = registry.call(u"IspisRLKoze2"_s, ui::RequestCode::None, call, nullptr);
    away(Ovce::def(), false);
    EXPECT_EQ(worksheet, ui::ResponseCode::Cancelled);
    ASSERT_EQ(messages->messages().size(), 1);
    EXPECT_TRUE(messages->messages().first().text.startsWith(
        u"Radni list nije odštampan: koze vlasnika nisu pročitane. Pokušajte ponovo; ako se greška ponovi, javite je "
        "podršci.\n"_s))
        << messages->messages().first().text.toStdString();
    EXPECT_FALSE(messages->messages().first().text.section(u'\n', 1).trimmed().isEmpty()) << "the engine's words follow";
    EXPECT_EQ(messages->messages().first().caption, u"RADNI LIST"_s);
    cancel.stop();
    EXPECT_EQ(asked, QStringList()) << "no output is asked for";
    QList<flock::SeasonControlAnimal> animals;
    EXPECT_TRUE(flock::readSeasonControlAnimals(*session, {u"Ovce"_s, QString(), u"KPROIZ"_s, u"KMLEKO"_s, u"PJAG"_s, 0},
                                                u"0001"_s, &animals));
    EXPECT_EQ(animals.size(), 2);
}

INSTANTIATE_TEST_SUITE_P(Engines, OwnerSheetsTest, HB_ENGINES);

} // namespace
