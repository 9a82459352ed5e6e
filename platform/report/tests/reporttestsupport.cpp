/*
 * Builds two fixed sample reports for tests, each as a pair of functions: one returns the page
 * layout, the other the rows to feed it. The two halves meet only through field names held in
 * strings, so a name changed in one must be changed in the other as well. Rows come from loop
 * counters and constant tables, with no clock or random source, which keeps the output comparable
 * with stored expected text. runPlaces drives the places pair through a ReportEngine into a
 * caller's sink, while the culled cows pair is left for the caller to run.
 */
#include "reporttestsupport.h"

#include "platform/core/daynumber.h"
#include "platform/report/reportengine.h"

namespace report::testing {

void expectMatchesData(const QString &actual, const QString &name)
{
    // HERDBOOK_TEST_DATA has to expand to a string literal, because QStringLiteral takes nothing
    // else. The slash is added here, so the macro should not end in one.
    expectMatchesGolden(actual, QStringLiteral(HERDBOOK_TEST_DATA) + QLatin1Char('/') + name);
}

ReportDefinition placesList()
{
    ReportDefinition r(QStringLiteral("IspisMesta"));
    r.page.size = QPageSize::A5;
    // A5 is 148 mm wide, so margins of 10 on both sides leave 128. The rules and the right-aligned
    // animal column end at 128, so a change of paper or margins means moving them too.
    r.page.margins = QMarginsF(10, 10, 10, 10);
    // The group header and footer bands below refer to this group by its name "sluzba". A new
    // group starts when SH_SLUZBE changes, so rows of one group have to arrive together, as
    // placesRows delivers them.
    r.addGroup({.name = QStringLiteral("sluzba"), .fields = {QStringLiteral("SH_SLUZBE")}});

    // Each band reference is filled completely before the next addBand call. Keep that order: an
    // earlier reference stays valid only if the definition's storage does not move its bands.
    Band &header = r.addBand(Band::pageHeader(20));
    header.add(Item::computed(0, 0, [](const ValueScope &) { return QStringLiteral("Poljoprivredna stručna služba Šabac"); }).bold());
    header.add(Item::text(0, 6, QStringLiteral("SPISAK MESTA")).points(12).bold());
    header.add(Item::text(0, 14, QStringLiteral("Šifra")));
    header.add(Item::text(15, 14, QStringLiteral("Naziv mesta")));
    header.add(Item::text(65, 14, QStringLiteral("PTT")));
    header.add(Item::text(80, 14, QStringLiteral("Opština")));
    // Zero width at 128 puts the caption's right edge where the values end: their item starts at
    // 113 and is 15 wide.
    header.add(Item::text(128, 14, QStringLiteral("Grla")).width(0).align(Align::Right));
    header.add(Item::line(0, 19, 128, 19));

    Band &groupHeader = r.addBand(Band::groupHeader(QStringLiteral("sluzba"), 7));
    groupHeader.add(Item::field(0, 1, QStringLiteral("SH_SLUZBE"), QStringLiteral("@n02")).bold());
    groupHeader.add(Item::field(10, 1, QStringLiteral("NAZIV1"), QStringLiteral("@s40")).bold());

    Band &detail = r.addBand(Band::detail(5));
    detail.add(Item::field(0, 0, QStringLiteral("SH_MESTA"), QStringLiteral("@s5")));
    detail.add(Item::field(15, 0, QStringLiteral("NAZIV"), QStringLiteral("@s25")));
    detail.add(Item::field(65, 0, QStringLiteral("PTT"), QStringLiteral("@s5")));
    detail.add(Item::field(80, 0, QStringLiteral("OPSTINA"), QStringLiteral("@s25")));
    detail.add(Item::field(113, 0, QStringLiteral("GRLA"), QStringLiteral("@n6")).width(15).align(Align::Right));
    // Places without a show date print no date column at all.
    Band &show = r.addBand(Band::detail(4, QStringLiteral("smotra")));
    // placesRows stores 0 for a place without a date, and that hides this second detail band. Row
    // n = 5 carries 15 May and takes 5 + 4 mm of height; row n = 6 carries 0 and takes 5.
    show.visibleWhen = [](const ValueScope &s) { return s.value(QStringLiteral("DATUMSMOTRE")).toInt() > 0; };
    show.add(Item::text(15, 0, QStringLiteral("smotra:")).italic());
    show.add(Item::field(30, 0, QStringLiteral("DATUMSMOTRE"), QStringLiteral("@d6.")).italic());

    Band &groupFooter = r.addBand(Band::groupFooter(QStringLiteral("sluzba"), 9));
    groupFooter.add(Item::line(0, 1, 128, 1));
    groupFooter.add(Item::text(15, 2, QStringLiteral("Ukupno mesta:")));
    // A count needs no field, hence the empty name. With the sample rows the three groups count
    // 22, 14 and 9, and the whole report 45.
    groupFooter.add(Item::total(45, 2, TotalKind::Count, QString(), QStringLiteral("@n4")).over(TotalScope::Group));
    groupFooter.add(Item::text(65, 2, QStringLiteral("prosek grla:")));
    groupFooter.add(Item::total(90, 2, TotalKind::Average, QStringLiteral("GRLA"), QStringLiteral("@n8.1")));
    groupFooter.add(Item::total(113, 2, TotalKind::Sum, QStringLiteral("GRLA"), QStringLiteral("@n6")).over(TotalScope::Group).width(15).align(Align::Right));

    Band &footer = r.addBand(Band::pageFooter(10));
    footer.add(Item::line(0, 1, 128, 1));
    footer.add(Item::text(0, 3, QStringLiteral("Mesta na strani:")));
    footer.add(Item::total(25, 3, TotalKind::Count, QString(), QStringLiteral("@n3")));
    footer.add(Item::text(100, 3, QStringLiteral("Strana")));
    footer.add(Item::pageNumber(112, 3, QStringLiteral("@n3")));

    Band &closing = r.addBand(Band::reportFooter(8));
    closing.add(Item::text(15, 2, QStringLiteral("UKUPNO MESTA:")).bold());
    closing.add(Item::total(45, 2, TotalKind::Count, QString(), QStringLiteral("@n4")).bold());
    closing.add(Item::total(113, 2, TotalKind::Sum, QStringLiteral("GRLA"), QStringLiteral("@n-8")).bold().width(15).align(Align::Right));
    return r;
}

QList<Row> placesRows()
{
    static const char *const names[] = {"Bogatić", "Glušci", "Dublje", "Klenje", "Crna Bara", "Salaš Crnobarski",
                                        "Banovo Polje", "Badovinci", "Metković", "Uzveće", "Sovljak", "Očage",
                                        "Ševarice", "Žabar", "Đurići", "Čokešina"};
    static const char *const opstine[] = {"Bogatić", "Šabac", "Vladimirci"};
    static const char *const sluzbe[] = {"PSS Šabac", "PSS Loznica", "PSS Valjevo"};
    QList<Row> rows;
    int n = 0;
    for (int s = 0; s < 3; ++s) {
        // Group sizes of 22, 14 and 9 give 45 rows. Their bands add up to about 317 mm, against
        // 160 left on a page between header and footer, so the list cannot fit on one page.
        // Smaller counts could lose the page break.
        const int count = s == 0 ? 22 : s == 1 ? 14 : 9;
        // n runs on across the groups while i starts again, so place codes stay unique: the second
        // group opens with n = 22 and code 00122.
        for (int i = 0; i < count; ++i, ++n) {
            Row row;
            row.set(QStringLiteral("SH_SLUZBE"), s + 1);
            row.set(QStringLiteral("NAZIV1"), QString::fromUtf8(sluzbe[s]));
            row.set(QStringLiteral("SH_MESTA"), QStringLiteral("%1").arg(100 + n, 5, 10, QLatin1Char('0')));
            // The 16 names are reused with a number from the second round on: n = 15 gives
            // "Čokešina", n = 16 "Bogatić 2" and n = 32 "Bogatić 3".
            row.set(QStringLiteral("NAZIV"), QString::fromUtf8(names[n % 16]) + (n >= 16 ? QStringLiteral(" %1").arg(n / 16 + 1) : QString()));
            row.set(QStringLiteral("PTT"), QString::number(15000 + n * 7));
            row.set(QStringLiteral("OPSTINA"), QString::fromUtf8(opstine[n % 3]));
            // Gives scattered values from 3 to 252, never zero: n = 7 makes 259, which leaves 9
            // and becomes 12.
            row.set(QStringLiteral("GRLA"), (n * 37) % 250 + 3);
            row.set(QStringLiteral("DATUMSMOTRE"), n % 5 == 0 ? core::dayNumber(2025, 5, 10 + n % 20) : 0);
            rows.append(row);
        }
    }
    return rows;
}

namespace {

// The frame of the form's column titles: a box per column, drawn, not scanned.
void addTitleBox(Band &band, double x, double w, const QString &title, bool turned)
{
    // The box runs from 30 to 54, inside the page header's height of 56.
    band.add(Item::box(x, 30, w, 24, 0.3));
    // A turned caption is inset by 1 on both sides of its box, so a column 8 wide leaves it 6. An
    // upright one takes the full width and is centred.
    if (turned)
        band.add(Item::text(x + 1, 30, title).rotated(90).size(w - 2, 23).points(7));
    else
        band.add(Item::text(x, 31, title).size(w, 10).align(Align::Center).points(7));
}

} // namespace

ReportDefinition culledCowsForm()
{
    ReportDefinition r(QStringLiteral("IspisIzlucenih"));
    r.page.orientation = QPageLayout::Landscape;
    r.page.margins = QMarginsF(6, 6, 6, 6);

    Band &header = r.addBand(Band::pageHeader(56));
    header.add(Item::field(0, 0, QStringLiteral("NAZIVFIRME"), QStringLiteral("@s64")).bold().points(10));
    header.add(Item::field(0, 5, QStringLiteral("SLU:NAZIV1"), QStringLiteral("@s40")));
    header.add(Item::field(0, 10, QStringLiteral("MESTO"), QStringLiteral("@s25")));
    header.add(Item::text(90, 4, QStringLiteral("СПИСАК ИЗЛУЧЕНИХ ГРЛА РАСЕ")).points(12).bold());
    header.add(Item::field(175, 4, QStringLiteral("IZABRANARASA"), QStringLiteral("@s10")).points(12).bold());
    header.add(Item::field(90, 11, QStringLiteral("SLU:OLICE"), QStringLiteral("@s40")));
    header.add(Item::text(90, 17, QStringLiteral("ЗА ПЕРИОД ОД")));
    header.add(Item::field(112, 17, QStringLiteral("ODDATUMA"), QStringLiteral("@d6.")));
    header.add(Item::text(132, 17, QStringLiteral("ДО")));
    header.add(Item::field(138, 17, QStringLiteral("DODATUMA"), QStringLiteral("@d6.")));
    // Each box starts where the previous one ends, from 0 to 195 + 31 = 226. Widening a column
    // means shifting all later boxes, the matching detail items and the row rule that ends at 226.
    addTitleBox(header, 0, 10, QStringLiteral("Ред. бр"), true);
    addTitleBox(header, 10, 24, QStringLiteral("ИД број грла"), false);
    addTitleBox(header, 34, 20, QStringLiteral("Број/део у ГМЕ"), false);
    addTitleBox(header, 54, 16, QStringLiteral("Датум рођења"), false);
    addTitleBox(header, 70, 16, QStringLiteral("Датум излучења"), false);
    addTitleBox(header, 86, 8, QStringLiteral("Т по реду"), true);
    addTitleBox(header, 94, 28, QStringLiteral("Начин излучења"), false);
    addTitleBox(header, 122, 50, QStringLiteral("Разлог излучења"), false);
    addTitleBox(header, 172, 9, QStringLiteral("УБЗЛ"), true);
    addTitleBox(header, 181, 14, QStringLiteral("УЖПМ"), false);
    addTitleBox(header, 195, 31, QStringLiteral("Презиме и име,\nместо власника"), false);

    Band &detail = r.addBand(Band::detail(9));
    detail.add(Item::field(0, 1, QStringLiteral("JEDINICA"), QStringLiteral("@n8")).width(9).align(Align::Right));
    detail.add(Item::field(11, 1, QStringLiteral("IDG"), QStringLiteral("@s13")));
    detail.add(Item::field(35, 1, QStringLiteral("HB"), QStringLiteral("@s10")));
    detail.add(Item::field(50, 1, QStringLiteral("DEOGME"), QStringLiteral("@s1")));
    detail.add(Item::field(55, 1, QStringLiteral("DATUM"), QStringLiteral("@d5")));
    detail.add(Item::field(71, 1, QStringLiteral("DATUMI"), QStringLiteral("@d5")));
    detail.add(Item::field(86, 1, QStringLiteral("TEL"), QStringLiteral("@n2b")).width(7).align(Align::Right));
    detail.add(Item::field(95, 1, QStringLiteral("NACINIZLUCENJA"), QStringLiteral("@s15")));
    detail.add(Item::field(123, 1, QStringLiteral("SIFRA_RIZL"), QStringLiteral("@n02b")));
    // The width stops the reason at 129 + 42 = 171, one short of the column edge at 172. The
    // right-aligned numbers keep the same distance from their edges.
    detail.add(Item::field(129, 1, QStringLiteral("RAZLOG_IZL"), QStringLiteral("@s60")).width(42));
    detail.add(Item::field(172, 1, QStringLiteral("UBZL"), QStringLiteral("@n2")).width(8).align(Align::Right));
    detail.add(Item::field(181, 1, QStringLiteral("UKML"), QStringLiteral("@n7")).width(13).align(Align::Right));
    detail.add(Item::field(196, 1, QStringLiteral("VLASNIK"), QStringLiteral("@s25")));
    detail.add(Item::field(196, 5, QStringLiteral("MESTO_VLASNIKA"), QStringLiteral("@s25")));
    // Drawn at 9, the band's full height, so it closes each row and separates it from the next.
    detail.add(Item::line(0, 9, 226, 9, 0.1));

    Band &footer = r.addBand(Band::pageFooter(8));
    footer.add(Item::text(0, 2, QStringLiteral("Strana")));
    footer.add(Item::pageNumber(12, 2, QStringLiteral("@n3")));
    footer.add(Item::field(200, 2, QStringLiteral("OZNAKA"), QStringLiteral("@s19")));

    Band &closing = r.addBand(Band::reportFooter(30));
    closing.add(Item::text(10, 6, QStringLiteral("Основна одгајивачка организација")));
    closing.add(Item::text(120, 12, QStringLiteral("М.П.")));
    closing.add(Item::line(150, 20, 220, 20));
    closing.add(Item::field(150, 22, QStringLiteral("KADAR"), QStringLiteral("@s30")));
    return r;
}

QList<Row> culledCowsRows()
{
    static const char *const owners[] = {"Петровић Марко", "Јовановић Ана", "Đorđević Žarko", "Стојановић Мила"};
    static const char *const places[] = {"Богатић", "Глушци", "Šabac", "Дубље"};
    static const char *const reasons[] = {"Стерилитет", "Маститис", "Старост", ""};
    QList<Row> rows;
    for (int i = 0; i < 23; ++i) {
        Row row;
        // The values for the page header and the closing band are repeated in every row, so they
        // read the same whichever record is current when those bands print.
        row.set(QStringLiteral("NAZIVFIRME"), QStringLiteral("ООО „Мачва“ Богатић"));
        row.set(QStringLiteral("SLU:NAZIV1"), QStringLiteral("ПСС Шабац"));
        row.set(QStringLiteral("SLU:OLICE"), QStringLiteral("др Милан Ћирић"));
        row.set(QStringLiteral("MESTO"), QStringLiteral("Богатић"));
        row.set(QStringLiteral("IZABRANARASA"), QStringLiteral("SIM"));
        row.set(QStringLiteral("ODDATUMA"), core::dayNumber(2024, 10, 1));
        row.set(QStringLiteral("DODATUMA"), core::dayNumber(2025, 9, 30));
        row.set(QStringLiteral("KADAR"), QStringLiteral("Љиљана Ђурђевић"));
        row.set(QStringLiteral("IDG"), QStringLiteral("RS%1").arg(1000000 + i * 1237, 10, 10, QLatin1Char('0')));
        row.set(QStringLiteral("ID4"), QStringLiteral("%1").arg(1000 + i * 13));
        // Every fourth row, starting with i = 3, has no number, so the column is also tried with
        // an empty value.
        row.set(QStringLiteral("HB"), i % 4 == 3 ? QString() : QStringLiteral("%1").arg(4000 + i));
        row.set(QStringLiteral("DEOGME"), i % 2 ? QStringLiteral("A") : QStringLiteral("B"));
        // The day goes up to 23 here and 24 in the next date, so every combination with a month is
        // a real date. More than 27 rows could produce dates such as 30 February.
        row.set(QStringLiteral("DATUM"), core::dayNumber(2015 + i % 6, 1 + i % 12, 1 + i));
        row.set(QStringLiteral("DATUMI"), core::dayNumber(2025, 1 + i % 9, 2 + i));
        row.set(QStringLiteral("TEL"), i % 5);
        row.set(QStringLiteral("NACINIZLUCENJA"), i % 3 ? QStringLiteral("Klanje") : QStringLiteral("Uginuće"));
        // Looks at the first byte of the reason: a reason with text gets its table position plus
        // one, an empty one gets 0. Row i = 5 has "Маститис" and code 2.
        row.set(QStringLiteral("SIFRA_RIZL"), reasons[i % 4][0] ? i % 4 + 1 : 0);
        row.set(QStringLiteral("RAZLOG_IZL"), QString::fromUtf8(reasons[i % 4]));
        row.set(QStringLiteral("UBZL"), i % 5);
        row.set(QStringLiteral("UKML"), (i % 5) * 6123 + i);
        row.set(QStringLiteral("VLASNIK"), QString::fromUtf8(owners[i % 4]));
        row.set(QStringLiteral("MESTO_VLASNIKA"), QString::fromUtf8(places[i % 4]));
        rows.append(row);
    }
    return rows;
}

bool runPlaces(PageSink &sink, QString *error)
{
    // Declared before the engine, so it is destroyed after it and stays valid should the engine
    // keep a reference.
    const ReportDefinition def = placesList();
    ReportEngine engine(def, sink);
    bool ok = true;
    // After the first refused row, ok short-circuits the remaining addRecord calls and finish as
    // well, so the error text read below belongs to that first failure.
    for (const Row &row : placesRows())
        ok = ok && engine.addRecord(row);
    ok = ok && engine.finish();
    // The caller may pass a null error pointer. On success the string is left as it was, so the
    // return value is what tells the outcome.
    if (!ok && error)
        *error = engine.errorString();
    return ok;
}

} // namespace report::testing
