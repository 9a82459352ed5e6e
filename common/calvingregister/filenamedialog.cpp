/*
 * Asks the user for an export file's name, typed or picked with the system's file dialog.
 * chooseExportFile is the whole round: it builds the dialog, restores its place, runs it and hands
 * back the name. The name lives only in the entry, which browsing overwrites and fileName reads.
 * Nothing here opens or checks the file.
 */
#include "filenamedialog.h"

#include "platform/ui/buttonrow.h"
#include "platform/ui/filedialogs.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/windowcontroller.h"

#include <QtCore/QDir>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace common {

FileNameDialog::FileNameDialog(const QString &proposed, QWidget *parent)
    : FileNameDialog(proposed, ExportFileTexts(), parent)
{
}

FileNameDialog::FileNameDialog(const QString &proposed, const ExportFileTexts &texts, QWidget *parent)
    : QDialog(parent), m_filter(texts.filter)
{
    setWindowTitle(texts.title);
    // The object name is also the key chooseExportFile stores the window's place under; another
    // name loses the saved place.
    setObjectName(QStringLiteral("IzaberiDatoteku"));
    // The entry has no parent yet; it gets the dialog as its parent when its row joins the
    // dialog's layout.
    m_name = new QLineEdit(proposed);
    m_name->setMaxLength(254);
    m_name->setObjectName(QStringLiteral("name"));
    // This sets only how much is seen, 60 average characters by default; the entry takes up to
    // 254.
    m_name->setMinimumWidth(m_name->fontMetrics().averageCharWidth() * texts.visibleChars);
    // Stays null when the texts want no browsing, so both uses below test it.
    QPushButton *pick = texts.browse ? ui::namedButton(QStringLiteral("..."), QStringLiteral("browse"), this) : nullptr;
    auto *ok = ui::namedButton(QStringLiteral("&OK"), QStringLiteral("ok"), this);
    auto *cancel = ui::namedButton(QStringLiteral("&Cancel"), QStringLiteral("cancel"), this);
    auto *row = new QHBoxLayout;
    if (!texts.prompt.isEmpty())
        row->addWidget(new QLabel(texts.prompt));
    row->addWidget(m_name);
    if (pick)
        row->addWidget(pick);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(ui::buttonRow({ok, cancel}));
    if (pick)
        connect(pick, &QPushButton::clicked, this, &FileNameDialog::browse);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // A short entry leaves the window narrower than its caption.
    ui::keepCaptionWhole(this);
}

QString FileNameDialog::fileName() const { return m_name->text(); }

void FileNameDialog::browse()
{
    // A file dialog can change the process's current folder, which would move where relative names
    // lead, so it is put back before the choice is used.
    const QString current = QDir::currentPath();
    // Leaving the file dialog without a choice keeps the name as it was.
    const QString chosen = ui::FileDialogs::openFile(windowTitle(), QString(), m_filter, this);
    QDir::setCurrent(current);
    if (!chosen.isEmpty())
        m_name->setText(chosen);
}

std::optional<QString> chooseExportFile(const QString &proposed, QWidget *parent)
{
    return chooseExportFile(proposed, ExportFileTexts(), parent);
}

std::optional<QString> chooseExportFile(const QString &proposed, const ExportFileTexts &texts, QWidget *parent)
{
    FileNameDialog dialog(proposed, texts, parent);
    // The window opens where it was left, in the INI file under its name.
    ui::IniManager &ini = ui::IniManager::instance();
    ini.fetchWindow(dialog.objectName(), &dialog);
    const int answer = dialog.exec();
    // Saved before the answer is looked at, so a cancelled dialog keeps its new place too.
    ini.updateWindow(dialog.objectName(), &dialog);
    // Cancel and closing the window give nothing, while OK on an empty entry gives an empty
    // string; callers have to tell the two apart or test for both.
    if (answer != QDialog::Accepted)
        return std::nullopt;
    return dialog.fileName();
}

} // namespace common
