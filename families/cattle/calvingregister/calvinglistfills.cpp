/*
 * Builds the parts of the calving lists and prints that don't depend on a program's record types:
 * query items, print layouts and per-record values. The templates of the header join the tables
 * and call in here, so the prefixes in the query strings (PRO, GRL, BIK, VLA, MES, SLU, TRE, ASI)
 * must name tables those templates have joined. A print takes its layout from a report function
 * and its running number and register text from the matching numbering function; the two meet only
 * through value names such as "RB", "REDNI" and "REGISTAR". The period, the day and the
 * organisation's settings come from the shared ui::AppState.
 */
#include "families/cattle/calvingregister/calvinglistfills.h"

#include "platform/core/clippedtext.h"
#include "platform/core/picture.h"
#include "platform/ui/appstate.h"

using namespace Qt::StringLiterals;

namespace cattle {
using namespace ::common;

namespace {

using report::Item;

// The organisation's address, place and phones, each without trailing blanks.
QString calvingListAddress()
{
    ui::AppState &state = ui::AppState::instance();
    // An empty setting still keeps its place between the commas: with no MESTO the line reads
    // "address, , phones". The cut to 80 characters comes after the join, so a long address costs
    // the phones first.
    return QStringList{core::clipped(state.setting(u"ADRESA"_s)), core::clipped(state.setting(u"MESTO"_s)),
                       core::clipped(state.setting(u"TELEFONI"_s))}
        .join(u", "_s)
        .left(80);
}

// With `upper` the field is wrapped for a comparison in capitals: "GRL:RASA" becomes
// "UPPER(GRL:RASA)". Numbers and dates that need the wrapping arrive with it already written, as
// "UPPER(PRO:GODREG)", and leave `upper` false; passing true for them would wrap twice.
ui::QueryField queryItem(const char *title, const char *field, const char *picture, bool upper = false)
{
    const QString f = QString::fromUtf8(field);
    // The literals are read as UTF-8 because titles hold letters such as Š and Ž.
    return {QString::fromUtf8(title), upper ? u"UPPER(%1)"_s.arg(f) : f, QString::fromUtf8(picture)};
}

} // namespace

QList<ui::QueryField> calvingListQuery(CalvingListKind kind, const CalvingListProfile &profile)
{
    // Follows the same test as the joins. One owner's list without `ownerListJoinsOwner` stops
    // after the bull and the cow, so an item on VLA, MES, SLU, TRE or ASI would name a table that
    // its view lacks.
    const bool owners = calvingListJoinsOwner(kind, profile);
    // Two entries for the calving date: the list of every owner asks it twice.
    const bool twoDates = kind == CalvingListKind::All || profile.ownerListJoinsOwner;
    const bool upper = profile.upperQuery;
    QList<ui::QueryField> q;
    if (owners)
        q << queryItem("VLASNIK", "VLA:IME", "@s25", upper) << queryItem("MESTO", "MES:NAZIV", "@s25", upper)
          << queryItem("SIFRA SLUŽBE", "SLU:SH_SLUZBE", "@n02");
    // These items read the calving and the cow alone, which are joined for every kind, so they
    // need no condition.
    q << queryItem("RASA", "GRL:RASA", "@s25", upper) << queryItem("SIFRA KNJIGE", "PRO:KNJIGA", "@s3", upper)
      << queryItem("GODREG", "UPPER(PRO:GODREG)", "@n04") << queryItem("REGBR", "UPPER(PRO:REGBR)", "@n_5b")
      << queryItem("KNJIGA", "PRO:PREKNJIGA", "@s3", upper);
    if (owners)
        q << queryItem("Sifra trezora", "UPPER(TRE:SHTREZORA)", "@n03") << queryItem("NAZIV TREZORA", "TRE:NAZIV", "@s30", upper)
          << queryItem("SIFRA ASISTENTA", "UPPER(ASI:SHASIST)", "@n03") << queryItem("IME ASISTENTA", "ASI:NAZIV", "@s30", upper);
    q << queryItem("RASA 1", "PRO:GR1", "@s3", upper) << queryItem("RASA 1 %", "PRO:GPR1", "@n6.2b")
      << queryItem("RASA 2", "PRO:GR2", "@s3", upper) << queryItem("RASA 2 %", "PRO:GPR2", "@n6.2b")
      << queryItem("SIFRA VLASNIKA", "PRO:SH_VLASNIKA", "@s4", upper) << queryItem("BIK", "PRO:BIK_OS", "@s20", upper)
      << queryItem("DATUM TELENJA", "UPPER(PRO:DATUM_T)", "@d5");
    // The calf's granddam is asked through GRL:IDM and GRL:IDM2, which stand in the cow's own row;
    // the items therefore work in the short join too, where the table of dams is left out.
    q << queryItem("PARITET", "UPPER(PRO:PARITET)", "@n2") << queryItem("POL", "PRO:POL", "@s1", upper)
      << queryItem("TTT", "PRO:TTT", "@n2") << queryItem("HB MAJKE", "GRL:HB", "@s10", upper)
      << queryItem("RB MAJKE", "GRL:RB", "@s10", upper) << queryItem("ID BABE", "GRL:IDM", "@s12", upper)
      << queryItem("ID2 BABE", "GRL:IDM2", "@s12", upper) << queryItem("KLASA MAJKE", "GRL:KLASA", "@s3", upper);
    if (twoDates)
        q << queryItem("DATUM TELENJA", "UPPER(PRO:DATUM_T)", "@d5");
    q << queryItem("ID MAJKE", "PRO:IDG", "@s12", upper) << queryItem("ID TELETA", "PRO:ID_TELETA", "@s12", upper)
      << queryItem("IME BIKA", "BIK:IME_BIKA", "@s25", upper);
    return q;
}

// The items on VLA, MES, SLU and ASI stand without a condition, so a list using them must join the
// owner, his place, the office and the assistant. The sire's list does, since
// calvingListJoinsOwner is false for one owner's list only; the list without a register number
// joins them itself.
QList<ui::QueryField> registerCalvingsQuery(bool district, bool upper)
{
    // The owner's name is compared in capitals whatever `upper` says; the other text items follow
    // the parameter.
    QList<ui::QueryField> q{queryItem("VLASNIK", "VLA:IME", "@s25", true),
                            queryItem("MESTO", "MES:NAZIV", "@s25", upper),
                            queryItem("ŠIFRA SLUŽBE", "SLU:SH_SLUZBE", "@n02", upper),
                            queryItem("RASA", "GRL:RASA", "@s25", upper),
                            queryItem("SIFRA KNJIGE", "PRO:KNJIGA", "@s3", upper),
                            queryItem("GODREG", "UPPER(PRO:GODREG)", "@n04"),
                            queryItem("REGBR", "UPPER(PRO:REGBR)", "@n_5b"),
                            queryItem("PreKnjiga", "PRO:PREKNJIGA", "@s3", upper)};
    // Left out on request only: both lists that use these items join the district.
    if (district)
        q << queryItem("Sifra trezora", "UPPER(TRE:SHTREZORA)", "@n03") << queryItem("NAZIV TREZORA", "TRE:NAZIV", "@s30", upper);
    q << queryItem("SIFRA ASISTENTA", "UPPER(ASI:SHASIST)", "@n03") << queryItem("IME ASISTENTA", "ASI:NAZIV", "@s30", upper)
      << queryItem("ŠIFRA VLASNIKA", "PRO:SH_VLASNIKA", "@s4", upper) << queryItem("POL", "PRO:POL", "@s1", upper)
      << queryItem("PARITET", "UPPER(PRO:PARITET)", "@n2") << queryItem("DATUM OSEM.", "UPPER(PRO:DAT_OS)", "@d5")
      << queryItem("ŠIFRA MESTA", "PRO:SH_MESTA", "@s5", upper);
    return q;
}

// ---- the print ----

report::ColumnReport calvingListReport(CalvingListKind kind, const CalvingListProfile &profile,
                                       const QString &ownerName, const QString &placeName)
{
    ui::AppState &state = ui::AppState::instance();
    // calvingListPrint filters by this same period of the application state, so the dates in the
    // header are those of the rows.
    const ui::Period period = state.period();
    const bool all = kind == CalvingListKind::All;
    const bool owner = kind == CalvingListKind::Owner;
    const bool sire = kind == CalvingListKind::SireInRecords;
    const QString title = sire ? u"TELENJA (OTAC U EVIDENCIJI OOO)"_s : u"SPISAK TELENJA"_s;
    // The sire's print cuts the organisation's name at 40 characters and ignores the profile's
    // width, which is 60 unless a program sets it.
    const int nameWidth = sire ? 40 : profile.organisationWidth;
    QList<Item> header{Item::text(0, 0, state.setting(u"NAZIVFIRME"_s).left(nameWidth)),
                       Item::text(0, 4, calvingListAddress()), report::titleText(110, 8, title),
                       Item::text(110, 14, periodListDay(period.from) + u" do "_s + periodListDay(period.to)),
                       Item::text(0, 19, u"PODACI O GRLU"_s), Item::text(115.5, 19, u"PODACI O TELETU"_s)};
    // One owner's print names him and his place here, once for the sheet; the others put "VLASNIK"
    // at 215.5, right above the owner's name column that starts at the same position.
    if (owner)
        header << Item::text(200, 8, core::clipped(ownerName)) << Item::text(200, 13, core::clipped(placeName));
    else
        header << Item::text(215.5, 19, u"VLASNIK"_s);
    // A report date of 0 means none was set, and today's date is printed instead.
    if (sire)
        header << Item::text(200, 14,
                             u"datum: "_s + periodListDay(period.reportDate ? period.reportDate : state.today()));
    // Sixteen columns on a landscape sheet: each is as wide as its longest
    // value in six points (an ID of 14 characters, RS200000000001, takes 19 mm;
    // a sire's herd-book number of 15, 20.5 mm; a name or a place of 25
    // capitals, 32 mm) or its title in seven, and stands 1.5 mm after the one
    // before.
    QList<report::Column> columns{
        {u"RB"_s, u"RB"_s, u"@N_4"_s, 0, 7},
        {u"ID"_s, u"IDG"_s, profile.idPicture, 8.5},
        {u"HB broj"_s, u"GRL:HB"_s, u"@s10"_s, 29},
        {u"Tetovir broj"_s, u"GRL:TETOVIR_GR"_s, profile.tattooPicture, 44.5},
        {u"Datum\nrođenja"_s, u"GRL:DATUM"_s, u"@d5"_s, 63.5},
        {u"Otac"_s, u"GRL:OTAC"_s, u"@s15"_s, 74.5},
        {u"Tetovir majke"_s, u"GRL:TM"_s, profile.tattooPicture, 96.5},
        {u"Datum\nteljenja"_s, u"DATUM_T"_s, u"@d5"_s, 115.5},
        {u"Otac\nHB broj"_s, u"BIK_OS"_s, sire ? u"@s10"_s : u"@s15"_s, 126.5},
        sire ? report::Column{u"ID OCA"_s, u"ID_BIKA"_s, u"@s14"_s, 148.5}
             : report::Column{u"Registarski broj"_s, u"REGISTAR"_s, u"@s14"_s, 148.5},
        {u"Tetovir"_s, u"TBRT"_s, u"@s5"_s, 169.5},
        {u"ID teleta"_s, u"ID_TELETA"_s, profile.calfIdPicture, 179.5},
        {u"POL"_s, u"POL"_s, u"@s1"_s, 200},
    };
    // Thirteen columns are common. One owner's print adds four narrow ones, seventeen in all, in
    // the room that the name and place take in the others, which come to sixteen. Both branches go
    // on at 206.5 with the field TTT, titled "TTT" or "MASA", so moving that position means
    // changing both.
    if (owner) {
        columns << report::Column{u"TTT"_s, u"TTT"_s, u"@n2"_s, 206.5, 6}
                << report::Column{u"OT"_s, u"OT"_s, u"@n1B"_s, 214, 4}
                << report::Column{u"OTT"_s, u"OTT"_s, u"@n1B"_s, 219.5, 6}
                << report::Column{u"NAPOMENA"_s, u"OZNAKA"_s, u"@s1"_s, 227};
    } else {
        columns << report::Column{u"MASA"_s, u"TTT"_s, u"@n2"_s, 206.5, 7.5}
                << report::Column{u"Prezime i ime"_s, u"VLA:IME"_s, u"@s25"_s, 215.5}
                << report::Column{u"Mesto"_s, u"MES:NAZIV"_s, u"@s25"_s, 248.5};
    }
    // Runs after the branches above so that the columns they add get the six points too; the
    // stated widths are reckoned for that size.
    for (report::Column &c : columns)
        c.font = report::FontSpec{.points = 6};
    return report::ColumnReport{
        .name = all ? u"IspisSvaTelenja"_s : owner ? u"IspisTelenjaVL"_s : u"IspisTelenjaOtacUooo"_s,
        .orientation = QPageLayout::Landscape,
        .headerHeight = 34,
        .header = header,
        .titleY = 24,
        // The narrow columns' titles (POL, MASA, TTT, Tetovir) fit their places in seven points.
        .titleFont = report::FontSpec{.points = 7},
        .columns = columns,
        .countText = all ? u"UKUPNO TELENJA:"_s : QString(),
        .footer = report::pageNumberFooter(u"Strana"_s),
    };
}

void numberCalvingLines(report::ViewReport &print)
{
    // The count starts at 0 and is raised before the line is printed with it, so the first calving
    // is number 1.
    print.setStartValues({{u"RB"_s, 0}});
    print.onRecord([](report::ReportEngine &engine, const report::Row &row) {
        engine.setValue(u"RB"_s, engine.value(u"RB"_s).toInt() + 1);
        // "REGISTAR" is no field of the calving: the column of that name shows what is set here,
        // from the hand-typed REGISTAR2 and the book, year and number. The sire's print has no
        // such column and leaves the value unused.
        engine.setValue(u"REGISTAR"_s, registerDesignation(row.value(u"REGISTAR2"_s).toString(), row.value(u"KNJIGA"_s).toString(),
                                                           row.value(u"GODREG"_s).toInt(), row.value(u"REGBR"_s).toInt()));
    });
}

// ---- the calvings without a register number ----

const char *const kWithoutNumberFilter =
    "PRO:DATUM_T >= OdDatuma AND PRO:DATUM_T <= DoDatuma AND GRL:SH_VLASNIKA <> '999' AND PRO:REGISTAR2 = ''"
    " AND (PRO:KNJIGA = '' OR PRO:GODREG = 0 OR PRO:REGBR = 0)";

void finishWithoutNumberList(ui::ListDeclaration &l, const WithoutNumberProfile &profile)
{
    // Both ends are functions that read the period when called, not values fixed at declaration,
    // so a period changed later is seen. Their names must match those in kWithoutNumberFilter.
    l.value(u"OdDatuma"_s, [] { return QVariant(ui::AppState::instance().period().from); });
    l.value(u"DoDatuma"_s, [] { return QVariant(ui::AppState::instance().period().to); });
    // A calving in book "A" of year 2020 with number 0 is listed; with number 15, or with any
    // REGISTAR2, it is not. withoutNumberPrint builds the same rule again as a condition, so a
    // change here has to be made there too, or list and print will differ.
    l.filter = QString::fromUtf8(kWithoutNumberFilter);
    l.writeRow = profile.writeRow;
    l.query(u"SpisakPrvotelki"_s, registerCalvingsQuery(profile.districtQuery, profile.upperQuery));
    // "&UPIT" stands before "&ISPIS", which prints what the query leaves.
    l.queryBeforeActions = true;
    l.prepare(u"UnosPerioda"_s, nullptr);
    // The query goes to the print under the name that withoutNumberReport gives its report;
    // withoutNumberPrint then takes it as the pending filter.
    l.action({.name = u"print"_s, .text = u"&ISPIS"_s, .run = handQueryTo(u"IspisTelenjaBez"_s),
              .needsRows = profile.printNeedsRows});
}

report::ReportDefinition withoutNumberReport(const WithoutNumberProfile &profile)
{
    const ui::AppState &state = ui::AppState::instance();
    const ui::Period p = state.period();
    const QString &date = profile.printDatePicture;
    // The header's dates use the same picture as the date columns; the blanks it may pad with are
    // trimmed, as the dates stand inside running text.
    const auto day = [&date](qint32 d) { return core::Picture::cached(date).format(d).trimmed(); };
    // Titles have two lines. "PODACI O GRLU", "PODACI O TELETU" and "VLASNIK" head the first
    // column of their group, and the other titles in a group begin with a line break so that they
    // stand level on the second line.
    const QList<report::Column> cols = {
        {u"RB"_s, u"REDNI"_s, profile.printNumberPicture, 0},
        {u"ID"_s, u"IDG"_s, profile.idPicture, 10},
        {u"PODACI O GRLU\nHB broj"_s, u"GRL:HB"_s, u"@s10"_s, 36},
        {u"\nTetovir broj"_s, u"GRL:TETOVIR_GR"_s, u"@s13"_s, 56},
        {u"\nDatum rođenja"_s, u"GRL:DATUM"_s, date, 80},
        {u"\nOtac"_s, u"GRL:OTAC"_s, u"@s15"_s, 106},
        {u"\nTetovir majke"_s, u"GRL:TM"_s, u"@s13"_s, 132},
        {u"PODACI O TELETU\nDatum teljenja"_s, u"DATUM_T"_s, date, 156},
        {u"\n"_s + profile.printSireTitle, u"BIK_OS"_s, u"@s15"_s, 178},
        {u"\nRegistarski broj"_s, u"REGISTAR"_s, u"@s14"_s, 204},
        {u"\nTetovir"_s, u"TBRT"_s, u"@s5"_s, 230},
        {u"\nID teleta"_s, u"ID_TELETA"_s, profile.printCalfIdPicture, 242},
        {u"\nPOL"_s, u"POL"_s, u"@s1"_s, 270},
        {u"\nMASA"_s, u"TTT"_s, profile.printWeightPicture, 278},
        {u"VLASNIK\nPrezime i ime"_s, u"VLA:IME"_s, u"@s25"_s, 290},
        {u"\nMesto"_s, u"MES:NAZIV"_s, u"@s25"_s, 336}};
    // A width of 0 keeps the organisation's whole name; otherwise the name is cut first and
    // trimmed after, so a cut that falls behind a word leaves no blank at the end.
    report::ColumnReport columns{
        .name = u"IspisTelenjaBez"_s,
        .title = u"Promene Report"_s,
        .orientation = QPageLayout::Landscape,
        .headerHeight = 36,
        .header = {Item::text(0, 0, profile.printNameWidth > 0 ? state.setting(u"NAZIVFIRME"_s).left(profile.printNameWidth).trimmed()
                                                                : state.setting(u"NAZIVFIRME"_s).trimmed()),
                   Item::text(0, 5, calvingListAddress()),
                   Item::text(0, 10, u"%1 do %2"_s.arg(day(p.from), day(p.to))),
                   report::titleText(80, 14, u"TELENJA KOJA NISU ZAVEDENA U REGISTAR"_s),
                   Item::text(280, 14, u"datum: %1"_s.arg(day(p.reportDate ? p.reportDate : state.today())))},
        .titleY = 22,
        .columns = cols};
    report::ReportDefinition def = columns.definition();
    // The last column starts at 336, past the 297 mm of an A4 sheet lying on its side; A3 gives
    // 420.
    def.page.size = QPageSize::A3;
    return def;
}

void numberWithoutNumberLines(report::ViewReport &print)
{
    // No start value is set for "REDNI", so the first line is number 1 because an unset value
    // counts as 0. The rows let through have a blank REGISTAR2 and lack the book, the year or the
    // number, so registerDesignation gets incomplete parts here.
    print.onRecord([](report::ReportEngine &e, const report::Row &row) {
        e.setValue(u"REDNI"_s, e.value(u"REDNI"_s).toInt() + 1);
        e.setValue(u"REGISTAR"_s, registerDesignation(row.value(u"REGISTAR2"_s).toString(), row.value(u"KNJIGA"_s).toString(),
                                                      row.value(u"GODREG"_s).toInt(), row.value(u"REGBR"_s).toInt()));
    });
}

} // namespace cattle
