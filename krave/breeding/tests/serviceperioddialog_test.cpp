// The service-period dialog SetSP as the service-period lists ask it, worked
// as a user does: what it offers, what OK and Cancel leave in the period, a
// date that does not read refused with nothing stored, and the office it
// leaves in the session's buffer for the lists' and prints' headers.

#include "krave/breeding/breedingprocedures.h"
#include "krave/frame/tests/kravefixture.h"
#include "krave_dict/tables/Sluzbe.h"

#include "families/cattle/tests/frame/dialogdriver.h"

#include "platform/core/daynumber.h"
#include "platform/data/connectionsettings.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>

#include <functional>

namespace {

qint32 serviceDay(int y, int m, int d)
{
    return core::dayNumber(y, m, d);
}

using cattletest::dateIn;
using cattletest::lineIn;
using cattletest::press;

// The dialog is reached by name through the procedure registry, so its registration is tested
// along with it.
class ServicePeriodDialog : public KraveFixture
{
protected:
    // The base SetUp runs first because the next lines use the registry and the state. Resetting
    // the period gives each test the same starting dates.
    void SetUp() override
    {
        KraveFixture::SetUp();
        krave::registerBreedingProcedures(registry);
        state->resetPeriod();
    }

    // Runs act on the open dialog and returns the dialog's answer; each act here ends with OK or
    // Cancel. Without a session argument the caller carries a null one.
    ui::ResponseCode run(const std::function<void(QWidget *)> &act, const std::shared_ptr<data::Session> &session = {})
    {
        return cattletest::runDialog(registry, QStringLiteral("SetSP"), act, [&](ui::ProcedureCall caller) {
            caller.session = session;
            return registry.call(QStringLiteral("SetSP"), ui::RequestCode::None, caller, nullptr);
        });
    }
};

struct SetSPCase
{
    const char *name;
    std::function<void(QWidget *)> act;
    ui::ResponseCode response;
    qint32 from, to;       // the period left behind
    const char *breed;
    bool refusalShown;     // a message named a field the dialog refused
};

// googletest finds this by argument-dependent lookup and names the case in a failure instead of
// dumping the struct's bytes.
void PrintTo(const SetSPCase &c, std::ostream *os)
{
    *os << c.name;
}

class SetSPCases : public ServicePeriodDialog, public testing::WithParamInterface<SetSPCase> {};

TEST_P(SetSPCases, LeavesThePeriod)
{
    const SetSPCase &c = GetParam();
    ui::Period before = state->period();
    // With the breed blank, the HF the field shows cannot come from the period, and a breed stored
    // in spite of Cancel would be noticed.
    before.breed.clear();
    state->setPeriod(before);
    // Copied while the dialog is open, since the widget may be gone once run() returns.
    QString title;
    EXPECT_EQ(run([&](QWidget *w) {
                  title = w->windowTitle();
                  EXPECT_EQ(lineIn(w, "IzabranaRasa")->text(), QStringLiteral("HF"));
                  EXPECT_FALSE(w->findChild<QCheckBox *>(QStringLiteral("AUTOM"))->isChecked());
                  c.act(w);
              }),
              c.response);
    EXPECT_EQ(title, QStringLiteral("UNESI PERIOD ZA PREGLED"));
    EXPECT_EQ(state->period().from, c.from);
    EXPECT_EQ(state->period().to, c.to);
    EXPECT_EQ(state->period().breed, QString::fromLatin1(c.breed));
    // A refusal is recognised by the field's prompt in a message. Cases that expect none are
    // checked too, so an unwanted refusal of the start date fails them.
    const bool refused = messageTexts().filter(QStringLiteral("OD DATUMA")).size() > 0;
    EXPECT_EQ(refused, c.refusalShown) << messageTexts().join(u'|').toStdString();
}

// The fixture's clock stands on 17.12.2026: the period starts as 1.1.2026 to 17.12.2026.
INSTANTIATE_TEST_SUITE_P(Cases, SetSPCases, testing::Values(
    SetSPCase{"StartAfterEndIsTakenAsTyped",
              [](QWidget *w) {
                  // The start lies a month after the end, and both must come back unswapped. The
                  // breed is not touched, so OK stores the HF on offer.
                  dateIn(w, "ODDATUMA")->setDay(serviceDay(2026, 9, 1));
                  dateIn(w, "DODATUMA")->setDay(serviceDay(2026, 8, 1));
                  press(w, "ok");
              },
              ui::ResponseCode::Completed, serviceDay(2026, 9, 1), serviceDay(2026, 8, 1), "HF", false},
    SetSPCase{"BreedIsTakenAsTyped",
              [](QWidget *w) {
                  lineIn(w, "IzabranaRasa")->setText(QStringLiteral("XYZ"));
                  press(w, "ok");
              },
              ui::ResponseCode::Completed, serviceDay(2026, 1, 1), serviceDay(2026, 12, 17), "XYZ", false},
    SetSPCase{"DateThatDoesNotReadIsRefusedAndNothingStored",
              [](QWidget *w) {
                  dateIn(w, "ODDATUMA")->setText(QStringLiteral("45/13/26"));
                  // A valid end date goes in beside the unreadable start: if OK stored field by
                  // field, the period would end on 30.6.2026 instead of 17.12.2026.
                  dateIn(w, "DODATUMA")->setDay(serviceDay(2026, 6, 30));
                  press(w, "ok");
                  EXPECT_TRUE(w->isVisible()) << "the dialog stays open on the date";
                  press(w, "cancel");
              },
              ui::ResponseCode::Cancelled, serviceDay(2026, 1, 1), serviceDay(2026, 12, 17), "", true}),
    [](const testing::TestParamInfo<SetSPCase> &info) { return std::string(info.param.name); });

// The office chosen stays in the session's buffer, where the lists and prints
// read its name; choosing none after an office leaves none there.
TEST_F(ServicePeriodDialog, LeavesTheChosenOfficeInTheBuffer)
{
    data::ConnectionSettings settings = data::ConnectionSettings::fromServerEntry(QStringLiteral("local"));
    settings.dataFolder = scratch.path();
    settings.setOrganisation(1);
    auto session = std::make_shared<data::Session>(krave::dictionary(), settings);
    data::TableAccess &offices = session->access<krave::Sluzbe>();
    ASSERT_TRUE(offices.open());
    // Clearing comes before the assignments, as it would wipe them afterwards; insert() then
    // writes the row from this same buffer.
    offices.clearBuffer();
    session->record<krave::Sluzbe>().SH_SLUZBE = 5;
    session->record<krave::Sluzbe>().NAZIV1 = QStringLiteral("PSS Čačak");
    ASSERT_TRUE(offices.insert());
    offices.close();

    QString shown;
    EXPECT_EQ(run([&](QWidget *w) {
                  lineIn(w, "SH_SLUZBE")->setText(QStringLiteral("5"));
                  // setText() does not emit editingFinished, so it is emitted by hand to have
                  // office 5 looked up before the label is read.
                  emit lineIn(w, "SH_SLUZBE")->editingFinished();
                  shown = w->findChild<QLabel *>(QStringLiteral("SLU_NAZIV1"))->text();
                  press(w, "ok");
              },
              session),
              ui::ResponseCode::Completed);
    EXPECT_EQ(shown, QStringLiteral("PSS Čačak"));
    EXPECT_EQ(state->period().regionalOffice, QStringLiteral("5"));
    EXPECT_EQ(session->record<krave::Sluzbe>().NAZIV1.trimmed(), QStringLiteral("PSS Čačak"));

    closeWindows();
    EXPECT_EQ(run([&](QWidget *w) {
                  // The period holds the office as "5", but the reopened dialog shows it as "05".
                  EXPECT_EQ(lineIn(w, "SH_SLUZBE")->text(), QStringLiteral("05"));
                  lineIn(w, "SH_SLUZBE")->setText(QStringLiteral("0"));
                  press(w, "ok");
              },
              session),
              ui::ResponseCode::Completed);
    EXPECT_EQ(state->period().regionalOffice, QString());
    // Typing 0 means no office: the period gets an empty text, and number and name are both
    // blanked in the buffer. A name left over from the first run would otherwise still reach the
    // headers.
    EXPECT_EQ(session->record<krave::Sluzbe>().SH_SLUZBE, 0);
    EXPECT_EQ(session->record<krave::Sluzbe>().NAZIV1, QString());
}

} // namespace
