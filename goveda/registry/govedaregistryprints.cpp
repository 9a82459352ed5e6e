#include "govedaregistryprints.h"

#include "animallist.h"
#include "registrylists.h"

#include "goveda_dict/tables/BOKSOVI.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "families/cattle/registry/registryprints.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/reportui/reportrunner.h"
#include "platform/core/clock.h"

using namespace Qt::StringLiterals;

namespace goveda {

namespace {

using report::Item;
using F = GRLA::Field;

QString organisation() { return ui::AppState::instance().setting(u"NAZIVFIRME"_s); }

report::ColumnReport animalRegister()
{
    ui::AppState &state = ui::AppState::instance();
    const data::View::OrderColumn cs4{0, F::CS4};
    return {
        .name = u"IspisGrla"_s,
        .title = u"GRLA Report"_s,
        .orientation = QPageLayout::Landscape,
        .headerHeight = 30,
        // The organisation's name, address and place in 25 characters each.
        .header = {Item::text(0, 0, organisation().left(25)), Item::text(0, 4, state.setting(u"ADRESA"_s).left(25)),
                   Item::text(0, 8, state.setting(u"MESTO"_s).left(25)), report::titleText(110, 8, u"EVIDENCIJA GRLA"_s)},
        .titleY = 24,
        .columns = {{u"ID"_s, u"IDG"_s, u"@s14"_s, 0},         {u"TETOVIR"_s, u"TETOVIR_GR"_s, u"@s13"_s, 22},
                    {u"HB"_s, u"HB"_s, u"@s10"_s, 44},          {u"IME GRLA"_s, u"IME_GRLA"_s, u"@s20"_s, 61},
                    {u"DATUM"_s, u"DATUM"_s, u"@D5"_s, 91},     {u"RASA"_s, u"RASA"_s, u"@s25"_s, 105},
                    {u"KL."_s, u"KLASA"_s, u"@s3"_s, 135},      {QString(), u"STATUS"_s, u"@s1"_s, 141},
                    {u"OTAC"_s, u"OTAC"_s, u"@s15"_s, 145},     {u"TETOVIR M"_s, u"TM"_s, u"@s12"_s, 166},
                    {u"ID M"_s, u"IDM"_s, u"@s14"_s, 184},      {u"IME VLASNIKA"_s, u"VLA:IME"_s, u"@s25"_s, 204},
                    {u"RB"_s, u"RB"_s, u"@s10"_s, 238},         {u"MESTO"_s, u"MES:NAZIV"_s, u"@s25"_s, 252}},
        .countText = u"Ukupno grla na spisku:"_s,
        .footer = report::pageNumberFooter(u"Page"_s),
        .orders = {{.name = u"PO RS(4)"_s, .columns = {cs4}},
                   {.name = u"PO RS"_s, .columns = {{0, F::IDG}}},
                   {.name = u"PO TETOVIRU"_s, .columns = {{0, F::TETOVIR_GR}}},
                   {.name = u"PO DATUMU"_s, .columns = {{0, F::DATUM}, {0, F::SH_VLASNIKA}}},
                   {.name = u"PO ŠIFRI VLASNIKA"_s, .columns = {{0, F::SH_VLASNIKA}, cs4}},
                   {.name = u"PO MESTU"_s,
                    .columns = {{AnimalView::Place, MESTA::Field::NAZIV}, {AnimalView::Owner, VLASNICI::Field::IME}, cs4}}}};
}

report::ColumnReport penAnimals(const BOKSOVI &pen, qint32 today)
{
    const data::View::OrderColumn cs4{0, F::CS4};
    return {.name = u"IspisGrlaBoks"_s,
            .header = {Item::text(0, 0, organisation()), report::titleText(80, 10, u"SPISAK GRLA U BOKSU"_s),
                       Item::text(80, 15, pen.NAZIV.trimmed()), Item::text(150, 15, pen.SIFRABOKSA.trimmed()),
                       Item::text(170, 0, core::Picture::cached(u"@d5"_s).format(today))},
            .columns = {{u"ID"_s, u"IDG"_s, u"@s14"_s, 0},          {u"ID4"_s, u"CS4"_s, u"@n04"_s, 34},
                        {u"STAROST"_s, u"STAROST"_s, u"@n3"_s, 44}, {u"DATUM"_s, u"DATUM"_s, u"@D5"_s, 59},
                        {u"RASA"_s, u"RASA"_s, u"@s25"_s, 77},      {u"POL"_s, u"POL"_s, u"@s1"_s, 117},
                        {u"IME VLASNIKA"_s, u"VLA:IME"_s, u"@s25"_s, 124}, {u"NAPOM."_s, u"NAPOMRASA"_s, u"@s3"_s, 164}},
            .countText = u"Ukupno grla na spisku:"_s,
            .footer = report::pageNumberFooter(QString(), 14),
            .orders = {{.name = u"Po Starosti"_s, .columns = {{0, F::DATUM}, cs4}},
                       {.name = u"Po ID4"_s, .columns = {cs4}},
                       {.name = u"Po Polu"_s, .columns = {{0, F::POL}, {0, F::DATUM}, cs4}}}};
}

report::ColumnReport declaration(RegistryPrint::Kind kind, const BOKSOVI &pen, qint32 today)
{
    switch (kind) {
    case RegistryPrint::Kind::Animals: return animalRegister();
    case RegistryPrint::Kind::Pens: return cattle::penListPrint<BOKSOVI>();
    case RegistryPrint::Kind::PenAnimals: break;
    }
    return penAnimals(pen, today);
}

} // namespace

QStringList RegistryPrint::orders(Kind kind)
{
    if (kind == Kind::Pens)
        return {};
    return declaration(kind, BOKSOVI(), 0).orderNames();
}

struct RegistryPrint::Private
{
    Private(data::Session &session, Kind kind, const report::ColumnReport &columns)
        : columns(columns), print(session, kind == Kind::Pens ? BOKSOVI::def() : GRLA::def(), columns.definition())
    {
    }
    report::ColumnReport columns;
    report::ViewReport print;
};

RegistryPrint::RegistryPrint(data::Session &session, Kind kind, const QString &order, const QString &query, qint32 today)
    : d(std::make_unique<Private>(session, kind, declaration(kind, session.record<BOKSOVI>(), today)))
{
    data::View &view = d->print.view();
    if (kind != Kind::Pens)
        joinAnimalViewTables(view);
    if (kind == Kind::PenAnimals) {
        // The pen's animals that are not culled, the status compared without regard to case.
        using C = data::Condition;
        const QString pen = session.record<BOKSOVI>().SIFRABOKSA.trimmed();
        d->print.setBaseFilter((pen.isEmpty() ? C::compare(0, F::SIFRABOKSA, C::Op::IsBlank)
                                              : C::compare(0, F::SIFRABOKSA, C::Op::Equal, pen))
                               && C::sql(u"UPPER(COALESCE({t0}.STATUS, '')) <> :culled"_s, {{u"culled"_s, u"I"_s}}));
        d->print.onRecord([today](report::ReportEngine &engine, const report::Row &row) {
            engine.setValue(u"STAROST"_s, ageInMonths(row.value(u"DATUM"_s).toInt(), today));
        });
    }
    d->columns.applyOrder(view, order);
    d->print.request().pendingFilter = query;
}

RegistryPrint::~RegistryPrint() = default;

report::ReportController &RegistryPrint::controller() { return d->print.controller(); }

report::ReportRequest &RegistryPrint::request() { return d->print.request(); }

ui::ResponseCode runRegistryPrint(data::Session &session, RegistryPrint::Kind kind, const QString &query, QWidget *parent)
{
    QString order;
    if (const QStringList orders = RegistryPrint::orders(kind); !orders.isEmpty()) {
        const std::optional<QString> chosen = reportui::chooseOrder(orders, parent);
        if (!chosen)
            return ui::ResponseCode::Cancelled;
        order = *chosen;
    }
    ui::AppState &state = ui::AppState::instance();
    RegistryPrint print(session, kind, order, query, state.today());
    return reportui::runReport(print.controller(), print.request(), parent);
}

} // namespace goveda
