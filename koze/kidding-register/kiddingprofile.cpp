/*
 * Builds the settings and texts by which the shared flock birth and register windows serve
 * kiddings. The birth profile and the birth words start from the flock layout and override parts
 * of it, while the register words start from the type's own defaults. Each of the three is built
 * by a function private to this unit and kept by a public accessor. KiddingRecords hands the
 * accessors' results, together with the tables, to the window templates.
 */
#include "kiddingprofile.h"

#include "families/flock/calvings/flockbirthlayout.h"
#include "families/flock/frame/dayshift.h"

using namespace Qt::StringLiterals;

namespace koze {

namespace {

flock::FlockBirthProfile makeBirthProfile()
{
    // Start from the layout's profile and assign afterwards: a field not named below keeps the
    // flock value, so a change to the layout reaches the kiddings too.
    flock::FlockBirthProfile p = flock::flockLayoutBirthProfile();
    // The parents' identifiers are not required and the central keys are
    // written later, by the register's key batch.
    p.parentsRequired = false;
    p.parentKeys = false;
    p.kinshipOncePerOk = true;
    // Leaving the buck's tattoo always looks him up, typed into or not.
    p.sireTattooLookedUpOnEveryLeave = true;
    // The run's day shift the start drew.
    p.shiftSetting = QString::fromLatin1(flock::kDayShiftSetting);
    // A reference into p, not a copy; the three messages set through it are therefore part of the
    // profile returned.
    flock::FlockBirthChecks &c = p.checks;
    c.beforeDamBirth = u"Datum jarenja stariji od majke!"_s;
    c.future = u"Datum jarenja je u budućnosti!"_s;
    c.previousBirth = u"Datum jarenja u koliziji sa prethodnim datumom jarenja!"_s;
    return p;
}

flock::FlockBirthWords makeWords()
{
    // The same scheme as the profile: words not replaced here stay as the flock layout has them.
    flock::FlockBirthWords w = flock::flockLayoutBirthWords();
    w.registerFormTitle = u"Form PJAR"_s;
    w.damIdPrompt = u"IDM:"_s;
    w.birthDescription = u"OPIS JARENJA:"_s;
    w.damWeight30 = u"sa 30 dana"_s;
    w.damNotePrompt = u"PRIMEDBA:"_s;
    w.damOfficeTip = u"MATICNI BROJ OOO iz koje je broj registra"_s;
    w.registerOwnerTip = u"VLASNIK KOJI CE BITI ZAVEDEN U REGISTRU JARENJA"_s;
    w.legendsAsTips = true;
    w.damAfterBreed = true;
    w.registerScoreFirst = true;
    w.damWeight30First = true;
    w.birthsStepLocator = true;
    w.damPlanSire = u"JARAC:"_s;
    w.breedReplaced = u"Rasa jareta ne postoji, upisana je rasa majke!"_s;
    w.birthsTitle = u"JARENJE"_s;
    w.damBirthsTitle = u"JARENJA"_s;
    w.servicesTitle = u"JARENJA (PRIPUSTI)"_s;
    // %1 stands for the buck's tattoo and %2 for his ID; keep both numbers with their labels if
    // the wording is rearranged.
    w.servicesHeading = u"TETOVIR JARCA: %1    ID JARCA: %2"_s;
    w.youngColumn = u"JARE"_s;
    w.damYoungColumn = u"OPIS JARETA"_s;
    w.servicesYoungColumn = u"OPIS JARETA"_s;
    w.serviceDescription = u"OPIS JARETA"_s;
    w.servicesDay = u"@d5b"_s;
    w.serviceFormTyped = true;
    w.damBirthColumn = u"OPIS JARENJA"_s;
    w.damInternalMark = false;
    w.internalMarkBeforeBreed = true;
    // The ampersand marks the button's shortcut letter, here B, and is not shown as text.
    w.bioTestButton = u"&BIOLOŠKI TEST JARČEVA"_s;
    w.kinshipRunDay = u"@d6."_s;
    w.kinshipRunBySireId = true;
    w.pickerTitle = u"IZABERI JARCA"_s;
    w.pickerOwnerAlignment = Qt::AlignHCenter;
    w.pickerContains = true;
    w.servicesPrintTitle = u"PRIPUSTI ZA JARCA"_s;
    w.servicesHeadingsBoxed = true;
    w.bookPrintTitle = u"KNJIGA PRIPUSTA ZA JARCA"_s;
    w.bookOwnForm = true;
    w.printSireTattoo = u"Tetovir broj jarca:"_s;
    w.printSireId = u"ID jarca:"_s;
    // The line breaks in these print headings are part of the text: this one takes two lines, the
    // one for the birth date three.
    w.printDamColumn = u"Tetovir\nbroj koze"_s;
    w.printBornColumn = u"Ojarena\ndana\n(datum)"_s;
    w.printTypeColumn = u"Tip\njarenja\n(J,B,T,C)"_s;
    w.bookTypeColumn = u"Tip\njareta\n(J,B,T,C)"_s;
    w.printSexColumn = u"Pol\njareta"_s;
    w.printWeightColumn = u"Masa na\njarenju"_s;
    return w;
}

flock::FlockRegisterWords makeRegisterWords()
{
    // Unlike the birth words, this starts from no layout, so a word left out below has only the
    // default that FlockRegisterWords gives it.
    flock::FlockRegisterWords w;
    w.booksTitle = u"IZABERI KNJIGU REGISTRA JARENJA"_s;
    w.booksLocator = ui::LocatorKind::Step;
    w.viewButton = u"&VIDI REGISTAR JARENJA"_s;
    w.duplicatesNotice = u"U REGISTRU JAGNJENJA POSTOJE DUPLI ID BROJEVI !"_s;
    w.periodButtonTips = true;
    w.listTitle = u"REGISTAR JARENJA"_s;
    // The same name under which registerKiddingRegisterProcedures adds KiddingsList; keep the two
    // spellings equal.
    w.queryFamily = u"BrowseJagnjenja"_s;
    w.printChoice = u"IzborIspisaRegistra"_s;
    w.noteHeading = u"OPIS JARENJA"_s;
    // The note is read from the column OPIS2 of PJAG; its heading and its picture are set beside
    // it and should change together with it.
    w.noteField = PJAG::Field::OPIS2;
    w.notePicture = u"@s15"_s;
    w.latinTitle = u"REGISTAR JARENJA"_s;
    w.latinAddressFirst = true;
    w.newerPdfName = u"IzvodRegistra"_s;
    w.latinTattoo = u"Tetovir broj\njagnjeta"_s;
    w.latinSex = u"Pol\njarenja"_s;
    w.latinDay = u"Datum\njarenja"_s;
    w.latinType = u"Tip\njarenja"_s;
    w.latinWeight = u"na\njarenju"_s;
    // The Cyrillic wordings are separate literals, not derived from the Latin ones, so a change of
    // wording has to be made in both scripts.
    w.cyrillicTitle = u"РЕГИСТАР ЈАРЕЊА"_s;
    w.cyrillicTypeSexDay = u"ТИП\nПОЛ\nДатум јарења"_s;
    w.cyrillicWeight = u"на\nјарењу"_s;
    w.newerYoung = u"Ј А Р Е"_s;
    w.newerWeight = u"јарењу\n30 дана"_s;
    w.newerParentsKeys = false;
    w.latinNumberIsTattoo = true;
    w.cyrillicUpright = true;
    w.newerParentsApart = true;
    w.newerBirth = u"Јарење"_s;
    w.newerBirthWeight = u"јарењу"_s;
    w.extractFirmAddress = true;
    w.extractYoung = u"J A R E"_s;
    w.extractBirth = u"JARENJE"_s;
    w.extractWeights = u"jarenju  30 dana\nDatum  zalučenju"_s;
    w.extractPagesPerBreed = true;
    w.extractMaleDamPlanned = true;
    w.extractSignatureLines = true;
    return w;
}

} // namespace

const flock::FlockRegisterWords &kiddingRegisterWords()
{
    // Initialised once, at the first call, even if several threads arrive together; later calls
    // return the same object, which stays valid until the program ends.
    static const flock::FlockRegisterWords words = makeRegisterWords();
    return words;
}

const flock::FlockBirthProfile &kiddingProfile()
{
    static const flock::FlockBirthProfile profile = makeBirthProfile();
    return profile;
}

const flock::FlockBirthWords &kiddingWords()
{
    static const flock::FlockBirthWords words = makeWords();
    return words;
}

flock::FlockBirthTables kiddingTables()
{
    // Returned by value and built anew at each call, unlike the three kept objects above; the
    // empty braces pass a default-constructed argument.
    return flock::flockLayoutBirthTables({});
}

} // namespace koze
