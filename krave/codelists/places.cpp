// Places (MESTA) and districts (Trezor): the places list with the field
// prints of one place, the breed choice and its place correction; the
// districts list; their forms; the district print that has no layout.

#include "codelistprocedures.h"
#include "codelistvalues.h"
#include "listsupport.h"
#include "placecorrection.h"

#include "krave_dict/dictionary.h"
#include "krave_dict/owners.h"

#include "platform/core/daynumber.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formwindow.h"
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
#include <QtWidgets/QPushButton>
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

// A field print of one place: a button, and where it stands in the pop-up menu.
struct FieldPrint
{
    QString text;
    QString procedure;
    bool needsRows;
    bool byBreed;          // shown only while a breed is chosen
    bool rereadsList;
};

// In button order; the pop-up menu repeats 1, 10, 6, 5, 3, 9, 7, 8 and 11.
const FieldPrint kPrints[] = {
    {u"EXPORT FARM LISTA"_s, u"ExportFarmLista"_s, true, false, true},
    {u"&VIDI VLASNIKE"_s, u"BrowseVLASNICIByVLA:Po_ShMesta"_s, false, false, false},
    {u"BLANKO L.O."_s, u"BlankoLO_MPoRasi"_s, true, true, false},
    {u"&RADNI LISTOVI (barcode)"_s, u"RListMPoJeziku"_s, false, false, false},
    {u"Raspored uzorkovanja"_s, u"IspisSpiskaUzorkovanja"_s, true, false, true},
    {u"BLANKO ZAPISNIK"_s, u"BlankoPoRasi"_s, true, true, false},
    {u"K"_s, u"BlankoPoRasi_K"_s, true, true, false},
    {u"J"_s, u"BlankoPoRasi_J"_s, true, true, false},
    {u"Evidencija predatih uzoraka"_s, u"EvPredatihUz"_s, true, false, false},
    {u"&ISPIS"_s, u"IspisMesta"_s, true, false, true},
    {u"RADNI LISTOVI (&junice)"_s, u"RadniListVlasnikM"_s, true, false, false},
};
const int kMenuOrder[] = {0, 9, 5, 4, 2, 8, 6, 7, 10};

class BrowseMesta : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        nameWorkTables(*session());
        d.title = u"MESTA"_s;
        d.table<MESTA>();
        const int district = d.join(Trezor::def(), data::View::Join::LeftOuter,
                                    {{MESTA::Field::SHTREZORA, Trezor::Field::SHTREZORA}});
        const int organisation = d.join(Sluzbe::def(), data::View::Join::LeftOuter,
                                        {{MESTA::Field::SH_SLUZBE, Sluzbe::Field::SH_SLUZBE}});
        d.form = u"UpdateMesta"_s;
        d.headerSorting = true;
        d.order(u"&1) Šifra"_s, MESTA::Key::PO_SIFRI);
        d.order(u"&2) Naziv"_s, MESTA::Key::PO_NAZIVU);
        d.column(u"Sifra"_s, MESTA::Field::SH_MESTA, u"@s5"_s).editable = false;
        d.column(u"NAZIV"_s, MESTA::Field::NAZIV, u"@s25"_s).editable = false;
        d.column(u"PTT"_s, MESTA::Field::PTT, u"@s5"_s).editable = false;
        d.column(u"OPSTINA"_s, MESTA::Field::OPSTINA, u"@s25"_s).editable = false;
        d.column(u"REGIONALNA ORGANIZACIJA"_s, Sluzbe::Field::NAZIV1, u"@s30"_s, organisation).editable = false;
        d.column(u"TREZOR"_s, Trezor::Field::NAZIV, u"@s30"_s, district).editable = false;
        d.column(u"SMOTRA"_s, MESTA::Field::DATUMSMOTRE, u"@d5b"_s).editable = false;
        const bool picker = request() == ui::RequestCode::Select;
        for (const FieldPrint &p : kPrints) {
            // The print reads the place from the record buffer.
            ui::ListAction &a = d.action(p.text, [p](ui::ListWindow &list, const data::FilterExpression &) {
                callOnCurrent(list, p.procedure, p.rereadsList);
            });
            a.needsRows = p.needsRows;
            a.inMenu = false;
        }
        // The pop-up menu lists its prints in an order of its own: the
        // repeated entries are further actions without a button.
        for (int index : kMenuOrder) {
            const int button = index;
            ui::ListAction &a = d.action(kPrints[index].text, [button](ui::ListWindow &list, const data::FilterExpression &) {
                if (QPushButton *b = list.button(u"action%1"_s.arg(button)); b && b->isVisible() && b->isEnabled())
                    b->click();
            });
            a.needsRows = kPrints[index].needsRows;
        }
        m_ownersHidden = picker;
    }

    int startup() override
    {
        const int level = ListWindow::startup();
        if (level != 0)
            return level;
        const int prints = int(std::size(kPrints));
        for (int i = 0; i < int(std::size(kMenuOrder)); ++i)
            button(u"action%1"_s.arg(prints + i))->hide();
        button(u"action1"_s)->setVisible(!m_ownersHidden);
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

    void showBreedControls()
    {
        const bool chosen = !session()->record<Rase>().RASA.trimmed().isEmpty();
        for (int i = 0; i < int(std::size(kPrints)); ++i)
            if (kPrints[i].byBreed)
                button(u"action%1"_s.arg(i))->setVisible(chosen);
        m_scores->setVisible(chosen);
    }

    bool m_ownersHidden = false;
    QLineEdit *m_date = nullptr;
    QComboBox *m_breeds = nullptr;
    QCheckBox *m_scores = nullptr;
};

class UpdateMesta : public ui::FormWindow
{
public:
    using FormWindow::FormWindow;

protected:
    void declare() override
    {
        nameWorkTables(*session());
        setTable<MESTA>(u"Form MESTA"_s);
        addTab(u"&1) General"_s);
        entry(u"Šifra"_s, MESTA::Field::SH_MESTA, u"@s5"_s);
        entry(u"Naziv mesta"_s, MESTA::Field::NAZIV, u"@s25"_s);
        entry(u"PTT"_s, MESTA::Field::PTT, u"@s5"_s);
        entry(u"Opština"_s, MESTA::Field::OPSTINA, u"@s25"_s);
        ui::FieldLookup organisation;
        organisation.code = ui::fieldOf<Sluzbe>(Sluzbe::Field::SH_SLUZBE);
        organisation.key = Sluzbe::Key::Po_ShSluzbe;
        organisation.picker = u"BrowseSluzbe"_s;
        organisation.blankIsLookedUp = true;
        entry(u"R.O.O."_s, MESTA::Field::SH_SLUZBE, u"@n02"_s)
            .lookup(organisation)
            .show(ui::fieldOf<Sluzbe>(Sluzbe::Field::NAZIV1))
            .show(ui::fieldOf<Sluzbe>(Sluzbe::Field::NAZIV2));
        entry(u">>>"_s, MESTA::Field::DANKONTROLE, u"@n2b"_s);
        entry(u"Nedelja kontrole"_s, MESTA::Field::NEDELJAKONTROLE, u"@n2b"_s);
        ui::FieldLookup district;
        district.code = ui::fieldOf<Trezor>(Trezor::Field::SHTREZORA);
        district.key = Trezor::Key::Po_ShTrezora;
        district.picker = u"BrowseTrezor"_s;
        district.blankIsLookedUp = true;
        entry(u"Okrug"_s, MESTA::Field::SHTREZORA, u"@n03"_s)
            .lookup(district)
            .show(ui::fieldOf<Trezor>(Trezor::Field::NAZIV));
        date(u"Smotra"_s, MESTA::Field::DATUMSMOTRE, u"@d6b"_s);
    }
};

ui::ResponseCode browseTrezor(const ui::ProcedureCall &call)
{
    nameWorkTables(*call.session);
    ui::ListDeclaration d;
    d.title = u"OKRUZI"_s;
    d.table<Trezor>();
    d.form = u"UpdateTrezor"_s;
    d.headerSorting = true;
    d.order(u"&1) Šifra"_s, Trezor::Key::Po_ShTrezora);
    d.order(u"&2) Naziv"_s, Trezor::Key::Po_Nazivu, ui::LocatorKind::Step);
    d.column(u"Sifra"_s, Trezor::Field::SHTREZORA, u"@n03"_s).editable = false;
    d.column(u"Naziv"_s, Trezor::Field::NAZIV, u"@s30"_s).editable = false;
    d.column(u"Mesto"_s, Trezor::Field::MESTO, u"@s25"_s).editable = false;
    d.action(u"&ISPIS"_s, [](ui::ListWindow &list, const data::FilterExpression &) {
        callOnCurrent(list, u"IspisTrezor"_s, true);
    });
    return ui::ListWindow::run(call, std::move(d));
}

class UpdateTrezor : public ui::FormWindow
{
public:
    using FormWindow::FormWindow;

protected:
    void declare() override
    {
        nameWorkTables(*session());
        setTable<Trezor>(u"Form Trezor"_s);
        addTab(u"&1) General"_s);
        entry(u"Šifra"_s, Trezor::Field::SHTREZORA, u"@n03"_s);
        entry(u"Naziv"_s, Trezor::Field::NAZIV, u"@s30"_s);
        entry(u"Adresa"_s, Trezor::Field::ADRESA, u"@s25"_s);
        entry(u"Mesto"_s, Trezor::Field::MESTO, u"@s25"_s);
    }
};

} // namespace

void registerPlaces(ui::ProcedureRegistry &registry)
{
    registry.add(u"BrowseMesta"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 [](const ui::ProcedureCall &call) { return (new BrowseMesta(call))->execute(); });
    registry.add(ui::FormWindow::procedure<UpdateMesta>(u"UpdateMesta"_s));
    registry.add(u"IspisMesta"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession, &ispisMesta);
    registry.add(u"BrowseTrezor"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession, &browseTrezor);
    registry.add(ui::FormWindow::procedure<UpdateTrezor>(u"UpdateTrezor"_s));
    // The district print has no layout: the platform's "not defined" message.
    registry.add(u"IspisTrezor"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &) { return ui::ProcedureRegistry::notDefined(u"IspisTrezor"_s); });
}

} // namespace krave::Internal
