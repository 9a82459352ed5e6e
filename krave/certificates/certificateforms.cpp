/*
 * Describes the two-sided certificate forms of the three breed groups as lists of named values at
 * millimetre positions, together with the drawing of each blank form's lines and captions. Each
 * public function fills a BreedSheet with its front, back, title and captions, and breedForm turns
 * that into the form the report runs. No data is read here: an item names a value such as MAT:DG1,
 * which is looked up when the report prints. Values are placed in the band's millimetres, boxes in
 * those of the art, and the captions of a back are converted from the first to the second.
 */
#include "certificateforms.h"

#include "families/cattle/certificates/formitems.h"

#include "platform/report/pagecheck.h"
#include "platform/report/valuescope.h"

#include <QtCore/QHash>
#include <QtGui/QPainter>

#include <array>

namespace krave {

namespace {

using cattle::FormItems;
using cattle::shifted;
using Font = common::FormFont;

// The blank form's boxes: a frame, the title and the ruled sections, so that
// the values stand in boxes as on the printed forms, with the form's own
// captions (each at its top left in millimetres of the art's area).
report::DrawFunction formArt(const QString &title, const QList<QRectF> &boxes,
                             const QList<common::FormCaption> &captions = {})
{
    // The captions, boxes and title are captured by value, because the function runs when the page
    // is drawn, long after the caller's lists are gone.
    return [title, boxes, captions](QPainter &p, const QRectF &area) {
        // Paired with the restore at the end, so that the pen and font set here do not leak into
        // what is painted afterwards.
        p.save();
        QPen pen(Qt::black);
        pen.setWidthF(0.3);
        p.setPen(pen);
        // The frame stands half a millimetre inside the area, so its line is not cut at the edge.
        p.drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));
        // The boxes count from the art's own corner and have to be moved to where the area lies on
        // the page: a box at 3, 15 in an area whose corner is at 6, 3 is drawn at 9, 18.
        for (const QRectF &box : boxes)
            p.drawRect(box.translated(area.topLeft()));
        // Only the fronts have a title; breedForm passes an empty one for the back.
        if (!title.isEmpty()) {
            QFont font(QStringLiteral("Arial"));
            font.setPixelSize(5);   // the painter's unit is a millimetre
            font.setBold(true);
            p.setFont(font);
            // The point is the start of the text's baseline, so the letters rise above it into the
            // top 8 mm, clear of the first boxes at 15.
            p.drawText(QPointF(area.left() + 40, area.top() + 8), title);
        }
        common::drawFormCaptions(p, area, captions);
        p.restore();
    };
}

// The front's common part: the animal (left column), the sire and dam
// (middle) and the dam's dam (right), with the lactation tables.
QList<QRectF> frontBoxes()
{
    // Three columns starting at x 3, 95 and 181, four boxes in each. Each column ends at y 180,
    // for instance 158 + 22 on the left and 167 + 13 in the other two, and the right edge is at
    // 181 + 91 = 272. All three breeds share these boxes, so a change here moves the lines of
    // every front.
    return {QRectF(3, 15, 90, 60), QRectF(3, 76, 90, 18), QRectF(3, 95, 90, 62.9), QRectF(3, 158, 90, 22),
            QRectF(95, 15, 85, 55), QRectF(95, 71, 85, 32), QRectF(95, 104, 85, 62), QRectF(95, 167, 85, 13),
            QRectF(181, 15, 91, 55), QRectF(181, 71, 91, 43), QRectF(181, 115, 91, 51), QRectF(181, 167, 91, 13)};
}

// The back's: the linear evaluation (left), the calvings (middle) and the defect
// marks (right), the milkability tests under the calvings and the lifetime and
// culling block beside them. The back is drawn 270 mm wide, not 275 as the
// front: its right boxes end inside the frame.
QList<QRectF> backBoxes()
{
    // Both right boxes end at x 269, 192 + 77 and 148 + 121, which leaves them half a millimetre
    // inside the frame of an art 270 wide. Of the three backs only the Simmental one uses this
    // list; the other two bring their own boxes.
    return {QRectF(3, 15, 60, 110), QRectF(65, 15, 125, 95), QRectF(192, 15, 77, 95), QRectF(65, 112, 80, 70),
            QRectF(148, 118, 121, 58)};
}

// A lactation table: each value's numbered fields, one column a value, one
// row a lactation.
struct LactationValue
{
    // The value's name with %1 for the lactation number. The names in the two tables below are
    // those which putAncestorLactation receives in the assembly, and a name changed in one place
    // has to change in the other.
    const char *pattern;
    // The format in which the value is printed.
    const char *picture;
};

// The dam's lactations: their number, days, milk, fat and protein (kg and %).
constexpr LactationValue kDamLactation[] = {
    {.pattern = "MAT:ML%1", .picture = "@n1b"},     {.pattern = "MAT:MDAN%1", .picture = "@n4B"},
    {.pattern = "MAT:MML%1", .picture = "@n6B"},    {.pattern = "MAT:MMM%1", .picture = "@n6B"},
    {.pattern = "MAT:MMMP%1", .picture = "@n6.2B"}, {.pattern = "MAT:MPR%1", .picture = "@n6B"},
    {.pattern = "MAT:MPR%1P", .picture = "@n6.2B"}};
// The dam's dam's, in the same columns.
constexpr LactationValue kDamDamLactation[] = {
    {.pattern = "MAT:MMLG%1", .picture = "@n1b"},    {.pattern = "MAT:MMDG%1", .picture = "@n4B"},
    {.pattern = "MAT:MMMLG%1", .picture = "@n6B"},   {.pattern = "MAT:MMMMG%1", .picture = "@n6B"},
    {.pattern = "MAT:MMMMG%1P", .picture = "@n6.2B"}, {.pattern = "MAT:MMP%1", .picture = "@n6B"},
    {.pattern = "MAT:MMP%1P", .picture = "@n6.2B"}};

// The table's columns at `xs`, its rows at `ys`.
void lactationRows(FormItems &f, const LactationValue (&values)[7], const QList<double> &ys,
                   const std::array<double, 7> &xs)
{
    // Value and column are paired by index. Seven values are enforced by the array's type, but a
    // shorter list of positions would still compile and put the missing columns at x 0.
    for (size_t i = 0; i < xs.size(); ++i)
        f.rows(values[i].pattern, xs[i], ys, values[i].picture);
}

// The animal's own lactations, each value whole (rows `own`) and in 305 days
// (rows `own305`) in one column of `xs`: milk, fat and protein, kg and %.
void ownLactationRows(FormItems &f, const QList<double> &own, const QList<double> &own305,
                      const std::array<double, 5> &xs)
{
    // Each entry pairs the whole lactation's field with its 305 day field, which share a column
    // and a picture. The days in milk are not among them, as they have no 305 day counterpart; the
    // fronts place that column themselves.
    const struct { const char *main, *per305, *picture; } values[] = {
        {.main = "MAT:MLG%1", .per305 = "MAT:MLG%1_305", .picture = "@n6B"},
        {.main = "MAT:MMG%1", .per305 = "MAT:MMG%1_305", .picture = "@n6B"},
        {.main = "MAT:MMG%1P", .per305 = "MAT:MMG%1P_305", .picture = "@n6.2B"},
        {.main = "MAT:PRG%1", .per305 = "MAT:PRG%1_305", .picture = "@n6B"},
        {.main = "MAT:PRG%1P", .per305 = "MAT:PRG%1P_305", .picture = "@n6.2B"}};
    for (size_t i = 0; i < xs.size(); ++i) {
        f.rows(values[i].main, xs[i], own, values[i].picture);
        f.rows(values[i].per305, xs[i], own305, values[i].picture);
    }
}

// The numbered fields of `pattern` at `ys`, each cut where it would run past
// the `width` mm of its box on the blank form (the report draws a text whole).
void boxedRows(FormItems &f, const char *pattern, double x, const QList<double> &ys, double width)
{
    // Measuring and printing have to use the same font, so it is taken once, captured for the
    // measurement and then set on the item.
    const report::FontSpec font = common::formFont(Font::Normal);
    // The numbering starts at 1 while the list starts at 0: the first y belongs to field 1. The
    // length of `ys` decides how many fields are printed.
    for (int n = 1; n <= ys.size(); ++n) {
        const QString name = QString::fromLatin1(pattern).arg(n);
        // The text is worked out when the row is printed, since the value is not known while the
        // form is built. The captures are copies because the loop's variables no longer exist by
        // then.
        report::Item item = report::Item::computed(x, ys[n - 1], [name, font, width](const report::ValueScope &scope) {
            QString text = scope.value(name).toString().trimmed();
            // Takes one character at a time off the end and measures again, as the letters differ
            // in width and no character count could be given beforehand. The test for an empty
            // text ends the loop even where not a single letter fits.
            while (!text.isEmpty() && report::textWidthMm(text, font) > width)
                text.chop(1);
            return QVariant(text);
        });
        item.font(font).width(width);
        f.items.append(item);
    }
}

// What a breed's form has of its own: the key, the two sides, the front's
// title and the names of the blank forms' art.
struct BreedSheet
{
    // Short mark of the breed group: SIM, HF or OST.
    QString key;
    FormItems front;
    FormItems back;
    // Drawn into the front's art. It is not the form's own title, which is the same for the three
    // breeds.
    QString title;
    QString frontArtName;
    QString backArtName;
    // Placed in the art's millimetres already, as backCaptions returns them.
    QList<common::FormCaption> backCaptions;   // the back's own texts
    QList<QRectF> ownBackBoxes;                // empty: the shared back's boxes
};

common::CertificateForm breedForm(const QString &name, const BreedSheet &sheet)
{
    // What the breeds have in common is set here and the rest is taken from the sheet. The front's
    // boxes are the same for each breed, while the back takes the sheet's boxes if it has some and
    // the shared ones otherwise.
    common::CertificateForm form;
    form.name = name;
    form.title = QStringLiteral("GRLA Report");
    form.progressTitle = QStringLiteral("Report GRLA");
    form.key = sheet.key;
    form.front = sheet.front.items;
    form.back = sheet.back.items;
    form.frontArt = formArt(sheet.title, frontBoxes());
    form.backArt = formArt(QString(), sheet.ownBackBoxes.isEmpty() ? backBoxes() : sheet.ownBackBoxes,
                           sheet.backCaptions);
    form.frontArtName = sheet.frontArtName;
    form.backArtName = sheet.backArtName;
    return form;
}

// A name on a back side: its line (y of the band) and its text.
struct BackName
{
    double y;
    // A plain pointer that is never copied or freed, so it has to lead to text that outlives the
    // form. The names used here are string literals.
    const char *text;
};

// What a back side names beside its values, in millimetres of the band: the
// traits' names from `traitX`, the defects' from `leftX` and `rightX` (each
// column's check boxes stand after them), and the calving table's column heads
// (upper and lower line) at `headXs`, from `headY` down.
struct BackNames
{
    // Positions are in the band's millimetres, the same ones the values use, so a name and its
    // value can be given the same y. The move to the art's corner is left to backCaptions.
    double traitX = 0;
    double traitSize = 2.2;
    QList<BackName> traits;
    double leftX = 0;
    double rightX = 0;
    double defectSize = 1.9;
    QList<BackName> left;
    QList<BackName> right;
    // Paired with headXs by index; a head without a position is not drawn.
    QList<std::pair<const char *, const char *>> heads;
    QList<double> headXs;
    double headY = 0;
    // Section headings, each at its top left, in bold.
    QList<std::pair<QPointF, const char *>> headings;
};

// The calving table's column heads, upper and lower line, as the three backs print them.
const QList<std::pair<const char *, const char *>> kCalvingHeads = {
    {"Дат.оплодње", "Дат. телења"}, {"Ев.бр.ос.", "Ред тел."}, {"SP", "MTI"}, {"Отац", "Име/ХБ"},
    {"Пол", "ТМ"}, {"ОТ", "ОТТ"}, {"Бр.рег.телади", "Тетовир/ИД"}, {"Примедба", ""}};

// The name each trait and defect field goes by on the backs that name it
// after what it scores; a back whose form labels a line otherwise gives that
// line's name itself.
const char *fieldName(const char *field)
{
    // The table is built on the first call and kept. Its keys are byte arrays so that the lookup
    // compares characters and not addresses. A field that is not listed gives an empty text, never
    // null, so its line stays without a name until the back gives one itself.
    static const QHash<QByteArray, const char *> names = {
        {"GRL:VISINAKRSTAS", "Висина крста"},
        {"GRL:DUBINATELAS", "Дубина тела"},
        {"GRL:DUZINAKARLICE", "Дужина карлице"},
        {"GRL:UGAOKARLICE", "Положај карлице"},
        {"GRL:SIRINAKARLICES", "Ширина карлице"},
        {"GRL:MUSKUL", "Мускул. зад. дела трупа"},
        {"GRL:POLOZAJNOGU", "Положај зад. ногу (угао ск.з.)"},
        {"GRL:RAZVIJENOSTZGLOBA", "Развијеност скочног зглоба"},
        {"GRL:KICICNIZGLOBOVI", "Кичични зглобови"},
        {"GRL:IZGLEDPAPKA", "Висина - изгледд папка"},
        {"GRL:DUZINAPVIMENA", "Дужина предњег вимена"},
        {"GRL:DUZINAZVIMENA", "Дужина задњег вимена"},
        {"GRL:POLOZAJPVIMENA", "Веза предњег вимена"},
        {"GRL:VISINAZVIMENAS", "Висина везе задњег вимена"},
        {"GRL:CENTRALNILIGAMENT", "Јачина централног лигам."},
        {"GRL:DUBINAVIMENAS", "Дубина вимена"},
        {"GRL:DUZINASISA", "Дужина сиса"},
        {"GRL:POLOZAJSISA", "Положај сиса"},
        {"GRL:DEBLJINASISA", "Дебљина сиса"},
        {"GRL:POLIMASTIJA", "Полимастија"},
        {"GRL:PLITKALOPATICA", "Плитка лопатица"},
        {"GRL:LABAVALOPATICA", "Лабава лопатица"},
        {"GRL:ULEGNUTALEDJA", "Улегнута леђа"},
        {"GRL:ULEGNUTESLABINE", "Улегнуте слабине"},
        {"GRL:SARANASTALEDJA", "Шаранаста леђа"},
        {"GRL:KONUSNESAPI", "Конусне сапи"},
        {"GRL:KROVASTESAPI", "Кровасте сапи"},
        {"GRL:VISOKKORENS", "Висок корен репа"},
        {"GRL:RAZMAKNUTSTAVS", "Размакнут став ПН"},
        {"GRL:KRAVLJISTAV", "Крављи став"},
        {"GRL:RASIRENIPAPCI", "Раширени папци"},
        {"GRL:UVRNUTIPAPCI", "Уврнути (рол) папци"},
        {"GRL:HROMOST", "Хромост"},
        {"GRL:EDEMVIMENA", "Едем вимена"},
        {"GRL:ETAZNOVIME", "Етажно виме"},
        {"GRL:LOSAZLEDNOST", "Лоша жлезданост вимена"},
        {"GRL:NAPREDSISE", "Напред штрчеће сисе"},
        {"GRL:MALIRAZMAK", "Мали размак између сиса-са стране"},
        {"GRL:RAZDELJENOVIME", "Раздељено виме са стране"},
        {"GRL:LEVKASTESISE", "Левкасте сисе"},
        {"GRL:SILJATESISE", "Шиљате сисе"},
        {"GRL:ZVONASTESISE", "Звонасте сисе"},
        {"GRL:NEFUNKCS", "Нефункционална четврт"},
        {"GRL:PRISISES", "Присисе"},
        {"GRL:PASISES", "Пасисе"}};
    return names.value(QByteArray(field), "");
}

// The captions of `n`, placed in the art, which the band draws 6 mm right of
// and 3 mm below its corner, where the values are placed.
QList<common::FormCaption> backCaptions(const BackNames &n)
{
    // The values are placed from the band's corner and the captions from the art's, which lies 6
    // mm further right and 3 mm further down. A trait name given at 11, 35 is therefore stored as
    // 5, 32 and lands on its value's line. If the art is moved in the band, these two numbers have
    // to follow.
    constexpr double kArtX = 6, kArtY = 3;
    QList<common::FormCaption> c;
    const auto at = [&](double bandX, double bandY, const char *text, double size) {
        c.append({.x = bandX - kArtX, .y = bandY - kArtY, .text = text, .size = size});
    };
    for (const BackName &t : n.traits)
        at(n.traitX, t.y, t.text, n.traitSize);
    for (const BackName &d : n.left)
        at(n.leftX, d.y, d.text, n.defectSize);
    for (const BackName &d : n.right)
        at(n.rightX, d.y, d.text, n.defectSize);
    // Stops at the shorter of the two lists, so a missing position drops the head instead of
    // reading past the end.
    for (qsizetype i = 0; i < n.heads.size() && i < n.headXs.size(); ++i) {
        at(n.headXs[i], n.headY, n.heads[i].first, 2);
        // A head with an empty second text has one line only, as the last column does. The second
        // line stands 4 mm below the first.
        if (*n.heads[i].second)
            at(n.headXs[i], n.headY + 4, n.heads[i].second, 2);
    }
    // Headings carry their own point instead of a shared column, but go through the same shift as
    // the other names.
    for (const auto &[where, text] : n.headings)
        c.append({.x = where.x() - kArtX, .y = where.y() - kArtY, .text = text, .size = 2.2, .bold = true});
    return c;
}

} // namespace

namespace {

// The Simmental front: the animal, its sire, its dam and her dam, with their lactations.
FormItems simmentalFront()
{
    FormItems f;
    // The title drawn in the art ends in "бр.", and this number completes it. Its x follows from
    // the length of the breed's title and so differs between the three fronts.
    f.add("MBR", 189, 7, "@s7", Font::Arial10Bold);
    f.add("GRL:IME_GRLA", 44, 23, "@s20");
    f.add("GRL:TETOVIR_GR", 44, 29, "@s13", Font::Bold);
    f.add("MAT:REGBR", 44, 34, "@s20", Font::Arial8);
    f.add("GRL:HB", 44, 40, "@s10");
    f.add("GRLORB", 61, 40, "@s15");
    f.add("GRL:DEOGME", 80, 40, "@s1");
    f.add("GRL:IDG", 44, 45, "@s13", Font::Arial8Bold);
    f.add("GRL:RASA", 44, 51, "@s25");
    f.add("GRL:GR1", 44, 56, "@s3");
    f.add("GRL:GPR1", 49, 56, "@n6.2b");
    f.add("GRL:GR2", 60, 56, "@s3");
    f.add("GRL:GPR2", 64, 56, "@n6.2b");
    f.add("GRL:GR3", 74, 56, "@s3");
    f.add("GRL:GPR3", 79, 56, "@n6.2b");
    f.add("GRL:DATUM", 16, 67, "@D5");
    f.add("GRL:DATIM_IZLUCENJA", 61, 67, "@d5B");
    f.add("BIK:IME_BIKA", 122, 23, "@s25");
    f.add("GRL:OTAC", 122, 29, "@s15");
    f.add("BIK:ID", 122, 34, "@s20");
    // The dam's sire as the assembly found him, from her own row or from her last lactation. It is
    // the text kept there, not a name looked up among the bulls.
    f.add("MAT:MOIME", 212, 78, "@s20");
    f.add("MAJDATUM", 161, 78, "@d5b");
    f.add("MAT:MAJKAIME", 122, 84, "@s20");
    f.add("MAT:MAJKATETOVIR", 160, 84, "@s13");
    f.add("REGMAJ", 122, 89, "@s15");
    f.add("MAT:MAJKAHB", 122, 94, "@s10");
    f.add("MAT:MAJKADEO", 162, 94, "@s1");
    f.add("MAT:MAJKAID", 122, 99, "@s13");
    f.add("GRL:IDM2", 158, 99, "@s13");
    f.add("MAT:MMIME", 220, 94, "@s20");
    f.add("MAT:MMTETOVIR", 248, 94, "@s13");
    f.add("MAT:MMDATUM", 209, 100, "@d5b");
    f.add("MAT:MMHB", 209, 105, "@s10");
    f.add("MAT:MMDEO", 249, 105, "@s1");
    f.add("MAT:MMID", 209, 111, "@s13");
    // Owner and place are each printed twice, side by side, so a change to one of the pair usually
    // concerns both.
    f.add("VLA:IME", 6, 84, "@s25");
    f.add("VLA:IME", 49, 84, "@s25");
    f.add("MES:NAZIV", 6, 89, "@s25");
    f.add("MES:NAZIV", 49, 89, "@s25");
    // Five rows for the cow's own lactations. The assembly fills nine slots, but the 305 day
    // figures only for the first five, so a longer list here would have no second line to print.
    const QList<double> own{105, 116, 127, 138, 149};
    f.rows("MAT:DG%1", 20, own, "@n4B");
    f.rows("MAT:MLG%1", 30, own, "@n6B");
    f.rows("MAT:MMG%1", 42, own, "@n6B");
    f.rows("MAT:MMG%1P", 54, own, "@n6.2B");
    f.rows("MAT:PRG%1", 67, own, "@n6B");
    f.rows("MAT:PRG%1P", 80, own, "@n6.2B");
    // The 305 day line stands 6 mm under the whole lactation's: 105 becomes 111 and 149 becomes
    // 155. The columns below repeat the x of the ones above, so a column has to be moved in both
    // groups.
    const QList<double> own305 = shifted(own, 6);
    f.rows("MAT:MLG%1_305", 30, own305, "@n6B");
    f.rows("MAT:MMG%1_305", 42, own305, "@n6B");
    f.rows("MAT:MMG%1P_305", 54, own305, "@n6.2B");
    f.rows("MAT:PRG%1_305", 67, own305, "@n6B");
    f.rows("MAT:PRG%1P_305", 80, own305, "@n6.2B");
    // Nine rows for the dam and eight for her dam, as many as the assembly fills. The row's place
    // in the list is the lactation's number, so leaving one out would shift the later ones onto
    // wrong lines.
    const QList<double> dam{116, 122, 127, 133, 138, 143, 149, 155, 160};
    lactationRows(f, kDamLactation, dam, {97, 107, 119, 132, 145, 158, 170});
    const QList<double> damDam{122, 127, 132, 138, 144, 149, 155, 160};
    lactationRows(f, kDamDamLactation, damDam, {188, 198, 210, 223, 235, 247, 258});
    f.add("GRL:DATUM1", 46, 165, "@d5b");
    f.add("GRL:DATUM2", 74, 165, "@d5b");
    // The names without a prefix are the values the assembly writes according to the score
    // setting. Those with MAJ: further down come from the dam's record and stay unset when she is
    // not found.
    f.add("OKVIR", 6, 176, "@n3.1b");
    f.add("FORMA", 26, 176, "@n3.1b");
    f.add("MUSKULOZ", 53, 176, "@n3.1b");
    f.add("VIME", 69, 176, "@n3.1b");
    f.add("GRL:KLASA", 83, 176, "@s3");
    f.add("MAJ:OKVIR", 96, 176, "@n3.1b");
    f.add("MAJ:FORMA", 116, 176, "@n3.1b");
    f.add("MAJ:MUSKULOZ", 140, 176, "@n3.1b");
    f.add("MAJ:VIME", 161, 176, "@n3.1b");
    f.add("MAJ:KLASA", 172, 176, "@s3");
    f.text("Napomena:", 10, 182);
    f.add("GRL:NAPOMENA", 27, 182, "@s50", Font::Normal, 71);
    f.add("DATUMOCENE", 180, 182, "@d5b");
    f.text("Red.br. na smotri", 195, 182);
    f.add("GRL:RBNASMOTRI", 215, 182, "@n6b");
    f.text("O:", 227, 182);
    f.add("GRL:OKVIR", 229, 182, "@n3.1b");
    f.text("F:", 236, 182);
    f.add("GRL:FORMA", 238, 182, "@n3.1b");
    f.text("M:", 246, 182);
    f.add("GRL:MUSKULOZ", 248, 182, "@n3.1b");
    f.text("V:", 256, 182);
    f.add("GRL:VIME", 258, 182, "@n3.1b");
    return f;
}

// A field a back scores or ticks on its line (y of the band), under the name
// its form gives it (none: the field's own name).
struct BackField
{
    // The value's full name with its prefix; it is both what the item prints and the key for
    // fieldName.
    const char *field;
    double y;
    // Needed where a form uses a field for something other than what it is called after. Null
    // leaves the choice to fieldName.
    const char *name = nullptr;
};

// `fields` one under another from `y`, `step` millimetres apart.
QList<BackField> stacked(std::initializer_list<const char *> fields, double y, double step)
{
    // Each field stands one step under the one before: from 35 in steps of 4.5 the first is at 35,
    // the second at 39.5 and the twentieth at 120.5. Taking a field out moves up the ones after
    // it, so a form with uneven lines gives its positions one by one instead.
    QList<BackField> list;
    for (const char *f : fields) {
        list.append({.field = f, .y = y});
        y += step;
    }
    return list;
}

// Derives the captions from the same list that places the values, so a name cannot drift away from
// its line when the list changes.
QList<BackName> namesOf(const QList<BackField> &fields)
{
    QList<BackName> names;
    for (const BackField &f : fields)
        names.append({f.y, f.name ? f.name : fieldName(f.field)});
    return names;
}

// The Simmental back's linear traits, one under another in the order of the form.
QList<BackField> simmentalTraits()
{
    // The order is the printed one and decides each trait's line. The list serves both the scores
    // and their names.
    return stacked({"GRL:VISINAKRSTAS", "GRL:DUZINAKARLICE", "GRL:SIRINAKARLICES", "GRL:UGAOKARLICE",
                    "GRL:DUBINATELAS", "GRL:MUSKUL", "GRL:POLOZAJNOGU", "GRL:RAZVIJENOSTZGLOBA",
                    "GRL:KICICNIZGLOBOVI", "GRL:IZGLEDPAPKA", "GRL:DUZINAPVIMENA", "GRL:DUZINAZVIMENA",
                    "GRL:VISINAZVIMENAS", "GRL:CENTRALNILIGAMENT", "GRL:DUBINAVIMENAS", "GRL:POLOZAJPVIMENA",
                    "GRL:POLOZAJSISA", "GRL:DUZINASISA", "GRL:DEBLJINASISA", "GRL:POLIMASTIJA"},
                   35, 4.5);
}

// Its defect marks: the body's (left column) and the udder's (right).
QList<BackField> simmentalLeftDefects()
{
    // Twelve marks, the last at 23 + 11 × 5 = 78. The right column has as many and the same step,
    // so the two stand level line by line.
    return stacked({"GRL:PLITKALOPATICA", "GRL:LABAVALOPATICA", "GRL:ULEGNUTALEDJA", "GRL:ULEGNUTESLABINE",
                    "GRL:SARANASTALEDJA", "GRL:KONUSNESAPI", "GRL:KROVASTESAPI", "GRL:VISOKKORENS",
                    "GRL:RAZMAKNUTSTAVS", "GRL:KRAVLJISTAV", "GRL:RASIRENIPAPCI", "GRL:UVRNUTIPAPCI"},
                   23, 5);
}

// The names in both columns come from fieldName, as none is given here.
QList<BackField> simmentalRightDefects()
{
    return stacked({"GRL:EDEMVIMENA", "GRL:ETAZNOVIME", "GRL:LOSAZLEDNOST", "GRL:NAPREDSISE", "GRL:MALIRAZMAK",
                    "GRL:RAZDELJENOVIME", "GRL:LEVKASTESISE", "GRL:SILJATESISE", "GRL:ZVONASTESISE",
                    "GRL:NEFUNKCS", "GRL:PRISISES", "GRL:PASISES"},
                   23, 5);
}

// The Simmental back's names: each trait's before its score, each defect's
// before its check box, the calving table's column heads above its first row.
QList<common::FormCaption> simmentalBackCaptions()
{
    BackNames n;
    // The names start at 11 and the scores stand at 57. For the defects the names start at 199 and
    // 229.5 and the boxes stand at 226 and 265, so a name in the left column has 27 mm before it
    // meets its box.
    n.traitX = 11;
    n.traits = namesOf(simmentalTraits());
    n.leftX = 199;
    n.rightX = 229.5;
    n.defectSize = 1.8;
    n.left = namesOf(simmentalLeftDefects());
    n.right = namesOf(simmentalRightDefects());
    n.heads = kCalvingHeads;
    // The x of the calving table's columns in simmentalBack, where most values start at the same
    // point as their head. A column moved there has to be moved here too.
    n.headXs = {72, 91, 103, 115, 140, 149, 158, 182};
    // The heads take the lines at 32 and 36, which leaves room above the first calving at 41.
    n.headY = 32;
    return backCaptions(n);
}

// The Simmental back: the linear scores, the calvings, the milking tests and the lifetime block.
FormItems simmentalBack()
{
    FormItems b;
    b.add("GRL:DATUMLO", 52, 24, "@d5b");
    // The loops run over the lists that also give the captions, so a trait or defect added to a
    // list gets its value and its name together.
    for (const BackField &t : simmentalTraits())
        b.add(t.field, 57, t.y, "@n1b");
    for (const BackField &d : simmentalLeftDefects())
        b.check(d.field, 226, d.y);
    for (const BackField &d : simmentalRightDefects())
        b.check(d.field, 265, d.y);
    // Six calvings fit on the form although the assembly fills up to nine slots. A calving takes
    // two lines, the second 6 mm under the first, so the one at 41 continues at 47.
    const QList<double> upper{41, 52, 64, 74, 86, 97};
    const QList<double> lower = shifted(upper, 6);
    b.rows("MAT:DO%1", 72, upper, "@D5B");
    // Upper and lower line share their columns: the insemination with its date, number and bull's
    // name stands above the calving with its date, parity and bull's number.
    b.rows("MAT:OS%1", 91, upper, "@n2b");
    b.rows("MAT:SP%1", 103, upper, "@n5b");
    b.rows("MAT:IMEBIK%1", 115, upper, "@s30");
    b.rows("MAT:POL%1", 142, upper, "@s1");
    b.rows("MAT:OT%1", 149, upper, "@n1B");
    b.rows("MAT:REG%1", 158, upper, "@s15");
    b.rows("STAT%1", 182, upper, "@s5");
    b.rows("MAT:DT%1", 72, lower, "@D5B");
    b.rows("MAT:PAR%1", 91, lower, "@n2b");
    b.rows("MAT:MT%1", 103, lower, "@n5b");
    b.rows("MAT:BIK%1", 115, lower, "@s20");
    b.rows("MAT:TTT%1", 140, lower, "@n3B");
    // TOK from the calving record comes first and the field OTT three millimetres to its right.
    // The names differ only in the prefix, and the other backs place the pair differently.
    b.rows("MAT:OTT%1", 149, lower, "@s1");
    b.rows("OTT%1", 152, lower, "@n1b");
    b.rows("MAT:TID%1", 158, lower, "@s26");
    // The two milking tests have the same fields with 1 or 2 at the end and stand in two columns,
    // so one table of lines serves both.
    for (int t = 1; t <= 2; ++t) {
        const double x = t == 1 ? 88 : 102;
        // Gives the finished name as bytes, GRL:DATUMM%1 becoming GRL:DATUMM2 for the second test.
        // In the call below the temporary lives until add has returned, which is what makes its
        // constData usable there; the pointer must not be stored on its own.
        auto name = [t](const char *f) { return QString::fromLatin1(f).arg(t).toLatin1(); };
        const struct { const char *f; double y; const char *picture; } tests[] = {
            {"GRL:DATUMM%1", 119, "@d5b"}, {"GRL:LAKTM%1", 125, "@n2b"}, {"GRL:TMIN%1", 131, "@n5b"},
            {"GRL:TSEC%1", 137, "@n2b"}, {"GRL:MLEKA%1", 142, "@n6.2b"}, {"GRL:MINPROTOK%1", 148, "@n6.2b"},
            {"GRL:PRVIH%1", 154, "@n6.2b"}, {"GRL:MAXPROTOK%1", 160, "@n6.2b"}, {"GRL:IZMUZENO%1", 165, "@n6.2b"},
            {"GRL:PRED%1", 171, "@n6.2b"}};
        for (const auto &m : tests)
            b.add(name(m.f).constData(), x, m.y, m.picture);
    }
    b.add("GRL:SISTEM1", 116, 135, "@s10");
    b.add("GRL:SISTEM2", 116, 147, "@s10");
    b.add("GRL:OCENAM1", 124, 165, "@n3.1b");
    b.add("GRL:OCENAM2", 124, 171, "@n3.1b");
    // The lifetime block takes the names putLifetime sets. For a cow that has not been culled they
    // are all present with the value 0.
    b.add("UKLAKT", 170, 130, "@n2b", Font::Arial12Bold);
    b.add("UKMLEKA", 156, 136, "@n6b", Font::Arial12Bold);
    b.add("UKMM", 170, 142, "@n6b", Font::Arial12Bold);
    b.add("UKPROT", 170, 147, "@n6b", Font::Arial12Bold);
    b.add("UKTELENJA", 167, 154, "@n2b", Font::Arial12Bold);
    b.add("UKTELADI", 165, 159, "@n2b", Font::Arial12Bold);
    b.add("UKPRIPLOD", 188, 165, "@n2b", Font::Arial12Bold);
    b.add("UKTOV", 179, 169, "@n2b", Font::Arial12Bold);
    b.add("GRL:DATIM_IZLUCENJA", 222, 129, "@d6.b");
    b.add("RIZ:RAZLOG", 195, 145, "@s60", Font::Arial8Bold);
    b.add("GRL:NACINIZLUCENJA", 195, 152, "@s15");
    b.text("Starost:", 219, 160, Font::Arial8);
    b.add("GODSTAR", 229, 160, "@n2b", Font::Arial8);
    b.pastLabel();
    b.text("godina", 237, 160, Font::Arial8);
    b.add("MESSTAR", 248, 160, "@n2b", Font::Arial8);
    b.text("meseci", 256, 160, Font::Arial8);
    // The remark the assembly composes from the culling date and manner, not the animal's own
    // note, which is GRL:NAPOMENA on the front.
    b.add("NAPOMENA", 9, 184, "@s50", Font::Arial9Bold);
    b.add("NAZIVFIRME", 198, 185, "@s40", Font::Arial8Bold);
    return b;
}

} // namespace

// Gives no back boxes of its own, so breedForm falls back to the shared ones. The named members
// have to stay in the order in which BreedSheet declares them, or the code does not compile.
common::CertificateForm simmentalForm(const QString &name)
{
    return breedForm(name, {.key = QStringLiteral("SIM"),
                            .front = simmentalFront(),
                            .back = simmentalBack(),
                            .title = QStringLiteral("МАТИЧНИ ЛИСТ КРАВЕ СИМЕНТАЛСКЕ РАСЕ бр."),
                            .frontArtName = QStringLiteral("simmlp"),
                            .backArtName = QStringLiteral("simmlz"),
                            .backCaptions = simmentalBackCaptions()});
}

namespace {

// The Holstein front: the animal, its sire, its dam and her dam, with their lactations.
FormItems holsteinFront()
{
    FormItems f;
    // Further right than on the Simmental front, 206 against 189, because this breed's title is
    // longer.
    f.add("MBR", 206, 4, "@s7", Font::Arial10Bold);
    f.add("GRL:IME_GRLA", 47, 20, "@s20");
    f.add("GRL:TETOVIR_GR", 47, 25, "@s13", Font::Bold);
    f.add("MAT:REGBR", 47, 30, "@s20", Font::Arial8);
    f.add("GRL:HB", 47, 36, "@s10");
    f.add("GRLORB", 63, 36, "@s15", Font::Normal, 19);
    f.add("GRL:DEOGME", 84, 36, "@s1", Font::Normal, 5);
    f.add("GRL:IDG", 47, 42, "@s13", Font::Arial8Bold);
    f.add("GRL:RASA", 47, 47, "@s25", Font::Normal, 28);
    f.add("GRL:GR1", 47, 53, "@s3");
    f.add("GRL:GPR1", 54, 53, "@n6.2b");
    f.add("GRL:GR2", 65, 53, "@s3");
    f.add("GRL:GPR2", 69, 53, "@n6.2b");
    f.add("GRL:GR3", 79, 53, "@s3");
    f.add("GRL:GPR3", 84, 53, "@n6.2b");
    f.add("GRL:DATUM", 19, 64, "@D5");
    f.add("GRL:DATIM_IZLUCENJA", 65, 64, "@d5B");
    f.add("VLA:IME", 10, 81, "@s25");
    f.add("VLA:IME", 49, 81, "@s25");
    f.add("MES:NAZIV", 10, 86, "@s25");
    f.add("MES:NAZIV", 49, 86, "@s25");
    const QList<double> own{103, 114, 126, 136, 147};
    // Written out and not derived with `shifted`, since the distance is not constant: 103 goes to
    // 109 and 136 to 142, but 126 to 131.
    const QList<double> own305{109, 120, 131, 142, 153};
    f.rows("MAT:DG%1", 17, own, "@n4B");
    // Five columns for milk, fat and protein in the order of the table in ownLactationRows. The
    // days stand in the line above, on the whole lactation's rows only.
    ownLactationRows(f, own, own305, {32, 44, 56, 69, 83});
    f.add("GRL:DATUM1", 48, 164, "@d5b");
    f.add("GRL:DATUM2", 79, 164, "@d5b");
    f.add("OKVIR", 13, 175, "@n3.1b");
    f.add("FORMA", 24, 175, "@n3.1b");
    f.add("MUSKULOZ", 35, 175, "@n3.1b");
    f.add("VIME", 59, 175, "@n3.1b");
    f.add("GRL:KLASA", 85, 175, "@s3");
    f.text("Napomena:", 11, 181);
    f.add("GRL:NAPOMENA", 28, 181, "@s50", Font::Normal, 71);
    f.add("BIK:IME_BIKA", 122, 20, "@s25");
    f.add("GRL:OTAC", 122, 25, "@s15");
    f.add("BIK:ID", 122, 30, "@s20");
    f.add("MAJDATUM", 164, 75, "@d5b");
    f.add("MAT:MAJKAIME", 122, 81, "@s20");
    f.add("MAT:MAJKATETOVIR", 156, 81, "@s13");
    f.add("REGMAJ", 122, 87, "@s15");
    f.add("MAT:MAJKAHB", 122, 92, "@s10");
    f.add("MAT:MAJKADEO", 163, 92, "@s1", Font::Normal, 6);
    f.add("MAT:MAJKAID", 122, 98, "@s13");
    f.add("GRL:IDM2", 158, 98, "@s13");
    // Nine rows for the dam; the eight of her dam further down stand on the lines of rows 2 to 9,
    // from 119 to 158. Two tables side by side thus share their lines, although the numbers in
    // them differ by one.
    const QList<double> dam{114, 119, 125, 130, 136, 142, 147, 153, 158};
    lactationRows(f, kDamLactation, dam, {101, 108, 119, 130, 143, 154, 167});
    f.add("MAJ:OKVIR", 98, 175, "@n3.1b");
    f.add("MAJ:FORMA", 108, 175, "@n3.1b");
    f.add("MAJ:MUSKULOZ", 124, 175, "@n3.1b");
    f.add("MAJ:VIME", 149, 175, "@n3.1b");
    f.add("MAJ:KLASA", 170, 175, "@s3");
    f.add("MAT:MOIME", 212, 75, "@s20");
    f.add("MAT:MMIME", 220, 92, "@s20");
    f.add("MAT:MMTETOVIR", 247, 92, "@s13");
    f.add("MAT:MMDATUM", 208, 97, "@d5b", Font::Normal, 12);
    f.add("MAT:MMHB", 208, 103, "@s10");
    f.add("MAT:MMDEO", 248, 103, "@s1", Font::Normal, 6);
    f.add("MAT:MMID", 208, 108, "@s13");
    const QList<double> damDam{119, 125, 130, 136, 142, 147, 153, 158};
    lactationRows(f, kDamDamLactation, damDam, {185, 195, 207, 220, 232, 244, 255});
    f.add("DATUMOCENE", 182, 181, "@d5b");
    f.text("Red.br. na smotri", 196, 181);
    f.add("GRL:RBNASMOTRI", 215, 181, "@n6b");
    f.text("TG:", 229, 181);
    // These two values belong to this front alone; the Simmental one prints four single scores at
    // this place.
    f.add("GRL:O1", 232, 181, "@n3.1b");
    f.text("V:", 243, 181);
    f.add("GRL:O2", 246, 181, "@n3.1b");
    return f;
}

// The Holstein back: the linear scores, the calvings and the lifetime block.
FormItems holsteinBack()
{
    FormItems b;
    b.add("GRL:DATUMLO", 55, 25, "@d5b", Font::Normal, 12);
    // This breed is scored on fields of its own. Several differ from those of the other backs by
    // one letter, such as VISINAKRSTA here and VISINAKRSTAS there, and must not be exchanged. The
    // names printed beside them are in holsteinBackCaptions under the same y.
    const struct { const char *f; double y; } traits[] = {
        {"GRL:VISINAKRSTA", 35}, {"GRL:LINIJALEDJA", 40}, {"GRL:SIRINAGRUDI", 45}, {"GRL:DUBINATELA", 50},
        {"GRL:POLOZAJKARLICE", 55}, {"GRL:SIRINAKARLICE", 60}, {"GRL:UGLATOST", 65}, {"GRL:NOGENAZAD", 71},
        {"GRL:NOGESTRANA", 76}, {"GRL:UGAOPAPAKA", 81}, {"GRL:VEZAPVIMENA", 86}, {"GRL:POLOZAJPSISA", 91},
        {"GRL:DUZINAPSISA", 96}, {"GRL:DUBINAVIMENA", 101}, {"GRL:VISINAZVIMENA", 106}, {"GRL:JACINALIGAMENTA", 111},
        {"GRL:POLOZAJZSISA", 117}, {"GRL:DUZINAZSISA", 122}};
    // The comparison has to go through qstrcmp: == on two char pointers would compare addresses
    // and not the texts.
    for (const auto &t : traits)
        b.add(t.f, 60, t.y, qstrcmp(t.f, "GRL:POLOZAJZSISA") == 0 ? "@n1" : "@n1b", Font::ReportFont);
    // One y for both columns, so each entry is a printed line with its left and its right mark.
    // The sixteen lines are repeated with their texts in holsteinBackCaptions, and the two tables
    // have to be changed together.
    const struct { double y; const char *left, *right; } defects[] = {
        {25, "GRL:ISKRIVLJENOLICE", "GRL:RAZMAKNUTSTAV"}, {30, "GRL:DEFEKTNAVILICA", "GRL:RAZMAKNUTIPAPCI"},
        {35, "GRL:PLITKAIZA", "GRL:RACVASTIPAPCI"}, {40, "GRL:SLABEPLECKE", "GRL:PLUTANIPAPAK"},
        {45, "GRL:MEKALEDJA", "GRL:HROMOST"}, {50, "GRL:LOSEVEZANA", "GRL:SLABOVIME"},
        {55, "GRL:NEDOSTATAKBAL", "GRL:OBRNUTBALANS"}, {60, "GRL:UPAOANUS", "GRL:KRATKOPVIME"},
        {65, "GRL:USADJENKOREN", "GRL:KRATKOZVIME"}, {70, "GRL:NIZAKKOREN", "GRL:NEPRAVILANOBLIK"},
        {75, "GRL:VISOKKOREN", "GRL:PSISENAZAD"}, {80, "GRL:UVRNUTREP", "GRL:ZSISENAZAD"},
        {86, "GRL:NIZAKZGLOB", "GRL:ASIMETRIJA"}, {91, "GRL:MEKIZGLOBOVI", "GRL:NEFUNKC"},
        {96, "GRL:GRUBOSTKOSTIJU", "GRL:PRISISE"}, {101, "GRL:MEKEKICICE", "GRL:PASISE"}};
    for (const auto &d : defects) {
        b.check(d.left, 224, d.y);
        b.check(d.right, 266, d.y);
    }
    // Six calvings on two lines each, the lower 5 mm under the upper. The step from one calving to
    // the next is 10 mm, but 11 between the third and the fourth, which is why the positions are
    // listed.
    const QList<double> upper{40, 50, 60, 71, 81, 91};
    const QList<double> lower{45, 55, 65, 76, 86, 96};
    b.rows("MAT:DO%1", 74, upper, "@D5B");
    b.rows("MAT:OS%1", 94, upper, "@n2b");
    b.rows("MAT:SP%1", 107, upper, "@n5b");
    // The bull's name starts at 119 and is cut at 16 mm, so it ends by 135 and stays clear of the
    // next column, which begins at 137. His number on the lower line has the same limit.
    boxedRows(b, "MAT:IMEBIK%1", 119, upper, 16);
    b.rows("MAT:POL%1", 139, upper, "@s1");
    b.rows("MAT:OT%1", 147, upper, "@n1B");
    // The list has five positions and so prints the numbers 1 to 5. The sixth stands a millimetre
    // further left and is added by itself below.
    b.rows("MAT:REG%1", 155, {40, 50, 60, 71, 81}, "@s15");
    b.add("MAT:REG6", 154, 91, "@s15");
    b.rows("STAT%1", 180, upper, "@s5");
    b.rows("MAT:DT%1", 74, lower, "@D5B");
    b.rows("MAT:PAR%1", 94, lower, "@n2b");
    b.rows("MAT:MT%1", 107, lower, "@n5b");
    boxedRows(b, "MAT:BIK%1", 119, lower, 16);
    b.rows("MAT:TTT%1", 137, lower, "@n3B");
    b.rows("OTT%1", 145, lower, "@n1b");
    b.rows("MAT:OTT%1", 149, lower, "@s1");
    // The first two stand at 155 and the others at 154. Counting k from 3 keeps the field's number
    // right, and lower[k - 1] is the line of that calving: for k = 3 the third entry, 65.
    b.add("MAT:TID1", 155, 45, "@s26");
    b.add("MAT:TID2", 155, 55, "@s26");
    for (int k = 3; k <= 6; ++k)
        b.add(QStringLiteral("MAT:TID%1").arg(k).toLatin1().constData(), 154, lower[k - 1], "@s26");
    // The two tests stand side by side, the first to the left. Their lines run from 111 to 161,
    // with the system and the score of each test to the right of both columns.
    b.add("GRL:DATUMM1", 92, 111, "@d5b");
    b.add("GRL:DATUMM2", 104, 111, "@d5b");
    b.add("GRL:LAKTM1", 94, 117, "@n2b");
    b.add("GRL:LAKTM2", 108, 117, "@n2b");
    b.add("GRL:TMIN1", 89, 123, "@n5b");
    b.add("GRL:TMIN2", 101, 123, "@n5b");
    b.add("GRL:TSEC1", 89, 128, "@n2b");
    b.add("GRL:TSEC2", 104, 128, "@n2b");
    b.add("GRL:SISTEM1", 119, 128, "@s10");
    b.add("GRL:MLEKA1", 92, 134, "@n6.2b");
    b.add("GRL:MLEKA2", 104, 134, "@n6.2b");
    b.add("GRL:MINPROTOK1", 92, 139, "@n6.2b");
    b.add("GRL:MINPROTOK2", 104, 139, "@n6.2b");
    b.add("GRL:SISTEM2", 119, 139, "@s10");
    b.add("GRL:PRVIH1", 92, 145, "@n6.2b");
    b.add("GRL:PRVIH2", 104, 145, "@n6.2b");
    b.add("GRL:MAXPROTOK1", 92, 150, "@n6.2b");
    b.add("GRL:MAXPROTOK2", 104, 150, "@n6.2b");
    b.add("GRL:IZMUZENO1", 92, 155, "@n6.2b");
    b.add("GRL:IZMUZENO2", 104, 155, "@n6.2b");
    b.add("GRL:OCENAM1", 124, 155, "@n3.1b");
    b.add("GRL:PRED1", 92, 161, "@n6.2b");
    b.add("GRL:PRED2", 104, 161, "@n6.2b");
    b.add("GRL:OCENAM2", 124, 161, "@n3.1b");
    // The culling date comes from the animal's record, whereas the totals below are the values
    // computed in putLifetime.
    b.add("GRL:DATIM_IZLUCENJA", 214, 121, "@d6.b", Font::Arial12Bold, 29);
    b.add("UKLAKT", 167, 122, "@n2b", Font::Arial12Bold);
    b.add("UKMLEKA", 154, 127, "@n6b", Font::Arial12Bold);
    b.add("UKMM", 167, 132, "@n6b", Font::Arial12Bold);
    b.add("UKPROT", 167, 137, "@n6b", Font::Arial12Bold, 17);
    b.add("UKTELENJA", 164, 143, "@n2b", Font::Arial12Bold);
    b.add("UKTELADI", 162, 149, "@n2b", Font::Arial12Bold);
    b.add("UKPRIPLOD", 185, 155, "@n2b", Font::Arial12Bold);
    b.add("UKTOV", 181, 160, "@n2b", Font::Arial12Bold);
    b.add("RIZ:RAZLOG", 192, 134, "@s60", Font::Arial8Bold, 76);
    b.add("GRL:NACINIZLUCENJA", 192, 139, "@s15", Font::Arial8Bold, 76);
    b.text("Starost:", 212, 148, Font::ReportFont);
    b.add("GODSTAR", 225, 148, "@n2b", Font::Arial8);
    b.text("godina", 232, 148, Font::ReportFont);
    b.add("MESSTAR", 248, 148, "@n2b", Font::Arial8);
    b.text("meseci", 257, 148, Font::ReportFont);
    b.add("NAPOMENA", 70, 173, "@s50", Font::Arial9Bold, 106);
    b.add("NAZIVFIRME", 194, 174, "@s40", Font::Arial8Bold, 80);
    return b;
}

// The Holstein back's ruled sections, in millimetres of its art, drawn
// around its values: the conformation traits (5), the calvings (7) above the
// milkability tests (6), the defects (8) and the lifetime block; the note and
// the organisation's name stand under them.
QList<QRectF> holsteinBackBoxes()
{
    // The milkability box ends at x 141, 65 + 76, and the lifetime box begins at 144. The right
    // edges are both at 268. The calvings end at 101 in the art, which is 104 in the band, below
    // the last calving line at 96.
    return {QRectF(3, 15, 60, 110), QRectF(65, 15, 125, 86), QRectF(192, 15, 76, 95), QRectF(65, 103, 76, 65),
            QRectF(144, 114, 124, 53)};
}

// The Holstein back's own texts: each trait's name on its score's line, each
// defect's name before its check box, and the heads of the calving table's
// columns above its first row.
QList<common::FormCaption> holsteinBackCaptions()
{
    BackNames n;
    n.traitX = 11;
    // Each y repeats the line of a trait in holsteinBack, 35 to 122. Nothing ties the two lists
    // together in code, unlike on the other backs, so a moved score needs its name moved here as
    // well.
    n.traits = {{35, "Висина крста"}, {40, "Линија леђа"}, {45, "Ширина груди"}, {50, "Дубина тела"},
                {55, "Положај карлице"}, {60, "Ширина карлице"}, {65, "Углатост"}, {71, "Положај задњих ногу-од назад"},
                {76, "Положај задњих ногу-са стране"}, {81, "Угао папка"}, {86, "Веза предњег вимена"},
                {91, "Положај предњих сиса"}, {96, "Дужина предњих сиса"}, {101, "Дубина вимена"},
                {106, "Висина везе задњег вимена"}, {111, "Јачина централног лигамента"},
                {117, "Положај задњих сиса"}, {122, "Дужина задњих сиса"}};
    // Keeps left and right together, as on the printed line, and is split into the two columns
    // below, since BackNames holds them separately.
    const struct { double y; const char *left, *right; } defects[] = {
        {25, "Искривљено лице", "Размак.став пред. пап."}, {30, "Дефектна доња вилица", "Размакнути задњи папци"},
        {35, "Плитка иза плећака", "Рачвасти задњи папци"}, {40, "Слабо везане плећке", "Плутани папак"},
        {45, "Мека леђа", "Хромост"}, {50, "Лоше везана", "Слабо везано виме"},
        {55, "Недостатак баланса", "Обрнут баланс вимена"}, {60, "Упао анус", "Кратко предње виме"},
        {65, "Усађен корен репа", "Кратко задње виме"}, {70, "Низак корен репа", "Неправилан об. вимена"},
        {75, "Висок корен репа", "Предње сисе-назад"}, {80, "Уврнут реп", "Задње сисе-назад"},
        {86, "Низак к-б зглоб", "Асиметрија четврти"}, {91, "Меки скочни зглобови", "Нефункционална четврт"},
        {96, "Грубост костију", "Присисе"}, {101, "Меке кичице", "Пасисе"}};
    // The boxes stand at 224 and 266, so a left name has 25 mm and a right one 37. A longer text
    // on the left would run into its check box.
    n.leftX = 199;
    n.rightX = 229;
    for (const auto &d : defects) {
        n.left.append({d.y, d.left});
        n.right.append({d.y, d.right});
    }
    n.heads = kCalvingHeads;
    // These are the columns of holsteinBack's calving table. Its first line is at 40, under heads
    // at 30 and 34.
    n.headXs = {74, 94, 107, 119, 137, 145, 155, 180};
    n.headY = 30;
    return backCaptions(n);
}

} // namespace

// Brings its own back boxes because the calving table here ends higher and the milkability tests
// begin higher than on the shared back.
common::CertificateForm holsteinForm(const QString &name)
{
    return breedForm(name, {.key = QStringLiteral("HF"),
                            .front = holsteinFront(),
                            .back = holsteinBack(),
                            .title = QStringLiteral("МАТИЧНИ ЛИСТ КРАВЕ ХОЛШТАЈН ФРИЗИЈСКЕ РАСЕ бр."),
                            .frontArtName = QStringLiteral("hfmlp"),
                            .backArtName = QStringLiteral("hfmlz"),
                            .backCaptions = holsteinBackCaptions(),
                            .ownBackBoxes = holsteinBackBoxes()});
}

namespace {

// The other breeds' front: the animal, its sire, its dam and her dam, with their lactations.
FormItems otherBreedsFront()
{
    FormItems f;
    // This front, too, has its own x for the number that follows the title.
    f.add("MBR", 192, 10, "@s7", Font::Arial10Bold);
    f.add("GRL:IME_GRLA", 50, 24, "@s20");
    f.add("GRL:TETOVIR_GR", 50, 29, "@s13", Font::Bold);
    f.add("MAT:REGBR", 50, 33, "@s20", Font::Arial8);
    f.add("GRL:HB", 50, 39, "@s10");
    // The RB number is set apart from the herd book number on the same line and is empty when the
    // cow has none.
    f.add("GRLORB", 68, 39, "@s15", Font::Normal, 17);
    f.add("GRL:DEOGME", 87, 39, "@s1", Font::Normal, 8);
    f.add("GRL:IDG", 50, 44, "@s13", Font::Arial8Bold, 26);
    f.add("GRL:RASA", 50, 49, "@s25", Font::Normal, 28);
    f.add("GRL:GR1", 50, 55, "@s3");
    f.add("GRL:GPR1", 55, 55, "@n6.2b");
    f.add("GRL:GR2", 66, 55, "@s3");
    f.add("GRL:GPR2", 70, 55, "@n6.2b");
    f.add("GRL:GR3", 80, 55, "@s3");
    f.add("GRL:GPR3", 85, 55, "@n6.2b");
    f.add("GRL:DATUM", 23, 65, "@D5");
    f.add("GRL:DATIM_IZLUCENJA", 66, 65, "@d5B");
    f.add("VLA:IME", 13, 81, "@s25");
    f.add("VLA:IME", 55, 81, "@s25");
    f.add("MES:NAZIV", 13, 85, "@s25");
    f.add("MES:NAZIV", 55, 85, "@s25");
    const QList<double> own{101, 111, 122, 132, 143};
    // Listed one by one because the last pair is closer: 101 goes to 107 and 132 to 138, but 143
    // only to 148.
    const QList<double> own305{107, 117, 128, 138, 148};
    f.rows("MAT:DG%1", 21, own, "@n4B");
    ownLactationRows(f, own, own305, {33, 48, 60, 72, 84});
    f.add("GRL:DATUM1", 50, 158, "@d5b");
    f.add("GRL:DATUM2", 80, 158, "@d5b");
    // The order differs from the other two fronts: here MUSKULOZ comes before FORMA. The dam's
    // scores below follow the same order, so neither group can be copied from another breed's
    // front by position.
    f.add("OKVIR", 13, 168, "@n3.1b");
    f.add("MUSKULOZ", 23, 168, "@n3.1b");
    f.add("FORMA", 62, 168, "@n3.1b");
    f.add("VIME", 75, 168, "@n3.1b");
    f.add("GRL:KLASA", 88, 168, "@s3");
    f.text("Napomena:", 10, 174);
    f.add("GRL:NAPOMENA", 27, 174, "@s50", Font::Normal, 71);
    f.add("BIK:IME_BIKA", 126, 24, "@s25");
    f.add("GRL:OTAC", 126, 29, "@s15");
    f.add("BIK:ID", 126, 34, "@s20");
    f.add("MAJDATUM", 164, 75, "@d5b");
    f.add("MAT:MAJKAIME", 126, 81, "@s20");
    f.add("MAT:MAJKATETOVIR", 160, 81, "@s13");
    f.add("REGMAJ", 127, 85, "@s15");
    f.add("MAT:MAJKAHB", 127, 91, "@s10");
    f.add("MAT:MAJKADEO", 166, 90, "@s1", Font::Normal, 8);
    f.add("MAT:MAJKAID", 127, 96, "@s13");
    f.add("GRL:IDM2", 160, 96, "@s13");
    // As on the other fronts, nine rows for the dam and eight for her dam, whose first row stands
    // at the height of the dam's second, 117.
    const QList<double> dam{111, 117, 122, 128, 132, 138, 143, 148, 153};
    lactationRows(f, kDamLactation, dam, {101, 111, 125, 136, 147, 158, 170});
    f.add("MAJ:OKVIR", 99, 168, "@n3.1b");
    f.add("MAJ:MUSKULOZ", 111, 168, "@n3.1b");
    f.add("MAJ:FORMA", 151, 168, "@n3.1b");
    f.add("MAJ:VIME", 162, 168, "@n3.1b");
    f.add("MAJ:KLASA", 173, 168, "@s3");
    f.add("MAT:MOIME", 212, 75, "@s20");
    f.add("MAT:MMIME", 222, 91, "@s20");
    f.add("MAT:MMTETOVIR", 250, 91, "@s13");
    f.add("MAT:MMDATUM", 212, 96, "@d5b", Font::Normal, 12);
    f.add("MAT:MMHB", 212, 101, "@s10");
    f.add("MAT:MMDEO", 250, 101, "@s1", Font::Normal, 8);
    f.add("MAT:MMID", 213, 107, "@s13");
    const QList<double> damDam{117, 122, 127, 133, 138, 143, 148, 153};
    lactationRows(f, kDamDamLactation, damDam, {187, 199, 211, 222, 232, 244, 255});
    f.add("DATUMOCENE", 182, 174, "@d5b");
    f.text("Red.br. na smotri", 196, 174);
    f.add("GRL:RBNASMOTRI", 215, 174, "@n6b");
    return f;
}

// The other breeds' conformation traits in the order of the form, each under
// its line's name where the form's label is not the field's.
QList<BackField> otherBreedsTraits()
{
    // The form has lines for which a field of another name is used, and those carry their label
    // here. GRL:POLIMASTIJA prints under "Линија леђа"; without the third member it would get
    // fieldName's "Полимастија". Changing fieldName instead would also change the Simmental back,
    // which uses the same field under its own name.
    return {{"GRL:VISINAKRSTAS", 33},
            {"GRL:POLIMASTIJA", 38, "Линија леђа"},
            {"GRL:DUBINATELAS", 44},
            {"GRL:DUZINAKARLICE", 49},
            {"GRL:UGAOKARLICE", 55},
            {"GRL:SIRINAKARLICES", 60},
            {"GRL:MUSKUL", 66},
            {"GRL:DUZINAZVIMENA", 71, "Млечни карактер - Углатост"},
            {"GRL:POLOZAJNOGU", 76},
            {"GRL:RAZVIJENOSTZGLOBA", 82},
            {"GRL:KICICNIZGLOBOVI", 87},
            {"GRL:IZGLEDPAPKA", 93},
            {"GRL:POLOZAJPVIMENA", 98},
            {"GRL:DEBLJINASISA", 104, "Ширина задњег вимена"},
            {"GRL:VISINAZVIMENAS", 109},
            {"GRL:CENTRALNILIGAMENT", 114},
            {"GRL:DUBINAVIMENAS", 120},
            {"GRL:DUZINASISA", 126},
            {"GRL:POLOZAJSISA", 132}};
}

// Its exterior defects, left column and right, in the same way.
QList<BackField> otherBreedsLeftDefects()
{
    // Fourteen marks at uneven distances, so each has its own y. The right column has twelve on
    // lines of its own, and the two are therefore not paired as on the Holstein back.
    return {{"GRL:LABAVALOPATICA", 22},
            {"GRL:PLITKALOPATICA", 28, "Одваљена лопатица"},
            {"GRL:KRAVLJISTAV", 32, "Надграђена карлица"},
            {"GRL:KROVASTESAPI", 37},
            {"GRL:RAZMAKNUTSTAVS", 44},
            {"GRL:SARANASTALEDJA", 49, "Х став предњих ногу"},
            {"GRL:VISOKKORENS", 54, "Х став задњих ногу"},
            {"GRL:RASIRENIPAPCI", 59},
            {"GRL:UVRNUTIPAPCI", 65},
            {"GRL:HROMOST", 71},
            {"GRL:EDEMVIMENA", 75},
            {"GRL:ETAZNOVIME", 81},
            {"GRL:LOSAZLEDNOST", 86},
            {"GRL:MALIRAZMAK", 94}};
}

QList<BackField> otherBreedsRightDefects()
{
    // This field has no entry in fieldName, so the label given here is the only one it has;
    // without it the check box would stand with no name.
    return {{"GRL:SLABOVIME", 22, "Неизражене вене вимена"},
            {"GRL:RAZDELJENOVIME", 30},
            {"GRL:KONUSNESAPI", 41, "Мали/велики размак између сиса-од назад"},
            {"GRL:NAPREDSISE", 48},
            {"GRL:LEVKASTESISE", 53},
            {"GRL:SILJATESISE", 59},
            {"GRL:ZVONASTESISE", 65},
            {"GRL:ULEGNUTESLABINE", 70, "Дебеле сисе"},
            {"GRL:ULEGNUTALEDJA", 76, "Танке сисе"},
            {"GRL:PRISISES", 81},
            {"GRL:PASISES", 86},
            {"GRL:NEFUNKCS", 94}};
}

// The other breeds' back names, as the Simmental one's, and its sections' headings.
QList<common::FormCaption> otherBreedsBackCaptions()
{
    // Smaller letters than on the other two backs, 2 for the traits and 1.6 for the defects, where
    // the defaults are 2.2 and 1.9.
    BackNames n;
    n.traitX = 10;
    n.traitSize = 2;
    n.traits = namesOf(otherBreedsTraits());
    n.leftX = 195;
    n.rightX = 231;
    n.defectSize = 1.6;
    n.left = namesOf(otherBreedsLeftDefects());
    n.right = namesOf(otherBreedsRightDefects());
    n.heads = kCalvingHeads;
    // One position for each of the eight heads. They follow the columns of otherBreedsBack, in
    // places a millimetre beside the value.
    n.headXs = {66, 87, 99, 111, 138, 145, 154, 181};
    n.headY = 29;
    // Each heading lies just inside the top left corner of its box. The first, at 11, 19 in the
    // band, becomes 5, 16 in the art, where its box begins at 3, 15. Moving a box in
    // otherBreedsBackBoxes means moving its heading here.
    n.headings = {{QPointF(11, 19), "АНАЛИЗА КОНФОРМАЦИЈЕ"},
                  {QPointF(66, 19), "ПЛОДНОСТ"},
                  {QPointF(195, 18.8), "ЕКСТЕРИЈЕРНЕ ГРЕШКЕ"},
                  {QPointF(79, 110.5), "МУЗНОСТ"},
                  {QPointF(147, 119.5), "ПОДАЦИ О ЖИВОТНОЈ ПРОИЗВОДЊИ И ПЛОДНОСТИ КРАВЕ"}};
    return backCaptions(n);
}

// Its ruled sections, in millimetres of its art, drawn around its values: the
// conformation traits (5), the calvings (7), the defects (8), the
// milkability tests (6) and the lifetime block.
QList<QRectF> otherBreedsBackBoxes()
{
    // The traits' box goes down to 133, deeper than on the other backs, because its last line is
    // at 132 in the band, which is 129 in the art. The calvings and the defects both end at 101,
    // and the two lower boxes begin under them.
    return {QRectF(3, 15, 54, 118), QRectF(58, 15, 129, 86), QRectF(188, 15, 79, 86), QRectF(71, 107, 57, 62),
            QRectF(139, 116, 127, 54)};
}

// The other breeds' back: the linear scores, the calvings and the lifetime block.
FormItems otherBreedsBack()
{
    FormItems b;
    b.add("GRL:DATUMLO", 48, 23, "@d5b", Font::Normal, 12);
    // Scores, check boxes and names come from the same three lists, so the y and a label given
    // there apply to both value and caption.
    for (const BackField &t : otherBreedsTraits())
        b.add(t.field, 52, t.y, "@n1b", Font::ReportFont);
    for (const BackField &d : otherBreedsLeftDefects())
        b.check(d.field, 227, d.y);
    for (const BackField &d : otherBreedsRightDefects())
        b.check(d.field, 267, d.y);
    // The calvings are 10 or 11 mm apart and the second line follows after 5 or 6, so both lists
    // are written out.
    const QList<double> upper{39, 49, 60, 71, 82, 93};
    const QList<double> lower{44, 55, 66, 76, 87, 98};
    b.rows("MAT:DO%1", 66, upper, "@D5B");
    b.rows("MAT:OS%1", 87, upper, "@n2b");
    b.rows("MAT:SP%1", 99, upper, "@n5b");
    // Starts at 38 where the other columns start at 39. The width of 24 mm ends the name at 135,
    // ahead of the column at 137.
    boxedRows(b, "MAT:IMEBIK%1", 111, {38, 49, 60, 71, 82, 93}, 24);
    b.rows("MAT:POL%1", 139, upper, "@s1");
    // This and the next two columns have their second line at 50 and not at 49 as in `upper`, so
    // they carry their own positions.
    b.rows("MAT:OT%1", 147, {39, 50, 60, 71, 82, 93}, "@n1B");
    b.rows("MAT:REG%1", 154, {39, 50, 60, 71, 82, 93}, "@s15");
    b.rows("STAT%1", 181, {39, 50, 60, 71, 82, 93}, "@s5");
    b.rows("MAT:DT%1", 66, lower, "@D5B");
    b.rows("MAT:PAR%1", 87, lower, "@n2b");
    b.rows("MAT:MT%1", 99, lower, "@n5b");
    boxedRows(b, "MAT:BIK%1", 111, lower, 24);
    b.rows("MAT:TTT%1", 137, lower, "@n3B");
    // The first two stand a millimetre left of the others and are added singly; the loop continues
    // with number 3 on the third lower line. The plain OTT follows to the right at 149.
    b.add("MAT:OTT1", 144, 44, "@s1");
    b.add("MAT:OTT2", 144, 55, "@s1");
    for (int k = 3; k <= 6; ++k)
        b.add(QStringLiteral("MAT:OTT%1").arg(k).toLatin1().constData(), 145, lower[k - 1], "@s1");
    b.rows("OTT%1", 149, lower, "@n1b");
    b.rows("MAT:TID%1", 154, lower, "@s26");
    // Positions are given singly because the two columns are not quite level: the seconds stand at
    // 131 for the first test and at 132 for the second.
    b.add("GRL:DATUMM1", 83, 114, "@d5b");
    b.add("GRL:DATUMM2", 97, 114, "@d5b");
    b.add("GRL:LAKTM1", 87, 120, "@n2b");
    b.add("GRL:LAKTM2", 99, 120, "@n2b");
    b.add("GRL:TMIN1", 80, 126, "@n5b");
    b.add("GRL:TMIN2", 94, 126, "@n5b");
    b.add("GRL:TSEC1", 83, 131, "@n2b");
    b.add("GRL:TSEC2", 97, 132, "@n2b");
    b.add("GRL:SISTEM1", 115, 128, "@s10");
    b.add("GRL:SISTEM2", 115, 142, "@s10");
    b.add("GRL:MLEKA1", 83, 138, "@n6.2b");
    b.add("GRL:MLEKA2", 97, 138, "@n6.2b");
    b.add("GRL:MINPROTOK1", 83, 144, "@n6.2b");
    b.add("GRL:MINPROTOK2", 97, 143, "@n6.2b");
    b.add("GRL:PRVIH1", 83, 149, "@n6.2b");
    b.add("GRL:PRVIH2", 97, 149, "@n6.2b");
    b.add("GRL:MAXPROTOK1", 84, 155, "@n6.2b");
    b.add("GRL:MAXPROTOK2", 97, 155, "@n6.2b");
    b.add("GRL:IZMUZENO1", 84, 161, "@n6.2b");
    b.add("GRL:IZMUZENO2", 97, 161, "@n6.2b");
    b.add("GRL:PRED1", 84, 166, "@n6.2b");
    b.add("GRL:PRED2", 97, 166, "@n6.2b");
    b.add("GRL:OCENAM1", 121, 160, "@n3.1b");
    b.add("GRL:OCENAM2", 121, 166, "@n3.1b");
    b.add("GRL:DATIM_IZLUCENJA", 222, 124, "@d6.b", Font::Arial12Bold, 24);
    b.add("UKLAKT", 166, 126, "@n2b", Font::Arial12Bold);
    b.add("UKMLEKA", 154, 131, "@n6b", Font::Arial12Bold);
    // No protein total follows, unlike on the other two backs. For this family putLifetime takes
    // the stored totals, among which there is none for protein.
    b.add("UKMM", 166, 136, "@n6b", Font::Arial12Bold);
    b.add("UKTELENJA", 164, 149, "@n2b", Font::Arial12Bold);
    b.add("UKTELADI", 164, 154, "@n2b", Font::Arial12Bold);
    b.add("UKPRIPLOD", 185, 160, "@n2b", Font::Arial12Bold);
    b.add("UKTOV", 185, 166, "@n2b", Font::Arial12Bold);
    b.add("GRL:NACINIZLUCENJA", 208, 138, "@s15", Font::Arial8Bold, 47);
    b.add("RIZ:RAZLOG", 195, 144, "@s60", Font::Arial8Bold, 73);
    b.text("Starost:", 197, 153, Font::ReportFont);
    b.add("GODSTAR", 211, 153, "@n2b", Font::Arial8);
    b.text("godina", 219, 153, Font::ReportFont);
    b.add("MESSTAR", 232, 153, "@n2b", Font::Arial8);
    b.text("meseci", 240, 153, Font::ReportFont);
    // The composed culling remark at the foot; it is empty as long as the animal has not been
    // culled.
    b.add("NAPOMENA", 10, 181, "@s50", Font::Arial9Bold, 106);
    b.add("NAZIVFIRME", 201, 179, "@s40", Font::Arial8Bold, 69);
    return b;
}

} // namespace

// Serves each breed that is neither Simmental nor Holstein-Friesian. Like the Holstein form it
// passes its own boxes, which have to fit the captions passed beside them.
common::CertificateForm otherBreedsForm(const QString &name)
{
    return breedForm(name, {.key = QStringLiteral("OST"),
                            .front = otherBreedsFront(),
                            .back = otherBreedsBack(),
                            .title = QStringLiteral("МАТИЧНИ ЛИСТ КРАВЕ БРАОН СВИС РАСЕ бр."),
                            .frontArtName = QStringLiteral("bsmlp"),
                            .backArtName = QStringLiteral("bsmlz"),
                            .backCaptions = otherBreedsBackCaptions(),
                            .ownBackBoxes = otherBreedsBackBoxes()});
}

} // namespace krave
