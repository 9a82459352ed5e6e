#pragma once
// The windows of the pedigree orders over a program's tables: the order list
// PedigreNalozi and its form UpdatePEDN (numbering, one owner's animals taken
// over, the culling at the previous owner of a locked order handed over),
// the items PedigreStavke with their form UpdatePEDS (the item filled from a
// chosen animal, the order's count kept), the hand-over IzvozGrlaPoNalogu to
// the organisation the user names, and IspisPedigreBG, which is not written.
//
// The program names its records and its ways in a traits class T:
//   using PEDN, PEDS, GRLA, VLASNICI, Rase = <its records>;
//   static PedigreeOrderLook look();
//   static ui::FieldLookup breedLookup();     // the order's breed, from the program's breeds
//   static const PedigreeTransferTables &transferTables();
//   static const ExtractProfile &profile();   // the register's roles and the orders' tables

#include "pedigreeorders.h"
#include "pedigreetransfer.h"

#include "platform/core/picture.h"
#include "platform/data/fieldvalue.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

#include <functional>
#include <optional>

namespace common::extracts {

// What differs between the programs' order windows.
struct PedigreeOrderLook
{
    QString countPicture = QStringLiteral("@n7");         // the list's "BROJ GRLA"
    QString valuePicture = QStringLiteral("@n-12.2b");    // the list's "VREDNOST"
    // Deleting an order that has items asks with their count and deletes them
    // with it (else the relation between the tables decides).
    bool deleteWithItems = false;
    // After the hand-over "Da" opens this window for the way and reason of
    // culling (the animals of the order culled by it; cancelled: culled with
    // reason 0 and "Prekid kontrole"); empty: culled at once as at the
    // previous owner (reason 2).
    QString cullingWindow;
    // The animals' list an item's identifier is picked from (it opens at the breeder's).
    QString animalPicker = {};
};

namespace orderparts {

QColor lockedColour();
QString organisationSetting(const QString &name);
void tell(const QString &text, QWidget *parent, ui::MessageIcon icon = ui::MessageIcon::Information);
// The request print of the order's main organisation: only "NS" has one.
QString requestPrint(const QString &mainOrganisation);
// A button that starts `procedure` with the highlighted row in the record buffers.
ui::ListAction rowProcedure(const QString &name, const QString &text, const QString &procedure);
// The order's number taken on save: 0 takes the next free one, a taken one
// is refused with `takenText`; false keeps the form open.
bool numberOnSave(ui::FormWindow &form, qint64 &number, const std::function<qint64(data::Result *)> &next,
                  const std::function<bool(qint64)> &taken, const QString &takenText);
// "Transaction Error - " and the failed step of a hand-over.
QString transferFailure(const PedigreeTransferOutcome &out);
// The organisation that receives the animals, asked before the hand-over
// (nothing: cancelled). Tests put their answer in its place.
std::function<std::optional<int>(QWidget *parent)> &recipientQuestion();
// The culling after the hand-over by the program's look; told how many.
void cullAfterHandOver(const ui::ProcedureCall &call, const ExtractProfile &profile, quint32 order,
                       const PedigreeOrderLook &look);

} // namespace orderparts

// The order's animals culled at their previous owner after the question
// `question` ("IZLUČI GRLA", default "Ne"); refused to a user who may only look.
// The outcome is told; false when nothing was culled for a failure or a refusal.
bool offerCulling(data::Session &session, const ExtractProfile &profile, quint32 order, const QString &question,
                  QWidget *parent);

// An item's fields from the register's values (all but the order, the number,
// the new owner and the part in the main register).
template<class Item>
void takeRegisterValues(const PedigreeItem &from, Item &to)
{
    to.TETOVIR = from.tattoo;
    to.HB = from.herdBook;
    to.KATEGORIJA = from.category;
    to.ID = from.id;
    to.DATUMR = from.born;
    to.REGBR = from.calfRegister;
    to.RASA = from.breed;
    to.RBSMOTRA = from.showNumber;
    to.GODSMOTRA = from.showYear;
    to.NAZIV_ROO = from.officeName;
    to.NAZIV_OOO = from.organisationName;
    to.IME_HB_O = from.sire;
    to.HB_M = from.damHerdBook;
    to.ID_M = from.damId;
    to.DATUM_OS = from.inseminated;
    to.BIK_OS = from.inseminationBull;
    to.SH_ODG = from.breeder;
    to.NAZIV_O = from.breederName;
    to.ADRESA_O = from.breederAddress;
    to.MESTO_O = from.breederPlace;
    to.DATUM_PROD = from.sold;
    to.PEDIGRE = from.pedigree;
    to.MDEOGME = from.damPart;
}

template<class T>
struct PedigreeOrderWindows
{
    using PEDN = typename T::PEDN;
    using PEDS = typename T::PEDS;
    using GRLA = typename T::GRLA;
    using VLASNICI = typename T::VLASNICI;
    using Rase = typename T::Rase;
    using J = data::View::Join;

    static ui::ListAction requestAction(const QString &name, const QString &text)
    {
        return {.name = name, .text = text,
                .run = [](ui::ListWindow &w, const data::FilterExpression &) {
                    w.callProcedure(orderparts::requestPrint(w.session()->template record<PEDN>().NS_BG));
                    w.list()->table()->setFocus();
                },
                .withCurrentRow = true};
    }

// ---- PedigreNalozi ----

class PedigreNalozi : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        using namespace Qt::StringLiterals;
        using F = typename PEDN::F;
        const PedigreeOrderLook look = T::look();
        ui::ListOf<PEDN> d;
        d.title = u"IZRADA PEDIGREA"_s;
        d.form = u"UpdatePEDN"_s;
        d.order(u"&1) BROJ"_s, PEDN::Key::PO_BROJU);
        d.column(u"BROJ"_s, F::BROJ, u"@n06"_s);
        d.column(u"DATUM"_s, F::DATUM, u"@d5"_s);
        d.column(u"NAZIV"_s, F::NAZIV_PED, u"@s50"_s);
        d.column(u"RASA"_s, F::RASA, u"@s25"_s);
        d.column(u"BROJ GRLA"_s, F::BROJGRLA, look.countPicture);
        d.column(u"KOD ZA IZVOZ"_s, F::KOD, u"@s19"_s);
        d.column(u"DATUM KODA"_s, F::DATUMKODA, u"@d5b"_s);
        d.column(u"VREDNOST"_s, F::VREDNOST, look.valuePicture);
        ui::ListColumn &paid = d.column(u"PL."_s, F::PLACENO, u"@s1"_s);
        paid.icon = [](const QVariant &v) {
            return QApplication::style()->standardIcon(v.toInt() == 1 ? QStyle::SP_DialogApplyButton
                                                                      : QStyle::SP_DialogCancelButton);
        };
        paid.value = [](const ui::RecordListView &list, const data::ViewRow &row) {
            return list.view().value(row, 0, PEDN::F::PLACENO.index);
        };
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
            ui::RowColours c;
            if (list.view().value(row, 0, PEDN::F::GOTOV.index).toInt() != 0)
                c.text = c.selectedText = orderparts::lockedColour();
            return c;
        };
        d.action(orderparts::rowProcedure(u"items"_s, u"&STAVKE PEDIGREA"_s, u"PedigreStavke"_s));
        d.action(requestAction(u"print"_s, u"&ISPIS"_s));
        d.action(orderparts::rowProcedure(u"export"_s, u"IZVOZ"_s, u"IzvozGrlaPoNalogu"_s));
        declaration = d;
    }
};

// ---- UpdatePEDN ----

class UpdatePEDN;

// ---- PedigreStavke ----

class PedigreStavke : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        using namespace Qt::StringLiterals;
        using F = typename PEDS::F;
        m_order = session()->template record<PEDN>();
        ui::ListOf<PEDS> d;
        d.title = u"STAVKE PEDIGREA"_s;
        d.form = u"UpdatePEDS"_s;
        d.join(VLASNICI::def(), J::LeftOuter, {{F::SH_ODG.index, fieldIndexOf(VLASNICI::def(), T::profile().owners.code)}});
        d.value(u"NALOG"_s, [this] { return m_order.BROJ; });
        d.filter = filterNameOf(PEDS::def(), u"BROJ"_s) + u" = NALOG"_s;
        d.order(u"&1) RB"_s, PEDS::Key::PO_BROJU).locatorField = F::RB.index;
        d.column(u"RB"_s, F::RB, u"@n6"_s);
        d.column(u"ID"_s, F::ID, u"@s20"_s);
        d.column(u"TETOVIR"_s, F::TETOVIR, u"@s15"_s);
        d.column(u"HB"_s, F::HB, u"@s15"_s);
        d.column(u"DATUM"_s, F::DATUMR, u"@d5"_s);
        d.column(u"KATEGORIJA"_s, F::KATEGORIJA, u"@s20"_s);
        d.column(u"SIFRA"_s, F::SH_ODG, u"@s4"_s);
        d.column(u"Odgajivac/Vlasnik"_s, F::NAZIV_O, u"@s30"_s);
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        d.total(u"UKSTAVKI"_s, ui::ListTotal::Count);
        d.action(requestAction(u"request"_s, u"&PEDIGRE"_s));
        d.action(orderparts::rowProcedure(u"certificates"_s, u"&MATIČNI LISTOVI"_s, u"IspisMLPED_pdf"_s));
        d.action(orderparts::rowProcedure(u"ownerChange"_s, u"PROMENA &VLASNIKA"_s, u"IspisPromenaVlasnika"_s));
        declaration = d;
    }

    int startup() override
    {
        using namespace Qt::StringLiterals;
        if (const int level = ListWindow::startup(); level != 0)
            return level;
        auto *head = new QLabel(u"BROJ: %1     DATUM: %2"_s.arg(m_order.BROJ, 6, 10, QChar(u'0'))
                                    .arg(core::Picture::cached(u"@d5"_s).format(QVariant(m_order.DATUM))));
        topArea()->addWidget(head);
        m_count = new QLabel;
        m_count->setObjectName(u"UKSTAVKI"_s);
        bottomArea()->addWidget(m_count);
        connect(list(), &ui::RecordListView::totalsChanged, this, [this] { keepCount(); });
        keepCount();
        return 0;
    }

    void shutdown() override
    {
        keepCount();
        ListWindow::shutdown();
    }

private:
    // The order's animal count follows its items (deletes included).
    void keepCount()
    {
        using namespace Qt::StringLiterals;
        const quint32 items = quint32(list()->total(u"UKSTAVKI"_s).toLongLong());
        m_count->setText(u"%1"_s.arg(items, 7));
        if (items == m_order.BROJGRLA)
            return;
        if (recountPedigreeOrder(*session(), T::profile(), m_order.BROJ)) {
            m_order.BROJGRLA = items;
            if (session()->template record<PEDN>().BROJ == m_order.BROJ)
                session()->template record<PEDN>().BROJGRLA = items;
        }
    }

    PEDN m_order;
    QLabel *m_count = nullptr;
};

// ---- UpdatePEDS ----

class UpdatePEDS;

// ---- IzvozGrlaPoNalogu ----

// The order's animals handed over under its code to the organisation the
// user names; the code told, then the culling offered.
static ui::ResponseCode handOver(const ui::ProcedureCall &call)
{
    using namespace Qt::StringLiterals;
    data::Session &s = *call.session;
    const quint32 order = s.template record<PEDN>().BROJ;
    const std::optional<int> recipient = orderparts::recipientQuestion()(call.caller);
    if (!recipient)
        return ui::ResponseCode::Cancelled;
    ui::AppState &state = ui::AppState::instance();
    PedigreeTransferOutcome out;
    {
        ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, call.caller);
        progress.setProcedureName(u"IzvozGrlaPoNalogu"_s);
        progress.setCancellable(false);
        progress.setRange(9);
        progress.show();
        const PedigreeTransferTables &tables = T::transferTables();
        out = transferPedigreeOrder(s, tables, PedigreeHandOver{order, state.organisationNumber(), *recipient, state.today()},
                                    [&](int step) {
                                        progress.setProgress(step);
                                        progress.keepGoing();
                                    });
        progress.close();
    }
    if (!out.result) {
        QApplication::beep();
        orderparts::tell(orderparts::transferFailure(out), call.caller, ui::MessageIcon::Error);
        return ui::ResponseCode::Cancelled;
    }
    PEDN &buffer = s.template record<PEDN>();
    buffer.KOD = out.issued;
    buffer.DATUMKODA = state.today();
    orderparts::tell(out.issued + u" Ovaj kod pošaljite drugoj OOO, koja želi da uveze podatke."_s, call.caller);
    orderparts::cullAfterHandOver(call, T::profile(), order, T::look());
    return ui::ResponseCode::Completed;
}

}; // PedigreeOrderWindows

// Registers the windows, the hand-over and IspisPedigreBG.
template<class T>
void registerPedigreeOrderWindows(ui::ProcedureRegistry &registry)
{
    using namespace Qt::StringLiterals;
    using W = PedigreeOrderWindows<T>;
    using ui::ProcedureKind;
    using ui::SessionUse;
    registry.add(u"PedigreNalozi"_s, ProcedureKind::ListWindow, SessionUse::OwnSession,
                 &ui::ListWindow::run<typename W::PedigreNalozi>);
    registry.add(ui::FormWindow::procedure<typename W::UpdatePEDN>(u"UpdatePEDN"_s));
    registry.add(u"PedigreStavke"_s, ProcedureKind::ListWindow, SessionUse::CallersSession,
                 &ui::ListWindow::run<typename W::PedigreStavke>);
    registry.add(ui::FormWindow::procedure<typename W::UpdatePEDS>(u"UpdatePEDS"_s));
    registry.add(u"IzvozGrlaPoNalogu"_s, ProcedureKind::Process, SessionUse::CallersSession, &W::handOver, ui::DataUse::Writes);
    registry.add(u"IspisPedigreBG"_s, ProcedureKind::Report, SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return ui::ProcedureRegistry::notDefined(call.name); });
}

} // namespace common::extracts

#include "pedigreeorderform_p.h"
#include "pedigreeitemform_p.h"
