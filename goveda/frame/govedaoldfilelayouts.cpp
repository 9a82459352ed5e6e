// The record layouts of the previous program generation's files that this
// program kept differently from Krave: the animal's record ends with the
// passport and the sex, the show list feeds SMOTRAS (without its SMOTRANO),
// and the breeds, offices and owners carry nothing after the cattle fields.
// The rest are the cattle programs' shared ones.
#include "govedaoldfiles.h"

#include "families/cattle/frame/oldfilelayouts.h"

#include <vector>

namespace goveda {

QList<const OldFileLayout *> oldFileLayouts()
{
    static const std::vector<OldField> animals = cattle::oldFieldsWith(cattle::oldAnimalFields(), {
        {"BRPASOSA", OldType::String, 12},
        {"POL", OldType::String, 1}});
    static const OldFileLayout own[] = {
        cattle::makeOldFileLayout("INGRL", "grla", 1040, "GRLA", animals),
        cattle::makeOldFileLayout("INKZK", "kzkrave", 264, "SMOTRAS", cattle::oldShowListFields(), "SMOTRANO"),
        cattle::makeOldFileLayout("INRAS", "rase", 25, "Rase", cattle::oldBreedFields()),
        cattle::makeOldFileLayout("INSLU", "sluzbe", 137, "Sluzbe", cattle::oldOfficeFields()),
        cattle::makeOldFileLayout("INVLA", "vlasnici", 604, "VLASNICI", cattle::oldOwnerFields()),
    };
    static const QList<const OldFileLayout *> layouts = cattle::oldFileLayouts(own);
    return layouts;
}

const OldFileLayout *oldFileLayout(const QString &file)
{
    return cattle::oldFileLayout(oldFileLayouts(), file);
}

} // namespace goveda
