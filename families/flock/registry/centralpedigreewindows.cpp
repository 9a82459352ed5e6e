#include "centralpedigreewindows.h"

#include "platform/core/atomicfile.h"
#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/windowcontroller.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace flock {

namespace {

// A failure as the user is told it: what became of the work and what to
// do, in Serbian, then the engine's words.
void tellFailure(const QString &whatAndWhatToDo, const data::Result &r, QWidget *parent)
{
    ui::MessageBox::show(whatAndWhatToDo + u'\n' + r.error().engineWords().trimmed(), QString(), ui::MessageIcon::Exclamation,
                         u"&OK"_s, 1, false, parent);
}

const QString kNotSent = u"Podaci nisu poslati u zajedničku bazu: redovi vaše organizacije u njoj ostali su kakvi su "
                         "bili. Proverite vezu sa zajedničkom bazom i pokušajte ponovo."_s;
const QString kNotDeleted = u"Poslati podaci nisu obrisani iz zajedničke baze: ostali su kakvi su bili. Proverite vezu "
                            "sa zajedničkom bazom i pokušajte ponovo."_s;
const QString kNotTakenOver = u"Preuzimanje nije uspelo: u poreklo nije upisano ništa. Pokušajte ponovo; ako se greška "
                              "ponovi, javite je podršci."_s;
// The values are in the register; only their log is missing (its own words say why and what to do).
const QString kNoLog = u"U poreklo je upisano podataka: %1, ali datoteka %2 nije napravljena."_s;

// A take-over's window: its log made anew when it opens, OK runs it.
class TakeOverWindow : public ui::WindowController
{
public:
    TakeOverWindow(const ui::ProcedureCall &call, const CentralPedigreeDeclaration &d, const CentralPedigreeWindows &w,
                   bool ids)
        : ui::WindowController(call, ui::ProcedureKind::PlainWindow), m_d(d), m_w(w), m_ids(ids)
    {
    }

protected:
    int startup() override
    {
        setWindowTitle(m_ids ? m_w.idTitle : m_w.dataTitle);
        m_log = QDir(m_w.logFolder ? m_w.logFolder() : QString()).filePath(m_ids ? m_d.idLog : m_d.dataLog);
        // The log starts empty at every opening (an earlier one is replaced);
        // where none can be made the take-over could not keep its log either.
        if (QString message; !core::writeWholeFile(m_log, QByteArray(), &message)) {
            ui::MessageBox::show(message, QString(), ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, window());
            return -1;
        }
        auto *w = new QWidget;
        auto *ok = ui::acceptButton(u"&OK"_s, u"ok"_s, w);
        auto *cancel = ui::namedButton(u"&Cancel"_s, u"cancel"_s, w);
        cancel->setToolTip(u"Cancel Operation"_s);
        auto *layout = new QVBoxLayout(w);
        layout->addWidget(new QLabel(m_ids ? m_w.idText : m_w.dataText, w));
        layout->addLayout(ui::buttonRow({ok, cancel}));
        setWidget(w);
        connect(ok, &QPushButton::clicked, this, [this] {
            run();
            finish(ui::ResponseCode::Completed);
        });
        finishOn(cancel, ui::ResponseCode::Cancelled);
        return 0;
    }

private:
    void run()
    {
        TakeOverCount count;
        data::Result result;
        const ui::ProcessDeclaration progress{.procedure = procedureName(),
                                              .title = m_ids ? m_w.idProgressTitle : m_w.dataProgressTitle,
                                              .look = ui::ProcessWindow::Look::ExecutingQuery,
                                              .cancellable = false,
                                              .doneText = QString()};
        (void)ui::runProcess(
            progress,
            [&](ui::ProcessRun &run) -> data::Result {
                // The bar runs over the register's rows (0 when they cannot be counted: no bar).
                data::Statement rows(*session(), u"SELECT COUNT(*) FROM {%1}"_s.arg(QLatin1String(m_d.animals->label)));
                run.setRange(rows.exec() && rows.next() ? rows.value(0).toLongLong() : 0);
                auto shown = [&](const TakeOverCount &c) {
                    run.setProgress(c.animals);
                    run.setText(u"%1 %2   %3   %4"_s.arg(m_ids ? m_w.idCountPrompt : m_w.dataCountPrompt)
                                    .arg(c.written, 8)
                                    .arg(c.animals, 8)
                                    .arg(c.tattoo));
                    if (c.animals % 100 == 0)
                        (void)run.keepGoing();
                    return true;
                };
                result = m_ids ? takeOverIds(*session(), m_d, m_log, &count, shown)
                               : takeOverData(*session(), m_d, m_log, &count, shown);
                return {};
            },
            window());
        if (!result && count.committed) {
            ui::MessageBox::show(kNoLog.arg(count.written).arg(QDir::toNativeSeparators(m_log)) + u'\n'
                                     + result.text().trimmed(),
                                 QString(), ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, window());
            return;
        }
        if (!result) {
            tellFailure(kNotTakenOver, result, window());
            return;
        }
        if (count.written > 0)
            ui::MessageBox::show((m_ids ? m_d.idDoneText : m_d.dataDoneText).arg(count.written), QString(),
                                 ui::MessageIcon::None, u"&OK"_s, 1, false, window());
        if (count.ambiguous > 0)
            ui::MessageBox::show(m_d.ambiguousText.arg(count.ambiguous), QString(), ui::MessageIcon::Exclamation, u"&OK"_s, 1,
                                 false, window());
    }

    const CentralPedigreeDeclaration &m_d;
    const CentralPedigreeWindows &m_w;
    bool m_ids;
    QString m_log;
};

// The read-only form of the row in the central table's buffer.
class CentralRowForm : public ui::WindowController
{
public:
    CentralRowForm(const ui::ProcedureCall &call, const CentralPedigreeDeclaration &d, const CentralPedigreeWindows &w)
        : ui::WindowController(call, ui::ProcedureKind::Form), m_d(d), m_w(w)
    {
    }

protected:
    int startup() override
    {
        setWindowTitle(u"View Record"_s);
        const data::TableAccess &row = session()->access(*m_d.central);
        auto *w = new QWidget;
        // The row's fields stand on the form's one tab.
        auto *tabs = new QTabWidget(w);
        auto *general = new QWidget(tabs);
        tabs->addTab(general, u"&1) General"_s);
        auto *form = new QFormLayout(general);
        QStringList names = m_w.formNames ? m_w.formNames(*session()) : QStringList();
        const auto nameLabel = [&](const QString &name) {
            auto *shown = new QLabel(name, w);
            shown->setObjectName(u"name%1"_s.arg(form->rowCount()));
            return shown;
        };
        for (const CentralPedigreeWindows::FormField &f : m_w.formFields) {
            const int i = m_d.central->fieldIndex(f.field.toLatin1().constData());
            const QVariant v = i >= 0 ? row.sqlValue(i) : QVariant();
            auto *value = new QLineEdit(f.picture.isEmpty() ? v.toString().trimmed()
                                                            : core::Picture::cached(f.picture).format(v).trimmed(), w);
            value->setReadOnly(true);
            value->setObjectName(f.field);
            auto *prompt = new QLabel(f.prompt, w);
            prompt->setBuddy(value);
            if (!f.tip.isEmpty()) {
                value->setToolTip(f.tip);
                prompt->setToolTip(f.tip);
            }
            if (f.field != m_w.holderField || names.isEmpty()) {
                form->addRow(prompt, value);
                continue;
            }
            // The holder's number with his name beside it, the sending
            // organisation's name below.
            auto *beside = new QHBoxLayout;
            beside->addWidget(value);
            beside->addWidget(nameLabel(names.takeFirst()), 1);
            form->addRow(prompt, beside);
            if (!names.isEmpty())
                form->addRow(QString(), nameLabel(names.takeFirst()));
        }
        for (const QString &name : names)
            form->addRow(QString(), nameLabel(name));
        auto *ok = ui::namedButton(u"&OK"_s, u"ok"_s, w);
        auto *cancel = ui::namedButton(u"&Cancel"_s, u"cancel"_s, w);
        ok->setToolTip(u"Accept data and close the window"_s);
        cancel->setToolTip(u"Cancel operation"_s);
        auto *layout = new QVBoxLayout(w);
        layout->addWidget(tabs);
        layout->addLayout(ui::buttonRow({ok, cancel}));
        setWidget(w);
        finishOn(ok, ui::ResponseCode::Completed);
        finishOn(cancel, ui::ResponseCode::Cancelled);
        return 0;
    }

private:
    const CentralPedigreeDeclaration &m_d;
    const CentralPedigreeWindows &m_w;
};

class CentralPedigreeList : public ui::ListWindow
{
public:
    CentralPedigreeList(const ui::ProcedureCall &call, const CentralPedigreeDeclaration &d, const CentralPedigreeWindows &w)
        : ListWindow(call), m_d(d), m_w(w)
    {
    }

protected:
    void declare(ui::ListDeclaration &l) override
    {
        l.primary = m_d.central;
        l.title = m_w.listTitle;
        l.form = m_w.form;
        if (m_w.columns)
            m_w.columns(l);
        for (ui::ListColumn &c : l.columns)
            c.editable = false;
        l.queryFromColumns();
        l.action({.name = u"send"_s, .text = m_w.sendButton,
                  .run = [this](ui::ListWindow &list, const data::FilterExpression &) { send(list); },
                  .needsRows = false, .inMenu = false});
        l.action({.name = u"deleteSent"_s, .text = m_w.deleteButton,
                  .run = [this](ui::ListWindow &list, const data::FilterExpression &) { remove(list); },
                  .needsRows = false, .inMenu = false});
        l.action({.name = u"viewRow"_s, .text = m_w.viewButton,
                  .run = [this](ui::ListWindow &list, const data::FilterExpression &) {
                      if (list.readCurrent() != ui::CurrentRead::Read)
                          return;
                      list.callProcedure(m_w.form, ui::RequestCode::View);
                  },
                  .inMenu = false, .rereadAfter = false});
        l.action({.name = u"ids"_s, .text = m_w.idButton, .procedure = m_w.idTakeOver, .withCurrentRow = true});
        l.action({.name = u"data"_s, .text = m_w.dataButton, .procedure = m_w.dataTakeOver, .withCurrentRow = true});
    }

    int startup() override
    {
        if (const int r = ui::ListWindow::startup(); r != 0)
            return r;
        for (const QString &name : m_w.hiddenButtons)
            if (QPushButton *b = button(name))
                b->hide();
        return 0;
    }

private:
    void send(ui::ListWindow &list)
    {
        if (ui::MessageBox::show(m_w.sendQuestion, m_w.sendCaption, m_w.questionIcon, u"Da|Ne"_s, 1, false,
                                 list.window())
            != 1)
            return;
        data::Result r;
        const ui::ProcessDeclaration progress{.procedure = procedureName(), .title = m_w.sendTitle, .cancellable = false,
                                              .doneText = QString()};
        (void)ui::runProcess(progress, [&](ui::ProcessRun &) -> data::Result {
            r = sendCentralPedigree(*session(), m_d, m_w.organisation ? m_w.organisation() : 0,
                                    core::Clock::current().today());
            return {};
        }, list.window());
        if (!r)
            tellFailure(kNotSent, r, list.window());
    }

    void remove(ui::ListWindow &list)
    {
        if (ui::MessageBox::show(m_w.deleteQuestion, m_w.deleteCaption, m_w.questionIcon, u"Da|Ne"_s, 1, false,
                                 list.window())
            != 1)
            return;
        if (const data::Result r = deleteCentralPedigree(*session(), m_d, m_w.organisation ? m_w.organisation() : 0); !r)
            tellFailure(kNotDeleted, r, list.window());
    }

    const CentralPedigreeDeclaration &m_d;
    const CentralPedigreeWindows &m_w;
};

} // namespace

void registerCentralPedigree(ui::ProcedureRegistry &registry, const CentralPedigreeDeclaration &d,
                             const CentralPedigreeWindows &w)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    registry.add(w.list, K::ListWindow, S::OwnSession,
                 [&d, &w](const ui::ProcedureCall &call) { return (new CentralPedigreeList(call, d, w))->execute(); });
    registry.add(w.form, K::Form, S::CallersSession, [&d, &w](const ui::ProcedureCall &call) {
        const ui::PlatformMessage refused[] = {ui::PlatformMessage::InvalidInsertRequest,
                                               ui::PlatformMessage::InvalidChangeRequest,
                                               ui::PlatformMessage::InvalidDeleteRequest};
        const ui::RequestCode requests[] = {ui::RequestCode::Insert, ui::RequestCode::Change, ui::RequestCode::Delete};
        for (int i = 0; i < 3; ++i)
            if (call.request == requests[i]) {
                ui::ErrorManager::instance().throwMessage(refused[i], QString(), QString(), call.caller);
                return ui::ResponseCode::Cancelled;
            }
        return (new CentralRowForm(call, d, w))->execute();
    });
    for (const bool ids : {true, false})
        registry.add(ids ? w.idTakeOver : w.dataTakeOver, K::PlainWindow, S::CallersSession,
                     [&d, &w, ids](const ui::ProcedureCall &call) {
                         return (new TakeOverWindow(call, d, w, ids))->execute();
                     },
                     ui::DataUse::Writes);
}

} // namespace flock
