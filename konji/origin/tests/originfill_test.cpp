// The origin records brought up to date from the horse register on every
// engine: a horse's record against its expected columns (a new record with
// its year and its place cut to 30, parents' values carried over two
// generations in one run, a NULL of the great-great-grandparents filled), a
// parent's name the register leaves empty keeping the record's own, a
// renamed parent bringing the new one's chip, year and ancestors, a typed
// pedigree kept under an unknown parent or a corrected spelling, a
// filled column never changed, a second run changing nothing, duplicate
// names listed with nothing run, "Ne" changing nothing, and a refused step
// undoing all and told.

#include "konji/registry/tests/horsefixture.h"

#include "konji/origin/originprocedures.h"

#include "platform/core/daynumber.h"

using namespace Qt::StringLiterals;
using namespace rudivhorsetest;

namespace {

using namespace rudiv;

class RudivOriginFill : public HorseFixture
{
protected:
    void registerParts(ui::ProcedureRegistry &r) override { registerOriginProcedures(r); }

    void SetUp() override
    {
        HorseFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        exec(u"UPDATE {POREKLO} SET M_IME = 'Baba Mara', O_IME = 'Deda Mara', GODINA = 2005, MESTO = 'Čistina', "
             "OMM_IME = 'Pra Baba' WHERE IME_GRLA = 'Kobila Mara'"_s);
        exec(u"UPDATE {POREKLO} SET GODINA = 2003, MM_IME = 'Sava baba' WHERE IME_GRLA = 'Pastuv Sava'"_s);
        auto origin = [&](const char *name, auto fill) {
            ASSERT_TRUE(datatest::insertRow<POREKLO>(*session, [&](POREKLO &p) {
                p.IME_GRLA = QString::fromUtf8(name);
                fill(p);
            }));
        };
        origin("Baba Mara", [](POREKLO &p) {
            p.MIKROCIP = u"BM1"_s;
            p.GODINA = 1995;
            p.MESTO = u"Donja Livada"_s;
            p.M_IME = u"Prababa"_s;
            p.M_CIP = u"PB1"_s;
        });
        origin("Pluto 4", [](POREKLO &p) {
            p.M_IME = u"Druga"_s;
            p.M_CIP = u"MOJ"_s;
            p.M_GOD = 1999;
            p.MM_IME = u"Druga baba"_s;
            p.O_IME = u"Stari"_s;
        });
        origin("Maestoso 1", [](POREKLO &p) {
            p.M_IME = u"X"_s;
            p.O_IME = u"Stari Otac"_s;
        });
        origin("Favory 8", [](POREKLO &p) { p.M_IME = u"Stara Majka"_s; });
        exec(u"UPDATE {KONJI} SET MAJKA_IME = '' WHERE IME_GRLA = 'Favory 8'"_s);
        exec(u"UPDATE {KONJI} SET ODGAJIVAC_MESTO = 'Donja Livada/Salaš kod Velike Plane', DATUM = :day "
             "WHERE IME_GRLA = 'Conversano 2'"_s,
             {{u"day"_s, core::dayNumber(2019, 5, 1)}});
    }

    ui::ResponseCode run()
    {
        ui::ProcedureCall caller;
        caller.name = u"Frame"_s;
        caller.session = windows;
        return registry.call(u"UpisPodatakaOPoreklu"_s, ui::RequestCode::None, caller, nullptr);
    }
    // Every origin record whole, sorted.
    QStringList table()
    {
        QStringList columns;
        for (int i = 0; i < POREKLO::def().fieldCount; ++i)
            columns << u"COALESCE(CAST(%1 AS VARCHAR(120)), 'NULL')"_s.arg(QLatin1String(POREKLO::def().fields[i].column));
        QStringList r = rows(u"SELECT %1 FROM {POREKLO}"_s.arg(columns.join(u", "_s)));
        r.sort();
        return r;
    }
    QString column(const QString &name, const char *column)
    {
        const QStringList r = rows(u"SELECT COALESCE(CAST(%1 AS VARCHAR(120)), 'NULL') FROM {POREKLO} WHERE IME_GRLA = :n"_s.arg(
                                       QLatin1String(column)),
                                   {{u"n"_s, name}});
        return r.value(0, u"(no row)"_s);
    }
};

TEST_P(RudivOriginFill, TheRegisterAndTheParentsRecordsFillTheOrigins)
{
    answerMessages(2);
    const QStringList before = table();
    run();
    EXPECT_EQ(table(), before);
    EXPECT_EQ(shown(), QStringList{u"UPIS PODATAKA O POREKLU: Upis grla iz baze u podatke o poreklu?"_s});

    answerMessages();
    run();
    EXPECT_EQ(shown().size(), 1) << shown().join(u'\n').toStdString();
    const QString chip = fortyHorses().at(1).chip;
    const struct { const char *column, *value; } expected[] = {
        {"MIKROCIP", nullptr}, {"GODINA", "2019"}, {"MESTO", "Donja Livada/Salaš kod Velike"}, {"POL", "Ž"},
        {"M_IME", "Kobila Mara"}, {"M_CIP", "688000000000777"}, {"M_GOD", "2005"}, {"M_MESTO", "Čistina"},
        {"MM_IME", "Baba Mara"}, {"MM_CIP", "BM1"}, {"MM_GOD", "1995"}, {"MM_MESTO", "Donja Livada"},
        {"MO_IME", "Deda Mara"}, {"MMM_IME", "Prababa"}, {"MMM_CIP", "PB1"}, {"MOMM_IME", "Pra Baba"},
        {"O_IME", "Pastuv Sava"}, {"O_CIP", "688000000000888"}, {"O_GOD", "2003"}, {"OM_IME", ""},
        {"OMM_IME", "Sava baba"}, {"MOMM_CIP", ""}, {"OO_GOD", "0"}, {"OOMM_IME", ""},
    };
    for (const auto &e : expected) {
        SCOPED_TRACE(e.column);
        EXPECT_EQ(column(u"Conversano 2"_s, e.column), e.value ? QString::fromUtf8(e.value) : chip);
    }
    // The register names a dam but no sire, or a sire but no dam; a parent
    // renamed to a horse with a record of its own is another horse: the new
    // one's chip, year and ancestors, none of the previous parent's. An
    // unknown dam ("Nepoznata") keeps the record's own.
    EXPECT_EQ(column(u"Maestoso 1"_s, "M_IME"), u"X"_s);
    EXPECT_EQ(column(u"Maestoso 1"_s, "O_IME"), u"Stari Otac"_s);
    EXPECT_EQ(column(u"Favory 8"_s, "M_IME"), u"Stara Majka"_s);
    EXPECT_EQ(column(u"Favory 8"_s, "O_IME"), u"Pastuv Sava"_s);
    EXPECT_EQ(column(u"Pluto 4"_s, "M_IME"), u"Kobila Mara"_s);
    EXPECT_EQ(column(u"Pluto 4"_s, "O_IME"), u"Pastuv Sava"_s);
    EXPECT_EQ(column(u"Pluto 4"_s, "M_CIP"), u"688000000000777"_s);
    EXPECT_EQ(column(u"Pluto 4"_s, "M_GOD"), u"2005"_s);
    EXPECT_EQ(column(u"Pluto 4"_s, "MM_IME"), u"Baba Mara"_s);
    EXPECT_EQ(column(u"Pluto 4"_s, "O_CIP"), u"688000000000888"_s);
    // The fixture's five and these four, and the 37 horses that had no record.
    EXPECT_EQ(datatest::countRows<POREKLO>(*session), 5 + 4 + 37);

    const QStringList once = table();
    run();
    EXPECT_EQ(table(), once);
}

// A pedigree typed into a record is never lost to a name nothing could
// refill it from: the register's word for an unknown parent keeps the side
// whole, and a corrected spelling without a record of its own takes the new
// name and keeps the rest.
TEST_P(RudivOriginFill, ATypedPedigreeStaysWhenNothingCouldRefillIt)
{
    exec(u"UPDATE {POREKLO} SET M_CIP = 'TIP1', M_GOD = 2001, M_MESTO = 'Ravnica', MM_IME = 'Baka', "
         "MOO_CIP = 'TIP2' WHERE IME_GRLA = 'Maestoso 1'"_s);
    ASSERT_TRUE(datatest::insertRow<POREKLO>(*session, [](POREKLO &p) {
        p.IME_GRLA = u"Tulipan 6"_s;
        p.M_IME = u"Kobila Mara"_s;
        p.O_IME = u"Pastuv Sava"_s;
        p.O_CIP = u"TIP3"_s;
        p.O_GOD = 2002;
        p.O_MESTO = u"Brdo"_s;
        p.OO_IME = u"Deda Sava"_s;
        p.OMO_GOD = 1980;
    }));
    exec(u"UPDATE {KONJI} SET OTAC_IME = 'Pastuv Savić' WHERE IME_GRLA = 'Tulipan 6'"_s);
    exec(u"UPDATE {KONJI} SET MAJKA_IME = 'NEPOZNATA' WHERE IME_GRLA = 'Maestoso 1'"_s);
    answerMessages();
    for (int pass = 0; pass < 2; ++pass) {   // each run offered keeps it
        run();
        const struct { const char *horse, *column, *value; } expected[] = {
            {"Maestoso 1", "M_IME", "X"},           {"Maestoso 1", "M_CIP", "TIP1"},
            {"Maestoso 1", "M_GOD", "2001"},        {"Maestoso 1", "M_MESTO", "Ravnica"},
            {"Maestoso 1", "MM_IME", "Baka"},       {"Maestoso 1", "MOO_CIP", "TIP2"},
            {"Tulipan 6", "O_IME", "Pastuv Savić"}, {"Tulipan 6", "O_CIP", "TIP3"},
            {"Tulipan 6", "O_GOD", "2002"},         {"Tulipan 6", "O_MESTO", "Brdo"},
            {"Tulipan 6", "OO_IME", "Deda Sava"},   {"Tulipan 6", "OMO_GOD", "1980"},
            {"Tulipan 6", "M_CIP", "688000000000777"},
        };
        for (const auto &e : expected)
            EXPECT_EQ(column(QString::fromUtf8(e.horse), e.column), QString::fromUtf8(e.value))
                << "pass " << pass << ": " << e.horse << " " << e.column;
    }
}

TEST_P(RudivOriginFill, DuplicateNamesAreListedAndNothingRuns)
{
    ASSERT_TRUE(datatest::insertRow<KONJI>(*session, [](KONJI &k) {
        k.MIKROCIP = u"DUP"_s;
        k.IME_GRLA = u"conversano 2"_s;
    }));
    const QStringList before = table();
    answerMessages();
    run();
    EXPECT_EQ(table(), before);
    ASSERT_EQ(shown().size(), 2);
    EXPECT_TRUE(shown().last().endsWith(u"onversano 2"_s)) << shown().last().toStdString();
}

// The database refuses the new records half-way through the merge: every
// origin record stays as it was, and the user is told so, what to do, and
// the driver's words with the step's mark.
TEST_P(RudivOriginFill, ARefusedMergeChangesNothingAndIsTold)
{
    refuseStatements(u"POREKLO"_s, u"INSERT"_s, QString(), u"odbijeno"_s);
    const QStringList before = table();
    answerMessages();
    run();
    EXPECT_EQ(table(), before);
    ASSERT_EQ(shown().size(), 2) << shown().join(u'\n').toStdString();
    EXPECT_TRUE(shown().last().startsWith(u": Podaci o poreklu nisu upisani: nijedan podatak o poreklu nije izmenjen."_s))
        << shown().last().toStdString();
    EXPECT_TRUE(shown().last().contains(u"odbijeno"_s)) << shown().last().toStdString();
    EXPECT_TRUE(shown().last().contains(u" #A "_s)) << shown().last().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, RudivOriginFill, HB_ENGINES);

} // namespace
