/*
 * Runs a list in a window from its declaration: startup() prepares and opens the tables, build()
 * makes the grid and everything around it, and shutdown() stores the layout and closes the tables.
 * Keys come through event filters to takeKey() or takeLocatorKey(), and those that act on rows
 * press the named buttons, so that a key does no more than its button allows. Forms, selections
 * and deletions of a row first read it again through loadForForm(). The list reports new rows,
 * another current row or another order by signals, from which updateButtons() and orderSwitched()
 * bring the buttons, tabs, locator and layout into step.
 */
#include "listwindow.h"

#include "listformatmanager.h"
#include "listsortheader.h"
#include "querybyexample.h"
#include "recorddelete.h"
#include "recordlistview.h"
#include "scopedworktable.h"
#include "totalsbar.h"

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tablerelations.h"
#include "platform/data/tabledef.h"
#include "platform/ui/appstate.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/form/formaccess.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/toolbardispatcher.h"

#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include <utility>

#include <algorithm>

namespace ui {

namespace {

// Hands the grid's keys to the list window first (the locator, Ctrl+Home, Enter).
class KeyTap : public QObject
{
public:
    KeyTap(std::function<bool(QKeyEvent *)> take, QObject *parent) : QObject(parent), m_take(std::move(take)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A key the function takes stops here, so that the widget does not act on it as well; the
        // rest goes on to the widget.
        if (event->type() == QEvent::KeyPress && m_take(static_cast<QKeyEvent *>(event)))
            return true;
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool(QKeyEvent *)> m_take;
};

} // namespace

// The state of one window. The widget pointers are null until build() has run, which is why many
// methods test `list` first. The list and the totals bar are deleted by ~ListWindow(); the tabs,
// the locator and the buttons belong to the window's content.
struct ListWindow::Private
{
    ListDeclaration decl;
    RecordListView *list = nullptr;
    ListSortHeader *sortHeader = nullptr;
    std::unique_ptr<ListFormatManager> formats;
    std::unique_ptr<QueryByExample> query;
    QTabBar *tabs = nullptr;
    QLineEdit *locator = nullptr;
    QWidget *narrowed = nullptr;          // "the list shows only what the query lets through"
    QVBoxLayout *top = nullptr;
    QVBoxLayout *bottom = nullptr;
    QHash<QString, QPushButton *> buttons;
    QSet<QString> keysOnly;   // buttons not shown that the keys still press
    QList<QPushButton *> actionButtons;   // per action
    TotalsBar *totals = nullptr;
    std::vector<std::unique_ptr<ScopedWorkTable>> workTables;
    // Guarded, because the tap is a child of the table and may be destroyed with it before
    // ~ListWindow() comes to delete it.
    QPointer<QObject> keyTap;
    // What was typed so far. Keys taken in the grid are added here and then shown in the field;
    // typing in the field itself is copied back here, so both ways go on from the same text.
    QString locatorText;
    // -1 until an order is first shown, which keeps orderSwitched() from storing a layout for an
    // order that was never on the screen.
    int shownOrder = -1;     // the order whose layout the grid shows
    // True from the opening of the relations to their closing, so that shutdown() closes them once
    // and only if startup() left them open.
    bool tablesOpen = false;
    bool viewOnly = false;   // opened to view, or rows edited in place by a user who may only look
};

ListWindow::ListWindow(const ProcedureCall &call, ListDeclaration declaration)
    : WindowController(call, ProcedureKind::ListWindow), d(std::make_unique<Private>())
{
    d->decl = std::move(declaration);
}

ListWindow::~ListWindow()
{
    // The list's views close their tables in the session, which the call
    // (a member of the base) may be the last to hold: they go first.
    delete d->keyTap.data();
    // Made on the list, so it goes before the list does.
    delete d->totals;
    delete d->list;
    d->list = nullptr;
    d->workTables.clear();
}

ResponseCode ListWindow::run(const ProcedureCall &call, ListDeclaration declaration)
{
    return (new ListWindow(call, std::move(declaration)))->execute();
}

const ListDeclaration &ListWindow::declaration() const { return d->decl; }
RecordListView *ListWindow::list() const { return d->list; }
ListSortHeader *ListWindow::sortHeader() const { return d->sortHeader; }
ListFormatManager *ListWindow::formats() const { return d->formats.get(); }
QueryByExample *ListWindow::queryByExample() const { return d->query.get(); }
QTabBar *ListWindow::tabs() const { return d->tabs; }
QLineEdit *ListWindow::locator() const { return d->locator; }
QVBoxLayout *ListWindow::topArea() const { return d->top; }
QVBoxLayout *ListWindow::bottomArea() const { return d->bottom; }
TotalsBar *ListWindow::totalsBar() const { return d->totals; }
QPushButton *ListWindow::button(const QString &name) const { return d->buttons.value(name); }

// Called by startup() before anything is read from the declaration, so that an override can fill
// all of it in, the primary table included.
void ListWindow::declare(ListDeclaration &) {}

// Called by build(). What is returned is deleted by ~ListWindow(), so an override must give a list
// made with new that nothing else deletes.
RecordListView *ListWindow::createList(data::Session &session, const ListDeclaration &declaration)
{
    return new RecordListView(session, declaration, this);
}

// Called near the end of startup(), when the list is open and its layout applied.
void ListWindow::registerKeys() {}

// Wide enough for every column the list shows (the screen bounds it when
// opened) and tall enough for a page of rows.
QSize ListWindow::preferredSize() const
{
    if (!d->list || !widget())
        return QSize();
    QTableView *table = d->list->table();
    int columns = table->verticalHeader()->isVisible() ? table->verticalHeader()->sizeHint().width() : 0;
    const QHeaderView *header = table->horizontalHeader();
    for (int i = 0; i < header->count(); ++i) {
        if (!header->isSectionHidden(i))
            columns += header->sectionSize(i);
    }
    // What the columns need beside their own widths: the frame on both sides, the vertical scroll
    // bar and a margin.
    const int frame = 2 * table->frameWidth() + table->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 24;
    const int rows = header->sizeHint().height() + 16 * table->verticalHeader()->defaultSectionSize();
    const QSize hint = widget()->sizeHint();
    // The window's hint already counts the grid at the grid's own hint; that part is taken out and
    // the larger of it and sixteen rows put in. With a window hint of 500, a grid hint of 192 and
    // 24 + 16 * 20 = 344 for the header and rows, the height is 500 - 192 + 344 = 652.
    return QSize(qMax(hint.width(), columns + frame), hint.height() - table->sizeHint().height() + qMax(rows, table->sizeHint().height()));
}

// Called before a form is run to insert, once the buffer is cleared, and also handed to the list
// as its primer in build().
void ListWindow::primeRecord() {}

// Gives 0 when the list is open and 1 when it could not be. Each way out with 1 first undoes what
// was done up to there: the relations are closed if they were opened, then the work tables
// dropped.
int ListWindow::startup()
{
    declare(d->decl);
    if (!d->decl.primary || !session()) {
        qWarning("ListWindow %s: no table or no session", qPrintable(procedureName()));
        return 1;
    }
    // Asked first, then filled; the work tables go when the window does.
    const ListPreparation &prepare = d->decl.preparation;
    if (!prepare.ask.isEmpty() && callProcedure(prepare.ask) != ResponseCode::Completed)
        return 1;
    // Made after the question, so that a user who turns it down causes none to be made, and before
    // fill(), which finds them ready.
    for (const data::TableDef *t : prepare.workTables)
        d->workTables.push_back(std::make_unique<ScopedWorkTable>(*session(), *t));
    if (prepare.fill && !prepare.fill()) {
        d->workTables.clear();
        return 1;
    }
    data::TableRelations &relations = session()->relations(*d->decl.primary);
    if (data::Result r = relations.open(); !r) {
        const data::PlatformMessage m = r.error().message();
        MessageBox::show(m.text, m.title, MessageIcon::Exclamation);
        d->workTables.clear();
        return 1;
    }
    d->tablesOpen = true;
    build();
    // The setting counts orders from 1 while the list counts from 0: a stored 3 is order 2 here,
    // and the default of 1 is the first order. It is set before open(), so that the list opens in
    // it.
    if (d->decl.storeSortOrder)
        d->list->setOrder(IniManager::instance().fetchInt(procedureName(), QStringLiteral("SortOrder"), 1) - 1);
    if (data::Result r = d->list->open(); !r) {
        const data::PlatformMessage m = r.error().message();
        MessageBox::show(m.text, m.title, MessageIcon::Exclamation);
        relations.close();
        d->tablesOpen = false;
        d->workTables.clear();
        return 1;
    }
    // This makes the tab bar emit currentChanged, but the handler from build() finds the list
    // already in that order and leaves it alone.
    d->tabs->setCurrentIndex(d->list->order());
    d->shownOrder = d->list->order();
    // The layout the user left (of this order, or the list's own).
    const int orders = int(d->decl.orders.size());
    QString layout = d->decl.formatPerOrder
                         ? d->formats->layout(ListFormatManager::orderLayout(d->list->order() + 1, orders))
                         : QString();
    if (layout.isEmpty())
        layout = d->formats->layout(ListFormatManager::kOwnLayout);
    ListFormatManager::apply(*d->list->table()->horizontalHeader(), layout);
    registerKeys();
    updateButtons();
    return 0;
}

// Rows edited in place have no form to ask the program's rights hook: the
// list asks it as a change would.
bool ListWindow::userMayOnlyLook() const
{
    // With no hook set there is no restriction. The right asked about is that to change, yet the
    // answer decides over inserting and deleting too, since build() makes the whole list view only
    // by it.
    const FormAccessCheck &check = formAccessCheck();
    if (!check)
        return false;
    FormAccessQuery query;
    query.procedure = procedureName();
    query.request = RequestCode::Change;
    query.session = session();
    query.table = d->decl.primary;
    // An answer short of Full counts as looking only: there is no form here to apply a lesser
    // right by itself.
    return check(query) != FormAccess::Full;
}

namespace {

// The tabs of the list's orders; the key's own caption, where the dictionary
// gives one, says what an order is for.
QTabBar *orderTabs(const ListDeclaration &decl, QWidget *parent)
{
    auto *tabs = new QTabBar(parent);
    tabs->setObjectName(QStringLiteral("orders"));
    for (const ListSortOrder &o : decl.orders) {
        const int tab = tabs->addTab(o.tab);
        const data::TableDef *primary = decl.primary;
        // An order need not have a key: an index outside the table's keys is passed over and the
        // tab gets no tip.
        if (primary && o.key >= 0 && o.key < primary->keyCount && primary->keys[o.key].caption)
            tabs->setTabToolTip(tab, QString::fromUtf8(primary->keys[o.key].caption));
    }
    // Without orders the bar is still made, only hidden, so that the code that sets or reads the
    // tab needs no case of its own.
    tabs->setVisible(!decl.orders.isEmpty());
    return tabs;
}

// The locator of the order the list shows: a header's sort locates by the
// beginning of the column's value.
LocatorKind locatorKindOf(const ListDeclaration &decl, const RecordListView &list)
{
    // value() gives a default-made order for an index outside the list, so a list that declares no
    // orders can be asked too.
    return list.headerOrder().isEmpty() ? decl.orders.value(list.order()).locator : LocatorKind::Incremental;
}

// Forgets what was typed into the locator (the first Esc): a filter locator
// shows every row again; a locator that moved to a row leaves it current.
void forgetLocatorText(RecordListView &list, LocatorKind kind, QLineEdit &locator, QString &typed)
{
    typed.clear();
    locator.clear();
    if (kind == LocatorKind::Contains)
        list.locate(QString());
}

QLineEdit *locatorField(QWidget *parent)
{
    auto *locator = new QLineEdit(parent);
    locator->setObjectName(QStringLiteral("locator"));
    locator->setPlaceholderText(QStringLiteral("Traži"));
    locator->setToolTip(QStringLiteral("Kucajte početak vrednosti po kojoj je lista poređana"));
    return locator;
}

// Shown while a query narrows the list, with the way back to all of it
// (`showAll`); hidden at first.
QWidget *narrowedStrip(QWidget *parent, QObject *context, const std::function<void()> &showAll)
{
    auto *strip = new QWidget(parent);
    strip->setObjectName(QStringLiteral("narrowed"));
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    auto *note = new QLabel(QStringLiteral("Lista je sužena upitom: prikazani su samo redovi koji ga ispunjavaju."), strip);
    note->setObjectName(QStringLiteral("narrowedNote"));
    auto *clear = new QPushButton(QStringLiteral("Prikaži sve"), strip);
    clear->setObjectName(QStringLiteral("clearQuery"));
    clear->setAutoDefault(false);
    clear->setToolTip(QStringLiteral("Poništava upit i prikazuje celu listu"));
    QObject::connect(clear, &QPushButton::clicked, context, showAll);
    row->addWidget(note);
    row->addWidget(clear);
    row->addStretch(1);
    strip->hide();
    return strip;
}

// The grid in the window: however small the window is made, a few rows stay in sight.
void placeGrid(QTableView *table, QWidget *parent)
{
    table->setParent(parent);
    // Five rows with the header and the frame: a header of 24, rows of 20 and a frame of 1 give 24
    // + 100 + 2 = 126 pixels.
    table->setMinimumHeight(table->horizontalHeader()->sizeHint().height()
                            + 5 * table->verticalHeader()->defaultSectionSize() + 2 * table->frameWidth());
    table->setMinimumWidth(240);
    // A right click then comes as customContextMenuRequested, which build() connects to
    // showMenu().
    table->setContextMenuPolicy(Qt::CustomContextMenu);
}

} // namespace

// The steps depend on each other: the list is made before the totals bar, the query and the header
// sorting, which take it or its scope, and the content is handed to the window once it is whole.
// From top to bottom the parts stand in the order they are added to the layout: top area, tabs,
// locator, query strip, grid, bottom area, buttons.
void ListWindow::build()
{
    const bool select = request() == RequestCode::Select;
    // The rights hook is asked only for rows edited in place; a list with a form leaves the
    // question to the form.
    d->viewOnly = request() == RequestCode::View || (d->decl.editInPlace && userMayOnlyLook());
    const bool viewOnly = d->viewOnly;
    const bool canEdit = !d->decl.form.isEmpty() || d->decl.editInPlace;

    auto *content = new QWidget;
    content->setWindowTitle(d->decl.title);
    auto *layout = new QVBoxLayout(content);
    d->top = new QVBoxLayout;
    layout->addLayout(d->top);

    d->list = createList(*session(), d->decl);
    d->list->setReadOnly(viewOnly || !d->decl.editInPlace);
    d->list->setRecordPrimer([this] { primeRecord(); });

    d->tabs = orderTabs(d->decl, content);
    layout->addWidget(d->tabs);

    d->locator = locatorField(content);
    layout->addWidget(d->locator);

    d->narrowed = narrowedStrip(content, this, [this] {
        setQuery(QString());
        d->list->table()->setFocus();
    });
    layout->addWidget(d->narrowed);

    QTableView *table = d->list->table();
    if (!d->decl.tip.isEmpty())
        table->setToolTip(d->decl.tip);
    placeGrid(table, content);
    layout->addWidget(table, 1);
    d->bottom = new QVBoxLayout;
    layout->addLayout(d->bottom);
    if (d->decl.totalsBar.shown) {
        d->totals = new TotalsBar(*d->list, d->decl.totalsBar);
        if (QWidget *under = d->totals->underColumns())
            d->bottom->addWidget(under);
        auto *row = new QHBoxLayout;
        row->addWidget(d->totals->box());
        d->totals->box()->setVisible(d->decl.totalsBar.boxShown || d->decl.totalsBar.onDemand);
        row->addLayout(d->totals->values());
        row->addStretch();
        d->bottom->addLayout(row);
    }

    // The buttons wrap to a second row rather than cut a label.
    auto *buttons = new ButtonFlowLayout(Qt::AlignLeft);
    // Makes a button, puts it last in the row and files it under `name`, by which updateButtons(),
    // pressButton() and button() find it. Names should differ: a second button of the same name
    // takes the first one's place in the hash.
    auto add = [&](const QString &name, const QString &text) {
        auto *b = new QPushButton(text, content);
        b->setObjectName(name);
        // In a dialog Enter would press an auto-default button; here Enter is for takeKey() to
        // decide.
        b->setAutoDefault(false);
        buttons->addWidget(b);
        d->buttons.insert(name, b);
        return b;
    };
    QPushButton *selectButton = add(QStringLiteral("select"), QStringLiteral("&Select"));
    selectButton->setVisible(select);
    selectButton->setToolTip(d->decl.selectTip);
    QPushButton *viewButton = add(QStringLiteral("view"), QStringLiteral("&View"));
    QPushButton *insert = add(QStringLiteral("insert"), QStringLiteral("&Insert"));
    QPushButton *change = add(QStringLiteral("change"), QStringLiteral("&Change"));
    QPushButton *remove = add(QStringLiteral("delete"), QStringLiteral("&Delete"));
    viewButton->setVisible(!d->decl.form.isEmpty() || d->decl.viewRow);
    for (QPushButton *b : {insert, change, remove})
        b->setVisible(canEdit);
    if (!d->decl.editButtonsShown) {
        for (QPushButton *b : {viewButton, insert, change, remove}) {
            // Nothing is on the screen yet, so isVisible() would be false for every button;
            // isVisibleTo() tells whether the button was hidden on purpose. One hidden above,
            // because the list has no use for it, is passed over and stays out of keysOnly, so its
            // key does nothing.
            if (!b->isVisibleTo(content))
                continue;
            b->setVisible(false);
            d->keysOnly.insert(b->objectName());
        }
    }
    // The query's button stands after the actions, before them all, or right
    // after the one its declaration names (it is made there, so that it comes
    // before the later actions in the focus order too and keeps its
    // accelerator over theirs).
    auto addQuery = [&] {
        d->query = std::make_unique<QueryByExample>(d->decl.queryFamily.isEmpty() ? procedureName() : d->decl.queryFamily,
                                                    d->decl, d->list->scope());
        connect(add(QStringLiteral("query"), d->decl.queryButton), &QPushButton::clicked, this, [this] { runQuery(); });
    };
    const bool hasQuery = !d->decl.queryFields.isEmpty();
    // Hides View alone. When the loop above has already hidden it with the others, it is no longer
    // visible to the content and is not entered again.
    if (!d->decl.viewButtonShown && viewButton->isVisibleTo(content)) {
        viewButton->setVisible(false);
        d->keysOnly.insert(viewButton->objectName());
    }
    if (hasQuery && d->decl.queryBeforeActions)
        addQuery();
    // The button after which the next action placed beside View goes. It moves along with each
    // one, so that actions A and B stand as View, A, B, Insert, and the tab order follows the same
    // chain.
    QWidget *beforeInsert = viewButton;
    for (int i = 0; i < d->decl.actions.size(); ++i) {
        const ListAction &a = d->decl.actions[i];
        QPushButton *b = add(a.name.isEmpty() ? QStringLiteral("action%1").arg(i) : a.name, a.text);
        if (a.besideView) {
            // add() has put the button last in the row, so it is taken out before it is put in its
            // place.
            buttons->removeWidget(b);
            buttons->insertWidget(buttons->indexOf(beforeInsert) + 1, b);
            QWidget::setTabOrder(beforeInsert, b);
            QWidget::setTabOrder(b, insert);
            beforeInsert = b;
        }
        b->setToolTip(a.tooltip);
        // Shown and hidden by the highlighted row: its letter does not hang on
        // the row the list opens on.
        if (a.visible)
            keepAcceleratorWhenHidden(b);
        connect(b, &QPushButton::clicked, this, [this, i] { runAction(i); });
        d->actionButtons << b;
        if (hasQuery && !d->query && !a.besideView && !a.name.isEmpty() && a.name == d->decl.queryAfter)
            addQuery();
    }
    // Reached when no action carried the name in queryAfter, or the one that did stands beside
    // View: the query's button then comes after the last action.
    if (hasQuery && !d->query)
        addQuery();
    buttons->addGap();
    QPushButton *close = add(QStringLiteral("close"), QStringLiteral("&Close"));
    QPushButton *helpButton = add(QStringLiteral("help"), QStringLiteral("&Help"));
    helpButton->setEnabled(false);   // the programs ship no help file (the toolbar's Get Help stays off too)
    {
        const bool all = d->decl.selectCloseHelpShown;
        const std::pair<QPushButton *, bool> standard[] = {{selectButton, all && d->decl.selectButtonShown},
                                                           {close, all && d->decl.closeButtonShown},
                                                           {helpButton, all && d->decl.helpButtonShown}};
        // Each of the three shows only if both the common flag and its own allow it. One hidden
        // here can still be pressed by its key. Select in a list not opened to select is hidden
        // already and passed over, so that Enter cannot choose a row there.
        for (const auto &[b, shown] : standard) {
            if (shown || !b->isVisibleTo(content))
                continue;
            b->setVisible(false);
            b->setProperty("keysOnly", true);   // the window still closes: Esc and its title bar
            d->keysOnly.insert(b->objectName());
        }
    }
    layout->addLayout(buttons);

    connect(selectButton, &QPushButton::clicked, this, [this] { selectCurrent(); });
    connect(viewButton, &QPushButton::clicked, this, [this] { callUpdate(RequestCode::View); });
    connect(insert, &QPushButton::clicked, this, [this] { callUpdate(RequestCode::Insert); });
    connect(change, &QPushButton::clicked, this, [this] { callUpdate(RequestCode::Change); });
    connect(remove, &QPushButton::clicked, this, [this] { deleteCurrent(); });
    // Closing a lookup means that nothing was chosen, so its caller gets Cancelled; any other list
    // has simply come to its end.
    finishOn(close, select ? ResponseCode::Cancelled : ResponseCode::Completed);

    // The grid.
    connect(table, &QTableView::doubleClicked, this, [this] {
        if (request() == RequestCode::Select)
            selectCurrent();
        else if (!d->decl.form.isEmpty())
            callUpdate(request() == RequestCode::View ? RequestCode::View : RequestCode::Change);
    });
    connect(table, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) { showMenu(at); });
    d->keyTap = new KeyTap([this](QKeyEvent *e) { return takeKey(e); }, table);
    table->installEventFilter(d->keyTap);
    // The locator types and edits its text itself; the list's keys work there too.
    d->locator->installEventFilter(new KeyTap([this](QKeyEvent *e) { return takeLocatorKey(e); }, d->locator));
    connect(d->list, &RecordListView::rowsReloaded, this, [this] { updateButtons(); });
    connect(d->list, &RecordListView::currentChanged, this, [this] { updateButtons(); });
    connect(d->list, &RecordListView::orderChanged, this, [this](int index) { orderSwitched(index); });
    connect(d->tabs, &QTabBar::currentChanged, this, [this](int index) {
        // A tab sets the order and orderSwitched() sets the tab. Each acts only on a difference,
        // which ends the round after one pass.
        if (index >= 0 && index != d->list->order())
            d->list->setOrder(index);
    });
    // textEdited comes from the user's typing alone, not from setText(), so a key taken in the
    // grid and then shown in the field is not located a second time.
    connect(d->locator, &QLineEdit::textEdited, this, [this](const QString &text) {
        d->locatorText = text;
        d->list->locate(text);
    });

    if (d->decl.headerSorting)
        d->sortHeader = new ListSortHeader(*d->list, this);
    d->formats = std::make_unique<ListFormatManager>(session(), AppState::instance().programName(), procedureName());

    // The frame's navigation buttons act on this list.
    ToolbarDispatcher &tb = toolbar();
    tb.setHandler(ToolbarAction::First, [this] { d->list->first(); });
    tb.setHandler(ToolbarAction::PriorPage, [this] { d->list->pageUp(); });
    tb.setHandler(ToolbarAction::PriorRecord, [this] { d->list->previousRecord(); });
    tb.setHandler(ToolbarAction::Locate, [this] { d->locator->setFocus(); });
    tb.setHandler(ToolbarAction::NextRecord, [this] { d->list->nextRecord(); });
    tb.setHandler(ToolbarAction::NextPage, [this] { d->list->pageDown(); });
    tb.setHandler(ToolbarAction::LastPage, [this] { d->list->last(); });
    if (select)
        tb.setHandler(ToolbarAction::Select, [this] { selectCurrent(); });
    // A list that may not change its rows gives these actions no handler; updateButtons() enables
    // them under the same condition.
    if (canEdit && !viewOnly) {
        tb.setHandler(ToolbarAction::Insert, [this] { callUpdate(RequestCode::Insert); });
        tb.setHandler(ToolbarAction::Change, [this] { callUpdate(RequestCode::Change); });
        tb.setHandler(ToolbarAction::Delete, [this] { deleteCurrent(); });
    }

    setWidget(content);
    table->setFocus();
    // Once shown, the rows have the focus unless the window put it elsewhere
    // itself: never the locator or the orders' tabs, where the keys are not the list's.
    connect(this, &WindowController::opened, this, [this, content] {
        QWidget *focus = QApplication::focusWidget();
        // Focus in another window does not count as this window's choice, so the rows take it then
        // too.
        if (!d->list || (focus && content->isAncestorOf(focus) && focus != d->locator && focus != d->tabs))
            return;
        d->list->table()->setFocus(Qt::OtherFocusReason);
    });
}

// Works everything out anew from the list as it stands, so it can be called after any change
// without knowing what changed. It runs when rows are read again, when the current row or the
// order changes, and at the end of startup().
void ListWindow::updateButtons()
{
    if (!d->list)
        return;
    const bool rows = !d->list->isEmpty();
    const bool viewOnly = d->viewOnly;
    const bool hasCurrent = d->list->current() != nullptr;
    auto enable = [this](const QString &name, bool on) {
        if (QPushButton *b = d->buttons.value(name))
            b->setEnabled(on);
    };
    if (d->narrowed) {
        const data::FilterExpression q = d->list->query();
        d->narrowed->setVisible(q.isValid() && !q.isEmpty());
    }
    enable(QStringLiteral("select"), hasCurrent);
    enable(QStringLiteral("view"), hasCurrent);
    enable(QStringLiteral("insert"), !viewOnly);
    enable(QStringLiteral("change"), !viewOnly && hasCurrent);
    enable(QStringLiteral("delete"), !viewOnly && hasCurrent);
    for (int i = 0; i < d->actionButtons.size(); ++i) {
        // The buttons were added in the same loop over the actions in build(), so one index serves
        // both lists; actions must not be added or taken out after that.
        const ListAction &a = d->decl.actions[i];
        // The declaration's own functions run here at each move to another row, so they have to be
        // quick and must not move the list themselves, which would lead back here.
        d->actionButtons[i]->setEnabled((!a.needsRows || rows) && (!a.enabled || a.enabled()));
        if (a.visible)
            d->actionButtons[i]->setVisible(a.visible());
    }
    ToolbarDispatcher &tb = toolbar();
    if (!viewOnly && (!d->decl.form.isEmpty() || d->decl.editInPlace)) {
        tb.setEnabled(ToolbarAction::Change, hasCurrent);
        tb.setEnabled(ToolbarAction::Delete, hasCurrent);
    }
}

// Gives the form's response. Without a form it is None, for a row shown or edited in place.
// Cancelled means that the request is not open to this list or user, that an edit could not be
// written, or that the row could not be read.
ResponseCode ListWindow::callUpdate(RequestCode request)
{
    // A row shown with no form changes nothing, in a list opened to view too.
    if (d->list && d->decl.form.isEmpty() && d->decl.viewRow && request == RequestCode::View) {
        showCurrentRow();
        return ResponseCode::None;
    }
    // A list opened to view changes nothing and runs no form; one whose user
    // may only look opens its form to view only.
    if (!d->list || this->request() == RequestCode::View || (d->viewOnly && request != RequestCode::View))
        return ResponseCode::Cancelled;
    if (d->decl.form.isEmpty()) {
        if (!d->decl.editInPlace)
            return ResponseCode::Cancelled;
        if (request == RequestCode::Insert)
            d->list->insertInPlace();
        else if (request == RequestCode::Delete)
            deleteCurrent();
        else if (request == RequestCode::Change && d->list->current()) {
            QTableView *t = d->list->table();
            // Editing starts in the first column whose cell can be edited; if the row has none,
            // nothing happens.
            for (int c = 0; c < t->model()->columnCount(); ++c) {
                const QModelIndex i = t->model()->index(d->list->currentIndex(), c);
                if (t->model()->flags(i) & Qt::ItemIsEditable) {
                    t->setCurrentIndex(i);
                    t->edit(i);
                    break;
                }
            }
        }
        return ResponseCode::None;
    }
    // An edit still open is written before the form is run, as the rows are read anew afterwards;
    // if it cannot be written, no form opens.
    if (!d->list->commitEdit())
        return ResponseCode::Cancelled;
    if (request == RequestCode::Insert) {
        // Cleared before priming, or the values primeRecord() sets would be wiped out again.
        session()->access(*d->decl.primary).clearBuffer();
        primeRecord();
    } else if (!loadForForm()) {
        return ResponseCode::Cancelled;
    }
    const ResponseCode response = callProcedure(d->decl.form, request);
    // After a saved insert or change the buffers lead the list to that record. After a deletion
    // the record is gone, and after a cancelled form the buffers may hold values that were never
    // stored, so the rows are just read again.
    if (response == ResponseCode::Completed && request != RequestCode::Delete)
        d->list->refreshToBuffers();   // stay on the row just saved
    else
        d->list->refresh();
    d->list->table()->setFocus();
    return response;
}

void ListWindow::showCurrentRow()
{
    const QTableView *table = d->list->table();
    const QAbstractItemModel *model = table->model();
    const int row = d->list->currentIndex();
    if (row < 0 || !d->list->current())
        return;
    // A column of a group is named with its group's caption ("KRMACA TETOVIR"),
    // a caption spaced out letter by letter ("V L A S N I K") read as one word.
    const auto caption = [](const QString &group) {
        const QStringList letters = group.split(u' ', Qt::SkipEmptyParts);
        // Every part must be a single character and there must be more than one: "A B C" becomes
        // "ABC", while "KRMACA B" stays as it is because its first part is longer.
        const bool spaced = letters.size() > 1
                            && std::all_of(letters.begin(), letters.end(), [](const QString &l) { return l.size() == 1; });
        return spaced ? letters.join(QString()) : group.trimmed();
    };
    QStringList lines;
    for (int c = 0; c < model->columnCount(); ++c) {
        if (table->isColumnHidden(c))
            continue;
        // The model may have more columns than were declared; those are shown without a group.
        const QString group = c < d->decl.columns.size() ? caption(d->decl.columns[c].group) : QString();
        const QString header = model->headerData(c, Qt::Horizontal).toString();
        lines << (group.isEmpty() ? header : group + u' ' + header) + QStringLiteral(": ")
                     + model->index(row, c).data().toString().trimmed();
    }
    MessageBox::show(lines.join(u'\n'), window()->windowTitle(), MessageIcon::Information, QStringLiteral("&OK"), 1,
                     false, window());
    d->list->table()->setFocus();
}

// Reads the list's current row again and keeps three outcomes apart: it was read, there was no row
// to read, or the reading failed and the user has been told here. A caller can stop at anything
// but Read without a message of its own.
CurrentRead readHighlightedRow(RecordListView &list, QWidget *parent)
{
    data::Result read;
    if (list.loadCurrent(&read))
        return CurrentRead::Read;
    // loadCurrent() gave false but left no error, so there was simply no current row, which calls
    // for no message.
    if (read)
        return CurrentRead::NoRow;
    // The row is there on the screen but not in the table, or the read failed:
    // say so, and show the rows as they are now.
    const QString text = read.code() == data::RecordNotFound
                             ? QStringLiteral("Izabrani zapis više ne postoji: u međuvremenu ga je obrisao drugi "
                                              "korisnik. Spisak je osvežen.")
                             : QStringLiteral("Izabrani zapis nije pročitan. Pokušajte ponovo; ako se greška ponovi, "
                                              "javite je administratoru.\n\n")
                                   + read.error().engineWords();
    MessageBox::show(text, QStringLiteral("Zapis nije pročitan"), MessageIcon::Exclamation, QStringLiteral("&OK"), 1,
                     true, parent);
    list.refresh();
    return CurrentRead::Told;
}

CurrentRead ListWindow::readCurrent()
{
    return d->list ? readHighlightedRow(*d->list, window()) : CurrentRead::NoRow;
}

// The gate before a form, a selection, a deletion and an action on the current row. They stop
// without a word when it gives false, as readHighlightedRow() has already said what there was to
// say.
bool ListWindow::loadForForm()
{
    return readCurrent() == CurrentRead::Read;
}

// An open edit is written before the row is read again, so that the reading gives the row with the
// edit in it. If either fails the window stays open and nothing is chosen.
void ListWindow::selectCurrent()
{
    if (!d->list || !d->list->commitEdit() || !loadForForm())
        return;
    finish(ResponseCode::Completed);
}

void ListWindow::deleteCurrent()
{
    if (d->viewOnly || !d->list || !d->list->current())
        return;
    // callUpdate() sends the deletion back here when there is no form, so the test for one keeps
    // the two methods from calling each other without end.
    if (!d->decl.form.isEmpty() && d->decl.deleteThroughForm) {
        callUpdate(RequestCode::Delete);
        return;
    }
    // The edit is dropped rather than written, as its row is to be deleted. Dropping it may leave
    // the list with no current row, as with one just being inserted, and then there is nothing to
    // delete.
    if (d->list->isEditing()) {
        d->list->cancelEdit();
        if (!d->list->current())
            return;
    }
    // A row that cannot be read again is told (gone meanwhile, or the read
    // failed) and the rows are read anew; nothing is deleted.
    if (!loadForForm())
        return;
    DeleteOutcome outcome = DeleteOutcome::Refused;
    // A declaration that writes its own rows deletes them as well; for the others the relations of
    // the primary table do it. Both ways pass through deleteRecord(), which gives the outcome.
    if (d->decl.writeRow) {
        // A copy, because writeRow is handed the list too and may change the very row these values
        // lie in.
        const data::ViewRow stored = d->list->current()->values();
        outcome = deleteRecord([this, &stored] { return d->decl.writeRow(*d->list, RowWrite::Delete, &stored); }, window());
    } else {
        outcome = deleteRecord(session()->relations(*d->decl.primary), window());
    }
    if (outcome == DeleteOutcome::Deleted)
        d->list->refresh();
    d->list->table()->setFocus();
}

void ListWindow::runQuery()
{
    if (!d->query || !d->query->ask(window()))
        return;
    setQuery(d->query->text());
    d->list->table()->setFocus();
}

bool ListWindow::setQuery(const QString &text)
{
    // Read in full before anything is changed, so that a text with an error leaves the query in
    // force as it was.
    const data::FilterExpression e = data::FilterExpression::parse(text, d->list->scope());
    if (!e.isValid()) {
        MessageBox::show(e.errorText(), QStringLiteral("Query"), MessageIcon::Exclamation);
        return false;
    }
    // Keeps the text of the query in step when it was set or cleared from elsewhere, as by the
    // strip's button; coming from runQuery() the two are already the same.
    if (d->query && d->query->text() != text)
        d->query->setText(text);
    d->list->setQuery(e);
    return true;
}

data::FilterExpression ListWindow::currentQuery() const
{
    return d->list ? d->list->query() : data::FilterExpression();
}

void ListWindow::runAction(int index)
{
    if (index < 0 || index >= d->decl.actions.size() || !d->list)
        return;
    const ListAction action = d->decl.actions[index];   // a copy, safe from what the action changes
    // Tested again here because the pop-up menu and a call by name do not go through the button.
    if ((action.needsRows && d->list->isEmpty()) || (action.visible && !action.visible()))
        return;
    if (action.withCurrentRow && !loadForForm())
        return;
    // `run` goes before `procedure`: an action that has both never calls its procedure.
    if (action.run)
        action.run(*this, d->list->query());
    else if (!action.procedure.isEmpty())
        callProcedure(action.procedure);
    if (action.rereadAfter)
        d->list->refresh();
    d->list->table()->setFocus();
}

// Runs the first action of that name; an unknown name does nothing.
void ListWindow::runAction(const QString &name)
{
    for (int i = 0; i < d->decl.actions.size(); ++i)
        if (d->decl.actions[i].name == name)
            return runAction(i);
}

// The actions of the pop-up menu: by their menu order, then as declared.
QList<int> ListWindow::menuActions() const
{
    QList<int> out;
    for (int i = 0; i < d->decl.actions.size(); ++i) {
        const ListAction &a = d->decl.actions[i];
        if (a.inMenu && (!a.visible || a.visible()))
            out << i;
    }
    // Indexes into the declaration are sorted, not the actions themselves: menu orders 2, 0, 0
    // give 1, 2, 0, as a stable sort leaves equal ones in declared order.
    std::stable_sort(out.begin(), out.end(), [this](int a, int b) {
        return d->decl.actions[a].menuOrder < d->decl.actions[b].menuOrder;
    });
    return out;
}

int ListWindow::saveFormat(const QString &name)
{
    return d->formats->saveUserFormat(name, ListFormatManager::layoutOf(*d->list->table()->horizontalHeader()));
}

bool ListWindow::applyFormat(int id)
{
    return ListFormatManager::apply(*d->list->table()->horizontalHeader(), d->formats->layout(id));
}

// Each order keeps its layout: the one left is stored, the one chosen is
// shown (made from the current one the first time).
void ListWindow::orderSwitched(int index)
{
    // What was typed was a value of the order just left, so the next key starts a new text.
    d->locatorText.clear();
    if (d->locator)
        d->locator->clear();
    // An order set by other means than a click on a tab, such as the stored one at startup, brings
    // its tab along.
    if (d->tabs && d->tabs->currentIndex() != index)
        d->tabs->setCurrentIndex(index);
    if (d->decl.storeSortOrder)
        IniManager::instance().update(procedureName(), QStringLiteral("SortOrder"), index + 1);
    // Passed over the first time, when shownOrder is still -1, and when the same order is reported
    // again: in neither case is there another order's layout to put away.
    if (d->decl.formatPerOrder && d->shownOrder >= 0 && d->shownOrder != index) {
        const int orders = int(d->decl.orders.size());
        QHeaderView &header = *d->list->table()->horizontalHeader();
        // Stored before apply() below changes the header. Layouts count orders from 1, so going
        // from index 0 to index 2 stores the layout of order 1 and shows that of order 3.
        d->formats->store(ListFormatManager::orderLayout(d->shownOrder + 1, orders),
                          ListFormatManager::orderLayoutName(d->shownOrder + 1), ListFormatManager::layoutOf(header));
        const int next = ListFormatManager::orderLayout(index + 1, orders);
        const QString layout = d->formats->layout(next);
        if (layout.isEmpty())
            d->formats->store(next, ListFormatManager::orderLayoutName(index + 1), ListFormatManager::layoutOf(header));
        else
            ListFormatManager::apply(header, layout);
    }
    // Set last, since up to here it names the order whose layout has to be stored.
    d->shownOrder = index;
    updateButtons();
}

void ListWindow::storeLayout()
{
    // Both are null when startup() ended before build(), and then there is no layout to keep.
    if (!d->list || !d->formats)
        return;
    const QString layout = ListFormatManager::layoutOf(*d->list->table()->horizontalHeader());
    if (d->decl.formatPerOrder) {
        const int order = d->list->order() + 1;
        d->formats->store(ListFormatManager::orderLayout(order, int(d->decl.orders.size())),
                          ListFormatManager::orderLayoutName(order), layout);
    }
    // Stored as the list's own in either case, since startup() falls back on it for an order that
    // has no layout yet.
    d->formats->store(ListFormatManager::kOwnLayout, QString(), layout);
}

// A row being edited is written first; if that is refused the window stays open with the edit in
// it.
bool ListWindow::canClose()
{
    return !d->list || !d->list->isEditing() || d->list->commitEdit();
}

// The order counts: the edit is written and the layout taken while the list and its tables are
// still open, and only then are the relations closed and the work tables dropped.
void ListWindow::shutdown()
{
    if (d->list && d->list->isEditing())
        d->list->commitEdit();
    storeLayout();
    if (d->tablesOpen) {
        session()->relations(*d->decl.primary).close();
        d->tablesOpen = false;
    }
    // Closed wherever they are still open (the list's view among them) and dropped.
    d->workTables.clear();
}

void ListWindow::showMenu(const QPoint &at)
{
    QMenu menu(d->list->table());
    for (int i : menuActions()) {
        const ListAction &a = d->decl.actions[i];
        // The index is the action's place in the declaration, not in the menu, so the sorted menu
        // still runs the right one.
        QAction *item = menu.addAction(a.menuText.isEmpty() ? a.text : a.menuText, this, [this, i] { runAction(i); });
        item->setToolTip(a.tooltip);
        item->setEnabled(!a.needsRows || !d->list->isEmpty());
    }
    if (d->query && d->decl.queryInMenu)
        menu.addAction(d->decl.queryButton, this, [this] { runQuery(); });
    if (!menu.isEmpty())
        menu.addSeparator();
    menu.addAction(QStringLiteral("Save Format..."), this, [this] {
        bool ok = false;
        const QString name = QInputDialog::getText(window(), QStringLiteral("Save Format"), QStringLiteral("Name:"),
                                                   QLineEdit::Normal, QString(), &ok);
        if (ok && !name.trimmed().isEmpty())
            saveFormat(name.trimmed());
    });
    const QList<ListFormatManager::Format> formats = d->formats->userFormats();
    if (!formats.isEmpty()) {
        QMenu *remove = menu.addMenu(QStringLiteral("Delete Format"));
        // Each format is listed twice, in the menu itself to apply it and under Delete Format to
        // remove it. The id is copied into each lambda, as `f` does not outlast its pass of the
        // loop.
        for (const auto &f : formats) {
            menu.addAction(f.name, this, [this, id = f.id] { applyFormat(id); });
            remove->addAction(f.name, this, [this, id = f.id] { d->formats->remove(id); });
        }
    }
    if (d->sortHeader && !d->list->headerOrder().isEmpty())
        menu.addAction(QStringLiteral("Clear Header Sort"), this, [this] { d->sortHeader->clear(); });
    // A scroll area reports the point of a right click in its viewport's coordinates, so it is
    // mapped from there; from the table it would be off by the headers. exec() returns once the
    // menu is closed, so the menu can live on the stack.
    menu.exec(d->list->table()->viewport()->mapToGlobal(at));
}

// Clicks the named button when the window shows it (or keeps it for the
// keys alone) and it is enabled: the keys do what the buttons allow, no more.
bool ListWindow::pressButton(const QString &name)
{
    QPushButton *b = d->buttons.value(name);
    if (!b || !(b->isVisibleTo(widget()) || d->keysOnly.contains(name)) || !b->isEnabled())
        return false;
    b->click();
    return true;
}

bool ListWindow::takeLocatorKey(QKeyEvent *event)
{
    if (!d->list || d->list->isEditing())
        return false;
    // Enter on the number pad carries KeypadModifier; taken off, it counts as a plain Enter.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods != Qt::NoModifier)
        return false;
    switch (event->key()) {
    case Qt::Key_Insert:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return takeKey(event);
    case Qt::Key_Escape:
        // The first Esc empties the field and the typed text together, so the next one finds both
        // empty and goes on through takeKey() to the Close button.
        if (!d->locator->text().isEmpty()) {
            forgetLocatorText(*d->list, locatorKindOf(d->decl, *d->list), *d->locator, d->locatorText);
            return true;
        }
        return takeKey(event);
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        // The arrows move in the list, which takes the focus.
        QTableView *table = d->list->table();
        table->setFocus(Qt::OtherFocusReason);
        // The grid gets an event of its own, as this one is still being delivered to the field. It
        // passes through the grid's key tap, where takeKey() lets it by because an arrow or page
        // key carries no text.
        QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->text());
        QCoreApplication::sendEvent(table, &copy);
        return true;
    }
    default:
        return false;
    }
}

bool ListWindow::takeKey(QKeyEvent *event)
{
    if (!d->list)
        return false;
    // While a row is edited only Enter and Esc are taken; the rest, Insert and Delete among them,
    // must not reach the list's own actions below.
    if (d->list->isEditing()) {
        // A row edited in place: Enter writes it, Esc drops it.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            d->list->commitEdit();
            return true;
        }
        if (event->key() == Qt::Key_Escape) {
            d->list->cancelEdit();
            return true;
        }
        return false;
    }
    // A cell editor gets its keys itself: what reaches the grid is the list's.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Home:
        if (mods & Qt::ControlModifier) {
            d->list->first();
            return true;
        }
        return false;
    case Qt::Key_End:
        if (mods & Qt::ControlModifier) {
            d->list->last();
            return true;
        }
        return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A lookup selects; a list changes the row (views it when it only shows).
        if (mods != Qt::NoModifier)
            return false;
        // pressButton() gives false for a button that is missing, disabled, or hidden and not kept
        // for the keys, so the first one that can be pressed wins: Select in a lookup, else
        // Change, else View.
        return pressButton(QStringLiteral("select")) || pressButton(QStringLiteral("change"))
               || pressButton(QStringLiteral("view"));
    case Qt::Key_Insert:
        return mods == Qt::NoModifier && pressButton(QStringLiteral("insert"));
    case Qt::Key_Delete:
        return mods == Qt::NoModifier && pressButton(QStringLiteral("delete"));
    case Qt::Key_Escape:
        if (mods != Qt::NoModifier)
            return false;
        if (!d->locatorText.isEmpty()) {
            forgetLocatorText(*d->list, locatorKindOf(d->decl, *d->list), *d->locator, d->locatorText);
            return true;
        }
        return pressButton(QStringLiteral("close"));
    case Qt::Key_Backspace:
        // With nothing typed the key is not used up here and goes on to the grid.
        if (d->locatorText.isEmpty())
            return false;
        d->locatorText.chop(1);
        // setText() does not emit textEdited, so the handler in build() does not run and locate()
        // has to be called here.
        d->locator->setText(d->locatorText);
        d->list->locate(d->locatorText);
        return true;
    default:
        break;
    }
    const QString text = event->text();
    // Keys without printable text, such as F5, and combinations with Ctrl or Alt are not for the
    // locator. Shift is let through, as capitals need it.
    if (text.isEmpty() || !text.at(0).isPrint() || (mods & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const LocatorKind kind = locatorKindOf(d->decl, *d->list);
    if (kind == LocatorKind::None)
        return false;
    // A Step locator looks for the last key alone, the others for all that was typed: A and then B
    // looks for "B" in the one and "AB" in the others.
    d->locatorText = kind == LocatorKind::Step ? text : d->locatorText + text;
    d->locator->setText(d->locatorText);
    d->list->locate(d->locatorText);
    return true;
}

} // namespace ui
