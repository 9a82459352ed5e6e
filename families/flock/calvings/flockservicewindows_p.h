/*
 * Lists one male's births as his services, offers the register's males for picking, and edits a
 * single birth as a service. The three windows are templates over R, which supplies the table
 * types, the wording and the profile; a flock's differences come in through R::words() and
 * R::profile(). They talk through the session's record buffers: the list and the form take the
 * male from the Dams buffer, and the picker reads the owner from Dams and its starting text from
 * Sires. A caller must therefore fill those buffers before it opens a window.
 */
#pragma once
// A sire's services, the sire picker and the service form (FlockSireServices, FlockSirePicker, FlockServiceForm) of flockbirthlists.h.
// Included by flockbirthlists.h where it stands.

namespace flock {

// The services of one male (the caller's animal): the births whose sire's
// identifier is his, by day, with their print.
template<class R>
class FlockSireServices : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    // The order, the columns and the filter all rest on the births table alone. The lambda for RAM
    // reads m_sire when it is called, not when it is declared, so it gives the identifier that
    // startup() stored.
    void declare(ui::ListDeclaration &d) override
    {
        using namespace Qt::StringLiterals;
        using Births = typename R::Births;
        using P = typename Births::Field;
        const FlockBirthWords &w = R::words();
        d.title = w.servicesTitle;
        d.table<Births>();
        d.form = u"UpdatePripust"_s;
        d.value(u"RAM"_s, [this] { return QVariant(m_sire.ACS); });
        // A birth without a sire's identifier is no one's service, not that of a male stored without one.
        d.filter = u"PJA:IDO = RAM AND PJA:IDO <> ''"_s;
        ui::ListSortOrder &o = d.order(u"&1) Datum"_s, Births::Key::PO_IDO, ui::LocatorKind::Step);
        o.locatorField = P::DATUM;
        d.column(u"TETOVIR"_s, P::TETOVIR, u"@s12"_s);
        d.column(u"BROJ"_s, P::BROJ_REGISTRA, u"@n6b"_s).group = u"BROJ REGISTRA"_s;
        d.column(u"GODINA"_s, P::GODREG, u"@n04"_s).group = u"BROJ REGISTRA"_s;
        d.column(u"DATUM"_s, P::DATUM, w.servicesDay);
        d.column(u"DATUM O"_s, P::DATUM_O, u"@d5b"_s);
        d.column(u"ID MAJKE"_s, P::IDM, u"@s20"_s);
        d.column(u"POL"_s, P::POL, u"@s1"_s);
        d.column(u"TIP"_s, P::TIP, u"@s1"_s);
        d.column(u"TEZINA"_s, P::TEZINA, u"@n5.2"_s);
        d.column(w.servicesYoungColumn, P::OPIS1, u"@s8"_s);
        d.column(u"MANA"_s, P::MANA, u"@s15"_s);
        // Only a wording with servicesQuery set gets a query built from the columns.
        if (w.servicesQuery)
            d.queryFromColumns(u"BrowsePripust"_s);
        d.storeSortOrder = true;
        // The print takes the text of the query handed to the action, so the report can be
        // narrowed as the list is.
        d.action({.name = u"print"_s, .text = u"&ISPIS"_s,
                  .run = [this](ui::ListWindow &, const data::FilterExpression &query) { print(query.text()); }});
    }

    // The male is copied out of the session's buffer before the base starts the list, because the
    // filter value RAM comes from m_sire. Working from the copy, the window keeps its male even if
    // the buffer later moves to another animal.
    int startup() override
    {
        using namespace Qt::StringLiterals;
        m_sire = this->session()->template record<typename R::Dams>();
        // Trimmed to match the form, which stores a trimmed identifier in IDO.
        m_sire.ACS = m_sire.ACS.trimmed();
        const int level = ListWindow::startup();
        // The heading is built only when the base reports 0; any other level is passed back with
        // m_heading still null.
        if (level == 0) {
            m_heading = new QLabel;
            m_heading->setObjectName(u"ram"_s);
            this->topArea()->addWidget(m_heading);
            // The label must exist before this connection and the call after it, since showSire()
            // writes to it unchecked. The direct call fills the heading for the row that is
            // current already, without waiting for a change.
            QObject::connect(this->list(), &ui::RecordListView::currentChanged, this, [this] { showSire(); });
            showSire();
        }
        return level;
    }

private:
    // The tattoo and identifier come from the current birth row, not from m_sire, so the heading
    // follows the sire's tattoo as each birth recorded it. With no current row both are empty and
    // the heading's wording stands alone.
    void showSire()
    {
        using P = typename R::Births::Field;
        const ui::ListRow *row = this->list()->current();
        const QString tattoo =
            row ? this->list()->view().value(row->values(), 0, P::TETOVIR_O).toString().trimmed() : QString();
        const QString id = row ? this->list()->view().value(row->values(), 0, P::IDO).toString().trimmed() : QString();
        // The two-argument arg() fills both places in one pass, so a percent sign inside a tattoo
        // is not taken for a second place marker.
        m_heading->setText(R::words().servicesHeading.arg(tattoo, id));
    }

    void print(const QString &query)
    {
        // The report is owned here and lives until runReport() returns; a null result means there
        // is nothing to run.
        std::unique_ptr<report::ViewReport> p = flockServicesPrint<R>(*this->session(), m_sire, false, query);
        if (p)
            reportui::runReport(p->controller(), p->request(), this->window());
    }

    // The male whose services are listed, copied at startup() with his identifier trimmed.
    typename R::Dams m_sire;
    QLabel *m_heading = nullptr;
};

// The males of the register, culled ones in grey: of the dam's owner by
// tattoo (SelektOvanTet), or of every owner by identifier (SelektOvan).
template<class R>
class FlockSirePicker : public ui::ListWindow
{
public:
    // The choice is fixed for the window's life: declare() sets the tabs by it and afterOpen()
    // relies on the tabs it chose.
    FlockSirePicker(const ui::ProcedureCall &call, bool ofOwner) : ListWindow(call), m_ofOwner(ofOwner) {}

protected:
    void declare(ui::ListDeclaration &d) override
    {
        using namespace Qt::StringLiterals;
        using Sires = typename R::Sires;
        using A = typename Sires::Field;
        d.title = R::words().pickerTitle;
        d.table<Sires>();
        if (m_ofOwner) {
            // The owner is read from the Dams buffer at each call, so that buffer must hold the
            // dam while the picker is open.
            d.value(u"OWNER"_s, [this] { return this->session()->template record<typename R::Dams>().SH_VLASNIKA; });
            d.filter = u"AOV:POL = 'M' AND AOV:SH_VLASNIKA = OWNER"_s;
            // The tattoo order must stay first here, because afterOpen() takes order 0 for the
            // tattoo and any other for the identifier.
            d.order(u"&1) TETOVIR"_s, Sires::Key::PO_VL_TET).locatorField = A::TETOVIR;
            d.order(u"2) ID"_s, Sires::Key::PO_VL_ACS).locatorField = A::ACS;
            d.column(u"TETOVIR"_s, A::TETOVIR, u"@s12"_s);
            d.column(u"ID"_s, A::ACS, u"@s20"_s);
        } else {
            d.filter = u"AOV:POL = 'M'"_s;
            // With pickerContains a typed text is sought anywhere in the identifier or tattoo;
            // otherwise both orders keep the default locator.
            if (R::words().pickerContains) {
                d.order(u"&1) ID"_s, Sires::Key::PO_ACS, ui::LocatorKind::Contains).locatorField = A::ACS;
                d.order(u"2) TETOVIR"_s, Sires::Key::PO_TETOVIRU, ui::LocatorKind::Contains).locatorField = A::TETOVIR;
            } else {
                d.order(u"&1) ID"_s, Sires::Key::PO_ACS);
                d.order(u"2) TETOVIR"_s, Sires::Key::PO_TETOVIRU);
            }
            d.column(u"ID"_s, A::ACS, u"@s20"_s);
            d.column(u"TETOVIR"_s, A::TETOVIR, u"@s12"_s);
        }
        d.column(u"HB"_s, A::HB, u"@s13"_s);
        ui::ListColumn &owner = d.column(u"VLASNIK"_s, A::SH_VLASNIKA, u"@s4"_s);
        if (m_ofOwner)
            owner.alignment = R::words().pickerOwnerAlignment;
        d.column(u"DATUM"_s, A::DATUM, u"@d5"_s);
        d.column(u"RASA"_s, A::RASA, u"@s25"_s);
        d.column(u"TETOVIR M"_s, A::TETOVIR_M, u"@s15"_s);
        d.column(u"TETOVIR O"_s, A::TETOVIR_O, u"@s15"_s);
        if (R::profile().parentKeys)
            d.column(u"KLJUC"_s, A::KLJUC, u"@n-14"_s);
        d.storeSortOrder = true;
        d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
            return Internal::culledColours(list, row, A::DATUMIZL);
        };
    }

    // The owner's males open on what the caller left in the buffer: the
    // tattoo on the tattoo tab, the identifier on the identifier tab.
    void afterOpen() override
    {
        ui::ListWindow::afterOpen();
        if (!m_ofOwner)
            return;
        const auto &sire = this->session()->template record<typename R::Sires>();
        // The list may open on either tab, so the text is chosen by the order in force. An empty
        // one is not sought, and the list stays where the base opened it.
        const QString typed = (this->list()->order() == 0 ? sire.TETOVIR : sire.ACS).trimmed();
        if (!typed.isEmpty())
            this->list()->locate(typed);
    }

private:
    bool m_ofOwner;
};

// "Form PJAG" of a male's service: the calendar year as the register year,
// the owner and sire's tattoo shown only; a new service is the list's male's.
template<class R>
class FlockServiceForm : public ui::FormOf<typename R::Births>
{
public:
    using Births = typename R::Births;
    using Base = ui::FormOf<Births>;
    using F = typename Births::F;
    using Base::Base;

protected:
    // The wording's serviceFormTyped picks between two forms: typed, the owner, the sire's tattoo
    // and the year can be entered; otherwise those three are read-only.
    void declare() override
    {
        using namespace Qt::StringLiterals;
        using Owners = typename R::Owners;
        const bool typed = R::words().serviceFormTyped;
        this->setTable(u"Form PJAG"_s);
        ui::FormField &owner = this->entry(u"VLASNIK:"_s, F::SH_VLASNIKA, u"@s4"_s);
        owner.show(ui::fieldOf<Owners>(Owners::F::IME), u"@s25"_s);
        if (typed) {
            // An unknown owner is refused by the owners' lookup, without its picker.
            ui::FieldLookup l = this->lookupOf(F::SH_VLASNIKA);
            l.picker.clear();
            owner.lookup(l);
        } else {
            owner.readOnly();
        }
        this->entry(u"TETOVIR"_s, F::TETOVIR, u"@s12"_s);
        this->optionGroup(F::POL, {{u"M"_s, u"M"_s}, {u"Ž"_s, u"Ž"_s}}, u"POL"_s);
        // The year is renewed as soon as a day is accepted; returning true lets the entry stand.
        this->date(u"DATUM"_s, F::DATUM, u"@d5"_s).onAccepted([this](ui::FormField &) {
            calendarYear();
            return true;
        });
        this->entry(u"TETOVIR M"_s, F::TETOVIR_M, u"@s12"_s);
        ui::FormField &sireTattoo = this->entry(u"TETOVIR O"_s, F::TETOVIR_O, u"@s12"_s);
        this->entry(u"BROJ REG."_s, F::BROJ_REGISTRA, u"@n6"_s);
        ui::FormField &year = this->entry(u"GODINA REG."_s, F::GODREG, u"@n04"_s);
        if (!typed) {
            sireTattoo.readOnly();
            year.readOnly();
        }
        this->optionGroup(F::TIP, {{u"J"_s, u"J"_s}, {u"B"_s, u"B"_s}, {u"T"_s, u"T"_s}}, u"TIP"_s);
        this->optionGroup(F::OPIS1, {{u"bez mane"_s, u"bez mane"_s}, {u"sa manom"_s, u"sa manom"_s}}, u"OPIS"_s);
        this->entry(u"Napomena"_s, F::MANA, u"@s15"_s);
        this->entry(u"TEZINA"_s, F::TEZINA, u"@n5.2"_s);
        this->entry(R::words().serviceDescription, F::OPIS2, u"@s15"_s);
        this->date(u"DATUM ZALUČENJA:"_s, F::DATUMZ, u"@d5b"_s);
        this->entry(u"TEŽINA PRI ZALUČENJU:"_s, F::TEZINAZ, u"@n5.2b"_s);
    }

    void afterOpen() override
    {
        Base::afterOpen();
        // A field without a lookup has no button, hence the check.
        if (QAbstractButton *pick = this->field(F::SH_VLASNIKA)->lookupButton())
            pick->hide();
    }

    void primeRecord() override
    {
        using namespace Qt::StringLiterals;
        Births &r = this->record();
        // These defaults must be spelled exactly as the option groups in declare() spell them, or
        // a new record would open with no option chosen.
        r.POL = u"M"_s;
        r.OPIS2 = u"normalno"_s;
        r.OPIS1 = u"bez mane"_s;
        r.TIP = u"J"_s;
        // A service entered from a male's list is his: the list's range.
        r.IDO = static_cast<typename R::Dams *>(this->buffer(R::Dams::def()))->ACS.trimmed();
    }

    // Nothing is refused here. The year is worked out again for a day that never passed through
    // the date field's acceptance, and a new row number is drawn only for an insert, so a changed
    // record keeps its RECNO.
    bool validate() override
    {
        calendarYear();
        if (this->formRequest() == ui::RequestCode::Insert)
            this->record().RECNO =
                FlockBirthSave(*this->session(), R::tables(), R::profile()).newRowId(core::Clock::current());
        return true;
    }

private:
    // A day of 0 means no day and gives year 0. Otherwise the plain calendar year is stored: 1
    // November 2024 gives 2024, even where the flock's register year already counts as 2025. The
    // reload brings the new value to the screen.
    void calendarYear()
    {
        Births &r = this->record();
        r.GODREG = r.DATUM == 0 ? qint16(0) : qint16(core::yearOf(r.DATUM));
        this->field(F::GODREG)->reload();
    }
};

} // namespace flock
