/*
 * Declares two lists of one owner's animals: the working list, with counters, marks and procedure
 * buttons, and a plain view without the animals of status 'I'. For the working list the profile
 * names refreshBreedingDates(), which writes the latest calving and insemination dates into the
 * GRLA rows; the service-period column is then calculated from those two stored dates. Both lists
 * take the owner from the session's VLASNICI buffer when they are set up, so the caller must have
 * the right owner there beforehand.
 */
#include "owneranimals.h"

#include "families/cattle/farmviews/animalrows.h"
#include "families/cattle/registry/owneranimalslist.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/Majke.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/picture.h"
#include "platform/data/opentables.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/view.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/list/totalsbar.h"
#include "platform/ui/messagebox.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

namespace krave {

namespace {

using G = GRLA::Field;

// Positions of the joined tables in a view row, in the order of the types given to
// declareOwnerAnimalsList<GRLA, BIKOVI, Majke>. The two orders must stay in step, or cells would
// be read from the wrong table. The plain view has GRLA alone, so Animal is the one index to use
// there.
enum AnimalTable { Animal = 0, Sire = 1, Dam = 2 };

QVariant animalCell(const ui::RecordListView &list, const data::ViewRow &row, int table, int field)
{
    return list.view().value(row, table, field);
}

QIcon animalMark(QStyle::StandardPixmap pixmap)
{
    return QApplication::style()->standardIcon(pixmap);
}

// MAX over no rows gives NULL, and COALESCE turns that into 0, the "no date" value
// servicePeriodDays() tests for. An animal without calvings or inseminations therefore has an old
// stored date cleared as well.
const char *const kLastCalving =
    "UPDATE {GRLA} SET "
    "DATUM_T = COALESCE((SELECT MAX(p.DATUM_T) FROM {Promene} p WHERE p.IDG = {GRLA}.IDG), 0), "
    "DATUM_O = COALESCE((SELECT MAX(o.DATUM_O) FROM {Osemen} o WHERE o.IDG = {GRLA}.IDG), 0) "
    "WHERE SH_VLASNIKA = :owner";
// Relies on the dates kLastCalving has just written, so it must run second. The comparison is
// strict: with a calving on day 80000, an insemination on day 79700 becomes 0, while one on day
// 80000 itself is kept.
const char *const kOldInsemination =
    "UPDATE {GRLA} SET DATUM_O = 0 WHERE SH_VLASNIKA = :owner AND DATUM_T > DATUM_O";

} // namespace

// Dates are day numbers, so a difference is a count of days. With today 81000 and a calving on
// 80900, an insemination on 80960 gives 60; no insemination, or one on 80850, gives 100.
qint16 servicePeriodDays(qint32 today, qint32 lastCalving, qint32 lastInsemination)
{
    if (lastCalving == 0)
        return 0;
    // An insemination on the day of calving counts and gives 0, the same result as no calving at
    // all.
    if (lastInsemination != 0 && lastInsemination >= lastCalving)
        return qint16(lastInsemination - lastCalving);
    // An insemination older than the calving also ends up here, so the result is right even if
    // kOldInsemination has not cleared that date.
    return qint16(today - lastCalving);
}

data::Result refreshBreedingDates(data::Session &session, const QString &owner)
{
    // The three tables the statements name are opened first; if that fails, no date has been
    // changed.
    if (data::Result r = data::openTableList(session, {&GRLA::def(), &Promene::def(), &Osemen::def()}); !r)
        return r;
    data::Statement first(session, QString::fromLatin1(kLastCalving));
    first.bind(QStringLiteral("owner"), owner.trimmed());
    if (data::Result r = first.execInTransaction(); !r)
        return r;
    // This runs after the first statement has finished in its own transaction, so a failure here
    // does not undo the new dates. The service period does not depend on it, but the DATUM O
    // column would then show an insemination older than the calving.
    data::Statement second(session, QString::fromLatin1(kOldInsemination));
    second.bind(QStringLiteral("owner"), owner.trimmed());
    (void)second.execInTransaction();
    return {};
}

namespace {

common::OwnerAnimalsProfile kraveOwnerAnimals()
{
    common::OwnerAnimalsProfile p;
    // The lambdas read the buffers when they are called, not when the profile is built. The
    // heading also needs the MESTA buffer to hold the owner's place.
    p.owner = [](data::Session &s) { return s.record<VLASNICI>().SH_VLASNIKA; };
    p.heading = [](data::Session &s) { return QStringList{s.record<VLASNICI>().IME, s.record<MESTA>().NAZIV}; };
    p.refresh = &refreshBreedingDates;
    p.refreshFailure = QStringLiteral("Podaci o datumu poslednjeg telenja nisu azurirani! #");
    p.refreshFailureCode = false;   // the driver's text alone
    const struct { const char *text; quint32 rgb; } keys[] = {
        {"Izlučena grla", 0x808080}, {"Junica 2god+", 0x808000}, {"Junice", 0x0000FF},
        {"Neocenjene prvotelke", 0xFF0000}, {"Zasusena", 0x008000}};
    // The key texts contain letters outside ASCII, hence fromUtf8.
    for (const auto &k : keys)
        p.legend.append({QString::fromUtf8(k.text), k.rgb});
    p.counters = {QStringLiteral("UKUPNO"), QStringLiteral("AKTIVNIH"), QStringLiteral("IZLUCENIH"),
                  QStringLiteral("UKKRAVA"), QStringLiteral("UKJUNICA")};
    return p;
}

// The list's columns, none of them editable; `today` dates the service period.
cattle::OwnerAnimalColumnsLook animalColumns(qint32 today)
{
    // After the breed, a mark of a sire of no known breed or of another breed than the animal's.
    const auto sireBreed = [](ui::ListDeclaration &into) {
        ui::ListColumn &c = into.computed(QString(), QString(), QStringLiteral("@s1"));
        c.tip = QStringLiteral("OTAC JE DRUGE RASE");
        // Yields a code that the icon function below turns into a picture: 1 for a blank sire
        // breed, 2 for a different breed, 0 for no mark. Both names are trimmed, so "HF " and "HF"
        // agree, but the comparison is case-sensitive. The blank test has to come first, or a
        // missing breed would count as a different one.
        c.value = [](const ui::RecordListView &list, const data::ViewRow &row) -> QVariant {
            const QString breed = animalCell(list, row, Sire, BIKOVI::Field::RASA).toString().trimmed();
            if (breed.isEmpty())
                return 1;
            return breed != animalCell(list, row, Animal, G::RASA).toString().trimmed() ? 2 : 0;
        };
        // Works on the code from `value`, not on the row; the codes in the two functions must be
        // changed together.
        c.icon = [](const QVariant &v) {
            return v.toInt() == 1 ? animalMark(QStyle::SP_MessageBoxQuestion)
                                  : v.toInt() == 2 ? animalMark(QStyle::SP_DialogApplyButton) : QIcon();
        };
    };
    // After the dam, the calving and insemination days with the service period and two marks.
    const auto breeding = [today](ui::ListDeclaration &into) {
        into.column(QStringLiteral("DATUM T"), G::DATUM_T, QStringLiteral("@d5b")).tip =
            QStringLiteral("DATUM POSLEDNJEG TELENJA");
        into.column(QStringLiteral("DATUM O"), G::DATUM_O, QStringLiteral("@d5b"));
        // The column reference is finished with before the next column is declared, so none is
        // held while the list of columns grows.
        ui::ListColumn &days = into.computed(QStringLiteral("SP"), QString(), QStringLiteral("@n4b"));
        days.tip = QStringLiteral("BROJ DANA SP");
        // Nothing is stored for this column: it is worked out from the two dates of the same row.
        // `today` is captured by value because the function outlives this call.
        days.value = [today](const ui::RecordListView &list, const data::ViewRow &row) -> QVariant {
            return servicePeriodDays(today, animalCell(list, row, Animal, G::DATUM_T).toInt(),
                                     animalCell(list, row, Animal, G::DATUM_O).toInt());
        };
        {
            ui::ListColumn &c = into.column(QStringLiteral("In."), G::TELE, QStringLiteral("@s1"));
            c.icon = [](const QVariant &v) { return v.toInt() != 0 ? animalMark(QStyle::SP_DialogCancelButton) : QIcon(); };
            // Reduces the field to 1 or 0, so any non-zero number gives the same mark.
            c.value = [](const ui::RecordListView &list, const data::ViewRow &row) -> QVariant {
                return animalCell(list, row, Animal, G::TELE).toInt() != 0 ? 1 : 0;
            };
        }
        {
            ui::ListColumn &c = into.column(QStringLiteral("hb"), G::FLAG2, QStringLiteral("@s1"));
            c.tip = QStringLiteral("IZBACI SA SPISKA ZA HB BROJ");
            c.icon = [](const QVariant &v) { return v.toInt() != 0 ? animalMark(QStyle::SP_TrashIcon) : QIcon(); };
            c.value = [](const ui::RecordListView &list, const data::ViewRow &row) -> QVariant {
                return animalCell(list, row, Animal, G::FLAG2).toInt() != 0 ? 1 : 0;
            };
        }
    };
    return {.tattooHeader = QStringLiteral("TETOVIR"), .reviewDay = G::DATUMSMOTRE,
            .registerPicture = QStringLiteral("@n5b"), .afterBreed = sireBreed, .afterDam = breeding};
}

// The counters under the list, over the rows the filter lets through, and the
// fields the list's query offers.
cattle::OwnerAnimalsLook ownerAnimalsLook()
{
    return {.heiferWhere = "GRL:JUNICA <> 0",
            .birthDatePicture = "@d5",
            .ownQueryFields = {{.after = "UPPER(GRL:RBnaSmotri)",
                                .fields = {{.title = "Datum lin. ocene", .field = "UPPER(GRL:DatumLO)", .picture = "@d5b"}}}}};
}

// Buttons: the animal's procedures by name, with the highlighted animal in the buffers.
void declareAnimalButtons(ui::ListDeclaration &d)
{
    // One row per button. `menu` is the place in the pop-up menu, and its default of -1 keeps the
    // button out of it. Menu places are independent of the row order: "damMilk" is listed first
    // but has place 6, while "milk" has place 1. `needsRows` also decides whether the current row
    // is passed along.
    const struct { const char *name, *text, *procedure; bool needsRows = false, withQuery = false; int menu = -1; } buttons[] = {
        {.name = "damMilk", .text = "PROIZVODNJA MLEKA (Majke)", .procedure = "LaktacijeMajke", .needsRows = true, .menu = 6},
        {.name = "milk", .text = "PROIZVODNJA &MLEKA", .procedure = "Laktacija", .needsRows = true, .menu = 1},
        {.name = "calves", .text = "PROIZVODNJA &TELADI", .procedure = "Telenja", .needsRows = true, .menu = 2},
        {.name = "inseminations", .text = "&OSEMENJEVANJE", .procedure = "BrowseOsemen", .needsRows = true, .menu = 5},
        {.name = "treatments", .text = "&LEČENJE", .procedure = "BrowseLecenje", .needsRows = true, .menu = 10},
        {.name = "certificate", .text = "MATIČNI LIST", .procedure = "MListPoRasi", .needsRows = true, .menu = 3},
        {.name = "loHf", .text = "L.O. HF", .procedure = "IspisVlasnikLOHF", .needsRows = true, .menu = 11},
        {.name = "loSim", .text = "L.O. SIM", .procedure = "IspisVlasnikLOSIM", .needsRows = true, .menu = 12},
        {.name = "cards", .text = "KARTONI OSEMENJAVANJA", .procedure = "IzaberiKartonO", .withQuery = true},
        {.name = "blankCard", .text = "BLANKO KARTON (L)", .procedure = "BlankoKartonLek", .needsRows = true, .menu = 13},
        {.name = "pedigree", .text = "POREKLO", .procedure = "IspisGrlaRodoslov", .needsRows = true, .withQuery = true, .menu = 9},
        {.name = "print", .text = "ISPIS", .procedure = "IspisGrla_Vlasnik", .withQuery = true},
        {.name = "table1", .text = "TABELA 1", .procedure = "IzborTabele1", .needsRows = true, .withQuery = true, .menu = 7},
        {.name = "linear", .text = "LINEARNE OCENE", .procedure = "LOPoRasi", .needsRows = true, .menu = 8},
        {.name = "closed", .text = "ZAKLJUČENE LAKTACIJE", .procedure = "BrowseZakLakG", .needsRows = true, .menu = 4},
        {.name = "sheets", .text = "PROIZVODNI LISTOVI", .procedure = "VrtiPrListoveZaPDF", .needsRows = true, .withQuery = true, .menu = 14},
        {.name = "note", .text = "", .procedure = "NapomenaZaGrlo", .needsRows = true, .menu = 15},
        {.name = "certificates", .text = "MATIČNI LISTOVI", .procedure = "IspisML_pdf", .needsRows = true},
    };
    for (const auto &b : buttons) {
        const QString procedure = QString::fromLatin1(b.procedure);
        // The procedure name is copied into the action, not moved, because it is needed again
        // below. Button texts are read as UTF-8 for letters such as Č; names and procedures are
        // plain ASCII.
        ui::ListAction a{.name = QString::fromLatin1(b.name), .text = QString::fromUtf8(b.text), .procedure = procedure,
                         .needsRows = b.needsRows, .inMenu = b.menu >= 0, .withCurrentRow = b.needsRows,
                         .menuOrder = b.menu};
        // Buttons with the query get their own run function, which asks for the query text at the
        // click. It keeps a copy of the procedure name, since the local string ends with this pass
        // of the loop.
        if (b.withQuery) {
            // The print receives the list's query: its own filter narrowed by it.
            a.run = [procedure](ui::ListWindow &list, const data::FilterExpression &query) {
                list.callProcedure(procedure, {.query = query.text()});
            };
        }
        if (procedure == QLatin1String("NapomenaZaGrlo")) {
            // An icon button (startup draws it); its tip names the pop-up menu's entry.
            a.text = QStringLiteral("Napomena na radnom listu za grlo");
            a.tooltip = a.text;
        }
        // The action is moved away here, so changes to it must come before this line.
        d.action(std::move(a));
    }
}

} // namespace

OwnerAnimals::OwnerAnimals(const ui::ProcedureCall &call) : common::OwnerAnimalsWindow(call, kraveOwnerAnimals()) {}

void OwnerAnimals::declare(ui::ListDeclaration &declaration)
{
    // Day and owner are fixed once per declaration. The columns, the list's rules and the filter
    // then agree with each other, even if the date or the VLASNICI buffer changes while the list
    // is open.
    m_today = ui::AppState::instance().today();
    m_owner = session()->record<VLASNICI>().SH_VLASNIKA.trimmed();
    ui::ListDeclaration d;
    const qint32 today = m_today;
    // The active-only state is asked for through `this` whenever the list needs it, so it can
    // change while the window is open; the day is a fixed copy.
    cattle::declareOwnerAnimalsList<GRLA, BIKOVI, Majke>(
        d,
        {.title = QStringLiteral("EVIDENCIJA GRLA PO VLASNICIMA"), .columns = animalColumns(today),
         .orderName = QStringLiteral("&1) ID4"), .counts = ownerAnimalsLook()},
        [this] { return activeOnly() ? 1 : 0; }, [today] { return today; });
    // Supplies the name VLASNIK used by the filter on the next line. The owner's code stays a
    // value and is not pasted into the filter text, so its characters cannot upset the expression.
    d.value(QStringLiteral("VLASNIK"), [owner = m_owner] { return owner; });
    // The shared declaration must have set its filter already, because the owner condition is put
    // in front of it with AND. Setting the filter before that call, or leaving it empty, would
    // break the expression.
    d.filter = QStringLiteral("GRL:SH_VLASNIKA = VLASNIK AND ") + d.filter;
    declareAnimalButtons(d);
    declaration = std::move(d);
}

int OwnerAnimals::startup()
{
    if (const int level = OwnerAnimalsWindow::startup(); level != 0)
        return level;
    // The five counters are counted on every reload and always shown: their
    // bar's box, which would hide them, is not offered here.
    if (ui::TotalsBar *bar = totalsBar())
        bar->box()->hide();
    // The text given in declareAnimalButtons() served the menu entry and the tip; on the button
    // itself it gives way to an icon.
    if (QPushButton *note = button(QStringLiteral("note"))) {
        note->setText(QString());
        note->setIcon(note->style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    }
    // The label is created without a parent and gets one when the layout takes it in, so it is not
    // deleted by hand. It must exist before the connections below, as updateBelow() uses it
    // without a check.
    m_below = new QLabel;
    legendRow()->addWidget(m_below);
    // Two signals are needed: one for a move to another row, the other for a reload, which can
    // change the values under the same row. The direct call afterwards fills the label for the row
    // that is current now.
    connect(list(), &ui::RecordListView::currentChanged, this, [this] { updateBelow(); });
    connect(list(), &ui::RecordListView::rowsReloaded, this, [this] { updateBelow(); });
    updateBelow();
    return 0;
}

void OwnerAnimals::updateBelow()
{
    // There is no current row in an empty list; the label is cleared then, so that it does not
    // keep the figures of an earlier animal.
    const ui::ListRow *row = list()->current();
    if (!row) {
        m_below->clear();
        return;
    }
    m_below->setText(QStringLiteral("Z.L.: %1  Paritet: %2")
                         .arg(list()->view().value(row->values(), Animal, G::ZADNJALAKT).toInt())
                         .arg(list()->view().value(row->values(), Animal, G::RBR).toInt()));
}

// Takes the owner's code as an argument and touches no session, so the declaration can be built
// without a window. It does not refresh the breeding dates and shows none of them.
ui::ListDeclaration ownerLivingAnimalsDeclaration(const QString &owner)
{
    ui::ListDeclaration d;
    d.table<GRLA>();
    d.title = QStringLiteral("EVIDENCIJA GRLA PO VLASNICIMA");
    d.form = QStringLiteral("UpdateGRLA_M");
    d.column(QStringLiteral("ID"), G::IDG, QStringLiteral("@s13"));
    d.column(QStringLiteral("TETOVIR GRLA"), G::TETOVIR_GR, QStringLiteral("@s13"));
    d.column(QStringLiteral("HB"), G::HB, QStringLiteral("@s10"));
    d.column(QStringLiteral("IME GRLA"), G::IME_GRLA, QStringLiteral("@s20"));
    d.column(QStringLiteral("DATUM"), G::DATUM, QStringLiteral("@d5"));
    d.column(QStringLiteral("RASA"), G::RASA, QStringLiteral("@s25"));
    d.column(QStringLiteral("K"), G::KLASA, QStringLiteral("@s3"));
    d.column(QStringLiteral("S"), G::STATUS, QStringLiteral("@s1"));
    d.column(QStringLiteral("OTAC"), G::OTAC, QStringLiteral("@s15"));
    d.column(QStringLiteral("TETOVIR MAJKE"), G::TM, QStringLiteral("@s13"));
    d.column(QStringLiteral("ID MAJKE"), G::IDM, QStringLiteral("@s12"));
    // Affects the columns declared so far; one added after this loop would keep its default.
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    d.order(QStringLiteral("&1) TETOVIR"), GRLA::Key::Po_Vlasniku);
    d.value(QStringLiteral("VLASNIK"), [owner] { return owner; });
    // The status condition is part of the fixed filter, so this list has no switch for showing the
    // animals left out.
    d.filter = QStringLiteral("GRL:SH_VLASNIKA = VLASNIK AND GRL:STATUS <> 'I'");
    d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
        ui::RowColours c;
        // Both tests must hold for the blue; other rows return the colours as constructed. The
        // status is trimmed because the comparison is for the exact text.
        if (animalCell(list, row, Animal, G::JUNICA).toInt() != 0 &&
            animalCell(list, row, Animal, G::STATUS).toString().trimmed() == QStringLiteral("Ž"))
            c.text = c.selectedBackground = QColor(0, 0, 255);
        return c;
    };
    // The pop-up menu offers the two production buttons only.
    d.action({.name = QStringLiteral("print"), .text = QStringLiteral("ISPIS"), .procedure = QStringLiteral("IspisGrla_Vlasnik"),
              .needsRows = false, .inMenu = false});
    d.action({.name = QStringLiteral("milk"), .text = QStringLiteral("PROIZVODNJA MLEKA"), .procedure = QStringLiteral("Laktacija"),
              .withCurrentRow = true});
    d.action({.name = QStringLiteral("calves"), .text = QStringLiteral("PROIZVODNJA TELADI"), .procedure = QStringLiteral("Telenja"),
              .withCurrentRow = true});
    return d;
}

namespace {

// The owner's name and his place's name, as the heading of his animals.
QString ownerAndPlace(data::Session &session)
{
    // The @s25 picture is applied before trimming, so the heading follows the same format as the
    // forms. With a blank place the name stands alone, without the three separating spaces.
    const QString place = core::Picture::cached(QStringLiteral("@s25")).format(session.record<MESTA>().NAZIV).trimmed();
    const QString name = core::Picture::cached(QStringLiteral("@s25")).format(session.record<VLASNICI>().IME).trimmed();
    return place.isEmpty() ? name : name + QStringLiteral("   ") + place;
}

} // namespace

// Code, name and place are read from the buffers during construction, so later movement in
// VLASNICI or MESTA changes neither the rows nor the heading. The place is not looked up here: the
// MESTA buffer must already hold it.
OwnerLivingAnimals::OwnerLivingAnimals(const ui::ProcedureCall &call)
    : HeadedListWindow(call, ownerLivingAnimalsDeclaration(call.session->record<VLASNICI>().SH_VLASNIKA.trimmed()),
                       ownerAndPlace(*call.session), Place::Above)
{
}

} // namespace krave
