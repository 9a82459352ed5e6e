/*
 * Declares the birth register's list, runs the kinship check over a period and builds the two
 * prints of a male's services. Tables arrive as definitions and their fields and keys are found by
 * name through FlockNamedRow, so the code is not tied to one program's record types. The list
 * leads to the run: its kinship action calls it, and the run takes its period from the application
 * state and refills the dams' and the sires' session buffers for each birth. The prints are
 * independent of both and hand back a report for the caller to run.
 */
#include "flockbirthlists.h"

#include "flocknamedrow.h"

using namespace Qt::StringLiterals;

namespace flock::Internal {

// Reads all births of the period into memory first, then looks up both parents of each and asks
// about their matches. It works in the list's own session, so the dams' and sires' buffers there
// are overwritten.
void kinshipRun(ui::ListWindow &list, const data::TableDef &births, const data::TableDef &damsTable,
                const data::TableDef &siresTable, const FlockBirthWords &words)
{
    // The period is read from the application state below only once this procedure has completed;
    // any other answer ends the run before a table is touched.
    if (list.callProcedure(QStringLiteral("OdDoDatuma"), ui::RequestCode::None) != ui::ResponseCode::Completed)
        return;
    data::Session &s = *list.session();
    const ui::Period period = ui::AppState::instance().period();
    // A run that cannot read says so: an empty run would read as no kinship found.
    const auto unread = [&list](const data::Result &failed) {
        // The database's own words close the message, so the user can pass the cause on.
        ui::MessageBox::show(u"Provera srodstva nije urađena: registar perioda nije pročitan, pa nijedno parenje nije "
                             u"provereno. Proverite vezu sa bazom, pa pokušajte ponovo.\n"_s
                                 + failed.error().engineWords(),
                             QString(), ui::MessageIcon::Error, u"&OK"_s, 1, true, list.window());
    };
    QList<KinshipRunBirth> rows;
    if (const data::Result r = kinshipRunBirths(s, QString::fromLatin1(births.label), period.from, period.to, rows); !r)
        return unread(r);
    data::TableAccess &dams = s.access(damsTable);
    data::TableAccess &sires = s.access(siresTable);
    if (const data::Result r = dams.open(); !r)
        return unread(r);
    if (const data::Result r = sires.open(); !r)
        return unread(r);
    // Created after the reads that can fail, so a failed run shows its message without this window
    // appearing first.
    KinshipRunWindow window(list.window(), words);
    const FlockNamedRow dam(damsTable, s.buffer(damsTable));
    const FlockNamedRow sire(siresTable, s.buffer(siresTable));
    for (const KinshipRunBirth &b : rows) {
        // Shown before the lookups, so the day moves on even for births that are then passed over.
        window.show(b.day);
        // The key fields are filled in the session buffers, because the lookups below search by
        // what the buffers hold.
        dam.text("SH_VLASNIKA") = b.owner;
        dam.text("TETOVIR") = b.dam;
        sire.text("SH_VLASNIKA") = b.owner;
        sire.text("TETOVIR") = b.sire;
        bool sireFound = false;
        // A blank identifier skips this step, and the sire is then sought by owner and tattoo
        // alone.
        if (words.kinshipRunBySireId && !b.sireId.trimmed().isEmpty()) {
            sire.text("ACS") = b.sireId;
            sireFound = bool(sires.fetch(sire.key("PO_ACS")));
            if (!sireFound) {
                // The tattoo search below needs the birth row's owner and tattoo, whatever the
                // missed fetch left in the buffer.
                sire.text("SH_VLASNIKA") = b.owner;
                sire.text("TETOVIR") = b.sire;
            }
        }
        if (!sireFound)
            sireFound = firstOfOwnerTattoo(sires, sire.key("PO_VL_TET"));
        // The dam's lookup stands first in the condition so that it runs for every birth; both
        // buffers must hold this birth's parents before their pedigrees are compared.
        if (!firstOfOwnerTattoo(dams, dam.key("PO_VL_TET")) || !sireFound)
            continue;
        if (!window.ask(b, kinshipMatches(flock::KinshipForm::Ask, b.sire, pedigreeOf(sire), pedigreeOf(dam))))
            break;
    }
}

// Puts together a column report over the births and narrows it to one male. `book` switches the
// title, some headings and the closing band; the program's words decide whether the book also has
// a layout of its own.
std::unique_ptr<report::ViewReport> servicesPrint(data::Session &session, const data::TableDef &births,
                                                  const ServicesSire &sire, const FlockBirthWords &w, bool book,
                                                  const QString &query)
{
    using report::Item;
    const ui::AppState &state = ui::AppState::instance();
    const QString title = book ? w.bookPrintTitle : w.servicesPrintTitle;
    // Only the book can take the separate layout, so the services' print keeps the shared places
    // even when the words ask for it.
    const bool ownForm = book && w.bookOwnForm;
    QList<Item> header{Item::text(0, 0, state.setting(u"NAZIVFIRME"_s).trimmed()), report::titleText(70, 0, title),
                       Item::text(0, 5, state.setting(u"ADRESA"_s).trimmed()),
                       Item::text(0, 10, state.setting(u"MESTO"_s).trimmed())};
    if (ownForm)   // four labels and values on one line: a size smaller
        header << Item::text(0, 16, u"Rasa:"_s).points(8) << Item::text(9, 16, sire.breed.trimmed().left(25)).points(8)
               << Item::text(57, 16, w.printSireTattoo).points(8) << Item::text(84, 16, sire.tattoo.trimmed()).points(8)
               << Item::text(108, 16, w.printSireId).points(8) << Item::field(120, 16, u"IDO"_s, u"@s20"_s).points(8)
               << Item::text(160, 16, u"HB broj:"_s).points(8) << Item::text(173, 16, sire.herdBook.trimmed()).points(8);
    else
        header << Item::text(0, 16, w.printSireTattoo) << Item::text(32, 16, sire.tattoo.trimmed())
               << Item::text(60, 16, u"HB broj:"_s) << Item::text(75, 16, sire.herdBook.trimmed())
               << Item::text(105, 16, u"Rasa:"_s) << Item::text(116, 16, sire.breed.trimmed())
               << Item::text(150, 16, w.printSireId) << Item::field(165, 16, u"IDO"_s, u"@s20"_s);
    if (!book && w.servicesHeadingsBoxed)
        header << Item::box(0, 22, 198, 17);
    // Where each column starts: the shared places, or the book's form's.
    const double at[] = {0, 22, 48, 72, 92, 108, 128, 142, 156};
    // Must keep the same nine entries in the same order as the shared places, since the columns
    // below index either array.
    const double formAt[] = {0, 17, 41, 62, 80, 97, 119, 133, 149};
    const double *x = ownForm ? formAt : at;
    // The first column's width is the gap to the second less 2: 22 - 0 - 2 = 20 at the shared
    // places, 17 - 0 - 2 = 15 on the book's own form.
    report::ColumnReport columns{
        .name = book ? u"KnjigaPripusta"_s : u"IspisPripusta"_s,
        .title = book ? QString() : u"PJAG Report"_s,
        .headerHeight = 40,
        .header = header,
        .titleY = 23,
        .columns = {{u"Datum\npripusta"_s, u"DATUM_O"_s, u"@D5B"_s, x[0], x[1] - x[0] - 2},
                    {w.printDamColumn, u"TETOVIR_M"_s, u"@s12"_s, x[1]},
                    {w.printBornColumn, u"DATUM"_s, u"@d5"_s, x[2], ownForm ? 19.0 : 20.0},
                    {book ? w.bookTypeColumn : w.printTypeColumn, u"TIP"_s, u"@s1"_s, x[3]},
                    {w.printSexColumn, u"POL"_s, u"@s1"_s, x[4]},
                    {w.printWeightColumn, u"TEZINA"_s, u"@n5.2"_s, x[5], 14},
                    {u"Broj\nregistra\npodmlatka"_s, u"BROJ_REGISTRA"_s, u"@s6"_s, x[6]},
                    {QString(), u"GODREG"_s, u"@n04"_s, x[7]},
                    {u"Primedba"_s, u"PRIMEDBA"_s, u"@s20"_s, x[8]}},
        .detailHeight = ownForm ? 6.0 : 5.0,
        .countText = book ? QString() : u"Ukupno pripusta:"_s};
    report::ReportDefinition def = columns.definition();
    // The book ends in a certification with two signature lines and places for stamps; the
    // services' print ends in its count instead.
    if (book) {
        report::Band &close = def.addBand(report::Band::reportFooter(40));
        close.add(Item::text(0, 6, u"Overava odgovorno lice:"_s));
        close.add(Item::text(0, 16, u"Osnovna odgajivačka organizacija"_s));
        close.add(Item::text(100, 16, u"Regionalna odgajivačka organizacija"_s));
        close.add(Item::line(0, 30, 60, 30));
        close.add(Item::line(100, 30, 160, 30));
        close.add(Item::text(70, 26, u"M.P."_s));
        close.add(Item::text(170, 26, u"M.P."_s));
    }
    const FlockNamedRow names(births);
    auto print = std::make_unique<report::ViewReport>(session, births, def);
    print->view().orderByKey(names.key("PO_IDO"));
    // The male's identifier is the base filter, kept apart from the list's query, so a query can
    // narrow the print but not bring in another male's births.
    print->setBaseFilter(data::Condition::compare(0, names.field("IDO"), data::Condition::Op::Equal, sire.id.trimmed()));
    // The book ignores `query` and so covers all services of the male.
    if (!book)
        print->request().pendingFilter = query;
    return print;
}

} // namespace flock::Internal

namespace flock {

// Fills the declaration from the tables and the program's words. Field numbers are looked up here
// once, and the callbacks keep copies of what they need because they run after this function has
// returned.
ui::ListDeclaration flockBirthsListOf(const FlockBirthListTables &t)
{
    using J = data::View::Join;
    const FlockNamedRow b(*t.births);
    const FlockNamedRow o(*t.owners);
    const FlockNamedRow p(*t.places);
    const FlockBirthWords &w = t.words();
    ui::ListDeclaration d;
    d.primary = t.births;
    d.title = w.birthsTitle;
    // Outer joins keep a birth in the list when its owner, place or office is missing. Each join
    // hangs on the one before: birth to owner, owner to place, place to office.
    const int owner = d.join(*t.owners, J::LeftOuter, {{b.field("SH_VLASNIKA"), o.field("SH_VLASNIKA")}});
    // No column shows places or offices, yet the query items on MES and SLU below need both joins.
    const int place = d.join(*t.places, J::LeftOuter, {{o.field("SH_MESTA"), p.field("SH_MESTA")}}, owner);
    d.join(*t.offices, J::LeftOuter, {{p.field("SH_SLUZBE"), FlockNamedRow(*t.offices).field("SH_SLUZBE")}}, place);
    d.form = u"UpdateJagnjenja"_s;
    // The words choose how the date locator behaves; the order itself is the same for both.
    d.order(u"&1) Datum"_s, b.key("PO_DATUMU"),
            w.birthsStepLocator ? ui::LocatorKind::Step : ui::LocatorKind::Incremental);
    // Leaves out rows whose dam's tattoo is three dots. The text names the prefix PJA directly, as
    // the query items do with VLA, MES and SLU, so the tables passed in must carry these prefixes.
    d.filter = u"PJA:TETOVIR_M <> '...'"_s;
    d.column(u"SIFRA"_s, b.field("SH_VLASNIKA"), u"@s4"_s);
    d.column(u"VLASNIK"_s, o.field("IME"), u"@s25"_s, owner);
    d.column(u"TETOVIR"_s, b.field("TETOVIR"), u"@s12"_s);
    d.column(u"ID"_s, b.field("ACS"), u"@s20"_s);
    d.column(u"BROJ"_s, b.field("BROJ_REGISTRA"), u"@n6b"_s).group = u"BROJ REGISTRA"_s;
    d.column(u"GODINA"_s, b.field("GODREG"), u"@n04"_s).group = u"BROJ REGISTRA"_s;
    d.column(u"DATUM"_s, b.field("DATUM"), u"@d5"_s);
    d.column(u"POL"_s, b.field("POL"), u"@s1"_s);
    d.column(u"TETOVIR O"_s, b.field("TETOVIR_O"), u"@s12"_s);
    d.column(u"TETOVIR M"_s, b.field("TETOVIR_M"), u"@s12"_s);
    d.column(u"TIP"_s, b.field("TIP"), u"@s1"_s);
    d.column(u"TEZINA"_s, b.field("TEZINA"), u"@n5.2"_s);
    d.column(w.youngColumn, b.field("OPIS1"), u"@s8"_s);
    // The internal mark appears exactly once, either here or just after the breed, as the words
    // say.
    if (w.internalMarkBeforeBreed)
        d.column(u"INT OZNAKA"_s, b.field("INT_OZNAKA"), u"@s20"_s);
    d.column(u"RASA"_s, b.field("RASA"), u"@s25"_s);
    if (!w.internalMarkBeforeBreed)
        d.column(u"INT OZNAKA"_s, b.field("INT_OZNAKA"), u"@s20"_s);
    d.column(u"NAPOMENA"_s, b.field("MANA"), u"@s15"_s);
    // Kept as plain numbers so the colour callback can capture them by value; `b` is gone by the
    // time rows are drawn.
    const int weaned = b.field("DATUMZ");
    const int use = b.field("UPOTREBA");
    d.rowColours = [weaned, use](const ui::RecordListView &list, const data::ViewRow &row) {
        return Internal::weaningColours(list, row, weaned, use);
    };
    // Every item compares the field's value in capitals (a number or a date
    // as what it is: the query form leaves those as typed).
    d.query(u"BrowseJagnjenja"_s,
            {{u"TETOVIR_M"_s, u"UPPER(PJA:TETOVIR_M)"_s, u"@s12"_s},
             {u"TETOVIR_O"_s, u"UPPER(PJA:TETOVIR_O)"_s, u"@s12"_s},
             {u"TETOVIR"_s, u"UPPER(PJA:TETOVIR)"_s, u"@s12"_s},
             {u"DATUM"_s, u"UPPER(PJA:DATUM)"_s, u"@d5"_s},
             {u"POL"_s, u"UPPER(PJA:POL)"_s, u"@s1"_s},
             {u"BROJ_REGISTRA"_s, u"UPPER(PJA:BROJ_REGISTRA)"_s, u"@s6"_s},
             {u"GODINA REGISTRA"_s, u"UPPER(PJA:GODREG)"_s, u"@n04"_s},
             {u"TIP"_s, u"UPPER(PJA:TIP)"_s, u"@s1"_s},
             {u"TEZINA"_s, u"UPPER(PJA:TEZINA)"_s, u"@n5.2"_s},
             {u"DATUM ZALUCENJA"_s, u"UPPER(PJA:DATUMZ)"_s, u"@d5"_s},
             {u"TEZINA PRI ZALUČENJU"_s, u"UPPER(PJA:TEZINAZ)"_s, u"@n5.2"_s},
             {u"OPIS JAGNJETA"_s, u"UPPER(PJA:OPIS1)"_s, u"@s8"_s},
             {u"OPIS JAGNJENJA"_s, u"UPPER(PJA:OPIS2)"_s, u"@s15"_s},
             {u"KOMENTAR"_s, u"UPPER(PJA:MANA)"_s, u"@s15"_s},
             {u"ŠIFRA VLASNIKA"_s, u"UPPER(PJA:SH_VLASNIKA)"_s, u"@s4"_s},
             {u"VLASNIK"_s, u"UPPER(VLA:IME)"_s, u"@s25"_s},
             {u"SIFRA MESTA"_s, u"UPPER(MES:SH_MESTA)"_s, u"@s5"_s},
             {u"MESTO"_s, u"UPPER(MES:NAZIV)"_s, u"@s25"_s},
             {u"SIFRA SLUZBE"_s, u"UPPER(SLU:SH_SLUZBE)"_s, u"@n02"_s},
             {u"RASA"_s, u"UPPER(PJA:RASA)"_s, u"@s25"_s},
             {u"ID"_s, u"UPPER(PJA:ACS)"_s, u"@s20"_s}});
    // The progeny test prints what the list's query lets through.
    ui::ListAction bioTest = common::startWithListQuery(w.bioTestButton, u"BioTest"_s);
    bioTest.name = u"bioTest"_s;
    // Lets the test start from an empty list too.
    bioTest.needsRows = false;
    d.action(bioTest);
    // `t` is captured by value: it holds only pointers to the definitions and to the words'
    // function, so the copy stays usable as long as those definitions live. The words are fetched
    // anew at each run.
    d.action({.name = u"kinship"_s, .text = w.kinshipButton,
              .run = [t](ui::ListWindow &list, const data::FilterExpression &) {
                  Internal::kinshipRun(list, *t.births, *t.dams, *t.sires, t.words());
              },
              .rereadAfter = false});
    return d;
}

} // namespace flock
