/*
 * Counts an owner's pigs by breed into a work table, lets the user correct the counts in a list
 * and a form, and prints them as an application in one of two layouts. Opening the list empties
 * and refills the table through fillApplication(); the form then changes single rows, and
 * applicationReport() prints the rows as they stand, without counting again. Corrections therefore
 * reach the paper but are lost when the list is next opened. The owner is taken from the VLASNICI
 * record current in the session, so that record must be loaded before the list, the form or a
 * print starts.
 */
#include "applications.h"

#include "svinje/frame/failuretext.h"
#include "svinje/frame/listparts.h"
#include "svinje/frame/messages.h"
#include "svinje/frame/printprocedure.h"

#include "svinje_dict/dictionary.h"
#include "svinje_dict/tables/XPRIJVA.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "common/applications/applicant.h"

#include "platform/core/clippedtext.h"
#include "platform/core/picture.h"
#include "platform/data/dialect.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/report/columnreport.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

using X = XPRIJVA::Field;
using report::Band;
using report::Item;

const QString kWorkTable = u"#zzz_sprijava"_s;

// The counters in the columns' order, their captions in the list, and their titles.
struct Counter
{
    // field and column must name the same XPRIJVA column: the list and the form use the number,
    // the report and the list's sums use the name.
    int field;
    const char *column;
    const char *list;
};
// The report draws entry i at countX(i) under headings that addOwnerBlock() sets by hand, and its
// loops run to 11. Reordering the entries would print counts under the wrong headings.
const Counter kCounters[] = {{X::NAZIMICE, "NAZIMICE", "Nazimice"},         {X::KRMACEHB, "KRMACEHB", "Krmace HB"},
                             {X::KRNACERB, "KRNACERB", "Krnace RB"},         {X::KRMACEN, "KRMACEN", "Krmace N"},
                             {X::KRMACEBEZ, "KRMACEBEZ", "Krmace BEZ"},      {X::NERASTOVIHB, "NERASTOVIHB", "Nerastovi HB"},
                             {X::NERASTOVIRB, "NERASTOVIRB", "Nerastovi RB"}, {X::NERASTOVIBEZ, "NERASTOVIBEZ", "Nerastovi BEZ"},
                             {X::TESTM, "TESTM", "Test M"},                  {X::TESTZ, "TESTZ", "Test Z"},
                             {X::UKUPNO, "UKUPNO", "Ukupno"}};

// The list, the form, the count and the report each call this before they touch the table, so none
// of them relies on another having run first on the session.
void nameWorkTable(data::Session &session) { session.setName(names::XprijvaName, kWorkTable); }

// "PRIJAVA PROIZVOĐAČA": the owner's breeds and their counts, the eleven
// sums under them.
void applicationsList(ui::ListWindow &w, ui::ListDeclaration &d)
{
    nameWorkTable(*w.session());
    d.title = u"PRIJAVA PROIZVOĐAČA"_s;
    d.table<XPRIJVA>();
    d.form = u"UpdateXPRIJVA"_s;
    // Copied and trimmed once, then captured by value: the count and the filter stay with this
    // owner even if the session's VLASNICI record changes while the list is open.
    const QString owner = w.session()->record<VLASNICI>().SH_VLASNIKA.trimmed();
    // The count has to be done before the rows are shown. When it fails, the user is told why and
    // false keeps the list from opening on missing or partial counts.
    d.prepare(QString(), [&w, owner] {
        if (data::Result r = fillApplication(*w.session(), owner); !r) {
            ui::MessageBox::show(failureText(u"Grla vlasnika nisu prebrojana, prijava se ne otvara. Proverite vezu "
                                             "sa bazom i otvorite prijavu ponovo."_s,
                                             r),
                                 u"OBRADA U TOKU.."_s, ui::MessageIcon::Exclamation, u"&OK"_s, 1, true,
                                 w.widget());
            return false;
        }
        return true;
    }, {&XPRIJVA::def()});
    d.value(u"VLASNIK"_s, [owner] { return owner; });
    // VLASNIK is the value named just above, so the two must keep the same spelling.
    d.filter = u"XPR:SH_VLASNIKA = VLASNIK"_s;
    d.column(u"RASA"_s, X::RASA, u"@s20"_s).editable = false;
    for (const Counter &c : kCounters) {
        d.column(QString::fromLatin1(c.list), c.field, u"@n7"_s).editable = false;
        d.total(QString::fromLatin1(c.list) + u":"_s, ui::ListTotal::Sum,
                u"XPR:"_s + QString::fromLatin1(c.column), QString());
    }
    d.showTotals(u"@n7"_s, QString(), false);
    // The rows are the owner's: typing locates on the breed.
    d.order(u"&1) RASA"_s, XPRIJVA::Key::PO_VLASNIKU).locatorField = X::RASA;
    d.action({.name = u"print"_s, .text = u"ISPIS"_s, .run = [](ui::ListWindow &list, const data::FilterExpression &) {
                  // An owner with a MATBROJ that is not blank gets the layout for legal persons,
                  // any other owner the one with surname and first name.
                  const bool legal = !list.session()->record<VLASNICI>().MATBROJ.trimmed().isEmpty();
                  list.callProcedure(legal ? u"IspisPrijavePL"_s : u"IspisPrijave"_s);
                  list.list()->refresh();
                  list.list()->table()->setFocus();
              }});
}

void applicationsListBuilt(ui::ListWindow &w)
{
    // Created without a parent; putting it into the top area's layout hands it to the window that
    // holds the layout, which then deletes it.
    auto *name = new QLabel(w.session()->record<VLASNICI>().IME.trimmed());
    name->setObjectName(u"owner"_s);
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    w.topArea()->insertWidget(0, name);
}

// Edits one breed's row. NERASTOVIRB, TESTM, TESTZ and UKUPNO get no entry: the first three keep
// what the record holds, and the total is worked out on saving.
class UpdateXPRIJVA : public ui::FormWindow
{
public:
    using FormWindow::FormWindow;

protected:
    void declare() override
    {
        nameWorkTable(*session());
        setTable<XPRIJVA>(u"Form XPRIJVA"_s);
        addTab(u"&1) General"_s);
        entry(u"RASA:"_s, X::RASA, u"@s20"_s);
        for (const Counter &c : kCounters)
            if (c.field != X::NERASTOVIRB && c.field != X::TESTM && c.field != X::TESTZ && c.field != X::UKUPNO)
                entry(QString::fromLatin1(c.list) + u":"_s, c.field, u"@n7"_s);
    }

    // The list and the print both filter on SH_VLASNIKA; a breed added without it would be saved
    // but appear in neither.
    void primeRecord() override { record<XPRIJVA>().SH_VLASNIKA = record<VLASNICI>().SH_VLASNIKA; }

    // "Ukupno" over all ten counters, those the form hides too.
    void beforeSave() override
    {
        XPRIJVA &r = record<XPRIJVA>();
        // Replaces the total fillApplication() stored, since the user may have changed its parts.
        // With NAZIMICE 3, a hidden NERASTOVIRB of 2 and the rest 0 the total is 5, although the
        // form shows only the 3.
        r.UKUPNO = qint16(r.NAZIMICE + r.KRMACEHB + r.KRNACERB + r.KRMACEN + r.KRMACEBEZ + r.NERASTOVIHB + r.NERASTOVIRB
                          + r.NERASTOVIBEZ + r.TESTM + r.TESTZ);
    }
};

// Where the columns of the count start (mm): the breed, then eleven counts.
constexpr double kBreedX = 0, kFirstCount = 40, kCountWidth = 14;
// Left edge of count column i, counted from 0: column 0 starts at 40 and column 10 at 180.
// countX(11) = 194 is no column but the right edge of the table.
double countX(int i) { return kFirstCount + i * kCountWidth; }

report::FontSpec points(double size, bool bold = false)
{
    report::FontSpec f;
    f.points = size;
    f.bold = bold;
    return f;
}

// The owner block: Cyrillic captions, the owner's values in Latin letters.
void addOwnerBlock(Band &b, bool legal)
{
    // y is the height reached so far. Each call of line() prints at y and then moves it down, so
    // the order of the calls is the order on paper.
    double y = 2;
    const auto line = [&](const QString &caption, const QList<QPair<double, QString>> &values, double step = 7) {
        b.add(Item::text(0, y, caption).points(8));
        for (const auto &[x, field] : values)
            b.add(Item::field(x, y, field).points(9).bold());
        y += step;
    };
    b.add(Item::text(0, y, u"Одгајивачки програм:"_s).points(8));
    // The method's description may run over several lines, so it gets a box 12 high and the next
    // line starts 14 lower.
    b.add(Item::field(45, y, u"METOD"_s).size(153, 12).points(8));
    y += 14;
    if (legal)
        line(u"Назив правног лица:"_s, {{45, u"IME25"_s}});
    else
        line(u"Презиме и име:"_s, {{45, u"PREZIME"_s}, {100, u"IMEODG"_s}});
    line(u"Организација која спроводи програм:"_s, {{70, u"SPROVODI"_s}});
    line(u"Регионална одгајивачка организација:"_s, {{70, u"ROO"_s}});
    line(u"Основна одгајивачка организација:"_s, {{70, u"FIRMA"_s}});
    // These three lines add 21 to the height; the band's height in applicationDefinition() allows
    // for them.
    if (legal) {
        line(u"Матични број:"_s, {{45, u"MATBROJ"_s}});
        line(u"Директор:"_s, {{45, u"DIREKTOR"_s}});
        line(u"ПИБ:"_s, {{45, u"PIB"_s}});
    }
    line(u"Адреса:"_s, {{45, u"ADRESA60"_s}});
    line(u"Е-пошта, телефони:"_s, {{45, u"EMAIL"_s}, {110, u"TELEFON1"_s}, {150, u"TELEFON2"_s}});
    line(u"Датум уговора:"_s, {{45, u"DATUMUG"_s}});
    line(u"ХИД, БПГ, адреса газдинства:"_s, {{55, u"HID"_s}, {85, u"BPG"_s}, {115, u"HIDADRESA"_s}});
    line(u"Газдинство:"_s, {{55, u"HID"_s}, {85, u"HIDADRESA"_s}});
    line(u"Претходна организација:"_s, {{55, u"PRETHODNAOOO"_s}}, 10);
    b.add(Item::text(70, y, u"БРОЈНО СТАЊЕ ГРЛА"_s).points(10).bold());
    y += 7;
    // The column headings: the groups over their columns, then each column.
    const report::FontSpec head = points(7, true);
    // The headings take a box 12 high. ГЕНОТИП, НАЗИМИЦЕ and УКУПНО stand alone at mid-height; the
    // other columns have a group title above and their own heading below.
    b.add(Item::box(0, y, countX(11) - kBreedX, 12));
    b.add(Item::text(kBreedX + 2, y + 4, u"ГЕНОТИП"_s).font(head));
    b.add(Item::text(countX(0) + 0.5, y + 4, u"НАЗИМИЦЕ"_s).font(points(6, true)));
    b.add(Item::text(countX(1) + 18, y + 1, u"КРМАЧЕ"_s).font(head));
    b.add(Item::text(countX(5) + 10, y + 1, u"НЕРАСТОВИ"_s).font(head));
    b.add(Item::text(countX(8) + 5, y + 1, u"ГРЛА У ТЕСТУ"_s).font(head));
    b.add(Item::text(countX(10) + 1, y + 4, u"УКУПНО"_s).font(head));
    const char *below[] = {"ХБ", "РБ", "Н", "ОСТАЛЕ", "ХБ", "РБ", "ОСТАЛИ", "МУШКА", "ЖЕНСКА"};
    // Shifted by one because column 0 has no lower heading: below[0] stands over column 1
    // (KRMACEHB) and below[8] over column 9 (TESTZ).
    for (int i = 0; i < 9; ++i)
        b.add(Item::text(countX(i + 1) + 1, y + 7, QString::fromUtf8(below[i])).font(points(6, true)));
    // Left edges only; the right edge of the last column is the side of the box.
    for (int i = 0; i <= 10; ++i)
        b.add(Item::line(countX(i), y, countX(i), y + 12));
}

// Both layouts share everything but the report's name, the owner block and the height of that
// block's band.
report::ReportDefinition applicationDefinition(bool legal)
{
    report::ReportDefinition d(legal ? u"IspisPrijavePL"_s : u"IspisPrijave"_s);
    d.page.margins = QMarginsF(6, 6, 6, 6);
    // The rows printed belong to one owner, so the group opens once: its header carries the owner
    // block and its footer the sums of the whole application.
    d.addGroup({.name = u"owner"_s, .fields = {u"SH_VLASNIKA"_s}});
    Band &page = d.addBand(Band::pageHeader(16));
    page.add(Item::text(88, 0, u"ПРИЈАВА"_s).points(12).bold());
    page.add(Item::text(30, 7, u"ЗА ЕВИДЕНЦИЈУ ОДГАЈИВАЧА КВАЛИТЕТНИХ ПРИПЛОДНИХ СВИЊА"_s).points(10).bold());
    // The height must hold what addOwnerBlock() draws. For a legal person y reaches 117 and the
    // heading box ends at 129, within 131; the other layout is 21 shorter, 108 within 110. A line
    // added there needs both heights raised by its step.
    addOwnerBlock(d.addBand(Band::groupHeader(u"owner"_s, legal ? 131 : 110)), legal);
    Band &row = d.addBand(Band::detail(5));
    row.add(Item::field(kBreedX + 1, 0.5, u"RASA"_s, u"@s20"_s).points(8));
    // The same index picks the counter and its place, which keeps the figures under their
    // headings. The width of 13 in a column of 14 leaves a gap between right-aligned numbers.
    for (int i = 0; i < 11; ++i)
        row.add(Item::field(countX(i), 0.5, QString::fromLatin1(kCounters[i].column), u"@n7"_s)
                    .width(kCountWidth - 1)
                    .align(report::Align::Right)
                    .points(8));
    Band &sums = d.addBand(Band::groupFooter(u"owner"_s, 62));
    sums.add(Item::line(0, 0, countX(11), 0));
    // Summed from the printed rows, not from the pigs, so the sums agree with counts corrected by
    // hand.
    for (int i = 0; i < 11; ++i)
        sums.add(Item::total(countX(i), 1, report::TotalKind::Sum, QString::fromLatin1(kCounters[i].column), u"@n7"_s)
                     .over(report::TotalScope::Group, u"owner"_s)
                     .width(kCountWidth - 1)
                     .align(report::Align::Right)
                     .points(8)
                     .bold());
    sums.add(Item::text(10, 14, u"ОДГАЈИВАЧ"_s).points(8));
    sums.add(Item::line(0, 24, 60, 24));
    sums.add(Item::text(88, 20, u"М.П."_s).points(8));
    sums.add(Item::text(125, 14, u"ОСНОВНА ОДГАЈИВАЧКА ОРГАНИЗАЦИЈА"_s).points(8));
    sums.add(Item::line(125, 24, 198, 24));
    sums.add(Item::text(0, 30, u"ДАТУМ ПОПУЊАВАЊА ПРИЈАВЕ:"_s).points(8));
    sums.add(Item::text(0, 40,
                        u"*Одгајивач је сагласан да се подаци који настају у оквиру извођења одгајивачког програма "
                        u"објављују у облику интерних и јавних публикација, а резултати анализа остварених резултата у "
                        u"научним радовима, искључиво у циљу унапређења производње која је анализирана. "_s)
                 .size(198, 14)
                 .points(7));
    d.addBand(Band::pageFooter(8)).items = report::pageNumberFooter(u"Strana"_s);
    return d;
}

} // namespace

// Replaces the table's content with one row per breed of the owner. An owner without pigs to count
// gives no rows and still succeeds. The first step that fails ends the work and its result goes to
// the caller.
data::Result fillApplication(data::Session &session, const QString &owner)
{
    nameWorkTable(session);
    data::TableAccess &table = session.access<XPRIJVA>();
    if (data::Result r = table.open(); !r)
        return r;
    // Without this a second opening would add the breeds again to the rows of the first, and
    // another owner's rows would stay behind.
    if (data::Result r = table.removeAll(); !r)
        return r;
    // Each pig once, by the first rule that holds.
    const QString hb = u"LTRIM(RTRIM(COALESCE(s.HB, '')))"_s;
    // One row per pig with its breed and five flags of 0 or 1. M is set for POL 'M' alone, so an
    // empty POL counts as not male. L is set when SPRAS has a litter under this owner and the
    // pig's tattoo. R means RB is filled, H that HB is neither blank nor "-", N that HB begins
    // with n or N. Pigs with STATUS 'I' are left out; COALESCE keeps those whose STATUS is null,
    // which a bare comparison would drop.
    const QString pigs =
        u"SELECT COALESCE(s.RASA, '') AS RASA, CASE WHEN s.POL = 'M' THEN 1 ELSE 0 END AS M, "
        "CASE WHEN EXISTS (SELECT 1 FROM {SPRAS} p WHERE p.SH_VLAM = :owner AND p.TETOVIRM = s.TETOVIR) "
        "THEN 1 ELSE 0 END AS L, "
        "CASE WHEN LTRIM(RTRIM(COALESCE(s.RB, ''))) <> '' THEN 1 ELSE 0 END AS R, "
        "CASE WHEN %1 NOT IN ('', '-') THEN 1 ELSE 0 END AS H, "
        "CASE WHEN UPPER(%2) = 'N' THEN 1 ELSE 0 END AS N "
        "FROM {SVINJE} s WHERE s.SH_VLASNIKA = :owner AND COALESCE(s.STATUS, '') <> 'I'"_s.arg(
            hb, session.dialect().substring(hb, u"1"_s, u"1"_s));
    // The eight conditions exclude one another and cover every combination, so they add up to
    // COUNT(*). A pig with M 0, L 1, R 1 and H 1 counts only under KRNACERB, because the HB sums
    // ask for R 0; with L 0 it counts under NAZIMICE whatever the other flags say. TESTM and TESTZ
    // start at 0 for lack of a rule. Grouping by UPPER(RASA) joins "Landras" and "LANDRAS" in one
    // row, and MIN picks one spelling for it.
    data::Statement fill(
        session,
        u"INSERT INTO {XPRIJVA} (SH_VLASNIKA, RASA, NAZIMICE, KRMACEHB, KRNACERB, KRMACEN, KRMACEBEZ, NERASTOVIHB, "
        "NERASTOVIRB, NERASTOVIBEZ, TESTM, TESTZ, UKUPNO) SELECT :owner, MIN(RASA), "
        "SUM(CASE WHEN M = 0 AND L = 0 THEN 1 ELSE 0 END), "
        "SUM(CASE WHEN M = 0 AND L = 1 AND R = 0 AND H = 1 AND N = 0 THEN 1 ELSE 0 END), "
        "SUM(CASE WHEN M = 0 AND L = 1 AND R = 1 THEN 1 ELSE 0 END), "
        "SUM(CASE WHEN M = 0 AND L = 1 AND R = 0 AND H = 1 AND N = 1 THEN 1 ELSE 0 END), "
        "SUM(CASE WHEN M = 0 AND L = 1 AND R = 0 AND H = 0 THEN 1 ELSE 0 END), "
        "SUM(CASE WHEN M = 1 AND R = 0 AND H = 1 THEN 1 ELSE 0 END), "
        "SUM(CASE WHEN M = 1 AND R = 1 THEN 1 ELSE 0 END), "
        "SUM(CASE WHEN M = 1 AND R = 0 AND H = 0 THEN 1 ELSE 0 END), 0, 0, COUNT(*) "
        "FROM ("_s + pigs + u") a GROUP BY UPPER(RASA)"_s);
    // The same value selects the pigs and is stored as the rows' owner; the list and the report
    // filter by the trimmed code too.
    fill.bind(u"owner"_s, owner.trimmed());
    return fill.execInTransaction();
}

// Prepares the print of one owner from the rows already in the work table, so fillApplication()
// must have run on this session. Returns null if the owner's data cannot be read, with the text
// for the user in *failure when failure is given.
std::unique_ptr<report::ViewReport> applicationReport(data::Session &session, const QString &code, bool legal,
                                                     QString *failure)
{
    nameWorkTable(session);
    auto print = std::make_unique<report::ViewReport>(session, XPRIJVA::def(), applicationDefinition(legal));
    // Both layouts' PDF files under one subject; the title the writer's own.
    print->controller().setDocumentInfo({.title = QString(), .author = u"Svinje"_s, .subject = u"IspisPrijave"_s,
                                         .keywords = u"IspisPrijave"_s, .creator = QString(), .producer = QString()});
    print->view().orderByKey(XPRIJVA::Key::PO_VLASNIKU);
    print->setBaseFilter(data::Condition::compare(0, X::SH_VLASNIKA, data::Condition::Op::Equal, code.trimmed()));
    // The values are read by position below, from 0 for IME to 16 for OPISHF, so a column added in
    // the middle shifts the indexes after it. The outer joins keep the owner's row when the place,
    // the organisation or the method is missing; their fields then come out blank.
    data::Statement s(session, u"SELECT v.IME, v.ADRESA, v.BPG, v.MATBROJ, v.DIREKTOR, v.PIB, v.TELEFON1, v.TELEFON2, "
                               "v.DATUMUGOVORA, v.HID, v.HIDADRESA, v.EMAIL, v.PRETHODNAOOO, m.NAZIV, o.NAZIV1, o.NAZIV2, "
                               "t.OPISHF FROM {VLASNICI} v LEFT OUTER JOIN {MESTA} m ON m.SH_MESTA = v.SH_MESTA "
                               "LEFT OUTER JOIN {Sluzbe} o ON o.SH_SLUZBE = m.SH_SLUZBE "
                               "LEFT OUTER JOIN {METODE} t ON t.SHMETODE = v.SH_METODE WHERE v.SH_VLASNIKA = :owner"_s);
    s.bind(u"owner"_s, code.trimmed());
    if (data::Result r = s.exec(); !r) {
        if (failure)
            *failure = failureText(u"Podaci vlasnika nisu pročitani, prijava se ne štampa. Proverite vezu sa bazom i "
                                   u"pokušajte ponovo."_s,
                                   r);
        return nullptr;
    }
    // Seventeen empty texts to begin with: if no owner has this code, the form prints with blank
    // owner fields instead of failing.
    QStringList v(17);
    qint32 contractDay = 0;
    if (s.next()) {
        for (int i = 0; i < 17; ++i)
            v[i] = core::clipped(s.value(i));
        // The contract date is read again as a number, because the date picture formats a day
        // number; 0 stands for no date and prints as blank.
        contractDay = s.value(8).toInt();
    }
    const common::applications::PersonName name = common::applications::splitName(v[0]);
    // A NAZIV2 that begins with a dot puts the fixed wording in place of the organisation's name;
    // otherwise, also when NAZIV2 is empty, NAZIV1 is printed.
    const QString implementing = v[15].startsWith(u'.') ? u"Glavna odgajivačka organizacija"_s : v[14];
    // Place first, then street, as in "Požarevac, Glavna 1", cut to 60 characters.
    const QString address = core::joinedPresent({v[13], v[1]}, {u", "_s}).left(60);
    // The names must match the fields addOwnerBlock() places. Both layouts get the full set and
    // each uses its part: IME25 serves legal persons, PREZIME and IMEODG the others. FIRMA comes
    // from the program's settings, not from the query.
    print->setStartValues({{u"METOD"_s, v[16]},
                           {u"IME25"_s, v[0].left(25)},
                           {u"PREZIME"_s, name.surname.left(25)},
                           {u"IMEODG"_s, name.firstName.left(25)},
                           {u"SPROVODI"_s, implementing.left(40)},
                           {u"ROO"_s, v[14]},
                           {u"FIRMA"_s, core::clipped(ui::AppState::instance().setting(u"NAZIVFIRME"_s))},
                           {u"MATBROJ"_s, v[3]},
                           {u"DIREKTOR"_s, v[4]},
                           {u"PIB"_s, v[5]},
                           {u"ADRESA60"_s, address},
                           {u"EMAIL"_s, v[11]},
                           {u"TELEFON1"_s, v[6]},
                           {u"TELEFON2"_s, v[7]},
                           {u"DATUMUG"_s, contractDay == 0 ? QString()
                                                           : core::Picture::cached(u"@d6."_s).format(contractDay).trimmed()},
                           {u"HID"_s, v[9]},
                           {u"BPG"_s, v[2]},
                           {u"HIDADRESA"_s, v[10]},
                           {u"PRETHODNAOOO"_s, v[12]}});
    return print;
}

void registerApplications(ui::ProcedureRegistry &registry)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    // The list needs the caller's own session, because the owner is whichever VLASNICI record the
    // caller has loaded there.
    registry.add(u"BrowsePrijava"_s, K::ListWindow, S::CallersSession, declaredList(&applicationsList, &applicationsListBuilt));
    registry.add(ui::FormWindow::procedure<UpdateXPRIJVA>(u"UpdateXPRIJVA"_s));
    // One body serves both prints. legal is captured by value, as the lambda runs long after the
    // loop variable is gone.
    for (const bool legal : {false, true})
        addPrint(registry, legal ? u"IspisPrijavePL"_s : u"IspisPrijave"_s,
                 [legal](data::Session &s, const ui::ProcedureCall &call) {
                     // A failed read is told over the caller's window, and the null print is
                     // passed on so that nothing is printed.
                     QString failure;
                     auto print = applicationReport(s, s.record<VLASNICI>().SH_VLASNIKA, legal, &failure);
                     if (!print)
                         tell(call.caller, failure);
                     return print;
                 });
}

} // namespace svinje
