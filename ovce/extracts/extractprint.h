#pragma once
// The extract of one owner line of an order, printed in Cyrillic and, after "Da", sent
// as the e-extract under a new code that goes into the line with its counts; a print
// after "Ne" empties the line's code and counts. IspisIzvodaNalog prints the owner's
// extract, IspisDopunaNalog the sheep marked for the supplement.

#include "common/extracts/flockextract.h"

#include "platform/report/reportcontroller.h"

#include <QtCore/QStringList>

#include <memory>

class QWidget;
namespace data { class Session; }
namespace report { class MemoryRowSource; class RecordProcessor; }
namespace ui { class ProcedureRegistry; }

namespace ovce::extracts {

const common::extracts::FlockExtractTables &flockTables();

// The print of the order (`IZVNAL`) and owner line (`IZVSTAV`) in the session's buffers.
class ExtractPrint : public report::ReportController
{
public:
    ExtractPrint(data::Session &session, bool supplement, QWidget *parent);
    ~ExtractPrint() override;

    bool startup() override;
    bool startReport(report::ReportEngine &engine) override;
    void shutdown() override;

    // The code sent under, the failure text, or empty.
    QString code() const { return m_code; }

private:
    struct Parts;
    ExtractPrint(data::Session &session, bool supplement, QWidget *parent, std::unique_ptr<Parts> parts);

    data::Session &m_session;
    bool m_supplement;
    QWidget *m_parent;
    std::unique_ptr<Parts> m_parts;
    bool m_unread = false;
    bool m_send = false;
    bool m_tried = false;
    bool m_sent = false;
    int m_rows = 0;
    QString m_code;
};

// The extract as sent: IspisIzvodaPoKodu1 the central rows of the owner line's code,
// IspisKopijeIzvodaKod their certified copy, each writing the file of the sheep's
// identifiers; IspisIzvodaPoKoduSvi every owner line of the order under its own code,
// each owner on pages of his own.
enum class ByCode { Central, Certified, WholeOrder };

class ByCodePrint : public report::ReportController
{
public:
    ByCodePrint(data::Session &session, ByCode kind, QWidget *parent);
    ~ByCodePrint() override;

    bool startup() override;
    void shutdown() override;

    // The identifiers' file written at the end (empty for the whole order).
    QString idFile() const { return m_idFile; }
    // The whole order by the owner's code, else by his name.
    void setByOwnerCode(bool on) { m_byCode = on; }
    // The identifiers' file's folder in place of idFileFolder().
    void setIdFolder(const QString &folder) { m_idFolder = folder; }

private:
    struct Parts;
    ByCodePrint(data::Session &session, ByCode kind, QWidget *parent, std::unique_ptr<Parts> parts);

    data::Session &m_session;
    ByCode m_kind;
    QWidget *m_parent;
    std::unique_ptr<Parts> m_parts;
    QString m_idFile;
    bool m_read = false;
    bool m_byCode = false;
    QStringList m_ids;
    QString m_idFolder;
};

// IzvodOvce and DopunaIzvodaO: the working print of the sheep of the owner in the
// `VLASNICI` buffer, the extract's or those marked for the supplement (their parents and
// last lambings found by tattoo within the owner first); nothing is sent.
class InternalExtractPrint : public report::ReportController
{
public:
    InternalExtractPrint(data::Session &session, bool supplement, QWidget *parent);
    ~InternalExtractPrint() override;

    bool startup() override;

private:
    struct Parts;
    InternalExtractPrint(data::Session &session, bool supplement, QWidget *parent, std::unique_ptr<Parts> parts);

    data::Session &m_session;
    bool m_supplement;
    QWidget *m_parent;
    std::unique_ptr<Parts> m_parts;
};

// The folder of the identifiers' files.
QString idFileFolder();

void registerExtractPrints(ui::ProcedureRegistry &registry);

} // namespace ovce::extracts
