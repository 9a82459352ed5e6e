#pragma once
// The small ruminants' owner prints over the program's tables of
// flockowners.h (with `HoldingIds`, the owners' holding identifiers):
// "EVIDENCIJA VLASNIKA GRLA" by name, by code and of one place
// (IspisVlasnikaIme, IspisVlasnikaSifra, IspisVlasnikaMesto: the active owners
// of the profile's species but 999 under the program's species word, the
// register's query applied once) and the data sheet "PODACI O VLASNIKU -
// ODGAJIVAČU" (IspisPodatakaV: the owner in the session's buffer whatever
// his state, his first three holdings).
//
//     flock::registerFlockOwnerLists<Tables>(registry);

#include "flockowners.h"
#include "common/owners/ownerlistprint.h"

#include "common/letters/ownerformreport.h"

#include "platform/data/condition.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"

#include <memory>

namespace flock {

enum class FlockOwnerList { ByName, ByCode, OfPlace };

// The organisation's name, address and place (the settings NAZIVFIRME, ADRESA, MESTO).
QStringList organisationLines();
// The data sheet's page: the organisation, the title, each caption and its
// values; the e-mail after the PIB, or (mailLast) last, under the breeding method;
// `ruled`: a line across the page under the owner.
report::ReportDefinition flockOwnerDataSheetDefinition(bool mailLast = false, bool ruled = false);
// The procedure of each list.
QString flockOwnerListName(FlockOwnerList kind);

// The owners' list; `place` for OfPlace, `query` the register's.
template<class T>
std::unique_ptr<report::ViewReport> flockOwnerListReport(data::Session &session, FlockOwnerList kind, const QString &place,
                                                        const QString &query)
{
    using Owners = typename T::Owners;
    const int orders[] = {Owners::Key::PO_IMENU, Owners::Key::PO_SHVLASNIKA, Owners::Key::PO_SHMESTA};
    return ownerListPrint<Owners, typename T::Places, typename T::Assistants, typename T::Districts, typename T::Offices,
                          typename T::HoldingIds>(
        session, *T::setup().profile,
        {.name = flockOwnerListName(kind), .order = orders[int(kind)],
         .place = kind == FlockOwnerList::OfPlace ? place : QString(), .species = T::setup().species,
         .holdingNumberSecond = T::setup().holdingNumberSecond,
         .organisation = organisationLines(), .query = query});
}

// The data sheet of owner `code`.
template<class T>
std::unique_ptr<report::ViewReport> flockOwnerDataSheet(data::Session &session, const QString &code)
{
    using Owners = typename T::Owners;
    using V = typename Owners::Field;
    using J = data::View::Join;
    using Methods = typename T::Methods;
    using Contracts = typename T::Contracts;
    using Places = typename T::Places;
    auto print = std::make_unique<report::ViewReport>(session, Owners::def(), flockOwnerDataSheetDefinition(T::setup().dataSheetMailLast, T::setup().dataSheetRuled));
    data::View &view = print->view();
    view.join(Methods::def(), J::LeftOuter, {{V::SHMETODE, Methods::Field::SHMETODE}});
    view.join(Contracts::def(), J::LeftOuter, {{V::SH_UGOVORA, Contracts::Field::SH_UGOVORA}});
    view.join(Places::def(), J::LeftOuter, {{V::SH_MESTA, Places::Field::SH_MESTA}});
    print->setBaseFilter(data::Condition::compare(0, V::SH_VLASNIKA, data::Condition::Op::Equal, code.trimmed()));
    const QStringList organisation = organisationLines();
    print->setStartValues({{QStringLiteral("NAZIVFIRME"), organisation.value(0)},
                           {QStringLiteral("ADRESAFIRME"), organisation.value(1)},
                           {QStringLiteral("MESTOFIRME"), organisation.value(2)}});
    (void)session.access<typename T::HoldingIds>().open();
    data::Session *s = &session;
    const QString label = QString::fromLatin1(T::HoldingIds::def().label);
    // An owner whose holdings cannot be read gets no sheet with blank ones.
    print->onRecordChecked([s, label](report::ReportEngine &engine, const report::Row &row) {
        data::Result read;
        const QStringList holdings =
            common::ownerHoldingIds(*s, label, row.value(QStringLiteral("SH_VLASNIKA")).toString(), 3, &read);
        if (!read)
            return common::printHoldingsNotReadText(QStringLiteral("list s podacima o vlasniku nije odštampan"), read);
        for (int i = 0; i < 3; ++i)
            engine.setValue(QStringLiteral("HID%1").arg(i + 1), holdings.value(i));
        return QString();
    });
    return print;
}

// Registers the three lists (each with the query its register hands over;
// IspisVlasnikaMesto the place the calling register's third tab lists, or
// the places' buffer's) and the data sheet of the owner in the buffer.
template<class T>
void registerFlockOwnerLists(ui::ProcedureRegistry &r)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    for (const FlockOwnerList kind : {FlockOwnerList::ByName, FlockOwnerList::ByCode, FlockOwnerList::OfPlace})
        r.add(flockOwnerListName(kind), K::Report, S::CallersSession, [kind](const ui::ProcedureCall &call) {
            const QString place = kind == FlockOwnerList::OfPlace
                                      ? listedPlace(call, call.session->record<typename T::Places>().SH_MESTA)
                                      : QString();
            const auto print = flockOwnerListReport<T>(*call.session, kind, place, call.handed.query);
            return reportui::runReport(print->controller(), print->request(), call.caller);
        });
    r.add(QStringLiteral("IspisPodatakaV"), K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        const auto print =
            flockOwnerDataSheet<T>(*call.session, call.session->record<typename T::Owners>().SH_VLASNIKA);
        return reportui::runReport(print->controller(), print->request(), call.caller);
    });
}

} // namespace flock
