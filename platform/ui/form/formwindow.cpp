#include "formwindow.h"

#include "formaccess.h"
#include "recordvalue.h"
#include "settledwrite.h"

#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"
#include "platform/data/tablerelations.h"
#include "platform/ui/appstate.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/enterkeynavigator.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/fitscrollarea.h"
#include "platform/ui/focushighlighter.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/toolbardispatcher.h"

#include <QtCore/QHash>
#include <QtCore/QReadWriteLock>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

#include <functional>

namespace ui {

namespace {

// The values of the last row each form saved, per session and procedure:
// what Ctrl+H puts back. A session stands for the old per-thread copy. The
// program's state keeps them, as it keeps the other windows' last input, so
// every window of one procedure shares them while the program runs and a new
// state (the next start, a test) starts without any.
using HistoryKey = QPair<quintptr, QString>;
QHash<HistoryKey, QHash<int, QVariant>> &history()
{
    return AppState::instance().keptInput<QHash<HistoryKey, QHash<int, QVariant>>>(
        QStringLiteral("ui.form.history"));
}

QString captionOf(RequestCode request)
{
    switch (request) {
    case RequestCode::Insert: return QStringLiteral("Record Will Be Added");
    case RequestCode::Change: return QStringLiteral("Record Will Be Changed");
    case RequestCode::Delete: return QStringLiteral("Record Will Be Deleted");
    default: return QStringLiteral("View Record");
    }
}

bool isBlankValue(const QVariant &v)
{
    if (v.typeId() == QMetaType::QString)
        return v.toString().trimmed().isEmpty();
    if (v.typeId() == QMetaType::Double)
        return v.toDouble() == 0.0;
    return v.toLongLong() == 0;
}

struct Pickers
{
    QReadWriteLock lock;
    QHash<const data::TableDef *, QString> byTable;
};

Pickers &pickers()
{
    static Pickers p;
    return p;
}

// The code a lookup did not find, while the picker it opened is up: a row
// the picker inserts starts with it (77 typed for an office, the offices'
// list opens, its Insert offers 77), until one is saved.
struct PickerPrime
{
    const data::TableDef *table = nullptr;
    int field = -1;
    QVariant code;
    bool saved = false;
};

QList<PickerPrime *> &pickerPrimes()
{
    static QList<PickerPrime *> primes;
    return primes;
}

} // namespace

void registerPicker(const data::TableDef &table, const QString &procedure)
{
    QWriteLocker locker(&pickers().lock);
    pickers().byTable.insert(&table, procedure);
}

QString pickerOf(const data::TableDef &table)
{
    QReadLocker locker(&pickers().lock);
    return pickers().byTable.value(&table);
}

struct FormWindow::Private
{
    QString title;
    bool servesInsert = true;
    bool servesChange = true;
    bool servesDelete = true;
    bool ownerBound = false;
    bool deleteShowsForm = false;
    bool askBeforeCancel = false;
    bool historyWhileProgramRuns = false;
    QStringList tabTitles;
    QHash<FormField *, int> tabOf;
    QList<QWidget *> tabPages;
    // The record buffer as the caller left it, put back unless the form completes.
    std::unique_ptr<void, void (*)(void *)> snapshot{nullptr, [](void *) {}};
    QList<data::TableAccess *> opened;   // other tables opened for lookups and displays
    bool relationsOpen = false;
    bool released = false;
    bool accepting = false;   // a field's acceptance is running (a picker may be open)
    bool allPass = false;     // OK's pass over every field is running
    bool justRefused = false; // a field was refused on leaving it, in this event
    bool lookupCancelled = false; // the last lookup's picker was cancelled
    QString cancelledCode;        // the code as it was typed then (a form may empty the field after)
    bool namesUnreadTold = false; // a code list the names beside are read from failed, and it was told
    PickerPrime *prime = nullptr;  // the code this insert started with, typed in the form below

    // The texts typed into entries and text boxes (other than `except`) that
    // the field does not take (refused characters, a text that does not read,
    // a number wider than its picture or past its column's range, a text
    // longer than its column), and their putting back
    // after a refresh: they stay there to be mended, and OK's pass finds them
    // and refuses them again, instead of saving the value the record held.
    static QHash<FormField *, QString> typedToMend(const QList<FormField *> &fields, const FormField *except)
    {
        QHash<FormField *, QString> typed;
        for (FormField *f : fields) {
            if (f != except && f->typedRefused())
                typed.insert(f, f->displayText());
        }
        return typed;
    }
    static void putBackTyped(const QHash<FormField *, QString> &typed)
    {
        for (auto it = typed.cbegin(); it != typed.cend(); ++it)
            it.key()->typeText(it.value());
    }
};

FormWindow::FormWindow(const ProcedureCall &call)
    : WindowController(call, ProcedureKind::Form)
    , d(std::make_unique<Private>())
    , m_request(call.request)
{
}

FormWindow::~FormWindow()
{
    release();
}

// ---- declaration ----

void FormWindow::setTable(const data::TableDef &table, const QString &title)
{
    m_table = &table;
    d->title = title;
}

void FormWindow::setServes(bool insert, bool change, bool remove)
{
    d->servesInsert = insert;
    d->servesChange = change;
    d->servesDelete = remove;
}

void FormWindow::setOwnerBound(bool ownerBound)
{
    d->ownerBound = ownerBound;
}

void FormWindow::setDeleteShowsForm(bool shows)
{
    d->deleteShowsForm = shows;
}

void FormWindow::setAskBeforeCancel(bool ask)
{
    d->askBeforeCancel = ask;
}

void FormWindow::setHistoryWhileProgramRuns(bool program)
{
    d->historyWhileProgramRuns = program;
}

int FormWindow::addTab(const QString &text)
{
    d->tabTitles << text;
    return int(d->tabTitles.size()) - 1;
}

FormField &FormWindow::add(FieldKind kind, const QString &prompt, FieldRef ref, const QString &picture)
{
    if (!ref.isValid() && kind != FieldKind::Control)
        qWarning("FormWindow %s: field %s names no field of a table", qPrintable(procedureName()), qPrintable(prompt));
    // What the form leaves out comes from the field's declaration.
    QString shownPrompt = prompt;
    QString shownPicture = picture;
    if (ref.isValid() && kind != FieldKind::Control) {
        const data::FieldDef &def = ref.table->fields[ref.field];
        if (shownPrompt.isEmpty() && def.prompt)
            shownPrompt = QString::fromUtf8(def.prompt);
        if (shownPicture.isEmpty() && def.picture)
            shownPicture = QString::fromUtf8(def.picture);
    }
    auto *f = new FormField(this, kind, shownPrompt, ref, shownPicture);
    if (kind == FieldKind::Entry && ref.table == m_table && ref.isValid())
        if (FieldLookup l = lookupOf(ref.field); l.key >= 0)
            f->lookup(l);
    // A field declared before the first tab stands above the tabs (-1); a
    // form that declares no tab at all gets one for its fields when it is built.
    d->tabOf.insert(f, int(d->tabTitles.size()) - 1);
    m_fields << f;
    return *f;
}

FormField &FormWindow::entry(const QString &prompt, int field, const QString &picture)
{
    return add(FieldKind::Entry, prompt, {m_table, field}, picture);
}

FormField &FormWindow::date(const QString &prompt, int field, const QString &picture)
{
    return add(FieldKind::Date, prompt, {m_table, field}, picture);
}

FormField &FormWindow::checkBox(const QString &text, int field)
{
    return add(FieldKind::CheckBox, text, {m_table, field}, QString());
}

FormField &FormWindow::optionGroup(const QString &prompt, int field, const QList<FieldOption> &options)
{
    return add(FieldKind::OptionGroup, prompt, {m_table, field}, QString()).options(options);
}

FormField &FormWindow::dropList(const QString &prompt, int field, const QList<FieldOption> &options)
{
    return add(FieldKind::DropList, prompt, {m_table, field}, QString()).options(options);
}

FormField &FormWindow::spin(const QString &prompt, int field, int minimum, int maximum)
{
    return add(FieldKind::Spin, prompt, {m_table, field}, QString()).range(minimum, maximum);
}

FormField &FormWindow::memo(const QString &prompt, int field)
{
    return add(FieldKind::Memo, prompt, {m_table, field}, QString());
}

FormField &FormWindow::display(const QString &prompt, FieldRef ref, const QString &picture)
{
    return add(FieldKind::Display, prompt, ref, picture);
}

FormField &FormWindow::addControl(QWidget *control, const QString &prompt)
{
    FormField &f = add(FieldKind::Control, prompt, {}, QString());
    f.m_widget = control;
    return f;
}

FieldLookup FormWindow::lookupOf(int field) const
{
    FieldLookup l;
    if (!m_table || !session())
        return l;
    for (int i = 0; i < m_table->lookupCount; ++i) {
        const data::LookupDef &def = m_table->lookups[i];
        if (def.field != field)
            continue;
        const data::TableDef &other = session()->table(def.otherTable);
        const data::KeyDef &key = other.keys[def.otherKey];
        if (key.componentCount != 1)
            break;
        l.code = {&other, key.components[0].field};
        l.key = def.otherKey;
        l.picker = pickerOf(other);
        break;
    }
    return l;
}

QList<FieldOption> FormWindow::optionsOf(int field) const
{
    QList<FieldOption> options;
    if (!m_table || field < 0 || field >= m_table->fieldCount)
        return options;
    const data::FieldDef &def = m_table->fields[field];
    for (int i = 0; i < def.valueCount; ++i) {
        const data::FieldValue &v = def.values[i];
        options.append({QString::fromUtf8(v.text), v.value ? QVariant(QString::fromUtf8(v.value)) : QVariant()});
    }
    return options;
}

// ---- access to the session ----

data::TableAccess &FormWindow::access() const
{
    return session()->access(*m_table);
}

data::TableRelations &FormWindow::relations() const
{
    return session()->relations(*m_table);
}

void *FormWindow::buffer(const data::TableDef &table) const
{
    return session()->buffer(table);
}

bool FormWindow::isViewMode() const
{
    return m_request == RequestCode::View || m_request == RequestCode::Delete;
}

bool FormWindow::isAcceptingAll() const
{
    return d->allPass;
}

FormField *FormWindow::field(int fieldIndex) const
{
    for (FormField *f : m_fields)
        if (f->ref().table == m_table && f->fieldIndex() == fieldIndex && f->kind() != FieldKind::Display)
            return f;
    return nullptr;
}

FormField *FormWindow::fieldByPrompt(const QString &prompt) const
{
    for (FormField *f : m_fields)
        if (f->prompt() == prompt)
            return f;
    return nullptr;
}

void FormWindow::setTabVisible(int index, bool visible)
{
    if (m_tabs && index >= 0 && index < m_tabs->count())
        m_tabs->setTabVisible(index, visible);
}

bool FormWindow::isTabVisible(int index) const
{
    return m_tabs && index >= 0 && index < m_tabs->count() && m_tabs->isTabVisible(index);
}

// ---- start and end ----

bool FormWindow::serves(RequestCode request) const
{
    switch (request) {
    case RequestCode::Insert: return d->servesInsert;
    case RequestCode::Change: return d->servesChange;
    case RequestCode::Delete: return d->servesDelete;
    default: return true;
    }
}

// Opening, in this order: the form's declaration; the refusal of a request it
// does not serve; the tables; the record (primed for an insert, made current
// for the others); the window with the fields and the looked-up names; the
// rights hook; then either the delete (asked, no window) or the window with
// its caption. A level other than 0 ends the form, cancelled unless a delete
// completed.
int FormWindow::startup()
{
    declare();
    if (!m_table || !session()) {
        qWarning("FormWindow %s: no table or no session", qPrintable(procedureName()));
        return 1;
    }
    if (m_request == RequestCode::None || m_request == RequestCode::Select)
        m_request = RequestCode::View;
    if (!serves(m_request)) {
        ErrorManager::instance().throwMessage(m_request == RequestCode::Insert   ? PlatformMessage::InvalidInsertRequest
                                              : m_request == RequestCode::Change ? PlatformMessage::InvalidChangeRequest
                                                                                 : PlatformMessage::InvalidDeleteRequest);
        return 1;
    }
    if (data::Result r = relations().open(); !r) {
        showError(r.error().message().title, r.error().message().text);
        return 1;
    }
    d->relationsOpen = true;
    QList<const data::TableDef *> others;
    for (FormField *f : m_fields) {
        if (f->hasLookup())
            others << f->lookupSpec().code.table;
        if (f->kind() == FieldKind::Display)
            others << f->ref().table;
        for (const auto &s : f->m_shown)
            others << s.ref.table;
    }
    for (const data::TableDef *t : others) {
        if (t == m_table)
            continue;
        data::TableAccess &a = session()->access(*t);
        if (a.open())
            d->opened << &a;
    }

    d->snapshot = {m_table->createBuffer(), m_table->destroyBuffer};
    m_table->copyBuffer(d->snapshot.get(), buffer(*m_table));
    if (m_request == RequestCode::Insert) {
        access().clearBuffer();
        for (FormField *f : m_fields)
            if (f->defaultValueOf().isValid() && f->kind() != FieldKind::Display)
                Internal::writeField(*m_table, buffer(*m_table), f->fieldIndex(), f->defaultValueOf());
        primeRecord();
        if (!pickerPrimes().isEmpty()) {
            PickerPrime *prime = pickerPrimes().last();
            if (prime->table == m_table && !prime->saved && !isBlankValue(prime->code)
                && isBlankValue(Internal::readField(*m_table, buffer(*m_table), prime->field))) {
                Internal::writeField(*m_table, buffer(*m_table), prime->field, prime->code);
                d->prime = prime;
            }
        }
    } else if (!access().hasCurrentRow()) {
        // The caller filled the buffer without reading through the table: read the row by its key.
        const int key = m_table->primaryKey();
        if (data::Result r = key >= 0 ? access().fetch(key) : data::Result(data::Error(data::RecordNotAvailable, QString())); !r) {
            showError(r.error().message().title, r.error().message().text);
            return 1;
        }
    }

    setWidget(buildWindow());
    loadFields();
    // The display reads come before the rights hook, which may look at them
    // (the owner of the record, read beside its code, or by onRefresh()).
    readLookups(m_request != RequestCode::Insert);
    onRefresh();

    if (const FormAccessCheck &check = formAccessCheck()) {
        FormAccessQuery query;
        query.form = this;
        query.procedure = procedureName();
        query.request = m_request;
        query.ownerBound = d->ownerBound;
        query.session = session();
        query.table = m_table;
        const FormAccess answer = check(query);
        const bool refused = answer == FormAccess::Refused
                             || (answer == FormAccess::ViewOnly && m_request != RequestCode::View
                                 && m_request != RequestCode::Change);
        if (refused) {
            MessageBox::show(formAccessRefusedText(), QString(), MessageIcon::Exclamation);
            return 1;
        }
        if (answer == FormAccess::ViewOnly)
            m_request = RequestCode::View;
    }

    if (m_request == RequestCode::Delete && !d->deleteShowsForm) {
        if (!MessageBox::ask(QStringLiteral("Are you sure you want to delete the highlighted record?"),
                             QStringLiteral("Confirm Delete"), QStringLiteral("&Yes|&No"), 2))
            return 1;
        if (deleteRow())
            setResponse(ResponseCode::Completed);
        return 1;
    }

    setWindowTitle(captionOf(m_request));
    for (FormField *f : m_fields)
        f->setViewMode(isViewMode());

    connect(m_ok, &QPushButton::clicked, this, [this] { pressOk(); });
    finishOn(m_cancel, ResponseCode::Cancelled);
    if (navigator()) {
        navigator()->excludeControl(m_ok);
        navigator()->excludeControl(m_help);
    }
    toolbar().setHandler(ToolbarAction::History, [this] { restoreHistory(focusedField()); });
    toolbar().setEnabled(ToolbarAction::History, !isViewMode());
    return 0;
}

void FormWindow::afterOpen()
{
    for (FormField *f : m_fields) {
        if (f->ref().isValid() && f->kind() != FieldKind::Display && f->widget() && !f->isReadOnly()) {
            f->setFocus();
            // The first entry is taken whole, as Tab and Enter take the
            // others: typing replaces what it opened with ("000" of a code).
            if (auto *entry = qobject_cast<QLineEdit *>(f->widget()))
                entry->selectAll();
            break;
        }
    }
}

void FormWindow::shutdown()
{
    release();
}

// Gives back what the start took: the caller's record buffer unless the form
// completed, and the tables.
void FormWindow::release()
{
    if (d->released || !m_table || !session())
        return;
    d->released = true;
    // Once saved, the typed code is no longer the next row's.
    if (d->prime && response() == ResponseCode::Completed && pickerPrimes().contains(d->prime))
        d->prime->saved = true;
    if (d->snapshot && response() != ResponseCode::Completed)
        m_table->copyBuffer(buffer(*m_table), d->snapshot.get());
    for (data::TableAccess *a : d->opened)
        a->close();
    d->opened.clear();
    if (d->relationsOpen)
        relations().close();
    d->relationsOpen = false;
}

// The window: a tab per declared tab, its fields in as many side-by-side
// columns as keep them short (in the declared order, down the first column
// first), each page scrolling inside the window when the screen cannot hold
// it, and OK, Cancel and Help below in a row that wraps.
QWidget *FormWindow::buildWindow()
{
    auto *content = new QWidget;
    content->setWindowTitle(d->title.isEmpty() ? QStringLiteral("Form %1").arg(QString::fromLatin1(m_table->label))
                                               : d->title);
    auto *layout = new QVBoxLayout(content);
    if (d->tabTitles.isEmpty()) {
        d->tabTitles << QStringLiteral("&1) General");
        for (FormField *f : m_fields)
            d->tabOf.insert(f, 0);
    }
    m_tabs = new QTabWidget;
    QList<QWidget *> inners;
    for (int t = 0; t < d->tabTitles.size(); ++t) {
        auto *inner = new QWidget;
        auto *columns = new QHBoxLayout(inner);
        columns->setSpacing(18);
        inners << inner;
        auto *page = new FitScrollArea(inner);
        page->setObjectName(QStringLiteral("page%1").arg(t + 1));
        d->tabPages << page;
        m_tabs->addTab(page, d->tabTitles[t]);
    }
    struct Placed {
        FormField *field;
        QLabel *prompt;        // null for a field that spans its column
        bool bare = false;     // without a prompt, in the entries' place
    };
    QList<QList<Placed>> perTab(d->tabTitles.size());
    QList<Placed> heading;   // the fields declared before the first tab
    QList<Placed> guests;    // the fields in other fields' rows
    QList<FormField *> aboveSheet;
    for (FormField *f : m_fields) {
        f->build();
        QLabel *prompt = nullptr;
        const bool prompted = !(f->kind() == FieldKind::CheckBox || f->kind() == FieldKind::OptionGroup
                                || (f->kind() == FieldKind::Control && f->prompt().isEmpty()) || f->m_noPrompt
                                || f->m_aboveSheet || (f->m_host && f->m_hostPrompt == RowPrompt::Without));
        if (prompted) {
            prompt = new QLabel(f->prompt());
            prompt->setBuddy(f->widget());
            f->m_promptLabel = prompt;
        }
        if (f->m_aboveSheet)
            aboveSheet << f;
        else if (f->m_host)
            guests << Placed{f, prompt};
        else if (const int tab = d->tabOf.value(f); tab < 0)
            heading << Placed{f, prompt};
        else
            perTab[tab] << Placed{f, prompt, f->m_noPrompt};
        if (f->kind() != FieldKind::Display && f->kind() != FieldKind::Control)
            f->widget()->installEventFilter(this);
        for (QAbstractButton *b : f->m_optionButtons)
            b->installEventFilter(this);
    }
    // The guests into their hosts' rows before the columns are counted and
    // measured: a row holds its guests wherever it goes.
    QHash<FormField *, int> rowStart;   // where the next guest at a row's start goes
    for (const Placed &g : std::as_const(guests)) {
        FormField *host = g.field->m_host;
        auto *row = static_cast<QBoxLayout *>(host->row()->layout());
        int at = -1;
        if (g.field->m_place == RowPlace::First) {
            at = rowStart.value(host);
        } else {
            if (const QList<QLabel *> shown = host->shownBeside(); !shown.isEmpty())
                at = row->indexOf(shown.first());
            if (at < 0) {   // after the last control, before the space that ends the row
                at = row->count();
                while (at > 0 && row->itemAt(at - 1)->spacerItem())
                    --at;
            }
        }
        if (g.prompt)
            row->insertWidget(at++, g.prompt);
        row->insertWidget(at++, g.field->row());
        if (g.field->m_place == RowPlace::First)
            rowStart[host] = at;
    }
    // Fields go down the first column, then the next, each column with rows
    // of its own; as many columns as keep them short, fewer when the screen
    // is not wide enough for them.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int widest = screen ? screen->availableGeometry().width() - 80 : 1200;
    for (int t = 0; t < perTab.size(); ++t) {
        auto *row = static_cast<QHBoxLayout *>(inners[t]->layout());
        const QList<Placed> &fields = perTab[t];
        for (int columns = fieldColumnsFor(int(fields.size())); columns >= 1; --columns) {
            // The fields of a wider try move into the new columns; the old ones go.
            QList<QWidget *> old;
            for (int i = 0; i < row->count(); ++i) {
                if (QWidget *w = row->itemAt(i)->widget())
                    old << w;
            }
            const int perColumn = qMax(1, int(fields.size() + columns - 1) / columns);
            for (int c = 0; c < columns; ++c) {
                auto *column = new QWidget;
                auto *grid = new QGridLayout(column);
                grid->setContentsMargins(0, 0, 0, 0);
                grid->setColumnStretch(1, 1);
                for (int i = c * perColumn; i < qMin(int(fields.size()), (c + 1) * perColumn); ++i) {
                    const Placed &p = fields[i];
                    const int at = grid->rowCount();
                    if (p.bare) {
                        grid->addWidget(p.field->row(), at, 1);
                    } else if (!p.prompt) {
                        grid->addWidget(p.field->row(), at, 0, 1, 2);
                    } else {
                        grid->addWidget(p.prompt, at, 0,
                                        Qt::AlignLeft
                                            | (p.field->kind() == FieldKind::Memo ? Qt::AlignTop : Qt::AlignVCenter));
                        grid->addWidget(p.field->row(), at, 1);
                    }
                }
                // Each row keeps room above and below its field for the focus
                // frame; only one frame shows at a time, so the rows share
                // that room with the spacing between them.
                int frame = 0;
                for (int i = c * perColumn; i < qMin(int(fields.size()), (c + 1) * perColumn); ++i)
                    frame = qMax(frame, fields[i].field->row()->layout()->contentsMargins().top());
                grid->setVerticalSpacing(qMax(0, grid->verticalSpacing() - 2 * frame));
                grid->setRowStretch(grid->rowCount(), 1);
                // Each column as wide as its rows ask: an equal share would
                // cut the names shown at the end of a wide column's rows.
                row->addWidget(column);
            }
            for (QWidget *w : old) {
                row->removeWidget(w);
                delete w;
            }
            row->invalidate();
            // Measured with the focus marker's room left of each control, as
            // the window will keep it: a row of several fields needs it for each.
            FocusHighlighter::keepMarkerRoom(inners[t]);
            // The rows' sizes as their new margins make them, not as the rows
            // holding them last measured them.
            for (QWidget *w : inners[t]->findChildren<QWidget *>())
                w->updateGeometry();
            if (columns == 1 || inners[t]->minimumSizeHint().width() <= widest)
                break;
        }
    }
    // Above the sheet: each field in a row of its own, at its side.
    for (FormField *f : std::as_const(aboveSheet))
        layout->addWidget(f->row(), 0, f->m_aboveSheet);
    // The heading: one row above the tabs, each prompt before its field.
    if (!heading.isEmpty()) {
        auto *top = new QWidget;
        top->setObjectName(QStringLiteral("heading"));
        auto *grid = new QGridLayout(top);
        grid->setContentsMargins(0, 0, 0, 0);
        int column = 0;
        for (const Placed &p : heading) {
            if (column > 0)
                grid->addItem(new QSpacerItem(18, 0), 0, column++);
            if (p.prompt)
                grid->addWidget(p.prompt, 0, column++, Qt::AlignLeft | Qt::AlignVCenter);
            grid->addWidget(p.field->row(), 0, column++);
        }
        grid->setColumnStretch(column, 1);
        layout->addWidget(top);
    }
    layout->addWidget(m_tabs, 1);

    m_ok = new QPushButton(QStringLiteral("&OK"));
    m_ok->setObjectName(QStringLiteral("ok"));
    m_ok->setToolTip(QStringLiteral("Accept data and close the window"));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(QStringLiteral("&Cancel"));
    m_cancel->setObjectName(QStringLiteral("cancel"));
    m_cancel->setToolTip(QStringLiteral("Cancel operation"));
    m_help = new QPushButton(QStringLiteral("&Help"));
    m_help->setObjectName(QStringLiteral("help"));
    m_help->setToolTip(QStringLiteral("See Help Window"));
    m_help->setEnabled(false);   // the programs ship no help file
    layout->addLayout(buttonRow({m_ok, m_cancel, m_help}));
    // Tab and Enter walk a row as it reads, left to right: a guest joins the
    // end of its host row's focus order wherever it stands, so the fields of
    // each row (and of the rows inside it) are put in their places' order,
    // once the rows stand in the window's content.
    QHash<QWidget *, FormField *> guestOfRow;
    for (const Placed &g : std::as_const(guests))
        guestOfRow.insert(g.field->row(), g.field);
    const std::function<void(FormField *, QList<QWidget *> &)> asRead = [&](FormField *host, QList<QWidget *> &out) {
        const QLayout *row = host->row()->layout();
        for (int i = 0; i < row->count(); ++i) {
            QWidget *w = row->itemAt(i)->widget();
            if (FormField *guest = guestOfRow.value(w))
                asRead(guest, out);
            else if (w == host->widget())
                out << w;
        }
    };
    QList<FormField *> outerHosts;
    for (const Placed &g : std::as_const(guests)) {
        FormField *host = g.field->m_host;
        while (host->m_host)
            host = host->m_host;
        if (!outerHosts.contains(host))
            outerHosts << host;
    }
    for (FormField *host : std::as_const(outerHosts)) {
        QList<QWidget *> order;
        asRead(host, order);
        for (qsizetype i = 1; i < order.size(); ++i)
            QWidget::setTabOrder(order.at(i - 1), order.at(i));
    }
    return content;
}

void FormWindow::loadFields()
{
    for (FormField *f : m_fields)
        f->load();
}

// ---- refresh and lookups ----

// Reads every looked-up row again by the code in the record; a code with no
// row clears that table's buffer, so the names shown beside it go blank. A
// code list that cannot be read blanks them too; with `tellUnread` (a stored
// row's codes, which no field's check reads until it is typed) the user is
// told that the names are missing, not the codes: once, until a pass reads
// every list again.
void FormWindow::readLookups(bool tellUnread)
{
    FormField *unread = nullptr;
    data::Result failure;
    for (FormField *f : m_fields) {
        if (!f->hasLookup())
            continue;
        const FieldLookup &l = f->lookupSpec();
        const QVariant code = Internal::readField(*m_table, buffer(*m_table), f->fieldIndex());
        data::TableAccess &other = session()->access(*l.code.table);
        Internal::writeField(*l.code.table, buffer(*l.code.table), l.code.field, code);
        if (isBlankValue(code)) {
            other.clearBuffer();
            continue;
        }
        if (const data::Result found = other.fetch(l.key); !found) {
            other.clearBuffer();
            if (!unread && found.code() != data::RecordNotFound) {
                unread = f;
                failure = found;
            }
        }
    }
    for (FormField *f : m_fields)
        f->refreshShown();
    if (!unread) {
        d->namesUnreadTold = false;
        return;
    }
    if (!tellUnread || d->namesUnreadTold)
        return;
    d->namesUnreadTold = true;
    const data::Error &e = failure.error();
    const QVariant code = Internal::readField(*m_table, buffer(*m_table), unread->fieldIndex());
    const QString shown = unread->picture().isValid() ? unread->picture().format(code).trimmed()
                                                      : code.toString().trimmed();
    const QString after = e.hasMessage() ? e.message().text
                                         : QStringLiteral("Šifre u formi su ostale kakve jesu. Proverite vezu sa "
                                                          "bazom i otvorite formu ponovo.\n")
                                               + e.engineWords();
    showError(e.hasMessage() ? e.message().title : QString(),
              QStringLiteral("%1: naziv uz šifru „%2“ nije pročitan iz šifarnika.\n%3")
                  .arg(core::fieldNameOf(unread->name()), shown, after));
}

void FormWindow::refresh()
{
    if (d->allPass)
        return;
    // A text typed and refused (or not read yet) is not put under the
    // record's value: OK's pass still finds it and refuses it again.
    const QHash<FormField *, QString> typed = Private::typedToMend(m_fields, nullptr);
    readLookups(m_request != RequestCode::Insert);
    for (FormField *f : m_fields)
        f->reload();
    Private::putBackTyped(typed);
    onRefresh();
}

// After `accepted` was accepted: the names beside the codes read again, the
// field itself shown from the record, and each other field only when its value
// in the record is no longer `before` (the lookup, a handler or the form wrote
// it); a value put into another field and not yet accepted stays there.
void FormWindow::refreshChanged(FormField &accepted, const QList<QVariant> &before)
{
    readLookups();
    for (qsizetype i = 0; i < m_fields.size(); ++i) {
        if (m_fields.at(i) == &accepted || i >= before.size())
            accepted.reload();
        else
            m_fields.at(i)->reloadIfChanged(before.at(i));
    }
    onRefresh();
}

// The screen into the record, quietly: a field that cannot be read keeps the
// record's value here and is told about by the pass that accepts it.
void FormWindow::takeScreen()
{
    for (FormField *f : m_fields) {
        if (f->kind() == FieldKind::Display || f->isReadOnly())
            continue;
        if (f->take(true))
            f->commit();
    }
}

// A field accepted (left, chosen, or taken by OK's pass): its picture, its
// lookup (with the picker when the code is missing), the dictionary's check
// and the field's own handler; false puts the cursor back into the field.
bool FormWindow::acceptField(FormField &field, bool allPass)
{
    // A closing window loses its focus: nothing is taken once the record was given back.
    if (d->released || !isOpen())
        return true;
    if (field.kind() == FieldKind::Display || field.isReadOnly() || isViewMode())
        return true;
    if (d->accepting)
        return true;
    d->accepting = true;
    d->lookupCancelled = false;
    field.m_uncheckedOnLeave = false;
    const int said = MessageBox::shownCount();
    // The record as it stands before the field is taken: afterwards the other
    // fields show again only what changed there.
    QList<QVariant> before;
    before.reserve(m_fields.size());
    for (const FormField *f : m_fields)
        before.append(f->recordValue());
    bool ok = true;
    if (!field.take()) {
        // The text stays as typed, to be mended: nothing the user typed is
        // put back behind a message, and OK reads the field again.
        MessageBox::beep();
        ok = false;
    } else {
        field.commit();
        if (field.hasLookup())
            ok = runLookup(field);
        else
            ok = checkField(field);
        if (ok && allPass && field.isRequired() && isBlankValue(field.editValue())) {
            MessageBox::show(QStringLiteral("Polje %1 mora da se popuni.").arg(field.name()),
                             QStringLiteral("Obavezno polje"), MessageIcon::Exclamation, QStringLiteral("&OK"), 1,
                             true, window());
            ok = false;
        }
        if (ok && field.m_onAccepted)
            ok = field.m_onAccepted(field);
        // A field that keeps the cursor says why, whoever refused it.
        if (!ok && MessageBox::shownCount() == said)
            showError(QStringLiteral("Neispravna vrednost"), refusalText(field));
    }
    d->accepting = false;
    if (!ok && !allPass && m_ok && QApplication::focusWidget() == static_cast<QWidget *>(m_ok)) {
        // The field was left for OK and refused: that press of OK saves nothing.
        d->justRefused = true;
        QTimer::singleShot(0, this, [this] { d->justRefused = false; });
    }
    if (!ok) {
        field.setFocus();
    } else if (!allPass) {
        // A field the cursor was sent back to keeps what was typed there to
        // be mended: the refresh would put its record value over it (the
        // cursor's way back leaves this field).
        const QHash<FormField *, QString> typed = Private::typedToMend(m_fields, &field);
        refreshChanged(field, before);
        Private::putBackTyped(typed);
    } else {
        // OK's pass: what the field's step wrote into the other fields is
        // shown there, so that their turn takes it and not the screen it
        // replaced (the field itself keeps its screen).
        for (qsizetype i = 0; i < m_fields.size() && i < before.size(); ++i) {
            if (m_fields.at(i) != &field)
                m_fields.at(i)->reloadIfChanged(before.at(i));
        }
    }
    return ok;
}

// Why a field keeps the cursor when the step that refused it said nothing:
// a code its list does not hold (the list closed without a choice), a
// required field left blank, or the field's own check.
QString FormWindow::refusalText(const FormField &field) const
{
    const QString shown = field.picture().isValid() ? field.picture().format(field.editValue()).trimmed()
                                                    : field.editValue().toString().trimmed();
    if (field.isRequired() && isBlankValue(field.editValue()))
        return QStringLiteral("Polje %1 mora da se popuni.").arg(field.name());
    if (d->lookupCancelled)
        return QStringLiteral("%1: „%2“ ne postoji u šifarniku. Upišite postojeću šifru ili je izaberite sa liste.")
            .arg(field.name(), d->cancelledCode);
    return QStringLiteral("%1: „%2“ nije prihvaćeno. Ispravite vrednost polja.").arg(field.name(), shown);
}

bool FormWindow::runLookup(FormField &field)
{
    const FieldLookup &l = field.lookupSpec();
    const QVariant code = field.editValue();
    if (!isBlankValue(code) || field.isRequired() || l.blankIsLookedUp) {
        data::TableAccess &other = session()->access(*l.code.table);
        Internal::writeField(*l.code.table, buffer(*l.code.table), l.code.field, code);
        const data::Result found = other.fetch(l.key);
        if (found) {
            copyFromLookup(field);
        } else if (found.code() != data::RecordNotFound) {
            // A code list that could not be read (the database busy, the
            // connection gone) says nothing of the code: no picker opens as
            // if it were missing, and the field keeps what was typed.
            // The platform's own message (a locked or damaged file, the
            // server gone) says what to do; the engine's bare refusal gets
            // the advice before its words.
            const data::Error &e = found.error();
            const QString shown = field.picture().isValid() ? field.picture().format(code).trimmed()
                                                            : code.toString().trimmed();
            const QString after = e.hasMessage()
                                      ? e.message().text
                                      : QStringLiteral("Proverite vezu sa bazom i pokušajte ponovo.\n") + e.engineWords();
            showError(e.hasMessage() ? e.message().title : QString(),
                      QStringLiteral("%1: šifra „%2“ nije proverena u šifarniku.\n%3")
                          .arg(core::fieldNameOf(field.name()), shown, after));
            return false;
        } else if (!l.picker.isEmpty()) {
            PickerPrime prime{l.code.table, l.code.field, code};
            pickerPrimes().append(&prime);
            const ResponseCode picked = callProcedure(l.picker, RequestCode::Select);
            pickerPrimes().removeOne(&prime);
            if (picked != ResponseCode::Completed) {
                d->lookupCancelled = true;
                d->cancelledCode = field.picture().isValid() ? field.picture().format(code).trimmed()
                                                             : code.toString().trimmed();
                // The code stays as typed; the names beside the codes are read
                // again, so none of them is the row read before.
                if (!d->allPass) {
                    readLookups();
                    onRefresh();
                }
                onLookupCancelled(field);
                return false;
            }
            copyFromLookup(field);
        }
    }
    if (!d->allPass)
        readLookups();
    return checkField(field);
}

// The chosen (or found) row's code, and the further fields, into the form.
void FormWindow::copyFromLookup(FormField &field)
{
    const FieldLookup &l = field.lookupSpec();
    const void *other = buffer(*l.code.table);
    field.setEditValue(Internal::readField(*l.code.table, other, l.code.field));
    field.commit();
    for (const auto &[from, to] : l.alsoCopy) {
        const QVariant v = Internal::readField(*l.code.table, other, from);
        if (FormField *target = this->field(to)) {
            target->setEditValue(v);
            target->commit();
        } else {
            Internal::writeField(*m_table, buffer(*m_table), to, v);
        }
    }
}

// The lookup button: the screen into the record, the picker opened on the
// current code; a pick is copied back and the form refreshed.
bool FormWindow::pickLookup(FormField &field)
{
    if (isViewMode() || !field.hasLookup() || field.lookupSpec().picker.isEmpty() || d->accepting)
        return false;
    d->accepting = true;
    takeScreen();
    const FieldLookup &l = field.lookupSpec();
    Internal::writeField(*l.code.table, buffer(*l.code.table), l.code.field, field.editValue());
    const bool picked = callProcedure(l.picker, RequestCode::Select) == ResponseCode::Completed;
    if (picked)
        copyFromLookup(field);
    d->accepting = false;
    refresh();
    if (picked)
        onLookupPicked(field);
    else
        onLookupPickCancelled(field);
    field.setFocus();
    return picked;
}

// The dictionary's check of the field (its lookups): message 18 on failure.
bool FormWindow::checkField(FormField &field)
{
    if (data::Result r = access().checkField(field.fieldIndex()); !r) {
        const QString own = r.code() == data::InvalidFieldValue ? unknownCodeText(field) : QString();
        if (own.isEmpty())
            showError(r.error().message().title, r.error().message().text);
        else
            showError(QString(), own);
        return false;
    }
    return true;
}

// ---- OK, Cancel, Ctrl+H ----

bool FormWindow::acceptAll()
{
    d->allPass = true;
    bool ok = true;
    for (FormField *f : m_fields) {
        if (!acceptField(*f, true)) {
            ok = false;
            break;
        }
    }
    d->allPass = false;
    return ok;
}

bool FormWindow::pressOk()
{
    if (d->justRefused) {
        d->justRefused = false;
        return false;
    }
    if (m_request == RequestCode::Delete) {
        if (!deleteRow())
            return false;
        finish(ResponseCode::Completed);
        return true;
    }
    takeScreen();
    okPressed();
    if (m_request == RequestCode::View) {
        finish(ResponseCode::Completed);
        return true;
    }
    if (!acceptAll())
        return false;
    takeScreen();
    if (!validate())
        return false;
    beforeSave();
    if (!save())
        return false;
    rememberSaved();
    for (FormField *f : m_fields)
        f->markStored();
    finish(ResponseCode::Completed);
    return true;
}

void FormWindow::pressCancel()
{
    if (mayCancel())
        finish(ResponseCode::Cancelled);
}

// A field changed is one whose screen differs from what the form opened with,
// or whose text does not read at all (a letter typed into a number).
bool FormWindow::mayCancel()
{
    if (!d->askBeforeCancel || isViewMode() || m_request == RequestCode::Delete)
        return true;
    bool changed = false;
    for (FormField *f : m_fields) {
        if (f->kind() == FieldKind::Display || f->isReadOnly())
            continue;
        if (!f->take(true) || f->isChanged()) {
            changed = true;
            break;
        }
    }
    return !changed
        || MessageBox::ask(QStringLiteral("Changes will be lost! Are you sure you want to cancel?"),
                           QStringLiteral("Confirm Cancel"), QStringLiteral("&Yes|&No"), 2, window());
}

namespace {

// A write the engine refused with no message of the platform's own (a
// duplicate key, a row another workstation changed, a locked or full file
// have theirs): what was not done and what to do, then the engine's words.
// The caption and the text.
std::pair<QString, QString> formWriteFailure(const data::Error &e, const QString &notDone)
{
    if (e.hasMessage())
        return {e.message().title, e.message().text};
    return {QString(), notDone + QStringLiteral(" Proverite vezu sa bazom i pokušajte ponovo.\n") + e.engineWords()};
}

} // namespace

bool FormWindow::save()
{
    const data::Result r = m_request == RequestCode::Insert ? relations().insert() : relations().update();
    if (!r) {
        // The typed values stay in the form, to be saved again.
        const auto [caption, text] = formWriteFailure(
            r.error(), QStringLiteral("Podaci nisu upisani: baza podataka nije prihvatila upis. Ono što ste uneli "
                                      "ostalo je u formi."));
        showError(caption, text);
        // A change the related rows restrict has its linking fields set back
        // in the record, as the message says: the form shows them so.
        if (r.code() == data::RelationUpdateRefused)
            refresh();
        return false;
    }
    tellSettledWrite();
    return true;
}

// A save whose answer the lost server connection took, found stored once
// the connection was made again, is told to the user.
void FormWindow::tellSettledWrite()
{
    if (data::Connection *connection = relations().access().connection())
        ui::tellSettledWrite(*connection, window());
}

bool FormWindow::deleteRow()
{
    if (data::Result r = relations().remove(); !r) {
        const auto [caption, text] =
            formWriteFailure(r.error(), QStringLiteral("Zapis nije obrisan: baza podataka nije prihvatila brisanje."));
        showError(caption, text);
        return false;
    }
    tellSettledWrite();
    rowDeleted();
    return true;
}

void FormWindow::showError(const QString &title, const QString &text)
{
    MessageBox::show(text, title, MessageIcon::Exclamation, QStringLiteral("&OK"), 1, false, window());
}

// The session stands for the old per-thread copy of the last row; a form
// whose history lasts the whole run keys it by its procedure alone.
QPair<quintptr, QString> FormWindow::historyKey() const
{
    return {d->historyWhileProgramRuns ? quintptr(0) : quintptr(session()), procedureName()};
}

void FormWindow::rememberSaved()
{
    QHash<int, QVariant> &saved = history()[historyKey()];
    saved.clear();
    for (FormField *f : m_fields)
        if (f->keepsHistory() && f->ref().table == m_table)
            saved.insert(f->fieldIndex(), Internal::readField(*m_table, buffer(*m_table), f->fieldIndex()));
}

void FormWindow::restoreHistory(FormField *field)
{
    if (!field || !field->keepsHistory() || field->isReadOnly())
        return;
    const auto it = history().constFind(historyKey());
    if (it == history().cend() || !it->contains(field->fieldIndex()))
        return;
    field->setEditValue(it->value(field->fieldIndex()));
    field->commit();
}

FormField *FormWindow::focusedField() const
{
    // The window's own focus, which stays when the frame's toolbar is pressed.
    const QWidget *focus = widget() ? widget()->focusWidget() : QApplication::focusWidget();
    for (FormField *f : m_fields)
        if (f->widget() && (f->widget() == focus || f->widget()->isAncestorOf(focus)))
            return f;
    return nullptr;
}

bool FormWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A multi-line text has no "editing finished": it is written into the record when left.
    if (event->type() == QEvent::FocusIn) {
        for (FormField *f : m_fields)
            if (f->widget() == watched)
                f->m_leavingWindow = false;
    }
    if (event->type() == QEvent::FocusOut && !d->released && isOpen()) {
        const Qt::FocusReason leaving = static_cast<QFocusEvent *>(event)->reason();
        for (FormField *f : m_fields) {
            if (f->widget() == watched) {
                f->m_leavingWindow = leaving == Qt::ActiveWindowFocusReason || leaving == Qt::PopupFocusReason;
                f->m_leavingByKey = leaving == Qt::TabFocusReason || leaving == Qt::BacktabFocusReason;
            }
        }
        // Its refusal is told when the cursor goes on to another field: going
        // to a button (OK checks every field and tells it then; Cancel keeps
        // nothing) or out of the window (a box shown, another window) takes
        // it quietly, so Cancel closes at the first click and OK tells once.
        for (FormField *f : m_fields) {
            if (f->kind() == FieldKind::Memo && f->widget() == watched) {
                const bool toButton = qobject_cast<QAbstractButton *>(QApplication::focusWidget()) != nullptr;
                if (f->take(toButton || f->m_leavingWindow))
                    f->commit();
            }
        }
        // The line edit finishes its editing only when typed into since it
        // last did: an entry refused and left again by the user, untouched,
        // is checked here, so a second Tab does not pass what OK refuses, and
        // so is one taken unchecked as the window lost the focus. Only the
        // user's leaving counts: the cursor sent back to a refused field
        // leaves the other one unchecked.
        const Qt::FocusReason reason = leaving;
        if (!d->accepting && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
                              || reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason)) {
            for (FormField *f : m_fields) {
                if ((f->kind() == FieldKind::Entry || f->kind() == FieldKind::Date) && f->widget() == watched
                    && (f->m_uncheckedOnLeave || (!f->m_typedSinceChecked && !f->refusedText().isEmpty()))
                    && !f->m_checkedOnLeave && !f->isReadOnly()
                    && !(cancelButton() && QApplication::focusWidget() == static_cast<QWidget *>(cancelButton()))) {
                    // The line edit's own check of this leaving, if it makes one, is not made twice.
                    // It makes it as this event reaches it, after the check here: the mark
                    // is cleared only once the check is done, since a refusal's box runs
                    // the queued events while it is up.
                    f->m_checkedOnLeave = true;
                    acceptField(*f, false);
                    QTimer::singleShot(0, f, [f] { f->m_checkedOnLeave = false; });
                    break;
                }
            }
        }
    }
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_H && (key->modifiers() & Qt::ControlModifier)) {
            for (FormField *f : m_fields) {
                if (f->widget() == watched || f->m_optionButtons.contains(watched)) {
                    restoreHistory(f);
                    return true;
                }
            }
        }
    }
    return WindowController::eventFilter(watched, event);
}

} // namespace ui
