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
#include "platform/ui/reportui/reportrunner.h"

#include <QtGui/QShortcut>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressDialog>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTableView>

#include <functional>
#include <memory>

namespace flock::shows {

// The settings the show windows read: the working year, the organisation's
// registration number, and any other trimmed.
inline int workingYear() { return ui::AppState::instance().setting(QStringLiteral("GODINA")).trimmed().toInt(); }
// The year a show list opens on: the working year, or while the settings name
// none (a fresh installation) the show year that holds today.
inline int openingShowYear()
{
    const int year = workingYear();
    return year != 0 ? year : core::workingYear(ui::AppState::instance().today());
}

// The show year's spin box above a list: the list follows a year once it is
// entered (Enter, leaving the box or its arrows), not at each digit typed, and
// Enter hands the focus to the list.
inline QSpinBox *showYearBox(int year, ui::ListWindow &window, const std::function<void(int)> &changed)
{
    auto *box = new QSpinBox;
    box->setObjectName(QStringLiteral("year"));
    box->setRange(0, 9999);
    box->setValue(year);
    box->setKeyboardTracking(false);
    QObject::connect(box, &QSpinBox::valueChanged, &window, changed);
    QObject::connect(box, &QSpinBox::editingFinished, &window, [box, &window] {
        if (box->hasFocus())
            window.list()->table()->setFocus();
    });
    return box;
}

inline QString registrationNumber() { return ui::AppState::instance().setting(QStringLiteral("MATICNIBROJ")).trimmed(); }
inline QString setting(const QString &name) { return ui::AppState::instance().setting(name).trimmed(); }

// An SQL date of the registry's rows as a day number.
inline qint32 showDay(const QVariant &value)
{
    if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong)
        return value.toInt();
    QDate date = value.toDate();
    if (!date.isValid())
        date = QDate::fromString(value.toString().left(10), Qt::ISODate);
    return date.isValid() ? core::dayNumber(date) : 0;
}

// Takes the selection's rows with a progress window "UPIS SMOTRE..."; a row
// no animal took is told.
inline void takeShow(ui::ListWindow &w, const RegistryShowProfile &profile, const RegistrySelection &selection, int expected)
{
    using namespace Qt::StringLiterals;
    RegistryShows shows(*w.session(), profile, core::Clock::current());
    if (data::Result opened = shows.open(); !opened) {
        ui::MessageBox::show(opened.text(), QString(), ui::MessageIcon::Error, u"&OK"_s, 1, false, w.window());
        return;
    }
    QProgressDialog progress(w.window());
    progress.setWindowTitle(u"UPIS SMOTRE..."_s);
    progress.setCancelButton(nullptr);
    progress.setRange(0, std::max(expected, 1));
    progress.setMinimumDuration(0);
    progress.setLabelText(u"UKUPNO: %1   PREUZETO: 0"_s.arg(expected));
    const TakeResult result = shows.take(selection, [&](int done) {
        progress.setValue(std::min(done, progress.maximum()));
        progress.setLabelText(u"UKUPNO: %1   OBRAĐENO: %2"_s.arg(expected).arg(done));
        QApplication::processEvents();
    });
    progress.close();
    if (!result.result)
        ui::MessageBox::show(result.result.text(), QString(), ui::MessageIcon::Error, u"&OK"_s, 1, false, w.window());
    for (const TakeFailure &f : result.failures)
        ui::MessageBox::show(u"Greska smotra nije upisana za grlo. ID:"_s + f.identifier + u" TETOVIR:"_s + f.tattoo
                                 + (f.error.isEmpty() ? QString() : u"\n"_s + f.error),
                             QString(), ui::MessageIcon::None, u"&OK"_s, 1, false, w.window());
    w.list()->refresh();
    w.list()->table()->setFocus();
}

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
        m_year = openingShowYear();
        d.title = u"SMOTRE ROO"_s;
        d.table<SMOTRAROO>();
        d.order(u"&1) ID ROO"_s, SMOTRAROO::Key::PO_ROO);
        d.column(u"ID ROO"_s, F::IDROO.index, u"@s20"_s);
        d.column(u"SIFRA"_s, F::SH_SLUZBE.index, u"@n02b"_s);
        d.column(u"NAZIV ROO"_s, F::NAZIVROO.index, u"@s30"_s);
        d.column(u"OZNAKA PERIODA"_s, F::OZNAKAPERIODA.index, u"@s8"_s);
        d.column(u"VLASNIKA"_s, F::UKVLASNIKA.index, u"@n7"_s).group = u"U K U P N O"_s;
        d.column(u"GRLA"_s, F::UKGRLA.index, u"@n7"_s).group = u"U K U P N O"_s;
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
                  .visible = [this] { return m_year == workingYear(); }});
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
            ui::MessageBox::show(opened.text(), QString(), ui::MessageIcon::Error, u"&OK"_s, 1, false, widget());
            return true;
        }
        (void)s.access<SMOTRAROO>().removeAll();
        (void)s.access<SMOTRAVLA>().removeAll();
        for (const common::shows::StepResult &failed : shows.summarise(registrationNumber()))
            ui::MessageBox::show(failed.message, QString(), ui::MessageIcon::Error, u"&OK"_s, 1, false, widget());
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
        d.order(u"&1) ID VLASNIKA"_s, SMOTRAVLA::Key::PO_VLASNIKU).locatorField = F::ID_VLASNIKA.index;
        d.column(u"ID VLASNIKA"_s, F::ID_VLASNIKA.index, u"@s20"_s);
        d.column(u"SIFRA"_s, F::SH_VLASNIKA.index, u"@s4"_s);
        d.column(u"NAZIV VLASNIKA"_s, F::NAZIVV.index, u"@s30"_s);
        d.column(u"UKUPNO GRLA"_s, F::UKGRLA.index, u"@n7"_s);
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
                               owner.UKGRLA);
                  },
                  .inMenu = false,
                  .withCurrentRow = true,
                  .rereadAfter = false,
                  .visible = [office] { return office.OZNAKAPERIODA.trimmed() == QString::number(workingYear()); }});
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

// The page header's title, firm and year, and the footer of the show prints.
inline report::ColumnReport showList(const QString &name, const QString &subtitle, const QString &year)
{
    using namespace Qt::StringLiterals;
    report::ColumnReport r;
    r.name = name;
    r.header = {report::titleText(90, 0, u"SMOTRA"_s), report::Item::text(0, 8, setting(u"NAZIVFIRME"_s)),
                report::Item::text(90, 8, subtitle), report::Item::text(170, 8, year)};
    r.titleY = 16;
    r.headerHeight = 26;
    const core::Clock &clock = core::Clock::current();
    r.footer = report::dateTimeFooter(clock.today(), clock.now().time());
    return r;
}

// A show print's progress window "Report <summary>" and its PDF document
// titled "<summary> Report", by author "Ovce", with the print's subject and keywords.
inline void nameShowPrint(report::ViewReport &print, const QString &summary, const QString &subject)
{
    using namespace Qt::StringLiterals;
    print.controller().setProgressTitle(u"Report "_s + summary);
    report::PdfDocumentInfo info;
    info.title = summary + u" Report"_s;
    info.author = u"Ovce"_s;
    info.subject = info.keywords = subject;
    print.controller().setDocumentInfo(info);
}

template<class T>
std::unique_ptr<report::ViewReport> officeSummaryPrint(data::Session &session)
{
    using namespace Qt::StringLiterals;
    using SMOTRAROO = typename T::OfficeSummary;
    using C = data::Condition;
    using report::Band;
    using report::Item;
    const SMOTRAROO &office = session.record<SMOTRAROO>();
    report::ColumnReport r = showList(u"IspisSmotreROO"_s, QString(), office.OZNAKAPERIODA.trimmed());
    r.header << Item::text(150, 16, u"UKUPNO"_s);
    r.titleY = 21;
    r.columns = {{.title = u"ID ROO"_s, .field = u"IDROO"_s, .picture = u"@s12"_s, .x = 0},
                 {.title = u"ŠIFRA"_s, .field = u"SH_SLUZBE"_s, .picture = u"@n02b"_s, .x = 28},
                 {.title = u"NAZIV ROO"_s, .field = u"NAZIVROO"_s, .picture = u"@s30"_s, .x = 42},
                 {.title = u"OZNAKA PERIODA"_s, .field = u"OZNAKAPERIODA"_s, .picture = u"@s8"_s, .x = 112},
                 {.title = u"VLASNIKA"_s, .field = u"UKVLASNIKA"_s, .picture = u"@n7"_s, .x = 140, .width = 18},
                 {.title = u"GRLA"_s, .field = u"UKGRLA"_s, .picture = u"@n7"_s, .x = 165, .width = 18}};
    report::ReportDefinition def = r.definition();
    def.addBand(Band::reportFooter(8))
        .add(Item::line(140, 1, 185, 1))
        .add(Item::total(140, 2, report::TotalKind::Sum, u"UKVLASNIKA"_s, u"@n7"_s).width(18))
        .add(Item::total(165, 2, report::TotalKind::Sum, u"UKGRLA"_s, u"@n7"_s).width(18));
    auto print = std::make_unique<report::ViewReport>(session, SMOTRAROO::def(), def);
    nameShowPrint(*print, u"SMOTRAVLA"_s, u"IspisSmotreVLA"_s);
    print->view().orderByKey(SMOTRAROO::Key::PO_ROO);
    if (!T::words().officePrintEveryYear)
        print->setBaseFilter(C::compare(0, SMOTRAROO::F::OZNAKAPERIODA.index, C::Op::Equal, office.OZNAKAPERIODA.trimmed()));
    return print;
}

template<class T>
std::unique_ptr<report::ViewReport> ownerSummaryPrint(data::Session &session)
{
    using namespace Qt::StringLiterals;
    using SMOTRAROO = typename T::OfficeSummary;
    using SMOTRAVLA = typename T::OwnerSummary;
    using C = data::Condition;
    using report::Band;
    using report::Item;
    const SMOTRAROO &office = session.record<SMOTRAROO>();
    report::ColumnReport r = showList(u"IspisSmotreVLA"_s, office.NAZIVROO.trimmed(), office.OZNAKAPERIODA.trimmed());
    r.columns = {{.title = u"ID VLASNIKA"_s, .field = u"ID_VLASNIKA"_s, .picture = u"@s15"_s, .x = 0},
                 {.title = u"ŠIFRA"_s, .field = u"SH_VLASNIKA"_s, .picture = u"@s4"_s, .x = 36},
                 {.title = u"NAZIV VLASNIKA"_s, .field = u"NAZIVV"_s, .picture = u"@s30"_s, .x = 52},
                 {.title = u"UKUPNO GRLA"_s, .field = u"UKGRLA"_s, .picture = u"@n7"_s, .x = 130, .width = 22}};
    report::ReportDefinition def = r.definition();
    def.addBand(Band::reportFooter(8))
        .add(Item::line(0, 1, 152, 1))
        .add(Item::text(0, 2, u"UKUPNO:"_s))
        .add(Item::total(36, 2, report::TotalKind::Count, u"ID_VLASNIKA"_s, u"@n5"_s))
        .add(Item::total(130, 2, report::TotalKind::Sum, u"UKGRLA"_s, u"@n7"_s).width(22));
    auto print = std::make_unique<report::ViewReport>(session, SMOTRAVLA::def(), def);
    nameShowPrint(*print, u"SMOTRAVLA"_s, u"IspisSmotreVLA"_s);
    print->view().orderByKey(SMOTRAVLA::Key::PO_VLASNIKU);
    using F = typename SMOTRAVLA::F;
    print->setBaseFilter(C::compare(0, F::IDOOO.index, C::Op::Equal, office.IDOOO.trimmed())
                         && C::compare(0, F::IDROO.index, C::Op::Equal, office.IDROO.trimmed())
                         && C::compare(0, F::OZNAKAPERIODA.index, C::Op::Equal, office.OZNAKAPERIODA.trimmed()));
    return print;
}

template<class T>
std::unique_ptr<report::ViewReport> showRowsPrint(data::Session &session, bool oneOwner)
{
    using namespace Qt::StringLiterals;
    using SMOTRAGOO = typename T::Rows;
    using SMOTRAROO = typename T::OfficeSummary;
    using SMOTRAVLA = typename T::OwnerSummary;
    using C = data::Condition;
    using report::Item;
    const FlockShowWords &words = T::words();
    const SMOTRAROO &office = session.record<SMOTRAROO>();
    const SMOTRAVLA &owner = session.record<SMOTRAVLA>();
    const QString year = (oneOwner ? owner.OZNAKAPERIODA : office.OZNAKAPERIODA).trimmed();
    report::ColumnReport r =
        showList(oneOwner ? u"IspisSmotraGrlaVLA"_s : u"IspisSmotraGrlaROO"_s, office.NAZIVROO.trimmed(), year);
    r.orientation = QPageLayout::Landscape;
    r.header = {report::titleText(130, 0, u"SMOTRA"_s), Item::text(0, 8, setting(u"NAZIVFIRME"_s)),
                Item::text(100, 8, office.NAZIVROO.trimmed()), Item::text(180, 8, year),
                Item::text(210, 8, owner.NAZIVV.trimmed())};
    r.titleY = 16;
    const QString number = QString::fromLatin1(SMOTRAGOO::def().fields[T::rowNumber].name);
    r.columns = {{.title = u"RED. BR."_s, .field = number, .picture = u"@n6b"_s, .x = 0, .width = 14},
                 {.title = u"DATUM SMOTRE"_s, .field = u"DANSMOTRE"_s, .picture = u"@d5b"_s, .x = 17},
                 {.title = u"ID VLASNIKA"_s, .field = u"ID_VLASNIKA"_s, .picture = u"@s15"_s, .x = 42},
                 {.title = u"ID GRLA"_s, .field = u"ACS"_s, .picture = u"@s20"_s, .x = 72},
                 {.title = u"TETOVIR"_s, .field = u"TETOVIR"_s, .picture = u"@s15"_s, .x = 112},
                 {.title = u"KLJUČ"_s, .field = u"KLJUC"_s, .picture = u"@n9b"_s, .x = 140, .width = 18},
                 {.title = u"ID\nRASE"_s, .field = u"IDRASE"_s, .picture = u"@n02"_s, .x = 162},
                 {.title = u"MASA"_s, .field = u"MASA"_s, .picture = u"@n7.2b"_s, .x = 172, .width = 16},
                 {.title = words.rowsYield, .field = u"VUNA"_s, .picture = u"@n7.2b"_s, .x = 192, .width = 16},
                 {.title = u"KLASA"_s, .field = u"KLASA"_s, .picture = u"@s3"_s, .x = 212}};
    if (T::rowFormScore >= 0) {
        r.columns << report::Column{.title = u"OCENA\nTIP"_s, .field = u"OCENATIP"_s, .picture = u"@n4.1b"_s, .x = 224, .width = 12}
                  << report::Column{.title = u"\nOBLIK"_s, .field = u"OCENAOBLIK"_s, .picture = u"@n4.1b"_s, .x = 240,
                                    .width = 12};
    } else {
        r.columns << report::Column{.title = u"OCENA TIP"_s, .field = u"OCENATIP"_s, .picture = u"@n5.1b"_s, .x = 226,
                                    .width = 16};
    }
    report::ReportDefinition def = r.definition();
    def.addGroup({.name = u"owner"_s, .fields = {u"ID_VLASNIKA"_s}});
    def.addBand(report::Band::groupFooter(u"owner"_s, 8))
        .add(Item::text(42, 1, u"UKUPNO GRLA:"_s))
        .add(Item::total(72, 1, report::TotalKind::Count, u"ACS"_s, u"@n6"_s).over(report::TotalScope::Group, u"owner"_s));
    auto print = std::make_unique<report::ViewReport>(session, SMOTRAGOO::def(), def);
    nameShowPrint(*print, u"SMOTRAROO"_s, u"IspisSmotraGrlaROO"_s);
    print->view().orderByKey(SMOTRAGOO::Key::PO_REDBR);
    using F = typename SMOTRAGOO::F;
    const QString org = (oneOwner ? owner.IDOOO : office.IDOOO).trimmed();
    const QString roo = (oneOwner ? owner.IDROO : office.IDROO).trimmed();
    C filter = C::compare(0, F::IDOOO.index, C::Op::Equal, org) && C::compare(0, F::IDROO.index, C::Op::Equal, roo)
               && C::compare(0, F::OZNAKAPERIODA.index, C::Op::Equal, T::period(year.toInt()));
    if (oneOwner)
        filter = filter && C::compare(0, F::ID_VLASNIKA.index, C::Op::Equal, owner.ID_VLASNIKA.trimmed());
    print->setBaseFilter(filter);
    // The show date as a day number, as the pictures print it.
    print->onRecord([](report::ReportEngine &e, const report::Row &row) {
        e.setValue(QStringLiteral("DANSMOTRE"), showDay(row.value(QStringLiteral("DATUMSMOTRE"))));
    });
    return print;
}

inline ui::ResponseCode runPrint(const ui::ProcedureCall &call, std::unique_ptr<report::ViewReport> print, bool withQuery)
{
    if (withQuery)
        print->request().pendingFilter = call.handed.query;
    return reportui::runReport(print->controller(), print->request(), call.caller);
}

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
