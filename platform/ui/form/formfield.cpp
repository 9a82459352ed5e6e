#include "formfield.h"

#include "formwindow.h"
#include "recordvalue.h"

#include "platform/core/daynumber.h"
#include "platform/core/decimal.h"
#include "platform/core/picture.h"
#include "platform/core/typedvalue.h"
#include "platform/core/serbiantext.h"
#include "platform/data/tabledef.h"
#include "platform/ui/calendardialog.h"
#include "platform/ui/controlkind.h"
#include "platform/ui/focushighlighter.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/typedentry.h"

#include <QtCore/QPointer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>

namespace ui {

namespace {

// The widest an entry is made for its picture, in characters.
constexpr int kWidestEntryChars = 64;

// A value shown beside a field asks for its picture's width whatever it holds,
// so a name looked up later (a bull's) neither widens the form nor is cut
// short of that width; where room is short it gives way down to a code's.
class ShownLabel : public QLabel
{
public:
    explicit ShownLabel(int pictureWidth) : m_chars(qBound(4, pictureWidth, 60)) {}

    QSize sizeHint() const override
    {
        return {fontMetrics().horizontalAdvance(QString(m_chars, u'0')) + 2, QLabel::sizeHint().height()};
    }
    QSize minimumSizeHint() const override
    {
        return {0, QLabel::minimumSizeHint().height()};
    }

private:
    int m_chars;
};

} // namespace

namespace {

// The picture a field shows through when the form names none.
QString defaultPicture(const data::TableDef &table, int field, FieldKind kind)
{
    const data::FieldDef &f = table.fields[field];
    if (kind == FieldKind::Date || f.meaning == data::FieldMeaning::DayNumber || f.type == data::FieldType::Date)
        return QStringLiteral("@d6b");
    if (f.meaning == data::FieldMeaning::ClockValue || f.type == data::FieldType::Time)
        return QStringLiteral("@t4b");
    if (Internal::isTextField(table, field))
        return QStringLiteral("@s%1").arg(f.maxChars > 0 ? f.maxChars : 255);
    switch (f.type) {
    case data::FieldType::Byte: return QStringLiteral("@n3");
    case data::FieldType::Short:
    case data::FieldType::UShort: return QStringLiteral("@n-7");
    case data::FieldType::Real: return QStringLiteral("@n-15.4");
    case data::FieldType::Decimal:
        return f.scale > 0 ? QStringLiteral("@n-%1.%2").arg(f.precision + 2).arg(f.scale)
                           : QStringLiteral("@n-%1").arg(f.precision + 1);
    default: return QStringLiteral("@n-12");
    }
}

bool sameValue(const QVariant &a, const QVariant &b)
{
    if (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString)
        return core::rightTrimmed(a.toString()) == core::rightTrimmed(b.toString());
    return a == b;
}

} // namespace

QToolButton *besideButton(const QString &objectName, const QString &toolTip)
{
    auto *button = new QToolButton;
    button->setObjectName(objectName);
    button->setText(QStringLiteral("..."));
    button->setToolTip(toolTip);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

FormField::FormField(FormWindow *form, FieldKind kind, const QString &prompt, FieldRef ref, const QString &picture)
    : QObject(form)
    , m_form(form)
    , m_kind(kind)
    , m_prompt(prompt)
    , m_ref(ref)
{
    if (ref.isValid())
        m_picture = core::Picture::parse(picture.isEmpty() ? defaultPicture(*ref.table, ref.field, kind) : picture);
}

FormField::~FormField()
{
    // A control of the form's own that never made it into a window.
    if (m_kind == FieldKind::Control && m_widget && !m_widget->parent())
        delete m_widget.data();
    for (const QPointer<QAbstractButton> &button : std::as_const(m_beside))
        if (button && !button->parent())
            delete button.data();
}

QWidget *FormField::widget() const
{
    return m_widget;
}

QWidget *FormField::row() const
{
    return m_row;
}

QAbstractButton *FormField::lookupButton() const
{
    return m_lookupButton;
}

QAbstractButton *FormField::calendarButton() const
{
    return m_calendarButton;
}

QList<QAbstractButton *> FormField::besideButtons() const
{
    QList<QAbstractButton *> buttons;
    for (const QPointer<QAbstractButton> &button : m_beside)
        if (button)
            buttons << button;
    return buttons;
}

QList<QLabel *> FormField::shownBeside() const
{
    QList<QLabel *> labels;
    for (const Shown &s : m_shown)
        labels << s.label.data();
    return labels;
}

FormField &FormField::required(bool on)
{
    m_required = on;
    return *this;
}

FormField &FormField::defaultValue(const QVariant &value)
{
    m_default = value;
    return *this;
}

FormField &FormField::lookup(FieldRef code, int key, const QString &picker)
{
    FieldLookup l;
    l.code = code;
    l.key = key;
    l.picker = picker;
    return lookup(l);
}

FormField &FormField::lookup(const FieldLookup &lookup)
{
    m_lookup = lookup;
    return *this;
}

FormField &FormField::show(FieldRef ref, const QString &picture)
{
    if (!ref.isValid()) {
        qWarning("FormField %s: a value shown beside it names no field", qPrintable(m_prompt));
        return *this;
    }
    m_shown.append({ref, core::Picture::parse(picture.isEmpty() ? defaultPicture(*ref.table, ref.field, FieldKind::Display)
                                                                : picture),
                    nullptr});
    return *this;
}

FormField &FormField::options(const QList<FieldOption> &options)
{
    m_options = options;
    return *this;
}

FormField &FormField::checkValues(const QVariant &checked, const QVariant &unchecked)
{
    m_checked = checked;
    m_unchecked = unchecked;
    return *this;
}

FormField &FormField::range(int minimum, int maximum)
{
    m_min = minimum;
    m_max = maximum;
    return *this;
}

FormField &FormField::noHistory(bool on)
{
    m_noHistory = on;
    return *this;
}

FormField &FormField::noLookupButton(bool on)
{
    m_noLookupButton = on;
    if (m_lookupButton)
        m_lookupButton->setVisible(!on && !m_lookup.picker.isEmpty());
    return *this;
}

FormField &FormField::digitsOnly(bool on)
{
    m_digitsOnly = on;
    return *this;
}

FormField &FormField::readOnly(bool on)
{
    m_readOnly = on;
    if (m_widget)
        setViewMode(m_viewMode);
    return *this;
}

FormField &FormField::beside(QAbstractButton *button)
{
    if (!button)
        return *this;
    // A push button with only the sign is as narrow as the sign: it would
    // take the width of a button with words (a tool button is narrow itself).
    // It is also the mouse's way to a list or a file, as a lookup button is:
    // Tab and Enter go on to the next field, so what is typed on never opens it.
    if (qobject_cast<QPushButton *>(button) && button->text() == QStringLiteral("...")) {
        button->setMaximumWidth(button->fontMetrics().horizontalAdvance(button->text()) + 16);
        button->setFocusPolicy(Qt::NoFocus);
    }
    m_beside << button;
    return *this;
}

FormField &FormField::onAccepted(std::function<bool(FormField &)> handler)
{
    m_onAccepted = std::move(handler);
    return *this;
}

FormField &FormField::inRowOf(FormField &host, RowPrompt prompt, RowPlace place)
{
    // A row that would end up inside itself stays where it is.
    for (const FormField *h = &host; h; h = h->m_host) {
        if (h == this) {
            qWarning("Form field %s cannot stand in its own row", qPrintable(name()));
            return *this;
        }
    }
    m_host = &host;
    m_hostPrompt = prompt;
    m_place = place;
    return *this;
}

FormField &FormField::noPrompt(bool on)
{
    m_noPrompt = on;
    return *this;
}

FormField &FormField::aboveSheet(Qt::Alignment side)
{
    m_aboveSheet = side;
    return *this;
}

FormField &FormField::clickableInView(bool on)
{
    m_clickableInView = on;
    return *this;
}

// Builds the row of controls once the declaration is complete.
void FormField::build()
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    m_row = row;
    switch (m_kind) {
    case FieldKind::Entry:
    case FieldKind::Date: {
        // Nothing typed or pasted is cut or dropped as it comes in: a text
        // longer than the field or a letter in a number is refused, with a
        // word, when the field is left (take()).
        auto *edit = new QLineEdit;
        if (m_picture.kind() == core::Picture::Kind::Number)
            edit->setAlignment(Qt::AlignRight);
        // As wide as the picture: a short code does not take the width of a
        // name, and a text as long as the settings' and addresses' rows (64)
        // shows whole. Longer texts (notes) scroll in a field of that width.
        const int chars = qBound(4, m_picture.width(), kWidestEntryChars);
        const int width = edit->fontMetrics().horizontalAdvance(QString(chars + 2, u'0'));
        edit->setMinimumWidth(width);
        if (m_picture.isValid() && m_picture.width() > 0 && m_picture.width() <= kWidestEntryChars)
            edit->setMaximumWidth(width + 2 * edit->fontMetrics().averageCharWidth());
        connect(edit, &QLineEdit::textEdited, this, [this] { m_typedSinceChecked = true; });
        connect(edit, &QLineEdit::editingFinished, this, [this] {
            m_typedSinceChecked = false;
            if (m_checkedOnLeave) {
                m_checkedOnLeave = false;
                return;
            }
            // Leaving for Cancel does not check the field.
            if (m_form->cancelButton() && QApplication::focusWidget() == static_cast<QWidget *>(m_form->cancelButton())) {
                take(true);
                return;
            }
            // Nor does the window losing the focus (another window, a menu, the
            // desktop): the field is not left, and leaving it later checks it.
            if (m_leavingWindow) {
                take(true);
                m_uncheckedOnLeave = true;
                return;
            }
            // The field the cursor is going to: a list picked from or a box
            // shown on the way takes the focus while it is up, and the field
            // then gets it back without its text selected. Entered with Tab or
            // Enter, its text is taken whole, so what is typed replaces it.
            const QPointer<QLineEdit> next = m_leavingByKey ? qobject_cast<QLineEdit *>(QApplication::focusWidget()) : nullptr;
            const QPointer<QWidget> left = m_widget.data();
            if (accept() && next && left && next != left && next->window() == left->window()
                && next->window()->focusWidget() == next && !next->hasSelectedText())
                next->selectAll();
        });
        m_widget = edit;
        layout->addWidget(edit);
        if (m_kind == FieldKind::Date) {
            auto *button = new QToolButton;
            button->setText(QStringLiteral("..."));
            button->setToolTip(QStringLiteral("Select a Date"));
            // A mouse's way to the calendar: Tab and Enter go from field to field.
            button->setFocusPolicy(Qt::NoFocus);
            connect(button, &QToolButton::clicked, this, &FormField::openCalendar);
            m_calendarButton = button;
            layout->addWidget(button);
        }
        break;
    }
    case FieldKind::CheckBox: {
        auto *box = new QCheckBox(m_prompt);
        connect(box, &QCheckBox::clicked, this, [this] { accept(); });
        m_widget = box;
        layout->addWidget(box);
        break;
    }
    case FieldKind::OptionGroup: {
        auto *group = new QGroupBox(m_prompt);
        auto *inner = new QHBoxLayout(group);
        auto *buttons = new QButtonGroup(group);
        for (int i = 0; i < m_options.size(); ++i) {
            auto *radio = new QRadioButton(m_options[i].text);
            buttons->addButton(radio, i);
            inner->addWidget(radio);
            m_optionButtons << radio;
            connect(radio, &QRadioButton::clicked, this, [this] { accept(); });
        }
        m_widget = group;
        layout->addWidget(group);
        break;
    }
    case FieldKind::DropList: {
        auto *combo = new QComboBox;
        for (const FieldOption &o : m_options)
            combo->addItem(o.text);
        connect(combo, &QComboBox::activated, this, [this] { accept(); });
        m_widget = combo;
        layout->addWidget(combo);
        break;
    }
    case FieldKind::Spin: {
        auto *spin = new QSpinBox;
        spin->setRange(m_min, m_max);
        connect(spin, &QSpinBox::editingFinished, this, [this] { accept(); });
        m_widget = spin;
        layout->addWidget(spin);
        break;
    }
    case FieldKind::Memo: {
        auto *text = new QPlainTextEdit;
        text->setTabChangesFocus(true);
        m_widget = text;
        layout->addWidget(text);
        break;
    }
    case FieldKind::Display: {
        auto *label = new QLabel;
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        m_widget = label;
        layout->addWidget(label);
        break;
    }
    case FieldKind::Control:
        // Made by the form (FormWindow::addControl) before the window is built.
        layout->addWidget(m_widget);
        break;
    }
    if (m_widget->objectName().isEmpty())
        m_widget->setObjectName(m_ref.isValid() ? QString::fromLatin1(m_ref.table->fields[m_ref.field].name) : m_prompt);
    if (m_required)
        setRequiredControl(m_widget);
    if (hasLookup()) {
        // Enter on the field looks its code up; the button is the mouse's way.
        // A lookup with no list to pick from only checks the code: its button
        // stays hidden, as it would open nothing; so does the button of a
        // field declared without one.
        QToolButton *button = besideButton(m_widget->objectName() + QStringLiteral("Lookup"),
                                           QStringLiteral("Izbor iz liste: %1").arg(name()));
        connect(button, &QToolButton::clicked, this, [this] { m_form->pickLookup(*this); });
        m_lookupButton = button;
        layout->addWidget(button);
        if (m_lookup.picker.isEmpty() || m_noLookupButton)
            button->hide();
    }
    for (const QPointer<QAbstractButton> &button : std::as_const(m_beside))
        if (button)
            layout->addWidget(button);
    for (Shown &s : m_shown) {
        s.label = new ShownLabel(s.picture.width());
        s.label->setObjectName(QString::fromLatin1(s.ref.table->prefix) + u':'
                               + QString::fromLatin1(s.ref.table->fields[s.ref.field].name));
        layout->addWidget(s.label);
    }
    if (m_kind != FieldKind::Memo)
        layout->addStretch(1);
    // The focus frame is painted round the control inside this row: without
    // room above, below and on the right (a memo fills its row), part of it
    // would be cut off. The room on the left is the marker's (keepMarkerRoom).
    const int frame = FocusHighlighter::frameRoom(m_widget->font());
    layout->setContentsMargins(0, frame, frame, frame);
}

bool FormField::isChanged() const
{
    return !sameValue(m_stored, m_edit);
}

void FormField::setEditValue(const QVariant &value)
{
    m_edit = m_ref.isValid() ? Internal::normalized(*m_ref.table, m_ref.field, value) : value;
    showValue();
}

void FormField::load()
{
    if (!m_ref.isValid())
        return;
    m_edit = Internal::readField(*m_ref.table, m_form->buffer(*m_ref.table), m_ref.field);
    if (m_kind != FieldKind::Display)
        m_stored = m_edit;
    showValue();
}

void FormField::reload()
{
    if (!m_ref.isValid() || m_kind == FieldKind::Display)
        return;
    m_edit = Internal::readField(*m_ref.table, m_form->buffer(*m_ref.table), m_ref.field);
    showValue();
}

QVariant FormField::recordValue() const
{
    if (!m_ref.isValid() || m_kind == FieldKind::Display)
        return {};
    return Internal::readField(*m_ref.table, m_form->buffer(*m_ref.table), m_ref.field);
}

void FormField::reloadIfChanged(const QVariant &before)
{
    const QVariant now = recordValue();
    if (now.isValid() && (now.typeId() != before.typeId() || !sameValue(now, before)))
        reload();
}

QString FormField::format(FieldRef ref, const core::Picture &picture, const QVariant &value) const
{
    if (!picture.isValid())
        return value.toString();
    QString text = picture.format(value);
    if (picture.kind() == core::Picture::Kind::Text)
        text = core::rightTrimmed(text);
    else if (m_kind != FieldKind::Display || ref.field != m_ref.field)
        text = text.trimmed();
    return text;
}

void FormField::showValue()
{
    if (!m_widget)
        return;
    switch (m_kind) {
    case FieldKind::Entry:
    case FieldKind::Date: {
        auto *edit = static_cast<QLineEdit *>(m_widget.data());
        edit->setText(format(m_ref, m_picture, m_edit));
        edit->setModified(false);
        break;
    }
    case FieldKind::CheckBox:
        static_cast<QCheckBox *>(m_widget.data())->setChecked(sameValue(m_edit, Internal::normalized(*m_ref.table, m_ref.field, m_checked)));
        break;
    case FieldKind::OptionGroup:
    case FieldKind::DropList: {
        int chosen = -1;
        for (int i = 0; i < m_options.size() && chosen < 0; ++i) {
            const QVariant v = m_options[i].value.isValid() ? m_options[i].value : QVariant(m_options[i].text);
            // A text option longer than the field is compared as the field stores it.
            if (sameValue(m_edit, Internal::normalized(*m_ref.table, m_ref.field, v)))
                chosen = i;
        }
        if (m_kind == FieldKind::DropList) {
            static_cast<QComboBox *>(m_widget.data())->setCurrentIndex(chosen);
        } else {
            auto *group = m_optionButtons.isEmpty() ? nullptr : static_cast<QRadioButton *>(m_optionButtons.first())->group();
            if (group)
                group->setExclusive(false);
            for (int i = 0; i < m_optionButtons.size(); ++i)
                m_optionButtons[i]->setChecked(i == chosen);
            if (group)
                group->setExclusive(true);
        }
        break;
    }
    case FieldKind::Spin:
        static_cast<QSpinBox *>(m_widget.data())->setValue(int(m_edit.toLongLong()));
        break;
    case FieldKind::Memo:
        static_cast<QPlainTextEdit *>(m_widget.data())->setPlainText(m_edit.toString());
        break;
    case FieldKind::Display:
        static_cast<QLabel *>(m_widget.data())->setText(format(m_ref, m_picture, m_edit));
        break;
    case FieldKind::Control:
        break;
    }
}

void FormField::refreshShown()
{
    for (Shown &s : m_shown) {
        if (!s.label)
            continue;
        const QVariant v = Internal::readField(*s.ref.table, m_form->buffer(*s.ref.table), s.ref.field);
        s.label->setText(format(s.ref, s.picture, v));
    }
    if (m_kind == FieldKind::Display)
        load();
}

QVariant FormField::widgetValue(bool *ok) const
{
    *ok = true;
    switch (m_kind) {
    case FieldKind::Entry:
    case FieldKind::Date: {
        if (showsEditBuffer())
            return m_edit;
        const QString text = static_cast<QLineEdit *>(m_widget.data())->text();
        if (!m_picture.isValid())
            return text;
        if (m_picture.kind() == core::Picture::Kind::Text)
            return text;
        if (text.trimmed().isEmpty())
            return 0;
        const QVariant v = m_picture.deformat(text);
        *ok = !v.isNull();
        // A year typed in two digits is read as a date reads it: 25 is 2025.
        if (*ok && holdsYear())
            return QVariant::fromValue(core::Decimal(core::typedYear(text, v.value<core::Decimal>().toInteger())));
        return v;
    }
    case FieldKind::CheckBox:
        return static_cast<QCheckBox *>(m_widget.data())->isChecked() ? m_checked : m_unchecked;
    case FieldKind::OptionGroup:
    case FieldKind::DropList: {
        int chosen = -1;
        if (m_kind == FieldKind::DropList) {
            chosen = static_cast<QComboBox *>(m_widget.data())->currentIndex();
        } else {
            for (int i = 0; i < m_optionButtons.size(); ++i)
                if (m_optionButtons[i]->isChecked())
                    chosen = i;
        }
        if (chosen < 0)
            return m_edit;
        return m_options[chosen].value.isValid() ? m_options[chosen].value : QVariant(m_options[chosen].text);
    }
    case FieldKind::Spin:
        return static_cast<QSpinBox *>(m_widget.data())->value();
    case FieldKind::Memo:
        return static_cast<QPlainTextEdit *>(m_widget.data())->toPlainText();
    case FieldKind::Display:
    case FieldKind::Control:
        return m_edit;
    }
    return m_edit;
}

bool FormField::take(bool quiet)
{
    if (!m_widget || !m_ref.isValid() || m_kind == FieldKind::Display || isReadOnly())
        return true;
    // An entry nobody edited keeps its value whole: its text may not hold it
    // (a date of another century behind a two-digit year, more decimals or
    // characters than the picture shows), and reading that text back would
    // store something else.
    if (showsEditBuffer())
        return true;
    if (const QString refused = refusedText(); !refused.isEmpty()) {
        if (!quiet)
            MessageBox::show(refused, QStringLiteral("Neispravna vrednost"), MessageIcon::Exclamation,
                             QStringLiteral("&OK"), 1, false, m_widget->window());
        return false;
    }
    bool ok = true;
    const QVariant v = widgetValue(&ok);
    if (!ok) {
        if (!quiet)
            MessageBox::show(unreadableText(), QStringLiteral("Neispravna vrednost"), MessageIcon::Exclamation,
                             QStringLiteral("&OK"), 1, false, m_widget->window());
        return false;
    }
    // A number wider than its picture would show as "####": refused as typed.
    if (tooWideToShow(v)) {
        if (!quiet)
            MessageBox::show(unreadableText(), QStringLiteral("Neispravna vrednost"), MessageIcon::Exclamation,
                             QStringLiteral("&OK"), 1, false, m_widget->window());
        return false;
    }
    // A value the field cannot hold is refused, never wrapped or cut.
    if (const data::Result r = Internal::checkValue(*m_ref.table, m_ref.field, v); !r) {
        if (!quiet) {
            const data::PlatformMessage m = r.error().message();
            MessageBox::show(m.text, m.title, MessageIcon::Exclamation, QStringLiteral("&OK"), 1, false,
                             m_widget->window());
        }
        return false;
    }
    m_edit = Internal::normalized(*m_ref.table, m_ref.field, v);
    return true;
}

// A number the entry's picture would show as "####" only.
bool FormField::tooWideToShow(const QVariant &value) const
{
    if (m_picture.kind() != core::Picture::Kind::Number || m_kind != FieldKind::Entry || value.isNull())
        return false;
    const QString shown = m_picture.format(value).trimmed();
    return !shown.isEmpty() && shown.count(u'#') == shown.size();
}

// Whether the text typed over the entry would be refused by take(): not
// read through its picture, wider than the picture shows or past what the
// column holds. An entry not edited since its value was shown is not typed.
bool FormField::typedRefused() const
{
    if (!m_widget || (m_kind != FieldKind::Entry && m_kind != FieldKind::Date && m_kind != FieldKind::Memo) || isReadOnly())
        return false;
    if (!refusedText().isEmpty())
        return true;
    if (m_kind == FieldKind::Memo)
        return false;
    bool ok = true;
    const QVariant v = widgetValue(&ok);
    if (!ok)
        return true;
    if (!m_ref.isValid() || showsEditBuffer())
        return false;
    return tooWideToShow(v) || !Internal::checkValue(*m_ref.table, m_ref.field, v);
}

// The entry shows the edit buffer as showValue() put it there: not edited
// since, by typing or by a text set in its place.
bool FormField::showsEditBuffer() const
{
    if (m_kind != FieldKind::Entry && m_kind != FieldKind::Date)
        return false;
    auto *edit = qobject_cast<QLineEdit *>(m_widget);
    return edit && !edit->isModified() && edit->text() == format(m_ref, m_picture, m_edit);
}

// The field as messages name it: the form's prompt; a field the form shows
// without one takes the dictionary's label (its prompt, else its column
// title), else the field's name as declared, so no refusal goes out unnamed.
FormField &FormField::namedInMessages(const QString &name)
{
    m_messageName = name;
    return *this;
}

QString FormField::name() const
{
    if (!m_messageName.isEmpty())
        return m_messageName;
    QString text = core::fieldNameOf(m_prompt);
    if (!text.isEmpty() || !m_ref.isValid())
        return text;
    const data::FieldDef &f = m_ref.table->fields[m_ref.field];
    for (const char *label : {f.prompt, f.header, f.name}) {
        if (label && *label)
            text = core::fieldNameOf(QString::fromUtf8(label));
        if (!text.isEmpty())
            break;
    }
    return text;
}

// What a field of this picture says when its text cannot be read back: the
// platform's refusal of a typed value, naming the field.
QString FormField::unreadableText() const
{
    const QString typed = m_widget && qobject_cast<QLineEdit *>(m_widget) ? static_cast<QLineEdit *>(m_widget.data())->text()
                                                                       : QString();
    return typedRefusal(name(), typed, m_picture, wholeNumberRange());
}

// The whole numbers the field's column holds, where it holds whole numbers:
// a number past them is told by them, not by the picture's width.
std::optional<core::NumberRange> FormField::wholeNumberRange() const
{
    if (!m_ref.isValid())
        return std::nullopt;
    return wholeNumbersOf(m_ref.table->fields[m_ref.field]);
}

bool FormField::holdsYear() const
{
    return m_ref.isValid() && m_ref.table->fields[m_ref.field].meaning == data::FieldMeaning::Year
           && m_picture.kind() == core::Picture::Kind::Number;
}

// What is wrong with the entry's text before it is read through the picture:
// a character the field does not take (a letter in a number, a date, a time, a
// pattern or a field of digits) or a text longer than the field; empty when
// nothing is.
QString FormField::refusedText() const
{
    // A text of several lines longer than its column would be stored cut:
    // refused whole, it stays to be shortened.
    if (auto *memo = qobject_cast<QPlainTextEdit *>(m_widget)) {
        const int longest = m_ref.isValid() ? m_ref.table->fields[m_ref.field].maxChars : 0;
        const qsizetype typed = core::rightTrimmed(memo->toPlainText()).size();
        if (longest > 0 && typed > longest)
            return QStringLiteral("%1: tekst ima %2 znakova, a polje prima najviše %3. Skratite tekst, pa ga sačuvajte.")
                .arg(name())
                .arg(typed)
                .arg(longest);
        return QString();
    }
    auto *edit = qobject_cast<QLineEdit *>(m_widget);
    if (!edit || !m_picture.isValid() || showsEditBuffer())
        return QString();
    const QString typed = edit->text();
    const int longest = m_ref.isValid() ? m_ref.table->fields[m_ref.field].maxChars : 0;
    if (const QString refused = core::typedTextRefusal(name(), typed, m_picture, longest); !refused.isEmpty())
        return refused;
    // A year of three digits is neither one of this century typed short nor a whole one.
    if (holdsYear())
        if (QString refused = core::yearRefusal(name(), typed); !refused.isEmpty())
            return refused;
    if (m_digitsOnly && m_picture.kind() == core::Picture::Kind::Text) {
        const QString text = core::rightTrimmed(typed);
        for (const QChar c : text) {
            if (!c.isDigit() && c != u' ')
                return QStringLiteral("%1: „%2“ sme da sadrži samo cifre.").arg(name(), text.trimmed());
        }
    }
    return QString();
}

void FormField::commit()
{
    if (!m_ref.isValid() || m_kind == FieldKind::Display)
        return;
    Internal::writeField(*m_ref.table, m_form->buffer(*m_ref.table), m_ref.field, m_edit);
}

void FormField::setViewMode(bool view)
{
    m_viewMode = view;
    if (!m_widget)
        return;
    const bool ro = isReadOnly();
    // A view's clickable boxes and options stay enabled; the view accepts none of their clicks.
    const bool clicks = view && m_clickableInView && !m_readOnly;
    if (auto *edit = qobject_cast<QLineEdit *>(m_widget))
        edit->setReadOnly(ro);
    else if (auto *text = qobject_cast<QPlainTextEdit *>(m_widget))
        text->setReadOnly(ro);
    else if (auto *spin = qobject_cast<QSpinBox *>(m_widget))
        spin->setReadOnly(ro);
    else if (m_kind == FieldKind::CheckBox)
        m_widget->setEnabled(!ro || clicks);
    else if (m_kind == FieldKind::DropList)
        m_widget->setEnabled(!ro);
    else if (m_kind == FieldKind::Control)
        m_widget->setEnabled(!ro || clicks);
    else if (m_kind == FieldKind::OptionGroup)
        for (QAbstractButton *b : m_optionButtons)
            b->setEnabled(!ro || clicks);
    if (m_lookupButton)
        m_lookupButton->setEnabled(!view);
    if (m_calendarButton)
        m_calendarButton->setEnabled(!ro);
    for (const QPointer<QAbstractButton> &button : std::as_const(m_beside))
        if (button)
            button->setEnabled(!view);
}

// A field on a tab page behind another is brought to the front with its
// page (and the pages holding that one) first: the cursor cannot go into a
// page that is not shown, and a refusal must show the user where to mend.
void FormField::setFocus()
{
    if (!m_widget)
        return;
    for (QWidget *child = m_widget, *up = m_widget->parentWidget(); up; child = up, up = up->parentWidget()) {
        auto *stack = qobject_cast<QStackedWidget *>(up);
        if (auto *tabs = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr)
            tabs->setCurrentWidget(child);
    }
    if (m_kind == FieldKind::OptionGroup && !m_optionButtons.isEmpty())
        m_optionButtons.first()->setFocus(Qt::OtherFocusReason);
    else
        m_widget->setFocus(Qt::OtherFocusReason);
}

void FormField::setPrompt(const QString &prompt)
{
    m_prompt = prompt;
    if (auto *label = qobject_cast<QLabel *>(m_promptLabel.data()))
        label->setText(prompt);
}

void FormField::setVisible(bool visible)
{
    if (m_row)
        m_row->setVisible(visible);
    if (m_promptLabel)
        m_promptLabel->setVisible(visible);
}

bool FormField::isVisible() const
{
    return m_row && !m_row->isHidden();
}

void FormField::setEnabled(bool enabled)
{
    if (m_row)
        m_row->setEnabled(enabled);
}

QString FormField::displayText() const
{
    switch (m_kind) {
    case FieldKind::Entry:
    case FieldKind::Date: return static_cast<QLineEdit *>(m_widget.data())->text();
    case FieldKind::CheckBox: return static_cast<QCheckBox *>(m_widget.data())->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    case FieldKind::OptionGroup:
        for (QAbstractButton *b : m_optionButtons)
            if (b->isChecked())
                return b->text();
        return QString();
    case FieldKind::DropList: return static_cast<QComboBox *>(m_widget.data())->currentText();
    case FieldKind::Spin: return QString::number(static_cast<QSpinBox *>(m_widget.data())->value());
    case FieldKind::Memo: return static_cast<QPlainTextEdit *>(m_widget.data())->toPlainText();
    case FieldKind::Display: return static_cast<QLabel *>(m_widget.data())->text();
    case FieldKind::Control: return QString();
    }
    return QString();
}

void FormField::typeText(const QString &text)
{
    if (!m_widget || isReadOnly())
        return;
    switch (m_kind) {
    case FieldKind::Entry:
    case FieldKind::Date: {
        auto *edit = static_cast<QLineEdit *>(m_widget.data());
        edit->setText(text);
        edit->setModified(true);
        break;
    }
    case FieldKind::CheckBox: static_cast<QCheckBox *>(m_widget.data())->setChecked(text == QLatin1String("1")); break;
    case FieldKind::OptionGroup:
        for (QAbstractButton *b : m_optionButtons)
            if (b->text() == text)
                b->setChecked(true);
        break;
    case FieldKind::DropList: {
        auto *combo = static_cast<QComboBox *>(m_widget.data());
        combo->setCurrentIndex(combo->findText(text));
        break;
    }
    case FieldKind::Spin: static_cast<QSpinBox *>(m_widget.data())->setValue(text.toInt()); break;
    case FieldKind::Memo: static_cast<QPlainTextEdit *>(m_widget.data())->setPlainText(text); break;
    case FieldKind::Display:
    case FieldKind::Control: break;
    }
}

bool FormField::accept()
{
    return m_form->acceptField(*this, false);
}

void FormField::openCalendar()
{
    take();
    const std::optional<qint32> day = CalendarDialog::selectDate(qint32(m_edit.toLongLong()), m_widget ? m_widget->window() : nullptr);
    if (!day)
        return;
    setEditValue(*day);
    accept();
}

} // namespace ui
