// Goveda's farm list file: every place's living animals in place, owner and
// identifier order, a ";" or a line break inside a value written as a blank,
// and a cancel that leaves no file.

#include "goveda/breeders/govedafarmlist.h"
#include "goveda/dictionary/tests/govedaenginetest.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "platform/core/codepage.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using namespace goveda;

class GovedaFarmListTest : public govedatest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const char *place : {"00001", "00002"})
            datatest::insertRow<MESTA>(*session, [place](MESTA &m) {
                m.SH_MESTA = QString::fromLatin1(place);
                m.NAZIV = u"Mesto "_s + QString::fromLatin1(place);
            });
        datatest::insertRow<VLASNICI>(*session, [](VLASNICI &v) {
            v.SH_VLASNIKA = u"0001"_s;
            v.IME = u"Ana; Đokić"_s;
            v.SH_MESTA = u"00002"_s;
        });
        const struct { const char *id, *place, *status, *name; } animals[] = {
            {"B1", "00002", "", "Bela\nZvezda"}, {"A1", "00001", "", "Aja"}, {"C1", "00001", "I", "Culled"}};
        for (const auto &a : animals)
            datatest::insertRow<GRLA>(*session, [&a](GRLA &g) {
                g.IDG = QString::fromLatin1(a.id);
                g.TETOVIR_GR = g.IDG;
                g.SH_VLASNIKA = u"0001"_s;
                g.SH_MESTA = QString::fromLatin1(a.place);
                g.STATUS = QString::fromLatin1(a.status);
                g.IME_GRLA = QString::fromLatin1(a.name);
            });
    }
    QTemporaryDir dir;
};

INSTANTIATE_TEST_SUITE_P(Engines, GovedaFarmListTest, HB_ENGINES);

TEST_P(GovedaFarmListTest, EveryPlacesLivingAnimalsWithSafeValues)
{
    const QString path = QDir(dir.path()).filePath(u"farm.txt"_s);
    bool cancelled = false;
    ASSERT_TRUE(exportFarmList(*session, path, {}, &cancelled));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = core::decodeText(f.readAll(), core::CodePage::Cp1250);
    const QStringList lines = text.split(u"\r\n"_s, Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << qPrintable(text);
    EXPECT_TRUE(lines[0].startsWith(u"0001;Ana  Đokić;A1;A1;;Aja;"_s)) << qPrintable(lines[0]);
    EXPECT_TRUE(lines[1].contains(u";Bela Zvezda;"_s)) << qPrintable(lines[1]);
    for (const QString &l : lines)
        EXPECT_EQ(l.count(u';'), 14) << qPrintable(l);
    EXPECT_FALSE(text.contains(u"Culled"_s));
    EXPECT_FALSE(QFile::exists(path + u".part"_s));
}

TEST_P(GovedaFarmListTest, ACancelLeavesNoFile)
{
    const QString path = QDir(dir.path()).filePath(u"farm.txt"_s);
    bool cancelled = false;
    ASSERT_TRUE(exportFarmList(*session, path, [](qint64, qint64) { return false; }, &cancelled));
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
