#pragma once
// The extract of one owner line of an order, printed in Cyrillic and, after "Da", sent
// as the e-extract under a new code that goes into the line with its counts; a print
// after "Ne" empties the line's code and counts. IspisIzvodaNalog prints the owner's
// extract, IspisDopunaNalog the sheep marked for the supplement.

#include "common/extracts/flockextract.h"

#include "platform/report/reportcontroller.h"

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

void registerExtractPrints(ui::ProcedureRegistry &registry);

} // namespace ovce::extracts
