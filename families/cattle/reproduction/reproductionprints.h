#pragma once
// The prints of the reproduction records of the cattle programs, each a report
// over a view built on the session's buffers as the calling list leaves them
// (the animal, its owner). The tables and the fields they read are the
// profile's (`PrintTables`), which each program fills from its dictionary,
// with what else differs between the programs.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

namespace data {
class Session;
struct TableDef;
} // namespace data
namespace report { class ViewReport; }

namespace cattle::reproduction {

enum class Print {
    Treatments,            // IspisLecenja: the animal's treatments
    BlankTreatmentCard,    // BlankoKartonLek
    AnimalInseminations,   // IspisOsemenjavanja
    AllInseminations,      // IspisSvihOsemen: every insemination (of the period)
    HoldingInseminations,  // IspisOsemenGazd: the owner's inseminations of the period
    BlankCard,             // BlankoKartonO
    OwnerBlankCards,       // BlankoKartonOV
    CardTable,             // KartonOsemen
    OwnerCardTables,       // KartonOsemenV
    CalvingCard,           // KartonOsemenT
    OwnerCalvingCards,     // KartonOsemenTV
};

struct PrintOptions
{
    QString query;   // the calling list's query, applied once to this run
    QString order;   // the order chosen, where the print offers some
};

// The tables of the prints and the fields that play each role there (indices
// of the program's dictionary; nothing has a default). The prints' cards and
// lists show the animal's, the bull's and the birth's fields named here.
struct PrintTables
{
    const data::TableDef *animals = nullptr;     // the animal the calling list holds
    const data::TableDef *dams = nullptr;        // an alias of the animals: the animal's dam
    const data::TableDef *bulls = nullptr;       // the bull of a service
    const data::TableDef *sires = nullptr;       // an alias of the bulls: the animal's sire
    const data::TableDef *owners = nullptr;
    const data::TableDef *places = nullptr;
    const data::TableDef *services = nullptr;
    const data::TableDef *births = nullptr;
    const data::TableDef *treatments = nullptr;

    struct Animals
    {
        int key = -1;             // by identifier
        int ownerKey = -1;        // by owner, short identifier and identifier
        int identifier = -1, dam = -1, sire = -1, owner = -1, status = -1, heifer = -1;
        int name = -1, tattoo = -1, breed = -1, birth = -1, herdBook = -1, registerNumber = -1, cullingDay = -1;
        int damTattoo = -1, damHerdBook = -1;   // the dam's, as the animal keeps them
    } animal;
    QString culled;               // the status of a culled animal
    struct Bulls                  // alike on the sires
    {
        int number = -1, name = -1, breed = -1, tattoo = -1, identifier = -1;
    } bull;
    struct Owners
    {
        int code = -1, name = -1, place = -1;
    } owner;
    struct Places
    {
        int code = -1, name = -1;
    } place;
    struct Services
    {
        int key = -1;             // by animal and day
        int dayKey = -1;          // by day
        int animal = -1, bull = -1, day = -1, checkDay = -1, finding = -1, certificate = -1, person = -1;
    } service;
    struct Treatments
    {
        int key = -1;             // by animal
        int animal = -1, day = -1, finding = -1, treatment = -1;
    } treatment;
    struct Births
    {
        int dam = -1, bull = -1, day = -1, rowId = -1;
        int serviceDay = -1;      // the day of the service that led to it
        int serviceOfCard = -1;   // the service day the card's line is found by
        int sex = -1, young = -1, youngTattoo = -1;
        int registerText = -1, registerNumber = -1, registerYear = -1, book = -1;
    } birth;
};

struct PrintProfile
{
    PrintTables tables{};
    // IspisSvihOsemen: only the period's inseminations, with the count line
    // (else every insemination the caller's query leaves, no count).
    bool allInPeriod = true;
    // IspisSvihOsemen: the owner's column before the place's (else after it).
    bool allOwnerFirst = false;
    // The animal's identifier in IspisSvihOsemen and in IspisOsemenGazd (the
    // holding's: its list, its query item "ID PLOTKINJE" and its print).
    QString allIdPicture = QStringLiteral("@s13");
    QString holdingIdPicture = QStringLiteral("@s12");
    // The calf's identifier on the insemination card's lines, in characters.
    int calfIdWidth = 13;
    // OsemenGazdinstvo: a click on a column heading orders the list by it.
    bool holdingHeaderSorting = false;
    // The calving card names the bull whose number is the calving's first
    // characters (0: the whole number).
    int calvingBullWidth = 0;
    // IspisLecenja: an animal without treatments gets its head and column
    // titles on one page (else there is nothing to print).
    bool treatmentsWithoutRows = false;
    // The owner's cards (KartonOsemenV, KartonOsemenTV) in a PDF file name
    // this creator, with their own producer and subject, and their progress
    // window names the animals (empty: no document information).
    QString ownerCardsPdfCreator = QString();
    // The calving card's register cell: the book on its first line, the
    // number under it and the year last, the calf's tattoo on the year's line
    // (else the number, the year, the book, the tattoo under the calf's ID).
    bool calvingBookFirst = false;
    // IspisOsemenjavanja: the bull's number after the check's date and its
    // finding (else right after the insemination's date).
    bool animalBullAfterFinding = false;
    // IspisOsemenjavanja: the characters of the organisation's name its head
    // shows (0: whole).
    int animalFirmChars = 0;
    // IspisLecenja: the characters of the organisation's name its head shows
    // (0: whole).
    int treatmentsFirmChars = 0;
    // KartonOsemen: its progress window's title (empty: the platform's, by
    // the inseminations' table), and the characters of the organisation's
    // name and place that its head shows (0: whole).
    QString cardTableProgress = QString();
    int cardHeaderChars = 0;
};

// The orders IspisOsemenGazd offers, as "Select the Order" shows them.
QStringList holdingOrders();

std::unique_ptr<report::ViewReport> makePrint(data::Session &session, const PrintProfile &profile, Print print,
                                              const PrintOptions &options = {});

} // namespace cattle::reproduction
