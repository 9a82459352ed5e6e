#include "pedigreeorderwindows.h"

#include "platform/ui/frame.h"

#include <QtGui/QIntValidator>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>

using namespace Qt::StringLiterals;

namespace common::extracts {

namespace orderparts {

namespace {

// "OOO KOJA PREUZIMA GRLA": the number of the organisation the animals go to.
std::optional<int> askRecipient(QWidget *parent)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(u"IZVOZ GRLA"_s);
    auto *number = new QLineEdit(&dialog);
    number->setObjectName(u"PRIMALAC"_s);
    number->setValidator(new QIntValidator(1, 999, number));
    number->setMaxLength(3);
    auto *buttons = new QDialogButtonBox(&dialog);
    QPushButton *ok = buttons->addButton(u"&OK"_s, QDialogButtonBox::AcceptRole);
    buttons->addButton(u"&Cancel"_s, QDialogButtonBox::RejectRole);
    ok->setEnabled(false);
    QObject::connect(number, &QLineEdit::textChanged, ok, [number, ok] { ok->setEnabled(number->hasAcceptableInput()); });
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto *layout = new QFormLayout(&dialog);
    layout->addRow(u"BROJ OOO KOJA PREUZIMA GRLA:"_s, number);
    layout->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted || !number->hasAcceptableInput())
        return std::nullopt;
    return number->text().toInt();
}

} // namespace

QColor lockedColour()
{
    return QColor(255, 0, 0);
}

QString organisationSetting(const QString &name)
{
    return ui::AppState::instance().setting(name).trimmed();
}

void tell(const QString &text, QWidget *parent, ui::MessageIcon icon)
{
    ui::MessageBox::show(text, QString(), icon, u"&OK"_s, 1, false, parent);
}

QString requestPrint(const QString &mainOrganisation)
{
    return mainOrganisation.trimmed() == u"NS"_s ? u"IspisPedigreNS"_s : u"IspisPedigreBG"_s;
}

ui::ListAction rowProcedure(const QString &name, const QString &text, const QString &procedure)
{
    return {.name = name, .text = text, .procedure = procedure, .withCurrentRow = true};
}

bool numberOnSave(ui::FormWindow &form, qint64 &number, const std::function<qint64(data::Result *)> &next,
                  const std::function<bool(qint64)> &taken, const QString &takenText)
{
    if (form.formRequest() != ui::RequestCode::Insert)
        return true;
    if (number == 0) {
        data::Result error;
        number = next(&error);
        if (!error)
            tell(error.text(), form.window(), ui::MessageIcon::Error);
        return error.ok();
    }
    if (taken(number)) {
        QApplication::beep();
        tell(takenText, form.window(), ui::MessageIcon::Exclamation);
        form.cancelButton()->setFocus();
        return false;
    }
    return true;
}

QString transferFailure(const PedigreeTransferOutcome &out)
{
    const QString text = out.failedStep > 0 ? u"%1 #%2 %3"_s.arg(QString::number(out.result.error().code()))
                                                  .arg(out.failedStep, 2, 10, QChar(u'0'))
                                                  .arg(out.result.text())
                                            : out.result.text();
    return u"Transaction Error - "_s + text;
}

std::function<std::optional<int>(QWidget *parent)> &recipientQuestion()
{
    static std::function<std::optional<int>(QWidget *)> question = &askRecipient;
    return question;
}

void cullAfterHandOver(const ui::ProcedureCall &call, const ExtractProfile &profile, quint32 order,
                       const PedigreeOrderLook &look)
{
    const QString question = u"Izluči grla sa pedigrea?"_s;
    if (look.cullingWindow.isEmpty()) {
        offerCulling(*call.session, profile, order, question, call.caller);
        return;
    }
    if (ui::MessageBox::show(question, u"IZLUČI GRLA"_s, ui::MessageIcon::Question, u"Da|Ne"_s, 2, false, call.caller)
        != 1)
        return;
    if (ui::ProcedureRegistry::forCall(call).call(look.cullingWindow, ui::RequestCode::None, call, call.caller) == ui::ResponseCode::Completed)
        return;
    // The window closed without a choice: culled the usual way.
    int culled = 0;
    if (const data::Result r = cullOrderAnimals(*call.session, profile, order, 0, u"Prekid kontrole"_s, &culled); !r) {
        tell(u"%1 #A %2"_s.arg(r.error().code()).arg(r.text()), call.caller, ui::MessageIcon::Error);
        return;
    }
    tell(u"Izlučeno grla: %1"_s.arg(culled), call.caller);
}

} // namespace orderparts

bool offerCulling(data::Session &session, const ExtractProfile &profile, quint32 order, const QString &question,
                  QWidget *parent)
{
    using orderparts::tell;
    if (ui::MessageBox::show(question, u"IZLUČI GRLA"_s, ui::MessageIcon::Question, u"Da|Ne"_s, 2, false, parent) != 1)
        return false;
    if (ui::AppState::instance().login().readOnly) {
        tell(u"Nemate pravo da izlučujete grla."_s, parent, ui::MessageIcon::Exclamation);
        return false;
    }
    int culled = 0;
    if (const data::Result r = cullAtPreviousOwner(session, profile, order, &culled); !r) {
        tell(u"Greska prilikom izlucenja grla kod prethodnog vlasnika!"_s, parent, ui::MessageIcon::Error);
        return false;
    }
    tell(u"Izlučeno grla kod prethodnog vlasnika: %1"_s.arg(culled), parent);
    return true;
}

} // namespace common::extracts
