#pragma once
// The print of one owner's active animals (IspisGrla_Vlasnik), alike in both
// cattle programs over their own animal and bull records: its frame
// (landscape, the column titles at 22, "Ukupno grla:", the page numbers and
// the six orders, each after the first two by ID4 within), its view (the
// sire's name from the bulls; the owner's animals that are not culled, never
// those of the pseudo-owner 999) and what it works out for each animal: the
// dam's identifier "IDMAJKE" (the second one where the first is blank), the
// insemination counted "DATUMOSEMENJAVANJA" (one on or after the last calving)
// and the service period "SPDANA". The program gives its head lines and
// columns and how it keeps those two values (OwnerAnimalsPrintLook).

#include "platform/data/condition.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace cattle {

// How the print takes the dam's second identifier (IDM2): as it is read, or trimmed.
enum class SecondDamId { AsRead, Trimmed };

// The days of the service period from the last calving `calving` (0: none,
// no days) to the insemination counted `insemination` (0: none, up to `today`).
inline int serviceDaysToDate(qint32 today, qint32 calving, qint32 insemination)
{
    return calving == 0 ? 0 : (insemination != 0 ? insemination : today) - calving;
}

// What one program's print of an owner's animals does its own way.
struct OwnerAnimalsPrintLook
{
    SecondDamId secondDam;
    // The service period "SPDANA" as the program keeps it (serviceDaysToDate's arguments).
    int (*serviceDays)(qint32 today, qint32 calving, qint32 insemination);
};

// The print's frame under the program's `header` (`headerHeight` high) with its `columns`.
template<class GRLA>
report::ColumnReport ownerAnimalsReport(double headerHeight, const QList<report::Item> &header,
                                        const QList<report::Column> &columns)
{
    using F = typename GRLA::Field;
    const data::View::OrderColumn cs4{0, F::CS4};
    return {.name = QStringLiteral("IspisGrla_Vlasnik"),
            .title = QStringLiteral("GRLA Report"),
            .orientation = QPageLayout::Landscape,
            .headerHeight = headerHeight,
            .header = header,
            .titleY = 22,
            .columns = columns,
            .countText = QStringLiteral("Ukupno grla:"),
            .footer = report::pageNumberFooter(QStringLiteral("Strana")),
            .orders = {{.name = QStringLiteral("PO ID"), .columns = {{0, F::IDG}}},
                       {.name = QStringLiteral("PO ID4"), .columns = {cs4}},
                       {.name = QStringLiteral("PO TETOVIRU"), .columns = {{0, F::TETOVIR_GR}}},
                       {.name = QStringLiteral("PO DATUMU RODJENJA"), .columns = {{0, F::DATUM}, cs4}},
                       {.name = QStringLiteral("HB BROJU"), .columns = {{0, F::HB}, cs4}},
                       {.name = QStringLiteral("PO DATUMU POSLEDNJEG TELENJA"), .columns = {{0, F::DATUM_T}, cs4}}}};
}

// `print` (over GRLA, declared by `columns`) of the animals of `owner` in the
// order named `order`, each animal's values worked out as `look` says on `today`.
template<class GRLA, class BIKOVI>
void prepareOwnerAnimalsPrint(report::ViewReport &print, const report::ColumnReport &columns, const QString &owner,
                              const QString &order, qint32 today, const OwnerAnimalsPrintLook &look)
{
    using C = data::Condition;
    using F = typename GRLA::Field;
    data::View &view = print.view();
    view.join(BIKOVI::def(), data::View::Join::LeftOuter, {{F::OTAC, BIKOVI::Field::HB}});
    print.setBaseFilter(C::compare(0, F::SH_VLASNIKA, C::Op::Equal, owner.trimmed())
                        && C::sql(QStringLiteral("{t0}.SH_VLASNIKA <> :none AND COALESCE({t0}.STATUS, '') <> :culled"),
                                  {{QStringLiteral("none"), QStringLiteral("999")}, {QStringLiteral("culled"), QStringLiteral("I")}}));
    columns.applyOrder(view, order);
    print.onRecord([today, look](report::ReportEngine &engine, const report::Row &row) {
        const QString dam = row.value(QStringLiteral("IDM")).toString().trimmed();
        const QString second = row.value(QStringLiteral("IDM2")).toString();
        engine.setValue(QStringLiteral("IDMAJKE"),
                        !dam.isEmpty() ? dam : look.secondDam == SecondDamId::Trimmed ? second.trimmed() : second);
        const qint32 calving = row.value(QStringLiteral("DATUM_T")).toInt();
        const qint32 insemination = row.value(QStringLiteral("DATUM_O")).toInt();
        // An insemination before the last calving belongs to the service period before.
        const qint32 counted = insemination >= calving ? insemination : 0;
        engine.setValue(QStringLiteral("DATUMOSEMENJAVANJA"), counted);
        engine.setValue(QStringLiteral("SPDANA"), look.serviceDays(today, calving, counted));
    });
}

} // namespace cattle
