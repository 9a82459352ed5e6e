#include "govedacalvings.h"

#include "goveda/frame/govedaprofile.h"
#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/Majke.h"
#include "goveda_dict/tables/Osemen.h"
#include "goveda_dict/tables/Promene.h"

#include "common/calvings/calvingform.h"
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

const common::CalvingTables &calvingTables()
{
    using namespace Qt::StringLiterals;
    static const common::CalvingTables tables{
        .animals = {.table = u"GRLA"_s, .identifier = u"IDG"_s, .geneShare = u"GPR1"_s, .parity = u"RBR"_s,
                    .lastBirth = u"DATUM_T"_s, .firstBirthMark = u"JUNICA"_s, .inbreedingMark = u"TELE"_s,
                    .book = u"KNJIGA"_s, .registerYear = u"GODREG"_s, .registerNumber = u"REGBR"_s,
                    .printedRegister = u"REGISTAR2"_s, .breed = u"RASA"_s},
        .births = {.table = u"Promene"_s, .rowId = u"RECID"_s, .dam = u"IDG"_s, .day = u"DATUM_T"_s,
                   .parity = u"PARITET"_s, .breed = u"RASA"_s, .serviceDay = u"DAT_OS"_s, .checkDay = u"DATUM_K"_s,
                   .sire = u"BIK_OS"_s,
                   .newRow = {{u"NALOG"_s, u"TELE"_s}, {u"TOK"_s, u"N"_s}, {u"POL"_s, u"Ž"_s}, {u"STATUS_T"_s, u"Ž"_s}}},
        .youngStock = {.table = u"Podmlad"_s, .identifier = u"IDG"_s, .tattoo = u"TETOVIR_GR"_s},
        .services = {.table = u"Osemen"_s, .animal = u"IDG"_s, .day = u"DATUM_O"_s, .sire = u"BIK_OS"_s,
                     .checkDay = u"DATUM_K"_s, .finding = u"NALAZ"_s}};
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
    QList<common::BreedShare> blank(4);
    if (!session.access<BIKOVI>().open() || !session.access<GRLA>().open())
        return blank;
    data::Statement bull(session, QStringLiteral("SELECT GR1, G1PR, GR2, G2PR, GR3, G3PR, GR4, G4PR FROM {BIKOVI} "
                                                 "WHERE HB = :hb"));
    bull.bind(QStringLiteral("hb"), common::calvingFormText(sire));
    data::Statement mother(session, QStringLiteral("SELECT GR1, GPR1, GR2, GPR2, GR3, GPR3, GR4, GPR4 FROM {GRLA} "
                                                   "WHERE IDG = :idg"));
    mother.bind(QStringLiteral("idg"), common::calvingFormText(dam));
    if (!bull.exec() || !bull.next() || !mother.exec() || !mother.next())
        return blank;
    QList<common::BreedShare> sireShares, damShares;
    for (int i = 0; i < 4; ++i) {
        sireShares.append({bull.value(2 * i).toString(), bull.value(2 * i + 1).toDouble()});
        damShares.append({mother.value(2 * i).toString(), mother.value(2 * i + 1).toDouble()});
    }
    return common::calfGeneShares(sireShares, damShares, currentBreed);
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
    st.bind(QStringLiteral("idg"), common::calvingFormText(cow));
    st.bind(QStringLiteral("from"), day - common::kInseminationScanDays);
    st.bind(QStringLiteral("to"), day - (common::kInseminationLastDay - 1));
    QList<common::InseminationRecord> records;
    if (st.exec())
        while (st.next())
            records.append({st.value(0).toInt(), st.value(1).toString(), st.value(2).toInt(), st.value(3).toString()});
    return common::inseminationOfCalving(records, day, common::InseminationPick::Latest, common::FindingRule::Dash);
}

bool calvingRequestRefused(ui::RequestCode request, qint32 storedDay, QWidget *parent)
{
    if (request != ui::RequestCode::Change && request != ui::RequestCode::Delete)
        return false;
    common::CalvingWrite w;
    w.kind = request == ui::RequestCode::Change ? common::CalvingWriteKind::Change : common::CalvingWriteKind::Delete;
    w.storedDay = storedDay;
    w.day = storedDay;
    const QString refused = common::CalvingSave::refusal(w, registerLockDay(), calvingUser());
    if (refused.isEmpty())
        return false;
    ui::MessageBox::show(refused, QString(), ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, false, parent);
    return true;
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
    w.parity = p.PARITET;
    w.bull = p.BIK_OS;
    w.calf = p.ID_TELETA;
    w.book = p.KNJIGA;
    w.year = p.GODREG;
    w.number = p.REGBR;
    w.printed = p.REGISTAR2;
    w.calfTattoo = p.TBRT;
    w.calfRegister = calfRegister;
    return service.save(w, registerLockDay(), calvingUser());
}

} // namespace goveda
