// The certificate engine: which forms a breed code gets, the files a run
// names, the two pages of a form at their positions, and the run's passes,
// failures and stop request.

#include "common/certificates/certificateform.h"
#include "common/certificates/pdfrun.h"
#include "platform/report/reportservices.h"
#include "platform/report/textrenderer.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The keys come in the order of the marker list, not of the breed code: "HF SIM" gives SIM before
// HF. A marker counts anywhere in the code and in either case, so "RHF" gives HF and "sim" gives
// SIM. The last key, OST, is given only when no marker is found, as for "BS" and the empty code.
TEST(CertificateDispatch, MarkersAreTestedOneAfterTheOther)
{
    const struct { const char *breed; QStringList keys; } cases[] = {
        {"SIM", {"SIM"}}, {"sim", {"SIM"}}, {"HF", {"HF"}}, {"RHF", {"HF"}}, {"BS", {"OST"}},
        {"", {"OST"}}, {"SIMHF", {"SIM", "HF"}}, {"HF SIM", {"SIM", "HF"}}};
    for (const auto &c : cases)
        EXPECT_EQ(common::dispatchKeys(QString::fromLatin1(c.breed), {QStringLiteral("SIM"), QStringLiteral("HF")},
                                       QStringLiteral("OST")),
                  c.keys)
            << c.breed;
}

TEST(CertificateFiles, NamesStayInTheFolderAndKeepTheirExtension)
{
    const QString folder = QStringLiteral("/data/MLIST/KRAVE");
    // Blanks at the end of a part are dropped before the parts are joined with underscores.
    const QString plain = common::certificatePath(folder, {QStringLiteral("Čačak  "), QStringLiteral("Petrović"),
                                                           QStringLiteral("RS123 ")});
    EXPECT_EQ(plain, folder + QStringLiteral("/Čačak_Petrović_RS123.PDF"));

    // Parts made of dots and separators must not lead out of the folder: the absolute path has to
    // stay the folder itself, with one plain file name below it.
    const QString hostile = common::certificatePath(folder, {QStringLiteral("../.."), QStringLiteral("a/b\\c"),
                                                             QStringLiteral("..")});
    EXPECT_EQ(QFileInfo(hostile).absolutePath(), folder) << hostile.toStdString();
    EXPECT_FALSE(QFileInfo(hostile).fileName().contains(u'/'));
    EXPECT_TRUE(hostile.endsWith(QStringLiteral(".PDF")));

    // The limit covers the whole path. The folder takes 17 characters, the slash 1 and the
    // extension 4, so 18 of the 40 are left for the name, and the cut must come out of the name
    // rather than the extension.
    common::FileNaming cut;
    cut.maxPath = 40;
    const QString longName = common::certificatePath(folder, {QString(60, u'x'), QStringLiteral("y")}, cut);
    EXPECT_LE(longName.size(), 40);
    EXPECT_TRUE(longName.endsWith(QStringLiteral(".PDF")));

    // Only the listed letters are replaced, and case counts: the small ć becomes c, while the
    // capital Ć and both forms of đ, which are not in the list, stay.
    common::FileNaming letters;
    letters.letters = {{u'č', QStringLiteral("c")}, {u'ć', QStringLiteral("c")}};
    EXPECT_EQ(common::certificatePath(folder, {QStringLiteral("Ćićevac"), QStringLiteral("Đorđe")}, letters),
              folder + QStringLiteral("/Ćicevac_Đorđe.PDF"));
}

TEST(CertificatePages, FrontAndBackValuesStandWhereTheFormSays)
{
    common::CertificateForm form;
    form.name = QStringLiteral("Proba");
    // Positions in the items are relative to the band, and the rendered text shows them on the
    // sheet: 7 becomes 13.0 and 182 becomes 188.0 on the front, 136 becomes 139.0 on the back.
    form.front = {common::formItem({"MBR", 189, 7, "@s7", common::FormFont::Arial10Bold}),
                  common::formItem({"Napomena:", 10, 182, nullptr, common::FormFont::Normal, 0, true})};
    form.back = {common::formItem({"UKMLEKA", 156, 136, "@n6b", common::FormFont::Arial12Bold}),
                 common::formCheckBox("DEFEKT", 226, 23)};
    report::TextRenderer text(report::TextRenderer::Options{.graphics = true});
    QString error;
    ASSERT_TRUE(common::printCertificate(form, {{QStringLiteral("MBR"), QStringLiteral("000123")},
                                                {QStringLiteral("UKMLEKA"), 81000},
                                                {QStringLiteral("DEFEKT"), 1}},
                                         text, &error))
        << error.toStdString();
    EXPECT_EQ(text.pageCount(), 2);
    const QString out = text.text();
    // The front band stands 6 mm below the top of the sheet, the back band 3 mm.
    EXPECT_TRUE(out.contains(QStringLiteral("  13.0 | 000123"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral(" 188.0 | Napomena:")));
    EXPECT_TRUE(out.contains(QStringLiteral(" 139.0 | 81,000"))) << out.toStdString();
    // A missing text would give -1 and pass this comparison, so the check above that the value is
    // present is needed as well.
    EXPECT_LT(out.indexOf(QStringLiteral("000123")), out.indexOf(QStringLiteral("=== page 2")));
    EXPECT_GT(out.indexOf(QStringLiteral("81,000")), out.indexOf(QStringLiteral("=== page 2")));
}

// A run over plain numbers: every third file fails, the walk can fail.
struct FakeProgress : report::ProgressSink
{
    // Starts at -1 so that a range that was never set differs from a range of zero.
    qint64 total = -1, done = 0;
    bool cancel = false;
    void setRange(qint64 t) override { total = t; }
    void setValue(qint64 d) override { done = d; }
    bool cancelRequested() const override { return cancel; }
};

// Makes a walk over 1 to `count`. A visit that returns false ends it early but still as a success;
// with `failAtEnd` the failure comes only after every row was visited, like a connection lost at
// the end of a read.
common::PdfRun::Walk numbers(int count, bool failAtEnd = false)
{
    return [count, failAtEnd](const common::PdfRun::Visit &visit, QString *error) {
        for (int i = 1; i <= count; ++i)
            if (!visit(i))
                return true;
        if (failAtEnd && error)
            *error = QStringLiteral("veza prekinuta");
        return !failAtEnd;
    };
}

TEST(CertificatePdfRun, UnwritableFilesAreReportedAndTheRunGoesOn)
{
    common::PdfRun run;
    FakeProgress progress;
    run.setProgress(&progress);
    // Of the seven rows the filter drops 5, which leaves six counted; 3 and 6 fail to write, so
    // four files are written. The dropped row is not in the summary's skipped count, which stays
    // 0.
    const int written = run.run(numbers(7), [](const QVariant &row) { return row.toInt() != 5; },
                                [](const QVariant &row, common::StopRequest &, QString *path, QString *error) {
                                    *path = QStringLiteral("f%1.PDF").arg(row.toInt());
                                    if (row.toInt() % 3 == 0) {
                                        *error = QStringLiteral("Pristup odbijen");
                                        return false;
                                    }
                                    return true;
                                });
    EXPECT_EQ(written, 4);
    EXPECT_EQ(run.counted(), 6);
    EXPECT_EQ(progress.total, 6);
    EXPECT_EQ(progress.done, 6);   // both passes took the same rows: the bar ends full
    // An assertion that ends the test, because first() must not be called on an empty list.
    ASSERT_EQ(run.failures().size(), 2);
    EXPECT_EQ(run.failures().first().path, QStringLiteral("f3.PDF"));
    EXPECT_TRUE(run.summaryText().startsWith(QStringLiteral("Kreirano PDF datoteka: 4, neuspelo: 2, preskočeno: 0")));
    EXPECT_TRUE(run.summaryText().contains(QStringLiteral("Nije kreirana datoteka f6.PDF: Pristup odbijen")));
}

// The walk hands over all three rows before it fails, so rows already counted must not be enough
// to start the writing.
TEST(CertificatePdfRun, ReadFailureEndsThePassAndIsTold)
{
    common::PdfRun run;
    int writes = 0;
    run.run(numbers(3, true), [](const QVariant &) { return true; },
            [&writes](const QVariant &, common::StopRequest &, QString *, QString *) { return ++writes > 0; });
    EXPECT_EQ(writes, 0);   // the count pass failed: nothing is written
    EXPECT_TRUE(run.summaryText().contains(QStringLiteral("Čitanje podataka je prekinuto: veza prekinuta")));
}

// The second certificate raises the request and still returns true, so it counts as written.
// Answered yes, the run ends with 2 files; answered no, it goes on to all 4. The question comes
// once in both rounds, so a refused stop must not remain raised for rows 3 and 4.
TEST(CertificatePdfRun, StopQuestionAnsweredBothWaysAndOtherRunsUntouched)
{
    for (const bool stop : {true, false}) {
        common::PdfRun run, other;
        int asked = 0;
        run.setStopQuestion([&] { ++asked; return stop; });
        const int written = run.run(numbers(4), [](const QVariant &) { return true; },
                                    [&](const QVariant &row, common::StopRequest &request, QString *, QString *) {
                                        if (row.toInt() == 2)
                                            request.raise();   // the certificate's own Cancel
                                        // Each run has its own stop request, so raising one must
                                        // not show in another run that exists at the same time.
                                        EXPECT_FALSE(other.stopRequest().raised());
                                        return true;
                                    });
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(written, stop ? 2 : 4) << stop;
        EXPECT_EQ(run.stopped(), stop);
    }
    // Without a question the raised request ends only that certificate.
    common::PdfRun quiet;
    EXPECT_EQ(quiet.run(numbers(3), [](const QVariant &) { return true; },
                        [](const QVariant &, common::StopRequest &request, QString *, QString *) {
                            // Raised for every row, and still all three files count as written and
                            // none is left out.
                            request.raise();
                            return true;
                        }),
              3);
}

// Unlike a certificate's raised request, a cancel on the run's progress ends the run with no stop
// question set.
TEST(CertificatePdfRun, TheRunsOwnCancelEndsIt)
{
    common::PdfRun run;
    FakeProgress progress;
    run.setProgress(&progress);
    const int written = run.run(numbers(5), [](const QVariant &) { return true; },
                                [&](const QVariant &row, common::StopRequest &, QString *, QString *) {
                                    // Set while row 2 is being written, so the count pass is over
                                    // by then; that file is finished and counted, and row 3 is not
                                    // started. Had row 3 been written, this line would have
                                    // cleared the flag again.
                                    progress.cancel = row.toInt() == 2;
                                    return true;
                                });
    EXPECT_EQ(written, 2);
    EXPECT_TRUE(run.stopped());
}

} // namespace
