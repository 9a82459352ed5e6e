/*
 * Prints the foalings of a period in two families that share one layout: the register of a book
 * and the extract for one mare. A run first puts its question to the user, then takes the book or
 * the mare from the caller's session buffers, builds the definition, and sets joins, order and
 * filter on the view before the report starts. The mother's year of birth is no field of the
 * foaling table; it is supplied as the value GODINAMAJKA, per line for a book and once for a mare.
 */
#include "rudivregisterprints.h"

#include "printparts.h"

#include "rudiv_dict/tables/KONJI.h"
#include "rudiv_dict/tables/Knjige.h"
#include "rudiv_dict/tables/VLASNICI.h"
#include "rudiv_dict/tables/ZDREBLJ.h"

#include "common/frame/copiesdialog.h"

#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/frame.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace rudiv {

namespace {

using report::Band;
using report::Item;
using C = data::Condition;
using J = data::View::Join;
using Z = ZDREBLJ::Field;

// Splits the four kinds into their families. A register is selected by book, asks for copies and
// carries the book's name; an extract is selected by the mare's chip and asks for the period.
bool isRegister(RegisterPrint kind)
{
    return kind == RegisterPrint::Register || kind == RegisterPrint::DonkeyRegister;
}

QString titleOf(RegisterPrint kind)
{
    switch (kind) {
    case RegisterPrint::MareExtract: return u"IZVOD IZ REGISTRA ŽDREBLJENJA"_s;
    case RegisterPrint::DonkeyExtract: return u"IZVOD IZ REGISTRA PULJENJA"_s;
    case RegisterPrint::Register: return u"REGISTAR ŽDREBLJENJA"_s;
    case RegisterPrint::DonkeyRegister: return u"REGISTAR PULJENJA"_s;
    }
    return {};
}

QString procedureOf(RegisterPrint kind)
{
    // The report takes the name of its procedure, the same four names that
    // registerRegisterPrints() registers.
    switch (kind) {
    case RegisterPrint::MareExtract: return u"IspisRegistraKobila"_s;
    case RegisterPrint::DonkeyExtract: return u"IspisRegistraMagarica"_s;
    case RegisterPrint::Register: return u"IspisRegistra"_s;
    case RegisterPrint::DonkeyRegister: return u"IspisRegistraM"_s;
    }
    return {};
}

// The column borders of a line, from the left edge.
const double borders[] = {0, 6, 57, 65, 83, 134, 185, 219, 244, 275};

report::ReportDefinition registerDefinition(RegisterPrint kind, const QString &bookName, qint32 from, qint32 to)
{
    report::ReportDefinition def(procedureOf(kind));
    def.page.orientation = QPageLayout::Landscape;
    // On A4 landscape, 297 mm less two margins of 10 leaves 277, so the last border at 275 still
    // fits. A wider table would need smaller margins.
    def.page.margins = QMarginsF(10, 6, 10, 6);
    const core::Picture day = core::Picture::cached(u"@d5"_s);
    Band &h = def.addBand(Band::pageHeader(38));
    h.add(Item::text(0, 1, printparts::setting("NAZIVFIRME").left(64)))
        .add(Item::text(0, 6, printparts::setting("ADRESA").left(64)))
        .add(Item::text(0, 11, printparts::setting("MESTO").left(64)));
    // An extract has no book, and its book name arrives empty.
    if (isRegister(kind))
        h.add(Item::text(110, 0, bookName.trimmed().left(30)).bold());
    h.add(Item::text(100, 5, titleOf(kind)).bold().points(10))
        .add(Item::text(115, 11, u"%1 - %2"_s.arg(day.format(from), day.format(to))));
    // The frame runs from 18 down to 36, which is where the column borders below must end too.
    h.add(Item::box(0, 18, 275, 18));
    for (double x : borders)
        h.add(Item::line(x, 18, x, 36));
    h.add(Item::text(1, 34, u"Reg. broj"_s).rotated(90).points(6));
    // Most headings start 1 mm right of their column's border, such as 7 after 6 and 58 after 57.
    // The positions are written out, so moving a border means moving its headings here and its
    // values in the detail band as well.
    const struct
    {
        double x, y;
        const char *text;
    } heads[] = {{7, 20, "Ime ždrebeta"},     {7, 28, "Datum rođenja"},   {58, 26, "Pol"},
                 {66, 19, "Majka:"},          {66, 22, "br."},            {66, 25, "prip. spiska"},
                 {66, 29, "Datum"},           {66, 32, "posl. opas."},    {84, 19, "Majka"},
                 {84, 24, "Ime, godina rođenja"}, {84, 30, "Broj mikročipa"}, {135, 19, "Otac"},
                 {135, 24, "Ime, godina rođenja"}, {135, 30, "Broj mikročipa"}, {186, 19, "Žigovi"},
                 {186, 24, "L"},              {202, 24, "D"},             {186, 30, "Mikročip"},
                 {220, 26, "Boja i oznake"},  {245, 19, "Podaci o vlasniku:"}, {245, 24, "Ime i prezime, adresa"},
                 {245, 30, "Dodatne napomene"}};
    for (const auto &c : heads)
        h.add(Item::text(c.x, c.y, QString::fromUtf8(c.text)).points(7));

    // The borders span the band's full height of 18 and the closing line lies at its foot, so the
    // lines of the table join without gaps. A new height must be changed in all three places.
    Band &line = def.addBand(Band::detail(18));
    line.add(Item::line(0, 18, 275, 18));
    for (double x : borders)
        line.add(Item::line(x, 0, x, 18));
    // Thin lines between the values stacked in a column; the owner's under
    // his name and address, above the part left for notes by hand.
    for (const auto &[x1, x2] : {std::pair{6.0, 57.0}, std::pair{65.0, 83.0}, std::pair{83.0, 134.0},
                                 std::pair{134.0, 185.0}, std::pair{185.0, 219.0}})
        line.add(Item::line(x1, 9, x2, 9, 0.1));
    line.add(Item::line(244, 12, 275, 12, 0.1));
    // Values at 2 stand above the thin line at 9 and those at 11 below it. GODINAMAJKA is the
    // value registerPrint() supplies, and the VLA: names read the joined owner, so both depend on
    // what is set up there.
    const struct
    {
        double x, y;
        const char *field, *picture;
    } values[] = {{0.5, 11, "GODINA", "@n04B"},
                  {7, 2, "ZDREBE_IME", "@s100"},      {7, 11, "DATUM_R", "@d6"},
                  {58, 6, "POL", "@s1"},              {66, 2, "MAJKA_PRIPUSNICA", "@s19"},
                  {66, 11, "DATUM_O", "@d6"},         {84, 2, "MAJKA_IME", "@s100"},
                  {84, 11, "GODINAMAJKA", "@n04b"},   {100, 11, "MAJKA_CIP", "@s20"},
                  {135, 2, "OTAC_IME", "@s100"},      {135, 11, "OTAC_GODINA", "@n04B"},
                  {151, 11, "OTAC_CIP", "@s20"},      {186, 2, "ZIG_L", "@s8"},
                  {202, 2, "ZIG_D", "@s8"},           {186, 11, "ZDREBE_CIP", "@s20"},
                  {220, 6, "BOJE_OZNAKE", "@s30"},    {245, 2, "VLA:IME", "@s49"},
                  {245, 7, "VLA:ADRESA", "@s25"}};
    for (const auto &v : values)
        line.add(Item::field(v.x, v.y, QString::fromLatin1(v.field), QString::fromLatin1(v.picture)).points(7));
    // The register number stands centred in its column of 6 mm, small enough
    // that its five digits fit there.
    line.add(Item::field(0, 2, u"REGBR"_s, u"@n_5"_s).width(6).align(report::Align::Center).points(5.5));

    // After the last line: the signatures of both organisations.
    Band &end = def.addBand(Band::reportFooter(34));
    // The right signature line ends at 180 + 85 = 265, inside the table's 275, and the band's 34
    // leaves room below the lines at 28.
    printparts::signatures(end, 10, 180, true);
    Band &f = def.addBand(Band::pageFooter(8));
    for (const Item &i : printparts::footer(true, 265))
        f.add(i);
    // A period without foalings still gives a print with its headings instead of none.
    def.printWhenEmpty = true;
    return def;
}

} // namespace

// The meaning of `key` depends on the kind: the book's KNJIGA for a register, the mare's chip for
// an extract. It is trimmed before it is compared.
std::unique_ptr<report::ViewReport> registerPrint(data::Session &session, RegisterPrint kind, const QString &key,
                                                  const QString &bookName, qint32 from, qint32 to)
{
    auto print = std::make_unique<report::ViewReport>(session, ZDREBLJ::def(),
                                                      registerDefinition(kind, bookName, from, to));
    // The general register's progress window is named by its register, as its users know it.
    if (kind == RegisterPrint::Register)
        print->controller().setProgressTitle(u"Report ZDREB"_s);
    data::View &view = print->view();
    const bool book = isRegister(kind);
    // The mares' book register names each line's owner, the other prints its registering owner.
    const int owner = kind == RegisterPrint::Register ? Z::SH_VLASNIKA : Z::REGVLASNIK;
    // An outer join, so a foaling whose owner is not found keeps its line.
    view.join(VLASNICI::def(), J::LeftOuter, {{owner, VLASNICI::Field::SH_VLASNIKA}});
    C filter = C::between(0, Z::DATUM_R, from, to);
    if (book) {
        // Each line of a book can have another mother, so she is joined by her chip and her year
        // worked out record by record.
        view.join(KONJI::def(), J::LeftOuter, {{Z::MAJKA_CIP, KONJI::Field::MIKROCIP}});
        view.orderByKey(ZDREBLJ::Key::PO_REGBR);
        filter = filter && C::compare(0, Z::KNJIGA, C::Op::Equal, key.trimmed());
        print->onRecord([](report::ReportEngine &engine, const report::Row &row) {
            const qint32 born = row.value(u"KON:DATUM"_s).toInt();
            // Set on every record, to 0 as well: a mother who is not in the register or has no
            // birth date must not show the year of the line before.
            engine.setValue(u"GODINAMAJKA"_s, born > 0 ? core::yearOf(born) : 0);
        });
    } else {
        view.orderByKey(ZDREBLJ::Key::PO_MAJCI);
        filter = filter && C::compare(0, Z::MAJKA_CIP, C::Op::Equal, key.trimmed());
        // The mare's year on every line: hers as the register holds it.
        KONJI &mare = session.record<KONJI>();
        const QString chip = key.trimmed();
        int year = 0;
        // The buffer is trusted for the year only if it holds the very mare asked for. With
        // another horse in it, or no birth date, the year stays 0 while the foalings still print,
        // since they are chosen by `key`.
        if (mare.MIKROCIP.trimmed() == chip && mare.DATUM > 0)
            year = core::yearOf(mare.DATUM);
        print->setStartValues({{u"GODINAMAJKA"_s, year}});
    }
    print->setBaseFilter(filter);
    return print;
}

// Collects what a print needs from the user and the session. A null result means the user gave up
// the question, and nothing has been built by then.
std::unique_ptr<report::ViewReport> preparedRegisterPrint(const ui::ProcedureCall &call, RegisterPrint kind)
{
    data::Session &session = *call.session;
    int copies = 1;
    QString key;
    QString name;
    if (isRegister(kind)) {
        // Registers do not ask for a period here; they use the working period as it stands.
        const std::optional<int> asked = common::askCopies(call);
        if (!asked)
            return nullptr;
        // An answer of 0 or less still prints one copy.
        copies = std::max(1, *asked);
        // The caller's Knjige buffer must hold the wanted book: its number selects the lines and
        // its name goes into the heading.
        key = session.record<Knjige>().KNJIGA;
        name = session.record<Knjige>().NAZIV;
    } else {
        if (!printparts::askPeriod(call))
            return nullptr;
        key = session.record<KONJI>().MIKROCIP;
    }
    // Read only after the period dialog, which may have changed it; taken earlier, an extract
    // would cover the previous period.
    const ui::Period period = ui::AppState::instance().period();
    auto print = registerPrint(session, kind, key, name, period.from, period.to);
    // The copies belong to this print's request; the next print asks its own.
    print->request().copies = copies;
    return print;
}

namespace {

// The registered functions receive nothing but the call, so the kind is fixed as a template
// argument, giving one function for each print. The report is owned here and outlives the run.
template<RegisterPrint kind>
ui::ResponseCode runRegisterPrint(const ui::ProcedureCall &call)
{
    const auto print = preparedRegisterPrint(call, kind);
    return print ? printparts::run(call, *print, u"IspisRegZdreb"_s) : ui::ResponseCode::Cancelled;
}

} // namespace

void registerRegisterPrints(ui::ProcedureRegistry &registry)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    // These run in the caller's session because the chosen mare or book is read from its buffers;
    // a session of their own would not carry that choice.
    registry.add(u"IspisRegistraKobila"_s, K::Report, S::CallersSession, &runRegisterPrint<RegisterPrint::MareExtract>);
    registry.add(u"IspisRegistraMagarica"_s, K::Report, S::CallersSession,
                 &runRegisterPrint<RegisterPrint::DonkeyExtract>);
    registry.add(u"IspisRegistra"_s, K::Report, S::CallersSession, &runRegisterPrint<RegisterPrint::Register>);
    registry.add(u"IspisRegistraM"_s, K::Report, S::CallersSession, &runRegisterPrint<RegisterPrint::DonkeyRegister>);
}

} // namespace rudiv
