// The goats' register declared to the flock programs' licensing of
// common/shows: the owner's show forms (SmotraKoze, SmotraKozeD,
// SmotraKozeDroo, SmotraBlanko) with the milk columns for the commission, the
// goats not shown (NijeNaSmotri), the bucks' licence lists, the buck list and
// the selection and licensing reports, with the goats' words.

#include "licensingprocedures.h"

#include "koze/dictionary/kozetables.h"

#include "families/flock/shows/flocklicensing.h"

using namespace Qt::StringLiterals;

namespace koze {

namespace {

using common::shows::ShowListForm;

// The commission's lines of the owner's form; the blank form's are longer.
const QString kCommission[2] = {
    u"Komisija određena rešenjem br.______________ od strane _______________________________ u sastavu : 1. "
    u"_____________________________"_s,
    u"2. __________________________  3. ___________________________ 4. ____________________________ 5. "
    u"_____________________________"_s};

// An owner's form: identity and parents printed, milk, weight, class and remarks for the commission.
ShowListForm listForm()
{
    ShowListForm f;
    f.office = u"PODRUČNA ZOOTEHNIČKA SLUŽBA"_s;
    f.title = u"K O M I S I J S K I  Z A P I S N I K"_s;
    f.titleX = 90;
    f.breed = true;
    f.phones = 1;
    f.columns = {{0, u"1"_s, u"R.br."_s, u"RB"_s, u"@n5"_s},
                 {10, u"2"_s, u"Tetovir\nbroj"_s, u"TETOVIR"_s, u"@s12"_s},
                 {30, u"2a"_s, u"HB broj"_s, u"HB"_s, u"@s13"_s},
                 {52, u"3"_s, u"Pol"_s, u"POL"_s, u"@s1"_s},
                 {58, u"4"_s, u"Datum\nrođenja"_s, u"DATUM"_s, u"@d5"_s},
                 {74, u"5"_s, u"Poreklo\nOtac"_s, u"TETOVIR_O"_s, u"@s12"_s},
                 {94, u"6"_s, u"Majka"_s, u"TETOVIR_M"_s, u"@s12"_s},
                 {114, u"7"_s, u"Proizvodnja\nmleka\nLaktacija"_s, QString(), QString()},
                 {131, u"8"_s, u"Dužina\nlaktacije"_s, QString(), QString()},
                 {146, u"9"_s, u"Mleka\n(kg)"_s, QString(), QString()},
                 {160, u"10"_s, u"m.m. %"_s, QString(), QString()},
                 {172, u"11"_s, u"prot. %"_s, QString(), QString()},
                 {184, u"12"_s, u"Masa\ngrla\n(kg)"_s, QString(), QString()},
                 {196, u"13"_s, u"Klasa"_s, QString(), QString()},
                 {208, u"14"_s, u"Primedba"_s, u"ACS"_s, u"@s20"_s}};
    f.commission[0] = kCommission[0];
    f.commission[1] = kCommission[1];
    return f;
}

struct GoatLicensing : flock::shows::FlockLicensingTables<Ovce, AOVCE, VLASNICI, MESTA, Sluzbe, KZAPO_NS, T1, PJAG,
                                                           TSQLVAR, PIZVEST>
{
    static flock::shows::FlockLicensingWords words()
    {
        flock::shows::FlockLicensingWords w = flock::shows::flockLicensingWords();
        w.showList = u"SmotraKoze"_s;
        w.showSupplement = u"SmotraKozeD"_s;
        w.showSupplementRegional = u"SmotraKozeDroo"_s;
        w.listForm = listForm();
        // The blank form of every owner: milk and scores for the commission.
        w.blankForm.columns += {{102, u"7"_s, u"Proizvodnja\nmleka\nLaktacija"_s, QString(), QString()},
                                {120, u"8"_s, u"Dužina\nlaktacija"_s, QString(), QString()},
                                {135, u"9"_s, u"Mleka\n(kg)"_s, QString(), QString()},
                                {149, u"10"_s, u"m.m. %"_s, QString(), QString()},
                                {161, u"11"_s, u"prot. %"_s, QString(), QString()},
                                {173, u"12"_s, u"Ocena za\nTip"_s, QString(), QString()},
                                {187, u"13"_s, u"Oblik"_s, QString(), QString()},
                                {199, u"14"_s, u"Masa\ngrla\n(kg)"_s, QString(), QString()},
                                {213, u"15"_s, u"Klasa"_s, QString(), QString()},
                                {227, u"16"_s, u"Primedba"_s, QString(), QString()}};
        w.letterhead << u"za kozarstvo"_s;
        w.inspected = u" o izvršenom pregledu, ocenjivanju i klasiranju koza"_s;
        w.closing = u"Izvršila je pregled prikazanih koza kod navedene selekcijske organizacije, te ih je na osnovu "
                    u"proizvodnosti i eksterijera ocenila i klasirala kako je navedeno u ovom pregledu."_s;
        w.licenceTitles = {u"SPISAK AKTIVNIH JARČEVA"_s,
                           u"JARČEVI KOJIMA JE ISTEKLA DOZVOLA"_s,
                           u"JARČEVI KOJIMA ISTIČE DOZVOLA ZA 60 DANA"_s,
                           u"JARČEVI BEZ POTOMSTVA STARIJI OD 2 GODINE"_s,
                           u"JARČEVI STARIJI OD 12 MESECI ZA KOJE NIJE PODNET ZAHTEV"_s,
                           u"JARČEVI POSLATI ZAHTEVI ZA IZDAVANJE DOZVOLE"_s};
        w.licencePrintTitles = w.licenceTitles;
        w.licencePrintTitles[3] = u"JARČEVI BEZ POTOMSTVA STARIJI OD 24 MESECA"_s;
        w.licencePrintTitles[5] = u"JARČEVI POSLATI ZAHTEVI ZA IZDAVANJE DOZVOLE OD"_s;
        w.countCaption = u"UKUPNO:"_s;
        w.licenceHeaderSorting = true;
        // The buck list's file and print are the ones both flock programs write (spisak_ovnova.txt).
        w.sireTitle = u"SPISAK JARČEVA"_s;
        w.sireListTakesQuery = true;
        // The buck list's file stands in the working folder, where the user looks for it.
        w.sireFileInWorkingFolder = true;
        // The goats' print names the buck by its ID first and keeps the herd-book number for the end.
        w.sireColumns = {u"RB"_s,   u"ID"_s,      u"TETOVIR"_s,  u"DATUM"_s, u"PEDIGRE"_s, u"RASA"_s,
                         u"VLASNIK"_s, u"SMOTRANO"_s, u"HB"_s, u"STATUS"_s, QString()};
        w.selectionTitle = u"ИЗВЕШТАЈ О ОДАБИРУ ЈАРЧЕВА ЗА ПРИРОДНО ПАРЕЊЕ"_s;
        w.licensingTitle = u"IZVEŠTAJ O LICENCIRANJU PRIPLODNOG JARCA"_s;
        w.textBlocksTitle = u"PODACI ZA IZVESTAJE O ODABIRU I LICENCIRANJU JARČEVA"_s;
        w.textBlocksNumberCentred = true;
        return w;
    }
};

} // namespace

const flock::shows::FlockLicensingProfiles &licensingProfiles()
{
    return flock::shows::flockLicensing<GoatLicensing>();
}

std::unique_ptr<report::ViewReport> selectionReport(data::Session &session, bool licensing, const QString &query)
{
    return flock::shows::flockSelectionReport<GoatLicensing>(session, licensing, query);
}

void registerLicensingProcedures(ui::ProcedureRegistry &r) { flock::shows::registerFlockLicensing<GoatLicensing>(r); }

} // namespace koze
