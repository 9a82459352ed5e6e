/*
 * Puts Rudiv's show windows over the shared engine of common/shows: the list of shows, the heads
 * of one show, the form of a head, and the confirmation of a supplement's start numbers. The
 * windows hand their choice to one another through the session's record buffers: the current
 * SMOTRAO, SMOTRAN and Sluzbe decide which show, head and organisation a step works on, so those
 * must be filled before a window or print is called. Filling and numbering go through OwnerHeads,
 * which is opened first and answers with a StepResult. Failures are collected while a progress
 * window or transaction runs and told to the user afterwards.
 */
#include "rudivshowwindows.h"

#include "ownerheads.h"
#include "rudivshowprofile.h"
#include "konji/frame/failuremessage.h"
#include "common/frame/workingyear.h"

#include "rudiv_dict/tables/HIDOVI.h"
#include "rudiv_dict/tables/KONJI.h"
#include "rudiv_dict/tables/RASE.h"
#include "rudiv_dict/tables/SMOTRAS.h"

#include "common/shows/showprints.h"
#include "common/shows/showyearentry.h"
#include "common/shows/showwindows.h"
#include "konji/registers/printparts.h"

#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/windowcontroller.h"
#include "platform/ui/buttonrow.h"

#include <QtGui/QShortcut>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace rudiv {

namespace {

// The window a numbering runs under: its bar, no Cancel (the numbering is one
// transaction) and no message of its own.
ui::ProcessDeclaration numbering(const QString &procedure, const QString &title)
{
    return {.procedure = procedure, .title = title, .cancellable = false, .doneText = QString()};
}

using common::shows::windowparts::showFailure;

// The one-button notice for refusals decided here by a rule. Where a read or write went wrong,
// tellFailure is used instead, since it also takes the data::Result.
void tell(const QString &text, QWidget *parent)
{
    ui::MessageBox::show(text, QString(), ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, parent);
}

// A year field that takes only a year of four digits: anything else is told
// naming the field, and the typed value stays there to be mended.
void acceptOnlyYears(ui::FormField &year)
{
    // The check works on the field handed to it and captures nothing, so it keeps no reference to
    // `year`. The parent window is asked for at the moment of acceptance, not while the form is
    // still being declared.
    year.onAccepted([](ui::FormField &f) {
        return common::shows::showYearAccepted(f.editValue().toInt(), f.prompt(), f.widget()->window());
    });
}

// BrowseSmotreOznake: the shows of common/shows; the show list has no holding fill here.
class ShowList : public common::shows::ShowList<RudivShows>
{
public:
    using common::shows::ShowList<RudivShows>::ShowList;

protected:
    // The call names ui::ListWindow on purpose: it steps over the afterOpen of the common
    // ShowList. Calling the direct base instead would bring back what that class adds on opening.
    void afterOpen() override { ui::ListWindow::afterOpen(); }
};

// UpdateSMOTRAO: the show's form of common/shows; its year is one of four
// digits, never 0 or a year of fewer digits (the heads, numbers and prints
// of the show are all chosen by it).
class YearShowForm : public common::shows::ShowForm<RudivShows>
{
public:
    using common::shows::ShowForm<RudivShows>::ShowForm;

protected:
    void declare() override
    {
        // The base has to declare its fields first, because the next line looks the year field up
        // and dereferences it at once.
        common::shows::ShowForm<RudivShows>::declare();
        acceptOnlyYears(*field(SMOTRAO::F::GODINA.index));
    }
};

// BrowseSmotreN: the heads of common/shows with their breed, the show order's
// print and the commission record of the head's breed.
class HeadList : public common::shows::OrderList<RudivShows>
{
public:
    using common::shows::OrderList<RudivShows>::OrderList;

protected:
    // Takes the common declaration and reworks it, so the base call comes first. Columns and
    // actions are recognised by their header or name; one that is renamed in the base would pass
    // through here unchanged and without a word.
    void declare(ui::ListDeclaration &declaration) override
    {
        OrderList::declare(declaration);
        // The heads' horses stand in their column "BROJ GRLA": the totals count the heads.
        setAnimalsInTotals(false);
        // The columns are rebuilt in a new list, since one is dropped and one added on the way.
        // For example TELEFON, BROJ GRLA becomes RASA, BROJ GRLA: the phone is skipped and the
        // breed goes in just ahead of the count.
        QList<ui::ListColumn> columns;
        for (ui::ListColumn c : declaration.columns) {
            if (c.header == "TELEFON"_L1)
                continue;
            if (c.header == "BROJ GRLA"_L1) {
                ui::ListColumn breed;
                breed.header = u"RASA"_s;
                breed.field = SMOTRAN::F::RASA.index;
                breed.picture = u"@s20"_s;
                columns << breed;
            }
            if (c.header == "SIFRA"_L1)
                c.header = u"ŠIFRA"_s;
            else if (c.header == "IME VLASNIKA"_L1)
                c.header = u"IME"_s;
            columns << c;
        }
        // The reworked columns must be in place before queryFromColumns, or the query would be
        // built over the old set.
        declaration.columns = columns;
        // "&UPIT": the query by example over the heads' columns.
        declaration.queryFromColumns(u"BrowseSmotreN"_s);
        for (ui::ListAction &a : declaration.actions)
            if (a.name == "print"_L1) {
                // The inherited run is emptied as the procedure is named, so the action has a
                // single way to go: the registered print IspisNalogaSmotre.
                a.run = {};
                a.procedure = u"IspisNalogaSmotre"_s;
            }
        // "... UPIS HIDOVA" told as the other work of the heads is: what was not
        // written first, then the database's words.
        for (ui::ListAction &a : declaration.actions)
            if (a.name == "holdings"_L1) {
                a.run = [this](ui::ListWindow &, const data::FilterExpression &) { fillHeadHoldings(); };
                // The button depends on m_holdingsShown, which starts false; the Ctrl+H handler
                // raises it and fillHeadHoldings lowers it again.
                a.visible = [this] { return m_holdingsShown; };
            }
        ui::ListAction record;
        record.name = u"recordPrint"_s;
        record.text = u"&ISPIS ZAPISNIKA"_s;
        record.withCurrentRow = true;
        // The breed is taken from the session's SMOTRAN buffer when the action runs, which is why
        // withCurrentRow is set above: the record has to be that of the row the user stands on.
        record.run = [](ui::ListWindow &list, const data::FilterExpression &) {
            startCommissionRecord(list, list.session()->record<SMOTRAN>().RASA, RecordKind::Holding);
        };
        // Index 3 makes this the fourth action. QList::insert needs the index to be within the
        // list, so the inherited declaration must bring at least three actions.
        declaration.actions.insert(3, record);
    }

    // Ctrl+H offers "... UPIS HIDOVA" for an open head, as common/shows' key does.
    void afterOpen() override
    {
        OrderList::afterOpen();
        // The shortcut is found by its object name and gets one more handler. A window without a
        // child of that name simply stays without the offer.
        if (auto *key = window()->findChild<QShortcut *>(u"holdingsKey"_s))
            connect(key, &QShortcut::activated, this, [this] {
                // Without a current row, or on a head whose ZAVRSEN is not 0, the key does
                // nothing; the button is not shown for a finished head.
                const ui::ListRow *row = list()->current();
                if (!row || list()->view().value(row->values(), 0, SMOTRAN::F::ZAVRSEN.index).toInt() != 0)
                    return;
                m_holdingsShown = true;
                updateButtons();
            });
    }

private:
    void fillHeadHoldings()
    {
        const SMOTRAN &head = session()->record<SMOTRAN>();
        // The answers count from 1: 1 fills only rows without a holding, 2 fills all rows, 3 gives
        // up. The third button is also the one preset, so a hasty Enter changes nothing.
        const int answer = ui::MessageBox::show(u"Upis hidova u smotru?"_s, u"UPIS HID BROJEVA"_s, ui::MessageIcon::Exclamation,
                                                u"ZA GRLA KOJA NEMAJU HID|ZA SVA GRLA|ODUSTANI"_s, 3, false, window());
        if (answer == 1 || answer == 2) {
            common::shows::ShowEngine engine(*session(), RudivShows::profile());
            common::shows::StepResult r;
            // The engine must be open before fillHoldings. If opening fails, the result is carried
            // over into the same StepResult and gets its text there, so one message below serves
            // both failures.
            r.result = engine.open();
            if (r.ok())
                r = engine.fillHoldings({{head.GODINA, head.OZNAKA}, head.SH_VLASNIKA, -1},
                                        answer == 1 ? common::shows::HoldingLines::WithoutHolding : common::shows::HoldingLines::All);
            else
                r.message = common::shows::windowparts::failureText(r.result);
            if (r.ok())
                ui::MessageBox::show(u"Uspesno su dopisani hid brojevi."_s, QString(), ui::MessageIcon::Information, u"&OK"_s, 1,
                                     false, window());
            else
                tellFailure(u"Hid brojevi nisu dopisani: grla smotre su ostala kakva su bila."_s, r.result, r.message, window());
        }
        // Lowered after every answer, giving up included, so the button goes away until Ctrl+H is
        // pressed again.
        m_holdingsShown = false;
        updateButtons();
    }

    bool m_holdingsShown = false;
};

// The supplement's start numbers, listed for the user's confirmation.
class SupplementStarts : public ui::WindowController
{
public:
    explicit SupplementStarts(const ui::ProcedureCall &call) : WindowController(call, ui::ProcedureKind::Form) {}

protected:
    // Reads the start numbers before it builds the rest of the window, so a failed read never
    // shows a half-filled list. The lists of breeds come from the current SMOTRAO and Sluzbe in
    // the caller's session.
    int startup() override
    {
        data::Session &s = *session();
        const SMOTRAO &show = s.record<SMOTRAO>();
        OwnerHeads heads(s, showProfile());
        QString failed;
        const data::Result opened = heads.open();
        if (!opened)
            failed = startNumbersFailure(opened);
        auto *page = new QWidget;
        page->setWindowTitle(u"REDNI BROJEVI ZA DOPUNU SMOTRE"_s);
        auto *table = new QTableWidget(0, 2, page);
        table->setObjectName(u"starts"_s);
        table->setHorizontalHeaderLabels({u"RASA"_s, u"POSLEDNJI RB"_s});
        // The table is for reading only. Nothing of it is handed back either: the caller learns
        // just the response code and reads the starts again itself.
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->verticalHeader()->hide();
        // The start numbers are read under the small window that says a query runs.
        QList<BreedNumbers> starts;
        if (failed.isEmpty())
            (void)ui::runProcess(ui::quietProcess(u"OdrediPrviRB"_s, QString(), QString()), [&](ui::ProcessRun &run) {
                starts = heads.startNumbers({show.GODINA, show.OZNAKA}, s.record<Sluzbe>().SH_SLUZBE, &failed);
                // The read is a single call without steps of its own, so the range and the
                // progress are set together once it is done and the bar jumps to its end.
                run.setRange(starts.size());
                run.setProgress(starts.size());
                return data::Result();
            }, call().caller);
        // Numbers read in part would number the supplement over the year's other marks: nothing is numbered.
        if (!failed.isEmpty()) {
            // The page has no parent and has not been given to setWidget yet, so it must be
            // deleted here; the table goes with it as its child.
            delete page;
            tellFailure(u"Poslednji dati redni brojevi godine nisu pročitani, pa redni brojevi dopune nisu kreirani: ništa nije izmenjeno."_s,
                        opened, failed, call().caller);
            return -1;
        }
        for (const BreedNumbers &b : starts) {
            // A breed with no rows is left off the list. One with rows 3 and last 14 is listed as
            // 14: the column shows the last number, not the next one.
            if (b.rows == 0)
                continue;
            const int row = table->rowCount();
            table->insertRow(row);
            table->setItem(row, 0, new QTableWidgetItem(b.key));
            auto *last = new QTableWidgetItem(QString::number(b.last));
            last->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(row, 1, last);
        }
        table->resizeColumnsToContents();
        table->horizontalHeader()->setStretchLastSection(true);
        auto *ok = ui::acceptButton(u"&OK"_s, u"ok"_s, page);
        auto *cancel = new QPushButton(u"&Cancel"_s, page);
        cancel->setObjectName(u"cancel"_s);
        auto *buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        auto *layout = new QVBoxLayout(page);
        layout->addWidget(table);
        layout->addLayout(buttons);
        page->resize(420, 360);
        setWidget(page);
        // Completed is the only code on which RudivShows::number goes on; Cancelled, like any
        // other code, ends it with nothing numbered.
        finishOn(ok, ui::ResponseCode::Completed);
        finishOn(cancel, ui::ResponseCode::Cancelled);
        return 0;
    }
};

// UpdateSMOTRAN: a head; a new one may take the owner's horses of its breed
// from the register, an open one of the working year may be numbered and so
// finished.
class HeadForm : public ui::FormOf<SMOTRAN>
{
public:
    using FormOf::FormOf;

protected:
    using F = SMOTRAN::F;

    void declare() override
    {
        setTable(u"Form SMOTRAN"_s);
        addTab(u"&1) General"_s);
        // entry returns the field it makes, so the year check is hung on it directly.
        acceptOnlyYears(entry(u"GODINA:"_s, F::GODINA, u"@n04"_s));
        entry(u"OZNAKA:"_s, F::OZNAKA, u"@n1"_s);
        date(u"DATUM:"_s, F::DATUM, u"@d6"_s);
        // The owner's code is looked up in VLASNICI and then passes checkOwner, which refuses an
        // owner whose place belongs to another organisation than the chosen one.
        entry(u"VLASNIK:"_s, F::SH_VLASNIKA, u"@s4"_s)
            .lookup(ui::fieldOf(VLASNICI::F::SH_VLASNIKA), VLASNICI::Key::PO_SHVLASNIKA, u"BrowseVlasnici"_s)
            .show(ui::fieldOf(VLASNICI::F::IME), u"@s25"_s)
            .onAccepted([this](ui::FormField &) { return checkOwner(); });
        entry(u"RASA:"_s, F::RASA, u"@s30"_s).lookup(ui::fieldOf(RASE::F::RASA), RASE::Key::PO_RASI, u"BrowseRase"_s);
        entry(u"CLAN 1:"_s, F::CLAN1, u"@s29"_s);
        entry(u"CLAN 2:"_s, F::CLAN2, u"@s29"_s);
        m_finished = &checkBox(F::ZAVRSEN, u"GOTOV"_s);
        display(QString(), ui::fieldOf(SMOTRAO::F::OPIS), u"@s29"_s);
        // This box and KREIRAJRB below belong to no column of SMOTRAN. The QCheckBox is kept for
        // its state, which save reads, and the FormField for showing and hiding it.
        m_takeOverBox = new QCheckBox(u"PREUZMI IZ MATIČNE EVIDENCIJE"_s);
        m_takeOverBox->setObjectName(u"PREUZMIGRLA"_s);
        m_takeOver = &addControl(m_takeOverBox);
        m_numberBox = new QCheckBox(u"KREIRAJ RED. BR."_s);
        m_numberBox->setObjectName(u"KREIRAJRB"_s);
        m_number = &addControl(m_numberBox);
        // Numbering and marking by hand exclude each other: ticking this box sets ZAVRSEN back to
        // 0, and the refresh hides GOTOV. Taking the tick away shows GOTOV again but does not
        // restore an earlier mark.
        QObject::connect(m_numberBox, &QCheckBox::toggled, this, [this](bool on) {
            if (on)
                record().ZAVRSEN = 0;
            refresh();
        });
    }

    // A head is of an owner of the organisation chosen in "OBRADA SMOTRE": with
    // none chosen a new one is refused (it would not be listed there).
    int startup() override
    {
        // Only a new head needs the chosen organisation; changing an existing one passes on to the
        // base. The refusal returns before FormOf::startup, so the form is not started.
        if (formRequest() == ui::RequestCode::Insert && session() && session()->record<Sluzbe>().SH_SLUZBE == 0) {
            ui::MessageBox::beep();
            tell(u"ROO nije odabrana, pa zaglavlje nije dodato. Odaberite ROO u prozoru „OBRADA SMOTRE“, pa dodajte "
                 u"zaglavlje za vlasnika iz nje."_s,
                 call().caller);
            return 1;
        }
        return FormOf::startup();
    }

    // The year and mark come from the show in the session, so a new head falls under the show it
    // was added from. Both can be retyped, which is why validate looks the show up again.
    void primeRecord() override
    {
        const SMOTRAO &show = record<SMOTRAO>();
        record().GODINA = show.GODINA;
        record().OZNAKA = show.OZNAKA;
        record().DATUM = ui::AppState::instance().today();
    }

    // Sets what is visible and brings the owner and his place into their buffers. checkOwner also
    // calls it directly, so it has to be repeatable at any time and must leave the outcome of its
    // reads in m_ownerRead.
    void onRefresh() override
    {
        // Decided once, on the first refresh. Were it worked out each time, ticking GOTOV would
        // turn ZAVRSEN to 1 and take the numbering box away, and workingYear would be asked again
        // on every refresh.
        if (!m_decided) {
            // The head as it was opened decides whether it may be numbered.
            // An open head to number asks for the working year; one that is not set is told, and nothing is offered.
            m_decided = true;
            m_numberOffered = false;
            if (formRequest() == ui::RequestCode::Change && record().ZAVRSEN == 0) {
                const std::optional<int> year = common::workingYear(window());
                // For example, with the working year 2020 an open head of 2020 is offered
                // numbering, one of 2019 is not; a missing working year offers it to none.
                m_numberOffered = year && record().GODINA == *year;
            }
        }
        m_takeOver->setVisible(formRequest() == ui::RequestCode::Insert);
        m_number->setVisible(m_numberOffered);
        m_finished->setVisible(!m_numberBox->isChecked());
        data::Session &s = *session();
        VLASNICI &owner = s.record<VLASNICI>();
        // Reset on each pass, so that a failure from an earlier refresh is not taken for the state
        // of the owner now in the field.
        m_ownerRead = data::Result();
        // Read only when the code differs, trailing blanks aside: "A1  " and "A1" count as the
        // same owner. After a failed read the buffer is emptied, so a code that is not blank
        // differs again at the next refresh and is read anew.
        if (owner.SH_VLASNIKA.trimmed() != record().SH_VLASNIKA.trimmed()) {
            owner = VLASNICI();
            owner.SH_VLASNIKA = record().SH_VLASNIKA;
            m_ownerRead = readInto<VLASNICI>(VLASNICI::Key::PO_SHVLASNIKA);
            if (!m_ownerRead)
                owner = VLASNICI();
        }
        MESTA &place = s.record<MESTA>();
        // Emptied before the key is set, so that no place of the previous owner can stay behind.
        // If the owner has no place or a read failed, it is emptied again below.
        place = MESTA();
        place.SH_MESTA = owner.SH_MESTA;
        if (!owner.SH_MESTA.trimmed().isEmpty() && m_ownerRead)
            m_ownerRead = readInto<MESTA>(MESTA::Key::PO_SIFRI);
        if (owner.SH_MESTA.trimmed().isEmpty() || !m_ownerRead)
            place = MESTA();
    }

    // A head is of a show that exists: one typed with the year or mark of no
    // show would be listed under none.
    bool validate() override
    {
        // Asks for the number of shows with this year and mark; a count of 0 refuses the head, and
        // a failed query refuses it too, with a different message, since then nothing is known
        // about the show.
        data::Statement st(*session(), u"SELECT COUNT(*) FROM {SMOTRAO} WHERE GODINA = :y AND OZNAKA = :m"_s);
        st.bind(u"y"_s, record().GODINA);
        st.bind(u"m"_s, record().OZNAKA);
        data::Result read = st.exec();
        // COUNT always yields one row, even when nothing matches. A missing row therefore points
        // to a failed read, and readResult tells which.
        if (read && !st.next())
            read = st.readResult();
        if (!read) {
            tellFailure(u"Smotre nisu pročitane, pa nije provereno da li smotra zaglavlja postoji: zaglavlje nije sačuvano, "
                        u"a uneto je ostalo u obrascu. Pokušajte ponovo."_s,
                        read, common::shows::windowparts::failureText(read), window());
            return false;
        }
        if (st.value(0).toInt() == 0) {
            ui::MessageBox::beep();
            tell(u"Smotra %1, oznaka %2 ne postoji, pa zaglavlje nije sačuvano. Upišite godinu i oznaku smotre iz liste "
                 u"„SMOTRE“; uneto je ostalo u obrascu."_s
                     .arg(record().GODINA)
                     .arg(record().OZNAKA),
                 window());
            // The cursor goes back to the year, and returning false keeps the form open with what
            // was typed.
            field(F::GODINA)->setFocus();
            return false;
        }
        return true;
    }

    // Has three courses: a new head with its horses in one transaction, a plain save, and a save
    // followed by numbering. In the last one the head is already stored when numbering starts, so
    // a numbering that fails is told but the answer is still true.
    bool save() override
    {
        // Copied before saving, so that the key used for the fill or the numbering is that of the
        // head as entered, whatever the base save does with the buffer.
        const SMOTRAN head = record();
        const HeadKey key{head.GODINA, head.OZNAKA, head.SH_VLASNIKA.trimmed(), head.RASA.trimmed()};
        if (formRequest() == ui::RequestCode::Insert && m_takeOverBox->isChecked())
            return saveWithFill(key, head.DATUM);
        if (!FormOf::save())
            return false;
        // The box alone is not enough: m_numberOffered repeats the conditions of the first
        // refresh, namely an open head of the working year that is being changed.
        if (formRequest() == ui::RequestCode::Change && m_numberOffered && m_numberBox->isChecked()) {
            OwnerHeads heads(*session(), showProfile());
            common::shows::StepResult r;
            r.result = heads.open();
            if (r.ok()) {
                // Its statements under a progress window; what failed is told once it has closed.
                (void)ui::runProcess(numbering(u"UpdateSMOTRAN"_s, u"Obrada u toku..."_s), [&](ui::ProcessRun &run) {
                    run.setRange(3);
                    // The outcome travels in r, and the process itself gets an empty Result. That
                    // way the progress window has no failure to tell, and the message comes once,
                    // after it has closed.
                    r = heads.numberHead(key);
                    run.setProgress(3);
                    return data::Result();
                }, window());
            } else {
                r.message = common::shows::windowparts::failureText(r.result);
            }
            if (!r.ok())
                tellFailure(u"Redni brojevi grla nisu kreirani: zaglavlje je sačuvano, a zapisnik je ostao otvoren (nije GOTOV)."_s,
                            r.result, r.message, window());
        }
        return true;
    }

private:
    // The new head and its rows from the register in one transaction: a failed fill stores neither.
    bool saveWithFill(const HeadKey &key, qint32 day)
    {
        // Opened outside the transaction; a failure to open is passed on by the first check within
        // it, which ends it before anything is written.
        OwnerHeads heads(*session(), showProfile());
        common::shows::StepResult filled;
        filled.result = heads.open();
        QStringList elsewhere;
        bool written = false;
        const SMOTRAN head = record();
        const data::Result r = data::Transaction::run(*session(), [&]() -> data::Result {
            if (!filled.ok())
                return filled.result;
            // The buffer is set back to the entered head before the save, so the save works from
            // that copy and not from whatever the buffer holds by then.
            record() = head;
            written = FormOf::save();
            // A refused save gives only false, so an error is made up here to stop the
            // transaction. Its text is empty because it is not shown: with `written` false no
            // message is given below.
            if (!written)
                return data::Error(data::BackEndError, QString());
            filled = heads.fill(key, day, &elsewhere);
            return filled.result;
        });
        const QString unsaved =
            u"Zaglavlje nije sačuvano i grla nisu preuzeta iz matične evidencije: ništa nije upisano, a uneto je ostalo u obrascu."_s;
        // Asked before r, since a failed fill makes r fail as well. In this order the user gets
        // the fill's own words, or the text of its result when it left no message.
        if (!filled.ok()) {
            tellFailure(unsaved, filled.result,
                        filled.message.isEmpty() ? common::shows::windowparts::failureText(filled.result) : filled.message,
                        window());
            return false;
        }
        if (!r) {
            // The fill succeeded and the head was written, yet the transaction failed, for
            // instance when it was being closed. Only here is r itself told.
            if (written)
                tellFailure(unsaved, r, common::shows::windowparts::failureText(r), window());
            return false;
        }
        if (!elsewhere.isEmpty())
            tellLeftOut(key, filled.rows, elsewhere);
        return true;
    }

    // The owner's horses the fill left out because another head of the show already has them.
    void tellLeftOut(const HeadKey &key, int added, const QStringList &chips)
    {
        // At most ten chips are named. With 12 left out, the message says 12, lists the first ten
        // and ends in an ellipsis; with exactly ten there is no ellipsis.
        constexpr int named = 10;
        QString list = chips.mid(0, named).join(u", "_s);
        if (chips.size() > named)
            list += u", …"_s;
        // All five values go into one arg call, which replaces the markers in a single pass, so a
        // percent sign within a value is not taken for a marker.
        tell(u"Zaglavlje je sačuvano sa %1 grla iz matične evidencije. Nije preuzeto grla: %2 (mikročipovi: %3), jer su "
             u"već upisana na ovoj smotri (%4, oznaka %5) u zaglavlju drugog vlasnika ili druge rase, a grlo se na jednoj "
             u"smotri ocenjuje jednom.\nAko neko od tih grla treba da bude u ovom zaglavlju, uklonite ga iz onog, pa ga "
             u"dodajte u komisijskom zapisniku ovog zaglavlja."_s
                 .arg(QString::number(added), QString::number(chips.size()), list, QString::number(key.year),
                      QString::number(key.mark)),
             window());
    }

    bool checkOwner()
    {
        // An empty code is let through here; there is no owner yet to compare.
        if (record().SH_VLASNIKA.trimmed().isEmpty())
            return true;
        // The owner and place buffers may still be those of the previous code, so they are brought
        // up to date before the comparison below.
        onRefresh();
        // An owner or place that was not read says nothing of his organisation: told as such, the code kept.
        if (!m_ownerRead && m_ownerRead.code() != data::RecordNotFound) {
            tellFailure(u"Vlasnik ili njegovo mesto nisu pročitani, pa nije provereno da li je u odabranoj ROO; "
                        u"šifra vlasnika je ostala u polju."_s,
                        m_ownerRead, QString(), window());
            return false;
        }
        // An owner who is not in the register also arrives here, with an emptied place record, and
        // is judged by that.
        if (session()->record<MESTA>().SH_SLUZBE != session()->record<Sluzbe>().SH_SLUZBE) {
            ui::MessageBox::beep();
            tell(u"VLASNIK NIJE U ODABRANOJ ROO !"_s, window());
            return false;
        }
        return true;
    }

    // The row of `key` for what the buffer of R holds; RecordNotFound when there is none.
    template<class R>
    data::Result readInto(int key)
    {
        // The caller puts the key fields into the buffer of R beforehand; fetch takes them from
        // there and fills the same buffer. A table that does not open is returned as the failure
        // without a fetch.
        data::Result r = session()->access<R>().open();
        if (r)
            r = session()->access<R>().fetch(key);
        return r;
    }

    ui::FormField *m_finished = nullptr;
    ui::FormField *m_takeOver = nullptr;
    ui::FormField *m_number = nullptr;
    QCheckBox *m_takeOverBox = nullptr;
    QCheckBox *m_numberBox = nullptr;
    // Set by the first refresh and read again by save. It keeps its value while the form is open,
    // even when ZAVRSEN changes in the meantime.
    bool m_numberOffered = false;
    bool m_decided = false;
    data::Result m_ownerRead;   // the owner's and his place's last read
};

} // namespace

// Tells the shared engine which tables and columns play which part, with names taken from the
// table definitions and not written out as text. A column renamed there is followed here, one
// removed stops the build.
common::shows::ShowProfile RudivShows::profile()
{
    using common::label;
    using common::shows::column;
    using S = SMOTRAS::F;
    common::shows::ShowProfile p;
    p.lines.table = label(SMOTRAS::def());
    p.lines.year = column(S::GODINA);
    p.lines.mark = column(S::OZNAKA);
    p.lines.owner = column(S::SH_VLASNIKA);
    p.lines.office = column(S::SH_SLUZBE);
    p.lines.identifier = column(S::MIKROCIP);
    p.lines.holding = column(S::HID);
    p.lines.holdingAddress = column(S::HIDADRESA);
    p.lines.holdingPlace = column(S::HIDMESTO);
    p.animals.table = label(KONJI::def());
    p.animals.identifier = column(KONJI::F::MIKROCIP);
    p.animals.holding = column(KONJI::F::HID);
    // Filled by position: table, owner, holding, address, place. The last four are all column
    // names, so two exchanged ones would still compile and put values in the wrong place.
    p.holdings = {label(HIDOVI::def()), column(HIDOVI::F::SH_VLASNIKA), column(HIDOVI::F::HID), column(HIDOVI::F::HIDADRESA),
                  column(HIDOVI::F::HIDMESTO)};
    p.questionIcon = ui::MessageIcon::Exclamation;
    return p;
}

// Numbers the whole show in SMOTRAO for one organisation. The outcomes are kept in two places:
// `failed` holds the text of a start number read that went wrong, r the result of opening and
// numbering.
void RudivShows::number(ui::ListWindow &heads, int office)
{
    data::Session &s = *heads.session();
    const SMOTRAO &show = s.record<SMOTRAO>();
    // Mark 0 is numbered straight away. Any other mark, say 2, is a supplement and first needs the
    // user's OK in OdrediPrviRB; leaving that window otherwise ends the work silently.
    if (show.OZNAKA != 0 && heads.callProcedure(u"OdrediPrviRB"_s) != ui::ResponseCode::Completed)
        return;
    OwnerHeads engine(s, showProfile());
    common::shows::StepResult r;
    r.result = engine.open();
    QString failed;
    if (!r.ok()) {
        r.message = common::shows::windowparts::failureText(r.result);
    } else if (const QList<BreedNumbers> starts = engine.startNumbers({show.GODINA, show.OZNAKA}, office, &failed);
               failed.isEmpty()) {
        // A step of the bar per breed; what failed is told once the window has closed.
        (void)ui::runProcess(numbering(u"BrowseSmotreN"_s, u"OBRADA U TOKU"_s), [&](ui::ProcessRun &run) {
            run.setRange(starts.size());
            // One step per breed, matching the range set from the number of starts. The starts are
            // those just read here, not the ones the confirmation window listed.
            r = engine.numberShow({show.GODINA, show.OZNAKA}, office, starts, [&run] { run.step(); });
            return data::Result();
        }, heads.window());
    }
    const QString unnumbered =
        u"Redni brojevi smotre nisu kreirani: ni redni brojevi ni podaci smotre u matičnoj evidenciji nisu izmenjeni."_s;
    // Asked first, because after a failed read of the starts r is still in order and would hide
    // the failure. There is no Result to pass on in that case, only the text.
    if (!failed.isEmpty())
        tellFailure(unnumbered, data::Result(), failed, heads.window());
    else if (!r.ok())
        tellFailure(unnumbered, r.result, r.message, heads.window());
}

void startCommissionRecord(ui::WindowController &caller, const QString &breed, RecordKind kind)
{
    data::Session &s = *caller.session();
    RASE &b = s.record<RASE>();
    // The buffer is emptied and given the breed before the fetch, as the key PO_RASI is read from
    // it. Afterwards it holds the whole breed row, including the form code used below.
    b = RASE();
    b.RASA = breed;
    data::Result read = s.access<RASE>().open();
    if (read)
        read = s.access<RASE>().fetch(RASE::Key::PO_RASI);
    if (read.code() == data::RecordNotFound) {
        tell(u"Izabrana rasa nije definisana!"_s, caller.window());
        return;
    }
    // A breed that could not be read is not told as one that is missing.
    if (!read) {
        tellFailure(u"Rasa zaglavlja nije pročitana, pa komisijski zapisnik nije odštampan."_s, read,
                    common::shows::windowparts::failureText(read), caller.window());
        return;
    }
    static const QHash<ShowForm, QString> names{{ShowForm::FullHalf, u"Ispis_KZ_PunPol"_s},
                                                {ShowForm::NoniusDbk, u"Ispis_KZ_NonDbk"_s},
                                                {ShowForm::Lipizzaner, u"Ispis_KZ_LIP"_s},
                                                {ShowForm::Donkey, u"Ispis_KZ_BM"_s},
                                                {ShowForm::HeadCount, u"Ispis_KZ_BRSTA"_s}};
    // A code that showFormOf does not know gives Unknown, which has no entry in the table, so
    // value returns an empty name and the user is told that no form is defined.
    const QString name = names.value(showFormOf(b.IZBORSMOTRE));
    if (name.isEmpty()) {
        tell(u"Za izabranu rasu nije definisan obrazac komisijskog zapisnika!"_s, caller.window());
        return;
    }
    // For a Lipizzaner breed, Organisation calls Ispis_KZ_LIP and Holding calls Ispis_KZ_LIP_V.
    // Each name needs to be registered in both variants.
    caller.callProcedure(kind == RecordKind::Holding ? name + u"_V"_s : name);
}

std::unique_ptr<report::ViewReport> showOrderPrint(data::Session &session)
{
    using C = data::Condition;
    using F = SMOTRAN::Field;
    auto print = common::shows::showOrdersReport<RudivShows>(session, printparts::setting("NAZIVFIRME"));
    // The head's owner alone, of the show and the organisation chosen.
    const SMOTRAO &show = session.record<SMOTRAO>();
    // The first argument says which table of the report's view the field belongs to: 0 goes with
    // the SMOTRAN fields, 2 with MESTA. These positions have to agree with the view that
    // showOrdersReport builds.
    print->setBaseFilter(C::compare(0, F::GODINA, C::Op::Equal, show.GODINA) && C::compare(0, F::OZNAKA, C::Op::Equal, show.OZNAKA)
                         && C::compare(0, F::SH_VLASNIKA, C::Op::Equal, session.record<SMOTRAN>().SH_VLASNIKA.trimmed())
                         && C::compare(2, MESTA::Field::SH_SLUZBE, C::Op::Equal, session.record<Sluzbe>().SH_SLUZBE));
    return print;
}

// The list of shows has a session of its own; the heads, the start numbers and the show order run
// on the caller's, because they read the show, head and organisation it has current. The names
// must match those used in callProcedure and in the actions above.
void registerShowWindows(ui::ProcedureRegistry &r)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    r.add(u"BrowseSmotreOznake"_s, K::ListWindow, S::OwnSession, &ui::ListWindow::run<ShowList>);
    r.add(ui::FormWindow::procedure<YearShowForm>(u"UpdateSMOTRAO"_s));
    r.add(u"BrowseSmotreN"_s, K::ListWindow, S::CallersSession, &ui::ListWindow::run<HeadList>);
    r.add(ui::FormWindow::procedure<HeadForm>(u"UpdateSMOTRAN"_s));
    r.add(u"OdrediPrviRB"_s, K::Form, S::CallersSession,
          [](const ui::ProcedureCall &call) { return (new SupplementStarts(call))->execute(); });
    r.add(u"IspisNalogaSmotre"_s, K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        const auto print = showOrderPrint(*call.session);
        return printparts::run(call, *print, u"IspisNalogaSmotre"_s);
    });
}

} // namespace rudiv
