// Koze's certificates on each engine: the buck's and the doe's rendered whole
// at their positions, the ancestor block's precedence (stored, register,
// summary, outside ancestors), the five summaries, the PDF files with their
// names and document information, and the dispatch by sex, office and output;
// every page with no text over another or under the form's rules, once with
// every value at its full length.

#include "tools/testmain/dataroothere.h"
#include "sheetfixture.h"

#include "koze/pedigree-sheets/pedigreesheetprocedures.h"
#include "koze/pedigree-sheets/sheetlayouts.h"
#include "koze/pedigree-sheets/sheets.h"

#include "families/flock/certificates/flocksheetruns.h"
#include "families/flock/tests/linedpages.h"

#include "platform/data/fieldvalue.h"
#include "platform/data/tests/support/tableaway.h"
#include "platform/report/row.h"
#include "platform/report/tests/support/checkedpages.h"
#include "platform/report/tests/support/reportgolden.h"
#include "platform/report/textrenderer.h"
#include "platform/report/page.h"
#include "platform/report/pagecheck.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QDialog>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

using namespace koze;
using Out = common::SheetOutput;

class CertificatesTest : public kozetest::CertificateTest
{
protected:
    void SetUp() override
    {
        CertificateTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        animal("RS-BUCK", "T-BUCK", [&](Ovce &o) {
            o.POL = u"M"_s;
            o.HB = u"HB-B"_s;
            o.RASA = u"Sanska"_s;
            o.DATUM = day(2019, 3, 2);
            o.BROJDOZVOLE = u"D-17"_s;
            o.DATUMDOZVOLAOD = day(2021, 1, 1);
            o.DATUMVAZENJAD = day(2024, 12, 31);
            o.ODGAJIVAC = u"0003"_s;
            o.OBIMTESTISA1 = 28;
            o.TETOVIR_M = u"T-DAM"_s;
            o.M_ID = u"RS-DAM"_s;
        });
        animal("RS-DAM", "T-DAM", [&](Ovce &o) {
            o.HB = u"HB-D"_s;
            o.MASA = 61.5;
        });
        animal("RS-DOE", "T-DOE", [&](Ovce &o) {
            o.HB = u"HB-1"_s;
            o.BROJPEDIGREA = u"P-9"_s;
            o.ODGAJIVAC = u"0003"_s;
            o.RASA = u"Alpina"_s;
            o.DATUM = day(2020, 2, 14);
            o.BROJ_REGISTRA = 42;
            o.GODREG = 2020;
            o.BROJJAGNJADI = 2;
            o.TEZINAJAG = 3.5;
            o.GOD1 = 2021;
            o.RBSMOTRA1 = 7;
            o.KL1 = u"I"_s;
            o.TETOVIR_O = u"T-BUCK"_s;
            o.O_ID = u"RS-BUCK"_s;
            o.TETOVIR_M = u"T-DAM"_s;
            o.M_ID = u"RS-DAM"_s;
            o.M_MMAST = 3.9;          // stored: wins over the summary
            o.MMM = u"T-MMM"_s;
            o.MMM_HB = u"HB-14"_s;
            o.BOJA = u"bela"_s;
            o.VG1 = 70;
            o.TEZ1 = 60.25;
        });
        lactation("RS-DAM", 2020, 1, 500, 20, 15);
        lactation("RS-DAM", 2021, 2, 300, 15, 9);
        kids("IDM", "RS-DAM", {"J", "B", "B"});
    }
    QString rendered(GoatSheet sheet)
    {
        const report::ReportDefinition def =
            sheet == GoatSheet::Buck ? buckSheetDefinition(u"MListJarac"_s) : doeSheetDefinition(u"MListKoza"_s);
        // Each page looked at as a reader of the paper would: no text runs
        // into another one, off the sheet or under the form's rules.
        flocktest::LinedPages text;
        QString error;
        EXPECT_TRUE(common::renderSheet(def, sheetContent(*session, sheet), text, &error)) << error.toStdString();
        EXPECT_TRUE(text.faults.isEmpty()) << text.faults.join(u'\n').toStdString();
        return text.text();
    }
    // The message of a certificate not made for a read that failed: the goat,
    // what was not read, what to do, then the engine's words (naming `table`).
    static void expectUnreadTold(const QString &told, const char *acs, const char *what, const data::TableDef &table)
    {
        EXPECT_TRUE(told.startsWith(u"Matični list grla %1 nije napravljen: iz baze nisu pročitani podaci %2, pa ništa "
                                    u"nije odštampano niti upisano u datoteku. Proverite vezu sa bazom, pa pokušajte "
                                    u"ponovo.\n"_s.arg(s(acs), s(what))))
            << told.toStdString();
        const QString words = told.section(u'\n', 1);
        EXPECT_TRUE(words.contains(QString::fromLatin1(table.sqlName), Qt::CaseInsensitive)) << told.toStdString();
    }
    static QByteArray bytes(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_P(CertificatesTest, DoeWithHerKiddingsAndLactations)
{
    birth([&](PJAG &p) {
        p.IDM = u"RS-DOE"_s;
        p.DATUM = day(2022, 3, 1);
        p.DATUM_O = day(2021, 10, 2);
        p.GODREG = 2022;
        p.TETOVIR_O = u"T-BUCK"_s;
        p.POL = u"M"_s;
        p.TIP = u"B"_s;
        p.TEZINA = 3.2;
        p.UPOTREBA = u"P"_s;
    });
    lactation("RS-DOE", 2022, 1, 612.4, 22.1, 19.6);
    current("RS-DOE");
    report::testing::expectMatchesGolden(rendered(GoatSheet::Doe), QStringLiteral(HERDBOOK_TEST_DATA "/doe.txt"));
}

// A buck without kiddings prints the heading and the closing with no year
// between; with kids, one line a register year (year 0 for kids without one).
TEST_P(CertificatesTest, BuckWithHisOffspringByYear)
{
    current("RS-BUCK");
    const QString alone = rendered(GoatSheet::Buck);
    EXPECT_TRUE(alone.contains(u"UPOTREBA U PRIPLODU"_s));
    EXPECT_TRUE(alone.contains(u"Obim testisa (cm)"_s));
    const struct { qint16 year; const char *type, *klass, *use; } young[] = {
        {2023, "B", "I", "P"}, {2023, "B", "II", "Z"}, {2023, "T", "", "P"}, {2023, "T", "", "Z"},
        {2023, "T", "III", ""}, {0, "", "", "U"}};
    for (const auto &y : young)
        birth([&](PJAG &p) {
            p.IDO = u"RS-BUCK"_s;
            p.GODREG = y.year;
            p.TIP = s(y.type);
            p.KLASA = s(y.klass);
            p.UPOTREBA = s(y.use);
            p.POL = u"M"_s;
            p.TEZINA = 3;
        });
    current("RS-BUCK");
    report::testing::expectMatchesGolden(rendered(GoatSheet::Buck), QStringLiteral(HERDBOOK_TEST_DATA "/buck.txt"));
}

// Stored values win, a blank is filled from the register row, then from the
// summaries by identifier; a parent found nowhere from the outside ancestors
// where all three tattoos are known.
TEST_P(CertificatesTest, AncestorPrecedence)
{
    animal("RS-GS", "T-OO", [&](Ovce &o) { o.POL = u"M"_s; });
    kids("IDO", "RS-GS", {"J", "J", ""});
    animal("RS-X", "T-X", [&](Ovce &o) {
        o.TETOVIR_O = u"T-BUCK"_s;
        o.O_ID = u"RS-BUCK"_s;
        o.O_HB = u"HB-STORED"_s;
        o.OO = u"T-OO"_s;
        o.OO_ID = u"RS-GS"_s;
        o.TETOVIR_M = u"T-DAM"_s;
        o.M_ID = u"RS-DAM"_s;
        o.MO = u"T-MO"_s;
        o.MOO = u"T-MOO"_s;
        o.MOM = u"T-MOM"_s;
        o.MO_MASA = 70;
        o.MMO = u"T-MMO"_s;
        o.MMO_HB = u"HB-13"_s;
        o.OOO_ID = u"RS-GS"_s;      // a great-grandparent the register holds, his tattoo not stored
        o.ODGAJIVAC = u"0999"_s;    // a breeder no owner answers to
    });
    datatest::insertRow<PODPOR_O>(*session, [&](PODPOR_O &p) {
        p.TETOVIR = u"T-MO"_s;
        p.O = u"T-MOO"_s;
        p.M = u"T-MOM"_s;
        p.ID = u"RS-MO"_s;
        p.HB = u"HB-MO"_s;
        p.TM = 99;
        p.PLODNOST = 1.8;
    });
    current("RS-X");
    const common::SheetContent content = sheetContent(*session, GoatSheet::Doe);
    const auto v = [&](const char *name) { return content.row.value(QString::fromLatin1(name)); };
    EXPECT_EQ(v("POR_HB1").toString(), u"HB-STORED"_s);   // stored
    EXPECT_EQ(v("POR_HB2").toString(), u"HB-D"_s);        // the dam's register row
    EXPECT_DOUBLE_EQ(v("POR_MASA2").toDouble(), 61.5);
    EXPECT_DOUBLE_EQ(v("POR_MLECNOST2").toDouble(), 400);   // summaries of the dam by identifier
    EXPECT_DOUBLE_EQ(v("POR_MM2").toDouble(), 35.0 / 800 * 100);
    EXPECT_DOUBLE_EQ(v("POR_PROT2").toDouble(), 24.0 / 800 * 100);
    EXPECT_DOUBLE_EQ(v("POR_PLODNOST2").toDouble(), 1.5);   // J, B, B: three kids in two kiddings
    EXPECT_DOUBLE_EQ(v("POR_PLODNOST3").toDouble(), 1.5);   // as a sire: J, J and an unknown type
    EXPECT_EQ(v("POR_ID5").toString(), u"RS-MO"_s);         // outside ancestors fill the blanks only
    EXPECT_DOUBLE_EQ(v("POR_MASA5").toDouble(), 70);
    EXPECT_DOUBLE_EQ(v("POR_PLODNOST5").toDouble(), 1.8);
    EXPECT_EQ(v("POR_HB13").toString(), u"HB-13"_s);        // a great-grandparent: as stored
    EXPECT_EQ(v("POR_TETOVIR13").toString(), u"T-MMO"_s);
    EXPECT_EQ(v("POR_TETOVIR7").toString(), u"T-OO"_s);    // the register's tattoo fills the blank
    // A breeder no owner answers to leaves the line blank; the goat still prints.
    EXPECT_EQ(content.band, u"SHEET"_s);
    EXPECT_TRUE(v("AVL:IME").toString().trimmed().isEmpty());

    // The buck's certificate takes nothing from the outside ancestors: a
    // grandparent the register does not hold keeps his stored values alone.
    const common::SheetContent buck = sheetContent(*session, GoatSheet::Buck);
    const auto b = [&](const char *name) { return buck.row.value(QString::fromLatin1(name)); };
    EXPECT_TRUE(b("POR_ID5").toString().trimmed().isEmpty());
    EXPECT_TRUE(b("POR_HB5").toString().trimmed().isEmpty());
    EXPECT_DOUBLE_EQ(b("POR_MASA5").toDouble(), 70);
    EXPECT_EQ(b("POR_PLODNOST5").toDouble(), 0);
    EXPECT_EQ(b("POR_HB2").toString(), u"HB-D"_s);         // the register still fills his blanks
    EXPECT_DOUBLE_EQ(b("POR_MLECNOST2").toDouble(), 400);
}

// A goat gone from the register since the list showed it: each certificate
// procedure shows the report's "No Records" and makes nothing.
TEST_P(CertificatesTest, AGoatNoLongerInTheRegisterIsNoRecords)
{
    ui::ProcedureRegistry registry;
    registerPedigreeSheetProcedures(registry);
    ui::ProcedureCall call;
    call.session = std::shared_ptr<data::Session>(session.get(), [](data::Session *) {});
    for (const char *procedure : {"MListJarac", "MlistJaracPDF", "MListJaracPrinter", "MListKoza", "MListKozaPDF",
                                  "MListKozaPrinter"}) {
        SCOPED_TRACE(procedure);
        current("RS-DOE");
        session->record<Ovce>().ACS = u"RS-GONE"_s;
        messages.reset();
        messages = std::make_unique<ui::MessageRecorder>(1);
        EXPECT_EQ(registry.call(s(procedure), ui::RequestCode::None, call, nullptr), ui::ResponseCode::Cancelled);
        ASSERT_EQ(messages->messages().size(), 1);
        EXPECT_EQ(messages->messages()[0].caption, u"No Records"_s);
        EXPECT_EQ(messages->messages()[0].text, u"There are no records available to process."_s);
    }
    EXPECT_TRUE(QDir(core::DataRoot::mlistFolder(u"KOZE"_s)).isEmpty());
}

TEST_P(CertificatesTest, Summaries)
{
    lactation("RS-ZERO", 2020, 1, 0, 0, 0);
    kids("IDM", "RS-TRI", {"T", "T", "T"});
    kids("IDM", "RS-FOUR", {"4", "4", "4", "4"});
    kids("IDM", "RS-UNKNOWN", {"", "X"});
    kids("IDM", "RS-DAM2", {"J", "J", ""});
    const struct { const char *id; double milk, fat, protein, dam; } cases[] = {
        {"RS-DAM", 400, 4.375, 3.0, 1.5}, {"RS-ZERO", 0, 0, 0, 0}, {"RS-NONE", 0, 0, 0, 0},
        {"RS-TRI", 0, 0, 0, 3.0 / 0.999}, {"RS-FOUR", 0, 0, 0, 4}, {"RS-UNKNOWN", 0, 0, 0, 0},
        {"RS-DAM2", 0, 0, 0, 1.5},        {"", 0, 0, 0, 0}};
    for (const auto &c : cases) {
        const QString id = s(c.id);
        EXPECT_NEAR(averageMilk(*session, id), c.milk, 1e-9) << c.id;
        EXPECT_NEAR(averageFat(*session, id), c.fat, 1e-9) << c.id;
        EXPECT_NEAR(averageProtein(*session, id), c.protein, 1e-9) << c.id;
        EXPECT_NEAR(damFertility(*session, id), c.dam, 1e-9) << c.id;
        EXPECT_EQ(sireFertility(*session, id), 0) << c.id;
    }
    kids("IDO", "RS-BUCK", {"J", "B", "B"});
    EXPECT_DOUBLE_EQ(sireFertility(*session, u"RS-BUCK"_s), 1.5);
    EXPECT_EQ(damFertility(*session, u"RS-BUCK"_s), 0);

    // Rows that cannot be read give no figure, and say why.
    using Summary = double (*)(data::Session &, const QString &, data::Result *);
    const struct { const data::TableDef &table; Summary summary; } unread[] = {
        {KPROIZ::def(), &averageMilk}, {KPROIZ::def(), &averageFat}, {KPROIZ::def(), &averageProtein},
        {PJAG::def(), &damFertility}, {PJAG::def(), &sireFertility}};
    for (const auto &u : unread) {
        datatest::TableAway away(*session, u.table);
        data::Result failed;
        EXPECT_EQ(u.summary(*session, u.table.label == KPROIZ::def().label ? u"RS-DAM"_s : u"RS-BUCK"_s, &failed), 0);
        EXPECT_FALSE(failed.ok()) << u.table.label;
        EXPECT_FALSE(failed.error().engineWords().isEmpty());
    }
}

TEST_P(CertificatesTest, PdfFilesWithTheirNamesAndInformation)
{
    const struct { const char *acs; GoatSheet sheet; const char *file, *creator, *producer; } cases[] = {
        {"RS-BUCK", GoatSheet::Buck, "Cacak_Farma Sljivik  d.o.o._T-BUCK.PDF", "(Koze)", "MListJarac"},
        {"RS-DOE", GoatSheet::Doe, "Cacak_Farma Sljivik  d.o.o._RS-DOE.PDF", "(OVCE)", "MListOvca"}};
    for (const auto &c : cases) {
        current(c.acs);
        common::StopRequest stop;
        QString error;
        EXPECT_EQ(printGoatSheet(*session, c.sheet, Out::Pdf, &stop, nullptr, &error), ui::ResponseCode::Completed)
            << error.toStdString();
        const QString file = currentSheetFile(*session, c.sheet, Out::Pdf);
        EXPECT_EQ(QFileInfo(file).fileName(), s(c.file));
        const QByteArray pdf = bytes(file);
        EXPECT_TRUE(pdf.startsWith("%PDF")) << file.toStdString();
        EXPECT_TRUE(pdf.contains("MATICNI LIST")) << c.acs;
        EXPECT_TRUE(pdf.contains(c.creator)) << c.acs;
        EXPECT_TRUE(pdf.contains(c.producer)) << c.acs;
        EXPECT_FALSE(stop.raised());
    }
    // The doe's preview is named by her tattoo.
    current("RS-DOE");
    EXPECT_EQ(QFileInfo(currentSheetFile(*session, GoatSheet::Doe, Out::Preview)).fileName(),
              u"Cacak_Farma Sljivik  d.o.o._T-DOE.PDF"_s);
    // No such goat: no pages, no file.
    session->record<Ovce>().ACS = u"RS-NONE"_s;
    EXPECT_EQ(printGoatSheet(*session, GoatSheet::Doe, Out::Pdf, nullptr, nullptr), ui::ResponseCode::Cancelled);
    EXPECT_FALSE(QFileInfo::exists(currentSheetFile(*session, GoatSheet::Doe, Out::Pdf)));
}

// A certificate written or printed without asking, the doe's or the buck's,
// neither takes nor keeps its progress window's position: a placement stored
// under its name stays as it was.
TEST_P(CertificatesTest, TheFixedOutputsKeepNoProgressPlacement)
{
    QWidget parent;
    const struct { const char *goat; GoatSheet sheet; Out output; const char16_t *procedure; } cases[] = {
        {"RS-DOE", GoatSheet::Doe, Out::Pdf, u"MListKozaPDF"},
        {"RS-DOE", GoatSheet::Doe, Out::Printer, u"MListKozaPrinter"},
        {"RS-BUCK", GoatSheet::Buck, Out::Pdf, u"MlistJaracPDF"},
        {"RS-BUCK", GoatSheet::Buck, Out::Printer, u"MListJaracPrinter"},
    };
    for (const auto &c : cases) {
        current(c.goat);
        const Out output = c.output;
        const QString procedure = QString::fromUtf16(c.procedure);
        SCOPED_TRACE(procedure.toStdString());
        QDialog stored;
        stored.setGeometry(5, 5, 123, 77);
        ui::IniManager::instance().updateWindow(procedure, &stored);
        report::PageCollector printer;
        common::StopRequest stop;
        QString error;
        EXPECT_EQ(printGoatSheet(*session, c.sheet, output, &stop, &parent, &error, &printer), ui::ResponseCode::Completed)
            << error.toStdString();
        QDialog read;
        ASSERT_TRUE(ui::IniManager::instance().fetchWindow(procedure, &read));
        EXPECT_EQ(read.size(), QSize(123, 77));
    }
}

TEST(CertificateFiles, NamesKeepTheirFolderAndExtension)
{
    const herdbooktest::DataRootHere root(u"/tmp/koze-names"_s);
    const QString folder = core::DataRoot::mlistFolder(u"KOZE"_s);
    const QString place = QString(25, u'P'), owner = QString(25, u'O');
    const QString longName = QFileInfo(sheetFile(place, owner, u"123456789012"_s)).fileName();
    EXPECT_EQ(longName.size(), 57);
    EXPECT_TRUE(longName.endsWith(u".PDF"_s));
    EXPECT_EQ(sheetFile(u"Čačak"_s, u"Farma Šljivik, d.o.o."_s, u"123/45"_s),
              folder + u"/Cacak_Farma Sljivik  d.o.o._123_45.PDF"_s);
    const QString dots = sheetFile(u"Šid"_s, u".."_s, u".."_s);
    EXPECT_EQ(QFileInfo(dots).absolutePath(), QDir(folder).absolutePath()) << dots.toStdString();
}

// The buck's offspring head stands over his year lines: the year, the class
// and the served, kidded, barren and aborted counts each print, at their full
// width, between the two rules of their own column of the drawn head.
TEST(BuckSheetLayout, TheOffspringHeadsFirstColumnsStandOverTheirValues)
{
    const report::ReportDefinition def = buckSheetDefinition(u"MListJarac"_s);
    const auto band = [&def](const QString &name) -> const report::Band * {
        for (const report::Band &b : def.bands)
            if (b.name == name)
                return &b;
        return nullptr;
    };
    const report::Band *head = band(u"OFFHEAD"_s);
    const report::Band *line = band(u"OFF"_s);
    ASSERT_TRUE(head && line);
    const report::Item *drawing = nullptr;
    for (const report::Item &item : head->items)
        if (item.draw)
            drawing = &item;
    ASSERT_TRUE(drawing);

    // The head painted at 10 pixels a millimetre; its rules read along a row
    // near its foot, where every column's rule reaches.
    constexpr int perMm = 10;
    const QRectF area(QPointF(0, 0), drawing->rect.size());
    QImage image(int(area.width() * perMm) + 1, int(area.height() * perMm) + 1, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.scale(perMm, perMm);
        drawing->draw(painter, area);
    }
    QList<double> rules;
    const int row = int((area.height() - 2) * perMm);
    for (int x = 0; x < image.width(); ++x) {
        if (qGray(image.pixel(x, row)) >= 128)
            continue;
        const double mm = drawing->rect.x() + double(x) / perMm;
        if (rules.isEmpty() || mm - rules.last() > 1)
            rules << mm;
        else
            rules.last() = mm;
    }
    ASSERT_GE(rules.size(), 7);

    const struct { const char *field; const char *widest; int column; } values[] = {
        {"PRI:GODINA", "0000", 0}, {"PRI:KLASA", "III", 1},   {"PRI:UKUPNOP", "999", 2},
        {"PRI:UKUPNOOJ", "999", 3}, {"PRI:UKUPNOJA", "999", 4}, {"PRI:UKUPNOPO", "999", 5}};
    for (const auto &v : values) {
        SCOPED_TRACE(v.field);
        const report::Item *item = nullptr;
        for (const report::Item &i : line->items)
            if (i.textOrField == QLatin1String(v.field))
                item = &i;
        ASSERT_TRUE(item);
        const double left = item->rect.x();
        const double right = left + report::textWidthMm(QString::fromLatin1(v.widest), item->font_);
        EXPECT_GT(left, rules[v.column]) << "rules " << rules[v.column] << " - " << rules[v.column + 1];
        EXPECT_LT(right, rules[v.column + 1]) << "rules " << rules[v.column] << " - " << rules[v.column + 1];
    }
}

TEST(CertificateDispatch, BySexOfficeAndOutput)
{
    static constexpr flocksheettest::DispatchCase cases[] = {
        {.sex = "M", .layout = "NS", .preview = "MListJarac", .pdf = "MlistJaracPDF", .printer = "MListJaracPrinter"},
        {.sex = "M", .layout = "BG", .preview = "MListJaracBG", .pdf = "MListJaracBGPDF", .printer = ""},
        {.sex = "M", .layout = "", .preview = "MListJarac", .pdf = "MlistJaracPDF", .printer = "MListJaracPrinter"},
        {.sex = "Ž", .layout = "NS", .preview = "MListKoza", .pdf = "MListKozaPDF", .printer = "MListKozaPrinter"},
        {.sex = "Ž", .layout = "BG", .preview = "MListKozaBG", .pdf = "MListKozaBGPDF", .printer = ""},
        {.sex = "", .layout = "", .preview = "MListKoza", .pdf = "MListKozaPDF", .printer = "MListKozaPrinter"},
        {.sex = "m", .layout = "NS", .preview = "MListKoza", .pdf = "MListKozaPDF", .printer = "MListKozaPrinter"}};
    flocksheettest::expectDispatched(sheetDispatch(), cases);
}

TEST_P(CertificatesTest, DispatchedCertificatesOfBothOffices)
{
    animal("RS-BG", "T-BG", [](Ovce &o) { o.SH_VLASNIKA = u"0002"_s; });
    current("RS-BG", "0002");
    QString path, error;
    // The PDF file: not made, by name; printed: nothing at all, and counted.
    EXPECT_FALSE(writeDispatchedSheet(*session, false, nullptr, nullptr, &path, &error));
    EXPECT_EQ(error, u"The Procedure MListKozaBGPDF has not been defined."_s);
    error.clear();
    EXPECT_TRUE(writeDispatchedSheet(*session, true, nullptr, nullptr, &path, &error));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_TRUE(QDir(core::DataRoot::mlistFolder(u"KOZE"_s)).isEmpty());

    current("RS-BUCK");
    EXPECT_TRUE(writeDispatchedSheet(*session, false, nullptr, nullptr, &path, &error)) << error.toStdString();
    EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    EXPECT_EQ(QFileInfo(path).fileName(), u"Cacak_Farma Sljivik  d.o.o._T-BUCK.PDF"_s);

    ui::ProcedureRegistry registry;
    registerPedigreeSheetProcedures(registry);
    expectNotDefined(registry, {u"MListKozaBG"_s, u"MListKozaBGPDF"_s, u"MListJaracBGPDF"_s});
}

TEST_P(CertificatesTest, AFileThatCannotBeWrittenIsToldAndLeavesNothing)
{
    ui::ProcedureRegistry registry;
    registerPedigreeSheetProcedures(registry);
    current("RS-BUCK");
    expectUnwrittenSheetTold(registry, u"MlistJaracPDF"_s, currentSheetFile(*session, GoatSheet::Buck, Out::Pdf),
                             [this](QString *path, QString *error) {
                                 return writeDispatchedSheet(*session, false, nullptr, nullptr, path, error);
                             });
}

// Both certificates with the goat's own values, its owner, place and breeder
// and every stored ancestor's values at their full lengths: each text whole
// in its place, none over another or under the form's rules.
TEST_P(CertificatesTest, ValuesAtTheirFullWidthsStandApart)
{
    owner("0004", "Stojanović-Đorđević Mila.", "00004");
    place("00004", "Bačka Palanka Gornja Mala", 1);
    const char *codes[] = {"O", "M", "OO", "OM", "MO", "MM", "OOO", "OOM", "OMO", "OMM", "MOO", "MOM", "MMO", "MMM"};
    const auto wide = [&](Ovce &o, const char *sex) {
        o.POL = s(sex);
        o.SH_VLASNIKA = u"0004"_s;
        o.ODGAJIVAC = u"0004"_s;
        o.HB = u"HB12345678901"_s;
        o.BROJPEDIGREA = u"PD12345678"_s;
        o.RASA = u"ŠAROPLANINSKA DOMAĆA BELA"_s;
        o.DATUM = day(2019, 12, 28);
        o.BROJ_REGISTRA = 999999;
        o.GODREG = 2019;
        o.DATUMPRIPUSTA = day(2020, 10, 28);
        o.DATUMIZL = day(2024, 12, 28);
        o.UZROK = u"Loše zdravlje vimena"_s;
        o.BROJDOZVOLE = u"DZ-2024/99-123456789"_s;
        o.DATUMDOZVOLAOD = day(2021, 1, 1);
        o.DATUMVAZENJAD = day(2028, 12, 31);
        o.BOJA = u"Šarena smeđa 12"_s;
        o.OZNAKE = u"Bela lisa, crne noge do kolena"_s;
        const data::TableDef &def = Ovce::def();
        for (int k = 0; k < 14; ++k) {
            const QString c = QString::fromLatin1(codes[k]);
            const QString n = QStringLiteral("%1").arg(k + 1, 2, 10, QLatin1Char('0'));
            const auto set = [&](const QString &field, const QVariant &v) {
                ASSERT_TRUE(data::setFieldValue(def, &o, def.fieldIndex(field.toLatin1().constData()), v)) << field.toStdString();
            };
            set(c + u"_ID"_s, u"RS12345678901234560"_s + n.right(1));
            set(k < 2 ? (k == 0 ? u"TETOVIR_O"_s : u"TETOVIR_M"_s) : c, u"TT1234567890"_s + n + u"W"_s);
            set(c + u"_HB"_s, u"HB12345678901"_s + n);
            set(c + u"_DATUM"_s, day(2015, 12, 28));
            set(c + u"_PEDBR"_s, u"PD123456"_s + n);
            set(c + u"_KLASA"_s, u"III"_s);
            set(c + u"_MASA"_s, 1234.56);
            set(c + u"_PLODNOST"_s, 999.99);
            if (k % 2)
                set(c + u"_MLECNOST"_s, 9876.54);
        }
        o.M_MMAST = 12.34;
        o.M_PROTEINI = 12.34;
    };
    animal("RS123456789012345678", "MK2024123456", [&](Ovce &o) { wide(o, "M"); });
    animal("RS876543210987654321", "MK2024654321", [&](Ovce &o) { wide(o, "Ž"); });
    current("RS123456789012345678", "0004");
    const QString buck = rendered(GoatSheet::Buck);
    EXPECT_TRUE(buck.contains(u"RS123456789012345601"_s));
    EXPECT_TRUE(buck.contains(u"999999"_s)) << buck.toStdString();   // a register number of six digits, whole
    current("RS876543210987654321", "0004");
    EXPECT_TRUE(rendered(GoatSheet::Doe).contains(u"Stojanović-Đorđević Mila."_s));
}

// An ancestor's lactations or kiddings that cannot be read make no
// certificate: its procedure (preview, PDF file, printer) and the runs'
// writer tell it, nothing is printed and no file is written, rather than an
// average of 0 or of part of the rows printed as the ancestor's.
TEST_P(CertificatesTest, AncestorsFiguresNotReadMakeNoCertificate)
{
    ui::ProcedureRegistry registry;
    registerPedigreeSheetProcedures(registry);
    ui::ProcedureCall call;
    call.session = std::shared_ptr<data::Session>(session.get(), [](data::Session *) {});
    const struct { const data::TableDef &table; const char *acs; GoatSheet sheet; Out output; const char *procedure, *what; } cases[] = {
        {KPROIZ::def(), "RS-BUCK", GoatSheet::Buck, Out::Pdf, "MlistJaracPDF", "o proizvodnji predaka"},
        {KPROIZ::def(), "RS-BUCK", GoatSheet::Buck, Out::Preview, "MListJarac", "o proizvodnji predaka"},
        {KPROIZ::def(), "RS-DOE", GoatSheet::Doe, Out::Pdf, "MListKozaPDF", "o proizvodnji predaka"},
        {KPROIZ::def(), "RS-DOE", GoatSheet::Doe, Out::Printer, "MListKozaPrinter", "o proizvodnji predaka"},
        {PJAG::def(), "RS-DOE", GoatSheet::Doe, Out::Pdf, "MListKozaPDF", "o plodnosti predaka"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.procedure);
        current(c.acs);
        const QString file = currentSheetFile(*session, c.sheet, c.output);
        datatest::TableAway away(*session, c.table);
        messages.reset();   // the one recording goes before the next begins
        messages = std::make_unique<ui::MessageRecorder>(1);
        EXPECT_EQ(registry.call(s(c.procedure), ui::RequestCode::None, call, nullptr), ui::ResponseCode::Cancelled);
        ASSERT_EQ(messages->messages().size(), 1);
        expectUnreadTold(messages->messages()[0].text, c.acs, c.what, c.table);
        EXPECT_FALSE(QFileInfo::exists(file));
        // A printer that would take pages gets none.
        report::TextRenderer printer;
        QString error;
        EXPECT_EQ(printGoatSheet(*session, c.sheet, Out::Printer, nullptr, nullptr, &error, &printer),
                  ui::ResponseCode::Cancelled);
        EXPECT_EQ(error, messages->messages()[0].text);
        EXPECT_EQ(printer.pageCount(), 0);
        QString path;
        error.clear();
        EXPECT_FALSE(writeDispatchedSheet(*session, c.output == Out::Printer, nullptr, nullptr, &path, &error));
        expectUnreadTold(error, c.acs, c.what, c.table);
        EXPECT_FALSE(QFileInfo::exists(file));
    }
    // With the table back, the same certificates are made.
    current("RS-DOE");
    QString error;
    EXPECT_EQ(printGoatSheet(*session, GoatSheet::Doe, Out::Pdf, nullptr, nullptr, &error), ui::ResponseCode::Completed)
        << error.toStdString();
}

// The owner's place that cannot be read makes no certificate through the
// dispatch: told (a blank place and a guessed layout are not printed), and
// no file is written.
TEST_P(CertificatesTest, APlaceThatCannotBeReadIsNoDispatch)
{
    ui::ProcedureRegistry registry;
    registerPedigreeSheetProcedures(registry);
    ui::ProcedureCall call;
    call.session = std::shared_ptr<data::Session>(session.get(), [](data::Session *) {});
    current("RS-BUCK");
    datatest::TableAway away(*session, MESTA::def());
    for (const char *procedure : {"MListGrla", "MListGrla2PDF"}) {
        SCOPED_TRACE(procedure);
        messages.reset();
        messages = std::make_unique<ui::MessageRecorder>(1);
        EXPECT_EQ(registry.call(s(procedure), ui::RequestCode::None, call, nullptr), ui::ResponseCode::Cancelled);
        ASSERT_EQ(messages->messages().size(), 1);
        expectUnreadTold(messages->messages()[0].text, "RS-BUCK", "o mestu vlasnika", MESTA::def());
    }
    QString path, error;
    EXPECT_FALSE(writeDispatchedSheet(*session, false, nullptr, nullptr, &path, &error));
    expectUnreadTold(error, "RS-BUCK", "o mestu vlasnika", MESTA::def());
    EXPECT_TRUE(QDir(core::DataRoot::mlistFolder(u"KOZE"_s)).isEmpty());
}

// A run over the owner's goats with the lactations away leaves out each goat
// whose certificate needs them, named in the summary with what was not read,
// and writes the buck that needs none whole.
TEST_P(CertificatesTest, ARunLeavesOutTheGoatsWhoseFiguresWereNotRead)
{
    animal("RS-LONE", "T-LONE", [](Ovce &o) { o.POL = u"M"_s; });
    current("RS-DOE");
    const QDir folder(core::DataRoot::mlistFolder(u"KOZE"_s));
    datatest::TableAway away(*session, KPROIZ::def());
    flock::FlockSheetRunWindow<KozeTables> window(flock::FlockSheetRun::Owner, *session, {}, &writeDispatchedSheet);
    ASSERT_TRUE(window.start());
    EXPECT_EQ(window.run().written(), 1);
    EXPECT_EQ(folder.entryList(QDir::Files), QStringList{u"Cacak_Farma Sljivik  d.o.o._T-LONE.PDF"_s});
    const struct { const char *acs, *file, *what; } left[] = {
        {"RS-BUCK", "Cacak_Farma Sljivik  d.o.o._T-BUCK.PDF", "o proizvodnji predaka"},
        {"RS-DAM", "Cacak_Farma Sljivik  d.o.o._RS-DAM.PDF", "o proizvodnji grla"},
        {"RS-DOE", "Cacak_Farma Sljivik  d.o.o._RS-DOE.PDF", "o proizvodnji predaka"}};
    const QList<common::PdfRun::Failure> failures = window.run().failures();
    ASSERT_EQ(failures.size(), std::size(left));
    for (size_t i = 0; i < std::size(left); ++i) {
        EXPECT_EQ(QFileInfo(failures[i].path).fileName(), s(left[i].file));
        expectUnreadTold(failures[i].error, left[i].acs, left[i].what, KPROIZ::def());
    }
    ASSERT_FALSE(messages->messages().isEmpty());
    const QString summary = messages->messages().last().text;
    EXPECT_TRUE(summary.startsWith(u"Kreirano PDF datoteka: 1, neuspelo: 3"_s)) << summary.toStdString();
    for (const auto &l : left)
        EXPECT_TRUE(summary.contains(u"Matični list grla %1 nije napravljen"_s.arg(s(l.acs)))) << summary.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, CertificatesTest, HB_ENGINES);

} // namespace
