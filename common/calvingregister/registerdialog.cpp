#include "registerdialog.h"

#include "common/frame/dateentry.h"
#include "platform/core/picture.h"
#include "platform/core/typedvalue.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/typedentry.h"


#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionFrame>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace common {

namespace {

// The grid's columns: the prompts, then the row's widgets (the window keeps
// the focus mark's room left of every field).
enum Column { PromptColumn = 0, FirstColumn = 1 };

// Where a number entry keeps the picture it shows its number through.
constexpr const char *kNumberPicture = "numberPicture";
// How a number entry is read: whole numbers without a sign, with or without
// leading zeros (register years and numbers, tattoo numbers).
QString typedNumbers()
{
    return QStringLiteral("@n_9");
}

} // namespace

RegisterBooks registerBooks(const birthregister::BookRoles &books)
{
    // The table and the fields by their names; a role the dictionary does not
    // hold finds no book.
    struct Fields
    {
        const data::TableDef *table = nullptr;
        int key = -1;
        int code = -1;
        int name = -1;
    };
    const auto fieldsOf = [books](data::Session &session) {
        Fields f;
        f.table = session.dictionary().table(books.table.toLatin1().constData());
        if (f.table) {
            f.key = f.table->keyIndex(books.key.toLatin1().constData());
            f.code = f.table->fieldIndex(books.code.toLatin1().constData());
            f.name = f.table->fieldIndex(books.name.toLatin1().constData());
        }
        return f;
    };
    return {[fieldsOf](data::Session &session, const QString &code, QString *name) {
                const Fields f = fieldsOf(session);
                if (!f.table || f.key < 0 || f.code < 0 || f.name < 0) {
                    name->clear();
                    return false;
                }
                data::TableAccess &access = session.access(*f.table);
                bool found = false;
                access.clearBuffer();
                if (!code.isEmpty() && access.open() && access.setSqlValue(f.code, code))
                    found = bool(access.fetch(f.key));
                if (!found)
                    access.clearBuffer();
                *name = access.sqlValue(f.name).toString();
                return found;
            },
            [fieldsOf](data::Session &session, const QString &code) {
                const Fields f = fieldsOf(session);
                if (f.table && f.code >= 0)
                    (void)session.access(*f.table).setSqlValue(f.code, code);
            },
            [fieldsOf](data::Session &session) {
                const Fields f = fieldsOf(session);
                return f.table && f.code >= 0 ? session.access(*f.table).sqlValue(f.code).toString() : QString();
            }};
}

RegisterDialog::RegisterDialog(const ui::ProcedureCall &call, const QString &title, RegisterBooks books)
    : WindowController(call, ui::ProcedureKind::Form), m_books(std::move(books))
{
    m_page = new QWidget;
    m_page->setWindowTitle(title);
    m_grid = new QGridLayout;
}

void RegisterDialog::addRow(const QString &prompt, const QList<QWidget *> &widgets)
{
    const int row = m_grid->rowCount();
    if (!prompt.isEmpty())
        m_grid->addWidget(new QLabel(prompt, m_page), row, PromptColumn);
    int column = FirstColumn;
    for (QWidget *w : widgets)
        m_grid->addWidget(w, row, column++);
}

void RegisterDialog::addCompactRow(const QString &prompt, const QList<QWidget *> &widgets)
{
    placeCompact(prompt.isEmpty() ? nullptr : new QLabel(prompt, m_page), widgets);
}

void RegisterDialog::placeCompact(QLabel *prompt, const QList<QWidget *> &widgets)
{
    const int row = m_grid->rowCount();
    if (prompt)
        m_grid->addWidget(prompt, row, PromptColumn);
    auto *cell = new QHBoxLayout;
    for (QWidget *w : widgets)
        cell->addWidget(w);
    cell->addStretch(1);
    m_grid->addLayout(cell, row, FirstColumn, 1, -1);
}

void RegisterDialog::addLine(QWidget *widget)
{
    m_grid->addWidget(widget, m_grid->rowCount(), PromptColumn, 1, -1);
}

QLineEdit *RegisterDialog::numberEntry(const char *name, qint64 value, int digits)
{
    auto *e = new QLineEdit(value == 0 ? QString() : QString::number(value), m_page);
    e->setObjectName(QLatin1String(name));
    e->setMaxLength(digits);
    e->setMaximumWidth(90);
    return e;
}

QLineEdit *RegisterDialog::numberEntry(const char *name, qint64 value, const QString &picture)
{
    const core::Picture &shown = core::Picture::cached(picture);
    QLineEdit *e = numberEntry(name, 0, shown.width());
    e->setProperty(kNumberPicture, picture);
    setNumber(e, value);
    // What was typed, read as the number it is, shows as the picture shows
    // that number; a text that does not read stays as typed, for OK to refuse
    // and the user to mend.
    connect(e, &QLineEdit::editingFinished, e, [e] {
        if (!e->isModified())
            return;
        const core::TypedValue typed = core::readTyped(QString(), e->text(), core::Picture::cached(typedNumbers()));
        if (typed)
            setNumber(e, typed.number().toInteger());
    });
    return e;
}

void RegisterDialog::setNumber(QLineEdit *entry, qint64 value)
{
    const QString picture = entry->property(kNumberPicture).toString();
    entry->setText(picture.isEmpty() ? (value == 0 ? QString() : QString::number(value))
                                     : core::Picture::cached(picture).format(value).trimmed());
}

std::optional<qint32> RegisterDialog::typedDay(DateEntry *entry, const QString &prompt)
{
    const core::TypedValue day = entry->read(prompt);
    if (day)
        return day.day();
    ui::showRefusal(entry, day.refusal, QString());
    return std::nullopt;
}

std::optional<qint64> RegisterDialog::typedNumber(QLineEdit *entry, const QString &prompt)
{
    const core::TypedValue number = core::readTyped(prompt, entry->text(), core::Picture::cached(typedNumbers()));
    if (number)
        return number.number().toInteger();
    ui::showRefusal(entry, number.refusal, QString());
    return std::nullopt;
}

DateEntry *RegisterDialog::dateEntry(const char *name, qint32 day)
{
    auto *e = new DateEntry(m_page);
    e->setObjectName(QLatin1String(name));
    e->setDay(day);
    return e;
}

namespace {

// The width entry `e` needs to show `text` whole: the text and the cursor,
// the entry's own margin of two pixels on either side and its text margins,
// in the frame the style draws around an entry.
int entryWidthFor(const QLineEdit *e, const QString &text)
{
    QStyleOptionFrame frame;
    frame.initFrom(e);
    frame.lineWidth = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, e);
    frame.midLineWidth = 0;
    frame.state |= QStyle::State_Sunken;
    const QMargins margins = e->textMargins() + e->contentsMargins();
    const QSize contents(e->fontMetrics().horizontalAdvance(text) + 2 * 2 + 1 + margins.left() + margins.right(),
                         e->fontMetrics().height());
    return e->style()->sizeFromContents(QStyle::CT_LineEdit, &frame, contents, e).width();
}

} // namespace

void RegisterDialog::addBookRow(const QString &prompt, const QString &book, const std::function<void()> &chosen)
{
    m_chosen = chosen;
    auto *label = new QLabel(prompt, m_page);
    m_book = new QLineEdit(book, m_page);
    m_book->setObjectName(QStringLiteral("book"));
    m_book->setMaxLength(m_books.codeWidth);
    // Room for the widest code the book takes, inside the entry's frame and
    // margins, however narrow the row's other cells leave it.
    const int held = entryWidthFor(m_book, QString(m_books.codeWidth, u'W'));
    m_book->setMinimumWidth(held);
    m_book->setMaximumWidth(qMax(held, m_books.codeWidth > 3 ? 220 : 60));
    // The forms' own narrow button beside a field: Enter on the code looks
    // it up, the button is the mouse's way to the list.
    QString what = prompt.trimmed();
    if (what.endsWith(u':'))
        what.chop(1);
    QToolButton *lookup = ui::besideButton(QStringLiteral("bookLookup"), QStringLiteral("Izbor iz liste: %1").arg(what));
    lookup->setParent(m_page);
    lookup->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_bookName = new QLabel(m_page);
    m_bookName->setObjectName(QStringLiteral("bookName"));
    m_bookName->setMinimumWidth(220);
    // The entry, its "..." and the book's name go in one cell, so that what
    // the other rows put into the grid's columns neither widens the button
    // nor moves it away from its entry.
    placeCompact(label, {m_book, lookup, m_bookName});
    m_bookRow = {label, m_book, lookup, m_bookName};
    connect(m_book, &QLineEdit::editingFinished, this, [this] { bookAccepted(); });
    connect(lookup, &QToolButton::clicked, this, [this] {
        (void)pickBook();
        readBook();
        if (m_chosen)
            m_chosen();
    });
    readBook();
}

void RegisterDialog::addButtons(const std::function<void()> &accept)
{
    m_ok = new QPushButton(QStringLiteral("&OK"), m_page);
    m_ok->setObjectName(QStringLiteral("ok"));
    auto *cancel = new QPushButton(QStringLiteral("&Cancel"), m_page);
    cancel->setObjectName(QStringLiteral("cancel"));
    cancel->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    m_grid->addLayout(buttons, m_grid->rowCount(), PromptColumn, 1, -1);
    connect(m_ok, &QPushButton::clicked, this, [accept] { accept(); });
    finishOn(cancel, ui::ResponseCode::Cancelled);
}

void RegisterDialog::finishLayout()
{
    auto *layout = new QVBoxLayout(m_page);
    layout->addLayout(m_grid);
    setWidget(m_page);
}

QString RegisterDialog::book() const
{
    if (!m_book)
        return QString();
    return m_books.upperCase ? m_book->text().trimmed().toUpper() : m_book->text().trimmed();
}

void RegisterDialog::setBook(const QString &code)
{
    if (m_book)
        m_book->setText(code);
}

bool RegisterDialog::readBook()
{
    QString name;
    const bool found = m_books.fetch(*session(), book(), &name);
    if (m_bookName)
        m_bookName->setText(core::Picture::cached(QStringLiteral("@s30")).format(found ? name : QString()));
    return found;
}

bool RegisterDialog::pickBook()
{
    m_picking = true;
    m_books.position(*session(), book());
    const bool chosen = callProcedure(m_books.picker, ui::RequestCode::Select) == ui::ResponseCode::Completed;
    m_picking = false;
    if (chosen)
        setBook(m_books.chosen(*session()).trimmed());
    return chosen;
}

// A typed code that is not a book opens the list; a cancelled choice puts the
// cursor back into the entry.
void RegisterDialog::bookAccepted()
{
    if (m_picking)
        return;
    if (!book().isEmpty() && !readBook()) {
        if (!pickBook()) {
            readBook();
            m_book->setFocus(Qt::OtherFocusReason);
            return;
        }
        readBook();
    }
    if (m_chosen)
        m_chosen();
}

} // namespace common
