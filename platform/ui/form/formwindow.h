#pragma once
// The form window: one row of one table, viewed, added, changed or deleted at
// a list's request, on the list's session. A form procedure derives from it,
// states its table and fields in declare() and overrides only what is special:
//
//   class UpdateTrezor : public ui::FormWindow {
//   public:
//       using FormWindow::FormWindow;
//   protected:
//       void declare() override {
//           setTable<krave::Trezor>(u"Form Trezor"_s);
//           addTab(u"&1) General"_s);
//           entry(u"Šifra"_s, krave::Trezor::Field::SHTREZORA, u"@n03"_s).required();
//           entry(u"Naziv"_s, krave::Trezor::Field::NAZIV, u"@s30"_s);
//       }
//   };
//   static const ui::ProcedureRegistration reg{ui::FormWindow::procedure<UpdateTrezor>(u"UpdateTrezor"_s)};
//
// What every form shares: the caption by request ("View Record", "Record Will
// Be Added", "Record Will Be Changed", "Record Will Be Deleted"); a new record
// primed with the fields' defaults and primeRecord(); "&OK" takes every field
// in turn (picture, lookup, dictionary check, the field's own check), then
// validate(), then inserts or writes back through the table's relation
// manager and ends completed, while a refused write (duplicate key, a row
// changed by another workstation, a restrict relation) shows the platform's
// message and keeps the form open; "&Cancel" puts the record buffer back and
// ends cancelled; view mode makes every field read-only and every lookup
// button disabled, and OK only closes; Ctrl+H (and the toolbar's "Previous
// value") puts back a field's value from the last row this form saved in this
// session; requests the form does not serve are refused at its start
// ("Invalid Request"); a delete asks "Confirm Delete" without opening the
// window (or, with setDeleteShowsForm, shows the row read-only and deletes on
// OK); forms of owner-bound records ask the program's rights hook
// (formaccess.h).

#include "formfield.h"

#include "platform/data/tabledef.h"
#include "platform/ui/windowcontroller.h"

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
// windowcontroller.h's inline accessors need QWidget complete.
#include <QtWidgets/QWidget>

#include <memory>

class QPushButton;
class QTabWidget;

namespace data {
class TableAccess;
class TableRelations;
struct TableDef;
}

namespace ui {

// The picker of a table: the list a lookup into that table opens, with the
// select request, when a code is not found (or from the lookup button). One
// per table, registered once when the program starts; a table without one is
// still looked up, and an unknown code is refused without a picker.
void registerPicker(const data::TableDef &table, const QString &procedure);
QString pickerOf(const data::TableDef &table);

// A field of another table for a lookup or a value shown beside a field.
template<class Record>
FieldRef fieldOf(data::FieldRef<Record> field)
{
    return {&Record::def(), field.index};
}

class FormWindow : public WindowController
{
    Q_OBJECT
public:
    explicit FormWindow(const ProcedureCall &call);
    ~FormWindow() override;

    // The registration of a form procedure of class T under `name` (on the caller's session).
    template<class T>
    static ProcedureInfo procedure(const QString &name)
    {
        return {name, ProcedureKind::Form, SessionUse::CallersSession,
                [](const ProcedureCall &call) { return (new T(call))->execute(); }};
    }

    // ---- declaration, in declare() ----
    // The table the form updates and the window's own caption (shown until the
    // request's caption replaces it).
    void setTable(const data::TableDef &table, const QString &title = QString());
    template<class Record> void setTable(const QString &title = QString()) { setTable(Record::def(), title); }
    // The requests the form serves (default: insert, change, delete and view).
    void setServes(bool insert, bool change, bool remove);
    // Records of this table belong to an owner: the rights hook is asked.
    void setOwnerBound(bool ownerBound = true);
    // A delete shows the row read-only and deletes on OK instead of only asking.
    void setDeleteShowsForm(bool shows = true);
    // Cancel (the button, Esc, pressCancel) first asks "Changes will be lost!
    // Are you sure you want to cancel?" when a field holds what was typed
    // since the form opened; No keeps the form and what was typed.
    void setAskBeforeCancel(bool ask = true);
    // Ctrl+H puts back the last row this procedure saved in any session while
    // the program runs (default: the last one saved in this window's session).
    void setHistoryWhileProgramRuns(bool program = true);
    // Following fields go to a new tab; its index.
    int addTab(const QString &text);
    // Each kind of field takes its prompt and picture from the field's
    // declaration when the form leaves them empty, and an entry whose field the
    // dictionary looks up in another table gets that lookup (see lookupOf); the
    // form may set another with FormField::lookup.
    FormField &entry(const QString &prompt, int field, const QString &picture = QString());
    FormField &date(const QString &prompt, int field, const QString &picture = QStringLiteral("@d6b"));
    FormField &checkBox(const QString &text, int field);
    FormField &optionGroup(const QString &prompt, int field, const QList<FieldOption> &options);
    FormField &dropList(const QString &prompt, int field, const QList<FieldOption> &options);
    FormField &spin(const QString &prompt, int field, int minimum, int maximum);
    FormField &memo(const QString &prompt, int field);
    FormField &display(const QString &prompt, FieldRef ref, const QString &picture = QString());
    // A control of the form's own (a button, a note) in its place among the
    // fields; the window takes it over. Disabled in view mode.
    FormField &addControl(QWidget *control, const QString &prompt = QString());

    // The lookup the dictionary declares for a field of the form's table: the
    // other table's code field and key, and that table's picker; key -1 when
    // the field has none (or its key has several components).
    FieldLookup lookupOf(int field) const;
    // The fixed values the dictionary declares for a field, as options.
    QList<FieldOption> optionsOf(int field) const;

    // ---- the running form ----
    const data::TableDef *table() const { return m_table; }
    data::TableAccess &access() const;
    data::TableRelations &relations() const;
    // The session's record buffer of the form's table, or of another table.
    template<class Record> Record &record() const { return *static_cast<Record *>(buffer(Record::def())); }
    void *buffer(const data::TableDef &table) const;

    // The request the form works in: that of its call, or view when the rights
    // hook allowed only viewing.
    RequestCode formRequest() const { return m_request; }
    bool isViewMode() const;
    // OK's pass over every field is running (a field's handler may say more then).
    bool isAcceptingAll() const;
    const QList<FormField *> &fields() const { return m_fields; }
    FormField *field(int fieldIndex) const;
    FormField *fieldByPrompt(const QString &prompt) const;
    QTabWidget *tabs() const { return m_tabs; }
    // Shows or hides a tab (by the data, from onRefresh()).
    void setTabVisible(int index, bool visible);
    bool isTabVisible(int index) const;
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *helpButton() const { return m_help; }

    // Reads the looked-up rows again by their codes and shows the record:
    // every field shows its value in the record buffer (so a form that writes
    // fields of the record itself calls refresh() after), then onRefresh().
    // Every field is written into the record when it is left.
    void refresh();
    // Screen -> record buffer (every field's edit buffer).
    void takeScreen();
    // Puts back the value the field had in the last row this form saved (Ctrl+H).
    void restoreHistory(FormField *field);
    // OK as the button does it; true when the form ended.
    bool pressOk();
    void pressCancel();
    // False when the form holds changes and the user answered that they must
    // not be lost (only with setAskBeforeCancel).
    bool mayCancel() override;
    // Tells, over the form, what a save or deletion that a lost server
    // connection left unanswered was found to have stored: a form or a part
    // of it that writes the row in a transaction of its own calls it once
    // its write was settled (the relation manager's writes settle themselves).
    void tellSettledWrite();

protected:
    // States the table and the fields; called once before the window is built.
    virtual void declare() = 0;
    // Further defaults of a new record, after the fields' defaults.
    virtual void primeRecord() {}
    // The form's own checks after every field has been accepted on OK (the
    // record holds the screen); false keeps the form open.
    virtual bool validate() { return true; }
    // After a refresh, and once before the rights hook is asked: read what
    // else the form shows, show or hide tabs and controls by the data.
    virtual void onRefresh() {}
    // A code was not found and its picker was cancelled (the cursor goes back
    // into the field): empty what belonged to the code.
    virtual void onLookupCancelled(FormField &field) { Q_UNUSED(field); }
    // A row was chosen through the field's lookup button and its code copied
    // in (the form refreshed): what the form does with a code it accepted.
    virtual void onLookupPicked(FormField &field) { Q_UNUSED(field); }
    // The field's lookup button was pressed and its list closed without a
    // choice (the form refreshed): the code on the screen stays as it was.
    virtual void onLookupPickCancelled(FormField &field) { Q_UNUSED(field); }
    // The refusal of a code that the table its field looks up lacks, in the
    // form's own words (naming the code typed); empty: the dictionary's message.
    virtual QString unknownCodeText(const FormField &field) const
    {
        Q_UNUSED(field);
        return QString();
    }
    // OK pressed, with the screen taken into the record, before the fields
    // are checked (in view mode too, where nothing is saved afterwards).
    virtual void okPressed() {}
    // The record was deleted (after the question, or on OK of the form shown
    // for the delete): what follows a delete.
    virtual void rowDeleted() {}
    // After every check passed, just before the row is written (computed fields).
    virtual void beforeSave() {}
    // Writes the row (insert or change through the relation manager) and
    // shows what the data layer refused; true when it was written. A form
    // whose insert must take a number in the same transaction overrides it.
    virtual bool save();
    void showError(const QString &title, const QString &text);

    int startup() override;
    void afterOpen() override;
    void shutdown() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class FormField;
    FormField &add(FieldKind kind, const QString &prompt, FieldRef ref, const QString &picture);
    QWidget *buildWindow();
    bool serves(RequestCode request) const;
    void loadFields();
    void readLookups(bool tellUnread = false);
    bool acceptAll();
    bool acceptField(FormField &field, bool allPass);
    void refreshChanged(FormField &accepted, const QList<QVariant> &before);
    bool runLookup(FormField &field);
    QString refusalText(const FormField &field) const;
    void copyFromLookup(FormField &field);
    bool pickLookup(FormField &field);
    bool checkField(FormField &field);
    bool deleteRow();
    FormField *focusedField() const;
    void rememberSaved();
    QPair<quintptr, QString> historyKey() const;
    void release();

    struct Private;
    std::unique_ptr<Private> d;
    const data::TableDef *m_table = nullptr;
    RequestCode m_request;
    QList<FormField *> m_fields;
    QTabWidget *m_tabs = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_help = nullptr;
};

// A form of one record type. Its fields are named by their typed handles
// (`F::NAZIV`), so a field of another table does not compile; the prompt and
// picture come from the field's declaration unless given:
//
//   class UpdateTrezor : public ui::FormOf<krave::Trezor> {
//   public:
//       using FormOf::FormOf;
//   protected:
//       void declare() override {
//           setTable(u"Form Trezor"_s);
//           entry(F::SHTREZORA).required();
//           entry(u"Naziv okruga"_s, F::NAZIV);       // a prompt of its own
//           entry(F::MESTO, u"@s20"_s);                 // a picture of its own
//       }
//   };
template<class Record>
class FormOf : public FormWindow
{
public:
    using FormWindow::FormWindow;
    using F = typename Record::F;
    using Field = data::FieldRef<Record>;

    Record &record() const { return FormWindow::record<Record>(); }
    template<class Other> Other &record() const { return FormWindow::record<Other>(); }
    FormField *field(Field f) const { return FormWindow::field(f.index); }

protected:
    void setTable(const QString &title = QString()) { FormWindow::setTable(Record::def(), title); }

    FormField &entry(Field f, const QString &picture = QString()) { return FormWindow::entry(QString(), f.index, picture); }
    FormField &entry(const QString &prompt, Field f, const QString &picture = QString())
    {
        return FormWindow::entry(prompt, f.index, picture);
    }
    FormField &date(Field f, const QString &picture = QStringLiteral("@d6b")) { return FormWindow::date(QString(), f.index, picture); }
    FormField &date(const QString &prompt, Field f, const QString &picture = QStringLiteral("@d6b"))
    {
        return FormWindow::date(prompt, f.index, picture);
    }
    FormField &checkBox(Field f, const QString &text = QString()) { return FormWindow::checkBox(text, f.index); }
    // Options from the field's fixed values unless given.
    FormField &optionGroup(Field f, const QList<FieldOption> &options = {}, const QString &prompt = QString())
    {
        return FormWindow::optionGroup(prompt, f.index, options.isEmpty() ? optionsOf(f.index) : options);
    }
    FormField &dropList(Field f, const QList<FieldOption> &options = {}, const QString &prompt = QString())
    {
        return FormWindow::dropList(prompt, f.index, options.isEmpty() ? optionsOf(f.index) : options);
    }
    FormField &spin(Field f, int minimum, int maximum, const QString &prompt = QString())
    {
        return FormWindow::spin(prompt, f.index, minimum, maximum);
    }
    FormField &memo(Field f, const QString &prompt = QString()) { return FormWindow::memo(prompt, f.index); }
    using FormWindow::display;
    using FormWindow::addControl;
    FieldLookup lookupOf(Field f) const { return FormWindow::lookupOf(f.index); }
};

} // namespace ui
