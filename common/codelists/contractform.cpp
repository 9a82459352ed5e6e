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

void loadContractText(ui::FormWindow &form, ui::RichTextControl &editor, const QByteArray &stored)
{
    editor.clear();
    if (form.formRequest() == ui::RequestCode::Change && !stored.isEmpty())
        editor.setRtf(stored);
    // The form disables its own controls in view mode; the editor keeps
    // its alignment and emphasis tools there.
    if (form.isViewMode()) {
        editor.setEnabled(true);
        editor.setViewMode(true);
    }
}

QByteArray contractTextToStore(ui::FormWindow &form, const ui::RichTextControl &editor)
{
    QByteArray text = editor.rtf();
    while (!text.isEmpty() && (text.back() == ' ' || text.back() == '\r' || text.back() == '\n'))
        text.chop(1);
    if (text.size() >= kLongContractText)
        ui::MessageBox::show(QStringLiteral("Tekst je predugacak ima vise od 64000 karaktera!"), QString(),
                             ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, false, form.widget());
    return text;
}

} // namespace common::detail
