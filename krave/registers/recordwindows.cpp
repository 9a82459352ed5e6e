// The register data carried into the animal records, the dams' identifiers,
// the heifers made from the register and the merge of the red
// Holstein-Friesian code.

#include "procedures.h"

#include "breedmerge.h"
#include "calvingregisterprofile.h"
#include "registerdialog.h"

#include "krave/dictionary/cowprofile.h"
#include "common/birthregister/heifers.h"
#include "common/birthregister/tattoos.h"
#include "common/frame/dateentry.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>

namespace krave {

namespace {

namespace br = common::birthregister;
using K = ui::ProcedureKind;
using S = ui::SessionUse;

// ---- the animal records ----

ui::ResponseCode copyIntoAnimals(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    if (ui::MessageBox::show(QStringLiteral("Upis brojeva registra i tetovira iz registra teladi u maticnu evidenciju?"),
                             QStringLiteral("UPIS REGISTARA I TETOVIRA"), ui::MessageIcon::Question,
                             QStringLiteral("Da|Ne"), 2) != 1)
        return ui::ResponseCode::Cancelled;
    const ui::ProcessDeclaration process{.procedure = QStringLiteral("UpisRegBrojevaITetovira"),
                                         .title = QStringLiteral("UPIS REG. BROJEVA I TETOVIRA IZ REGISTRA TELENJA..."),
                                         .cancellable = false, .doneText = QString()};
    return ui::runProcess(process, [&](ui::ProcessRun &run) -> data::Result {
        run.setRange(4);
        run.step();
        const QStringList failures = br::copyRegisterIntoAnimals(*call.session, calvingRegisterProfile(),
                                                                 [&](int done, int) { run.setProgress(done + 1); });
        run.setProgress(4);
        for (const QString &failure : failures)
            ui::MessageBox::show(failure);
        return {};
    }, call.caller);
}

ui::ResponseCode settleDams(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    if (ui::MessageBox::show(QStringLiteral("Upis IDa majke kod grla za grla čije su majke u bazi?"),
                             QStringLiteral("UPIS IDa MAJKE"), ui::MessageIcon::Question, QStringLiteral("Da|Ne"), 2) != 1)
        return ui::ResponseCode::Cancelled;
    const ui::ProcessDeclaration process{.procedure = QStringLiteral("UpisIDaMajki"), .title = QStringLiteral("UPIS IDa MAJKI"),
                                         .cancellable = false, .doneText = QString(), .failedMessage = &common::registerFailureText};
    return ui::runProcess(process, [&](ui::ProcessRun &run) {
        run.setRange(2);
        run.step();
        return br::settleDamIdentifiers(*call.session, calvingRegisterProfile());
    }, call.caller);
}

// ---- heifers ----

ui::ResponseCode createHeifers(const ui::ProcedureCall &call, QWidget *parent)
{
    const RegisterWindowValues &v = registerWindowValues();
    br::HeiferOutcome out;
    const ui::ProcessDeclaration process{.procedure = QStringLiteral("KreiranjeJunica"),
                                         .title = QStringLiteral("PRENOS U TOKU..."), .cancellable = false,
                                         .doneText = QString(), .failedMessage = &common::registerFailureText};
    const ui::ResponseCode response = ui::runProcess(process, [&](ui::ProcessRun &run) -> data::Result {
        out = br::createHeifers(*call.session, calvingRegisterProfile(), cowProfile(), heiferRules(),
                                {.until = ui::AppState::instance().period().to, .age = v.heiferAge,
                                 .correctNumbers = v.correctNumbers},
                                [&](int done, int total) {
                                    run.setRange(total);
                                    run.setProgress(done);
                                });
        return out.result;
    }, parent);
    if (out.result)
        ui::MessageBox::show(br::heiferCountMessage(out.added));
    return response;
}

class SetKreiranjaJunica : public registers::RegisterDialog
{
public:
    explicit SetKreiranjaJunica(const ui::ProcedureCall &call)
        : RegisterDialog(call, QStringLiteral("KREIRANJE JUNICA U MATIČNOJ EVIDENCIJI IZ REGISTRA TELENJA"))
    {
    }

protected:
    int startup() override
    {
        RegisterWindowValues &v = registerWindowValues();
        v.heiferAge = 1;
        v.correctNumbers = false;
        m_until = dateEntry("until", ui::AppState::instance().period().to);
        addRow(QStringLiteral("KREIRAJ ZAKLJUČNO SA:"), {m_until});
        auto *group = new QGroupBox(QStringLiteral("KREIRAJ JUNICE sa (6 ili 12 meseci)"), page());
        auto *row = new QHBoxLayout(group);
        m_ages = new QButtonGroup(this);
        const QList<QPair<QString, int>> ages{{QStringLiteral("6"), 1}, {QStringLiteral("12"), 2}, {QStringLiteral("Sve"), 0}};
        for (const auto &[text, value] : ages) {
            auto *b = new QRadioButton(text, group);
            b->setObjectName(QStringLiteral("age%1").arg(value));
            b->setChecked(value == 1);
            m_ages->addButton(b, value);
            row->addWidget(b);
        }
        addLine(group);
        m_correct = new QCheckBox(QStringLiteral("Ako su već kreirane koriguj i broj registra ako se razlikuje"), page());
        m_correct->setObjectName(QStringLiteral("correct"));
        addLine(m_correct);
        addButtons([this] { accept(); });
        finishLayout();
        return 0;
    }

private:
    void accept()
    {
        RegisterWindowValues &v = registerWindowValues();
        v.heiferAge = m_ages->checkedId() < 0 ? 1 : m_ages->checkedId();
        v.correctNumbers = m_correct->isChecked();
        ui::AppState &state = ui::AppState::instance();
        ui::Period p = state.period();
        p.to = m_until->day();
        state.setPeriod(p);
        (void)createHeifers(call(), page());
        finish(ui::ResponseCode::Completed);
    }

    common::DateEntry *m_until = nullptr;
    QButtonGroup *m_ages = nullptr;
    QCheckBox *m_correct = nullptr;
};

// ---- red Holstein-Friesians ----

ui::ResponseCode mergeBreeds(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    if (ui::MessageBox::show(QStringLiteral("Spoj HF i RHF u maticnoj evidenciji?"), QStringLiteral("SPAJANJE HF i RHF"),
                             ui::MessageIcon::Exclamation, QStringLiteral("Da|Ne"), 2) != 1)
        return ui::ResponseCode::Cancelled;
    const ui::ProcessDeclaration process{.procedure = QStringLiteral("SpajanjeHFiRHF"),
                                         .look = ui::ProcessWindow::Look::ExecutingQuery, .cancellable = false,
                                         .doneText = QString(), .failedMessage = &common::registerFailureText};
    return ui::runProcess(process, [&](ui::ProcessRun &run) {
        run.setRange(4);
        return mergeRedHolsteins(*call.session, [&](int done) { run.setProgress(done + 1); });
    }, call.caller);
}

} // namespace

namespace registers {

void registerRecordProcedures(ui::ProcedureRegistry &r)
{
    r.add(QStringLiteral("UpisRegBrojevaITetovira"), K::Process, S::OwnSession, &copyIntoAnimals);
    r.add(QStringLiteral("UpisIDaMajki"), K::Process, S::OwnSession, &settleDams);
    // The menu's older name for the same procedure.
    r.add(QStringLiteral("UpisIDMajki"), K::Process, S::OwnSession, &settleDams);
    r.add(QStringLiteral("SetKreiranjaJunica"), K::Form, S::OwnSession,
          [](const ui::ProcedureCall &call) { return (new SetKreiranjaJunica(call))->execute(); });
    r.add(QStringLiteral("KreiranjeJunica"), K::Process, S::CallersSession, [](const ui::ProcedureCall &call) {
        return call.session ? createHeifers(call, call.caller) : ui::ResponseCode::Cancelled;
    });
    r.add(QStringLiteral("SpajanjeHFiRHF"), K::Process, S::OwnSession, &mergeBreeds);
}

} // namespace registers

} // namespace krave
