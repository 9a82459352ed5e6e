// The performance-test results of one owner and test day, their form, and
// their transfer into the pig register when the results window closes.

#include "results.h"

#include "dialogpage.h"

#include "svinje/frame/failuretext.h"
#include "svinje/frame/listparts.h"
#include "svinje/registry/pigform.h"

#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/ODABRANO.h"
#include "svinje_dict/tables/REZTEST.h"
#include "svinje_dict/tables/Rase.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "common/frame/dateentry.h"

#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/core/picture.h"
#include "platform/ui/appstate.h"
#include "platform/ui/calendardialog.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/typedentry.h"
#include "platform/ui/windowcontroller.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QToolButton>

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

using R = REZTEST::Field;

// The test day chosen last in this run of the program; 0 until one is chosen.
qint32 &chosenTestDay()
{
    return ui::AppState::instance().keptInput<qint32>(u"svinje.testing.testDay"_s);
}

// "UNOS DATUMA TESTA": today when no day was chosen yet.
class TestDayDialog : public ui::WindowController
{
public:
    explicit TestDayDialog(const ui::ProcedureCall &call) : WindowController(call, ui::ProcedureKind::Form) {}

protected:
    int startup() override
    {
        if (chosenTestDay() == 0)
            chosenTestDay() = ui::AppState::instance().today();
        auto *page = new QWidget;
        page->setWindowTitle(u"UNOS DATUMA TESTA"_s);
        m_day = new common::DateEntry;
        m_day->setObjectName(u"day"_s);
        m_day->setDay(chosenTestDay());
        QToolButton *calendar = ui::besideButton(u"dayCalendar"_s, u"Select a Date"_s);
        auto *row = new QHBoxLayout;
        row->addWidget(new QLabel(u"DATUM:"_s));
        row->addWidget(m_day);
        row->addWidget(calendar);
        const auto [ok, cancel] = Internal::layOutDialog(page, row);
        setWidget(page);
        connect(calendar, &QToolButton::clicked, this, [this] {
            take();
            if (const std::optional<qint32> d = ui::CalendarDialog::selectDate(chosenTestDay(), window())) {
                chosenTestDay() = *d;
                m_day->setDay(*d);
            }
        });
        // A day that does not read, or none, is refused: the results would go
        // under another test day than the one typed.
        connect(ok, &QPushButton::clicked, this, [this] {
            const core::TypedValue day = m_day->read(u"DATUM");
            if (!day) {
                ui::showRefusal(m_day, day.refusal);
                return;
            }
            if (day.day() == 0) {
                ui::showRefusal(m_day, u"DATUM: datum testa nije unet. Unesite dan testa ili ga izaberite u kalendaru."_s);
                return;
            }
            chosenTestDay() = day.day();
            finish(ui::ResponseCode::Completed);
        });
        // Cancel keeps a day typed as it does one picked: only the answer differs.
        connect(cancel, &QPushButton::clicked, this, [this] {
            take();
            finish(ui::ResponseCode::Cancelled);
        });
        return 0;
    }

private:
    // A day typed that reads is kept; none, or one that does not read, keeps
    // the day chosen before.
    void take()
    {
        bool ok = false;
        if (const qint32 d = m_day->day(&ok); ok && d != 0)
            chosenTestDay() = d;
    }

    common::DateEntry *m_day = nullptr;
};

// One result. A tattoo of the dam's chosen animals fills a new result's
// birth date and breed (the dam's when both parents' breeds are the same,
// else the sire's and the dam's joined, cut to 20 characters).
class ResultForm : public ui::FormWindow
{
public:
    using FormWindow::FormWindow;

protected:
    void declare() override
    {
        setTable<REZTEST>(u"Form REZTEST"_s);
        addTab(u"&1) General"_s);
        display(u"VLASNIK:"_s, ui::fieldOf<REZTEST>(R::SH_VLAM), u"@s4"_s);
        entry(u"TETOVIR M:"_s, R::TETOVIRM, u"@s9"_s);
        // The tattoo's picker button opens the dam's chosen animals at once.
        QToolButton *pick = ui::besideButton(u"tattooLookup"_s, u"Izbor iz liste: TETOVIR"_s);
        connect(pick, &QToolButton::clicked, this, [this] { (void)tattooAccepted(true); });
        entry(u"TETOVIR:"_s, R::TETOVIR, u"@n_6"_s)
            .onAccepted([this](ui::FormField &) { return tattooAccepted(false); })
            .beside(pick);
        date(u"DATUM:"_s, R::DATUM, u"@d6b"_s);
        entry(u"RASA:"_s, R::RASA, u"@s20"_s).lookup(ui::fieldOf<Rase>(Rase::Field::RASA), Rase::Key::Po_Rasi, u"BrowseRase"_s);
        entry(u"PRIRAST:"_s, R::PRIRAST, u"@n5"_s);
        entry(u"BOCNA:"_s, R::BOCNA, u"@n-7"_s);
        entry(u"LEDJNA:"_s, R::LEDJNA, u"@n-7"_s);
        entry(u"KRAJNJA MASA:"_s, R::KRAJNJA_MASA, u"@n-7"_s);
        entry(u"EKSTERIJER:"_s, R::EKSTERIJER, u"@n1b"_s);
        entry(u"SI:"_s, R::SI, u"@n3"_s);
        entry(u"UDEO MESA:"_s, R::UDEO_MESA, u"@n6.2"_s);
    }

    // A new result is the owner's (in the owners' list's buffer) of the test day.
    void primeRecord() override
    {
        REZTEST &r = record<REZTEST>();
        r.SH_VLAM = record<VLASNICI>().SH_VLASNIKA;
        r.DATUM_T = chosenTestDay();
    }

private:
    // The typed tattoo among the dam's chosen animals, else picked from
    // them; a cancelled pick keeps the cursor in the tattoo.
    bool tattooAccepted(bool pickAtOnce)
    {
        takeScreen();
        REZTEST &r = record<REZTEST>();
        ODABRANO &a = record<ODABRANO>();
        a = ODABRANO();
        a.SH_VLAM = r.SH_VLAM;
        a.TETOVIRM = r.TETOVIRM;
        if (!pickAtOnce && r.TETOVIR == 0)
            return true;
        bool found = false;
        if (!pickAtOnce) {
            // The dam's young: one owner's tattoo may be on the young of two
            // sows, and the result is taken over for its own dam's.
            data::Statement st(*session(), u"SELECT DATUM, ORASA, MRASA, TETOVIR FROM {ODABRANO} "
                                           "WHERE SH_VLAM = :owner AND TETOVIR = :tattoo AND TETOVIRM = :dam "
                                           "ORDER BY DATUM"_s);
            st.bind({{u"owner"_s, r.SH_VLAM.trimmed()}, {u"tattoo"_s, r.TETOVIR}, {u"dam"_s, r.TETOVIRM.trimmed()}});
            // A failed read is not an unknown tattoo: the list would not read either.
            if (const data::Result read = st.exec(); !read) {
                ui::MessageBox::show(failureText(u"Odabrana grla vlasnika nisu pročitana, pa tetovir nije proveren. "
                                                 "Potvrdite tetovir ponovo; ako se greška ponovi, javite je podršci."_s,
                                                 read),
                                     u"Form REZTEST"_s, ui::MessageIcon::Exclamation, u"&OK"_s, 1, true, widget());
                return false;
            }
            if (st.next()) {
                a.DATUM = st.value(0).toInt();
                a.ORASA = st.value(1).toString();
                a.MRASA = st.value(2).toString();
                a.TETOVIR = st.value(3).toInt();
                found = true;
            }
        }
        if (!found) {
            if (callProcedure(u"SelectOdabrano"_s, ui::RequestCode::Select) != ui::ResponseCode::Completed)
                return pickAtOnce;
            r.TETOVIR = record<ODABRANO>().TETOVIR;
        }
        if (formRequest() == ui::RequestCode::Insert) {
            const ODABRANO &chosen = record<ODABRANO>();
            r.DATUM = chosen.DATUM;
            r.RASA = resultBreed(chosen.ORASA, chosen.MRASA);
        }
        refresh();
        return true;
    }
};

class ResultsList : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        const VLASNICI &owner = session()->record<VLASNICI>();
        m_owner = owner.SH_VLASNIKA.trimmed();
        m_place = owner.SH_MESTA.trimmed();
        m_name = owner.IME.trimmed();
        d.title = u"REZULTATI TESTA"_s;
        d.table<REZTEST>();
        d.prepare(u"IzaberiDatumTesta"_s, {});
        d.value(u"VLASNIK"_s, [this] { return m_owner; });
        d.value(u"DATUMTESTA"_s, [] { return chosenTestDay(); });
        d.filter = u"REZ:SH_VLAM = VLASNIK AND REZ:DATUM_T = DATUMTESTA"_s;
        d.form = u"UpdateREZTEST"_s;
        d.column(u"TETOVIR M"_s, R::TETOVIRM, u"@s9"_s);
        d.column(u"TETOVIR"_s, R::TETOVIR, u"@n_6"_s);
        d.column(u"DATUM"_s, R::DATUM, u"@d5"_s);
        d.column(u"RASA"_s, R::RASA, u"@s20"_s);
        d.column(u"PRIRAST"_s, R::PRIRAST, u"@n4b"_s);
        d.column(u"BOCNA"_s, R::BOCNA, u"@n4b"_s).group = u"SLANINA"_s;
        d.column(u"LEDJNA"_s, R::LEDJNA, u"@n4b"_s).group = u"SLANINA"_s;
        d.column(u"EKSTERIJER"_s, R::EKSTERIJER, u"@n1"_s);
        d.column(u"K. MASA"_s, R::KRAJNJA_MASA, u"@n4b"_s);
        d.column(u"TKI"_s, R::SI, u"@n10.2"_s);
        notEditedInPlace(d);
        d.order(u"&1) TETOVIR M"_s, REZTEST::Key::PO_TETOVIRU).locatorField = R::TETOVIRM;
        d.headerSorting = true;
        d.storeSortOrder = true;
        d.total(u"Ukupno grla:"_s, ui::ListTotal::Count, QString(), QString());
        d.showTotals(u"@n7"_s, QString(), false);
        d.totalsBar.boxShown = false;   // the count always stands
        d.action(u"&ISPIS"_s, [](ui::ListWindow &list, const data::FilterExpression &) {
            list.list()->table()->setFocus();
        }).rereadAfter = false;
    }

    int startup() override
    {
        if (const int level = ListWindow::startup(); level != 0)
            return level;
        auto *head = new QLabel(u"%1   %2  %3"_s.arg(core::Picture::cached(u"@d6."_s).format(chosenTestDay()), m_owner, m_name));
        head->setObjectName(u"owner"_s);
        topArea()->addWidget(head);
        return 0;
    }

    // The transfer, whenever the window closes.
    void shutdown() override
    {
        TransferOutcome outcome;
        {
            ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, widget());
            progress.setWindowTitle(u"PRENOS U MATIČNU EVIDENCIJU..."_s);
            progress.setCountsAsRunningReport(false);
            // The count of results taken up, as they are.
            progress.setText(QString::number(0));
            progress.show();
            const auto counted = [&progress](int n) {
                progress.setText(QString::number(n));
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            };
            outcome = transferResults(*session(), {m_owner, m_place, chosenTestDay(), counted});
        }
        for (const QString &m : outcome.messages)
            ui::MessageBox::show(m);
        ui::MessageBox::show(u"U maticnoj evidenciji kreirano je %1 grla. Od pre je bilo kreirano %2 grla!"_s
                                 .arg(outcome.created, 4)
                                 .arg(outcome.existing, 4));
        ListWindow::shutdown();
    }

private:
    QString m_owner;
    QString m_place;
    QString m_name;
};

// Whether the young animal's parent is registered: the dam under her owner,
// the sire under his breeder. A read that fails is answered as such, never
// as a parent that is not there.
data::Result parentRegistered(data::Session &session, const char *by, const QString &code, const QString &tattoo,
                              bool &found)
{
    const QString sql = u"SELECT 1 FROM {SVINJE} WHERE %1 = :code AND TETOVIR = :tattoo"_s.arg(QLatin1String(by));
    data::Result read;
    found = data::scalar(session, sql, {{u"code"_s, code.trimmed()}, {u"tattoo"_s, tattoo.trimmed()}}, &read).isValid();
    return read;
}

// What the transfer tells when a result could not be taken over because
// something it needs could not be read: the result and its young animal stay
// as they were, so that closing the results again takes it over.
QString notTransferredText(const QString &tattoo, const QString &why)
{
    return u"Rezultat za tetovir:%1 nije prenet u matičnu evidenciju, odabrano grlo nije označeno kao šalirano. "
           "Otvorite i zatvorite rezultate ponovo kada veza sa bazom bude ispravna; ako se greška ponovi, javite je podršci.\n"_s
               .arg(tattoo)
           + why;
}

// One result into the register, in one transaction: the pig made by the
// register's builder from the young animal (or the completed register data of
// the one already there) and the young animal's row marked measured with its
// index and meat share. An unknown dam or sire is told and makes no pig; the
// row is marked all the same. Answers what to tell when the result was not
// taken over (empty when it was).
QString transferOne(data::Session &session, const TransferRun &run, const REZTEST &result, ODABRANO young,
                    TransferOutcome &out)
{
    const QString tattoo = QString::number(result.TETOVIR);
    // The parents and the owner's organisation are read first: a read that
    // fails writes nothing.
    bool damFound = false;
    bool sireFound = false;
    data::Result read = parentRegistered(session, "SH_VLASNIKA", young.SH_VLAM, young.TETOVIRM, damFound);
    if (read)
        read = parentRegistered(session, "SH_ODG", young.SH_VLAO, young.TETOVIRO, sireFound);
    qint16 office = 0;
    if (read)
        office = qint16(data::scalar(session, u"SELECT SH_SLUZBE FROM {MESTA} WHERE SH_MESTA = :place"_s,
                                     {{u"place"_s, run.place}}, &read)
                            .toInt());
    if (!read)
        return notTransferredText(tattoo, failureText(u"Podaci o roditeljima grla ili o mestu vlasnika nisu pročitani."_s, read));
    SVINJE &pig = session.record<SVINJE>();
    pig = SVINJE();
    pig.SH_VLASNIKA = result.SH_VLAM;
    pig.SH_ODG = result.SH_VLAM;
    pig.SH_MESTA = run.place;
    pig.SH_SLUZBE = office;
    pig.ID = young.ID;
    session.record<ODABRANO>() = young;
    SelectedAnimalRules rules;
    rules.registerNumber = u"REGPRAS"_s;
    rules.endMassFromResult = true;
    rules.agesNotBelowZero = true;
    rules.litterRequired = false;
    rules.testDay = result.DATUM_T;
    rules.fatsFromResult = true;
    const bool unknownParent = !damFound || !sireFound;
    if (!damFound)
        out.messages << u"Za tetovir:%1 nepoznata majka:%2 %3"_s.arg(tattoo, young.SH_VLAM.trimmed(), young.TETOVIRM.trimmed());
    if (!sireFound)
        out.messages << u"Za tetovir:%1 nepoznat otac:%2 %3"_s.arg(tattoo, young.SH_VLAO.trimmed(), young.TETOVIRO.trimmed());
    // The pig is filled before anything is written: what it is filled from
    // and cannot be read leaves the result as it was.
    if (!unknownParent) {
        if (const SelectedAnimalOutcome filled = pigFromSelectedAnimal(session, rules); !filled.filled)
            return notTransferredText(tattoo, filled.message);
        // The pig is born on the result's day, as its form holds it (the
        // young animal's when it holds none), and its ages at the test follow;
        // its register data stay its litter's.
        const qint32 born = result.DATUM != 0 ? result.DATUM : young.DATUM;
        pig.DATUM = born;
        pig.UZRAST_P = qint16(qMax(0, young.POCETAKD - born));
        pig.UZRAST_K = qint16(qMax(0, young.KRAJD - born));
    }
    int created = 0;
    int existing = 0;
    bool inUse = false;
    QString tattooHolder;
    const data::Result r = data::Transaction::run(session, [&]() -> data::Result {
        if (!unknownParent) {
            data::TableAccess &pigs = session.access<SVINJE>();
            if (data::Result step = pigs.open(); !step)
                return step;
            // Its own savepoint: a refused insert leaves the transaction usable.
            data::Result inserted = data::Transaction::run(session, [&] { return pigs.insert(); });
            if (inserted) {
                created = 1;
            } else if (inserted.code() == data::DuplicateKey) {
                // Already there is the pig of this identifier; a duplicate of
                // another pig's owner and tattoo (or breeder and tattoo) is a
                // tattoo in use: no pig of this young animal is made, and it
                // is told, not counted as one already there.
                data::Result read;
                const bool sameId = data::scalar(session, u"SELECT 1 FROM {SVINJE} WHERE ID = :id"_s,
                                                 {{u"id"_s, pig.ID.trimmed()}}, &read)
                                        .isValid();
                if (!read)
                    return read;
                if (!sameId) {
                    inUse = true;
                    tattooHolder = data::scalar(session, u"SELECT ID FROM {SVINJE} WHERE TETOVIR = :tattoo AND "
                                                         "(SH_VLASNIKA = :owner OR SH_ODG = :owner) ORDER BY ID"_s,
                                                {{u"tattoo"_s, pig.TETOVIR.trimmed()}, {u"owner"_s, pig.SH_VLASNIKA.trimmed()}},
                                                &read)
                                       .toString()
                                       .trimmed();
                    if (!read)
                        return read;
                } else {
                    existing = 1;
                    // One already there gets the litter's register data when it has none.
                    if (!pig.KNJIGA.trimmed().isEmpty() && pig.GODREG != 0 && pig.REGBR != 0) {
                        data::Statement complete(session, u"UPDATE {SVINJE} SET KNJIGA = :book, GODREG = :year, REGBR = :number "
                                                          "WHERE ID = :id AND COALESCE(KNJIGA, '') = '' "
                                                          "AND COALESCE(REGBR, 0) = 0"_s);
                        complete.bind({{u"book"_s, pig.KNJIGA.trimmed()}, {u"year"_s, pig.GODREG},
                                       {u"number"_s, pig.REGBR}, {u"id"_s, pig.ID.trimmed()}});
                        if (data::Result step = complete.exec(); !step)
                            return step;
                    }
                }
            } else {
                return inserted;
            }
        }
        return data::exec(session, u"UPDATE {ODABRANO} SET SI = :index, UDEO_MESA = :meat, SALIRAN = 1 WHERE SH_VLAM = "
                                   ":owner AND TETOVIRM = :dam AND DATUM = :day AND TETOVIR = :tattoo"_s,
                          {{u"index"_s, result.SI}, {u"meat"_s, result.UDEO_MESA}, {u"owner"_s, young.SH_VLAM.trimmed()},
                           {u"dam"_s, young.TETOVIRM.trimmed()}, {u"day"_s, young.DATUM},
                           {u"tattoo"_s, young.TETOVIR}});
    });
    // A write refused: what was not done and what to do, then the database's
    // words with the tattoo and the identifier.
    if (!r)
        return notTransferredText(tattoo, u"Error:%1 Tetovir:%2 ID:%3"_s.arg(r.text().trimmed(), tattoo, young.ID.trimmed()));
    if (inUse)
        out.messages << u"Za tetovir:%1 ID:%2 grlo nije kreirano u matičnoj evidenciji: vlasnik %3 već ima grlo sa tim "
                        "tetovirom (ID %4). Ispravite tetovir odabranog grla i rezultata, pa zatvorite rezultate ponovo."_s
                            .arg(tattoo, young.ID.trimmed(), result.SH_VLAM.trimmed(), tattooHolder);
    out.created += created;
    out.existing += existing;
    return {};
}

} // namespace

QString resultBreed(const QString &sire, const QString &dam)
{
    const QString s = sire.trimmed();
    const QString d = dam.trimmed();
    return s == d ? d : (s + d).left(20);
}

qint32 testDay()
{
    return chosenTestDay();
}

void setTestDay(qint32 day)
{
    chosenTestDay() = day;
}

TransferOutcome transferResults(data::Session &session, const TransferRun &run)
{
    TransferOutcome out;
    data::Statement rows(session, u"SELECT SH_VLAM, DATUM_T, TETOVIRM, TETOVIR, DATUM, RASA, PRIRAST, BOCNA, LEDJNA, "
                                  "EKSTERIJER, KRAJNJA_MASA, UDEO_MESA, SI FROM {REZTEST} "
                                  "WHERE SH_VLAM = :owner AND DATUM_T = :day AND COALESCE(SI, 0) <> 0 "
                                  "ORDER BY TETOVIRM, TETOVIR"_s);
    rows.bind({{u"owner"_s, run.owner}, {u"day"_s, run.testDay}});
    // Every result is read before the first is transferred: when one cannot
    // be read, none is, so that closing the list again transfers them whole.
    const auto unread = [&out](const data::Result &r) {
        out.messages << u"Rezultati testa nisu pročitani, pa nijedan nije prenet u matičnu evidenciju. Otvorite i "
                        "zatvorite rezultate ponovo; ako se greška ponovi, javite je podršci.\n"_s
                            + r.text();
        return out;
    };
    if (const data::Result r = rows.exec(); !r)
        return unread(r);
    QList<REZTEST> results;
    while (rows.next()) {
        REZTEST r;
        if (const data::Result read = rows.readInto(r); !read)
            return unread(read);
        results << r;
    }
    if (const data::Result r = rows.readResult(); !r)
        return unread(r);
    for (const REZTEST &result : results) {
        // The young animal of the owner with the tattoo, of the result's dam:
        // one owner's tattoo may be on the young of two sows.
        data::Statement young(session, u"SELECT * FROM {ODABRANO} WHERE SH_VLAM = :owner AND TETOVIR = :tattoo "
                                       "AND TETOVIRM = :dam ORDER BY DATUM"_s);
        young.bind({{u"owner"_s, result.SH_VLAM.trimmed()}, {u"tattoo"_s, result.TETOVIR},
                    {u"dam"_s, result.TETOVIRM.trimmed()}});
        ODABRANO animal;
        data::Result read = young.exec();
        const bool found = read && young.next();
        if (found)
            read = young.readInto(animal);
        else if (read)
            read = young.readResult();   // a read cut short is no missing row
        if (!read || !found) {
            // An animal's row that cannot be read is not one that is missing.
            const QString tattoo = QString::number(result.TETOVIR);
            out.messages << (read ? u"Za tetovir:%1 majka:%2 nema odabranog grla, rezultat nije prenet."_s
                                        .arg(tattoo, result.TETOVIRM.trimmed())
                                  : notTransferredText(tattoo, failureText(u"Odabrano grlo nije pročitano."_s, read)));
            continue;
        }
        ++out.counted;
        if (const QString told = transferOne(session, run, result, animal, out); !told.isEmpty())
            out.messages << told;
        if (run.counted)
            run.counted(out.counted);
    }
    return out;
}

void registerResults(ui::ProcedureRegistry &registry)
{
    registry.add(ui::FormWindow::procedure<TestDayDialog>(u"IzaberiDatumTesta"_s));
    registry.add(u"RezultatiTestaV"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 &ui::ListWindow::run<ResultsList>);
    registry.add(ui::FormWindow::procedure<ResultForm>(u"UpdateREZTEST"_s));
}

} // namespace svinje
