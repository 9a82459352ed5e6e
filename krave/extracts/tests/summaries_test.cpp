// The summaries of a code: one row per owner and holding (and regional
// organisation), the animals of part "B" and "C" among all sent, the order by
// name or by regional organisation; the three printed lists with their totals;
// sent extracts that cannot be counted are told, and nothing is printed.

#include "kravetestsupport.h"
#include "families/cattle/tests/extracts/printedtext.h"
#include "platform/core/tests/qtprint.h"

#include "families/cattle/extracts/summaries.h"
#include "reportgolden.h"
#include "krave/extracts/kravesummaries.h"
#include "krave_dict/tables/EIIZVODKRAVE.h"
#include "platform/core/clock.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "common/frame/workingyear.h"
#include "platform/data/tests/support/tableaway.h"
#include "windowdriver.h"

#include <QtWidgets/QDialog>

using namespace Qt::StringLiterals;
namespace ex = common::extracts;

namespace {

const QString kSummaryCode = u"2025-08-01-093015"_s;

class SummaryTest : public kravetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        state = std::make_unique<ui::AppState>();
        state->setSetting(u"NAZIVFIRME"_s, u"PSS Mačva"_s);
        state->setSetting(u"Godina"_s, u"2024"_s);
        clock = std::make_unique<core::FixedClock>(QDateTime(QDate(2025, 8, 2), QTime(10, 0)));
        clockGuard = std::make_unique<core::ClockOverride>(*clock);
        int n = 0;
        const auto sent = [&](const char *org, const QString &code, const char *owner, const char *name, const char *holding,
                              const char *roo, const char *part) {
            datatest::insertRow<krave::EIIZVODKRAVE>(*session, [&](krave::EIIZVODKRAVE &k) {
                k.IDOOO = QString::fromLatin1(org);
                k.OZNAKA = code;
                k.IDVLASNIKA = QString::fromLatin1(owner);
                k.VLASNIK = QString::fromUtf8(name);
                k.MESTO = u"Bogatić"_s;
                k.HID = QString::fromLatin1(holding);
                k.IDROO = QString::fromLatin1(roo);
                k.DEO = QString::fromLatin1(part);
                k.ID = u"RS%1"_s.arg(++n);
            });
        };
        sent("1234", kSummaryCode, "BPG1", "Petrović Marko", "H1", "R2", "B");
        sent("1234", kSummaryCode, "BPG1", "Petrović Marko", "H1", "R2", "b");
        sent("1234", kSummaryCode, "BPG1", "Petrović Marko", "H1", "R2", "C");
        sent("1234", kSummaryCode, "BPG1", "Petrović Marko", "H2", "R2", "B");     // a second holding: its own row
        sent("1234", kSummaryCode, "BPG2", "Antić Ana", "H3", "R1", "A");          // neither part: the total only
        sent("1234", kSummaryCode, "BPG3", "Žikić Đura", "H4", "", "C");           // no regional organisation
        sent("1234", u"2025-07-01-080000"_s, "BPG1", "Petrović Marko", "H1", "R2", "B");   // another code
        sent("9999", kSummaryCode, "BPG9", "Tuđin Ivo", "H9", "R1", "B");          // another organisation
    }
    void TearDown() override
    {
        clockGuard.reset();
        clock.reset();
        state.reset();
        EngineTest::TearDown();
    }

    static QStringList text(const QList<cattle::extracts::CodeSummaryRow> &rows)
    {
        QStringList out;
        for (const cattle::extracts::CodeSummaryRow &r : rows)
            out << u"%1|%2|%3|%4|%5|%6"_s.arg(r.owner, r.holding, r.regional).arg(r.partB).arg(r.partC).arg(r.total);
        return out;
    }

    static QString printed(krave::extracts::SummaryPrint &print) { return cattletest::printedText(*print.controller); }

    std::unique_ptr<ui::AppState> state;
    std::unique_ptr<core::FixedClock> clock;
    std::unique_ptr<core::ClockOverride> clockGuard;
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, SummaryTest, KRAVE_ENGINES);

TEST_P(SummaryTest, OneRowPerOwnerAndHoldingWithThePartsAmongAllSent)
{
    data::Result error;
    const QList<cattle::extracts::CodeSummaryRow> byName = cattle::extracts::codeSummary(*session, {u"EIIZVODKRAVE"_s, u"1234"_s, kSummaryCode}, false, &error);
    ASSERT_TRUE(error) << error.text().toStdString();
    EXPECT_EQ(text(byName), (QStringList{u"BPG2|H3||0|0|1"_s, u"BPG1|H1||2|1|3"_s, u"BPG1|H2||1|0|1"_s,
                                         u"BPG3|H4||0|1|1"_s}));
    // By regional organisation: the owners sent without one first.
    const QList<cattle::extracts::CodeSummaryRow> byOffice = cattle::extracts::codeSummary(*session, {u"EIIZVODKRAVE"_s, u"1234"_s, kSummaryCode}, true, &error);
    EXPECT_EQ(text(byOffice), (QStringList{u"BPG3|H4||0|1|1"_s, u"BPG2|H3|R1|0|0|1"_s, u"BPG1|H1|R2|2|1|3"_s,
                                           u"BPG1|H2|R2|1|0|1"_s}));
    EXPECT_TRUE(cattle::extracts::codeSummary(*session, {u"EIIZVODKRAVE"_s, u"1234"_s, u"2000-01-01-000000"_s}, false, &error).isEmpty());

    // The three lists of the code, each with its totals; the regional one closes each
    // regional organisation on its own pages.
    using krave::extracts::SummaryKind;
    krave::extracts::SummaryPrint central(SummaryKind::Central, byName, kSummaryCode);
    report::testing::expectMatchesGolden(printed(central), QStringLiteral(HERDBOOK_TEST_DATA "/summary_central.txt"));
    krave::extracts::SummaryPrint subsidy(SummaryKind::Subsidy, byName, kSummaryCode);
    report::testing::expectMatchesGolden(printed(subsidy), QStringLiteral(HERDBOOK_TEST_DATA "/summary_subsidy.txt"));
    krave::extracts::SummaryPrint regional(SummaryKind::Regional, byOffice, kSummaryCode, {{u"R2"_s, u"ROO Šabac"_s}});
    report::testing::expectMatchesGolden(printed(regional), QStringLiteral(HERDBOOK_TEST_DATA "/summary_regional.txt"));
}

// The subsidy list is for the working year ("ZA 2024 GODINU"): in one that is
// no year it is told, with the row to mend, and nothing is counted or printed.
TEST_P(SummaryTest, TheSubsidyListWantsAWorkingYear)
{
    for (const char *setting : {"", "2O25"}) {
        SCOPED_TRACE(setting);
        state->setSetting(u"Godina"_s, QString::fromLatin1(setting));
        const ui::MessageRecorder told;
        krave::extracts::printSummary(*session, krave::extracts::SummaryKind::Subsidy, kSummaryCode, nullptr);
        ASSERT_EQ(told.messages().size(), 1);
        EXPECT_EQ(told.messages().first().text, common::workingYearRefusal(QString::fromLatin1(setting)));
    }
}

// The sent extracts cannot be read: the user is told in Serbian what was not
// printed and what to do, then the engine's words, and no print is offered.
TEST_P(SummaryTest, SentExtractsThatCannotBeCountedAreToldAndNothingIsPrinted)
{
    datatest::TableAway away(*session, krave::EIIZVODKRAVE::def());
    data::Result failed;
    (void)cattle::extracts::codeSummary(*session, {u"EIIZVODKRAVE"_s, u"1234"_s, kSummaryCode}, false, &failed);
    ASSERT_FALSE(failed);
    QStringList offered;
    uitest::WindowEvents dialogs([&] {
        for (QWidget *top : uitest::visibleTopLevels())
            if (auto *dialog = qobject_cast<QDialog *>(top)) {
                offered << dialog->windowTitle();
                dialog->reject();
            }
    });
    const ui::MessageRecorder told;
    krave::extracts::printSummary(*session, krave::extracts::SummaryKind::Central, kSummaryCode, nullptr);
    dialogs.stop();
    uitest::settle();
    ASSERT_EQ(told.messages().size(), 1);
    EXPECT_EQ(told.messages().first().text,
              u"Specifikacija izvoda nije odštampana: poslati izvodi ovog koda nisu prebrojani. Pokušajte ponovo; ako "
              u"se greška ponovi, javite je podršci.\n"_s
                  + failed.error().engineWords());
    EXPECT_TRUE(offered.isEmpty()) << offered.join(u", "_s).toStdString();
}
