/*
 * Builds two reports on one owner's pigs from the register row of each pig and values read beside
 * it. The owner's name and address are read once, while the report is built, and go in as start
 * values. Litters and matings are read pig by pig in the onRecordChecked callback, which sets them
 * on the engine under the names the detail fields use. A field named SVI: comes from the pig's
 * row; the others have to be set by one of these two routes. A failed read becomes a text returned
 * from the callback.
 */
#include "pigprints.h"

#include "svinje/frame/failuretext.h"
#include "svinje/frame/printparts.h"
#include "svinje/frame/printprocedure.h"

#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/VLASNICI.h"


#include "platform/core/clock.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/exec.h"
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

using PigTableField = SVINJE::Field;
using report::Item;

// The owner's name, address and place, for the page header; `failed` gets
// the engine's answer when the owner could not be read.
QList<std::pair<QString, QVariant>> ownerValues(data::Session &session, const QString &owner, data::Result &failed)
{
    // The organisation's name needs no query, so it is there even when the owner cannot be read.
    QList<std::pair<QString, QVariant>> values{{u"NAZIVFIRME"_s, ui::AppState::instance().organisationName()}};
    // The LEFT JOIN keeps an owner whose place code has no row in MESTA: his name and address
    // still come, and the place becomes an empty text.
    const data::AllRows read = data::allRows(session, u"SELECT v.IME, v.ADRESA, m.NAZIV FROM {VLASNICI} v "
                                                      "LEFT JOIN {MESTA} m ON m.SH_MESTA = v.SH_MESTA "
                                                      "WHERE v.SH_VLASNIKA = :o"_s,
                                             {{u"o"_s, owner}});
    failed = read.result;
    const QVariantList found = read.rows.isEmpty() ? QVariantList{} : read.rows.first();
    const QStringList names{u"IME"_s, u"ADRESA"_s, u"MESTO"_s};
    // The names are paired with the selected columns by index. Without a row each still gets an
    // empty text, so the header has a value for every field it names; whether the read failed is
    // told only through `failed`.
    for (int i = 0; i < names.size(); ++i)
        values.append({names[i], i < found.size() ? found[i].toString() : QString()});
    return values;
}

// What a print tells when a pig's owner, litters or matings could not be read:
// it stops there rather than print a pig without them.
QString pigListUnreadText(const data::Result &r)
{
    return failureText(u"Podaci o vlasniku, prašenjima ili pripustima grla nisu pročitani, pa spisak nije "
                       u"odštampan. Proverite vezu sa bazom i pokrenite štampu ponovo."_s,
                       r);
}

// The four field names are the ones ownerValues fills; a name changed here has to change there
// too.
QList<Item> ownerHeader(const QString &title)
{
    return {Item::field(0, 0, u"NAZIVFIRME"_s, u"@s64"_s).points(10), Item::field(0, 5, u"IME"_s, u"@s50"_s).points(10),
            Item::field(0, 10, u"ADRESA"_s, u"@s50"_s).points(10), Item::field(0, 15, u"MESTO"_s, u"@s50"_s).points(10),
            Item::text(125, 10, title).points(10).bold()};
}

// "Date:", "Time:" and "Strana " with the page number.
QList<Item> pageFooter()
{
    // The date and time are taken while the report is being built, not as each page is printed, so
    // all pages carry the same ones.
    const core::Clock &clock = core::Clock::current();
    QList<Item> footer = report::shortDateTimeFooter(clock.today(), clock.now().time(), 262);
    footer << Item::text(248, 2, u"Strana "_s);
    return footer;
}

// The pig's litters: how many, and the values of the last one (the latest by date).
data::Result readLitters(data::Session &session, report::ReportEngine &e, const QString &owner, const QString &tattoo,
                         bool all)
{
    // RECNO decides between litters of the same date, so that the last row is the same one on
    // every print. The order of the columns matters, as the names below are matched to them by
    // position.
    const data::AllRows read = data::allRows(session, u"SELECT DATUM, UKM, UKZ, MRTVIH, KG, DATUMZ, KOMZ, KGZ, "
                                                      "MTETOD, MTETDO, ZTETOD, ZTETDO FROM {SPRAS} "
                                                      "WHERE SH_VLAM = :o AND TETOVIRM = :t ORDER BY DATUM, RECNO"_s,
                                             {{u"o"_s, owner}, {u"t"_s, tattoo}});
    if (!read.result)
        return read.result;
    // One name for each selected column, in the same order: index 0 is DATUM as DATUM_PRAS, index
    // 3 is MRTVIH, and indexes 8 to 11 are MTETOD, MTETDO, ZTETOD and ZTETDO as ODM, DOM, ODZ and
    // DOZ. A column added to the query needs its name at the same place.
    const QStringList names{u"DATUM_PRAS"_s, u"MUSKIH"_s, u"ZENSKIH"_s, u"MRTVIH"_s, u"LEGLO_KG"_s, u"DATUM_ZAL"_s,
                            u"ZALUCENO"_s, u"ZAL_KG"_s, u"ODM"_s, u"DOM"_s, u"ODZ"_s, u"DOZ"_s};
    if (all)
        for (int i = 0; i < names.size(); ++i) {
            // A pig without litters, or a column left null, gets 0 instead of being skipped, so a
            // value set for the pig before is always overwritten.
            const QVariant last = read.rows.isEmpty() ? QVariant() : read.rows.last().value(i);
            e.setValue(names[i], last.isNull() ? QVariant(0) : last);
        }
    // Set whatever `all` says. With three litters this is 3, while the values above come from the
    // third row alone.
    e.setValue(u"BROJ_LEGALA"_s, read.rows.size());
    return {};
}

// Here the sow is named by SH_V and TETOVIR_K, and TETOVIR_O is the boar she was mated with. Both
// values are set for a sow without matings too, as 0 and an empty text, so that the previous sow's
// mating cannot stay in her block.
data::Result readLastMating(data::Session &session, report::ReportEngine &e, const QString &owner,
                            const QString &tattoo)
{
    const data::AllRows read = data::allRows(session, u"SELECT DATUM, TETOVIR_O FROM {PRIPUST} "
                                                      "WHERE SH_V = :o AND TETOVIR_K = :t ORDER BY DATUM"_s,
                                             {{u"o"_s, owner}, {u"t"_s, tattoo}});
    if (!read.result)
        return read.result;
    e.setValue(u"DATUM_PRIP"_s, read.rows.isEmpty() ? QVariant(0) : read.rows.last().value(0));
    e.setValue(u"NERAST"_s, read.rows.isEmpty() ? QVariant(QString()) : read.rows.last().value(1));
    return {};
}

data::Condition ownersLivePigs(const QString &owner)
{
    return data::Condition::compare(0, PigTableField::SH_VLASNIKA, data::Condition::Op::Equal, owner)
           && data::Condition::compare(0, PigTableField::STATUS, data::Condition::Op::NotEqual, u"I"_s);
}

// The owner in the owners' buffer, else the owner of the pig in the pigs' buffer.
QString ownerOf(data::Session &session)
{
    // The code is trimmed before the test, so a buffer holding only blanks counts as empty and the
    // pig's owner is used.
    const QString owner = session.record<VLASNICI>().SH_VLASNIKA.trimmed();
    return owner.isEmpty() ? session.record<SVINJE>().SH_VLASNIKA.trimmed() : owner;
}

} // namespace

std::unique_ptr<report::ViewReport> workSheetPrint(data::Session &session, const QString &owner)
{
    report::ReportDefinition r(u"IspisRadnogLista"_s);
    r.page.orientation = QPageLayout::Landscape;
    // The sheet's 25 columns take 290 mm of its 297.
    r.page.margins = QMarginsF(4, 10, 3, 10);
    report::Band &header = r.addBand(report::Band::pageHeader(36));
    header.items = ownerHeader(u"RADNI LIST"_s);
    // A caption of two lines stands at y 21 and 26, a single one at 24. From x 122 on, each
    // caption has the x of the detail field below it, so a column moved here has to be moved in
    // the detail band as well.
    const struct { double x, y; const char *text; } captions[] = {
        {0, 24, "RASA"},     {20, 24, "TETOVIR"},     {45, 24, "KLASA"},  {58, 24, "SI"},       {70, 24, "ID"},
        {100, 21, "DATUM"},  {100, 26, "ROĐENJA"},    {122, 21, "P R I P U S T"}, {122, 26, "DATUM"}, {140, 26, "NERAST"},
        {160, 21, "P R A Š E NJ E"}, {160, 26, "DATUM"}, {178, 21, "LEGLO"}, {178, 26, "PO REDU"}, {194, 21, "ŽIVO"},
        {194, 26, "MUŠKIH"}, {208, 26, "ŽENSKIH"},    {222, 26, "MRTVO"}, {236, 21, "MASA (kg)"}, {236, 26, "LEGLA"},
        {252, 21, "DATUM"},  {252, 26, "ZALUČENJA"},  {270, 21, "ZALUČENO"}, {270, 26, "KOM"},   {278, 26, "KG"},
    };
    // The captions are narrow literals with letters such as Đ and Ž, hence fromUtf8. The
    // QByteArray makes the comparison one of text, where two bare pointers would compare
    // addresses.
    for (const auto &c : captions)
        header.add(Item::text(c.x, c.y, QString::fromUtf8(c.text)).points(7).bold(QByteArray(c.text) == "TETOVIR"));
    // The line fills the printable width: 297 mm less the margins of 4 and 3 leaves 290.
    header.add(Item::line(0, 33, 290, 33));

    // Each sow takes a block 16 mm high, closed by the thin line at 15. ODM and DOM stand under
    // the count of males, ODZ and DOZ under that of females, and the two numbered remarks are left
    // blank for writing by hand.
    report::Band &detail = r.addBand(report::Band::detail(16));
    detail.items = {
        Item::field(20, 0, u"SVI:TETOVIR"_s, u"@s9"_s).points(10).bold(), Item::field(70, 0, u"SVI:ID"_s, u"@s18"_s).bold(),
        Item::field(100, 0, u"SVI:DATUM"_s, u"@d6."_s),
        Item::field(122, 0, u"DATUM_PRIP"_s, u"@d5b"_s).points(7), Item::field(140, 0, u"NERAST"_s, u"@s9"_s).points(7),
        Item::field(160, 0, u"DATUM_PRAS"_s, u"@d5b"_s).points(7), Item::field(178, 0, u"BROJ_LEGALA"_s, u"@n3b"_s).points(7),
        Item::field(194, 0, u"MUSKIH"_s, u"@n3b"_s).points(7),     Item::field(208, 0, u"ZENSKIH"_s, u"@n3b"_s).points(7),
        Item::field(222, 0, u"MRTVIH"_s, u"@n3b"_s).points(7),     Item::field(236, 0, u"LEGLO_KG"_s, u"@n8.2b"_s).points(7),
        Item::field(252, 0, u"DATUM_ZAL"_s, u"@d5b"_s).points(7),  Item::field(270, 0, u"ZALUCENO"_s, u"@n3b"_s).points(7),
        Item::field(278, 0, u"ZAL_KG"_s, u"@n8.2b"_s).points(7),
        Item::field(20, 5, u"SVI:KLASA"_s, u"@s3"_s).points(7),     Item::field(45, 5, u"SVI:SI"_s, u"@n8.2"_s).bold(),
        Item::field(0, 5, u"SVI:RASA"_s, u"@s20"_s).points(7),
        Item::field(194, 4, u"ODM"_s, u"@n9b"_s).points(7),        Item::field(194, 8, u"DOM"_s, u"@n9b"_s).points(7),
        Item::field(208, 4, u"ODZ"_s, u"@n9b"_s).points(7),        Item::field(208, 8, u"DOZ"_s, u"@n9b"_s).points(7),
        Item::text(70, 5, u"NAPOMENA:"_s).points(7),               Item::text(90, 5, u"1.)"_s).points(7),
        Item::text(90, 10, u"2.)"_s).points(7),                    Item::line(0, 15, 290, 15, 0.1)};

    report::Band &end = r.addBand(report::Band::reportFooter(14));
    end.items = {Item::text(0, 2, u"Ukupno grla:"_s), Item::total(25, 2, report::TotalKind::Count, u"SVI:TETOVIR"_s, u"@n5"_s),
                 Item::text(150, 8, u"DATUM:"_s), Item::line(165, 11, 200, 11), Item::text(220, 8, u"POTPIS"_s),
                 Item::line(235, 11, 285, 11)};
    r.addBand(report::Band::pageFooter(8)).items = pageFooter();

    auto print = std::make_unique<report::ViewReport>(session, SVINJE::def(), r);
    print->view().orderByKey(SVINJE::Key::PO_V_TET);
    // Only boars are taken out by sex, so a pig with any other value in POL stays on the sheet.
    print->setBaseFilter(ownersLivePigs(owner)
                         && data::Condition::compare(0, PigTableField::POL, data::Condition::Op::NotEqual, u"M"_s));
    // ownerValues has to fill this before the callback below is made, because the lambda keeps a
    // copy of it.
    data::Result ownerRead;
    print->setStartValues(ownerValues(session, owner, ownerRead));
    // The callback keeps this pointer and reads through it while the report runs, so the session
    // has to outlive the returned report.
    data::Session *s = &session;
    print->onRecordChecked([s, owner, ownerRead](report::ReportEngine &e, const report::Row &row) {
        const QString tattoo = row.value(u"SVI:TETOVIR"_s).toString().trimmed();
        // Each read runs only if the one before succeeded, so the text tells the first failure. An
        // empty text means the pig has all her values.
        data::Result r = ownerRead;
        if (r)
            r = readLitters(*s, e, owner, tattoo, true);
        if (r)
            r = readLastMating(*s, e, owner, tattoo);
        return r ? QString() : pigListUnreadText(r);
    });
    return print;
}

std::unique_ptr<report::ViewReport> pigListPrint(data::Session &session, const QString &owner, const QString &query)
{
    // The breeder and the tattoo of a parent are two columns under one caption: MAJKA stands at
    // 166 over the breeder's code, and the tattoo at 176 has an empty caption; OTAC does the same
    // at 196 and 206. BROJ_LEGALA is no field of the register and is set by the callback below.
    const report::ColumnReport columns{
        .name = u"IspisSvinje"_s,
        .orientation = QPageLayout::Landscape,
        .margins = QMarginsF(8, 8, 8, 8),
        .headerHeight = 34,
        .header = ownerHeader(u"SPISAK GRLA"_s) << Item::line(0, 32, 280, 32),
        .titleY = 25,
        .columns = {{u"TETOVIR"_s, u"SVI:TETOVIR"_s, u"@s9"_s, 0},
                    {u"ID"_s, u"SVI:ID"_s, u"@s18"_s, 20},
                    {u"HB"_s, u"SVI:HB"_s, u"@s10"_s, 58},
                    {u"RB"_s, u"SVI:RB"_s, u"@s10"_s, 80},
                    {u"Datum rođenja"_s, u"SVI:DATUM"_s, u"@d6."_s, 102},
                    {u"RASA"_s, u"SVI:RASA"_s, u"@s20"_s, 126},
                    {u"MAJKA"_s, u"SVI:ODG_MAJKA"_s, u"@s4"_s, 166},
                    {QString(), u"SVI:MAJKA"_s, u"@s9"_s, 176},
                    {u"OTAC"_s, u"SVI:ODG_OTAC"_s, u"@s4"_s, 196},
                    {QString(), u"SVI:OTAC"_s, u"@s9"_s, 206},
                    {u"KLASA"_s, u"SVI:KLASA"_s, u"@s3"_s, 226},
                    {u"SI"_s, u"SVI:SI"_s, u"@n4b"_s, 238, 10},
                    {u"BR. L."_s, u"BROJ_LEGALA"_s, u"@n3b"_s, 252, 8},
                    {u"POL"_s, u"SVI:POL"_s, u"@s1"_s, 266}},
        .countText = u"Ukupno grla:"_s,
        .footer = pageFooter()};
    auto print = std::make_unique<report::ViewReport>(session, SVINJE::def(), columns.definition());
    joinOwnerAndBreeder(print->view());
    print->view().orderByKey(SVINJE::Key::PO_V_TET);
    print->setBaseFilter(ownersLivePigs(owner));
    data::Result ownerRead;
    print->setStartValues(ownerValues(session, owner, ownerRead));
    // The query goes in beside the base filter, which keeps the list to the owner's pigs that are
    // not culled.
    print->request().pendingFilter = query;
    data::Session *s = &session;
    print->onRecordChecked([s, owner, ownerRead](report::ReportEngine &e, const report::Row &row) {
        data::Result r = ownerRead;
        // With false only BROJ_LEGALA is set, the one litter value this list prints. Litters are
        // looked up by the dam, so those a boar sired are not counted for him.
        if (r)
            r = readLitters(*s, e, owner, row.value(u"SVI:TETOVIR"_s).toString().trimmed(), false);
        return r ? QString() : pigListUnreadText(r);
    });
    return print;
}

void registerPigPrints(ui::ProcedureRegistry &registry)
{
    // The owner is taken from the session's buffers when the print is started, not when it is
    // registered.
    addPrint(registry, u"IspisRadnogLista"_s,
             [](data::Session &s, const ui::ProcedureCall &) { return workSheetPrint(s, ownerOf(s)); });
    // The list's query is taken once: the next print starts without it.
    addPrint(registry, u"IspisSvinje"_s, [](data::Session &s, const ui::ProcedureCall &call) {
        return pigListPrint(s, ownerOf(s), call.handed.query);
    });
}

} // namespace svinje
