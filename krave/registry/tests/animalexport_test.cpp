// The animal export file against a fixture, byte for byte: header, separators,
// pictures, the quoting of a value that holds the separator or a quote, and
// code page 1250; the list's filter narrowing it; cancelling part-way.

#include "registrytestsupport.h"

#include "krave/registry/kraveanimalexport.h"
#include "krave/registry/animallistquery.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/owners.h"
#include "krave_dict/register.h"
#include "platform/core/daynumber.h"
#include "platform/data/condition.h"
#include "platform/data/error.h"

#include <QtCore/QFile>

namespace {

using registrytest::RegistryEngineTest;

class AnimalExportTest : public RegistryEngineTest
{
protected:
    void SetUp() override
    {
        RegistryEngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        herd.place(QStringLiteral("00001"), QStringLiteral("Čačak"));
        herd.owner(QStringLiteral("0001"), QStringLiteral("Đorđe Šćekić"), QStringLiteral("00001"), [](krave::VLASNICI &v) { v.SHKVIRN = 123; });
        herd.owner(QStringLiteral("0002"), QStringLiteral("Petar; Pan"), QStringLiteral("99999"));
        herd.animal(QStringLiteral("RS100"), {}, [](krave::GRLA &g) {
            g.SH_VLASNIKA = QStringLiteral("0001");
            g.TETOVIR_GR = QStringLiteral("T2");
            g.HB = QStringLiteral("HB1");
            g.IME_GRLA = QStringLiteral("Žuća");
            g.DATUM = core::dayNumber(2020, 3, 5);
            g.RASA = QStringLiteral("HF");
            g.KLASA = QStringLiteral("I");
            g.OTAC = QStringLiteral("B1");
            g.IDM = QStringLiteral("RS001");
            g.KNJIGA = QStringLiteral("K1");
            g.GODREG = 5;
            g.REGBR = 123;
            g.SH_MESTA = QStringLiteral("00001");
            g.JUNICA = 1;
            g.DATUMSMOTRE = core::dayNumber(2022, 6, 1);
            g.RBNASMOTRI = 7;
        });
        herd.animal(QStringLiteral("RS200"), {}, [](krave::GRLA &g) {
            g.SH_VLASNIKA = QStringLiteral("0001");
            g.TETOVIR_GR = QStringLiteral("T1");
            g.IME_GRLA = QStringLiteral("Mara, stara");
            g.STATUS = QStringLiteral("I");
            g.SH_MESTA = QStringLiteral("00001");
            g.NACINIZLUCENJA = QStringLiteral("Prekid kontrole");
            g.DATIM_IZLUCENJA = core::dayNumber(2021, 12, 31);
        });
        herd.animal(QStringLiteral("RS300"), {}, [](krave::GRLA &g) {
            g.SH_VLASNIKA = QStringLiteral("0002");
            g.TETOVIR_GR = QStringLiteral("A");
            g.IME_GRLA = QStringLiteral("Bela \"B\"");
        });
        herd.animal(QStringLiteral("RS400"), {}, [](krave::GRLA &g) { g.TETOVIR_GR = QStringLiteral("Z"); });
        path = folder.filePath(QStringLiteral("out.txt"));
    }

    QByteArray written() const
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QString path;
};

TEST_P(AnimalExportTest, EveryAnimalByOwnerAndTattooMatchesTheFixtureByteForByte)
{
    const data::Result r = krave::AnimalExport::write(*session, path, data::Condition());
    ASSERT_TRUE(r) << r.text().toStdString();
    QFile expected(QStringLiteral(HERDBOOK_TEST_DATA "/animal_export.txt"));
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    const QByteArray want = expected.readAll();
    const QByteArray got = written();
    EXPECT_EQ(got, want) << "got:\n" << got.toStdString() << "\nwant:\n" << want.toStdString();
}

TEST_P(AnimalExportTest, TheListFilterNarrowsTheFileAndAnExistingFileIsReplaced)
{
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(5000, 'x'));
    }
    const data::Condition culled = data::Condition::compare(krave::AnimalView::Animal, krave::GRLA::Field::STATUS,
                                                            data::Condition::Op::Equal, QStringLiteral("I"));
    ASSERT_TRUE(krave::AnimalExport::write(*session, path, culled));
    const QList<QByteArray> lines = written().split('\n');
    ASSERT_EQ(lines.size(), 3);   // header, one animal, the empty rest after the last CR LF
    EXPECT_TRUE(lines[1].startsWith("RS200;   123;0001;"));   // a comma needs no quotes between semicolons
    EXPECT_TRUE(lines[2].isEmpty());
}

TEST_P(AnimalExportTest, CancellingStopsAndKeepsTheLinesWritten)
{
    bool cancelled = false;
    int calls = 0;
    ASSERT_TRUE(krave::AnimalExport::write(
        *session, path, data::Condition(),
        [&](int percent) {
            ++calls;
            return percent < 50;   // stop at the first report of half done
        },
        &cancelled));
    EXPECT_TRUE(cancelled);
    EXPECT_GE(calls, 2);
    EXPECT_EQ(written().count("\r\n"), 3);   // the header and two animals
}

TEST(AnimalExportName, OrganisationNameWithoutTrailingBlanks)
{
    EXPECT_EQ(krave::AnimalExport::defaultFileName(QStringLiteral("PS Sombor   ")), QStringLiteral("PS Sombor_Grla.txt"));
    EXPECT_EQ(krave::AnimalExport::defaultFileName(QStringLiteral("PS | Sombor")), QStringLiteral("PS _ Sombor_Grla.txt"));
}

INSTANTIATE_TEST_SUITE_P(Engines, AnimalExportTest, REGISTRY_ENGINES);

} // namespace
