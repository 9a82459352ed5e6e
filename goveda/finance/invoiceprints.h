#pragma once
// The batch print of the invoices over the finance engine's (the print of one
// invoice and the lists of a period are the cattle family's, financeprints.h).

namespace ui {
struct ProcedureCall;
enum class ResponseCode;
}

namespace goveda {

// `SetFakture`, the range dialog, and `IspisFaktura`, the invoices of the range and the period a page group each.
ui::ResponseCode setFakture(const ui::ProcedureCall &call);
ui::ResponseCode ispisFaktura(const ui::ProcedureCall &call);

} // namespace goveda
