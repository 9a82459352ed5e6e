#include "calvinglistprint.h"

#include "common/calvings/calvingrules.h"
#include "common/owners/ownerquery.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

using namespace Qt::StringLiterals;

namespace krave {

namespace {

using report::Item;
using C = data::Condition;
using P = Promene::Field;

QString clippedPrint(const QString &text)
{
    QString t = text;
    while (!t.isEmpty() && t.back().isSpace())
        t.chop(1);
    return t;
}

QString printDay(qint32 day)
{
    return core::Picture::cached(u"@d5"_s).format(day);
}

// The organisation's address, place and phones, each without trailing blanks.
QString addressLine()
{
    ui::AppState &state = ui::AppState::instance();
    return QStringList{clippedPrint(state.setting(u"ADRESA"_s)), clippedPrint(state.setting(u"MESTO"_s)),
                       clippedPrint(state.setting(u"TELEFONI"_s))}
        .join(u", "_s)
        .left(80);
}

report::ColumnReport calvingsReport(CalvingScope scope, const VLASNICI &owner, const MESTA &place)
{
    ui::AppState &state = ui::AppState::instance();
    const ui::Period period = state.period();
    const bool all = scope == CalvingScope::All;
    QList<Item> header{Item::text(0, 0, state.setting(u"NAZIVFIRME"_s)), Item::text(0, 4, addressLine()),
                       report::titleText(110, 8, u"SPISAK TELENJA"_s),
                       Item::text(110, 14, printDay(period.from) + u" do "_s + printDay(period.to)),
                       Item::text(0, 19, u"PODACI O GRLU"_s), Item::text(122, 19, u"PODACI O TELETU"_s)};
    if (all)
        header << Item::text(222, 19, u"VLASNIK"_s);
    else
        header << Item::text(200, 8, clippedPrint(owner.IME)) << Item::text(200, 13, clippedPrint(place.NAZIV));
    QList<report::Column> columns{
        {u"RB"_s, u"RB"_s, u"@N_4"_s, 0, 7},
        {u"ID"_s, u"IDG"_s, u"@s12"_s, 9},
        {u"HB broj"_s, u"GRL:HB"_s, u"@s10"_s, 29},
        {u"Tetovir broj"_s, u"GRL:TETOVIR_GR"_s, u"@s12"_s, 46},
        {u"Datum\nrođenja"_s, u"GRL:DATUM"_s, u"@d5"_s, 66},
        {u"Otac"_s, u"GRL:OTAC"_s, u"@s15"_s, 80},
        {u"Tetovir majke"_s, u"GRL:TM"_s, u"@s12"_s, 103},
        {u"Datum\nteljenja"_s, u"DATUM_T"_s, u"@d5"_s, 122},
        {u"Otac\nHB broj"_s, u"BIK_OS"_s, u"@s15"_s, 136},
        {u"Registarski broj"_s, u"REGISTAR"_s, u"@s14"_s, 159},
        {u"Tetovir"_s, u"TBRT"_s, u"@s5"_s, 182},
        {u"ID teleta"_s, u"ID_TELETA"_s, u"@s13"_s, 191},
        {u"POL"_s, u"POL"_s, u"@s1"_s, 212},
    };
    if (all) {
        columns << report::Column{u"MASA"_s, u"TTT"_s, u"@n2"_s, 217, 6}
                << report::Column{u"Prezime i ime"_s, u"VLA:IME"_s, u"@s25"_s, 225}
                << report::Column{u"Mesto"_s, u"MES:NAZIV"_s, u"@s15"_s, 262};
    } else {
        columns << report::Column{u"TTT"_s, u"TTT"_s, u"@n2"_s, 217, 6} << report::Column{u"OT"_s, u"OT"_s, u"@n1B"_s, 225, 4}
                << report::Column{u"OTT"_s, u"OTT"_s, u"@n1B"_s, 231, 6}
                << report::Column{u"NAPOMENA"_s, u"OZNAKA"_s, u"@s1"_s, 240};
    }
    return report::ColumnReport{
        .name = all ? u"IspisSvaTelenja"_s : u"IspisTelenjaVL"_s,
        .orientation = QPageLayout::Landscape,
        .headerHeight = 34,
        .header = header,
        .titleY = 24,
        .columns = columns,
        .countText = all ? u"UKUPNO TELENJA:"_s : QString(),
        .footer = report::pageNumberFooter(u"Strana"_s),
    };
}

report::ColumnReport tattooReport(const VLASNICI &owner, const MESTA &place)
{
    ui::AppState &state = ui::AppState::instance();
    return report::ColumnReport{
        .name = u"SpisakTetoviranja"_s,
        .orientation = QPageLayout::Landscape,
        .headerHeight = 30,
        .header = {Item::text(0, 0, state.setting(u"NAZIVFIRME"_s)),
                   report::titleText(70, 8, u"SPISAK TELADI ZA TETOVIRANJE"_s),
                   Item::text(200, 0, clippedPrint(owner.IME)), Item::text(200, 4, clippedPrint(owner.ADRESA)),
                   Item::text(200, 8, clippedPrint(place.NAZIV)),
                   Item::text(200, 12, u"Telefon: "_s + clippedPrint(owner.TELEFON1))},
        .titleY = 22,
        .columns = {{u"ID MAJKE"_s, u"IDG"_s, u"@s12"_s, 0},
                    {u"IME MAJKE"_s, u"GRL:IME_GRLA"_s, u"@s20"_s, 22},
                    {u"OTAC"_s, u"BIK_OS"_s, u"@s20"_s, 56},
                    {u"ID TELETA"_s, u"ID_TELETA"_s, u"@s12"_s, 90},
                    {u"DATUM"_s, u"DATUM_T"_s, u"@d5"_s, 112},
                    {u"REGISTAR"_s, u"KNJIGA"_s, u"@s3"_s, 127},
                    {QString(), u"GODREG"_s, u"@n04B"_s, 134, 8},
                    {QString(), u"REGBR"_s, u"@n_5b"_s, 143, 9},
                    {u"OT"_s, u"OT"_s, u"@n1B"_s, 156, 4},
                    {u"OTT"_s, u"OTT"_s, u"@n1B"_s, 162, 6},
                    {u"TETOVIR"_s, u"TBRT"_s, u"@s5"_s, 171},
                    {QString(), u"OZNAKA"_s, u"@s1"_s, 186}},
        .footer = report::pageNumberFooter(u"Strana"_s),
    };
}

report::ReportDefinition definitionOf(CalvingListPrint::Kind kind, CalvingScope scope, data::Session &session)
{
    const VLASNICI &owner = session.record<VLASNICI>();
    const MESTA &place = session.record<MESTA>();
    return (kind == CalvingListPrint::Kind::Tattooing ? tattooReport(owner, place) : calvingsReport(scope, owner, place))
        .definition();
}

} // namespace

struct CalvingListPrint::Private
{
    Private(data::Session &session, Kind kind, CalvingScope scope)
        : print(session, Promene::def(), definitionOf(kind, scope, session))
    {
    }
    report::ViewReport print;
};

CalvingListPrint::CalvingListPrint(data::Session &session, Kind kind, CalvingScope scope, const QString &query)
    : d(std::make_unique<Private>(session, kind, kind == Kind::Tattooing ? CalvingScope::Owner : scope))
{
    const bool tattooing = kind == Kind::Tattooing;
    if (tattooing)
        scope = CalvingScope::Owner;
    report::ViewReport &print = d->print;
    joinCalvingTables(print.view(), scope);
    const ui::Period period = ui::AppState::instance().period();
    C filter = C::compare(0, P::DATUM_T, C::Op::Greater, 0) && C::between(0, P::DATUM_T, period.from, period.to);
    if (scope == CalvingScope::Owner) {
        print.view().orderByKey(Promene::Key::Po_VDT);
        filter = C::compare(0, P::SH_VLASNIKA, C::Op::Equal, clippedPrint(session.record<VLASNICI>().SH_VLASNIKA))
                 && filter;
    } else {
        print.view().orderByKey(Promene::Key::Po_DatumT);
    }
    // Live calves that are not male (a blank status or sex passes).
    if (tattooing)
        filter = filter && !C::compare(0, P::STATUS_T, C::Op::Equal, u"M"_s) && !C::compare(0, P::POL, C::Op::Equal, u"M"_s);
    print.setBaseFilter(filter);
    if (!tattooing) {
        print.setStartValues({{u"RB"_s, 0}});
        print.onRecord([](report::ReportEngine &engine, const report::Row &row) {
            engine.setValue(u"RB"_s, engine.value(u"RB"_s).toInt() + 1);
            engine.setValue(u"REGISTAR"_s,
                            common::registerDesignation(row.value(u"REGISTAR2"_s).toString(), row.value(u"KNJIGA"_s).toString(),
                                                        row.value(u"GODREG"_s).toInt(), row.value(u"REGBR"_s).toInt()));
        });
        print.request().pendingFilter = query;
    }
}

CalvingListPrint::~CalvingListPrint() = default;

report::ReportController &CalvingListPrint::controller() { return d->print.controller(); }

report::ReportRequest &CalvingListPrint::request() { return d->print.request(); }

namespace {

ui::ResponseCode runCalvingPrint(const ui::ProcedureCall &call, CalvingListPrint::Kind kind, CalvingScope scope)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    // The owners' list hands its query along; the tattooing list reads none.
    const QString query = common::takeListQuery(*call.session);
    if (kind == CalvingListPrint::Kind::Tattooing
        && ui::ProcedureRegistry::program().call(u"UnosPerioda"_s, ui::RequestCode::None, call, call.caller)
               != ui::ResponseCode::Completed)
        return ui::ResponseCode::Cancelled;
    CalvingListPrint print(*call.session, kind, scope, query);
    return reportui::runReport(print.controller(), print.request(), call.caller);
}

} // namespace

void registerCalvingPrints(ui::ProcedureRegistry &r)
{
    using K = CalvingListPrint::Kind;
    r.add(u"IspisSvaTelenja"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
          [](const ui::ProcedureCall &call) { return runCalvingPrint(call, K::Calvings, CalvingScope::All); });
    r.add(u"IspisTelenjaVL"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
          [](const ui::ProcedureCall &call) { return runCalvingPrint(call, K::Calvings, CalvingScope::Owner); });
    r.add(u"SpisakTetoviranja"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
          [](const ui::ProcedureCall &call) { return runCalvingPrint(call, K::Tattooing, CalvingScope::Owner); });
}

} // namespace krave
