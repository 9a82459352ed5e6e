#pragma once
// A flock program's commission records over its record types (flockrecords.h):
// the heads of a show year (`KZapisniciOvceNS`), a head's form with the
// take-over, the rebuild and the numbering (`UpdateKZAPO_N_NS`,
// `SetPreuzimanjeKZ`), a record's items (`ZapisnikO_NS`) with the hidden
// tools, an item's form (`UpdateKZAPO_NS`), the record's print in Cyrillic in
// two layouts (`IspisZapisnikaO_NS`, `IspisZapisnikaOA_NS`) and the year's
// heads (`SpisakSmotriO`).
//
// `T` names the program's types and values:
//   using Heads, Items, Animal, Owners, Places, Offices, Breeds;   // KZAPO_N_NS, KZAPO_NS, Ovce, VLASNICI, MESTA, Sluzbe, Rase
//   static FlockRecordProfile recordProfile();
//   static const FlockShowWords &words();
// A program includes this in one source file of its own and calls
// `registerFlockRecordProcedures<T>`; it links common_owners and common_frame.
// The lists, the item's form and the prints are in flockrecordlists_p.h,
// flockrecorditems_p.h and flockrecordprints_p.h, included at the end.

#include "flockrecords.h"
#include "flockregistrywindows.h"
#include "flockshowwords.h"
#include "common/shows/ownershowlists.h"

#include "common/frame/copiesdialog.h"
#include "common/frame/periodlookups.h"
#include "common/owners/queryaction.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/reportui/reportrunner.h"
#include "platform/ui/windowcontroller.h"

#include <QtCore/QSet>
#include <QtGui/QShortcut>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include <functional>
#include <memory>

namespace flock::shows {

template<class Head>
RecordKey keyOf(const Head &head)
{
    return {head.GODINA, head.OZNAKA, head.SH_VLASNIKA.trimmed(), head.RASA.trimmed()};
}

// A shortcut of the window that shows a hidden button (`shown` set, buttons brought up to date).
inline void revealOn(ui::WindowController &window, QKeySequence key, const std::function<void()> &reveal)
{
    auto *shortcut = new QShortcut(key, window.widget());
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &window, reveal);
}

// A list whose Insert, Change, View and Delete buttons are hidden still
// edits through the list's keys (Insert, Delete) and its pop-up menu,
// as through the frame's toolbar: the menu's entries, declared here, call the
// list's form as the buttons would.
inline void declareEditingInMenu(ui::ListDeclaration &d)
{
    using namespace Qt::StringLiterals;
    const struct { const char *name, *text; ui::RequestCode request; bool needsRow; } entries[] = {
        {"menuInsert", "&Insert", ui::RequestCode::Insert, false},
        {"menuChange", "&Change", ui::RequestCode::Change, true},
        {"menuView", "&View", ui::RequestCode::View, true},
        {"menuDelete", "&Delete", ui::RequestCode::Delete, true},
    };
    int order = -40;
    for (const auto &e : entries) {
        ui::ListAction a;
        a.name = QString::fromLatin1(e.name);
        a.text = QString::fromLatin1(e.text);
        a.needsRows = e.needsRow;
        a.rereadAfter = false;
        a.menuOrder = order++;
        a.run = [request = e.request](ui::ListWindow &w, const data::FilterExpression &) {
            if (request == ui::RequestCode::Delete)
                w.deleteCurrent();
            else
                w.callUpdate(request);
        };
        d.action(a);
    }
}

// Hides the editing buttons (and the menu entries' own buttons) and gives the
// list's keys their work.
inline void hideEditingButtons(ui::ListWindow &w)
{
    using namespace Qt::StringLiterals;
    for (const QString &b : {u"select"_s, u"view"_s, u"insert"_s, u"change"_s, u"delete"_s, u"menuInsert"_s,
                             u"menuChange"_s, u"menuView"_s, u"menuDelete"_s})
        if (QPushButton *button = w.button(b))
            button->hide();
    const struct { int key; ui::RequestCode request; } keys[] = {
        {Qt::Key_Insert, ui::RequestCode::Insert},
        {Qt::Key_Delete, ui::RequestCode::Delete},
    };
    for (const auto &k : keys) {
        auto *shortcut = new QShortcut(QKeySequence(k.key), w.list()->table());
        shortcut->setContext(Qt::WidgetShortcut);
        QObject::connect(shortcut, &QShortcut::activated, &w, [&w, request = k.request] {
            if (request == ui::RequestCode::Insert)
                w.callUpdate(request);
            else if (w.list()->current() != nullptr)
                w.deleteCurrent();
        });
    }
}

// The words of a category on the record's day: the young older than a year are "DVISKA".
inline QString categoryText(const FlockShowWords &words, int category, qint32 born, qint32 day)
{
    using namespace Qt::StringLiterals;
    switch (category) {
    case 1: return words.grownFemale;
    case 2: return day - born > 365 ? u"DVISKA"_s : u"ŠILJEŽE"_s;
    case 3: return words.grownMale;
    case 4: return u"PODMLADAK"_s;
    default: return QString();
    }
}

// SetPreuzimanjeKZ: the birth-day limit of a show's take-over, from the show
// date; however the dialog is closed, the limit typed stands.
template<class T>
class TakeOverLimit : public ui::WindowController
{
public:
    explicit TakeOverLimit(const ui::ProcedureCall &call) : WindowController(call, ui::ProcedureKind::Form) {}

protected:
    int startup() override
    {
        using namespace Qt::StringLiterals;
        ui::AppState &state = ui::AppState::instance();
        ui::Period period = state.period();
        period.to = session()->template record<typename T::Heads>().DATUM;
        state.setPeriod(period);
        auto *page = new QWidget;
        page->setWindowTitle(u"ODREDI PERIOD"_s);
        auto *edit = new QDateEdit(core::dateOf(period.to).isValid() ? core::dateOf(period.to) : QDate::currentDate(), page);
        // The limit is the date the dialog shows, also when the show has no date yet.
        period.to = core::dayNumber(edit->date());
        state.setPeriod(period);
        edit->setObjectName(u"limit"_s);
        edit->setDisplayFormat(u"dd/MM/yy"_s);
        edit->setCalendarPopup(true);
        connect(edit, &QDateEdit::dateChanged, this, [](const QDate &d) {
            ui::Period p = ui::AppState::instance().period();
            p.to = core::dayNumber(d);
            ui::AppState::instance().setPeriod(p);
        });
        auto *ok = new QPushButton(u"&OK"_s, page);
        ok->setObjectName(u"ok"_s);
        auto *row = new QHBoxLayout;
        row->addWidget(new QLabel(u"Preuzmi grla starija od"_s));
        row->addWidget(edit);
        auto *layout = new QVBoxLayout(page);
        layout->addLayout(row);
        layout->addWidget(ok, 0, Qt::AlignRight);
        setWidget(page);
        finishOn(ok, ui::ResponseCode::Completed);
        return 0;
    }
};

template<class T>
class HeadForm : public ui::FormOf<typename T::Heads>
{
public:
    using ui::FormOf<typename T::Heads>::FormOf;

protected:
    using KZAPO_N_NS = typename T::Heads;
    using KZAPO_NS = typename T::Items;
    using VLASNICI = typename T::Owners;
    using Rase = typename T::Breeds;
    using F = typename KZAPO_N_NS::F;

    void declare() override
    {
        using namespace Qt::StringLiterals;
        this->setTable(u"Form KZAPO_N_NS"_s);
        this->addTab(u"&1) General"_s);
        this->entry(u"GODINA:"_s, F::GODINA, u"@n04"_s);
        this->entry(u"OZNAKA:"_s, F::OZNAKA, u"@n1"_s);
        this->entry(u"VLASNIK:"_s, F::SH_VLASNIKA, u"@s4"_s)
            .lookup(ui::codeLookup<VLASNICI>(VLASNICI::Field::SH_VLASNIKA, VLASNICI::Key::PO_SHVLASNIKA, u"IzborVlasnika1"_s))
            .show(ui::fieldOf<VLASNICI>(VLASNICI::F::IME), u"@s25"_s);
        this->entry(u"RASA:"_s, F::RASA, u"@s25"_s)
            .lookup(ui::codeLookup<Rase>(Rase::Field::RASA, Rase::Key::PO_RASI, u"BrowseRase"_s));
        this->date(u"DATUM:"_s, F::DATUM, u"@d5"_s);
        this->entry(u"CLAN 1:"_s, F::CLAN1, u"@s30"_s);
        this->entry(u"CLAN 2:"_s, F::CLAN2, u"@s30"_s);
        this->entry(u"CLAN 3:"_s, F::CLAN3, u"@s30"_s);
        if (T::words().headShearingDay)
            this->date(u"DATUM STRIZE:"_s, F::DATUMSTRIZE, u"@d5b"_s);
        m_finished = &this->checkBox(F::GOTOV, u"GOTOV"_s);
        m_take = new QCheckBox(u"PREUZMI GRLA ZA ZAPISNIK"_s);
        m_take->setObjectName(u"PREUZMIGRLA"_s);
        m_takeField = &this->addControl(m_take);
        auto *numbering = new QWidget;
        auto *row = new QHBoxLayout(numbering);
        row->setContentsMargins(0, 0, 0, 0);
        m_number = new QCheckBox(u"Kreiraj red. br. smotri"_s);
        m_number->setObjectName(u"KREIRAJRB"_s);
        m_first = new QLineEdit;
        m_first->setObjectName(u"PRVIRB"_s);
        m_first->setMaxLength(7);
        m_first->setToolTip(u"Unesite prvi redni broj"_s);
        m_first->setText(u"0"_s);
        row->addWidget(m_number);
        row->addWidget(m_first);
        row->addStretch();
        m_numberField = &this->addControl(numbering);
    }

    // The list primes a new head with its show year; the form starts from a clear buffer.
    int startup() override
    {
        m_primedYear = this->record().GODINA;
        return ui::FormOf<KZAPO_N_NS>::startup();
    }

    void primeRecord() override
    {
        this->record().GODINA = m_primedYear;
        this->record().OZNAKA = 0;
    }

    void onRefresh() override
    {
        using namespace Qt::StringLiterals;
        const ui::RequestCode r = this->formRequest();
        if (QWidget *mark = this->field(F::OZNAKA)->widget())
            mark->setToolTip(u"0 - SMOTRA\n1,2,3 - DOPUNE SMOTRE"_s);
        m_takeField->setVisible(r == ui::RequestCode::Insert);
        m_finished->setVisible(r != ui::RequestCode::Insert);
        m_numberField->setVisible(r == ui::RequestCode::Change && this->record().GOTOV == 0
                                  && this->record().GODINA == workingYear());
    }

    bool save() override
    {
        using namespace Qt::StringLiterals;
        const ui::RequestCode r = this->formRequest();
        if (!ui::FormOf<KZAPO_N_NS>::save())
            return false;
        const KZAPO_N_NS head = this->record();
        data::Session &session = *this->session();
        FlockRecords records(session, T::recordProfile(), core::Clock::current());
        const bool taking = r == ui::RequestCode::Insert && m_take->isChecked();
        if (!records.open()) {
            if (taking)
                ui::MessageBox::show(u"Grla nisu preuzeta za zapisnik: tabele grla i zapisnika se ne mogu otvoriti."_s,
                                     QString(), ui::MessageIcon::Error, u"&OK"_s, 1, false, this->window());
            return true;
        }
        if (taking) {
            if (head.CLAN1.trimmed() == u"!"_s) {
                (void)records.rebuildFromShows(keyOf(head), head.DATUM);
            } else {
                if (head.OZNAKA != 0)
                    ui::MessageBox::show(u"Dopuna smotre, biće preuzeta samo grla koja još nisu bila na smotri!"_s, QString(),
                                         ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, this->window());
                else
                    (void)this->callProcedure(u"SetPreuzimanjeKZ"_s);
                const qint32 bornBy = ui::AppState::instance().period().to;
                ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, this->window());
                progress.setWindowTitle(u"Preuzimanje podataka za zapisnik..."_s);
                progress.setCancellable(false);
                progress.show();
                const core::Picture &six = core::Picture::cached(u"@n6"_s);
                const RecordRun run = records.takeOver(keyOf(head), head.DATUM, bornBy, [&](int read, int written) {
                    progress.setText(u"%1   %2"_s.arg(six.format(written), six.format(read)));
                    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                });
                progress.close();
                if (!run.ok())
                    ui::MessageBox::show(run.message, QString(), ui::MessageIcon::Error, u"&OK"_s, 1, false, this->window());
                else
                    ui::MessageBox::show(takeOverText(head, run, bornBy), QString(),
                                         run.written > 0 ? ui::MessageIcon::Information : ui::MessageIcon::Exclamation,
                                         u"&OK"_s, 1, false, this->window());
            }
            session.changed({&KZAPO_NS::def(), data::Change::Inserted, {}});
        }
        if (r == ui::RequestCode::Change && m_number->isChecked() && head.GODINA == workingYear()) {
            ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, this->window());
            progress.setWindowTitle(u"Preuzimanje podataka za zapisnik..."_s);
            progress.setCancellable(false);
            progress.show();
            const RecordRun run = records.number(keyOf(head), head.DATUM, head.DATUMSTRIZE, m_first->text().toInt(),
                                                 [&progress](int numbered) {
                                                     progress.setText(u"%1"_s.arg(numbered, 6));
                                                     QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                                                 });
            progress.close();
            if (!run.message.isEmpty())
                ui::MessageBox::show(run.message, QString(), ui::MessageIcon::Error, u"&OK"_s, 1, false, this->window());
            // The items numbered whose animal the register lacks: their show
            // results went nowhere, which the user must know.
            if (run.ok() && !run.missing.isEmpty())
                ui::MessageBox::show(u"Numerisana su grla kojih nema u matičnoj evidenciji:\n"_s + run.missing.join(u", "_s), QString(),
                                     ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, this->window());
            session.changed({&KZAPO_NS::def(), data::Change::Changed, {}});
            session.changed({&KZAPO_N_NS::def(), data::Change::Changed, {}});
        }
        return true;
    }

private:
    // What a take-over that went through tells: how many animals it took, or
    // why it took none.
    static QString takeOverText(const KZAPO_N_NS &head, const RecordRun &run, qint32 bornBy)
    {
        using namespace Qt::StringLiterals;
        if (run.written > 0)
            return u"Za zapisnik je preuzeto %1 grla."_s.arg(run.written);
        const QString owner = head.SH_VLASNIKA.trimmed(), breed = head.RASA.trimmed();
        if (run.read == 0)
            return u"Nijedno grlo nije preuzeto: vlasnik %1 nema grla rase %2 koja nisu izlučena niti izbačena sa smotre."_s
                .arg(owner, breed);
        if (head.OZNAKA != 0)
            return u"Nijedno grlo nije preuzeto: sva grla vlasnika %1 rase %2 (%3) su već bila na smotri."_s
                .arg(owner, breed)
                .arg(run.read);
        return u"Nijedno grlo nije preuzeto: nijedno od %1 grla vlasnika %2 rase %3 nije rođeno do %4."_s
            .arg(run.read)
            .arg(owner, breed, core::dateOf(bornBy).toString(u"dd.MM.yyyy"_s));
    }

    ui::FormField *m_finished = nullptr;
    ui::FormField *m_takeField = nullptr;
    ui::FormField *m_numberField = nullptr;
    QCheckBox *m_take = nullptr;
    QCheckBox *m_number = nullptr;
    QLineEdit *m_first = nullptr;
    qint16 m_primedYear = 0;
};

} // namespace flock::shows

#include "flockrecordlists_p.h"
#include "flockrecorditems_p.h"
#include "flockrecordprints_p.h"
