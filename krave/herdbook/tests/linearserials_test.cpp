// The show numbering: per breed group from its first number, in the order of
// place, owner and identifier, by the cow's own place and the period's bounds;
// a group the database refuses keeps its numbers and is told, the others numbered.

#include "kravetestsupport.h"

#include "krave/codelists/kravecodelistvalues.h"
#include "krave/herdbook/herdbookprocedures.h"
#include "krave/herdbook/linearserials.h"
#include "krave/herdbook/registrationoptions.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "platform/core/daynumber.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "programprocedures.h"

#include <QtCore/QEvent>
#include <QtWidgets/QApplication>

using namespace Qt::StringLiterals;

namespace {

class LinearSerialsTest : public kravetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        kravetest::Herd herd(*session);
        herd.place(u"00010"_s, u"Prvo"_s, [](krave::MESTA &m) { m.SH_SLUZBE = 4; })
            .place(u"00020"_s, u"Drugo"_s, [](krave::MESTA &m) { m.SH_SLUZBE = 4; })
            .place(u"00030"_s, u"Tuđe"_s, [](krave::MESTA &m) { m.SH_SLUZBE = 5; });
        const struct { const char *id, *breed, *place, *owner; qint32 evaluated; } cows[] = {
            {"C3", "HF", "00020", "0001", from},
            {"C2", "HF", "00010", "0007", to},
            {"C1", "HF", "00010", "0005", from + 3},
            {"C4", "HF", "00030", "0005", from + 3},    // kept in another organisation's place
            {"C5", "HF", "00010", "0005", to + 1},      // evaluated a day late
            {"C6", "RHF", "00010", "0005", from + 3},   // no group
            {"C7", "SIM", "00010", "0005", from + 3},
            {"C8", "BS", "00020", "0005", from + 3},
        };
        for (const auto &c : cows)
            herd.animal(QString::fromLatin1(c.id), QString::fromLatin1(c.owner), [&](krave::GRLA &g) {
                g.RASA = QString::fromLatin1(c.breed);
                g.SH_MESTA = QString::fromLatin1(c.place);
                g.DATUMLO = c.evaluated;
                g.DATUMUNOSA = 9;
            });
    }
    const qint32 from = core::dayNumber(2025, 5, 1);
    const qint32 to = core::dayNumber(2025, 5, 31);
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, LinearSerialsTest, KRAVE_ENGINES);

TEST_P(LinearSerialsTest, GroupsAreNumberedFromTheirFirstNumbers)
{
    const krave::herdbook::ShowNumbering numbering{4, from, to, 1, 101, 1};
    for (int run = 0; run < 2; ++run) {   // a second run gives the same numbers
        EXPECT_TRUE(krave::herdbook::numberShow(*session, numbering).isEmpty());
        EXPECT_EQ(rows(u"SELECT IDG, DATUMUNOSA FROM {GRLA} ORDER BY IDG"_s),
                  (QStringList{u"C1|101"_s, u"C2|102"_s, u"C3|103"_s, u"C4|9"_s, u"C5|9"_s, u"C6|9"_s, u"C7|1"_s,
                               u"C8|1"_s}));
    }
}

// The run as the dialog starts it: under its own progress window, numbering every group.
TEST_P(LinearSerialsTest, TheRunNumbersUnderItsProgressWindow)
{
    struct Shown : QObject
    {
        QStringList titles;
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (e->type() == QEvent::Show)
                if (auto *w = dynamic_cast<ui::ProcessWindow *>(o))
                    titles << w->windowTitle();
            return false;
        }
    } shown;
    qApp->installEventFilter(&shown);
    krave::herdbook::numberShowShowingProgress(*session, {4, from, to, 1, 101, 1}, nullptr);
    qApp->removeEventFilter(&shown);
    EXPECT_EQ(shown.titles, QStringList{u"UPIS REDNIH BROJEVA SA POSLEDNJE LINEARNE SMOTRE..."_s});
    EXPECT_EQ(rows(u"SELECT IDG, DATUMUNOSA FROM {GRLA} WHERE DATUMUNOSA <> 9 ORDER BY IDG"_s),
              (QStringList{u"C1|101"_s, u"C2|102"_s, u"C3|103"_s, u"C7|1"_s, u"C8|1"_s}));
}

// The HF cows refuse their numbers: the HF group keeps its earlier numbers and
// the user is told which group and what to do, then the code, the group's mark
// and the driver's text; SIM and BS are numbered all the same.
TEST_P(LinearSerialsTest, AGroupTheDatabaseRefusesKeepsItsNumbersAndIsTold)
{
    refuseStatements(u"GRLA"_s, u"UPDATE"_s, u"NEW.RASA = 'HF'"_s, u"forced"_s);
    ui::MessageRecorder messages;
    krave::herdbook::numberShowShowingProgress(*session, {4, from, to, 1, 101, 1}, nullptr);
    ASSERT_EQ(messages.messages().size(), 1);
    const QStringList told = messages.messages()[0].text.split(u'\n');
    ASSERT_GE(told.size(), 2) << messages.messages()[0].text.toStdString();
    EXPECT_EQ(told.at(0), u"Redni brojevi grupe HF nisu upisani, njena grla su zadržala ranije brojeve. Proverite vezu "
                          "sa bazom i pokrenite upis ponovo."_s);
    EXPECT_TRUE(told.at(1).front().isDigit() && told.at(1).contains(u"#H "_s) && told.at(1).contains(u"forced"_s))
        << told.at(1).toStdString();
    EXPECT_EQ(rows(u"SELECT IDG, DATUMUNOSA FROM {GRLA} WHERE DATUMUNOSA <> 9 ORDER BY IDG"_s),
              (QStringList{u"C7|1"_s, u"C8|1"_s}));
}

// The numbering started by name takes a first number of 0 as 1 and keeps the
// 1, so that the dialog shows it the next time it opens.
TEST_P(LinearSerialsTest, TheRunKeepsAFirstNumberOfZeroAsOne)
{
    const uitest::ProgramProcedures procedures(&krave::registerHerdBookProcedures);
    krave::herdbook::RegistrationOptions &o = krave::herdbook::registrationOptions();
    krave::CodeListValues &v = krave::codeListValues();
    o.office = 4;
    o.firstSerialBS = 0;
    v.firstSerialHF = 0;
    v.firstSerialSIM = 0;
    ui::Period p = ui::AppState::instance().period();
    p.from = from;
    p.to = to;
    ui::AppState::instance().setPeriod(p);
    ui::ProcedureCall caller;
    caller.name = u"Test"_s;
    caller.session = std::shared_ptr<data::Session>(session.get(), [](data::Session *) {});
    ui::MessageRecorder messages;
    EXPECT_EQ(ui::ProcedureRegistry::program().call(u"UpisRBSaLinearneSmotre"_s, ui::RequestCode::None, caller, nullptr),
              ui::ResponseCode::Completed);
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_EQ(rows(u"SELECT IDG, DATUMUNOSA FROM {GRLA} WHERE DATUMUNOSA <> 9 ORDER BY IDG"_s),
              (QStringList{u"C1|1"_s, u"C2|2"_s, u"C3|3"_s, u"C7|1"_s, u"C8|1"_s}));
    EXPECT_EQ(v.firstSerialHF, 1);
    EXPECT_EQ(v.firstSerialSIM, 1);
    EXPECT_EQ(o.firstSerialBS, 1);
}
