/*
 * Prints the request of one pedigree order as a landscape report. printRequest picks a procedure
 * by the order's NS_BG and calls it through the registry; printNoviSadRequest asks for the sort
 * order and runs the report that pedigreeRequest builds. The order's own values are read from the
 * session's PEDO_N buffer and set into the layout as fixed text, so the buffer must hold the order
 * beforehand. The items come row by row from PEDO.
 */
#include "requestprint.h"

#include "ovce_dict/tables/PEDO.h"
#include "ovce_dict/tables/PEDO_N.h"

#include "platform/core/clippedtext.h"
#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/frame.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/reportui/reportrunner.h"

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

using report::Item;

QString setting(const char *name)
{
    return ui::AppState::instance().setting(QString::fromLatin1(name)).trimmed();
}

QString format(const char16_t *picture, const QVariant &value)
{
    return core::Picture::cached(QString::fromUtf16(picture)).format(value);
}

// A person as the request names them: name and place, each without its
// trailing blanks, joined by a comma.
QString namePlace(const QString &name, const QString &place)
{
    // The comma is set even when one side is blank, so a name without a place ends in a comma.
    return core::clipped(name) + u',' + core::clipped(place);
}

// Titles of one column, top to bottom.
void titles(report::Band &band, double x, double y, std::initializer_list<const char16_t *> lines)
{
    for (const char16_t *line : lines) {
        band.add(Item::text(x, y, QString::fromUtf16(line)).points(6));
        // Titles step by 3: three lines from y 1 stand at 1, 4 and 7.
        y += 3;
    }
}

void fields(report::Band &band, double x, double y, std::initializer_list<std::pair<const char16_t *, const char16_t *>> list)
{
    for (const auto &[name, picture] : list) {
        band.add(Item::field(x, y, QString::fromUtf16(name), QString::fromUtf16(picture)).points(7));
        // Values step by 4: four from y 1 stand at 1, 5, 9 and 13, which still fits the item's box
        // of 16.
        y += 4;
    }
}

// Builds the layout for one print. What comes from the order or the settings is fixed once this
// returns; only the Item::field entries change from item to item.
report::ReportDefinition requestDefinition(const PEDO_N &order)
{
    report::ReportDefinition def(u"IspisPEDONS"_s);
    def.page.orientation = QPageLayout::Landscape;

    report::Band &head = def.addBand(report::Band::reportHeader(42));
    head.add(Item::text(0, 0, setting("NAZIVFIRME").left(64)).bold());
    head.add(Item::text(60, 10, u"ЗАХТЕВ за издавање педигреа"_s).points(12).bold().width(150).align(report::Align::Center));
    QStringList sentence{u"Молимо Вас да издате педигреа за"_s};
    // The sentence is joined from the parts that have a value. A count of 12 gives "... педигреа
    // за 12 грла оваца, ...", while a count that formats to blank is left out, so no double space
    // appears; a blank breed is skipped the same way.
    const QString count = format(u"@n6b", order.BROJGRLA).trimmed();
    if (!count.isEmpty())
        sentence << count;
    sentence << u"грла оваца,"_s;
    if (!core::clipped(order.RASA).isEmpty())
        sentence << core::clipped(order.RASA).left(25);
    sentence << u"расе."_s;
    head.add(Item::text(60, 20, sentence.join(u' ')));
    head.add(Item::text(160, 28, u"М.П."_s));
    head.add(Item::text(0, 30, setting("MESTO").left(64)));
    head.add(Item::text(0, 35, u"ДАТУМ: "_s + format(u"@d6.", order.DATUM)));

    // The page header and the item band draw the same box and use the same x positions, so a
    // column moved in one must be moved in the other to keep titles above their values.
    report::Band &columns = def.addBand(report::Band::pageHeader(17));
    columns.add(Item::box(0, 0, 277, 16));
    report::Band &item = def.addBand(report::Band::detail(17));
    item.add(Item::box(0, 0, 277, 16));
    titles(columns, 1, 1, {u"РЕД.", u"БР."});
    fields(item, 1, 1, {{u"PO:RB", u"@n6"}});
    struct Animal { double x; const char16_t *title, *tattoo, *hb, *id; };
    // One pass per animal, at x 12, 46 and 80, so each block is 34 wide. The bold heading takes y
    // 1 in the page header, which is why the titles start at 4; the values start at 1 because the
    // item band has no heading.
    for (const Animal &a : {Animal{12, u"ГРЛО", u"PO:TETOVIR", u"PO:HB", u"PO:ID"},
                            Animal{46, u"ОТАЦ", u"PO:TETOVIR_O", u"PO:HB_O", u"PO:ID_O"},
                            Animal{80, u"МАЈКА", u"PO:TETOVIR_M", u"PO:HB_M", u"PO:ID_M"}}) {
        columns.add(Item::text(a.x, 1, QString::fromUtf16(a.title)).points(6).bold());
        titles(columns, a.x, 4, {u"ТЕТОВИР", u"БРОЈ ИЗ ГМЕ", u"ИД БРОЈ"});
        fields(item, a.x, 1, {{a.tattoo, u"@s15"}, {a.hb, u"@s15"}, {a.id, u"@s20"}});
    }
    titles(columns, 114, 1, {u"ДАТУМ РОЂЕЊА", u"БРОЈ РЕГИСТРА", u"ПОЛ"});
    fields(item, 114, 1, {{u"PO:DATUMR", u"@d5."}, {u"PO:REGBR", u"@s20"}, {u"PO:POL", u"@s1"}});
    columns.add(Item::text(148, 1, u"СЕЛЕКЦИЈСКА СМОТРА"_s).points(6).bold());
    titles(columns, 148, 4, {u"БРОЈ / ГОДИНА", u"Р.О.О.", u"О.О.О."});
    // Number, slash and year share one line, which fields() cannot do because it only stacks
    // downwards. The two organisations then follow at y 5 and 9.
    item.add(Item::field(148, 1, u"PO:RBSMOTRA"_s, u"@n7b"_s).points(7));
    item.add(Item::text(161, 1, u" / "_s).points(7));
    item.add(Item::field(166, 1, u"PO:GODSMOTRA"_s, u"@n04b"_s).points(7));
    fields(item, 148, 5, {{u"PO:NAZIV_ROO", u"@s30"}, {u"PO:NAZIV_OOO", u"@s50"}});
    titles(columns, 212, 1, {u"ВЛАСНИК", u"ДАТУМ ПРОДАЈЕ", u"НОВИ ВЛАСНИК", u"БРЕМЕНИТОСТ"});
    // STARIVLASNIK and NOVIVLASNIK are not table fields: pedigreeRequest sets them for each record
    // under exactly these names, so a change of spelling must be made in both places.
    fields(item, 212, 1, {{u"STARIVLASNIK", u"@s50"}, {u"PO:DATUM_PROD", u"@d5."}, {u"NOVIVLASNIK", u"@s50"},
                          {u"PO:BREMENITOST", u"@s2"}});

    report::Band &close = def.addBand(report::Band::reportFooter(64));
    close.add(Item::text(0, 4, u"ТРОШКОВЕ ИЗРАДЕ ПЕДИГРЕА ФАКТУРИСАТИ НА:"_s).bold());
    close.add(Item::text(0, 9, core::clipped(order.NAZIV_FAK).left(50)));
    close.add(Item::text(0, 13, core::clipped(order.ADRESA_FAK).left(50)));
    close.add(Item::text(0, 17, u"ПИБ: "_s + core::clipped(order.PIB_FAK).left(15)));
    close.add(Item::text(120, 12, u"М.П."_s));
    close.add(Item::text(0, 24, u"ГМЕ - главна матична евиденција"_s).points(7));
    close.add(Item::text(0, 28, u"Р.О.О. - регионална одгајивачка организација"_s).points(7));
    close.add(Item::text(0, 32, u"О.О.О. - основна одгајивачка организација"_s).points(7));
    close.add(Item::text(0, 38, u"* ВАЖНЕ НАПОМЕНЕ:"_s).bold());
    close.add(Item::text(0, 43, u"Трошкови израде педигреа се фактуришу на физичко лице само ако је уз захтев приложена "
                                "уплатница са плаћеним трошковима"_s).points(7));
    close.add(Item::text(0, 47, u"Уз захтев за педигре неопходно је доставити матични лист грла"_s).points(7));
    close.add(Item::text(0, 51, u"За тачност података на захтеву одговара основна одгајивачка организација, подносилац "
                                "захтева"_s).points(7));
    // Starts a second column at x 160, level with the invoice address on the left; the two are
    // placed separately, so moving one does not shift the other.
    close.add(Item::text(160, 4, u"ПЕДИГРЕ ДОСТАВИТИ:"_s).bold());
    close.add(Item::text(160, 9, core::clipped(order.NAZIV_PED).left(50)));
    close.add(Item::text(160, 13, core::clipped(order.ADRESA_PED).left(50)));
    close.add(Item::line(200, 58, 270, 58));
    close.add(Item::text(200, 59, u"ПОТПИС ОДГАЈИВАЧА/ВЛАСНИКА"_s).points(7));

    // Date and time are read once while the layout is built, so every page carries the same
    // moment.
    const core::Clock &clock = core::Clock::current();
    report::Band &foot = def.addBand(report::Band::pageFooter(8));
    foot.add(Item::text(0, 2, u"Date:"_s).points(8));
    foot.add(Item::text(12, 2, format(u"@D17", clock.today())).points(8));
    foot.add(Item::text(50, 2, u"Time:"_s).points(8));
    foot.add(Item::text(62, 2, format(u"@T7", clock.clockNow())).points(8));
    foot.add(Item::pageNumber(260, 2).points(8));
    return def;
}

ui::ResponseCode printRequest(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    // A call that comes without a frame falls back on the program's own registry.
    ui::ProcedureRegistry &registry = call.frame ? call.frame->procedures() : ui::ProcedureRegistry::program();
    // The call is passed on with its session, because the print chosen here reads the same PEDO_N
    // buffer.
    return registry.call(requestPrintProcedure(call.session->record<PEDO_N>().NS_BG), ui::RequestCode::None, call,
                         call.caller);
}

ui::ResponseCode printNoviSadRequest(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    const std::optional<QString> order = reportui::chooseOrder(requestPrintOrders(), call.caller);
    // No order chosen means that nothing is printed; it does not fall back on a default order.
    if (!order)
        return ui::ResponseCode::Cancelled;
    // The report object must live until runReport returns, since the run works through its
    // controller and request.
    const std::unique_ptr<report::ViewReport> print = pedigreeRequest(*call.session, *order);
    return reportui::runReport(print->controller(), print->request(), call.caller);
}

} // namespace

QStringList requestPrintOrders()
{
    // pedigreeRequest compares against these texts. One changed only here would match no test
    // there and fall into the birth date order.
    return {u"PO DATUMU RODJENJA"_s, u"PO REDOSLEDU UNOSA"_s, u"PO TETOVIRU"_s, u"PO ID BROJU"_s};
}

QString requestPrintProcedure(const QString &mainOrganisation)
{
    // Trailing blanks do not count, so "NS  " still gives IspisPEDONS; any other value, a blank
    // one included, gives IspisPEDOBG.
    return core::clipped(mainOrganisation) == u"NS"_s ? u"IspisPEDONS"_s : u"IspisPEDOBG"_s;
}

std::unique_ptr<report::ViewReport> pedigreeRequest(data::Session &session, const QString &order)
{
    using F = PEDO::Field;
    const PEDO_N &head = session.record<PEDO_N>();
    auto print = std::make_unique<report::ViewReport>(session, PEDO::def(), requestDefinition(head));
    // Outer blanks and letter case are ignored. The birth date order has no test of its own: it is
    // the last branch, which also takes an empty or unknown text, and it sorts equal dates by
    // tattoo.
    const QString chosen = order.trimmed().toUpper();
    if (chosen == u"PO REDOSLEDU UNOSA"_s)
        print->view().orderBy({{0, F::RB}});
    else if (chosen == u"PO TETOVIRU"_s)
        print->view().orderBy({{0, F::TETOVIR}});
    else if (chosen == u"PO ID BROJU"_s)
        print->view().orderBy({{0, F::ID}});
    else
        print->view().orderBy({{0, F::DATUMR, true}, {0, F::TETOVIR}});
    // Keeps the print to the items of this order; without it the view would not be tied to the
    // order's number.
    print->setBaseFilter(data::Condition::compare(0, F::BROJ, data::Condition::Op::Equal, head.BROJ));
    // The buyer belongs to the order and is the same for every item, so the text is made once and
    // copied into the callback. The old owner is read from each item's row.
    const QString buyer = namePlace(head.NAZIV_V, head.MESTO_V);
    print->onRecord([buyer](report::ReportEngine &e, const report::Row &row) {
        e.setValue(u"STARIVLASNIK"_s, namePlace(row.value(u"PO:NAZIV_V"_s).toString(), row.value(u"PO:MESTO_V"_s).toString()));
        e.setValue(u"NOVIVLASNIK"_s, buyer);
    });
    return print;
}

void registerRequestPrintProcedures(ui::ProcedureRegistry &registry)
{
    // The order stands in the caller's PEDO_N buffer.
    registry.add(u"IspisPEDO"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession, &printRequest);
    // Registered under its own name because printRequest reaches it through the registry, by the
    // name that requestPrintProcedure returns.
    registry.add(u"IspisPEDONS"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession, &printNoviSadRequest);
    registry.add(u"IspisPEDOBG"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &) { return ui::ProcedureRegistry::notDefined(u"IspisPEDOBG"_s); });
}

} // namespace ovce
