// The commission records' XML files of a regional organisation's show year:
// each file one statement over its lines with their order, owner, place and
// (for gilts) pig, a line whose owner's place lies in another organisation
// left out; the counts of the lines written kept in the session's work tables
// for the two summaries, which are asked for after the files.

#include "commissionxml.h"

#include "rooselection.h"

#include "svinje/frame/failuretext.h"
#include "svinje/frame/messages.h"
#include "svinje/frame/officename.h"
#include "svinje/frame/printprocedure.h"

#include "svinje_dict/dictionary.h"
#include "svinje_dict/tables/SPISODG.h"
#include "svinje_dict/tables/SPISODGR.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "platform/core/clock.h"
#include "platform/core/dataroot.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"

#include <QtCore/QDir>

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

// The engine's code and words of a read that failed, as the folder's
// messages give them after what happened.
QString engineWords(const data::Result &r)
{
    // With an empty opening sentence, failureText's result starts with one separating character,
    // which mid(1) drops. commissionXml keeps the rest in xml.failure, and writeCommissionXml puts
    // its own sentence in front of it.
    return failureText(QString(), r).mid(1);
}

// The number is rounded to the nearest whole and padded on the left; the width is a minimum and
// cuts nothing. With width 4, 7 becomes three spaces and "7", while 12345 stays five digits. A
// null reads as 0 and is written as a padded zero, not as an empty text.
QString whole(const QVariant &v, int width)
{
    return QString::number(qRound64(v.toDouble())).rightJustified(width);
}

// Two decimals with a point in every locale, padded to at least six characters: 3.5 becomes "
// 3.50", and a null "  0.00".
QString decimals(const QVariant &v)
{
    return QString::number(v.toDouble(), 'f', 2).rightJustified(6);
}

// Dates come as whole day numbers. Zero and null both mean no date here and give an empty element
// instead of a formatted day 0.
QString dotted(const QVariant &v)
{
    return v.toInt() == 0 ? QString() : core::Picture::cached(u"@d6."_s).format(v.toInt());
}

// Only spaces at the end go; leading ones stay. The owner and breed keys of the counts pass
// through here too, so a value padded to its column's width and the same value without padding
// count under one key.
QString trimmed(const QVariant &v)
{
    QString s = v.toString();
    while (s.endsWith(u' '))
        s.chop(1);
    return s;
}

// What sets one file apart: the label of its table of lines, the stem of its file name, its root
// and record elements, and the place of its count in the arrays of CommissionCounts.
struct FileShape
{
    const char *lines, *name, *root, *record;
    int counter;   // 0 sows, 1 gilts, 2 boars
};

// Sows and first-farrowing sows share the table, the record element and counter 0; only the file
// name and the root differ here, and linesOf parts their lines by TIP. Boars leave the switch for
// the last return, so the function has a value on every path.
FileShape shapeOf(CommissionFile file)
{
    switch (file) {
    case CommissionFile::Sows:
        return {"KZSTA_K", "kz_krmace_", "komisijski_zapisnici_krmace", "kz_krmace", 0};
    case CommissionFile::FirstFarrowing:
        return {"KZSTA_K", "kz_prvopras_", "komisijski_zapisnici_prvopraskinje", "kz_krmace", 0};
    case CommissionFile::Gilts:
        return {"KZSTA_NZ", "kz_nazimice_", "komisijski_zapisnici_nazimice", "kz_nazimice", 1};
    case CommissionFile::Boars:
        break;
    }
    return {"KZSTA_N", "kz_nerastovi_", "komisijski_zapisnici_nerastovi", "kz_nerastovi", 2};
}

// The line's own children of each kind, by column; the owner's and the
// order's follow them in every kind.
struct Child
{
    // The column is written with the table aliases linesOf gives out (l, n, v, m, s). It is null
    // for an element that has no column and is written empty.
    const char *element, *column;
    char form;   // t text, d date, w whole (width), p two decimals, e always empty
    // Read for form w only; the other forms carry 0.
    int width;
};

// The order of a list is both the order of the elements in a record and the order of the selected
// columns, so an entry can be added or moved here without touching the reading loop.
QList<Child> childrenOf(CommissionFile file)
{
    switch (file) {
    case CommissionFile::Sows:
    case CommissionFile::FirstFarrowing:
        return {{"tetovir", "l.TETOVIR", 't', 0},          {"hb_rb", "l.HBRB", 't', 0},
                {"id_broj", "l.IDBROJ", 't', 0},           {"rasa_grla", "l.RASA", 't', 0},
                {"datum_rodjenja", "l.DATUM_R", 'd', 0},   {"datum_posl_prasenja", "l.DATUM_PP", 'd', 0},
                {"broj_legala", "l.BROJ_LEGALA", 'w', 2},  {"opraseno_zivo", "l.UK_ZIVO", 'w', 4},
                {"opraseno_mrtvo", "l.UK_MRTVO", 'w', 4},  {"zaluceno", "l.UK_ZAL", 'w', 4},
                {"prosecno_zivo", "l.PROS_ZIVO", 'p', 0},  {"prosecno_zaluceno", "l.PROS_ZAL", 'p', 0},
                {"ocena_eksterijera", "l.OCENA_EXT", 'p', 0}, {"primedba", "l.PRIMEDBA", 't', 0},
                {"klasa_grla", "l.KLASA", 't', 0}};
    case CommissionFile::Gilts:
        // "s.SI" is possible in this list alone, because linesOf joins the pigs' table under the
        // alias s only for gilts.
        return {{"tetovir", "l.TETOVIR", 't', 0},          {"id_broj", "l.IDBROJ", 't', 0},
                {"farma", "l.FARMA", 't', 0},              {"rasa_grla", "l.RASA", 't', 0},
                {"datum_rodjenja", "l.DATUM_R", 'd', 0},   {"broj_sisa", "l.BROJ_SISA", 'w', 2},
                {"indeks", "s.SI", 'w', 3},                {"ocena_eksterijera", "l.OCENA_EXT", 'p', 0},
                {"datum_posl_prip_osemen", "l.DATUM_PP", 'd', 0}, {"primedba", "l.PRIMEDBA", 't', 0}};
    case CommissionFile::Boars:
        break;
    }
    // The last element, "primedba", has no column: the boars' records carry it, always empty.
    return {{"tetovir", "l.TETOVIR", 't', 0},            {"hbrb_broj", "l.HBRB", 't', 0},
            {"id_broj", "l.IDBROJ", 't', 0},             {"rasa_grla", "l.RASA", 't', 0},
            {"broj_dozvole", "l.BROJ_DOZVOLE", 't', 0},  {"datum_rodjenja", "l.DATUM_R", 'd', 0},
            {"osemenjeno_krmaca", "l.OSEM_K", 'w', 4},   {"osemenjeno_nazimica", "l.OSEM_N", 'w', 4},
            {"osemenjeno_ukupno", "l.OSEM_UK", 'w', 4},  {"opraseno_krmaca", "l.OPRAS_K", 'w', 4},
            {"opraseno_nazimica", "l.OPRAS_N", 'w', 4},  {"opraseno_ukupno", "l.OPRAS_UK", 'w', 4},
            {"po_leglu_zivo", "l.LZIVO_UK", 'w', 4},     {"po_leglu_mrtvo", "l.LMRTVO_UK", 'w', 4},
            {"po_leglu_ukupno", "l.LUK_UK", 'w', 4},     {"ocena_eksterijera", "l.OCENA_EXT", 'p', 0},
            {"klasa", "l.KLASA", 't', 0},                {"primedba", nullptr, 'e', 0}};
}

// These columns come from outer joins. A line without an order, owner or place still gets all
// eight elements, with the missing texts and the missing date empty.
const Child kOwnersAndOrder[] = {
    {"sifra_vlasnika", "v.SIFRA", 't', 0}, {"datum_smotre", "n.DATUM", 'd', 0}, {"naziv_vlasnika", "v.IME", 't', 0},
    {"adresa_vlasnika", "v.ADRESA", 't', 0}, {"mesto_vlasnika", "m.NAZIV", 't', 0}, {"clan1", "n.CLAN1", 't', 0},
    {"clan2", "n.CLAN2", 't', 0}, {"clan3", "n.CLAN3", 't', 0},
};

// Any form letter without a case of its own is handled as text.
QString formatted(const Child &c, const QVariant &v)
{
    switch (c.form) {
    case 'd': return dotted(v);
    case 'w': return whole(v, c.width);
    case 'p': return decimals(v);
    case 'e': return QString();
    default: return trimmed(v);
    }
}

} // namespace

// The office takes at least two digits: 5 with the sows gives kz_krmace_05.XML, and 123 would stay
// 123. The path is not yet resolved against the data root; callers do that where they show it to
// the user.
QString commissionXmlPath(CommissionFile file, int office)
{
    return u"c:\\tolvenk\\xml\\"_s + QString::fromLatin1(shapeOf(file).name) + u"%1"_s.arg(office, 2, 10, QLatin1Char('0'))
           + u".XML"_s;
}

namespace {

// The lines of a file, with their order, owner, place and (for gilts) pig, as
// the file takes them: FROM and WHERE, bound by :godina and :sluzba.
QString linesOf(CommissionFile file, const CommissionXmlChoice &choice)
{
    // A line is left out only for an owner whose place is known to lie in
    // another organisation: one whose owner or place is missing is written
    // with what is missing empty.
    QString where = u"l.GODINA = :godina AND l.SH_SLUZBE = :sluzba AND (m.SH_MESTA IS NULL OR m.SH_SLUZBE = :sluzba)"_s;
    // Without this choice both the regular lines (mark 0) and the supplementary ones are taken.
    if (choice.supplementOnly)
        where += u" AND l.OZNAKA <> 0"_s;
    // COALESCE makes a missing TIP count as "not first-farrowing". A plain <> against NULL is
    // never true in SQL, so such a line would fall out of both files; this way each line of
    // KZSTA_K belongs to exactly one of the two.
    if (file == CommissionFile::Sows)
        where += u" AND COALESCE(l.TIP, '') <> 'Prvopraskinje'"_s;
    else if (file == CommissionFile::FirstFarrowing)
        where += u" AND l.TIP = 'Prvopraskinje'"_s;
    const QString pig = file == CommissionFile::Gilts ? u" LEFT JOIN {SVINJE} s ON s.ID = l.IDBROJ"_s : QString();
    // An order belongs to a line only when year, owner, mark, type and breed all agree. A line
    // with a NULL type or breed therefore matches no order and gets an empty date and empty
    // members. Two orders agreeing in all five would bring the line out twice, in the count as
    // well as in the file. The three texts are filled in by one arg call, so the inserted parts
    // are not searched for place markers again.
    return u"FROM {%1} l LEFT JOIN {KZNAL} n ON n.GODINA = l.GODINA AND n.SH_VLASNIKA = l.SH_VLASNIKA AND n.OZNAKA = "
           "l.OZNAKA AND n.TIP = l.TIP AND n.RASA = l.RASA LEFT JOIN {VLASNICI} v ON v.SH_VLASNIKA = l.SH_VLASNIKA LEFT "
           "JOIN {MESTA} m ON m.SH_MESTA = v.SH_MESTA%2 WHERE %3"_s.arg(QLatin1String(shapeOf(file).lines), pig, where);
}

} // namespace

// Uses the same FROM and WHERE as commissionXml, so the number fits the lines that the file's
// reading will report. A change to the selection belongs in linesOf, where both pick it up.
std::optional<qint64> commissionLineCount(data::Session &session, CommissionFile file,
                                          const CommissionXmlChoice &choice, QString *failure)
{
    data::Statement st(session, u"SELECT COUNT(*) "_s + linesOf(file, choice));
    st.bind({{u"godina"_s, choice.year}, {u"sluzba"_s, choice.office}});
    data::Result r = st.exec();
    // The row is fetched only after a successful exec; otherwise r keeps the error of the exec for
    // the message below.
    const std::optional<qint64> lines = r && st.next() ? std::optional<qint64>(st.value(0).toLongLong()) : std::nullopt;
    // A row that could not be fetched looks like no row at all, so the statement is asked how its
    // reading ended.
    if (r)
        r = st.readResult();
    if (r && lines)
        return lines;
    // The failure is only worded here, for callers that passed a place for it; the caller decides
    // whether to go on.
    if (failure)
        *failure = u"Redovi datoteke %1 nisu izbrojani, pa njena traka ne pokazuje koliko je ostalo; izvoz se "
                   "nastavlja.\n%2%3%4"_s.arg(QDir::toNativeSeparators(
                                                   core::DataRoot::resolve(commissionXmlPath(file, choice.office))))
                       .arg(r.code())
                       .arg(choice.supplementOnly ? u"# "_s : u"#a "_s, r.text());
    return std::nullopt;
}

// The lines are counted while they are read, before it is known that the file can be read to its
// end. After a failure the records are gone but the additions to counts remain, so the caller must
// discard the counts too, as writeCommissionXml does by returning.
RegisterXml commissionXml(data::Session &session, CommissionFile file, const CommissionXmlChoice &choice,
                          CommissionCounts &counts, const std::function<void(qint64)> &read)
{
    const FileShape shape = shapeOf(file);
    RegisterXml xml{.root = QString::fromLatin1(shape.root),
                    .comment = u"godina_smotre_%1"_s.arg(choice.year, 4, 10, QLatin1Char('0')),
                    .record = QString::fromLatin1(shape.record), .attribute = u"rb"_s, .records = {}, .failure = {}};
    QList<Child> children = childrenOf(file);
    for (const Child &c : kOwnersAndOrder)
        children.append(c);
    // These three columns lead every row: the line's number for the attribute, then the owner and
    // the breed for the counts. The children's columns start after them, at position 3.
    QStringList columns{u"l.REDBR"_s, u"l.SH_VLASNIKA"_s, u"l.RASA"_s};
    // An element without a column still selects an empty literal, which keeps every later value at
    // position 3 + i.
    for (const Child &c : children)
        columns << (c.column ? QString::fromLatin1(c.column) : u"''"_s);
    // The lines come grouped by owner and, within an owner, by the fields that identify an order,
    // then by their number; the tattoo settles equal numbers.
    data::Statement st(session, u"SELECT %1 %2 ORDER BY l.GODINA, l.SH_VLASNIKA, l.OZNAKA, l.TIP, l.RASA, l.REDBR, "
                                "l.TETOVIR"_s.arg(columns.join(u", "_s), linesOf(file, choice)));
    st.bind({{u"godina"_s, choice.year}, {u"sluzba"_s, choice.office}});
    if (const data::Result r = st.exec(); !r) {
        xml.failure = engineWords(r);
        return xml;
    }
    while (st.next()) {
        RegisterXml::Record r;
        r.attribute = whole(st.value(0), 6);
        for (int i = 0; i < children.size(); ++i)
            r.children.append({QString::fromLatin1(children[i].element), formatted(children[i], st.value(3 + i))});
        xml.records.append(r);
        // The owner counted is the key SH_VLASNIKA, not the SIFRA written in the record, because
        // the summary joins the owners by that key.
        const QString owner = trimmed(st.value(1)), breed = trimmed(st.value(2));
        // The map creates a missing key with three zeros, so the first line of an owner needs no
        // setup. Sows and first-farrowing sows both add to place 0: 10 lines in one file and 4 in
        // the other give the owner 14 sows.
        ++counts.owners[owner][size_t(shape.counter)];
        ++counts.breeds[{breed, owner}][size_t(shape.counter)];
        // Told after the line is appended, so the first call says 1 and the last equals the number
        // of records.
        if (read)
            read(qint64(xml.records.size()));
    }
    // The loop ends the same way at the last line and at a broken read. Without this question a
    // file cut short would pass for a complete one, so its records are dropped and the failure is
    // kept.
    if (const data::Result r = st.readResult(); !r) {
        xml.records.clear();
        xml.failure = engineWords(r);
    }
    return xml;
}

// Runs in four steps: open the tables, read all the files into memory, write them, store the
// counts. A failure returns at once with its message, and the message tells the user what is on
// disk by then.
QString writeCommissionXml(data::Session &session, const CommissionXmlChoice &choice,
                           const CommissionProgress &progress)
{
    for (const char *label : {"KZSTA_K", "KZSTA_NZ", "KZSTA_N", "KZNAL", "VLASNICI", "MESTA", "SVINJE"}) {
        const data::TableDef *t = session.dictionary().table(label);
        // A label the dictionary does not know counts as opened and is passed over here; the stop
        // is for a known table that cannot be opened.
        if (data::Result r = t ? session.access(*t).open() : data::Result(); !r)
            return failureText(u"Tabele komisijskih zapisnika nisu otvorene, pa datoteke nisu upisane. Proverite vezu "
                               "sa bazom i pokrenite izvoz ponovo."_s,
                               r);
    }
    // The four files go out as one set: every file is read before any is
    // written, so a read that fails leaves the whole set of the run before.
    CommissionCounts counts;
    QList<std::pair<QString, QByteArray>> files;
    // In the order of the enum, so that int(f), 0 to 3, is the number under which the progress
    // functions know the file.
    for (CommissionFile f : {CommissionFile::Sows, CommissionFile::FirstFarrowing, CommissionFile::Gilts,
                             CommissionFile::Boars}) {
        const int index = int(f);
        QString notCounted;
        // The count serves only the progress display. When it fails the user is told and the file
        // is read all the same.
        if (const std::optional<qint64> lines = commissionLineCount(session, f, choice, &notCounted)) {
            if (progress.counted)
                progress.counted(index, *lines);
        } else if (progress.countFailed) {
            progress.countFailed(notCounted);
        }
        // The same counts object goes through all four calls, which is how one owner's sows, gilts
        // and boars meet in one row.
        const RegisterXml xml = commissionXml(session, f, choice, counts, [&](qint64 done) {
            if (progress.read)
                progress.read(index, done);
        });
        const QString path = commissionXmlPath(f, choice.office);
        if (!xml.failure.isEmpty())
            return failureText(u"Podaci za datoteku %1 nisu pročitani, pa nijedna od četiri datoteke nije upisana; "
                               "prethodne su ostale kakve su bile. Pokušajte ponovo; ako se greška ponovi, javite je "
                               "podršci."_s.arg(QDir::toNativeSeparators(core::DataRoot::resolve(path))),
                               xml.failure);
        // Kept as finished bytes; the disk is not touched until all four files are in the list.
        files.append({path, registerXmlBytes(xml)});
    }
    QStringList done;
    for (const auto &[path, bytes] : std::as_const(files)) {
        // The first file that cannot be saved stops the writing. If others were saved before it,
        // the message names them, since the folder then holds a mix of this run and an earlier
        // one.
        if (const QString failure = saveRegisterXml(path, bytes); !failure.isEmpty())
            return done.isEmpty() ? failure
                                  : u"Upisane su datoteke %1, a ostale nisu, pa skup datoteka nije potpun.\n"_s.arg(
                                        done.join(u", "_s))
                                        + failure;
        done.append(QDir::toNativeSeparators(core::DataRoot::resolve(path)));
    }
    // The counts of the lines written, for the summaries.
    const QString countsNotStored = u"Datoteke su upisane, ali brojevi grla za specifikacije nisu upisani, pa se "
                                    "specifikacije ne mogu odštampati. Pokrenite izvoz ponovo."_s;
    // The names must be set before the two tables are opened below, because opening uses them.
    session.setName(names::SpisodgName, u"#zzz_spec"_s);
    session.setName(names::SpisodgrName, u"#zzz_specr"_s);
    // Emptied first, so that a second export in the same session does not leave its counts beside
    // those of the previous one.
    for (data::TableAccess *t : {&session.access<SPISODG>(), &session.access<SPISODGR>()})
        if (data::Result r = t->open(); !r || !(r = t->removeAll()))
            return failureText(countsNotStored, r);
    const data::Result r = data::Transaction::run(session, [&]() -> data::Result {
        // A row of counts per key: the owner's, or the breed's and owner's.
        const auto insert = [&session](auto row, const std::array<int, 3> &count) {
            // The three columns are 16-bit numbers, which hold counts up to 32767 per key.
            row.KRMACEHB = qint16(count[0]);
            row.NAZIMICE = qint16(count[1]);
            row.NERASTOVIHB = qint16(count[2]);
            // insert() takes no argument: it writes the session's record of this table, so the row
            // has to be copied there first.
            session.record<decltype(row)>() = row;
            return session.access<decltype(row)>().insert();
        };
        // The first row that fails leaves the function with its error, and that ends the
        // transaction as failed.
        for (auto it = counts.owners.cbegin(); it != counts.owners.cend(); ++it) {
            SPISODG row;
            row.SH_VLASNIKA = it.key();
            if (data::Result w = insert(row, it.value()); !w)
                return w;
        }
        for (auto it = counts.breeds.cbegin(); it != counts.breeds.cend(); ++it) {
            SPISODGR row;
            row.RASA = it.key().first;
            row.SH_VLASNIKA = it.key().second;
            if (data::Result w = insert(row, it.value()); !w)
                return w;
        }
        return data::Result();
    });
    return r ? QString() : failureText(countsNotStored, r);
}

// The rows are whatever writeCommissionXml last stored in this session's work tables. The office
// and the year only fill the heading and select nothing, so they must be those of the export that
// made the counts.
std::unique_ptr<report::ViewReport> commissionSummary(data::Session &session, bool byBreed, int office, int year)
{
    using report::Item;
    const ui::AppState &state = ui::AppState::instance();
    const core::Clock &clock = core::Clock::current();
    const QString officeName = svinje::officeName(session, office);
    // The prefix of the count fields, which have the same names in both tables; the columns and
    // the sums below are built with it.
    const QString table = byBreed ? u"SODGR:"_s : u"SODG:"_s;
    QList<Item> header{Item::text(0, 2, state.setting(u"NAZIVFIRME"_s).trimmed()),
                       Item::text(0, 7, u"ROO: "_s + officeName),
                       Item::text(120, 7, u"GODINA: %1"_s.arg(year, 4, 10, QLatin1Char('0'))),
                       report::titleText(30, 13, u"SPECIFIKACIJA PO VLASNICIMA UZ KOMISIJSKE ZAPISNIKE"_s),
                       Item::box(0, 25, 194, 7)};
    // The breed stands in the heading, since the columns show only owners.
    if (byBreed)
        header << Item::field(80, 19, u"SODGR:RASA"_s, u"@s20"_s);
    const QList<Item> footer = report::shortDateTimeFooter(clock.today(), clock.now().time(), 176, u"@pPage <<#p"_s);
    const report::ColumnReport layout{
        .name = byBreed ? u"IspisSpecifikacijeKZR"_s : u"IspisSpecifikacijeKZ"_s,
        .headerHeight = 34,
        .header = header,
        .titleY = 26,
        .columns = {{u"ŠIFRA"_s, u"VLA:SIFRA"_s, u"@s4"_s, 1},
                    {u"NAZIV VLASNIKA"_s, u"VLA:IME"_s, u"@s50"_s, 15},
                    {u"KRMAČE"_s, table + u"KRMACEHB"_s, u"@n-7"_s, 125, 20},
                    {u"NAZIMICE"_s, table + u"NAZIMICE"_s, u"@n-7"_s, 148, 20},
                    {u"NERASTOVI"_s, table + u"NERASTOVIHB"_s, u"@n-7"_s, 171, 20}},
        .footer = footer};
    report::ReportDefinition def = layout.definition();
    // With the breed as its field the group closes once per breed. Without a field there is no
    // value to change on, so one group takes in all owners and its sums are the grand totals.
    def.addGroup({.name = u"sums"_s, .fields = byBreed ? QStringList{u"SODGR:RASA"_s} : QStringList{}});
    report::Band &sums = def.addBand(report::Band::groupFooter(u"sums"_s, 8));
    sums.add(Item::line(125, 1, 194, 1));
    // The positions and the width of 20 repeat those of the three count columns above, so each sum
    // stands under its column; a column that is moved needs its sum moved as well.
    for (auto [field, x] : {std::pair{"KRMACEHB", 125}, std::pair{"NAZIMICE", 148}, std::pair{"NERASTOVIHB", 171}})
        sums.add(Item::total(x, 2, report::TotalKind::Sum, table + QString::fromLatin1(field), u"@n-7"_s)
                     .width(20)
                     .align(report::Align::Right)
                     .over(report::TotalScope::Group, u"sums"_s));
    const data::TableDef &def0 = byBreed ? SPISODGR::def() : SPISODG::def();
    auto print = std::make_unique<report::ViewReport>(session, def0, def);
    // The two tables number their fields separately, so the join needs the owner's index from the
    // table actually printed.
    const int ownerField = byBreed ? int(SPISODGR::Field::SH_VLASNIKA) : int(SPISODG::Field::SH_VLASNIKA);
    // Outer, because the export also writes and counts lines whose owner is not in VLASNICI; their
    // counts print with the code and name empty.
    print->view().join(VLASNICI::def(), data::View::Join::LeftOuter, {{ownerField, VLASNICI::Field::SH_VLASNIKA}});
    print->view().orderByKey(byBreed ? int(SPISODGR::Key::PO_VLASNIKU) : int(SPISODG::Key::PO_VLASNIKU));
    // Both summaries title their window after the owners' one, and their PDF
    // files carry the owners' summary's name.
    print->controller().setProgressTitle(u"Report SPISODG"_s);
    print->controller().setDocumentInfo({.title = u"Report"_s, .author = u"Svinje"_s,
                                         .subject = u"IspisSpecifikacijeKZ"_s, .keywords = u"IspisSpecifikacijeKZ"_s,
                                         .creator = QString(), .producer = QString()});
    return print;
}

void registerCommissionXml(ui::ProcedureRegistry &registry)
{
    registry.add(u"KomisijskiZapisnici2XML"_s, ui::ProcedureKind::Process, ui::SessionUse::OwnSession,
                 [](const ui::ProcedureCall &call) {
                     // The choice of year has to be answered first; refusing it ends the procedure
                     // before anything is read.
                     if (!call.session
                         || !answered(call, u"OdrediGodSmotre"_s))
                         return ui::ResponseCode::Cancelled;
                     // Read after the dialog above, so it holds what the user has just chosen.
                     const RooChoice c = rooChoice();
                     // Carries the outcome out of the process: the function run inside it returns
                     // success in any case, and the message is shown once the process has ended.
                     QString failure;
                     const ui::ProcessDeclaration process{.procedure = u"KomisijskiZapisnici2XML"_s,
                                                          .title = u"IZVOZ u XML"_s,
                                                          .look = ui::ProcessWindow::Look::ProcessingRecords,
                                                          .text = QString(), .cancellable = false,
                                                          .doneText = QString()};
                     (void)ui::runProcess(process, [&](ui::ProcessRun &run) {
                         // A bar for each file, in the files' order, ranged on
                         // its lines and shown from the start.
                         ui::ProcessWindow &w = run.window();
                         // Setters by file number: place 0 is the sows' bar and place 3 the
                         // boars', as in CommissionFile. The progress setters below must keep the
                         // same order.
                         const std::array<void (ui::ProcessWindow::*)(qint64), 4> ranges{
                             &ui::ProcessWindow::setRange, &ui::ProcessWindow::setSecondRange,
                             &ui::ProcessWindow::setThirdRange, &ui::ProcessWindow::setFourthRange};
                         const std::array<void (ui::ProcessWindow::*)(qint64), 4> progresses{
                             &ui::ProcessWindow::setProgress, &ui::ProcessWindow::setSecondProgress,
                             &ui::ProcessWindow::setThirdProgress, &ui::ProcessWindow::setFourthProgress};
                         for (const auto range : ranges)
                             (w.*range)(0);
                         CommissionProgress progress;
                         progress.counted = [&](int file, qint64 lines) { (w.*ranges[size_t(file)])(lines); };
                         progress.read = [&](int file, qint64 done) {
                             (w.*progresses[size_t(file)])(done);
                             // Once in fifty lines, so that the reading is not slowed by it: a
                             // file of 120 lines calls it at 50 and 100. The answer is dropped
                             // because the process is declared as not cancellable.
                             if (done % 50 == 0)
                                 (void)run.keepGoing();
                         };
                         progress.countFailed = [&](const QString &told) { tell(call.caller, told); };
                         // Both references stay valid here, as the call finishes before the window
                         // and the progress functions go out of scope.
                         failure = writeCommissionXml(*call.session, {c.office, c.year, c.supplementOnly}, progress);
                         return data::Result();
                     }, call.caller);
                     // After a failure the summaries are not offered, as their counts may be
                     // missing or belong to an earlier run.
                     if (!failure.isEmpty()) {
                         tell(call.caller, failure);
                         return ui::ResponseCode::Cancelled;
                     }
                     // The folder the files went to, as every other file the program writes is named.
                     const QString files =
                         u"c:\\tolvenk\\xml\\kz_xxx_%1.XML"_s.arg(c.office, 2, 10, QLatin1Char('0'));
                     tell(call.caller,
                          u"Kreirane su datoteke: "_s + QDir::toNativeSeparators(core::DataRoot::resolve(files)),
                          ui::MessageIcon::Information);
                     // Each summary is asked for separately, and its outcome is ignored: the
                     // export is already complete, whether or not the user prints.
                     for (auto [question, procedure] :
                          {std::pair{"Ispis specifikacije po vlasnicima uz komisijske zapisnike?", "IspisSpecifikacijeKZ"},
                           std::pair{"Ispis specifikacije po rasama uz komisijske zapisnike?", "IspisSpecifikacijeKZR"}})
                         if (ui::MessageBox::ask(QString::fromLatin1(question), u"SPECIFIKACIJA"_s, u"Da|Ne"_s, 1,
                                                 call.caller))
                             (void)answered(call, QString::fromLatin1(procedure));
                     return ui::ResponseCode::Completed;
                 });
    // The flag is captured by value, so each registered print keeps its own. The office and the
    // year are read when the print is started, not when it is registered.
    for (const bool byBreed : {false, true})
        addPrint(registry, byBreed ? u"IspisSpecifikacijeKZR"_s : u"IspisSpecifikacijeKZ"_s,
                 [byBreed](data::Session &s, const ui::ProcedureCall &) {
                     const RooChoice c = rooChoice();
                     return commissionSummary(s, byBreed, c.office, c.year);
                 });
}

} // namespace svinje
