// The registry keys taken over into the sheep register on every engine, by
// the whole ear tag and by the ID's number and letter, through the window
// as the menu opens it: keys kept, letters without case but with accents,
// an empty ID matching nothing, two registry keys for one sheep left and
// counted, and no key left NULL.

#include "ovce/pedigree/pedigreelinks.h"
#include "ovce/pedigree/pedigreeprocedures.h"

#include "ovce/dictionary/tests/ovceenginetest.h"
#include "ovce_dict/tables/OVCEGOO.h"
#include "ovce_dict/tables/Ovce.h"

#include "platform/ui/tests/support/procedurewindows.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace keystest {
namespace {

class OvceRegistryKeys : public ovcetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(session->access<ovce::Ovce>().open());
        ASSERT_TRUE(session->access<ovce::OVCEGOO>().open());
        const struct { qint32 key; const char *earTag, *letters, *number; } registry[] = {
            {11, "RS100", "RS", "100"}, {12, "rs101", "", ""}, {13, "RSČ102", "", ""}, {14, "RSČ103", "", ""},
            {15, "RS104", "", ""}, {41, "RS400", "", ""}, {42, "RS400", "", ""}, {43, "", "", ""},
            {21, "X", "RS", "200"}, {22, "Y", "rx", "300"}, {23, "Z", "", ""},
        };
        for (const auto &r : registry)
            exec(u"INSERT INTO {OVCEGOO} (GRLO, USNAMARKICA, ID_SLOVO, ID_BROJ) VALUES (:g, :u, :l, :n)"_s,
                 {{u"g"_s, r.key}, {u"u"_s, QString::fromUtf8(r.earTag)}, {u"l"_s, QString::fromUtf8(r.letters)},
                  {u"n"_s, QString::fromUtf8(r.number)}});
        const struct { const char *acs; QVariant key; } sheep[] = {
            {"RS100", 0}, {"RS101", 0}, {"RSC102", 0}, {"rsč103", QVariant()}, {"RS104", 5}, {"RS400", 0},
            {"R200", 0}, {"S200", 0}, {"R300", 0}, {"", 0}, {"Z", QVariant()},
        };
        for (const auto &s : sheep)
            exec(u"INSERT INTO {Ovce} (ACS, TETOVIR, KLJUC) VALUES (:a, :a, :k)"_s,
                 {{u"a"_s, QString::fromUtf8(s.acs)}, {u"k"_s, s.key}});
    }

    // The window's OK with the question answered `answer`; the messages shown.
    QStringList takeOver(int answer)
    {
        std::shared_ptr<data::Session> shared = newSession();
        EXPECT_TRUE(shared->connect());
        uitest::ProcedureWindows windows(folder.filePath(u"Ovce.INI"_s), &ovce::registerPedigreeProcedures, answer);
        EXPECT_TRUE(windows.call<ui::WindowController>(u"PreuzmiKljuceve"_s, ui::RequestCode::None, shared,
                                                       [](ui::WindowController &w) {
                                                           EXPECT_EQ(w.window()->windowTitle(),
                                                                     u"PREUZIMANJE KLJUČEVA ZA GRLA IZ GOO"_s);
                                                           w.window()->findChild<QPushButton *>(u"ok"_s)->click();
                                                       }));
        return windows.texts();
    }

    QStringList keys() { return rows(u"SELECT ACS, KLJUC FROM {Ovce} ORDER BY TETOVIR"_s); }
};

const QString kQuestion = u"Preuzmi kljuceva za grla kojima nije upisan kljuc?"_s;

TEST_P(OvceRegistryKeys, ByTheWholeEarTag)
{
    EXPECT_EQ(takeOver(1), (QStringList{kQuestion, u"Nije upisan ključ grlima sa više različitih ključeva u GOO: 1"_s}));
    EXPECT_EQ(keys(), (QStringList{u"|0"_s, u"R200|0"_s, u"R300|0"_s, u"RS100|11"_s, u"RS101|12"_s, u"RS104|5"_s,
                                   u"RS400|0"_s, u"RSC102|0"_s, u"rsč103|14"_s, u"S200|0"_s, u"Z|23"_s}));
}

TEST_P(OvceRegistryKeys, ByTheNumberAndTheFirstLetter)
{
    EXPECT_EQ(takeOver(2), QStringList{kQuestion});
    EXPECT_EQ(keys(), (QStringList{u"|0"_s, u"R200|21"_s, u"R300|22"_s, u"RS100|0"_s, u"RS101|0"_s, u"RS104|5"_s,
                                   u"RS400|0"_s, u"RSC102|0"_s, u"rsč103|0"_s, u"S200|0"_s, u"Z|0"_s}));
}

TEST_P(OvceRegistryKeys, GivingUpRunsNoStatement)
{
    EXPECT_EQ(takeOver(3), QStringList{kQuestion});
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {Ovce} WHERE KLJUC IS NULL"_s), QStringList{u"2"_s});
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceRegistryKeys, HB_ENGINES);

} // namespace
} // namespace keystest
