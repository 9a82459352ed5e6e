#include "rightswindows.h"

#include "framerights.h"
#include "passwordhash.h"
#include "recordform.h"
#include "simplebrowse.h"

#include "krave_dict/owners.h"

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tablerelations.h"
#include "platform/ui/procedureregistry.h"

#include <QtGui/QIntValidator>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>

namespace krave {

namespace {

class AssistantList : public Internal::SimpleBrowse
{
public:
    AssistantList(const ui::ProcedureCall &call, const QString &form, bool administratorsOnly)
        : SimpleBrowse(call, form)
        , m_administratorsOnly(administratorsOnly)
    {
    }

protected:
    bool open() override
    {
        if (m_administratorsOnly && !administratorMayProceed())
            return false;
        if (!session()->relations<Asist>().open())
            return false;
        Internal::SimpleList *list = makeList(QStringLiteral("ASISTENTI"), QString::fromUtf8("&1) Šifra"),
                                              {{QString::fromUtf8("Šifra"), Qt::AlignHCenter},
                                               {QStringLiteral("Naziv")}});
        list->addTab(QStringLiteral("&2) Naziv"));
        QPushButton *select = list->addButton(QStringLiteral("&Select"), QStringLiteral("select"));
        select->setEnabled(request() == ui::RequestCode::Select);
        finishOn(select, ui::ResponseCode::Completed);
        QObject::connect(select, &QPushButton::clicked, this, [this] { fetch(this->list()->currentKey()); });
        addRequestButton(QStringLiteral("&View"), ui::RequestCode::View);
        QPushButton *print = list->addButton(QStringLiteral("&ISPIS"), QStringLiteral("ispis"));
        QObject::connect(print, &QPushButton::clicked, this, [this] {
            ui::ProcedureRegistry::notDefined(QStringLiteral("IspisAsist"));
            this->list()->table()->setFocus(Qt::OtherFocusReason);
        });
        addRequestButton(QStringLiteral("&Insert"), ui::RequestCode::Insert);
        addRequestButton(QStringLiteral("&Change"), ui::RequestCode::Change);
        addRequestButton(QStringLiteral("&Delete"), ui::RequestCode::Delete);
        addCloseAndHelp();
        return true;
    }

    void close() override { session()->access<Asist>().close(); }

    QList<Internal::SimpleList::Row> rows() override
    {
        QList<Internal::SimpleList::Row> rows;
        data::TableAccess &table = session()->access<Asist>();
        const Asist &row = session()->record<Asist>();
        const int order = list()->currentTab() == 1 ? Asist::Key::Po_Nazivu : Asist::Key::Po_ShAsist;
        for (data::Result r = table.first(order); r; r = table.next())
            rows << Internal::SimpleList::Row{int(row.SHASIST),
                                              {QStringLiteral("%1").arg(row.SHASIST, 3, 10, QLatin1Char('0')), row.NAZIV}};
        return rows;
    }

    bool fetch(const QVariant &key) override
    {
        if (!key.isValid())
            return false;
        session()->record<Asist>().SHASIST = qint16(key.toInt());
        return bool(session()->access<Asist>().fetch(Asist::Key::Po_ShAsist));
    }

private:
    bool m_administratorsOnly;
};

// UpdateAsist (code and name) and UpdatePrava (also password and rights).
class AssistantForm : public Internal::RecordForm
{
public:
    AssistantForm(const ui::ProcedureCall &call, bool rights)
        : RecordForm(call)
        , m_rights(rights)
    {
    }

protected:
    bool buildFields(QWidget *page, QFormLayout *form) override
    {
        if (m_rights && !administratorMayProceed())
            return false;
        if (!session() || !session()->relations<Asist>().open())
            return false;
        m_opened = true;
        if (formRequest() == ui::RequestCode::Insert)
            session()->access<Asist>().clearBuffer();
        const Asist &row = session()->record<Asist>();
        const bool insert = formRequest() == ui::RequestCode::Insert;
        m_code = new QLineEdit(insert ? QString() : QStringLiteral("%1").arg(row.SHASIST, 3, 10, QLatin1Char('0')), page);
        m_code->setObjectName(QStringLiteral("ASI_SHASIST"));
        m_code->setValidator(new QIntValidator(0, 999, m_code));
        m_name = new QLineEdit(row.NAZIV, page);
        m_name->setObjectName(QStringLiteral("ASI_NAZIV"));
        m_name->setMaxLength(30);
        m_code->setReadOnly(!isEditable());
        m_name->setReadOnly(!isEditable());
        form->addRow(QString::fromUtf8("Šifra"), m_code);
        form->addRow(QStringLiteral("Prezime i ime"), m_name);
        if (m_rights) {
            m_password = new QLineEdit(page);
            m_password->setObjectName(QStringLiteral("ASI_LOZINKA"));
            m_password->setEchoMode(QLineEdit::Password);
            m_password->setMaxLength(20);
            m_password->setReadOnly(!isEditable());
            m_administrator = new QCheckBox(QStringLiteral("Administrator"), page);
            m_administrator->setObjectName(QStringLiteral("ASI_ADMIN"));
            m_administrator->setChecked(row.ADMIN == 1);
            m_administrator->setEnabled(isEditable());
            m_readOnly = new QCheckBox(QStringLiteral("Samo pregled"), page);
            m_readOnly->setObjectName(QStringLiteral("ASI_READONLY"));
            m_readOnly->setChecked(row.READONLY == 1);
            m_readOnly->setEnabled(isEditable());
            form->addRow(QStringLiteral("Lozinka"), m_password);
            form->addRow(QString(), m_administrator);
            form->addRow(QString(), m_readOnly);
        }
        return true;
    }

    bool save() override
    {
        data::TableRelations &relations = session()->relations<Asist>();
        if (isDelete()) {
            const data::Result removed = relations.remove();
            return removed ? true : refused(removed);
        }
        Asist &row = session()->record<Asist>();
        row.SHASIST = qint16(m_code->text().toInt());
        row.NAZIV = m_name->text().trimmed();
        if (m_rights) {
            const QString typed = m_password->text();
            if (!typed.isEmpty())
                row.LOZINKA = hashPassword(typed);
            else if (formRequest() == ui::RequestCode::Insert)
                row.LOZINKA.clear();
            row.ADMIN = m_administrator->isChecked() ? 1 : 0;
            row.READONLY = m_readOnly->isChecked() ? 1 : 0;
        }
        const data::Result written = formRequest() == ui::RequestCode::Insert ? relations.insert() : relations.update();
        return written ? true : refused(written);
    }

    void shutdown() override
    {
        if (m_password)
            m_password->clear();
        if (m_opened)
            session()->access<Asist>().close();
    }

private:
    bool m_rights;
    bool m_opened = false;
    QLineEdit *m_code = nullptr;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_password = nullptr;
    QCheckBox *m_administrator = nullptr;
    QCheckBox *m_readOnly = nullptr;
};

} // namespace

void registerRightsWindows(ui::ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("BrowseAsist"), ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 [](const ui::ProcedureCall &call) {
                     return (new AssistantList(call, QStringLiteral("UpdateAsist"), false))->execute();
                 });
    registry.add(QStringLiteral("PravaAsistenata"), ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 [](const ui::ProcedureCall &call) {
                     return (new AssistantList(call, QStringLiteral("UpdatePrava"), true))->execute();
                 });
    registry.add(QStringLiteral("UpdateAsist"), ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return (new AssistantForm(call, false))->execute(); });
    registry.add(QStringLiteral("UpdatePrava"), ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return (new AssistantForm(call, true))->execute(); });
    registry.add(QStringLiteral("IspisAsist"), ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &) { return ui::ProcedureRegistry::notDefined(QStringLiteral("IspisAsist")); });
}

} // namespace krave
