#include "retagging.h"

#include "goatprofile.h"

#include "common/owners/queryaction.h"
#include "common/registry/animalidchange.h"
#include "common/registry/flock/flockprofile.h"
#include "common/registry/flock/retaglog.h"
#include "common/registry/flock/tattoochange.h"
#include "koze_dict/tables/KMLEKO.h"
#include "koze_dict/tables/KPROIZ.h"
#include "koze_dict/tables/KZAPO_NS.h"
#include "koze_dict/tables/MESTA.h"
#include "koze_dict/tables/OPROIZ.h"
#include "koze_dict/tables/Ovce.h"
#include "koze_dict/tables/PJAG.h"
#include "koze_dict/tables/REMARK.h"
#include "koze_dict/tables/SPARN.h"
#include "koze_dict/tables/SPARS.h"
#include "koze_dict/tables/Sluzbe.h"
#include "koze_dict/tables/UPARENO.h"
#include "koze_dict/tables/VLASNICI.h"

#include "platform/core/clippedtext.h"
#include "platform/core/clock.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "platform/report/viewreport.h"
#include "platform/ui/windowcontroller.h"


#include <QtWidgets/QApplication>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace koze {

namespace {

using SF = Ovce::Field;
using RF = REMARK::Field;
using J = data::View::Join;
using core::clipped;

const QString kUnmarked = u"Ne mogu se remarkirati neobelezena grla!"_s;

// The new tattoo typed last and the old one while the change runs: one copy
// for the program.
QString &tattoo1()
{
    static QString value;
    return value;
}
QString &tattoo2()
{
    static QString value;
    return value;
}

void tellTransactionError(const common::AnimalIdChange::Result &r, QWidget *parent)
{
    ui::MessageBox::show(u"Transaction Error - "_s + r.message + u" #"_s + u"%1"_s.arg(r.step, 2, 10, QLatin1Char('0')) +
                             u" "_s + r.errorText,
                         QString(), ui::MessageIcon::None, u"&OK"_s, 1, true, parent);
}

// A small window over the goat in the list's buffer: the old value shown,
// the new one typed, "&OK" and "&Cancel".
class ChangeWindow : public ui::WindowController
{
public:
    ChangeWindow(const ui::ProcedureCall &call, QString title, QString oldLabel, QString newLabel, int width)
        : ui::WindowController(call, ui::ProcedureKind::PlainWindow), m_title(std::move(title)),
          m_oldLabel(std::move(oldLabel)), m_newLabel(std::move(newLabel)), m_width(width)
    {
    }
    QLineEdit *newValue() const { return m_new; }
    QPushButton *okButton() const { return m_ok; }

protected:
    virtual QString oldValue() = 0;
    virtual void addRows(QFormLayout &) {}
    // OK: the change; whether the window ends.
    virtual bool change() = 0;

    int startup() override
    {
        setWindowTitle(m_title);
        auto *w = new QWidget;
        auto *old = new QLineEdit(clipped(oldValue()), w);
        old->setObjectName(u"old"_s);
        old->setReadOnly(true);
        m_new = new QLineEdit(w);
        m_new->setObjectName(u"new"_s);
        m_new->setMaxLength(m_width);
        m_ok = ui::namedButton(u"&OK"_s, u"ok"_s, w);
        auto *cancel = ui::namedButton(u"&Cancel"_s, u"cancel"_s, w);
        auto *form = new QFormLayout;
        form->addRow(m_oldLabel, old);
        form->addRow(m_newLabel, m_new);
        addRows(*form);
        auto *layout = new QVBoxLayout(w);
        layout->addLayout(form);
        layout->addLayout(ui::buttonRow({m_ok, cancel}));
        setWidget(w);
        connect(m_ok, &QPushButton::clicked, this, [this] {
            if (change())
                finish(ui::ResponseCode::Completed);
        });
        finishOn(cancel, ui::ResponseCode::Cancelled);
        return 0;
    }

    Ovce &goat() { return session()->record<Ovce>(); }

private:
    QString m_title, m_oldLabel, m_newLabel;
    int m_width;
    QLineEdit *m_new = nullptr;
    QPushButton *m_ok = nullptr;
};

// MenjajTetovir.
class TattooChangeWindow : public ChangeWindow
{
public:
    explicit TattooChangeWindow(const ui::ProcedureCall &call)
        : ChangeWindow(call, u"PROMENA TETOVIRA"_s, u"STARI TETOVIR:"_s, u"NOVI TETOVIR:"_s, 12)
    {
        tattoo1().clear();
        tattoo2().clear();
    }

protected:
    QString oldValue() override { return goat().TETOVIR; }

    bool change() override
    {
        tattoo1() = newValue()->text();
        const QString oldTattoo = clipped(goat().TETOVIR);
        const QString newTattoo = clipped(tattoo1());
        if (newTattoo.trimmed().isEmpty() || oldTattoo.trimmed().isEmpty()) {
            ui::MessageBox::show(kUnmarked, QString(), ui::MessageIcon::None, u"&OK"_s, 1, true, window());
            return true;
        }
        if (ui::MessageBox::show(u"Promeni tetovir "_s + oldTattoo + u" u "_s + newTattoo, u"PROMENA TETOVIRA"_s,
                                 ui::MessageIcon::Question, u"Da|Ne"_s, 2, false, window()) != 1)
            return true;
        ui::ProcessWindow progress(ui::ProcessWindow::Look::ProcessingRecords, window());
        progress.setWindowTitle(u"PRENOS U TOKU ..."_s);
        progress.show();
        QApplication::processEvents();
        tattoo2() = oldTattoo;
        const common::flock::TattooChangeResult r =
            common::flock::changeTattoo(*session(), goatProfile(), goat().ACS, newTattoo);
        progress.close();
        if (!r.result) {
            ui::MessageBox::show(u"%1# "_s.arg(r.result.code()) + r.result.text(), QString(), ui::MessageIcon::None,
                                 u"&OK"_s, 1, true, window());
            return true;
        }
        goat().TETOVIR = newTattoo;
        session()->changed({&Ovce::def(), data::Change::Changed, {}});
        return true;
    }
};

// MenjajID.
class IdChangeWindow : public ChangeWindow
{
public:
    explicit IdChangeWindow(const ui::ProcedureCall &call)
        : ChangeWindow(call, u"PROMENA ID BROJA"_s, u"STARI ID:"_s, u"NOVI ID:"_s, 20)
    {
    }

protected:
    QString oldValue() override { return goat().ACS; }

    void addRows(QFormLayout &form) override
    {
        auto *copy = new QLineEdit(clipped(goat().ACS));
        copy->setObjectName(u"copy"_s);
        copy->setMaxLength(20);
        copy->setToolTip(u"Ctrl+C"_s);
        form.addRow(u"Ctrl+C"_s, copy);
        connect(newValue(), &QLineEdit::editingFinished, this, [this] {
            if (newValue()->isModified())
                (void)longEnough();
        });
    }

    bool change() override
    {
        const QString oldId = clipped(goat().ACS);
        const QString newId = clipped(newValue()->text());
        if (newId.trimmed().isEmpty() || oldId.trimmed().isEmpty()) {
            ui::MessageBox::show(kUnmarked, QString(), ui::MessageIcon::None, u"&OK"_s, 1, true, window());
            return true;
        }
        if (ui::MessageBox::show(u"Promeni ID broj "_s + oldId + u" u "_s + newId, u"PROMENA TETOVIRA"_s,
                                 ui::MessageIcon::Question, u"Da|Ne"_s, 2, false, window()) != 1)
            return true;
        (void)longEnough();
        const QString owner = clipped(goat().SH_VLASNIKA);
        ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, window());
        progress.show();
        QApplication::processEvents();
        const core::Clock &clock = core::Clock::current();
        const common::AnimalIdChange::Result r = common::AnimalIdChange::rename(
            *session(), goatIdProfile(), oldId, newId, clock.today(), [&]() -> data::Result {
                data::TableAccess &log = session()->access(REMARK::def());
                log.clearBuffer();
                const ui::AppState &state = ui::AppState::instance();
                for (const auto &[field, value] :
                     {std::pair<int, QVariant>{RF::STARI_ID, oldId}, {RF::NOVI_ID, newId}, {RF::DATUM, clock.today()},
                      {RF::VREME, clock.clockNow()}, {RF::KORISNIK, state.loginName()},
                      {RF::IME_RACUNARA, state.workstationName().trimmed()}, {RF::SH_VLASNIKA, owner}}) {
                    if (data::Result w = log.setSqlValue(field, value); !w)
                        return w;
                }
                return log.insert();
            });
        progress.close();
        using O = common::AnimalIdChange::Outcome;
        if (r.outcome == O::Failed) {
            tellTransactionError(r, window());
        } else if (r.outcome == O::Renamed) {
            goat().ACS = newId;
            session()->changed({&Ovce::def(), data::Change::Changed, {}});
        } else if (!r.message.isEmpty()) {
            ui::MessageBox::show(r.message, QString(), ui::MessageIcon::Exclamation, u"&OK"_s, 1, true, window());
        }
        return true;
    }

private:
    // A new identifier shorter than twelve characters: a beep, the focus back
    // (a warning: OK still changes it).
    bool longEnough()
    {
        if (clipped(newValue()->text()).size() >= kShortestNewId)
            return true;
        ui::MessageBox::beep();
        newValue()->setFocus();
        return false;
    }
};

common::AnimalProfile makeIdProfile()
{
    common::AnimalProfile p = goatProfile();
    // The catalogue names every reference and the goat's own row, each with its
    // number: a new identifier another goat holds fails at the goat's own row.
    p.dam = -1;
    p.formerDam = -1;
    p.shortIdentifier = -1;
    p.catalogueHoldsIdentifier = true;
    p.retags = &REMARK::def();
    p.retagOld = RF::STARI_ID;
    p.retagNew = RF::NOVI_ID;
    p.retagDate = RF::DATUM;
    using PF = PJAG::Field;
    const data::TableDef *births = &PJAG::def();
    // A kid's own identifier moves only in a register not yet numbered.
    common::AnimalProfile::RenamedColumn kid{births, PF::ACS, 101, PF::BROJ_REGISTRA};
    kid.narrowedOnRename = true;
    p.renamedColumns = {{births, PF::IDM, 1}, kid, {births, PF::IDO, 2}};
    const int ancestors[] = {SF::O_ID,   SF::M_ID,   SF::OO_ID,  SF::OM_ID,  SF::MO_ID,  SF::MM_ID,  SF::OOO_ID,
                             SF::OOM_ID, SF::OMO_ID, SF::OMM_ID, SF::MOO_ID, SF::MOM_ID, SF::MMO_ID, SF::MMM_ID};
    int step = 3;
    for (const int field : ancestors)
        p.renamedColumns.push_back({&Ovce::def(), field, step++});
    p.renamedColumns.insert(p.renamedColumns.end(),
                            {{&SPARN::def(), SPARN::Field::ID, 17},
                             {&SPARS::def(), SPARS::Field::ID, 18},
                             {&SPARS::def(), SPARS::Field::ID_OVCE, 19},
                             {&KZAPO_NS::def(), KZAPO_NS::Field::ID, 20},
                             {&KZAPO_NS::def(), KZAPO_NS::Field::ID_O, 21},
                             {&KZAPO_NS::def(), KZAPO_NS::Field::ID_M, 22},
                             {&KPROIZ::def(), KPROIZ::Field::ID, 23},
                             {&KMLEKO::def(), KMLEKO::Field::ID, 24},
                             // A pending sample of the goat follows it too.
                             {&UPARENO::def(), UPARENO::Field::IDG, 25},
                             // So do her yearly production rows, which the register's
                             // relation holds to her identifier.
                             {&OPROIZ::def(), OPROIZ::Field::ACS, 26}});
    // The goat's own row last; a repeat leaves it (it carries the new identifier).
    common::AnimalProfile::RenamedColumn own{&Ovce::def(), SF::ACS, 24};
    own.repeated = false;
    p.renamedColumns.push_back(own);
    p.retagStep = 23;
    return p;
}

} // namespace

ui::ListDeclaration goatChoiceList(const GoatChoice &choice)
{
    ui::ListDeclaration d;
    d.title = choice.title;
    d.table<Ovce>();
    const int owner = d.join(VLASNICI::def(), J::LeftOuter, {{SF::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA}});
    const int place = d.join(MESTA::def(), J::LeftOuter, {{VLASNICI::Field::SH_MESTA, MESTA::Field::SH_MESTA}}, owner);
    d.join(Sluzbe::def(), J::LeftOuter, {{MESTA::Field::SH_SLUZBE, Sluzbe::Field::SH_SLUZBE}}, place);
    d.column(u"TETOVIR"_s, SF::TETOVIR, u"@s12"_s);
    d.column(choice.idHeader, SF::ACS, u"@s12"_s);
    d.column(u"SIFRA"_s, SF::SH_VLASNIKA, u"@s4"_s);
    d.column(u"VLASNIK"_s, VLASNICI::Field::IME, u"@s25"_s, owner);
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    d.order(u"&1) TETOVIR"_s, Ovce::Key::PO_TETOVIRU, choice.tattooLocator);
    d.order(choice.idTab, Ovce::Key::PO_ACS, choice.idLocator);
    d.storeSortOrder = true;
    d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
        ui::RowColours c;
        if (list.view().value(row, 0, SF::SILJEZE).toInt() == 1)
            c.text = QColor(0, 128, 0);
        return c;
    };
    for (const auto &[text, procedure] : choice.actions)
        d.action({.name = procedure, .text = text, .procedure = procedure, .withCurrentRow = true});
    return d;
}

const common::AnimalProfile &goatIdProfile()
{
    static const common::AnimalProfile profile = makeIdProfile();
    return profile;
}

const common::flock::FlockRetagLog &goatRetagLog()
{
    static const common::flock::FlockRetagLog log =
        common::flock::sharedFlockRetagLog<REMARK, Ovce, VLASNICI>(QKeySequence(Qt::CTRL | Qt::Key_O), goatIdProfile);
    return log;
}

std::unique_ptr<report::ViewReport> retagLogPrint(data::Session &session, const QString &order, qint32 from, qint32 to)
{
    return common::flock::flockRetagLogPrint(session, goatRetagLog(), order, from, to);
}

void registerRetaggingProcedures(ui::ProcedureRegistry &registry)
{
    registry.add(u"PromenaTetovira"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 [](const ui::ProcedureCall &call) {
                     return ui::ListWindow::run(call, goatChoiceList({u"PROMENA TETOVIRA/ID BROJA KOZE - IZABERI KOZU"_s,
                                                                       u"ID BROJ"_s, u"&2) ID"_s, ui::LocatorKind::Contains,
                                                                       ui::LocatorKind::Contains,
                                                                       {{u"PROMENA TETOVIRA"_s, u"MenjajTetovir"_s},
                                                                        {u"PROMENA ID BROJA"_s, u"MenjajID"_s}}}));
                 });
    registry.add(u"MenjajTetovir"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return (new TattooChangeWindow(call))->execute(); });
    registry.add(u"MenjajID"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return (new IdChangeWindow(call))->execute(); });
    common::flock::registerFlockRetagLog(registry, goatRetagLog());
    common::flock::registerFlockRetagLogPrint(registry, goatRetagLog());
}

} // namespace koze
