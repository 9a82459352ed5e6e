/*
 * Collects the search text and options and hands the work to the RichTextControl it was opened
 * for. One class serves both the find and the find-and-replace form: the replace widgets are built
 * in either case and hidden for a plain search. Replacing one match leans on the editor's
 * selection, which findNext() sets and replaceOne() checks before it writes.
 */
#include "findreplacedialog.h"

#include "richtextcontrol.h"

#include "platform/ui/messagebox.h"

#include <QtGui/QTextCursor>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QVBoxLayout>

namespace ui::Internal {

FindReplaceDialog::FindReplaceDialog(RichTextControl *editor, bool replace)
    : QDialog(editor)
    , m_editor(editor)
    , m_find(new QLineEdit(this))
    , m_replace(new QLineEdit(this))
    , m_wholeWord(new QCheckBox(QStringLiteral("Samo &cele reči"), this))
    , m_matchCase(new QCheckBox(QStringLiteral("Razlikuj &velika i mala slova"), this))
    , m_findNext(new QPushButton(QStringLiteral("&Traži dalje"), this))
    , m_replaceOne(new QPushButton(QStringLiteral("&Zameni"), this))
    , m_replaceAll(new QPushButton(QStringLiteral("Zameni &sve"), this))
{
    setWindowTitle(replace ? QStringLiteral("Traži i zameni") : QStringLiteral("Traži"));
    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("T&raži:"), this), 0, 0);
    grid->addWidget(m_find, 0, 1);
    auto *replaceLabel = new QLabel(QStringLiteral("Zameni &sa:"), this);
    grid->addWidget(replaceLabel, 1, 0);
    grid->addWidget(m_replace, 1, 1);
    grid->addWidget(m_wholeWord, 2, 0, 1, 2);
    grid->addWidget(m_matchCase, 3, 0, 1, 2);

    auto *buttons = new QVBoxLayout;
    auto *cancel = new QPushButton(QStringLiteral("Otkaži"), this);
    buttons->addWidget(m_findNext);
    buttons->addWidget(m_replaceOne);
    buttons->addWidget(m_replaceAll);
    buttons->addWidget(cancel);
    buttons->addStretch();

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    // Hidden rather than left out, so the member pointers and the connections below are valid in
    // both forms.
    replaceLabel->setVisible(replace);
    m_replace->setVisible(replace);
    m_replaceOne->setVisible(replace);
    m_replaceAll->setVisible(replace);
    m_findNext->setDefault(true);

    // The selected text becomes the first search text. Qt marks a paragraph break in it with
    // U+2029, and a selection across paragraphs is not taken over.
    const QString selected = editor->textEdit()->textCursor().selectedText();
    if (!selected.isEmpty() && !selected.contains(QChar::ParagraphSeparator))
        m_find->setText(selected);

    connect(m_findNext, &QPushButton::clicked, this, &FindReplaceDialog::findNext);
    connect(m_replaceOne, &QPushButton::clicked, this, &FindReplaceDialog::replaceOne);
    connect(m_replaceAll, &QPushButton::clicked, this, &FindReplaceDialog::replaceAll);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FindReplaceDialog::findNext()
{
    if (m_find->text().isEmpty())
        return;
    // The editor's search wraps round to the start of the document, so this message does not
    // merely mean that the end was reached.
    if (!m_editor->findNext(m_find->text(), m_wholeWord->isChecked(), m_matchCase->isChecked()))
        MessageBox::show(QStringLiteral("Tekst „%1“ nije nađen.").arg(m_find->text()), windowTitle(),
                         MessageIcon::Information, QStringLiteral("&OK"), 1, false, this);
}

// Replaces the selection when it is the text sought, then finds the next one.
void FindReplaceDialog::replaceOne()
{
    QTextCursor cursor = m_editor->textEdit()->textCursor();
    const Qt::CaseSensitivity cs = m_matchCase->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // A selection made by hand that differs from the search text is left alone, and the button
    // then acts as a plain search. With "abc" sought and "ABC" selected, the text is replaced
    // unless case must match. An empty search box never equals a selection, so nothing is
    // overwritten then.
    if (cursor.hasSelection() && cursor.selectedText().compare(m_find->text(), cs) == 0) {
        cursor.insertText(m_replace->text());
        // textCursor() gave a copy. Setting it back puts the editor's cursor behind the inserted
        // text, so the next search goes on from there and does not find the replacement itself
        // first.
        m_editor->textEdit()->setTextCursor(cursor);
    }
    findNext();
}

void FindReplaceDialog::replaceAll()
{
    // An empty search text would match nothing useful, so the document is not touched.
    if (m_find->text().isEmpty())
        return;
    m_editor->replaceAll(m_find->text(), m_replace->text(), m_wholeWord->isChecked(),
                         m_matchCase->isChecked());
}

} // namespace ui::Internal
