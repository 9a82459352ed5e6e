// Ovce's extract orders in a frame, written once with the other small-ruminant
// program's (families/flock/tests/extracts/flockordercases.h): its numbering
// steps (0 after 5 takes 6), the first lambings' button and the one mark it
// clears, the supplement's.

#include "ovce/dictionary/tests/ovceenginetest.h"
#include "ovce/extracts/extractprocedures.h"
#include "ovce/dictionary/ovcetables.h"

#include "families/flock/tests/extracts/flockordercases.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace {

using namespace Qt::StringLiterals;

struct OvceOrders : ovcetest::ProgramTraits
{

    static void registerExtracts(ui::ProcedureRegistry &registry) { ovce::registerExtractProcedures(registry); }

    static constexpr flockextracttest::OrderStep orderSteps[] = {
        {u"0", false, true, 0, true},   // 1: the active sheep owners with a known place
        {u"5", true, false, 7, true},   // 5: those of office 7
        {u"5", true, false, 7, false},  // taken
        {u"0", true, true, 7, true},    // 6: both ticked, no lines
        {u"0", false, false, 0, true},  // 7: neither
    };
    static inline const QStringList numberedOrders{u"1|Izvod"_s, u"5|Izvod"_s, u"6|Izvod"_s, u"7|Izvod"_s};
    static inline const QStringList numberedLines{u"1|0001|||0|0|0|0|0"_s, u"1|0002|||0|0|0|0|0"_s, u"1|0005|||0|0|0|0|0"_s,
                                                  u"5|0001|||0|0|0|0|0"_s, u"5|0002|||0|0|0|0|0"_s};
    static inline const QString firstBirthsButton = u"PRVOJAGNJENKE"_s;
    static constexpr flockextracttest::ClearedMark clearedMarks[] = {
        {u"PonistiSpisakZaDopunu", u"FLAG1", u"Ukloni oznaku za dopunu izvoda kod svih grla", u"UKLONI OZNAKU DOPUNA IZVODA",
         u"Uklonjena je oznaka za dopune izvoda kod svih grla."},
    };
};

class OvceOrderTest : public flockextracttest::OrderCases<OvceOrders>
{
};

FLOCK_EXTRACT_ORDER_TESTS(OvceOrderTest);

} // namespace

// A certified copy the database refuses: the owner stays certified, and the user is told
// that the extract was not copied and how to copy it, the engine's words after.
TEST_P(OvceOrderTest, AFailedCertifiedCopyIsToldAndTheLineStaysCertified)
{
    state->setSetting(u"MATICNIBROJ"_s, u"0812"_s);
    const QString code = u"00003-81000-0000001"_s;
    exec(u"INSERT INTO {EIZVODO} (IDOOO, IDPKPO, REDBR, ID, OZNAKA, SH_VLASNIKA) VALUES ('0812', 5, 1, 'RS01', :c, '0002')"_s,
         {{u"c"_s, code}});
    // The copy's table lacks a column of the central one: its insert fails.
    ASSERT_TRUE(shared->access<ovce::IZVODI_OVERENI>().open());
    shared->access<ovce::IZVODI_OVERENI>().close();
    exec(u"ALTER TABLE {IZVODI_OVERENI} DROP COLUMN HIDMESTO"_s);
    order(3, u"Izvod"_s, {{u"0002"_s, 30, code}});
    ui::ListWindow *w = start(u"SpisakVlasnikaIzvod"_s);
    ASSERT_TRUE(w);
    w->list()->setCurrentIndex(0);
    ui::MessageRecorder told(1);
    uitest::callAndAct<ui::FormWindow>(
        u"UpdateIZVSTAV"_s,
        [&](ui::FormWindow &form) {
            ui::FormField *box = form.fieldByPrompt(u"OVEREN"_s);
            box->typeText(u"1"_s);
            box->accept();
            form.fieldByPrompt(u"DATUM OVERE:"_s)->typeText(u"05.09.2025"_s);
            form.pressOk();
            if (form.isOpen())
                form.pressCancel();
        },
        [&] { return w->callUpdate(ui::RequestCode::Change); });
    const QString notCopied = u"Vlasnik je overen, ali izvod sa kodom nije kopiran u vašu bazu podataka. Otvorite overu "
                              "ponovo i sačuvajte je da se izvod kopira.\n"_s;
    ASSERT_FALSE(told.messages().isEmpty());
    EXPECT_TRUE(told.messages()[0].text.startsWith(notCopied)) << told.messages()[0].text.toStdString();
    EXPECT_FALSE(told.messages()[0].text.mid(notCopied.size()).trimmed().isEmpty()) << "the engine's words";
    EXPECT_EQ(rows(u"SELECT OVEREN FROM {IZVSTAV} WHERE SH_VLASNIKA = '0002'"_s), QStringList{u"1"_s});
}
