#pragma once
// The lists of a place for a milk-recording visit, over a program's own
// record types: the sampling schedule "RASPORED UZORKOVANJA MLEKA" (the
// place's active owners with cows, their count and the sampling date,
// numbered line by line, the total of cows at the end) and the record of
// delivered samples "EVIDENCIJA PREDATIH UZORAKA" (the place's active owners
// keeping cattle, by code, with space for the count and a signature).

#include "platform/data/condition.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/viewreport.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

namespace common {

// The organisation's name, address and place at the head of both lists.
struct SamplingFirm
{
    QString name;
    QString address;
    QString place;

    QList<report::Item> lines() const
    {
        using report::Item;
        return {Item::text(0, 0, name), Item::text(0, 5, address), Item::text(0, 10, place)};
    }
};

// Fills the schedule's work table (its run-time name set by the caller): per
// active owner of the place, the number of cows (neither culled nor heifers);
// every other column 0 (an empty breed where the table has `breedColumn`).
template<class Work, class Animals, class Owners>
data::Result fillSamplingSchedule(data::Session &session, const QString &place, const QString &breedColumn = {})
{
    for (data::Result r : {session.access<Work>().open(), session.access<Animals>().open(), session.access<Owners>().open()})
        if (!r)
            return r;
    const QString extra = breedColumn.isEmpty() ? QString() : QStringLiteral(", ") + breedColumn;
    const QString extraValue = breedColumn.isEmpty() ? QString() : QStringLiteral(", ''");
    return data::exec(session,
                      QStringLiteral("INSERT INTO {%1} (RBR, SH_VLASNIKA, KSAHB, KBEZHB, JSAHB, JBEZHB, UKUPNO, HFKRAVA, "
                                     "HFJUNICA, SIMKRAVA, SIMJUNICA, BSKRAVA, BSJUNICA, SLOBODNO, VEZANO, UKGOVEDA, MPROSEK, "
                                     "UKMLEKA, UKLAKTACIJA, SARB, PODMLADAK, UKDANA, UKMM, UKPROT, MMPROC, PROTPROC%2) "
                                     "SELECT 0, g.SH_VLASNIKA, 0, 0, 0, 0, COUNT(*), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "
                                     "0, 0, 0, 0, 0, 0%3 FROM {%4} g JOIN {%5} v ON v.SH_VLASNIKA = g.SH_VLASNIKA "
                                     "WHERE v.NEAKTIVAN = 0 AND g.STATUS <> 'I' AND g.JUNICA = 0 AND v.SH_MESTA = :place "
                                     "GROUP BY g.SH_VLASNIKA")
                          .arg(QString::fromLatin1(Work::def().label), extra, extraValue,
                               QString::fromLatin1(Animals::def().label), QString::fromLatin1(Owners::def().label)),
                      {{QStringLiteral("place"), place}});
}

template<class Work, class Owners, class Places>
std::unique_ptr<report::ViewReport> samplingSchedule(data::Session &session, const SamplingFirm &firm, qint32 day)
{
    using report::Item;
    using namespace Qt::StringLiterals;
    const report::ColumnReport columns{
        .name = u"IspisSpiskaUzorkovanja"_s,
        .headerHeight = 30,
        .header = firm.lines() << report::titleText(60, 16, u"RASPORED UZORKOVANJA MLEKA"_s),
        .titleY = 24,
        .columns = {{u"R. br."_s, u"RBR"_s, u"@n4"_s, 0, 9},
                    {u"Prezime i ime"_s, u"VLA:IME"_s, u"@s25"_s, 12},
                    {u"Mesto"_s, u"MES:NAZIV"_s, u"@s25"_s, 58},
                    {u"Adresa"_s, u"VLA:ADRESA"_s, u"@s25"_s, 98},
                    {u"Telefon"_s, u"VLA:TELEFON1"_s, u"@s10"_s, 138},
                    {u"Datum"_s, u"DANAS"_s, u"@d5b"_s, 160},
                    {u"Ukupno krava"_s, u"QSP:UKUPNO"_s, u"@n5"_s, 178, 12}},
        .detailHeight = 6};
    report::ReportDefinition def = columns.definition();
    def.addBand(report::Band::reportFooter(8))
        .add(Item::total(174, 1, report::TotalKind::Sum, u"QSP:UKUPNO"_s, u"@n8"_s).width(16).align(report::Align::Right));
    auto print = std::make_unique<report::ViewReport>(session, Work::def(), def);
    data::View &view = print->view();
    const int owner = view.join(Owners::def(), data::View::Join::LeftOuter,
                                {{Work::F::SH_VLASNIKA, Owners::F::SH_VLASNIKA}});
    view.join(Places::def(), data::View::Join::LeftOuter, {{Owners::F::SH_MESTA, Places::F::SH_MESTA}}, owner);
    view.orderByKey(Work::Key::po_shvlasnika);
    print->setStartValues({{u"DANAS"_s, day}, {u"RBR"_s, 0}});
    // The first column shows the line's running number.
    print->onRecord([](report::ReportEngine &e, const report::Row &) { e.setValue(u"RBR"_s, e.value(u"RBR"_s).toInt() + 1); });
    return print;
}

template<class Owners>
std::unique_ptr<report::ViewReport> deliveredSamples(data::Session &session, const SamplingFirm &firm,
                                                     const QString &place, const QString &placeName, qint32 day)
{
    using report::Item;
    using namespace Qt::StringLiterals;
    QList<Item> header = firm.lines();
    header << Item::text(0, 16, u"DATUM UZORKOVANJA:"_s)
           << Item::computed(34, 16, [day](const report::ValueScope &) { return QVariant(day); }, u"@d6.b"_s)
           << report::titleText(60, 22, u"EVIDENCIJA PREDATIH UZORAKA"_s) << Item::text(80, 28, placeName).bold();
    const report::ColumnReport columns{
        .name = u"EvPredatihUz"_s,
        .headerHeight = 44,
        .header = header,
        .titleY = 38,
        .columns = {{u"R. br."_s, u"VLA:SH_VLASNIKA"_s, u"@n_4"_s, 0, 10},
                    {u"Gazdinstvo (prezime i ime)"_s, u"VLA:IME"_s, u"@s25"_s, 14},
                    {u"ID gazdinstva"_s, u"VLA:SHKVIRN"_s, u"@n_5b"_s, 70, 16},
                    {u"Broj uzoraka"_s, QString(), QString(), 100},
                    {u"Potpis"_s, QString(), QString(), 135}},
        .detailHeight = 8};
    report::ReportDefinition def = columns.definition();
    def.addBand(report::Band::reportFooter(24))
        .add(Item::text(0, 6, u"OSNOVNA ODGAJIVAČKA ORGANIZACIJA:"_s))
        .add(Item::text(62, 6, firm.name).bold())
        .add(Item::text(110, 16, u"Potpis i pečat:"_s));
    auto print = std::make_unique<report::ViewReport>(session, Owners::def(), def);
    print->view().orderByKey(Owners::Key::Po_ShMesta);
    using C = data::Condition;
    print->setBaseFilter(C::compare(0, Owners::F::SH_MESTA, C::Op::Equal, place)
                         && C::compare(0, Owners::F::NEAKTIVAN, C::Op::Equal, 0)
                         && C::compare(0, Owners::F::GOVEDA, C::Op::Equal, 1));
    return print;
}

} // namespace common
