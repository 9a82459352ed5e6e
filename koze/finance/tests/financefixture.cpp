#include "financefixture.h"

#include "koze/finance/procedures.h"

#include "koze_dict/tables/FAKTURE.h"
#include "koze_dict/tables/FNALOG.h"
#include "koze_dict/tables/FPROMENE.h"
#include "koze_dict/tables/MESTA.h"
#include "koze_dict/tables/NUPLAT.h"
#include "koze_dict/tables/Ovce.h"
#include "koze_dict/tables/PISMA.h"
#include "koze_dict/tables/STAVKEF.h"
#include "koze_dict/tables/STUPLAT.h"
#include "koze_dict/tables/Usluge.h"
#include "koze_dict/tables/VLASNICI.h"

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"

#include <QtWidgets/QApplication>

using namespace Qt::StringLiterals;

namespace kozetest {

void FinanceTest::SetUp()
{
    EngineTest::SetUp();
    // A skip or fatal failure in the base only ends the base's own SetUp, so it has to be checked
    // for here.
    if (IsSkipped() || HasFatalFailure())
        return;
    windows = newSession();
    ASSERT_TRUE(windows->connect());
    // Today is 1 June 2024, 10:00, in every run. The override refers to this clock, which must
    // therefore outlive it.
    clock = std::make_unique<core::FixedClock>(QDateTime(QDate(2024, 6, 1), QTime(10, 0)));
    clockGuard = std::make_unique<core::ClockOverride>(*clock);
    errors = std::make_unique<ui::ErrorManager>();
    state = std::make_unique<ui::AppState>();
    state->setProgramName(u"Koze"_s);
    ini = std::make_unique<ui::IniManager>(folder.filePath(u"Koze.INI"_s));
    messages = std::make_unique<ui::MessageRecorder>(1);
    // A scratch registry, filled just to learn which names the finance code registers.
    ui::ProcedureRegistry mine;
    koze::registerFinanceProcedures(mine);
    m_names = mine.names();
    m_names << u"OdDoDatuma"_s << u"BrowseVLASNICI"_s << u"SelectMESTA"_s;
    ui::ProcedureRegistry &program = ui::ProcedureRegistry::program();
    for (const QString &n : m_names)
        program.remove(n);
    koze::registerFinanceProcedures(program);
    // The places' picker stands in below.
    program.remove(u"SelectMESTA"_s);
    // The name and answer are captured by value because the registered handler outlives this
    // call's reference parameters. It also holds the fixture's address, so TearDown must remove
    // it.
    const auto standIn = [this](const QString &name, const std::function<ui::ResponseCode()> &answer) {
        ui::ProcedureRegistry::program().add(name, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                                             [this, name, answer](const ui::ProcedureCall &) {
                                                 called << name;
                                                 return answer();
                                             });
    };
    // The answer is read when the window is called, so a test can still change it after SetUp.
    standIn(u"OdDoDatuma"_s, [this] { return periodAnswer; });
    standIn(u"BrowseVLASNICI"_s, [this] { return ownerPickerAnswer; });
    // Picks a place as a user would: code 11000, Beograd below, is left in the record of the
    // windows' session, not of the test's.
    standIn(u"SelectMESTA"_s, [this] {
        windows->record<koze::MESTA>().SH_MESTA = u"11000"_s;
        return ui::ResponseCode::Completed;
    });
    for (const data::TableDef *t : {&koze::FAKTURE::def(), &koze::STAVKEF::def(), &koze::FPROMENE::def(), &koze::FNALOG::def(),
                                    &koze::Usluge::def(), &koze::VLASNICI::def(), &koze::MESTA::def(), &koze::PISMA::def(),
                                    &koze::NUPLAT::def(), &koze::STUPLAT::def(), &koze::Ovce::def()})
        ASSERT_TRUE(session->access(*t).open().ok()) << t->label;
    exec(u"INSERT INTO {MESTA} (SH_MESTA, NAZIV, PTT) VALUES ('21000', 'Novi Sad', '21000'), ('11000', 'Beograd', '11000')"_s);
    // The owners differ in their identifiers: 0017 has a holding number and a contract but no tax
    // number, 0018 a tax number but neither of the others.
    exec(u"INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SH_MESTA, ADRESA, JMBG, BPG, PIB, BROJUGOVORA, NEAKTIVAN) VALUES "
         u"('0017', 'Petrović Petar', '21000', 'Glavna 1', '0101970800012', '123456789012', '', 'U-12', 0), "
         u"('0018', 'Jovanović Jovan', '11000', 'Knez Mihailova 2', '12345678', '', '101234567', '', 0)"_s);
    exec(u"INSERT INTO {Usluge} (ARTIKAL, NAZIV, JM, CENA, STOPA) VALUES ('A1', 'Kontrola', 'kom', 120, 20)"_s);
}

void FinanceTest::TearDown()
{
    for (const QString &n : m_names)
        ui::ProcedureRegistry::program().remove(n);
    // Pending window events are handled while the recorder, settings and state still exist.
    QApplication::processEvents();
    messages.reset();
    ini.reset();
    state.reset();
    errors.reset();
    clockGuard.reset();
    windows.reset();
    EngineTest::TearDown();
}

QStringList FinanceTest::messageTexts() const
{
    QStringList out;
    for (const ui::MessageRequest &m : messages->messages())
        out << m.text;
    return out;
}

// Starts from the current period, so whatever else it holds stays as it was; both bounds are day
// numbers.
void FinanceTest::setPeriod(qint32 from, qint32 to)
{
    ui::Period period = state->period();
    period.from = from;
    period.to = to;
    state->setPeriod(period);
}

} // namespace kozetest
