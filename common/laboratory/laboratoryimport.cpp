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

// The fields of a test-day row the import and the re-entry set, found once
// by the profile's names before the first row.
struct TestDayFields
{
    TestDayFields(const LabRow &pro, const LaboratoryProfile &p)
    {
        const lac::EventColumns &e = p.lactation.events;
        const BookedTestDayColumns &b = p.testDays;
        identifier = pro.at(e.identifier);
        tattoo = pro.at(e.tattoo);
        controlDate = pro.at(e.controlDate);
        number = pro.at(e.number);
        fat = pro.at(e.fat);
        protein = pro.at(e.protein);
        status = pro.at(e.status);
        order = pro.at(b.order);
        barcode = pro.at(b.barcode);
        daysInMilk = pro.at(b.daysInMilk);
        milking = pro.at(e.milking);
        factor = pro.at(b.factor);
        covariance = pro.at(b.covariance);
        morning = pro.at(e.morning);
        evening = pro.at(e.evening);
        fatFactor = pro.at(b.fatFactor);
        fatCorrected = pro.at(e.fatCorrected);
        milk24 = pro.at(b.milk24);
        fat24 = pro.at(b.fat24);
        interval = pro.at(b.interval);
        owner = pro.at(e.owner);
        place = pro.at(e.place);
        rowId = pro.at(e.rowId);
    }
    LabRow::At identifier, tattoo, controlDate, number, fat, protein, status, order, barcode, daysInMilk, milking,
        factor, covariance, morning, evening, fatFactor, fatCorrected, milk24, fat24, interval, owner, place, rowId;
};

// Fills the event buffer with a test-day row of the check's figures.
void fillTestDay(LabRow &pro, const TestDayFields &d, const LaboratoryProfile &p, const CheckInput &in,
                 const CheckResult &c, const QString &barcode, const QString &tattoo, const QString &owner,
                 const QString &place, double protein)
{
    pro.access.clearBuffer();
    pro.refusal = {};
    pro.set(d.identifier, in.animal);
    pro.set(d.tattoo, tattoo);
    pro.set(d.controlDate, in.date);
    pro.set(d.number, c.number);
    pro.set(d.fat, in.fat);
    pro.set(d.protein, protein);
    pro.set(d.status, in.status);
    pro.set(d.order, p.testDayOrder);
    pro.set(d.barcode, barcode);
    pro.set(d.daysInMilk, c.daysInMilk);
    pro.set(d.milking, c.milking);
    pro.set(d.factor, c.factor);
    pro.set(d.covariance, c.covariance);
    pro.set(d.morning, c.morning);
    pro.set(d.evening, c.evening);
    pro.set(d.fatFactor, c.fatFactor);
    pro.set(d.fatCorrected, c.fatCorrected);
    pro.set(d.milk24, c.milk24);
    pro.set(d.fat24, c.fat24);
    pro.set(d.interval, c.interval);
    pro.set(d.owner, owner);
    pro.set(d.place, place);
    pro.set(d.rowId, c.recordId);
}

// The tables an import books into, with the fields, keyed reads and changes
// of every sample found once by the profile's names before the first line.
struct SampleRows
{
    SampleRows(data::Session &s, const LaboratoryProfile &t)
        : upa(s, t.pairings.table), grl(s, t.animals.table), vla(s, t.owners.table), pro(s, t.lactation.events.table),
          day(pro, t)
    {
        const PairingColumns &up = t.pairings;
        const RecordedAnimalColumns &ga = t.animals;
        const RecordingOwnerColumns &vo = t.owners;
        const lac::EventColumns &ev = t.lactation.events;
        pairing = upa.reading(up.barcodeKey, {up.animal, up.barcode, up.date, up.milk, up.milking, up.status});
        pairingBarcode = upa.at(up.barcode);
        pairingAnimal = upa.at(up.animal);
        pairingDate = upa.at(up.date);
        pairingMilk = upa.at(up.milk);
        pairingMilking = upa.at(up.milking);
        pairingStatus = upa.at(up.status);
        pairingResult = upa.changing({up.barcode}, {up.protein, up.fat, up.taken, up.booked});
        animal = grl.reading(ga.identifierKey, {ga.owner, ga.number, ga.lastCalving, ga.lastControl, ga.lastClosed,
                                                ga.tattoo, ga.place, ga.breed, ga.birth});
        animalIdentifier = grl.at(ga.identifier);
        animalOwner = grl.at(ga.owner);
        animalNumber = grl.at(ga.number);
        animalLastCalving = grl.at(ga.lastCalving);
        animalLastControl = grl.at(ga.lastControl);
        animalLastClosed = grl.at(ga.lastClosed);
        animalTattoo = grl.at(ga.tattoo);
        animalPlace = grl.at(ga.place);
        animalBreed = grl.at(ga.breed);
        animalBirth = grl.at(ga.birth);
        animalControl = grl.changing({ga.identifier}, {ga.lastControl, ga.morning, ga.evening});
        animalClosed = grl.changing({ga.identifier}, {ga.lastClosed});
        animalControlClosed = grl.changing({ga.identifier}, {ga.lastControl, ga.morning, ga.evening, ga.lastClosed});
        owner = vla.reading(vo.codeKey, {vo.interval, vo.lastMilking, vo.lastControl});
        ownerCode = vla.at(vo.code);
        ownerInterval = vla.at(vo.interval);
        ownerLastMilking = vla.at(vo.lastMilking);
        ownerLastControl = vla.at(vo.lastControl);
        ownerIntervalSet = vla.changing({vo.code}, {vo.interval});
        ownerControl = vla.changing({vo.code}, {vo.lastControl});
        ownerIntervalControl = vla.changing({vo.code}, {vo.interval, vo.lastControl});
        booked = pro.reading(t.testDays.barcodeKey, {ev.rowId});
        bookedBarcode = pro.at(t.testDays.barcode);
    }
    LabRow upa, grl, vla, pro;
    TestDayFields day;
    LabRow::Reading pairing, animal, owner, booked;
    LabRow::At pairingBarcode, pairingAnimal, pairingDate, pairingMilk, pairingMilking, pairingStatus;
    LabRow::At animalIdentifier, animalOwner, animalNumber, animalLastCalving, animalLastControl, animalLastClosed,
        animalTattoo, animalPlace, animalBreed, animalBirth;
    LabRow::At ownerCode, ownerInterval, ownerLastMilking, ownerLastControl, bookedBarcode;
    LabRow::Changing pairingResult, animalControl, animalClosed, animalControlClosed, ownerIntervalSet, ownerControl,
        ownerIntervalControl;
};

// What the test-day check is given of the sample, its pairing, its animal and
// its owner (the factors aside).
CheckInput checkInputOf(const SampleRows &t, const QString &animal, qint32 date, const ResultLine &r)
{
    CheckInput in;
    in.animal = animal;
    in.date = date;
    in.number = t.grl.number(t.animalNumber);
    in.fat = r.fat;
    in.milk = t.upa.real(t.pairingMilk);
    in.milking = t.upa.text(t.pairingMilking);
    in.status = t.upa.text(t.pairingStatus);
    in.currentNumber = in.number;
    in.lastCalving = t.grl.number(t.animalLastCalving);
    in.lastControl = t.grl.number(t.animalLastControl);
    in.lastClosed = t.grl.number(t.animalLastClosed);
    in.interval = t.vla.real(t.ownerInterval);
    in.ownerLastMilking = t.vla.text(t.ownerLastMilking);
    in.ownerLastControl = t.vla.number(t.ownerLastControl);
    return in;
}

// The animal's last control and last closed lactation, as far as the check
// raised them; `wrote` is set once the animal is written.
data::Result raiseAnimalControls(SampleRows &t, const CheckResult &c, const QString &animal, qint32 date, bool *wrote)
{
    data::Result w;
    if (c.raiseAnimalControl && c.raiseLastClosed)
        w = t.grl.change(t.animalControlClosed, {animal}, {date, c.morning, c.evening, c.number});
    else if (c.raiseAnimalControl)
        w = t.grl.change(t.animalControl, {animal}, {date, c.morning, c.evening});
    else if (c.raiseLastClosed)
        w = t.grl.change(t.animalClosed, {animal}, {c.number});
    else
        return {};
    if (!w)
        return w;
    *wrote = true;
    return {};
}

// The owner's interval and last control, as far as the check raised them.
data::Result raiseOwnerControls(SampleRows &t, const CheckResult &c, const QString &owner, qint32 date)
{
    if (c.storeInterval && c.raiseOwnerControl)
        return t.vla.change(t.ownerIntervalControl, {owner}, {12.0, date});
    if (c.storeInterval)
        return t.vla.change(t.ownerIntervalSet, {owner}, {12.0});
    if (c.raiseOwnerControl)
        return t.vla.change(t.ownerControl, {owner}, {date});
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
data::Result lookupAnimalAndOwner(SampleRows &t, const QString &animal, bool *found)
{
    t.grl.set(t.animalIdentifier, animal);
    if (const data::Result f = t.grl.lookup(t.animal); !f)
        return labNotFound(f) ? data::Result() : f;
    t.vla.set(t.ownerCode, t.grl.text(t.animalOwner));
    if (const data::Result f = t.vla.lookup(t.owner); !f)
        return labNotFound(f) ? data::Result() : f;
    *found = true;
    return {};
}

// Fills the test-day row of the sample and inserts it; a value its field could
// not hold is the result, and nothing is inserted then.
data::Result insertTestDay(SampleRows &t, const LaboratoryProfile &p, const CheckInput &in, const CheckResult &c,
                           const QString &barcode, const BookedSample &sample, double protein)
{
    fillTestDay(t.pro, t.day, p, in, c, barcode, sample.tattoo, sample.owner, sample.place, protein);
    if (!t.pro.refusal)
        return t.pro.refusal;
    return t.pro.access.insert();
}

// Why a sample was not written, as its failure row says: a figure its field
// cannot hold is named.
QString sampleFailure(const data::Result &written)
{
    return written.code() == data::ValueOutOfRange ? written.error().message().text
                                                   : QStringLiteral("Uzorak nije upisan !");
}

} // namespace

struct ImportRun::Rows : SampleRows
{
    using SampleRows::SampleRows;
};

QString failureLineNumber(int line)
{
    QString digits = QString::number(line);
    for (qsizetype at = digits.size() - 3; at > (digits.startsWith(QLatin1Char('-')) ? 1 : 0); at -= 3)
        digits.insert(at, QLatin1Char(','));
    return digits.rightJustified(6, QLatin1Char(' '));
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
    // drawn again until the run has not used the identifier yet (at most 50
    // times). The set is asked once a draw: an insert that grows it was new.
    for (int attempt = 0;; ++attempt) {
        const qsizetype before = m_recordIds.size();
        m_recordIds.insert(id);
        if (m_recordIds.size() > before || attempt == 50)
            return id;
        id = recordId(policy.recordPrefix, policy.randomDigits, m_clock);
    }
}

LineSource linesOf(const QStringList &lines)
{
    return [&lines, i = qsizetype(0)](FileLine *line) mutable {
        // An empty last line is the line break after the last line.
        if (i >= lines.size() || (i > 0 && i == lines.size() - 1 && lines.at(i).isEmpty()))
            return false;
        *line = FileLine{int(i + 1), lines.at(i), QString(), data::Error()};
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
    // A file that could not be read to its end books nothing of the batch
    // that was open, as when a sample's booking fails.
    if (line.readError.isError()) {
        (void)session.rollback();
        return line.readError;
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
    SampleRows &rows = *m_rows;
    LabRow &upa = rows.upa;
    upa.set(rows.pairingBarcode, r.barcode);
    if (const data::Result f = upa.lookup(rows.pairing); !f) {
        if (!labNotFound(f))
            return f;
        fail(Failure::Unpaired, r.barcode, QString(), QStringLiteral("Nema barkoda ?"));
        return {};
    }
    const QString animal = upa.text(rows.pairingAnimal);
    const QString barcode = upa.text(rows.pairingBarcode);
    const qint32 date = upa.number(rows.pairingDate);
    // The pairing is locked before its test day is looked for: a second
    // workstation booking the same file waits here until the first commits,
    // then finds the test day booked.
    if (data::Result l = lockPairing(barcode); !l)
        return l;

    LabRow &grl = rows.grl;
    bool found = false;
    if (const data::Result f = lookupAnimalAndOwner(rows, animal, &found); !f || !found)
        return f;   // an animal or owner gone: passed over

    LabRow &pro = rows.pro;
    pro.set(rows.day.identifier, animal);
    pro.set(rows.bookedBarcode, barcode);
    pro.set(rows.day.controlDate, date);
    bool booked = false;
    if (const data::Result existing = pro.lookupIfAny(rows.booked, &booked); !existing)
        return existing;
    const QString bookedRecord = booked ? pro.text(rows.day.rowId) : QString();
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
    CheckInput in = checkInputOf(rows, animal, date, r);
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
    if (c.beep && c.messages.isEmpty())
        tell(QString(), true);   // a control before the calving: the error sound alone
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
    BookedSample sample{animal,
                        grl.text(rows.animalTattoo),
                        grl.text(rows.animalOwner),
                        grl.text(rows.animalPlace),
                        grl.text(rows.animalBreed),
                        grl.number(rows.animalBirth),
                        date,
                        c.number,
                        in.status};
    bool closed = false;
    bool wrote = false;   // a write of the sample has landed
    const auto writeSample = [&]() -> data::Result {
        if (data::Result w = store.closedExists(animal, c.number, &closed); !w)
            return w;
        if (!closed) {
            if (data::Result w = insertTestDay(rows, m_tables, in, c, barcode, sample, r.protein); !w)
                return w;
            wrote = true;
            if (booked) {
                // Booked again: the old row goes now that the new one is written.
                if (data::Result w = deleteBookedRow(m_session, m_tables, bookedRecord); !w)
                    return w;
            }
            if (data::Result w = upa.change(rows.pairingResult, {barcode}, {r.protein, r.fat, 1, 1}); !w)
                return w;
        }
        // A closed lactation keeps the last controls all the same; its pairing is not written.
        if (data::Result w = raiseAnimalControls(rows, c, animal, date, &wrote); !w)
            return w;
        if (data::Result w = raiseOwnerControls(rows, c, sample.owner, date); !w)
            return w;
        if (!closed && !options.retroactive && m_after)
            m_after(*this, sample);
        return {};
    };
    const bool ownSavepoint = m_session.dialect().failedStatementEndsTransaction();
    const data::Result written = ownSavepoint ? data::Transaction::run(m_session, writeSample) : writeSample();
    // The database itself failing (a full disk, a locked or damaged file, the
    // server gone) is no refusal of the sample: the run ends with it, its
    // batch rolled back, and the user is told why.
    if (!written && ((wrote && !ownSavepoint) || written.error().isDatabaseFailure()))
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
    const TestDayFields day(pro, profile);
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
        if (data::Result r = st.readResult(); !r)
            return r;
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
        fillTestDay(pro, day, profile, in, c, p.barcode, grl.text(ga.tattoo), grl.text(ga.owner), grl.text(ga.place),
                    p.protein);
        if (data::Transaction::run(session, [&] { return pro.access.insert(); }))
            ++*written;
    }
    return {};
}

} // namespace common::laboratory
