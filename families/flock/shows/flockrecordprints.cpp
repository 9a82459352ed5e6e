// The commission record's print in Cyrillic in its two layouts
// (IspisZapisnikaO_NS, IspisZapisnikaOA_NS) and the year's heads (SpisakSmotriO).

#include "flockrecordparts.h"

#include "flockregistrywindows.h"

#include "common/shows/ownershowlists.h"
#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tabledef.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/ui/messagebox.h"

namespace flock::shows {

using namespace Qt::StringLiterals;

namespace {

// The breeds whose usual record the main organisation signs too.
bool signedByMainOrganisation(data::Session &session, const QString &breed)
{
    // The breed is matched by its trimmed name and the first row found decides. A failed query or
    // an unknown breed gives false, so the print simply goes without that signature.
    data::Statement st(session, u"SELECT IDRASE FROM {Rase} WHERE RASA = :r"_s);
    st.bind(u"r"_s, breed.trimmed());
    if (!st.exec() || !st.next())
        return false;
    const int id = st.value(0).toInt();
    return id == 5 || id == 23;
}

} // namespace

// Builds the report and returns it without running it. The head, owner, place and office are read
// from the session's buffers right here, so the caller must have all four loaded for the record
// before the call.
std::unique_ptr<report::ViewReport> commissionRecordPrint(data::Session &session, const FlockRecordTables &t,
                                                          bool autochthonous)
{
    using C = data::Condition;
    using report::Band;
    using report::Item;
    const FlockShowWords &words = t.words();
    const auto text = [&session](const data::TableDef &table, const char *field) {
        return valueOf(session, table, field).toString().trimmed();
    };
    const RecordKey key = headKey(session, t);
    // The show's day, kept as a day number. It is printed in the heading and also handed to the
    // record handler, which needs it to tell the age categories apart.
    const qint32 day = valueOf(session, *t.heads, "DATUM").toInt();
    const QString name = autochthonous ? u"IspisZapisnikaOA_NS"_s : u"IspisZapisnikaO_NS"_s;
    report::ReportDefinition def(name);
    def.page.orientation = QPageLayout::Landscape;
    def.page.margins = QMarginsF(6, 6, 6, 6);
    // Mark 0 is the main record and prints nothing. Otherwise the last digit is shown: marks 2 and
    // 12 both give "ДОПУНА-2".
    const QString supplement = key.mark != 0 ? u"ДОПУНА-%1"_s.arg(key.mark % 10) : QString();
    Band &top = def.addBand(Band::pageHeader(60));
    top.add(Item::text(0, 0, u"ОСНОВНА ОДГАЈИВАЧКА ОРГАНИЗАЦИЈА"_s).bold())
        .add(Item::text(0, 5, setting(u"NAZIVFIRME"_s)))
        .add(Item::text(0, 10, setting(u"ADRESA"_s)))
        .add(Item::text(0, 15, setting(u"MESTO"_s)))
        .add(Item::text(20, 20, u"М.П."_s))
        .add(Item::text(200, 0, u"РЕГИОНАЛНА ОДГАЈИВАЧКА ОРГАНИЗАЦИЈА"_s).bold())
        .add(Item::text(200, 5, text(*t.offices, "NAZIV1")))
        .add(Item::text(220, 20, u"М.П."_s))
        .add(Item::text(120, 22, supplement))
        .add(Item::text(95, 27, u"К О М И С И Ј С К И  З А П И С Н И К"_s).points(12).bold())
        .add(Item::text(20, 35, u"селекцијске смотре %1 %2 расе одржане дана %3"_s.arg(
                                    words.printSpecies, key.breed, core::Picture::cached(u"@D5"_s).format(day))))
        .add(Item::text(20, 40, u"код одгајивача %1%2 %3 место %4"_s.arg(
                                    text(*t.owners, "IME"), autochthonous ? words.printAutochthonousAddress : u", адреса"_s,
                                    text(*t.owners, "ADRESA"), text(*t.places, "NAZIV"))));
    struct Heading
    {
        double x;
        QString title;
        QStringList lines;
    };
    // The x positions repeat those of the detail columns further down, and both add 1 for the gap
    // from the edge. Moving a column means changing both tables.
    const Heading headings[] = {{0, u"Р.бр."_s, {}},
                                {10, u"Г Р Л О"_s, {u"Тетовир број"_s, u"ИД број"_s, u"ХБ број"_s}},
                                {50, QString(), {u"Датум рођења"_s, u"Година и број регистра"_s, u"Категорија"_s}},
                                {88, QString(), {u"Маса (кг)"_s, words.printYield, u"Класа"_s}},
                                {108, u"Пол"_s, {}},
                                {116, u"Отац"_s, {u"Тетовир број"_s, u"ИД број"_s, u"ХБ број"_s}},
                                {150, u"Мајка"_s, {u"Тетовир број"_s, u"ИД број"_s, u"ХБ број"_s}},
                                {184, u"Подаци о ХИД-у"_s, {u"ХИД"_s, u"Адреса"_s, u"Место"_s}},
                                {226, u"Промена ИД броја"_s, {u"Стари ИД број"_s, u"Нови ИД број"_s, u"Датум промене"_s}},
                                {262, u"Напомена"_s, {}}};
    top.add(Item::box(0, 44, 285, 16));
    // The title stands at 45 and its lines at 49, 52.5 and 56, which keeps three lines inside the
    // box that runs from 44 to 60.
    for (const Heading &h : headings) {
        top.add(Item::text(h.x + 1, 45, h.title).points(7).bold());
        for (int i = 0; i < h.lines.size(); ++i)
            top.add(Item::text(h.x + 1, 49 + 3.5 * i, h.lines[i]).points(7));
    }

    Band &item = def.addBand(Band::detail(18));
    item.add(Item::box(0, 0, 285, 18));
    // Each column holds up to three fields one below the other. An empty name leaves its line
    // blank, which is how the single values REDBR and POL come to stand on the middle line. A
    // field with an empty picture takes the date picture from the words.
    const struct
    {
        double x;
        const char *fields[3];
        const char *pictures[3];
    } columns[] = {{0, {"", "REDBR", ""}, {"", "@n6", ""}},
                   {10, {"TETOVIR", "ID", "HB"}, {"@s12", "@s20", "@s13"}},
                   {50, {"DATUMR", "REGBR", "KATEGORIJA"}, {"", "@s20", "@s20"}},   // the birth day as the items show it
                   {88, {"MASA", "VUNA_MLEKO", "KLASA"}, {"@n10.2B", "@n10.2B", "@s3"}},
                   {108, {"", "POL", ""}, {"", "@s1", ""}},
                   {116, {"TETOVIR_O", "ID_O", "HB_O"}, {"@s15", "@s20", "@s15"}},
                   {150, {"TETOVIR_M", "ID_M", "HB_M"}, {"@s15", "@s20", "@s15"}},
                   {184, {"HID", "HIDADRESA", "HIDMESTO"}, {"@s12", "@s50", "@s50"}},
                   {226, {"STARIID", "NOVIID", "DATUM_REMARK"}, {"@s20", "@s20", "@D5B"}},
                   {262, {"NAPOMENA", "", ""}, {"@s30", "", ""}}};
    for (const auto &c : columns)
        for (int line = 0; line < 3; ++line)
            if (*c.fields[line]) {
                // The lines fall at 1, 6.5 and 12 within the band's height of 18.
                Item field = Item::field(c.x + 1, 1 + 5.5 * line, QString::fromLatin1(c.fields[line]),
                                         *c.pictures[line] ? QString::fromLatin1(c.pictures[line]) : words.itemDatePicture)
                                 .points(7);
                // A holding's text starts at 185 and is cut to 40, so it ends at 225, before the
                // next column at 226. The note starts at 263 and its width of 22 takes it exactly
                // to the box's right edge at 285.
                if (c.x == 184)
                    field.width(40);
                else if (c.x == 262)
                    field.size(22, 16);   // the note wraps over the block's three lines, within its column
                item.add(field);
            }

    if (autochthonous) {
        Band &end = def.addBand(Band::reportFooter(30));
        const QString organisations[] = {u"ОСНОВНА ОДГАЈИВАЧКА ОРГАНИЗАЦИЈА"_s, u"РЕГИОНАЛНА ОДГАЈИВАЧКА ОРГАНИЗАЦИЈА"_s,
                                         u"ГЛАВНА ОДГАЈИВАЧКА ОРГАНИЗАЦИЈА"_s};
        for (int i = 0; i < 3; ++i) {
            const double x = 10 + 95 * i;
            end.add(Item::text(x, 4, organisations[i]).points(8))
                .add(Item::line(x, 18, x + 60, 18))
                .add(Item::text(x + 25, 20, u"М.П."_s));
        }
    } else {
        // Looked up once while the report is built, and only for the usual layout; the other one
        // has a place for all three organisations.
        const bool mainSigns = signedByMainOrganisation(session, key.breed);
        Band &end = def.addBand(Band::reportFooter(40));
        end.add(Item::text(0, 3, u"Укупно:"_s)).add(Item::total(25, 3, report::TotalKind::Count, u"TETOVIR"_s, u"@n13"_s));
        // The second of each pair names a running value. It must be spelled as in setStartValues()
        // and in the record handler, or the line prints something other than the count.
        const std::pair<QString, QString> counts[] = {{words.printGrownFemales, u"UKOVCA"_s},
                                                      {u"Шиљежад:"_s, u"UKSILJ"_s},
                                                      {u"Движад:"_s, u"UKDVISKA"_s},
                                                      {words.printGrownMales, u"UKOVAN"_s},
                                                      {u"Подмладак:"_s, u"UKGRLA"_s}};
        double y = 9;
        for (const auto &[label, field] : counts) {
            end.add(Item::text(0, y, label)).add(Item::field(25, y, field, u"@n6"_s));
            y += 5;
        }
        if (mainSigns)
            end.add(Item::text(110, 20, QString(35, u'_'))).add(Item::text(110, 25, u"GLAVNA ODGAJIVAČKA ORGANIZACIJA"_s));
        end.add(Item::text(210, 3, u"Чланови комисије:"_s));
        for (int i = 1; i <= 3; ++i)
            end.add(Item::text(210, 3 + 8 * i, u"%1.)"_s.arg(i))).add(Item::line(218, 5 + 8 * i, 280, 5 + 8 * i));
    }
    Band &foot = def.addBand(Band::pageFooter(8));
    foot.add(Item::text(250, 2, u"Strana"_s)).add(Item::pageNumber(265, 2));

    const data::TableDef &items = *t.items;
    const auto f = [&items](const char *name) { return items.fieldIndex(name); };
    auto print = std::make_unique<report::ViewReport>(session, items, def);
    print->controller().setDocumentInfo(common::shows::flockRecordDocument());
    print->controller().setProgressTitle(u"Report Ovce"_s);   // the flock programs' reports' window
    print->view().orderByKey(items.keyIndex("PO_REDBR"));
    // The same four fields that tie the items to their head in the items' window. Without the
    // mark, a supplement's animals would print together with those of the main record.
    print->setBaseFilter(C::compare(0, f("GODINA"), C::Op::Equal, valueOf(session, *t.heads, "GODINA"))
                         && C::compare(0, f("OZNAKA"), C::Op::Equal, valueOf(session, *t.heads, "OZNAKA"))
                         && C::compare(0, f("SH_VLASNIKA"), C::Op::Equal, key.owner)
                         && C::compare(0, f("RASA"), C::Op::Equal, key.breed));
    // The counts start from 0 here and the handler adds to them as the items go by.
    print->setStartValues({{u"UKOVCA"_s, 0}, {u"UKSILJ"_s, 0}, {u"UKDVISKA"_s, 0}, {u"UKOVAN"_s, 0}, {u"UKGRLA"_s, 0}});
    data::Session *s = &session;
    // Runs for each item row and sets the values that are not fields of the table. The session,
    // the tables and the words are held by pointer or reference, so they must outlive the returned
    // report; the key and the day are copies.
    print->onRecord([key, day, autochthonous, s, &t, &words](report::ReportEngine &e, const report::Row &row) {
        if (autochthonous) {
            // The items' holdings first, before each item prints; a failure is told and the print goes on.
            FlockRecords records(*s, t.recordProfile(), core::Clock::current());
            if (const common::shows::StepResult filled = records.fillHoldings(key, true, QString()); !filled.ok())
                ui::MessageBox::show(filled.message, QString(), ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, nullptr);
        }
        const QString oldId = row.value(u"STARI_ID"_s).toString().trimmed();
        const QString id = row.value(u"ID"_s).toString().trimmed();
        // With this word set, the autochthonous layout prints the old number as stored, and the
        // new one beside it whenever an old one exists, even if the two are equal. In the other
        // branch equal numbers print nothing: old "A1" and current "A1" leave both lines blank,
        // old "A1" and current "B2" print both.
        if (autochthonous && words.printAutochthonousIdAsStored) {
            e.setValue(u"STARIID"_s, oldId);
            e.setValue(u"NOVIID"_s, oldId.isEmpty() ? QString() : id);
        } else {
            const bool changed = !oldId.isEmpty() && oldId != id;
            e.setValue(u"STARIID"_s, changed ? oldId : QString());
            e.setValue(u"NOVIID"_s, changed ? id : QString());
        }
        const int category = row.value(u"VRSTA"_s).toInt();
        const QString text = categoryText(words, category, row.value(u"DATUMR"_s).toInt(), day);
        e.setValue(u"KATEGORIJA"_s, text);
        // The order of the tests matters. Category 1 is settled by its number, then the word
        // decides between ŠILJEŽE and DVISKA, since the age on the show's day separates them, and
        // 3 and 4 go by number again. The two words must stay as categoryText() returns them. A
        // row that fits none of these adds to no count.
        const QString count = category == 1             ? u"UKOVCA"_s
                              : text == u"ŠILJEŽE"_s    ? u"UKSILJ"_s
                              : text == u"DVISKA"_s     ? u"UKDVISKA"_s
                              : category == 3           ? u"UKOVAN"_s
                              : category == 4           ? u"UKGRLA"_s
                                                        : QString();
        if (!count.isEmpty())
            e.setValue(count, e.value(count).toInt() + 1);
    });
    return print;
}

// Lists all heads of the given year and returns the report unrun. It uses no record buffer: the
// year comes as an argument and the owner's name through the join.
std::unique_ptr<report::ViewReport> yearsRecordsPrint(data::Session &session, const FlockRecordTables &t, int year,
                                                      bool byName)
{
    using C = data::Condition;
    using report::Band;
    using report::Item;
    const FlockShowWords &words = t.words();
    report::ColumnReport r;
    r.name = u"SpisakSmotriO"_s;
    // The title centred with its year on the one line, so that they never run into each other.
    r.header = {Item::text(0, 0, setting(u"NAZIVFIRME"_s)),
                report::titleText(0, 8, words.yearsTitle + u' ' + u"%1"_s.arg(year, 4, 10, QLatin1Char('0')))
                    .width(198)
                    .align(report::Align::Center)};
    r.columns = {{.title = u"Šifra"_s, .field = u"SH_VLASNIKA"_s, .picture = u"@s4"_s, .x = 0},
                 {.title = u"Vlasnik"_s, .field = u"VLA:IME"_s, .picture = u"@s25"_s, .x = 12},
                 {.title = u"Rasa"_s, .field = u"RASA"_s, .picture = u"@s25"_s, .x = 60},
                 {.title = u"Datum"_s, .field = u"DATUM"_s, .picture = u"@D5"_s, .x = 104},
                 {.title = words.yearsGrownFemales, .field = u"UKOVACA"_s, .picture = u"@N7"_s, .x = 120, .width = 13},
                 {.title = u"Šilježad"_s, .field = u"UKSILJ"_s, .picture = u"@N7"_s, .x = 135, .width = 13},
                 {.title = words.yearsGrownMales, .field = u"UKOVAN"_s, .picture = u"@N7"_s, .x = 150, .width = 13},
                 {.title = u"Podmladak"_s, .field = u"UKPODMLAD"_s, .picture = u"@N7"_s, .x = 165, .width = 15},
                 {.title = u"Ukupno"_s, .field = u"UKUPNO"_s, .picture = u"@N7"_s, .x = 182, .width = 14}};
    for (report::Column &c : r.columns)
        c.font.points = 8;
    // The frame's header lines at 20 and 26 enclose the column titles, and its width of 196 is
    // where the last column ends: 182 plus 14.
    if (words.yearsFramed)
        r.rules = {.width = 196, .headerLines = {20, 26}, .headerTop = 20, .headerBottom = 26, .rows = true,
                   .rowLines = {5}, .first = true, .last = true};
    const core::Clock &clock = core::Clock::current();
    // The desktop's short date and time, as the office's other papers are dated.
    r.footer = report::shortDateTimeFooter(clock.today(), clock.now().time());
    if (!words.yearsPageLabel.isEmpty())
        r.footer << Item::text(168, 2, words.yearsPageLabel);
    // The column layout is turned into a plain definition here, so the header, columns, rules and
    // page footer have to be complete by now. The closing band is then added to the result.
    report::ReportDefinition def = r.definition();
    Band &end = def.addBand(Band::reportFooter(40));
    if (!words.yearsFramed)   // a framed list's last line closes it already
        end.add(Item::line(0, 1, 196, 1));
    end.add(Item::text(12, 2, u"Ukupno:"_s))
        .add(Item::total(30, 2, report::TotalKind::Count, u"RASA"_s, u"@n5"_s));
    const std::pair<double, const char *> sums[] = {{120, "UKOVACA"}, {135, "UKSILJ"}, {150, "UKOVAN"}, {165, "UKPODMLAD"},
                                                    {182, "UKUPNO"}};
    // Positions and widths repeat those of the number columns, so that each sum stands under its
    // column: 15 wide at 165, 14 at 182 and 13 for the rest.
    for (const auto &[x, field] : sums)
        end.add(Item::total(x, 2, report::TotalKind::Sum, QString::fromLatin1(field), u"@N7"_s)
                    .width(x == 165 ? 15 : x == 182 ? 14 : 13));
    const QString organisations[] = {u"OSNOVNA ODGAJIVAČKA ORGANIZACIJA"_s, u"REGIONALNA ODGAJIVAČKA ORGANIZACIJA"_s,
                                     u"GLAVNA ODGAJIVAČKA ORGANIZACIJA"_s};
    for (int i = 0; i < 3; ++i) {
        const double x = 66 * i;
        end.add(Item::text(x, 12, organisations[i]).points(7))
            .add(Item::text(x + 25, 17, u"M.P."_s))
            .add(Item::line(x, 32, x + 55, 32));
    }
    const data::TableDef &heads = *t.heads, &owners = *t.owners, &places = *t.places, &offices = *t.offices;
    const auto f = [&heads](const char *name) { return heads.fieldIndex(name); };
    auto print = std::make_unique<report::ViewReport>(session, heads, def);
    data::View &v = print->view();
    // Joined tables are numbered in the order they are added: heads 0, owners 1, places 2, offices
    // 3. The last argument names the table a join hangs from, so places refer to 1 and offices to
    // 2. A change of order would shift these numbers and the one used in orderBy(). Left outer
    // joins keep heads without a matching owner or place.
    v.join(owners, data::View::Join::LeftOuter, {{f("SH_VLASNIKA"), owners.fieldIndex("SH_VLASNIKA")}});
    v.join(places, data::View::Join::LeftOuter, {{owners.fieldIndex("SH_MESTA"), places.fieldIndex("SH_MESTA")}}, 1);
    v.join(offices, data::View::Join::LeftOuter, {{places.fieldIndex("SH_SLUZBE"), offices.fieldIndex("SH_SLUZBE")}}, 2);
    // Mark and breed follow in both orders, so that several records of one owner come in a fixed
    // sequence.
    if (byName)
        v.orderBy({{1, owners.fieldIndex("IME"), false}, {0, f("OZNAKA"), false}, {0, f("RASA"), false}});
    else
        v.orderBy({{0, f("SH_VLASNIKA"), false}, {0, f("OZNAKA"), false}, {0, f("RASA"), false}});
    // Limits the list to the year alone, so supplements are listed and summed along with the main
    // records.
    print->setBaseFilter(C::compare(0, f("GODINA"), C::Op::Equal, year));
    return print;
}

} // namespace flock::shows
