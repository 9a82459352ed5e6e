// The three sheets on each engine: each rendered whole at its positions
// (the ewe's first layout, its PDF file's moved items, the second layout's
// head, the ram's with his offspring by year), the PDF files with their
// document information and names, and the dispatch by sex, office layout
// and output.

#include "sheetfixture.h"

#include "ovce/pedigree-sheets/pedigreesheetprocedures.h"
#include "ovce/pedigree-sheets/sheets.h"

#include "platform/core/dataroot.h"
#include "platform/data/tests/support/tableaway.h"
#include "platform/report/pagecheck.h"
#include "platform/report/tests/support/checkedpages.h"
#include "platform/report/tests/support/reportgolden.h"
#include "platform/report/textrenderer.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/procedureregistry.h"

#include "platform/ui/reportui/outputtargetdialog.h"
#include "platform/ui/tests/support/progresswindows.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QRadioButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using namespace ovce;

// The sheets' turned column heads, measured as they print: a rule drawn
// across a head's letters is a fault ("Strana 1: „Runske vune“ seče liniju").
class TurnedHeadsChecked : public report::testing::CheckedPages
{
public:
    // Compares each turned head with each level rule on the same page and notes a fault for every
    // pair that meets. Faults are only collected here; rendered() expects the list to be empty
    // once the whole sheet is done, so one run names them all.
    bool addPage(const report::Page &page) override
    {
        for (const report::PlacedItem &head : page.items) {
            // Only text turned by exactly 90 degrees counts as a head, and a blank one has no
            // letters that a rule could cross.
            if (head.kind != report::PlacedItem::Kind::Text || head.rotation != 90 || head.text.trimmed().isEmpty())
                continue;
            // Turned text starts at the lower edge of its box and runs upwards, while y grows down
            // the page. The top of the letters is therefore the bottom less the text's length: a
            // bottom at 60 mm and letters 22 mm long give a top at 38 mm.
            const double bottom = head.rect.y() + head.rect.height();
            // Measured in the sheet's font and in the wider one a machine
            // without it prints with.
            report::FontSpec fallback = head.font;
            fallback.family = u"DejaVu Sans"_s;
            // The longer of the two widths counts, so a head has to keep clear of the rules in
            // both fonts.
            const double top = bottom - std::max(report::textWidthMm(head.text.trimmed(), head.font),
                                                 report::textWidthMm(head.text.trimmed(), fallback));
            // Once turned, a head is as wide as its letters are high. A point is 0.3528 mm, so a
            // head of 8 points takes a strip of about 2.8 mm from the left edge of its box.
            const double left = head.rect.x(), right = left + head.font.points * 0.3528;
            for (const report::PlacedItem &rule : page.items) {
                const QLineF l = rule.line;
                // Upright and slanted lines are passed over. For a head from 38 to 60 mm, a level
                // rule within its strip is a fault at 37.6 mm but not at 37.4, and not at 59.95
                // either, as the last tenth above the bottom is left out. A rule that merely ends
                // at the strip's edge is no fault.
                if (rule.kind != report::PlacedItem::Kind::Line || l.y1() != l.y2())
                    continue;
                // Letters that touch a rule read as crossed by it: a head keeps
                // half a millimetre clear.
                if (l.y1() > top - 0.5 && l.y1() < bottom - 0.1 && std::min(l.x1(), l.x2()) < right
                    && std::max(l.x1(), l.x2()) > left)
                    faults << u"Strana %1: „%2“ seče liniju na %3 mm"_s.arg(page.number).arg(head.text.trimmed()).arg(l.y1());
            }
        }
        // The page goes on to the base class whether or not a head was crossed, so its own checks
        // and the text that rendered() returns cover every page.
        return CheckedPages::addPage(page);
    }
};
using Out = common::SheetOutput;

// Runs its tests over one ram and one ewe, with the lambs, shearings and further sheep added by
// the tests that need them. A change to the two animals in SetUp shows up in the golden files.
class SheetsTest : public ovcetest::SheetTest
{
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        // A skip or a fatal failure in the base SetUp ends only that function, not this one, so it
        // has to be asked for here before rows are added.
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(QDir().mkpath(core::DataRoot::mlistFolder(u"OVCE"_s)));
        // This owner serves as a breeder: the ewe's ODGAJIVAC holds the code 0003, and the sheet
        // prints the name found by it.
        owner("0003", "Breeder Jovan", "00001");
        // The ewe's TETOVIR_O repeats this ram's tattoo, and her row is given no O_ID, so the
        // tattoo is what ties the two together.
        animal("RS-SIRE", "T-SIRE", [](Ovce &o) {
            o.POL = u"M"_s;
            o.HB = u"HB-S"_s;
            o.KLASA = u"E"_s;
            o.MASA = 85.5;
        });
        // Her dam and the ancestor in MMM get no rows of their own here. They stand only as
        // numbers and tattoos within the ewe's row.
        animal("RS-EWE", "T-EWE", [&](Ovce &o) {
            o.KLJUC = 123456;
            o.DEO = u"A"_s;
            o.HB = u"HB-1"_s;
            o.ODGAJIVAC = u"0003"_s;
            o.RASA = u"Virtemberg"_s;
            o.DATUM = day(2020, 2, 14);
            o.BROJ_REGISTRA = 42;
            o.GODREG = 2020;
            o.BROJJAGNJADI = 2;
            o.TEZINAJAG = 4.5;
            o.GOD1 = 2021;
            o.RBSMOTRA1 = 7;
            o.KL1 = u"I"_s;
            o.TETOVIR_O = u"T-SIRE"_s;
            o.TETOVIR_M = u"T-DAM"_s;
            o.M_ID = u"RS-DAM"_s;
            o.MMM = u"T-MMM"_s;
            o.MMM_HB = u"HB-14"_s;
            o.BOJA = u"bela"_s;
            o.VG1 = 70;
            o.TEZ1 = 60.25;
        });
    }
    // Lays out the sheet of the session's current sheep and returns all its pages as one text for
    // the golden files. The head chooses between the ewe's definitions; the ram has a single
    // definition, which does not depend on it.
    QString rendered(SheetKind kind, EweHead head)
    {
        const report::ReportDefinition def =
            kind == SheetKind::Ram ? ramSheetDefinition(u"MListOvna"_s) : eweSheetDefinition(u"MListOvca"_s, head);
        // Each page looked at as a reader of the paper would: no text runs
        // into another one or off the sheet, no rule crosses a turned head.
        TurnedHeadsChecked text;
        QString error;
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and this
        // function has to return a text. After a failure the golden comparison still runs on
        // whatever was rendered.
        EXPECT_TRUE(common::renderSheet(def, sheetContent(*session, kind, head), text, &error)) << error.toStdString();
        EXPECT_TRUE(text.faults.isEmpty()) << text.faults.join(u'\n').toStdString();
        return text.text();
    }
    // A file that cannot be opened reads as empty, so the checks on its contents fail in the
    // ordinary way.
    static QByteArray bytes(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_P(SheetsTest, EweWithoutLambingsOrProduction)
{
    // sheetContent gets no sheep's number, only the session, so current() has to come before the
    // rendering.
    current("RS-EWE");
    report::testing::expectMatchesGolden(rendered(SheetKind::Ewe, EweHead::First),
                                         QStringLiteral(HERDBOOK_TEST_DATA "/ewe.txt"));
}

// The breeder's name keeps at least a space of the label's face from
// "Odgajivač:", which the face prints wider than the form's column leaves.
TEST_P(SheetsTest, TheBreedersNameStandsASpacePastItsLabel)
{
    current("RS-EWE");
    // The kind and the head have to match: the first two heads belong to Ewe, the third to
    // EweSecond.
    const struct { SheetKind kind; EweHead head; } sheets[] = {
        {SheetKind::Ewe, EweHead::First}, {SheetKind::Ewe, EweHead::FirstPdf}, {SheetKind::EweSecond, EweHead::Second}};
    for (const auto &[kind, head] : sheets) {
        SCOPED_TRACE(int(head));
        // The collector keeps the placed items with their positions, which a text rendering could
        // not give to the measurement below.
        report::PageCollector pages;
        QString error;
        ASSERT_TRUE(common::renderSheet(eweSheetDefinition(u"MListOvca"_s, head), sheetContent(*session, kind, head), pages,
                                        &error))
            << error.toStdString();
        ASSERT_FALSE(pages.pages.isEmpty());
        const QList<report::PlacedItem> &items = pages.pages.first().items;
        // Finds the first item whose whole trimmed text is equal to the one asked for. The label
        // and the name therefore have to be items of their own, and a missing one gives end().
        const auto find = [&items](const QString &text) {
            return std::find_if(items.begin(), items.end(),
                                [&text](const report::PlacedItem &i) { return i.text.trimmed() == text; });
        };
        const auto label = find(u"Odgajivač:"_s), name = find(u"Breeder Jovan"_s);
        // Both are asserted, since the measurement below dereferences them.
        ASSERT_NE(label, items.end());
        ASSERT_NE(name, items.end());
        // The gap is taken between the printed letters, not between the boxes, which may be wider
        // than their text. It is weighed against a space in the label's own font: if that is 1 mm
        // wide, 0.8 mm is enough.
        EXPECT_GE(report::inkOf(*name).left() - report::inkOf(*label).right(),
                  0.8 * report::textWidthMm(u" "_s, label->font));
    }
}

TEST_P(SheetsTest, EweInHerPdfFileAndInTheSecondLayout)
{
    // Two lambs of one dam on one day, so the sheets have a twin birth to show. This one has a
    // sire's tattoo and a weight.
    birth([&](PJAG &p) {
        p.IDM = u"RS-EWE"_s;
        p.DATUM = day(2022, 3, 1);
        p.GODREG = 2022;
        p.TETOVIR_O = u"T-SIRE"_s;
        p.POL = u"M"_s;
        p.TEZINA = 4.2;
    });
    // The second lamb has neither sire nor weight, so the golden files also fix how those gaps
    // print.
    birth([&](PJAG &p) {
        p.IDM = u"RS-EWE"_s;
        p.DATUM = day(2022, 3, 1);
        p.GODREG = 2022;
        p.POL = u"Ž"_s;
    });
    datatest::insertRow<OPROIZ>(*session, [&](OPROIZ &p) {
        p.ACS = u"RS-EWE"_s;
        p.GODINA = 2022;
        p.DATUM = day(2022, 5, 10);
        p.POSTRIGE = 3.5;
        p.SVEGA = 4;
        p.MLEKA_KG = 120;   // not printed
    });
    current("RS-EWE");
    // Both layouts are rendered from the same rows, so the two golden files differ by layout and
    // not by data.
    report::testing::expectMatchesGolden(rendered(SheetKind::Ewe, EweHead::FirstPdf),
                                         QStringLiteral(HERDBOOK_TEST_DATA "/ewe-pdf.txt"));
    report::testing::expectMatchesGolden(rendered(SheetKind::EweSecond, EweHead::Second),
                                         QStringLiteral(HERDBOOK_TEST_DATA "/ewe-bg.txt"));
}

TEST_P(SheetsTest, RamWithHisOffspringByYear)
{
    // The years come out of order and 2023 comes twice, so neither the order of the years nor the
    // grouping of the two lambs can come from the order of insertion.
    for (qint16 year : {2023, 2022, 2023})
        birth([&](PJAG &p) {
            // A ram's offspring are tied to him by IDO, where the ewe's lambs above are tied to
            // her by IDM.
            p.IDO = u"RS-SIRE"_s;
            p.GODREG = year;
            p.TIP = u"B"_s;
            p.KLASA = u"I"_s;
            p.POL = u"M"_s;
            p.TEZINA = 4;
        });
    current("RS-SIRE");
    report::testing::expectMatchesGolden(rendered(SheetKind::Ram, EweHead::First),
                                         QStringLiteral(HERDBOOK_TEST_DATA "/ram.txt"));
}

TEST_P(SheetsTest, NoSheepNoPages)
{
    current("RS-EWE");
    // Only the record held in the session is changed, to a number that no row has.
    session->record<Ovce>().ACS = u"RS-NONE"_s;
    report::TextRenderer text;
    // A sheep that is not found is no rendering error: the call succeeds with no pages.
    // printSheepSheet then answers Cancelled for the same sheep and leaves the folder empty.
    EXPECT_TRUE(common::renderSheet(eweSheetDefinition(u"MListOvca"_s, EweHead::First),
                                    sheetContent(*session, SheetKind::Ewe), text));
    EXPECT_EQ(text.pageCount(), 0);
    EXPECT_EQ(printSheepSheet(*session, SheetKind::Ewe, Out::Pdf, nullptr, nullptr), ui::ResponseCode::Cancelled);
    EXPECT_TRUE(QDir(core::DataRoot::mlistFolder(u"OVCE"_s)).isEmpty());
}

TEST_P(SheetsTest, PdfFilesWithTheirInformation)
{
    // The title is expected in the ewe's file and expected to be absent from the ram's.
    const struct { const char *acs; SheetKind kind; bool title; } cases[] = {
        {"RS-EWE", SheetKind::Ewe, true}, {"RS-SIRE", SheetKind::Ram, false}};
    for (const auto &c : cases) {
        current(c.acs);
        // Each case has its own stop request, so the check at the end speaks for that run alone.
        common::StopRequest stop;
        QString error;
        EXPECT_EQ(printSheepSheet(*session, c.kind, Out::Pdf, &stop, nullptr, &error), ui::ResponseCode::Completed)
            << error.toStdString();
        const QString file = currentSheetFile(*session);
        // The name is made of place, owner and number: "Šid", "Petrović Ana" and RS-EWE give
        // "Sid_Petrovic Ana_RS-EWE.PDF", without the diacritics.
        EXPECT_EQ(QFileInfo(file).fileName(), u"Sid_Petrovic Ana_"_s + s(c.acs) + u".PDF"_s);
        const QByteArray pdf = bytes(file);
        EXPECT_TRUE(pdf.startsWith("%PDF")) << file.toStdString();
        // The search runs over the file's raw bytes, so it finds only what stands there
        // uncompressed, such as the document information. The two checks after it hold for both
        // files, so MListOvca is expected in the ram's as well.
        EXPECT_EQ(pdf.contains("MATICNI LIST"), c.title) << c.acs;
        EXPECT_TRUE(pdf.contains("MListOvca")) << c.acs;
        EXPECT_TRUE(pdf.contains("(Ovce)")) << c.acs;
        EXPECT_FALSE(stop.raised());
    }
}

// The second layout's PDF output asks like a preview: nothing without a
// target, and the sheet's own file when the PDF writer is chosen; its
// Cancel is no stop request of a run.
TEST_P(SheetsTest, AFileThatCannotBeWrittenIsToldAndLeavesNothing)
{
    ui::ProcedureRegistry registry;
    registerPedigreeSheetProcedures(registry);
    current("RS-SIRE");
    // The helper gets both ways to the ram's file: the procedure by its name in the registry, and
    // writeDispatchedSheet through the function below.
    expectUnwrittenSheetTold(registry, u"MlistOvna2PDF"_s, currentSheetFile(*session),
                             [this](QString *path, QString *error) {
                                 // False asks for the file and not for the printer.
                                 return writeDispatchedSheet(*session, false, nullptr, nullptr, path, error);
                             });
}

TEST_P(SheetsTest, TheSecondLayoutsPdfOutputAsksForTheTarget)
{
    // Owner 0002 lives in place 00002, which belongs to the BG office, and that office has the
    // second layout.
    animal("RS-BG", "T-BG", [](Ovce &o) { o.SH_VLASNIKA = u"0002"_s; });
    current("RS-BG", "0002");
    // The expected path is taken from the session before either run, so it can be checked both
    // after the refusal and after the writing.
    const QString file = currentSheetFile(*session);
    bool pick = false;
    QTimer answer;
    // The chooser is modal and holds up printSheepSheet until it is answered, so the answer has to
    // come from a timer that fires while the dialog waits. A tick with no chooser in front does
    // nothing.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto *chooser = qobject_cast<reportui::OutputTargetDialog *>(QApplication::activeModalWidget())) {
            // The first run is refused and the second accepted; the flag is turned between the two
            // calls.
            if (!pick) {
                chooser->reject();
                return;
            }
            chooser->pdfButton()->setChecked(true);
            // The asker returns the proposed path as it is, so no file dialog opens and the file
            // lands where the test looks for it.
            chooser->setPdfFileAsker([](const QString &proposed) { return proposed; });
            chooser->accept();
        }
    });
    // The timer repeats, so one start serves both runs.
    answer.start(20);
    common::StopRequest stop;
    EXPECT_EQ(printSheepSheet(*session, SheetKind::EweSecond, Out::Pdf, &stop, nullptr), ui::ResponseCode::Cancelled);
    EXPECT_FALSE(QFileInfo::exists(file));
    pick = true;
    EXPECT_EQ(printSheepSheet(*session, SheetKind::EweSecond, Out::Pdf, &stop, nullptr), ui::ResponseCode::Completed);
    answer.stop();
    EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
    EXPECT_TRUE(bytes(file).contains("MATICNI LIST"));
    // The same stop request went through both runs, so this also shows that the refused chooser
    // did not raise it.
    EXPECT_FALSE(stop.raised());
}

// Cancel in the progress window of a PDF or printer output raises the run's
// stop request; the second layout's PDF output leaves it.
TEST_P(SheetsTest, CancelInTheProgressWindowRaisesTheStopRequest)
{
    animal("RS-BG", "T-BG", [](Ovce &o) { o.SH_VLASNIKA = u"0002"_s; });
    QWidget parent;
    uitest::CancelledProgress seen;
    // The button's words depend on the output: one text for a PDF file, another for the printer,
    // the latter shared by the ram's sheet and the ewe's second layout.
    const struct { const char *acs, *owner; SheetKind kind; Out output; bool raised; const char *button; } cases[] = {
        {"RS-EWE", "0001", SheetKind::Ewe, Out::Pdf, true, "PREKINI KREIRANJE PDFa"},
        {"RS-SIRE", "0001", SheetKind::Ram, Out::Printer, true, "ZAUSTAVI ISPIS"},
        {"RS-BG", "0002", SheetKind::EweSecond, Out::Printer, true, "ZAUSTAVI ISPIS"}};
    for (const auto &c : cases) {
        current(c.acs, c.owner);
        // Takes the pages in place of a printer, so nothing goes to paper.
        report::TextRenderer printer;
        common::StopRequest stop;
        // Set up before the run, because printSheepSheet returns only when the run is over and its
        // progress window gone.
        uitest::cancelProgressSoon(&seen);
        EXPECT_EQ(printSheepSheet(*session, c.kind, c.output, &stop, &parent, nullptr, &printer),
                  ui::ResponseCode::Cancelled)
            << c.acs;
        // The answer and the stop request are checked apart: a sheep without pages also gives
        // Cancelled, so the answer alone does not show that the user stopped the run.
        EXPECT_EQ(stop.raised(), c.raised) << c.acs;
        EXPECT_EQ(seen.title, u"Report Ovce"_s);
        EXPECT_EQ(seen.button, QString::fromLatin1(c.button));
        EXPECT_EQ(seen.tip, u"Cancel Report"_s);
    }
}

// Only the preview outputs take and keep their progress window's position:
// a sheet written or printed, the second layout's PDF output with its choice
// of target among them, leaves a placement stored under its name as it was.
TEST_P(SheetsTest, TheOtherOutputsKeepNoProgressPlacement)
{
    animal("RS-BG", "T-BG", [](Ovce &o) { o.SH_VLASNIKA = u"0002"_s; });
    QWidget parent;
    QTimer answer;
    // Here every chooser that opens is accepted with the PDF writer and the proposed file, so no
    // case waits for a user.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto *chooser = qobject_cast<reportui::OutputTargetDialog *>(QApplication::activeModalWidget())) {
            chooser->pdfButton()->setChecked(true);
            chooser->setPdfFileAsker([](const QString &proposed) { return proposed; });
            chooser->accept();
        }
    });
    answer.start(20);
    // A placement is stored under the procedure's name, so each output is paired with its own. The
    // names mix MList and Mlist and have to be kept as spelled.
    const struct { const char *acs, *owner; SheetKind kind; Out output; const char16_t *procedure; } cases[] = {
        {"RS-EWE", "0001", SheetKind::Ewe, Out::Pdf, u"MlistOvca2PDF"},
        {"RS-EWE", "0001", SheetKind::Ewe, Out::Printer, u"MListOvca2Printer"},
        {"RS-BG", "0002", SheetKind::EweSecond, Out::Pdf, u"MlistOvcaBG2PDF"},
        {"RS-BG", "0002", SheetKind::EweSecond, Out::Printer, u"MlistOvcaBG2Printer"},
        {"RS-SIRE", "0001", SheetKind::Ram, Out::Pdf, u"MlistOvna2PDF"},
        {"RS-SIRE", "0001", SheetKind::Ram, Out::Printer, u"MListOvna2Printer"}};
    for (const auto &c : cases) {
        const QString procedure = QString::fromUtf16(c.procedure);
        SCOPED_TRACE(procedure.toStdString());
        current(c.acs, c.owner);
        QDialog stored;
        // An unusual size, so a placement written by the run itself would be noticed.
        stored.setGeometry(5, 5, 123, 77);
        ui::IniManager::instance().updateWindow(procedure, &stored);
        report::TextRenderer printer;
        common::StopRequest stop;
        QString error;
        // The run has to complete; one that ended early would prove nothing about what it leaves
        // stored.
        EXPECT_EQ(printSheepSheet(*session, c.kind, c.output, &stop, &parent, &error, &printer),
                  ui::ResponseCode::Completed)
            << error.toStdString();
        // A fresh dialog takes on the stored placement, and its size shows whether the values are
        // still the ones put there before the run.
        QDialog read;
        ASSERT_TRUE(ui::IniManager::instance().fetchWindow(procedure, &read));
        EXPECT_EQ(read.size(), QSize(123, 77));
    }
    answer.stop();
}

TEST_P(SheetsTest, FileNames)
{
    const QString folder = core::DataRoot::mlistFolder(u"OVCE"_s);
    // A comma, semicolon or quote becomes a space and a slash an underscore, one for one, so ", "
    // leaves two spaces. The blank after "Čačak " is dropped, but the one made from the closing
    // quote of "Sloga" stays before the underscore.
    const struct { const char *place, *owner, *id, *file; } cases[] = {
        {"Šid", "Farma Đurđevo, ZZ", "RS/1", "Sid_Farma Durdevo  ZZ_RS_1.PDF"},
        {"Čačak ", "Zadruga \"Sloga\"", "RS2", "Cacak_Zadruga  Sloga _RS2.PDF"},
        {"Žabalj", "Ćirić; Šešelj", "RS3", "Zabalj_Ciric  Seselj_RS3.PDF"}};
    for (const auto &c : cases)
        EXPECT_EQ(sheetFile(s(c.place), s(c.owner), s(c.id)), folder + u'/' + s(c.file)) << c.file;
    // Names made only of dots still have to give a file directly in the sheets' folder, not in one
    // above it.
    const QString dots = sheetFile(u"Šid"_s, u".."_s, u".."_s);
    EXPECT_EQ(QFileInfo(dots).absolutePath(), QDir(folder).absolutePath()) << dots.toStdString();
}

TEST(SheetDispatch, BySexLayoutAndOutput)
{
    // Trailing blanks do not count but case does: "M " is a ram and "BG " the second layout, while
    // "m" gets the ewe's sheet and "bg" the first layout. An empty sex or layout falls to the ewe
    // and the first layout in the same way.
    static constexpr flocksheettest::DispatchCase cases[] = {
        {.sex = "M", .layout = "NS", .preview = "MListOvna", .pdf = "MlistOvna2PDF", .printer = "MListOvna2Printer"},
        {.sex = "M ", .layout = "BG", .preview = "MListOvnaBG", .pdf = "MlistOvnaBG2PDF", .printer = "MListOvnaBG2Printer"},
        {.sex = "M", .layout = "", .preview = "MListOvna", .pdf = "MlistOvna2PDF", .printer = "MListOvna2Printer"},
        {.sex = "M", .layout = "bg", .preview = "MListOvna", .pdf = "MlistOvna2PDF", .printer = "MListOvna2Printer"},
        {.sex = "Ž", .layout = "NS", .preview = "MListOvca", .pdf = "MlistOvca2PDF", .printer = "MListOvca2Printer"},
        {.sex = "m", .layout = "BG ", .preview = "MListOvcaBG", .pdf = "MlistOvcaBG2PDF", .printer = "MlistOvcaBG2Printer"},
        {.sex = "", .layout = "", .preview = "MListOvca", .pdf = "MlistOvca2PDF", .printer = "MListOvca2Printer"}};
    // The dispatch table needs no database, so this test stands outside the fixture and is not
    // repeated for each engine.
    flocksheettest::expectDispatched(sheetDispatch(), cases);
}

TEST_P(SheetsTest, TheDispatchReadsThePlaceAndOffice)
{
    animal("RS-BGRAM", "T-BG", [](Ovce &o) {
        o.POL = u"M"_s;
        o.SH_VLASNIKA = u"0002"_s;
    });
    current("RS-BGRAM", "0002");
    // The call also leaves the place and the office it read in the session's records, which the
    // checks after it rely on.
    EXPECT_EQ(dispatchedSheetProcedure(*session, Out::Pdf), u"MlistOvnaBG2PDF"_s);
    EXPECT_EQ(session->record<Sluzbe>().NS_BG.trimmed(), u"BG"_s);
    // Without a place: the first layout, and no place name.
    owner("0009", "Bez Mesta", "99999");
    // Owner 0009 names place 99999, which has no row.
    current("RS-EWE", "0009");
    EXPECT_EQ(dispatchedSheetProcedure(*session, Out::Printer), u"MListOvca2Printer"_s);
    // The ram's dispatch read his place just before, so the record has to be emptied when no place
    // is found, or the name "Čačak" would stay with a ewe who has none.
    EXPECT_TRUE(session->record<MESTA>().NAZIV.isEmpty());

    // A ram of a second-layout office: not made, by name, and nothing written.
    current("RS-BGRAM", "0002");
    QString path, error;
    EXPECT_FALSE(writeDispatchedSheet(*session, false, nullptr, nullptr, &path, &error));
    // On a refusal the path carries the sheep's number in place of a file name.
    EXPECT_EQ(path, u"RS-BGRAM"_s);
    EXPECT_EQ(error, u"The Procedure MlistOvnaBG2PDF has not been defined."_s);
    // Looked at before the ewe's sheet below is written, since her file goes into this same
    // folder.
    EXPECT_TRUE(QDir(core::DataRoot::mlistFolder(u"OVCE"_s)).isEmpty());

    // A ewe of a first-layout office to her file.
    current("RS-EWE");
    EXPECT_TRUE(writeDispatchedSheet(*session, false, nullptr, nullptr, &path, &error)) << error.toStdString();
    EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
}

// A figure that cannot be read (an ancestor's fertility or wool, the sheep's
// own young or production) makes no sheet: the procedure tells it, the sheep,
// what was not read and what to do, the engine's words after; the runs'
// writer answers it not made; nothing is printed and no file is written.
TEST_P(SheetsTest, FiguresNotReadMakeNoSheet)
{
    ui::ProcedureRegistry registry;
    registerPedigreeSheetProcedures(registry);
    ui::ProcedureCall call;
    // The call wants a shared pointer, but the fixture keeps the session. The empty deleter
    // prevents the session from being destroyed a second time when the call goes.
    call.session = std::shared_ptr<data::Session>(session.get(), [](data::Session *) {});
    // Each case names the table taken away and the words the message should use for it. The same
    // table reads differently by sheep: PJAG is the ancestors' fertility for the ewe and the
    // offspring for the ram.
    const struct { const data::TableDef &table; const char *acs, *procedure, *what; bool printer; } cases[] = {
        {OPROIZ::def(), "RS-EWE", "MlistOvca2PDF", "o proizvodnji predaka", false},
        {PJAG::def(), "RS-EWE", "MListOvca2Printer", "o plodnosti predaka", true},
        {OPROIZ::def(), "RS-SIRE", "MlistOvna2PDF", "o proizvodnji grla", false},
        {PJAG::def(), "RS-SIRE", "MListOvna", "o potomstvu grla", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.procedure);
        current(c.acs);
        const QString file = currentSheetFile(*session);
        // Lives for one pass of the loop, so the table is away both for the procedure and for
        // writeDispatchedSheet below.
        datatest::TableAway away(*session, c.table);
        messages.reset();   // the one recording goes before the next begins
        messages = std::make_unique<ui::MessageRecorder>(1);
        EXPECT_EQ(registry.call(s(c.procedure), ui::RequestCode::None, call, nullptr), ui::ResponseCode::Cancelled);
        // Asserted, because the next line takes the first message. Exactly one is expected: the
        // failure is told once.
        ASSERT_EQ(messages->messages().size(), 1);
        const QString told = messages->messages()[0].text;
        EXPECT_TRUE(told.startsWith(u"Matični list grla %1 nije napravljen: iz baze nisu pročitani podaci %2, pa ništa "
                                    u"nije odštampano niti upisano u datoteku. Proverite vezu sa bazom, pa pokušajte "
                                    u"ponovo.\n"_s.arg(s(c.acs), s(c.what))))
            << told.toStdString();
        // All that follows the first line break is the engine's own text, which differs between
        // engines. Only the table's name is looked for, in any case, since engines may fold the
        // case of names.
        EXPECT_TRUE(told.section(u'\n', 1).contains(QString::fromLatin1(c.table.sqlName), Qt::CaseInsensitive))
            << told.toStdString();
        QString path, error;
        EXPECT_FALSE(writeDispatchedSheet(*session, c.printer, nullptr, nullptr, &path, &error));
        // The writer returns the same text that the procedure showed, the engine's words included.
        EXPECT_EQ(error, told);
        EXPECT_FALSE(QFileInfo::exists(file));
    }
}

TEST_P(SheetsTest, TheSecondLayoutsRamSheetsAreDeclaredNotWritten)
{
    ui::ProcedureRegistry registry;
    registerPedigreeSheetProcedures(registry);
    // These are the three names the dispatch gives for a ram in the BG layout: preview, PDF file
    // and printer.
    expectNotDefined(registry, {u"MListOvnaBG"_s, u"MlistOvnaBG2PDF"_s, u"MListOvnaBG2Printer"_s});
}

// Repeats every TEST_P above for each engine in HB_ENGINES.
INSTANTIATE_TEST_SUITE_P(Engines, SheetsTest, HB_ENGINES);

} // namespace
