/*
 * Prints the treatments of a period for the animals of one breed and one regional office.
 * prepareHealthView() joins and filters the tables, Processor adds the running number and each
 * animal's count of treatments, and HealthPrint ties both to the page layout. Building a
 * HealthPrint prepares all of this; setQuery() can then narrow the rows before the controller or
 * runTo() prints them.
 */
#include "healthreview.h"

#include "printsupport.h"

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

namespace common::herdcounts {

using namespace report;

// Expects `view` to be made over LECENJE, which is table 0 in the joins and the filter. The filter
// is both set on the view and returned, so that a caller can combine it with further conditions.
data::Condition prepareHealthView(data::View &view, const data::Dictionary &dictionary, const HealthQuery &query)
{
    const data::TableDef &treatments = *dictionary.table("LECENJE");
    const data::TableDef &animals = *dictionary.table("GRLA");
    const data::TableDef &owners = *dictionary.table("VLASNICI");
    const data::TableDef &places = *dictionary.table("MESTA");
    // The joins form a chain: treatment to animal, animal to owner, owner to place. Each returned
    // number names the parent of the next join, so their order is fixed. Since all are inner
    // joins, a treatment without its animal, owner or place is left out.
    const int grla = view.join(animals, data::View::Join::Inner, {{treatments.fieldIndex("IDG"), animals.fieldIndex("IDG")}}, 0);
    const int owner = view.join(owners, data::View::Join::Inner,
                                {{animals.fieldIndex("SH_VLASNIKA"), owners.fieldIndex("SH_VLASNIKA")}}, grla);
    const int place = view.join(places, data::View::Join::Inner,
                                {{owners.fieldIndex("SH_MESTA"), places.fieldIndex("SH_MESTA")}}, owner);
    const data::Condition filter =
        data::Condition::between(0, treatments.fieldIndex("DATUM"), query.from, query.to)
        && data::Condition::compare(grla, animals.fieldIndex("RASA"), data::Condition::Op::Equal, query.breed.trimmed())
        && data::Condition::compare(place, places.fieldIndex("SH_SLUZBE"), data::Condition::Op::Equal, query.office);
    view.setFilter(filter);
    return filter;
}

namespace {

class Processor : public RecordProcessor
{
public:
    Processor(RowSource &source, data::Session &session, const HealthQuery &query)
        : RecordProcessor(source), m_session(session), m_query(query)
    {
    }
    Action onRecord(ReportEngine *engine, const Row &row) override
    {
        const QString id = row.value(QStringLiteral("IDG")).toString();
        // The count is asked for only when the animal changes. Rows in the order of PO_IDG keep
        // this to few queries; another order would still give right counts, at the price of more
        // of them.
        if (id != m_animal) {
            m_animal = id;
            // Both end days are included. The count looks at LECENJE alone, so a query set with
            // setQuery() lessens the printed rows but not this total: an animal with 5 treatments
            // of which 2 are listed still shows 5.
            m_count = data::scalar(m_session, QStringLiteral("SELECT COUNT(*) FROM {LECENJE} WHERE IDG = :id"
                                                                 " AND DATUM >= :a AND DATUM <= :b"),
                                       {{QStringLiteral("id"), id}, {QStringLiteral("a"), m_query.from},
                                        {QStringLiteral("b"), m_query.to}})
                          .toInt();
        }
        engine->setValue(QStringLiteral("UKINTER"), m_count);
        // Raised from the start value 0, so the first row prints 1. Both values are set before the
        // base class gets the row, so that they already belong to it.
        engine->setValue(QStringLiteral("REDBR"), engine->value(QStringLiteral("REDBR")).toInt() + 1);
        return RecordProcessor::onRecord(engine, row);
    }

private:
    data::Session &m_session;
    HealthQuery m_query;
    QString m_animal;
    int m_count = 0;
};

// What the page header prints, set when the report starts (the line number from 0).
Internal::StartValues startValues(const HealthPrintValues &v)
{
    return {{QStringLiteral("REDBR"), 0},
            {QStringLiteral("NAZIVFIRME"), v.organisationName},
            {QStringLiteral("MESTOFIRME"), v.organisationPlace},
            {QStringLiteral("SLU:NAZIV1"), v.officeName},
            {QStringLiteral("IZABRANARASA"), v.query.breed},
            {QStringLiteral("ODDATUMA"), v.query.from},
            {QStringLiteral("DODATUMA"), v.query.to}};
}

// Returns the view it was given so that the joins, filter and order can all be done inside the
// initialiser of the row source. The filter is handed out through the pointer because
// HealthPrint::setQuery() needs it again later.
data::View &prepared(data::View &view, const data::Dictionary &dictionary, const HealthQuery &query,
                     data::Condition *filter)
{
    *filter = prepareHealthView(view, dictionary, query);
    view.orderByKey(dictionary.table("LECENJE")->keyIndex("PO_IDG"));
    return view;
}

// Keeps the order in which prepareHealthView() brings the tables into the view, LECENJE first; a
// join added there has to be matched here.
QList<const data::TableDef *> healthTables(const data::Dictionary &dictionary)
{
    return {dictionary.table("LECENJE"), dictionary.table("GRLA"), dictionary.table("VLASNICI"), dictionary.table("MESTA")};
}

} // namespace

ReportDefinition healthPrintDefinition()
{
    ReportDefinition r(QStringLiteral("IspisZdrStanja"));
    r.page.orientation = QPageLayout::Landscape;
    r.page.margins = QMarginsF(6, 6, 6, 6);
    Band &header = r.addBand(Band::pageHeader(40));
    header.add(Item::field(0, 0, QStringLiteral("NAZIVFIRME"), QStringLiteral("@s50")).bold());
    header.add(Item::field(0, 5, QStringLiteral("SLU:NAZIV1"), QStringLiteral("@s30")));
    header.add(Item::field(0, 10, QStringLiteral("MESTOFIRME"), QStringLiteral("@s50")));
    header.add(Item::field(200, 0, QStringLiteral("IZABRANARASA"), QStringLiteral("@s25")).bold());
    header.add(Item::text(60, 16, QStringLiteral("PREGLED ZDRAVSTVENOG STANJA GOVEDA U KONTROLISANIM ZAPATIMA")).points(12).bold());
    header.add(Item::text(90, 22, QStringLiteral("ZA PERIOD OD")));
    header.add(Item::field(112, 22, QStringLiteral("ODDATUMA"), QStringLiteral("@d6.")));
    header.add(Item::text(132, 22, QStringLiteral("DO")));
    header.add(Item::field(138, 22, QStringLiteral("DODATUMA"), QStringLiteral("@d6.")));
    // Each x is also where the detail fields of that column start, so the two have to be moved
    // together. A title without a second line needs an empty string, not null, because its first
    // character is read below.
    const struct { double x; const char *top; const char *bottom; } titles[] = {
        {0, "Red.br", ""}, {12, "ID broj grla", ""}, {36, "HB broj grla", ""}, {56, "Datum", "rođenja"},
        {72, "Red.br.", "telenja"}, {86, "Datum", "posl. telenja"}, {106, "Datum", "intervencije"},
        {124, "Red. br./", "uk. broj interv."}, {150, "Dijagnoza", ""}, {230, "Prezime i ime,", "mesto vlasnika"}};
    for (const auto &t : titles) {
        header.add(Item::text(t.x, 30, QString::fromUtf8(t.top)).points(7));
        if (*t.bottom)
            header.add(Item::text(t.x, 34, QString::fromUtf8(t.bottom)).points(7));
    }
    header.add(Item::line(0, 39, 285, 39, 0.2));

    Band &detail = r.addBand(Band::detail(9));
    detail.add(Item::field(0, 1, QStringLiteral("REDBR"), QStringLiteral("@n5")).width(9).align(Align::Right));
    detail.add(Item::field(12, 1, QStringLiteral("IDG"), QStringLiteral("@s13")));
    detail.add(Item::field(36, 1, QStringLiteral("GRL:HB"), QStringLiteral("@s10")));
    detail.add(Item::field(56, 1, QStringLiteral("GRL:DATUM"), QStringLiteral("@d5")));
    detail.add(Item::field(72, 1, QStringLiteral("GRL:RBR"), QStringLiteral("@n2b")).width(8).align(Align::Right));
    detail.add(Item::field(86, 1, QStringLiteral("GRL:DATUM_T"), QStringLiteral("@d5b")));
    detail.add(Item::field(106, 1, QStringLiteral("LEC:DATUM"), QStringLiteral("@d5")));
    // Three items make up one column: RB, a slash and the animal's total from Processor.
    detail.add(Item::field(124, 1, QStringLiteral("RB"), QStringLiteral("@n_4")));
    detail.add(Item::text(133, 1, QStringLiteral("/")));
    detail.add(Item::field(136, 1, QStringLiteral("UKINTER"), QStringLiteral("@n4")));
    // Finding and treatment stand one under the other in the column from 150; the width of 78 ends
    // them at 228, before the owner's column at 230.
    detail.add(Item::field(150, 1, QStringLiteral("NALAZ"), QStringLiteral("@s50")).width(78));
    detail.add(Item::field(150, 5, QStringLiteral("LECENJE"), QStringLiteral("@s50")).width(78));
    detail.add(Item::field(230, 1, QStringLiteral("VLA:IME"), QStringLiteral("@s25")));
    detail.add(Item::field(230, 5, QStringLiteral("MES:NAZIV"), QStringLiteral("@s25")));

    Internal::addPageNumberFooter(r);

    Band &closing = r.addBand(Band::reportFooter(30));
    closing.add(Item::text(10, 6, QStringLiteral("Osnovna odgajivačka organizacija")));
    closing.add(Item::text(120, 12, QStringLiteral("M.P.")));
    closing.add(Item::field(180, 22, QStringLiteral("NAZIVFIRME"), QStringLiteral("@s50")));
    return r;
}

struct HealthPrint::Private
{
    // Members are initialised in the order of their declaration, and each step uses earlier ones:
    // the source takes the prepared view, the processor the source, the controller the definition
    // and the processor. They are destroyed in reverse, so none outlives what it refers to.
    Private(data::Session &s, const HealthPrintValues &v)
        : definition(healthPrintDefinition()), view(s, *s.dictionary().table("LECENJE")),
          source(prepared(view, s.dictionary(), v.query, &filter), healthTables(s.dictionary())),
          processor(source, s, v.query),
          controller(Internal::valuesController(definition, processor, QStringLiteral("Report SPERIOD"), startValues(v)))
    {
        // Gives the source the same base filter that setQuery() later extends, so a print without
        // a query is still held to its period, breed and office.
        source.setBaseFilter(filter);
    }
    ReportDefinition definition;
    data::View view;
    data::Condition filter;   // before the source, which is made with it
    ViewRowSource source;
    Processor processor;
    std::unique_ptr<ReportController> controller;
};

HealthPrint::HealthPrint(data::Session &session, const HealthPrintValues &values)
    : d(std::make_unique<Private>(session, values))
{
}

// Private is complete at this point, as std::unique_ptr requires for deleting it.
HealthPrint::~HealthPrint() = default;

ReportController &HealthPrint::controller()
{
    return *d->controller;
}

void HealthPrint::setQuery(const data::Condition &query)
{
    // The query is always added to the print's own filter and never takes its place. It is
    // combined with the stored filter, not with the previous query, so a second call replaces the
    // first and an empty query brings back the full list.
    d->source.setBaseFilter(query.isEmpty() ? d->filter : (d->filter && query));
}

ReportOutcome HealthPrint::runTo(PageSink &output, ReportRequest &request)
{
    return Internal::runToOutput(*d->controller, output, request);
}

} // namespace common::herdcounts
