// The pedigree data of one breed and office: the dam by her first or second
// identifier, the two further generations of the text file (from the register
// or from the dam's first closed lactation), the file byte for byte, the query
// that replaces the condition in the print and narrows it in the file, and the
// list with its count, grey culled rows and buttons.

#include "kravetestsupport.h"

#include "families/cattle/tests/extracts/printedtext.h"
#include "reportgolden.h"

#include "krave/extracts/kravepedigreefile.h"
#include "krave/extracts/extractprocedures.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Rase.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/ZLaktac.h"
#include "platform/core/dataroot.h"
#include "platform/core/daynumber.h"
#include "platform/report/reportcontroller.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/focushighlighter.h"
#include "platform/ui/frame.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "windowdriver.h"

#include <QtCore/QFile>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;
using krave::extracts::PedigreeLine;
using krave::extracts::PedigreeSelection;

namespace {

// Runs the pedigree reader, file writer, print and list window against one small seeded herd and
// checks each by its output. SetUp fills the tables, and the tests then select breed SIM at office
// 12, which gives the five animals A1, A2, A3, A6 and D1. Every animal, bull and lactation stands
// for one rule of the two further generations, so a changed row shifts expected values in several
// tests. The tests that write files use the fixture's folder, and the list test opens a second
// session on the same data.
class PedigreeFileTest : public kravetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A skip or fatal failure inside the base SetUp only returns from that function, so it
        // must be asked for here before the session is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Bulls B2 and B3 carry no ID, which is why the sire's ID column stays empty in D1's line
        // while A1 and A2 show "BID1".
        const auto bull = [this](const QString &hb, const QString &name, const QString &id) {
            datatest::insertRow<krave::BIKOVI>(*session, [&](krave::BIKOVI &b) {
                b.HB = hb;
                b.IME_BIKA = name;
                b.ID = id;
            });
        };
        bull(u"B1"_s, u"Bor"_s, u"BID1"_s);
        bull(u"B2"_s, u"Grom"_s, QString());
        bull(u"B3"_s, u"Sivac"_s, QString());
        // Builds the filler for a SIM animal. The extra step runs after the common fields, so it
        // may add to them or override them, and it may be left out.
        const auto sim = [](const QString &tattoo, const QString &hb, const QString &sire,
                            const std::function<void(krave::GRLA &)> &more = {}) {
            // Captures by value, because the returned function is called after the references
            // passed to sim may have ended.
            return [=](krave::GRLA &g) {
                g.RASA = u"SIM"_s;
                g.TETOVIR_GR = tattoo;
                g.HB = hb;
                g.OTAC = sire;
                if (more)
                    more(g);
            };
        };
        datatest::insertRow<krave::Rase>(*session, [](krave::Rase &r) { r.RASA = u"SIM"_s; });
        kravetest::Herd herd(*session);
        herd.office(12, u"ROO Mačva"_s)
            .office(3, u"ROO Srem"_s)
            .office(7, u"ROO Pomoravlje"_s)
            .place(u"P1"_s, u"Bogatić"_s, [](krave::MESTA &m) { m.SH_SLUZBE = 12; })
            .place(u"P2"_s, u"Ruma"_s, [](krave::MESTA &m) { m.SH_SLUZBE = 3; })
            .owner(u"0001"_s, u"Petrović Marko"_s, u"P1"_s)
            .owner(u"0002"_s, u"Ilić Sava"_s, u"P2"_s)
            // The dam by her identifier; her own dam "EXP" names no animal.
            .animal(u"A1"_s, u"0001"_s, sim(u"T1"_s, u"H1"_s, u"B1"_s, [](krave::GRLA &g) {
                // Leads to D1, whose name and herd book number fill the dam's columns and whose
                // sire B2 gives "B2, Grom" as the dam's sire.
                g.IDM = u"D1"_s;
                g.DATUM = core::dayNumber(QDate(2020, 3, 1));
            }))
            // "EXP": the dam by the second identifier, without her parents.
            .animal(u"A2"_s, u"0001"_s, sim(u"T2"_s, u"H2"_s, u"B1"_s, [](krave::GRLA &g) {
                g.IDM = u"EXP"_s;
                g.IDM2 = u"D1"_s;
            }))
            // A culled animal whose dam is outside the register but has closed lactations.
            .animal(u"A3"_s, u"0001"_s, sim(u"T3"_s, u"H3"_s, QString(), [](krave::GRLA &g) {
                // With no first identifier the dam is looked for by this one. X9 is not in the
                // register, so her herd book number comes from the animal's own row.
                g.IDM2 = u"X9"_s;
                g.HBMAJKE = u"HX9"_s;
                g.STATUS = u"I"_s;
            }))
            // An unknown sire and an unknown dam.
            .animal(u"A6"_s, u"0001"_s, sim(u"T6"_s, QString(), u"B7"_s, [](krave::GRLA &g) {
                // D9 has neither a register row nor a lactation, so the file shows D9 and HB9 as
                // recorded and leaves her name and her sire empty. Sire B7 likewise appears
                // without a name.
                g.IDM = u"D9"_s;
                g.HBMAJKE = u"HB9"_s;
            }))
            .animal(u"D1"_s, u"0001"_s, sim(u"TD"_s, u"HD1"_s, u"B2"_s, [](krave::GRLA &g) {
                g.IME_GRLA = u"Ruža"_s;
                // Unlike the unknown D9 on A6, "EXP" is not even written as the dam's ID: the
                // dam's columns of D1's line are all empty.
                g.IDM = u"EXP"_s;
            }))
            // Another breed, another office: outside the selection.
            .animal(u"A4"_s, u"0001"_s, [](krave::GRLA &g) {
                // A4 and A5 share sire B1 with A1 and A2, so a query by sire finds them only when
                // breed and office no longer limit it.
                g.RASA = u"HF"_s;
                g.OTAC = u"B1"_s;
            })
            .animal(u"A5"_s, u"0002"_s, sim(u"T5"_s, u"H5"_s, u"B1"_s))
            .lactation(u"X9"_s, 2, [](krave::ZLaktac &z) {
                // Lactation 2 is inserted before lactation 1 on purpose. If insertion order or the
                // highest number decided, A3's line would show B3 as the dam's sire instead of B2.
                z.OTAC = u"B3"_s;
                z.IDM = u"A1"_s;
            })
            .lactation(u"X9"_s, 1, [](krave::ZLaktac &z) {
                z.OTAC = u"B2"_s;
                z.IDM = u"D1"_s;
            });
    }

    // Collects the lines in the order the reader delivers them. The callback returns true to keep
    // the reading going. EXPECT is used since ASSERT cannot stand in a function that returns a
    // value.
    QList<PedigreeLine> read(const PedigreeSelection &selection)
    {
        QList<PedigreeLine> lines;
        const data::Result r = krave::extracts::readPedigree(*session, selection, [&](const PedigreeLine &l, qint64, qint64) {
            lines << l;
            return true;
        });
        EXPECT_TRUE(r) << r.text().toStdString();
        return lines;
    }

    // Does no sorting, so the comparisons that use it also fix the order of the lines.
    static QStringList ids(const QList<PedigreeLine> &lines)
    {
        QStringList out;
        for (const PedigreeLine &l : lines)
            out << l.id;
        return out;
    }
};

} // namespace

// Each TEST_P of this fixture runs once for every engine in the list. The file name test needs no
// database and is therefore a plain TEST.
INSTANTIATE_TEST_SUITE_P(Engines, PedigreeFileTest, KRAVE_ENGINES);

// Trailing blanks of the breed must not reach the name, and an office below ten gets a leading
// zero: 3 becomes "03". The full path goes through the data root and is not used as written.
TEST(PedigreeFileName, BreedWithoutBlanksAndTheOfficeInTwoDigits)
{
    EXPECT_EQ(krave::extracts::pedigreeFileName(u"SIM   "_s, 12), u"PEDIGRE_SIM_12.TXT"_s);
    EXPECT_EQ(krave::extracts::pedigreeFileName(u"HF"_s, 3), u"PEDIGRE_HF_03.TXT"_s);
    EXPECT_EQ(krave::extracts::pedigreeFilePath(u"HF"_s, 5), core::DataRoot::resolve(u"C:\\TOLVENK\\PEDIGRE_HF_05.TXT"_s));
}

TEST_P(PedigreeFileTest, TheFileHoldsTheChosenBreedAndOfficeWithTwoFurtherGenerationsByteForByte)
{
    const QString path = folder.filePath(krave::extracts::pedigreeFileName(u"SIM"_s, 12));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // The old content exceeds the new file in length, so a writer that overwrote without
    // truncating would leave a tail and fail the byte comparison.
    old.write("an older file, longer than the new one will be ........................................"
              "........................................................................................"
              "........................................................................................"
              "........................................................................................"
              "........................................................................................"
              "........................................................................................"
              "........................................................................................");
    old.close();
    int lines = 0;
    const data::Result r = krave::extracts::writePedigreeFile(*session, path, {u"SIM"_s, 12}, {}, &lines);
    ASSERT_TRUE(r) << r.text().toStdString();
    // The count includes the heading: one heading line and five animals.
    EXPECT_EQ(lines, 6);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Each line has 17 tab-separated columns and ends in CR LF, with empty columns kept. Byte 0x9E
    // is "ž" in Windows-1250. The literal is split after it because the following "a" is a hex
    // digit and would be read as part of the escape.
    const QByteArray expected =
        "TETOVIR\tHB\tID\tRASA\tDATUM RODJENJA\tPOL\tOTAC IME\tOTAC HB\tOTAC ID\tMAJCIN OTAC\tMAJCIN OTAC IME\t"
        "BABIN OTAC\tBABIN OTAC IME\tMAJKA IME\tMAJKA HB\tMAJKA ID\tSTATUS\r\n"
        // The dam's dam "EXP" is no animal: no sire of hers.
        "T1\tH1\tA1\tSIM\t01.03.2020\tZ\tBor\tB1\tBID1\tB2\tGrom\t\t\tRu\x9e" "a\tHD1\tD1\t\r\n"
        "T2\tH2\tA2\tSIM\t\tZ\tBor\tB1\tBID1\t\t\t\t\tRu\x9e" "a\tHD1\tD1\t\r\n"
        // From the dam's lactation of the lowest number: her sire B2, her dam D1 (whose sire is B2).
        "T3\tH3\tA3\tSIM\t\tZ\t\t\t\tB2\tGrom\tB2\tGrom\t\tHX9\tX9\tI\r\n"
        "T6\t\tA6\tSIM\t\tZ\t\tB7\t\t\t\t\t\t\tHB9\tD9\t\r\n"
        "TD\tHD1\tD1\tSIM\t\tZ\tGrom\tB2\t\t\t\t\t\t\t\t\t\r\n";
    EXPECT_EQ(file.readAll(), expected);
}

// A stopped run leaves the earlier file whole and nothing beside it, so the
// message that no file was made is true.
TEST_P(PedigreeFileTest, AStoppedRunLeavesTheEarlierFile)
{
    const QString path = folder.filePath(u"stopped.txt"_s);
    ASSERT_TRUE(krave::extracts::writePedigreeFile(*session, path, {u"SIM"_s, 12}));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    file.close();
    // The callback lets the counts 0 and 1 pass and stops at 2. A stop still returns a true
    // result, so the result alone does not tell a stopped run from a finished one.
    ASSERT_TRUE(krave::extracts::writePedigreeFile(*session, path, {u"SIM"_s, 12},
                                                   [](qint64 done, qint64) { return done < 2; }));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), whole);
    EXPECT_EQ(QDir(folder.path()).entryList({u"stopped*"_s}, QDir::Files), QStringList{u"stopped.txt"_s});
}

TEST_P(PedigreeFileTest, TheQueryReplacesTheConditionInThePrintAndNarrowsItInTheFile)
{
    PedigreeSelection bySire{u"SIM"_s, 12, u"UPPER(GRL:OTAC) = 'B1'"_s};
    EXPECT_EQ(ids(read(bySire)), (QStringList{u"A1"_s, u"A2"_s}));
    bySire.queryReplaces = true;
    // Only the query counts now: A4 comes in despite its breed HF, and A5 despite its office 3.
    EXPECT_EQ(ids(read(bySire)), (QStringList{u"A1"_s, u"A2"_s, u"A4"_s, u"A5"_s}));

    const QString path = folder.filePath(u"q.txt"_s);
    bySire.queryReplaces = true;   // the file keeps the condition whatever it is asked
    ASSERT_TRUE(krave::extracts::writePedigreeFile(*session, path, bySire));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Three line ends are the heading, A1 and A2. With the condition dropped there would be five.
    EXPECT_EQ(file.readAll().count("\r\n"), 3);

    // A field the table does not have must come back as a failed result, not as an empty list.
    EXPECT_FALSE(krave::extracts::readPedigree(*session, {u"SIM"_s, 12, u"GRL:NEMA = 1"_s},
                                               [](const PedigreeLine &, qint64, qint64) { return true; }));
}

// The writer does not create missing folders on the way to the file; the caller gets a false
// result.
TEST_P(PedigreeFileTest, AFileThatCannotBeCreatedIsReportedAsAFailure)
{
    const data::Result r = krave::extracts::writePedigreeFile(*session, folder.filePath(u"missing/folder/x.txt"_s),
                                                              {u"SIM"_s, 12});
    EXPECT_FALSE(r);
}

TEST_P(PedigreeFileTest, ThePrintShowsTheDamsAndTheCount)
{
    krave::extracts::PedigreePrint print(read({u"SIM"_s, 12}));
    QString text;
    // The wrapper is needed because a fatal failure inside the helper ends only the helper, and
    // the text would then be compared half filled.
    ASSERT_NO_FATAL_FAILURE(cattletest::printText(*print.controller, &text));
    report::testing::expectMatchesGolden(text, QStringLiteral(HERDBOOK_TEST_DATA "/pedigree_data.txt"));
}

// Drives the whole path: the registered procedure opens the selection window, the entries are
// filled and confirmed, and the list that results is examined. It is done once with animals and
// once without.
TEST_P(PedigreeFileTest, TheListAsksTheBreedAndOfficeThenShowsItsAnimalsAndCount)
{
    ui::ErrorManager errors;
    ui::AppState state;
    state.setProgramName(u"Krave"_s);
    ui::IniManager ini(folder.filePath(u"Krave.INI"_s));
    // Ownership passes to a shared pointer because the procedure call holds the session too. This
    // session is separate from the fixture's and must be connected first.
    std::shared_ptr<data::Session> shared(newSession().release());
    ASSERT_TRUE(shared->connect());
    ui::ProcedureRegistry registry;
    krave::registerExtractProcedures(registry);
    ui::Frame frame(ui::FrameDeclaration{}, registry);
    frame.resize(1366, 768);
    frame.open();

    QString officeShown;
    // The second function starts the procedure, and the first acts on the selection window it
    // brings up. The call carries only a name, session and frame; breed and office enter through
    // the window.
    const auto open = [&](const QString &breed, const QString &office) -> ui::ListWindow * {
        ui::ProcedureCall c;
        c.name = u"PedigreFajl"_s;
        c.session = shared;
        c.frame = &frame;
        uitest::callAndAct<ui::WindowController>(
            u"SetPedigreFajl"_s,
            [&](ui::WindowController &w) {
                // The focus mark of each entry stands between its prompt and the entry, touching neither.
                auto *highlighter = w.window()->findChild<ui::FocusHighlighter *>();
                ASSERT_NE(highlighter, nullptr);
                int marked = 0;
                for (const QLabel *prompt : w.widget()->findChildren<QLabel *>()) {
                    // Only labels whose buddy is a line edit are prompts of an entry; other labels
                    // are passed over.
                    auto *field = qobject_cast<QLineEdit *>(prompt->buddy());
                    if (!field)
                        continue;
                    SCOPED_TRACE(prompt->text().toStdString());
                    // Takes the previous entry's mark away first, so that the position measured
                    // belongs to this entry alone.
                    highlighter->restore();
                    highlighter->highlight(field);
                    const QWidget *marks = highlighter->marksWidget();
                    ASSERT_NE(marks, nullptr);
                    const QRect mark(marks->x(), field->y(), field->fontMetrics().horizontalAdvance(u"\u00BB"_s),
                                     field->height());
                    EXPECT_LE(prompt->geometry().right(), mark.left());
                    EXPECT_FALSE(mark.intersects(field->geometry()));
                    ++marked;
                }
                // Guards the loop above: without the count, a window whose prompts had lost their
                // buddies would pass with nothing checked.
                EXPECT_EQ(marked, 3);
                EXPECT_FALSE(w.widget()->findChild<QLineEdit *>(u"IzabranaRasa"_s)->text().isEmpty());
                w.widget()->findChild<QLineEdit *>(u"IzabranaRasa"_s)->setText(breed);
                auto *officeEntry = w.widget()->findChild<QLineEdit *>(u"Sh_Sluzbe"_s);
                // setText does not emit editingFinished, so the signal is sent by hand to make the
                // window format the code.
                officeEntry->setText(office);
                // The code taken stands in its two digits, as the window opened with it.
                emit officeEntry->editingFinished();
                // Read before the click on "ok", while the selection window is still open.
                officeShown = officeEntry->text();
                w.widget()->findChild<QAbstractButton *>(u"ok"_s)->click();
            },
            [&] {
                registry.find(u"PedigreFajl"_s)->entry(c);
                return ui::ResponseCode::Completed;
            });
        return uitest::lastListInFrame(frame);
    };
    ui::ListWindow *w = open(u"SIM"_s, u"12"_s);
    ASSERT_TRUE(w);
    // The state was not passed in the call, yet the chosen breed must be found in it afterwards.
    EXPECT_EQ(state.period().breed, u"SIM"_s);
    // The culled A3 is listed and counted with the other four.
    EXPECT_EQ(w->list()->rowCount(), 5);
    EXPECT_EQ(w->window()->findChild<QLabel *>(u"UKGRLA"_s)->text(), u"Ukupno grla: 5"_s);
    // The picture is an aid for the eye and nothing is compared with it. G32_SHOT can name another
    // place for it.
    const QString shot = qEnvironmentVariable("G32_SHOT", folder.filePath(u"pedigree.png"_s));
    w->window()->grab().save(shot);
    EXPECT_TRUE(w->button(u"print"_s)->isEnabled());
    EXPECT_TRUE(w->button(u"export"_s)->isEnabled());
    // Closing and running the pending events comes before the next call, because open returns the
    // last list found in the frame.
    w->window()->close();
    QApplication::processEvents();

    // Office 7 exists but no place belongs to it, so the list opens empty with its count at zero
    // and has nothing to print or export.
    w = open(u"SIM"_s, u"7"_s);
    ASSERT_TRUE(w);
    EXPECT_EQ(officeShown, u"07"_s);
    EXPECT_EQ(w->list()->rowCount(), 0);
    EXPECT_EQ(w->window()->findChild<QLabel *>(u"UKGRLA"_s)->text(), u"Ukupno grla: 0"_s);
    EXPECT_FALSE(w->button(u"print"_s)->isEnabled());
    EXPECT_FALSE(w->button(u"export"_s)->isEnabled());
    w->window()->close();
    QApplication::processEvents();
}
