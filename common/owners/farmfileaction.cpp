#include "farmfileaction.h"

#include "platform/core/dataroot.h"
#include "platform/data/session.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>

namespace common {

QString farmFileFailureText(FarmHandOffStep step, const data::Result &failure, const QString &local, const QString &copy)
{
    QString text = QStringLiteral("Greska prilikom kreiranja registracionog fajla!\n");
    switch (step) {
    case FarmHandOffStep::Code:
        // The code is the program's own refusal: no engine took part.
        return text + failure.text().trimmed()
               + QStringLiteral(" Fajl nije upisan, raniji je ostao kakav je bio. Za farmu izaberite vlasnika čija "
                                "šifra ima najviše %1 znaka.")
                     .arg(farmOwnerWidth);
    case FarmHandOffStep::Write:
        text += QStringLiteral("Registracioni fajl %1 nije upisan, raniji je ostao kakav je bio, a kopija nije "
                               "napravljena. Proverite da li se u folder %2 sme pisati, da li na disku ima mesta i da "
                               "li je fajl otvoren u drugom programu, pa pokušajte ponovo.")
                    .arg(QDir::toNativeSeparators(local), QDir::toNativeSeparators(QFileInfo(local).absolutePath()));
        break;
    case FarmHandOffStep::Copy:
        text += QStringLiteral("Registracioni fajl je upisan u %1, ali nije kopiran u %2; ranija kopija, ako postoji, "
                               "ostala je kakva je bila. Proverite da li folder %3 postoji i da li se u njega sme "
                               "pisati, pa pokušajte ponovo.")
                    .arg(QDir::toNativeSeparators(local), QDir::toNativeSeparators(copy),
                         QDir::toNativeSeparators(QFileInfo(copy).absolutePath()));
        break;
    }
    return text + QLatin1Char('\n') + failure.error().engineWords().trimmed();
}

void writeFarmFile(ui::ListWindow &list, const QString &localName, const QString &copy, const FarmHandOff &record, bool asksOverOthers,
                   ui::MessageIcon askIcon, const QString &doneText, const std::function<QString()> &prepare)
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
    if (prepare)
        if (const QString failed = prepare(); !failed.isEmpty()) {
            ui::MessageBox::show(failed, QString(), ui::MessageIcon::Error, QStringLiteral("&OK"), 1, false, list.window());
            return;
        }
    const QString local = list.session()->localFilePath(localName);
    FarmHandOffStep step = FarmHandOffStep::Write;
    if (const data::Result r = handOffFarm(local, target, record, &step); !r) {
        ui::MessageBox::show(farmFileFailureText(step, r, local, target), QString(), ui::MessageIcon::Error,
                             QStringLiteral("&OK"), 1, false, list.window());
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

void showContractMarkersButtonAsIcon(ui::ListWindow &list, const QString &name)
{
    if (QPushButton *markers = list.button(name)) {
        if (markers->toolTip().isEmpty())
            markers->setToolTip(markers->text());
        markers->setText(QString());
        markers->setIcon(markers->style()->standardIcon(QStyle::SP_MessageBoxWarning));
    }
}

} // namespace common
