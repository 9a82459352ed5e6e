#include "svinjerequestprints.h"

#include "requestsides.h"
#include "requestxml.h"

#include "svinje/frame/printprocedure.h"
#include "svinje/frame/svinjeprofile.h"

#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/VLASNICI.h"


#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

using report::Item;
using C = data::Condition;
using namespace requestsides;

struct PrintColumn
{
    const char *title;
    const char *field;
    const char *picture;
    double from, width;
    report::Align align;
};

// The framed heading row at `y` and the ruled detail row of `columns`.
void ruledColumns(report::Band &top, report::Band &detail, double y, double width, const QList<PrintColumn> &columns)
{
    top.add(Item::box(0, y, width, 6));
    for (const PrintColumn &c : columns) {
        top.add(Item::text(c.from, y + 1, QString::fromUtf8(c.title)).width(c.width).align(report::Align::Center));
        detail.add(Item::field(c.from + 1, 1, QString::fromLatin1(c.field), QString::fromLatin1(c.picture))
                       .width(c.width - 2)
                       .align(c.align));
        if (c.from > 0) {
            top.add(Item::line(c.from, y, c.from, y + 6));
            detail.add(Item::line(c.from, 0, c.from, 6));
        }
    }
    detail.add(Item::line(0, 0, 0, 6));
    detail.add(Item::line(width, 0, width, 6));
    detail.add(Item::line(0, 6, width, 6));
}

void dateFooter(report::ReportDefinition &def)
{
    ui::AppState &state = ui::AppState::instance();
    def.addBand(report::Band::pageFooter(6)).items = report::dateTimeFooter(state.today(), state.clock().now().time());
}

template<class T>
std::unique_ptr<report::ViewReport> linesPrint(data::Session &s, bool oneOwner)
{
    using L = typename T::Lines;
    const bool female = T::sex == RequestSex::Female;
    report::ReportDefinition def(QString::fromLatin1(oneOwner ? T::ownerPrint : T::requestPrint));
    def.page.margins = QMarginsF(6, 6, 6, 6);
    report::Band &top = def.addBand(report::Band::pageHeader(38));
    top.add(report::titleText(female ? 42 : 44, 1,
                              female ? u"ZAHTEV ZA REGISTRACIJU ŽENSKIH GRLA"_s : u"ZAHTEV ZA REGISTRACIJU MUŠKIH GRLA"_s));
    top.add(Item::text(46, 11, ui::AppState::instance().setting(u"NAZIVFIRME"_s).left(64)));
    top.add(Item::line(62, 15, 122, 15));
    top.add(Item::text(62, 16, u"Osnovna odgajivačka organizacija"_s));
    report::Band &detail = def.addBand(report::Band::detail(6));
    const QList<PrintColumn> columns{
        {"REDNI BROJ", "RB", "@n5", 0, 19, report::Align::Right},
        {"TETOVIR", "TETOVIR", "@s9", 19, 21, report::Align::Center},
        {"ID SLOVO", "IDSLOVO", "@s1", 40, 16, report::Align::Center},
        {"ID BROJ", "IDBROJ", "@s17", 56, 44, report::Align::Center},
        {"RASA", "RASA", "@s20", 100, 38, report::Align::Center},
        {"DATUM PRVOG O/P", "DATUMP", "@d6b", 138, 31, report::Align::Left},
        {female ? " ŠIFRA ODG." : "ŠIFRA ODG.", "SH_ODG", "@s4", 169, 25, report::Align::Center},
    };
    ruledColumns(top, detail, 26, 194, columns);
    dateFooter(def);
    auto print = std::make_unique<report::ViewReport>(s, L::def(), def);
    print->view().orderByKey(L::Key::PO_BROJU);
    const typename T::Owners &owner = s.record<typename T::Owners>();
    C filter = C::compare(0, L::F::BROJ.index, C::Op::Equal, owner.BROJ);
    if (oneOwner)
        filter = filter && C::compare(0, L::F::SH_VLASNIKA.index, C::Op::Equal, owner.SH_VLASNIKA);
    print->setBaseFilter(filter);
    const QString letter = ui::AppState::instance().setting(QString::fromLatin1(settings::kLetterPosition));
    print->onRecord([letter](report::ReportEngine &e, const report::Row &row) {
        e.setValue(u"RB"_s, e.value(u"RB"_s).toInt() + 1);
        const IdentifierParts id = splitIdentifier(row.value(u"ID"_s).toString(), letter);
        e.setValue(u"IDSLOVO"_s, id.letter);
        e.setValue(u"IDBROJ"_s, id.number.left(17));
    });
    return print;
}

template<class T>
std::unique_ptr<report::ViewReport> ownersPrint(data::Session &s)
{
    using O = typename T::Owners;
    const typename T::Head &head = s.record<typename T::Head>();
    report::ReportDefinition def(QString::fromLatin1(T::ownersPrint));
    def.page.margins = QMarginsF(6, 6, 6, 6);
    report::Band &top = def.addBand(report::Band::pageHeader(37));
    top.add(Item::text(1, 1, ui::AppState::instance().setting(u"NAZIVFIRME"_s).left(64)));
    top.add(report::titleText(54, 6, u"SPISAK VLASNIKA NA ZAHTEVU ZA"_s));
    top.add(report::titleText(53, 12, T::sex == RequestSex::Female ? u"REGISTRACIJU ŽENSKIH GRLA"_s
                                                                    : u"REGISTRACIJU MUŠKIH GRLA"_s));
    top.add(Item::text(61, 18, u"ZAHTEV"_s));
    top.add(Item::text(78, 18, core::Picture::cached(u"@n05"_s).format(head.BROJ)));
    top.add(Item::text(95, 18, u"OD"_s));
    top.add(Item::text(103, 18, core::Picture::cached(u"@d6"_s).format(head.DATUM)));
    report::Band &detail = def.addBand(report::Band::detail(6));
    const QList<PrintColumn> columns{
        {"ŠIFRA", "SH_VLASNIKA", "@s4", 0, 30, report::Align::Center},
        {"ŠIFRA ODG.", "SH_ODG", "@s4", 30, 29, report::Align::Center},
        {"VLASNIK", "VLA:IME", "@s50", 59, 59, report::Align::Center},
        {"MESTO", "MES:NAZIV", "@s25", 118, 48, report::Align::Center},
        {"UKUPNO GRLA", "UKGRLA", "@n-14", 166, 31, report::Align::Right},
    };
    ruledColumns(top, detail, 25, 197, columns);
    report::Band &total = def.addBand(report::Band::reportFooter(7));
    total.add(Item::total(0, 1, report::TotalKind::Count, u"SH_VLASNIKA"_s, u"@n7"_s).width(59).align(report::Align::Center));
    total.add(Item::total(167, 1, report::TotalKind::Sum, u"UKGRLA"_s, u"@n-14"_s).width(29).align(report::Align::Right));
    dateFooter(def);
    auto print = std::make_unique<report::ViewReport>(s, O::def(), def);
    data::View &v = print->view();
    const int owner = v.join(VLASNICI::def(), data::View::Join::LeftOuter,
                             {{O::F::SH_VLASNIKA.index, VLASNICI::F::SH_VLASNIKA.index}});
    v.join(MESTA::def(), data::View::Join::LeftOuter, {{VLASNICI::F::SH_MESTA.index, MESTA::F::SH_MESTA.index}}, owner);
    v.orderByKey(O::def().primaryKey());
    print->setBaseFilter(C::compare(0, O::F::BROJ.index, C::Op::Equal, head.BROJ));
    return print;
}

template<class T>
std::unique_ptr<report::ViewReport> printOf(data::Session &s, RequestPrintKind kind, const QString &query)
{
    std::unique_ptr<report::ViewReport> print =
        kind == RequestPrintKind::Owners ? ownersPrint<T>(s) : linesPrint<T>(s, kind == RequestPrintKind::OneOwner);
    print->request().pendingFilter = query;
    return print;
}

template<class T>
void registerSidePrints(ui::ProcedureRegistry &registry)
{
    const struct
    {
        const char *name;
        RequestPrintKind kind;
    } prints[] = {{T::requestPrint, RequestPrintKind::Request},
                  {T::ownerPrint, RequestPrintKind::OneOwner},
                  {T::ownersPrint, RequestPrintKind::Owners}};
    for (const auto &p : prints)
        addPrint(registry, QString::fromLatin1(p.name), [kind = p.kind](data::Session &s, const ui::ProcedureCall &call) {
            return printOf<T>(s, kind, call.handed.query);
        });
}

} // namespace

std::unique_ptr<report::ViewReport> requestPrint(data::Session &session, RequestSex sex, RequestPrintKind kind,
                                                 const QString &query)
{
    return sex == RequestSex::Female ? printOf<Female>(session, kind, query) : printOf<Male>(session, kind, query);
}

void registerRequestPrints(ui::ProcedureRegistry &registry)
{
    registerSidePrints<Female>(registry);
    registerSidePrints<Male>(registry);
}

} // namespace svinje
