/*
 * Builds four list prints, each pairing a column declaration with a report view over its primary
 * table. The constructor takes the declaration first, then adds the joins, base filter and
 * per-record values where the kind needs them, and last the order and the query text. The
 * animals-of-a-pen print reads the BOKSOVI record in the session's buffer, so that buffer must
 * hold the wanted pen before construction. Running the print is left to the caller, through
 * controller() and request().
 */
#include "listprints.h"

#include "animallistquery.h"
#include "smalllists.h"

#include "common/registry/listprintcolumns.h"
#include "families/cattle/dictionary/cowprofile.h"
#include "krave_dict/tables/BOKSOVI.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/HIDOVI.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/REMARK.h"
#include "krave_dict/tables/VLASNICI.h"
#include "families/cattle/registry/registryprints.h"
#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"

using namespace Qt::StringLiterals;

namespace krave {

namespace {

using report::Item;

QString firm() { return ui::AppState::instance().setting(u"NAZIVFIRME"_s); }

report::ColumnReport retagged()
{
    // The firm's name stands in its 45 characters.
    return common::retaggedListPrint(cowProfile(), firm().left(45), u"@s13"_s);
}

// The pen's name and code are copied into the header here, so a later change of the buffer does
// not alter them. Two columns depend on the constructor: VLA:IME needs the joined owner, and
// STAROST gets its value from the record handler.
report::ColumnReport penAnimals(const BOKSOVI &pen, qint32 today)
{
    return {.name = u"IspisGrlaBoks"_s,
            .header = {Item::text(0, 0, firm()), report::titleText(80, 10, u"SPISAK GRLA U BOKSU"_s),
                       Item::text(80, 15, pen.NAZIV.trimmed()), Item::text(150, 15, pen.SIFRABOKSA.trimmed()),
                       Item::text(170, 0, core::Picture::cached(u"@d5"_s).format(today))},
            // The identifier takes up to 14 characters: its column is wide
            // enough for them to end before ID4.
            .columns = {{u"ID"_s, u"IDG"_s, u"@s14"_s, 0},          {u"ID4"_s, u"CS4"_s, u"@s4"_s, 34},
                        {u"STAROST"_s, u"STAROST"_s, u"@n3"_s, 44}, {u"DATUM"_s, u"DATUM"_s, u"@D5"_s, 59},
                        {u"RASA"_s, u"RASA"_s, u"@s25"_s, 77},      {u"IME VLASNIKA"_s, u"VLA:IME"_s, u"@s25"_s, 117},
                        {u"NAPOM."_s, u"NAPOMRASA"_s, u"@s3"_s, 157}},
            .countText = u"Ukupno grla na spisku:"_s,
            .footer = report::pageNumberFooter(QString(), 14),
            .orders = {{.name = u"Po Starosti"_s, .columns = {{0, GRLA::Field::DATUM}, {0, GRLA::Field::CS4}}},
                       {.name = u"Po ID4"_s, .columns = {{0, GRLA::Field::CS4}}}}};
}

// The date and time come from the program's state at the moment the declaration is built, not from
// the `today` given to the constructor.
report::ColumnReport holdings()
{
    ui::AppState &state = ui::AppState::instance();
    common::HoldingTables t;
    t.owners = &VLASNICI::def();
    t.holdings = &HIDOVI::def();
    t.holdingOwner = HIDOVI::Field::SH_VLASNIKA;
    t.holdingId = HIDOVI::Field::HID;
    t.holdingAddress = HIDOVI::Field::HIDADRESA;
    t.holdingPlace = HIDOVI::Field::HIDMESTO;
    return common::holdingsListPrint(t,
                                     {.ownerBpg = VLASNICI::Field::BPG, .ownerName = VLASNICI::Field::IME,
                                      .ownerAddress = VLASNICI::Field::ADRESA, .places = &MESTA::def(),
                                      .placeName = MESTA::Field::NAZIV, .desktopDateTime = true},
                                     firm(),
                                     state.setting(u"ADRESA"_s), state.setting(u"MESTO"_s), state.today(),
                                     state.clock().now().time());
}

// Only PenAnimals uses `pen` and `today`. Holdings leaves the switch for the return below, and a
// kind added without its own case would print as holdings too.
report::ColumnReport declaration(ListPrint::Kind kind, const BOKSOVI &pen, qint32 today)
{
    switch (kind) {
    case ListPrint::Kind::Retagged: return retagged();
    case ListPrint::Kind::Pens: return cattle::penListPrint<BOKSOVI>();
    case ListPrint::Kind::PenAnimals: return penAnimals(pen, today);
    case ListPrint::Kind::Holdings: break;
    }
    return holdings();
}

// Must agree with declaration(): its orders count this table as 0, so {0, GRLA::Field::DATUM}
// holds only while PenAnimals answers GRLA here.
const data::TableDef &primaryTable(ListPrint::Kind kind)
{
    switch (kind) {
    case ListPrint::Kind::Retagged: return REMARK::def();
    case ListPrint::Kind::Pens: return BOKSOVI::def();
    case ListPrint::Kind::PenAnimals: return GRLA::def();
    case ListPrint::Kind::Holdings: break;
    }
    return HIDOVI::def();
}

} // namespace

QStringList ListPrint::orders(Kind kind)
{
    // Pens are read in one order only: nothing to choose.
    if (kind == Kind::Pens)
        return {};
    // A blank pen and day 0 are enough, since they reach only the header and just the names of the
    // orders are read.
    return declaration(kind, BOKSOVI(), 0).orderNames();
}

struct ListPrint::Private
{
    Private(data::Session &session, Kind kind, const report::ColumnReport &columns)
        : columns(columns), print(session, primaryTable(kind), columns.definition())
    {
    }
    // Kept beside the print because the constructor still needs it for applyOrder, after the
    // definition has been handed over.
    report::ColumnReport columns;
    report::ViewReport print;
};

ListPrint::ListPrint(data::Session &session, Kind kind, const QString &order, const QString &query, qint32 today)
    : d(std::make_unique<Private>(session, kind, declaration(kind, session.record<BOKSOVI>(), today)))
{
    data::View &view = d->print.view();
    if (kind == Kind::PenAnimals) {
        joinAnimalViewTables(view);
        // The pen's animals that are not culled (the status compared without
        // regard to case); a query narrows them, never adds another pen's.
        using C = data::Condition;
        // A blank code selects the animals without a pen, through IsBlank instead of an equality;
        // a code such as " 7 " is compared as "7".
        const QString pen = session.record<BOKSOVI>().SIFRABOKSA.trimmed();
        d->print.setBaseFilter((pen.isEmpty() ? C::compare(0, GRLA::Field::SIFRABOKSA, C::Op::IsBlank)
                                              : C::compare(0, GRLA::Field::SIFRABOKSA, C::Op::Equal, pen))
                               && C::sql(u"UPPER(COALESCE({t0}.STATUS, '')) <> :culled"_s, {{u"culled"_s, u"I"_s}}));
        // The handler runs after the constructor has returned, so it holds its own copy of
        // `today`.
        d->print.onRecord([today](report::ReportEngine &engine, const report::Row &row) {
            engine.setValue(u"STAROST"_s, ageInMonths(today, row.value(u"DATUM"_s).toInt()));
        });
    } else if (kind == Kind::Holdings) {
        view.join(VLASNICI::def(), data::View::Join::LeftOuter, {{HIDOVI::Field::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA}});
        // The trailing 1 joins from the owners, the first table joined, because the place code is
        // the owner's and not the holding's. Both joins are left outer, so a holding whose owner
        // or place is not found still prints.
        view.join(MESTA::def(), data::View::Join::LeftOuter, {{VLASNICI::Field::SH_MESTA, MESTA::Field::SH_MESTA}}, 1);
    }
    d->columns.applyOrder(view, order);
    // The query is handed over as text beside the base filter, so the pen's own condition stays in
    // force.
    d->print.request().pendingFilter = query;
}

ListPrint::~ListPrint() = default;

report::ReportController &ListPrint::controller() { return d->print.controller(); }

report::ReportRequest &ListPrint::request() { return d->print.request(); }

} // namespace krave
