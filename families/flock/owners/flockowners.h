#pragma once
// The owners' windows of the small ruminants' programs, over the program's
// record types of the shared owners' layout and its words:
//
//     struct Tables : common::FlockOwnerTables<VLASNICI, AVLASNICI, MESTA, AMESTA, Asist, Ugovori, Trezor, Sluzbe,
//                                              METODE, pkpo, pkpoIN, OOO, GOOLOG, HIDOVI, IZVSTAV> {
//         static const common::FlockOwnerSetup &setup();
//     };
//     common::registerFlockOwners<Tables>(registry);
//
// `FlockOwnerRegister` is "EVIDENCIJA VLASNIKA" (BrowseVLASNICI, also every
// form's owner picker): the owners of the profile's species (only the active
// ones while "Samo aktivni" is ticked) by name, code or place; grey when
// inactive, red when active without a holding in the central registry while
// the registry was reachable at start; below the list "Aktivnih u GOO", a
// COUNT under the list's filter. The third tab lists the place chosen with
// "IZABERI MESTO", before a choice the place of the owner the list stood on in
// another tab. Its per-owner buttons start their procedures by name; the
// prints and the export get the list's query. "ePRIJAVA" starts the program's
// application procedure, "&UGOVOR" merges the owner's contract into the
// window's letter queue and prints it, the farm button writes the hand-off.
//
// `FlockOwnerForm` is UpdateVLASNICI: the owner's four tabs, the lookups, the
// documents, "ID GOO" (typed after Ctrl+O, or picked with BrowsePKPOup), and
// the culling after a change that makes an active owner inactive, in its own
// transaction after the save: a failure is told and the owner stays saved.

#include "common/owners/centralholdings.h"
#include "common/owners/farmfileaction.h"
#include "common/owners/holdinglistwindow.h"
#include "common/owners/inactivebreeders.h"
#include "common/owners/inactivebreederswindow.h"
#include "common/owners/organisationlink.h"
#include "common/owners/ownerengine.h"
#include "common/owners/ownercontracts.h"
#include "common/owners/ownerexportrun.h"
#include "common/owners/ownerprofile.h"
#include "common/owners/queryaction.h"
#include "common/owners/registrylink.h"

#include "common/letters/letterprint.h"
#include "common/letters/letterqueue.h"
#include "common/letters/ownercontract.h"
#include "common/letters/officialforms.h"
#include "common/letters/ownerexport.h"

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtWidgets/QPushButton>

// windowcontroller.h's inline accessors need QWidget complete.
#include <QtWidgets/QWidget>

#include <functional>

class QCheckBox;
class QLabel;

namespace common {

// What the program says of its owners' windows.
struct FlockOwnerSetup
{
    const OwnerProfile *profile = nullptr;
    // The register's buttons for the highlighted owner, in the order they
    // stand (those in the pop-up menu there by their menu order).
    QList<OwnerButton> buttons;
    // "ePRIJAVA"'s procedure, registered by registerFlockOwners.
    QString application;
    // The farm hand-off: the local file and its copy in the data root.
    QString farmFile;
    QString farmCopy;
    // The copy asks before it replaces a hand-off another program wrote.
    bool farmAsksOverOthers = false;
    // The word the inactive breeders' print stands under ("OVCE").
    QString species;
    // How the contract's markers match.
    MatchRule contractRule;
    // The export's layout (its species flag and key are the owners').
    QString exportHeader;
    // The organisation's holdings in registration (BrowsePKPOIN, IspisPKPOIN) are registered too.
    bool holdingsInRegistration = true;
    // The official forms' words: the subsidy's kind of animals and the land
    // request's ("OVCE", "OVACA"), and the check note's.
    OfficialFormOptions formWords;
    FlockCheckWords checkWords;
    // The holding picker refuses an active owner whose place, or its office,
    // or the office's ID in the registry is missing (else the holding takes 0).
    bool holdingNeedsOffice = false;
};

// The record types the owners' windows read, as both flock programs name
// them: the owners and their second buffer, the places and theirs, the
// assistants, contract types, districts, offices and methods, the central
// registry's holdings and those in registration, the organisations and the
// registration file, the owners' holdings and the extracts' items. A program
// derives its tables from this and adds setup().
template<class OwnersT, class AllOwnersT, class PlacesT, class AllPlacesT, class AssistantsT, class ContractsT,
         class DistrictsT, class OfficesT, class MethodsT, class HoldingsT, class HoldingsInT, class OrganisationsT,
         class RegistrationFileT, class HoldingIdsT, class ExtractItemsT>
struct FlockOwnerTables
{
    using Owners = OwnersT;
    using AllOwners = AllOwnersT;
    using Places = PlacesT;
    using AllPlaces = AllPlacesT;
    using Assistants = AssistantsT;
    using Contracts = ContractsT;
    using Districts = DistrictsT;
    using Offices = OfficesT;
    using Methods = MethodsT;
    using Holdings = HoldingsT;
    using HoldingsIn = HoldingsInT;
    using Organisations = OrganisationsT;
    using RegistrationFile = RegistrationFileT;
    using HoldingIds = HoldingIdsT;
    using ExtractItems = ExtractItemsT;
};

// The words that name a flock program's animals on the register's buttons:
// the button that lists the owner's animals (its action's name and text) and
// the coordination print's text.
struct FlockOwnerButtonWords
{
    const char *animalsName;
    const char *animalsText;
    const char *coordinationText;
};

// The setup both flock programs start from over `profile`: the register's
// buttons in their order (the milking control, the registration, the export,
// the owner's data, the subsidy, the owner's animals, the land request, the
// coordination, the holdings), `afterMilking` standing after the milking
// control when the program has more, and the export's header. The program
// adds the rest.
FlockOwnerSetup flockOwnerSetup(const OwnerProfile &profile, const FlockOwnerButtonWords &words,
                                const QList<OwnerButton> &afterMilking = {});

// The owner profile of the small ruminants' shared layouts: the flag
// OVCEKOZE, the holding in the central registry IDPO_O, no overdue control;
// the animals in the herd while they have no culling date, culled with
// "Prekid kontrole" when their owner stops.
template<class Owners, class Animals>
OwnerProfile flockOwnerProfile(const QString &program)
{
    using V = typename Owners::Field;
    using A = typename Animals::Field;
    OwnerProfile p;
    p.program = program;
    p.owners = &Owners::def();
    p.code = V::SH_VLASNIKA;
    p.name = V::IME;
    p.place = V::SH_MESTA;
    p.inactive = V::NEAKTIVAN;
    p.lastControl = V::POSLEDNJAKONTROLA;
    p.speciesFlag = V::OVCEKOZE;
    p.speciesFlags = {V::OVCEKOZE};
    p.overdueDays = 0;
    p.centralId = V::IDPO_O;
    p.animals = &Animals::def();
    p.animalId = A::ACS;
    p.animalOwner = A::SH_VLASNIKA;
    p.cullingMethod = A::UZROK;
    p.cullingDate = A::DATUMIZL;
    p.cullingReason = QStringLiteral("Prekid kontrole");
    return p;
}

// The register's window parts that know no record type.
class FlockOwnerRegisterBase : public ui::ListWindow
{
    Q_OBJECT
public:
    explicit FlockOwnerRegisterBase(const ui::ProcedureCall &call, const FlockOwnerSetup &setup);

    QCheckBox *activeBox() const { return m_activeBox; }
    QLabel *linkedCount() const { return m_linked; }
    // The place the third tab lists.
    QString place() const;
    // "ePRIJAVA" for the highlighted owner.
    void applyToRegistry();

    static constexpr int placeTab = 2;

protected:
    // The list's values, tab prints, "IZABERI MESTO", the buttons, "ePRIJAVA",
    // "&UGOVOR" and the farm file; the program's rows are declared before.
    void declareActions(ui::ListDeclaration &d, const data::TableDef &places, int placeCode);
    int startup() override;

    virtual void printContract() = 0;
    virtual void writeFarmFile() = 0;

    const FlockOwnerSetup &setup() const { return m_setup; }
    bool activeOnly() const { return m_active; }
    // The owner's place field in the list's first table.
    int m_placeField = -1;

private:
    const FlockOwnerSetup &m_setup;
    bool m_active = true;
    QString m_chosenPlace;
    QString m_shownPlace;
    QCheckBox *m_activeBox = nullptr;
    QLabel *m_linked = nullptr;
};

// The place IspisVlasnikaMesto prints: the one the calling register's third
// tab lists; `fallback` (the places' buffer) when it is called from elsewhere.
QString listedPlace(const ui::ProcedureCall &call, const QString &fallback);

// The register's row colours: the profile's colour of an inactive owner, or
// of an active one without a holding while the registry was reachable.
ui::RowColours flockOwnerColours(const OwnerProfile &profile, bool inactive, qint32 centralId);

// "ePRIJAVA"'s answer shown over `parent`: a refusal (a beep first for an
// unregistered office), "Prijava je registrovana." when sent, else nothing.
void tellApplication(const data::Result &result, bool sent, QWidget *parent);

// The holding picker's refusal of an owner without a registered office.
QString missingOfficeText();

// The form's parts that know no record type: the ID's Ctrl+O and the culling question.
class FlockOwnerFormBase : public ui::FormWindow
{
    Q_OBJECT
public:
    FlockOwnerFormBase(const ui::ProcedureCall &call, const OwnerProfile &profile, int centralIdField);

    // Ctrl+O: asks whether the holding's ID may be typed, and opens its entry on "Da".
    void allowCentralId();

protected:
    void afterOpen() override;
    // A document path chosen by a file dialog that starts in the document
    // kind's folder under the working folder.
    void documentButton(int field, const QString &folder);
    // After a save: asks and culls when the change made an active owner inactive.
    void cullWhenDeactivated(bool inactiveAtOpen, bool inactiveNow, const QString &owner);

private:
    const OwnerProfile &m_profile;
    int m_centralIdField;
};

// The owner's contract in the session's buffer, merged as RTF by the program's rule.
template<class T>
QByteArray flockOwnerContract(data::Session &session)
{
    return ownerContract<typename T::Owners, typename T::Places, typename T::Offices, typename T::Contracts>(
        session, T::setup().contractRule);
}

template<class T>
class FlockOwnerRegister : public FlockOwnerRegisterBase
{
public:
    explicit FlockOwnerRegister(const ui::ProcedureCall &call) : FlockOwnerRegisterBase(call, T::setup()) {}

protected:
    using Owners = typename T::Owners;
    using Places = typename T::Places;

    void declare(ui::ListDeclaration &declaration) override
    {
        using namespace Qt::StringLiterals;
        using V = typename Owners::Field;
        using M = typename Places::Field;
        using J = data::View::Join;
        using Assistants = typename T::Assistants;
        using Contracts = typename T::Contracts;
        using Districts = typename T::Districts;
        using Offices = typename T::Offices;
        const OwnerProfile &profile = *setup().profile;
        ui::ListDeclaration d;
        d.template table<Owners>();
        d.title = u"EVIDENCIJA VLASNIKA"_s;
        d.form = u"UpdateVLASNICI"_s;
        d.join(Assistants::def(), J::LeftOuter, {{V::SHASIST, Assistants::Field::SHASIST}});
        d.join(Contracts::def(), J::LeftOuter, {{V::SH_UGOVORA, Contracts::Field::SH_UGOVORA}});
        const int places = d.join(Places::def(), J::LeftOuter, {{V::SH_MESTA, M::SH_MESTA}});
        d.join(Districts::def(), J::LeftOuter, {{M::SHTREZORA, Districts::Field::SHTREZORA}}, places);
        d.join(Offices::def(), J::LeftOuter, {{M::SH_SLUZBE, Offices::Field::SH_SLUZBE}}, places);
        d.column(u"Šifra"_s, V::SH_VLASNIKA, u"@s4"_s);
        d.column(u"ID"_s, V::IDPO_O, u"@n08b"_s);
        d.column(u"Prezime i ime"_s, V::IME, u"@s25"_s);
        d.column(u"Mesto"_s, M::NAZIV, u"@s25"_s, places);
        d.column(u"Adresa"_s, V::ADRESA, u"@s25"_s);
        d.column(u"Telefon"_s, V::TELEFON1, u"@s10"_s);
        d.column(u"JMBG"_s, V::JMBG, u"@s13"_s);
        d.column(u"Broj"_s, V::BROJUGOVORA, u"@s8"_s).group = u"U G O V O R"_s;
        d.column(u"Datum"_s, V::DATUMUGOVORA, u"@d5b"_s).group = u"U G O V O R"_s;
        d.column(u"BPG"_s, V::BPG, u"@s12"_s);
        d.column(u"PIB"_s, V::PIB, u"@s9"_s);
        d.column(u"RACUN"_s, V::RACUN, u"@s20"_s);
        d.column(u"Banka"_s, V::BANKA, u"@s25"_s);
        for (ui::ListColumn &c : d.columns)
            c.editable = false;

        d.order(u"&1) Ime"_s, Owners::Key::PO_IMENU);
        d.order(u"&2) Šifra"_s, Owners::Key::PO_SHVLASNIKA);
        d.order(u"&3) Mesto"_s, Owners::Key::PO_SHMESTA).filter = u"VLA:SH_MESTA = MESTO"_s;
        d.filter = ownerListFilter(profile, false) + u" AND (AKTIVNI = 0 OR VLA:NEAKTIVAN = 0)"_s;
        d.total(u"UKVLAGOO"_s, ui::ListTotal::Count).where = u"VLA:IDPO_O <> 0 AND VLA:NEAKTIVAN = 0"_s;
        d.rowColours = [&profile](const ui::RecordListView &list, const data::ViewRow &row) {
            return flockOwnerColours(profile, list.view().value(row, 0, V::NEAKTIVAN).toInt() != 0,
                                     list.view().value(row, 0, V::IDPO_O).toInt());
        };
        d.query(u"BrowseVLASNICI"_s,
                {{u"Šifra vlasnika"_s, u"UPPER(VLA:Sh_Vlasnika)"_s, u"@s4"_s},
                 {u"Prezime i ime"_s, u"UPPER(VLA:Ime)"_s, u"@s25"_s},
                 {u"Naziv mesta"_s, u"UPPER(MES:NAZIV)"_s, u"@s25"_s},
                 {u"Banka"_s, u"UPPER(VLA:Banka)"_s, u"@s25"_s},
                 {u"Sifra asistenta"_s, u"UPPER(ASI:ShAsist)"_s, u"@n03"_s},
                 {u"Ime asistenta"_s, u"UPPER(ASI:NAZIV)"_s, u"@s30"_s},
                 {u"Sifra trezora"_s, u"UPPER(TRE:ShTrezora)"_s, u"@n03"_s},
                 {u"Naziv trezora"_s, u"UPPER(TRE:NAZIV)"_s, u"@s30"_s},
                 {u"Neaktivan"_s, u"UPPER(VLA:Neaktivan)"_s, u"@n3"_s},
                 {u"ID GOO"_s, u"UPPER(VLA:IDPO_O)"_s, u"@n05"_s},
                 {u"SIFRA ROO"_s, u"UPPER(MES:Sh_Sluzbe)"_s, u"@n02"_s}});
        d.queryButton = u"UPIT"_s;
        m_placeField = V::SH_MESTA;
        declareActions(d, Places::def(), M::SH_MESTA);
        declaration = std::move(d);
    }

    // "&UGOVOR": the highlighted owner's contract, merged into the window's
    // letter queue, printed by IspisUgovora, then the queue emptied. A
    // contract type without a template prints an empty contract.
    void printContract() override
    {
        LetterQueue &queue = LetterQueue::of(call().session);
        queue.add(flockOwnerContract<T>(*session()));
        callProcedure(QStringLiteral("IspisUgovora"));
        queue.clear();
    }

    // The farm program learns its organisation and owner from this file.
    void writeFarmFile() override
    {
        const Owners &owner = session()->template record<Owners>();
        common::writeFarmFile(*this, setup().farmFile, setup().farmCopy,
                              {.organisation = ui::AppState::instance().organisationNumber(),
                               .owner = owner.SH_VLASNIKA.trimmed(),
                               .name = owner.IME.trimmed(),
                               .program = setup().profile->program},
                              setup().farmAsksOverOthers);
    }
};


template<class T>
class FlockOwnerForm : public FlockOwnerFormBase
{
    using Owners = typename T::Owners;
    using V = typename Owners::Field;

public:
    explicit FlockOwnerForm(const ui::ProcedureCall &call)
        : FlockOwnerFormBase(call, *T::setup().profile, V::IDPO_O)
    {
    }

protected:
    void declare() override
    {
        using namespace Qt::StringLiterals;
        using Places = typename T::Places;
        using Assistants = typename T::Assistants;
        using Methods = typename T::Methods;
        using Contracts = typename T::Contracts;
        using ui::codeLookup;
        this->template setTable<Owners>(u"Form VLASNICI"_s);
        addTab(u"&1) General"_s);
        entry(u"Šifra"_s, V::SH_VLASNIKA, u"@s4"_s).required();
        entry(u"KVIRN:"_s, V::SHKVIRN, u"@n6"_s);
        entry(u"ID GOO"_s, V::IDPO_O, u"@n08"_s).readOnly();
        {
            auto *holding = new QPushButton(u"..."_s);
            holding->setObjectName(u"pickHolding"_s);
            holding->setToolTip(u"BrowsePKPOup"_s);
            addControl(holding);
            connect(holding, &QPushButton::clicked, this, [this] { pickHolding(); });
        }
        checkBox(u"NEAKTIVAN"_s, V::NEAKTIVAN);
        entry(u"Prezime i ime"_s, V::IME, u"@s25"_s);
        entry(u"Ime oca"_s, V::IMEOCA, u"@s20"_s);
        entry(u"JMBG"_s, V::JMBG, u"@s13"_s);
        entry(u"Dokument JMBG"_s, V::JMBGFILE, u"@s64"_s);
        documentButton(V::JMBGFILE, u"lk"_s);
        entry(u"Broj LK"_s, V::LK, u"@s10"_s);
        entry(u"MUP:"_s, V::SUP, u"@s25"_s);
        entry(u"Šifra mesta"_s, V::SH_MESTA, u"@s5"_s)
            .lookup(codeLookup<Places>(Places::Field::SH_MESTA, Places::Key::PO_SIFRI, u"BrowseMesta"_s))
            .show(ui::fieldOf<Places>(Places::Field::NAZIV), u"@s25"_s);
        entry(u"Adresa"_s, V::ADRESA, u"@s25"_s);
        entry(u"BPG"_s, V::BPG, u"@P############P"_s);
        entry(u"Dokument BPG"_s, V::BPGFILE, u"@s64"_s);
        documentButton(V::BPGFILE, u"bpg"_s);
        entry(u"PIB"_s, V::PIB, u"@s13"_s);
        entry(u"Matični broj"_s, V::MATBROJ, u"@s10"_s);
        entry(u"e Mail"_s, V::EMAIL, u"@s50"_s);
        entry(u"Direkor"_s, V::DIREKTOR, u"@s30"_s);
        entry(u"Banka"_s, V::BANKA, u"@s25"_s);
        entry(u"RAČUN"_s, V::RACUN, u"@s20"_s);
        entry(u"Telefoni"_s, V::TELEFON1, u"@s10"_s);
        entry(u"Telefon 2"_s, V::TELEFON2, u"@s10"_s);
        date(u"Poslednja kontrola:"_s, V::POSLEDNJAKONTROLA, u"@d5b"_s);
        entry(u"Asistent"_s, V::SHASIST, u"@n03"_s)
            .lookup(codeLookup<Assistants>(Assistants::Field::SHASIST, Assistants::Key::Po_ShAsist, u"BrowseAsist"_s))
            .show(ui::fieldOf<Assistants>(Assistants::Field::NAZIV), u"@s30"_s);
        // A method of 0 is taken without a lookup.
        entry(u"Metod"_s, V::SHMETODE, u"@n02"_s)
            .lookup(ui::fieldOf<Methods>(Methods::Field::SHMETODE), Methods::Key::PO_METODU, u"BrowseMetode"_s)
            .show(ui::fieldOf<Methods>(Methods::Field::OPISMETODE), u"@s30"_s);
        entry(u"Način držanja"_s, V::NACINDRZANJA, u"@s60"_s);

        addTab(u"2) HID"_s);
        const int holdings[3][3] = {{V::HID1, V::ADRESA_HID1, V::MESTO_HID1},
                                    {V::HID2, V::ADRESA_HID2, V::MESTO_HID2},
                                    {V::HID3, V::ADRESA_HID3, V::MESTO_HID3}};
        for (int i = 0; i < 3; ++i) {
            entry(u"HID %1:"_s.arg(i + 1), holdings[i][0], u"@s20"_s);
            entry(u"ADRESA HID %1:"_s.arg(i + 1), holdings[i][1], u"@s50"_s);
            entry(u"MESTO HID %1:"_s.arg(i + 1), holdings[i][2], u"@s50"_s);
        }

        addTab(u"3) RASE"_s);
        const int breeds[] = {V::RASA1, V::RASA2, V::RASA3};
        for (int i = 0; i < 3; ++i)
            entry(u"RASA %1:"_s.arg(i + 1), breeds[i], u"@s25"_s);

        addTab(u"4) UGOVOR"_s);
        entry(u"Vrsta ugovora:"_s, V::SH_UGOVORA, u"@s5"_s)
            .lookup(codeLookup<Contracts>(Contracts::Field::SH_UGOVORA, Contracts::Key::Po_ShUgovora, u"BrowseUgovori"_s))
            .show(ui::fieldOf<Contracts>(Contracts::Field::NAZIVUGOVORA), u"@s30"_s);
        entry(u"Broj ugovora:"_s, V::BROJUGOVORA, u"@s8"_s);
        date(u"Datum ugovora"_s, V::DATUMUGOVORA, u"@d5b"_s);
        date(u"Datum raskida ugovora:"_s, V::DATUMRASKIDA, u"@d5b"_s);
        entry(u"Razlog raskida ugovora:"_s, V::RAZLOGRASKIDA, u"@s50"_s);
    }

    // A new owner keeps the small ruminants.
    void primeRecord() override
    {
        this->template record<Owners>().OVCEKOZE = 1;
    }

    int startup() override
    {
        m_inactiveAtOpen = this->template record<Owners>().NEAKTIVAN != 0;
        return FlockOwnerFormBase::startup();
    }

    bool save() override
    {
        if (!FlockOwnerFormBase::save())
            return false;
        const Owners &v = this->template record<Owners>();
        cullWhenDeactivated(m_inactiveAtOpen, v.NEAKTIVAN != 0, v.SH_VLASNIKA);
        return true;
    }

private:
    // The holding picker leaves its choice in the session's holdings buffer;
    // an active owner is linked to it (his office and identifiers written into
    // the registry's row) and the form takes its ID. Anything else keeps the ID
    // shown.
    void pickHolding()
    {
        using Places = typename T::Places;
        using Offices = typename T::Offices;
        if (isViewMode())
            return;
        takeScreen();
        if (callProcedure(QStringLiteral("BrowsePKPOup"), ui::RequestCode::Select) != ui::ResponseCode::Completed)
            return;
        data::Session &s = *session();
        const Owners &v = this->template record<Owners>();
        HoldingOwner owner{.active = v.NEAKTIVAN == 0, .bpg = v.BPG, .hid = v.HID, .jmbg = v.JMBG};
        s.record<Places>().SH_MESTA = v.SH_MESTA;
        if (s.access<Places>().open() && s.access<Places>().fetch(Places::Key::PO_SIFRI)) {
            s.record<Offices>().SH_SLUZBE = s.record<Places>().SH_SLUZBE;
            if (s.access<Offices>().open() && s.access<Offices>().fetch(Offices::Key::PO_SHSLUZBE))
                owner.regionalOrganisation = s.record<Offices>().IDROO_O;
        }
        if (owner.active && owner.regionalOrganisation == 0 && T::setup().holdingNeedsOffice) {
            ui::MessageBox::show(missingOfficeText(), QString(), ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1,
                                 false, window());
            return;
        }
        const qint32 id = linkHolding<typename T::Holdings>(s, owner, window());
        if (id != 0)
            this->template record<Owners>().IDPO_O = id;
        refresh();
    }

    bool m_inactiveAtOpen = false;
};

// The owner pickers "IZABERI VLASNIKA" (IzborVlasnika1 over the owners,
// IzborVlasnika2 over their second buffer): code and name, by name and by
// code, each tab with `locator`; the caller adds the filter.
template<class Owners>
ui::ListDeclaration flockOwnerPicker(ui::LocatorKind locator = ui::LocatorKind::Incremental)
{
    using namespace Qt::StringLiterals;
    using F = typename Owners::Field;
    ui::ListDeclaration d;
    d.template table<Owners>();
    d.title = u"IZABERI VLASNIKA"_s;
    d.column(u"Sifra"_s, F::SH_VLASNIKA, u"@s4"_s).editable = false;
    d.column(u"Prezime i ime"_s, F::IME, u"@s25"_s).editable = false;
    d.order(u"&1) Ime"_s, Owners::Key::PO_IMENU, locator);
    d.order(u"&2) Sifra"_s, Owners::Key::PO_SHVLASNIKA, locator);
    return d;
}

// The breeders' picker "EVIDENCIJA ODGAJIVAČA" (SelectOdgajivac): every owner
// of the second buffer with place, address and contract type, grey when
// inactive, by name and by code.
template<class T>
ui::ListDeclaration flockBreederPicker()
{
    using namespace Qt::StringLiterals;
    using AllOwners = typename T::AllOwners;
    using AllPlaces = typename T::AllPlaces;
    using A = typename AllOwners::Field;
    ui::ListDeclaration d;
    d.template table<AllOwners>();
    d.title = u"EVIDENCIJA ODGAJIVAČA"_s;
    const int place = d.join(AllPlaces::def(), data::View::Join::LeftOuter, {{A::SH_MESTA, AllPlaces::Field::SH_MESTA}});
    d.column(u"Sifra"_s, A::SH_VLASNIKA, u"@s4"_s);
    d.column(u"Ime"_s, A::IME, u"@s25"_s);
    d.column(u"Mesto"_s, AllPlaces::Field::NAZIV, u"@s25"_s, place);
    d.column(u"Adresa"_s, A::ADRESA, u"@s25"_s);
    d.column(u"Ugovor"_s, A::SH_UGOVORA, u"@s5"_s);
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    d.order(u"&1) Ime"_s, AllOwners::Key::PO_IMENU);
    d.order(u"&2) Šifra"_s, AllOwners::Key::PO_SHVLASNIKA);
    d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
        ui::RowColours c;
        if (list.view().value(row, 0, A::NEAKTIVAN).toInt() != 0)
            c.text = c.selectedBackground = QColor::fromRgb(T::setup().profile->inactiveColour);
        return c;
    };
    return d;
}

// ExportVlasnici's rows: the active owners of the species the query lets
// through, by code, into `path` (replacing the older file only when finished).
template<class T>
data::Result exportFlockOwners(data::Session &session, const QString &path, const QString &query,
                               const std::function<bool(int percent)> &keepGoing = {}, bool *cancelled = nullptr)
{
    using Owners = typename T::Owners;
    const OwnerExportLayout layout{.speciesFlag = T::setup().profile->speciesFlag,
                                   .orderKey = Owners::Key::PO_SHVLASNIKA,
                                   .header = T::setup().exportHeader,
                                   .labCode = false,
                                   .commaQuoting = false,
                                   .lineLimit = 1024,
                                   .emptyZeroDate = true};
    return replaceWithOwnerExport<Owners, typename T::Places, typename T::Offices>(session, path, query, layout,
                                                                                   keepGoing, cancelled);
}

// ExportVlasnici: "Vlasnici_<organisation>.txt" in the data root, in its progress window.
ui::ResponseCode runOwnerExport(const ui::ProcedureCall &call, const OwnerExporting &exporting);
QString flockOwnerExportFileName(const QString &organisation);
// The working year (the setting GODINA; 0 when it is none).
int flockWorkingYear();
// The export's header line: the 13 fields' names.
QString flockOwnerExportHeader();

// Registers the owners' windows: BrowseVLASNICI, UpdateVLASNICI,
// SelectOdgajivac, BrowsePKPO and BrowsePKPOup, BrowseNeaktivnihO with
// IspisNeaktivnihO, ExportVlasnici, IspisUgovora, the application procedure,
// PoveziSaGOO, and (when the setup asks) BrowsePKPOIN with IspisPKPOIN.
template<class T>
void registerFlockOwners(ui::ProcedureRegistry &r)
{
    using namespace Qt::StringLiterals;
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    using Owners = typename T::Owners;
    using Places = typename T::Places;
    const FlockOwnerSetup &setup = T::setup();
    r.add(u"BrowseVLASNICI"_s, K::ListWindow, S::OwnSession, &ui::ListWindow::run<FlockOwnerRegister<T>>);
    r.add(ui::FormWindow::procedure<FlockOwnerForm<T>>(u"UpdateVLASNICI"_s));
    r.add(u"SelectOdgajivac"_s, K::ListWindow, S::CallersSession,
          [](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, flockBreederPicker<T>()); });
    // The organisation's holdings in the central registry: the form's picker and the menu's list.
    const auto holdings = [](const ui::ProcedureCall &call) {
        return (new HoldingListWindow(call, holdingListDeclaration<typename T::Holdings>(registryLink().organisation)))
            ->execute();
    };
    r.add(u"BrowsePKPOup"_s, K::ListWindow, S::CallersSession, holdings);
    r.add(u"BrowsePKPO"_s, K::ListWindow, S::OwnSession, holdings);
    // The breeders whose contract ended within the period, and their print.
    r.add(u"BrowseNeaktivnihO"_s, K::ListWindow, S::OwnSession, [](const ui::ProcedureCall &call) {
        return (new InactiveBreedersWindow(
                    call, inactiveBreedersDeclaration<Owners, Places>(Owners::Key::PO_IMENU, u"OdDoDatuma"_s)))
            ->execute();
    });
    r.add(u"IspisNeaktivnihO"_s, K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        const auto print = inactiveBreedersPrint<Owners, Places>(*call.session, Owners::Key::PO_IMENU,
                                                                 T::setup().species, call.handed.query);
        return reportui::runReport(print->controller(), print->request(), call.caller);
    });
    r.add(u"ExportVlasnici"_s, K::Process, S::CallersSession, [](const ui::ProcedureCall &call) {
        return runOwnerExport(call, [&call](const QString &path, const QString &query,
                                            const std::function<bool(int)> &keepGoing, bool *cancelled) {
            return exportFlockOwners<T>(*call.session, path, query, keepGoing, cancelled);
        });
    });
    r.add(u"IspisUgovora"_s, K::Report, S::CallersSession, &printQueuedLetters);
    // The highlighted owner's application; an owner linked already sends nothing.
    r.add(setup.application, K::Process, S::CallersSession, [](const ui::ProcedureCall &call) {
        if (!registryLink().usable())
            return ui::ResponseCode::Completed;
        bool sent = false;
        const data::Result result =
            applyToRegistry<Owners, Places, typename T::Offices, typename T::HoldingsIn>(
                *call.session, registryLink().organisation, ui::AppState::instance().today(), &sent);
        tellApplication(result, sent, call.caller);
        return ui::ResponseCode::Completed;
    });
    r.add(u"PoveziSaGOO"_s, K::ListWindow, S::OwnSession, [](const ui::ProcedureCall &call) {
        return ui::ListWindow::run(call,
                                   organisationLinkDeclaration<typename T::Organisations, typename T::RegistrationFile>());
    });
    if (setup.holdingsInRegistration) {
        r.add(u"BrowsePKPOIN"_s, K::ListWindow, S::OwnSession, [](const ui::ProcedureCall &call) {
            return (new HoldingListWindow(
                        call, holdingsInRegistrationDeclaration<typename T::HoldingsIn>(registryLink().organisation),
                        HoldingListWindow::allRows()))
                ->execute();
        });
        r.add(u"IspisPKPOIN"_s, K::Report, S::CallersSession,
              [](const ui::ProcedureCall &) { return ui::ProcedureRegistry::notDefined(u"IspisPKPOIN"_s); });
    }
}

} // namespace common
