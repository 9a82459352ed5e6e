/*
 * Ties the shared calving-save service to this herd's tables and fills in what a calving row needs
 * before it is written. A form's OK works on the session's Promene buffer: takeCalfGenes puts the
 * breed shares there and takeBullsId the bull's ID, and a false from either means the row must not
 * be saved. saveCalving then turns that same buffer into a CalvingWrite for a service made by
 * calvingService. The refusal before a form opens and the save itself go by the same lock day and
 * user.
 */
#include "govedacalvings.h"

#include "goveda/frame/govedaprofile.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/Osemen.h"
#include "goveda_dict/tables/Promene.h"

#include "families/cattle/calvings/calvingform.h"
#include "families/cattle/calvings/calvingfills.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"

using namespace Qt::StringLiterals;

namespace goveda {

namespace {

// The one source shared by every service made here. As a function-local static it is built at
// first use, so a call during start-up cannot meet it unconstructed.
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
    // The source is handed over while the service is being made, so setCalvingRowIdSource belongs
    // before calvingService.
    service.setRowIdSource(rowIdSource());
    return service;
}

void setCalvingRowIdSource(common::CalvingSave::RowIdSource source)
{
    rowIdSource() = std::move(source);
}

QList<common::BreedShare> izracunajGeneTeleta(data::Session &session, const QString &sire, const QString &dam,
                                              const QString &currentBreed, data::Result *read)
{
    return cattle::calfGeneShares(session, sire, dam, currentBreed, read);
}

bool takeCalfGenes(data::Session &session, QWidget *parent)
{
    Promene &p = session.record<Promene>();
    const GRLA &cow = session.record<GRLA>();
    // With such a note the parents are not read at all, so a failed read cannot hold up the save
    // either.
    if (cattle::calvingFormText(cow.NAPOMRASA).startsWith(QLatin1Char('.')))
        return true;
    data::Result read;
    // The sire comes from the calving row but the dam from the GRLA buffer, so that buffer must
    // hold the cow of this calving; p.IDG is not compared with it.
    const QList<common::BreedShare> genes = izracunajGeneTeleta(session, p.BIK_OS, cow.IDG, cow.RASA, &read);
    if (!read) {
        cattle::calvingWarning(u"Rase bika i krave nisu pročitane, pa rase teleta nisu izračunate. Telenje nije "
                               u"sačuvano; pokušajte ponovo.\n"_s
                                   + read.error().engineWords(),
                               1, parent);
        return false;
    }
    cattle::putCalfGenes(p, genes);
    return true;
}

bool takeBullsId(data::Session &session, QWidget *parent)
{
    Promene &p = session.record<Promene>();
    if (!cattle::calvingFormText(p.ID_BIKA).isEmpty() || cattle::calvingFormText(p.BIK_OS).isEmpty())
        return true;
    data::Statement id(session, u"SELECT ID FROM {BIKOVI} WHERE HB = :hb"_s);
    id.bind(u"hb"_s, cattle::calvingFormText(p.BIK_OS));
    data::Result read = id.exec();
    // next() is false both when no bull matches and when the read breaks off; readResult below
    // tells the two apart.
    const bool found = read && id.next();
    if (read)
        read = id.readResult();
    if (!read) {
        cattle::calvingWarning(u"Bik nije pročitan, pa ID bika nije popunjen. Telenje nije sačuvano; pokušajte "
                               u"ponovo ili unesite ID bika sami.\n"_s
                                   + read.error().engineWords(),
                               1, parent);
        return false;
    }
    // A herd-book number without a bull on file leaves ID_BIKA empty and still returns true, so
    // the calving can be saved. If several bulls match, the first row read counts.
    if (found)
        p.ID_BIKA = cattle::calvingFormText(id.value(0).toString());
    return true;
}

qint32 registerLockDay()
{
    return ui::AppState::instance().lockDate(QString::fromLatin1(settings::kRegisterLockedTo));
}

common::CalvingUser calvingUser()
{
    return {true, true, QString()};
}

std::optional<common::InseminationRecord> calvingInsemination(data::Session &session, const QString &cow, qint32 day,
                                                              data::Result *read)
{
    // No day means no window to count back from. `read` stays untouched, so this is not reported
    // as a failure.
    if (day == 0)
        return std::nullopt;
    const auto failed = [read](data::Result r) -> std::optional<common::InseminationRecord> {
        if (read)
            *read = std::move(r);
        return std::nullopt;
    };
    if (data::Result r = session.access<Osemen>().open(); !r)
        return failed(r);
    data::Statement st(session, QStringLiteral("SELECT DATUM_O, BIK_OS, DATUM_K, NALAZ FROM {Osemen} WHERE IDG = :idg "
                                               "AND DATUM_O >= :from AND DATUM_O < :to"));
    st.bind(QStringLiteral("idg"), cattle::calvingFormText(cow));
    const common::ServiceWindow &window = calvingTables().services.window;
    st.bind(QStringLiteral("from"), day - window.scanDays);
    // The upper bound is exclusive, hence the one day less: with lastDay 225 and a calving on day
    // 80000 it is 79776, and the last insemination read is that of day 79775, exactly 225 days
    // before.
    st.bind(QStringLiteral("to"), day - (window.lastDay - 1));
    QList<common::InseminationRecord> records;
    if (data::Result r = st.exec(); !r)
        return failed(r);
    while (st.next())
        records.append({st.value(0).toInt(), st.value(1).toString(), st.value(2).toInt(), st.value(3).toString()});
    // A read that breaks off also ends the loop; without this check a partial list would pass for
    // the whole and an older insemination could be picked.
    if (data::Result r = st.readResult(); !r)
        return failed(r);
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
    // A delete goes by the day on file, whatever the buffer holds. A change carries both days:
    // stored on 80000 and moved to 80010, storedDay is 80000 and day is 80010.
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
