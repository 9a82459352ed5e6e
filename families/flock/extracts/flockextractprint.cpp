/*
 * Lays out the landscape extract of an owner's animals and prints it in three ways: for an order
 * line, with an optional send to the central table first; as a working print; and again from rows
 * already filed under a code. One layout function serves all three, and its items find their
 * values by the field names that the row builder sets, so the two must agree. Each controller
 * reads its rows in startup into a memory source, which the report engine then walks. The order
 * line's print sends in startReport, before any page is made, and tells the outcome in shutdown.
 * The registration at the end binds procedure names to these controllers, all on the caller's
 * session.
 */
#include "flockextractprint.h"
#include "flockfailure.h"

#include "common/frame/copiesdialog.h"
#include "common/frame/ruminantsettings.h"
#include "common/frame/workingyear.h"

#include "platform/core/clippedtext.h"
#include "platform/core/clock.h"
#include "platform/core/dataroot.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/recordprocessor.h"
#include "platform/report/reportengine.h"
#include "platform/report/rowsource.h"
#include "platform/report/valuescope.h"
#include "platform/ui/appstate.h"
#include "platform/ui/frame.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>

using namespace Qt::StringLiterals;

namespace flock::extracts {
using namespace ::common;

namespace {

using report::Item;

// The layout calls this while it is being built, so a setting changed later shows in the next
// print constructed, not in one that already exists.
QString setting(const char *name)
{
    return core::clipped(ui::AppState::instance().setting(QString::fromLatin1(name)));
}

// The column headings: left edge and up to three lines.
struct Heading
{
    // Where the column's texts start. The rule that opens the column stands 1.5 to the left of it,
    // so a column at 43 has its rule at 41.5.
    double x;
    // A nullptr is a line left empty. addHeadings fills three of these gaps with the program's own
    // words before it prints.
    const char16_t *lines[3];
};

// The x values also serve as keys: addHeadings compares them exactly with 3, 17, 112, 155, 173,
// 202 and 241. Moving one of those columns means changing the comparison too, and the value's own
// position in addOrderDetail.
const Heading kHeadings[] = {
    {3, {u"Редни", u"број", nullptr}},
    {11, {u"Део", u"ГМЕ", nullptr}},
    {17, {u"Број из ГМЕ", nullptr, nullptr}},
    {43, {u"ИД број", nullptr, nullptr}},
    {64, {u"Тетовир", nullptr, nullptr}},
    {80, {u"ПОЛ", u"М/Ж", nullptr}},
    {93, {u"Раса", nullptr, nullptr}},
    {112, {u"Број", u"регистра", nullptr}},
    {128, {u"Датум", u"рођења", nullptr}},
    {139, {u"Ред. бр. на", u"записнику", u"смотре"}},
    {155, {u"Датум посл.", nullptr, u"скока"}},
    {173, {u"Отац: Тетовир,", u"број из ГМЕ,", u"ИД број"}},
    {202, {u"Мајка: Тетовир,", u"број из ГМЕ,", u"ИД број"}},
    {241, {u"ХИД,", u"адреса,", u"место"}},
};

// Holds a strip of 4 for the group headings and three lines of column text at 5, 8.5 and 12 below
// the top. The page header and the group header both reckon their height from it.
constexpr double kBoxHeight = 17;

// The box of the column headings at `y`, the animals' words in their places; a
// supplement's dam block names its tattoo and identifier in Latin letters.
void addHeadings(report::Band &band, double y, bool supplement, const FlockPrintTexts &words)
{
    band.add(Item::box(0, y, 270, kBoxHeight));
    // Parts the strip of group headings from the column headings under it.
    band.add(Item::line(0, y + 4, 270, y + 4));
    // Each group's heading centred over its columns, which a line from the
    // top of the box closes: the animal's, the parents' (sire and dam) and
    // the holding's.
    const auto group = [&](double from, double to, const QString &text) {
        band.add(Item::text(from, y + 0.5, text).points(7).bold().width(to - from).align(report::Align::Center));
    };
    // The inner bounds are column positions less 1.5: 173 gives 171.5 and 241 gives 239.5. They
    // must match the two full-height rules drawn in the loop below, or the headings are centred
    // over the wrong span.
    group(0, 171.5, u"ПОДАЦИ О ГРЛУ"_s);
    group(171.5, 239.5, u"ПОДАЦИ О ПОРЕКЛУ"_s);
    group(239.5, 270, u"ПОДАЦИ О ХИДУ"_s);
    for (const Heading &h : kHeadings) {
        // The first column needs no rule, as the side of the box closes it. The rules at 173 and
        // 241 start at the top of the box because they divide the groups; the others start 4
        // lower, under the strip.
        if (h.x > 3)
            band.add(Item::line(h.x - 1.5, y + (h.x == 173 || h.x == 241 ? 0 : 4), h.x - 1.5, y + kBoxHeight));
        QString lines[3];
        for (int i = 0; i < 3; ++i)
            lines[i] = h.lines[i] ? QString::fromUtf16(h.lines[i]) : QString();
        // The program's words go into the gaps of the table: the second line at 17 and 155, the
        // third at 112.
        if (h.x == 17)
            lines[1] = words.herdBookAnimals;
        else if (h.x == 112)
            lines[2] = words.youngOnes;
        else if (h.x == 155)
            lines[1] = words.births;
        // Printing stops at the first empty line, so a line after a gap is never reached. At 155
        // the births word stands between two fixed lines, and the third prints only when that word
        // is not empty.
        for (int i = 0; i < 3 && !lines[i].isEmpty(); ++i) {
            QString text = lines[i];
            if (supplement && h.x == 202 && i == 0)
                text = u"Мајка: Tetovir,"_s;
            else if (supplement && h.x == 202 && i == 2)
                text = u"ID broj"_s;
            band.add(Item::text(h.x, y + 5 + 3.5 * i, text).points(6));
        }
    }
}

// The headings at `y` of a print with columns of its own, each group's heading
// centred over its columns: the animal's, the parents' and the holding's.
void addOwnHeadings(report::Band &band, double y, const QList<FlockPrintTexts::Column> &columns)
{
    using Group = FlockPrintTexts::Column::Group;
    band.add(Item::box(0, y, 270, kBoxHeight));
    band.add(Item::line(0, y + 4, 270, y + 4));
    // Left edge of a group: the smallest column position less 1.5, so parents' columns at 173 and
    // 202 give 171.5. A group without columns gives 270, the right side of the box, which leaves
    // it no width.
    const auto from = [&](Group g) {
        double x = 270;
        for (const FlockPrintTexts::Column &c : columns)
            if (c.group == g)
                x = qMin(x, c.x - 1.5);
        return x;
    };
    const double parents = from(Group::Parents), holding = from(Group::Holding);
    // A group with no width gets no heading.
    const auto group = [&](double left, double right, const QString &text) {
        if (right > left)
            band.add(Item::text(left, y + 0.5, text).points(7).bold().width(right - left).align(report::Align::Center));
    };
    // The animal's group ends where the first of the other two begins. With no parents' columns
    // and the holding at 241, parents is 270 and holding 239.5: the animal's heading spans 0 to
    // 239.5, the parents' is skipped, and the holding's spans 239.5 to 270. The groups must
    // therefore stand in this order from left to right.
    group(0, qMin(parents, holding), u"ПОДАЦИ О ГРЛУ"_s);
    group(parents, holding, u"ПОДАЦИ О ПОРЕКЛУ"_s);
    group(holding, 270, u"ПОДАЦИ О ХИДУ"_s);
    for (const FlockPrintTexts::Column &c : columns) {
        // The same subtraction as in the lambda above, so the exact comparison with parents and
        // holding holds for the column that opens a group, and its rule runs the full height.
        const double edge = c.x - 1.5;
        if (c.x > 3)
            band.add(Item::line(edge, y + (edge == parents || edge == holding ? 0 : 4), edge, y + kBoxHeight));
        // At most three lines fit the box; further ones are dropped. Unlike the fixed headings, an
        // empty line here keeps its place and the next one still prints.
        for (int i = 0; i < c.heading.size() && i < 3; ++i)
            band.add(Item::text(c.x, y + 5 + 3.5 * i, c.heading.at(i)).points(6));
    }
}

// The detail of a print with columns of its own: each value under its heading, the
// values of a column one under the other.
void addOwnDetail(report::ReportDefinition &def, const FlockPrintTexts &words, const QList<FlockPrintTexts::Column> &columns)
{
    // Starts at 1 so that columns without fields still give a band of ordinary height.
    qsizetype lines = 1;
    for (const FlockPrintTexts::Column &c : columns)
        lines = qMax(lines, c.fields.size());
    // One line takes 5, two take 7.2 and three take 10.5, the last being the height of the fixed
    // detail as well.
    const double height = lines > 1 ? 3.3 * double(lines) + 0.6 : 5;
    report::Band &detail = def.addBand(report::Band::detail(height));
    // A column with an empty picture is printed with the running number's picture, whatever its
    // field holds.
    for (const FlockPrintTexts::Column &c : columns)
        for (qsizetype i = 0; i < c.fields.size(); ++i)
            detail.add(Item::field(c.x, 3.3 * double(i), c.fields.at(i), c.picture.isEmpty() ? words.runningNumberPicture : c.picture)
                           .points(7));
    detail.add(Item::line(0, height - 0.5, 270, height - 0.5));
}

// The working print of an owner's animals, not an order's.
enum class Working { No, Extract, Supplement };

// The order line extract's detail: three lines an animal.
void addOrderDetail(report::ReportDefinition &def, const FlockPrintTexts &words, Working working)
{
    // Room for lines at 0, 3.3 and 6.6 with the closing rule at 10. The parents and the holding
    // fill all three lines; the animal's own values stay on the first.
    report::Band &detail = def.addBand(report::Band::detail(10.5));
    // Each value under its heading: the identifier, the tattoo and the holding
    // start where their columns do, never under a neighbour's heading.
    const struct { double x; const char16_t *field; const char16_t *picture; double y; } fields[] = {
        {0, u"RB", nullptr, 0},         {10, u"DEO", u"@s1", 0},          {16, u"HBRB", u"@s15", 0},
        {43, u"ACS", u"@s20", 0},       {64, u"TETOVIR", u"@s12", 0},     {81, u"POL", u"@s1", 0},
        {88, u"RASA", u"@s20", 0},      {111, u"REGISTAR", u"@s11", 0},   {128, u"DATUM", u"@d5b", 0},
        {145, u"RBSMOTRA", u"@n6b", 0}, {157, u"POSLEDNJID", u"@d5b", 0},
        {173, u"TETOVIR_O", u"@s15", 0}, {173, u"HBOCA", u"@s12", 3.3}, {173, u"O_ID", u"@s20", 6.6},
        {203, u"TETOVIR_M", u"@s15", 0}, {203, u"HBMAJKE", u"@s12", 3.3}, {203, u"M_ID", u"@s20", 6.6},
        {241, u"HID", u"@s12", 0},      {241, u"HIDADRESA", u"@s30", 3.3}, {241, u"HIDMESTO", u"@s30", 6.6},
    };
    // The null picture marks the running number, whose picture each program supplies in its texts.
    for (const auto &f : fields)
        detail.add(Item::field(f.x, f.y, QString::fromUtf16(f.field),
                               f.picture ? QString::fromUtf16(f.picture) : words.runningNumberPicture)
                       .points(7));
    // Goes under the show ordinal, on the second line. FlockInternalExtractPrint::startup sets
    // this field under the same showOrganisation flag and never for a supplement, so the
    // conditions in both places have to change together.
    if (working == Working::Extract && words.showOrganisation)
        detail.add(Item::field(139, 3.3, u"SMOTRAOOO"_s, u"@s20"_s).points(7));
    detail.add(Item::line(0, 10, 270, 10));
}

// Builds the definition for all the controllers below. `working` chooses the working print and
// takes precedence over `byCode` when the columns are picked; an empty column list falls back on
// the fixed headings and detail. `supplement` affects nothing but the fixed headings of the dam,
// so it has no effect on a print with columns of its own.
report::ReportDefinition extractLayout(const FlockPrintTexts &words, bool supplement, bool ownersApart = false,
                                       Working working = Working::No, bool byCode = false)
{
    const bool internal = working != Working::No;
    report::ReportDefinition def(u"Ispis1Izvoda2"_s);
    def.title = u"GRLA Report"_s;
    def.page.orientation = QPageLayout::Landscape;
    // Left 6 and right 21 leave 270 of the 297 millimetres of a landscape A4 sheet, the width to
    // which the boxes and rules are drawn. A wider margin means redrawing them.
    def.page.margins = QMarginsF(6, 29, 21, 19);
    // Each owner of a whole order on pages of his own, numbered from 1.
    def.addGroup({.name = u"owner"_s, .fields = {u"SH_VLASNIKA"_s}, .restartPageNumbers = ownersApart});
    // A print with columns of its own prints them alone.
    const QList<FlockPrintTexts::Column> &columns = internal ? words.workingColumns
                                                    : byCode ? words.byCodeColumns
                                                             : QList<FlockPrintTexts::Column>();
    const bool ownColumns = !columns.isEmpty();
    // Used by both the page header and the owner's header, so that later pages repeat exactly the
    // headings of the first.
    const auto headings = [&](report::Band &band, double y) {
        if (ownColumns)
            addOwnHeadings(band, y, columns);
        else
            addHeadings(band, y, supplement, words);
    };
    // An owner's first page has its headings in the group header, so this band starts with page 2.
    // Where owners are kept apart the numbering restarts with each of them, which keeps the test
    // right for every owner and not just the first.
    report::Band &top = def.addBand(report::Band::pageHeader(kBoxHeight + 1));
    top.visibleWhen = [](const report::ValueScope &v) { return v.pageNumber() > 1; };
    headings(top, 0);

    // The headings start at 36 and end at 53, which leaves 2 of the band's 55 free above the first
    // animal.
    report::Band &head = def.addBand(report::Band::groupHeader(u"owner"_s, 38 + kBoxHeight));
    head.add(Item::text(0, 0, setting(common::ruminantSettings::kOrganisationName).left(45)).points(8));
    head.add(Item::text(0, 4, setting("ADRESA")).points(8));
    head.add(Item::text(0, 8, setting("MESTO")).points(8));
    head.add(Item::text(0, 12, setting("TELEFONI")).points(8));
    if (internal) {
        // The organisation's own working print of an owner's animals.
        const QString mark = working == Working::Supplement ? words.internalSupplementMark : u"SAMO ZA INTERNU UPOTREBU"_s;
        head.add(Item::text(105, 0, mark).points(10).bold().color(Qt::gray));
        head.add(Item::text(75, 6, u"ИЗВОД ИЗ ГЛАВНЕ МАТИЧНЕ ЕВИДЕНЦИЈЕ"_s).points(12).bold());
    } else {
        head.add(Item::text(85, 6, u"ИЗВОД ИЗ МАТИЧНЕ ЕВИДЕНЦИЈЕ"_s).points(12).bold());
    }
    head.add(Item::text(100, 13, u"ЗА"_s).points(10));
    // The count travels in every row, so it is known when this header prints, before the owner's
    // animals have been walked.
    head.add(Item::field(107, 13, u"UKGRLA"_s, u"@n6b"_s).points(10));
    head.add(Item::text(122, 13, words.countedAnimals).points(10));
    // The working print hands 0 as the year to its rows, so the year's line is left out for it.
    if (!internal) {
        head.add(Item::text(100, 19, u"ЗА"_s).points(10));
        head.add(Item::field(107, 19, u"GODINA"_s, u"@n04b"_s).points(10));
        head.add(Item::text(118, 19, u"ГОДИНУ"_s).points(10));
    }
    head.add(Item::field(200, 0, u"VLA:IME"_s, u"@s25"_s).points(8));
    head.add(Item::field(200, 4, u"VLA:ADRESA"_s, u"@s25"_s).points(8));
    head.add(Item::field(200, 8, u"MES:NAZIV"_s, u"@s25"_s).points(8));
    // Left out in just one case: a working print with columns of its own.
    if (!internal || !ownColumns)
        head.add(Item::field(200, 12, u"VLA:BPG"_s, u"@s12"_s).points(8));
    head.add(Item::text(200, 27, u"ДАТУМ:"_s).points(8));
    head.add(Item::field(215, 27, u"DATUMRADA"_s, u"@d5"_s).points(8));
    headings(head, 36);

    // Tests the same flag as the headings lambda, so that values and headings come from the same
    // set of columns.
    if (ownColumns) {
        addOwnDetail(def, words, columns);
    } else {
        addOrderDetail(def, words, working);
    }

    // The signature block: not on the working print.
    if (!internal) {
        report::Band &close = def.addBand(report::Band::groupFooter(u"owner"_s, 30));
        close.add(Item::text(190, 6, u"Основна одгајивачка организација"_s).points(8));
        close.add(Item::line(190, 20, 265, 20));
        close.add(Item::text(190, 21, setting(common::ruminantSettings::kOrganisationName).left(45)).points(8));
    }

    // The code is a field, not a text fixed here, because the layout is built before a code
    // exists. FlockExtractPrint sets OZNAKA on the engine in startReport; in the prints by code it
    // comes with the rows.
    report::Band &foot = def.addBand(report::Band::pageFooter(6));
    foot.add(Item::field(0, 1, u"OZNAKA"_s, u"@s20"_s).points(8).bold());
    foot.add(Item::text(245, 1, u"Strana "_s).points(8));
    foot.add(Item::pageNumber(258, 1).points(8));
    return def;
}

// A printed line of the extract: `number` the running number, `count`, `year` and `date`
// the title block's.
report::Row printedRow(const FlockExtractRow &l, int number, const QString &registerText, int count, int year, qint32 date)
{
    // The keys are the names that the layout's items and the owner group look up, and the
    // programs' own column lists can name them too. A key renamed here has to be renamed in all
    // those places. The count, year and date are the same in each row of an owner, since the
    // owner's header reads them from a row.
    return report::Row{
        {u"SH_VLASNIKA"_s, l.owner}, {u"RB"_s, number}, {u"DEO"_s, l.part}, {u"HBRB"_s, l.number}, {u"ACS"_s, l.id},
        {u"TETOVIR"_s, l.tattoo}, {u"POL"_s, l.sex}, {u"RASA"_s, l.breed}, {u"REGISTAR"_s, registerText},
        {u"DATUM"_s, l.born}, {u"RBSMOTRA"_s, l.showNumber}, {u"POSLEDNJID"_s, l.last},
        {u"TETOVIR_O"_s, l.sireTattoo}, {u"HBOCA"_s, l.sireNumber}, {u"O_ID"_s, l.sireId},
        {u"TETOVIR_M"_s, l.damTattoo}, {u"HBMAJKE"_s, l.damNumber}, {u"M_ID"_s, l.damId},
        {u"HID"_s, l.holding}, {u"HIDADRESA"_s, l.holdingAddress}, {u"HIDMESTO"_s, l.holdingPlace},
        {u"VLA:IME"_s, l.ownerName}, {u"VLA:ADRESA"_s, l.ownerAddress}, {u"MES:NAZIV"_s, l.ownerPlace},
        {u"VLA:BPG"_s, l.holdingNumber}, {u"UKGRLA"_s, count}, {u"DATUMRADA"_s, date}, {u"GODINA"_s, year},
        {u"OZNAKA"_s, l.code}};
}

// The register number and its year as the order line's print shows them.
QString registerText(const FlockExtractRow &l)
{
    // A zero number or year is left blank, but the space between them stays: 12 and 2021 give "12
    // 2021", 0 and 2021 give " 2021", and two zeros give a single space. The year is padded to
    // four digits.
    return (l.registerNumber ? QString::number(l.registerNumber) : QString()) + u' '
           + (l.registerYear ? u"%1"_s.arg(l.registerYear, 4, 10, QLatin1Char('0')) : QString());
}

} // namespace

// Holds what the base controller needs at its own construction. A base class is built before the
// members of the derived one, so these objects are made first and handed over.
struct FlockExtractPrint::Parts
{
    // The processor takes the row source in its constructor, so `rows` must stay declared before
    // `processor`: members are built in the order of declaration, whatever the order written here.
    Parts(const FlockPrintTexts &words, bool supplement) : definition(extractLayout(words, supplement)), processor(rows) {}
    report::ReportDefinition definition;
    report::MemoryRowSource rows;
    report::RecordProcessor processor;
    // The rows as they are sent, kept beside the printed ones because a supplement may print
    // another show ordinal than it sends.
    QList<FlockExtractRow> lines;
};

// Makes the parts and delegates, so that they exist before the base constructor runs.
FlockExtractPrint::FlockExtractPrint(data::Session &session, const FlockPrintProfile &profile, bool supplement, QWidget *parent)
    : FlockExtractPrint(session, profile, supplement, parent, std::make_unique<Parts>(profile.texts, supplement))
{
}

// The base is initialised from `parts` before the pointer is moved into m_parts. The move leaves
// the objects where they are on the heap, so references to them stay valid.
FlockExtractPrint::FlockExtractPrint(data::Session &session, const FlockPrintProfile &profile, bool supplement,
                                     QWidget *parent, std::unique_ptr<Parts> parts)
    : ReportController(parts->definition, parts->processor), m_session(session), m_profile(profile),
      m_supplement(supplement), m_parent(parent), m_parts(std::move(parts))
{
    setProgressTitle(profile.texts.extractProgress);
    // Its PDF is named after the print, the extract's and the supplement's alike.
    report::PdfDocumentInfo document;
    document.subject = document.producer = u"Ispis1Izvoda2"_s;
    document.creator = reportui::procedureDocumentsCreator();
    setDocumentInfo(document);
}

FlockExtractPrint::~FlockExtractPrint() = default;

bool FlockExtractPrint::startup()
{
    // The extract names the working year: without one nothing is printed or sent.
    if (!common::workingYear(m_parent))
        return false;
    const FlockOrderState order = m_profile.order(m_session);
    const FlockLineState line = m_profile.line(m_session);
    const bool exclamation = !m_supplement && m_profile.texts.extractAsksWithExclamation;
    // The first button, "Da", is 1; any other answer counts as no. The answer is merely noted
    // here, and startReport acts on it.
    m_send = ui::MessageBox::show(u"Konacna vrezija izvoda, zelite li je automatski poslati i u GOO?"_s, u"eIzvod"_s,
                                  exclamation ? ui::MessageIcon::Exclamation : ui::MessageIcon::Question, u"Da|Ne"_s, 2,
                                  false, m_parent)
             == 1;
    // Not sent again, a line sent before keeps its code: the pages carry it.
    // The code as stored, whatever the buffer holds.
    {
        // If no such line is found or the query fails, the kept code stays empty: the print goes
        // on without a code, and shutdown says that the extract was not sent.
        data::Statement stored(m_session, u"SELECT KOD, BROJ_GRLA FROM {%1} WHERE BROJ = :broj AND SH_VLASNIKA = :owner"_s
                                              .arg(m_profile.tables->orderLines));
        stored.bind(u"broj"_s, order.number);
        stored.bind(u"owner"_s, line.owner.trimmed());
        if (stored.exec() && stored.next()) {
            m_keptCode = core::clipped(stored.value(0));
            m_keptAnimals = stored.value(1).toInt();
        }
    }
    // A new code is made from the order number and the present date and time. It is stored on the
    // order line only after the send in startReport succeeds.
    m_code = m_send ? flockExtractCode(order.number, core::Clock::current().today(), core::Clock::current().clockNow())
                    : m_keptCode;
    data::Result r;
    m_parts->lines = flockExtractRows(m_session, *m_profile.tables,
                                      {.owner = line.owner, .cutOff = order.cutOff, .supplement = m_supplement}, &r);
    if (!r) {
        tellFlockFailure(u"Grla vlasnika nisu pročitana: izvod nije odštampan ni poslat u GOO, a vlasnik na nalogu je "
                         u"ostao kakav je bio. Pokušajte ponovo; ako se greška ponovi, javite je podršci."_s,
                         r, m_parent);
        // The failure has just been told, so shutdown must not add its own message about sending.
        m_unread = true;
        return false;
    }
    const qint32 working = ui::AppState::instance().workingDay();
    const int year = common::heldWorkingYear().value_or(0);
    int number = 0;
    // Taken by reference because the loop may change the row that is sent, while `printed` is a
    // copy for the page.
    for (FlockExtractRow &l : m_parts->lines) {
        // A supplement prints the show ordinal of the extract year; it is sent too unless
        // the program sends the animal's own.
        FlockExtractRow printed = l;
        // Suppose the animal's own ordinal is 5 and the one for the extract year is 3. The page
        // shows 3, and 3 is sent too, unless supplementSendsCurrentShow is set, in which case 5 is
        // sent.
        if (m_supplement) {
            printed.showNumber = flockSupplementShowNumber(l, order.date, order.cutOff);
            if (!m_profile.texts.supplementSendsCurrentShow)
                l.showNumber = printed.showNumber;
        }
        // Running numbers start at 1. The count is that of the whole list, and the register text
        // is read from the row itself, which differs from `printed` in no more than the show
        // ordinal.
        m_parts->rows.append(printedRow(printed, ++number, registerText(l), int(m_parts->lines.size()), year, working));
    }
    return true;
}

bool FlockExtractPrint::startReport(report::ReportEngine &engine)
{
    // The output is chosen: the rows go to the central table before the pages, so that
    // every page's foot carries the code really sent.
    if (m_send) {
        const FlockOrderState order = m_profile.order(m_session);
        // The whole line state is read so that it can be written back whole: after a successful
        // send four of its values change and the rest return as they were.
        FlockLineState line = m_profile.line(m_session);
        // Set before the send, so that shutdown can tell a failed send from one that was never
        // attempted.
        m_tried = true;
        // The year sent is worked out from the order's date and cut-off, whereas the title block
        // prints the working year held by the program.
        const FlockSendOutcome out = sendFlockExtract(
            m_session, *m_profile.tables, m_parts->lines,
            {.order = order.number, .owner = line.owner, .code = m_code,
             .organisation = setting(common::ruminantSettings::kRegistrationNumber),
             .year = flockExtractYear(order.date, order.cutOff), .now = core::Clock::current().now()});
        m_sent = bool(out.result);
        m_rows = out.rows;
        // The order line is updated after a successful send and not otherwise. That keeps an
        // earlier code and its counts in place when sending again fails, as the message below
        // tells the user.
        if (m_sent) {
            line.code = m_code;
            line.animals = out.rows;
            line.partB = out.partB;
            line.others = out.others;
            m_profile.setLine(m_session, line);
        } else {
            // Cut to 20 characters, the width of the foot's picture, so the pages carry "NEUSPELO
            // SLANJE eIZV" in place of a code. The new code is dropped, as nothing was stored
            // under it.
            m_code = u"NEUSPELO SLANJE eIZVODA"_s.left(20);
            tellFlockFailure(u"eIzvod nije poslat u GOO: u centralnu bazu nije upisano nijedno grlo, a vlasnik na nalogu "
                             u"je ostao kakav je bio. Proverite vezu sa centralnom bazom i ponovite ispis sa slanjem."_s,
                             out.result, m_parent);
        }
    }
    // Has to follow the send, which may have replaced the code. A failed send does not stop the
    // print: the pages still come out, marked as above.
    engine.setValue(u"OZNAKA"_s, m_code);
    return true;
}

void FlockExtractPrint::shutdown()
{
    if (m_unread)
        return;
    QStringList unknown;
    for (const FlockExtractRow &l : m_parts->lines)
        if (!l.breedKnown)
            unknown << l.id;
    // Told after a successful send alone, since it speaks of the breed code that was sent.
    if (m_sent && !unknown.isEmpty())
        ui::MessageBox::show(u"Rasa nije nađena u šifarniku rasa, poslata je šifra rase 0 za grla: "_s + unknown.join(u", "_s),
                             QString(), ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, m_parent);
    // "Ne" sends nothing and leaves the line as it stands: a line sent before
    // keeps its code and counts, which the central rows are filed under.
    QString message = u"Ovaj izvod nije poslat u GOO nema kod i ne moze se overiti!"_s;
    // Three flags pick the message. Not tried with a kept code gives the old code and its stored
    // count; tried but not sent gives the error; sent gives the new code and the number of rows.
    // What remains, not tried and no kept code, leaves the text above. m_tried is tested and not
    // m_send, because answering "Da" does not by itself send anything.
    if (!m_tried && !m_keptCode.isEmpty()) {
        message = u"Ovaj izvod nije ponovo poslat u GOO, zadržava oznaku pod kojom je ranije poslat:"_s + m_keptCode
                  + u" Ukupno grla:"_s + QString::number(m_keptAnimals);
    } else if (m_tried && !m_sent) {
        message = u"Došlo je do greške prilikom slanja eIzvoda"_s;
    } else if (m_sent) {
        message = u"Uspešno je poslan i eIzvod pod oznakom:"_s + core::clipped(m_code) + u" Ukupno grla:"_s + QString::number(m_rows);
    }
    ui::MessageBox::show(message, QString(), ui::MessageIcon::Information, u"&OK"_s, 1, false, m_parent);
}

// The same arrangement as in FlockExtractPrint, without a second list of rows, since nothing is
// sent from here.
struct FlockInternalExtractPrint::Parts
{
    // The layout's own supplement argument stays false. The kind goes in through Working, which
    // sets the mark at the top and leaves the dam's headings as in the extract.
    Parts(const FlockPrintTexts &words, bool supplement)
        : definition(extractLayout(words, false, false, supplement ? Working::Supplement : Working::Extract)), processor(rows)
    {
    }
    report::ReportDefinition definition;
    report::MemoryRowSource rows;
    report::RecordProcessor processor;
};

FlockInternalExtractPrint::FlockInternalExtractPrint(data::Session &session, const FlockPrintProfile &profile,
                                                     bool supplement, QWidget *parent)
    : FlockInternalExtractPrint(session, profile, supplement, parent, std::make_unique<Parts>(profile.texts, supplement))
{
}

FlockInternalExtractPrint::FlockInternalExtractPrint(data::Session &session, const FlockPrintProfile &profile,
                                                     bool supplement, QWidget *parent, std::unique_ptr<Parts> parts)
    : ReportController(parts->definition, parts->processor), m_session(session), m_profile(profile),
      m_supplement(supplement), m_parent(parent), m_parts(std::move(parts))
{
    setProgressTitle(u"Report GRLA"_s);
    // Its PDF is named after the extract's print, not after the procedure.
    report::PdfDocumentInfo document;
    document.subject = document.keywords = u"Ispis1Izvoda2"_s;
    document.creator = reportui::procedureDocumentsCreator();
    setDocumentInfo(document);
}

FlockInternalExtractPrint::~FlockInternalExtractPrint() = default;

bool FlockInternalExtractPrint::startup()
{
    data::Result r;
    // The owner is the one the profile holds in its buffer, not the order line's. No cut-off is
    // given, so the default of that field applies, and a supplement asks for the rows by tattoo.
    const QList<FlockExtractRow> lines = flockExtractRows(
        m_session, *m_profile.tables,
        {.owner = m_profile.bufferedOwner(m_session), .supplement = m_supplement, .byTattoo = m_supplement}, &r);
    if (!r) {
        tellFlockFailure(u"Grla vlasnika nisu pročitana, izvod nije odštampan. Pokušajte ponovo; ako se greška ponovi, "
                         u"javite je podršci."_s,
                         r, m_parent);
        return false;
    }
    const qint32 working = ui::AppState::instance().workingDay();
    int number = 0;
    for (const FlockExtractRow &l : lines) {
        report::Row row = printedRow(l, ++number, registerText(l), int(lines.size()), 0, working);
        // Not for a supplement, whose layout has no item for this value.
        const bool organisation = !m_supplement && m_profile.texts.showOrganisation && !l.showOrganisation.isEmpty();
        if (organisation)
            row.set(u"SMOTRAOOO"_s, u", "_s + l.showOrganisation);
        // The working columns' joined values: the show ordinal (blank when 0) with the
        // show's organisation beside it, each parent's tattoo with its herd-book number.
        const auto joined = [](const QString &a, const QString &b) {
            // Puts a comma between two values when both are present: "A12" and "77" give "A12,
            // 77", "A12" alone stays "A12", and two blanks give an empty text.
            return a.trimmed().isEmpty() || b.trimmed().isEmpty() ? a.trimmed() + b.trimmed()
                                                                  : a.trimmed() + u", "_s + b.trimmed();
        };
        const QString show = l.showNumber ? QString::number(l.showNumber) : QString();
        // Without an ordinal the organisation is left out as well, so this field never shows an
        // organisation alone.
        row.set(u"SMOTRA"_s, show.isEmpty() ? show : joined(show, organisation ? l.showOrganisation : QString()));
        // This and the two joined values beside it are not named by the fixed detail; they print
        // where a program's working columns ask for them.
        row.set(u"OTAC"_s, joined(l.sireTattoo, l.sireNumber));
        row.set(u"MAJKA"_s, joined(l.damTattoo, l.damNumber));
        m_parts->rows.append(row);
    }
    return true;
}

// The folder used when the print has not been given one of its own.
QString flockIdFileFolder(const FlockPrintProfile &profile)
{
    return core::DataRoot::resolve(profile.texts.idFolder);
}

struct FlockByCodePrint::Parts
{
    Parts(const FlockPrintTexts &words, bool ownersApart)
        : definition(extractLayout(words, false, ownersApart, Working::No, true)), processor(rows)
    {
    }
    report::ReportDefinition definition;
    report::MemoryRowSource rows;
    report::RecordProcessor processor;
    // Lives here because the controller is given its address, so it has to last as long as the
    // print.
    report::PdfReportWriter scanned;
};

// A whole order is the one kind with several owners, so it alone restarts the page numbers for
// each.
FlockByCodePrint::FlockByCodePrint(data::Session &session, const FlockPrintProfile &profile, ByCode kind, QWidget *parent)
    : FlockByCodePrint(session, profile, kind, parent, std::make_unique<Parts>(profile.texts, kind == ByCode::WholeOrder))
{
}

FlockByCodePrint::FlockByCodePrint(data::Session &session, const FlockPrintProfile &profile, ByCode kind, QWidget *parent,
                                   std::unique_ptr<Parts> parts)
    : ReportController(parts->definition, parts->processor), m_session(session), m_profile(profile), m_kind(kind),
      m_parent(parent), m_parts(std::move(parts))
{
    setProgressTitle(u"Report GRLA"_s);
    // Its PDF is named after the extract's print, as the extract printed first is.
    report::PdfDocumentInfo document;
    document.subject = document.producer = u"Ispis1Izvoda2"_s;
    document.creator = reportui::procedureDocumentsCreator();
    setDocumentInfo(document);
    // The whole order's PDF file as page images, where the program asks so.
    if (kind == ByCode::WholeOrder && profile.texts.scanCopyWholeOrder) {
        m_parts->scanned.setScanCopy(true, 200);
        setPdfWriter(&m_parts->scanned);
    }
}

FlockByCodePrint::~FlockByCodePrint() = default;

// Reads rows filed under a code earlier, so nothing is sent or numbered anew. The count in the
// title comes from the order lines and not from the number of rows read.
bool FlockByCodePrint::startup()
{
    const FlockOrderState order = m_profile.order(m_session);
    const FlockLineState line = m_profile.line(m_session);
    const FlockExtractTables &tables = *m_profile.tables;
    const QString organisation = setting(common::ruminantSettings::kRegistrationNumber);
    data::Result r;
    QList<FlockExtractRow> rows;
    QHash<QString, int> counts;   // the owner lines' counts at their last send
    if (m_kind == ByCode::WholeOrder) {
        rows = flockOrderSentRows(m_session, tables, order.number, organisation, m_byCode, &r);
        data::Statement lines(m_session, u"SELECT SH_VLASNIKA, BROJ_GRLA FROM {"_s + tables.orderLines + u"} WHERE BROJ = :broj"_s);
        lines.bind(u"broj"_s, order.number);
        // Runs only if the rows were read, so that the first failure is the one reported.
        if (r)
            r = lines.exec();
        while (r && lines.next())
            counts.insert(core::clipped(lines.value(0).toString()), lines.value(1).toInt());
        // The loop above ends both when the rows run out and when reading fails, so the statement
        // is asked which it was.
        if (r)
            r = lines.readResult();
    } else {
        // Central reads the sent table and Certified the certified one, both by the code on the
        // current order line.
        rows = flockSentRows(m_session, m_kind == ByCode::Central ? tables.sent : tables.certified, organisation, line.code, &r);
        // The key is the clipped owner's code, and the lookup below uses the row's owner. An owner
        // without an entry is printed with a count of 0.
        counts.insert(core::clipped(line.owner), line.animals);
    }
    if (!r) {
        tellFlockFailure(u"Grla izvoda sa kodom nisu pročitana, izvod nije odštampan. Pokušajte ponovo; ako se greška "
                         u"ponovi, javite je podršci."_s,
                         r, m_parent);
        return false;
    }
    // Lets shutdown write the identifier file. It is set even when no rows were found.
    m_read = true;
    QHash<QString, int> years;    // each owner's first row's
    // Keeps the first year met for each owner, so rows of 2022 and then 2023 all print 2022 and
    // the title does not depend on which row it is read from.
    for (const FlockExtractRow &l : rows)
        if (!years.contains(l.owner))
            years.insert(l.owner, l.year);
    for (const FlockExtractRow &l : rows) {
        // The running number and register text are those filed with the row, and the date is the
        // order's, not the working day.
        m_parts->rows.append(printedRow(l, l.serial, l.registerText, counts.value(l.owner), years.value(l.owner), order.date));
        // Kept in the order of the printed rows, because shutdown takes as many from the front as
        // the report has read.
        m_ids << l.id;
    }
    return true;
}

void FlockByCodePrint::shutdown()
{
    // A whole order covers several owners, while the file belongs to a single one, so none is
    // written for it. After a failed read there is nothing to write either.
    if (m_kind == ByCode::WholeOrder || !m_read)
        return;
    // The file is named after the line's owner.
    const FlockLineState line = m_profile.line(m_session);
    // The message at the end uses the owner's name even where the file itself is named by his
    // code.
    const QString owner = m_profile.ownerName(m_session, line.owner);
    const QString named = m_profile.texts.idFileByOwnerCode ? core::clipped(line.owner) : owner;
    const QString path = flockIdFileName(m_idFolder.isEmpty() ? flockIdFileFolder(m_profile) : m_idFolder, named, line.code,
                                         m_profile.texts.idFileSuffix);
    // Creates the missing parent folders too. If that does not succeed, the write below fails and
    // its message names the path.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The identifiers of the rows read; none when the output was not chosen.
    const QStringList ids = rowsRead() > 0 ? m_ids.mid(0, int(rowsRead())) : QStringList();
    // With five rows held and three read by the report, the first three identifiers are written.
    // With none read the writer is still called, with an empty list.
    if (const data::Result r = writeFlockIdFile(path, named, line.code, ids); !r) {
        tellFlockFailure(u"Datoteka sa ID brojevima grla nije upisana: "_s + path
                             + u". Proverite da li je folder dostupan i da li na disku ima mesta, pa ponovite ispis."_s,
                         r, m_parent);
        return;
    }
    // Set after the write has succeeded, so it never names a file that could not be written.
    m_idFile = path;
    ui::MessageBox::show(u"Kreirana je datoteka "_s + path + u" sa ID brojevima grla za "_s + owner + u"."_s, QString(),
                         ui::MessageIcon::Information, u"&OK"_s, 1, false, m_parent);
}

// The handlers keep a reference to the profile, so it must live as long as the registry can call
// them. Each handler builds its print on the stack and runs it to the end before returning.
void registerFlockExtractPrints(ui::ProcedureRegistry &registry, const FlockPrintProfile &profile)
{
    for (const bool supplement : {false, true})
        registry.add(supplement ? u"IspisDopunaNalog"_s : u"IspisIzvodaNalog"_s, ui::ProcedureKind::Report,
                     ui::SessionUse::CallersSession, [supplement, &profile](const ui::ProcedureCall &call) {
                         // The order and line are read through the caller's session, so without
                         // one there is nothing to print.
                         if (!call.session)
                             return ui::ResponseCode::Cancelled;
                         FlockExtractPrint print(*call.session, profile, supplement, call.caller);
                         report::ReportRequest request;
                         return reportui::runReport(print, request, call.caller);
                     });
    for (const bool supplement : {false, true})
        registry.add(supplement ? u"DopunaIzvodaO"_s : u"IzvodOvce"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                     [supplement, &profile](const ui::ProcedureCall &call) {
                         if (!call.session)
                             return ui::ResponseCode::Cancelled;
                         FlockInternalExtractPrint print(*call.session, profile, supplement, call.caller);
                         report::ReportRequest request;
                         return reportui::runReport(print, request, call.caller);
                     });
    // Pairs each procedure name with the rows it prints. The handlers copy the kind, since this
    // table is gone once the registration returns.
    const struct { const char16_t *name; ByCode kind; } byCode[] = {
        {u"IspisIzvodaPoKodu1", ByCode::Central}, {u"IspisKopijeIzvodaKod", ByCode::Certified},
        {u"IspisIzvodaPoKoduSvi", ByCode::WholeOrder}};
    for (const auto &b : byCode)
        registry.add(QString::fromUtf16(b.name), ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                     [kind = b.kind, &profile](const ui::ProcedureCall &call) {
                         if (!call.session)
                             return ui::ResponseCode::Cancelled;
                         bool byOwnerCode = false;
                         if (kind == ByCode::WholeOrder) {
                             // Asked for the whole order alone, as the other kinds hold a single
                             // owner. Closing the question cancels the print before the copies are
                             // asked for.
                             const std::optional<QString> order =
                                 reportui::chooseOrder({u"PO NAZIVU VLASNIKA"_s, u"PO SIFRI VLASNIKA"_s}, call.caller);
                             if (!order)
                                 return ui::ResponseCode::Cancelled;
                             // Anything but the choice by code means order by owner's name.
                             byOwnerCode = order->compare(u"PO SIFRI VLASNIKA"_s, Qt::CaseInsensitive) == 0;
                         }
                         const std::optional<int> asked = common::askCopies(call);
                         if (!asked)
                             return ui::ResponseCode::Cancelled;
                         FlockByCodePrint print(*call.session, profile, kind, call.caller);
                         // Must come before runReport, because startup passes this choice to the
                         // query for the order's rows.
                         print.setByOwnerCode(byOwnerCode);
                         report::ReportRequest request;
                         // An answer of 0 or less still prints one copy.
                         request.copies = qMax(1, *asked);
                         return reportui::runReport(print, request, call.caller);
                     });
}

} // namespace flock::extracts
