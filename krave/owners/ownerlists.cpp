#include "ownerlists.h"

#include "families/cattle/dictionary/schemasteps.h"
#include "families/cattle/owners/cowsfarmfile.h"
#include "families/cattle/owners/ownerfills.h"

#include "kraveowners.h"
#include "ownerwindows.h"

#include "common/frame/dateentry.h"
#include "common/owners/farmfileaction.h"
#include "common/owners/farmhandoff.h"
#include "common/owners/inactivebreeders.h"
#include "common/owners/ownerengine.h"
#include "families/cattle/owners/ownerform.h"
#include "families/cattle/owners/owneroptions.h"
#include "families/cattle/owners/ownerregister.h"
#include "krave_dict/tables/Asist.h"
#include "krave_dict/tables/AVlasnici.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/Trezor.h"
#include "krave_dict/tables/VLANAPOM.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/picture.h"
#include "platform/data/error.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"

#include <QtGui/QKeySequence>
#include <QtGui/QShortcut>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QVBoxLayout>

namespace krave {

namespace {

using common::ownerButton;

using V = VLASNICI::Field;
using J = data::View::Join;

QString ownerShown(const QString &picture, const QVariant &value)
{
    return core::Picture::cached(picture).format(value).trimmed();
}

// The owner register's columns and query, shared by the register and the finance list.
void ownerRegisterColumns(ui::ListDeclaration &d, int place)
{
    d.column(QStringLiteral("Šifra"), V::SH_VLASNIKA, QStringLiteral("@s4"));
    d.column(QStringLiteral("Prezime i ime"), V::IME, QStringLiteral("@s25"));
    d.column(QStringLiteral("Mesto"), MESTA::Field::NAZIV, QStringLiteral("@s25"), place);
    d.column(QStringLiteral("Adresa"), V::ADRESA, QStringLiteral("@s25"));
}

// "RADNI LIST (junice)", "UGOVOR" and "VIDI GRLA" stay enabled on an empty
// list, yet each works on one owner: the highlighted one, read again into the
// owner buffer (common::loadHighlightedOwner), then `procedure` for him.
// `notDone` names what is not done without him ("ugovor nije odštampan").
ui::ListAction highlightedOwnerButton(const char *name, const char *text, const char *procedure, const char *notDone)
{
    return ownerButton({.name = name, .text = text, .procedure = procedure, .needsRows = false, .inMenu = false,
                        .notDone = notDone});
}

} // namespace

BrowseVLASNICI::BrowseVLASNICI(const ui::ProcedureCall &call) : OwnerRegisterWindow(call) {}

ui::ListDeclaration ownerRegisterDeclaration(const OwnerRegisterValues &values)
{
    return cattle::ownerRegisterDeclaration<VLASNICI, MESTA, Asist, Trezor, Sluzbe>(ownerProfile(), values);
}

void BrowseVLASNICI::declare(ui::ListDeclaration &declaration)
{
    ui::ListDeclaration d = ownerRegisterDeclaration(registerValues());
    // The register's own row of buttons is long: view, insert, change,
    // delete and select are the frame's toolbar buttons and the list's keys
    // here (Enter picks when the register was called to pick), Esc closes.
    d.editButtonsShown = false;
    d.selectCloseHelpShown = false;

    // The print of the tab, each with the list's query.
    const auto onTab = [this](int tab) { return [this, tab] { return list() && list()->order() == tab; }; };
    ui::ListAction &byName = d.action(
        ownerButton({.name = "printName", .text = "ISPIS", .procedure = "IspisVlasnikaIme", .needsRows = false, .withQuery = true}));
    byName.visible = onTab(0);
    byName.inMenu = false;
    d.action(ownerButton({.name = "printCode", .text = "ISPIS", .procedure = "IspisVlasnikaSifra", .withQuery = true}))
        .inMenu = false;
    d.actions.last().visible = onTab(1);
    d.action(ownerButton({.name = "printPlace", .text = "ISPIS", .procedure = "IspisVlasnikaMesto", .withQuery = true}))
        .inMenu = false;
    d.actions.last().visible = onTab(2);
    // The pop-up menu offers the prints by code and by place on every tab,
    // first; their buttons stand on their own tab only (startup hides these).
    d.action(ownerButton({.name = "printCodeMenu", .text = "ISPIS", .procedure = "IspisVlasnikaSifra", .withQuery = true}))
        .menuOrder = 1;
    d.action(ownerButton({.name = "printPlaceMenu", .text = "ISPIS", .procedure = "IspisVlasnikaMesto", .withQuery = true}))
        .menuOrder = 2;
    d.action(placeAction());
    d.action(ownerButton({.name = "supplement", .text = "DOPUNA IZV.", .procedure = "IzvodDopuna", .withQuery = true}))
        .menuOrder = 14;
    d.action(ownerButton({.name = "extract", .text = "IZVOD", .procedure = "Ispis1Izvoda2", .withQuery = true}))
        .menuOrder = 5;
    d.action({.name = QStringLiteral("workSheet"), .text = QStringLiteral("RADNI LIST sa barkodom"),
              .run = [](ui::ListWindow &list, const data::FilterExpression &) {
                  const bool slip = ui::MessageBox::show(QStringLiteral("Ispis uplatnice?"), QStringLiteral("ISPIS UPLATNICE"),
                                                         ui::MessageIcon::Exclamation, QStringLiteral("Da|Ne"), 2, false,
                                                         list.window()) == 1;
                  list.callProcedure(QStringLiteral("RListPoJeziku"));
                  if (slip)
                      list.callProcedure(QStringLiteral("IspisUplatniceRL"));
              },
              .withCurrentRow = true, .menuOrder = 6});
    d.action(highlightedOwnerButton("heifers", "RADNI LIST (junice)", "RadniListVlasnik", "radni list nije odštampan"));
    d.action(highlightedOwnerButton("contract", "UGOVOR", "IspisUgovora", "ugovor nije odštampan"));
    d.action(ownerButton({"labContract", "UGOVOR KVIRN", "IspisLUgovora"}))
        .menuOrder = 13;
    {
        ui::ListAction &markers =
            d.action(ownerButton({.name = "markers", .text = "Oznake u tekstu ugovora", .procedure = "ObjasniPismo", .needsRows = false}));
        markers.inMenu = false;
        markers.tooltip = QStringLiteral("Oznake u tekstu ugovora");
    }
    d.action(ownerButton({"registration", "PRIJAVA", "IzborPrijave"}))
        .menuOrder = 9;
    d.actions.last().tooltip = QStringLiteral("Prijava za evidenciju proizvodjaca");
    d.action(ownerButton({"subsidy", "PRIJAVA PODSTICAJ", "IspisPodsticaj"}))
        .menuOrder = 3;
    d.action(ownerButton({.name = "tattoo", .text = "SPISAK ZA TETOVIRANJE", .procedure = "SpisakTetoviranja", .withQuery = true}))
        .menuOrder = 8;
    d.action(ownerButton({.name = "export", .text = "EKSPORT -> VLASNICI", .procedure = "ExportVlasnici", .withQuery = true}))
        .menuOrder = 4;
    d.action(highlightedOwnerButton("animals", "VIDI GRLA", "BrowseGRLAByGRL:Po_Vlasniku", "grla nisu prikazana"));
    d.action(ownerButton({"ownerData", "Podaci o vlasniku", "IspisPodatakaV"}))
        .menuOrder = 10;
    d.action(ownerButton({"farmList", "FARM LIST", "IspisFarmListaM"})).menuOrder = 12;
    d.action(ownerButton({"invoices", "FAKTURE", "BrowseFakture"})).menuOrder = 11;
    d.action(ownerButton({"young", "VIDI PODMLADAK", "BrowsePodmladV"})).menuOrder = 7;
    d.action(ownerButton({"landRequest", "ZAHTEV ZEM.", "IspisZahtevZem"})).menuOrder = 15;
    d.action(ownerButton({"inseminations", "PREGLED OSEMENJAVANJA", "OsemenGazdinstvo"}))
        .menuOrder = 16;
    d.action(ownerButton({"notes", "NAPOMENE", "NapomeneVlasnici"})).inMenu = false;
    d.action(ownerButton({"coordination", "KOORDINACIJA", "IspisKoordinacija"}))
        .menuOrder = 17;
    d.action(ownerButton({"lactations", "LAKTACIJE", "LaktacijeZaVlasnika"})).menuOrder = 18;
    d.action(ownerButton({"calvings", "PREGLED TELENJA", "TelenjaPoVlasnicima"}))
        .inMenu = false;
    {
        // An icon button; its tip is also the pop-up menu's entry.
        ui::ListAction &farm = d.action({.name = QStringLiteral("farmFile"),
                                         .text = QString::fromLatin1(cattle::kCowsFarmFileButton),
                                         .run = [this](ui::ListWindow &, const data::FilterExpression &) { writeFarmFile(); },
                                         .withCurrentRow = true, .rereadAfter = false, .menuOrder = 19});
        farm.tooltip = farm.text;
    }
    d.action(ownerButton({"holdings", "&HIDovi", "BrowseHIDovi"})).menuOrder = 20;
    d.action(ownerButton({"show", "SMOTRA", "RadnaSmotraV"})).menuOrder = 21;
    {
        // Behind the alert key: deletes the highlighted owner with his animals, then hides again.
        ui::ListAction &remove = d.action(ownerButton({"deleteOwner", "OBRIŠI VLASNIKA", "BrisanjeVlasnika"}));
        remove.inMenu = false;
        remove.visible = [this] { return m_deleteShown; };
        remove.run = [this](ui::ListWindow &list, const data::FilterExpression &) {
            list.callProcedure(QStringLiteral("BrisanjeVlasnika"));
            m_deleteShown = false;
            updateButtons();
        };
    }
    declaration = std::move(d);
}

int BrowseVLASNICI::startup()
{
    if (const int level = ListWindow::startup(); level != 0)
        return level;
    topArea()->insertWidget(0, makeActiveBox(QStringLiteral("Aktivni"), QString()));
    auto *optionsRow = new QHBoxLayout;
    makeOptions(*optionsRow, cattle::ReportDateAt::AfterNumber, QStringLiteral("Datum izveštaja:"));
    optionsRow->addStretch();
    topArea()->insertLayout(1, optionsRow);

    makeTaxLine([](const QVariant &tax) { return ownerShown(QStringLiteral("@s13"), tax); });
    connect(list(), &ui::RecordListView::orderChanged, this, [this](int index) {
        // The place tab without a place picked: the highlighted owner's place.
        if (index == 2 && m_place.trimmed().isEmpty()) {
            m_place = session()->record<MESTA>().SH_MESTA;
            if (m_place.trimmed().isEmpty())
                m_place = session()->record<VLASNICI>().SH_MESTA;
            list()->refresh();
        }
        updateButtons();
    });
    common::showContractMarkersButtonAsIcon(*this, QStringLiteral("markers"));
    for (const QString &menuOnly : {QStringLiteral("printCodeMenu"), QStringLiteral("printPlaceMenu")})
        if (QPushButton *b = button(menuOnly))
            b->hide();
    if (QPushButton *farm = button(QStringLiteral("farmFile"))) {
        farm->setText(QString());
        farm->setIcon(farm->style()->standardIcon(QStyle::SP_DriveNetIcon));
    }
    updateTax();
    updateButtons();
    return 0;
}

// The farm program learns its organisation and owner from this file: written
// in the working folder, then copied into the data root for the user to take
// to the farm. A copy that fails is told as a failure.
void BrowseVLASNICI::writeFarmFile()
{
    const VLASNICI &owner = session()->record<VLASNICI>();
    const common::FarmHandOff record =
        cattle::cowsFarmRecord(ui::AppState::instance().organisationNumber(), owner.SH_VLASNIKA, owner.IME);
    // The message names the file where it was written, and how the farm
    // program finds it (it takes it from there when it starts without a farm).
    // The farm program does not start over a database without a table it
    // reads, and a table is made as a window first opens it: those no window
    // has opened yet are made here.
    const auto makeFarmTables = [this]() -> QString {
        for (const data::TableDef *table : krave::farmProgramTables()) {
            data::TableAccess &access = session()->access(*table);
            if (const data::Result opened = access.open(); !opened)
                return QStringLiteral("Greska prilikom kreiranja registracionog fajla!\nTabela %1 nije napravljena u bazi, "
                                      "pa registracioni fajl nije upisan: program za farmu bez nje ne može da radi. "
                                      "Proverite vezu sa bazom i da li prijavljeni korisnik sme da pravi tabele, pa "
                                      "pokušajte ponovo.\n")
                           .arg(QString::fromLatin1(table->label))
                       + opened.error().engineWords().trimmed();
            access.close();
        }
        return QString();
    };
    common::writeFarmFile(*this, QString::fromLatin1(cattle::kCowsFarmFile), QString::fromLatin1(cattle::kCowsFarmCopy),
                          record, false, ui::MessageIcon::Exclamation,
                          QStringLiteral("Kreiran je registracioni fajl %1.  Program za farmu ga preuzima odatle kada se "
                                         "pokrene bez farme."),
                          makeFarmTables);
}

// The alert key (Ctrl+Shift+Delete) of the whole window brings the hidden deletion into view.
void BrowseVLASNICI::afterOpen()
{
    ListWindow::afterOpen();
    auto *key = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete), window());
    key->setObjectName(QStringLiteral("alertKey"));
    key->setContext(Qt::WindowShortcut);
    connect(key, &QShortcut::activated, this, [this] { alert(); });
}

void BrowseVLASNICI::alert()
{
    m_deleteShown = true;
    updateButtons();
}

// ---- owners by place ----

void OwnersByPlace::adjust(ui::ListDeclaration &d)
{
    d.headerSorting = true;
    // View, insert, change and delete through the frame's toolbar and the
    // list's keys, and Esc closes; "&Select" stands when it picks.
    d.editButtonsShown = false;
    d.closeButtonShown = false;
    for (ui::ListAction &a : d.actions)
        if (a.name == QStringLiteral("animals"))
            a.tooltip = QStringLiteral("View Child File");
}

// ---- pickers ----

namespace {

// `byName`: how the name tab finds an owner as the user types.
template<class Owners>
ui::ListDeclaration ownerPickerOf(ui::LocatorKind byName)
{
    ui::ListDeclaration d;
    d.table<Owners>();
    d.title = QStringLiteral("IZABERI VLASNIKA");
    d.column(QStringLiteral("Sifra"), Owners::Field::SH_VLASNIKA, QStringLiteral("@s4"));
    d.column(QStringLiteral("Prezime i ime"), Owners::Field::IME, QStringLiteral("@s25"));
    d.order(QStringLiteral("&1) Ime"), Owners::Key::Po_Imenu, byName);
    d.order(QStringLiteral("&2) Sifra"), Owners::Key::Po_ShVlasnika, ui::LocatorKind::Step);
    return d;
}

} // namespace

ui::ListDeclaration ownerPickerDeclaration(bool secondHandle)
{
    // The second handle's picker steps by each letter typed, and picks by
    // Enter or a double click, Esc leaving it; the first finds the name's
    // beginning as it is typed and shows Select and Close.
    if (!secondHandle)
        return ownerPickerOf<VLASNICI>(ui::LocatorKind::Incremental);
    ui::ListDeclaration d = ownerPickerOf<AVlasnici>(ui::LocatorKind::Step);
    d.selectButtonShown = false;
    d.closeButtonShown = false;
    return d;
}

ui::ListDeclaration placePickerDeclaration()
{
    ui::ListDeclaration d;
    d.table<MESTA>();
    d.title = QStringLiteral("IZABERI MESTO");
    d.column(QStringLiteral("Sifra"), MESTA::Field::SH_MESTA, QStringLiteral("@s5"));
    d.column(QStringLiteral("NAZIV"), MESTA::Field::NAZIV, QStringLiteral("@s25"));
    d.order(QStringLiteral("&1) Šifra"), MESTA::Key::PO_SIFRI);
    d.order(QStringLiteral("&2) Naziv"), MESTA::Key::PO_NAZIVU);
    return d;
}

// ---- the finance menu's owner list ----

ui::ListDeclaration financeOwnersDeclaration()
{
    ui::ListDeclaration d;
    d.table<VLASNICI>();
    d.title = QStringLiteral("EVIDENCIJA VLASNIKA");
    d.headerSorting = true;
    const int place = d.join(MESTA::def(), J::LeftOuter, {{V::SH_MESTA, MESTA::Field::SH_MESTA}});
    ownerRegisterColumns(d, place);
    d.column(QString(), V::TELEFON1, QStringLiteral("@s10")).group = QStringLiteral("TELEFONI");
    d.column(QString(), V::TELEFON2, QStringLiteral("@s10")).group = QStringLiteral("TELEFONI");
    d.column(QStringLiteral("JMBG"), V::JMBG, QStringLiteral("@n013"));
    d.column(QStringLiteral("BPG"), V::BPG, QStringLiteral("@n012"));
    d.column(QStringLiteral("PIB"), V::PIB, QStringLiteral("@s9"));
    d.column(QStringLiteral("RACUN"), V::RACUN, QStringLiteral("@s20"));
    d.column(QStringLiteral("Banka"), V::BANKA, QStringLiteral("@s25"));
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    d.order(QStringLiteral("&1) Ime"), VLASNICI::Key::Po_Imenu);
    d.order(QStringLiteral("&2) Šifra"), VLASNICI::Key::Po_ShVlasnika);
    d.order(QStringLiteral("&3) Mesto"), VLASNICI::Key::Po_ShMesta);
    // "&View" shows the highlighted owner's form; the list changes no owner.
    d.action({.name = QStringLiteral("view"), .text = QStringLiteral("&View"),
              .run = [](ui::ListWindow &w, const data::FilterExpression &) {
                  w.callProcedure(QStringLiteral("UpdateVLASNICI"), ui::RequestCode::View);
              },
              .inMenu = false, .withCurrentRow = true});
    d.action(ownerButton({"card", "VIDI KARTICU", "BrowseFKartica"}));
    return d;
}

void FinanceOwners::declare(ui::ListDeclaration &declaration)
{
    declaration = financeOwnersDeclaration();
    declaration.value(QStringLiteral("KARTICA"), [this] { return list() ? list()->order() : 0; });
    declaration.value(QStringLiteral("MESTO"), [this] { return m_place; });
    declaration.filter = QStringLiteral("KARTICA <> 2 OR VLA:SH_MESTA = MESTO");
    declaration.actions.prepend({.name = QStringLiteral("place"), .text = QStringLiteral("IZABERI MESTO"),
                                 .run = [this](ui::ListWindow &, const data::FilterExpression &) {
                                     if (callProcedure(QStringLiteral("SelectMESTA"), ui::RequestCode::Select) ==
                                         ui::ResponseCode::Completed)
                                         m_place = session()->record<MESTA>().SH_MESTA;
                                 },
                                 .needsRows = false, .inMenu = false, .withCurrentRow = true});
}

int FinanceOwners::startup()
{
    if (const int level = ListWindow::startup(); level != 0)
        return level;
    m_below = new QLabel;
    bottomArea()->insertWidget(0, m_below);
    const auto update = [this] {
        const ui::ListRow *row = list()->current();
        if (!row) {
            m_below->clear();
            return;
        }
        const data::View &v = list()->view();
        m_highlightedPlace = v.value(row->values(), 0, V::SH_MESTA).toString();
        m_below->setText(QStringLiteral("BPG: %1   PIB: %2   BANKA: %3   RAČUN: %4")
                             .arg(v.value(row->values(), 0, V::BPG).toString().trimmed(),
                                  v.value(row->values(), 0, V::PIB).toString().trimmed(),
                                  v.value(row->values(), 0, V::BANKA).toString().trimmed(),
                                  v.value(row->values(), 0, V::RACUN).toString().trimmed()));
    };
    connect(list(), &ui::RecordListView::currentChanged, this, update);
    connect(list(), &ui::RecordListView::rowsReloaded, this, update);
    connect(list(), &ui::RecordListView::orderChanged, this, [this](int index) {
        if (index == 2 && m_place.trimmed().isEmpty()) {
            m_place = !m_highlightedPlace.trimmed().isEmpty() ? m_highlightedPlace : session()->record<MESTA>().SH_MESTA;
            list()->refresh();
        }
    });
    update();
    return 0;
}

// ---- the owners' species settings ----

namespace {

QIcon ownerMark()
{
    return QApplication::style()->standardIcon(QStyle::SP_DialogApplyButton);
}

} // namespace

ui::ListDeclaration ownerSettingsDeclaration()
{
    ui::ListDeclaration d;
    d.table<VLASNICI>();
    d.title = QStringLiteral("VLASNICI");
    d.form = QStringLiteral("UpdatePodesVla");
    const int place = d.join(MESTA::def(), J::LeftOuter, {{V::SH_MESTA, MESTA::Field::SH_MESTA}});
    d.column(QStringLiteral("SIFRA"), V::SH_VLASNIKA, QStringLiteral("@s4"));
    d.column(QStringLiteral("PREZIME I IME"), V::IME, QStringLiteral("@s25"));
    d.column(QStringLiteral("MESTO"), MESTA::Field::NAZIV, QStringLiteral("@s25"), place);
    d.column(QStringLiteral("ADRESA"), V::ADRESA, QStringLiteral("@s25"));
    const struct { const char *header; int field; } flags[] = {
        {"GOVEDA", V::GOVEDA}, {"OVCE/KOZE", V::OVCEKOZE}, {"SVINJE", V::SVINJE}, {"KONJI", V::KONJI}};
    for (const auto &f : flags) {
        ui::ListColumn &c = d.column(QString::fromLatin1(f.header), f.field, QStringLiteral("@s1"));
        c.icon = [](const QVariant &v) { return v.toInt() != 0 ? ownerMark() : QIcon(); };
        c.value = [](const ui::RecordListView &, const data::ViewRow &) { return QVariant(QString()); };
    }
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    d.order(QStringLiteral("&1) Ime"), VLASNICI::Key::Po_Imenu);
    d.order(QStringLiteral("&2) Sifra"), VLASNICI::Key::Po_ShVlasnika);
    d.action({.name = QStringLiteral("allCattle"), .text = QStringLiteral("UPIŠI SVIMA GOVEDA"),
              .run = [](ui::ListWindow &list, const data::FilterExpression &) {
                  // One transaction: every owner gets the flag, or none when the write fails.
                  const ui::ProcessDeclaration process{
                      .procedure = QStringLiteral("PodesavanjeVlasnika"),
                      .title = QStringLiteral("UPIS U TOKU..."),
                      .cancellable = false,
                      .caption = QStringLiteral("UPIS U TOKU..."),
                      .doneText = QString(),
                      .failedMessage = [](const data::Result &failed) {
                          return ownerChangeFailed(QStringLiteral("Oznaka GOVEDA nije upisana vlasnicima"), failed);
                      }};
                  data::Session &session = *list.session();
                  ui::runProcess(process, [&](ui::ProcessRun &run) {
                      int owners = 0;
                      const data::Result r = common::OwnerEngine(session, ownerProfile()).setSpeciesForAll(&owners);
                      // The bar runs to the number of owners, full once they are written.
                      run.setRange(owners);
                      run.setProgress(r ? owners : 0);
                      return r;
                  }, list.window());
              },
              .besideView = true});
    return d;
}

// ---- notes ----

OwnerNotes::OwnerNotes(const ui::ProcedureCall &call)
    : HeadedListWindow(call, cattle::ownerNotesList<VLANAPOM>(call.session->record<VLASNICI>().SH_VLASNIKA),
                       ownerShown(QStringLiteral("@s25"), call.session->record<VLASNICI>().IME), Place::Below)
{
}

// ---- inactive breeders ----

ui::ListDeclaration inactiveBreedersDeclaration()
{
    ui::ListDeclaration d = common::inactiveBreedersDeclaration<VLASNICI, MESTA>(VLASNICI::Key::Po_Imenu,
                                                                                QStringLiteral("OdrediPeriod"));
    // Krave's name order finds an owner by the name's beginning as it is typed.
    d.orders.front().locator = ui::LocatorKind::Incremental;
    return d;
}

InactiveBreeders::InactiveBreeders(const ui::ProcedureCall &call)
    : InactiveOwnersWindow(call, {.objectName = QString(), .text = cattle::InactiveCountLook::Text::Padded})
{
}

void InactiveBreeders::declare(ui::ListDeclaration &declaration)
{
    declaration = inactiveBreedersDeclaration();
}

} // namespace krave
