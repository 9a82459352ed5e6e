/*
 * Fits the shared young stock procedures to Goveda. The table names, the rules for turning a calf
 * into an animal and the register book picker are gathered into one profile by
 * youngStockProgram(), and registerYoungStockProcedures() passes it to the common code. That same
 * call also registers the tattoo list and the breeding reviews, so the caller needs only one entry
 * point for the whole area.
 */
#include "procedures.h"

#include "breedingreviews.h"
#include "tattoolist.h"

#include "goveda_dict/tables/Knjige.h"

#include "common/youngstock/youngstockprocedures.h"
#include "platform/ui/list/listdeclaration.h"

namespace goveda {

namespace {

// "IZABERI KNJIGU REGISTRA TELJENJA": the register books with a code.
ui::ListDeclaration youngStockBooks(const ui::ListAction &review)
{
    using K = Knjige::F;
    // The books are only shown here, with no editing; what happens to the chosen one is up to the
    // `review` action the caller passes in.
    ui::ListOf<Knjige> d;
    d.title = QStringLiteral("IZABERI KNJIGU REGISTRA TELJENJA");
    d.headerSorting = true;
    d.filter = QStringLiteral("KNJ:KNJIGA <> ''");
    d.column(QStringLiteral("Knjiga"), K::KNJIGA, QStringLiteral("@s3"));
    d.column(QStringLiteral("Naziv knjige"), K::NAZIV1, QStringLiteral("@s30"));
    d.column(QStringLiteral("Datum zaključenja"), K::DATUM, QStringLiteral("@d5"));
    // Year and number share this one group text, so change it here and not at the columns.
    const QString last = QStringLiteral("POSLEDNJI");
    d.column(QStringLiteral("GODINA"), K::GODREG, QStringLiteral("@n04")).group = last;
    d.column(QStringLiteral("REG.BR."), K::REGBR, QStringLiteral("@n_5b")).group = last;
    // Reaches only columns already added, so a new one belongs above this loop.
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    d.order(QStringLiteral("&1) Knjiga"), Knjige::Key::Po_Knjizi, ui::LocatorKind::Incremental);
    d.order(QStringLiteral("&2) Naziv"), Knjige::Key::Po_Nazivu, ui::LocatorKind::Incremental);
    d.action(review);
    // `d` is emptied by the move; further settings have to go before it.
    ui::ListDeclaration out = std::move(d);
    return out;
}

} // namespace

const common::BirthTables &birthTables()
{
    using namespace Qt::StringLiterals;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Podmlad marks a calf's fate in two columns, IZLUCEN and PRENETO, where GRLA has the
    // single STATUS. Named members must stay in the order the struct declares them.
    static const common::BirthTables tables{
        .youngStock = {.table = u"Podmlad"_s, .identifier = u"IDG"_s, .tattoo = u"TETOVIR_GR"_s,
                       .owner = u"SH_VLASNIKA"_s, .name = u"IME_GRLA"_s, .birthDay = u"DATUM"_s, .sire = u"OTAC"_s,
                       .damTattoo = u"TM"_s, .dam = u"IDM"_s, .breed = u"RASA"_s, .place = u"SH_MESTA"_s,
                       .book = u"KNJIGA"_s, .registerYear = u"GODREG"_s, .registerNumber = u"REGBR"_s,
                       .culled = u"IZLUCEN"_s, .transferred = u"PRENETO"_s},
        .animals = {.table = u"GRLA"_s, .identifier = u"IDG"_s, .shortIdentifier = u"CS4"_s, .tattoo = u"TETOVIR_GR"_s,
                    .owner = u"SH_VLASNIKA"_s, .name = u"IME_GRLA"_s, .birthDay = u"DATUM"_s, .breed = u"RASA"_s,
                    .sire = u"OTAC"_s, .damTattoo = u"TM"_s, .dam = u"IDM"_s, .damHerdBook = u"HBMAJKE"_s,
                    .herdBook = u"HB"_s, .place = u"SH_MESTA"_s, .office = u"SH_SLUZBE"_s, .firstBirthMark = u"JUNICA"_s,
                    .book = u"KNJIGA"_s, .registerYear = u"GODREG"_s, .registerNumber = u"REGBR"_s,
                    .entryDay = u"DATUMUNOSA"_s, .status = u"STATUS"_s}};
    return tables;
}

common::YoungStockTables youngStockTables()
{
    using namespace Qt::StringLiterals;
    // The entry day is DATUM_UNOSA here but DATUMUNOSA for GRLA in birthTables(); the two
    // spellings aren't interchangeable. A stillborn calf is one whose STATUS_T is "M".
    return {.birth = birthTables(), .dams = u"Majke"_s, .owners = u"VLASNICI"_s, .ownerCode = u"SH_VLASNIKA"_s,
            .ownerName = u"IME"_s, .ownerPlace = u"SH_MESTA"_s, .places = u"MESTA"_s, .placeCode = u"SH_MESTA"_s,
            .placeName = u"NAZIV"_s, .placeOffice = u"SH_SLUZBE"_s, .offices = u"Sluzbe"_s,
            .officeCode = u"SH_SLUZBE"_s, .officeName = u"NAZIV1"_s, .books = u"Knjige"_s, .bookCode = u"KNJIGA"_s,
            .bookName = u"NAZIV1"_s, .breeds = u"Rase"_s, .byOwner = u"Po_Vlasniku"_s, .byRegister = u"Po_Registru"_s,
            .byDam = u"Po_IDM"_s, .deadBorn = u"STATUS_T"_s, .deadBornValue = u"M"_s, .serviceDay = u"DAT_OS"_s,
            .daysCarried = u"BRDANA"_s, .entryDay = u"DATUM_UNOSA"_s,
            .texts = {.identifier = u"IDG"_s, .name = u"IME GRLA"_s, .transferred = u"PRENETO U BAZU GRLA"_s,
                      .transfer = u"PREBACI U EVIDENCIJU GRLA"_s}};
}

common::YoungStockProcedures youngStockProgram()
{
    common::YoungStockProcedures p;
    p.youngStockTables = youngStockTables();
    common::AnimalFromBirthRules rules;
    // A calf moved to GRLA gets "Ž", or "I" if it was culled. The sire is cut to 15 characters,
    // and the calf's own row is marked as transferred.
    rules.status = QStringLiteral("Ž");
    rules.culledStatus = QStringLiteral("I");
    rules.markTransferred = true;
    rules.sireWidth = 15;
    // Both lists get the same rules, and as copies: a change made to `rules` after these two lines
    // would reach neither.
    p.ownerTransfer = rules;
    p.damTransfer = rules;
    const QString rase = QStringLiteral("BrowseRase");
    // Each form names just the pickers it needs: the book form has no book picker and the dam form
    // no dam picker, and those members keep their defaults.
    p.ownerForm = {.damPicker = QStringLiteral("VidiMajke"), .bookPicker = QStringLiteral("BrowseKnjige"), .breedPicker = rase};
    p.bookForm = {.ownerPicker = QStringLiteral("BrowseVLASNICI"), .damPicker = QStringLiteral("VidiMajke"), .breedPicker = rase};
    p.damForm = {.bookPicker = QStringLiteral("BrowseKnjige"), .breedPicker = rase};
    // Stores the function, not a list, so the declaration is built when the common code calls it
    // with its action.
    p.bookPicker = &youngStockBooks;
    return p;
}

void registerYoungStockProcedures(ui::ProcedureRegistry &registry)
{
    common::registerYoungStockProcedures(registry, youngStockProgram());
    registerTattooList(registry);
    registerBreedingReviews(registry);
}

} // namespace goveda
