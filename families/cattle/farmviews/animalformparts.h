#pragma once
// What the cattle programs' animal forms declare alike: a group's heading
// among a tab's fields, the four breeds with their gene shares, the body
// measures and milkability tests, and the tab "Izl." of the lifetime
// production and fertility.

#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>
#include <initializer_list>
#include <utility>

class QLabel;

namespace cattle {

// A group's heading among the fields of a tab, bold and named by its text:
// the fields after it, up to the next heading, belong to the group.
QLabel *addFormHeading(ui::FormWindow &form, const QString &text);

// "Rasa 1" to "Rasa 4" (@s3), each with its share "%" in the program's
// picture, over the record's GR1..GR4 and GPR1..GPR4 (an animal's or a
// calving's).
template<class Record>
void addGeneShareEntries(ui::FormWindow &form, const QString &sharePicture = QStringLiteral("@n6.2b"))
{
    using F = typename Record::Field;
    const int breeds[] = {F::GR1, F::GR2, F::GR3, F::GR4};
    const int shares[] = {F::GPR1, F::GPR2, F::GPR3, F::GPR4};
    for (int i = 0; i < 4; ++i) {
        form.entry(QStringLiteral("Rasa %1").arg(i + 1), breeds[i], QStringLiteral("@s3"));
        form.entry(QStringLiteral("%"), shares[i], sharePicture);
    }
}

// The four breeds with their shares (addGeneShareEntries, declared before)
// under the breed, a breed and its share to a row, without prompts.
template<class Record>
void geneShareRows(ui::FormWindow &form)
{
    using F = typename Record::Field;
    const int pairs[][2] = {{F::GR1, F::GPR1}, {F::GR2, F::GPR2}, {F::GR3, F::GPR3}, {F::GR4, F::GPR4}};
    for (const auto &[breed, share] : pairs)
        form.field(share)->inRowOf(form.field(breed)->noPrompt());
}

// How the animal forms of the cows' programs (Krave's and the farm
// program's) prompt and picture the animal's own fields: an entry, a date
// or a check box. Each program declares them in its own order.
struct AnimalFieldText
{
    int field;
    const char *prompt;
    const char *picture;   // null: a check box; "@d...": a date
};

template<class GRLA>
const QList<AnimalFieldText> &animalFieldTexts()
{
    using F = typename GRLA::Field;
    static const QList<AnimalFieldText> texts = {
        {F::SH_VLASNIKA, "Šifra vlasnika", "@s4"},     {F::NEAKTIVAN, "IZBACI SA SPISKA ZA UZORKE", nullptr},
        {F::TETOVIR_GR, "TETOVIR GRLA", "@s13"},       {F::IDG, "IDG:", "@s13"},
        {F::IME_GRLA, "IME GRLA:", "@s20"},            {F::DATUMSMOTRE, "Datum smotre:", "@d6b"},
        {F::DEOGME, "DEO:", "@s1"},                    {F::HB, "HB:", "@s10"},
        {F::RB, "RB:", "@s10"},                        {F::DATUMUNOSA, "RB na lin. smotri", "@n4b"},
        {F::RBNASMOTRI, "RB na smotri", "@n6b"},       {F::DATUM, "DATUM:", "@d6b"},
        {F::GODREG, "GODINA", "@n04b"},                {F::REGBR, "BROJ REGISTRA", "@n_6b"},
        {F::KNJIGA, "KNJIGA", "@s3"},                  {F::REGISTAR2, "REGISTAR", "@s14"},
        {F::RASA, "RASA:", "@s3"},                     {F::NAPOMRASA, "Napomena rase", "@s3"},
        {F::OTAC, "OTAC:", "@s15"},                    {F::TM, "TETOVIR MAJKE", "@s13"},
        {F::IDM, "ID MAJKE", "@s13"},                  {F::IDM2, "ID MAJKE 2", "@s13"},
        {F::MM_ID, "ID MM", "@s13"},                   {F::MO_HB, "MO HB", "@s15"},
        {F::MDEOGME, "DEO MAJKE", "@s1"},              {F::HBMAJKE, "HB MAJKE", "@s10"},
        {F::RBMAJKE, "RB MAJKE", "@s10"},              {F::RBR, "PARITET:", "@n2"},
        {F::JUNICA, "JUNICA", nullptr},                {F::DATUM_T, "Datum telenja", "@d6b"},
        {F::ZADNJALAKT, "Z.L.:", "@n2"},               {F::ZADNJAKONTROLA, "Datum kontrole", "@d6b"},
        {F::JUTRO, "Jutro", "@n5.1b"},                 {F::VECE, "Veče", "@n5.1b"},
        {F::DATUM_O, "Datum osem.", "@d6b"},           {F::MATBR, "M.br.", "@n06b"},
        {F::MATBR2, "M.br. 2", "@s10"},
    };
    return texts;
}

// The animal's field `field` as animalFieldTexts() words it; a field it does
// not word takes the dictionary's prompt and picture.
template<class GRLA>
ui::FormField &animalEntry(ui::FormWindow &form, int field)
{
    for (const AnimalFieldText &t : animalFieldTexts<GRLA>()) {
        if (t.field != field)
            continue;
        const QString prompt = QString::fromUtf8(t.prompt);
        if (!t.picture)
            return form.checkBox(prompt, field);
        const QString picture = QString::fromLatin1(t.picture);
        return picture.startsWith(QLatin1String("@d")) ? form.date(prompt, field, picture)
                                                       : form.entry(prompt, field, picture);
    }
    return form.entry(QString(), field);
}

// The animal's fields `fields` in their order, each as animalEntry() declares it.
template<class GRLA>
void animalEntries(ui::FormWindow &form, std::initializer_list<int> fields)
{
    for (const int field : fields)
        animalEntry<GRLA>(form, field);
}

// The animal's sire and dam on the first tab, as animalEntry() words them:
// "OTAC:" looked up among the bulls (picked from `bullPicker` where given)
// with his name beside it, the dam's tattoo, "ID MAJKE" looked up as `dam`
// with her name beside it, her second identifier, what the program adds
// there (`more`), her part of the herd book, and her HB and RB numbers with
// the dam's own beside them. Answers the sire's entry, for the program's checks.
template<class GRLA, class BIKOVI, class Majke>
ui::FormField &declareAnimalParents(ui::FormWindow &form, const QString &bullPicker, const ui::FieldLookup &dam,
                                    const std::function<void()> &more = {})
{
    using F = typename GRLA::Field;
    ui::FormField &sire = animalEntry<GRLA>(form, F::OTAC)
                              .lookup(ui::fieldOf<BIKOVI>(BIKOVI::Field::HB), BIKOVI::Key::PO_HB, bullPicker)
                              .show(ui::fieldOf<BIKOVI>(BIKOVI::Field::IME_BIKA));
    animalEntry<GRLA>(form, F::TM);
    animalEntry<GRLA>(form, F::IDM).lookup(dam).show(ui::fieldOf<Majke>(F::IME_GRLA));
    animalEntry<GRLA>(form, F::IDM2);
    if (more)
        more();
    animalEntry<GRLA>(form, F::MDEOGME);
    animalEntry<GRLA>(form, F::HBMAJKE).show(ui::fieldOf<Majke>(F::HB));
    animalEntry<GRLA>(form, F::RBMAJKE).show(ui::fieldOf<Majke>(F::RB));
    return sire;
}

// What the programs word their own way among the two sets of body measures
// and milkability tests: the prompts of the two sets' days and of the
// milking's duration, each with "%1" where the set's number goes.
struct MeasuresLook
{
    const char *bodyDay;        // "Datum %1"
    const char *milkingDay;     // "Datum %1"
    const char *minutes;        // "Trajanje %1, min"
    const char *seconds;        // "Trajanje %1, sec"
    // The two sets side by side: the second set's figure in the first's row
    // without a prompt, and the prompts without the set's number.
    bool sideBySide = false;
};

// One figure of "Telesne mere" or "Muznost", measured in each set: its
// prompt ("%1" where the set's number goes), its field in each set and its
// picture; a group's day is its first figure.
struct MeasureFigure
{
    const char *label;
    int one, two;
    const char *picture;
};

// The figures of the two groups, "Telesne mere" and then "Muznost", each
// group's day first, as the look words the days and the duration.
template<class GRLA>
std::pair<QList<MeasureFigure>, QList<MeasureFigure>> measureFigures(const MeasuresLook &look)
{
    using F = typename GRLA::Field;
    return {{{look.bodyDay, F::DATUM1, F::DATUM2, nullptr},
             {"Visina grebena %1", F::VGREBENA1, F::VGREBENA2, "@n6.1b"}, {"Visina krsta %1", F::VKRSTA1, F::VKRSTA2, "@n6.1b"},
             {"Dužina tela %1", F::DTELA1, F::DTELA2, "@n6.1b"}, {"Dubina grudi %1", F::DGRUDI1, F::DGRUDI2, "@n6.1b"},
             {"Obim grudi %1", F::OGRUDI1, F::OGRUDI2, "@n6.1b"}, {"Širina karlice %1", F::SKARLICE1, F::SKARLICE2, "@n6.1b"},
             {"Telesna masa %1", F::TMASA1, F::TMASA2, "@n6.1b"}},
            {{look.milkingDay, F::DATUMM1, F::DATUMM2, nullptr},
             {"L.br. %1", F::LAKTM1, F::LAKTM2, "@n2b"}, {look.minutes, F::TMIN1, F::TMIN2, "@n4b"},
             {look.seconds, F::TSEC1, F::TSEC2, "@n4b"}, {"Mleka, kg %1", F::MLEKA1, F::MLEKA2, "@n6.2b"},
             {"Min. protok %1", F::MINPROTOK1, F::MINPROTOK2, "@n6.2b"},
             {"Prvih 3 min % %1", F::PRVIH1, F::PRVIH2, "@n6.2b"},
             {"Max. min prot %1", F::MAXPROTOK1, F::MAXPROTOK2, "@n6.2b"},
             {"Izmuženo %1", F::IZMUZENO1, F::IZMUZENO2, "@n6.2b"}, {"Pred. četv. % %1", F::PRED1, F::PRED2, "@n6.2b"}}};
}

// "Telesne mere" (seven body measures, @n6.1b) and "Muznost" (the
// milkability tests), each under its heading with the two sets' days, every
// figure twice, the set's number in its prompt (none side by side); the two
// headings.
template<class GRLA>
QList<QLabel *> declareMeasureGroups(ui::FormWindow &form, const MeasuresLook &look)
{
    const auto prompt = [&look](const char *label, int set) {
        const QString text = QString::fromUtf8(label);
        return look.sideBySide ? QString(text).remove(QStringLiteral(" %1")) : text.arg(set);
    };
    QList<QLabel *> headings;
    const auto group = [&](const char *title, const QList<MeasureFigure> &figures) {
        headings << addFormHeading(form, QString::fromUtf8(title));
        for (const MeasureFigure &m : figures) {
            for (const auto &[set, field] : {std::pair{1, m.one}, {2, m.two}}) {
                if (m.picture)
                    form.entry(prompt(m.label, set), field, QString::fromLatin1(m.picture));
                else
                    form.date(prompt(m.label, set), field);
            }
            if (look.sideBySide)
                form.field(m.two)->inRowOf(*form.field(m.one));
        }
    };
    const auto [body, milking] = measureFigures<GRLA>(look);
    group("Telesne mere", body);
    group("Muznost", milking);
    return headings;
}

// What the programs show otherwise on the tab "Ocene".
struct ScoresLook
{
    const char *heading;        // over the scores ("Ocene")
    const char *first;          // the prompts of the scores O1 and O2
    const char *second;
    bool nosFirst;              // "NOS" before the heading, else after the scores
    MeasuresLook measures;
    // The review's day, the scores and "NOS" after them in one row under the
    // heading, each score with its prompt and the second without; else each
    // in a row of its own.
    bool oneRow = false;
};

// The tab "Ocene": "TRAJNO OCENJENO", "NOS" (`nosAccepted`, when given, as
// it is left), the review's day and six scores (@n4.1b) under their heading,
// then the measures; the headings.
template<class GRLA>
QList<QLabel *> declareScoresTab(ui::FormWindow &form, const ScoresLook &look, std::function<bool()> nosAccepted = {})
{
    using F = typename GRLA::Field;
    form.addTab(QStringLiteral("Ocene"));
    form.checkBox(QStringLiteral("TRAJNO OCENJENO"), F::OCENJENO);
    const auto nos = [&] {
        ui::FormField &box = form.checkBox(QStringLiteral("NOS"), F::NOS);
        if (nosAccepted)
            box.onAccepted([accepted = std::move(nosAccepted)](ui::FormField &) { return accepted(); });
    };
    if (look.nosFirst)
        nos();
    QList<QLabel *> headings{addFormHeading(form, QString::fromUtf8(look.heading))};
    ui::FormField &day = form.date(QStringLiteral("Datum ocene"), F::DATUMOCENE);
    for (const auto &[label, f] : {std::pair{"Okvir", int(F::OKVIR)}, {"Forma", int(F::FORMA)},
                                   {"Muskuloz", int(F::MUSKULOZ)}, {"Vime", int(F::VIME)}, {look.first, int(F::O1)},
                                   {look.second, int(F::O2)}}) {
        ui::FormField &score = form.entry(QString::fromUtf8(label), f, QStringLiteral("@n4.1b"));
        if (!look.oneRow)
            continue;
        // The second score beside the first, which "NOS" sets aside with it.
        if (f == F::O2)
            score.inRowOf(*form.field(F::O1));
        else
            score.inRowOf(day, ui::RowPrompt::With);
    }
    if (!look.nosFirst) {
        nos();
        if (look.oneRow)   // in the day's row, so that it stays enabled while the scores are set aside
            form.field(F::NOS)->inRowOf(day);
    }
    headings << declareMeasureGroups<GRLA>(form, look.measures);
    return headings;
}

// "NOS" sets the two scores O1 and O2 aside: disabled while it is on.
template<class GRLA>
void setScoresAside(ui::FormWindow &form, bool nos)
{
    for (const int score : {int(GRLA::Field::O1), int(GRLA::Field::O2)})
        if (ui::FormField *f = form.field(score))
            f->setEnabled(!nos);
}

// The culling's fields as the animal's status shows them: "Način izlučenja"
// open and the culling day shown for a culled animal ("I"), the reason for
// any but a living one ("Ž"), and the tab `culledTab` for a culled one.
template<class GRLA>
void showCullingFields(ui::FormWindow &form, const QString &status, int culledTab)
{
    using F = typename GRLA::Field;
    const bool culled = status == QLatin1String("I");
    if (ui::FormField *f = form.field(F::NACINIZLUCENJA))
        f->setEnabled(culled);
    if (ui::FormField *f = form.field(F::DATIM_IZLUCENJA))
        f->setVisible(culled);
    if (ui::FormField *f = form.field(F::SIFRA_RIZL))
        f->setVisible(status != QStringLiteral("Ž"));
    form.setTabVisible(culledTab, culled);
}

// The tab "Izl.": "Životna proizvodnja" (lactations, milk and fat) and
// "Plodnost" (calvings, calves, offspring for breeding and for fattening),
// each figure @n7b; the two headings.
template<class GRLA>
QList<QLabel *> declareLifetimeTab(ui::FormWindow &form)
{
    using F = typename GRLA::Field;
    form.addTab(QStringLiteral("Izl."));
    QList<QLabel *> headings{addFormHeading(form, QStringLiteral("Životna proizvodnja"))};
    for (const auto &[label, f] : {std::pair{"Ukupno laktacija", int(F::UKLAKT)}, {"Mleka, kg", int(F::UKMLEKA)},
                                   {"Mlečne masti, kg", int(F::UKMM)}})
        form.entry(QString::fromUtf8(label), f, QStringLiteral("@n7b"));
    headings << addFormHeading(form, QStringLiteral("Plodnost"));
    for (const auto &[label, f] : {std::pair{"Ukupno telenja", int(F::UKTELENJA)}, {"Ukupno teladi", int(F::UKTELADI)},
                                   {"Ukupno potomstva za priplod", int(F::UKPRIPLOD)},
                                   {"Ukupno potomstva za tov", int(F::UKTOV)}})
        form.entry(QString::fromUtf8(label), f, QStringLiteral("@n7b"));
    return headings;
}

} // namespace cattle
