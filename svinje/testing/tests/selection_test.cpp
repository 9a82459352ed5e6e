// The selection list and its print with a query, an insert refused without
// a litter; the ultrasound request's files byte for byte, its owner's name
// made a safe file name, nothing written when the output is not chosen.

#include "musfixture.h"

#include "reportgolden.h"

#include "svinje/testing/measuringrequest.h"
#include "svinje/testing/selection.h"

#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/ODABRANO.h"

#include "platform/core/dataroot.h"
#include "platform/data/tests/support/tableaway.h"
#include "platform/report/tests/support/checkedpages.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/reportui/outputtargetdialog.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace svinje_testing_test;
using ui::RequestCode;

namespace {

using namespace svinje;

// The request's own day, and the date in its file names. Tests that go through the window fix the
// clock to this same day, because they look for the files under names built from `kToday`;
// changing one without the other makes them look for a file that was not written.
const qint32 kToday = core::dayNumber(2024, 10, 15);

// Adds six chosen animals to the MUS world: five born within the period, one a day after it. Of
// owner 0001's animals within the period one is already measured, so the list shows four rows for
// that owner while the measuring request holds three.
class SvinjeSelection : public MusFixture
{
protected:
    void SetUp() override
    {
        MusFixture::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so it has
        // to be asked for here before the registry, the state and the session are used.
        if (IsSkipped() || HasFatalFailure())
            return;
        registry.add(u"OdrediPeriod"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                     [](const ui::ProcedureCall &) { return ui::ResponseCode::Completed; });
        // The period form registered above answers Completed without setting anything, so the
        // period must already stand in the state when a window asks for it.
        state->setPeriod({kFrom, kTo, kToday, kToday, QString(), QString()});
        // The name holds a slash, a colon and a final dot, none of which may reach a file name as
        // they are. The tests repeat this exact name when they build the paths to look for, so it
        // has to change in all places together.
        exec(u"UPDATE {VLASNICI} SET SIFRA = '1234', IME = 'Petrović / Sin: d.o.o.' WHERE SH_VLASNIKA = '0001'"_s);
        exec(u"UPDATE {VLASNICI} SET SIFRA = '567' WHERE SH_VLASNIKA = '0002'"_s);
        // Only dam 101 gets a pig row. Dams 102 and 201 and the sire 0002/55 have none, so the
        // list and the prints also meet parents that the register does not know. No litters are
        // added at all.
        pig(u"0001"_s, u"101"_s, u"LANDRAS"_s, u"Ž"_s, [](SVINJE &p) { p.SH_ODG = u"0002"_s; });
        // Born on the first day of the period, and the one animal with all its measurements
        // filled. Its start and end days lie 70 and 160 days after birth, some values have
        // decimals, and the remark is made of characters that XML reserves.
        animal(u"0001"_s, u"101"_s, kFrom, 7, u"M"_s, [](ODABRANO &a) {
            a.POCETAKD = kFrom + 70;
            a.KRAJD = kFrom + 160;
            a.MASAP = 28.5;
            a.MASAK = 101.25;
            a.BOC_SLANINA = 9;
            a.DUBINA_S = 11;
            a.DUBINA_M = 52;
            a.OCENAEXT = 4.5;
            a.O_KLASA = u"E"_s;
            a.M_KLASA = u"Ia"_s;
            a.NAPOMENA = u"<&>"_s;
        });
        // Born on the last day of the period: together with the animal born on `kFrom` it shows
        // that both ends count as inside.
        animal(u"0001"_s, u"101"_s, kTo, 3, u"Ž"_s);
        // The same owner and tattoo as the first animal but from another dam, so the tattoo alone
        // does not tell the two apart. It is also the only animal whose parents' breeds differ,
        // DUROK and LANDRAS.
        animal(u"0001"_s, u"102"_s, kTo, 7, u"M"_s, [](ODABRANO &a) { a.ORASA = u"DUROK"_s; });
        animal(u"0001"_s, u"101"_s, kTo + 1, 8, u"M"_s);                                      // after the period
        animal(u"0001"_s, u"101"_s, kFrom + 5, 9, u"M"_s, [](ODABRANO &a) { a.SALIRAN = 1; });   // measured
        animal(u"0002"_s, u"201"_s, kFrom + 5, 1, u"Ž"_s);
    }

    // Adds one chosen animal by sire 0002/55, both breeds LANDRAS. The identifier is built from
    // owner and tattoo without the dam, so tattoo 7 of dams 101 and 102 gives RS00017 twice.
    // `more` runs last and can therefore replace any of the values set here.
    void animal(const QString &owner, const QString &dam, qint32 born, int tattoo, const QString &sex,
                const std::function<void(ODABRANO &)> &more = {})
    {
        ASSERT_TRUE(datatest::insertRow<ODABRANO>(*session, [&](ODABRANO &a) {
            a.SH_VLAM = owner;
            a.TETOVIRM = dam;
            a.DATUM = born;
            a.TETOVIR = tattoo;
            a.ID = u"RS%1%2"_s.arg(owner).arg(tattoo);
            a.POL = sex;
            a.ORASA = u"LANDRAS"_s;
            a.MRASA = u"LANDRAS"_s;
            a.SH_VLAO = u"0002"_s;
            a.TETOVIRO = u"55"_s;
            if (more)
                more(a);
        }));
    }

    // Calls SpisakSaliranje for owner 0001 and answers its output choice:
    // a PDF file, or cancelled.
    ui::ResponseCode request(bool choose)
    {
        // The owner is handed over in the shared record, as if picked in a window, with the values
        // that SetUp wrote to the table. IME decides the names of the files the callers look for.
        windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
        windows->record<VLASNICI>().IME = u"Petrović / Sin: d.o.o."_s;
        windows->record<VLASNICI>().SIFRA = u"1234"_s;
        windows->record<VLASNICI>().SH_MESTA = u"11000"_s;
        QTimer answer;
        // The call below does not return while the output dialog is open, so the answer has to
        // come from a timer that runs inside the dialog's own event loop. It looks every 20 ms and
        // does nothing until the active modal widget is the output dialog; if that dialog never
        // opens, nothing is answered.
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (auto *chooser = qobject_cast<reportui::OutputTargetDialog *>(QApplication::activeModalWidget())) {
                if (!choose) {
                    chooser->reject();
                    return;
                }
                chooser->pdfButton()->setChecked(true);
                // Set before accepting, so that the PDF's path comes from the test and no file
                // dialog waits for a user.
                chooser->setPdfFileAsker([this](const QString &) { return folder.filePath(u"uz.pdf"_s); });
                chooser->accept();
            }
        });
        answer.start(20);
        const ui::ResponseCode r = callWindow(u"SpisakSaliranje"_s, RequestCode::None);
        answer.stop();
        return r;
    }

    // Turns a path such as c:\tolvenk\... into the place where the data root keeps it on this
    // machine, so the checks work on the real file.
    static QString written(const QString &windowsPath) { return core::DataRoot::resolve(windowsPath); }
};

TEST_P(SvinjeSelection, TheListHoldsThePeriodOfEveryOwnerAndRefusesAnAnimalWithoutLitter)
{
    callWindow(u"BrowseOdabir"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &w = asList(c);
        // Tattoo 8, born a day after the period, is absent, while the measured tattoo 9 is listed.
        // Within an owner the rows follow the tattoo and not the birth date: 3 was born on the
        // last day, and still comes before the 7 born on the first.
        EXPECT_EQ(column(w, 0), (QStringList{u"0001"_s, u"0001"_s, u"0001"_s, u"0001"_s, u"0002"_s}));
        EXPECT_EQ(column(w, 2), (QStringList{u"3"_s, u"7"_s, u"7"_s, u"9"_s, u"1"_s}));
        withForm(w, u"insert"_s, u"UpdateOdabrano"_s, [&](ui::FormWindow &f) {
            // Only the tattoo is entered and no litter is named, so OK is refused. The form then
            // stays open and must be cancelled, or the window call would not come back.
            EXPECT_TRUE(enter(f, ODABRANO::Field::TETOVIR, u"44"_s));
            EXPECT_FALSE(f.pressOk());
            f.pressCancel();
        });
    });
    EXPECT_EQ(values(u"SELECT COUNT(*) FROM {ODABRANO} WHERE TETOVIR = 44"_s), QStringList{u"0"_s});
}

// The list keeps the period answered when it opened: another window's
// period, set meanwhile, changes neither its rows read again, nor the period
// above them, nor what its print covers.
TEST_P(SvinjeSelection, TheListItsHeadAndItsPrintKeepThePeriodItOpenedWith)
{
    // Stays empty both when the print is never called and when it is called without a period
    // handed to it; the check after the window fails in either case.
    std::optional<ui::Period> printed;
    registry.remove(u"IspisOdabira"_s);
    registry.add(u"IspisOdabira"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [&](const ui::ProcedureCall &call) {
                     if (const ui::Period *p = call.handed.valueAs<ui::Period>())
                         printed = *p;
                     return ui::ResponseCode::Completed;
                 });
    callWindow(u"BrowseOdabir"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &w = asList(c);
        const QString head = c.widget()->findChild<QLabel *>(u"period"_s)->text();
        // This other period would hold tattoo 8 alone, so a list that read the state again would
        // show plainly different rows.
        state->setPeriod({kTo + 1, kTo + 1, kToday, kToday, QString(), QString()});
        w.list()->refresh();
        EXPECT_EQ(column(w, 2), (QStringList{u"3"_s, u"7"_s, u"7"_s, u"9"_s, u"1"_s}));
        EXPECT_EQ(c.widget()->findChild<QLabel *>(u"period"_s)->text(), head);
        w.button(u"IspisOdabira"_s)->click();
    });
    ASSERT_TRUE(printed.has_value());
    EXPECT_EQ(std::pair(printed->from, printed->to), std::pair(kFrom, kTo));
}

TEST_P(SvinjeSelection, ThePrintOfTheSelectionWithAQuery)
{
    // Time is held still so that whatever the print takes from the clock matches the stored text
    // on any day.
    core::FixedClock clock(QDateTime(QDate(2024, 10, 15), QTime(9, 30)));
    core::Clock::setCurrent(&clock);
    report::TextRenderer all;
    auto print = selectionPrint(*windows, kFrom, kTo, QString());
    print->runTo(all, print->request());
    report::TextRenderer males;
    print = selectionPrint(*windows, kFrom, kTo, u"ODA:POL = 'M' AND ODA:SH_VLAM = '0001'"_s);
    print->runTo(males, print->request());
    // The clock in use is a pointer to the local one, so it has to be put back before the test
    // returns. An ASSERT placed between the two calls could return early and leave the pointer to
    // an object that is gone; the same holds for the other tests that fix the clock.
    core::Clock::setCurrent(nullptr);
    report::testing::expectMatchesGolden(all.text(), QStringLiteral(HERDBOOK_TEST_DATA "/ispis_odabira.txt"));
    // The three are tattoo 7 of dam 101, tattoo 7 of dam 102 and tattoo 9. The query takes out the
    // female 3 and owner 0002's animal, and the period takes out 8.
    EXPECT_EQ(males.text().count(u"RS0001"_s), 3);
    EXPECT_FALSE(males.text().contains(u"RS00013"_s));
}

TEST(MeasuringFiles, TheOwnersNameMakesASafeNameCutBeforeItsDate)
{
    const qint32 day = core::dayNumber(2024, 10, 15);
    // The slash and the colon each become an underscore, and the dot that ended the name is
    // dropped before the date is put on.
    EXPECT_EQ(measuringTextPath(u"Petrović / Sin: d.o.o."_s, day), u"c:\\tolvenk\\UZ_Petrović _ Sin_ d.o.o20241015.txt"_s);
    EXPECT_EQ(measuringXmlPath(u"Petrović / Sin: d.o.o."_s, day),
              u"c:\\tolvenk\\xml\\UZ_Petrović _ Sin_ d.o.o20241015.xml"_s);
    const QString longer = measuringTextPath(QString(50, u'A'), day);
    // The limit is on the whole path: 11 characters of folder, 3 of "UZ_" and 12 of date and
    // extension leave 34 of the 50 letters. The name is what gets cut, so the date and the
    // extension stay whole.
    EXPECT_EQ(longer.size(), 60);
    EXPECT_TRUE(longer.endsWith(u"AAA20241015.txt"_s));
}

TEST_P(SvinjeSelection, TheRequestsFilesByteForByte)
{
    const MeasuringFiles files =
        measuringFiles(*windows, u"0001"_s, u"Petrović / Sin: d.o.o."_s, u"1234"_s, kFrom, kTo, kToday);
    // Tattoos 7 and 3 of dam 101 and 7 of dam 102. The measured 9 is left out here, although the
    // list shows it.
    EXPECT_EQ(files.lines, 3);
    for (const auto &[bytes, name] : {std::pair{files.text, u"uz.txt"_s}, std::pair{files.xml, u"uz.xml"_s}}) {
        const QString reference = QStringLiteral(HERDBOOK_TEST_DATA "/") + name;
        // With this variable set the reference is rewritten first and then compared with itself,
        // so such a run renews the files and checks nothing about their content.
        if (qEnvironmentVariableIsSet("HERDBOOK_UPDATE_GOLDEN")) {
            QFile out(reference);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(bytes);
        }
        QFile expected(reference);
        // Opened without text mode, so that line ends are compared as they are stored.
        ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
        EXPECT_EQ(bytes, expected.readAll()) << name.toStdString();
    }
    // An owner without animals to measure: the header and the frame only.
    const MeasuringFiles none = measuringFiles(*windows, u"0003"_s, u"X"_s, QString(), kFrom, kTo, kToday);
    EXPECT_EQ(none.lines, 0);
    // The single line end belongs to the header, which is written even when no animal follows it.
    EXPECT_EQ(none.text.count("\r\n"), 1);
    EXPECT_TRUE(none.xml.contains("<spisak_saliranje"));
    EXPECT_FALSE(none.xml.contains("<grlo"));
}

TEST_P(SvinjeSelection, TheRequestsPrint)
{
    core::FixedClock clock(QDateTime(QDate(2024, 10, 15), QTime(9, 30)));
    core::Clock::setCurrent(&clock);
    state->setSetting(u"Institucija"_s, u"Institut za stočarstvo|Odeljenje za svinjarstvo"_s);
    VLASNICI &owner = windows->record<VLASNICI>();
    owner.SH_VLASNIKA = u"0001"_s;
    owner.IME = u"Petrović / Sin: d.o.o."_s;
    owner.ADRESA = u"Glavna 1"_s;
    owner.TELEFON1 = u"012 111"_s;
    owner.SIFRA = u"1234"_s;
    windows->record<MESTA>().NAZIV = u"Požarevac"_s;
    // The pages as text, with what a reader would find wrong on them: a text
    // running into another or over a rule of the ruled heads.
    struct Checked : report::testing::CheckedPages
    {
        bool addPage(const report::Page &page) override
        {
            // Gathered page by page before the page goes on to the base class, so these faults and
            // the base's own end up in one list.
            faults << report::testing::textsAcrossUprightRules(page);
            return CheckedPages::addPage(page);
        }
    } text;
    const auto print = measuringRequestPrint(*windows, u"0001"_s, kFrom, kTo);
    print->runTo(text, print->request());
    core::Clock::setCurrent(nullptr);
    // Every head is whole in its box.
    EXPECT_EQ(text.faults.join(u'\n').toStdString(), std::string());
    // Every word of the print is in one script: no Latin letter inside a Cyrillic word nor the other way round.
    const QRegularExpression word(u"\\w+"_s);
    for (auto it = word.globalMatch(text.text()); it.hasNext();) {
        const QString w = it.next().captured();
        const bool latin = std::any_of(w.begin(), w.end(), [](QChar c) { return c.script() == QChar::Script_Latin; });
        const bool cyrillic = std::any_of(w.begin(), w.end(), [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
        EXPECT_FALSE(latin && cyrillic) << w.toStdString();
    }
    report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/zahtev_saliranje.txt"));
}

TEST_P(SvinjeSelection, TheRequestWritesItsFilesOnlyOnceTheOutputIsChosen)
{
    const QString text = written(measuringTextPath(u"Petrović / Sin: d.o.o."_s, kToday));
    const QString xml = written(measuringXmlPath(u"Petrović / Sin: d.o.o."_s, kToday));
    // The paths lie under the data root and not in the test's own folder, so files left by an
    // earlier run would make the first check fail.
    QFile::remove(text);
    QFile::remove(xml);
    core::FixedClock clock(QDateTime(QDate(2024, 10, 15), QTime(9, 30)));
    core::Clock::setCurrent(&clock);
    // The cancelled request has to come first: once the accepted one has written the files, their
    // absence could no longer be shown.
    request(false);
    EXPECT_FALSE(QFile::exists(text));
    EXPECT_FALSE(QFile::exists(xml));
    request(true);
    core::Clock::setCurrent(nullptr);
    EXPECT_TRUE(QFile::exists(text));
    EXPECT_TRUE(QFile::exists(xml));
    ASSERT_FALSE(shown().isEmpty());
    // The message names where the files are, wherever the data root lies.
    EXPECT_TRUE(shown().last().contains(u"Kreirana je datoteka. "_s + QDir::toNativeSeparators(text)
                                        + u" i XML datoteka u folderu "_s
                                        + QDir::toNativeSeparators(QFileInfo(xml).absolutePath())))
        << shown().last().toStdString();
    QFile::remove(text);
    QFile::remove(xml);
}

// A file that cannot be written is told once, in the user's words with
// what to check, the system's words and the file after.
TEST_P(SvinjeSelection, AFileThatCannotBeWrittenIsToldOnce)
{
    const QString text = written(measuringTextPath(u"Petrović / Sin: d.o.o."_s, kToday));
    // A file left here would keep the folder of the same name from being made.
    QFile::remove(text);
    ASSERT_TRUE(QDir().mkpath(text));   // a folder where the file goes
    core::FixedClock clock(QDateTime(QDate(2024, 10, 15), QTime(9, 30)));
    core::Clock::setCurrent(&clock);
    request(true);
    core::Clock::setCurrent(nullptr);
    // Cleared before the checks, because a failing ASSERT would return and leave the folder in the
    // way of every later test that writes this file.
    QDir(text).removeRecursively();
    QFile::remove(written(measuringXmlPath(u"Petrović / Sin: d.o.o."_s, kToday)));
    ASSERT_FALSE(shown().isEmpty());
    const QString said = shown().last();
    EXPECT_EQ(said.count(u"Datoteka nije upisana"_s), 1) << said.toStdString();
    EXPECT_TRUE(said.contains(u"Datoteka nije upisana, prethodna je ostala kakva je bila."_s)) << said.toStdString();
    EXPECT_TRUE(said.contains(QDir::toNativeSeparators(text))) << said.toStdString();
}

// Animals that cannot be read make neither the print nor the files: the
// user is told so with the engine's words, before the output is asked.
TEST_P(SvinjeSelection, AnimalsThatCannotBeReadMakeNoRequest)
{
    const QString text = written(measuringTextPath(u"Petrović / Sin: d.o.o."_s, kToday));
    const QString xml = written(measuringXmlPath(u"Petrović / Sin: d.o.o."_s, kToday));
    QFile::remove(text);
    QFile::remove(xml);
    QFile::remove(folder.filePath(u"uz.pdf"_s));
    // One bad row of the owner's three is enough: the request is refused whole and not made from
    // the two that can be read.
    unreadable(u"ODABRANO"_s, u"BOC_SLANINA"_s, u"SH_VLAM = '0001' AND TETOVIR = 3"_s);
    const MeasuringFiles files =
        measuringFiles(*windows, u"0001"_s, u"Petrović / Sin: d.o.o."_s, u"1234"_s, kFrom, kTo, kToday);
    EXPECT_FALSE(files.failure.isEmpty());
    EXPECT_EQ(files.lines, 0);
    core::FixedClock clock(QDateTime(QDate(2024, 10, 15), QTime(9, 30)));
    core::Clock::setCurrent(&clock);
    // The helper would accept the output dialog if it opened and a PDF would follow, so Cancelled
    // together with no PDF shows that the output was never asked for.
    EXPECT_EQ(request(true), ui::ResponseCode::Cancelled);
    core::Clock::setCurrent(nullptr);
    EXPECT_FALSE(QFile::exists(text));
    EXPECT_FALSE(QFile::exists(xml));
    EXPECT_FALSE(QFile::exists(folder.filePath(u"uz.pdf"_s)));
    ASSERT_FALSE(shown().isEmpty());
    EXPECT_TRUE(shown().last().contains(u"Grla za zahtev nisu pročitana, pa zahtev nije odštampan i datoteke nisu "
                                        "kreirane."_s))
        << shown().last().toStdString();
    EXPECT_TRUE(shown().last().contains(files.failure)) << shown().last().toStdString();
}

// An owner's place that cannot be read makes no request either: told, with
// the engine's words, before the output is asked.
TEST_P(SvinjeSelection, APlaceThatCannotBeReadMakesNoRequest)
{
    const QString text = written(measuringTextPath(u"Petrović / Sin: d.o.o."_s, kToday));
    QFile::remove(text);
    core::FixedClock clock(QDateTime(QDate(2024, 10, 15), QTime(9, 30)));
    core::Clock::setCurrent(&clock);
    ui::ResponseCode response;
    {
        // The table is away only within this block, so it is back before the checks and the
        // fixture's TearDown.
        datatest::TableAway away(*windows, MESTA::def());
        response = request(true);
    }
    core::Clock::setCurrent(nullptr);
    EXPECT_EQ(response, ui::ResponseCode::Cancelled);
    EXPECT_FALSE(QFile::exists(text));
    ASSERT_FALSE(shown().isEmpty());
    EXPECT_TRUE(shown().last().contains(u"Mesto vlasnika nije pročitano, pa zahtev nije odštampan"_s))
        << shown().last().toStdString();
}

TEST_P(SvinjeSelection, TheRequestsPdfHoldsItsPagesAsImages)
{
    core::FixedClock clock(QDateTime(QDate(2024, 10, 15), QTime(9, 30)));
    core::Clock::setCurrent(&clock);
    request(true);
    core::Clock::setCurrent(nullptr);
    QFile pdf(folder.filePath(u"uz.pdf"_s));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    // The search works on the raw bytes because a PDF keeps the dictionary in front of an image's
    // data as plain text, even when the data itself is compressed.
    EXPECT_TRUE(bytes.contains("/Subtype /Image"));   // a vector print of this request holds no image
    // The request also wrote its two files under the data root, outside the test's folder, so they
    // are removed by hand.
    QFile::remove(written(measuringTextPath(u"Petrović / Sin: d.o.o."_s, kToday)));
    QFile::remove(written(measuringXmlPath(u"Petrović / Sin: d.o.o."_s, kToday)));
}

// Runs each TEST_P above once for every engine; the file name test is a plain TEST, needs no
// database and runs once.
INSTANTIATE_TEST_SUITE_P(Engines, SvinjeSelection, HB_ENGINES);

} // namespace
