/*
 * Shows the owners' register as a tabbed list and runs what its buttons start for the highlighted
 * owner. ownerRegisterRows builds the rows and keys, and declare adds the buttons to them. The
 * handlers take no owner as an argument: they read the session's VLASNICI record, so a button that
 * needs an owner is declared withCurrentRow. The application to the registry also moves the
 * session's MESTA and Sluzbe records to the owner's place and its office.
 */
#include "ownerlist.h"

#include "rudivownercontract.h"
#include "rudivowners.h"

#include "common/letters/letterqueue.h"
#include "common/owners/farmfileaction.h"
#include "common/owners/linkedownerregister.h"
#include "common/owners/ownerengine.h"
#include "common/owners/queryaction.h"
#include "rudiv_dict/tables/Asist.h"
#include "rudiv_dict/tables/MESTA.h"
#include "rudiv_dict/tables/Sluzbe.h"
#include "rudiv_dict/tables/Trezor.h"
#include "rudiv_dict/tables/Ugovori.h"
#include "rudiv_dict/tables/VLASNICI.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"

using namespace Qt::StringLiterals;

namespace rudiv {

namespace {

using V = VLASNICI::Field;
using M = MESTA::Field;

// Counted from 0: name is 0, code 1, place 2. The prints array in declare is indexed by the same
// numbers, so a tab moved or added has to be changed in both.
constexpr int placeTab = 2;

// The register's buttons for the highlighted owner, in the order they stand;
// in the pop-up menu by their menu order.
const common::OwnerButton kRegisterButtons[] = {
    {.name = "registration", .text = "PRIJAVA", .procedure = "IzborPrijave", .menuOrder = 2},
    {.name = "export", .text = "EKSPORT >>> .txt", .procedure = "ExportVlasnici", .withQuery = true, .menuOrder = 5},
    {.name = "ownerData", .text = "PODACI O VLASNIKU", .procedure = "IspisPodatakaV", .menuOrder = 4},
    {.name = "subsidy", .text = "PODSTICAJ", .procedure = "IspisPodsticaj", .menuOrder = 3},
    {.name = "horses", .text = "VIDI KONJE", .procedure = "KonjiVlasnika", .needsRows = false, .inMenu = false,
     .notDone = "konji nisu prikazani"},
    {.name = "landRequest", .text = "ZAHTEV ZEM.", .procedure = "IspisZahtevZem", .menuOrder = 7},
    {.name = "holdings", .text = "&HIDovi", .procedure = "BrowseHIDovi", .menuOrder = 9},
};

// "ePRIJAVA" is offered, and an owner without an ID in the registry shown red,
// only to an organisation with a number while the registry answered at start.
bool applicationsTaken()
{
    // Read at each call, not stored. The number is tested first, so with number 0 the registry's
    // state is not even asked. The list, the button and applyToRegistry share this one test and so
    // cannot disagree.
    return ui::AppState::instance().organisationNumber() != 0 && centralReached();
}

} // namespace

// Evaluated as an argument of the base class constructor, before the window exists, so it has to
// stay free of any window member.
static common::OwnerRegisterSetup registerSetup()
{
    common::OwnerRegisterSetup setup;
    setup.activeText = u"Samo aktivni"_s;
    setup.activeName = u"AKTIVNA"_s;
    setup.placeTab = placeTab;
    setup.places = &MESTA::def();
    // The two ends of one link: the place's code in MESTA and the same code held in the owner's
    // record.
    setup.placeCode = M::SH_MESTA;
    setup.ownerPlace = V::SH_MESTA;
    return setup;
}

BrowseVlasnici::BrowseVlasnici(const ui::ProcedureCall &call) : common::OwnerRegisterWindow(call, registerSetup()) {}

// A callback left empty in the values binds no query value, so a caller can take the bare rows, as
// declare does with {}.
ui::ListDeclaration ownerRegisterRows(const OwnerRegisterValues &values)
{
    ui::ListDeclaration d = common::linkedOwnerRegisterRows<VLASNICI, MESTA, Asist, Ugovori, Trezor, Sluzbe>(
        ownerProfile(), {.nameKey = VLASNICI::Key::Po_Imenu,
                         .codeKey = VLASNICI::Key::PO_SHVLASNIKA,
                         .placeKey = VLASNICI::Key::PO_SHMESTA,
                         .nameLocator = ui::LocatorKind::Contains,
                         .storeSortOrder = true,
                         .registryLinked = &applicationsTaken});
    // The callback is copied into the lambda because the declaration outlives the reference passed
    // in. It is asked whenever the value is needed, and true goes to the query as 1, false as 0.
    if (values.active)
        d.value(u"AKTIVNI"_s, [active = values.active] { return active() ? 1 : 0; });
    if (values.place)
        d.value(u"MESTO"_s, [place = values.place] { return place(); });
    return d;
}

void BrowseVlasnici::declare(ui::ListDeclaration &declaration)
{
    // Built in a local declaration that replaces the caller's at the end, so anything put into the
    // caller's before this call is lost.
    ui::ListDeclaration d = ownerRegisterRows({});
    declareRegister(d);
    // The print of each tab, with the list's query.
    const auto onTab = [this](int tab) { return [this, tab] { return list() && list()->order() == tab; }; };
    const common::OwnerButton prints[] = {{.name = "printName", .text = "ISPIS", .procedure = "IspisVlasnikaIme", .needsRows = false, .withQuery = true, .inMenu = false},
                                          {.name = "printCode", .text = "ISPIS", .procedure = "IspisVlasnikaSifra", .withQuery = true, .menuOrder = 1},
                                          {.name = "printPlace", .text = "ISPIS", .procedure = "IspisVlasnikaMesto", .withQuery = true, .menuOrder = 1}};
    // Each print is tied to its own tab, and the three share one caption. On tab 1, for example,
    // only printCode is visible. The test in onTab for a null list hides all three while there is
    // no list yet.
    for (int tab = 0; tab < 3; ++tab)
        d.action(common::ownerButton(prints[tab])).visible = onTab(tab);
    for (const common::OwnerButton &b : kRegisterButtons)
        d.action(common::ownerButton(b));
    d.action({.name = u"application"_s, .text = u"ePRIJAVA"_s,
              .run = [this](ui::ListWindow &, const data::FilterExpression &) { applyToRegistry(); },
              .withCurrentRow = true, .menuOrder = 6, .enabled = &applicationsTaken});
    d.action({.name = u"contract"_s, .text = u"&UGOVOR"_s,
              .run = [this](ui::ListWindow &, const data::FilterExpression &) { printContract(); },
              .inMenu = false, .withCurrentRow = true});
    d.action({.name = u"farmFile"_s, .text = u"KREIRAJ REGISTRACIONI FAJL ZA FARMU"_s,
              .run = [this](ui::ListWindow &, const data::FilterExpression &) { writeFarmFile(); },
              .withCurrentRow = true, .menuOrder = 8});
    declaration = std::move(d);
}

int BrowseVlasnici::startup()
{
    // A nonzero level from the base ends the start here and is passed on unchanged; the steps
    // below work on a window that has started.
    if (const int level = OwnerRegisterWindow::startup(); level != 0)
        return level;
    m_linked = common::showLinkedCount(*this);
    common::showFarmFileButtonAsIcon(*this, u"farmFile"_s);
    return 0;
}

// An owner with an ID in the registry needs no application; one without is
// sent only while his place's regional organisation has an ID there. A place
// or organisation that is missing leaves none; one that cannot be read is
// told as such, never as an organisation without an ID.
void BrowseVlasnici::applyToRegistry()
{
    // Tested again although the button is enabled by the same test, since the answer may have
    // changed since the button was last refreshed.
    if (!applicationsTaken())
        return;
    data::Session &s = *session();
    const VLASNICI &owner = s.record<VLASNICI>();
    if (owner.IDPO_O != 0)
        return;
    qint32 office = 0;
    // The fetch finds its row by the key field already in the record, so the code has to be set
    // first. The Sluzbe lookup below works the same way, with the code just read from the place.
    s.record<MESTA>().SH_MESTA = owner.SH_MESTA;
    data::Result read = s.access<MESTA>().open();
    if (read)
        read = s.access<MESTA>().fetch(MESTA::Key::PO_SIFRI);
    if (read) {
        s.record<Sluzbe>().SH_SLUZBE = s.record<MESTA>().SH_SLUZBE;
        read = s.access<Sluzbe>().open();
        if (read)
            read = s.access<Sluzbe>().fetch(Sluzbe::Key::Po_ShSluzbe);
        if (read)
            office = s.record<Sluzbe>().IDROO_O;
    }
    // Has to come before the test of office: a failed read leaves office at 0 too, and would
    // otherwise be told as an office that is not registered. RecordNotFound passes through on
    // purpose and ends in that message.
    if (!read && read.code() != data::RecordNotFound) {
        ui::MessageBox::show(u"Mesto vlasnika i njegova regionalna služba nisu pročitani, pa prijava nije poslata. "
                             "Proverite vezu sa bazom i pokušajte ponovo; ako se greška ponovi, javite je podršci.\n"_s
                                 + read.error().engineWords().trimmed(),
                             QString(), ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, window());
        return;
    }
    if (office == 0) {
        ui::MessageBox::beep();
        ui::MessageBox::show(u"ROO nije registrovana u šifarniku!"_s, QString(), ui::MessageIcon::Exclamation, u"&OK"_s,
                             1, false, window());
        return;
    }
    callProcedure(u"ePrijavaPKPO"_s);
}

// The farm program learns its organisation and owner from this file.
void BrowseVlasnici::writeFarmFile()
{
    const VLASNICI &owner = session()->record<VLASNICI>();
    common::writeFarmFile(*this, u"regfarmH"_s, u"c:\\tolvenk\\regfarmh.tbl"_s,
                                       {.organisation = ui::AppState::instance().organisationNumber(),
                                        .owner = owner.SH_VLASNIKA.trimmed(),
                                        .name = owner.IME.trimmed(),
                                        .program = ownerProfile().program});
}

void BrowseVlasnici::printContract()
{
    // Holds the session for the whole method, as the queue used below is attached to it and is
    // held only by reference.
    const std::shared_ptr<data::Session> s = call().session;
    // A contract that could not be read was told: nothing to print.
    const QByteArray contract = mergeOwnerContract(*s, window());
    // Only a null result stops here; an empty array that is not null would still be queued and
    // printed.
    if (contract.isNull())
        return;
    // The contract reaches IspisUgovora through this queue on the session, not as an argument. It
    // is added before the call and the queue is emptied after it, so the next print does not
    // repeat this letter.
    common::LetterQueue &queue = s->attachment<common::LetterQueue>();
    queue.add(contract);
    callProcedure(u"IspisUgovora"_s);
    queue.clear();
}

} // namespace rudiv
