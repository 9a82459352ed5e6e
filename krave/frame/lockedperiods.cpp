#include "lockedperiods.h"

#include "dateentry.h"
#include "framerights.h"
#include "organisationsettings.h"
#include "simplelist.h"

#include "krave_dict/owners.h"

#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/enterkeynavigator.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/frame.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/windowcontroller.h"

#include <QtGui/QIntValidator>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

namespace krave {

namespace {

QString shortDate(qint32 day)
{
    return core::Picture::cached(QStringLiteral("@d5")).format(day).trimmed();
}

ui::ProcedureRegistry &registryOf(const ui::ProcedureCall &call)
{
    return call.frame ? call.frame->procedures() : ui::ProcedureRegistry::program();
}

class BrowseZPER : public ui::WindowController
{
public:
    BrowseZPER(const ui::ProcedureCall &call)
        : WindowController(call, ui::ProcedureKind::ListWindow)
    {
    }

protected:
    int startup() override
    {
        if (!administratorMayProceed() || !session())
            return 1;
        data::TableAccess &table = session()->access<ZPER>();
        if (!table.open())
            return 1;
        m_opened = true;
        // The two known rows exist whenever the list opens.
        ZPER &row = session()->record<ZPER>();
        for (const auto &[number, text] : {std::pair{1, "LAKTACIJE"}, std::pair{2, "TELENJA"}}) {
            row.RB = quint8(number);
            if (!table.fetch(ZPER::Key::PO_RB)) {
                table.clearBuffer();
                row.RB = quint8(number);
                row.OPIS = QLatin1String(text);
                table.insert();
            }
        }
        m_list = new Internal::SimpleList(QStringLiteral("&1) RB"),
                                          {{QStringLiteral("RB"), Qt::AlignRight},
                                           {QStringLiteral("OPIS")},
                                           {QStringLiteral("DATUM")}});
        m_list->setWindowTitle(QString::fromUtf8("Zaključani periodi"));
        m_list->table()->setToolTip(QStringLiteral("Browsing the ZPER file"));
        const std::pair<const char *, ui::RequestCode> buttons[] = {
            {"&View", ui::RequestCode::View}, {"&Insert", ui::RequestCode::Insert},
            {"&Change", ui::RequestCode::Change}, {"&Delete", ui::RequestCode::Delete}};
        for (const auto &[text, request] : buttons) {
            QPushButton *button = m_list->addButton(QLatin1String(text), QString::fromLatin1(text).remove(u'&').toLower());
            const ui::RequestCode asked = request;
            QObject::connect(button, &QPushButton::clicked, this, [this, asked] { runForm(asked); });
        }
        finishOn(m_list->addButton(QStringLiteral("&Close"), QStringLiteral("close")), ui::ResponseCode::Completed);
        m_list->addButton(QStringLiteral("&Help"), QStringLiteral("help"))->setEnabled(false);
        QObject::connect(m_list, &Internal::SimpleList::activated, this,
                         [this] { runForm(ui::RequestCode::Change); });
        load();
        setWidget(m_list);
        return 0;
    }

    void shutdown() override
    {
        if (m_opened)
            session()->access<ZPER>().close();
    }

private:
    void load(const QVariant &keep = QVariant())
    {
        QList<Internal::SimpleList::Row> rows;
        data::TableAccess &table = session()->access<ZPER>();
        ZPER &row = session()->record<ZPER>();
        for (data::Result r = table.first(ZPER::Key::PO_RB); r; r = table.next())
            rows << Internal::SimpleList::Row{int(row.RB),
                                              {QStringLiteral("%1").arg(row.RB, 3), row.OPIS, shortDate(row.DATUM)}};
        m_list->setRows(rows, keep);
    }

    void runForm(ui::RequestCode request)
    {
        const QVariant key = m_list->currentKey();
        if (request != ui::RequestCode::Insert) {
            if (!key.isValid())
                return;
            session()->record<ZPER>().RB = quint8(key.toInt());
            if (!session()->access<ZPER>().fetch(ZPER::Key::PO_RB))
                return;
        }
        registryOf(call()).call(QStringLiteral("UpdateZPER"), request, call(), window());
        load(key);
    }

    Internal::SimpleList *m_list = nullptr;
    bool m_opened = false;
};

class UpdateZPER : public ui::WindowController
{
public:
    UpdateZPER(const ui::ProcedureCall &call)
        : WindowController(call, ui::ProcedureKind::Form)
    {
    }

protected:
    int startup() override
    {
        if (request() == ui::RequestCode::Insert || request() == ui::RequestCode::Delete) {
            ui::ErrorManager::instance().throwMessage(request() == ui::RequestCode::Insert
                                                          ? ui::PlatformMessage::InvalidInsertRequest
                                                          : ui::PlatformMessage::InvalidDeleteRequest);
            return 1;
        }
        if (!session() || !session()->access<ZPER>().open())
            return 1;
        m_opened = true;
        const ZPER &row = session()->record<ZPER>();
        const bool view = request() == ui::RequestCode::View || ui::AppState::instance().login().readOnly;

        auto *page = new QWidget;
        page->setWindowTitle(view ? QStringLiteral("View Record") : QStringLiteral("Record Will Be Changed"));
        auto *general = new QWidget;
        m_number = new QLineEdit(QString::number(row.RB), general);
        m_number->setObjectName(QStringLiteral("ZPE_RB"));
        m_number->setValidator(new QIntValidator(0, 255, m_number));
        m_text = new QLineEdit(row.OPIS, general);
        m_text->setObjectName(QStringLiteral("ZPE_OPIS"));
        m_text->setMaxLength(39);
        m_date = new DateEntry(general);
        m_date->setObjectName(QStringLiteral("ZPE_DATUM"));
        m_date->setDay(row.DATUM);
        for (QLineEdit *entry : {m_number, m_text, static_cast<QLineEdit *>(m_date)})
            entry->setReadOnly(view);
        auto *form = new QFormLayout(general);
        form->addRow(QStringLiteral("RB:"), m_number);
        form->addRow(QStringLiteral("OPIS:"), m_text);
        form->addRow(QStringLiteral("DATUM:"), m_date);
        auto *tabs = new QTabWidget(page);
        tabs->addTab(general, QStringLiteral("&1) General"));

        auto *ok = new QPushButton(QStringLiteral("&OK"), page);
        ok->setObjectName(QStringLiteral("ok"));
        ok->setToolTip(QStringLiteral("Accept data and close the window"));
        ok->setAutoDefault(false);
        auto *cancel = new QPushButton(QStringLiteral("&Cancel"), page);
        cancel->setObjectName(QStringLiteral("cancel"));
        cancel->setToolTip(QStringLiteral("Cancel operation"));
        cancel->setAutoDefault(false);
        auto *help = new QPushButton(QStringLiteral("&Help"), page);
        help->setAutoDefault(false);
        help->setEnabled(false);
        auto *buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        buttons->addWidget(help);
        auto *layout = new QVBoxLayout(page);
        layout->addWidget(tabs);
        layout->addLayout(buttons);
        setWidget(page);
        if (view)
            finishOn(ok, ui::ResponseCode::Completed);
        else
            QObject::connect(ok, &QPushButton::clicked, this, [this] { save(); });
        if (navigator())
            navigator()->excludeControl(ok);
        finishOn(cancel, ui::ResponseCode::Cancelled);
        return 0;
    }

    void shutdown() override
    {
        if (m_opened)
            session()->access<ZPER>().close();
    }

private:
    // The row is written first; its lock date applies the moment it is saved.
    void save()
    {
        bool dateOk = false;
        const qint32 day = m_date->day(&dateOk);
        if (!dateOk) {
            ui::MessageBox::beep();
            m_date->setFocus(Qt::OtherFocusReason);
            return;
        }
        ZPER &row = session()->record<ZPER>();
        row.RB = quint8(m_number->text().toInt());
        row.OPIS = m_text->text().trimmed();
        row.DATUM = day;
        const data::Result saved = session()->access<ZPER>().update();
        if (!saved) {
            const data::PlatformMessage message = saved.error().message();
            ui::MessageBox::show(message.text, message.title, ui::MessageIcon::Exclamation);
            return;
        }
        const QString name = lockDateName(row.RB);
        if (!name.isEmpty())
            ui::AppState::instance().setLockDate(name, day);
        finish(ui::ResponseCode::Completed);
    }

    QLineEdit *m_number = nullptr;
    QLineEdit *m_text = nullptr;
    DateEntry *m_date = nullptr;
    bool m_opened = false;
};

} // namespace

QString lockedPeriodRefusal(LockedPeriod period, qint32 day)
{
    const qint32 locked = ui::AppState::instance().lockDate(lockDateName(int(period)));
    if (locked == 0 || day > locked)
        return QString();
    const QString text = period == LockedPeriod::Lactations
                             ? QString::fromUtf8("Spisak laktacija je zaključan do ")
                             : QString::fromUtf8("Registar telenja je zaključan do ");
    return text + shortDate(locked);
}

void registerLockedPeriods(ui::ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("BrowseZPER"), ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 [](const ui::ProcedureCall &call) { return (new BrowseZPER(call))->execute(); });
    registry.add(QStringLiteral("UpdateZPER"), ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return (new UpdateZPER(call))->execute(); });
}

} // namespace krave
