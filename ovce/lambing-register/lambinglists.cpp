#include "lambinglists.h"

#include "lambingform.h"
#include "lambingprofile.h"

#include "common/calvings/kinship.h"
#include "ovce_dict/tables/AOVCE.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PJAG.h"
#include "ovce_dict/tables/Rase.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "ovce_dict/tables/VLASNICI.h"
#include "platform/core/clock.h"
#include "platform/data/dialect.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

using J = data::View::Join;
using K = ui::ProcedureKind;
using S = ui::SessionUse;
using P = PJAG::Field;

const QColor kBlue(0, 0, 255);
const QColor kGrey(128, 128, 128);

bool outOfFlock(const QString &use)
{
    return QStringList{u"U"_s, u"I"_s, u"Z"_s}.contains(use.trimmed());
}

// Blue while the lamb is not weaned; grey once weaned when it died, was
// culled or slaughtered.
ui::RowColours weaningColours(const ui::RecordListView &list, const data::ViewRow &row)
{
    ui::RowColours c;
    if (list.view().value(row, 0, P::DATUMZ).toInt() == 0)
        c.text = kBlue;
    else if (outOfFlock(list.view().value(row, 0, P::UPOTREBA).toString()))
        c.text = kGrey;
    c.selectedBackground = c.text;
    return c;
}

ui::ResponseCode callByName(ui::ListWindow &list, const QString &name, ui::RequestCode request = ui::RequestCode::None)
{
    return list.callProcedure(name, request);
}

// ---- the lambings of the organisation ----

// The run over a period: each lambing's ewe and ram read by the row's owner
// and their tattoos, each match asked; "Prekini" ends the run after the row.
void kinshipRun(ui::ListWindow &list)
{
    if (callByName(list, u"OdDoDatuma"_s) != ui::ResponseCode::Completed)
        return;
    data::Session &s = *list.session();
    const ui::Period period = ui::AppState::instance().period();
    struct Lambing { QString owner, tattoo, dam, sire; qint32 day; };
    QList<Lambing> rows;
    {
        data::Statement st(s, u"SELECT SH_VLASNIKA, TETOVIR, TETOVIR_M, TETOVIR_O, DATUM FROM {PJAG} WHERE DATUM >= :from "
                              u"AND DATUM <= :to ORDER BY DATUM, SH_VLASNIKA, TETOVIR"_s);
        st.bind(u"from"_s, period.from);
        st.bind(u"to"_s, period.to);
        if (st.exec())
            while (st.next())
                rows.append({st.value(0).toString(), st.value(1).toString(), st.value(2).toString(),
                             st.value(3).toString(), st.value(4).toInt()});
    }
    auto *window = new QWidget(list.window(), Qt::Dialog);
    window->setWindowTitle(u"PROVERA SRODSTVA..."_s);
    auto *layout = new QVBoxLayout(window);
    auto *day = new QLabel(window);
    layout->addWidget(day);
    window->show();
    data::TableAccess &ewes = s.access<Ovce>();
    data::TableAccess &rams = s.access<AOVCE>();
    const bool open = ewes.open() && rams.open();
    for (const Lambing &l : rows) {
        if (!open)
            break;
        day->setText(core::Picture::cached(u"@d5"_s).format(l.day));
        Ovce &ewe = s.record<Ovce>();
        ewe.SH_VLASNIKA = l.owner;
        ewe.TETOVIR = l.dam;
        AOVCE &ram = s.record<AOVCE>();
        ram.SH_VLASNIKA = l.owner;
        ram.TETOVIR = l.sire;
        if (!ewes.fetch(Ovce::Key::PO_VL_TET) || !rams.fetch(AOVCE::Key::PO_VL_TET))
            continue;
        bool stop = false;
        for (const common::KinshipMatch &m :
             common::kinshipMatches(common::KinshipForm::Ask, l.sire, sheepPedigree(ram), sheepPedigree(ewe)))
            if (ui::MessageBox::show(l.owner.trimmed() + u"-"_s + l.tattoo.trimmed() + m.text + m.tattoo,
                                     u"PROVERA SRODSTVA"_s, ui::MessageIcon::Exclamation, u"Nastavi|Prekini"_s, 1, true,
                                     window)
                == 2)
                stop = true;
        if (stop)
            break;
    }
    window->deleteLater();
}

} // namespace

ui::ListDeclaration lambingsList()
{
    ui::ListOf<PJAG> d;
    d.title = u"JAGNJENJA"_s;
    const auto owner = d.join<VLASNICI>(J::LeftOuter, {{PJAG::F::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
    const auto place = d.join<MESTA>(owner, J::LeftOuter, {{VLASNICI::F::SH_MESTA, MESTA::F::SH_MESTA}});
    d.join<Sluzbe>(place, J::LeftOuter, {{MESTA::F::SH_SLUZBE, Sluzbe::F::SH_SLUZBE}});
    d.form = u"UpdateJagnjenja"_s;
    d.order(u"&1) Datum"_s, PJAG::Key::PO_DATUMU);
    d.filter = u"PJA:TETOVIR_M <> '...'"_s;
    d.column(u"SIFRA"_s, PJAG::F::SH_VLASNIKA, u"@s4"_s);
    d.column(owner, u"VLASNIK"_s, VLASNICI::F::IME, u"@s25"_s);
    d.column(u"TETOVIR"_s, PJAG::F::TETOVIR, u"@s12"_s);
    d.column(u"ID"_s, PJAG::F::ACS, u"@s20"_s);
    d.column(u"BROJ"_s, PJAG::F::BROJ_REGISTRA, u"@n6b"_s).group = u"BROJ REGISTRA"_s;
    d.column(u"GODINA"_s, PJAG::F::GODREG, u"@n04"_s).group = u"BROJ REGISTRA"_s;
    d.column(u"DATUM"_s, PJAG::F::DATUM, u"@d5"_s);
    d.column(u"POL"_s, PJAG::F::POL, u"@s1"_s);
    d.column(u"TETOVIR O"_s, PJAG::F::TETOVIR_O, u"@s12"_s);
    d.column(u"TETOVIR M"_s, PJAG::F::TETOVIR_M, u"@s12"_s);
    d.column(u"TIP"_s, PJAG::F::TIP, u"@s1"_s);
    d.column(u"TEZINA"_s, PJAG::F::TEZINA, u"@n5.2"_s);
    d.column(u"JAGNJE"_s, PJAG::F::OPIS1, u"@s8"_s);
    d.column(u"RASA"_s, PJAG::F::RASA, u"@s25"_s);
    d.column(u"INT OZNAKA"_s, PJAG::F::INT_OZNAKA, u"@s20"_s);
    d.column(u"NAPOMENA"_s, PJAG::F::MANA, u"@s15"_s);
    d.rowColours = weaningColours;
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
    d.action({.name = u"bioTest"_s, .text = u"&BIOLOŠKI TEST OVNOVA"_s, .procedure = u"BioTest"_s, .needsRows = false});
    d.action({.name = u"kinship"_s, .text = u"PROVERA SRODSTVA"_s,
              .run = [](ui::ListWindow &list, const data::FilterExpression &) { kinshipRun(list); },
              .rereadAfter = false});
    return d;
}

namespace {

// ---- the lambings of one dam ----

class DamLambings : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        d.title = u"JAGNJENJA"_s;
        d.table<PJAG>();
        d.form = u"UpdatePJAG"_s;
        d.value(u"DAM"_s, [this] { return session()->record<Ovce>().ACS; });
        d.filter = u"PJA:IDM = DAM"_s;
        ui::ListSortOrder &o = d.order(u"&1) Datum"_s, PJAG::Key::PO_IDM);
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
        d.column(u"OPIS"_s, P::OPIS1, u"@s8"_s);
        d.column(u"MANA"_s, P::MANA, u"@s15"_s);
        d.column(u"OPIS JAGNJENJA"_s, P::OPIS2, u"@s15"_s);
        d.column(u"RASA"_s, P::RASA, u"@s25"_s);
        d.column(u"INT OZNAKA"_s, P::INT_OZNAKA, u"@s20"_s);
        d.rowColours = weaningColours;
        d.storeSortOrder = true;
    }

    int startup() override
    {
        const int level = ListWindow::startup();
        if (level == 0) {
            auto *dam = new QLabel(u"MAJKA: "_s + session()->record<Ovce>().ACS.trimmed());
            dam->setObjectName(u"dam"_s);
            topArea()->addWidget(dam);
        }
        return level;
    }
};

// ---- the services of one ram ----

class RamServices : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        d.title = u"JAGNJENJA (PRIPUSTI)"_s;
        d.table<PJAG>();
        d.form = u"UpdatePripust"_s;
        d.value(u"RAM"_s, [this] { return QVariant(m_ram.ACS); });
        d.filter = u"PJA:IDO = RAM"_s;
        ui::ListSortOrder &o = d.order(u"&1) Datum"_s, PJAG::Key::PO_IDO, ui::LocatorKind::Step);
        o.locatorField = P::DATUM;
        d.column(u"TETOVIR"_s, P::TETOVIR, u"@s12"_s);
        d.column(u"BROJ"_s, P::BROJ_REGISTRA, u"@n6b"_s).group = u"BROJ REGISTRA"_s;
        d.column(u"GODINA"_s, P::GODREG, u"@n04"_s).group = u"BROJ REGISTRA"_s;
        d.column(u"DATUM"_s, P::DATUM, u"@d5"_s);
        d.column(u"DATUM O"_s, P::DATUM_O, u"@d5b"_s);
        d.column(u"ID MAJKE"_s, P::IDM, u"@s20"_s);
        d.column(u"POL"_s, P::POL, u"@s1"_s);
        d.column(u"TIP"_s, P::TIP, u"@s1"_s);
        d.column(u"TEZINA"_s, P::TEZINA, u"@n5.2"_s);
        d.column(u"OPIS JAGNJETA"_s, P::OPIS1, u"@s8"_s);
        d.column(u"MANA"_s, P::MANA, u"@s15"_s);
        d.storeSortOrder = true;
        d.action({.name = u"print"_s, .text = u"&ISPIS"_s,
                  .run = [this](ui::ListWindow &, const data::FilterExpression &query) {
                      print(query.text());
                  }});
    }

    int startup() override
    {
        m_ram = session()->record<Ovce>();
        m_ram.ACS = m_ram.ACS.trimmed();
        const int level = ListWindow::startup();
        if (level == 0) {
            m_heading = new QLabel;
            m_heading->setObjectName(u"ram"_s);
            topArea()->addWidget(m_heading);
            connect(list(), &ui::RecordListView::currentChanged, this, [this] { showRam(); });
            showRam();
        }
        return level;
    }

private:
    void showRam()
    {
        const ui::ListRow *row = list()->current();
        const QString tattoo = row ? list()->view().value(row->values, 0, P::TETOVIR_O).toString().trimmed() : QString();
        const QString id = row ? list()->view().value(row->values, 0, P::IDO).toString().trimmed() : QString();
        m_heading->setText(u"TETOVIR OVNA: %1    ID OVNA: %2"_s.arg(tattoo, id));
    }

    void print(const QString &query)
    {
        std::unique_ptr<report::ViewReport> p = servicesPrint(*session(), m_ram, false, query);
        if (p)
            reportui::runReport(p->controller(), p->request(), window());
    }

    Ovce m_ram;
    QLabel *m_heading = nullptr;
};

// ---- the ram pickers ----

// The rams of the herd register, males only, culled ones in grey: of the
// dam's owner by tattoo (SelektOvanTet), or of every owner by identifier (SelektOvan).
class RamPicker : public ui::ListWindow
{
public:
    RamPicker(const ui::ProcedureCall &call, bool ofOwner) : ListWindow(call), m_ofOwner(ofOwner) {}

protected:
    void declare(ui::ListDeclaration &d) override
    {
        using A = AOVCE::Field;
        d.title = u"IZABERI OVNA"_s;
        d.table<AOVCE>();
        if (m_ofOwner) {
            d.value(u"OWNER"_s, [this] { return session()->record<Ovce>().SH_VLASNIKA; });
            d.filter = u"AOV:POL = 'M' AND AOV:SH_VLASNIKA = OWNER"_s;
            d.order(u"&1) TETOVIR"_s, AOVCE::Key::PO_VL_TET).locatorField = A::TETOVIR;
            d.order(u"2) ID"_s, AOVCE::Key::PO_VL_ACS).locatorField = A::ACS;
            d.column(u"TETOVIR"_s, A::TETOVIR, u"@s12"_s);
            d.column(u"ID"_s, A::ACS, u"@s20"_s);
        } else {
            d.filter = u"AOV:POL = 'M'"_s;
            d.order(u"&1) ID"_s, AOVCE::Key::PO_ACS);
            d.order(u"2) TETOVIR"_s, AOVCE::Key::PO_TETOVIRU);
            d.column(u"ID"_s, A::ACS, u"@s20"_s);
            d.column(u"TETOVIR"_s, A::TETOVIR, u"@s12"_s);
        }
        d.column(u"HB"_s, A::HB, u"@s13"_s);
        d.column(u"VLASNIK"_s, A::SH_VLASNIKA, u"@s4"_s);
        d.column(u"DATUM"_s, A::DATUM, u"@d5"_s);
        d.column(u"RASA"_s, A::RASA, u"@s25"_s);
        d.column(u"TETOVIR M"_s, A::TETOVIR_M, u"@s15"_s);
        d.column(u"TETOVIR O"_s, A::TETOVIR_O, u"@s15"_s);
        d.column(u"KLJUC"_s, A::KLJUC, u"@n-14"_s);
        d.storeSortOrder = true;
        d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
            ui::RowColours c;
            if (list.view().value(row, 0, A::DATUMIZL).toInt() != 0)
                c.text = c.selectedBackground = kGrey;
            return c;
        };
    }

private:
    bool m_ofOwner;
};

// ---- the register's books ----

ui::ListDeclaration registerBooks()
{
    ui::ListOf<Rase> d;
    d.title = u"IZABERI KNJIGU REGISTRA JAGNJENJA"_s;
    d.order(u"&1) Rasa"_s, Rase::Key::PO_RASI);
    d.column(u"RASA"_s, Rase::F::RASA, u"@s25"_s);
    d.preparation.ask = u"OdDoDatumaReg"_s;
    d.action({.name = u"viewRegister"_s, .text = u"&VIDI REGISTAR JAGNJENJA"_s, .procedure = u"VidiRegistarJagnjenja"_s,
              .withCurrentRow = true});
    return d;
}

} // namespace

QList<QPair<QString, QString>> duplicateLambIds(data::Session &session, qint32 from, qint32 to, QString *error)
{
    QList<QPair<QString, QString>> pairs;
    QStringList ids;
    {
        data::Statement dup(session, u"SELECT ACS FROM {PJAG} WHERE ACS <> '' AND %1 >= 8 AND DATUM >= :from AND "
                                     u"DATUM <= :to GROUP BY ACS HAVING COUNT(*) > 1 ORDER BY ACS"_s
                                         .arg(session.dialect().length(u"ACS"_s)));
        dup.bind(u"from"_s, from);
        dup.bind(u"to"_s, to);
        if (data::Result r = dup.exec(); !r) {
            if (error)
                *error = u"%1# %2"_s.arg(r.error().code()).arg(r.text());
            return pairs;
        }
        while (dup.next())
            ids << dup.value(0).toString();
    }
    QSet<QString> dams;
    for (const QString &id : ids) {
        data::Statement rows(session, u"SELECT IDM FROM {PJAG} WHERE ACS = :id ORDER BY SH_VLASNIKA, TETOVIR_M, DATUM, RECNO"_s);
        rows.bind(u"id"_s, id);
        if (!rows.exec())
            continue;
        while (rows.next()) {
            const QString dam = rows.value(0).toString().trimmed();
            if (dams.contains(dam.toUpper()))
                continue;
            dams.insert(dam.toUpper());
            pairs.append({dam, id.trimmed()});
        }
    }
    std::sort(pairs.begin(), pairs.end(),
              [](const auto &a, const auto &b) { return a.first.compare(b.first, Qt::CaseInsensitive) < 0; });
    return pairs;
}

std::unique_ptr<report::ViewReport> servicesPrint(data::Session &session, const Ovce &ram, bool book,
                                                  const QString &query)
{
    using report::Item;
    const ui::AppState &state = ui::AppState::instance();
    const QString title = book ? u"KNJIGA PRIPUSTA ZA OVNA"_s : u"PRIPUSTI ZA OVNA"_s;
    QList<Item> header{Item::text(0, 0, state.setting(u"NAZIVFIRME"_s).trimmed()), report::titleText(70, 0, title),
                       Item::text(0, 5, state.setting(u"ADRESA"_s).trimmed()),
                       Item::text(0, 10, state.setting(u"MESTO"_s).trimmed()),
                       Item::text(0, 16, u"Tetovir broj ovna:"_s), Item::text(32, 16, ram.TETOVIR.trimmed()),
                       Item::text(60, 16, u"HB broj:"_s), Item::text(75, 16, ram.HB.trimmed()),
                       Item::text(105, 16, u"Rasa:"_s), Item::text(116, 16, ram.RASA.trimmed()),
                       Item::text(150, 16, u"ID ovna:"_s), Item::field(165, 16, u"IDO"_s, u"@s20"_s)};
    report::ColumnReport columns{
        .name = book ? u"KnjigaPripusta"_s : u"IspisPripusta"_s,
        .headerHeight = 40,
        .header = header,
        .titleY = 23,
        .columns = {{u"Datum\npripusta"_s, u"DATUM_O"_s, u"@D5B"_s, 0, 20},
                    {u"Tetovir\nbroj ovce"_s, u"TETOVIR_M"_s, u"@s12"_s, 22},
                    {u"Ojagnjena\ndana\n(datum)"_s, u"DATUM"_s, u"@d5"_s, 48, 20},
                    {u"Tip\njagnjenja\n(J,B,T,C)"_s, u"TIP"_s, u"@s1"_s, 72},
                    {u"Pol\njagnjeta"_s, u"POL"_s, u"@s1"_s, 92},
                    {u"Masa na\njagnjenju"_s, u"TEZINA"_s, u"@n5.2"_s, 108, 14},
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
    auto print = std::make_unique<report::ViewReport>(session, PJAG::def(), def);
    print->view().orderByKey(PJAG::Key::PO_IDO);
    print->setBaseFilter(data::Condition::compare(0, P::IDO, data::Condition::Op::Equal, ram.ACS.trimmed()));
    if (!book)
        print->request().pendingFilter = query;
    return print;
}

void registerLambingLists(ui::ProcedureRegistry &registry)
{
    registry.add(u"BrowseJagnjenja"_s, K::ListWindow, S::OwnSession,
                 [](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, lambingsList()); });
    registry.add(u"BrowsePJAG"_s, K::ListWindow, S::CallersSession,
                 [](const ui::ProcedureCall &call) { return (new DamLambings(call))->execute(); });
    registry.add(u"BrowsePripust"_s, K::ListWindow, S::CallersSession,
                 [](const ui::ProcedureCall &call) { return (new RamServices(call))->execute(); });
    registry.add(u"SelektOvanTet"_s, K::ListWindow, S::CallersSession,
                 [](const ui::ProcedureCall &call) { return (new RamPicker(call, true))->execute(); });
    registry.add(u"SelektOvan"_s, K::ListWindow, S::CallersSession,
                 [](const ui::ProcedureCall &call) { return (new RamPicker(call, false))->execute(); });
    registry.add(u"IzborKnjige"_s, K::ListWindow, S::OwnSession,
                 [](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, registerBooks()); });
    registry.add(u"UpdateJagnjenja"_s, K::Form, S::CallersSession, [](const ui::ProcedureCall &call) {
        return (new LambingForm(call, LambingForm::Mode::Register))->execute();
    });
    registry.add(u"UpdatePJAG"_s, K::Form, S::CallersSession, [](const ui::ProcedureCall &call) {
        return (new LambingForm(call, LambingForm::Mode::Dam))->execute();
    });
    // The two prints of the ram current in the caller's sheep buffer.
    for (const bool book : {false, true})
        registry.add(book ? u"KnjigaPripusta"_s : u"IspisPripusta"_s, K::Report, S::CallersSession,
                     [book](const ui::ProcedureCall &call) {
                         std::unique_ptr<report::ViewReport> p =
                             servicesPrint(*call.session, call.session->record<Ovce>(), book);
                         return p ? reportui::runReport(p->controller(), p->request(), call.caller)
                                  : ui::ResponseCode::Cancelled;
                     });
}

} // namespace ovce
