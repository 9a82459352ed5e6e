/*
 * Counts each owner's pigs into a session work table with one INSERT from a grouped SELECT, then
 * shows that table as a totalled list and prints it. Opening the list runs the breed dialog first;
 * its answer is stored in the session, and the list's prepare step reads it back, fills the table
 * and lets the list open only if the fill succeeded. The print does not fill anything: it reads
 * the rows the last fill left, narrowed by the list's query. The list's columns, sums, query items
 * and totals line all come from one constant array, so they stay in step.
 */
#include "breeders.h"

#include "svinje/frame/failuretext.h"
#include "svinje/frame/listparts.h"
#include "svinje/frame/printprocedure.h"

#include "svinje_dict/dictionary.h"
#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/ODABRANO.h"
#include "svinje_dict/tables/Rase.h"
#include "svinje_dict/tables/SPISODG.h"
#include "svinje_dict/tables/SPRAS.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "common/breeders/breedersview.h"
#include "common/breeders/flockbreedersoutput.h"
#include "common/breeders/statements_p.h"
#include "common/calvingregister/registerdialog.h"
#include "common/owners/queryaction.h"

#include "platform/core/clippedtext.h"
#include "platform/core/picture.h"
#include "platform/data/dialect.h"
#include "platform/data/opentables.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/report/columnreport.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/enterkeynavigator.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

using report::Item;
using W = SPISODG::F;

// Young stock counts while tested at most this many days before today.
constexpr int kTestedDays = 335;

// Ties the label SPISODG to its run-time name in this session. The fill and the print both call it
// before they touch the table, so neither relies on the other having done it.
void nameBreakdownTable(data::Session &session)
{
    session.setName(names::SpisodgName, u"#spisodg"_s);
}

// The counts in the list's and the print's order, with their headers.
struct Count
{
    // `query` is the title of the count's query item; null keeps the count out of the query, as
    // for both Podmladak counts and Nerastovi RB.
    const char16_t *header, *query;
    data::FieldRef<SPISODG> field;
};
// The order matters to the user: the totals line shows bare figures without captions, in this
// order. Ukupno covers the eight pig counts and leaves out the two Podmladak ones. The print keeps
// an array of its own, so a count added here does not appear there.
const Count kCounts[] = {{u"Podmladak Z", nullptr, W::PODMLADAKZ},    {u"Podmladak M", nullptr, W::PODMLADAKM},
                         {u"Nazimice", u"Nazimice", W::NAZIMICE},      {u"Krmace HB", u"KrmaceHB", W::KRMACEHB},
                         {u"Krnace RB", u"KrnaceRB", W::KRNACERB},     {u"Krmace N", u"KrmaceN", W::KRMACEN},
                         {u"Krmace BEZ", u"KrmaceBEZ", W::KRMACEBEZ},  {u"Nerastovi HB", u"NerastoviHB", W::NERASTOVIHB},
                         {u"Nerastovi RB", nullptr, W::NERASTOVIRB},   {u"Nerastovi BEZ", u"NerastoviBEZ", W::NERASTOVIBEZ},
                         {u"Ukupno", u"Ukupno", W::UKUPNO}};

// The prefixed name by which totals, query items and print columns refer to a count, for example
// SODG:NAZIMICE. It is taken from the table's definition by the field's index, so it follows a
// renamed column.
QString label(const data::FieldRef<SPISODG> &field)
{
    return u"SODG:"_s + QString::fromUtf8(SPISODG::def().fields[field.index].name);
}

// OdrediRasu ("ODREDI RASU"): the breed typed or picked from the breeds, blank for every breed.
class BreedDialog : public common::RegisterDialog
{
public:
    explicit BreedDialog(const ui::ProcedureCall &call) : RegisterDialog(call, u"ODREDI RASU"_s, {}) {}

protected:
    // The field starts empty even when a breed was stored earlier, so pressing OK at once asks for
    // every breed.
    int startup() override
    {
        m_breed = new QLineEdit(page());
        m_breed->setObjectName(u"RASA"_s);
        m_breed->setMaxLength(20);
        auto *pick = new QPushButton(u"..."_s, page());
        pick->setObjectName(u"lookup"_s);
        // In a Qt dialog Enter can press an auto-default button; switched off, Enter typed in the
        // breed field does not open the breeds' list.
        pick->setAutoDefault(false);
        // The mouse's way to the list: Tab and Enter go from field to field.
        pick->setFocusPolicy(Qt::NoFocus);
        pick->setFixedWidth(32);
        addRow(u"RASA:"_s, {m_breed, pick});
        addLine(new QLabel(u"ZA PREGLED PO SVIM RASAMA OSTAVITE POLJE RASA PRAZNO."_s, page()));
        addButtons([this] { finish(ui::ResponseCode::Completed); });
        finishLayout();
        // Only a breed picked replaces what was typed: a cancelled pick leaves
        // the field as it stood, whatever row the breeds' list last read.
        QObject::connect(pick, &QPushButton::clicked, page(), [this] {
            // The picked row comes back in the session's Rase record, not as a return value, so a
            // completed pick without a session has nothing to read.
            if (callProcedure(u"BrowseRase"_s, ui::RequestCode::Select) == ui::ResponseCode::Completed && call().session)
                m_breed->setText(core::clipped(call().session->record<Rase>().RASA));
            okButton()->setFocus();
        });
        if (navigator())
            navigator()->excludeControl(okButton());
        return 0;
    }

    // Only OK stores the breed; a cancel leaves both the last breed and the session's list breed
    // as they were. The text is handed on as typed; the fill trims it, so a field of blanks also
    // means every breed there.
    void shutdown() override
    {
        if (response() != ui::ResponseCode::Completed)
            return;
        common::breeders::setLastBreed(m_breed->text());
        if (call().session)
            common::breeders::setListBreed(*call().session, m_breed->text());
    }

private:
    // Owned by the page as its Qt parent. Null until startup() has run; shutdown() reads it only
    // after a Completed response, which the OK button built there gives.
    QLineEdit *m_breed = nullptr;
};

// A fill that failed, as the user is told it: the list does not open; the
// step's mark and the engine's words follow.
QString fillFailure(const common::breeders::FillOutcome &outcome)
{
    // Reads the result's error, so it may be called only for an outcome that failed. With step 'A'
    // the second part begins "#A " and the engine's words follow it.
    return failureText(u"Spisak odgajivača nije sastavljen i ne otvara se. Proverite vezu sa bazom i otvorite "
                       u"spisak ponovo."_s,
                       u"#%1 "_s.arg(QChar::fromLatin1(outcome.step)) + outcome.result.error().engineWords());
}

// "SPISAK ODGAJIVAČA": the work table filled for the breed OdrediRasu took, its totals below.
class BreedersList : public common::breeders::BreedersListWindow
{
public:
    using BreedersListWindow::BreedersListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        using J = data::View::Join;
        data::Session *s = session();
        d.title = u"SPISAK ODGAJIVAČA"_s;
        d.viewRow = true;   // no form: "&View" shows the highlighted breeder's row
        const auto work = d.table<SPISODG>();
        // Left outer joins keep a breeder whose place code finds no MESTA row; an inner join would
        // take him off the list.
        const auto owner = d.join<VLASNICI>(work, J::LeftOuter, {{W::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
        d.join<MESTA>(owner, J::LeftOuter, {{VLASNICI::F::SH_MESTA, MESTA::F::SH_MESTA}});
        d.order(u"&1) SIFRA"_s, SPISODG::Key::PO_VLASNIKU).locatorField = W::SH_VLASNIKA.index;
        d.column(work, u"SIFRA"_s, W::SH_VLASNIKA, u"@s4"_s);
        d.column(owner, u"NAZIV ODGAJIVACA"_s, VLASNICI::F::IME, u"@s25"_s);
        QList<ui::QueryField> query;
        // One pass gives each count its column, its sum and, where it has a query title, its query
        // item.
        for (const Count &c : kCounts) {
            d.column(work, QString::fromUtf16(c.header), c.field, u"@n-7"_s);
            // The label is both the sum's name and the field summed; totalsText() finds the sum
            // again by the same label(c.field).
            d.total(label(c.field), ui::ListTotal::Sum, label(c.field));
            if (c.query)
                query << ui::QueryField{QString::fromUtf16(c.query), label(c.field), u"@n-7"_s};
        }
        notEditedInPlace(d);
        d.total(u"ODGAJIVACA"_s, ui::ListTotal::Count);
        // Added after the loop so that the codes follow the counts in the query. The VLA and MES
        // items can be answered only because the owner and the place are joined above.
        query << ui::QueryField{u"SIFRA VLASNIKA"_s, u"SODG:SH_VLASNIKA"_s, u"@s4"_s}
              << ui::QueryField{u"SIFRA MESTA"_s, u"VLA:SH_MESTA"_s, u"@s5"_s}
              << ui::QueryField{u"SIFRA ROO"_s, u"MES:SH_SLUZBE"_s, u"@n02"_s};
        d.query(u"SpisakOdgajivaca"_s, query);
        // The print takes the list's query from call.handed.query, so it shows the rows the user
        // has filtered, not the whole work table.
        d.action(common::startWithListQuery(u"ISPIS"_s, u"IspisSpiskaOdg"_s)).name = u"print"_s;
        // The breed is read inside the lambda, once OdrediRasu has stored it; read while declare()
        // runs, it would be the one from before the dialog. A failed fill turns into false, which
        // keeps the list closed after fillFailure() has given the words for the message.
        d.prepare(u"OdrediRasu"_s, [this, s] {
            return bool(fillShowingProgress([s] { return fillBreedersBreakdown(*s, common::breeders::listBreed(*s)); },
                                            &fillFailure, {.title = u"OBRADA U TOKU.."_s, .text = QString()}));
        }, {&SPISODG::def()});
    }

    int startup() override
    {
        // The base window must have started before the label is put into its top area; a level
        // other than 0 is passed on and nothing is added.
        if (const int level = BreedersListWindow::startup(); level != 0)
            return level;
        hideStandardButtons(*this, true);
        auto *breed = new QLabel(u"RASA: "_s + common::breeders::listBreed(*session()));
        breed->setObjectName(u"RASA"_s);
        topArea()->addWidget(breed);
        return 0;
    }

    // The breeder count, then the sums in kCounts order. For LANDRAS in the test data it reads
    // "Odgajivača: 1   0   1   1   1   1   1   2   1   1   1   9": one breeder, Podmladak Z 0 and
    // M 1, the eight pig counts, and Ukupno 9.
    QString totalsText() override
    {
        const core::Picture &n = core::Picture::cached(u"@n-7"_s);
        QStringList parts{u"Odgajivača: "_s + QString::number(list()->total(u"ODGAJIVACA"_s).toLongLong())};
        // The picture pads to a fixed width; trimming leaves just the three spaces of the join
        // between figures.
        for (const Count &c : kCounts)
            parts << n.format(list()->total(label(c.field))).trimmed();
        return parts.join(u"   "_s);
    }
};

} // namespace

// One grouped statement over the pigs not culled of the active owners (of one
// breed, when asked), each counted once, and the young stock in test of the
// counted females gathered per dam and joined to her.
common::breeders::FillOutcome fillBreedersBreakdown(data::Session &session, const QString &breed)
{
    namespace in = common::breeders::Internal;
    // Must come before the remake, which is given only the label and needs the run-time name
    // behind it.
    nameBreakdownTable(session);
    if (data::Result r = in::remakeTable(session, QString::fromLatin1(SPISODG::def().label)); !r)
        return {r, 'A'};
    // The remake, this check and the INSERT all fail as step 'A', so the mark does not tell them
    // apart; the engine's words do.
    if (data::Result r = data::checkTableList(session, {&SVINJE::def(), &VLASNICI::def(), &SPRAS::def(), &ODABRANO::def()}); !r)
        return {r, 'A'};
    const data::Dialect &d = session.dialect();
    const QString oneBreed = breed.trimmed();
    // Only POL equal to M is male. Female is its plain negation, so a blank or NULL sex counts as
    // female. Without COALESCE a NULL would make both tests unknown and the pig would be in UKUPNO
    // but in none of the eight counts.
    const QString male = u"COALESCE(g.POL, '') = :x_male"_s;
    const QString female = u"NOT ("_s + male + u")"_s;
    const QString noBook = u"(COALESCE(g.HB, '') = '' OR COALESCE(g.HB, '') = :x_blank)"_s;
    // A pig is a mother when a litter row names her by owner and tattoo. A female without one is
    // counted in NAZIMICE, whatever numbers she carries.
    const QString born = u"EXISTS (SELECT 1 FROM {SPRAS} b WHERE b.SH_VLAM = g.SH_VLASNIKA AND b.TETOVIRM = g.TETOVIR)"_s;
    // Ends in AND, so each use has to append a further condition.
    const QString mother = female + u" AND "_s + born + u" AND "_s;
    const QString noRegister = u"COALESCE(g.RB, '') = ''"_s;
    // The number is folded before the comparison, so n-22 matches N% as well.
    const QString marked = d.fold(u"COALESCE(g.HB, '')"_s) + u" LIKE :x_marked"_s;
    // A sow by her register number first, then without a herd-book number, then
    // a marked one, else a herd-book number; a boar by his herd-book number
    // first, then his register number. Every pig is in exactly one of the eight.
    const struct
    {
        const char *column;
        QString value;
    } counts[] = {
        {"SH_VLASNIKA", u"g.SH_VLASNIKA"_s},
        {"NAZIMICE", in::countWhen(female + u" AND NOT "_s + born)},
        {"KRNACERB", in::countWhen(mother + u"NOT "_s + noRegister)},
        {"KRMACEBEZ", in::countWhen(mother + noRegister + u" AND "_s + noBook)},
        {"KRMACEN", in::countWhen(mother + noRegister + u" AND NOT "_s + noBook + u" AND "_s + marked)},
        {"KRMACEHB", in::countWhen(mother + noRegister + u" AND NOT "_s + noBook + u" AND NOT ("_s + marked + u")"_s)},
        {"NERASTOVIHB", in::countWhen(male + u" AND NOT "_s + noBook)},
        {"NERASTOVIRB", in::countWhen(male + u" AND "_s + noBook + u" AND NOT "_s + noRegister)},
        {"NERASTOVIBEZ", in::countWhen(male + u" AND "_s + noBook + u" AND "_s + noRegister)},
        {"UKUPNO", u"COUNT(*)"_s},
        {"PODMLADAKM", u"COALESCE(SUM(CASE WHEN "_s + female + u" THEN y.males END), 0)"_s},
        {"PODMLADAKZ", u"COALESCE(SUM(CASE WHEN "_s + female + u" THEN y.females END), 0)"_s}};
    // Traced: a mother with HB n-22 and no RB goes to KRMACEN; give her an RB and she goes to
    // KRNACERB, since the register number is asked first. A boar with both H8 and R8 goes to
    // NERASTOVIHB, since for boars the herd-book number is asked first.
    QStringList columns, values;
    // Names and expressions are taken in one pass, so the nth column always receives the nth value
    // of the SELECT.
    for (const auto &c : counts) {
        columns << QString::fromLatin1(c.column);
        values << c.value;
    }
    // The young stock per dam: tested since the first day counted, of the breed
    // (the sire's and the dam's joined when they differ), not yet in the register.
    QString tested = u"SELECT o.SH_VLAM AS owner, o.TETOVIRM AS tattoo, "
                     "SUM(CASE WHEN COALESCE(o.POL, '') = :x_male THEN 1 ELSE 0 END) AS males, "
                     "SUM(CASE WHEN COALESCE(o.POL, '') = :x_male THEN 0 ELSE 1 END) AS females FROM {ODABRANO} o "
                     "WHERE o.DATUM >= :x_from AND NOT EXISTS (SELECT 1 FROM {SVINJE} r WHERE r.SH_VLASNIKA = o.SH_VLAM "
                     "AND r.TETOVIR = %1)"_s.arg(d.cast(u"o.TETOVIR"_s, u"VARCHAR(12)"_s));
    if (!oneBreed.isEmpty()) {
        // Equal breeds give the name once; different ones are joined sire first, so DUROK and
        // LANDRAS become DUROKLANDRAS, which a request for LANDRAS does not match. The right trim
        // keeps a padded sire's name from leaving blanks in the middle.
        const QString sire = u"COALESCE(o.ORASA, '')"_s, dam = u"COALESCE(o.MRASA, '')"_s;
        tested += u" AND CASE WHEN %1 <> %2 THEN %3 ELSE %2 END = :rasa"_s.arg(
            sire, dam, d.concat({d.rightTrim(sire), d.rightTrim(dam)}));
    }
    // Leaves one row per dam. Without the grouping the LEFT JOIN below would repeat a sow for each
    // of her young and inflate COUNT(*) and her category.
    tested += u" GROUP BY o.SH_VLAM, o.TETOVIRM"_s;
    // The inner join to VLASNICI drops pigs whose owner has no row there; a NULL in NEAKTIVAN
    // counts as active. An owner with only culled pigs forms no group and so gets no row at all,
    // rather than a row of zeros.
    QString sql = u"INSERT INTO {SPISODG} (%1) SELECT %2 FROM {SVINJE} g JOIN {VLASNICI} v ON v.SH_VLASNIKA = "
                  "g.SH_VLASNIKA LEFT JOIN (%3) y ON y.owner = g.SH_VLASNIKA AND y.tattoo = g.TETOVIR WHERE "
                  "COALESCE(g.STATUS, '') <> :x_culled AND COALESCE(v.NEAKTIVAN, 0) = 0"_s.arg(
                      columns.join(u", "_s), values.join(u", "_s), tested);
    // This filter applies to dams too, so with one breed asked a young animal counts only when
    // both it and its dam are of that breed.
    if (!oneBreed.isEmpty())
        sql += u" AND g.RASA = :rasa"_s;
    sql += u" GROUP BY g.SH_VLASNIKA"_s;
    data::Statement st(session, sql);
    st.bind(u"x_male"_s, u"M"_s);
    st.bind(u"x_blank"_s, u"-"_s);
    st.bind(u"x_marked"_s, u"N%"_s);
    st.bind(u"x_culled"_s, u"I"_s);
    // The comparison is >=, so the limit itself counts: tested 335 days ago is in, 336 days ago is
    // out.
    st.bind(u"x_from"_s, ui::AppState::instance().today() - kTestedDays);
    // Bound under the same condition that put :rasa into the text; the two must change together.
    if (!oneBreed.isEmpty())
        st.bind(u"rasa"_s, oneBreed);
    if (data::Result r = st.exec(); !r)
        return {r, 'A'};
    return {};
}

// Only builds the report; the caller runs it. `breed` is printed in the header and filters
// nothing, so it should be the breed the table was filled for.
std::unique_ptr<report::ViewReport> breedersBreakdownPrint(data::Session &session, const QString &query,
                                                               const QString &breed)
{
    nameBreakdownTable(session);
    const ui::AppState &state = ui::AppState::instance();
    QList<report::Column> columns{{u"\nO D G A J I V A Č"_s, u"SODG:SH_VLASNIKA"_s, u"@s4"_s, 0, 10},
                                  {QString(), u"VLA:IME"_s, u"@s25"_s, 11, 50}};
    // The line break parts a group's title from its column: K R M A Č E stands above "sa HB", and
    // the columns after it start with an empty first line to stay level.
    const struct { const char16_t *header; data::FieldRef<SPISODG> field; } printed[] = {
        {u"\nNAZIMICE", W::NAZIMICE},          {u"K R M A Č E\nsa HB", W::KRMACEHB}, {u"\nsa RB", W::KRNACERB},
        {u"\nsa N", W::KRMACEN},              {u"\nbez HB/RB/N", W::KRMACEBEZ},    {u"N E R A S T O V I\nsa HB", W::NERASTOVIHB},
        {u"\nsa RB", W::NERASTOVIRB},          {u"\nu TESTU", W::NERASTOVIBEZ},     {u"\nUKUPNO", W::UKUPNO}};
    double x = 62;
    // Nine columns, 15 apart and 14 wide, run from 62 to 196 and so fit the header box, which is
    // 198 wide.
    for (const auto &p : printed) {
        columns << report::Column{QString::fromUtf16(p.header), label(p.field), u"@n-7"_s, x, 14};
        x += 15;
    }
    const report::ColumnReport layout{
        .name = u"IspisSpiskaOdg"_s,
        .headerHeight = 32,
        .header = {Item::text(0, 0, core::clipped(state.setting(u"NAZIVFIRME"_s)).left(40)),
                   Item::text(0, 5, core::clipped(state.setting(u"MESTO"_s)).left(30)), Item::text(170, 0, u"SVINJE"_s),
                   Item::text(170, 5, breed), report::titleText(70, 12, u"SPISAK ODGAJIVAČA"_s),
                   Item::box(0, 20, 198, 12)},
        .titleY = 21,
        .columns = columns};
    report::ReportDefinition def = layout.definition();
    report::Band &end = def.addBand(report::Band::reportFooter(8));
    end.add(Item::total(11, 2, report::TotalKind::Count, u"SODG:SH_VLASNIKA"_s, u"@n5"_s));
    // Position tells the counts from the code and name columns at 0 and 11. A count moved left of
    // 62 would lose its sum without any error.
    for (const report::Column &c : columns)
        if (c.x >= 62)
            end.add(Item::total(c.x, 2, report::TotalKind::Sum, c.field, u"@n-7"_s).width(c.width));
    auto print = std::make_unique<report::ViewReport>(session, SPISODG::def(), def);
    print->view().join(VLASNICI::def(), data::View::Join::LeftOuter,
                       {{W::SH_VLASNIKA.index, VLASNICI::F::SH_VLASNIKA.index}});
    // No printed column comes from MESTA; it is joined so that a list query on MES:SH_SLUZBE can
    // be answered here too. The link starts from the owner's SH_MESTA, so the owner's join has to
    // come first.
    print->view().join(MESTA::def(), data::View::Join::LeftOuter, {{VLASNICI::F::SH_MESTA.index, MESTA::F::SH_MESTA.index}}, 1);
    print->view().orderByKey(SPISODG::Key::PO_VLASNIKU);
    // The filter travels in the request, so the report has to be run with print->request() for it
    // to take effect.
    print->request().pendingFilter = query;
    return print;
}

// The names are the links between the three: the list's prepare step calls OdrediRasu and its
// ISPIS button starts IspisSpiskaOdg, so a name changed here must change there.
void registerBreedersProcedures(ui::ProcedureRegistry &registry)
{
    registry.add(ui::FormWindow::procedure<BreedDialog>(u"OdrediRasu"_s));
    registry.add(u"SpisakOdgajivaca"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 &ui::ListWindow::run<BreedersList>);
    addPrint(registry, u"IspisSpiskaOdg"_s, [](data::Session &s, const ui::ProcedureCall &call) {
        return breedersBreakdownPrint(s, call.handed.query, common::breeders::listBreed(s));
    });
}

} // namespace svinje
