/*
 * Prints the linear scores of cows evaluated in a period and, for the office's reports, can send
 * the same rows to a central table under a time-based code. A profile supplies breed filter, texts
 * and target table; ScoreReport lays out the page, joins and filters the cows and reads them
 * through ScoreRows, which adds derived values and print numbers. With a code set, all rows are
 * read and sent through a work table before the first is printed, so the pages can show the
 * outcome. Owner reports use the same path without code or central table.
 */
#include "krave/linear/scorereport.h"
#include "platform/core/clippedtext.h"

#include "krave/lineartraits/lineartraits.h"

#include "common/ereports/centralsend.h"
#include "common/frame/copiesdialog.h"
#include "krave_dict/dictionary.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/EILOBS.h"
#include "krave_dict/tables/EILOHF.h"
#include "krave_dict/tables/EILOSIM.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/tables/ZAKLAK.h"
#include "platform/data/dialect.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/report/item.h"
#include "platform/report/pagecheck.h"
#include "platform/report/recordprocessor.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/reportengine.h"
#include "platform/report/rowsource.h"
#include "platform/report/viewrowsource.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"
#include "platform/core/clock.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace krave::linear {

namespace {

using namespace report;

// Cuts white space at the end only, unlike QString::trimmed, so leading blanks of a stored value
// survive. A null value gives an empty string.
QString trimmed(const QVariant &v)
{
    QString s = v.toString();
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    return s;
}

// The per-cow values the report prints beside the stored fields.
struct CowValues
{
    QString dam;        // IDM, or IDM2 when IDM is blank
    QString sire;       // "name,herd-book number", 20 characters kept
    qint32 calving = 0; // the first calving: the last record of parity 0 or 1 before a later parity
};

// A failed read of the calvings is an error: a cow is never printed nor sent without
// the calving date she has.
data::Result cowValues(data::Session &s, const Row &row, bool ownCalving, CowValues *out)
{
    // Cleared first, so a cow without a matching calving record ends with 0 and not with a value
    // left in the caller's structure.
    CowValues &v = *out;
    v = {};
    v.dam = trimmed(row.value(u"GRL:IDM"_s));
    if (v.dam.isEmpty())
        v.dam = trimmed(row.value(u"GRL:IDM2"_s));
    // The cut applies to the joined text, so a long name takes room from the number: a name of 16
    // letters leaves the comma and three characters of the herd-book number.
    v.sire = core::joinedPresent({trimmed(row.value(u"BIK:IME_BIKA"_s)), trimmed(row.value(u"GRL:OTAC"_s))}, {u","_s}).left(20);
    // The owner's report takes the date from the cow's own row and runs no query; the office's
    // report searches her records in Promene.
    if (ownCalving) {
        v.calving = row.value(u"GRL:DATUM_T"_s).toInt();
        return {};
    }
    data::Statement st(s, u"SELECT PARITET, DATUM_T FROM {Promene} WHERE IDG = :i ORDER BY DATUM_T"_s);
    st.bind(u"i"_s, trimmed(row.value(u"GRL:IDG"_s)));
    if (data::Result r = st.exec(); !r)
        return r;
    // Relies on the order by date. Parities 0, 1, 1, 2 overwrite the date three times and stop at
    // the 2, leaving the date of the second record of parity 1. A cow whose earliest record
    // already has parity 2 keeps 0.
    while (st.next()) {
        const int parity = st.value(0).toInt();
        if (parity > 1)
            break;
        v.calving = st.value(1).toInt();
    }
    // next() also returns false when reading fails, so the end of the loop alone does not prove
    // that the records were all read; this result tells the two apart.
    return st.readResult();
}

// The view's rows with the cow's values added and numbered in print order. When
// the rows are sent, all of them are read and handed on (the send) before the
// first is printed, so every page prints the code the send ended with; a print
// cancelled after that keeps its rows sent.
class ScoreRows : public RowSource
{
public:
    ScoreRows(data::Session &session, data::View &view, bool ownCalving)
        : m_session(session), m_inner(view), m_ownCalving(ownCalving)
    {
    }

    // Called with every row before the first is printed, when set: a send made
    // there gives its code to every page (a code the pages would print before a
    // failed send was never sent).
    std::function<void(const QList<Row> &rows)> passCompleted;

    void setBaseFilter(const data::Condition &filter) { m_inner.setBaseFilter(filter); }

    // Puts the source back to its start: numbering begins at 1 again, and rows read ahead in an
    // earlier pass are dropped, so passCompleted will be called once more for the new pass.
    bool open(QString *error) override
    {
        m_rows.clear();
        m_error.clear();
        m_numbered = 0;
        m_served = 0;
        m_readAhead = false;
        return m_inner.open(error);
    }
    bool applyFilter(const QString &filter, QString *error) override { return m_inner.applyFilter(filter, error); }
    std::optional<qint64> count() override { return m_inner.count(); }
    // Without passCompleted the rows stream straight from the view. With it and three rows, the
    // first call reads all three, hands them on and returns row 1, the next two calls serve rows 2
    // and 3 from the list, and the fourth returns false. A view without rows still calls
    // passCompleted, with an empty list.
    bool next(Row &row) override
    {
        if (!passCompleted)
            return nextNumbered(row);
        if (!m_readAhead) {
            m_readAhead = true;
            Row r;
            while (nextNumbered(r))
                m_rows.append(r);
            // A pass cut short by a read failure is not handed on.
            if (!readError().isEmpty())
                return false;
            passCompleted(m_rows);
        }
        if (m_served >= m_rows.size())
            return false;
        row = m_rows.at(m_served++);
        return true;
    }
    // The error of the calving read goes first, because it names the cow; otherwise the view's own
    // error is passed on.
    QString readError() const override { return m_error.isEmpty() ? m_inner.readError() : m_error; }
    // m_error is already a full message to the user with the engine's words at its end, so it
    // counts as worded.
    bool failureWorded() const override { return !m_error.isEmpty() || m_inner.failureWorded(); }
    void close() override { m_inner.close(); }

private:
    bool nextNumbered(Row &row)
    {
        if (!m_inner.next(row))
            return false;
        CowValues v;
        // Comes before the row gets its number, so a row that cannot be completed is neither
        // numbered nor returned, and the pass ends with m_error set.
        if (data::Result r = cowValues(m_session, row, m_ownCalving, &v); !r) {
            m_error = u"Teljenja grla %1 nisu pročitana, pa ispis nije završen i ništa nije poslato u GOO. "
                      "Proverite vezu sa bazom i pokrenite ispis ponovo.\n"_s.arg(trimmed(row.value(u"GRL:IDG"_s)))
                      + r.error().engineWords();
            return false;
        }
        // These names carry no table prefix, so the stored GRL:IDM and GRL:OTAC stay in the row
        // beside the derived ones. The detail band reads the first three, and sendScoreRows reads
        // DATUMT and REDBR.
        row.set(u"IDM"_s, v.dam);
        row.set(u"OTAC"_s, v.sire);
        row.set(u"DATUMT"_s, v.calving);
        row.set(u"REDBR"_s, ++m_numbered);
        return true;
    }

    data::Session &m_session;
    ViewRowSource m_inner;
    bool m_ownCalving;
    QList<Row> m_rows;
    QString m_error;
    qint64 m_numbered = 0;
    qsizetype m_served = 0;
    bool m_readAhead = false;
};

// The page: landscape, the cow's identity at the left, the traits one narrow column
// each, the evaluator, owner and place on the line's second row.
constexpr double kTraitsX = 112;
// The widest a trait column gets; scoreDefinition narrows it when the traits would not fit across
// the sheet.
constexpr double kTraitWidth = 3.6;

// The texts of the page in the office's Cyrillic and the owner's Latin.
struct PageTexts
{
    // The two constants below fill these members by position, so a new text must be inserted at
    // the same place in both.
    const char *period, *number, *animal, *dam, *sire, *birth, *calving, *scored, *evaluators, *breeder, *evaluatorsEnd;
    // The position matters: scoreDefinition finds a trait's group as an index into this array and
    // tests for index 2 by number.
    const char *groups[3];
};
constexpr PageTexts kCyrillic{"одрађена у периоду од", "Ред.\nбр.", "ИД број грла", "ИД број мајке\nгрла",
                              "отац грла\n(име и ХБ број)", "Датум\nрођења", "Датум\nтелења", "Датум\nоцењив.",
                              "ОЦЕЊИВАЧИ", "ОДГАЈИВАЧ-ВЛАСНИК", "ОЦЕЊИВАЧИ 1.)", {"ОКВИР", "НОГЕ", "ВИМЕ"}};
constexpr PageTexts kLatin{"odrađena u periodu od", "Redni\nbr.", "ID broj grla", "ID broj majke\ngrla",
                           "otac grla\n(ime i HB broj)", "Datum\nrođenja", "Datum\ntelenja", "Datum\nocenjiv.",
                           "OCENJIVAČ", "ODGAJIVAČ-VLASNIK", "OCENJIVAČI: 1.)", {"OKVIR", "NOGE", "VIME"}};

// Lays out the page from the profile alone, before any row is read. Positions are in millimetres,
// and 287 serves as the right edge for the rules and for deciding what fits. Header and detail
// repeat the same x for a column, so a shift in one needs the same shift in the other.
ReportDefinition scoreDefinition(const ScoreReportProfile &profile)
{
    const bool hf = profile.scheme == LinearScheme::Holstein;
    const PageTexts &t = profile.owner ? kLatin : kCyrillic;
    auto text = [](const char *s) { return QString::fromUtf8(s); };
    ReportDefinition def(profile.procedure);
    def.page.orientation = QPageLayout::Landscape;
    def.page.margins = QMarginsF(5, 5, 5, 5);
    Band &header = def.addBand(Band::pageHeader(60));
    // Fields such as NAZIVFIRME, ADRESA and ODDATUMA are not in the rows: ScoreController sets
    // them on the engine. SLU:NAZIV1 is one of them despite its prefix, as the view does not join
    // the office table.
    header.add(Item::field(0, 0, u"NAZIVFIRME"_s, u"@s60"_s).bold());
    header.add(Item::field(0, 4, u"SLU:NAZIV1"_s, u"@s60"_s));
    header.add(Item::field(0, 8, u"ADRESA"_s, u"@s60"_s));
    header.add(Item::field(0, 12, u"MESTO"_s, u"@s60"_s));
    header.add(Item::text(90, 4, profile.title).points(12).bold());
    header.add(Item::text(100, 10, text(t.period)));
    header.add(Item::field(138, 10, u"ODDATUMA"_s, u"@d6."_s));
    header.add(Item::text(158, 10, profile.owner ? u"do"_s : u"до"_s));
    header.add(Item::field(164, 10, u"DODATUMA"_s, u"@d6."_s));
    const std::pair<double, const char *> titles[] = {{0, t.number}, {9, t.animal}, {31, t.dam}, {53, t.sire},
                                                      {76, t.birth}, {88, t.calving}, {100, t.scored}};
    for (const auto &[x, lines] : titles) {
        QStringList l = text(lines).split(u'\n');
        if (hf && !profile.owner && x == 0)
            l[0] = u"Ред"_s;
        // A title of two lines becomes two items 4 mm apart, at y 48 and 52.
        for (int i = 0; i < l.size(); ++i)
            header.add(Item::text(x, 48 + 4.0 * i, l[i]).points(6));
    }
    // Group headings over the runs of traits of one group; trait headings read upwards.
    const auto traits = linearTraits(profile.scheme);
    // The owner's Holstein sheet has two more columns, and the width below counts them in. There
    // are 171 mm to share, so up to 47 columns keep the full 3.6 mm, while 50 would get 3.42 mm
    // each.
    const bool extras = profile.owner && hf;
    // The traits share what the sheet leaves them (with the owner's two columns after them).
    const double traitWidth =
        std::min(kTraitWidth, (287 - kTraitsX - 4) / double(traits.size() + (extras ? 2 : 0)));
    // The headed group of a trait: the one its own group names first ("НОГЕ И ..." is
    // the legs'); a trait of none stays under the heading before it.
    auto headedGroup = [&](std::size_t i) {
        // Compared with the Cyrillic names even for the Latin sheet, because formGroup is written
        // in Cyrillic; the index found then picks the heading in the sheet's own language.
        const QString own = text(traits[i].facts->formGroup);
        for (int g = 0; g < 3; ++g)
            if (own.startsWith(text(kCyrillic.groups[g])))
                return g;
        return -1;
    };
    // Each pass takes one run of neighbouring traits, from i up to but not including `end`. Groups
    // 0, 0, -1, 1 give a run of three under heading 0 and then a run starting at the fourth.
    // Traits without a group ahead of the first heading form a run that gets no heading. `end` is
    // at least i + 1, so the loop advances.
    for (std::size_t i = 0; i < traits.size();) {
        const int g = headedGroup(i);
        std::size_t end = i + 1;
        while (end < traits.size() && (headedGroup(end) == g || headedGroup(end) < 0))
            ++end;
        if (g >= 0) {
            // The Holstein report of the office spells its udder group in Latin.
            const QString shown = hf && g == 2 ? u"VIME"_s : text(t.groups[g]);
            // A group of few traits takes its heading in smaller letters, within its own columns.
            report::FontSpec font;
            font.bold = true;
            // Starts at 7 points and goes down by half a point until the text fits the width of
            // its run; at 4 points it stops, whether or not the text fits.
            for (font.points = 7; font.points > 4 && report::textWidthMm(shown, font) > traitWidth * double(end - i);)
                font.points -= 0.5;
            header.add(Item::text(kTraitsX + traitWidth * double(i), 18, shown).font(font));
            header.add(Item::line(kTraitsX + traitWidth * double(i), 22, kTraitsX + traitWidth * double(end), 22, 0.1));
        }
        i = end;
    }
    for (std::size_t i = 0; i < traits.size(); ++i) {
        const QStringList lines = (profile.owner ? traits[i].latinHeading() : traits[i].heading()).split(u'\n');
        // The text is turned by 90 degrees, so the second line of a heading stands 1.2 mm to the
        // right of the first instead of below it.
        for (int l = 0; l < lines.size(); ++l)
            header.add(Item::text(kTraitsX + traitWidth * double(i) + 1.2 * l, 58, lines[l]).points(5).rotated(90));
    }
    // The x of the first free place after the traits, moved on again when the owner's two columns
    // follow.
    double after = kTraitsX + traitWidth * double(traits.size()) + 1;
    if (extras) {
        header.add(Item::text(after, 58, u"OCENA TELESNE KONDICIJE"_s).points(5).rotated(90));
        header.add(Item::text(after + traitWidth, 58, u"KLASA PRVOTELKE"_s).points(5).rotated(90));
    }
    // Kept apart because `after` moves on next, while the detail band still has to place its two
    // values under these headings.
    const double extrasX = after;
    if (extras)
        after += traitWidth * 2 + 10;
    // Beside the traits while thirty letters fit there; after a long row of traits
    // (the Holstein scheme's) on the line's second row, under the animal and its sire.
    const bool besideTraits = after + 40 <= 287;
    // The detail band tests the same flag, so the titles stay over their values. Without the extra
    // columns, traits 3.6 mm wide fit beside these texts up to 37 of them: 113 + 133.2 + 40 is
    // 286.2, within 287.
    if (besideTraits) {
        header.add(Item::text(after, 48, text(t.evaluators)).points(6));
        header.add(Item::text(after, 52, text(t.breeder)).points(6));
    } else {
        header.add(Item::text(9, 56, text(t.evaluators)).points(6));
        header.add(Item::text(53, 56, text(t.breeder)).points(6));
    }
    header.add(Item::line(0, 59.5, 287, 59.5, 0.1));

    // Holds two printed rows, at y 0 and y 4; the second takes the place name and, when there is
    // no room beside the traits, the evaluator and the owner too.
    Band &detail = def.addBand(Band::detail(8));
    detail.add(Item::field(0, 0, u"GRL:DATUMUNOSA"_s, u"@n5b"_s).points(6));
    detail.add(Item::field(9, 0, u"GRL:IDG"_s, u"@s14"_s).points(6));
    detail.add(Item::field(31, 0, u"IDM"_s, u"@s13"_s).points(6));
    detail.add(Item::field(53, 0, u"OTAC"_s, u"@s20"_s).points(6));
    detail.add(Item::field(76, 0, u"GRL:DATUM"_s, u"@d5"_s).points(6));
    detail.add(Item::field(88, 0, u"DATUMT"_s, u"@d5b"_s).points(6));
    detail.add(Item::field(100, 0, u"GRL:DATUMLO"_s, u"@d5b"_s).points(6));
    // The field name comes from the trait itself, so a trait added to the scheme appears here and
    // in the header without a change to this code.
    for (std::size_t i = 0; i < traits.size(); ++i)
        detail.add(Item::field(kTraitsX + traitWidth * double(i), 0, u"GRL:"_s + QLatin1String(traits[i].field()),
                               u"@n1b"_s)
                       .points(6));
    if (extras) {
        detail.add(Item::field(extrasX, 0, u"GRL:UGLATOST"_s, u"@n1b"_s).points(6));
        detail.add(Item::field(extrasX + traitWidth, 0, u"GRL:LINKLASA"_s, u"@s10"_s).points(6));
    }
    if (besideTraits) {
        detail.add(Item::field(after, 0, u"GRL:IMEOCENJIVACA"_s, u"@s30"_s).points(6));
        detail.add(Item::field(after, 4, u"VLA:IME"_s, u"@s30"_s).points(6));
        detail.add(Item::field(53, 4, u"MES:NAZIV"_s, u"@s25"_s).points(6));
    } else {
        detail.add(Item::field(9, 4, u"GRL:IMEOCENJIVACA"_s, u"@s30"_s).points(6));
        detail.add(Item::field(53, 4, u"VLA:IME"_s, u"@s30"_s).points(6));
        detail.add(Item::field(92, 4, u"MES:NAZIV"_s, u"@s25"_s).points(6));
    }

    Band &end = def.addBand(Band::reportFooter(40));
    end.add(Item::text(0, 8, text(t.evaluatorsEnd)));
    end.add(Item::line(25, 12, 90, 12, 0.1));
    end.add(Item::text(19, 18, u"2.)"_s));
    end.add(Item::line(25, 22, 90, 22, 0.1));
    const QStringList blocks = profile.owner ? QStringList{u"OSNOVNA ODGAJIVAČKA SLUŽBA"_s, u"REGIONALNA ODGAJIVAČKA SLUŽBA"_s,
                                                           u"GLAVNA ODGAJIVAČKA SLUŽBA"_s}
                                             : QStringList{u"ОСНОВНА ОДГАЈИВАЧКА СЛУЖБА"_s,
                                                           u"РЕГИОНАЛНА ОДГАЈИВАЧКА СЛУЖБА"_s};
    // The last block's line ends by the right margin, where the printer still prints.
    const double lineLength = std::min(60.0, def.page.contentMm().width() - (100 + 65.0 * double(blocks.size() - 1)));
    for (int b = 0; b < blocks.size(); ++b) {
        // Blocks start 65 mm apart. On a content width of 287 mm the owner's third block starts at
        // 230 and leaves 57 mm for the line, while the office's two blocks keep the full 60.
        const double x = 100 + 65.0 * b;
        end.add(Item::text(x, 8, blocks[b]).points(7));
        end.add(Item::line(x, 22, x + lineLength, 22, 0.1));
    }
    // The code is printed on the office's reports alone, here and in the footer of the pages; the
    // owner's report has none.
    if (!profile.owner)
        end.add(Item::field(200, 30, u"OZNAKA"_s, u"@s19"_s));

    Band &footer = def.addBand(Band::pageFooter(6));
    footer.add(Item::text(0, 1, u"Strana"_s).points(7));
    footer.add(Item::pageNumber(12, 1, u"@n3"_s).points(7));
    if (!profile.owner)
        footer.add(Item::field(200, 1, u"OZNAKA"_s, u"@s19"_s).points(7));
    return def;
}

// Supplies the values the page prints that are not in the rows. The send happens while rows are
// being fetched, after startReport, so the code can still change then and has to reach the running
// engine through setCode.
class ScoreController : public ReportController
{
public:
    ScoreController(const ReportDefinition &definition, RecordProcessor &processor) : ReportController(definition, processor) {}
    bool startReport(ReportEngine &engine) override
    {
        m_engine = &engine;
        for (const auto &[name, value] : values)
            engine.setValue(name, value);
        engine.setValue(u"OZNAKA"_s, code);
        return true;
    }
    // The code the pages print from now on.
    void setCode(const QString &c)
    {
        code = c;
        // Before the report starts there is no engine yet; the code is then just stored, and
        // startReport passes it on.
        if (m_engine)
            m_engine->setValue(u"OZNAKA"_s, c);
    }

    QList<std::pair<QString, QVariant>> values;
    QString code;

private:
    ReportEngine *m_engine = nullptr;
};

// Takes the expression before the kind, so that plain source columns can leave the kind out;
// CentralColumn itself wants them the other way round.
common::ereports::CentralColumn column(const QString &name, const QString &expression,
                                       common::ereports::CentralColumn::Kind kind = common::ereports::CentralColumn::Source)
{
    return {name, kind, expression};
}

} // namespace

// The printed rows' central copy: the cows of the work table of printed rows, numbered
// as printed, with the first calving found for the print.
common::ereports::CentralReport scoreCentralReport(data::Session &s, const ScoreReportProfile &profile)
{
    using C = common::ereports::CentralColumn;
    const data::Dialect &dialect = s.dialect();
    const data::TableDef &table = *profile.central;
    // Limits an expression to the length the target table declares for that column: with a length
    // of 20 it becomes the substring from 1 for 20 characters. A name the table lacks, or a field
    // without a length, leaves the expression as it is.
    auto cut = [&](const char *name, const QString &e) {
        const int i = table.fieldIndex(name);
        const int n = i >= 0 ? table.fields[i].maxChars : 0;
        return column(QLatin1String(name), n > 0 ? dialect.substring(e, u"1"_s, QString::number(n)) : e);
    };
    common::ereports::CentralReport r;
    r.table = profile.central;
    r.byNumberOnly = true;
    r.codeColumn = u"KOD"_s;
    // The work table leads, so just the cows that were printed are sent. The left joins keep a cow
    // whose bull, owner or place is not on file; the COALESCE calls below then give empty text for
    // them.
    r.source = u"{ZAKLAK} k JOIN {GRLA} g ON g.IDG = k.IDG LEFT JOIN {BIKOVI} b ON b.HB = g.OTAC "
               "LEFT JOIN {VLASNICI} v ON v.SH_VLASNIKA = g.SH_VLASNIKA LEFT JOIN {MESTA} m ON m.SH_MESTA = g.SH_MESTA"_s;
    r.sourceTables = {u"GRLA"_s, u"BIKOVI"_s, u"VLASNICI"_s, u"MESTA"_s};
    // Number and calving date come from the work table and so equal the printed ones; the rest is
    // read again from the cow's row. The CASE for ID_MAJKE follows the rule cowValues uses for the
    // printed dam, IDM2 when IDM is blank, so the two have to be changed together.
    r.columns = {column(u"REDBR"_s, u"k.REGBR"_s), cut("ID_GRLA", u"g.IDG"_s),
                 cut("ID_MAJKE", u"CASE WHEN LTRIM(RTRIM(COALESCE(g.IDM, ''))) <> '' THEN g.IDM ELSE COALESCE(g.IDM2, '') END"_s),
                 cut("OTAC_IME", u"COALESCE(b.IME_BIKA, '')"_s), cut("OTAC_HB", u"g.OTAC"_s),
                 column(u"DATUM_R"_s, u"g.DATUM"_s, C::DayAsDate), column(u"DATUM_T"_s, u"k.DATUM_T"_s, C::DayAsDate),
                 column(u"DATUM_OC"_s, u"g.DATUMLO"_s, C::DayAsDate)};
    for (const LinearTrait &t : linearTraits(profile.scheme)) {
        const QString field = u"g."_s + QLatin1String(t.field());
        // A trait marked asText is cast to VARCHAR(20) for its column; the others go over as
        // stored.
        r.columns << column(QLatin1String(t.report.column),
                            t.report.asText ? dialect.cast(field, u"VARCHAR(20)"_s) : field);
    }
    // PERIOD, IDOOO and KOD have no expression because their values belong to the send as a whole
    // and not to a cow.
    r.columns << cut("OCENJIVAC", u"COALESCE(g.IMEOCENJIVACA, '')"_s) << column(u"PERIOD"_s, {}, C::PeriodText)
              << cut("BPG", u"COALESCE(v.BPG, '')"_s) << cut("VLASNIK", u"COALESCE(v.IME, '')"_s)
              << cut("MESTO", u"COALESCE(m.NAZIV, '')"_s) << column(u"IDOOO"_s, {}, C::OrganisationId)
              << column(u"KOD"_s, {}, C::Code);
    return r;
}

const ScoreReportProfile &scoreReportProfile(LinearScheme scheme)
{
    // Static, so the returned references stay valid for the whole run; ScoreReport keeps such a
    // reference and does not copy the profile.
    static const ScoreReportProfile profiles[] = {
        {LinearScheme::Holstein, u"GRL:RASA = 'HF' OR GRL:RASA = 'RHF'"_s, &EILOHF::def(), u"IspisLO_HF"_s, u"LO HF"_s,
         u"Uspešno su poslate linearne ocene HF pod oznakom: "_s, u"ЛИНЕАРНА ОЦЕНА ПРВОТЕЛКИ ХФ РАСЕ"_s},
        {LinearScheme::Simmental, u"GRL:RASA = 'SIM'"_s, &EILOSIM::def(), u"IspisLO_SIM"_s, u"LO SIM"_s,
         u"Uspešno su poslate linearne ocene SIM pod oznakom: "_s, u"ЛИНЕАРНА ОЦЕНА ПРВОТЕЛКИ СИМЕНТАЛСКЕ РАСЕ"_s},
        {LinearScheme::BrownSwiss, u"GRL:RASA = 'BS'"_s, &EILOBS::def(), u"IspisLO_BS"_s, u"LO BS"_s,
         u"Uspešno su poslate linearne ocene BS pod oznakom: "_s, u"ЛИНЕАРНА ОЦЕНА ПРВОТЕЛКИ БРАОН СВИС РАСЕ"_s}};
    // The scheme's numeric value is the index, so the entries above must stand in the order of the
    // enum, one for each value.
    return profiles[int(scheme)];
}

const ScoreReportProfile &ownerScoreReportProfile(LinearScheme scheme)
{
    // The owner's sheets split the breeds by first letter: SIM goes to the Simmental sheet, while
    // HF, RHF and BS all match this one. The null central table is what keeps ScoreReport from
    // sending.
    static const ScoreReportProfile holstein{LinearScheme::Holstein, u"UPPER(SUB(GRL:RASA, 1, 1)) <> 'S'"_s, nullptr,
                                             u"IspisVlasnikLOHF"_s, {}, {}, u"LINEARNA OCENA PRVOTELKI HF RASE"_s, true};
    static const ScoreReportProfile simmental{LinearScheme::Simmental, u"UPPER(SUB(GRL:RASA, 1, 1)) = 'S'"_s, nullptr,
                                              u"IspisVlasnikLOSIM"_s, {}, {},
                                              u"LINEARNA OCENA PRVOTELKI SIMENTALSKE RASE"_s, true};
    return scheme == LinearScheme::Simmental ? simmental : holstein;
}

// Exact to the second and 17 characters long, which fits the @s19 fields that print it. Two sends
// within the same second would share a code, which freeSendCode steps around.
QString sendCode(const QDateTime &at) { return at.toString(u"yyyy-MM-dd-HHmmss"_s); }

QString freeSendCode(data::Session &s, const ScoreReportProfile &profile, const QString &organisation,
                     const QDateTime &at)
{
    (void)s.access(*profile.central).open();
    QDateTime t = at;
    // Moves on one second at a time while this organisation already has rows under the code: with
    // 10:15:30 and 10:15:31 taken, it returns the code for 10:15:32. The code is looked up and not
    // reserved. A count that cannot be read ends the search with the code just tried.
    for (int attempt = 0; attempt < 3600; ++attempt, t = t.addSecs(1)) {
        data::Statement st(s, u"SELECT COUNT(*) FROM {%1} WHERE IDOOO = :o AND KOD = :k"_s
                                  .arg(QLatin1String(profile.central->label)));
        st.bind(u"o"_s, organisation.trimmed());
        st.bind(u"k"_s, sendCode(t));
        if (!st.exec() || !st.next() || st.value(0).toInt() == 0)
            break;
    }
    return sendCode(t);
}

// Copies the printed rows into the work table, commits, and then has sendMarked fill the central
// table from it. Returns true when the send reports success; otherwise the reason is put in
// `failure`, which may be null.
bool sendScoreRows(data::Session &s, const ScoreReportProfile &profile, const ScoreReportValues &values,
                   const QList<Row> &rows, const QString &code, QString *failure)
{
    const common::ereports::SendTexts texts;
    auto failed = [&](const data::Result &r) {
        if (failure)
            *failure = r.error().engineWords() + u"\n"_s + texts.nothingSent;
        return false;
    };
    // The printed rows, in a work table of the connection the send joins.
    s.setName(names::ZaklakName, u"#tmp_eilo"_s);
    // Comes after setName, which decides the table that ZAKLAK stands for here. It is opened and
    // closed at once because the rows go in through statements; a table that cannot be opened ends
    // the send before the transaction starts.
    data::TableAccess &printed = s.access<ZAKLAK>();
    if (data::Result r = printed.open(); !r)
        return failed(r);
    printed.close();
    {
        // The inner block ends this transaction before sendMarked is called, so the rows are
        // committed by the time the send reads them.
        data::Transaction tx(s);
        if (data::Result r = tx.started(); !r)
            return failed(r);
        // The work table may still hold the rows of an earlier print in this session; left there,
        // they would be sent again with the new ones.
        if (data::Result r = data::Statement(s, u"DELETE FROM {ZAKLAK}"_s).exec(); !r)
            return failed(r);
        // Prepared once and bound anew for each row. The print number goes in twice, as text in
        // RECNO and as a number in REGBR; scoreCentralReport sends the latter as REDBR.
        data::Statement insert(s, u"INSERT INTO {ZAKLAK} (IDG, RECNO, REGBR, DATUM_T) VALUES (:i, :k, :n, :t)"_s);
        for (const Row &row : rows) {
            insert.bind(u"i"_s, trimmed(row.value(u"GRL:IDG"_s)));
            insert.bind(u"k"_s, row.value(u"REDBR"_s).toString());
            insert.bind(u"n"_s, row.value(u"REDBR"_s).toLongLong());
            insert.bind(u"t"_s, row.value(u"DATUMT"_s).toInt());
            if (data::Result r = insert.exec(); !r)
                return failed(r);
        }
        if (data::Result r = tx.commit(); !r)
            return failed(r);
    }
    const common::ereports::SendOutcome out =
        common::ereports::sendMarked(s, scoreCentralReport(s, profile), {QString(), values.organisation.trimmed()},
                                     {0, values.from, values.to}, code);
    if (!out.sent && failure)
        *failure = out.message;
    return out.sent;
}

struct ScoreReport::Private
{
    // Members are built in the order they are declared below, and each takes references to earlier
    // ones: rows to the view, the processor to the rows, the controller to the definition and
    // processor. That order must stay. The profile's owner flag also tells ScoreRows to take the
    // calving from the cow's row.
    Private(data::Session &session, const ScoreReportProfile &p)
        : profile(p), def(scoreDefinition(p)), view(session, GRLA::def()), rows(session, view, p.owner), processor(rows),
          controller(def, processor)
    {
        controller.setProgressTitle(u"Report GRLA"_s);
    }
    const ScoreReportProfile &profile;
    ReportDefinition def;
    data::View view;
    ScoreRows rows;
    RecordProcessor processor;
    ScoreController controller;
    ReportRequest request;
    // Stays false unless the send during the print succeeded, so it also covers a print whose rows
    // were not read to the end.
    bool sent = false;
    QString failure;
};

ScoreReport::ScoreReport(data::Session &s, const ScoreReportProfile &profile, const ScoreReportValues &values,
                         const QString &code)
    : d(std::make_unique<Private>(s, profile))
{
    using J = data::View::Join;
    using G = GRLA::F;
    data::View &w = d->view;
    // Left joins, so a cow without a known bull or owner is still printed. The office's filter on
    // MES:SH_SLUZBE nevertheless leaves out a cow that has no place.
    w.join(BIKOVI::def(), J::LeftOuter, {{G::OTAC, BIKOVI::F::HB}});
    w.join(VLASNICI::def(), J::LeftOuter, {{G::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
    w.join(MESTA::def(), J::LeftOuter, {{G::SH_MESTA, MESTA::F::SH_MESTA}});
    // This order is also the numbering: REDBR on the page and in the central table follows it.
    w.orderByKey(GRLA::Key::Po_mesto_vlasnik);
    data::FilterScope scope;
    const QList<const data::TableDef *> tables = w.tables();
    // Tables are added under their position in the view, so a prefixed name in the filter leads to
    // the right joined table.
    for (int i = 0; i < tables.size(); ++i)
        scope.addTable(i, *tables[i]);
    // These names must be in the scope before the filter is parsed. All four are added for both
    // kinds of report, though the office's filter uses `sluzba` and the owner's `vlasnik`.
    scope.addValue(u"oddatuma"_s, [f = values.from] { return f; });
    scope.addValue(u"dodatuma"_s, [t = values.to] { return t; });
    scope.addValue(u"sluzba"_s, [o = values.office] { return o; });
    scope.addValue(u"vlasnik"_s, [o = values.owner] { return o; });
    // The brackets around the breed filter matter, because AND binds tighter than OR. Without
    // them, GRL:RASA = 'HF' OR GRL:RASA = 'RHF' would let in the RHF cows of any period and any
    // office.
    const data::FilterExpression e = data::FilterExpression::parse(
        u"GRL:DATUMLO >= oddatuma AND GRL:DATUMLO <= dodatuma AND %1 AND (%2)"_s.arg(
            profile.owner ? u"GRL:SH_VLASNIKA = vlasnik"_s : u"MES:SH_SLUZBE = sluzba"_s, profile.breedFilter),
        scope);
    Q_ASSERT(e.isValid());
    d->rows.setBaseFilter(e.condition(s.dialect()));
    // The names must match the fields scoreDefinition puts in the header; startReport sets them on
    // the engine.
    d->controller.values = {{u"NAZIVFIRME"_s, values.firm},     {u"ADRESA"_s, values.address},
                            {u"MESTO"_s, values.place},         {u"SLU:NAZIV1"_s, values.officeName},
                            {u"ODDATUMA"_s, values.from},       {u"DODATUMA"_s, values.to}};
    d->controller.code = code;
    // Without a code or a central table the hook stays unset, and ScoreRows then streams the rows
    // without reading ahead or sending.
    if (!code.isEmpty() && profile.central) {
        // Runs during the print, after this constructor has returned, so values and code are
        // captured as copies. The session and the profile are captured by reference and must
        // outlive the report.
        d->rows.passCompleted = [this, &s, &profile, values, code](const QList<Row> &rows) {
            d->sent = sendScoreRows(s, profile, values, rows, code, &d->failure);
            // The single dot stands for a failed send: the pages print it in place of the code,
            // and scoreReportMessage recognises it.
            d->controller.setCode(d->sent ? code : u"."_s);
        };
    }
}

ScoreReport::~ScoreReport() = default;

ReportController &ScoreReport::controller() { return d->controller; }
ReportRequest &ScoreReport::request() { return d->request; }
// Once the report has run, this is the code that was sent, a dot after a failed send, or empty
// when no send was asked for.
QString ScoreReport::code() const { return d->controller.code; }
bool ScoreReport::sent() const { return d->sent; }
QString ScoreReport::failure() const { return d->failure; }

// The dot is tested first, as it alone tells that a send was tried and failed. The last text
// covers a send the user declined and a print that ended before the send was reached.
QString scoreReportMessage(const ScoreReportProfile &profile, const QString &code, bool sent, const QString &failure)
{
    if (code == u"."_s)
        return u"Došlo je do greške prilikom slanja linearnih ocena"_s
               + (failure.trimmed().isEmpty() ? QString() : u"\n"_s + failure.trimmed());
    if (sent)
        return profile.sentText + code.trimmed();
    return u"Ovaj ispis nije poslat u GOO nema kod i ne moze se overiti!"_s;
}

namespace {

ui::ResponseCode scoreReportProcedure(const ui::ProcedureCall &call, LinearScheme scheme)
{
    data::Session &s = *call.session;
    ui::AppState &state = ui::AppState::instance();
    // Runs before the office record and the period are read below, so the report works with what
    // they hold after the user's choice; if it is not completed, nothing is printed or sent.
    if (ui::ProcedureRegistry::program().call(u"OdrediPeriodKop"_s, ui::RequestCode::None, call, call.caller)
        != ui::ResponseCode::Completed)
        return ui::ResponseCode::Cancelled;
    const ScoreReportProfile &profile = scoreReportProfile(scheme);
    const Sluzbe &office = s.record<Sluzbe>();
    const ui::Period period = state.period();
    const ScoreReportValues values{state.setting(u"NAZIVFIRME"_s).trimmed(), state.setting(u"Adresa"_s).trimmed(),
                                   state.setting(u"Mesto"_s).trimmed(), office.SH_SLUZBE, {}, office.NAZIV1.trimmed(),
                                   period.from, period.to, state.setting(u"MaticniBrojOOO"_s).trimmed()};
    const bool sending = ui::MessageBox::show(u"Konacna vrezija, zelite li je automatski poslati i u GOO?"_s,
                                              profile.caption, ui::MessageIcon::Question, u"Da|Ne"_s, 2)
                         == 1;
    // Fixed before the report is built, because the header of ScoreRows' read-ahead needs it to
    // switch the send on; an empty code means print without sending.
    const QString code = sending ? freeSendCode(s, profile, values.organisation, state.clock().now()) : QString();
    ScoreReport print(s, profile, values, code);
    print.request().copies = state.numberOfCopies();
    const ui::ResponseCode r = reportui::runReport(print.controller(), print.request(), call.caller);
    // Shown after the run, because the send takes place inside runReport and its outcome is not
    // known earlier.
    ui::MessageBox::show(scoreReportMessage(profile, print.code(), print.sent(), print.failure()));
    return r;
}

// The owner's report: the owner the animal list loaded, the office of the owner's place.
ui::ResponseCode ownerReportProcedure(const ui::ProcedureCall &call, LinearScheme scheme)
{
    data::Session &s = *call.session;
    ui::AppState &state = ui::AppState::instance();
    if (ui::ProcedureRegistry::program().call(u"OdrediPeriod"_s, ui::RequestCode::None, call, call.caller)
        != ui::ResponseCode::Completed)
        return ui::ResponseCode::Cancelled;
    // Taken from the VLASNICI record of the caller's session, so the calling list must have loaded
    // the owner before it starts this report.
    const QString owner = s.record<VLASNICI>().SH_VLASNIKA.trimmed();
    QString officeName;
    data::Statement st(s, u"SELECT l.NAZIV1 FROM {VLASNICI} v JOIN {MESTA} m ON m.SH_MESTA = v.SH_MESTA "
                          "JOIN {Sluzbe} l ON l.SH_SLUZBE = m.SH_SLUZBE WHERE v.SH_VLASNIKA = :v"_s);
    st.bind(u"v"_s, owner);
    // The office name is just a heading, so when the table cannot be opened or no office is found
    // it stays empty and the report is still printed.
    if (s.access<Sluzbe>().open() && st.exec() && st.next())
        officeName = trimmed(st.value(0));
    const ui::Period period = state.period();
    // The office number is 0 and the organisation empty because neither is used: the owner's
    // filter goes by SH_VLASNIKA, and nothing is sent.
    ScoreReportValues values{state.setting(u"NAZIVFIRME"_s).trimmed(), state.setting(u"Adresa"_s).trimmed(),
                             state.setting(u"Mesto"_s).trimmed(), 0, owner, officeName, period.from, period.to, {}};
    ScoreReport print(s, ownerScoreReportProfile(scheme), values);
    return reportui::runReport(print.controller(), print.request(), call.caller);
}

} // namespace

void registerScoreReports(ui::ProcedureRegistry &registry)
{
    for (const LinearScheme scheme : {LinearScheme::BrownSwiss, LinearScheme::Holstein, LinearScheme::Simmental})
        registry.add({scoreReportProfile(scheme).procedure, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                      [scheme](const ui::ProcedureCall &call) { return scoreReportProcedure(call, scheme); }});
    // Brown Swiss is left out on purpose of the lookup: ownerScoreReportProfile gives the Holstein
    // profile for it, so the same procedure name would be registered twice.
    for (const LinearScheme scheme : {LinearScheme::Holstein, LinearScheme::Simmental})
        registry.add({ownerScoreReportProfile(scheme).procedure, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                      [scheme](const ui::ProcedureCall &call) { return ownerReportProcedure(call, scheme); }});
}

} // namespace krave::linear
