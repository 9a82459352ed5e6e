/*
 * Declares the registry's smaller lists (animals marked anew, pens, the animals of a pen, holdings
 * and measure templates) and the forms for a pen and a measure template. Most lists are shared
 * templates filled in with this registry's tables; the pen's animals and the measure templates are
 * put together here. Records pass between windows through the session's buffers: the pen list's
 * window reads its pen from BOKSOVI, and the template form trades the breed with BrowseRase
 * through Rase. Whoever starts one of these windows must therefore have filled the buffer first.
 */
#include "smalllists.h"

#include "animallistquery.h"
#include "browsegrla.h"
#include "listprints.h"
#include "registerbatch.h"
#include "registryprocedures_p.h"

#include "common/owners/queryaction.h"
#include "common/registry/registrywindows.h"
#include "families/cattle/dictionary/cowprofile.h"
#include "families/cattle/registry/registrylists.h"
#include "common/registry/holdingslist.h"
#include "krave_dict/tables/BOKSOVI.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/HIDOVI.h"
#include "krave_dict/tables/MERESH.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Rase.h"
#include "krave_dict/tables/REMARK.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/picture.h"
#include "platform/data/error.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/list/totalsbar.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/messagebox.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

namespace krave {

// A month is taken as 30 days and the result is rounded to the nearest whole, halves away from
// zero: 44 days give 1, 45 give 2 and 365 give 12. The division is made in double, since a
// whole-number one would cut the fraction before it could be rounded. Against the calendar the age
// runs ahead over the years: 3650 days give 122, not 120.
int ageInMonths(qint32 today, qint32 birth)
{
    return int(std::lround(double(today - birth) / 30.0));
}

ui::ListDeclaration remarkListDeclaration()
{
    return cattle::retaggedAnimalsList<REMARK>("@s13");
}

ui::ListDeclaration penListDeclaration(bool choose)
{
    return cattle::penList<BOKSOVI>(
        choose, {.nameHeader = "", .locator = ui::LocatorKind::Contains, .animalsText = "PREGLED BOKSOVA"});
}

// Takes only the primary table and the joins from the main animal list; the columns, tabs and
// actions are its own. The filter names BOKS, which this function does not define, so the
// declaration works only in a window that adds that value, as PenAnimalsWindow::declare does.
ui::ListDeclaration penAnimalsDeclaration()
{
    using F = GRLA::Field;
    ui::ListDeclaration all = BrowseGrla::animalDeclaration();
    ui::ListDeclaration d;
    d.title = QStringLiteral("EVIDENCIJA GRLA PO BOKSU");
    d.primary = all.primary;
    // The joins must be the same as in the main list, since AnimalView::Owner below and the shared
    // mark columns and query fields refer to its tables.
    d.joins = all.joins;
    d.form = QStringLiteral("UpdateGRLA");
    d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
        ui::RowColours c;
        // Any JUNICA other than 0 makes the row's text blue, and blue is also its background while
        // it is selected. Other rows keep the default colours.
        if (list.view().value(row, 0, F::JUNICA).toInt() != 0)
            c.text = c.selectedBackground = QColor(0, 0, 255);
        return c;
    };
    // Read once, when the list is declared, and copied into the age column, so a list left open
    // past midnight goes on counting from the day it was opened.
    const qint32 today = ui::AppState::instance().today();
    d.column(F::IDG).picture = QStringLiteral("@s14");
    d.column(F::TETOVIR_GR).header = QStringLiteral("TETOVIR");
    d.column(F::IME_GRLA).header = QStringLiteral("IME GRLA");
    d.column(F::DATUM).picture = QStringLiteral("@D5");
    d.computed(QStringLiteral("STAROST"), QString(), QStringLiteral("@n3")).value =
        [today](const ui::RecordListView &list, const data::ViewRow &row) -> QVariant {
        return ageInMonths(today, list.view().value(row, 0, F::DATUM).toInt());
    };
    d.column(F::RASA).picture = QStringLiteral("@s25");
    d.column(F::NAPOMRASA).header = QStringLiteral("NAPOM.");
    d.column(QStringLiteral("K"), F::KLASA, QStringLiteral("@s3"));
    d.column(QStringLiteral("GOD."), F::GODREG, QStringLiteral("@n04B"));
    d.column(QStringLiteral("R.BR."), F::REGBR, QStringLiteral("@n_5b"));
    BrowseGrla::addMarkColumns(d);
    d.column(F::IDM);
    d.column(QStringLiteral("Ime"), VLASNICI::Field::IME, QStringLiteral("@s25"), AnimalView::Owner);
    d.order(QStringLiteral("&1) ID"), GRLA::Key::Po_IDG, ui::LocatorKind::Contains);
    d.order(QStringLiteral("&2) TETOVIR"), GRLA::Key::PO_TG, ui::LocatorKind::Contains);
    // The pen in the session's BOKSOVI buffer (BOKS: a named value of the procedure); culled animals never.
    d.filter = QStringLiteral("GRL:SIFRABOKSA = BOKS AND UPPER(GRL:STATUS) <> 'I'");
    // A copy of the shared fields, changed for this list alone. Both changes go by position: index
    // 20, counted from zero, loses its field expression, and the last entry becomes the question
    // about the pen. A field added to or moved in animalQueryFields shifts what they hit.
    QList<ui::QueryField> fields = animalQueryFields();
    fields[20].field.clear();
    fields.last() = {QStringLiteral("BOKS"), QStringLiteral("UPPER(GRL:SIFRABOKSA)"), QStringLiteral("@s5")};
    d.query(QStringLiteral("BrowseGrla"), fields);
    // The started procedures see the highlighted animal.
    const auto start = [](const char *text, const char *procedure, bool needsRows = true) {
        return ui::ListAction{.text = QString::fromUtf8(text), .procedure = QString::fromLatin1(procedure),
                              .needsRows = needsRows, .withCurrentRow = true};
    };
    d.action(start("KARTON (O)", "KartonOsemen"));
    d.action(start("MATIČNI LIST", "MListPoRasi"));
    d.action(start("BLANKO KARTON (O)", "BlankoKartonO"));
    ui::ListAction calvings = start("PROIZVODNJA &TELADI", "KojeTelenje", false);
    calvings.inMenu = false;
    d.action(calvings);
    d.action(start("&OSEMENJAVANJE", "BrowseOsemen"));
    d.action(start("LEČENJE", "BrowseLecenje"));
    // Prints with the text of the list's current query. It needs no rows, so it can also be
    // started over an empty pen.
    d.action({.name = QStringLiteral("print"), .text = QStringLiteral("&ISPIS"), .run = [](auto &list, auto &query) {
        runListPrint(*list.session(), int(ListPrint::Kind::PenAnimals), query.text(), list.window());
    }, .needsRows = false, .inMenu = false});
    // The certificate run takes the list's query (never the pen's condition), once.
    d.action(common::startWithListQuery(QStringLiteral("M. LISTOVI"), QStringLiteral("MLGrla2PDF")));
    d.action(start("PRIPUSTI", "Izaberi_Pripust"));
    // The TOTAL bar, counted by the database while its box is checked (the list holds living animals only).
    d.total(QStringLiteral("Ukupno:"), ui::ListTotal::Count, QString(), QString());
    // Has no condition of its own, because the filter has already dropped the animals with status
    // I. In a pen of 7 animals, 5 with JUNICA 0 and 2 with JUNICA 1, the four totals read 7, 7, 5
    // and 2.
    d.total(QStringLiteral("Živih:"), ui::ListTotal::Count, QString(), QString());
    d.total(QStringLiteral("Krave:"), ui::ListTotal::Count, QString(), QStringLiteral("GRL:JUNICA = 0"));
    d.total(QStringLiteral("Junice:"), ui::ListTotal::Count, QString(), QStringLiteral("GRL:JUNICA = 1"));
    d.showTotals(QStringLiteral("@n7"), QStringLiteral("Obeleži ako želiš da vidiš TOTAL"));
    return d;
}

ui::ListDeclaration ownerHoldingsDeclaration()
{
    return cattle::ownerHoldingsList<HIDOVI>(ui::LocatorKind::Contains);
}

ui::ListDeclaration allHoldingsDeclaration()
{
    // The print is handed the query text itself, where the action in the pen's list takes it from
    // the query object.
    return common::holdingsList<HIDOVI, VLASNICI, MESTA>(
        {.locator = ui::LocatorKind::Contains,
         .queryFamily = "BrowseHIDBrojeva",
         .print = [](ui::ListWindow &list, const QString &query) {
             runListPrint(*list.session(), int(ListPrint::Kind::Holdings), query, list.window());
         }});
}

ui::ListDeclaration measureTemplatesDeclaration()
{
    ui::ListDeclaration d;
    d.title = QStringLiteral("MERE");
    d.table<MERESH>();
    d.form = QStringLiteral("UpdateMERESH");
    d.column(MERESH::Field::RASA).picture = QStringLiteral("@s19");
    d.column(MERESH::Field::POL).picture = QStringLiteral("@s1");
    d.column(MERESH::Field::DAN).picture = QStringLiteral("@n5");
    d.column(MERESH::Field::OPIS).picture = QStringLiteral("@s50");
    // One tab, captioned by the breed but in the order of the day.
    d.order(QStringLiteral("&1) RASA"), MERESH::Key::PO_DANU, ui::LocatorKind::Contains);
    return d;
}

PenAnimalsWindow::PenAnimalsWindow(const ui::ProcedureCall &call) : ui::ListWindow(call) {}

// The assignment replaces the whole declaration, so BOKS must be added after it. The value is a
// function that reads the pen's code from the session's buffer when asked, not a copy made here; a
// buffer moved to another pen meanwhile would change what the filter compares with.
void PenAnimalsWindow::declare(ui::ListDeclaration &d)
{
    d = penAnimalsDeclaration();
    data::Session *s = session();
    d.value(QStringLiteral("BOKS"), [s] { return s->record<BOKSOVI>().SIFRABOKSA; });
}

int PenAnimalsWindow::startup()
{
    // A level other than 0 from the base startup is passed on at once, and the strip below the
    // list is not built.
    if (const int level = ListWindow::startup(); level != 0)
        return level;
    const BOKSOVI &pen = session()->record<BOKSOVI>();
    auto *below = new QHBoxLayout;
    cattle::addCurrentParity(*this, below, GRLA::Field::RBR);
    // The code and name of the pen are formatted into plain labels once, so they go on showing the
    // pen the window was opened on.
    below->addWidget(new QLabel(core::Picture::cached(QStringLiteral("@s5")).format(pen.SIFRABOKSA)));
    below->addWidget(new QLabel(core::Picture::cached(QStringLiteral("@s30")).format(pen.NAZIV)));
    // Takes up the free width, which puts the pen's code and name on the left and the legend on
    // the right.
    below->addStretch();
    // The legend: a heifer's row is blue.
    for (const auto &[text, colour] : {std::pair{"Junice", "#0000ff"}, {"Bik- priplod", ""}, {"Bikovi", ""}}) {
        auto *label = new QLabel(QString::fromUtf8(text));
        label->setObjectName(QStringLiteral("legend"));
        // An empty colour leaves the label in the default text colour; only the heifers have one
        // of their own.
        if (*colour)
            label->setStyleSheet(QStringLiteral("color: %1").arg(QLatin1String(colour)));
        below->addWidget(label);
    }
    // Position 0 puts the strip above whatever the bottom area already holds. The layout has no
    // parent until this call, which also hands its labels over to the window.
    bottomArea()->insertLayout(0, below);
    return 0;
}

void UpdateBOKSOVI::declare()
{
    setTable(QStringLiteral("Form BOKSOVI"));
    addTab(QStringLiteral("&1) General"));
    entry(QStringLiteral("ŠIFRA BOKSA:"), F::SIFRABOKSA, QStringLiteral("@s5"));
    entry(QStringLiteral("NAZIV:"), F::NAZIV, QStringLiteral("@s30"));
}

// The breed reaches the record in two ways: typed and checked against the breeds when the field is
// accepted, or picked by the button. Both use the session's one Rase buffer, so whatever it held
// before is lost.
void UpdateMERESH::declare()
{
    setTable(QStringLiteral("Form MERESH"));
    addTab(QStringLiteral("&1) General"));
    optionGroup(F::POL, {{QStringLiteral("M"), {}}, {QStringLiteral("Ž"), {}}}, QStringLiteral("POL:"));
    // The breed's first three characters name the breed; the text stays as typed.
    entry(QStringLiteral("RASA:"), F::RASA, QStringLiteral("@s19"))
        .onAccepted([this](ui::FormField &) {
            MERESH &m = record();
            // Blanks around the text are dropped before the cut, so "  SIM rasa" gives "SIM".
            const QString code = m.RASA.trimmed().left(3);
            // An empty breed is accepted without a look at the breeds, so a template may be left
            // without one.
            if (code.isEmpty())
                return true;
            data::Session &s = *session();
            Rase &breed = s.record<Rase>();
            // The buffer is cleared and only the key's field is filled, because the fetch takes
            // the key from it. As breed is a reference, the row read or chosen later appears in it
            // too.
            breed = Rase();
            breed.RASA = code;
            data::Result read = s.access<Rase>().open();
            // Tried only when the table opened, so read keeps the first failure, and an opening
            // that failed is not taken for an unknown breed.
            if (read)
                read = s.access<Rase>().fetch(Rase::Key::Po_Rasi);
            if (read)
                return true;
            if (read.code() != data::RecordNotFound) {
                // Not an unknown breed: the breeds could not be read. The cursor stays in the field.
                ui::MessageBox::show(QStringLiteral("Rasa nije proverena: šifarnik rasa nije pročitan. Ono što ste uneli "
                                                    "ostalo je u formi; pokušajte ponovo, a ako se greška ponovi, javite "
                                                    "je podršci.\n")
                                         + read.error().engineWords(),
                                     QStringLiteral("Form MERESH"), ui::MessageIcon::Error, QStringLiteral("&OK"), 1, true,
                                     window());
                return false;
            }
            // The breed is unknown, so the user picks one from the list. A cancel refuses the
            // field and leaves the text as it was typed.
            if (callProcedure(QStringLiteral("BrowseRase"), ui::RequestCode::Select) != ui::ResponseCode::Completed)
                return false;
            // The list leaves the chosen breed in the Rase buffer. Its code replaces the whole
            // text, unlike a breed that was found, whose text is kept with all that follows the
            // code.
            m.RASA = breed.RASA;
            refresh();
            return true;
        });
    // The breeds list picked from by the button beside the breed, on the
    // breed typed so far; the breed chosen replaces it, a cancel keeps it.
    QToolButton *pickBreed = ui::besideButton(QStringLiteral("pickBreed"), QStringLiteral("Izbor iz liste: RASA"));
    field(F::RASA)->beside(pickBreed);
    // The form is the context of the connection, so the connection ends with the form and the
    // function cannot run on one that is gone.
    connect(pickBreed, &QAbstractButton::clicked, this, [this] {
        Rase &breed = session()->record<Rase>();
        breed = Rase();
        // Taken from the text on the screen and not from the record, since the field may still be
        // in the middle of an edit when the button is clicked.
        breed.RASA = field(F::RASA)->displayText().trimmed().left(3);
        if (callProcedure(QStringLiteral("BrowseRase"), ui::RequestCode::Select) != ui::ResponseCode::Completed)
            return;
        // The choice goes in through the field, as if typed: the edit value is set and then
        // committed, not written straight into the record.
        field(F::RASA)->setEditValue(breed.RASA);
        field(F::RASA)->commit();
        refresh();
    });
    entry(QStringLiteral("DAN:"), F::DAN, QStringLiteral("@n5"));
    entry(QStringLiteral("OPIS:"), F::OPIS, QStringLiteral("@s50"));
}

void UpdateMERESH::primeRecord()
{
    // One of the two choices must be set from the start; M is the first of the option group in
    // declare.
    record().POL = QStringLiteral("M");
}

} // namespace krave
