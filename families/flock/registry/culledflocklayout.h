#pragma once
// The culled list (culledflock.h) as the small ruminants' registers declare
// it over the shared layout: the work table `Work` ("#zzz_izluceno") joined
// with the owner, his place and the animal for the query; its thirteen
// columns, its orders by identifier ("contains") and by culling day, its
// query "SpisakIzlucenih"; the sales `Sales`, the births' use "U" of a lamb
// that died and the defect "Sa manom"; the period from "OdDoDatuma"; the
// print "IspisIzlucenih" behind "&ISPIS". The program gives the picture of
// the culling day and the print's headings of the last birth.

#include "culledflock.h"

#include "platform/data/view.h"
#include "platform/ui/list/listdeclaration.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace flock {

struct CulledFlockWords
{
    QString cullingDayPicture;        // the list's and its query's culling day
    QStringList lastBirthHeading;     // the print's, over the births' word
    QString birthOrdinalHeading;
    QString pagePicture = QStringLiteral("@n3");   // the print's page number
};

template<class Work, class Owners, class Places, class Animals, class Sales, class Births>
CulledFlockDeclaration sharedCulledFlock(const FlockProfile &flock, const CulledFlockWords &words)
{
    using namespace Qt::StringLiterals;
    using IF = typename Work::Field;
    const auto joins = [](auto &d) {
        const int owner = d.join(Owners::def(), data::View::Join::LeftOuter, {{IF::SH_VLASNIKA, Owners::Field::SH_VLASNIKA}});
        d.join(Places::def(), data::View::Join::LeftOuter, {{Owners::Field::SH_MESTA, Places::Field::SH_MESTA}}, owner);
        d.join(Animals::def(), data::View::Join::LeftOuter, {{IF::ID, Animals::Field::ACS}});
    };
    CulledFlockDeclaration d;
    d.flock = &flock;
    d.work = &Work::def();
    d.workName = u"#zzz_izluceno"_s;
    d.sales = &Sales::def();
    d.saleAnimal = Sales::Field::ID;
    d.saleDay = Sales::Field::DATUM_PROD;
    d.cullingCause = Animals::Field::UZROK;
    d.herdbook = Animals::Field::HB;
    d.placeName = Places::Field::NAZIV;
    d.birthUse = Births::Field::UPOTREBA;
    d.birthDefect = Births::Field::MANA;
    d.deadUse = u"U"_s;
    d.defectMark = u"Sa manom"_s;
    d.periodDialog = u"OdDoDatuma"_s;
    d.title = u"SPISAK IZLUČENIH GRLA"_s;
    d.countPicture = u"@n-14"_s;
    d.printButton = u"&ISPIS"_s;
    d.print = u"IspisIzlucenih"_s;
    d.columns = [joins, day = words.cullingDayPicture](ui::ListDeclaration &l) {
        joins(l);
        const struct { const char *header; int field; QString picture; } columns[] = {
            {"ID", IF::ID, u"@s20"_s},         {"TETOVIR", IF::TETOVIR, u"@s12"_s}, {"HBRB", IF::HBRB, u"@s19"_s},
            {"Sh Vlasnika", IF::SH_VLASNIKA, u"@s4"_s}, {"Ime", IF::VLASNIK, u"@s25"_s}, {"DATUM R", IF::DATUMR, u"@d5"_s},
            {"POL", IF::POL, u"@s2"_s},        {"DATUM I", IF::DATUMI, day},        {"UBJ", IF::UBJ, u"@n5"_s},
            {"UBZ", IF::UBZ, u"@n5"_s},        {"BMJ", IF::BMJ, u"@n5"_s},          {"BJA", IF::BJA, u"@n5"_s},
            {"RAZLOG I", IF::RAZLOG_I, u"@s29"_s},
        };
        for (const auto &c : columns)
            l.column(QString::fromLatin1(c.header), c.field, c.picture);
        l.order(u"&1) ID"_s, Work::Key::PO_ID, ui::LocatorKind::Contains);
        l.order(u"&2) DATUM"_s, Work::Key::PO_DATUMUI, ui::LocatorKind::Step);
        l.storeSortOrder = true;
        l.headerSorting = true;
        l.queryFamily = u"SpisakIzlucenih"_s;
        l.queryFields = {{u"SIFRA VLASNIKA"_s, u"UPPER(IZL:SH_VLASNIKA)"_s, u"@s4"_s},
                         {u"DATUM I"_s, u"UPPER(IZL:DATUMI)"_s, day},
                         {u"DATUM R"_s, u"UPPER(IZL:DATUMR)"_s, u"@d5"_s},
                         {u"POL"_s, u"UPPER(IZL:POL)"_s, u"@s2"_s},
                         {u"VLASNIK"_s, u"UPPER(IZL:VLASNIK)"_s, u"@s25"_s},
                         {u"MESTO"_s, u"UPPER(IZL:MESTO)"_s, u"@s25"_s},
                         {u"HBRB"_s, u"UPPER(IZL:HBRB)"_s, u"@s19"_s},
                         {u"RASA"_s, u"UPPER(OVC:RASA)"_s, u"@s25"_s},
                         {u"SIFRA ROO"_s, u"UPPER(MES:SH_SLUZBE)"_s, u"@n02"_s}};
    };
    d.printJoins = [joins](data::View &v) { joins(v); };
    d.printLastBirthHeading = words.lastBirthHeading;
    d.printBirthOrdinalHeading = words.birthOrdinalHeading;
    d.printPagePicture = words.pagePicture;
    return d;
}

} // namespace flock
