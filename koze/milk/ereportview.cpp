// "eIzvestaj (Laktacije koze)": the closed lactations one e-report period
// sent to the central EIKL_K, read only; the periods' list opens it for a
// period of kind "L". The count under the list is the database's, taken at
// every refill, so a query narrows it.

#include "milk_p.h"

#include "families/flock/ereports/requestwindow.h"
#include "koze_dict/tables/EIKL.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

namespace koze::Internal {

namespace {

class LactationEReportView : public ui::ListWindow
{
public:
    // The period is copied into the window as it is constructed, so the caller has to set the
    // viewed period before calling the procedure; setting another one later leaves an open window
    // as it was.
    explicit LactationEReportView(const ui::ProcedureCall &call)
        : ListWindow(call), m_period(flock::ereports::viewedPeriod())
    {
    }

protected:
    void declare(ui::ListDeclaration &d) override
    {
        using F = EIKL::F;
        d.title = QStringLiteral("eIzvestaj (Laktacije koze)");
        d.primary = &EIKL::def();
        d.headerSorting = true;
        d.order(QStringLiteral("&1) ID"), EIKL::Key::PO_ID, ui::LocatorKind::Contains);
        // A width of 0 means none is set here and the column keeps what the list gives it; only
        // IDROO (12) and VLASNIK (24) are fixed. Headers and pictures pass through fromLatin1, so
        // they have to stay within Latin-1.
        const struct { const char *header; int field; const char *picture; int width; } columns[] = {
            {"ID", F::ID.index, "@s20", 0},           {"TETOVIR", F::TETOVIR.index, "@s12", 0},
            {"DATUMR", F::DATUMR.index, "@d10-", 0},   {"GODINA", F::GODINA.index, "@n04", 0},
            {"DATUM", F::DATUM_JARENJA.index, "@d10-", 0}, {"RBL", F::RBLAKT.index, "@n2", 0},
            {"DANA", F::DUZINA_LAK.index, "@n4", 0},   {"DATUMZ", F::DATUMZ.index, "@d10-", 0},
            {"MLEKA KG", F::MLEKA_KG.index, "@n7", 0}, {"MM KG", F::MMKG.index, "@n5", 0},
            {"MM %", F::MM_PROC.index, "@n6.2", 0},    {"PROT KG", F::PROTKG.index, "@n5", 0},
            {"PROT %", F::PROT_PROC.index, "@n6.2", 0}, {"IDROO", F::IDROO.index, "@s19", 12},
            {"VLASNIK", F::VLASNIK.index, "@s49", 24}};
        for (const auto &c : columns) {
            ui::ListColumn &column = d.column(QString::fromLatin1(c.header), c.field, QString::fromLatin1(c.picture));
            column.editable = false;
            if (c.width > 0)
                column.width = c.width;
        }
        d.queryFromColumns();
        // The period row's own organisation: the rows it sent and no others.
        d.value(QStringLiteral("eIDOOO"), [this] { return m_period.organisationId.trimmed(); });
        d.value(QStringLiteral("eOZNAKA"), [this] { return m_period.period.mark; });
        // eIDOOO and eOZNAKA are the two values declared just above, and the names have to match.
        // Both conditions must hold: for M12 and 2024, a row of M12 in 2023 and a row of M99 in
        // 2024 both stay out.
        d.filter = QStringLiteral("EIKL:IDOOO = eIDOOO AND EIKL:OZNAKAPERIODA = eOZNAKA");
        // startup() reads this total by the same name for the label, so the two are renamed
        // together.
        d.total(QStringLiteral("UKUPNO"), ui::ListTotal::Count);
    }

    int startup() override
    {
        // The base window starts first, and its nonzero result is passed on before the label is
        // built or connected.
        if (const int r = ListWindow::startup(); r != 0)
            return r;
        auto *row = new QHBoxLayout;
        m_count = new QLabel;
        m_count->setObjectName(QStringLiteral("count"));
        row->addWidget(m_count);
        row->addStretch();
        bottomArea()->addLayout(row);
        // The count is right-aligned in 14 characters: 10 becomes twelve spaces and "10". A reader
        // of the label's text has to allow for the padding.
        const auto show = [this] {
            m_count->setText(QStringLiteral("%1").arg(list()->total(QStringLiteral("UKUPNO")).toLongLong(), 14));
        };
        // The signal reports only changes after this connection, so show() is also called once
        // directly; without that the label would stay blank until the next refill.
        connect(list(), &ui::RecordListView::totalsChanged, this, show);
        show();
        return 0;
    }

private:
    flock::ereports::RequestPeriod m_period;
    // Null until the base startup has succeeded; show() runs only after it is set.
    QLabel *m_count = nullptr;
};

} // namespace

void registerLactationEReportView(ui::ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("VidiEILakt"), ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return (new LactationEReportView(call))->execute(); });
}

} // namespace koze::Internal
