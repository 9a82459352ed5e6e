/*
 * Wraps the rich-text editor in a top-level window that keeps its title in step with the document
 * and guards unsaved text on closing. The file name and modified state are read from the editor
 * each time, so the window holds no copy of either. Editor signals and file opening both lead to
 * the title update, while closing may pass through a question, a file dialog and a save before the
 * event is accepted.
 */
#include "richtextwindow.h"

#include "richtextcontrol.h"

#include "platform/ui/filedialogs.h"
#include "platform/ui/messagebox.h"

#include <QtCore/QFileInfo>
#include <QtGui/QCloseEvent>
#include <QtGui/QTextDocument>
#include <QtWidgets/QVBoxLayout>

namespace ui {

RichTextWindow::RichTextWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_editor(new RichTextControl(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_editor);
    resize(760, 560);
    connect(m_editor->document(), &QTextDocument::modificationChanged, this, &RichTextWindow::updateTitle);
    connect(m_editor, &RichTextControl::textChanged, this, &RichTextWindow::updateTitle);
    // No signal has fired yet, so the first title is set by hand.
    updateTitle();
}

RichTextWindow::~RichTextWindow() = default;

RichTextControl *RichTextWindow::editor() const
{
    return m_editor;
}

bool RichTextWindow::openFile(const QString &path)
{
    const bool ok = m_editor->openFile(path);
    updateTitle();
    return ok;
}

void RichTextWindow::updateTitle()
{
    // Only the last part of the path is shown: a modified docs/letter.rtf gives "letter.rtf* -
    // Rich Text Editor".
    const QString name = m_editor->fileName().isEmpty() ? QStringLiteral("Untitled")
                                                        : QFileInfo(m_editor->fileName()).fileName();
    setWindowTitle(name + (m_editor->isModified() ? QStringLiteral("*") : QString())
                   + QStringLiteral(" - Rich Text Editor"));
}

// Unsaved changes are offered for saving before the window closes.
void RichTextWindow::closeEvent(QCloseEvent *event)
{
    // View mode closes without asking, even if the document is marked modified.
    if (!m_editor->isModified() || m_editor->isViewMode()) {
        event->accept();
        return;
    }
    const int answer = MessageBox::show(QStringLiteral("Save changes?"), windowTitle(), MessageIcon::Question,
                                        QStringLiteral("&Yes|&No|&Cancel"), 1, false, this);
    // Answers count from 1 in button order, so No (2) skips both branches and closes without
    // saving.
    if (answer == 3) {
        event->ignore();
        return;
    }
    if (answer == 1) {
        QString path = m_editor->fileName();
        if (path.isEmpty())
            path = FileDialogs::saveFile(QStringLiteral("Save"), QString(),
                                         QStringLiteral("Rich Text Format (*.rtf)"), this);
        // No path chosen counts as Cancel, keeping the window and its text.
        if (path.isEmpty()) {
            event->ignore();
            return;
        }
        if (!m_editor->saveFile(path)) {
            // The window stays open with the text, and says why.
            MessageBox::show(m_editor->errorString(), QStringLiteral("Save"), MessageIcon::Exclamation,
                             QStringLiteral("&OK"), 1, false, this);
            event->ignore();
            return;
        }
    }
    event->accept();
}

} // namespace ui
