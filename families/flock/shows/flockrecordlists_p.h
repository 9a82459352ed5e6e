/*
 * Builds the two browsing windows as templates over a type T, which supplies the table types, the
 * words and the record profile. RecordHeads lists the heads of one show year, and m_year drives
 * its filter, its new records and its year box. RecordItems takes its head from the session's
 * buffer and keeps to the items with the same year, mark, owner and breed. Work on many items at
 * once goes through FlockRecords, and the session is then told that the items changed. When
 * RecordItems closes, its list totals are written back into the head, which is where RecordHeads
 * gets its sums.
 */
#pragma once
// The commission records' lists: a show year's heads (RecordHeads) and a record's items (RecordItems), of flockrecordwindows.h.
// Included by flockrecordwindows.h, in this order.

namespace flock::shows {

template<class T>
class RecordHeads : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    using KZAPO_N_NS = typename T::Heads;
    using VLASNICI = typename T::Owners;
    using MESTA = typename T::Places;
    using Sluzbe = typename T::Offices;

    void declare(ui::ListDeclaration &d) override
    {
        using namespace Qt::StringLiterals;
        using J = data::View::Join;
        using F = typename KZAPO_N_NS::F;
        const FlockShowWords &words = T::words();
        // Set here, before startup() builds the year box from it. Later changes come from that
        // box.
        m_year = openingShowYear();
        d.title = words.headsTitle;
        // The joins form a chain, head to owner to place to office, so each needs the alias the
        // previous one returned. Left outer joins keep a head in the list when its owner, place or
        // office is not found; its joined columns are then blank.
        const auto heads = d.table<KZAPO_N_NS>();
        const auto owner = d.join<VLASNICI>(heads, J::LeftOuter, {{F::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
        const auto place = d.join<MESTA>(owner, J::LeftOuter, {{VLASNICI::F::SH_MESTA, MESTA::F::SH_MESTA}});
        d.join<Sluzbe>(place, J::LeftOuter, {{MESTA::F::SH_SLUZBE, Sluzbe::F::SH_SLUZBE}});
        d.form = u"UpdateKZAPO_N_NS"_s;
        d.order(u"&1) Sifra"_s, KZAPO_N_NS::Key::PO_GODINI);
        d.column(u"O"_s, F::OZNAKA.index, u"@n1"_s).alignment = Qt::AlignCenter;
        d.column(u"SIFRA"_s, F::SH_VLASNIKA.index, u"@s4"_s);
        d.column(owner, u"VLASNIK"_s, VLASNICI::F::IME, u"@s25"_s);
        d.column(u"RASA"_s, F::RASA.index, u"@s25"_s);
        d.column(u"DATUM"_s, F::DATUM.index, u"@D5"_s).alignment = Qt::AlignCenter;
        d.column(words.grownFemales, F::UKOVACA.index, u"@N7"_s);
        d.column(u"SILJEZAD"_s, F::UKSILJ.index, u"@N7"_s);
        d.column(words.grownMales, F::UKOVAN.index, u"@N7"_s);
        d.column(u"PODMLADAK"_s, F::UKPODMLAD.index, u"@N7"_s);
        d.column(u"UKUPNO"_s, F::UKUPNO.index, u"@N7"_s);
        // Has to follow the last d.column() call, since a column added after the loop would keep
        // its default. Changes go through the form named in d.form.
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        // A nonzero GOTOV gives red text, and a red background on the selected row. GOTOV is read
        // from the row's own view data, so it needs no column of its own.
        d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
            ui::RowColours c;
            if (list.view().value(row, 0, F::GOTOV.index).toInt() != 0)
                c.text = c.selectedBackground = QColor(0xFF, 0x00, 0x00);
            return c;
        };
        // The lambda reads m_year when the filter is evaluated, not now. This is what lets the
        // year box change the list with no more than a refresh. The name must match the one used
        // in d.filter.
        d.value(u"god_smotre"_s, [this] { return m_year; });
        d.filter = u"KNONS:GODINA = god_smotre"_s;
        d.query(u"KZapisniciOvceNS"_s, {{u"SIFRA ROO"_s, u"UPPER(MES:Sh_Sluzbe)"_s, u"@n02"_s},
                                        {u"SIFRA MESTA"_s, u"UPPER(MES:Sh_Mesta)"_s, u"@s5"_s},
                                        {u"SIFRA VLASNIKA"_s, u"UPPER(KNONS:SH_VLASNIKA)"_s, u"@s4"_s},
                                        {u"RASA"_s, u"UPPER(KNONS:RASA)"_s, u"@s25"_s},
                                        {u"GOTOV"_s, u"UPPER(KNONS:GOTOV)"_s, u"@n3"_s},
                                        {u"OZNAKA"_s, u"UPPER(KNONS:OZNAKA)"_s, u"@n1"_s}});
        d.total(u"UKGAZD"_s, ui::ListTotal::Count).caption = u"GAZDINSTAVA:"_s;
        d.total(u"UKOVCE"_s, ui::ListTotal::Sum, u"KNONS:UKOVACA"_s).caption = words.grownFemales + u":"_s;
        d.total(u"UKSILJ"_s, ui::ListTotal::Sum, u"KNONS:UKSILJ"_s).caption = u"ŠILJEŽAD:"_s;
        d.total(u"UKOVAN"_s, ui::ListTotal::Sum, u"KNONS:UKOVAN"_s).caption = words.grownMales + u":"_s;
        d.total(u"UKPODMLAD"_s, ui::ListTotal::Sum, u"KNONS:UKPODMLAD"_s).caption = u"PODMLADAK:"_s;
        d.total(u"UKUKUPNO"_s, ui::ListTotal::Sum, u"KNONS:UKUPNO"_s).caption = u"UKUPNO:"_s;
        d.showTotals(u"@n7"_s, QString(), false);
        d.action({.name = u"items"_s, .text = u"STAVKE ZAPISNIKA"_s, .procedure = u"ZapisnikO_NS"_s, .withCurrentRow = true});
        ui::ListAction print = common::startWithListQuery(u"&ISPIS"_s, u"SpisakSmotriO"_s);
        print.name = u"print"_s;
        d.action(print);
        // The check box picks the layout at the moment of the press: ticked gives
        // IspisZapisnikaOA_NS, unticked IspisZapisnikaO_NS. The pointer is tested first because
        // the box exists only once startup() has made it.
        d.action({.name = u"record"_s,
                  .text = u"&KOMISIJSKI ZAPISNIK"_s,
                  .run = [this](ui::ListWindow &w, const data::FilterExpression &) {
                      w.callProcedure(m_autochthonous && m_autochthonous->isChecked() ? u"IspisZapisnikaOA_NS"_s
                                                                                      : u"IspisZapisnikaO_NS"_s);
                  },
                  .withCurrentRow = true});
        // Kept out of the menu and shown only while m_holdingsShown is set, which the Ctrl+H
        // shortcut in startup() does.
        d.action({.name = u"holdings"_s,
                  .text = u"UPIS HIDOVA"_s,
                  .run = [this](ui::ListWindow &w, const data::FilterExpression &) { fillHoldings(w); },
                  .inMenu = false,
                  .withCurrentRow = true,
                  .visible = [this] { return m_holdingsShown; }});
        declareEditingInMenu(d);
    }

    void primeRecord() override
    {
        ListWindow::primeRecord();
        // Set after the base class has primed the buffer, so that the year shown in the box is the
        // one that stands. A new head with another year would fall outside the filter and not
        // appear in the list.
        session()->template record<KZAPO_N_NS>().GODINA = qint16(m_year);
    }

    int startup() override
    {
        using namespace Qt::StringLiterals;
        // A nonzero result from the base class is passed on before any widget is made, so the code
        // below can count on a started window.
        if (const int r = ListWindow::startup(); r != 0)
            return r;
        auto *row = new QHBoxLayout;
        // The year must be stored before the refresh, because the refresh evaluates the filter,
        // which reads m_year.
        auto *year = showYearBox(m_year, *this, [this](int value) {
            m_year = value;
            list()->refresh();
        });
        auto *label = new QLabel(u"Godina smotre:"_s);
        label->setBuddy(year);
        m_autochthonous = new QCheckBox(u"ZAPISNIK ZA AUTOHTONE RASE"_s);
        m_autochthonous->setObjectName(u"AUTOH"_s);
        row->addWidget(label);
        row->addWidget(year);
        row->addStretch(1);
        row->addWidget(m_autochthonous);
        topArea()->addLayout(row);
        // Insert, change, view and delete go through the toolbar, the keys and the pop-up menu.
        hideEditingButtons(*this);
        revealOn(*this, QKeySequence(Qt::CTRL | Qt::Key_H), [this] {
            m_holdingsShown = true;
            updateButtons();
        });
        return 0;
    }

private:
    // Asks first, then acts by the number of the button pressed. Buttons 1 and 2 fill the holdings
    // of the head in the buffer, button 3 hands over to the window for one chosen holding, and any
    // other answer changes nothing.
    void fillHoldings(ui::ListWindow &w)
    {
        using namespace Qt::StringLiterals;
        const FlockShowWords &words = T::words();
        const int answer = ui::MessageBox::show(u"Upis HID brojeva?"_s, u"UPIS HIDOVA"_s, words.holdingsIcon,
                                                words.holdingsButtons, words.holdingsDefault, false, w.window());
        if (answer == 1 || answer == 2) {
            FlockRecords records(*session(), T::recordProfile(), core::Clock::current());
            // Answer 2 passes true, the same flag the autochthonous print passes. On failure the
            // message starts with the result's code and a mark for the answer: code 7 after answer
            // 1 reads "7#N " and then the text, after answer 2 "7#S ".
            const common::shows::StepResult r = records.fillHoldings(keyOf(session()->template record<KZAPO_N_NS>()), answer == 2, QString());
            if (r.ok())
                ui::MessageBox::show(u"Uspesno su dopisani HID brojevi"_s, QString(), ui::MessageIcon::Information, u"&OK"_s, 1,
                                     false, w.window());
            else
                ui::MessageBox::show(QString::number(r.result.code()) + (answer == 1 ? u"#N "_s : u"#S "_s) + r.result.text(),
                                     QString(), ui::MessageIcon::Error, u"&OK"_s, 1, false, w.window());
        } else if (answer == 3) {
            w.callProcedure(u"UpisIzabranogHIDsmotra"_s);
        }
        // Reached after every answer, so the button serves once and the shortcut has to be pressed
        // again for another run.
        m_holdingsShown = false;
        updateButtons();
    }

    int m_year = 0;
    bool m_holdingsShown = false;
    // Null until startup() has built the row above the list.
    QCheckBox *m_autochthonous = nullptr;
};

template<class T>
class RecordItems : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    using KZAPO_N_NS = typename T::Heads;
    using KZAPO_NS = typename T::Items;
    using VLASNICI = typename T::Owners;

    void declare(ui::ListDeclaration &d) override
    {
        using namespace Qt::StringLiterals;
        using F = typename KZAPO_NS::F;
        const FlockShowWords &words = T::words();
        // A copy, not a reference. The filter values and the category column below keep the head
        // as it was when the window was declared, even if the session's buffer is later changed or
        // read again.
        const KZAPO_N_NS head = session()->template record<KZAPO_N_NS>();
        d.title = words.itemsTitle;
        d.table<KZAPO_NS>();
        d.form = u"UpdateKZAPO_NS"_s;
        d.order(u"&1) TETOVIR"_s, KZAPO_NS::Key::PO_TET, ui::LocatorKind::Contains).locatorField = F::TETOVIR.index;
        d.column(u"RED.BR."_s, F::REDBR.index, u"@n13"_s);
        // Field index -1 marks a column without a table field; its text comes from the value
        // function. The word depends on the birth date and on the record's day, not on today, so
        // an old record goes on showing the categories of its own show.
        ui::ListColumn &category = d.column(u"KATEGORIJA"_s, -1, u"@s10"_s);
        category.value = [day = head.DATUM, &words](const ui::RecordListView &list, const data::ViewRow &row) {
            return QVariant(categoryText(words, list.view().value(row, 0, F::VRSTA.index).toInt(),
                                         list.view().value(row, 0, F::DATUMR.index).toInt(), day));
        };
        category.editable = false;
        d.column(u"TETOVIR"_s, F::TETOVIR.index, u"@s12"_s);
        d.column(u"ACS"_s, F::ID.index, u"@s20"_s);
        d.column(u"HB"_s, F::HB.index, u"@s13"_s);
        d.column(u"DATUM R"_s, F::DATUMR.index, words.itemDatePicture);
        d.column(u"BROJ REGISTRA"_s, F::REGBR.index, u"@s20"_s);
        d.column(u"TETOVIR O"_s, F::TETOVIR_O.index, u"@s15"_s);
        d.column(u"TETOVIR M"_s, F::TETOVIR_M.index, u"@s15"_s);
        d.column(u"TIP"_s, F::OCENATIP.index, u"@n4.1b"_s).group = u"OCENE"_s;
        d.column(u"OBLIK"_s, F::OCENAOBLIK.index, u"@n4.1b"_s).group = u"OCENE"_s;
        d.column(u"KLASA"_s, F::KLASA.index, u"@s3"_s);
        d.column(words.itemsYield, F::VUNA_MLEKO.index, words.itemAmountPicture);
        d.column(u"MASA"_s, F::MASA.index, words.itemAmountPicture);
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        d.value(u"z_godina"_s, [head] { return head.GODINA; });
        d.value(u"z_oznaka"_s, [head] { return head.OZNAKA; });
        d.value(u"z_vlasnik"_s, [head] { return head.SH_VLASNIKA.trimmed(); });
        d.value(u"z_rasa"_s, [head] { return head.RASA.trimmed(); });
        // Year, mark, owner and breed together identify one record. The mark is needed because it
        // sets a supplement apart from the main record of the same owner and breed. The four names
        // must match the d.value() calls above.
        d.filter = u"KZONS:GODINA = z_godina AND KZONS:OZNAKA = z_oznaka AND KZONS:SH_VLASNIKA = z_vlasnik AND KZONS:RASA = z_rasa"_s;
        d.query(words.itemsQueryName, {{u"POL"_s, u"UPPER(KZONS:POL)"_s, u"@s1"_s},
                                       {u"DATUM RODJENJA"_s, u"KZONS:DATUMR"_s, words.itemDatePicture},
                                       {u"TETOVIR_O"_s, u"UPPER(KZONS:TETOVIR_O)"_s, u"@s15"_s},
                                       {u"TETOVIR_M"_s, u"UPPER(KZONS:TETOVIR_M)"_s, u"@s15"_s},
                                       {u"KLASA"_s, u"UPPER(KZONS:KLASA)"_s, u"@s3"_s},
                                       {u"VUNA"_s, u"KZONS:VUNA_MLEKO"_s, words.itemQueryAmountPicture},
                                       {u"VRSTA"_s, u"KZONS:VRSTA"_s, u"@n3"_s},
                                       {u"RASA"_s, u"UPPER(KZONS:RASA)"_s, u"@s25"_s},
                                       {u"HB"_s, u"UPPER(KZONS:HB)"_s, u"@s13"_s},
                                       {u"BROJ REGISTRA"_s, u"UPPER(KZONS:REGBR)"_s, u"@s20"_s},
                                       {u"MASA"_s, u"KZONS:MASA"_s, words.itemQueryAmountPicture}});
        d.total(u"UKUPNOGRLA"_s, ui::ListTotal::Count).caption = u"UKUPNO:"_s;
        const QString captions[] = {words.grownFemales + u":"_s, u"ŠILJEŽAD:"_s, words.grownMales + u":"_s, u"PODMLADAK:"_s};
        // Category c takes captions[c - 1], so c = 2 gives the caption "ŠILJEŽAD:", the condition
        // KZONS:VRSTA = 2 and the name VRSTA2. shutdown() reads the totals by these names, so a
        // rename has to be made there too. The count goes by VRSTA alone: animals shown as DVISKA
        // have no total of their own here, unlike in the print.
        for (int c = 1; c <= 4; ++c) {
            ui::ListTotal &t = d.total(captions[c - 1], ui::ListTotal::Count, QString(), u"KZONS:VRSTA = %1"_s.arg(c));
            t.name = u"VRSTA%1"_s.arg(c);
        }
        d.showTotals(u"@n7"_s, QString(), false);
        d.action({.name = u"view"_s,
                  .text = u"&VIDI STAVKU"_s,
                  .run = [](ui::ListWindow &w, const data::FilterExpression &) { w.callUpdate(ui::RequestCode::View); }});
        ui::ListAction print = common::startWithListQuery(u"ISPIS"_s, u"IspisZapisnikaO_NS"_s);
        print.name = u"print"_s;
        d.action(print);
        // Deletes by the four key fields of the head in the buffer, not by walking the rows of the
        // list. The flag is cleared first, so the button is already hidden while the statement
        // runs and needs the shortcut to return.
        d.action({.name = u"deleteAll"_s,
                  .text = u"OBRIŠI SVE"_s,
                  .run = [this](ui::ListWindow &w, const data::FilterExpression &) {
                      m_deleteShown = false;
                      updateButtons();
                      const KZAPO_N_NS &h = session()->template record<KZAPO_N_NS>();
                      (void)data::exec(*session(),
                                       u"DELETE FROM {KZAPO_NS} WHERE GODINA = :y AND OZNAKA = :m AND RASA = :r AND SH_VLASNIKA = :o"_s,
                                       {{u"y"_s, h.GODINA}, {u"m"_s, h.OZNAKA}, {u"r"_s, h.RASA.trimmed()},
                                        {u"o"_s, h.SH_VLASNIKA.trimmed()}});
                      // The statement went straight to the database, past the table's record
                      // access, so the change is announced here by hand and this list is refreshed
                      // after it.
                      session()->changed({&KZAPO_NS::def(), data::Change::Deleted, {}});
                      w.list()->refresh();
                  },
                  .inMenu = false,
                  .visible = [this] { return m_deleteShown; }});
        // The hidden tools: asked, run over the record, hidden again whatever the answer.
        const struct
        {
            QString name, text, question, title, buttons;
            bool inMenu;
        } tools[] = {{u"fill"_s, u"AUTOMATSKI POPUNI PODATKE SMOTRE"_s, u"Upis ocena, tezina, klasa i vune u prazna polja?"_s,
                      u"UNOS PODATAKA ZA SMOTRU"_s, u"Da (samo ko nema tezinu)|Da (sva grla)|Ne"_s, true},
                     {u"weights"_s, words.weightsTool, words.weightsQuestion, u"UNOS PODATAKA ZA SMOTRU"_s, u"Da|Ne"_s, true},
                     {u"registers"_s, u"... SINHRONIZUJ SA MAT.EV."_s, u"Upis brojeva registara iz maticne evidencije"_s,
                      u"UNOS PODATAKA ZA SMOTRU"_s, u"Da|Ne"_s, false},
                     {u"categories"_s, u"PROVERI KATEGORIJE"_s, u"Koriguj kategorije grla?"_s, u"PROVERA KATEGORIJA"_s,
                      u"Da|Ne"_s, false}};
        for (const auto &tool : tools) {
            // The tools array is local to declare(), while the actions live as long as the window.
            // Name, question, title and buttons are therefore captured by value.
            const QString name = tool.name;
            d.action({.name = name,
                      .text = tool.text,
                      .run = [this, name, question = tool.question, title = tool.title,
                              buttons = tool.buttons](ui::ListWindow &w, const data::FilterExpression &) {
                          // The default is the last button, worked out from the separators:
                          // "Da|Ne" has one bar and gives 2, the three buttons of "fill" have two
                          // bars and give 3. In both cases that is "Ne", so a tool must keep its
                          // refusal last. runTool() does nothing for these numbers.
                          const int answer = ui::MessageBox::show(question, title, ui::MessageIcon::Exclamation, buttons,
                                                                  int(buttons.count(u'|')) + 1, false, w.window());
                          runTool(name, answer);
                          m_shown.remove(name);
                          updateButtons();
                      },
                      .needsRows = name == u"fill"_s || name == u"weights"_s,
                      .inMenu = tool.inMenu,
                      .visible = [this, name] { return m_shown.contains(name); }});
        }
    }

    void primeRecord() override
    {
        ListWindow::primeRecord();
        const KZAPO_N_NS &h = session()->template record<KZAPO_N_NS>();
        KZAPO_NS &i = session()->template record<KZAPO_NS>();
        // The same four fields that d.filter compares. An item stored without one of them would
        // belong to no record shown here and would be missing from the totals written to the head.
        i.GODINA = h.GODINA;
        i.OZNAKA = h.OZNAKA;
        i.SH_VLASNIKA = h.SH_VLASNIKA;
        i.RASA = h.RASA;
    }

    int startup() override
    {
        using namespace Qt::StringLiterals;
        if (const int r = ListWindow::startup(); r != 0)
            return r;
        const KZAPO_N_NS &h = session()->template record<KZAPO_N_NS>();
        auto *row = new QHBoxLayout;
        for (const QString &text : {session()->template record<VLASNICI>().IME.trimmed(), u"%1"_s.arg(h.GODINA, 4, 10, QLatin1Char('0')),
                                    h.RASA.trimmed()})
            row->addWidget(new QLabel(text));
        row->addStretch(1);
        topArea()->addLayout(row);
        // Only the buttons are hidden. The lookup may give null for a button the window does not
        // have, hence the test.
        for (const QString &b : {u"select"_s, u"insert"_s, u"change"_s, u"delete"_s})
            if (QPushButton *button = this->button(b))
                button->hide();
        // GOTOV is read at each key press, not once at startup. With a nonzero GOTOV the shortcut
        // does nothing and the button stays hidden.
        revealOn(*this, QKeySequence(Qt::CTRL | Qt::Key_D), [this] {
            if (session()->template record<KZAPO_N_NS>().GOTOV != 0)
                return;
            m_deleteShown = true;
            updateButtons();
        });
        // The names must equal those of the tools in declare(), because the visible test looks
        // them up in m_shown. The keypad modifier ties "weights" to the 0 of the numeric keypad,
        // not to the one in the top row.
        const std::pair<QKeySequence, QString> keys[] = {
            {QKeySequence(Qt::CTRL | Qt::Key_S), u"fill"_s},
            {QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_0)), u"weights"_s},
            {QKeySequence(Qt::CTRL | Qt::Key_M), u"registers"_s},
            {QKeySequence(Qt::CTRL | Qt::Key_K), u"categories"_s}};
        for (const auto &[key, name] : keys)
            revealOn(*this, key, [this, name] {
                if (session()->template record<KZAPO_N_NS>().GOTOV != 0)
                    return;
                m_shown.insert(name);
                updateButtons();
            });
        return 0;
    }

    // The counts of the items into the head, each time the window closes.
    void shutdown() override
    {
        using namespace Qt::StringLiterals;
        // There may be no list if the window did not get through its startup; then there are no
        // totals to store.
        if (list()) {
            KZAPO_N_NS &h = session()->template record<KZAPO_N_NS>();
            // The fetch works on the live buffer that h refers to. The copy lets the else branch
            // put the head back, so that the windows behind this one still find the record they
            // were on.
            const KZAPO_N_NS key = h;
            data::TableAccess &heads = session()->template access<KZAPO_N_NS>();
            if (heads.open() && heads.fetch(KZAPO_N_NS::Key::PO_GODINI)) {
                // The counts are assigned after the fetch because reading the stored row would
                // overwrite them. UKUPNO is the count of all items, not the sum of the four: with
                // 10 items, one of them with VRSTA 0, the four add up to 9 and UKUPNO is 10.
                h.UKOVACA = list()->total(u"VRSTA1"_s).toInt();
                h.UKSILJ = list()->total(u"VRSTA2"_s).toInt();
                h.UKOVAN = list()->total(u"VRSTA3"_s).toInt();
                h.UKPODMLAD = list()->total(u"VRSTA4"_s).toInt();
                h.UKUPNO = list()->total(u"UKUPNOGRLA"_s).toInt();
                if (heads.update())
                    session()->changed({&KZAPO_N_NS::def(), data::Change::Changed, {}});
            } else {
                h = key;
            }
        }
        // Comes last, as the totals are read from the list that the base class is about to shut
        // down.
        ListWindow::shutdown();
    }

private:
    void runTool(const QString &name, int answer)
    {
        using namespace Qt::StringLiterals;
        const KZAPO_N_NS &h = session()->template record<KZAPO_N_NS>();
        FlockRecords records(*session(), T::recordProfile(), core::Clock::current());
        const RecordKey key = keyOf(h);
        // "fill" has two accepting buttons, so both 1 and 2 go on; for the other tools 2 is "Ne"
        // and returns here. No progress window is opened for a refusal.
        const bool fill = name == u"fill"_s && (answer == 1 || answer == 2);
        if (!fill && answer != 1)
            return;
        // The pass counts the items written in its progress window.
        ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, window());
        progress.setWindowTitle(u"UNOS SMOTRE..."_s);
        progress.setCancellable(false);
        progress.setText(u"%1"_s.arg(0, 7));
        progress.show();
        // Events are processed after each report so that the window repaints during the long pass.
        // User input is left out, otherwise a click or key could start another action in the
        // middle of this one. The callback holds progress by reference and must not be kept after
        // this method.
        const FlockRecords::ToolProgress counted = [&progress](int written) {
            progress.setText(u"%1"_s.arg(written, 7));
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        };
        if (fill)
            records.fillShowData(key, h.DATUM, answer == 1 ? WeightFill::WithoutWeight : WeightFill::Every, counted);
        else if (name == u"weights"_s)
            records.takeWeightAndWool(key, counted);
        else if (name == u"registers"_s)
            records.takeRegisterNumbers(key, counted);
        else if (name == u"categories"_s)
            records.checkCategories(key, h.DATUM, counted);
        progress.close();
        // Told once, after the pass, instead of for each item written.
        session()->changed({&KZAPO_NS::def(), data::Change::Changed, {}});
    }

    bool m_deleteShown = false;
    // Names of the tools whose buttons are now visible. A shortcut inserts a name and the tool's
    // run removes it.
    QSet<QString> m_shown;
};

} // namespace flock::shows
