#include "ledgercard.h"

#include "kravefinance.h"

#include "common/finance/financeengine.h"
#include "common/finance/postingprints.h"

#include "krave_dict/tables/FNalog.h"
#include "krave_dict/tables/FPromene.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/VLASNICI.h"

#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/tablerelations.h"
#include "platform/data/view.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/reportui/reportrunner.h"

using namespace Qt::StringLiterals;

namespace krave {

namespace {

// The order of the lines typed on a card.
const QString kCardOrder = u"ZZ"_s;

// A typed line's identity: the day, the time of day in hundredths and a random part.
QString cardLineIdentity()
{
    core::Clock &clock = core::Clock::current();
    return QString::number(clock.today()).rightJustified(5, u'0')
           + QString::number(clock.now().time().msecsSinceStartOfDay() / 10).rightJustified(7, u'0')
           + QString::number(clock.random(1, 999)).rightJustified(3, u'0');
}

} // namespace

ui::ListDeclaration ledgerCardDeclaration(const QString &owner, qint32 from, qint32 to)
{
    ui::ListDeclaration d;
    d.table<FPromene>();
    d.title = u"FINANSIJSKA KARTICA"_s;
    d.form = u"UpdateFKartica"_s;
    d.order(u"&1) Vlasnik"_s, FPromene::Key::Po_Vlasniku);
    d.value(u"VLASNIK"_s, [owner] { return owner; });
    d.value(u"ODDATUMA"_s, [from] { return from; });
    d.value(u"DODATUMA"_s, [to] { return to; });
    d.filter = u"FPR:SH_VLASNIKA = VLASNIK AND (FPR:DATUM >= ODDATUMA AND FPR:DATUM <= DODATUMA)"_s;
    d.column(u"Datum"_s, FPromene::Field::DATUM, u"@d5"_s);
    d.column(u"Nalog"_s, FPromene::Field::NALOG, u"@s10"_s);
    d.column(u"Opis"_s, FPromene::Field::OPIS, u"@s30"_s);
    d.column(u"Duguje"_s, FPromene::Field::DUGUJE, u"@n-12.2b"_s);
    d.column(u"Potrazuje"_s, FPromene::Field::POTRAZUJE, u"@n-12.2b"_s);
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    d.total(u"Saldo:"_s, ui::ListTotal::Sum, u"FPR:DUGUJE - FPR:POTRAZUJE"_s, QString()).places = 2;
    d.total(u"Duguje:"_s, ui::ListTotal::Sum, u"FPR:DUGUJE"_s, QString()).places = 2;
    d.total(u"Potražuje:"_s, ui::ListTotal::Sum, u"FPR:POTRAZUJE"_s, QString()).places = 2;
    d.showTotals(u"@n-12.2"_s, QString(), false);
    d.action({.name = u"print"_s, .text = u"ISPIS"_s, .procedure = u"IspisFKarice"_s, .needsRows = false});
    return d;
}

void UpdateFKartica::declare()
{
    setTable<FPromene>(u"Form FPromene"_s);
    addTab(u"&1) General"_s);
    entry(u"Šifra vlasnika"_s, FPromene::Field::SH_VLASNIKA, u"@s4"_s)
        .lookup(ui::fieldOf(VLASNICI::F::SH_VLASNIKA), VLASNICI::Key::Po_ShVlasnika, QString())
        .show(ui::fieldOf(VLASNICI::F::IME), u"@s25"_s)
        .required();
    date(u"Datum"_s, FPromene::Field::DATUM, u"@d5"_s).required();
    entry(u"Opis"_s, FPromene::Field::OPIS, u"@s30"_s);
    entry(u"Duguje"_s, FPromene::Field::DUGUJE, u"@n-12.2b"_s);
    entry(u"Potrazuje"_s, FPromene::Field::POTRAZUJE, u"@n-12.2b"_s);
}

void UpdateFKartica::primeRecord()
{
    FPromene &line = record<FPromene>();
    line.NALOG = kCardOrder;
    line.SH_VLASNIKA = record<VLASNICI>().SH_VLASNIKA;
}

// A typed line and, the first time, the order "ZZ" it belongs to, saved together.
bool UpdateFKartica::save()
{
    if (formRequest() != ui::RequestCode::Insert)
        return FormWindow::save();
    FPromene &line = record<FPromene>();
    line.DUGUJE = common::money(line.DUGUJE).toDouble();
    line.POTRAZUJE = common::money(line.POTRAZUJE).toDouble();
    line.RECNO = cardLineIdentity();
    const data::Result r = data::Transaction::run(*session(), [&]() -> data::Result {
        data::Result found;
        const QVariant orders = data::scalar(*session(), u"SELECT COUNT(*) FROM {FNalog} WHERE NALOG = :n"_s,
                                             {{u"n"_s, kCardOrder}}, &found);
        if (!found)
            return found;
        if (orders.toInt() == 0) {
            data::Result made = data::exec(*session(), u"INSERT INTO {FNalog} (NALOG, DATUM, OPIS, ODBROJA, DOBROJA, PROKNJIZENO) "
                                                       u"VALUES (:n, :d, 'Direktno knjizenje', 0, 0, 0)"_s,
                                           {{u"n"_s, kCardOrder}, {u"d"_s, core::dayNumber(2009, 1, 1)}});
            if (!made)
                return made;
        }
        return relations().insert();
    });
    if (!r) {
        showError(r.error().message().title, r.error().message().text);
        return false;
    }
    return true;
}

bool printLedgerCard(data::Session &session, const QString &owner, qint32 from, qint32 to, report::PageSink &output)
{
    common::LedgerCardPrint card(session, financeProfile(), financeOrganisation(), owner, from, to);
    return card.print().runTo(output) == report::ReportOutcome::Completed;
}

ui::ResponseCode ispisFKarice(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    const ui::Period period = ui::AppState::instance().period();
    common::LedgerCardPrint card(*call.session, financeProfile(), financeOrganisation(),
                                 call.session->record<VLASNICI>().SH_VLASNIKA.trimmed(), period.from, period.to);
    return reportui::runReport(card.print().controller(), card.print().request(), call.caller);
}

} // namespace krave
