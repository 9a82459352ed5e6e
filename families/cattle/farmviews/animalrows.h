#pragma once
// What the cattle programs' lists of an owner's animals show alike: the row's
// colour by the animal's state and the dam's herd-book mark "HB / RB MAJKE".

#include "platform/data/view.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/recordlistview.h"

#include <QtCore/QString>

#include <optional>

namespace cattle {

// The colour of an owner's animal, the first rule that holds: culled (silver),
// a heifer older than 730 days (teal), a heifer (blue), a first-calver
// without a linear evaluation (red), dry: the last closed lactation is the
// parity (green); nullopt: the list's own.
struct OwnerAnimalFacts
{
    QString status;
    bool heifer = false;
    qint32 birth = 0;
    qint32 linearDate = 0;
    int parity = 0;
    int lastClosedLactation = 0;
};
std::optional<quint32> ownerAnimalColour(qint32 today, const OwnerAnimalFacts &animal);

// The dam's herd-book mark: "HB:" and her HB number, else "RB:" and her
// register number, cut to 13 characters.
QString damMark(const QString &herdBook, const QString &registerNumber);

// The column "HB / RB MAJKE" over the dam's row, joined as the view's table `dam`.
template<class GRLA>
ui::ListColumn &addDamMarkColumn(ui::ListDeclaration &d, int dam)
{
    ui::ListColumn &mark = d.computed(QStringLiteral("HB / RB MAJKE"), QString(), QStringLiteral("@s13"));
    mark.value = [dam](const ui::RecordListView &list, const data::ViewRow &row) -> QVariant {
        return damMark(list.view().value(row, dam, GRLA::Field::HB).toString(),
                       list.view().value(row, dam, GRLA::Field::RB).toString());
    };
    return mark;
}

} // namespace cattle
