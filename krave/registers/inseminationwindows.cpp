// Every insemination of a period (SvaOsemen) and the inseminations added by
// rule to the cows that calved and have none since (DopisiOsemen).

#include "registerprocedures.h"

#include "kraveregisterdialog.h"
#include "reviewtables.h"

#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/VLASNICI.h"

#include "krave/reproduction/kravereproductionprints.h"
#include "common/frame/dateentry.h"
#include "families/cattle/reproductionreviews/addedinseminations.h"
#include "platform/core/clock.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace krave {

namespace {

namespace rv = common::reviews;
using J = data::View::Join;
using K = ui::ProcedureKind;
using S = ui::SessionUse;

// Builds the whole declaration of the list. The joins come first because columns and query fields
// refer to the joined tables; columns, orders, the period filter, the query and the actions
// follow. Being a function, it gives each opened window a declaration of its own.
ui::ListDeclaration allInseminations()
{
    using O = Osemen::F;
    ui::ListOf<Osemen> l;
    l.title = QStringLiteral("OSEMENJAVANJA");
    // No column shows the bull; the join is there for the query fields BIK:IME_BIKA and BIK:ID,
    // which need its table.
    const auto bull = l.join<BIKOVI>(J::LeftOuter, {{O::BIK_OS, BIKOVI::F::HB}});
    const auto cow = l.join<GRLA>(J::LeftOuter, {{O::IDG, GRLA::F::IDG}});
    // From here each join hangs on the one before it: cow, owner, place, service. All of them are
    // left outer, so an insemination whose cow or owner is not found still appears, with those
    // fields empty.
    const auto owner = l.join<VLASNICI>(cow, J::LeftOuter, {{GRLA::F::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
    const auto place = l.join<MESTA>(owner, J::LeftOuter, {{VLASNICI::F::SH_MESTA, MESTA::F::SH_MESTA}});
    l.join<Sluzbe>(place, J::LeftOuter, {{MESTA::F::SH_SLUZBE, Sluzbe::F::SH_SLUZBE}});
    Q_UNUSED(bull);
    l.storeSortOrder = true;
    l.column(QStringLiteral("IDG"), O::IDG, QStringLiteral("@s13"));
    l.column(cow, QStringLiteral("IME GRLA"), GRLA::F::IME_GRLA, QStringLiteral("@s20"));
    l.column(QStringLiteral("BIK"), O::BIK_OS, QStringLiteral("@s20"));
    l.column(QStringLiteral("DATUM O"), O::DATUM_O, QStringLiteral("@d5"));
    l.column(QStringLiteral("DATUM K"), O::DATUM_K, QStringLiteral("@d5"));
    l.column(QStringLiteral("Nalaz"), O::NALAZ, QStringLiteral("@s20"));
    l.column(owner, QStringLiteral("VLASNIK"), VLASNICI::F::IME, QStringLiteral("@s25"));
    for (ui::ListColumn &c : l.columns)
        c.editable = false;
    l.order(QStringLiteral("&1) ID"), Osemen::Key::Po_IDG);
    l.order(QStringLiteral("&2) Datum"), Osemen::Key::Po_DATUMU);
    // The bounds are functions, so the period is read when they are called and not when the list
    // is declared; the filter refers to them by these names.
    l.value(QStringLiteral("OdDatuma"), [] { return QVariant(ui::AppState::instance().period().from); });
    l.value(QStringLiteral("DoDatuma"), [] { return QVariant(ui::AppState::instance().period().to); });
    // Both ends count: a period from 1 to 31 March lists the inseminations of both days.
    l.filter = QStringLiteral("OSE:DATUM_O >= OdDatuma AND OSE:DATUM_O <= DoDatuma");
    const auto q = [](const char *title, const char *field, const char *picture) {
        return ui::QueryField{QString::fromUtf8(title), QString::fromUtf8(field), QString::fromUtf8(picture)};
    };
    // The prefixes name the tables, and BIK, GRL, VLA and MES come in through the joins above;
    // dropping a join would break its query fields.
    l.query(QStringLiteral("SvaOsemen"),
            {q("IDG", "UPPER(OSE:IDG)", "@s13"), q("BIK HB", "UPPER(OSE:BIK_OS)", "@s20"), q("BIK IME", "UPPER(BIK:IME_BIKA)", "@s30"),
             q("BIK ID", "UPPER(BIK:ID)", "@s20"), q("SIFRA VLASNIKA", "UPPER(GRL:Sh_Vlasnika)", "@s4"),
             q("IME VLASNIKA", "UPPER(VLA:Ime)", "@s25"), q("SIFRA MESTA", "UPPER(VLA:Sh_Mesta)", "@s5"),
             q("SIFRA SLUZBE", "UPPER(MES:Sh_Sluzbe)", "@n02"), q("NALAZ", "UPPER(OSE:Nalaz)", "@s20"),
             q("DATUM OSEM.", "UPPER(OSE:DATUM_O)", "@d5"), q("DATUM KONTR.", "UPPER(OSE:DATUM_K)", "@d5")});
    l.prepare(QStringLiteral("UnosPerioda"), nullptr);
    l.action({.name = QStringLiteral("print"), .text = QStringLiteral("&ISPIS"),
              .run = [](ui::ListWindow &list, const data::FilterExpression &query) {
                  // The print receives the list's query text, so it can be limited as the list
                  // was. The object stays alive until runReport returns, as its controller and
                  // request are handed over there.
                  auto print = reproduction::makePrint(*list.session(), reproduction::Print::AllInseminations,
                                                       {query.text(), QString()});
                  (void)reportui::runReport(print->controller(), print->request(), list.widget());
              }});
    l.action({.name = QStringLiteral("calvings"), .text = QStringLiteral("VIDI TELENJA"),
              .procedure = QStringLiteral("VidiTelenja"), .withCurrentRow = true});
    // The typed builder is moved into the plain declaration that the window takes; l must not be
    // used after this.
    ui::ListDeclaration d = std::move(l);
    return d;
}

// Asks for an office and an end date and then adds the inseminations. startup fills the entries
// from the current period; accept reads them back, stores them in the period, runs the process and
// shows its messages.
class DopisiOsemen : public registers::RegisterDialog
{
public:
    explicit DopisiOsemen(const ui::ProcedureCall &call) : RegisterDialog(call, QStringLiteral("DODAJ OSEMENJAVANJA")) {}

protected:
    int startup() override
    {
        const ui::Period p = ui::AppState::instance().period();
        addLine(new QLabel(QStringLiteral("Ako grlo nema osemanjavanja u periodu od 180 dana od poslednjeg telenja,"), page()));
        addLine(new QLabel(QStringLiteral("dopisaće joj se dva osemenjavanja. Prvo od 80-120 dana, a drugo od 135-180 dana"
                                          " sa istim bikom od poslednjeg telenja."),
                           page()));
        // Empty text, or text that is not a number, becomes 0 here, since toInt gives 0 on
        // failure; " 3 " becomes 3.
        m_office = numberEntry("office", p.regionalOffice.trimmed().toInt(), 2);
        addRow(QStringLiteral("Sifra regionalne odgajivacke organizacije:"),
               {m_office, new QLabel(QStringLiteral("Ako unesete 99 - važi za sve reg. organizacije"), page())});
        m_until = dateEntry("until", p.to);
        addRow(QStringLiteral("Do datuma"), {m_until});
        addButtons([this] { accept(); });
        finishLayout();
        return 0;
    }

private:
    void accept()
    {
        // An office or date that does not read would add inseminations to other cows.
        const std::optional<qint64> typedOffice =
            typedNumber(m_office, QStringLiteral("Sifra regionalne odgajivacke organizacije"));
        // The date is read only once the office has been read, so until is empty when either entry
        // fails and the one test below covers both.
        const std::optional<qint32> until = typedOffice ? typedDay(m_until, QStringLiteral("Do datuma")) : std::nullopt;
        if (!until)
            return;
        ui::AppState &state = ui::AppState::instance();
        ui::Period p = state.period();
        const int office = int(*typedOffice);
        p.regionalOffice = QString::number(office);
        p.to = *until;
        // Stored before the run, so the entered office and end date stay in the period whatever
        // the run's outcome. The other fields are kept, because p began as a copy of the current
        // period.
        state.setPeriod(p);
        // Declared outside the process because the run returns only a result, while the messages
        // below need the rest of the outcome.
        cattle::reviews::AddedInseminations out;
        const ui::ProcessDeclaration process{.procedure = QStringLiteral("DopisiOsemen"),
                                             .title = QStringLiteral("OBRADA U TOKU..."), .cancellable = false,
                                             .doneText = QString()};
        ui::runProcess(process, [&](ui::ProcessRun &run) {
            out = cattle::reviews::addInseminations(*session(), registers::reviewTables(), registers::inseminationRule(), p.to, office,
                                       core::Clock::current(),
                                       [&](int done, int total) {
                                           run.setRange(total);
                                           run.setProgress(done);
                                       });
            return out.result;
        }, page());
        if (out.result) {
            const QStringList told = cattle::reviews::addedMessages(out);
            // A good result can still carry an error in lost; then the first message gets the
            // exclamation icon too. Without that error, two messages show as Information and
            // Exclamation.
            const bool stopped = out.lost.isError();
            for (qsizetype i = 0; i < told.size(); ++i)
                ui::MessageBox::show(told.at(i), QString(),
                                     i == 0 && !stopped ? ui::MessageIcon::Information : ui::MessageIcon::Exclamation);
        }
        finish(ui::ResponseCode::Completed);
    }

    // Both entries are null until startup creates them; accept is reached only through the buttons
    // added there.
    QLineEdit *m_office = nullptr;
    common::DateEntry *m_until = nullptr;
};

} // namespace

namespace registers {

void registerInseminationProcedures(ui::ProcedureRegistry &r)
{
    r.add(QStringLiteral("SvaOsemen"), K::ListWindow, S::OwnSession,
          [](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, allInseminations()); });
    r.add(QStringLiteral("DopisiOsemen"), K::Form, S::OwnSession,
          [](const ui::ProcedureCall &call) { return (new DopisiOsemen(call))->execute(); });
}

} // namespace registers

} // namespace krave
