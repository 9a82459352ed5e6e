// "EVIDENCIJA O PRIRODNOM PARENJU" (IspisPripustaM): the matings of the bull
// in the GRLA buffer with each female's herd-book data and her sire, narrowed
// by the list's query when the list starts it.

#include "inseminations.h"

#include "goveda_dict/tables/ABIKOVI.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/Majke.h"
#include "goveda_dict/tables/PRIPUST.h"

#include "platform/core/clock.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

using namespace Qt::StringLiterals;

namespace goveda {

namespace {

// Prints the natural matings of one bull as a landscape column report over PRIPUST. runMatingPrint
// builds a MatingPrint on the caller's session and passes its controller and request to the report
// runner. The bull is read from the session's GRLA record twice during construction, once here for
// the heading line and once for the row filter, so that record must already hold the bull. The
// column layout made here is kept in Private beside the view report; the constructor then adds the
// joins, filter, order and list query.
report::ColumnReport matingColumns(const GRLA &bull)
{
    using report::Item;
    ui::AppState &state = ui::AppState::instance();
    // Both parts are trimmed so that padding does not widen the gap; IDG "123  " with the name
    // "SOKO" gives "BIK: 123  SOKO".
    const QString bullLine = u"BIK: "_s + bull.IDG.trimmed() + u"  "_s + bull.IME_GRLA.trimmed();
    // The female's columns under "Plotkinja", her sire's under "Otac plotkinje".
    QList<Item> footer = report::dateTimeFooter(state.today(), state.clock().now().time(), 260);
    footer.append(Item::text(248, 2, u"Page"_s));
    return {.name = u"IspisPripustaM"_s,
            .orientation = QPageLayout::Landscape,
            .headerHeight = 44,
            .header = {Item::text(0, 0, state.setting(u"NAZIVFIRME"_s).left(64)),
                       Item::text(0, 4, state.setting(u"ADRESA"_s).left(64)),
                       Item::text(0, 8, state.setting(u"MESTO"_s).left(64)),
                       report::titleText(90, 14, u"EVIDENCIJA O PRIRODNOM PARENJU"_s), Item::text(0, 22, bullLine),
                       Item::text(85, 28, u"Plotkinja"_s).bold(), Item::text(195, 28, u"Otac plotkinje"_s).bold()},
            .titleY = 33,
            .columns = {{u"Red.\nbr."_s, u"REDBR"_s, u"@n3"_s, 0},
                        {u"Datum\nparenja"_s, u"DATUM"_s, u"@d5"_s, 16},
                        {u"ID broj"_s, u"ID_KRAVE"_s, u"@s14"_s, 40},
                        {u"Broj i deo u GME"_s, u"MAJ:HB"_s, u"@s10"_s, 70},
                        {QString(), u"MAJ:DEOGME"_s, u"@s2"_s, 92},
                        {u"Rasa"_s, u"MAJ:RASA"_s, u"@s19"_s, 100},
                        {u"Datum\nrođenja"_s, u"MAJ:DATUM"_s, u"@d5"_s, 140},
                        {u"HB broj"_s, u"MAJ:OTAC"_s, u"@s15"_s, 165},
                        {u"Ime"_s, u"ABI:IME_BIKA"_s, u"@s20"_s, 197},
                        {u"Rasa"_s, u"ABI:RASA"_s, u"@s15"_s, 240}},
            .footer = footer,
            .orders = {{.key = PRIPUST::Key::PO_IDG}}};
}

} // namespace

struct MatingPrint::Private
{
    // In the initialiser list the name columns means the parameter, so print takes its definition
    // from the caller's object while the member keeps a copy for applyOrder.
    Private(data::Session &session, const report::ColumnReport &columns)
        : columns(columns), print(session, PRIPUST::def(), columns.definition())
    {
    }
    report::ColumnReport columns;
    report::ViewReport print;
};

MatingPrint::MatingPrint(data::Session &session, const QString &query)
    : d(std::make_unique<Private>(session, matingColumns(session.record<GRLA>())))
{
    data::View &view = d->print.view();
    // Left outer joins keep a mating in the print when its female is not in Majke or her sire is
    // not in ABIKOVI; inner joins would drop the row. The join's number is passed to the next one,
    // so OTAC is read from the female's row.
    const int female = view.join(Majke::def(), data::View::Join::LeftOuter, {{PRIPUST::F::ID_KRAVE, GRLA::F::IDG}});
    view.join(ABIKOVI::def(), data::View::Join::LeftOuter, {{GRLA::F::OTAC, ABIKOVI::F::HB}}, female);
    // The bull's own restriction stays apart from the list's query, which goes to the request
    // below and may be empty.
    d->print.setBaseFilter(
        data::Condition::compare(0, PRIPUST::F::IDG, data::Condition::Op::Equal, session.record<GRLA>().IDG.trimmed()));
    d->columns.applyOrder(view, QString());
    d->print.request().pendingFilter = query;
}

// Defined here, where Private is complete; the header only declares it, and unique_ptr needs the
// full type to delete it.
MatingPrint::~MatingPrint() = default;

// The reference points into d, so it is valid only while this MatingPrint lives.
report::ReportController &MatingPrint::controller() { return d->print.controller(); }

report::ReportRequest &MatingPrint::request() { return d->print.request(); }

ui::ResponseCode runMatingPrint(data::Session &session, const QString &query, QWidget *parent)
{
    MatingPrint print(session, query);
    return reportui::runReport(print.controller(), print.request(), parent);
}

} // namespace goveda
