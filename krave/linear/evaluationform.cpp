/*
 * Lays out a two-page evaluation form for an animal and prints it over a view of the animals
 * joined to their owners and the owners' places. The rows of both pages come from the trait
 * catalogue, which also gives the field each printed value is read from. The constructor builds
 * the whole layout first, hands it to the report, and then sets the joins, the order and the
 * filter on the report's view. The registered procedures take the animal, place and headings from
 * the caller's current records and the application settings, build a form for one run and drop it
 * afterwards.
 */
#include "krave/linear/evaluationform.h"

#include "krave/lineartraits/lineartraits.h"

#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/daynumber.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/report/item.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/valuescope.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace krave::linear {

namespace {

using namespace report;

// The first day a first-calver's calving makes her due for the blank forms.
const qint32 kFirstCalversFrom = core::dayNumber(2012, 10, 1);

// The wording that differs between the breeds. The texts are plain UTF-8 literals and are decoded
// with utf8() when they are placed on the page. They are filled in by position, so the order of
// the members matters.
struct FormTexts
{
    const char *title;
    const char *idLabel;
    const char *breederLabel;
    // addFirstPage() prints exactly three lines; a longer guide needs its loop changed too.
    const char *guide[3];
};

// The texts are static, so the reference returned stays valid for the whole run.
const FormTexts &textsOf(LinearScheme scheme)
{
    static const FormTexts holstein{"Линеарна оцена грла ХФ расе", "Тетовир / ИД број:", "Одгајивач:",
                                    {"ВК (cm): 1-2-3 = 130-133-136, 4-5-6 = 139-142-145, 7-8-9 = 148-151-154",
                                     "ДТ, ШГ, ШК: 1-3 уска (плитка), 4-6 средња, 7-9 широка (дубока)",
                                     "ВВЗВ, ДВ: оцена по положају у односу на скочни зглоб"}};
    static const FormTexts simmental{"Линеарна оцена грла СИМЕНТАЛСКЕ расе", "Тетовир / ИД број:", "Одгајивач:",
                                     {"ВК (cm): 1 = испод 126, 2 = 127-129, ... 9 = изнад 148",
                                      "ДК, ШК: 1-3 кратка (уска), 4-6 средња, 7-9 дугачка (широка)",
                                      "ДВ: оцена по положају у односу на скочни зглоб"}};
    static const FormTexts brownSwiss{"Линеарна оцена грла Браон-свис расе", "Тетовир / ИД број грла:",
                                      "Одгајивач-власник:",
                                      {"ВК (cm): 1 = испод 132, ... 9 = изнад 146",
                                       "ДТ, ШК: 1-3 плитка (уска), 4-6 средња, 7-9 дубока (широка)",
                                       "ДВ: оцена по положају у односу на скочни зглоб"}};
    switch (scheme) {
    case LinearScheme::Simmental: return simmental;
    case LinearScheme::BrownSwiss: return brownSwiss;
    // Holstein leaves the switch and is returned below, which also gives every path a result.
    case LinearScheme::Holstein: break;
    }
    return holstein;
}

// The scheme's form rows of one kind, in the form's order.
std::vector<const LinearTrait *> formRows(LinearScheme scheme, bool scores)
{
    // These pointers lead into the catalogue and are not copies, so they are good only as long as
    // linearTraits() keeps its entries in place.
    std::vector<const LinearTrait *> out;
    // A trait whose formRow is 0 or less is not on the form and is skipped.
    for (const LinearTrait &t : linearTraits(scheme))
        if (t.isScore() == scores && t.facts->formRow > 0)
            out.push_back(&t);
    // The sort does not keep the order of equal elements, so two traits of one kind should not
    // share a formRow. The pages place rows by their index in this list, so gaps close up: rows 1,
    // 2 and 5 are drawn as the first, second and third.
    std::sort(out.begin(), out.end(),
              [](const LinearTrait *a, const LinearTrait *b) { return a->facts->formRow < b->facts->formRow; });
    return out;
}

QString utf8(const char *s) { return QString::fromUtf8(s); }

// Strips white space from the end only, so padding after a code does not use up the width it is
// later cut to; leading spaces stay.
QString trimmedText(const QVariant &v)
{
    QString s = v.toString();
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    return s;
}

constexpr double kRowsTop = 52;
constexpr double kRowHeight = 7;
constexpr double kScaleX = 128;
constexpr double kScaleStep = 5;

// Page 1: the header, the trait table, the evaluator's line and the measuring guide.
void addFirstPage(ReportDefinition &def, LinearScheme scheme, FormKind kind)
{
    const FormTexts &t = textsOf(scheme);
    Band &page = def.addBand(Band::detail(280, u"page1"_s));
    // The defects are a second detail band of the same record; the break puts them on a page of
    // their own.
    page.pageBreakAfter = true;
    page.add(Item::box(0, 0, 190, 280, 0.3));
    page.add(Item::field(2, 2, u"NAZIVFIRME"_s, u"@s50"_s).bold());
    page.add(Item::text(50, 8, utf8(t.title)).points(13).bold());
    page.add(Item::text(135, 2, u"Датум оцењивања:"_s));
    page.add(Item::field(165, 2, u"GRL:DATUMLO"_s, u"@d5b"_s));
    page.add(Item::text(2, 15, u"Категорија: првотелка"_s));
    page.add(Item::text(2, 21, utf8(t.idLabel)));
    // The tattoo is cut to 13 characters on every form, but the ID to 12 on the first-calver forms
    // and 13 on the others.
    const int idWidth = kind == FormKind::FirstCalvers ? 12 : 13;
    // The function runs when a record is printed, long after this one has returned, so the width
    // is captured by value.
    page.add(Item::computed(40, 21, [idWidth](const ValueScope &v) {
        return QVariant(trimmedText(v.value(u"GRL:TETOVIR_GR"_s)).left(13) + u" / "_s
                        + trimmedText(v.value(u"GRL:IDG"_s)).left(idWidth));
    }));
    page.add(Item::text(100, 21, utf8(t.breederLabel)));
    page.add(Item::field(130, 21, u"VLA:IME"_s, u"@s25"_s));
    page.add(Item::text(2, 27, u"Датум рођења:"_s));
    page.add(Item::field(40, 27, u"GRL:DATUM"_s, u"@d5"_s));
    page.add(Item::text(100, 27, u"Датум телења:"_s));
    page.add(Item::field(130, 27, u"GRL:DATUM_T"_s, u"@d5b"_s));
    page.add(Item::text(2, 33, u"Место:"_s));
    page.add(Item::field(40, 33, u"MES:NAZIV"_s, u"@s25"_s));
    page.add(Item::text(100, 33, u"Отац:"_s));
    page.add(Item::field(130, 33, u"GRL:OTAC"_s, u"@s15"_s));
    page.add(Item::text(2, 39, u"Телефон:"_s));
    page.add(Item::field(40, 39, u"VLA:TELEFON1"_s, u"@s10"_s));
    if (kind != FormKind::FirstCalvers)
        page.add(Item::field(62, 39, u"VLA:TELEFON2"_s, u"@s10"_s));
    // The address goes on the blank form for one animal; the other two kinds leave this place
    // empty.
    if (kind == FormKind::Blank) {
        page.add(Item::text(100, 39, u"Адреса:"_s));
        page.add(Item::field(130, 39, u"VLA:ADRESA"_s, u"@s25"_s));
    }
    page.add(Item::text(2, 46, u"Анализа конформације:"_s).bold());

    const auto rows = formRows(scheme, true);
    // A heading is printed when the group differs from the row before. Rows of one group must
    // therefore be neighbours in formRow order, or the heading would appear twice. A first row
    // with an empty group gets no heading.
    QString group;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const LinearTrait &trait = *rows[i];
        const double y = kRowsTop + kRowHeight * double(i);
        page.add(Item::line(2, y, 188, y, 0.1));
        if (const QString g = utf8(trait.facts->formGroup); g != group) {
            page.add(Item::text(2, y + 1, g).points(7).bold());
            group = g;
        }
        if (kind == FormKind::Filled) {
            // A score prints as a digit; only the Holstein stature stays blank when not scored.
            const bool blankZero = scheme == LinearScheme::Holstein && i == 0;
            // The blank-when-zero picture goes to the row at index 0 of the Holstein form, by
            // position and not by name, so another trait moved to the top would take it over.
            page.add(Item::field(24, y + 1, u"GRL:"_s + QLatin1String(trait.field()), blankZero ? u"@n1b"_s : u"@n1"_s)
                         .bold());
        }
        page.add(Item::text(30, y + 1, trait.formLabel()).points(7));
        page.add(Item::text(100, y + 1, utf8(trait.facts->lowWord)).points(7));
        for (int n = 1; n <= 9; ++n) {
            Item box = Item::box(kScaleX + kScaleStep * (n - 1), y + 0.5, 4.5, 6, 0.1);
            // The two ends and the middle of the scale are shaded.
            if (n == 1 || n == 5 || n == 9)
                box.filled(QColor(220, 220, 220));
            page.add(box);
            page.add(Item::text(kScaleX + kScaleStep * (n - 1) + 1.5, y + 1, QString::number(n)).points(7));
        }
        page.add(Item::text(174, y + 1, utf8(trait.facts->highWord)).points(7));
    }
    // What follows the table moves down with the number of rows: 18 rows give 52 + 126 + 3 = 181.
    // The last guide line stands 26 lower, so 28 rows would put it at 277 in a band 280 high, and
    // one row more would push it out.
    const double below = kRowsTop + kRowHeight * double(rows.size()) + 3;
    page.add(Item::text(2, below, u"Оцењивач:"_s));
    if (kind == FormKind::Filled)
        page.add(Item::field(24, below, u"GRL:IMEOCENJIVACA"_s, u"@s30"_s));
    page.add(Item::text(2, below + 10, u"Мерење и опис оцена:"_s).bold());
    for (int i = 0; i < 3; ++i)
        page.add(Item::text(2, below + 16 + 5.0 * i, utf8(t.guide[i])).points(7));
}

// Page 2: the defects, a tick in the box (the last of four) of each one present.
void addSecondPage(ReportDefinition &def, LinearScheme scheme, FormKind kind)
{
    // Rows start at 12 and take 7 each, and the letterhead stands at 262. The table has room for
    // 35 rows, which end at 257; a 36th would run into the letterhead.
    Band &page = def.addBand(Band::detail(270, u"page2"_s));
    // Where several animals are printed, this break starts the next one's first page on a new
    // sheet.
    page.pageBreakAfter = true;
    page.add(Item::box(0, 0, 190, 270, 0.3));
    page.add(Item::text(2, 4, u"Екстеријерне грешке (дефекти):"_s).bold());
    const auto rows = formRows(scheme, false);
    QString group;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const LinearTrait &defect = *rows[i];
        const double y = 12 + 7.0 * double(i);
        page.add(Item::line(2, y, 188, y, 0.1));
        if (const QString g = utf8(defect.facts->formGroup); g != group) {
            page.add(Item::text(2, y + 1, g).points(7).bold());
            group = g;
        }
        page.add(Item::text(24, y + 1, defect.formLabel()).points(7));
        // With four boxes the last begins at 150 + 21 = 171 and the tick goes to 172.5; with a
        // single box the tick goes to 151.5.
        const int boxes = defect.facts->fourBoxes ? 4 : 1;
        for (int b = 0; b < boxes; ++b)
            page.add(Item::box(150 + 7.0 * b, y + 0.5, 6, 6, 0.1));
        if (kind == FormKind::Filled) {
            const QString field = u"GRL:"_s + QLatin1String(defect.field());
            // The field name is captured by value because the function runs at printing time. Any
            // value other than 0 gives a tick.
            page.add(Item::computed(150 + 7.0 * (boxes - 1) + 1.5, y + 1, [field](const ValueScope &v) {
                return QVariant(v.value(field).toInt() != 0 ? u"✓"_s : QString());
            }));
        }
    }
    page.add(Item::field(2, 262, u"ZAGLAVLJE"_s, u"@s90"_s).points(7));
}

} // namespace

// The code is trimmed and put in upper case first, so " sim" gives Simmental. An empty breed has
// no first letter and ends at the last return.
std::optional<LinearScheme> formSchemeOf(const QString &breed)
{
    const QString first = breed.trimmed().left(1).toUpper();
    if (first == u"S"_s)
        return LinearScheme::Simmental;
    if (first == u"B"_s)
        return LinearScheme::BrownSwiss;
    if (first == u"H"_s || first == u"R"_s)
        return LinearScheme::Holstein;
    return std::nullopt;
}

// Keeps the report classes out of the header. The definition is moved into the report, so it must
// be complete before this object is made.
struct EvaluationForm::Private
{
    Private(data::Session &session, ReportDefinition def) : print(session, GRLA::def(), std::move(def)) {}
    ViewReport print;
};

// The order of the steps matters: the view exists only once the finished definition has been
// handed over, and the filter can be parsed only after the joins have put their tables in the
// view.
EvaluationForm::EvaluationForm(data::Session &s, LinearScheme scheme, FormKind kind, const EvaluationFormValues &values)
{
    // Indexed by the number of the scheme, so the order must follow the enum: Holstein, Simmental,
    // Brown Swiss.
    const QString names[] = {u"HF"_s, u"SIM"_s, u"BS"_s};
    const QString breed = names[int(scheme)];
    // The report gets the name of the procedure that prints it, for example IspisSIMLO for a
    // filled Simmental form.
    const QString name = kind == FormKind::Filled  ? u"Ispis%1LO"_s.arg(breed)
                         : kind == FormKind::Blank ? u"Blanko%1LO"_s.arg(breed)
                                                   : u"Blanko%1LO_M"_s.arg(breed);
    ReportDefinition def(name);
    def.page.margins = QMarginsF(7, 5, 5, 5);
    addFirstPage(def, scheme, kind);
    addSecondPage(def, scheme, kind);
    d = std::make_unique<Private>(s, std::move(def));
    using J = data::View::Join;
    data::View &w = d->print.view();
    // The outer joins let a single animal's form print even when the owner or place has no row;
    // those fields then have no value. The index returned marks the owner's table as the one the
    // place is joined to.
    const int owner = w.join(VLASNICI::def(), J::LeftOuter, {{GRLA::F::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
    // The place printed is that of the owner, while the first-calver filter below goes by SH_MESTA
    // of the animal.
    w.join(MESTA::def(), J::LeftOuter, {{VLASNICI::F::SH_MESTA, MESTA::F::SH_MESTA}}, owner);
    // The forms of a place come out in the order of the place and owner key; a single animal is
    // read by its ID.
    w.orderByKey(kind == FormKind::FirstCalvers ? GRLA::Key::Po_mesto_vlasnik : GRLA::Key::Po_IDG);
    data::FilterScope scope;
    const QList<const data::TableDef *> tables = w.tables();
    // The scope numbers the tables as the view does, so this has to come after the last join. The
    // prefixes GRL and VLA in the filter are looked up through it.
    for (int i = 0; i < tables.size(); ++i)
        scope.addTable(i, *tables[i]);
    // The filter refers to these values by name, so codes are never pasted into its text. The
    // functions hold their own copies and do not depend on the caller's values.
    scope.addValue(u"grlo"_s, [a = values.animal] { return a; });
    scope.addValue(u"mesto"_s, [p = values.place] { return p; });
    scope.addValue(u"od2012"_s, [] { return kFirstCalversFrom; });
    QString filter = u"GRL:IDG = grlo"_s;
    // First-calvers are active owners' animals in the place, with first calving on or after the
    // start date, status other than "I" and no evaluation yet. The sign put in for %1 splits them
    // by breed: the Simmental form takes codes starting with "S", and the other forms take all the
    // rest, so a "B" animal falls under the Holstein one.
    if (kind == FormKind::FirstCalvers)
        filter = u"GRL:SH_MESTA = mesto AND VLA:NEAKTIVAN = 0 AND GRL:STATUS <> 'I' AND GRL:RBR = 1 AND GRL:DATUMLO = 0 "
                 "AND UPPER(SUB(GRL:RASA, 1, 1)) %1 'S' AND GRL:DATUM_T >= od2012"_s
                     .arg(scheme == LinearScheme::Simmental ? u"="_s : u"<>"_s);
    const data::FilterExpression e = data::FilterExpression::parse(filter, scope);
    // The filter texts are fixed, so a parse that fails means that a table, column or value name
    // used in them has changed.
    Q_ASSERT(e.isValid());
    d->print.setBaseFilter(e.condition(s.dialect()));
    // The names must match the fields placed on the two pages: NAZIVFIRME at the top of the first
    // and ZAGLAVLJE at the foot of the second.
    d->print.setStartValues({{u"NAZIVFIRME"_s, values.firm}, {u"ZAGLAVLJE"_s, values.letterhead}});
}

// Defined here because Private is complete only in this file, and unique_ptr needs the full type
// to delete it.
EvaluationForm::~EvaluationForm() = default;

// Both references lead into the form's own report and end with it.
report::ReportController &EvaluationForm::controller() { return d->print.controller(); }
report::ReportRequest &EvaluationForm::request() { return d->print.request(); }

namespace {

// Reads the records the session currently stands on, so the caller must have the wanted animal or
// place selected before the procedure starts. Both codes are read for every kind, and the filter
// then uses just one of them.
EvaluationFormValues formValues(data::Session &s)
{
    ui::AppState &state = ui::AppState::instance();
    return {state.setting(u"NAZIVFIRME"_s).trimmed(), s.record<GRLA>().IDG.trimmed(), s.record<MESTA>().SH_MESTA.trimmed(),
            state.setting(u"ZaglavljeGOO"_s).trimmed()};
}

ui::ResponseCode runForm(const ui::ProcedureCall &call, LinearScheme scheme, FormKind kind)
{
    // The form is a local object, so the report must be finished with it when runReport() returns.
    EvaluationForm form(*call.session, scheme, kind, formValues(*call.session));
    return reportui::runReport(form.controller(), form.request(), call.caller);
}

} // namespace

void registerEvaluationForms(ui::ProcedureRegistry &registry)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    const std::pair<LinearScheme, QString> breeds[] = {
        {LinearScheme::Holstein, u"HF"_s}, {LinearScheme::Simmental, u"SIM"_s}, {LinearScheme::BrownSwiss, u"BS"_s}};
    for (const auto &[scheme, code] : breeds) {
        // The scheme is captured by value, since the array it comes from is gone when the
        // procedure is called.
        registry.add({u"Ispis%1LO"_s.arg(code), K::Report, S::CallersSession,
                      [scheme](const ui::ProcedureCall &c) { return runForm(c, scheme, FormKind::Filled); }});
        registry.add({u"Blanko%1LO"_s.arg(code), K::Report, S::CallersSession,
                      [scheme](const ui::ProcedureCall &c) { return runForm(c, scheme, FormKind::Blank); }});
        // Brown Swiss gets no form for the first-calvers of a place, so BlankoBSLO_M is never
        // registered.
        if (scheme != LinearScheme::BrownSwiss)
            registry.add({u"Blanko%1LO_M"_s.arg(code), K::Report, S::CallersSession,
                          [scheme](const ui::ProcedureCall &c) { return runForm(c, scheme, FormKind::FirstCalvers); }});
    }
    // LOPoRasi: the highlighted animal's form by her breed, filled once she was evaluated.
    registry.add({u"LOPoRasi"_s, K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
                      // The animal is the current record of the caller's session, which is why the
                      // procedure has to run on that session and not on one of its own.
                      const GRLA &animal = call.session->record<GRLA>();
                      const std::optional<LinearScheme> scheme = formSchemeOf(animal.RASA);
                      // A breed without a form ends here as cancelled, with no report run.
                      if (!scheme)
                          return ui::ResponseCode::Cancelled;
                      // A breed of "SIM" with no evaluation date gives the same form as
                      // BlankoSIMLO, and with a date the same as IspisSIMLO.
                      return runForm(call, *scheme, animal.DATUMLO != 0 ? FormKind::Filled : FormKind::Blank);
                  }});
}

} // namespace krave::linear
