#pragma once
// The commission record prints of a flock program's tests: the organisation's
// name, address and place, the program's breeds with their numbers, owner V1's
// head of a year in the buffers as the list leaves it, and a print rendered
// as text.
//
// Base is the program's shows fixture (over ShowsFixture); P names the heads'
// and items' records (Heads), the organisation's name (firm), the records'
// year (year) and the breeds (breeds, an array of RecordBreed).

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tests/support/enginetest.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"

#include <QtCore/QString>

#include <gtest/gtest.h>

#include <memory>

namespace flockshowstest {

// A breed of the code list: its name and number.
struct RecordBreed
{
    const char *name;
    int id;
};

template<class Base, class P>
class RecordPrintsFixture : public Base
{
protected:
    void SetUp() override
    {
        using Breeds = typename P::Breeds;
        Base::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        state = std::make_unique<ui::AppState>();
        state->setSetting(QStringLiteral("NAZIVFIRME"), P::firm);
        state->setSetting(QStringLiteral("ADRESA"), QStringLiteral("Trg 1"));
        state->setSetting(QStringLiteral("MESTO"), QStringLiteral("Novi Sad"));
        for (const RecordBreed &b : P::breeds)
            ASSERT_TRUE(datatest::insertRow<Breeds>(*this->session, [&](Breeds &r) {
                r.RASA = QString::fromLatin1(b.name);
                r.IDRASE = b.id;
            }));
    }
    void TearDown() override
    {
        state.reset();
        Base::TearDown();
    }

    // The head (mark, breed) of V1 and its owner in the buffers, as the list leaves them.
    void select(int mark, const QString &breed)
    {
        using Heads = typename P::Heads;
        using Owners = typename P::Owners;
        data::Session &s = *this->session;
        Heads &h = s.record<Heads>();
        h.GODINA = P::year;
        h.OZNAKA = quint8(mark);
        h.SH_VLASNIKA = QStringLiteral("V1");
        h.RASA = breed;
        ASSERT_TRUE(s.access<Heads>().fetch(Heads::Key::PO_GODINI));
        s.record<Owners>().SH_VLASNIKA = QStringLiteral("V1");
        ASSERT_TRUE(s.access<Owners>().fetch(Owners::Key::PO_SHVLASNIKA));
        s.record<Owners>().ADRESA = QString::fromUtf8("Salaš 5");
        s.record<typename P::Offices>().NAZIV1 = QStringLiteral("ROO Novi Sad");
        s.record<typename P::Places>().NAZIV = QString::fromUtf8("Kać");
    }

    static QString render(std::unique_ptr<report::ViewReport> print)
    {
        report::TextRenderer text;
        report::ReportRequest request;
        EXPECT_EQ(print->runTo(text, request), report::ReportOutcome::Completed);
        return text.text();
    }

    std::unique_ptr<ui::AppState> state;
};

} // namespace flockshowstest
