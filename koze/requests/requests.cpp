#include "requestprocedures.h"

#include "goatrequests.h"

#include "families/flock/requests/flockwindows.h"

#include "platform/ui/procedureregistry.h"

#include <algorithm>
#include <array>
#include <cstring>

using namespace Qt::StringLiterals;

namespace koze {

namespace requests {

namespace {

using flock::requests::LetterColumn;

// The whole request: the goat's identifier first, its holding before the show's number.
constexpr LetterColumn kRequestColumns[] = {
    {"Редни", "број", "RB", "@n7", 0},
    {nullptr, "ИД број", "ZHBS:ID", "@s20", 15},
    {nullptr, "ТЕТОВИР", "ZHBS:TETOVIR", "@s12", 37},
    {nullptr, "Датум рођ.", "ZHBS:DATUMR", "@d5", 56},
    {nullptr, "Ред.бр. у регистру", "ZHBS:REGISTAR", "@s20", 74},
    {"Отац", "ХБ број", "ZHBS:O_HB", "@s13", 101},
    {nullptr, "ТЕТОВИР", "ZHBS:O_TETOVIR", "@s12", 119},
    {"Мајка", "ХБ број", "ZHBS:M_HB", "@s13", 137},
    {nullptr, "ТЕТОВИР", "ZHBS:M_TETOVIR", "@s12", 155},
    {nullptr, "ХИД, адреса, место", "HIDTEXT", "@s70", 173},
    {"Редни број на", "записнику смотре", "ZHBS:RB_SMOTRA", "@n-14", 243},
};

// The engine's columns with Koze's pictures for the named fields.
template<std::size_t N>
std::array<LetterColumn, N> withPictures(const LetterColumn (&columns)[N],
                                         std::initializer_list<std::pair<const char *, const char *>> pictures)
{
    std::array<LetterColumn, N> out;
    std::copy(std::begin(columns), std::end(columns), out.begin());
    for (LetterColumn &c : out)
        for (const auto &[field, picture] : pictures)
            if (c.field && std::strcmp(c.field, field) == 0)
                c.picture = picture;
    return out;
}

using Prints = flock::requests::FlockPrints<GoatRequests>;
using Letters = flock::requests::FlockLetters<GoatRequests>;

// One owner's goats: the show's number as wide as the whole request's.
const auto kOwnerColumns = withPictures(Prints::kColumns, {{"ZHBS:RB_SMOTRA", "@n-14"}});
// The goat register's letters: the owner's with the register's number as a number (0 shown);
// the whole register's with the identifier in 12 characters and that number as text.
const auto kOwnerLetterColumns = withPictures(Letters::kColumns, {{"OVC:BROJ_REGISTRA", "@n6"}});
const auto kRegisterLetterColumns = withPictures(Letters::kColumns, {{"OVC:ACS", "@s12"}, {"OVC:BROJ_REGISTRA", "@s6"}});

} // namespace

flock::requests::FlockLineRules GoatRequests::lineRules()
{
    return {.noRegisterNumber = u"0"_s};   // a goat without a register number is "0" on its line
}

QString GoatRequests::requestTitle(bool oneOwner)
{
    return oneOwner ? letterTitle() : u"ЗАХТЕВ ЗА УПИС ГРЛА У ГЛАВНУ МАТИЧНУ ЕВИДЕНЦИЈУ КОЗА, РАСЕ"_s;
}
QString GoatRequests::letterTitle() { return u"ЗАХТЕВ ЗА УПИС ГРЛА У ГЛАВНУ МАТИЧНУ ЕВИДЕНЦИЈУ КОЗА,РАСЕ"_s; }
QString GoatRequests::summaryTitle() { return u"SPECIFIKACIJA PREDATIH ZAHTEVA ZA UPIS GRLA (KOZA) U GME"_s; }
QString GoatRequests::numbersTitle() { return u"KOZE HB BROJEVI"_s; }
QString GoatRequests::ownerLinesText() { return u"STAVKE ZAHTEVA"_s; }
QString GoatRequests::periodSwitch() { return u"Samo za grla koja su se prvi put jarila u zadatom periodu"_s; }

std::span<const LetterColumn> GoatRequests::requestColumns(bool oneOwner)
{
    if (oneOwner)
        return kOwnerColumns;
    return kRequestColumns;
}

std::span<const LetterColumn> GoatRequests::letterColumns(bool oneOwner)
{
    if (oneOwner)
        return kOwnerLetterColumns;
    return kRegisterLetterColumns;
}

common::requests::RequestProfile requestProfile(const data::Dialect &dialect, Kind kind, bool oneOwner)
{
    return flock::requests::flockTraitsProfile<GoatRequests>(dialect, kind, oneOwner);
}

flock::requests::RegistryProfile registryProfile()
{
    return flock::requests::flockRegistryProfile(GoatRequests::tables());
}

} // namespace requests

void registerRequestProcedures(ui::ProcedureRegistry &registry)
{
    flock::requests::registerFlockRequests<requests::GoatRequests>(registry);
}

} // namespace koze
