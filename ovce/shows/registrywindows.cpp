// The central registry's shows: the offices of a year (`SmotreROO`), the
// owners of an office's show (`SmotreVLA`), the rows of an office or an owner
// (`SmotraGrlaROO`, `SmotraGrlaVLA`) and the take into the sheep register.

#include "procedures.h"
#include "flocksheet.h"
#include "registryprints.h"
#include "registryprofile.h"
#include "showsettings_p.h"

#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/SMOTRAGOO.h"
#include "ovce_dict/tables/SMOTRAROO.h"
#include "ovce_dict/tables/SMOTRAVLA.h"

#include "common/owners/queryaction.h"
#include "platform/core/clock.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"
#include "platform/ui/windowcontroller.h"

#include <QtGui/QShortcut>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressDialog>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

using J = data::View::Join;

using showsettings::workingYear;

// Takes the selection's rows with a progress window "UPIS SMOTRE..."; a row
// no sheep took is told.
void takeShow(ui::ListWindow &w, const common::shows::RegistrySelection &selection, int expected)
{
    // The engine is made anew for each take, with the profile and clock of the moment. It must
    // open before it is used; if it does not, the error is told and the list is left as it was.
    common::shows::RegistryShows shows(*w.session(), registryShowProfile(), core::Clock::current());
    if (data::Result opened = shows.open(); !opened) {
        ui::MessageBox::show(opened.text(), QString(), ui::MessageIcon::Error, u"&OK"_s, 1, false, w.window());
        return;
    }
    QProgressDialog progress(w.window());
    progress.setWindowTitle(u"UPIS SMOTRE..."_s);
    // There is no cancel button, and the callback below returns nothing to the engine, so the
    // dialog offers no way to stop a take halfway.
    progress.setCancelButton(nullptr);
    // A range of 0 to 0 would turn the bar into Qt's endless busy indicator, so an expected count
    // of 0 still gets a maximum of 1.
    progress.setRange(0, std::max(expected, 1));
    // Zero shows the dialog at once instead of after Qt's default delay.
    progress.setMinimumDuration(0);
    progress.setLabelText(u"UKUPNO: %1   PREUZETO: 0"_s.arg(expected));
    int taken = 0;
    const common::shows::TakeResult result = shows.take(selection, [&](int done) {
        // The expected count comes from the summary row and may differ from the rows really met.
        // With 10 expected and 12 done the bar stays at 10, while the label below tells the true
        // 12.
        progress.setValue(std::min(done, progress.maximum()));
        progress.setLabelText(u"UKUPNO: %1   OBRAĐENO: %2"_s.arg(expected).arg(done));
        ++taken;
        // The take runs inside this call and keeps the event loop waiting; without this the dialog
        // would not repaint between rows.
        QApplication::processEvents();
    });
    progress.close();
    // An error of the whole take does not end the function: the rows that failed are still told
    // afterwards, one box for each, with the engine's error text on a second line when there is
    // one.
    if (!result.result)
        ui::MessageBox::show(result.result.text(), QString(), ui::MessageIcon::Error, u"&OK"_s, 1, false, w.window());
    for (const common::shows::TakeFailure &f : result.failures)
        ui::MessageBox::show(u"Greska smotra nije upisana za grlo. ID:"_s + f.identifier + u" TETOVIR:"_s + f.tattoo
                                 + (f.error.isEmpty() ? QString() : u"\n"_s + f.error),
                             QString(), ui::MessageIcon::None, u"&OK"_s, 1, false, w.window());
    // Reached after a failed take too, so the list shows what is stored now and the keyboard
    // returns to its rows.
    w.list()->refresh();
    w.list()->table()->setFocus();
}

// The entry window of the registry's shows. Its preparation fills both summary tables, the filter
// then shows the offices of m_year, and the row chosen here stays in the session's SMOTRAROO
// buffer, from which the owners' window, the rows' window and the print read their office.
class SmotreROO : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        using F = SMOTRAROO::F;
        // Set before the filter value and the take's visibility are declared, as both read it
        // later; startup() also puts it into the year box.
        m_year = workingYear();
        d.title = u"SMOTRE ROO"_s;
        d.table<SMOTRAROO>();
        d.order(u"&1) ID ROO"_s, SMOTRAROO::Key::PO_ROO);
        d.column(u"ID ROO"_s, F::IDROO.index, u"@s20"_s);
        d.column(u"SIFRA"_s, F::SH_SLUZBE.index, u"@n02b"_s);
        d.column(u"NAZIV ROO"_s, F::NAZIVROO.index, u"@s30"_s);
        d.column(u"OZNAKA PERIODA"_s, F::OZNAKAPERIODA.index, u"@s8"_s);
        d.column(u"VLASNIKA"_s, F::UKVLASNIKA.index, u"@n7"_s).group = u"U K U P N O"_s;
        d.column(u"GRLA"_s, F::UKGRLA.index, u"@n7"_s).group = u"U K U P N O"_s;
        // Must come after the last column is declared, since it reaches only the columns already
        // in the list.
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        // The period is compared as text, so the year is padded to four digits: 2024 gives "2024"
        // and 850 gives "0850". The member is read at each evaluation, which lets the year box
        // change the filter without declaring the list again.
        d.value(u"oznakaperioda"_s, [this] { return u"%1"_s.arg(m_year, 4, 10, QLatin1Char('0')); });
        d.filter = u"SR:OZNAKAPERIODA = oznakaperioda"_s;
        d.total(u"VLASNICIT"_s, ui::ListTotal::Sum, u"SR:UKVLASNIKA"_s).caption = u"VLASNIKA:"_s;
        d.total(u"GRLAT"_s, ui::ListTotal::Sum, u"SR:UKGRLA"_s).caption = u"GRLA:"_s;
        d.showTotals(QString(), QString(), false);
        // The owners' table is named along with the offices' because summarise() empties and
        // refills both; SmotreVLA later lists its rows without summarising again.
        d.prepare(QString(), [this] { return summarise(); }, {&SMOTRAROO::def(), &SMOTRAVLA::def()});
        d.action({.name = u"print"_s, .text = u"&ISPIS"_s, .procedure = u"IspisSmotreROO"_s, .withCurrentRow = true});
        d.action({.name = u"owners"_s, .text = u"&VIDI PO VLASNICIMA"_s, .procedure = u"SmotreVLA"_s,
                  .withCurrentRow = true});
        // Offered only while the year shown is the working year, so changing the year box must be
        // followed by updateButtons(). The first button, "Da", answers 1; any other answer leaves
        // without taking.
        d.action({.name = u"take"_s,
                  .text = u"&PREUZMI SMOTRU"_s,
                  .run = [this](ui::ListWindow &w, const data::FilterExpression &) {
                      if (ui::MessageBox::show(u"Preuzimanje podataka smotre za izabranu ROO?"_s, u"UPIS SMOTRE"_s,
                                               ui::MessageIcon::Exclamation, u"Da|Ne"_s, 2, false, w.window())
                          != 1)
                          return;
                      const SMOTRAROO &office = session()->record<SMOTRAROO>();
                      // The last field of the selection, the owner, is left null here, whereas
                      // SmotreVLA fills it in. The office's animal count serves only as the
                      // expected total of the progress window.
                      takeShow(w, {office.IDOOO, office.IDROO, office.OZNAKAPERIODA.trimmed().toInt(), QString()},
                               office.UKGRLA);
                  },
                  .withCurrentRow = true,
                  .visible = [this] { return m_year == workingYear(); }});
        d.action({.name = u"rows"_s, .text = u"VIDI &SMOTRU"_s, .procedure = u"SmotraGrlaROO"_s, .withCurrentRow = true});
    }

    int startup() override
    {
        // The base startup comes first because the list and the year set in declare() are needed
        // below; a code other than 0 is passed on and no controls are added.
        if (const int r = ListWindow::startup(); r != 0)
            return r;
        auto *row = new QHBoxLayout;
        auto *label = new QLabel(u"GODINA SMOTRE:"_s);
        auto *year = new QSpinBox;
        year->setObjectName(u"year"_s);
        // The upper bound keeps the year within the four digits of the period text.
        year->setRange(0, 9999);
        year->setValue(m_year);
        label->setBuddy(year);
        row->addWidget(label);
        row->addWidget(year);
        row->addStretch(1);
        topArea()->addLayout(row);
        // Connected after the first setValue, so filling the box does not set off a refresh. Later
        // changes need m_year stored first, because both the refresh and the button update read
        // it.
        connect(year, &QSpinBox::valueChanged, this, [this](int value) {
            m_year = value;
            list()->refresh();
            updateButtons();
            list()->table()->setFocus();
        });
        return 0;
    }

private:
    // Rebuilds the office and owner summaries for the list. Errors are told here in message boxes,
    // and the result is true in either case.
    bool summarise()
    {
        data::Session &s = *session();
        // The tables need their session names before anything opens or empties them.
        nameShowSummaries(s);
        common::shows::RegistryShows shows(s, registryShowProfile(), core::Clock::current());
        if (data::Result opened = shows.open(); !opened) {
            ui::MessageBox::show(opened.text(), QString(), ui::MessageIcon::Error, u"&OK"_s, 1, false, widget());
            return true;
        }
        (void)s.access<SMOTRAROO>().removeAll();
        (void)s.access<SMOTRAVLA>().removeAll();
        // No year is passed: the list's filter picks the year, which is why the year box only has
        // to refresh. Each failed step is told in its own box, and one failure does not keep the
        // others from being told.
        for (const common::shows::StepResult &failed :
             shows.summarise(showsettings::registrationNumber()))
            ui::MessageBox::show(failed.message, QString(), ui::MessageIcon::Error, u"&OK"_s, 1, false, widget());
        return true;
    }

    // The year being shown; shared by the filter, the year box and the visibility of the take.
    int m_year = 0;
};

// The owners of the office chosen in SmotreROO. It reads rows that window summarised, so it needs
// the same session with the office still in its SMOTRAROO buffer.
class SmotreVLA : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        using F = SMOTRAVLA::F;
        d.title = u"SMOTRA PO VLASNICIMA"_s;
        d.table<SMOTRAVLA>();
        d.order(u"&1) ID VLASNIKA"_s, SMOTRAVLA::Key::PO_VLASNIKU).locatorField = F::ID_VLASNIKA.index;
        d.column(u"ID VLASNIKA"_s, F::ID_VLASNIKA.index, u"@s20"_s);
        d.column(u"SIFRA"_s, F::SH_VLASNIKA.index, u"@s4"_s);
        d.column(u"NAZIV VLASNIKA"_s, F::NAZIVV.index, u"@s30"_s);
        d.column(u"UKUPNO GRLA"_s, F::UKGRLA.index, u"@n7"_s);
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        // A copy, not a reference: the filter values and the take's visibility are evaluated later
        // and must keep to the office the window was opened for, even if the session's buffer
        // changes.
        const SMOTRAROO office = session()->record<SMOTRAROO>();
        d.value(u"sr_idooo"_s, [office] { return office.IDOOO.trimmed(); });
        d.value(u"sr_idroo"_s, [office] { return office.IDROO.trimmed(); });
        d.value(u"sr_godina"_s, [office] { return office.OZNAKAPERIODA.trimmed(); });
        // All three parts are needed, since the table holds the owners of all summarised offices
        // and periods.
        d.filter = u"SV:IDOOO = sr_idooo AND SV:IDROO = sr_idroo AND SV:OZNAKAPERIODA = sr_godina"_s;
        d.total(u"GRLAT"_s, ui::ListTotal::Sum, u"SV:UKGRLA"_s).caption = u"GRLA:"_s;
        // One row stands for one owner here, so counting the rows gives the owners, while the
        // animals have to be summed.
        d.total(u"VLASNIKAT"_s, ui::ListTotal::Count).caption = u"VLASNIKA:"_s;
        d.showTotals(QString(), QString(), false);
        d.action({.name = u"print"_s, .text = u"&ISPIS"_s, .procedure = u"IspisSmotreVLA"_s, .withCurrentRow = true});
        d.action({.name = u"rows"_s, .text = u"&VIDI SMOTRU"_s, .procedure = u"SmotraGrlaVLA"_s, .withCurrentRow = true});
        // Shown only when the office's period equals the working year, compared as text. The run
        // asks first and goes on only with answer 1, "Da".
        d.action({.name = u"take"_s,
                  .text = u"PREUZMI SMOTRU"_s,
                  .run = [this](ui::ListWindow &w, const data::FilterExpression &) {
                      if (ui::MessageBox::show(u"Preuzimanje podataka smotre za izabranog vlasnika"_s, u"UPIS SMOTRE"_s,
                                               ui::MessageIcon::Exclamation, u"Da|Ne"_s, 2, false, w.window())
                          != 1)
                          return;
                      const SMOTRAROO &office = session()->record<SMOTRAROO>();
                      const SMOTRAVLA &owner = session()->record<SMOTRAVLA>();
                      // The owner's identifier narrows the take to one owner, and the expected
                      // total is that owner's animal count instead of the office's.
                      takeShow(w, {office.IDOOO, office.IDROO, office.OZNAKAPERIODA.trimmed().toInt(), owner.ID_VLASNIKA},
                               owner.UKGRLA);
                  },
                  .inMenu = false,
                  .withCurrentRow = true,
                  .rereadAfter = false,
                  .visible = [office] { return office.OZNAKAPERIODA.trimmed() == QString::number(workingYear()); }});
    }

    int startup() override
    {
        if (const int r = ListWindow::startup(); r != 0)
            return r;
        // Taken once from the office's buffer; the office cannot be changed from within this
        // window, so the label needs no update.
        auto *name = new QLabel(session()->record<SMOTRAROO>().NAZIVROO.trimmed());
        name->setObjectName(u"office"_s);
        bottomArea()->addWidget(name);
        return 0;
    }
};

// The rows of an office's show (or, `OneOwner`, of the owner's).
template<bool OneOwner>
class ShowRows : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    // Declares both variants from one body. OneOwner is known at compile time and decides the
    // source buffer, the extra filter condition, the columns and whether the wool action exists.
    void declare(ui::ListDeclaration &d) override
    {
        using F = SMOTRAGOO::F;
        d.title = u"SMOTRA"_s;
        d.table<SMOTRAGOO>();
        const SMOTRAROO office = session()->record<SMOTRAROO>();
        const SMOTRAVLA owner = session()->record<SMOTRAVLA>();
        // The organisation, office and year must all come from the same buffer: the owner's row
        // for one owner, the office's row otherwise. They are kept as trimmed copies for the later
        // evaluations.
        const QString org = (OneOwner ? owner.IDOOO : office.IDOOO).trimmed();
        const QString roo = (OneOwner ? owner.IDROO : office.IDROO).trimmed();
        const int year = (OneOwner ? owner.OZNAKAPERIODA : office.OZNAKAPERIODA).trimmed().toInt();
        d.value(u"sel_idooo"_s, [org] { return org; });
        d.value(u"sel_idroo"_s, [roo] { return roo; });
        // Handed over as a number, unlike the summary windows, which compare the period as text.
        d.value(u"sel_godina"_s, [year] { return year; });
        // Declared in both variants, but only the filter of the one-owner variant refers to it.
        d.value(u"sel_vlasnik"_s, [owner] { return owner.ID_VLASNIKA.trimmed(); });
        d.filter = u"SMO:IDOOO = sel_idooo AND SMO:IDROO = sel_idroo"_s
                   + (OneOwner ? u" AND SMO:ID_VLASNIKA = sel_vlasnik"_s : QString());
        ui::ListSortOrder &byId = d.order(u"&1) ID"_s, SMOTRAGOO::Key::PO_ACS);
        // The year condition belongs to this order and is not part of the common filter, so the
        // order by RED.BR. below is declared without it.
        byId.filter = u"SMO:OZNAKAPERIODA = sel_godina"_s;
        // Typing in the list searches by animal when there is one owner, and by owner when the
        // whole office is listed.
        byId.locatorField = OneOwner ? F::ACS.index : F::ID_VLASNIKA.index;
        d.order(u"&2) RED.BR."_s, SMOTRAGOO::Key::PO_REDBR).locatorField =
            OneOwner ? F::IDRASE.index : F::OZNAKAPERIODA.index;
        d.column(u"RED.BR."_s, F::RBSMOTRA_INT.index, u"@n6"_s);
        d.column(u"DATUM SMOTRE"_s, F::DATUMSMOTRE.index, u"@d6."_s);
        if (!OneOwner)
            d.column(u"ID VLASNIKA"_s, F::ID_VLASNIKA.index, u"@s15"_s);
        d.column(OneOwner ? u"ID"_s : u"ID GRLA"_s, F::ACS.index, u"@s20"_s);
        d.column(u"TETOVIR"_s, F::TETOVIR.index, u"@s15"_s);
        d.column(u"KLJUC"_s, F::KLJUC.index, u"@n9"_s);
        d.column(u"ID RASE"_s, F::IDRASE.index, u"@n02"_s);
        d.column(u"MASA"_s, F::MASA.index, u"@n7.2b"_s);
        d.column(u"VUNA"_s, F::VUNA.index, u"@n7.2b"_s);
        d.column(u"KLASA"_s, F::KLASA.index, u"@s3"_s);
        d.column(u"OCENA TIP"_s, F::OCENATIP.index, u"@n5.1b"_s);
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        d.countRows = true;
        d.queryFromColumns(OneOwner ? u"SmotraGrlaVLA"_s : u"SmotraGrlaROO"_s);
        // Leaves the list's current query in the session for the report; runPrint() picks it up at
        // the other end, so these print procedures must be registered with the query switched on.
        ui::ListAction print = common::startWithListQuery(u"&ISPIS"_s, OneOwner ? u"IspisSmotraGrlaVLA"_s
                                                                                : u"IspisSmotraGrlaROO"_s);
        print.name = u"print"_s;
        d.action(print);
        // The wool action exists only for a whole office and stays hidden until the shortcut made
        // in startup() sets m_woolShown.
        if (!OneOwner)
            d.action({.name = u"wool"_s,
                      .text = u"VUNA"_s,
                      .run = [this, org, roo](ui::ListWindow &w, const data::FilterExpression &) {
                          if (ui::MessageBox::show(u"Upisati vunu za grla koja je nemaju?"_s, u"UPIS VUNE"_s,
                                                   ui::MessageIcon::Exclamation, u"DA|NE"_s, 1, false, w.window())
                              != 1)
                              return;
                          // The office goes to the engine as the copies made when the window was
                          // declared, without the year the list shows.
                          common::shows::RegistryShows shows(*session(), registryShowProfile(), core::Clock::current());
                          (void)shows.fillWool(org, roo);
                      },
                      .needsRows = false,
                      .inMenu = false,
                      .rereadAfter = false,
                      .visible = [this] { return m_woolShown; }});
    }

    int startup() override
    {
        if (const int r = ListWindow::startup(); r != 0)
            return r;
        auto *row = new QHBoxLayout;
        m_count = new QLabel;
        m_count->setObjectName(u"count"_s);
        auto *name = new QLabel(session()->record<SMOTRAVLA>().NAZIVV.trimmed());
        name->setObjectName(u"owner"_s);
        row->addWidget(new QLabel(u"UKUPNO GRLA:"_s));
        row->addWidget(m_count);
        row->addStretch(1);
        row->addWidget(name);
        bottomArea()->addLayout(row);
        // A negative total is shown as 0. The label follows each reload through the signal, and
        // the direct call below covers rows loaded before the connection was made.
        auto showCount = [this] { m_count->setText(QString::number(std::max<qint64>(0, list()->totalRows()))); };
        connect(list(), &ui::RecordListView::rowsReloaded, this, showCount);
        showCount();
        if (!OneOwner) {
            // Ctrl+V reveals the wool action. With the window context it works wherever the focus
            // is inside the window, and updateButtons() is needed for the new visibility to take
            // effect.
            auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_V), widget());
            shortcut->setContext(Qt::WindowShortcut);
            connect(shortcut, &QShortcut::activated, this, [this] {
                m_woolShown = true;
                updateButtons();
            });
        }
        return 0;
    }

private:
    // Null until startup() creates the label, so the counting function may be connected only after
    // that.
    QLabel *m_count = nullptr;
    // Set by the shortcut and not cleared again, so the action stays visible until the window
    // closes.
    bool m_woolShown = false;
};

// ObrisiSmotruVlasnika: a show year taken out of the class slots of an owner's sheep.
class RemoveOwnersShow : public ui::WindowController
{
public:
    explicit RemoveOwnersShow(const ui::ProcedureCall &call) : WindowController(call, ui::ProcedureKind::Form) {}

protected:
    // Builds the form by hand. The edits are children of the page, so the OK handler can hold
    // plain pointers to them as long as the page exists.
    int startup() override
    {
        auto *page = new QWidget;
        page->setWindowTitle(u"OBRISI SMOTRU VLASNIKA"_s);
        auto *owner = new QLineEdit(page);
        owner->setObjectName(u"VLASNIK"_s);
        owner->setMaxLength(4);
        auto *year = new QLineEdit(page);
        year->setObjectName(u"GODSMOTRE"_s);
        year->setMaxLength(4);
        // The mask admits digits only, so the text converts to a number without a check; a cleared
        // field reads as 0.
        year->setInputMask(u"9999"_s);
        year->setText(u"0000"_s);
        auto *ok = new QPushButton(u"&OK"_s, page);
        ok->setObjectName(u"ok"_s);
        auto *cancel = new QPushButton(u"&Cancel"_s, page);
        cancel->setObjectName(u"cancel"_s);
        auto *form = new QFormLayout;
        form->addRow(u"SIFRA VLASNIKA:"_s, owner);
        form->addRow(u"GODINA SMOTRE:"_s, year);
        auto *buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        auto *layout = new QVBoxLayout(page);
        layout->addLayout(form);
        layout->addLayout(buttons);
        setWidget(page);
        // OK asks before anything is removed. Whatever the answer or the outcome, the form then
        // finishes as completed, so another year or owner means opening it again.
        connect(ok, &QPushButton::clicked, this, [this, owner, year] {
            if (ui::MessageBox::show(u"Obrisi smotru za unetu godinu kod odabranog vlasnika?"_s, u"BRISANJE SMOTRE"_s,
                                     ui::MessageIcon::Exclamation, u"Da|Ne"_s, 2, false, window())
                == 1) {
                common::shows::RegistryShows shows(*session(), registryShowProfile(), core::Clock::current());
                // The owner's code goes on as typed, neither trimmed nor padded. A failure is told
                // in a box; on success the session is told that the sheep table changed.
                const common::shows::StepResult r = shows.removeShowYear(owner->text(), year->text().toInt());
                if (!r.ok())
                    ui::MessageBox::show(r.message, u"BRISANJE SMOTRE"_s, ui::MessageIcon::Exclamation, u"&OK"_s, 1, false,
                                         window());
                else
                    session()->changed({&Ovce::def(), data::Change::Changed, {}});
            }
            finish(ui::ResponseCode::Completed);
        });
        finishOn(cancel, ui::ResponseCode::Cancelled);
        return 0;
    }
};

// Runs a finished print and owns it for that time: the controller and the request belong to the
// print, so it must live until runReport() returns.
ui::ResponseCode runPrint(const ui::ProcedureCall &call, std::unique_ptr<report::ViewReport> print, bool withQuery)
{
    // The filter has to be in the request before the report runs. Without withQuery the session is
    // not asked, so a query left by a list is not picked up here.
    if (withQuery)
        print->request().pendingFilter = common::takeListQuery(*call.session);
    return reportui::runReport(print->controller(), print->request(), call.caller);
}

} // namespace

// Adds the show procedures, the commission records' among them, under the names the list actions
// start them by.
void registerShowProcedures(ui::ProcedureRegistry &r)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    registerRecordProcedures(r);
    r.add(u"ObrisiSmotruVlasnika"_s, K::Form, S::OwnSession,
          [](const ui::ProcedureCall &call) { return (new RemoveOwnersShow(call))->execute(); }, ui::DataUse::Writes);
    // Only the office list opens a session of its own. The windows and prints below take their
    // caller's session, because the chosen office and owner and the named summary tables live in
    // it.
    r.add(u"SmotreROO"_s, K::ListWindow, S::OwnSession, &ui::ListWindow::run<SmotreROO>);
    r.add(u"SmotreVLA"_s, K::ListWindow, S::CallersSession, &ui::ListWindow::run<SmotreVLA>);
    r.add(u"SmotraGrlaROO"_s, K::ListWindow, S::CallersSession, &ui::ListWindow::run<ShowRows<false>>);
    r.add(u"SmotraGrlaVLA"_s, K::ListWindow, S::CallersSession, &ui::ListWindow::run<ShowRows<true>>);
    // The prints dereference the session, so a call without one is answered as cancelled before
    // any print is made.
    r.add(u"IspisSmotreROO"_s, K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        return call.session ? runPrint(call, officeSummaryPrint(*call.session), false) : ui::ResponseCode::Cancelled;
    });
    r.add(u"IspisSmotreVLA"_s, K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        return call.session ? runPrint(call, ownerSummaryPrint(*call.session), false) : ui::ResponseCode::Cancelled;
    });
    // ZapisnikV: the owner's flock window hands its query over.
    r.add(u"ZapisnikV"_s, K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        return call.session ? runPrint(call, flockSheetPrint(*call.session), true) : ui::ResponseCode::Cancelled;
    });
    // Registers both row prints with one handler. The flag is captured by value because the
    // handler runs long after the loop variable is gone.
    for (const bool oneOwner : {false, true})
        r.add(oneOwner ? u"IspisSmotraGrlaVLA"_s : u"IspisSmotraGrlaROO"_s, K::Report, S::CallersSession,
              [oneOwner](const ui::ProcedureCall &call) {
                  return call.session ? runPrint(call, showRowsPrint(*call.session, oneOwner), true)
                                      : ui::ResponseCode::Cancelled;
              });
}

} // namespace ovce
