// The female animal's record sheet as a form: A4 portrait, the values in
// millimetres of the front band (194 x 275 from 6/6) and of the back band
// (194 x 250, a page of its own for a culled animal), over the blank
// Cyrillic form drawn as ruled boxes with their captions.

#include "femalesheet.h"

#include "families/cattle/certificates/formitems.h"

using namespace Qt::StringLiterals;

namespace goveda {

namespace {

using common::FormCaption;
using cattle::FormItems;
using FF = common::FormFont;

// Tops, in millimetres, of the upper printed line of the nine calving rows. femaleFrontArt rules
// its lines one millimetre above these values and reads indexes 1 to 8, so the list must keep nine
// entries; changing one of those moves the text and its rule together.
const QList<double> kFirstLines{175, 185, 194, 203, 213, 222, 231, 241, 250};
// The lower line of the same rows, four or five millimetres further down: row 1 prints at 175 and
// 180, row 9 at 250 and 255, still inside the table's box, which ends at 260. Keep it as long as
// kFirstLines, or a row loses one of its halves.
const QList<double> kSecondLines{180, 189, 198, 208, 217, 227, 236, 245, 255};
// Five rows for the dam's own calvings, inside the box from 100 to 142; one more would have to fit
// between 135 and that edge.
const QList<double> kDamRows{114, 120, 124, 130, 135};

// The names are plain strings that must match those in the row made by assembleFemaleSheet, and
// the compiler does not notice one that differs. The positions are in the same millimetres as the
// art: a value moved here needs its caption moved in femaleFrontArt.
QList<report::Item> femaleFront()
{
    FormItems f;
    f.add("MBR", 122, 1, "@s7", FF::Arial10Bold);
    f.add("GRL:GODREG", 141, 1, "@n04b", FF::Arial10Bold);
    // The animal.
    f.add("GRL:IME_GRLA", 40, 17, "@s20");
    f.add("GRL:TETOVIR_GR", 40, 22, "@s13");
    f.add("MAT:REGBR", 40, 27, "@s20", FF::Arial8);
    f.add("GRL:DEOGME", 34, 33, "@s1");
    f.add("GRL:HB", 40, 33, "@s10");
    f.add("GRL:RB", 57, 33, "@s10");
    f.add("GRL:IDG", 41, 37, "@s14");
    // A width of 28 from x 41 ends at 69, just inside the column's right edge at 70.
    f.add("GRL:RASA", 41, 43, "@s25", FF::Normal, 28);
    f.add("GRL:DATUM", 18, 59, "@D5");
    f.add("GRL:DATIM_IZLUCENJA", 49, 59, "@d5B");
    // The owner's name goes under both captions, at 8 for "Одгајивач" and at 41 for "Власник", and
    // the place likewise below. The left copy ends at 8 + 28 = 36, before the right one starts.
    f.add("VLA:IME", 8, 74, "@s25", FF::Normal, 28);
    f.add("VLA:IME", 41, 74, "@s25", FF::Normal, 28);
    f.add("MES:NAZIV", 8, 79, "@s25", FF::Normal, 28);
    f.add("MES:NAZIV", 41, 79, "@s25", FF::Normal, 28);
    // The date and OKVIR are read by the sheet's plain names and not from GRL:, because the
    // assembly gives them as zero when showScores is off. Bound to the animal's own fields they
    // would ignore that setting.
    f.add("DATUMOCENE", 38, 94, "@d5b");
    f.add("OKVIR", 6, 104, "@n3.1b");
    f.add("FORMA", 18, 104, "@n3.1b");
    f.add("MUSKULOZ", 28, 104, "@n3.1b");
    f.add("VIME", 45, 104, "@n3.1b");
    f.add("GRL:KLASA", 61, 104, "@s3");
    f.add("GRL:DATUM1", 40, 114, "@d5b");
    f.add("GRL:DATUM2", 57, 114, "@d5b");
    // The field name is built from the stem and the number of the measuring: i = 0 and k = 2 give
    // GRL:VGREBENA2 at x 61, y 120. Both arrays are read by one index and must stay equally long;
    // the heights repeat those of the captions in femaleFrontArt.
    const char *measures[] = {"VGREBENA", "DTELA", "DUBTELA", "DGRUDI", "OGRUDI", "SKARLICE", "TMASA"};
    const double measureY[] = {120, 124, 130, 135, 139, 144, 150};
    for (int i = 0; i < 7; ++i) {
        for (int k = 1; k <= 2; ++k) {
            const QByteArray name = QStringLiteral("GRL:%1%2").arg(QLatin1StringView(measures[i])).arg(k).toLatin1();
            f.add(name.constData(), k == 1 ? 44 : 61, measureY[i], "@n5b");
        }
    }
    // The sire and his progeny test.
    f.add("MAT:OTACIME", 95, 17, "@s30");
    f.add("MAT:OTACHB", 95, 22, "@s15");
    f.add("MAT:OTACID", 95, 27, "@s20");
    f.add("MAT:OTACPDP", 72, 45, "@n10.2B");
    f.add("MAT:OTACPZP", 83, 45, "@n10.2b");
    f.add("MAT:OTACPTP", 97, 45, "@n10.2b");
    f.add("MAT:OTACKONF", 115, 45, "@n10.2b");
    // The dam and her fertility.
    f.add("MAJ:DATUM", 118, 74, "@D5b");
    f.add("MAT:MAJKAIME", 95, 79, "@s20", FF::Normal, 15);
    f.add("MAT:MAJKATETOVIR", 111, 79, "@s13", FF::Normal, 18);
    f.add("REGMAJ", 95, 83, "@s15");
    f.add("MAT:MAJKAHB", 95, 88, "@s10");
    f.add("MAT:MAJKADEO", 122, 88, "@s1");
    f.add("MAT:MAJKAID", 93, 94, "@s14");
    // The animal's own second dam identifier stands beside the dam's. For a dam found in no source
    // MAT:MAJKAID is itself that second identifier, so the same number then shows twice.
    f.add("GRL:IDM2", 111, 94, "@s14");
    // The position in the list, counted from 1, takes the place of %1: MAT:MAJKADT1 goes to y 114
    // and MAT:MAJKADT5 to 135.
    f.rows("MAT:MAJKADT%1", 72, kDamRows, "@d5b");
    f.rows("MAT:MAJKARBR%1", 85, kDamRows, "@n1b");
    f.rows("MAT:MAJKABT%1", 97, kDamRows, "@n1b");
    f.rows("MAT:MAJKAPRIP%1", 111, kDamRows, "@n1b");
    f.rows("MAT:MAJKATOV%1", 122, kDamRows, "@n1b");
    f.add("MAJ:OKVIR", 74, 150, "@n3.1b");
    f.add("MAJ:FORMA", 85, 150, "@n3.1b");
    f.add("MAJ:MUSKULOZ", 97, 150, "@n3.1b");
    f.add("MAJ:VIME", 112, 150, "@n3.1b");
    f.add("MAJ:KLASA", 121, 150, "@s3");
    // The grandparents.
    f.add("MAT:OOIME", 153, 17, "@s30", FF::Normal, 33);
    f.add("MAT:OOHB", 153, 22, "@s15", FF::Normal, 33);
    f.add("MAT:OOID", 153, 27, "@s20", FF::Normal, 33);
    f.add("MAT:OMIME", 153, 37, "@s30");
    f.add("MAT:OMHB", 153, 43, "@s15");
    f.add("MAT:OMID", 153, 48, "@s20");
    f.add("MAT:OMOKVIR", 131, 64, "@n3.1b");
    f.add("MAT:OMFORMA", 140, 64, "@n3.1b");
    f.add("MAT:OMMUSKULOZ", 153, 64, "@n3.1b");
    f.add("MAT:OMVIME", 164, 64, "@n3.1b");
    f.add("MAT:OMKLASA", 180, 64, "@s3");
    f.add("MAT:MOIME", 153, 79, "@s20");
    f.add("MAT:MOHB", 153, 83, "@s15");
    f.add("MAT:MOID", 153, 88, "@s20");
    f.add("MAT:MMIME", 153, 94, "@s20");
    f.add("MAT:MMTETOVIR", 177, 94, "@s13");
    f.add("MAT:MMHB", 153, 98, "@s10");
    f.add("MAT:MMDEO", 177, 98, "@s1");
    f.add("MAT:MMID", 153, 104, "@s14");
    f.add("MAT:MMDATUM", 153, 109, "@d5b");
    f.add("MAT:MMUKRBR", 142, 120, "@n2B");
    f.add("MAT:MMUKTEL", 155, 120, "@n3B");
    f.add("MAT:MMUKTOV", 166, 120, "@n3B");
    f.add("MAT:MMUKPRIP", 180, 120, "@n3B");
    f.add("MAT:MMOKVIR", 134, 150, "@n3.1b");
    f.add("MAT:MMFORMA", 143, 150, "@n3.1b");
    f.add("MAT:MMMUSKULOZ", 156, 150, "@n3.1b");
    f.add("MAT:MMVIME", 167, 150, "@n3.1b");
    f.add("MAT:MMKLASA", 180, 150, "@s3");
    // Her calvings, two lines a row.
    f.rows("MAT:DO%1", 8, kFirstLines, "@d5b");
    // Shares x 8 with DO, so that the insemination date reads above the calving date, as in the
    // table's two-line heading. An insemination with no calving yet fills DO and leaves DT at
    // zero.
    f.rows("MAT:DT%1", 8, kSecondLines, "@d5b");
    f.rows("MAT:OS%1", 28, kFirstLines, "@n2b");
    f.rows("MAT:PAR%1", 28, kSecondLines, "@n2b");
    f.rows("MAT:SP%1", 42, kFirstLines, "@n5b");
    f.rows("MAT:MT%1", 42, kSecondLines, "@n5b");
    // The width of 16 ends this column at 71, short of the calf's columns that begin at 77,
    // although the picture allows twenty characters.
    f.rows("MAT:BIK%1", 55, kFirstLines, "@s20", FF::Normal, 16);
    f.rows("MAT:POL%1", 79, kFirstLines, "@s1");
    f.rows("MAT:TTT%1", 77, kSecondLines, "@n3B");
    f.rows("MAT:OT%1", 99, kFirstLines, "@n1B");
    f.rows("MAT:OTT%1", 96, kSecondLines, "@s1");
    // Not the value of MAT:OTT%1 beside it: that one is a character at x 96, this one a number at
    // 102. The names differ by the prefix alone, so dropping or adding it would print the wrong
    // one.
    f.rows("OTT%1", 102, kSecondLines, "@n1b");
    f.rows("MAT:REG%1", 111, kFirstLines, "@s15");
    f.rows("MAT:TT%1", 108, kSecondLines, "@s13", FF::Normal, 12);
    f.rows("MAT:TID%1", 121, kSecondLines, "@s26", FF::Normal, 22);
    f.rows("MAT:ODL%1", 153, kFirstLines, "@d5b", FF::Normal, 12);
    f.rows("MAT:TMODL%1", 153, kSecondLines, "@n3B", FF::Normal, 12);
    f.rows("STAT%1", 178, kFirstLines, "@s5");
    // This caption and "Red.br. na smotri" are items and not part of the drawn form; the text test
    // looks for both with the renderer's graphics off.
    f.text("Napomena:", 4, 266);
    f.add("GRL:NAPOMENA", 19, 266, "@s50", FF::Normal, 71);
    f.text("Red.br. na smotri", 156, 265);
    f.add("GRL:RBNASMOTRI", 180, 265, "@n6b");
    return f.items;
}

// Names without a prefix are worked out by the assembly. The totals here count calvings beyond the
// nine rows of the front, so they can be higher than what the front page shows.
QList<report::Item> femaleBack()
{
    FormItems b;
    const auto big = [&b](const char *name, double x, double y, const char *picture, double width = 0) {
        b.add(name, x, y, picture, FF::Arial12Bold, width);
    };
    big("UKTELENJA", 49, 41, "@n2b");
    big("UKTELADI", 49, 51, "@n2b");
    big("UKPRIPLOD", 49, 63, "@n2b");
    big("UKTOV", 49, 78, "@n2b");
    big("GRL:DATIM_IZLUCENJA", 153, 32, "@d5b", 19);
    big("GRL:NACINIZLUCENJA", 107, 51, "@s15", 62);
    big("RIZ:RAZLOG", 107, 70, "@s60", 72);
    big("GODSTAR", 61, 111, "@n2b");
    big("MESSTAR", 94, 111, "@n2b");
    // The note composed by the assembly, such as "Datum izlučenja:15/05/18 - Klanje", not the
    // animal's own GRL:NAPOMENA of the front. At y 162 it stands just above the ruled line at 164.
    big("NAPOMENA", 25, 162, "@s50", 147);
    return b.items;
}

// Collects boxes and captions in the coordinates of femaleFront and hands them to ruledFormArt.
// Nothing ties a caption to its value but the matching numbers, for instance "Телесна маса" and
// TMASA, both at y 150.
report::DrawFunction femaleFrontArt()
{
    QList<QRectF> boxes{
        // Three columns of boxed tables; the breeder's and owner's captions
        // share the box of their names and places.
        QRectF(0, 10, 70, 40), QRectF(0, 50, 70, 14), QRectF(0, 64, 70, 22), QRectF(0, 86, 70, 22),
        QRectF(0, 108, 70, 48), QRectF(72, 10, 56, 24), QRectF(72, 34, 56, 20), QRectF(72, 54, 56, 16),
        QRectF(72, 70, 56, 30), QRectF(72, 100, 56, 42), QRectF(72, 142, 56, 14), QRectF(130, 10, 64, 24),
        QRectF(130, 34, 64, 36), QRectF(130, 70, 64, 22), QRectF(130, 92, 64, 50), QRectF(130, 142, 64, 14),
        // The fertility table: its heading and nine rows of two lines.
        QRectF(0, 158, 194, 16), QRectF(0, 174, 194, 86)};
    // A rectangle of no height serves as a single rule. The loop starts at the second row because
    // the first one's top, 175 - 1 = 174, is already the box's edge; the rules run from 184 to 249
    // and the box closes the ninth row at 260.
    for (int n = 1; n < 9; ++n)
        boxes.append(QRectF(0, kFirstLines[n] - 1, 194, 0));
    QList<FormCaption> captions{
        {50, 1, "МАТИЧНИ ЛИСТ КРАВЕ бр.", 3.5, true},
        {2, 11, "ПОДАЦИ О ГРЛУ (1)", 2.6, true}, {2, 17, "ИМЕ"}, {2, 22, "ТЕТОВИР"}, {2, 27, "БРОЈ РЕГИСТРА"},
        {2, 33, "БРОЈ И ДЕО ГМЕ"}, {2, 37, "ИД"}, {2, 43, "РАСА"}, {2, 46.6, "МЕЛЕЗ (удео гена)"},
        {2, 52, "Датум рођења"}, {38, 52, "Датум излучења"}, {2, 67, "Одгајивач", 2}, {36, 67, "Власник", 2},
        {2, 71, "Место", 2}, {36, 71, "Место", 2},
        {2, 87, "ЛИНЕАРНА ОЦЕНА (2)", 2.6, true}, {2, 94, "Датум оцењ."}, {4, 99, "Оквир", 2}, {16, 99, "Форма", 2},
        {27, 99, "Мускулоз", 2}, {44, 99, "Виме", 2}, {59, 99, "Класа", 2},
        {2, 109, "ТЕЛЕСНЕ МЕРЕ (3)", 2.6, true}, {40, 109, "Датум 1", 2}, {57, 109, "Датум 2", 2},
        {2, 120, "Висина гребена", 2}, {2, 124, "Дужина тела", 2}, {2, 130, "Дубина тела", 2},
        {2, 135, "Дубина груди", 2}, {2, 139, "Обим груди", 2}, {2, 144, "Ширина кукова", 2},
        {2, 150, "Телесна маса", 2},
        {74, 11, "ОТАЦ", 2.6, true}, {74, 17, "Име"}, {74, 22, "Број у ГМЕ"}, {74, 27, "ИД"},
        {74, 35, "Прогени тест на меснатост", 2.2, true}, {74, 40, "ПДП", 2}, {85, 40, "ПЖП", 2}, {99, 40, "РТП", 2},
        {113, 40, "конформација", 2},
        {73, 50, "ПДП-прос.дн.прираст; ПЖП-прос.живот.прираст; РТП-рандман топлих трупова; конф.-EUROP", 1.1},
        {74, 55, "ЛИНЕАРНА ОЦЕНА", 2.2, true}, {74, 61, "Оквир", 2}, {85, 61, "Форма", 2},
        {97, 61, "Мускулоз.", 2}, {111, 61, "Виме", 2}, {121, 61, "Класа", 2},
        {74, 74, "МАЈКА (датум рођ.)", 2.4, true}, {74, 79, "Име и тет."}, {74, 83, "Бр.регистра"},
        {74, 88, "БРОЈ И ДЕО ГМЕ"}, {74, 94, "ИД"},
        {74, 101, "Плодност мајке", 2.2, true}, {73, 106, "датум телења", 1.5}, {85, 106, "телење по реду", 1.5},
        {97.5, 106, "број телади", 1.5}, {110, 104, "потомство", 1.6}, {110, 108, "приплод", 1.6},
        {121, 108, "тов", 1.6},
        {74, 143, "ЛИНЕАРНА ОЦЕНА МАЈКЕ", 2.2, true},
        {132, 11, "О.О.", 2.6, true}, {132, 17, "Име"}, {132, 22, "Број у ГМЕ"}, {132, 27, "ИД"},
        {132, 34.2, "О.М.", 2.4, true}, {132, 37, "Име и тет."}, {132, 43, "Број у ГМЕ"}, {132, 48, "ИД"},
        {131, 59, "Оквир", 2}, {140, 59, "Форма", 2}, {153, 59, "Мускулоз", 2}, {164, 59, "Виме", 2},
        {180, 59, "Класа", 2},
        {132, 71, "М.О.", 2.6, true}, {132, 79, "Име"}, {132, 83, "Број у ГМЕ"}, {132, 88, "ИД"},
        {132, 93, "М.М.", 2.6, true}, {140, 94, "Име"}, {168, 94, "Тет.бр"}, {132, 98, "БРОЈ И ДЕО ГМЕ", 2},
        {132, 104, "ИД"}, {132, 109, "датум рођења"}, {140, 115, "ук.телења", 1.6}, {153, 115, "ук.телади", 1.6},
        {165, 115, "за тов", 1.6}, {178, 115, "за приплод", 1.6},
        {132, 143, "ЛИНЕАРНА ОЦЕНА М.М.", 2.2, true},
        {2, 159, "ПЛОДНОСТ (4)", 2.6, true}, {2, 163, "Оплодња и телење", 1.8}, {2, 167, "Дат.оплодње", 1.6},
        {2, 170, "Дат.телења", 1.6}, {24, 167, "Евид.бр.ВО", 1.6}, {24, 170, "Ред.бр.тел", 1.6}, {42, 167, "СП", 1.6},
        {42, 170, "МТИ", 1.6}, {55, 167, "Отац телета", 1.6}, {76, 163, "Подаци о телету и току телења", 1.8},
        {77, 167, "Пол", 1.6}, {77, 170, "ТМ", 1.6}, {96, 167, "ОТ", 1.6}, {96, 170, "ОТТ", 1.6},
        {108, 167, "Број у Регистру", 1.6}, {108, 170, "Тетовир/ИД број", 1.6}, {150, 167, "Датум одлучења", 1.6},
        {150, 170, "ТМ при одлучењу", 1.6}, {176, 167, "Примедба", 1.6},
        {1, 261, "*Евид.бр.ВО-Евидентирани број ВО(припуста) по реду;СП-Сервис период;МТИ-Међутелидбени интервал;"
                 "ОТ/ОТТ-Оцена телета/тока телења;ТМ-телесна маса", 1.5}};
    return common::ruledFormArt(std::move(boxes), std::move(captions));
}

report::DrawFunction femaleBackArt()
{
    QList<QRectF> boxes{QRectF(4, 20, 90, 80), QRectF(100, 20, 90, 80), QRectF(4, 104, 186, 14),
                        QRectF(4, 122, 186, 60), QRectF(4, 190, 186, 50)};
    // Five writing lines from 134 to 174, within the note box that ends at 182.
    for (int line = 0; line < 5; ++line)
        boxes.append(QRectF(8, 134 + line * 10, 178, 0));
    QList<FormCaption> captions{
        {20, 6, "ПОДАЦИ О ЖИВОТНОЈ ПРОИЗВОДЊИ И ПЛОДНОСТИ КРАВЕ", 4, true},
        {6, 22, "Животна производња:", 3, true}, {6, 32, "Плодност:", 3, true},
        {6, 41, "Укупно телења:", 3}, {6, 51, "Укупно телади:", 3}, {6, 60, "Укупно потомства", 3},
        {6, 64, "за приплод", 3}, {6, 78, "Укупно потомства за тов:", 2.6},
        {102, 32, "Датум излучења:", 3}, {102, 45, "Начин излучења:", 3}, {102, 64, "Разлог излучења:", 3},
        {6, 111, "Старост при излучењу :", 3}, {70, 111, "година", 3}, {102, 111, "месеци", 3},
        {6, 124, "Напомена", 3, true},
        {40, 200, "(печат установе)", 2.4}, {6, 222, "Податке оверава основна одг.организација:", 3},
        {150, 222, "М.П.", 3, true}};
    return common::ruledFormArt(std::move(boxes), std::move(captions));
}

} // namespace

common::CertificateForm femaleSheetForm(const QString &name)
{
    common::CertificateForm form;
    form.name = name;
    form.title = u"GRLA Report"_s;
    form.progressTitle = u"Report GRLA"_s;
    form.key = u"Ž"_s;
    form.portrait = true;
    form.frontTop = 0;
    // The lowest front values stand at 266, so the band needs nearly its whole height; with 6
    // millimetres above it, it ends at 281 of the page's 297.
    form.frontHeight = 275;
    form.backHeight = 250;
    // Names the row value that decides on the back page: IZLUCENA is zero for an animal without a
    // culling date, and her sheet then has one page.
    form.backWhen = u"IZLUCENA"_s;
    form.front = femaleFront();
    form.back = femaleBack();
    form.frontArt = femaleFrontArt();
    form.backArt = femaleBackArt();
    form.frontArtName = u"mlkravap.jpg"_s;
    form.backArtName = u"mlkravaz.jpg"_s;
    return form;
}

} // namespace goveda
