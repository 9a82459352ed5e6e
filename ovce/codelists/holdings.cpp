/*
 * Registers a list and form over one owner's holdings, and a dialog that stamps a typed holding
 * onto the items of a commission. Both take their subject from record buffers of the caller's
 * session: the list and its form from VLASNICI, the dialog from KZAPO_N_NS. The caller therefore
 * has to load the right row into that buffer before opening either window. The form stores the
 * holding first and touches the sheep afterwards in a separate UPDATE, while the dialog checks
 * that the holding exists before it writes.
 */
#include "holdings.h"

#include "ovce/dictionary/ovcetables.h"
#include "ovce_dict/tables/KZAPO_N_NS.h"

#include "common/codelists/codelistprofile.h"

#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/enterkeynavigator.h"
#include "platform/ui/form/codelist.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ovce::Internal {

namespace {

// The failure of a write as the user reads it: the database's code, the
// statement's mark ("#A ") and its text.
QString failure(const data::Result &r, const char *mark)
{
    // The mark tells which statement failed: A fills every sheep, B the sheep without an
    // identifier, N the commission's items. Code 19 with "#A " reads "19#A " followed by the
    // database's text.
    return QString::number(r.code()) + QLatin1String(mark) + r.text();
}

// The holdings of the owner in the owners' buffer.
class HoldingList : public ui::ListWindow
{
public:
    HoldingList(const ui::ProcedureCall &call, ui::ListDeclaration d) : ListWindow(call, std::move(d)) {}

protected:
    void declare(ui::ListDeclaration &d) override
    {
        // The lambda reads the owner from the buffer when the list asks for the value, not when it
        // is declared. The name VLASNIK has to match the one in the filter below.
        d.value(u"VLASNIK"_s, [this] { return QVariant(session()->record<VLASNICI>().SH_VLASNIKA); });
        d.filter = u"HID:SH_VLASNIKA = VLASNIK"_s;
    }
};

// The holding's form: a new holding is the listed owner's; after a change with "UPIS HIDa za sva grla" ticked it
// asks whose sheep take the identifier as saved.
class HoldingForm : public ui::CodeListForm
{
public:
    using CodeListForm::CodeListForm;

protected:
    void declare() override
    {
        // The base declares the form's own fields first, and the tick box is added after them.
        // onRefresh() and save() use m_fill without a null test, so it has to be created here.
        CodeListForm::declare();
        m_fill = new QCheckBox(u"UPIS HIDa za sva grla"_s);
        m_fill->setObjectName(u"upisHida"_s);
        addControl(m_fill);
    }

    // The owner's code is not a field of the form, so the user cannot enter it. Without this line
    // a new holding would belong to no owner and drop out of the filtered list.
    void primeRecord() override { record<HIDOVI>().SH_VLASNIKA = record<VLASNICI>().SH_VLASNIKA; }

    // A new holding does not offer the tick box. save() tests the request again, so a hidden box
    // has no effect there.
    void onRefresh() override { m_fill->setVisible(formRequest() == ui::RequestCode::Change); }

    bool save() override
    {
        // The holding goes first: if its save fails, the sheep keep their identifiers and the form
        // learns of the failure.
        if (!CodeListForm::save())
            return false;
        if (formRequest() == ui::RequestCode::Change && m_fill->isChecked())
            fillSheep();
        // The holding is already stored here, so a failed or cancelled fill does not turn the save
        // into a failure. fillSheep() reports its own errors.
        return true;
    }

private:
    void fillSheep()
    {
        // Answers count from 1 in the order of the button texts: 1 is all sheep, 2 those without
        // an identifier. Any other answer leaves the sheep alone.
        const int answer = ui::MessageBox::show(u"Upis HID brojeva?"_s, u"UPIS HIDOVA"_s, ui::MessageIcon::Question,
                                                u"Za sva grla|Za grla koja nemaju HID|Odustani"_s, 3, false, window());
        if (answer != 1 && answer != 2)
            return;
        const HIDOVI &holding = record<HIDOVI>();
        const QVariantMap values{{u"hid"_s, holding.HID}, {u"owner"_s, holding.SH_VLASNIKA}};
        // For an owner whose three sheep have HID "A", an empty text and NULL, answer 1 overwrites
        // all three and answer 2 the last two. The parentheses around the OR matter: AND binds
        // tighter, so without them sheep of other owners with a NULL HID would be changed too.
        const data::Result r = answer == 1
            ? data::exec(*session(), u"UPDATE {Ovce} SET HID = :hid WHERE SH_VLASNIKA = :owner"_s, values)
            : data::exec(*session(), u"UPDATE {Ovce} SET HID = :hid WHERE SH_VLASNIKA = :owner"
                                     " AND (HID = '' OR HID IS NULL)"_s, values);
        if (r)
            ui::MessageBox::show(u"Uspesno su upisani HID brojevi."_s, QString(), ui::MessageIcon::Information,
                                 u"&OK"_s, 1, false, window());
        else
            ui::MessageBox::show(failure(r, answer == 1 ? "#A " : "#B "), QString(), ui::MessageIcon::Exclamation,
                                 u"&OK"_s, 1, true, window());
    }

    QCheckBox *m_fill = nullptr;
};

void registerHoldingList(ui::ProcedureRegistry &registry)
{
    using F = HIDOVI::F;
    ui::CodeList<HIDOVI> c(u"BrowseHIDovi"_s, u"HID brojevi"_s, u"UpdateHIDOVI"_s);
    // HoldingList finds its owner in the session's VLASNICI buffer, so it has to share the session
    // in which the caller filled it.
    c.listSession = ui::SessionUse::CallersSession;
    c.list.headerSorting = true;
    c.order(u"&1) PO HIDU"_s, HIDOVI::Key::PO_HIDU, ui::LocatorKind::Incremental).locatorField = F::HID;
    c.field(F::HID).titled(u"HID"_s).prompted(u"HID:"_s).picture(u"@s12"_s);
    c.field(F::HIDADRESA).titled(u"HIDADRESA"_s).prompted(u"ADRESA:"_s).picture(u"@s50"_s);
    c.field(F::HIDMESTO).titled(u"HIDMESTO"_s).prompted(u"MESTO:"_s).picture(u"@s50"_s);
    // These replace the standard windows with the ones that filter by owner and fill the sheep.
    // They have to be set before add() registers the pair.
    c.listClass<HoldingList>();
    c.formClass<HoldingForm>();
    c.add(registry);
}

// "IZABERI HID": the typed holding (any owner's row of that identifier) into
// every item of the commission record in KZAPO_N_NS's buffer.
class ChosenHoldingDialog : public ui::WindowController
{
public:
    explicit ChosenHoldingDialog(const ui::ProcedureCall &call) : WindowController(call, ui::ProcedureKind::Form) {}

protected:
    int startup() override
    {
        auto *page = new QWidget;
        page->setWindowTitle(u"IZABERI HID"_s);
        m_hid = new QLineEdit(page);
        m_hid->setObjectName(u"IZABRANIHID"_s);
        // The same length as the HID entry of the holding's form, so any identifier typed there
        // fits here.
        m_hid->setMaxLength(12);
        auto *prompt = new QLabel(u"HID:"_s, page);
        prompt->setBuddy(m_hid);
        auto *field = new QHBoxLayout;
        field->addWidget(prompt);
        field->addWidget(m_hid);
        QPushButton *ok = ui::namedButton(u"&OK"_s, u"ok"_s, page);
        QPushButton *cancel = ui::namedButton(u"&Cancel"_s, u"cancel"_s, page);
        // In a Qt dialog Enter can press an auto-default button. Switching this off keeps Enter in
        // the entry from starting the write that way.
        ok->setAutoDefault(false);
        cancel->setAutoDefault(false);
        auto *layout = new QVBoxLayout(page);
        layout->addLayout(field);
        layout->addWidget(new QLabel(u"UNETI HID BIĆE UPISAN SVIM GRLIMA."_s, page));
        layout->addLayout(ui::buttonRow({ok, cancel}));
        setWidget(page);
        // The write comes before finish() because it still reads the entry and shows its messages
        // over this window.
        QObject::connect(ok, &QPushButton::clicked, this, [this] {
            writeHolding();
            finish(ui::ResponseCode::Completed);
        });
        finishOn(cancel, ui::ResponseCode::Cancelled);
        if (navigator())
            navigator()->excludeControl(ok);
        return 0;
    }

private:
    void writeHolding()
    {
        data::Session &s = *session();
        const QString hid = m_hid->text().trimmed();
        // This test protects the items: for an unknown identifier the subqueries below would find
        // no row and set HID, address and place to NULL. It counts because several owners may have
        // the same identifier.
        if (data::scalar(s, u"SELECT COUNT(*) FROM {HIDOVI} WHERE HID = :hid"_s, {{u"hid"_s, hid}}).toInt() == 0) {
            ui::MessageBox::show(u"Izabrani HID ne postoji u bazi HIDova!"_s, QString(), ui::MessageIcon::Exclamation,
                                 u"&OK"_s, 1, true, window());
            return;
        }
        // Of several owners' rows of the identifier, the first owner's.
        const KZAPO_N_NS &head = s.record<KZAPO_N_NS>();
        // If owners 0002 and 0005 both have the identifier, MIN picks 0002 in all three
        // subqueries, so identifier, address and place come from the same holding. The :owner in
        // the last condition is the commission's owner and may differ from the holding's. Each
        // place the identifier is used has its own parameter name, and all six are bound to the
        // same text.
        const data::Result r = data::exec(
            s,
            u"UPDATE {KZAPO_NS} SET HID = (SELECT H.HID FROM {HIDOVI} H WHERE H.HID = :hid"
            " AND H.SH_VLASNIKA = (SELECT MIN(F.SH_VLASNIKA) FROM {HIDOVI} F WHERE F.HID = :hid6)),"
            " HIDADRESA = (SELECT H.HIDADRESA FROM {HIDOVI} H WHERE H.HID = :hid2"
            " AND H.SH_VLASNIKA = (SELECT MIN(F.SH_VLASNIKA) FROM {HIDOVI} F WHERE F.HID = :hid3)),"
            " HIDMESTO = (SELECT H.HIDMESTO FROM {HIDOVI} H WHERE H.HID = :hid4"
            " AND H.SH_VLASNIKA = (SELECT MIN(F.SH_VLASNIKA) FROM {HIDOVI} F WHERE F.HID = :hid5))"
            " WHERE GODINA = :year AND OZNAKA = :mark AND SH_VLASNIKA = :owner AND RASA = :breed"_s,
            {{u"hid"_s, hid}, {u"hid2"_s, hid}, {u"hid3"_s, hid}, {u"hid4"_s, hid}, {u"hid5"_s, hid},
             {u"hid6"_s, hid},
             {u"year"_s, head.GODINA}, {u"mark"_s, head.OZNAKA},
             {u"owner"_s, head.SH_VLASNIKA}, {u"breed"_s, head.RASA}});
        if (r)
            ui::MessageBox::show(u"Uspesno upisani HID brojevi"_s, QString(), ui::MessageIcon::Information, u"&OK"_s, 1,
                                 false, window());
        else
            ui::MessageBox::show(failure(r, "#N "), QString(), ui::MessageIcon::Exclamation, u"&OK"_s, 1, true, window());
    }

    QLineEdit *m_hid = nullptr;
};

} // namespace

void registerHoldings(ui::ProcedureRegistry &registry)
{
    registerHoldingList(registry);
    // The dialog needs the caller's session because the year, mark, owner and breed that select
    // the items come from its KZAPO_N_NS buffer.
    registry.add(u"UpisIzabranogHIDsmotra"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return (new ChosenHoldingDialog(call))->execute(); });
}

} // namespace ovce::Internal
