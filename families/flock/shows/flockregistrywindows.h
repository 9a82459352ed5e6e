#pragma once
// The central registry's shows of a flock program, over its record types:
// the offices of a year (`SmotreROO`), the owners of an office's show
// (`SmotreVLA`), the rows of an office or an owner (`SmotraGrlaROO`,
// `SmotraGrlaVLA`), the take into the register (`RegistryShows`) and the four
// prints (`IspisSmotreROO`, `IspisSmotreVLA`, `IspisSmotraGrlaROO`,
// `IspisSmotraGrlaVLA`).
//
// `T` names the program's types and values:
//   using Rows, OfficeSummary, OwnerSummary;      // SMOTRAGOO, SMOTRAROO, SMOTRAVLA
//   static RegistryShowProfile registryProfile();
//   static void nameSummaries(data::Session &);   // the two work tables' names
//   static const FlockShowWords &words();
//   static constexpr int rowNumber;               // the rows' running number (a number column)
//   static constexpr int rowFormScore;            // the rows' form score beside the type's, -1 none
//   static QVariant period(int year);             // the rows' period mark of a year
// A program includes this in one source file of its own and calls
// `registerFlockRegistryProcedures<T>`; it links common_owners.

#include "flockshowwords.h"
#include "registryshows.h"

#include "common/owners/queryaction.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "common/frame/workingyear.h"
#include "platform/core/workingyear.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtGui/QShortcut>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTableView>

#include <functional>
#include <memory>
#include <optional>

namespace flock::shows {

// The year a show list opens on: the working year, or while the settings name
// none the show year that holds today, after telling the user over `parent`
// when the row holds something that is no year (a row left empty is a fresh
// installation's and is not told).
int openingShowYear(QWidget *parent);
// The show year's spin box above a list: the list follows a year once it is
// entered (Enter, leaving the box or its arrows), not at each digit typed, and
// Enter hands the focus to the list.
QSpinBox *showYearBox(int year, ui::ListWindow &window, const std::function<void(int)> &changed);
// The settings the show windows read (the working year is common/frame's
// heldWorkingYear(), told by a caller that works in it): the organisation's
// registration number, and any other trimmed.
QString registrationNumber();
QString setting(const QString &name);
// An SQL date of the registry's rows as a day number.
qint32 showDay(const QVariant &value);
// What the take tells when the tables do not open, or the central rows do
// not read (nothing written either way), and what the summaries tell when
// their tables do not open; the engine's words after.
QString showTakeUnopened(const data::Result &failed);
QString showTakeUnread(const data::Result &failed);
QString showSummaryUnopened(const data::Result &failed);
// What the summaries tell of a statement that failed (the offices "A", the
// owners "B", the owners per office "C"): the list shows what the others
// counted; its code, mark and driver's text after.
QString showSummaryFailed(const common::shows::StepResult &failed);
// What the wool fill tells when it could not read or write the rows: none
// of them was given wool.
QString woolFillFailed(const data::Result &failed);
// Takes the selection's rows with a progress window "UPIS SMOTRE..."; a row
// no animal took is told. The list then gets the focus, its rows read again
// where `reread`.
void takeShow(ui::ListWindow &w, const RegistryShowProfile &profile, const RegistrySelection &selection, int expected,
              bool reread = true);

template<class T>
class OfficeShows : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    using SMOTRAROO = typename T::OfficeSummary;
    using SMOTRAVLA = typename T::OwnerSummary;

    void declare(ui::ListDeclaration &d) override
    {
        using namespace Qt::StringLiterals;
        using F = typename SMOTRAROO::F;
        m_year = openingShowYear(window());
        d.title = u"SMOTRE ROO"_s;
        d.table<SMOTRAROO>();
        d.headerSorting = d.storeSortOrder = T::words().listsHeaderSorting;
        d.order(u"&1) ID ROO"_s, SMOTRAROO::Key::PO_ROO);
        // The office's and the period's texts whole (19 and 7 characters), the counts in fourteen places.
        d.column(u"ID ROO"_s, F::IDROO.index, u"@s19"_s);
        d.column(u"SIFRA"_s, F::SH_SLUZBE.index, T::words().officeCodePicture);
        d.column(u"NAZIV ROO"_s, F::NAZIVROO.index, u"@s30"_s);
        d.column(u"OZNAKA PERIODA"_s, F::OZNAKAPERIODA.index, u"@s7"_s);
        d.column(u"VLASNIKA"_s, F::UKVLASNIKA.index, u"@n-14"_s).group = u"U K U P N O"_s;
        d.column(u"GRLA"_s, F::UKGRLA.index, u"@n-14"_s).group = u"U K U P N O"_s;
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        d.value(u"oznakaperioda"_s, [this] { return u"%1"_s.arg(m_year, 4, 10, QLatin1Char('0')); });
        d.filter = u"SR:OZNAKAPERIODA = oznakaperioda"_s;
        d.total(u"VLASNICIT"_s, ui::ListTotal::Sum, u"SR:UKVLASNIKA"_s).caption = u"VLASNIKA:"_s;
        d.total(u"GRLAT"_s, ui::ListTotal::Sum, u"SR:UKGRLA"_s).caption = u"GRLA:"_s;
        d.showTotals(QString(), QString(), false);
        d.prepare(QString(), [this] { return summarise(); }, {&SMOTRAROO::def(), &SMOTRAVLA::def()});
        d.action({.name = u"print"_s, .text = u"&ISPIS"_s, .procedure = u"IspisSmotreROO"_s, .withCurrentRow = true});
        d.action({.name = u"owners"_s, .text = u"&VIDI PO VLASNICIMA"_s, .procedure = u"SmotreVLA"_s,
                  .withCurrentRow = true});
        d.action({.name = u"take"_s,
                  .text = u"&PREUZMI SMOTRU"_s,
                  .run = [this](ui::ListWindow &w, const data::FilterExpression &) {
                      if (ui::MessageBox::show(u"Preuzimanje podataka smotre za izabranu ROO?"_s, u"UPIS SMOTRE"_s,
                                               T::words().takeIcon, u"Da|Ne"_s, 2, false, w.window())
                          != 1)
                          return;
                      const SMOTRAROO &office = session()->template record<SMOTRAROO>();
                      takeShow(w, T::registryProfile(),
                               {office.IDOOO, office.IDROO, office.OZNAKAPERIODA.trimmed().toInt(), QString()},
                               office.UKGRLA);
                  },
                  .withCurrentRow = true,
                  .visible = [this] { return m_year == common::heldWorkingYear(); }});
        d.action({.name = u"rows"_s, .text = u"VIDI &SMOTRU"_s, .procedure = u"SmotraGrlaROO"_s, .withCurrentRow = true});
    }

    int startup() override
    {
        using namespace Qt::StringLiterals;
        if (const int r = ListWindow::startup(); r != 0)
            return r;
        auto *row = new QHBoxLayout;
        auto *label = new QLabel(u"GODINA SMOTRE:"_s);
        auto *year = showYearBox(m_year, *this, [this](int value) {
            m_year = value;
            list()->refresh();
            updateButtons();
        });
        label->setBuddy(year);
        row->addWidget(label);
        row->addWidget(year);
        row->addStretch(1);
        topArea()->addLayout(row);
        return 0;
    }

private:
    bool summarise()
    {
        using namespace Qt::StringLiterals;
        data::Session &s = *session();
        T::nameSummaries(s);
        RegistryShows shows(s, T::registryProfile(), core::Clock::current());
        if (data::Result opened = shows.open(); !opened) {
            ui::MessageBox::show(showSummaryUnopened(opened), QString(), ui::MessageIcon::Error, u"&OK"_s, 1, true,
                                 widget());
            return true;
        }
        (void)s.access<SMOTRAROO>().removeAll();
        (void)s.access<SMOTRAVLA>().removeAll();
        // The three statements run under the small window that says the work is on; what failed is told after.
        QList<common::shows::StepResult> failures;
        (void)ui::runProcess(ui::quietProcess(u"SmotreROO"_s, u"Executing query..."_s, u"Obrada u toku..."_s),
                             [&](ui::ProcessRun &run) {
                                 run.setRange(3);
                                 run.step();
                                 failures = shows.summarise(registrationNumber());
                                 return data::Result();
                             },
                             call().caller);
        for (const common::shows::StepResult &failed : std::as_const(failures))
            ui::MessageBox::show(showSummaryFailed(failed), QString(), ui::MessageIcon::Error, u"&OK"_s, 1, false,
                                 widget());
        return true;
    }

    int m_year = 0;
};

template<class T>
class OwnerShows : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    using SMOTRAROO = typename T::OfficeSummary;
    using SMOTRAVLA = typename T::OwnerSummary;

    void declare(ui::ListDeclaration &d) override
    {
        using namespace Qt::StringLiterals;
        using F = typename SMOTRAVLA::F;
        d.title = u"SMOTRA PO VLASNICIMA"_s;
        d.table<SMOTRAVLA>();
        d.headerSorting = d.storeSortOrder = T::words().listsHeaderSorting;
        d.order(u"&1) ID VLASNIKA"_s, SMOTRAVLA::Key::PO_VLASNIKU).locatorField = F::ID_VLASNIKA.index;
        d.column(u"ID VLASNIKA"_s, F::ID_VLASNIKA.index, u"@s19"_s);
        d.column(u"SIFRA"_s, F::SH_VLASNIKA.index, u"@s4"_s);
        d.column(u"NAZIV VLASNIKA"_s, F::NAZIVV.index, u"@s30"_s);
        d.column(u"UKUPNO GRLA"_s, F::UKGRLA.index, u"@n-14"_s);
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        const SMOTRAROO office = session()->template record<SMOTRAROO>();
        d.value(u"sr_idooo"_s, [office] { return office.IDOOO.trimmed(); });
        d.value(u"sr_idroo"_s, [office] { return office.IDROO.trimmed(); });
        d.value(u"sr_godina"_s, [office] { return office.OZNAKAPERIODA.trimmed(); });
        d.filter = u"SV:IDOOO = sr_idooo AND SV:IDROO = sr_idroo AND SV:OZNAKAPERIODA = sr_godina"_s;
        d.total(u"GRLAT"_s, ui::ListTotal::Sum, u"SV:UKGRLA"_s).caption = u"GRLA:"_s;
        d.total(u"VLASNIKAT"_s, ui::ListTotal::Count).caption = u"VLASNIKA:"_s;
        d.showTotals(QString(), QString(), false);
        d.action({.name = u"print"_s, .text = u"&ISPIS"_s, .procedure = u"IspisSmotreVLA"_s, .withCurrentRow = true});
        d.action({.name = u"rows"_s, .text = u"&VIDI SMOTRU"_s, .procedure = u"SmotraGrlaVLA"_s, .withCurrentRow = true});
        d.action({.name = u"take"_s,
                  .text = u"PREUZMI SMOTRU"_s,
                  .run = [this](ui::ListWindow &w, const data::FilterExpression &) {
                      if (ui::MessageBox::show(T::words().ownerTakeQuestion, u"UPIS SMOTRE"_s, T::words().takeIcon,
                                               u"Da|Ne"_s, 2, false, w.window())
                          != 1)
                          return;
                      const SMOTRAROO &office = session()->template record<SMOTRAROO>();
                      const SMOTRAVLA &owner = session()->template record<SMOTRAVLA>();
                      takeShow(w, T::registryProfile(),
                               {office.IDOOO, office.IDROO, office.OZNAKAPERIODA.trimmed().toInt(), owner.ID_VLASNIKA},
                               owner.UKGRLA, false);   // the take changes nothing the owners' list shows
                  },
                  .inMenu = false,
                  .withCurrentRow = true,
                  .rereadAfter = false,
                  .visible = [office] {
                      const std::optional<int> year = common::heldWorkingYear();
                      return year && office.OZNAKAPERIODA.trimmed() == QString::number(*year);
                  }});
    }

    int startup() override
    {
        using namespace Qt::StringLiterals;
        if (const int r = ListWindow::startup(); r != 0)
            return r;
        auto *name = new QLabel(session()->template record<SMOTRAROO>().NAZIVROO.trimmed());
        name->setObjectName(u"office"_s);
        bottomArea()->addWidget(name);
        return 0;
    }
};

} // namespace flock::shows

#include "flockshowrows_p.h"

namespace flock::shows {

// ---- the prints ----

// The tables and values of a program's show prints.
struct ShowPrintTables
{
    const data::TableDef *rows;         // SMOTRAGOO
    const data::TableDef *offices;      // SMOTRAROO
    const data::TableDef *owners;       // SMOTRAVLA
    const FlockShowWords &(*words)();
    int rowNumber;
    int rowFormScore;
    QVariant (*period)(int year);
};

template<class T>
ShowPrintTables showPrintTables()
{
    return {&T::Rows::def(), &T::OfficeSummary::def(), &T::OwnerSummary::def(), &T::words, T::rowNumber,
            T::rowFormScore, &T::period};
}

// IspisSmotreROO: the offices' summary of the year of the office in the
// buffer (of every year when the words say so).
std::unique_ptr<report::ViewReport> officeSummaryPrintOver(data::Session &session, const ShowPrintTables &t);
// IspisSmotreVLA: the owners' summary of the office in the buffer.
std::unique_ptr<report::ViewReport> ownerSummaryPrintOver(data::Session &session, const ShowPrintTables &t);
// IspisSmotraGrlaROO, IspisSmotraGrlaVLA: the rows of the office, or of the owner, in the buffers.
std::unique_ptr<report::ViewReport> showRowsPrintOver(data::Session &session, const ShowPrintTables &t, bool oneOwner);

template<class T>
std::unique_ptr<report::ViewReport> officeSummaryPrint(data::Session &session)
{
    return officeSummaryPrintOver(session, showPrintTables<T>());
}

template<class T>
std::unique_ptr<report::ViewReport> ownerSummaryPrint(data::Session &session)
{
    return ownerSummaryPrintOver(session, showPrintTables<T>());
}

template<class T>
std::unique_ptr<report::ViewReport> showRowsPrint(data::Session &session, bool oneOwner)
{
    return showRowsPrintOver(session, showPrintTables<T>(), oneOwner);
}

ui::ResponseCode runPrint(const ui::ProcedureCall &call, std::unique_ptr<report::ViewReport> print, bool withQuery);

// Registers the four lists and the four prints by the names the menu and the buttons use.
template<class T>
void registerFlockRegistryProcedures(ui::ProcedureRegistry &r)
{
    using namespace Qt::StringLiterals;
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    r.add(u"SmotreROO"_s, K::ListWindow, S::OwnSession, &ui::ListWindow::run<OfficeShows<T>>);
    r.add(u"SmotreVLA"_s, K::ListWindow, S::CallersSession, &ui::ListWindow::run<OwnerShows<T>>);
    r.add(u"SmotraGrlaROO"_s, K::ListWindow, S::CallersSession, &ui::ListWindow::run<ShowRows<T, false>>);
    r.add(u"SmotraGrlaVLA"_s, K::ListWindow, S::CallersSession, &ui::ListWindow::run<ShowRows<T, true>>);
    r.add(u"IspisSmotreROO"_s, K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        return call.session ? runPrint(call, officeSummaryPrint<T>(*call.session), false) : ui::ResponseCode::Cancelled;
    });
    r.add(u"IspisSmotreVLA"_s, K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        return call.session ? runPrint(call, ownerSummaryPrint<T>(*call.session), false) : ui::ResponseCode::Cancelled;
    });
    for (const bool oneOwner : {false, true})
        r.add(oneOwner ? u"IspisSmotraGrlaVLA"_s : u"IspisSmotraGrlaROO"_s, K::Report, S::CallersSession,
              [oneOwner](const ui::ProcedureCall &call) {
                  return call.session ? runPrint(call, showRowsPrint<T>(*call.session, oneOwner), true)
                                      : ui::ResponseCode::Cancelled;
              });
}

} // namespace flock::shows
