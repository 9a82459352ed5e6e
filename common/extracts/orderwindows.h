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
#include "queriedrows.h"

#include "platform/core/clippedtext.h"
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

#include <QtGui/QKeySequence>
#include <QtGui/QShortcut>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

namespace common::extracts {

namespace orderparts {

QColor red();
QColor blue();
using core::clipped;
// A message with one OK button.
void inform(const QString &text, QWidget *parent, ui::MessageIcon icon = ui::MessageIcon::Information);
// "CELA ROO", "ŠIFRA ROO" and "CELA OOO" of the order form: kept while the program runs.
OwnerFill &ownerFill();
// The order's number on save: 0 takes the next free one, a number that is taken stops
// the save with a beep, "Taj redni broj već postoji!" and the focus on Cancel. `automatic`
// tells whether the number was given here.
bool numberOnSave(ui::FormWindow &form, const ExtractProfile &profile, qint32 &number, bool &automatic);
// Writes the form's record in one transaction with `alsoWrite`; a number given
// automatically that another workstation took in the meantime is replaced by the next
// free one and the write tried again. A failure of `alsoWrite` is told with `failed`.
bool saveOrder(ui::FormWindow &form, const ExtractProfile &profile, qint32 &number, bool automatic,
               const std::function<data::Result()> &alsoWrite, const std::function<QString(const data::Result &)> &failed);
// The preparation window of an order's kind ("Izvod", "Dopuna izvoda", "Dopuna prvotelke").
QString preparation(const QString &kind);

// The order form's "CELA ROO", "ŠIFRA ROO" and "CELA OOO", kept in ownerFill(); `changed`
// runs when a box is ticked or cleared. `show` sets who is visible: the boxes only on
// insert, each hidden while the other is set, the office's code while its box is set.
struct ScopeControls
{
    QCheckBox *office = nullptr;
    QSpinBox *officeCode = nullptr;
    QCheckBox *organisation = nullptr;
    ui::FormField *officeField = nullptr;
    ui::FormField *officeCodeField = nullptr;
    ui::FormField *organisationField = nullptr;

    void add(ui::FormWindow &form, const std::function<void()> &changed);
    // `codeWhenChanging`: the office's code shows while its box is set on any request.
    void show(bool inserting, bool codeWhenChanging = false) const;
};

} // namespace orderparts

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
    using namespace Qt::StringLiterals;
    using F = typename IZVSTAV::F;
    form.setTable(IZVSTAV::def(), u"Form IZVSTAV"_s);
    form.addTab(u"&1) General"_s);
    const data::TableDef &owners = VLASNICI::def();
    const int code = fieldIndexOf(owners, p.owners.code);
    form.entry(u"VLASNIK:"_s, F::SH_VLASNIKA.index, u"@s4"_s)
        .lookup(ui::fieldOf<VLASNICI>(code), keyBeginningWith(owners, code), u"IzborVlasnika1"_s)
        .show(ui::fieldOf<VLASNICI>(fieldIndexOf(owners, p.owners.name)));
    form.entry(u"NAPOMENA:"_s, F::NAPOMENA.index, u"@s49"_s);
}

// The owner lines' owner columns: the code, and by the profile's roles the owner's name and
// holding number over a join of the owners on the line's owner.
template<class IZVSTAV, class VLASNICI>
void addOrderOwnerColumns(ui::ListOf<IZVSTAV> &d, const ExtractProfile &p)
{
    using namespace Qt::StringLiterals;
    using F = typename IZVSTAV::F;
    const data::TableDef &owners = VLASNICI::def();
    const int owner = d.join(owners, data::View::Join::LeftOuter,
                             {{F::SH_VLASNIKA.index, fieldIndexOf(owners, p.owners.code)}});
    d.column(u"SIFRA"_s, F::SH_VLASNIKA, u"@s4"_s);
    if (const int name = fieldIndexOf(owners, p.owners.name); name >= 0)
        static_cast<ui::ListDeclaration &>(d).column(u"VLASNIK"_s, name, u"@s25"_s, owner);
    if (const int holding = fieldIndexOf(owners, p.owners.holdingNumber); holding >= 0)
        static_cast<ui::ListDeclaration &>(d).column(u"BPG (ID VLASNIKA)"_s, holding, u"@s12"_s, owner);
}

// The columns of the extracts' animal lists over a program's animal table GRLA by the
// profile's roles (a role it leaves empty has no column), its owner's name and its regional
// office from the list's joins `owner` (VLASNICI) and `office` (Sluzbe); the identifier in
// `idPicture` and the identifier's and the dam's captions their columns' names, the sex in
// place of the register serial with `sexColumn`. None of them is edited in the list.
template<class GRLA, class VLASNICI, class Sluzbe, bool sexColumn = false>
void addExtractAnimalColumns(ui::ListDeclaration &d, const ExtractProfile &p, int owner, int office,
                             const QString &idPicture)
{
    using namespace Qt::StringLiterals;
    const ExtractProfile::Animals &a = p.animals;
    const auto column = [&d](const QString &header, const data::TableDef &table, const QString &role,
                             const QString &picture, int joined = 0) {
        if (const int field = fieldIndexOf(table, role); field >= 0)
            d.column(header, field, picture, joined);
    };
    const data::TableDef &g = GRLA::def();
    column(a.identifier, g, a.identifier, idPicture);
    column(u"TETOVIR"_s, g, a.tattoo, u"@s13"_s);
    column(u"VLASNIK"_s, VLASNICI::def(), p.owners.name, u"@s25"_s, owner);
    column(u"IME GRLA"_s, g, a.name, u"@s20"_s);
    column(u"RASA"_s, g, a.breed, u"@s25"_s);
    column(u"HB"_s, g, a.herdBook, u"@s10"_s);
    if constexpr (sexColumn)
        column(u"POL"_s, g, a.sex, u"@s1"_s);
    else
        column(u"M. BR."_s, g, a.serial, u"@n06"_s);
    column(u"DATUM"_s, g, a.birth, u"@D5"_s);
    column(u"Knjiga"_s, g, a.book, u"@s3"_s);
    column(u"GOD."_s, g, a.registerYear, u"@n04"_s);
    column(u"REG.BR."_s, g, a.bookNumber, u"@n_5b"_s);
    column(u"OTAC"_s, g, a.sire, u"@s15"_s);
    column(a.damTattoo, g, a.damTattoo, u"@s13"_s);
    column(a.dam, g, a.dam, u"@s13"_s);
    column(u"HB Majke"_s, g, a.damHerdBook, u"@s10"_s);
    column(u"Sluzba"_s, Sluzbe::def(), p.offices.code, u"@n02"_s, office);
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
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
    using J = data::View::Join;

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
        declareOrderList(d, [&d] {
            if constexpr (T::herdKinds)
                d.column(u"VRSTA GRLA"_s, F::VRSTAGRLA, u"@s9"_s);
        });
        d.column(u"POSLEDNJI KOD"_s, F::POSLEDNJI_KOD, u"@s29"_s).editable = false;
        d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
            ui::RowColours c;
            if (list.view().value(row, 0, F::OVEREN.index).toInt() == 1)
                c.text = c.selectedBackground = orderparts::red();
            return c;
        };
        d.action({.name = u"work"_s, .text = u"&OBRADA IZVODA"_s, .procedure = u"SpisakVlasnikaIzvod"_s,
                  .withCurrentRow = true});
        declaration = d;
    }

    int startup() override
    {
        using namespace Qt::StringLiterals;
        if (const int level = ListWindow::startup(); level != 0)
            return level;
        auto *legend = new QLabel(u"overen"_s);
        QPalette p = legend->palette();
        p.setColor(QPalette::WindowText, orderparts::red());
        legend->setPalette(p);
        bottomArea()->addWidget(legend);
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
        this->entry(u"OPIS:"_s, F::OPIS, u"@s50"_s);
        if constexpr (T::herdKinds)
            this->optionGroup(F::VRSTAGRLA, T::herdKindOptions(), u"vrsta grla:"_s);
        this->optionGroup(F::VRSTA, {{u"Izvod"_s, {}}, {u"Dopuna izvoda"_s, {}}, {u"Dopuna prvotelke"_s, {}}}, u"VRSTA"_s);
        this->date(u"DO DATUMA:"_s, F::DODATUMA, u"@d5b"_s);
        m_scope.add(*this, [this] { onRefresh(); });
        this->entry(QString(), F::POSLEDNJI_KOD, u"@s29"_s);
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
        auto *key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), this->window());
        key->setContext(Qt::WindowShortcut);
        QObject::connect(key, &QShortcut::activated, this, [this] {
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

    bool validate() override { return orderparts::numberOnSave(*this, T::profile(), this->record().BROJ, m_automatic); }

    void beforeSave() override
    {
        if (this->record().OVEREN == 0)
            this->record().DATUM_OVERE = 0;
    }

    // The order, its new owner lines and the certified copy in one transaction.
    bool save() override
    {
        using namespace Qt::StringLiterals;
        data::Session &s = *this->session();
        const bool inserting = this->formRequest() == ui::RequestCode::Insert;
        CertifiedCopy copy;
        const bool saved = orderparts::saveOrder(
            *this, T::profile(), this->record().BROJ, inserting && m_automatic,
            [&]() -> data::Result {
                data::Result step;
                if (inserting)
                    fillOrderOwners(s, T::profile(), this->record().BROJ, orderparts::ownerFill(), &step);
                if (step && this->record().OVEREN == 1)
                    copy = copyCertified(s, T::profile(), this->record().POSLEDNJI_KOD, T::organisationId(), &step);
                return step;
            },
            [this](const data::Result &step) {
                return QString::number(step.error().code()) + (this->record().OVEREN == 1 ? u"#A "_s : u"# "_s) + step.text();
            });
        if (saved && copy.copied)
            orderparts::inform(u"Uspesno je kopiran izvod sa kodom iz GOO u vasu bazu podataka. "_s
                                   + this->record().POSLEDNJI_KOD.trimmed(),
                               this->window());
        return saved;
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
        d.order(u"&1) BROJ"_s, IZVSTAV::Key::PO_BROJU);
        addOrderOwnerColumns<IZVSTAV, VLASNICI>(d, T::profile());
        d.column(u"NAPOMENA"_s, F::NAPOMENA, u"@s49"_s);
        d.column(u"BROJ GRLA"_s, F::BROJ_GRLA, u"@n-7b"_s);
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
            ui::RowColours c;
            if (list.view().value(row, 0, F::BROJ_GRLA.index).toInt() < 3)
                c.text = c.selectedBackground = orderparts::red();
            return c;
        };
        d.total(u"Vlasnika:"_s, ui::ListTotal::Count, QString(), QString());
        d.total(u"Grla:"_s, ui::ListTotal::Sum, filterNameOf(IZVSTAV::def(), u"BROJ_GRLA"_s), QString());
        d.showTotals(QString(), QString(), false);
        d.action({.name = u"prepare"_s, .text = u"IZVOD (priprema)"_s,
                  .run = [](ui::ListWindow &w, const data::FilterExpression &) {
                      // The preparation window of the order's kind; another kind starts nothing.
                      const QString window = orderparts::preparation(w.session()->record<IZVNAL>().VRSTA);
                      if (!window.isEmpty())
                          w.callProcedure(window);
                  },
                  .withCurrentRow = true});
        d.action({.name = u"deleteAll"_s, .text = u"OBRIŠI SVE"_s,
                  .run = [this](ui::ListWindow &w, const data::FilterExpression &) {
                      m_clearShown = false;
                      if constexpr (T::askBeforeClear) {
                          const QString question = u"Obrisati sve vlasnike naloga (%1)?"_s.arg(w.list()->totalRows());
                          if (ui::MessageBox::show(question, u"OBRIŠI SVE"_s, ui::MessageIcon::Question, u"Da|Ne"_s, 2,
                                                   false, w.window())
                              != 1)
                              return;
                      }
                      if (data::Result r = clearOrder(*w.session(), T::profile(), m_order.BROJ); !r)
                          orderparts::inform(QString::number(r.error().code()) + u"# "_s + r.text(), w.window(),
                                             ui::MessageIcon::Error);
                  },
                  .needsRows = false, .inMenu = false,
                  .visible = [this] { return m_clearShown; }});
        d.action({.name = u"byCode"_s, .text = u"ISPIS IZVODA SA KODOM (svi vlasnici)"_s, .procedure = u"IzvodPoKodu"_s,
                  .needsRows = false, .inMenu = false,
                  .visible = [this] { return !m_order.POSLEDNJI_KOD.trimmed().isEmpty(); }});
        d.action({.name = u"byCodeOwner"_s, .text = u"IZVOD SA KODOM (selektovani vlasnik)"_s,
                  .run = [](ui::ListWindow &w, const data::FilterExpression &) {
                      const QString name = T::member(w.session()->record<IZVNAL>(), u"IspisIzvodaPoKodu1"_s);
                      if (!name.isEmpty())
                          w.callProcedure(name);
                  },
                  .withCurrentRow = true,
                  .visible = [this] { return !m_order.POSLEDNJI_KOD.trimmed().isEmpty(); }});
        d.action({.name = u"subsidy"_s, .text = u"&PODSTICAJ"_s, .procedure = QString::fromUtf16(T::subsidy),
                  .withCurrentRow = true});
        d.action({.name = u"certifiedCopy"_s, .text = u"KOPIJA IZVODA SA KODOM"_s,
                  .run = [](ui::ListWindow &w, const data::FilterExpression &) {
                      const QString name = T::member(w.session()->record<IZVNAL>(), u"IzvodPoKoduKopija"_s);
                      if (!name.isEmpty())
                          w.callProcedure(name);
                  },
                  .needsRows = false, .inMenu = false,
                  .visible = [this] { return m_order.OVEREN == 1 && !m_order.POSLEDNJI_KOD.trimmed().isEmpty(); }});
        declaration = d;
    }

    void primeRecord() override
    {
        ListWindow::primeRecord();
        session()->record<IZVSTAV>().BROJ = m_order.BROJ;
    }

    void afterOpen() override
    {
        ListWindow::afterOpen();
        // Ctrl+D shows "OBRIŠI SVE".
        auto *key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), window());
        key->setContext(Qt::WindowShortcut);
        connect(key, &QShortcut::activated, this, [this] {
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
    void declare() override
    {
        declareOrderLineForm<IZVSTAV, VLASNICI>(*this, T::profile());
    }

    // A new line is the current order's (the form clears what its list primed).
    void primeRecord() override { this->record().BROJ = this->template record<IZVNAL>().BROJ; }
};

// ---- the animals of an order ----

// The field of `table` playing a role; -1 where the profile names none.
static int at(const data::TableDef &table, const QString &role) { return fieldIndexOf(table, role); }

// The list's own joins, so that its query reads the same for the print: the owner, his place
// and its office by the profile's roles, and the program's further tables.
static void joinOwnerTables(data::View &view)
{
    const ExtractProfile &p = T::profile();
    const int owner = view.join(VLASNICI::def(), J::LeftOuter,
                                {{at(GRLA::def(), p.animals.owner), at(VLASNICI::def(), p.owners.code)}});
    const int place = view.join(MESTA::def(), J::LeftOuter,
                                {{at(VLASNICI::def(), p.owners.place), at(MESTA::def(), p.places.code)}}, owner);
    view.join(Sluzbe::def(), J::LeftOuter, {{at(MESTA::def(), p.places.office), at(Sluzbe::def(), p.offices.code)}}, place);
    T::extendAnimalView(view, owner, place);
}

// The animals a list of the extracts shows under `query` (its joins, any owner);
// none for an empty query.
static std::optional<QSet<QString>> queriedAnimals(data::Session &s, const data::FilterExpression &query, QString *error)
{
    if (query.isEmpty())
        return std::nullopt;
    data::View view(s, GRLA::def());
    joinOwnerTables(view);
    QSet<QString> ids;
    queriedKeys(view, query.text(), filterNameOf(GRLA::def(), T::profile().animals.identifier), &ids, error);
    return ids;
}

// The identifiers of the central rows a list of a code shows under `query`; none for an
// empty query.
static std::optional<QSet<QString>> queriedSentRows(data::Session &s, const data::FilterExpression &query, QString *error)
{
    if (query.isEmpty())
        return std::nullopt;
    data::View view(s, EIIZVODKRAVE::def());
    QSet<QString> ids;
    queriedKeys(view, query.text(), filterNameOf(EIIZVODKRAVE::def(), QStringLiteral("ID")), &ids, error);
    return ids;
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
    ui::ListOf<GRLA> &d = a.d;
    d.title = title;
    a.owner = {d.join(VLASNICI::def(), J::LeftOuter, {{at(GRLA::def(), p.animals.owner), at(VLASNICI::def(), p.owners.code)}})};
    a.place = {d.join(MESTA::def(), J::LeftOuter, {{at(VLASNICI::def(), p.owners.place), at(MESTA::def(), p.places.code)}},
                      a.owner.index)};
    a.office = {d.join(Sluzbe::def(), J::LeftOuter, {{at(MESTA::def(), p.places.office), at(Sluzbe::def(), p.offices.code)}},
                       a.place.index)};
    T::extendAnimalList(d, a.owner.index, a.place.index);
    addExtractAnimalColumns<GRLA, VLASNICI, Sluzbe, T::herdKinds>(d, p, a.owner.index, a.office.index, QStringLiteral("@s13"));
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
        const bool firstCalvers = m_kind == OrderKind::FirstCalvers || m_kind == OrderKind::FirstCalversOrMarkedMales;
        AnimalList a = animalList(m_kind == OrderKind::Extract ? u"IZVODI iz GME"_s
                                  : firstCalvers               ? u"DOPUNA IZVODA iz GME (prvotelke)"_s
                                                               : u"DOPUNA IZVODA iz GME"_s);
        ui::ListOf<GRLA> &d = a.d;
        const ExtractProfile &p = T::profile();
        const ExtractProfile::Animals &an = p.animals;
        const data::TableDef &g = GRLA::def();
        const auto name = [&g](const QString &role) { return filterNameOf(g, role); };
        d.join(IZVSTAV::def(), J::Inner, {{at(g, an.owner), at(IZVSTAV::def(), QStringLiteral("SH_VLASNIKA"))}});
        d.value(u"NALOG"_s, [this] { return m_order; });
        d.value(u"X_CULLED"_s, [culled = p.culledStatus] { return culled; });
        d.value(u"X_MALE"_s, [male = p.male] { return male; });
        QString filter = filterNameOf(IZVSTAV::def(), QStringLiteral("BROJ")) + u" = NALOG"_s;
        if (!p.owners.inactive.isEmpty())
            filter += u" AND "_s + filterNameOf(VLASNICI::def(), p.owners.inactive) + u" <> 1"_s;
        // Not culled, and each further condition over a role the profile names.
        const QString living = an.status.isEmpty() || p.culledStatus.isEmpty() ? QString()
                                                                                 : name(an.status) + u" <> X_CULLED"_s;
        const auto all = [](const QStringList &terms) {
            QStringList named;
            for (const QString &t : terms)
                if (!t.isEmpty())
                    named << t;
            return named.join(u" AND "_s);
        };
        // The first-calvers' work table is named only by the orders that read it.
        const auto firstCalver = [] { return filterNameOf(AINC::def(), QStringLiteral("R_SHORT")) + u" = 1"_s; };
        const QString marked = an.supplement.isEmpty() ? QString() : name(an.supplement) + u" = 1"_s;
        QString kind;
        switch (m_kind) {
        case OrderKind::Extract: {
            const QString numbered = an.registerNumber.isEmpty()
                                         ? u"(%1 <> '' AND %1 <> '.')"_s.arg(name(an.herdBook))
                                         : u"((%1 <> '' AND %1 <> '.') OR %2 <> '') AND %2 <> '-'"_s.arg(
                                               name(an.herdBook), name(an.registerNumber));
            kind = all({numbered, an.young.isEmpty() ? QString() : name(an.young) + u" = 0"_s, living,
                        an.leftOut.isEmpty() ? QString() : name(an.leftOut) + u" = 0"_s});
            break;
        }
        case OrderKind::Supplement:
            kind = all({living, marked});
            break;
        case OrderKind::FirstCalvers:
            d.join(AINC::def(), J::Inner, {{at(g, an.identifier), at(AINC::def(), QStringLiteral("REC_ID"))}});
            kind = all({living, firstCalver()});
            break;
        case OrderKind::FirstCalversOrMarkedMales:
            d.join(AINC::def(), J::LeftOuter, {{at(g, an.identifier), at(AINC::def(), QStringLiteral("REC_ID"))}});
            kind = all({living, marked.isEmpty() || an.sex.isEmpty() || p.male.isEmpty()
                                    ? firstCalver()
                                    : u"(%1 OR (%2 AND %3 = X_MALE))"_s.arg(firstCalver(), marked, name(an.sex))});
            break;
        }
        if (!kind.isEmpty())
            filter += u" AND "_s + kind;
        if constexpr (T::herdKinds) {
            d.value(u"VRSTAGRLA"_s, [this] { return m_herdKind; });
            filter += u" AND "_s + name(an.herdKind) + u" = VRSTAGRLA"_s;
        }
        d.filter = filter;
        if (firstCalvers) {
            s.setName(data::NameVar{AINC::def().nameVariable}, kFirstCalvers);
            d.prepare(u"UnosPerioda"_s, [this] {
                using namespace Qt::StringLiterals;
                const ui::Period p = ui::AppState::instance().period();
                if (const data::Result r = fillPeriodFirstCalvers(*session(), T::profile(), p.from, p.to, kFirstCalvers); !r)
                    orderparts::inform(QString::number(r.error().code()) + u"#A "_s + r.text(), nullptr,
                                       ui::MessageIcon::Error);
                recount();
                return true;
            }, {&AINC::def()});
        } else {
            recount();
        }
        d.queryFields.append({{u"Sifra vlasnika"_s, name(an.owner), u"@s4"_s},
                              {u"Sifra mesta"_s, filterNameOf(VLASNICI::def(), p.owners.place), u"@s5"_s}});
        const int young = at(g, an.young);
        const int status = at(g, an.status);
        if (m_kind != OrderKind::Extract && young >= 0 && status >= 0 && !p.liveStatus.isEmpty()) {
            // A young animal still marked as a live breeding one.
            d.rowColours = [young, status, live = p.liveStatus](const ui::RecordListView &list, const data::ViewRow &row) {
                ui::RowColours c;
                if (list.view().value(row, 0, young).toInt() != 0
                    && list.view().value(row, 0, status).toString().trimmed() == live)
                    c.text = c.selectedBackground = orderparts::blue();
                return c;
            };
        }
        d.total(u"UKGRLA"_s, ui::ListTotal::Count).caption = u"Grla:"_s;
        d.showTotals(u"@n-14"_s, QString(), false);
        d.action({.name = u"print"_s, .text = u"&ISPIS IZVODA (sa opcijom za slanje u GOO)"_s,
                  .run = [this](ui::ListWindow &w, const data::FilterExpression &q) { T::printOrder(w, q, m_kind); },
                  .withCurrentRow = true});
        declaration = a.d;
    }

private:
    static inline const QString kFirstCalvers = QStringLiteral("#zzz_ainc");

    void recount()
    {
        using namespace Qt::StringLiterals;
        if (data::Result r = recountOrder(*session(), T::profile(), m_order, OrderCount{m_kind, m_herdKind, T::activeOwnerCounts}); !r)
            orderparts::inform(QString::number(r.error().code()) + u"#B "_s + r.text(), nullptr, ui::MessageIcon::Error);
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
        const IZVNAL &order = session()->record<IZVNAL>();
        m_code = order.POSLEDNJI_KOD.trimmed();
        m_orderDay = order.DATUM;
        ui::ListOf<EIIZVODKRAVE> d;
        d.title = u"POSLATO U GOO"_s;
        d.order(u"&1) ID"_s, EIIZVODKRAVE::Key::PO_ID);
        d.value(u"ORG"_s, [] { return T::organisationId(); });
        d.value(u"KOD"_s, [this] { return m_code; });
        // The central rows' columns by their names in the central layout.
        const auto sent = [](const QString &column) { return filterNameOf(EIIZVODKRAVE::def(), column); };
        const auto upper = [&sent](const QString &column) { return u"UPPER("_s + sent(column) + u')'; };
        d.filter = sent(u"IDOOO"_s) + u" = ORG AND "_s + sent(u"OZNAKA"_s) + u" = KOD"_s;
        declareRows(d);
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        d.query(u"IzvodPoKodu"_s, {{u"DEO"_s, upper(u"DEO"_s), u"@s1"_s},
                                   {u"HB"_s, upper(u"HB"_s), u"@s10"_s},
                                   {u"RASA"_s, upper(u"RASA"_s), u"@s19"_s},
                                   {u"VLASNIK"_s, upper(u"VLASNIK"_s), u"@s49"_s},
                                   {u"ID VLASNIKA"_s, upper(u"IDVLASNIKA"_s), u"@s19"_s},
                                   {u"ID ROO"_s, upper(u"IDROO"_s), u"@s19"_s}});
        declaration = d;
    }

    int startup() override
    {
        using namespace Qt::StringLiterals;
        if (const int level = ListWindow::startup(); level != 0)
            return level;
        auto *row = new QWidget;
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *prompt = new QLabel(u"KOD:"_s);
        m_entry = new QLineEdit(m_code);
        m_entry->setObjectName(u"KOD"_s);
        m_entry->setMaxLength(29);
        prompt->setBuddy(m_entry);
        layout->addWidget(prompt);
        layout->addWidget(m_entry, 1);
        topArea()->addWidget(row);
        connect(m_entry, &QLineEdit::editingFinished, this, [this] {
            if (m_entry->text().trimmed() == m_code)
                return;
            m_code = m_entry->text().trimmed();
            list()->refresh();
            updateButtons();
        });
        return 0;
    }

private:
    QString m_code;
    qint32 m_orderDay = 0;
    QLineEdit *m_entry = nullptr;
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
