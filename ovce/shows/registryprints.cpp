#include "registryprints.h"

#include "ovce_dict/tables/SMOTRAGOO.h"
#include "ovce_dict/tables/SMOTRAROO.h"
#include "ovce_dict/tables/SMOTRAVLA.h"

#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/ui/appstate.h"

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

using C = data::Condition;
using report::Band;
using report::Item;

// An SQL date of the registry's rows as a day number.
qint32 showDay(const QVariant &value)
{
    if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong)
        return value.toInt();
    QDate date = value.toDate();
    if (!date.isValid())
        date = QDate::fromString(value.toString().left(10), Qt::ISODate);
    return date.isValid() ? core::dayNumber(date) : 0;
}

QString firm() { return ui::AppState::instance().setting(u"NAZIVFIRME"_s).trimmed(); }

// The page header's title, firm and year, and the footer of the show prints.
report::ColumnReport showList(const QString &name, const QString &subtitle, const QString &year)
{
    report::ColumnReport r;
    r.name = name;
    r.header = {report::titleText(90, 0, u"SMOTRA"_s), Item::text(0, 8, firm()), Item::text(90, 8, subtitle),
                Item::text(170, 8, year)};
    r.titleY = 16;
    r.headerHeight = 26;
    const core::Clock &clock = core::Clock::current();
    r.footer = report::dateTimeFooter(clock.today(), clock.now().time());
    return r;
}

} // namespace

std::unique_ptr<report::ViewReport> officeSummaryPrint(data::Session &session)
{
    const SMOTRAROO &office = session.record<SMOTRAROO>();
    report::ColumnReport r = showList(u"IspisSmotreROO"_s, QString(), office.OZNAKAPERIODA.trimmed());
    r.header << Item::text(150, 16, u"UKUPNO"_s);
    r.titleY = 21;
    r.columns = {{.title = u"ID ROO"_s, .field = u"IDROO"_s, .picture = u"@s12"_s, .x = 0},
                 {.title = u"ŠIFRA"_s, .field = u"SH_SLUZBE"_s, .picture = u"@n02b"_s, .x = 28},
                 {.title = u"NAZIV ROO"_s, .field = u"NAZIVROO"_s, .picture = u"@s30"_s, .x = 42},
                 {.title = u"OZNAKA PERIODA"_s, .field = u"OZNAKAPERIODA"_s, .picture = u"@s8"_s, .x = 112},
                 {.title = u"VLASNIKA"_s, .field = u"UKVLASNIKA"_s, .picture = u"@n7"_s, .x = 140, .width = 18},
                 {.title = u"GRLA"_s, .field = u"UKGRLA"_s, .picture = u"@n7"_s, .x = 165, .width = 18}};
    report::ReportDefinition def = r.definition();
    def.addBand(Band::reportFooter(8))
        .add(Item::line(140, 1, 185, 1))
        .add(Item::total(140, 2, report::TotalKind::Sum, u"UKVLASNIKA"_s, u"@n7"_s).width(18))
        .add(Item::total(165, 2, report::TotalKind::Sum, u"UKGRLA"_s, u"@n7"_s).width(18));
    auto print = std::make_unique<report::ViewReport>(session, SMOTRAROO::def(), def);
    print->view().orderByKey(SMOTRAROO::Key::PO_ROO);
    print->setBaseFilter(C::compare(0, SMOTRAROO::F::OZNAKAPERIODA.index, C::Op::Equal, office.OZNAKAPERIODA.trimmed()));
    return print;
}

std::unique_ptr<report::ViewReport> ownerSummaryPrint(data::Session &session)
{
    const SMOTRAROO &office = session.record<SMOTRAROO>();
    report::ColumnReport r = showList(u"IspisSmotreVLA"_s, office.NAZIVROO.trimmed(), office.OZNAKAPERIODA.trimmed());
    r.columns = {{.title = u"ID VLASNIKA"_s, .field = u"ID_VLASNIKA"_s, .picture = u"@s15"_s, .x = 0},
                 {.title = u"ŠIFRA"_s, .field = u"SH_VLASNIKA"_s, .picture = u"@s4"_s, .x = 36},
                 {.title = u"NAZIV VLASNIKA"_s, .field = u"NAZIVV"_s, .picture = u"@s30"_s, .x = 52},
                 {.title = u"UKUPNO GRLA"_s, .field = u"UKGRLA"_s, .picture = u"@n7"_s, .x = 130, .width = 22}};
    report::ReportDefinition def = r.definition();
    def.addBand(Band::reportFooter(8))
        .add(Item::line(0, 1, 152, 1))
        .add(Item::text(0, 2, u"UKUPNO:"_s))
        .add(Item::total(36, 2, report::TotalKind::Count, u"ID_VLASNIKA"_s, u"@n5"_s))
        .add(Item::total(130, 2, report::TotalKind::Sum, u"UKGRLA"_s, u"@n7"_s).width(22));
    auto print = std::make_unique<report::ViewReport>(session, SMOTRAVLA::def(), def);
    print->view().orderByKey(SMOTRAVLA::Key::PO_VLASNIKU);
    using F = SMOTRAVLA::F;
    print->setBaseFilter(C::compare(0, F::IDOOO.index, C::Op::Equal, office.IDOOO.trimmed())
                         && C::compare(0, F::IDROO.index, C::Op::Equal, office.IDROO.trimmed())
                         && C::compare(0, F::OZNAKAPERIODA.index, C::Op::Equal, office.OZNAKAPERIODA.trimmed()));
    return print;
}

std::unique_ptr<report::ViewReport> showRowsPrint(data::Session &session, bool oneOwner)
{
    const SMOTRAROO &office = session.record<SMOTRAROO>();
    const SMOTRAVLA &owner = session.record<SMOTRAVLA>();
    const QString year = (oneOwner ? owner.OZNAKAPERIODA : office.OZNAKAPERIODA).trimmed();
    report::ColumnReport r = showList(oneOwner ? u"IspisSmotraGrlaVLA"_s : u"IspisSmotraGrlaROO"_s,
                                      office.NAZIVROO.trimmed(), year);
    r.orientation = QPageLayout::Landscape;
    r.header = {report::titleText(130, 0, u"SMOTRA"_s), Item::text(0, 8, firm()), Item::text(100, 8, office.NAZIVROO.trimmed()),
                Item::text(180, 8, year), Item::text(210, 8, owner.NAZIVV.trimmed())};
    r.titleY = 16;
    r.columns = {{.title = u"RED. BR."_s, .field = u"RBSMOTRA_INT"_s, .picture = u"@n6b"_s, .x = 0, .width = 14},
                 {.title = u"DATUM SMOTRE"_s, .field = u"DANSMOTRE"_s, .picture = u"@d5b"_s, .x = 17},
                 {.title = u"ID VLASNIKA"_s, .field = u"ID_VLASNIKA"_s, .picture = u"@s15"_s, .x = 42},
                 {.title = u"ID GRLA"_s, .field = u"ACS"_s, .picture = u"@s20"_s, .x = 72},
                 {.title = u"TETOVIR"_s, .field = u"TETOVIR"_s, .picture = u"@s15"_s, .x = 112},
                 {.title = u"KLJUČ"_s, .field = u"KLJUC"_s, .picture = u"@n9b"_s, .x = 140, .width = 18},
                 {.title = u"ID\nRASE"_s, .field = u"IDRASE"_s, .picture = u"@n02"_s, .x = 162},
                 {.title = u"MASA"_s, .field = u"MASA"_s, .picture = u"@n7.2b"_s, .x = 172, .width = 16},
                 {.title = u"VUNA"_s, .field = u"VUNA"_s, .picture = u"@n7.2b"_s, .x = 192, .width = 16},
                 {.title = u"KLASA"_s, .field = u"KLASA"_s, .picture = u"@s3"_s, .x = 212},
                 {.title = u"OCENA TIP"_s, .field = u"OCENATIP"_s, .picture = u"@n5.1b"_s, .x = 226, .width = 16}};
    report::ReportDefinition def = r.definition();
    def.addGroup({.name = u"owner"_s, .fields = {u"ID_VLASNIKA"_s}});
    def.addBand(Band::groupFooter(u"owner"_s, 8))
        .add(Item::text(42, 1, u"UKUPNO GRLA:"_s))
        .add(Item::total(72, 1, report::TotalKind::Count, u"ACS"_s, u"@n6"_s).over(report::TotalScope::Group, u"owner"_s));
    auto print = std::make_unique<report::ViewReport>(session, SMOTRAGOO::def(), def);
    print->view().orderByKey(SMOTRAGOO::Key::PO_REDBR);
    using F = SMOTRAGOO::F;
    const QString org = (oneOwner ? owner.IDOOO : office.IDOOO).trimmed();
    const QString roo = (oneOwner ? owner.IDROO : office.IDROO).trimmed();
    C filter = C::compare(0, F::IDOOO.index, C::Op::Equal, org) && C::compare(0, F::IDROO.index, C::Op::Equal, roo)
               && C::compare(0, F::OZNAKAPERIODA.index, C::Op::Equal, year.toInt());
    if (oneOwner)
        filter = filter && C::compare(0, F::ID_VLASNIKA.index, C::Op::Equal, owner.ID_VLASNIKA.trimmed());
    print->setBaseFilter(filter);
    // The show date as a day number, as the pictures print it.
    print->onRecord([](report::ReportEngine &e, const report::Row &row) {
        e.setValue(u"DANSMOTRE"_s, showDay(row.value(u"DATUMSMOTRE"_s)));
    });
    return print;
}

} // namespace ovce
