// "PODACI ZA PREGLED" (UnosBrojaGrla): the report date, the least number of
// animals a breeder must have, the breed (empty for all) and whether heifers
// of the young stock count, for the review of breeders of quality breeding
// stock. OK and Cancel both keep what was typed; the caller decides by the answer.

#include "reviewparameters.h"
#include "lactationprocedures_p.h"

#include "common/frame/dateentry.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QMutex>
#include <QtGui/QIntValidator>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace krave {

namespace {

QMutex g_mutex;
BreedersReviewParameters g_parameters;

} // namespace

BreedersReviewParameters breedersReviewParameters()
{
    QMutexLocker lock(&g_mutex);
    return g_parameters;
}

void setBreedersReviewParameters(const BreedersReviewParameters &parameters)
{
    QMutexLocker lock(&g_mutex);
    g_parameters = parameters;
}

namespace Internal {

namespace {

ui::ResponseCode unosBrojaGrla(const ui::ProcedureCall &call)
{
    BreedersReviewParameters p = breedersReviewParameters();
    QDialog dialog(call.caller);
    dialog.setObjectName(u"UnosBrojaGrla"_s);
    dialog.setWindowTitle(u"PODACI ZA PREGLED"_s);
    auto *layout = new QVBoxLayout(&dialog);
    auto *form = new QFormLayout;
    auto *date = new common::DateEntry;
    date->setObjectName(u"DODATUMA"_s);
    date->setDay(ui::AppState::instance().period().to);
    auto *minimum = new QLineEdit(QString::number(p.minimumAnimals));
    minimum->setObjectName(u"BROJGRLA"_s);
    minimum->setValidator(new QIntValidator(0, 99999, minimum));
    minimum->setMaxLength(5);
    auto *breed = new QLineEdit(p.breed);
    breed->setObjectName(u"RASA"_s);
    breed->setMaxLength(25);
    breed->setPlaceholderText(u"za sve rase ostavite prazno"_s);
    // Cleared at every opening.
    auto *heifers = new QCheckBox(u"Uključi i junice iz podmlatka"_s);
    heifers->setObjectName(u"JUNICE"_s);
    form->addRow(u"DATUM IZVEŠTAJA:"_s, date);
    form->addRow(u"BROJ GRLA:"_s, minimum);
    form->addRow(u"RASA:"_s, breed);
    form->addRow(new QLabel(u"za sve rase ostavite prazno"_s));
    form->addRow(heifers);
    layout->addLayout(form);
    auto *buttons = new QHBoxLayout;
    auto *ok = new QPushButton(u"&OK"_s);
    ok->setObjectName(u"ok"_s);
    auto *cancel = new QPushButton(u"&Cancel"_s);
    cancel->setObjectName(u"cancel"_s);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    // Both buttons take the values on screen first.
    auto take = [&] {
        bool valid = false;
        const qint32 day = date->day(&valid);
        ui::AppState &state = ui::AppState::instance();
        if (valid) {
            ui::Period period = state.period();
            period.to = day;
            state.setPeriod(period);
        }
        p.minimumAnimals = minimum->text().trimmed().toInt();
        p.breed = breed->text().trimmed();
        p.heifers = heifers->isChecked();
        setBreedersReviewParameters(p);
    };
    QObject::connect(ok, &QPushButton::clicked, &dialog, [&] {
        take();
        dialog.accept();
    });
    QObject::connect(cancel, &QPushButton::clicked, &dialog, [&] {
        take();
        dialog.reject();
    });
    return dialog.exec() == QDialog::Accepted ? ui::ResponseCode::Completed : ui::ResponseCode::Cancelled;
}

} // namespace

void registerReviewParameters(ui::ProcedureRegistry &registry)
{
    registry.add({u"UnosBrojaGrla"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession, &unosBrojaGrla});
}

} // namespace Internal

} // namespace krave
