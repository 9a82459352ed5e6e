/*
 * Runs the exchange's work without opening a window; outcomes come back in result structs or
 * through optional `read` pointers. An import goes through opening, booking, the failure list and
 * then the archive, and each stage keeps its own result. The look-ups keep a failed read apart
 * from a search that found nothing, because the pairing form tells the user different things for
 * the two.
 */
#include "laboratoryruns.h"

#include "common/laboratory/failurewindows.h"

#include "krave_dict/dictionary.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/HBZAHTEV.h"
#include "platform/core/clippedtext.h"
#include "platform/core/dataroot.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

using namespace Qt::StringLiterals;

namespace krave {

namespace lab = common::laboratory;

QString failureTableName()
{
    return u"#zzz_tmp_preuzmikont"_s;
}

data::Result fillFailureTable(data::Session &session, const QList<lab::Failure> &failures)
{
    return lab::fillFailureTable<HBZAHTEV>(session, names::HbzahtevName, failureTableName(), failures);
}

LabImport importResultFile(data::Session &session, core::Clock &clock, const QString &path,
                           const lab::ImportOptions &options, const QString &archiveFolder,
                           const std::function<void(const QString &, bool)> &tell,
                           const std::function<bool(qint64, qint64, qint64)> &progress)
{
    LabImport out;
    lab::ImportRun run(session, clock, laboratoryProfile());
    run.setTell(tell);
    // Set only when given, since calling an empty std::function throws. The counts are taken from
    // the run at each call, so they are current for that line.
    if (progress)
        run.setProgress([&run, &progress](qint64 line) { return progress(line, run.booked(), run.failed()); });
    {
        lab::ResultFileReader file;   // closed before the file goes to the archive
        // A file that does not open ends here: `opened` stays false, the counts stay zero and the
        // failure table is not touched.
        if (out.result = file.open(path); !out.result)
            return out;
        out.opened = true;
        out.result = run.run([&file](lab::FileLine *line) { return file.next(line); }, options);
    }
    // Copied before the result is tested, so a run that failed midway still reports what it had
    // booked and refused.
    out.booked = run.booked();
    out.failed = run.failed();
    out.formatRefused = run.formatRefused();
    out.failures = run.failures();
    if (!out.result)
        return out;
    // The samples are booked whatever becomes of their failure list; a clean
    // file has no failure the list could lose, and goes to the archive.
    out.failureList = fillFailureTable(session, out.failures);
    // For a file that may not be archived, `archiving` keeps its default value, so `archived` is
    // the member that tells whether the file was moved.
    if (run.archivable()) {
        out.archiving = lab::archiveResultFile(path, archiveFolder, &out.archivedPath);
        out.archived = bool(out.archiving);
    }
    return out;
}

QString sendFilePath(qint32 from, qint32 to)
{
    return QDir(core::DataRoot::kvirn()).filePath(lab::sendFileName(u"_upareno_"_s, from, to));
}

// Unlike the send file, whose name is built from its period, this name is fixed: each bar-code
// file has the same path.
QString barcodeFilePath()
{
    return QDir(core::DataRoot::kvirn()).filePath(u"_barkod.txt"_s);
}

CowRead findCowForRead(data::Session &session, const QString &owner, const QString &read, bool culledToo)
{
    CowRead out;
    const QString text = read.trimmed();
    // The query narrows the herd by the last four characters whatever was read: "1234567890" looks
    // for "7890". The caller gets them even when no cow is found.
    out.shortNumber = text.right(4);
    data::Statement st(session, u"SELECT IDG, STATUS, RBR, ZADNJALAKT FROM {GRLA} WHERE SH_VLASNIKA = :o AND CS4 = :c "
                                "ORDER BY CS4, IDG"_s);
    st.bind(u"o"_s, owner);
    st.bind(u"c"_s, out.shortNumber);
    if (out.read = st.exec(); !out.read)
        return out;
    struct Cow
    {
        QString id;
        int number = 0;
        int closed = 0;
    };
    QList<Cow> herd;
    while (st.next()) {
        // Culled cows are dropped before the herd is counted. If two cows share 7890 and one is
        // culled, the other still pairs; with `culledToo` both stay and the short number names
        // neither.
        if (!culledToo && st.value(1).toString().trimmed() == QLatin1String("I"))
            continue;
        herd.append({st.value(0).toString().trimmed(), st.value(2).toInt(), st.value(3).toInt()});
    }
    if (out.read = st.readResult(); !out.read)
        return out;   // a herd read in part could make a short number look unique
    const Cow *cow = nullptr;
    if (text.size() != 4) {
        // An ear tag without its country prefix.
        for (const Cow &c : std::as_const(herd)) {
            // Skips the two prefix characters: "XX1234567890" matches the read "1234567890".
            if (c.id.mid(2).trimmed().compare(text, Qt::CaseInsensitive) == 0) {
                cow = &c;
                break;
            }
        }
    } else if (herd.size() == 1) {
        cow = &herd.first();   // a short number pairs by itself only when unique in the herd
    }
    if (!cow)
        return out;
    out.animal = cow->id;
    // Equal numbers mean no calving was entered after the last closed lactation: with both at 3,
    // the note names lactation 4.
    if (cow->number == cow->closed)
        out.warning = u"Nije uneto telenje vezano za laktaciju br. %1"_s.arg(cow->closed + 1);
    return out;
}

QString animalIdByName(data::Session &session, const QString &name, data::Result *read)
{
    data::TableAccess &animals = session.access<GRLA>();
    std::vector<QVariantList> rows;
    data::Result r = animals.open();
    if (r) {
        r = animals.selectRows({GRLA::F::IME_GRLA}, {name.trimmed()}, &rows);
        // Closed whether or not the selection succeeded, but only after an open that did.
        animals.close();
    }
    if (read)
        *read = r;
    if (!r || rows.empty())
        return QString();
    // If several animals carry the name, the first row returned is taken.
    return core::clipped(rows.front().value(GRLA::F::IDG).toString().mid(2, 11));
}

int nextSampleNumber(data::Session &session, const QString &owner, qint32 date, data::Result *read)
{
    data::Result r;
    const QVariant top = data::scalar(session, u"SELECT MAX(RB) FROM {UPARENO} WHERE DATUM = :d AND SH_VLASNIKA = :o"_s,
                                      {{u"d"_s, date}, {u"o"_s, owner}}, &r);
    if (read)
        *read = r;
    // Tested before the null check, otherwise a failed read would pass for an empty day and give
    // 1.
    if (!r)
        return 0;
    // MAX over no rows is null, so the first sample gets 1. After 1, 2 and 7 the next is 8: gaps
    // are not filled.
    return top.isNull() ? 1 : top.toInt() + 1;
}

} // namespace krave
