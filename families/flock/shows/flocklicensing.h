#pragma once
// The shows' side of a flock program that the sheep's and the goats' registers
// share: the owner's show lists and the animals not shown, the males' licence
// lists and their prints, the sire list and its file, the selection and
// licensing reports with their text blocks. Both programs keep one layout of
// the register and its neighbours, so a program names its record types and
// its words, and everything else is declared here once:
//
//     struct Tables : flock::shows::FlockLicensingTables<Ovce, AOVCE, VLASNICI, MESTA, Sluzbe, KZAPO_NS, T1, PJAG,
//                                                         TSQLVAR, PIZVEST> {
//         static flock::shows::FlockLicensingWords words();   // from flockLicensingWords()
//     };
//     flock::shows::registerFlockLicensing<Tables>(registry);

#include "common/shows/licencelists.h"
#include "common/shows/ownershowlists.h"
#include "families/flock/shows/selectionreport.h"
#include "families/flock/shows/sirelist.h"
#include "common/shows/textblocks.h"


#include "platform/core/clock.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"

#include <array>

namespace flock::shows {

struct FlockLicensingWords
{
    // The owner's show lists: the list, its two supplements (the basic and
    // the regional organisation's), the blank form of every owner, the
    // animals not shown and their print.
    QString showList, showSupplement, showSupplementRegional, blankList, notShown, notShownPrint;
    common::shows::ShowListForm listForm, blankForm;
    QStringList letterhead;   // the main organisation's two lines
    QString inspected;        // " o izvršenom pregledu, ocenjivanju i klasiranju ..."
    QString closing;          // the commission's closing sentence
    // The licence lists, in the order of LicenceList: procedures, window titles, print titles.
    std::array<QString, 6> licenceLists, licenceTitles, licencePrintTitles;
    QString countCaption;     // "UKUPNO ...:"
    bool licenceHeaderSorting = false;   // a click on a licence list's column heading sorts it
    // The sire list: its file (in the data folder, or in the working folder
    // where the user starts the program), its print and title.
    QString sireFile, sireReport, sireTitle;
    bool sireFileInWorkingFolder = false;
    // The sire print's columns by field, left to right (SireListProfile::columns).
    QStringList sireColumns;
    bool sireListRuled = false;   // the column titles boxed, every line ruled
    // The register list's query limits the offspring whose sires are listed
    // (else the whole register is read and the query dropped).
    bool sireListTakesQuery = false;
    // The selection and licensing reports and their text blocks' list.
    QString selectionTitle, licensingTitle, textBlocksTitle;
    bool textBlocksNumberCentred = false;   // the text blocks' list shows "RB" centred
};

// The words both flock programs give alike: the blank form's and the animals
// not shown's procedures, the main organisation's first letterhead line, the
// licence lists' procedures, the sire list's file and print, and the blank
// form of every owner up to the columns the commission fills in (its office,
// title, the animal's identity and parents, the commission's long lines). The
// program adds its own words, its list form and the blank form's last columns.
FlockLicensingWords flockLicensingWords();

// The record types the licensing reads, as both flock programs name them: the
// register and its second buffer, the owners, places and offices, the
// commission records' items, the work table, the births, the offspring's work
// table and the reports' texts. A program derives its tables from this and
// adds words().
template<class AnimalsT, class AnimalsAgainT, class OwnersT, class PlacesT, class OfficesT, class ItemsT, class WorkT,
         class BirthsT, class OffspringT, class TextsT>
struct FlockLicensingTables
{
    using Animals = AnimalsT;
    using AnimalsAgain = AnimalsAgainT;
    using Owners = OwnersT;
    using Places = PlacesT;
    using Offices = OfficesT;
    using Items = ItemsT;
    using Work = WorkT;
    using Births = BirthsT;
    using Offspring = OffspringT;
    using Texts = TextsT;
};

// What registerFlockLicensing declares, taken from the program's record types once.
struct FlockLicensingProfiles
{
    FlockLicensingWords words;
    common::shows::OwnerShowListProfile shows;
    common::shows::LicenceListProfile licences;
    flock::shows::SireListProfile sires;
    SelectionReportProfile selection;
};

template<class T>
common::shows::OwnerShowListProfile flockOwnerShowListProfile(const FlockLicensingWords &w)
{
    using A = typename T::Animals;
    using F = typename A::F;
    using O = typename T::Owners;
    using W = typename T::Work::F;
    common::shows::OwnerShowListProfile p;
    p.animals = &A::def();
    p.animalsAgain = &T::AnimalsAgain::def();
    p.animalsOrder = A::Key::PO_SMOTRI;
    auto &a = p.animal;
    a.id = F::ACS.index;
    a.tattoo = F::TETOVIR.index;
    a.owner = F::SH_VLASNIKA.index;
    a.sex = F::POL.index;
    a.birthDay = F::DATUM.index;
    a.herdBook = F::HB.index;
    a.sire = F::TETOVIR_O.index;
    a.dam = F::TETOVIR_M.index;
    a.breed = F::RASA.index;
    a.excluded = F::IZBACISASMOTRE.index;
    a.culledDay = F::DATUMIZL.index;
    a.showDay = F::DATUMSMOTRE.index;
    const int days[3] = {F::DATUMM1.index, F::DATUMM2.index, F::DATUMM3.index};
    const int weights[3] = {F::TEZ1.index, F::TEZ2.index, F::TEZ3.index};
    const int measures[8][3] = {{F::VG1.index, F::VG2.index, F::VG3.index},
                                {F::DT1.index, F::DT2.index, F::DT3.index},
                                {F::SG1.index, F::SG2.index, F::SG3.index},
                                {F::DG1.index, F::DG2.index, F::DG3.index},
                                {F::OBIMGRUDI1.index, F::OBIMGRUDI2.index, F::OBIMGRUDI3.index},
                                {F::OBIM1.index, F::OBIM2.index, F::OBIM3.index},
                                {F::OBIMTESTISA1.index, F::OBIMTESTISA2.index, F::OBIMTESTISA3.index},
                                {F::SIRINAKARLICE1.index, F::SIRINAKARLICE2.index, F::SIRINAKARLICE3.index}};
    for (int s = 0; s < 3; ++s) {
        a.measureDays[s] = days[s];
        a.weights[s] = weights[s];
        for (int m = 0; m < 8; ++m)
            a.measures[m][s] = measures[m][s];
    }
    p.owners = &O::def();
    p.places = &T::Places::def();
    p.offices = &T::Offices::def();
    p.ownerCode = O::F::SH_VLASNIKA.index;
    p.ownerPlace = O::F::SH_MESTA.index;
    p.ownerInactive = O::F::NEAKTIVAN.index;
    p.placeCode = T::Places::F::SH_MESTA.index;
    p.placeOffice = T::Places::F::SH_SLUZBE.index;
    p.officeCode = T::Offices::F::SH_SLUZBE.index;
    p.items = &T::Items::def();
    p.itemId = T::Items::F::ID.index;
    p.itemOwner = T::Items::F::SH_VLASNIKA.index;
    p.itemTattoo = T::Items::F::TETOVIR.index;
    p.itemYear = T::Items::F::GODINA.index;
    p.work = &T::Work::def();
    const int work[10] = {W::RB.index,    W::ID.index,     W::TETOVIR.index, W::KATEGORIJA.index, W::HB.index,
                          W::REGBR.index, W::SMOTRA.index, W::OVAN.index,    W::DATUM.index,      W::DATUMPJ.index};
    std::copy(std::begin(work), std::end(work), std::begin(p.workFields));
    p.workOrder = T::Work::Key::PO_ID;
    p.supplementTable = QStringLiteral("#zzz_dopunas");
    p.notShownTable = QStringLiteral("#zzz_bez_smotre");
    p.letterhead = w.letterhead;
    p.inspected = w.inspected;
    p.closing = w.closing;
    p.listForm = w.listForm;
    p.blankForm = w.blankForm;
    return p;
}

// The query fields the licence lists offer (the register's query family),
// over the tables `p` names.
QList<ui::QueryField> flockLicenceQueryFields(const common::shows::LicenceListProfile &p);

template<class T>
common::shows::LicenceListProfile flockLicenceListProfile(const FlockLicensingWords &w)
{
    using A = typename T::Animals;
    using F = typename A::F;
    using O = typename T::Owners;
    common::shows::LicenceListProfile p;
    p.animals = &A::def();
    p.byTattoo = A::Key::PO_TETOVIRU;
    p.byId = A::Key::PO_ACS;
    auto &a = p.animal;
    a.tattoo = F::TETOVIR.index;
    a.id = F::ACS.index;
    a.key = F::KLJUC.index;
    a.part = F::DEO.index;
    a.herdBook = F::HB.index;
    a.owner = F::SH_VLASNIKA.index;
    a.birthDay = F::DATUM.index;
    a.breed = F::RASA.index;
    a.sex = F::POL.index;
    a.culledDay = F::DATUMIZL.index;
    a.licence = F::BROJDOZVOLE.index;
    a.validUntil = F::DATUMVAZENJAD.index;
    a.requestDay = F::DATUMZAHTEVADOZVOLE.index;
    p.male = QStringLiteral("M");
    p.owners = &O::def();
    p.places = &T::Places::def();
    p.offices = &T::Offices::def();
    p.ownerCode = O::F::SH_VLASNIKA.index;
    p.ownerName = O::F::IME.index;
    p.ownerPlace = O::F::SH_MESTA.index;
    p.placeCode = T::Places::F::SH_MESTA.index;
    p.placeOffice = T::Places::F::SH_SLUZBE.index;
    p.officeCode = T::Offices::F::SH_SLUZBE.index;
    p.births = &T::Births::def();
    p.birthSire = T::Births::F::IDO.index;
    p.offspring = &T::Offspring::def();
    p.offspringAnimal = T::Offspring::F::REC_ID.index;
    p.offspringCount = T::Offspring::F::R_SHORT.index;
    p.offspringName = QStringLiteral("#zzz_potomstvo");
    p.procedures = w.licenceLists;
    p.titles = w.licenceTitles;
    for (int i = 0; i < 6; ++i)
        p.prints[i] = QStringLiteral("Ispis") + p.procedures[i];
    p.printTitles = w.licencePrintTitles;
    p.countCaption = w.countCaption;
    p.headerSorting = w.licenceHeaderSorting;
    p.periodDialog = QStringLiteral("OdDoDatuma");
    p.queryFamily = QStringLiteral("BrowseOvce");
    p.queryFields = flockLicenceQueryFields(p);
    return p;
}

template<class T>
flock::shows::SireListProfile flockSireListProfile(const FlockLicensingWords &w)
{
    using A = typename T::Animals;
    using F = typename A::F;
    using O = typename T::Owners;
    flock::shows::SireListProfile p;
    p.animals = &A::def();
    auto &a = p.animal;
    a.id = F::ACS.index;
    a.tattoo = F::TETOVIR.index;
    a.owner = F::SH_VLASNIKA.index;
    a.sireTattoo = F::TETOVIR_O.index;
    a.birthDay = F::DATUM.index;
    a.breed = F::RASA.index;
    a.showLine = F::RBNASMOTRI.index;
    a.pedigree = F::BROJPEDIGREA.index;
    a.herdBook = F::HB.index;
    a.culledDay = F::DATUMIZL.index;
    p.owners = &O::def();
    p.places = &T::Places::def();
    p.ownerCode = O::F::SH_VLASNIKA.index;
    p.ownerName = O::F::IME.index;
    p.ownerPlace = O::F::SH_MESTA.index;
    p.placeCode = T::Places::F::SH_MESTA.index;
    p.placeName = T::Places::F::NAZIV.index;
    p.fileName = w.sireFile;
    p.reportName = w.sireReport;
    p.title = w.sireTitle;
    p.columns = w.sireColumns;
    p.ruled = w.sireListRuled;
    return p;
}

template<class T>
SelectionReportProfile flockSelectionReportProfile(const FlockLicensingWords &w)
{
    using A = typename T::Animals;
    using O = typename T::Owners;
    SelectionReportProfile p;
    p.animals = &A::def();
    p.animalId = A::F::ACS.index;
    p.animalOwner = A::F::SH_VLASNIKA.index;
    p.byId = A::Key::PO_ACS;
    p.owners = &O::def();
    p.ownerCode = O::F::SH_VLASNIKA.index;
    p.ownerPlace = O::F::SH_MESTA.index;
    p.places = &T::Places::def();
    p.placeCode = T::Places::F::SH_MESTA.index;
    p.selectionTitle = w.selectionTitle;
    p.licensingTitle = w.licensingTitle;
    p.requestDay = [] { return common::shows::reportDay(); };
    return p;
}

template<class T>
const FlockLicensingProfiles &flockLicensing()
{
    static const FlockLicensingProfiles profiles = [] {
        FlockLicensingProfiles p;
        p.words = T::words();
        p.shows = flockOwnerShowListProfile<T>(p.words);
        p.licences = flockLicenceListProfile<T>(p.words);
        p.sires = flockSireListProfile<T>(p.words);
        p.selection = flockSelectionReportProfile<T>(p.words);
        return p;
    }();
    return profiles;
}

// The sire list's lines as the program reads them: its whole register, or
// the sires of the animals `query` (a register list's) keeps when the
// program's sire list takes the query. `step` as sireLines calls it.
QList<flock::shows::SireLine> flockSireLines(data::Session &session, const FlockLicensingProfiles &p, const QString &query,
                               QString *error, const std::function<void()> &step = {});

// The show lists, the licence lists and the sire list of `p`, which lives as
// long as the registry.
void registerFlockShowLists(ui::ProcedureRegistry &registry, const FlockLicensingProfiles &p);
void registerFlockLicenceLists(ui::ProcedureRegistry &registry, const FlockLicensingProfiles &p);
void registerFlockSireList(ui::ProcedureRegistry &registry, const FlockLicensingProfiles &p);

// The selection report ("IzvestajOdabir") or the licensing report
// ("IzvestajLicenc") of the male in the register's buffer, with the text
// block in the texts' buffer.
template<class T>
std::unique_ptr<report::ViewReport> flockSelectionReport(data::Session &session, bool licensing, const QString &query)
{
    const auto &t = session.record<typename T::Texts>();
    return selectionReport(session, flockLicensing<T>().selection, licensing, session.record<typename T::Animals>().ACS,
                           {t.TEKSTOCENA, t.TEKSTPREPORUKA, t.TEKSTOBRAZLOZ, t.TEKSTZDRAV}, query);
}

template<class T>
void registerFlockSelectionReports(ui::ProcedureRegistry &r)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    const auto run = [](const ui::ProcedureCall &call, bool licensing) {
        // The query handed over belongs to this print, printed or not.
        const QString query = call.handed.query;
        return runSelectionReport<typename T::Animals, typename T::Texts>(call, flockLicensing<T>().selection, licensing,
                                                                          query);
    };
    r.add(QStringLiteral("IzvestajOdabir"), K::Report, S::CallersSession,
          [run](const ui::ProcedureCall &call) { return run(call, false); });
    r.add(QStringLiteral("IzvestajLicenc"), K::Report, S::CallersSession,
          [run](const ui::ProcedureCall &call) { return run(call, true); });
    r.add(QStringLiteral("BrowsePIzvest"), K::ListWindow, S::OwnSession, [](const ui::ProcedureCall &call) {
        const FlockLicensingWords &w = flockLicensing<T>().words;
        ui::ListDeclaration d = common::shows::textBlocksDeclaration<typename T::Texts>(w.textBlocksTitle, QStringLiteral("UpdatePIZVEST"));
        if (w.textBlocksNumberCentred)
            d.columns.first().alignment = Qt::AlignCenter;
        return ui::ListWindow::run(call, std::move(d));
    });
    r.add(ui::FormWindow::procedure<common::shows::TextBlockForm<typename T::Texts>>(QStringLiteral("UpdatePIZVEST")));
}

// Everything above, by the names the program's menu and buttons use.
template<class T>
void registerFlockLicensing(ui::ProcedureRegistry &r)
{
    const FlockLicensingProfiles &p = flockLicensing<T>();
    registerFlockShowLists(r, p);
    registerFlockLicenceLists(r, p);
    registerFlockSireList(r, p);
    registerFlockSelectionReports<T>(r);
}

} // namespace flock::shows
