/*
 * Builds what the shared flock windows need to know about lambings: the rules and checks, the
 * texts of the birth windows, the texts of the register and the tables. The birth profile and
 * birth words start from the family's layout and replace only what differs, while the register
 * words start from an empty set. Rules and words are built on first use and then shared by
 * reference; the tables are made for each call. LambingRecords hands all four to the window
 * templates.
 */
#include "lambingprofile.h"

#include "families/flock/calvings/flockbirthlayout.h"

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

flock::FlockBirthProfile makeBirthProfile()
{
    flock::FlockBirthProfile p = flock::flockLayoutBirthProfile();
    // With parents required, LambingForm::validate looks up the breed of one dam's lamb only when
    // both parent identifiers are present.
    p.parentsRequired = true;
    // This makes LambingForm::save report a parent key of 0 with the keysMissing text below.
    p.parentKeys = true;
    flock::FlockBirthChecks &c = p.checks;
    c.parentsMissing = u"Nisu uneti podaci o roditeljima!"_s;
    c.beforeDamBirth = u"Datum jagnjenja stariji od majke!"_s;
    c.future = u"Datum jagnjenja je u budućnosti!"_s;
    c.previousBirth = u"Datum jagnjenja u koliziji sa prethodnim datumom jagnjenja!"_s;
    c.keysMissing = u"Nisu uneti kljucevi roditeljima!"_s;
    return p;
}

// Fields not assigned here keep the family's wording, so a change to the layout's words also shows
// in these windows.
flock::FlockBirthWords makeWords()
{
    flock::FlockBirthWords w = flock::flockLayoutBirthWords();
    w.registerFormTitle = u"Form PJAG"_s;
    w.damIdPrompt = u"ID MAJKE:"_s;
    w.birthDescription = u"OPIS JAGNJENJA"_s;
    w.damWeight30 = u"TEZINA 1.mes:"_s;
    w.damNotePrompt = u"PRIMEDBA"_s;
    w.damOfficeTip = u"MATICNI BROJ OOO u ciji je broj registra"_s;
    w.damPlanSire = u"OVAN:"_s;
    w.breedReplaced = u"Rasa jagnjeta ne postoji, upisana je rasa majke!"_s;
    w.birthsTitle = u"JAGNJENJA"_s;
    w.damBirthsTitle = u"JAGNJENJA"_s;
    w.servicesTitle = u"JAGNJENJA (PRIPUSTI)"_s;
    // Both markers must stay in the text: %1 is the place of the ram's tattoo and %2 that of his
    // identifier.
    w.servicesHeading = u"TETOVIR OVNA: %1    ID OVNA: %2"_s;
    w.youngColumn = u"JAGNJE"_s;
    w.damYoungColumn = u"OPIS"_s;
    w.servicesYoungColumn = u"OPIS JAGNJETA"_s;
    w.serviceDescription = u"OPIS JAGNJENJA"_s;
    w.servicesDay = u"@d5"_s;
    w.servicesQuery = true;
    w.damBirthColumn = u"OPIS JAGNJENJA"_s;
    w.damInternalMark = true;
    w.bioTestButton = u"&BIOLOŠKI TEST OVNOVA"_s;
    w.kinshipRunDay = u"@d5"_s;
    w.pickerTitle = u"IZABERI OVNA"_s;
    w.servicesPrintTitle = u"PRIPUSTI ZA OVNA"_s;
    w.bookPrintTitle = u"KNJIGA PRIPUSTA ZA OVNA"_s;
    w.printSireTattoo = u"Tetovir broj ovna:"_s;
    w.printSireId = u"ID ovna:"_s;
    w.printDamColumn = u"Tetovir\nbroj ovce"_s;
    w.printBornColumn = u"Ojagnjena\ndana\n(datum)"_s;
    w.printTypeColumn = u"Tip\njagnjenja\n(J,B,T,C)"_s;
    w.bookTypeColumn = u"Tip\njagnjenja\n(J,B,T,C)"_s;
    w.printSexColumn = u"Pol\njagnjeta"_s;
    w.printWeightColumn = u"Masa na\njagnjenju"_s;
    return w;
}

flock::FlockRegisterWords makeRegisterWords()
{
    flock::FlockRegisterWords w;
    w.booksTitle = u"IZABERI KNJIGU REGISTRA JAGNJENJA"_s;
    w.viewButton = u"&VIDI REGISTAR JAGNJENJA"_s;
    w.duplicatesNotice = u"U REGISTRU JAGNJENJA POSTOJE DUPLI ID BROJEVI !"_s;
    w.listTitle = u"REGISTAR JAGNJENJA"_s;
    w.queryFamily = u"VidiRegistarJagnjenja"_s;
    w.printChoice = u"IspisRegistra"_s;
    w.olderPdfName = u"IzvodRegistra"_s;
    w.olderPdfCreator = u"Ovce"_s;
    w.noteHeading = u"INT OZNAKA"_s;
    // Heading, field and picture describe one column and have to change together; the picture is
    // the one the lambing form uses for INT_OZNAKA.
    w.noteField = PJAG::Field::INT_OZNAKA;
    w.notePicture = u"@s20"_s;
    w.latinTitle = u"REGISTAR JAGNJENJA"_s;
    w.latinTattoo = u"Tetovir broj\njagnjeta"_s;
    w.latinSex = u"Pol\njagnjeta"_s;
    w.latinDay = u"Datum\njagnjenja"_s;
    w.latinType = u"Tip\njagnjenja"_s;
    w.latinWeight = u"na\njagnjenju"_s;
    w.cyrillicTitle = u"РЕГИСТАР ЈАГЊЕЊА"_s;
    w.cyrillicTypeSexDay = u"ТИП\nПОЛ\nДатум јагњења"_s;
    w.cyrillicWeight = u"на\nјагњењу"_s;
    w.newerYoung = u"Ј А Г Њ Е"_s;
    w.newerWeight = u"јагњењу\n30 дана"_s;
    w.extractYoung = u"J A G NJ E"_s;
    w.extractBirth = u"JAGNJENJE"_s;
    w.extractWeights = u"jagnjenju  30 dana\nDatum  zalučenju"_s;
    return w;
}

} // namespace

const flock::FlockRegisterWords &lambingRegisterWords()
{
    static const flock::FlockRegisterWords words = makeRegisterWords();
    return words;
}

const flock::FlockBirthWords &lambingWords()
{
    static const flock::FlockBirthWords words = makeWords();
    return words;
}

const flock::FlockBirthProfile &lambingProfile()
{
    static const flock::FlockBirthProfile profile = makeBirthProfile();
    return profile;
}

flock::FlockBirthTables lambingTables()
{
    return flock::flockLayoutBirthTables({});
}

} // namespace ovce
