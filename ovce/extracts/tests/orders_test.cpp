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
    static inline const QString firstBirthsTip = u"OBELEZI GRLA KOJA IDU NA DOPUNU KAO PRVOJAGNJENKE"_s;
    static inline const QString upToTip = u"DO DATUMA POSLEDNJIH PROMENA, OSTAVITE PRAZNO AKO NEMA OGRANICENJA"_s;
    static inline const QString workText = u"OBRADA IZVODA"_s;
    static constexpr bool centredDate = false;
    static constexpr bool collectedWithRows = true;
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
    bool stayed = true;
    const QStringList told = certifyWithAFailingCopy(stayed);
    EXPECT_FALSE(stayed);
    const QString notCopied = u"Vlasnik je overen, ali izvod sa kodom nije kopiran u vašu bazu podataka. Otvorite overu "
                              "ponovo i sačuvajte je da se izvod kopira.\n"_s;
    ASSERT_FALSE(told.isEmpty());
    EXPECT_TRUE(told[0].startsWith(notCopied)) << told[0].toStdString();
    EXPECT_FALSE(told[0].mid(notCopied.size()).trimmed().isEmpty()) << "the engine's words";
    EXPECT_EQ(rows(u"SELECT OVEREN FROM {IZVSTAV} WHERE SH_VLASNIKA = '0002'"_s), QStringList{u"1"_s});
}

// An order deleted on another workstation while its owners are open: closing them
// tells that the order is gone and its totals were not written anywhere.
TEST_P(OvceOrderTest, ClosingTheOwnersOfAnOrderDeletedMeanwhileTellsIt)
{
    order(3, u"Izvod"_s, {{u"0001"_s, 29}});
    ui::ListWindow *w = start(u"SpisakVlasnikaIzvod"_s);
    ASSERT_TRUE(w);
    exec(u"DELETE FROM {IZVNAL} WHERE BROJ = 3"_s);
    ui::MessageRecorder told(1);
    w->window()->close();
    QApplication::processEvents();
    const QStringList texts = uitest::messageTexts(told);
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts.at(0).startsWith(u"Nalog 3 više ne postoji (obrisan je u međuvremenu), pa broj vlasnika i grla nije "
                                       "upisan."_s))
        << texts.at(0).toStdString();
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {IZVNAL}"_s), QStringList{u"0"_s});
}
