#pragma once
// What the cattle programs' animal lists of the extracts add over the engine's
// (common/extracts/orderwindows.h): their three orders, the owner's assistant and
// the place's treasury joined, and the query fields over the cattle tables. Over
// a program's own records, so each program's traits call them with its types,
// or derive from ExtractOrderLists, which declares them for the order windows.

#include "families/cattle/extracts/extractrecords.h"
#include "platform/data/view.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/recordlistview.h"

namespace cattle {

// The herd kinds of an order of the cattle extracts, the fattening herd first.
inline QList<ui::FieldOption> herdKindOptions()
{
    using namespace Qt::StringLiterals;
    return {{u"Tovne"_s, {}}, {u"Autohtone"_s, {}}, {u"Dojilje"_s, {}}};
}

// The pedigree order's breed, from the cattle programs' breeds `Rase`.
template<class Rase>
ui::FieldLookup pedigreeBreedLookup()
{
    ui::FieldLookup l;
    l.code = ui::fieldOf<Rase>(Rase::F::RASA);
    l.key = Rase::Key::Po_Rasi;
    l.picker = QStringLiteral("BrowseRase");
    return l;
}

// The animals' list a pedigree item's identifier is picked from, at the breeder's.
inline QString pedigreeAnimalPicker()
{
    return QStringLiteral("BrowseGRLAByGRL:Po_Vlasniku");
}

// The assistant over the owner `owner` and the treasury over his place `place`.
template<class VLASNICI, class MESTA, class Trezor, class Asist, class Target>
void joinExtractAnimalExtras(Target &t, int owner, int place)
{
    using J = data::View::Join;
    t.join(Asist::def(), J::LeftOuter, {{VLASNICI::F::SHASIST.index, Asist::F::SHASIST.index}}, owner);
    t.join(Trezor::def(), J::LeftOuter, {{MESTA::F::SHTREZORA.index, Trezor::F::SHTREZORA.index}}, place);
}

// The columns of the first-calvers' list of the extracts over the joined owner, regional
// office and dam (`Dam`, a handle on the animals): the dam's number by its kind, "HB:"
// before her herd-book number, else "RB:" before her register number.
template<class GRLA, class Dam, class VLASNICI, class Sluzbe>
void addFirstCalverColumns(ui::ListDeclaration &d, int owner, int office, int dam, const QString &idPicture,
                           const QString &damIdPicture)
{
    using namespace Qt::StringLiterals;
    using F = typename GRLA::Field;
    d.column(u"IDG"_s, F::IDG, idPicture);
    d.column(u"TETOVIR"_s, F::TETOVIR_GR, u"@s13"_s);
    d.column(u"VLASNIK"_s, VLASNICI::Field::IME, u"@s25"_s, owner);
    d.column(u"HB"_s, F::HB, u"@s10"_s);
    d.column(u"RB"_s, F::RB, u"@s10"_s);
    d.column(u"IME GRLA"_s, F::IME_GRLA, u"@s20"_s);
    d.column(u"DATUM"_s, F::DATUM, u"@D5"_s);
    d.column(u"RASA"_s, F::RASA, u"@s25"_s);
    d.column(u"K"_s, F::KLASA, u"@s3"_s);
    d.column(u"Knjiga"_s, F::KNJIGA, u"@s3"_s);
    d.column(u"GOD."_s, F::GODREG, u"@n04B"_s);
    d.column(u"R.BR."_s, F::REGBR, u"@n_5b"_s);
    d.column(u"OTAC"_s, F::OTAC, u"@s15"_s);
    d.column(u"TM"_s, F::TM, u"@s13"_s);
    d.column(u"IDM"_s, F::IDM, damIdPicture);
    ui::ListColumn &number = d.computed(u"HB/RB MAJKE"_s, QString(), u"@s13"_s);
    number.value = [dam](const ui::RecordListView &list, const data::ViewRow &row) -> QVariant {
        const QString hb = list.view().value(row, dam, Dam::Field::HB).toString().trimmed();
        return hb.isEmpty() ? u"RB:"_s + list.view().value(row, dam, Dam::Field::RB).toString().trimmed()
                            : u"HB:"_s + hb;
    };
    d.column(u"SLUZBA"_s, Sluzbe::Field::SH_SLUZBE, u"@n02"_s, office);
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
}

// The query fields of the extracts' animal lists (the orders' and the organisation's),
// or with `firstCalvers` those of the first-calvers' lists, which offer the book, the
// parity and the heifer's, culling, ID4, place and register marks among them, and with
// `closedLactations` the count of closed lactations after the parity. A text is compared
// in capitals, whatever the case typed; the query form compares a number or a date as
// what it is.
inline QList<ui::QueryField> extractAnimalQueryFields(bool firstCalvers = false, bool closedLactations = false)
{
    using namespace Qt::StringLiterals;
    enum Offered { Always, FirstCalvers, ClosedLactations };
    const struct { const char16_t *title, *field, *picture; Offered offered; } fields[] = {
        {u"ID Grla", u"GRL:IDG", u"@s12", Always}, {u"TETOVIR Grla", u"GRL:TETOVIR_GR", u"@s12", Always},
        {u"Ime vlasnika", u"VLA:IME", u"@s25", Always}, {u"HB", u"GRL:HB", u"@s10", Always},
        {u"IME Grla", u"GRL:IME_GRLA", u"@s20", Always}, {u"DATUM", u"GRL:DATUM", u"@D5", Always},
        {u"RASA", u"GRL:RASA", u"@s25", Always}, {u"KLASA", u"GRL:KLASA", u"@s3", Always},
        {u"STATUS", u"GRL:STATUS", u"@s1", Always}, {u"OTAC", u"GRL:OTAC", u"@s15", Always},
        {u"ID Majke", u"GRL:IDM", u"@s12", Always}, {u"TETOVIR Majke", u"GRL:TM", u"@s12", Always},
        {u"Knjiga", u"GRL:KNJIGA", u"@s3", FirstCalvers}, {u"GODINA REGISTRA", u"GRL:GODREG", u"@n04", Always},
        {u"REG. BR.", u"GRL:REGBR", u"@n_5b", Always}, {u"MATICNI BROJ", u"GRL:MATBR", u"@n06", Always},
        {u"DATUM ZADNJEG TELENJA", u"GRL:DATUM_T", u"@d5", Always}, {u"HB Majke", u"GRL:HBMAJKE", u"@s10", Always},
        {u"SIFRA SLUZBE", u"SLU:SH_SLUZBE", u"@n02", Always}, {u"PARITET", u"GRL:RBR", u"@n2", FirstCalvers},
        {u"ZAKLJUCENIH LAKTACIJA", u"GRL:ZADNJALAKT", u"@n2", ClosedLactations},
        {u"Sifra trezora", u"TRE:SHTREZORA", u"@n03", Always}, {u"Naziv trezora", u"TRE:NAZIV", u"@s30", Always},
        {u"Sifra asistenta", u"ASI:SHASIST", u"@n03", Always}, {u"Ime asistenta", u"ASI:NAZIV", u"@s30", Always},
        {u"Junica", u"GRL:JUNICA", u"@n3", FirstCalvers}, {u"Datum izlucenja", u"GRL:DATIM_IZLUCENJA", u"@d5", FirstCalvers},
        {u"CS4", u"GRL:CS4", u"@N04B", FirstCalvers}, {u"SIFRA MESTA", u"GRL:SH_MESTA", u"@s5", FirstCalvers},
        {u"RB", u"GRL:RB", u"@s10", FirstCalvers}, {u"REG. BR.2", u"GRL:REGISTAR2", u"@s14", FirstCalvers},
        {u"Sifra vlasnika", u"VLA:SH_VLASNIKA", u"@s4", FirstCalvers},
    };
    QList<ui::QueryField> out;
    for (const auto &f : fields)
        if (f.offered == Always || (f.offered == FirstCalvers && firstCalvers)
            || (f.offered == ClosedLactations && firstCalvers && closedLactations))
            out.append({QString::fromUtf16(f.title), u"UPPER("_s + QString::fromUtf16(f.field) + u')',
                        QString::fromUtf16(f.picture)});
    return out;
}

// The orders, the further joins and the query fields of an animal list of the extracts.
template<class GRLA, class VLASNICI, class MESTA, class Trezor, class Asist>
void extendExtractAnimalList(ui::ListDeclaration &d, int owner, int place)
{
    using namespace Qt::StringLiterals;
    joinExtractAnimalExtras<VLASNICI, MESTA, Trezor, Asist>(d, owner, place);
    d.order(u"&1) ID"_s, GRLA::Key::Po_IDG);
    d.order(u"&2) TETOVIR"_s, GRLA::Key::PO_TG);
    d.order(u"&3) VLASNIK"_s, GRLA::Key::Po_Vlasniku);
    d.queryFields = extractAnimalQueryFields();
}

// A program's order traits over its records, with the animal lists' additions
// the order windows call (common/extracts/orderwindows.h).
template<class IZVNAL, class IZVSTAV, class VLASNICI, class GRLA, class MESTA, class Sluzbe, class Trezor, class Asist,
         class AINC, class EIIZVODKRAVE>
struct ExtractOrderLists
    : ExtractOrderRecords<IZVNAL, IZVSTAV, VLASNICI, GRLA, MESTA, Sluzbe, Trezor, Asist, AINC, EIIZVODKRAVE>
{
    static void extendAnimalList(ui::ListDeclaration &d, int owner, int place)
    {
        extendExtractAnimalList<GRLA, VLASNICI, MESTA, Trezor, Asist>(d, owner, place);
    }
    static void extendAnimalView(data::View &view, int owner, int place)
    {
        joinExtractAnimalExtras<VLASNICI, MESTA, Trezor, Asist>(view, owner, place);
    }
};

} // namespace cattle
