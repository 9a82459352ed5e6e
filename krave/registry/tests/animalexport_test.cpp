// The animal export file against a fixture, byte for byte: header, separators,
// pictures, the quoting of a value that holds the separator or a quote, and
// code page 1250; the list's filter narrowing it; a stop or a failed write
// part-way leaving the earlier file whole.

#include "registrytestsupport.h"

#include "krave/registry/kraveanimalexport.h"
#include "krave/registry/animallistquery.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/owners.h"
#include "krave_dict/register.h"
#include "platform/core/atomicfile.h"
#include "platform/core/daynumber.h"
#include "platform/data/condition.h"
#include "platform/data/error.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

#include <optional>

using namespace Qt::StringLiterals;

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

// A stop half-way, or a disk that fills after the header, writes no file:
// the earlier file of that name stays as it was and nothing is left beside it.
TEST_P(AnimalExportTest, CancellingOrAFailedWriteLeavesTheEarlierFileWhole)
{
    const QByteArray earlier = "ID_GRLA;STARI IZVOZ\r\nRS999;x\r\n";
    const struct
    {
        const char *what;
        bool stop;          // the progress stops at half done
        qint64 writeLimit;  // bytes the disk takes (-1: no limit)
    } cases[] = {
        {"stopped at half done", true, -1},
        {"the disk full after the header", false, 300},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        {
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write(earlier);
        }
        bool cancelled = false;
        int calls = 0;
        data::Result r;
        {
            std::optional<core::testing::WriteLimit> limit;
            if (c.writeLimit >= 0)
                limit.emplace(c.writeLimit);
            r = krave::AnimalExport::write(
                *session, path, data::Condition(),
                [&](int percent) {
                    ++calls;
                    return !c.stop || percent < 50;   // stop at the first report of half done
                },
                &cancelled);
        }
        if (c.stop) {
            ASSERT_TRUE(r) << r.text().toStdString();
            EXPECT_TRUE(cancelled);
            EXPECT_GE(calls, 2);   // the header and two animals were written before the stop
        } else {
            EXPECT_EQ(r.code(), data::FileCreationError);
            ASSERT_TRUE(r.error().hasMessage());
            EXPECT_TRUE(r.error().message().text.startsWith(u"Datoteka "_s)) << r.error().message().text.toStdString();
            EXPECT_FALSE(cancelled);
        }
        EXPECT_EQ(written(), earlier);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).filter(u"out"_s), QStringList{u"out.txt"_s});
    }
}

TEST(AnimalExportName, OrganisationNameWithoutTrailingBlanks)
{
    EXPECT_EQ(krave::AnimalExport::defaultFileName(QStringLiteral("PS Sombor   ")), QStringLiteral("PS Sombor_Grla.txt"));
    EXPECT_EQ(krave::AnimalExport::defaultFileName(QStringLiteral("PS | Sombor")), QStringLiteral("PS _ Sombor_Grla.txt"));
}

INSTANTIATE_TEST_SUITE_P(Engines, AnimalExportTest, REGISTRY_ENGINES);

} // namespace
