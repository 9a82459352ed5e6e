#include "ownerregisterwindow.h"

#include "platform/core/dataroot.h"
#include "platform/data/session.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"

#include <QtCore/QDir>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

namespace common {

OwnerRegisterWindow::OwnerRegisterWindow(const ui::ProcedureCall &call, int placeTab, int placeField)
    : ui::ListWindow(call), m_placeTab(placeTab), m_placeField(placeField)
{
}

QString OwnerRegisterWindow::place() const
{
    return m_chosenPlace.isEmpty() ? m_shownPlace : m_chosenPlace;
}

int OwnerRegisterWindow::startup()
{
    if (const int level = ListWindow::startup(); level != 0)
        return level;
    auto *checks = new QHBoxLayout;
    m_activeBox = new QCheckBox(QStringLiteral("Samo aktivni"));
    m_activeBox->setObjectName(QStringLiteral("AKTIVNA"));
    m_activeBox->setChecked(m_active);
    checks->addWidget(m_activeBox);
    checks->addStretch();
    topArea()->insertLayout(0, checks);
    connect(m_activeBox, &QCheckBox::toggled, this, [this](bool on) {
        m_active = on;
        list()->refresh();
        updateButtons();
    });

    auto *below = new QHBoxLayout;
    below->addWidget(new QLabel(QStringLiteral("Aktivnih u GOO")));
    m_linked = new QLabel;
    m_linked->setObjectName(QStringLiteral("UKVLAGOO"));
    below->addWidget(m_linked);
    below->addStretch();
    bottomArea()->insertLayout(0, below);
    const auto showLinked = [this] {
        const QVariant count = list()->total(QStringLiteral("UKVLAGOO"));
        if (count.isValid())
            m_linked->setText(QString::number(count.toLongLong()));
    };
    connect(list(), &ui::RecordListView::totalsChanged, this, showLinked);
    const auto keepPlace = [this] {
        if (list()->order() == m_placeTab)
            return;
        const ui::ListRow *row = list()->current();
        m_shownPlace = row ? list()->view().value(row->values, 0, m_placeField).toString().trimmed() : QString();
    };
    connect(list(), &ui::RecordListView::currentChanged, this, keepPlace);
    connect(list(), &ui::RecordListView::rowsReloaded, this, keepPlace);
    connect(list(), &ui::RecordListView::orderChanged, this, [this] { updateButtons(); });
    keepPlace();
    showLinked();
    updateButtons();
    return 0;
}

void OwnerRegisterWindow::writeFarmFile(const QString &localName, const QString &copy, const FarmHandOff &record)
{
    if (ui::MessageBox::show(QStringLiteral("Kreiraj registracioni fajl za farmu?"),
                             QStringLiteral("REGISTRACIJA PROGRAMA ZA FARMU"), ui::MessageIcon::Question,
                             QStringLiteral("Da|Ne"), 2, false, window()) != 1)
        return;
    const QString target = core::DataRoot::resolve(copy);
    if (const data::Result r = handOffFarm(session()->localFilePath(localName), target, record); !r) {
        ui::MessageBox::show(QStringLiteral("Greska prilikom kreiranja registracionog fajla!\n") + r.error().text(), QString(),
                             ui::MessageIcon::Error, QStringLiteral("&OK"), 1, false, window());
        return;
    }
    ui::MessageBox::show(QStringLiteral("Kreiran je registracioni fajl. %1  Korisnik treba da ga kopira u folder TorvikOOO.")
                             .arg(QDir::toNativeSeparators(target)),
                         QString(), ui::MessageIcon::Information, QStringLiteral("&OK"), 1, false, window());
}

} // namespace common
