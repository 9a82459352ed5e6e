#include "families/cattle/breeders/breedersreviewdialog.h"
#include "families/cattle/frame/okcancelrow.h"

#include "common/frame/dateentry.h"
#include "common/frame/numberentry.h"
#include "platform/ui/appstate.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/typedentry.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace cattle {
using namespace ::common;

ui::ResponseCode breedersReviewDialog(const ui::ProcedureCall &call, const BreedersReviewLook &look,
                                      const BreedersReviewValues &shown,
                                      const std::function<void(const BreedersReviewValues &)> &keep)
{
    QDialog dialog(call.caller);
    dialog.setObjectName(u"UnosBrojaGrla"_s);
    dialog.setWindowTitle(u"PODACI ZA PREGLED"_s);
    auto *layout = new QVBoxLayout(&dialog);
    auto *form = new QFormLayout;
    auto *date = new common::DateEntry;
    date->setObjectName(u"DODATUMA"_s);
    date->setDay(ui::AppState::instance().period().to);
    auto *minimum = new QLineEdit(QString::number(shown.minimumAnimals));
    minimum->setObjectName(u"BROJGRLA"_s);
    minimum->setMaxLength(5);
    // The least number of animals is a 16-bit whole number of up to five digits.
    const core::Picture &minimumPicture = core::Picture::cached(u"@n5"_s);
    const core::NumberRange minimumRange{0, 32767};
    const auto minimumRefusal = [&]() -> QString {
        return numberEntryRefusal(u"BROJ GRLA", minimum->text(), minimumPicture, minimumRange);
    };
    auto *breed = new QLineEdit(shown.breed);
    breed->setObjectName(u"RASA"_s);
    breed->setMaxLength(25);
    if (!look.breedPlaceholder.isEmpty()) {
        breed->setPlaceholderText(look.breedPlaceholder);
        // Wide enough to show the hint whole.
        breed->setMinimumWidth(breed->fontMetrics().horizontalAdvance(look.breedPlaceholder) + 16);
    }
    QCheckBox *heifers = nullptr;
    if (!look.heifersText.isEmpty()) {
        heifers = new QCheckBox(look.heifersText);
        heifers->setObjectName(u"JUNICE"_s);
    }
    form->addRow(u"DATUM IZVEŠTAJA:"_s, date);
    form->addRow(u"BROJ GRLA:"_s, minimum);
    form->addRow(u"RASA:"_s, breed);
    form->addRow(new QLabel(u"za sve rase ostavite prazno"_s));
    if (heifers)
        form->addRow(heifers);
    layout->addLayout(form);
    const auto [ok, cancel] = addOkCancelRow(*layout);
    if (look.okIsDefault)
        ok->setDefault(true);
    const auto take = [&] {
        BreedersReviewValues typed;
        bool valid = false;
        const qint32 day = date->day(&valid);
        if (valid)
            typed.reportDate = day;
        // A number that does not read (Cancel keeping what was typed) leaves
        // the least number as it was.
        typed.minimumAnimals =
            minimumRefusal().isEmpty() ? minimum->text().trimmed().toInt() : shown.minimumAnimals;
        typed.breed = breed->text().trimmed();
        typed.heifers = heifers && heifers->isChecked();
        keep(typed);
    };
    QObject::connect(ok, &QPushButton::clicked, &dialog, [&] {
        // A date that does not read is refused, naming its entry: the review
        // would otherwise be built for the date the period had before.
        if (const core::TypedValue day = date->read(u"DATUM IZVEŠTAJA"_s); !day) {
            ui::showRefusal(date, day.refusal, QString());
            return;
        }
        // A letter in the number is refused naming the field, its text kept
        // to be mended, never read as another number.
        if (const QString refused = minimumRefusal(); !refused.isEmpty()) {
            ui::showRefusal(minimum, refused, QString());
            return;
        }
        take();
        dialog.accept();
    });
    QObject::connect(cancel, &QPushButton::clicked, &dialog, [&] {
        if (look.cancelKeepsValues)
            take();
        dialog.reject();
    });
    // The dialog opens where it was last left, at the size it had.
    ui::IniManager &ini = ui::IniManager::instance();
    ini.fetchWindow(dialog.objectName(), &dialog);
    const int answer = dialog.exec();
    ini.updateWindow(dialog.objectName(), &dialog);
    return answer == QDialog::Accepted ? ui::ResponseCode::Completed : ui::ResponseCode::Cancelled;
}

} // namespace cattle
