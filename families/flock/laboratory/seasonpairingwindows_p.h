/*
 * Enters the samples of one owner and test day and ties each to an animal. Both windows are
 * templates over T, which supplies the record types and the keys. The list fixes its owner and
 * date when it opens, filters by them and primes new rows with them, and the form takes the same
 * pair from the list that called it. Form, list and animal picker exchange data through the
 * session's records, not through arguments, so the order of writing and reading those records
 * matters. There are no includes here: the including header must provide every name first.
 */
#pragma once
// The owner's pairings of a test day and a pairing's form (PairingList, PairingForm) of seasonwindows.h.
// Included by seasonwindows.h where it stands.

namespace flock::laboratory {
namespace Internal {

// "KONTROLE": the owner's pairings of the test day.
template<class T>
class PairingList : public ui::ListWindow
{
public:
    using ui::ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        using Pairing = typename T::Pairing;
        using U = typename Pairing::F;
        d.title = QStringLiteral("KONTROLE");
        // SetUpari runs before the list is filled, because the owner and date it leaves are what
        // the filter's two values return during opening.
        d.preparation.ask = QStringLiteral("SetUpari");
        const auto upa = d.table<Pairing>();
        d.order(QStringLiteral("&1) TETOVIR"), T::pairingsByOwner, ui::LocatorKind::Step).locatorField = U::TETOVIR;
        d.column(upa, QStringLiteral("TETOVIR"), U::TETOVIR, QStringLiteral("@s12"));
        d.column(upa, QStringLiteral("ID"), U::IDG, QStringLiteral("@s12"));
        d.column(upa, QStringLiteral("BCODE"), U::BCODE, QStringLiteral("@s13"));
        d.column(upa, QStringLiteral("MLEKO"), U::MLEKO, QStringLiteral("@n6.2B"));
        d.column(upa, QStringLiteral("STATUS"), U::STATUS_L, QStringLiteral("@s1"));
        // Both values go through selection() each time they are asked for: SetUpari's choice while
        // the list opens, the list's own copy afterwards.
        d.value(QStringLiteral("VLASNIK"), [this] { return selection().owner; });
        d.value(QStringLiteral("DATUMK"), [this] { return selection().date; });
        d.filter = QStringLiteral("UPA:SH_VLASNIKA = VLASNIK AND UPA:DATUM = DATUMK");
        d.form = QStringLiteral("UpdateUPARENO");
        d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
            ui::RowColours c;
            // A milk value that is empty also converts to 0, so such a row is red like a typed
            // zero; 0.01 already keeps the usual colours.
            if (list.view().value(row, 0, U::MLEKO).toDouble() == 0) {
                c.text = QColor(Qt::red);
                c.selectedBackground = QColor(Qt::red);
            }
            return c;
        };
        // The names are looked up again as strings in startup(), so they must match there. With 12
        // rows, 3 of them at zero milk, UKSA is 12 and UKBEZ is 3, the same test that colours the
        // rows.
        d.total(QStringLiteral("UKSA"), ui::ListTotal::Count);
        d.total(QStringLiteral("UKBEZ"), ui::ListTotal::Count).where = QStringLiteral("UPA:MLEKO = 0");
        d.action({.name = QStringLiteral("check"), .text = QStringLiteral("Provera"), .procedure = QStringLiteral("BezKontrol")});
    }

    int startup() override
    {
        // Only the reference is taken here; the owner and date are read from it after the base
        // startup, when the choice has been made.
        const SeasonWindowState &state = *declared<T>().state;
        if (const int r = ui::ListWindow::startup(); r != 0)
            return r;
        // From here the list holds its own copy, so a later choice that changes the shared state
        // does not move the filter or the rows primed by this list.
        m_selection = SeasonSelection{state.owner, state.controlDate};
        if (QPushButton *help = button(QStringLiteral("help")))
            help->hide();
        // The name comes from the session's current owner record, so that record must stand on the
        // chosen owner at this point.
        auto *head = new QLabel(QStringLiteral("%1   %2").arg(session()->template record<typename T::Owner>().IME,
                                                             core::Picture::cached(QStringLiteral("@D6.")).format(state.controlDate)));
        head->setObjectName(QStringLiteral("selection"));
        topArea()->addWidget(head);
        m_counts = new QLabel;
        m_counts->setObjectName(QStringLiteral("counts"));
        bottomArea()->addWidget(m_counts);
        const auto show = [this] {
            const core::Picture &p = core::Picture::cached(QStringLiteral("@n_4b"));
            m_counts->setText(QStringLiteral("Ukupno: %1   Bez mleka: %2")
                                  .arg(p.format(list()->total(QStringLiteral("UKSA")).toLongLong()),
                                       p.format(list()->total(QStringLiteral("UKBEZ")).toLongLong())));
        };
        connect(list(), &ui::RecordListView::totalsChanged, this, show);
        // Called once directly, so that the label is filled even if the totals do not change after
        // the connection is made.
        show();
        return 0;
    }

    void primeRecord() override
    {
        // A new row must carry the owner and date of the filter, or it would not appear in this
        // list once saved.
        const SeasonSelection chosen = selection();
        auto &u = session()->template record<typename T::Pairing>();
        u.SH_VLASNIKA = chosen.owner;
        u.DATUM = chosen.date;
        u.STATUS_L = QStringLiteral("A");
    }

public:
    // The owner and date this list opened with; while it opens, SetUpari's.
    SeasonSelection selection() const { return m_selection.value_or(chosenSeasonSelection<T>()); }

private:
    QLabel *m_counts = nullptr;
    std::optional<SeasonSelection> m_selection;
};

// "Form UPARENO": a sample paired with an animal by its tattoo, a pick from
// the register or its identifier; numbered in the insert's transaction;
// after a saved insert the form stays open for the next sample.
template<class T>
class PairingForm : public ui::FormWindow
{
public:
    using ui::FormWindow::FormWindow;
    using Pairing = typename T::Pairing;
    using Animal = typename T::Animal;
    using U = typename Pairing::F;

protected:
    void declare() override
    {
        setTable(Pairing::def(), QStringLiteral("Form UPARENO"));
        // The number cannot be typed; a new row starts at zero and save() draws one for it.
        entry(QStringLiteral("Red. br.:"), U::RB.index, QStringLiteral("@n_4")).readOnly();
        entry(declared<T>().animalPrompt, U::TETOVIR.index, QStringLiteral("@s12")).onAccepted([this](ui::FormField &) {
            return tattooAccepted();
        });
        m_pick = ui::namedButton(QStringLiteral("..."), QStringLiteral("pickAnimal"));
        addControl(m_pick);
        entry(QStringLiteral("UZORAK"), U::BCODE.index, QStringLiteral("@s13"));
        entry(QStringLiteral("MLEKO:"), U::MLEKO.index, QStringLiteral("@n6.2"));
        optionGroup(QStringLiteral("STATUS"), U::STATUS_L.index,
                    {{QStringLiteral("A"), QStringLiteral("A")}, {QStringLiteral("Z"), QStringLiteral("Z")}});
        entry(QStringLiteral("ID:"), U::IDG.index, QStringLiteral("@s20")).onAccepted([this](ui::FormField &) {
            return idAccepted();
        });
        m_lamp = new QLabel;
        m_lamp->setObjectName(QStringLiteral("lamp"));
        m_lamp->setStyleSheet(QStringLiteral("background: red"));
        m_lamp->setFixedSize(16, 16);
        addControl(m_lamp).setVisible(false);
        connect(m_pick, &QPushButton::clicked, this, [this] { pickAnimal(); });
    }

    int startup() override
    {
        const int r = ui::FormWindow::startup();
        // Picking writes into the pairing, so the button is off when the form only shows a row.
        m_pick->setEnabled(formRequest() != ui::RequestCode::View);
        m_lamp->hide();   // lit only while a read pair is written
        return r;
    }

    void primeRecord() override
    {
        // The cast gives null when the form was called from anything but this list, and the last
        // choice in the shared state is used instead. The list comes first because its own
        // selection may differ from that state by now.
        const auto *list = dynamic_cast<const PairingList<T> *>(ui::WindowController::of(call().caller));
        const SeasonSelection chosen = list ? list->selection() : chosenSeasonSelection<T>();
        Pairing &u = pairing();
        u.SH_VLASNIKA = chosen.owner;
        u.DATUM = chosen.date;
        u.STATUS_L = QStringLiteral("A");
    }

    void okPressed() override
    {
        const Pairing &u = pairing();
        // Three things must hold: a read mark set by pickAnimal(), a bar code, and an identifier
        // that is not the mark tattooAccepted() leaves when no single animal was found.
        if (!u.OCITANO.trimmed().isEmpty() && !u.BCODE.trimmed().isEmpty() && u.IDG != noAnimalMark()) {
            // The signal lamp while the pair is written.
            QApplication::beep();
            // The button is hidden while the loop below handles events, so OK cannot be pressed
            // again before the lamp goes out.
            okButton()->hide();
            m_lamp->show();
            QElapsedTimer lit;
            lit.start();
            // The lamp stays lit for at least 510 ms. Events are handled in turns of up to 20 ms
            // so that it gets painted, while keys and mouse are held back.
            while (lit.elapsed() < 510)
                QApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
            m_lamp->hide();
            okButton()->show();
        }
    }

    // An existing row is saved by the base class alone. A new one is numbered, inserted and
    // followed by a fresh row in the same form, which is why a successful insert ends with false.
    bool save() override
    {
        Pairing &u = pairing();
        if (formRequest() != ui::RequestCode::Insert)
            return ui::FormWindow::save();
        // Say an insert drew 7 and was refused: RB still shows 7 and m_drawn is 7, so the next OK
        // comes here again and draws a new number. Without m_drawn the 7 would pass for a number
        // given by the user.
        if (u.RB == 0 || (m_drawn != 0 && u.RB == m_drawn)) {
            // The number is taken in the insert's transaction, and taken
            // again when another workstation saved one with it meanwhile; a
            // number the form drew for a refused insert is drawn anew at the
            // next OK.
            const data::Result r = insertSeasonSample(*session(), declared<T>().profile.pairings, u.SH_VLASNIKA,
                                                      u.DATUM, [&](int number) {
                                                          // Set for each attempt before the insert, so the row
                                                          // goes in under the number just drawn. It is
                                                          // narrowed to 16 bits, so 32767 is the highest that
                                                          // comes through unchanged.
                                                          u.RB = qint16(number);
                                                          return relations().insert();
                                                      });
            if (!r) {
                // Remembered before the form is shown again, so that the next save() can tell this
                // number from a given one.
                m_drawn = u.RB;
                refresh();   // the number taken shows
                showError(r.error().message().title, r.error().message().text);
                return false;
            }
            // The number is used up; left in place, it could make a later row with the same number
            // look like a refused one.
            m_drawn = 0;
        } else {
            if (data::TableAccess &a = access(); a.isOpen()) {
                qint64 same = 0;
                const bool read = bool(a.count({U::SH_VLASNIKA.index, U::DATUM.index, U::RB.index},
                                               {u.SH_VLASNIKA, u.DATUM, u.RB}, &same));
                if (read && same > 0) {
                    seasonTell(QString::fromUtf8("Kontrola sa tim rednim brojem već postoji!"), true, window());
                    cancelButton()->setFocus();
                }
            }
            if (!ui::FormWindow::save())
                return false;
        }
        // The caller need not be a list, and a list may have no view, so both are tested before
        // the refresh that brings in the new row.
        if (auto *list = dynamic_cast<ui::ListWindow *>(ui::WindowController::of(call().caller)); list && list->list())
            list->list()->refresh();
        // The next sample: the form stays open with the row primed anew.
        u = Pairing();
        // The reset above wiped the session's own record, owner and date included, so they are
        // primed again before the form is redrawn.
        primeRecord();
        refresh();
        if (ui::FormField *tattoo = field(U::TETOVIR.index))
            tattoo->widget()->setFocus();
        // False keeps the form open although the row is stored; the user leaves by closing the
        // form.
        return false;
    }

private:
    // A reference to the record the form edits, not a copy: a change through it is a change of the
    // row, and refresh() is needed to show it.
    Pairing &pairing() const { return record<Pairing>(); }

    // The owner's animals with the tattoo: exactly one gives the identifier.
    // Where several share it, the one the identifier already names (picked
    // or typed after the mark) stays, so that her sample can be saved.
    bool tattooAccepted()
    {
        Pairing &u = pairing();
        data::Session &s = *session();
        std::vector<QVariantList> rows;
        const bool read = s.access<Animal>().open()
                          && s.access<Animal>().selectRows({Animal::F::SH_VLASNIKA.index, Animal::F::TETOVIR.index},
                                                           {u.SH_VLASNIKA, u.TETOVIR}, &rows);
        // Identifiers are compared trimmed below, so that padding in either of them does not hide
        // a match.
        const auto idOf = [](const QVariantList &row) { return row.value(Animal::F::ACS.index).toString(); };
        // If animals A and B share a tattoo and IDG already names B, B stays and the entry is
        // accepted. Without this the tattoo could never be confirmed, as more than one row always
        // ends in the mark.
        if (read && rows.size() > 1 && !u.IDG.trimmed().isEmpty()
            && std::any_of(rows.cbegin(), rows.cend(),
                           [&](const QVariantList &row) { return idOf(row).trimmed() == u.IDG.trimmed(); })) {
            refresh();
            return true;
        }
        const bool one = read && rows.size() == 1;
        u.IDG = one ? idOf(rows.front()) : noAnimalMark();
        refresh();
        if (!one)
            QApplication::beep();
        // False refuses the entry, so the cursor stays in the tattoo until one animal is settled.
        return one;
    }

    void pickAnimal()
    {
        Pairing &u = pairing();
        data::Session &s = *session();
        // The animal record carries values both ways: the row's identifier goes in before the
        // picker is called, and the chosen animal is read from it afterwards.
        s.record<Animal>().ACS = u.IDG;
        if (callProcedure(declared<T>().animalPicker, ui::RequestCode::Select) == ui::ResponseCode::Completed) {
            u.IDG = s.record<Animal>().ACS;
            u.TETOVIR = s.record<Animal>().TETOVIR;
        }
        // Skips the first two characters and takes up to ten: AB1234567890CD gives 1234567890. An
        // empty identifier gives an empty mark, and then okPressed() does not light the lamp.
        u.OCITANO = u.IDG.mid(2, 10);
        refresh();
        if (ui::FormField *barcode = field(U::BCODE.index))
            barcode->widget()->setFocus();
    }

    // The owner's animal with the identifier, else the one picked.
    bool idAccepted()
    {
        Pairing &u = pairing();
        // An empty identifier is accepted as it is; the animal can still be named by its tattoo or
        // the picker.
        if (u.IDG.trimmed().isEmpty())
            return true;
        data::Session &s = *session();
        // A reference to the session's record, so o holds the fetched animal after the fetch and
        // the picked one after the picker.
        Animal &o = s.record<Animal>();
        // Emptied first, so that nothing of the animal used before is left beside the two key
        // values set next.
        o = Animal();
        o.SH_VLASNIKA = u.SH_VLASNIKA;
        o.ACS = u.IDG;
        if (!(s.access<Animal>().open() && s.access<Animal>().fetch(T::animalByOwnerAndId))) {
            if (callProcedure(declared<T>().animalPicker, ui::RequestCode::Select) != ui::ResponseCode::Completed) {
                // With the picker cancelled no animal stands behind the identifier, so the tattoo
                // of an earlier one must not stay beside it.
                u.TETOVIR.clear();
                refresh();
                return false;
            }
            // The picked animal may have another identifier than the one typed, and the row takes
            // the picked one.
            u.IDG = o.ACS;
        }
        // Both ways meet here, and the tattoo is always that of the animal in o, so it agrees with
        // the identifier.
        u.TETOVIR = o.TETOVIR;
        refresh();
        return true;
    }

    QPushButton *m_pick = nullptr;
    QLabel *m_lamp = nullptr;
    qint32 m_drawn = 0;   // the sequence number a refused insert drew (drawn anew at the next OK)
};

} // namespace Internal
} // namespace flock::laboratory
