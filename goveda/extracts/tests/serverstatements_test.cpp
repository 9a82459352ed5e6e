// Goveda's statements as SQL Server would get them, read by the Transact-SQL
// parser: the extract 300's batch, the register books' steps, a herd-book
// request's fill, the quarterly lists' batches and the e-reports of the
// commission records and the register.

#include "transactsql.h"

#include "common/ereports/centralsend.h"
#include "families/cattle/extracts/extract300.h"
#include "common/reproductionreviews/reviewstatements.h"
#include "common/requests/requestlines.h"
#include "goveda/extracts/govedaextractprofile.h"
#include "goveda/extracts/govedaregisterbooks.h"
#include "goveda/requests/govedarequestprofile.h"
#include "goveda/reviews/ereports.h"
#include "goveda/reviews/reviewprocedures.h"
#include "goveda/shows/ereport.h"
#include "goveda_dict/dictionary.h"
#include "platform/data/session.h"

#include <gtest/gtest.h>

TEST(GovedaServerStatements, TheBatchesRegistersRequestsExtractsAndEReportsParseAsTransactSql)
{
    HB_NEEDS_TRANSACTSQL_PARSER();
    const std::unique_ptr<data::Session> s = datatest::sqlServerSession(goveda::dictionary());
    s->setName("ZzizvodName", QStringLiteral("#zzizvod"));
    s->setName("EiosemenLName", QStringLiteral("#zzz_spisosem"));
    s->setName("EipripustLName", QStringLiteral("#zzz_spispripustn01"));
    QStringList statements = cattle::extracts::statements300(*s, goveda::extracts::extractProfile(), {});
    // The books' conditions over the calvings.
    for (const common::birthregister::BookStep &step : goveda::extracts::bookAssignmentProfile(s->dialect()).steps)
        statements << QStringLiteral("UPDATE {Promene} SET PREKNJIGA = :letter WHERE %1").arg(step.condition);
    const common::requests::RequestProfile request = goveda::govedaRequestProfile(s->dialect());
    // One service's breed in a period; the first calvers without a linear evaluation.
    statements << common::requests::fillStatement(*s, request, {2, QStringLiteral("SIM"), false, false, 80000, 80365})
               << common::requests::fillStatement(*s, request, {0, QString(), true, true, 0, 0});
    const cattle::reviews::ListPeriod period{2024, 2, 81092, 81182};
    for (const auto &list : {cattle::reviews::inseminationList(s->dialect(), QStringLiteral("EIOSEMEN_L"), period,
                                                               QStringLiteral("G2"), QStringLiteral("456"), goveda::reviewTables(),
                                                               QStringLiteral("CL")),
                             cattle::reviews::matingList(s->dialect(), QStringLiteral("EIPRIPUST_L"), period,
                                                         QStringLiteral("G2"), QStringLiteral("456"), goveda::reviewTables(),
                                                         QStringLiteral("CL"))})
        for (const common::breeding::LabelledStatement &l : list)
            statements << l.sql;
    for (const common::ereports::CentralReport &r : {goveda::commissionEReport(), goveda::ereports::registerReport()})
        statements << common::ereports::insertStatement(*s, r) << common::ereports::deleteStatement(r);
    EXPECT_GT(statements.size(), 25);
    QStringList unreadable;
    const QString failures = datatest::transactSqlFailures(*s, statements, &unreadable);
    EXPECT_TRUE(failures.isEmpty()) << failures.toStdString();
    // The extract 300's first part: what the parser cannot read, though the server takes it.
    EXPECT_EQ(unreadable, QStringList{QStringLiteral("TOP with a variable before a window function (TOP (@limit) ROW_NUMBER() OVER ...)")});
}
