// Places (MESTA) and districts (Trezor): the places list with the field
// prints of one place, the breed choice and its place correction; the
// districts list; their forms; the district print that has no layout.

#include "codelistprocedures.h"
#include "codelistvalues.h"
#include "placecorrection.h"

#include "common/codelists/codelistprofile.h"

#include "krave_dict/dictionary.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Rase.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/Trezor.h"

#include "platform/core/daynumber.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/codelist.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QDate>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTableView>

using namespace Qt::StringLiterals;

namespace krave::Internal {

ui::ResponseCode ispisMesta(const ui::ProcedureCall &call);

// The places list's related work tables need a name before the list opens them.
void nameWorkTables(data::Session &session)
{
    session.setName(names::HbzahtevName, u"#tmp_hbzahtev"_s);
    session.setName(names::GodobrName, u"#tmp_godobr"_s);
}

namespace {

// The dictionary's lookup of a form field, with a blank code looked up too.
ui::FieldLookup blankLookedUp(const ui::FormField &field)
{
    ui::FieldLookup lookup = field.lookupSpec();
    lookup.blankIsLookedUp = true;
    return lookup;
}

// A field print of one place: a button, and where it stands in the pop-up menu.
struct FieldPrint
{
    enum Shown { Always, ByBreed, NotPicking };
    QString name;
    QString text;
    QString procedure;
    bool needsRows;
    Shown shown;           // by breed: only while a breed is chosen; not picking: not in a picker
    bool rereadsList;
    int menu;              // its place in the pop-up menu; 0: not there
};

// In button order.
const FieldPrint kPrints[] = {
    {u"exportFarm"_s, u"EXPORT FARM LISTA"_s, u"ExportFarmLista"_s, true, FieldPrint::Always, true, 1},
    {u"owners"_s, u"&VIDI VLASNIKE"_s, u"BrowseVLASNICIByVLA:Po_ShMesta"_s, false, FieldPrint::NotPicking, false, 0},
    {u"blankScores"_s, u"BLANKO L.O."_s, u"BlankoLO_MPoRasi"_s, true, FieldPrint::ByBreed, false, 5},
    {u"workSheets"_s, u"&RADNI LISTOVI (barcode)"_s, u"RListMPoJeziku"_s, false, FieldPrint::Always, false, 0},
    {u"sampling"_s, u"Raspored uzorkovanja"_s, u"IspisSpiskaUzorkovanja"_s, true, FieldPrint::Always, true, 4},
    {u"blankRecord"_s, u"BLANKO ZAPISNIK"_s, u"BlankoPoRasi"_s, true, FieldPrint::ByBreed, false, 3},
    {u"blankCows"_s, u"K"_s, u"BlankoPoRasi_K"_s, true, FieldPrint::ByBreed, false, 7},
    {u"blankHeifers"_s, u"J"_s, u"BlankoPoRasi_J"_s, true, FieldPrint::ByBreed, false, 8},
    {u"samplesHanded"_s, u"Evidencija predatih uzoraka"_s, u"EvPredatihUz"_s, true, FieldPrint::Always, false, 6},
    {u"print"_s, u"&ISPIS"_s, u"IspisMesta"_s, true, FieldPrint::Always, true, 2},
    {u"heiferSheets"_s, u"RADNI LISTOVI (&junice)"_s, u"RadniListVlasnikM"_s, true, FieldPrint::Always, false, 9},
};

class BrowseMesta : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        d.headerSorting = true;
        const bool picker = request() == ui::RequestCode::Select;
        for (const FieldPrint &p : kPrints) {
            // The print reads the place from the record buffer.
            ui::ListAction &a = d.action(p.text, [p](ui::ListWindow &list, const data::FilterExpression &) {
                common::callOnCurrent(list, p.procedure, p.rereadsList);
            });
            a.name = p.name;
            a.needsRows = p.needsRows;
            a.inMenu = p.menu > 0;
            a.menuOrder = p.menu;
            if (p.shown == FieldPrint::ByBreed)
                a.visible = [this] { return breedChosen(); };
            else if (p.shown == FieldPrint::NotPicking)
                a.visible = [picker] { return !picker; };
        }
    }

    int startup() override
    {
        const int level = ListWindow::startup();
        if (level != 0)
            return level;
        buildTopRow();
        // Opened from the menu, no breed is chosen yet.
        session()->access<Rase>().clearBuffer();
        showBreedControls();
        return 0;
    }

private:
    void buildTopRow()
    {
        auto *row = new QHBoxLayout;
        row->addWidget(new QLabel(u"Datum"_s));
        m_date = new QLineEdit;
        m_date->setObjectName(u"danas"_s);
        m_date->setMaximumWidth(90);
        showDate();
        QObject::connect(m_date, &QLineEdit::editingFinished, this, [this] { takeDate(); });
        row->addWidget(m_date);
        row->addWidget(new QLabel(u"RASA"_s));
        m_breeds = new QComboBox;
        m_breeds->setObjectName(u"rasa"_s);
        m_breeds->addItem(QString());
        for (const QString &breed : breeds())
            m_breeds->addItem(breed);
        QObject::connect(m_breeds, &QComboBox::activated, this, [this](int index) { chooseBreed(m_breeds->itemText(index)); });
        row->addWidget(m_breeds);
        m_scores = new QCheckBox(u"OCENE NA BLANKO ZAPISNIKU"_s);
        m_scores->setObjectName(u"ocene"_s);
        m_scores->setChecked(codeListValues().scoresOnBlankRecord);
        QObject::connect(m_scores, &QCheckBox::toggled, this, [this](bool on) {
            codeListValues().scoresOnBlankRecord = on;
            list()->table()->setFocus();
        });
        row->addWidget(m_scores);
        row->addStretch();
        topArea()->addLayout(row);
    }

    QStringList breeds() const
    {
        QStringList out;
        data::View view(*session(), Rase::def());
        view.orderByKey(Rase::Key::Po_Rasi);
        if (!view.open() || !view.first(500))
            return out;
        for (const data::ViewRow &row : view.page())
            out << view.value(row, 0, Rase::Field::RASA).toString();
        return out;
    }

    void showDate()
    {
        const qint32 day = ui::AppState::instance().period().reportDate;
        m_date->setText(day > 0 ? core::dateOf(day).toString(u"dd/MM/yy"_s) : QString());
    }

    void takeDate()
    {
        QDate date = QDate::fromString(m_date->text().trimmed(), u"dd/MM/yy"_s);
        if (date.isValid() && date.year() < 1950)
            date = date.addYears(100);
        ui::Period period = ui::AppState::instance().period();
        if (date.isValid())
            period.reportDate = core::dayNumber(date);
        else if (m_date->text().trimmed().isEmpty())
            period.reportDate = 0;
        ui::AppState::instance().setPeriod(period);
        showDate();
    }

    // A breed was chosen: the place correction runs first (once the user
    // agreed: it rewrites the places of many rows), then the breed-dependent
    // controls follow the choice.
    void chooseBreed(const QString &breed)
    {
        Rase &rase = session()->record<Rase>();
        rase.RASA = breed;
        ui::Period period = ui::AppState::instance().period();
        period.breed = breed;
        ui::AppState::instance().setPeriod(period);
        if (!breed.trimmed().isEmpty()
            && ui::MessageBox::ask(u"Uskladiti mesta grla, njihovih promena i zaključenih laktacija sa mestima "
                                u"vlasnika?\nVlasnik upisan u zaključenoj laktaciji se ne menja."_s,
                                u"KOREKCIJA MESTA..."_s, u"DA|NE"_s, 2, widget())) {
            if (data::Result r = correctPlaces(*session()); !r)
                ui::MessageBox::show(QString::number(r.code()) + r.text(), QString(), ui::MessageIcon::Exclamation,
                                     u"&OK"_s, 1, false, widget());
            list()->refresh();
        }
        showBreedControls();
        list()->table()->setFocus();
    }

    bool breedChosen() const { return !session()->record<Rase>().RASA.trimmed().isEmpty(); }

    void showBreedControls()
    {
        updateButtons();
        m_scores->setVisible(breedChosen());
    }

    QLineEdit *m_date = nullptr;
    QComboBox *m_breeds = nullptr;
    QCheckBox *m_scores = nullptr;
};

} // namespace

void registerPlaces(ui::ProcedureRegistry &registry)
{
    using F = MESTA::F;
    common::CodeListProfile<MESTA> placeList;
    placeList.listName = u"BrowseMesta"_s;
    placeList.title = u"MESTA"_s;
    placeList.formName = u"UpdateMesta"_s;
    placeList.orders = {{u"&1) Šifra"_s, MESTA::Key::PO_SIFRI}, {u"&2) Naziv"_s, MESTA::Key::PO_NAZIVU}};
    ui::CodeList<MESTA> places = common::codeList(placeList);
    places.prepare = nameWorkTables;
    places.listClass<BrowseMesta>();
    const int district = places.list.join(Trezor::def(), data::View::Join::LeftOuter, {{F::SHTREZORA, Trezor::F::SHTREZORA}});
    const int organisation = places.list.join(Sluzbe::def(), data::View::Join::LeftOuter, {{F::SH_SLUZBE, Sluzbe::F::SH_SLUZBE}});
    places.fields({F::SH_MESTA, F::NAZIV, F::PTT, F::OPSTINA});
    // Code 0 is a regional organisation and a district like any other.
    places.field(F::SH_SLUZBE).formOnly().with([](ui::FormField &f) {
        f.lookup(blankLookedUp(f)).show(ui::fieldOf(Sluzbe::F::NAZIV1)).show(ui::fieldOf(Sluzbe::F::NAZIV2));
    });
    places.formFields({F::DANKONTROLE, F::NEDELJAKONTROLE});
    places.field(F::SHTREZORA).formOnly().with([](ui::FormField &f) {
        f.lookup(blankLookedUp(f)).show(ui::fieldOf(Trezor::F::NAZIV));
    });
    places.joined(organisation, Sluzbe::F::NAZIV1).titled(u"REGIONALNA ORGANIZACIJA"_s);
    places.joined(district, Trezor::F::NAZIV).titled(u"TREZOR"_s);
    places.field(F::DATUMSMOTRE).as(ui::FieldKind::Date);
    places.add(registry);

    common::CodeListProfile<Trezor> districtList;
    districtList.listName = u"BrowseTrezor"_s;
    districtList.title = u"OKRUZI"_s;
    districtList.formName = u"UpdateTrezor"_s;
    districtList.orders = {{u"&1) Šifra"_s, Trezor::Key::Po_ShTrezora},
                           {u"&2) Naziv"_s, Trezor::Key::Po_Nazivu, ui::LocatorKind::Step}};
    districtList.code = Trezor::F::SHTREZORA;
    districtList.names = {Trezor::F::NAZIV};
    ui::CodeList<Trezor> districts = common::codeList(districtList);
    districts.prepare = nameWorkTables;
    districts.list.headerSorting = true;
    districts.formFields({Trezor::F::ADRESA});
    districts.fields({Trezor::F::MESTO});
    districts.action(u"&ISPIS"_s, [](ui::ListWindow &list, const data::FilterExpression &) {
        common::callOnCurrent(list, u"IspisTrezor"_s, true);
    }).name = u"print"_s;
    districts.add(registry);

    registry.add(u"IspisMesta"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession, &ispisMesta);
    // The district print has no layout: the platform's "not defined" message.
    registry.add(u"IspisTrezor"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &) { return ui::ProcedureRegistry::notDefined(u"IspisTrezor"_s); });
}

} // namespace krave::Internal
