#pragma once
// One field of a form window, bound to a field of the form's record buffer.
// It keeps three things apart: the stored value (the row's value when the form
// read it or last saved it), the edit buffer (what the user has entered so
// far, held as the field would store it) and the widget that shows the edit
// buffer through the field's picture. OK, Cancel, view mode, Ctrl+H and
// "changed?" are therefore written once, here and in FormWindow.
//
// A field is declared through FormWindow (entry, date, checkBox, ...), which
// returns it for the finer points:
//
//   entry(u"Okrug"_s, MESTA::Field::SHTREZORA, u"@n03"_s)
//       .lookup(fieldOf<TREZOR>(TREZOR::Field::SHTREZORA), TREZOR::Key::Po_ShTrezora, u"BrowseTrezor"_s)
//       .show(fieldOf<TREZOR>(TREZOR::Field::NAZIV));

#include "platform/core/picture.h"
#include "platform/core/typedvalue.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QVariant>

#include <functional>
#include <optional>

class QAbstractButton;
class QLabel;
class QToolButton;
class QWidget;

namespace data { struct TableDef; }

namespace ui {

class FormWindow;

enum class FieldKind {
    Entry,        // one-line entry through a picture
    Date,         // a date entry with the calendar button beside it
    CheckBox,     // stores its checked or unchecked value
    OptionGroup,  // radio buttons; stores the chosen option's value (or its text)
    DropList,     // a closed drop-down list of options
    Spin,         // a whole number with arrows
    Memo,         // multi-line text
    Display,      // shown only: a field of this or of another table
    Control,      // a control the form builds itself (a button); disabled in view mode
};

// A field of some table of the session's dictionary.
struct FieldRef
{
    const data::TableDef *table = nullptr;
    int field = -1;
    bool isValid() const { return table && field >= 0; }
};

template<class Record>
FieldRef fieldOf(int field)
{
    return {&Record::def(), field};
}

// One choice of an option group or a drop list: its text and the value it
// stores (the text itself when no value is given).
struct FieldOption
{
    QString text;
    QVariant value;
};

// A code field whose value must exist in another table.
struct FieldLookup
{
    FieldRef code;        // the other table's field that holds the code
    int key = -1;         // the other table's unique key, read with the code
    QString picker = {};  // the other table's list, opened with select
    // Further fields copied from the chosen row into the form's record: other -> this.
    QList<QPair<int, int>> alsoCopy = {};
    // A blank code (0) is looked up too, and opens the picker when no row has it.
    bool blankIsLookedUp = false;
};

// The lookup of a code in `Table`: its field `code` read by the unique key
// `key`; a typed code the table lacks opens the list `picker`.
template<class Table>
FieldLookup codeLookup(int code, int key, const QString &picker)
{
    FieldLookup l;
    l.code = fieldOf<Table>(code);
    l.key = key;
    l.picker = picker;
    return l;
}

// Where a field stands in the row of another (FormField::inRowOf): right
// after the host's entry and its buttons, before the values shown beside it
// (in the order the guests are declared), or at the start of the row.
enum class RowPlace { AfterEntry, First };
// Whether a field in another's row takes its prompt along (just before it) or stands without.
enum class RowPrompt { Without, With };

// A button of the sign the form's own buttons beside a field carry: "..."
// with what it opens told on hover, out of the Tab order (Tab and Enter go
// from field to field; the button is the mouse's way).
QToolButton *besideButton(const QString &objectName, const QString &toolTip);

class FormField : public QObject
{
    Q_OBJECT
public:
    FormField(FormWindow *form, FieldKind kind, const QString &prompt, FieldRef ref, const QString &picture);
    ~FormField() override;

    FieldKind kind() const { return m_kind; }
    QString prompt() const { return m_prompt; }
    // Another prompt for the field, on its label and in the messages that name
    // it (a prompt that follows the data, as a score named by the breed).
    void setPrompt(const QString &prompt);
    // The prompt as a message names the field: without its accelerator mark and colon;
    // a field without a prompt takes the dictionary's prompt, column title or name.
    QString name() const;
    // The name a message gives the field where its prompt alone would not
    // tell it from its neighbours (several shares all prompted "%:").
    FormField &namedInMessages(const QString &name);
    // The field of the form's record (or, for a display, of any table).
    FieldRef ref() const { return m_ref; }
    int fieldIndex() const { return m_ref.field; }
    const core::Picture &picture() const { return m_picture; }
    // The control the user edits (the entry, the check box, the option group ...).
    QWidget *widget() const;
    // The row of controls: the widget, its buttons and the values shown beside it.
    QWidget *row() const;
    // The lookup's "..." (hidden when the lookup names no list to pick from,
    // or the field is declared noLookupButton()).
    QAbstractButton *lookupButton() const;
    QAbstractButton *calendarButton() const;
    QList<QAbstractButton *> besideButtons() const;
    QList<QLabel *> shownBeside() const;

    // ---- declaration (chainable) ----
    // A required field: red highlight frame; a blank value stops OK.
    FormField &required(bool on = true);
    // The value of a new record (applied after the table's own defaults).
    FormField &defaultValue(const QVariant &value);
    // A code looked up in another table (see FieldLookup).
    FormField &lookup(FieldRef code, int key, const QString &picker);
    FormField &lookup(const FieldLookup &lookup);
    // No "..." beside the field: its code is still looked up when it is
    // accepted, and a code not found still opens the lookup's list.
    FormField &noLookupButton(bool on = true);
    // A value of another table (or of this one) shown beside the field; read again on refresh.
    FormField &show(FieldRef ref, const QString &picture = QString());
    // A button of the form's own beside the field, the mouse's way to what
    // fills it (a central list, a registry): right after the entry and its
    // lookup and calendar buttons, before the values shown beside it. It
    // belongs to the field's row, so it stands by the entry wherever the
    // window lays the row out and however wide the window grows; disabled in
    // view mode; a button with only the "..." sign is as narrow as the sign.
    // The window takes it over.
    FormField &beside(QAbstractButton *button);
    // Options of an option group or a drop list.
    FormField &options(const QList<FieldOption> &options);
    // The values a check box stores (default 1 and 0).
    FormField &checkValues(const QVariant &checked, const QVariant &unchecked);
    // The range of a spin field.
    FormField &range(int minimum, int maximum);
    // Not changed by Ctrl+H (fields the form computes).
    FormField &noHistory(bool on = true);
    // A text field of digits (a personal number): any other character is refused.
    FormField &digitsOnly(bool on = true);
    // Read-only whatever the request (a computed field).
    FormField &readOnly(bool on = true);
    // Called when the field is accepted, after its lookup and check; false puts
    // the cursor back into the field and stops OK.
    FormField &onAccepted(std::function<bool(FormField &)> handler);

    // ---- where the field stands (chainable; the window counts its columns
    // by the rows that remain, so a field that shares a row takes none) ----
    // In the row of `host`, at `place`, with or without its prompt; the
    // host's row carries it wherever the window lays that row out. The host
    // may stand in a third field's row itself.
    FormField &inRowOf(FormField &host, RowPrompt prompt = RowPrompt::Without,
                       RowPlace place = RowPlace::AfterEntry);
    // In its place among the fields, without a prompt.
    FormField &noPrompt(bool on = true);
    // Above the tabs and the heading, without a prompt, at the left or the right.
    FormField &aboveSheet(Qt::Alignment side = Qt::AlignLeft);
    // A check box or an option group that view mode leaves clickable: what
    // is clicked shows (and the form may act on it), nothing of it is
    // accepted or stored, and the row shows the stored value again when it
    // is read again. A control (a list of rows read only, its locator) so
    // marked stays usable in view mode, to be read through.
    FormField &clickableInView(bool on = true);
    // The field whose row this one stands in; null for a row of its own.
    FormField *rowHost() const { return m_host; }

    bool isRequired() const { return m_required; }
    bool hasLookup() const { return m_lookup.key >= 0; }
    const FieldLookup &lookupSpec() const { return m_lookup; }
    QVariant defaultValueOf() const { return m_default; }
    bool keepsHistory() const { return !m_noHistory && m_kind != FieldKind::Display && m_kind != FieldKind::Control; }

    // ---- values ----
    QVariant storedValue() const { return m_stored; }
    QVariant editValue() const { return m_edit; }
    // The edit buffer differs from the stored value.
    bool isChanged() const;
    // Sets the edit buffer (normalised as the field stores it) and shows it.
    void setEditValue(const QVariant &value);
    // Record -> stored value and edit buffer -> widget.
    void load();
    // Record -> edit buffer -> widget; the stored value stays.
    void reload();
    // Widget -> edit buffer. False when the text cannot be read through the picture.
    // The widget's value into the edit buffer; false when it is not a value
    // of the field (a refused picture, or past the field's range, which is
    // told unless `quiet`).
    bool take(bool quiet = false);
    // Edit buffer -> record buffer.
    void commit();
    // The value now saved becomes the stored value.
    void markStored() { m_stored = m_edit; }
    // Shows the edit buffer in the widget and refreshes the values shown beside it.
    void showValue();
    void refreshShown();
    // Read-only and lookup button disabled (view mode), or back.
    void setViewMode(bool view);
    bool isReadOnly() const { return m_readOnly || m_viewMode; }
    void setFocus();
    // Shows or hides the field with its prompt (controls that depend on the data).
    void setVisible(bool visible);
    bool isVisible() const;
    // Enables or disables the field and its buttons (on top of view mode).
    void setEnabled(bool enabled);

    // The text the widget shows now (tests and messages).
    QString displayText() const;
    // Sets the widget as the user would (text for entries, the option text or
    // "1"/"0" for check boxes), without accepting it.
    void typeText(const QString &text);
    // Accepts the field as leaving it does: picture, lookup, dictionary check.
    bool accept();

private:
    QString unreadableText() const;
    std::optional<core::NumberRange> wholeNumberRange() const;
    // The field holds a year (its dictionary says so) and is shown as a number.
    bool holdsYear() const;
    QString refusedText() const;
    bool tooWideToShow(const QVariant &value) const;
    bool typedRefused() const;

    friend class FormWindow;
    // The field's value in its record buffer (invalid for a field without one).
    QVariant recordValue() const;
    // reload() when the record's value is no longer `before`: a value put into
    // the field and not yet accepted stays while the record keeps its own.
    void reloadIfChanged(const QVariant &before);
    void build();
    void buildOptionWidget();
    QVariant widgetValue(bool *ok) const;
    bool showsEditBuffer() const;
    QString format(FieldRef ref, const core::Picture &picture, const QVariant &value) const;
    void openCalendar();

    FormWindow *m_form;
    FieldKind m_kind;
    QString m_prompt;
    QString m_messageName;
    FieldRef m_ref;
    core::Picture m_picture;
    bool m_required = false;
    bool m_noHistory = false;
    bool m_readOnly = false;
    bool m_digitsOnly = false;
    bool m_noLookupButton = false;
    bool m_typedSinceChecked = false;   // typed into since the line edit last finished its editing
    bool m_checkedOnLeave = false;      // this leaving was checked already (the form's focus-out check)
    bool m_leavingWindow = false;       // the focus is going to another window, not to another field
    bool m_leavingByKey = false;        // left with Tab or Enter for the next field
    bool m_uncheckedOnLeave = false;    // taken unchecked as its window lost the focus: its next leaving checks it
    bool m_viewMode = false;
    QVariant m_default;
    FieldLookup m_lookup;
    QList<FieldOption> m_options;
    QVariant m_checked = 1;
    QVariant m_unchecked = 0;
    int m_min = 0;
    int m_max = 99999;
    std::function<bool(FormField &)> m_onAccepted;
    FormField *m_host = nullptr;
    RowPrompt m_hostPrompt = RowPrompt::Without;
    RowPlace m_place = RowPlace::AfterEntry;
    bool m_noPrompt = false;
    Qt::Alignment m_aboveSheet;
    bool m_clickableInView = false;
    struct Shown
    {
        FieldRef ref;
        core::Picture picture;
        QPointer<QLabel> label;
    };
    QList<Shown> m_shown;

    QVariant m_stored;
    QVariant m_edit;
    QPointer<QWidget> m_widget;
    QPointer<QWidget> m_row;
    QPointer<QWidget> m_promptLabel;
    QPointer<QAbstractButton> m_lookupButton;
    QPointer<QAbstractButton> m_calendarButton;
    QList<QAbstractButton *> m_optionButtons;
    QList<QPointer<QAbstractButton>> m_beside;
};

} // namespace ui
