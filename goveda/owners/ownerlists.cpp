#include "ownerlists.h"

#include "families/cattle/owners/ownerfills.h"
#include "families/cattle/owners/ownerform.h"

#include "govedaowners.h"
#include "govedaownercontract.h"

#include "common/frame/dateentry.h"
#include "common/owners/farmfileaction.h"
#include "common/owners/farmhandoff.h"
#include "common/owners/inactivebreeders.h"
#include "common/owners/ownerengine.h"
#include "families/cattle/owners/owneroptions.h"
#include "families/cattle/owners/ownerregister.h"
#include "goveda_dict/tables/Asist.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/Trezor.h"
#include "goveda_dict/tables/VLANAPOM.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "platform/core/dataroot.h"
#include "platform/core/picture.h"
#include "platform/data/error.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"

#include <QtCore/QDir>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace goveda {

namespace {

using V = VLASNICI::Field;
using J = data::View::Join;
using common::OwnerButton;
using common::ownerButton;

// The register's buttons in the order they stand; those in the pop-up menu stand there in this order too.
const OwnerButton kRegisterButtons[] = {
    {.name = "extract", .text = "IZVOD", .procedure = "IzborVrsteIzvoda", .withQuery = true},
    {.name = "supplement", .text = "DOPUNA IZV.", .procedure = "IzborVrsteDopune", .withQuery = true},
    {.name = "markers", .text = "!", .procedure = "ObjasniPismo", .needsRows = false, .inMenu = false},
    {.name = "registration", .text = "PRIJAVA", .procedure = "IzborPrijave"},
    {.name = "subsidy", .text = "PRIJAVA PODSTICAJ", .procedure = "PrijavaPodsticajaPoVrsti"},
    {.name = "subsidyList", .text = "SPISAK PODSTICAJ", .procedure = "SpisakPodsticajaPoVrsti"},
    {.name = "landRequest", .text = "ZAHTEV ZEM.", .procedure = "IspisZahtevZem"},
    {.name = "coordination", .text = "KOORDINACIJA", .procedure = "IspisKoordinacija"},
    {.name = "export", .text = "EKSPORT -> VLASNICI", .procedure = "ExportVlasnici", .withQuery = true},
    {.name = "workSheet", .text = "RADNI LIST", .procedure = "RadniListVlasnik", .needsRows = false, .inMenu = false,
     .notDone = "radni list nije odštampan"},
    {.name = "ownerData", .text = "Podaci o vlasniku", .procedure = "IspisPodatakaV"},
    {.name = "farmList", .text = "FARM LIST", .procedure = "IspisFarmListaM"},
    {.name = "notes", .text = "NAPOMENE", .procedure = "NapomeneVlasnici", .inMenu = false},
    {.name = "animals", .text = "VIDI GRLA", .procedure = "BrowseGRLAByGRL:Po_Vlasniku", .needsRows = false, .inMenu = false,
     .notDone = "grla nisu prikazana"},
    {.name = "holdings", .text = "&HIDovi", .procedure = "BrowseHIDovi", .inMenu = false},
    {.name = "youngStock", .text = "VIDI PODMLADAK", .procedure = "BrowsePodmladV"},
    {.name = "calvings", .text = "PREGLED TELENJA", .procedure = "TelenjaPoVlasnicima", .inMenu = false},
    {.name = "tattoo", .text = "SPISAK ZA TETOVIRANJE", .procedure = "SpisakTetoviranja", .withQuery = true},
    {.name = "inseminations", .text = "PREGLED OSEMENJAVANJA", .procedure = "OsemenGazdinstvo"},
    {.name = "invoices", .text = "FAKTURE", .procedure = "BrowseFakture"},
};

} // namespace

BrowseVLASNICI::BrowseVLASNICI(const ui::ProcedureCall &call) : OwnerRegisterWindow(call) {}

ui::ListDeclaration ownerRegisterDeclaration(const cattle::OwnerRegisterValues &values)
{
    return cattle::ownerRegisterDeclaration<VLASNICI, MESTA, Asist, Trezor, Sluzbe>(ownerProfile(), values,
                                                                                   ui::LocatorKind::Contains);
}

void BrowseVLASNICI::declare(ui::ListDeclaration &declaration)
{
    ui::ListDeclaration d = ownerRegisterDeclaration(registerValues());

    // The print of each tab, with the list's query.
    const auto onTab = [this](int tab) { return [this, tab] { return list() && list()->order() == tab; }; };
    const OwnerButton prints[] = {{.name = "printName", .text = "ISPIS", .procedure = "IspisVlasnikaIme", .needsRows = false, .withQuery = true, .inMenu = false},
                                  {.name = "printCode", .text = "ISPIS", .procedure = "IspisVlasnikaSifra", .withQuery = true},
                                  {.name = "printPlace", .text = "ISPIS", .procedure = "IspisVlasnikaMesto", .withQuery = true}};
    for (int tab = 0; tab < 3; ++tab)
        d.action(ownerButton(prints[tab])).visible = onTab(tab);
    d.action(placeAction());
    for (const OwnerButton &b : kRegisterButtons) {
        // "UGOVOR" stands just before its markers' help, the two side by side.
        if (qstrcmp(b.name, "markers") == 0)
            d.action({.name = u"contract"_s, .text = u"UGOVOR"_s,
                      .run = [](ui::ListWindow &list, const data::FilterExpression &) {
                          if (common::loadHighlightedOwner(list, u"UGOVOR"_s, u"ugovor nije odštampan"_s))
                              printOwnerContract(list);
                      },
                      .needsRows = false, .inMenu = false});
        d.action(ownerButton(b));
    }
    d.action(ownerButton({"show", "SMOTRA", "RadnaSmotraV"})).menuOrder = 1;   // the pop-up menu's last entry
    d.action({.name = u"farmFile"_s, .text = u"KREIRAJ REGISTRACIONI FAJL ZA FARMU"_s,
              .run = [this](ui::ListWindow &, const data::FilterExpression &) { writeFarmFile(); },
              .withCurrentRow = true});
    declaration = std::move(d);
}

int BrowseVLASNICI::startup()
{
    if (const int level = ListWindow::startup(); level != 0)
        return level;
    auto *checks = new QHBoxLayout;
    checks->addWidget(makeActiveBox(u"Aktivna"_s, u"AKTIVNA"_s));
    makeOptions(*checks, cattle::ReportDateAt::First, QString());
    m_sucklerBox = new QCheckBox(u"Dojilje"_s);
    m_sucklerBox->setObjectName(u"DOJILJE"_s);
    checks->addWidget(m_sucklerBox);
    checks->addStretch();
    topArea()->insertLayout(0, checks);

    makeTaxLine([](const QVariant &tax) { return tax.toString().trimmed(); });
    connect(list(), &ui::RecordListView::orderChanged, this, [this] { updateButtons(); });
    common::showFarmFileButtonAsIcon(*this, u"farmFile"_s);
    if (QPushButton *markers = button(u"markers"_s))
        markers->setToolTip(u"UPUTSTVO ZA ISPIS UGOVORA"_s);
    common::showContractMarkersButtonAsIcon(*this, u"markers"_s);
    updateTax();
    updateButtons();
    return 0;
}

// The message names the file where it was written and where it goes (no
// folder of that name exists on the farm's computer to name).
static QString farmFileMessage(const QString &written)
{
    return u"Kreiran je registracioni fajl %1.  Korisnik treba da ga kopira u folder podataka programa za farmu."_s.arg(
        QDir::toNativeSeparators(written));
}

// The farm program learns its organisation and owner from this file: written
// in the working folder, then copied into the data root for the user to take
// to the farm. A code longer than the file's 4 characters is refused, the file
// left as it was; a failed write or copy is told with what became of the file
// and its copy, what to do and the engine's words.
void BrowseVLASNICI::writeFarmFile()
{
    const VLASNICI &owner = session()->record<VLASNICI>();
    const common::FarmHandOff record{.organisation = ui::AppState::instance().organisationNumber(),
                                     .owner = owner.SH_VLASNIKA.trimmed(),
                                     .name = owner.IME.trimmed(),
                                     .program = ownerProfile().program};
    const QString local = session()->localFilePath(QString::fromLatin1(kFarmFile));
    const QString target = core::DataRoot::resolve(QString::fromLatin1(kFarmCopy));
    common::FarmHandOffStep step = common::FarmHandOffStep::Write;
    if (const data::Result r = common::handOffFarm(local, target, record, &step); !r) {
        ui::MessageBox::show(common::farmFileFailureText(step, r, local, target), QString(), ui::MessageIcon::Error,
                             u"&OK"_s, 1, false, window());
        return;
    }
    ui::MessageBox::show(farmFileMessage(target), QString(), ui::MessageIcon::Information, u"&OK"_s, 1, false, window());
}

// ---- the regional owner picker ----

ui::ListDeclaration regionalOwnerPickerDeclaration(int office)
{
    ui::ListDeclaration d;
    d.table<VLASNICI>();
    d.title = u"IZABERI VLASNIKA"_s;
    const int place = d.join(MESTA::def(), J::LeftOuter, {{V::SH_MESTA, MESTA::Field::SH_MESTA}});
    d.column(u"SIFRA"_s, V::SH_VLASNIKA, u"@s4"_s);
    d.column(u"VLASNIK"_s, V::IME, u"@s25"_s);
    d.column(u"BPG"_s, V::BPG, u"@s12"_s);
    d.column(u"ADRESA"_s, V::ADRESA, u"@s25"_s);
    d.column(u"MESTO"_s, MESTA::Field::NAZIV, u"@s25"_s, place);
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    d.order(u"&1) VLASNIK"_s, VLASNICI::Key::Po_Imenu, ui::LocatorKind::Contains);
    d.order(u"&2) SIFRA"_s, VLASNICI::Key::Po_ShVlasnika, ui::LocatorKind::Contains);
    d.value(u"SLUZBA"_s, [office] { return office; });
    d.filter = u"VLA:NEAKTIVAN = 0 AND MES:SH_SLUZBE = SLUZBA"_s;
    return d;
}

// ---- notes ----

OwnerNotes::OwnerNotes(const ui::ProcedureCall &call)
    : HeadedListWindow(call, cattle::ownerNotesList<VLANAPOM>(call.session->record<VLASNICI>().SH_VLASNIKA),
                       core::Picture::cached(u"@s25"_s).format(call.session->record<VLASNICI>().IME).trimmed(),
                       Place::Above)
{
}

// ---- inactive owners ----

InactiveOwners::InactiveOwners(const ui::ProcedureCall &call)
    : InactiveOwnersWindow(call, {.objectName = u"UKNEAKTIVNIH"_s, .text = cattle::InactiveCountLook::Text::Trimmed})
{
}

void InactiveOwners::declare(ui::ListDeclaration &declaration)
{
    ui::ListDeclaration d = common::inactiveBreedersDeclaration<VLASNICI, MESTA>(VLASNICI::Key::Po_Imenu, u"OdrediPeriod"_s);
    // Goveda's name order steps from letter to letter, and its query button is "&UPIT".
    d.orders.front().locator = ui::LocatorKind::Step;
    d.queryButton = u"&UPIT"_s;
    declaration = std::move(d);
}

} // namespace goveda
