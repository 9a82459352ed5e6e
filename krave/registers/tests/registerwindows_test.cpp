// The register windows as a caller and a user meet them: a run called by its
// name works with the values its caller hands over, and the window that asks
// for them offers them at its next opening; a new program state offers none;
// the closing dialog is titled with the program's register.

#include "kravetestsupport.h"
#include "krave/frame/tests/kravewindowtest.h"
#include "windowdriver.h"

#include "common/calvingregister/registerwindows.h"
#include "krave/registers/registerprocedures.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/Sluzbe.h"
#include "platform/core/daynumber.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QLineEdit>

namespace {

using namespace krave;

class RegisterWindowsTest : public kravetest::WindowTest
{
protected:
    void prepare() override
    {
        kravetest::Herd herd(*session);
        herd.office(3, QStringLiteral("RC Čačak"), [](Sluzbe &s) { s.MESTO = QStringLiteral("Čačak"); })
            .place(QStringLiteral("32000"), QStringLiteral("Čačak"), [](MESTA &m) { m.SH_SLUZBE = 3; })
            .owner(QStringLiteral("0001"), QStringLiteral("Ana"), QStringLiteral("32000"))
            .animal(QStringLiteral("RS01"), QStringLiteral("0001"), [](GRLA &g) { g.RASA = QStringLiteral("HF"); });
        int day = 1;
        for (const char *tattoo : {"00499", "00500", "00731"})
            herd.calving(QStringLiteral("RS01"), core::dayNumber(2024, 5, day++), 1, [&](Promene &p) {
                p.RECID = QStringLiteral("E%1").arg(day);
                p.SH_VLASNIKA = QStringLiteral("0001");
                p.RASA = QStringLiteral("HF");
                p.TBRT = QString::fromLatin1(tattoo);
                p.PREKNJIGA = QStringLiteral("H03");
            });
        ui::Period period = state->period();
        period.from = core::dayNumber(2024, 5, 1);
        period.to = core::dayNumber(2024, 5, 31);
        state->setPeriod(period);
        own(&registerRegisterProcedures);
    }

    QString firstTattooOffered()
    {
        QString shown = QStringLiteral("(not opened)");
        open<ui::WindowController>(QStringLiteral("ObrisiTetovireIzRegistra"), [&](ui::WindowController &w) {
            auto *first = w.widget()->findChild<QLineEdit *>(QStringLiteral("first"));
            shown = first ? first->text() : QStringLiteral("(no field)");
            w.finish(ui::ResponseCode::Cancelled);
        });
        return shown;
    }
};

TEST_P(RegisterWindowsTest, ARunCalledByNameTakesTheHandedValuesWhichTheWindowOffersNext)
{
    EXPECT_EQ(firstTattooOffered(), QStringLiteral("1"));   // nothing kept yet
    common::RegisterWindowValues values;
    values.firstTattoo = 500;
    ui::ProcedureCall caller;
    caller.name = QStringLiteral("Test");
    caller.session = windows;
    EXPECT_EQ(ui::ProcedureRegistry::program().call(QStringLiteral("BrisanjeTetovira"), ui::RequestCode::None, caller,
                                                    nullptr, {.value = values}),
              ui::ResponseCode::Completed);
    EXPECT_EQ(rows(QStringLiteral("SELECT RECID, TBRT FROM {Promene} ORDER BY RECID")),
              (QStringList{"E2|00499", "E3|", "E4|"}));
    EXPECT_EQ(firstTattooOffered(), QStringLiteral("500"));

    // The next start (a new state) keeps nothing of this one's input.
    state = std::make_unique<ui::AppState>();
    EXPECT_EQ(firstTattooOffered(), QStringLiteral("1"));
}

// The closing dialog's title is the program's word for its register, which
// the register windows' engine takes from the program.
TEST_P(RegisterWindowsTest, TheClosingDialogNamesTheCalvingRegister)
{
    QString title = QStringLiteral("(not opened)");
    open<ui::WindowController>(QStringLiteral("ZakljuciRegistar"), [&](ui::WindowController &w) {
        title = w.widget()->windowTitle();
        w.finish(ui::ResponseCode::Cancelled);
    });
    EXPECT_EQ(title, QStringLiteral("ZAKLJUČI REGISTAR TELJENJA"));
}

INSTANTIATE_TEST_SUITE_P(Engines, RegisterWindowsTest, KRAVE_ENGINES);

} // namespace
