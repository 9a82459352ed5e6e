#include "laboratoryimport.h"

#include "common/lactation/lactationstore.h"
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

// One table's record buffer and manager reached by field and key names, so
// that the engine runs over any program's tables of the same columns. The
// field indexes are looked up once per name.
class LabRow
{
public:
    LabRow(data::Session &session, const QByteArray &label)
        : def(*session.dictionary().table(label.constData())), access(session.access(def)),
          buffer(session.buffer(def))
    {
    }
    int field(const char *name) const
    {
        auto it = m_fields.constFind(name);
        if (it != m_fields.cend())
            return *it;
        const int i = def.fieldIndex(name);
        m_fields.insert(name, i);
        return i;
    }
    int key(const char *name) const { return def.keyIndex(name); }
    QVariant value(const char *name) const { return data::fieldValue(def, buffer, field(name)); }
    QString text(const char *name) const { return value(name).toString(); }
    double real(const char *name) const { return value(name).toDouble(); }
    qint32 number(const char *name) const { return value(name).toInt(); }
    // A value the field cannot hold leaves the field as it was and is kept in
    // `refusal` (the first since it was last emptied): such a row is not written.
    void set(const char *name, const QVariant &v)
    {
        if (data::Result r = data::setFieldValue(def, buffer, field(name), v); !r && refusal)
            refusal = r;
    }
    // The row of the buffer's `keyName` value, only `fields` read.
    data::Result lookup(const char *keyName, std::initializer_list<const char *> fields)
    {
        QList<int> f;
        f.reserve(qsizetype(fields.size()));
        for (const char *n : fields)
            f << field(n);
        return access.lookup(key(keyName), f);
    }
    // Sets `fields` of the rows whose `where` fields hold `whereValues`.
    data::Result change(const QList<const char *> &where, const QVariantList &whereValues,
                        const QList<const char *> &fields, const QVariantList &values)
    {
        QList<int> w, f;
        for (const char *n : where)
            w << field(n);
        for (const char *n : fields)
            f << field(n);
        return access.updateRows(w, whereValues, f, values);
    }

    const data::TableDef &def;
    data::TableAccess &access;
    void *buffer;
    data::Result refusal;

private:
    mutable QHash<const char *, int> m_fields;
};

bool labNotFound(const data::Result &r)
{
    return r.code() == data::RecordNotFound;
}

QString checkReason(int status)
{
    switch (status) {
    case 1: return QStringLiteral("Greška, datum telenja !?");
    case 2: return QStringLiteral("Greška, interval (mleko) !?");
    default: return QStringLiteral("Greška, interval (mast) !?");
    }
}

data::Result loadFactors(data::Session &s, const LaboratoryTables &t, QList<lac::FactorRow> *milk,
                         QList<lac::FactorRow> *fat)
{
    lac::StoreTables st;
    st.events = t.events;
    st.closed = t.closed;
    st.milkFactors = t.milkFactors;
    st.fatFactors = t.fatFactors;
    const lac::LactationStore store(s, st);
    if (data::Result r = store.milkFactors(milk); !r)
        return r;
    return store.fatFactors(fat);
}

lac::StoreTables storeTablesOf(const LaboratoryTables &t)
{
    lac::StoreTables st;
    st.events = t.events;
    st.closed = t.closed;
    st.milkFactors = t.milkFactors;
    st.fatFactors = t.fatFactors;
    return st;
}

// Fills the event buffer with a test-day row of the check's figures.
void fillTestDay(LabRow &pro, const CheckInput &in, const CheckResult &c, const QString &barcode,
                 const QString &tattoo, const QString &owner, const QString &place, double protein)
{
    pro.access.clearBuffer();
    pro.refusal = {};
    pro.set("IDG", in.animal);
    pro.set("TETOVIR_GR", tattoo);
    pro.set("DATUM_L", in.date);
    pro.set("RBR", c.number);
    pro.set("MM", in.fat);
    pro.set("PROTEINI", protein);
    pro.set("STATUS_L", in.status);
    pro.set("NALOG", QStringLiteral("LAKT"));
    pro.set("BCODE", barcode);
    pro.set("UKDANA", c.daysInMilk);
    pro.set("JV", c.milking);
    pro.set("FAKTOR", c.factor);
    pro.set("KOVARIJANSA", c.covariance);
    pro.set("JUTRO", c.morning);
    pro.set("VECE", c.evening);
    pro.set("FAKTORMAST", c.fatFactor);
    pro.set("MMKOR", c.fatCorrected);
    pro.set("MLEKAKG24", c.milk24);
    pro.set("MMKG24", c.fat24);
    pro.set("GPR1", c.interval);
    pro.set("SH_VLASNIKA", owner);
    pro.set("SH_MESTA", place);
    pro.set("RECID", c.recordId);
}

} // namespace

struct ImportRun::Rows
{
    Rows(data::Session &s, const LaboratoryTables &t)
        : upa(s, t.pairings), grl(s, t.animals), vla(s, t.owners), pro(s, t.events)
    {
    }
    LabRow upa, grl, vla, pro;
};

QString failureLineNumber(int line)
{
    return QStringLiteral("%1").arg(line, 6, 10, QLatin1Char(' '));
}

ImportRun::ImportRun(data::Session &session, core::Clock &clock, LaboratoryTables tables)
    : m_session(session), m_clock(clock), m_tables(std::move(tables)), m_after(closeLactationStep)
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

data::Result ImportRun::run(const QStringList &lines, const ImportOptions &options)
{
    qsizetype i = 0;
    return run(
        [&](FileLine *line) {
            // An empty last line is the line break after the last line.
            if (i >= lines.size() || (i > 0 && i == lines.size() - 1 && lines.at(i).isEmpty()))
                return false;
            *line = FileLine{int(i + 1), lines.at(i), QString()};
            ++i;
            return true;
        },
        options);
}

data::Result ImportRun::run(const LineSource &next, const ImportOptions &options)
{
    m_failures.clear();
    m_recordIds.clear();
    m_booked = m_failed = m_dataLines = 0;
    m_created = 0;
    m_formatRefused = false;
    m_rows = std::make_unique<Rows>(m_session, m_tables);
    if (data::Result r = loadFactors(m_session, m_tables, &m_milkFactors, &m_fatFactors); !r)
        return r;
    for (const QByteArray &label : {m_tables.pairings, m_tables.events, m_tables.closed, m_tables.animals,
                                    m_tables.owners}) {
        if (data::Result r = m_session.access(*m_session.dictionary().table(label.constData())).open(); !r)
            return r;
    }
    if (data::Result r = m_session.begin(); !r)
        return r;
    int inBatch = 0;
    FileLine line;
    while (next(&line)) {
        if (line.number <= 1)
            continue;   // the header, whatever it holds
        if (line.number == 2 && line.refusal.isEmpty() && isForeignFormat(line.text)) {
            m_formatRefused = true;
            tell(QStringLiteral("Format datoteke za preuzimanje nije ispravan!"), true);
            break;
        }
        ++m_dataLines;
        if (!line.refusal.isEmpty()) {
            fail(line.number, Failure::CheckFailed, QString(), QString(), line.refusal);
        } else if (data::Result r = bookLine(line.number, line.text, options); !r) {
            (void)m_session.rollback();
            return r;
        }
        if (++inBatch >= options.commitEvery) {
            inBatch = 0;
            if (data::Result r = m_session.commit(); !r)
                return r;
            if (data::Result r = m_session.begin(); !r)
                return r;
        }
        if (m_progress && !m_progress(line.number - 1))
            break;
    }
    return m_session.commit();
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
    data::Statement lock(m_session, QStringLiteral("UPDATE {%1} SET PREUZET = PREUZET WHERE BCODE = :b")
                                        .arg(QString::fromLatin1(m_tables.pairings)));
    lock.bind(QStringLiteral("b"), barcode);
    return lock.exec();
}

data::Result ImportRun::pairFromLine(const ResultLine &r, const ImportOptions &options, bool *passOver)
{
    *passOver = false;
    LabRow &grl = m_rows->grl;
    LabRow &vla = m_rows->vla;
    LabRow &upa = m_rows->upa;
    const QString column2 = r.animal;
    bool found = false;
    for (const QString &id : {column2, QStringLiteral("RS") + column2, QStringLiteral("CS") + column2}) {
        grl.access.clearBuffer();
        grl.set("IDG", id);
        const data::Result f = grl.lookup("Po_IDG", {"IDG", "SH_VLASNIKA", "CS4"});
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
    vla.set("SH_VLASNIKA", grl.text("SH_VLASNIKA"));
    if (const data::Result f = vla.lookup("Po_ShVlasnika", {"SH_VLASNIKA"}); !f) {
        *passOver = true;
        return labNotFound(f) ? data::Result() : f;
    }
    upa.access.clearBuffer();
    upa.set("BCODE", r.barcode);
    const data::Result f = upa.lookup("PO_BCODE", {"BCODE"});
    if (f)
        return {};
    if (!labNotFound(f))
        return f;
    upa.access.clearBuffer();
    upa.refusal = {};
    upa.set("DATUM", options.controlDate);
    upa.set("IDG", grl.text("IDG"));
    upa.set("BCODE", r.barcode);
    upa.set("CS4", grl.text("CS4"));
    upa.set("STATUS_L", QStringLiteral("A"));
    upa.set("SH_VLASNIKA", grl.text("SH_VLASNIKA"));
    upa.set("RB", m_created++);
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

    LabRow &upa = m_rows->upa;
    upa.access.clearBuffer();
    upa.set("BCODE", r.barcode);
    if (const data::Result f = upa.lookup("PO_BCODE", {"IDG", "BCODE", "DATUM", "MLEKO", "JV", "STATUS_L"}); !f) {
        if (!labNotFound(f))
            return f;
        fail(Failure::Unpaired, r.barcode, QString(), QStringLiteral("Nema barkoda ?"));
        return {};
    }
    const QString animal = upa.text("IDG");
    const QString barcode = upa.text("BCODE");
    const qint32 date = upa.number("DATUM");
    // The pairing is locked before its test day is looked for: a second
    // workstation booking the same file waits here until the first commits,
    // then finds the test day booked.
    if (data::Result l = lockPairing(barcode); !l)
        return l;

    LabRow &grl = m_rows->grl;
    grl.access.clearBuffer();
    grl.set("IDG", animal);
    if (const data::Result f = grl.lookup("Po_IDG", {"SH_VLASNIKA", "RBR", "DATUM_T", "ZADNJAKONTROLA", "ZADNJALAKT",
                                                      "TETOVIR_GR", "SH_MESTA", "RASA", "DATUM"});
        !f)
        return labNotFound(f) ? data::Result() : f;   // an animal gone: passed over
    LabRow &vla = m_rows->vla;
    vla.access.clearBuffer();
    vla.set("SH_VLASNIKA", grl.text("SH_VLASNIKA"));
    if (const data::Result f = vla.lookup("Po_ShVlasnika", {"INTERVAL", "POSLEDNJAMUZA", "POSLEDNJAKONTROLA"}); !f)
        return labNotFound(f) ? data::Result() : f;   // an owner gone: passed over

    LabRow &pro = m_rows->pro;
    pro.access.clearBuffer();
    pro.set("IDG", animal);
    pro.set("BCODE", barcode);
    pro.set("DATUM_L", date);
    const data::Result existing = pro.lookup("PO_BCODE", {"RECID"});
    if (!existing && !labNotFound(existing))
        return existing;
    const bool booked = bool(existing);
    const QString bookedRecord = booked ? pro.text("RECID") : QString();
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

    const lac::LactationStore store(m_session, storeTablesOf(m_tables));
    CheckInput in;
    in.animal = animal;
    in.date = date;
    in.number = grl.number("RBR");
    in.fat = r.fat;
    in.milk = upa.real("MLEKO");
    in.milking = upa.text("JV");
    in.status = upa.text("STATUS_L");
    in.currentNumber = grl.number("RBR");
    in.lastCalving = grl.number("DATUM_T");
    in.lastControl = grl.number("ZADNJAKONTROLA");
    in.lastClosed = grl.number("ZADNJALAKT");
    in.interval = vla.real("INTERVAL");
    in.ownerLastMilking = vla.text("POSLEDNJAMUZA");
    in.ownerLastControl = vla.number("POSLEDNJAKONTROLA");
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

    // The sample: every write below stands or falls with the others.
    BookedSample sample{animal, grl.text("TETOVIR_GR"), grl.text("SH_VLASNIKA"), grl.text("SH_MESTA"),
                        grl.text("RASA"),  grl.number("DATUM"),    date, c.number, in.status};
    bool closed = false;
    const data::Result written = data::Transaction::run(m_session, [&]() -> data::Result {
        QList<const char *> animalFields;
        QVariantList animalValues;
        if (c.raiseAnimalControl) {
            animalFields << "ZADNJAKONTROLA" << "JUTRO" << "VECE";
            animalValues << date << c.morning << c.evening;
        }
        if (c.raiseLastClosed) {
            animalFields << "ZADNJALAKT";
            animalValues << c.number;
        }
        if (!animalFields.isEmpty())
            if (data::Result w = grl.change({"IDG"}, {animal}, animalFields, animalValues); !w)
                return w;
        QList<const char *> ownerFields;
        QVariantList ownerValues;
        if (c.storeInterval) {
            ownerFields << "INTERVAL";
            ownerValues << 12.0;
        }
        if (c.raiseOwnerControl) {
            ownerFields << "POSLEDNJAKONTROLA";
            ownerValues << date;
        }
        if (!ownerFields.isEmpty())
            if (data::Result w = vla.change({"SH_VLASNIKA"}, {sample.owner}, ownerFields, ownerValues); !w)
                return w;
        if (data::Result w = store.closedExists(animal, c.number, &closed); !w)
            return w;
        if (closed)
            return {};   // the last controls stay; the pairing is not written
        if (data::Result w = upa.change({"BCODE"}, {barcode}, {"PROTEINI", "MM", "PREUZET", "UKNJIZEN"},
                                        {r.protein, r.fat, 1, 1});
            !w)
            return w;
        if (booked) {
            // Booked again: the old row goes now that the new one is written.
            data::Statement del(m_session, QStringLiteral("DELETE FROM {%1} WHERE RECID = :r")
                                               .arg(QString::fromLatin1(m_tables.events)));
            del.bind(QStringLiteral("r"), bookedRecord);
            if (data::Result w = del.exec(); !w)
                return w;
        }
        fillTestDay(pro, in, c, barcode, sample.tattoo, sample.owner, sample.place, r.protein);
        pro.set("UKDANA", c.daysInMilk);
        if (!pro.refusal)
            return pro.refusal;
        if (data::Result w = pro.access.insert(); !w)
            return w;
        if (!options.retroactive && m_after)
            m_after(*this, sample);
        return {};
    });
    if (!written) {
        // A figure its field cannot hold is named in the failure row.
        fail(Failure::CheckFailed, barcode, animal,
             written.code() == data::ValueOutOfRange ? written.error().message().text
                                                     : QStringLiteral("Uzorak nije upisan !"));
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
    const lac::LactationStore store(run.session(), storeTablesOf(run.tables()));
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
    const data::Result r = data::Transaction::run(run.session(), [&]() -> data::Result {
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
    });
    if (!r)
        run.tell(sample.animal.trimmed() + QStringLiteral(": Nije zapisana zakljucena laktacija!"), false);
    protocol(bool(r));
}

data::Result reenterTestDays(data::Session &session, core::Clock &clock, qint64 *written,
                             const std::function<bool(qint64, qint64)> &progress, LaboratoryTables tables)
{
    *written = 0;
    QList<lac::FactorRow> milk, fat;
    if (data::Result r = loadFactors(session, tables, &milk, &fat); !r)
        return r;
    const lac::LactationStore store(session, storeTablesOf(tables));
    LabRow grl(session, tables.animals);
    LabRow vla(session, tables.owners);
    LabRow pro(session, tables.events);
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
        data::Statement st(session, QStringLiteral("SELECT IDG, BCODE, DATUM, MM, PROTEINI, MLEKO, JV, STATUS_L "
                                                   "FROM {%1} ORDER BY IDG, DATUM")
                                        .arg(QString::fromLatin1(tables.pairings)));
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
        grl.set("IDG", p.animal);
        if (data::Result f = grl.lookup("Po_IDG", {"SH_VLASNIKA", "TETOVIR_GR", "SH_MESTA"}); !f) {
            if (labNotFound(f))
                continue;
            return f;
        }
        vla.access.clearBuffer();
        vla.set("SH_VLASNIKA", grl.text("SH_VLASNIKA"));
        if (data::Result f = vla.lookup("Po_ShVlasnika", {"INTERVAL", "POSLEDNJAMUZA"}); !f) {
            if (labNotFound(f))
                continue;
            return f;
        }
        pro.access.clearBuffer();
        pro.set("IDG", p.animal);
        pro.set("BCODE", p.barcode);
        pro.set("DATUM_L", p.date);
        if (data::Result f = pro.lookup("PO_BCODE", {"RECID"}); f)
            continue;
        else if (!labNotFound(f))
            return f;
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
        in.interval = vla.real("INTERVAL");
        in.ownerLastMilking = vla.text("POSLEDNJAMUZA");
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
        fillTestDay(pro, in, c, p.barcode, grl.text("TETOVIR_GR"), grl.text("SH_VLASNIKA"), grl.text("SH_MESTA"),
                    p.protein);
        if (data::Transaction::run(session, [&] { return pro.access.insert(); }))
            ++*written;
    }
    return {};
}

} // namespace common::laboratory
