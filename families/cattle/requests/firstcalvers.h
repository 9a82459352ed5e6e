#pragma once
// The first-calvers of a period over the cattle layout (Krave's and Goveda's): the
// list SpisakPrvotelki (the first calvings of the period with the cow, her
// owner and his assistant, place, district and regional organisation; the
// calf's data corrected in place; cows without a linear evaluation in red;
// the rows counted) and the view of its two prints (the plain list and the
// extract from the calving register, one group per owner). A program names
// its tables (`Tables`: Calving, Animal, Owner, Assistant, Place, District,
// Office), its pictures and query, how an edited row is written, and its
// print layouts.
//
//     using Tables = cattle::FirstCalverTables<Promene, GRLA, VLASNICI, Asist, MESTA, Trezor, Sluzbe>;
//     cattle::declareFirstCalverList<Tables>(declaration, profile);
//
// It reads the cattle columns themselves (the calvings' IDG, DATUM_T, PARITET
// and BIK_OS, the animal's FLAG2 and DATUMLO, ...): a program of another
// species lists its first births through its own declaration.

#include "platform/data/condition.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/reportui/reportrunner.h"
#include "platform/ui/toolbardispatcher.h"
#include "platform/core/picture.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <functional>
#include <memory>

namespace cattle {

// A program's record types as the list and its prints read them.
template<class CalvingT, class AnimalT, class OwnerT, class AssistantT, class PlaceT, class DistrictT, class OfficeT>
struct FirstCalverTables
{
    using Calving = CalvingT;
    using Animal = AnimalT;
    using Owner = OwnerT;
    using Assistant = AssistantT;
    using Place = PlaceT;
    using District = DistrictT;
    using Office = OfficeT;
};

struct FirstCalverListProfile
{
    QString idPicture = QStringLiteral("@s13");
    // A click on a column's heading sorts by it, and the sort order chosen
    // is kept for the next opening.
    bool headerSorting = false;
    QString tattooHeading = QStringLiteral("TETOVIR BROJ");
    QString birthPicture = QStringLiteral("@d6");
    QString damPicture = QStringLiteral("@s13");
    QString calfIdPicture = QStringLiteral("@s13");
    QString calvingPicture = QStringLiteral("@d6");
    QString registerPicture = QStringLiteral("@n5b");
    QList<ui::QueryField> query;
    // Writes the edited row (the Calving buffer) whose stored calving date was
    // `storedDay`; the table's change by default.
    std::function<data::Result(data::Session &session, qint32 storedDay)> writeCalving;
    // The print of the list (extract false) or the extract; from the list it
    // runs over the list's whole filter (the mark and the user's query).
    std::function<std::unique_ptr<report::ViewReport>(data::Session &session, bool extract)> report;
};

// Offers the output and runs `print` over `filter` (empty: the print's own).
inline void printFirstCalvers(std::unique_ptr<report::ViewReport> print, const QString &filter, QWidget *parent)
{
    print->request().pendingFilter = filter;
    reportui::runReport(print->controller(), print->request(), parent);
}

// The tables' positions in the view, as joined below.
enum FirstCalverTable { FirstCalverCalving = 0, FirstCalverAnimal, FirstCalverOwner, FirstCalverAssistant,
                        FirstCalverPlace, FirstCalverDistrict, FirstCalverOffice };

// The first calvings of the period in the filter language: calving date in
// the period (both ends), parity 1, the calf's sire not exactly "V-1", the
// cow's owner not the organisation's "999". The list adds its mark.
inline QString firstCalvingsFilter()
{
    return QStringLiteral("PRO:DATUM_T >= ODDATUMA AND PRO:DATUM_T <= DODATUMA AND PRO:PARITET = 1 "
                          "AND PRO:BIK_OS <> 'V-1' AND GRL:SH_VLASNIKA <> '999'");
}
inline QString firstCalverListFilter() { return firstCalvingsFilter() + QStringLiteral(" AND GRL:FLAG2 <> 1"); }

template<class T>
void declareFirstCalverList(ui::ListDeclaration &declaration, const FirstCalverListProfile &profile)
{
    using J = data::View::Join;
    using Calving = typename T::Calving;
    using Animal = typename T::Animal;
    using Owner = typename T::Owner;
    using Place = typename T::Place;
    using P = typename Calving::F;
    using G = typename Animal::F;
    ui::ListOf<Calving> d;
    d.title = QStringLiteral("SPISAK PRVOTELKI");
    d.headerSorting = d.storeSortOrder = profile.headerSorting;
    const auto animal = d.template join<Animal>(J::Inner, {{P::IDG, G::IDG}});
    const auto owner = d.template join<Owner>(animal, J::LeftOuter, {{G::SH_VLASNIKA, Owner::F::SH_VLASNIKA}});
    d.template join<typename T::Assistant>(owner, J::LeftOuter, {{Owner::F::SHASIST, T::Assistant::F::SHASIST}});
    const auto place = d.template join<Place>(owner, J::LeftOuter, {{Owner::F::SH_MESTA, Place::F::SH_MESTA}});
    d.template join<typename T::District>(place, J::LeftOuter, {{Place::F::SHTREZORA, T::District::F::SHTREZORA}});
    d.template join<typename T::Office>(place, J::LeftOuter, {{Place::F::SH_SLUZBE, T::Office::F::SH_SLUZBE}});
    d.order(QStringLiteral("&1) ID"), Calving::Key::Po_VDT);
    const QString first = QStringLiteral("PODACI O PRVOTELKI"), calf = QStringLiteral("PODACI O TELETU");
    d.column(QStringLiteral("ID BROJ"), P::IDG, profile.idPicture).group = first;
    d.column(animal, QStringLiteral("HB BROJ"), G::HB, QStringLiteral("@s10")).group = first;
    d.column(animal, profile.tattooHeading, G::TETOVIR_GR, QStringLiteral("@s13")).group = first;
    d.column(animal, QStringLiteral("DATUM"), G::DATUM, profile.birthPicture).group = first;
    d.column(animal, QStringLiteral("OTAC"), G::OTAC, QStringLiteral("@s15")).group = first;
    d.column(animal, QStringLiteral("ID MAJKE"), G::IDM, profile.damPicture).group = first;
    d.column(animal, QStringLiteral("RASA"), G::RASA, QStringLiteral("@s25")).group = first;
    d.column(QStringLiteral("DATUM"), P::DATUM_T, profile.calvingPicture).group = calf;
    d.column(QStringLiteral("OTAC"), P::BIK_OS, QStringLiteral("@s10")).group = calf;
    d.column(QStringLiteral("Knjiga"), P::KNJIGA, QStringLiteral("@s3")).group = calf;
    d.column(QStringLiteral("Godina"), P::GODREG, QStringLiteral("@n04b")).group = calf;
    d.column(QStringLiteral("Reg.br."), P::REGBR, profile.registerPicture).group = calf;
    d.column(QStringLiteral("TBRT"), P::TBRT, QStringLiteral("@s5")).group = calf;
    d.column(QStringLiteral("ID Teleta"), P::ID_TELETA, profile.calfIdPicture).group = calf;
    d.column(QStringLiteral("P"), P::POL, QStringLiteral("@s1")).group = calf;
    d.column(QStringLiteral("TTT"), P::TTT, QStringLiteral("@n2")).group = calf;
    d.column(owner, QStringLiteral("VLASNIK"), Owner::F::IME, QStringLiteral("@s25")).editable = false;
    d.column(place, QStringLiteral("MESTO"), Place::F::NAZIV, QStringLiteral("@s25")).editable = false;
    d.columns[0].editable = false;
    d.editInPlace = true;
    // Only the calf's data are corrected here: no row is added or removed.
    const auto write = profile.writeCalving;
    d.writeRow = [write](ui::RecordListView &list, ui::RowWrite kind, const data::ViewRow *stored) -> data::Result {
        if (kind != ui::RowWrite::Change)
            return data::Error(data::BackEndError, QStringLiteral("SPISAK PRVOTELKI"));
        if (!write)
            return list.session().access<Calving>().update();
        return write(list.session(), stored ? list.view().value(*stored, FirstCalverCalving, P::DATUM_T).toInt() : 0);
    };
    d.value(QStringLiteral("ODDATUMA"), [] { return ui::AppState::instance().period().from; });
    d.value(QStringLiteral("DODATUMA"), [] { return ui::AppState::instance().period().to; });
    d.filter = firstCalverListFilter();
    d.countRows = true;
    d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
        ui::RowColours c;
        if (list.view().value(row, FirstCalverAnimal, G::DATUMLO.index).toInt() == 0)
            c.text = c.selectedBackground = QColor(255, 0, 0);
        return c;
    };
    d.query(QStringLiteral("SpisakPrvotelki"), profile.query);
    // The prints get the list's whole filter: the mark and the query (the
    // first calvings are their own base filter).
    auto whole = [](const data::FilterExpression &q) {
        QString filter = QStringLiteral("GRL:FLAG2 <> 1");
        if (!q.text().trimmed().isEmpty())
            filter += QStringLiteral(" AND (") + q.text() + QStringLiteral(")");
        return filter;
    };
    const auto print = [whole, report = profile.report](bool extract) {
        return [whole, report, extract](ui::ListWindow &w, const data::FilterExpression &q) {
            printFirstCalvers(report(*w.session(), extract), whole(q), w.window());
        };
    };
    d.action({.name = QStringLiteral("list"), .text = QStringLiteral("SPISAK PRVOTELKI"), .run = print(false)});
    d.action({.name = QStringLiteral("extract"), .text = QStringLiteral("IZVOD IZ REGISTRA"), .run = print(true),
              .needsRows = false, .inMenu = false});
    // The certificates cover the rows the list shows: the run evaluates the
    // same filter on each animal.
    d.action({.name = QStringLiteral("certificates"), .text = QStringLiteral("MATIČNI LISTOVI"),
              .run = [whole](ui::ListWindow &w, const data::FilterExpression &q) {
                  w.callProcedure(QStringLiteral("PrvoTMlistPDF"), {.query = whole(q)});
              }});
    d.action({.name = QStringLiteral("request"), .text = QStringLiteral("ZAHTEV ZA HB BROJ"),
              .procedure = QStringLiteral("ZahtevZaHBizPrvo")});
    d.prepare(QStringLiteral("UnosPerioda"), nullptr);
    declaration = d;
}

// The count below the first-calvers' list, through its picture @n13.
inline QString firstCalverCountText(qint64 count)
{
    return QStringLiteral("Ukupno prvotelki: ") + core::Picture::cached(QStringLiteral("@n13")).format(qMax<qint64>(0, count)).trimmed();
}

// The window of the list: "PERIOD:" with the period above the list (in
// `datePicture`), the insert and delete buttons hidden and the toolbar's
// insert and delete turned off, the legend "Bez LO"
// in red and "Ukupno prvotelki:" with the count below it.
class FirstCalverListWindow : public ui::ListWindow
{
public:
    FirstCalverListWindow(const ui::ProcedureCall &call, std::function<void(ui::ListDeclaration &)> declaration,
                          QString datePicture)
        : ListWindow(call), m_declaration(std::move(declaration)), m_datePicture(std::move(datePicture))
    {
    }

protected:
    void declare(ui::ListDeclaration &declaration) override { m_declaration(declaration); }

    int startup() override
    {
        if (const int level = ListWindow::startup(); level != 0)
            return level;
        const ui::Period p = ui::AppState::instance().period();
        const core::Picture &date = core::Picture::cached(m_datePicture);
        topArea()->addWidget(new QLabel(QStringLiteral("PERIOD: %1 - %2").arg(date.format(p.from), date.format(p.to))));
        // The calvings are corrected here, never added or removed: neither the
        // window's buttons nor the frame's toolbar offer it.
        for (const char *name : {"insert", "delete"}) {
            if (QPushButton *b = button(QString::fromLatin1(name)))
                b->hide();
        }
        for (const ui::ToolbarAction a : {ui::ToolbarAction::Insert, ui::ToolbarAction::Delete})
            toolbar().setHandler(a, {});
        auto *row = new QHBoxLayout;
        auto *legend = new QLabel(QStringLiteral("Bez LO"));
        QPalette red = legend->palette();
        red.setColor(QPalette::WindowText, QColor(255, 0, 0));
        legend->setPalette(red);
        m_count = new QLabel;
        m_count->setObjectName(QStringLiteral("count"));
        row->addWidget(legend);
        row->addStretch(1);
        row->addWidget(m_count);
        bottomArea()->addLayout(row);
        connect(list(), &ui::RecordListView::totalsChanged, this, [this] { showCount(); });
        showCount();
        return 0;
    }

private:
    void showCount()
    {
        m_count->setText(firstCalverCountText(list()->totalRows()));
    }

    std::function<void(ui::ListDeclaration &)> m_declaration;
    QString m_datePicture;
    QLabel *m_count = nullptr;
};

// The prints' view: the list's tables joined alike, by owner and calving
// date, over the first calvings of the period (no mark: started alone, the
// cows taken off the list print too; from the list its filter comes as the
// request's pending filter). Per record it numbers the rows in RBR (again
// from 1 for each owner when `numberPerOwner`), puts the dam's identifier in
// IDMAJKE (her second one when the first is blank), then calls `more`.
template<class T>
std::unique_ptr<report::ViewReport> firstCalverReport(
    data::Session &session, report::ReportDefinition definition, bool numberPerOwner,
    std::function<void(report::ReportEngine &, const report::Row &)> more = {})
{
    using J = data::View::Join;
    using Calving = typename T::Calving;
    using Animal = typename T::Animal;
    using Owner = typename T::Owner;
    using Place = typename T::Place;
    auto print = std::make_unique<report::ViewReport>(session, Calving::def(), std::move(definition));
    data::View &v = print->view();
    v.join(Animal::def(), J::Inner, {{Calving::F::IDG.index, Animal::F::IDG.index}});
    v.join(Owner::def(), J::LeftOuter, {{Animal::F::SH_VLASNIKA.index, Owner::F::SH_VLASNIKA.index}}, FirstCalverAnimal);
    v.join(T::Assistant::def(), J::LeftOuter, {{Owner::F::SHASIST.index, T::Assistant::F::SHASIST.index}},
           FirstCalverOwner);
    v.join(Place::def(), J::LeftOuter, {{Owner::F::SH_MESTA.index, Place::F::SH_MESTA.index}}, FirstCalverOwner);
    v.join(T::District::def(), J::LeftOuter, {{Place::F::SHTREZORA.index, T::District::F::SHTREZORA.index}},
           FirstCalverPlace);
    v.join(T::Office::def(), J::LeftOuter, {{Place::F::SH_SLUZBE.index, T::Office::F::SH_SLUZBE.index}},
           FirstCalverPlace);
    v.orderByKey(Calving::Key::Po_VDT);
    const ui::Period p = ui::AppState::instance().period();
    using C = data::Condition;
    print->setBaseFilter(
        C::compare(FirstCalverCalving, Calving::F::DATUM_T.index, C::Op::GreaterOrEqual, p.from)
        && C::compare(FirstCalverCalving, Calving::F::DATUM_T.index, C::Op::LessOrEqual, p.to)
        && C::compare(FirstCalverCalving, Calving::F::PARITET.index, C::Op::Equal, 1)
        && C::sql(QStringLiteral("COALESCE({t0}.BIK_OS, '') <> :sire AND COALESCE({t1}.SH_VLASNIKA, '') <> :pseudo"),
                  {{QStringLiteral("sire"), QStringLiteral("V-1")}, {QStringLiteral("pseudo"), QStringLiteral("999")}}));
    print->onRecord([numberPerOwner, more, owner = std::make_shared<QString>()](report::ReportEngine &e,
                                                                                 const report::Row &row) {
        const QString current = row.value(QStringLiteral("SH_VLASNIKA")).toString().trimmed();
        const bool restart = numberPerOwner && current != *owner;
        *owner = current;
        e.setValue(QStringLiteral("RBR"), restart ? 1 : e.value(QStringLiteral("RBR")).toInt() + 1);
        const QString dam = row.value(QStringLiteral("GRL:IDM")).toString().trimmed();
        e.setValue(QStringLiteral("IDMAJKE"), dam.isEmpty() ? row.value(QStringLiteral("GRL:IDM2")).toString().trimmed() : dam);
        if (more)
            more(e, row);
    });
    return print;
}

} // namespace cattle
