// An owner's extract on every engine: who stands on it (a herd-book number
// other than "-" or a register number, not culled, not left out), the last
// farrowing or mating of each variant's reading, the first-farrowing
// extract's litter and supplement, the files byte for byte.

#include "svinje/registration/tests/registrationfixture.h"
#include "svinje/registers/tests/registerfiles.h"

#include "svinje/registration/extractprint.h"
#include "platform/report/pagecheck.h"
#include "platform/report/textrenderer.h"
#include "common/frame/workingyear.h"
#include "svinje/registration/extracts.h"
#include "svinje/registration/registrationprocedures.h"
#include "svinje/frame/svinjeprofile.h"

#include "svinje_dict/tables/PRIPUST.h"
#include "svinje_dict/tables/SPRAS.h"
#include "svinje_dict/tables/SVINJE.h"

#include "svinje_dict/tables/VLASNICI.h"
#include "platform/core/clock.h"
#include "platform/core/dataroot.h"
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/report/tests/support/reportgolden.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/reportui/outputtargetdialog.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QRadioButton>

using namespace Qt::StringLiterals;

namespace svinje_extracts_test {

using namespace svinje;

// Dates in the tables and in the selections are day numbers, so seeded and expected dates both
// come from this one conversion and can be compared directly.
qint32 day(int y, int m, int d) { return core::dayNumber(y, m, d); }

// Each test runs once per engine of HB_ENGINES on the pigs, litters and matings that fill()
// inserts. extractRows() sets the letter position, runs a print into a text renderer and returns
// the rows the print collected; printed() boils those rows down to short strings, so an
// expectation names both who is on the extract and which date was read.
class SvinjeExtracts : public svinje_registration_test::RegistrationFixture
{
protected:
    // All seven pigs belong to owner A. Changing a pig, a date or a flag here shifts the expected
    // lists, the row counts and the stored files together, since the tests share this data.
    void fill() override
    {
        // Pigs 1, 2, 3 and 7 may stand on an extract. Pig 2 has a register number in place of a
        // herd-book number, and pig 7 has a number but neither litter nor mating. Pigs 4, 5 and 6
        // each fail for one reason: "-" as the number, status "I", and the left-out flag.
        const struct
        {
            const char *tattoo, *sex, *hb, *rb, *status;
            int leftOut, supplement;
        } pigs[] = {
            {"1", "Z", "HB-11", "", "", 0, 0},   {"2", "Z", "", "RB-12", "", 0, 1},
            {"3", "M", "HB-13", "", "", 0, 0},   {"4", "Z", "-", "", "", 0, 0},
            {"5", "Z", "HB-15", "", "I", 0, 0},  {"6", "Z", "HB-16", "", "", 1, 0},
            {"7", "Z", "HB-17", "", "", 0, 0},
        };
        for (const auto &p : pigs)
            ASSERT_TRUE(datatest::insertRow<SVINJE>(*session, [&](SVINJE &s) {
                s.SH_VLASNIKA = u"A"_s;
                s.SH_ODG = u"OA"_s;
                s.TETOVIR = QString::fromLatin1(p.tattoo);
                // Tattoo 1 gives "RSA-1001", which the rows are expected to split into the letter
                // "A" and the number "1001".
                s.ID = u"RSA-100"_s + QString::fromLatin1(p.tattoo);
                // An ampersand has to be escaped in XML, so the breed also puts the file writer's
                // escaping to the test.
                s.RASA = u"VJ & LJ"_s;
                s.POL = QString::fromLatin1(p.sex);
                s.HB = QString::fromLatin1(p.hb);
                s.RB = QString::fromLatin1(p.rb);
                s.MB = u"MB"_s + QString::fromLatin1(p.tattoo);
                s.STATUS = QString::fromLatin1(p.status);
                s.IZBACI_IZVOD = p.leftOut;
                s.DOPUNAIZVODA = p.supplement;
            }));
        // Sow 1: her first litter in the period, a second one after it; sow 2: her
        // second litter in the period; boar 3: matings before and in the period.
        int n = 0;
        for (auto [tattoo, date, litter] : {std::tuple{"1", day(2025, 2, 1), 1}, std::tuple{"1", day(2025, 9, 1), 2},
                                            std::tuple{"2", day(2024, 2, 1), 1}, std::tuple{"2", day(2025, 3, 1), 2}})
            ASSERT_TRUE(datatest::insertRow<SPRAS>(*session, [&](SPRAS &l) {
                l.SH_VLAM = u"A"_s;
                l.TETOVIRM = QString::fromLatin1(tattoo);
                l.DATUM = date;
                // The counter gives the litters the record numbers 1 to 4 and is not reset: the
                // matings below go on with 5 and 6.
                l.RECNO = QString::number(++n);
                l.LEGLO = litter;
            }));
        for (qint32 date : {day(2024, 5, 5), day(2025, 4, 4)})
            ASSERT_TRUE(datatest::insertRow<PRIPUST>(*session, [&](PRIPUST &p) {
                // The mated sows are entered under owner X, for whom no pig is inserted here.
                // Their tattoos 5 and 6 therefore do not mean owner A's pigs 5 and 6.
                p.SH_V = u"X"_s;
                p.TETOVIR_K = QString::number(++n);
                // The boar is named by "OA", which is pig 3's breeder (SH_ODG), and not by his
                // owner "A". The litters above name the sow by her owner's code, so the two tables
                // are tied to a pig in different ways.
                p.SH_O = u"OA"_s;
                p.TETOVIR_O = u"3"_s;
                p.DATUM = date;
            }));
    }

    // The rows the print of `selection` prints, the ID's letter read by `letterPosition`.
    QList<ExtractRow> extractRows(const ExtractSelection &selection, const QString &letterPosition)
    {
        // The setting is written on each call, an empty one too, so that a position set by an
        // earlier call does not carry over into this one.
        state->setSetting(QString::fromLatin1(settings::kLetterPosition), letterPosition);
        // The list is shared with the print, which fills it while it runs; it has to be read after
        // runTo() and not before.
        auto rows = std::make_shared<QList<ExtractRow>>();
        const auto print = extractPrint(*windows, selection, u"Petrović Đorđe"_s, u"712"_s, u"RS123"_s, QString(), rows);
        report::TextRenderer text;
        print->runTo(text, print->request());
        return *rows;
    }

    // The period is fixed at 1 January to 30 June 2025. Each row becomes "id|letter|number|last",
    // where the last part is a day number, or 0 for a pig without any date.
    QStringList printed(ExtractKind kind, bool supplement = false)
    {
        QStringList out;
        for (const ExtractRow &r : extractRows({kind, u"A"_s, day(2025, 1, 1), day(2025, 6, 30), supplement}, QString()))
            out << r.id + u"|"_s + r.letter + u"|"_s + r.number + u"|"_s + QString::number(r.last);
        return out;
    }
};

TEST_P(SvinjeExtracts, EachVariantReadsItsDatesAndPrintsWhomItsConditionKeeps)
{
    // d1 is sow 1's second litter, after the period; d4 is her first, inside it. d2 is sow 2's
    // second litter and d3 the boar's later mating, both inside the period.
    const QString d1 = QString::number(day(2025, 9, 1)), d2 = QString::number(day(2025, 3, 1)),
                  d3 = QString::number(day(2025, 4, 4)), d4 = QString::number(day(2025, 2, 1));
    // The whole extract does not look at the period: sow 1 shows 1 September although the period
    // ends on 30 June. Sow 7 stays on it with the date 0, while pigs 4, 5 and 6 are kept off by
    // their conditions.
    EXPECT_EQ(printed(ExtractKind::Whole), (QStringList{u"RSA-1001|A|1001|"_s + d1, u"RSA-1002|A|1002|"_s + d2,
                                                        u"RSA-1003|A|1003|"_s + d3, u"RSA-1007|A|1007|0"_s}));
    // With the period applied, sow 1 falls back from September to her litter of 1 February. Sow 7
    // drops out because she has nothing in the period.
    EXPECT_EQ(printed(ExtractKind::Period), (QStringList{u"RSA-1001|A|1001|"_s + d4, u"RSA-1002|A|1002|"_s + d2,
                                                         u"RSA-1003|A|1003|"_s + d3}));
    // Sow 1 alone had litter 1 in the period. Sow 2's first litter was in February 2024, and her
    // litter of March 2025 is a second one.
    EXPECT_EQ(printed(ExtractKind::FirstFarrowing), QStringList{u"RSA-1001|A|1001|"_s + d4});
    // The supplement brings in sow 2, whose DOPUNAIZVODA is 1, with the date of her second litter,
    // though that is no first farrowing.
    EXPECT_EQ(printed(ExtractKind::FirstFarrowing, true),
              (QStringList{u"RSA-1001|A|1001|"_s + d4, u"RSA-1002|A|1002|"_s + d2}));
}

// The rows put into each file come from running the print, so the stored files check the reading
// of the tables as well as the writing of the XML.
TEST_P(SvinjeExtracts, TheFilesAreWhole)
{
    const ExtractSelection whole{ExtractKind::Whole, u"A"_s, day(2025, 1, 1), day(2025, 6, 30), false};
    // Spaces after the owner's code do not get into the file's name: "A  " gives izvod_A.xml.
    EXPECT_EQ(extractXmlPath(ExtractKind::Whole, u"A  "_s), u"c:\\tolvenk\\xml\\izvod_A.xml"_s);
    EXPECT_REGISTER_FILE(extractXml(extractRows(whole, u"1"_s), u"Petrović Đorđe "_s, u"7"_s), u"izvod_A.xml"_s);
    // The copy keeps the owner and the period, so the two files differ in the kind, the supplement
    // and the letter position passed.
    ExtractSelection first = whole;
    first.kind = ExtractKind::FirstFarrowing;
    first.supplement = true;
    // The first-farrowing extract has a name of its own, izvod1_ in place of izvod_, so it does
    // not overwrite the whole one of the same owner.
    EXPECT_EQ(extractXmlPath(ExtractKind::FirstFarrowing, u"A"_s), u"c:\\tolvenk\\xml\\izvod1_A.xml"_s);
    EXPECT_REGISTER_FILE(extractXml(extractRows(first, QString()), u"Petrović Đorđe"_s, u"7"_s), u"izvod1_A.xml"_s);
}

// The print in Cyrillic with the data in Latin letters, the list's query
// narrowing it; the rows printed are the file's.
TEST_P(SvinjeExtracts, ThePrintIsWholeAndHandsItsRowsToTheFile)
{
    // The stored text must not depend on the day the test is run, so the time is held at 2 July
    // 2025, 8:00.
    core::FixedClock clock(QDateTime(QDate(2025, 7, 2), QTime(8, 0)));
    // The override has to be a named object: it must live as long as the prints below, and a
    // temporary would be gone at the end of its own statement.
    const core::ClockOverride fixed(clock);
    state->setSetting(u"NAZIVFIRME"_s, u"PSS Požarevac"_s);
    state->setSetting(u"GODINA"_s, u"2025"_s);
    const ExtractSelection first{ExtractKind::FirstFarrowing, u"A"_s, day(2025, 1, 1), day(2025, 6, 30), true};
    // The third query below asks about the owner's own row, so owner A has to be in VLASNICI for
    // it to keep anything.
    exec(u"INSERT INTO {VLASNICI} (SH_VLASNIKA, IME) VALUES ('A', 'Petrović Đorđe')"_s);
    // Without a query the supplemented extract has sows 1 and 2; the tattoo query leaves sow 2.
    // The last two entries share one stored file, because asking for owner A as well is true of
    // that sow already and must not change the print.
    const struct
    {
        QString query;
        const char *file;
        int rows;
    } prints[] = {{QString(), "izvod1_A.txt", 2},
                  {u"SVI:TETOVIR = '2'"_s, "izvod1_A_upit.txt", 1},
                  // The owners' list's query may name the pig's owner too.
                  {u"SVI:TETOVIR = '2' AND VLA:SH_VLASNIKA = 'A'"_s, "izvod1_A_upit.txt", 1}};
    for (const auto &p : prints) {
        // A fresh list for each query, so that the size checked below counts the rows of this run
        // alone.
        auto printed = std::make_shared<QList<ExtractRow>>();
        const auto print = extractPrint(*windows, first, u"Petrović Đorđe"_s, u"712"_s, u"RS123"_s, p.query, printed);
        report::TextRenderer text;
        print->runTo(text, print->request());
        report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/") + QString::fromLatin1(p.file));
        EXPECT_EQ(printed->size(), p.rows) << p.file;
    }
}

// Each column heading of the three extracts stays between the rules of its
// column and inside the heading's box: none runs across a line of the box.
TEST_P(SvinjeExtracts, TheHeadingsStayInsideTheirColumns)
{
    // This renderer looks at the page on its way through: it keeps the placed items, with their
    // rectangles and lines, which the finished text no longer gives. Rendering itself stays with
    // the base class.
    class Headings : public report::TextRenderer
    {
    public:
        bool addPage(const report::Page &page) override
        {
            // The items are copied, because the test measures them after the run, when the page
            // handed in here may no longer exist.
            if (page.index == 1)
                items = page.items;
            return TextRenderer::addPage(page);
        }
        QList<report::PlacedItem> items;
    };
    for (const ExtractKind kind : {ExtractKind::Whole, ExtractKind::Period, ExtractKind::FirstFarrowing}) {
        SCOPED_TRACE(int(kind));
        // No list is passed for the rows: this test measures the layout and has no use for them.
        // The supplement is on for all three kinds.
        const auto print = extractPrint(*windows, {kind, u"A"_s, day(2025, 1, 1), day(2025, 6, 30), true},
                                        u"Petrović Đorđe"_s, u"712"_s, u"RS123"_s, QString(), nullptr);
        Headings page;
        print->runTo(page, print->request());
        QList<QLineF> upright;
        QRectF box;
        for (const report::PlacedItem &item : page.items) {
            // A line counts as a column rule when both its ends have the same x; the level lines
            // are passed over.
            if (item.kind == report::PlacedItem::Kind::Line && qFuzzyCompare(item.line.x1(), item.line.x2()))
                upright << item.line;
            // The first box on the page is kept. Once it is set it is no longer null, so later
            // boxes do not replace it.
            if (item.kind == report::PlacedItem::Kind::Box && box.isNull())
                box = item.rect;   // the heading's box under the owner's lines
        }
        // Without rules the loop below would compare nothing and the test would pass empty-handed.
        ASSERT_FALSE(upright.isEmpty());
        int headings = 0;
        for (const report::PlacedItem &item : page.items) {
            // The printed ink is measured and not the item's own rectangle. An item belongs to the
            // headings when the middle of its ink lies in the box, so a heading that sticks out at
            // one side is still picked up and then fails the check.
            const QRectF ink = report::inkOf(item);
            if (ink.isEmpty() || !box.contains(ink.center()))
                continue;
            ++headings;
            EXPECT_LE(ink.right(), box.right()) << item.text.toStdString();
            // A rule matters to a heading only if their heights overlap; min and max allow for a
            // line drawn upwards. Ink from x 10 to 30 with a rule at 20 fails, since 10 < 20 and
            // 30 > 20, while ink that ends exactly at 20 only touches the rule and passes.
            for (const QLineF &rule : upright)
                if (std::min(rule.y1(), rule.y2()) < ink.bottom() && std::max(rule.y1(), rule.y2()) > ink.top())
                    EXPECT_FALSE(ink.left() < rule.x1() && ink.right() > rule.x1())
                        << "\"" << item.text.toStdString() << "\" crosses the rule at " << rule.x1();
        }
        // A lower bound on what was measured, so that a changed layout in which no heading is
        // recognised cannot pass unnoticed.
        EXPECT_GE(headings, 10);
    }
}

// A sow's litters that cannot be read would print her without her last
// farrowing, or leave her out: the print fails and says why.
TEST_P(SvinjeExtracts, AnUnreadableLitterFailsThePrintWithItsWords)
{
    // The table is dropped and made again with one unrelated column. It exists on every engine,
    // but a statement that names a litter's columns fails.
    for (const QString &sql : {u"DROP TABLE {SPRAS}"_s, u"CREATE TABLE {SPRAS} (X INTEGER)"_s})
        ASSERT_TRUE(data::Statement(*session, sql).exec()) << sql.toStdString();
    for (ExtractKind kind : {ExtractKind::Whole, ExtractKind::FirstFarrowing}) {
        auto printed = std::make_shared<QList<ExtractRow>>();
        const auto print = extractPrint(*windows, {kind, u"A"_s, day(2025, 1, 1), day(2025, 6, 30), false},
                                        u"Petrović Đorđe"_s, u"712"_s, u"RS123"_s, QString(), printed);
        report::TextRenderer text;
        EXPECT_EQ(print->runTo(text, print->request()), report::ReportOutcome::Failed);
        // Just the beginning is compared, which leaves room for further words, such as an engine's
        // own, after the fixed sentence.
        EXPECT_TRUE(print->controller().errorString().startsWith(
            u"Prašenja i pripusti grla nisu pročitani, pa izvod nije odštampan."_s))
            << print->controller().errorString().toStdString();
        // The failed print hands over no rows, so nothing half-read could be taken for an
        // extract's contents.
        EXPECT_TRUE(printed->isEmpty());
    }
}

TEST_P(SvinjeExtracts, ThePeriodDialogOffersItsDatesOnlyWithItsBoxAndCancelsWithoutAPrint)
{
    // The lambda works on the dialog while it is open; the response compared at the end is the one
    // its last click brings about.
    EXPECT_EQ(callWindow(u"IzborPeriodaIzvoda"_s, ui::RequestCode::None, [&](ui::WindowController &c) {
                  QWidget *w = c.widget();
                  auto *box = w->findChild<QCheckBox *>(u"IZBORPERIODA"_s);
                  ASSERT_TRUE(box);
                  EXPECT_FALSE(box->isChecked());
                  // The dates and their prompts.
                  const auto shownAs = [w](const QString &prompt) {
                      for (QLabel *label : w->findChildren<QLabel *>())
                          if (label->text() == prompt)
                              return label;
                      // The cast gives both returns of the lambda the type QLabel *. A bare
                      // nullptr would have a type of its own, and the return type could not be
                      // deduced.
                      return static_cast<QLabel *>(nullptr);
                  };
                  // Both prompts are dereferenced below, so a missing one has to stop here.
                  ASSERT_TRUE(shownAs(u"Od datuma:"_s) && shownAs(u"Do datuma:"_s));
                  EXPECT_FALSE(w->findChild<QLineEdit *>(u"OdDatuma"_s)->isEnabled());
                  EXPECT_FALSE(shownAs(u"Od datuma:"_s)->isEnabled());
                  EXPECT_FALSE(shownAs(u"Do datuma:"_s)->isEnabled());
                  box->setChecked(true);
                  EXPECT_TRUE(w->findChild<QLineEdit *>(u"DoDatuma"_s)->isEnabled());
                  EXPECT_TRUE(shownAs(u"Od datuma:"_s)->isEnabled());
                  EXPECT_TRUE(shownAs(u"Do datuma:"_s)->isEnabled());
                  // Clearing the box must disable the dates again; a dialog that only ever enabled
                  // them would pass the checks above.
                  box->setChecked(false);
                  EXPECT_FALSE(shownAs(u"Do datuma:"_s)->isEnabled());
                  w->findChild<QPushButton *>(u"cancel"_s)->click();
              }),
              ui::ResponseCode::Cancelled);
}

// A cancelled copies dialog prints nothing and writes no file, whichever variant.
TEST_P(SvinjeExtracts, ACancelledCopiesDialogPrintsNoExtract)
{
    // The two replaced dialogs write their names here, which gives both what was asked and in
    // which order.
    QStringList asked;
    registry.add(u"IzborBrojaKopija"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [&](const ui::ProcedureCall &) {
                     asked << u"copies"_s;
                     return ui::ResponseCode::Cancelled;
                 });
    registry.add(u"OdrediPeriodX"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [&](const ui::ProcedureCall &) {
                     asked << u"period"_s;
                     return ui::ResponseCode::Completed;
                 });
    // A print that started would open its output choice: it is closed and told.
    QStringList opened;
    QTimer watch;
    // An open modal dialog holds up the call of the procedure, so the test could not close it from
    // the loop below. The timer still fires in the dialog's own event loop, notes the title and
    // closes it, and the test fails instead of hanging.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            opened << modal->windowTitle();
            modal->close();
        }
    });
    watch.start(20);
    // The procedures take the owner from the current VLASNICI record, as they would from the row
    // chosen in a list.
    windows->record<VLASNICI>().SH_VLASNIKA = u"A"_s;
    for (const char *procedure : {"IzvodGME", "IzvodGMEperiod", "IzvodGMEPrvoPras"}) {
        answerMessages(1);   // the XML file too
        EXPECT_EQ(callWindow(QString::fromLatin1(procedure), ui::RequestCode::None), ui::ResponseCode::Cancelled)
            << procedure;
    }
    // The first two procedures ask for the copies straight away; the first-farrowing one asks for
    // its period first. Each ends at the cancelled copies, so nothing follows that answer.
    EXPECT_EQ(asked, (QStringList{u"copies"_s, u"copies"_s, u"period"_s, u"copies"_s}));
    EXPECT_TRUE(opened.isEmpty()) << opened.join(u", "_s).toStdString();
    // The XML was asked for before the cancel, and still neither of the two file names may exist.
    for (ExtractKind kind : {ExtractKind::Whole, ExtractKind::FirstFarrowing})
        EXPECT_FALSE(QFile::exists(core::DataRoot::resolve(extractXmlPath(kind, u"A"_s))));
}

// The question names the file as it will be written: an owner's code with
// separators is a part of the file's name in the XML folder.
TEST_P(SvinjeExtracts, TheXmlQuestionNamesTheFileItWrites)
{
    registry.add(u"IzborBrojaKopija"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &) { return ui::ResponseCode::Cancelled; });
    registry.add(u"OdrediPeriodX"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &) { return ui::ResponseCode::Completed; });
    // The second owner is ..\x: once the C++ escape is read. The backslash and the colon each
    // become an underscore and the dots stay, which gives "izvod_.._x_.xml".
    const struct { const char *procedure; QString owner, file; } cases[] = {
        {"IzvodGME", u"A/B"_s, u"izvod_A_B.xml"_s},
        {"IzvodGME", u"..\\x:"_s, u"izvod_.._x_.xml"_s},
        {"IzvodGMEPrvoPras", u"A/B"_s, u"izvod1_A_B.xml"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.procedure) + " " + c.owner.toStdString());
        windows->record<VLASNICI>().SH_VLASNIKA = c.owner;
        // The question is answered with the other button here, since the test is about its wording
        // and not about a file.
        answerMessages(2);
        EXPECT_EQ(callWindow(QString::fromLatin1(c.procedure), ui::RequestCode::None), ui::ResponseCode::Cancelled);
        ASSERT_FALSE(shown().isEmpty());
        // The question is the first message of the call, and its path has to be in the platform's
        // own separators, as the user would see it.
        EXPECT_EQ(shown().first(),
                  QDir::toNativeSeparators(core::DataRoot::xml() + u'/' + c.file) + u": Kreiraj i XML izvod?"_s);
    }
}

// The extract is of the working year ("за 2025 годину"): in one that is no
// year it is told, with the row to mend, and neither printed nor written.
TEST_P(SvinjeExtracts, AnExtractWantsAWorkingYear)
{
    // Both dialogs are answered with Completed, so the working year is what remains to stop the
    // extract.
    for (const char *name : {"IzborBrojaKopija", "OdrediPeriodX"})
        registry.add(QString::fromLatin1(name), ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                     [](const ui::ProcedureCall &) { return ui::ResponseCode::Completed; });
    windows->record<VLASNICI>().SH_VLASNIKA = u"A"_s;
    // One setting is empty. The other has the letter O in place of the zero: it looks like a year
    // but is not a number.
    for (const char *setting : {"", "2O25"})
        for (const char *procedure : {"IzvodGME", "IzvodGMEperiod", "IzvodGMEPrvoPras"}) {
            SCOPED_TRACE(std::string(procedure) + " " + setting);
            state->setSetting(u"GODINA"_s, QString::fromLatin1(setting));
            answerMessages(1);   // the XML file too
            EXPECT_EQ(callWindow(QString::fromLatin1(procedure), ui::RequestCode::None), ui::ResponseCode::Cancelled);
            ASSERT_FALSE(shown().isEmpty());
            // The refusal is the last thing told, and it quotes the setting's name so that the
            // user can find the row to correct.
            EXPECT_EQ(shown().last(), u"RADNA GODINA: "_s + common::workingYearRefusal(QString::fromLatin1(setting)));
        }
    for (ExtractKind kind : {ExtractKind::Whole, ExtractKind::FirstFarrowing})
        EXPECT_FALSE(QFile::exists(core::DataRoot::resolve(extractXmlPath(kind, u"A"_s))));
}

// An owner without pigs on the extract: the print says it has nothing to
// print, and the file asked for still goes out with its root and comment.
TEST_P(SvinjeExtracts, AnOwnerWithoutPigsOnTheExtractStillGetsItsFile)
{
    registry.add(u"IzborBrojaKopija"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &) { return ui::ResponseCode::Completed; });
    // A valid working year is needed to get as far as the print; without it the extract would be
    // refused earlier.
    state->setSetting(u"GODINA"_s, u"2025"_s);
    QTemporaryDir pdfs;
    ASSERT_TRUE(pdfs.isValid());
    QTimer answer;
    // The output choice is modal and has to be answered from its own event loop. The cast lets
    // other modal windows pass, so message boxes are left to the fixture's answers.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto *chooser = qobject_cast<reportui::OutputTargetDialog *>(QApplication::activeModalWidget())) {
            // The asker has to be in place before accept(): it supplies the PDF's path, so no file
            // dialog opens on top of this one.
            chooser->setPdfFileAsker([&](const QString &) { return pdfs.path() + u"/izvod.pdf"_s; });
            chooser->pdfButton()->setChecked(true);
            chooser->accept();
        }
    });
    answer.start(5);
    // This is a reference to the record the procedure reads, so the fields set here are its input.
    // Owner B has no pigs in fill().
    VLASNICI &owner = windows->record<VLASNICI>();
    owner.SH_VLASNIKA = u"B"_s;
    owner.IME = u"Marković Ana"_s;
    owner.SIFRA = u"9"_s;
    const QString path = core::DataRoot::resolve(extractXmlPath(ExtractKind::Whole, u"B"_s));
    // A file left from before is removed, so that the one read below must have been written by
    // this call.
    QFile::remove(path);
    answerMessages(1);   // the XML file too
    callWindow(u"IzvodGME"_s, ui::RequestCode::None);
    answer.stop();
    // Two messages are needed at least: that there is nothing to print, and that the file was
    // made.
    ASSERT_GE(shown().size(), 2) << shown().join(u'\n').toStdString();
    EXPECT_TRUE(shown().contains(u": Nema podataka za ispis."_s)) << shown().join(u'\n').toStdString();
    EXPECT_TRUE(shown().last().contains(u"Kreirana je XML datoteka."_s)) << shown().join(u'\n').toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file must equal what the writer makes of an empty list for the same name and code.
    EXPECT_EQ(file.readAll(), extractXml({}, u"Marković Ana"_s, u"9"_s));
    // Closed before it is removed, because Windows does not delete a file that is still open.
    file.close();
    QFile::remove(path);
}

// The parameterised tests above run only through this line, once for each engine.
INSTANTIATE_TEST_SUITE_P(Engines, SvinjeExtracts, HB_ENGINES);

} // namespace svinje_extracts_test
