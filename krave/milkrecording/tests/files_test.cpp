// The files of milk recording byte for byte, on each engine: the control
// plan of a regional organisation, the laboratory's animal list and the farm
// list; and what each leaves out.

#include "reportgolden.h"
#include "milkrecordingfixture.h"

#include "krave/milkrecording/controlplan.h"
#include "krave/milkrecording/farmfiles.h"
#include "krave/milkrecording/kravemilkrecordingprofile.h"

#include "families/cattle/milkrecording/farmlistfile.h"
#include "krave_dict/dictionary.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/daynumber.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/report/viewreport.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace krave;

namespace {

// Opened without text mode, so the CR LF endings reach the comparison unchanged. A file that
// cannot be opened gives an empty array, which then fails the comparison.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Builds the expected bytes from a short table of its own, so a mistake in the program's encoding
// cannot hide on both sides. Č (U+010C) becomes the single byte C8.
QByteArray cp1250Bytes(const QString &text)
{
    QByteArray out;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case 0x0160: out += char(0x8A); break;   // Š
        case 0x017D: out += char(0x8E); break;   // Ž
        case 0x0161: out += char(0x9A); break;   // š
        case 0x017E: out += char(0x9E); break;   // ž
        case 0x010C: out += char(0xC8); break;   // Č
        case 0x010D: out += char(0xE8); break;   // č
        case 0x0106: out += char(0xC6); break;   // Ć
        case 0x0107: out += char(0xE6); break;   // ć
        case 0x0111: out += char(0xF0); break;   // đ
        // Right for ASCII; any other character keeps just its low byte, so test data with a
        // further letter, such as Đ, first needs a case of its own.
        default: out += char(c.unicode());
        }
    }
    return out;
}

// One herd shared by the file and print tests, with owners and animals that some outputs keep and
// others leave out. Changing a row here changes the expected text of several tests.
class FilesTest : public milkrecordingtest::Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        // A failed ASSERT or a skip in the base only leaves the base's SetUp, so both are checked
        // here before herd is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Day 31 is missing in five months, so this place exercises the shortening to a month's
        // last day; place 00002 with day 15 needs none.
        herd.place(u"00001"_s, u"Čačak"_s, [](MESTA &m) {
            m.SH_SLUZBE = 3;
            m.DANKONTROLE = 31;
        });
        herd.place(u"00002"_s, u"Ub"_s, [](MESTA &m) {
            m.SH_SLUZBE = 3;
            m.DANKONTROLE = 15;
        });
        herd.place(u"00009"_s, u"Drugde"_s, [](MESTA &m) { m.SH_SLUZBE = 4; });
        const auto active = [](VLASNICI &v) { v.GOVEDA = 1; };
        herd.owner(u"0001"_s, u"Ana Anić"_s, u"00001"_s, [&](VLASNICI &v) {
            active(v);
            v.SHKVIRN = 123;
            v.BPG = u"123456789012"_s;
        });
        herd.owner(u"0002"_s, u"Bora"_s, u"00002"_s, active);
        herd.owner(u"0003"_s, u"Neaktivan"_s, u"00002"_s, [&](VLASNICI &v) {
            active(v);
            v.NEAKTIVAN = 1;
        });
        herd.owner(u"0004"_s, u"Bez goveda"_s, u"00002"_s);
        herd.owner(u"999"_s, u"Ostali"_s, u"00001"_s, active);
        herd.owner(u"0005"_s, u"Tuđi"_s, u"00009"_s, active);
        // Tattoo and name are cut from the identifier: RS0000000005 gets T005 and Ime5, which
        // makes each expected line traceable to its animal. The extra function runs last, so it
        // can override the defaults, as it does STATUS for RS0000000004.
        const auto animal = [&](const char *id, const char *owner, const char *place,
                                const kravetest::Herd::More<GRLA> &more = {}) {
            herd.animal(QString::fromLatin1(id), QString::fromLatin1(owner), [&](GRLA &g) {
                g.SH_MESTA = QString::fromLatin1(place);
                g.STATUS = u"Ž"_s;
                g.TETOVIR_GR = u"T"_s + QString::fromLatin1(id).right(3);
                g.IME_GRLA = u"Ime"_s + QString::fromLatin1(id).right(1);
                g.DATUM = core::dayNumber(2020, 2, 3);
                g.RASA = u"HF"_s;
                if (more)
                    more(g);
            });
        };
        animal("RS0000000001", "0001", "00001", [](GRLA &g) {
            g.RBR = 2;
            g.DATUM_T = core::dayNumber(2024, 1, 9);
            g.HB = u"HB1"_s;
            g.OTAC = u"BIK7"_s;
            g.TM = u"TM1"_s;
            g.IDM = u"RS0000000100"_s;
        });
        // IDM stays empty here: the farm list file leaves the dam blank, while the print falls
        // back to IDM2.
        animal("RS0000000002", "0001", "00001", [](GRLA &g) { g.IDM2 = u"RS0000000200"_s; });
        animal("RS0000000003", "0001", "00001", [](GRLA &g) { g.JUNICA = 1; });   // a heifer
        animal("RS0000000004", "0001", "00001", [](GRLA &g) { g.STATUS = u"I"_s; });
        animal("RS0000000005", "0002", "00002");
        animal("RS0000000006", "0003", "00002");   // inactive owner
        animal("RS0000000007", "0004", "00002");   // owner without cattle
        animal("RS0000000008", "999", "00001");
        animal("RS0000000009", "0005", "00009");
        // Inactive itself, but with an active owner: counted in the control plan and listed for
        // the laboratory, yet left out of the farm list. RS0000000006, whose owner is inactive, is
        // the reverse in the two lists.
        animal("RS0000000010", "0002", "00002", [](GRLA &g) { g.NEAKTIVAN = 1; });
    }
};

// Day 31 in April becomes 30 and day 30 in February becomes 28, while day 0 gives an empty text
// instead of a date. No database is used, so a plain TEST runs once and not per engine.
TEST(ControlPlanLines, DatesOfTheYearWithoutTheDaysAMonthLacks)
{
    EXPECT_EQ(controlPlanDate(4, 31), u"30/04/2013"_s);
    EXPECT_EQ(controlPlanDate(2, 30), u"28/02/2013"_s);
    EXPECT_EQ(controlPlanDate(1, 15), u"15/01/2013"_s);
    EXPECT_EQ(controlPlanDate(5, 0), QString());
    EXPECT_EQ(controlPlanHeader(),
              u"RBR;VLASNIK;MESTO;BR. GRLA;JANUAR;BR. GRLA;FEBRUAR;BR. GRLA;MART;BR. GRLA;APRIL;BR. GRLA;MAJ;BR. GRLA;JUN;"
              "BR. GRLA;JUL;BR. GRLA;AVGUST;BR. GRLA;SEPTEMBAR;BR. GRLA;OKTOBAR;BR. GRLA;NOVEMBAR;BR. GRLA;DECEMBAR"_s);
}

TEST_P(FilesTest, ControlPlanOfAnOffice)
{
    // Counted: cows in the herd of active owners keeping cattle (the heifer,
    // the culled cow, owners 0003, 0004 and 999 and the other office are not).
    session->setName(names::QspisakName, u"#tmp_qspisak"_s);
    ASSERT_TRUE(fillControlPlan(*session, 3));
    const QString path = folder.filePath(u"plan.txt"_s);
    ASSERT_TRUE(writeControlPlan(*session, path));
    // Each line has number, owner and place, then twelve pairs of cow count and date. Both owners
    // show 2 cows: Ana has RS0000000001 and RS0000000002, Bora RS0000000005 and RS0000000010. Both
    // lines start with 1, so the number does not run on from one place to the next.
    QString expected = controlPlanHeader() + u"\r\n"_s;
    expected += u"   1;Ana Anić;Čačak"_s;
    for (const char *day : {"31/01", "29/02", "31/03", "30/04", "31/05", "30/06", "31/07", "31/08", "30/09", "31/10",
                            "30/11", "31/12"})
        expected += u";   2;"_s + QString::fromLatin1(day) + u"/2013"_s;
    expected += u"\r\n   1;Bora;Ub"_s;
    for (int month = 1; month <= 12; ++month)
        expected += u";   2;15/%1/2013"_s.arg(month, 2, 10, QLatin1Char('0'));
    expected += u"\r\n"_s;
    // 2013 was no leap year.
    expected.replace(u"29/02/2013"_s, u"28/02/2013"_s);
    EXPECT_EQ(fileBytes(path), cp1250Bytes(expected)) << fileBytes(path).toStdString();
}

TEST_P(FilesTest, LaboratoryAnimalList)
{
    const QString firm = u"Poljoprivredna stručna služba Čačak d.o.o. - odeljenje"_s;
    EXPECT_EQ(laboratoryFileName(firm), u"Kvirn_"_s + firm + u".txt"_s);
    // The bar cannot stand in a Windows file name, so it becomes an underscore; spaces and letters
    // with diacritics stay.
    EXPECT_EQ(laboratoryFileName(u"PSS | Čačak"_s), u"Kvirn_PSS _ Čačak.txt"_s);
    const QString path = folder.filePath(u"kvirn.txt"_s);
    ASSERT_TRUE(writeLaboratoryAnimals(*session, path, firm));
    // The cut falls inside "d.o.o.", leaving "d.o." at the end. The check below makes sure that
    // the firm's name is long enough for a cut to be tested at all.
    const QString name40 = firm.left(40);
    ASSERT_EQ(name40.size(), 40);
    // The owner's number takes five places: 123 is padded on the left, and an owner without one
    // gets 0. Lines run by place, then owner, then animal, so 999 of place 00001 comes before 0002
    // of place 00002. The heifer is listed too.
    const QString expected = laboratoryAnimalHeader() + u"\r\n"_s
                             + name40 + u";  123;Ana Anić;RS0000000001; ; ;123456789012\r\n"_s
                             + name40 + u";  123;Ana Anić;RS0000000002; ; ;123456789012\r\n"_s
                             + name40 + u";  123;Ana Anić;RS0000000003; ; ;123456789012\r\n"_s
                             + name40 + u";    0;Ostali;RS0000000008; ; ;\r\n"_s
                             + name40 + u";    0;Bora;RS0000000005; ; ;\r\n"_s
                             + name40 + u";    0;Bora;RS0000000010; ; ;\r\n"_s
                             + name40 + u";    0;Bez goveda;RS0000000007; ; ;\r\n"_s
                             + name40 + u";    0;Tuđi;RS0000000009; ; ;\r\n"_s;
    const QByteArray bytes = fileBytes(path);
    EXPECT_EQ(bytes, cp1250Bytes(expected)) << bytes.toStdString();
    // A short name is padded to 40.
    EXPECT_TRUE(laboratoryAnimalLine(u"PSS"_s, 5, u"A"_s, u"RS1"_s, u"B"_s).startsWith(u"PSS"_s + QString(37, u' ') + u";    5;"_s));
}

TEST_P(FilesTest, FarmList)
{
    const QString path = folder.filePath(u"farm.txt"_s);
    qint64 lines = 0;
    ASSERT_TRUE(cattle::FarmListExport::write(*session, path, milkRecordingProfile(), {}, nullptr, &lines));
    // Fields an animal lacks stay as empty columns, so the place code is the twelfth field in
    // every line. Years have two digits: 9 January 2024 is 09/01/24. The last column is RBR in two
    // places.
    const QString expected =
        u"0001;Ana Anić;T001;RS0000000001;HB1;Ime1;03/02/20;HF;BIK7;TM1;RS0000000100;00001;Čačak;09/01/24; 2\r\n"
        "0001;Ana Anić;T002;RS0000000002;;Ime2;03/02/20;HF;;;;00001;Čačak;; 0\r\n"
        "0001;Ana Anić;T003;RS0000000003;;Ime3;03/02/20;HF;;;;00001;Čačak;; 0\r\n"
        "999;Ostali;T008;RS0000000008;;Ime8;03/02/20;HF;;;;00001;Čačak;; 0\r\n"
        "0002;Bora;T005;RS0000000005;;Ime5;03/02/20;HF;;;;00002;Ub;; 0\r\n"
        "0003;Neaktivan;T006;RS0000000006;;Ime6;03/02/20;HF;;;;00002;Ub;; 0\r\n"
        "0004;Bez goveda;T007;RS0000000007;;Ime7;03/02/20;HF;;;;00002;Ub;; 0\r\n"
        "0005;Tuđi;T009;RS0000000009;;Ime9;03/02/20;HF;;;;00009;Drugde;; 0\r\n"_s;
    EXPECT_EQ(lines, 8);
    EXPECT_EQ(fileBytes(path), cp1250Bytes(expected));
}

TEST_P(FilesTest, FarmListInPagesKeepsTheOrder)
{
    // Pages of 100 rows over more animals than two pages hold.
    for (int i = 0; i < 250; ++i)
        herd.animal(u"RS9%1"_s.arg(i, 9, 10, QLatin1Char('0')), u"0002"_s, [&](GRLA &g) {
            // Neighbouring identifiers land in different places, so identifier order alone cannot
            // pass. Place 00001 then holds 129 animals; with pages of 100, the breaks after 100
            // and 200 rows both fall among owner 0002's animals, where place and owner alone
            // cannot tell where to resume.
            g.SH_MESTA = i % 2 ? u"00002"_s : u"00001"_s;
            g.STATUS = u"Ž"_s;
        });
    const QString path = folder.filePath(u"farm.txt"_s);
    qint64 lines = 0;
    bool cancelled = false;
    cattle::AnimalFile file = cattle::FarmListExport::file(milkRecordingProfile());
    file.pageRows = 100;
    ASSERT_TRUE(cattle::writeAnimalFile(*session, path, file, milkRecordingProfile(), {}, &cancelled, &lines));
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(lines, 258);
    const QList<QByteArray> rows = fileBytes(path).split('\n');
    QStringList keys;
    for (const QByteArray &row : rows) {
        const QList<QByteArray> f = row.split(';');
        // The text after the last line feed splits into a single field; the size check drops it
        // and keeps f[11], the place code, in range. The key is place, owner, identifier.
        if (f.size() > 11)
            keys << QString::fromLatin1(f[11] + '|' + f[0] + '|' + f[3]);
    }
    QStringList sorted = keys;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(keys.size(), 258);
    EXPECT_EQ(keys, sorted);
    // A row repeated at a page break would still be in sorted order, so the distinct keys are
    // counted too.
    EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), 258);
    // A stop after the first page keeps the lines written.
    ASSERT_TRUE(cattle::writeAnimalFile(*session, path, file, milkRecordingProfile(), [](qint64, qint64) { return false; }, &cancelled, &lines));
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(lines, 100);
}

TEST_P(FilesTest, FarmListPrintOfAnOwner)
{
    const qint32 last = core::dayNumber(2024, 5, 10);
    GRLA &g = session->record<GRLA>();
    g.IDG = u"RS0000000001"_s;
    ASSERT_TRUE(session->access<GRLA>().fetch(GRLA::Key::Po_IDG));
    g.ZADNJAKONTROLA = last;
    g.JUTRO = 12.5;
    g.VECE = 10.25;
    ASSERT_TRUE(session->access<GRLA>().update());
    // Two rows of the last control: the later one in the key's order gives fat and protein.
    herd.event(u"RS0000000001"_s, [&](Promene &p) {
        p.RECID = u"A1"_s;
        p.DATUM_L = last;
        p.MM = 3.1;
        p.PROTEINI = 3.0;
    });
    herd.event(u"RS0000000001"_s, [&](Promene &p) {
        p.RECID = u"A2"_s;
        p.DATUM_L = last;
        p.MM = 4.2;
        p.PROTEINI = 3.4;
    });
    // Last by RECID but 30 days before the last control: its 9.9 must not reach the print.
    herd.event(u"RS0000000001"_s, [&](Promene &p) {
        p.RECID = u"A3"_s;
        p.DATUM_L = last - 30;
        p.MM = 9.9;
    });
    data::Result read;
    std::unique_ptr<report::ViewReport> print = farmListPrint(*session, u"0001"_s, &read);
    EXPECT_TRUE(read);
    const QString text = rendered([&](report::PageSink &sink) { print->runTo(sink); });
    const QStringList first = text.split(u'\n').filter(u"RS0000000001"_s);
    ASSERT_EQ(first.size(), 1) << text.toStdString();
    // Milk is morning plus evening, 12.5 + 10.25 = 22.75; 4.20 and 3.40 come from row A2, not A1.
    EXPECT_TRUE(first.first().contains(u"| 22.75 | 4.20 | 3.40"_s)) << first.first().toStdString();
    // The dam's second identifier when the first is empty; no calving: blank date and number.
    const QStringList second = text.split(u'\n').filter(u"RS0000000002"_s);
    ASSERT_EQ(second.size(), 1);
    EXPECT_TRUE(second.first().contains(u"RS0000000200"_s)) << second.first().toStdString();
    EXPECT_FALSE(text.contains(u"RS0000000004"_s));   // culled
    EXPECT_TRUE(text.contains(u"FARM LIST"_s));
    report::testing::expectMatchesGolden(text, QStringLiteral(HERDBOOK_TEST_DATA "/farm_list.txt"));
}

// The last test days' fat and protein read only in part make no farm list:
// blank columns would read as cows without results.
TEST_P(FilesTest, FarmListPrintOfResultsReadInPartIsToldNotMade)
{
    if (isPostgres())
        GTEST_SKIP() << "a read is cut on SQLite only";
    // Both cows get a result on the date of their last control, so there is more than one row to
    // read and a read can break off partway.
    for (const char *id : {"RS0000000001", "RS0000000002"}) {
        ASSERT_TRUE(data::exec(*session, u"UPDATE {GRLA} SET ZADNJAKONTROLA = :d WHERE IDG = :i"_s,
                               {{u"d"_s, core::dayNumber(2024, 5, 10)}, {u"i"_s, QString::fromLatin1(id)}}));
        herd.event(QString::fromLatin1(id), [&](Promene &p) {
            p.RECID = QString::fromLatin1(id);
            p.DATUM_L = core::dayNumber(2024, 5, 10);
            p.MM = 4.0;
        });
    }
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    // The procedure is started by name, so the owner comes from the record set above. The read to
    // cut is picked by a piece of its query's text, which has to follow any change to that join
    // condition.
    const QString told = toldWithReadsCut(u"IspisFarmListaM"_s, u"p.DATUM_L = g.ZADNJAKONTROLA"_s);
    EXPECT_TRUE(told.startsWith(u"Farm lista nije napravljena"_s)) << told.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, FilesTest, KRAVE_ENGINES);

} // namespace
