/*
 * Builds the five owner forms as reports over VLASNICI and fills in their figures while they
 * print. The OwnerForm constructor chooses joins, order and filter by kind, sets the start values
 * and registers a callback for each checked row. That callback counts the owner's animals or reads
 * his holdings and puts the values into the engine; a text it returns stops the print, an empty
 * one lets the page through. The helpers work in the session's own record buffers and put them
 * back. The working year must be held before a form is built, because the constructor reads it
 * once.
 */
#include "ownerforms.h"

#include "lettersupport.h"

#include "common/frame/workingyear.h"
#include "common/letters/officialforms.h"
#include "families/cattle/owners/ownerlistlayout.h"

#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Podmlad.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/daynumber.h"
#include "platform/data/condition.h"
#include "platform/data/view.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"


using namespace Qt::StringLiterals;

namespace krave {

namespace {

using report::Item;
using report::Band;
using C = data::Condition;

// ---- The application: its page of texts ------------------------------------

void addApplicationPage(Band &page)
{
    // Both helpers take a position within the band; labels are plain unless asked otherwise,
    // values always bold. Fields without a table prefix, such as KRAVE, RASA1 or KADAR1, get their
    // content by name from the OwnerForm constructor, so a name changed here must change there
    // too.
    auto text = [&page](double x, double y, const QString &t, double points = 9, bool bold = false) {
        page.add(Item::text(x, y, t).points(points).bold(bold));
    };
    auto field = [&page](double x, double y, const QString &name, const QString &picture) {
        page.add(Item::field(x, y, name, picture).points(9).bold());
    };
    text(70, 0, u"P R I J A V A"_s, 14, true);
    text(25, 8, u"ZA EVIDENCIJU PROIZVOĐAČA KVALITETNE PRIPLODNE STOKE"_s, 11, true);
    text(0, 20, u"Proizvođač"_s, 10, true);
    text(0, 27, u"ID broj gazdinstva:"_s);
    field(60, 27, u"VLA:BPG"_s, u"@N012"_s);
    text(0, 33, u"Prezime i ime:"_s);
    field(60, 33, u"VLA:IME"_s, u"@s25"_s);
    text(0, 39, u"Adresa:"_s);
    field(60, 39, u"MES:NAZIV"_s, u"@s25"_s);
    field(110, 39, u"VLA:ADRESA"_s, u"@s25"_s);
    text(0, 45, u"JMBG:"_s);
    field(60, 45, u"VLA:JMBG"_s, u"@N013"_s);
    text(0, 51, u"Broj LK:"_s);
    field(60, 51, u"VLA:LK"_s, u"@s10"_s);
    text(95, 51, u"SUP"_s);
    field(110, 51, u"VLA:SUP"_s, u"@s25"_s);
    text(0, 57, u"Telefon:"_s);
    field(60, 57, u"VLA:TELEFON1"_s, u"@s10"_s);
    text(0, 65, u"Vrsta"_s);
    text(0, 69, u"rasa ili genotip"_s);
    // RASA1 to RASA3 stand at 65, 70 and 75, one for each of the three breeds applicationCounts
    // collects at most.
    for (int i = 0; i < 3; ++i)
        field(60, 65 + i * 5, u"RASA%1"_s.arg(i + 1), u"@s30"_s);
    text(0, 83, u"Brojno stanje stoke"_s, 9, true);
    text(60, 83, u"Krave:"_s);
    field(75, 83, u"KRAVE"_s, u"@n-7"_s);
    text(100, 83, u"Junice:"_s);
    field(115, 83, u"JUNICE"_s, u"@n-7"_s);
    text(0, 90, u"Sistem držanja"_s, 9, true);
    text(60, 90, u"Ispust"_s);
    text(100, 90, u"Vezani"_s);
    text(0, 102, u"Osnovna selekcijska služba"_s, 10, true);
    text(0, 109, u"Naziv:"_s);
    field(60, 109, u"FIRMA"_s, u"@s40"_s);
    text(0, 115, u"Adresa:"_s);
    field(60, 115, u"MESTO_FIRME"_s, u"@s25"_s);
    field(110, 115, u"ADRESA_FIRME"_s, u"@s30"_s);
    text(0, 121, u"Telefon:"_s);
    field(60, 121, u"TELEFON_FIRME"_s, u"@s10"_s);
    text(90, 121, u"Fax:"_s);
    field(100, 121, u"FAX_FIRME"_s, u"@s15"_s);
    text(130, 121, u"e-mail"_s);
    field(142, 121, u"EMAIL_FIRME"_s, u"@s20"_s);
    text(0, 127, u"PIB:"_s);
    field(60, 127, u"PIB_FIRME"_s, u"@s9"_s);
    text(90, 127, u"ŽR:"_s);
    field(100, 127, u"RACUN_FIRME"_s, u"@s25"_s);
    text(0, 134, u"Kadrovska struktura:"_s);
    // Five rows, 5 apart, from 134 to 154, which ends above the next heading at 162. The rows of
    // OPREMA and METOD are spaced the same way, so one more row in a block means moving what
    // follows it.
    for (int i = 0; i < 5; ++i)
        field(60, 134 + i * 5, u"KADAR%1"_s.arg(i + 1), u"@s30"_s);
    text(0, 162, u"Oprema (stočne vage, pribor za merenje eksterijera, pribor za obeležavanje, ...)"_s);
    for (int i = 0; i < 4; ++i)
        field(60, 168 + i * 5, u"OPREMA%1"_s.arg(i + 1), u"@s40"_s);
    text(0, 191, u"Ispitivanje količine mleka i mlečne masti (sopstvena laboratorija ili usluge"_s);
    text(0, 195, u"drugih organizacija, metod ispitivanja):"_s);
    for (int i = 0; i < 3; ++i)
        field(60, 201 + i * 5, u"METOD%1"_s.arg(i + 1), u"@s40"_s);
    text(0, 230, u"Proizvođač:"_s);
    page.add(Item::line(0, 242, 60, 242));
    text(20, 243, u"(potpis)"_s, 8);
    text(110, 230, u"Osnovna služba:"_s);
    page.add(Item::line(110, 242, 180, 242));
    text(125, 243, u"M.P.  (potpis)"_s, 8);
}

// The default covers SubsidyCalculated. Application would land there too, but formDefinition and
// the constructor call this only for the other kinds.
common::OfficialForm officialForm(OwnerForm::Kind kind)
{
    switch (kind) {
    case OwnerForm::Kind::LandRequest: return common::OfficialForm::LandRequest;
    case OwnerForm::Kind::Coordination: return common::OfficialForm::Coordination;
    case OwnerForm::Kind::Subsidy: return common::OfficialForm::Subsidy;
    default: break;
    }
    return common::OfficialForm::SubsidyCalculated;
}

report::ReportDefinition formDefinition(OwnerForm::Kind kind)
{
    report::ReportDefinition def(OwnerForm::procedureName(kind));
    def.page.margins = QMarginsF(15, 15, 15, 15);
    // The band's 267 and the margins of 15 above and below make 297, the height of an A4 sheet, so
    // one owner takes one page.
    Band &page = def.addBand(Band::detail(267));
    switch (kind) {
    case OwnerForm::Kind::Application:
        addApplicationPage(page);
        break;
    case OwnerForm::Kind::LandRequest:
    case OwnerForm::Kind::Coordination:
    case OwnerForm::Kind::Subsidy:
    case OwnerForm::Kind::SubsidyCalculated:
        common::addOfficialForm(page, officialForm(kind), {.animalKind = u"KRAVE"_s, .species = u"GOVEDA"_s});
        break;
    }
    return def;
}

// The working year; 0 (blank on the forms) when the row holds none: the
// procedures ask for it before they print.
int workingYear()
{
    return common::heldWorkingYear().value_or(0);
}

} // namespace

// Counts the owner's cows, heifers and breeds in GRLA, then adds to the heifers the young stock of
// the right age that GRLA does not hold yet. The caller must test out.read first: when it is a
// failure, the counts may be partial.
ApplicationCounts applicationCounts(data::Session &session, const QString &owner, int year)
{
    ApplicationCounts out;
    GRLA &animal = session.record<GRLA>();
    const GRLA savedAnimal = animal;
    data::TableAccess &animals = session.access<GRLA>();
    // The GRLA buffer has not been changed yet, so this way out has nothing to restore.
    if (out.read = animals.open(); !out.read)
        return out;
    animal = GRLA();
    animal.SH_VLASNIKA = owner;
    data::Result r = animals.first(GRLA::Key::Po_Vlasniku, 1);
    for (; r; r = animals.next()) {
        // An animal with status I, in either case and with trailing blanks ignored, counts neither
        // as a cow or heifer nor towards the breeds.
        if (Internal::clipped(animal.STATUS).compare(u"I"_s, Qt::CaseInsensitive) == 0)
            continue;
        if (animal.JUNICA)
            ++out.heifers;
        else
            ++out.cows;
        // The first three different breeds are kept in the order they are read: A, B, A, C, D
        // gives A, B, C.
        const QString breed = Internal::clipped(animal.RASA);
        if (out.breeds.size() < 3 && !out.breeds.contains(breed))
            out.breeds << breed;
    }
    // The access to GRLA stays open, because the candidates from the young stock are looked up
    // through it further down.
    out.read = Internal::readEnd(r);

    // Young stock counts only for an active owner other than "999".
    const std::optional<VLASNICI> row = Internal::readRow<VLASNICI>(session, VLASNICI::Key::Po_ShVlasnika, [&](VLASNICI &v) {
        v.SH_VLASNIKA = owner;
    });
    if (out.read && Internal::clipped(owner) != u"999"_s && row && row->NEAKTIVAN != 1) {
        // Without a year this is 0, so a positive DATUM gives a negative age and no young animal
        // is counted.
        const qint32 yearEnd = year > 0 ? core::dayNumber(year, 12, 31) : 0;
        Podmlad &young = session.record<Podmlad>();
        const Podmlad savedYoung = young;
        data::TableAccess &youngStock = session.access<Podmlad>();
        if (out.read = youngStock.open(); out.read) {
            young = Podmlad();
            young.SH_VLASNIKA = owner;
            QStringList candidates;
            data::Result y = youngStock.first(Podmlad::Key::Po_Vlasniku, 1);
            for (; y; y = youngStock.next()) {
                // Age in days at the end of the working year, with 365 and 900 both included
                // below. For 2023, a DATUM of 1 March 2022 gives 670 and counts, while 1 July 2023
                // gives 183 and does not.
                const qint32 age = yearEnd - young.DATUM;
                // Passed over are rows whose STATUS_T or POL is M in either case, and those with
                // IZLUCEN other than 0.
                if (Internal::clipped(young.STATUS_T).compare(u"M"_s, Qt::CaseInsensitive) != 0 && young.IZLUCEN == 0
                    && Internal::clipped(young.POL).compare(u"M"_s, Qt::CaseInsensitive) != 0 && age >= 365 && age <= 900)
                    candidates << young.IDG;
            }
            // A read that broke off makes out.read a failure, and the loop over the candidates
            // then stops before its first lookup.
            out.read = Internal::readEnd(y);
            youngStock.close();
            young = savedYoung;
            // A calf already in the register is counted there.
            for (const QString &id : candidates) {
                if (!out.read)
                    break;
                animal = GRLA();
                animal.IDG = id;
                // Three outcomes: not found adds a heifer; found adds nothing, as the loop over
                // GRLA has dealt with that animal; any other failure goes into out.read and ends
                // the loop at its next turn.
                const data::Result found = animals.fetch(GRLA::Key::Po_IDG);
                if (found.code() == data::RecordNotFound)
                    ++out.heifers;
                else
                    out.read = Internal::readEnd(found);
            }
        }
    }
    animals.close();
    // Restored only now, because each lookup above overwrites the buffer with the candidate's
    // identifier.
    animal = savedAnimal;
    return out;
}

// These must be the names registerLetterProcedures registers, as formDefinition names the report
// with them.
QString OwnerForm::procedureName(Kind kind)
{
    switch (kind) {
    case Kind::Application: return u"IspisPrijava"_s;
    case Kind::LandRequest: return u"IspisZahtevZem"_s;
    case Kind::Coordination: return u"IspisKoordinacija"_s;
    case Kind::Subsidy: return u"IspisPodsticaj"_s;
    case Kind::SubsidyCalculated: break;
    }
    return u"IspisPodsticajAP"_s;
}

// The texts are both the choices offered and the values the constructor compares. It tests only
// for "po prezimenu"; any other text, an empty one included, sorts by place.
QStringList OwnerForm::applicationOrders() { return {u"po mestu"_s, u"po prezimenu"_s}; }

struct OwnerForm::Private
{
    // Holds the report itself. controller() and request() return references into it, so the
    // OwnerForm must outlive the run that uses them.
    Private(data::Session &session, Kind kind) : print(session, VLASNICI::def(), formDefinition(kind)) {}
    report::ViewReport print;
};

OwnerForm::OwnerForm(data::Session &session, Kind kind, const QString &order, const SubsidyCalculation &calculation)
    : d(std::make_unique<Private>(session, kind))
{
    data::View &view = d->print.view();
    using J = data::View::Join;
    using OC = data::View::OrderColumn;
    view.join(MESTA::def(), J::LeftOuter, {{VLASNICI::Field::SH_MESTA, MESTA::Field::SH_MESTA}});
    // The row callbacks keep this pointer, so the session must live as long as the form.
    data::Session *s = &session;
    const auto set = [](ui::AppState &state, const char *name) { return state.setting(QString::fromLatin1(name)); };
    ui::AppState &state = ui::AppState::instance();
    report::ViewReport::StartValues start = {{u"FIRMA"_s, Internal::firmName()},
                                             {u"ADRESA_FIRME"_s, set(state, "Adresa")},
                                             {u"MESTO_FIRME"_s, set(state, "Mesto")}};
    if (kind == Kind::Application) {
        // SH_VLASNIKA comes last in both orders, so owners with the same name still print in a
        // fixed sequence.
        if (order.compare(u"po prezimenu"_s, Qt::CaseInsensitive) == 0)
            view.orderBy({OC{0, VLASNICI::Field::IME}, OC{0, VLASNICI::Field::SH_VLASNIKA}});
        else
            view.orderBy({OC{1, MESTA::Field::NAZIV}, OC{0, VLASNICI::Field::IME}, OC{0, VLASNICI::Field::SH_VLASNIKA}});
        // Pairs the field name on the page with the name of the setting that fills it; a pair left
        // out leaves its field without a value.
        const struct { const char *value, *setting; } rows[] = {
            {"TELEFON_FIRME", "Telefoni"}, {"FAX_FIRME", "Fax"},     {"EMAIL_FIRME", "Email"}, {"PIB_FIRME", "PIB"},
            {"RACUN_FIRME", "TekuciRacun"}, {"KADAR1", "Kadar1"},    {"KADAR2", "Kadar2"},     {"KADAR3", "Kadar3"},
            {"KADAR4", "Kadar4"},           {"KADAR5", "Kadar5"},    {"OPREMA1", "Oprema1"},   {"OPREMA2", "Oprema2"},
            {"OPREMA3", "Oprema3"},         {"OPREMA4", "Oprema4"},  {"METOD1", "Metod1"},     {"METOD2", "Metod2"},
            {"METOD3", "Metod3"}};
        for (const auto &r : rows)
            start.append({QString::fromLatin1(r.value), set(state, r.setting)});
        // Read once and captured by value, so one print uses the same year for each of its owners.
        const int year = workingYear();
        // An owner whose animals could not be counted stops the print: no page with wrong counts.
        d->print.onRecordChecked([s, year](report::ReportEngine &engine, const report::Row &row) {
            const QString owner = Internal::clipped(row.value(u"VLA:SH_VLASNIKA"_s).toString());
            const ApplicationCounts counts = applicationCounts(*s, owner, year);
            if (!counts.read)
                return cattle::ownerPrintNotPrinted(u"Grla i podmladak vlasnika %1 nisu pročitani"_s.arg(owner), counts.read);
            engine.setValue(u"KRAVE"_s, counts.cows);
            engine.setValue(u"JUNICE"_s, counts.heifers);
            // value(i) gives an empty string past the end of the list, so an owner with one breed
            // clears the RASA2 and RASA3 set for the owner before him.
            for (int i = 0; i < 3; ++i)
                engine.setValue(u"RASA%1"_s.arg(i + 1), counts.breeds.value(i));
            return QString();
        });
    } else {
        view.join(Sluzbe::def(), J::LeftOuter, {{MESTA::Field::SH_SLUZBE, Sluzbe::Field::SH_SLUZBE}}, 1);
        view.orderByKey(VLASNICI::Key::Po_ShVlasnika);
        // Narrows the print to one owner, taken from the session's VLASNICI buffer at this moment;
        // the caller must have the wanted row there before building the form.
        d->print.setBaseFilter(
            C::compare(0, VLASNICI::Field::SH_VLASNIKA, C::Op::Equal, session.record<VLASNICI>().SH_VLASNIKA));
        const int year = workingYear();
        start.append({u"GODINA"_s, year});
        start.append({u"BROJ_GRLA"_s, calculation.animals});
        start.append({u"IZNOS_PO_GRLU"_s, QVariant::fromValue(calculation.amount)});
        // The number of animals becomes a Decimal without decimals, so the product is worked out
        // in decimals and not in floating point: 12 animals at 250.50 make 3006.00.
        start.append({u"UKUPNO"_s, QVariant::fromValue(calculation.amount * core::Decimal::fromUnits(calculation.animals, 0))});
        // Only the calculated subsidy uses the chosen copies, and a kept 0 or less still prints
        // one; the other official forms print one copy.
        d->print.request().copies = kind == Kind::SubsidyCalculated ? std::max(1, calculation.copies) : 1;
        d->print.onRecordChecked([s, kind](report::ReportEngine &engine, const report::Row &row) {
            // Five holdings are collected; the forms have room for three. A form whose holdings cannot be
            // read is not printed with them left blank.
            const QString owner = Internal::clipped(row.value(u"VLA:SH_VLASNIKA"_s).toString());
            QStringList holdings;
            // An owner with no holdings is not a failure: the list is then empty and the form
            // prints. Only a failed read returns a text and stops it.
            if (const data::Result r = Internal::ownerHoldings(*s, owner, 5, &holdings); !r)
                return cattle::ownerPrintNotPrinted(
                    u"Identifikatori gazdinstava (HID) vlasnika %1 nisu pročitani"_s.arg(owner), r);
            common::setOfficialFormValues(engine, row, officialForm(kind), holdings);
            return QString();
        });
    }
    // Handed over last, because both branches above still append to the list.
    d->print.setStartValues(std::move(start));
}

// Defined here, where Private is complete, because the unique_ptr needs the whole type to delete
// it.
OwnerForm::~OwnerForm() = default;

report::ReportController &OwnerForm::controller() { return d->print.controller(); }

report::ReportRequest &OwnerForm::request() { return d->print.request(); }

} // namespace krave
