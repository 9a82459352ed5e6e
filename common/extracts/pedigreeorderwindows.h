#pragma once
// The windows of the pedigree orders over a program's tables: the order list PedigreNalozi and its form UpdatePEDN
// (numbering, one owner's animals taken over, the culling at the previous owner of a locked order handed over), the
// items PedigreStavke with their form UpdatePEDS (the item filled from a chosen animal, the order's count kept), the
// hand-over IzvozGrlaPoNalogu to the organisation the user names, and IspisPedigreBG, which is not written.
//
// The program names its records and its ways in a traits class T:
//   using PEDN, PEDS, GRLA, VLASNICI, Rase = <its records>;
//   static PedigreeOrderLook look();
//   static ui::FieldLookup breedLookup();     // the order's breed, from the program's breeds
//   static const PedigreeTransferTables &transferTables();
//   static const ExtractProfile &profile();   // the register's roles and the orders' tables

#include "pedigreeorders.h"
#include "pedigreetransfer.h"

#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <functional>
#include <optional>

namespace common::extracts {

// What differs between the programs' order windows.
struct PedigreeOrderLook
{
    // Deleting an order that has items asks with their count and deletes them
    // with it (else the relation between the tables decides).
    bool deleteWithItems = false;
    // After the hand-over "Da" opens this window for the way and reason of
    // culling (the animals of the order culled by it; cancelled: culled with
    // reason 0 and "Prekid kontrole"); empty: culled at once as at the
    // previous owner (reason 2).
    QString cullingWindow;
    QString animalPicker = {};   // the list an item's identifier is picked from (opens at the breeder's)
    bool yearAndBullFirst = false;   // the item form: the show's year before its serial, the bull before its day
    bool itemsSortByHeading = false;   // the items' list sorts by a click on a column's heading
};

namespace orderparts {

QColor lockedColour();
QString organisationSetting(const QString &name);
QString organisationAddress();   // "Adresa, Mesto", a part missing without its comma
void tell(const QString &text, QWidget *parent, ui::MessageIcon icon = ui::MessageIcon::Information);
// A refused culling of an order's animals: nothing culled, what to do, "#A ", the engine's code and words.
QString cullingFailure(const data::Result &refused);
// What a refused step tells: `told` (what was not done), what to do, then the engine's words.
QString notDone(const QString &told, const data::Result &failed);
// The request print of the order's main organisation: only "NS" has one.
QString requestPrint(const QString &mainOrganisation);
// A button that starts `procedure` with the highlighted row in the record buffers.
ui::ListAction rowProcedure(const QString &name, const QString &text, const QString &procedure);
// The order's number taken on save: 0 takes the next free one, a taken one
// is refused with `takenText`; false keeps the form open.
bool numberOnSave(ui::FormWindow &form, qint64 &number, const std::function<qint64(data::Result *)> &next,
                  const std::function<bool(qint64)> &taken, const QString &takenText);
// The organisation that receives the animals, asked before the hand-over (nothing: cancelled); tests answer here.
std::function<std::optional<int>(QWidget *parent)> &recipientQuestion();
// The list's "PL." mark (paid or not) and the value of a row's field `field`; a locked order (its field `locked`
// set) in the locked colour; the icons beside the texts of the hand-over ("export") and the certificates.
QIcon paidIcon(const QVariant &value);
void markButtons(ui::ListWindow &list);
std::function<QVariant(const ui::RecordListView &, const data::ViewRow &)> rowValue(int field);
std::function<ui::RowColours(const ui::RecordListView &, const data::ViewRow &)> lockedRows(int locked);
// The request print of the highlighted order, by its main organisation.
ui::ListAction requestAction(const QString &name, const QString &text,
                             const std::function<QString(data::Session &)> &mainOrganisation);
// The order's number and date above its items and the label of their count
// below (`count`), kept (`keep`) now and as the totals change.
void addItemsHead(ui::ListWindow &items, quint32 order, qint32 day, QLabel *&count, const std::function<void()> &keep);
// The items' count shown; where it differs from `counted`, the order recounted and the new count.
std::optional<quint32> recountItems(const ui::ListWindow &items, QLabel *count, const ExtractProfile &profile, quint32 order,
                                    quint32 counted);
// IzvozGrlaPoNalogu: the order's animals handed over to the organisation the user names; `issued` keeps
// the code and day in the order's buffer; the code told, then the culling offered (a failure told, no more).
ui::ResponseCode handOver(const ui::ProcedureCall &call, const PedigreeTransferTables &tables, const ExtractProfile &profile,
                          quint32 order, const PedigreeOrderLook &look,
                          const std::function<void(const QString &code, qint32 day)> &issued);
// The order form's entry of the owner whose animals a new order takes over.
QLineEdit *ownerEntry();
// An order with items deleted with them after the question; what the form's
// startup returns then, nothing where the usual deletion goes on.
std::optional<int> deleteWithItems(ui::FormWindow &form, const ExtractProfile &profile, quint32 order,
                                   const data::TableDef &orders, const data::TableDef &items);
// The order form's record and, when `takingOver`, the owner's animals taken over under a window that
// counts them, in one transaction; `taken` gets their count. False keeps the form open (a failure told);
// a save found stored after a lost connection is told at once.
bool saveTakingOver(ui::FormWindow &form, const ExtractProfile &profile, bool takingOver,
                    const std::function<PedigreeTakeOver()> &takeOver, const std::function<void(int added)> &taken);
// numberOnSave for the number of an order, and of an item of `order`.
bool orderNumberOnSave(ui::FormWindow &form, const ExtractProfile &profile, qint64 &number);
bool itemNumberOnSave(ui::FormWindow &form, const ExtractProfile &profile, quint32 order, qint64 &number);
// The register's values of the animal `id` for an item of the order of `day`, unless it is the one
// `filled` already and not asked `again`; `filled` becomes the animal read. False for an empty `id`,
// the one filled, an animal not in the register or a failure (told).
bool readRegisterItem(data::Session &session, const ExtractProfile &profile, const QString &id, bool again,
                      QString &filled, qint32 day, QWidget *window, PedigreeItem &item);
// The item form's breeder looked up among the owners; the animals' list then opens at him.
ui::FormField &breederLookup(ui::FormField &field, const ExtractProfile &profile, const data::TableDef &owners);
void animalsAtBreeder(data::Session &session, const ExtractProfile &profile, const data::TableDef &animals, const QVariant &breeder);
// The item form's animal looked up in the register by its identifier, picked from `picker`.
ui::FormField &animalLookup(ui::FormField &field, const ExtractProfile &profile, const data::TableDef &animals, const QString &picker);
void emptyAfterCancel(ui::FormWindow &form, ui::FormField &cancelled, int code, std::initializer_list<int> emptied);
// An item form's record and its order's count in one transaction, as saveTakingOver tells it.
bool saveRecounted(ui::FormWindow &form, const ExtractProfile &profile, quint32 order);

} // namespace orderparts

// The order's animals culled at their previous owner after the question
// `question` ("IZLUČI GRLA", default "Ne"); refused to a user who may only look.
// The outcome is told; false when nothing was culled for a failure or a refusal.
bool offerCulling(data::Session &session, const ExtractProfile &profile, quint32 order, const QString &question,
                  QWidget *parent);

// An item's fields from the register's values (all but the order, the number,
// the new owner and the part in the main register).
template<class Item>
void takeRegisterValues(const PedigreeItem &from, Item &to)
{
    to.TETOVIR = from.tattoo;
    to.HB = from.herdBook;
    to.KATEGORIJA = from.category;
    to.ID = from.id;
    to.DATUMR = from.born;
    to.REGBR = from.calfRegister;
    to.RASA = from.breed;
    to.RBSMOTRA = from.showNumber;
    to.GODSMOTRA = from.showYear;
    to.NAZIV_ROO = from.officeName;
    to.NAZIV_OOO = from.organisationName;
    to.IME_HB_O = from.sire;
    to.HB_M = from.damHerdBook;
    to.ID_M = from.damId;
    to.DATUM_OS = from.inseminated;
    to.BIK_OS = from.inseminationBull;
    to.SH_ODG = from.breeder;
    to.NAZIV_O = from.breederName;
    to.ADRESA_O = from.breederAddress;
    to.MESTO_O = from.breederPlace;
    to.DATUM_PROD = from.sold;
    to.PEDIGRE = from.pedigree;
    to.MDEOGME = from.damPart;
}

template<class T>
struct PedigreeOrderWindows
{
    using PEDN = typename T::PEDN;
    using PEDS = typename T::PEDS;
    using GRLA = typename T::GRLA;
    using VLASNICI = typename T::VLASNICI;

    static ui::ListAction requestAction(const QString &name, const QString &text)
    {
        return orderparts::requestAction(name, text, [](data::Session &s) { return s.template record<PEDN>().NS_BG; });
    }

// ---- PedigreNalozi ----

class PedigreNalozi : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        using namespace Qt::StringLiterals;
        using F = typename PEDN::F;
        ui::ListOf<PEDN> d;
        d.title = u"IZRADA PEDIGREA"_s;
        d.form = u"UpdatePEDN"_s;
        d.order(u"&1) BROJ"_s, PEDN::Key::PO_BROJU);
        d.column(u"BROJ"_s, F::BROJ, u"@n06"_s);
        d.column(u"DATUM"_s, F::DATUM, u"@d5"_s);
        d.column(u"NAZIV"_s, F::NAZIV_PED, u"@s50"_s);
        d.column(u"RASA"_s, F::RASA, u"@s25"_s);
        d.column(u"BROJ GRLA"_s, F::BROJGRLA, u"@n13"_s);
        d.column(u"KOD ZA IZVOZ"_s, F::KOD, u"@s19"_s);
        d.column(u"DATUM KODA"_s, F::DATUMKODA, u"@d5b"_s);
        d.column(u"VREDNOST"_s, F::VREDNOST, u"@n15.2b"_s);
        ui::ListColumn &paid = d.column(u"PL."_s, F::PLACENO, u"@s1"_s);
        paid.icon = &orderparts::paidIcon;
        paid.value = orderparts::rowValue(F::PLACENO.index);
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        d.rowColours = orderparts::lockedRows(F::GOTOV.index);
        d.action(orderparts::rowProcedure(u"items"_s, u"&STAVKE PEDIGREA"_s, u"PedigreStavke"_s));
        d.action(requestAction(u"print"_s, u"&ISPIS"_s));
        d.action(orderparts::rowProcedure(u"export"_s, u"IZVOZ"_s, u"IzvozGrlaPoNalogu"_s));
        declaration = d;
    }
    int startup() override { const int level = ListWindow::startup(); if (level == 0) orderparts::markButtons(*this); return level; }
};

// ---- PedigreStavke ----

class PedigreStavke : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        using namespace Qt::StringLiterals;
        using F = typename PEDS::F;
        m_order = session()->template record<PEDN>();
        ui::ListOf<PEDS> d;
        d.title = u"STAVKE PEDIGREA"_s;
        d.form = u"UpdatePEDS"_s;
        d.join(VLASNICI::def(), data::View::Join::LeftOuter, {{F::SH_ODG.index, fieldIndexOf(VLASNICI::def(), T::profile().owners.code)}});
        d.value(u"NALOG"_s, [this] { return m_order.BROJ; });
        d.filter = filterNameOf(PEDS::def(), u"BROJ"_s) + u" = NALOG"_s;
        d.order(u"&1) RB"_s, PEDS::Key::PO_BROJU).locatorField = F::RB.index;
        d.column(u"RB"_s, F::RB, u"@n6"_s);
        d.column(u"ID"_s, F::ID, u"@s20"_s);
        d.column(u"TETOVIR"_s, F::TETOVIR, u"@s15"_s);
        d.column(u"HB"_s, F::HB, u"@s15"_s);
        d.column(u"DATUM"_s, F::DATUMR, u"@d5"_s);
        d.column(u"KATEGORIJA"_s, F::KATEGORIJA, u"@s20"_s);
        d.column(u"SIFRA"_s, F::SH_ODG, u"@s4"_s);
        d.column(u"Odgajivac/Vlasnik"_s, F::NAZIV_O, u"@s30"_s);
        for (ui::ListColumn &c : d.columns) c.editable = false;
        d.headerSorting = T::look().itemsSortByHeading;
        d.total(u"UKSTAVKI"_s, ui::ListTotal::Count);
        d.action(requestAction(u"request"_s, u"&PEDIGRE"_s));
        d.action(orderparts::rowProcedure(u"certificates"_s, u"&MATIČNI LISTOVI"_s, u"IspisMLPED_pdf"_s));
        d.action(orderparts::rowProcedure(u"ownerChange"_s, u"PROMENA &VLASNIKA"_s, u"IspisPromenaVlasnika"_s));
        declaration = d;
    }

    int startup() override
    {
        if (const int level = ListWindow::startup(); level != 0)
            return level;
        orderparts::addItemsHead(*this, m_order.BROJ, m_order.DATUM, m_count, [this] { keepCount(); });
        orderparts::markButtons(*this);
        return 0;
    }

    void shutdown() override
    {
        keepCount();
        ListWindow::shutdown();
    }

private:
    // The order's animal count follows its items (deletes included).
    void keepCount()
    {
        if (const auto items = orderparts::recountItems(*this, m_count, T::profile(), m_order.BROJ, m_order.BROJGRLA)) {
            m_order.BROJGRLA = *items;
            if (session()->template record<PEDN>().BROJ == m_order.BROJ)
                session()->template record<PEDN>().BROJGRLA = *items;
        }
    }

    PEDN m_order;
    QLabel *m_count = nullptr;
};

class UpdatePEDN; class UpdatePEDS;   // the forms, below

static ui::ResponseCode handOver(const ui::ProcedureCall &call)
{
    return orderparts::handOver(call, T::transferTables(), T::profile(), call.session->template record<PEDN>().BROJ, T::look(),
                                [&call](const QString &code, qint32 day) {
                                    call.session->template record<PEDN>().KOD = code;
                                    call.session->template record<PEDN>().DATUMKODA = day;
                                });
}

}; // PedigreeOrderWindows

// Registers the windows, the hand-over and IspisPedigreBG.
template<class T>
void registerPedigreeOrderWindows(ui::ProcedureRegistry &registry)
{
    using namespace Qt::StringLiterals;
    using W = PedigreeOrderWindows<T>;
    using ui::ProcedureKind, ui::SessionUse;
    registry.add(u"PedigreNalozi"_s, ProcedureKind::ListWindow, SessionUse::OwnSession,
                 &ui::ListWindow::run<typename W::PedigreNalozi>);
    registry.add(ui::FormWindow::procedure<typename W::UpdatePEDN>(u"UpdatePEDN"_s));
    registry.add(u"PedigreStavke"_s, ProcedureKind::ListWindow, SessionUse::CallersSession,
                 &ui::ListWindow::run<typename W::PedigreStavke>);
    registry.add(ui::FormWindow::procedure<typename W::UpdatePEDS>(u"UpdatePEDS"_s));
    registry.add(u"IzvozGrlaPoNalogu"_s, ProcedureKind::Process, SessionUse::CallersSession, &W::handOver, ui::DataUse::Writes);
    registry.add(u"IspisPedigreBG"_s, ProcedureKind::Report, SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return ui::ProcedureRegistry::notDefined(call.name); });
}

// ---- UpdatePEDN ----

template<class T>
class PedigreeOrderWindows<T>::UpdatePEDN : public ui::FormOf<PEDN>
{
public:
    using ui::FormOf<PEDN>::FormOf;

protected:
    using F = typename PEDN::F;

    void declare() override
    {
        using namespace Qt::StringLiterals;
        this->setTable(u"Form PEDN"_s);
        this->addTab(u"&1) General"_s);
        this->entry(u"BROJ:"_s, F::BROJ, u"@n06"_s);
        m_owner = orderparts::ownerEntry();
        m_ownerField = &this->addControl(m_owner, u"VLASNIK:"_s);
        this->date(u"DATUM:"_s, F::DATUM, u"@d5"_s);
        this->optionGroup(F::NS_BG, {{u"NS"_s, u"NS"_s}, {u"BG"_s, u"BG"_s}}, u"IZABERI GOO"_s);
        this->entry(u"RASA:"_s, F::RASA, u"@s25"_s).lookup(T::breedLookup());
        this->addControl(new QLabel(u"PEDIGRE DOSTAVITI:"_s));
        this->entry(u"NAZIV:"_s, F::NAZIV_PED, u"@s50"_s);
        this->entry(u"ADRESA:"_s, F::ADRESA_PED, u"@s50"_s);
        this->addControl(new QLabel(u"PEDIGRE FAKTURISATI:"_s));
        this->entry(u"NAZIV:"_s, F::NAZIV_FAK, u"@s50"_s);
        this->entry(u"ADRESA:"_s, F::ADRESA_FAK, u"@s50"_s);
        this->entry(u"PIB:"_s, F::PIB_FAK, u"@s15"_s);
        this->entry(u"VREDNOST:"_s, F::VREDNOST, u"@n15.2"_s);
        this->checkBox(F::PLACENO, u"PLAĆENO"_s);
        this->checkBox(F::GOTOV, u"ZAKLJUČAN"_s);
        this->addControl(new QLabel(u"Opcioni podaci (podaci o novom vlasniku pri unosu grla na zahtevu za pedigre)"_s));
        this->entry(u"NAZIV:"_s, F::NAZIV_V, u"@s30"_s);
        this->entry(u"ADRESA:"_s, F::ADRESA_V, u"@s30"_s);
        this->entry(u"MESTO:"_s, F::MESTO_V, u"@s30"_s);
    }

    void primeRecord() override
    {
        using namespace Qt::StringLiterals;
        PEDN &r = this->record();
        r.DATUM = ui::AppState::instance().today();
        r.NS_BG = u"NS"_s;
        r.NAZIV_PED = r.NAZIV_FAK = orderparts::organisationSetting(u"NAZIVFIRME"_s);
        r.ADRESA_PED = r.ADRESA_FAK = orderparts::organisationAddress();
        r.PIB_FAK = orderparts::organisationSetting(u"PIB"_s);
    }

    // An order with items goes with its items when the program says so.
    int startup() override
    {
        if (this->formRequest() == ui::RequestCode::Delete && T::look().deleteWithItems)
            if (const auto deleted = orderparts::deleteWithItems(*this, T::profile(), this->record().BROJ, PEDN::def(), PEDS::def()))
                return *deleted;
        return ui::FormOf<PEDN>::startup();
    }

    void onRefresh() override { m_ownerField->setVisible(this->formRequest() == ui::RequestCode::Insert); }

    // The next number for 0; a number that is taken stops the save here.
    bool validate() override
    {
        qint64 number = this->record().BROJ;
        const bool ok = orderparts::orderNumberOnSave(*this, T::profile(), number);
        this->record().BROJ = quint32(number);
        this->refresh();
        return ok;
    }

    // A new order and the animals it takes over are written together.
    bool save() override
    {
        using namespace Qt::StringLiterals;
        const bool inserting = this->formRequest() == ui::RequestCode::Insert;
        const auto takeOver = [this] {
            const PEDN &o = this->record();
            return PedigreeTakeOver{o.BROJ, m_owner->text().trimmed(), o.NAZIV_V, o.ADRESA_V, o.MESTO_V,
                                    {o.DATUM, orderparts::organisationSetting(u"NAZIVFIRME"_s)}};
        };
        if (!orderparts::saveTakingOver(
                *this, T::profile(), inserting && !m_owner->text().trimmed().isEmpty(), takeOver, [this](int added) { this->record().BROJGRLA = quint32(added); }))
            return false;
        if (!inserting && this->record().GOTOV != 0 && !this->record().KOD.trimmed().isEmpty())
            offerCulling(*this->session(), T::profile(), this->record().BROJ, u"Želite li izlučiti grla kod prethodnog vlasnika?"_s,
                         this->window());
        return true;
    }

private:
    QLineEdit *m_owner = nullptr;
    ui::FormField *m_ownerField = nullptr;
};

// ---- UpdatePEDS ----

template<class T>
class PedigreeOrderWindows<T>::UpdatePEDS : public ui::FormOf<PEDS>
{
public:
    using ui::FormOf<PEDS>::FormOf;

protected:
    using F = typename PEDS::F;

    void declare() override
    {
        using namespace Qt::StringLiterals;
        this->setTable(u"Form PEDS"_s);
        this->addTab(u"&1) General"_s);
        this->entry(u"RB:"_s, F::RB, u"@n6"_s);
        orderparts::breederLookup(this->entry(u"ODGAJIVAČ"_s, F::SH_ODG, u"@s4"_s), T::profile(), VLASNICI::def())
            .onAccepted([this](ui::FormField &) {
                orderparts::animalsAtBreeder(*this->session(), T::profile(), GRLA::def(), this->record().SH_ODG);
                return true;
            });
        orderparts::animalLookup(this->entry(u"ID:"_s, F::ID, u"@s20"_s), T::profile(), GRLA::def(), T::look().animalPicker)
            .onAccepted([this](ui::FormField &) { fillFromRegister(); return true; });
        this->entry(u"BROJ IZ GME:"_s, F::HB, u"@s15"_s);
        this->entry(u"DEO U GME:"_s, F::DEOGME, u"@s1"_s);
        this->entry(u"KATEGORIJA:"_s, F::KATEGORIJA, u"@s20"_s);
        this->date(u"DATUM:"_s, F::DATUMR, u"@d5"_s);
        this->entry(u"BROJ REG.:"_s, F::REGBR, u"@s20"_s);
        if (T::look().yearAndBullFirst) this->entry(u"GODINA:"_s, F::GODSMOTRA, u"@n04b"_s);
        this->entry(u"RB.SMOTRA:"_s, F::RBSMOTRA, u"@n13b"_s);
        if (!T::look().yearAndBullFirst) this->entry(u"GODINA:"_s, F::GODSMOTRA, u"@n04b"_s);
        if (T::look().yearAndBullFirst) this->entry(u"BIK OS:"_s, F::BIK_OS, u"@s40"_s);
        this->date(u"DATUM OS:"_s, F::DATUM_OS, u"@d5b"_s);
        if (!T::look().yearAndBullFirst) this->entry(u"BIK OS:"_s, F::BIK_OS, u"@s40"_s);
        this->addTab(u"&2) Poreklo"_s);
        this->entry(u"IME I HB OCA:"_s, F::IME_HB_O, u"@s40"_s);
        this->entry(u"HB M:"_s, F::HB_M, u"@s15"_s);
        this->entry(u"DEO U GME:"_s, F::MDEOGME, u"@s1"_s);
        this->entry(u"ID M:"_s, F::ID_M, u"@s20"_s);
        this->entry(u"BROJ PEDIGREA:"_s, F::PEDIGRE, u"@s20"_s);
        this->addTab(u"&3) Adrese"_s);
        this->entry(u"NAZIV O:"_s, F::NAZIV_O, u"@s30"_s);
        this->entry(u"ADRESA O:"_s, F::ADRESA_O, u"@s30"_s);
        this->entry(u"MESTO O:"_s, F::MESTO_O, u"@s30"_s);
        this->entry(u"NAZIV V:"_s, F::NAZIV_V, u"@s30"_s);
        this->entry(u"ADRESA V:"_s, F::ADRESA_V, u"@s30"_s);
        this->entry(u"MESTO V:"_s, F::MESTO_V, u"@s30"_s);
        this->date(u"DATUM PROD:"_s, F::DATUM_PROD, u"@d5"_s);
        this->entry(u"NAZIV ROO:"_s, F::NAZIV_ROO, u"@s30"_s);
        this->entry(u"NAZIV OOO:"_s, F::NAZIV_OOO, u"@s50"_s);
    }

    void primeRecord() override
    {
        const PEDN &order = this->template record<PEDN>();
        PEDS &r = this->record();
        r.BROJ = order.BROJ;
        r.NAZIV_V = order.NAZIV_V;
        r.ADRESA_V = order.ADRESA_V;
        r.MESTO_V = order.MESTO_V;
        r.DATUM_PROD = order.DATUM;
    }

    void afterOpen() override
    {
        ui::FormOf<PEDS>::afterOpen();
        m_filled = this->record().ID.trimmed();
    }

    bool validate() override
    {
        qint64 number = this->record().RB;
        const bool ok = orderparts::itemNumberOnSave(*this, T::profile(), this->record().BROJ, number);
        this->record().RB = quint16(number);
        this->refresh();
        return ok;
    }

    // The item and its order's count together.
    bool save() override { return orderparts::saveRecounted(*this, T::profile(), this->record().BROJ); }
    // A typed ID the register lacks, its pick cancelled: the ID and its breeder are emptied.
    void onLookupCancelled(ui::FormField &f) override { orderparts::emptyAfterCancel(*this, f, F::ID.index, {F::ID.index, F::SH_ODG.index}); }
    // An animal chosen through the ID's button fills the item anew, also the one already in it;
    // the button's list closed without a choice refills the item from the animal on it.
    void onLookupPicked(ui::FormField &f) override { if (f.fieldIndex() == F::ID.index) fillFromRegister(true); }
    void onLookupPickCancelled(ui::FormField &f) override { onLookupPicked(f); }

private:
    // A newly chosen animal (`again`: also the same one) fills the item; one not in the register changes nothing.
    void fillFromRegister(bool again = false)
    {
        PedigreeItem item;
        if (!orderparts::readRegisterItem(*this->session(), T::profile(), this->record().ID, again, m_filled,
                                          this->template record<PEDN>().DATUM, this->window(), item))
            return;
        takeRegisterValues(item, this->record());
        this->refresh();
    }

    QString m_filled;
};

} // namespace common::extracts
