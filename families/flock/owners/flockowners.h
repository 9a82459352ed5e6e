#pragma once
// The owners' windows of the small ruminants' programs, over the program's
// record types of the shared owners' layout and its words:
//
//     struct Tables : flock::FlockOwnerTables<VLASNICI, AVLASNICI, MESTA, AMESTA, Asist, Ugovori, Trezor, Sluzbe,
//                                              METODE, pkpo, pkpoIN, OOO, GOOLOG, HIDOVI, IZVSTAV> {
//         static const flock::FlockOwnerSetup &setup();
//     };
//     flock::registerFlockOwners<Tables>(registry);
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

#include "families/flock/owners/centralholdings.h"
#include "common/owners/farmfileaction.h"
#include "families/flock/owners/flockinactivebreeders.h"
#include "families/flock/owners/flockownerexport.h"
#include "families/flock/owners/holdinglistwindow.h"
#include "common/owners/inactivebreeders.h"
#include "common/owners/inactivebreederswindow.h"
#include "common/owners/linkedownerprofile.h"
#include "common/owners/linkedownerregister.h"
#include "families/flock/owners/organisationlink.h"
#include "common/owners/ownerengine.h"
#include "common/owners/ownercontracts.h"
#include "common/owners/ownerexportrun.h"
#include "common/owners/ownerprofile.h"
#include "common/owners/queryaction.h"
#include "families/flock/owners/registrylink.h"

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

#include <QtCore/QString>

// windowcontroller.h's inline accessors need QWidget complete.
#include <QtWidgets/QWidget>

#include <functional>

class QCheckBox;
class QLabel;

namespace flock {

// What the program says of its owners' windows.
struct FlockOwnerSetup
{
    const common::OwnerProfile *profile = nullptr;
    // The register's buttons for the highlighted owner, in the order they
    // stand (those in the pop-up menu there by their menu order).
    QList<common::OwnerButton> buttons;
    // "ePRIJAVA"'s procedure, registered by registerFlockOwners.
    QString application;
    // The farm hand-off: the local file and its copy in the data root.
    QString farmFile;
    QString farmCopy;
    // The copy asks before it replaces a hand-off another program wrote.
    bool farmAsksOverOthers = false;
    // The word the inactive breeders' print stands under ("OVCE").
    QString species;
    // The owners' list prints the holding's number beside the personal number, before the place.
    bool holdingNumberSecond = false;
    bool dataSheetMailLast = false;   // the owner's data sheet gives the e-mail last, under the breeding method
    bool dataSheetRuled = false;      // and closes with a ruled line across the page
    common::MatchRule contractRule;   // how the contract's markers match
    // The export's layout (its species flag and key are the owners').
    QString exportHeader;
    // The organisation's holdings in registration (BrowsePKPOIN, IspisPKPOIN) are registered too.
    bool holdingsInRegistration = true;
    // The official forms' words: the subsidy's kind of animals and the land
    // request's ("OVCE", "OVACA"), and the check note's.
    common::OfficialFormOptions formWords;
    common::FlockCheckWords checkWords;
    // The holding picker refuses an active owner whose place, or its office,
    // or the office's ID in the registry is missing (else the holding takes 0).
    bool holdingNeedsOffice = false;
    // The inactive breeders' print numbers its owners by their code (else in turn).
    bool inactiveNumberedByCode = false;
    // The inactive breeders' locator on the name: a typed name narrows the list
    // to the names holding it, or (Incremental) moves to the first at or after it.
    ui::LocatorKind inactiveLocator = ui::LocatorKind::Contains;
    // The holding's ID in the register and the form: eight digits with
    // leading zeros, or (false) the number as it is.
    bool centralIdZeroPadded = true;
    bool contractPromptsColon = true;   // the form's "Vrsta ugovora:", "Broj ugovora:" (else no colon)
    // The first tab's print and "&UGOVOR" wait for a row and stand in the
    // pop-up menu like the other owner buttons (else the first tab's print
    // runs over an empty list too and "&UGOVOR" is a button only).
    bool everyOwnerButtonInMenu = false;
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
FlockOwnerSetup flockOwnerSetup(const common::OwnerProfile &profile, const FlockOwnerButtonWords &words,
                                const QList<common::OwnerButton> &afterMilking = {});

// The owner profile of the small ruminants' shared layouts: the owners as
// common/owners/linkedownerprofile.h takes them (the flag OVCEKOZE, the
// holding in the central registry IDPO_O, no overdue control); the animals
// in the herd while they have no culling date, culled with "Prekid kontrole"
// when their owner stops.
void flockOwnerAnimals(common::OwnerProfile &profile, const data::TableDef &animals);

template<class Owners, class Animals>
common::OwnerProfile flockOwnerProfile(const QString &program)
{
    common::OwnerProfile p = common::linkedOwnerProfile<Owners>(program);
    flockOwnerAnimals(p, Animals::def());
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

// "ePRIJAVA"'s answer shown over `parent`: a refusal (a beep first for an
// unregistered office), "Prijava je registrovana." when sent, else nothing.
void tellApplication(const data::Result &result, bool sent, QWidget *parent);

// The holding picker's refusal of an owner without a registered office.
QString missingOfficeText();
// The holding picker's answer when the owner's place or its office could not be read.
QString officeNotReadText(const data::Result &failure);

// The tables the owner form reads: the owners, their places, the
// assistants, the methods and the contract types.
struct FlockOwnerFormTables
{
    const data::TableDef *owners;
    const data::TableDef *places;
    const data::TableDef *assistants;
    const data::TableDef *methods;
    const data::TableDef *contracts;
    bool centralIdZeroPadded = true, contractPromptsColon = true;   // as the setup's
};

// UpdateVLASNICI over the owners' layout, read by its field names: the
// owner's four tabs, the lookups, the documents, the ID's Ctrl+O and the
// culling question after a save; the holding picker is the program's.
class FlockOwnerFormBase : public ui::FormWindow
{
    Q_OBJECT
public:
    FlockOwnerFormBase(const ui::ProcedureCall &call, const common::OwnerProfile &profile,
                       const FlockOwnerFormTables &tables);

    // Ctrl+O: asks whether the holding's ID may be typed, and opens its entry on "Da".
    void allowCentralId();

protected:
    void declare() override;
    // A new owner keeps the small ruminants.
    void primeRecord() override;
    int startup() override;
    bool validate() override;
    bool save() override;
    void afterOpen() override;
    // The holding picker's choice linked to the owner and taken into his ID.
    virtual void pickHolding() = 0;
    // A document path chosen by a file dialog that starts in the document
    // kind's folder under the working folder, by a button beside `document`.
    void documentButton(ui::FormField &document, const QString &folder);
    // After a save: asks and culls when the change made an active owner inactive.
    void cullWhenDeactivated(bool inactiveAtOpen, bool inactiveNow, const QString &owner);

private:
    const common::OwnerProfile &m_profile;
    FlockOwnerFormTables m_tables;
    int m_centralIdField;
    bool m_inactiveAtOpen = false;
};

// The owner's contract merged by the program's rule; null, told over `parent`, when unread.
template<class T>
QByteArray flockOwnerContract(data::Session &session, QWidget *parent = nullptr)
{
    return ownerContract<typename T::Owners, typename T::Places, typename T::Offices, typename T::Contracts>(
        session, T::setup().contractRule, parent);
}

} // namespace flock

#include "flockownerwindows_p.h"

namespace flock {

// The owner pickers "IZABERI VLASNIKA" (IzborVlasnika1 over the owners,
// IzborVlasnika2 over their second buffer): code and name, by name and by
// code, each tab with `locator`; the caller adds the filter.
ui::ListDeclaration flockOwnerPickerOf(const data::TableDef &owners, ui::LocatorKind locator);

template<class Owners>
ui::ListDeclaration flockOwnerPicker(ui::LocatorKind locator = ui::LocatorKind::Incremental)
{
    return flockOwnerPickerOf(Owners::def(), locator);
}

// The breeders' picker "EVIDENCIJA ODGAJIVAČA" (SelectOdgajivac): every owner
// of the second buffer with place, address and contract type, grey when
// inactive (in the colour of the profile of `setup`), by name and by code.
ui::ListDeclaration flockBreederPickerOf(const data::TableDef &allOwners, const data::TableDef &allPlaces,
                                         const FlockOwnerSetup &(*setup)());

template<class T>
ui::ListDeclaration flockBreederPicker()
{
    return flockBreederPickerOf(T::AllOwners::def(), T::AllPlaces::def(), &T::setup);
}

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
    const auto holdings = [](flock::HoldingListUse use) {
        return [use](const ui::ProcedureCall &call) {
            return (new flock::HoldingListWindow(
                        call, flock::holdingListDeclaration<typename T::Holdings>(flock::registryLink().organisation, use)))
                ->execute();
        };
    };
    r.add(u"BrowsePKPOup"_s, K::ListWindow, S::CallersSession, holdings(flock::HoldingListUse::OwnerPicker));
    r.add(u"BrowsePKPO"_s, K::ListWindow, S::OwnSession, holdings(flock::HoldingListUse::Registry));
    // The breeders whose contract ended within the period, and their print.
    r.add(u"BrowseNeaktivnihO"_s, K::ListWindow, S::OwnSession, [](const ui::ProcedureCall &call) {
        return (new common::InactiveBreedersWindow(
                    call, common::inactiveBreedersDeclaration<Owners, Places>(Owners::Key::PO_IMENU, u"OdDoDatuma"_s,
                                                                                T::setup().inactiveLocator)))
            ->execute();
    });
    r.add(u"IspisNeaktivnihO"_s, K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        const auto print = flockInactiveBreedersPrint<T>(*call.session, call.handed.query);
        return reportui::runReport(print->controller(), print->request(), call.caller);
    });
    r.add(u"ExportVlasnici"_s, K::Process, S::CallersSession, [](const ui::ProcedureCall &call) {
        return runOwnerExport(call, [&call](const QString &path, const QString &query,
                                            const std::function<bool(int)> &keepGoing, bool *cancelled) {
            return exportFlockOwners<T>(*call.session, path, query, keepGoing, cancelled);
        });
    });
    r.add(u"IspisUgovora"_s, K::Report, S::CallersSession, &common::printQueuedLetters);
    // The highlighted owner's application; an owner linked already sends nothing.
    r.add(setup.application, K::Process, S::CallersSession, [](const ui::ProcedureCall &call) {
        if (!flock::registryLink().usable())
            return ui::ResponseCode::Completed;
        bool sent = false;
        const data::Result result =
            flock::applyToRegistry<Owners, Places, typename T::Offices, typename T::HoldingsIn>(
                *call.session, flock::registryLink().organisation, ui::AppState::instance().today(), &sent);
        tellApplication(result, sent, call.caller);
        return ui::ResponseCode::Completed;
    });
    r.add(u"PoveziSaGOO"_s, K::ListWindow, S::OwnSession, [](const ui::ProcedureCall &call) {
        return ui::ListWindow::run(call,
                                   flock::organisationLinkDeclaration<typename T::Organisations, typename T::RegistrationFile>());
    });
    if (setup.holdingsInRegistration)
        flock::registerHoldingsInRegistration<typename T::HoldingsIn>(r);
}

} // namespace flock
