#pragma once
// "Odredi naziv datoteke za eksport u excel": the name of an export file,
// proposed by the caller and changed by the user, or picked with the file
// dialog ("*.txt", "All Files"; the current folder is the same after it).
// Cancelling the file dialog empties the name, so that OK then writes
// nothing. The exports of the register, the control plan and the farm list
// ask through it.
//
//     const std::optional<QString> name = common::chooseExportFile(proposed, parent);
//     if (!name || name->trimmed().isEmpty()) return;   // nothing written

#include <QtCore/QString>
#include <QtWidgets/QDialog>

#include <optional>

class QLineEdit;

namespace common {

// What a program's file-name dialog says: its caption, the prompt before the
// name (empty: none) and the file dialog's filter.
struct ExportFileTexts
{
    QString title = QStringLiteral("Odredi naziv datoteke za eksport u excel");
    QString prompt = QString();
    QString filter = QStringLiteral("Text (*.txt);;All Files (*)");
    // The characters the entry shows, and whether "..." opens the file dialog.
    int visibleChars = 60;
    bool browse = true;
};

class FileNameDialog : public QDialog
{
    Q_OBJECT
public:
    explicit FileNameDialog(const QString &proposed, QWidget *parent = nullptr);
    FileNameDialog(const QString &proposed, const ExportFileTexts &texts, QWidget *parent = nullptr);
    QString fileName() const;
    QLineEdit *nameEntry() const { return m_name; }
    // The file dialog's file types.
    const QString &filter() const { return m_filter; }
    // The file dialog's choice, as the button gets it.
    void browse();

private:
    QLineEdit *m_name;
    QString m_filter;
};

// The name the user confirmed with OK; nothing on Cancel.
std::optional<QString> chooseExportFile(const QString &proposed, QWidget *parent = nullptr);
std::optional<QString> chooseExportFile(const QString &proposed, const ExportFileTexts &texts, QWidget *parent = nullptr);

} // namespace common
