#include "families/cattle/registry/exportfiledialog.h"

#include "platform/ui/buttonrow.h"
#include "platform/ui/filedialogs.h"

#include <QtCore/QDir>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace cattle {

ExportFileDialog::ExportFileDialog(const ExportFileLook &look, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Odredi naziv datoteke za eksport u excel"));
    setObjectName(QStringLiteral("IzaberiDatoteku2"));
    m_name = new QLineEdit(look.defaultName);
    m_name->setMaxLength(79);
    m_name->setObjectName(QStringLiteral("name"));
    auto *browse = ui::namedButton(QStringLiteral("..."), QStringLiteral("browse"), this);
    auto *ok = ui::namedButton(QStringLiteral("&OK"), QStringLiteral("ok"), this);
    auto *cancel = ui::namedButton(QStringLiteral("&Cancel"), QStringLiteral("cancel"), this);
    auto *row = new QHBoxLayout;
    row->addWidget(m_name);
    row->addWidget(browse);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(ui::buttonRow({ok, cancel}));
    const QString pickerTitle = look.pickerTitle;
    connect(browse, &QPushButton::clicked, this, [this, pickerTitle] {
        // The picker may change the current folder; it is set back.
        const QString current = QDir::currentPath();
        m_name->setText(ui::FileDialogs::openFile(pickerTitle, QString(), QStringLiteral("All Files (*.txt)"), this));
        QDir::setCurrent(current);
    });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString ExportFileDialog::fileName() const { return m_name->text(); }

} // namespace cattle
