// The register's prints and XML export on every engine: the owner's flock and
// the whole register rendered whole against their expected texts, the list's
// query narrowing them (and selecting nothing), the XML file byte for byte,
// and the three procedures as the lists start them by name.

#include "printsfixture.h"

#include "platform/core/dataroot.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"
#include "platform/report/tests/support/reportgolden.h"
#include "platform/ui/procedureregistry.h"
#include "windowdriver.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTimer>

using namespace Qt::StringLiterals;

namespace ovce_prints_test {

using OvcePrints = flockregistrytest::ProgramPrints<PrintsTraits>;

// The owner's flock: ewes before the ram, each by birth; the herd-book texts
// ("HB:" before a number, "RB" and "rb" kept, "HB:" alone for none); the
// parents' numbers as entered, found by tattoo, by identifier or not at all;
// a ewe's last lambing in her owner's register, a ram's service day of his
// latest lambing; the culled ewe left out.
TEST_P(OvcePrints, OwnersFlockPrintsItsLivingSheepWithTheirComputedValues)
{
    const QString text = ownerPrint("0001");
    report::testing::expectMatchesGolden(text, golden("flock_0001.txt"));
    EXPECT_FALSE(text.contains(u"C01"_s));
}

// The list's query narrows the owner's flock and the register; a query that
// selects nothing (the culled ewe alone, never printed), or an owner with only
// culled sheep, prints no page: no title block, no count.
TEST_P(OvcePrints, TheListsQueryNarrowsBothPrintsAndNothingSelectedPrintsNothing)
{
    report::testing::expectMatchesGolden(ownerPrint("0001", u"OVC:POL = 'M'"_s), golden("flock_0001_rams.txt"));
    anOwnersPrintThatSelectsNothingPrintsNothing();
    report::testing::expectMatchesGolden(registerPrint(u"OVC:SH_VLASNIKA = '0002'"_s), golden("register_0002.txt"));
    bool nothing = false;
    EXPECT_FALSE(registerPrint(u"OVC:TETOVIR = 'C01'"_s, &nothing).contains(u"=== page"_s));
    EXPECT_TRUE(nothing);
}

// A flock of several pages: the title block and the closing lines once, the
// headings again at the top of every further page, the numbers running on.
TEST_P(OvcePrints, OwnersFlockOfSeveralPagesRepeatsOnlyTheHeadings)
{
    for (int i = 1; i <= 40; ++i)
        ASSERT_TRUE(datatest::insertRow<Ovce>(*session, [&](Ovce &r) {
            r.TETOVIR = u"F%1"_s.arg(i, 2, 10, QLatin1Char('0'));
            r.ACS = u"RS09%1"_s.arg(i, 2, 10, QLatin1Char('0'));
            r.SH_VLASNIKA = u"0002"_s;
            r.POL = u"Ž"_s;
            r.DATUM = core::dayNumber(2021, 1, 1) + i;
        }));
    const QString text = ownerPrint("0002");
    const QStringList pages = text.split(u"=== page "_s).mid(1);
    ASSERT_GE(pages.size(), 2);
    for (qsizetype i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(pages[i].count(u"ПОДАЦИ О ПОРЕКЛУ"_s), 1) << i;
        EXPECT_EQ(pages[i].count(u"SPISAK OVACA"_s), i == 0 ? 1 : 0) << i;
    }
    EXPECT_EQ(text.count(u"Основна одгајивачка организација"_s), 1);
    EXPECT_TRUE(pages.last().contains(u"Основна одгајивачка организација"_s));
    EXPECT_TRUE(pages.last().contains(u" | 42 | "_s)) << pages.last().toStdString();   // E90, R01 and the forty
}

// A lookup that cannot read stops the owner's print unprinted, and the
// procedure says why.
TEST_P(OvcePrints, ALookupThatCannotReadStopsTheOwnersPrint)
{
    exec(u"DROP TABLE {PJAG}"_s);
    exec(u"CREATE VIEW {PJAG} AS SELECT 'L1' AS TETOVIR"_s);
    std::shared_ptr<data::Session> other = newSession();
    ASSERT_TRUE(other->connect());
    flock::FlockOwnerPrint print(*other, ovce::sheepPrintTables(), ovce::flockPrintLayout(), flock::flockPrintHeading(),
                                  u"0001"_s);
    report::TextRenderer text;
    print.controller().setFixedOutput(&text);
    print.controller().setCountsAsRunning(false);
    EXPECT_EQ(print.controller().run(print.request()), report::ReportOutcome::Cancelled);
    EXPECT_NE(print.lookupError(), QString());

    ui::ProcedureRegistry registry;
    ovce::registerRegistryPrints(registry);
    pickOwner(*other, "0001");
    ui::ProcedureCall caller;
    caller.name = u"OvceVlasnika"_s;
    caller.session = other;
    QString printed;
    QTimer accept;
    accept.setInterval(5);
    QObject::connect(&accept, &QTimer::timeout, [&] { answerPrintDialogs(false, &printed); });
    accept.start();
    EXPECT_EQ(registry.call(u"IspisOvceVlasnika"_s, ui::RequestCode::None, caller, nullptr), ui::ResponseCode::Cancelled);
    accept.stop();
    uitest::settle();
    EXPECT_EQ(printed, QString());
    ASSERT_FALSE(shown().isEmpty());
    EXPECT_TRUE(shown().last().startsWith(u"Ispis nije uspeo.\n"_s)) << shown().last().toStdString();
    // What to do comes before the engine's words.
    EXPECT_TRUE(shown().last().contains(u"okušajte ponovo"_s)) << shown().last().toStdString();
    EXPECT_TRUE(shown().last().endsWith(print.lookupError().trimmed())) << shown().last().toStdString();
}

// The whole register: every living sheep by tattoo, its owner's name, the count.
TEST_P(OvcePrints, RegisterPrintsEveryLivingSheepByTattooWithTheCount)
{
    registerPrintsEveryLivingAnimalByTattooWithTheCount();
}

// The herd-book text's rule on its own.
TEST(OvceHerdBookText, KeepsRegisterNumbersAndPrefixesTheRest)
{
    const struct { const char *hb, *printed; } cases[] = {
        {"RB12", "RB12"}, {"rb5", "rb5"}, {"Rb1", "Rb1"}, {"123", "HB:123"}, {"", "HB:"}, {"R12", "HB:R12"}};
    for (const auto &c : cases)
        EXPECT_EQ(flock::flockHerdBookText(QString::fromLatin1(c.hb), u"RB"_s, u"HB:"_s), QString::fromLatin1(c.printed))
            << c.hb;
}

using OvceSheepXml = flockregistrytest::XmlFixture<PrintsTraits>;

// The owner's living sheep by tattoo, "rb" counting the written ones only
// (right-aligned in six), the dates as dd.mm.yyyy, each value between its
// tags with nothing added, an empty value as an empty element, "&" escaped, CR LF, code page 1250.
TEST_P(OvceSheepXml, WritesTheOwnersLivingSheepByteForByte)
{
    writesTheOwnersLivingAnimalsByteForByte(element(1, "RS0101", "E01", "PRAMENKA", "123", "31.01.2020")
                                                + element(2, "RS0102", "E02", "A&amp;B", "", "")
                                                + element(3, "RS0103", "E03", "PRAMENKA", "RB12", "11.01.2020")
                                                + element(4, "RS0110", "R10", "PRAMENKA", "rb5", "06.01.2020")
                                                + element(5, "RS0111", "Y01", "PRAMENKA", "7", "04.02.2021"),
                                            5);
}

// An owner without living sheep: the declaration and an empty root.
TEST_P(OvceSheepXml, AnOwnerWithoutLivingSheepGetsAnEmptyRoot)
{
    EXPECT_EQ(exported("0003"), QByteArray("<?xml version=\"1.0\" encoding=\"windows-1250\" ?>\r\n<spisak_ovaca/>\r\n"));
}

// A read that fails is the result, and the file written before stays as it was.
TEST_P(OvceSheepXml, AFailedReadLeavesTheFileThatWasThere)
{
    const QString path = folder.filePath(u"ovce.xml"_s);
    const QByteArray before = exported("0001");
    // The register replaced by a view that lacks its columns: it cannot be opened, let alone read.
    exec(u"DROP TABLE {Ovce}"_s);
    exec(u"CREATE VIEW {Ovce} AS SELECT 'RS1' AS ACS"_s);
    std::unique_ptr<data::Session> other = newSession();
    ASSERT_TRUE(other->connect());
    const data::Result r = flock::writeFlockXml(*other, ovce::sheepPrintTables(), ovce::sheepXmlLayout(), u"0001"_s, path);
    EXPECT_FALSE(r);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

// The same engine as another register declares it: the running number as an
// attribute of the element, and no file content at all without an animal.
TEST_P(OvceSheepXml, TheNumberMayBeAnAttributeAndAnEmptyFlockAnEmptyFile)
{
    flock::FlockXmlLayout layout = ovce::sheepXmlLayout();
    layout.numberAsAttribute = true;
    layout.emptyWhenNone = true;
    layout.children = {{u"id"_s, Ovce::Field::ACS}};
    const QString path = folder.filePath(u"other.xml"_s);
    const auto bytes = [&](const char *owner) {
        EXPECT_TRUE(flock::writeFlockXml(*session, ovce::sheepPrintTables(), layout, QString::fromLatin1(owner), path));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    };
    // E90 before R01, by tattoo.
    EXPECT_EQ(bytes("0002"), QByteArray("<?xml version=\"1.0\" encoding=\"windows-1250\" ?>\r\n<spisak_ovaca>\r\n"
                                        " <grlo rb=\"     1\">\r\n  <id>RS0202</id>\r\n </grlo>\r\n"
                                        " <grlo rb=\"     2\">\r\n  <id>RS0201</id>\r\n </grlo>\r\n"
                                        "</spisak_ovaca>\r\n"));
    EXPECT_EQ(bytes("0003"), QByteArray());
    EXPECT_TRUE(QFile::exists(path));
}

using OvcePrintProcedures = flockregistrytest::PrintProceduresFixture<PrintsTraits>;

// The owner's print is for the owner in the owners' buffer; both prints take
// the handed query once, printed or cancelled.
TEST_P(OvcePrintProcedures, PrintsTakeTheHandedQueryOnceForTheOwnerInTheBuffer)
{
    pickOwner(*windows, "0001");
    const QString rams = print(u"IspisOvceVlasnika"_s, u"OVC:POL = 'M'"_s);
    EXPECT_TRUE(rams.contains(u"R10"_s)) << rams.toStdString();
    EXPECT_FALSE(rams.contains(u"E01"_s)) << rams.toStdString();
    EXPECT_EQ(uitest::handedToNextCall(windows).query, QString());

    EXPECT_EQ(print(u"IspisSveOvce"_s, u"OVC:SH_VLASNIKA = '0002'"_s, true), QString());
    EXPECT_EQ(uitest::handedToNextCall(windows).query, QString());
    // The next print has no query left: every living sheep.
    const QString all = print(u"IspisSveOvce"_s, QString());
    for (const char *tattoo : {"E01", "E02", "E03", "R10", "Y01", "R01", "E90"})
        EXPECT_TRUE(all.contains(QString::fromLatin1(tattoo))) << tattoo;
}

// The export writes the owner's file into the data root's XML folder and says
// so only after the whole file is written; a file it cannot write is told.
TEST_P(OvcePrintProcedures, ExportWritesIntoTheXmlFolderAndTellsAFailure)
{
    exportWritesIntoTheXmlFolderAndTellsAFailure([] {}, 0);
}

// The export that cannot read the register, or cannot write its file, tells
// which file was not made, that the file there before stays, what to do, and
// then the engine's words.
TEST_P(OvcePrintProcedures, ExportThatFailsTellsWhatToDoAndLeavesTheFileThere)
{
    pickOwner(*windows, "0001");
    const QString path = PrintsTraits::xmlPath(u"0001"_s);
    ASSERT_EQ(call(u"ExportOvceXML"_s), ui::ResponseCode::Completed);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray before = written.readAll();
    written.close();
    const QString notMade = u"Datoteka "_s + QDir::toNativeSeparators(path) + u" nije kreirana: "_s;

    // The register replaced by a view that lacks its columns.
    exec(u"DROP TABLE {Ovce}"_s);
    exec(u"CREATE VIEW {Ovce} AS SELECT 'RS1' AS ACS"_s);
    EXPECT_EQ(call(u"ExportOvceXML"_s), ui::ResponseCode::Cancelled);
    ASSERT_EQ(shown().size(), 2);
    const QString unread = shown().last();
    EXPECT_TRUE(unread.startsWith(notMade + u"grla nisu pročitana iz baze podataka; datoteka koja je bila tu ostala je "
                                            u"kakva je bila. Proverite vezu sa bazom podataka i pokrenite izvoz ponovo"_s))
        << unread.toStdString();
    EXPECT_TRUE(unread.contains(u" # "_s)) << unread.toStdString();   // the engine's words and code
    written.open(QIODevice::ReadOnly);
    EXPECT_EQ(written.readAll(), before);
}

INSTANTIATE_TEST_SUITE_P(Engines, OvcePrints, HB_ENGINES);
INSTANTIATE_TEST_SUITE_P(Engines, OvceSheepXml, HB_ENGINES);
INSTANTIATE_TEST_SUITE_P(Engines, OvcePrintProcedures, HB_ENGINES);

} // namespace ovce_prints_test
