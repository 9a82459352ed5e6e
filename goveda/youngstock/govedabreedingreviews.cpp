#include "govedabreedingreviews.h"

#include "duecalving.h"
#include "serviceperiods.h"

#include "families/cattle/breeding/breedingfills.h"
#include "goveda_dict/dictionary.h"

namespace goveda {

namespace bre = common::breeding;

cattle::breeding::BreedingReviews breedingReviews()
{
    cattle::breeding::BreedingReviews p;
    p.due = cattle::dueTables();
    p.servicePeriods = cattle::servicePeriodTables();
    p.texts = cattle::breedingTexts();
    p.windows = dueWindows();
    p.dryOff = false;
    p.bullWidth = 20;
    p.guardDays = 1500;
    p.openFromFirstService = true;
    p.idPicture = QStringLiteral("@s14");
    p.dueIdPicture = QStringLiteral("@s14");
    // The identifiers whole on the open cows' list and in both lists' queries.
    p.openDamPicture = QStringLiteral("@s14");
    p.queryIdPicture = QStringLiteral("@s14");
    p.pregnantServedHeading = QStringLiteral("Osemen.\npo\nredu");
    // The open cows' query in the family's order; the pregnant cows' asks the
    // days first and names neither the owner nor the place. Goveda keeps no assistant here.
    QStringList query = cattle::breeding::servicePeriodQueryFields(p.texts.identifier);
    query.removeAll(QStringLiteral("SIFRA ASISTENTA"));
    p.openQuery = query;
    p.pregnantQuery = {QStringLiteral("DANA SP"), QStringLiteral("DATUM T"), QStringLiteral("DATUM O"),
                       QStringLiteral("DATUM"),   p.texts.identifier,         QStringLiteral("IDM"),
                       QStringLiteral("HB OTAC"), QStringLiteral("SH VLASNIKA"), QStringLiteral("SH MESTA"),
                       QStringLiteral("RASA"),    QStringLiteral("SH SLUZBE")};
    return p;
}

void registerBreedingReviews(ui::ProcedureRegistry &registry)
{
    cattle::breeding::registerBreedingReviews(registry, breedingReviews());
}

cattle::breeding::DueWindows dueWindows()
{
    cattle::breeding::DueWindows w;
    w.gestation = 280;
    // The print names the calving ten days sooner than the list.
    w.printedGestation = 270;
    w.calvingFrom = 255;
    w.calvingTo = 330;
    w.sinceCalving = 100;
    w.lactationTest = false;
    return w;
}

QStringList dueOrders()
{
    return cattle::breeding::dueOrders();
}

std::unique_ptr<report::ViewReport> dueCalvingPrint(data::Session &s, const QString &order)
{
    return cattle::breeding::duePrint(s, breedingReviews(), cattle::breeding::DueRule::CalvingInPeriod, order);
}

ui::ListDeclaration dueCalvingList(const std::function<int()> &order)
{
    return cattle::breeding::dueListDeclaration(goveda::dictionary(), breedingReviews(), true, order);
}

bre::StatementsOutcome fillServicePeriods(data::Session &s, cattle::breeding::Pregnancy which, qint32 from, qint32 to)
{
    return cattle::breeding::fillServicePeriods(s, breedingReviews(), which, from, to);
}

std::unique_ptr<report::ViewReport> servicePeriodPrint(data::Session &s, cattle::breeding::Pregnancy which)
{
    return cattle::breeding::servicePeriodPrint(s, breedingReviews(), which);
}

} // namespace goveda
