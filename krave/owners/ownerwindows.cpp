#include "ownerwindows.h"

#include "kraveowners.h"

#include "common/owners/ownerengine.h"
#include "krave_dict/tables/AVlasnici.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/form/formaccess.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace krave {

namespace {

// The two codes the window opens with: the last ones entered in this run of the program.
QString &rememberedCurrentOwner()
{
    static QString code;
    return code;
}

QString &rememberedNewOwner()
{
    static QString code;
    return code;
}

void ownerMessage(const QString &text, QWidget *parent, const QString &caption = QString())
{
    ui::MessageBox::show(text, caption, ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, true, parent);
}

} // namespace

ChangeOfOwnerWindow::ChangeOfOwnerWindow(const ui::ProcedureCall &call)
    : ui::WindowController(call, ui::ProcedureKind::PlainWindow)
{
}

int ChangeOfOwnerWindow::startup()
{
    setWindowTitle(QStringLiteral("PROMENA VLASNIKA"));
    auto *w = new QWidget;
    m_first = new QLineEdit(rememberedCurrentOwner(), w);
    m_first->setObjectName(QStringLiteral("current"));
    m_first->setMaxLength(4);
    m_second = new QLineEdit(rememberedNewOwner(), w);
    m_second->setObjectName(QStringLiteral("new"));
    m_second->setMaxLength(4);
    m_firstName = new QLabel(w);
    m_secondName = new QLabel(w);
    auto *pickFirst = ui::namedButton(QStringLiteral("..."), QStringLiteral("pickCurrent"), w);
    auto *pickSecond = ui::namedButton(QStringLiteral("..."), QStringLiteral("pickNew"), w);
    auto *ok = ui::namedButton(QStringLiteral("&OK"), QStringLiteral("ok"), w);
    auto *cancel = ui::namedButton(QStringLiteral("&Cancel"), QStringLiteral("cancel"), w);
    auto *form = new QFormLayout;
    auto *firstRow = new QHBoxLayout;
    firstRow->addWidget(m_first);
    firstRow->addWidget(pickFirst);
    firstRow->addWidget(m_firstName, 1);
    auto *secondRow = new QHBoxLayout;
    secondRow->addWidget(m_second);
    secondRow->addWidget(pickSecond);
    secondRow->addWidget(m_secondName, 1);
    form->addRow(QStringLiteral("Trenutni vlasnik:"), firstRow);
    form->addRow(QStringLiteral("Novi vlasnik:"), secondRow);
    auto *layout = new QVBoxLayout(w);
    layout->addLayout(form);
    layout->addWidget(new QLabel(QStringLiteral("Napomena: Na ovaj način sva grla će biti prebačena sa jednog na drugog vlasnika !")));
    layout->addWidget(new QLabel(QStringLiteral("Prenos samo jednog grla uradite iz matične evidencije.")));
    layout->addLayout(ui::buttonRow({ok, cancel}));
    setWidget(w);
    connect(m_first, &QLineEdit::editingFinished, this, [this] { accept(true); });
    connect(m_second, &QLineEdit::editingFinished, this, [this] { accept(false); });
    connect(pickFirst, &QPushButton::clicked, this, [this] { pick(true); });
    connect(pickSecond, &QPushButton::clicked, this, [this] { pick(false); });
    connect(ok, &QPushButton::clicked, this, [this] { transfer(); });
    finishOn(cancel, ui::ResponseCode::Cancelled);
    accept(true);
    accept(false);
    return 0;
}

// A code typed: found, its name shows; unknown, the picker opens (a cancelled
// pick keeps the focus on the entry). A blank code passes here; OK refuses it.
bool ChangeOfOwnerWindow::accept(bool first)
{
    QLineEdit *entry = first ? m_first : m_second;
    QLabel *name = first ? m_firstName : m_secondName;
    const QString code = entry->text().trimmed();
    name->clear();
    if (code.isEmpty())
        return true;
    data::Session &s = *session();
    bool found = false;
    if (first) {
        s.record<VLASNICI>() = VLASNICI();
        s.record<VLASNICI>().SH_VLASNIKA = code;
        found = s.access<VLASNICI>().open() && s.access<VLASNICI>().fetch(VLASNICI::Key::Po_ShVlasnika);
        if (found)
            name->setText(s.record<VLASNICI>().IME.trimmed());
    } else {
        s.record<AVlasnici>() = AVlasnici();
        s.record<AVlasnici>().SH_VLASNIKA = code;
        found = s.access<AVlasnici>().open() && s.access<AVlasnici>().fetch(AVlasnici::Key::Po_ShVlasnika);
        if (found)
            name->setText(s.record<AVlasnici>().IME.trimmed());
    }
    if (found)
        return true;
    if (pick(first))
        return true;
    entry->setFocus();
    return false;
}

bool ChangeOfOwnerWindow::pick(bool first)
{
    const QString picker = first ? QStringLiteral("IzborVlasnika1") : QStringLiteral("IzborVlasnika2");
    if (callProcedure(picker, ui::RequestCode::Select) != ui::ResponseCode::Completed)
        return false;
    data::Session &s = *session();
    if (first) {
        m_first->setText(s.record<VLASNICI>().SH_VLASNIKA.trimmed());
        m_firstName->setText(s.record<VLASNICI>().IME.trimmed());
    } else {
        m_second->setText(s.record<AVlasnici>().SH_VLASNIKA.trimmed());
        m_secondName->setText(s.record<AVlasnici>().IME.trimmed());
    }
    return true;
}

// Two different owners that exist, asked whether the calvings go too, then
// one transaction; a refusal or a failure is told and the window stays open.
bool ChangeOfOwnerWindow::transfer()
{
    rememberedCurrentOwner() = m_first->text().trimmed();
    rememberedNewOwner() = m_second->text().trimmed();
    const QString from = rememberedCurrentOwner();
    const QString to = rememberedNewOwner();
    common::OwnerEngine engine(*session(), ownerProfile());
    QString refusal;
    if (from.isEmpty() || to.isEmpty())
        refusal = common::OwnerEngine::blankOwnerText();
    else if (from.compare(to, Qt::CaseInsensitive) == 0)
        refusal = common::OwnerEngine::sameOwnerText();
    else if (!engine.ownerExists(from))
        refusal = common::OwnerEngine::unknownOwnerText(from);
    else if (!engine.ownerExists(to))
        refusal = common::OwnerEngine::unknownOwnerText(to);
    if (!refusal.isEmpty()) {
        ownerMessage(refusal, window(), QStringLiteral("PROMENA VLASNIKA"));
        return false;
    }
    const bool calves = ui::MessageBox::show(QStringLiteral("Prenos i teladi iz registra?"), QStringLiteral("PROMENA VLASNIKA"),
                                             ui::MessageIcon::Question, QStringLiteral("Da|Ne"), 1, false, window()) == 1;
    const ui::ProcessDeclaration process{.procedure = QStringLiteral("PromenaVlasnika"),
                                         .title = QStringLiteral("PRENOS U TOKU ..."),
                                         .cancellable = false,
                                         .caption = QStringLiteral("PROMENA VLASNIKA"),
                                         .doneText = QStringLiteral("Preneto je %1 grla."),
                                         .failedText = QStringLiteral("Prenos grla nije uspeo:")};
    m_moved = 0;
    const ui::ResponseCode r = ui::runProcess(process, [&](ui::ProcessRun &run) {
        run.setText(m_firstName->text() + QStringLiteral(" -> ") + m_secondName->text());
        int moved = 0;
        data::Result result = engine.changeOwner(from, to, calves, &moved);
        if (result) {
            m_moved = moved;
            run.count(0, moved);
        }
        return result;
    }, window());
    if (r != ui::ResponseCode::Completed)
        return false;
    finish(ui::ResponseCode::Completed);
    return true;
}

ui::ResponseCode deleteOwner(const ui::ProcedureCall &call)
{
    QWidget *parent = call.caller;
    if (ui::AppState::instance().login().readOnly) {
        ownerMessage(ui::formAccessRefusedText(), parent);
        return ui::ResponseCode::Cancelled;
    }
    data::Session &s = *call.session;
    const QString owner = s.record<VLASNICI>().SH_VLASNIKA.trimmed();
    if (owner.isEmpty()) {
        ownerMessage(QStringLiteral("Nije izabran vlasnik!"), parent);
        return ui::ResponseCode::Cancelled;
    }
    const ui::ProcessDeclaration process{.procedure = QStringLiteral("BrisanjeVlasnika"),
                                         .title = QStringLiteral("BRISANJE VLASNIKA..."),
                                         .cancellable = false,
                                         .caption = QStringLiteral("BRISANJE VLASNIKA"),
                                         .doneText = QString(),
                                         .failedText = QStringLiteral("Vlasnik nije obrisan:")};
    return ui::runProcess(process, [&](ui::ProcessRun &) {
        return common::OwnerEngine(s, ownerProfile()).deleteOwner(owner);
    }, parent);
}

QString &workSheetRemark()
{
    static QString remark;
    return remark;
}

RemarkDialog::RemarkDialog(const ui::ProcedureCall &call) : ui::WindowController(call, ui::ProcedureKind::PlainWindow) {}

int RemarkDialog::startup()
{
    setWindowTitle(QStringLiteral("UNOS NAPOMENE"));
    auto *w = new QWidget;
    m_remark = new QLineEdit(workSheetRemark(), w);
    m_remark->setObjectName(QStringLiteral("remark"));
    m_remark->setMaxLength(120);
    m_remark->setMinimumWidth(m_remark->fontMetrics().averageCharWidth() * 80);
    auto *ok = ui::namedButton(QStringLiteral("&OK"), QStringLiteral("ok"), w);
    ok->setToolTip(QStringLiteral("Accept operation"));
    auto *cancel = ui::namedButton(QStringLiteral("&Cancel"), QStringLiteral("cancel"), w);
    cancel->setToolTip(QStringLiteral("Cancel Operation"));
    auto *layout = new QVBoxLayout(w);
    layout->addWidget(m_remark);
    layout->addLayout(ui::buttonRow({ok, cancel}));
    setWidget(w);
    // Both buttons keep what was typed; the work sheet decides what a cancel means.
    connect(ok, &QPushButton::clicked, this, [this] {
        workSheetRemark() = m_remark->text();
        finish(ui::ResponseCode::Completed);
    });
    connect(cancel, &QPushButton::clicked, this, [this] {
        workSheetRemark() = m_remark->text();
        finish(ui::ResponseCode::Cancelled);
    });
    return 0;
}

QString animalIdByName(data::Session &session, const QString &name)
{
    if (!session.access<GRLA>().open())
        return QString();
    data::Statement s(session, QStringLiteral("SELECT IDG FROM {GRLA} WHERE IME_GRLA = :name"));
    s.bind(QStringLiteral("name"), name.trimmed());
    if (!s.exec() || !s.next())
        return QString();
    QString id = s.value(0).toString().mid(2, 11);
    while (!id.isEmpty() && id.back().isSpace())
        id.chop(1);
    return id;
}

} // namespace krave
