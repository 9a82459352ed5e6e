#pragma once
// The form of the contract types (`Ugovori`, UpdateUgovori): the code list's
// entries and, below them, the contract text in the rich-text editor. The text
// belongs to the form: each open form holds it in its own editor, loaded only
// when a row is changed (insert, view and delete start empty) and stored as
// the editor's RTF without trailing blanks and line ends, whole at any length
// (from kLongContractText bytes on after a warning). In view mode the editor
// keeps its own view mode (alignment and emphasis stay usable); its
// right-click menu is off.
//
//   contracts.formClass<common::ContractForm<Ugovori>>();

#include "platform/ui/form/codelist.h"
#include "platform/ui/richtext/richtextcontrol.h"

#include <QtCore/QByteArray>

namespace common {

// A contract text this long or longer is stored after a warning.
inline constexpr int kLongContractText = 63999;

namespace detail {

// The editor of a contract form, made and added to the form.
ui::RichTextControl *addContractEditor(ui::FormWindow &form);
// Empties the editor and, for a change, shows `stored`; in view mode it is
// enabled again in its own view mode.
void loadContractText(ui::FormWindow &form, ui::RichTextControl &editor, const QByteArray &stored);
// The editor's text as stored (trailing blanks and line ends cut), after the
// warning for a long one.
QByteArray contractTextToStore(ui::FormWindow &form, const ui::RichTextControl &editor);

} // namespace detail

template<class Ugovori>
class ContractForm : public ui::CodeListForm
{
public:
    using CodeListForm::CodeListForm;
    ui::RichTextControl *editor() const { return m_editor; }

protected:
    void declare() override
    {
        CodeListForm::declare();
        m_editor = detail::addContractEditor(*this);
    }

    int startup() override
    {
        const int level = CodeListForm::startup();
        if (level != 0)
            return level;
        detail::loadContractText(*this, *m_editor, record<Ugovori>().TEKSTUGOVORA);
        return 0;
    }

    void beforeSave() override { record<Ugovori>().TEKSTUGOVORA = detail::contractTextToStore(*this, *m_editor); }

private:
    ui::RichTextControl *m_editor = nullptr;
};

} // namespace common
