// The breeders list against hand counts (an owner with "RB" numbers only, a yearling ram,
// an inactive owner, culled sheep, one breed), the list's print for the extracts (9 sheep
// on the extracts left out, 10 printed, a query in its place), the breeders file and the
// order owners' file byte for byte and through xmllint.

#include "ovce/dictionary/tests/ovceenginetest.h"
#include "families/flock/tests/extracts/flockstatefixture.h"
#include "families/flock/tests/extracts/sumsundercolumns.h"
#include "ovce/extracts/breeders.h"
#include "ovce/extracts/extractsummaries.h"
#include "common/breeders/flockbreedersoutput.h"
#include "ovce_dict/dictionary.h"
#include "ovce/dictionary/ovcetables.h"

#include "platform/core/clock.h"
#include "platform/core/codepage.h"
#include "platform/core/picture.h"
#include "platform/data/exec.h"
#include "platform/exchange/xmldocument.h"
#include "platform/exchange/xmlfile.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/tests/support/reportgolden.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"

#include <QtCore/QFile>

#include "tools/testmain/qstringprinter.h"

using namespace Qt::StringLiterals;


namespace {

using namespace ovce;
namespace ov = ovce::extracts;

// Gives each test the same owners and sheep on each engine, with a fixed moment passed to the
// base. The work table is not filled here: a test calls `fillBreeders` first and then reads,
// prints or exports what the fill left in the same session.
class OvceBreeders : public flockextracttest::StateFixture<ovcetest::EngineTest>
{
protected:
    OvceBreeders() : StateFixture(u"Ovce"_s, QDateTime(QDate(2025, 8, 20), QTime(10, 30))) {}

    void addRows(data::Session &s) override
    {
        // The "&" is deliberate: the firm's name goes into the XML file's comment, where it must
        // come out unescaped.
        state->setSetting(u"NAZIVFIRME"_s, u"OOO Sombor & Co"_s);
        // The remembered breed outlives a single fill, so it is emptied before the rows go in and
        // again in `TearDown`.
        common::breeders::setLastBreed(QString());
        datatest::insertRow<MESTA>(s, [](MESTA &m) { m.SH_MESTA = u"P1"_s; m.NAZIV = u"Sombor"_s; m.SH_SLUZBE = 7; });
        datatest::insertRow<MESTA>(s, [](MESTA &m) { m.SH_MESTA = u"P2"_s; m.NAZIV = u"Kula"_s; m.SH_SLUZBE = 7; });
        // The breeding goal brings a letter outside ASCII and an "&" into an element, so the file
        // tests see both the code page and the escaping.
        datatest::insertRow<METODE>(s, [](METODE &m) { m.SHMETODE = 1; m.OPISW = u"Čista rasa & prinos"_s; });
        // 0003 is inactive though he owns a sheep, and 0005 is active without one; neither may
        // show up in the list. Only 0002 lives in Kula, which lets a query by place tell him from
        // the rest.
        const struct { const char16_t *code, *name, *place; int inactive; } owners[] = {
            {u"0001", u"Petrović & sin", u"P1", 0}, {u"0002", u"Jović Jovan", u"P2", 0}, {u"0003", u"Ilić Ilija", u"P1", 1},
            {u"0004", u"Marić Mara", u"P1", 0}, {u"0005", u"Bez grla", u"P1", 0}};
        for (const auto &o : owners)
            datatest::insertRow<VLASNICI>(s, [&](VLASNICI &v) {
                v.SH_VLASNIKA = QString::fromUtf16(o.code);
                v.IME = QString::fromUtf16(o.name);
                v.SH_MESTA = QString::fromUtf16(o.place);
                v.ADRESA = u"Ulica 1"_s;
                v.BPG = u"12345"_s;
                v.NEAKTIVAN = quint8(o.inactive);
                v.SHMETODE = 1;
            });
        // 0001: two ewes with HB (one weighing 4 and 6 at weaning 20 and 30), one without, a ram
        // with HB, a yearling ram without, an RB ewe, a culled ewe, and a ewe of another breed.
        int n = 0;
        // Inserts one sheep and numbers it on, RS0001, RS0002 and so forth, so identifiers never
        // repeat. The defaults make a living PRAMENKA without weights. `ASSERT_TRUE` leaves only
        // this lambda: after a failed insert the test is marked failed, but the remaining rows are
        // still tried.
        const auto sheep = [&](const QString &owner, const QString &sex, const QString &hb, int yearling,
                               const QString &breed = u"PRAMENKA"_s, qint32 culled = 0, double birth = 0, double weaning = 0,
                               double wool = 0) {
            ASSERT_TRUE(datatest::insertRow<Ovce>(s, [&](Ovce &o) {
                o.ACS = u"RS%1"_s.arg(++n, 4, 10, QLatin1Char('0'));
                o.SH_VLASNIKA = owner;
                o.POL = sex;
                o.HB = hb;
                o.SILJEZE = quint8(yearling);
                o.RASA = breed;
                // 0 stands for a living sheep; another value is the day of culling.
                o.DATUMIZL = culled;
                o.TEZINAJAG = birth;
                o.TEZINAZALUC = weaning;
                o.VUNA = wool;
            }));
        };
        // The weights that feed the averages. 0001 has eight sheep, one of them culled, so the
        // sums 10, 50 and 8 are divided by 7: 1.43 at birth, 7.14 at weaning and 1.14 of wool.
        sheep(u"0001"_s, u"Ž"_s, u"HB-1"_s, 0, u"PRAMENKA"_s, 0, 4, 20, 3);
        sheep(u"0001"_s, u"Ž"_s, u"HB-2"_s, 0, u"PRAMENKA"_s, 0, 6, 30, 5);
        sheep(u"0001"_s, u"Ž"_s, QString(), 0);
        sheep(u"0001"_s, u"M"_s, u"HB-3"_s, 0);
        sheep(u"0001"_s, u"M"_s, QString(), 1);
        // Written in small letters on purpose: it must be counted as an RB number all the same.
        sheep(u"0001"_s, u"Ž"_s, u"rb-4"_s, 0);
        // Has a herd-book number, so only the culling date keeps it out of the counts.
        sheep(u"0001"_s, u"Ž"_s, u"HB-5"_s, 0, u"PRAMENKA"_s, 12345);
        // The one sheep a fill for SOLCANKA may find.
        sheep(u"0001"_s, u"Ž"_s, u"HB-6"_s, 0, u"SOLCANKA"_s);
        // 0002: RB numbers only; 0003 inactive; 0004: 10 sheep on the extracts.
        sheep(u"0002"_s, u"Ž"_s, u"RB-7"_s, 0);
        // A yearling with an RB number: it counts in `SARB`, not among the yearlings.
        sheep(u"0002"_s, u"M"_s, u"RB-8"_s, 1);
        sheep(u"0003"_s, u"Ž"_s, u"HB-9"_s, 0);
        // Seven HB numbers, HB-40 to HB-46, and three RB numbers, RB-47 to RB-49: together exactly
        // the 10 the print for the extracts asks for.
        for (int i = 0; i < 10; ++i)
            sheep(u"0004"_s, u"Ž"_s, i < 7 ? u"HB-4%1"_s.arg(i) : u"RB-4%1"_s.arg(i), 0);
    }
    void TearDown() override
    {
        common::breeders::setLastBreed(QString());
        StateFixture::TearDown();
    }

    // One string per owner, its columns joined by "|". The averages are read as whole hundredths,
    // 10/7 becoming 143, so the engines' ways of writing fractions cannot differ. `{QSpisak}`
    // stands for the work table, so a fill must have run on this session.
    QStringList counts()
    {
        return rows(u"SELECT SH_VLASNIKA, KSAHB, KBEZHB, JSAHB, JBEZHB, SSAHB, SBEZHB, UKUPNO, SARB, UKIZVOD, "
                    "CAST(ROUND(TEZINAR * 100) AS INTEGER), CAST(ROUND(TEZINAZ * 100) AS INTEGER), "
                    "CAST(ROUND(PROSEKVUNAMLEKO * 100) AS INTEGER), UKJ FROM {QSpisak} ORDER BY SH_VLASNIKA"_s);
    }
    // Decoded, so that a failed comparison shows readable letters; a null document gives "(none)"
    // instead of a crash.
    static QString xmlOf(const exchange::XmlDocument *document)
    {
        return document ? core::decodeText(document->toBytes(), core::CodePage::Cp1250) : u"(none)"_s;
    }
    // The bytes as written, and xmllint's verdict on the file.
    void expectWellFormed(const exchange::XmlDocument &document, const QString &name)
    {
        // The byte comparison comes before the search for xmllint and so runs where the tool is
        // not installed. The assertions and the skip here leave only this helper; the calling test
        // carries on with its next line.
        const QString path = folder.filePath(name);
        QString error;
        ASSERT_TRUE(exchange::writeXmlFile(document, path, &error)) << error.toStdString();
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), document.toBytes());
        if (!report::testing::toolAvailable(u"xmllint"_s))
            GTEST_SKIP() << "xmllint is not installed";
        // Starts at -1, so a tool that never sets its exit code fails the check against 0.
        int code = -1;
        report::testing::runTool(u"xmllint"_s, {u"--noout"_s, path}, &code);
        EXPECT_EQ(code, 0) << name.toStdString();
    }
};

} // namespace

// Each `TEST_P` below runs once for every engine in `HB_ENGINES`.
INSTANTIATE_TEST_SUITE_P(Engines, OvceBreeders, HB_ENGINES);

TEST_P(OvceBreeders, TheListCountsAgainstHandCounts)
{
    // How the line for 0001 adds up: rams 1 and 0, ewes 3 and 1, yearlings 0 and 1 make the total
    // of 6. The one RB ewe stands outside that total. The 5 on the extracts are the four sheep
    // with HB numbers and the RB ewe; the two without a number are not among them.
    ASSERT_TRUE(ov::fillBreeders(*session, QString()).result);
    // 0001: the ram with HB, the yearling ram without, two ewes with HB and one without, the
    // SOLCANKA ewe with HB; the RB ewe only in SARB and on the extracts; the culled ewe nowhere.
    // The averages over the seven living sheep, by hundredths.
    EXPECT_EQ(counts(), (QStringList{u"0001|1|0|3|1|0|1|6|1|5|143|714|114|0"_s, u"0002|0|0|0|0|0|0|0|2|2|0|0|0|0"_s,
                                     u"0004|0|0|7|0|0|0|7|3|10|0|0|0|0"_s}));
    // One breed: its sheep alone, and the averages over them.
    ASSERT_TRUE(ov::fillBreeders(*session, u"SOLCANKA"_s).result);
    // The only SOLCANKA ewe has no weights, so the averages are 0; owners without a sheep of the
    // breed get no row at all.
    EXPECT_EQ(counts(), (QStringList{u"0001|0|0|1|0|0|0|1|0|1|0|0|0|0"_s}));
    // No sheep has this breed: the fill must still succeed and leave an empty table, with nothing
    // kept from the fill before.
    ASSERT_TRUE(ov::fillBreeders(*session, u"MERINO"_s).result);
    EXPECT_TRUE(counts().isEmpty());
}

TEST_P(OvceBreeders, ThePrintForTheExtractsTakesTenOnTheExtractsOrTheListsQuery)
{
    // After the fill 0001 is raised to 9 sheep on the extracts, just under the limit, while 0004
    // stands exactly on it, so both sides of "at least 10" are tried.
    ASSERT_TRUE(ov::fillBreeders(*session, QString()).result);
    // 0001 has 5 on the extracts, 0002 2, 0004 10: only 0004, unless a query says which.
    ASSERT_TRUE(data::exec(*session, u"UPDATE {QSpisak} SET UKIZVOD = 9 WHERE SH_VLASNIKA = '0001'"_s));
    // With the empty query the print's own condition leaves 0004 alone. The query by place
    // replaces that condition, so 0001 is printed too, in spite of his 9.
    for (const auto &[query, golden] : {std::pair{QString(), "IspisSpiskaZaIzvod.txt"},
                                        {u"UPPER(MES:NAZIV) = 'SOMBOR'"_s, "IspisSpiskaZaIzvodUpit.txt"}}) {
        // Names the stored text in a failure message, as both rounds share the same lines.
        SCOPED_TRACE(golden);
        auto print = ov::breedersPrint(*session, ov::BreedersPrint::ForExtracts, query);
        report::TextRenderer text;
        print->controller().setFixedOutput(&text);
        EXPECT_EQ(print->controller().run(print->request()), report::ReportOutcome::Completed);
        report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/") + QLatin1String(golden));
    }
    // The two list prints get no query and have no limit of their own to test, so a stored text
    // for each is enough.
    for (const auto kind : {ov::BreedersPrint::Short, ov::BreedersPrint::Detailed}) {
        auto print = ov::breedersPrint(*session, kind, QString());
        report::TextRenderer text;
        print->controller().setFixedOutput(&text);
        EXPECT_EQ(print->controller().run(print->request()), report::ReportOutcome::Completed);
        report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/")
                                                              + (kind == ov::BreedersPrint::Short ? u"IspisOdgajivaca.txt"_s
                                                                                                  : u"IspisOdgajivacaD.txt"_s));
    }
}

// The closing "Ukupno:" line of the print for the extracts: each sum's last
// digit stands under the last digits of its column's counts.
TEST_P(OvceBreeders, TheExtractListsSumsStandUnderTheirColumns)
{
    ASSERT_TRUE(ov::fillBreeders(*session, QString()).result);
    // The query by place leaves two owners, 0001 and 0004, so the sums are made of more than one
    // row.
    auto print = ov::breedersPrint(*session, ov::BreedersPrint::ForExtracts, u"UPPER(MES:NAZIV) = 'SOMBOR'"_s);
    flocktest::KeptPages pages;
    print->controller().setFixedOutput(&pages);
    ASSERT_EQ(print->controller().run(print->request()), report::ReportOutcome::Completed);
    // The numbers agree with the next test, which finds three right-aligned counts beyond 100.
    flocktest::expectSumsUnderTheirColumns(pages.pages, 100, 3);
}

// The owner's line of the print for the extracts: each field starts at its own left edge
// (measured from the firm's name at the page's top left), the counts set to the right.
TEST_P(OvceBreeders, TheExtractListsFieldsStartAtTheirLeftEdges)
{
    ASSERT_TRUE(ov::fillBreeders(*session, QString()).result);
    auto print = ov::breedersPrint(*session, ov::BreedersPrint::ForExtracts, u"UPPER(MES:NAZIV) = 'SOMBOR'"_s);
    flocktest::KeptPages pages;
    print->controller().setFixedOutput(&pages);
    ASSERT_EQ(print->controller().run(print->request()), report::ReportOutcome::Completed);
    ASSERT_FALSE(pages.pages.isEmpty());
    const QList<report::PlacedItem> &items = pages.pages[0].items;
    // -1 means not found; the two assertions below stop the test before a missing text could turn
    // into wrong distances.
    double left = -1, line = -1;
    // The firm's name gives the left edge to measure from, and the name of 0004 the height of the
    // line to examine. Trimming makes the match independent of padding.
    for (const report::PlacedItem &i : items) {
        if (i.text.trimmed() == u"OOO Sombor & Co"_s)
            left = i.rect.x();
        if (i.text.trimmed() == u"Marić Mara"_s)
            line = i.rect.y();
    }
    ASSERT_GE(left, 0);
    ASSERT_GE(line, 0);
    QList<double> edges;
    // Only texts at the same height as the name belong to the owner's line. Distances are rounded
    // to a tenth, so that 12.96 and 13.04 both count as 13 and floating-point remainders do not
    // matter.
    for (const report::PlacedItem &i : items)
        if (i.kind == report::PlacedItem::Kind::Text && qFuzzyCompare(i.rect.y(), line))
            edges << std::round((i.rect.x() - left) * 10) / 10;
    // The items come in the order they were placed, which need not run from left to right.
    std::sort(edges.begin(), edges.end());
    // Six fields: the first three start within 100 of the left edge, the last three beyond it, and
    // those are the counts whose alignment is checked next.
    EXPECT_EQ(edges, (QList<double>{3, 13, 60, 126, 158, 184}));
    for (const report::PlacedItem &i : items)
        if (qFuzzyCompare(i.rect.y(), line) && i.rect.x() - left > 100)
            EXPECT_EQ(i.align, report::Align::Right) << i.text.toStdString();
}

TEST_P(OvceBreeders, TheBreedersFileByteForByte)
{
    ASSERT_TRUE(ov::fillBreeders(*session, QString()).result);
    // 0002 has no weights, so this value is the only average in his record that is not 0.00.
    ASSERT_TRUE(data::exec(*session, u"UPDATE {QSpisak} SET TEZINAR = 123.5 WHERE SH_VLASNIKA = '0002'"_s));   // overflows @n5.2
    QString error;
    // All three owners pass, with 1, 2 and 3 RB sheep, so the query is applied without dropping a
    // row; the second export below tries the case where none is left.
    auto xml = ov::breedersXml(*session, u"QSP:SARB >= 1"_s, &error);
    ASSERT_TRUE(xml) << error.toStdString();
    // The record of one breeder, each value on a line of its own. The values that are the same for
    // all three owners are written out; the others are filled in two steps, `%1` to `%8` first and
    // then the averages `%9` to `%11`, since `arg` takes the lowest numbers still open.
    const QString record =
        u" <odgajivac redni_broj=\"%1\">\r\n"
        "  <vlasnik>\r\n%2\r\n  </vlasnik>\r\n  <mesto>\r\n%3\r\n  </mesto>\r\n  <adresa>\r\nUlica 1\r\n  </adresa>\r\n"
        "  <ovce_hb>\r\n%4\r\n  </ovce_hb>\r\n  <ovce_bezhb>\r\n%5\r\n  </ovce_bezhb>\r\n  <ovce_masa>\r\n0.00\r\n  </ovce_masa>\r\n"
        "  <ovnovi_hb>\r\n%6\r\n  </ovnovi_hb>\r\n  <ovnovi_bezhb>\r\n0\r\n  </ovnovi_bezhb>\r\n  <ovnovi_masa>\r\n0.00\r\n  </ovnovi_masa>\r\n"
        "  <siljezad_hb>\r\n0\r\n  </siljezad_hb>\r\n  <siljezad_bezhb>\r\n%7\r\n  </siljezad_bezhb>\r\n"
        "  <ukupno>\r\n%8\r\n  </ukupno>\r\n  <prod>\r\n0.00\r\n  </prod>\r\n  <masa_r>\r\n%9\r\n  </masa_r>\r\n"
        "  <masa_z>\r\n%10\r\n  </masa_z>\r\n  <vuna>\r\n%11\r\n  </vuna>\r\n"
        "  <cilj>\r\nČista rasa &amp; prinos\r\n  </cilj>\r\n </odgajivac>\r\n"_s;
    // The firm's name keeps its bare "&" because it stands in an XML comment, where nothing is
    // escaped; in the elements the same character becomes "&amp;". The second comment is empty but
    // still written.
    const QString head = u"<?xml version=\"1.0\" encoding=\"windows-1250\" ?>\r\n<spisak_odgajivaca_ovce>\r\n"
                         "<!-- OOO Sombor & Co -->\r\n<!--  -->\r\n"_s;
    // The ordinal counts the rows written: 0001, 0002 (its birth weight over the picture) and 0004.
    const QString expected = head + record.arg(u"1"_s, u"Petrović &amp; sin"_s, u"Sombor"_s, u"3"_s, u"1"_s, u"1"_s, u"1"_s, u"6"_s)
                                        .arg(u"1.43"_s, u"7.14"_s, u"1.14"_s)
                             + record.arg(u"2"_s, u"Jović Jovan"_s, u"Kula"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s)
                                   .arg(core::Picture::cached(u"@n5.2"_s).format(123.5).trimmed(), u"0.00"_s, u"0.00"_s)
                             + record.arg(u"3"_s, u"Marić Mara"_s, u"Sombor"_s, u"7"_s, u"0"_s, u"0"_s, u"0"_s, u"7"_s)
                                   .arg(u"0.00"_s, u"0.00"_s, u"0.00"_s)
                             + u"</spisak_odgajivaca_ovce>\r\n"_s;
    EXPECT_EQ(core::decodeText(xml->toBytes(), core::CodePage::Cp1250), expected);
    expectWellFormed(*xml, u"spisak.XML"_s);
    // No row passes: the declaration, the root and the two comments.
    xml = ov::breedersXml(*session, u"QSP:SARB >= 100"_s);
    // A query that keeps no row still gives a document; null is the answer only when the rows
    // cannot be read.
    ASSERT_TRUE(xml);
    EXPECT_EQ(xmlOf(xml.get()), head + u"</spisak_odgajivaca_ovce>\r\n"_s);
    expectWellFormed(*xml, u"prazan.XML"_s);
}

TEST_P(OvceBreeders, TheOrderOwnersFileByteForByte)
{
    // The counts 31 and 125 are the lines' own and differ from the 8 and 10 sheep in the register,
    // so the file is shown to take them from the order lines.
    for (const auto &[owner, animals] : {std::pair{u"0001"_s, 31}, {u"0004"_s, 125}})
        ASSERT_TRUE(datatest::insertRow<IZVSTAV>(*session, [&](IZVSTAV &z) {
            z.BROJ = 5;
            z.SH_VLASNIKA = owner;
            z.BROJ_GRLA = qint16(animals);
        }));
    // Setting the number in the buffer is enough to choose the order; no `IZVNAL` row is inserted.
    session->record<IZVNAL>().BROJ = 5;
    auto xml = flock::extracts::flockOwnersSummaryXml(*session, ov::summaryProfile());
    ASSERT_TRUE(xml);
    // The blanks before the ordinal and the count are part of the expected content: four places
    // for the one, five for the other. The numbers in the breeders file carry no such padding.
    const QString item = u" <odgajivac>\r\n  <red_br>\r\n%1\r\n  </red_br>\r\n  <naziv_odgajivaca>\r\n%2\r\n  </naziv_odgajivaca>\r\n"
                         "  <mesto_odgajivaca>\r\nSombor\r\n  </mesto_odgajivaca>\r\n  <bpg_odgajivaca>\r\nBPG:12345\r\n  </bpg_odgajivaca>\r\n"
                         "  <ukupno_grla>\r\n%3\r\n  </ukupno_grla>\r\n </odgajivac>\r\n"_s;
    EXPECT_EQ(core::decodeText(xml->toBytes(), core::CodePage::Cp1250),
              u"<?xml version=\"1.0\" encoding=\"windows-1250\" ?>\r\n<specifikacija_odgajivaca>\r\n"_s
                  + item.arg(u"   1"_s, u"Petrović &amp; sin"_s, u"   31"_s) + item.arg(u"   2"_s, u"Marić Mara"_s, u"  125"_s)
                  + u"</specifikacija_odgajivaca>\r\n"_s);
    expectWellFormed(*xml, u"specifikacija.XML"_s);
    // An order without owners: an empty file.
    session->record<IZVNAL>().BROJ = 6;
    // No line belongs to order 6. The result is a document without content, not null, and it lacks
    // even the declaration and root that the breeders file keeps when no row passes.
    xml = flock::extracts::flockOwnersSummaryXml(*session, ov::summaryProfile());
    ASSERT_TRUE(xml);
    EXPECT_TRUE(xml->isEmpty());
    const QString path = folder.filePath(u"prazna.XML"_s);
    // Writing the empty document must succeed too; xmllint is left out here, as a file of no bytes
    // is not well-formed XML.
    ASSERT_TRUE(exchange::writeXmlFile(*xml, path));
    EXPECT_EQ(QFile(path).size(), 0);
}
