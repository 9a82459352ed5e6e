// The herd-book sheet on every engine, against its checked-in renderings: a
// mare's sheet (her three foalings by date, grades that sum to 75.0 under a
// stored total typed otherwise and to 76.5, printed as whole numbers,
// two years of measures, both parents' pedigrees) and a stallion's (his
// matings, mare's chip only), each two pages; its PDF file named after the
// owner's place, the owner and the chip, made safe, replaced by a second print.

#include "herdbookfixture.h"

#include "konji/herdbook/herdbooksheet.h"
#include "konji/herdbook/scoringsheet.h"
#include "konji/shows/tests/linesclearoftexts.h"

#include "rudiv_dict/tables/MERE.h"
#include "rudiv_dict/tables/OCENE.h"
#include "rudiv_dict/tables/POREKLOAlias.h"
#include "rudiv_dict/tables/PRIPUST.h"

#include "platform/core/dataroot.h"
#include "platform/core/daynumber.h"
#include "platform/report/pagecheck.h"

#include "platform/ui/reportui/outputtargetdialog.h"
#include "platform/ui/reportui/printpreviewdialog.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QRadioButton>

using namespace Qt::StringLiterals;
using namespace rudivherdbooktest;

namespace {

using namespace rudiv;

class RudivHerdBookSheet : public HerdBookFixture
{
protected:
    void SetUp() override
    {
        HerdBookFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (auto [code, name] : {std::pair{"40", "Čistina"}, std::pair{"41", "Donja Livada/Salaš"}})
            ASSERT_TRUE(datatest::insertRow<MESTA>(*session, [&](MESTA &r) {
                r.SH_MESTA = QString::fromLatin1(code);
                r.NAZIV = QString::fromUtf8(name);
            }));
        for (auto [code, name, place] : {std::tuple{"0004", "Ergela Šuma, d.o.o.", "40"},
                                         std::tuple{"0005", "Ergela, Lipa", "41"},
                                         std::tuple{"0006", "..\\..\\Van", "40"}})
            ASSERT_TRUE(datatest::insertRow<VLASNICI>(*session, [&](VLASNICI &r) {
                r.SH_VLASNIKA = QString::fromLatin1(code);
                r.IME = QString::fromUtf8(name);
                r.SH_MESTA = QString::fromLatin1(place);
            }));
        mare = rudivhorsetest::fortyHorses().at(1).chip;      // Conversano 2, dam Kobila Mara, sire Pastuv Sava
        stallion = rudivhorsetest::fortyHorses().at(2).chip;  // Neapolitano 3
        exec(u"UPDATE {KONJI} SET SH_VLASNIKA = '0005', DATUM = :born, LINIJA = 'Conversano', ROD = 'Sardinia', "
             "DEO = 'A', BROJ_GME = '1234', ZIGOVI = 'L1 D2', BROJ_PEDIGREA = 'P-77', DNK = 'LAB-9', "
             "BOJE_OZNAKE = 'Siva', ODGAJIVAC = 'Ergela Lipica', OPIS_GRLA = 'Skladna kobila', "
             "NAPOMENA = 'Bez napomene', BROJ_REGISTRA = 'R-2', DATUM_IZLUCENJA = :culled, SH_RAZLOGA = 'A1' "
             "WHERE MIKROCIP = :c"_s,
             {{u"born"_s, core::dayNumber(2012, 4, 3)}, {u"culled"_s, core::dayNumber(2024, 1, 9)}, {u"c"_s, mare}});
        exec(u"UPDATE {KONJI} SET SH_VLASNIKA = '0004' WHERE MIKROCIP = :c"_s, {{u"c"_s, stallion}});
        exec(u"UPDATE {POREKLO} SET GODINA = 2004, M_IME = 'Baba Mara', M_CIP = 'BM1', M_GOD = 1995, "
             "MOM_IME = 'Prababa', OOOO_IME = 'Daleki Predak', OOOO_GOD = 1970 WHERE IME_GRLA = 'Kobila Mara'"_s);
        exec(u"UPDATE {POREKLO} SET GODINA = 2003, O_IME = 'Deda Sava', MMMM_IME = 'Stara Kobila' "
             "WHERE IME_GRLA = 'Pastuv Sava'"_s);
        // Three foalings out of date order, and one of another mare.
        const struct { int year; const char *foal, *chip, *sire; } foals[] = {
            {2019, "Treće", "941000000000913", "688000000000888"},
            {2016, "Prvo", "941000000000911", "688000000000888"},
            {2017, "Drugo", "941000000000912", "688000000000999"}};
        int n = 0;
        for (const auto &f : foals)
            ASSERT_TRUE(datatest::insertRow<ZDREBLJ>(*session, [&](ZDREBLJ &z) {
                z.MAJKA_CIP = mare;
                z.MAJKA_IME = u"Conversano 2"_s;
                z.DATUM_R = core::dayNumber(f.year, 5, 2);
                z.DATUM_O = core::dayNumber(f.year - 1, 4, 20);
                z.ZDREBE_IME = QString::fromUtf8(f.foal);
                z.ZDREBE_CIP = QString::fromLatin1(f.chip);
                z.OTAC_CIP = QString::fromLatin1(f.sire);
                z.RECNO = u"R%1"_s.arg(++n);
            }));
        for (auto [year, grade, last, total] : {std::tuple{2021, 7.5, 7.5, 70.0}, std::tuple{2019, 7.5, 9.0, 76.5}})
            ASSERT_TRUE(datatest::insertRow<OCENE>(*session, [&](OCENE &o) {
                o.MIKROCIP = mare;
                o.GODINA = qint16(year);
                o.RASNI_TIP = o.GLAVA = o.VRAT = o.PREDNJI_DEO = o.SREDNJI_DEO = o.ZADNJI_DEO = o.PREDNJE_NOGE =
                    o.ZADNJE_NOGE = o.ISPRAVNOST = grade;
                o.IZDASNOST = last;
                o.UKBODOVA = total;
            }));
        for (auto [year, height] : {std::pair{2021, 158}, std::pair{2019, 155}})
            ASSERT_TRUE(datatest::insertRow<MERE>(*session, [&](MERE &m) {
                m.MIKROCIP = mare;
                m.GODINA = qint16(year);
                m.VG = qint16(height);
                m.VG_PAN = qint16(height - 8);
                m.OG = 180;
                m.OC = 20;
                m.VK = -3;
                m.DT = 0;
            }));
        for (auto [month, mareChip] : {std::pair{6, "688000000000101"}, std::pair{5, "688000000000102"}})
            ASSERT_TRUE(datatest::insertRow<PRIPUST>(*session, [&](PRIPUST &p) {
                p.MIKROCIP = stallion;
                p.CIP_KOBILA = QString::fromLatin1(mareChip);
                p.DATUM_P = core::dayNumber(2022, month, 1);
                p.REC_NO = u"P%1"_s.arg(month);
            }));
        QDir().mkpath(core::DataRoot::mlistFolder(u"KONJI"_s));
    }

    void current(const QString &chip)
    {
        KONJI &k = windows->record<KONJI>();
        k = KONJI();
        k.MIKROCIP = chip;
    }
    // Answers the output choice of the next print while `answer` runs: the PDF file, or cancelled.
    static void answerChoice(QTimer &answer, bool pdf)
    {
        QObject::connect(&answer, &QTimer::timeout, [pdf] {
            if (auto *chooser = qobject_cast<reportui::OutputTargetDialog *>(QApplication::activeModalWidget())) {
                if (!pdf) {
                    chooser->reject();
                    return;
                }
                chooser->pdfButton()->setChecked(true);
                chooser->accept();
            }
        });
        answer.start(20);
    }
    QString rendered(const QString &chip, int *pages = nullptr)
    {
        current(chip);
        report::testing::CheckedPages text;
        QString error;
        EXPECT_TRUE(common::renderSheet(herdBookSheetDefinition(), herdBookSheetContent(*windows), text, &error))
            << error.toStdString();
        EXPECT_TRUE(text.faults.isEmpty()) << text.faults.join(u'\n').toStdString();
        if (pages)
            *pages = text.pageCount();
        return text.text();
    }
    // Runs `procedure` as the horse list calls it for the horse `chip`, its
    // output choice (if it comes) answered with the PDF file or cancelled.
    ui::ResponseCode callSheet(const QString &procedure, const QString &chip, bool pdf)
    {
        QTimer answer;
        answerChoice(answer, pdf);
        ui::ProcedureCall caller;
        caller.name = u"BrowseKonji"_s;
        caller.session = windows;
        current(chip);
        return registry.call(procedure, ui::RequestCode::None, caller, nullptr);
    }
    QString printed(const QString &chip)
    {
        current(chip);
        QString error;
        EXPECT_EQ(printHerdBookSheet(*windows, common::SheetOutput::Pdf, nullptr, &error), ui::ResponseCode::Completed)
            << error.toStdString();
        return herdBookSheetFile(*windows);
    }
    // The sheet of `chip` laid out, its first page; the page check's faults
    // of every page in `faults`.
    report::Page firstPageOfSheet(const QString &chip, QStringList *faults)
    {
        struct Pages : report::testing::CheckedPages
        {
            bool addPage(const report::Page &page) override
            {
                pages << page;
                return CheckedPages::addPage(page);
            }
            QList<report::Page> pages;
        } sheet;
        current(chip);
        QString error;
        EXPECT_TRUE(common::renderSheet(herdBookSheetDefinition(), herdBookSheetContent(*windows), sheet, &error))
            << error.toStdString();
        *faults = sheet.faults;
        return sheet.pages.value(0);
    }

    // Names of 40 and 50 characters, and one of the name fields' whole 100.
    const QString forty = u"Favory Ancilla Bella Donna della Valle X"_s;
    const QString fifty = u"Conversano Bella Donna della Valle di Sopra PrimaX"_s;
    const QString hundred = (fifty + u" "_s + fifty).left(100);

    QString mare, stallion;
};

TEST_P(RudivHerdBookSheet, AMaresAndAStallionsSheets)
{
    int pages = 0;
    report::testing::expectMatchesGolden(rendered(mare, &pages), QStringLiteral(HERDBOOK_TEST_DATA "/sheet_mare.txt"));
    EXPECT_EQ(pages, 2);
    report::testing::expectMatchesGolden(rendered(stallion, &pages),
                                         QStringLiteral(HERDBOOK_TEST_DATA "/sheet_stallion.txt"));
    EXPECT_EQ(pages, 2);
}

TEST_P(RudivHerdBookSheet, ThePdfFileIsNamedSafelyAndReplaced)
{
    const QString folder = core::DataRoot::mlistFolder(u"KONJI"_s);
    const QString file = printed(mare);
    EXPECT_EQ(file, QDir(folder).filePath(u"Donja Livada_Salas_Ergela  Lipa_"_s + mare + u".PDF"_s));
    EXPECT_EQ(QFileInfo(printed(stallion)).fileName(), u"Cistina_Ergela Suma  d.o.o._"_s + stallion + u".PDF"_s);
    // No owner: two underscores before the chip.
    const QString unowned = rudivhorsetest::fortyHorses().at(36).chip;
    EXPECT_EQ(QFileInfo(printed(unowned)).fileName(), u"__"_s + unowned + u".PDF"_s);
    exec(u"UPDATE {KONJI} SET SH_VLASNIKA = '0006' WHERE MIKROCIP = :c"_s, {{u"c"_s, unowned}});
    const QString outside = printed(unowned);
    EXPECT_EQ(QFileInfo(outside).absolutePath(), QFileInfo(folder).absoluteFilePath()) << outside.toStdString();
    EXPECT_TRUE(QFile::exists(outside));

    QFile::resize(file, 10);
    EXPECT_EQ(printed(mare), file);
    EXPECT_GT(QFileInfo(file).size(), 1000);
    if (report::testing::toolAvailable(u"pdfinfo"_s)) {
        const QString info = report::testing::runTool(u"pdfinfo"_s, {file});
        EXPECT_TRUE(info.contains(u"MATICNI LIST"_s)) << info.toStdString();
        EXPECT_TRUE(info.contains(u"IspisMLista"_s));
        EXPECT_TRUE(info.contains(u"Pages:           2"_s)) << info.toStdString();
    }
    if (report::testing::toolAvailable(u"pdftotext"_s)) {
        const QString text = report::testing::runTool(u"pdftotext"_s, {file, u"-"_s});
        for (const QString &expected : {u"MATIČNI LIST"_s, u"Kobila Mara"_s, u"Daleki Predak"_s, u"Stara Kobila"_s,
                                        u"76.0"_s, u"75.0"_s, u"Treće"_s})
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
        EXPECT_EQ(text.count(u'\f'), 2);
    }
}

// A long name of a parent or an ancestor prints inside its column, clear of
// the year after it and of the line below: names of 40 and 50 characters
// whole, in smaller letters or on two lines; one of 100 (the field's whole
// length) in the smallest letters, cut with "…" where they end.
TEST_P(RudivHerdBookSheet, LongAncestorsNamesStayInsideTheirColumn)
{
    ASSERT_EQ(forty.size(), 40);
    ASSERT_EQ(fifty.size(), 50);
    exec(u"UPDATE {POREKLO} SET M_IME = :a, MOM_IME = :b, MOO_IME = 'Susedna', OOOO_IME = :c "
         "WHERE IME_GRLA = 'Kobila Mara'"_s,
         {{u"a"_s, fifty}, {u"b"_s, hundred}, {u"c"_s, forty}});
    exec(u"UPDATE {POREKLO} SET O_IME = :a WHERE IME_GRLA = 'Pastuv Sava'"_s, {{u"a"_s, fifty}});
    QStringList faults;
    const report::Page page = firstPageOfSheet(mare, &faults);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
    int found = 0;
    for (const report::PlacedItem &item : page.items) {
        const bool cut = item.text.endsWith(u'…') && hundred.startsWith(item.text.chopped(1))
                         && item.text.size() > 50;
        if (item.text != forty && item.text != fifty && !cut)
            continue;
        ++found;
        // The name's column: 41 to 87 mm on the dam's side, 138 to 184 mm on the sire's.
        const double left = item.rect.x();
        const QRectF ink = report::inkOf(item);
        EXPECT_LE(ink.right(), left + 46 + 0.01) << item.text.toStdString();
        EXPECT_GE(item.font.points, 4.5) << item.text.toStdString();
    }
    EXPECT_EQ(found, 4);
}

// The horse's own name on the first page prints inside its 62 mm before the
// "Mikročip:" column, as the ancestors' names do: in smaller letters or on two
// lines, up to the field's whole 100 characters.
TEST_P(RudivHerdBookSheet, ALongNameOfTheHorseStaysClearOfTheChipColumn)
{
    for (const QString &name : {forty, fifty, hundred}) {
        SCOPED_TRACE(name.size());
        exec(u"UPDATE {KONJI} SET IME_GRLA = :n WHERE MIKROCIP = :c"_s, {{u"n"_s, name}, {u"c"_s, mare}});
        QStringList faults;
        const report::Page page = firstPageOfSheet(mare, &faults);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
        int found = 0;
        for (const report::PlacedItem &item : page.items) {
            const bool cut = item.text.endsWith(u'…') && name.startsWith(item.text.chopped(1)) && item.text.size() > 50;
            if (item.text != name && !cut)
                continue;
            ++found;
            // The name's column: 48 to 110 mm on the sheet, "Mikročip:" at 114 mm.
            EXPECT_LE(report::inkOf(item).right(), item.rect.x() + 62 + 0.01) << item.text.toStdString();
            EXPECT_GE(item.font.points, 4.5) << item.text.toStdString();
        }
        EXPECT_EQ(found, 1);
    }
}

// Past the sheet's room the latest rows print: 10 grades of 12 years, 25 of 27 matings.
TEST_P(RudivHerdBookSheet, TheLatestRowsFillTheTables)
{
    for (int year = 2001; year <= 2012; ++year)
        ASSERT_TRUE(datatest::insertRow<OCENE>(*session, [&](OCENE &o) {
            o.MIKROCIP = stallion;
            o.GODINA = qint16(year);
        }));
    for (int day = 1; day <= 25; ++day)
        ASSERT_TRUE(datatest::insertRow<PRIPUST>(*session, [&](PRIPUST &p) {
            p.MIKROCIP = stallion;
            p.DATUM_P = core::dayNumber(2023, 1, day);
            p.REC_NO = u"Q%1"_s.arg(day);
        }));
    current(stallion);
    const common::SheetContent content = herdBookSheetContent(*windows);
    ASSERT_EQ(content.sections.size(), 3);
    const QList<report::Row> &grades = content.sections[0].rows;
    ASSERT_EQ(grades.size(), 10);
    EXPECT_EQ(grades.first().value(u"OCE:GODINA"_s).toInt(), 2003);
    EXPECT_EQ(grades.last().value(u"OCE:GODINA"_s).toInt(), 2012);
    const QList<report::Row> &uses = content.sections[2].rows;
    ASSERT_EQ(uses.size(), 25);
    EXPECT_EQ(uses.first().value(u"B:DATUM_O"_s).toInt(), core::dayNumber(2023, 1, 1));   // the two of 2022 left out
    EXPECT_EQ(uses.last().value(u"B:DATUM_O"_s).toInt(), core::dayNumber(2023, 1, 25));
}

// The menu's procedure: the output chosen first; PDF writes the sheet's own
// file without asking for a name and says where, a cancelled choice writes
// nothing.
TEST_P(RudivHerdBookSheet, TheOutputIsChosenFirst)
{
    current(mare);
    (void)herdBookSheetContent(*windows);
    const QString file = herdBookSheetFile(*windows);
    ASSERT_TRUE(file.endsWith(u"Lipa_"_s + mare + u".PDF"_s)) << file.toStdString();
    QFile::remove(file);
    for (const bool pdf : {false, true}) {
        EXPECT_EQ(callSheet(u"IspisMLista"_s, mare, pdf), pdf ? ui::ResponseCode::Completed : ui::ResponseCode::Cancelled);
        EXPECT_EQ(QFile::exists(file), pdf) << file.toStdString();
        // The file written is told, with its folder.
        EXPECT_EQ(shown().contains(u": Kreirana je datoteka: "_s + QDir::toNativeSeparators(file)), pdf)
            << shown().join(u'\n').toStdString();
    }
}

// The printer chosen at the start opens the preview: the output is not asked
// a second time, and no file is written.
TEST_P(RudivHerdBookSheet, ThePrinterChosenOpensThePreview)
{
    current(mare);
    (void)herdBookSheetContent(*windows);
    const QString file = herdBookSheetFile(*windows);
    QFile::remove(file);
    int questions = 0;
    int previews = 0;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *chooser = qobject_cast<reportui::OutputTargetDialog *>(modal)) {
            // A second question is cancelled: the print then ends without its preview.
            if (++questions > 1) {
                chooser->reject();
                return;
            }
            chooser->printerButton()->setChecked(true);
            chooser->accept();
        } else if (auto *preview = qobject_cast<reportui::PrintPreviewDialog *>(modal)) {
            ++previews;
            preview->reject();
        }
    });
    answer.start(20);
    ui::ProcedureCall caller;
    caller.name = u"BrowseKonji"_s;
    caller.session = windows;
    current(mare);
    (void)registry.call(u"IspisMLista"_s, ui::RequestCode::None, caller, nullptr);
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(previews, 1);
    EXPECT_FALSE(QFile::exists(file));
}

// A sheet's file that cannot be written (its folder is a plain file: no
// place to write) is told in Serbian with the writer's words after, and
// nothing is said to be made.
TEST_P(RudivHerdBookSheet, AFileThatCannotBeWrittenIsTold)
{
    current(mare);
    (void)herdBookSheetContent(*windows);
    const QString file = herdBookSheetFile(*windows);
    const QString folder = QFileInfo(file).absolutePath();
    ASSERT_TRUE(QDir(folder).removeRecursively());
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const qsizetype before = shown().size();
    EXPECT_EQ(callSheet(u"IspisMLista"_s, mare, true), ui::ResponseCode::Cancelled);
    QFile::remove(folder);
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_FALSE(QFile::exists(file));
    const QStringList told = shown().mid(before);
    ASSERT_EQ(told.size(), 1) << told.join(u'\n').toStdString();
    EXPECT_TRUE(told.first().contains(u"Matični list nije upisan u datoteku "_s + QDir::toNativeSeparators(file)))
        << told.first().toStdString();
    EXPECT_TRUE(told.first().contains(u"nije upisana"_s)) << told.first().toStdString();
}

// A horse the register no longer has, or a sheet whose rows cannot be read,
// is told before the output is asked for, and nothing prints.
TEST_P(RudivHerdBookSheet, AHorseThatCannotBeReadIsTold)
{
    const struct {
        const char *procedure, *chip, *breaks, *told;
    } cases[] = {
        {"IspisMLista", "688099999999999", "", "Matični list nije napravljen: grla sa mikročipom 688099999999999 nema u registru konja"},
        {"IspisMLista", "", "OCENE.GODINA", "Matični list nije napravljen: podaci grla sa mikročipom %1 nisu pročitani iz baze."},
        {"IspisOcenjivackogLista", "688099999999999", "", "Ocenjivački list nije napravljen: grla sa mikročipom 688099999999999 nema u registru konja"},
        {"IspisOcenjivackogLista", "", "VLASNICI.SH_VLASNIKA", "Ocenjivački list nije napravljen: podaci grla sa mikročipom %1 nisu pročitani iz baze."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.told);
        // The column a read of the sheet names, gone for the call.
        const QString broken = QString::fromLatin1(c.breaks);
        const QString table = broken.section(u'.', 0, 0), column = broken.section(u'.', 1);
        if (!broken.isEmpty())
            exec(u"ALTER TABLE {%1} RENAME COLUMN %2 TO %2_GONE"_s.arg(table, column));
        const QString chip = *c.chip ? QString::fromLatin1(c.chip) : mare;
        const qsizetype before = shown().size();
        // A choice of the output, had it come, is cancelled.
        EXPECT_EQ(callSheet(QString::fromLatin1(c.procedure), chip, false), ui::ResponseCode::Cancelled);
        if (!broken.isEmpty())
            exec(u"ALTER TABLE {%1} RENAME COLUMN %2_GONE TO %2"_s.arg(table, column));
        const QStringList told = shown().mid(before);
        ASSERT_EQ(told.size(), 1) << told.join(u'\n').toStdString();
        const QString expected = QString::fromUtf8(c.told).replace(u"%1"_s, mare);
        EXPECT_TRUE(told.first().contains(expected)) << told.first().toStdString();
        if (!broken.isEmpty())
            EXPECT_TRUE(told.first().contains(u"Pokušajte ponovo"_s)) << told.first().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, RudivHerdBookSheet, HB_ENGINES);

} // namespace

namespace {

using RudivScoringSheet = RudivHerdBookSheet;

// The scoring sheet's form in Cyrillic with the horse's eight fields; a
// horse without parents and owner leaves their boxes empty. No ruled blank
// runs through a label.
TEST_P(RudivScoringSheet, TheFormWithTheHorsesFields)
{
    exec(u"UPDATE {KONJI} SET MAJKA_IME = '', OTAC_IME = '' WHERE MIKROCIP = :c"_s,
         {{u"c"_s, rudivhorsetest::fortyHorses().at(36).chip}});
    for (const auto &[chip, file] : {std::pair{mare, "scoring_mare.txt"},
                                     std::pair{rudivhorsetest::fortyHorses().at(36).chip, "scoring_unowned.txt"}}) {
        current(chip);
        rudivprinttest::LinesClearOfTexts text;   // the date's blank clear of its label
        QString error;
        EXPECT_TRUE(common::renderSheet(scoringSheetDefinition(), scoringSheetContent(*windows), text, &error))
            << error.toStdString();
        EXPECT_EQ(text.pageCount(), 1);
        EXPECT_TRUE(text.faults.isEmpty()) << file << ": " << text.faults.join(u'\n').toStdString();
        report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/") + QLatin1String(file));
    }
}

// No caption of the scoring sheet's identity grid runs into the horse's value
// beside it (the longest, "ДАТУМ РОЂЕЊА:", before the date of birth).
TEST_P(RudivScoringSheet, TheCaptionsStandApartFromTheValues)
{
    current(mare);
    rudivprinttest::KeptPages sheet;
    QString error;
    ASSERT_TRUE(common::renderSheet(scoringSheetDefinition(), scoringSheetContent(*windows), sheet, &error))
        << error.toStdString();
    ASSERT_FALSE(sheet.pages.isEmpty());
    const QStringList together = rudivprinttest::wordsRunTogether(sheet.pages.first());
    EXPECT_TRUE(together.isEmpty()) << together.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, RudivScoringSheet, HB_ENGINES);

} // namespace
