/*
 * Gathers tables, texts, query fields and day windows into one profile and passes it to the shared
 * cattle code, which builds the due and service-period prints and the due list's declaration.
 * reviews() is the meeting point: the two prints and the list declaration call it afresh, so a
 * change there reaches all three, and nothing is cached between calls.
 */
#include "breedingprints.h"

#include "families/cattle/breeding/breedingfills.h"
#include "krave_dict/dictionary.h"

namespace krave::breeding {

namespace br = common::breeding;

// The cattle layout's due tables with Krave's last closed lactation.
cattle::breeding::DueTables dueTables()
{
    cattle::breeding::DueTables t = cattle::dueTables();
    t.animals.lastClosedLactation = QStringLiteral("ZADNJALAKT");
    return t;
}

cattle::breeding::ServicePeriodTables servicePeriodTables()
{
    return cattle::servicePeriodTables();
}

cattle::breeding::BreedingReviews reviews()
{
    cattle::breeding::BreedingReviews p;
    p.due = dueTables();
    p.servicePeriods = servicePeriodTables();
    p.texts = cattle::breedingTexts();
    // Built from p.texts.identifier, so the texts must be assigned first; otherwise the fields
    // would be made with an empty identifier.
    p.openQuery = cattle::breeding::servicePeriodQueryFields(p.texts.identifier);
    p.windows = dueWindows();
    p.pregnantServedHeading = QStringLiteral("Osemen.\npo\nredu");
    p.pregnantQuery = {QStringLiteral("DANA SP"), QStringLiteral("DATUM T"), QStringLiteral("DATUM O"),
                       QStringLiteral("DATUM"), QStringLiteral("IDG"), QStringLiteral("IDM"),
                       QStringLiteral("HB OTAC"), QStringLiteral("SH VLASNIKA"), QStringLiteral("SH MESTA"),
                       QStringLiteral("RASA"), QStringLiteral("SH SLUZBE"), QStringLiteral("SIFRA ASISTENTA")};
    return p;
}

cattle::breeding::DueWindows dueWindows()
{
    // Days, with both ends of a range included: an insemination 255 or 330 days old is due to
    // calve, one of 254 or 331 is not. A calving exactly 100 days ago still keeps the cow off the
    // list; 101 days lets her on.
    return {.gestation = 280, .calvingFrom = 255, .calvingTo = 330, .dryFrom = 200, .dryTo = 240, .sinceCalving = 100,
            .lactationTest = true};
}

QStringList dueOrders()
{
    return cattle::breeding::dueOrders();
}

std::unique_ptr<report::ViewReport> duePrint(data::Session &s, cattle::breeding::DueRule rule, const QString &order)
{
    return cattle::breeding::duePrint(s, reviews(), rule, order);
}

ui::ListDeclaration dueListDeclaration(bool calving, const std::function<int()> &order)
{
    return cattle::breeding::dueListDeclaration(krave::dictionary(), reviews(), calving, order);
}

std::unique_ptr<report::ViewReport> servicePeriodPrint(data::Session &s, cattle::breeding::Pregnancy which)
{
    return cattle::breeding::servicePeriodPrint(s, reviews(), which);
}

} // namespace krave::breeding
