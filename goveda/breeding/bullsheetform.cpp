// The bull's record sheet as a form: the values in millimetres of the report
// area (275 x 195, 6 mm from the left and 3 mm from the top of the sheet) and
// the blank form under them, drawn as ruled boxes with their Cyrillic captions.

#include "bullsheet.h"

#include "families/cattle/certificates/formitems.h"

using namespace Qt::StringLiterals;

namespace goveda {

namespace {

using common::FormCaption;
using cattle::FormItems;
using Font = common::FormFont;

// Places the front's values by field name, x, y and picture, in the same millimetre frame as the
// boxes and captions of frontArt. A value to the right of its caption shares the caption's y: the
// animal's name stands at (40, 22), its caption at (4, 22). Nothing ties the two lists together,
// so a row moved here must be moved in frontArt as well.
QList<report::Item> frontItems()
{
    FormItems f;
    // The sheet's number goes on the title line, just over the underscores that frontArt prints
    // from (160, 10.5).
    f.add("MBR", 164, 7, "@s7", Font::Arial10Bold);
    // The animal.
    f.add("GRL:IME_GRLA", 40, 22, "@s20");
    f.add("GRL:HB", 40, 26, "@s10");
    f.add("GRL:DEOGME", 81, 26, "@s1");
    f.add("GRL:IDG", 40, 30, "@s14");
    f.add("GRL:TETOVIR_GR", 40, 34, "@s13");
    f.add("MAT:REGBR", 40, 38, "@s20");
    f.add("GRL:KRVNAGRUPA", 40, 42, "@s9");
    f.add("GRL:RASA", 40, 46, "@s25");
    f.add("MAT:DATUMPRVOGSKOKA", 41, 58, "@d5b");
    f.add("GRL:DATUM", 41, 63, "@D5");
    f.add("GRL:DATIM_IZLUCENJA", 41, 67, "@d5B");
    f.add("VLA:IME", 40, 75, "@s25");
    f.add("MES:NAZIV", 40, 78, "@s25");
    f.add("VLA:IME", 40, 83, "@s25");
    f.add("MES:NAZIV", 40, 87, "@s25");
    // Fertility and the biological test.
    f.add("MAT:FERT_SKOK", 9, 147, "@n3B");
    // The columns at 27, 44 and 62 split the fertilised cows into total, first service and the
    // rest, under the small captions 3 mm higher at y 144.
    f.add("MAT:FERT_UK", 27, 147, "@n3B");
    f.add("MAT:FERT_PRVI", 44, 147, "@n3B");
    f.add("MAT:FERT_OST", 62, 147, "@n3B");
    f.add("MAT:FERT_TEL", 78, 147, "@n3B");
    // The digit in each name is the grade: these four values stand under the captions 2 to 5,
    // which have the same x and lie 4 mm higher.
    f.add("MAT:BIO2", 27, 164, "@n3B");
    f.add("MAT:BIO3", 44, 164, "@n3B");
    f.add("MAT:BIO4", 62, 164, "@n3B");
    f.add("MAT:BIO5", 78, 164, "@n3B");
    // The sire and its progeny tests.
    f.add("MAT:OTACIME", 112, 22, "@s30");
    f.add("MAT:OTACHB", 112, 26, "@s15");
    f.add("MAT:OTACID", 112, 30, "@s20");
    f.add("MAT:OTACRASA", 112, 34, "@s19");
    f.add("MAT:OTACRODJEN", 112, 38, "@d5b");
    f.add("MAT:OTACODGAJIVAC", 112, 42, "@s30");
    f.add("MAT:OTACNAPOMENA", 112, 46, "@s30");
    // The four test figures stand 4 mm below the captions ПДП, ПЖП, РТП and конформација, at the
    // same x. So the PZP field is the ПЖП column and the PTP field is the РТП column.
    f.add("MAT:OTACPDP", 93, 67, "@n10.2B");
    f.add("MAT:OTACPZP", 112, 67, "@n10.2b");
    f.add("MAT:OTACPTP", 128, 67, "@n10.2b");
    f.add("MAT:OTACKONF", 154, 67, "@n10.2b");
    f.add("MAT:OTACBRSIN", 98, 87, "@n3B");
    f.add("MAT:OTACMASAKL", 125, 87, "@n3b");
    f.add("MAT:OTACRAND", 145, 87, "@n10.2b");
    f.add("MAT:OTACRPV", 164, 87, "@n10.2b");
    // The dam, her calvings and her scores.
    f.add("REGMAJ", 112, 95, "@s15");
    f.add("MAT:MAJKAIME", 112, 99, "@s20");
    f.add("MAT:MAJKATETOVIR", 112, 103, "@s13");
    f.add("MAT:MAJKAHB", 112, 107, "@s10");
    // One caption, "Бр. и део ГМЕ", serves two values here, the number at x 112 and the part at
    // 170. The animal at y 26 and the dam's dam at y 139 have the same pair.
    f.add("MAT:MAJKADEO", 170, 108, "@s1");
    f.add("MAT:MAJKAID", 112, 111, "@s14");
    f.add("GRL:IDM2", 137, 111, "@s14");
    f.add("MAT:MAJKARASA", 112, 116, "@s19");
    f.add("MAT:MAJKADATUM", 112, 120, "@d5b");
    // The four lines of the dam's calvings. One list of heights drives all five columns, so
    // changing a height moves the whole line. The steps are 4, 4 and 5 mm, and the last line at
    // 156 stays inside its box, which runs from 125 to 161.
    const QList<double> parities{143, 147, 151, 156};
    f.rows("MAT:MAJKADT%1", 94, parities, "@d5b");
    f.rows("MAT:MAJKARBR%1", 113, parities, "@n1b");
    f.rows("MAT:MAJKABT%1", 131, parities, "@n1b");
    f.rows("MAT:MAJKAPRIP%1", 149, parities, "@n1b");
    f.rows("MAT:MAJKATOV%1", 167, parities, "@n1b");
    // The dam's scores are read from MAJ fields, while her dam's further down are MAT fields. Both
    // rows keep the order frame, form, muscling, udder, class, and the class is text where the
    // others are numbers.
    f.add("MAJ:OKVIR", 98, 168, "@n3.1b");
    f.add("MAJ:FORMA", 116, 168, "@n3.1b");
    f.add("MAJ:MUSKULOZ", 135, 168, "@n3.1b");
    f.add("MAJ:VIME", 152, 168, "@n3.1b");
    f.add("MAJ:KLASA", 170, 168, "@s3");
    // The grandparents.
    f.add("MAT:OOIME", 200, 22, "@s30");
    f.add("MAT:OOHB", 200, 26, "@s15");
    f.add("MAT:OOID", 200, 30, "@s20");
    f.add("MAT:OORASA", 200, 34, "@s19");
    // The same four test figures as the sire's, in the same order but at their own x. This block
    // has no column captions, so the order alone tells the reader which figure is which; MO's
    // block below works the same way.
    f.add("MAT:OOPDP", 197, 42, "@n10.2B");
    f.add("MAT:OOPZP", 213, 42, "@n10.2b");
    f.add("MAT:OOPTP", 233, 42, "@n10.2b");
    f.add("MAT:OOKONF", 248, 42, "@n10.2b");
    f.add("MAT:OMIME", 200, 55, "@s30");
    f.add("MAT:OMTETOVIR", 200, 58, "@s13");
    f.add("MAT:OMHB", 200, 63, "@s15");
    f.add("MAT:OMID", 200, 67, "@s20");
    f.add("MAT:OMRASA", 200, 71, "@s19");
    f.add("MAT:MOIME", 200, 99, "@s20");
    f.add("MAT:MOHB", 200, 103, "@s15");
    f.add("MAT:MOID", 200, 107, "@s20");
    f.add("MAT:MORASA", 200, 111, "@s19");
    f.add("MAT:MOPDP", 200, 119, "@n10.2B");
    f.add("MAT:MOPZP", 218, 119, "@n10.2b");
    f.add("MAT:MOPTP", 237, 119, "@n10.2b");
    f.add("MAT:MOKONF", 253, 119, "@n10.2b");
    // This date stands on the heading's own line, to the right of "ММ", and has no caption.
    f.add("MAT:MMDATUM", 200, 127, "@d5b");
    f.add("MAT:MMIME", 200, 131, "@s20");
    f.add("MAT:MMTETOVIR", 200, 135, "@s13");
    f.add("MAT:MMHB", 200, 139, "@s10");
    f.add("MAT:MMDEO", 254, 139, "@s1");
    f.add("MAT:MMID", 200, 143, "@s14");
    f.add("MAT:MMRASA", 200, 147, "@s19");
    f.add("MAT:MMOKVIR", 187, 160, "@n3.1b");
    f.add("MAT:MMFORMA", 203, 160, "@n3.1b");
    f.add("MAT:MMMUSKULOZ", 220, 160, "@n3.1b");
    f.add("MAT:MMVIME", 237, 160, "@n3.1b");
    f.add("MAT:MMKLASA", 253, 160, "@s3");
    // Below the form.
    f.text("Napomena:", 7, 176);
    // The lowest boxes end at y 173, so this line is outside the ruled form. Its two labels are
    // therefore text items beside the values and not captions in frontArt.
    f.add("GRL:NAPOMENA", 24, 176, "@s50");
    f.add("DATUMOCENE", 223, 176, "@d5b");
    f.text("Red.br. na smotri", 237, 176);
    f.add("GRL:RBNASMOTRI", 256, 176, "@n6b");
    return f.items;
}

// Places the back's values. Unlike on the front, these numbers differ from those in backArt: add 3
// to a row caption's y and 6 to a column caption's x. The withers height has its caption at y 16
// and its values at 19; the year column has its caption at x 108 and its values at 114.
QList<report::Item> backItems()
{
    FormItems b;
    // Each entry is one line of body measures: the fields of the first and second measuring, then
    // the height and picture they share. Keeping both fields in one entry keeps the two columns,
    // at x 66 and 84, level with each other.
    const struct { const char *first; const char *second; double y; const char *picture; } measures[] = {
        {"GRL:DATUM1", "GRL:DATUM2", 15, "@d5b"},         {"GRL:VGREBENA1", "GRL:VGREBENA2", 19, "@n5b"},
        {"GRL:OGRUDI1", "GRL:OGRUDI2", 23, "@n5b"},       {"GRL:SIRGRUDI1", "GRL:SIRGRUDI2", 27, "@n5b"},
        {"GRL:DGRUDI1", "GRL:DGRUDI2", 31, "@n5b"},       {"GRL:DTELA1", "GRL:DTELA2", 35, "@n5b"},
        {"GRL:TMASA1", "GRL:TMASA2", 39, "@n5b"}};
    for (const auto &m : measures) {
        b.add(m.first, 66, m.y, m.picture);
        b.add(m.second, 84, m.y, m.picture);
    }
    b.add("GRL:GODINA", 66, 46, "@n04b");
    b.add("GRL:MASARODJENJE", 66, 50, "@n4b");
    b.add("GRL:MASA4MES", 66, 54, "@n4b");
    b.add("GRL:MASA12MES", 66, 58, "@n5b");
    b.add("GRL:DNEVNIPRIRAST", 66, 62, "@n5b");
    b.add("GRL:BROJSIN", 17, 96, "@n5b");
    b.add("GRL:MASAKLANJE", 49, 96, "@n5b");
    b.add("GRL:RANDMAN", 84, 96, "@n10.2b");
    b.add("GRL:TOV_RPV", 98, 96, "@n10.2b");
    // Four yearly lines, 4 mm apart. The first lies 4 mm below the lower row of column captions,
    // which is at 16 in backArt and so at 19 here.
    const QList<double> years{23, 27, 31, 35};
    b.rows("MAT:GOD%1", 114, years, "@n04B");
    b.rows("MAT:UKSKOK%1", 140, years, "@n5b");
    b.rows("MAT:M%1", 213, years, "@n5b");
    b.rows("MAT:Z%1", 230, years, "@n5b");
    b.rows("MAT:U%1", 245, years, "@n5b");
    // The commission's yearly scores. Muscling comes before form here, the reverse of the score
    // rows on the front. The signature column, between the class and the note, gets no value.
    const QList<double> shows{122, 126, 130, 134};
    b.rows("MAT:DATUMS%1", 24, shows, "@d5b");
    b.rows("MAT:SMOTRAO%1", 49, shows, "@n5.2B");
    b.rows("MAT:SMOTRAM%1", 65, shows, "@n5.2B");
    b.rows("MAT:SMOTRAF%1", 81, shows, "@n5.2B");
    b.rows("MAT:SMOTRAK%1", 101, shows, "@s3");
    b.rows("MAT:SMOTRANAPOM%1", 182, shows, "@s30");
    b.rows("MAT:SMOTRARB%1", 249, shows, "@n6B");
    return b.items;
}

report::DrawFunction frontArt()
{
    // Each rectangle is x, y, width and height. They form three columns, from 2 to 88, 90 to 182
    // and 184 to 273, with 1 mm between a box and the next one down: the first ends at 15 + 77 =
    // 92 and its neighbour starts at 93. A changed height therefore shifts the boxes below it, and
    // their captions and values too.
    QList<QRectF> boxes{
        // the animal, the photograph, fertility and the biological test
        QRectF(2, 15, 86, 77), QRectF(2, 93, 86, 42), QRectF(2, 136, 86, 16), QRectF(2, 153, 86, 18),
        // the sire, its two progeny tests, the dam, her calvings and scores
        QRectF(90, 15, 92, 37), QRectF(90, 53, 92, 20), QRectF(90, 74, 92, 17), QRectF(90, 92, 92, 32),
        QRectF(90, 125, 92, 36), QRectF(90, 162, 92, 11),
        // OO, OM, MO, MM and the dam's dam's scores
        QRectF(184, 15, 89, 36), QRectF(184, 52, 89, 39), QRectF(184, 92, 89, 31), QRectF(184, 124, 89, 28),
        QRectF(184, 153, 89, 20)};
    // Entries are positional: x, y and text, then optionally a size and a flag that is set for the
    // title and the headings. Entries that stop early take FormCaption's own defaults.
    QList<FormCaption> captions{
        {100, 6, "МАТИЧНИ ЛИСТ БИКА бр.", 4.0, true}, {160, 10.5, "________________"},
        {4, 17, "ПОДАЦИ О ГРЛУ", 2.6, true},
        {4, 22, "Име"}, {4, 26, "Број и део у ГМЕ"}, {4, 30, "ИД"}, {4, 34, "Тетовир број"},
        {4, 38, "Бр.рег.подмлатка"}, {4, 42, "Крвна група"}, {4, 46, "Раса"}, {4, 50, "Удео гена"},
        {4, 54, "Увед.у гл.мат.књ."}, {4, 58, "Употр. у ПП од"}, {4, 63, "Датум рођења"},
        {4, 67, "Датум излучења"}, {4, 71, "Разлог излучења"}, {4, 75, "Одгајивач"}, {4, 78, "Место"},
        {4, 83, "Власник"}, {4, 87, "Место"}, {4, 89.5, "ПП* - природан припуст", 1.8},
        {4, 95, "Фотографија", 2.6, true},
        {4, 137, "Фертилност", 2.6, true}, {4, 141, "Укупан број скокова", 1.8}, {27, 141, "Оплођено крава", 1.8},
        {72, 141, "Добијено телади", 1.8}, {27, 144, "Укупно", 1.8}, {44, 144, "Први скок", 1.8},
        {62, 144, "Остали", 1.8},
        {4, 154, "Биолошки тест", 2.6, true}, {4, 158, "Оцењено", 1.8}, {27, 160, "2"}, {44, 160, "3"},
        {62, 160, "4"}, {78, 160, "5"}, {4, 167, "Просечна оцена телади", 1.8},
        {92, 17, "ОТАЦ", 2.6, true},
        {92, 22, "Име"}, {92, 26, "ХБ"}, {92, 30, "ИД"}, {92, 34, "Раса"}, {92, 38, "Рођен"},
        {92, 42, "Одгајивач"}, {92, 46, "Напомена"},
        {92, 54, "Прогени тест на меснатост", 2.4, true}, {93, 63, "ПДП"}, {112, 63, "ПЖП"}, {128, 63, "РТП"},
        {154, 63, "конформација"},
        {92, 70.5, "*ПДП-прос.дн.прираст; ПЖП-прос.жив.прир; РТП-рандман топле полутке; конформација(EUROP)", 1.5},
        {92, 75, "Прогени тест на товност", 2.4, true}, {93, 82, "Бр.синова"}, {118, 82, "Маса на клању, кг"},
        {145, 82, "% ранд."}, {164, 82, "РПВ"},
        {92, 95, "МАЈКА", 2.6, true}, {92, 99, "Име"}, {92, 103, "Тетовир"}, {92, 107, "Бр. и део ГМЕ"},
        {92, 111, "ИД"}, {92, 116, "Раса"}, {92, 120, "Рођена"}, {140, 120, "Одгајивач"},
        {92, 126, "Плодност мајке", 2.4, true}, {94, 131, "датум телења", 1.8}, {113, 131, "телење по реду", 1.8},
        {131, 131, "број телади", 1.8}, {149, 131, "потомство", 1.8}, {149, 136, "приплод", 1.8},
        {167, 136, "тов", 1.8},
        {92, 163, "Линеарна оцена", 2.0, true}, {98, 165, "Оквир", 1.8}, {116, 165, "Форма", 1.8},
        {135, 165, "Мускулоз", 1.8}, {152, 165, "Виме", 1.8}, {170, 165, "Класа", 1.8},
        {186, 17, "ОО", 2.6, true}, {186, 22, "Име"}, {186, 26, "ХБ"}, {186, 30, "ИД"}, {186, 34, "Раса"},
        {186, 38, "Прог. тест на", 1.8},
        {186, 52.3, "ОМ", 2.2, true}, {186, 55, "Име"}, {186, 58, "Тетовир"}, {186, 63, "ХБ"}, {186, 67, "ИД"},
        {186, 71, "Раса"},
        {186, 94, "МО", 2.6, true}, {186, 99, "Име"}, {186, 103, "ХБ"}, {186, 107, "ИД"}, {186, 111, "Раса"},
        {186, 115, "Прог. тест на", 1.8},
        {186, 127, "ММ", 2.6, true}, {186, 131, "Име"}, {186, 135, "Тетовир"}, {186, 139, "Бр. и део ГМЕ", 1.8},
        {186, 143, "ИД"}, {186, 147, "Раса"},
        {186, 154, "ЛИНЕАРНА ОЦЕНА ММ", 2.0, true}, {187, 157, "Оквир", 1.8}, {203, 157, "Форма", 1.8},
        {220, 157, "Мускулоз", 1.8}, {237, 157, "Виме", 1.8}, {253, 157, "Класа", 1.8}};
    // Both lists are moved from here, so nothing may read them after this call.
    return common::ruledFormArt(std::move(boxes), std::move(captions));
}

report::DrawFunction backArt()
{
    // The back's art stands 6 mm right and 3 mm down of the values' origin.
    QList<QRectF> boxes{QRectF(2, 4, 100, 35), QRectF(2, 39.2, 100, 41), QRectF(2, 81, 100, 16),
                        QRectF(106, 4, 160, 60), QRectF(4, 105, 262, 40)};
    // Captions share the boxes' frame, without the shift: the first box starts at (2, 4) and its
    // heading at (4, 6). With 3 added, the body mass caption at 35.8 comes to 38.8, beside its
    // values at 39.
    QList<FormCaption> captions{
        {4, 6, "ТЕЛЕСНЕ МЕРЕ БИКА", 2.6, true}, {4, 12, "Датум мерења"}, {4, 16, "Висина гребена, цм"},
        {4, 20, "Обим груди, цм"}, {4, 24, "Ширина груди, цм"}, {4, 28, "Дубина груди, цм"},
        {4, 32, "Дужина трупа, цм"}, {4, 35.8, "Телесна маса, кг"},
        {4, 40, "Перформанс тест", 2.6, true}, {4, 43, "Година"}, {4, 47, "Маса при рођењу (кг)"},
        {4, 51, "Маса са 4 месеца (кг)"}, {4, 55, "Маса са 12 месеци (кг)"},
        {4, 59, "Дневни прираст (гр)"}, {4, 66, "Напомена"},
        {4, 81.5, "ТЕСТ НА ТОВНОСТ", 2.6, true}, {4, 87, "Број синова", 1.8}, {24, 87, "Старост на клању", 1.8},
        {43, 87, "Маса на клању, кг", 1.8}, {60, 87, "Дневни прираст, г", 1.8}, {78, 87, "Рандман %", 1.8},
        {92, 87, "РПВ", 1.8},
        {108, 6, "Резултати употребе у природном припусту", 2.6, true}, {108, 12, "Година", 1.8},
        {134, 12, "Укупно скокова", 1.8}, {154, 12, "Оплођено крава", 1.8}, {154, 16, "Први скок", 1.8},
        {169, 16, "Остали", 1.8}, {184, 16, "Укупно", 1.8}, {207, 12, "Добијено телади", 1.8},
        {207, 16, "Мушке", 1.8}, {224, 16, "Женске", 1.8}, {239, 16, "Укупно", 1.8}, {108, 42, "Напомена"},
        {108, 53, "Напомена"},
        {6, 107, "ГОДИШЊЕ ОЦЕНЕ КОМИСИЈЕ", 2.6, true}, {18, 112.5, "Датум", 1.8}, {43, 112.5, "Оквир", 1.8},
        {59, 112.5, "Мускул.", 1.8}, {75, 112.5, "Форма", 1.8}, {95, 112.5, "Класа", 1.8},
        {124, 112.5, "Потпис", 1.8}, {176, 112.5, "Напомена", 1.8}};
    return common::ruledFormArt(std::move(boxes), std::move(captions));
}

} // namespace

// Joins each side's values with the art drawn under them. Only the name comes from the caller; the
// rest is fixed, and the lists are built anew on each call.
common::CertificateForm bullSheetForm(const QString &name)
{
    common::CertificateForm form;
    form.name = name;
    form.progressTitle = u"Report GRLA"_s;
    form.key = u"M"_s;
    form.frontTop = 0;
    // The front's last line starts at y 176, which leaves 13 mm of this height for anything added
    // below it.
    form.frontHeight = 189;
    form.backHeight = 195;
    form.front = frontItems();
    form.back = backItems();
    form.frontArt = frontArt();
    form.backArt = backArt();
    // The art is drawn by the functions set above; these names only go along with it, and no image
    // is opened here.
    form.frontArtName = u"mlbikp.jpg"_s;
    form.backArtName = u"mlbikz.jpg"_s;
    return form;
}

} // namespace goveda
