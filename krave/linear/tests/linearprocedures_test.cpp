// The procedures as the animal form and the request lists call them.

#include "linearfixture.h"

#include "krave/linear/linearrequest.h"
#include "krave/linear/linearprocedures.h"
#include "krave/linear/rangewindow.h"
#include "krave/linear/kravetakeover.h"

#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/LOCENK.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"
#include "windowdriver.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpinBox>

using lineartest::kOrganisation;

namespace {

// Adds what a procedure needs to be called by name: application state with the organisation's
// number, a registry of its own and a caller that holds the fixture's session.
class LinearProceduresTest : public lineartest::LinearFixture
{
protected:
    void SetUp() override
    {
        LinearFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        state = std::make_unique<ui::AppState>();
        // The requests written through the registry are expected to carry this number in
        // REGBROJ_OSN.
        state->setSetting(QStringLiteral("MaticniBrojOOO"), kOrganisation);
        krave::registerLinearProcedures(registry);
        caller.name = QStringLiteral("Test");
        // The fixture goes on owning the session; the empty deleter keeps the caller's shared
        // pointer from destroying it a second time.
        caller.session = std::shared_ptr<data::Session>(session.get(), [](data::Session *) {});
    }
    void TearDown() override
    {
        // The derived state goes before the base takes down what it was built on.
        state.reset();
        LinearFixture::TearDown();
    }

    ui::ResponseCode call(const QString &name) { return registry.call(name, ui::RequestCode::None, caller, nullptr); }

    std::unique_ptr<ui::AppState> state;
    ui::ProcedureRegistry registry;
    ui::ProcedureCall caller;
};

TEST_P(LinearProceduresTest, TheFormsRequestCarriesTheSiresNameAndLeavesTheNumberInTheAnimal)
{
    (void)animal(QStringLiteral("RS100"));
    // No BIKOVI row is inserted: the sire's name exists only in the session's record, so "Sedmi"
    // in the request proves that it was taken from there.
    session->record<krave::BIKOVI>().HB = QStringLiteral("HB77");
    session->record<krave::BIKOVI>().IME_BIKA = QStringLiteral("Sedmi");
    ASSERT_EQ(call(QStringLiteral("StaviNaZahtevLO")), ui::ResponseCode::Completed) << texts().join(u'|').toStdString();
    const qint32 number = session->record<krave::GRLA>().IDAUTOLO;
    EXPECT_GT(number, 0);
    // Columns are joined with a bar, so request number 1 reads "1|Sedmi|0812345".
    EXPECT_EQ(rows(QStringLiteral("SELECT IDAUTO, OTAC_IME, REGBROJ_OSN FROM {LOCENZ}")),
              QStringList{QStringLiteral("%1|Sedmi|%2").arg(number).arg(kOrganisation)});
    // Refused the second time: the number the form holds stays as it was.
    EXPECT_EQ(call(QStringLiteral("StaviNaZahtevLO")), ui::ResponseCode::Cancelled);
    EXPECT_EQ(session->record<krave::GRLA>().IDAUTOLO, number);
}

TEST_P(LinearProceduresTest, TheRangeWindowTakesOverTheEnteredRange)
{
    exec(QStringLiteral("INSERT INTO {LOCENZ} (IDBROJ, REGBROJ_OSN, OCENJENO, SIFOSN) VALUES ('RS100', :osn, 1, 0)"),
         {{QStringLiteral("osn"), kOrganisation}});
    // The database numbers the row, so the highest IDAUTO is the one just inserted.
    const qint32 n = rows(QStringLiteral("SELECT MAX(IDAUTO) FROM {LOCENZ}")).value(0).toInt();
    datatest::insertRow<krave::LOCENK>(*session, [&](krave::LOCENK &k) {
        // BROJ_ZAHTEVA ties the scores to the request's IDAUTO, while USNA_MARKICA names the
        // animal that receives them.
        k.BROJ_ZAHTEVA = n;
        k.USNA_MARKICA = QStringLiteral("RS100");
        k.DATUM_OCENJIVANJA = core::dayNumber(2024, 6, 3);
        k.UOO = 80;
    });
    // The last lambda opens the window, the middle one works on it while it is open, and the
    // response of the call comes back in r.
    const auto r = uitest::callAndAct<krave::linear::RangeTakeOverWindow>(
        QStringLiteral("LO_preuzimanjeGrupe"),
        [&](krave::linear::RangeTakeOverWindow &w) {
            // The Enter-key navigation leaves both buttons out.
            ASSERT_TRUE(w.navigator());
            for (const char *button : {"ok", "cancel"})
                EXPECT_TRUE(w.navigator()->isExcluded(w.widget()->findChild<QPushButton *>(QLatin1String(button)))) << button;
            // With both ends set to n the range holds one request, which shows that both bounds
            // are included.
            w.from()->setValue(n);
            w.to()->setValue(n);
            w.accept();
        },
        [&] { return call(QStringLiteral("LO_preuzimanjeGrupe")); });
    EXPECT_EQ(r, ui::ResponseCode::Completed);
    // SIFOSN was inserted as 0, so kTakenOver can only come from the take-over; the UOO of 80 then
    // has to reach the animal.
    EXPECT_EQ(rows(QStringLiteral("SELECT SIFOSN FROM {LOCENZ} WHERE IDAUTO = %1").arg(n)).value(0).toInt(),
              krave::linear::kTakenOver);
    EXPECT_EQ(rows(QStringLiteral("SELECT UOO FROM {GRLA} WHERE IDG = 'RS100'")).value(0), QStringLiteral("80"));
}

// The selected request is taken over under the small window "PREUZIMANJE U
// TOKU...", open from after the question until the take-over ends: the
// retake question comes while it shows the animal and its request.
TEST_P(LinearProceduresTest, TheSelectedRequestIsTakenOverUnderItsProgressWindow)
{
    // The animal has a DATUMLO before the take-over begins, which goes with the second question
    // expected below, about taking the scores again.
    exec(QStringLiteral("UPDATE {GRLA} SET DATUMLO = 5 WHERE IDG = 'RS100'"));
    exec(QStringLiteral("INSERT INTO {LOCENZ} (IDBROJ, REGBROJ_OSN, OCENJENO, SIFOSN) VALUES ('RS100', :osn, 1, 0)"),
         {{QStringLiteral("osn"), kOrganisation}});
    const qint32 n = rows(QStringLiteral("SELECT MAX(IDAUTO) FROM {LOCENZ}")).value(0).toInt();
    datatest::insertRow<krave::LOCENK>(*session, [&](krave::LOCENK &k) {
        k.BROJ_ZAHTEVA = n;
        k.USNA_MARKICA = QStringLiteral("RS100");
        k.DATUM_OCENJIVANJA = core::dayNumber(2024, 6, 3);
        k.UOO = 80;
    });
    // The procedure gets no number as an argument; the selected request is the one in the
    // session's LOCENZ record.
    session->record<krave::LOCENZ>().IDAUTO = n;
    // Each message with the progress window as it stood when it was asked.
    const auto progress = [] {
        // Looks the window up by its title among the visible top-level widgets and answers "none"
        // if it is not open.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == QStringLiteral("PREUZIMANJE U TOKU..."))
                return w->findChild<QLabel *>(QStringLiteral("RADIM"))->text() + u'/'
                       + w->findChild<QLabel *>(QStringLiteral("KOJIID"))->text();
        return QStringLiteral("none");
    };
    QStringList asked;
    // The recorder has to go before another responder is set. From here on messages is null, so
    // texts() must not be called in this test.
    messages.reset();
    ui::MessageBox::setResponder([&](const ui::MessageRequest &m) {
        asked << m.text + QStringLiteral(" | ") + progress();
        // Answer 1 agrees to both questions, so the take-over runs to its end.
        return 1;
    });
    const ui::ResponseCode r = call(QStringLiteral("PreuzmiLinearneOcene"));
    // The responder refers to asked and progress, locals of this test, so it must be cleared
    // before they go out of scope.
    ui::MessageBox::setResponder({});
    EXPECT_EQ(r, ui::ResponseCode::Completed);
    // With n = 1 the second entry ends in "RS100/1", while the first ends in "none" because the
    // window is not open yet.
    EXPECT_EQ(asked, (QStringList{QStringLiteral("Preuzmi linearne ocene za selektovano grlo? | none"),
                                  QStringLiteral("RS100 Da li zelite ponovo preuzeti linearne ocene? | RS100/%1").arg(n)}));
    EXPECT_EQ(progress(), QStringLiteral("none"));
    EXPECT_EQ(rows(QStringLiteral("SELECT UOO FROM {GRLA} WHERE IDG = 'RS100'")).value(0), QStringLiteral("80"));
}

// Each test above runs once for each engine listed in KRAVE_ENGINES.
INSTANTIATE_TEST_SUITE_P(Engines, LinearProceduresTest, KRAVE_ENGINES);

} // namespace
