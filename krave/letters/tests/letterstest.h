#pragma once
// The letters' tests: a Krave session on each engine, the herd builder on it,
// the organisation's settings and a reader of the owner into the list's buffer.

#include "kravetestsupport.h"

#include "krave_dict/tables/VLASNICI.h"
#include "platform/data/tableaccess.h"
#include "platform/report/textrenderer.h"
#include "platform/report/reportcontroller.h"
#include "platform/ui/appstate.h"

#include <memory>

namespace letterstest {

class LettersTest : public kravetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        herd = kravetest::Herd([this]() -> data::Session & { return *session; });
        herd.ownerDefaults = [](krave::VLASNICI &v) { v.GOVEDA = 1; };
        state = std::make_unique<ui::AppState>();
        state->setSetting(QStringLiteral("NAZIVFIRME"), QStringLiteral("PS Sombor"));
        state->setSetting(QStringLiteral("Adresa"), QStringLiteral("Staparski put 1"));
        state->setSetting(QStringLiteral("Mesto"), QStringLiteral("Sombor"));
        state->setSetting(QStringLiteral("Kadar1"), QStringLiteral("Jovan Jovanović"));
        state->setSetting(QStringLiteral("Godina"), QStringLiteral("2024"));
    }

    // The owner `code` read into the session's VLASNICI buffer, as the owners' list leaves it.
    void selectOwner(const QString &code)
    {
        data::TableAccess &a = session->access<krave::VLASNICI>();
        ASSERT_TRUE(a.open());
        session->record<krave::VLASNICI>() = krave::VLASNICI();
        session->record<krave::VLASNICI>().SH_VLASNIKA = code;
        ASSERT_TRUE(a.fetch(krave::VLASNICI::Key::Po_ShVlasnika));
    }

    static QString render(report::ReportController &controller, report::ReportRequest &request)
    {
        report::TextRenderer text;
        controller.setFixedOutput(&text);
        EXPECT_EQ(controller.run(request), report::ReportOutcome::Completed);
        return text.text();
    }

    // The print stops before its output with what was not read (`told` begins
    // the text), that nothing was printed and what to do, then the engine's words.
    static void expectStopsTelling(report::ReportController &controller, report::ReportRequest &request,
                                   const QString &told)
    {
        report::TextRenderer text;
        controller.setFixedOutput(&text);
        EXPECT_EQ(controller.run(request), report::ReportOutcome::Failed);
        const QString said = controller.errorString();
        EXPECT_TRUE(said.startsWith(told)) << said.toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("nije odštampano. Pokušajte ponovo"))) << said.toStdString();
        EXPECT_GE(said.count(u'\n'), 1) << "the engine's words follow";
    }

    kravetest::Herd herd;
    std::unique_ptr<ui::AppState> state;
};

} // namespace letterstest

#define LETTERS_ENGINES HB_ENGINES
