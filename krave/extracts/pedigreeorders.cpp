#include "pedigreeorders.h"
#include "certificaterun.h"
#include "formnumber.h"

#include "common/extracts/pedigreetransfer.h"
#include "krave/certificates/certificates.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/PEDN.h"
#include "krave_dict/tables/PEDS.h"
#include "krave_dict/tables/Rase.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/reportui/pdfbatchquestion.h"
#include "platform/report/reportservices.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace krave::extracts {

namespace {

namespace ex = common::extracts;
using J = data::View::Join;

const QColor kLocked(255, 0, 0);

QString organisationSetting(const QString &name)
{
    return ui::AppState::instance().setting(name).trimmed();
}

void tell(const QString &text, QWidget *parent, ui::MessageIcon icon = ui::MessageIcon::Information)
{
    ui::MessageBox::show(text, QString(), icon, u"&OK"_s, 1, false, parent);
}

// The request print of the order's main organisation: only "NS" has one.
QString requestPrint(const PEDN &order)
{
    return order.NS_BG.trimmed() == u"NS"_s ? u"IspisPedigreNS"_s : u"IspisPedigreBG"_s;
}

// A button that starts `procedure` with the highlighted row in the record buffers.
ui::ListAction rowProcedure(const QString &name, const QString &text, const QString &procedure)
{
    return {.name = name, .text = text, .procedure = procedure, .withCurrentRow = true};
}

ui::ListAction requestAction(const QString &name, const QString &text)
{
    return {.name = name, .text = text,
            .run = [](ui::ListWindow &w, const data::FilterExpression &) {
                w.callProcedure(requestPrint(w.session()->record<PEDN>()));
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
        using F = PEDN::F;
        ui::ListOf<PEDN> d;
        d.title = u"IZRADA PEDIGREA"_s;
        d.form = u"UpdatePEDN"_s;
        d.order(u"&1) BROJ"_s, PEDN::Key::PO_BROJU);
        d.column(u"BROJ"_s, F::BROJ, u"@n06"_s);
        d.column(u"DATUM"_s, F::DATUM, u"@d5"_s);
        d.column(u"NAZIV"_s, F::NAZIV_PED, u"@s50"_s);
        d.column(u"RASA"_s, F::RASA, u"@s25"_s);
        d.column(u"BROJ GRLA"_s, F::BROJGRLA, u"@n7"_s);
        d.column(u"KOD ZA IZVOZ"_s, F::KOD, u"@s19"_s);
        d.column(u"DATUM KODA"_s, F::DATUMKODA, u"@d5b"_s);
        d.column(u"VREDNOST"_s, F::VREDNOST, u"@n-12.2b"_s);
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
            if (list.view().value(row, 0, F::GOTOV.index).toInt() != 0)
                c.text = c.selectedText = kLocked;
            return c;
        };
        d.action(rowProcedure(u"items"_s, u"&STAVKE PEDIGREA"_s, u"PedigreStavke"_s));
        d.action(requestAction(u"print"_s, u"&ISPIS"_s));
        d.action(rowProcedure(u"export"_s, u"IZVOZ"_s, u"IzvozGrlaPoNalogu"_s));
        declaration = d;
    }
};

// ---- UpdatePEDN ----

class UpdatePEDN : public ui::FormOf<PEDN>
{
public:
    using FormOf::FormOf;

protected:
    void declare() override
    {
        setTable(u"Form PEDN"_s);
        addTab(u"&1) General"_s);
        entry(u"BROJ:"_s, F::BROJ, u"@n06"_s);
        m_owner = new QLineEdit;
        m_owner->setObjectName(u"PRVIVLASNIK"_s);
        m_owner->setMaxLength(4);
        m_owner->setToolTip(u"Ako unesete sifru vlasnika, sva njegova grla bice stavljena na zahtev za pedigre"_s);
        m_ownerField = &addControl(m_owner, u"VLASNIK:"_s);
        date(u"DATUM:"_s, F::DATUM, u"@d5"_s);
        optionGroup(F::NS_BG, {{u"NS"_s, u"NS"_s}, {u"BG"_s, u"BG"_s}}, u"IZABERI GOO"_s);
        entry(u"RASA:"_s, F::RASA, u"@s25"_s).lookup(ui::fieldOf(Rase::F::RASA), Rase::Key::Po_Rasi, u"BrowseRase"_s);
        addControl(new QLabel(u"PEDIGRE DOSTAVITI:"_s));
        entry(u"NAZIV:"_s, F::NAZIV_PED, u"@s50"_s);
        entry(u"ADRESA:"_s, F::ADRESA_PED, u"@s50"_s);
        addControl(new QLabel(u"PEDIGRE FAKTURISATI:"_s));
        entry(u"NAZIV:"_s, F::NAZIV_FAK, u"@s50"_s);
        entry(u"ADRESA:"_s, F::ADRESA_FAK, u"@s50"_s);
        entry(u"PIB:"_s, F::PIB_FAK, u"@s15"_s);
        entry(u"VREDNOST:"_s, F::VREDNOST, u"@n-12.2"_s);
        checkBox(F::PLACENO, u"PLAĆENO"_s);
        checkBox(F::GOTOV, u"ZAKLJUČAN"_s);
        addControl(new QLabel(u"Opcioni podaci (podaci o novom vlasniku pri unosu grla na zahtevu za pedigre)"_s));
        entry(u"NAZIV:"_s, F::NAZIV_V, u"@s30"_s);
        entry(u"ADRESA:"_s, F::ADRESA_V, u"@s30"_s);
        entry(u"MESTO:"_s, F::MESTO_V, u"@s30"_s);
    }

    void primeRecord() override
    {
        PEDN &r = record();
        r.DATUM = ui::AppState::instance().today();
        r.NS_BG = u"NS"_s;
        r.NAZIV_PED = r.NAZIV_FAK = organisationSetting(u"NAZIVFIRME"_s);
        r.ADRESA_PED = r.ADRESA_FAK = organisationSetting(u"Adresa"_s) + u", "_s + organisationSetting(u"Mesto"_s);
        r.PIB_FAK = organisationSetting(u"PIB"_s);
    }

    void onRefresh() override { m_ownerField->setVisible(formRequest() == ui::RequestCode::Insert); }

    // The next number for 0; a number that is taken stops the save here.
    bool validate() override
    {
        data::Session &s = *session();
        return numberOnSave<quint32>(
            *this, record().BROJ, [&s](data::Result *error) { return ex::nextPedigreeOrder(s, error); },
            [&s](quint32 n) { return ex::pedigreeOrderExists(s, n); }, u"Pedigre sa tim rednim brojem već postoji!"_s);
    }

    // A new order and the animals it takes over are written together.
    bool save() override
    {
        data::Session &s = *session();
        const bool inserting = formRequest() == ui::RequestCode::Insert;
        const QString owner = m_owner->text().trimmed();
        QString failed;
        const data::Result r = data::Transaction::run(s, [&]() -> data::Result {
            if (!FormOf::save())
                return data::Error(data::BackEndError, QString());
            if (!inserting || owner.isEmpty())
                return {};
            const PEDN &o = record();
            const ex::PedigreeTakeOver takeOver{o.BROJ, owner, o.NAZIV_V, o.ADRESA_V, o.MESTO_V,
                                                {o.DATUM, organisationSetting(u"NAZIVFIRME"_s)}};
            ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, window());
            progress.setWindowTitle(u"Preuzimanje grla na zahtev za pedigre..."_s);
            progress.setCancellable(false);
            progress.setText(u"Preuzeto: 00000"_s);
            progress.show();
            int added = 0;
            const data::Result t = ex::takeOverOwnerAnimals(s, takeOver, &added, [&](int n) {
                progress.setText(u"Preuzeto: %1"_s.arg(n, 5, 10, QChar(u'0')));
                progress.keepGoing();
            });
            progress.close();
            if (!t)
                failed = t.text();
            else
                record().BROJGRLA = quint32(added);
            return t;
        });
        if (!r) {
            if (!failed.isEmpty())
                tell(u"Preuzimanje grla nije uspelo, nalog nije upisan: "_s + failed, window(), ui::MessageIcon::Error);
            return false;
        }
        if (!inserting && record().GOTOV != 0 && !record().KOD.trimmed().isEmpty())
            offerCulling(s, record().BROJ, u"Želite li izlučiti grla kod prethodnog vlasnika?"_s, window());
        return true;
    }

private:
    QLineEdit *m_owner = nullptr;
    ui::FormField *m_ownerField = nullptr;
};

// ---- PedigreStavke ----

class PedigreStavke : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        using F = PEDS::F;
        m_order = session()->record<PEDN>();
        ui::ListOf<PEDS> d;
        d.title = u"STAVKE PEDIGREA"_s;
        d.form = u"UpdatePEDS"_s;
        d.join<VLASNICI>(J::LeftOuter, {{F::SH_ODG, VLASNICI::F::SH_VLASNIKA}});
        d.value(u"NALOG"_s, [this] { return m_order.BROJ; });
        d.filter = u"PS:BROJ = NALOG"_s;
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
        d.action(rowProcedure(u"certificates"_s, u"&MATIČNI LISTOVI"_s, u"IspisMLPED_pdf"_s));
        d.action(rowProcedure(u"ownerChange"_s, u"PROMENA &VLASNIKA"_s, u"IspisPromenaVlasnika"_s));
        declaration = d;
    }

    int startup() override
    {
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
        const quint32 items = quint32(list()->total(u"UKSTAVKI"_s).toLongLong());
        m_count->setText(u"%1"_s.arg(items, 7));
        if (items == m_order.BROJGRLA)
            return;
        if (ex::recountPedigreeOrder(*session(), m_order.BROJ)) {
            m_order.BROJGRLA = items;
            if (session()->record<PEDN>().BROJ == m_order.BROJ)
                session()->record<PEDN>().BROJGRLA = items;
        }
    }

    PEDN m_order;
    QLabel *m_count = nullptr;
};

// ---- UpdatePEDS ----

class UpdatePEDS : public ui::FormOf<PEDS>
{
public:
    using FormOf::FormOf;

protected:
    void declare() override
    {
        setTable(u"Form PEDS"_s);
        addTab(u"&1) General"_s);
        entry(u"RB:"_s, F::RB, u"@n6"_s);
        entry(u"ODGAJIVAČ"_s, F::SH_ODG, u"@s4"_s)
            .lookup(ui::fieldOf(VLASNICI::F::SH_VLASNIKA), VLASNICI::Key::Po_ShVlasnika, u"BrowseVLASNICI"_s)
            .show(ui::fieldOf(VLASNICI::F::IME), u"@s30"_s)
            .onAccepted([this](ui::FormField &) {
                // The animals' list opens at the breeder.
                FormWindow::record<GRLA>().SH_VLASNIKA = record().SH_ODG;
                return true;
            });
        entry(u"ID:"_s, F::ID, u"@s20"_s)
            .lookup(ui::fieldOf(GRLA::F::IDG), GRLA::Key::Po_IDG, u"BrowseGRLAByGRL:Po_Vlasniku"_s)
            .onAccepted([this](ui::FormField &) {
                fillFromRegister();
                return true;
            });
        entry(u"BROJ IZ GME:"_s, F::HB, u"@s15"_s);
        entry(u"DEO U GME:"_s, F::DEOGME, u"@s1"_s);
        entry(u"KATEGORIJA:"_s, F::KATEGORIJA, u"@s20"_s);
        date(u"DATUM:"_s, F::DATUMR, u"@d5"_s);
        entry(u"BROJ REG.:"_s, F::REGBR, u"@s20"_s);
        entry(u"RB.SMOTRA:"_s, F::RBSMOTRA, u"@n13b"_s);
        entry(u"GODINA:"_s, F::GODSMOTRA, u"@n4b"_s);
        date(u"DATUM OS:"_s, F::DATUM_OS, u"@d5b"_s);
        entry(u"BIK OS:"_s, F::BIK_OS, u"@s40"_s);
        addTab(u"&2) Poreklo"_s);
        entry(u"IME I HB OCA:"_s, F::IME_HB_O, u"@s40"_s);
        entry(u"HB M:"_s, F::HB_M, u"@s15"_s);
        entry(u"DEO U GME:"_s, F::MDEOGME, u"@s1"_s);
        entry(u"ID M:"_s, F::ID_M, u"@s20"_s);
        entry(u"BROJ PEDIGREA:"_s, F::PEDIGRE, u"@s20"_s);
        addTab(u"&3) Adrese"_s);
        entry(u"NAZIV O:"_s, F::NAZIV_O, u"@s30"_s);
        entry(u"ADRESA O:"_s, F::ADRESA_O, u"@s30"_s);
        entry(u"MESTO O:"_s, F::MESTO_O, u"@s30"_s);
        entry(u"NAZIV V:"_s, F::NAZIV_V, u"@s30"_s);
        entry(u"ADRESA V:"_s, F::ADRESA_V, u"@s30"_s);
        entry(u"MESTO V:"_s, F::MESTO_V, u"@s30"_s);
        date(u"DATUM PROD:"_s, F::DATUM_PROD, u"@d5"_s);
        entry(u"NAZIV ROO:"_s, F::NAZIV_ROO, u"@s30"_s);
        entry(u"NAZIV OOO:"_s, F::NAZIV_OOO, u"@s50"_s);
    }

    void primeRecord() override
    {
        const PEDN &order = FormWindow::record<PEDN>();
        PEDS &r = record();
        r.BROJ = order.BROJ;
        r.NAZIV_V = order.NAZIV_V;
        r.ADRESA_V = order.ADRESA_V;
        r.MESTO_V = order.MESTO_V;
        r.DATUM_PROD = order.DATUM;
    }

    void afterOpen() override
    {
        FormOf::afterOpen();
        m_filled = record().ID.trimmed();
    }

    bool validate() override
    {
        data::Session &s = *session();
        const quint32 order = record().BROJ;
        return numberOnSave<quint16>(
            *this, record().RB, [&s, order](data::Result *error) { return ex::nextPedigreeItem(s, order, error); },
            [&s, order](quint16 n) { return ex::pedigreeItemExists(s, order, n); },
            u"Otpremnica sa tim rednim brojem već postoji!"_s);
    }

    // The item and its order's count together.
    bool save() override
    {
        data::Session &s = *session();
        return data::Transaction::run(s, [&]() -> data::Result {
                   if (!FormOf::save())
                       return data::Error(data::BackEndError, QString());
                   return ex::recountPedigreeOrder(s, record().BROJ);
               })
            .ok();
    }

private:
    // A newly chosen animal fills the item (an animal not in the register changes nothing).
    void fillFromRegister()
    {
        const QString id = record().ID.trimmed();
        if (id.isEmpty() || id == m_filled)
            return;
        const PEDN &order = FormWindow::record<PEDN>();
        ex::PedigreeItem item;
        bool found = false;
        const data::Result r = ex::fillPedigreeItem(
            *session(), id, {order.DATUM, organisationSetting(u"NAZIVFIRME"_s), true}, item, &found);
        if (!r) {
            tell(r.text(), window(), ui::MessageIcon::Error);
            return;
        }
        if (!found)
            return;
        m_filled = id;
        takeRegisterValues(item, record());
        refresh();
    }

    QString m_filled;
};

// ---- IzvozGrlaPoNalogu ----

// The order's animals handed over under its code; the code told, then the culling offered.
ui::ResponseCode transferOrder(const ui::ProcedureCall &call)
{
    data::Session &s = *call.session;
    const quint32 order = s.record<PEDN>().BROJ;
    ui::AppState &state = ui::AppState::instance();
    ex::PedigreeTransferOutcome out;
    {
        ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, call.caller);
        progress.setProcedureName(u"IzvozGrlaPoNalogu"_s);
        progress.setCancellable(false);
        progress.setRange(9);
        progress.show();
        out = ex::transferPedigreeOrder(s, order, state.organisationNumber(), state.today(), [&](int step) {
            progress.setProgress(step);
            progress.keepGoing();
        });
        progress.close();
    }
    if (!out.result) {
        QApplication::beep();
        const QString text = out.failedStep > 0
                                 ? u"%1 #%2 %3"_s.arg(QString::number(out.result.error().code()))
                                       .arg(out.failedStep, 2, 10, QChar(u'0'))
                                       .arg(out.result.text())
                                 : out.result.text();
        tell(u"Transaction Error - "_s + text, call.caller, ui::MessageIcon::Error);
        return ui::ResponseCode::Cancelled;
    }
    PEDN &buffer = s.record<PEDN>();
    buffer.KOD = out.issued;
    buffer.DATUMKODA = state.today();
    tell(out.issued + u" Ovaj kod pošaljite drugoj OOO, koja želi da uveze podatke."_s, call.caller);
    offerCulling(s, order, u"Izluči grla sa pedigrea?"_s, call.caller);
    return ui::ResponseCode::Completed;
}

} // namespace

bool offerCulling(data::Session &session, quint32 order, const QString &question, QWidget *parent)
{
    if (ui::MessageBox::show(question, u"IZLUČI GRLA"_s, ui::MessageIcon::Question, u"Da|Ne"_s, 2, false, parent) != 1)
        return false;
    if (ui::AppState::instance().login().readOnly) {
        tell(u"Nemate pravo da izlučujete grla."_s, parent, ui::MessageIcon::Exclamation);
        return false;
    }
    int culled = 0;
    if (const data::Result r = ex::cullAtPreviousOwner(session, order, &culled); !r) {
        tell(u"Greska prilikom izlucenja grla kod prethodnog vlasnika!"_s, parent, ui::MessageIcon::Error);
        return false;
    }
    tell(u"Izlučeno grla kod prethodnog vlasnika: %1"_s.arg(culled), parent);
    return true;
}

void registerPedigreeOrders(ui::ProcedureRegistry &registry)
{
    using ui::ProcedureKind;
    using ui::SessionUse;
    registry.add(u"PedigreNalozi"_s, ProcedureKind::ListWindow, SessionUse::OwnSession,
                 &ui::ListWindow::run<PedigreNalozi>);
    registry.add(ui::FormWindow::procedure<UpdatePEDN>(u"UpdatePEDN"_s));
    registry.add(u"PedigreStavke"_s, ProcedureKind::ListWindow, SessionUse::CallersSession,
                 &ui::ListWindow::run<PedigreStavke>);
    registry.add(ui::FormWindow::procedure<UpdatePEDS>(u"UpdatePEDS"_s));
    registry.add(u"IspisMLPED_pdf"_s, ProcedureKind::PlainWindow, SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) {
                     const quint32 order = call.session->record<PEDN>().BROJ;
                     data::Session &s = *call.session;
                     CertificateRunWindow window(
                         s, u"IspisMLPED_pdf"_s, u"U FOLDERU MLIST BIĆE KREIRANI MATIČNI LISTOVI ZA IZABRANOG VLASNIKA."_s,
                         [&s, order](int, int, QStringList *ids) {
                             data::Statement st(s, u"SELECT ID FROM {PEDS} WHERE BROJ = :o ORDER BY RB"_s);
                             st.bind(u"o"_s, order);
                             const data::Result r = st.exec();
                             while (r && st.next())
                                 *ids << st.value(0).toString().trimmed();
                             return r;
                         },
                         false, call.caller);
                     return window.exec() == QDialog::Accepted ? ui::ResponseCode::Completed
                                                               : ui::ResponseCode::Cancelled;
                 });
    registry.add(u"IzvozGrlaPoNalogu"_s, ProcedureKind::Process, SessionUse::CallersSession, &transferOrder);
    registry.add(u"IspisPedigreBG"_s, ProcedureKind::Report, SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return ui::ProcedureRegistry::notDefined(call.name); });
}

} // namespace krave::extracts
