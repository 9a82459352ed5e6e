#include "platform/report/viewrowsource.h"

#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/report/recordprocessor.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"
#include "readcut.h"
#include "reporttestsupport.h"
#include "reporttest_dict/dictionary.h"
#include "reporttest_dict/tables/MESTA.h"
#include "reporttest_dict/tables/SLUZBE.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace reporttest;
using namespace report;

namespace {

// A places list read from the embedded database through a view joined to the
// regional offices, in pages smaller than the list.
class ViewRowSourceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settings = data::ConnectionSettings::fromServerEntry(QStringLiteral("local"));
        settings.setOrganisation(1);
        settings.dataFolder = folder.path();
        session = std::make_unique<data::Session>(reporttest::dictionary(), settings);
        ASSERT_TRUE(session->connect());
        auto &s = session->access<SLUZBE>();
        ASSERT_TRUE(s.open());
        for (int i = 1; i <= 2; ++i) {
            session->record<SLUZBE>().SH_SLUZBE = qint16(i);
            session->record<SLUZBE>().NAZIV1 = i == 1 ? QStringLiteral("PSS Šabac") : QStringLiteral("ПСС Лозница");
            ASSERT_TRUE(s.insert());
        }
        auto &m = session->access<MESTA>();
        ASSERT_TRUE(m.open());
        const QStringList names = {QStringLiteral("Bogatić"), QStringLiteral("Глушци"), QStringLiteral("Žabar"),
                                   QStringLiteral("Čokešina"), QStringLiteral("Đurići")};
        for (int i = 0; i < 25; ++i) {
            m.clearBuffer();
            session->record<MESTA>().SH_MESTA = QStringLiteral("%1").arg(i + 1, 5, 10, QLatin1Char('0'));
            session->record<MESTA>().NAZIV = names.at(i % 5) + QStringLiteral(" %1").arg(i / 5 + 1);
            session->record<MESTA>().SH_SLUZBE = qint16(i % 2 + 1);
            ASSERT_TRUE(m.insert());
        }
    }

    data::ConnectionSettings settings;
    QTemporaryDir folder;
    std::unique_ptr<data::Session> session;
};

TEST_F(ViewRowSourceTest, ReadsJoinedRowsInPagesWithTheListFilterNarrowingTheReportsOwn)
{
    data::View view(*session, MESTA::def());
    view.join(SLUZBE::def(), data::View::Join::LeftOuter, {{MESTA::Field::SH_SLUZBE, SLUZBE::Field::SH_SLUZBE}});
    view.orderByKey(MESTA::Key::Po_Sluzbi);
    ViewRowSource source(view, {&MESTA::def(), &SLUZBE::def()}, 4);
    // The report's own range: the first twenty places.
    source.setBaseFilter(data::Condition::compare(0, MESTA::Field::SH_MESTA, data::Condition::Op::LessOrEqual, QStringLiteral("00020")));
    // A stand-in for the filter language: "SLUZBA n".
    source.setFilterTranslator([](const QString &text, QString *error) -> std::optional<data::Condition> {
        if (!text.startsWith(QStringLiteral("SLUZBA "))) {
            *error = QStringLiteral("Unknown filter");
            return std::nullopt;
        }
        return data::Condition::compare(0, MESTA::Field::SH_SLUZBE, data::Condition::Op::Equal, text.mid(7).toInt());
    });

    ReportDefinition def(QStringLiteral("IspisMesta"));
    def.page.size = QPageSize::A6;
    def.addGroup({.name = QStringLiteral("sluzba"), .fields = {QStringLiteral("SH_SLUZBE")}});
    def.addBand(Band::groupHeader(QStringLiteral("sluzba"), 6)).add(Item::field(0, 0, QStringLiteral("SLU:NAZIV1"))).add(Item::field(60, 0, QStringLiteral("MES:SH_SLUZBE"), QStringLiteral("@n02")));
    def.addBand(Band::detail(5)).add(Item::field(0, 0, QStringLiteral("SH_MESTA"))).add(Item::field(15, 0, QStringLiteral("NAZIV")));
    def.addBand(Band::groupFooter(QStringLiteral("sluzba"), 6)).add(Item::total(0, 0, TotalKind::Count, {}, QStringLiteral("@n3")));

    RecordProcessor processor(source);
    ReportController controller(def, processor);
    TextRenderer text;
    controller.setFixedOutput(&text);
    ReportRequest request{QStringLiteral("SLUZBA 2"), 1};
    ASSERT_EQ(controller.run(request), ReportOutcome::Completed) << controller.errorString().toStdString();
    EXPECT_TRUE(request.pendingFilter.isEmpty());
    EXPECT_EQ(controller.rowsRead(), 10);
    EXPECT_EQ(text.text(), QStringLiteral("report IspisMesta, sheet 105.0 x 148.0 mm\n"
                                          "=== page 1, number 1 ===\n"
                                          "  10.0 | ПСС Лозница | 02\n"
                                          "  16.0 | 00002 | Глушци 1\n"
                                          "  21.0 | 00004 | Čokešina 1\n"
                                          "  26.0 | 00006 | Bogatić 2\n"
                                          "  31.0 | 00008 | Žabar 2\n"
                                          "  36.0 | 00010 | Đurići 2\n"
                                          "  41.0 | 00012 | Глушци 3\n"
                                          "  46.0 | 00014 | Čokešina 3\n"
                                          "  51.0 | 00016 | Bogatić 4\n"
                                          "  56.0 | 00018 | Žabar 4\n"
                                          "  61.0 | 00020 | Đurići 4\n"
                                          "  66.0 | 10\n"));

    // Another filter narrows the same range; a text the translator refuses is reported.
    QString error;
    ASSERT_TRUE(source.open(&error));
    ASSERT_TRUE(source.applyFilter(QStringLiteral("SLUZBA 1"), &error));
    EXPECT_EQ(source.count(), 10);
    EXPECT_FALSE(source.applyFilter(QStringLiteral("nonsense"), &error));
    EXPECT_EQ(error, QStringLiteral("Unknown filter"));

    // Without a filter language no query is taken, and the user is told why.
    source.setFilterTranslator({});
    EXPECT_FALSE(source.applyFilter(QStringLiteral("SLUZBA 1"), &error));
    EXPECT_EQ(error, QStringLiteral("Za ovaj izveštaj nije ugrađen jezik upita, pa se upit ne može primeniti."));
}

// A row read from the view names each value twice (with its table's prefix,
// and plainly for the first table that has the field) without regard to case;
// a value set afterwards replaces that name's value alone.
TEST_F(ViewRowSourceTest, RowsNameEveryColumnAndTakeValuesSetOnTop)
{
    data::View view(*session, MESTA::def());
    view.join(SLUZBE::def(), data::View::Join::LeftOuter, {{MESTA::Field::SH_SLUZBE, SLUZBE::Field::SH_SLUZBE}});
    view.orderByKey(MESTA::Key::Po_Sluzbi);
    ViewRowSource source(view);
    QString error;
    ASSERT_TRUE(source.open(&error)) << error.toStdString();
    Row row;
    ASSERT_TRUE(source.next(row));
    EXPECT_EQ(row.value(QStringLiteral("sh_mesta")), row.value(QStringLiteral("MES:SH_MESTA")));
    EXPECT_FALSE(row.value(QStringLiteral("SLU:NAZIV1")).toString().isEmpty());
    EXPECT_EQ(row.value(QStringLiteral("SH_SLUZBE")), row.value(QStringLiteral("mes:sh_sluzbe")));
    EXPECT_TRUE(row.contains(QStringLiteral("Slu:Sh_Sluzbe")));
    EXPECT_FALSE(row.contains(QStringLiteral("SLU:NOTHING")));
    const QVariant stored = row.value(QStringLiteral("NAZIV"));
    row.set(QStringLiteral("naziv"), QStringLiteral("Drugo"));
    EXPECT_EQ(row.value(QStringLiteral("NAZIV")), QVariant(QStringLiteral("Drugo")));
    EXPECT_EQ(row.value(QStringLiteral("MES:NAZIV")), stored);
    const QStringList names = row.names();
    EXPECT_EQ(names.count(QStringLiteral("NAZIV")), 1);
    for (const char *name : {"MES:NAZIV", "SLU:NAZIV1", "SLU:SH_SLUZBE", "SH_SLUZBE"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name;
    // The next row has its own values under the same names.
    Row second;
    ASSERT_TRUE(source.next(second));
    EXPECT_NE(second.value(QStringLiteral("SH_MESTA")), row.value(QStringLiteral("SH_MESTA")));
}

// Rows that cannot be read on (the table gone between two pages) end the
// reading with the reason, and the report that was printing them fails with
// it instead of completing with the rows read so far.
TEST_F(ViewRowSourceTest, RowsThatCannotBeReadOnFailTheReportWithTheReason)
{
    data::View view(*session, MESTA::def());
    view.orderByKey(MESTA::Key::Po_Sluzbi);
    ViewRowSource source(view, {&MESTA::def()}, 4);

    class PlacesLostAfterFive : public RecordProcessor
    {
    public:
        PlacesLostAfterFive(RowSource &rows, data::Session &session) : RecordProcessor(rows), m_session(session) {}
        Action onRecord(ReportEngine *engine, const Row &row) override
        {
            if (++m_rows == 5) {
                EXPECT_TRUE(data::Statement(m_session, QStringLiteral("DROP TABLE MESTA")).exec());
            }
            return RecordProcessor::onRecord(engine, row);
        }

    private:
        data::Session &m_session;
        int m_rows = 0;
    };

    ReportDefinition def(QStringLiteral("IspisMesta"));
    def.page.size = QPageSize::A6;
    def.addBand(Band::detail(5)).add(Item::field(0, 0, QStringLiteral("SH_MESTA")));
    PlacesLostAfterFive processor(source, *session);
    ReportController controller(def, processor);
    TextRenderer text;
    controller.setFixedOutput(&text);
    ReportRequest request{QString(), 1};
    EXPECT_EQ(controller.run(request), ReportOutcome::Failed);
    EXPECT_EQ(controller.rowsRead(), 8);
    EXPECT_FALSE(controller.errorString().isEmpty());
    EXPECT_EQ(controller.errorString(), source.readError());
    EXPECT_FALSE(controller.errorWorded());   // the engine's words: told with what to do by whoever shows them

    // A source read to its true end has no reason to give.
    QString error;
    Row row;
    MemoryRowSource memory({row});
    ASSERT_TRUE(memory.open(&error));
    while (memory.next(row)) {
    }
    EXPECT_TRUE(memory.readError().isEmpty());
}

// The places by office, ten a page, one line each, rendered as text.
struct PlacesByOffice
{
    explicit PlacesByOffice(data::Session &session) : view(session, MESTA::def())
    {
        view.orderByKey(MESTA::Key::Po_Sluzbi);
        def.page.size = QPageSize::A6;
        def.addBand(Band::detail(5)).add(Item::field(0, 0, QStringLiteral("SH_MESTA")));
        controller.setFixedOutput(&text);
    }
    data::View view;
    ViewRowSource source{view, {&MESTA::def()}, 10};
    ReportDefinition def{QStringLiteral("IspisMesta")};
    RecordProcessor processor{source};
    ReportController controller{def, processor};
    TextRenderer text;
};

// The engine cuts the read of a page short: the page is no page, and the
// report fails with the engine's words instead of completing with the rows
// the page held before the failure.
TEST_F(ViewRowSourceTest, APageTheEngineCutsShortFailsTheReport)
{
    PlacesByOffice print(*session);
    ReportController &controller = print.controller;
    datatest::ReadCut cut(*session, QStringLiteral("MESTA"), 4);
    ReportRequest request{QString(), 1};
    EXPECT_EQ(controller.run(request), ReportOutcome::Failed);
    EXPECT_EQ(cut.cuts(), 1);
    EXPECT_EQ(controller.rowsRead(), 0);
    EXPECT_TRUE(controller.errorString().contains(QStringLiteral("interrupted"))) << controller.errorString().toStdString();
}

// A file damaged under the open program: the report fails with the data
// layer's words for the user (what happened and what to do, naming the file),
// the engine's words after on a line of their own, not with the engine's
// words alone.
TEST_F(ViewRowSourceTest, ADamagedFileFailsTheReportWithTheWordsForTheUser)
{
    auto &m = session->access<MESTA>();
    for (int i = 100; i < 600; ++i) {
        m.clearBuffer();
        session->record<MESTA>().SH_MESTA = QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0'));
        session->record<MESTA>().NAZIV = QStringLiteral("Mesto broj %1 u okrugu").arg(i);
        session->record<MESTA>().SH_SLUZBE = 1;
        ASSERT_TRUE(m.insert());
    }
    PlacesByOffice print(*session);
    ReportController &controller = print.controller;

    // Every page past the schema's, and the change counter moved as another
    // program's write would move it, so that the open connection reads again.
    const QString file = QDir(folder.path()).filePath(settings.databaseOf(QStringLiteral("VezaSQL")) + QStringLiteral(".db"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        const qint64 size = f.size();
        ASSERT_GT(size, 4 * 4096);
        ASSERT_TRUE(f.seek(2 * 4096));
        ASSERT_EQ(f.write(QByteArray(int(size - 2 * 4096), char(0x5A))), size - 2 * 4096);
        ASSERT_TRUE(f.seek(24));
        QByteArray counter = f.read(4);
        counter[3] = char(counter[3] + 1);
        ASSERT_TRUE(f.seek(24));
        ASSERT_EQ(f.write(counter), 4);
    }
    ReportRequest request{QString(), 1};
    EXPECT_EQ(controller.run(request), ReportOutcome::Failed);
    EXPECT_EQ(controller.failure(), ReportFailure::Rows);
    const QString told = controller.errorString();
    EXPECT_TRUE(told.startsWith(QStringLiteral("Datoteka baze podataka \"%1\" je oštećena.").arg(QDir::toNativeSeparators(file))))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("vratite poslednju rezervnu kopiju"))) << told.toStdString();
    EXPECT_TRUE(told.section(u'\n', 1).contains(QStringLiteral("malformed"))) << told.toStdString();
    EXPECT_TRUE(controller.errorWorded());
}

} // namespace
