#pragma once
// A program's breeds (the breed's name is its code, linked to the central
// breed list by the central breed's identifier), the central breed list
// itself, only picked from, and the culling reasons (code 0 "no reason" never
// listed): BrowseRase / UpdateRase, BrowseRaseGOO, BrowseRIZL / UpdateRIZL.
// The tables' keys and fields come from the program's BreedListTables, filled
// from its dictionary (the cattle programs' in families/cattle/codelists/codelistfills.h):
//
//   cattle::registerBreedLists(registry, cattle::breedListTables<Rase, RASE_GOVEDA, RIZL>(),
//                              {.centralTitle = u"RASE GOVEDA"_s});

#include "common/codelists/codelistprofile.h"

#include "platform/ui/procedureregistry.h"

#include <QtCore/QDebug>

#include <functional>
#include <optional>

namespace cattle {

struct BreedLists
{
    QString centralTitle;                // the central breed list's title, the program's species
    bool reasonsHeaderSorting = false;   // the reasons list sorts by a clicked column header
};

// The keys and fields of the three tables; every role is needed.
template<class Breeds, class Central, class Reasons>
struct BreedListTables
{
    int breedsKey = -1;                                   // the breeds' order (by name)
    std::optional<data::FieldRef<Breeds>> breed;          // the breed's name, its code
    std::optional<data::FieldRef<Breeds>> centralId;      // the central breed it is linked to
    // Copies the chosen central breed's identifier into the row; a chosen
    // row without one leaves the row's as it was.
    std::function<void(Breeds &row, const Central &chosen)> takeCentral;
    int centralKey = -1;                                  // the central list's order (by identifier)
    std::optional<data::FieldRef<Central>> centralCode, centralName;
    int reasonsKey = -1;                                  // the reasons' order (by code)
    std::optional<data::FieldRef<Reasons>> reasonCode, reasonName;
    QString reasonsFilter;                                // leaves "no reason" out, in the filter language
};

// The first role `tables` leaves empty, or an empty text.
template<class Breeds, class Central, class Reasons>
QString unfilledRole(const BreedListTables<Breeds, Central, Reasons> &t)
{
    const std::pair<bool, const char *> roles[] = {
        {t.breedsKey >= 0, "breedsKey"},       {bool(t.breed), "breed"},           {bool(t.centralId), "centralId"},
        {bool(t.takeCentral), "takeCentral"},  {t.centralKey >= 0, "centralKey"},  {bool(t.centralCode), "centralCode"},
        {bool(t.centralName), "centralName"},  {t.reasonsKey >= 0, "reasonsKey"},  {bool(t.reasonCode), "reasonCode"},
        {bool(t.reasonName), "reasonName"},    {!t.reasonsFilter.isEmpty(), "reasonsFilter"}};
    for (const auto &[filled, name] : roles)
        if (!filled)
            return QString::fromLatin1(name);
    return QString();
}

// The three lists as the program registers them.
template<class Breeds, class Central, class Reasons>
struct BreedListSpecs
{
    ui::CodeList<Breeds> breeds;
    ui::CodeList<Central> central;
    ui::CodeList<Reasons> reasons;
};

// The lists over `t`, whose roles are all filled (see unfilledRole).
template<class Breeds, class Central, class Reasons>
BreedListSpecs<Breeds, Central, Reasons> breedLists(const BreedListTables<Breeds, Central, Reasons> &t,
                                                    const BreedLists &options)
{
    using namespace Qt::StringLiterals;
    // The list shows the central identifier before the name; the form the name first.
    common::CodeListProfile<Breeds> breeds;
    breeds.listName = u"BrowseRase"_s;
    breeds.title = u"RASE GRLA"_s;
    breeds.formName = u"UpdateRase"_s;
    breeds.orders = {{u"&1) Rasa"_s, t.breedsKey, ui::LocatorKind::Step}};
    ui::CodeList<Breeds> rase = codeList(breeds);
    rase.listFields({*t.centralId});
    rase.field(*t.breed);
    common::CentralLink<Breeds, Central> link{u"chooseBreed"_s, u"BrowseRaseGOO"_s, t.takeCentral};
    common::linkToCentral(rase.field(*t.centralId).formOnly().picture(u"@n4"_s), link);

    common::CentralListProfile<Central> central;
    central.listName = u"BrowseRaseGOO"_s;
    central.title = options.centralTitle;
    central.order = {u"&1) ID RASE"_s, t.centralKey, ui::LocatorKind::Step};
    central.columns = {*t.centralCode, *t.centralName};

    common::CodeListProfile<Reasons> reasons;
    reasons.listName = u"BrowseRIZL"_s;
    reasons.title = u"RAZLOZI IZLUČENJA"_s;
    reasons.formName = u"UpdateRIZL"_s;
    reasons.orders = {{u"&1) ŠIFRA"_s, t.reasonsKey, ui::LocatorKind::Step}};
    reasons.code = *t.reasonCode;
    reasons.names = {*t.reasonName};
    ui::CodeList<Reasons> rizl = codeList(reasons);
    rizl.list.filter = t.reasonsFilter;
    rizl.list.headerSorting = options.reasonsHeaderSorting;
    return {std::move(rase), centralList(central), std::move(rizl)};
}

// Registers the three lists; a map that leaves a role empty registers none
// and says which role (a programmer's error).
template<class Breeds, class Central, class Reasons>
void registerBreedLists(ui::ProcedureRegistry &registry, const BreedListTables<Breeds, Central, Reasons> &t,
                        const BreedLists &options)
{
    if (const QString role = unfilledRole(t); !role.isEmpty()) {
        qCritical().noquote() << QStringLiteral("The breed lists' tables leave the role %1 empty: the lists are not registered.").arg(role);
        return;
    }
    const BreedListSpecs<Breeds, Central, Reasons> lists = breedLists(t, options);
    lists.breeds.add(registry);
    lists.central.add(registry);
    lists.reasons.add(registry);
}

} // namespace cattle
