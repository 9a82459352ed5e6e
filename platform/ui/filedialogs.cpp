#include "filedialogs.h"

#include "platform/ui/desktop.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QFileSystemModel>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLayout>
#include <QtWidgets/QListView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QTreeView>

namespace ui {

namespace {

FileDialogs::Answerer &answerer()
{
    static FileDialogs::Answerer instance;
    return instance;
}

// Keeps a file dialog's columns whole: Qt sizes them for short English texts
// (a size of "128.88 GB", a type of "mp3Folder"), so the Serbian headings,
// the types the desktop names ("PDF document") and the dates in the user's
// format came out cut in a dialog of its default width, and the side bar's
// "Računar" too. Each column is made as wide as its heading and the rows in
// sight (no wider, whatever layout Qt kept from an earlier dialog), the side
// bar as wide as its places, and the dialog as wide as these
// and its frames need, as far as the screen allows; where it does not, the
// name column gives way, never below its heading nor twenty letters.
// Looked at again when a folder's rows have come in (the file system model
// reads them on a thread of its own) and when the dialog is shown.
class ColumnFit : public QObject
{
public:
    explicit ColumnFit(QFileDialog *dialog) : QObject(dialog), m_dialog(dialog)
    {
        dialog->installEventFilter(this);
        if (auto *model = dialog->findChild<QFileSystemModel *>()) {
            // Queued: the view takes the rows in first.
            connect(model, &QFileSystemModel::directoryLoaded, this, [this] { fit(); }, Qt::QueuedConnection);
        }
    }

    void fit()
    {
        auto *tree = m_dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
        auto *splitter = m_dialog->findChild<QSplitter *>(QStringLiteral("splitter"));
        if (!tree || !splitter || splitter->count() != 2)
            return;
        if (QLayout *layout = m_dialog->layout())
            layout->activate();
        // The side bar as wide as its places' names ("Računar", the home folder).
        int places = splitter->sizes().value(0);
        if (auto *sidebar = m_dialog->findChild<QListView *>(QStringLiteral("sidebar"))) {
            const QAbstractItemView *list = sidebar;
            const int frames = sidebar->width() - sidebar->viewport()->width();
            for (int row = 0; row < sidebar->model()->rowCount(); ++row)
                places = qMax(places, list->sizeHintForIndex(sidebar->model()->index(row, 0)).width() + frames);
        }
        QHeaderView *header = tree->header();
        const QAbstractItemView *view = tree;
        int first = -1;
        int others = 0;
        int nameWanted = 0;
        int nameLeast = 0;
        for (int visual = 0; visual < header->count(); ++visual) {
            const int logical = header->logicalIndex(visual);
            if (header->isSectionHidden(logical))
                continue;
            const int heading = header->sectionSizeHint(logical);
            const int wanted = qMax(heading, view->sizeHintForColumn(logical));
            if (first < 0) {
                first = logical;
                nameLeast = qMax(heading, tree->fontMetrics().averageCharWidth() * 20);
                nameWanted = qMax(wanted, header->sectionSize(logical));
                continue;
            }
            // As wide as it shows, also when the layout Qt kept from an
            // earlier dialog left it wider: the name would give way to it.
            if (header->sectionSize(logical) != wanted)
                header->resizeSection(logical, wanted);
            others += wanted;
        }
        if (first < 0)
            return;
        // What lies around the columns: the view's frame and scroll bar, the
        // side bar and the splitter's handle, the dialog's margins; and the
        // widest the dialog may be with the window manager's frame.
        const int frames = tree->width() - tree->viewport()->width()
                           + (tree->verticalScrollBar()->isVisible() ? 0 : tree->verticalScrollBar()->sizeHint().width());
        const int around = m_dialog->width() - splitter->width() + places + splitter->handleWidth() + frames;
        const QSize decoration = m_dialog->isVisible() ? m_dialog->frameGeometry().size() - m_dialog->size() : QSize(8, 38);
        const int widest = availableArea(m_dialog).width() - decoration.width();
        const int name = qMax(nameLeast, qMin(nameWanted, widest - around - others));
        header->resizeSection(first, name);
        const int needed = qMin(widest, around + others + name);
        if (needed > m_dialog->width()) {
            fitToDesktop(m_dialog, QSize(needed, m_dialog->height()));
            if (QLayout *layout = m_dialog->layout())
                layout->activate();
            if (m_dialog->isVisible())
                moveInsideDesktop(m_dialog);
        }
        if (splitter->sizes().value(0) != places) {
            const int rest = splitter->width() - splitter->handleWidth() - places;
            splitter->setSizes({places, qMax(0, rest)});
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_dialog)
            return false;
        if (event->type() == QEvent::Show) {
            // Once the dialog has its size and the window manager its frame.
            QTimer::singleShot(0, this, [this] {
                fit();
                moveInsideDesktop(m_dialog);
            });
        }
        return false;
    }

private:
    QFileDialog *m_dialog;
};

// Qt's own dialog, not the desktop's: its texts are the programs' Serbian
// ones (installDialogTexts) and its columns are kept whole (ColumnFit).
// Answers the first name chosen, or an empty text when cancelled.
QString run(QFileDialog &dialog)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    auto *columns = new ColumnFit(&dialog);
    columns->fit();
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

} // namespace

QString FileDialogs::openFile(const QString &title, const QString &folder, const QString &filter,
                              QWidget *parent)
{
    if (answerer())
        return answerer()(Kind::OpenFile, title, folder);
    QFileDialog dialog(parent, title, folder, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    return run(dialog);
}

QString FileDialogs::saveFile(const QString &title, const QString &suggested,
                              const QString &filter, QWidget *parent)
{
    if (answerer())
        return answerer()(Kind::SaveFile, title, suggested);
    QFileDialog dialog(parent, title, suggested, filter);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    return run(dialog);
}

QString FileDialogs::selectFolder(const QString &title, const QString &folder, QWidget *parent)
{
    if (answerer())
        return answerer()(Kind::Folder, title, folder);
    QFileDialog dialog(parent, title, folder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    return run(dialog);
}

void FileDialogs::setAnswerer(Answerer a)
{
    answerer() = std::move(a);
}

} // namespace ui
