// The pen list print of the animal list: without a query the living animals
// of the pen in the session's buffer, with one the query's animals (culled
// ones too), against an expected rendering.

#include "registrytestsupport.h"

#include "krave/registry/penlistprint.h"
#include "krave_dict/tables/BOKSOVI.h"
#include "krave_dict/tables/GRLA.h"
#include "platform/core/daynumber.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"
#include "platform/ui/appstate.h"
#include "reportgolden.h"

namespace {

using registrytest::RegistryEngineTest;

class PenListPrintTest : public RegistryEngineTest
{
protected:
    void SetUp() override
    {
        RegistryEngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        state = std::make_unique<ui::AppState>();
        state->setSetting(QStringLiteral("NAZIVFIRME"), QStringLiteral("PS Čačak"));
        herd.place(QStringLiteral("00001"), QStringLiteral("Čačak"));
        herd.owner(QStringLiteral("0001"), QStringLiteral("Đorđe"), QStringLiteral("00001"));
        auto animal = [this](const char *id, const char *pen, const char *status) {
            herd.animal(QString::fromLatin1(id), {}, [&](krave::GRLA &g) {
                g.SIFRABOKSA = QString::fromLatin1(pen);
                g.STATUS = QString::fromUtf8(status);
                g.SH_VLASNIKA = QStringLiteral("0001");
                g.DATUM = core::dayNumber(2020, 2, 3);
                g.RASA = QStringLiteral("HF");
            });
        };
        animal("RS3", "P1", "Ž");
        animal("RS1", "P1", "Ž");
        animal("RS2", "P1", "I");
        animal("RS4", "P2", "Ž");
        animal("RS5", "", "Ž");
    }

    QString print(const QString &pen, const QString &query)
    {
        krave::BOKSOVI &b = session->record<krave::BOKSOVI>();
        b = krave::BOKSOVI();
        b.SIFRABOKSA = pen;
        b.NAZIV = pen.isEmpty() ? QString() : QStringLiteral("Boks ") + pen;
        krave::PenListPrint p(*session, query);
        report::TextRenderer text;
        p.controller().setFixedOutput(&text);
        EXPECT_EQ(p.controller().run(p.request()), report::ReportOutcome::Completed);
        return text.text();
    }

    std::unique_ptr<ui::AppState> state;
};

TEST_P(PenListPrintTest, ThePensLivingAnimalsOrTheQuerysAnimals)
{
    const QString pen = print(QStringLiteral("P1"), QString());
    report::testing::expectMatchesGolden(pen, QStringLiteral(HERDBOOK_TEST_DATA "/pen_list_p1.txt"));
    EXPECT_TRUE(pen.contains(QStringLiteral("RS1")));
    EXPECT_FALSE(pen.contains(QStringLiteral("RS2")));   // culled
    EXPECT_FALSE(pen.contains(QStringLiteral("RS4")));   // another pen

    const QString none = print(QString(), QString());
    EXPECT_TRUE(none.contains(QStringLiteral("RS5"))) << none.toStdString();
    EXPECT_FALSE(none.contains(QStringLiteral("RS1")));

    const QString queried = print(QStringLiteral("P1"), QStringLiteral("GRL:STATUS = 'I' OR GRL:IDG = 'RS4'"));
    EXPECT_TRUE(queried.contains(QStringLiteral("RS2")));
    EXPECT_TRUE(queried.contains(QStringLiteral("RS4")));
    EXPECT_FALSE(queried.contains(QStringLiteral("RS1")));
}

INSTANTIATE_TEST_SUITE_P(Engines, PenListPrintTest, REGISTRY_ENGINES);

} // namespace
