#include "subsidysettings.h"

#include "platform/core/picture.h"

#include <QtGui/QIntValidator>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>

using namespace Qt::StringLiterals;

namespace common {

bool subsidySettings(QWidget *parent, SubsidyCalculation &values, int animals, const QStringList &kinds, QString *kind)
{
    return subsidySettings(parent, values, animals, core::Decimal::fromUnits(2500000, 2), kinds, kind);
}

bool subsidySettings(QWidget *parent, SubsidyCalculation &values, int animals, core::Decimal primed,
                     const QStringList &kinds, QString *kind)
{
    if (values.copies == 0)
        values.copies = 1;
    values.amount = primed;
    values.animals = animals;
    QDialog dialog(parent);
    dialog.setObjectName(u"PostavkePodsticaj"_s);
    dialog.setWindowTitle(u"PODSTICAJ"_s);
    auto *form = new QFormLayout(&dialog);
    auto *count = new QLineEdit(core::Picture::cached(u"@n5"_s).format(values.animals).trimmed());
    auto *amount = new QLineEdit(core::Picture::cached(u"@n10.2"_s).format(values.amount).trimmed());
    auto *copies = new QLineEdit(QString::number(values.copies));
    count->setObjectName(u"brojGrla"_s);
    amount->setObjectName(u"iznosPoGrlu"_s);
    copies->setObjectName(u"brojKopija"_s);
    copies->setValidator(new QIntValidator(0, 999, copies));
    form->addRow(u"BROJ GRLA:"_s, count);
    form->addRow(u"IZNOS PO GRLU:"_s, amount);
    form->addRow(u"BROJ KOPIJA:"_s, copies);
    QButtonGroup *options = nullptr;
    if (!kinds.isEmpty()) {
        auto *box = new QGroupBox(u"Tip obrasca"_s);
        box->setObjectName(u"VRSTA"_s);
        auto *row = new QHBoxLayout(box);
        options = new QButtonGroup(box);
        for (int i = 0; i < kinds.size(); ++i) {
            auto *b = new QRadioButton(kinds[i]);
            b->setObjectName(kinds[i]);
            b->setChecked(i == 0);
            options->addButton(b, i);
            row->addWidget(b);
        }
        form->addRow(box);
    }
    auto *buttons = new QDialogButtonBox;
    buttons->addButton(u"&OK"_s, QDialogButtonBox::AcceptRole);
    buttons->addButton(u"&Cancel"_s, QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted) {
        values.copies = 1;
        return false;
    }
    values.animals = count->text().remove(u',').trimmed().toInt();
    const core::Decimal typed = core::Decimal::fromString(amount->text().remove(u',').trimmed());
    values.amount = typed.isValid() ? typed : core::Decimal();
    values.copies = std::max(1, copies->text().trimmed().toInt());
    if (kind)
        *kind = options ? kinds.value(std::max(0, options->checkedId())) : QString();
    return true;
}

} // namespace common
