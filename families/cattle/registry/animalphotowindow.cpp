#include "families/cattle/registry/animalphotowindow.h"

#include "platform/core/picture.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

namespace cattle {

AnimalPhotoWindow::AnimalPhotoWindow(const ui::ProcedureCall &call, AnimalPhoto (*read)(data::Session &))
    : ui::WindowController(call, ui::ProcedureKind::PlainWindow)
    , m_read(read)
{
}

int AnimalPhotoWindow::startup()
{
    const AnimalPhoto photo = m_read(*session());
    setWindowTitle(photo.name.trimmed());
    auto *w = new QWidget;
    m_image = new QLabel(w);
    m_image->setObjectName(QStringLiteral("image"));
    // The name as it stands: a relative one is in the program's current folder;
    // a file that cannot be read leaves the area empty.
    m_image->setPixmap(QPixmap(photo.file.trimmed()));
    m_image->setScaledContents(true);
    m_owner = new QLabel(core::Picture::cached(QStringLiteral("@s25")).format(photo.owner), w);
    m_owner->setObjectName(QStringLiteral("owner"));
    auto *layout = new QVBoxLayout(w);
    layout->addWidget(m_image, 1);
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("VLASNIK:"), w));
    row->addWidget(m_owner, 1);
    layout->addLayout(row);
    setWidget(w);
    return 0;
}

} // namespace cattle
