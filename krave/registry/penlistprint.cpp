#include "penlistprint.h"

#include "animallistquery.h"

#include "krave_dict/owners.h"
#include "krave_dict/register.h"
#include "krave_dict/reproduction.h"
#include "platform/data/condition.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/report/recordprocessor.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/viewrowsource.h"
#include "platform/ui/appstate.h"

namespace krave {

namespace {

using report::Band;
using report::Item;

report::ReportDefinition definition(const BOKSOVI &pen)
{
    ui::AppState &state = ui::AppState::instance();
    report::ReportDefinition def(QStringLiteral("IspisGrla"));
    def.page.orientation = QPageLayout::Landscape;
    def.page.margins = QMarginsF(6, 6, 6, 6);
    Band &header = def.addBand(Band::pageHeader(30));
    header.add(Item::text(0, 0, state.setting(QStringLiteral("NAZIVFIRME"))))
        .add(Item::text(0, 4, state.setting(QStringLiteral("ADRESA"))))
        .add(Item::text(0, 8, state.setting(QStringLiteral("MESTO"))))
        .add(Item::text(110, 8, QStringLiteral("SPISAK GRLA U BOKSU")).points(12).bold())
        .add(Item::text(110, 14, pen.NAZIV.trimmed()))
        .add(Item::text(190, 14, pen.SIFRABOKSA.trimmed()));
    const struct { double x; const char *title; const char *field; const char *picture; } columns[] = {
        {0, "ID", "IDG", "@s13"},          {22, "TETOVIR", "TETOVIR_GR", "@s13"}, {44, "HB", "HB", "@s10"},
        {61, "IME GRLA", "IME_GRLA", "@s20"}, {91, "DATUM", "DATUM", "@D5"},      {108, "RASA", "RASA", "@s3"},
        {116, "KL.", "KLASA", "@s3"},      {123, "S", "STATUS", "@s1"},           {127, "OTAC", "OTAC", "@s15"},
        {150, "TETOVIR M", "TM", "@s13"},  {172, "ID M", "IDM", "@s12"},         {192, "IME VLASNIKA", "VLA:IME", "@s25"},
        {232, "RB", "RB", "@s10"},         {249, "MESTO", "MES:NAZIV", "@s25"},
    };
    Band &detail = def.addBand(Band::detail(5));
    for (const auto &c : columns) {
        header.add(Item::text(c.x, 24, QString::fromLatin1(c.title)));
        detail.add(Item::field(c.x, 0, QString::fromLatin1(c.field), QString::fromLatin1(c.picture)));
    }
    def.addBand(Band::reportFooter(8))
        .add(Item::text(0, 2, QStringLiteral("Ukupno grla na spisku:")))
        .add(Item::total(45, 2, report::TotalKind::Count, QString(), QStringLiteral("@n7")));
    def.addBand(Band::pageFooter(8)).add(Item::text(0, 2, QStringLiteral("Page"))).add(Item::pageNumber(12, 2));
    return def;
}

} // namespace

struct PenListPrint::Private
{
    explicit Private(data::Session &s) : view(s, GRLA::def()) {}
    data::View view;
    std::unique_ptr<report::ViewRowSource> rows;
    std::unique_ptr<report::RecordProcessor> processor;
    std::unique_ptr<report::ReportDefinition> def;
    std::unique_ptr<report::ReportController> controller;
    report::ReportRequest request;
};

PenListPrint::PenListPrint(data::Session &session, const QString &query) : d(std::make_unique<Private>(session))
{
    joinAnimalViewTables(d->view);
    d->view.orderByKey(GRLA::Key::Po_IDG);
    const QList<const data::TableDef *> tables = {&GRLA::def(),     &BIKOVI::def(), &Majke::def(),  &VLASNICI::def(),
                                                  &Asist::def(),    &MESTA::def(),  &Trezor::def(), &Sluzbe::def()};
    d->rows = std::make_unique<report::ViewRowSource>(d->view, tables);
    const BOKSOVI &pen = session.record<BOKSOVI>();
    if (query.trimmed().isEmpty()) {
        // The pen's animals that are not culled (the status compared without regard to case).
        d->rows->setBaseFilter(
            (pen.SIFRABOKSA.trimmed().isEmpty()
                 ? data::Condition::compare(AnimalView::Animal, GRLA::Field::SIFRABOKSA, data::Condition::Op::IsBlank)
                 : data::Condition::compare(AnimalView::Animal, GRLA::Field::SIFRABOKSA, data::Condition::Op::Equal,
                                            pen.SIFRABOKSA.trimmed())) &&
            data::Condition::sql(QStringLiteral("UPPER(COALESCE({t0}.STATUS, '')) <> :culled"),
                                 {{QStringLiteral("culled"), QStringLiteral("I")}}));
    }
    data::FilterScope scope;
    for (int i = 0; i < tables.size(); ++i)
        scope.addTable(i, *tables[i]);
    data::Session *s = &session;
    d->rows->setFilterTranslator([scope, s](const QString &text, QString *error) -> std::optional<data::Condition> {
        const data::FilterExpression e = data::FilterExpression::parse(text, scope);
        if (!e.isValid()) {
            *error = e.errorText();
            return std::nullopt;
        }
        return e.condition(s->dialect());
    });
    d->processor = std::make_unique<report::RecordProcessor>(*d->rows);
    d->def = std::make_unique<report::ReportDefinition>(definition(pen));
    d->controller = std::make_unique<report::ReportController>(*d->def, *d->processor);
    d->request.pendingFilter = query;
}

PenListPrint::~PenListPrint() = default;

report::ReportController &PenListPrint::controller() { return *d->controller; }

report::ReportRequest &PenListPrint::request() { return d->request; }

} // namespace krave
