#include "govedacalvings.h"

#include "goveda/frame/govedaprofile.h"
#include "goveda_dict/tables/Osemen.h"
#include "goveda_dict/tables/Promene.h"

#include "families/cattle/calvings/calvingform.h"
#include "families/cattle/calvings/calvingfills.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"

namespace goveda {

namespace {

common::CalvingSave::RowIdSource &rowIdSource()
{
    static common::CalvingSave::RowIdSource source;
    return source;
}

} // namespace

// The cattle layout's map. A calving here only warns of a bull that is the
// cow's or her dam's sire: the kinship mark is the kinship check's alone
// (ProveriIncest), which tells a dam on file (2) from none (1).
const common::CalvingTables &calvingTables()
{
    static const common::CalvingTables tables = [] {
        common::CalvingTables t = cattle::calvingTables();
        t.animals.inbreedingMark.clear();
        return t;
    }();
    return tables;
}

common::CalvingSave calvingService(data::Session &session)
{
    common::CalvingSave service(session, calvingTables());
    service.setRowIdSource(rowIdSource());
    return service;
}

void setCalvingRowIdSource(common::CalvingSave::RowIdSource source)
{
    rowIdSource() = std::move(source);
}

QList<common::BreedShare> izracunajGeneTeleta(data::Session &session, const QString &sire, const QString &dam,
                                              const QString &currentBreed)
{
    return cattle::calfGeneShares(session, sire, dam, currentBreed);
}

qint32 registerLockDay()
{
    return ui::AppState::instance().lockDate(QString::fromLatin1(settings::kRegisterLockedTo));
}

common::CalvingUser calvingUser()
{
    return {true, true, QString()};
}

std::optional<common::InseminationRecord> calvingInsemination(data::Session &session, const QString &cow, qint32 day)
{
    if (day == 0 || !session.access<Osemen>().open())
        return std::nullopt;
    data::Statement st(session, QStringLiteral("SELECT DATUM_O, BIK_OS, DATUM_K, NALAZ FROM {Osemen} WHERE IDG = :idg "
                                               "AND DATUM_O >= :from AND DATUM_O < :to"));
    st.bind(QStringLiteral("idg"), cattle::calvingFormText(cow));
    const common::ServiceWindow &window = calvingTables().services.window;
    st.bind(QStringLiteral("from"), day - window.scanDays);
    st.bind(QStringLiteral("to"), day - (window.lastDay - 1));
    QList<common::InseminationRecord> records;
    if (st.exec())
        while (st.next())
            records.append({st.value(0).toInt(), st.value(1).toString(), st.value(2).toInt(), st.value(3).toString()});
    return common::inseminationOfCalving(records, day, window, common::InseminationPick::Latest,
                                        common::FindingRule::Dash);
}

bool calvingRequestRefused(ui::RequestCode request, qint32 storedDay, QWidget *parent)
{
    return cattle::calvingRequestRefused(request, storedDay, 0, registerLockDay(), calvingUser(), parent);
}

common::CalvingSaveResult saveCalving(data::Session &session, common::CalvingSave &service,
                                      common::CalvingWriteKind kind, qint32 storedDay,
                                      const std::function<data::Result()> &writeRow, bool followUps,
                                      common::CalfRegisterPolicy calfRegister)
{
    const Promene &p = session.record<Promene>();
    common::CalvingWrite w;
    w.kind = kind;
    w.storedDay = storedDay;
    w.day = kind == common::CalvingWriteKind::Delete ? storedDay : p.DATUM_T;
    w.writeRow = writeRow;
    w.followUps = followUps;
    w.followUpsOnDelete = true;
    w.cow = p.IDG;
    cattle::putCalvingRegister(w, p);
    w.calfRegister = calfRegister;
    return service.save(w, registerLockDay(), calvingUser());
}

} // namespace goveda
