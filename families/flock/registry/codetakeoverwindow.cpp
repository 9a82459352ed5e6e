#include "codetakeoverwindow.h"
#include "flocktakeover.h"

#include "common/registry/transferpictures.h"

#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"
#include "platform/ui/appstate.h"
#include "platform/ui/frame.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/typedentry.h"

#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace flock {

namespace {

// The refusals told at the end, the rest counted.
constexpr int kRefusalsTold = 15;

QString count(int n)
{
    return core::Picture::cached(u"@n6"_s).format(n);
}

// What the run did, as the closing message tells it.
QString closingText(const CodeTakeOverWindowDeclaration &d, const common::TakeOverResult &r)
{
    if (r.ownerMove && !d.movedCountsMoved)
        return d.movedTotal + count(r.underCode) + u" grla."_s;
    if (r.ownerMove) {
        QString text = d.movedTotal + count(r.takenOver) + u" grla."_s;
        if (!r.notMoved.isEmpty())
            text += u"\nNisu pronađena u registru: "_s + r.notMoved.join(u", "_s) + u"."_s;
        return text;
    }
    QString text = d.importedTotal + count(r.takenOver) + u" grla."_s;
    if (r.alreadyPresent > 0)
        text += u"\nVeć postoji u bazi: "_s + QString::number(r.alreadyPresent) + u" grla."_s;
    int rowsPresent = 0;
    for (int n : r.present)
        rowsPresent += n;
    if (rowsPresent > 0)
        text += u"\nVeć upisanih redova (nisu ponovo preuzeti): "_s + QString::number(rowsPresent) + u"."_s;
    if (!r.refusals.isEmpty()) {
        text += u"\nOdbijeno:"_s;
        for (int i = 0; i < r.refusals.size() && i < kRefusalsTold; ++i)
            text += u"\n"_s + r.refusals.at(i);
        if (r.refusals.size() > kRefusalsTold)
            text += u"\n... i još "_s + QString::number(r.refusals.size() - kRefusalsTold) + u"."_s;
    }
    return text;
}

class CodeTakeOverDialog : public QDialog
{
public:
    CodeTakeOverDialog(const ui::ProcedureCall &call, const CodeTakeOverWindowDeclaration &d)
        : QDialog(call.caller ? call.caller : static_cast<QWidget *>(call.frame)), m_call(call), m_d(d)
    {
        setObjectName(call.name);
        setWindowTitle(d.caption);
        const CodeTakeOverEntry &kept = codeTakeOverEntry();
        auto *grid = new QGridLayout(this);
        m_owner = ownerRow(grid, 0, d.ownerPrompt.isEmpty() ? u"NOVI VLASNIK:"_s : d.ownerPrompt, u"owner"_s, kept.owner, &m_ownerName);
        m_breeder = ownerRow(grid, 1, u"ODGAJIVAČ:"_s, u"breeder"_s, kept.breeder, &m_breederName);
        grid->addWidget(new QLabel(u"UNESITE KOD ZA PRENOS"_s), 2, 0);
        m_code = new QLineEdit(kept.code);
        m_code->setObjectName(u"code"_s);
        m_code->setMaxLength(15);
        m_code->setMinimumWidth(fontMetrics().horizontalAdvance(u"00000-000-00000"_s) + 16);
        grid->addWidget(m_code, 2, 1, 1, 3);
        auto *buttons = new QDialogButtonBox;
        buttons->addButton(u"&OK"_s, QDialogButtonBox::AcceptRole);
        buttons->addButton(u"&Cancel"_s, QDialogButtonBox::RejectRole);
        grid->addWidget(buttons, 3, 0, 1, 4);
        connect(buttons, &QDialogButtonBox::accepted, this, [this] { ok(); });
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        showName(false);
        showName(true);
        (void)ui::IniManager::instance().fetchWindow(call.name, this);
    }

    ~CodeTakeOverDialog() override { ui::IniManager::instance().updateWindow(m_call.name, this); }

private:
    QLineEdit *ownerRow(QGridLayout *grid, int row, const QString &prompt, const QString &name, const QString &value,
                        QLabel **shown)
    {
        grid->addWidget(new QLabel(prompt), row, 0);
        auto *edit = new QLineEdit(value);
        edit->setObjectName(name);
        edit->setMaxLength(4);
        edit->setFixedWidth(fontMetrics().horizontalAdvance(u"WWWW"_s) + 16);
        grid->addWidget(edit, row, 1);
        auto *pick = new QPushButton(u"..."_s);
        pick->setObjectName(name + u"Pick"_s);
        // The mouse's way to the owners' list: Enter goes on to the next entry.
        pick->setFocusPolicy(Qt::NoFocus);
        pick->setFixedWidth(fontMetrics().horizontalAdvance(u"..."_s) + 24);
        grid->addWidget(pick, row, 2);
        *shown = new QLabel;
        (*shown)->setMinimumWidth(fontMetrics().horizontalAdvance(QString(25, u'W')));
        grid->addWidget(*shown, row, 3);
        const bool breeder = row == 1;
        connect(edit, &QLineEdit::editingFinished, this, [this, breeder] { lookUp(breeder, false); });
        connect(pick, &QPushButton::clicked, this, [this, breeder] { lookUp(breeder, true); });
        return edit;
    }

    data::Session &session() const { return *m_call.session; }
    const common::TakeOverDeclaration &takeOver() const { return *m_d.takeOver; }
    const data::TableDef &ownersOf(bool breeder) const { return breeder ? *m_d.breeders : *takeOver().owners; }

    // Reads the owner (the breeder) of `code` into his buffer; his name when found.
    bool find(bool breeder, const QString &code, QString *name)
    {
        data::TableAccess &owners = session().access(ownersOf(breeder));
        if (!owners.open())
            return false;
        const bool found = owners.setSqlValue(takeOver().ownerCode, code) && owners.fetch(takeOver().ownersKey);
        if (found && name)
            *name = owners.sqlValue(m_d.ownerNameField).toString().trimmed();
        owners.close();
        return found;
    }

    void showName(bool breeder)
    {
        QString name;
        QLineEdit *edit = breeder ? m_breeder : m_owner;
        (breeder ? m_breederName : m_ownerName)->setText(find(breeder, edit->text().trimmed(), &name) ? name : QString());
    }

    // A typed code not found opens the picker (an emptied field too, where the
    // program says so); the button opens it at once.
    void lookUp(bool breeder, bool pick)
    {
        QLineEdit *edit = breeder ? m_breeder : m_owner;
        const QString code = edit->text().trimmed();
        const bool emptied = m_d.emptiedOwnerPicks && edit->isModified();
        edit->setModified(false);
        if (!pick && ((code.isEmpty() && !emptied) || (!code.isEmpty() && find(breeder, code, nullptr)))) {
            showName(breeder);
            return;
        }
        data::TableAccess &owners = session().access(ownersOf(breeder));
        (void)owners.setSqlValue(takeOver().ownerCode, code);
        const QString picker = breeder ? m_d.breederPicker : m_d.ownerPicker;
        if (ui::ProcedureRegistry::forCall(m_call).call(picker, ui::RequestCode::Select, m_call, this) == ui::ResponseCode::Completed)
            edit->setText(owners.sqlValue(takeOver().ownerCode).toString().trimmed());
        else
            edit->setFocus();
        showName(breeder);
    }

    void ok()
    {
        CodeTakeOverEntry &kept = codeTakeOverEntry();
        kept.owner = m_owner->text().trimmed();
        kept.breeder = m_breeder->text().trimmed();
        kept.code = m_code->text().trimmed();
        if (kept.code.isEmpty()) {
            ui::showRefusal(m_code, u"Obavezan je unos koda."_s, QString());
            return;
        }
        if (!kept.owner.isEmpty() && !kept.breeder.isEmpty()) {
            ui::ProcedureCall run = m_call;
            run.caller = this;
            (void)runCodeTakeOver(run, m_d);
        } else if (!m_d.ownerMissing.isEmpty()) {
            ui::MessageBox::show(m_d.ownerMissing, QString(), ui::MessageIcon::Exclamation, u"&OK"_s, 1, true, this);
        }
        accept();
    }

    ui::ProcedureCall m_call;
    const CodeTakeOverWindowDeclaration &m_d;
    QLineEdit *m_owner = nullptr;
    QLineEdit *m_breeder = nullptr;
    QLineEdit *m_code = nullptr;
    QLabel *m_ownerName = nullptr;
    QLabel *m_breederName = nullptr;
};

} // namespace

void TakeOverCounters::animals(int under, int taken)
{
    underCode = under;
    takenOver = taken;
    if (!move)
        rows = taken;
}

void TakeOverCounters::animalRows(bool male)
{
    // A male without mating plans has begun them all the same.
    if (m_male && !m_plansBegun)
        plansBegin();
    m_male = male;
    m_plansBegun = false;
    // A sheep's own rows are counted from 0.
    if (look == TakeOverCountersLook::Sheep && !move)
        matings = 0;
}

void TakeOverCounters::plansBegin()
{
    matings = 0;
    m_plansBegun = true;
}

void TakeOverCounters::tableRows(int table, int count)
{
    if (table < 0 || table >= int(std::size(m_told)))
        return;
    const int added = count - m_told[table];
    m_told[table] = count;
    if (move) {
        if (table == TakenOverBirths || table == TakenOverProduction)
            rows += added;
        return;
    }
    if (table == TakenOverPlanEwes || table == TakenOverPlanPeriods) {
        if (m_male && !m_plansBegun)
            plansBegin();
        if (look == TakeOverCountersLook::Goats || table == TakenOverPlanEwes)
            matings += added;
    } else if (table == TakenOverBirths) {
        matings += added;
    }
}

QString TakeOverCounters::text() const
{
    if (look == TakeOverCountersLook::Sheep) {
        const core::Picture &shown = core::Picture::cached(u"@n4"_s);
        return u"Broj: %1   Grla pod kodom: %2   Preuzeto: %3   Broj spar.: %4"_s.arg(
            shown.format(rows), shown.format(underCode), shown.format(takenOver),
            core::Picture::cached(u"@n4b"_s).format(matings));
    }
    return u"Grla pod kodom: %1   Preuzeto: %2   Broj: %3   Broj spar.: %4"_s.arg(underCode)
        .arg(takenOver)
        .arg(rows)
        .arg(matings);
}

CodeTakeOverEntry &codeTakeOverEntry()
{
    return ui::AppState::instance().keptInput<CodeTakeOverEntry>(u"registry.codeTakeOver"_s);
}

ui::ResponseCode runCodeTakeOver(const ui::ProcedureCall &call, const CodeTakeOverWindowDeclaration &d)
{
    if (!call.session || !d.takeOver)
        return ui::ResponseCode::Cancelled;
    QWidget *parent = call.caller;
    const CodeTakeOverEntry kept = codeTakeOverEntry();
    const int organisation = d.organisation ? d.organisation() : ui::AppState::instance().organisationNumber();
    const bool move = common::takeOverMovesOwner(*d.takeOver, kept.code, organisation);
    if (ui::MessageBox::show((move ? d.moveQuestion : d.importQuestion) + kept.code.trimmed(),
                             move ? d.moveCaption : d.importCaption, ui::MessageIcon::Question, u"Da|Ne"_s,
                             d.questionDefault, false,
                             parent)
        != 1)
        return ui::ResponseCode::Cancelled;

    common::TakeOverRequest request;
    request.transferCode = kept.code;
    request.owner = kept.owner;
    request.breeder = kept.breeder;
    request.organisation = organisation;
    if (!d.replaceQuestion.isEmpty())
        request.replaceExisting = [&d, parent](const QString &) {
            return ui::MessageBox::show(d.replaceQuestion, d.replaceCaption, ui::MessageIcon::Question, u"Da|Ne"_s, 2,
                                        false, parent)
                   == 1;
        };
    common::TakeOverResult result;
    {
        ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, parent);
        progress.setWindowTitle(u"PRENOS U TOKU ..."_s);
        progress.setProcedureName(call.name);
        progress.setCancellable(false);
        TakeOverCounters counters;
        counters.look = d.countersLook;
        counters.move = move;
        if (d.showsRowCounters) {
            common::addTransferPictures(progress);
            progress.setText(counters.text());
            request.animalRows = [&counters](bool male) { counters.animalRows(male); };
            request.rowsProgress = [&progress, &counters](int table, int rows) {
                counters.tableRows(table, rows);
                progress.setText(counters.text());
                progress.refresh();
            };
        }
        request.progress = [&progress, &counters, &d](int underCode, int done) {
            progress.setRange(underCode);
            progress.setProgress(done);
            counters.animals(underCode, done);
            progress.setText(d.showsRowCounters ? counters.text()
                                                : u"Grla pod kodom: %1   Preuzeto: %2"_s.arg(underCode).arg(done));
            progress.refresh();
        };
        progress.run([&](ui::ProcessWindow &) {
            result = common::takeOverAnimals(*call.session, *d.takeOver, request);
            return false;
        });
    }
    if (!result.result) {
        // One transaction: what happened, what to do, then the engine's words.
        ui::MessageBox::show(u"Preuzimanje nije uspelo, ništa nije upisano: grla i njihovi podaci nisu preuzeti. "
                             "Proverite vezu sa bazom podataka i zajedničkom bazom i pokušajte ponovo sa istim kodom; "
                             "ako se greška ponovi, javite je podršci.\n"_s
                                 + result.result.error().engineWords().trimmed(),
                             QString(), ui::MessageIcon::Error, u"&OK"_s, 1, true, parent);
        return ui::ResponseCode::Cancelled;
    }
    if (result.underCode == 0) {
        // No animal under the code: said so, then the closing count of none.
        ui::MessageBox::show(move ? d.noneToMove : d.noneToImport, QString(), ui::MessageIcon::None, u"&OK"_s, 1, true,
                             parent);
        ui::MessageBox::show(closingText(d, result), QString(), ui::MessageIcon::None, u"&OK"_s, 1, false, parent);
        return ui::ResponseCode::Completed;
    }
    call.session->changed({d.takeOver->animals->animals, data::Change::Changed, {}});
    ui::MessageBox::show(closingText(d, result), QString(), ui::MessageIcon::None, u"&OK"_s, 1, false, parent);
    return ui::ResponseCode::Completed;
}

ui::ResponseCode runCodeTakeOverWindow(const ui::ProcedureCall &call, const CodeTakeOverWindowDeclaration &declaration)
{
    if (!call.session || !declaration.takeOver)
        return ui::ResponseCode::Cancelled;
    CodeTakeOverDialog dialog(call, declaration);
    return dialog.exec() == QDialog::Accepted ? ui::ResponseCode::Completed : ui::ResponseCode::Cancelled;
}

} // namespace flock
