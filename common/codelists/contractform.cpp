#include "contractform.h"

#include "platform/ui/messagebox.h"

#include <QtWidgets/QTextEdit>

namespace common::detail {

ui::RichTextControl *addContractEditor(ui::FormWindow &form)
{
    auto *editor = new ui::RichTextControl;
    editor->setObjectName(QStringLiteral("tekstUgovora"));
    editor->textEdit()->setContextMenuPolicy(Qt::NoContextMenu);
    form.addControl(editor);
    return editor;
}

void loadContractText(ui::FormWindow &form, ui::RichTextControl &editor, const QByteArray &stored,
                      const ContractTexts &texts)
{
    editor.clear();
    const bool shown = form.formRequest() == ui::RequestCode::Change
                       || (texts.shownInView && form.formRequest() == ui::RequestCode::View);
    if (shown && !stored.isEmpty())
        editor.setRtf(stored);
    // The form disables its own controls in view mode; the editor keeps
    // its alignment and emphasis tools there.
    if (form.isViewMode()) {
        editor.setEnabled(true);
        editor.setViewMode(true);
        // A view that shows the stored text shows it only.
        if (texts.shownInView || !texts.toolsInView)
            editor.textEdit()->setReadOnly(true);
        if (!texts.toolsInView) {
            // Nothing of the toolbar acts in a view: a view saves nothing.
            using Tool = ui::RichTextControl::Tool;
            for (Tool tool : {Tool::AlignLeft, Tool::AlignCenter, Tool::AlignRight, Tool::AlignJustify, Tool::Bullets,
                              Tool::Bold, Tool::Italic, Tool::Underline})
                editor.action(tool)->setEnabled(false);
        }
    }
}

QByteArray contractTextToStore(ui::FormWindow &form, const ui::RichTextControl &editor, const ContractTexts &texts)
{
    QByteArray text = editor.rtf();
    while (!text.isEmpty() && (text.back() == ' ' || text.back() == '\r' || text.back() == '\n'))
        text.chop(1);
    if (texts.warnWhenLong && text.size() >= kLongContractText)
        ui::MessageBox::show(QStringLiteral("Tekst je predugacak ima vise od 64000 karaktera!"), QString(),
                             ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, false, form.widget());
    return text;
}

} // namespace common::detail
