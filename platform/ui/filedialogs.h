#pragma once
// File and folder dialogs as the programs use them: open a file, save a file,
// choose a folder. Each returns an empty text when the user cancelled. Tests
// and batch runs install an answerer in place of the dialogs.

#include <QtCore/QString>

#include <functional>

class QWidget;

namespace ui {

class FileDialogs
{
public:
    enum class Kind { OpenFile, SaveFile, Folder };

    static QString openFile(const QString &title, const QString &folder = QString(),
                            const QString &filter = QString(), QWidget *parent = nullptr);
    static QString saveFile(const QString &title, const QString &suggested = QString(),
                            const QString &filter = QString(), QWidget *parent = nullptr);
    static QString selectFolder(const QString &title, const QString &folder = QString(),
                                QWidget *parent = nullptr);

    // Answers in place of the dialogs (kind, title, the folder or file offered);
    // an empty function shows them again.
    using Answerer = std::function<QString(Kind kind, const QString &title, const QString &start)>;
    static void setAnswerer(Answerer answerer);
};

} // namespace ui
