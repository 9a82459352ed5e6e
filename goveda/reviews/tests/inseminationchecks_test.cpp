// UpisKontrolaOsemenjavanja on Goveda's tables: the answers to its two
// questions, one insemination per cow and service date when two calvings name
// two bulls, findings already entered kept, and a second run that changes nothing.

#include "reviewcalls.h"
#include "goveda/dictionary/tests/govedaenginetest.h"
#include "goveda/reviews/reviewprocedures.h"
#include "goveda_dict/tables/Osemen.h"
#include "goveda_dict/tables/Promene.h"

#include "platform/core/daynumber.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QApplication>

namespace {

// The fixture gives service days as offsets from this day and the result query subtracts it again,
// so expected rows carry small numbers such as 20 instead of engine day numbers.
const qint32 kChecksDay = core::dayNumber(2024, 3, 1);

class GovedaInseminationChecksTest : public govedatest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A skip or fatal assertion in the base SetUp returns from that function alone, so this
        // one must stop by itself before it asks for a session.
        if (IsSkipped() || HasFatalFailure())
            return;
        errors = std::make_unique<ui::ErrorManager>();
        state = std::make_unique<ui::AppState>();
        shared = std::shared_ptr<data::Session>(newSession().release());
        ASSERT_TRUE(shared->connect());
        goveda::registerReviewProcedures(registry);
        // Two calvings of K1 name one service day with two bulls; K2's service
        // already has a "-" finding; K3's rows name no service or no calving.
        calving("K1", 20, kChecksDay + 285, "B7");
        calving("K1", 20, kChecksDay + 286, "B3");
        calving("K2", 40, kChecksDay + 320, "B1");
        insemination("K2", 40, "B1", "-");
        insemination("K2", 10, "B1", "");
        // This calving lies 690 days after the service it names, yet the tests expect "+" on day
        // 10: the service date makes the match, not a plausible length of pregnancy.
        calving("K2", 10, kChecksDay + 700, "B1");   // a later calving naming the earlier service
        calving("K3", 0, kChecksDay + 300, "B1");
        // Calving days are absolute, so 1 and 0 here are not offsets; neither row may lead to an
        // insemination of K3.
        calving("K3", 60, 1, "B1");
        calving("K3", 70, 0, "B1");
    }
    void TearDown() override
    {
        ui::MessageBox::setResponder({});
        shared.reset();
        state.reset();
        errors.reset();
        EngineTest::TearDown();
    }

    // `serviceDay` is an offset in which 0 means no service and is stored as 0; `calvingDay` is
    // stored as given. The counter keeps RECID different for each row.
    void calving(const char *cow, int serviceDay, qint32 calvingDay, const char *bull)
    {
        datatest::insertRow<goveda::Promene>(*session, [&](goveda::Promene &p) {
            p.IDG = QString::fromLatin1(cow);
            p.DAT_OS = serviceDay ? kChecksDay + serviceDay : 0;
            p.DATUM_T = calvingDay;
            p.BIK_OS = QString::fromLatin1(bull);
            p.RECID = QStringLiteral("R%1").arg(++events);
        });
    }
    void insemination(const char *cow, int day, const char *bull, const char *finding)
    {
        datatest::insertRow<goveda::Osemen>(*session, [&](goveda::Osemen &o) {
            o.IDG = QString::fromLatin1(cow);
            o.DATUM_O = kChecksDay + day;
            o.BIK_OS = QString::fromLatin1(bull);
            o.NALAZ = QString::fromLatin1(finding);
        });
    }

    // Answers the questions in turn; records every message.
    QStringList run(QList<int> answers)
    {
        QStringList texts;
        // The responder holds references to `texts` and `answers`, so it must be taken off before
        // this method returns. 1 answers yes and 2 no; once the answers run out, further questions
        // get yes.
        ui::MessageBox::setResponder([&](const ui::MessageRequest &m) {
            texts << m.text;
            return answers.isEmpty() ? 1 : answers.takeFirst();
        });
        ui::ProcedureCall caller = goveda_reviews_test::reviewCaller(shared);
        registry.call(QStringLiteral("UpisKontrolaOsemenjavanja"), ui::RequestCode::None, caller, nullptr);
        // Events still posted by the procedure are handled while the responder is in place, so a
        // late message is recorded too.
        QApplication::processEvents();
        ui::MessageBox::setResponder({});
        return texts;
    }

    QStringList inseminations()
    {
        return rows(QStringLiteral("SELECT IDG, BIK_OS, DATUM_O - :d, NALAZ, IMELICA FROM {Osemen} ORDER BY IDG, DATUM_O"),
                    {{QStringLiteral("d"), kChecksDay}});
    }

    int events = 0;
    std::unique_ptr<ui::ErrorManager> errors;
    std::unique_ptr<ui::AppState> state;
    std::shared_ptr<data::Session> shared;
    ui::ProcedureRegistry registry;
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, GovedaInseminationChecksTest, HB_ENGINES);

TEST_P(GovedaInseminationChecksTest, NoToTheFirstQuestionChangesNothing)
{
    const QStringList before = inseminations();
    // A list of exactly one text also proves that the second question is not asked after a no.
    EXPECT_EQ(run({2}), QStringList{QStringLiteral("Upis pozitivnih kontrola osemenjavanja na osnovu telenja?")});
    EXPECT_EQ(inseminations(), before);
}

TEST_P(GovedaInseminationChecksTest, NoToTheSecondOnlyMarks)
{
    EXPECT_EQ(run({1, 2}).size(), 2);
    // K1 has calvings but no insemination, and stays absent because adding was declined. K2's
    // empty finding of day 10 becomes "+", while the "-" of day 40 stays although a calving names
    // that service.
    EXPECT_EQ(inseminations(), (QStringList{QStringLiteral("K2|B1|10|+|"), QStringLiteral("K2|B1|40|-|")}));
}

TEST_P(GovedaInseminationChecksTest, AddsOnePerCowAndServiceDayThenMarksAndASecondRunChangesNothing)
{
    // K1's two calvings give one row, with B3 of the later calving. The "#" in IMELICA stands on
    // the added row only; the marked row of K2 keeps that field empty.
    const QStringList expected = {QStringLiteral("K1|B3|20|+|#"), QStringLiteral("K2|B1|10|+|"),
                                  QStringLiteral("K2|B1|40|-|")};
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(run({1, 1}),
                  (QStringList{QStringLiteral("Upis pozitivnih kontrola osemenjavanja na osnovu telenja?"),
                               QStringLiteral("Dodaj osemenjavanja ako nisu uneta, a postoji telenje?")}))
            << pass;
        EXPECT_EQ(inseminations(), expected) << pass;
    }
}
