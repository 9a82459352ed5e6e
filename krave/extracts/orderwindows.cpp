/*
 * Carries the extracts of the herd book from the order to the printed and sent document: the
 * orders and their form, the owners of an order, the lists of animals, the print and the sending.
 * The chosen order travels in the session's IZVNAL record, so the windows opened from it work on
 * their caller's session. A print action fills an ExtractRun with a layout, a function that reads
 * the lines and one that sends them, and runExtract carries it out. Sending comes before printing,
 * because the mark it returns is printed in the page foot.
 */
#include "orderwindows.h"
#include "formnumber.h"

#include "common/extracts/orders.h"
#include "common/extracts/sqltables.h"
#include "krave_dict/tables/AINC.h"
#include "platform/data/statement.h"
#include "krave/herdbook/extract.h"
#include "krave_dict/tables/Asist.h"
#include "krave_dict/tables/BIKOVI.h"
#include "common/frame/copiesdialog.h"
#include "common/owners/owneroptions.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/IZVNAL.h"
#include "krave_dict/tables/IZVSTAV.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/OOOSIFRE.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/Trezor.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/recordprocessor.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/rowsource.h"
#include "platform/report/viewrowsource.h"
#include "platform/ui/appstate.h"
#include "platform/ui/frame.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/outputtargetdialog.h"
#include "platform/ui/reportui/printpreviewdialog.h"
#include "platform/ui/reportui/reportprogresswindow.h"

#include <QtGui/QKeySequence>
#include <QtGui/QShortcut>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace krave::extracts {

namespace {

namespace ex = common::extracts;
using J = data::View::Join;
using report::Item;

// The red of the lists, and not for certified orders alone: it also marks owner lines with fewer
// than 3 animals and animals whose sire has no central key. A change here shows in all three
// lists.
const QColor kCertified(255, 0, 0);
const QString kFailedSend = u"NEUSPELO SLANJE eIZVODA"_s;

QString setting(const QString &name)
{
    return ui::AppState::instance().setting(name).trimmed();
}

// Drops white space at the end and keeps it at the start: "Izvod   " becomes "Izvod". The kind of
// an order is compared after this, so padding of the column does not matter.
QString clipped(const QString &text)
{
    QString t = text;
    while (!t.isEmpty() && t.back().isSpace())
        t.chop(1);
    return t;
}

void inform(const QString &text, QWidget *parent, ui::MessageIcon icon = ui::MessageIcon::Information)
{
    ui::MessageBox::show(text, QString(), icon, u"&OK"_s, 1, false, parent);
}

// "CELA ROO", "ŠIFRA ROO" and "CELA OOO" of the order form: kept while the
// program runs ("CELA ROO" is cleared whenever the form opens).
ex::OwnerFill &ownerFill()
{
    // One instance, made at the first call and shared by every order form. The form's controls
    // write to it through the returned reference and save() reads it from there, so the choices
    // never pass through the order's record.
    static ex::OwnerFill fill;
    return fill;
}

// ---- the list of orders ----

class IzvodiNalozi : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        using F = IZVNAL::F;
        ui::ListOf<IZVNAL> d;
        d.title = u"IZRADA IZVODA I DOPUNA IZVODA"_s;
        d.form = u"UpdateIZVNAL"_s;
        d.order(u"&1) BROJ"_s, IZVNAL::Key::PO_BROJU);
        d.column(u"BROJ"_s, F::BROJ, u"@n05"_s).alignment = Qt::AlignCenter;
        d.column(u"DATUM"_s, F::DATUM, u"@d5"_s);
        d.column(u"VRSTA"_s, F::VRSTA, u"@s19"_s);
        d.column(u"OPIS"_s, F::OPIS, u"@s49"_s);
        d.column(u"BROJ VLASNIKA"_s, F::BROJ_VLASNIKA, u"@n-7"_s);
        d.column(u"BROJ GRLA"_s, F::BROJ_GRLA, u"@n-7"_s);
        d.column(u"POSLEDNJI KOD"_s, F::POSLEDNJI_KOD, u"@s29"_s);
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        // Table 0 of the view is IZVNAL itself. The colour is set for the text and for the
        // background of the selected row, so that a certified order is still recognisable when the
        // bar stands on it.
        d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
            ui::RowColours c;
            if (list.view().value(row, 0, F::OVEREN.index).toInt() == 1)
                c.text = c.selectedBackground = kCertified;
            return c;
        };
        // Needs a current row, because SpisakVlasnikaIzvod takes its order from the session's
        // IZVNAL record.
        d.action({.name = u"work"_s, .text = u"&OBRADA IZVODA"_s, .procedure = u"SpisakVlasnikaIzvod"_s,
                  .withCurrentRow = true});
        declaration = d;
    }

    int startup() override
    {
        // A level other than 0 from the base ends the start here, before the legend is added to
        // the window.
        if (const int level = ListWindow::startup(); level != 0)
            return level;
        auto *legend = new QLabel(u"overen"_s);
        QPalette p = legend->palette();
        p.setColor(QPalette::WindowText, kCertified);
        legend->setPalette(p);
        bottomArea()->addWidget(legend);
        return 0;
    }
};

// ---- the order form ----

class UpdateIZVNAL : public ui::FormOf<IZVNAL>
{
public:
    using FormOf::FormOf;

protected:
    void declare() override
    {
        setTable(u"Form IZVNAL"_s);
        addTab(u"&1) General"_s);
        entry(u"BROJ:"_s, F::BROJ, u"@n05"_s);
        date(u"DATUM:"_s, F::DATUM, u"@d5"_s);
        entry(u"OPIS:"_s, F::OPIS, u"@s50"_s);
        // SpisakVlasnikaIzvod compares VRSTA with these three texts to choose the preparation
        // window. A text changed here alone would leave orders whose preparation starts nothing.
        optionGroup(F::VRSTA, {{u"Izvod"_s, {}}, {u"Dopuna izvoda"_s, {}}, {u"Dopuna prvotelke"_s, {}}}, u"VRSTA"_s);
        date(u"DO DATUMA:"_s, F::DODATUMA, u"@d5b"_s);
        // Cleared before the check box is made, so the unticked box and the stored choice agree.
        // The office code and "CELA OOO" keep their last values and are put into their controls.
        ownerFill().office = false;
        m_office = new QCheckBox(u"CELA ROO"_s);
        m_officeCode = new QSpinBox;
        m_officeCode->setRange(0, 99);
        m_officeCode->setValue(ownerFill().officeCode);
        m_organisation = new QCheckBox(u"CELA OOO"_s);
        m_organisation->setChecked(ownerFill().organisation);
        m_officeField = &addControl(m_office);
        m_officeCodeField = &addControl(m_officeCode, u"ŠIFRA ROO"_s);
        m_organisationField = &addControl(m_organisation);
        // Connected after the stored values are set, so setting them does not run the handlers.
        // Each tick is stored first and onRefresh() called afterwards, since the visibility is
        // worked out from the stored choice.
        QObject::connect(m_office, &QCheckBox::toggled, m_office, [this](bool on) {
            ownerFill().office = on;
            onRefresh();
        });
        QObject::connect(m_organisation, &QCheckBox::toggled, m_organisation, [this](bool on) {
            ownerFill().organisation = on;
            onRefresh();
        });
        QObject::connect(m_officeCode, &QSpinBox::valueChanged, m_officeCode, [](int v) { ownerFill().officeCode = v; });
        entry(QString(), F::POSLEDNJI_KOD, u"@s29"_s);
        checkBox(F::OVEREN, u"OVEREN (preuzmi kopiju iz GOO)"_s);
        date(u"DATUM OVERE:"_s, F::DATUM_OVERE, u"@d5b"_s);
    }

    void primeRecord() override
    {
        record().DATUM = ui::AppState::instance().today();
        record().VRSTA = u"Izvod"_s;
    }

    void afterOpen() override
    {
        FormOf::afterOpen();
        // Locked at opening. The code decides whether the certification fields show and which
        // extract copyCertified() fetches, so changing it takes the deliberate key below. In view
        // mode the key does nothing.
        field(F::POSLEDNJI_KOD)->setEnabled(false);
        // Ctrl+K: the code typed or corrected by hand.
        auto *key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), window());
        // With the window's context the key works whichever control of the form has the focus.
        key->setContext(Qt::WindowShortcut);
        connect(key, &QShortcut::activated, this, [this] {
            if (!isViewMode())
                field(F::POSLEDNJI_KOD)->setEnabled(true);
        });
    }

    void onRefresh() override
    {
        // The choice of owners belongs to a new order, the certification to an existing one that
        // has a code. Ticking one of "CELA ROO" and "CELA OOO" hides the other, and the office
        // code shows only with the first. For example, "CELA OOO" kept ticked from an earlier
        // order hides both office controls when the next form opens.
        const bool inserting = formRequest() == ui::RequestCode::Insert;
        const bool sent = !record().POSLEDNJI_KOD.trimmed().isEmpty();
        field(F::OVEREN)->setVisible(sent && !inserting);
        field(F::DATUM_OVERE)->setVisible(sent && !inserting);
        m_officeField->setVisible(inserting && !ownerFill().organisation);
        m_organisationField->setVisible(inserting && !ownerFill().office);
        m_officeCodeField->setVisible(inserting && ownerFill().office && !ownerFill().organisation);
    }

    // The next number for 0; a number that is taken stops the save here.
    bool validate() override
    {
        data::Session &s = *session();
        return numberOnSave<qint32>(
            *this, record().BROJ, [&s](data::Result *error) { return ex::nextOrderNumber(s, {}, error); },
            [&s](qint32 n) { return ex::orderNumberTaken(s, n); }, u"Taj redni broj već postoji!"_s);
    }

    void beforeSave() override
    {
        // Taking the certification back also clears its date, so an order that is not certified
        // keeps none.
        if (record().OVEREN == 0)
            record().DATUM_OVERE = 0;
    }

    // The order, its new owner lines and the certified copy in one transaction.
    bool save() override
    {
        data::Session &s = *session();
        const bool inserting = formRequest() == ui::RequestCode::Insert;
        bool written = false;
        ex::CertifiedCopy copy;
        QString failed;
        // The steps return their result to the transaction, so an error in the owner lines or in
        // the copy fails the saving of the order as well.
        const data::Result r = data::Transaction::run(s, [&]() -> data::Result {
            // The base's failure is passed on with an empty text. `failed` stays empty then, and
            // no message is shown from here.
            if (!FormOf::save())
                return data::Error(data::BackEndError, QString());
            written = true;
            data::Result step;
            // Runs after the order itself is written and only for a new one; saving a changed
            // order leaves its owner lines as they are.
            if (inserting)
                ex::fillOrderOwners(s, record().BROJ, ownerFill(), &step);
            // Skipped when the owner lines failed, so that `step` keeps the first error and is not
            // overwritten by the copy's result.
            if (step && record().OVEREN == 1)
                copy = ex::copyCertified(s, record().POSLEDNJI_KOD, setting(u"MaticniBrojOOO"_s), &step);
            // The message starts with the error code and a sign for the step: code 50 gives "50#A
            // " for a certified order and "50# " for another, followed by the text.
            if (!step)
                failed = QString::number(step.error().code()) + (record().OVEREN == 1 ? u"#A "_s : u"# "_s) + step.text();
            return step;
        });
        // Reported after the transaction has ended, so it does not stay open while the user reads
        // the message. Returning false tells the form that nothing was saved.
        if (!r) {
            if (!failed.isEmpty())
                inform(failed, window(), ui::MessageIcon::Error);
            return false;
        }
        Q_UNUSED(written);
        // An order can be saved as certified without anything being copied; no message appears
        // then.
        if (copy.copied)
            inform(u"Uspesno je kopiran izvod sa kodom iz GOO u vasu bazu podataka. "_s + record().POSLEDNJI_KOD.trimmed(),
                   window());
        return true;
    }

private:
    QCheckBox *m_office = nullptr;
    QSpinBox *m_officeCode = nullptr;
    QCheckBox *m_organisation = nullptr;
    ui::FormField *m_officeField = nullptr;
    ui::FormField *m_officeCodeField = nullptr;
    ui::FormField *m_organisationField = nullptr;
};

// ---- the owners of an order ----

class SpisakVlasnikaIzvod : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        using F = IZVSTAV::F;
        data::Session &s = *session();
        // A copy, taken once when the list is declared. The filter, new lines and the visibility
        // of the actions go by it, even if the session's record moves on later.
        m_order = s.record<IZVNAL>();
        ui::ListOf<IZVSTAV> d;
        d.title = u"SPISAK VLASNIKA ZA IZRADU IZVODA"_s;
        d.form = u"UpdateIZVSTAV"_s;
        // An outer join, so a line whose owner is missing from VLASNICI still appears, with an
        // empty name.
        const auto owner = d.join<VLASNICI>(J::LeftOuter, {{F::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
        d.value(u"NALOG"_s, [this] { return m_order.BROJ; });
        d.filter = u"IZS:BROJ = NALOG"_s;
        d.order(u"&1) BROJ"_s, IZVSTAV::Key::PO_BROJU);
        d.column(u"SIFRA"_s, F::SH_VLASNIKA, u"@s4"_s);
        d.column(owner, u"VLASNIK"_s, VLASNICI::F::IME, u"@s25"_s);
        d.column(owner, u"BPG (ID VLASNIKA)"_s, VLASNICI::F::BPG, u"@s12"_s);
        d.column(u"NAPOMENA"_s, F::NAPOMENA, u"@s49"_s);
        d.column(u"BROJ GRLA"_s, F::BROJ_GRLA, u"@n-7b"_s);
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        // Fewer than 3 animals make the line red: 2 is red, 3 is not. An empty count reads as 0
        // and is red too.
        d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
            ui::RowColours c;
            if (list.view().value(row, 0, F::BROJ_GRLA.index).toInt() < 3)
                c.text = c.selectedBackground = kCertified;
            return c;
        };
        d.total(u"Vlasnika:"_s, ui::ListTotal::Count, QString(), QString());
        d.total(u"Grla:"_s, ui::ListTotal::Sum, u"IZS:BROJ_GRLA"_s, QString());
        d.showTotals(QString(), QString(), false);
        d.action({.name = u"prepare"_s, .text = u"IZVOD (priprema)"_s,
                  .run = [](ui::ListWindow &w, const data::FilterExpression &) {
                      // The preparation window of the order's kind; another kind starts nothing.
                      const QString kind = clipped(w.session()->record<IZVNAL>().VRSTA);
                      const QString window = kind == u"Izvod"_s              ? u"IzvodPoNalogu"_s
                                             : kind == u"Dopuna izvoda"_s    ? u"DopunaPoNalogu"_s
                                             : kind == u"Dopuna prvotelke"_s ? u"DopunaPoNaloguPrvoT"_s
                                                                             : QString();
                      if (!window.isEmpty())
                          w.callProcedure(window);
                  },
                  .withCurrentRow = true});
        d.action({.name = u"deleteAll"_s, .text = u"OBRIŠI SVE"_s,
                  .run = [this](ui::ListWindow &w, const data::FilterExpression &) {
                      // Clears by the copied order number, not by the selected line, so it takes
                      // the whole order whichever owner is marked.
                      if (data::Result r = ex::clearOrder(*w.session(), m_order.BROJ); !r)
                          inform(QString::number(r.error().code()) + u"# "_s + r.text(), w.window(), ui::MessageIcon::Error);
                      // Hides the button again after one use, also when the clearing failed;
                      // Ctrl+D brings it back.
                      m_clearShown = false;
                  },
                  .needsRows = false, .inMenu = false,
                  .visible = [this] { return m_clearShown; }});
        d.action({.name = u"byCode"_s, .text = u"ISPIS IZVODA SA KODOM (svi vlasnici)"_s, .procedure = u"IzvodPoKodu"_s,
                  .needsRows = false, .inMenu = false,
                  .visible = [this] { return !m_order.POSLEDNJI_KOD.trimmed().isEmpty(); }});
        d.action({.name = u"byCodeOwner"_s, .text = u"IZVOD SA KODOM (selektovani vlasnik)"_s,
                  .procedure = u"IspisIzvodaPoKodu1"_s, .withCurrentRow = true,
                  .visible = [this] { return !m_order.POSLEDNJI_KOD.trimmed().isEmpty(); }});
        d.action({.name = u"subsidy"_s, .text = u"&PODSTICAJ"_s, .procedure = u"IspisPodsticajAP"_s, .withCurrentRow = true});
        // Offered when the order is certified and also has a code; the actions by code above need
        // just the code.
        d.action({.name = u"certifiedCopy"_s, .text = u"KOPIJA IZVODA SA KODOM"_s, .procedure = u"IzvodPoKoduKopija"_s,
                  .needsRows = false, .inMenu = false,
                  .visible = [this] { return m_order.OVEREN == 1 && !m_order.POSLEDNJI_KOD.trimmed().isEmpty(); }});
        declaration = d;
    }

    void primeRecord() override
    {
        ListWindow::primeRecord();
        // A new line gets the number of this order. The form has no field for it, and without it
        // the line would fall outside the list's filter.
        session()->record<IZVSTAV>().BROJ = m_order.BROJ;
    }

    void afterOpen() override
    {
        ListWindow::afterOpen();
        // Ctrl+D shows "OBRIŠI SVE".
        auto *key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), window());
        key->setContext(Qt::WindowShortcut);
        connect(key, &QShortcut::activated, this, [this] {
            // The button's visibility depends on this flag, so the buttons are updated right after
            // it is set.
            m_clearShown = true;
            updateButtons();
        });
    }

private:
    IZVNAL m_order;
    bool m_clearShown = false;
};

class UpdateIZVSTAV : public ui::FormOf<IZVSTAV>
{
public:
    using FormOf::FormOf;

protected:
    void declare() override
    {
        setTable(u"Form IZVSTAV"_s);
        addTab(u"&1) General"_s);
        // The owner's code is looked up in VLASNICI by its key and the name is shown beside it;
        // IzborVlasnika1 is the list to choose from.
        entry(u"VLASNIK:"_s, F::SH_VLASNIKA, u"@s4"_s)
            .lookup(ui::fieldOf<VLASNICI>(VLASNICI::F::SH_VLASNIKA), VLASNICI::Key::Po_ShVlasnika, u"IzborVlasnika1"_s)
            .show(ui::fieldOf<VLASNICI>(VLASNICI::F::IME));
        entry(u"NAPOMENA:"_s, F::NAPOMENA, u"@s49"_s);
    }
};

// ---- the animals of an order ----

// The list's own joins, so that its query reads the same for the print.
void joinOwnerTables(data::View &view)
{
    // The query fields of the animal lists name GRL, VLA, ASI, TRE and SLU, so each of these
    // tables has to be joined here as well. A query field from a further table would need its join
    // both here and in animalList(). The returned indices chain the joins: animal to owner, owner
    // to assistant and place, place to district and office.
    const int owner = view.join(VLASNICI::def(), J::LeftOuter, {{GRLA::F::SH_VLASNIKA.index, VLASNICI::F::SH_VLASNIKA.index}});
    view.join(Asist::def(), J::LeftOuter, {{VLASNICI::F::SHASIST.index, Asist::F::SHASIST.index}}, owner);
    const int place = view.join(MESTA::def(), J::LeftOuter, {{VLASNICI::F::SH_MESTA.index, MESTA::F::SH_MESTA.index}}, owner);
    view.join(Trezor::def(), J::LeftOuter, {{MESTA::F::SHTREZORA.index, Trezor::F::SHTREZORA.index}}, place);
    view.join(Sluzbe::def(), J::LeftOuter, {{MESTA::F::SH_SLUZBE.index, Sluzbe::F::SH_SLUZBE.index}}, place);
}

// Declared ahead for the print actions of the lists below; the default kind can stand only once,
// here.
void printOrder(ui::ListWindow &w, const data::FilterExpression &query, ex::OrderKind kind = ex::OrderKind::Extract);

// The animal lists of the extracts: their joins, columns and query fields.
struct AnimalList
{
    ui::ListOf<GRLA> d;
    ui::ViewTable<VLASNICI> owner;
    ui::ViewTable<MESTA> place;
    ui::ViewTable<Sluzbe> office;
};

AnimalList animalList(const QString &title)
{
    using F = GRLA::F;
    AnimalList a;
    ui::ListOf<GRLA> &d = a.d;
    d.title = title;
    // All joins are outer ones, so an animal without an owner, place or office stays in the list
    // with those columns empty.
    a.owner = d.join<VLASNICI>(J::LeftOuter, {{F::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
    const auto assistant = d.join<Asist>(a.owner, J::LeftOuter, {{VLASNICI::F::SHASIST, Asist::F::SHASIST}});
    a.place = d.join<MESTA>(a.owner, J::LeftOuter, {{VLASNICI::F::SH_MESTA, MESTA::F::SH_MESTA}});
    const auto district = d.join<Trezor>(a.place, J::LeftOuter, {{MESTA::F::SHTREZORA, Trezor::F::SHTREZORA}});
    a.office = d.join<Sluzbe>(a.place, J::LeftOuter, {{MESTA::F::SH_SLUZBE, Sluzbe::F::SH_SLUZBE}});
    // The assistant and the district have no column. They are joined for the query fields ASI and
    // TRE.
    Q_UNUSED(assistant);
    Q_UNUSED(district);
    d.order(u"&1) ID"_s, GRLA::Key::Po_IDG);
    d.order(u"&2) TETOVIR"_s, GRLA::Key::PO_TG);
    d.order(u"&3) VLASNIK"_s, GRLA::Key::Po_Vlasniku);
    d.column(u"IDG"_s, F::IDG, u"@s13"_s);
    d.column(u"TETOVIR"_s, F::TETOVIR_GR, u"@s13"_s);
    d.column(a.owner, u"VLASNIK"_s, VLASNICI::F::IME, u"@s25"_s);
    d.column(u"IME GRLA"_s, F::IME_GRLA, u"@s20"_s);
    d.column(u"RASA"_s, F::RASA, u"@s25"_s);
    d.column(u"HB"_s, F::HB, u"@s10"_s);
    d.column(u"M. BR."_s, F::MATBR, u"@n06"_s);
    d.column(u"DATUM"_s, F::DATUM, u"@D5"_s);
    d.column(u"Knjiga"_s, F::KNJIGA, u"@s3"_s);
    d.column(u"GOD."_s, F::GODREG, u"@n04"_s);
    d.column(u"REG.BR."_s, F::REGBR, u"@n_5b"_s);
    d.column(u"OTAC"_s, F::OTAC, u"@s15"_s);
    d.column(u"TM"_s, F::TM, u"@s13"_s);
    d.column(u"IDM"_s, F::IDM, u"@s13"_s);
    d.column(u"HB Majke"_s, F::HBMAJKE, u"@s10"_s);
    d.column(a.office, u"Sluzba"_s, Sluzbe::F::SH_SLUZBE, u"@n02"_s);
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    // Caption, field and picture of what the user can query by. The query built from them is run
    // again by queriedAnimals() for the print.
    d.queryFields = {{u"ID Grla"_s, u"GRL:IDG"_s, u"@s12"_s}, {u"TETOVIR Grla"_s, u"GRL:TETOVIR_GR"_s, u"@s12"_s},
                     {u"Ime vlasnika"_s, u"VLA:IME"_s, u"@s25"_s}, {u"HB"_s, u"GRL:HB"_s, u"@s10"_s},
                     {u"IME Grla"_s, u"GRL:IME_GRLA"_s, u"@s20"_s}, {u"DATUM"_s, u"GRL:DATUM"_s, u"@D5"_s},
                     {u"RASA"_s, u"GRL:RASA"_s, u"@s25"_s}, {u"KLASA"_s, u"GRL:KLASA"_s, u"@s3"_s},
                     {u"STATUS"_s, u"GRL:STATUS"_s, u"@s1"_s}, {u"OTAC"_s, u"GRL:OTAC"_s, u"@s15"_s},
                     {u"ID Majke"_s, u"GRL:IDM"_s, u"@s12"_s}, {u"TETOVIR Majke"_s, u"GRL:TM"_s, u"@s12"_s},
                     {u"GODINA REGISTRA"_s, u"GRL:GODREG"_s, u"@n04"_s}, {u"REG. BR."_s, u"GRL:REGBR"_s, u"@n_5b"_s},
                     {u"MATICNI BROJ"_s, u"GRL:MATBR"_s, u"@n06"_s},
                     {u"DATUM ZADNJEG TELENJA"_s, u"GRL:DATUM_T"_s, u"@d5"_s},
                     {u"HB Majke"_s, u"GRL:HBMAJKE"_s, u"@s10"_s}, {u"SIFRA SLUZBE"_s, u"SLU:SH_SLUZBE"_s, u"@n02"_s},
                     {u"Sifra trezora"_s, u"TRE:SHTREZORA"_s, u"@n03"_s}, {u"Naziv trezora"_s, u"TRE:NAZIV"_s, u"@s30"_s},
                     {u"Sifra asistenta"_s, u"ASI:SHASIST"_s, u"@n03"_s}, {u"Ime asistenta"_s, u"ASI:NAZIV"_s, u"@s30"_s}};
    return a;
}

class IzvodPoNalogu : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        data::Session &s = *session();
        m_order = s.record<IZVNAL>().BROJ;
        // Brings the counts on the order's lines up to date before the animals are shown. A
        // failure is reported and the list opens all the same.
        if (data::Result r = ex::recountOrder(s, m_order); !r)
            inform(QString::number(r.error().code()) + u"#B "_s + r.text(), nullptr, ui::MessageIcon::Error);
        AnimalList a = animalList(u"IZVODI iz GME"_s);
        ui::ListOf<GRLA> &d = a.d;
        // Joins by the owner alone; it is the order number in the filter that ties the list to one
        // order. An owner in orders 7 and 8 would otherwise bring each animal twice.
        d.join<IZVSTAV>(J::Inner, {{GRLA::F::SH_VLASNIKA, IZVSTAV::F::SH_VLASNIKA}});
        d.value(u"NALOG"_s, [this] { return m_order; });
        // An animal needs a herd-book number other than "." or a non-empty RB, and RB "-" excludes
        // it in either case. HB "." with RB "12" is listed, HB "." with an empty RB is not, and HB
        // "512" with RB "-" is not. The rest leaves out heifers, status "I", flagged animals and
        // those of inactive owners.
        d.filter = u"IZS:BROJ = NALOG AND ((GRL:HB <> '' AND GRL:HB <> '.') OR GRL:RB <> '') AND GRL:RB <> '-' "
                   "AND GRL:JUNICA = 0 AND GRL:STATUS <> 'I' AND GRL:FLAG2 = 0 AND VLA:NEAKTIVAN <> 1"_s;
        d.queryFields.append({{u"Sifra vlasnika"_s, u"GRL:SH_VLASNIKA"_s, u"@s4"_s},
                              {u"Sifra mesta"_s, u"VLA:SH_MESTA"_s, u"@s5"_s}});
        d.total(u"UKGRLA"_s, ui::ListTotal::Count).caption = u"Grla:"_s;
        d.showTotals(u"@n-14"_s, QString(), false);
        d.action({.name = u"print"_s, .text = u"&ISPIS IZVODA (sa opcijom za slanje u GOO)"_s,
                  .run = [](ui::ListWindow &w, const data::FilterExpression &q) { printOrder(w, q); },
                  .withCurrentRow = true});
        declaration = a.d;
    }

private:
    qint32 m_order = 0;
};

// ---- the supplements of an order ----

const QColor kHeifer(0, 0, 255);

// The animals of a supplement order: those marked for the supplement, or the first-calvers
// of a period, of the order's active owners; the order's lines count them at every opening.
class SupplementList : public ui::ListWindow
{
public:
    // The kind decides on the title, the filter, the counting and the print, and does not change
    // during the window's life.
    SupplementList(const ui::ProcedureCall &call, ex::OrderKind kind) : ListWindow(call), m_kind(kind) {}

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        data::Session &s = *session();
        m_order = s.record<IZVNAL>().BROJ;
        const bool firstCalvers = m_kind == ex::OrderKind::FirstCalvers;
        AnimalList a = animalList(firstCalvers ? u"DOPUNA IZVODA iz GME (prvotelke)"_s : u"DOPUNA IZVODA iz GME"_s);
        ui::ListOf<GRLA> &d = a.d;
        d.join<IZVSTAV>(J::Inner, {{GRLA::F::SH_VLASNIKA, IZVSTAV::F::SH_VLASNIKA}});
        d.value(u"NALOG"_s, [this] { return m_order; });
        if (firstCalvers) {
            // An inner join, so only animals entered in the AINC table are listed; the table is
            // filled in the preparation step below.
            d.join<AINC>(J::Inner, {{GRLA::F::IDG, AINC::F::REC_ID}});
            d.filter = u"IZS:BROJ = NALOG AND GRL:STATUS <> 'I' AND VLA:NEAKTIVAN <> 1 AND A:R_SHORT = 1"_s;
            // A table of its own, apart from the one IzvodZaPrvotelke uses. The name has to be set
            // before the list or a statement refers to AINC.
            s.setName(data::NameVar{AINC::def().nameVariable}, kSupplementFirstCalvers);
            // The period is asked for first and read from the program's state afterwards. The
            // table is filled before the recount, because which animals belong to the list is
            // known only then. True is returned even after a failed filling, so the list still
            // opens once the message is closed.
            d.prepare(u"UnosPerioda"_s, [this] {
                const ui::Period p = ui::AppState::instance().period();
                if (const data::Result r = fillFirstCalvers(*session(), p.from, p.to, kSupplementFirstCalvers); !r)
                    inform(QString::number(r.error().code()) + u"#A "_s + r.text(), nullptr, ui::MessageIcon::Error);
                recount();
                return true;
            }, {&AINC::def()});
        } else {
            // The supplement mark in FLAG3 is enough here: neither a herd-book number is required
            // nor are heifers left out, which is why the row colours below point them out.
            d.filter = u"IZS:BROJ = NALOG AND GRL:STATUS <> 'I' AND GRL:FLAG3 = 1 AND VLA:NEAKTIVAN <> 1"_s;
            recount();
        }
        d.queryFields.append({{u"Sifra vlasnika"_s, u"GRL:SH_VLASNIKA"_s, u"@s4"_s},
                              {u"Sifra mesta"_s, u"VLA:SH_MESTA"_s, u"@s5"_s}});
        // A heifer still marked as a cow.
        d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
            ui::RowColours c;
            // Both conditions are needed: a heifer with another status keeps the usual colours.
            if (list.view().value(row, 0, GRLA::F::JUNICA.index).toInt() != 0
                && list.view().value(row, 0, GRLA::F::STATUS.index).toString().trimmed() == u"Ž"_s)
                c.text = c.selectedBackground = kHeifer;
            return c;
        };
        d.total(u"UKGRLA"_s, ui::ListTotal::Count).caption = u"Grla:"_s;
        d.showTotals(u"@n-14"_s, QString(), false);
        // Passes the kind on, so the print reads the same sort of animals as the list shows and
        // sends them as a supplement.
        d.action({.name = u"print"_s, .text = u"&ISPIS IZVODA (sa opcijom za slanje u GOO)"_s,
                  .run = [this](ui::ListWindow &w, const data::FilterExpression &q) { printOrder(w, q, m_kind); },
                  .withCurrentRow = true});
        declaration = a.d;
    }

private:
    static inline const QString kSupplementFirstCalvers = u"#zzz_ainc"_s;

    void recount()
    {
        // The kind goes along so that the lines count the supplement's animals and not those of
        // the full extract. An error is only reported.
        if (data::Result r = ex::recountOrder(*session(), m_order, m_kind); !r)
            inform(QString::number(r.error().code()) + u"#B "_s + r.text(), nullptr, ui::MessageIcon::Error);
    }

    ex::OrderKind m_kind;
    qint32 m_order = 0;
};

class DopunaPoNalogu : public SupplementList
{
public:
    // The subclass fixes the kind, so the registry can create the window from the call alone.
    explicit DopunaPoNalogu(const ui::ProcedureCall &call) : SupplementList(call, ex::OrderKind::Supplement) {}
};

class DopunaPoNaloguPrvoT : public SupplementList
{
public:
    explicit DopunaPoNaloguPrvoT(const ui::ProcedureCall &call) : SupplementList(call, ex::OrderKind::FirstCalvers) {}
};

// ---- the extract of the main herd-book register ----

class BrowseIzvod : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        AnimalList a = animalList(u"IZVOD IZ MATIČNE EVIDENCIJE"_s);
        ui::ListOf<GRLA> &d = a.d;
        // Joins the sire by its herd-book number as written in OTAC. An outer join, because
        // animals with an unknown sire have to stay visible.
        const auto sire = d.join<BIKOVI>(J::LeftOuter, {{GRLA::F::OTAC, BIKOVI::F::HB}});
        d.order(u"4) Maticni broj"_s, GRLA::Key::Po_MatBr);
        // Stricter than the list of an order: a herd-book number is required and RB does not
        // replace it.
        d.filter = u"GRL:HB <> '' AND GRL:HB <> '.' AND GRL:JUNICA = 0 AND GRL:STATUS <> 'I' AND GRL:FLAG2 = 0"_s;
        d.queryFamily = u"BrowseGrla"_s;
        // A sire without a central key (or not in the bulls' list) makes the row red.
        d.rowColours = [sire](const ui::RecordListView &list, const data::ViewRow &row) {
            ui::RowColours c;
            // A sire missing from BIKOVI gives an empty value through the outer join. That reads
            // as 0, the same as a sire whose key is 0, so one comparison covers both.
            if (list.view().value(row, sire.index, BIKOVI::F::KLJUC.index).toInt() == 0)
                c.text = c.selectedBackground = kCertified;
            return c;
        };
        d.total(u"UKGRLA"_s, ui::ListTotal::Count).caption = u"Grla:"_s;
        ui::ListTotal &red = d.total(u"UKCRVENIH"_s, ui::ListTotal::Count);
        red.caption = u"Crvenih:"_s;
        red.where = u"BIK:KLJUC = 0"_s;
        d.showTotals(u"@n-14"_s, QString(), false);
        d.action({.name = u"extract"_s, .text = u"IZVOD (za OOO)"_s, .procedure = u"IzvodZaOOO"_s});
        d.action({.name = u"certificates"_s, .text = u"MATIČNI LISTOVI"_s, .procedure = u"IspisMLooo_pdf"_s});
        d.action({.name = u"extract300"_s, .text = u"IZVOD 300 (za OOO)"_s, .procedure = u"Izvod300"_s});
        declaration = a.d;
    }
};

// ---- the extract for first-calvers ----

const QString kFirstCalversTable = u"#tmp_izvod1"_s;

// The owner's name and place take the columns of the holding, which firstCalverLines() empties.
ExtractLayout firstCalversLayout(const QString &name)
{
    ExtractLayout l;
    l.name = name;
    l.title = u"ИЗВОД ИЗ ГЛАВНЕ МАТИЧНЕ ЕВИДЕНЦИЈЕ"_s;
    l.parity = false;
    l.threeSignatures = true;
    l.ownerColumn = true;
    return l;
}

// The listed first-calvers (narrowed to the list's query), one extract per owner, sent
// with the supplement mark 9 and the last calving's parity.
void printFirstCalvers(ui::ListWindow &w, const data::FilterExpression &query, const QString &name)
{
    data::Session &s = *w.session();
    // Closing the choice of copies without confirming ends the print before anything is read or
    // sent.
    if (w.callProcedure(u"IzborBrojaKopija"_s) != ui::ResponseCode::Completed)
        return;
    ExtractRun run;
    run.layout = firstCalversLayout(name);
    run.copies = common::numberOfCopies();
    // The functions below refer to variables of this call. That holds because runExtract() calls
    // them before it returns; they must not be kept for later.
    run.lines = [&](QString *error) { return firstCalverLines(s, queriedAnimals(s, query, error), error); };
    run.send = [&](const QList<ex::ExtractLine> &lines, const ex::ExtractOrganisation &org, qint32 today, const QDateTime &now) {
        ex::SendOptions o;
        o.supplement = 9;
        o.holdingColumns = true;
        return ex::sendExtract(s, lines, org, today, now, o);
    };
    runExtract(s, run, w.window());
}

class IzvodZaPrvotelke : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        AnimalList a = animalList(u"IZVOD IZ GME ZA KVALITETNE PRIPLODNE PRVOTELKE"_s);
        ui::ListOf<GRLA> &d = a.d;
        // The list consists of what fillFirstCalvers() wrote: the inner join needs an AINC row for
        // the animal, and the filter takes rows with R_SHORT = 1.
        d.join<AINC>(J::Inner, {{GRLA::F::IDG, AINC::F::REC_ID}});
        d.filter = u"A:R_SHORT = 1"_s;
        d.queryFamily = u"BrowseGrla"_s;
        d.total(u"UKUPNO"_s, ui::ListTotal::Count).caption = u"Ukupno:"_s;
        d.showTotals(u"@n-14"_s, QString(), false);
        d.action({.name = u"extract"_s, .text = u"&IZVOD"_s,
                  .run = [](ui::ListWindow &w, const data::FilterExpression &q) {
                      printFirstCalvers(w, q, u"IspisIzvodaPrvotelki"_s);
                  }});
        d.action({.name = u"extractOOO"_s, .text = u"IZVOD za &OOO"_s,
                  .run = [](ui::ListWindow &w, const data::FilterExpression &q) {
                      printFirstCalvers(w, q, u"IspisIzvodaPrvoOOO"_s);
                  }});
        d.action({.name = u"certificate"_s, .text = u"MATIČNI LIST"_s, .procedure = u"MListPoRasi"_s,
                  .withCurrentRow = true});
        // The printing also reads AINC through the session's name for it, so the name must still
        // point to this table when an extract is started from the list.
        session()->setName(data::NameVar{AINC::def().nameVariable}, kFirstCalversTable);
        // Asks for the period, then fills the table for it. A failed filling is reported and the
        // list opens nevertheless.
        d.prepare(u"UnosPerioda"_s, [this] {
            const ui::Period p = ui::AppState::instance().period();
            if (const data::Result r = fillFirstCalvers(*session(), p.from, p.to); !r)
                inform(QString::number(r.error().code()) + u"# "_s + r.text(), nullptr, ui::MessageIcon::Error);
            return true;
        }, {&AINC::def()});
        declaration = a.d;
    }
};

// ---- the print of an order ----

class OrderProcessor : public report::RecordProcessor
{
public:
    using RecordProcessor::RecordProcessor;
};

// The names of a printed line, in the order of its values; every line of a print
// shares them.
const QStringList kLineNames = {
    u"SH_VLASNIKA"_s, u"MATBR"_s, u"IME_GRLA"_s, u"TETOVIR_GR"_s, u"HBRB"_s, u"DEOGME"_s, u"IDG"_s, u"DATUM"_s,
    u"REGISTAR"_s, u"RBNASMOTRI"_s, u"BIK"_s, u"TM"_s, u"HBMAJKE"_s, u"DEOMAJKE"_s, u"IDMAJKE"_s, u"DATUMTT"_s,
    u"DATUMOS"_s, u"RASA"_s, u"PARITET"_s, u"HID"_s, u"HIDADRESA"_s, u"HIDMESTO"_s, u"VLA:IME"_s, u"VLA:ADRESA"_s,
    u"MES:NAZIV"_s, u"VLA:BPG"_s, u"UKGRLA"_s, u"EXTRACT"_s};

std::shared_ptr<const report::Row::Layout> lineLayout()
{
    // Built at the first use and then shared by all rows, so a long print does not carry the names
    // again with every line.
    static const std::shared_ptr<const report::Row::Layout> layout = [] {
        auto names = std::make_shared<report::Row::Layout>();
        // A name's index is its place in kLineNames, and that is the place rowOf() puts the value
        // at.
        for (int i = 0; i < kLineNames.size(); ++i)
            names->insert(kLineNames[i], i);
        return names;
    }();
    return layout;
}

// A line's values in the order of kLineNames: `serial` in the first column, then
// the count and the extract it belongs to.
report::Row rowOf(const ex::ExtractLine &l, const QVariant &serial, int count, const QString &extract)
{
    // Names and values meet by position alone: the second value, `serial`, prints as MATBR, and
    // the last two, `count` and `extract`, as UKGRLA and EXTRACT. A value added, removed or moved
    // here needs the same change in kLineNames, or all fields after it print the wrong data.
    return report::Row(lineLayout(),
                       QVariantList{l.ownerCode, serial, l.name, l.tattoo, l.number, l.part, l.id, l.born,
                                    l.calfRegister, l.showNumber, l.sire, l.damTattoo, l.damNumber, l.damPart, l.damId,
                                    l.lastCalving, l.lastInsemination, l.breed, l.parity, l.holdingId, l.holdingAddress,
                                    l.holdingPlace, l.owner, l.address, l.place, l.holding, count, extract});
}

// The animals the list shows under its query.
} // namespace

std::optional<QSet<QString>> queriedAnimals(data::Session &s, const data::FilterExpression &query, QString *error)
{
    // No query is not the same as a query without hits: nullopt leaves the lines unrestricted,
    // while an empty set lets none through.
    if (query.isEmpty())
        return std::nullopt;
    // A view of its own over all animals, without the list's filter. The set can therefore hold
    // animals outside the order; it serves to narrow lines that were already chosen by other
    // rules.
    data::View view(s, GRLA::def());
    joinOwnerTables(view);
    report::ViewRowSource rows(view);
    QSet<QString> ids;
    // A query that cannot be run gives an empty set together with the error text, so a failure
    // never widens the print to all animals.
    if (!rows.open(error) || !rows.applyFilter(query.text(), error))
        return ids;
    report::Row row;
    while (rows.next(row))
        ids.insert(row.value(u"GRL:IDG"_s).toString().trimmed());
    rows.close();
    return ids;
}

data::Result fillFirstCalvers(data::Session &s, qint32 from, qint32 to, const QString &table)
{
    // From here on {AINC} in the session's statements means `table`. The name is set before the
    // table is opened and before the statement below uses it.
    s.setName(data::NameVar{AINC::def().nameVariable}, table);
    if (data::Result r = s.access<AINC>().open(); !r)
        return r;
    if (data::Result r = common::extracts::openTables(s, {u"Promene"_s}); !r)
        return r;
    // Takes animals with a calving of parity 1 inside the period, both end days included. EXISTS
    // enters an animal once even if several rows of Promene match, so it does not appear twice in
    // the list. R_SHORT = 1 is the mark the lists and firstCalverLines() look for.
    data::Statement st(s, u"INSERT INTO {AINC} (REC_ID, R_STR, R_LONG, R_SHORT) SELECT g.IDG, '', 0, 1 FROM {GRLA} g "
                          "WHERE COALESCE(g.FLAG2, 0) = 0 AND COALESCE(g.STATUS, '') <> 'I' AND EXISTS (SELECT 1 "
                          "FROM {Promene} p WHERE p.IDG = g.IDG AND p.PARITET = 1 AND p.DATUM_T >= :od AND p.DATUM_T <= :do)"_s);
    st.bind(u"od"_s, from);
    st.bind(u"do"_s, to);
    return st.execInTransaction();
}

QList<ex::ExtractLine> firstCalverLines(data::Session &s, const std::optional<QSet<QString>> &only, QString *error)
{
    data::Result r;
    // Sorted by owner first, then CS4 and identifier, so the lines of an owner stand together as
    // the print's grouping by owner needs.
    QList<ex::ExtractLine> lines = ex::readExtractLines(
        s, u"g.IDG IN (SELECT a.REC_ID FROM {AINC} a WHERE a.R_SHORT = 1)"_s, {}, 0, &r,
        u"g.SH_VLASNIKA, g.CS4, g.IDG"_s);
    // After a failed reading the text goes to `error` if the caller gave one; runExtract() stops
    // on a text that is not empty.
    if (!r && error)
        *error = r.text();
    QList<ex::ExtractLine> out;
    for (ex::ExtractLine &l : lines) {
        // Without a set every line passes; with one, just the animals found by the list's query.
        if (only && !only->contains(l.id))
            continue;
        // Sent without the holding and the address.
        l.holdingId.clear();
        // Emptied in the lines themselves, and the same lines go to the sending and to the print,
        // so both lack these values.
        l.holdingAddress.clear();
        l.holdingPlace.clear();
        l.address.clear();
        l.shortNumber.clear();
        out << l;
    }
    return out;
}

namespace {

using herdbook::ChosenOutput;
using herdbook::sendsExtracts;

} // namespace

// One extract for the whole organisation: without perOwner all lines form one group under one
// heading and are numbered through. A `signatureDay` of 0 prints no date beside the place of
// signing.
ExtractLayout organisationLayout(qint32 signatureDay)
{
    ExtractLayout l;
    l.name = u"IzvodZaOOO"_s;
    l.title = u"ИЗВОД ИЗ ГЛАВНЕ МАТИЧНЕ ЕВИДЕНЦИЈЕ"_s;
    l.perOwner = false;
    l.runningNumber = true;
    l.parity = false;
    l.threeSignatures = true;
    l.signatureDay = signatureDay;
    return l;
}

void runExtract(data::Session &s, const ExtractRun &run, QWidget *parent)
{
    ui::AppState &state = ui::AppState::instance();
    // The question appears only where sending is set up for this session. The answer 1 is the
    // first button, "Da"; anything else prints without sending.
    bool send = sendsExtracts(s)
                && ui::MessageBox::show(u"Konacna vrezija izvoda, zelite li je automatski poslati i u GOO?"_s, u"eIzvod"_s,
                                        ui::MessageIcon::Question, u"Da|Ne"_s, 2, false, parent)
                       == 1;
    reportui::OutputTargetDialog target(&state.printer(), parent);
    const std::optional<report::OutputChoice> choice = target.chooseOutput(run.layout.name);
    // Leaving the choice of output also withdraws the sending, so nothing goes out that the user
    // declined to print. The lines are still read and the closing message still appears.
    if (!choice)
        send = false;
    QString error;
    const QList<ex::ExtractLine> lines = run.lines(&error);
    // An error while reading stops everything here, before a part of the animals could be sent or
    // printed.
    if (!error.isEmpty()) {
        inform(error, parent, ui::MessageIcon::Error);
        return;
    }
    ex::ExtractSendOutcome sent;
    // An empty extract is not sent. The organisation goes along as its number, its name and the
    // working year; a year that is not a number becomes 0.
    if (send && !lines.isEmpty())
        sent = run.send(lines, {setting(u"MaticniBrojOOO"_s), setting(u"NAZIVFIRME"_s), setting(u"Godina"_s).toInt()},
                        state.today(), state.clock().now());
    if (choice) {
        // The mark is printed only for an extract that was to be sent; otherwise the foot stays
        // empty in its place. The print's day is the report date, or today when none is set.
        OrderPrint print(lines, send ? sent.mark : QString(),
                         state.period().reportDate ? state.period().reportDate : state.today(), run.layout);
        ChosenOutput chosen(*choice);
        reportui::PrintPreviewDialog preview(run.layout.name, nullptr, parent);
        print.controller->setPrinter(&state.printer());
        print.controller->setOutputChooser(&chosen);
        print.controller->setPreview(&preview);
        report::ReportRequest request;
        // At least one copy, also when the number of copies is 0 or was never chosen.
        request.copies = qMax(1, run.copies);
        reportui::ReportProgressWindow window(parent);
        window.run(*print.controller, request);
        // The chooser and the preview are local to this block and are destroyed before `print`.
        // They are taken out of the controller so that it keeps no pointer to them.
        print.controller->setOutputChooser(nullptr);
        print.controller->setPreview(nullptr);
    }
    // Three endings: a failed sending, a sending with at least one animal, reported with its mark
    // and count, and everything else. The last covers "Ne", a cancelled output and a sending that
    // took 0 rows.
    if (send && !sent.sent)
        inform(u"Došlo je do greške prilikom slanja eIzvoda"_s, parent, ui::MessageIcon::Error);
    else if (send && sent.rows > 0)
        inform(u"Uspešno je poslan i eIzvod pod oznakom:"_s + sent.mark + u" Ukupno grla:"_s + QString::number(sent.rows),
               parent);
    else
        inform(u"Ovaj izvod nije poslat u GOO nema kod i ne moze se overiti!"_s, parent);
}

namespace {

// An order's extracts, or its supplements (sent with the supplement mark 9 in the number of
// copies last chosen).
void printOrder(ui::ListWindow &w, const data::FilterExpression &query, ex::OrderKind kind)
{
    data::Session &s = *w.session();
    // A copy, so the reading and the sending use the same order even if the session's record
    // changes in between.
    const IZVNAL order = s.record<IZVNAL>();
    const bool supplement = kind != ex::OrderKind::Extract;
    ExtractRun run;
    // A supplement gets its own report name and the chosen number of copies; a full extract keeps
    // the defaults of ExtractRun for both.
    if (supplement) {
        run.layout.name = kind == ex::OrderKind::FirstCalvers ? u"IspisDopunePoNaloguPrvoT"_s : u"IspisDopunePoNalogu"_s;
        run.copies = common::numberOfCopies();
    }
    run.lines = [&](QString *error) {
        data::Result r;
        QList<ex::ExtractLine> lines =
            ex::orderLines(s, {order.BROJ, order.DODATUMA, queriedAnimals(s, query, error), kind}, &r);
        // Overwrites the text only when the reading itself failed, so an error from the query
        // above survives and still stops runExtract().
        if (!r)
            *error = r.text();
        return lines;
    };
    run.send = [&](const QList<ex::ExtractLine> &lines, const ex::ExtractOrganisation &org, qint32 today, const QDateTime &now) {
        return ex::sendOrderExtract(s, order.BROJ, lines, org, today, now, supplement ? 9 : 0);
    };
    runExtract(s, run, w.window());
}

// The organisation's extract: herd-book cows (or with a register number, as the
// owners' list says) in the order of identifiers, under one heading.
ui::ResponseCode extractForOrganisation(const ui::ProcedureCall &call)
{
    data::Session &s = *call.session;
    // The frame's procedures if the call comes from one, otherwise those of the program, so the
    // report also runs without a frame.
    ui::ProcedureRegistry &registry = call.frame ? call.frame->procedures() : ui::ProcedureRegistry::program();
    if (registry.call(u"IzborBrojaKopija"_s, ui::RequestCode::None, call, call.caller) != ui::ResponseCode::Completed)
        return ui::ResponseCode::Cancelled;
    const common::OwnerOptions options = common::ownerOptions();
    ui::AppState &state = ui::AppState::instance();
    ExtractRun run;
    // The day goes into the layout only when the options ask for a date. 0 stands for none, and
    // the signature then shows the place alone.
    run.layout = organisationLayout(options.withDate ? (state.period().reportDate ? state.period().reportDate : state.today()) : 0);
    run.copies = common::numberOfCopies();
    run.lines = [&](QString *error) {
        data::Result r;
        QList<ex::ExtractLine> lines = ex::organisationLines(s, options.withNumber, &r);
        if (!r)
            *error = r.text();
        for (ex::ExtractLine &l : lines) {
            // The sire as the animal names it.
            l.sireNumber = l.sireCode;
            // Number and name joined by a comma without a space: "1234" and "MARS" print as
            // "1234,MARS". The lines are changed before runExtract() gets them, so the sending
            // sees the same text.
            l.sire = l.sireCode + u","_s + l.sireName;
        }
        return lines;
    };
    run.send = [&](const QList<ex::ExtractLine> &lines, const ex::ExtractOrganisation &org, qint32 today, const QDateTime &now) {
        ex::SendOptions o;
        o.supplement = 0;
        o.sireKey = true;
        return ex::sendExtract(s, lines, org, today, now, o);
    };
    runExtract(s, run, call.caller);
    // Completed means that the copies were confirmed; runExtract() tells the user about its own
    // outcome and returns nothing.
    return ui::ResponseCode::Completed;
}

} // namespace

OrderPrint::OrderPrint(const QList<ex::ExtractLine> &lines, const QString &mark, qint32 reportDay,
                       const ExtractLayout &layout)
{
    rows = std::make_unique<report::MemoryRowSource>();
    QHash<QString, int> perOwner;
    // Counted before the rows are made, because the heading prints the number of animals ahead of
    // the lines and takes it from a row. Lines of owners A, A and B carry the counts 2, 2 and 1.
    for (const ex::ExtractLine &l : lines)
        ++perOwner[l.ownerCode];
    int number = 0;
    // The last value is what the report groups by. Without perOwner it is empty in all rows, which
    // makes one group, and the count is then that of all lines.
    for (const ex::ExtractLine &l : lines)
        rows->append(rowOf(l, layout.runningNumber ? ++number : l.serial,
                           layout.perOwner ? perOwner.value(l.ownerCode) : int(lines.size()),
                           layout.perOwner ? l.ownerCode : QString()));
    definition = std::make_unique<report::ReportDefinition>(layout.name);
    report::ReportDefinition &def = *definition;
    def.page.orientation = QPageLayout::Landscape;
    // A change of EXTRACT closes one extract and starts the next on a new sheet. Lines of one
    // owner must come together, or that owner would get several extracts.
    def.addGroup({.name = u"owner"_s, .fields = {u"EXTRACT"_s}, .pageBreakAfter = true});
    report::Band &page = def.addBand(report::Band::pageHeader(12));
    // Up to three heading lines per column, 3.5 mm apart at 1, 4.5 and 8 mm; empty ones are
    // skipped. The empty middle lines at 12 and 80 are filled from the layout's animalHeading and
    // damHeading further down.
    const struct { double x; const char16_t *lines[3]; } headings[] = {
        {0, {u"Редни", u"број", u""}},
        {12, {u"Име грла/Тетовир број", u"", u"ИД број"}},
        {52, {u"Датум рођења", u"Бр. регист. телади", u"Ред.бр. на смотри"}},
        {80, {u"Отац:ХБ, име", u"", u"ИД број мајке"}},
        {138, {u"Датум", u"последњег", u"телења"}},
        {154, {u"Датум", u"последњег", u"осемењав."}},
        {170, {u"Раса", u"", u""}},
    };
    for (const auto &h : headings)
        for (int i = 0; i < 3; ++i)
            if (*h.lines[i])
                page.add(Item::text(h.x, 1 + i * 3.5, QString::fromUtf16(h.lines[i])).points(6));
    // The detail band makes the same choice below. Both have to change together, or the headings
    // would stand over other values.
    if (layout.ownerColumn) {
        page.add(Item::text(208, 1, u"Одгајивач-Власник"_s).points(6));
        page.add(Item::text(208, 4.5, u"Место"_s).points(6));
    } else {
        page.add(Item::text(208, 1, u"ХИД (ИД број газдинства)"_s).points(6));
        page.add(Item::text(208, 4.5, u"Адреса (улица и број)"_s).points(6));
        page.add(Item::text(208, 8, u"Место"_s).points(6));
    }
    page.add(Item::text(12, 4.5, layout.animalHeading).points(6));
    page.add(Item::text(80, 4.5, layout.damHeading).points(6));
    if (layout.parity)
        page.add(Item::text(196, 1, u"Паритет"_s).points(6));
    page.add(Item::line(0, 11.5, 285, 11.5));
    report::Band &head = def.addBand(report::Band::groupHeader(u"owner"_s, 26));
    head.add(Item::text(0, 0, setting(u"NAZIVFIRME"_s).left(45)).bold());
    head.add(Item::text(0, 5, setting(u"Adresa"_s).left(64)));
    head.add(Item::text(0, 9, setting(u"Mesto"_s).left(64)));
    head.add(Item::text(0, 13, setting(u"Telefoni"_s).left(64)));
    head.add(report::titleText(90, 2, layout.title));
    head.add(Item::text(105, 10, u"ЗА"_s));
    head.add(Item::field(112, 10, u"UKGRLA"_s, u"@n6b"_s));
    head.add(Item::text(128, 10, u"ГРЛА ГОВЕДА"_s));
    head.add(Item::field(210, 0, u"VLA:IME"_s, u"@s25"_s));
    head.add(Item::field(210, 4, u"VLA:ADRESA"_s, u"@s25"_s));
    head.add(Item::field(210, 8, u"MES:NAZIV"_s, u"@s25"_s));
    head.add(Item::field(210, 12, u"VLA:BPG"_s, u"@s12"_s));
    head.add(Item::text(210, 17, u"ДАТУМ: "_s + core::Picture::cached(u"@d5"_s).format(reportDay)));
    report::Band &detail = def.addBand(report::Band::detail(12));
    // Position, field and picture of the values of an animal, in up to four rows within the 12 mm
    // band. The left edges repeat those of the headings, apart from values set beside another one,
    // such as DEOGME at 40. The field names must occur in kLineNames.
    const struct { double x, y; const char16_t *field, *picture; } fields[] = {
        {0, 0, u"MATBR", u"@n5"}, {12, 0, u"IME_GRLA", u"@s20"}, {12, 3.5, u"TETOVIR_GR", u"@s13"},
        {12, 7, u"HBRB", u"@s13"}, {40, 7, u"DEOGME", u"@s1"}, {12, 10.5, u"IDG", u"@s13"},
        {52, 0, u"DATUM", u"@D5"}, {52, 3.5, u"REGISTAR", u"@s14"}, {52, 7, u"RBNASMOTRI", u"@n6B"},
        {80, 0, u"BIK", u"@s35"}, {80, 3.5, u"TM", u"@s13"}, {100, 3.5, u"HBMAJKE", u"@s20"}, {132, 3.5, u"DEOMAJKE", u"@s1"},
        {80, 7, u"IDMAJKE", u"@s13"}, {138, 0, u"DATUMTT", u"@d5b"}, {154, 0, u"DATUMOS", u"@d5b"},
        {170, 0, u"RASA", u"@s25"},
    };
    for (const auto &f : fields)
        detail.add(Item::field(f.x, f.y, QString::fromUtf16(f.field), QString::fromUtf16(f.picture)).points(7));
    if (layout.ownerColumn) {
        detail.add(Item::field(208, 0, u"VLA:IME"_s, u"@s25"_s).points(7));
        detail.add(Item::field(208, 7, u"MES:NAZIV"_s, u"@s25"_s).points(7));
    } else {
        detail.add(Item::field(208, 0, u"HID"_s, u"@s12"_s).points(7));
        detail.add(Item::field(208, 3.5, u"HIDADRESA"_s, u"@s50"_s).points(7));
        detail.add(Item::field(208, 7, u"HIDMESTO"_s, u"@s50"_s).points(7));
    }
    // Printed under the same condition as its heading at the same position.
    if (layout.parity)
        detail.add(Item::field(196, 0, u"PARITET"_s, u"@n2b"_s).points(7));
    report::Band &close = def.addBand(report::Band::groupFooter(u"owner"_s, 24));
    close.add(Item::text(10, 4, u"Основна одгајивачка организација"_s));
    close.add(Item::line(10, 16, 90, 16));
    close.add(Item::text(10, 18, setting(u"NAZIVFIRME"_s).left(45)));
    // The signatures stand at 10, 100 and 190 mm, each over a line of 80 mm. Without this option
    // just the first one is printed.
    if (layout.threeSignatures) {
        close.add(Item::text(100, 4, u"Регионална одгајивачка организација"_s));
        close.add(Item::line(100, 16, 180, 16));
        close.add(Item::text(190, 4, u"Главна одгајивачка организација"_s));
        close.add(Item::line(190, 16, 270, 16));
        close.add(Item::text(190, 18, setting(u"NazivGOO"_s)));
        close.add(Item::text(190, 21, setting(u"MestoGOO"_s) + u", "_s
                                          + (layout.signatureDay ? core::Picture::cached(u"@d6."_s).format(layout.signatureDay)
                                                                 : QString())));
    }
    report::Band &foot = def.addBand(report::Band::pageFooter(8));
    // The mark under which the extract was sent, cut to 30 characters; empty when it was not sent.
    foot.add(Item::text(0, 1, mark.left(30)).bold());
    foot.add(Item::text(250, 1, u"Strana"_s));
    foot.add(Item::pageNumber(262, 1));
    // Built last and in this order: the processor refers to the rows, the controller to the
    // definition and the processor. They are members because they have to live as long as the
    // controller uses them.
    processor = std::make_unique<OrderProcessor>(*rows);
    controller = std::make_unique<report::ReportController>(def, *processor);
    controller->setProgressTitle(u"Report GRLA"_s);
}

// Defined here, where the types behind the held pointers are complete, as std::unique_ptr needs to
// delete them.
OrderPrint::~OrderPrint() = default;

// The names are the ones the lists' actions and forms call by text, so a renamed procedure has to
// be changed there too. Windows that take their order from the session's IZVNAL record are
// registered with the caller's session; with one of their own they would not see the chosen order.
// The lists that open without an order get their own session.
void registerOrderWindows(ui::ProcedureRegistry &registry)
{
    using ui::ProcedureKind;
    using ui::SessionUse;
    registry.add(u"IzvodiNalozi"_s, ProcedureKind::ListWindow, SessionUse::OwnSession, &ui::ListWindow::run<IzvodiNalozi>);
    registry.add(ui::FormWindow::procedure<UpdateIZVNAL>(u"UpdateIZVNAL"_s));
    registry.add(u"SpisakVlasnikaIzvod"_s, ProcedureKind::ListWindow, SessionUse::CallersSession,
                 &ui::ListWindow::run<SpisakVlasnikaIzvod>);
    registry.add(ui::FormWindow::procedure<UpdateIZVSTAV>(u"UpdateIZVSTAV"_s));
    registry.add(u"BrowseIzvod"_s, ProcedureKind::ListWindow, SessionUse::OwnSession, &ui::ListWindow::run<BrowseIzvod>);
    registry.add(u"IzvodZaOOO"_s, ProcedureKind::Report, SessionUse::CallersSession, &extractForOrganisation);
    registry.add(u"IzvodZaPrvotelke"_s, ProcedureKind::ListWindow, SessionUse::OwnSession,
                 &ui::ListWindow::run<IzvodZaPrvotelke>);
    registry.add(u"IzvodPoNalogu"_s, ProcedureKind::ListWindow, SessionUse::CallersSession,
                 &ui::ListWindow::run<IzvodPoNalogu>);
    registry.add(u"DopunaPoNalogu"_s, ProcedureKind::ListWindow, SessionUse::CallersSession,
                 &ui::ListWindow::run<DopunaPoNalogu>);
    registry.add(u"DopunaPoNaloguPrvoT"_s, ProcedureKind::ListWindow, SessionUse::CallersSession,
                 &ui::ListWindow::run<DopunaPoNaloguPrvoT>);
}

} // namespace krave::extracts
