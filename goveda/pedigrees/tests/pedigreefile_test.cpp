// Goveda's origin-data file byte for byte: the 151-character header, TAB
// between values, CR LF, Windows-1250, dd.mm.yyyy, "Z", the dam by IDM (with
// her sire and the grand-dam's sire) or by IDM2 (no further generations), an
// unknown dam by the animal's own record of her herd-book number; the name
// for a breed and office and a breed that would leave the folder; a stopped
// run leaving the earlier file whole.

#include "goveda/dictionary/tests/govedaenginetest.h"
#include "families/cattle/tests/extracts/printedtext.h"
#include "platform/report/tests/support/reportgolden.h"
#include "goveda/pedigrees/govedapedigreefile.h"
#include "goveda/pedigrees/pedigreeprocedures.h"
#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Rase.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/report/pagecheck.h"
#include "platform/report/textrenderer.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/windowcontroller.h"
#include "platform/ui/reportui/outputtargetdialog.h"
#include "platform/ui/reportui/printpreviewdialog.h"
#include "programprocedures.h"
#include "windowdriver.h"

#include <QtCore/QTimer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStringDecoder>
#include <QtCore/QStringEncoder>

#include <functional>

using namespace Qt::StringLiterals;
namespace ex = common::extracts;

namespace {

// Fills a small herd in which each animal stands for one case of the origin data: a known dam, an
// unknown dam, a dam by the second identifier, and an animal of another office. The expected lines
// in the tests depend on these exact rows, so a new ANGUS animal in office 5 changes the counts
// and the printed golden text.
class GovedaOriginFileTest : public govedatest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A skip or a fatal failure in the base ends only the base's own function, so it has to be
        // tested here before any row is inserted.
        if (IsSkipped() || HasFatalFailure())
            return;
        // An animal has no office of its own: it is reached through the owner and the owner's
        // place. Owner 0001 lives in P5, which belongs to office 5; owner 0002 lives in P6, which
        // belongs to office 6.
        for (int office : {5, 6})
            datatest::insertRow<goveda::Sluzbe>(*session, [&](goveda::Sluzbe &s) { s.SH_SLUZBE = qint16(office); });
        for (const auto &[place, office] : {std::pair{u"P5"_s, 5}, {u"P6"_s, 6}})
            datatest::insertRow<goveda::MESTA>(*session, [&](goveda::MESTA &m) {
                m.SH_MESTA = place;
                m.SH_SLUZBE = qint16(office);
            });
        for (const auto &[owner, place] : {std::pair{u"0001"_s, u"P5"_s}, {u"0002"_s, u"P6"_s}})
            datatest::insertRow<goveda::VLASNICI>(*session, [&](goveda::VLASNICI &v) {
                v.SH_VLASNIKA = owner;
                v.SH_MESTA = place;
            });
        // B1 is the sire of A1, B2 the sire of its dam and B3 the sire of its grand-dam, so each
        // name in the expected line shows which generation it came from.
        for (const auto &[hb, name, id] : {std::tuple{u"B1"_s, u"Bor"_s, u"RS1"_s}, {u"B2"_s, u"Dan"_s, u"RS2"_s},
                                           {u"B3"_s, u"Gaj"_s, u"RS3"_s}})
            datatest::insertRow<goveda::BIKOVI>(*session, [&](goveda::BIKOVI &b) {
                b.HB = hb;
                b.IME_BIKA = name;
                b.ID = id;
            });
        // The full case: sire B1 and dam M1 by IDM, from which the line goes on to her sire B2
        // and, through GM1, to B3.
        animal(u"A1"_s, [](goveda::GRLA &g) {
            g.TETOVIR_GR = u"T1"_s;
            g.HB = u"H1"_s;
            g.DATUM = core::dayNumber(2020, 3, 5);
            g.OTAC = u"B1"_s;
            g.IDM = u"M1"_s;
        });
        // Neither EXP nor B9 has a record. The line is expected to keep B9 as the sire's number
        // and HX as the dam's, with their names and identifiers empty.
        animal(u"A2"_s, [](goveda::GRLA &g) {
            g.IDM = u"EXP"_s;
            g.HBMAJKE = u"HX"_s;
            g.OTAC = u"B9"_s;
            g.STATUS = u"I"_s;
        });
        // The same dam as A1's but by IDM2, so her name and numbers are expected while B2 and B3
        // are not.
        animal(u"A3"_s, [](goveda::GRLA &g) { g.IDM2 = u"M1"_s; });
        animal(u"A4"_s, [](goveda::GRLA &g) { g.SH_VLASNIKA = u"0002"_s; });   // another regional organisation
        // The dam and the grand-dam, of another breed.
        animal(u"M1"_s, [](goveda::GRLA &g) {
            g.RASA = u"SIM"_s;
            g.IME_GRLA = u"Mara"_s;
            g.HB = u"HM1"_s;
            g.OTAC = u"B2"_s;
            g.IDM2 = u"GM1"_s;
        });
        animal(u"GM1"_s, [](goveda::GRLA &g) {
            g.RASA = u"SIM"_s;
            g.OTAC = u"B3"_s;
        });
    }

    // The defaults put an animal into the selection the tests use, ANGUS under owner 0001. The
    // callback runs last, so it can replace any of them, as A2 does with its status and A4 with
    // its owner.
    void animal(const QString &id, const std::function<void(goveda::GRLA &)> &more)
    {
        datatest::insertRow<goveda::GRLA>(*session, [&](goveda::GRLA &g) {
            g.IDG = id;
            g.SH_VLASNIKA = u"0001"_s;
            g.RASA = u"ANGUS"_s;
            g.STATUS = u"Ž"_s;
            more(g);
        });
    }

    QByteArray fileBytes(const QString &path)
    {
        QFile f(path);
        // An EXPECT, because a fatal assertion cannot be used in a function that returns a value;
        // a file that does not open is reported together with its path.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        return f.readAll();
    }
};

TEST_P(GovedaOriginFileTest, TheFileIsWrittenByteForByte)
{
    // The office is padded to two digits, so 5 becomes 05. An empty breed leaves its place empty,
    // which gives two underscores in a row.
    EXPECT_EQ(cattle::extracts::pedigreeFileName(u"ANGUS"_s, 5), u"PEDIGRE_ANGUS_05.TXT"_s);
    EXPECT_EQ(cattle::extracts::pedigreeFileName(QString(), 5), u"PEDIGRE__05.TXT"_s);
    // Only the absence of separators and of \"..\" is checked, so the characters that replace them
    // may change without breaking the test.
    const QString unsafe = cattle::extracts::pedigreeFileName(u"../..\\X"_s, 5);
    EXPECT_FALSE(unsafe.contains(u'/') || unsafe.contains(u'\\') || unsafe.contains(u".."_s)) << unsafe.toStdString();

    const QString header = cattle::extracts::pedigreeHeader().join(u'\t');
    EXPECT_EQ(header.size(), 151);

    const QString path = QDir(folder.path()).filePath(cattle::extracts::pedigreeFileName(u"ANGUS"_s, 5));
    int lines = 0;
    ASSERT_TRUE(goveda::writeOriginFile(*session, path, {u"ANGUS"_s, 5}, {}, &lines));
    // The header and three animals: A1, A2 and A3. A4 belongs to office 6, and M1 and GM1 are of
    // another breed.
    EXPECT_EQ(lines, 4);
    const QString expected = header + u"\r\n"_s
                             + u"T1\tH1\tA1\tANGUS\t05.03.2020\tZ\tBor\tB1\tRS1\tB2\tDan\tB3\tGaj\tMara\tHM1\tM1\tŽ\r\n"_s
                             + u"\t\tA2\tANGUS\t\tZ\t\tB9\t\t\t\t\t\t\tHX\t\tI\r\n"_s
                             + u"\t\tA3\tANGUS\t\tZ\t\t\t\t\t\t\t\tMara\tHM1\tM1\tŽ\r\n"_s;
    QStringEncoder to1250("windows-1250");
    ASSERT_TRUE(to1250.isValid());
    const QByteArray bytes = fileBytes(path);
    // Bytes are compared, not decoded text, so a change of encoding or of line ends fails here
    // too.
    EXPECT_EQ(bytes, QByteArray(to1250(expected)));
    // In UTF-8 the same letter would take two bytes, C5 BD, so this one byte shows that the code
    // page was applied.
    EXPECT_TRUE(bytes.contains(char(0x8E)));   // "Ž" in the single-byte code page

    // A stopped run leaves the whole earlier file and nothing beside it.
    ASSERT_TRUE(datatest::insertRow<goveda::GRLA>(*session, [](goveda::GRLA &g) {
        g.IDG = u"A5"_s;
        g.SH_VLASNIKA = u"0001"_s;
        g.RASA = u"ANGUS"_s;
    }));
    // A5 was added first so that a finished run would give other bytes than the earlier file. The
    // callback refuses once two are done, and the call still returns success: a stop by the user
    // is not an error.
    ASSERT_TRUE(goveda::writeOriginFile(*session, path, {u"ANGUS"_s, 5}, [](qint64 done, qint64) { return done < 2; }));
    EXPECT_EQ(fileBytes(path), bytes);
    // Shows that the stopped run left no second file whose name starts with PEDIGRE.
    EXPECT_EQ(QDir(folder.path()).entryList({u"PEDIGRE*"_s}, QDir::Files), QStringList{cattle::extracts::pedigreeFileName(u"ANGUS"_s, 5)});

    // A query narrows the file within the breed and office.
    ASSERT_TRUE(goveda::writeOriginFile(*session, path, {u"ANGUS"_s, 5, u"UPPER(GRL:STATUS) = 'I'"_s}, {}, &lines));
    // The header and A2, the one animal of this breed and office with status I; A5 was inserted
    // without a status.
    EXPECT_EQ(lines, 2);
}


// The print of the chosen breed and office: the organisation's name, address
// and place at the left, one line per animal with its sire and its dam (by
// the first identifier, by the second, or only the dam's herd-book number the
// animal keeps), the status, and the count after the last animal.
TEST_P(GovedaOriginFileTest, ThePrintAsText)
{
    ui::AppState state;
    state.setSetting(u"NAZIVFIRME"_s, u"OOO Mačva"_s);
    state.setSetting(u"ADRESA"_s, u"Karađorđeva 1"_s);
    state.setSetting(u"MESTO"_s, u"Šabac"_s);
    QList<cattle::extracts::PedigreeLine> lines;
    // Returning true asks for the next animal; the lines are collected first because the print
    // takes them as a finished list.
    ASSERT_TRUE(goveda::readOriginData(*session, {u"ANGUS"_s, 5}, [&](const cattle::extracts::PedigreeLine &l, qint64, qint64) {
        lines.append(l);
        return true;
    }));
    // The second argument is the identifier length, given here by hand because this print is built
    // directly and not through the registered windows.
    cattle::extracts::PedigreePrint print(lines, 14);
    QString text;
    ASSERT_NO_FATAL_FAILURE(cattletest::printText(*print.controller, &text));
    report::testing::expectMatchesGolden(text, QStringLiteral(HERDBOOK_TEST_DATA "/origindata.txt"));
}

// Goveda's identifiers run to 14 characters: the animal's and its dam's are
// listed, printed and written whole.
TEST_P(GovedaOriginFileTest, FourteenCharacterIdentifiersAreWrittenWhole)
{
    // Both identifiers are exactly 14 characters long, so a limit even one shorter would cut them.
    // No record exists for the dam, yet her identifier is expected in the line.
    animal(u"RS123456789012"_s, [](goveda::GRLA &g) { g.IDM2 = u"RS987654321098"_s; });
    const QString path = QDir(folder.path()).filePath(cattle::extracts::pedigreeFileName(u"ANGUS"_s, 5));
    ASSERT_TRUE(goveda::writeOriginFile(*session, path, {u"ANGUS"_s, 5}));
    QStringDecoder from1250("windows-1250");
    const QString text = from1250(fileBytes(path));
    // The tabs on both sides tie the match to a whole value, so a cut or padded identifier would
    // not pass.
    EXPECT_TRUE(text.contains(u"\tRS123456789012\tANGUS\t"_s)) << text.toStdString();
    // The dam's identifier is the last value but one, so the status and the line end follow it
    // directly.
    EXPECT_TRUE(text.contains(u"\tRS987654321098\tŽ\r\n"_s)) << text.toStdString();
}

// The origin list as the menu opens it (the choice answered: ANGUS, office 5):
// its whole column table and query items; a query narrows the list, and its
// print, within the breed and office: an animal of another office that the
// query matches is printed no more than it is listed.
TEST_P(GovedaOriginFileTest, TheListAndItsPrintWithAQueryStayWithinTheBreedAndOffice)
{
    animal(u"RS123456789012"_s, [](goveda::GRLA &g) {
        g.IDM2 = u"RS987654321098"_s;
        g.STATUS = u"I"_s;
    });
    ui::ErrorManager errors;
    ui::AppState state;
    ui::IniManager ini(folder.filePath(u"Goveda.INI"_s));
    // The procedure call holds its session as a shared pointer, so the windows get a connected
    // session of their own while the fixture's session goes on changing rows.
    std::shared_ptr<data::Session> shared(newSession().release());
    ASSERT_TRUE(shared->connect());
    const uitest::ProgramProcedures procedures(&goveda::registerPedigreeProcedures);
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
    // The choice form is replaced by one that answers at once: it writes the breed and office into
    // the period, as a user's choice would, and reports completion. The old entry is removed
    // before the new one is added under the same name.
    registry.remove(u"SetPedigreFajl"_s);
    registry.add(u"SetPedigreFajl"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession, [](const ui::ProcedureCall &) {
        ui::Period p = ui::AppState::instance().period();
        p.breed = u"ANGUS"_s;
        p.regionalOffice = u"5"_s;
        ui::AppState::instance().setPeriod(p);
        return ui::ResponseCode::Completed;
    });
    // A4 (office 6) is culled too: the query matches it, the office does not.
    ASSERT_TRUE(data::Statement(*session, u"UPDATE {GRLA} SET STATUS = 'I' WHERE IDG = 'A4'"_s).exec());
    ui::ProcedureCall caller;
    caller.name = u"Test"_s;
    caller.session = shared;
    QStringList columns, queries, listed;
    QString printed;
    QStringList faults;
    // The last argument opens the list and the one before it acts on the list while it is open;
    // the results are collected into locals and checked after the window has closed.
    uitest::callAndAct<ui::ListWindow>(
        u"PedigreFajl"_s,
        [&](ui::ListWindow &list) {
            for (const ui::ListColumn &c : list.declaration().columns)
                columns << c.header + u' ' + c.picture;
            for (const ui::QueryField &q : list.declaration().queryFields)
                queries << q.title + u' ' + q.field + u' ' + q.picture;
            // The query is parsed in the list's own scope, which gives the GRL prefix its meaning.
            list.list()->setQuery(data::FilterExpression::parse(u"UPPER(GRL:STATUS) = 'I'"_s, list.list()->scope()));
            // Text 0 is the animal's identifier and text 10 the dam's, the first and the eleventh
            // of the columns checked below.
            for (int r = 0; r < list.list()->rowCount(); ++r)
                listed << list.list()->row(r)->texts.value(0).trimmed() + u'/' + list.list()->row(r)->texts.value(10).trimmed();
            // The click on print does not return while its modal dialogs are open, so a timer has
            // to answer them from inside their event loops: first the choice of target, then the
            // preview.
            QTimer poll;
            poll.setInterval(5);
            QObject::connect(&poll, &QTimer::timeout, [&] {
                QWidget *top = QApplication::activeModalWidget();
                if (auto *choice = qobject_cast<reportui::OutputTargetDialog *>(top)) {
                    // Stands in for the printer's own setup dialog, which the timer could not
                    // answer, and lets the print go on.
                    choice->setPrinterSetup([](QPrinter *) { return true; });
                    choice->printerButton()->setChecked(true);
                    choice->accept();
                } else if (auto *preview = qobject_cast<reportui::PrintPreviewDialog *>(top)) {
                    // The text is taken from the preview's pages, so the check covers what would
                    // be printed, and each page's layout faults are gathered on the way.
                    for (const report::Page &page : preview->model().pages()) {
                        printed += report::TextRenderer::renderPage(page, {});
                        faults << report::layoutFaults(page);
                    }
                    // Closing the preview is what lets the click return; the pages have to be read
                    // before this.
                    preview->reject();
                }
            });
            poll.start();
            list.button(u"print"_s)->click();
            // Stopped as soon as the click returns, so that the timer does not act on a dialog
            // opened later.
            poll.stop();
            QApplication::processEvents();
        },
        [&] { return registry.call(u"PedigreFajl"_s, ui::RequestCode::None, caller, nullptr); });
    // Each entry is a heading and its picture. The @s14 of the animal's and the dam's identifier
    // reflects the length given in registerOriginDataProcedures.
    EXPECT_EQ(columns, (QStringList{u"IDG @s14"_s, u"TETOVIR GRLA @s13"_s, u"HB @s10"_s, u"RASA @s25"_s, u"DATUM @d5"_s,
                                    u"OTAC IME @s25"_s, u"OTAC HB @s15"_s, u"OTAC ID @s20"_s, u"MAJKA IME @s20"_s,
                                    u"MAJKA HB @s10"_s, u"MAJKA ID @s14"_s}));
    EXPECT_EQ(queries, (QStringList{u"STATUS UPPER(GRL:STATUS) @s1"_s, u"OTAC UPPER(GRL:OTAC) @s15"_s,
                                    u"IDM UPPER(GRL:IDM) @s14"_s, u"IDM2 UPPER(GRL:IDM2) @s14"_s,
                                    u"IME BIKA UPPER(BIK:IME_BIKA) @s30"_s}));
    // The rows come in the order of identifiers. A2 has no dam identifier, so nothing follows its
    // slash.
    EXPECT_EQ(listed, (QStringList{u"A2/"_s, u"RS123456789012/RS987654321098"_s}));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    EXPECT_TRUE(printed.contains(u"RS123456789012"_s)) << printed.toStdString();
    EXPECT_TRUE(printed.contains(u"RS987654321098"_s)) << printed.toStdString();
    EXPECT_TRUE(printed.contains(u"A2"_s)) << printed.toStdString();
    EXPECT_FALSE(printed.contains(u"A4"_s)) << printed.toStdString();
    registry.remove(u"SetPedigreFajl"_s);
}


// "RASA:" of the choice looks the whole breed name up: a breed the code list
// holds ("ANGUS") is taken as typed, without the breeds' list; one it does not
// hold opens it.
TEST_P(GovedaOriginFileTest, TheChoiceTakesABreedOfTheCodeListByItsWholeName)
{
    // The fixture inserts no breeds, so without this row ANGUS would be unknown as well and would
    // open the list.
    ASSERT_TRUE(datatest::insertRow<goveda::Rase>(*session, [](goveda::Rase &r) { r.RASA = u"ANGUS"_s; }));
    ui::ErrorManager errors;
    ui::AppState state;
    ui::IniManager ini(folder.filePath(u"Goveda.INI"_s));
    std::shared_ptr<data::Session> shared(newSession().release());
    ASSERT_TRUE(shared->connect());
    const uitest::ProgramProcedures procedures(&goveda::registerPedigreeProcedures);
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
    int browsed = 0;
    registry.remove(u"BrowseRase"_s);
    registry.add(u"BrowseRase"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession, [&browsed](const ui::ProcedureCall &) {
        ++browsed;
        return ui::ResponseCode::Cancelled;
    });
    ui::ProcedureCall caller;
    caller.name = u"Test"_s;
    caller.session = shared;
    // ANGUS is expected to pass without the list and complete the choice; ZZZ opens the list,
    // whose cancelling leaves the choice unfinished.
    for (const auto &[breed, expectedBrowsed, expected] :
         {std::tuple{u"ANGUS"_s, false, ui::ResponseCode::Completed}, {u"ZZZ"_s, true, ui::ResponseCode::Cancelled}}) {
        SCOPED_TRACE(breed.toStdString());
        browsed = 0;
        const ui::ResponseCode r = uitest::callAndAct<ui::WindowController>(
            u"SetPedigreFajl"_s,
            [&](ui::WindowController &w) {
                w.widget()->findChild<QLineEdit *>(u"IzabranaRasa"_s)->setText(breed);
                w.widget()->findChild<QLineEdit *>(u"Sh_Sluzbe"_s)->setText(u"05"_s);
                w.widget()->findChild<QAbstractButton *>(u"ok"_s)->click();
                QApplication::processEvents();
                // After a refused breed the window is still open and has to be closed here, or the
                // call would not return; closing it gives the expected Cancelled.
                if (w.isOpen())
                    w.widget()->window()->close();
            },
            [&] { return registry.call(u"SetPedigreFajl"_s, ui::RequestCode::None, caller, nullptr); });
        // Tests whether the list was opened at all, not how often, since both leaving the field
        // and OK may look the breed up.
        EXPECT_EQ(browsed > 0, expectedBrowsed);
        EXPECT_EQ(r, expected);
    }
    registry.remove(u"BrowseRase"_s);
}

// "ROO:" of the choice refuses a code that does not read at OK, naming the
// field: the window stays open with the text as typed, the period keeps its
// organisation; a code that reads is then taken.
TEST_P(GovedaOriginFileTest, TheChoiceRefusesAnOrganisationThatDoesNotRead)
{
    // The breed has to be known, so that the office is the only reason for a refusal.
    ASSERT_TRUE(datatest::insertRow<goveda::Rase>(*session, [](goveda::Rase &r) { r.RASA = u"ANGUS"_s; }));
    ui::ErrorManager errors;
    ui::AppState state;
    ui::Period period = state.period();
    // An earlier office that none of the cases contains, so any change of the period after a
    // refusal would show.
    period.regionalOffice = u"7"_s;
    state.setPeriod(period);
    ui::IniManager ini(folder.filePath(u"Goveda.INI"_s));
    ui::MessageRecorder messages;
    std::shared_ptr<data::Session> shared(newSession().release());
    ASSERT_TRUE(shared->connect());
    const uitest::ProgramProcedures procedures(&goveda::registerPedigreeProcedures);
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
    ui::ProcedureCall caller;
    caller.name = u"Test"_s;
    caller.session = shared;
    // Digits followed by a letter, a letter alone and a minus sign; each message is expected to
    // name the first character the field does not take.
    const struct Case {
        const char *typed, *told;
    } cases[] = {{"1x", "ROO: „1x“ nije ispravan broj: znak „x“ polje ne prima."},
                 {"x", "ROO: „x“ nije ispravan broj: znak „x“ polje ne prima."},
                 {"-5", "ROO: „-5“ nije ispravan broj: znak „-“ polje ne prima."}};
    QStringList kept;
    QStringList keptOffice;
    bool stayedOpen = true;
    const ui::ResponseCode r = uitest::callAndAct<ui::WindowController>(
        u"SetPedigreFajl"_s,
        [&](ui::WindowController &w) {
            w.widget()->findChild<QLineEdit *>(u"IzabranaRasa"_s)->setText(u"ANGUS"_s);
            auto *office = w.widget()->findChild<QLineEdit *>(u"Sh_Sluzbe"_s);
            for (const Case &c : cases) {
                office->setText(QString::fromUtf8(c.typed));
                // setText does not emit editingFinished, so leaving the field is imitated by hand.
                // Together with OK that makes two checks for each text, yet one message each is
                // expected below.
                Q_EMIT office->editingFinished();
                w.widget()->findChild<QAbstractButton *>(u"ok"_s)->click();
                // Gathered over the cases, so one early closing is enough to fail the check at the
                // end.
                stayedOpen = stayedOpen && w.isOpen();
                kept << office->text();
                keptOffice << ui::AppState::instance().period().regionalOffice;
            }
            // The same window then takes a code that reads, which shows that a refusal does not
            // block it. 00 reads as zero, and the office in the period is expected to become
            // empty.
            office->setText(u"00"_s);
            w.widget()->findChild<QAbstractButton *>(u"ok"_s)->click();
            QApplication::processEvents();
            if (w.isOpen())
                w.widget()->window()->close();
        },
        [&] { return registry.call(u"SetPedigreFajl"_s, ui::RequestCode::None, caller, nullptr); });
    EXPECT_EQ(r, ui::ResponseCode::Completed);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(kept, (QStringList{u"1x"_s, u"x"_s, u"-5"_s}));
    EXPECT_EQ(keptOffice, (QStringList{u"7"_s, u"7"_s, u"7"_s}));
    QStringList told;
    for (const ui::MessageRequest &m : messages.messages())
        told << m.text;
    // Three texts in the order of the cases; a message at leaving the field, or one for the
    // accepted 00, would make the list longer.
    EXPECT_EQ(told, (QStringList{QString::fromUtf8(cases[0].told), QString::fromUtf8(cases[1].told),
                                 QString::fromUtf8(cases[2].told)}));
    // The 7 is gone only now: the refused texts left it alone, and the accepted 00 replaced it
    // with no office.
    EXPECT_EQ(state.period().regionalOffice, QString());
}

} // namespace

// The TEST_P bodies get their runs from this line, one of each test for every value of HB_ENGINES.
INSTANTIATE_TEST_SUITE_P(Engines, GovedaOriginFileTest, HB_ENGINES);
