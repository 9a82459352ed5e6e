/*
 * Turns the rows a period sent into totals per owner or per breed in a work table of the
 * connection, and builds the printed sheet from that table. A caller first fills, then prints, and
 * drops the table last; the work table is all that passes between these steps, so they must run on
 * one session. A fill returns its failures as messages and leaves it to the caller to go on to the
 * print. The organisation, mark, office and breed reach the statements as bound values, never as
 * text.
 */
#include "sentsummaries.h"

#include "families/flock/ereports/printbands.h"
#include "families/flock/ereports/sentprints.h"

#include "common/roles/rolemap.h"
#include "platform/core/picture.h"
#include "platform/data/dialect.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"
#include "platform/data/view.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/viewreport.h"

using namespace Qt::StringLiterals;

namespace flock::ereports {
using namespace ::common;
using namespace ::common::ereports;

namespace {

using report::Item;
using report::TotalKind;
using report::TotalScope;

// Looks a field up by name and gives its column as SQL names it. A name the definition lacks comes
// back unchanged, so the statement is still built and the engine decides on it.
QString column(const data::TableDef &t, const QString &name)
{
    const int i = t.fieldIndex(name.toLatin1().constData());
    return i < 0 ? name : fieldColumn(t, i);
}

// Creates the work table anew under its SQL name.
data::Result createWorkTable(data::Session &s, const data::TableDef &work, const QString &sqlName)
{
    // The SQL name is set first, because drop and open work on the table that name stands for. The
    // drop's result is ignored, as on a first run there is nothing to drop; only the result of
    // open tells whether the fill can start.
    data::TableAccess &table = s.access(work);
    s.setName(data::NameVar{work.nameVariable}, sqlName);
    table.close();
    (void)table.drop();
    return table.open();
}

// The period's rows of the organisation, in the central table's columns.
QString periodWhere(const data::TableDef &c)
{
    return u" WHERE %1 = :org AND %2 = :mark"_s.arg(column(c, u"IDOOO"_s), column(c, u"OZNAKAPERIODA"_s));
}

// What a user is told of a statement that failed: that the print to come
// is short and what to do, then the driver's code, the statement's tag and
// the engine's words.
QString failure(const data::Result &r, const char *tag)
{
    // The tag brings its own blanks, so a code of 208 with the tag " #S " reads "208 #S " and then
    // the engine's words, on a line of its own under the advice.
    return QString::fromUtf8("Specifikacija nije potpuna: poslati redovi izveštaja nisu pročitani ili prebrojani, pa "
                             "ispis koji sledi može biti prazan ili nepotpun. Proverite vezu sa centralnom bazom i "
                             "pokrenite specifikaciju ponovo.\n")
           + QString::number(r.code()) + QString::fromLatin1(tag) + r.error().engineWords();
}

// Keeps the values whose placeholder occurs in the statement, since the office and breed
// conditions are added just when chosen. The test is a plain search for the name after a colon, so
// no name may be the beginning of another; org, mark, office and breed keep to that.
QVariantMap boundOf(const QString &sql, const QVariantMap &values)
{
    QVariantMap bound;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        if (sql.contains(QLatin1Char(':') + it.key()))
            bound.insert(it.key(), it.value());
    return bound;
}

// Sets the lines of one heading under each other, 3.5 apart: two lines from y 24 stand at 24 and
// 27.5.
void headings(report::Band &band, double x, double y, std::initializer_list<const char16_t *> lines)
{
    for (const char16_t *line : lines) {
        band.add(Item::text(x, y, QString::fromUtf16(line)).points(7).bold());
        y += 3.5;
    }
}

// The organisation, the title, the period mark and its days.
void periodHeading(report::Band &head, const QString &organisation, const QString &title, const RequestPeriod &period)
{
    head.add(Item::text(0, 0, organisation.left(organisationWidth)).bold());
    head.add(Item::text(90, 6, title).points(11).bold());
    head.add(Item::text(230, 0, printedAs(u"@s7", period.period.mark)));
    head.add(Item::text(100, 12, printedAs(u"@D5", period.period.from) + u" - "_s + printedAs(u"@D5", period.period.to)));
}

} // namespace

// ownerSummaryPrint compares the second and third text letter for letter, so a change here must be
// made there too; the first is its default order.
QStringList ownerSummaryOrders()
{
    return {u"PO NAZIVU VLASNIKA"_s, u"PO BPG"_s, u"PO MESTU"_s};
}

// Builds one INSERT with a SELECT grouped by owner, and for the detailed summary an UPDATE after
// it. Both table definitions must be set, as they are dereferenced at once. An empty list means
// that every statement went through.
QStringList fillOwnerSummary(data::Session &s, const OwnerSummary &sum, const RequestPeriod &period,
                             const SummaryChoice &choice)
{
    const data::TableDef &c = *sum.central;
    const data::TableDef &w = *sum.work;
    if (data::Result r = createWorkTable(s, w, sum.sqlName); !r)
        return {failure(r, choice.office != 0 ? " #S " : " # ")};
    auto cc = [&c](const char *name) { return column(c, QString::fromLatin1(name)); };
    auto wc = [&w](const char *name) { return column(w, QString::fromLatin1(name)); };
    // These six columns serve both the SELECT list and GROUP BY, so none is left ungrouped, and
    // their order must follow the first six names of `into`. An owner whose name or place differs
    // between rows gets a line for each variant.
    const QString owner = QStringList{cc("SH_VLASNIKA"), cc("VLASNIK"), cc("ID_VLASNIKA"), cc("MESTO"), cc("SH_SLUZBE"),
                                      column(c, sum.officeNumber)}
                              .join(u", "_s);
    // Both lists must stay in step: six owner columns, the count, seven sums and seven averages
    // make 21 columns on either side, though the six are a single entry in `values`.
    QStringList into{wc("SH_VLASNIKA"), wc("VLASNIK"), wc("BPG"), wc("MESTO"), wc("SH_SLUZBE"), wc("IDROO"), wc("UKUPNO")};
    QStringList values{owner, u"COUNT(*)"_s};
    const char *sums[] = {"TMASA", "PRINOS", "BROJJ", "BROJ_ROD", "BROJ_ZAL", "MASA_ROD", "MASA_ZAL"};
    // The first three names, TMASA, PRINOS and BROJJ, are summed in the detailed summary; the
    // rest, and all seven in the plain one, are written as 0. The limit of 3 rests on the order of
    // the array, so the three must stay in front.
    for (int i = 0; i < 7; ++i) {
        into << wc(sums[i]);
        values << (sum.detailed && i < 3 ? u"SUM(%1)"_s.arg(cc(sums[i])) : u"0"_s);
    }
    // All seven are averaged in the detailed summary, also the four without a sum, because the
    // print shows their averages. AVG passes over nulls, while a zero counts as a value.
    for (const char *a : sums) {
        into << wc(a) + u"_AVG"_s;
        values << (sum.detailed ? u"AVG(%1)"_s.arg(cc(a)) : u"0"_s);
    }
    QString sql = u"INSERT INTO {%1} (%2) SELECT %3 FROM {%4}"_s.arg(label(w), into.join(u", "_s), values.join(u", "_s),
                                                                     label(c))
                  + periodWhere(c);
    if (choice.office != 0)
        sql += u" AND %1 = :office"_s.arg(cc("SH_SLUZBE"));
    const QString breed = choice.breed.trimmed();
    // The column is trimmed on the right to match the choice, trimmed above: a fixed-length column
    // pads its values with blanks. The plain summary ignores a breed even when one was chosen.
    if (sum.detailed && !breed.isEmpty())
        sql += u" AND %1 = :breed"_s.arg(s.dialect().rightTrim(cc("RASA")));
    sql += u" GROUP BY "_s + owner;
    const QVariantMap values_{{u"org"_s, period.organisationId.trimmed()}, {u"mark"_s, period.period.mark},
                              {u"office"_s, choice.office}, {u"breed"_s, breed}};
    QStringList failures;
    // From here a failure is collected instead of ending the fill, so the correction still runs;
    // on a table left empty it changes no row.
    if (data::Result r = data::exec(s, sql, boundOf(sql, values_)); !r)
        failures << failure(r, choice.office != 0 ? " #S " : " # ");
    if (sum.detailed) {
        // The average number of births from the sums, keeping its fraction
        // where the work table counts them as whole numbers.
        const QString correct = u"UPDATE {%1} SET %2 = %3 * 1.0 / %4 WHERE %4 <> 0"_s.arg(label(w), wc("BROJJ_AVG"), wc("BROJJ"),
                                                                                   wc("UKUPNO"));
        // Multiplying by 1.0 first makes the division decimal: a BROJJ of 7 over a UKUPNO of 2
        // gives 3.5, where whole numbers would give 3. The insert must come before, as both
        // figures are read from the work table.
        if (data::Result r = data::exec(s, correct); !r)
            failures << failure(r, " #SU ");
    }
    return failures;
}

// Follows the steps of fillOwnerSummary with the breed as the sole group: the insert counts the
// rows and leaves the names blank, and an update then fetches the names.
QStringList fillBreedSummary(data::Session &s, const BreedSummary &sum, const RequestPeriod &period,
                             const SummaryChoice &choice)
{
    const data::TableDef &c = *sum.central;
    const data::TableDef &w = *sum.work;
    const char *tag = choice.office != 0 ? " #S " : " # ";
    if (data::Result r = createWorkTable(s, w, sum.sqlName); !r)
        return {failure(r, tag)};
    auto wc = [&w](const char *name) { return column(w, QString::fromLatin1(name)); };
    const QString breed = column(c, u"IDRASE"_s);
    // The ten values follow the ten columns: RB is 0, ID the breed's number as text, the five from
    // TETOVIR to KATEGORIJA blank, SMOTRA the count, and both dates null. Reordering one list
    // means reordering the other.
    QString sql = u"INSERT INTO {%1} (%2) SELECT 0, %3, '', '', '', '', '', COUNT(*), NULL, NULL FROM {%4}"_s.arg(
                      label(w),
                      QStringList{wc("RB"), wc("ID"), wc("TETOVIR"), wc("HB"), wc("REGBR"), wc("OVAN"), wc("KATEGORIJA"),
                                  wc("SMOTRA"), wc("DATUM"), wc("DATUMPJ")}
                          .join(u", "_s),
                      s.dialect().cast(breed, u"VARCHAR(20)"_s), label(c))
                  + periodWhere(c);
    if (choice.office != 0) {
        // The rows carry no office code, only the office's registration number;
        // an office that does not exist counts nothing.
        const data::TableDef *offices = s.dictionary().table(sum.offices.toLatin1().constData());
        // Without the office table's definition the condition cannot be written, and counting
        // without it would pass every office's rows off as those of the one chosen. The work table
        // stays empty.
        if (!offices)
            return {u"%1?"_s.arg(sum.offices)};
        sql += u" AND %1 = (SELECT %2 FROM {%3} WHERE %4 = :office)"_s.arg(column(c, u"IDROO"_s),
                                                                            column(*offices, sum.officeNumber),
                                                                            sum.offices, column(*offices, sum.officeCode));
    }
    sql += u" GROUP BY "_s + breed;
    const QVariantMap values{{u"org"_s, period.organisationId.trimmed()}, {u"mark"_s, period.period.mark},
                             {u"office"_s, choice.office}};
    QStringList failures;
    if (data::Result r = data::exec(s, sql, boundOf(sql, values)); !r)
        failures << failure(r, tag);
    // The breeds' names from the organisation's own breed table, the breed's
    // number read as the row's text; none: blank.
    const data::TableDef *breeds = s.dictionary().table(sum.breeds.toLatin1().constData());
    // The counts are already in the table and stay there, with blank names.
    if (!breeds)
        return failures << u"%1?"_s.arg(sum.breeds);
    // MAX gives a single value even where several breed rows share a number, and null where there
    // is none, which COALESCE turns into a blank. The number is cast to the same length as ID was,
    // so breed 12 is compared as "12" on both sides.
    const QString name = u"UPDATE {%1} SET %2 = COALESCE((SELECT MAX(%3) FROM {%4} WHERE %5 = %6), '')"_s.arg(
        label(w), wc("KATEGORIJA"), column(*breeds, sum.breedName), sum.breeds,
        s.dialect().cast(column(*breeds, sum.breedNumber), u"VARCHAR(20)"_s), wc("ID"));
    if (data::Result r = data::exec(s, name); !r)
        failures << failure(r, " #R ");
    return failures;
}

// Lays out one of two landscape forms, chosen by `detailed`, over the work table filled before.
// `choice` serves just to print the breed in the detailed heading; the fill has already limited
// the rows.
std::unique_ptr<report::ViewReport> ownerSummaryPrint(data::Session &session, const OwnerSummary &sum,
                                                      const RequestPeriod &period, const SummaryChoice &choice,
                                                      const QString &order, const QString &organisation)
{
    const data::TableDef &w = *sum.work;
    const QString p = filterPrefix(w);
    auto f = [&p](const char *name) { return p + QString::fromLatin1(name); };
    report::ReportDefinition def(u"IspisEI_Izlucen_Spec"_s);
    def.page.orientation = QPageLayout::Landscape;
    // The height must hold the heading's box, which begins at 18: a box 18 high ends at 36, one 12
    // high at 30.
    report::Band &head = def.addBand(report::Band::pageHeader(sum.detailed ? 36 : 30));
    report::Band &row = def.addBand(report::Band::detail(5));
    report::Band &close = def.addBand(report::Band::reportFooter(44));
    if (sum.detailed) {
        head.add(Item::text(0, 0, organisation.left(organisationWidth)).bold());
        head.add(Item::text(130, 0, choice.breed.trimmed()).bold());
        head.add(Item::text(230, 0, printedAs(u"@s7", period.period.mark)));
        head.add(Item::text(80, 6, sum.title).points(11).bold());
        const auto day = [&sum](qint32 n) { return core::Picture::cached(sum.detailedDays).format(n); };
        head.add(Item::text(100, 12, day(period.period.from) + u" - "_s + day(period.period.to)));
        head.add(Item::box(0, 18, 277, 18));
        headings(head, 1, 24, {u"BPG"});
        headings(head, 30, 24, {u"NAZIV VLASNIKA"});
        headings(head, 106, 24, {u"ROO"});
        headings(head, 130, 19, {u"UKUPNO"});
        headings(head, 116, 24, {u"JAGNJENJA"});
        head.add(Item::text(134, 24, sum.yieldHeading).points(7).bold());
        headings(head, 150, 24, {u"MASA"});
        headings(head, 185, 19, {u"PROSEK"});
        headings(head, 166, 24, {u"JAGNJENJA"});
        head.add(Item::text(184, 24, sum.yieldHeading).points(7).bold());
        headings(head, 200, 24, {u"MASA"});
        headings(head, 240, 19, {u"PROSEK"});
        headings(head, 218, 24, {u"BROJ", u"RODJ."});
        headings(head, 234, 24, {u"BROJ", u"ZAL."});
        headings(head, 250, 24, {u"MASA", u"RODJ."});
        headings(head, 264, 24, {u"MASA", u"ZAL."});

        // A cell is its left edge, field and picture. Headings and footer totals have positions of
        // their own, so moving a column means moving those too.
        struct Cell { double x; const char *field; const char16_t *picture; };
        for (const Cell &c : {Cell{1, "BPG", u"@s19"}, Cell{30, "VLASNIK", u"@s49"}, Cell{106, "SH_SLUZBE", u"@n02"},
                              Cell{116, "BROJJ", u"@n-7"}, Cell{134, "PRINOS", u"@n7"}, Cell{150, "TMASA", u"@n7"},
                              Cell{164, "BROJJ_AVG", u"@n6.2"}, Cell{178, "PRINOS_AVG", u"@n10.2"},
                              Cell{194, "TMASA_AVG", u"@n10.2"}, Cell{212, "BROJ_ROD_AVG", u"@n10.2"},
                              Cell{228, "BROJ_ZAL_AVG", u"@n10.2"}, Cell{244, "MASA_ROD_AVG", u"@n10.2"},
                              Cell{260, "MASA_ZAL_AVG", u"@n10.2"}})
            row.add(Item::field(c.x, 0, f(c.field), QString::fromUtf16(c.picture)).points(7));

        // The owners printed, the sums over them, under each average the mean
        // of the owners' averages (every owner weighs the same), and the sums'
        // average per owner.
        close.add(Item::line(0, 0.5, 277, 0.5));
        close.add(Item::total(80, 1, TotalKind::Count, f("BPG"), u"@n6"_s).over(TotalScope::Report).points(7).bold());
        close.add(Item::total(114, 1, TotalKind::Sum, f("BROJJ"), u"@n8"_s).over(TotalScope::Report).points(7).bold());
        close.add(Item::total(134, 1, TotalKind::Sum, f("PRINOS"), u"@n7"_s).over(TotalScope::Report).points(7).bold());
        close.add(Item::total(148, 1, TotalKind::Sum, f("TMASA"), u"@n8"_s).over(TotalScope::Report).points(7).bold());
        struct Average { double x; const char *field; const char16_t *picture; };
        // An owner averaging 2 over ten rows and another averaging 4 over one row show 3 here,
        // where the mean of the eleven rows would be about 2.18.
        for (const Average &a : {Average{164, "BROJJ_AVG", u"@n6.2"}, Average{178, "PRINOS_AVG", u"@n10.2"},
                                 Average{194, "TMASA_AVG", u"@n10.2"}, Average{212, "BROJ_ROD_AVG", u"@n10.2"},
                                 Average{228, "BROJ_ZAL_AVG", u"@n10.2"}, Average{244, "MASA_ROD_AVG", u"@n10.2"},
                                 Average{260, "MASA_ZAL_AVG", u"@n10.2"}})
            close.add(Item::total(a.x, 1, TotalKind::Average, f(a.field), QString::fromUtf16(a.picture))
                          .over(TotalScope::Report)
                          .points(7)
                          .bold());
        close.add(Item::text(80, 6, u"PROSEK:"_s).points(7).bold());
        // Averages the owners' sums, not their averages: sums of 10 and 20 print as 30 on the line
        // above and as 15 here.
        close.add(Item::total(112, 6, TotalKind::Average, f("BROJJ"), u"@n10.2"_s).over(TotalScope::Report).points(7));
        close.add(Item::total(134, 6, TotalKind::Average, f("PRINOS"), u"@n7"_s).over(TotalScope::Report).points(7));
        close.add(Item::total(146, 6, TotalKind::Average, f("TMASA"), u"@n10.2"_s).over(TotalScope::Report).points(7));
        addSignatureBlocks(close, 16);
    } else {
        periodHeading(head, organisation, sum.title, period);
        head.add(Item::box(0, 18, 277, 12));
        headings(head, 1, 22, {u"ŠIFRA"});
        headings(head, 14, 22, {u"BPG"});
        headings(head, 50, 22, {u"NAZIV VLASNIKA"});
        headings(head, 140, 22, {u"MESTO"});
        headings(head, 228, 22, {u"ROO"});
        head.add(Item::text(240, 22, sum.countHeading).points(7).bold());
        struct Cell { double x; const char *field; const char16_t *picture; };
        for (const Cell &c : {Cell{1, "SH_VLASNIKA", u"@s5"}, Cell{14, "BPG", u"@s19"}, Cell{50, "VLASNIK", u"@s49"},
                              Cell{140, "MESTO", u"@s49"}, Cell{228, "SH_SLUZBE", u"@n02"}, Cell{240, "UKUPNO", u"@n-14"}})
            row.add(Item::field(c.x, 0, f(c.field), QString::fromUtf16(c.picture)).points(7));
        close.add(Item::line(0, 0.5, 277, 0.5));
        close.add(Item::total(14, 1, TotalKind::Count, f("SH_VLASNIKA"), u"@n6"_s).over(TotalScope::Report).points(7).bold());
        close.add(Item::total(240, 1, TotalKind::Sum, f("UKUPNO"), u"@n-14"_s).over(TotalScope::Report).points(7).bold());
        addSignatureBlocks(close, 16);
    }
    addDatedPageFooter(def);

    // The definition is moved into the report, so the band references head, row and close must not
    // be used to add items past this line.
    auto print = std::make_unique<report::ViewReport>(session, w, std::move(def));
    print->controller().setProgressTitle(u"Report TSQLVAR"_s);
    // Blanks around the order and its case do not matter, and an unknown or empty order falls to
    // the one by name.
    const QString chosen = order.trimmed().toUpper();
    // The owner's code is the last key, so that owners of the same name keep a steady order.
    const int name = w.fieldIndex("VLASNIK"), code = w.fieldIndex("SH_VLASNIKA");
    if (chosen == u"PO BPG"_s)
        print->view().orderBy({{0, w.fieldIndex("BPG")}});
    else if (chosen == u"PO MESTU"_s)
        print->view().orderBy({{0, w.fieldIndex("MESTO")}, {0, name}, {0, code}});
    else
        print->view().orderBy({{0, name}, {0, code}});
    return print;
}

// The sheet is laid out 190 wide on the default page orientation, against 277 for the owners'
// landscape one. An office chosen has limited the rows in the fill and is not named in the
// heading.
std::unique_ptr<report::ViewReport> breedSummaryPrint(data::Session &session, const BreedSummary &sum,
                                                      const RequestPeriod &period, const QString &organisation)
{
    const data::TableDef &w = *sum.work;
    const QString p = filterPrefix(w);
    auto f = [&p](const char *name) { return p + QString::fromLatin1(name); };
    report::ReportDefinition def(u"IspisEI_Izlucen_Spec"_s);
    report::Band &head = def.addBand(report::Band::pageHeader(30));
    head.add(Item::text(0, 0, organisation.left(organisationWidth)).bold());
    head.add(Item::text(40, 6, sum.title).points(11).bold());
    head.add(Item::text(160, 0, printedAs(u"@s7", period.period.mark)));
    head.add(Item::text(60, 12, printedAs(u"@D5", period.period.from) + u" - "_s + printedAs(u"@D5", period.period.to)));
    head.add(Item::box(0, 18, 190, 12));
    headings(head, 1, 22, {u"ŠIFRA RASE"});
    headings(head, 50, 22, {u"NAZIV RASE"});
    headings(head, 130, 22, {u"UKUPNO GRLA"});
    report::Band &row = def.addBand(report::Band::detail(5));
    // The column names do not tell their contents here: fillBreedSummary put the breed's name in
    // KATEGORIJA and the count in SMOTRA.
    row.add(Item::field(1, 0, f("ID"), u"@s20"_s).points(8));
    row.add(Item::field(50, 0, f("KATEGORIJA"), u"@s30"_s).points(8));
    row.add(Item::field(130, 0, f("SMOTRA"), u"@n7b"_s).points(8));
    report::Band &close = def.addBand(report::Band::reportFooter(44));
    close.add(Item::line(0, 0.5, 190, 0.5));
    close.add(Item::text(100, 1, u"UKUPNO:"_s).points(8).bold());
    close.add(Item::total(130, 1, TotalKind::Sum, f("SMOTRA"), u"@n7b"_s).over(TotalScope::Report).points(8).bold());
    addSignatureBlocks(close, 16, 64, 7);
    addDatedPageFooter(def, 165);

    auto print = std::make_unique<report::ViewReport>(session, w, std::move(def));
    // Breeds by the work table's key on their code as a text: "10" before "2".
    print->view().orderBy({{0, w.fieldIndex("ID")}});
    return print;
}

// The result is let go, since the next fill drops whatever is left under the name before it
// creates the table again.
void dropSummaryTable(data::Session &session, const data::TableDef &work)
{
    (void)session.access(work).drop();
}

} // namespace flock::ereports
