// The delivered samples by owner: the owners with their samples and control
// days of a period (QSpisakUzoraka) and its print (IspisQSpisakUzo), one
// owner's samples (UzorciVlasnika) and their print (IspisSvihKontVL), and the
// owner's control report with the laboratory's results (IspisAnalizakvirn).

#include "milkrecording_p.h"
#include "ownersamples.h"

#include "common/milkrecording/deliveredsamples.h"
#include "krave/laboratory/laboratory_p.h"
#include "krave_dict/dictionary.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/QSpisak.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/UPARENO.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/exec.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/report/columnreport.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtWidgets/QLabel>

using namespace Qt::StringLiterals;

namespace krave {

namespace {

using report::Item;
using Q = QSpisak::F;

// Puts both days in the same picture, each after its own word: "od", first day, "do", last day. A
// period of one day shows that day twice.
QString periodLine(const QString &from, const QString &to, qint32 first, qint32 last, const QString &picture)
{
    const core::Picture &p = core::Picture::cached(picture);
    return from + u" "_s + p.format(first) + u" "_s + to + u" "_s + p.format(last);
}

} // namespace

namespace {

// Krave's tables of the delivered samples' list.
struct SampleTables
{
    using Pairing = UPARENO;
    using Owner = VLASNICI;
    using Place = MESTA;
    using Counts = QSpisak;
    // The sampling schedule's list is registered with this same name variable, as both keep their
    // rows in a work table of the QSpisak layout.
    static constexpr data::NameVar countsName = names::QspisakName;
    static constexpr int countsByOwner = QSpisak::Key::po_shvlasnika;
};

// Per owner: the number 1, the samples and the days they were taken on (control days).
const QList<std::pair<QByteArray, QString>> &deliveredSampleFill()
{
    // Pairs of a work table column and the SQL expression that fills it. An owner with 12 samples
    // on one date and 10 on another gets UKUPNO 22 and SARB 2; a sample without a date counts in
    // the first and not in the second.
    static const QList<std::pair<QByteArray, QString>> fill{{"RBR", u"1"_s},
                                                            {"SH_VLASNIKA", u"SH_VLASNIKA"_s},
                                                            {"UKUPNO", u"COUNT(*)"_s},
                                                            {"SARB", u"COUNT(DISTINCT DATUM)"_s}};
    return fill;
}

} // namespace

// Uses the same expressions as the list registered at the end, so both ways of filling the table
// give the same counts.
data::Result fillDeliveredSamples(data::Session &session, qint32 from, qint32 to)
{
    return common::fillDeliveredSamples<SampleTables>(session, deliveredSampleFill(), from, to);
}

const QStringList &deliveredSampleOrders()
{
    // These texts are also the names of the orders in deliveredSamplesPrint(), which finds the
    // chosen one by its name. Change a text in both places.
    static const QStringList orders{u"PO VLASNIKU"_s, u"PO MESTU"_s, u"PO SIFRI KVIRN"_s, u"PO BROJU UZORAKA"_s};
    return orders;
}

// Prints the rows that stand in the work table. The period goes into the heading and selects
// nothing, so the table must already be filled for the same days. The query, which may be empty,
// narrows the rows further.
std::unique_ptr<report::ViewReport> deliveredSamplesPrint(data::Session &session, const QString &order, qint32 from,
                                                          qint32 to, const QString &query)
{
    const ui::AppState &state = ui::AppState::instance();
    const report::ColumnReport columns{
        .name = u"IspisQSpisakUzo"_s,
        .headerHeight = 30,
        .header = {Item::text(0, 0, Internal::recordingFirm()), Item::text(0, 5, state.setting(u"Adresa"_s).trimmed()),
                   Item::text(0, 10, state.setting(u"Mesto"_s).trimmed()),
                   report::titleText(70, 2, u"SPISAK PREDATIH UZORAKA"_s),
                   Item::text(72, 9, periodLine(u"od"_s, u"do"_s, from, to, u"@D6."_s))},
        .columns = {{u"Šifra"_s, u"QSP:SH_VLASNIKA"_s, u"@s5"_s, 0},
                    {u"Kvirn"_s, u"VLA:SHKVIRN"_s, u"@n_6"_s, 12, 12},
                    {u"Vlasnik"_s, u"VLA:IME"_s, u"@s25"_s, 28},
                    {u"Mesto"_s, u"MES:NAZIV"_s, u"@s25"_s, 72},
                    {u"Adresa"_s, u"VLA:ADRESA"_s, u"@s25"_s, 112},
                    {u"Telefon"_s, u"VLA:TELEFON1"_s, u"@s10"_s, 152},
                    {u"Uzoraka"_s, u"QSP:UKUPNO"_s, u"@n5"_s, 176, 14}},
        .orders = {{.name = u"PO VLASNIKU"_s, .columns = {{1, VLASNICI::F::IME}}},
                   {.name = u"PO MESTU"_s, .columns = {{2, MESTA::F::NAZIV}, {1, VLASNICI::F::IME}}},
                   {.name = u"PO SIFRI KVIRN"_s, .columns = {{1, VLASNICI::F::SHKVIRN}}},
                   {.name = u"PO BROJU UZORAKA"_s, .columns = {{0, Q::UKUPNO, true}, {1, VLASNICI::F::IME}}}}};
    report::ReportDefinition def = columns.definition();
    // The grand total ends at 172 + 18 = 190, the same right edge as the samples column at 176 +
    // 14, so the figures stand under each other.
    def.addBand(report::Band::reportFooter(8))
        .add(Item::total(172, 1, report::TotalKind::Sum, u"QSP:UKUPNO"_s, u"@n7"_s).width(18).align(report::Align::Right));
    auto print = std::make_unique<report::ViewReport>(session, QSpisak::def(), def);
    data::View &view = print->view();
    // The orders above name tables by number: 0 is the work table, 1 the owner, 2 the place. These
    // two joins must therefore stay first and in this sequence.
    const int owner = view.join(VLASNICI::def(), data::View::Join::LeftOuter, {{Q::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
    const int place = view.join(MESTA::def(), data::View::Join::LeftOuter, {{VLASNICI::F::SH_MESTA, MESTA::F::SH_MESTA}}, owner);
    view.join(Sluzbe::def(), data::View::Join::LeftOuter, {{MESTA::F::SH_SLUZBE, Sluzbe::F::SH_SLUZBE}}, place);
    // Comes after the joins, since an order may sort by a joined table's field.
    columns.applyOrder(view, order);
    print->request().pendingFilter = query;
    return print;
}

// Works from the paired samples themselves and not from the counts, so here the owner and the
// period really select the rows and the work table need not be filled.
std::unique_ptr<report::ViewReport> controlReport(data::Session &session, const QString &owner, qint32 from, qint32 to)
{
    using U = UPARENO::F;
    const report::ColumnReport columns{
        .name = u"IspisAnalizakvirn"_s,
        .headerHeight = 40,
        .header = {Item::field(0, 0, u"VLA:IME"_s, u"@s25"_s).bold(), Item::field(0, 5, u"VLA:ADRESA"_s, u"@s25"_s),
                   Item::field(0, 10, u"MES:NAZIV"_s, u"@s25"_s), Item::text(0, 17, u"SAMO ZA INTERNU UPOTREBU"_s).bold(),
                   Item::text(0, 22, u"NIJE ZVANIČAN IZVEŠTAJ"_s).bold(), Item::text(140, 0, u"UZORKIVAČ:"_s),
                   Item::text(140, 5, Internal::recordingFirm().left(40)),
                   Item::text(140, 10, ui::AppState::instance().setting(u"Mesto"_s).trimmed().left(40)),
                   report::titleText(70, 2, u"IZVEŠTAJ O KONTROLI"_s),
                   Item::text(62, 9, periodLine(u"U PERIODU OD"_s, u"DO"_s, from, to, u"@d6."_s))},
        .titleY = 32,
        .columns = {{u"R. br."_s, u"UPA:CS4"_s, u"@n_4"_s, 0, 10},
                    {u"ID"_s, u"UPA:IDG"_s, u"@s13"_s, 13},
                    {u"IME GRLA"_s, u"GRL:IME_GRLA"_s, u"@s20"_s, 40},
                    {u"BARKOD UZORKA"_s, u"UPA:BCODE"_s, u"@s13"_s, 80},
                    {u"DATUM KONTROLE"_s, u"UPA:DATUM"_s, u"@D5"_s, 108},
                    {u"Mleko (lit.)"_s, u"UPA:MLEKO"_s, u"@n6.2B"_s, 134, 16},
                    {u"mm %"_s, u"UPA:MM"_s, u"@n5.2B"_s, 156, 12},
                    {u"prot. %"_s, u"UPA:PROTEINI"_s, u"@n5.2B"_s, 174, 14}}};
    report::ReportDefinition def = columns.definition();
    // The filter below leaves a single owner, so the group closes once and its footer carries the
    // totals of the whole report.
    def.addGroup({.name = u"owner"_s, .fields = {u"UPA:SH_VLASNIKA"_s}});
    // Samples of 18, 22 and 20 litres give a sum of 60 and an average of 20. Both figures end at
    // 130 + 20 = 150, as the milk column does at 134 + 16.
    def.addBand(report::Band::groupFooter(u"owner"_s, 12))
        .add(Item::text(118, 1, u"Ukupno:"_s))
        .add(Item::total(130, 1, report::TotalKind::Sum, u"UPA:MLEKO"_s, u"@n10.2"_s).width(20).align(report::Align::Right))
        .add(Item::text(118, 6, u"Prosek:"_s))
        .add(Item::total(130, 6, report::TotalKind::Average, u"UPA:MLEKO"_s, u"@n6.2"_s).width(20).align(report::Align::Right));
    auto print = std::make_unique<report::ViewReport>(session, UPARENO::def(), def);
    data::View &view = print->view();
    // An outer join, so a sample whose animal is not in GRLA is still printed and counted, without
    // a name.
    view.join(GRLA::def(), data::View::Join::LeftOuter, {{U::IDG, GRLA::F::IDG}});
    const int ownerTable = view.join(VLASNICI::def(), data::View::Join::LeftOuter, {{U::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
    view.join(MESTA::def(), data::View::Join::LeftOuter, {{VLASNICI::F::SH_MESTA, MESTA::F::SH_MESTA}}, ownerTable);
    // Keeps the rows in the owner key's order, which suits the grouping by owner.
    view.orderByKey(UPARENO::Key::PO_VLASNIKU);
    using C = data::Condition;
    // Set as the base filter and not as a pending query, since the report makes no sense without
    // its owner and period.
    print->setBaseFilter(C::compare(0, U::SH_VLASNIKA, C::Op::Equal, owner) && C::between(0, U::DATUM, from, to));
    return print;
}

namespace Internal {

namespace {

// Asks the application's state on each call, so a period changed while a window is open applies
// from the next reading on.
ui::Period period()
{
    return ui::AppState::instance().period();
}

// Lists one owner's samples within the current period. The owner comes from the work table record
// in the caller's session, that is, the row chosen in the list of owners.
class OwnerSamplesList : public ui::ListWindow
{
public:
    using ui::ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        d.title = u"SVE UNETE KONTROLE MLEČNOSTI"_s;
        // Must come before the next line, which renames the first order and needs at least one to
        // be there.
        declareSampleList(d);
        d.orders.first().tab = u"&1) ŠIFRA"_s;
        // Copied once, so that the list and its print keep to this owner if the session's record
        // moves later.
        m_owner = session()->record<QSpisak>().SH_VLASNIKA;
        d.value(u"VLASNIK"_s, [this] { return m_owner; });
        d.value(u"ODDATUMA"_s, [] { return period().from; });
        d.value(u"DODATUMA"_s, [] { return period().to; });
        // Both ends belong to the period: with equal dates the list shows the samples of that one
        // day.
        d.filter = u"UPA:SH_VLASNIKA = VLASNIK AND (UPA:DATUM >= ODDATUMA AND UPA:DATUM <= DODATUMA)"_s;
        d.action({.name = u"print"_s, .text = u"ISPIS"_s,
                  .run = [this](ui::ListWindow &, const data::FilterExpression &query) {
                      // A copy of the call that opened this window, so the print works in the same
                      // session; just the caller is replaced, to make this list the print's parent
                      // window. Owner, period and query are the list's own, so the print covers
                      // what is on the screen.
                      ui::ProcedureCall print = call();
                      print.caller = widget();
                      printOwnerSamples(print, u"IspisSvihKontVL"_s, m_owner, period().from, period().to, query.text());
                  }});
    }

private:
    QString m_owner;
};

ui::ResponseCode printControlReport(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    data::Session &s = *call.session;
    // The highlighted owner of the list of owners' samples.
    QString owner = s.record<QSpisak>().SH_VLASNIKA;
    // Without a chosen row in the counts, the owner is taken from the session's owner record, so
    // the report can also be called where no work table is in use.
    if (owner.trimmed().isEmpty())
        owner = s.record<VLASNICI>().SH_VLASNIKA;
    // Owned by this function, so the report and its view live until runReport() has returned.
    std::unique_ptr<report::ViewReport> print = controlReport(s, owner, period().from, period().to);
    return reportui::runReport(print->controller(), print->request(), call.caller);
}

} // namespace

// Describes the list of owners to the common code, which registers it, and then adds the one
// owner's list and the three prints. They all run in the caller's session, because the records
// they start from are there.
void registerOwnerSamples(ui::ProcedureRegistry &registry)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    common::DeliveredSamplesList owners;
    owners.title = u"EVIDENCIJA PREDATIH UZORAKA"_s;
    owners.periodDialog = u"OdrediPeriod"_s;
    owners.workTable = u"#tmp_qspisu"_s;
    using T = common::SampleTable;
    owners.columns = {{u"Sifra"_s, T::Counts, "SH_VLASNIKA", u"@s4"_s},   {u"Kvirn"_s, T::Owner, "SHKVIRN", u"@n_6"_s},
                      {u"Vlasnik"_s, T::Owner, "IME", u"@s25"_s},           {u"Mesto"_s, T::Place, "NAZIV", u"@s25"_s},
                      {u"Ukupno uzoraka"_s, T::Counts, "UKUPNO", u"@n5"_s}, {u"Ukupno kontrola"_s, T::Counts, "SARB", u"@n5"_s}};
    owners.fill = deliveredSampleFill();
    owners.failureMark = u"#A "_s;
    owners.failureTold = u"Uzorci vlasnika za izabrani period nisu prebrojani, pa spisak može biti nepotpun. Zatvorite "
                         "prozor i otvorite ga ponovo; ako se greška ponovi, javite je podršci."_s;
    // Asks for the order first; a cancelled dialog ends it before a print is built. The list's
    // query goes along, so the print has the same owners as the screen.
    owners.print = [](ui::ListWindow &list, const QString &query) {
        const std::optional<QString> order = reportui::chooseOrder(deliveredSampleOrders(), list.widget());
        if (!order)
            return;
        const ui::Period p = period();
        std::unique_ptr<report::ViewReport> print = deliveredSamplesPrint(*list.session(), *order, p.from, p.to, query);
        reportui::runReport(print->controller(), print->request(), list.widget());
    };
    // This name and the next must be spelled as in the registrations below, since procedures are
    // called by name.
    owners.samplesProcedure = u"UzorciVlasnika"_s;
    owners.resultsProcedure = u"IspisAnalizakvirn"_s;
    common::registerDeliveredSamplesList<SampleTables>(registry, owners);
    registry.add({u"UzorciVlasnika"_s, K::ListWindow, S::CallersSession, &ui::ListWindow::run<OwnerSamplesList>});
    // The same print called by name: it has no query, so the whole work table is printed, and it
    // relies on that table having been filled before.
    registry.add({u"IspisQSpisakUzo"_s, K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
                      if (!call.session)
                          return ui::ResponseCode::Cancelled;
                      const std::optional<QString> order = reportui::chooseOrder(deliveredSampleOrders(), call.caller);
                      if (!order)
                          return ui::ResponseCode::Cancelled;
                      std::unique_ptr<report::ViewReport> print =
                          deliveredSamplesPrint(*call.session, *order, period().from, period().to, QString());
                      return reportui::runReport(print->controller(), print->request(), call.caller);
                  }});
    // Unlike the button in the owner's list, this takes the owner from the current work table
    // record and prints the period's samples without a query.
    registry.add({u"IspisSvihKontVL"_s, K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
                      if (!call.session)
                          return ui::ResponseCode::Cancelled;
                      return printOwnerSamples(call, u"IspisSvihKontVL"_s, call.session->record<QSpisak>().SH_VLASNIKA,
                                               period().from, period().to, QString());
                  }});
    registry.add({u"IspisAnalizakvirn"_s, K::Report, S::CallersSession, &printControlReport});
}

} // namespace Internal

} // namespace krave
