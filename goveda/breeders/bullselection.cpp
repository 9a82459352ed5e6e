#include "bullselection.h"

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

using namespace Qt::StringLiterals;

namespace goveda {

namespace {

using report::Band;
using report::Item;

// A captioned box: the caption at its top left, the values under it.
void captioned(Band &page, double y, double height, const QString &caption)
{
    page.add(Item::box(0, y, 180, height));
    page.add(Item::text(2, y + 1, caption).points(8));
}

report::ReportDefinition bullSelectionForm(const BullSelectionTexts &texts)
{
    report::ReportDefinition def(u"IzvestajOdabir"_s);
    Band &page = def.addBand(Band::detail(262));
    page.add(Item::text(0, 0, u"ЗАХТЕВ ЗА ИЗДАВАЊЕ ДОЗВОЛЕ ЗА КОРИШЋЕЊЕ КВАЛИТЕТНОГ ПРИПЛОДНОГ"_s).bold());
    page.add(Item::text(0, 5, u"МУШКОГ ГРЛА ЗА ПРИРОДНО ПАРЕЊЕ"_s).bold());
    page.add(Item::text(0, 11, u"ИЗВЕШТАЈ О ОДАБИРУ БИКОВА ЗА ПРИРОДНО ПАРЕЊЕ"_s).bold());
    page.add(Item::text(120, 17, u"Датум захтева: ____________"_s).points(8));

    captioned(page, 22, 11, u"Основна одгајивачка организација:"_s);
    page.add(Item::field(4, 27, u"FIRMA"_s, u"@s64"_s));
    captioned(page, 33, 11, u"Име и презиме и адреса власника (држаоца):"_s);
    page.add(Item::field(4, 38, u"VLA:IME"_s, u"@s30"_s));
    page.add(Item::field(70, 38, u"MES:NAZIV"_s, u"@s25"_s));
    page.add(Item::field(120, 38, u"VLA:ADRESA"_s, u"@s30"_s));
    captioned(page, 44, 11, u"Тетовир / идентификациони број грла:"_s);
    page.add(Item::field(4, 49, u"GRL:TETOVIR_GR"_s, u"@s14"_s));
    page.add(Item::field(40, 49, u"GRL:IDG"_s, u"@s15"_s));
    page.add(Item::text(92, 45, u"Број у главној матичној књизи:"_s).points(8));
    page.add(Item::field(94, 49, u"GRL:HB"_s, u"@s11"_s));
    captioned(page, 55, 11, u"Број педигреа:"_s);
    page.add(Item::field(4, 60, u"GRL:BROJPEDIGREA"_s, u"@s30"_s));
    page.add(Item::text(92, 56, u"Раса:"_s).points(8));
    page.add(Item::field(94, 60, u"GRL:RASA"_s, u"@s20"_s));
    captioned(page, 66, 11, u"Старост (датум рођења):"_s);
    page.add(Item::field(4, 71, u"GRL:DATUM"_s, u"@d6."_s));
    page.add(Item::text(62, 67, u"Број у записнику комисије са смотре одабира:"_s).points(8));
    page.add(Item::field(64, 71, u"GRL:RBNASMOTRI"_s, u"@n6"_s));

    const struct { double y; const char *caption; const QString &text; } blocks[] = {
        {78, "Оцена услова држања и коришћења грла:", texts.assessment},
        {108, "Препорука за коришћење грла:", texts.recommendation},
        {138, "Кратко образложење препоруке:", texts.justification}};
    for (const auto &b : blocks) {
        captioned(page, b.y, 29, QString::fromUtf8(b.caption));
        page.add(Item::text(4, b.y + 5, b.text).size(172, 23).points(8));
    }
    captioned(page, 168, 11, u"Напомена:"_s);
    page.add(Item::field(4, 173, u"GRL:NAPOMENA"_s, u"@s50"_s));

    // The measurements: a row of captions over the bull's values.
    const struct { double x; const char *caption; const char *field; const char *picture; } table[] = {
        {0, "Датум", "GRL:DATUM1", "@d5b"}, {20, "Ид. број бика", "GRL:IDG", "@s15"},
        {50, "Маса при\nрођењу, kg", "GRL:MASARODJENJE", "@n4b"}, {70, "Маса са\n12 мес., kg", "GRL:MASA12MES", "@n4b"},
        {90, "Дневни\nприраст, g", "GRL:DNEVNIPRIRAST", "@n6b"}, {108, "Висина\nгребена, cm", "GRL:VGREBENA1", "@n5b"},
        {126, "Дубина\nгруди, cm", "GRL:DGRUDI1", "@n5b"}, {144, "Обим\nгруди, cm", "GRL:OGRUDI1", "@n5b"},
        {162, "Дужина\nтела, cm", "GRL:DTELA1", "@n5b"}};
    page.add(Item::box(0, 181, 180, 18));
    page.add(Item::line(0, 190, 180, 190));
    for (const auto &c : table) {
        if (c.x > 0)
            page.add(Item::line(c.x, 181, c.x, 199));
        page.add(Item::text(c.x + 1, 182, QString::fromUtf8(c.caption)).size(c.x == 20 ? 29 : 18, 8).points(6));
        page.add(Item::field(c.x + 1, 193, QString::fromLatin1(c.field), QString::fromLatin1(c.picture)).points(8));
    }

    page.add(Item::text(0, 205, u"Датум прегледа: ____________"_s).points(8));
    page.add(Item::text(0, 213, u"Потврда ветеринара о здравственом стању грла:"_s).points(8));
    page.add(Item::line(0, 225, 100, 225));
    page.add(Item::text(0, 235, u"Подносилац захтева"_s).points(8));
    page.add(Item::line(0, 248, 60, 248));
    page.add(Item::text(70, 235, u"М.П."_s).points(8));
    page.add(Item::text(120, 235, u"Комисија"_s).points(8));
    page.add(Item::line(120, 248, 180, 248));
    return def;
}

} // namespace

std::unique_ptr<report::ViewReport> bullSelectionReport(data::Session &session, const QString &animal,
                                                        const BullSelectionTexts &texts)
{
    auto print = std::make_unique<report::ViewReport>(session, GRLA::def(), bullSelectionForm(texts));
    data::View &view = print->view();
    const int owner = view.join(VLASNICI::def(), data::View::Join::LeftOuter, {{GRLA::F::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
    view.join(MESTA::def(), data::View::Join::LeftOuter, {{VLASNICI::F::SH_MESTA, MESTA::F::SH_MESTA}}, owner);
    view.orderByKey(GRLA::Key::Po_IDG);
    using C = data::Condition;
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
                      if (!call.session)
                          return ui::ResponseCode::Cancelled;
                      const PIZVEST &set = call.session->record<PIZVEST>();
                      std::unique_ptr<report::ViewReport> print =
                          bullSelectionReport(*call.session, call.session->record<GRLA>().IDG,
                                              {set.TEKSTOCENA, set.TEKSTPREPORUKA, set.TEKSTOBRAZLOZ});
                      return reportui::runReport(print->controller(), print->request(), call.caller);
                  }});
}

} // namespace Internal

} // namespace goveda
