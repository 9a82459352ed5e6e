#include "laboratoryimport.h"
#include "labrow_p.h"

#include "common/lactation/lactationstore.h"
#include "common/roles/rolemap.h"
#include "platform/core/clock.h"
#include "platform/data/dialect.h"
#include "platform/data/fieldvalue.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"

#include <QtCore/QHash>

namespace common::laboratory {

namespace {

namespace lac = common::lactation;
using Internal::LabRow;
using Internal::labNotFound;

QString checkReason(int status)
{
    switch (status) {
    case 1: return QStringLiteral("Greška, datum telenja !?");
    case 2: return QStringLiteral("Greška, interval (mleko) !?");
    default: return QStringLiteral("Greška, interval (mast) !?");
    }
}

data::Result loadFactors(data::Session &s, const LaboratoryProfile &t, QList<lac::FactorRow> *milk,
                         QList<lac::FactorRow> *fat)
{
    const lac::LactationStore store(s, t.lactation);
    if (data::Result r = store.milkFactors(milk); !r)
        return r;
    return store.fatFactors(fat);
}

// Fills the event buffer with a test-day row of the check's figures.
void fillTestDay(LabRow &pro, const LaboratoryProfile &p, const CheckInput &in, const CheckResult &c,
                 const QString &barcode, const QString &tattoo, const QString &owner, const QString &place,
                 double protein)
{
    const lac::EventColumns &e = p.lactation.events;
    const BookedTestDayColumns &b = p.testDays;
    pro.access.clearBuffer();
    pro.refusal = {};
    pro.set(e.identifier, in.animal);
    pro.set(e.tattoo, tattoo);
    pro.set(e.controlDate, in.date);
    pro.set(e.number, c.number);
    pro.set(e.fat, in.fat);
    pro.set(e.protein, protein);
    pro.set(e.status, in.status);
    pro.set(b.order, p.testDayOrder);
    pro.set(b.barcode, barcode);
    pro.set(b.daysInMilk, c.daysInMilk);
    pro.set(e.milking, c.milking);
    pro.set(b.factor, c.factor);
    pro.set(b.covariance, c.covariance);
    pro.set(e.morning, c.morning);
    pro.set(e.evening, c.evening);
    pro.set(b.fatFactor, c.fatFactor);
    pro.set(e.fatCorrected, c.fatCorrected);
    pro.set(b.milk24, c.milk24);
    pro.set(b.fat24, c.fat24);
    pro.set(b.interval, c.interval);
    pro.set(e.owner, owner);
    pro.set(e.place, place);
    pro.set(e.rowId, c.recordId);
}

// What the test-day check is given of the sample, its pairing, its animal and
// its owner (the factors aside).
CheckInput checkInputOf(const LaboratoryProfile &t, const QString &animal, qint32 date, const ResultLine &r,
                        const LabRow &upa, const LabRow &grl, const LabRow &vla)
{
    const RecordedAnimalColumns &ga = t.animals;
    const RecordingOwnerColumns &vo = t.owners;
    const PairingColumns &up = t.pairings;
    CheckInput in;
    in.animal = animal;
    in.date = date;
    in.number = grl.number(ga.number);
    in.fat = r.fat;
    in.milk = upa.real(up.milk);
    in.milking = upa.text(up.milking);
    in.status = upa.text(up.status);
    in.currentNumber = grl.number(ga.number);
    in.lastCalving = grl.number(ga.lastCalving);
    in.lastControl = grl.number(ga.lastControl);
    in.lastClosed = grl.number(ga.lastClosed);
    in.interval = vla.real(vo.interval);
    in.ownerLastMilking = vla.text(vo.lastMilking);
    in.ownerLastControl = vla.number(vo.lastControl);
    return in;
}

// The animal's last control and last closed lactation, as far as the check
// raised them; `wrote` is set once the animal is written.
data::Result raiseAnimalControls(LabRow &grl, const RecordedAnimalColumns &ga, const CheckResult &c,
                                 const QString &animal, qint32 date, bool *wrote)
{
    QList<QByteArray> animalFields;
    QVariantList animalValues;
    if (c.raiseAnimalControl) {
        animalFields << ga.lastControl << ga.morning << ga.evening;
        animalValues << date << c.morning << c.evening;
    }
    if (c.raiseLastClosed) {
        animalFields << ga.lastClosed;
        animalValues << c.number;
    }
    if (!animalFields.isEmpty()) {
        if (data::Result w = grl.change({ga.identifier}, {animal}, animalFields, animalValues); !w)
            return w;
        *wrote = true;
    }
    return {};
}

// The owner's interval and last control, as far as the check raised them.
data::Result raiseOwnerControls(LabRow &vla, const RecordingOwnerColumns &vo, const CheckResult &c,
                                const QString &owner, qint32 date)
{
    QList<QByteArray> ownerFields;
    QVariantList ownerValues;
    if (c.storeInterval) {
        ownerFields << vo.interval;
        ownerValues << 12.0;
    }
    if (c.raiseOwnerControl) {
        ownerFields << vo.lastControl;
        ownerValues << date;
    }
    if (!ownerFields.isEmpty())
        if (data::Result w = vla.change({vo.code}, {owner}, ownerFields, ownerValues); !w)
            return w;
    return {};
}

// Deletes the test-day row a sample booked again replaces.
data::Result deleteBookedRow(data::Session &session, const LaboratoryProfile &t, const QString &record)
{
    data::Statement del(session, QStringLiteral("DELETE FROM {%1} WHERE %2 = :r")
                                     .arg(QString::fromLatin1(t.lactation.events.table),
                                          QString::fromLatin1(t.lactation.events.rowId)));
    del.bind(QStringLiteral("r"), record);
    return del.exec();
}

// Reads the named fields of the animal and of its owner; `found` stays false
// when either is gone.
data::Result lookupAnimalAndOwner(LabRow &grl, LabRow &vla, const LaboratoryProfile &t, const QString &animal,
                                  bool *found)
{
    const RecordedAnimalColumns &ga = t.animals;
    const RecordingOwnerColumns &vo = t.owners;
    grl.set(ga.identifier, animal);
    if (const data::Result f = grl.lookup(ga.identifierKey, {ga.owner, ga.number, ga.lastCalving, ga.lastControl, ga.lastClosed,
                                                      ga.tattoo, ga.place, ga.breed, ga.birth});
        !f)
        return labNotFound(f) ? data::Result() : f;
    vla.set(vo.code, grl.text(ga.owner));
    if (const data::Result f = vla.lookup(vo.codeKey, {vo.interval, vo.lastMilking, vo.lastControl}); !f)
        return labNotFound(f) ? data::Result() : f;
    *found = true;
    return {};
}

// Fills the test-day row of the sample and inserts it; a value its field could
// not hold is the result, and nothing is inserted then.
data::Result insertTestDay(LabRow &pro, const LaboratoryProfile &t, const CheckInput &in, const CheckResult &c,
                           const QString &barcode, const BookedSample &sample, double protein)
{
    fillTestDay(pro, t, in, c, barcode, sample.tattoo, sample.owner, sample.place, protein);
    pro.set(t.testDays.daysInMilk, c.daysInMilk);
    if (!pro.refusal)
        return pro.refusal;
    return pro.access.insert();
}

// Why a sample was not written, as its failure row says: a figure its field
// cannot hold is named.
QString sampleFailure(const data::Result &written)
{
    return written.code() == data::ValueOutOfRange ? written.error().message().text
                                                   : QStringLiteral("Uzorak nije upisan !");
}

} // namespace

struct ImportRun::Rows
{
    Rows(data::Session &s, const LaboratoryProfile &t)
        : upa(s, t.pairings.table), grl(s, t.animals.table), vla(s, t.owners.table), pro(s, t.lactation.events.table)
    {
    }
    LabRow upa, grl, vla, pro;
};

QString failureLineNumber(int line)
{
    return QStringLiteral("%1").arg(line, 6, 10, QLatin1Char(' '));
}

ImportRun::ImportRun(data::Session &session, core::Clock &clock, LaboratoryProfile profile)
    : m_session(session), m_clock(clock), m_tables(std::move(profile)), m_after(closeLactationStep)
{
}

ImportRun::~ImportRun() = default;

void ImportRun::tell(const QString &text, bool beep)
{
    if (m_tell)
        m_tell(text, beep);
}

QString ImportRun::uniqueRecordId(const CheckPolicy &policy, QString id)
{
    // Many samples fall within one hundredth of a second: the random part is
    // drawn again until the run has not used the identifier yet.
    for (int attempt = 0; attempt < 50 && m_recordIds.contains(id); ++attempt)
        id = recordId(policy.recordPrefix, policy.randomDigits, m_clock);
    m_recordIds.insert(id);
    return id;
}

LineSource linesOf(const QStringList &lines)
{
    return [&lines, i = qsizetype(0)](FileLine *line) mutable {
        // An empty last line is the line break after the last line.
        if (i >= lines.size() || (i > 0 && i == lines.size() - 1 && lines.at(i).isEmpty()))
            return false;
        *line = FileLine{int(i + 1), lines.at(i), QString()};
        ++i;
        return true;
    };
}

data::Result ImportRun::run(const QStringList &lines, const ImportOptions &options)
{
    return run(linesOf(lines), options);
}

data::Result ImportRun::run(const LineSource &next, const ImportOptions &options)
{
    m_failures.clear();
    m_recordIds.clear();
    m_booked = m_failed = m_dataLines = 0;
    m_created = 0;
    m_formatRefused = false;
    m_completed = false;
    m_rows = std::make_unique<Rows>(m_session, m_tables);
    m_store = std::make_unique<lac::LactationStore>(m_session, m_tables.lactation);
    if (data::Result r = loadFactors(m_session, m_tables, &m_milkFactors, &m_fatFactors); !r)
        return r;
    for (const QByteArray &label : {m_tables.pairings.table, m_tables.lactation.events.table,
                                    m_tables.lactation.closed.table, m_tables.animals.table, m_tables.owners.table}) {
        if (data::Result r = m_session.access(*m_session.dictionary().table(label.constData())).open(); !r)
            return r;
    }
    LineWalk walk;
    qint64 stored = 0;
    walk.committed = [this, &stored] { stored = m_booked; };
    const data::Result r = walkResultLines(
        m_session, next, options.commitEvery,
        [this](const FileLine &line) { fail(line.number, Failure::CheckFailed, QString(), QString(), line.refusal); },
        [this, &options](const FileLine &line) { return bookLine(line.number, line.text, options); }, m_progress,
        [this](const QString &text, bool beep) { tell(text, beep); }, &walk);
    m_formatRefused = walk.formatRefused;
    m_dataLines = walk.dataLines;
    m_completed = r && !walk.stopped;
    if (!r)
        m_booked = stored;   // the batch that failed was rolled back
    return r;
}

data::Result walkResultLines(data::Session &session, const LineSource &next, int commitEvery,
                             const std::function<void(const FileLine &)> &refused,
                             const std::function<data::Result(const FileLine &)> &book,
                             const std::function<bool(qint64)> &progress,
                             const std::function<void(const QString &, bool)> &tell, LineWalk *walk)
{
    walk->formatRefused = walk->stopped = false;
    walk->dataLines = 0;
    // A commit that fails (a full disk) leaves nothing of its batch.
    const auto commit = [&session, walk]() -> data::Result {
        if (data::Result r = session.commit(); !r) {
            if (session.inTransaction())
                (void)session.rollback();
            return r;
        }
        if (walk->committed)
            walk->committed();
        return {};
    };
    if (data::Result r = session.begin(); !r)
        return r;
    int inBatch = 0;
    FileLine line;
    while (next(&line)) {
        if (line.number <= 1)
            continue;   // the header, whatever it holds
        if (line.number == 2 && line.refusal.isEmpty() && isForeignFormat(line.text)) {
            walk->formatRefused = true;
            if (tell)
                tell(QStringLiteral("Format datoteke za preuzimanje nije ispravan!"), true);
            break;
        }
        ++walk->dataLines;
        if (!line.refusal.isEmpty()) {
            refused(line);
        } else if (data::Result r = book(line); !r) {
            (void)session.rollback();
            return r;
        }
        if (++inBatch >= commitEvery) {
            inBatch = 0;
            if (data::Result r = commit(); !r)
                return r;
            if (data::Result r = session.begin(); !r)
                return r;
        }
        if (progress && !progress(line.number - 1)) {
            // Stopped with lines left: the file was not read to its end.
            walk->stopped = next(&line);
            break;
        }
    }
    return commit();
}

void ImportRun::fail(int lineNumber, int kind, const QString &barcode, const QString &animal, const QString &reason)
{
    m_failures.append({failureLineNumber(lineNumber), barcode, animal, reason.left(30), kind, QString()});
    ++m_failed;
}

data::Result ImportRun::lockPairing(const QString &barcode)
{
    // SQLite's write transaction already keeps other writers out.
    if (m_session.dialect().engine() == data::Engine::Sqlite)
        return {};
    const PairingColumns &u = m_tables.pairings;
    data::Statement lock(m_session, QStringLiteral("UPDATE {%1} SET %2 = %2 WHERE %3 = :b")
                                        .arg(QString::fromLatin1(u.table), QString::fromLatin1(u.taken),
                                             QString::fromLatin1(u.barcode)));
    lock.bind(QStringLiteral("b"), barcode);
    return lock.exec();
}

data::Result ImportRun::pairFromLine(const ResultLine &r, const ImportOptions &options, bool *passOver)
{
    *passOver = false;
    LabRow &grl = m_rows->grl;
    LabRow &vla = m_rows->vla;
    LabRow &upa = m_rows->upa;
    const RecordedAnimalColumns &ga = m_tables.animals;
    const RecordingOwnerColumns &vo = m_tables.owners;
    const PairingColumns &up = m_tables.pairings;
    const QString column2 = r.animal;
    bool found = false;
    for (const QString &id : {column2, QStringLiteral("RS") + column2, QStringLiteral("CS") + column2}) {
        grl.access.clearBuffer();
        grl.set(ga.identifier, id);
        const data::Result f = grl.lookup(ga.identifierKey, {ga.identifier, ga.owner, ga.shortNumber});
        if (f) {
            found = true;
            break;
        }
        if (!labNotFound(f))
            return f;
    }
    if (!found) {
        *passOver = true;
        return {};
    }
    vla.access.clearBuffer();
    vla.set(vo.code, grl.text(ga.owner));
    if (const data::Result f = vla.lookup(vo.codeKey, {vo.code}); !f) {
        *passOver = true;
        return labNotFound(f) ? data::Result() : f;
    }
    upa.access.clearBuffer();
    upa.set(up.barcode, r.barcode);
    const data::Result f = upa.lookup(up.barcodeKey, {up.barcode});
    if (f)
        return {};
    if (!labNotFound(f))
        return f;
    upa.access.clearBuffer();
    upa.refusal = {};
    upa.set(up.date, options.controlDate);
    upa.set(up.animal, grl.text(ga.identifier));
    upa.set(up.barcode, r.barcode);
    upa.set(up.shortNumber, grl.text(ga.shortNumber));
    upa.set(up.status, QStringLiteral("A"));
    upa.set(up.owner, grl.text(ga.owner));
    upa.set(up.sequence, m_created++);
    // A number already taken for the owner and date is refused by the key,
    // and a value its field cannot hold by the field: the line then finds no pairing.
    if (upa.refusal)
        (void)data::Transaction::run(m_session, [&] { return upa.access.insert(); });
    return {};
}

data::Result ImportRun::bookLine(int lineNumber, const QString &line, const ImportOptions &options)
{
    const ResultLine r = parseResultLine(line, options.layout, options.retroactive ? 13 : 12);
    const RecordedAnimalColumns &ga = m_tables.animals;
    const RecordingOwnerColumns &vo = m_tables.owners;
    const PairingColumns &up = m_tables.pairings;
    const lac::EventColumns &ev = m_tables.lactation.events;
    const auto fail = [&](int kind, const QString &barcode, const QString &animal, const QString &reason) {
        this->fail(lineNumber, kind, barcode, animal, reason);
    };

    if (options.retroactive && options.createPairings && options.controlDate != 0) {
        bool passOver = false;
        if (data::Result p = pairFromLine(r, options, &passOver); !p)
            return p;
        if (passOver)
            return {};
    }

    // The pairing, the animal, the owner and the booked row are found by
    // their keys with only the named fields read and used: their buffers (the
    // animal's a wide record) are not cleared first.
    LabRow &upa = m_rows->upa;
    upa.set(up.barcode, r.barcode);
    if (const data::Result f = upa.lookup(up.barcodeKey, {up.animal, up.barcode, up.date, up.milk, up.milking, up.status}); !f) {
        if (!labNotFound(f))
            return f;
        fail(Failure::Unpaired, r.barcode, QString(), QStringLiteral("Nema barkoda ?"));
        return {};
    }
    const QString animal = upa.text(up.animal);
    const QString barcode = upa.text(up.barcode);
    const qint32 date = upa.number(up.date);
    // The pairing is locked before its test day is looked for: a second
    // workstation booking the same file waits here until the first commits,
    // then finds the test day booked.
    if (data::Result l = lockPairing(barcode); !l)
        return l;

    LabRow &grl = m_rows->grl;
    LabRow &vla = m_rows->vla;
    bool found = false;
    if (const data::Result f = lookupAnimalAndOwner(grl, vla, m_tables, animal, &found); !f || !found)
        return f;   // an animal or owner gone: passed over

    LabRow &pro = m_rows->pro;
    pro.set(ev.identifier, animal);
    pro.set(m_tables.testDays.barcode, barcode);
    pro.set(ev.controlDate, date);
    bool booked = false;
    if (const data::Result existing = pro.lookupIfAny(m_tables.testDays.barcodeKey, {ev.rowId}, &booked); !existing)
        return existing;
    const QString bookedRecord = booked ? pro.text(ev.rowId) : QString();
    if (booked && !options.again)
        return {};

    if (!r.remark.isEmpty()) {
        fail(Failure::Remark, barcode, animal, r.remark);
        return {};
    }
    if (!r.ok()) {
        fail(Failure::CheckFailed, barcode, animal, r.refusal);
        return {};
    }

    const lac::LactationStore &store = *m_store;
    CheckInput in = checkInputOf(m_tables, animal, date, r, upa, grl, vla);
    in.milkFactors = m_milkFactors;
    in.fatFactors = m_fatFactors;
    if (in.milking.trimmed().isEmpty())
        if (data::Result h = store.testDays(animal, &in.testDays); !h)
            return h;
    if (options.retroactive)
        if (data::Result h = store.calvings(animal, &in.calvings); !h)
            return h;
    const CheckPolicy policy = CheckPolicy::of(options.retroactive ? Caller::Retroactive : Caller::Import);
    CheckResult c = checkTestDay(in, policy, m_clock);
    c.recordId = uniqueRecordId(policy, c.recordId);
    for (const QString &m : std::as_const(c.messages))
        tell(m, true);
    if (c.status != 0) {
        if (options.retroactive)
            ++m_failed;
        else
            fail(Failure::CheckFailed, barcode, animal, checkReason(c.status));
        return {};
    }

    // The sample: every write below stands or falls with the others. Whether
    // its lactation is closed already decides what is written, so it is read
    // before the first write, and the test-day row (the one write the
    // sample's own values can have refused: a figure its field cannot hold is
    // found before it, a key or the table itself may refuse the row) is
    // written first. Where a refused statement leaves the transaction as it
    // was (SQLite), a sample whose first write fails has left nothing and
    // needs no savepoint of its own; a later write of it that fails (the
    // database itself failing: rows read under the transaction's write lock
    // are changed by their keys) cannot be undone alone and ends the run,
    // its batch rolled back. Elsewhere (PostgreSQL) the sample runs under a
    // savepoint, so a failed write ends the sample and not the transaction.
    BookedSample sample{animal, grl.text(ga.tattoo), grl.text(ga.owner), grl.text(ga.place),
                        grl.text(ga.breed),  grl.number(ga.birth),    date, c.number, in.status};
    bool closed = false;
    bool wrote = false;   // a write of the sample has landed
    const auto writeSample = [&]() -> data::Result {
        if (data::Result w = store.closedExists(animal, c.number, &closed); !w)
            return w;
        if (!closed) {
            if (data::Result w = insertTestDay(pro, m_tables, in, c, barcode, sample, r.protein); !w)
                return w;
            wrote = true;
            if (booked) {
                // Booked again: the old row goes now that the new one is written.
                if (data::Result w = deleteBookedRow(m_session, m_tables, bookedRecord); !w)
                    return w;
            }
            if (data::Result w = upa.change({up.barcode}, {barcode}, {up.protein, up.fat, up.taken, up.booked},
                                            {r.protein, r.fat, 1, 1});
                !w)
                return w;
        }
        // A closed lactation keeps the last controls all the same; its pairing is not written.
        if (data::Result w = raiseAnimalControls(grl, ga, c, animal, date, &wrote); !w)
            return w;
        if (data::Result w = raiseOwnerControls(vla, vo, c, sample.owner, date); !w)
            return w;
        if (!closed && !options.retroactive && m_after)
            m_after(*this, sample);
        return {};
    };
    const bool ownSavepoint = m_session.dialect().failedStatementEndsTransaction();
    const data::Result written = ownSavepoint ? data::Transaction::run(m_session, writeSample) : writeSample();
    if (!written && wrote && !ownSavepoint)
        return written;
    if (!written) {
        fail(Failure::CheckFailed, barcode, animal, sampleFailure(written));
        return {};
    }
    if (closed) {
        if (!options.retroactive)
            fail(Failure::Closed, barcode, animal,
                 QStringLiteral("Lakt. br. %1 je već zaključena!").arg(c.number, 2, 10, QLatin1Char(' ')));
        return {};
    }
    ++m_booked;
    return {};
}

void closeLactationStep(ImportRun &run, const BookedSample &sample)
{
    if (sample.status.trimmed() != QLatin1String("Z"))
        return;
    const lac::LactationStore &store = run.lactationStore();
    const auto protocol = [&](bool added) {
        Failure f;
        f.line = (added ? QStringLiteral("ZL: ") : QStringLiteral("ZL ? "))
                 + QStringLiteral("%1").arg(run.nextProtocolNumber(), 7, 10, QLatin1Char('0'));
        f.barcode = sample.animal;
        f.kind = added ? Failure::ClosingDone : Failure::ClosingFailed;
        f.note = added ? QStringLiteral("UPISANA") : QStringLiteral("NIJE UPISANA");
        run.addFailure(f);
    };
    lac::LactationInput input;
    input.number = sample.number;
    input.birthDate = sample.birth;
    std::optional<lac::TestDay> closing;
    lac::Outcome outcome;
    // Its one write comes last, after its reads: where a refused statement
    // leaves the transaction as it was (SQLite), a closing that fails has
    // written nothing without a savepoint of its own.
    const auto close = [&]() -> data::Result {
        if (data::Result h = store.testDays(sample.animal, &input.testDays); !h)
            return h;
        if (data::Result h = store.calvings(sample.animal, &input.calvings); !h)
            return h;
        closing = lac::closingDay(input.testDays, sample.number, lac::ClosingChoice::Latest);
        if (!closing)
            return data::Error(data::RecordNotFound, QStringLiteral("no closing test day"));
        input.closingDate = closing->date;
        outcome = closeFromResults(input);
        if (!outcome.ok())
            return data::Error(data::RecordNotFound, QStringLiteral("no calving"));
        lac::ClosedRow row;
        row.animal = sample.animal;
        row.owner = closing->owner;
        row.place = closing->place;
        row.tattoo = sample.tattoo;
        row.breed = sample.breed;
        row.figures = outcome.lactation;
        bool added = false;
        return store.writeClosed(row, lac::LactationStore::Write::CreateOrRefresh, &added);
    };
    const data::Result r = run.session().dialect().failedStatementEndsTransaction()
                               ? data::Transaction::run(run.session(), close)
                               : close();
    if (!r)
        run.tell(sample.animal.trimmed() + QStringLiteral(": Nije zapisana zakljucena laktacija!"), false);
    protocol(bool(r));
}

data::Result reenterTestDays(data::Session &session, core::Clock &clock, const LaboratoryProfile &profile,
                             qint64 *written, const std::function<bool(qint64, qint64)> &progress)
{
    *written = 0;
    const RecordedAnimalColumns &ga = profile.animals;
    const RecordingOwnerColumns &vo = profile.owners;
    const PairingColumns &up = profile.pairings;
    const lac::EventColumns &ev = profile.lactation.events;
    QList<lac::FactorRow> milk, fat;
    if (data::Result r = loadFactors(session, profile, &milk, &fat); !r)
        return r;
    const lac::LactationStore store(session, profile.lactation);
    LabRow grl(session, ga.table);
    LabRow vla(session, vo.table);
    LabRow pro(session, ev.table);
    for (LabRow *t : {&grl, &vla, &pro})
        if (data::Result r = t->access.open(); !r)
            return r;
    // The pairings read whole first: no read stays open while rows are written.
    struct Pairing
    {
        QString animal, barcode, status;
        qint32 date = 0;
        double fat = 0, protein = 0, milk = 0;
        QString milking;
    };
    QList<Pairing> pairings;
    {
        QStringList names;
        for (const QByteArray *n : {&up.animal, &up.barcode, &up.date, &up.fat, &up.protein, &up.milk, &up.milking,
                                    &up.status})
            names << columnOrNull(*n);
        data::Statement st(session, QStringLiteral("SELECT %2 "
                                                   "FROM {%1} ORDER BY %3, %4")
                                        .arg(QString::fromLatin1(up.table), names.join(QStringLiteral(", ")),
                                             QString::fromLatin1(up.animal), QString::fromLatin1(up.date)));
        if (data::Result r = st.exec(); !r)
            return r;
        while (st.next())
            pairings.append({st.value(0).toString(), st.value(1).toString(), st.value(7).toString(),
                             st.value(2).toInt(), st.value(3).toDouble(), st.value(4).toDouble(),
                             st.value(5).toDouble(), st.value(6).toString()});
    }
    const CheckPolicy policy = CheckPolicy::of(Caller::Reentry);
    QSet<QString> ids;
    qint64 done = 0;
    for (const Pairing &p : std::as_const(pairings)) {
        if (progress && !progress(done++, pairings.size()))
            break;
        grl.access.clearBuffer();
        grl.set(ga.identifier, p.animal);
        if (data::Result f = grl.lookup(ga.identifierKey, {ga.owner, ga.tattoo, ga.place}); !f) {
            if (labNotFound(f))
                continue;
            return f;
        }
        vla.access.clearBuffer();
        vla.set(vo.code, grl.text(ga.owner));
        if (data::Result f = vla.lookup(vo.codeKey, {vo.interval, vo.lastMilking}); !f) {
            if (labNotFound(f))
                continue;
            return f;
        }
        pro.access.clearBuffer();
        pro.set(ev.identifier, p.animal);
        pro.set(profile.testDays.barcode, p.barcode);
        pro.set(ev.controlDate, p.date);
        bool booked = false;
        if (data::Result f = pro.lookupIfAny(profile.testDays.barcodeKey, {ev.rowId}, &booked); !f)
            return f;
        if (booked)
            continue;
        CheckInput in;
        if (data::Result h = store.calvings(p.animal, &in.calvings); !h)
            return h;
        // The last calving not after the control date; none, or one on the
        // control date itself, gets no row.
        for (const lac::Calving &cv : std::as_const(in.calvings)) {
            if (cv.date != 0 && cv.date <= p.date) {
                in.givenNumber = cv.parity;
                in.givenCalving = cv.date;
            }
        }
        if (in.givenCalving == 0 || in.givenCalving == p.date)
            continue;
        in.animal = p.animal;
        in.date = p.date;
        in.number = in.givenNumber;
        in.fat = p.fat;
        in.milk = p.milk;
        in.milking = p.milking;
        in.status = p.status;
        in.interval = vla.real(vo.interval);
        in.ownerLastMilking = vla.text(vo.lastMilking);
        in.milkFactors = milk;
        in.fatFactors = fat;
        if (in.milking.trimmed().isEmpty())
            if (data::Result h = store.testDays(p.animal, &in.testDays); !h)
                return h;
        CheckResult c = checkTestDay(in, policy, clock);
        for (int attempt = 0; attempt < 50 && ids.contains(c.recordId); ++attempt)
            c.recordId = recordId(policy.recordPrefix, policy.randomDigits, clock);
        ids.insert(c.recordId);
        if (c.status != 0)
            continue;
        fillTestDay(pro, profile, in, c, p.barcode, grl.text(ga.tattoo), grl.text(ga.owner), grl.text(ga.place),
                    p.protein);
        if (data::Transaction::run(session, [&] { return pro.access.insert(); }))
            ++*written;
    }
    return {};
}

} // namespace common::laboratory
