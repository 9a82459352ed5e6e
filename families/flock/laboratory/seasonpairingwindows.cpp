// The owner's pairings of a test day (BrowseUpareno) and a pairing's form (UpdateUPARENO).

#include "seasonparts.h"

#include "families/flock/frame/writerefusal.h"
#include "platform/core/picture.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tablerelations.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <optional>

namespace flock::laboratory::Internal {

namespace {

// "KONTROLE": the owner's pairings of the test day.
class PairingList : public ui::ListWindow
{
public:
    PairingList(const ui::ProcedureCall &call, const SeasonTables &t) : ui::ListWindow(call), m_t(t) {}

protected:
    void declare(ui::ListDeclaration &d) override
    {
        const data::TableDef &pairing = *m_t.pairing;
        const auto f = [&pairing](const char *name) { return pairing.fieldIndex(name); };
        d.title = QStringLiteral("KONTROLE");
        d.preparation.ask = QStringLiteral("SetUpari");
        d.primary = &pairing;
        d.order(QStringLiteral("&1) TETOVIR"), m_t.pairingsByOwner, ui::LocatorKind::Step).locatorField = f("TETOVIR");
        d.column(QStringLiteral("TETOVIR"), f("TETOVIR"), QStringLiteral("@s12"));
        d.column(QStringLiteral("ID"), f("IDG"), QStringLiteral("@s12"));
        d.column(QStringLiteral("BCODE"), f("BCODE"), QStringLiteral("@s13"));
        d.column(QStringLiteral("MLEKO"), f("MLEKO"), QStringLiteral("@n6.2B"));
        d.column(QStringLiteral("STATUS"), f("STATUS_L"), QStringLiteral("@s1"));
        d.value(QStringLiteral("VLASNIK"), [this] { return selection().owner; });
        d.value(QStringLiteral("DATUMK"), [this] { return selection().date; });
        d.filter = QStringLiteral("UPA:SH_VLASNIKA = VLASNIK AND UPA:DATUM = DATUMK");
        d.form = QStringLiteral("UpdateUPARENO");
        d.rowColours = [milk = f("MLEKO")](const ui::RecordListView &list, const data::ViewRow &row) {
            ui::RowColours c;
            if (list.view().value(row, 0, milk).toDouble() == 0) {
                c.text = QColor(Qt::red);
                c.selectedBackground = QColor(Qt::red);
            }
            return c;
        };
        d.total(QStringLiteral("UKSA"), ui::ListTotal::Count);
        d.total(QStringLiteral("UKBEZ"), ui::ListTotal::Count).where = QStringLiteral("UPA:MLEKO = 0");
        d.action({.name = QStringLiteral("check"), .text = QStringLiteral("Provera"), .procedure = QStringLiteral("BezKontrol")});
    }

    int startup() override
    {
        const SeasonWindowState &state = *m_t.declared->state;
        if (const int r = ui::ListWindow::startup(); r != 0)
            return r;
        m_selection = SeasonSelection{state.owner, state.controlDate};
        if (QPushButton *help = button(QStringLiteral("help")))
            help->hide();
        auto *head = new QLabel(QStringLiteral("%1   %2").arg(valueOf(*session(), *m_t.owner, "IME").toString(),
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
        show();
        return 0;
    }

    void primeRecord() override
    {
        const SeasonSelection chosen = selection();
        data::Session &s = *session();
        setValueOf(s, *m_t.pairing, "SH_VLASNIKA", chosen.owner);
        setValueOf(s, *m_t.pairing, "DATUM", chosen.date);
        setValueOf(s, *m_t.pairing, "STATUS_L", QStringLiteral("A"));
    }

public:
    // The owner and date this list opened with; while it opens, SetUpari's.
    SeasonSelection selection() const { return m_selection.value_or(chosenSeasonSelection(m_t)); }

private:
    const SeasonTables &m_t;
    QLabel *m_counts = nullptr;
    std::optional<SeasonSelection> m_selection;
};

// "Form UPARENO": a sample paired with an animal by its tattoo, a pick from
// the register or its identifier; numbered in the insert's transaction;
// after a saved insert the form stays open for the next sample.
class PairingForm : public ui::FormWindow
{
public:
    PairingForm(const ui::ProcedureCall &call, const SeasonTables &t) : ui::FormWindow(call), m_t(t) {}

protected:
    int f(const char *name) const { return m_t.pairing->fieldIndex(name); }
    QVariant pairing(const char *name) const { return valueOf(*session(), *m_t.pairing, name); }
    void setPairing(const char *name, const QVariant &value) const { setValueOf(*session(), *m_t.pairing, name, value); }
    QVariant animal(const char *name) const { return valueOf(*session(), *m_t.animal, name); }

    void declare() override
    {
        setTable(*m_t.pairing, QStringLiteral("Form UPARENO"));
        ui::FormField &number = entry(QStringLiteral("Red. br.:"), f("RB"), QStringLiteral("@n_4"));
        if (!m_t.declared->sampleNumberTyped)
            number.readOnly();
        // The animal picked from the list by the button beside its tattoo.
        m_pick = ui::namedButton(QStringLiteral("..."), QStringLiteral("pickAnimal"));
        entry(m_t.declared->animalPrompt, f("TETOVIR"), QStringLiteral("@s12"))
            .beside(m_pick)
            .onAccepted([this](ui::FormField &) { return tattooAccepted(); });
        entry(QStringLiteral("UZORAK"), f("BCODE"), QStringLiteral("@s13"));
        entry(QStringLiteral("MLEKO:"), f("MLEKO"), QStringLiteral("@n6.2"));
        optionGroup(QStringLiteral("STATUS"), f("STATUS_L"),
                    {{QStringLiteral("A"), QStringLiteral("A")}, {QStringLiteral("Z"), QStringLiteral("Z")}});
        entry(QStringLiteral("ID:"), f("IDG"), QStringLiteral("@s20")).onAccepted([this](ui::FormField &) {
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
        m_pick->setEnabled(formRequest() != ui::RequestCode::View);
        m_readTattoo = pairing("TETOVIR").toString().trimmed();   // a changed row keeps its read mark
        m_lamp->hide();   // lit only while a read pair is written
        return r;
    }

    void primeRecord() override
    {
        const auto *list = dynamic_cast<const PairingList *>(ui::WindowController::of(call().caller));
        const SeasonSelection chosen = list ? list->selection() : chosenSeasonSelection(m_t);
        setPairing("SH_VLASNIKA", chosen.owner);
        setPairing("DATUM", chosen.date);
        setPairing("STATUS_L", QStringLiteral("A"));
    }

    void okPressed() override
    {
        // A viewed pair is not written: OK only closes the form.
        if (isViewMode())
            return;
        if (!pairing("OCITANO").toString().trimmed().isEmpty() && !pairing("BCODE").toString().trimmed().isEmpty()
            && pairing("IDG").toString() != noAnimalMark()) {
            // The signal lamp while the pair is written.
            QApplication::beep();
            okButton()->hide();
            m_lamp->show();
            QElapsedTimer lit;
            lit.start();
            while (lit.elapsed() < 510)
                QApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
            m_lamp->hide();
            okButton()->show();
        }
    }

    bool save() override
    {
        if (formRequest() != ui::RequestCode::Insert)
            return ui::FormWindow::save();
        const qint64 number = pairing("RB").toLongLong();
        if (number == 0 || (m_drawn != 0 && number == m_drawn)) {
            // The number is taken in the insert's transaction, and taken
            // again when another workstation saved one with it meanwhile; a
            // number the form drew for a refused insert is drawn anew at the
            // next OK.
            data::Result r = insertSeasonSample(*session(), m_t.declared->profile.pairings,
                                                pairing("SH_VLASNIKA").toString(), pairing("DATUM").toInt(),
                                                [&](int drawn) {
                                                    setPairing("RB", int(qint16(drawn)));
                                                    return relations().insert();
                                                });
            // The answer lost with the server's connection: the sample under
            // the number drawn, read on the connection made again, tells
            // whether it was stored.
            r = access().settleLostWrite(r, data::TableAccess::Write::Insert);
            if (!r) {
                m_drawn = pairing("RB").toInt();
                refresh();   // the number taken shows
                const auto [caption, text] = flock::writeRefusal(QStringLiteral("Podaci nisu upisani"), r.error());
                showError(caption, text);
                return false;
            }
            tellSettledWrite();
            m_drawn = 0;
        } else {
            if (data::TableAccess &a = access(); a.isOpen()) {
                qint64 same = 0;
                const data::Result read = a.count({f("SH_VLASNIKA"), f("DATUM"), f("RB")},
                                                  {pairing("SH_VLASNIKA"), pairing("DATUM"), pairing("RB")}, &same);
                if (!read) {
                    // Whether the number is taken is not known: nothing is
                    // saved, and the form keeps what was typed for the next OK.
                    seasonTell(QStringLiteral("Nije provereno da li kontrola sa tim rednim brojem već postoji (kontrole "
                                              "nisu pročitane), pa kontrola nije upisana; uneto je ostalo u obrascu. "
                                              "Pritisnite OK ponovo; ako se greška ponovi, javite je podršci.\n")
                                   + read.error().engineWords(),
                               true, window());
                    return false;
                }
                if (same > 0) {
                    seasonTell(QString::fromUtf8("Kontrola sa tim rednim brojem već postoji!"), true, window());
                    cancelButton()->setFocus();
                }
            }
            if (!ui::FormWindow::save())
                return false;
        }
        if (auto *list = dynamic_cast<ui::ListWindow *>(ui::WindowController::of(call().caller)); list && list->list())
            list->list()->refresh();
        // The next sample: the form stays open with the row primed anew.
        clearRecord(*session(), *m_t.pairing);
        primeRecord();
        refresh();
        if (ui::FormField *tattoo = field(f("TETOVIR")))
            tattoo->widget()->setFocus();
        return false;
    }

private:
    // The owner's animals with the tattoo: exactly one gives the identifier.
    // Where several share it, the one the identifier already names (picked
    // or typed after the mark) stays, so that her sample can be saved.
    bool tattooAccepted()
    {
        // A tattoo typed in place of the one the pick read is no reading: the
        // mark of the earlier pick would light the lamp for another animal.
        if (pairing("TETOVIR").toString().trimmed() != m_readTattoo)
            setPairing("OCITANO", QString());
        data::Session &s = *session();
        const data::TableDef &animals = *m_t.animal;
        std::vector<QVariantList> rows;
        data::Result found = s.access(animals).open();
        if (found)
            found = s.access(animals).selectRows({animals.fieldIndex("SH_VLASNIKA"), animals.fieldIndex("TETOVIR")},
                                                 {pairing("SH_VLASNIKA"), pairing("TETOVIR")}, &rows);
        if (!found) {
            // Unread is not unknown: the mark would say that the owner has no
            // such animal. The identifier stays as it was, and so does the focus.
            seasonTell(QString::fromUtf8("Grla vlasnika sa tetovirom „%1“ nisu pročitana, pa nije poznato koje je grlo. "
                                         "Potvrdite tetovir ponovo; ako se greška ponovi, javite je podršci.\n")
                               .arg(pairing("TETOVIR").toString().trimmed())
                           + found.error().engineWords(),
                       true, window());
            return false;
        }
        const auto idOf = [id = animals.fieldIndex("ACS")](const QVariantList &row) { return row.value(id).toString(); };
        const QString current = pairing("IDG").toString().trimmed();
        if (rows.size() > 1 && !current.isEmpty()
            && std::any_of(rows.cbegin(), rows.cend(),
                           [&](const QVariantList &row) { return idOf(row).trimmed() == current; })) {
            refresh();
            return true;
        }
        const bool one = rows.size() == 1;
        setPairing("IDG", one ? idOf(rows.front()) : noAnimalMark());
        refresh();
        if (!one) {
            // The cursor stays in the tattoo: what is wrong, and how the
            // animal is named instead.
            const QString typed = pairing("TETOVIR").toString().trimmed();
            seasonTell(rows.empty() ? QString::fromUtf8("Vlasnik nema grlo sa tetovirom „%1“. Upišite tetovir grla vlasnika, "
                                                        "ili izaberite grlo dugmetom „...“.")
                                          .arg(typed)
                                    : QString::fromUtf8("Vlasnik ima više grla sa tetovirom „%1“. Izaberite grlo dugmetom "
                                                        "„...“ ili upišite njegov ID.")
                                          .arg(typed),
                       true, window());
        }
        return one;
    }

    void pickAnimal()
    {
        data::Session &s = *session();
        setValueOf(s, *m_t.animal, "ACS", pairing("IDG"));
        if (callProcedure(m_t.declared->animalPicker, ui::RequestCode::Select) == ui::ResponseCode::Completed) {
            setPairing("IDG", animal("ACS"));
            setPairing("TETOVIR", animal("TETOVIR"));
        }
        setPairing("OCITANO", pairing("IDG").toString().mid(2, 10));
        m_readTattoo = pairing("TETOVIR").toString().trimmed();
        refresh();
        if (ui::FormField *barcode = field(f("BCODE")))
            barcode->widget()->setFocus();
    }

    // The owner's animal with the identifier, else the one picked.
    bool idAccepted()
    {
        if (pairing("IDG").toString().trimmed().isEmpty())
            return true;
        data::Session &s = *session();
        const data::TableDef &animals = *m_t.animal;
        clearRecord(s, animals);
        setValueOf(s, animals, "SH_VLASNIKA", pairing("SH_VLASNIKA"));
        setValueOf(s, animals, "ACS", pairing("IDG"));
        data::Result found = s.access(animals).open();
        if (found)
            found = s.access(animals).fetch(m_t.animalByOwnerAndId);
        if (!found && found.code() != data::RecordNotFound) {
            // Unread is not missing: the picker would say the owner has no such animal.
            seasonTell(QString::fromUtf8("Grlo vlasnika sa identifikacionim brojem „%1“ nije pročitano, pa nije poznato "
                                         "da li postoji. Potvrdite broj ponovo; ako se greška ponovi, javite je "
                                         "podršci.\n")
                               .arg(pairing("IDG").toString().trimmed())
                           + found.error().engineWords(),
                       true, window());
            return false;
        }
        if (!found) {
            if (callProcedure(m_t.declared->animalPicker, ui::RequestCode::Select) != ui::ResponseCode::Completed) {
                setPairing("TETOVIR", QString());
                refresh();
                return false;
            }
            setPairing("IDG", animal("ACS"));
        }
        setPairing("TETOVIR", animal("TETOVIR"));
        refresh();
        return true;
    }

    const SeasonTables &m_t;
    QPushButton *m_pick = nullptr;
    QLabel *m_lamp = nullptr;
    QString m_readTattoo;   // the tattoo the read mark was set with
    qint32 m_drawn = 0;   // the sequence number a refused insert drew (drawn anew at the next OK)
};

} // namespace

ui::ResponseCode pairingList(const ui::ProcedureCall &call, const SeasonTables &t)
{
    return (new PairingList(call, t))->execute();
}

ui::ResponseCode pairingForm(const ui::ProcedureCall &call, const SeasonTables &t)
{
    return (new PairingForm(call, t))->execute();
}

} // namespace flock::laboratory::Internal
