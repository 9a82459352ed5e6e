/*
 * Shows one table's rows, read-only, for the organisation in the settings and the period
 * viewedPeriod() gives, with a row count below and one action per declared print. runItemView()
 * hands the declaration to the window, declare() turns it into columns, query fields, a filter and
 * actions, and startup() reads the organisation and adds the count. The filter takes its values
 * through lambdas over the window's members, so those must be set before rows are read. A print's
 * query travels through the session and is taken out again after the call.
 */
#include "itemview.h"

#include "reportwindow.h"
#include "requestwindow.h"

#include "common/owners/ownerquery.h"
#include "common/registry/rolemap.h"
#include "platform/data/filterexpression.h"
#include "platform/data/tabledef.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace common::ereports {

namespace {

class ItemView : public ui::ListWindow
{
public:
    ItemView(const ui::ProcedureCall &call, ItemViewDeclaration declaration)
        : ListWindow(call), m_d(std::move(declaration)), m_period(viewedPeriod())
    {
    }

protected:
    void declare(ui::ListDeclaration &d) override
    {
        const data::TableDef &t = *m_d.table;
        const QString p = filterPrefix(t);
        d.title = m_d.title;
        d.primary = &t;
        d.headerSorting = true;
        d.countRows = true;
        d.order(m_d.tab, t.keyIndex(m_d.key), ui::LocatorKind::Contains);
        for (const ItemColumn &c : m_d.columns) {
            ui::ListColumn &column = d.column(QString::fromUtf8(c.header), t.fieldIndex(c.field), QString::fromLatin1(c.picture));
            column.editable = false;
            if (c.width > 0)
                column.width = c.width;
            if (c.group)
                column.group = QString::fromUtf8(c.group);
        }
        if (m_d.query.isEmpty()) {
            d.queryFromColumns();
        } else {
            QList<ui::QueryField> fields;
            for (const ItemQueryField &q : m_d.query)
                fields.append({QString::fromLatin1(q.title), p + QString::fromLatin1(q.field), QString::fromLatin1(q.picture)});
            d.query(QString(), fields);
        }
        d.value(QStringLiteral("eIDOOO"), [this] { return m_organisation; });
        d.value(QStringLiteral("eOZNAKA"), [this] { return m_period.period.mark; });
        // The unprefixed names are the two values declared just above; a renamed value has to be
        // renamed here too.
        d.filter = QStringLiteral("%1IDOOO = eIDOOO AND %1OZNAKAPERIODA = eOZNAKA").arg(p);
        int n = 0;
        for (const ItemPrint &print : m_d.prints) {
            ui::ListAction a;
            a.name = QStringLiteral("print%1").arg(++n);
            a.text = QString::fromUtf8(print.text);
            // Name and flag are captured by copy because the action runs after this loop has
            // ended.
            a.run = [procedure = QString::fromLatin1(print.procedure), hand = print.withQuery](ui::ListWindow &list,
                                                                                          const data::FilterExpression &query) {
                if (hand)
                    handListQuery(*list.session(), query.text());
                list.callProcedure(procedure);
                (void)takeListQuery(*list.session());   // a print that did not run leaves nothing behind
            };
            d.action(std::move(a));
        }
    }

    int startup() override
    {
        // Set before ListWindow::startup(), since eIDOOO reads this member: rows read there would
        // otherwise be filtered on an empty number.
        m_organisation = organisationFromSettings().id;
        if (const int r = ListWindow::startup(); r != 0)
            return r;
        m_count = new QLabel;
        m_count->setObjectName(QStringLiteral("count"));
        bottomArea()->addWidget(m_count);
        connect(list(), &ui::RecordListView::rowsReloaded, this, [this] { showCount(); });
        // A reload during ListWindow::startup() would precede the connection, so the first count
        // is written directly.
        showCount();
        return 0;
    }

private:
    // A negative total is shown as 0: -1 gives the caption and 0.
    void showCount() { m_count->setText(QStringLiteral("%1 %2").arg(m_d.countCaption).arg(qMax<qint64>(0, list()->totalRows()))); }

    ItemViewDeclaration m_d;
    RequestPeriod m_period;
    QString m_organisation;
    QLabel *m_count = nullptr;
};

} // namespace

ui::ResponseCode runItemView(const ui::ProcedureCall &call, const ItemViewDeclaration &declaration)
{
    return (new ItemView(call, declaration))->execute();
}

} // namespace common::ereports
