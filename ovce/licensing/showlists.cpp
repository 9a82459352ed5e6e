// Ovce's owner show lists (SmotraV, SmotraVD, SmotraVDroo, SmotraBlanko, the
// animals not shown NijeNaSmotri), its ram licence lists, the ram list and the
// selection and licensing reports, and Table 1 of an owner's flock: the sheep
// register's declaration to the flock programs' licensing in common/shows,
// with the sheep's words.

#include "licensingprocedures.h"

#include "ovce/dictionary/ovcetables.h"
#include "ovce_dict/tables/T1OVCE.h"

#include "families/flock/shows/flocklicensing.h"
#include "families/flock/shows/flocktable1tables.h"

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

using common::shows::ShowListForm;

// The show list: the three measurement sets' latest, horns, wool, type and form for the commission,
// with the blank form's commission lines.
ShowListForm listForm(const ShowListForm &blank)
{
    // Starts from an empty form and takes only the commission lines from the blank one, so
    // everything else on the show list is set here.
    ShowListForm f;
    f.office = u"REGIONALNA ODGAJIVAČKA ORGANIZACIJA"_s;
    f.title = u"K O M I S I J S K I  Z A P I S N I K - S M O T R A"_s;
    f.titleX = 78;
    f.breed = true;
    f.phones = 2;
    // Each entry gives a horizontal position, the column's number, its heading, the field and the
    // picture. An empty field leaves the cell to be filled in by hand. The numbers reach 22 over
    // 23 entries because of 2a. The eight measurements stand 10.5 apart: 130 + 8 × 10.5 = 214,
    // where column 16 begins.
    f.columns = {{0, u"1"_s, u"R.br."_s, u"RB"_s, u"@n6"_s},
                 {10, u"2"_s, u"Tetovir\nbroj"_s, u"TETOVIR"_s, u"@s12"_s},
                 {28, u"2a"_s, u"ID"_s, u"ACS"_s, u"@s13"_s},
                 {50, u"3"_s, u"Pol"_s, u"POL"_s, u"@s1"_s},
                 {56, u"4"_s, u"Datum\nrođenja"_s, u"DATUM"_s, u"@d5"_s},
                 {72, u"5"_s, u"Poreklo\nOtac"_s, u"TETOVIR_O"_s, u"@s12"_s},
                 {90, u"6"_s, u"Poreklo\nMajka"_s, u"TETOVIR_M"_s, u"@s12"_s},
                 {108, u"7"_s, u"HB broj"_s, u"HB"_s, u"@s13"_s},
                 {130, u"8"_s, u"Visina\ngrebena"_s, u"VG"_s, u"@n3b"_s},
                 {140.5, u"9"_s, u"Dužina\ntrupa"_s, u"DT"_s, u"@n3b"_s},
                 {151, u"10"_s, u"Širina\ngrudi"_s, u"SG"_s, u"@n3b"_s},
                 {161.5, u"11"_s, u"Dubina\ngrudi"_s, u"DG"_s, u"@n3b"_s},
                 {172, u"12"_s, u"Obim\ngrudi"_s, u"OG"_s, u"@n3b"_s},
                 {182.5, u"13"_s, u"Obim\npred.\ncev."_s, u"OPC"_s, u"@n3b"_s},
                 {193, u"14"_s, u"Obim\ntestisa"_s, u"OT"_s, u"@n3b"_s},
                 {203.5, u"15"_s, u"Širina\nkarlice"_s, u"SK"_s, u"@n3b"_s},
                 {214, u"16"_s, QString(), QString(), QString()},
                 {220, u"17"_s, u"Vuna"_s, QString(), QString()},
                 {230, u"18"_s, u"Tip"_s, QString(), QString()},
                 {238, u"19"_s, u"Oblik"_s, QString(), QString()},
                 {247, u"20"_s, u"Masa\ngrla\n(kg)"_s, u"TEZ"_s, u"@n3b"_s},
                 {256, u"21"_s, u"Klasa"_s, QString(), QString()},
                 {265, u"22"_s, u"Primedba"_s, QString(), QString()}};
    // Heading of column 16, which has no title of its own above. It is placed at 216, between that
    // column's start at 214 and the next one at 220, so it has to move with them.
    f.upright = u"Rogovi"_s;
    f.uprightX = 216;
    // Copied from the blank form so that both forms name the same commission.
    f.commission[0] = blank.commission[0];
    f.commission[1] = blank.commission[1];
    return f;
}

// Binds the sheep's tables and words into one type for the flock templates. The tables are matched
// by position, so their order has to follow the parameters of FlockLicensingTables. The struct is
// never instantiated here; it serves only as a template argument.
struct SheepLicensing : flock::shows::FlockLicensingTables<Ovce, AOVCE, VLASNICI, MESTA, Sluzbe, KZAPO_NS, T1, PJAG,
                                                            TSQLVAR, PIZVEST>
{
    // Starts from the words shared by the flock programs and replaces or extends what is
    // particular to sheep. What is not assigned here keeps its shared value.
    static flock::shows::FlockLicensingWords words()
    {
        flock::shows::FlockLicensingWords w = flock::shows::flockLicensingWords();
        // These are names, not captions: a menu or button that calls a show list has to use the
        // same spelling.
        w.showList = u"SmotraV"_s;
        w.showSupplement = u"SmotraVD"_s;
        w.showSupplementRegional = u"SmotraVDroo"_s;
        // Needs the shared words to be loaded, since it reads the blank form's commission lines.
        // It takes no columns from there, so the additions below do not reach the show list.
        w.listForm = listForm(w.blankForm);
        // The blank form: wool for the commission, no measurements.
        w.blankForm.columns += {{102, u"7"_s, u"Kg"_s, QString(), QString()},
                                {122, u"8"_s, u"Dužina\npramena"_s, QString(), QString()},
                                {140, u"9"_s, u"Finoća u\nmikronima"_s, QString(), QString()},
                                {158, u"10"_s, u"Sortiment"_s, QString(), QString()},
                                {176, u"11"_s, u"Tip"_s, QString(), QString()},
                                {192, u"12"_s, u"Oblik"_s, QString(), QString()},
                                {208, u"13"_s, u"Masa\ngrla\n(kg)"_s, QString(), QString()},
                                {224, u"14"_s, u"Klasa"_s, QString(), QString()},
                                {240, u"15"_s, u"Primedba"_s, QString(), QString()}};
        // Origin over the sire and the dam, the wool's figures and the marks
        // each under a heading of their own.
        w.blankForm.columns[4].title = u"Otac"_s;
        // The edges of each group are column positions. The wool group runs from Kg at 102 to the
        // start of Tip at 176, and the marks cover Tip and Oblik up to 208, where the weight
        // begins. Moving a column means moving the edge with it.
        w.blankForm.groups = {{58, 102, u"Poreklo"_s}, {102, 176, u"Proizvodnja vune"_s}, {176, 208, u"Ocena za"_s}};
        // Adds a line below the shared letterhead instead of replacing it.
        w.letterhead << u"za ovčarstvo"_s;
        w.inspected = u" o izvršenom pregledu, ocenjivanju i klasiranju ovaca"_s;
        w.closing = u"Izvršila je pregled prikazanih ovaca kod navedene selekcijske organizacije, te ih je na osnovu "
                    u"proizvodnosti i eksterijera ocenila i klasirala kako je navedeno u ovom pregledu."_s;
        // The order is that of the licence lists: active, expired, expiring, without offspring,
        // without request, requests sent. The indexes 3 and 5 below depend on it.
        w.licenceTitles = {u"SPISAK AKTIVNIH OVNOVA"_s,
                           u"OVNOVI KOJIMA JE ISTEKLA DOZVOLA"_s,
                           u"OVNOVI KOJIMA ISTIČE DOZVOLA ZA 60 DANA"_s,
                           u"OVNOVI BEZ POTOMSTVA STARIJI OD 2 GODINE"_s,
                           u"OVNOVI STARIJI OD 12 MESECI ZA KOJE NIJE PODNET ZAHTEV"_s,
                           u"OVNOVI POSLATI ZAHTEVI ZA IZDAVANJE DOZVOLE"_s};
        // The prints start with the windows' titles; the two that differ are replaced afterwards,
        // so this copy has to stay ahead of them.
        w.licencePrintTitles = w.licenceTitles;
        w.licencePrintTitles[3] = u"OVNOVI BEZ POTOMSTVA STARIJI OD 24 MESECA"_s;
        // Ends in "from" because this print covers a period.
        w.licencePrintTitles[5] = u"OVNOVI POSLATI ZAHTEVI ZA IZDAVANJE DOZVOLE OD"_s;
        w.countCaption = u"UKUPNO OVNOVA:"_s;
        w.sireTitle = u"SPISAK OVNOVA"_s;
        w.sireListRuled = true;
        w.selectionTitle = u"ИЗВЕШТАЈ О ОДАБИРУ ОВНОВА ЗА ПРИРОДНО ПАРЕЊЕ"_s;
        w.licensingTitle = u"IZVEŠTAJ O LICENCIRANJU PRIPLODNOG OVNA"_s;
        w.textBlocksTitle = u"PODACI ZA IZVESTAJE O ODABIRU I LICENCIRANJU OVNOVA"_s;
        return w;
    }
};

} // namespace

// One set of profiles for the whole program, reached by reference; its licences member is what the
// tests pass to the licence list functions.
const flock::shows::FlockLicensingProfiles &licensingProfiles()
{
    return flock::shows::flockLicensing<SheepLicensing>();
}

// Passes the sheep's tables to the shared report through the template argument. The ram and the
// text block are taken from the session's buffers, so the caller fills those first and then owns
// the report it gets back.
std::unique_ptr<report::ViewReport> selectionReport(data::Session &session, bool licensing, const QString &query)
{
    return flock::shows::flockSelectionReport<SheepLicensing>(session, licensing, query);
}

// IspisTabele11: Table 1 of the owner in the owners' buffer (the owner's
// flock window's "TABELA 1"), the sheep by category, sent on request.
const flock::shows::FlockTable1Profile &flockTable1Profile()
{
    // The lambda runs once, on the first call, and later calls return the same object.
    static const flock::shows::FlockTable1Profile profile = [] {
        flock::shows::FlockTable1Profile p;
        flock::shows::setFlockTable1Tables<Ovce, PJAG, HIDOVI, Sluzbe, T1OVCE>(p);
        p.name = u"IspisTabele11"_s;
        p.female = u"ovca"_s;
        p.male = u"ovan"_s;
        p.older = u"dviska"_s;
        p.yearling = u"šilježe"_s;
        p.newborn = u"jagnje"_s;
        // Keyed by the category words set just above, so an assignment moved below this line would
        // leave its total with an empty key.
        p.totals = {{p.female, u"Овце"_s}, {p.male, u"Овнови"_s}, {p.older, u"Движад"_s},
                    {p.yearling, u"Шиљежад"_s}, {p.newborn, u"Јагњад"_s}};
        p.title = u"Списак грла оваца на газдинству"_s;
        // One row per category in the order of the totals, then the sum of them all.
        p.summaryRows = {u"Овце"_s, u"Овнови"_s, u"Движад (старости од 12 месеци до јагњења)"_s,
                         u"Шиљежад (старости од 6-12 месеци)"_s, u"Јагњад (старости од 0-6 месеци)"_s, u"Укупно"_s};
        using C = flock::shows::FlockTable1Column;
        // The order here is the order of the columns on paper.
        p.columns = {C::Line, C::Id, C::Tattoo, C::HerdBook, C::Category, C::Show};
        p.addressJoin = u","_s;
        return p;
    }();
    return profile;
}

// Registers everything this folder offers through a single call. Table 1 is added separately
// because it has its own profile and is not part of SheepLicensing.
void registerLicensingProcedures(ui::ProcedureRegistry &r)
{
    flock::shows::registerFlockLicensing<SheepLicensing>(r);
    // Hands over the function, so the profile need not exist yet at this point. The name has to
    // equal the one in the profile.
    flock::shows::registerFlockTable1<VLASNICI, MESTA>(r, u"IspisTabele11"_s, &flockTable1Profile);
}

} // namespace ovce
