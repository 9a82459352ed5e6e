// Krave's statements as SQL Server would get them, read by the Transact-SQL
// parser: a herd-book request's fill, the quarterly list's batch of the reproduction reviews and the e-reports of
// the lactations and the calving register.

#include "transactsql.h"

#include "common/ereports/centralsend.h"
#include "common/reproductionreviews/reviewstatements.h"
#include "common/requests/requestlines.h"
#include "krave/calvingregister/calvingregister.h"
#include "krave/registers/reviewtables.h"
#include "krave/ereports/ereports.h"
#include "krave/herdbook/kraverequestprofile.h"
#include "krave_dict/dictionary.h"
#include "platform/data/session.h"

#include <gtest/gtest.h>

TEST(KraveServerStatements, TheBatchRequestsAndEReportsParseAsTransactSql)
{
    HB_NEEDS_TRANSACTSQL_PARSER();
    const std::unique_ptr<data::Session> s = datatest::sqlServerSession(krave::dictionary());
    s->setName("ZaklakName", QStringLiteral("#zaklak"));
    QStringList statements;
    const common::requests::RequestProfile request = krave::herdbook::requestProfile(s->dialect());
    // One service's breed in a period; the first calvers without a linear evaluation.
    statements << common::requests::fillStatement(*s, request, {2, QStringLiteral("HF"), false, false, 80000, 80365})
               << common::requests::fillStatement(*s, request, {0, QString(), true, true, 0, 0});
    s->setName("EiosemenLName", QStringLiteral("#zzz_spisosem"));
    const cattle::reviews::ListPeriod period{2024, 1, 81000, 81091};
    for (const common::breeding::LabelledStatement &l : cattle::reviews::inseminationList(
             s->dialect(), QStringLiteral("EIOSEMEN_L"), period, QStringLiteral("K1"), QStringLiteral("123"),
             krave::registers::reviewTables()))
        statements << l.sql;
    for (const common::ereports::CentralReport &r : {krave::ereports::lactationReport(), krave::ereports::commissionReport(),
                                                      krave::eRegisterRow()})
        statements << common::ereports::insertStatement(*s, r) << common::ereports::deleteStatement(r);
    EXPECT_GT(statements.size(), 10);
    QStringList unreadable;
    const QString failures = datatest::transactSqlFailures(*s, statements, &unreadable);
    EXPECT_TRUE(failures.isEmpty()) << failures.toStdString();
    EXPECT_EQ(unreadable, QStringList());
}
