// Koze's culled goats on every engine: the period's bounds both taken, a
// living goat never (a from-date 0 too), a goat without owner or place left
// out; a doe's kiddings counted by litter (3 single, 4 twin and 3 triplet
// kids are 6 kiddings, 5 twin kids 2), a buck's figures over the kids he
// sired; a sale 31 days before the culling keeps the goat, 30 days removes
// it; the list counts its rows; the print as text, also under a query.
// The fixture, the list and the print are written once with the other
// small-ruminant program's (families/flock/tests/registry/flockculledcases.h).

#include "goatrows.h"

#include "koze/registry/culled.h"

#include "koze/dictionary/kozetables.h"

#include "families/flock/tests/registry/flockculledcases.h"

#include <QtCore/QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using namespace koze;

struct CulledTraits : koze_registry_test::RegistryTraits
{
    static const flock::CulledFlockDeclaration &culled() { return culledGoats(); }
};

class KozeCulled : public flockregistrytest::CulledCases<CulledTraits>
{
protected:
    void addKids(const QString &dam, const QString &type, int count, const QString &sire = QString())
    {
        for (int i = 0; i < count; ++i)
            addBirth([&](PJAG &p) { p.IDM = dam; p.TIP = type; p.DATUM = 60 + i; p.IDO = sire; });
    }
};

TEST_P(KozeCulled, PeriodsCulledGoatsWithTheirKiddings)
{
    addCulled(u"D1"_s, u"Ž"_s, 100);
    addCulled(u"D2"_s, u"Ž"_s, 120);
    addCulled(u"B1"_s, u"M"_s, 200);
    addTheOtherCulled(90);   // S3 sold before the period: stays
    addKids(u"D1"_s, u"J"_s, 3, u"B1"_s);
    addKids(u"D1"_s, u"B"_s, 4);
    addKids(u"D1"_s, u"T"_s, 3);
    addKids(u"D2"_s, u"B"_s, 5);
    addBirth([](PJAG &p) { p.IDM = u"D2"_s; p.TIP = u"J"_s; p.DATUM = 80; p.UPOTREBA = u"U"_s; p.IDO = u"B1"_s; });
    addBirth([](PJAG &p) { p.IDM = u"D2"_s; p.TIP = u"J"_s; p.DATUM = 70; p.MANA = u"Sa manom"_s; });

    // D2: 5 twins (2) and two singles; B1 sired 3 live kids and a dead one.
    const QStringList listed{u"B1/0/4/3/1/0/0/Vlasnik/Mesto"_s, u"D1/6/10/10/0/0/63/Vlasnik/Mesto"_s,
                             u"D2/4/7/6/1/1/80/Vlasnik/Mesto"_s, u"S1/0/0/0/0/0/0/Vlasnik/Mesto"_s,
                             u"S3/0/0/0/0/0/0/Vlasnik/Mesto"_s};
    for (const auto &[from, expected] : {std::pair{100, listed}, std::pair{0, listed + QStringList{u"X1/0/0/0/0/0/0/Vlasnik/Mesto"_s}}}) {
        SCOPED_TRACE(from);
        EXPECT_EQ(flock::fillCulledFlock(*session, culledGoats(), from, 200), QStringList{});
        QStringList got = rows(u"SELECT ID, RB_JAG, UBJ, UBZ, BMJ, BJA, DATUM_PJ, VLASNIK, MESTO FROM {IZLUCENO} ORDER BY ID"_s);
        if (from == 0)
            std::sort(got.begin(), got.end());
        QStringList want = expected;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want);
    }
}

TEST_P(KozeCulled, ListCountsItsRowsAndAnEmptyPeriodDisablesThePrint)
{
    listCountsItsRowsAndAnEmptyPeriodDisablesThePrint();
}

// The print with its lines numbered, a third doe in the period, and the does' query.
TEST_P(KozeCulled, PrintListsTheRowsInCullingOrderAsText)
{
    printListsTheRowsInCullingOrderAsText([&] { addCulled(u"RS0000000003"_s, u"Ž"_s, core::dayNumber(2024, 1, 20)); },
                                          {{QString(), "culled.txt"}, {u"UPPER(IZL:POL) <> 'M'"_s, "culled_does.txt"}});
}

// A step the database refuses (the sales' table gone, so the sold goats
// cannot be taken out): the list opens with what the other steps made and
// says in Serbian that it may be incomplete, what to do, then the step's
// mark and the engine's words.
TEST_P(KozeCulled, AFailedStepIsToldAndTheListOpensWithWhatTheOthersMade)
{
    addCulled(u"D1"_s, u"Ž"_s, 150);
    addKids(u"D1"_s, u"J"_s, 2);
    // The period is confirmed, and the sales' sale day is gone before the list is built.
    registry.remove(u"OdDoDatuma"_s);
    registry.add(u"OdDoDatuma"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) {
                     EXPECT_TRUE(call.session->access(PEDO::def()).open());
                     const data::Result r = data::exec(*call.session, u"ALTER TABLE {PEDO} RENAME COLUMN DATUM_PROD TO DATUM_X"_s);
                     EXPECT_TRUE(r) << r.text().toStdString();
                     return ui::ResponseCode::Completed;
                 });
    ui::Period p;
    p.from = 100;
    p.to = 200;
    ui::AppState::instance().setPeriod(p);
    bool opened = false;
    callWindow<ui::ListWindow>(u"SpisakIzlucenih"_s, ui::RequestCode::None, [&](ui::ListWindow &w) {
        opened = true;
        EXPECT_EQ(w.list()->rowCount(), 1);
    });
    EXPECT_TRUE(opened);
    ASSERT_EQ(shownMessages().size(), 1) << shownMessages().join(u" | "_s).toStdString();
    const QString told = shownMessages().first();
    EXPECT_TRUE(told.startsWith(u"Spisak izlučenih grla nije sastavljen kako treba, pa može biti nepotpun ili netačan. "
                                "Zatvorite spisak i otvorite ga ponovo; ako se greška ponovi, javite je podršci.\n"_s))
        << told.toStdString();
    // The step's line: the database's error code, the step's mark, the engine's words.
    const QString step = told.section(u'\n', 1, 1);
    EXPECT_TRUE(QRegularExpression(u"^-?[0-9]+#DEL \\S"_s).match(step).hasMatch()) << step.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, KozeCulled, HB_ENGINES);

} // namespace
