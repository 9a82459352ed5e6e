#pragma once
// The form of the contract types (`Ugovori`, UpdateUgovori): the code list's
// entries and, below them, the contract text in the rich-text editor. The text
// belongs to the form: each open form holds it in its own editor, loaded only
// when a row is changed (insert, view and delete start empty) and stored as
// the editor's RTF without trailing blanks and line ends, whole at any length
// (from kLongContractText bytes on after a warning). In view mode the editor
// keeps its own view mode (alignment and emphasis stay usable); its
// right-click menu is off. A program whose contract print takes the text
// whole gives ContractTexts{.warnWhenLong = false}; one whose view request
// shows the stored text, read-only, gives .shownInView = true; one whose view
// offers no tool of the editor at all gives .toolsInView = false.
//
//   contracts.formClass<common::ContractForm<Ugovori>>();

#include "platform/ui/form/codelist.h"
#include "platform/ui/richtext/richtextcontrol.h"

#include <QtCore/QByteArray>

namespace common {

// A contract text this long or longer is stored after a warning.
inline constexpr int kLongContractText = 63999;

// Where programs' contract forms differ.
struct ContractTexts
{
    bool warnWhenLong = true;    // the warning from kLongContractText bytes on
    bool shownInView = false;    // the view request shows the stored text, read-only
    bool toolsInView = true;     // the view keeps the alignment and emphasis tools usable
};

namespace detail {

// The editor of a contract form, made and added to the form.
ui::RichTextControl *addContractEditor(ui::FormWindow &form);
// Empties the editor and, for a change (and a view when `texts` says so),
// shows `stored`; in view mode it is enabled again in its own view mode.
void loadContractText(ui::FormWindow &form, ui::RichTextControl &editor, const QByteArray &stored,
                      const ContractTexts &texts = {});
// The editor's text as stored (trailing blanks and line ends cut), after the
// warning for a long one when `texts` asks for it.
QByteArray contractTextToStore(ui::FormWindow &form, const ui::RichTextControl &editor, const ContractTexts &texts = {});

} // namespace detail

template<class Ugovori, ContractTexts texts = ContractTexts{}>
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
        detail::loadContractText(*this, *m_editor, record<Ugovori>().TEKSTUGOVORA, texts);
        return 0;
    }

    void beforeSave() override { record<Ugovori>().TEKSTUGOVORA = detail::contractTextToStore(*this, *m_editor, texts); }

private:
    ui::RichTextControl *m_editor = nullptr;
};

} // namespace common
