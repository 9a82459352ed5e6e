/*
 * Produces the pedigree listing of a breed at an office, as a tab-separated file and as a printed
 * report. `writePedigreeFile` takes lines from the reader it is given, turns each into fields and
 * puts the finished file in place only when reading, writing and closing have all succeeded.
 * `PedigreePrint` loads lines already read into memory and wires the report objects over them. The
 * helpers in `pedigreeparts` supply the filter with its scope, and look up the bulls on the dam's
 * side through the table and column roles of the extract profile.
 */
#include "pedigreefile.h"
#include "common/extracts/extractsql.h"

#include "platform/core/atomicfile.h"
#include "platform/core/dataroot.h"
#include "platform/core/daynumber.h"
#include "platform/data/dialect.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tabledef.h"
#include "platform/exchange/delimitedwriter.h"
#include "platform/report/columnreport.h"
#include "platform/report/recordprocessor.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/rowsource.h"
#include "platform/ui/appstate.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

using namespace Qt::StringLiterals;

namespace cattle::extracts {
using namespace ::common;
using namespace ::common::extracts;

namespace pedigreeparts {

// Only the end is trimmed; leading blanks stay, as they may be part of the value. A null value
// gives an empty string.
QString trimmed(const QVariant &v)
{
    QString s = v.toString();
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    return s;
}

// Blank text and the mark "EXP" in any case do not count as an animal, so " exp " gives false.
bool namesAnimal(const QString &id)
{
    const QString t = id.trimmed();
    return !t.isEmpty() && t.compare(u"EXP"_s, Qt::CaseInsensitive) != 0;
}

QString pedigreeCondition(const data::TableDef &animals, const data::TableDef &offices, const ExtractProfile &profile)
{
    // `Sh_Sluzbe` and `rasa` are not columns but the values `pedigreeScope` adds under those
    // names; a rename has to be made in both places.
    return u"(%1 = Sh_Sluzbe AND rasa = %2)"_s.arg(filterNameOf(offices, profile.offices.code),
                                                   filterNameOf(animals, profile.animals.breed));
}

QColor culledColour()
{
    return QColor(128, 128, 128);
}

namespace {

// A value of the file: at most `length` characters, no trailing blanks, no line
// or field breaks.
QString fileValue(const QString &value, int length = -1)
{
    // The cut comes before the trim, so the result may be shorter than `length`: "AB  CD" at 4
    // gives "AB". A negative length leaves the value uncut.
    QString s = trimmed(length < 0 ? value : value.left(length));
    for (QChar &c : s)
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    return s;
}

// The statements over the profile's roles: g an animal, b a sire, l a lactation.
QString sqlOf(const ExtractProfile &profile, const QString &sql)
{
    // The SQL texts name roles, such as [g.sire] or {animals}, and the profile supplies the real
    // names, so one text serves differing tables.
    common::extracts::Internal::ExtractSql expand(profile);
    expand.alias(u"g"_s, u"animals"_s).alias(u"b"_s, u"sires"_s).alias(u"l"_s, u"lactations"_s);
    return expand(sql);
}

// A bull's name by its herd-book number; empty when no bull has it.
data::Result bullName(data::Session &s, const ExtractProfile &profile, const QString &herdBook, QString *name)
{
    // Cleared first, so a name from an earlier call cannot survive. No herd-book number, no sires
    // table or no matching bull is a success with an empty name; only a failed query is an error.
    name->clear();
    if (herdBook.isEmpty() || profile.sires.table.isEmpty())
        return {};
    data::Statement st(s, sqlOf(profile, u"SELECT [b.name] FROM {sires} b WHERE [b.herdBook] = :h"_s));
    st.bind(u"h"_s, herdBook);
    if (data::Result r = st.exec(); !r)
        return r;
    if (st.next())
        *name = trimmed(st.value(0));
    return {};
}

QString dateText(qint32 day)
{
    // Day 0 or below means no date and leaves the field empty.
    return day > 0 ? core::dateOf(day).toString(u"dd.MM.yyyy"_s) : QString();
}

report::ColumnReport pedigreeReport(int identifierLength)
{
    // The animal's and the dam's identifier columns share this picture; a length of 12 gives
    // "@s12".
    const QString identifier = u"@s%1"_s.arg(identifierLength);
    using report::Item;
    const ui::AppState &state = ui::AppState::instance();
    const auto setting = [&state](const QString &name) { return state.setting(name).trimmed().left(25); };
    report::ColumnReport r;
    r.name = u"IspisPedigreFajla"_s;
    r.title = u"GRLA Report"_s;
    r.orientation = QPageLayout::Landscape;
    r.headerHeight = 30;
    r.header = {Item::text(0, 0, setting(u"NAZIVFIRME"_s)), Item::text(0, 4, setting(u"Adresa"_s)),
                Item::text(0, 8, setting(u"Mesto"_s)), report::titleText(110, 12, u"PODACI O POREKLU"_s),
                Item::line(0, 24, 270, 24), Item::line(0, 29.5, 270, 29.5)};
    r.titleY = 25;
    r.detailHeight = 4.5;
    const report::FontSpec small{.points = 7};
    // Each `field` must match a key set in `pedigreeRow`, which is where the column's value comes
    // from.
    r.columns = {{.title = u"ID"_s, .field = u"ID"_s, .picture = identifier, .x = 0, .font = small},
                 {.title = u"TETOVIR"_s, .field = u"TETOVIR"_s, .picture = u"@s13"_s, .x = 22, .font = small},
                 {.title = u"HB"_s, .field = u"HB"_s, .picture = u"@s10"_s, .x = 44, .font = small},
                 {.title = u"RASA"_s, .field = u"RASA"_s, .picture = u"@s25"_s, .x = 62, .width = 12, .font = small},
                 {.title = u"DATUM"_s, .field = u"DATUM"_s, .picture = u"@d5"_s, .x = 75, .font = small},
                 {.title = u"OTAC IME"_s, .field = u"IME_BIKA"_s, .picture = u"@s25"_s, .x = 89, .font = small},
                 {.title = u"OTAC HB"_s, .field = u"OTAC"_s, .picture = u"@s15"_s, .x = 129, .font = small},
                 {.title = u"OTAC ID"_s, .field = u"BIK_ID"_s, .picture = u"@s20"_s, .x = 153, .font = small},
                 {.title = u"MAJKA IME"_s, .field = u"IMEM"_s, .picture = u"@s20"_s, .x = 184, .font = small},
                 {.title = u"MAJKA HB"_s, .field = u"HBM"_s, .picture = u"@s10"_s, .x = 216, .font = small},
                 {.title = u"MAJKA ID"_s, .field = u"IDM"_s, .picture = identifier, .x = 234, .font = small},
                 {.title = u"S"_s, .field = u"STATUS"_s, .picture = u"@s1"_s, .x = 262, .font = small}};
    r.countText = u"Ukupno grla na spisku:"_s;
    r.footer = report::pageNumberFooter(u"Page"_s);
    return r;
}

report::Row pedigreeRow(const PedigreeLine &l)
{
    // The birth day goes in as it is, since the column's "@d5" picture formats it; `dateText`
    // serves only the file.
    return report::Row{{u"ID"_s, l.id},           {u"TETOVIR"_s, l.tattoo},    {u"HB"_s, l.herdBook},
                       {u"RASA"_s, l.breed},      {u"DATUM"_s, l.born},        {u"IME_BIKA"_s, l.sireName},
                       {u"OTAC"_s, l.sireHerdBook}, {u"BIK_ID"_s, l.sireId},   {u"IMEM"_s, l.damName},
                       {u"HBM"_s, l.damHerdBook}, {u"IDM"_s, l.damId},         {u"STATUS"_s, l.status}};
}

} // namespace

data::FilterScope pedigreeScope(const data::View &view, const QString &breed, int office)
{
    data::FilterScope scope;
    // The index given with each table is its position in the view, so the scope follows the view's
    // table order.
    const QList<const data::TableDef *> tables = view.tables();
    for (int i = 0; i < tables.size(); ++i)
        scope.addTable(i, *tables[i]);
    // The lambdas hold copies of the breed and the office, so the scope stays valid after this
    // call's arguments are gone.
    scope.addValue(u"rasa"_s, [breed] { return breed; });
    scope.addValue(u"Sh_Sluzbe"_s, [office] { return office; });
    return scope;
}

// The dam's sire and the sire of the dam's dam, with the bulls' names.
data::Result readGrandparents(data::Session &s, const ExtractProfile &profile, const Dam &dam, PedigreeLine &line,
                              bool lactationDams)
{
    // Stays empty when neither branch below finds the dam's dam, which ends the search after the
    // dam's sire.
    QString granddam;
    // The dam's record already carries her sire and her dam, so no query is needed here.
    if (dam.byFirstId) {
        line.damSire = fileValue(dam.sire, 15);
        granddam = dam.damId;
    } else if (lactationDams && !dam.found && !dam.id.isEmpty()) {
        // A dam outside the register: her first closed lactation names her sire and her dam.
        const ExtractProfile::Lactations &l = profile.lactations;
        // The roles are checked before the SQL is composed from them, so a profile lacking one
        // returns an error instead of running a broken statement.
        if (data::Result r = requireRoles({{"lactation table", &l.table}, {"lactation's animal", &l.animal},
                                           {"lactation's number", &l.number}, {"lactation's sire", &l.sire},
                                           {"lactation's dam", &l.dam}});
            !r)
            return r;
        // Ordering by number and limiting to one row picks the lactation with the lowest number.
        // The text starts at the column list because `selectLimited` builds the SELECT around it.
        data::Statement st(s, s.dialect().selectLimited(
                                  sqlOf(profile, u"[l.sire], [l.dam] FROM {lactations} l WHERE [l.animal] = :i "
                                                 "ORDER BY [l.number]"_s), 1));
        st.bind(u"i"_s, dam.id);
        if (data::Result r = st.exec(); !r)
            return r;
        if (st.next()) {
            line.damSire = fileValue(trimmed(st.value(0)), 15);
            granddam = trimmed(st.value(1));
        }
    }
    // Runs for both branches and also with no sire found, when `bullName` returns an empty name
    // without a query.
    if (data::Result r = bullName(s, profile, line.damSire, &line.damSireName); !r)
        return r;
    line.damSireName = fileValue(line.damSireName, 30);
    // An unknown granddam is no failure: the line simply keeps its granddam fields as they were.
    if (granddam.isEmpty())
        return {};
    data::Statement st(s, sqlOf(profile, u"SELECT [g.sire] FROM {animals} g WHERE [g.identifier] = :i"_s));
    st.bind(u"i"_s, granddam);
    if (data::Result r = st.exec(); !r)
        return r;
    // A granddam who is not among the animals also counts as success.
    if (!st.next())
        return {};
    line.granddamSire = fileValue(trimmed(st.value(0)), 15);
    if (data::Result r = bullName(s, profile, line.granddamSire, &line.granddamSireName); !r)
        return r;
    line.granddamSireName = fileValue(line.granddamSireName, 30);
    return {};
}

} // namespace pedigreeparts

using namespace pedigreeparts;

QString pedigreeFileName(const QString &breed, int office)
{
    // The breed as typed, but nothing that would lead out of the folder or break the name.
    QString safe = trimmed(breed);
    // A breed "A/B" at office 5 gives PEDIGRE_A_B_05.TXT. Replacing "%" matters too: the breed is
    // inserted first, and a "%2" left in it would be filled by the office number.
    for (QChar &c : safe)
        if (!(c.isLetterOrNumber() || c == u' ' || c == u'-' || c == u'_'))
            c = u'_';
    return u"PEDIGRE_%1_%2.TXT"_s.arg(safe).arg(office, 2, 10, QChar(u'0'));
}

QString pedigreeFilePath(const QString &breed, int office)
{
    return core::DataRoot::resolve(u"C:\\TOLVENK\\"_s + pedigreeFileName(breed, office));
}

QStringList pedigreeHeader()
{
    // These 17 titles stand in the same order as the values of `pedigreeFields`; a column added or
    // moved in one must be changed in the other.
    return {u"TETOVIR"_s,     u"HB"_s,         u"ID"_s,          u"RASA"_s,           u"DATUM RODJENJA"_s,
            u"POL"_s,         u"OTAC IME"_s,   u"OTAC HB"_s,     u"OTAC ID"_s,        u"MAJCIN OTAC"_s,
            u"MAJCIN OTAC IME"_s, u"BABIN OTAC"_s, u"BABIN OTAC IME"_s, u"MAJKA IME"_s, u"MAJKA HB"_s,
            u"MAJKA ID"_s,    u"STATUS"_s};
}

QStringList pedigreeFields(const PedigreeLine &l, int identifierLength)
{
    // The sex column is the constant "Z" on every line. Lengths are cut only where one is given;
    // the other values go out whole.
    return {fileValue(l.tattoo),       fileValue(l.herdBook),     fileValue(l.id),
            fileValue(l.breed),        dateText(l.born),          u"Z"_s,
            fileValue(l.sireName),     fileValue(l.sireHerdBook), fileValue(l.sireId),
            fileValue(l.damSire, 15),  fileValue(l.damSireName, 30), fileValue(l.granddamSire, 15),
            fileValue(l.granddamSireName, 30), fileValue(l.damName, 20), fileValue(l.damHerdBook, 10),
            fileValue(l.damId, identifierLength),    fileValue(l.status)};
}

data::Result writePedigreeFile(const QString &path, const PedigreeSelection &selection, const PedigreeReader &read,
                               const std::function<bool(qint64 done, qint64 total)> &progress, int *lines)
{
    // A whole file only: written beside it, put in its place at the end.
    const QString target = path + u".tmp"_s;
    // Writing to the temporary name leaves a file already at `path` untouched until the new one is
    // complete.
    exchange::DelimitedWriter out(exchange::DelimitedFormat::tabSeparated());
    if (!out.open(target))
        return data::Error(data::FileCreationError, out.errorString());
    bool written = out.writeHeader(pedigreeHeader());
    PedigreeSelection chosen = selection;
    // Set on a copy of the caller's selection, because four of the file's columns hold the dam's
    // and granddam's sires.
    chosen.grandparents = true;
    chosen.queryReplaces = false;
    bool stopped = false;
    const data::Result r = read(chosen, [&](const PedigreeLine &l, qint64 done, qint64 total) {
        // Once a write fails, `written` stays false and no further line is attempted.
        written = written && out.writeFields(pedigreeFields(l, selection.identifierLength));
        const bool goOn = written && (!progress || progress(done, total));
        // Tells a stop asked for by `progress` from a failed write: both end the reading, but only
        // the first sets `stopped`, and the second becomes an error below.
        stopped = written && !goOn;
        return goOn;
    });
    // Closed before the outcome is judged, since a failure may show only at closing, and before
    // the file is removed or moved.
    const bool closed = out.close();
    if (lines)
        *lines = out.lineCount();
    data::Result outcome = r;
    // A reading error takes precedence; the writer's error is reported only when the reading
    // itself succeeded.
    if (outcome && (!written || !closed))
        outcome = data::Error(data::AccessDenied, out.errorString());
    // A stop by the user removes the temporary file and still returns success, so success alone
    // does not prove that a file was written. `lines` is filled in that case too.
    if (!outcome || stopped) {
        QFile::remove(target);
        return outcome;
    }
    // In one step: a file that cannot be put in place leaves the older one.
    if (QString message; !core::replaceWithFile(target, path, &message))
        return data::Error(data::AccessDenied, message);
    return {};
}

PedigreePrint::PedigreePrint(const QList<PedigreeLine> &lines, int identifierLength)
{
    // The processor is built on the rows, and the controller on the definition and the processor,
    // so this order is required and all of them must live as long as the controller is used.
    rows = std::make_unique<report::MemoryRowSource>();
    for (const PedigreeLine &l : lines)
        rows->append(pedigreeRow(l));
    definition = std::make_unique<report::ReportDefinition>(pedigreeReport(identifierLength).definition());
    processor = std::make_unique<report::RecordProcessor>(*rows);
    controller = std::make_unique<report::ReportController>(*definition, *processor);
}

// Defaulted here, where the included headers make the report types complete, as `unique_ptr` needs
// in order to delete them.
PedigreePrint::~PedigreePrint() = default;

} // namespace cattle::extracts
