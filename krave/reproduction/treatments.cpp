#include "treatments.h"

#include "reproductionprints.h"
#include "reproductionprocedures_p.h"

#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/LECENJE.h"
#include "krave_dict/tables/LECNAL.h"
#include "krave_dict/tables/LECTER.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/report/viewreport.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/recordvalue.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

namespace krave {

namespace {

QString trimmedRight(const QString &text)
{
    QString t = text;
    while (!t.isEmpty() && t.back().isSpace())
        t.chop(1);
    return t;
}

// What a combo stands for: its code table, the field there, the treatment's field.
struct ComboTable
{
    const data::TableDef *table;
    int codeField;
    int key;
    int treatmentField;
};

ComboTable comboTable(bool finding)
{
    if (finding)
        return {&LECNAL::def(), LECNAL::F::NALAZ, LECNAL::Key::PO_NALAZ, LECENJE::F::NALAZ};
    return {&LECTER::def(), LECTER::F::TERAPIJA, LECTER::Key::PO_TERAPIJI, LECENJE::F::LECENJE};
}

} // namespace

// ---- BrowseLecenje ----

BrowseLecenje::BrowseLecenje(const ui::ProcedureCall &call) : ui::ListWindow(call) {}

void BrowseLecenje::declare(ui::ListDeclaration &declaration)
{
    using L = LECENJE::F;
    ui::ListOf<LECENJE> d;
    d.title = QStringLiteral("LEČENJE");
    d.form = QStringLiteral("UpdateLECENJE");
    d.column(QStringLiteral("RB"), L::RB, QStringLiteral("@n_4"));
    d.column(QStringLiteral("DATUM"), L::DATUM, QStringLiteral("@d5"));
    d.column(QStringLiteral("NALAZ"), L::NALAZ, QStringLiteral("@s50"));
    d.column(QStringLiteral("LECENJE"), L::LECENJE, QStringLiteral("@s50"));
    // One animal's rows: a step locator on the serial number.
    d.order(QStringLiteral("&1) RB"), LECENJE::Key::PO_IDG, ui::LocatorKind::Step).locatorField = L::RB;
    data::Session *s = session();
    d.value(QStringLiteral("GRLO"), [s] { return trimmedRight(s->record<GRLA>().IDG); });
    d.filter = QStringLiteral("LEC:IDG = GRLO");
    d.action({.name = QStringLiteral("print"), .text = QStringLiteral("&ISPIS"), .procedure = QStringLiteral("IspisLecenja")});
    declaration = std::move(d);
}

void BrowseLecenje::primeRecord()
{
    session()->record<LECENJE>().IDG = trimmedRight(session()->record<GRLA>().IDG);
}

// ---- UpdateLECENJE ----

void UpdateLECENJE::declare()
{
    using L = LECENJE::F;
    setTable<LECENJE>(QStringLiteral("Form LECENJE"));
    addTab(QStringLiteral("&1) General"));
    entry(QString(), L::IDG, QStringLiteral("@s13")).readOnly();
    entry(QStringLiteral("RB:"), L::RB, QStringLiteral("@n5"));
    date(QStringLiteral("DATUM:"), L::DATUM, QStringLiteral("@d5"));
    for (bool finding : {true, false}) {
        auto *box = new QComboBox;
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setMinimumContentsLength(50);
        box->setObjectName(finding ? QStringLiteral("NALAZ") : QStringLiteral("LECENJE"));
        addControl(box, finding ? QStringLiteral("NALAZ:") : QStringLiteral("LECENJE:"));
        (finding ? m_finding : m_treatment) = box;
        connect(box->lineEdit(), &QLineEdit::editingFinished, this, [this, box] {
            if (!isViewMode() && isOpen() && !takeCombo(box))
                box->setFocus();
        });
        connect(box, &QComboBox::activated, this, [this, box] {
            if (!isViewMode())
                takeCombo(box);
        });
    }
}

int UpdateLECENJE::startup()
{
    const int level = FormWindow::startup();
    if (level == 0) {
        fillCombo(m_finding);
        fillCombo(m_treatment);
    }
    return level;
}

// A new treatment belongs to the animal in the GRLA buffer.
void UpdateLECENJE::primeRecord()
{
    record<LECENJE>().IDG = trimmedRight(session()->record<GRLA>().IDG);
}

void UpdateLECENJE::fillCombo(QComboBox *box)
{
    if (!box)
        return;
    const ComboTable t = comboTable(box == m_finding);
    data::TableAccess &a = session()->access(*t.table);
    const QString current = box->currentText();
    box->clear();
    if (!a.open())
        return;
    for (data::Result r = a.first(t.key); r; r = a.next())
        box->addItem(ui::Internal::readField(*t.table, buffer(*t.table), t.codeField).toString());
    box->setEditText(current);
}

void UpdateLECENJE::onRefresh()
{
    const LECENJE &row = record<LECENJE>();
    if (m_finding && !m_finding->hasFocus())
        m_finding->setEditText(trimmedRight(row.NALAZ));
    if (m_treatment && !m_treatment->hasFocus())
        m_treatment->setEditText(trimmedRight(row.LECENJE));
}

bool UpdateLECENJE::takeCombo(QComboBox *box)
{
    const ComboTable t = comboTable(box == m_finding);
    LECENJE &row = record<LECENJE>();
    QString &target = box == m_finding ? row.NALAZ : row.LECENJE;
    const QString text = trimmedRight(box->currentText()).left(50);
    if (text == trimmedRight(target) || text.isEmpty()) {
        target = text;
        return true;
    }
    data::TableAccess &a = session()->access(*t.table);
    if (!a.open())
        return false;
    a.clearBuffer();
    ui::Internal::writeField(*t.table, buffer(*t.table), t.codeField, text);
    if (!a.fetch(t.key)) {
        const int answer = ui::MessageBox::show(QStringLiteral("Do you want to add this record to the file?\n%1").arg(text),
                                                QStringLiteral("Add New Record"), ui::MessageIcon::Question,
                                                QStringLiteral("&Yes|&No"), 1, false, window());
        if (answer != 1) {
            box->setEditText(trimmedRight(target));
            return false;
        }
        a.clearBuffer();
        ui::Internal::writeField(*t.table, buffer(*t.table), t.codeField, text);
        if (data::Result r = a.insert(); !r) {
            showError(r.error().message().title, r.error().message().text);
            box->setEditText(trimmedRight(target));
            return false;
        }
        fillCombo(box);
        box->setEditText(text);
    }
    target = ui::Internal::readField(*t.table, buffer(*t.table), t.codeField).toString();
    return true;
}

bool UpdateLECENJE::validate()
{
    return takeCombo(m_finding) && takeCombo(m_treatment);
}

namespace reproduction {

namespace {

ui::ResponseCode runPrint(const ui::ProcedureCall &call, Print kind)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    auto print = makePrint(*call.session, kind);
    return reportui::runReport(print->controller(), print->request(), call.caller);
}

} // namespace

void registerTreatments(ui::ProcedureRegistry &r)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    r.add(QStringLiteral("BrowseLecenje"), K::ListWindow, S::CallersSession, &ui::ListWindow::run<BrowseLecenje>);
    r.add(ui::FormWindow::procedure<UpdateLECENJE>(QStringLiteral("UpdateLECENJE")));
    r.add(QStringLiteral("IspisLecenja"), K::Report, S::CallersSession,
          [](const ui::ProcedureCall &call) { return runPrint(call, Print::Treatments); });
    r.add(QStringLiteral("BlankoKartonLek"), K::Report, S::CallersSession,
          [](const ui::ProcedureCall &call) { return runPrint(call, Print::BlankTreatmentCard); });
}

} // namespace reproduction

} // namespace krave
