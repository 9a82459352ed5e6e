// UvozGrlaizOOO: the window "Uvoz podataka" where the user types the code he
// was sent, the new owner and the new holding, and the take-over it starts.

#include "reviewwindows.h"

#include "takeover.h"
#include "transfercode.h"

#include "krave_dict/tables/HIDOVI.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/frame.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"

#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace krave::reviews {

namespace {

// The new owner and holding keep what was entered last, while the program runs.
QString &lastOwner()
{
    static QString value;
    return value;
}

QString &lastHolding()
{
    static QString value;
    return value;
}

class TakeOverDialog : public QDialog
{
public:
    explicit TakeOverDialog(const ui::ProcedureCall &call) : QDialog(call.caller), m_call(call)
    {
        setWindowTitle(QStringLiteral("Uvoz podataka"));
        auto *grid = new QGridLayout(this);
        grid->addWidget(new QLabel(QStringLiteral("UNESITE KOD KOJI VAM JE POSLAT:")), 0, 0, 1, 3);
        m_code = new QLineEdit;
        m_code->setObjectName(QStringLiteral("code"));
        m_code->setMaxLength(19);
        grid->addWidget(m_code, 1, 0, 1, 3);
        grid->addWidget(new QLabel(QStringLiteral("Šifra vlasnika")), 2, 0);
        m_owner = new QLineEdit(lastOwner());
        m_owner->setObjectName(QStringLiteral("owner"));
        m_owner->setMaxLength(4);
        grid->addWidget(m_owner, 2, 1);
        auto *ownerPick = new QPushButton(QStringLiteral("..."));
        grid->addWidget(ownerPick, 2, 2);
        m_ownerName = new QLabel;
        grid->addWidget(m_ownerName, 3, 1, 1, 2);
        grid->addWidget(new QLabel(QStringLiteral("HID:")), 4, 0);
        m_holding = new QLineEdit(lastHolding());
        m_holding->setObjectName(QStringLiteral("holding"));
        m_holding->setMaxLength(12);
        grid->addWidget(m_holding, 4, 1);
        auto *holdingPick = new QPushButton(QStringLiteral("..."));
        grid->addWidget(holdingPick, 4, 2);
        auto *buttons = new QDialogButtonBox;
        buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
        buttons->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole);
        grid->addWidget(buttons, 5, 0, 1, 3);
        connect(buttons, &QDialogButtonBox::accepted, this, [this] { ok(); });
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        connect(m_owner, &QLineEdit::editingFinished, this, [this] { checkOwner(false); });
        connect(ownerPick, &QPushButton::clicked, this, [this] { checkOwner(true); });
        connect(m_holding, &QLineEdit::editingFinished, this, [this] { checkHolding(false); });
        connect(holdingPick, &QPushButton::clicked, this, [this] { checkHolding(true); });
        showOwnerName();
    }

private:
    data::Session &session() const { return *m_call.session; }
    ui::ProcedureRegistry &registry() const
    {
        return m_call.frame ? m_call.frame->procedures() : ui::ProcedureRegistry::program();
    }

    bool ownerExists(const QString &code, QString *name)
    {
        data::TableAccess &owners = session().access<VLASNICI>();
        if (!owners.open())
            return false;
        VLASNICI &v = session().record<VLASNICI>();
        v.SH_VLASNIKA = code;
        const bool found = bool(owners.fetch(VLASNICI::Key::Po_ShVlasnika));
        if (found && name)
            *name = v.IME;
        owners.close();
        return found;
    }

    void showOwnerName()
    {
        QString name;
        m_ownerName->setText(ownerExists(m_owner->text().trimmed(), &name) ? name : QString());
    }

    // A typed owner must exist; otherwise (or from the button) the owners'
    // list opens to choose one.
    void checkOwner(bool pick)
    {
        const QString code = m_owner->text().trimmed();
        if (!pick && (code.isEmpty() || ownerExists(code, nullptr))) {
            showOwnerName();
            return;
        }
        session().record<VLASNICI>().SH_VLASNIKA = code;
        if (registry().call(QStringLiteral("BrowseVLASNICI"), ui::RequestCode::Select, m_call, this)
            == ui::ResponseCode::Completed)
            m_owner->setText(session().record<VLASNICI>().SH_VLASNIKA);
        else if (!pick)
            m_owner->setFocus();
        showOwnerName();
    }

    bool holdingExists(const QString &hid)
    {
        data::TableAccess &holdings = session().access<HIDOVI>();
        if (!holdings.open())
            return false;
        data::Statement s(session(), QStringLiteral("SELECT COUNT(*) FROM {HIDOVI} WHERE HID = :hid"));
        s.bind(QStringLiteral("hid"), hid);
        const bool found = s.exec() && s.next() && s.value(0).toInt() > 0;
        holdings.close();
        return found;
    }

    void checkHolding(bool pick)
    {
        const QString hid = m_holding->text().trimmed();
        if (!pick && (hid.isEmpty() || holdingExists(hid)))
            return;
        if (registry().call(QStringLiteral("BrowseHIDovi"), ui::RequestCode::Select, m_call, this)
            == ui::ResponseCode::Completed)
            m_holding->setText(session().record<HIDOVI>().HID);
        else if (!pick)
            m_holding->setFocus();
    }

    void ok()
    {
        const QString owner = m_owner->text().trimmed();
        const QString holding = m_holding->text().trimmed();
        if (owner.isEmpty() || holding.isEmpty()) {
            ui::MessageBox::show(QStringLiteral("Morate uneti podatke o novom vlasniku i HIDu!"), QString(),
                                 ui::MessageIcon::None, QStringLiteral("&OK"), 1, true, this);
            return;
        }
        lastOwner() = owner;
        lastHolding() = holding;
        TakeOverRequest request;
        request.transferCode = transferCodeOf(m_code->text());
        request.owner = owner;
        request.holding = holding;
        request.organisation = ui::AppState::instance().organisationNumber();
        request.replaceExisting = [this](const QString &id) {
            return ui::MessageBox::show(QStringLiteral("Grlo:") + id
                                            + QStringLiteral(" vec postoji u bazi, zelite li preuzeti uvezene podatke?"),
                                        QStringLiteral("DUPLI ID"), ui::MessageIcon::Question, QStringLiteral("Da|Ne"), 2,
                                        false, this)
                   == 1;
        };
        TakeOverResult result;
        ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, this);
        progress.setWindowTitle(QStringLiteral("Prenos u toku..."));
        progress.setCancellable(false);
        request.progress = [&progress](int underCode, int takenOver) {
            progress.setRange(underCode);
            progress.setProgress(takenOver);
            progress.setText(QStringLiteral("Grla pod kodom: %1   Preuzeto: %2")
                                 .arg(core::Picture::cached(QStringLiteral("@n7")).format(underCode).trimmed())
                                 .arg(core::Picture::cached(QStringLiteral("@n7")).format(takenOver).trimmed()));
        };
        progress.run([&](ui::ProcessWindow &) {
            result = takeOverAnimals(session(), request);
            return false;
        });
        if (!result.result)
            ui::MessageBox::show(QStringLiteral("Greska pri upisu, pokusajte ponovo.\n") + result.result.text(), QString(),
                                 ui::MessageIcon::Error, QStringLiteral("&OK"), 1, false, this);
        ui::MessageBox::show(takeOverMessage(result), QString(), ui::MessageIcon::None, QStringLiteral("&OK"), 1, false, this);
        accept();
    }

    ui::ProcedureCall m_call;
    QLineEdit *m_code;
    QLineEdit *m_owner;
    QLabel *m_ownerName;
    QLineEdit *m_holding;
};

} // namespace

ui::ResponseCode takeOverWindow(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    TakeOverDialog dialog(call);
    return dialog.exec() == QDialog::Accepted ? ui::ResponseCode::Completed : ui::ResponseCode::Cancelled;
}

} // namespace krave::reviews
