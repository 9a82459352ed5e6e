/*
 * Shows a message box with two buttons and answers true when it returns 1, the number of "Da".
 */
#include "platform/ui/reportui/pdfbatchquestion.h"

#include "platform/ui/messagebox.h"

namespace reportui {

bool askStopPdfRun(QWidget *parent)
{
    return ui::MessageBox::show(QStringLiteral("Zaustavi kreiranje PDFa?"), QStringLiteral("PREKINI ISPIS"),
                                ui::MessageIcon::Question, QStringLiteral("Da|Ne"), 1, false, parent)
           == 1;
}

} // namespace reportui
