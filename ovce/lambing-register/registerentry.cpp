// The register's entry: the period dialog OdDoDatumaReg (the period and the
// main organisation, then the duplicate identifiers of the period), the
// duplicate identifiers' window of the menu (ProveraDuplihID) and of the
// entry (VidiDuple).

#include "registerentry.h"

#include "lambinglists.h"
#include "lambingprofile.h"

#include "common/calvings/flockbirthsave.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PJAG.h"
#include "ovce_dict/tables/VLASNICI.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/calendardialog.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/frame.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

using K = ui::ProcedureKind;
using S = ui::SessionUse;

// "DUPLI ID BROJEVI": the pairs by dam, a locator on the dam; the print
// only with the menu's check.
class DuplicatesWindow : public ui::WindowController
{
public:
    DuplicatesWindow(const ui::ProcedureCall &call, QList<QPair<QString, QString>> pairs, bool withPrint)
        : WindowController(call), m_pairs(std::move(pairs)), m_withPrint(withPrint)
    {
    }

protected:
    int startup() override
    {
        auto *content = new QWidget;
        auto *layout = new QVBoxLayout(content);
        if (!m_withPrint)
            layout->addWidget(new QLabel(u"U REGISTRU JAGNJENJA POSTOJE DUPLI ID BROJEVI !"_s));
        auto *tabs = new QTabBar;
        tabs->addTab(u"&1) ID MAJKE"_s);
        layout->addWidget(tabs);
        auto *locator = new QLineEdit;
        locator->setObjectName(u"locator"_s);
        layout->addWidget(locator);
        auto *table = new QTableWidget(int(m_pairs.size()), 2);
        table->setObjectName(u"pairs"_s);
        table->setHorizontalHeaderLabels({u"ID MAJKE"_s, u"DUPLI ID U REGISTRU"_s});
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->verticalHeader()->hide();
        for (int i = 0; i < m_pairs.size(); ++i) {
            table->setItem(i, 0, new QTableWidgetItem(m_pairs[i].first));
            table->setItem(i, 1, new QTableWidgetItem(m_pairs[i].second));
        }
        table->setColumnWidth(0, 200);
        table->setColumnWidth(1, 200);
        table->setMinimumSize(440, 300);
        layout->addWidget(table);
        connect(locator, &QLineEdit::textEdited, table, [this, table](const QString &text) {
            for (int i = 0; i < m_pairs.size(); ++i)
                if (m_pairs[i].first.compare(text, Qt::CaseInsensitive) >= 0) {
                    table->selectRow(i);
                    return;
                }
        });
        auto *buttons = new QHBoxLayout;
        if (m_withPrint) {
            auto *print = new QPushButton(u"ISPIS"_s);
            print->setObjectName(u"print"_s);
            print->setEnabled(!m_pairs.isEmpty());
            connect(print, &QPushButton::clicked, this, [this] { callProcedure(u"IspisDuplihID"_s); });
            buttons->addWidget(print);
        }
        buttons->addStretch();
        auto *close = new QPushButton(u"&Close"_s);
        close->setObjectName(u"close"_s);
        finishOn(close, ui::ResponseCode::Completed);
        buttons->addWidget(close);
        if (m_withPrint) {
            auto *help = new QPushButton(u"&Help"_s);
            help->setObjectName(u"help"_s);
            buttons->addWidget(help);
        }
        layout->addLayout(buttons);
        setWidget(content);
        setWindowTitle(u"DUPLI ID BROJEVI"_s);
        return 0;
    }

private:
    QList<QPair<QString, QString>> m_pairs;
    bool m_withPrint;
};

QList<QPair<QString, QString>> periodDuplicates(data::Session &session, QWidget *parent)
{
    const ui::Period period = ui::AppState::instance().period();
    QString error;
    QList<QPair<QString, QString>> pairs = duplicateLambIds(session, period.from, period.to, &error);
    if (!error.isEmpty())
        ui::MessageBox::show(error, QString(), ui::MessageIcon::None, u"&OK"_s, 1, false, parent);
    return pairs;
}

// "ODREDI PERIOD": the period and the main organisation whose register
// layout the prints take, kept whatever the answer; OK lists the period's
// duplicate identifiers first.
class RegisterPeriod : public ui::WindowController
{
public:
    using WindowController::WindowController;

protected:
    int startup() override
    {
        ui::AppState &state = ui::AppState::instance();
        const ui::Period period = state.period();
        auto *content = new QWidget;
        auto *grid = new QGridLayout(content);
        const core::Picture &d5 = core::Picture::cached(u"@d5"_s);
        auto dateRow = [&](int row, const QString &prompt, qint32 day, const QString &name) {
            grid->addWidget(new QLabel(prompt), row, 0);
            auto *edit = new QLineEdit(d5.format(day));
            edit->setObjectName(name);
            grid->addWidget(edit, row, 1);
            auto *calendar = new QPushButton(u"..."_s);
            calendar->setObjectName(name + u"Calendar"_s);
            connect(calendar, &QPushButton::clicked, edit, [edit, &d5, this] {
                const qint32 current = d5.deformat(edit->text()).toInt();
                if (const auto chosen = ui::CalendarDialog::selectDate(current, window()))
                    edit->setText(d5.format(*chosen));
            });
            grid->addWidget(calendar, row, 2);
            return edit;
        };
        m_from = dateRow(0, u"OD DATUMA"_s, period.from, u"from"_s);
        m_to = dateRow(1, u"DO DATUMA"_s, period.to, u"to"_s);
        grid->addWidget(new QLabel(u"Glavna odgajivačka organizacija"_s), 2, 0);
        auto *offices = new QHBoxLayout;
        m_ns = new QRadioButton(u"NS"_s);
        m_ns->setObjectName(u"ns"_s);
        m_bg = new QRadioButton(u"BG"_s);
        m_bg->setObjectName(u"bg"_s);
        (registerOffice() == u"BG"_s ? m_bg : m_ns)->setChecked(true);
        offices->addWidget(m_ns);
        offices->addWidget(m_bg);
        grid->addLayout(offices, 2, 1);
        auto *ok = new QPushButton(u"&OK"_s);
        ok->setObjectName(u"ok"_s);
        auto *cancel = new QPushButton(u"&Cancel"_s);
        cancel->setObjectName(u"cancel"_s);
        grid->addWidget(ok, 3, 1);
        grid->addWidget(cancel, 3, 2);
        connect(ok, &QPushButton::clicked, this, [this] {
            keep();
            const QList<QPair<QString, QString>> pairs = periodDuplicates(*session(), window());
            if (!pairs.isEmpty()) {
                ui::ProcedureCall c = call();
                c.name = u"VidiDuple"_s;
                c.caller = window();
                (new DuplicatesWindow(c, pairs, false))->execute();
            }
            finish(ui::ResponseCode::Completed);
        });
        connect(cancel, &QPushButton::clicked, this, [this] {
            keep();
            finish(ui::ResponseCode::Cancelled);
        });
        setWidget(content);
        setWindowTitle(u"ODREDI PERIOD"_s);
        return 0;
    }

private:
    void keep()
    {
        const core::Picture &d5 = core::Picture::cached(u"@d5"_s);
        ui::AppState &state = ui::AppState::instance();
        ui::Period p = state.period();
        if (const QVariant from = d5.deformat(m_from->text()); from.isValid())
            p.from = from.toInt();
        if (const QVariant to = d5.deformat(m_to->text()); to.isValid())
            p.to = to.toInt();
        state.setPeriod(p);
        setRegisterOffice(m_bg->isChecked() ? u"BG"_s : u"NS"_s);
    }

    QLineEdit *m_from = nullptr;
    QLineEdit *m_to = nullptr;
    QRadioButton *m_ns = nullptr;
    QRadioButton *m_bg = nullptr;
};

} // namespace

QString registerOffice()
{
    const QString office = ui::AppState::instance().setting(u"NS_BG"_s).trimmed();
    return office.isEmpty() ? u"NS"_s : office;
}

void setRegisterOffice(const QString &office)
{
    ui::AppState::instance().setSetting(u"NS_BG"_s, office);
}

void registerRegisterEntry(ui::ProcedureRegistry &registry)
{
    registry.add(u"OdDoDatumaReg"_s, K::PlainWindow, S::CallersSession,
                 [](const ui::ProcedureCall &call) { return (new RegisterPeriod(call))->execute(); });
    registry.add(u"ProveraDuplihIDRegistar"_s, K::Process, S::CallersSession, [](const ui::ProcedureCall &call) {
        const QList<QPair<QString, QString>> pairs = periodDuplicates(*call.session, call.caller);
        if (pairs.isEmpty())
            return ui::ResponseCode::Completed;
        ui::ProcedureCall c = call;
        c.name = u"VidiDuple"_s;
        return (new DuplicatesWindow(c, pairs, false))->execute();
    });
    registry.add(u"VidiDuple"_s, K::ListWindow, S::CallersSession, [](const ui::ProcedureCall &call) {
        return (new DuplicatesWindow(call, periodDuplicates(*call.session, call.caller), false))->execute();
    });
    registry.add(u"ProveraDuplihID"_s, K::PlainWindow, S::OwnSession, [](const ui::ProcedureCall &call) {
        if (ui::ProcedureRegistry &r = call.frame ? call.frame->procedures() : ui::ProcedureRegistry::program();
            r.call(u"OdDoDatuma"_s, ui::RequestCode::None, call, call.caller) != ui::ResponseCode::Completed)
            return ui::ResponseCode::Cancelled;
        return (new DuplicatesWindow(call, periodDuplicates(*call.session, call.caller), true))->execute();
    });
}

} // namespace ovce
