#include "codelistprofile.h"

#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

namespace common {

namespace {

// Moves a button the form took as a control of its own into the row of the
// field it follows, right of the field and its buttons, while the form lays
// its window out: the form gives every control a row of its own. The form
// first builds each field's row (the button goes into its own row then),
// then places the rows; when the field's row is placed, the button moves
// and its own, empty row is hidden.
class BesideField : public QObject
{
public:
    BesideField(QAbstractButton *button, ui::FormField *field)
        : QObject(button), m_button(button), m_field(field)
    {
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ParentChange || !m_field)
            return false;
        if (watched == m_button && m_field->row() && !m_fieldRow) {
            m_fieldRow = m_field->row();
            m_fieldRow->installEventFilter(this);
        } else if (watched == m_fieldRow && m_button->parentWidget() != m_fieldRow) {
            moveBeside();
        }
        return false;
    }

private:
    void moveBeside()
    {
        auto *row = qobject_cast<QBoxLayout *>(m_fieldRow->layout());
        QWidget *ownRow = m_button->parentWidget();
        if (!row || !ownRow)
            return;
        int at = row->indexOf(m_field->widget()) + 1;
        for (QWidget *before : {static_cast<QWidget *>(m_field->lookupButton()),
                                static_cast<QWidget *>(m_field->calendarButton())})
            if (before)
                at = qMax(at, row->indexOf(before) + 1);
        row->insertWidget(at, m_button);
        ownRow->hide();
    }

    QPointer<QAbstractButton> m_button;
    QPointer<ui::FormField> m_field;
    QPointer<QWidget> m_fieldRow;
};

} // namespace

void addCentralLink(ui::FormWindow &form, const QString &objectName, const QString &picker,
                    const std::function<void()> &take)
{
    auto *link = new QPushButton;
    link->setObjectName(objectName);
    // The lookup buttons' sign, with the list it opens told on hover.
    link->setText(QStringLiteral("..."));
    link->setToolTip(QStringLiteral("Izbor iz centralne liste"));
    link->setMaximumWidth(link->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 16);
    QObject::connect(link, &QPushButton::clicked, &form, [&form, picker, take] {
        form.takeScreen();
        if (form.callProcedure(picker, ui::RequestCode::Select) == ui::ResponseCode::Completed)
            take();
        form.refresh();
    });
    // The field declared last is the one the button follows.
    ui::FormField *field = form.fields().isEmpty() ? nullptr : form.fields().last();
    form.addControl(link);
    if (field)
        new BesideField(link, field);
}

void callOnCurrent(ui::ListWindow &list, const QString &procedure, bool rereadsList)
{
    list.list()->loadCurrent();
    list.callProcedure(procedure);
    if (rereadsList)
        list.list()->refresh();
    list.list()->table()->setFocus();
}

} // namespace common
