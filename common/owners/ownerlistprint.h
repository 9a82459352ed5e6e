#pragma once
// The owners' list "EVIDENCIJA VLASNIKA GRLA" of the small ruminants'
// programs (header only for the view, over the program's record types): the
// active owners of the program's species but the pseudo-owner 999, in one
// of the owner table's orders, all or those of one place (its name in the
// header), one line each with the first two holding identifiers, the two
// telephones and the contract; the list's query narrows the rows.
//
//     auto print = common::ownerListPrint<VLASNICI, MESTA, Asist, Trezor, Sluzbe, HIDOVI>(session, profile, options);
//     reportui::runReport(print->controller(), print->request(), parent);

#include "ownerprofile.h"

#include "common/letters/ownerformreport.h"

#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/tabledef.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"

#include <QtCore/QStringList>

#include <memory>

namespace common {

struct OwnerListPrintOptions
{
    QString name = {};              // the procedure's name: IspisVlasnikaIme ...
    int order = 0;             // a key of the owner table
    QString place = {};             // empty: every place
    QString species = {};           // the word over the contract's columns ("OVCE")
    bool holdingNumberSecond = false; // the holding's number (BPG) beside the personal number, before the place
    QStringList organisation = {};  // its name, address and place
    QString query = {};             // the list's query
};

// The page, its columns and the count; `placeName` beside the title.
report::ReportDefinition ownerListDefinition(const OwnerListPrintOptions &options, const QString &placeName);

// The name of the place `code` in the places' table `label`; empty when there is none.
QString placeName(data::Session &session, const QString &label, const QString &code);

// What an owner print tells when an owner's holdings cannot be read: `notPrinted`
// ("spisak vlasnika nije odštampan"), try again; the engine's words after.
QString printHoldingsNotReadText(const QString &notPrinted, const data::Result &failure);

// `Holdings`: the owners' holding identifiers (SH_VLASNIKA, HID).
template<class Owners, class Places, class Assistants, class Districts, class Offices, class Holdings>
std::unique_ptr<report::ViewReport> ownerListPrint(data::Session &session, const OwnerProfile &profile,
                                                   const OwnerListPrintOptions &options)
{
    using C = data::Condition;
    using J = data::View::Join;
    using V = typename Owners::Field;
    using M = typename Places::Field;
    const QString places = QString::fromLatin1(Places::def().label);
    (void)session.access<Places>().open();
    (void)session.access<Holdings>().open();
    auto print = std::make_unique<report::ViewReport>(
        session, Owners::def(),
        ownerListDefinition(options, options.place.isEmpty() ? QString() : placeName(session, places, options.place)));
    // The register's view, so that its query reads here too.
    data::View &view = print->view();
    view.join(Assistants::def(), J::LeftOuter, {{V::SHASIST, Assistants::Field::SHASIST}});
    const int place = view.join(Places::def(), J::LeftOuter, {{V::SH_MESTA, M::SH_MESTA}});
    view.join(Districts::def(), J::LeftOuter, {{M::SHTREZORA, Districts::Field::SHTREZORA}}, place);
    view.join(Offices::def(), J::LeftOuter, {{M::SH_SLUZBE, Offices::Field::SH_SLUZBE}}, place);
    view.orderByKey(options.order);
    const QString flag = QString::fromLatin1(Owners::def().fields[profile.speciesFlag].column);
    C filter = C::sql(QStringLiteral("{t0}.SH_VLASNIKA <> :none AND {t0}.%1 = 1 AND COALESCE({t0}.NEAKTIVAN, 0) = 0").arg(flag),
                      {{QStringLiteral("none"), QStringLiteral("999")}});
    if (!options.place.isEmpty())
        filter = filter && C::compare(0, V::SH_MESTA, C::Op::Equal, options.place.trimmed());
    print->setBaseFilter(filter);
    print->request().pendingFilter = options.query;
    data::Session *s = &session;
    // Blank holding columns would read as owners without holdings: an unread
    // one stops the list.
    print->onRecordChecked([s, label = QString::fromLatin1(Holdings::def().label)](report::ReportEngine &engine,
                                                                                  const report::Row &row) {
        data::Result read;
        const QStringList holdings =
            ownerHoldingIds(*s, label, row.value(QStringLiteral("SH_VLASNIKA")).toString(), 2, &read);
        if (!read)
            return printHoldingsNotReadText(QStringLiteral("spisak vlasnika nije odštampan"), read);
        engine.setValue(QStringLiteral("PRVIHID"), holdings.value(0));
        engine.setValue(QStringLiteral("DRUGIHID"), holdings.value(1));
        return QString();
    });
    return print;
}

} // namespace common
