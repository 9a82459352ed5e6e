#pragma once
// The form of the letter templates (`PISMA`, UpdatePisma): the template's name
// and its text in the rich-text editor (no right-click menu). The text is
// loaded for every request but insert and stored as the editor's RTF; a text
// longer than the table's column holds is refused at save with a message, so
// nothing is stored cut. In view mode the editor keeps its own view mode.
//
//   letters.formClass<common::LetterTemplateForm<PISMA>>();

#include "platform/ui/form/codelist.h"
#include "platform/ui/richtext/richtextcontrol.h"

namespace common {

// The longest template text `PISMA.TEKST` holds (its size less one).
inline constexpr int kLongestLetterTemplate = 7999;

namespace detail {

ui::RichTextControl *addLetterEditor(ui::FormWindow &form);
void loadLetterText(ui::FormWindow &form, ui::RichTextControl &editor, const QString &stored);
// Whether the editor's text fits; when not, says so and puts the focus in the editor.
bool letterTextFits(ui::FormWindow &form, ui::RichTextControl &editor);

} // namespace detail

template<class Pisma>
class LetterTemplateForm : public ui::CodeListForm
{
public:
    using CodeListForm::CodeListForm;
    ui::RichTextControl *editor() const { return m_editor; }

protected:
    void declare() override
    {
        CodeListForm::declare();
        m_editor = detail::addLetterEditor(*this);
    }

    int startup() override
    {
        const int level = CodeListForm::startup();
        if (level != 0)
            return level;
        detail::loadLetterText(*this, *m_editor, record<Pisma>().TEKST);
        return 0;
    }

    bool validate() override { return detail::letterTextFits(*this, *m_editor); }

    void beforeSave() override { record<Pisma>().TEKST = QString::fromLatin1(m_editor->rtf()); }

private:
    ui::RichTextControl *m_editor = nullptr;
};

} // namespace common
