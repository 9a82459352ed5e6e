// The linear-evaluation text files, byte for byte.

#include "linearfixture.h"

#include "krave/linear/linearprocedures.h"
#include "krave/linear/textexport.h"

#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/ZLaktac.h"
#include "platform/core/codepage.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <memory>

using namespace Qt::StringLiterals;
using krave::LinearScheme;

namespace {

// The column titles of the Holstein file: 20 for the cow and her calving, 50 for the traits and 7
// for the lactation. The test builds its expected line in this order, so a title and its value
// must move together.
const char *const kHfHeader =
    "RASA\tRB\tIME OOO\tVLASNIK\tROO\tOCENJIVAC\tID PRVOTELKE\tID MAJKE\tHB MAJ_OCA\tID MAJ_MAJKE\tIME OCA\tHB OCA\t"
    "DATUM RODJENJA\tDATUM TELENJA\tDATUM LO\t1\tOTT\tZM\tAN\tOT\t"
    "VK\tLL\tŠG\tDT\tPK\tŠK\tUG\tPZN-ON\tPZN-SS\tUP\tVPV\tPPS\tDPS\tDV\tVVZV\tJCL\tPZS\tDZS\tIL\tDDV\tPIP\tSVP\tML\tLV\t"
    "NB\tUA\tUKR\tNKR\tVKR\tUR\tNK-BZ\tMSZ\tGK\tMK\tRSPPN\tRZP\tRAČZP\tPP\tH\tSVV\tOBV\tKPV\tKZV\tNOV\tPSPN\tZSPN\tAČ\t"
    "NČ\tPRIS\tPAS\tUKDANA\tMLEKO\tMMAST\tPROT\tMLEKO305\tMMAST305\tPROT305";

// The 45 trait titles of the Simmental file. With the same 20 before them and 7 after them they
// make the 72 columns that the test counts.
const char *const kSimTraits =
    "VK\tDK\tŠK\tUK\tDT\tMSK\tPZN SS\tRSZ\tKZ\tVP\tDPV\tDZV\tVZV\tCL\tDV\tPPS\tPZS\tDUS\tDES\tPM\tPIL\tLL\tUL\tUS\tŠL\t"
    "KS\tKRS\tVKR\tRSPN\tXSN\tRP\tUP\tH\tEDV\tEV\tLŽV\tMRSS\tRV\tNSS\tLS\tŠS\tZVS\tNEFČ\tPAS\tPRIS";

// The herd pairs one cow who has everything around her with one who has nothing, so the files show
// both filled and blank columns. The tests write a file through write(), or through the registered
// procedure, and compare the bytes on disk, since padding, line ends and encoding are part of the
// format.
class LinearExportTest : public lineartest::LinearFixture
{
protected:
    void SetUp() override
    {
        LinearFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // RS100 (HF) from the fixture: evaluated, with her dam, sire, first calving and lactation.
        exec(u"UPDATE {GRLA} SET DATUMLO = :lo, DATUMUNOSA = 12345, IDM = '', IDM2 = 'RSMAJKA2', VISINAKRSTA = 7, "
             "LINIJALEDJA = 5, PASISE = 1, PRISISE = 0 WHERE IDG = 'RS100'"_s,
             {{u"lo"_s, core::dayNumber(2024, 6, 3)}});
        // The dam is reached through IDM2, as RS100 has an empty IDM. She supplies the columns for
        // her own sire and dam, and is not listed herself because she was never evaluated.
        herd.animal(u"RSMAJKA2"_s, u"0001"_s, [](krave::GRLA &g) {
            g.RASA = u"HF"_s;
            g.OTAC = u"HBDEDA"_s;
            g.IDM2 = u"RSBABA"_s;
        });
        herd.animal(u"RS200"_s, u"0001"_s, [](krave::GRLA &g) {   // a red Holstein: not in the Holstein file
            g.RASA = u"RHF"_s;
            g.DATUMLO = core::dayNumber(2024, 6, 3);
        });
        herd.animal(u"RS300"_s, u"0001"_s, [](krave::GRLA &g) {   // never evaluated
            g.RASA = u"HF"_s;
        });
        herd.animal(u"RS400"_s, u"0001"_s, [](krave::GRLA &g) {   // Simmental, nothing around her
            g.RASA = u"SIM"_s;
            g.DATUMLO = core::dayNumber(2024, 6, 4);
            g.DUZINAKARLICE = 6;
            g.PRISISES = 1;
        });
        datatest::insertRow<krave::BIKOVI>(*session, [](krave::BIKOVI &b) {
            b.HB = u"HB77"_s;
            b.IME_BIKA = u"Sedmi"_s;
        });
        // Parity doubles as the month, so the calvings fall on 5 January and 5 February. OT is 1
        // for the first and 3 for the second, which shows in the file if the wrong calving is
        // read.
        for (const int parity : {1, 2})
            herd.event(u"RS100"_s, [parity](krave::Promene &p) {
                p.DATUM_T = core::dayNumber(2024, parity, 5);
                p.PARITET = qint16(parity);
                p.OTT = 2;
                p.STATUS_T = u"Ž"_s;
                p.OZNAKA = u"A1"_s;
                p.OT = parity == 1 ? 1 : 3;
            });
        // All six yields differ, so two columns that changed places would show.
        datatest::insertRow<krave::ZLaktac>(*session, [](krave::ZLaktac &z) {
            z.IDG = u"RS100"_s;
            z.RBR = 1;
            z.BRDANA = 305;
            z.LIT = 8123;
            z.KGMM = 320;
            z.KGPRO = 270;
            z.LIT_S = 8000;
            z.KGMM_S = 315;
            z.KGPRO_S = 265;
        });
    }

    // Exports under the scheme's own file name and returns the raw bytes. A file that cannot be
    // opened gives an empty array, which no expected content matches.
    QByteArray write(LinearScheme scheme, const QString &query = {})
    {
        const QString path = folder.filePath(krave::linear::linearExportName(scheme));
        EXPECT_TRUE(krave::linear::writeLinearExport(*session, path, {scheme, u"Poljoprivredna stanica Šabac"_s, query}));
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The expected text is encoded as the file is, because letters such as Š and ž have other
    // bytes in UTF-8.
    static QByteArray bytes(const QString &text) { return core::encodeText(text, core::CodePage::Cp1250); }

    QTemporaryDir folder;
};

TEST_P(LinearExportTest, TheHolsteinFileHoldsTheEvaluatedHCowsByteForByte)
{
    QString traits;
    // Only traits 1, 2 and 50 were scored: 7, 5 and 1. No tab follows the last one, since the text
    // appended after it begins with its own.
    for (int i = 1; i <= 50; ++i)
        traits += (i == 1 ? u"7"_s : i == 2 ? u"5"_s : i == 50 ? u"1"_s : u"0"_s) + (i < 50 ? u"\t"_s : QString());
    // The fixed widths show in the blanks: 45 for the office name, 12 for the dam's number, 20 for
    // the sire's name. The mark "A1" of the calving appears as its first letter alone.
    const QString line = u"HF\t12345\t"_s + u"Poljoprivredna stanica Šabac"_s.leftJustified(45, u' ')
                         + u"\tPetrović Marko\tROO Šabac\t-\tRS100\tRSMAJKA2    \tHBDEDA         \tRSBABA      \t"
                           "Sedmi               \tHB77\t01/02/22\t05/01/24\t03/06/24\t1\t2\tŽ\tA\t1\t"_s
                         + traits + u"\t 305\t  8123\t   320\t   270\t  8000\t   315\t   265"_s;
    // Comparing the whole file also proves that no other cow got in.
    EXPECT_EQ(write(LinearScheme::Holstein), bytes(QString::fromUtf8(kHfHeader) + u"\r\n"_s + line + u"\r\n"_s));
}

TEST_P(LinearExportTest, TheSimmentalFileKeepsItsHeadersAndAQueryNarrowsIt)
{
    const QByteArray file = write(LinearScheme::Simmental);
    const QList<QByteArray> lines = file.split('\n');
    ASSERT_EQ(lines.size(), 3);   // header, one cow, the empty rest after the last CR LF
    const QString header = core::decodeText(lines[0], core::CodePage::Cp1250);
    EXPECT_TRUE(header.contains(u"\tOT\t"_s + QString::fromUtf8(kSimTraits) + u"\tUKDANA\t"_s));
    EXPECT_EQ(header.split(u'\t').size(), 72);
    // PRISISES under "PAS" (column 64); no dam, sire, calving or lactation: blanks and zeros.
    const QStringList cow = core::decodeText(lines[1].chopped(1), core::CodePage::Cp1250).split(u'\t');
    // Checked before the fields are indexed. The carriage return was cut off first, or it would
    // cling to the last field.
    ASSERT_EQ(cow.size(), 72);
    EXPECT_EQ(cow[0], u"SIM"_s);
    EXPECT_EQ(cow[1], u"   0"_s);
    EXPECT_EQ(cow[7], QString(12, u' '));
    EXPECT_EQ(cow[10], QString(20, u' '));
    EXPECT_EQ(cow[13], QString());
    // The first trait is at index 20, so 21 is DUZINAKARLICE with its 6.
    EXPECT_EQ(cow[21], u"6"_s);
    EXPECT_EQ(cow[63], u"1"_s);
    EXPECT_EQ(cow[64], u"0"_s);
    EXPECT_EQ(cow[71], u"     0"_s);

    // The query matches no cow, so the single line end is that of the header.
    EXPECT_EQ(write(LinearScheme::Simmental, u"GRL:IDG = 'RS999'"_s).count('\n'), 1);
}

TEST_P(LinearExportTest, AStoppedOrFailedRunLeavesTheEarlierFileWhole)
{
    // A run stopped at its first cow, and one whose lactations cannot be read.
    struct Case
    {
        // Each case gives the way a run ends early and whether that counts as an error. A stop
        // asked for by the caller does not; lactations that cannot be read do.
        const char *what;
        bool stop;
        const char *renamed;   // ZLaktac's column renamed for the run, or null
        bool ok;
    };
    const Case cases[] = {{"stopped", true, nullptr, true}, {"lactation unreadable", false, "KGMM", false}};
    const QString path = folder.filePath(u"LO_HF.txt"_s);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        {
            // Known content is put back before each case, so that any write to the file, even a
            // truncation, is noticed.
            QFile earlier(path);
            ASSERT_TRUE(earlier.open(QIODevice::WriteOnly | QIODevice::Truncate));
            earlier.write("ranije\r\n");
        }
        if (c.renamed)
            exec(u"ALTER TABLE {ZLaktac} RENAME COLUMN %1 TO NEDOSTUPNA"_s.arg(QLatin1String(c.renamed)));
        // The progress callback returns false to stop the run.
        const data::Result r = krave::linear::writeLinearExport(
            *session, path, {LinearScheme::Holstein, u"OOO"_s, {}}, [&](qint64, qint64) { return !c.stop; });
        if (c.renamed)
            exec(u"ALTER TABLE {ZLaktac} RENAME COLUMN NEDOSTUPNA TO %1"_s.arg(QLatin1String(c.renamed)));
        EXPECT_EQ(bool(r), c.ok) << r.text().toStdString();
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("ranije\r\n"));
    }
}

// The file is the bare name in the program's working folder, not the data root.
TEST_P(LinearExportTest, TheExportGoesToTheWorkingFolderWithTheListsQueryAndTellsHowItEnded)
{
    // Two separate folders make the target visible: the file must appear in the working folder and
    // be absent from the data root.
    QTemporaryDir root, working;
    const QByteArray saved = qgetenv("HERDBOOK_DATA_ROOT");
    qputenv("HERDBOOK_DATA_ROOT", root.path().toUtf8());
    // The working folder is put back however the test ends.
    const std::unique_ptr<const QString, void (*)(const QString *)> savedFolder(
        new QString(QDir::currentPath()), [](const QString *folder) {
            QDir::setCurrent(*folder);
            delete folder;
        });
    ASSERT_TRUE(QDir::setCurrent(working.path()));
    ui::AppState state;
    state.setSetting(u"NAZIVFIRME"_s, u"OOO"_s);
    ui::ProcedureRegistry registry;
    krave::registerLinearProcedures(registry);
    ui::ProcedureCall caller;
    // The deleter does nothing because the fixture goes on owning the session. An ordinary one
    // would delete it a second time.
    caller.session = std::shared_ptr<data::Session>(session.get(), [](data::Session *) {});
    registry.call(u"ExportLOHF"_s, ui::RequestCode::None, caller, nullptr, {.query = u"GRL:IDG = 'RS999'"_s});
    EXPECT_FALSE(QFile::exists(root.filePath(u"LO_HF.txt"_s)));
    QFile f(working.filePath(u"LO_HF.txt"_s));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().count('\n'), 1);   // the header alone: the query held
    EXPECT_EQ(texts(), QStringList{u"Kreirana je datoteka LO_HF.txt"_s});

    // A run whose calvings cannot be read says that no file was made and why.
    restartMessages();
    exec(u"ALTER TABLE {Promene} RENAME COLUMN OTT TO NEDOSTUPNA"_s);
    // Without a query RS100 is in the run, so her calvings have to be read and the hidden column
    // is reached.
    registry.call(u"ExportLOHF"_s, ui::RequestCode::None, caller, nullptr, {});
    exec(u"ALTER TABLE {Promene} RENAME COLUMN NEDOSTUPNA TO OTT"_s);
    ASSERT_EQ(texts().size(), 1);
    EXPECT_TRUE(texts()[0].startsWith(u"Datoteka LO_HF.txt nije napravljena; ranija datoteka je ostala kakva je bila. "
                                      "Otklonite uzrok i pokrenite izvoz ponovo.\n"_s))
        << texts()[0].toStdString();
    // The engine's words follow the first line. They differ by engine, so only their presence is
    // checked.
    EXPECT_GT(texts()[0].section(u'\n', 1).trimmed().size(), 0);
    // An open QFile cannot be opened again, so it is closed before the second reading.
    f.close();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().count('\n'), 1);   // the earlier file
    qputenv("HERDBOOK_DATA_ROOT", saved);
}

INSTANTIATE_TEST_SUITE_P(Engines, LinearExportTest, KRAVE_ENGINES);

} // namespace
