// The commission record of one order (ObradaZapisnika) and the form of one of
// its lines (UpdateZapisnik).

#include "kraveshowwindows.h"

#include "commissionprints.h"

#include "families/cattle/shows/linefill.h"
#include "families/cattle/shows/showlines.h"

#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/HIDOVI.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Majke.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/Rase.h"
#include "krave_dict/tables/SMOTRAN.h"
#include "krave_dict/tables/SMOTRAO.h"
#include "krave_dict/tables/SMOTRAS.h"
#include "krave_dict/tables/VLASNICI.h"

#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"

#include <QtGui/QShortcut>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

namespace krave {

namespace {

using SF = SMOTRAS::F;

// The test is for a substring in any case, so "HF", "hf" and "RHF" all answer true, while "SIM"
// and an empty breed answer false.
bool isTwoScoreBreed(const QString &breed)
{
    return breed.toUpper().contains(QStringLiteral("HF"));
}

} // namespace

// ---- ObradaZapisnika ----

void KraveShows::lineColumns(ui::ListOf<SMOTRAS> &d, ui::ViewTable<GRLA>, ui::ViewTable<VLASNICI> owner)
{
    // The columns stand on the list in the order they are added here, ahead of the score columns
    // that addLineScoreColumns appends.
    d.column(QStringLiteral("Red Br"), SF::REDBR, QStringLiteral("@n6b"));
    d.column(QStringLiteral("IDG"), SF::IDG, QStringLiteral("@s13"));
    d.column(QStringLiteral("ID 4"), SF::ID4, QStringLiteral("@s4"));
    d.column(QStringLiteral("TETOVIR"), SF::TETOVIR_GR, QStringLiteral("@s13"));
    d.column(QStringLiteral("IME GRLA"), SF::IME_GRLA, QStringLiteral("@s20"));
    d.column(QStringLiteral("DEO"), SF::DEOGME, QStringLiteral("@s1"));
    d.column(QStringLiteral("BROJ GME"), SF::HB, QStringLiteral("@s10"));
    d.column(QStringLiteral("Datum"), SF::DATUM, QStringLiteral("@d5"));
    const QString reg = QStringLiteral("BROJ REGISTRA");
    // The three register columns carry the same group text, which is what ties book, year and
    // number together; a column left out of the group would stand apart from them.
    d.column(QStringLiteral("KNJIGA"), SF::KNJIGA, QStringLiteral("@s3")).group = reg;
    d.column(QStringLiteral("GOD."), SF::GODREG, QStringLiteral("@n04B")).group = reg;
    d.column(QStringLiteral("BROJ"), SF::REGBR, QStringLiteral("@n_5b")).group = reg;
    cattle::addLineScoreColumns(d, owner);
    // This comes last, after the score columns have been added, so that the query is declared over
    // the complete set of columns.
    d.queryFromColumns(QStringLiteral("ObradaZapisnika"));
}

// ---- BrowseSmotreOznake ----

void BrowseSmotreOznake::declare(ui::ListDeclaration &declaration)
{
    // The base declaration has to run first: the loop below walks the columns it has put into the
    // declaration, and would find none to align otherwise.
    ShowList::declare(declaration);
    declaration.editButtonsShown = false;
    for (ui::ListColumn &c : declaration.columns)   // the year and the mark centred
        if (c.header == QStringLiteral("GODINA") || c.header == QStringLiteral("OZNAKA"))
            c.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
}

// The button is looked up by its name after the base has opened the list; when the list has no
// such button the icon is simply left out. The icon comes from the button's own style, so it
// follows the platform's look.
void BrowseSmotreOznake::afterOpen()
{
    ShowList::afterOpen();
    if (QPushButton *process = button(QStringLiteral("process")))
        process->setIcon(process->style()->standardIcon(QStyle::SP_FileDialogDetailedView));
}

// ---- UpdateSMOTRAO ----

int UpdateSMOTRAO::startup()
{
    // Any level other than 0 from the base goes straight back to the caller, and the Help button
    // is then not touched.
    if (const int level = ShowForm::startup(); level != 0)
        return level;
    if (helpButton())
        helpButton()->hide();
    return 0;
}

// ---- BrowseSmotreN ----

void BrowseSmotreN::declare(ui::ListDeclaration &declaration)
{
    // As in the other lists, the base adds its columns before the query is declared over them.
    OrderList::declare(declaration);
    declaration.queryFromColumns(QStringLiteral("BrowseSmotreN"));
}

// The namespace qualifier is needed: without it the name would find this member itself and not the
// free function that prints. The answer of the print is dropped, so a caller of this wrapper
// learns nothing about whether it succeeded or was cancelled.
void KraveShows::printWorkingRecord(data::Session &session, const QString &query, QWidget *caller)
{
    (void)krave::printWorkingRecord(session, query, caller);
}

// ---- UpdateZapisnik ----

void UpdateZapisnik::declare()
{
    using F = SMOTRAS::Field;
    declareScores();
    entry(QStringLiteral("R.br."), F::REDBR, QStringLiteral("@n6"));
    // The group is kept in m_klasa because applyRules disables it together with the scores once
    // the line is marked as finally assessed.
    m_klasa = &optionGroup(QStringLiteral("KLASA"), F::KLASA,
                           {{QStringLiteral("E"), QStringLiteral("E")},
                            {QStringLiteral("I"), QStringLiteral("I")},
                            {QStringLiteral("IA"), QStringLiteral("IA")},
                            {QStringLiteral("II"), QStringLiteral("II")},
                            {QStringLiteral("III"), QStringLiteral("III")}});
    classClearButton();
    // Accepting the tick runs the rules at once, so the scores and the class lock or unlock while
    // the form is open. Returning true accepts the value in every case.
    checkBox(QStringLiteral("TRAJNO OCENJENO"), F::OCENJENO).onAccepted([this](ui::FormField &) {
        applyRules();
        return true;
    });
    // The heifer tick decides whether the udder score is shown, so it too runs the rules again on
    // each accepted change.
    checkBox(QStringLiteral("Junica"), F::JUNICA).onAccepted([this](ui::FormField &) {
        applyRules();
        return true;
    });
    // The owner is entered by code and looked up through the owners' key on that code; the name
    // beside it is only shown from the owner's row and is not a field of the line.
    entry(QStringLiteral("Vlasnik"), F::SH_VLASNIKA, QStringLiteral("@s4"))
        .lookup(ui::fieldOf(VLASNICI::F::SH_VLASNIKA), VLASNICI::Key::Po_ShVlasnika,
                QStringLiteral("BrowseVLASNICIByVLA:Po_ShMesta"))
        .show(ui::fieldOf(VLASNICI::F::IME), QStringLiteral("@s25"));
    // The animal fills a new line when the user leaves its identifier, not
    // in OK's pass over the fields.
    animalEntry(QStringLiteral("@s13"), false);
    entry(QStringLiteral("TETOVIR"), F::TETOVIR_GR, QStringLiteral("@s13"));
    entry(QStringLiteral("HB"), F::HB, QStringLiteral("@s10"));
    entry(QStringLiteral("DEO:"), F::DEOGME, QStringLiteral("@s1"));
    entry(QStringLiteral("IME GRLA"), F::IME_GRLA, QStringLiteral("@s20"));
    date(QStringLiteral("DATUM"), F::DATUM, QStringLiteral("@d5"));
    entry(QStringLiteral("KNJIGA"), F::KNJIGA, QStringLiteral("@s3"));
    entry(QStringLiteral("GODINA"), F::GODREG, QStringLiteral("@n04b"));
    entry(QStringLiteral("BROJ"), F::REGBR, QStringLiteral("@n_5b"));
    entry(QStringLiteral("REGISTAR"), F::REGISTAR2, QStringLiteral("@s14"));
    // The breed is kept in m_rasa because applyRules may lock it, and a newly accepted breed runs
    // the rules because it changes which scores the line has.
    m_rasa = &entry(QStringLiteral("RASA"), F::RASA, QStringLiteral("@s3"))
                  .lookup(ui::fieldOf(Rase::F::RASA), Rase::Key::Po_Rasi, QStringLiteral("BrowseRase"))
                  .onAccepted([this](ui::FormField &) {
                      applyRules();
                      return true;
                  });
    entry(QStringLiteral("PRAVA RASA"), F::PRAVARASA, QStringLiteral("@s3"));
    entry(QStringLiteral("OTAC HB"), F::OTAC, QStringLiteral("@s20"));
    entry(QStringLiteral("ID:"), F::ID_BIKA, QStringLiteral("@s19"));
    entry(QStringLiteral("IME BIKA"), F::IME_BIKA, QStringLiteral("@s30"));
    entry(QStringLiteral("TETOVIR Majke"), F::TM, QStringLiteral("@s13"));
    entry(QStringLiteral("HB Majke"), F::HBMAJKE, QStringLiteral("@s10"));
    entry(QStringLiteral("DEO:"), F::MDEOGME, QStringLiteral("@s1"));
    entry(QStringLiteral("ID Majke"), F::IDM, QStringLiteral("@s13"));
    entry(QStringLiteral("ID Majke 2"), F::IDM2, QStringLiteral("@s13"));
    date(QStringLiteral("DATUM telenja"), F::DATUM_T, QStringLiteral("@d5"));
    date(QStringLiteral("DATUM osem."), F::DATUM_O, QStringLiteral("@d5b"));
    entry(QStringLiteral("Napomena"), F::NAPOMENA, QStringLiteral("@s30"));
    entry(QStringLiteral("Mat Br"), F::MATBR, QStringLiteral("@n06b"));
    entry(QStringLiteral("HID:"), F::HID, QStringLiteral("@s12"));
    auto *again = new QPushButton(QStringLiteral("PREUZMI PONOVO PODATKE O HIDu"));
    again->setObjectName(QStringLiteral("holdingAgain"));
    connect(again, &QPushButton::clicked, this, &UpdateZapisnik::takeHoldingAgain);
    addControl(again);
}

// The holding of the animal in the register's buffer; without one, no address or place.
void UpdateZapisnik::readHolding()
{
    // Both strings are members that outlive one animal, and fillFromAnimal hands them on to the
    // line. Without the clearing, an animal with no holding would get the address and place of the
    // one read before it.
    if (!fetchHolding()) {
        m_holdingAddress.clear();
        m_holdingPlace.clear();
    }
}

// The rules run on each refresh as well as on accepted changes, so the controls also match a
// record that was filled by code and not typed.
void UpdateZapisnik::onRefresh()
{
    readHolding();
    applyRules();
}

// Works out the state of the controls from the line's buffer alone. Each call sets both the on and
// the off side of every switch, so it can run any number of times and a cleared tick or a changed
// breed undoes what an earlier call did.
void UpdateZapisnik::applyRules()
{
    const SMOTRAS &line = record<SMOTRAS>();
    const bool two = isTwoScoreBreed(line.RASA);
    // A line of breed "HF" shows the first score as "TG" and hides m_forma and m_muskuloz; a line
    // of breed "SIM" shows it as "Okvir" together with both of them. Hiding leaves the stored
    // values as they are.
    m_okvir->setPrompt(two ? QStringLiteral("TG") : QStringLiteral("Okvir"));
    m_forma->setVisible(!two);
    m_muskuloz->setVisible(!two);
    m_vime->setVisible(line.JUNICA == 0);
    // The final mark locks the scores, the class and the button that clears it, but not the tick
    // itself, so removing the tick opens them again.
    const bool final = line.OCENJENO != 0;
    for (ui::FormField *f : {m_okvir, m_forma, m_muskuloz, m_vime, m_klasa, m_classClear})
        f->setEnabled(!final);
    // The breed is locked only when the setting reads "DA", in any case and with blanks around it,
    // and the line is of a two-score breed. With the setting at "DA" a "SIM" line can still be
    // changed.
    const QString join = ui::AppState::instance().setting(QStringLiteral("SpojHFiRHF")).trimmed().toUpper();
    m_rasa->setEnabled(!(join == QStringLiteral("DA") && two));
}

// A new line takes the animal's data, its dam's herd-book number when it has
// none of its own, the sire's name, and the last insemination and calving on
// or before the show.
void UpdateZapisnik::fillFromAnimal()
{
    data::Session &s = *session();
    // The holding is read first because its address and place are arguments of the fill below.
    readHolding();
    SMOTRAS &line = record<SMOTRAS>();
    const GRLA &g = s.record<GRLA>();
    cattle::fillLineFromAnimal<Majke, BIKOVI>(s, line, g, s.record<MESTA>(), s.record<SMOTRAN>().DATUM,
                                                     m_holdingAddress, m_holdingPlace);
    // These assignments follow the shared fill, so they decide the breed of the line. An animal of
    // breed "rhf" gives RASA "HF" and PRAVARASA "RHF"; one of breed "SIM" keeps "SIM" and gets an
    // empty PRAVARASA, which also removes a value left from an earlier animal.
    line.RASA = g.RASA;
    line.PRAVARASA = QString();
    if (g.RASA.trimmed().toUpper() == QStringLiteral("RHF")) {
        line.PRAVARASA = QStringLiteral("RHF");
        line.RASA = QStringLiteral("HF");
    }
    // Only values from 1 to 49999 replace the name: 312 is padded to five places and gives "LO:
    // 312", while 0 or 50000 leaves the name that the line already has.
    if (g.DATUMUNOSA > 0 && g.DATUMUNOSA < 50000)
        line.IME = QStringLiteral("LO:") + QString::number(g.DATUMUNOSA).rightJustified(5, u' ');
    // Runs a query for one day, bound to the line's animal and show day. Both are read from the
    // line at the moment of the call, so they must be filled before it. No matching row gives 0,
    // and so does a statement that fails, which means the user is not told of a failure here.
    auto lastBefore = [&s, &line](const QString &sql) {
        data::Statement st(s, sql);
        st.bind(QStringLiteral("idg"), line.IDG.trimmed());
        st.bind(QStringLiteral("day"), line.DATUMSMOTRE);
        qint32 day = 0;
        if (st.exec() && st.next())
            day = st.value(0).toInt();
        // Reads on to the end of the result, so that the statement is finished before the next one
        // runs on the session.
        while (st.next()) {}
        return day;
    };
    // The day of the show itself counts: with a show on day 1000, inseminations on days 950, 1000
    // and 1010 give 1000. Rows with no date or with 0 are passed over.
    line.DATUM_O = lastBefore(QStringLiteral("SELECT COALESCE(MAX(DATUM_O), 0) FROM {Osemen} WHERE IDG = :idg "
                                             "AND DATUM_O > 0 AND DATUM_O <= :day"));
    line.DATUM_T = lastBefore(QStringLiteral("SELECT COALESCE(MAX(DATUM_T), 0) FROM {Promene} WHERE IDG = :idg "
                                             "AND DATUM_T > 0 AND DATUM_T <= :day"));
    // The refresh follows the last write into the buffer, so that it covers the two dates as well.
    refresh();
    if (okButton())
        okButton()->setFocus();
}

// Replaces the holding data of the line only after the user agrees; any answer other than 1 leaves
// the form untouched.
void UpdateZapisnik::takeHoldingAgain()
{
    if (ui::MessageBox::show(QStringLiteral("Preuzmi ponovo podatke o HIDu?"), QStringLiteral("PREUZMI HID"),
                             ui::MessageIcon::Question, QStringLiteral("DA|NE"), 1, false, window())
        != 1)
        return;
    // The order matters: the screen is taken into the record first and the holding is put in
    // afterwards, so that the fresh holding data are not overwritten by what the fields showed.
    takeScreen();
    putHolding();
}

} // namespace krave
