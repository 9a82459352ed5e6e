/*
 * Reads the source twice, first to count the selected records and then to write them, sorting each
 * path into written or failed. A failed file does not end the run.
 */
#include "platform/report/pdfbatch.h"

#include "platform/report/reportservices.h"
#include "platform/report/rowsource.h"
#include "platform/report/safefilename.h"

#include <QtCore/QDir>

namespace report {

PdfBatch::PdfBatch(const QString &folder)
    : m_folder(folder)
{
}

int PdfBatch::run(RowSource &source, const NameFunction &name, const WriteFunction &write)
{
    m_counted = 0;
    m_written.clear();
    m_failed.clear();
    m_stopped = false;
    QDir().mkpath(m_folder);

    m_error.clear();
    Row row;
    if (!source.open(&m_error))
        return 0;
    while (source.next(row))
        m_counted += !m_selection || m_selection(row) ? 1 : 0;
    if (!source.readError().isEmpty()) {
        m_error = source.readError();
        source.close();
        return 0;
    }
    if (m_progress) {
        m_progress->setRange(m_counted);
        m_progress->setValue(0);
    }

    // Opened again so that the write pass starts from the first record.
    if (!source.open(&m_error))
        return 0;
    qint64 done = 0;
    while (source.next(row)) {
        if (m_selection && !m_selection(row))
            continue;
        // Checked before the write, so the record at hand gets no file after a cancel.
        if (m_progress && m_progress->cancelRequested()) {
            m_stopped = true;
            break;
        }
        const QString path = safeFilePath(m_folder, name(row));
        (write(row, path) ? m_written : m_failed).append(path);
        if (m_progress)
            m_progress->setValue(++done);
        // The request can come while write() runs. Without a question, or when it is answered no,
        // the request is dropped and the run goes on.
        if (m_stopRequested) {
            if (m_question && m_question()) {
                m_stopped = true;
                break;
            }
            m_stopRequested = false;
        }
    }
    if (!m_stopped)
        m_error = source.readError();
    source.close();
    return int(m_written.size());
}

} // namespace report
