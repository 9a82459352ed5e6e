#include "penlistprint.h"

#include "animallistquery.h"

#include "krave_dict/tables/BOKSOVI.h"
#include "krave_dict/tables/GRLA.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/report/columnreport.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"

using namespace Qt::StringLiterals;

namespace krave {

namespace {

using report::Item;

// The fourteen columns across the landscape sheet, each as wide as its field
// at full length (the identifiers, tattoos and the dam's number of 13
// characters, the sire's of 15, the names of 25), in a 7-point type: in the
// list's 8 points they do not all fit the sheet side by side.
QList<report::Column> columns()
{
    QList<report::Column> list = {
        {u"ID"_s, u"IDG"_s, u"@s13"_s, 0},         {u"TETOVIR"_s, u"TETOVIR_GR"_s, u"@s13"_s, 23},
        {u"HB"_s, u"HB"_s, u"@s10"_s, 45},          {u"IME GRLA"_s, u"IME_GRLA"_s, u"@s20"_s, 62},
        {u"DATUM"_s, u"DATUM"_s, u"@D5"_s, 91},     {u"RASA"_s, u"RASA"_s, u"@s3"_s, 103},
        {u"KL."_s, u"KLASA"_s, u"@s3"_s, 112.2},    {u"S"_s, u"STATUS"_s, u"@s1"_s, 117.8},
        {u"OTAC"_s, u"OTAC"_s, u"@s15"_s, 120.8},   {u"TETOVIR M"_s, u"TM"_s, u"@s13"_s, 144.5},
        {u"ID M"_s, u"IDM"_s, u"@s13"_s, 166.5},    {u"IME VLASNIKA"_s, u"VLA:IME"_s, u"@s25"_s, 188.5},
        {u"RB"_s, u"RB"_s, u"@s10"_s, 221.5},       {u"MESTO"_s, u"MES:NAZIV"_s, u"@s25"_s, 238.5}};
    for (report::Column &c : list)
        c.font.points = 7;
    return list;
}

report::ReportDefinition definition(const BOKSOVI &pen)
{
    ui::AppState &state = ui::AppState::instance();
    return report::ColumnReport{
        .name = u"IspisGrla"_s,
        .orientation = QPageLayout::Landscape,
        .headerHeight = 30,
        .header = {Item::text(0, 0, state.setting(u"NAZIVFIRME"_s)), Item::text(0, 4, state.setting(u"ADRESA"_s)),
                   Item::text(0, 8, state.setting(u"MESTO"_s)), report::titleText(110, 8, u"SPISAK GRLA U BOKSU"_s),
                   Item::text(110, 14, pen.NAZIV.trimmed()), Item::text(190, 14, pen.SIFRABOKSA.trimmed())},
        .titleY = 24,
        .columns = columns(),
        .countText = u"Ukupno grla na spisku:"_s,
        .footer = report::pageNumberFooter(u"Page"_s),
    }
        .definition();
}

} // namespace

struct PenListPrint::Private
{
    Private(data::Session &session, const QString &query)
        : print(session, GRLA::def(), definition(session.record<BOKSOVI>()))
    {
        joinAnimalViewTables(print.view());
        print.view().orderByKey(GRLA::Key::Po_IDG);
        const QString pen = session.record<BOKSOVI>().SIFRABOKSA.trimmed();
        if (query.trimmed().isEmpty()) {
            // The pen's animals that are not culled (the status compared without regard to case).
            using C = data::Condition;
            print.setBaseFilter((pen.isEmpty() ? C::compare(AnimalView::Animal, GRLA::Field::SIFRABOKSA, C::Op::IsBlank)
                                               : C::compare(AnimalView::Animal, GRLA::Field::SIFRABOKSA, C::Op::Equal, pen))
                                && C::sql(u"UPPER(COALESCE({t0}.STATUS, '')) <> :culled"_s, {{u"culled"_s, u"I"_s}}));
        }
        print.request().pendingFilter = query;
    }
    report::ViewReport print;
};

PenListPrint::PenListPrint(data::Session &session, const QString &query)
    : d(std::make_unique<Private>(session, query))
{
}

PenListPrint::~PenListPrint() = default;

report::ReportController &PenListPrint::controller() { return d->print.controller(); }

report::ReportRequest &PenListPrint::request() { return d->print.request(); }

} // namespace krave
