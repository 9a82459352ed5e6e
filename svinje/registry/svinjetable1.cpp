/*
 * Builds one owner's Table 1 of pigs, prints it and writes it as an XML file. Reading comes first:
 * the owner's litters, then his pigs in the register, then the young animals, each step relying on
 * what the one before collected. The result is a plain value holding lines, counts, duplicates and
 * an error text, and both the print and the file are made from it, so they list the same animals
 * in the same order. The procedure at the end joins the steps: it asks for the order, reads,
 * prints, and writes the file last. The owner and his place come from the session's buffers, which
 * must be filled before the procedure is called.
 */
#include "svinjetable1.h"

#include "svinje/frame/messages.h"
#include "svinje/frame/printparts.h"
#include "svinje/frame/printprocedure.h"
#include "platform/data/exec.h"
#include "svinje/registers/registerxml.h"

#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/ODABRANO.h"
#include "svinje_dict/tables/SPRAS.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "common/shows/table1report.h"
#include "common/shows/table1window.h"

#include "platform/core/clippedtext.h"
#include "platform/data/condition.h"
#include "platform/data/opentables.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/viewrowsource.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtCore/QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

namespace sh = common::shows;
using report::Item;

// These texts are the keys under which the animals are counted, and the footer looks its numbers
// up by them; the Cyrillic words in the profile are for print only.
const QString kSow = u"krmača"_s, kGilt = u"nazimica"_s, kBoar = u"nerast"_s, kYoung = u"priplodni podmladak"_s;
// A young animal in test is listed for this many days after its litter, or when marked so.
constexpr int kYoungDays = 200;
const QString kYoungMark = u"#"_s;

// A boar by his sex whatever his litters, a female with a litter a sow
// (her `heifer` flag says she has none), else a gilt.
const sh::Table1Profile &pigTable1Profile()
{
    // Built once, at the first call, and handed out by reference afterwards, so the reading and
    // the print's footer share one list of categories.
    static const sh::Table1Profile p = [] {
        sh::Table1Profile t;
        // The order of this list is the order of the footer's rows, and each pair is the counting
        // key followed by the printed word.
        t.categories = {{kSow, u"Крмаче"_s}, {kGilt, u"Назимице"_s}, {kBoar, u"Нерастови"_s}, {kYoung, u"Приплодни подмладак"_s}};
        t.animalCategory = [](const sh::Table1Animal &a, const sh::Table1Options &) {
            // The sex is tested first because the reader sets `heifer` for a boar too: his tattoo
            // is not among the dams, so he would otherwise come out as a gilt.
            return a.sex == u"M"_s ? kBoar : a.heifer ? kGilt : kSow;
        };
        t.calfCategory = [](const sh::Table1Calf &, const sh::Table1Options &) { return kYoung; };
        // The numbers as stored, behind their book's mark: no prefix looked for;
        // the text keeps the twenty characters the print and the file give it.
        t.herdBookText = [](const sh::Table1Animal &a) {
            // The cut comes after the mark is added, so "HB:" leaves 17 characters for the number:
            // one of 18 loses its last. The register number is used only when the herd book number
            // is empty.
            return (!a.herdBook.isEmpty() ? u"HB:"_s + a.herdBook
                    : !a.registerNumber.isEmpty() ? u"RB:"_s + a.registerNumber
                                                  : QString())
                .left(20);
        };
        // The register number already stands in the herd book text when it is needed, so the
        // separate text stays empty.
        t.registerText = [](const sh::Table1Animal &) { return QString(); };
        t.calfRegisterText = [](const sh::Table1Calf &) { return QString(); };
        return t;
    }();
    return p;
}

// The form in which texts are compared here: order names, tattoos and identifiers. " rs12 " and
// "RS12" give the same key, while the text shown keeps its own case.
QString key(const QString &s) { return s.trimmed().toUpper(); }

void order(QList<sh::Table1Line> &lines, const QString &chosen)
{
    const QString o = key(chosen);
    // A stable sort, so lines that compare equal stay in the order in which the builder gave them.
    const auto by = [&](auto less) { std::stable_sort(lines.begin(), lines.end(), less); };
    if (o == u"PO RED. BROJU NA SMOTRI"_s)
        by([](const sh::Table1Line &a, const sh::Table1Line &b) {
            // A pig without a show carries 0 and comes before the numbered ones; equal numbers are
            // settled by the tattoo.
            return a.showNumber != b.showNumber ? a.showNumber < b.showNumber : a.tattoo < b.tattoo;
        });
    else if (o == u"PO TETOVIR BROJU"_s)
        by([](const sh::Table1Line &a, const sh::Table1Line &b) { return a.tattoo < b.tattoo; });
    else if (o == u"PO ID BROJU"_s)
        by([](const sh::Table1Line &a, const sh::Table1Line &b) { return key(a.id) < key(b.id); });
    else
        sh::sortTable1Lines(lines);
}

// The highest show slot that has a show gives its serial number.
int showNumber(const report::Row &row)
{
    // Goes down from slot 6 and stops at the first year that is not zero: with years in slots 1
    // and 4 only, the number of slot 4 is taken, even if that number is 0.
    for (int slot = 6; slot >= 1; --slot)
        if (row.value(u"SVI:GOD%1"_s.arg(slot)).toLongLong() != 0)
            return row.value(u"SVI:RBSMOTRA%1"_s.arg(slot)).toInt();
    // No show in any slot.
    return 0;
}

} // namespace

QStringList pigTable1Orders()
{
    // Each name but the first must match a comparison in order(). "PO KATEGORIJI" has none and
    // falls to the component's own sort, as would a name changed here alone.
    return {u"PO KATEGORIJI"_s, u"PO RED. BROJU NA SMOTRI"_s, u"PO TETOVIR BROJU"_s, u"PO ID BROJU"_s};
}

PigTable1 readPigTable1(data::Session &session, const QString &owner, qint32 today, const QString &chosen,
                        const QString &query, const sh::Table1Progress &progress)
{
    PigTable1 out;
    sh::Table1ReadCount read(progress);
    const QString code = core::clipped(owner);
    // The three tables are opened before anything is read; on a failure the caller gets the error
    // text and an empty table.
    if (data::Result r = data::openTableList(session, {&SVINJE::def(), &SPRAS::def(), &ODABRANO::def()}); !r) {
        out.error = r.text();
        return out;
    }
    // The owner's sows by their litters.
    const data::AllRows litters = data::allRows(session, u"SELECT DISTINCT TETOVIRM FROM {SPRAS} WHERE SH_VLAM = :o"_s, {{u"o"_s, code}});
    if (!litters.result) {
        out.error = litters.result.text();
        return out;
    }
    // The dams' tattoos are gathered once, so that telling a sow from a gilt takes a lookup for
    // each pig and not a query.
    QSet<QString> farrowed;
    for (const QVariantList &litter : litters.rows)
        farrowed.insert(key(litter[0].toString()));
    sh::Table1Options options;
    options.today = today;
    options.youngStock = true;
    sh::Table1Builder builder(pigTable1Profile(), options);
    // The identifiers taken so far. The register's pigs fill it first, so a young animal that is
    // also in the register is counted once, as the register has it.
    QSet<QString> listed;
    {
        // Through the register's view, so that the list's query reads as it does there.
        data::View view(session, SVINJE::def());
        joinOwnerAndBreeder(view);
        view.orderByKey(SVINJE::Key::PO_V_TET);
        report::ViewRowSource rows(view);
        // The base filter holds whatever the list's query says, so the query can only narrow it.
        // COALESCE keeps a pig whose status is null: in SQL a bare NULL <> 'I' is not true, and
        // the row would drop out.
        rows.setBaseFilter(data::Condition::sql(
            u"{t0}.SH_VLASNIKA = :owner AND COALESCE({t0}.STATUS, '') <> 'I' AND COALESCE({t0}.ID, '') <> ''"_s,
            {{u"owner"_s, code}}));
        QString failed;
        // The rows are opened before the query is applied, and a blank query is not applied at
        // all. Either failure leaves its words in `failed`.
        if (!rows.open(&failed) || (!query.trimmed().isEmpty() && !rows.applyFilter(query, &failed))) {
            out.error = failed;
            return out;
        }
        report::Row row;
        while (rows.next(row)) {
            read.animal();
            sh::Table1Animal a;
            a.id = core::clipped(row.value(u"SVI:ID"_s));
            a.tattoo = core::clipped(row.value(u"SVI:TETOVIR"_s));
            a.sex = core::clipped(row.value(u"SVI:POL"_s));
            // True for whatever has no litter under this owner, matched by tattoo: with litters of
            // "101" only, "101" gives false and "113" true.
            a.heifer = !farrowed.contains(key(a.tattoo));
            a.herdBook = core::clipped(row.value(u"SVI:HB"_s));
            a.registerNumber = core::clipped(row.value(u"SVI:RB"_s));
            a.showNumber = showNumber(row);
            listed.insert(key(a.id));
            builder.addAnimal(a);
        }
        rows.close();
        // The loop ends alike at the last row and at a failed read; without this check a broken
        // read would pass for a shorter but complete list.
        if (!rows.readError().isEmpty()) {
            out.error = rows.readError();
            return out;
        }
    }
    // The limit is inclusive: with today at day 80000 a litter dated 79800 is still in, and one of
    // 79799 only when its note is exactly the mark. Animals without an identifier are left out.
    const data::AllRows young = data::allRows(session, u"SELECT ID, TETOVIR FROM {ODABRANO} WHERE SH_VLAM = :o AND "
                                             "COALESCE(ID, '') <> '' AND (DATUM >= :from OR NAPOMENA = :mark) "
                                             "ORDER BY SH_VLAM, TETOVIRM, DATUM, TETOVIR"_s,
                                    {{u"o"_s, code}, {u"from"_s, today - kYoungDays}, {u"mark"_s, kYoungMark}});
    if (!young.result) {
        out.error = young.result.text();
        return out;
    }
    for (const QVariantList &animal : young.rows) {
        read.calving();
        sh::Table1Calf c;
        c.id = core::clipped(animal[0]);
        // The tattoo goes through a number, so leading zeros are lost: "0012" becomes "12", and an
        // empty one becomes "0".
        c.tattoo = QString::number(animal[1].toLongLong());
        // Catches an identifier already in the register's list and one repeated among the young
        // animals. The first one stays, and the later one is only reported.
        if (listed.contains(key(c.id))) {
            out.duplicates << c.id;
            continue;
        }
        listed.insert(key(c.id));
        builder.addCalf(c);
    }
    out.table = builder.finish();
    // The sort comes after finish(), when the lines exist; the counts do not depend on it.
    order(out.table.lines, chosen);
    return out;
}

report::ReportDefinition pigTable1Definition(const PigTable1 &table, const PigTable1Holding &holding)
{
    report::ReportDefinition def(u"IspisTabele11"_s);
    def.page.margins = QMarginsF(10, 10, 10, 10);
    const auto bold = [](Item i) { return i.bold(); };
    // Each column from its left edge: its title, and the line's field 1 mm in.
    const struct
    {
        // Positions are in millimetres. A column ends where the next begins, and the last, from
        // 160, runs to the right edge of the box at 190.
        double x;
        const char16_t *title;
        const char *field, *picture;
    } columns[] = {{0, u"Ред.бр.", "RB", "@n6"},
                   {14, u"Тетовир", "TETOVIR", "@s10"},
                   {40, u"ИД број грла", "ID", "@s19"},
                   {80, u"Број у ГМЕ", "HB", "@s20"},
                   {116, u"Категорија стоке", "KATEGORIJA", "@s29"},
                   {160, u"Ред.бр. са смотре", "SMOTRA", "@n6b"}};
    // Draws the title row at a given height of a band, so that the first page and the following
    // ones have the same columns.
    const auto titles = [&](report::Band &band, double y) {
        band.add(Item::box(0, y, 190, 7));
        for (const auto &c : columns) {
            band.add(bold(Item::text(c.x + 1, y + 1, QString::fromUtf16(c.title)).points(7)));
            if (c.x > 0)
                band.add(Item::line(c.x, y, c.x, y + 7));
        }
    };
    // The band must hold all that is placed in it: the column titles start at 98 and are 7 high,
    // so they end at 105 of its 108.
    report::Band &open = def.addBand(report::Band::reportHeader(108));
    open.add(bold(Item::text(20, 0, u"Списак грла свиња у систему уматичења на газдинству"_s).points(11)));
    open.add(bold(Item::text(0, 10, u"Произвођач:"_s))).add(Item::text(26, 10, holding.name.left(50)));
    open.add(bold(Item::text(0, 15, u"Адреса:"_s))).add(Item::text(26, 15, holding.address.left(40)));
    open.add(bold(Item::text(0, 20, u"ИД број:"_s))).add(Item::text(26, 20, holding.holdingId.left(12)));
    open.add(bold(Item::text(0, 30, u"1. Укупан број грла у систему уматичења (по категоријама)"_s)));
    const char16_t *rowsText[] = {u"Крмаче", u"Нерастови", u"Тестиране назимице*",
                                  u"Приплодни подмладак (од 25кг до краја теста)", u"Укупно"};
    // The box is six rows of 7: the heading from 36 to 43, then five categories, the last from 71
    // to 78. Another row needs a taller box and a longer upright line, and the second heading
    // moved down.
    open.add(Item::box(0, 36, 150, 42));
    open.add(bold(Item::text(1, 37, u"Категорија стоке"_s))).add(bold(Item::text(111, 37, u"Број грла"_s)));
    open.add(Item::line(110, 36, 110, 78));
    for (int i = 0; i < 5; ++i) {
        open.add(Item::line(0, 43 + 7 * i, 150, 43 + 7 * i));
        open.add(Item::text(1, 44 + 7 * i, QString::fromUtf16(rowsText[i])));
    }
    open.add(bold(Item::text(0, 88, u"2. Списак грла у систему уматичења"_s)));
    titles(open, 98);

    report::Band &head = def.addBand(report::Band::pageHeader(9));
    // The first page has its titles at the end of the report header, so this band would repeat
    // them there.
    head.visibleWhen = [](const report::ValueScope &scope) { return scope.pageNumber() > 1; };
    titles(head, 0);

    report::Band &line = def.addBand(report::Band::detail(5));
    for (const auto &c : columns)
        line.add(Item::field(c.x + 1, 0, QString::fromLatin1(c.field), QString::fromLatin1(c.picture)));

    report::Band &close = def.addBand(report::Band::reportFooter(36));
    const QList<sh::Table1Category> &categories = pigTable1Profile().categories;
    // The sows, the gilts, the boars, the young: one under the other.
    for (int i = 0; i < categories.size(); ++i) {
        close.add(Item::text(0, 4 + 5 * i, categories[i].printed));
        // A category without animals has no count to find and prints 0.
        close.add(Item::text(40, 4 + 5 * i, QString::number(table.table.counts.value(categories[i].text)))
                      .width(14)
                      .align(report::Align::Right));
    }
    close.add(Item::text(0, 28, u"* Тестиране назимице обухватају припуштене (осемењене) и назимице у припусту (осемењавање)"_s)
                  .points(7)
                  .italic());
    report::Band &foot = def.addBand(report::Band::pageFooter(6));
    foot.add(Item::text(170, 0, u"Strana"_s)).add(Item::pageNumber(182, 0));
    return def;
}

QByteArray pigTable1Xml(const PigTable1 &table, const PigTable1Holding &holding)
{
    // A producer's code that is not a whole number is written as 0. The number is padded to three
    // digits: "7" ends the comment in "_007", "1234" stays whole, and "A12" gives "_000".
    bool number = false;
    const int producer = holding.producerCode.trimmed().toInt(&number);
    RegisterXml xml{.root = u"tabela1"_s,
                    .comment = core::clipped(holding.name) + u"_"_s + u"%1"_s.arg(number ? producer : 0, 3, 10, QChar(u'0')),
                    .record = u"grlo"_s,
                    .attribute = u"redni_broj"_s,
                    .records = {},
                    .failure = {}};
    int running = 0;
    for (const sh::Table1Line &l : table.table.lines) {
        RegisterXml::Record r;
        // Numbered from 1 in the order of the lines, which is already the order chosen for the
        // print.
        r.attribute = QString::number(++running);
        r.children = {{u"tetovir_broj"_s, core::clipped(l.tattoo)},
                      {u"id_broj"_s, core::clipped(l.id)},
                      {u"hb_broj"_s, core::clipped(l.herdBook)},
                      {u"kategorija"_s, l.category},
                      {u"red_br_smotra"_s, QString::number(l.showNumber)}};
        xml.records.append(r);
    }
    return registerXmlBytes(xml);
}

QString pigTable1Path(const QString &owner)
{
    // The one place that forms the name: the saving and the messages both take it from here, so
    // the user is told the path really used.
    return u"c:\\tolvenk\\xml\\tabela1_"_s + core::clipped(owner) + u".xml"_s;
}

QString savePigTable1File(const PigTable1 &table, const PigTable1Holding &holding, const QString &owner)
{
    return saveRegisterXml(pigTable1Path(owner), pigTable1Xml(table, holding));
}

namespace {

report::MemoryRowSource pigTable1Rows(const PigTable1 &table)
{
    // No "RB" is set here, though the definition has a column for it: the running number comes
    // from the Table1Lines wrapped around these rows.
    report::MemoryRowSource rows;
    for (const sh::Table1Line &l : table.table.lines)
        rows.append(report::Row{{u"TETOVIR"_s, l.tattoo},
                                {u"ID"_s, l.id},
                                {u"HB"_s, l.herdBook},
                                {u"KATEGORIJA"_s, l.category},
                                {u"SMOTRA"_s, l.showNumber}});
    return rows;
}

// The print of a table: its lines numbered as they print, under the
// controller (which reads the definition while it runs).
struct PigTable1Print
{
    PigTable1Print(const PigTable1 &table, const PigTable1Holding &holding)
        : definition(pigTable1Definition(table, holding)), rows(pigTable1Rows(table))
    {
    }
    // The order of these members matters: they are built from top to bottom, `numbered` from
    // `rows`, and `controller` from `definition` and `numbered`.
    const report::ReportDefinition definition;
    report::MemoryRowSource rows;
    sh::Table1Lines numbered{rows};
    report::ReportController controller{definition, numbered};
};

} // namespace

bool renderPigTable1(const PigTable1 &table, const PigTable1Holding &holding, report::PageSink &sink)
{
    PigTable1Print print(table, holding);
    print.controller.setFixedOutput(&sink);
    print.controller.setCountsAsRunning(false);
    report::ReportRequest request;
    return print.controller.run(request) == report::ReportOutcome::Completed;
}

PigTable1Holding pigTable1Holding(data::Session &session)
{
    const VLASNICI &owner = session.record<VLASNICI>();
    return {core::clipped(owner.IME),
            core::joinedPresent({core::clipped(session.record<MESTA>().NAZIV), core::clipped(owner.ADRESA)}, {u","_s}).left(40),
            core::clipped(owner.HID), owner.SIFRA};
}

namespace {

ui::ResponseCode runTable1(data::Session &s, const ui::ProcedureCall &call)
{
    // The list's query is taken whatever the answers, so the next print starts without it.
    const QString query = call.handed.query;
    const std::optional<QString> chosen = reportui::chooseOrder(pigTable1Orders(), call.caller);
    if (!chosen)
        return ui::ResponseCode::Cancelled;
    // The owner and his holding are copied before the read, so the heading and the file's name
    // stay with him whatever the session's buffers hold later.
    const VLASNICI owner = s.record<VLASNICI>();
    const PigTable1Holding holding = pigTable1Holding(s);
    PigTable1 table;
    (void)sh::readTable1InWindow(s, SVINJE::def(), ODABRANO::def(), [&](const sh::Table1Progress &progress) {
        // The result is kept in the outer `table`, because the error and the duplicates are needed
        // afterwards and the window is handed the lines and counts alone.
        table = readPigTable1(s, owner.SH_VLASNIKA, ui::AppState::instance().today(), *chosen, query, progress);
        return table.table;
    }, call.caller);
    // A failed read ends the run here, before any print, and the owner's earlier file is left as
    // it was.
    if (!table.error.isEmpty()) {
        tell(call.caller, readFailureText(pigTable1Path(owner.SH_VLASNIKA), table.error));
        return ui::ResponseCode::Cancelled;
    }
    // Duplicates are told one by one but do not stop the run; the table already leaves them out.
    for (const QString &id : table.duplicates)
        tell(call.caller, u"Duplikat ID:"_s + id);
    PigTable1Print print(table, holding);
    print.controller.setProgressTitle(u"Report GRLA"_s);
    report::ReportRequest request;
    const ui::ResponseCode done = reportui::runReport(print.controller, request, call.caller);
    // A holding without pigs has nothing to print; its file still goes out,
    // its root and comment saying so.
    if (done != ui::ResponseCode::Completed && !print.controller.printedNothing())
        return done;
    // The file lists what was printed, once the print has run whole.
    if (const QString failure = savePigTable1File(table, holding, owner.SH_VLASNIKA); !failure.isEmpty()) {
        tell(call.caller, failure);
        return ui::ResponseCode::Cancelled;
    }
    tell(call.caller, writtenFileText(u"Kreirana je datoteka "_s, pigTable1Path(owner.SH_VLASNIKA)),
         ui::MessageIcon::Information);
    // For a holding without pigs this is the print's own code, which is not Completed, although
    // the file has been written.
    return done;
}

} // namespace

void registerTable1Procedure(ui::ProcedureRegistry &registry)
{
    // The procedure takes the owner from the session's buffers, so it runs on the caller's
    // session, where he has been chosen.
    registry.add(u"IspisTabele11"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession, onSession(&runTable1));
}

} // namespace svinje
