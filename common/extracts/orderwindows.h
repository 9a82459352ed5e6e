#pragma once
// The windows of the extract orders, over a program's tables: the list of
// orders IzvodiNalozi and its form UpdateIZVNAL (numbering, the owners of a
// regional office or of the organisation, the certified copy taken once), the
// owners of an order SpisakVlasnikaIzvod with UpdateIZVSTAV, and the animals of
// an order: IzvodPoNalogu (the extract), DopunaPoNalogu (the supplement) and
// DopunaPoNaloguPrvoT (the first-calvers of a period), each counting the
// order's lines when it opens and starting the program's print; and CodeRows,
// the base of the list of a code's central rows (IzvodPoKodu).
//
// The program names its tables and hooks in a traits class T:
//   using IZVNAL, IZVSTAV, VLASNICI, GRLA, MESTA, Sluzbe, AINC, EIIZVODKRAVE = <its records>;
//                                             // the orders, their owner lines, the owners, the animals,
//                                             // places, offices, the first-calvers and the central rows
//   static constexpr bool herdKinds;          // an order has a herd kind (VRSTAGRLA)
//   static QList<ui::FieldOption> herdKindOptions();   // with herdKinds: the kinds, the first a new order's
//   static void extendAnimalList(ui::ListDeclaration &, int owner, int place);
//                                             // the animal lists' orders, further joins (over the owner
//                                             // and his place) and query fields
//   static void extendAnimalView(data::View &, int owner, int place);   // the same joins on a view
//   static constexpr bool activeOwnerCounts;  // a line counts only the animals of an active owner
//   static constexpr bool askBeforeClear;     // "OBRIŠI SVE" asks first, with the count
//   static constexpr OrderKind firstCalvers;  // the animals of "Dopuna prvotelke"
//   static constexpr const char16_t *subsidy; // the procedure of "&PODSTICAJ"
//   static QString organisationId();          // the registration number sent and certified
//   static const ExtractProfile &profile();   // the engine's role map of its tables
//   static QString member(const IZVNAL &, const QString &procedure);  // the procedure for the order
//                                             // (its herd kind's member), empty for none
//   static void printOrder(ui::ListWindow &, const data::FilterExpression &query, OrderKind);

#include "orders.h"
#include "orderwindowparts.h"
#include "queriedrows.h"

#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

// Kept for the programs whose windows build on these.
#include <QtGui/QKeySequence>
#include <QtGui/QShortcut>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

namespace common::extracts {

// The list of orders: its title, form and order, and the columns of the number, day,
// kind, description and counts (`afterKind` adds its columns behind the kind's); none
// edited in the list.
template<class IZVNAL>
void declareOrderList(ui::ListOf<IZVNAL> &d, const std::function<void()> &afterKind = {})
{
    using namespace Qt::StringLiterals;
    using F = typename IZVNAL::F;
    d.title = u"IZRADA IZVODA I DOPUNA IZVODA"_s;
    d.form = u"UpdateIZVNAL"_s;
    d.order(u"&1) BROJ"_s, IZVNAL::Key::PO_BROJU);
    d.column(u"BROJ"_s, F::BROJ, u"@n05"_s).alignment = Qt::AlignCenter;
    d.column(u"DATUM"_s, F::DATUM, u"@d5"_s);
    d.column(u"VRSTA"_s, F::VRSTA, u"@s19"_s);
    if (afterKind)
        afterKind();
    d.column(u"OPIS"_s, F::OPIS, u"@s49"_s);
    d.column(u"BROJ VLASNIKA"_s, F::BROJ_VLASNIKA, u"@n-7"_s);
    d.column(u"BROJ GRLA"_s, F::BROJ_GRLA, u"@n-7"_s);
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
}

// The owner line's form: "Form IZVSTAV" with the owner (picked by "IzborVlasnika1", his
// name beside it by the profile's roles) and the note.
template<class IZVSTAV, class VLASNICI>
void declareOrderLineForm(ui::FormWindow &form, const ExtractProfile &p)
{
    using F = typename IZVSTAV::F;
    orderparts::declareLineForm(form, p, IZVSTAV::def(), VLASNICI::def(), F::SH_VLASNIKA.index, F::NAPOMENA.index);
}

// The owner lines' owner columns: the code, and by the profile's roles the owner's name and
// holding number over a join of the owners on the line's owner.
template<class IZVSTAV, class VLASNICI>
void addOrderOwnerColumns(ui::ListOf<IZVSTAV> &d, const ExtractProfile &p)
{
    orderparts::addOwnerColumns(d, p, VLASNICI::def(), IZVSTAV::F::SH_VLASNIKA.index);
}

// The columns of the extracts' animal lists over a program's animal table GRLA by the
// profile's roles (a role it leaves empty has no column), its owner's name and its regional
// office from the list's joins `owner` (VLASNICI) and `office` (Sluzbe); the identifier in
// `idPicture` and the identifier's and the dam's captions their columns' names, the sex in
// place of the register serial with `sexColumn`. None of them is edited in the list.
template<class GRLA, class VLASNICI, class Sluzbe, bool sexColumn = false>
void addExtractAnimalColumns(ui::ListDeclaration &d, const ExtractProfile &p, int owner, int office,
                             const QString &idPicture, const QString &yearPicture = QStringLiteral("@n04"))
{
    orderparts::addAnimalColumns(d, p, GRLA::def(), VLASNICI::def(), Sluzbe::def(), owner, office, idPicture, sexColumn,
                                 yearPicture);
}

template<class T>
struct OrderWindows
{
    using IZVNAL = typename T::IZVNAL;
    using IZVSTAV = typename T::IZVSTAV;
    using VLASNICI = typename T::VLASNICI;
    using GRLA = typename T::GRLA;
    using MESTA = typename T::MESTA;
    using Sluzbe = typename T::Sluzbe;
    using AINC = typename T::AINC;
    using EIIZVODKRAVE = typename T::EIIZVODKRAVE;

    static QString herdKindOf(const IZVNAL &order)
    {
        if constexpr (T::herdKinds)
            return orderparts::clipped(order.VRSTAGRLA);
        else
            return QString();
    }

// ---- the list of orders ----

class IzvodiNalozi : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        using namespace Qt::StringLiterals;
        using F = typename IZVNAL::F;
        ui::ListOf<IZVNAL> d;
        declareOrderList(d, [&] {
            if constexpr (T::herdKinds)
                d.column(u"VRSTA GRLA"_s, F::VRSTAGRLA, u"@s9"_s);
        });
        d.column(u"POSLEDNJI KOD"_s, F::POSLEDNJI_KOD, u"@s29"_s).editable = false;
        if constexpr (orderparts::certifiedInRed<T>()) orderparts::redWhenSet(d, F::OVEREN.index);
        d.action({.name = u"work"_s, .text = u"&OBRADA IZVODA"_s, .procedure = u"SpisakVlasnikaIzvod"_s,
                  .withCurrentRow = true});
        declaration = d;
    }

    int startup() override
    {
        if (const int level = ListWindow::startup(); level != 0)
            return level;
        if constexpr (orderparts::certifiedInRed<T>()) orderparts::addCertifiedLegend(bottomArea());
        return 0;
    }
};

// ---- the order form ----

class UpdateIZVNAL : public ui::FormOf<IZVNAL>
{
public:
    using ui::FormOf<IZVNAL>::FormOf;
    using F = typename IZVNAL::F;

protected:
    void declare() override
    {
        using namespace Qt::StringLiterals;
        this->setTable(u"Form IZVNAL"_s);
        this->addTab(u"&1) General"_s);
        this->entry(u"BROJ:"_s, F::BROJ, u"@n05"_s);
        this->date(u"DATUM:"_s, F::DATUM, u"@d5"_s);
        this->entry(u"OPIS:"_s, F::OPIS, u"@s49"_s);
        if constexpr (T::herdKinds)
            this->optionGroup(F::VRSTAGRLA, T::herdKindOptions(), u"vrsta grla:"_s);
        this->optionGroup(F::VRSTA, {{u"Izvod"_s, {}}, {u"Dopuna izvoda"_s, {}}, {u"Dopuna prvotelke"_s, {}}}, u"VRSTA"_s);
        this->date(u"DO DATUMA:"_s, F::DODATUMA, u"@d5b"_s);
        m_scope.add(*this, [this] { onRefresh(); });
        this->entry(u"POSLEDNJI KOD:"_s, F::POSLEDNJI_KOD, u"@s29"_s);
        this->checkBox(F::OVEREN, u"OVEREN (preuzmi kopiju iz GOO)"_s);
        this->date(u"DATUM OVERE:"_s, F::DATUM_OVERE, u"@d5b"_s);
    }

    void primeRecord() override
    {
        using namespace Qt::StringLiterals;
        this->record().DATUM = ui::AppState::instance().today();
        this->record().VRSTA = u"Izvod"_s;
        if constexpr (T::herdKinds)
            this->record().VRSTAGRLA = T::herdKindOptions().value(0).text;
    }

    void afterOpen() override
    {
        ui::FormOf<IZVNAL>::afterOpen();
        this->field(F::POSLEDNJI_KOD)->setEnabled(false);
        if constexpr (T::herdKinds)
            this->field(F::VRSTAGRLA)->setEnabled(this->formRequest() == ui::RequestCode::Insert);
        // Ctrl+K: the code typed or corrected by hand.
        orderparts::onShortcut(this->window(), QKeySequence(Qt::CTRL | Qt::Key_K), this, [this] {
            if (!this->isViewMode())
                this->field(F::POSLEDNJI_KOD)->setEnabled(true);
        });
    }

    void onRefresh() override
    {
        const bool inserting = this->formRequest() == ui::RequestCode::Insert;
        const bool sent = !this->record().POSLEDNJI_KOD.trimmed().isEmpty();
        this->field(F::OVEREN)->setVisible(sent && !inserting);
        this->field(F::DATUM_OVERE)->setVisible(sent && !inserting);
        m_scope.show(inserting);
    }

    bool validate() override
    {
        return orderparts::numberOnSave(*this, T::profile(), this->record().BROJ, m_automatic, orderparts::takenNumberIcon<T>());
    }

    void beforeSave() override
    {
        if (this->record().OVEREN == 0)
            this->record().DATUM_OVERE = 0;
    }

    // The order, its new owner lines and the certified copy in one transaction.
    bool save() override
    {
        const bool inserting = this->formRequest() == ui::RequestCode::Insert;
        return orderparts::saveOrderWithLines(*this, T::profile(), this->record().BROJ, inserting && m_automatic,
                                              this->record().OVEREN == 1, this->record().POSLEDNJI_KOD,
                                              &T::organisationId);
    }

private:
    bool m_automatic = false;
    orderparts::ScopeControls m_scope;
};

// ---- the owners of an order ----

class SpisakVlasnikaIzvod : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        using namespace Qt::StringLiterals;
        using F = typename IZVSTAV::F;
        data::Session &s = *session();
        m_order = s.record<IZVNAL>();
        ui::ListOf<IZVSTAV> d;
        d.title = u"SPISAK VLASNIKA ZA IZRADU IZVODA"_s;
        d.form = u"UpdateIZVSTAV"_s;
        // The owner's name and holding number by the profile's roles.
        d.value(u"NALOG"_s, [this] { return m_order.BROJ; });
        d.filter = filterNameOf(IZVSTAV::def(), u"BROJ"_s) + u" = NALOG"_s;
        d.order(u"&1) BROJ"_s, IZVSTAV::Key::PO_BROJU).locatorField = F::SH_VLASNIKA;   // within the order, its owner
        addOrderOwnerColumns<IZVSTAV, VLASNICI>(d, T::profile());
        d.column(u"NAPOMENA"_s, F::NAPOMENA, u"@s49"_s);
        d.column(u"BROJ GRLA"_s, F::BROJ_GRLA, u"@n-7b"_s);
        orderparts::finishOrderLines(d, IZVSTAV::def(), F::BROJ_GRLA.index);
        orderparts::addOrderLineActions(
            d, T::profile(),
            {.kind = [](ui::ListWindow &w) { return w.session()->record<IZVNAL>().VRSTA; },
             .member = [](ui::ListWindow &w, const QString &procedure) { return T::member(w.session()->record<IZVNAL>(), procedure); },
             .order = [this] { return m_order.BROJ; },
             .sent = [this] { return !m_order.POSLEDNJI_KOD.trimmed().isEmpty(); },
             .certified = [this] { return m_order.OVEREN == 1; },
             .clearShown = &m_clearShown,
             .askBeforeClear = T::askBeforeClear,
             .subsidy = QString::fromUtf16(T::subsidy)});
        declaration = d;
    }

    void primeRecord() override
    {
        ListWindow::primeRecord();
        session()->template record<IZVSTAV>().BROJ = m_order.BROJ;
    }

    void afterOpen() override
    {
        ListWindow::afterOpen();
        // Ctrl+D shows "OBRIŠI SVE".
        orderparts::onShortcut(window(), QKeySequence(Qt::CTRL | Qt::Key_D), this, [this] {
            m_clearShown = true;
            updateButtons();
        });
    }

private:
    IZVNAL m_order;
    bool m_clearShown = false;
};

class UpdateIZVSTAV : public ui::FormOf<IZVSTAV>
{
public:
    using ui::FormOf<IZVSTAV>::FormOf;
    using F = typename IZVSTAV::F;

protected:
    void declare() override { declareOrderLineForm<IZVSTAV, VLASNICI>(*this, T::profile()); }

    // A new line is the current order's (the form clears what its list primed).
    void primeRecord() override { this->record().BROJ = this->template record<IZVNAL>().BROJ; }
};

// ---- the animals of an order ----

static orderparts::AnimalTables animalTables()
{
    return {GRLA::def(), VLASNICI::def(), MESTA::def(), Sluzbe::def()};
}

// The animals a list of the extracts shows under `query` (its joins, any owner);
// none for an empty query.
static std::optional<QSet<QString>> queriedAnimals(data::Session &s, const data::FilterExpression &query, QString *error)
{
    return orderparts::queriedAnimals(s, query, error, T::profile(), animalTables(), &T::extendAnimalView);
}

// The identifiers of the central rows a list of a code shows under `query`; none for an
// empty query.
static std::optional<QSet<QString>> queriedSentRows(data::Session &s, const data::FilterExpression &query, QString *error)
{
    return orderparts::queriedSentRows(s, query, error, EIIZVODKRAVE::def());
}

// The animal lists of the extracts: their joins, columns and query fields.
struct AnimalList
{
    ui::ListOf<GRLA> d;
    ui::ViewTable<VLASNICI> owner;
    ui::ViewTable<MESTA> place;
    ui::ViewTable<Sluzbe> office;
};

static AnimalList animalList(const QString &title)
{
    const ExtractProfile &p = T::profile();
    AnimalList a;
    a.d.title = title;
    const orderparts::OwnerJoins j = orderparts::joinOwnerTables(a.d, p, animalTables());
    a.owner = {j.owner}, a.place = {j.place}, a.office = {j.office};
    T::extendAnimalList(a.d, a.owner.index, a.place.index);
    addExtractAnimalColumns<GRLA, VLASNICI, Sluzbe, T::herdKinds>(a.d, p, a.owner.index, a.office.index, p.animals.idPicture,
                                                                  p.animals.yearPicture);
    return a;
}

// The animals of an order of the given kind: an extract's, the animals marked for the
// supplement, or the first-calvers of a period, of the order's active owners and its herd
// kind; the order's lines count them at every opening.
class OrderAnimals : public ui::ListWindow
{
public:
    OrderAnimals(const ui::ProcedureCall &call, OrderKind kind) : ListWindow(call), m_kind(kind) {}

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        using namespace Qt::StringLiterals;
        data::Session &s = *session();
        const IZVNAL &order = s.record<IZVNAL>();
        m_order = order.BROJ;
        m_herdKind = herdKindOf(order);
        AnimalList a = animalList(orderparts::orderAnimalsTitle(m_kind));
        ui::ListOf<GRLA> &d = a.d;
        orderparts::filterOrderAnimals(d, T::profile(), animalTables(), IZVSTAV::def(), AINC::def(), m_kind, T::herdKinds,
                                       [this] { return m_order; }, [this] { return m_herdKind; });
        if (orderparts::readsFirstCalvers(m_kind)) {
            s.setName(data::NameVar{AINC::def().nameVariable}, kFirstCalvers);
            d.prepare(u"UnosPerioda"_s, [this] { recount(kFirstCalvers); return true; }, {&AINC::def()});
        } else {
            recount();
        }
        orderparts::finishOrderAnimals(d, T::profile(), animalTables(), m_kind);
        d.action({.name = u"print"_s, .text = u"&ISPIS IZVODA (sa opcijom za slanje u GOO)"_s,
                  .run = [this](ui::ListWindow &w, const data::FilterExpression &q) { T::printOrder(w, q, m_kind); },
                  .withCurrentRow = true});
        declaration = a.d;
    }

private:
    static inline const QString kFirstCalvers = QStringLiteral("#zzz_ainc");

    void recount(const QString &firstCalvers = QString())
    {
        orderparts::prepareOrderAnimals(*session(), T::profile(), m_order,
                                        OrderCount{m_kind, m_herdKind, T::activeOwnerCounts}, firstCalvers);
    }

    OrderKind m_kind;
    qint32 m_order = 0;
    QString m_herdKind;
};

class IzvodPoNalogu : public OrderAnimals
{
public:
    explicit IzvodPoNalogu(const ui::ProcedureCall &call) : OrderAnimals(call, OrderKind::Extract) {}
};

class DopunaPoNalogu : public OrderAnimals
{
public:
    explicit DopunaPoNalogu(const ui::ProcedureCall &call) : OrderAnimals(call, OrderKind::Supplement) {}
};

class DopunaPoNaloguPrvoT : public OrderAnimals
{
public:
    explicit DopunaPoNaloguPrvoT(const ui::ProcedureCall &call) : OrderAnimals(call, T::firstCalvers) {}
};

// ---- the central rows of a code ----

// "POSLATO U GOO": the organisation's central rows of the code in the "KOD:" field (the
// order's last code when the window opens), read again when the field is changed and left;
// the program adds its columns, totals and buttons in declareRows().
class CodeRows : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    virtual void declareRows(ui::ListOf<EIIZVODKRAVE> &d) = 0;
    const QString &code() const { return m_code; }
    qint32 orderDay() const { return m_orderDay; }

    void declare(ui::ListDeclaration &declaration) override
    {
        using namespace Qt::StringLiterals;
        const IZVNAL &order = session()->template record<IZVNAL>();
        m_code = order.POSLEDNJI_KOD.trimmed();
        m_orderDay = order.DATUM;
        ui::ListOf<EIIZVODKRAVE> d;
        d.title = u"POSLATO U GOO"_s;
        d.order(u"&1) ID"_s, EIIZVODKRAVE::Key::PO_ID);
        orderparts::filterCodeRows(d, EIIZVODKRAVE::def(), [] { return T::organisationId(); }, [this] { return m_code; });
        declareRows(d);
        orderparts::finishCodeRows(d, EIIZVODKRAVE::def());
        declaration = d;
    }

    int startup() override
    {
        if (const int level = ListWindow::startup(); level != 0)
            return level;
        orderparts::addCodeEntry(topArea(), m_code, this, [this] {
            list()->refresh();
            updateButtons();
        });
        return 0;
    }

private:
    QString m_code;
    qint32 m_orderDay = 0;
};

    static void registerAll(ui::ProcedureRegistry &registry)
    {
        using namespace Qt::StringLiterals;
        using ui::ProcedureKind;
        using ui::SessionUse;
        registry.add(u"IzvodiNalozi"_s, ProcedureKind::ListWindow, SessionUse::OwnSession,
                     &ui::ListWindow::run<IzvodiNalozi>);
        registry.add(ui::FormWindow::procedure<UpdateIZVNAL>(u"UpdateIZVNAL"_s));
        registry.add(u"SpisakVlasnikaIzvod"_s, ProcedureKind::ListWindow, SessionUse::CallersSession,
                     &ui::ListWindow::run<SpisakVlasnikaIzvod>);
        registry.add(ui::FormWindow::procedure<UpdateIZVSTAV>(u"UpdateIZVSTAV"_s));
        registry.add(u"IzvodPoNalogu"_s, ProcedureKind::ListWindow, SessionUse::CallersSession,
                     &ui::ListWindow::run<IzvodPoNalogu>);
        registry.add(u"DopunaPoNalogu"_s, ProcedureKind::ListWindow, SessionUse::CallersSession,
                     &ui::ListWindow::run<DopunaPoNalogu>);
        registry.add(u"DopunaPoNaloguPrvoT"_s, ProcedureKind::ListWindow, SessionUse::CallersSession,
                     &ui::ListWindow::run<DopunaPoNaloguPrvoT>);
    }
};

// Registers the order windows of the program's traits T.
template<class T>
void registerOrderWindows(ui::ProcedureRegistry &registry)
{
    OrderWindows<T>::registerAll(registry);
}

} // namespace common::extracts
