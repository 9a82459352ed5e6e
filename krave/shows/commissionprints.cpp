/*
 * Builds the printed commission records of cattle shows and hands them to the report runners. A
 * PrintForm picks the layout, breed group and scope; commissionDefinition turns it into header,
 * detail, group footer and page footer bands, and rowValues fills the computed values those bands
 * name. For the regional and per-holding records, CommissionPass binds that definition to a view
 * over SMOTRAS joined with its related tables, and printCommissionRecord passes a factory for such
 * passes to the shared print run. The working record reuses the same definition and rowValues but
 * takes its view from a shared cattle template. Names with a prefix such as "SS:" are read from
 * the row, while names without one are values set on the report.
 */
#include "commissionprints.h"

#include "kraveshowwindows.h"
#include "common/shows/showprints.h"

#include "krave/codelists/kravecodelistvalues.h"
#include "krave/frame/kraveprofile.h"
#include "krave_dict/tables/EIKZKRAVE_KOD.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/SMOTRAN.h"
#include "krave_dict/tables/SMOTRAO.h"
#include "krave_dict/tables/SMOTRAS.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/VLASNICI.h"

#include "common/frame/copiesdialog.h"
#include "common/shows/commissionsend.h"
#include "families/cattle/shows/commissioncentralrow.h"
#include "families/cattle/shows/commissionprintparts.h"
#include "families/cattle/shows/showworkingrecord.h"
#include "platform/core/clippedtext.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/core/workingyear.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/page.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/printeroutput.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/outputtargetdialog.h"
#include "platform/ui/reportui/printpreviewdialog.h"
#include "platform/ui/reportui/reportprogresswindow.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtPrintSupport/QPrinter>

namespace krave {

namespace {

using report::Item;
using report::Band;
using C = data::Condition;

// Reads one program setting by its Latin-1 name. Surrounding blanks are cut, so a setting holding
// only blanks comes back as an empty string.
QString setting(const char *name)
{
    return ui::AppState::instance().setting(QString::fromLatin1(name)).trimmed();
}

// An invalid or null variant turns into an empty string here, so the isEmpty tests in rowValues
// treat a missing value and a blank one alike.
QString trimmedValue(const QVariant &v)
{
    return v.toString().trimmed();
}

// The three lines of a row: 1, 7 and 13 mm below its top.
constexpr double kLine1 = 1;
constexpr double kLine2 = 7;
constexpr double kLine3 = 13;

// Picks the column edges, the score positions and the fields of a row. It is separate from the
// scope: the regional MEL record is Narrow, so code that needs the scope has to test
// PrintForm::regional as well.
enum class Layout {
    Wide,      // the regional SIM, BS and HF records
    Narrow,    // the per-holding records and the regional MEL record
    Working,   // the working version of an order's record
};

// One entry of the linear score column, used twice: addPageHeader prints the title and addDetail
// the value, so both stand at the same place.
struct Score
{
    QString title;
    // Empty for an entry that is only a heading; addDetail then prints no value under it.
    QString field;
    // Position in mm from the left edge of the band; title and value are both set 1 mm to its
    // right.
    double x;
};

// Chooses the scores by layout first and then by group. The positions must stay inside the score
// column that commissionDefinition draws for the same layout: 132 to 159 mm on Wide (163 for BS),
// 148 to 183 mm otherwise.
QList<Score> scoresOf(Layout layout, const QString &group)
{
    if (layout == Layout::Wide) {
        if (group == QStringLiteral("HF"))
            return {{QStringLiteral("ТГ"), QStringLiteral("SS:OKVIR"), 132}, {QStringLiteral("В"), QStringLiteral("SS:VIME"), 146}};
        if (group == QStringLiteral("BS"))
            // "М" and "МК" head one cell, the muscularity's.
            return {{QStringLiteral("О"), QStringLiteral("SS:OKVIR"), 132}, {QStringLiteral("М"), QStringLiteral("SS:MUSKULOZ"), 139},
                    {QStringLiteral("МК"), QString(), 146}, {QStringLiteral("Ф"), QStringLiteral("SS:FORMA"), 153},
                    {QStringLiteral("В"), QStringLiteral("SS:VIME"), 158}};
        // Reached for SIM, since printCommissionRecord gives Wide to the regional groups other
        // than MEL, and HF and BS have returned above.
        return {{QStringLiteral("О"), QStringLiteral("SS:OKVIR"), 132}, {QStringLiteral("М"), QStringLiteral("SS:MUSKULOZ"), 139},
                {QStringLiteral("Ф"), QStringLiteral("SS:FORMA"), 146}, {QStringLiteral("В"), QStringLiteral("SS:VIME"), 152}};
    }
    if (group == QStringLiteral("HF") && layout == Layout::Narrow)
        return {{QStringLiteral("ТГ"), QStringLiteral("SS:OKVIR"), 148}, {QStringLiteral("В"), QStringLiteral("SS:VIME"), 165}};
    // The four-score default: the per-holding SIM, BS and MEL records, the regional MEL record,
    // and the working record, whose group is empty.
    return {{QStringLiteral("О"), QStringLiteral("SS:OKVIR"), 148}, {QStringLiteral("М"), QStringLiteral("SS:MUSKULOZ"), 157},
            {QStringLiteral("Ф"), QStringLiteral("SS:FORMA"), 165}, {QStringLiteral("В"), QStringLiteral("SS:VIME"), 174}};
}

// Any group other than the three tested, an empty one included, gets the MEL title. The working
// record has no group and never asks for one, because addPageHeader takes its own branch for it.
QString breedTitle(const QString &group)
{
    if (group == QStringLiteral("SIM"))
        return QStringLiteral("СИМ");
    if (group == QStringLiteral("BS"))
        return QStringLiteral("БРАОН СВИС");
    if (group == QStringLiteral("HF"))
        return QStringLiteral("ХФ");
    return QStringLiteral("МЕЛЕЗ");
}

// The end of the header sentence that starts with "о одржаним" and the two dates; it is printed
// from 144 mm on, directly after the second date, and only on regional records.
QString regionalSentence(const QString &group)
{
    if (group == QStringLiteral("SIM"))
        return QStringLiteral("године, на којим су одабрана, оцењена и класирана грла СИМ расе.");
    if (group == QStringLiteral("BS"))
        return QStringLiteral("године, на којим су одабрана, оцењена и класирана грла БРАОН СВИС расе");
    if (group == QStringLiteral("HF"))
        return QStringLiteral("године, на којим су одабрана, оцењена и класирана грла ХОЛШТАЈН-ФРИЗИЈСКЕ расе");
    return QStringLiteral("године, на којим су одабрана, оцењена и класирана грла МЕЛЕЗ расе");
}

// Everything that tells one record from another. It is copied into the row callbacks, so it holds
// plain values and no references to the caller's data.
struct PrintForm
{
    QString name;          // the procedure's (the report's) name
    // Must agree with the group and scope: scoresOf, the header and the detail each test these
    // fields on their own.
    Layout layout = Layout::Narrow;
    QString group;         // the breed group; empty for the working record
    bool regional = false;
};

// The page header: the letterhead, the form's title and the column box with
// its headings at the column edges `x`.
void addPageHeader(report::ReportDefinition &def, const PrintForm &form, const QList<double> &x,
                   const QList<Score> &scores)
{
    // The header has to draw the same variant as addDetail, which works out this flag and
    // wideOrMel in the same way; change the conditions in both places together.
    const bool wide = form.layout == Layout::Wide;
    // The column box starts 30 mm down, which leaves 18 mm of the 48 for the headings, the same
    // height as one animal's row.
    Band &header = def.addBand(Band::pageHeader(48));
    header.add(Item::field(0, 0, QStringLiteral("NAZIVFIRME"), wide ? QStringLiteral("@s60") : QStringLiteral("@s50")))
        .add(Item::field(0, 4, QStringLiteral("ADRESA"), QStringLiteral("@s50")))
        .add(Item::field(0, 8, QStringLiteral("MESTO"), QStringLiteral("@s50")))
        .add(Item::field(210, 0, QStringLiteral("SLUNAZIV"), QStringLiteral("@s30")));
    // The working record names no breed in its header, as its form has no group; the breed is
    // printed beside each animal instead.
    if (form.layout == Layout::Working) {
        header.add(Item::text(110, 0, QStringLiteral("SMOTRA - RADNA VERZIJA")).bold())
            .add(Item::field(110, 5, QStringLiteral("SO:OPIS"), QStringLiteral("@s29")))
            .add(Item::text(110, 11, QStringLiteral("КОМИСИЈСКИ ЗАПИСНИК")).points(12).bold())
            .add(Item::field(175, 11, QStringLiteral("SS:DATUMSMOTRE"), QStringLiteral("@d6.b")));
    } else {
        header.add(Item::text(110, 0, breedTitle(form.group)).bold());
        // SS:GODINA and SS:OZNAKA come from the row, but DATUMSMOTRE without a prefix is the
        // report day of the selection, not the row's own show date.
        if (form.regional)
            header.add(Item::field(140, 0, QStringLiteral("SS:GODINA"), QStringLiteral("@n04")))
                .add(Item::field(152, 0, QStringLiteral("SS:OZNAKA"), QStringLiteral("@n1")))
                .add(Item::field(158, 0, QStringLiteral("DATUMSMOTRE"), QStringLiteral("@d5")));
        header.add(Item::text(110, 8, QStringLiteral("КОМИСИЈСКИ ЗАПИСНИК")).points(12).bold());
        // A regional record covers many shows and so states a period, DAN1 to DAN2; a holding's
        // record states the single date of its order, SN:DATUM.
        if (form.regional) {
            const QString from = form.group == QStringLiteral("MEL")
                                     ? QStringLiteral("о одржаним  селекцијским смотрама крава и јуница од")
                                     : QStringLiteral("о одржаним селекцијским смотрама крава и јуница од");
            header.add(Item::text(20, 16, from))
                .add(Item::field(106, 16, QStringLiteral("DAN1"), QStringLiteral("@d5")))
                .add(Item::text(122, 16, QStringLiteral("до")))
                .add(Item::field(128, 16, QStringLiteral("DAN2"), QStringLiteral("@d5")))
                .add(Item::text(144, 16, regionalSentence(form.group)));
        } else {
            header.add(Item::text(20, 16, QStringLiteral("о одржаној селекцијској смотри крава на којој су дана")))
                .add(Item::field(110, 16, QStringLiteral("SN:DATUM"), QStringLiteral("@D5")))
                .add(Item::text(130, 16, QStringLiteral(", одабрана, оцењена и класирана грла ") + breedTitle(form.group)
                                             + QStringLiteral(" расе")));
        }
    }
    // The column box and its headings.
    const double top = 30;
    cattle::addCommissionHeadingFrame(header, x, top);
    auto heading = [&](double at, const QStringList &lines) { cattle::addCommissionHeading(header, at, top, lines); };
    // The regional MEL record has the narrow columns but the ГМЕ headings of the wide ones, so the
    // layout alone can't decide the wording.
    const bool wideOrMel = wide || (form.regional && form.group == QStringLiteral("MEL"));
    heading(x[0], {QStringLiteral("Ред."), QStringLiteral("број")});
    heading(x[1], {QStringLiteral("Име и тетовир"),
                   wideOrMel ? (wide ? QStringLiteral("Број из ГМЕ / Део из ГМЕ") : QStringLiteral("Број из ГМЕ / Део ГМЕ"))
                             : QStringLiteral("ХБ"),
                   QStringLiteral("ИД број")});
    heading(x[2], {QStringLiteral("Датум рођења"), QStringLiteral("Број регистра"), QStringLiteral("телади")});
    heading(x[3], {QStringLiteral("Отац: ХБ,име"),
                   wideOrMel ? QStringLiteral("Мајка: Тетовир / ГМЕ / Део") : QStringLiteral("Мајка: Тетовир / ХБ"),
                   QStringLiteral("Мајка: ИД број")});
    heading(x[4], {QStringLiteral("Линеарна"), QStringLiteral("оцена")});
    // The score titles stand 12 mm below the top of the box, under the two lines of the common
    // heading, and smaller so that up to five fit side by side.
    for (const Score &s : scores)
        header.add(Item::text(s.x + 1, top + 12, s.title).points(7));
    heading(x[5], {QStringLiteral("Кл.")});
    // On the wide BS record the dates column runs from 168 to 179 mm, 11 mm against 13 mm for the
    // other wide records, hence the shortened word.
    const QStringList dates{QStringLiteral("Датум"),
                            form.group == QStringLiteral("BS") && wide ? QStringLiteral("посл.") : QStringLiteral("последњег"),
                            QStringLiteral("телења"), QStringLiteral("и В.О.")};
    if (wide) {
        // The wide record's dates column is 13 mm: its headings in a smaller
        // letter, so that "последњег" stays inside it.
        for (int i = 0; i < dates.size(); ++i)
            header.add(Item::text(x[6] + 1, top + 1 + 4 * i, dates[i]).points(6));
    } else {
        heading(x[6], dates);
    }
    heading(x[7], {QStringLiteral("Број"), QStringLiteral("матичног"), QStringLiteral("листа")});
    if (wide) {
        heading(x[8], {QStringLiteral("Власник и место"), QStringLiteral("ХИД (број; адреса и место)"),
                       form.group == QStringLiteral("BS") ? QString() : QStringLiteral("Напомена")});
        // Over the show date at the right of the third line.
        header.add(Item::text(x[9] - 18, top + 9, QStringLiteral("Датум смотре")).points(7));
    } else
        heading(x[8], {QStringLiteral("Власник"), QStringLiteral("Место"), QStringLiteral("Примедба")});
}

// Three lines per animal between the column rules.
void addDetail(report::ReportDefinition &def, const PrintForm &form, const QList<double> &x, const QList<Score> &scores)
{
    const bool wide = form.layout == Layout::Wide;
    // Same condition as in addPageHeader: the ГМЕ part fields may appear only where the heading
    // announces them.
    const bool wideOrMel = wide || (form.regional && form.group == QStringLiteral("MEL"));
    // The 18 mm hold the three text lines at 1, 7 and 13 mm; the rules below are drawn to the same
    // height so that they join from row to row.
    Band &detail = def.addBand(Band::detail(18));
    // The first and last edges are skipped: with ten edges, 0 to 275 mm, the loop draws the eight
    // inner rules.
    for (int i = 1; i < x.size() - 1; ++i)
        detail.add(Item::line(x[i], 0, x[i], 18));
    detail.add(Item::line(0, 18, 275, 18));
    // JUNE and RBLOT are computed in rowValues and may be empty; the number between them is the
    // row's stored REDBR, not a count made while printing.
    detail.add(Item::field(x[0] + 1, kLine1, QStringLiteral("JUNE"), QStringLiteral("@s6")))
        .add(Item::field(x[0] + 1, kLine2, QStringLiteral("SS:REDBR"), QStringLiteral("@n6b")))
        .add(Item::field(x[0] + 1, kLine3, QStringLiteral("RBLOT"), QStringLiteral("@s8")));
    // The second line of this column differs: the working record prints the show row's own HB, the
    // others the HBRB value that rowValues takes from the animal's record.
    detail.add(Item::field(x[1] + 1, kLine1, QStringLiteral("SS:IME_GRLA"), QStringLiteral("@s20")))
        .add(Item::field(x[1] + 25, kLine1, QStringLiteral("SS:TETOVIR_GR"), QStringLiteral("@s13")))
        .add(Item::field(x[1] + 1, kLine2,
                         form.layout == Layout::Working ? QStringLiteral("SS:HB") : QStringLiteral("HBRB"),
                         QStringLiteral("@s13")))
        .add(Item::field(x[1] + 1, kLine3, QStringLiteral("SS:IDG"), QStringLiteral("@s13")));
    if (wideOrMel || form.layout == Layout::Working)
        detail.add(Item::field(x[1] + 30, kLine2, QStringLiteral("SS:DEOGME"), QStringLiteral("@s1")));
    // One working record can hold several breeds, so the breed is printed with each animal.
    if (form.layout == Layout::Working)
        detail.add(Item::field(x[1] + 27, kLine3, QStringLiteral("SS:ID4"), QStringLiteral("@s4")))
            .add(Item::field(x[1] + 36, kLine3, QStringLiteral("SS:RASA"), QStringLiteral("@s3")));
    detail.add(Item::field(x[2] + 1, kLine1, QStringLiteral("SS:DATUM"), QStringLiteral("@d5")))
        .add(Item::field(x[2] + 1, kLine2, QStringLiteral("SS:KNJIGA"), QStringLiteral("@s3")))
        .add(Item::field(x[2] + 8, kLine2, QStringLiteral("SS:GODREG"), QStringLiteral("@n04b")))
        .add(Item::field(x[2] + 17, kLine2, QStringLiteral("SS:REGBR"), QStringLiteral("@n_5b")))
        .add(Item::field(x[2] + 1, kLine3, QStringLiteral("SS:REGISTAR2"), QStringLiteral("@s14")));
    detail.add(Item::field(x[3] + 1, kLine1, QStringLiteral("OTACHBIME"), QStringLiteral("@s40")))
        .add(Item::field(x[3] + 1, kLine2, QStringLiteral("SS:TM"), QStringLiteral("@s13")))
        .add(Item::field(x[3] + 22, kLine2, QStringLiteral("SS:HBMAJKE"), QStringLiteral("@s10")))
        .add(Item::field(x[3] + 1, kLine3, QStringLiteral("IDMAJKE"), QStringLiteral("@s13")));
    if (wideOrMel)
        detail.add(Item::field(x[3] + 40, kLine2, QStringLiteral("SS:MDEOGME"), QStringLiteral("@s1")));
    // Skips the heading-only entry, such as "МК" on the wide BS record, whose value is already
    // printed under "М".
    for (const Score &s : scores)
        if (!s.field.isEmpty())
            detail.add(Item::field(s.x + 1, kLine2, s.field, QStringLiteral("@n3.1B")));
    // The working record puts the second date and the second sheet number on the third line
    // instead of the second.
    detail.add(Item::field(x[5] + 1, kLine2, QStringLiteral("SS:KLASA"), QStringLiteral("@s3")))
        .add(Item::field(x[6] + 1, kLine1, QStringLiteral("SS:DATUM_T"), QStringLiteral("@D5b")).points(7))
        .add(Item::field(x[6] + 1, form.layout == Layout::Working ? kLine3 : kLine2, QStringLiteral("SS:DATUM_O"),
                         QStringLiteral("@d5b")).points(7))
        .add(Item::field(x[7] + 1, kLine1, QStringLiteral("SS:MATBR"), QStringLiteral("@n06b")))
        .add(Item::field(x[7] + 1, form.layout == Layout::Working ? kLine3 : kLine2, QStringLiteral("GRL:MATBR2"),
                         QStringLiteral("@s10")));
    // The wide record joins owner and place into one line to make room for the HID and its
    // address; the narrow ones give owner and place a line each.
    if (wide) {
        detail.add(Item::field(x[8] + 1, kLine1, QStringLiteral("VLAMESTO"), QStringLiteral("@s60")))
            .add(Item::field(x[8] + 1, kLine2, QStringLiteral("SS:HID"), QStringLiteral("@s12")))
            .add(Item::field(x[8] + 20, kLine2, QStringLiteral("HIDADRMESTO"), QStringLiteral("@s60")))
            .add(Item::field(x[8] + 1, kLine3, QStringLiteral("SS:NAPOMENA"), QStringLiteral("@s30")))
            .add(Item::field(x[9] - 18, kLine3, QStringLiteral("SN:DATUM"), QStringLiteral("@D5")));
    } else {
        detail.add(Item::field(x[8] + 1, kLine1, QStringLiteral("VLA:IME"), QStringLiteral("@s25")))
            .add(Item::field(x[8] + 1, kLine2, QStringLiteral("MES:NAZIV"), QStringLiteral("@s25")));
        // rowValues sets NAPOMENA3 for the working record too, but no item prints it there.
        if (form.layout != Layout::Working)
            detail.add(Item::field(x[8] + 1, kLine3, QStringLiteral("NAPOMENA3"), QStringLiteral("@s30")));
        // The regional MEL record is narrow but still covers many shows, so it needs the show date
        // per animal, 18 mm from the right edge as on the wide record.
        if (form.regional && form.group == QStringLiteral("MEL"))
            detail.add(Item::field(x[9] - 18, kLine3, QStringLiteral("SN:DATUM"), QStringLiteral("@D5")));
    }
}

// After each breed: the count and the commission's signatures.
void addBreedFooter(report::ReportDefinition &def)
{
    // The band is tied to its group by the name "breed", which must match the name given to
    // addGroup in commissionDefinition.
    cattle::addCommissionSignatures(def.addBand(Band::groupFooter(QStringLiteral("breed"), 50)),
                                            QStringLiteral("SLUNAZIV"), QStringLiteral("@s60"));
}

// The layout of a commission record: a page header with the letterhead, the
// title and the column box; three lines per animal; after each breed the
// count and the signatures; "Strana" and, on the regional records, the code.
report::ReportDefinition commissionDefinition(const PrintForm &form)
{
    report::ReportDefinition def(form.name);
    def.title = form.layout == Layout::Working ? QStringLiteral("GRLA Report") : QString();
    def.page.orientation = QPageLayout::Landscape;
    def.page.margins = QMarginsF(8, 6, 8, 6);
    // A group ends when SS:RASA changes, so the rows must arrive sorted by breed. A regional or
    // holding pass filters on one breed and therefore has one group; the working record can have
    // several.
    def.addGroup({.name = QStringLiteral("breed"), .fields = {QStringLiteral("SS:RASA")}});
    // The edges always number ten, since header and detail address them by index up to x[9]. BS
    // has five score headings, so its score column ends at 163 mm instead of 159 and the class and
    // dates columns give up the space.
    const bool wide = form.layout == Layout::Wide;
    // Column edges: number, name, birth, parents, scores, class, dates, sheet, owner.
    const QList<double> x = wide ? QList<double>{0, 13, 58, 87, 132, form.group == QStringLiteral("BS") ? 163.0 : 159.0,
                                                 form.group == QStringLiteral("BS") ? 168.0 : 166.0, 179, 194, 275}
                                 : QList<double>{0, 13, 72, 102, 148, 183, 191, 210, 229, 275};
    // One list serves both header and detail, which keeps each value under its title.
    const QList<Score> scores = scoresOf(form.layout, form.group);
    addPageHeader(def, form, x, scores);
    addDetail(def, form, x, scores);
    addBreedFooter(def);

    Band &page = def.addBand(Band::pageFooter(8));
    // OZNAKA is the code handed to the pass; it is a different value from SS:OZNAKA, which the
    // header prints from the row.
    if (form.regional)
        page.add(Item::field(0, 2, QStringLiteral("OZNAKA"), QStringLiteral("@s20")));
    page.add(Item::text(250, 2, QStringLiteral("Strana"))).add(Item::pageNumber(262, 2));
    return def;
}

// The values each row prints beside its fields.
void rowValues(report::ReportEngine &e, const report::Row &row, const PrintForm &form)
{
    e.setValue(QStringLiteral("JUNE"), row.value(QStringLiteral("SS:JUNICA")).toInt() ? QStringLiteral("Junica") : QString());
    // HB goes before RB, and only RB is marked: an empty HB with RB "123" prints "RB:123", and
    // with both empty the line stays blank.
    const QString hb = trimmedValue(row.value(QStringLiteral("GRL:HB")));
    const QString rb = trimmedValue(row.value(QStringLiteral("GRL:RB")));
    e.setValue(QStringLiteral("HBRB"), !hb.isEmpty() ? hb : !rb.isEmpty() ? QStringLiteral("RB:") + rb : QString());
    // IDM2 stands in when IDM is empty or holds the text "EXP", so "EXP" itself is never printed
    // as the mother's number.
    const QString idm = trimmedValue(row.value(QStringLiteral("GRL:IDM")));
    e.setValue(QStringLiteral("IDMAJKE"), idm.isEmpty() || idm == QStringLiteral("EXP") ? trimmedValue(row.value(QStringLiteral("GRL:IDM2")))
                                                                                        : idm);
    // An empty part drops out with its comma: no lone comma on the record.
    e.setValue(QStringLiteral("OTACHBIME"), core::joinedPresent({trimmedValue(row.value(QStringLiteral("SS:OTAC"))),
                                                                 trimmedValue(row.value(QStringLiteral("SS:IME_BIKA")))},
                                                                {QStringLiteral(",")}));
    e.setValue(QStringLiteral("VLAMESTO"), core::joinedPresent({trimmedValue(row.value(QStringLiteral("VLA:IME"))),
                                                                trimmedValue(row.value(QStringLiteral("MES:NAZIV")))},
                                                               {QStringLiteral(", ")}));
    e.setValue(QStringLiteral("HIDADRMESTO"), core::joinedPresent({trimmedValue(row.value(QStringLiteral("SS:HIDADRESA"))),
                                                                   trimmedValue(row.value(QStringLiteral("SS:HIDMESTO")))},
                                                                  {QStringLiteral(", ")}));
    const QString mark = trimmedValue(row.value(QStringLiteral("SS:IME")));
    // The working record leaves the mark out when the recorded scores are to be
    // written on it ("Ocene na zapisniku").
    const bool markLeftOut = form.regional || (form.layout == Layout::Working && codeListValues().scoresOnBlankRecord);
    // Cut to eight characters, the width of the RBLOT field: "123456789" prints as "12345678".
    // Regional records never show the mark, whatever the setting says.
    e.setValue(QStringLiteral("RBLOT"), markLeftOut ? QString() : mark.left(8));
    const QString note = trimmedValue(row.value(QStringLiteral("SS:NAPOMENA")));
    // Only a holding's HF record falls back to PRAVARASA, and only when there is no note. The wide
    // record doesn't use this value; it prints SS:NAPOMENA directly.
    e.setValue(QStringLiteral("NAPOMENA3"), !form.regional && form.group == QStringLiteral("HF") && note.isEmpty()
                                                ? trimmedValue(row.value(QStringLiteral("SS:PRAVARASA")))
                                                : note);
}

// The central row of one printed animal.
QVariantMap centralRow(const report::Row &row, const PrintForm &form, const report::ReportEngine &e)
{
    // The engine is passed along with the row, so this has to run after rowValues has set the
    // values for that same row. The flag is false for MEL alone.
    return cattle::commissionCentralRow(row, e, form.group != QStringLiteral("MEL"),
                                                setting(settings::kOrganisationName));
}

// One pass of a commission record over the selection, the query narrowing it.
class CommissionPass
{
public:
    // Sets up the view, filter, start values and row callback, but runs nothing. The report itself
    // leaves through take(); a null `sent` means that no rows are collected.
    CommissionPass(data::Session &session, const PrintForm &form, const CommissionSelection &sel, const QString &query,
                   const QString &code, QList<QVariantMap> *sent)
        : m_owned(std::make_unique<report::ViewReport>(session, SMOTRAS::def(), commissionDefinition(form))),
          m_print(*m_owned)
    {
        using F = SMOTRAS::Field;
        using J = data::View::Join;
        data::View &v = m_print.view();
        // All joins are outer, so an animal without an owner, place, animal or order record is
        // still printed, with those fields empty.
        const int owner = v.join(VLASNICI::def(), J::LeftOuter, {{F::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA}});
        // The last argument hangs the place on the owner's join, because SH_MESTA is a field of
        // VLASNICI and not of the show row.
        const int place = v.join(MESTA::def(), J::LeftOuter, {{VLASNICI::Field::SH_MESTA, MESTA::Field::SH_MESTA}}, owner);
        if (form.regional)
            v.join(Sluzbe::def(), J::LeftOuter, {{MESTA::Field::SH_SLUZBE, Sluzbe::Field::SH_SLUZBE}}, place);
        v.join(GRLA::def(), J::LeftOuter, {{F::IDG, GRLA::Field::IDG}});
        // The order is found by year, mark and owner together; it supplies the SN:DATUM printed as
        // the show date.
        v.join(SMOTRAN::def(), J::LeftOuter,
               {{F::GODINA, SMOTRAN::Field::GODINA}, {F::OZNAKA, SMOTRAN::Field::OZNAKA}, {F::SH_VLASNIKA, SMOTRAN::Field::SH_VLASNIKA}});
        v.orderByKey(form.regional ? SMOTRAS::Key::PO_REDBR : SMOTRAS::Key::PO_REDBRV);
        // The breed is compared in its stored, shortened form: a selection of "BROWN" must look
        // for "BRO" or no row would match. Rows whose REDBR is 0 are left out of the record.
        C filter = C::compare(0, F::GODINA, C::Op::Equal, sel.year)
                   && (form.regional ? C::compare(0, F::SH_SLUZBE, C::Op::Equal, sel.office)
                                     : C::compare(0, F::SH_VLASNIKA, C::Op::Equal, sel.owner.trimmed()))
                   && C::compare(0, F::RASA, C::Op::Equal, storedBreed(sel.breed))
                   && C::compare(0, F::REDBR, C::Op::NotEqual, 0);
        m_print.setBaseFilter(filter);
        // Kept apart from the base filter, so the query can only narrow the selection, never
        // replace it.
        m_print.request().pendingFilter = query;
        // The printed period is the whole working year of the selection, not the first and last
        // show dates found among the rows.
        const qint32 day1 = core::workingYearStart(sel.year);
        const qint32 day2 = core::workingYearEnd(sel.year);
        // These are the values the bands name without a prefix. SLUNAZIV comes from the session's
        // Sluzbe buffer rather than from the join, so the organisation's record must already be
        // loaded there.
        m_print.setStartValues({{QStringLiteral("NAZIVFIRME"), setting(settings::kOrganisationName)},
                                {QStringLiteral("ADRESA"), setting("Adresa")},
                                {QStringLiteral("MESTO"), setting("Mesto")},
                                {QStringLiteral("SLUNAZIV"), session.record<Sluzbe>().NAZIV1.trimmed()},
                                {QStringLiteral("DATUMSMOTRE"), sel.reportDay},
                                {QStringLiteral("DAN1"), day1},
                                {QStringLiteral("DAN2"), day2},
                                {QStringLiteral("OZNAKA"), code}});
        // The form is captured by value because the callback lives on in the report after this
        // object is gone. `sent` is captured as a bare pointer, so the list must outlive the run.
        m_print.onRecord([form, sent](report::ReportEngine &e, const report::Row &row) {
            // The row's values have to be set before centralRow is given the engine; the other way
            // round it would see those of the previous row.
            rowValues(e, row, form);
            if (sent)
                sent->append(centralRow(row, form, e));
        });
    }
    // Hands over the report and leaves this object without one, so call it once and as the last
    // step. The report itself doesn't move in memory.
    std::unique_ptr<report::ViewReport> take() { return std::move(m_owned); }

private:
    // Must be declared before m_print: members are initialised in this order, and m_print is bound
    // to the object that m_owned holds.
    std::unique_ptr<report::ViewReport> m_owned;
    report::ViewReport &m_print;
};

} // namespace

// Prints the record of one variant for the selection. Layout, filter, sort key and sending all
// follow from the variant's scope and group.
ui::ResponseCode printCommissionRecord(data::Session &session, const CommissionVariant &variant,
                                       const CommissionSelection &selection, const QString &query, QWidget *parent)
{
    const bool regional = variant.scope == CommissionScope::Regional;
    // Regional SIM, BS and HF give Wide; regional MEL and every per-holding record give Narrow.
    const PrintForm form{variant.print,
                         regional && variant.group != QStringLiteral("MEL") ? Layout::Wide : Layout::Narrow,
                         variant.group, regional};
    common::shows::CommissionPrintRun run;
    // Only regional records go to the central database; a holding's record is just printed.
    run.sends = regional;
    run.central = &EIKZKRAVE_KOD::def();
    run.codeColumn = QStringLiteral("KOD_OZNAKA");
    run.organisationId = setting(settings::kRegistrationNumber);
    // Builds a fresh report on each call, with the code for its footer and the list to collect
    // rows in. The captures are references to this function's arguments and locals, so the factory
    // must not be kept after it returns.
    run.pass = [&](const QString &code, QList<QVariantMap> *sent) {
        return CommissionPass(session, form, selection, query, code, sent).take();
    };
    return common::shows::runCommissionPrint(session, run, parent);
}

// ---- IspisRadnogKZ ----

// The working record of the order in the session's SMOTRAN buffer, read in
// the order chosen ("PO DATUMU RODJENJA" or "PO ID4") within each breed; its
// progress window is the animals' report's, "Report GRLA".
std::unique_ptr<report::ViewReport> workingRecord(data::Session &session, const QString &order, const QString &query)
{
    // With an empty group and regional false, this form gets the four scores, the per-holding
    // column edges and no code in the page footer.
    const PrintForm form{QStringLiteral("IspisRadnogKZ"), Layout::Working, QString(), false};
    // The row callback takes its own copy of the form, as the returned report outlives this
    // function.
    std::unique_ptr<report::ViewReport> print = cattle::showWorkingRecord<KraveShows>(
        session, commissionDefinition(form),
        {setting(settings::kOrganisationName), setting("Adresa"), setting("Mesto")}, order, query,
        [form](report::ReportEngine &e, const report::Row &row) { rowValues(e, row, form); });
    print->controller().setProgressTitle(QStringLiteral("Report GRLA"));
    return print;
}

bool renderWorkingRecord(data::Session &session, const QString &order, const QString &query, report::PageSink &sink)
{
    // The temporary report lives until the comparison is done, so it covers the whole run. Any
    // outcome other than Completed gives false.
    return workingRecord(session, order, query)->runTo(sink) == report::ReportOutcome::Completed;
}

ui::ResponseCode printWorkingRecord(data::Session &session, const QString &query, QWidget *parent)
{
    // The order isn't known yet here, so the shared function gets a factory that builds the record
    // once it is given one.
    return cattle::printShowWorkingRecord(
        [&](const QString &order) { return workingRecord(session, order, query); }, parent);
}

// ---- IspisNalogaSmotre ----

// The column titles in a box; the page footer stamps the day and the time of
// printing in the desktop's short formats, "Page" before the page number.
std::unique_ptr<report::ViewReport> showOrdersReport(data::Session &session)
{
    return common::shows::showOrdersReport<KraveShows>(
        session, setting(settings::kOrganisationName),
        {.pageWord = QStringLiteral("Page"), .desktopDateTime = true, .boxedTitles = true});
}

ui::ResponseCode printShowOrders(data::Session &session, QWidget *parent)
{
    // The pointer stays in a local for the whole run, because runReport works on the controller
    // and the request that belong to this report.
    const std::unique_ptr<report::ViewReport> print = showOrdersReport(session);
    return reportui::runReport(print->controller(), print->request(), parent);
}

} // namespace krave
