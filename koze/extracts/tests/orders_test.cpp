// Koze's extract orders in a frame, written once with the other small-ruminant
// program's (families/flock/tests/extracts/flockordercases.h): its numbering
// steps (a number typed past the largest), the first kiddings' button and its
// two marks (the supplement's and the special herd-book request's); and its
// own: a failed certified copy, and the first kidders of a period marked over
// the order form's scope.

#include "koze/dictionary/tests/kozeenginetest.h"
#include "koze/extracts/extractprocedures.h"
#include "common/extracts/orderwindows.h"
#include "koze/dictionary/kozetables.h"

#include "families/flock/tests/extracts/flockordercases.h"

#include "platform/core/daynumber.h"
#include "platform/ui/appstate.h"
#include "platform/ui/tests/support/progresswindows.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace {

using namespace koze;

struct KozeExtractOrders : kozetest::ProgramTraits
{

    static void registerExtracts(ui::ProcedureRegistry &registry) { koze::registerExtractProcedures(registry); }

    static constexpr flockextracttest::OrderStep orderSteps[] = {
        {u"0", false, true, 0, true},   // 1: the active goat owners with a known place
        {u"2", true, false, 7, true},   // 2: those of office 7
        {u"2", true, false, 7, false},  // taken
        {u"7", false, false, 0, true},  // 7: neither scope, no lines
        {u"0", true, true, 7, true},    // 8: both ticked, no lines
    };
    static inline const QStringList numberedOrders{u"1|Izvod"_s, u"2|Izvod"_s, u"7|Izvod"_s, u"8|Izvod"_s};
    static inline const QStringList numberedLines{u"1|0001|||0|0|0|0|0"_s, u"1|0002|||0|0|0|0|0"_s, u"1|0005|||0|0|0|0|0"_s,
                                                  u"2|0001|||0|0|0|0|0"_s, u"2|0002|||0|0|0|0|0"_s};
    static inline const QString firstBirthsButton = u"PRVOJARENKE"_s;
    // The order form's tips: Koze's gives none.
    static inline const QString firstBirthsTip, upToTip;
    static inline const QString workText = u"&OBRADA IZVODA"_s;
    static constexpr bool centredDate = true;
    static constexpr bool collectedWithRows = false;
    static inline const QString certifiedCopyButton = u"&KOPIJA IZVODA SA KODOM"_s;
    static constexpr flockextracttest::ClearedMark clearedMarks[] = {
        {u"PonistiSpisakZaDopunu", u"FLAG1", u"Ukloni oznaku dopune izvoda kod svih grla", u"UKLONI OZNAKU",
         u"Uklonjena je oznaka dopune izvoda kod svih grla."},
        {u"PonistiPosebanHBZahtev", u"FLAG2", u"Ukloni oznaku poseban HB kod svih grla", u"UKLONI OZNAKU",
         u"Uklonjena je oznaka poseban HB kod svih grla."},
    };
};

class KozeOrderTest : public flockextracttest::OrderCases<KozeExtractOrders>
{
};

FLOCK_EXTRACT_ORDER_TESTS(KozeOrderTest);

} // namespace

// The copy and "OVEREN" in one transaction: a failed copy is told, the line stays
// uncertified and the form open.
TEST_P(KozeOrderTest, AFailedCertifiedCopyLeavesTheLineUncertified)
{
    bool stayed = false;
    const QStringList told = certifyWithAFailingCopy(stayed);
    EXPECT_TRUE(stayed);
    ASSERT_FALSE(told.isEmpty());
    const QString notCopied = u"Izvod sa kodom nije kopiran u vašu bazu podataka, overa nije upisana. Pokušajte ponovo da "
                              "sačuvate overu; ako se greška ponovi, javite je podršci.\n"_s;
    EXPECT_TRUE(told[0].startsWith(notCopied)) << told[0].toStdString();
    EXPECT_FALSE(told[0].mid(notCopied.size()).trimmed().isEmpty()) << "the engine's words";
    EXPECT_EQ(rows(u"SELECT OVEREN, DATUM_OVERE FROM {IZVSTAV} WHERE SH_VLASNIKA = '0002'"_s), QStringList{u"0|0"_s});
}

TEST_P(KozeOrderTest, TheFirstKiddersOfThePeriodAreMarkedOverTheOrderFormsScope)
{
    const qint32 in = core::dayNumber(2024, 3, 1), before = core::dayNumber(2023, 2, 1);
    const struct { const char16_t *id, *owner, *hb, *sex; qint32 culled; QList<qint32> kiddings; bool office7, all; } goats[] = {
        {u"G1", u"0001", u"11", u"Ž", 0, {in}, true, true},
        {u"G2", u"0001", u"12", u"Ž", 0, {before, in}, false, false},   // her first kidding before the period
        {u"G3", u"0001", u"13", u"M", 0, {in}, false, false},           // a buck
        {u"G4", u"0001", u"14", u"Ž", 81000, {in}, false, false},       // culled
        {u"G5", u"0003", u"15", u"Ž", 0, {in}, false, false},           // an inactive owner's
        {u"G6", u"0005", u"16", u"Ž", 0, {in}, false, true},            // of office 3
        {u"G7", u"0001", u"", u"Ž", 0, {in}, false, false},             // no herd-book number
        {u"G8", u"0002", u"18", u"Ž", 0, {}, true, false},              // marked before: kept, then cleared
    };
    int recno = 0;
    for (const auto &g : goats) {
        datatest::insertRow<Ovce>(*shared, [&](Ovce &o) {
            o.ACS = QString::fromUtf16(g.id);
            o.SH_VLASNIKA = QString::fromUtf16(g.owner);
            o.HB = QString::fromUtf16(g.hb);
            o.POL = QString::fromUtf16(g.sex);
            o.DATUMIZL = g.culled;
            o.FLAG1 = quint8(QString::fromUtf16(g.id) == u"G8"_s);
        });
        for (const qint32 on : g.kiddings)
            datatest::insertRow<PJAG>(*shared, [&](PJAG &p) {
                p.RECNO = QString::number(++recno);
                p.IDM = QString::fromUtf16(g.id);
                p.DATUM = on;
                p.SH_VLASNIKA = QString::fromUtf16(g.owner);
            });
    }
    ui::Period period = state->period();
    period.from = core::dayNumber(2024, 1, 1);
    period.to = core::dayNumber(2024, 12, 31);
    state->setPeriod(period);
    const auto run = [&](bool office, bool all, bool clearFirst) {
        common::extracts::OwnerFill &fill = common::extracts::orderparts::ownerFill();
        fill.office = office;
        fill.officeCode = office ? 7 : 0;
        fill.organisation = all;
        ui::ProcedureCall caller;
        caller.session = shared;
        caller.frame = frame.get();
        uitest::callAndAct<ui::WindowController>(
            u"ObeleziPrvoJagZaDopunu"_s,
            [&](ui::WindowController &w) {
                EXPECT_EQ(w.window()->windowTitle(), u"DOPUNA IZVODA PRVOJAGNJENKE"_s);
                w.window()->findChild<QCheckBox *>(u"UKLONISTARE"_s)->setChecked(clearFirst);
                w.window()->findChild<QPushButton *>(u"ok"_s)->click();
            },
            [&] { return registry.call(u"ObeleziPrvoJagZaDopunu"_s, ui::RequestCode::None, caller, nullptr); });
        return rows(u"SELECT ACS FROM {Ovce} WHERE FLAG1 = 1 ORDER BY ACS"_s);
    };
    const auto expected = [&](bool all) {
        QStringList ids;
        for (const auto &g : goats)
            if (all ? g.all : g.office7)
                ids << QString::fromUtf16(g.id);
        return ids;
    };
    // Each pass shows the females marked and read (G1, G2, G5, G6 and G8 are read:
    // living does with a herd-book number), counted on over both passes (the helper
    // reads the counters with their padding closed up).
    uitest::ProgressWindows progress;
    EXPECT_EQ(run(true, false, false), expected(false));
    EXPECT_EQ(uitest::ProgressWindows::lines(progress.closed),
              QStringList{u"Preuzimanje stavki ...|1 5"_s});
    EXPECT_EQ(progress.closed.at(0).progress, 5);
    progress.closed.clear();
    EXPECT_EQ(run(false, true, true), expected(true));
    EXPECT_EQ(uitest::ProgressWindows::lines(progress.closed),
              QStringList{u"Preuzimanje stavki ...|2 5"_s});
    progress.closed.clear();
    EXPECT_EQ(run(false, false, true), expected(true));   // no scope: nothing changes
    EXPECT_TRUE(progress.closed.isEmpty());
    EXPECT_EQ(run(true, true, false), expected(true));
    EXPECT_EQ(uitest::ProgressWindows::lines(progress.closed),
              (QStringList{u"Preuzimanje stavki ...|1 5"_s, u"Preuzimanje stavki ...|3 10"_s}));
}
