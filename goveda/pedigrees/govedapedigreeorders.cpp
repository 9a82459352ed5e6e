/*
 * Supplies the shared pedigree order windows with this program's tables and look, and adds the
 * form that culls an order's animals and the report that prints a pedigree request. The form and
 * the report work on the caller's session and take the order from its current PEDN record, so that
 * record must be loaded before either is called. In the form, a reason code is checked against
 * RIZL when the field is left and again at OK, and only a code that passes reaches
 * cullOrderAnimals.
 */
#include "govedapedigreeorders.h"
#include "govedapedigreefile.h"
#include "pedigreeprocedures.h"

#include "families/cattle/extracts/extractfills.h"
#include "families/cattle/extracts/extractlists.h"
#include "families/cattle/extracts/extractrecords.h"
#include "common/extracts/pedigreeorderwindows.h"
#include "families/cattle/extracts/pedigreeprints.h"
#include "common/frame/numberentry.h"
#include "common/frame/periodlookups.h"
#include "goveda/extracts/govedaextractprofile.h"
#include "goveda/registry/herdchanges.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/PEDN.h"
#include "goveda_dict/tables/PEDS.h"
#include "goveda_dict/tables/RIZL.h"
#include "goveda_dict/tables/Rase.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace goveda {

namespace {

namespace ex = common::extracts;

// Goveda's tables: no closed lactations go with the animals.
struct GovedaPedigreeOrders : cattle::PedigreeOrderRecords<PEDN, PEDS, GRLA, VLASNICI, Rase>
{
    static ex::PedigreeOrderLook look()
    {
        ex::PedigreeOrderLook l;
        l.deleteWithItems = true;
        // The shared windows get the culling form by name, so this text must equal the one under
        // which registerPedigreeProcedures adds CullingReason.
        l.cullingWindow = u"IzluciPedigre"_s;
        l.animalPicker = cattle::pedigreeAnimalPicker();
        l.yearAndBullFirst = true;
        l.itemsSortByHeading = true;
        return l;
    }
    static ui::FieldLookup breedLookup() { return cattle::pedigreeBreedLookup<Rase>(); }
    static const ex::PedigreeTransferTables &transferTables() { return pedigreeTransferTables(); }
    static const ex::ExtractProfile &profile() { return extracts::extractProfile(); }
};

QString govedaSetting(const QString &name)
{
    return ui::AppState::instance().setting(name).trimmed();
}

// ---- IzluciPedigre ----

// "ODREDI RAZLOG IZLUCENJA": the way and the reason; OK culls the order's
// animals still with their item's breeder on the item's sale date.
class CullingReason : public ui::WindowController
{
public:
    explicit CullingReason(const ui::ProcedureCall &call)
        : WindowController(call, ui::ProcedureKind::Form)
    {
    }

protected:
    // Builds the whole page in code, then wires it: leaving the reason field checks the code, the
    // \"...\" button opens the list of reasons, OK culls and Cancel ends the form without touching
    // the animals.
    int startup() override
    {
        auto *page = new QWidget;
        page->setWindowTitle(u"ODREDI RAZLOG IZLUCENJA"_s);
        auto *ways = new QGroupBox(u"Nacin Izlucenja"_s, page);
        auto *waysLayout = new QVBoxLayout(ways);
        m_ways = new QButtonGroup(page);
        for (const QString &way : cullingWays()) {
            auto *button = new QRadioButton(way, ways);
            button->setObjectName(way);
            // One way is marked from the start, so OK has a choice even when the user touches none
            // of the buttons.
            button->setChecked(way == u"Prodata"_s);
            m_ways->addButton(button);
            waysLayout->addWidget(button);
        }
        // The field starts at 0, which means no reason, so the form can be confirmed without
        // choosing one.
        m_reason = new QLineEdit(u"0"_s, page);
        m_reason->setObjectName(u"SIFRARAZLOGAIZLUCENJA"_s);
        m_reason->setMaxLength(2);
        auto *lookup = new QPushButton(u"..."_s, page);
        // Without focus on click, the button does not make the field emit editingFinished first;
        // otherwise an unknown code would open the list once for the check and again for the
        // click.
        lookup->setFocusPolicy(Qt::NoFocus);
        lookup->setObjectName(u"SIFRARAZLOGAIZLUCENJALookup"_s);
        lookup->setAutoDefault(false);
        m_reasonText = new QLabel(page);
        m_reasonText->setObjectName(u"RIZ_RAZLOG"_s);
        m_reasonText->setMinimumWidth(m_reasonText->fontMetrics().averageCharWidth() * 60);
        auto *reasonRow = new QHBoxLayout;
        reasonRow->addWidget(new QLabel(u"Sifra razloga:"_s, page));
        reasonRow->addWidget(m_reason);
        reasonRow->addWidget(lookup);
        reasonRow->addWidget(m_reasonText, 1);
        auto *ok = new QPushButton(u"&OK"_s, page);
        ok->setObjectName(u"ok"_s);
        // With autoDefault off, Enter in the reason field does not press this button by itself;
        // the same holds for the other two buttons.
        ok->setAutoDefault(false);
        auto *cancel = new QPushButton(u"&Cancel"_s, page);
        cancel->setObjectName(u"cancel"_s);
        cancel->setAutoDefault(false);
        auto *buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        auto *layout = new QVBoxLayout(page);
        layout->addWidget(ways);
        layout->addLayout(reasonRow);
        layout->addLayout(buttons);
        setWidget(page);
        QObject::connect(m_reason, &QLineEdit::editingFinished, this, [this] { checkReason(); });
        QObject::connect(lookup, &QPushButton::clicked, this, [this] { chooseReason(); });
        QObject::connect(ok, &QPushButton::clicked, this, [this] { cull(); });
        finishOn(cancel, ui::ResponseCode::Cancelled);
        return 0;
    }

private:
    // An empty or unreadable text gives 0, the same as no reason: \"1x\" reads as 0. That is why
    // checkReason tests the text itself before it relies on this number.
    int reason() const { return m_reason->text().trimmed().toInt(); }

    // The reason's text, or nothing when the code is not in the list.
    std::optional<QString> reasonText(int code)
    {
        data::Session &s = *call().session;
        data::TableAccess &table = s.access<RIZL>();
        if (!table.open())
            return std::nullopt;
        // The key is set in the session's RIZL record, and fetch fills that same record. Two
        // digits reach 99 at most, so a code that passed the picture fits in quint8.
        s.record<RIZL>().SIFRA = quint8(code);
        std::optional<QString> text;
        if (table.fetch(RIZL::Key::PO_SIFRI))
            text = s.record<RIZL>().RAZLOG.trimmed();
        // Reached whether or not the code was found; the text is already copied out of the record
        // by then. A code with an empty text still counts as found, because only a missing row
        // leaves the optional empty.
        table.close();
        return text;
    }

    // The reason's code is a whole number of two digits; 0 is none.
    static const core::Picture &reasonPicture() { return core::Picture::cached(u"@n2"_s); }

    // 0 passes; an unknown code opens the reasons, whose choice replaces it.
    // A code that does not read is refused at OK, naming the field, its text
    // kept to be mended: it never passes as 0 nor opens the reasons.
    bool checkReason(bool tell = false)
    {
        // Opening the list takes the focus from the field, which can emit editingFinished and come
        // back here; the flag keeps that from opening a second list over the first.
        if (m_checking)
            return true;
        // Must come before the test for 0, since reason() would turn an unreadable text into 0 and
        // let it pass.
        if (!common::numberEntryRefusal(u"Sifra razloga", m_reason->text(), reasonPicture()).isEmpty()) {
            m_reasonText->clear();
            if (tell)
                common::readNumberEntry(m_reason, u"Sifra razloga", reasonPicture());
            return false;
        }
        if (reason() == 0) {
            m_reasonText->clear();
            return true;
        }
        if (const std::optional<QString> text = reasonText(reason())) {
            m_reasonText->setText(*text);
            return true;
        }
        return chooseReason();
    }

    // Returns true only when a reason was picked. The code and its text then come from the RIZL
    // record that the list leaves in the shared session; after a cancelled list the field keeps
    // its text and gets the focus back.
    bool chooseReason()
    {
        data::Session &s = *call().session;
        // Puts the typed code into the record before the list opens on the same session; an empty
        // field gives 0.
        s.record<RIZL>().SIFRA = quint8(reason());
        m_checking = true;
        const bool chosen = ui::ProcedureRegistry::forCall(call()).call(u"BrowseRIZL"_s, ui::RequestCode::Select, call(), window())
                            == ui::ResponseCode::Completed;
        m_checking = false;
        if (!chosen) {
            m_reason->setFocus(Qt::OtherFocusReason);
            return false;
        }
        m_reason->setText(QString::number(s.record<RIZL>().SIFRA));
        m_reasonText->setText(s.record<RIZL>().RAZLOG.trimmed());
        return true;
    }

    // The code is checked once more because the field may still hold a text that was refused when
    // it was left. The order number is read from the caller's PEDN record at this moment, not when
    // the form opened.
    void cull()
    {
        if (!checkReason(true))
            return;
        QAbstractButton *way = m_ways->checkedButton();
        // The button's text itself is passed on as the way of leaving, so a change to a string in
        // cullingWays changes the value given to cullOrderAnimals as well as the label.
        const QString chosen = way ? way->text() : u"Prodata"_s;
        data::Session &s = *call().session;
        int culled = 0;
        if (const data::Result r = ex::cullOrderAnimals(s, extracts::extractProfile(), s.record<PEDN>().BROJ, reason(), chosen, &culled); !r)
            ui::MessageBox::show(ex::orderparts::cullingFailure(r), QString(), ui::MessageIcon::Error, u"&OK"_s, 1, false, window());
        else
            ui::MessageBox::show(u"Izlučeno grla: %1"_s.arg(culled), QString(), ui::MessageIcon::Information, u"&OK"_s, 1,
                                 false, window());
        finish(ui::ResponseCode::Completed);
    }

    QButtonGroup *m_ways = nullptr;
    QLineEdit *m_reason = nullptr;
    QLabel *m_reasonText = nullptr;
    bool m_checking = false;
};

} // namespace

// The tables are built at the first call and kept for the rest of the program, so the returned
// reference stays valid for the windows that hold it.
const common::extracts::PedigreeTransferTables &pedigreeTransferTables()
{
    static const ex::PedigreeTransferTables tables = cattle::pedigreeTransferTables();
    return tables;
}

const QStringList &cullingWays()
{
    // \"Prodata\" is also written out in CullingReason, as the marked button and as the fallback,
    // so the three places must keep the same spelling.
    static const QStringList ways{u"Prinudno klanje"_s, u"Uginula"_s, u"Prodata"_s, u"Ekonomski škart"_s,
                                  u"Prekid kontrole"_s};
    return ways;
}

void registerPedigreeProcedures(ui::ProcedureRegistry &registry)
{
    using ui::ProcedureKind;
    using ui::SessionUse;
    ex::registerPedigreeOrderWindows<GovedaPedigreeOrders>(registry);
    registerOriginDataProcedures(registry);
    // The caller's session is required: a session of its own would not hold the PEDN record from
    // which cull() takes the order number.
    registry.add(u"IzluciPedigre"_s, ProcedureKind::Form, SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return (new CullingReason(call))->execute(); });
    // The order head and the firm's name and place are read inside the lambda, so each print uses
    // the order and the settings current at that moment, not those at registration.
    registry.add(u"IspisPedigreNS"_s, ProcedureKind::Report, SessionUse::CallersSession, [](const ui::ProcedureCall &call) {
        return cattle::extracts::printPedigreeRequest(call, extracts::extractProfile(), pedigreeOrderHead(call.session->record<PEDN>()), cattle::extracts::PedigreeRequest::Issue, govedaSetting(u"NAZIVFIRME"_s),
                                        govedaSetting(u"MESTO"_s));
    });
}

} // namespace goveda
