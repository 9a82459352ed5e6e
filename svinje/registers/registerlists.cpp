#include "registerlists.h"

#include "registerperiod.h"

#include "svinje_dict/tables/Knjige.h"
#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/SPRAS.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "svinje/frame/listparts.h"
#include "svinje/reproduction/litterlists.h"
#include "svinje/reproduction/litterprint.h"

#include "common/owners/queryaction.h"

#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

using F = SPRAS::Field;

void periodValues(ui::ListDeclaration &d, const QString &book, const PeriodSource &period)
{
    d.value(u"ODDATUMA"_s, [period] { return period().from; });
    d.value(u"DODATUMA"_s, [period] { return period().to; });
    d.value(u"KNJ_KNJIGA"_s, [book] { return book; });
}

// The query items of the litter registers' lists.
QList<ui::QueryField> litterQueryFields()
{
    return queryFields({
        {"KRMACA", "UPPER(SPR:TETOVIRM)", "@s9"},     {"NERAST", "UPPER(SPR:TETOVIRO)", "@s9"},   {"DATUM PRASENJA", "UPPER(SPR:DATUM)", "@D5"},
        {"DATUM PRIPUSTA", "UPPER(SPR:DATUMP)", "@D5B"}, {"ZIVIH", "UPPER(SPR:ZIVIH)", "@n2"},    {"MRTVIH", "UPPER(SPR:MRTVIH)", "@n2"},
        {"LEGLO", "UPPER(SPR:LEGLO)", "@n2"},         {"PRIMEDBA", "UPPER(SPR:PRIMEDBA)", "@s10"}, {"RED. BR.", "UPPER(SPR:REDBR)", "@n6"},
        {"GODINA", "UPPER(SPR:GODINA)", "@n04"},      {"NERAST ODG.", "UPPER(SPR:SH_VLAO)", "@s4"}, {"VLASNIK", "UPPER(VLA:IME)", "@s25"},
        {"MESTO", "UPPER(MES:NAZIV)", "@s25"},        {"RASA KRMACE", "UPPER(SPR:MRASA)", "@s20"}, {"RASA NERASTA", "UPPER(SPR:ORASA)", "@s20"},
        {"SIFRA VLASNIKA", "UPPER(VLA:SH_VLASNIKA)", "@s4"},
    });
}

// The piglets' first or last tattoo, as the register's print and files give them.
ui::ListColumn pigletTattooColumn(bool first)
{
    ui::ListColumn c;
    c.header = first ? u"OD"_s : u"DO"_s;
    c.group = u"TETOVIRI"_s;
    c.picture = u"@n_6b"_s;
    c.editable = false;
    c.value = [first](const ui::RecordListView &, const data::ViewRow &row) {
        auto at = [&](int f) { return row.values.value(f).toInt(); };
        const TattooSpan t = pigletRegisterTattoos(at(F::MTETOD), at(F::MTETDO), at(F::ZTETOD), at(F::ZTETDO));
        return QVariant(first ? t.first : t.last);
    };
    return c;
}

// The book's litters of the period by `day`: the numbered ones (`number`
// not 0), or in the newer list every one kept in the register that meets
// `newerAlso` too.
QString registerFilter(const char *day, const char *number, bool newer, const QString &newerAlso = QString())
{
    const QString kept = newer ? u"SPR:VANREGISTRA = 0"_s + newerAlso : u"SPR:%1 <> 0"_s.arg(QLatin1String(number));
    return u"(SPR:%1 >= ODDATUMA AND SPR:%1 <= DODATUMA AND %2 AND SPR:KNJIGA = KNJ_KNJIGA)"_s.arg(QLatin1String(day),
                                                                                                kept);
}

// The litter with its sow, her owner and the owner's place; the window's
// period and book for the filter. The owner's and the place's view tables.
struct LitterJoins
{
    int sow = 0, owner = 0, place = 0;
};

LitterJoins litterView(ui::ListDeclaration &d, const QString &title, const QString &book, const QString &filter,
                       const PeriodSource &period)
{
    using S = SVINJE::Field;
    d.title = title;
    d.table<SPRAS>();
    LitterJoins j;
    j.sow = d.join(SVINJE::def(), data::View::Join::LeftOuter, {{F::SH_VLAM, S::SH_VLASNIKA}, {F::TETOVIRM, S::TETOVIR}});
    j.owner = d.join(VLASNICI::def(), data::View::Join::LeftOuter, {{S::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA}}, j.sow);
    j.place = d.join(MESTA::def(), data::View::Join::LeftOuter, {{VLASNICI::Field::SH_MESTA, MESTA::Field::SH_MESTA}}, j.owner);
    periodValues(d, book, period);
    d.filter = filter;
    return j;
}

// The columns of a farrowing list between its register columns: the
// litter, the sow, the boar (the owner's list shows his tattoo wider, to the
// right), the piglets born and the weaning, the piglets' tattoos.
void litterColumns(ui::ListDeclaration &d, bool ownersList)
{
    d.column(u"LEG."_s, F::LEGLO, u"@n2"_s);
    d.column(u"DATUM"_s, F::DATUM, u"@D5"_s);
    d.column(u"KRMACA"_s, F::TETOVIRM, u"@s9"_s);
    d.column(u"PRIPUST"_s, F::DATUMP, u"@D5B"_s);
    d.column(u" "_s, F::SH_VLAO, u"@s4"_s);
    ui::ListColumn &boar = d.column(u"NERAST"_s, F::TETOVIRO, ownersList ? u"@S10"_s : u"@s9"_s);
    if (ownersList)
        boar.alignment = Qt::AlignRight;
    d.column(u"RASA"_s, F::ORASA, u"@s20"_s);
    d.column(u"Z"_s, F::ZIVIH, u"@n2"_s);
    d.column(u"M"_s, F::MRTVIH, u"@n2"_s);
    d.column(u"DATUM Z."_s, F::DATUMZ, u"@D5B"_s);
    for (const bool first : {true, false})
        d.columns.append(tattooSpanColumn(first));
}

// Read-only columns, the one tab in `key`'s order with its locator, the
// query, and the buttons of the print `print` and the XML file `xml` +
// "2XML", both with "Nov" after their names in the newer list; both are
// handed the list's period.
void finishRegisterList(ui::ListDeclaration &d, int key, int locator, const QString &queryFamily,
                        const QList<ui::QueryField> &fields, bool newer, const QString &print, const QString &xml,
                        const PeriodSource &period)
{
    notEditedInPlace(d);
    d.order(u"&1) KNJIGA"_s, key).locatorField = locator;
    d.headerSorting = true;
    d.query(queryFamily, fields);
    const QString nov = newer ? u"Nov"_s : QString();
    d.action(startWithQueryAndPeriod(u"&ISPIS"_s, print + nov, period));
    d.action(startWithQueryAndPeriod(u"XML &eRegistar"_s, xml + nov + u"2XML"_s, period));
}

// The line above a register's rows naming the book and the period it shows
// ("REGISTAR:" before the book in the book's own registers). The period is
// read again whenever the rows are, as the list's filter reads it.
void addBookHeading(ui::ListWindow &w, const QString &lead, const QString &book, const QString &name,
                    const PeriodSource &period)
{
    auto *heading = new QLabel;
    heading->setObjectName(u"heading"_s);
    w.topArea()->insertWidget(0, heading);
    const auto show = [heading, lead, book, name, period] {
        const core::Picture &day = core::Picture::cached(u"@d6."_s);
        const ui::Period p = period();
        QStringList parts;
        if (!lead.isEmpty())
            parts << lead;
        parts << book << name << u"od"_s << day.format(QVariant(p.from)).trimmed() << u"do"_s
              << day.format(QVariant(p.to)).trimmed();
        heading->setText(parts.join(u"  "_s));
    };
    QObject::connect(w.list(), &ui::RecordListView::rowsReloaded, heading, show);
    show();
}

// A register list of the book in the `Knjige` buffer under its heading, over
// the period handed with the call (else the program's).
ui::ResponseCode runBookList(const ui::ProcedureCall &call, const QString &lead,
                             std::function<ui::ListDeclaration(const QString &book, const PeriodSource &)> list)
{
    const Knjige *k = call.session ? &call.session->record<Knjige>() : nullptr;
    const QString book = k ? k->KNJIGA.trimmed() : QString();
    const QString name = k ? k->NAZIV.trimmed() : QString();
    const PeriodSource period = registerPeriodSource(call);
    return declaredList([list, book, period](ui::ListWindow &, ui::ListDeclaration &d) { d = list(book, period); },
                        [lead, book, name, period](ui::ListWindow &w) { addBookHeading(w, lead, book, name, period); })(
        call);
}

// The older and newer list of one register under their names.
void addRegisterLists(ui::ProcedureRegistry &registry, const QString &older, const QString &newer,
                      ui::ListDeclaration (*list)(const QString &, bool, const PeriodSource &))
{
    for (const bool isNewer : {false, true})
        registry.add(isNewer ? newer : older, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                     [isNewer, list](const ui::ProcedureCall &call) {
                         return runBookList(call, u"REGISTAR:"_s,
                                            [isNewer, list](const QString &book, const PeriodSource &period) {
                                                return list(book, isNewer, period);
                                            });
                     });
}

// The farrowing register of `book`, the newer with every litter of the book in the register.
ui::ListDeclaration farrowingRegisterList(const QString &book, bool newer, const PeriodSource &period)
{
    ui::ListDeclaration d;
    const LitterJoins j = litterView(d, u"REGISTAR PRAŠENJA"_s, book, registerFilter("DATUM", "REDBR", newer), period);
    d.column(u"RED.BR."_s, F::REDBR, u"@n6B"_s);
    d.column(u"GOD."_s, F::GODINA, u"@n04B"_s);
    d.column(u"KNJIGA"_s, F::KNJIGA, u"@s5"_s).alignment = Qt::AlignRight;
    litterColumns(d, false);
    d.column(u"VLASNIK"_s, VLASNICI::Field::IME, u"@s25"_s, j.owner);
    d.column(u"MESTO"_s, MESTA::Field::NAZIV, u"@s25"_s, j.place);
    finishRegisterList(d, newer ? SPRAS::Key::PO_DATUMU : SPRAS::Key::PO_REG, newer ? F::DATUM : F::GODINA,
                       newer ? u"RegistarPrasenjaNov"_s : u"RegistarPrasenja"_s, litterQueryFields(), newer,
                       u"IspisRegistra"_s, u"RegistarPrasenja"_s, period);
    return d;
}

// The piglet register of `book`, the newer with the litters in the register that have a tattoo range.
ui::ListDeclaration pigletRegisterList(const QString &book, bool newer, const PeriodSource &period)
{
    ui::ListDeclaration d;
    const LitterJoins j = litterView(d, u"REGISTAR PRASADI"_s, book,
                                     registerFilter("DATUM", "REGPRAS", newer, u" AND (SPR:ZTETOD <> 0 OR SPR:MTETOD <> 0)"_s),
                                     period);
    d.column(u"RED.BR."_s, F::REGPRAS, u"@n6"_s);
    d.column(u"GOD."_s, F::GODINA, u"@n04B"_s);
    d.column(u"KNJIGA"_s, F::KNJIGA, u"@s5"_s);
    for (const bool first : {true, false})
        d.columns.append(pigletTattooColumn(first));
    d.column(u"DATUM"_s, F::DATUM, u"@D5"_s);
    d.column(u"TETOVIR"_s, F::TETOVIRM, u"@s9"_s).group = u"MAJKA"_s;
    d.column(u"RASA"_s, F::MRASA, u"@s20"_s).group = u"MAJKA"_s;
    d.column(u" "_s, F::SH_VLAO, u"@s4"_s).group = u"OTAC"_s;
    d.column(u"NERAST"_s, F::TETOVIRO, u"@s9"_s).group = u"OTAC"_s;
    d.column(u"RASA"_s, F::ORASA, u"@s20"_s).group = u"OTAC"_s;
    d.column(u"VLASNIK"_s, VLASNICI::Field::IME, u"@s25"_s, j.owner);
    d.column(u"SIFRA"_s, VLASNICI::Field::SIFRA, u"@s4"_s, j.owner);
    finishRegisterList(d, newer ? SPRAS::Key::PO_DATUMU : SPRAS::Key::PO_REGPRA, newer ? F::DATUM : F::GODINA,
                       u"RegistarPrasenja"_s, litterQueryFields(), newer, u"IspisRegistraPras"_s, u"RegistarPrasadi"_s,
                       period);
    return d;
}

// The weaning register of `book`, by weaning date.
ui::ListDeclaration weaningRegisterList(const QString &book, bool newer, const PeriodSource &period)
{
    using S = SVINJE::Field;
    ui::ListDeclaration d;
    const LitterJoins j =
        litterView(d, u"REGISTAR ZALUČENJA"_s, book, registerFilter("DATUMZ", "REGZAL", newer), period);
    d.column(u"RED.BR"_s, F::REGZAL, u"@n6"_s);
    d.column(u"GOD."_s, F::GODINA, u"@n04B"_s);
    d.column(u"KNJIGA"_s, F::KNJIGA, u"@s5"_s).alignment = Qt::AlignRight;
    d.column(u"DATUM Z"_s, F::DATUMZ, u"@D5B"_s);
    d.column(u"TETOVIR"_s, F::TETOVIRM, u"@s9"_s).group = u"KRMACA"_s;
    d.column(u"ID"_s, S::ID, u"@s18"_s, j.sow).group = u"KRMACA"_s;
    d.column(u"RASA"_s, S::RASA, u"@s20"_s, j.sow).group = u"KRMACA"_s;
    d.column(u"KOMZ"_s, F::KOMZ, u"@n2"_s).group = u"ZALUCENO"_s;
    d.column(u"KGZ"_s, F::KGZ, u"@n5"_s).group = u"ZALUCENO"_s;
    d.column(u"VLASNIK"_s, VLASNICI::Field::IME, u"@s25"_s, j.owner);
    d.column(u"SIFRA"_s, VLASNICI::Field::SIFRA, u"@s4"_s, j.owner);
    finishRegisterList(d, newer ? SPRAS::Key::PO_DATUMZ : SPRAS::Key::PO_REGZAL, newer ? F::DATUMZ : F::GODINAZ,
                       u"RegistarPrasenja"_s, litterQueryFields().mid(0, 15),   // no owner's code
                       newer, u"IspisRegistraZal"_s, u"RegistarZalucenja"_s, period);
    d.viewRow = true;   // no form: "&View" shows the highlighted weaning
    return d;
}

// The litters of `owner`'s sows in the period asked first, by sow and date, with their count.
ui::ListDeclaration ownerFarrowingsList(const QString &owner, const PeriodSource &period)
{
    ui::ListDeclaration d;
    litterView(d, u"PRAŠENJA"_s, QString(),
               u"(SPR:DATUM >= ODDATUMA AND SPR:DATUM <= DODATUMA AND SPR:SH_VLAM = VLA_SH_VLASNIKA)"_s, period);
    d.value(u"VLA_SH_VLASNIKA"_s, [owner] { return owner; });
    d.prepare(u"OdrediPeriod"_s, {});
    litterColumns(d, true);
    d.column(u"KNJIGA"_s, F::KNJIGA, u"@s5"_s).alignment = Qt::AlignRight;   // as in the book's registers
    d.column(u"GOD."_s, F::GODINA, u"@n04B"_s);
    d.column(u"RED.BR."_s, F::REDBR, u"@n6B"_s);
    notEditedInPlace(d);
    d.order(u"&1) KNJIGA"_s, SPRAS::Key::PO_TM).locatorField = F::TETOVIRM;
    d.headerSorting = true;
    d.query(u"RegistarPrasVla"_s, litterQueryFields().mid(0, 13));
    d.action(common::startWithListQuery(u"&ISPIS"_s, u"IspisRegistraVlas"_s)).name = u"IspisRegistraVlas"_s;
    d.total(u"Ukupno:"_s, ui::ListTotal::Count, QString(), QString());
    d.showTotals(u"@n7"_s, QString(), false);
    return d;
}

} // namespace

void registerRegisterLists(ui::ProcedureRegistry &registry)
{
    registry.add(u"RegistarPrasVla"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) {
                     const QString owner = call.session ? call.session->record<VLASNICI>().SH_VLASNIKA.trimmed() : QString();
                     return runBookList(call, QString(), [owner](const QString &, const PeriodSource &period) {
                         return ownerFarrowingsList(owner, period);
                     });
                 });
    addRegisterLists(registry, u"RegistarPrasenja"_s, u"RegistarPrasenjaNov"_s, &farrowingRegisterList);
    addRegisterLists(registry, u"RegistarPrasadi"_s, u"RegistarPrasadiNov"_s, &pigletRegisterList);
    addRegisterLists(registry, u"RegistarZalucenja"_s, u"RegistarZalucenjaNov"_s, &weaningRegisterList);
}

} // namespace svinje
