/*
 * Turns one list of field declarations into a list window, a form and the procedures that open
 * them. Registration copies the whole spec into a shared constant object held by the registered
 * callbacks, so the spec must be complete by then. Each call builds its list declaration or form
 * afresh from that copy, walking the fields in their declared order.
 */
#include "codelist.h"

#include "recordvalue.h"

#include "platform/data/tabledef.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"

#include <algorithm>

namespace ui {

namespace {

QString fromDeclaration(const char *text)
{
    return text ? QString::fromUtf8(text) : QString();
}

// A text field of the table's primary key: a code the user types. (A number
// key may be 0, a code of its own in some lists.)
bool isCodeField(const data::TableDef &table, int field)
{
    if (!Internal::isTextField(table, field))
        return false;
    const int primary = table.primaryKey();
    // Without a primary key there is no valid index into the table's keys.
    if (primary < 0)
        return false;
    const data::KeyDef &key = table.keys[primary];
    for (int i = 0; i < key.componentCount; ++i) {
        // Only the last component of an auto-numbered key is exempt: with components (A, B), A
        // still counts as a code and B does not.
        const bool numbered = key.has(data::KeyAutoNumber) && i == key.componentCount - 1;
        if (key.components[i].field == field && !numbered)
            return true;
    }
    return false;
}

} // namespace

ListDeclaration CodeListSpec::listDeclaration() const
{
    // Columns go onto a copy, so repeated calls don't pile them up in the spec.
    ListDeclaration d = list;
    d.primary = table;
    d.form = formName;
    for (const CodeListField &f : items) {
        if (!f.inList)
            continue;
        // A joined column's index counts in the joined table's fields, so its definition must come
        // from there.
        const data::FieldDef &def = (f.joined ? f.joined : table)->fields[f.field];
        QString header = f.header;
        if (header.isEmpty())
            header = def.header ? fromDeclaration(def.header) : QString::fromUtf8(def.name);
        d.column(header, f.field, f.listPicture.isEmpty() ? fromDeclaration(def.picture) : f.listPicture, f.join)
            .alignment = f.alignment;
    }
    return d;
}

void CodeListSpec::add(ProcedureRegistry &registry) const
{
    // The callbacks share this copy and don't depend on the caller's object staying alive; later
    // changes to that object don't reach them.
    auto spec = std::make_shared<const CodeListSpec>(*this);
    registry.add(listName, ProcedureKind::ListWindow, listSession, [spec](const ProcedureCall &call) {
        if (spec->prepare && call.session)
            spec->prepare(*call.session);
        ListDeclaration d = spec->listDeclaration();
        return spec->runList ? spec->runList(call, std::move(d)) : ListWindow::run(call, std::move(d));
    });
    if (!formName.isEmpty()) {
        registry.add(formName, ProcedureKind::Form, SessionUse::CallersSession, [spec](const ProcedureCall &call) {
            if (spec->prepare && call.session)
                spec->prepare(*call.session);
            FormWindow *form = spec->makeForm ? spec->makeForm(call, spec) : new CodeListForm(call, spec);
            return form->execute();
        });
    }
    if (picker)
        registerPicker(*table, listName);
}

CodeListForm::CodeListForm(const ProcedureCall &call, std::shared_ptr<const CodeListSpec> spec)
    : FormWindow(call)
    , m_spec(std::move(spec))
{
}

void CodeListForm::declare()
{
    setTable(*m_spec->table, m_spec->formTitle);
    // A code list's fields before its first named tab are that tab's own
    // "&1) General", not a heading above the tabs.
    for (const CodeListField &f : m_spec->items) {
        if (!f.inForm)
            continue;
        // Only the first form field decides, as the loop then breaks. With A untabbed and B
        // starting a tab, General opens before A; if A has a tab itself, or no form field has one,
        // nothing is added.
        if (f.tab.isEmpty() && std::any_of(m_spec->items.begin(), m_spec->items.end(),
                                           [](const CodeListField &g) { return g.inForm && !g.tab.isEmpty(); }))
            addTab(QStringLiteral("&1) General"));
        break;
    }
    for (const CodeListField &f : m_spec->items) {
        if (!f.inForm)
            continue;
        if (!f.tab.isEmpty())
            addTab(f.tab);
        FormField *field = nullptr;
        switch (f.kind) {
        case FieldKind::Date: field = &date(f.prompt, f.field, f.formPicture.isEmpty() ? QStringLiteral("@d6b") : f.formPicture); break;
        case FieldKind::CheckBox: field = &checkBox(f.prompt, f.field); break;
        case FieldKind::OptionGroup: field = &optionGroup(f.prompt, f.field, optionsOf(f.field)); break;
        case FieldKind::DropList: field = &dropList(f.prompt, f.field, optionsOf(f.field)); break;
        case FieldKind::Memo: field = &memo(f.prompt, f.field); break;
        // Kinds without a case here, such as Spin, also become plain entries.
        default: field = &entry(f.prompt, f.field, f.formPicture); break;
        }
        // A row of a code list is known by its code: a blank text code is never stored.
        if (isCodeField(*m_spec->table, f.field))
            field->required();
        if (f.defaultValue.isValid())
            field->defaultValue(f.defaultValue);
        // Runs after the required mark and default are set, so it can override both.
        if (f.adjust)
            f.adjust(*field);
        if (f.then)
            f.then(*this);
    }
    if (m_spec->formExtras)
        m_spec->formExtras(*this);
}

} // namespace ui
