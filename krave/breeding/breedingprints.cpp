#include "breedingprints.h"

#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/SPERIOD.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/VLASNICI.h"

#include "platform/core/picture.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/ui/appstate.h"

namespace krave::breeding {

namespace {

using report::Item;
using J = data::View::Join;
namespace br = common::breeding;

QString pictured(const QString &picture, const QVariant &value)
{
    return core::Picture::cached(picture).format(value);
}

QString settingOf(const char *name)
{
    return ui::AppState::instance().setting(QString::fromLatin1(name));
}

enum DueTable { DueInsemination = 0, DueAnimal = 1, DueOwner = 2, DuePlace = 3 };

} // namespace

br::DueWindows dueWindows()
{
    return {};
}

QStringList dueOrders()
{
    return {QStringLiteral("PO ID"), QStringLiteral("PO DATUMU"), QStringLiteral("PO MESTU")};
}

std::unique_ptr<report::ViewReport> duePrint(data::Session &s, br::DueRule rule, const QString &order)
{
    const bool calving = rule != br::DueRule::DryOff;
    const br::DueWindows windows = dueWindows();
    report::ColumnReport columns{
        .name = calving ? QStringLiteral("IspisPredTelenje") : QStringLiteral("IspisPredZasusenje"),
        .header = {Item::text(0, 0, pictured(QStringLiteral("@s45"), settingOf("NAZIVFIRME"))),
                   Item::text(0, 5, pictured(QStringLiteral("@s40"), settingOf("Mesto"))),
                   report::titleText(60, 11, calving ? QStringLiteral("SPISAK GRLA PRED TELENJE")
                                                     : QStringLiteral("SPISAK GRLA PRED ZASUŠENJE"))},
        .columns = {{QStringLiteral("IDG"), QStringLiteral("IDG"), calving ? QStringLiteral("@s12") : QStringLiteral("@s13"), 0},
                    {QStringLiteral("IME GRLA"), QStringLiteral("GRL:IME_GRLA"), QStringLiteral("@s20"), 30},
                    {QStringLiteral("OSEMENJENA"), QStringLiteral("DATUM_O"), QStringLiteral("@D5"), 70},
                    {QStringLiteral("VLASNIK"), QStringLiteral("VLA:IME"), QStringLiteral("@s25"), 88},
                    {QStringLiteral("MESTO"), QStringLiteral("MES:NAZIV"), QStringLiteral("@s25"), 138},
                    calving ? report::Column{QStringLiteral("TELENJE"), QStringLiteral("DATUMT"), QStringLiteral("@d5"), 188}
                            : report::Column{QStringLiteral("LAKTACIJA"), QStringLiteral("GRL:RBR"), QStringLiteral("@n2"), 188}},
        .countText = QStringLiteral("Ukupno:"),
        .orders = {{QStringLiteral("PO ID"), Osemen::Key::Po_IDG, {}},
                   {QStringLiteral("PO DATUMU"), -1, {{DueInsemination, Osemen::F::DATUM_O, false}}},
                   {QStringLiteral("PO MESTU"), -1,
                    {{DuePlace, MESTA::F::NAZIV, false}, {DueOwner, VLASNICI::F::IME, false}}}}};
    columns.orientation = QPageLayout::Landscape;
    auto print = std::make_unique<report::ViewReport>(s, Osemen::def(), columns.definition());
    data::View &v = print->view();
    v.join(GRLA::def(), J::LeftOuter, {{Osemen::F::IDG, GRLA::F::IDG}});
    v.join(VLASNICI::def(), J::LeftOuter, {{GRLA::F::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}}, DueAnimal);
    v.join(MESTA::def(), J::LeftOuter, {{VLASNICI::F::SH_MESTA, MESTA::F::SH_MESTA}}, DueOwner);
    columns.applyOrder(v, order);
    ui::AppState &state = ui::AppState::instance();
    const ui::Period period = state.period();
    const br::DueBounds bounds = br::dueBounds(rule, windows, period.from, period.to, state.today());
    data::FilterScope scope;
    scope.addTable(DueInsemination, Osemen::def());
    scope.addTable(DueAnimal, GRLA::def());
    scope.addTable(DueOwner, VLASNICI::def());
    scope.addTable(DuePlace, MESTA::def());
    scope.addValue(QStringLiteral("OSEM_OD"), [bounds] { return QVariant(bounds.inseminatedFrom); });
    scope.addValue(QStringLiteral("OSEM_DO"), [bounds] { return QVariant(bounds.inseminatedTo); });
    scope.addValue(QStringLiteral("TELENJE_DO"), [bounds] { return QVariant(bounds.calvedBefore); });
    print->setBaseFilter(data::FilterExpression::parse(br::dueFilter(rule, windows), scope).condition(s.dialect()));
    print->onRecord([windows](report::ReportEngine &e, const report::Row &row) {
        e.setValue(QStringLiteral("DATUMT"), br::expectedCalving(row.value(QStringLiteral("DATUM_O")).toInt(), windows));
    });
    return print;
}

std::unique_ptr<report::ViewReport> servicePeriodPrint(data::Session &s, br::Pregnancy which)
{
    const bool pregnant = which == br::Pregnancy::Pregnant;
    const ui::Period period = ui::AppState::instance().period();
    const Sluzbe &office = s.record<Sluzbe>();
    QList<report::Column> cols = {
        {QStringLiteral("Redni\nbroj"), QStringLiteral("REDNI"), QStringLiteral("@n4"), 0},
        {QStringLiteral("ID broj grla"), QStringLiteral("IDG"), QStringLiteral("@s13"), 10},
        {QStringLiteral("Datum\nrodjenja\ngrla"), QStringLiteral("DATUM"), QStringLiteral("@D6."), 36},
        {QStringLiteral("ID broj majke\ngrla"), QStringLiteral("IDM"), QStringLiteral("@s13"), 56},
        {QStringLiteral("Otac grla\n(HB broj)"), QStringLiteral("HBOTAC"), QStringLiteral("@s15"), 82},
        {QStringLiteral("Datum\nposlednjeg\ntelenja"), QStringLiteral("DATUMT"), QStringLiteral("@D6.b"), 110},
        {QStringLiteral("Teljenje\npo redu"), QStringLiteral("TEL"), QStringLiteral("@n2B"), 130},
        {QStringLiteral("Datum\nposlednjeg\nosemenjavanja"), QStringLiteral("DATUMO"), QStringLiteral("@D6.b"), 144},
        {pregnant ? QStringLiteral("Osemen.\npo\nredu") : QStringLiteral("Osem.\npo\nredu"), QStringLiteral("OSEM"),
         QStringLiteral("@n2B"), 166}};
    double x = 178;
    if (!pregnant) {
        cols << report::Column{QStringLiteral("Datum\nza SP"), QStringLiteral("DATUMSP"), QStringLiteral("@D6.b"), x};
        x += 20;
    }
    cols << report::Column{QStringLiteral("Broj dana\nservis\nperioda"), QStringLiteral("DANASP"), QStringLiteral("@n6b"), x}
         << report::Column{QStringLiteral("HB broj\nbika\nosemenitelja"), QStringLiteral("HBOSEM"), QStringLiteral("@s15"), x + 16}
         << report::Column{QStringLiteral("Vlasnik"), QStringLiteral("VLASNIK"), QStringLiteral("@s25"), x + 44}
         << report::Column{QStringLiteral("Mesto"), QStringLiteral("MESTO"), QStringLiteral("@s25"), x + 88};
    report::ColumnReport columns{
        .name = pregnant ? QStringLiteral("IspisSPsteone") : QStringLiteral("IspisSPNesteone"),
        .orientation = QPageLayout::Landscape,
        .headerHeight = 40,
        .header = {Item::text(0, 0, pictured(QStringLiteral("@s40"), settingOf("NAZIVFIRME"))),
                   Item::text(0, 4, pictured(QStringLiteral("@s40"), settingOf("ADRESA"))),
                   Item::text(0, 8, pictured(QStringLiteral("@s40"), settingOf("Mesto"))),
                   Item::text(200, 0, pictured(QStringLiteral("@s30"), office.NAZIV1)),
                   Item::text(200, 4, pictured(QStringLiteral("@s25"), office.ADRESA)),
                   Item::text(200, 8, pictured(QStringLiteral("@s20"), office.MESTO)),
                   report::titleText(60, 14, pregnant ? QStringLiteral("PREGLED TRAJANJA SERVIS PERIODA (SP) KOD STEONIH KRAVA")
                                                      : QStringLiteral("PREGLED TRAJANJA SERVIS PERIODA (SP) KOD NESTEONIH KRAVA")),
                   Item::text(60, 20, QStringLiteral("RASA:")),
                   Item::text(75, 20, pictured(QStringLiteral("@s25"), period.breed))},
        .titleY = 26,
        .columns = cols,
        .footer = {}};
    columns.footerHeight = 0;
    report::ReportDefinition def = columns.definition();
    report::Band &end = def.addBand(report::Band::reportFooter(12));
    const double days = cols.at(pregnant ? 9 : 10).x;
    end.add(Item::text(days - 30, 2, QStringLiteral("Ukupno:")));
    end.add(Item::total(days - 4, 2, report::TotalKind::Sum, QStringLiteral("DANASP"), QStringLiteral("@n8")));
    end.add(Item::text(days - 30, 7, QStringLiteral("Prosek:")));
    end.add(Item::total(days - 3, 7, report::TotalKind::Average, QStringLiteral("DANASP"), QStringLiteral("@n7.2")));
    auto print = std::make_unique<report::ViewReport>(s, SPERIOD::def(), def);
    print->view().join(VLASNICI::def(), J::LeftOuter, {{SPERIOD::F::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
    print->view().orderByKey(SPERIOD::Key::PO_VLASNIKU);
    print->onRecord([](report::ReportEngine &e, const report::Row &) {
        e.setValue(QStringLiteral("REDNI"), e.value(QStringLiteral("REDNI")).toInt() + 1);
    });
    return print;
}

} // namespace krave::breeding
