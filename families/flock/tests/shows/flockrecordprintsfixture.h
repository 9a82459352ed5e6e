#pragma once
// The commission record prints of a flock program's tests: the organisation's
// name, address and place, the program's breeds with their numbers, owner V1's
// head of a year in the buffers as the list leaves it, and a print rendered
// as text.
//
// Base is the program's shows fixture (over ShowsFixture); P names the heads'
// and items' records (Heads, Items), the organisation's name (firm), the
// records' year (year), the breeds (breeds, an array of RecordBreed), the
// weight of an item before its number (itemWeight) and what else the program
// writes into an item (fillItem).

#include "platform/core/daynumber.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tests/support/enginetest.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/tests/support/checkedpages.h"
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

    // The head (mark, breed) of `owner`'s show on 10 May, counting its females,
    // young ones and males.
    void addHead(int mark, const QString &breed, const QString &owner, int females, int young = 0, int males = 0)
    {
        using Heads = typename P::Heads;
        ASSERT_TRUE(datatest::insertRow<Heads>(*this->session, [&](Heads &h) {
            h.GODINA = P::year;
            h.OZNAKA = quint8(mark);
            h.SH_VLASNIKA = owner;
            h.RASA = breed;
            h.DATUM = show;
            h.UKOVACA = females;
            h.UKSILJ = young;
            h.UKOVAN = males;
            h.UKUPNO = females + young + males;
        }));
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

    // Item n of V1's head (mark, breed): tattoo and identifier numbered by n
    // (the old identifier `oldId` when given), the category's sex, class I.
    void addItem(int mark, const QString &breed, int n, int category, qint32 born, const QString &oldId = QString())
    {
        using Items = typename P::Items;
        ASSERT_TRUE(datatest::insertRow<Items>(*this->session, [&](Items &i) {
            i.GODINA = P::year;
            i.OZNAKA = quint8(mark);
            i.SH_VLASNIKA = QStringLiteral("V1");
            i.RASA = breed;
            i.VRSTA = quint8(category);
            i.REDBR = n;
            i.TETOVIR = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
            i.ID = QStringLiteral("RS%1").arg(n, 2, 10, QLatin1Char('0'));
            i.STARI_ID = oldId.isEmpty() ? i.ID : oldId;
            i.DATUMR = born;
            i.MASA = P::itemWeight + n;
            i.KLASA = QStringLiteral("I");
            i.POL = category == 3 ? QStringLiteral("M") : QString::fromUtf8("Ž");
            P::fillItem(i, n);
        }));
    }

    // A print's whole text, its pages with no text over another or off the sheet.
    static QString render(std::unique_ptr<report::ViewReport> print)
    {
        report::testing::CheckedPages text;
        report::ReportRequest request;
        EXPECT_EQ(print->runTo(text, request), report::ReportOutcome::Completed);
        EXPECT_TRUE(text.faults.isEmpty()) << print->definition().name.toStdString() << ":\n"
                                           << text.faults.join(u'\n').toStdString();
        return text.text();
    }

    const qint32 show = core::dayNumber(P::year, 5, 10);
    std::unique_ptr<ui::AppState> state;
};

} // namespace flockshowstest
