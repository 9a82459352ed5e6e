#pragma once
// A code list in one declaration: its list window, its form and their
// registration come from one list of fields. Each field is a column of the
// list and an entry of the form, with the header, prompt and picture of its
// declaration in the dictionary unless given here:
//
//   ui::CodeList<krave::Trezor> c(u"BrowseTrezor"_s, u"OKRUZI"_s, u"UpdateTrezor"_s);
//   using F = krave::Trezor::F;
//   c.order(u"&1) Šifra"_s, krave::Trezor::Key::Po_ShTrezora);
//   c.fields({F::SHTREZORA, F::NAZIV});
//   c.field(F::ADRESA).formOnly();
//   c.field(F::MESTO);
//   c.add(registry);
//
// `add` registers the list (in a session of its own, or the caller's for a
// list that is only picked from), the form (on the caller's session) and the
// list as the picker of its table. What a code list does beyond this is
// stated on `list` (actions, filter, colours, header sorting), in `prepare`
// (run on the session before the list or the form opens), in `formExtras`
// (the form's own controls) or in a list or form class of its own
// (`listClass<T>()`, `formClass<T>()`, T deriving from ListWindow or CodeListForm).

#include "formwindow.h"

#include "platform/ui/list/listdeclaration.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVariant>

#include <functional>
#include <memory>

namespace data { class Session; }

namespace ui {

class ListWindow;
class ProcedureRegistry;

// One field of a code list: where it shows and how, when not as declared.
struct CodeListField
{
    int field = -1;
    int join = 0;                        // a list column of a joined table (list.join's index)
    const data::TableDef *joined = nullptr;
    bool inList = true;
    bool inForm = true;
    FieldKind kind = FieldKind::Entry;   // Entry, Date, CheckBox, OptionGroup, DropList, Memo
    QString header;                      // the column's title; empty: the field's header
    QString prompt;                      // the entry's prompt; empty: the field's prompt
    QString listPicture;                 // empty: the field's picture
    QString formPicture;                 // empty: the field's picture
    QString tab;                         // a new tab of the form starts at this field
    Qt::Alignment alignment;             // the list column's; 0: numbers and dates right, texts left
    QVariant defaultValue;               // the value of a new record
    // The form's own control (a button beside the field) added after it.
    std::function<void(FormWindow &form)> then;
    // The finer points of the form's field (its lookup, values shown beside it).
    std::function<void(FormField &field)> adjust;

    CodeListField &listOnly() { inForm = false; return *this; }
    CodeListField &formOnly() { inList = false; return *this; }
    CodeListField &as(FieldKind k) { kind = k; return *this; }
    CodeListField &titled(const QString &columnHeader) { header = columnHeader; return *this; }
    CodeListField &prompted(const QString &entryPrompt) { prompt = entryPrompt; return *this; }
    // One picture for both, or the list's and the form's.
    CodeListField &picture(const QString &both) { listPicture = formPicture = both; return *this; }
    CodeListField &picture(const QString &list, const QString &form)
    {
        listPicture = list;
        formPicture = form;
        return *this;
    }
    CodeListField &onTab(const QString &title) { tab = title; return *this; }
    CodeListField &aligned(Qt::Alignment a) { alignment = a; return *this; }
    CodeListField &defaults(const QVariant &value) { defaultValue = value; return *this; }
    CodeListField &followedBy(std::function<void(FormWindow &)> control) { then = std::move(control); return *this; }
    CodeListField &with(std::function<void(FormField &)> finer) { adjust = std::move(finer); return *this; }
};

// What a code list declares, for any table (CodeList<Record> fills it with typed fields).
struct CodeListSpec
{
    const data::TableDef *table = nullptr;
    QString listName;
    QString formName;                    // empty: the list only picks (no insert, change or delete)
    QString formTitle;                   // empty: "Form <table>"
    SessionUse listSession = SessionUse::OwnSession;
    bool picker = true;                  // the list is the picker of its table
    ListDeclaration list;                // title, table and form set; orders, actions ... the caller's
    QList<CodeListField> items;          // the fields, in their order
    std::function<void(data::Session &session)> prepare;
    std::function<void(FormWindow &form)> formExtras;
    std::function<ResponseCode(const ProcedureCall &call, ListDeclaration declaration)> runList;
    std::function<FormWindow *(const ProcedureCall &call, std::shared_ptr<const CodeListSpec> spec)> makeForm;

    // The list's declaration: `list` with a column per field shown in the list.
    ListDeclaration listDeclaration() const;
    // Registers the list, the form and the picker.
    void add(ProcedureRegistry &registry) const;
};

// The form of a code list: an entry (or the field's kind) per field of the
// declaration, in its order. A code list with a form of its own derives from
// it and calls CodeListForm::declare() in its declare().
class CodeListForm : public FormWindow
{
    Q_OBJECT
public:
    CodeListForm(const ProcedureCall &call, std::shared_ptr<const CodeListSpec> spec);
    const CodeListSpec &spec() const { return *m_spec; }

protected:
    void declare() override;

private:
    std::shared_ptr<const CodeListSpec> m_spec;
};

template<class Record>
class CodeList : public CodeListSpec
{
public:
    using F = typename Record::F;
    using Field = data::FieldRef<Record>;

    CodeList(const QString &listName, const QString &title, const QString &formName = QString())
    {
        table = &Record::def();
        this->listName = listName;
        this->formName = formName;
        list.title = title;
    }

    // A field of both the list and the form, in declaration order.
    CodeListField &field(Field f)
    {
        CodeListField c;
        c.field = f.index;
        items.append(c);
        return items.last();
    }
    CodeList &fields(std::initializer_list<Field> list)
    {
        for (Field f : list)
            field(f);
        return *this;
    }
    CodeList &listFields(std::initializer_list<Field> list)
    {
        for (Field f : list)
            field(f).listOnly();
        return *this;
    }
    CodeList &formFields(std::initializer_list<Field> list)
    {
        for (Field f : list)
            field(f).formOnly();
        return *this;
    }
    // A column of a table joined to the list (`join` is what list.join returned).
    template<class Other>
    CodeListField &joined(int join, data::FieldRef<Other> f)
    {
        CodeListField &c = field(Field(f.index)).listOnly();
        c.join = join;
        c.joined = &Other::def();
        return c;
    }
    ListSortOrder &order(const QString &tab, int key, LocatorKind locator = LocatorKind::Incremental)
    {
        return list.order(tab, key, locator);
    }
    ListAction &action(const QString &text, std::function<void(ListWindow &, const data::FilterExpression &)> run)
    {
        return list.action(text, std::move(run));
    }
    // A list class of its own: constructed with the declaration, which its
    // declare() completes.
    template<class T>
    CodeList &listClass()
    {
        runList = [](const ProcedureCall &call, ListDeclaration d) { return (new T(call, std::move(d)))->execute(); };
        return *this;
    }
    template<class T>
    CodeList &formClass()
    {
        makeForm = [](const ProcedureCall &call, std::shared_ptr<const CodeListSpec> spec) -> FormWindow * {
            return new T(call, std::move(spec));
        };
        return *this;
    }
};

} // namespace ui
