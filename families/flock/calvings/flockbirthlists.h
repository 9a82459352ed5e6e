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
// (its label); the list's filter does not apply.
QList<KinshipRunBirth> kinshipRunBirths(data::Session &session, const QString &births, qint32 from, qint32 to);
// The run's small window, showing the day of the birth being checked.
class KinshipRunWindow
{
public:
    KinshipRunWindow(QWidget *parent, const FlockBirthWords &words);
    ~KinshipRunWindow();
    void show(qint32 day);
    // Asks each match of one birth; false when the user chose to stop (the
    // birth's later matches are still asked).
    bool ask(const KinshipRunBirth &birth, const QList<common::KinshipMatch> &matches);

private:
    QWidget *m_window;
    QLabel *m_day;
    const FlockBirthWords &m_words;
};
} // namespace Internal

// The kinship run over a period: each birth's dam and sire read by the row's
// owner and their tattoos (a birth without either is passed over), each
// match asked; stopping ends the run after the birth. A program whose words
// say so reads the sire by the row's sire identifier first, so a male of
// another owner is checked too.
template<class R>
void flockKinshipRun(ui::ListWindow &list)
{
    using Dams = typename R::Dams;
    using Sires = typename R::Sires;
    if (list.callProcedure(QStringLiteral("OdDoDatuma"), ui::RequestCode::None) != ui::ResponseCode::Completed)
        return;
    data::Session &s = *list.session();
    const ui::Period period = ui::AppState::instance().period();
    const QList<Internal::KinshipRunBirth> rows = Internal::kinshipRunBirths(s, QString::fromLatin1(R::Births::def().label), period.from, period.to);
    Internal::KinshipRunWindow window(list.window(), R::words());
    data::TableAccess &dams = s.access<Dams>();
    data::TableAccess &sires = s.access<Sires>();
    if (!(dams.open() && sires.open()))
        return;
    for (const Internal::KinshipRunBirth &b : rows) {
        window.show(b.day);
        Dams &dam = s.record<Dams>();
        dam.SH_VLASNIKA = b.owner;
        dam.TETOVIR = b.dam;
        Sires &sire = s.record<Sires>();
        sire.SH_VLASNIKA = b.owner;
        sire.TETOVIR = b.sire;
        bool sireFound = false;
        if (R::words().kinshipRunBySireId && !b.sireId.trimmed().isEmpty()) {
            sire.ACS = b.sireId;
            sireFound = bool(sires.fetch(Sires::Key::PO_ACS));
            if (!sireFound) {
                sire.SH_VLASNIKA = b.owner;
                sire.TETOVIR = b.sire;
            }
        }
        if (!sireFound)
            sireFound = Internal::firstOfOwnerTattoo(sires, Sires::Key::PO_VL_TET);
        if (!Internal::firstOfOwnerTattoo(dams, Dams::Key::PO_VL_TET) || !sireFound)
            continue;
        if (!window.ask(b, kinshipMatches(common::KinshipForm::Ask, b.sire, flockPedigree(sire), flockPedigree(dam))))
            break;
    }
}

// BrowseJagnjenja's declaration: the register's births.
template<class R>
ui::ListDeclaration flockBirthsList()
{
    using namespace Qt::StringLiterals;
    using Births = typename R::Births;
    using Owners = typename R::Owners;
    using Places = typename R::Places;
    using Offices = typename R::Offices;
    using J = data::View::Join;
    using BF = typename Births::F;
    const FlockBirthWords &w = R::words();
    ui::ListOf<Births> d;
    d.title = w.birthsTitle;
    const auto owner = d.template join<Owners>(J::LeftOuter, {{BF::SH_VLASNIKA, Owners::F::SH_VLASNIKA}});
    const auto place = d.template join<Places>(owner, J::LeftOuter, {{Owners::F::SH_MESTA, Places::F::SH_MESTA}});
    d.template join<Offices>(place, J::LeftOuter, {{Places::F::SH_SLUZBE, Offices::F::SH_SLUZBE}});
    d.form = u"UpdateJagnjenja"_s;
    d.order(u"&1) Datum"_s, Births::Key::PO_DATUMU);
    d.filter = u"PJA:TETOVIR_M <> '...'"_s;
    d.column(u"SIFRA"_s, BF::SH_VLASNIKA, u"@s4"_s);
    d.column(owner, u"VLASNIK"_s, Owners::F::IME, u"@s25"_s);
    d.column(u"TETOVIR"_s, BF::TETOVIR, u"@s12"_s);
    d.column(u"ID"_s, BF::ACS, u"@s20"_s);
    d.column(u"BROJ"_s, BF::BROJ_REGISTRA, u"@n6b"_s).group = u"BROJ REGISTRA"_s;
    d.column(u"GODINA"_s, BF::GODREG, u"@n04"_s).group = u"BROJ REGISTRA"_s;
    d.column(u"DATUM"_s, BF::DATUM, u"@d5"_s);
    d.column(u"POL"_s, BF::POL, u"@s1"_s);
    d.column(u"TETOVIR O"_s, BF::TETOVIR_O, u"@s12"_s);
    d.column(u"TETOVIR M"_s, BF::TETOVIR_M, u"@s12"_s);
    d.column(u"TIP"_s, BF::TIP, u"@s1"_s);
    d.column(u"TEZINA"_s, BF::TEZINA, u"@n5.2"_s);
    d.column(w.youngColumn, BF::OPIS1, u"@s8"_s);
    if (w.internalMarkBeforeBreed)
        d.column(u"INT OZNAKA"_s, BF::INT_OZNAKA, u"@s20"_s);
    d.column(u"RASA"_s, BF::RASA, u"@s25"_s);
    if (!w.internalMarkBeforeBreed)
        d.column(u"INT OZNAKA"_s, BF::INT_OZNAKA, u"@s20"_s);
    d.column(u"NAPOMENA"_s, BF::MANA, u"@s15"_s);
    d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
        return Internal::weaningColours(list, row, Births::Field::DATUMZ, Births::Field::UPOTREBA);
    };
    d.query(u"BrowseJagnjenja"_s,
            {{u"TETOVIR_M"_s, u"PJA:TETOVIR_M"_s, u"@s12"_s},       {u"TETOVIR_O"_s, u"PJA:TETOVIR_O"_s, u"@s12"_s},
             {u"TETOVIR"_s, u"PJA:TETOVIR"_s, u"@s12"_s},           {u"DATUM"_s, u"PJA:DATUM"_s, u"@d5"_s},
             {u"POL"_s, u"PJA:POL"_s, u"@s1"_s},                    {u"BROJ_REGISTRA"_s, u"PJA:BROJ_REGISTRA"_s, u"@s6"_s},
             {u"GODINA REGISTRA"_s, u"PJA:GODREG"_s, u"@n04"_s},    {u"TIP"_s, u"PJA:TIP"_s, u"@s1"_s},
             {u"TEZINA"_s, u"PJA:TEZINA"_s, u"@n5.2"_s},            {u"DATUM ZALUCENJA"_s, u"PJA:DATUMZ"_s, u"@d5"_s},
             {u"TEZINA PRI ZALUČENJU"_s, u"PJA:TEZINAZ"_s, u"@n5.2"_s}, {u"OPIS JAGNJETA"_s, u"PJA:OPIS1"_s, u"@s8"_s},
             {u"OPIS JAGNJENJA"_s, u"PJA:OPIS2"_s, u"@s15"_s},      {u"KOMENTAR"_s, u"PJA:MANA"_s, u"@s15"_s},
             {u"ŠIFRA VLASNIKA"_s, u"PJA:SH_VLASNIKA"_s, u"@s4"_s}, {u"VLASNIK"_s, u"VLA:IME"_s, u"@s25"_s},
             {u"SIFRA MESTA"_s, u"MES:SH_MESTA"_s, u"@s5"_s},       {u"MESTO"_s, u"MES:NAZIV"_s, u"@s25"_s},
             {u"SIFRA SLUZBE"_s, u"SLU:SH_SLUZBE"_s, u"@n02"_s},    {u"RASA"_s, u"PJA:RASA"_s, u"@s25"_s},
             {u"ID"_s, u"PJA:ACS"_s, u"@s20"_s}});
    // The progeny test prints what the list's query lets through.
    ui::ListAction bioTest = common::startWithListQuery(w.bioTestButton, u"BioTest"_s);
    bioTest.name = u"bioTest"_s;
    bioTest.needsRows = false;
    d.action(bioTest);
    d.action({.name = u"kinship"_s, .text = w.kinshipButton,
              .run = [](ui::ListWindow &list, const data::FilterExpression &) { flockKinshipRun<R>(list); },
              .rereadAfter = false});
    return d;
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
    using namespace Qt::StringLiterals;
    using report::Item;
    using Births = typename R::Births;
    const FlockBirthWords &w = R::words();
    const ui::AppState &state = ui::AppState::instance();
    const QString title = book ? w.bookPrintTitle : w.servicesPrintTitle;
    QList<Item> header{Item::text(0, 0, state.setting(u"NAZIVFIRME"_s).trimmed()), report::titleText(70, 0, title),
                       Item::text(0, 5, state.setting(u"ADRESA"_s).trimmed()),
                       Item::text(0, 10, state.setting(u"MESTO"_s).trimmed()),
                       Item::text(0, 16, w.printSireTattoo), Item::text(32, 16, sire.TETOVIR.trimmed()),
                       Item::text(60, 16, u"HB broj:"_s), Item::text(75, 16, sire.HB.trimmed()),
                       Item::text(105, 16, u"Rasa:"_s), Item::text(116, 16, sire.RASA.trimmed()),
                       Item::text(150, 16, w.printSireId), Item::field(165, 16, u"IDO"_s, u"@s20"_s)};
    report::ColumnReport columns{
        .name = book ? u"KnjigaPripusta"_s : u"IspisPripusta"_s,
        .headerHeight = 40,
        .header = header,
        .titleY = 23,
        .columns = {{u"Datum\npripusta"_s, u"DATUM_O"_s, u"@D5B"_s, 0, 20},
                    {w.printDamColumn, u"TETOVIR_M"_s, u"@s12"_s, 22},
                    {w.printBornColumn, u"DATUM"_s, u"@d5"_s, 48, 20},
                    {book ? w.bookTypeColumn : w.printTypeColumn, u"TIP"_s, u"@s1"_s, 72},
                    {w.printSexColumn, u"POL"_s, u"@s1"_s, 92},
                    {w.printWeightColumn, u"TEZINA"_s, u"@n5.2"_s, 108, 14},
                    {u"Broj\nregistra\npodmlatka"_s, u"BROJ_REGISTRA"_s, u"@s6"_s, 128},
                    {QString(), u"GODREG"_s, u"@n04"_s, 142},
                    {u"Primedba"_s, u"PRIMEDBA"_s, u"@s20"_s, 156}},
        .detailHeight = 5,
        .countText = book ? QString() : u"Ukupno pripusta:"_s};
    report::ReportDefinition def = columns.definition();
    if (book) {
        report::Band &close = def.addBand(report::Band::reportFooter(40));
        close.add(Item::text(0, 6, u"Overava odgovorno lice:"_s));
        close.add(Item::text(0, 16, u"Osnovna odgajivačka organizacija"_s));
        close.add(Item::text(100, 16, u"Regionalna odgajivačka organizacija"_s));
        close.add(Item::line(0, 30, 60, 30));
        close.add(Item::line(100, 30, 160, 30));
        close.add(Item::text(70, 26, u"M.P."_s));
        close.add(Item::text(170, 26, u"M.P."_s));
    }
    auto print = std::make_unique<report::ViewReport>(session, Births::def(), def);
    print->view().orderByKey(Births::Key::PO_IDO);
    print->setBaseFilter(
        data::Condition::compare(0, Births::Field::IDO, data::Condition::Op::Equal, sire.ACS.trimmed()));
    if (!book)
        print->request().pendingFilter = query;
    return print;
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
