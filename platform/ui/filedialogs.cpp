#include "filedialogs.h"

#include <QtWidgets/QFileDialog>

namespace ui {

namespace {

FileDialogs::Answerer &answerer()
{
    static FileDialogs::Answerer instance;
    return instance;
}

} // namespace

QString FileDialogs::openFile(const QString &title, const QString &folder, const QString &filter,
                              QWidget *parent)
{
    if (answerer())
        return answerer()(Kind::OpenFile, title, folder);
    return QFileDialog::getOpenFileName(parent, title, folder, filter);
}

QString FileDialogs::saveFile(const QString &title, const QString &suggested,
                              const QString &filter, QWidget *parent)
{
    if (answerer())
        return answerer()(Kind::SaveFile, title, suggested);
    return QFileDialog::getSaveFileName(parent, title, suggested, filter);
}

QString FileDialogs::selectFolder(const QString &title, const QString &folder, QWidget *parent)
{
    if (answerer())
        return answerer()(Kind::Folder, title, folder);
    return QFileDialog::getExistingDirectory(parent, title, folder, QFileDialog::ShowDirsOnly);
}

void FileDialogs::setAnswerer(Answerer a)
{
    answerer() = std::move(a);
}

} // namespace ui
