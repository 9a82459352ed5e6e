#include "ownerlists.h"

#include "ovceowners.h"
#include "ownerprints.h"

#include "common/letters/letterqueue.h"

#include "common/owners/centralholdings.h"
#include "common/owners/farmfileaction.h"
#include "common/owners/farmhandoff.h"
#include "common/owners/inactivebreeders.h"
#include "common/owners/ownerengine.h"
#include "common/owners/queryaction.h"
#include "common/owners/registrylink.h"
#include "ovce_dict/tables/AMESTA.h"
#include "ovce_dict/tables/AVLASNICI.h"
#include "ovce_dict/tables/Asist.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "ovce_dict/tables/Trezor.h"
#include "ovce_dict/tables/Ugovori.h"
#include "ovce_dict/tables/VLASNICI.h"
#include "ovce_dict/tables/pkpoIN.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/ui/list/recordlistview.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

using V = VLASNICI::Field;
using M = MESTA::Field;
using J = data::View::Join;

constexpr int placeTab = 2;

// The register's buttons for the highlighted owner, in the order they stand;
// those in the pop-up menu stand there by their menu order.
const common::OwnerButton kRegisterButtons[] = {
    {"milking", "KONTROLA MUŽE", "IspisRLKoze", true, false, true, 12},
    {"registration", "PRIJAVA", "IzborPrijave", true, false, true, 3},
    {"export", "EKSPORT >>> .txt", "ExportVlasnici", true, true, true, 6},
    {"ownerData", "PODACI O VLASNIKU", "IspisPodatakaV", true, false, true, 5},
    {"subsidy", "PODSTICAJ", "IspisPodsticaj", true, false, true, 4},
    {"sheep", "VIDI OVCE", "OvceVlasnika", true, false, false},
    {"landRequest", "ZAHTEV ZEM.", "IspisZahtevZem", true, false, true, 8},
    {"coordination", "KOORDINACIJA OVCE", "Ispis_koo_ovce", true, false, true, 9},
    {"holdings", "&HIDovi", "BrowseHIDovi", true, false, true, 11},
};

ui::RowColours linkColours(bool inactive, qint32 centralId)
{
    ui::RowColours c;
    if (const std::optional<quint32> rgb =
            common::ownerLinkColour(ownerProfile(), inactive, centralId, common::registryLink().reachable))
        c.text = c.selectedBackground = QColor::fromRgb(*rgb);
    return c;
}

// The two tabs of a picker over one label of the owners, each with its locator.
template<class Owners>
void pickerTabs(ui::ListDeclaration &d, const QString &codeTab)
{
    d.order(u"&1) Ime"_s, Owners::Key::PO_IMENU);
    d.order(codeTab, Owners::Key::PO_SHVLASNIKA);
}

} // namespace

BrowseVLASNICI::BrowseVLASNICI(const ui::ProcedureCall &call) : ui::ListWindow(call) {}

QString BrowseVLASNICI::place() const
{
    return m_chosenPlace.isEmpty() ? m_shownPlace : m_chosenPlace;
}

void BrowseVLASNICI::declare(ui::ListDeclaration &declaration)
{
    ui::ListDeclaration d;
    d.table<VLASNICI>();
    d.title = u"EVIDENCIJA VLASNIKA"_s;
    d.form = u"UpdateVLASNICI"_s;
    d.join(Asist::def(), J::LeftOuter, {{V::SHASIST, Asist::Field::SHASIST}});
    d.join(Ugovori::def(), J::LeftOuter, {{V::SH_UGOVORA, Ugovori::Field::SH_UGOVORA}});
    const int places = d.join(MESTA::def(), J::LeftOuter, {{V::SH_MESTA, M::SH_MESTA}});
    d.join(Trezor::def(), J::LeftOuter, {{M::SHTREZORA, Trezor::Field::SHTREZORA}}, places);
    d.join(Sluzbe::def(), J::LeftOuter, {{M::SH_SLUZBE, Sluzbe::Field::SH_SLUZBE}}, places);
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

    d.order(u"&1) Ime"_s, VLASNICI::Key::PO_IMENU);
    d.order(u"&2) Šifra"_s, VLASNICI::Key::PO_SHVLASNIKA);
    d.order(u"&3) Mesto"_s, VLASNICI::Key::PO_SHMESTA).filter = u"VLA:SH_MESTA = MESTO"_s;
    d.value(u"AKTIVNI"_s, [this] { return m_active ? 1 : 0; });
    d.value(u"MESTO"_s, [this] { return place(); });
    d.filter = common::ownerListFilter(ownerProfile(), false) + u" AND (AKTIVNI = 0 OR VLA:NEAKTIVAN = 0)"_s;
    d.total(u"UKVLAGOO"_s, ui::ListTotal::Count).where = u"VLA:IDPO_O <> 0 AND VLA:NEAKTIVAN = 0"_s;
    d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
        return linkColours(list.view().value(row, 0, V::NEAKTIVAN).toInt() != 0,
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

    // The print of each tab, with the list's query.
    const auto onTab = [this](int tab) { return [this, tab] { return list() && list()->order() == tab; }; };
    const common::OwnerButton prints[] = {{"printName", "ISPIS", "IspisVlasnikaIme", false, true, false},
                                          {"printCode", "ISPIS", "IspisVlasnikaSifra", true, true, true, 1},
                                          {"printPlace", "ISPIS", "IspisVlasnikaMesto", true, true, true, 2}};
    for (int tab = 0; tab < 3; ++tab)
        d.action(common::ownerButton(prints[tab])).visible = onTab(tab);
    d.action({.name = u"place"_s, .text = u"IZABERI MESTO"_s,
              .run = [this](ui::ListWindow &, const data::FilterExpression &) {
                  if (callProcedure(u"BrowseMesta"_s, ui::RequestCode::Select) == ui::ResponseCode::Completed)
                      m_chosenPlace = session()->record<MESTA>().SH_MESTA;
              },
              .needsRows = false, .inMenu = false, .visible = onTab(placeTab)});
    for (const common::OwnerButton &b : kRegisterButtons)
        d.action(common::ownerButton(b));
    d.action({.name = u"application"_s, .text = u"ePRIJAVA"_s,
              .run = [this](ui::ListWindow &, const data::FilterExpression &) { applyToRegistry(); },
              .withCurrentRow = true, .menuOrder = 7,
              .enabled = [] { return common::registryLink().usable(); }});
    d.action({.name = u"contract"_s, .text = u"&UGOVOR"_s,
              .run = [this](ui::ListWindow &, const data::FilterExpression &) { printContract(); },
              .inMenu = false, .withCurrentRow = true});
    d.action({.name = u"farmFile"_s, .text = u"KREIRAJ REGISTRACIONI FAJL ZA FARMU"_s,
              .run = [this](ui::ListWindow &, const data::FilterExpression &) { writeFarmFile(); },
              .withCurrentRow = true, .menuOrder = 10});
    declaration = std::move(d);
}

int BrowseVLASNICI::startup()
{
    if (const int level = ListWindow::startup(); level != 0)
        return level;
    auto *checks = new QHBoxLayout;
    m_activeBox = new QCheckBox(u"Samo aktivni"_s);
    m_activeBox->setObjectName(u"AKTIVNA"_s);
    m_activeBox->setChecked(m_active);
    checks->addWidget(m_activeBox);
    checks->addStretch();
    topArea()->insertLayout(0, checks);
    connect(m_activeBox, &QCheckBox::toggled, this, [this](bool on) {
        m_active = on;
        list()->refresh();
        updateButtons();
    });

    auto *below = new QHBoxLayout;
    below->addWidget(new QLabel(u"Aktivnih u GOO"_s));
    m_linked = new QLabel;
    m_linked->setObjectName(u"UKVLAGOO"_s);
    below->addWidget(m_linked);
    below->addStretch();
    bottomArea()->insertLayout(0, below);
    const auto showLinked = [this] {
        // A count the database could not read leaves the one shown.
        const QVariant count = list()->total(u"UKVLAGOO"_s);
        if (count.isValid())
            m_linked->setText(QString::number(count.toLongLong()));
    };
    connect(list(), &ui::RecordListView::totalsChanged, this, showLinked);
    // The third tab's place, until one is chosen: the owner's the list stands on elsewhere.
    const auto keepPlace = [this] {
        if (list()->order() == placeTab)
            return;
        const ui::ListRow *row = list()->current();
        m_shownPlace = row ? list()->view().value(row->values, 0, V::SH_MESTA).toString().trimmed() : QString();
    };
    connect(list(), &ui::RecordListView::currentChanged, this, keepPlace);
    connect(list(), &ui::RecordListView::rowsReloaded, this, keepPlace);
    connect(list(), &ui::RecordListView::orderChanged, this, [this] { updateButtons(); });
    if (QPushButton *farm = button(u"farmFile"_s)) {
        farm->setToolTip(farm->text());
        farm->setText(QString());
        farm->setIcon(farm->style()->standardIcon(QStyle::SP_DriveNetIcon));
    }
    keepPlace();
    showLinked();
    updateButtons();
    return 0;
}

// The highlighted owner's application to the central registry (PrijavaGOO);
// an owner linked already sends nothing.
void BrowseVLASNICI::applyToRegistry()
{
    callProcedure(u"PrijavaGOO"_s);
}

// "&UGOVOR": the highlighted owner's contract, merged into the window's
// letter queue, printed by IspisUgovora, then the queue emptied. A contract
// type without a template prints an empty contract.
void BrowseVLASNICI::printContract()
{
    common::LetterQueue &queue = common::LetterQueue::of(call().session);
    queue.add(ownerContract(*session()));
    callProcedure(u"IspisUgovora"_s);
    queue.clear();
}

// The farm program learns its organisation and owner from this file.
void BrowseVLASNICI::writeFarmFile()
{
    const VLASNICI &owner = session()->record<VLASNICI>();
    common::writeFarmFile(*this, u"regfarmO"_s, u"c:\\tolvenk\\regfarmo.tbl"_s,
                          {.organisation = ui::AppState::instance().organisationNumber(),
                           .owner = owner.SH_VLASNIKA.trimmed(),
                           .name = owner.IME.trimmed(),
                           .program = ownerProfile().program});
}

ui::ListDeclaration activeOwnerPicker()
{
    ui::ListDeclaration d;
    d.table<VLASNICI>();
    d.title = u"IZABERI VLASNIKA"_s;
    d.column(u"Sifra"_s, V::SH_VLASNIKA, u"@s4"_s).editable = false;
    d.column(u"Prezime i ime"_s, V::IME, u"@s25"_s).editable = false;
    pickerTabs<VLASNICI>(d, u"&2) Sifra"_s);
    d.filter = common::ownerListFilter(ownerProfile(), true);
    return d;
}

ui::ListDeclaration anyOwnerPicker()
{
    using A = AVLASNICI::Field;
    ui::ListDeclaration d;
    d.table<AVLASNICI>();
    d.title = u"IZABERI VLASNIKA"_s;
    d.column(u"Sifra"_s, A::SH_VLASNIKA, u"@s4"_s).editable = false;
    d.column(u"Prezime i ime"_s, A::IME, u"@s25"_s).editable = false;
    pickerTabs<AVLASNICI>(d, u"&2) Sifra"_s);
    return d;
}

ui::ListDeclaration breederPicker()
{
    using A = AVLASNICI::Field;
    ui::ListDeclaration d;
    d.table<AVLASNICI>();
    d.title = u"EVIDENCIJA ODGAJIVAČA"_s;
    const int place = d.join(AMESTA::def(), J::LeftOuter, {{A::SH_MESTA, AMESTA::Field::SH_MESTA}});
    d.column(u"Sifra"_s, A::SH_VLASNIKA, u"@s4"_s);
    d.column(u"Ime"_s, A::IME, u"@s25"_s);
    d.column(u"Mesto"_s, AMESTA::Field::NAZIV, u"@s25"_s, place);
    d.column(u"Adresa"_s, A::ADRESA, u"@s25"_s);
    d.column(u"Ugovor"_s, A::SH_UGOVORA, u"@s5"_s);
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    pickerTabs<AVLASNICI>(d, u"&2) Šifra"_s);
    d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
        ui::RowColours c;
        if (list.view().value(row, 0, A::NEAKTIVAN).toInt() != 0)
            c.text = c.selectedBackground = QColor::fromRgb(ownerProfile().inactiveColour);
        return c;
    };
    return d;
}

} // namespace ovce
