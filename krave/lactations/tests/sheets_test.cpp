// The production sheet and its PDF run on each engine: the sheet's interval
// kilograms are the closing's, its calving and service figures, the whole
// sheet against its checked-in rendering, the message
// of a closing test day without its closed row; one PDF per milking cow of
// the owner under a safe name, cows the query rejects skipped.

#include "lactationstestsupport.h"

#include "krave/lactations/closing.h"
#include "krave/lactations/kraveproductionsheet.h"
#include "krave/lactations/sheetpdfrun.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/tables/ZLaktac.h"
#include "platform/core/daynumber.h"
#include "platform/data/tableaccess.h"
#include "platform/report/textrenderer.h"
#include "reportgolden.h"

#include <QtCore/QFileInfo>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>

#include <numeric>

using namespace Qt::StringLiterals;

namespace {

using namespace krave;
using lactationstest::LactationsTest;

const qint32 kSheetCalving = core::dayNumber(2023, 3, 1);

class SheetsTest : public LactationsTest
{
protected:
    void SetUp() override
    {
        LactationsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        saved = qgetenv("HERDBOOK_DATA_ROOT");
        qputenv("HERDBOOK_DATA_ROOT", folder.path().toUtf8());
    }
    void TearDown() override
    {
        qputenv("HERDBOOK_DATA_ROOT", saved);
        LactationsTest::TearDown();
    }
    // A cow in her second lactation: calvings of parity 1 and 2, test days of both.
    void secondLactation(const QString &id, bool close)
    {
        cow(id, kSheetCalving - 1500, 2);
        herd.calving(id, kSheetCalving - 400, 1);
        herd.calving(id, kSheetCalving, 2, [](Promene &p) {
            p.DAT_OS = kSheetCalving - 280;
            p.TBRT = u"T77"_s;
            p.ID_TELETA = u"CALF1"_s;
            p.POL = u"Ž"_s;
            p.BIK_OS = u"BIK9"_s;
        });
        testDay(id, kSheetCalving - 100, 1, 9, 9);
        testDay(id, kSheetCalving + 20, 2, 15.5, 14);
        testDay(id, kSheetCalving + 55, 2, 17, 16.3);
        const QString last = testDay(id, kSheetCalving + 93, 2, 12.2, 11, u"Z"_s);
        if (close) {
            position(last);
            ASSERT_EQ(closeLactation(*forms, forms->record<Promene>(), forms->record<GRLA>()).outcome,
                      ClosingOutcome::Closed);
        }
    }
    QByteArray saved;
};

INSTANTIATE_TEST_SUITE_P(Engines, SheetsTest, KRAVE_ENGINES);

TEST_P(SheetsTest, SheetCreditsTheIntervalsAsTheClosingDoes)
{
    secondLactation(u"K1"_s, true);
    state->setSetting(u"NAZIVFIRME"_s, u"PS Čačak  "_s);
    QStringList notes;
    ProductionSheet sheet(*session, u"K1"_s, 2, &notes);
    const QList<double> milk = sheet.intervalMilk();
    ASSERT_EQ(milk.size(), 3);
    EXPECT_EQ(std::accumulate(milk.begin(), milk.end(), 0.0), closed(u"K1"_s, 2, u"LIT"_s).toDouble());
    EXPECT_TRUE(notes.isEmpty());
    report::TextRenderer text(report::TextRenderer::Options{.graphics = false});
    ASSERT_EQ(sheet.runTo(text), report::ReportOutcome::Completed);
    const QString t = text.text();
    // Previous calving, this calving, insemination; service period 120, calving interval 400; the calf.
    EXPECT_TRUE(t.contains(u"| 25.01.2022 | 01.03.2023 |"_s)) << qPrintable(t);
    EXPECT_TRUE(t.contains(u"Servis period | 120 | MTI | 400"_s)) << qPrintable(t);
    EXPECT_TRUE(t.contains(u"| 29.50 | 29.50 | 4.00 | 4.00 | 1180 | 3.00 | 885 | 561 | 22.42 | 16.82"_s)) << qPrintable(t);
    EXPECT_TRUE(t.contains(u"T77 | broj | CALF1"_s)) << qPrintable(t);
    EXPECT_TRUE(t.contains(u"| 02.06.2023 |"_s)) << qPrintable(t);   // dried off on the closing test day
    report::testing::expectMatchesGolden(t, QStringLiteral(HERDBOOK_TEST_DATA "/productionsheet.txt"));
}

TEST_P(SheetsTest, FirstLactationAndAClosingDayWithoutItsRow)
{
    cow(u"K2"_s, kSheetCalving - 1000, 1);
    herd.calving(u"K2"_s, kSheetCalving, 1);
    testDay(u"K2"_s, kSheetCalving + 30, 1, 10, 10);
    testDay(u"K2"_s, kSheetCalving + 60, 1, 10, 10, u"Z"_s);
    QStringList notes;
    ProductionSheet sheet(*session, u"K2"_s, 1, &notes);
    EXPECT_EQ(notes, QStringList{ProductionSheet::missingClosedRow()});
    EXPECT_EQ(sheet.intervalMilk(), (QList<double>{580, 600}));   // 29 days from the day after the calving
    report::TextRenderer text(report::TextRenderer::Options{.graphics = false});
    ASSERT_EQ(sheet.runTo(text), report::ReportOutcome::Completed);
    EXPECT_TRUE(text.text().contains(u"Servis period | 0 | MTI | 0"_s)) << qPrintable(text.text());
}

// A lactation still in progress: no closing test day, so no word of a
// missing closed row, no drying-off date and zeros in the closed block.
TEST_P(SheetsTest, LactationInProgressShowsNoDryingOffAndZerosInTheClosedBlock)
{
    cow(u"K3"_s, kSheetCalving - 1000, 1);
    herd.calving(u"K3"_s, kSheetCalving, 1);
    testDay(u"K3"_s, kSheetCalving + 30, 1, 10, 10);
    testDay(u"K3"_s, kSheetCalving + 60, 1, 12, 12);
    QStringList notes;
    ProductionSheet sheet(*session, u"K3"_s, 1, &notes);
    EXPECT_TRUE(notes.isEmpty()) << notes.join(u'|').toStdString();
    EXPECT_EQ(sheet.intervalMilk(), (QList<double>{580, 660}));
    report::TextRenderer text(report::TextRenderer::Options{.graphics = false});
    ASSERT_EQ(sheet.runTo(text), report::ReportOutcome::Completed);
    const QStringList lines = text.text().split(u'\n');
    const auto line = [&](const QString &has) {
        for (const QString &l : lines)
            if (l.contains(has))
                return l.section(u'|', 1).trimmed();
        return QString();
    };
    EXPECT_TRUE(line(u"zasušenja"_s).endsWith(u"zasušenja"_s)) << qPrintable(text.text());
    EXPECT_EQ(line(u"u celoj laktaciji"_s), u"u celoj laktaciji | 0 | 0 | 0 | 0,00 | 0 | 0,00"_s) << qPrintable(text.text());
    EXPECT_EQ(line(u"u standardnoj laktaciji"_s), u"u standardnoj laktaciji | 305 | 0 | 0 | 0,00 | 0 | 0,00"_s)
        << qPrintable(text.text());
}

// A sheet whose closed lactation cannot be read would print zeros as the
// lactation's figures: it is neither printed nor written, and the user is
// told why with the engine's words.
TEST_P(SheetsTest, SheetThatCannotBeReadIsNotPrintedNorWritten)
{
    secondLactation(u"K7"_s, true);
    herd.place(u"00007"_s, u"Novi Sad"_s);
    forms->record<MESTA>().NAZIV = u"Novi Sad"_s;
    forms->record<VLASNICI>().IME = u"Ana"_s;
    const QString table = session->access<ZLaktac>().sqlName();
    const QString bare = table.section(QLatin1Char('.'), -1);
    QString away = bare;
    away.insert(bare.endsWith(u'"') ? bare.size() - 1 : bare.size(), u"_AWAY"_s);
    if (table.contains(u'.'))   // a held lock fails the rename instead of stopping the test
        exec(u"SET lock_timeout = '10s'"_s);
    exec(u"ALTER TABLE %1 RENAME TO %2"_s.arg(table, away));
    {
        ProductionSheet sheet(*forms, u"K7"_s, 2);
        ASSERT_FALSE(sheet.readResult());   // a sheet read whole would ask for its output below
        QString path, error;
        QStringList notes;
        EXPECT_FALSE(writeSheetPdf(*forms, forms->record<GRLA>(), &path, &error, &notes));
        EXPECT_FALSE(QFileInfo::exists(path)) << qPrintable(path);
        EXPECT_TRUE(error.startsWith(u"Podaci krave ne mogu se pročitati, pa proizvodni list nije napravljen."_s))
            << qPrintable(error);
        EXPECT_TRUE(error.contains(u'\n')) << qPrintable(error);   // the engine's words on their own line

        forms->record<ZLaktac>().IDG = u"K7"_s;
        forms->record<ZLaktac>().RBR = 2;
        EXPECT_EQ(call(u"ProizvodniList"_s), ui::ResponseCode::Cancelled);
        EXPECT_TRUE(texts().join(u"|"_s).contains(u"proizvodni list nije napravljen"_s)) << qPrintable(texts().join(u"|"_s));
    }
    exec(u"ALTER TABLE %1 RENAME TO %2"_s.arg(table.section(u'.', 0, -2).isEmpty() ? away : table.section(u'.', 0, -2) + u'.' + away, bare));
    ProductionSheet sheet(*forms, u"K7"_s, 2);
    EXPECT_TRUE(sheet.readResult());
}

TEST_P(SheetsTest, PdfRunWritesOneSafeFilePerMilkingCowTheQueryTakes)
{
    herd.place(u"00007"_s, u"Novi Sad"_s);
    herd.owner(u"0007"_s, u"Ana/Anić"_s, u"00007"_s);
    const struct { const char *id, *cs4, *status; int heifer; } cows[] = {
        {"C1", "0001", "Ž", 0}, {"C2", "0002", "Ž", 0}, {"C3", "0003", "I", 0}, {"C4", "0004", "Ž", 1},
        {"C5", "0005", "Ž", 0}};
    for (const auto &c : cows)
        herd.animal(QString::fromLatin1(c.id), u"0007"_s, [&](GRLA &g) {
            g.CS4 = QString::fromLatin1(c.cs4);
            g.STATUS = QString::fromUtf8(c.status);
            g.JUNICA = quint8(c.heifer);
            g.RBR = 1;
        });
    forms->record<VLASNICI>().SH_VLASNIKA = u"0007"_s;
    ASSERT_TRUE(forms->access<VLASNICI>().open());
    ASSERT_TRUE(forms->access<VLASNICI>().fetch(VLASNICI::Key::Po_ShVlasnika));
    forms->record<MESTA>().NAZIV = u"Novi Sad"_s;
    SheetPdfRun run(*forms, u"GRL:IDG <> 'C2'"_s);
    ASSERT_TRUE(run.start(u"0000"_s, u"0004"_s));
    // C1 and C2 in the range (C3 culled, C4 a heifer, C5 past it); the query takes C1 only.
    EXPECT_EQ(run.run().counted(), 1);
    ASSERT_EQ(run.files().size(), 1);
    const QFileInfo file(run.files().first());
    EXPECT_EQ(file.fileName(), u"PL_Novi Sad_Ana_Anić_C1.PDF"_s);
    EXPECT_TRUE(file.exists());
    EXPECT_TRUE(file.absolutePath().endsWith(u"MLIST/KRAVE"_s)) << qPrintable(file.absolutePath());
    SheetPdfRun none(*forms, QString());
    ASSERT_TRUE(none.start(u"0006"_s, u"9999"_s));
    EXPECT_TRUE(none.files().isEmpty());
}

// The batch window offers the whole ID4 range and opens where it was last left.
TEST_P(SheetsTest, PdfRunWindowOffersTheWholeRangeAndKeepsItsPlace)
{
    const QRect placed(40, 30, 640, 280);
    QString title, from, to;
    QRect again;
    bool idleBar = false;   // before OK the bar stands empty, not as a busy indicator
    for (QRect *seen : {static_cast<QRect *>(nullptr), &again}) {
        lactationstest::callOpen(u"VrtiPrListoveZaPDF"_s, ui::RequestCode::None, forms, [&](QWidget *top) {
            auto *window = qobject_cast<QDialog *>(top);
            if (!window || window->objectName() != u"VrtiPrListoveZaPDF"_s)
                return false;
            if (seen) {
                *seen = QRect(window->pos(), window->size());
            } else {
                title = window->windowTitle();
                from = window->findChild<QLineEdit *>(u"ODCS4"_s)->text();
                to = window->findChild<QLineEdit *>(u"DOCS4"_s)->text();
                const QProgressBar *bar = window->findChild<QProgressBar *>();
                idleBar = bar && bar->maximum() > bar->minimum() && bar->value() == bar->minimum();
                window->resize(placed.size());
                window->move(placed.topLeft());
            }
            window->reject();
            return true;
        });
    }
    EXPECT_EQ(title, u"ISPIS PROIZVODNIH LISTOVA U PDF FORMATU..."_s);
    EXPECT_EQ(from, u"0000"_s);
    EXPECT_EQ(to, u"9999"_s);
    EXPECT_TRUE(idleBar);
    EXPECT_EQ(again, placed);
}

} // namespace
