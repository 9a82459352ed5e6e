#pragma once
// What Svinje's lists share: columns shown and not edited, the standard
// buttons hidden on a list that is only looked at, a query form's items as
// rows, a count under the list that follows its totals, and a list that is
// all declaration but for what its window adds once it is built (its totals,
// when always shown, with no box beside them to hide them).

#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/list/totalsbar.h"
#include "platform/ui/procedure.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <functional>
#include <initializer_list>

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

// The items of a list's query form, each row its title, field and picture.
struct QueryRow
{
    const char *title, *field, *picture;
};

inline QList<ui::QueryField> queryFields(std::initializer_list<QueryRow> rows)
{
    QList<ui::QueryField> fields;
    for (const QueryRow &q : rows)
        fields.append({QString::fromUtf8(q.title), QString::fromUtf8(q.field), QString::fromUtf8(q.picture)});
    return fields;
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

// The list `declare` fills (given its window, for the session and the
// buttons), then `built` runs once the window stands; as a procedure's entry.
using DeclareList = std::function<void(ui::ListWindow &, ui::ListDeclaration &)>;
using ListBuilt = std::function<void(ui::ListWindow &)>;

class DeclaredList : public ui::ListWindow
{
public:
    DeclaredList(const ui::ProcedureCall &call, DeclareList declare, ListBuilt built)
        : ListWindow(call), m_declare(std::move(declare)), m_built(std::move(built))
    {
    }

protected:
    void declare(ui::ListDeclaration &d) override { m_declare(*this, d); }
    int startup() override
    {
        if (const int level = ListWindow::startup(); level != 0)
            return level;
        // A count that is always shown needs no box to switch it on and off.
        if (ui::TotalsBar *bar = totalsBar(); bar && !declaration().totalsBar.onDemand)
            bar->box()->hide();
        if (m_built)
            m_built(*this);
        return 0;
    }

private:
    DeclareList m_declare;
    ListBuilt m_built;
};

inline ui::ProcedureEntry declaredList(DeclareList declare, ListBuilt built = {})
{
    return [declare = std::move(declare), built = std::move(built)](const ui::ProcedureCall &call) {
        return (new DeclaredList(call, declare, built))->execute();
    };
}

// The standard buttons hidden once the list stands (View kept when `keepView`).
inline ListBuilt buttonsHidden(bool keepView = false)
{
    return [keepView](ui::ListWindow &w) { hideStandardButtons(w, keepView); };
}

} // namespace svinje
