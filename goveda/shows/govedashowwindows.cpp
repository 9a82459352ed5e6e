// Goveda's show windows over common/shows: the traits of its tables, the
// numbering with the review of the last numbers (BrowseSmotraZB,
// UpdateSMOTRAZB), the commission record's columns and line form
// (UpdateZapisnik) and the take-over of scores.

#include "govedashows.h"
#include "blankrecords.h"
#include "commissionrecords.h"
#include "ereport.h"
#include "govedashowprints.h"
#include "showprocedures.h"

#include "common/shows/showyearentry.h"
#include "families/cattle/shows/commissionlineform.h"
#include "families/cattle/shows/showlines.h"

#include "goveda_dict/dictionary.h"
#include "families/cattle/shows/linefill.h"
#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/HIDOVI.h"
#include "goveda_dict/tables/Majke.h"
#include "goveda_dict/tables/Rase.h"
#include "goveda_dict/tables/SMOTRAZB.h"

#include "platform/data/statement.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QToolButton>

#include <limits>

namespace goveda {

namespace {

using namespace Qt::StringLiterals;
namespace sh = common::shows;
using SF = SMOTRAS::F;

const QList<ui::FieldOption> &herdKinds()
{
    static const QList<ui::FieldOption> kinds{{kFattening, kFattening},
                                              {kAutochthonous, kAutochthonous},
                                              {kSuckler, kSuckler}};
    return kinds;
}

// A value a form's OK refuses: told with what to do, the cursor in its field; false.
bool refuse(ui::FormWindow &form, int field, const QString &text)
{
    ui::MessageBox::show(text, QString(), ui::MessageIcon::Exclamation, u"&OK"_s, 1, true, form.window());
    if (ui::FormField *f = form.field(field))
        f->setFocus();
    return false;
}

// The number a COUNT(*) statement answers, read to its end.
data::Result count(data::Session &s, const QString &sql, const QVariantMap &values, int *n)
{
    data::Statement st(s, sql);
    for (auto it = values.begin(); it != values.end(); ++it)
        st.bind(it.key(), it.value());
    *n = 0;
    data::Result r = st.exec();
    if (r && st.next())
        *n = st.value(0).toInt();
    while (r && st.next()) {}
    return r ? st.readResult() : r;
}

// ---- BrowseSmotraZB, UpdateSMOTRAZB ----

// Left by its "&IZLAZ" (the list's way out, Esc too), which lets the
// numbering go on.
class LastNumbersList : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    int startup() override
    {
        const int r = ListWindow::startup();
        if (QPushButton *close = button(u"close"_s))
            close->setText(u"&IZLAZ"_s);
        return r;
    }
};

ui::ResponseCode lastNumbersList(const ui::ProcedureCall &call)
{
    using F = SMOTRAZB::F;
    ui::ListOf<SMOTRAZB> d;
    d.title = u"POSLEDNJI REDNI BROJEVI SMOTRE"_s;
    d.form = u"UpdateSMOTRAZB"_s;
    d.order(u"&1) RASA"_s, SMOTRAZB::Key::PO_ROO).locatorField = F::SH_SLUZBE.index;
    d.column(u"RASA"_s, F::RASA, u"@s19"_s);
    d.column(u"VRSTA"_s, F::VRSTA, u"@s9"_s);
    d.column(u"POSLEDNJI REDNI BROJ"_s, F::POSLEDNJI, u"@n-14"_s);
    return (new LastNumbersList(call, std::move(d)))->execute();
}

class UpdateSMOTRAZB : public ui::FormWindow
{
public:
    using FormWindow::FormWindow;

protected:
    void declare() override
    {
        using F = SMOTRAZB::Field;
        setTable<SMOTRAZB>(u"Form SMOTRAZB"_s);
        addTab(u"&1) General"_s);
        entry(u"RASA:"_s, F::RASA, u"@s19"_s);
        optionGroup(u"VRSTA:"_s, F::VRSTA, herdKinds());
        entry(u"POSLEDNJI:"_s, F::POSLEDNJI, u"@n-14"_s);
    }

    // The last number is a serial number given: the numbers that follow it
    // are kept in a column of 16 bits, from 1 up.
    bool validate() override
    {
        const qint32 last = record<SMOTRAZB>().POSLEDNJI;
        if (last >= 0 && last <= std::numeric_limits<qint16>::max())
            return true;
        return refuse(*this, SMOTRAZB::Field::POSLEDNJI,
                      u"Poslednji redni broj %1 nije ispravan, pa red nije sačuvan. Upišite broj od 0 do %2."_s
                          .arg(last)
                          .arg(std::numeric_limits<qint16>::max()));
    }
};

// ---- PreuzmiOceneSmotre, SetPreuzmiOcene ----

sh::OrderKey currentOrder(data::Session &s)
{
    const SMOTRAN &order = s.record<SMOTRAN>();
    return {order.GODINA, order.OZNAKA, order.SH_VLASNIKA.trimmed()};
}

ui::ResponseCode takeOverScores(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    sh::ShowEngine engine(*call.session, GovedaShows::profile());
    for (const sh::StepResult &failed : engine.takeOverScores(currentOrder(*call.session)))
        sh::windowparts::showFailure(failed.message, call.caller);
    return ui::ResponseCode::Completed;
}

ui::ResponseCode askTakeOverScores(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    if (ui::MessageBox::show(u"ZA NEOCENJENA GRLA BIĆE PREUZETE POSTOJEĆE OCENE IZ MATIČNE EVIDENCIJE."_s,
                             u"PREUZIMANJE OCENA"_s, ui::MessageIcon::Question, u"&OK|&Cancel"_s, 1, false, call.caller)
        != 1)
        return ui::ResponseCode::Cancelled;
    return takeOverScores(call);
}

// ---- UpdateZapisnik ----

// The last day on or before the visit in a table of the animal's events.
qint32 lastDayBefore(data::Session &s, const QString &sql, const QString &idg, qint32 visit)
{
    data::Statement st(s, sql);
    st.bind(u"idg"_s, idg.trimmed());
    st.bind(u"day"_s, visit);
    qint32 day = 0;
    if (st.exec() && st.next())
        day = st.value(0).toInt();
    while (st.next()) {}
    return day;
}

class UpdateZapisnik : public cattle::CommissionLineForm<SMOTRAS, GRLA, HIDOVI>
{
public:
    using CommissionLineForm::CommissionLineForm;

protected:
    void declare() override
    {
        using F = SMOTRAS::Field;
        declareScores();
        auto *clear = new QToolButton;
        clear->setObjectName(u"clearClass"_s);
        clear->setToolTip(u"KLASA"_s);
        connect(clear, &QToolButton::clicked, this, [this] {
            takeScreen();
            record<SMOTRAS>().KLASA.clear();
            refresh();
        });
        m_clear = &addControl(clear);
        m_klasa = &optionGroup(u"KLASA"_s, F::KLASA,
                               {{u"E"_s, u"E"_s}, {u"I"_s, u"I"_s}, {u"IA"_s, u"IA"_s}, {u"II"_s, u"II"_s}, {u"III"_s, u"III"_s}});
        checkBox(u"TRAJNO OCENJENO"_s, F::OCENJENO).onAccepted([this](ui::FormField &) {
            applyRules();
            return true;
        });
        optionGroup(u"VRSTA:"_s, F::VRSTA, herdKinds());
        checkBox(u"Junica"_s, F::JUNICA).onAccepted([this](ui::FormField &) {
            applyRules();
            return true;
        });
        entry(u"Red. broj"_s, F::REDBR, u"@n6"_s);
        entry(u"Vlasnik"_s, F::SH_VLASNIKA, u"@s4"_s)
            .lookup(ui::fieldOf(VLASNICI::F::SH_VLASNIKA), VLASNICI::Key::Po_ShVlasnika, u"BrowseVLASNICIByVLA:Po_ShMesta"_s)
            .show(ui::fieldOf(VLASNICI::F::IME), u"@s25"_s);
        animalEntry(u"@s14"_s);
        entry(u"TETOVIR"_s, F::TETOVIR_GR, u"@s13"_s);
        entry(u"HB"_s, F::HB, u"@s10"_s);
        entry(u"DEO:"_s, F::DEOGME, u"@s1"_s);
        entry(u"IME GRLA"_s, F::IME_GRLA, u"@s20"_s);
        date(u"DATUM"_s, F::DATUM, u"@d6b"_s);
        entry(u"KNJIGA"_s, F::KNJIGA, u"@s3"_s);
        entry(u"GODINA"_s, F::GODREG, u"@n04b"_s);
        entry(u"BROJ"_s, F::REGBR, u"@n_5b"_s);
        entry(QString(), F::REGISTAR2, u"@s14"_s);
        entry(u"RASA"_s, F::RASA, u"@s19"_s)
            .lookup(ui::fieldOf(Rase::F::RASA), Rase::Key::Po_Rasi, u"BrowseRase"_s)
            .onAccepted([this](ui::FormField &) {
                applyRules();
                return true;
            });
        entry(u"OTAC HB"_s, F::OTAC, u"@s20"_s);
        entry(u"ID:"_s, F::ID_BIKA, u"@s19"_s);
        entry(u"IME BIKA"_s, F::IME_BIKA, u"@s30"_s);
        entry(u"TETOVIR Majke"_s, F::TM, u"@s13"_s);
        entry(u"HB Majke"_s, F::HBMAJKE, u"@s10"_s);
        entry(u"DEO: "_s, F::MDEOGME, u"@s1"_s);
        entry(u"ID Majke"_s, F::IDM, u"@s14"_s);
        entry(u" "_s, F::IDM2, u"@s14"_s);
        date(u"DATUM poslednjeg telenja/skoka"_s, F::DATUM_T, u"@d6b"_s);
        entry(u"Napomena"_s, F::NAPOMENA, u"@s30"_s);
        entry(u"Mat Br"_s, F::MATBR, u"@n06b"_s);
        display(u"POL:"_s, ui::fieldOf(GRLA::F::POL), u"@s1"_s);
        entry(u"HID:"_s, F::HID, u"@s12"_s);
        auto *again = new QPushButton(u"PONOVO PREUZMI PODATKE O HIDU"_s);
        again->setObjectName(u"holdingAgain"_s);
        connect(again, &QPushButton::clicked, this, &UpdateZapisnik::takeHoldingAgain);
        m_again = &addControl(again);
    }

    // A new line belongs to the order in the buffer: its show year, mark, owner and visit.
    void primeRecord() override
    {
        const SMOTRAN &order = session()->record<SMOTRAN>();
        SMOTRAS &line = record<SMOTRAS>();
        line.GODINA = order.GODINA;
        line.OZNAKA = order.OZNAKA;
        line.SH_VLASNIKA = order.SH_VLASNIKA;
        line.DATUMSMOTRE = order.DATUM;
    }

    // A line is of an animal, under an order of the show: one without its
    // animal, or of an owner with no order at the show, would be listed in
    // no commission record, yet numbered and printed with the organisation's.
    bool validate() override
    {
        using F = SMOTRAS::Field;
        const SMOTRAS &line = record<SMOTRAS>();
        if (line.IDG.trimmed().isEmpty())
            return refuse(*this, F::IDG,
                          u"Grlo nije upisano, pa red zapisnika nije sačuvan. Upišite IDG grla ili ga izaberite "
                          "iz liste (dugme pored polja IDG)."_s);
        int orders = 0;
        const data::Result r = count(*session(),
                                     u"SELECT COUNT(*) FROM {SMOTRAN} WHERE GODINA = :y AND OZNAKA = :m "
                                     "AND SH_VLASNIKA = :owner"_s,
                                     {{u"y"_s, line.GODINA}, {u"m"_s, line.OZNAKA}, {u"owner"_s, line.SH_VLASNIKA.trimmed()}},
                                     &orders);
        if (!r)
            return refuse(*this, F::SH_VLASNIKA,
                          u"Nalozi smotre nisu pročitani, pa red zapisnika nije sačuvan. Pokušajte ponovo; ako se "
                          "greška ponovi, javite je podršci.\n"_s
                              + r.error().engineWords());
        if (orders == 0)
            return refuse(*this, F::SH_VLASNIKA,
                          u"Vlasnik %1 nema nalog u ovoj smotri, pa red zapisnika nije sačuvan. Upišite vlasnika "
                          "naloga ili mu prvo dodajte nalog u prozoru „OBRADA SMOTRE“."_s.arg(line.SH_VLASNIKA.trimmed()));
        return true;
    }

    void onRefresh() override
    {
        readAnimal();
        readHolding();
        applyRules();
        if (formRequest() == ui::RequestCode::View)
            for (ui::FormField *f : {m_clear, m_again})
                f->setEnabled(false);
    }

private:
    // The animal of the line into the register's buffer (for the sex shown and the holding).
    void readAnimal()
    {
        data::Session &s = *session();
        GRLA &animal = s.record<GRLA>();
        const QString idg = record<SMOTRAS>().IDG.trimmed();
        if (idg.isEmpty() || animal.IDG.trimmed() == idg)
            return;
        animal.IDG = idg;
        if (!s.access<GRLA>().open() || !s.access<GRLA>().fetch(GRLA::Key::Po_IDG))
            animal = GRLA();
    }

    // The holding of the animal in the register's buffer; none found leaves
    // the address and place last read.
    void readHolding() { (void)fetchHolding(); }

    // Scored for good: no score or class changes; a heifer has no udder score.
    void applyRules()
    {
        const SMOTRAS &line = record<SMOTRAS>();
        const bool final = line.OCENJENO != 0;
        for (ui::FormField *f : {m_okvir, m_forma, m_muskuloz, m_vime, m_klasa, m_clear})
            f->setEnabled(!final && formRequest() != ui::RequestCode::View);
        m_okvir->setVisible(true);
        m_forma->setVisible(true);
        m_muskuloz->setVisible(true);
        m_vime->setVisible(line.JUNICA == 0);
    }

    // A new line takes the animal's data, its dam's herd-book number when it
    // has none of its own, the sire's name, and the last calving (a male's
    // last natural mating) on or before the visit.
    void fillFromAnimal() override
    {
        data::Session &s = *session();
        readAnimal();
        readHolding();
        SMOTRAS &line = record<SMOTRAS>();
        const GRLA &g = s.record<GRLA>();
        cattle::fillLineFromAnimal<Majke, BIKOVI>(s, line, g, s.record<MESTA>(), s.record<SMOTRAN>().DATUM,
                                                          m_holdingAddress, m_holdingPlace);
        line.VRSTA = g.VRSTA;
        line.RASA = g.RASA;
        line.PRAVARASA = g.RASA;
        // The number of the linear evaluation, when the animal has one (a day number is none).
        if (g.DATUMUNOSA > 0 && g.DATUMUNOSA < 50000)
            line.IME = u"LO:"_s + QString::number(g.DATUMUNOSA).rightJustified(5, u' ');
        line.DATUM_T = g.POL.trimmed().toUpper() == u"M"_s
                           ? lastDayBefore(s, u"SELECT COALESCE(MAX(DATUM), 0) FROM {PRIPUST} WHERE IDG = :idg "
                                             "AND DATUM > 0 AND DATUM <= :day"_s,
                                           line.IDG, line.DATUMSMOTRE)
                           : lastDayBefore(s, u"SELECT COALESCE(MAX(DATUM_T), 0) FROM {Promene} WHERE IDG = :idg "
                                             "AND DATUM_T > 0 AND DATUM_T <= :day"_s,
                                           line.IDG, line.DATUMSMOTRE);
        refresh();
        if (okButton())
            okButton()->setFocus();
    }

    void takeHoldingAgain()
    {
        if (ui::MessageBox::show(u"Preuzmi ponovo podatke o HIDu?"_s, u"PREUZMI HID"_s, ui::MessageIcon::Exclamation,
                                 u"DA|NE"_s, 1, false, window())
            != 1)
            return;
        takeScreen();
        readAnimal();
        readHolding();
        putHolding();
    }

    ui::FormField *m_klasa = nullptr;
    ui::FormField *m_clear = nullptr;
    ui::FormField *m_again = nullptr;
};

// ---- BrowseSmotreN ----

// The order list of common/shows with "&UPIT" over its columns.
class OrderList : public sh::OrderList<GovedaShows>
{
public:
    using sh::OrderList<GovedaShows>::OrderList;

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        sh::OrderList<GovedaShows>::declare(declaration);
        declaration.queryFromColumns(u"BrowseSmotreN"_s);
    }
};

// ---- UpdateSMOTRAO ----

// The show form of common/shows, refusing on OK a show whose year is none
// (0, or not four digits): its orders' visits would lie in no working year.
class ShowForm : public sh::ShowForm<GovedaShows>
{
public:
    using sh::ShowForm<GovedaShows>::ShowForm;

protected:
    bool validate() override
    {
        if (sh::showYearAccepted(record<SMOTRAO>().GODINA, u"GODINA:"_s, window()))
            return true;
        if (ui::FormField *f = field(SMOTRAO::Field::GODINA))
            f->setFocus();
        return false;
    }
};

// ---- UpdateSMOTRAN ----

// The order form of common/shows, refusing on OK an order without its owner
// or its visit day: an order with no owner belongs to no regional
// organisation and is listed under none, and one with no day takes the
// owner's culled animals over with the living and dates its lines 0.
class OrderForm : public sh::OrderForm<GovedaShows>
{
public:
    using sh::OrderForm<GovedaShows>::OrderForm;

protected:
    bool validate() override
    {
        using F = SMOTRAN::Field;
        const SMOTRAN &order = record<SMOTRAN>();
        if (order.SH_VLASNIKA.trimmed().isEmpty())
            return refuse(*this, F::SH_VLASNIKA,
                          u"Vlasnik nije upisan, pa nalog nije sačuvan. Upišite šifru vlasnika ili ga izaberite iz "
                          "liste (dugme pored polja VLASNIK)."_s);
        if (order.DATUM == 0)
            return refuse(*this, F::DATUM,
                          u"Datum smotre nije upisan, pa nalog nije sačuvan. Upišite datum kada komisija dolazi kod "
                          "vlasnika."_s);
        return sh::OrderForm<GovedaShows>::validate();
    }

};

} // namespace

// ---- the traits ----

void GovedaShows::printOrders(data::Session &session, QWidget *caller)
{
    (void)goveda::printShowOrders(session, caller);
}

void GovedaShows::printWorkingRecord(data::Session &session, const QString &query, QWidget *caller)
{
    (void)goveda::printWorkingRecord(session, query, caller);
}

void GovedaShows::lineColumns(ui::ListOf<SMOTRAS> &d, ui::ViewTable<GRLA> animal, ui::ViewTable<VLASNICI> owner)
{
    d.column(u"Red Br"_s, SF::REDBR, u"@n6b"_s);
    d.column(u"IDG"_s, SF::IDG, u"@s14"_s);
    d.column(u"ID 4"_s, SF::ID4, u"@s4"_s);
    d.column(u"TETOVIR"_s, SF::TETOVIR_GR, u"@s13"_s);
    d.column(u"IME GRLA"_s, SF::IME_GRLA, u"@s20"_s);
    d.column(u"DEO"_s, SF::DEOGME, u"@s1"_s);
    d.column(u"HB"_s, SF::HB, u"@s10"_s);
    d.column(u"Datum"_s, SF::DATUM, u"@d5"_s);
    d.column(animal, u"POL"_s, GRLA::F::POL, u"@s1"_s);
    const QString reg = u"BROJ REGISTRA"_s;
    d.column(u"KNJIGA"_s, SF::KNJIGA, u"@s3"_s).group = reg;
    d.column(u"GOD."_s, SF::GODREG, u"@n04B"_s).group = reg;
    d.column(u"BROJ"_s, SF::REGBR, u"@n05B"_s).group = reg;
    cattle::addLineScoreColumns(d, owner);
    d.queryFromColumns(u"ObradaNK"_s);
}

sh::StepResult numberShow(data::Session &session, const sh::ShowKey &show, int office, const std::function<void()> &review,
                          const std::function<sh::StepResult(const std::function<sh::StepResult()> &)> &underProgress)
{
    sh::StepResult out;
    sh::ShowEngine engine(session, GovedaShows::profile());
    out.result = engine.open();
    // The last numbers live in a table of this connection for the run only.
    session.setName(names::SmotrazbName, u"#zzz_smotra_rb"_s);
    data::TableAccess &last = session.access<SMOTRAZB>();
    if (out.ok())
        out.result = last.open();
    if (out.ok())
        out.result = last.removeAll();
    if (!out.ok()) {
        out.message = sh::windowparts::failureText(out.result);
        return out;
    }
    // Numbering without the last numbers would set every number back to 0.
    const sh::LastNumbers found = engine.lastNumbersByKind(show, office);
    if (out.result = found.result; !out.ok()) {
        out.message = u"Poslednji redni brojevi smotre nisu pročitani, pa redni brojevi nisu kreirani (ostali su "
                      "kakvi su bili). Pokušajte ponovo; ako se greška ponovi, javite je podršci.\n"_s
                      + out.result.error().engineWords();
        return out;
    }
    for (const sh::LastNumber &n : found.rows) {
        SMOTRAZB &row = session.record<SMOTRAZB>();
        row.SH_SLUZBE = qint16(n.office);
        row.RASA = n.breed;
        row.VRSTA = n.kind;
        row.POSLEDNJI = n.last;
        // A breed and kind missing from the review would be left unnumbered
        // (its numbers set back to 0) without a word: nothing is numbered.
        if (out.result = last.insert(); !out.ok()) {
            out.message = u"Poslednji redni brojevi nisu prikupljeni, pa redni brojevi nisu kreirani (ostali su kakvi su "
                          "bili). Pokušajte ponovo; ako se greška ponovi, javite je podršci.\n"_s
                          + sh::windowparts::failureText(out.result);
            (void)last.removeAll();
            return out;
        }
    }
    if (review)
        review();
    QList<sh::LastNumber> reviewed;
    {
        data::Statement st(session, u"SELECT RASA, VRSTA, POSLEDNJI FROM {SMOTRAZB}"_s);
        // Numbers given after last numbers not read, or read in part, would
        // set groups back to 0 or repeat others.
        if (out.result = st.exec(); out.ok()) {
            while (st.next())
                reviewed.append({office, st.value(0).toString(), st.value(1).toString(), st.value(2).toInt()});
            out.result = st.readResult();
        }
        if (!out.ok()) {
            out.message = u"Pregledani poslednji redni brojevi nisu pročitani, pa redni brojevi nisu kreirani (ostali "
                          "su kakvi su bili). Pokušajte ponovo; ako se greška ponovi, javite je podršci.\n"_s
                          + out.result.error().engineWords();
            (void)last.removeAll();
            return out;
        }
    }
    const auto numbering = [&] { return engine.numberByKind(show, office, reviewed); };
    out = underProgress ? underProgress(numbering) : numbering();
    (void)last.removeAll();
    return out;
}

void GovedaShows::number(ui::ListWindow &orders, int office)
{
    data::Session &s = *orders.session();
    const SMOTRAO &show = s.record<SMOTRAO>();
    // The numbers and the write-back are given under "OBRADA U TOKU", once
    // the last numbers are reviewed.
    const auto underProgress = [&orders](const std::function<sh::StepResult()> &numbering) {
        sh::StepResult out;
        (void)ui::runProcess(ui::quietProcess(u"KreirajRedneBrojeveSmotre"_s, u"OBRADA U TOKU"_s, QString()),
                             [&](ui::ProcessRun &run) -> data::Result {
                                 run.setRange(1);
                                 out = numbering();
                                 run.setProgress(1);
                                 return {};
                             },
                             orders.window());
        return out;
    };
    const sh::StepResult r = numberShow(s, {show.GODINA, show.OZNAKA}, office,
                                        [&orders] { orders.callProcedure(u"BrowseSmotraZB"_s); }, underProgress);
    if (!r.ok())
        sh::windowparts::showFailure(r.message, orders.window());
}

void registerShowProcedures(ui::ProcedureRegistry &r)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    sh::registerShowWindows<GovedaShows, sh::ShowList<GovedaShows>, OrderList>(r);
    // The show and order forms with Goveda's checks on OK in place of the common ones.
    r.remove(u"UpdateSMOTRAO"_s);
    r.add(ui::FormWindow::procedure<ShowForm>(u"UpdateSMOTRAO"_s));
    r.remove(u"UpdateSMOTRAN"_s);
    r.add(u"UpdateSMOTRAN"_s, K::Form, S::CallersSession, [](const ui::ProcedureCall &call) {
        if (!OrderForm::mayOpen(call))
            return ui::ResponseCode::Cancelled;
        return (new OrderForm(call))->execute();
    });
    r.add(u"ObradaZapisnika"_s, K::ListWindow, S::CallersSession, &ui::ListWindow::run<sh::CommissionRecordList<GovedaShows>>);
    r.add(u"UpdateZapisnik"_s, K::Form, S::CallersSession, [](const ui::ProcedureCall &call) {
        if (!cattle::commissionLineMayOpen<SMOTRAO, SMOTRAN>(call))
            return ui::ResponseCode::Cancelled;
        return (new UpdateZapisnik(call))->execute();
    });
    r.add(u"SetPreuzmiOcene"_s, K::Form, S::CallersSession, &askTakeOverScores);
    r.add(u"PreuzmiOceneSmotre"_s, K::Process, S::CallersSession, &takeOverScores);
    r.add(u"BrowseSmotraZB"_s, K::ListWindow, S::CallersSession, &lastNumbersList);
    r.add(ui::FormWindow::procedure<UpdateSMOTRAZB>(u"UpdateSMOTRAZB"_s));
    registerCommissionRecords(r);
    registerBlankRecords(r);
    r.add(u"IspisRadnogKZ"_s, K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        QString query;
        if (auto *list = qobject_cast<ui::ListWindow *>(ui::WindowController::of(call.caller)))
            query = list->currentQuery().text();
        return call.session ? goveda::printWorkingRecord(*call.session, query, call.caller) : ui::ResponseCode::Cancelled;
    });
    r.add(u"IspisNalogaSmotre"_s, K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        return call.session ? goveda::printShowOrders(*call.session, call.caller) : ui::ResponseCode::Cancelled;
    });
    r.add(u"EIKomisijski"_s, K::ListWindow, S::OwnSession, [](const ui::ProcedureCall &call) {
        return common::ereports::runReportWindow(call, commissionEReportWindow());
    });
}

} // namespace goveda
