#pragma once
// A program's places (`MESTA`, with their regional organisation and district)
// and districts (`Trezor`): the places list BrowseMesta, the start of the
// place-level prints and documents, with the report date, the breed drop list
// and the check box "OCENE NA BLANKO ZAPISNIKU" above it; its form UpdateMesta
// with the lookups of the organisation and the district; the districts list
// BrowseTrezor with its print IspisTrezor (no layout: "not defined") and its
// form UpdateTrezor. A program declares its buttons and what choosing a breed
// does:
//
//   common::PlaceLists lists;
//   lists.buttons = {...};
//   lists.breedChosen = [](ui::ListWindow &list, const QString &breed) { ... };
//   common::registerPlaceLists<MESTA, Rase, Sluzbe, Trezor>(registry, lists);
//
// A program whose places are its own registers the districts alone:
// registerDistrictLists<Trezor>(registry).
//
// The report date and the chosen breed are the program's period
// (ui::AppState::period().reportDate and .breed); the check box is the
// code-list values' scoresOnBlankRecord.

#include "codelistbuttons.h"
#include "codelistprofile.h"
#include "codelistvalues.h"

#include "platform/core/daynumber.h"
#include "platform/data/view.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QDate>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTableView>

namespace common {

struct PlaceLists
{
    QList<CodeListButton> buttons;       // in button order
    // A breed was chosen in the drop list (already in the period and in the
    // breed's record buffer): what the program runs then (the place correction,
    // once the user agreed).
    std::function<void(ui::ListWindow &list, const QString &breed)> breedChosen;
    // Run on the session before a list or form opens (names of work tables).
    std::function<void(data::Session &session)> prepare;
    // The show date and the district's code stand centred in their columns.
    bool centred = false;
    // The form's picture of the show date; empty: the dictionary's.
    QString showDatePicture;
    // The check box of the scores on blank records waits for a breed to be chosen.
    bool scoresWaitForBreed = true;
};

// The districts' "&ISPIS".
struct DistrictPrint
{
    bool besideView = false;     // stands after "&View" (before "&Insert"), not after "&Delete"
    bool whileViewing = true;    // false: a list opened to view runs no print, as it runs no form
};

namespace detail {

// The dictionary's lookup of a form field, with a blank code looked up too.
ui::FieldLookup blankLookedUp(const ui::FormField &field);

// The report date as the places list shows it ("dd/MM/yy", blank for none),
// and a typed one read back (a two-digit year before 1950 is of this century;
// nullopt: not a date).
QString placeListDate(qint32 day);
std::optional<qint32> placeListDay(const QString &text);

template<class MESTA, class Rase>
class PlaceList : public ui::ListWindow
{
public:
    PlaceList(const ui::ProcedureCall &call, ui::ListDeclaration d, PlaceLists lists)
        : ListWindow(call, std::move(d)), m_lists(std::move(lists))
    {
    }

protected:
    void declare(ui::ListDeclaration &d) override
    {
        d.headerSorting = true;
        addCodeListButtons(d, m_lists.buttons, request() == ui::RequestCode::Select, [this] { return breedChosen(); });
    }

    int startup() override
    {
        const int level = ListWindow::startup();
        if (level != 0)
            return level;
        buildTopRow();
        // Opened from the menu, no breed is chosen yet.
        session()->template access<Rase>().clearBuffer();
        showBreedControls();
        return 0;
    }

private:
    void buildTopRow()
    {
        using namespace Qt::StringLiterals;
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
        QObject::connect(m_breeds, &QComboBox::activated, this,
                         [this](int index) { chooseBreed(m_breeds->itemText(index)); });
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

    void showDate() { m_date->setText(placeListDate(ui::AppState::instance().period().reportDate)); }

    void takeDate()
    {
        ui::Period period = ui::AppState::instance().period();
        if (const std::optional<qint32> day = placeListDay(m_date->text()))
            period.reportDate = *day;
        ui::AppState::instance().setPeriod(period);
        showDate();
    }

    // The breed goes into the period and the breed's buffer before the
    // program's own step runs; then the breed-dependent controls follow it.
    void chooseBreed(const QString &breed)
    {
        session()->template record<Rase>().RASA = breed;
        ui::Period period = ui::AppState::instance().period();
        period.breed = breed;
        ui::AppState::instance().setPeriod(period);
        if (!breed.trimmed().isEmpty() && m_lists.breedChosen)
            m_lists.breedChosen(*this, breed);
        showBreedControls();
        list()->table()->setFocus();
    }

    bool breedChosen() const { return !session()->template record<Rase>().RASA.trimmed().isEmpty(); }

    void showBreedControls()
    {
        updateButtons();
        m_scores->setVisible(!m_lists.scoresWaitForBreed || breedChosen());
    }

    PlaceLists m_lists;
    QLineEdit *m_date = nullptr;
    QComboBox *m_breeds = nullptr;
    QCheckBox *m_scores = nullptr;
};

} // namespace detail

// The districts: BrowseTrezor with its print IspisTrezor (no layout: "not
// defined") and the form UpdateTrezor; `prepare` as PlaceLists::prepare; the
// code centred in its column when `codeCentred`; where "&ISPIS" stands and
// whether a list opened to view runs it as `print` says; the form asks
// before Cancel loses what was typed when `askBeforeCancel`.
template<class Trezor>
void registerDistrictLists(ui::ProcedureRegistry &registry, const std::function<void(data::Session &)> &prepare = {},
                           bool codeCentred = false, DistrictPrint print = {}, bool askBeforeCancel = false)
{
    using namespace Qt::StringLiterals;
    CodeListProfile<Trezor> districtList;
    districtList.listName = u"BrowseTrezor"_s;
    districtList.title = u"OKRUZI"_s;
    districtList.formName = u"UpdateTrezor"_s;
    districtList.orders = {{u"&1) Šifra"_s, Trezor::Key::Po_ShTrezora},
                           {u"&2) Naziv"_s, Trezor::Key::Po_Nazivu, ui::LocatorKind::Step}};
    districtList.code = Trezor::F::SHTREZORA;
    districtList.names = {Trezor::F::NAZIV};
    ui::CodeList<Trezor> districts = codeList(districtList);
    if (codeCentred)
        districts.items[0].aligned(Qt::AlignHCenter);
    districts.prepare = prepare;
    districts.list.headerSorting = true;
    districts.formFields({Trezor::F::ADRESA});
    districts.fields({Trezor::F::MESTO});
    if (askBeforeCancel)
        districts.formExtras = [](ui::FormWindow &form) { form.setAskBeforeCancel(); };
    ui::ListAction &printButton =
        districts.action(u"&ISPIS"_s, [print](ui::ListWindow &list, const data::FilterExpression &) {
            if (print.whileViewing || list.request() != ui::RequestCode::View)
                callOnCurrent(list, u"IspisTrezor"_s, true);
        });
    printButton.name = u"print"_s;
    printButton.besideView = print.besideView;
    districts.add(registry);

    // The district print has no layout: the platform's "not defined" message.
    registry.add(u"IspisTrezor"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &) { return ui::ProcedureRegistry::notDefined(u"IspisTrezor"_s); });
}

// The plain place picker "IZABERI MESTO" (SelectMESTA): by code or by name,
// the chosen place left in the caller's record buffer.
template<class MESTA>
ui::ListDeclaration placePicker()
{
    using namespace Qt::StringLiterals;
    ui::ListDeclaration d;
    d.table<MESTA>();
    d.title = u"IZABERI MESTO"_s;
    d.column(u"Sifra"_s, MESTA::Field::SH_MESTA, u"@s5"_s);
    d.column(u"NAZIV"_s, MESTA::Field::NAZIV, u"@s25"_s);
    d.order(u"&1) Šifra"_s, MESTA::Key::PO_SIFRI);
    d.order(u"&2) Naziv"_s, MESTA::Key::PO_NAZIVU);
    return d;
}

template<class MESTA, class Rase, class Sluzbe, class Trezor>
void registerPlaceLists(ui::ProcedureRegistry &registry, const PlaceLists &lists)
{
    using namespace Qt::StringLiterals;
    using F = typename MESTA::F;
    CodeListProfile<MESTA> placeList;
    placeList.listName = u"BrowseMesta"_s;
    placeList.title = u"MESTA"_s;
    placeList.formName = u"UpdateMesta"_s;
    placeList.orders = {{u"&1) Šifra"_s, MESTA::Key::PO_SIFRI}, {u"&2) Naziv"_s, MESTA::Key::PO_NAZIVU}};
    ui::CodeList<MESTA> places = codeList(placeList);
    places.prepare = lists.prepare;
    places.runList = [lists](const ui::ProcedureCall &call, ui::ListDeclaration d) {
        return (new detail::PlaceList<MESTA, Rase>(call, std::move(d), lists))->execute();
    };
    const int district = places.list.join(Trezor::def(), data::View::Join::LeftOuter,
                                          {{F::SHTREZORA, Trezor::F::SHTREZORA}});
    const int organisation = places.list.join(Sluzbe::def(), data::View::Join::LeftOuter,
                                              {{F::SH_SLUZBE, Sluzbe::F::SH_SLUZBE}});
    places.fields({F::SH_MESTA, F::NAZIV, F::PTT, F::OPSTINA});
    // Code 0 is a regional organisation and a district like any other.
    places.field(F::SH_SLUZBE).formOnly().with([](ui::FormField &f) {
        f.lookup(detail::blankLookedUp(f)).show(ui::fieldOf(Sluzbe::F::NAZIV1)).show(ui::fieldOf(Sluzbe::F::NAZIV2));
    });
    // The control day and week stand together after the one label ">>>".
    places.formFields({F::DANKONTROLE});
    places.field(F::NEDELJAKONTROLE).formOnly().followedBy([](ui::FormWindow &form) {
        form.field(F::NEDELJAKONTROLE)->inRowOf(*form.field(F::DANKONTROLE));
    });
    places.field(F::SHTREZORA).formOnly().with([](ui::FormField &f) {
        f.lookup(detail::blankLookedUp(f)).show(ui::fieldOf(Trezor::F::NAZIV));
    });
    places.joined(organisation, Sluzbe::F::NAZIV1).titled(u"REGIONALNA ORGANIZACIJA"_s);
    places.joined(district, Trezor::F::NAZIV).titled(u"TREZOR"_s);
    ui::CodeListField &showDate = places.field(F::DATUMSMOTRE).as(ui::FieldKind::Date);
    if (lists.centred)
        showDate.aligned(Qt::AlignHCenter);
    if (!lists.showDatePicture.isEmpty())
        showDate.formPicture = lists.showDatePicture;
    places.add(registry);

    registerDistrictLists<Trezor>(registry, lists.prepare, lists.centred);
}

} // namespace common
