// The regional organisation and show year of the commission records per
// organisation: the dialog of the records' lists (KZ_Izbor_ROO), the one of
// the records' export (OdrediGodSmotre), and the three lists of one kind's
// lines of that year whose owner's place lies in the organisation.

#include "rooselection.h"

#include "svinje/frame/listparts.h"
#include "svinje/testing/dialogpage.h"

#include "svinje_dict/tables/KZNAL.h"
#include "svinje_dict/tables/KZSTA_K.h"
#include "svinje_dict/tables/KZSTA_N.h"
#include "svinje_dict/tables/KZSTA_NZ.h"
#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/Sluzbe.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "common/owners/queryaction.h"
#include "common/shows/showyearentry.h"

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

// Returns a reference into the application state, kept under the key "shows.rooChoice". The
// dialogs, the three lists and rooChoice()/setRooChoice() work on this one object, so a write
// through the reference is what the next reader gets. A year of 0 in it means that none was chosen
// yet.
RooChoice &keptChoice()
{
    return ui::AppState::instance().keptInput<RooChoice>(u"shows.rooChoice"_s);
}

// The organisation's code in two digits, "05", as the offices' lists show it.
class OfficeSpinBox : public QSpinBox
{
protected:
    // Pads to two places with zeros: 5 shows as "05", 12 as "12", and 0, no organisation, as "00".
    // The value itself stays a plain number.
    QString textFromValue(int value) const override { return u"%1"_s.arg(value, 2, 10, QLatin1Char('0')); }
};

// "ODREDI ROO I GODINU SMOTRE": the lists' dialog stays open for another
// choice; the export's closes on OK with an organisation chosen.
class RooDialog : public ui::WindowController
{
public:
    // `forLists` picks the dialog's form for its whole life: true gives the choice of kind and a
    // dialog that stays open, false the supplement box and a dialog that closes on OK.
    RooDialog(const ui::ProcedureCall &call, bool forLists)
        : WindowController(call, ui::ProcedureKind::Form), m_forLists(forLists)
    {
    }

protected:
    // Builds the page from the kept choice. The fields go back to it in take(), but the working
    // year offered here is written to the kept choice at once, so it stays there also after a
    // cancel.
    int startup() override
    {
        // The working year while none was chosen; blank until typed when the settings hold none.
        if (keptChoice().year == 0)
            keptChoice().year = common::shows::offeredShowYear().value_or(0);
        auto *page = new QWidget;
        page->setWindowTitle(u"ODREDI ROO I GODINU SMOTRE"_s);
        auto *fields = new QFormLayout;
        m_office = new OfficeSpinBox;
        m_office->setObjectName(u"office"_s);
        // 0 stands for no organisation: showName() leaves the name blank for it and a typed 0
        // opens no picker. The upper limit fits the two digits shown.
        m_office->setRange(0, 99);
        m_office->setValue(keptChoice().office);
        auto *pick = new QPushButton(u"..."_s);
        pick->setObjectName(u"officeLookup"_s);
        // Without this the button could become the dialog's default and take the Enter meant for
        // OK.
        pick->setAutoDefault(false);
        // The mouse's way to the list: Tab and Enter go from field to field.
        pick->setFocusPolicy(Qt::NoFocus);
        // As wide as its three dots, as beside a form's field, not a command button's width.
        pick->setFixedWidth(pick->fontMetrics().horizontalAdvance(u"..."_s) + 16);
        m_name = new QLabel;
        m_name->setObjectName(u"officeName"_s);
        m_name->setMinimumWidth(220);
        auto *officeRow = new QHBoxLayout;
        officeRow->addWidget(m_office);
        officeRow->addWidget(pick);
        officeRow->addWidget(m_name, 1);
        fields->addRow(u"Regionalna odgajivačka organizacija"_s, officeRow);
        m_year = common::shows::showYearSpinBox(keptChoice().year);
        m_year->setObjectName(u"year"_s);
        fields->addRow(u"Godina smotre"_s, m_year);
        // One of m_kinds and m_supplement is created here and the other stays null; take() relies
        // on that to know whether there is a supplement box to read.
        if (m_forLists) {
            auto *kinds = new QHBoxLayout;
            m_kinds = new QButtonGroup(page);
            const QStringList names{u"Krmače"_s, u"Nazimice"_s, u"Nerastovi"_s};
            // The button's id is its place in `names`, and accept() uses that id to pick the list
            // to open. The order here and the order of the procedure names there must stay the
            // same.
            for (int i = 0; i < names.size(); ++i) {
                auto *b = new QRadioButton(names[i]);
                b->setObjectName(u"kind%1"_s.arg(i));
                // The kind is not part of the kept choice, so each opening starts on the first
                // one.
                b->setChecked(i == 0);
                m_kinds->addButton(b, i);
                kinds->addWidget(b);
            }
            fields->addRow(u"Vrsta:"_s, kinds);
        } else {
            m_supplement = new QCheckBox(u"SAMO DOPUNA SMOTRE"_s);
            m_supplement->setObjectName(u"supplement"_s);
            m_supplement->setChecked(keptChoice().supplementOnly);
            fields->addRow(QString(), m_supplement);
        }
        const auto [ok, cancel] = Internal::layOutDialog(page, fields);
        setWidget(page);
        // The kept organisation was set by code, which sends no editingFinished, so its name has
        // to be filled in once by hand.
        showName();
        // editingFinished comes on Enter or on leaving the field, not for each digit: typing 12
        // does not first look up 1 and open the picker for it.
        connect(m_office, &QSpinBox::editingFinished, this, [this] { lookUp(false); });
        connect(pick, &QPushButton::clicked, this, [this] { lookUp(true); });
        // OK goes through accept(), which may refuse or keep the dialog open, while Cancel
        // finishes at once and leaves take() uncalled.
        connect(ok, &QPushButton::clicked, this, [this] { accept(); });
        finishOn(cancel, ui::ResponseCode::Cancelled);
        return 0;
    }

private:
    // The session's Sluzbe record serves as the key and as the result: the code is put in, the row
    // is fetched by it, and the name is read from the same record. A blank label therefore means
    // no code, a table that did not open or a code not found, and lookUp() takes it in that sense.
    void showName()
    {
        Sluzbe &s = session()->record<Sluzbe>();
        s.SH_SLUZBE = qint16(m_office->value());
        // The order of the conditions matters: a code of 0 touches no table, and the fetch runs
        // only once the table is open.
        const bool found = m_office->value() != 0 && session()->access<Sluzbe>().open()
                           && session()->access<Sluzbe>().fetch(Sluzbe::Key::Po_ShSluzbe);
        m_name->setText(found ? s.NAZIV1.trimmed() : QString());
    }

    // An organisation not in the table, or the button, opens the picker.
    void lookUp(bool always)
    {
        // After typing, a 0 is accepted as it is and a code whose name is found needs no picker.
        // The button skips both tests, so it can replace a valid code too.
        if (!always) {
            if (m_office->value() == 0)
                return;
            showName();
            if (!m_name->text().isEmpty())
                return;
        }
        // The record carries the code both ways: the typed one is put in before the call, and
        // after Completed the chosen one is read back from it. On any other answer the typed code
        // stays in the field and the focus returns to it.
        session()->record<Sluzbe>().SH_SLUZBE = qint16(m_office->value());
        if (callProcedure(u"BrowseSluzbe"_s, ui::RequestCode::Select) == ui::ResponseCode::Completed)
            m_office->setValue(session()->record<Sluzbe>().SH_SLUZBE);
        else
            m_office->setFocus();
        // Needed on both paths, since the picker works on the same record and the label must go by
        // the code now in the field.
        showName();
    }

    // Copies the fields into the kept choice. The lists' dialog has no supplement box, so the
    // supplementOnly last chosen for the export is left as it was.
    void take()
    {
        keptChoice().office = m_office->value();
        keptChoice().year = m_year->value();
        if (m_supplement)
            keptChoice().supplementOnly = m_supplement->isChecked();
    }

    // The checks come before take(), so a refused OK leaves the kept choice as it was. The
    // organisation is tested first, then the year.
    void accept()
    {
        // The export needs an organisation and refuses 0 with a beep. The lists' dialog lets 0
        // through, and its list then filters on organisation 0.
        if (!m_forLists && m_office->value() == 0) {
            QApplication::beep();
            return;
        }
        // No list or export of the year 0: a blank or mistyped year is told, the dialog stays.
        if (!common::shows::showYearAccepted(m_year->value(), u"Godina smotre"_s, window())) {
            m_year->setFocus();
            return;
        }
        // Must come before the list is called: rooLines() reads the year and organisation from the
        // kept choice, not from this dialog.
        take();
        if (!m_forLists) {
            finish(ui::ResponseCode::Completed);
            return;
        }
        // Indexed by the id of the checked button, so id 1 opens KZ_Nazimice_ROO. checkedId() is
        // -1 when none is checked, and std::max turns that into the first list. The dialog does
        // not finish after the call, so another choice can follow.
        static const char *lists[] = {"KZ_Krmace_ROO", "KZ_Nazimice_ROO", "KZ_Nerastovi_ROO"};
        callProcedure(QString::fromLatin1(lists[std::max(0, m_kinds->checkedId())]));
    }

    const bool m_forLists;
    QSpinBox *m_office = nullptr;
    QSpinBox *m_year = nullptr;
    QLabel *m_name = nullptr;
    QButtonGroup *m_kinds = nullptr;
    QCheckBox *m_supplement = nullptr;
};

// One kind's lines of the chosen year and organisation, with their count and print.
template<class Line>
DeclareList rooLines(const QString &title, const QString &print)
{
    // The title and the print's name are captured by value, because this function runs when a
    // window declares its list, after rooLines() has returned.
    return [=](ui::ListWindow &, ui::ListDeclaration &declaration) {
        using F = typename Line::F;
        using J = data::View::Join;
        // A copy taken at the declaration: the filter values below use it, so an open list keeps
        // its year and organisation even if the kept choice changes meanwhile.
        const RooChoice choice = keptChoice();
        ui::ListOf<Line> d;
        d.title = title;
        // A line reaches its organisation in four steps: its order by year, owner, mark, type and
        // breed, then the order's owner, the owner's place and the place's organisation. The owner
        // is joined from the order, not from the line, so a line without its order has no owner's
        // name either.
        const auto order = d.template join<KZNAL>(J::LeftOuter, {{F::GODINA, KZNAL::F::GODINA},
                                                                 {F::SH_VLASNIKA, KZNAL::F::SH_VLASNIKA},
                                                                 {F::OZNAKA, KZNAL::F::OZNAKA},
                                                                 {F::TIP, KZNAL::F::TIP},
                                                                 {F::RASA, KZNAL::F::RASA}});
        const auto owner = d.template join<VLASNICI>(order, J::LeftOuter,
                                                     {{KZNAL::F::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
        const auto place = d.template join<MESTA>(owner, J::LeftOuter, {{VLASNICI::F::SH_MESTA, MESTA::F::SH_MESTA}});
        d.template join<Sluzbe>(place, J::LeftOuter, {{MESTA::F::SH_SLUZBE, Sluzbe::F::SH_SLUZBE}});
        // A gilt's pig, as its record reads it: a query may name its fields.
        if constexpr (std::is_same_v<Line, KZSTA_NZ>)
            d.template join<SVINJE>(J::LeftOuter, {{F::IDBROJ, SVINJE::F::ID}});
        d.order(u"&1) TETOVIR"_s, Line::Key::PO_TETOVIRU).locatorField = F::SH_VLASNIKA.index;
        d.column(u"Red.br."_s, F::REDBR, u"@n_5"_s);
        d.column(u"VLASNIK"_s, F::SH_VLASNIKA, u"@s4"_s);
        d.column(owner, u"NAZIV VLASNIKA"_s, VLASNICI::F::IME, u"@s50"_s);
        d.column(u"TETOVIR"_s, F::TETOVIR, u"@s9"_s);
        if constexpr (!std::is_same_v<Line, KZSTA_NZ>)
            d.column(u"HBRB"_s, F::HBRB, u"@s19"_s);
        d.column(u"ID"_s, F::IDBROJ, u"@s18"_s);
        // The sows' list names the breed before the birth date.
        if constexpr (std::is_same_v<Line, KZSTA_K>)
            d.column(u"RASA"_s, F::RASA, u"@s20"_s);
        d.column(u"DATUM R"_s, F::DATUM_R, u"@d5"_s);
        // The branch is chosen at compile time, so a field named in one branch need not exist in
        // the tables of the other kinds.
        if constexpr (std::is_same_v<Line, KZSTA_K>) {
            d.column(u"DATUM PP"_s, F::DATUM_PP, u"@d5"_s);
            d.column(u"L"_s, F::BROJ_LEGALA, u"@n2"_s);
            d.column(u"OCENA"_s, F::OCENA_EXT, u"@n5.2b"_s);
            d.column(u"KLASA"_s, F::KLASA, u"@s3"_s);
        } else if constexpr (std::is_same_v<Line, KZSTA_NZ>) {
            d.column(u"DATUM PP"_s, F::DATUM_PP, u"@d5"_s);
            d.column(u"OCENA EXT"_s, F::OCENA_EXT, u"@n5.2b"_s);
            d.column(u"PRIMEDBA"_s, F::PRIMEDBA, u"@s29"_s);
        } else {
            d.column(u"OSEMEN."_s, F::OSEM_UK, u"@n_5"_s);
            d.column(u"OPRAS."_s, F::OPRAS_UK, u"@n_5"_s);
            d.column(u"OCENA EXT"_s, F::OCENA_EXT, u"@n5.2b"_s);
        }
        notEditedInPlace(d);
        d.value(u"godinas"_s, [choice] { return choice.year; });
        d.value(u"shsluzbe"_s, [choice] { return choice.office; });
        // The names godinas and shsluzbe must match the two values declared above. The prefix
        // differs by table: with KZSNZ the filter begins "KZSNZ:GODINA = godinas".
        d.filter = u"%1:GODINA = godinas AND SLU:SH_SLUZBE = shsluzbe"_s.arg(QLatin1String(Line::def().prefix));
        // rooLinesBuilt() asks for this total by its name, so the two must be changed together.
        d.total(u"UKGRLA"_s, ui::ListTotal::Count);
        // The three lists keep their saved queries under one name; the sows'
        // are asked by their columns, the others by fields of their own.
        const QString family = u"SmotraKrmace"_s;
        if constexpr (std::is_same_v<Line, KZSTA_K>)
            d.queryFromColumns(family);
        else if constexpr (std::is_same_v<Line, KZSTA_NZ>)
            d.query(family, {{u"RASA"_s, u"UPPER(KZSNZ:RASA)"_s, u"@s20"_s},
                             {u"SH_VLASNIKA"_s, u"UPPER(KZSNZ:SH_VLASNIKA)"_s, u"@s4"_s},
                             {u"FARMA"_s, u"UPPER(KZSNZ:FARMA)"_s, u"@s19"_s},
                             {u"TIP"_s, u"UPPER(KZSNZ:TIP)"_s, u"@s20"_s}});
        else
            d.query(family, {{u"TIP"_s, u"UPPER(KZSN:TIP)"_s, u"@s20"_s},
                             {u"RASA"_s, u"UPPER(KZSN:RASA)"_s, u"@s20"_s},
                             {u"SH_VLASNIKA"_s, u"UPPER(KZSN:SH_VLASNIKA)"_s, u"@s4"_s},
                             {u"IME VLASNIKA"_s, u"UPPER(VLA:IME)"_s, u"@s50"_s},
                             {u"KLASA"_s, u"UPPER(KZSN:KLASA)"_s, u"@s3"_s},
                             {u"BROJ_DOZVOLE"_s, u"UPPER(KZSN:BROJ_DOZVOLE)"_s, u"@s19"_s}});
        d.action(common::startWithListQuery(u"&ISPIS"_s, print)).name = u"print"_s;
        declaration = std::move(d);
    };
}

// Runs for all three lists. The label is given a function rather than a finished text, so the
// count is read from the list when the text is asked for.
void rooLinesBuilt(ui::ListWindow &w)
{
    countLabel(
        w, u"count"_s, [&w] { return u"UKUPNO: "_s + QString::number(w.list()->total(u"UKGRLA"_s).toLongLong()); },
        true);
}

} // namespace

// Returns a copy: changing it does not touch the kept choice, which takes a call of
// setRooChoice().
RooChoice rooChoice()
{
    return keptChoice();
}

// Replaces the whole choice, supplementOnly included, and checks neither the year nor the
// organisation. To change one value, start from rooChoice().
void setRooChoice(const RooChoice &choice)
{
    keptChoice() = choice;
}

void registerRooSelection(ui::ProcedureRegistry &registry)
{
    using ui::ProcedureKind;
    using ui::SessionUse;
    // Both dialogs are the same class; the flag tells the lists' one from the export's. This one
    // runs in a session of its own, and the lists it opens share that session.
    registry.add(u"KZ_Izbor_ROO"_s, ProcedureKind::Form, SessionUse::OwnSession,
                 [](const ui::ProcedureCall &call) { return (new RooDialog(call, true))->execute(); });
    registry.add(u"OdrediGodSmotre"_s, ProcedureKind::Form, SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return (new RooDialog(call, false))->execute(); });
    // This name and the two below are the ones accept() calls, so renaming one here means renaming
    // it there.
    registry.add(u"KZ_Krmace_ROO"_s, ProcedureKind::ListWindow, SessionUse::CallersSession,
                 declaredList(rooLines<KZSTA_K>(u"GRLA NA SMOTRI - KRMAČE"_s, u"IspisKZ_KrmaceROO"_s),
                              &rooLinesBuilt));
    registry.add(u"KZ_Nazimice_ROO"_s, ProcedureKind::ListWindow, SessionUse::CallersSession,
                 declaredList(rooLines<KZSTA_NZ>(u"GRLA NA SMOTRI - NAZIMICE"_s, u"IspisKZ_NazimiceROO"_s),
                              &rooLinesBuilt));
    registry.add(u"KZ_Nerastovi_ROO"_s, ProcedureKind::ListWindow, SessionUse::CallersSession,
                 declaredList(rooLines<KZSTA_N>(u"GRLA NA SMOTRI - NERASTOVI"_s, u"IspisKZ_NerastROO"_s),
                              &rooLinesBuilt));
}

} // namespace svinje
