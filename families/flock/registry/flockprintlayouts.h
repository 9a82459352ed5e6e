#pragma once
// The register's prints and the owner's XML export (common/registry/
// flockprints.h, flockexport.h) as the small ruminants' registers declare
// them over the shared layout: the whole register "IspisSveOvce" in eleven
// columns, the owner's flock "IspisOvceVlasnika" in Cyrillic around the
// program's columns, the export "ExportOvceXML" of the owner's animals into
// the data root's XML folder ("spisak_ovce_<owner>.XML", root
// "spisak_ovaca", one "grlo" per animal). Every column prints in seven
// points, so each value, however long, fits its column whole. The program
// gives its titles, the owner's print's columns and where the export puts
// the running number.

#include "families/flock/registry/flockexport.h"
#include "families/flock/registry/flockprints.h"
#include "common/roles/rolemap.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace ui {
class ProcedureRegistry;
}

namespace flock {

// The columns in seven points.
void inSevenPoints(QList<report::Column> &columns);

// By tattoo: tattoo, identifier, owner's code and name, birth, sex, breed,
// the parents' tattoos, the licence's day and number.
template<class Animals, class Owners>
FlockRegisterPrintLayout sharedFlockRegisterPrint(const QString &title, const QString &species)
{
    using namespace Qt::StringLiterals;
    using F = typename Animals::Field;
    const auto animal = [](int field) { return common::filterName(Animals::def(), field); };
    FlockRegisterPrintLayout layout{
        .procedure = u"IspisSveOvce"_s,
        .title = title,
        .species = species,
        .columns = {{u"TETOVIR"_s, animal(F::TETOVIR), u"@s12"_s, 0},
                    {u"ID"_s, animal(F::ACS), u"@s20"_s, 21},
                    {u"V L A S N I K"_s, animal(F::SH_VLASNIKA), u"@s4"_s, 54},
                    {QString(), common::filterName(Owners::def(), Owners::Field::IME), u"@s25"_s, 63},
                    {u"DATUM R."_s, animal(F::DATUM), u"@d5b"_s, 99},
                    {u"POL"_s, animal(F::POL), u"@s1"_s, 115},
                    {u"RASA"_s, animal(F::RASA), u"@s25"_s, 123},
                    {u"TETOVIR M"_s, animal(F::TETOVIR_M), u"@s15"_s, 162},
                    {u"TETOVIR O"_s, animal(F::TETOVIR_O), u"@s15"_s, 188},
                    {u"DATUM V."_s, animal(F::DATUMVAZENJAD), u"@d5b"_s, 214},
                    {u"BROJ DOZVOLE"_s, animal(F::BROJDOZVOLE), u"@s20"_s, 231}},
        .countText = u"Ukupno grla:"_s,
        .dateLabel = u"Date:"_s,
        .timeLabel = u"Time:"_s};
    inSevenPoints(layout.columns);
    return layout;
}

// What the owner's print of a program has of its own.
struct FlockOwnerPrintColumns
{
    QString title;
    double originX = 0;         // where the parents' heading starts ...
    double originWidth = 0;     // ... and how far it reaches (0: to the sheet's edge)
    QList<report::Column> columns;
    bool parentsByIdentifierOnly = false;
};

// Under "ПОДАЦИ О ГРЛУ" and "ПОДАЦИ О ПОРЕКЛУ", the report date after
// "ДАТУМ:", the owner's name, address and place in the box, the herd-book
// text "HB:" unless it begins with "RB", the closing "Основна одгајивачка
// организација" and "Strana" before the page number.
template<class Owners, class Places>
FlockOwnerPrintLayout sharedFlockOwnerPrint(const FlockOwnerPrintColumns &own)
{
    using namespace Qt::StringLiterals;
    FlockOwnerPrintLayout layout{.procedure = u"IspisOvceVlasnika"_s,
                                 .title = own.title,
                                 .dateLabel = u"ДАТУМ:"_s,
                                 .animalHeading = u"ПОДАЦИ О ГРЛУ"_s,
                                 .originHeading = u"ПОДАЦИ О ПОРЕКЛУ"_s,
                                 .originX = own.originX,
                                 .originWidth = own.originWidth,
                                 .columns = own.columns,
                                 .closing = u"Основна одгајивачка организација"_s,
                                 .pageLabel = u"Strana"_s,
                                 .keptPrefix = u"RB"_s,
                                 .herdBookPrefix = u"HB:"_s,
                                 .parentsByIdentifierOnly = own.parentsByIdentifierOnly,
                                 .ownerName = common::filterName(Owners::def(), Owners::Field::IME),
                                 .ownerAddress = common::filterName(Owners::def(), Owners::Field::ADRESA),
                                 .placeName = common::filterName(Places::def(), Places::Field::NAZIV)};
    inSevenPoints(layout.columns);
    return layout;
}

// How a program writes the running number and an owner without an animal.
struct FlockXmlShape {
    // The running number as the element's attribute, else its first child.
    bool numberAsAttribute = false;
    // An owner without an animal written gets an empty file, else the
    // declaration and an empty root.
    bool emptyWhenNone = false;
};

// In code page 1250: the running number "rb" ("@n6") as the shape says, then
// "id", "tetovir", "rasa", "hb" and "datum_rodjenja" ("@d6.b").
template<class Animals>
FlockXmlLayout sharedFlockXml(FlockXmlShape shape)
{
    using namespace Qt::StringLiterals;
    using F = typename Animals::Field;
    return {.encoding = u"windows-1250"_s,
            .root = u"spisak_ovaca"_s,
            .element = u"grlo"_s,
            .number = u"rb"_s,
            .numberPicture = u"@n6"_s,
            .numberAsAttribute = shape.numberAsAttribute,
            .children = {{u"id"_s, F::ACS},
                         {u"tetovir"_s, F::TETOVIR},
                         {u"rasa"_s, F::RASA},
                         {u"hb"_s, F::HB},
                         {u"datum_rodjenja"_s, F::DATUM, u"@d6.b"_s}},
            .emptyWhenNone = shape.emptyWhenNone};
}

// Where ExportOvceXML writes the owner's file.
QString sharedFlockXmlPath(const QString &owner);

// The two prints and the export (in "IZVOZ PODATAKA U XML...", "Kreirana je
// datoteka: " after a complete file, "Datoteka %1 nije kreirana:" and the
// reason otherwise) by their names.
void registerSharedFlockPrints(ui::ProcedureRegistry &registry, const FlockPrintTables &tables,
                               const FlockRegisterPrintLayout &registerPrint, const FlockOwnerPrintLayout &ownerPrint,
                               const FlockXmlLayout &xml);

} // namespace flock
