#pragma once
// The health review: the treatments of a period for the animals of one breed
// in one regional organisation (breed RHF is not merged into HF here), as a
// list and as the printed form signed by the organisation.

#include <QtCore/QString>

#include <memory>

namespace data {
class Condition;
struct Dictionary;
class Session;
class View;
}
namespace report {
class PageSink;
class ReportController;
class ReportDefinition;
struct ReportRequest;
enum class ReportOutcome;
}

namespace cattle::herdcounts {

// The tables and columns the health review reads, by dictionary label and
// field name: the treatments, the animal treated, its owner, the owner's place
// and the place's regional organisation. Nothing is filled by default: the
// review refuses tables that leave a role it needs empty
// (missingHealthRole); `parity` and `lastBirth` may stay empty, and the print
// leaves their columns blank.
struct HealthTables
{
    struct Treatments
    {
        QString table, animal, number, day, finding, treatment;
        QString byAnimal;   // the key in the order of animal and treatment number (the print)
        QString byDay;      // the key in the order of the day (the list)
    } treatments;
    struct Animals
    {
        QString table, identifier, breed, owner, herdBook, birthDay;
        QString parity = QString();      // the number of the last birth
        QString lastBirth = QString();   // the day of the last birth
    } animals;
    struct Owners
    {
        QString table, code, name, place;
    } owners;
    struct Places
    {
        QString table, code, name, office;
    } places;
    struct Offices
    {
        QString table, code, name;
    } offices;
    // The print shows the herd-book number under the identifier (else in a
    // column of its own).
    bool herdBookUnderIdentifier = false;
    // The animal's identifier on the list and the print.
    QString identifierPicture = QStringLiteral("@s13");
};

// The roles `tables` needs and leaves empty ("treatments.animal", joined by
// commas), or the first table the dictionary does not hold; empty when the
// review can run.
QString missingHealthRole(const HealthTables &tables, const data::Dictionary &dictionary);

struct HealthQuery
{
    qint32 from = 0;
    qint32 to = 0;
    QString breed;
    int office = 0;
};

// The view's tables (the dictionary's): the treatments (0), the animals (1),
// the owners (2), the places (3). Joins them and sets the query's filter (also
// returned, for a report's row source, which keeps the view's filter as its
// own); the caller chooses the order.
data::Condition prepareHealthView(data::View &view, const data::Dictionary &dictionary, const HealthTables &tables,
                                  const HealthQuery &query);

struct HealthPrintValues
{
    QString organisationName;  // NAZIVFIRME
    QString organisationPlace; // the organisation's place
    QString officeName;        // the regional organisation's name
    HealthQuery query;
};

// The printed form over the tables' columns as the dictionary's view names them.
report::ReportDefinition healthPrintDefinition(const data::Dictionary &dictionary, const HealthTables &tables);

// The print: rows in the order of animal and treatment number, each with
// "RB/total" where the total counts the animal's treatments of the period
// (whatever the list's query left out). Lines are numbered through the
// whole report.
class HealthPrint
{
public:
    // The tables must leave no role empty (missingHealthRole).
    HealthPrint(data::Session &session, const HealthTables &tables, const HealthPrintValues &values);
    ~HealthPrint();
    report::ReportController &controller();
    // Narrows the rows further to the list's query (same tables as the list).
    void setQuery(const data::Condition &query);
    report::ReportOutcome runTo(report::PageSink &output, report::ReportRequest &request);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace cattle::herdcounts
