// The PDF file of each of Krave's printed extracts, as pdfinfo reads it: the
// extracts of an order, of the organisation, of the 300 and of the first-calvers
// name their document "Ispis1Izvoda2" (subject and producer) by "Grla"; the
// supplements of an order name none.

#include "common/extracts/extractrows.h"
#include "krave/extracts/extract300windows.h"
#include "krave/extracts/kraveorderwindows.h"
#include "platform/core/daynumber.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportengine.h"
#include "reportgolden.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace ex = common::extracts;

namespace {

// pdfinfo's value of `key` ("Subject"), empty when the file has none.
QString infoValue(const QString &info, const QString &key)
{
    const QRegularExpressionMatch m =
        QRegularExpression(u"(?:^|\\n)"_s + key + u":[ \\t]*([^\\n]*)"_s).match(info);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

ex::ExtractLine oneCow()
{
    ex::ExtractLine l;
    l.id = u"RS1001"_s;
    l.name = u"Milka"_s;
    l.number = u"HB-1001"_s;
    l.born = core::dayNumber(2020, 3, 1);
    l.sire = u"B1,Bor"_s;
    l.owner = u"Petrović Marko"_s;
    l.ownerCode = u"0001"_s;
    l.place = u"Bogatić"_s;
    l.holding = u"123456789012"_s;
    return l;
}

} // namespace

TEST(KraveExtractDocuments, EachExtractsPdfNamesItsDocument)
{
    if (!report::testing::toolAvailable(u"pdfinfo"_s))
        GTEST_SKIP() << "pdfinfo is not installed";
    using krave::extracts::ExtractLayout;
    struct Case
    {
        const char *what;
        ExtractLayout layout;
        const char *document;   // subject and producer; nullptr: the file names no document
    };
    const Case cases[] = {
        {"order", krave::extracts::orderLayout(ex::OrderKind::Extract), "Ispis1Izvoda2"},
        {"organisation", krave::extracts::organisationLayout(0), "Ispis1Izvoda2"},
        {"300", krave::extracts::layout300(0), "Ispis1Izvoda2"},
        {"first-calvers", krave::extracts::firstCalversLayout(u"IspisIzvodaPrvotelki"_s), "Ispis1Izvoda2"},
        {"first-calvers for the organisation", krave::extracts::firstCalversLayout(u"IspisIzvodaPrvoOOO"_s),
         "Ispis1Izvoda2"},
        {"supplement", krave::extracts::orderLayout(ex::OrderKind::Supplement), nullptr},
        {"first-calvers' supplement", krave::extracts::orderLayout(ex::OrderKind::FirstCalvers), nullptr},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        krave::extracts::OrderPrint print({oneCow()}, QString(), core::dayNumber(2025, 4, 1), c.layout);
        report::PdfReportWriter pdf;
        pdf.setFileName(dir.filePath(c.layout.name + u".pdf"_s));
        print.controller->setFixedOutput(&pdf);
        report::ReportRequest request;
        ASSERT_EQ(print.controller->run(request), report::ReportOutcome::Completed) << print.controller->errorString().toStdString();
        ASSERT_TRUE(QFile::exists(pdf.fileName()));
        const QString info = report::testing::runTool(u"pdfinfo"_s, {pdf.fileName()});
        const QStringList read{infoValue(info, u"Subject"_s), infoValue(info, u"Producer"_s),
                               infoValue(info, u"Creator"_s), infoValue(info, u"Author"_s), infoValue(info, u"Keywords"_s)};
        if (c.document) {
            const QString document = QString::fromLatin1(c.document);
            EXPECT_EQ(read, QStringList({document, document, u"Grla"_s, QString(), QString()})) << info.toStdString();
        } else {
            // The writer's own: no subject, nothing of the extracts' document.
            EXPECT_TRUE(read[0].isEmpty()) << info.toStdString();
            EXPECT_FALSE(read.contains(u"Ispis1Izvoda2"_s) || read.contains(u"Grla"_s)) << info.toStdString();
        }
    }
}
