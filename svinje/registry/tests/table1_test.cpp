// Table 1 of a holding on every engine: the categories (a boar whatever his
// litters, a sow by a litter, else a gilt; the young in test within 200 days
// of their litter or marked "#"), culled pigs and pigs without an identifier
// left out, a young animal whose identifier is listed already named and left
// out, the four orders, the list's query; the print and the file compared
// whole.

#include "svinje/owners/tests/codelistfixture.h"
#include "svinje/registers/tests/registerfiles.h"

#include "svinje/registry/registryprocedures.h"
#include "svinje/registry/svinjetable1.h"

#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/ODABRANO.h"
#include "svinje_dict/tables/SPRAS.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "platform/core/dataroot.h"
#include "platform/core/daynumber.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/tests/support/reportgolden.h"
#include "platform/report/textrenderer.h"
#include "platform/ui/reportui/outputtargetdialog.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "common/shows/table1report.h"

using namespace Qt::StringLiterals;

namespace svinje_table1_test {

using namespace svinje;

// Every age in the tests is subtracted from this fixed day and it is handed to the reader as
// today, so the 200-day limit gives the same result whenever the tests run.
const qint32 kToday = core::dayNumber(2025, 9, 1);

// Each test starts from the same rows of holdings A and B. Tests that need other data put it under
// a code of their own (D, E) and C is left without rows, so the expected lists of A stay as they
// are.
class SvinjeTable1 : public svinje_codelists_test::CodeListFixture
{
protected:
    // The last test opens its window by procedure name, which has to be registered for that.
    void registerProcedures(ui::ProcedureRegistry &r) override { registerRegistryProcedures(r); }

    void SetUp() override
    {
        // A skip or fatal failure inside the base's SetUp returns from that function alone, so it
        // is checked again here before the session is used for the inserts.
        CodeListFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const struct
        {
            // In shows, index i stands for slot i + 1 and the year 2020 + i; a zero leaves both
            // fields of the slot unset.
            const char *owner, *tattoo, *id, *sex, *status, *hb, *rb;
            int shows[6];
        } pigs[] = {
            {"A", "10", "RS10", "Z", "", "123", "", {0, 7, 0, 0, 3, 0}},   // slots 2 and 5: the fifth's number
            {"A", "11", "RS11", "Z", "", "", "77", {}},
            {"A", "12", "RS12", "M", "", "", "", {4, 0, 0, 0, 0, 0}},
            {"A", "13", "RS13", "Z", "I", "", "", {}},    // culled
            {"A", "14", "", "Z", "", "", "", {}},         // no identifier
            {"A", "9", "RS09", "Z", "", "HB5", "", {}},   // the number as stored behind "HB:"
            {"B", "10", "RB10", "Z", "", "", "", {}},
        };
        for (const auto &p : pigs)
            ASSERT_TRUE(datatest::insertRow<SVINJE>(*session, [&](SVINJE &s) {
                s.SH_VLASNIKA = s.SH_ODG = QString::fromLatin1(p.owner);
                s.TETOVIR = QString::fromLatin1(p.tattoo);
                s.ID = QString::fromLatin1(p.id);
                s.POL = QString::fromLatin1(p.sex);
                s.STATUS = QString::fromLatin1(p.status);
                s.HB = QString::fromLatin1(p.hb);
                s.RB = QString::fromLatin1(p.rb);
                // The pointer arrays let the loop below reach the six numbered field pairs by
                // index. For tattoo 10 it sets GOD2 = 2021 with number 7 and GOD5 = 2024 with
                // number 3. The expected 3 is thus the later slot's number, neither the first
                // filled nor the highest.
                qint32 *years[] = {&s.GOD1, &s.GOD2, &s.GOD3, &s.GOD4, &s.GOD5, &s.GOD6};
                qint16 *numbers[] = {&s.RBSMOTRA1, &s.RBSMOTRA2, &s.RBSMOTRA3, &s.RBSMOTRA4, &s.RBSMOTRA5, &s.RBSMOTRA6};
                for (int i = 0; i < 6; ++i)
                    if (p.shows[i]) {
                        *years[i] = 2020 + i;
                        *numbers[i] = qint16(p.shows[i]);
                    }
            }));
        // The sow's litter, and one recorded against the boar.
        for (const char *tattoo : {"10", "12"})
            ASSERT_TRUE(datatest::insertRow<SPRAS>(*session, [&](SPRAS &l) {
                // The boar's tattoo 12 stands in the dam's column as well, so a reader that looked
                // at litters before the sex would list him as a sow.
                l.SH_VLAM = u"A"_s;
                l.TETOVIRM = QString::fromLatin1(tattoo);
                l.DATUM = kToday - 100;
                l.RECNO = QString::fromLatin1(tattoo);
            }));
        const struct
        {
            // The age is in days before kToday and the mark goes to NAPOMENA. 200 days is the last
            // age still listed and 201 is out, which leaves RSY2 out while RSY3, just as old,
            // comes in by its "#".
            const char *owner, *id, *mark;
            int tattoo, age;
        } young[] = {
            {"A", "RSY1", "", 101, 200}, {"A", "RSY2", "", 102, 201}, {"A", "RSY3", "#", 103, 201},
            {"A", "RS10", "", 104, 10},   // the sow's identifier
            {"A", "", "", 105, 10}, {"B", "RSY6", "", 106, 10},
        };
        for (const auto &y : young)
            ASSERT_TRUE(datatest::insertRow<ODABRANO>(*session, [&](ODABRANO &o) {
                o.SH_VLAM = QString::fromLatin1(y.owner);
                // All the young share the dam's tattoo, holding B's too, so the owner's code alone
                // keeps RSY6 out of A's table.
                o.TETOVIRM = u"10"_s;
                o.DATUM = kToday - y.age;
                o.TETOVIR = y.tattoo;
                o.ID = QString::fromLatin1(y.id);
                o.NAPOMENA = QString::fromLatin1(y.mark);
            }));
    }

    // One text per line in the table's own sequence, so comparing the lists checks the order along
    // with the values. The first arg call fills the four texts together, the second puts the show
    // number in the %5 that is left.
    static QStringList lines(const PigTable1 &t)
    {
        QStringList out;
        for (const common::shows::Table1Line &l : t.table.lines)
            out << u"%1|%2|%3|%4|%5"_s.arg(l.tattoo, l.id, l.category, l.herdBook).arg(l.showNumber);
        return out;
    }

    static QStringList tattoos(const PigTable1 &t)
    {
        QStringList out;
        for (const common::shows::Table1Line &l : t.table.lines)
            out << l.tattoo;
        return out;
    }
};

TEST_P(SvinjeTable1, TheHoldingsPigsAndYoungAreCategorisedCountedAndOrdered)
{
    // The order is given in small letters with a trailing blank, and must still be recognised as
    // the order by category.
    const PigTable1 t = readPigTable1(*session, u"A"_s, kToday, u"po kategoriji "_s);
    ASSERT_TRUE(t.error.isEmpty()) << t.error.toStdString();
    // Categories come in alphabetical order. Within the gilts 9 stands before 11, which follows
    // the identifiers (RS09, RS11); the tattoos compared as text would turn them round. HB wins
    // over RB, and a pig with neither has an empty text.
    EXPECT_EQ(lines(t), (QStringList{u"10|RS10|krmača|HB:123|3"_s, u"9|RS09|nazimica|HB:HB5|0"_s,
                                     u"11|RS11|nazimica|RB:77|0"_s, u"12|RS12|nerast||4"_s,
                                     u"101|RSY1|priplodni podmladak||0"_s, u"103|RSY3|priplodni podmladak||0"_s}));
    // Young animal 104 carries the sow's RS10: the identifier is reported here and the animal has
    // no line above.
    EXPECT_EQ(t.duplicates, QStringList{u"RS10"_s});
    // The counts are keyed by the category's printed name and add up to the six lines.
    EXPECT_EQ(t.table.counts.value(u"krmača"_s), 1);
    EXPECT_EQ(t.table.counts.value(u"nazimica"_s), 2);
    EXPECT_EQ(t.table.counts.value(u"nerast"_s), 1);
    EXPECT_EQ(t.table.counts.value(u"priplodni podmladak"_s), 2);

    const struct
    {
        // By show number, the four with 0 come first, among themselves by tattoo text (101, 103,
        // 11, 9), then 10 with number 3 and 12 with 4. By identifier, RS09 to RS12 precede RSY1
        // and RSY3, as digits sort before letters.
        const char *order;
        QStringList tattoos;
    } orders[] = {
        // The never-shown first; the tattoos as text.
        {"PO RED. BROJU NA SMOTRI", {u"101"_s, u"103"_s, u"11"_s, u"9"_s, u"10"_s, u"12"_s}},
        {"PO TETOVIR BROJU", {u"10"_s, u"101"_s, u"103"_s, u"11"_s, u"12"_s, u"9"_s}},
        {"PO ID BROJU", {u"9"_s, u"10"_s, u"11"_s, u"12"_s, u"101"_s, u"103"_s}},
    };
    for (const auto &o : orders)
        EXPECT_EQ(tattoos(readPigTable1(*session, u"A"_s, kToday, QString::fromLatin1(o.order))), o.tattoos) << o.order;
}

TEST_P(SvinjeTable1, TheListsQueryNarrowsTheRegistersPigsOnly)
{
    const PigTable1 t = readPigTable1(*session, u"A"_s, kToday, u"PO TETOVIR BROJU"_s, u"SVI:POL = 'M'"_s);
    ASSERT_TRUE(t.error.isEmpty()) << t.error.toStdString();
    // The condition on the sex drops the sows and gilts but not the young, which come from another
    // table. 104 now appears because RS10 is no longer taken by a listed pig.
    EXPECT_EQ(tattoos(t), (QStringList{u"101"_s, u"103"_s, u"104"_s, u"12"_s}));
    // With the sow left out, her identifier's young animal is listed.
    EXPECT_TRUE(t.duplicates.isEmpty());
    // The register's query may name the pig's owner too.
    exec(u"INSERT INTO {VLASNICI} (SH_VLASNIKA, IME) VALUES ('A', 'Vlasnik A')"_s);
    // The added condition holds for all of A's pigs, so the result must equal the narrower
    // query's. It needs the owner's row inserted just above.
    const PigTable1 named =
        readPigTable1(*session, u"A"_s, kToday, u"PO TETOVIR BROJU"_s, u"SVI:POL = 'M' AND VLA:SH_VLASNIKA = 'A'"_s);
    ASSERT_TRUE(named.error.isEmpty()) << named.error.toStdString();
    EXPECT_EQ(tattoos(named), tattoos(t));
}

TEST_P(SvinjeTable1, ThePrintAndTheFileAreWhole)
{
    const PigTable1 t = readPigTable1(*session, u"A"_s, kToday, u"PO KATEGORIJI"_s);
    const PigTable1Holding holding{u"Đorđe Petrović"_s, u"Novo Selo,Glavna 5"_s, u"RS12345"_s, u"7"_s};
    // The owner's code arrives padded with blanks; they must not get into the file name.
    EXPECT_EQ(pigTable1Path(u"A  "_s), u"c:\\tolvenk\\xml\\tabela1_A.xml"_s);
    EXPECT_REGISTER_FILE(pigTable1Xml(t, holding), u"tabela1_A.xml"_s);

    report::TextRenderer text;
    ASSERT_TRUE(renderPigTable1(t, holding, text));
    report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/tabela1_A.txt"));

    // A holding without pigs: the frame of the file only.
    const PigTable1 none = readPigTable1(*session, u"C"_s, kToday, u"PO KATEGORIJI"_s);
    // Checked before the file, so that a stray row under C shows up here and not as a puzzling
    // difference in the file.
    EXPECT_TRUE(none.table.lines.isEmpty());
    EXPECT_REGISTER_FILE(pigTable1Xml(none, {u"Prazan"_s, {}, {}, u"x"_s}), u"tabela1_C.xml"_s);
}

// The window's two bars follow the pigs and the young animals read: told
// every thousand or so rows, the pigs' count first, then the young's.
TEST_P(SvinjeTable1, TheBarsFollowThePigsAndTheYoungRead)
{
    // The recursive query makes 1100 pigs in one statement, enough to pass one step of 1024 but
    // not a second at 2048.
    exec(u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1100) "
         "INSERT INTO {SVINJE} (SH_VLASNIKA, SH_ODG, TETOVIR, ID, POL) "
         "SELECT 'E', 'E', CAST(i AS VARCHAR(9)), 'RSE' || CAST(i AS VARCHAR(9)), 'Z' FROM n"_s);
    // Identifiers begin with RSEY here and with RSE plus a digit above, so none is taken for a
    // duplicate. At ten days old all the young are in test, which gives the 2200 lines expected
    // below.
    exec(u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1100) "
         "INSERT INTO {ODABRANO} (SH_VLAM, TETOVIRM, DATUM, TETOVIR, ID) "
         "SELECT 'E', '1', :d, i, 'RSEY' || CAST(i AS VARCHAR(9)) FROM n"_s,
         {{u"d"_s, kToday - 10}});
    QList<std::pair<qint64, qint64>> told;
    const PigTable1 t = readPigTable1(*session, u"E"_s, kToday, u"PO KATEGORIJI"_s, QString(),
                                      [&](qint64 pigs, qint64 young) { told.append({pigs, young}); });
    ASSERT_TRUE(t.error.isEmpty()) << t.error.toStdString();
    EXPECT_EQ(t.table.lines.size(), 2200);
    // The pigs are told at 1024; their full 1100 is told along with the young's first step. The
    // last 76 young bring no further call, so a caller cannot count on a closing report of the
    // totals.
    EXPECT_EQ(told, (QList<std::pair<qint64, qint64>>{{1024, 0}, {1100, 1024}}));
}

// The herd-book text is kept at its twenty characters, in the file as in the
// print: a register number of nineteen loses the end behind its "RB:".
TEST_P(SvinjeTable1, AHerdBookTextKeepsItsTwentyCharacters)
{
    ASSERT_TRUE(datatest::insertRow<SVINJE>(*session, [&](SVINJE &s) {
        s.SH_VLASNIKA = s.SH_ODG = u"D"_s;
        s.TETOVIR = u"1"_s;
        s.ID = u"RSD1"_s;
        s.POL = u"Z"_s;
        // With "RB:" in front the nineteen digits make 22 characters; cut to twenty, 17 digits
        // remain and the final "89" is lost.
        s.RB = u"1234567890123456789"_s;
    }));
    const PigTable1 t = readPigTable1(*session, u"D"_s, kToday, u"PO KATEGORIJI"_s);
    ASSERT_TRUE(t.error.isEmpty()) << t.error.toStdString();
    EXPECT_EQ(lines(t), QStringList{u"1|RSD1|nazimica|RB:12345678901234567|0"_s});
    // The line breaks on both sides are part of the check: without them a longer, uncut number
    // would not be told from the cut one.
    EXPECT_TRUE(pigTable1Xml(t, {u"D"_s, {}, {}, u"1"_s}).contains("\r\nRB:12345678901234567\r\n"));
}

// The holding's "place,address" of the owner and place in the buffers; an
// empty one is left out with its comma.
TEST_P(SvinjeTable1, TheHoldingsAddressLeavesNoLoneComma)
{
    const struct { const char *place, *address, *expected; } cases[] = {
        {"Novo Selo", "Glavna 5", "Novo Selo,Glavna 5"}, {"", "Glavna 5", "Glavna 5"}, {"Novo Selo", "", "Novo Selo"},
        {"", "", ""}};
    for (const auto &c : cases) {
        // The values are set straight in the session's record buffers and no row is stored, since
        // pigTable1Holding takes the address from those buffers.
        session->record<VLASNICI>().ADRESA = QString::fromUtf8(c.address);
        session->record<MESTA>().NAZIV = QString::fromUtf8(c.place);
        EXPECT_EQ(pigTable1Holding(*session).address, QString::fromUtf8(c.expected));
    }
}

TEST_P(SvinjeTable1, AFileThatCannotBeWrittenIsToldAndTheOldOneStays)
{
    const PigTable1 t = readPigTable1(*session, u"A"_s, kToday, u"PO KATEGORIJI"_s);
    const PigTable1Holding holding{u"Đorđe Petrović"_s, u"Novo Selo,Glavna 5"_s, u"RS12345"_s, u"7"_s};
    // The path handed out is a Windows one under c:\; resolve turns it into the place under the
    // data root where the file is really looked for.
    const QString path = core::DataRoot::resolve(pigTable1Path(u"A"_s));
    // A folder stands where the file goes.
    QFile::remove(path);
    // A folder of the same name makes the write fail without touching any permissions.
    ASSERT_TRUE(QDir().mkpath(path));
    // The text returned is the message for the user; an empty one means the file was written, as
    // the second save below expects.
    const QString told = savePigTable1File(t, holding, u"A"_s);
    EXPECT_TRUE(told.startsWith(u"Datoteka nije upisana, prethodna je ostala kakva je bila. Proverite da li se u "
                                "fasciklu može upisivati i pokušajte ponovo.\n"_s))
        << told.toStdString();
    // The failed save must not have removed or replaced what stood at the path.
    EXPECT_TRUE(QFileInfo(path).isDir());
    ASSERT_TRUE(QDir(path).removeRecursively());
    EXPECT_EQ(savePigTable1File(t, holding, u"A"_s), QString());
    // Opened without text mode, so the line ends are compared byte for byte too.
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), pigTable1Xml(t, holding));
    written.close();
    QFile::remove(path);
}

// A holding without pigs or young in test: the print has nothing to print,
// and the file still goes out with its root and comment, and is told.
TEST_P(SvinjeTable1, AHoldingWithoutPigsStillGetsItsFile)
{
    QTemporaryDir pdfs;
    ASSERT_TRUE(pdfs.isValid());
    QTimer answer;
    // callWindow does not return while a dialog waits for its answer, so the answers come from
    // this timer, which fires inside the dialogs' event loops. Each tick answers whichever known
    // dialog is in front and does nothing when there is none.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *chooser = qobject_cast<reportui::OutputTargetDialog *>(modal)) {
            // Replaces the question for a file name, so the PDF target can be accepted unattended
            // and points into the temporary folder.
            chooser->setPdfFileAsker([&](const QString &) { return pdfs.path() + u"/tabela1.pdf"_s; });
            chooser->pdfButton()->setChecked(true);
            chooser->accept();
        } else if (modal && modal->objectName() == u"selectOrder"_s) {
            if (auto *ok = modal->findChild<QPushButton *>(u"ok"_s))
                ok->click();
        }
    });
    answer.start(5);
    // The window takes the holding from the owner's buffer of the windows' session, so it is
    // filled before the call. These values return in the expected file below.
    VLASNICI &owner = windows->record<VLASNICI>();
    owner.SH_VLASNIKA = u"C"_s;
    owner.IME = u"Prazan"_s;
    owner.SIFRA = u"x"_s;
    const QString path = core::DataRoot::resolve(pigTable1Path(u"C"_s));
    // A file left from an earlier run would let the test pass without anything being written.
    QFile::remove(path);
    answerMessages(1);
    callWindow(u"IspisTabele11"_s, ui::RequestCode::None);
    answer.stop();
    EXPECT_TRUE(shown().contains(u": Nema podataka za ispis."_s)) << shown().join(u'\n').toStdString();
    // Stops the test before last() is called on an empty list.
    ASSERT_FALSE(shown().isEmpty());
    // The notice of the file must be the last message, after the one that there is nothing to
    // print: an empty print does not end the procedure.
    EXPECT_TRUE(shown().last().contains(u"Kreirana je datoteka "_s)) << shown().join(u'\n').toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The expected bytes are built from a default table, so the window's file must hold nothing
    // beyond what an empty table gives.
    EXPECT_EQ(file.readAll(), pigTable1Xml(PigTable1(), {u"Prazan"_s, {}, {}, u"x"_s}));
    file.close();
    QFile::remove(path);
}

// Tests written with TEST_P run only through this line, once for each engine in HB_ENGINES.
INSTANTIATE_TEST_SUITE_P(Engines, SvinjeTable1, HB_ENGINES);

} // namespace svinje_table1_test
