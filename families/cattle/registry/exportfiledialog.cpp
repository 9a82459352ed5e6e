#include "families/cattle/registry/exportfiledialog.h"

#include "platform/ui/buttonrow.h"
#include "platform/ui/desktop.h"
#include "platform/ui/filedialogs.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/windowcontroller.h"

#include <QtCore/QDir>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace cattle {

ExportFileDialog::ExportFileDialog(const ExportFileLook &look, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Odredi naziv datoteke za eksport u excel"));
    setObjectName(QStringLiteral("IzaberiDatoteku2"));
    m_name = new QLineEdit(look.defaultName);
    m_name->setMaxLength(79);
    m_name->setObjectName(QStringLiteral("name"));
    // The picker is the mouse's way: out of the Tab order, so Enter in the
    // name presses OK and never opens it.
    QToolButton *browse = ui::besideButton(QStringLiteral("browse"), look.pickerTitle);
    auto *ok = ui::namedButton(QStringLiteral("&OK"), QStringLiteral("ok"), this);
    ok->setDefault(true);
    auto *cancel = ui::namedButton(QStringLiteral("&Cancel"), QStringLiteral("cancel"), this);
    auto *row = new QHBoxLayout;
    row->addWidget(m_name);
    row->addWidget(browse);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(ui::buttonRow({ok, cancel}));
    ui::keepCaptionWhole(this);
    const QString pickerTitle = look.pickerTitle;
    connect(browse, &QToolButton::clicked, this, [this, pickerTitle] {
        // The picker may change the current folder; it is set back. Left
        // without a choice, it leaves the name as it was.
        const QString current = QDir::currentPath();
        const QString chosen = ui::FileDialogs::openFile(pickerTitle, QString(), QStringLiteral("All Files (*.txt)"), this);
        QDir::setCurrent(current);
        if (!chosen.isEmpty())
            m_name->setText(chosen);
        m_name->setFocus();
    });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Where the user left it the last time, as every window of the program,
    // and all of it on the screen.
    adjustSize();
    if (ui::IniManager::instance().fetchWindow(objectName(), this)) {
        ui::fitToDesktop(this, size());
        ui::moveInsideDesktop(this);
    }
}

void ExportFileDialog::done(int result)
{
    ui::IniManager::instance().updateWindow(objectName(), this);
    QDialog::done(result);
}

QString ExportFileDialog::fileName() const { return m_name->text(); }

} // namespace cattle
