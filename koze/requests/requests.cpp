#include "procedures.h"

#include "goatrequests.h"

#include "common/requests/flockwindows.h"

#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace koze {

namespace requests {

namespace {

using common::requests::LetterColumn;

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

// One owner's goats: the tattoo first, the holding last.
constexpr LetterColumn kOwnerColumns[] = {
    {"Редни", "број", "RB", "@n7", 0},
    {"ТЕТОВИР", nullptr, "ZHBS:TETOVIR", "@s12", 15},
    {"ИД број", nullptr, "ZHBS:ID", "@s20", 34},
    {"Датум рођ.", nullptr, "ZHBS:DATUMR", "@d5", 56},
    {"Ред.бр. у", "регистру", "ZHBS:REGISTAR", "@s20", 74},
    {"Отац", "ХБ број", "ZHBS:O_HB", "@s13", 98},
    {nullptr, "ТЕТОВИР", "ZHBS:O_TETOVIR", "@s12", 116},
    {"Мајка", "ХБ број", "ZHBS:M_HB", "@s13", 134},
    {nullptr, "ТЕТОВИР", "ZHBS:M_TETOVIR", "@s12", 152},
    {"Редни број на", "записнику смотре", "ZHBS:RB_SMOTRA", "@n-14", 170},
    {"ХИД, адреса, место", nullptr, "HIDTEXT", "@s70", 200},
};

// The goat register's letter: the owner's, with the identifier in 15 characters and the register's number
// as a number; the whole register's, in 12 and as text.
constexpr LetterColumn kOwnerLetterColumns[] = {
    {"Редни", "број", "RB", "@n6", 0},
    {"Подаци о грлу", "ХБ број", nullptr, nullptr, 20},
    {nullptr, "ТЕТОВИР", "OVC:TETOVIR", "@s12", 38},
    {nullptr, "ИД број", "OVC:ACS", "@s15", 59},
    {nullptr, "Датум рођ.", "OVC:DATUM", "@d5", 82},
    {nullptr, "Ред.бр. у регистру", "OVC:BROJ_REGISTRA", "@n6", 100},
    {nullptr, nullptr, "OVC:GODREG", "@n04B", 111},
    {"Отац", "ХБ број", "HBOCA", "@s12", 123},
    {nullptr, "ТЕТОВИР", "OVC:TETOVIR_O", "@s12", 143},
    {"Мајка", "ХБ број", "HBMAJKE", "@s12", 162},
    {nullptr, "ТЕТОВИР", "OVC:TETOVIR_M", "@s12", 181},
    {"Редни број на", "записнику смотре", "OVC:RBNASMOTRI", "@n6", 206},
    {"Власник грла / Место", nullptr, "VLASNIKMESTO", "@s40", 226},
};
constexpr LetterColumn kRegisterLetterColumns[] = {
    {"Редни", "број", "RB", "@n6", 0},
    {"Подаци о грлу", "ХБ број", nullptr, nullptr, 20},
    {nullptr, "ТЕТОВИР", "OVC:TETOVIR", "@s12", 38},
    {nullptr, "ИД број", "OVC:ACS", "@s12", 59},
    {nullptr, "Датум рођ.", "OVC:DATUM", "@d5", 82},
    {nullptr, "Ред.бр. у регистру", "OVC:BROJ_REGISTRA", "@s6", 100},
    {nullptr, nullptr, "OVC:GODREG", "@n04B", 111},
    {"Отац", "ХБ број", "HBOCA", "@s12", 123},
    {nullptr, "ТЕТОВИР", "OVC:TETOVIR_O", "@s12", 143},
    {"Мајка", "ХБ број", "HBMAJKE", "@s12", 162},
    {nullptr, "ТЕТОВИР", "OVC:TETOVIR_M", "@s12", 181},
    {"Редни број на", "записнику смотре", "OVC:RBNASMOTRI", "@n6", 206},
    {"Власник грла / Место", nullptr, "VLASNIKMESTO", "@s40", 226},
};

} // namespace

common::requests::FlockTables GoatRequests::tables()
{
    return {.animals = u"Ovce"_s, .owners = u"VLASNICI"_s, .places = u"MESTA"_s, .offices = u"Sluzbe"_s,
            .breeds = u"Rase"_s, .holdings = u"HIDOVI"_s, .births = u"PJAG"_s, .head = u"ZAHTEVHB"_s,
            .ownerRows = u"ZAHTEVHBV"_s, .lines = u"ZAHTEVHBS"_s, .centralLines = u"HBBROJ"_s,
            .centralStatus = u"HBSTAT"_s, .registry = u"OVCEGOO"_s};
}

common::requests::FlockLineRules GoatRequests::lineRules()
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

std::pair<const char *, const char *> GoatRequests::letterParents(bool oneOwner)
{
    if (oneOwner)
        return {"OVC:O_HB", "OVC:M_HB"};
    return {"OVC:HBOCA", "OVC:HBMAJKE"};
}

common::requests::RequestProfile requestProfile(const data::Dialect &dialect, Kind kind)
{
    return common::requests::flockRequestProfile(dialect, GoatRequests::tables(), kind, GoatRequests::lineRules());
}

common::requests::RegistryProfile registryProfile()
{
    return common::requests::flockRegistryProfile(GoatRequests::tables());
}

std::unique_ptr<report::ViewReport> requestLetter(data::Session &session, bool oneOwner)
{
    return common::requests::FlockPrints<GoatRequests>::requestLetter(session, oneOwner);
}

std::unique_ptr<report::ViewReport> requestOwnerSummary(data::Session &session)
{
    return common::requests::FlockPrints<GoatRequests>::requestOwnerSummary(session);
}

std::unique_ptr<report::ViewReport> goatLetter(data::Session &session, const QString &owner)
{
    return common::requests::FlockLetters<GoatRequests>::letter(session, owner);
}

} // namespace requests

void registerRequestProcedures(ui::ProcedureRegistry &registry)
{
    common::requests::registerFlockRequests<requests::GoatRequests>(registry);
}

} // namespace koze
