// The owner's forms over the owner row (with the method, place, office and
// district); the applications' herd counts and holdings come from
// common/applications with the males apart and the calves of the 183 days
// up to the date of filling, that day's 183rd included.

#include "applications.h"
#include "breeders_p.h"

#include "families/cattle/applications/applicantsources.h"
#include "families/cattle/applications/applicationchoice.h"
#include "families/cattle/applications/applicationform.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/HIDOVI.h"
#include "goveda_dict/tables/METODE.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Osemen.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/Rase.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/Trezor.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "platform/core/clippedtext.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"


using namespace Qt::StringLiterals;

namespace goveda {

namespace {

namespace apps = common::applications;

// The forms and what sets each apart.
struct FormLayout
{
    // The key that layoutOf() searches by; each row of kForms carries a different one.
    OwnerForm form;
    // Used three ways: as the report definition's name, as the procedure's name in the registry
    // and as the answer of ownerFormName(). The choice window's answer finds its procedure because
    // all three read this one field.
    const char *name;
    // Picks the first block of the page: company data when true, a person's when false.
    bool legal;
    // Decides two things together: whether the page has the "Раса" line, and which register the
    // title names, that of the beef breeds (true) or of the autochthonous ones (false).
    bool breedLine;
};

// One row per printable form. registerApplications() walks this table, so a row added here is
// registered as a procedure without further code, but applicationForm() must also return its value
// before the choice can lead to it.
const FormLayout kForms[] = {
    {.form = OwnerForm::ApplicationF, .name = "IspisPrijaveF", .legal = false, .breedLine = true},
    {.form = OwnerForm::ApplicationFA, .name = "IspisPrijaveFA", .legal = false, .breedLine = false},
    {.form = OwnerForm::ApplicationP, .name = "IspisPrijaveP", .legal = true, .breedLine = true},
    {.form = OwnerForm::ApplicationPA, .name = "IspisPrijavePA", .legal = true, .breedLine = false},
};

// The reference returned points into the static table, so callers may keep it for as long as the
// program runs.
const FormLayout &layoutOf(OwnerForm form)
{
    for (const FormLayout &l : kForms)
        if (l.form == form)
            return l;
    // A form without a row in kForms gets the first row's layout, ApplicationF, with no error
    // raised.
    return kForms[0];
}

// Names with a prefix, such as VLA: or MES:, stand for columns of the selected records; those
// without one are values set by name. RASA, DANAS and NAZIVFIRME are set in ownerFormReport(), so
// renaming one means changing both places.
void applicationPage(cattle::applications::FormPage &f, const FormLayout &l)
{
    if (l.legal) {
        f.heading(u"ПОДАЦИ О ПРАВНОМ ЛИЦУ"_s);
        f.line(u"Пун назив:"_s, u"VLA:IME"_s, u"@s25"_s);
        f.line(u"Адреса:"_s, u"VLA:ADRESA"_s, u"@s25"_s);
        f.line(u"Место:"_s, u"MES:NAZIV"_s, u"@s25"_s);
        f.line(u"Општина:"_s, u"MES:OPSTINA"_s, u"@s25"_s);
        f.line(u"Регион:"_s, u"TRE:NAZIV"_s, u"@s30"_s);
        f.line(u"Матични број:"_s, u"VLA:JMBG"_s, u"@s13"_s);
        f.line(u"ПИБ:"_s, u"VLA:PIB"_s, u"@s13"_s);
        f.line(u"Директор:"_s, u"VLA:DIREKTOR"_s, u"@s30"_s);
        f.blank(u"Одговорно лице:"_s);
    } else {
        f.heading(u"ПОДАЦИ О ОДГАЈИВАЧУ"_s);
        // A person's name takes two lines from two separate values, while a legal person's is
        // printed whole from VLA:IME.
        f.line(u"Име:"_s, u"APPIME"_s, u"@s30"_s);
        f.line(u"Презиме:"_s, u"APPPREZIME"_s, u"@s30"_s);
        f.line(u"Адреса:"_s, u"VLA:ADRESA"_s, u"@s25"_s);
        f.line(u"Место:"_s, u"MES:NAZIV"_s, u"@s25"_s);
        f.line(u"Општина и регион:"_s, u"OPSTINAREGION"_s, u"@s50"_s);
    }
    f.line(u"Телефон:"_s, u"VLA:TELEFON1"_s, u"@s10"_s);
    f.line(u"Мобилни телефон:"_s, u"VLA:TELEFON2"_s, u"@s10"_s);
    f.line(u"Е-пошта:"_s, u"VLA:EMAIL"_s, u"@s50"_s);
    f.blank(u"Удружење одгајивача:"_s);
    if (l.breedLine)
        f.line(u"Раса:"_s, u"RASA"_s, u"@s25"_s);
    f.heading(u"ПОДАЦИ О ГАЗДИНСТВУ"_s);
    f.line(u"Број газдинства:"_s, u"VLA:BPG"_s, u"@N012"_s);
    // The index goes into both the label and the value's name: i = 1 prints HID_1 and ADRESAHID_1,
    // i = 2 prints HID_2 and ADRESAHID_2. The page has no line for a third holding.
    for (int i = 1; i <= 2; ++i) {
        f.line(u"ХИД %1:"_s.arg(i), u"HID_%1"_s.arg(i), u"@s12"_s);
        f.line(u"Адреса ХИД %1:"_s.arg(i), u"ADRESAHID_%1"_s.arg(i), u"@s60"_s);
    }
    f.heading(u"БРОЈНО СТАЊЕ"_s);
    // Labels that begin with blanks are parts of the total above them, so the order of the rows
    // carries meaning: ХБ and РБ belong to the cows, "стеоне" to the heifers.
    const struct { const char16_t *label, *field; } counts[] = {
        {u"Приплодни бикови (тестирани и у тесту):", u"BROJBIKOVA"}, {u"Краве укупно:", u"BROJKRAVA"},
        {u"   од тога ХБ:", u"BROJHB"}, {u"   од тога РБ:", u"BROJRB"}, {u"Јунице укупно:", u"BROJJUNICA"},
        {u"   од тога стеоне:", u"BROJSTEONIHJ"}, {u"Телад:", u"BROJTELADI"}, {u"Укупно:", u"BROJGRLA"}};
    for (const auto &c : counts)
        f.line(QString::fromUtf16(c.label), QString::fromUtf16(c.field), u"@n-7"_s);
    f.heading(u"ОДГАЈИВАЧКИ ПРОГРАМ"_s);
    f.line(u"Начин држања:"_s, u"VLA:NACINDRZANJA"_s, u"@s60"_s);
    f.line(u"Систем држања:"_s, u"VLA:SISTEMMUZE"_s, u"@s60"_s);
    f.line(u"Контрола продуктивности:"_s, u"ODGAJIVAC"_s, u"@s20"_s);
    f.beside(95, u"DODATAK"_s, u"@s40"_s);
    f.line(u"Одгајивачки циљ и методе:"_s, u"MET:OPISHF"_s, QString());
    f.heading(u"ОДГАЈИВАЧКА ОРГАНИЗАЦИЈА"_s);
    f.blank(u"Претходна:"_s);
    f.line(u"Основна:"_s, u"NAZIVFIRME"_s, u"@s64"_s);
    f.line(u"Регионална:"_s, u"SLU:NAZIV1"_s, u"@s30"_s);
    f.line(u"Датум попуњавања:"_s, u"DANAS"_s, u"@d5"_s);
}

// The drawing lambda holds the layout by reference, so pass a row of kForms and not a temporary.
report::ReportDefinition formDefinition(const FormLayout &l)
{
    report::ReportDefinition def(QString::fromLatin1(l.name));
    cattle::applications::drawApplication(
        def,
        l.breedLine ? u"ЗА УПИС У РЕГИСТАР ОДГАЈИВАЧА КВАЛИТЕТНИХ ПРИПЛОДНИХ ГОВЕДА ТОВНИХ РАСА"_s
                    : u"ЗА УПИС У РЕГИСТАР ОДГАЈИВАЧА КВАЛИТЕТНИХ ПРИПЛОДНИХ ГОВЕДА АУТОХТОНИХ РАСА"_s,
        22, [&l](cattle::applications::FormPage &f) { applicationPage(f, l); });
    return def;
}

} // namespace

const common::applications::ApplicantTables &applicantTables()
{
    // Built on the first call and shared afterwards. The check before printing and the filling of
    // the form both read it, so they work from the same tables and limits.
    static const apps::ApplicantTables tables = [] {
        apps::ApplicantTables t = cattle::cattleApplicantTables<GRLA, Osemen, Promene, HIDOVI>();
        // The column's name comes from the table's definition instead of being typed here, so it
        // follows a change made there.
        t.animals.sex = QString::fromLatin1(GRLA::F::POL.def().column);
        t.maleSex = u"M"_s;
        t.bullsApart = true;
        t.calfDays = 184;
        return t;
    }();
    return tables;
}

QString ownerFormName(OwnerForm form)
{
    return QString::fromLatin1(layoutOf(form).name);
}

// Legal person chooses between P and F, autochthonous breed adds the A. For example, (false, true)
// gives ApplicationFA, whose row in kForms prints "IspisPrijaveFA" without the breed line.
OwnerForm applicationForm(bool legalPerson, bool autochthonous)
{
    if (legalPerson)
        return autochthonous ? OwnerForm::ApplicationPA : OwnerForm::ApplicationP;
    return autochthonous ? OwnerForm::ApplicationFA : OwnerForm::ApplicationF;
}

// The same day is printed as the date of filling and passed on for the applicant's values, so the
// counts and the date on the page agree.
std::unique_ptr<report::ViewReport> ownerFormReport(data::Session &s, OwnerForm form, const QString &breed, qint32 day)
{
    const FormLayout &l = layoutOf(form);
    auto print = std::make_unique<report::ViewReport>(s, VLASNICI::def(), formDefinition(l));
    cattle::selectApplicant<VLASNICI, METODE, MESTA, Sluzbe, Trezor>(*print, s);
    print->setStartValues({{u"NAZIVFIRME"_s, ui::AppState::instance().setting(u"NAZIVFIRME"_s).trimmed()},
                           {u"RASA"_s, breed}, {u"DANAS"_s, day}});
    data::Session *session = &s;
    // The handler runs after this function has returned, so it keeps copies of the breed and day
    // but only a pointer to the session. The session must outlive the report.
    print->onRecord([session, breed, day](report::ReportEngine &e, const report::Row &row) {
        cattle::applications::setApplicantValues(e, row, *session, applicantTables(), breed, day, 3);
    });
    return print;
}

namespace Internal {

void registerApplications(ui::ProcedureRegistry &registry)
{
    // "IZBOR PRIJAVE" takes the breed typed (or chosen in the breeds' list)
    // with its check "Autohtona rasa", and prints the form of the kind of
    // person and of the check.
    cattle::ApplicationChoiceValues choice;
    choice.typedBreed.list = u"BrowseRase"_s;
    // Case is ignored on both sides of the comparison. A query that fails gives false, the same
    // answer as for a breed that is not in the table.
    choice.typedBreed.known = [](data::Session &s, const QString &breed) {
        data::Statement st(s, u"SELECT COUNT(*) FROM {Rase} WHERE UPPER(RASA) = UPPER(:rasa)"_s);
        st.bind(u"rasa"_s, breed);
        return st.exec() && st.next() && st.value(0).toInt() > 0;
    };
    // The breed passes to and from the list through the session's Rase record: the typed text is
    // put there first, and "chosen" reads the same field back, clipped.
    choice.typedBreed.start = [](data::Session &s, const QString &breed) { s.record<Rase>().RASA = breed; };
    choice.typedBreed.chosen = [](data::Session &s) { return core::clipped(s.record<Rase>().RASA); };
    choice.ownerName = [](data::Session &s) { return core::clipped(s.record<VLASNICI>().IME); };
    // The name returned must be a registered procedure; it is, since the loop below registers the
    // names of the same table.
    choice.application = [](const cattle::ApplicationChoice &c) {
        return ownerFormName(applicationForm(c.legalEntity, c.autochthonous));
    };
    cattle::registerApplicationChoice(registry, std::move(choice));
    for (const FormLayout &l : kForms)
        registry.add(QString::fromLatin1(l.name), ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                     [form = l.form](const ui::ProcedureCall &call) {
                         const ui::Period p = ui::AppState::instance().period();
                         // A report date of 0 counts as not set, and the working day is used
                         // instead. The day is settled once, before the check, so that the check
                         // and the print use the same one.
                         const qint32 day = p.reportDate ? p.reportDate : ui::AppState::instance().today();
                         // A form over counts or holdings that could not be read would show the owner without them.
                         if (const data::Result r = cattle::applications::applicantReadable(
                                 *call.session, applicantTables(), call.session->record<VLASNICI>().SH_VLASNIKA, p.breed,
                                 day, 3);
                             !r) {
                             // The reason is shown and the procedure ends as cancelled before any
                             // report is built.
                             ui::MessageBox::show(cattle::applications::applicantUnread(r), call.name,
                                                  ui::MessageIcon::Error, u"&OK"_s, 1, false, call.caller);
                             return ui::ResponseCode::Cancelled;
                         }
                         // The report belongs to this handler and is destroyed when it returns, so
                         // runReport() must be finished with the controller by then.
                         auto report = ownerFormReport(*call.session, form, p.breed, day);
                         return reportui::runReport(report->controller(), report->request(), call.caller);
                     });
}

} // namespace Internal

} // namespace goveda
