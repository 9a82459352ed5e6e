/*
 * Lists the animals of a registry show read-only, either for an office or, with OneOwner, for a
 * single holding. declare() copies the summary records out of the session and turns their codes
 * and period into the named values that the filters refer to; the columns, orders and actions then
 * follow from T and its words. startup() adds a row under the list with the number of animals and
 * the owner's name. Where the words allow the wool fill for an office, the two methods share a
 * flag: declare() makes the button depend on it, and a shortcut set up in startup() raises it.
 */
#pragma once
// The rows of an office's or an owner's registry show (ShowRows) of flockregistrywindows.h.
// Included by flockregistrywindows.h where it stands.

namespace flock::shows {

// The rows of an office's show (or, `OneOwner`, of the owner's).
template<class T, bool OneOwner>
class ShowRows : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    using SMOTRAGOO = typename T::Rows;
    using SMOTRAROO = typename T::OfficeSummary;
    using SMOTRAVLA = typename T::OwnerSummary;

    void declare(ui::ListDeclaration &d) override
    {
        using namespace Qt::StringLiterals;
        using F = typename SMOTRAGOO::F;
        const FlockShowWords &words = T::words();
        d.title = u"SMOTRA"_s;
        d.table<SMOTRAGOO>();
        d.headerSorting = d.storeSortOrder = words.listsHeaderSorting;
        // These are copies, and the lambdas below capture by value, so a later change of the
        // session's records does not move an open list to other rows.
        const SMOTRAROO office = session()->template record<SMOTRAROO>();
        const SMOTRAVLA owner = session()->template record<SMOTRAVLA>();
        const QString org = (OneOwner ? owner.IDOOO : office.IDOOO).trimmed();
        const QString roo = (OneOwner ? owner.IDROO : office.IDROO).trimmed();
        // The mark is text in the summary record; a blank or non-numeric one becomes 0 before
        // T::period converts it.
        const QVariant year = T::period((OneOwner ? owner.OZNAKAPERIODA : office.OZNAKAPERIODA).trimmed().toInt());
        d.value(u"sel_idooo"_s, [org] { return org; });
        d.value(u"sel_idroo"_s, [roo] { return roo; });
        d.value(u"sel_godina"_s, [year] { return year; });
        d.value(u"sel_vlasnik"_s, [owner] { return owner.ID_VLASNIKA.trimmed(); });
        // An owner's rows are those of the owner's period in both orders.
        d.filter = u"SMO:IDOOO = sel_idooo AND SMO:IDROO = sel_idroo"_s
                   + (OneOwner ? u" AND SMO:ID_VLASNIKA = sel_vlasnik AND SMO:OZNAKAPERIODA = sel_godina"_s : QString());
        // An office's rows by identifier are those of the office's period, found by the holding; or, where
        // the words say so, those of every period, narrowed by the period mark typed.
        const bool byPeriod = !OneOwner && words.officeRowsLocatePeriod;
        const bool idContains = OneOwner && words.ownerRowsIdContains;
        ui::ListSortOrder &byId = d.order(u"&1) ID"_s, SMOTRAGOO::Key::PO_ACS,
                                          byPeriod || idContains ? ui::LocatorKind::Contains : ui::LocatorKind::Incremental);
        // Only this order gets the period filter. The order by number below stays open to every
        // period for an office, which is why its locator works on the period mark.
        if (!OneOwner && !byPeriod)
            byId.filter = u"SMO:OZNAKAPERIODA = sel_godina"_s;
        // An owner's list is searched by the animal's identifier. An office's is searched by the
        // period mark when it spans all periods, otherwise by the holding.
        byId.locatorField = OneOwner ? F::ACS.index : byPeriod ? F::OZNAKAPERIODA.index : F::ID_VLASNIKA.index;
        d.order(u"&2) RED.BR."_s, SMOTRAGOO::Key::PO_REDBR).locatorField =
            OneOwner ? F::IDRASE.index : F::OZNAKAPERIODA.index;
        const FlockShowWords::RowPictures &pictures = words.rowsPictures;
        d.column(u"RED.BR."_s, T::rowNumber, pictures.number);
        d.column(u"DATUM SMOTRE"_s, F::DATUMSMOTRE.index, u"@d6."_s);
        // The owner's filter already fixes the holding, so the column would repeat one value on
        // each row.
        if (!OneOwner)
            d.column(u"ID VLASNIKA"_s, F::ID_VLASNIKA.index, pictures.holding);
        d.column(OneOwner ? u"ID"_s : u"ID GRLA"_s, F::ACS.index, pictures.identifier);
        d.column(u"TETOVIR"_s, F::TETOVIR.index, pictures.tattoo);
        d.column(u"KLJUC"_s, F::KLJUC.index, u"@n-14"_s);   // a key of any length shows whole
        d.column(u"ID RASE"_s, F::IDRASE.index, u"@n02"_s);
        d.column(u"MASA"_s, F::MASA.index, pictures.amount);
        d.column(words.rowsYield, F::VUNA.index, pictures.amount);
        d.column(u"KLASA"_s, F::KLASA.index, u"@s3"_s);
        // A negative rowFormScore means the program has no second score; the type score then
        // stands alone, without the group heading.
        if (T::rowFormScore >= 0) {
            d.column(u"TIP"_s, F::OCENATIP.index, u"@n4.1b"_s).group = u"O C E N E"_s;
            d.column(u"OBLIK"_s, T::rowFormScore, u"@n4.1b"_s).group = u"O C E N E"_s;
        } else {
            d.column(u"OCENA TIP"_s, F::OCENATIP.index, u"@n5.1b"_s);
        }
        // Has to follow the last column, since a column added after the loop would keep its own
        // editable setting.
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        d.countRows = true;
        d.queryFromColumns(OneOwner ? u"SmotraGrlaVLA"_s : u"SmotraGrlaROO"_s);
        ui::ListAction print =
            common::startWithListQuery(u"&ISPIS"_s, OneOwner ? u"IspisSmotraGrlaVLA"_s : u"IspisSmotraGrlaROO"_s);
        print.name = u"print"_s;
        d.action(print);
        if (!OneOwner && words.rowsWoolFill)
            d.action({.name = u"wool"_s,
                      .text = u"VUNA"_s,
                      .run = [this, org, roo](ui::ListWindow &w, const data::FilterExpression &) {
                          // Answer 1 is DA, the first button; any other result leaves before the
                          // fill is started.
                          if (ui::MessageBox::show(u"Upisati vunu za grla koja je nemaju?"_s, u"UPIS VUNE"_s,
                                                   ui::MessageIcon::Exclamation, u"DA|NE"_s, 1, false, w.window())
                              != 1)
                              return;
                          RegistryShows shows(*session(), T::registryProfile(), core::Clock::current());
                          // Only a failure is reported; after a successful fill no message
                          // appears.
                          if (const common::shows::StepResult filled = shows.fillWool(org, roo); !filled.ok())
                              ui::MessageBox::show(woolFillFailed(filled.result), QString(), ui::MessageIcon::Error,
                                                   u"&OK"_s, 1, true, w.window());
                      },
                      .needsRows = false,
                      .inMenu = false,
                      .rereadAfter = false,
                      .visible = [this] { return m_woolShown; }});
    }

    // The base class starts first, and its nonzero result is passed on before any label is built
    // or connected.
    int startup() override
    {
        using namespace Qt::StringLiterals;
        if (const int r = ListWindow::startup(); r != 0)
            return r;
        auto *row = new QHBoxLayout;
        m_count = new QLabel;
        m_count->setObjectName(u"count"_s);
        auto *name = new QLabel(session()->template record<SMOTRAVLA>().NAZIVV.trimmed());
        name->setObjectName(u"owner"_s);
        row->addWidget(new QLabel(u"UKUPNO GRLA:"_s));
        row->addWidget(m_count);
        row->addStretch(1);
        row->addWidget(name);
        bottomArea()->addLayout(row);
        // A negative total is shown as 0. The direct call below fills the label at once, as the
        // signal only covers later reloads.
        auto showCount = [this] { m_count->setText(QString::number(std::max<qint64>(0, list()->totalRows()))); };
        connect(list(), &ui::RecordListView::rowsReloaded, this, showCount);
        showCount();
        // The same condition as for the action in declare(), so the shortcut exists only where
        // there is a button to reveal.
        if (!OneOwner && T::words().rowsWoolFill) {
            auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_V), widget());
            shortcut->setContext(Qt::WindowShortcut);
            connect(shortcut, &QShortcut::activated, this, [this] {
                m_woolShown = true;
                // Makes the buttons follow the changed flag, which the action's `visible` reads.
                updateButtons();
            });
        }
        return 0;
    }

private:
    // Null until startup() has run, so showCount must not be called earlier.
    QLabel *m_count = nullptr;
    // Nothing sets it back to false: once revealed, the button stays for the life of this window,
    // and a new window starts with it hidden.
    bool m_woolShown = false;
};

} // namespace flock::shows
