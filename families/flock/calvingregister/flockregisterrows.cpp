/*
 * Turns the tables and field names handed over in a FlockRegisterRecords into the register's
 * joined view, its filters, text export, prints, key count, editable list and tattooing extract.
 * Each view takes its joins from flockRegisterJoins, so a table has the same position in all of
 * them. The export, the register's print and the key count share flockSelectionFilterOver, while
 * the list and the extract state their own conditions. Edits work on the session's record buffers:
 * the row to store is read from the births buffer, and the kinship check afterwards loads the
 * parents into theirs.
 */
#include "flockregister.h"

#include "families/flock/calvings/flocknamedrow.h"

using namespace Qt::StringLiterals;

namespace flock::Internal {

// The births table is position 0, so the first entry here becomes position 1, and `from` names the
// position whose fields stand on the left of the pair. Places, for example, is the third entry,
// hence position 3 (FlockRegPlace), and joins from position 2, the owner. Moving an entry without
// changing the enum would make `from` and the columns' table numbers point at other tables. Two
// chains of owner, place and office start at the birth: one by SH_VLASNIKA, one by REGVLASNIK.
QList<FlockRegisterJoin> flockRegisterJoins(const FlockRegisterRecords &r)
{
    const FlockNamedRow b(*r.births);
    const FlockNamedRow d(*r.dams);
    const FlockNamedRow o(*r.owners);
    const FlockNamedRow p(*r.places);
    const FlockNamedRow f(*r.offices);
    const FlockNamedRow bo(*r.breederOwners);
    const FlockNamedRow bp(*r.breederPlaces);
    const FlockNamedRow bf(*r.breederOffices);
    return {{r.dams, {{b.field("IDM"), d.field("ACS")}}, 0},
            {r.owners, {{b.field("SH_VLASNIKA"), o.field("SH_VLASNIKA")}}, 0},
            {r.places, {{o.field("SH_MESTA"), p.field("SH_MESTA")}}, FlockRegOwner},
            {r.offices, {{p.field("SH_SLUZBE"), f.field("SH_SLUZBE")}}, FlockRegPlace},
            {r.breederOwners, {{b.field("REGVLASNIK"), bo.field("SH_VLASNIKA")}}, 0},
            {r.breederPlaces, {{bo.field("SH_MESTA"), bp.field("SH_MESTA")}}, FlockRegBreeder},
            {r.breederOffices, {{bp.field("SH_SLUZBE"), bf.field("SH_SLUZBE")}}, FlockRegBreederPlace}};
}

namespace {

// The joins are outer, so a birth whose dam, owner or place is not found still stays in the view.
void joinRegisterView(data::View &view, const FlockRegisterRecords &r)
{
    for (const FlockRegisterJoin &j : flockRegisterJoins(r))
        view.join(*j.table, data::View::Join::LeftOuter, j.on, j.from);
}

} // namespace

data::Condition flockSelectionFilterOver(const data::TableDef &births, const FlockRegisterSelection &s)
{
    const FlockNamedRow b(births);
    return flockSelectionFilter(s, b.field("RASA"), b.field("DATUM"), b.field("BROJ_REGISTRA"));
}

// Takes one of two ways: a blank query goes to the direct statement, any other needs the joined
// view, because its conditions are read against that view.
data::Result writeFlockRegisterTextOver(data::Session &session, const FlockRegisterRecords &r,
                                        const FlockRegisterSelection &selection, const QString &path,
                                        const std::function<bool(int)> &progress, bool *cancelled)
{
    // Cleared before anything can fail, so an early error return is not taken for a cancelled run.
    if (cancelled)
        *cancelled = false;
    if (selection.query.trimmed().isEmpty()) {
        if (data::Result opened = session.access(*r.births).open(); !opened)
            return opened;
        return streamFlockRegisterText(session, r.tables, selection, path, progress, cancelled);
    }
    const FlockNamedRow b(*r.births);
    data::View view(session, *r.births);
    joinRegisterView(view, r);
    view.orderByKey(b.key("PO_REGISTRU"));
    QString error;
    // Read after the joins are in place. A query that cannot be read ends the export here, before
    // any writing starts, with the parser's own words as the error.
    const std::optional<data::Condition> query = report::filterLanguage(view)(selection.query, &error);
    if (!query)
        return data::Error(data::BackEndError, error);
    view.setFilter(flockSelectionFilterOver(*r.births, selection) && *query);
    // The numbers are handed over as a bare list, so their order carries the meaning: a name moved
    // or inserted here shifts what flockRegisterLine receives at each position.
    QList<int> fields;
    for (const char *name : {"BROJ_REGISTRA", "GODREG", "TETOVIR", "POL", "DATUM", "DATUMZ", "TIP", "TETOVIR_O",
                             "TETOVIR_M", "TEZINA", "TEZINA30", "TEZINAZ", "KLASA", "MANA"})
        fields.append(b.field(name));
    const FlockNamedRow bo(*r.breederOwners);
    const QList<int> breeder{bo.field("IME"), bo.field("ADRESA")};
    const int placeName = FlockNamedRow(*r.breederPlaces).field("NAZIV");
    return writeFlockRegisterView(
        view, path, [&](const data::ViewRow &row) { return flockRegisterLine(view, row, fields, breeder, placeName); },
        progress, cancelled);
}

std::unique_ptr<report::ViewReport> flockRegisterPrintOver(data::Session &session, const FlockRegisterRecords &r,
                                                           FlockRegisterLayout layout,
                                                           const FlockRegisterSelection &selection, int copies)
{
    auto print = std::make_unique<report::ViewReport>(
        session, *r.births, flockRegisterLayoutDefinition(layout, core::clipped(selection.breed), r.words()));
    joinRegisterView(print->view(), r);
    print->view().orderByKey(FlockNamedRow(*r.births).key("PO_REGISTRU"));
    // A copy, because numberedOnly is decided by the layout and overrides what the caller set:
    // true for Cyrillic, false for Latin and Newer. The unchanged selection is what goes on to
    // prepareFlockRegisterPrint, together with its query, which the base filter does not contain.
    FlockRegisterSelection s = selection;
    s.numberedOnly = layout == FlockRegisterLayout::Cyrillic;
    print->setBaseFilter(flockSelectionFilterOver(*r.births, s));
    prepareFlockRegisterPrint(*print, session, r.tables, layout, r.words(), selection, copies);
    if (layout == FlockRegisterLayout::Newer && !r.words().newerPdfName.isEmpty())
        print->controller().setDocumentInfo({.title = r.words().newerPdfName, .subject = r.words().newerPdfName});
    // The older forms' file names a subject of its own and the program that wrote it.
    if (layout != FlockRegisterLayout::Newer && !r.words().olderPdfName.isEmpty())
        print->controller().setDocumentInfo({.subject = r.words().olderPdfName,
                                             .creator = r.words().olderPdfCreator,
                                             .producer = r.words().olderPdfName});
    return print;
}

// `rows` must point to a number: it is set to 0 at once and gets the count only when both the open
// and the count succeed, so after an error it reads 0.
data::Result flockRowsWithoutKeysOver(data::Session &session, const FlockRegisterRecords &r,
                                      const FlockRegisterSelection &s, int *rows)
{
    *rows = 0;
    data::View view(session, *r.births);
    joinRegisterView(view, r);
    data::Condition filter = flockSelectionFilterOver(*r.births, s) && flockNoKeysFilter();
    if (!s.query.trimmed().isEmpty()) {
        QString error;
        const std::optional<data::Condition> q = report::filterLanguage(view)(s.query, &error);
        if (!q)
            return data::Error(data::BackEndError, error);
        filter = filter && *q;
    }
    view.setFilter(filter);
    qint64 counted = 0;
    if (data::Result opened = view.open(); !opened)
        return opened;
    if (data::Result c = view.count(&counted); !c)
        return c;
    *rows = int(counted);
    return {};
}

// The caller must have the row in the session's births buffer. A delete removes it directly,
// without the birth service or the kinship question; inserts and updates go through both.
data::Result writeFlockRegisterRowOver(ui::RowWrite write, data::Session &session, const FlockRegisterRecords &records,
                                       const QString &breed)
{
    data::TableAccess &table = session.access(*records.births);
    // Built with a buffer, the named row reads and writes the record's values; built from the
    // definition alone, as elsewhere here, it serves to look up field and key numbers.
    const FlockNamedRow r(*records.births, session.buffer(*records.births));
    if (write == ui::RowWrite::Delete)
        return table.remove();
    const bool insert = write == ui::RowWrite::Insert;
    // The register is the breed's: a lambing typed into it is of that breed.
    if (insert && core::clipped(r.text("RASA")).isEmpty())
        r.text("RASA") = breed;
    FlockBirthSave service(session, records.birthTables(), records.profile());
    // An identifier already in the row is kept. The breed and RECNO are filled in before
    // birthWriteOf builds the write from the row.
    if (insert && core::clipped(r.text("RECNO")).isEmpty())
        r.text("RECNO") = service.newRowId(core::Clock::current());
    FlockBirthWrite w = birthWriteOf(r, insert);
    // An insert asks the service to update the dam as well; a correction of an existing row leaves
    // that off.
    w.updateDam = insert;
    // The service calls this back to store the row. It refers to locals of this function, which is
    // sound because save() runs before they go out of scope.
    w.writeRow = [&] { return insert ? table.insert() : table.update(); };
    w.kept = u"Ono što ste uneli ostalo je u redu registra."_s;
    const FlockBirthResult result = service.save(w);
    if (!result.saved()) {
        // Told as the save worded it: the list shows an error's message.
        data::Error refused = result.result.error();
        // Just the message is replaced; the copy keeps the rest of the error as the service
        // returned it.
        refused.setMessage({result.caption, result.message});
        return refused;
    }
    // The row is already saved at this point, so the kinship check can warn but not refuse:
    // success is returned whatever it finds.
    if (askRegisterKinship()) {
        // These are the session's own dam and sire buffers, so whatever they held is replaced by
        // the parents found, or cleared.
        const FlockNamedRow dam(*records.dams, session.buffer(*records.dams));
        const FlockNamedRow sire(*records.sires, session.buffer(*records.sires));
        dam.text("ACS") = r.text("IDM");
        sire.text("ACS") = r.text("IDO");
        data::TableAccess &dams = session.access(*records.dams);
        data::TableAccess &sires = session.access(*records.sires);
        // A parent missing from the register is compared as an empty pedigree;
        // an empty identifier is never looked up (it would find an animal
        // stored without one).
        if (core::clipped(dam.text("ACS")).isEmpty() || !(dams.open() && dams.fetch(dam.key("PO_ACS"))))
            dam.clear();
        if (core::clipped(sire.text("ACS")).isEmpty() || !(sires.open() && sires.fetch(sire.key("PO_ACS"))))
            sire.clear();
        warnRegisterKinship(
            kinshipMatches(flock::KinshipForm::Warning, r.text("TETOVIR_O"), pedigreeOf(sire), pedigreeOf(dam)));
    }
    return {};
}

// The breed and period are read once, here, and kept by value: a later change of either does not
// move a list already declared.
ui::ListDeclaration flockRegisterListOver(data::Session &session, const FlockRegisterRecords &r,
                                          const data::TableDef &breeds)
{
    const FlockRegisterWords &w = r.words();
    const FlockNamedRow p(*r.births);
    ui::ListDeclaration d;
    d.title = w.listTitle;
    d.primary = r.births;
    const ui::Period period = ui::AppState::instance().period();
    const QString breed = core::clipped(FlockNamedRow(breeds, session.buffer(breeds)).text("RASA"));
    for (const FlockRegisterJoin &j : flockRegisterJoins(r))
        d.join(*j.table, data::View::Join::LeftOuter, j.on, j.from);
    d.value(u"RASA_REG"_s, [breed] { return breed; });
    d.value(u"OD_REG"_s, [period] { return period.from; });
    d.value(u"DO_REG"_s, [period] { return period.to; });
    // The three names declared above stand for the breed and the period, both end days included.
    // The remark's first letter is raised to upper case, so "x prodato" is left out just like "X".
    d.filter = u"PJA:RASA = RASA_REG AND PJA:DATUM >= OD_REG AND PJA:DATUM <= DO_REG AND UPPER(SUB(PJA:MANA, 1, 1)) <> 'X'"_s;
    d.order(u"&1) BROJ"_s, p.key("PO_REGISTRU")).locatorField = p.field("DATUM");
    d.column(u"ŠIFRA"_s, p.field("REGVLASNIK"), u"@s4"_s);
    // The name comes from the owner at registration, a joined record. It is closed to editing
    // because the row write stores the births record, not that one.
    d.column(u"VLASNIK"_s, FlockNamedRow(*r.breederOwners).field("IME"), u"@s25"_s, FlockRegBreeder).editable = false;
    d.column(u"TETOVIR"_s, p.field("TETOVIR"), u"@s12"_s);
    d.column(u"ID"_s, p.field("ACS"), u"@s20"_s);
    d.column(u"BROJ"_s, p.field("BROJ_REGISTRA"), u"@n6b"_s).group = u"BROJ REGISTRA"_s;
    d.column(u"GODINA"_s, p.field("GODREG"), u"@n04"_s).group = u"BROJ REGISTRA"_s;
    d.column(u"DATUM"_s, p.field("DATUM"), u"@d5"_s);
    d.column(u"POL"_s, p.field("POL"), u"@s1"_s);
    d.column(u"TETOVIR O"_s, p.field("TETOVIR_O"), u"@s12"_s);
    d.column(u"TETOVIR M"_s, p.field("TETOVIR_M"), u"@s12"_s);
    d.column(u"TIP"_s, p.field("TIP"), u"@s1"_s);
    d.column(u"TEZINA"_s, p.field("TEZINA"), u"@n5.2"_s);
    // Heading, field and picture come from the program's words, where the field number starts as
    // -1, so a program has to set it.
    d.column(w.noteHeading, w.noteField, w.notePicture);
    d.column(u"NAPOMENA"_s, p.field("MANA"), u"@s15"_s);
    d.editInPlace = true;
    d.storeSortOrder = true;
    d.queryFamily = w.queryFamily;
    addFlockRegisterQuery(d);
    // Looked up once here and captured by value, which spares a search by name for each row
    // coloured.
    const int damKey = p.field("MKLJUC");
    const int sireKey = p.field("OKLJUC");
    const int weaned = p.field("DATUMZ");
    d.rowColours = [damKey, sireKey, weaned](const ui::RecordListView &list, const data::ViewRow &row) {
        return flockRegisterColours(list.view(), row, damKey, sireKey, weaned);
    };
    // The session is held by pointer and must outlive the list, while the records and the breed
    // are copied into the function, since the parameters are gone by the time a row is written.
    data::Session *db = &session;
    d.writeRow = [db, r, breed](ui::RecordListView &, ui::RowWrite write, const data::ViewRow *) {
        return writeFlockRegisterRowOver(write, *db, r, breed);
    };
    addFlockRegisterActions(d, w);
    return d;
}

std::unique_ptr<report::ViewReport> flockExtractPrintOver(data::Session &session, const FlockRegisterRecords &r,
                                                          const FlockExtractRequest &request)
{
    const FlockNamedRow p(*r.births);
    auto print = std::make_unique<report::ViewReport>(session, *r.births,
                                                      flockExtractLayout(request.shortForm, r.words()));
    joinRegisterView(print->view(), r);
    print->view().orderByKey(p.key("PO_REGISTRU"));
    // Selects by the owner in SH_VLASNIKA, so rows without one do not appear unless it was filled
    // in beforehand. COALESCE matters for a birth with no remark: NULL NOT LIKE 'X%' is not true
    // in SQL, and the row would drop out.
    data::Condition filter = data::Condition::between(FlockRegYoung, p.field("DATUM"), request.from, request.to)
                             && data::Condition::sql(QStringLiteral("UPPER(COALESCE({t0}.MANA, '')) NOT LIKE 'X%'"))
                             && data::Condition::compare(FlockRegYoung, p.field("SH_VLASNIKA"),
                                                         data::Condition::Op::Equal, request.owner);
    // A missing identifier and an empty one are both turned away; a tattoo alone does not count.
    if (request.onlyTagged)
        filter = filter && data::Condition::sql(QStringLiteral("COALESCE({t0}.ACS, '') <> ''"));
    // The request's query is not part of this filter; it travels with the request into
    // prepareFlockExtract.
    print->setBaseFilter(filter);
    prepareFlockExtract(*print, session, r.tables, request, r.words());
    return print;
}

} // namespace flock::Internal
