// The codes Krave's prints draw, from the program started as its main starts
// it: the owners' "RADNI LIST sa barkodom" answered "Da" gives a payment slip
// whose QR code and a work sheet whose bar codes scan back, printed to PDF
// files and read off their pictures as a scanner reads the paper.

#include "kravewindows.h"

#include "platform/report/barcodes.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/outputtargetdialog.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

namespace {

using namespace Qt::StringLiterals;

bool haveTools()
{
    return !QStandardPaths::findExecutable(u"zbarimg"_s).isEmpty()
           && !QStandardPaths::findExecutable(u"pdftoppm"_s).isEmpty();
}

// What a scanner reads off every page of `pdf` (each symbol on a line), with
// the symbologies `zbarOptions` leave on.
QStringList scanned(const QString &pdf, const QStringList &zbarOptions)
{
    const QString stem = QFileInfo(pdf).absolutePath() + u"/page-"_s + QFileInfo(pdf).baseName();
    QProcess render;
    render.start(u"pdftoppm"_s, {u"-r"_s, u"300"_s, u"-png"_s, pdf, stem});
    if (!render.waitForFinished(120000) || render.exitCode() != 0)
        return {u"(pdftoppm failed)"_s};
    QStringList out;
    const QFileInfoList pages = QDir(QFileInfo(pdf).absolutePath())
                                    .entryInfoList({QFileInfo(stem).fileName() + u"*.png"_s}, QDir::Files, QDir::Name);
    for (const QFileInfo &page : pages) {
        QProcess zbar;
        zbar.start(u"zbarimg"_s, QStringList{u"-q"_s, u"--raw"_s} + zbarOptions + QStringList{page.filePath()});
        if (!zbar.waitForFinished(120000))
            return {u"(zbarimg did not end)"_s};
        for (const QString &line : QString::fromUtf8(zbar.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts))
            out << line.trimmed();
    }
    return out;
}

class PrintedCodes : public kravetest::KraveWindows
{
protected:
    void SetUp() override
    {
        // Nothing another test installed: what draws the codes is the start's.
        report::setCode39Encoder({});
        report::setQrEncoder({});
        KraveWindows::SetUp();
        if (HasFatalFailure())
            return;
        state->setSetting(u"TekuciRacun"_s, u"160-1234-60"_s);   // 60: the account's control digits
        state->setSetting(u"NAZIVFIRME"_s, u"Savez odgajivača Šumadije"_s);
        state->setSetting(u"Mesto"_s, u"Čačak"_s);
        ASSERT_TRUE(folder.isValid());
    }

    // Every output dialog that opens is sent to the next PDF file of the
    // test's folder; the files written, in order.
    void answerOutputWithPdf()
    {
        auto *poll = new QTimer(&answering);
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, [this] {
            auto *dialog = qobject_cast<reportui::OutputTargetDialog *>(QApplication::activeModalWidget());
            if (!dialog || answered.contains(dialog))
                return;
            answered << dialog;
            const QString file = folder.filePath(u"print%1.pdf"_s.arg(pdfs.size() + 1));
            pdfs << file;
            dialog->pdfButton()->setChecked(true);
            dialog->setPdfFileAsker([file](const QString &) { return file; });
            dialog->accept();
        });
        poll->start();
    }

    QObject answering;
    QList<QPointer<QWidget>> answered;
    QStringList pdfs;
};

TEST_F(PrintedCodes, TheWorkSheetWithItsSlipScansBackToTheCowsTheOwnerAndThePayment)
{
    if (!haveTools())
        GTEST_SKIP() << "zbarimg (zbar-tools) or pdftoppm (poppler-utils) is not installed";
    messages.reset();
    messages = std::make_unique<ui::MessageRecorder>(1);   // "Ispis uplatnice?" answered "Da"
    answerOutputWithPdf();
    bool clicked = false;
    (void)callAndVisit(u"BrowseVLASNICI"_s, ui::RequestCode::None, [&](QWidget *window) {
        auto *sheet = window->findChild<QPushButton *>(u"workSheet"_s);
        if (!sheet || clicked)
            return;
        clicked = true;
        sheet->click();
    });
    ASSERT_TRUE(clicked);
    QStringList told;
    for (const ui::MessageRequest &m : messages->messages())
        told << m.text;
    ASSERT_EQ(pdfs.size(), 2) << told.join(u'\n').toStdString();
    for (const QString &pdf : std::as_const(pdfs))
        ASSERT_TRUE(QFileInfo(pdf).size() > 0) << pdf.toStdString();

    // The work sheet of the first owner: his cows' ear tags in Code 39; he has
    // no laboratory number, so no pooled-sample code (000000 would name nobody).
    const QStringList sheet = scanned(pdfs[0], {u"-Sdisable"_s, u"-Scode39.enable"_s});
    EXPECT_TRUE(sheet.contains(u"100000001"_s)) << sheet.join(u' ').toStdString();
    EXPECT_TRUE(sheet.contains(u"100000002"_s)) << sheet.join(u' ').toStdString();
    EXPECT_FALSE(sheet.contains(u"000000"_s)) << sheet.join(u' ').toStdString();

    // The slip's QR code: the payment order to the organisation's account, as
    // the payers' banks read it: the account in 18 digits, no amount and no
    // reference tag without a reference, nothing after the purpose.
    // The payee's two lines (CR LF between them) come back as two lines of the scan.
    const QString slip = scanned(pdfs[1], {u"-Sdisable"_s, u"-Sqrcode.enable"_s, u"-Sbinary"_s}).join(u"\r\n"_s);
    EXPECT_EQ(slip.count(u"K:PR|"_s), 1) << slip.toStdString();
    EXPECT_EQ(slip, u"K:PR|V:01|C:1|R:160000000000123460|N:Savez odgajivača Šumadije\r\nČačak|I:RSD0,00|SF:189|"
                    u"S:Troškovi selekcije"_s)
        << slip.toStdString();
}

} // namespace
