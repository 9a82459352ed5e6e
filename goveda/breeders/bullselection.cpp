/*
 * Builds a one-page form for a single animal and registers the procedure that prints it. The
 * procedure takes the animal's IDG and three texts from the record buffers of the caller's
 * session, so both records must be loaded before it is called. The texts are written into the form
 * while it is being laid out, whereas the other contents are placed as field names and read from a
 * view of the animal joined to its owner and place. The form is therefore made anew for each
 * print.
 */
#include "bullselection.h"

#include "common/letters/drawnform.h"
#include "common/shows/selectionform.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/PIZVEST.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"
#include "platform/data/view.h"

using namespace Qt::StringLiterals;

namespace goveda {

namespace {

using common::FormText;
using common::FormValue;
using common::shows::captionedBox;
using common::shows::formValue;

// The form on the page's content area (180 x 262 within margins of 10 mm).
common::DrawnForm bullSelectionForm(const BullSelectionTexts &texts)
{
    common::DrawnForm page;
    page.name = u"IzvestajOdabir"_s;
    page.margins = QMarginsF(10, 10, 10, 10);
    page.height = 262;
    page.texts << FormText{0, 0, u"ЗАХТЕВ ЗА ИЗДАВАЊЕ ДОЗВОЛЕ ЗА КОРИШЋЕЊЕ КВАЛИТЕТНОГ ПРИПЛОДНОГ"_s, 8, true}
               << FormText{0, 5, u"МУШКОГ ГРЛА ЗА ПРИРОДНО ПАРЕЊЕ"_s, 8, true}
               << FormText{0, 11, u"ИЗВЕШТАЈ О ОДАБИРУ БИКОВА ЗА ПРИРОДНО ПАРЕЊЕ"_s, 8, true}
               << FormText{120, 17, u"Датум захтева: ____________"_s};

    // The boxes are stacked by hand: tops at 22, 33, 44, 55 and 66, each 11 mm high, so one starts
    // where the last ends. Values sit 5 mm below the top of their box. Changing one height means
    // moving everything beneath it.
    captionedBox(page, 22, 11, u"Основна одгајивачка организација:"_s);
    // FIRMA is no table column; bullSelectionReport sets it as a start value.
    page.values << formValue(4, 27, "FIRMA", "@s64");
    captionedBox(page, 33, 11, u"Име и презиме и адреса власника (држаоца):"_s);
    page.values << formValue(4, 38, "VLA:IME", "@s30") << formValue(70, 38, "MES:NAZIV", "@s25") << formValue(120, 38, "VLA:ADRESA", "@s30");
    captionedBox(page, 44, 11, u"Тетовир / идентификациони број грла:"_s);
    page.values << formValue(4, 49, "GRL:TETOVIR_GR", "@s14") << formValue(40, 49, "GRL:IDG", "@s15");
    page.texts << FormText{92, 45, u"Број у главној матичној књизи:"_s};
    page.values << formValue(94, 49, "GRL:HB", "@s11");
    captionedBox(page, 55, 11, u"Број педигреа:"_s);
    page.values << formValue(4, 60, "GRL:BROJPEDIGREA", "@s30");
    page.texts << FormText{92, 56, u"Раса:"_s};
    page.values << formValue(94, 60, "GRL:RASA", "@s20");
    captionedBox(page, 66, 11, u"Старост (датум рођења):"_s);
    page.values << formValue(4, 71, "GRL:DATUM", "@d6.");
    page.texts << FormText{62, 67, u"Број у записнику комисије са смотре одабира:"_s};
    page.values << formValue(64, 71, "GRL:RBNASMOTRI", "@n6");

    // The text member is a reference into the caller's texts, which is enough because the array is
    // used up within this function.
    const struct { double y; const char *caption; const QString &text; } blocks[] = {
        {78, "Оцена услова држања и коришћења грла:", texts.assessment},
        {108, "Препорука за коришћење грла:", texts.recommendation},
        {138, "Кратко образложење препоруке:", texts.justification}};
    for (const auto &b : blocks) {
        captionedBox(page, b.y, 29, QString::fromUtf8(b.caption));
        // The text leaves 4 mm on both sides of the 180 mm page (4 + 172 = 176) and ends at y +
        // 28, inside the 29 mm box. The first box thus runs from 78 to 107 and the next starts at
        // 108.
        page.texts << FormText{.x = 4, .y = b.y + 5, .text = b.text, .width = 172, .height = 23};
    }
    captionedBox(page, 168, 11, u"Напомена:"_s);
    page.values << formValue(4, 173, "GRL:NAPOMENA", "@s50");

    // The measurements: a row of captions over the bull's values.
    const struct { double x; const char *caption; const char *field; const char *picture; } table[] = {
        {0, "Датум", "GRL:DATUM1", "@d5b"}, {20, "Ид. број бика", "GRL:IDG", "@s15"},
        {50, "Маса при\nрођењу, kg", "GRL:MASARODJENJE", "@n4b"}, {70, "Маса са\n12 мес., kg", "GRL:MASA12MES", "@n4b"},
        {90, "Дневни\nприраст, g", "GRL:DNEVNIPRIRAST", "@n6b"}, {108, "Висина\nгребена, cm", "GRL:VGREBENA1", "@n5b"},
        {126, "Дубина\nгруди, cm", "GRL:DGRUDI1", "@n5b"}, {144, "Обим\nгруди, cm", "GRL:OGRUDI1", "@n5b"},
        {162, "Дужина\nтела, cm", "GRL:DTELA1", "@n5b"}};
    page.boxes << QRectF(0, 181, 180, 18);
    // Halves the 18 mm box: captions from 182 with a height of 8 end on this line, and the values
    // stand below it at 193.
    page.lines << QLineF(0, 190, 180, 190);
    for (const auto &c : table) {
        // The first column starts on the box's own left edge, so it needs no dividing line.
        if (c.x > 0)
            page.lines << QLineF(c.x, 181, c.x, 199);
        // The column at 20 reaches to 50 and so has room for a caption of 29 mm; the others get
        // 18. The test is on the position itself, so moving that column in the table means
        // changing the 20 here too.
        page.texts << FormText{c.x + 1, 182, QString::fromUtf8(c.caption), 6, false, c.x == 20 ? 29.0 : 18.0, 8};
        page.values << formValue(c.x + 1, 193, c.field, c.picture);
    }

    page.texts << FormText{0, 205, u"Датум прегледа: ____________"_s}
               << FormText{0, 213, u"Потврда ветеринара о здравственом стању грла:"_s}
               << FormText{0, 235, u"Подносилац захтева"_s} << FormText{70, 235, u"М.П."_s}
               << FormText{120, 235, u"Комисија"_s};
    // The line at 225 is for the veterinarian's confirmation; the two at 248 are for the applicant
    // and the commission, under captions at the same x.
    page.lines << QLineF(0, 225, 100, 225) << QLineF(0, 248, 60, 248) << QLineF(120, 248, 180, 248);
    return page;
}

} // namespace

std::unique_ptr<report::ViewReport> bullSelectionReport(data::Session &session, const QString &animal,
                                                        const BullSelectionTexts &texts)
{
    auto print = std::make_unique<report::ViewReport>(session, GRLA::def(), common::drawnFormDefinition(bullSelectionForm(texts)));
    data::View &view = print->view();
    // Outer joins keep the animal's row when its owner or place is not found; those fields then
    // stay empty and the form can still be printed.
    const int owner = view.join(VLASNICI::def(), data::View::Join::LeftOuter, {{GRLA::F::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
    // The owner's index makes this join start from the owner's SH_MESTA, so the place printed is
    // the owner's.
    view.join(MESTA::def(), data::View::Join::LeftOuter, {{VLASNICI::F::SH_MESTA, MESTA::F::SH_MESTA}}, owner);
    view.orderByKey(GRLA::Key::Po_IDG);
    using C = data::Condition;
    // Narrows the view to the one animal; index 0 is the view's first table, GRLA. The number is
    // trimmed so that blanks around it do not spoil the comparison.
    print->setBaseFilter(C::compare(0, GRLA::F::IDG, C::Op::Equal, animal.trimmed()));
    print->setStartValues({{u"FIRMA"_s, ui::AppState::instance().setting(u"NAZIVFIRME"_s).trimmed()}});
    return print;
}

namespace Internal {

void registerBullSelection(ui::ProcedureRegistry &registry)
{
    // The animal and the text set are those the owner's animals list left in the session.
    registry.add({u"IzvestajOdabir"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                  [](const ui::ProcedureCall &call) {
                      // The animal and the texts come only from the session, so without one there
                      // is nothing to print and the call ends as cancelled.
                      if (!call.session)
                          return ui::ResponseCode::Cancelled;
                      const PIZVEST &set = call.session->record<PIZVEST>();
                      // The braces copy the three texts into a BullSelectionTexts of its own, in
                      // the order assessment, recommendation, justification. All three are
                      // strings, so a swapped pair would compile and print under the wrong
                      // captions.
                      std::unique_ptr<report::ViewReport> print =
                          bullSelectionReport(*call.session, call.session->record<GRLA>().IDG,
                                              {set.TEKSTOCENA, set.TEKSTPREPORUKA, set.TEKSTOBRAZLOZ});
                      // The controller and request belong to print, which has to live until this
                      // call returns.
                      return reportui::runReport(print->controller(), print->request(), call.caller);
                  }});
}

} // namespace Internal

} // namespace goveda
