#pragma once
// The views of the owner prints that Krave and Goveda read alike, over each
// program's owner, place, assistant, treasury, office and holding record types
// (header only): the owner list "EVIDENCIJA VLASNIKA GRLA" over the owner
// register's joins, so that the register's query reads in the print too, with
// the first holdings of each owner, and the inactive breeders of the program's
// period. The pages are each program's (ownerlistlayout.h).
//
//     report::ViewReport print(session, VLASNICI::def(), cattle::ownerListDefinition(columns, pictures));
//     cattle::prepareOwnerList<VLASNICI, MESTA, Asist, Trezor, Sluzbe, HIDOVI>(print, session, VLASNICI::Key::Po_Imenu,
//                                                                             cattle::activeCattleOwners());

#include "families/cattle/owners/ownerlistlayout.h"

#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/report/reportengine.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"

namespace cattle {

// The first `count` holdings of each owner in HID1 .. HID<count>: a print whose
// holdings cannot be read stops and says so, never a list with them left blank.
template<class Holdings>
void readOwnerHoldings(report::ViewReport &print, data::Session &session, int count)
{
    (void)session.access<Holdings>().open();
    data::Session *s = &session;
    print.onRecordChecked([s, count](report::ReportEngine &engine, const report::Row &row) {
        return setOwnerHoldings(*s, engine, row, count);
    });
}

// The name of place `place` (without its trailing blanks) for the list of the
// owners of one place: empty for a place not in the code list; a failed result
// when it could not be read, for the print to stop with (ownerPrintNotPrinted).
template<class Places>
data::Result readPlaceName(data::Session &session, const QString &place, QString *name)
{
    name->clear();
    if (data::Result r = session.access<Places>().open(); !r)
        return r;
    data::Statement s(session, QStringLiteral("SELECT NAZIV FROM {%1} WHERE SH_MESTA = :place").arg(QLatin1String(Places::def().label)));
    s.bind(QStringLiteral("place"), place.trimmed());
    if (data::Result r = s.exec(); !r)
        return r;
    if (s.next())
        *name = s.value(0).toString().trimmed();
    return s.readResult();
}

// The owner list's rows: the owner register's view (the assistant, the place
// and under it the treasury and the regional office, each optional) in key
// `order`, limited to `filter`, each owner with his first two holdings.
template<class Owners, class Places, class Assistants, class Treasuries, class Offices, class Holdings>
void prepareOwnerList(report::ViewReport &print, data::Session &session, int order, const data::Condition &filter)
{
    using J = data::View::Join;
    using V = typename Owners::Field;
    data::View &view = print.view();
    view.join(Assistants::def(), J::LeftOuter, {{V::SHASIST, Assistants::Field::SHASIST}});
    const int place = view.join(Places::def(), J::LeftOuter, {{V::SH_MESTA, Places::Field::SH_MESTA}});
    view.join(Treasuries::def(), J::LeftOuter, {{Places::Field::SHTREZORA, Treasuries::Field::SHTREZORA}}, place);
    view.join(Offices::def(), J::LeftOuter, {{Places::Field::SH_SLUZBE, Offices::Field::SH_SLUZBE}}, place);
    view.orderByKey(order);
    print.setBaseFilter(filter);
    readOwnerHoldings<Holdings>(print, session, 2);
}

// The inactive breeders' rows: the owners whose contract ended within the
// program's period (both ends in), with their place, in key `nameOrder`.
template<class Owners, class Places>
void prepareInactiveOwners(report::ViewReport &print, int nameOrder)
{
    using V = typename Owners::Field;
    print.view().join(Places::def(), data::View::Join::LeftOuter, {{V::SH_MESTA, Places::Field::SH_MESTA}});
    print.view().orderByKey(nameOrder);
    const ui::Period period = ui::AppState::instance().period();
    print.setBaseFilter(data::Condition::between(0, V::DATUMRASKIDA, period.from, period.to));
}

} // namespace cattle
