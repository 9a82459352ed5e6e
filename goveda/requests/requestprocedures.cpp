#include "requestprocedures.h"

#include "govedarequestprints.h"
#include "govedarequestprofile.h"

#include "families/cattle/requests/requestfills.h"
#include "goveda_dict/tables/HBBROJ.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Rase.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "goveda_dict/tables/ZAHTEVHB.h"
#include "goveda_dict/tables/ZAHTEVHBS.h"
#include "goveda_dict/tables/ZAHTEVHBV.h"

namespace goveda {

namespace {

// Goveda's tables and hooks for the request windows of common/requests.
struct GovedaRequestTables
    : cattle::RequestRecords<ZAHTEVHB, ZAHTEVHBV, ZAHTEVHBS, HBBROJ, VLASNICI, MESTA, Rase, Sluzbe>
{
    static common::requests::RequestProfile profile(const data::Dialect &dialect)
    {
        return govedaRequestProfile(dialect);
    }
    static common::requests::RequestWindowFields windowFields()
    {
        common::requests::RequestWindowFields w = cattle::requestWindowFields(QString::fromLatin1(breedPicture));
        w.lineNotFilled = QStringLiteral("Ponovite unos, grska pri preuzimanju! ");
        w.withoutLinearOnNew = true;
        w.headerSorting = true;
        // The list of requests shows the breed whole before the text, and the
        // counts of owners and animals in fourteen places, as does the owners' list.
        w.headBreedPicture = QString::fromLatin1(breedPicture);
        w.headBreedBeforeText = true;
        w.countPicture = QStringLiteral("@n-14");
        // The request's number in five digits and its date with a two-digit year above those lists.
        w.captionNumberPicture = QStringLiteral("@n05");
        w.captionDatePicture = QStringLiteral("@d5");
        // The form's request date with a two-digit year, the calving period's days blank when none.
        w.headDatePicture = QStringLiteral("@d5");
        w.headPeriodPicture = QStringLiteral("@d5b");
        // The line form's birth date with a two-digit year too.
        w.lineBirthPicture = QStringLiteral("@d5");
        // The animal's identifier of the line form, whole (14 characters).
        w.identifierPrompt = QStringLiteral("ID:");
        w.identifierPicture = QStringLiteral("@s14");
        // The identifiers of the lines, the central rows and the picker whole;
        // the lines' sire key signed and show number unpadded, without the
        // linear evaluation's day.
        const auto whole = [](QList<common::requests::WindowColumn> &columns) {
            for (common::requests::WindowColumn &c : columns)
                if (c.field == QLatin1String("IDG") || c.field == QLatin1String("IDM"))
                    c.picture = QStringLiteral("@s14");
        };
        whole(w.lineColumns);
        whole(w.centralColumns);
        whole(w.pickerColumns);
        // The sent request's rows locate on the request's number in their first tab.
        for (common::requests::WindowOrder &o : w.centralOrders)
            if (o.key == QLatin1String("PO_RBSMOTRA"))
                o.locator = QStringLiteral("BROJ");
        w.lineColumns.removeIf(
            [](const common::requests::WindowColumn &c) { return c.field == QLatin1String("DATUM_LO"); });
        for (common::requests::WindowColumn &c : w.lineColumns) {
            if (c.field == QLatin1String("OKLJUC"))
                c.picture = QStringLiteral("@n-14");
            else if (c.field == QLatin1String("RB_SMOTRA"))
                c.picture = QStringLiteral("@n6b");
        }
        return w;
    }
    static void print(data::Session &session, common::requests::RequestPrint kind, const data::FilterExpression &query,
                      QWidget *caller)
    {
        printGovedaRequest(session, kind, query, caller);
    }
    static constexpr common::requests::OwnersTool ownersTool = common::requests::OwnersTool::FillHoldings;
    // The breed is its name, kept and compared whole.
    static constexpr const char *breedPicture = "@s19";
    // The windows ask their questions with the warning icon.
    static constexpr ui::MessageIcon questionIcon = ui::MessageIcon::Exclamation;
};

} // namespace

void registerRequestProcedures(ui::ProcedureRegistry &registry)
{
    common::requests::registerRequestWindows<GovedaRequestTables>(registry);
}

} // namespace goveda
