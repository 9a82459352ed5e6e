#pragma once
// What Svinje's lists share: columns shown and not edited, the standard
// buttons hidden on a list that is only looked at, and a count under the list
// that follows its totals.

#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <functional>

namespace svinje {

// Insert, Change and Delete hidden, and View too unless `keepView`.
inline void hideStandardButtons(ui::ListWindow &w, bool keepView = false)
{
    for (const QString &b : {QStringLiteral("insert"), QStringLiteral("change"), QStringLiteral("delete"),
                             QStringLiteral("view")})
        if (QPushButton *button = w.button(b); button && !(keepView && b == QStringLiteral("view")))
            button->hide();
}

// The columns declared so far shown only, never edited in place.
inline void notEditedInPlace(ui::ListDeclaration &d)
{
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
}

// A label named `name` under the list showing `text()`, again whenever the
// list's totals change (and its rows are read again, when `onReload`).
inline QLabel *countLabel(ui::ListWindow &w, const QString &name, std::function<QString()> text, bool onReload = false)
{
    auto *label = new QLabel;
    label->setObjectName(name);
    w.bottomArea()->addWidget(label);
    const auto show = [label, text = std::move(text)] { label->setText(text()); };
    QObject::connect(w.list(), &ui::RecordListView::totalsChanged, label, show);
    if (onReload)
        QObject::connect(w.list(), &ui::RecordListView::rowsReloaded, label, show);
    show();
    return label;
}

} // namespace svinje
