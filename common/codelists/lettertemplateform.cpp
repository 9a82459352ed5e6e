/*
 * Backs the letter template form's steps without keeping state: declare() adds the editor,
 * startup() fills it from the record, and validate() measures its text.
 */
#include "lettertemplateform.h"

#include "platform/ui/messagebox.h"

#include <QtWidgets/QTextEdit>

namespace common::detail {

ui::RichTextControl *addLetterEditor(ui::FormWindow &form)
{
    auto *editor = new ui::RichTextControl;
    editor->setObjectName(QStringLiteral("tekstPisma"));
    editor->textEdit()->setContextMenuPolicy(Qt::NoContextMenu);
    form.addControl(editor);
    return editor;
}

void loadLetterText(ui::FormWindow &form, ui::RichTextControl &editor, const QString &stored)
{
    editor.clear();
    // An empty stored text leaves the editor cleared; otherwise toLatin1() turns the text back
    // into the bytes that beforeSave() read with fromLatin1().
    if (form.formRequest() != ui::RequestCode::Insert && !stored.isEmpty())
        editor.setRtf(stored.toLatin1());
    if (form.isViewMode()) {
        editor.setEnabled(true);
        editor.setViewMode(true);
    }
}

bool letterTextFits(ui::FormWindow &form, ui::RichTextControl &editor)
{
    // The size counts RTF bytes, markup included, so formatting uses up room too: 7999 bytes pass,
    // 8000 are refused.
    if (editor.rtf().size() <= kLongestLetterTemplate)
        return true;
    ui::MessageBox::show(QStringLiteral("Tekst pisma je predugačak (najviše %1 znakova)! Skratite tekst.").arg(kLongestLetterTemplate),
                         QString(), ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, false, form.widget());
    editor.setFocus();
    return false;
}

} // namespace common::detail
