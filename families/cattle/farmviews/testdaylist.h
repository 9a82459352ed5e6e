#pragma once
// The list of a cow's test days ("LAKTACIJA", its form "UpdateLaktacija"):
// the date, the lactation number, the milking sampled, the three milkings
// and their sum, fat and protein and the status, of the cow in the session's
// GRLA buffer, or of the closed lactation in its ZLaktac buffer. Each program
// gives the pictures, order and locator it shows them with.

#include "platform/data/session.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"

#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QTableView>

#include <functional>
#include <utility>

namespace cattle {

struct TestDayListLook
{
    QString orderName;                  // the order's tab ("&1) Datum")
    ui::LocatorKind locator;
    bool locateByDay;                   // the locator steps over the test days' dates
    QString numberHeader;               // the lactation number's header in a cow's list (the closed one's: "RBR")
    QString day, milking, milk, total, content;   // the pictures: date, "Muža", a milking, "UKUPNO", MM and PROTEINI
};

// The box "SAMO AKTIVNA" (named `name`, ticked) of a cow's list, made before
// the list opens: a click lists again, and with `focusList` puts the focus in
// the list.
inline QCheckBox *onlyCurrentBox(ui::ListWindow &w, const QString &name, bool focusList)
{
    auto *box = new QCheckBox(QStringLiteral("SAMO AKTIVNA"));
    box->setObjectName(name);
    box->setChecked(true);
    QObject::connect(box, &QCheckBox::toggled, &w, [&w, focusList] {
        w.list()->refresh();
        if (focusList)
            w.list()->table()->setFocus();
    });
    return box;
}

// `onlyCurrent` answers 1 while a cow's list keeps to her current lactation.
template<class Promene, class GRLA, class ZLaktac>
void declareTestDayList(ui::ListDeclaration &d, data::Session *s, bool closed, const TestDayListLook &look,
                        std::function<QVariant()> onlyCurrent)
{
    using F = typename Promene::F;
    const QString sum = QStringLiteral("PRO:JUTRO + PRO:PODNE + PRO:VECE");
    d.title = QStringLiteral("LAKTACIJA");
    d.table<Promene>();
    d.form = QStringLiteral("UpdateLaktacija");
    d.headerSorting = true;
    ui::ListSortOrder &order = d.order(look.orderName, Promene::Key::PO_IDG_L, look.locator);
    if (look.locateByDay)
        order.locatorField = F::DATUM_L;
    d.column(QStringLiteral("DATUM"), F::DATUM_L, look.day);
    d.column(closed ? QStringLiteral("RBR") : look.numberHeader, F::RBR, QStringLiteral("@n2"));
    d.column(QStringLiteral("Muža"), F::JV, look.milking);
    for (const auto &[header, field] : {std::pair{"JUTRO", F::JUTRO}, {"PODNE", F::PODNE}, {"VECE", F::VECE}})
        d.column(QString::fromLatin1(header), field, look.milk);
    d.computed(QStringLiteral("UKUPNO"), sum, look.total);
    d.column(QStringLiteral("MM"), F::MM, look.content);
    d.column(QStringLiteral("PROTEINI"), F::PROTEINI, look.content);
    d.column(QStringLiteral("S"), F::STATUS_L, QStringLiteral("@s1"));
    d.expression(QStringLiteral("Ukupno"), sum);
    if (closed) {
        d.value(QStringLiteral("ZLAIDG"), [s] { return s->record<ZLaktac>().IDG.trimmed(); });
        d.value(QStringLiteral("ZLARBR"), [s] { return int(s->record<ZLaktac>().RBR); });
        d.filter = QStringLiteral("PRO:IDG = ZLAIDG AND PRO:DATUM_L > 1 AND PRO:RBR = ZLARBR");
    } else {
        d.value(QStringLiteral("GRLIDG"), [s] { return s->record<GRLA>().IDG.trimmed(); });
        d.value(QStringLiteral("GRLRBR"), [s] { return int(s->record<GRLA>().RBR); });
        d.value(QStringLiteral("SAMOAKTIVNA"), std::move(onlyCurrent));
        d.filter = QStringLiteral("PRO:IDG = GRLIDG AND PRO:DATUM_L > 0 AND (SAMOAKTIVNA = 0 OR PRO:RBR = GRLRBR)");
    }
}

} // namespace cattle
