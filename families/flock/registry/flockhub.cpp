/*
 * Ties the buttons and the two boxes around a list window to its highlighted row. Row values are
 * read through current(), so male(), shown() and highlighted() follow the highlight.
 * declareButtons() runs while the window declares its list, before build() has made the boxes;
 * build() needs the list to exist and then keeps both boxes in step with it. The spin box's number
 * reaches a report through the buffer of the texts' table, written just before the procedure is
 * called.
 */
#include "flockhub.h"

#include "common/owners/queryaction.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/list/listwindow.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace flock {
using namespace ::common;

void FlockListView::fillRow(ui::ListRow &row)
{
    // The base fills the texts first; clearing before it would be undone. The second bound covers
    // a row with fewer texts than declared columns.
    RecordListView::fillRow(row);
    const QList<ui::ListColumn> &columns = declaration().columns;
    for (qsizetype i = 0; i < columns.size() && i < row.texts.size(); ++i)
        if (columns[i].icon)
            row.texts[i].clear();
}

FlockHub::FlockHub(ui::ListWindow &window, const FlockProfile &profile)
    : QObject(&window), m_window(window), m_profile(profile)
{
}

// A field of -1, the mark of a column the table lacks, gives an invalid value just as a missing
// row does.
QVariant FlockHub::current(int table, int field) const
{
    const ui::RecordListView *list = m_window.list();
    const ui::ListRow *row = list ? list->current() : nullptr;
    return row && field >= 0 ? list->view().value(row->values(), table, field) : QVariant();
}

// Without a row the text is empty and does not match "M", so an empty list counts as not male and
// shows the females' buttons.
bool FlockHub::male() const
{
    return current(FlockView::Animal, m_profile.fields.sex).toString().trimmed() == m_profile.male;
}

bool FlockHub::shown(FlockButton::For shownFor) const
{
    switch (shownFor) {
    case FlockButton::For::All:
        return true;
    case FlockButton::For::Males:
        return male();
    case FlockButton::For::Females:
        return !male();
    case FlockButton::For::MilkBreedFemales:
        // A milkBreed of 0 means none: without this test a missing breed, which reads as 0, would
        // match it.
        return !male() && m_profile.milkBreed != 0
               && current(FlockView::Breed, m_profile.related.breedCentral).toInt() == m_profile.milkBreed;
    }
    return true;
}

void FlockHub::declareButtons(ui::ListDeclaration &d, const QList<FlockButton> &buttons, const QStringList &menu)
{
    for (const FlockButton &b : buttons) {
        ui::ListAction a;
        if (b.withQuery) {
            a = common::startWithListQuery(b.text, b.procedure);
        } else if (b.reportText) {
            // A report on a male takes its report-text row with the buffer of the texts.
            a.text = b.text;
            // The procedure name is copied because the action outlives the loop's `b`; the spin
            // box is tested for null because it is made only later, in build().
            a.run = [this, procedure = b.procedure](ui::ListWindow &, const data::FilterExpression &) {
                if (m_window.readCurrent() == ui::CurrentRead::Told)
                    return;
                data::TableAccess &texts = m_window.session()->access(*m_profile.reportTexts);
                (void)texts.setSqlValue(m_profile.related.reportTextRow, m_rbi ? m_rbi->value() : 1);
                m_window.callProcedure(procedure);
                m_window.list()->refresh();
            };
        } else {
            a.text = b.text;
            a.procedure = b.procedure;
            a.withCurrentRow = true;
        }
        // Set after the branches, since startWithListQuery() replaces the whole action.
        a.name = b.procedure;
        a.inMenu = b.inMenu;
        a.needsRows = b.needsRows;
        a.tooltip = b.tooltip;
        // A procedure absent from `menu` gets -1; the second one listed gets 1.
        a.menuOrder = int(menu.indexOf(b.procedure));
        if (b.shownFor != FlockButton::For::All)
            a.visible = [this, f = b.shownFor] { return shown(f); };
        d.action(std::move(a));
    }
}

void FlockHub::build()
{
    // The highlighted animal's identifier above the list; accepting it returns to the list.
    auto *top = new QHBoxLayout;
    m_acs = new QLineEdit;
    m_acs->setObjectName(u"acs"_s);
    m_acs->setMaxLength(20);
    m_acs->setReadOnly(true);
    top->addWidget(m_acs);
    top->addStretch();
    m_window.topArea()->addLayout(top);
    connect(m_acs, &QLineEdit::returnPressed, this, [this] { m_window.list()->table()->setFocus(); });

    // The report-text row of a male's reports, 1 on every opening.
    auto *below = new QHBoxLayout;
    m_rbi = new QSpinBox;
    m_rbi->setObjectName(u"RBI"_s);
    m_rbi->setRange(0, 255);
    m_rbi->setValue(1);
    below->addStretch();
    below->addWidget(m_rbi);
    m_window.bottomArea()->addLayout(below);

    connect(m_window.list(), &ui::RecordListView::currentChanged, this, [this] { highlighted(); });
    connect(m_window.list(), &ui::RecordListView::rowsReloaded, this, [this] { highlighted(); });
    // The first row may already be highlighted before the connections exist, so the boxes are
    // filled once by hand.
    highlighted();
}

void FlockHub::highlighted()
{
    m_acs->setText(current(FlockView::Animal, m_profile.identifier).toString().trimmed());
    // Hiding the box keeps its number, so the next male starts with the row last chosen.
    m_rbi->setVisible(male());
}

} // namespace flock
