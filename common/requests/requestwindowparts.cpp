/*
 * Turns a program's declared names into field and key numbers, and gives the request windows their
 * colours, captions, row count and number check. Names are resolved through fieldNamed, where a
 * negative result means the column is left out.
 */
#include "requestwindowcommon.h"
#include "requestwindows.h"
#include "windowrow.h"

#include "common/frame/profile.h"
#include "common/roles/rolemap.h"
#include "platform/data/tabledef.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace common::requests::windowparts {

QColor green()
{
    return QColor(0, 128, 0);
}

QColor grey()
{
    return QColor(128, 128, 128);
}

QColor red()
{
    return QColor(255, 0, 0);
}

void reportFailure(const StepResult &r, const QString &whatAndWhatToDo, QWidget *parent)
{
    if (!r.ok())
        reportFailureText(whatAndWhatToDo, r.message(), parent);
}

// Without a list or a current row the result is an invalid QVariant, which converts to 0 or an
// empty string.
QVariant currentValue(const ui::ListWindow &w, int table, int field)
{
    const ui::ListRow *row = w.list() ? w.list()->current() : nullptr;
    return row ? w.list()->view().value(row->values(), table, field) : QVariant();
}

QString organisationId()
{
    // Each program keeps the number under its own settings name.
    return ui::AppState::instance().setting(common::profile().registrationSetting);
}

QLabel *requestCaption(qint32 number, qint32 date, const QString &description, const QString &numberPicture,
                       const QString &datePicture)
{
    const QString shownNumber =
        numberPicture.isEmpty() ? QString::number(number) : core::Picture::cached(numberPicture).format(number);
    // The three texts go in through one arg call, so a "%1" typed in the description is not taken
    // for a placeholder.
    return new QLabel(u"ZAHTEV BROJ: %1   DATUM: %2   %3"_s.arg(
        shownNumber, core::Picture::cached(datePicture).format(date), clipped(description)));
}

int fieldNamed(const data::TableDef &table, const QString &name)
{
    return name.isEmpty() ? -1 : table.fieldIndex(name.toLatin1().constData());
}

// The call must stay qualified: a bare filterName would find this function and recurse without
// end.
QString filterName(const data::TableDef &table, const QString &name)
{
    return common::filterName(table, name);
}

void addColumns(ui::ListDeclaration &d, const data::TableDef &table, const QList<WindowColumn> &columns, int at)
{
    for (const WindowColumn &c : columns) {
        const int field = fieldNamed(table, c.field);
        if (field < 0)
            continue;
        ui::ListColumn &column = d.column(c.header, field, c.picture, at);
        column.group = c.group;
        // An empty alignment leaves the one the column already has.
        if (c.alignment)
            column.alignment = c.alignment;
    }
}

void addOrders(ui::ListDeclaration &d, const data::TableDef &table, const QList<WindowOrder> &orders)
{
    for (const WindowOrder &o : orders) {
        const int key = table.keyIndex(o.key.toLatin1().constData());
        if (key < 0)
            continue;
        // An empty locator name gives -1 here, which stands for the key's first field.
        d.order(o.tab, key).locatorField = fieldNamed(table, o.locator);
    }
}

// A nonzero level from the base startup is passed on before any label is made. The count label
// must exist before the signal is connected, because showCount writes to it; the direct call fills
// it without waiting for the first totalsChanged.
int LinesWindow::startup()
{
    if (const int level = ListWindow::startup(); level != 0)
        return level;
    topArea()->insertWidget(0, caption());
    m_count = new QLabel;
    bottomArea()->addWidget(m_count);
    connect(list(), &ui::RecordListView::totalsChanged, this, [this] { showCount(); });
    showCount();
    return 0;
}

// Looks the number up by the head's primary key, which reads into the same buffer the form edits.
// The entries are therefore copied aside first and put back whether or not a request was found;
// otherwise the found request would replace what the user typed. When the number is taken, the
// user is told, focus moves to the cancel button and false stops the save.
bool requestNumberFree(ui::FormWindow &form)
{
    const data::TableDef &head = *form.table();
    void *buffer = form.buffer(head);
    const std::unique_ptr<void, void (*)(void *)> probe(head.createBuffer(), head.destroyBuffer);
    head.copyBuffer(probe.get(), buffer);
    const bool taken = bool(form.access().fetch(head.primaryKey()));
    head.copyBuffer(buffer, probe.get());
    if (!taken)
        return true;
    ui::MessageBox::show(u"Zahtev sa tim rednim brojem već postoji!"_s, QString(), ui::MessageIcon::Exclamation,
                         u"&OK"_s, 1, true, form.window());
    form.cancelButton()->setFocus();
    return false;
}

void LinesWindow::showCount()
{
    m_count->setText(u"BROJ GRLA: %1"_s.arg(list()->totalRows()));
}

} // namespace common::requests::windowparts
