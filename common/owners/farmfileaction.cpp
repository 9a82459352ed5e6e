#include "farmfileaction.h"

#include "platform/core/dataroot.h"
#include "platform/data/session.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"

#include <QtCore/QDir>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>

namespace common {

void writeFarmFile(ui::ListWindow &list, const QString &localName, const QString &copy, const FarmHandOff &record, bool asksOverOthers,
                   ui::MessageIcon askIcon, const QString &doneText)
{
    if (ui::MessageBox::show(QStringLiteral("Kreiraj registracioni fajl za farmu?"),
                             QStringLiteral("REGISTRACIJA PROGRAMA ZA FARMU"), askIcon,
                             QStringLiteral("Da|Ne"), 2, false, list.window()) != 1)
        return;
    const QString target = core::DataRoot::resolve(copy);
    if (asksOverOthers) {
        const std::optional<FarmHandOff> there = readFarmHandOff(target);
        if (there && there->program != record.program
            && ui::MessageBox::show(QStringLiteral("Datoteka %1 je registracioni fajl programa %2. Zameniti je?")
                                        .arg(QDir::toNativeSeparators(target), there->program),
                                    QStringLiteral("REGISTRACIJA PROGRAMA ZA FARMU"), ui::MessageIcon::Question,
                                    QStringLiteral("Da|Ne"), 2, false, list.window()) != 1)
            return;
    }
    if (const data::Result r = handOffFarm(list.session()->localFilePath(localName), target, record); !r) {
        ui::MessageBox::show(QStringLiteral("Greska prilikom kreiranja registracionog fajla!\n") + r.error().text(), QString(),
                             ui::MessageIcon::Error, QStringLiteral("&OK"), 1, false, list.window());
        return;
    }
    const QString done =
        doneText.isEmpty() ? QStringLiteral("Kreiran je registracioni fajl. %1  Korisnik treba da ga kopira u folder TorvikOOO.") : doneText;
    ui::MessageBox::show(done.arg(QDir::toNativeSeparators(target)),
                         QString(), ui::MessageIcon::Information, QStringLiteral("&OK"), 1, false, list.window());
}

void showFarmFileButtonAsIcon(ui::ListWindow &list, const QString &name)
{
    if (QPushButton *farm = list.button(name)) {
        farm->setToolTip(farm->text());
        farm->setText(QString());
        farm->setIcon(farm->style()->standardIcon(QStyle::SP_DriveNetIcon));
    }
}

} // namespace common
