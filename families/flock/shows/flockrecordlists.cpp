// The commission records' lists: a show year's heads (KZapisniciOvceNS) and a
// record's items (ZapisnikO_NS) with the hidden tools.

#include "flockrecordparts.h"

#include "flockregistrywindows.h"

#include "common/owners/queryaction.h"
#include "platform/core/clock.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/list/totalsbar.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSet>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

namespace flock::shows {

using namespace Qt::StringLiterals;

namespace {

class RecordHeads : public ui::ListWindow
{
public:
    RecordHeads(const ui::ProcedureCall &call, const FlockRecordTables &t) : ListWindow(call), m_t(t) {}

protected:
    void declare(ui::ListDeclaration &d) override
    {
        using J = data::View::Join;
        const data::TableDef &heads = *m_t.heads, &owners = *m_t.owners, &places = *m_t.places,
                             &offices = *m_t.offices;
        const auto f = [&heads](const char *name) { return heads.fieldIndex(name); };
        const FlockShowWords &words = m_t.words();
        m_year = openingShowYear(window());
        d.title = words.headsTitle;
        d.primary = &heads;
        const int owner = d.join(owners, J::LeftOuter, {{f("SH_VLASNIKA"), owners.fieldIndex("SH_VLASNIKA")}});
        const int place =
            d.join(places, J::LeftOuter, {{owners.fieldIndex("SH_MESTA"), places.fieldIndex("SH_MESTA")}}, owner);
        d.join(offices, J::LeftOuter, {{places.fieldIndex("SH_SLUZBE"), offices.fieldIndex("SH_SLUZBE")}}, place);
        d.form = u"UpdateKZAPO_N_NS"_s;
        // The list holds one year: typing locates on the mark, the order's next part.
        d.order(u"&1) Sifra"_s, heads.keyIndex("PO_GODINI")).locatorField = f("OZNAKA");
        d.column(u"O"_s, f("OZNAKA"), u"@n1"_s).alignment = Qt::AlignCenter;
        d.column(u"SIFRA"_s, f("SH_VLASNIKA"), u"@s4"_s);
        d.column(u"VLASNIK"_s, owners.fieldIndex("IME"), u"@s25"_s, owner);
        d.column(u"RASA"_s, f("RASA"), u"@s25"_s);
        d.column(u"DATUM"_s, f("DATUM"), u"@D5"_s).alignment = Qt::AlignCenter;
        d.column(words.grownFemales, f("UKOVACA"), u"@N7"_s);
        d.column(u"SILJEZAD"_s, f("UKSILJ"), u"@N7"_s);
        d.column(words.grownMales, f("UKOVAN"), u"@N7"_s);
        d.column(u"PODMLADAK"_s, f("UKPODMLAD"), u"@N7"_s);
        d.column(u"UKUPNO"_s, f("UKUPNO"), u"@N7"_s);
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        d.rowColours = [finished = f("GOTOV")](const ui::RecordListView &list, const data::ViewRow &row) {
            ui::RowColours c;
            if (list.view().value(row, 0, finished).toInt() != 0)
                c.text = c.selectedBackground = QColor(0xFF, 0x00, 0x00);
            return c;
        };
        d.value(u"god_smotre"_s, [this] { return m_year; });
        d.filter = u"KNONS:GODINA = god_smotre"_s;
        d.query(u"KZapisniciOvceNS"_s, {{u"SIFRA ROO"_s, u"UPPER(MES:Sh_Sluzbe)"_s, u"@n02"_s},
                                        {u"SIFRA MESTA"_s, u"UPPER(MES:Sh_Mesta)"_s, u"@s5"_s},
                                        {u"SIFRA VLASNIKA"_s, u"UPPER(KNONS:SH_VLASNIKA)"_s, u"@s4"_s},
                                        {u"RASA"_s, u"UPPER(KNONS:RASA)"_s, u"@s25"_s},
                                        {u"GOTOV"_s, u"UPPER(KNONS:GOTOV)"_s, u"@n3"_s},
                                        {u"OZNAKA"_s, u"UPPER(KNONS:OZNAKA)"_s, u"@n1"_s}});
        d.total(u"UKOVCE"_s, ui::ListTotal::Sum, u"KNONS:UKOVACA"_s).caption = words.grownFemales + u":"_s;
        d.total(u"UKSILJ"_s, ui::ListTotal::Sum, u"KNONS:UKSILJ"_s).caption = u"ŠILJEŽAD:"_s;
        d.total(u"UKOVAN"_s, ui::ListTotal::Sum, u"KNONS:UKOVAN"_s).caption = words.grownMales + u":"_s;
        d.total(u"UKPODMLAD"_s, ui::ListTotal::Sum, u"KNONS:UKPODMLAD"_s).caption = u"PODMLADAK:"_s;
        d.total(u"UKUKUPNO"_s, ui::ListTotal::Sum, u"KNONS:UKUPNO"_s).caption = u"UKUPNO:"_s;
        // The count of the heads stands after the sums.
        d.total(u"UKGAZD"_s, ui::ListTotal::Count).caption = u"GAZDINSTAVA:"_s;
        d.showTotals(u"@n7"_s, QString(), false);
        d.action({.name = u"items"_s, .text = u"STAVKE ZAPISNIKA"_s, .procedure = u"ZapisnikO_NS"_s, .withCurrentRow = true});
        ui::ListAction print = common::startWithListQuery(u"&ISPIS"_s, u"SpisakSmotriO"_s);
        print.name = u"print"_s;
        d.action(print);
        d.action({.name = u"record"_s,
                  .text = u"&KOMISIJSKI ZAPISNIK"_s,
                  .run = [this](ui::ListWindow &w, const data::FilterExpression &) {
                      w.callProcedure(m_autochthonous && m_autochthonous->isChecked() ? u"IspisZapisnikaOA_NS"_s
                                                                                      : u"IspisZapisnikaO_NS"_s);
                  },
                  .withCurrentRow = true});
        d.action({.name = u"holdings"_s,
                  .text = u"UPIS HIDOVA"_s,
                  .run = [this](ui::ListWindow &w, const data::FilterExpression &) { fillHoldings(w); },
                  .inMenu = false,
                  .withCurrentRow = true,
                  .visible = [this] { return m_holdingsShown; }});
        d.editButtonsShown = false;
        if (words.headsEditingInMenu)
            declareEditingInMenu(d);
    }

    void primeRecord() override
    {
        ListWindow::primeRecord();
        setValueOf(*session(), *m_t.heads, "GODINA", int(qint16(m_year)));
    }

    int startup() override
    {
        if (const int r = ListWindow::startup(); r != 0)
            return r;
        auto *row = new QHBoxLayout;
        auto *year = showYearBox(m_year, *this, [this](int value) {
            m_year = value;
            list()->refresh();
        });
        auto *label = new QLabel(u"Godina smotre:"_s);
        label->setBuddy(year);
        const FlockShowWords &words = m_t.words();
        m_autochthonous = new QCheckBox(words.autochthonousBox);
        m_autochthonous->setObjectName(u"AUTOH"_s);
        m_autochthonous->setToolTip(words.autochthonousTip);
        row->addWidget(label);
        row->addWidget(year);
        row->addStretch(1);
        row->addWidget(m_autochthonous);
        topArea()->addLayout(row);
        // Insert, change, view and delete go through the toolbar, the keys and the pop-up menu.
        hideMenuEntryButtons(*this);
        // No help of its own; its totals always stand under the list.
        if (QPushButton *help = button(u"help"_s))
            help->hide();
        if (ui::TotalsBar *totals = totalsBar())
            totals->box()->hide();
        if (words.holdingsRed)
            if (QPushButton *holdings = button(u"holdings"_s))
                holdings->setStyleSheet(u"color: red"_s);
        revealOn(*this, QKeySequence(Qt::CTRL | Qt::Key_H), [this] {
            m_holdingsShown = true;
            updateButtons();
        });
        return 0;
    }

private:
    void fillHoldings(ui::ListWindow &w)
    {
        const FlockShowWords &words = m_t.words();
        const int answer = ui::MessageBox::show(u"Upis HID brojeva?"_s, u"UPIS HIDOVA"_s, words.holdingsIcon,
                                                words.holdingsButtons, words.holdingsDefault, false, w.window());
        if (answer == 1 || answer == 2) {
            FlockRecords records(*session(), m_t.recordProfile(), core::Clock::current());
            const common::shows::StepResult r = records.fillHoldings(headKey(*session(), m_t), answer == 2, QString());
            if (r.ok())
                ui::MessageBox::show(u"Uspesno su dopisani HID brojevi"_s, QString(), ui::MessageIcon::Information, u"&OK"_s, 1,
                                     false, w.window());
            else
                ui::MessageBox::show(QString::number(r.result.code()) + (answer == 1 ? u"#N "_s : u"#S "_s) + r.result.text(),
                                     QString(), ui::MessageIcon::Error, u"&OK"_s, 1, false, w.window());
        } else if (answer == 3) {
            w.callProcedure(u"UpisIzabranogHIDsmotra"_s);
        }
        m_holdingsShown = false;
        updateButtons();
    }

    const FlockRecordTables &m_t;
    int m_year = 0;
    bool m_holdingsShown = false;
    QCheckBox *m_autochthonous = nullptr;
};

class RecordItems : public ui::ListWindow
{
public:
    RecordItems(const ui::ProcedureCall &call, const FlockRecordTables &t) : ListWindow(call), m_t(t) {}

protected:
    QVariant head(const char *name) const { return valueOf(*session(), *m_t.heads, name); }

    void declare(ui::ListDeclaration &d) override
    {
        const data::TableDef &items = *m_t.items;
        const auto f = [&items](const char *name) { return items.fieldIndex(name); };
        const FlockShowWords &words = m_t.words();
        const RecordKey key = headKey(*session(), m_t);
        const qint32 day = head("DATUM").toInt();
        d.title = words.itemsTitle;
        d.primary = &items;
        d.form = u"UpdateKZAPO_NS"_s;
        // Inserting, changing and deleting go through the toolbar and the list's
        // keys, and through their buttons where the program shows them.
        d.editButtonsShown = words.itemsEditButtons;
        d.order(u"&1) TETOVIR"_s, items.keyIndex("PO_TET"), ui::LocatorKind::Contains).locatorField = f("TETOVIR");
        d.column(u"RED.BR."_s, f("REDBR"), u"@n13"_s);
        ui::ListColumn &category = d.column(u"KATEGORIJA"_s, -1, u"@s10"_s);
        category.value = [day, &words, kind = f("VRSTA"), born = f("DATUMR")](const ui::RecordListView &list,
                                                                              const data::ViewRow &row) {
            return QVariant(categoryText(words, list.view().value(row, 0, kind).toInt(),
                                         list.view().value(row, 0, born).toInt(), day));
        };
        category.editable = false;
        d.column(u"TETOVIR"_s, f("TETOVIR"), u"@s12"_s);
        d.column(u"ACS"_s, f("ID"), u"@s20"_s);
        d.column(u"HB"_s, f("HB"), u"@s13"_s);
        d.column(u"DATUM R"_s, f("DATUMR"), words.itemDatePicture);
        d.column(u"BROJ REGISTRA"_s, f("REGBR"), u"@s20"_s);
        d.column(u"TETOVIR O"_s, f("TETOVIR_O"), u"@s15"_s);
        d.column(u"TETOVIR M"_s, f("TETOVIR_M"), u"@s15"_s);
        d.column(u"TIP"_s, f("OCENATIP"), u"@n4.1b"_s).group = u"OCENE"_s;
        d.column(u"OBLIK"_s, f("OCENAOBLIK"), u"@n4.1b"_s).group = u"OCENE"_s;
        d.column(u"KLASA"_s, f("KLASA"), u"@s3"_s);
        d.column(words.itemsYield, f("VUNA_MLEKO"), words.itemAmountPicture);
        d.column(u"MASA"_s, f("MASA"), words.itemAmountPicture);
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        d.value(u"z_godina"_s, [year = head("GODINA")] { return year; });
        d.value(u"z_oznaka"_s, [mark = head("OZNAKA")] { return mark; });
        d.value(u"z_vlasnik"_s, [owner = key.owner] { return owner; });
        d.value(u"z_rasa"_s, [breed = key.breed] { return breed; });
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
        // The count of each category, then of all the items.
        const QString captions[] = {words.grownFemales + u":"_s, u"ŠILJEŽAD:"_s, words.grownMales + u":"_s, u"PODMLADAK:"_s};
        for (int c = 1; c <= 4; ++c) {
            ui::ListTotal &t = d.total(captions[c - 1], ui::ListTotal::Count, QString(), u"KZONS:VRSTA = %1"_s.arg(c));
            t.name = u"VRSTA%1"_s.arg(c);
        }
        d.total(u"UKUPNOGRLA"_s, ui::ListTotal::Count).caption = u"UKUPNO:"_s;
        d.showTotals(u"@n7"_s, QString(), false);
        d.action({.name = u"view"_s,
                  .text = u"&VIDI STAVKU"_s,
                  .run = [](ui::ListWindow &w, const data::FilterExpression &) { w.callUpdate(ui::RequestCode::View); },
                  .inMenu = false});
        ui::ListAction print = common::startWithListQuery(u"ISPIS"_s, u"IspisZapisnikaO_NS"_s);
        print.name = u"print"_s;
        d.action(print);
        d.action({.name = u"deleteAll"_s,
                  .text = u"OBRIŠI SVE"_s,
                  .run = [this](ui::ListWindow &w, const data::FilterExpression &) {
                      m_deleteShown = false;
                      updateButtons();
                      (void)data::exec(*session(),
                                       u"DELETE FROM {KZAPO_NS} WHERE GODINA = :y AND OZNAKA = :m AND RASA = :r AND SH_VLASNIKA = :o"_s,
                                       {{u"y"_s, head("GODINA")}, {u"m"_s, head("OZNAKA")},
                                        {u"r"_s, head("RASA").toString().trimmed()},
                                        {u"o"_s, head("SH_VLASNIKA").toString().trimmed()}});
                      session()->changed({m_t.items, data::Change::Deleted, {}});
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
            const QString name = tool.name;
            d.action({.name = name,
                      .text = tool.text,
                      .run = [this, name, question = tool.question, title = tool.title,
                              buttons = tool.buttons](ui::ListWindow &w, const data::FilterExpression &) {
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
        for (const char *field : {"GODINA", "OZNAKA", "SH_VLASNIKA", "RASA"})
            setValueOf(*session(), *m_t.items, field, head(field));
    }

    int startup() override
    {
        if (const int r = ListWindow::startup(); r != 0)
            return r;
        auto *row = new QHBoxLayout;
        for (const QString &text : {valueOf(*session(), *m_t.owners, "IME").toString().trimmed(),
                                    u"%1"_s.arg(head("GODINA").toInt(), 4, 10, QLatin1Char('0')),
                                    head("RASA").toString().trimmed()})
            row->addWidget(new QLabel(text));
        row->addStretch(1);
        topArea()->addLayout(row);
        if (m_t.words().itemsHelpHidden)
            if (QPushButton *help = button(u"help"_s))
                help->hide();
        // "&VIDI STAVKU" stands in the place of the list's own View.
        for (QPushButton *b : widget()->findChildren<QPushButton *>(u"view"_s))
            if (b->text() == u"&View"_s)
                b->hide();
        revealOn(*this, QKeySequence(Qt::CTRL | Qt::Key_D), [this] {
            if (head("GOTOV").toInt() != 0)
                return;
            m_deleteShown = true;
            updateButtons();
        });
        const std::pair<QKeySequence, QString> keys[] = {
            {QKeySequence(Qt::CTRL | Qt::Key_S), u"fill"_s},
            {QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_0)), u"weights"_s},
            {QKeySequence(Qt::CTRL | Qt::Key_M), u"registers"_s},
            {QKeySequence(Qt::CTRL | Qt::Key_K), u"categories"_s}};
        for (const auto &[key, name] : keys)
            revealOn(*this, key, [this, name] {
                if (head("GOTOV").toInt() != 0)
                    return;
                m_shown.insert(name);
                updateButtons();
            });
        return 0;
    }

    // The counts of the items into the head, each time the window closes.
    void shutdown() override
    {
        if (list()) {
            const data::TableDef &heads = *m_t.heads;
            void *buffer = session()->buffer(heads);
            // The head as it was, put back when its row cannot be read.
            const std::unique_ptr<void, void (*)(void *)> kept(heads.createBuffer(), heads.destroyBuffer);
            heads.copyBuffer(kept.get(), buffer);
            data::TableAccess &access = session()->access(heads);
            if (access.open() && access.fetch(heads.keyIndex("PO_GODINI"))) {
                const std::pair<const char *, QString> counts[] = {{"UKOVACA", u"VRSTA1"_s},   {"UKSILJ", u"VRSTA2"_s},
                                                                   {"UKOVAN", u"VRSTA3"_s},    {"UKPODMLAD", u"VRSTA4"_s},
                                                                   {"UKUPNO", u"UKUPNOGRLA"_s}};
                for (const auto &[field, total] : counts)
                    setValueOf(*session(), heads, field, list()->total(total).toInt());
                if (access.update())
                    session()->changed({&heads, data::Change::Changed, {}});
            } else {
                heads.copyBuffer(buffer, kept.get());
            }
        }
        ListWindow::shutdown();
    }

private:
    void runTool(const QString &name, int answer)
    {
        FlockRecords records(*session(), m_t.recordProfile(), core::Clock::current());
        const RecordKey key = headKey(*session(), m_t);
        const qint32 day = head("DATUM").toInt();
        const bool fill = name == u"fill"_s && (answer == 1 || answer == 2);
        if (!fill && answer != 1)
            return;
        // The pass counts the items written in its progress window.
        ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, window());
        progress.setWindowTitle(u"UNOS SMOTRE..."_s);
        progress.setCancellable(false);
        progress.setText(u"%1"_s.arg(0, 7));
        progress.show();
        const FlockRecords::ToolProgress counted = [&progress](int written) {
            progress.setText(u"%1"_s.arg(written, 7));
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        };
        if (fill)
            records.fillShowData(key, day, answer == 1 ? WeightFill::WithoutWeight : WeightFill::Every, counted);
        else if (name == u"weights"_s)
            records.takeWeightAndWool(key, counted);
        else if (name == u"registers"_s)
            records.takeRegisterNumbers(key, counted);
        else if (name == u"categories"_s)
            records.checkCategories(key, day, counted);
        progress.close();
        session()->changed({m_t.items, data::Change::Changed, {}});
    }

    const FlockRecordTables &m_t;
    bool m_deleteShown = false;
    QSet<QString> m_shown;
};

} // namespace

ui::ResponseCode recordHeads(const ui::ProcedureCall &call, const FlockRecordTables &t)
{
    return (new RecordHeads(call, t))->execute();
}

ui::ResponseCode recordItems(const ui::ProcedureCall &call, const FlockRecordTables &t)
{
    return (new RecordItems(call, t))->execute();
}

} // namespace flock::shows
