// The show windows and the orders' print over the small flock: its shows,
// orders and commission record lines in the windows' layout (SW2.dict), the
// lines keyed on the sheep's ACS and joined to the flock's register Ovce, a
// young ewe's line marked by its own column. The show list, the commission
// record and the print read their rows from the flock's tables.

#include "common/shows/commissionrecordlist.h"
#include "common/shows/showprints.h"
#include "enginetest.h"
#include "reportgolden.h"
#include "windowdriver.h"
#include "smallherd_dict/dictionary.h"
#include "smallherd_dict/tables/Ovce.h"
#include "smallherd_dict/tables/SW2_MESTA.h"
#include "smallherd_dict/tables/SW2_SLUZBE.h"
#include "smallherd_dict/tables/SW2_SMOTRAN.h"
#include "smallherd_dict/tables/SW2_SMOTRAO.h"
#include "smallherd_dict/tables/SW2_SMOTRAS.h"
#include "smallherd_dict/tables/SW2_VLASNICI.h"

#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/inimanager.h"

#include <QtWidgets/QLabel>

namespace {

using namespace smallherd;
using namespace Qt::StringLiterals;
namespace sh = common::shows;
using sh::column;

// The table set that the window and print templates are built over: they reach the flock's tables
// through these aliases and its own behaviour through the static functions, so the member names
// have to match what those templates use.
struct FlockShows
{
    using SMOTRAO = SW2_SMOTRAO;
    using SMOTRAN = SW2_SMOTRAN;
    using SMOTRAS = SW2_SMOTRAS;
    using VLASNICI = SW2_VLASNICI;
    using MESTA = SW2_MESTA;
    using Sluzbe = SW2_SLUZBE;
    using Animal = Ovce;

    // What the windows run: the orders' line count and the lines joined to the sheep.
    static sh::ShowProfile profile()
    {
        // A part of the roles is enough here: the order's line count, the key columns of the
        // lines, the young mark, the class and the link to the sheep. Numbering roles such as the
        // serial number are not filled.
        sh::ShowProfile p;
        using N = SW2_SMOTRAN::F;
        p.orders = {QString::fromLatin1(SW2_SMOTRAN::def().label), column(N::GODINA), column(N::OZNAKA),
                    column(N::SH_VLASNIKA), column(N::UKGRLA)};
        using S = SW2_SMOTRAS::F;
        p.lines.table = QString::fromLatin1(SW2_SMOTRAS::def().label);
        p.lines.year = column(S::GODINA);
        p.lines.mark = column(S::OZNAKA);
        p.lines.owner = column(S::SH_VLASNIKA);
        p.lines.identifier = column(S::ACS);
        p.lines.young = column(S::JAGNJICA);
        p.lines.klass = column(S::KLASA);
        p.animals.table = QString::fromLatin1(Ovce::def().label);
        p.animals.identifier = column(Ovce::F::ACS);
        return p;
    }
    // Does nothing, as do number and printWorkingRecord; the tests below do not call on these
    // actions.
    static void printOrders(data::Session &, QWidget *) {}
    static void number(ui::ListWindow &, int) {}
    // Columns come from three tables: the line itself, the sheep joined to it and the owner. The
    // second one, HB, is read from the register and not from the line, so it depends on the join
    // finding the sheep.
    static void lineColumns(ui::ListOf<SMOTRAS> &d, ui::ViewTable<Ovce> sheep, ui::ViewTable<VLASNICI> owner)
    {
        d.column(u"ACS"_s, SMOTRAS::F::ACS, u"@s20"_s);
        d.column(sheep, u"HB"_s, Ovce::F::HB, u"@s12"_s);
        d.column(u"RASA"_s, SMOTRAS::F::RASA, u"@s10"_s);
        d.column(owner, u"VLASNIK"_s, VLASNICI::F::IME, u"@s25"_s);
    }
    static void printWorkingRecord(data::Session &, const QString &, QWidget *) {}
};

class SmallFlockShowWindows : public datatest::DatabaseTest
{
protected:
    SmallFlockShowWindows() : DatabaseTest(smallherd::dictionary()) {}
    const qint32 visit = core::dayNumber(2025, 5, 15);

    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        datatest::insertRow<SW2_SLUZBE>(*session, [](SW2_SLUZBE &s) {
            s.SH_SLUZBE = 3;
            s.NAZIV1 = u"Služba Sjenica"_s;
        });
        datatest::insertRow<SW2_MESTA>(*session, [](SW2_MESTA &m) {
            m.SH_MESTA = u"P1"_s;
            m.NAZIV = u"Sjenica"_s;
            m.SH_SLUZBE = 3;
        });
        for (const auto &[code, name] : {std::pair{"001", "Ilić Jovan"}, {"002", "Rakić Ana"}})
            datatest::insertRow<SW2_VLASNICI>(*session, [&](SW2_VLASNICI &v) {
                v.SH_VLASNIKA = QString::fromLatin1(code);
                v.IME = QString::fromUtf8(name);
                v.SH_MESTA = u"P1"_s;
                v.ADRESA = u"Brdo 1"_s;
                v.TELEFON1 = u"020 111"_s;
            });
        // The 2024 show is locked and has no orders, yet the show list counts it.
        for (const auto &[year, text, locked] : {std::tuple{2025, "Smotra ovaca", 0}, {2024, "Prošla smotra", 1}})
            datatest::insertRow<SW2_SMOTRAO>(*session, [&](SW2_SMOTRAO &o) {
                o.GODINA = qint16(year);
                o.OZNAKA = 0;
                o.OPIS = QString::fromUtf8(text);
                o.ZAKLJUCANA = quint8(locked);
            });
        // Both orders start with 2, which neither owner's lines match: 001 has three and 002 one.
        // So a changed figure shows that the record stored its count, and an unchanged one that it
        // left the other order alone.
        for (const char *owner : {"001", "002"})
            datatest::insertRow<SW2_SMOTRAN>(*session, [&](SW2_SMOTRAN &n) {
                n.GODINA = 2025;
                n.OZNAKA = 0;
                n.SH_VLASNIKA = QString::fromLatin1(owner);
                n.DATUM = visit;
                n.UKGRLA = 2;
            });
        const struct { const char *acs, *owner, *breed; int young; } lines[] = {
            {"RS100", "001", "PRAMENKA", 0}, {"RS101", "001", "PRAMENKA", 1}, {"RS102", "001", "VIRTEMBERG", 0},
            {"RS200", "002", "PRAMENKA", 0}};
        // Line and sheep share the ACS on which they are joined. The herd-book number is made from
        // it, RS100 giving RS100-HB, so a wrong join can be seen in the value.
        for (const auto &l : lines) {
            datatest::insertRow<SW2_SMOTRAS>(*session, [&](SW2_SMOTRAS &s) {
                s.GODINA = 2025;
                s.OZNAKA = 0;
                s.SH_VLASNIKA = QString::fromLatin1(l.owner);
                s.ACS = QString::fromLatin1(l.acs);
                s.RASA = QString::fromLatin1(l.breed);
                s.JAGNJICA = quint8(l.young);
                s.DATUMSMOTRE = visit;
            });
            datatest::insertRow<Ovce>(*session, [&](Ovce &o) {
                o.ACS = QString::fromLatin1(l.acs);
                o.SH_VLASNIKA = QString::fromLatin1(l.owner);
                o.HB = QString::fromLatin1(l.acs) + u"-HB"_s;
            });
        }
    }

    // Opens `procedure` on a session of its own with the show, the order of
    // owner 001 and the service in its buffers, and acts on its list.
    void open(const QString &procedure, const std::function<void(ui::ListWindow &)> &act)
    {
        ui::ErrorManager errors;
        ui::AppState state;
        ui::IniManager ini(folder.filePath(u"Ovce.INI"_s));
        // The call takes a shared session, so the new one is moved out of its unique pointer;
        // release leaves it with a single owner.
        std::shared_ptr<data::Session> shared(newSession().release());
        ASSERT_TRUE(shared->connect());
        // Must come before the call: the commission record runs on the caller's session and finds
        // its order in that session's buffers.
        selectOrder(*shared);
        ui::ProcedureRegistry registry;
        sh::registerShowWindows<FlockShows>(registry);
        registry.add(u"ObradaZapisnika"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                     &ui::ListWindow::run<sh::CommissionRecordList<FlockShows>>);
        ui::ProcedureCall caller;
        caller.name = u"Test"_s;
        caller.session = shared;
        // The callback is run on the window that the call opens, so what a test wants to see has
        // to be read inside it.
        uitest::callAndAct<ui::ListWindow>(procedure, act, [&] {
            return registry.call(procedure, ui::RequestCode::None, caller, nullptr);
        });
    }

    static void selectOrder(data::Session &s)
    {
        // The key fields are set first, then the fetch fills the rest of the record from the row
        // found. The other three records follow the same steps; the order's key also takes the
        // owner.
        SW2_SMOTRAO &show = s.record<SW2_SMOTRAO>();
        show.GODINA = 2025;
        show.OZNAKA = 0;
        ASSERT_TRUE(s.access<SW2_SMOTRAO>().open() && s.access<SW2_SMOTRAO>().fetch(SW2_SMOTRAO::Key::PO_OZNACI));
        SW2_SMOTRAN &order = s.record<SW2_SMOTRAN>();
        order.GODINA = 2025;
        order.OZNAKA = 0;
        order.SH_VLASNIKA = u"001"_s;
        ASSERT_TRUE(s.access<SW2_SMOTRAN>().open() && s.access<SW2_SMOTRAN>().fetch(SW2_SMOTRAN::Key::PO_OZNACI));
        SW2_VLASNICI &owner = s.record<SW2_VLASNICI>();
        owner.SH_VLASNIKA = u"001"_s;
        ASSERT_TRUE(s.access<SW2_VLASNICI>().open() && s.access<SW2_VLASNICI>().fetch(SW2_VLASNICI::Key::Po_ShVlasnika));
        SW2_SLUZBE &office = s.record<SW2_SLUZBE>();
        office.SH_SLUZBE = 3;
        ASSERT_TRUE(s.access<SW2_SLUZBE>().open() && s.access<SW2_SLUZBE>().fetch(SW2_SLUZBE::Key::Po_ShSluzbe));
    }
};

// Runs each test once per engine in HB_ENGINES.
INSTANTIATE_TEST_SUITE_P(Engines, SmallFlockShowWindows, HB_ENGINES);

// The show list shows the flock's shows; the commission record lists the
// order's lines with the sheep's herd-book numbers and counts the young ewe
// apart, and stores the number of lines in the order as it closes.
TEST_P(SmallFlockShowWindows, TheShowListAndTheCommissionRecordReadTheFlocksTables)
{
    // -1 is no row count, so a callback that never ran fails the check.
    int shows = -1;
    open(u"BrowseSmotreOznake"_s, [&](ui::ListWindow &list) { shows = list.list()->rowCount(); });
    EXPECT_EQ(shows, 2);

    int lines = -1;
    QString totals, herdBook;
    open(u"ObradaZapisnika"_s, [&](ui::ListWindow &list) {
        lines = list.list()->rowCount();
        // Found by object name; without such a label totals stays empty and the comparison below
        // fails.
        if (const auto *label = list.widget()->findChild<QLabel *>(u"totals"_s))
            totals = label->text();
        // The current row on opening is the first line, RS100. The 1 selects the joined sheep,
        // whose HB is not among the columns taken from the line.
        if (const ui::ListRow *row = list.list()->current())
            herdBook = list.list()->view().value(row->values(), 1, Ovce::F::HB).toString().trimmed();
    });
    EXPECT_EQ(lines, 3);
    EXPECT_EQ(totals, sh::windowparts::lineTotals(2, 1, 3));
    EXPECT_EQ(herdBook, u"RS100-HB"_s);
    // Read after the window has closed, as the count is stored then: 001 goes from 2 to 3 and 002
    // keeps its 2.
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, UKGRLA FROM {SW2_SMOTRAN} ORDER BY SH_VLASNIKA"_s),
              (QStringList{u"001|3"_s, u"002|2"_s}));
}

// The orders' print lists the show's orders of the service's places with the
// owner's name, address and place from the flock's tables.
TEST_P(SmallFlockShowWindows, TheOrdersPrintListsTheFlocksOrders)
{
    // A date or time in the print would otherwise differ from run to run and from the stored text.
    // The clock is declared before the override that refers to it, so it outlives it.
    core::FixedClock clock{QDateTime(QDate(2025, 10, 5), QTime(14, 30, 5))};
    core::ClockOverride fixed{clock};
    ui::AppState state;
    // The print takes its show and office from the session's buffers, which must be filled before
    // it runs.
    selectOrder(*session);
    const std::unique_ptr<report::ViewReport> print = sh::showOrdersReport<FlockShows>(*session, u"Ovčari"_s);
    report::TextRenderer text;
    report::ReportRequest request;
    ASSERT_EQ(print->runTo(text, request), report::ReportOutcome::Completed)
        << print->controller().errorString().toStdString();
    // The whole text is compared, so a change in the layout or in the fixture's rows can call for
    // a new stored file.
    report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/flock_show_orders.txt"));
}

} // namespace
