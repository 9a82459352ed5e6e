// The goat register's prints and XML export on every engine, over a small herd
// of three owners: owner 0001 with does, a buck, a yearling and a culled doe,
// each picked for one rule of the prints (herd-book texts, parents' numbers as
// entered or found by identifier, never by tattoo, the last kidding of the
// same owner only, a buck's service day, a blank birth date, a breed with the
// characters XML escapes), owner 0002 with the parents, and owner 0003 with
// only a culled goat. The owner's print and the register are compared whole
// with their expected texts, the XML file byte for byte, and the three
// procedures run as the lists start them by name.

#include "koze/registry/prints.h"

#include "koze/dictionary/tests/kozeenginetest.h"
#include "koze/dictionary/kozetables.h"
#include "windowdriver.h"

#include "families/flock/registry/flockprintlayouts.h"
#include "families/flock/tests/registry/flockprintcases.h"

#include "platform/core/dataroot.h"
#include "platform/core/daynumber.h"
#include "platform/report/tests/support/reportgolden.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <memory>

using namespace Qt::StringLiterals;

namespace koze_prints_test {

using namespace koze;

using flockregistrytest::golden;

// Koze's side of the prints' fixture (families/flock/tests/registry/flockprintsfixture.h):
// the organisation in Čajetina, a doe with kiddings in another owner's
// register only, the bucks with a licence, a breed with the characters XML
// escapes.
struct PrintsTraits : kozetest::ProgramTraits
{
    using Pairs = QList<std::pair<QString, QString>>;

    static inline const QString breed = u"SANSKA"_s;
    static inline const QString addressPrefix = u"Put "_s;
    static inline const QString birthPrefix = u"K"_s;
    static inline const QString xmlFile = u"koze.xml"_s;
    static constexpr bool xmlNumberAsAttribute = true;
    static QString xmlPath(const QString &owner) { return flock::sharedFlockXmlPath(owner); }

    static Pairs organisation()
    {
        return {{u"NAZIVFIRME"_s, u"OOO Zlatibor"_s}, {u"ADRESA"_s, u"Trg 2"_s}, {u"MESTO"_s, u"Čajetina"_s},
                {u"TELEFONI"_s, u"031 333 444"_s}};
    }
    static std::pair<QString, QString> place() { return {u"31"_s, u"Čajetina"_s}; }
    static Pairs owners() { return {{u"0001"_s, u"Jović Mara"_s}, {u"0002"_s, u"Lukić Pera"_s}, {u"0003"_s, u"Đokić Ivan"_s}}; }
    static QList<flockregistrytest::HerdAnimal> animals()
    {
        return {
            // Owner 0001. D01: the sire only by tattoo (not looked up), the dam's number as entered.
            {"D01", "RS0101", "0001", "Ž", 30, "123", "B01", "", "", "D90", "", "HM1"},
            // D02: no birth date and no number; the sire found by identifier, the dam by neither.
            {"D02", "RS0102", "0001", "Ž", 0, "", "", "RS0201", "", "NEMA", "", "", 0, 0, "A&B <'\">"},
            // D03: a register number in capitals; two kiddings of her own owner and a later one of another;
            // the sire's number as entered, the dam found by identifier.
            {"D03", "RS0103", "0001", "Ž", 10, "RB12", "B01", "", "H-OCA", "", "RS0202"},
            // D04: kiddings in another owner's register only.
            {"D04", "RS0104", "0001", "Ž", 15, "rb9"},
            // B10: a buck; his latest kidding is not his latest service.
            {"B10", "RS0110", "0001", "M", 5, "rb5"},
            {"Y01", "RS0111", "0001", "Ž", 400, "7", "", "", "", "", "", "", 0, 1},
            {"C01", "RS0105", "0001", "Ž", 20, "C1", "", "", "", "", "", "", core::dayNumber(2023, 5, 1)},
            // Owner 0002: the parents.
            {"B01", "RS0201", "0002", "M", 1, "rb77"},
            {"D90", "RS0202", "0002", "Ž", 2, "HB-D90"},
            {"C03", "RS0301", "0003", "M", 3, "", "", "", "", "", "", "", core::dayNumber(2022, 1, 1)},
        };
    }
    // The does stand at the show as number 7; a buck's licence runs to the end of June 2025.
    static void animalRow(koze::Ovce &r, const flockregistrytest::HerdAnimal &o)
    {
        r.RBNASMOTRI = o.tattoo[0] == 'D' ? 7 : 0;
        r.DATUMVAZENJAD = o.sex[0] == 'M' ? core::dayNumber(2025, 6, 30) : 0;
        r.BROJDOZVOLE = o.sex[0] == 'M' ? QStringLiteral("L-%1").arg(QString::fromLatin1(o.tattoo)) : QString();
    }
    static QList<flockregistrytest::HerdBirth> births()
    {
        return {
            {"D03", "B10", "0001", core::dayNumber(2023, 2, 1), core::dayNumber(2022, 9, 1)},
            {"D03", "B10", "0001", core::dayNumber(2022, 2, 1), core::dayNumber(2022, 10, 1)},
            {"D03", "B01", "0002", core::dayNumber(2023, 12, 1), core::dayNumber(2023, 7, 1)},
            {"D04", "B01", "0002", core::dayNumber(2023, 11, 1), core::dayNumber(2023, 6, 1)},
        };
    }
    static flock::FlockPrintTables printTables() { return koze::goatPrintTables(); }
    static flock::FlockOwnerPrintLayout ownerPrintLayout() { return koze::ownerGoatsPrintLayout(); }
    static flock::FlockRegisterPrintLayout registerPrintLayout() { return koze::registerPrintLayout(); }
    static flock::FlockPrintHeading printHeading() { return flock::flockPrintHeading(); }
    static flock::FlockXmlLayout xmlLayout() { return koze::goatXmlLayout(); }
    static void registerPrints(ui::ProcedureRegistry &registry) { koze::registerRegistryPrints(registry); }
};

using GoatPrints = flockregistrytest::ProgramPrints<PrintsTraits>;

// The owner's goats: does before the buck, each by birth; "HB:" before a
// number, "RB" and "rb" kept, "HB:" alone for none; the parents' numbers as
// entered or found by identifier (a sire named by tattoo alone gets none);
// a doe's last kidding in her own owner's register only (another owner's
// later one, or his only ones, count for nothing), the buck's service day of
// his latest kidding; the culled doe left out.
TEST_P(GoatPrints, OwnersGoatsPrintTheLivingGoatsWithTheirComputedValues)
{
    const QString text = ownerPrint("0001");
    report::testing::expectMatchesGolden(text, golden("owner_0001.txt"));
    EXPECT_FALSE(text.contains(u"C01"_s));
    // D01's sire B01 is named by tattoo alone: his number is not looked up.
    EXPECT_TRUE(text.contains(u"| D01 | 31/01/20 | SANSKA | D90 | HM1 | B01 | Ž | 7\n"_s)) << text.toStdString();
}

// The list's query narrows the owner's print; one that selects nothing, or an
// owner with only culled goats, prints no page.
TEST_P(GoatPrints, TheQueryNarrowsTheOwnersPrintAndNothingSelectedPrintsNothing)
{
    const QString bucks = ownerPrint("0001", u"OVC:POL = 'M'"_s);
    EXPECT_TRUE(bucks.contains(u"B10"_s));
    EXPECT_FALSE(bucks.contains(u"D01"_s));
    anOwnersPrintThatSelectsNothingPrintsNothing();
}

// The whole register: every living goat by tattoo, its owner's name, the count.
TEST_P(GoatPrints, RegisterPrintsEveryLivingGoatByTattooWithTheCount)
{
    registerPrintsEveryLivingAnimalByTattooWithTheCount();
}

using GoatXml = flockregistrytest::XmlFixture<PrintsTraits>;

// The owner's living goats by tattoo, "rb" an attribute counting the written
// ones only (right-aligned in six), the dates as dd.mm.yyyy, an empty value as
// an empty element, the five characters escaped, CR LF, code page 1250; a
// second run replaces the file; an owner without a living goat gets an empty file.
TEST_P(GoatXml, WritesTheOwnersLivingGoatsByteForByteAndNothingForNone)
{
    // B10 before C01 (culled, skipped) and the does; "rb" runs on over the gap.
    writesTheOwnersLivingAnimalsByteForByte(element(1, "RS0110", "B10", "SANSKA", "rb5", "06.01.2020")
                                                + element(2, "RS0101", "D01", "SANSKA", "123", "31.01.2020")
                                                + element(3, "RS0102", "D02", "A&amp;B &lt;&apos;&quot;&gt;", "", "")
                                                + element(4, "RS0103", "D03", "SANSKA", "RB12", "11.01.2020")
                                                + element(5, "RS0104", "D04", "SANSKA", "rb9", "16.01.2020")
                                                + element(6, "RS0111", "Y01", "SANSKA", "7", "04.02.2021"),
                                            6);
    EXPECT_EQ(exported("0003"), QByteArray());
    EXPECT_EQ(exported("0009"), QByteArray());
}

using GoatPrintProcedures = flockregistrytest::PrintProceduresFixture<PrintsTraits>;

// The register's print under the handed query, then a second run with none
// handed: the first took it, so every living goat prints (the previewed pages'
// texts); a cancelled print takes its query too. The owner's print is for the owner in the buffer.
TEST_P(GoatPrintProcedures, PrintsTakeTheHandedQueryOnce)
{
    report::testing::expectMatchesGolden(print(u"IspisSveOvce"_s, u"OVC:SH_VLASNIKA = '0002'"_s),
                                         golden("register_0002_preview.txt"));
    EXPECT_EQ(uitest::handedToNextCall(windows).query, QString());
    report::testing::expectMatchesGolden(print(u"IspisSveOvce"_s, QString()), golden("register_all_preview.txt"));

    EXPECT_EQ(print(u"IspisSveOvce"_s, u"OVC:SH_VLASNIKA = '0002'"_s, true), QString());
    EXPECT_EQ(uitest::handedToNextCall(windows).query, QString());

    pickOwner(*windows, "0001");
    const QString bucks = print(u"IspisOvceVlasnika"_s, u"OVC:POL = 'M'"_s);
    EXPECT_TRUE(bucks.contains(u"СПИСАК КОЗА"_s)) << bucks.toStdString();
    EXPECT_TRUE(bucks.contains(u"B10"_s));
    EXPECT_FALSE(bucks.contains(u"D01"_s));
    EXPECT_EQ(uitest::handedToNextCall(windows).query, QString());
}

// The export writes the owner's file, its code made safe for the name, into
// the data root's XML folder, the one the sheep's export of the same name
// writes to, and says so; a file it cannot write is told, with no confirmation.
TEST_P(GoatPrintProcedures, ExportWritesIntoTheXmlFolderAndTellsAFailure)
{
    EXPECT_EQ(flock::sharedFlockXmlPath(u"A/1 "_s), QDir(core::DataRoot::xml()).filePath(u"spisak_ovce_A_1.XML"_s));
    // An owner without a goat gets an empty file.
    exportWritesIntoTheXmlFolderAndTellsAFailure(
        [this] {
            pickOwner(*windows, "0003");
            EXPECT_EQ(call(u"ExportOvceXML"_s), ui::ResponseCode::Completed);
            EXPECT_EQ(QFileInfo(flock::sharedFlockXmlPath(u"0003"_s)).size(), 0);
            EXPECT_TRUE(QFileInfo::exists(flock::sharedFlockXmlPath(u"0003"_s)));
            ASSERT_EQ(shown().size(), 2);
            pickOwner(*windows, "0001");
        },
        1);
}

INSTANTIATE_TEST_SUITE_P(Engines, GoatPrints, HB_ENGINES);
INSTANTIATE_TEST_SUITE_P(Engines, GoatXml, HB_ENGINES);
INSTANTIATE_TEST_SUITE_P(Engines, GoatPrintProcedures, HB_ENGINES);

} // namespace koze_prints_test
