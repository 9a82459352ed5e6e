#pragma once
// The lists of a small ruminant's birth register and what they start: the
// register's births (with the kinship run over a period), the births of one
// dam, a male's services with their form and two prints, and the males'
// pickers (of the dam's owner by tattoo, of every owner by identifier). Over
// the program's record types as the birth form takes them (flockbirthform.h,
// whose traits struct `R` also names Places and Offices, the owners' places
// and their regional offices), registered by registerFlockBirthWindows<R>.

#include "common/owners/queryaction.h"
#include "flockbirthform.h"
#include "platform/core/clock.h"

#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <memory>

namespace flock {

namespace Internal {
// Blue while the young is not weaned; grey once weaned when it died, was
// culled or slaughtered.
ui::RowColours weaningColours(const ui::RecordListView &list, const data::ViewRow &row, int weaningDay, int use);
// Grey for a culled male.
ui::RowColours culledColours(const ui::RecordListView &list, const data::ViewRow &row, int culled);
// One birth of the kinship run, as the run reads it.
struct KinshipRunBirth
{
    QString owner, tattoo, dam, sire, sireId;
    qint32 day = 0;
};
// The births of the period, by day, owner and tattoo, from the births' table
// (its label), into `rows`; the list's filter does not apply. A failed read
// answers its failure.
data::Result kinshipRunBirths(data::Session &session, const QString &births, qint32 from, qint32 to,
                              QList<KinshipRunBirth> &rows);
// The run's small window, showing the day of the birth being checked.
class KinshipRunWindow
{
public:
    KinshipRunWindow(QWidget *parent, const FlockBirthWords &words);
    ~KinshipRunWindow();
    void show(qint32 day);
    // Asks each match of one birth; false when the user chose to stop (the
    // birth's later matches are still asked).
    bool ask(const KinshipRunBirth &birth, const QList<flock::KinshipMatch> &matches);

private:
    QWidget *m_window;
    QLabel *m_day;
    const FlockBirthWords &m_words;
};
// The kinship run of the births' table over the dams' and the sires' buffers.
void kinshipRun(ui::ListWindow &list, const data::TableDef &births, const data::TableDef &dams,
                const data::TableDef &sires, const FlockBirthWords &words);
// The male of the services' print.
struct ServicesSire
{
    QString tattoo, herdBook, breed, id;
};
// The services' print of the births' table (the book when `book`).
std::unique_ptr<report::ViewReport> servicesPrint(data::Session &session, const data::TableDef &births,
                                                  const ServicesSire &sire, const FlockBirthWords &words, bool book,
                                                  const QString &query);
} // namespace Internal

// The kinship run over a period: each birth's dam and sire read by the row's
// owner and their tattoos (a birth without either is passed over), each
// match asked; stopping ends the run after the birth. A program whose words
// say so reads the sire by the row's sire identifier first, so a male of
// another owner is checked too.
template<class R>
void flockKinshipRun(ui::ListWindow &list)
{
    Internal::kinshipRun(list, R::Births::def(), R::Dams::def(), R::Sires::def(), R::words());
}

// The tables the births' list reads: the births, their dams and sires, the
// owners with their places and offices, and the program's words.
struct FlockBirthListTables
{
    const data::TableDef *births;
    const data::TableDef *dams;
    const data::TableDef *sires;
    const data::TableDef *owners;
    const data::TableDef *places;
    const data::TableDef *offices;
    const FlockBirthWords &(*words)();
};

ui::ListDeclaration flockBirthsListOf(const FlockBirthListTables &tables);

// BrowseJagnjenja's declaration: the register's births.
template<class R>
ui::ListDeclaration flockBirthsList()
{
    return flockBirthsListOf({&R::Births::def(), &R::Dams::def(), &R::Sires::def(), &R::Owners::def(),
                              &R::Places::def(), &R::Offices::def(), &R::words});
}

// The births of one dam (the caller's animal), by day.
template<class R>
class FlockDamBirths : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        using namespace Qt::StringLiterals;
        using Births = typename R::Births;
        using P = typename Births::Field;
        const FlockBirthWords &w = R::words();
        d.title = w.damBirthsTitle;
        d.table<Births>();
        d.form = u"UpdatePJAG"_s;
        d.value(u"DAM"_s, [this] { return this->session()->template record<typename R::Dams>().ACS; });
        d.filter = u"PJA:IDM = DAM"_s;
        ui::ListSortOrder &o = d.order(u"&1) Datum"_s, Births::Key::PO_IDM);
        o.locatorField = P::DATUM;
        d.column(u"TETOVIR"_s, P::TETOVIR, u"@s12"_s);
        d.column(u"ID"_s, P::ACS, u"@s20"_s);
        d.column(u"BROJ"_s, P::BROJ_REGISTRA, u"@n6b"_s).group = u"BROJ REGISTRA"_s;
        d.column(u"GODINA"_s, P::GODREG, u"@n04"_s).group = u"BROJ REGISTRA"_s;
        d.column(u"DATUM"_s, P::DATUM, u"@d5"_s);
        d.column(u"POL"_s, P::POL, u"@s1"_s);
        d.column(u"TETOVIR O"_s, P::TETOVIR_O, u"@s12"_s);
        d.column(u"TIP"_s, P::TIP, u"@s1"_s);
        d.column(u"TEZINA"_s, P::TEZINA, u"@n5.2"_s);
        d.column(w.damYoungColumn, P::OPIS1, u"@s8"_s);
        d.column(u"MANA"_s, P::MANA, u"@s15"_s);
        d.column(w.damBirthColumn, P::OPIS2, u"@s15"_s);
        d.column(u"RASA"_s, P::RASA, u"@s25"_s);
        if (w.damInternalMark)
            d.column(u"INT OZNAKA"_s, P::INT_OZNAKA, u"@s20"_s);
        d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
            return Internal::weaningColours(list, row, P::DATUMZ, P::UPOTREBA);
        };
        d.storeSortOrder = true;
    }

    int startup() override
    {
        using namespace Qt::StringLiterals;
        const int level = ListWindow::startup();
        if (level == 0) {
            auto *dam = new QLabel(R::words().damLabel
                                   + this->session()->template record<typename R::Dams>().ACS.trimmed());
            dam->setObjectName(u"dam"_s);
            this->topArea()->addWidget(dam);
        }
        return level;
    }
};

// The services of a male (the births he sired), as the services' print
// with its count, or as the book with its certification; `query` is the
// list's query (the first only).
template<class R>
std::unique_ptr<report::ViewReport> flockServicesPrint(data::Session &session, const typename R::Dams &sire, bool book,
                                                       const QString &query = QString())
{
    return Internal::servicesPrint(session, R::Births::def(), {sire.TETOVIR, sire.HB, sire.RASA, sire.ACS}, R::words(),
                                   book, query);
}

} // namespace flock

#include "flockservicewindows_p.h"

namespace flock {

// Registers the register's births and their form (BrowseJagnjenja,
// UpdateJagnjenja), one dam's (BrowsePJAG, UpdatePJAG), a male's services,
// their form and prints (BrowsePripust, UpdatePripust, IspisPripusta,
// KnjigaPripusta) and the males' pickers (SelektOvanTet, SelektOvan).
template<class R>
void registerFlockBirthWindows(ui::ProcedureRegistry &registry)
{
    using namespace Qt::StringLiterals;
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    using Form = FlockBirthForm<R>;
    registry.add(u"BrowseJagnjenja"_s, K::ListWindow, S::OwnSession,
                 [](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, flockBirthsList<R>()); });
    registry.add(u"BrowsePJAG"_s, K::ListWindow, S::CallersSession,
                 [](const ui::ProcedureCall &call) { return (new FlockDamBirths<R>(call))->execute(); });
    registry.add(u"BrowsePripust"_s, K::ListWindow, S::CallersSession,
                 [](const ui::ProcedureCall &call) { return (new FlockSireServices<R>(call))->execute(); });
    registry.add(u"SelektOvanTet"_s, K::ListWindow, S::CallersSession,
                 [](const ui::ProcedureCall &call) { return (new FlockSirePicker<R>(call, true))->execute(); });
    registry.add(u"SelektOvan"_s, K::ListWindow, S::CallersSession,
                 [](const ui::ProcedureCall &call) { return (new FlockSirePicker<R>(call, false))->execute(); });
    registry.add(u"UpdateJagnjenja"_s, K::Form, S::CallersSession,
                 [](const ui::ProcedureCall &call) { return (new Form(call, Form::Mode::Register))->execute(); });
    registry.add(u"UpdatePJAG"_s, K::Form, S::CallersSession,
                 [](const ui::ProcedureCall &call) { return (new Form(call, Form::Mode::Dam))->execute(); });
    registry.add(u"UpdatePripust"_s, K::Form, S::CallersSession,
                 [](const ui::ProcedureCall &call) { return (new FlockServiceForm<R>(call))->execute(); },
                 ui::DataUse::Writes);
    // The two prints of the male current in the caller's animal buffer.
    for (const bool book : {false, true})
        registry.add(book ? u"KnjigaPripusta"_s : u"IspisPripusta"_s, K::Report, S::CallersSession,
                     [book](const ui::ProcedureCall &call) {
                         std::unique_ptr<report::ViewReport> p = flockServicesPrint<R>(
                             *call.session, call.session->template record<typename R::Dams>(), book);
                         return p ? reportui::runReport(p->controller(), p->request(), call.caller)
                                  : ui::ResponseCode::Cancelled;
                     });
}

} // namespace flock
