/*
 * Draws the owners' and horses' official forms by coordinates in millimetres and runs them as
 * reports. A builder places captions, rules, boxes and value fields in a DrawnForm, which
 * drawnFormDefinition turns into a page; joins and a filter on one owner or horse complete the
 * report. Values meet their fields by name and come from the row's columns, from start values set
 * once, or from a callback that works them out for the row. registerOfficialForms ties the
 * procedure names to this, taking the owner or horse from the caller's session. A callback that
 * cannot read returns a text, and the print stops.
 */
#include "rudivofficialforms.h"

#include "ownerprints.h"
#include "common/frame/workingyear.h"

#include "common/applications/applicant.h"
#include "common/letters/drawnform.h"
#include "rudiv_dict/tables/HIDOVI.h"
#include "rudiv_dict/tables/KONJI.h"
#include "rudiv_dict/tables/MESTA.h"
#include "rudiv_dict/tables/METODE.h"
#include "rudiv_dict/tables/Sluzbe.h"
#include "rudiv_dict/tables/VLASNICI.h"
#include "platform/core/clippedtext.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

using namespace Qt::StringLiterals;

namespace rudiv {

namespace {

using common::DrawnForm;
using common::FormText;
using common::FormValue;
using C = data::Condition;
using core::clipped;
using J = data::View::Join;
using V = VLASNICI::Field;

// Two texts, each clipped, joined by ", "; an empty one drops out with the
// comma, so no lone comma is printed.
QString joinedByComma(const QVariant &first, const QVariant &second)
{
    return core::joinedPresent({clipped(first), clipped(second)}, {u", "_s});
}

// Trimmed but not cut here; the picture of the field that shows it sets the length, @s45 on the
// applications and @s64 on the land request and the stallion report.
QString organisationName()
{
    return ui::AppState::instance().setting(u"NAZIVFIRME"_s).trimmed();
}

// A form of the owners' pages; `covered`: with the white box over the foot
// of the form and the page number, as the applications print them.
DrawnForm form(const QString &name, bool covered)
{
    DrawnForm f;
    f.name = name;
    f.title = u"VLASNICI Report"_s;
    if (covered) {
        // The white box takes 69 to 126 mm across and 240 to 248 mm down. applicationForm reckons
        // with these numbers when it places the signatures, so moving the box means changing the
        // limits there.
        f.cover = QRectF(69, 240, 57, 8);
        // The 6 mm rule at the right edge of the report's body, 21 mm from the top of the page.
        f.lines << QLineF(194, 15, 194, 21);
    }
    f.pageNumber = covered;
    return f;
}

// ---- The application forms ------------------------------------------------

// A caption of the form and the value written beside it.
struct Box
{
    const char *caption;
    double captionX;
    FormValue value;
};

// A caption takes its height from its value, so the two stay on one row when the value is moved. A
// null or empty caption adds the value alone, as for the second and third holding that follow the
// first on the same row.
void addBoxes(DrawnForm &form, const QList<Box> &boxes)
{
    for (const Box &b : boxes) {
        if (b.caption && *b.caption)
            form.texts << FormText{b.captionX, b.value.y, QString::fromUtf8(b.caption)};
        form.values << b.value;
    }
}

FormValue value(double x, double y, const char *field, const char *picture, double width = 0)
{
    return FormValue{x, y, QString::fromLatin1(field), QString::fromLatin1(picture), width};
}

// Lays out the four application forms from two independent choices, natural or legal person and
// plain or Lipizzaner. Each section hangs from the height of its first row (`a`, `h`, `p`,
// `o.prior`), so a section is moved by changing that number. The forms do not step evenly, so a
// change has to be checked on all four kinds.
DrawnForm applicationForm(ApplicationForm kind)
{
    const bool legal = kind == ApplicationForm::Legal || kind == ApplicationForm::LegalLipizzaner;
    const bool lipizzaner = kind == ApplicationForm::NaturalLipizzaner || kind == ApplicationForm::LegalLipizzaner;
    // Indexed by the number of `kind`, so the names must stand in the order of the enumerators:
    // natural, legal, natural Lipizzaner, legal Lipizzaner. A new enumerator needs its name at the
    // matching place, or the index leaves the array.
    static const char *const names[] = {"IspisPrijaveF", "IspisPrijaveP", "IspisPrijaveFL", "IspisPrijavePL"};
    DrawnForm f = form(QString::fromLatin1(names[int(kind)]), true);
    f.texts << FormText{.x = 70, .y = 6, .text = u"П Р И Ј А В А"_s, .points = 12, .bold = true}
            << FormText{.x = 25, .y = 13,
                        .text = lipizzaner ? u"ЗА ЕВИДЕНЦИЈУ ОГАЈИВАЧА КВАЛИТЕТНИХ ПРИПЛОДНИХ КОЊА"_s
                                   : u"ЗА ЕВИДЕНЦИЈУ ОДГАЈИВАЧА КВАЛИТЕТНИХ ПРИПЛОДНИХ КОЊА"_s,
                        .points = 10, .bold = true};
    // The third title line has three cases: the Lipizzaner forms name the breed in print, the
    // plain natural form leaves a ruled gap before the word for the breed value, and the plain
    // legal form has no such line.
    if (lipizzaner)
        f.texts << FormText{.x = 78, .y = 21, .text = u"РАСЕ ЛИПИЦАНЕР"_s, .points = 10, .bold = true};
    else if (!legal)
        f.texts << FormText{.x = 112, .y = 21, .text = u"РАСЕ"_s, .points = 10, .bold = true};
    if (!legal && !lipizzaner) {
        // The rule runs from 58 to 110 mm, as wide as the breed's field (58 + 52), and 3.5 mm
        // below the field's top. RASA is a start value given by applicationPrint.
        f.lines << QLineF(58, 25.5, 110, 25.5);
        f.values << value(58, 22, "RASA", "@s30", 52);
    }

    // Section 1, the applicant.
    const double a = legal ? (lipizzaner ? 39 : 30) : 39;   // the first row
    f.texts << FormText{.x = 6, .y = a - 6, .text = legal ? u"1. Одгајивач – Правно лице"_s : u"1. Одгајивач – Физичко лице"_s, .points = 9, .bold = true};
    if (legal) {
        // A legal person takes two rows, at `a` and 5 mm lower, with the whole name in one box
        // straight from the owner's row. The shared rows therefore begin at a + 10 here and at a +
        // 5 on the natural forms.
        const double r = a;
        addBoxes(f, {{"Пун назив:", 7, value(36, r, "VLA:IME", "@s49", 51)},
                     {"Одговорно лице:", 104, value(129, r, "VLA:DIREKTOR", "@s30", 51)},
                     {"Матични број:", 7, value(41, r + 5, "VLA:MATBROJ", "@s10", 51)}});
        // The tax number box is left for the applicant to fill in.
        f.texts << FormText{102, r + 5, u"ПИБ:"_s};
    } else {
        // IME and PREZIME without a prefix are not the stored name but its two parts, set for the
        // row by applicationPrint. A natural form run without that callback would not get the
        // split name.
        addBoxes(f, {{"Име:", 7, value(26, a, "IME", "@s25", 56)}, {"Презиме:", 102, value(117, a, "PREZIME", "@s25", 56)}});
    }
    // The rows both forms share: on the legal forms one row lower.
    const double s = legal ? a + 10 : a + 5;
    // Only the plain legal form sets the telephones 1 mm above their row. There `a` is 30 and `s`
    // 40, so the address stands at 40 and the fixed line at 39, the e-mail at 45 and the mobile at
    // 44.
    const bool plainLegal = kind == ApplicationForm::Legal;
    // The telephones' boxes are wider on the legal forms; the fixed one's is as wide as its text on the others.
    addBoxes(f, {{"Адреса:", 7, value(31, s, "AM", "@s50", plainLegal ? 66 : 67)},
                 {"Фиксни телефон:", 106, value(133, plainLegal ? s - 1 : s, "VLA:TELEFON1", "@s10", legal ? 31 : 0)},
                 {"Имејл адреса:", 7, value(legal ? 40 : 39, s + 5, "VLA:EMAIL", "@s50", 59)},
                 {"Мобилни телефон:", 104, value(133, plainLegal ? s + 4 : s + 5, "VLA:TELEFON2", "@s10", legal ? 39 : 23)},
                 {"Коњички клуб:", 7, value(legal ? 42 : 41, s + 10, "VLA:KKLUB", "@s50", 56)},
                 {"Удружење:", 104, value(122, s + 10, "VLA:UDRUZENJE", "@s50", 56)}});

    // Section 2, the holding and the number of horses.
    const double h = legal ? (lipizzaner ? 77 : 67) : 71;   // the row of "БПГ:"
    f.texts << FormText{.x = 6, .y = h - 7, .text = u"2. Газдинство"_s, .points = 9, .bold = true} << FormText{.x = 104, .y = h - 7, .text = u"Бројно стање"_s, .points = 9, .bold = true};
    // The two frames stand side by side, 6 to 101 mm and 102 to 190 mm, from 2 mm above the first
    // row to 26 mm below it. The last row inside stands at h + 20 or h + 21, so there is no room
    // for another one.
    f.boxes << QRectF(6, h - 2, 95, 28) << QRectF(102, h - 2, 88, 28);
    const double x2 = legal ? 27 : 28;
    // The rows under "БПГ:" and the counts' first row: on the natural-person
    // forms a millimetre lower, 6 mm apart from the holding's number.
    const double u = legal ? h : h + 1;
    const bool legalLipizzaner = kind == ApplicationForm::LegalLipizzaner;
    // The three identifiers are columns of the owner's own row. ADRESABPG and ADRESAHID are worked
    // out by applicationPrint: the first is the owner's home address, the second is the address of
    // his lowest holding where he has one.
    addBoxes(f, {{"БПГ:", 7, value(x2, h, "VLA:BPG", "@s12")},
                 {"Адреса:", 7, value(31, u + 5, "ADRESABPG", "@s60", 66)},
                 {"ХИД:", 7, value(legal ? 28 : 27, u + 10, "VLA:HID", "@s12", 21)},
                 {"", 0, value(legal ? 51 : 50, u + 10, "VLA:HID2", "@s12", 22)},
                 {"", 0, value(legal ? 77 : 76, u + 10, "VLA:HID3", "@s12", 22)},
                 {"Адреса:", 7, value(legal ? 31 : 30, u + 15, "ADRESAHID", "@s60", kind == ApplicationForm::Natural ? 68 : 67)},
                 {"Носилац/Члан", 7, value(legal ? 42 : 41, u + 20, "VLA:NOSILAC", "@s30", 56)}});
    const double c = u;   // the counts' first row
    // The six figures carry no table prefix because applicationPrint sets them for the row. Their
    // names here and in its callback have to match letter for letter.
    addBoxes(f, {{"Приплодни пастуви:", 104, value(legalLipizzaner ? 134 : legal ? 135 : 136, c, "PRIPLODNIP", "@n7", 11)},
                 {"Пастуви:", 150, value(legal ? 164 : 165, c, "PASTUVI", "@n7", 11)},
                 {"Кобиле:", 104, value(115, c + 5, "KOBILE", "@n7", 11)},
                 {"подмладак (1-3 године):", 104, value(legalLipizzaner ? 142 : 141, c + 10, "PODMLADAK", "@n7", 11)},
                 // 2 mm right of the form's place, where its figure clears its caption in the print's font.
                 {"Ждребад:", 104, value(120, c + 15, "ZDREBAD", "@n7", 11)},
                 {"УКУПНО:", 104, value(120, c + 20, "UKUPNO", "@n7", 11)}});

    // Section 3, the breeding programme: written on the plain forms, preprinted on the Lipizzaner's.
    const double p = legal ? (lipizzaner ? 115 : 108) : 111;   // below the holding's box
    f.texts << FormText{.x = 6, .y = p - 7, .text = u"3. Одгајивачки програм"_s, .points = 9, .bold = true};
    if (!lipizzaner) {
        addBoxes(f, {{"Систем држања", 7, value(73, p, "VLA:NACINDRZANJA", "@s60", 100)},
                     {"Намена грла", 7, value(73, p + (legal ? 10 : 11), "VLA:SISTEMMUZE", "@s60", 100)}});
        f.texts << FormText{.x = 7, .y = p + (legal ? 18 : 19), .text = u"Дефинисати одгајивачки циљ и методе одгајивања (укратко описати)"_s,
                            .points = 8, .bold = false, .width = 62, .height = 12};
        // The breeding goal comes from the joined METODE row, so it depends on the method set for
        // the owner. It gets a block 107 mm wide and 23 mm high in 7 points instead of a single
        // line, since it is a description and not a short value.
        FormValue goal = value(73, p + (legal ? 18 : 19), "MET:OPISHF", "", 107);
        goal.height = 23;
        goal.points = 7;
        goal.family = u"Microsoft Sans Serif"_s;
        f.values << goal;
    } else {
        // Nothing in this branch depends on the owner. The last block is 40 mm high from p + 24:
        // on the natural Lipizzaner form it runs from 135 to 175 mm, exactly where the heading of
        // section 4 starts, so a longer text needs that section moved down.
        f.texts << FormText{7, p, u"Систем држања"_s}
                << FormText{.x = 73, .y = p, .text = u"1. појединачно (1.1 боксови, 1.2 везано); 2. у групама; 3. падок"_s, .points = 8, .bold = false, .width = 107, .height = 8}
                << FormText{7, p + 12, u"Намена грла (заокружити)"_s}
                << FormText{.x = 73, .y = p + 12, .text = u"1. хоби и рекреација; 2. спорт (2.1 јахање, 2.2 вожња); 3. приплод"_s, .points = 8, .bold = false, .width = 107, .height = 8}
                << FormText{.x = 7, .y = p + 24, .text = u"Дефинисати одгајивачки циљ и методе одгајивања (укратко описати)"_s, .points = 8, .bold = false, .width = 62, .height = 12}
                << FormText{.x = 73, .y = p + 24,
                            .text = u"Према главном одгајивачком програму: складни, елегантни и племенити коњи екстеријера "
                            u"расе, коректних и издашних ходова за запрежни и јахаћи спорт, употребљиви и за "
                            u"туристичко и терапеутско јахање и рекреацију; висина гребена у шестој години 155–158 cm "
                            u"код пастува и 153–158 cm код кобила; чиста одгајивачка метода, коефицијент "
                            u"инбридинга испод 3,125 %."_s,
                            .points = 7, .bold = false, .width = 107, .height = 40};
    }

    // Section 4, the organisations and the date.
    // The date's box stands a little right of the column on the plain forms.
    struct Org { double x, prior, basic, regional, date, dateX; };
    // Heights and columns of section 4 for each kind. The last alternative is reached by
    // elimination, so a further kind would silently get the legal Lipizzaner's places.
    const Org o = kind == ApplicationForm::Natural          ? Org{73, 170, 180, 191, 198, 75}
                  : kind == ApplicationForm::Legal          ? Org{73, 165, 176, 186, 193, 76}
                  : kind == ApplicationForm::NaturalLipizzaner ? Org{76, 182, 192, 202, 211, 76}
                                                              : Org{75, 188, 198, 208, 216, 75};
    f.texts << FormText{.x = 6, .y = o.prior - 7, .text = u"4. Одгајивачка организација"_s, .points = 9, .bold = true};
    addBoxes(f, {{"Претходна основна одгајивачка организација (пун назив)", 7, value(o.x, o.prior, "VLA:PRETHODNA_OOO", "@s50", 100)},
                 {"Основна одгајивачка организација (пун назив)", 7, value(o.x, o.basic, "NAZIVFIRME", "@s45", 88)},
                 {"Надлежна регионална одгајивачка организација", 7, value(o.x, o.regional, "SLU:NAZIV1", "@s30", 88)},
                 {"Датум попуњавања пријаве", 7, value(o.dateX, o.date, "DANAS", "@d5b", 17)}});
    // Makes the captions of section 4 small and narrow: from 7 mm and 64 mm wide they end at 71
    // mm, before the values that start at 73 mm or later. They are found by position, so the loop
    // must run after addBoxes has added them and before the signature texts are added. The heading
    // at x = 6 is left as it is.
    for (FormText &t : f.texts)
        if (t.y >= o.prior && t.x == 7) {
            t.points = 7;
            t.width = 64;
            t.height = 7;
        }

    // The signatures stay clear of the white box at 240 mm.
    const double sign = o.date + 9;
    // The lowest signature text stands 8 mm under `signatures` and must not pass 238 mm; otherwise
    // the block goes below the box, to 250 mm. The plain natural form has its date at 198, so sign
    // is 207 and 207 + 14 + 8 = 229 fits: the signatures stand at 221. The natural Lipizzaner form
    // has 211, giving 242, and moves to 250; the legal Lipizzaner form moves too.
    const double signatures = sign + 14 + 8 <= 238 ? sign + 14 : 250;
    f.texts << FormText{.x = 6, .y = sign,
                        .text = lipizzaner ? u"* Одгајивач је сагласан да се подаци настали спровођењем одгајивачког програма објављују у "
                                     u"интерним и јавним публикацијама, а анализирани резултати у научним радовима, искључиво "
                                     u"ради унапређења анализиране производње."_s
                                   : u"* Произвођач је сагласан да се подаци настали спровођењем одгајивачког програма објављују у "
                                     u"интерним и јавним публикацијама, а анализирани резултати у научним радовима, искључиво "
                                     u"ради унапређења анализиране производње."_s,
                        .points = 7, .bold = false, .width = 184, .height = 10}
            << FormText{6, signatures, lipizzaner ? u"Одгајивач:"_s : u"Произвођач:"_s}
            << FormText{20, signatures + 8, u"(потпис)"_s, 7}
            << FormText{110, signatures, u"Основна одгајивачка организација:"_s}
            << FormText{135, signatures + 8, u"(М.П.)"_s, 7};
    f.lines << QLineF(6, signatures + 7, 60, signatures + 7) << QLineF(110, signatures + 7, 180, signatures + 7);
    if (kind == ApplicationForm::Natural)
        f.texts << FormText{.x = 75, .y = 242, .text = u"____________________ РАСЕ"_s, .points = 10, .bold = true};
    return f;
}

// The owner's horses not culled into `stallions` and `mares`: the stallions
// ("M") and every other as a mare; a failure when they cannot be read.
data::Result horseCounts(data::Session &session, const QString &owner, int *stallions, int *mares)
{
    *stallions = *mares = 0;
    if (data::Result r = session.access<KONJI>().open(); !r)
        return r;
    // One statement gives both figures, so they describe the same set of horses. SUM over no rows
    // is NULL and the COALESCE turns it into 0, so an owner without horses gets zeros. The
    // COALESCE on STATUS_GRLA keeps horses without a status, which a bare comparison with NULL
    // would drop.
    data::Statement s(session, u"SELECT COALESCE(SUM(CASE WHEN POL = 'M' THEN 1 ELSE 0 END), 0), COUNT(*) FROM {KONJI} "
                               u"WHERE SH_VLASNIKA = :owner AND COALESCE(STATUS_GRLA, '') <> 'I'"_s);
    s.bind(u"owner"_s, owner.trimmed());
    if (data::Result r = s.exec(); !r)
        return r;
    // The second column counts all the horses kept, so the mares are what is left after the
    // stallions: 5 horses with 2 marked "M" give 2 and 3. A horse without a recorded sex falls
    // among the mares.
    if (s.next()) {
        *stallions = s.value(0).toInt();
        *mares = s.value(1).toInt() - *stallions;
    }
    // next() alone cannot tell a finished read from a broken one; the result asked here lets the
    // caller refuse to print zeros that were never read.
    return s.readResult();
}

// The address of the owner's lowest holding, else his own holding address,
// into `address`; a failure when the holdings cannot be read.
data::Result holdingAddress(data::Session &session, const QString &owner, const QString &ownAddress, QString *address)
{
    *address = clipped(ownAddress).left(60);
    if (data::Result r = session.access<HIDOVI>().open(); !r)
        return r;
    data::Statement s(session, u"SELECT HIDADRESA, HIDMESTO FROM {HIDOVI} WHERE SH_VLASNIKA = :owner ORDER BY HID"_s);
    s.bind(u"owner"_s, owner.trimmed());
    if (data::Result r = s.exec(); !r)
        return r;
    // Only the first row is taken, the lowest HID. It replaces the owner's own holding address
    // even when its two fields are empty; the fallback serves only an owner without a row in
    // HIDOVI. Both texts are cut to 60 characters, the length of the ADRESAHID field.
    if (s.next())
        *address = joinedByComma(s.value(0), s.value(1)).left(60);
    return s.readResult();
}

// An application whose counts or holding could not be read, as it is told:
// nothing is printed, rather than a form with wrong figures.
QString applicationUnread(const QString &what, const data::Result &failure)
{
    // `what` opens the sentence and has to be a plural subject, as "Konji vlasnika" is. `failure`
    // must be a failed result, because its error is read for the closing words.
    return what + u" nisu pročitani, pa prijava nije odštampana. Proverite vezu sa bazom i pokušajte ponovo; ako se "
                  "greška ponovi, javite je podršci.\n"_s
           + failure.error().engineWords().trimmed();
}

// The owner of `code` with his method, place and its regional organisation.
std::unique_ptr<report::ViewReport> ownerFormReport(data::Session &session, DrawnForm form, const QString &code)
{
    auto print = std::make_unique<report::ViewReport>(session, VLASNICI::def(), common::drawnFormDefinition(form));
    data::View &view = print->view();
    view.join(METODE::def(), J::LeftOuter, {{V::SHMETODE, METODE::Field::SHMETODE}});
    // The position of the place is kept because the regional organisation hangs on the place's
    // row, not on the owner's. An owner without a place still gets his form, with the fields of
    // both left empty by the outer joins.
    const int place = view.join(MESTA::def(), J::LeftOuter, {{V::SH_MESTA, MESTA::Field::SH_MESTA}});
    view.join(Sluzbe::def(), J::LeftOuter, {{MESTA::Field::SH_SLUZBE, Sluzbe::Field::SH_SLUZBE}}, place);
    view.orderByKey(VLASNICI::Key::PO_SHVLASNIKA);
    // The code selects the one owner whatever his state, so an inactive one can be printed too. It
    // is trimmed because callers pass the record's field as it stands.
    print->setBaseFilter(C::compare(0, V::SH_VLASNIKA, C::Op::Equal, code.trimmed()));
    return print;
}

} // namespace

std::unique_ptr<report::ViewReport> applicationPrint(data::Session &session, ApplicationForm form, const QString &owner,
                                                     const QString &breed, qint32 day)
{
    auto print = ownerFormReport(session, applicationForm(form), owner);
    // These three values hold for the whole print and are set before the first row; the others are
    // worked out in the callback. The breed is passed for all four forms, though only the plain
    // natural one has a field for it.
    print->setStartValues({{u"NAZIVFIRME"_s, organisationName()}, {u"RASA"_s, breed}, {u"DANAS"_s, day}});
    // The callback runs after this function has returned and keeps this pointer, so the session
    // must live until the print has finished. `natural` is captured by value for the same reason.
    data::Session *s = &session;
    const bool natural = form == ApplicationForm::Natural || form == ApplicationForm::NaturalLipizzaner;
    print->onRecordChecked([s, natural](report::ReportEngine &e, const report::Row &row) -> QString {
        const QString code = row.value(u"SH_VLASNIKA"_s).toString();
        QString holding;
        // Both reads come before the first setValue, and a failure of either returns its text at
        // once. The page is therefore filled only when the address and the counts are both known.
        if (const data::Result r = holdingAddress(*s, code, row.value(u"HIDADRESA"_s).toString(), &holding); !r)
            return applicationUnread(u"Gazdinstva vlasnika"_s, r);
        int stallions = 0;
        int mares = 0;
        if (const data::Result r = horseCounts(*s, code, &stallions, &mares); !r)
            return applicationUnread(u"Konji vlasnika"_s, r);
        // The stored name is read from the row before IME is set, since the split given name takes
        // the same field name. On the legal forms the name is not split, because a firm's name has
        // no surname; they print VLA:IME whole.
        if (natural) {
            // Surname first: the given name is the last word.
            const common::applications::PersonName name = common::applications::splitName(row.value(u"IME"_s).toString());
            e.setValue(u"PREZIME"_s, name.surname.left(25));
            e.setValue(u"IME"_s, name.firstName.left(25));
        }
        // One joined text serves two fields and is cut to each one's picture, 50 characters for AM
        // and 60 for ADRESABPG. An empty street or place leaves the other part alone, without a
        // comma.
        const QString address = joinedByComma(row.value(u"ADRESA"_s), row.value(u"MES:NAZIV"_s));
        e.setValue(u"AM"_s, address.left(50));
        e.setValue(u"ADRESABPG"_s, address.left(60));
        e.setValue(u"ADRESAHID"_s, holding);
        e.setValue(u"PRIPLODNIP"_s, 0);
        e.setValue(u"PASTUVI"_s, stallions);
        e.setValue(u"KOBILE"_s, mares);
        e.setValue(u"PODMLADAK"_s, 0);
        e.setValue(u"ZDREBAD"_s, 0);
        // The total is built from the two counts just read, so 2 stallions and 3 mares give 5, the
        // number of horses that horseCounts found.
        e.setValue(u"UKUPNO"_s, stallions + mares);
        return QString();
    });
    return print;
}

std::unique_ptr<report::ViewReport> subsidyPrint(data::Session &session, const QString &owner)
{
    DrawnForm f = form(u"IspisPodsticaj"_s, false);
    // The year stands in the title's and the statement's gap, between their words.
    f.texts << FormText{.x = 12, .y = 6, .text = u"ЗАХТЕВ ЗА ОСТВАРИВАЊЕ ПРАВА НА ПОДСТИЦАЈЕ ЗА КВАЛИТЕТНЕ ПРИПЛОДНЕ ГРЛЕ"_s, .points = 10, .bold = true}
            << FormText{.x = 78, .y = 12, .text = u"за"_s, .points = 10, .bold = true} << FormText{.x = 98, .y = 12, .text = u"годину"_s, .points = 10, .bold = true}
            << FormText{.x = 6, .y = 24, .text = u"I ОСНОВНИ ПОДАЦИ О ПОДНОСИОЦУ ЗАХТЕВА"_s, .points = 9, .bold = true}
            << FormText{.x = 6, .y = 60, .text = u"II ОБРАЧУН ПОДСТИЦАЈА"_s, .points = 9, .bold = true}
            << FormText{.x = 6, .y = 110, .text = u"III ИЗЈАВА ПОДНОСИОЦА ЗАХТЕВА"_s, .points = 9, .bold = true}
            << FormText{6, 117, u"Изјављујем да сам за"_s, 8}
            << FormText{45, 117, u"годину поднео захтев само за грла наведена у овом захтеву и да су"_s, 8}
            << FormText{6, 121, u"сви подаци у захтеву тачни."_s, 8}
            << FormText{6, 140, u"Подносилац захтева"_s} << FormText{120, 140, u"Датум"_s};
    f.boxes << QRectF(6, 29, 184, 28) << QRectF(6, 65, 184, 40);
    f.lines << QLineF(6, 153, 70, 153) << QLineF(120, 153, 180, 153);
    // Without a working year (IspisPodsticaj refuses to print then) the gaps
    // stay blank for the year written by hand, never "0000".
    FormValue titleYear = value(86, 12, "GODINA", "@n04b");
    titleYear.points = 10;
    // The same value fills both gaps: at 86 mm between the title's words at 78 and 98, and at 37
    // mm inside the statement, whose second part starts at 45. A changed wording or size has to
    // keep these gaps open.
    f.values << titleYear << value(37, 117, "GODINA", "@n04b");
    addBoxes(f, {{"Име и презиме:", 7, value(45, 30, "VLA:IME", "@s25")},
                 {"ЈМБГ:", 110, value(125, 30, "VLA:JMBG", "@N013b")},
                 {"Адреса:", 7, value(45, 36, "ADRESA1", "@s60")},
                 {"", 0, value(45, 41, "VLA:ADRESA", "@s60")},
                 {"Телефон:", 7, value(45, 46, "VLA:TELEFON1", "@s10")},
                 {"", 0, value(75, 46, "VLA:TELEFON2", "@s10")},
                 {"БПГ:", 110, value(125, 46, "VLA:BPG", "@N012")},
                 {"ХИД:", 7, value(45, 51, "VLA:HID", "@s12")}});
    auto print = ownerFormReport(session, f, owner);
    // The year is fixed while the report is built, not when it runs. The working year therefore
    // has to be settled before this call, which the procedure sees to by asking for it first.
    print->setStartValues({{u"GODINA"_s, common::heldWorkingYear().value_or(0)}});
    print->onRecord([](report::ReportEngine &e, const report::Row &row) {
        // ADRESA1 holds the municipality and the place; the street is printed below it from the
        // owner's own ADRESA.
        e.setValue(u"ADRESA1"_s, joinedByComma(row.value(u"MES:OPSTINA"_s), row.value(u"MES:NAZIV"_s)));
    });
    return print;
}

std::unique_ptr<report::ViewReport> landRequestPrint(data::Session &session, const QString &owner, const QString &species)
{
    DrawnForm f = form(u"IspisZahtevZem"_s, false);
    // The addressee, the main breeding organisation, is the installation's:
    // its institution, department and town; the form's third line names the
    // organisation's kind unless the installation words it otherwise.
    ui::IniManager &ini = ui::IniManager::instance();
    // Reads the keys Primalac1 to Primalac4 and sets them 5 mm apart, at 10, 15, 20 and 25 mm.
    // Only the third has a default text; a key that is not set leaves its line empty and does not
    // move the others up.
    for (int i = 0; i < 4; ++i)
        f.texts << FormText{6, 10 + i * 5.0,
                            ini.fetch(u"IspisZahtevZem"_s, u"Primalac%1"_s.arg(i + 1),
                                      i == 2 ? u"Главна одгајивачка организација"_s : QString())};
    f.texts << FormText{82, 24, u"Назив подносиоца захтева"_s} << FormText{90, 35, u"(Основна одгајивачка организација)"_s, 7}
            << FormText{.x = 85, .y = 55, .text = u"ЗАХТЕВ"_s, .points = 12, .bold = true}
            << FormText{.x = 55, .y = 62, .text = u"за издавање потврде о броју условних грла"_s, .points = 10, .bold = true}
            << FormText{.x = 6, .y = 75,
                        .text = u"Молим да ми се изда потврда о броју условних грла на име одгајивача, ради доказивања права "
                        u"пречег закупа пољопривредног земљишта у државној својини:"_s,
                        .points = 9, .bold = false, .width = 184, .height = 12}
            << FormText{28, 105, u"(уписати име и презиме физичког/ назив правног лица)"_s, 7}
            << FormText{6, 112, u"ЈМБГ/МБ"_s} << FormText{36, 121, u"(уписати јединствени матични број грађана/матични број)"_s, 7}
            << FormText{6, 129, u"БПГ"_s} << FormText{36, 138, u"(уписати број пољопривредног газдинства)"_s, 7}
            << FormText{6, 144, u"обрачунатих на основу ______ грла"_s} << FormText{130, 144, u"из Табеле 1."_s}
            << FormText{50, 148, u"(уписати бр. грла)"_s, 7} << FormText{94, 148, u"(уписати врсту стоке)"_s, 7}
            << FormText{6, 156, u"чији је власник и које одгаја у објекту на територији"_s}
            << FormText{111, 160, u"(уписати општину/град)"_s, 7}
            << FormText{6, 168, u"са ИД бројем"_s} << FormText{120, 168, u"чији је власник/закупац."_s}
            << FormText{44, 172, u"(уписати ИД број/бројеве објекта/објеката)"_s, 7}
            << FormText{6, 185, u"Напомена : За тачност података наведених у захтеву одговарају потписници захтева"_s}
            << FormText{6, 192, u"Прилог : Табела 1. Списак грла у систему уматичења на газдинству"_s}
            << FormText{6, 210, u"У ________________"_s} << FormText{6, 218, u"Дана ______________"_s}
            << FormText{137, 225, u"Подносилац захтева"_s} << FormText{90, 240, u"М.П."_s}
            << FormText{130, 255, u"(потпис подносиоца/одговорног лица)"_s, 7}
            << FormText{137, 273, u"(потпис одгајивача)"_s, 7};
    // The first four rules lie 4 mm under the top of their values and are just as wide: the
    // organisation at 29 mm has its rule at 33, and 82 + 101 = 183 is the rule's right end. Rule
    // and value have to be moved or widened together.
    f.lines << QLineF(82, 33, 183, 33) << QLineF(28, 104, 84, 104) << QLineF(36, 120, 78, 120) << QLineF(36, 137, 78, 137)
            << QLineF(130, 254, 193, 254) << QLineF(137, 272, 193, 272);
    f.values << FormValue{82, 29, u"NAZIVFIRME"_s, u"@s64"_s, 101, 0, 10} << FormValue{28, 100, u"VLA:IME"_s, u"@s25"_s, 56, 0, 10}
             << FormValue{36, 116, u"VLA:JMBG"_s, u"@N013b"_s, 42, 0, 10} << FormValue{36, 133, u"VLA:BPG"_s, u"@N012"_s, 42, 0, 10}
             << FormValue{94, 144, u"KONJIMAGARCI"_s, u"@s10"_s, 0, 0, 10}
             << FormValue{111, 156, u"OPSTINAM"_s, u"@s40"_s, 69}
             << FormValue{44, 168, u"HID_1"_s, u"@s12"_s, 24} << FormValue{68, 168, u"HID_2"_s, u"@s12"_s, 24}
             << FormValue{92, 168, u"HID_3"_s, u"@s12"_s, 24};
    FormValue phone{137, 269, u"VLA:TELEFON1"_s, u"@s10"_s, 56, 0, 10};
    phone.grey = true;
    f.values << phone;
    auto print = ownerFormReport(session, f, owner);
    print->setStartValues({{u"NAZIVFIRME"_s, organisationName()}, {u"KONJIMAGARCI"_s, species}});
    data::Session *s = &session;
    print->onRecordChecked([s](report::ReportEngine &e, const report::Row &row) -> QString {
        // The municipality and the place share one field, parted by a slash as the form's hint
        // asks. When one of them is empty the slash goes with it, so the other stands alone.
        e.setValue(u"OPSTINAM"_s, core::joinedPresent({clipped(row.value(u"MES:OPSTINA"_s)), clipped(row.value(u"MES:NAZIV"_s))},
                                                     {u"/"_s}));
        data::Result read;
        const QStringList holdings = firstHoldings(*s, row.value(u"SH_VLASNIKA"_s).toString(), 3, &read);
        if (!read)
            return holdingsUnread(read);
        // The fields are HID_1 to HID_3, with an underscore, and come from the holdings table.
        // Each one is set even when fewer are found, since value() gives an empty string past the
        // end of the list.
        for (int i = 0; i < 3; ++i)
            e.setValue(u"HID_%1"_s.arg(i + 1), holdings.value(i));
        return QString();
    });
    return print;
}

QString askLandRequestSpecies(QWidget *parent)
{
    // Only the answer 1, the first button, gives KONJI; every other answer gives MAGARCI. The
    // caller thus gets one of the two words and no sign of a cancelled question. Both fit the ten
    // characters of the KONJIMAGARCI field.
    return ui::MessageBox::show(u"Izaberi vrsta zahteva?"_s, u"KONJI/MAGARCI"_s, ui::MessageIcon::Question,
                                u"KONJI|MAGARCI"_s, 1, false, parent) == 1
               ? u"KONJI"_s
               : u"MAGARCI"_s;
}

// This form starts from the horse, not from the owner, so it cannot use ownerFormReport: KONJI is
// the main table, and the owner and his place are joined to it.
std::unique_ptr<report::ViewReport> stallionSelectionPrint(data::Session &session, const QString &microchip)
{
    using Kf = KONJI::Field;
    DrawnForm f = form(u"IzvestajSaOdabira"_s, true);
    f.texts << FormText{.x = 30, .y = 20, .text = u"ИЗВЕШТАЈ СА ОДАБИРА ПАСТУВА ЗА ПРИРОДАН ПРИПУСТ"_s, .points = 11, .bold = true}
            << FormText{.x = 8, .y = 34, .text = u"Основна одгајивачка организација"_s, .points = 8, .bold = false, .width = 78, .height = 6}
            << FormText{.x = 8, .y = 42, .text = u"Име и презиме (односно назив правног лица) власника (држаоца) грла и адреса"_s, .points = 8, .bold = false, .width = 78, .height = 12}
            << FormText{8, 56, u"Име грла:"_s}
            << FormText{8, 63, u"Микрочип:"_s} << FormText{62, 63, u"Број из главне матичне евиденције:"_s, 7}
            << FormText{122, 63, u"Број Педигреа:"_s}
            << FormText{8, 79, u"Раса:"_s} << FormText{62, 79, u"Старост (датум рођења грла):"_s, 7}
            << FormText{.x = 122, .y = 76, .text = u"Број у Комисијском записнику са селекцијске смотре:"_s, .points = 7, .bold = false, .width = 55, .height = 8}
            << FormText{.x = 8, .y = 92, .text = u"Надлежна ветеринарска станица потврђује здравље мушких приплодних грла за приплод"_s, .points = 8, .bold = false, .width = 78, .height = 16}
            << FormText{.x = 89, .y = 92,
                        .text = u"Према правилнику о утврђивању програма мера здравствене заштите животиња резултати пастува су "
                        u"ПОЗИТИВНИ / НЕГАТИВНИ"_s,
                        .points = 7, .bold = false, .width = 86, .height = 12}
            << FormText{92, 106, u"М.П."_s, 7} << FormText{140, 106, u"Потпис ветеринара"_s, 7}
            << FormText{.x = 8, .y = 116, .text = u"Оцена услова држања и искоришћавања грла"_s, .points = 8, .bold = false, .width = 78, .height = 8}
            << FormText{.x = 8, .y = 146, .text = u"Препорука за коришћење грла"_s, .points = 8, .bold = false, .width = 78, .height = 8}
            << FormText{8, 176, u"Напомена"_s}
            << FormText{8, 205, u"Оверава одговорно лице:"_s}
            << FormText{8, 212, u"Основна одгајивачка организација"_s} << FormText{120, 212, u"Регионална одгајивачка организација"_s}
            << FormText{25, 228, u"(М.П.)"_s, 7} << FormText{140, 228, u"(М.П.)"_s, 7};
    // The frames are stacked down to 199 mm. The rules at 60 and 120 mm divide the two rows
    // between 61 and 89 mm into three cells, and the one at 87 mm parts captions from answers
    // below them; a changed frame height has to be followed in these rules.
    f.boxes << QRectF(6, 32, 171, 24) << QRectF(6, 54, 171, 7) << QRectF(6, 61, 171, 14) << QRectF(6, 75, 171, 14)
            << QRectF(6, 89, 171, 25) << QRectF(6, 114, 171, 30) << QRectF(6, 144, 171, 30) << QRectF(6, 174, 171, 25);
    f.lines << QLineF(87, 32, 87, 54) << QLineF(60, 61, 60, 89) << QLineF(120, 61, 120, 89) << QLineF(87, 89, 87, 199)
            << QLineF(8, 225, 70, 225) << QLineF(120, 225, 182, 225);
    const QString ms = u"MS Sans Serif"_s;
    const struct { double x, y, w; const char *field, *picture; } fields[] = {
        {89, 34, 85, "NAZIVFIRME", "@s64"},  {89, 42, 85, "VLA:IME", "@s49"},        {89, 46, 85, "VLA:ADRESA", "@s25"},
        {89, 50, 53, "MES:NAZIV", "@s25"},   {62, 56, 113, "KON:IME_GRLA", "@s100"}, {16, 67, 41, "KON:MIKROCIP", "@s20"},
        {84, 67, 33, "KON:BROJ_GME", "@s20"}, {124, 67, 51, "KON:BROJ_PEDIGREA", "@s30"}, {16, 83, 41, "KON:RASA", "@s30"},
        {62, 83, 41, "KON:DATUM", "@d6"},    {141, 84, 33, "KON:RB_SMOTRA", "@n6b"}};
    // The values differ from the captions only in their typeface, which is set here once for all
    // the fields. Each keeps its own width so that it ends inside its cell.
    for (const auto &v : fields) {
        FormValue fv{v.x, v.y, QString::fromLatin1(v.field), QString::fromLatin1(v.picture), v.w};
        fv.family = ms;
        f.values << fv;
    }
    auto print = std::make_unique<report::ViewReport>(session, KONJI::def(), common::drawnFormDefinition(f));
    data::View &view = print->view();
    // The owner's position is handed to the next join, because the place belongs to the owner and
    // not to the horse. A horse without an owner still gets its form through the outer joins.
    const int owner = view.join(VLASNICI::def(), J::LeftOuter, {{Kf::SH_VLASNIKA, V::SH_VLASNIKA}});
    view.join(MESTA::def(), J::LeftOuter, {{V::SH_MESTA, MESTA::Field::SH_MESTA}}, owner);
    view.orderByKey(KONJI::Key::PK_MIKROCIP);
    // The horse's sex is not looked at: a mare prints the stallion's form all the same.
    print->setBaseFilter(C::compare(0, Kf::MIKROCIP, C::Op::Equal, microchip.trimmed()));
    print->setStartValues({{u"NAZIVFIRME"_s, organisationName()}});
    // Its progress window is titled after the owners, as the owners' forms are.
    print->controller().setProgressTitle(u"Report VLASNICI"_s);
    return print;
}

ui::ResponseCode runWithPdfInfo(report::ViewReport &print, const ui::ProcedureCall &call, const QString &subject,
                                const QString &creator, bool chooseOutput)
{
    // The writer lives only as long as this call, and the controller gets its address. It has to
    // be set before the run, the run has to end before this function returns, and a report that
    // went through here must not be run again without a new writer.
    report::PdfReportWriter writer;
    writer.setDocumentInfo(pdfInfo(subject, creator));
    print.controller().setPdfWriter(&writer);
    return chooseOutput ? reportui::runReport(print.controller(), print.request(), call.caller)
                        : reportui::runReportPreview(print.controller(), print.request(), call.caller);
}

report::PdfDocumentInfo pdfInfo(const QString &subject, const QString &creator)
{
    report::PdfDocumentInfo info;
    info.subject = info.producer = subject;
    info.creator = creator;
    return info;
}

void registerOfficialForms(ui::ProcedureRegistry &registry)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    const struct { const char *name; ApplicationForm form; } applications[] = {
        {"IspisPrijaveF", ApplicationForm::Natural}, {"IspisPrijaveP", ApplicationForm::Legal},
        {"IspisPrijaveFL", ApplicationForm::NaturalLipizzaner}, {"IspisPrijavePL", ApplicationForm::LegalLipizzaner}};
    // The handler takes a copy of the form's kind, because the table it comes from ends with this
    // function while the handler stays in the registry.
    for (const auto &a : applications)
        registry.add(QString::fromLatin1(a.name), K::Report, S::CallersSession, [form = a.form](const ui::ProcedureCall &call) {
            // Read when the print is started, not when it is registered, so the breed and the
            // report date are those chosen at that moment. The owner is likewise taken from the
            // caller's session at the start.
            const ui::Period p = ui::AppState::instance().period();
            auto print = applicationPrint(*call.session, form, call.session->record<VLASNICI>().SH_VLASNIKA, p.breed,
                                          p.reportDate);
            return runWithPdfInfo(*print, call, u"prijavaIDF"_s, u"Ovce"_s, true);
        });
    // The subsidy request goes straight to the preview.
    registry.add(u"IspisPodsticaj"_s, K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        // The request is for the working year: without one it would ask for the year 0000.
        if (!common::workingYear(call.caller))
            return ui::ResponseCode::Cancelled;
        auto print = subsidyPrint(*call.session, call.session->record<VLASNICI>().SH_VLASNIKA);
        return reportui::runReportPreview(print->controller(), print->request(), call.caller);
    });
    registry.add(u"IspisZahtevZem"_s, K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        // Asked before the report is built, because the chosen word is one of its start values.
        // The final `false` below sends this form straight to the preview.
        const QString species = askLandRequestSpecies(call.caller);
        auto print = landRequestPrint(*call.session, call.session->record<VLASNICI>().SH_VLASNIKA, species);
        return runWithPdfInfo(*print, call, u"IspisPodsticaj"_s, u"Grla"_s, false);
    });
    // The horse the list highlighted ("&ODABIR").
    registry.add(u"IzvestajSaOdabira"_s, K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        // Works only in the caller's session: the microchip is read from the KONJI record that the
        // list has left there. A session of its own would not hold the highlighted horse.
        auto print = stallionSelectionPrint(*call.session, call.session->record<KONJI>().MIKROCIP);
        return runWithPdfInfo(*print, call, u"prijavaIDF"_s, u"Ovce"_s, true);
    });
}

} // namespace rudiv
