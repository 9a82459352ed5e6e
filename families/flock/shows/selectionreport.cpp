/*
 * Builds the one-page printout for a single male, either the selection request in Cyrillic or the
 * licensing report in Latin script. The two form builders only place captions and named value
 * slots; selectionReport wraps the chosen form in a ViewReport, joins owner and place to the
 * register and filters to one identifier. Slots are filled by name from the joined rows, the start
 * values or the values computed for each record, so a name changed in a form must change at its
 * source too. Nothing prints here: the caller receives the report and runs it.
 */
#include "selectionreport.h"

#include "common/shows/selectionform.h"
#include "families/flock/shows/selectionrules.h"

#include "common/roles/rolemap.h"
#include "platform/data/condition.h"
#include "platform/data/view.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/ui/appstate.h"

using namespace Qt::StringLiterals;

namespace flock::shows {
using namespace ::common;
using namespace ::common::shows;

namespace {

using common::FormText;
using common::FormValue;

QString settingText(const char *name) { return ui::AppState::instance().setting(QString::fromLatin1(name)).trimmed(); }

// A field of `table` by its prefix, 25 characters.
FormValue prefixedValue(double x, double y, const data::TableDef *table, const char *field)
{
    // The prefix keeps equally named fields apart: the licensing form prints plain ADRESA, the
    // organisation's address from the start values, as well as the owners' prefixed ADRESA.
    return FormValue{x, y, QString::fromLatin1(table->prefix) + u':' + QString::fromLatin1(field), u"@s25"_s};
}

// The boxes are stacked by hand, each starting where the one above ends: 22 + 11 = 33, 33 + 16 =
// 49, down to 195 + 18 = 213, just above the note at 214. Changing a height means shifting
// everything below it.
common::DrawnForm selectionForm(const SelectionReportProfile &p)
{
    common::DrawnForm page;
    page.name = u"IzvestajOdabir"_s;
    page.margins = QMarginsF(10, 10, 10, 10);
    page.height = 262;
    page.texts << FormText{.x = 0, .y = 0, .text = u"ЗАХТЕВ ЗА ИЗДАВАЊЕ РЕШЕЊА О ДОЗВОЛИ КОРИШЋЕЊА КВАЛИТЕТНОГ ПРИПЛОДНОГ"_s, .points = 8, .bold = true}
               << FormText{.x = 0, .y = 5, .text = u"МУШКОГ ГРЛА ЗА ПРИРОДНО ПАРЕЊЕ"_s, .points = 8, .bold = true}
               << FormText{.x = 0, .y = 11, .text = p.selectionTitle, .points = 8, .bold = true}
               << FormText{110, 17, u"Датум захтева:"_s};
    page.values << formValue(135, 17, "DATUMZAHTEVA", "@d6.");
    captionedBox(page, 22, 11, u"Основна одгајивачка организација:"_s);
    page.values << formValue(4, 27, "FIRMA", "@s64");
    captionedBox(page, 33, 16, u"Име и презиме и адреса власника (држаоца):"_s);
    page.values << prefixedValue(4, 37, p.owners, "IME") << prefixedValue(4, 41, p.places, "NAZIV") << prefixedValue(4, 45, p.owners, "ADRESA");
    captionedBox(page, 49, 11, u"Датум прегледа грла:"_s);
    page.values << formValue(40, 50, "DATUMODABIRA", "@d6.b");
    captionedBox(page, 60, 15, u"Тетовир / идентификациони број грла:"_s);
    page.values << formValue(4, 65, "TETOVIR", "@s12") << formValue(4, 69, "ACS", "@s20");
    page.texts << FormText{92, 61, u"Број у главној матичној књизи:"_s};
    page.values << formValue(94, 65, "HB", "@s13");
    captionedBox(page, 75, 11, u"Број педигреа:"_s);
    page.values << formValue(4, 80, "BROJPEDIGREA", "@s10");
    page.texts << FormText{92, 76, u"Раса:"_s};
    page.values << formValue(94, 80, "RASA", "@s25");
    captionedBox(page, 86, 11, u"Старост (датум рођења):"_s);
    page.values << formValue(4, 91, "DATUM", "@d6.");
    page.texts << FormText{92, 87, u"Број у комисијском записнику смотре:"_s};
    page.values << formValue(94, 91, "RBNASMOTRI", "@n6b");
    captionedBox(page, 97, 24, u"Оцена услова држања и коришћења грла:"_s);
    // Free text gets an area instead of a picture: 18 high from 102 ends at 120, just inside the
    // box that closes at 121.
    page.values << formValue(4, 102, "TEKSTOCENA", "", 172, 18);
    captionedBox(page, 121, 20, u"Препорука за коришћење грла:"_s);
    page.values << formValue(4, 126, "TEKSTPREPORUKA", "", 172, 14);
    captionedBox(page, 141, 20, u"Кратко образложење препоруке:"_s);
    page.values << formValue(4, 146, "TEKSTOBRAZLOZ", "", 172, 14);
    captionedBox(page, 161, 34, u"Подаци о грлу:"_s);
    const char *const labels[] = {"Телесна маса при рођењу (кг):", "Телесна маса са 12 месеци (кг):", "Дневни прираст (г):",
                                  "Висина гребена (цм):", "Дубина груди (цм):", "Обим груди (цм):", "Дужина трупа (цм):"};
    // Paired with the labels by index, so both arrays change together. The two weights come
    // straight from the register; the other five values are set for each record in
    // selectionReport.
    const char *const fields[][2] = {{"TEZINAJAG", "@n10.2b"}, {"MASA365", "@n10.2b"}, {"DPRIRAST", "@n-7b"},
                                     {"VG", "@n-7b"},          {"DG", "@n-7b"},        {"OG", "@n-7b"},
                                     {"DT", "@n-7b"}};
    // The count is written out and must match both arrays. The rows run from 166 to 166 + 4 * 6 =
    // 190, inside the box that spans 161 to 195.
    for (int i = 0; i < 7; ++i) {
        const double y = 166 + 4 * i;
        page.texts << FormText{4, y, QString::fromUtf8(labels[i])};
        page.values << formValue(70, y, fields[i][0], fields[i][1]);
    }
    captionedBox(page, 195, 18, u"Здравствено стање грла (потврђује ветеринарска станица печатом и потписом):"_s);
    page.texts << FormText{2, 214, u"Напомена: ____________________________________________________________"_s}
               << FormText{0, 235, u"Основна одгајивачка организација"_s} << FormText{110, 235, u"Регионална одгајивачка организација"_s}
               << FormText{0, 245, u"______________________________"_s} << FormText{110, 245, u"______________________________"_s};
    return page;
}

// Stacked the same way, from 10 + 16 = 26 down to 161 + 24 = 185. Only this form shows the
// licence, the class and the health text; it has no body measurements.
common::DrawnForm licensingForm(const SelectionReportProfile &p)
{
    common::DrawnForm page;
    page.name = u"IzvestajLicenc"_s;
    page.margins = QMarginsF(10, 10, 10, 10);
    page.height = 262;
    page.texts << FormText{.x = 0, .y = 0, .text = p.licensingTitle, .points = 10, .bold = true};
    captionedBox(page, 10, 16, u"Osnovna odgajivačka organizacija:"_s);
    page.values << formValue(4, 14, "FIRMA", "@s64") << formValue(4, 18, "ADRESA", "@s64") << formValue(4, 22, "MESTO", "@s64");
    captionedBox(page, 26, 16, u"Ime i prezime i adresa vlasnika (držaoca):"_s);
    page.values << prefixedValue(4, 30, p.owners, "IME") << prefixedValue(4, 34, p.places, "NAZIV") << prefixedValue(4, 38, p.owners, "ADRESA");
    captionedBox(page, 42, 16, u"Tetovir broj:"_s);
    page.values << formValue(4, 47, "TETOVIR", "@s12");
    page.texts << FormText{92, 43, u"Veterinarski broj:"_s};
    page.values << formValue(94, 47, "ACS", "@s20");
    page.texts << FormText{4, 52, u"Broj pedigrea:"_s};
    page.values << formValue(30, 52, "BROJPEDIGREA", "@s10");
    captionedBox(page, 58, 20, u"Rasa:"_s);
    page.values << formValue(4, 63, "RASA", "@s25");
    page.texts << FormText{92, 59, u"Starost (datum rođenja):"_s};
    page.values << formValue(94, 63, "DATUM", "@d6.");
    page.texts << FormText{92, 68, u"Broj dozvole:"_s} << FormText{92, 72, u"Važi do:"_s};
    page.values << formValue(115, 68, "BROJDOZVOLE", "@s20") << formValue(115, 72, "DATUMVAZENJAD", "@d5b");
    captionedBox(page, 78, 11, u"Klasa:"_s);
    page.values << formValue(20, 79, "KLASA", "@s3");
    captionedBox(page, 89, 24, u"Zdravstveno stanje:"_s);
    page.values << formValue(4, 94, "TEKSTZDRAV", "", 172, 18);
    captionedBox(page, 113, 24, u"Ocena uslova držanja i korišćenja grla:"_s);
    page.values << formValue(4, 118, "TEKSTOCENA", "", 172, 18);
    captionedBox(page, 137, 24, u"Preporuka za korišćenje grla:"_s);
    page.values << formValue(4, 142, "TEKSTPREPORUKA", "", 172, 18);
    captionedBox(page, 161, 24, u"Kratko obrazloženje preporuke:"_s);
    page.values << formValue(4, 166, "TEKSTOBRAZLOZ", "", 172, 18);
    page.texts << FormText{0, 195, u"Overava osnovna odgajivačka organizacija: ______________________________"_s}
               << FormText{0, 215, u"Komisija:"_s} << FormText{0, 225, u"1. ______________________"_s}
               << FormText{62, 225, u"2. ______________________"_s} << FormText{124, 225, u"3. ______________________"_s};
    return page;
}


} // namespace

std::unique_ptr<report::ViewReport> selectionReport(data::Session &session, const SelectionReportProfile &p,
                                                    bool licensing, const QString &id, const SelectionTexts &texts,
                                                    const QString &query)
{
    auto print = std::make_unique<report::ViewReport>(
        session, *p.animals, common::drawnFormDefinition(licensing ? licensingForm(p) : selectionForm(p)));
    data::View &view = print->view();
    // Outer joins keep the male on the report when its owner or place has no row. The owner join
    // comes first because its index goes into the next join, which finds the place through the
    // owner's row, not the male's.
    const int owner = view.join(*p.owners, data::View::Join::LeftOuter, {{p.animalOwner, p.ownerCode}});
    view.join(*p.places, data::View::Join::LeftOuter, {{p.ownerPlace, p.placeCode}}, owner);
    view.orderByKey(p.byId);
    using C = data::Condition;
    print->setBaseFilter(C::compare(0, p.animalId, C::Op::Equal, id.trimmed()));
    // One set of values serves both forms: plain ADRESA, MESTO and TEKSTZDRAV are drawn only by
    // the licensing form, DATUMZAHTEVA only by the selection form. An unset requestDay gives 0,
    // since calling an empty std::function would throw.
    print->setStartValues({{u"FIRMA"_s, settingText("NAZIVFIRME")},
                           {u"ADRESA"_s, settingText("ADRESA")},
                           {u"MESTO"_s, settingText("MESTO")},
                           {u"DATUMZAHTEVA"_s, p.requestDay ? p.requestDay() : 0},
                           {u"TEKSTOCENA"_s, texts.assessment},
                           {u"TEKSTPREPORUKA"_s, texts.recommendation},
                           {u"TEKSTOBRAZLOZ"_s, texts.justification},
                           {u"TEKSTZDRAV"_s, texts.health}});
    print->onRecord([](report::ReportEngine &e, const report::Row &row) {
        const auto number = [&row](const char *name) { return row.value(QString::fromLatin1(name)).toDouble(); };
        // With 4 kg at birth and 60 kg at twelve months this is 56000 / 365 = 153.4, cut to 153. A
        // twelve-month weight of 0 is not above the birth weight, so the gain is 0.
        e.setValue(u"DPRIRAST"_s, dailyGain(number("TEZINAJAG"), number("MASA365")));
        // With TEZ1 = 40, TEZ2 = 55 and TEZ3 = 0 the index is 1 and the suffix "2", so VG2, DG2,
        // OBIMGRUDI2 and DT2 are read. Only the weight decides: a set measured but not weighed is
        // passed over.
        const int set = latestWeighedSet(number("TEZ1"), number("TEZ2"), number("TEZ3"));
        const QString n = set < 0 ? QString() : QString::number(set + 1);
        // Each pair is the form's name and the register's column stem, which differ only for OG.
        // With no weighed set all four become 0 and no column is read, so the empty suffix does no
        // harm.
        for (const auto &[name, field] : {std::pair{"VG", "VG"}, {"DG", "DG"}, {"OG", "OBIMGRUDI"}, {"DT", "DT"}})
            e.setValue(QString::fromLatin1(name), set < 0 ? 0 : row.value(QString::fromLatin1(field) + n).toInt());
    });
    print->request().pendingFilter = query;
    return print;
}

} // namespace flock::shows
