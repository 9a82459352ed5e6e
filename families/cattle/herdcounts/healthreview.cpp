/*
 * Selects the treatments of a period for one breed and office and prints them as a landscape form.
 * prepareHealthView joins the four tables and builds the filter; for the print, the view then gets
 * its order and feeds a row source, a Processor that counts and numbers, and a controller that
 * draws the bands of healthPrintDefinition. Processor and definition meet only through value names
 * such as UKINTER and REDBR. missingHealthRole has to return an empty string first, since the
 * other functions look up the names without checking them again.
 */
#include "healthreview.h"

#include "printsupport.h"

#include "common/roles/rolemap.h"
#include "platform/data/condition.h"
#include "platform/data/exec.h"
#include "platform/data/tabledef.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/report/item.h"
#include "platform/report/recordprocessor.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewrowsource.h"

namespace cattle::herdcounts {
using namespace ::common;

using namespace report;

using Internal::fieldOf;
using Internal::keyOf;
using Internal::tableOf;

namespace {

// Takes the dictionary label where Internal::rowName takes the table definition, so the label must
// already be known to exist.
QString rowName(const data::Dictionary &dictionary, const QString &label, const QString &column)
{
    return Internal::rowName(tableOf(dictionary, label), column);
}

} // namespace

// Empty roles are reported all together, an unknown table only one at a time. Columns and keys are
// tested for being empty, while table labels are also looked up in the dictionary.
QString missingHealthRole(const HealthTables &t, const data::Dictionary &dictionary)
{
    RoleCheck check;
#define HB_ROLE(member) HERDBOOK_ROLE(t, member)
    // parity and lastBirth are left out on purpose, because healthPrintDefinition tests them
    // before use. The offices are required although the view never joins them: the window reads
    // the office's name from that table for the print.
    check.need({HB_ROLE(treatments.table), HB_ROLE(treatments.animal), HB_ROLE(treatments.number),
                HB_ROLE(treatments.day), HB_ROLE(treatments.finding), HB_ROLE(treatments.treatment),
                HB_ROLE(treatments.byAnimal), HB_ROLE(treatments.byDay), HB_ROLE(animals.table),
                HB_ROLE(animals.identifier), HB_ROLE(animals.breed), HB_ROLE(animals.owner), HB_ROLE(animals.herdBook),
                HB_ROLE(animals.birthDay), HB_ROLE(owners.table), HB_ROLE(owners.code), HB_ROLE(owners.name),
                HB_ROLE(owners.place), HB_ROLE(places.table), HB_ROLE(places.code), HB_ROLE(places.name),
                HB_ROLE(places.office), HB_ROLE(offices.table), HB_ROLE(offices.code), HB_ROLE(offices.name)});
#undef HB_ROLE
    if (!check.missing.isEmpty())
        return check.missing.join(u", ");
    for (const QString *label :
         {&t.treatments.table, &t.animals.table, &t.owners.table, &t.places.table, &t.offices.table})
        if (!dictionary.table(label->toLatin1().constData()))
            return *label;
    return QString();
}

// The joins give the tables the numbers 0 to 3 in the order they are made. viewTables and
// conditions passed to HealthPrint::setQuery count on that order, so a new join belongs at the
// end.
data::Condition prepareHealthView(data::View &view, const data::Dictionary &dictionary, const HealthTables &t,
                                  const HealthQuery &query)
{
    const data::TableDef &treatments = tableOf(dictionary, t.treatments.table);
    const data::TableDef &animals = tableOf(dictionary, t.animals.table);
    const data::TableDef &owners = tableOf(dictionary, t.owners.table);
    const data::TableDef &places = tableOf(dictionary, t.places.table);
    const int treatedAnimal = fieldOf(treatments, t.treatments.animal);
    // The last argument is the number of the table the join hangs on, here 0 for the treatments.
    // The returned number is the parent of the next join, which makes a chain from treatment to
    // animal, owner and place.
    const int animal =
        view.join(animals, data::View::Join::Inner, {{treatedAnimal, fieldOf(animals, t.animals.identifier)}}, 0);
    const int owner = view.join(owners, data::View::Join::Inner,
                                {{fieldOf(animals, t.animals.owner), fieldOf(owners, t.owners.code)}}, animal);
    // The office is stored with the place, so this chain is the only way to it. As the joins are
    // inner, a treatment drops out when its animal, the owner or the owner's place is not found.
    const int place = view.join(places, data::View::Join::Inner,
                                {{fieldOf(owners, t.owners.place), fieldOf(places, t.places.code)}}, owner);
    const data::Condition filter =
        data::Condition::between(0, fieldOf(treatments, t.treatments.day), query.from, query.to)
        && data::Condition::compare(animal, fieldOf(animals, t.animals.breed), data::Condition::Op::Equal,
                                    query.breed.trimmed())
        && data::Condition::compare(place, fieldOf(places, t.places.office), data::Condition::Op::Equal, query.office);
    view.setFilter(filter);
    return filter;
}

namespace {

// Adds two figures to each row: the line number and the animal's number of treatments in the
// period. The count is read once for each run of rows with the same animal, so the rows must
// arrive grouped by animal, which the byAnimal key provides.
class Processor : public RecordProcessor
{
public:
    // Table and column names are put into the SQL text once, while animal and dates are bound at
    // each read. The day column fills both places marked %3, and both ends of the period count.
    Processor(RowSource &source, data::Session &session, const HealthTables &tables, const HealthQuery &query)
        : RecordProcessor(source), m_session(session), m_query(query),
          m_animal(rowName(session.dictionary(), tables.treatments.table, tables.treatments.animal)),
          m_countSql(QStringLiteral("SELECT COUNT(*) FROM {%1} WHERE %2 = :id AND %3 >= :a AND %3 <= :b")
                         .arg(tables.treatments.table, tables.treatments.animal, tables.treatments.day))
    {
    }
    Action onRecord(ReportEngine *engine, const Row &row) override
    {
        const QString id = row.value(m_animal).toString();
        // For rows of animals A, A, B the count is read twice, at the first A and at B. The second
        // A reuses m_count.
        if (id != m_current) {
            // A count that could not be read is no count of 0: the print ends
            // there as failed, with the read's failure told.
            data::Result read;
            // Reads the treatments table alone, by animal and period. If an animal has three
            // treatments and the list's query hides one, its two printed rows still show a total
            // of 3.
            m_count = data::scalar(m_session, m_countSql,
                                   {{QStringLiteral("id"), id}, {QStringLiteral("a"), m_query.from},
                                    {QStringLiteral("b"), m_query.to}},
                                   &read)
                          .toInt();
            if (!read)
                return fail(read.error().engineWords(), read.error().hasMessage());
            // Set only after a good read, so a failed one never leaves m_count marked as belonging
            // to this animal.
            m_current = id;
        }
        // Both values are set before the record goes to the base class, so whatever is done with
        // it there finds this row's figures and not those of the row before.
        engine->setValue(QStringLiteral("UKINTER"), m_count);
        engine->setValue(QStringLiteral("REDBR"), engine->value(QStringLiteral("REDBR")).toInt() + 1);
        return RecordProcessor::onRecord(engine, row);
    }

private:
    // A reference, so the session must outlive the processor. The query beside it is a copy, and
    // the caller's may go.
    data::Session &m_session;
    HealthQuery m_query;
    QString m_animal;     // the treatment's animal as the rows name it
    QString m_countSql;   // the animal's treatments of the period
    // The animal m_count belongs to; empty until the first count has been read.
    QString m_current;
    int m_count = 0;
};

// What the page header prints, set when the report starts (the line number from 0).
Internal::StartValues startValues(const HealthPrintValues &v)
{
    return {{QStringLiteral("REDBR"), 0},
            {QStringLiteral("NAZIVFIRME"), v.organisationName},
            {QStringLiteral("MESTOFIRME"), v.organisationPlace},
            {QStringLiteral("NAZIVSLUZBE"), v.officeName},
            {QStringLiteral("IZABRANARASA"), v.query.breed},
            {QStringLiteral("ODDATUMA"), v.query.from},
            {QStringLiteral("DODATUMA"), v.query.to}};
}

// Joins, filters and orders the view in one expression, so that it can stand in a constructor's
// initialiser list. It hands back the same view and writes the filter through the pointer, which
// must point to a condition already constructed.
data::View &prepared(data::View &view, const data::Dictionary &dictionary, const HealthTables &tables,
                     const HealthQuery &query, data::Condition *filter)
{
    *filter = prepareHealthView(view, dictionary, tables, query);
    // Keeps an animal's treatments next to each other, as the Processor's count needs.
    view.orderByKey(keyOf(tableOf(dictionary, tables.treatments.table), tables.treatments.byAnimal));
    return view;
}

// Listed in the order of the table numbers prepareHealthView gives out: treatments 0, animals 1,
// owners 2, places 3.
QList<const data::TableDef *> viewTables(const data::Dictionary &dictionary, const HealthTables &t)
{
    return {&tableOf(dictionary, t.treatments.table), &tableOf(dictionary, t.animals.table),
            &tableOf(dictionary, t.owners.table), &tableOf(dictionary, t.places.table)};
}

} // namespace

ReportDefinition healthPrintDefinition(const data::Dictionary &dictionary, const HealthTables &t)
{
    const auto treated = [&](const QString &column) { return rowName(dictionary, t.treatments.table, column); };
    const auto animal = [&](const QString &column) { return rowName(dictionary, t.animals.table, column); };
    ReportDefinition r(QStringLiteral("IspisZdrStanja"));
    r.page.orientation = QPageLayout::Landscape;
    r.page.margins = QMarginsF(6, 6, 6, 6);
    Band &header = r.addBand(Band::pageHeader(40));
    header.add(Item::field(0, 0, QStringLiteral("NAZIVFIRME"), QStringLiteral("@s50")).bold());
    header.add(Item::field(0, 5, QStringLiteral("NAZIVSLUZBE"), QStringLiteral("@s30")));
    header.add(Item::field(0, 10, QStringLiteral("MESTOFIRME"), QStringLiteral("@s50")));
    header.add(Item::field(200, 0, QStringLiteral("IZABRANARASA"), QStringLiteral("@s25")).bold());
    header.add(Item::text(60, 16, QStringLiteral("PREGLED ZDRAVSTVENOG STANJA GOVEDA U KONTROLISANIM ZAPATIMA")).points(12).bold());
    header.add(Item::text(90, 22, QStringLiteral("ZA PERIOD OD")));
    header.add(Item::field(112, 22, QStringLiteral("ODDATUMA"), QStringLiteral("@d6.")));
    header.add(Item::text(132, 22, QStringLiteral("DO")));
    header.add(Item::field(138, 22, QStringLiteral("DODATUMA"), QStringLiteral("@d6.")));
    const bool stacked = t.herdBookUnderIdentifier;
    // Each entry is a column title of up to two lines. When the herd-book number is stacked, its
    // title moves under the identifier at 12 and the entry at 36 has two empty lines, which the
    // loop skips.
    const struct { double x; const char *top; const char *bottom; } titles[] = {
        {0, "Red.br", ""}, {12, "ID broj grla", stacked ? "HB broj grla" : ""}, {36, stacked ? "" : "HB broj grla", ""},
        {56, "Datum", "rođenja"},
        {72, "Red.br.", "telenja"}, {86, "Datum", "posl. telenja"}, {106, "Datum", "intervencije"},
        {124, "Red. br./", "uk. broj interv."}, {150, "Dijagnoza", ""}, {230, "Prezime i ime,", "mesto vlasnika"}};
    // Inside this loop t is a title and hides the tables of the same name.
    for (const auto &t : titles) {
        if (*t.top)
            header.add(Item::text(t.x, 30, QString::fromUtf8(t.top)).points(7));
        if (*t.bottom)
            header.add(Item::text(t.x, 34, QString::fromUtf8(t.bottom)).points(7));
    }
    header.add(Item::line(0, 39, 285, 39, 0.2));

    Band &detail = r.addBand(Band::detail(9));
    detail.add(Item::field(0, 1, QStringLiteral("REDBR"), QStringLiteral("@n5")).width(9).align(Align::Right));
    detail.add(Item::field(12, 1, treated(t.treatments.animal), t.identifierPicture));
    // Stacked, the herd-book number takes the second line of the identifier's column; otherwise it
    // stands on the first line in its own column at 36. The choice has to agree with the titles
    // above.
    detail.add(stacked ? Item::field(12, 5, animal(t.animals.herdBook), QStringLiteral("@s10"))
                       : Item::field(36, 1, animal(t.animals.herdBook), QStringLiteral("@s10")));
    detail.add(Item::field(56, 1, animal(t.animals.birthDay), QStringLiteral("@d5")));
    // Without a parity column only the cell is left out; its title still prints, so the form keeps
    // its shape. The same goes for the last birth below.
    if (!t.animals.parity.isEmpty())
        detail.add(Item::field(72, 1, animal(t.animals.parity), QStringLiteral("@n2b")).width(8).align(Align::Right));
    if (!t.animals.lastBirth.isEmpty())
        detail.add(Item::field(86, 1, animal(t.animals.lastBirth), QStringLiteral("@d5b")));
    detail.add(Item::field(106, 1, treated(t.treatments.day), QStringLiteral("@d5")));
    // Number, slash and total are three items side by side: the second of five treatments reads 2
    // / 5.
    detail.add(Item::field(124, 1, treated(t.treatments.number), QStringLiteral("@n_4")));
    detail.add(Item::text(133, 1, QStringLiteral("/")));
    detail.add(Item::field(136, 1, QStringLiteral("UKINTER"), QStringLiteral("@n4")));
    // 150 plus 78 ends at 228, just short of the owner's column at 230. A wider finding would run
    // into it.
    detail.add(Item::field(150, 1, treated(t.treatments.finding), QStringLiteral("@s50")).width(78));
    detail.add(Item::field(150, 5, treated(t.treatments.treatment), QStringLiteral("@s50")).width(78));
    detail.add(Item::field(230, 1, rowName(dictionary, t.owners.table, t.owners.name), QStringLiteral("@s25")));
    detail.add(Item::field(230, 5, rowName(dictionary, t.places.table, t.places.name), QStringLiteral("@s25")));

    Internal::addPageNumberFooter(r);

    Band &closing = r.addBand(Band::reportFooter(30));
    closing.add(Item::text(10, 6, QStringLiteral("Osnovna odgajivačka organizacija")));
    closing.add(Item::text(120, 12, QStringLiteral("M.P.")));
    closing.add(Item::field(180, 22, QStringLiteral("NAZIVFIRME"), QStringLiteral("@s50")));
    return r;
}

struct HealthPrint::Private
{
    // Members are built in the order they are declared, not as listed here. prepared() fills
    // filter while source is being initialised, so filter must exist by then, and processor and
    // controller each need the members before them.
    Private(data::Session &s, const HealthTables &t, const HealthPrintValues &v)
        : definition(healthPrintDefinition(s.dictionary(), t)), view(s, tableOf(s.dictionary(), t.treatments.table)),
          source(prepared(view, s.dictionary(), t, v.query, &filter), viewTables(s.dictionary(), t)),
          processor(source, s, t, v.query),
          controller(Internal::valuesController(definition, processor, QStringLiteral("Report SPERIOD"), startValues(v)))
    {
        source.setBaseFilter(filter);
    }
    ReportDefinition definition;
    data::View view;
    data::Condition filter;   // before the source, which is made with it
    ViewRowSource source;
    Processor processor;
    // Declared last and so destroyed first, while the definition and processor it was made with
    // still exist.
    std::unique_ptr<ReportController> controller;
};

HealthPrint::HealthPrint(data::Session &session, const HealthTables &tables, const HealthPrintValues &values)
    : d(std::make_unique<Private>(session, tables, values))
{
}

HealthPrint::~HealthPrint() = default;

ReportController &HealthPrint::controller()
{
    return *d->controller;
}

// Starts from the stored filter each time, so a second call replaces the first query and does not
// add to it. An empty query brings back the plain period, breed and office filter.
void HealthPrint::setQuery(const data::Condition &query)
{
    d->source.setBaseFilter(query.isEmpty() ? d->filter : (d->filter && query));
}

ReportOutcome HealthPrint::runTo(PageSink &output, ReportRequest &request)
{
    return Internal::runToOutput(*d->controller, output, request);
}

} // namespace cattle::herdcounts
