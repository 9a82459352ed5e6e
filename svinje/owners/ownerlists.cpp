#include "ownerlists.h"

#include "common/owners/ownerregisterwindow.h"

#include "contracts.h"
#include "svinjeowners.h"

#include "svinje/frame/failuretext.h"
#include "svinje/frame/listparts.h"

#include "svinje_dict/tables/Asist.h"
#include "svinje_dict/tables/Knjige.h"
#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/ODGAJIVAC.h"
#include "svinje_dict/tables/Sluzbe.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "common/owners/farmfileaction.h"
#include "common/owners/ownerengine.h"
#include "common/owners/queryaction.h"

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

using V = VLASNICI::Field;
using PlaceField = MESTA::Field;
using J = data::View::Join;

// The farm hand-off file of the working folder and its copy for the farm program.
constexpr char kFarmFile[] = "regfarmS";
constexpr char kFarmCopy[] = "c:\\tolvenk\\regfarms.tbl";

// The buttons of the highlighted owner, in the order they stand.
const common::OwnerButton kOwnerButtons[] = {
    {"subsidy", "PODS&TICAJ", "IspisPodsticaj"},
    {"application", "PRI&JAVA", "BrowsePrijava"},
    {"pigs", "VIDI &SVINJE", "SvinjeVlasnika"},
    {"measuring", "Z&AHTEV ŠALIRANJE", "SpisakSaliranje"},
    {.name = "export", .text = "EKSPORT >>> .txt", .procedure = "ExportVlasnici", .withQuery = true},
    {"results", "U&NOS REZULTATA", "RezultatiTestaV"},
    {"workSheet", "RADNI &LIST", "IspisRadnogLista"},
    {"landRequest", "&ZAHTEV ZEMLJA", "IspisZahtevaZem"},
    {"matings", "PRIPU&STI", "RegistarPripusta"},
    {"coordination", "&KOORDINACIJA", "IspisKoordinacija"},
    {"ownerData", "PODACI O &VLASNIKU", "IspisPodatakaV"},
};

common::OwnerRegisterSetup registerSetup(bool withSwitch, bool withPrints)
{
    common::OwnerRegisterSetup s;
    if (withSwitch)
        s.activeText = u"Aktivni"_s;
    s.places = &MESTA::def();
    s.placeCode = PlaceField::SH_MESTA;
    s.ownerPlace = V::SH_MESTA;
    if (withPrints)
        s.tabPrints = {{u"ISPIS"_s, u"IspisVlasnikaIme"_s, u"&Print"_s},
                       {u"ISPIS"_s, u"IspisVlasnikaSifra"_s},
                       {u"&ISPIS"_s, u"IspisVlasnikaMesto"_s}};
    return s;
}

// The owners joined to their assistant, place and the place's organisation;
// the register's columns, orders and grey rows. `registerPicture` shows "Reg.".
ui::ListDeclaration ownerRows(const QString &registerPicture)
{
    ui::ListDeclaration d;
    d.table<VLASNICI>();
    d.title = u"EVIDENCIJA VLASNIKA"_s;
    d.storeSortOrder = true;
    d.join(Asist::def(), J::LeftOuter, {{V::SHASIST, Asist::Field::SHASIST}});
    const int place = d.join(MESTA::def(), J::LeftOuter, {{V::SH_MESTA, PlaceField::SH_MESTA}});
    d.join(Sluzbe::def(), J::LeftOuter, {{PlaceField::SH_SLUZBE, Sluzbe::Field::SH_SLUZBE}}, place);
    d.column(u"Šifra"_s, V::SH_VLASNIKA, u"@s4"_s);
    d.column(u"Reg."_s, V::SIFRA, registerPicture);
    d.column(u"Prezime i ime"_s, V::IME, u"@s25"_s);
    d.column(u"Mesto"_s, PlaceField::NAZIV, u"@s25"_s, place);
    d.column(u"Adresa"_s, V::ADRESA, u"@s25"_s);
    d.column(u"Telefon"_s, V::TELEFON1, u"@s10"_s);
    d.column(u"JMBG"_s, V::JMBG, u"@N013b"_s);
    d.column(u"BPG"_s, V::BPG, u"@N012b"_s);
    d.column(u"PIB"_s, V::PIB, u"@s9"_s);
    d.column(u"RACUN"_s, V::RACUN, u"@s20"_s);
    d.column(u"Banka"_s, V::BANKA, u"@s25"_s);
    notEditedInPlace(d);
    d.order(u"&1) Ime"_s, VLASNICI::Key::Po_Imenu);
    d.order(u"&2) Šifra"_s, VLASNICI::Key::Po_ShVlasnika);
    d.order(u"&3) Mesto"_s, VLASNICI::Key::Po_ShMesta).filter = u"VLA:SH_MESTA = MESTO"_s;
    // The owners engine's rule: grey when inactive; the profile keeps no
    // overdue control and links no owner to the central registry.
    d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
        ui::RowColours c;
        if (const std::optional<quint32> rgb =
                common::ownerRowColour(ownerProfile(), 0, list.view().value(row, 0, V::NEAKTIVAN).toInt() != 0, 0))
            c.text = c.selectedBackground = QColor::fromRgb(*rgb);
        return c;
    };
    return d;
}

// The owner's own farrowing book is in the buffer when he has one; a missing
// book leaves the buffer as it was. A book that could not be read is told,
// and no register opens: it would list the farrowings of the book before.
void openFarrowings(ui::ListWindow &list)
{
    if (list.readCurrent() == ui::CurrentRead::Told)
        return;
    data::Session &s = *list.session();
    Knjige &book = s.record<Knjige>();
    const Knjige before = book;
    book.KNJIGA = s.record<VLASNICI>().SH_VLASNIKA;
    data::Result read = s.access<Knjige>().open();
    if (read)
        read = s.access<Knjige>().fetch(Knjige::Key::PO_KNJ);
    if (!read) {
        book = before;
        if (read.code() != data::RecordNotFound) {
            ui::MessageBox::show(failureText(u"Knjiga prašenja vlasnika nije pročitana, registar prašenja se ne otvara. "
                                             u"Proverite vezu sa bazom i pokušajte ponovo."_s,
                                             read.error().engineWords()),
                                 u"PRAŠENJA"_s, ui::MessageIcon::Exclamation, u"&OK"_s, 1, true, list.window());
            return;
        }
    }
    list.callProcedure(u"RegistarPrasVla"_s);
}

// The highlighted owner handed to the farm program: asked first, written
// into "regfarmS", copied to the data root and read back before it is told.
void writeFarmFile(ui::ListWindow &list)
{
    const VLASNICI &owner = list.session()->record<VLASNICI>();
    common::writeFarmFile(list, QString::fromLatin1(kFarmFile), QString::fromLatin1(kFarmCopy),
                          {.organisation = ui::AppState::instance().organisationNumber(),
                           .owner = owner.SH_VLASNIKA.trimmed(),
                           .name = owner.IME.trimmed(),
                           .program = ownerProfile().program});
}

// "EVIDENCIJA VLASNIKA": the owners by name, code or place (the active ones
// only while "Aktivni" is ticked, as it is at opening), grey when inactive.
// Each owner-level button starts its procedure by name with the owner, his
// place, its organisation and his assistant in the record buffers; the
// prints and the export get the list's query.
class BrowseVlasnici : public common::OwnerRegisterWindow
{
public:
    explicit BrowseVlasnici(const ui::ProcedureCall &call) : OwnerRegisterWindow(call, registerSetup(true, true)) {}

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        ui::ListDeclaration d = ownerRows(u"@s4"_s);
        d.form = u"UpdateVLASNICI"_s;
        d.filter = common::ownerListFilter(ownerProfile(), false) + u" AND (AKTIVNI = 0 OR VLA:NEAKTIVAN = 0)"_s;
        d.query(u"BrowseVLASNICI"_s,
                {{u"Naziv mesta"_s, u"UPPER(MES:NAZIV)"_s, u"@s25"_s},
                 {u"Banka"_s, u"UPPER(VLA:Banka)"_s, u"@s25"_s},
                 {u"Sifra asistenta"_s, u"UPPER(ASI:ShAsist)"_s, u"@n03"_s},
                 {u"Ime asistenta"_s, u"UPPER(ASI:NAZIV)"_s, u"@s30"_s},
                 {u"Neaktivan"_s, u"UPPER(VLA:Neaktivan)"_s, u"@n3"_s},
                 {u"SIFRA ROO"_s, u"UPPER(MES:Sh_Sluzbe)"_s, u"@n02"_s}});
        d.queryButton = u"&UPIT"_s;
        declareRegister(d);
        for (const common::OwnerButton &b : kOwnerButtons) {
            d.action(common::ownerButton(b));
            if (qstrcmp(b.name, "matings") == 0)
                d.action({.name = u"contract"_s, .text = u"U&GOVOR"_s,
                          .run = [](ui::ListWindow &list, const data::FilterExpression &) { printOwnerContract(list); },
                          .withCurrentRow = true});
        }
        d.action({.name = u"farrowings"_s, .text = u"&PRAŠENJA"_s,
                  .run = [](ui::ListWindow &list, const data::FilterExpression &) { openFarrowings(list); }});
        d.action({.name = u"farmFile"_s, .text = u"KREIRAJ REGISTRACIONI FAJL ZA FARMU"_s,
                  .run = [](ui::ListWindow &list, const data::FilterExpression &) { writeFarmFile(list); },
                  .withCurrentRow = true});
        declaration = std::move(d);
    }

    int startup() override
    {
        // The number of copies chosen for another print goes back to one
        // each time the owners' list opens.
        ui::AppState::instance().setNumberOfCopies(1);
        if (const int level = OwnerRegisterWindow::startup(); level != 0)
            return level;
        // An icon with the action's text as its tip (the pop-up menu names it).
        common::showFarmFileButtonAsIcon(*this, u"farmFile"_s);
        return 0;
    }
};

// "EVIDENCIJA VLASNIKA" of the owners that keep registers of their own, in
// the same three orders, only picked from or viewed.
class BrowseVlaPosebni : public common::OwnerRegisterWindow
{
public:
    explicit BrowseVlaPosebni(const ui::ProcedureCall &call) : OwnerRegisterWindow(call, registerSetup(false, false)) {}

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        ui::ListDeclaration d = ownerRows(u"@n03"_s);
        d.form = u"UpdateVLASNICI"_s;
        d.filter = u"(VLA:PosebanReg=1)"_s;
        declareRegister(d);
        declaration = std::move(d);
    }

    // Only "&View" runs the form here; the keys go through the buttons, so hidden ones change nothing.
    int startup() override
    {
        if (const int level = OwnerRegisterWindow::startup(); level != 0)
            return level;
        hideStandardButtons(*this, true);
        return 0;
    }
};

// "ODGAJIVAČI": every owner (inactive ones too) by name or code, over ODGAJIVAC.
ui::ListDeclaration breederPicker()
{
    using O = ODGAJIVAC::Field;
    ui::ListDeclaration d;
    d.table<ODGAJIVAC>();
    d.title = u"ODGAJIVAČI"_s;
    d.column(u"Sifra"_s, O::SH_VLASNIKA, u"@s4"_s).editable = false;
    d.column(u"Naziv odgajivača"_s, O::IME, u"@s25"_s).editable = false;
    d.column(u"Adresa"_s, O::ADRESA, u"@s25"_s).editable = false;
    d.order(u"&1) Naziv"_s, ODGAJIVAC::Key::Po_Imenu);
    d.order(u"&2) Sifra"_s, ODGAJIVAC::Key::Po_ShVlasnika);
    return d;
}

} // namespace

void registerOwnerLists(ui::ProcedureRegistry &registry)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    registry.add(u"BrowseVlasnici"_s, K::ListWindow, S::OwnSession, &ui::ListWindow::run<BrowseVlasnici>);
    registry.add(u"BrowseVlaPosebni"_s, K::ListWindow, S::CallersSession, &ui::ListWindow::run<BrowseVlaPosebni>);
    registry.add(u"SelectODGAJIVAC"_s, K::ListWindow, S::CallersSession,
                 [](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, breederPicker()); });
}

} // namespace svinje
