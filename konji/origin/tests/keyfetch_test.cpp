// The registry's keys by name on every engine: letters' case folded and
// accents kept, a key already set kept with its parents' keys, a name the
// registry's rows share left and listed, NULL keys made 0, "NE" and a failed
// step changing nothing.

#include "centralfixture.h"

#include "konji/origin/keyfetch.h"
#include "konji/origin/originprocedures.h"

#include "common/registry/registrykeys.h"


using namespace Qt::StringLiterals;
using namespace rudivhorsetest;

namespace {

using namespace rudiv;

class RudivKeyFetch : public CentralFixture
{
protected:
    void registerParts(ui::ProcedureRegistry &r) override { registerOriginProcedures(r); }

    void SetUp() override
    {
        CentralFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(datatest::insertRow<KONJIGOO>(*session, [](KONJIGOO &g) {
            g.GRLO = 141;
            g.IME_GRLA = u"Žora"_s;
            g.OTAC = 102;
            g.MAJKA = 0;
        }));
        auto horse = [&](const char *chip, const char *name, qint32 key, qint32 sire) {
            ASSERT_TRUE(datatest::insertRow<KONJI>(*session, [&](KONJI &k) {
                k.MIKROCIP = QString::fromLatin1(chip);
                k.IME_GRLA = QString::fromUtf8(name);
                k.KLJUC = key;
                k.OKLJUC = sire;
            }));
        };
        horse("K1", "grlo 1", 0, 0);
        horse("K2", "Grlo 2", 555, 7);
        horse("K3", "favory", 0, 0);
        horse("K4", "Zora", 0, 0);
        for (const char *name : {"GRLO 4", "žora", "Zora", "Favory"})
            ASSERT_TRUE(datatest::insertRow<POREKLO>(*session, [&](POREKLO &p) { p.IME_GRLA = QString::fromUtf8(name); }));
        exec(u"UPDATE {POREKLO} SET KLJUC = NULL WHERE IME_GRLA IN ('Zora', 'GRLO 4')"_s);
    }

    // Each row's three keys, "name key sire dam".
    QStringList keys(const QString &table, const QString &where)
    {
        QStringList r = rows(u"SELECT IME_GRLA, COALESCE(KLJUC, -1), OKLJUC, MKLJUC FROM {%1} WHERE %2"_s.arg(table, where));
        r.sort();
        return r;
    }
    ui::ResponseCode run(const QString &name)
    {
        ui::ProcedureCall caller;
        caller.name = u"Frame"_s;
        caller.session = windows;
        return registry.call(name, ui::RequestCode::None, caller, nullptr);
    }
};

TEST_P(RudivKeyFetch, KeysByNameWithCaseFoldedAndAccentsKept)
{
    const QString horses = u"MIKROCIP LIKE 'K%'"_s;
    const QString origins = u"IME_GRLA IN ('GRLO 4', 'žora', 'Zora', 'Favory')"_s;
    const QStringList horsesBefore = keys(u"KONJI"_s, horses);
    const QStringList originsBefore = keys(u"POREKLO"_s, origins);
    answerMessages(2);
    run(u"PreuzmiKljuceve"_s);
    EXPECT_EQ(shown(), QStringList{u"PREUZIMANJE KLJUCEVA: Preuzmi kljuceve grla iz baze GOO?"_s});
    EXPECT_EQ(keys(u"KONJI"_s, horses), horsesBefore);

    answerMessages();
    run(u"PreuzmiKljuceve"_s);
    EXPECT_EQ(keys(u"KONJI"_s, horses), (QStringList{u"Grlo 2|555|7|0"_s, u"Zora|0|0|0"_s, u"favory|0|0|0"_s,
                                                     u"grlo 1|101|102|103"_s}));
    EXPECT_EQ(keys(u"POREKLO"_s, origins), (QStringList{u"Favory|0|0|0"_s, u"GRLO 4|104|108|109"_s,
                                                        u"Zora|0|0|0"_s, u"žora|141|102|0"_s}));
    ASSERT_EQ(shown().size(), 2);
    EXPECT_EQ(shown().last(), u"PREUZIMANJE KLJUCEVA: Ključevi nisu upisani grlima čije ime nosi više grla u GOO:\n"
                              "favory\nFavory"_s);
    for (const char *table : {"KONJI", "POREKLO"})
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {%1} WHERE KLJUC IS NULL"_s.arg(QLatin1String(table))), QStringList{u"0"_s});

    // A second run changes nothing more.
    answerMessages();
    run(u"PreuzmiKljuceve"_s);
    EXPECT_EQ(keys(u"POREKLO"_s, origins).at(1), u"GRLO 4|104|108|109"_s);
}

// A step that fails undoes the steps before it and is told: what was left
// as it was and what to do, then the step's code, mark and the driver's text.
TEST_P(RudivKeyFetch, AFailedStepChangesNothing)
{
    static common::NameKeysDeclaration broken = horseNameKeys();
    broken.tables[1].damKey = u"NEMA_KOLONE"_s;
    registry.add(common::nameKeysProcedure(u"PreuzmiKljuceveLose"_s, broken));
    const QStringList before = keys(u"KONJI"_s, u"1 = 1"_s);
    answerMessages();
    run(u"PreuzmiKljuceveLose"_s);
    EXPECT_EQ(keys(u"KONJI"_s, u"1 = 1"_s), before);
    ASSERT_EQ(shown().size(), 2);
    EXPECT_TRUE(shown().last().startsWith(u": Ključevi grla nisu preuzeti iz baze GOO: nijedan ključ nije izmenjen."_s))
        << shown().last().toStdString();
    EXPECT_TRUE(shown().last().contains(u" #C "_s)) << shown().last().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, RudivKeyFetch, HB_ENGINES);

} // namespace
